/*
 * Moves an employee either by changing his department or by building a second employee in another
 * company. For a company move the entry point first turns away an unavailable target company or a
 * locked record, loads the old employee, and passes him to one helper that does the database
 * writes inside a single unit of work. The new code reaches the result only after the commit, so a
 * code still at zero there means the move failed. Document files are copied last, outside the
 * unit, and their problems become notices instead of a failure.
 */
#include "services/cambiorepartoazienda.h"

#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/aziendaesportata.h"
#include "services/lock.h"
#include "services/registro.h"
#include "services/spostamentidipendenti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

const QString kDipendenti = u"DIPENDENTI"_qs;

// The one employee state whose description holds "LICENZ"; 0 with none or several.
int CodiceStatoLicenziato(Database *db)
{
    TRL_StatoDipendente stati(db);
    TFiltroTabelle tutte;
    if (!stati.Carica(tutte, false, u"DESCRIZ"_qs))
        return 0;
    int codice = 0;
    int trovati = 0;
    for (int i = 0; i < stati.Conta(); ++i)
        if (stati.Elemento(i)->GetDESCRIZ().contains(u"LICENZ"_qs)) {
            codice = stati.Elemento(i)->GetCODICE();
            ++trovati;
        }
    // The loop counts on after the first match so that an ambiguous table is noticed: with
    // "LICENZIATO" alone its code is returned, with "PRELICENZIAMENTO" beside it trovati is 2 and
    // the result is 0.
    return trovati == 1 ? codice : 0;
}

QString NomeReparto(int reparto, Database *db)
{
    TRL_Reparto reparti(db);
    TFiltroReparto filtro;
    filtro.SetCodice(reparto);
    // Code 0 means no department and is answered without a query; a code that is not found gives
    // an empty name too.
    return reparto != 0 && reparti.Carica(filtro, true) ? reparti.Elemento(0)->GetDES_REP() : QString();
}

// The contract of the latest history row: its kind, and " - " and its detail when set.
QString Contratto(TR_Dipendente &dipendente)
{
    TRL_Dip_Storico *storico = dipendente.GetStorico();
    TR_Dip_Storico *ultimo = nullptr;
    for (int i = 0; i < storico->Conta(); ++i) {
        TR_Dip_Storico *r = storico->Elemento(i);
        // The scan does not rely on the order of the list, and >= lets the later of two rows with
        // the same date win.
        if (!ultimo || r->GetDAT_STO() >= ultimo->GetDAT_STO())
            ultimo = r;
    }
    if (!ultimo)
        return {};
    QString testo = ultimo->GetTipoLavoro()->GetDESCRIZ();
    if (const QString dettaglio = ultimo->GetDettaglioTipoLavoro()->GetDESCRIZ(); !dettaglio.isEmpty())
        testo += u" - "_qs + dettaglio;
    return testo;
}

// The previous-job row of the old company on the copied medical visit.
bool LavoroPrecedente(TR_Dipendente &vecchio, TR_Visita &sorgente, const TR_Visita &copia, const QDate &licenziamento,
                      Database *db, QString &errore)
{
    QStringList rischi;
    TRL_Vis_Rischio *elenco = sorgente.GetRischi();
    for (int i = 0; i < elenco->Conta(); ++i)
        rischi << elenco->Elemento(i)->GetRischio()->GetDESCRIZ();
    // The job role is the one in force today in the old employee's history, whatever the dismissal
    // date.
    const int mansione = vecchio.GetStoricoAllaData(Oggi())->GetMANSION();
    TR_Vis_Lav_Prec riga(tstrInsert, db);
    // The row hangs on the copied visit, so copia must already hold its new codes when this runs;
    // the company name, role, contract and department still come from the old employee, and the
    // risks from the source visit.
    riga.SetCOD_VIS(copia.GetCOD_VIS());
    riga.SetCOD_AZI(copia.GetCOD_AZI());
    riga.SetDAT_INI(vecchio.GetDAT_ASS());
    riga.SetDAT_FIN(licenziamento);
    riga.SetAZIENDA(GetNomeAziendaDaCodice(vecchio.GetCOD_AZI(), db));
    riga.SetCOD_MAN(mansione);
    riga.SetRISCHI(rischi.join(u", "_qs));
    riga.SetCONTRATTO(Contratto(vecchio));
    riga.SetREPARTO(NomeReparto(vecchio.GetCOD_REP(), db));
    if (SalvaRecord(&riga, false, false))
        return true;
    errore = riga.GetUltimoErrore();
    return false;
}

