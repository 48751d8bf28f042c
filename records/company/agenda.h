#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <QDate>
#include <QString>

// The practice's agenda: the address book (RUBRICA), dated memos (NOTE), appointments
// (APPUNTAMENTI) and named texts (NOTE_GENERICHE), the inspection texts among them. Each
// is keyed by one integer, the highest plus one; none has a default order.
namespace vorkan::records {

// An address-book entry; key COD_RUB.
class TR_Rubrica : public core::RecordConColonne<TR_Rubrica>
{
public:
    static constexpr auto Tabella = u"RUBRICA";
    using Filtro = core::TFiltroRubrica;
    static const core::TabellaColonne<TR_Rubrica> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Rubrica(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_RUB() const { return m_COD_RUB; }
    void SetCOD_RUB(int v) { m_COD_RUB = v; }
#define VORKAN_TESTO_AGENDA(nome)                                                                                      \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_TESTO_AGENDA(NOMINATIVO)
    VORKAN_TESTO_AGENDA(TELEFONO)
    VORKAN_TESTO_AGENDA(FAX)
    VORKAN_TESTO_AGENDA(EMAIL)

private:
    int m_COD_RUB = 0;
    QString m_NOMINATIVO, m_TELEFONO, m_FAX, m_EMAIL;
};

// A dated memo (table NOTE); key COD_NOT. A memo without a date stores none (NULL).
class TR_Appunti : public core::RecordConColonne<TR_Appunti>
{
public:
    static constexpr auto Tabella = u"NOTE";
    using Filtro = core::TFiltroAppunti;
    static const core::TabellaColonne<TR_Appunti> &Colonne();

    explicit TR_Appunti(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_NOT() const { return m_COD_NOT; }
    void SetCOD_NOT(int v) { m_COD_NOT = v; }
    QDate GetDAT_NOT() const { return m_DAT_NOT; }
    void SetDAT_NOT(const QDate &v) { m_DAT_NOT = v; }
    VORKAN_TESTO_AGENDA(NOTE)
    VORKAN_TESTO_AGENDA(NOME)
    VORKAN_TESTO_AGENDA(DESCRIZIONE)

private:
    int m_COD_NOT = 0;
    QDate m_DAT_NOT;
    QString m_NOTE, m_NOME, m_DESCRIZIONE;
};

// An appointment; key COD_APP. Its date is required: an insert or update without one
// runs nothing and fails with "Data obbligatoria" as the last error.
class TR_Appuntamenti : public core::RecordConColonne<TR_Appuntamenti>
{
public:
    static constexpr auto Tabella = u"APPUNTAMENTI";
    using Filtro = core::TFiltroAppuntamenti;
    static const core::TabellaColonne<TR_Appuntamenti> &Colonne();

    explicit TR_Appuntamenti(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_APP() const { return m_COD_APP; }
    void SetCOD_APP(int v) { m_COD_APP = v; }
    QDate GetDAT_APP() const { return m_DAT_APP; }
    void SetDAT_APP(const QDate &v) { m_DAT_APP = v; }
    // The time as typed, "hh:mm".
    VORKAN_TESTO_AGENDA(ORA_APP)
    VORKAN_TESTO_AGENDA(DESCRIZ)

    // Throws core::fb::Error("Data obbligatoria") without a date.
    void RiempiValori(bool mantieniChiave) override;

private:
    int m_COD_APP = 0;
    QDate m_DAT_APP;
    QString m_ORA_APP, m_DESCRIZ;
};

// A named text of the practice; key COD_NOT.
class TR_Note_Generiche : public core::RecordConColonne<TR_Note_Generiche>
{
public:
    static constexpr auto Tabella = u"NOTE_GENERICHE";
    using Filtro = core::TFiltroNoteGeneriche;
    static const core::TabellaColonne<TR_Note_Generiche> &Colonne();

    explicit TR_Note_Generiche(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_NOT() const { return m_COD_NOT; }
    void SetCOD_NOT(int v) { m_COD_NOT = v; }
    // Kind: 1 inspection text ("S"), 0 a generic note (stored empty; any other text reads so).
    int GetTIP_NOT() const { return m_TIP_NOT; }
    void SetTIP_NOT(int v) { m_TIP_NOT = v; }
    VORKAN_TESTO_AGENDA(NOM_NOT)
    VORKAN_TESTO_AGENDA(NOTE)
#undef VORKAN_TESTO_AGENDA

private:
    int m_COD_NOT = 0;
    int m_TIP_NOT = 0;
    QString m_NOM_NOT, m_NOTE;
};

// The lists: the filter's key (and kind, for the named texts); in the order given, none
// when it is empty.
class TRL_Rubrica : public TRL_TabellaBase<TR_Rubrica>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Appunti : public TRL_TabellaBase<TR_Appunti>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Appuntamenti : public TRL_TabellaBase<TR_Appuntamenti>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Note_Generiche : public TRL_TabellaBase<TR_Note_Generiche>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
