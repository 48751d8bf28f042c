/*
 * Runs the operations-journal window against a seeded test database by filling its controls and
 * calling its button handlers directly. Elabora is the way in for every search: it enters period
 * and user, starts the search and hands back the grid's row count. The tests then compare cells,
 * button states, recorded messages and the files the exports write. The exports work on what the
 * last search left in the grid, so a search has to come first.
 */
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/xmlword.h"
#include "shell/admin/f_giornaleoperazioni.h"
#include "tests/admin/ambienteadmin.h"
#include "core/ui/ml_dtedit.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

class Giornale : public test::ProvaAdmin
{
protected:
    void SetUp() override
    {
        // Dates are stored month first while the window takes and shows them day first:
        // '03/02/2025' here is the row found and displayed as 02/03/2025. Only the first row has a
        // DETAIL, which makes its last grid column "Sì" and leaves anna's at "No".
        t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('mario', 'S', 'S');\n"
                 "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('anna', 'N', 'S');\n"
                 "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE, DETAIL) VALUES "
                 "('mario', '03/01/2025', '09:00:00:000', 1, 'Inserimento azienda', 'pc1', 'riga uno');\n"
                 "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES "
                 "('anna', '03/02/2025', '10:00:00:000', 2, 'Modifica visita', 'pc2');\n"
                 "INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES "
                 "('mario', '03/05/2025', '11:00:00:000', 3, 'Cancellazione', 'pc1');\n"_qs);
        finestra.CaricaUtenti(); // the window was made before these rows
    }

    // The result is the grid's row count after the click, not the number of matches: a refused or
    // empty search returns the count of the search before it. Leaving out utente selects the empty
    // entry again, so a user chosen by an earlier call does not linger.
    int Elabora(const QString &da, const QString &a, const QString &utente = {})
    {
        finestra.MLDTE_DaDataOpe->setText(da);
        finestra.MLDTE_ADataOpe->setText(a);
        finestra.MLCB_Utente->setCurrentText(utente);
        finestra.PSB_ElaboraClick();
        return finestra.Griglia().rowCount();
    }

    TF_GiornaleOperazioni finestra{db()};
};

TEST_F(Giornale, ListsAPeriodOfEveryUserOrOfOne)
{
    EXPECT_EQ(finestra.MLCB_Utente->count(), 3); // the empty entry and the two users
    EXPECT_FALSE(finestra.PSB_Excel->isEnabled());
    EXPECT_EQ(Elabora(u"01/03/2025"_qs, u"31/03/2025"_qs), 3);
    EXPECT_TRUE(finestra.PSB_Excel->isEnabled());
    EXPECT_TRUE(finestra.PSB_Word->isEnabled());
    EXPECT_EQ(Elabora(u"01/03/2025"_qs, u"31/03/2025"_qs, u"mario"_qs), 2);
    // Equal ends mean one whole day, as both bounds are inclusive. The row belongs to anna, so it
    // also shows that the mario filter of the previous call is gone.
    EXPECT_EQ(Elabora(u"02/03/2025"_qs, u"02/03/2025"_qs), 1);
    const auto &g = finestra.Griglia();
    EXPECT_EQ(g.Testo(0, 0), u"02/03/2025"_qs);
    EXPECT_EQ(g.Testo(0, 1), u"10:00:00:000"_qs);
    EXPECT_EQ(g.Testo(0, 2), u"anna"_qs);
    EXPECT_EQ(g.Testo(0, 3), u"Modifica visita"_qs);
    EXPECT_EQ(g.Testo(0, 4), u"pc2"_qs);
    EXPECT_EQ(g.Testo(0, 5), u"No"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(Giornale, WrongCriteriaOrNoRowAreToldAndKeepTheExportsOff)
{
    struct Caso {
        QString da, a, messaggio;
    };
    // Two empty dates give both complaints in a single message, one per line; the last case is a
    // valid period, January 2024, that simply has no rows.
    for (const Caso &c : {Caso{{}, {}, u"Campo \"Da data\" non impostato.\r\nCampo \"A data\" non impostato.\r\n"_qs},
                          Caso{u"05/03/2025"_qs, u"01/03/2025"_qs, u"Periodo non impostato correttamente.\r\n"_qs},
                          Caso{u"01/01/2024"_qs, u"31/01/2024"_qs, u"Nessuna operazione trovata con i dati impostati."_qs}}) {
        SCOPED_TRACE(c.messaggio.toStdString());
        // A successful search first fills three rows and enables the exports, so the checks below
        // can see that the failing search keeps the former and switches off the latter.
        ASSERT_EQ(Elabora(u"01/03/2025"_qs, u"31/03/2025"_qs), 3);
        messaggi.Pulisci();
        EXPECT_EQ(Elabora(c.da, c.a), 3); // the grid keeps what it had
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        EXPECT_FALSE(finestra.PSB_Excel->isEnabled());
        EXPECT_FALSE(finestra.PSB_Word->isEnabled());
    }
}

TEST_F(Giornale, ADetailGoesToATextFileAndTheGridToExcelAndWord)
{
    ModelloBase();
    // A one-day period leaves the row with a detail alone in the grid, at the index 0 that
    // SalvaDettaglio is given below.
    ASSERT_EQ(Elabora(u"01/03/2025"_qs, u"01/03/2025"_qs), 1);
    EXPECT_EQ(finestra.Griglia().Testo(0, 5), u"Sì"_qs);
    SalvaCome(u"giornale"_qs, u"txt file (*.txt)"_qs, [&] { finestra.SalvaDettaglio(0); });
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(File(u"giornale.txt"_qs)), QByteArray("riga uno"));

    SalvaCome(u"giornale"_qs, u"xlsx file (*.xlsx)"_qs, [&] { finestra.PSB_ExcelClick(); });
    documents::TExcel x;
    ASSERT_TRUE(x.Create(File(u"giornale.xlsx"_qs)));
    QList<QStringList> foglio;
    ASSERT_TRUE(x.LeggiFoglio(foglio));
    // One heading row and one journal row; the assertion stops the test before the indexing below
    // could run past the end.
    ASSERT_EQ(foglio.size(), 2);
    EXPECT_EQ(foglio[0][0], u"Data"_qs);
    EXPECT_EQ(foglio[1][0], u"01/03/2025"_qs);
    EXPECT_EQ(foglio[1][3], u"Inserimento azienda"_qs);

    finestra.PSB_WordClick();
    // Of the three exports, two have opened a file by now; the Word document came last, so its
    // path is at index 1.
    ASSERT_EQ(aperture.Percorsi().size(), 2);
    documents::TDocumentoWord word;
    ASSERT_TRUE(word.Apri(aperture.Percorsi()[1]));
    EXPECT_TRUE(documents::word::TestoNodo(word.Corpo()).contains(u"Inserimento azienda"_qs));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

} // namespace
