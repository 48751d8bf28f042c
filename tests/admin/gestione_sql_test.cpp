/*
 * Runs SQL through the console window and checks what comes out: the result grid, the exports, the
 * messages, the committed rows and the statement history. Esegui puts a statement in the memo,
 * arms a handler for the modal result window and calls EseguiComando. The handler hands the window
 * to the test's action and then closes it, so that the call can return. Every test starts from the
 * same three users and a fresh console.
 */
#include "core/files/csv.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/xmlword.h"
#include "shell/admin/f_gestione_sql.h"
#include "tests/admin/ambienteadmin.h"
#include "tests/support/controllolayout.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

class GestioneSql : public test::ProvaAdmin
{
protected:
    void SetUp() override
    {
        impostazioni.TIPO_OFFICE = 1; // Microsoft Office
        // The three MOD_PSW values are no date, 12/30/1899, which the exports must leave empty
        // just like NULL, and a real date. The literals are month first: 03/04/2025 is 4 March,
        // exported as 04/03/2025.
        t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('anna', 'S', NULL, 1, 'S');\n"
                 "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('bea', 'S', '12/30/1899', 2, 'S');\n"
                 "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('mario', 'S', '03/04/2025', 3, 'S');\n"_qs);
    }

    // Runs the memo's statement; azione gets the result window when one opens.
    bool Esegui(const QString &sql, bool blob, const std::function<void(TF_GestioneSQLResult &)> &azione = {})
    {
        console.ADVSQLMemo->setPlainText(sql);
        // setPlainText leaves the document marked as unmodified, unlike typing, so the flag is set
        // by hand to make the text count as a user's edit.
        console.ADVSQLMemo->document()->setModified(true);
        bool aperto = false;
        // Modal windows of another type are ignored, and aperto makes the action run once. It
        // stays false when the statement opens no result window, which is how the tests tell a
        // query with rows from anything else.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *r = qobject_cast<TF_GestioneSQLResult *>(w);
            if (!r || aperto)
                return;
            aperto = true;
            if (azione)
                azione(*r);
            r->close();
        });
        console.EseguiComando(blob);
        return aperto;
    }

    // Declared before console, so it is built first and destroyed after it.
    test::PersonalizzazioniDiProva impostazioni;
    TF_Gestione_SQL console{db()};
};

// Begins with blanks, a line break and a lower-case keyword, so its users also show that such text
// is still taken as a query. The order by fixes the sequence anna, bea, mario that the row checks
// rely on.
const QString kSelect = u"  \n select NOM_UTE, MOD_PSW, GG_PSW from UTENTI order by NOM_UTE"_qs;

