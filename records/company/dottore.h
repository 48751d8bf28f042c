#pragma once

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The practice's doctors (DOTTORI), keyed by the display name NOM_DOT that the
// companies' doctor slots store.
namespace vorkan::records {

// The text columns before CODICE and after it, in field-list order.
#define VORKAN_TESTI_DOTTORE_1(X) X(NOM_DOT) X(SPE_DOT) X(SPE_DOT_2) X(IND_DOT) X(COM_DOT) X(PRO_DOT) X(CAP_DOT) \
    X(TEL_DOT) X(CEL_DOT) X(FAX_DOT) X(EMA_DOT) X(SIT_DOT)
#define VORKAN_TESTI_DOTTORE_2(X) X(COD_FIS) X(NUM_RSM) X(COM_NAS) X(PRO_NAS)
#define VORKAN_TESTI_DOTTORE_3(X) X(COG_ALL_3B) X(NOM_ALL_3B)

class TR_Dottore : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"DOTTORI";

    explicit TR_Dottore(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_ACCESSO_DOTTORE(nome)                                                                                  \
    QString Get##nome() const { return m_##nome; }                                                                    \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_TESTI_DOTTORE_1(VORKAN_ACCESSO_DOTTORE)
    VORKAN_TESTI_DOTTORE_2(VORKAN_ACCESSO_DOTTORE)
    VORKAN_TESTI_DOTTORE_3(VORKAN_ACCESSO_DOTTORE)
#undef VORKAN_ACCESSO_DOTTORE
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int v) { m_CODICE = v; }
    QDate GetDAT_NAS() const { return m_DAT_NAS; }
    void SetDAT_NAS(const QDate &v) { m_DAT_NAS = v; }
    // Sex: 1 "M", 2 "F", 0 not set.
    int GetSESSO() const { return m_SESSO; }
    void SetSESSO(int v) { m_SESSO = v; }

    // Loads the one doctor of the filter into this record (state unchanged); false,
    // with the record unchanged, when none or several match.
    bool Carica(const core::TFiltroDottori &filtro);
    // Appends the companies whose first doctor slot (MED_LAV) names the doctor; true
    // when none does.
    static bool ControllaReferenze(const QString &nome, QStringList &aziende, core::Database *db = nullptr);

    // The twenty-one columns in every state; NOM_DOT also in the SET of an update, so
    // that a loaded doctor can be renamed.
    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

private:
#define VORKAN_MEMBRO_DOTTORE(nome) QString m_##nome;
    VORKAN_TESTI_DOTTORE_1(VORKAN_MEMBRO_DOTTORE)
    VORKAN_TESTI_DOTTORE_2(VORKAN_MEMBRO_DOTTORE)
    VORKAN_TESTI_DOTTORE_3(VORKAN_MEMBRO_DOTTORE)
#undef VORKAN_MEMBRO_DOTTORE
    int m_CODICE = 0;
    QDate m_DAT_NAS;
    int m_SESSO = 0;
};

class TRL_Dottori : public core::TMyRecordListOf<TR_Dottore>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM DOTTORI with the name of the filter (exact), ordered by the order
    // text (none when empty).
    bool Carica(const core::TFiltroDottori &filtro, const QString &ordine, bool unico);
};

} // namespace vorkan::records
