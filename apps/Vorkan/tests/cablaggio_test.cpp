// The shipped program's wiring: once InstallaComponenti ran, every plug-in is installed and
// every command of the main window and the control panel is live, but for the named ones
// that lack their plug-in or office interface (none in this version); the company prints
// installed from billing and statistics make their documents on the shipped templates.
#include "apps/Vorkan/installazioni.h"

#include "billing/widgets/f_stampafatturaprototipo.h"
#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/interruttori.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/esportazioni.h"
#include "core/documents/firmadipendente.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/filedatabase.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/tests/fatturaditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/determinantisalute.h"
#include "documents/output/stampe/f_stampafattura.h"
#include "documents/output/stampe/framefattura.h"
#include "documents/output/stampe/stampadocumento.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "forms/registry/accessotessere.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/fatturazioneazienda.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/scansionedocumenti.h"
#include "forms/registry/scrivisopralluogo.h"
#include "forms/registry/stampaniosh.h"
#include "forms/registry/stampasopralluogomodello.h"
#include "forms/registry/utenteportale.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/gestionetitmus.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "forms/visit/stampadocumentivisita.h"
#include "forms/visit/stampamodulivisita.h"
#include "forms/visit/strumentivisita.h"
#include "instruments/titmus/stampatitmus.h"
#include "main/comandisenzaufficio.h"
#include "main/f_main.h"
#include "main/f_pannellodicontrollo.h"
#include "records/company/reparto.h"
#include "records/employee_visit/moduliesame.h"
#include "records/settings/personalizzazioni.h"
#include "reports/graficorelazione.h"
#include "reports/widgets/f_opzionistampadeterminantisalute.h"
#include "reports/widgets/f_opzionistamparelazionesanitaria.h"
#include "services/griglieelenchi.h"
#include "shell/settings/servizipersonalizzazioni.h"
#include "shell/start/statoapplicazione.h"
#include "shell/start/tests/ambienteavvio.h"
#include "statutory/preparazioniallegato3b.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The plug-ins the program does not install.
const QStringList kPlugInMancanti{};

// The commands disabled because their office interface is not installed.
const QStringList kComandiMainSenzaUfficio{};
// Compared with the function's result as a whole list, so names put here must stand in the order
// in which ComandiSenzaUfficio returns them.
const QStringList kComandiPannelloSenzaUfficio{};

// Runs the program's real wiring over a temporary installation. The registrations are global to
// the process, so each test starts by making them again.
class Cablaggio : public ::testing::Test
{
protected:
    // The order matters: the recorder takes the notifier's slot, which InstallaComponenti has just
    // filled, and the later registration is the one that holds.
    Cablaggio()
    {
        inst.ImpostaRoot(inst.Cartella());
        app::InstallaComponenti();
        // The program's message dialog would wait for a click.
        messaggi = std::make_unique<test::RegistratoreMessaggi>();
    }
    test::InstallazioneDiProva inst;
    // A pointer, so that the recorder can be built in the constructor's body, after the wiring,
    // and not with the other members before it.
    std::unique_ptr<test::RegistratoreMessaggi> messaggi;
};

