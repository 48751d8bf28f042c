/*
 * Fills the slots through which the lower layers reach code above them: an implementation is built
 * for each interface and its address goes to the matching Registra function. The small adapters at
 * the top wrap free functions or a Qt dialog where an interface needs a class. The registered
 * objects are function-local statics, so they are built once, in the order written, and outlive
 * main's own locals. InstallaComponenti can run again, as it does in the tests: it then registers
 * the same objects anew, which restores a slot replaced or cleared in between.
 */
#include "apps/Vorkan/installazioni.h"

#include "apps/Vorkan/certificatoidoneita.h"
#include "apps/Vorkan/sopralluogo.h"
#include "core/base/listavalori.h"
#include "core/documents/ufficio.h"
#include "core/files/filedatabase.h"
#include "billing/widgets/finestrefatturazione.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/interruttori_installazione.h"
#include "core/ui/apritoredesktop.h"
#include "core/ui/custodegeometrie.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/composer/segnalibriesamilaboratorio.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/widgets/f_gestioneemail.h"
#include "documents/output/email/widgets/f_gestionemodificaanteprimaemail.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "documents/output/operazioni/operazionidocumenti.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/stampasopralluogo.h"
#include "documents/output/stampe/stampavisita.h"
#include "documents/output/widgets/f_gestione_salva_documento_nome_file.h"
#include "exchange/componenti.h"
#include "exchange/infoportale.h"
#include "exchange/widgets/creazioneutenteportale.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/stampaniosh.h"
#include "forms/visit/f_cambiarepartoazienda.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "forms/visit/stampamodulivisita.h"
#include "forms/visit/strumentivisita.h"
#include "instruments/accessotesserepcsc.h"
#include "instruments/audiometri/databaseaccess.h"
#include "instruments/comandistrumenti.h"
#include "instruments/firma/acquisiscifirma.h"
#include "instruments/scanner.h"
#include "instruments/scansione/f_scansione.h"
#include "instruments/titmus/f_gestionetitmus.h"
#include "main/comandisenzaufficio.h"
#include "reports/widgets/f_relsanrsm.h"
#include "reports/widgets/f_statistichegrafico.h"
#include "reports/widgets/graficorelazionefinestra.h"
#include "reports/widgets/passirelazionesanitaria.h"
#include "reports/widgets/stampadeterminantisalute.h"
#include "shell/start/statoapplicazione.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace vorkan::app {

