/*
 * Writes rows to GIORNALE, stamped with moments that only move forward. ScriviGiornale fills a
 * TR_Giornale, saves it through SalvaRecord, adds a non-empty detail by a separate UPDATE and
 * commits, all in one unit of work. If the insert meets a key conflict and retries, RinnovaChiave
 * draws the next moment from the same source.
 */
#include "core/db/giornale.h"

#include "core/base/date.h"
#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "core/base/sistema.h"
#include "core/db/dm_ostrel.h"
#include "core/db/myrecordlist.h"
#include "core/db/registro.h"

#include <QDateTime>

namespace vorkan::core {

namespace {

// The journal's key holds the time to the millisecond: a row never takes a moment
// at or before the previous one, so two rows of one user never collide within one
// program (another workstation of the same user can still take the same moment).
QDateTime momentoSuccessivo()
{
    static QDateTime ultimo;
    QDateTime adesso = core::AdessoDiSistema();
    // With 10:00:00.250 given out last, a clock reading of .250, or of .180 after being set back,
    // yields .251. Another call at that same reading yields .252, because the moment given out is
    // remembered, not the clock reading.
    if (ultimo.isValid() && adesso <= ultimo)
        adesso = ultimo.addMSecs(1);
    ultimo = adesso;
    return adesso;
}

} // namespace

const TabellaColonne<TR_Giornale> &TR_Giornale::Colonne()
{
    using T = TabellaColonne<TR_Giornale>;
    static const T colonne = {
        T::Testo("NOM_UTE", &TR_Giornale::m_NOM_UTE).Chiave(),
        T::Data("DAT_OPE", &TR_Giornale::m_DAT_OPE).Chiave(),
        T::Testo("ORA_OPE", &TR_Giornale::m_ORA_OPE).Chiave(),
        T::Intero("TIP_OPE", &TR_Giornale::m_TIP_OPE),
        T::Testo("DES_OPE", &TR_Giornale::m_DES_OPE, 255),
        T::Testo("PC_OPE", &TR_Giornale::m_PC_OPE, 50),
        T::Memo("DETAIL", &TR_Giornale::m_DETAIL),
    };
    return colonne;
}

TR_Giornale::TR_Giornale(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(u"GIORNALE"_qs);
    DichiaraChiavi();
    // Date and time come from one reading, so midnight cannot fall between them. The stamp is
    // provisional: ScriviGiornale replaces it with a moment of its own before saving.
    const QDateTime adesso = core::AdessoDiSistema();
    m_NOM_UTE = stato == tstrInsert ? UtenteCorrente : QString();
    m_DAT_OPE = adesso.date();
    m_ORA_OPE = FormattaOraMillisecondi(adesso.time());
    SetPC_OPE(GetNomeComputer());
}

// One millisecond after 23:59:59.999 is the next day, so the date is renewed with the time.
void TR_Giornale::RinnovaChiave()
{
    const QDateTime momento = momentoSuccessivo();
    m_DAT_OPE = momento.date();
    m_ORA_OPE = FormattaOraMillisecondi(momento.time());
}

void ScriviGiornale(OperazioneGiornale tipo, const QString &descrizione, const QString &dettaglio, Database *database)
{
    const auto perso = [&](const QString &motivo) {
        qCWarning(registroDb).noquote() << "Riga del giornale" << int(tipo) << "non scritta:" << SenzaValori(motivo);
    };
    try {
        Database *db = DatabaseOPredefinito(database);
        if (!db->IsOpen()) {
            perso(u"database non aperto"_qs);
            return;
        }
        TolleranzaErrori tolleranza(db);
        // A moment another workstation holds is retried with the next: no waiting for it.
        UnitOfWork uow(db, false);
        TR_Giornale riga(tstrInsert, db);
        const QDateTime momento = momentoSuccessivo();
        riga.SetDAT_OPE(momento.date());
        riga.SetORA_OPE(FormattaOraMillisecondi(momento.time()));
        riga.SetTIP_OPE(int(tipo));
        riga.SetDES_OPE(descrizione);
        // The last false keeps the journal row from being journaled in turn, which would call this
        // function again; the first lets a retry renew the key.
        if (!SalvaRecord(&riga, false, false)) {
            perso(riga.GetUltimoErrore());
            uow.Rollback();
            return;
        }
        if (!dettaglio.isEmpty()) {
            TMyRecordList lista(db);
            // The key is read back from the record, not from momento: a retried insert may have
            // moved it on, and the UPDATE would then miss the row.
            ComandoSql update;
            update.Testo(u"UPDATE GIORNALE SET DETAIL = "_qs)
                .Parametro(dettaglio)
                .Testo(u" WHERE NOM_UTE = "_qs)
                .Parametro(riga.GetNOM_UTE())
                .Testo(u" AND DAT_OPE = "_qs)
                .Parametro(riga.GetDAT_OPE())
                .Testo(u" AND ORA_OPE = "_qs)
                .Parametro(riga.GetORA_OPE());
            if (!lista.EseguiSQL(update) || !lista.EseguiSQL(u"COMMIT"_qs)) {
                perso(lista.GetUltimoErrore());
                uow.Rollback();
                return;
            }
        }
        if (!uow.Commit())
            perso(uow.Errore());
    } catch (const fb::Error &e) {
        // No data module: nothing to write to.
        perso(e.messaggio());
    }
}

} // namespace vorkan::core
