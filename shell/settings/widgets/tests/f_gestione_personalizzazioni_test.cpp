/*
 * Drives the settings window through its real controls and checks what reaches the
 * PERSONALIZZAZIONI row, the loaded copy of that row and the e-mail settings. The fixture swaps in
 * an e-mail store held in memory and a fixed scanner list, then loads the record from the test
 * archive. A typical test prepares the row by SQL, opens the window, works the controls, clicks
 * confirm or cancel and reads the results back. The SQL has to run before the window is opened,
 * because opening is what fills the controls. Several tests open a second window to see what a
 * user would find next time.
 */
#include "records/settings/personalizzazioni.h"
#include "shell/settings/impostazioniemailxml.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "core/base/globali.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "core/files/segreti.h"
#include "core/identity/utenti.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/serverpostaditest.h"
#include "tests/support/strumentipdf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPdfWriter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

// The e-mail row kept in memory; a save can be made to fail.
class EmailInMemoria final : public ServiziEmail
{
public:
    std::optional<ImpostazioniEmail> Carica(core::Database *, QString &) override { return riga; }
    // The failure returns before the assignment, so a refused save leaves the earlier value in
    // place, as a locked row would.
    core::Esito Salva(const ImpostazioniEmail &v, core::Database *) override
    {
        if (fallisci)
            return core::Esito::fallito(MessaggioErroreMemorizzazioneEmail, u"riga bloccata"_qs);
        riga = v;
        return core::Esito::riuscito();
    }
    core::Esito InviaEmail(const QString &, core::Database *) override { return core::Esito::riuscito(); }

    // Empty until a test or a successful save fills it, so a test that doesn't set it opens the
    // window with no e-mail row.
    std::optional<ImpostazioniEmail> riga;
    // Stays in force for all saves until the test clears it again, which lets one window fail
    // first and then succeed.
    bool fallisci = false;
};

// The replacements are registered by address and are members of the fixture, so they live exactly
// as long as one test.
class GestionePersonalizzazioni : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        RegistraServiziEmail(&email);
        RegistraElencoScanner(&scannerDiProva);
        Ricarica();
    }
    // The registrations point at members of this fixture, which is destroyed right after. Without
    // the reset the next user of these services would follow a dangling pointer.
    void TearDown() override
    {
        RegistraServiziEmail(nullptr);
        RegistraElencoScanner(nullptr);
        test::SvuotaPersonalizzazioni();
    }
    // Two fixed names in a known order, so tests can select index 0 or 1 without any device
    // attached.
    struct ScannerDiProva final : ElencoScanner {
        QStringList Elenca() override { return {u"test:0"_qs, u"test:1"_qs}; }
    } scannerDiProva;
    // Replaces the loaded copy with what the archive holds now. The assertion stops the work here,
    // but being in a helper it only returns from this function.
    void Ricarica()
    {
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        ASSERT_TRUE(records::PersonalizzazioniCaricate());
    }
    // Builds and fills the window without showing it or running its event loop. Clicks then act at
    // once and the outcome is read from result(). The check is an EXPECT because a fatal assertion
    // can't be used in a function that returns a value.
    std::unique_ptr<TF_Gestione_Personalizzazioni> Apri()
    {
        auto f = std::make_unique<TF_Gestione_Personalizzazioni>();
        EXPECT_TRUE(f->Carica());
        return f;
    }
    // Reads the stored text straight from the archive, past the loaded copy. Trimming removes the
    // padding of fixed-length columns, so a column of blanks compares equal to an empty string.
    // The name is pasted into the SQL, so pass only column names written in the tests.
    QString Colonna(const QString &colonna)
    {
        return t.Scalare(u"SELECT "_qs + colonna + u" FROM PERSONALIZZAZIONI"_qs).toString().trimmed();
    }

    // Declared in the fixture so that a test can preset the row before opening the window and
    // inspect it after confirming.
    EmailInMemoria email;
    test::RegistratoreMessaggi messaggi;
};