TEST_F(GestioneSql, AQueryOpensItsRowsAndExportsThemWithUnsetDatesEmpty)
{
    ModelloBase();
    QString stato;
    ASSERT_TRUE(Esegui(kSelect, false, [&](TF_GestioneSQLResult &r) {
        stato = r.StB_Stato->currentMessage();
        EXPECT_TRUE(r.db_griglia->isVisibleTo(&r));
        EXPECT_FALSE(r.ASG_Risultati->isVisibleTo(&r));
        // Both exports can use one name because the added extension keeps esportato.csv and
        // esportato.xlsx apart. They have to run in this action, as the window is closed once it
        // returns.
        SalvaCome(u"esportato"_qs, u"csv file (*.csv)"_qs, [&] { r.PSB_CSVClick(); });
        SalvaCome(u"esportato"_qs, u"xlsx file (*.xlsx)"_qs, [&] { r.PSB_ExcelClick(); });
        r.PSB_WordClick();
    }));
    EXPECT_EQ(stato, u"Record trovati: 3"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();

    QString errore;
    const auto csv = core::LeggiCsv(File(u"esportato.csv"_qs), errore, u';');
    ASSERT_TRUE(csv) << errore.toStdString();
    const QList<QStringList> attese{{u"NOM_UTE"_qs, u"MOD_PSW"_qs, u"GG_PSW"_qs},
                                    {u"anna"_qs, QString(), u"1"_qs},
                                    {u"bea"_qs, QString(), u"2"_qs},
                                    {u"mario"_qs, u"04/03/2025"_qs, u"3"_qs}};
    EXPECT_EQ(*csv, attese);

    documents::TExcel x;
    // Create is given the file just exported, and LeggiFoglio then finds its contents: one heading
    // row and three users, so four rows.
    ASSERT_TRUE(x.Create(File(u"esportato.xlsx"_qs)));
    QList<QStringList> foglio;
    ASSERT_TRUE(x.LeggiFoglio(foglio));
    ASSERT_EQ(foglio.size(), 4);
    EXPECT_EQ(foglio[0], attese[0]);
    EXPECT_EQ(foglio[1][1], QString());
    EXPECT_EQ(foglio[2][1], QString());
    EXPECT_EQ(foglio[3][1], u"04/03/2025"_qs);

    // The Excel file and the Word document were opened for viewing.
    ASSERT_EQ(aperture.Percorsi().size(), 2);
    documents::TDocumentoWord word;
    // The CSV export opens nothing, so the two paths follow the order of the later clicks: Excel
    // at 0, Word at 1.
    ASSERT_TRUE(word.Apri(aperture.Percorsi()[1]));
    const QString testo = documents::word::TestoNodo(word.Corpo());
    EXPECT_TRUE(testo.contains(u"NOM_UTE"_qs) && testo.contains(u"04/03/2025"_qs)) << testo.toStdString();
}

TEST_F(GestioneSql, TheRowsShowWholeInTheirColumns)
{
    // Starts with a text that differs from the expected empty list, so the last check passes only
    // if the grid was really measured.
    QStringList tagliate{u"non aperto"_qs};
    ASSERT_TRUE(Esegui(u"select NOM_UTE || ' presso Officine Meccaniche Riunite S.r.l.' AS STUDIO, "
                       "'amministrazione@officinemeccaniche.example.it' AS EMAIL from UTENTI"_qs,
                       false, [&](TF_GestioneSQLResult &r) {
                           // The window is shown and its pending events handled first, so that the
                           // columns have their final widths when the cells are measured.
                           r.show();
                           QCoreApplication::processEvents();
                           tagliate = test::CelleTagliate(r.db_griglia);
                       }));
    EXPECT_EQ(tagliate, QStringList{});
}

TEST_F(GestioneSql, WithOpenOfficeTheRowsGoToAnOdtOnItsBaseTemplate)
{
    // The console already exists at this point, so the test also shows that the office type is not
    // fixed when the console is built.
    impostazioni.TIPO_OFFICE = 2; // OpenOffice
    documents::TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.odt"_qs));
    ASSERT_TRUE(Esegui(kSelect, false, [](TF_GestioneSQLResult &r) { r.PSB_WordClick(); }));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    EXPECT_TRUE(aperture.Percorsi()[0].endsWith(u".ODT"_qs)) << aperture.Percorsi()[0].toStdString();
    documents::TDocumentoOdt odt;
    ASSERT_TRUE(odt.Apri(aperture.Percorsi()[0]));
    // The text has one line per cell: the three column names, then anna, the first value of the
    // first row.
    EXPECT_TRUE(odt.Testo().startsWith(u"NOM_UTE\nMOD_PSW\nGG_PSW\nanna\n"_qs)) << odt.Testo().toStdString();
    EXPECT_TRUE(odt.Testo().contains(u"04/03/2025"_qs));
}

TEST_F(GestioneSql, BlobModeShowsTextBlobsAsText)
{
    t.Esegui(u"INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE, DETAIL) VALUES "
             "('mario', '05/06/2025', '10:00:00:000', 1, 'prova', 'pc', 'dettaglio lungo');"_qs);
    const QString sql = u"SELECT DES_OPE, DETAIL FROM GIORNALE"_qs;
    QString normale, blob;
    // The same query runs in both modes. Column 1 is DETAIL, read from db_griglia in normal mode
    // and from ASG_Risultati in blob mode.
    ASSERT_TRUE(Esegui(sql, false, [&](TF_GestioneSQLResult &r) {
        normale = r.db_griglia->model()->index(0, 1).data().toString();
    }));
    ASSERT_TRUE(Esegui(sql, true, [&](TF_GestioneSQLResult &r) {
        EXPECT_TRUE(r.ASG_Risultati->isVisibleTo(&r));
        EXPECT_FALSE(r.db_griglia->isVisibleTo(&r));
        blob = r.ASG_Risultati->model()->index(0, 1).data().toString();
    }));
    // Only the difference is required here; the text that normal mode shows for a blob is left
    // open.
    EXPECT_NE(normale, u"dettaglio lungo"_qs);
    EXPECT_EQ(blob, u"dettaglio lungo"_qs);
}

TEST_F(GestioneSql, StatementsAreCommittedOrToldAndLeaveNothingOpen)
{
    // A query without rows opens no window, so Esegui returns false and the user gets a message
    // instead.
    EXPECT_FALSE(Esegui(u"select * from UTENTI where NOM_UTE = 'nessuno'"_qs, false));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun record trovato con il comando SQL corrente."_qs});

    messaggi.Pulisci();
    EXPECT_FALSE(Esegui(u"UPDATE UTENTI SET GG_PSW = 77 WHERE NOM_UTE = 'anna'"_qs, false));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Comando SQL eseguito correttamente."_qs});
    EXPECT_EQ(t.Scalare(u"SELECT GG_PSW FROM UTENTI WHERE NOM_UTE = 'anna'"_qs).toInt(), 77);

    // Three ways to fail: a missing table in a write, a misspelt keyword and a missing column in a
    // query.
    for (const QString &errato : {u"UPDATE NESSUNA_TABELLA SET X = 1"_qs, u"SELEC * FROM UTENTI"_qs,
                                  u"SELECT NESSUNA FROM UTENTI"_qs}) {
        SCOPED_TRACE(errato.toStdString());
        messaggi.Pulisci();
        EXPECT_FALSE(Esegui(errato, false));
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Errori occorsi durante l'esecuzione del comando SQL : "_qs));
        // The fixed opening of the message is 54 characters long, so more than 60 means that some
        // detail of the error follows it.
        EXPECT_GT(messaggi.Testi()[0].size(), 60);
        // A failed statement must not leave a unit of work open, or later writes would end up
        // inside it.
        EXPECT_FALSE(db()->InUnitOfWork());
    }
    // A later write commits as before.
    messaggi.Pulisci();
    EXPECT_FALSE(Esegui(u"DELETE FROM UTENTI WHERE NOM_UTE = 'bea'"_qs, false));
    EXPECT_EQ(t.Conta(u"UTENTI"_qs), 2);
}

TEST_F(GestioneSql, TheHistoryKeepsEachRunStatementOnceAndEditsMadeOnIt)
{
    EXPECT_FALSE(console.SB_Prev->isEnabled());
    const QString primo = u"UPDATE UTENTI SET GG_PSW = 1"_qs;
    EXPECT_FALSE(Esegui(primo, false));
    // A run adds an empty entry after the statement, but the index stays on the statement at 0,
    // where there is nothing earlier to go back to.
    EXPECT_EQ(console.StoricoComandi(), (QList<QStringList>{{primo}, QStringList()}));
    EXPECT_EQ(console.IndiceStorico(), 0);
    EXPECT_FALSE(console.SB_Prev->isEnabled());
    // Run again unchanged: no new entry.
    console.EseguiComando(false);
    EXPECT_EQ(console.StoricoComandi().size(), 2);

    console.SB_NextClick();
    EXPECT_EQ(console.IndiceStorico(), 1);
    EXPECT_TRUE(console.SB_Prev->isEnabled());
    EXPECT_TRUE(console.ADVSQLMemo->toPlainText().isEmpty());
    // An edit of an entry survives moving away without running it.
    console.SB_PrevClick();
    // Replaces the text of entry 0 without running it. Going to entry 1 and back must bring up the
    // new text, with the history still at two entries.
    console.ADVSQLMemo->setPlainText(u"UPDATE UTENTI SET GG_PSW = 2"_qs);
    console.SB_NextClick();
    console.SB_PrevClick();
    EXPECT_EQ(console.ADVSQLMemo->toPlainText(), u"UPDATE UTENTI SET GG_PSW = 2"_qs);
    EXPECT_EQ(console.StoricoComandi().size(), 2);
    // The empty memo run changes nothing in the history.
    console.SB_NextClick();
    console.EseguiComando(false);
    EXPECT_EQ(console.StoricoComandi().size(), 2);
}

TEST_F(GestioneSql, OnlyAnAdministratorOpensTheConsole)
{
    // This name has no row in UTENTI, so it has no administrator rights. The fixture's destructor
    // clears the current user afterwards.
    core::UtenteCorrente = u"nessuno"_qs;
    ApriGestioneSQL(false);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
}

} // namespace
