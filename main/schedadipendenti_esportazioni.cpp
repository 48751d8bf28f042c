// The employees' tab's exchange document, department sheet, drug-test report and bulk import.
#include "main/schedadipendenti.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/giornale.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/filters/filtri_azienda.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "exchange/controlliimportazione.h"
#include "exchange/dipendentixml.h"
#include "exchange/importazionedipendenti.h"
#include "exchange/importazionecsv.h"
#include "exchange/importazionevisiteexcel.h"
#include "exchange/widgets/esportadipendenti.h"
#include "main/comandilivello.h"
#include "main/importazionemassiva.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/settings/personalizzazioni.h"
#include "services/aziendaesportata.h"
#include "shell/start/f_login.h"
#include "shell/start/messaggimain.h"

#include <QFileInfo>

namespace vorkan::main {

using namespace records;

// The three layouts share one closing routine, ConcludiImportazioneFile, which is given the
// importer as a callback. Leaving at one of the two refusals skips the final reload; once the file
// step is reached, the list is reloaded whatever came of it.
void SchedaDipendenti::Importa()
{
    if (core::ModalitaSlave) {
        core::Informa(u"Funzionalità non attiva in modalità Slave."_qs);
        return;
    }
    // AziendaEsportata shows its own message, so a plain return is enough here.
    if (AziendaEsportata(m_contesto.azienda, services::MessaggioAziendaEsportata))
        return;
    core::Informa(u"Per l'importazione massiva di dipendenti è necessario prendere contatti con l'assistenza per "
                  u"essere informati sul formato e struttura dei file da importare."_qs);
    const int tipo = shell::ChiediScelta(u"Tipo di importazione?"_qs, core::TipoMessaggio::Domanda,
                                         {u"&CSV"_qs, u"&Excel"_qs});
    // The flag decides twice: the file filter offered here and the importer chosen below, so the
    // two stay in step.
    const bool csv = tipo == core::PrimaScelta;
    const QString file = ScegliFileImportazione(window(), csv ? u"CSV File|*.csv"_qs : u"Excel File|*.xls;*.xlsx"_qs);
    // The callback captures file and csv by reference, so it has to run before this method
    // returns.
    ConcludiImportazioneFile(file, exchange::TipoCaricamento::Dipendenti,
                             [&](exchange::ContatoriImportazione &contatori, QStringList &log, QString &errore) {
                                 // A fresh cache for each import, so nothing remembered from an
                                 // earlier file is reused.
                                 exchange::CacheImportazioneDipendenti cache;
                                 // The hospital's sheet is the short layout, with one medical visit a row.
                                 const auto importa = csv        ? &exchange::ImportaDipendentiCsv
                                     : core::IsClienteOspedale() ? &exchange::ImportaDipendentiExcel
                                                                 : &exchange::ImportaDipendentiVisiteExcel;
                                 // One call serves the three importers, which therefore must keep
                                 // the same parameter list. For example, a spreadsheet with the
                                 // hospital switch on goes to ImportaDipendentiExcel, and with it
                                 // off to ImportaDipendentiVisiteExcel.
                                 return importa(file, m_contesto.azienda, m_contesto.reparto, log, contatori, errore,
                                                cache);
                             });
    (void)m_contesto.carica(kLivelloDipendenti, false);
}

// Works on the loaded company and department; the rows selected in the list play no part.
void SchedaDipendenti::EsportaXml()
{
    (void)exchange::EsportaDipendentiXml(m_contesto.azienda, m_contesto.reparto, true);
}

void SchedaDipendenti::ImportaXml()
{
    // The employees go into the department loaded now, so an answer other than yes leaves before
    // the file is even looked for.
    if (core::MostraMessaggio(u"Sei sicuro di voler importare i dipendenti in questo reparto?"_qs,
                              {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // The file name is appended directly, so the folder has to come with its closing separator.
    const QString cartella = core::GetCartellaTemp();
    const QString file = cartella + u"dipendenti.xml"_qs;
    // Tested here so that a missing file gets a message naming the folder searched.
    if (!QFileInfo::exists(file)) {
        core::Informa(u"File "_qs + cartella + u"dipendenti.xml non trovato.\r\n"_qs
                      + u"Impossibile effettuare l'importazione dei dipendenti."_qs);
        return;
    }
    QString errore;
    // A failure is told but does not return: the reload below runs in both cases, so the list
    // shows what is really stored.
    if (!exchange::ImportaDipendentiXmlDaFile(file, m_contesto.azienda, m_contesto.reparto, false, true, errore))
        core::Errore(errore);
    (void)m_contesto.carica(kLivelloDipendenti, false);
}

void SchedaDipendenti::EsportaReparto()
{
    // The exports take the names beside the codes, so both names are looked up first.
    const QString azienda = TR_Azienda::NomeDaCodice(m_contesto.azienda);
    TRL_Reparto reparti;
    core::TFiltroReparto filtro;
    filtro.SetCodice(m_contesto.reparto);
    (void)reparti.Carica(filtro, true);
    // The row count decides, not the result of the load: a department not found gives an empty
    // name and the export still goes on.
    const QString reparto = reparti.Conta() > 0 ? reparti.GetCorrente()->GetDES_REP() : QString();
    // Without the switch the sheet has no visit columns to fill, so no period is asked.
    if (!core::IsClienteEsportaDipendentiConVisita()) {
        exchange::EsportaDipendentiExcel(m_contesto.azienda, m_contesto.reparto, azienda, reparto);
        return;
    }
    // Both ends hold today when the dialog receives them; leaving it unconfirmed exports nothing.
    QDate da = core::Oggi(), a = core::Oggi();
    if (core::ChiediPeriodo(u"Periodo visite"_qs, u"Da Data Visita"_qs, u"A Data Visita"_qs, da, a)
        != core::EsitoDialogo::Confermato)
        return;
    exchange::EsportaDipendentiVisiteExcel(m_contesto.azienda, m_contesto.reparto, azienda, reparto, da, a);
}

void SchedaDipendenti::ImportaDrugTest()
{
    // A list without a current row, or a row without a code, gives 0 and ends the command
    // silently.
    const int dipendente = CodiceCorrente();
    if (dipendente <= 0)
        return;
    const auto *p = records::PersonalizzazioniCaricate();
    // Settings not loaded count as an empty path. The separator is added because the file name is
    // appended directly below.
    const QString cartella = core::AggiungiBackslash(
        core::PercorsoDaImpostazione(p ? p->GetPATH_ALL_SURESTEP() : QString()));
    // The day is read once, so the source name and the destination name agree even when midnight
    // passes during the copy.
    const QDate oggi = core::Oggi();
    // The report is found by its name alone: employee 42 gives "42-tox-", then today as
    // year-month-day, then ".pdf". A report of another day is not picked up.
    const QString sorgente = cartella + QString::number(dipendente) + u"-tox-"_qs + oggi.toString(u"yyyy-MM-dd"_qs)
        + u".pdf"_qs;
    if (!QFileInfo(sorgente).isFile()) {
        core::Informa(u"Il file pdf del drug test non è stato trovato : \r\n"_qs, sorgente);
        return;
    }
    // The employee's folder is worked out only once the report is known to exist.
    const core::EsitoPercorso percorso = core::GeneraPercorsoDocumenti(false, true, m_contesto.azienda, dipendente);
    if (!percorso.ok) {
        core::Errore(u"Il file NON è stato caricato: NON è stato trovato il percorso dove copiarlo"_qs,
                     percorso.errore);
        return;
    }
    const QString destinazione = core::GeneraNomeFileDrugTest(percorso.percorso, u".pdf"_qs, oggi);
    QStringList errori;
    if (!core::CopiaFile(sorgente, destinazione, errori)) {
        core::Errore(u"Il file NON è stato caricato: NON è stato possibile copiarlo: "_qs + errori.join(u"\r\n"_qs));
        return;
    }
    // Written after the copy has succeeded, so a failed attempt leaves no upload entry. The
    // description is looked up by the operation's number, so that table must keep the order of the
    // enumeration.
    core::ScriviGiornale(core::OperazioneGiornale::UploadFile,
                         QString::fromUtf16(core::TipiOperazioneGiornale[int(core::OperazioneGiornale::UploadFile)])
                             + u" SureStep"_qs,
                         u"da "_qs + sorgente + u" a "_qs + destinazione);
    core::Informa(u"File caricato CORRETTAMENTE: \r\n\r\n"_qs + QFileInfo(destinazione).fileName());
}

} // namespace vorkan::main
