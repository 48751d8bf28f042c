/*
 * Drives the settings window end to end: fields are filled in, the confirm button is clicked, and
 * the result is read back from the database, from a second window or from a local SMTP server. The
 * fixture registers the e-mail services and loads the customisations into state shared outside the
 * window, so teardown has to undo both. Two tests save an account and then press the SMTP test
 * button in a freshly opened window, which makes the stored row the only source of the settings.
 * The last test blocks the e-mail row from another transaction and checks that a save spanning two
 * tables takes effect entirely or not at all.
 */
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "shell/settings/connessioneposta.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/serverpostaditest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using shell::TF_Gestione_Personalizzazioni;
using test::InstallazioneDiProva;

namespace {

// The settings window over the real e-mail services: the SETTING_EMAIL row and the sender.
class FinestraEmail : public test::ProvaSuArchivio
{
protected:
    // Runs before each test. The registered pointer refers to the fixture's own member, and the
    // customisations must be loaded before a window is opened.
    void SetUp() override
    {
        VORKAN_ASSERT_OK(core::CreaFileChiave());
        inst.ImpostaRoot(inst.Cartella());
        shell::RegistraServiziEmail(&servizi);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        ASSERT_TRUE(records::PersonalizzazioniCaricate());
    }
    void TearDown() override
    {
        // Deregistering comes first because the registered object dies with the fixture; the
        // redirections and the loaded customisations are cleared so that the next test does not
        // inherit them.
        shell::RegistraServiziEmail(nullptr);
        shell::ImpostaReindirizzamentiPosta({});
        test::SvuotaPersonalizzazioni();
    }
    documents::ServiziEmailDocumenti servizi;
    std::unique_ptr<TF_Gestione_Personalizzazioni> Apri()
    {
        // Each call builds a new window and loads it, so a second call shows what was stored and
        // not what an earlier window still holds. A failed load is recorded by EXPECT, and the
        // window is returned all the same.
        auto f = std::make_unique<TF_Gestione_Personalizzazioni>();
        EXPECT_TRUE(f->Carica());
        return f;
    }
    // Trimming removes surrounding blanks, so column padding cannot affect a comparison.
    QString Scalare(const QString &sql) { return t.Scalare(sql).toString().trimmed(); }
    // The account of the test server, port 2525, stored with the window's OK.
    static void SalvaAccount(TF_Gestione_Personalizzazioni &f)
    {
        // The user name and password must match those given to the test server, or its login
        // fails. Nothing is returned or asserted here: callers check the dialog result after the
        // click.
        f.Controllo<QLineEdit>(u"EMA_MIT"_qs)->setText(u"studio@example.it"_qs);
        f.Controllo<QLineEdit>(u"UTENTE"_qs)->setText(u"mario"_qs);
        f.Controllo<QLineEdit>(u"PASSWOR"_qs)->setText(u"Segreta#1"_qs);
        f.Controllo<QComboBox>(u"TIP_AUT"_qs)->setCurrentIndex(1);
        f.Controllo<QLineEdit>(u"SV_SMTP"_qs)->setText(u"127.0.0.1"_qs);
        f.Controllo<QLineEdit>(u"PO_SMTP"_qs)->setText(u"2525"_qs);
        f.I_Conferma->click();
    }

    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraEmail, TestSmtpSendsTheStoredMessageWithTheStoredSettings)
{
    test::ServerSmtpDiTest server{u"mario"_qs, u"Segreta#1"_qs};
    ASSERT_TRUE(server.Avviato());
    // PO_SMTP is a SMALLINT: the account names port 2525, which leads to the server's.
    shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
    // The single To address is the recipient expected below; the sender has a different one, so
    // the two cases cannot be confused.
    InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi()
                                         + u"RichiestaPianificazioneSorveglianzaSanitaria-Copia.eml"_qs,
                                     "From: Studio <studio@example.it>\nTo: anna@example.it\nSubject: Prova\n\nTesto\n");
    auto f = Apri();
    SalvaAccount(*f);
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    // The password is stored encrypted.
    EXPECT_TRUE(Scalare(u"SELECT PASSWOR FROM SETTING_EMAIL"_qs).startsWith(u"aesgcm1:"_qs));