// The table has one row for each slot and the loop holds each against kPlugInMancanti. The check
// works both ways: a slot that is empty but not listed fails, and so does one that is listed but
// filled.
TEST_F(Cablaggio, EveryPlugInIsInstalledButTheMissingOnes)
{
    // The lambdas read their slot when the loop calls them. PersonalizzazioniStudio,
    // EliminazioneDipendentiReparto and ScritturaDipendentiReparto have no Registra call of their
    // own in InstallaComponenti, yet they are expected to be filled as well.
    const std::pair<QString, std::function<bool()>> plugIn[] = {
        {u"FinestraGrafico"_qs, [] { return services::GetFinestraGrafico() != nullptr; }},
        {u"LettoreDatabaseStrumento"_qs, [] { return core::GetLettoreDatabaseStrumento() != nullptr; }},
        {u"PersonalizzazioniStudio"_qs, [] { return core::GetPersonalizzazioniStudio() != nullptr; }},
        {u"FornitoreInterruttori"_qs, [] { return core::GetFornitoreInterruttori() != nullptr; }},
        {u"SelettoreDocumenti"_qs, [] { return core::GetSelettoreDocumenti() != nullptr; }},
        {u"Notificatore"_qs, [] { return core::GetNotificatore() != nullptr; }},
        {u"Avanzamento"_qs, [] { return core::GetAvanzamentoInstallato() != nullptr; }},
        {u"ApritoreFile"_qs, [] { return core::GetApritoreFile() != nullptr; }},
        {u"EliminazioneDipendentiReparto"_qs, [] { return records::GetEliminazioneDipendentiReparto() != nullptr; }},
        {u"ScritturaDipendentiReparto"_qs, [] { return records::GetScritturaDipendentiReparto() != nullptr; }},
        {u"ServiziEmail"_qs, [] { return shell::GetServiziEmail() != nullptr; }},
        {u"AnteprimaEmail"_qs, [] { return documents::GetAnteprimaEmail() != nullptr; }},
        {u"ElencoScanner"_qs, [] { return shell::GetElencoScanner() != nullptr; }},
        {u"LetturaInfoPortale"_qs, [] { return shell::GetLetturaInfoPortale() != nullptr; }},
        {u"RichiestaPasswordServer"_qs, [] { return shell::GetRichiestaPasswordServer() != nullptr; }},
        {u"ComposizioneSopralluogo"_qs, [] { return forms::GetComposizioneSopralluogo() != nullptr; }},
        {u"FatturazioneAzienda"_qs, [] { return forms::GetFatturazioneAzienda() != nullptr; }},
        {u"ConsegnaFattura"_qs, [] { return documents::GetConsegnaFattura() != nullptr; }},
        {u"StampaNioshDocumento"_qs, [] { return forms::GetStampaNioshDocumento() != nullptr; }},
        {u"CreazioneUtentePortale"_qs, [] { return forms::GetCreazioneUtentePortale() != nullptr; }},
        {u"PassiRelazioneSanitaria"_qs, [] { return documents::GetPassiRelazioneSanitaria() != nullptr; }},
        {u"GraficoRelazione"_qs, [] { return reports::GetGraficoRelazione() != nullptr; }},
        {u"DeterminantiSalute"_qs, [] { return documents::GetDeterminantiSalute() != nullptr; }},
        {u"RelazioneSanitariaRsm"_qs, [] { return statutory::GetRelazioneSanitariaRsm() != nullptr; }},
        {u"VisualizzatoreEmail"_qs, [] { return forms::GetVisualizzatoreEmail() != nullptr; }},
        {u"SceltaReparto"_qs, [] { return forms::GetSceltaReparto() != nullptr; }},
        {u"FabbricaAccessoTessere"_qs, [] { return forms::GetFabbricaAccessoTessere() != nullptr; }},
        {u"ScansioneDocumenti"_qs, [] { return forms::GetScansioneDocumenti() != nullptr; }},
        {u"RichiestaPasswordDocumenti"_qs, [] { return core::GetRichiestaPasswordDocumenti() != nullptr; }},
        {u"CompositoreCertificatoIdoneita"_qs, [] { return forms::GetCompositoreCertificatoIdoneita() != nullptr; }},
        {u"OperazioniDocumenti"_qs, [] { return forms::GetOperazioniDocumenti() != nullptr; }},
        {u"StampaDocumentiVisita"_qs, [] { return forms::GetStampaDocumentiVisita() != nullptr; }},
        {u"StampaSopralluogoModello"_qs, [] { return forms::GetStampaSopralluogoModello() != nullptr; }},
        {u"StampaModuliVisita"_qs, [] { return forms::GetStampaModuliVisita() != nullptr; }},
        {u"StrumentiVisita"_qs, [] { return forms::GetStrumentiVisita() != nullptr; }},
        {u"GestioneTitmus"_qs, [] { return forms::GetGestioneTitmus() != nullptr; }},
        {u"SegnalibriLaboratorio"_qs, [] { return forms::GetSegnalibriLaboratorio() != nullptr; }},
        {u"StampaTitmus"_qs, [] { return instruments::GetStampaTitmus() != nullptr; }},
        {u"AcquisizioneFirma"_qs, [] { return core::GetAcquisizioneFirma() != nullptr; }},
        {u"DialogoSalvaDocumento"_qs, [] { return documents::GetDialogoSalvaDocumento() != nullptr; }},
        {u"UfficioDocumenti"_qs, [] { return core::GetUfficioDocumenti() != nullptr; }},
        {u"GriglieUfficio"_qs, [] { return core::GetGriglieUfficio() != nullptr; }},
        {u"ModelliUfficio"_qs, [] { return core::GetModelliUfficio() != nullptr; }},
        {u"EditorUfficio"_qs, [] { return core::GetEditorUfficio() != nullptr; }},
        {u"ConsegnaDocumenti"_qs, [] { return core::GetConsegnaDocumenti() != nullptr; }},
    };
    // Gathered for the reverse check below, without which a misspelt entry in kPlugInMancanti
    // would go unnoticed.
    QStringList nomi;
    for (const auto &[nome, installato] : plugIn) {
        nomi.append(nome);
        // With an empty list of missing plug-ins contains gives false, so the expected value is
        // true for each row.
        EXPECT_EQ(installato(), !kPlugInMancanti.contains(nome)) << nome.toStdString();
    }
    // Each name of the list is a plug-in of the table.
    for (const QString &nome : kPlugInMancanti)
        EXPECT_TRUE(nomi.contains(nome)) << nome.toStdString();
}