// Guards against a column added to the record without a control, or a control mapped to a column
// that is gone: either makes the two sorted lists differ.
TEST_F(GestionePersonalizzazioni, EveryColumnOfTheRecordHasItsControl)
{
    auto f = Apri();
    QStringList record;
    for (const auto &c : records::TR_Personalizzazioni::Colonne().Colonne())
        record << c.def.nome;
    QStringList mappate = f->ColonneMappate();
    // A set drops duplicates, so a column mapped to two controls makes the list longer than the
    // set.
    EXPECT_EQ(mappate.size(), QSet<QString>(mappate.begin(), mappate.end()).size());
    // The window may list its columns in another order than the record, so both sides are sorted
    // before comparing.
    std::sort(record.begin(), record.end());
    std::sort(mappate.begin(), mappate.end());
    EXPECT_EQ(mappate, record);
    for (const QString &c : mappate)
        EXPECT_NE(f->Controllo(c), nullptr) << c.toStdString();
}

TEST_F(GestionePersonalizzazioni, ConfirmingStoresTheControlsInTheirStoredForms)
{
    // The first seven members are what is put on the screen. Those ending in an underscore are the
    // texts expected in the columns, and the last is the margin as the loaded record returns it.
    struct Caso {
        bool imc;
        int office; // entry of the list
        int pdf;    // button id
        bool scadenze;
        int sceltaScadenze;
        QString margine;
        bool cassa;
        QString imc_, office_, pdf_, scadenze_, perc_;
        double margineLetto;
    };
    // The deadlines column merges a switch and a list: off gives -1, on gives the list index, so
    // on with entry 1 stores 1. Margins accept a comma or a point, and a text that is no number,
    // such as "x", reads as 0. The percentage is stored only while its switch is on.
    const Caso casi[] = {
        {true, 2, 2, true, 1, u"2,5"_qs, false, u"S"_qs, u"O"_qs, u"P"_qs, u"1"_qs, u"0"_qs, 2.5},
        {false, 1, 1, false, 0, u"0.75"_qs, true, u"N"_qs, u"M"_qs, u"W"_qs, u"-1"_qs, u"4,5"_qs, 0.75},
        {true, 1, 1, true, 0, u"x"_qs, true, u"S"_qs, u"M"_qs, u"W"_qs, u"0"_qs, u"4,5"_qs, 0.0},
    };
    for (const Caso &c : casi) {
        // The row is not reset between cases, so each case starts from what the one before it
        // stored and must overwrite it.
        auto f = Apri();
        f->Controllo<QCheckBox>(u"GESTISCI_IMC"_qs)->setChecked(c.imc);
        f->Controllo<QComboBox>(u"TIPO_OFFICE"_qs)->setCurrentIndex(c.office);
        f->findChild<QRadioButton *>(u"RB_PDF_MODE_"_qs + QString::number(c.pdf))->setChecked(true);
        auto *scadenze = f->Controllo<QCheckBox>(u"APER_SCADENZE"_qs);
        // A click toggles the box and emits clicked(), which setChecked() does not. It is sent
        // only when the state differs, otherwise it would turn the box the wrong way.
        if (scadenze->isChecked() != c.scadenze)
            scadenze->click();
        if (c.scadenze)
            f->findChild<QComboBox *>(u"CMB_APER_SCADENZE"_qs)->setCurrentIndex(c.sceltaScadenze);
        f->Controllo<QLineEdit>(u"MARG_SUP"_qs)->setText(c.margine);
        f->Controllo<QCheckBox>(u"GEST_CASSA_PREV"_qs)->setChecked(c.cassa);
        // The same "4,5" is typed in all the cases. The first case, with the switch off, still
        // expects "0", so the switch decides and not the text.
        f->Controllo<QLineEdit>(u"PERC_CASSA_PREV"_qs)->setText(u"4,5"_qs);
        f->I_Conferma->click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(Colonna(u"GESTISCI_IMC"_qs), c.imc_);
        EXPECT_EQ(Colonna(u"TIPO_OFFICE"_qs), c.office_);
        EXPECT_EQ(Colonna(u"PDF_MODE"_qs), c.pdf_);
        EXPECT_EQ(Colonna(u"APER_SCADENZE"_qs), c.scadenze_);
        EXPECT_EQ(Colonna(u"PERC_CASSA_PREV"_qs), c.perc_);
        // Confirming must refresh the loaded copy too, since the rest of the program reads the
        // settings from there.
        EXPECT_DOUBLE_EQ(test::Personalizzazioni()->GetMARG_SUP(), c.margineLetto);
        // The next opening shows what was stored.
        auto g = Apri();
        EXPECT_EQ(g->Controllo<QCheckBox>(u"GESTISCI_IMC"_qs)->isChecked(), c.imc);
        EXPECT_EQ(g->Controllo<QComboBox>(u"TIPO_OFFICE"_qs)->currentIndex(), c.office);
        EXPECT_EQ(g->findChild<QComboBox *>(u"CMB_APER_SCADENZE"_qs)->isEnabled(), c.scadenze);
    }
}

