// The export and import buttons of the main window's tabs. Those whose exchange routine is
// built call it; the others answer that the function is not yet available.
#include "main/f_main.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/cp1252.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/esportazioni.h"
#include "core/documents/ultimofile.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "exchange/aziendexml.h"
#include "exchange/dipendentixml.h"
#include "exchange/importazionedipendenti.h"
#include "exchange/widgets/f_cruscottoinvii.h"
#include "exchange/widgets/f_gestione_esporta_database_offline.h"
#include "exchange/widgets/f_gestione_importa_database_offline.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "exchange/widgets/f_importadocumenti.h"
#include "main/comandilivello.h"
#include "main/finestredavenire.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>

namespace vorkan::main {

using namespace records;

namespace {

// A value of the company list, which has no quoting: its separator and line breaks would
// split the line.
QString CampoCsv(QString valore)
{
    valore.replace(u';', u',');
    valore.replace(u"\r\n"_qs, u" "_qs);
    valore.replace(u'\r', u' ');
    valore.replace(u'\n', u' ');
    return valore;
}

} // namespace

void TF_Main::creaComandiEsportazione()
{
    auto scheda = [this](int livello, QPushButton *&p, const char *nome, const QString &testo) {
        QHBoxLayout *riga = comandiScheda(livello);
        p = new QPushButton(testo, PC_Tabs->widget(livello - 1));
        p->setObjectName(QString::fromLatin1(nome));
        // Shown by the installation's switches once the lists load.
        p->hide();
        riga->insertWidget(riga->count() - 1, p);
    };
    scheda(kLivelloAziende, PSB_EspotaDocDipAzienda, "PSB_EspotaDocDipAzienda", u"Esporta Doc."_qs);
    PSB_EspotaDocDipAzienda->show();
    scheda(kLivelloAziende, PSB_ExpAziXML, "PSB_ExpAziXML", u"Esp. Azi."_qs);
    scheda(kLivelloAziende, PSB_ExpAzi, "PSB_ExpAzi", u"Esporta Azi."_qs);
    scheda(kLivelloAziende, PSB_All3BInail, "PSB_All3BInail", u"All.3B Inail"_qs);
    PSB_All3BInail->show();
    scheda(kLivelloAziende, PSB_CruscottoInviiVeltra, "PSB_CruscottoInviiVeltra", u"Invii Veltra"_qs);
    scheda(kLivelloAziende, PSB_EsportaVisite, "PSB_EsportaVisite", u"Esporta Vis."_qs);
    scheda(kLivelloAziende, PSB_ImportaVisiteVernaqua, "PSB_ImportaVisiteVernaqua", u"Importa Vis."_qs);
    scheda(kLivelloAziende, PSB_UploadAziende, "PSB_UploadAziende", u"Upload"_qs);
    PSB_UploadAziende->show();
    scheda(kLivelloAziende, PSB_ImportaAzi, "PSB_ImportaAzi", u"Imp. Azi."_qs);
    PSB_ImportaAzi->show();
    scheda(kLivelloAziende, PSB_ImportaDocs, "PSB_ImportaDocs", u"Importa Doc."_qs);
    PSB_ImportaDocs->show();
    scheda(kLivelloAziende, PSB_ImpAziXml, "PSB_ImpAziXml", u"Imp. Azi."_qs);
    scheda(kLivelloAziende, PSB_PervinaMelcora, "PSB_PervinaMelcora", u"Melcora"_qs);
    scheda(kLivelloDipendenti, PSB_ImportaDipendenti, "PSB_ImportaDipendenti", u"Imp. Dip."_qs);
    PSB_ImportaDipendenti->show();
    scheda(kLivelloDipendenti, PSB_EsportaDipendentiXml, "PSB_EsportaDipendentiXml", u"Esp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_ImportaDipendentiXml, "PSB_ImportaDipendentiXml", u"Imp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_EsportaDipendentiXls, "PSB_EsportaDipendentiXls", u"Esp.Dip."_qs);
    scheda(kLivelloDipendenti, PSB_EsportaDipReparto, "PSB_EsportaDipReparto", u"Esp.Dip.R."_qs);
    scheda(kLivelloDipendenti, PSB_ImpAbbottDrugTest, "PSB_ImpAbbottDrugTest", u"Imp. DrugT"_qs);
    scheda(kLivelloVisite, PSB_UploadVisite, "PSB_UploadVisite", u"Upload"_qs);

    connect(PSB_ExpAziXML, &QPushButton::clicked, this, [this] { PSB_ExpAziXMLClick(); });
    connect(PSB_ExpAzi, &QPushButton::clicked, this, [this] { PSB_ExpAziClick(); });
    connect(PSB_CruscottoInviiVeltra, &QPushButton::clicked, this, [this] { exchange::ApriCruscottoInvii(this); });
    connect(PSB_Esporta, &QPushButton::clicked, this, [] { core::EsportaDocumenti(); });
    connect(PSB_EspotaDocDipAzienda, &QPushButton::clicked, this, [this] {
        const int codice = GetCodiceAziendaSelezionata();
        if (codice > 0)
            core::EsportaDocumentiDipendentiAzienda(codice, core::PulisciNomeFile(TR_Azienda::NomeDaCodice(codice)));
    });
    connect(PSB_All3BInail, &QPushButton::clicked, this, [this] { statutory::ApriAllegato3BInail(this); });
    connect(PSB_Backup, &QPushButton::clicked, this, [this] {
        (void)exchange::ApriGestioneBackup(shell::DatabaseCorrente,
                                           core::GetCartellaDatabase() + shell::DatabaseCorrente + u".FDB"_qs, {}, 0,
                                           this);
    });
    connect(PSB_Portatile, &QPushButton::clicked, this, [this] { PSB_PortatileClick(); });
    connect(PSB_ImportaDocs, &QPushButton::clicked, this, [this] { exchange::ApriImportaDocumenti(this); });
    connect(PSB_EsportaDipendentiXml, &QPushButton::clicked, this, [this] { PSB_EsportaDipendentiXmlClick(); });
    connect(PSB_ImportaDipendentiXml, &QPushButton::clicked, this, [this] { PSB_ImportaDipendentiXmlClick(); });
    // The document signed on the terminal-server client, back into its owner's folder.
    for (QPushButton *p : {PSB_UploadAziende, PSB_UploadVisite})
        connect(p, &QPushButton::clicked, this, [] { (void)core::CaricaUltimoFile(); });
    // Their routines are still to come: a click says so rather than doing nothing.
    for (QPushButton *p : {PSB_EsportaVisite, PSB_ImportaVisiteVernaqua, PSB_EsportaDipendentiXls,
                           PSB_EsportaDipReparto, PSB_ImpAbbottDrugTest, PSB_ImportaAzi, PSB_ImpAziXml,
                           PSB_PervinaMelcora, PSB_ImportaDipendenti})
        connect(p, &QPushButton::clicked, this, [] { core::Informa(MessaggioFunzioneNonDisponibile); });
}

// The portable copy's menu beside the button: its export and its import, each a new window.
void TF_Main::PSB_PortatileClick()
{
    if (const auto *p = records::PersonalizzazioniCorrenti.get(); p && p->GetOFFLINE()) {
        core::Informa(u"Funzionalità non disponibile in modalità PORTATILE."_qs);
        return;
    }
    QMenu menu(this);
    menu.setObjectName(u"PUP_Portatile"_qs);
    connect(menu.addAction(u"Esporta Aziende (da Fisso a Portatile)"_qs), &QAction::triggered, this,
            [this] { exchange::ApriGestioneEsportaDatabaseOffline(this); });
    connect(menu.addAction(u"Importa Aziende (da Portatile a Fisso)"_qs), &QAction::triggered, this,
            [this] { exchange::ApriGestioneImportaDatabaseOffline(this); });
    menu.exec(PSB_Portatile->mapToGlobal(QPoint(PSB_Portatile->width(), 0)));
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

void TF_Main::PSB_ExpAziXMLClick()
{
    const int codice = GetCodiceAziendaSelezionata();
    TRL_Azienda aziende;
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
    if (reparti.Conta() == 0) {
        core::Errore(u"Reparti non trovati in archivio"_qs, reparti.GetUltimoErrore());
        return;
    }
    exchange::OpzioniEsportazioneAziende opzioni;
    // The whole company but its dismissed staff's departments, for another practice to take.
    opzioni.conSottoRecord = opzioni.conStabilimenti = opzioni.conReparti = opzioni.conDipendenti = true;
    for (int i = 0; i < reparti.Conta(); ++i)
        if (!reparti.Elemento(i)->GetDES_REP().contains(u"LICENZIATI"_qs))
            opzioni.reparti.append(reparti.Elemento(i)->GetCOD_REP());
    const QString desktop = core::GetCartellaDesktop();
    opzioni.file = desktop + u'/' + QString::number(codice) + u'_'
        + core::PulisciNomeFile(aziende.GetCorrente()->GetNOM_AZI()) + u".xml"_qs;
    opzioni.mostraMessaggio = true;
    exchange::EsportaAziendeXml(codice, opzioni);
    (void)core::ApriFile(desktop);
}

void TF_Main::PSB_ExpAziClick()
{
    TRL_Azienda aziende;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(1, u"Elaborazione in corso"_qs);
    const bool letto = aziende.Carica(core::TFiltroAzienda(), false);
    avanzamento.Aggiorna(1);
    avanzamento.Chiudi();
    if (!letto) {
        core::Errore(u"Impossibile caricare le aziende."_qs, aziende.GetUltimoErrore());
        return;
    }
    QString testo = u"Ragione sociale;Citta;Indirizzo;CAP;Partita IVA;Email;Telefono;Cod. Univoco\r\n"_qs;
    for (int i = 0; i < aziende.Conta(); ++i) {
        const TR_Azienda *a = aziende.Elemento(i);
        QStringList campi;
        for (const QString &v : {a->GetNOM_AZI(), a->GetCOM_LEG(), a->GetIND_LEG(), a->GetCAP_LEG(), a->GetPAR_IVA(),
                                 a->GetEMAIL(), a->GetTEL_AZI(), a->GetCOD_DES()})
            campi.append(CampoCsv(v));
        testo += campi.join(u';') + u"\r\n"_qs;
    }
    const QString nome
        = u"Elenco aziende aggiornato al "_qs + core::Adesso().toString(u"dd MM yyyy hh mm ss"_qs) + u".csv"_qs;
    // Written beside and renamed: a failed export leaves no half list.
    QSaveFile file(core::GetCartellaDesktop() + u'/' + nome);
    if (!file.open(QIODevice::WriteOnly) || file.write(core::CodificaCp1252(testo)) < 0 || !file.commit()) {
        core::Errore(u"Impossibile scrivere il file "_qs + file.fileName(), file.errorString());
        return;
    }
    core::Informa(u"File "_qs + nome + u" creato sul Desktop"_qs);
}

} // namespace vorkan::main