// The database steps of a company move; the first failure stops them with its reason.
bool SpostaInAzienda(TR_Dipendente &vecchio, const CambioRepartoAzienda &c, Database *db, int &nuovoCodice,
                     QString &errore)
{
    // Looked up before anything is written. Without a dismissal date the value is not used; with
    // one, a lookup that yields 0 still lets the dismissal go on, with STATO set to 0.
    const int licenziato = c.dataLicenziamento.isValid() ? CodiceStatoLicenziato(db) : 0;
    const std::unique_ptr<TR_Dipendente> nuovo =
        TR_Dipendente::CreaCopia(vecchio, c.nuovaAzienda, c.nuovoReparto, c.dataAssunzione);
    // A copy counts as made only when it comes back in the update state; any other state is a
    // failure whose reason is in the record itself.
    if (!nuovo || nuovo->GetStato() != tstrUpdate) {
        errore = nuovo ? nuovo->GetUltimoErrore() : u"Dipendente non copiato."_qs;
        return false;
    }
    nuovoCodice = nuovo->GetCOD_DIP();
    if (c.copiaVisite || c.soloUltimaVisitaMedica) {
        TRL_Visita visite(db);
        TFiltroVisita filtro;
        // The employee moves with every visit of his record, whoever signed it.
        filtro.SetVisibilita(VisibilitaVisite::Tutte());
        filtro.SetCOD_DIP(vecchio.GetCOD_DIP());
        filtro.SetCOD_AZI(vecchio.GetCOD_AZI());
        // When both visit options are set this one wins: the filter narrows the list to the
        // medical examination and the loop stops after one copy.
        if (c.soloUltimaVisitaMedica)
            filtro.SetCOD_ESA(GetCodiceEsameVisitaMedica(db));
        // Carica also returns false when no visit matches, so only a non-empty error text stops
        // the move; an employee without visits is moved all the same. The descending order matters
        // below, where the first row is taken as the latest, and COD_VIS settles visits of the
        // same day.
        if (!visite.Carica(filtro, u"DAT_VIS DESC, COD_VIS DESC"_qs, false, false)
            && !visite.GetUltimoErrore().isEmpty()) {
            errore = visite.GetUltimoErrore();
            return false;
        }
        bool lavoroScritto = false;
        for (int i = 0; i < visite.Conta(); ++i) {
            TR_Visita &sorgente = *visite.Elemento(i);
            TR_Visita copia(tstrInsert, db);
            if (!copia.CreaCopia(sorgente, c.nuovaAzienda, nuovoCodice, false)) {
                errore = copia.GetUltimoErrore();
                return false;
            }
            // One previous-job row is written per move, on the first medical visit met. With a
            // non-medical visit of 10 May, then medical ones of 2 March and 5 January, the row
            // goes on the copy of 2 March.
            if (!lavoroScritto && c.dataLicenziamento.isValid() && sorgente.IsVisitaMedica()) {
                if (!LavoroPrecedente(vecchio, sorgente, copia, c.dataLicenziamento, db, errore))
                    return false;
                lavoroScritto = true;
            }
            if (c.soloUltimaVisitaMedica)
                break;
        }
    }
    if (c.dataLicenziamento.isValid()) {
        // The old employee is changed last, so the copies and the previous-job row above are built
        // from his data as it was before the dismissal.
        vecchio.SetDAT_LIC(c.dataLicenziamento);
        vecchio.SetSTATO(licenziato);
        vecchio.SetStato(tstrUpdate);
        if (!SalvaRecord(&vecchio, false, true)) {
            errore = vecchio.GetUltimoErrore();
            return false;
        }
    }
    return true;
}

