/*
 * Reads the FILEUTEN row through a record and its list, and stores the exit time on a separate
 * path that goes around both. The record's columns come from one static table that pairs column
 * names with members. The exit time goes out as an UPDATE of one column inside its own unit of
 * work, so a record loaded earlier still holds the older ULT_USC.
 */
#include "records/company/fileuten.h"

#include "records/company/registro.h"

namespace vorkan::records {

using namespace vorkan::core;

const TabellaColonne<TR_FileUten> &TR_FileUten::Colonne()
{
    using T = TabellaColonne<TR_FileUten>;
    using F = TR_FileUten;
    // Built on the first call and shared by later ones. A column that the oldest table lacks needs
    // the Successiva mark. The text members share one type, so a name paired with the wrong member
    // still compiles.
    static const T colonne = {
        T::Testo("NOM_UTE", &F::m_NOM_UTE).Chiave(),
        T::Testo("COG_ALL_3B", &F::m_COG_ALL_3B).Successiva(),
        T::Testo("NOM_ALL_3B", &F::m_NOM_ALL_3B).Successiva(),
        T::Testo("SPE_UTE", &F::m_SPE_UTE),
        T::Testo("SEC_UTE", &F::m_SEC_UTE),
        T::Testo("IND_UTE", &F::m_IND_UTE),
        T::Testo("COM_UTE", &F::m_COM_UTE),
        T::Testo("PRO_UTE", &F::m_PRO_UTE),
        T::Testo("CAP_UTE", &F::m_CAP_UTE),
        T::Testo("TEL_UTE", &F::m_TEL_UTE),
        T::Testo("FAX_UTE", &F::m_FAX_UTE),
        T::Testo("EMA_UTE", &F::m_EMA_UTE),
        T::Testo("SIT_UTE", &F::m_SIT_UTE),
        T::Testo("COF_UTE", &F::m_COF_UTE),
        T::Testo("PIV_UTE", &F::m_PIV_UTE),
        T::Testo("NOM_BAN", &F::m_NOM_BAN).Successiva(),
        T::Testo("IBAN", &F::m_IBAN).Successiva(),
        T::Testo("IND_STU", &F::m_IND_STU).Successiva(),
        T::Testo("COM_STU", &F::m_COM_STU).Successiva(),
        T::Testo("PRO_STU", &F::m_PRO_STU).Successiva(),
        T::Testo("CAP_STU", &F::m_CAP_STU).Successiva(),
        T::Testo("COM_NAS", &F::m_COM_NAS).Successiva(),
        T::Testo("PRO_NAS", &F::m_PRO_NAS).Successiva(),
        T::Data("DAT_NAS", &F::m_DAT_NAS).Successiva(),
        T::Testo("VER_DB", &F::m_VER_DB).Successiva(),
        T::Testo("ULT_USC", &F::m_ULT_USC).Successiva(),
        T::Testo("REG_FIS", &F::m_REG_FIS).Successiva(),
        T::Testo("TIP_RA", &F::m_TIP_RA).Successiva(),
        T::Testo("CAU_RA", &F::m_CAU_RA).Successiva(),
        T::Flag("SLAVE", &F::m_SLAVE).Successiva(),
        T::Flag("BON_GRA", &F::m_BON_GRA).Successiva(),
    };
    return colonne;
}

TR_FileUten::TR_FileUten(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

bool TRL_FileUten::Carica(const QString &ordine, bool esattamenteUno)
{
    // Cleared first, so that an error found after this load does not come from an earlier one.
    SetUltimoErrore({});
    // The empty second argument is the condition: no row is filtered out, and esattamenteUno
    // judges the whole table.
    return CaricaRecord<TR_FileUten>(GeneraSelect(QString::fromUtf16(TR_FileUten::Tabella), {}, ordine),
                                     esattamenteUno);
}

// In the pattern MM is the month and mm the minutes, and HH counts 24 hours, so nine in the
// evening is 21. The text starts with the day and therefore does not sort by time. An invalid
// moment gives an empty text.
QString TestoUltimaUscita(const QDateTime &momento) { return momento.toString(u"dd/MM/yyyy HH:mm:ss"_qs); }

bool ScriviUltimaUscita(const QDateTime &momento, Database *db, QString *errore)
{
    // There is no WHERE, so the statement addresses whatever rows the table has; the row check
    // below is what holds it to one.
    ComandoSql comando(u"UPDATE FILEUTEN SET ULT_USC = "_qs);
    comando.Parametro(TestoUltimaUscita(momento));
    OpzioniScrittura opzioni;
    // An empty text accepts the count and any other text is the reason for refusal: 1 passes, 0
    // and 2 do not.
    opzioni.controlloRighe = [](qint64 righe) -> QString {
        return righe == 1 ? QString() : u"La tabella FILEUTEN non contiene una sola riga."_qs;
    };
    try {
        Database *d = DatabaseOPredefinito(db);
        UnitOfWork uow(d);
        d->Esegui(comando, opzioni);
        // A failed commit comes back as false and not as an exception, so it needs its own report
        // beside the catch below.
        if (!uow.Commit()) {
            qCWarning(registroAziende).noquote() << "exit time not written:" << uow.Errore();
            if (errore)
                *errore = uow.Errore();
            return false;
        }
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "exit time not written:" << e.messaggio();
        if (errore)
            *errore = e.messaggio();
        return false;
    }
    // On success errore keeps what it held before, so the outcome is told by the return value
    // alone.
    return true;
}

} // namespace vorkan::records