// Once a folder name has been stored, the next window shows it disabled, so it can be entered only
// one time from here.
TEST_F(GestionePersonalizzazioni, TheMultiCompanyFolderIsEditableOnlyWhileEmpty)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET CAR_MUL_AZI = ''"_qs);
    auto f = Apri();
    auto *multi = f->Controllo<QLineEdit>(u"CAR_MUL_AZI"_qs);
    EXPECT_TRUE(multi->isEnabled());
    multi->setText(u" STUDIO "_qs);
    f->I_Conferma->click();
    EXPECT_EQ(Colonna(u"CAR_MUL_AZI"_qs), u"STUDIO"_qs);
    auto g = Apri();
    EXPECT_FALSE(g->Controllo<QLineEdit>(u"CAR_MUL_AZI"_qs)->isEnabled());
    // Colonna() trims what it reads, so this comparison is the one that shows the typed blanks are
    // gone.
    EXPECT_EQ(g->Controllo<QLineEdit>(u"CAR_MUL_AZI"_qs)->text(), u"STUDIO"_qs);
}

TEST_F(GestionePersonalizzazioni, WithoutARowTheDesignValuesShowAndConfirmingInsertsIt)
{
    // The copy loaded in SetUp still exists at this point. The window has to notice the missing
    // row and show the defaults instead.
    t.Esegui(u"DELETE FROM PERSONALIZZAZIONI"_qs);
    auto f = Apri();
    EXPECT_EQ(f->Controllo<QLineEdit>(u"MARG_SUP"_qs)->text(), u"1,00"_qs);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"DIS_BOR_INT"_qs)->text(), u"0,50"_qs);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"ANN_FAT"_qs)->text(), u"2014"_qs);
    f->I_Conferma->click();
    // Exactly one row shows that confirming inserted the record when there was nothing to update.
    EXPECT_EQ(t.Conta(u"PERSONALIZZAZIONI"_qs), 1);
    EXPECT_EQ(Colonna(u"ANN_FAT"_qs), u"2014"_qs);
    EXPECT_DOUBLE_EQ(test::Personalizzazioni()->GetDIS_BOR_INT(), 0.5);
}

TEST_F(GestionePersonalizzazioni, CancellingOrAFailedSaveLeavesBothCopiesUnchanged)
{
    const QString titolo = Colonna(u"TIT_SOPR"_qs);
    // The address is kept as well as the title: an equal pointer later shows that cancelling did
    // not even replace the loaded record.
    const records::TR_Personalizzazioni *prima = records::PersonalizzazioniCaricate();
    {
        auto f = Apri();
        f->Controllo<QLineEdit>(u"TIT_SOPR"_qs)->setText(u"Annullato"_qs);
        f->I_Annulla->click();
        EXPECT_EQ(f->result(), QDialog::Rejected);
    }
    EXPECT_EQ(Colonna(u"TIT_SOPR"_qs), titolo);
    EXPECT_EQ(records::PersonalizzazioniCaricate(), prima);
    EXPECT_EQ(prima->GetTIT_SOPR(), titolo);

    // The failure is in the e-mail part, yet the title belongs to the other record. Its staying
    // unchanged shows that the two saves succeed or fail together.
    email.fallisci = true;
    auto f = Apri();
    f->Controllo<QLineEdit>(u"TIT_SOPR"_qs)->setText(u"Nuovo"_qs);
    f->I_Conferma->click();
    EXPECT_NE(f->result(), QDialog::Accepted);
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(messaggi.Messaggi().last().testo, MessaggioErroreMemorizzazioneEmail);
    EXPECT_EQ(Colonna(u"TIT_SOPR"_qs), titolo);
    // The record is asked for again rather than read through the old pointer, because a confirm
    // may replace the loaded object.
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), titolo);
    // Once the row is free, the same window stores both.
    email.fallisci = false;
    // Nothing is typed again: the window that failed still holds "Nuovo" and can be confirmed a
    // second time.
    f->I_Conferma->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Colonna(u"TIT_SOPR"_qs), u"Nuovo"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), u"Nuovo"_qs);
}