    // The second window must show the clear password again, although the column holds the
    // encrypted form.
    auto g = Apri();
    EXPECT_EQ(g->Controllo<QLineEdit>(u"PASSWOR"_qs)->text(), u"Segreta#1"_qs);
    // The values on screen do not count: the stored row is used.
    g->Controllo<QLineEdit>(u"SV_SMTP"_qs)->setText(u"smtp.altrove.example"_qs);
    // If the click used the host just typed, nothing would arrive at the local server and the
    // count below would be 0.
    g->PSB_TestSmtp->click();
    // ASSERT stops the test here, since first() on an empty list is not allowed.
    ASSERT_EQ(server.Messaggi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(server.Messaggi().first().destinatari, QStringList{u"anna@example.it"_qs});
    EXPECT_EQ(messaggi.Testi().last(), u"Email correttamente inviata."_qs);
}

// On a fresh installation the test message is the shipped one, which names no recipient: it
// goes to the stored sender; a practice's message keeps its own recipients (above).
TEST_F(FinestraEmail, TestSmtpOnTheShippedMessageGoesToTheStoredSender)
{
    test::ServerSmtpDiTest server{u"mario"_qs, u"Segreta#1"_qs};
    ASSERT_TRUE(server.Avviato());
    shell::ImpostaReindirizzamentiPosta({u"127.0.0.1:2525:127.0.0.1:%1"_qs.arg(server.Porta())});
    ASSERT_TRUE(documents::ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    const QString prova = core::GetCartellaPrototipi() + u"RichiestaPianificazioneSorveglianzaSanitaria-Copia.eml"_qs;
    // The bytes are kept before sending, for the comparison at the end: the recipient is supplied
    // for the sending alone and is not written into the message file.
    const QByteArray spedito = InstallazioneDiProva::LeggiFile(prova);
    auto f = Apri();
    SalvaAccount(*f);
    ASSERT_EQ(f->result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();

    auto g = Apri();
    g->PSB_TestSmtp->click();
    ASSERT_EQ(server.Messaggi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(server.Messaggi().first().destinatari, QStringList{u"studio@example.it"_qs});
    EXPECT_EQ(messaggi.Testi().last(), u"Email correttamente inviata."_qs);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(prova), spedito);
}

TEST_F(FinestraEmail, AHeldEmailRowLeavesBothRowsUnchangedUntilItIsReleased)
{
    const QString titolo = Scalare(u"SELECT TIT_SOPR FROM PERSONALIZZAZIONI"_qs);
    // LIST joins the values of all rows into one, so an extra row would also show up as a
    // difference.
    const QString mittente = Scalare(u"SELECT LIST(NOM_MIT) FROM SETTING_EMAIL"_qs);
    auto f = Apri();
    f->Controllo<QLineEdit>(u"TIT_SOPR"_qs)->setText(u"Nuovo titolo"_qs);
    // The apostrophe also checks that a quote in a value survives the save; pasted unescaped into
    // an SQL literal it would end the string early.
    f->Controllo<QLineEdit>(u"NOM_MIT"_qs)->setText(u"Studio D'Amico"_qs);
    {
        // A second connection holds the row.
        core::UnitOfWork blocco(&t.db());
        (void)t.db().Esegui(u"UPDATE SETTING_EMAIL SET NOM_MIT = NOM_MIT"_qs);
        // The pending update leaves the value as it was but still owns the row, so the window's
        // own write to it conflicts and the dialog must not be accepted.
        f->I_Conferma->click();
        EXPECT_NE(f->result(), QDialog::Accepted);
        ASSERT_FALSE(messaggi.Messaggi().isEmpty());
        EXPECT_EQ(messaggi.Messaggi().last().testo, shell::MessaggioErroreMemorizzazioneEmail);
        // The rollback frees the row for the second attempt below.
        blocco.Rollback();
    }
    EXPECT_EQ(Scalare(u"SELECT TIT_SOPR FROM PERSONALIZZAZIONI"_qs), titolo);
    EXPECT_EQ(Scalare(u"SELECT LIST(NOM_MIT) FROM SETTING_EMAIL"_qs), mittente);
    // The copy in memory must stay in step with the table: a failed save may not leave the new
    // title there.
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), titolo);

    // The same window is confirmed again without reloading, so the texts typed before the failure
    // must still be in its fields.
    f->I_Conferma->click();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Scalare(u"SELECT TIT_SOPR FROM PERSONALIZZAZIONI"_qs), u"Nuovo titolo"_qs);
    EXPECT_EQ(Scalare(u"SELECT LIST(NOM_MIT) FROM SETTING_EMAIL"_qs), u"Studio D'Amico"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), u"Nuovo titolo"_qs);
}

} // namespace