TEST_F(Cablaggio, EveryExamModuleOfTheVisitIsRegistered)
{
    // VORKAN_MODULI_ESAME applies the macro to each module of its list, and the macro makes a pair
    // of the enum value and its name as text. A module added to that list is therefore tested
    // without a change here.
    const std::pair<records::ModuloEsame, const char *> moduli[] = {
#define VORKAN_NOME_MODULO(modulo, classe) {records::ModuloEsame::modulo, #modulo},
        VORKAN_MODULI_ESAME(VORKAN_NOME_MODULO)
#undef VORKAN_NOME_MODULO
    };
    // The name goes into the failure message, since the enum value alone would not tell which
    // module lacks its operations.
    for (const auto &[modulo, nome] : moduli)
        EXPECT_NE(records::OperazioniModulo(modulo), nullptr) << nome;
}

// Both windows are built but never shown or started: the state their commands have after
// construction is what is compared.
TEST_F(Cablaggio, OnlyTheCommandsWithoutTheirOfficeInterfaceAreDisabled)
{
    main::TF_Main finestra;
    EXPECT_EQ(main::ComandiSenzaUfficio(&finestra), kComandiMainSenzaUfficio);
    // The panel takes the name of a user and a second argument that is left empty here.
    main::TF_PannelloDiControllo pannello(u"admin"_qs, {});
    EXPECT_EQ(main::ComandiSenzaUfficio(&pannello), kComandiPannelloSenzaUfficio);
}

// Closes a modal dialog: a message with buttons waits for one (it ignores Escape), so its
// last button is pressed; any other dialog is cancelled.
void ChiudiDialogo(QDialog *d)
{
    if (auto *messaggio = qobject_cast<core::TF_DlgErrMsg *>(d)) {
        // Buttons are named SB_1, SB_2 and so on. The loop ends at the first number without a
        // button, and a hidden button is passed over without ending it: with SB_1 and SB_2 shown,
        // SB_3 hidden and no SB_4, SB_2 is pressed.
        QToolButton *ultimo = nullptr;
        for (int i = 1; auto *b = messaggio->findChild<QToolButton *>(u"SB_"_qs + QString::number(i)); ++i)
            if (!b->isHidden())
                ultimo = b;
        // With no button to press the message stays open; under TestimoneFinestre the next tick of
        // the timer tries again.
        if (ultimo)
            ultimo->click();
        // The return keeps a message away from the reject below, which is for the other dialogs.
        return;
    }
    d->reject();
}