TEST_F(GestionePersonalizzazioni, DeviceSwitchesEnableOnlyTheirGroupAndOffGroupsSaveEmpty)
{
    // All the switches are off while their fields hold values. This separates the groups that come
    // up empty from those that keep showing what is stored.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_COSMED = 'N', PATH_COSMED = '/gdt', PDF_COSMED = 'S',"
             " GEST_MAESTRO = 'N', MAESTRO_EXE = '/m.exe', MAESTRO_TYPE = 'Z', GES_DIA_READER = 'N',"
             " DIA_PATH_INSTALL = '/dia', GES_DIANA = 'N', DIANA_PATH_INSTALL = '/diana',"
             " GEST_FEA_SMART = 'N', PATH_FEA_SMART = '/fea', GEST_WINSPIROPRO = 'N', WINSPIROPRO_PDF = '/win'"_qs);
    auto f = Apri();
    EXPECT_EQ(f->Controllo<QLineEdit>(u"PATH_COSMED"_qs)->text(), QString());
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"PATH_COSMED"_qs)->isEnabled());
    EXPECT_FALSE(f->Controllo<QCheckBox>(u"PDF_COSMED"_qs)->isChecked());
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"MAESTRO_EXE"_qs)->isEnabled());
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"PATH_FEA_SMART"_qs)->isEnabled());
    // DIA Reader and DIANA start enabled whatever their switch says.
    EXPECT_TRUE(f->Controllo<QLineEdit>(u"DIA_PATH_INSTALL"_qs)->isEnabled());
    EXPECT_TRUE(f->Controllo<QLineEdit>(u"DIANA_PATH_INSTALL"_qs)->isEnabled());
    EXPECT_EQ(f->Controllo<QLineEdit>(u"DIA_PATH_INSTALL"_qs)->text(), u"/dia"_qs);

    // Turning one device on must enable its own fields and leave the other groups as they were.
    f->Controllo<QCheckBox>(u"GEST_MAESTRO"_qs)->click();
    EXPECT_TRUE(f->Controllo<QLineEdit>(u"MAESTRO_EXE"_qs)->isEnabled());
    EXPECT_TRUE(f->Controllo(u"MAESTRO_TYPE"_qs)->isEnabled());
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"PATH_COSMED"_qs)->isEnabled());
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"PATH_FEA_SMART"_qs)->isEnabled());
    // The stored 'Z' is not brought back by turning the switch on, because the group was off when
    // the window was filled. The user has to choose again.
    for (auto *b : f->Controllo(u"MAESTRO_TYPE"_qs)->findChildren<QRadioButton *>())
        EXPECT_FALSE(b->isChecked());
    // The first click turns the switch on and the second turns it off. Only the second disables
    // the path, which started enabled although the switch was off.
    f->Controllo<QCheckBox>(u"GES_DIA_READER"_qs)->click();
    f->Controllo<QCheckBox>(u"GES_DIA_READER"_qs)->click();
    EXPECT_FALSE(f->Controllo<QLineEdit>(u"DIA_PATH_INSTALL"_qs)->isEnabled());

    f->I_Conferma->click();
    // The COSMED fields are emptied because the group is off. The MAESTRO ones are empty because
    // the group was turned on but nothing was entered, so the old '/m.exe' and 'Z' are
    // overwritten.
    EXPECT_EQ(Colonna(u"PATH_COSMED"_qs), QString());
    EXPECT_EQ(Colonna(u"PDF_COSMED"_qs), u"N"_qs);
    EXPECT_EQ(Colonna(u"MAESTRO_EXE"_qs), QString());
    EXPECT_EQ(Colonna(u"MAESTRO_TYPE"_qs), QString());
    // These four keep their stored path even though their switches are off at the time of
    // confirming. Only some groups are emptied, so a common rule for all the devices would lose
    // these values.
    for (const auto &[colonna, valore] : {std::pair{u"DIA_PATH_INSTALL"_qs, u"/dia"_qs},
                                          {u"DIANA_PATH_INSTALL"_qs, u"/diana"_qs},
                                          {u"PATH_FEA_SMART"_qs, u"/fea"_qs},
                                          {u"WINSPIROPRO_PDF"_qs, u"/win"_qs}})
        EXPECT_EQ(Colonna(colonna), valore) << colonna.toStdString();
}

