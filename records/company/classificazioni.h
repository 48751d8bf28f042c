#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <QString>

// Two published classifications that the upgrade loads and the program searches: the
// ministerial list of occupational diseases (MAL_PROF_DM_11_12_2011) and the ATECO 2007
// activity codes. Their records declare no key, so a delete is refused by the base; an
// update, which would rewrite every row of the table, is refused too. A row can still be
// inserted. In their searches a "%" or "_" of a criterion is a wildcard.
namespace vorkan::records {

// What the two share: bounded texts cut when set and when loaded, and no update.
template<class R> class ElencoPubblicato : public core::RecordConColonne<R>
{
public:
    using core::RecordConColonne<R>::RecordConColonne;

    // Throws core::fb::Error, which the save turns into the record's last error: no
    // statement runs.
    core::ComandoSql GeneraUpdate() override
    {
        throw core::fb::Error(u"La tabella "_qs + QString::fromUtf16(R::Tabella)
                              + u" è un elenco pubblicato: le sue righe non possono essere modificate."_qs);
    }
    void LeggiRiga(const core::Riga &riga)
    {
        core::RecordConColonne<R>::LeggiRiga(riga);
        TagliaTestiLetti(static_cast<R &>(*this));
    }
};

// An occupational disease with its causing agent; no key.
class TR_Malattia_Professionale : public ElencoPubblicato<TR_Malattia_Professionale>
{
public:
    static constexpr auto Tabella = u"MAL_PROF_DM_11_12_2011";
    using Filtro = core::TFiltroMalattieProfessionali;
    static const core::TabellaColonne<TR_Malattia_Professionale> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Malattia_Professionale(core::TStatoRecord stato, core::Database *db = nullptr);

    // List, group, agent and ICD-10 code joined by points ("I.1.01.J63.8").
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, IDENT)
    // "I", "II" or "III".
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, COD_LIS)
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, DES_LIS)
    // Group 1 to 7.
    int GetCOD_GRP() const { return m_COD_GRP; }
    void SetCOD_GRP(int v) { m_COD_GRP = v; }
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, DES_GRP)
    // The agent's number within its group, "01".
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, COD_AGE)
    // The agent's description: a blob, whole.
    QString GetDES_AGE() const { return m_DES_AGE; }
    void SetDES_AGE(const QString &v) { m_DES_AGE = v; }
    VORKAN_TESTO_LIMITATO(TR_Malattia_Professionale, DES_MAL)

private:
    QString m_IDENT, m_COD_LIS, m_DES_LIS;
    int m_COD_GRP = 0;
    QString m_DES_GRP, m_COD_AGE, m_DES_AGE, m_DES_MAL;
};

// An ATECO 2007 activity code; no key in the record, although the table's is COD_ATE.
class TR_Ateco_2007 : public ElencoPubblicato<TR_Ateco_2007>
{
public:
    static constexpr auto Tabella = u"ATECO_2007";
    using Filtro = core::TFiltroAteco2007;
    static const core::TabellaColonne<TR_Ateco_2007> &Colonne();

    explicit TR_Ateco_2007(core::TStatoRecord stato, core::Database *db = nullptr);

    // "01.11.30".
    VORKAN_TESTO_LIMITATO(TR_Ateco_2007, COD_ATE)
    VORKAN_TESTO_LIMITATO(TR_Ateco_2007, DESCRIZ)

private:
    QString m_COD_ATE, m_DESCRIZ;
};

// Agent and disease contained (joined by AND), in the order given (none when empty).
class TRL_Malattia_Professionale : public TRL_TabellaBase<TR_Malattia_Professionale>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

// While the occupational-disease list holds no row: the text that says which file to copy
// into the data folder (its absolute path) and to restart; empty when the list has rows or
// cannot be read (its reader tells that).
QString AvvisoElencoMalattieProfessionaliVuoto(core::Database *db = nullptr);

// Code and description contained (joined by AND), in the order given (none when empty).
class TRL_Ateco_2007 : public TRL_TabellaBase<TR_Ateco_2007>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
