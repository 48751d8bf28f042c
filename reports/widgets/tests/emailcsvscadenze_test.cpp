/*
 * Exercises two commands of the deadlines window: the e-mail to the company of the chosen row and
 * the CSV of drug-test candidates. The fixture loads a small archive and a mail template, and
 * Finestra() opens the window and searches March 2026. A test then usually picks a row, clears the
 * recorded messages and runs the command. Results are checked where they end up: the recorded
 * messages, the mail the test SMTP server received, the GIORNALE and EMAILS tables, and the bytes
 * of the written file.
 */
#include "core/base/cp1252.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_dtedit.h"
#include "reports/scadenzevisite.h"
#include "reports/widgets/emailscadenze.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "reports/widgets/tests/postascadenze.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/serverpostaditest.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Two companies: Alfa with an e-mail and two employees due in March 2026 (ROSSI's medical
// visit and drug test, PIRAS's visit), Beta without e-mail. Exam 3 is a drug test.
const QString kArchivioComandi = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('SCADENZE', 'ESAMI', 'SESSO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41001, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41002, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41003, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TEST_DROGHE) VALUES (41004, 'ESAMI', 3, 'TEST TOSSICOLOGICO', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41005, 'SESSO', 1, 'maschio', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, EMAIL, COM_LEG, IND_LEG, PRO_LEG, CAP_LEG, PAR_IVA)
  VALUES (1, 'Alfa', 'S', 'ufficio@alfa.it', 'Cagliari', 'Via Roma; 1' || ASCII_CHAR(10) || 'scala B', 'CA', '09100', '01234567890');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Beta', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 2, 'Sede', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 2, 2, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, SESSO, DAT_NAS, COM_NAS, COD_FIS, SOR_SAN)
  VALUES (1, 1, 1, 'ROSSI MARIO', 'Mario', 'Rossi', 1, '1980-05-02', 'Sinnai', 'RSSMRA80E02I752X', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, SOR_SAN)
  VALUES (2, 1, 1, 'PIRAS ANNA', 'Anna', 'Piras', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, COM_NAS, SOR_SAN)
  VALUES (3, 2, 2, 'MELIS LUCA', 'Niccolò', 'Melis Ωmega', 'Città', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (1, 1, 1, 1, 1, '2025-03-10', '2026-03-09');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (2, 1, 1, 3, 1, '2025-03-10', '2026-03-12');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (3, 1, 2, 1, 1, '2025-03-12', '2026-03-11');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (4, 2, 3, 3, 1, '2025-03-20', '2026-03-19');
)SQL"_qs;

// Adds the archive, the template and the window helpers to the mail fixture, which supplies the
// database, the recorded messages, the mail settings and the server hook used below.
class ComandiScadenze : public test::ProvaEmailScadenze
{
protected:
    void SetUp() override
    {
        ProvaEmailScadenze::SetUp();
        t.Esegui(kArchivioComandi);
        // The blank line ends the headers, so the first placeholders land in the subject and the
        // list in the body. For Alfa the subject becomes "Pianificazione visite Marzo 2026 -
        // Alfa", whose tail the tests look for.
        Modello(u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs,
                "Subject: Pianificazione visite @@MeseAnnoScadenza - @@NomeAzienda\n\n"
                "Vi segnaliamo:\n@@ElencoDipendentiVisite\n");
    }
    void TearDown() override
    {
        ProvaEmailScadenze::TearDown();
        // The switches are set through free functions and outlive the fixture object. Left on,
        // they would change the next test, such as the one that expects the CSV button to be
        // hidden at first.
        test::SpegniInterruttori();
    }
    // The window searched over March 2026, sorted by deadline when asked.
    std::unique_ptr<TF_ScadenzeVisite> Finestra(bool perScadenza = false)
    {
        // The window gets no parent, so the returned pointer is its only owner.
        auto f = std::make_unique<TF_ScadenzeVisite>(nullptr, db());
        EXPECT_TRUE(f->Inizializza());
        f->findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2026, 3, 1));
        f->findChild<core::TML_DTEdit *>(u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2026, 3, 31));
        f->findChild<QWidget *>(u"MLChB_OrdinaDataScadenza"_qs)->setProperty("checked", perScadenza);
        // The dates and the sort option have to be in place before the search runs. The four
        // deadlines of the archive, from 9 to 19 March, all fall within the period.
        f->Elabora();
        return f;
    }
    static void Seleziona(TF_ScadenzeVisite &f, int riga)
    {
        auto *griglia = f.findChild<QTableView *>(u"ASG_Visite"_qs);
        // Making a cell current is how a test chooses the company: the commands take no row
        // argument.
        griglia->setCurrentIndex(griglia->model()->index(riga, 1));
    }
    static int RigaDi(const services::TModelloGriglia &g, const QString &azienda)
    {
        // Returns the first match. Alfa has three rows, and any of them will do, because the
        // e-mail is addressed to the company and not to a single visit.
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.Testo(r, kScadAzienda) == azienda)
                return r;
        return -1;
    }
};