TEST_F(GestionePersonalizzazioni, AnotherScannerSetsNinetySixOnlyOverZeroResolutions)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET SCANNER_NAME = 'test:0', SCANNER_DPIX = 0, SCANNER_DPIY = 0"_qs);
    auto f = Apri();
    auto *scanner = f->Controllo<QComboBox>(u"SCANNER_NAME"_qs);
    EXPECT_EQ(scanner->currentText(), u"test:0"_qs);
    auto *x = f->Controllo<QLineEdit>(u"SCANNER_DPIX"_qs);
    auto *y = f->Controllo<QLineEdit>(u"SCANNER_DPIY"_qs);
    EXPECT_EQ(x->text(), u"0"_qs);
    // Both resolutions are 0 here, so changing the scanner fills in 96 for each of them.
    scanner->setCurrentIndex(1);
    EXPECT_EQ(x->text(), u"96"_qs);
    EXPECT_EQ(y->text(), u"96"_qs);
    // With 150 in one field the pair counts as set by the user: changing the scanner again leaves
    // even the 0 in the other field.
    x->setText(u"150"_qs);
    y->setText(u"0"_qs);
    scanner->setCurrentIndex(0);
    EXPECT_EQ(x->text(), u"150"_qs);
    EXPECT_EQ(y->text(), u"0"_qs);

    // A scanner not attached here stays chosen and stored.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET SCANNER_NAME = 'altro'"_qs);
    // "altro" is not among the names the test list returns. The window must add it to the choices,
    // otherwise confirming would silently replace the stored scanner.
    auto g = Apri();
    EXPECT_EQ(g->Controllo<QComboBox>(u"SCANNER_NAME"_qs)->currentText(), u"altro"_qs);
    g->I_Conferma->click();
    EXPECT_EQ(Colonna(u"SCANNER_NAME"_qs), u"altro"_qs);
}

TEST_F(GestionePersonalizzazioni, EmailTabShowsTheRowAndSavesTheScreenValues)
{
    ImpostazioniEmail riga;
    riga.nomeMittente = u"Studio D'Amico"_qs;
    riga.smtp.server = u"smtp.example.it"_qs;
    riga.smtp.porta = 587;
    riga.smtp.password = u"segreto"_qs;
    riga.smtp.tipoAutenticazione = 1;
    riga.smtp.versioneSsl = 4;
    riga.imap.server = u"imap.example.it"_qs;
    riga.imap.porta = 993;
    riga.imap.usaSsl = true;
    riga.tipoEmailDipendente = 2;
    riga.mailboxInviate = u"Inviata"_qs;
    email.riga = riga;
    auto f = Apri();
    // Compares the whole structure, so a field not carried to its control and back makes the test
    // fail, including those left at their defaults.
    EXPECT_EQ(f->ValoriEmail(), riga);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"PASSWOR"_qs)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f->Controllo<QComboBox>(u"VER_SSL"_qs)->currentText(), u"TLS versione 1.2"_qs);
    // A port that isn't entirely a number is stored as 0, not as the leading 25.
    f->Controllo<QLineEdit>(u"PO_SMTP"_qs)->setText(u"25a"_qs);
    // Index -1 means nothing is selected, and it is saved as -1 rather than turned into the first
    // entry.
    f->Controllo<QComboBox>(u"TIP_AUT_IMAP"_qs)->setCurrentIndex(-1);
    f->I_Conferma->click();
    ASSERT_TRUE(email.riga);
    EXPECT_EQ(email.riga->smtp.porta, 0);
    EXPECT_EQ(email.riga->imap.tipoAutenticazione, -1);
    EXPECT_EQ(email.riga->nomeMittente, u"Studio D'Amico"_qs);
}