// Notes each window shown but the main one, with the command that opened it, and closes it
// as the user would: a dialog is cancelled, a window closed, a menu dismissed.
class TestimoneFinestre : public QObject
{
public:
    // Two mechanisms work together: the event filter notes a window when it is shown and plans its
    // closing, and the timer clears away whatever popup or modal dialog is still active. The main
    // window is passed in so that it is neither noted nor closed.
    explicit TestimoneFinestre(QWidget *principale)
        : m_principale(principale)
    {
        // Installed on the application, the filter sees the events of all widgets, including
        // windows the test has no pointer to.
        qApp->installEventFilter(this);
        // A command that opens a modal dialog does not return from click until the dialog ends.
        // The timer fires inside the dialog's own event loop too, so every 20 milliseconds there
        // is a chance to end it.
        m_chiusura.setInterval(20);
        connect(&m_chiusura, &QTimer::timeout, this, [] {
            // The popup comes first because an open menu grabs the input and is no modal widget,
            // so the second check would not find it.
            if (QWidget *menu = QApplication::activePopupWidget())
                menu->close();
            // This also catches a dialog that is shown a second time: the filter has it in m_visti
            // already and plans no further closing.
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                ChiudiDialogo(d);
        });
        m_chiusura.start();
    }
    // Removed in the destructor's body, while the members that eventFilter uses still exist.
    ~TestimoneFinestre() override { qApp->removeEventFilter(this); }

    // Set by the test before each click; a window is put down to the command that stands here when
    // it is shown.
    QString comando;
    QStringList senzaNome; // "TF_Classe (PSB_Comando)"
    // All windows noted, named or not. The test uses it to prove that the commands opened
    // something at all.
    QStringList viste;

protected:
    // Watches and never swallows: each path returns false, so the event goes on to its receiver.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        // The order of the conditions counts: w is null for a receiver that is no widget, and has
        // to be ruled out before isWindow is called. A window already in m_visti is noted no
        // second time.
        if (e->type() != QEvent::Show || !w || !w->isWindow() || w == m_principale || m_visti.count(w))
            return false;
        // Popups, tooltips and splash screens are windows to Qt as well; they keep no geometry
        // worth a name and are left out here.
        const Qt::WindowType tipo = w->windowType();
        if (tipo != Qt::Window && tipo != Qt::Dialog && tipo != Qt::Tool && tipo != Qt::Sheet)
            return false;
        m_visti.insert(w);
        // The class name comes from the meta-object, so a class without Q_OBJECT appears under the
        // name of its nearest base that has it.
        const QString finestra = QString::fromLatin1(w->metaObject()->className()) + u" ("_qs + comando + u')';
        viste.append(finestra);
        if (w->objectName().isEmpty())
            senzaNome.append(finestra);
        // The window may be deleted before the planned closing runs; QPointer then turns null,
        // where a plain pointer would dangle.
        QPointer<QWidget> chiudere(w);
        // Closing at once would happen in the middle of the window's own show. The zero delay puts
        // it off to the next turn of the event loop, which for a modal dialog is the loop of its
        // exec.
        QTimer::singleShot(0, this, [chiudere] {
            if (!chiudere)
                return;
            if (auto *d = qobject_cast<QDialog *>(chiudere.data()))
                ChiudiDialogo(d);
            else
                chiudere->close();
        });
        return false;
    }

private:
    // Not owned, and used for comparison alone.
    QWidget *m_principale;
    // The pointers serve as keys and are never followed, so entries of windows deleted since do no
    // harm.
    std::set<QObject *> m_visti;
    QTimer m_chiusura;
};

