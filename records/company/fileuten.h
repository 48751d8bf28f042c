#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vorkan::records {

// The installation owner's row (FILEUTEN): the practice's name and addresses, tax and
// bank data, and the values the program keeps there, the schema version VER_DB and the
// last exit time. Keyed by NOM_UTE, given; no generator. Texts are kept whole.
class TR_FileUten : public core::RecordConColonne<TR_FileUten>
{
public:
    static constexpr auto Tabella = u"FILEUTEN";
    // The columns the oldest release's table lacks are read and written only where the
    // table has them (their members stay empty elsewhere): writing throws fb::Error when
    // the table's columns cannot be read.
    static const core::TabellaColonne<TR_FileUten> &Colonne();

    // nullptr is the data module's database.
    explicit TR_FileUten(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_TESTO_FILEUTEN(colonna)                                                                                 \
    QString Get##colonna() const { return m_##colonna; }                                                               \
    void Set##colonna(const QString &valore) { m_##colonna = valore; }
    VORKAN_TESTO_FILEUTEN(NOM_UTE)
    VORKAN_TESTO_FILEUTEN(COG_ALL_3B)
    VORKAN_TESTO_FILEUTEN(NOM_ALL_3B)
    VORKAN_TESTO_FILEUTEN(SPE_UTE)
    VORKAN_TESTO_FILEUTEN(SEC_UTE)
    VORKAN_TESTO_FILEUTEN(IND_UTE)
    VORKAN_TESTO_FILEUTEN(COM_UTE)
    VORKAN_TESTO_FILEUTEN(PRO_UTE)
    VORKAN_TESTO_FILEUTEN(CAP_UTE)
    VORKAN_TESTO_FILEUTEN(IND_STU)
    VORKAN_TESTO_FILEUTEN(COM_STU)
    VORKAN_TESTO_FILEUTEN(PRO_STU)
    VORKAN_TESTO_FILEUTEN(CAP_STU)
    VORKAN_TESTO_FILEUTEN(COM_NAS)
    VORKAN_TESTO_FILEUTEN(PRO_NAS)
    VORKAN_TESTO_FILEUTEN(TEL_UTE)
    VORKAN_TESTO_FILEUTEN(FAX_UTE)
    VORKAN_TESTO_FILEUTEN(EMA_UTE)
    VORKAN_TESTO_FILEUTEN(SIT_UTE)
    VORKAN_TESTO_FILEUTEN(PIV_UTE)
    VORKAN_TESTO_FILEUTEN(COF_UTE)
    VORKAN_TESTO_FILEUTEN(NOM_BAN)
    VORKAN_TESTO_FILEUTEN(IBAN)
    VORKAN_TESTO_FILEUTEN(VER_DB)
    VORKAN_TESTO_FILEUTEN(ULT_USC)
    VORKAN_TESTO_FILEUTEN(TIP_RA)
    VORKAN_TESTO_FILEUTEN(CAU_RA)
    VORKAN_TESTO_FILEUTEN(REG_FIS)
#undef VORKAN_TESTO_FILEUTEN
    QDate GetDAT_NAS() const { return m_DAT_NAS; }
    void SetDAT_NAS(const QDate &data) { m_DAT_NAS = data; }
    bool GetSLAVE() const { return m_SLAVE; }
    void SetSLAVE(bool slave) { m_SLAVE = slave; }
    // The one-shot pregnancy clean-up has run on this database.
    bool GetBON_GRA() const { return m_BON_GRA; }
    void SetBON_GRA(bool fatta) { m_BON_GRA = fatta; }

private:
    QString m_NOM_UTE, m_COG_ALL_3B, m_NOM_ALL_3B, m_SPE_UTE, m_SEC_UTE, m_IND_UTE, m_COM_UTE, m_PRO_UTE, m_CAP_UTE,
        m_IND_STU, m_COM_STU, m_PRO_STU, m_CAP_STU, m_COM_NAS, m_PRO_NAS, m_TEL_UTE, m_FAX_UTE, m_EMA_UTE, m_SIT_UTE,
        m_PIV_UTE, m_COF_UTE, m_NOM_BAN, m_IBAN, m_VER_DB, m_ULT_USC, m_TIP_RA, m_CAU_RA, m_REG_FIS;
    QDate m_DAT_NAS;
    bool m_SLAVE = false;
    bool m_BON_GRA = false;
};

class TRL_FileUten : public core::TMyRecordListOf<TR_FileUten>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // Loads every row, ordered by the column when one is given; with esattamenteUno the
    // table must hold exactly one row, otherwise at least one.
    [[nodiscard]] bool Carica(const QString &ordine, bool esattamenteUno);
};

// ULT_USC as the table keeps it: "dd/mm/yyyy hh:mm:ss".
QString TestoUltimaUscita(const QDateTime &momento);
// Stores the exit time in ULT_USC of the one owner row with an UPDATE of that column
// alone. Nothing is written, and false comes back with the reason in `errore`, when the
// table holds no row or several, lacks the column, or the write fails.
[[nodiscard]] bool ScriviUltimaUscita(const QDateTime &momento, core::Database *db = nullptr,
                                      QString *errore = nullptr);

} // namespace vorkan::records