// The regular files of the old folder that the new one lacks, by name.
void CopiaDocumenti(int vecchiaAzienda, int vecchioDipendente, int nuovaAzienda, int nuovoDipendente, Database *db,
                    QStringList &avvisi)
{
    const EsitoPercorso da = GeneraPercorsoDocumenti(false, true, vecchiaAzienda, vecchioDipendente, db);
    if (!da.ok) {
        avvisi << u"Errori occorsi nel reperimento della cartella documenti del dipendente sorgente : "_qs + da.errore;
        return;
    }
    const EsitoPercorso a = GeneraPercorsoDocumenti(false, true, nuovaAzienda, nuovoDipendente, db);
    if (!a.ok) {
        avvisi << u"Errori occorsi nel reperimento della cartella documenti del dipendente destinatario: "_qs + a.errore;
        return;
    }
    // Canonical paths resolve links and relative parts, so one folder reached under two spellings
    // is recognised and not copied onto itself.
    if (QDir(da.percorso).canonicalPath() == QDir(a.percorso).canonicalPath())
        return;
    QStringList file;
    (void)ElencaFileCartella(da.percorso, file, {}, true, true, false);
    // Folder and file name are joined below without a separator, so a.percorso has to end with
    // one. A file that fails adds a notice and the loop goes on with the next.
    for (const QString &percorso : std::as_const(file)) {
        const QFileInfo info(percorso);
        // isFile() follows links and is true for a link to a file, hence the separate test that
        // keeps links out.
        if (!info.isFile() || info.isSymLink())
            continue;
        // The bare name keeps the copy inside the target folder.
        const QString destinazione = a.percorso + info.fileName();
        // QFile::copy refuses an existing target and returns false; testing first keeps a file
        // already there from being reported as a failed copy.
        if (QFileInfo::exists(destinazione))
            continue;
        if (!QFile::copy(percorso, destinazione))
            avvisi << u"Impossibile copiare il file "_qs + percorso + u" in "_qs + a.percorso;
    }
}

} // namespace

EsitoCambioRepartoAzienda EseguiCambioRepartoAzienda(int dipendente, const CambioRepartoAzienda &c, Database *db)
{
    EsitoCambioRepartoAzienda esito;
    // A department change returns here, before the checks on the target company and the lock
    // below.
    if (c.modoReparto) {
        esito.esito = services::SpostaDipendenteReparto(dipendente, c.nuovoReparto, db);
        return esito;
    }
    // Every answer other than open refuses the move: an exported company with the fixed message,
    // anything else with the error of the check.
    if (const services::EsportazioneAzienda e = services::AziendaEsportata(c.nuovaAzienda, db); !e.Aperta()) {
        esito.esito = Esito::fallito(e.stato == services::StatoEsportazioneAzienda::Esportata
                                         ? MessaggioAziendaEsportata
                                         : e.errore);
        return esito;
    }
    if (QString utente; services::ControllaLock(kDipendenti, dipendente, utente, db)) {
        esito.esito = Esito::fallito(services::MessaggioRecordBloccato(utente));
        return esito;
    }
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    if (!dipendenti.Carica(filtro, {}, true)) {
        esito.esito = Esito::fallito(u"Dipendente non trovato."_qs, dipendenti.GetUltimoErrore());
        return esito;
    }
    // This refers to a record held by dipendenti, which therefore has to stay alive and unchanged
    // until the document copy at the end.
    TR_Dipendente &vecchio = *dipendenti.GetCorrente();
    QString errore;
    int nuovo = 0;
    try {
        // The unit lives inside the try block, so when fb::Error is thrown it is destroyed before
        // the handler runs.
        UnitOfWork lavoro(DatabaseOPredefinito(db));
        if (SpostaInAzienda(vecchio, c, db, nuovo, errore) && lavoro.Commit()) {
            esito.nuovoDipendente = nuovo;
        } else {
            // An empty reason here normally means the steps succeeded and the commit failed, so
            // the unit's own error is taken, before the rollback.
            if (errore.isEmpty())
                errore = lavoro.Errore();
            lavoro.Rollback();
        }
    } catch (const fb::Error &e) {
        errore = e.messaggio();
    }
    // nuovo may already hold a code when a later step fails, so the test is on the result's field,
    // which is set only after the commit.
    if (esito.nuovoDipendente == 0) {
        qCWarning(registroServizi).noquote() << "employee" << dipendente << "not moved:" << errore;
        esito.esito = Esito::fallito(u"Impossibile spostare il dipendente."_qs, errore);
        return esito;
    }
    // Files cannot be rolled back with the database, so they wait for the commit. The old record
    // still carries its old company code, since the move changes only its dismissal date and
    // state.
    if (c.copiaDocumenti)
        CopiaDocumenti(vecchio.GetCOD_AZI(), dipendente, c.nuovaAzienda, esito.nuovoDipendente, db,
                       esito.avvisiDocumenti);
    return esito;
}

} // namespace vorkan::services
