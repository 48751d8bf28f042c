// The export and import buttons of the main window's tabs.
#include "main/f_main.h"
#include "main/schedalista.h"

#include "core/base/apritorefile.h"
#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/giornale.h"
#include "core/documents/esportazioni.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/documents/ultimofile.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "exchange/aziendexml.h"
#include "exchange/dipendentixml.h"
#include "exchange/importazioneaziendexml.h"
#include "exchange/importazionedipendenti.h"
#include "exchange/widgets/esportadipendenti.h"
#include "exchange/widgets/f_cruscottoinvii.h"
#include "exchange/widgets/f_gestione_esporta_database_offline.h"
#include "exchange/widgets/f_gestione_importa_database_offline.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "exchange/widgets/f_importadocumenti.h"
#include "exchange/widgets/f_importavisitevernaqua.h"
#include "exchange/widgets/f_importazioneaziendeslave.h"
#include "main/comandilivello.h"
#include "main/elencoaziende.h"
#include "main/f_modulisticapersonale.h"
#include "main/comandisenzaufficio.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"
#include "statutory/widgets/f_allegato3b.h"
#include "statutory/widgets/f_allegato3bmassivo.h"
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace vorkan::main {

using namespace records;

void TF_Main::creaComandiEsportazione()
{
    auto scheda = [this](int livello, QPushButton *&p, const char *nome, const QString &testo) {
        p = this->scheda(livello)->AggiungiComando(QString::fromLatin1(nome), testo);
        // Shown by the installation's switches once the lists load.
        p->hide();
    };
    scheda(kLivelloDipendenti, PSB_ImportaDipendenti, "PSB_ImportaDipendenti", u"Imp. Dip."_qs);
    PSB_ImportaDipendenti->show();
    scheda(kLivelloDipendenti, PSB_EsportaDipendentiXml, "PSB_EsportaDipendentiXml", u"Esp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_ImportaDipendentiXml, "PSB_ImportaDipendentiXml", u"Imp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_EsportaDipendentiXls, "PSB_EsportaDipendentiXls", u"Esp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_EsportaDipReparto, "PSB_EsportaDipReparto", u"Esp.Dip.R."_qs);
    scheda(kLivelloDipendenti, PSB_ImpAbbottDrugTest, "PSB_ImpAbbottDrugTest", u"Imp. DrugT"_qs);

    connect(PSB_Esporta, &QPushButton::clicked, this, [] { core::EsportaDocumenti(); });
    connect(PSB_Backup, &QPushButton::clicked, this, [this] {
        // The file by its real name: a new archive's extension is in small letters.
        const QString file = core::GetNomeFileDatabase(shell::DatabaseCorrente);
        (void)exchange::ApriGestioneBackup(
            shell::DatabaseCorrente,
            core::GetCartellaDatabase() + (file.isEmpty() ? shell::DatabaseCorrente + u".FDB"_qs : file), {}, 0, this);
    });
    connect(PSB_Portatile, &QPushButton::clicked, this, [this] { PSB_PortatileClick(); });
    connect(PSB_Modulistica, &QPushButton::clicked, this, [this] { PSB_ModulisticaClick(); });
    connect(PSB_EsportaDipReparto, &QPushButton::clicked, this, [this] { PSB_EsportaDipRepartoClick(); });
    connect(PSB_EsportaDipendentiXls, &QPushButton::clicked, this, [this] { PSB_EsportaDipendentiXlsClick(); });
    connect(PSB_ImpAbbottDrugTest, &QPushButton::clicked, this, [this] { PSB_ImpAbbottDrugTestClick(); });
    connect(PSB_ImportaDipendenti, &QPushButton::clicked, this, [this] { ImportaDipendenti(); });
    connect(PSB_EsportaDipendentiXml, &QPushButton::clicked, this, [this] { PSB_EsportaDipendentiXmlClick(); });
    connect(PSB_ImportaDipendentiXml, &QPushButton::clicked, this, [this] { PSB_ImportaDipendentiXmlClick(); });
}

// The portable copy's menu beside the button: its export and its import, each a new window, then
// the master/slave package. A slave has no portable copy: it gets the package entries alone.
void TF_Main::PSB_PortatileClick()
{
    if (const auto *p = records::PersonalizzazioniCaricate(); p && p->GetOFFLINE()) {
        core::Informa(u"Funzionalità non disponibile in modalità PORTATILE."_qs);
        return;
    }
    QMenu menu(this);
    menu.setObjectName(u"PUP_Portatile"_qs);
    if (!core::ModalitaSlave) {
        // Either window may have marked companies as taken to the portable copy or back.
        const auto ricarica = [this] {
            if (m_livello == kLivelloAziende)
                (void)CaricaAziende(false);
        };
        connect(menu.addAction(u"Esporta Aziende (da Fisso a Portatile)"_qs), &QAction::triggered, this,
                [this, ricarica] {
                    exchange::ApriGestioneEsportaDatabaseOffline(this);
                    ricarica();
                });
        connect(menu.addAction(u"Importa Aziende (da Portatile a Fisso)"_qs), &QAction::triggered, this,
                [this, ricarica] {
                    exchange::ApriGestioneImportaDatabaseOffline(this);
                    ricarica();
                });
        menu.addSeparator();
    }
    connect(menu.addAction(u"Esportazione aziende"_qs), &QAction::triggered, this,
            [this] { exchange::ApriImportazioneAziendeSlave(false, true, this); });
    connect(menu.addAction(u"Importazione aziende"_qs), &QAction::triggered, this,
            [this] { exchange::ApriImportazioneAziendeSlave(true, false, this); });
    menu.exec(PSB_Portatile->mapToGlobal(QPoint(PSB_Portatile->width(), 0)));
}

void TF_Main::PSB_ModulisticaClick()
{
    QMenu menu(this);
    menu.setObjectName(u"PUP_Modulistica"_qs);
    connect(menu.addAction(u"Standard"_qs), &QAction::triggered, this, [this] {
        const QString cartella = core::GetCartellaModulistica();
        if (!QFileInfo(cartella).isDir()) {
            core::Informa(u"La cartella "_qs + cartella
                          + u" non esiste! Contattare l'assistenza per maggiori informazioni."_qs);
            return;
        }
        const QString pagina = cartella + u"testomodulistica.htm"_qs;
        if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
            consegna->AnteprimaDocumento(pagina, core::TipoFormatoDoc::Nessuno, core::TipologiaUltimoFile::Azienda, 0);
        else if (const core::EsitoApertura e = core::ApriFile(pagina); !e)
            core::Errore(core::MessaggioMancataApertura(e, pagina));
    });
    connect(menu.addAction(u"Personale"_qs), &QAction::triggered, this, [this] { ApriModulisticaPersonale(this); });
    menu.exec(PSB_Modulistica->mapToGlobal(QPoint(PSB_Modulistica->width(), 0)));
}

void TF_Main::PSB_EsportaDipendentiXmlClick()
{
    (void)exchange::EsportaDipendentiXml(m_azienda, m_reparto, true);
}

void TF_Main::PSB_ImportaDipendentiXmlClick()
{
    if (core::MostraMessaggio(u"Sei sicuro di voler importare i dipendenti in questo reparto?"_qs,
                              {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    const QString cartella = core::GetCartellaTemp();
    const QString file = cartella + u"dipendenti.xml"_qs;
    if (!QFileInfo::exists(file)) {
        core::Informa(u"File "_qs + cartella + u"dipendenti.xml non trovato.\r\n"_qs
                      + u"Impossibile effettuare l'importazione dei dipendenti."_qs);
        return;
    }
    QString errore;
    if (!exchange::ImportaDipendentiXmlDaFile(file, m_azienda, m_reparto, false, true, errore))
        core::Errore(errore);
    (void)CaricaDipendenti(false);
}

void TF_Main::PSB_EsportaDipRepartoClick()
{
    const QString azienda = TR_Azienda::NomeDaCodice(m_azienda);
    TRL_Reparto reparti;
    core::TFiltroReparto filtro;
    filtro.SetCodice(m_reparto);
    (void)reparti.Carica(filtro, true);
    const QString reparto = reparti.Conta() > 0 ? reparti.GetCorrente()->GetDES_REP() : QString();
    if (!core::IsClienteEsportaDipendentiConVisita()) {
        exchange::EsportaDipendentiExcel(m_azienda, m_reparto, azienda, reparto);
        return;
    }
    QDate da = core::Oggi(), a = core::Oggi();
    if (core::ChiediPeriodo(u"Periodo visite"_qs, u"Da Data Visita"_qs, u"A Data Visita"_qs, da, a)
        != core::EsitoDialogo::Confermato)
        return;
    exchange::EsportaDipendentiVisiteExcel(m_azienda, m_reparto, azienda, reparto, da, a);
}

void TF_Main::PSB_ImpAbbottDrugTestClick()
{
    const int dipendente = GetCodiceDipendenteSelezionato();
    if (dipendente <= 0)
        return;
    const auto *p = records::PersonalizzazioniCaricate();
    const QString cartella = core::AggiungiBackslash(
        core::PercorsoDaImpostazione(p ? p->GetPATH_ALL_SURESTEP() : QString()));
    const QDate oggi = core::Oggi();
    const QString sorgente = cartella + QString::number(dipendente) + u"-tox-"_qs + oggi.toString(u"yyyy-MM-dd"_qs)
        + u".pdf"_qs;
    if (!QFileInfo(sorgente).isFile()) {
        core::Informa(u"Il file pdf del drug test non è stato trovato : \r\n"_qs, sorgente);
        return;
    }
    const core::EsitoPercorso percorso = core::GeneraPercorsoDocumenti(false, true, m_azienda, dipendente);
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
    core::ScriviGiornale(core::OperazioneGiornale::UploadFile,
                         QString::fromUtf16(core::TipiOperazioneGiornale[int(core::OperazioneGiornale::UploadFile)])
                             + u" SureStep"_qs,
                         u"da "_qs + sorgente + u" a "_qs + destinazione);
    core::Informa(u"File caricato CORRETTAMENTE: \r\n\r\n"_qs + QFileInfo(destinazione).fileName());
}

} // namespace vorkan::main