// The size keeper saves a window's geometry under its object name: a window opened without
// one would never keep its size.
TEST_F(Cablaggio, EveryWindowTheMainWindowsCommandsOpenHasAnObjectName)
{
    // Starts the main window on a small archive, selects a record on each of the four levels, then
    // presses its usable buttons one after another while the witness notes and closes what opens.
    test::AmbienteAvvio a;
    // Takes the place of the desktop opener, so that a command that opens a file starts no outside
    // program.
    test::RegistratoreAperture aperture;
    const test::Utente admin{u"admin"_qs, u"pw"_qs, core::tuAmministratore};
    a.CreaArchivio(u"Studio.fdb"_qs, {admin});
    {
        // The block ends this connection before the main window starts on the same archive.
        auto db = a.Apri(u"Studio.fdb"_qs);
        for (const char16_t *sql : {
                 // One chain of records, parents first: company 1 with its site, department 5,
                 // employee 1 and visit 11. Each level of the main window thus has a row 0 to
                 // select.
                 u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'ALFA SRL', 'S')",
                 u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'ASTI', 'AT')",
                 u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (5, 'Officina', 1)",
                 u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI) VALUES (1, 'ROSSI MARIO', 5, 1)",
                 u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (11, 1, 1, 1, '2025-01-10')",
             })
            db->Esegui(QString::fromUtf16(sql));
    }
    main::TF_Main finestra;
    test::AvviaCome(finestra, admin.nome);
    // An assertion and not an expectation: without a started program the steps below would have no
    // data to work on.
    ASSERT_TRUE(shell::ProgrammaAvviato);
    finestra.show();
    // Down to the visit, so that every level's commands have their record.
    for (int livello = 1; livello <= 4; ++livello) {
        // The first level is already in front, so the move is needed from level 2 on.
        if (livello > 1)
            finestra.VaiAllaScheda(livello);
        // Levels count from 1 and the list from 0: level 3 takes entry 2, ASG_DatiDipendenti.
        auto *vista = finestra.findChild<QTableView *>(
            QStringList{u"ASG_Dati"_qs, u"ASG_DatiReparti"_qs, u"ASG_DatiDipendenti"_qs, u"ASG_DatiVisiteEsami"_qs}[livello - 1]);
        ASSERT_NE(vista, nullptr);
        // Makes row 0 the current one and, with ClearAndSelect and Rows, the whole of it the sole
        // selection.
        vista->selectionModel()->setCurrentIndex(vista->model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // Built after the main window is shown and the records are selected, so windows opened on the
    // way there are not put down to a command.
    TestimoneFinestre testimone(&finestra);
    // Leaving, deleting and refreshing open no window of their own.
    const auto senzaFinestra = [](const QString &nome) {
        // PSB_Esci and PSB_IncollaVisita are matched by their full name, the other two by prefix,
        // which takes in all the buttons whose names start that way.
        return nome == u"PSB_Esci"_qs || nome.startsWith(u"PSB_Cancella"_qs) || nome.startsWith(u"PSB_Aggiorna"_qs)
            || nome == u"PSB_IncollaVisita"_qs;
    };
    // The list is taken once, before the first click, but the state of a button is read at its
    // turn, so one command can enable or hide those that follow.
    for (QAbstractButton *b : finestra.findChildren<QAbstractButton *>()) {
        const QString nome = b->objectName();
        // isHidden tells of a button hidden itself, not of one on a page that is not in front, so
        // the buttons of all levels are pressed. The last condition leaves out those that belong
        // to another window with the main one as ancestor.
        if (nome.isEmpty() || b->isHidden() || !b->isEnabled() || senzaFinestra(nome)
            || qobject_cast<QWidget *>(b->parent()) == nullptr || b->window() != &finestra)
            continue;
        // Set before the click, because a modal window is shown, noted and closed while click is
        // still running.
        testimone.comando = nome;
        b->click();
        // A window that is not modal lets click return at once; its planned closing can run here,
        // before the next command gets its name into the witness.
        QApplication::processEvents();
    }
    // Guards against an empty success: had no command opened a window, the check on the names
    // would pass without having tested anything.
    EXPECT_FALSE(testimone.viste.isEmpty());
    EXPECT_TRUE(testimone.senzaNome.isEmpty()) << testimone.senzaNome.join(u", "_qs).toStdString();
    // Set before the closing, so that a question the main window asks on its way out is answered
    // with yes.
    a.Messaggi().ImpostaRisposta(core::mbSi);
    finestra.close();
}

// The company prints installed from billing and statistics, through the program's own
// parts, on the templates a fresh installation ships.
class StampeInstallate : public test::ProvaSuArchivio
{
protected:
    // Builds the conditions of a fresh installation in a fixed order: settings, wiring, the
    // recorders over it, the data, then the schemas and templates on disk.
    void SetUp() override
    {
        // The practice the electronic invoice is issued by.
        inst.ImpostaRoot(inst.Cartella() + u"root/"_qs, {},
                         u"<Titolare><Nome>Dr. Studio Medico Deidda</Nome><PartitaIva>09876543210</PartitaIva>"
                         "<RegimeFiscale>RF01</RegimeFiscale><IndirizzoStudio>Via Eleonora 1</IndirizzoStudio>"
                         "<CapStudio>09170</CapStudio><ComuneStudio>Oristano</ComuneStudio>"
                         "<ProvinciaStudio>OR</ProvinciaStudio><Banca>Banca di Sardegna</Banca>"
                         "<Iban>IT60X0542811101000000123456</Iban></Titolare>"_qs);
        // Refills all the slots for each test, also the save dialog's, which TearDown leaves
        // empty.
        app::InstallaComponenti();
        // Installed after the program's own: the message dialog and the opening of files.
        messaggi = std::make_unique<test::RegistratoreMessaggi>();
        aperture = std::make_unique<test::RegistratoreAperture>();
        // Replaces the program's save dialog, so that a print asks no user for a file name and the
        // test can read what was asked for.
        documents::RegistraDialogoSalvaDocumento(&dialogo);
        // The two sets of data go into the same archive: the test prints for company 1 and for
        // company 900.
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(test::ArchivioFattura());
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'M'"_qs);
        // Loaded after the UPDATE above; read earlier, the settings in use would still have the
        // old TIPO_OFFICE.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        // The slash at the end is needed, as the test puts file paths together by plain
        // concatenation.
        dialogo.cartella = uscita.path() + u'/';
        // The schemas the installation's data folder holds, which the electronic invoice is checked on.
        const QString dati = core::GetCartellaRoot() + u"data/"_qs;
        // QFile::copy makes no folders, so the target folder has to exist first.
        QDir().mkpath(dati);
        // The copy fails when the target exists or the source is not found, and a failed assertion
        // in SetUp keeps the test body from running.
        for (const QString &xsd : {u"FatturaPA_1.2.1a.xsd"_qs, u"xmldsig-core-schema.xsd"_qs})
            ASSERT_TRUE(QFile::copy(test::PercorsoSorgente(u"data/"_qs + xsd), dati + xsd));
        // Templates already in this folder go first, so that none of them can stand in for one
        // that was not written.
        QDir(core::GetCartellaPrototipi()).removeRecursively();
        ASSERT_TRUE(documents::ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    }
    void TearDown() override
    {
        // The dialog is a member and dies with the fixture, so its address must not stay in the
        // slot.
        documents::RegistraDialogoSalvaDocumento(nullptr);
        // The settings in use are shared by the whole process and would otherwise reach the next
        // test.
        test::SvuotaPersonalizzazioni();
    }
    test::InstallazioneDiProva inst;
    // Receives the documents saved through the dialog; the folder and its files are deleted with
    // the fixture.
    QTemporaryDir uscita;
    test::DialogoDiProva dialogo;
    std::unique_ptr<test::RegistratoreMessaggi> messaggi;
    std::unique_ptr<test::RegistratoreAperture> aperture;
};

// Makes four prints through StampaDocumento. The handler answers the windows each one opens, then
// the resulting file is opened again and searched for the company's name.
TEST_F(StampeInstallate, TheReportsOfTheCompanyAreMadeOnTheShippedTemplates)
{
    // Each asks its year; the health report its period too.
    const auto timer = test::QuandoModale([](QWidget *w) {
        // The chain goes from the particular to the general: the last branch takes any QDialog and
        // would cancel the option windows if it came first.
        if (auto *f = qobject_cast<reports::TF_Opzioni_Stampa_Determinanti_Salute *>(w)) {
            f->findChild<QLineEdit *>(u"MLE_AnnoRelazione"_qs)->setText(u"2025"_qs);
            f->I_ConfermaClick();
        } else if (auto *r = qobject_cast<reports::TF_Opzioni_Stampa_Relazione_Sanitaria *>(w)) {
            // The period matches the year typed in: 1 January to 31 December 2025, both set before
            // PSB_SalvaClick confirms.
            r->findChild<QLineEdit *>(u"MLE_AnnoRelazione"_qs)->setText(u"2025"_qs);
            r->findChild<core::TML_DTEdit *>(u"MLDTE_DaDataRelazione"_qs)->ImpostaData({2025, 1, 1});
            r->findChild<core::TML_DTEdit *>(u"MLDTE_ADataRelazione"_qs)->ImpostaData({2025, 12, 31});
            r->PSB_SalvaClick();
        } else if (auto *i = qobject_cast<billing::TF_StampaFatturaPrototipo *>(w)) {
            // A trial of the year's items.
            test::Controllo<core::TML_DTEdit>(*i, u"MLDTE_DaDataFattura"_qs)->ImpostaData({2025, 1, 1});
            test::Controllo<core::TML_DTEdit>(*i, u"MLDTE_ADataFattura"_qs)->ImpostaData({2025, 12, 31});
            i->I_ConfermaClick();
        } else if (auto *g = qobject_cast<documents::TF_StampaFattura *>(w)) {
            // The 35-column grid of the year's visits, then the window is left.
            test::Controllo<core::TML_DTEdit>(*g, u"MLDTE_DaDataFattura"_qs)->ImpostaData({2025, 1, 1});
            test::Controllo<core::TML_DTEdit>(*g, u"MLDTE_ADataFattura"_qs)->ImpostaData({2025, 12, 31});
            g->Button2Click();
            // The window would stay open after the grid is made, so it is ended here to let
            // StampaDocumento return.
            g->reject();
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            // Whatever else asks during a print is dismissed, so that the run never waits for a
            // user.
            ChiudiDialogo(d);
        }
    });
    // Counts the files opened by earlier prints, so that mid(aperte) gives just those of the
    // current one.
    qsizetype aperte = 0;
    // The type of the print, the company it is made for, and the name its text must contain.
    for (const auto &[tipo, azienda, nome] :
         {std::tuple{96, 1, u"Officine Sarde"_qs}, std::tuple{45, 1, u"Officine Sarde"_qs},
          std::tuple{85, 900, u"Officine Deidda"_qs}, std::tuple{4, 900, u"Officine Deidda"_qs}}) {
        // Adds the type to each failure message of this pass, as the four passes share the same
        // checks.
        SCOPED_TRACE(tipo);
        // Messages of an earlier print would otherwise count against this one.
        messaggi->Pulisci();
        // The number of requests before the print. When one print has saved one file, the next
        // starts with 1 here and mid(1) gives only its own request.
        const qsizetype richieste = dialogo.richieste.size();
        documents::RichiestaStampaDocumento r;
        r.tipo = tipo;
        r.azienda = azienda;
        documents::StampaDocumento(r);
        // A message that something was not found is a failure even when a document comes out. Two
        // phrases are needed: "non trovat" covers both endings, but "non è stato trovato" does not
        // contain it.
        for (const QString &m : messaggi->Testi())
            EXPECT_FALSE(m.contains(u"non trovat"_qs, Qt::CaseInsensitive) || m.contains(u"non è stato trovato"_qs))
                << m.toStdString();
        // The grid is written in the temporary folder and opened, not saved through the dialog.
        QStringList fatti = aperture->Percorsi().mid(aperte);
        // For the other types the opened files are set aside and the paths are rebuilt from the
        // save requests: folder, proposed description, extension.
        if (tipo != 4) {
            fatti.clear();
            for (const auto &chiesta : dialogo.richieste.mid(richieste))
                fatti << dialogo.cartella + chiesta.descrizione + dialogo.estensione;
        }
        // Updated after every type, so that a document opened by another print is not taken for
        // the grid.
        aperte = aperture->Percorsi().size();
        // Exactly one file per print; the assertion also protects front() below from an empty
        // list. On failure the program's own messages are shown, as they may tell why nothing was
        // made.
        ASSERT_EQ(fatti.size(), 1) << messaggi->Testi().join(u'\n').toStdString();
        // Opening the file shows that it is a readable document, and not merely that a path was
        // recorded.
        documents::TDocumentoWord letto;
        ASSERT_TRUE(letto.Apri(fatti.front())) << fatti.front().toStdString();
        // The text is taken from the body's XML nodes, so the search does not depend on
        // formatting.
        const QString testo = documents::word::TestoNodo(letto.Corpo());
        EXPECT_TRUE(testo.contains(nome)) << testo.toStdString();
    }
}

} // namespace
