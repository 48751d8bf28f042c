/*
 * Exercises the window that lists visits falling due: the tests set period and boxes on its
 * controls, Elabora() fills the grid, and the later commands work on what that search left.
 * ApriInWord() writes the grid to a document in the temporary folder, PopolaControllo() stores the
 * deadlines as control records with their details. Results are read from the grid model, the table
 * view, the recorded messages, the database and the XML of the document. Tests that reach Word
 * load the shared settings first and empty them at the end.
 */
#include "reports/widgets/f_scadenzevisite.h"

#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/xmlword.h"
#include "reports/scadenzevisite.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/documentiufficio.h"
#include "reports/widgets/tests/wordditest.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "records/settings/personalizzazioni.h"
#include "services/modellogriglia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Two companies of one name but different phone, each with a visit due in March 2026;
// company 1 has a second employee's visit due too. A mail server is set.
const QString kArchivio = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('SCADENZE', 'ESAMI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41001, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41002, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41003, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, TEL_AZI, MED_LAV) VALUES (1, 'Alfa', 'S', '070 1', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, TEL_AZI) VALUES (2, 'Alfa', 'S', '070 2');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 2, 'Sede', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 2, 2, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN) VALUES (1, 1, 1, 'ROSSI MARIO', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN) VALUES (2, 1, 1, 'PIRAS ANNA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN) VALUES (3, 2, 2, 'MELIS LUCA', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (1, 1, 1, 1, 1, '2025-03-10', '2026-03-09');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (2, 1, 1, 2, 1, '2025-03-10', '2026-03-09');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (3, 1, 2, 1, 1, '2025-03-12', '2026-03-11');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (4, 2, 3, 1, 1, '2025-03-20', '2026-03-19');
UPDATE SETTING_EMAIL SET SV_SMTP = '127.0.0.1';
)SQL"_qs;

class FinestraScadenze : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivio);
        // The window is built with the fixture, before the archive is filled, so its lists can
        // only take their contents here. A failure of this ASSERT keeps the test body from
        // running.
        ASSERT_TRUE(f.Inizializza());
    }
    template<class T> T *c(const char *nome) { return f.findChild<T *>(QString::fromLatin1(nome)); }
    // Takes dates as dd/MM/yyyy; text in another form would give a null date, which the window
    // treats as a missing one.
    void Periodo(const QString &da, const QString &a)
    {
        c<core::TML_DTEdit>("MLDTE_DaDataVis")->ImpostaData(QDate::fromString(da, u"dd/MM/yyyy"_qs));
        c<core::TML_DTEdit>("MLDTE_ADataVis")->ImpostaData(QDate::fromString(a, u"dd/MM/yyyy"_qs));
    }

    test::RegistratoreMessaggi messaggi;
    TF_ScadenzeVisite f{nullptr, db()};
};

TEST_F(FinestraScadenze, MissingDatesAreToldTogether)
{
    f.Elabora();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // Both missing dates go into one message, a line for each, and no search is made.
    EXPECT_EQ(messaggi.Testi()[0], u"Campo \"Da data\" non impostato.\nCampo \"A data\" non impostato.\n"_qs);
    EXPECT_FALSE(c<QToolButton>("PSB_Word")->isEnabled());
}

TEST_F(FinestraScadenze, TheProtocolCaseNeedsAnExam)
{
    auto *esami = c<QListWidget>("ChLB_Esami");
    auto *protocollo = c<core::TML_CheckBox>("MLChB_VisAncheDipSenzaVisiteDelTipoSelezionato");
    // SetUp() removed the exams that came with the archive, so the list holds only the two
    // inserted ones.
    ASSERT_EQ(esami->count(), 2);
    EXPECT_FALSE(protocollo->isEnabled());
    esami->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(protocollo->isEnabled());
    protocollo->setChecked(true);
    // With no exam left ticked the box is disabled but keeps its tick, so the two states have to
    // be read separately.
    esami->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(protocollo->isEnabled());
    EXPECT_TRUE(protocollo->isChecked()) << "the tick stays as it was";
}

