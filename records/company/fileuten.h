#pragma once

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vorkan::records {

// The installation owner's row (FILEUTEN): the practice's name and addresses, tax and
// bank data, and the values the program keeps there, the schema version VER_DB and the
// last exit time. Keyed by NOM_UTE, given; no generator. Texts are kept whole.
class TR_FileUten : public core::TMyRecord
{
public:
    // nullptr is the data module's database.
    explicit TR_FileUten(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_TESTO_FILEUTEN(X)                                                                                      \
    X(NOM_UTE) X(COG_ALL_3B) X(NOM_ALL_3B) X(SPE_UTE) X(SEC_UTE) X(IND_UTE) X(COM_UTE) X(PRO_UTE) X(CAP_UTE)          \
    X(IND_STU) X(COM_STU) X(PRO_STU) X(CAP_STU) X(COM_NAS) X(PRO_NAS) X(TEL_UTE) X(FAX_UTE) X(EMA_UTE) X(SIT_UTE)     \
    X(PIV_UTE) X(COF_UTE) X(NOM_BAN) X(IBAN) X(VER_DB) X(ULT_USC) X(TIP_RA) X(CAU_RA) X(REG_FIS)
#define VORKAN_ACCESSO(colonna)                                                                                       \
    QString Get##colonna() const { return m_##colonna; }                                                             \
    void Set##colonna(const QString &valore) { m_##colonna = valore; }
    VORKAN_TESTO_FILEUTEN(VORKAN_ACCESSO)
#undef VORKAN_ACCESSO
    QDate GetDAT_NAS() const { return m_DAT_NAS; }
    void SetDAT_NAS(const QDate &data) { m_DAT_NAS = data; }
    bool GetSLAVE() const { return m_SLAVE; }
    void SetSLAVE(bool slave) { m_SLAVE = slave; }

    // Every column of the table's current layout, in field-list order; the columns of
    // later schema versions only where the table has them. Throws fb::Error when the
    // columns cannot be read.
    void RiempiValori(bool mantieniChiave) override;
    // Fills the members from a row; optional columns the row lacks stay empty.
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

private:
#define VORKAN_MEMBRO(colonna) QString m_##colonna;
    VORKAN_TESTO_FILEUTEN(VORKAN_MEMBRO)
#undef VORKAN_MEMBRO
    QDate m_DAT_NAS;
    bool m_SLAVE = false;
};

class TRL_FileUten : public core::TMyRecordListOf<TR_FileUten>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // Loads every row, ordered by the column when one is given; with esattamenteUno the
    // table must hold exactly one row, otherwise at least one.
    bool Carica(const QString &ordine, bool esattamenteUno);
};

// ULT_USC as the table keeps it: "dd/mm/yyyy hh:mm:ss".
QString TestoUltimaUscita(const QDateTime &momento);
// Stores the exit time in ULT_USC of the one owner row with an UPDATE of that column
// alone. Nothing is written, and false comes back with the reason in `errore`, when the
// table holds no row or several, lacks the column, or the write fails.
bool ScriviUltimaUscita(const QDateTime &momento, core::Database *db = nullptr, QString *errore = nullptr);

} // namespace vorkan::records
