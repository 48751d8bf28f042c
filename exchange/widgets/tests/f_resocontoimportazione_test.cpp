/*
 * Checks the window that sums up an import: the counts in its grid and the passage of that grid to
 * the office suite. A small summary with known numbers feeds both tests. The second test replaces
 * the office layer and the document delivery with recorders, so it can see which suite was asked
 * for, which path was written and which was opened. The recorders are registered by address and
 * live inside the test, so they must be unregistered before it ends.
 */
#include "exchange/widgets/f_resocontoimportazione.h"

#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "exchange/riepilogo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QBrush>
#include <QFont>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using R = RiepilogoImportazione;

namespace {

// Records which suite's list was asked for and writes the file as the office layer would.
class GriglieRegistrate final : public core::GriglieUfficio
{
public:
    bool EsportaGrigliaExcel(const QAbstractItemModel &, const QList<int> &, const QString &, bool,
                             const std::function<QString()> &) override
    {
        // Only the call is recorded and no file is written, so file has no entry for Excel and the
        // two lists do not run in parallel after such a call.
        chiamate << u"Excel"_qs;
        return true;
    }
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &g, const QString &destinazione, int) override
    {
        return scrivi(u"Word"_qs, g, destinazione);
    }
    // Here the path is a reference the office layer could change. It is left as it came, so the
    // path opened afterwards can be compared with the one recorded.
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &g, QString &destinazione, int) override
    {
        return scrivi(u"OpenOffice"_qs, g, destinazione);
    }
    // Neither memo conversion belongs to these tests; a call would get a failure back and leave no
    // trace in the lists.
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override { return core::Esito::fallito({}); }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override { return core::Esito::fallito({}); }

    QStringList chiamate;
    QStringList file;

private:
    core::Esito scrivi(const QString &suite, const QAbstractItemModel &g, const QString &destinazione)
    {
        chiamate << suite;
        file << destinazione;
        // The first cell of the grid becomes the file's content. Reading back Aziende then proves
        // both that the file is at the expected path and that the summary's own grid was passed.
        test::InstallazioneDiProva::ScriviFile(destinazione, g.index(0, 0).data().toString().toUtf8());
        return core::Esito::riuscito();
    }
};

// Keeps the path that would be previewed and opens nothing; print requests are dropped.
class AnteprimeRegistrate final : public core::ConsegnaDocumenti
{
public:
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        aperti << percorso;
    }
    void StampaFileDocumento(const QString &) override { }
    QStringList aperti;
};

// Each call to Aggiungi counts for one: two companies inserted, five employees updated, and no
// entry for departments and visits, whose rows must still appear with zeros.
R Riepilogo()
{
    R r;
    r.Aggiungi(R::Aziende, R::Inserite, u"Alfa S.p.A."_qs);
    r.Aggiungi(R::Aziende, R::Inserite, u"Beta S.r.l."_qs);
    for (int i = 0; i < 5; ++i)
        r.Aggiungi(R::Dipendenti, R::Aggiornate, u"Dipendente %1"_qs.arg(i));
    return r;
}

} // namespace