TEST_F(FinestraScadenze, TheCompanyOnlyViewKeepsNamesakesApart)
{
    Periodo(u"01/03/2026"_qs, u"31/03/2026"_qs);
    c<core::TML_CheckBox>("MLChB_VisSoloAzienda")->setChecked(true);
    c<core::TML_CheckBox>("MLChB_TelEmail")->setChecked(true);
    f.Elabora();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const services::TModelloGriglia &g = f.Griglia();
    // With both boxes ticked the grid shrinks to three columns, and the phone is the last of them.
    ASSERT_EQ(g.columnCount(), 3);
    EXPECT_EQ(g.TitoliColonne()[2], u"Tel. / Email-PEC Azienda"_qs);
    // Four visits fall in March, three of company 1 and one of company 2. Grouping by code gives
    // two rows; grouping by name would give one, since both companies are called Alfa, and the
    // phones tell which row is whose.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(0, 2).trimmed(), u"070 1"_qs);
    EXPECT_EQ(g.Testo(1, 2).trimmed(), u"070 2"_qs);
    EXPECT_EQ(g.Testo(1, 0), u"2"_qs);
    EXPECT_TRUE(c<QToolButton>("PSB_Excel")->isEnabled());
}

TEST_F(FinestraScadenze, NoHit)
{
    Periodo(u"01/01/2030"_qs, u"31/01/2030"_qs);
    f.Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non sono state trovate visite in scadenza nel periodo impostato."_qs});
    // Without a result there is nothing to turn into control records, so the command is not
    // offered.
    EXPECT_FALSE(c<QToolButton>("PSB_PopolaControllo")->isEnabled());
}

TEST_F(FinestraScadenze, ControlRecordsOnePerCompanyBlockAndNoOverlap)
{
    Periodo(u"01/03/2026"_qs, u"31/03/2026"_qs);
    c<core::TML_CheckBox>("MLChB_StampaDataNascita")->setChecked(true); // decorates the cells only
    f.Elabora();
    // One row for each visit: two for ROSSI MARIO, one for PIRAS ANNA and one for MELIS LUCA.
    ASSERT_EQ(f.Griglia().rowCount(), 4);
    ASSERT_TRUE(c<QToolButton>("PSB_PopolaControllo")->isEnabled());
    // Cleared so that the list compared next holds only what PopolaControllo() says.
    messaggi.Pulisci();
    f.PopolaControllo();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    // One header for each company found, not for each visit.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 2);
    // The header takes the searched period as its dates, and its doctor is the one in company 1's
    // MED_LAV.
    EXPECT_EQ(t.Conta(u"SCADENZE WHERE COD_AZI = 1 AND DOTTORE = 'Dr. Rossi' AND CHIUSA = 'N'"
                      " AND DAT_INI_SCA = '2026-03-01' AND DAT_FIN_SCA = '2026-03-31'"_qs),
              1);
    // Three of the four visits belong to company 1; the fourth is under the header of company 2.
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT D JOIN SCADENZE S ON S.ID = D.ID WHERE S.COD_AZI = 1"_qs), 3);
    // The names as the search gave them, without the birth date the cells show.
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE NOM_DIP = 'ROSSI MARIO' AND DES_ESA = 'AUDIOMETRIA'"
                      " AND DT_SCAD = '2026-03-09' AND DES_SCA = 'ANNUALE'"_qs),
              1);

    // Any overlapping period of any company: nothing but the message.
    Periodo(u"15/03/2026"_qs, u"15/04/2026"_qs);
    c<core::TML_CheckBox>("MLChB_VisSoloAzienda")->setChecked(true);
    // The new period finds only company 2's visit of 19 March, but it shares 15 to 31 March with
    // the stored headers, and that is enough to refuse it.
    f.Elabora();
    messaggi.Pulisci();
    f.PopolaControllo();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Sono già presenti scadenze nel periodo impostato nella gestione di controllo attività."_qs});
    // Still the two headers of the first run: a refusal writes nothing.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 2);
}

