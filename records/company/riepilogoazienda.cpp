/*
 * Keeps summary columns of AZIENDE in step with the data they condense, by two routes. The three
 * public date procedures differ only in the descriptor they hand to one shared routine, which
 * reads the stored date, picks the new one and updates the row within one unit of work. The
 * active-employee count instead goes to the database as one statement over the whole table, built
 * around the same count query that is offered to callers. On both routes a database error is
 * logged and comes back in the result, not as an exception.
 */
#include "records/company/riepilogoazienda.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

// One summary date: its column and the company's own recomputation of it.
struct DataAzienda {
    const char16_t *colonna;
    // Pointer to member, so the shared routine can call the right recomputation on a record it
    // builds itself.
    QDate (TR_Azienda::*ricalcolo)();
};

// Column and recomputation must belong together: the stored value is read from, compared for and
// written to this one column.
constexpr DataAzienda kUltimaVisita{u"DAT_ULT_VIS", &TR_Azienda::CalcolaDataUltimaVisita};
constexpr DataAzienda kUltimoSopralluogo{u"DAT_ULT_SOP", &TR_Azienda::CalcolaDataUltimoSopralluogo};
constexpr DataAzienda kUltimaScadenza{u"DAT_ULT_SCA_SOP", &TR_Azienda::CalcolaDataUltimaScadenzaSopralluogo};

// Logs the failure and builds its result; the date stays null, so a failed call never reports one
// as written.
DataRiepilogo fallita(int codiceAzienda, const DataAzienda &d, const QString &errore)
{
    qCWarning(registroAziende).noquote() << QString::fromUtf16(d.colonna) << "of company" << codiceAzienda
                                         << "not updated:" << errore;
    return DataRiepilogo{false, {}, errore};
}

DataRiepilogo aggiornaData(int codiceAzienda, bool ricalcola, const QDate &data, const DataAzienda &d, Database *db)
{
    // A column name cannot be a bound parameter, so it is joined into the SQL text; it comes only
    // from the constants above.
    const QString colonna = QString::fromUtf16(d.colonna);
    try {
        Database *archivio = DatabaseOPredefinito(db);
        UnitOfWork lavoro(archivio);
        const fb::ResultSet rs = archivio->Seleziona(
            ComandoSql(u"SELECT "_qs + colonna + u" FROM AZIENDE WHERE COD_AZI = "_qs).Parametro(codiceAzienda));
        // Inside a caller's unit of work an unclosed one would undo the caller's work.
        if (rs.ContaRighe() != 1)
            return lavoro.Commit() ? DataRiepilogo{} : fallita(codiceAzienda, d, lavoro.Errore());
        // The zero date reads as none.
        const QDate memorizzata = rs.valore(0, 0).toDate();
        // Not loaded from the table: only the code is set, enough to recompute the date and ask
        // for the stamp. It shares the database of the open unit of work.
        TR_Azienda azienda(tstrUpdate, archivio);
        azienda.SetCOD_AZI(codiceAzienda);
        DataRiepilogo esito;
        QDate nuova = memorizzata;
        // With 10 March stored, 12 March replaces it and is reported; 5 March leaves both the
        // stored date and the null result as they are.
        if (!IsDataZero(data)) {
            if (!memorizzata.isValid() || data > memorizzata)
                nuova = esito.data = data;
        } else if (ricalcola) {
            nuova = esito.data = (azienda.*d.ricalcolo)();
            // A date that could not be computed is not "none": the column stays.
            if (!azienda.GetUltimoErrore().isEmpty())
                return fallita(codiceAzienda, d, azienda.GetUltimoErrore());
        }
        const std::optional<TimbroModifiche> timbro = TimbroDiScrittura(azienda);
        // Two null dates compare equal, so an empty column that stays empty needs no UPDATE
        // either. With a stamp due, the UPDATE runs and rewrites the same date.
        if (nuova == memorizzata && !timbro)
            return lavoro.Commit() ? esito : fallita(codiceAzienda, d, lavoro.Errore());
        ComandoSql aggiorna(u"UPDATE AZIENDE SET "_qs + colonna + u" = "_qs);
        // No date is stored as the zero date, not as NULL, matching how the column is read above.
        aggiorna.Parametro(nuova.isValid() ? nuova : DataZero());
        if (timbro) {
            aggiorna.Testo(u", LAST_MODIFIED = "_qs).Parametro(timbro->data);
            aggiorna.Testo(u", LAST_MODIFIED_HOUR = "_qs).Parametro(timbro->ora);
        }
        (void)archivio->Esegui(aggiorna.Testo(u" WHERE COD_AZI = "_qs).Parametro(codiceAzienda));
        if (!lavoro.Commit())
            return fallita(codiceAzienda, d, lavoro.Errore());
        return esito;
    } catch (const fb::Error &e) {
        // The unit of work went out of scope before this point, so its uncommitted changes are
        // already undone.
        return fallita(codiceAzienda, d, e.messaggio());
    }
}

} // namespace