namespace {

// The department picker of the move dialog, for the department window's copy from another
// department.
class SceltaRepartoMain final : public forms::SceltaReparto
{
public:
    // The result tells whether a department was chosen, and the choice itself travels in reparto,
    // which the free function receives by reference.
    bool Scegli(int azienda, const QString &titolo, const QString &etichetta, int &reparto) override
    {
        return forms::ScegliReparto(azienda, titolo, etichetta, reparto);
    }
};

// A sent e-mail opens in the e-mail window of the document output.
class VisualizzatoreEmailFinestra final : public forms::VisualizzatoreEmail
{
public:
    // ApriEmailInviata is a free function of the documents layer; this class lets the forms code
    // reach it through an interface of its own.
    void Apri(const records::TEmail &email) override { documents::ApriEmailInviata(email); }
};

// The server's password asked in a password field.
class RichiestaPasswordServerDialogo final : public shell::RichiestaPasswordServer
{
public:
    // An empty optional means that the question was cancelled. Confirming with the field left
    // blank gives an optional that holds an empty string, so a caller has to test the optional and
    // not the text.
    std::optional<QString> Chiedi() override
    {
        // The dialog has no parent window; exec runs its own event loop and returns when the user
        // confirms or cancels.
        QInputDialog dialogo;
        dialogo.setWindowTitle(u"Vorkan"_qs);
        dialogo.setLabelText(u"Password del server Firebird:"_qs);
        dialogo.setTextEchoMode(QLineEdit::Password);
        if (dialogo.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogo.textValue();
    }
};

// The visit's laboratory report takes its bookmarks from the composer, with the
// doctor's town as the place of issue.
class SegnalibriLaboratorioComposer final : public forms::SegnalibriLaboratorio
{
public:
    QStringList PopolaSegnalibriEsamiLaboratorio(records::TR_Visita &visita, bool conRisultati) override
    {
        // The composer fills this list, which lives for one call, and the caller gets its lines.
        // The argument true is fixed here, while conRisultati stays the caller's choice.
        core::ListaValori valori;
        documents::PopolaSegnalibriEsamiLaboratorio(visita, true, conRisultati, valori);
        return valori.Righe();
    }
};

} // namespace

// Every plug-in of the program is installed here: the shipped program's wiring test
// (apps/Vorkan/tests/cablaggio_test.cpp) checks each one.
void InstallaComponenti()
{
    // The exchange layer installs parts of its own in this one call; two more of its parts,
    // infoPortale and creazioneUtentePortale, are registered singly further down.
    exchange::InstallaComponentiScambio();
    // The pattern of the whole function: a static object, then its address to the slot. A plain
    // local would be destroyed at the closing brace and leave the slot with a dangling pointer.
    static core::NotificatoreDialogo notificatore;
    core::RegistraNotificatore(&notificatore);
    // Every top-level window keeps its size and place between sessions.
    static core::CustodeGeometrie custode;
    // A filter on the application object sees the events of all its widgets. With no application
    // there is nothing to attach it to, so this step is skipped and the rest is still registered.
    // Installing the same filter again moves it to the front and adds no second one.
    if (QCoreApplication *applicazione = QCoreApplication::instance())
        applicazione->installEventFilter(&custode);
    static core::ApritoreDesktop apritore;
    core::RegistraApritoreFile(&apritore);
    static core::AvanzamentoDialogo avanzamento;
    core::RegistraAvanzamento(&avanzamento);
    static core::InterruttoriInstallazione interruttori;
    core::RegistraFornitoreInterruttori(&interruttori);
    static core::RichiestaPasswordDocumentiDialogo richiestaPasswordDocumenti;
    core::RegistraRichiestaPasswordDocumenti(&richiestaPasswordDocumenti);
    // A slot apart from the one for document passwords above: this one belongs to the shell and
    // asks for the database server's password.
    static RichiestaPasswordServerDialogo richiestaPassword;
    shell::RegistraRichiestaPasswordServer(&richiestaPassword);
    // One object supplies five office interfaces through its accessors, each with a slot of its
    // own. Replacing the office implementation means changing all five registrations together, or
    // the program would work with a mixture of two.
    static documents::UfficioFileLocali ufficio;
    core::RegistraUfficioDocumenti(&ufficio.Ufficio());
    core::RegistraGriglieUfficio(&ufficio.Griglie());
    core::RegistraModelliUfficio(&ufficio.Modelli());
    core::RegistraEditorUfficio(&ufficio.Editor());
    core::RegistraConsegnaDocumenti(&ufficio.Consegna());
    static documents::ServiziEmailDocumenti serviziEmail;
    shell::RegistraServiziEmail(&serviziEmail);
    static documents::AnteprimaEmailFinestra anteprimaEmail;
    documents::RegistraAnteprimaEmail(&anteprimaEmail);
    static VisualizzatoreEmailFinestra visualizzatoreEmail;
    forms::RegistraVisualizzatoreEmail(&visualizzatoreEmail);
    // Scanning is split between two slots: the shell gets the list of scanners, the forms get the
    // scanning of documents a few lines below.
    static instruments::ElencoScannerSane scanner;
    shell::RegistraElencoScanner(&scanner);
    static instruments::FabbricaAccessoTesserePcsc accessoTessere;
    forms::RegistraFabbricaAccessoTessere(&accessoTessere);
    static instruments::ScansioneDocumentiSane scansioneDocumenti;
    forms::RegistraScansioneDocumenti(&scansioneDocumenti);
    static instruments::ComandiStrumenti strumentiVisita;
    forms::RegistraStrumentiVisita(&strumentiVisita);
    // Titmus goes through two slots in opposite directions: the forms reach its window in the
    // instruments layer here, and the instruments layer reaches the print in the documents layer
    // through stampaTitmus below.
    static instruments::GestioneTitmusFinestra gestioneTitmus;
    forms::RegistraGestioneTitmus(&gestioneTitmus);
    static instruments::AcquisizioneFirmaPad acquisizioneFirma;
    core::RegistraAcquisizioneFirma(&acquisizioneFirma);
    static SegnalibriLaboratorioComposer segnalibriLaboratorio;
    forms::RegistraSegnalibriLaboratorio(&segnalibriLaboratorio);
    static instruments::LettoreDatabaseAccess databaseAccess;
    core::RegistraLettoreDatabaseStrumento(&databaseAccess);
    static exchange::LetturaInfoPortaleXml infoPortale;
    shell::RegistraLetturaInfoPortale(&infoPortale);
    static exchange::CreazioneUtentePortaleRest creazioneUtentePortale;
    forms::RegistraCreazioneUtentePortale(&creazioneUtentePortale);
    static SceltaRepartoMain sceltaReparto;
    forms::RegistraSceltaReparto(&sceltaReparto);
    // This composer and the one for the information sheet below are the adapters of this folder,
    // which turn the options of the forms into those of the documents layer.
    static CompositoreCertificato certificato;
    forms::RegistraCompositoreCertificatoIdoneita(&certificato);
    static ComposizioneSopralluogoComposer sopralluogo;
    forms::RegistraComposizioneSopralluogo(&sopralluogo);
    static documents::OperazioniDocumentiOutput operazioniDocumenti;
    forms::RegistraOperazioniDocumenti(&operazioniDocumenti);
    static documents::DialogoSalvaDocumentoNomeFile dialogoSalvaDocumento;
    documents::RegistraDialogoSalvaDocumento(&dialogoSalvaDocumento);
    static documents::StampaModuliVisitaModelli stampaModuli;
    forms::RegistraStampaModuliVisita(&stampaModuli);
    static documents::StampaNioshModello stampaNiosh;
    forms::RegistraStampaNioshDocumento(&stampaNiosh);
    static documents::StampaTitmusModello stampaTitmus;
    instruments::RegistraStampaTitmus(&stampaTitmus);
    static documents::SelettoreDocumentiFinestra selettoreDocumenti;
    core::RegistraSelettoreDocumenti(&selettoreDocumenti);
    static documents::StampaDocumentiVisitaDispatcher stampaVisita;
    forms::RegistraStampaDocumentiVisita(&stampaVisita);
    static documents::StampaSopralluogoDispatcher stampaSopralluogo;
    forms::RegistraStampaSopralluogoModello(&stampaSopralluogo);
    static reports::FinestraGraficoStatistiche grafico;
    services::RegistraFinestraGrafico(&grafico);
    // Billing also fills two slots: the company's billing windows for the forms, and the delivery
    // of the invoice for the documents layer.
    static billing::FinestreFatturazioneAzienda fatturazioneAzienda;
    forms::RegistraFatturazioneAzienda(&fatturazioneAzienda);
    static billing::ConsegnaFatturaBilling consegnaFattura;
    documents::RegistraConsegnaFattura(&consegnaFattura);
    static reports::PassiRelazioneSanitariaFinestre passiRelazione;
    documents::RegistraPassiRelazioneSanitaria(&passiRelazione);
    static reports::GraficoRelazioneFinestra graficoRelazione;
    reports::RegistraGraficoRelazione(&graficoRelazione);
    static reports::DeterminantiSaluteFinestre determinantiSalute;
    documents::RegistraDeterminantiSalute(&determinantiSalute);
    // A part added to this function also needs a row in the plug-in table of cablaggio_test.cpp,
    // as the test knows only the slots named there.
    static reports::RelazioneSanitariaRsmFinestra relazioneRsm;
    statutory::RegistraRelazioneSanitariaRsm(&relazioneRsm);
}

} // namespace vorkan::app