TEST_F(ComandiScadenze, TheBodyNamesAnEmployeeAgainWhenAnotherCameBetween)
{
    // Only the order by deadline puts PIRAS between the two ROSSI rows, which is the case under
    // test.
    const auto f = Finestra(true);
    const services::TModelloGriglia &g = f->Griglia();
    ASSERT_EQ(g.rowCount(), 4);
    // By deadline: ROSSI 09/03, PIRAS 11/03, ROSSI 12/03 for Alfa, then Beta.
    EXPECT_EQ(ElencoScadenzeAzienda(g, 0, db()),
              u"ROSSI MARIO\nVisita medica scade il 09/03/2026\n\nPIRAS ANNA\nVisita medica scade il 11/03/2026"
              "\n\nROSSI MARIO\nTest tossicologico scade il 12/03/2026"_qs);
    // The row passed in decides the company. Row 0 lists Alfa's three deadlines and stops before
    // Beta's, row 3 lists Beta's single one. Exam names come out in sentence case, TEST
    // TOSSICOLOGICO as "Test tossicologico".
    EXPECT_EQ(ElencoScadenzeAzienda(g, 3, db()), u"MELIS LUCA\nTest tossicologico scade il 19/03/2026"_qs);
    EXPECT_EQ(MeseAnnoScadenze(QDate(2026, 3, 1)), u"Marzo 2026"_qs);
}

TEST_F(ComandiScadenze, TheEmailGoesToTheCompanyAndIsRecorded)
{
    // Declared before the window so that it outlives it: locals are destroyed in reverse order.
    test::ServerSmtpDiTest server;
    Server(server);
    const auto f = Finestra();
    ASSERT_TRUE(f->findChild<QToolButton *>(u"PSB_InviaEmail"_qs)->isEnabled());
    const int alfa = RigaDi(f->Griglia(), u"Alfa"_qs);
    // Stops the test if Alfa is not in the grid, since -1 names no row to select.
    ASSERT_GE(alfa, 0);
    Seleziona(*f, alfa);
    // Drops whatever was recorded so far, so that the exact comparison below sees the messages of
    // the send alone.
    messaggi.Pulisci();
    f->InviaEmail();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email correttamente inviata."_qs});
    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    ASSERT_EQ(ricevuti.size(), 1) << server.Conversazione().toStdString();
    EXPECT_TRUE(ricevuti[0].destinatari.contains(u"ufficio@alfa.it"_qs));
    EXPECT_TRUE(ricevuti[0].dati.contains("Marzo 2026 - Alfa")) << ricevuti[0].dati.toStdString();
    // Conta is given the text that would follow FROM, here a table with its condition.
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23 AND DES_OPE = 'Invio email a Alfa ufficio@alfa.it (Scadenze)'"_qs),
              1);
    // The stored row is about the company, hence COD_DIP = 0. Its OGGETTO is a fixed text and not
    // the subject from the template that went out with the message.
    EXPECT_EQ(t.Conta(u"EMAILS WHERE TIP_DST = 'A' AND COD_AZI = 1 AND COD_DIP = 0 AND TIP_EMA = 'SC'"
                      " AND IND_DST = 'ufficio@alfa.it' AND IND_SRC = 'studio@example.it' AND DES_ALL = '-'"
                      " AND FOR_EMA = 'E' AND OGGETTO = 'Scadenze idoneità alla mansione specifica'"_qs),
              1);
    EXPECT_TRUE(FileMessaggio().isEmpty());
}