TEST(ResocontoImportazione, CountsByEntityAndTheConflictColumnByTheSwitch)
{
    const R r = Riepilogo();
    const QString dettaglio = ComponiResoconto(r, false);
    // The switch must change the conflict column and nothing else, so both rounds run the same
    // checks on a new window.
    for (const bool traccia : {false, true}) {
        SCOPED_TRACE(traccia);
        TF_ResocontoImportazionePortatileFisso f(r, dettaglio, traccia);
        EXPECT_EQ(f.windowTitle(), u"Resoconto importazione (da PORTATILE a FISSO)"_qs);
        for (const char *nome : {"PSB_ApriInWord", "PSB_ApriInExcel", "PSB_Esci"})
            EXPECT_TRUE(f.findChild<QToolButton *>(QString::fromLatin1(nome))) << nome;
        const auto &g = f.Griglia();
        // Rows 0 to 3 are the entities, row 5 holds the title of the detail and row 6 its text.
        ASSERT_EQ(g.rowCount(), 7);
        ASSERT_EQ(g.columnCount(), 5);
        EXPECT_EQ(g.headerData(1, Qt::Horizontal).toString(), u"Inserite/i"_qs);
        EXPECT_EQ(g.headerData(3, Qt::Horizontal).toString(), u"In Conflitto"_qs);
        const QStringList attese[] = {{u"Aziende"_qs, u"2"_qs, u"0"_qs, u"0"_qs},
                                      {u"Reparti"_qs, u"0"_qs, u"0"_qs, u"0"_qs},
                                      {u"Dipendenti"_qs, u"0"_qs, u"5"_qs, u"0"_qs},
                                      {u"Visite"_qs, u"0"_qs, u"0"_qs, u"0"_qs}};
        for (int riga = 0; riga < 4; ++riga) {
            QStringList lette;
            for (int c = 0; c < 4; ++c)
                lette << g.Testo(riga, c);
            EXPECT_EQ(lette, attese[riga]);
        }
        // Only what happened is bold on yellow.
        const auto evidenziata = [&](int riga, int colonna) {
            return g.index(riga, colonna).data(Qt::BackgroundRole).value<QBrush>().color() == QColor(Qt::yellow)
                && g.index(riga, colonna).data(Qt::FontRole).value<QFont>().bold();
        };
        // The two cells with a count above zero, 2 companies inserted and 5 employees updated; the
        // two after them hold 0.
        EXPECT_TRUE(evidenziata(0, 1));
        EXPECT_TRUE(evidenziata(2, 2));
        EXPECT_FALSE(evidenziata(1, 1));
        EXPECT_FALSE(evidenziata(0, 2));
        EXPECT_EQ(g.Testo(5, 0), u"Dettaglio"_qs);
        EXPECT_EQ(g.Testo(6, 0), dettaglio);
        // The detail is one long text in the first cell, so it is spread over all five columns.
        EXPECT_EQ(f.ASG_Dati->columnSpan(6, 0), 5);
        // The column is hidden in the view only: the model has five columns in both rounds, so
        // column numbers do not shift.
        EXPECT_EQ(f.ASG_Dati->isColumnHidden(3), !traccia);
        EXPECT_FALSE(f.ASG_Dati->isColumnHidden(2));
    }
}

TEST(ResocontoImportazione, TheWordListGoesByTheOfficeSuite)
{
    test::InstallazioneDiProva inst;
    test::PersonalizzazioniDiProva studio;
    GriglieRegistrate griglie;
    AnteprimeRegistrate anteprime;
    core::RegistraGriglieUfficio(&griglie);
    core::RegistraConsegnaDocumenti(&anteprime);
    // The file name carries the time to the second, so the clock is stopped for the expected path
    // to match.
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30)));
    struct Caso {
        int tipoOffice;
        QString suite;
        QString estensione;
    };
    // Type 1 goes to Word with .docx and 2 to OpenOffice with .odt. Type 0 has no suite, and its
    // empty name tells the loop to expect no call at all.
    const Caso casi[] = {{1, u"Word"_qs, u".docx"_qs}, {2, u"OpenOffice"_qs, u".odt"_qs}, {0, {}, {}}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipoOffice);
        studio.TIPO_OFFICE = c.tipoOffice;
        // The recorders outlive the rounds, so they are emptied for the lists to hold one call
        // each.
        griglie.chiamate.clear();
        griglie.file.clear();
        anteprime.aperti.clear();
        TF_ResocontoImportazionePortatileFisso f(Riepilogo(), {}, false);
        f.PSB_ApriInWordClick();
        if (c.suite.isEmpty()) {
            EXPECT_TRUE(griglie.chiamate.isEmpty());
            EXPECT_TRUE(anteprime.aperti.isEmpty());
            continue;
        }
        // Only the folder is taken from the generated name; the file name is spelled out here.
        const QString atteso = core::GeneraNomeDocumentoTemporaneo(false).cartella
            + u"Importazione portatile verso fisso 2024 03 07 09 05 30"_qs + c.estensione;
        EXPECT_EQ(griglie.chiamate, QStringList{c.suite});
        EXPECT_EQ(griglie.file, QStringList{atteso});
        EXPECT_EQ(anteprime.aperti, QStringList{atteso});
        EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(atteso), QByteArray("Aziende"));
    }
    {
        // The office type is still 0 from the last round, which gave no Word list; the Excel
        // export is expected to go ahead all the same.
        TF_ResocontoImportazionePortatileFisso f(Riepilogo(), {}, false);
        griglie.chiamate.clear();
        f.PSB_ApriInExcelClick();
        EXPECT_EQ(griglie.chiamate, QStringList{u"Excel"_qs});
    }
    core::ImpostaOrologio({});
    // The registrations point to locals of this test and would dangle after it.
    core::RegistraConsegnaDocumenti(nullptr);
    core::RegistraGriglieUfficio(nullptr);
}