TEST_F(FinestraScadenze, TheCellsShowTheirTextsWhole)
{
    // A company name much longer than Alfa, so that the cells have to adapt to their text.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'Alfa Costruzioni Meccaniche S.r.l.' WHERE COD_AZI = 1"_qs);
    Periodo(u"01/03/2026"_qs, u"31/03/2026"_qs);
    f.Elabora();
    ASSERT_EQ(f.Griglia().rowCount(), 4);
    // Comparing with an empty list, rather than checking a flag, makes a failure print the cells
    // that are cut.
    EXPECT_EQ(test::CelleTagliate(c<QTableView>("ASG_Visite")), QStringList());
}

// The data rows alternate white and light blue, column 1 in bold, in the model that the
// office copies read too.
TEST_F(FinestraScadenze, TheRowsAlternateTheirColoursWithTheEmployeeInBold)
{
    Periodo(u"01/03/2026"_qs, u"31/03/2026"_qs);
    f.Elabora();
    const services::TModelloGriglia &g = f.Griglia();
    ASSERT_EQ(g.rowCount(), 4);
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int colonna = 0; colonna < g.columnCount(); ++colonna) {
            // Row and column in one number: 203 is row 2, column 3.
            SCOPED_TRACE(r * 100 + colonna);
            // The colour depends on the row's position alone, so two rows of one employee differ
            // as well.
            EXPECT_EQ(g.Dato(r, colonna, services::RuoloColore).toUInt(), r % 2 == 0 ? 0xFFFFFFu : 0xF1F5FAu);
            EXPECT_EQ(g.Dato(r, colonna, services::RuoloGrassetto).toBool(), colonna == 1);
        }
    }
}

// The exam of the new job role's programme that the employee's rows lack follows them,
// bold and merged from the exam's column to the last, on screen and in the Word copy.
TEST_F(FinestraScadenze, TheNewJobRoleRowIsMergedOnScreenAndInWord)
{
    // Employee 1 now has job role 1, while his two visits were made under role 2. His programme
    // asks for exams 1 and 3, his rows show exams 1 and 2, so exam 3, SPIROMETRIA, is the one to
    // be added.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41004, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41005, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41006, 'MANSIONI', 2, 'MAGAZZINIERE', 'S');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2024-01-01', 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 1, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 3, 1);
UPDATE VISITE SET COD_MAN = 2 WHERE COD_VIS IN (1, 2);
)SQL"_qs);
    test::WordDiProva word;
    // The settings are loaded from the test database before one of them is changed, as the Word
    // command needs them in place.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    test::Personalizzazioni()->SetTIPO_OFFICE(1);

    c<QCheckBox>("MLCHB_Mansione")->setChecked(true);
    Periodo(u"01/03/2026"_qs, u"31/03/2026"_qs);
    f.Elabora();
    const services::TModelloGriglia &g = f.Griglia();
    // The row is looked up by its text, so the test does not depend on where the employee's rows
    // fall; -1 means it was not added.
    int riga = -1;
    for (int r = 0; r < g.rowCount(); ++r)
        if (g.Testo(r, kScadEsame) == u"SPIROMETRIA (Da prot. nuova mansione)"_qs)
            riga = r;
    ASSERT_GE(riga, 0);
    // From the exam's column to the last one, both included.
    const int larghezza = g.columnCount() - kScadEsame;
    EXPECT_EQ(c<QTableView>("ASG_Visite")->columnSpan(riga, kScadEsame), larghezza);
    // The row above is an ordinary visit of the same employee and must keep its cells apart.
    EXPECT_EQ(c<QTableView>("ASG_Visite")->columnSpan(riga - 1, kScadEsame), 1);

    f.ApriInWord();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    documents::TDocumentoWord d;
    ASSERT_TRUE(d.Apri(core::GetCartellaTemp() + u"Elenco visite in scadenza.docx"_qs));
    const pugi::xml_node unita =
        d.Corpo().select_node(".//w:tr[w:tc//w:t[contains(., '(Da prot. nuova mansione)')]]").node();
    ASSERT_TRUE(unita);
    // Counts the cells of the row and keeps the last one, which should be the merged one.
    int celle = 0;
    pugi::xml_node ultima;
    for (pugi::xml_node tc = unita.child("w:tc"); tc; tc = tc.next_sibling("w:tc"), ++celle)
        ultima = tc;
    // The cells before the exam's column stay single and one merged cell follows them; kScadEsame
    // plus larghezza gives back the full number of columns.
    EXPECT_EQ(celle, kScadEsame + 1);
    EXPECT_EQ(ultima.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), larghezza);
    EXPECT_TRUE(ultima.select_node(".//w:rPr/w:b"));
    // The settings are shared beyond this fixture, so they are emptied before the next test.
    test::SvuotaPersonalizzazioni();
}

