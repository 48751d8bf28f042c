// The main window's bottom bar: its buttons, the exit and the data-privacy toggle.
#include "main/f_main.h"
#include "main/schedalista.h"

#include "billing/widgets/f_gestionepreventivi.h"
#include "main/comandilivello.h"
#include "core/base/globali.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/f_dlgerrmsg.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "main/f_pannellodicontrollo.h"
#include "services/modellogriglia.h"
#include "shell/start/f_gestioneaiuto.h"
#include "shell/start/f_gestionelink.h"
#include "shell/start/f_login.h"
#include "main/comandisenzaufficio.h"
#include "shell/start/statoapplicazione.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::main {

using namespace shell;

// Needs the central widget's layout and PSB_ImportExport, so the constructor calls it after making
// both.
void TF_Main::creaAltriComandi(QWidget *centro)
{
    // The button is handed back through a reference to the member pointer, which is therefore set
    // before the connections below use it.
    auto pulsante = [](QHBoxLayout *riga, QWidget *genitore, QPushButton *&p, const char *nome,
                       const QString &testo) {
        p = new QPushButton(testo, genitore);
        p->setObjectName(QString::fromLatin1(nome));
        // Before the row's closing stretch.
        riga->insertWidget(riga->count() - 1, p);
    };

    // The stretch goes in first and stays last: the first button finds a count of 1 and is
    // inserted at 0, the second finds 2 and goes to 1, which keeps the order of the calls.
    auto *barra = new QHBoxLayout;
    barra->addStretch();
    pulsante(barra, centro, PSB_Esporta, "PSB_Esporta", u"Esporta"_qs);
    pulsante(barra, centro, PSB_RicercaDipendente, "PSB_RicercaDipendente", u"Ricerca"_qs);
    pulsante(barra, centro, PSB_Scadenze, "PSB_Scadenze", u"Scadenza"_qs);
    pulsante(barra, centro, PSB_Statistiche, "PSB_Statistiche", u"Statistiche"_qs);
    pulsante(barra, centro, PSB_Utilita, "PSB_Utilita", u"Utilità"_qs);
    pulsante(barra, centro, PSB_Backup, "PSB_Backup", u"Backup"_qs);
    pulsante(barra, centro, PSB_Modulistica, "PSB_Modulistica", u"Modulistica"_qs);
    pulsante(barra, centro, PSB_Link, "PSB_Link", u"Link"_qs);
    pulsante(barra, centro, PSB_DatiSensibili, "PSB_DatiSensibili", u"Abilita"_qs);
    pulsante(barra, centro, PSB_Aiuto, "PSB_Aiuto", u"Aiuto"_qs);
    pulsante(barra, centro, PSB_Esci, "PSB_Esci", u"Esci"_qs);
    // The cast is unchecked and relies on the constructor having given centro a QVBoxLayout.
    static_cast<QVBoxLayout *>(centro->layout())->addLayout(barra);

    connect(PSB_RicercaDipendente, &QPushButton::clicked, this, [this] { Ricerca(); });
    connect(PSB_Utilita, &QPushButton::clicked, this,
            [this] { ApriPannelloDiControllo(core::UtenteCorrente, {}, this); });
    // A left click opens the control panel, while a right click asks for the pop-up menu instead.
    PSB_Utilita->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(PSB_Utilita, &QWidget::customContextMenuRequested, this, &TF_Main::PUP_UtilitaPopup);
    connect(PSB_Scadenze, &QPushButton::clicked, this, [this] { PSB_ScadenzeClick(); });
    connect(PSB_Statistiche, &QPushButton::clicked, this, [this] { PSB_StatisticheClick(); });
    connect(PSB_Link, &QPushButton::clicked, this, [this] { ApriLink(this); });
    connect(PSB_Aiuto, &QPushButton::clicked, this, [this] { ApriAiuto(this); });
    connect(PSB_DatiSensibili, &QPushButton::clicked, this, [this] { AlternaDatiSensibili(); });
    // Goes through close, so the button meets the same questions in closeEvent as the window's own
    // close control.
    connect(PSB_Esci, &QPushButton::clicked, this, &QWidget::close);
    connect(PSB_ImportExport, &QPushButton::clicked, this, [this] {
        if (core::VerificaDirittiAmministrativi())
            billing::ApriPreventivi(this);
    });
}

void TF_Main::mostraScheda(int scheda)
{
    // setCurrentIndex emits its change signal before returning, so the flag has to be up around
    // the call for a slot to tell this change from the user's.
    m_cambioDaProgramma = true;
    // Tabs are numbered from 1 and the widget's indexes from 0: the employees, tab 3, are index 2.
    PC_Tabs->setCurrentIndex(scheda - 1);
    m_cambioDaProgramma = false;
}

void TF_Main::AlternaDatiSensibili()
{
    if (m_datiSensibili) {
        // Disabling takes effect at once and needs no login; only enabling asks for credentials.
        m_datiSensibili = false;
        // Visits already on screen go as well: only the tab's own refusal would keep them out.
        if (m_livello == kLivelloVisite) {
            Modello(kLivelloVisite).Svuota();
            Modello(kLivelloVisite).AssicuraRigaVuota();
            mostraScheda(kLivelloDipendenti);
            // mostraScheda skips the steps of a user's change, so the loaded level and the visit
            // code are brought into line by hand.
            m_livello = kLivelloDipendenti;
            m_visita = 0;
        }
    } else {
        // The shared connection stays as it is: only the credentials are asked again.
        RisultatoLogin login;
        // A login given up changes nothing: user, doctor and rights stay as they were.
        if (ApriLoginDatabaseCorrente(login)) {
            core::UtenteCorrente = login.utente;
            if (QString errore; !core::ImpostaVisibilitaUtente(login.utente, errore))
                core::MostraMessaggio(errore, {core::mbOk}, core::TipoMessaggio::Errore);
            DottoreCorrente = login.dottore;
            const int tipo = core::GetTipoUtente(core::UtenteCorrente);
            // A valid login is not enough: a user of another type becomes the current one, yet
            // sensitive data stay disabled.
            m_datiSensibili = tipo == core::tuAmministratore || tipo == core::tuDottore;
            L_Stato->setText(u"Utente: "_qs + core::UtenteCorrente);
            (void)CaricaAziende(false);
        }
    }
    // Runs on every path, including a login given up, so that the buttons and the toggle's caption
    // match the state reached.
    ImpostaComandiLivello();
}

} // namespace vorkan::main