TEST_F(ComandiScadenze, TheHealthAuthorityGetsACopyOnlyWithItsSwitch)
{
    // COD_ASL ties Alfa to the new body. The link exists in both cases below, so the switch alone
    // decides whether the second address is used.
    t.Esegui(u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT, EMAIL_ENT)"
             " VALUES (7, 'AS', 'ASL CAGLIARI', 'CAGLIARI', 'CA', 'Via Asl', 'prevenzione@asl.it');"
             "UPDATE AZIENDE SET COD_ASL = 7 WHERE COD_AZI = 1;"_qs);
    struct Caso {
        const char *nome;
        bool acceso;
        // The addresses as the journal writes them, joined by a semicolon.
        QString destinatari;
    };
    const Caso casi[] = {
        {"switch off", false, u"ufficio@alfa.it"_qs},
        {"switch on", true, u"ufficio@alfa.it;prevenzione@asl.it"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // In the first case the predicate answers false for every switch, in the second it answers
        // true for ClienteVerdesca only. It is installed before the window is built.
        test::AccendiInterruttori(
            [&c](core::Interruttore i) { return c.acceso && i == core::Interruttore::ClienteVerdesca; });
        t.Esegui(u"DELETE FROM GIORNALE; DELETE FROM EMAILS;"_qs);
        // A new server for each case, so its message list holds nothing from the case before.
        test::ServerSmtpDiTest server;
        Server(server);
        const auto f = Finestra();
        Seleziona(*f, RigaDi(f->Griglia(), u"Alfa"_qs));
        messaggi.Pulisci();
        f->InviaEmail();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Email correttamente inviata."_qs});
        const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
        // One message even with the switch on: the authority is a second recipient, not the target
        // of a second send.
        ASSERT_EQ(ricevuti.size(), 1) << server.Conversazione().toStdString();
        EXPECT_EQ(ricevuti[0].destinatari.contains(u"prevenzione@asl.it"_qs), c.acceso);
        EXPECT_TRUE(ricevuti[0].destinatari.contains(u"ufficio@alfa.it"_qs));
        EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23 AND DES_OPE = 'Invio email a Alfa "_qs + c.destinatari
                          + u" (Scadenze)'"_qs),
                  1);
    }
}

TEST_F(ComandiScadenze, AnEmptySenderSendsButStoresNoEmailRow)
{
    test::ServerSmtpDiTest server;
    Server(server);
    // Only the sender is emptied. The server and the recipient stay usable, so the missing EMAILS
    // row can be put down to the sender.
    impostazioni.emailMittente.clear();
    Salva();
    const auto f = Finestra();
    Seleziona(*f, RigaDi(f->Griglia(), u"Alfa"_qs));
    messaggi.Pulisci();
    f->InviaEmail();
    // Checks for this message among those shown and does not demand that it is the only one.
    EXPECT_TRUE(messaggi.Testi().contains(u"Impostazioni email non impostate."_qs))
        << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 0);
    EXPECT_TRUE(FileMessaggio().isEmpty());
}

TEST_F(ComandiScadenze, RefusalsSendNothingAndRecordNothing)
{
    test::OpzioniSmtpDiTest o;
    // The server turns down the recipient with a permanent error. Only the third attempt gets that
    // far: the first stops for want of a row, the second for want of an address.
    o.risposte.insert("RCPT", "550 5.1.1 casella inesistente");
    test::ServerSmtpDiTest server(o);
    Server(server);
    const auto f = Finestra();
    messaggi.Pulisci();
    f->InviaEmail(); // no row chosen
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Azienda non correttamente selezionata."_qs});

    Seleziona(*f, RigaDi(f->Griglia(), u"Beta"_qs));
    messaggi.Pulisci();
    f->InviaEmail();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email dell'azienda non impostata."_qs});

    Seleziona(*f, RigaDi(f->Griglia(), u"Alfa"_qs));
    messaggi.Pulisci();
    f->InviaEmail();
    // The size is asserted before element 0 is read.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"Email NON inviata."_qs);
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"550"_qs)) << messaggi.Messaggi()[0].dettagli.toStdString();
    // These counts cover all three attempts together, since nothing is cleared in between.
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23"_qs), 0);
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 0);
    EXPECT_TRUE(FileMessaggio().isEmpty());
}