TEST_F(GestionePersonalizzazioni, ExportAndImportGiveTheAccountBackWithoutPasswords)
{
    ImpostazioniEmail riga;
    riga.nomeMittente = u"Studio"_qs;
    riga.emailMittente = u"studio@example.it"_qs;
    // The two accounts differ in most of their values, so a mix-up between SMTP and IMAP while
    // writing or reading the file would show.
    riga.smtp = {u"utente"_qs, u"segreto"_qs, 1, u"smtp.example.it"_qs, 465, true, 4, true, true};
    riga.imap = {u"utente.imap"_qs, u"altro"_qs, 2, u"imap.example.it"_qs, 143, true, 3, false, true};
    riga.mailboxInviate = u"Inviata"_qs;
    email.riga = riga;
    auto f = Apri();
    // Exporting needs no confirm. It writes under a fixed name in the desktop folder and reports
    // nothing when it succeeds.
    f->PSB_EsportaEmail->click();
    const QString file = QDir(core::GetCartellaDesktop()).filePath(QString::fromUtf16(NomeFileImpostazioniEmail));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());

    // The stored account is blanked first, so whatever comes back below can only have come from
    // the file.
    email.riga = ImpostazioniEmail{};
    auto g = Apri();
    ImpostazioniEmail letti = g->ValoriEmail();
    ASSERT_TRUE(ImportaImpostazioniEmail(file, letti).ok);
    // The expected result is the original account without what the file leaves out, so a password
    // written to the file would fail the comparison.
    ImpostazioniEmail atteso = riga;
    atteso.smtp.password.clear();
    atteso.imap.password.clear();
    // The log switches are not part of the file.
    atteso.smtp.log = atteso.imap.log = false;
    EXPECT_EQ(letti, atteso);
}

TEST_F(GestionePersonalizzazioni, CaricaDatiFillsThePortalFieldsAndOnlyConfirmingStoresThem)
{
    // The portal passwords are stored encrypted with the installation's key.
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    // The file only has to exist so that it can be chosen. Its content doesn't matter, because the
    // reader registered below answers with fixed values.
    const QString file = QDir(core::GetCartellaDesktop()).filePath(u"portale.xml"_qs);
    test::InstallazioneDiProva::ScriviFile(file, "<infoPortale/>");
    // Stands in for the real reader: it notes which path it was given and fills in the ten portal
    // values.
    struct LetturaDiProva final : LetturaInfoPortale {
        core::Esito Leggi(const QString &f, InfoPortale &info) override
        {
            letto = f;
            info = {u"https://portale.example.it"_qs, u"/servizi"_qs, u"studio"_qs, u"Segreta#1"_qs, u"1234567"_qs,
                    u"cartella"_qs, u"ftp.example.it"_qs, u"ftputente"_qs, u"FtpSegreta"_qs, u"/upload"_qs};
            return core::Esito::riuscito();
        }
        QString letto;
    } lettura;
    // The registered reader is a local object, so it must be unregistered before this function
    // returns. For that reason no fatal assertion stands between here and the reset.
    RegistraLetturaInfoPortale(&lettura);
    const QString &letto = lettura.letto;
    const QString primaUrl = Colonna(u"POR_URL"_qs);
    auto f = Apri();
    {
        // The answer to the file dialog has to be ready before the click, which doesn't return
        // until a file is chosen. The timer is held until then.
        const auto timer = test::RispondiFile(file);
        f->PSB_CaricaDatiPortale->click();
    }
    RegistraLetturaInfoPortale(nullptr);
    EXPECT_EQ(letto, file);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"POR_URL"_qs)->text(), u"https://portale.example.it"_qs);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"POR_PFT"_qs)->text(), u"FtpSegreta"_qs);
    EXPECT_EQ(f->Controllo<QLineEdit>(u"POR_CFT"_qs)->text(), u"/upload"_qs);
    // The fields are already filled, but the column still has its earlier value: reading the
    // portal file changes only the screen.
    EXPECT_EQ(Colonna(u"POR_URL"_qs), primaUrl);
    f->I_Conferma->click();
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(test::Personalizzazioni()->GetPOR_URLInChiaro(), u"https://portale.example.it"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetPOR_PSW(), u"Segreta#1"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetPOR_IDUInChiaro(), u"1234567"_qs);
    // Neither the complemented nor the encrypted values are stored in the clear.
    EXPECT_NE(Colonna(u"POR_URL"_qs), u"https://portale.example.it"_qs);
    EXPECT_FALSE(Colonna(u"POR_PSW"_qs).contains(u"Segreta"_qs));
}

