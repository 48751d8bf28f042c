#include "apps/Vorkan/installazioni.h"

#include "apps/Vorkan/certificatoidoneita.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/interruttori_installazione.h"
#include "core/ui/apritoredesktop.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "exchange/infoportale.h"
#include "forms/visit/apertura.h"
#include "instruments/accessotesserepcsc.h"
#include "instruments/scanner.h"
#include "main/finestredavenire.h"
#include "records/employee_visit/dipendente.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/dipendentireparto.h"
#include "shell/start/statoapplicazione.h"

#include <QApplication>
#include <QInputDialog>

namespace vorkan::app {

namespace {

// The main window opens a visit through forms/visit's opener, which runs the lock and
// portable-copy checks on every path.
class AperturaVisitaMain final : public main::FinestraVisita
{
public:
    bool Apri(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita) override
    {
        return forms::ApriVisita(visita, reparto, documenti, nuovaVisita, QApplication::activeWindow());
    }
};

// The server's password asked in a password field.
class RichiestaPasswordServerDialogo final : public shell::RichiestaPasswordServer
{
public:
    std::optional<QString> Chiedi() override
    {
        QInputDialog dialogo;
        dialogo.setWindowTitle(u"Vorkan"_qs);
        dialogo.setLabelText(u"Password del server Firebird:"_qs);
        dialogo.setTextEchoMode(QLineEdit::Password);
        if (dialogo.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogo.textValue();
    }
};

} // namespace

// The windows still to come install their plug-ins here as they land: the shipped
// program's wiring test (apps/Vorkan/tests/cablaggio_test.cpp) names those still missing.
void InstallaComponenti()
{
    static records::PersonalizzazioniCorrentiStudio personalizzazioni;
    core::RegistraPersonalizzazioniStudio(&personalizzazioni);
    static core::NotificatoreDialogo notificatore;
    core::RegistraNotificatore(&notificatore);
    static core::ApritoreDesktop apritore;
    core::RegistraApritoreFile(&apritore);
    static core::AvanzamentoDialogo avanzamento;
    core::RegistraAvanzamento(&avanzamento);
    core::InstallaInterruttoriInstallazione();
    static core::RichiestaPasswordDocumentiDialogo richiestaPasswordDocumenti;
    core::RegistraRichiestaPasswordDocumenti(&richiestaPasswordDocumenti);
    records::RegistraModuliEsami();
    static records::EliminazioneDipendentiRepartoRecord eliminazioneDipendenti;
    records::RegistraEliminazioneDipendentiReparto(&eliminazioneDipendenti);
    static shell::ScritturaDipendentiRepartoRecord scritturaDipendenti;
    records::RegistraScritturaDipendentiReparto(&scritturaDipendenti);
    static RichiestaPasswordServerDialogo richiestaPassword;
    shell::RegistraRichiestaPasswordServer(&richiestaPassword);
    documents::InstallaUfficioLibreOffice();
    static documents::ServiziEmailDocumenti serviziEmail;
    shell::RegistraServiziEmail(&serviziEmail);
    static instruments::ElencoScannerSane scanner;
    shell::RegistraElencoScanner(&scanner);
    static instruments::FabbricaAccessoTesserePcsc accessoTessere;
    forms::RegistraFabbricaAccessoTessere(&accessoTessere);
    static exchange::LetturaInfoPortaleXml infoPortale;
    shell::RegistraLetturaInfoPortale(&infoPortale);
    static AperturaVisitaMain aperturaVisita;
    main::RegistraFinestraVisita(&aperturaVisita);
    static CompositoreCertificato certificato;
    forms::RegistraCompositoreCertificatoIdoneita(&certificato);
}

} // namespace vorkan::app