TEST_F(ComandiScadenze, TheDrugTestCsvListsEachCandidateOnceInWindows1252)
{
    const auto spento = Finestra();
    // isHidden() and not isVisible(): the window is never shown, so isVisible() would be false for
    // every child and prove nothing.
    EXPECT_TRUE(spento->findChild<QToolButton *>(u"PSB_GeneraCsvQuelm"_qs)->isHidden());
    EXPECT_TRUE(spento->findChild<QWidget *>(u"MLE_DataVisita"_qs)->isHidden());

    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteDravolti; });
    // Has to exist before the command runs, to note the path of the file that the command opens.
    test::RegistratoreAperture aperture;
    const auto f = Finestra();
    auto *csv = f->findChild<QToolButton *>(u"PSB_GeneraCsvQuelm"_qs);
    EXPECT_FALSE(csv->isHidden());
    ASSERT_TRUE(csv->isEnabled());
    EXPECT_TRUE(f->findChild<QWidget *>(u"MLE_LuogoVisita"_qs)->isEnabled());
    f->GeneraCsv();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The name carries the day of the run: on 9 March 2026 it would be "Dipendenti tox 09 03
    // 2026.csv".
    const QString file = QDir(core::GetCartellaDesktop())
                             .filePath(u"Dipendenti tox "_qs + QDate::currentDate().toString(u"dd MM yyyy"_qs) + u".csv"_qs);
    EXPECT_EQ(aperture.Percorsi(), QStringList{file});
    const QByteArray dati = test::InstallazioneDiProva::LeggiFile(file);
    EXPECT_FALSE(dati.startsWith("\xEF\xBB\xBF"));
    // Trimming first removes the final line end, which would otherwise give an extra empty row in
    // the split.
    const QList<QByteArray> righe = dati.trimmed().split('\n');
    ASSERT_EQ(righe.size(), 2) << dati.toStdString(); // ROSSI once, MELIS; PIRAS has no drug test
    // Fifteen semicolons make sixteen fields. Alfa's address contains a semicolon and a line feed
    // of its own; written as they are, they would add a field and break the row in two.
    for (const QByteArray &r : righe)
        EXPECT_EQ(r.trimmed().count(';'), 15) << r.toStdString();
    // "Via Roma; 1", line feed, "scala B" is written as "Via Roma, 1 scala B". SESSO 1, described
    // as "maschio", becomes M, and the trailing semicolon stands for an empty last field.
    EXPECT_EQ(core::DecodificaCp1252(righe[0].trimmed()),
              u"Alfa;Cagliari;Via Roma, 1 scala B;01234567890;1;CA;09100;Mario;Rossi;RSSMRA80E02I752X;1;;M;"
              "02/05/1980;Sinnai;"_qs);
    // In Windows-1252 ò is the single byte F2, while Ω has no code there and is replaced by a
    // question mark. The names come from NOME and COGNOME, not from NOM_DIP.
    EXPECT_TRUE(righe[1].contains("Niccol\xF2;Melis ?mega;")) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].contains("Citt\xE0;")) << righe[1].toStdString();
    // The file lies in the desktop folder under a name that depends only on the day, so it is
    // taken away before another test writes there.
    QFile::remove(file);
}

TEST_F(ComandiScadenze, TwoCandidatesOfOneCompanyBothCarryItsFields)
{
    // Gives PIRAS a drug test too, so that Alfa has two candidates in the file.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD)"
             " VALUES (5, 1, 2, 3, 1, '2025-03-12', '2026-03-15')"_qs);
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteDravolti; });
    test::RegistratoreAperture aperture;
    const auto f = Finestra();
    f->GeneraCsv();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString file = aperture.Percorsi()[0];
    // Alfa's seven company fields. A second row that left them blank would not start with this
    // text and would be missing from the list compared below.
    const QString alfa = u"Alfa;Cagliari;Via Roma, 1 scala B;01234567890;1;CA;09100;"_qs;
    QStringList dipendentiAlfa;
    for (const QByteArray &r : test::InstallazioneDiProva::LeggiFile(file).trimmed().split('\n')) {
        const QString riga = core::DecodificaCp1252(r.trimmed());
        // Beta's row is passed over. What follows the prefix begins with name and surname, so
        // fields 0 and 1 give "Mario;Rossi".
        if (riga.startsWith(alfa))
            dipendentiAlfa << riga.mid(alfa.size()).section(u';', 0, 1);
    }
    // Sorted because the order of the rows is not what this test checks.
    dipendentiAlfa.sort();
    EXPECT_EQ(dipendentiAlfa, (QStringList{u"Anna;Piras"_qs, u"Mario;Rossi"_qs}));
    QFile::remove(file);
}

} // namespace