// Alt+L searches, Alt+N and Alt+W open the list in Word only once there is one, Alt+E closes;
// from a filter, the grid and a check box alike.
TEST_F(FinestraScadenze, TheAltKeysSearchOpenTheListAndClose)
{
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    test::Personalizzazioni()->SetTIPO_OFFICE(1);
    // Sends the release of the key and not the press, since the window acts on the release;
    // sendEvent returns once it has been handled, so results can be checked at once.
    const auto tasto = [](QWidget *w, Qt::Key k) {
        QKeyEvent evento(QEvent::KeyRelease, k, Qt::AltModifier);
        QApplication::sendEvent(w, &evento);
    };
    // A combo box, a table and a check box treat keys in different ways, so the shortcut is tried
    // from each. Every pass has a window of its own, because the last key closes it.
    for (const char *nome : {"MLCB_Azienda", "ASG_Visite", "MLChB_VisSoloAzienda"}) {
        SCOPED_TRACE(nome);
        TF_ScadenzeVisite finestra(nullptr, db());
        ASSERT_TRUE(finestra.Inizializza());
        auto *w = finestra.findChild<QWidget *>(QString::fromLatin1(nome));
        ASSERT_NE(w, nullptr);
        messaggi.Pulisci();
        tasto(w, Qt::Key_W);
        // Opening without a template gives a message, as seen further down, so silence here means
        // that the command did not start at all.
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        finestra.findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2026, 3, 1));
        finestra.findChild<core::TML_DTEdit *>(u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2026, 3, 31));
        tasto(w, Qt::Key_L);
        EXPECT_EQ(finestra.Griglia().rowCount(), 4);
        // Without the base template each opening tells so.
        messaggi.Pulisci();
        tasto(w, Qt::Key_N);
        tasto(w, Qt::Key_W);
        // Two keys, two messages: both open the list in Word, and neither is swallowed by the
        // control that has it.
        EXPECT_EQ(messaggi.Testi().size(), 2);
        EXPECT_TRUE(messaggi.Testi().value(0).startsWith(u"Non è stato trovato il prototipo per il documento base"_qs)) << messaggi.Testi().value(0).toStdString();
        // Rejected is what a dialog reports before it is closed, so the failed openings left it
        // open; only Alt+E turns the result into Accepted.
        EXPECT_EQ(finestra.result(), QDialog::Rejected);
        tasto(w, Qt::Key_E);
        EXPECT_EQ(finestra.result(), QDialog::Accepted);
    }
    test::SvuotaPersonalizzazioni();
    // The letter after the ampersand is the one shown underlined, so the captions must agree with
    // the keys handled above.
    EXPECT_EQ(c<QToolButton>("PSB_Elabora")->text(), u"E&labora"_qs);
    EXPECT_EQ(c<QToolButton>("PSB_Word")->text(), u"Apri in &Word"_qs);
    EXPECT_EQ(c<QToolButton>("PSB_Esci")->text(), u"&Esci"_qs);
}

} // namespace
