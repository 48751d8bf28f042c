// The companies' tab's exchange documents, company list and bulk import.
#include "main/schedaaziende.h"

#include "core/base/apritorefile.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "exchange/aziendexml.h"
#include "exchange/importazioneaziende.h"
#include "exchange/importazioneaziendexml.h"
#include "main/comandilivello.h"
#include "main/elencoaziende.h"
#include "main/importazionemassiva.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::main {

using namespace records;

void SchedaAziende::EsportaXml()
{
    const int codice = CodiceCorrente();
    TRL_Azienda aziende;
    // Without a valid code no query is made and the list stays empty, which the next test reports
    // as a company not found.
    if (codice > 0) {
        core::TFiltroAzienda filtro;
        filtro.SetCodice(codice);
        (void)aziende.Carica(filtro, true);
    }
    if (codice <= 0 || aziende.Conta() == 0) {
        core::Errore(u"Azienda non trovata in archivio"_qs, aziende.GetUltimoErrore());
        return;
    }
    TRL_Reparto reparti;
    core::TFiltroReparto filtroReparti;
    filtroReparti.SetCOD_AZI(codice);
    (void)reparti.Carica(filtroReparti, false);
    // A company without departments is not exported at all: the procedure stops here, before any
    // file is named.
    if (reparti.Conta() == 0) {
        core::Errore(u"Reparti non trovati in archivio"_qs, reparti.GetUltimoErrore());
        return;
    }
    exchange::OpzioniEsportazioneAziende opzioni;
    // The whole company but its dismissed staff's departments, for another practice to take.
    opzioni.conSottoRecord = opzioni.conStabilimenti = opzioni.conReparti = opzioni.conDipendenti = true;
    // The comparison is by text and case-sensitive: a description such as "OPERAI LICENZIATI" is
    // left out, while "Licenziati" in mixed case would be kept.
    for (int i = 0; i < reparti.Conta(); ++i)
        if (!reparti.Elemento(i)->GetDES_REP().contains(u"LICENZIATI"_qs))
            opzioni.reparti.append(reparti.Elemento(i)->GetCOD_REP());
    const QString desktop = core::GetCartellaDesktop();
    // Only the company name is cleaned for use in a file name; code 12 with the name Alfa gives
    // 12_Alfa.xml.
    opzioni.file = desktop + u'/' + QString::number(codice) + u'_'
        + core::PulisciNomeFile(aziende.GetCorrente()->GetNOM_AZI()) + u".xml"_qs;
    opzioni.mostraMessaggio = true;
    exchange::EsportaAziendeXml(codice, opzioni);
    (void)core::ApriFile(desktop);
}

void SchedaAziende::ImportaXml()
{
    const QString file = ScegliFileImportazione(window(), u"XML File|*.xml"_qs);
    // A cancelled choice leaves before the reload, so list and count are untouched.
    if (file.isEmpty())
        return;
    QStringList errori;
    exchange::OpzioniImportazioneAziende opzioni;
    opzioni.mostraMessaggio = true;
    (void)exchange::ImportaAziendeXml(file, errori, opzioni);
    // Errors do not end the method: the list and the count are refreshed afterwards in either
    // case, so the tab shows whatever was taken in.
    if (!errori.isEmpty())
        core::Errore(errori.join(u"\r\n"_qs));
    (void)m_contesto.carica(kLivelloAziende, false);
    m_contesto.contaAziende();
}

void SchedaAziende::EsportaElenco()
{
    // The time is written with spaces because Windows does not allow colons in file names; the
    // seconds keep two exports made in the same minute apart.
    const QString nome = u"Elenco aziende aggiornato al "_qs + core::Adesso().toString(u"dd MM yyyy hh mm ss"_qs)
        + u".csv"_qs;
    // An Esito is true on success, so the negation selects the failure and its message.
    if (const core::Esito esito = ScriviElencoAziende(core::GetCartellaDesktop() + u'/' + nome); !esito) {
        core::Errore(esito.messaggio, esito.dettagli);
        return;
    }
    core::Informa(u"File "_qs + nome + u" creato sul Desktop"_qs);
}

void SchedaAziende::Importa()
{
    const auto *p = records::PersonalizzazioniCaricate();
    // Either condition is enough to refuse; with no customisations loaded only the slave flag
    // counts.
    if ((p && p->GetOFFLINE()) || core::ModalitaSlave) {
        core::Informa(u"Non è possibile importare le aziende quando si è in modalità Offline o Slave."_qs);
        return;
    }
    // Just a notice: the file is asked for next, whatever the user does with it.
    core::Informa(u"Per l'importazione massiva delle aziende è necessario prendere contatti con l'assistenza per "
                  u"essere informati sul formato e struttura dei file da importare."_qs);
    // An empty result is not tested here, because ConcludiImportazioneFile reports the missing
    // file itself.
    const QString file = ScegliFileImportazione(window(), u"Excel File|*.xls;*.xlsx"_qs);
    ConcludiImportazioneFile(file, exchange::TipoCaricamento::Aziende,
                             [&](exchange::ContatoriImportazione &contatori, QStringList &log, QString &errore) {
                                 // The outcome goes back through the counters, the log and the
                                 // error text; the caller of this function shows them.
                                 return exchange::ImportaAziendeExcel(file, contatori, log, errore);
                             });
    (void)m_contesto.carica(kLivelloAziende, false);
    // The count follows the reload even after a failed import or when no file was chosen.
    m_contesto.contaAziende();
}

} // namespace vorkan::main