DataRiepilogo AggiornaDataUltimaVisitaAzienda(int codiceAzienda, bool ricalcola, const QDate &data, Database *db)
{
    return aggiornaData(codiceAzienda, ricalcola, data, kUltimaVisita, db);
}

DataRiepilogo AggiornaDataUltimoSopralluogoAzienda(int codiceAzienda, bool ricalcola, const QDate &data, Database *db)
{
    return aggiornaData(codiceAzienda, ricalcola, data, kUltimoSopralluogo, db);
}

DataRiepilogo AggiornaDataUltimaScadenzaSopralluogoAzienda(int codiceAzienda, bool ricalcola, const QDate &data,
                                                           Database *db)
{
    return aggiornaData(codiceAzienda, ricalcola, data, kUltimaScadenza, db);
}

ComandoSql ConteggioDipendentiAttivi()
{
    // STATO holds a code, so the state is recognised by its description in TABELLE; an employee
    // whose code has no matching row there is not counted. The text ends at the equals sign so
    // that either a value or a column can follow.
    return ComandoSql(u"SELECT COUNT(*) FROM DIPENDENTI INNER JOIN TABELLE ON (DIPENDENTI.STATO = TABELLE.CODICE"
                      " AND TABELLE.TABELLA = "_qs)
        .Parametro(NomeTipoTabella(TipoTabella::StatoDipendente))
        .Testo(u" AND TABELLE.DESCRIZ = 'ATTIVO') WHERE DIPENDENTI.COD_AZI = "_qs);
}

Esito RicalcolaDipendentiAttiviAziende(Database *db)
{
    // Declared outside the try because a refused commit and a thrown error both end in the same
    // log line and result below.
    QString errore;
    try {
        Database *archivio = DatabaseOPredefinito(db);
        // Without waiting: a company row another workstation holds fails the recount at
        // once instead of holding up the shut-down.
        UnitOfWork lavoro(archivio, false);
        // One statement: a company without active employees gets 0. The start-up step
        // indexes DIPENDENTI by COD_AZI, so each count reads only its company's rows.
        (void)archivio->Esegui(ComandoSql(u"UPDATE AZIENDE SET NR_DIP_A = ("_qs)
                                   .Accoda(ConteggioDipendentiAttivi().Testo(u"AZIENDE.COD_AZI"_qs))
                                   .Testo(u")"_qs));
        if (lavoro.Commit())
            return Esito::riuscito();
        errore = lavoro.Errore();
    } catch (const fb::Error &e) {
        errore = e.messaggio();
    }
    qCWarning(registroAziende).noquote() << "active employees of the companies not counted:" << errore;
    return Esito::fallito(u"Errore durante la memorizzazione dei dati."_qs, errore);
}

} // namespace vorkan::records