// The PDF owner password: typed and stored on confirming, kept by an empty field, refused
// when blank, removed by "Rimuovi", and open to an administrator only.
TEST_F(GestionePersonalizzazioni, TheOwnerPasswordOfThePdfsIsSetKeptAndRemoved)
{
    test::InstallazioneDiProva inst;
    // One administrator and one ordinary user, because the password fields depend on who is logged
    // in.
    t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('capo', 'S', 'S');\n"
             u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('segreteria', 'N', 'S')"_qs);
    core::UtenteCorrente = u"capo"_qs;
    // Opens a new window for each attempt, as a user would. It also checks every time that the
    // field starts empty, so a stored password is never put back on the screen.
    const auto conferma = [&](const QString &testo) {
        auto f = Apri();
        EXPECT_TRUE(f->E_PasswordProprietarioPdf->isEnabled());
        EXPECT_EQ(f->E_PasswordProprietarioPdf->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(f->E_PasswordProprietarioPdf->text().isEmpty());
        f->E_PasswordProprietarioPdf->setText(testo);
        f->I_Conferma->click();
        return f->result();
    };
    EXPECT_EQ(Apri()->E_PasswordProprietarioPdf->placeholderText(), QString());
    EXPECT_EQ(conferma(u"padrone"_qs), QDialog::Accepted);
    EXPECT_EQ(core::GetPasswordProprietarioPdf(), u"padrone"_qs);
    EXPECT_EQ(Apri()->E_PasswordProprietarioPdf->placeholderText(), u"(impostata)"_qs);
    // An empty field means "no change", so the password set just before must survive this confirm.
    EXPECT_EQ(conferma(QString()), QDialog::Accepted);
    EXPECT_EQ(core::GetPasswordProprietarioPdf(), u"padrone"_qs);
    // Blanks are not the same as empty: they count as an attempt to set a password and are
    // refused, leaving the stored one alone.
    EXPECT_EQ(conferma(u"   "_qs), QDialog::Rejected);
    // The list holds all the messages so far, so this also shows that the two earlier confirms
    // raised none.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La password di protezione dei PDF non può essere vuota."_qs});
    EXPECT_EQ(core::GetPasswordProprietarioPdf(), u"padrone"_qs);

    // The stored password protects a PDF, and opens it as its owner.
    QTemporaryDir dir;
    const QString semplice = dir.filePath(u"semplice.pdf"_qs), protetto = dir.filePath(u"protetto.pdf"_qs);
    {
        QPdfWriter scrittore(semplice);
        QPainter pittore(&scrittore);
        pittore.drawText(100, 100, u"Certificato"_qs);
    }
    QString errore;
    ASSERT_TRUE(core::ProteggiPdf(semplice, protetto, *core::GetPasswordProprietarioPdf(), &errore))
        << errore.toStdString();
    // No password is given here, so the protected file can still be opened by anyone. Revision 6
    // is the AES-256 form of PDF encryption.
    EXPECT_TRUE(test::Esegui(u"qpdf"_qs, {u"--show-encryption"_qs, protetto}).second.contains(u"R = 6"_qs));
    EXPECT_TRUE(test::Esegui(u"qpdf"_qs, {u"--password=padrone"_qs, u"--show-encryption"_qs, protetto})
                    .second.contains(u"Supplied password is owner password"_qs));

    // Another kind of user sees the fields disabled, with the reason.
    core::UtenteCorrente = u"segreteria"_qs;
    {
        auto f = Apri();
        EXPECT_FALSE(f->E_PasswordProprietarioPdf->isEnabled());
        EXPECT_FALSE(f->PSB_RimuoviPasswordPdf->isEnabled());
        EXPECT_EQ(f->PSB_RimuoviPasswordPdf->toolTip(),
                  u"La password di protezione dei PDF può essere cambiata solo da un amministratore."_qs);
    }
    core::UtenteCorrente = u"capo"_qs;
    // Clears the earlier refusal, so that the first message checked below is the question about
    // removing.
    messaggi.Pulisci();
    auto f = Apri();
    // The answer must be set before the click, since the question is asked during it. "No" leaves
    // the password in place.
    messaggi.ImpostaRisposta(core::mbNo);
    f->PSB_RimuoviPasswordPdf->click();
    EXPECT_EQ(core::GetPasswordProprietarioPdf(), u"padrone"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f->PSB_RimuoviPasswordPdf->click();
    EXPECT_EQ(messaggi.Testi().value(0), u"Rimuovere la password di protezione dei PDF?"_qs);
    // Removing takes effect as soon as the question is answered, without confirming the window.
    EXPECT_EQ(core::GetPasswordProprietarioPdf(), QString());
    EXPECT_EQ(f->E_PasswordProprietarioPdf->placeholderText(), QString());

    // A password the key of this installation cannot read.
    ASSERT_TRUE(core::ImpostaPasswordProprietarioPdf(u"padrone"_qs).ok);
    // The encrypted password stays stored but can no longer be decrypted. The window must say so
    // rather than show it as not set.
    QFile::remove(core::GetPercorsoFileChiave());
    EXPECT_EQ(Apri()->E_PasswordProprietarioPdf->placeholderText(),
              u"(non leggibile con la chiave di questa installazione)"_qs);
    // The current user is a global, so it is emptied to keep it from reaching the next test.
    core::UtenteCorrente.clear();
}

TEST_F(GestionePersonalizzazioni, OnlyAnAdministratorOpensTheWindow)
{
    core::UtenteCorrente = u"nessuno"_qs;
    // Goes through the public entry point instead of Apri(), because the check on the user is made
    // there, before a window exists.
    ApriPersonalizzazioni();
    core::UtenteCorrente.clear();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
}

TEST_F(GestionePersonalizzazioni, TestImapUsesTheScreenValuesAgainstTheServer)
{
    VORKAN_RICHIEDI_DOVECOT();
    test::ServerImapDiTest server(u"mario"_qs, u"Segreta#1"_qs, {u"Sent"_qs});
    ASSERT_TRUE(server.Avviato()) << server.Errore().toStdString();
    // The window is given the usual ports 993 and 143, while the test server listens on ports of
    // its own. Each rule sends one to the other: 993 to the TLS port, 143 to the plain one.
    ImpostaReindirizzamentiPosta({u"127.0.0.1:993:127.0.0.1:%1"_qs.arg(server.PortaTls()),
                                  u"127.0.0.1:143:127.0.0.1:%1"_qs.arg(server.PortaInChiaro())});
    test::InstallazioneDiProva inst;
    // Names the test server's CA file in the settings, so that its certificate can be verified.
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}},
                            u"<Posta><CertificatiCA>"_qs + server.FileCA() + u"</CertificatiCA></Posta>"_qs);
    auto f = Apri();
    f->Controllo<QLineEdit>(u"SV_IMAP"_qs)->setText(u"127.0.0.1"_qs);
    f->Controllo<QLineEdit>(u"UTENTE_IMAP"_qs)->setText(u"mario"_qs);
    f->Controllo<QCheckBox>(u"USA_SSL_IMAP"_qs)->setChecked(true);
    // SSL stays checked for both rounds, so connecting must work on the TLS port and on the one
    // that starts in the clear.
    for (const QString &porta : {u"993"_qs, u"143"_qs}) {
        SCOPED_TRACE(porta.toStdString());
        messaggi.Pulisci();
        f->Controllo<QLineEdit>(u"PO_IMAP"_qs)->setText(porta);
        // Set again in each round, because the round before ended with the wrong password in the
        // field.
        f->Controllo<QLineEdit>(u"PASSWOR_IMAP"_qs)->setText(u"Segreta#1"_qs);
        // Nothing has been confirmed, so a successful connection shows that the test uses the
        // values on the screen.
        f->PSB_TestImap->click();
        // Success gives two messages: the outcome, then the mailboxes, one on each line.
        ASSERT_EQ(messaggi.Testi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(messaggi.Testi().first(), u"Connesso"_qs);
        EXPECT_TRUE(messaggi.Testi().last().split(u'\n').contains(u"Sent"_qs));
        messaggi.Pulisci();
        f->Controllo<QLineEdit>(u"PASSWOR_IMAP"_qs)->setText(u"sbagliata"_qs);
        f->PSB_TestImap->click();
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_EQ(messaggi.Testi().first(), u"Non Connesso"_qs);
        // The details of a failed login may be shown or copied, so they must not contain the
        // password that was typed.
        EXPECT_FALSE(messaggi.Messaggi().first().dettagli.contains(u"sbagliata"_qs));
    }
    // An empty list removes the redirections, which would otherwise still apply to later
    // connections.
    ImpostaReindirizzamentiPosta({});
}

} // namespace
