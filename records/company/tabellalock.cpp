/*
 * Describes the columns of a lock row once, for the record class to work from, and loads lists of
 * locks by filter.
 */
#include "records/company/tabellalock.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_TabellaLock> &TR_TabellaLock::Colonne()
{
    using T = TabellaColonne<TR_TabellaLock>;
    // Built on the first call and shared afterwards. The key spans three columns, so TABELLA and
    // CODICE alone do not single out a row.
    static const T colonne = {
        T::Testo("TABELLA", &TR_TabellaLock::m_TABELLA, 50).Chiave(),
        T::Intero("CODICE", &TR_TabellaLock::m_CODICE).Chiave(),
        T::Testo("UTENTE", &TR_TabellaLock::m_UTENTE, 50).Chiave(),
        T::Data("DAT_LOCK", &TR_TabellaLock::m_DAT_LOCK),
        T::Testo("POSTAZIONE", &TR_TabellaLock::m_POSTAZIONE, 100),
    };
    return colonne;
}

TR_TabellaLock::TR_TabellaLock(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

bool TRL_TabellaLock::Carica(const TFiltroLock &filtro, const QString &ordine)
{
    // Clears the error of an earlier load, so that it is not mistaken for the outcome of this one.
    SetUltimoErrore({});
    return CaricaRecord<TR_TabellaLock>(
        GeneraSelect(QString::fromUtf16(TR_TabellaLock::Tabella), CondizioneFiltro(filtro), ordine), false);
}

} // namespace vorkan::records
