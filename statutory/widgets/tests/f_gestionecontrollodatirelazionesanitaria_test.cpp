#include "statutory/widgets/f_gestionecontrollodatirelazionesanitaria.h"

#include "core/ui/ml_dtedit.h"
#include "statutory/tests/archiviocontrollodati.h"
#include "statutory/widgets/tests/griglieregistrate.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QBrush>
#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

class FinestraControlloDati : public test::ProvaSuArchivio
{
protected:
    // f is built with the fixture, before the script runs, so the initial values are set only once
    // the rows are in the archive.
    void SetUp() override
    {
        t.Esegui(test::ArchivioControlloDati());
        ASSERT_TRUE(f.ImpostaValoriIniziali());
        c<core::TML_DTEdit>("MLDTE_DaDataVis")->ImpostaData({2025, 1, 1});
        c<core::TML_DTEdit>("MLDTE_ADataVis")->ImpostaData({2025, 12, 31});
    }
    template<class T> T *c(const char *nome) { return f.findChild<T *>(QString::fromLatin1(nome)); }
    // A cell with no background gives a default QBrush, whose colour is black; a missing colour is
    // therefore checked through isValid() on the role itself.
    QColor Colore(int riga, int colonna) const
    {
        return f.Griglia().Dato(riga, colonna, Qt::BackgroundRole).value<QBrush>().color();
    }

    // Declared before f, so it exists while the window is built and destroyed.
    test::RegistratoreMessaggi messaggi;
    TF_GestioneControlloDatiRelazioneSanitaria f{nullptr, db()};
};

TEST_F(FinestraControlloDati, MissingFieldsAreToldTogetherBeforeAnySearch)
{
    // SetUp left the start date set and no company is chosen, so two fields are missing and the
    // third must not be named.
    c<core::TML_DTEdit>("MLDTE_ADataVis")->ImpostaData({});
    f.Elabora();
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"Campo \"A data\" non impostato."_qs));
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"Campo \"Azienda\" non impostato."_qs));
    EXPECT_FALSE(messaggi.Testi()[0].contains(u"Da data"_qs));
    EXPECT_EQ(f.Griglia().rowCount(), 0);
}

TEST_F(FinestraControlloDati, TheMarkedCellsAreColoured)
{
    auto *azienda = c<QComboBox>("MLCB_Azienda");
    azienda->setCurrentIndex(azienda->findText(u"Officine Sarde"_qs));
    f.Elabora();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const services::TModelloGriglia &g = f.Griglia();
    ASSERT_EQ(g.rowCount(), 5);
    const QStringList attesi[] = {{u"1"_qs, u"(L)"_qs, u"BIANCHI ANNA"_qs}, {u"2"_qs, u""_qs, u"BLU SARA"_qs},
                                  {u"3"_qs, u"(M)"_qs, u"GIALLI PIERO"_qs}, {u"4"_qs, u"(I)"_qs, u"NERI PAOLA"_qs},
                                  {u"5"_qs, u""_qs, u"ROSSI MARIO"_qs}};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ((QStringList{g.Testo(r, 0), g.Testo(r, 1), g.Testo(r, 2)}), attesi[r]);
    EXPECT_EQ(Colore(0, 4), QColor(255, 128, 0));
    EXPECT_EQ(Colore(2, 7), QColor(Qt::yellow));
    EXPECT_EQ(Colore(2, 8), QColor(Qt::yellow));
    EXPECT_EQ(Colore(3, 6), QColor(Qt::red));
    for (int colonna : {4, 6, 7, 8})
        EXPECT_FALSE(g.Dato(4, colonna, Qt::BackgroundRole).isValid()) << colonna;
    EXPECT_EQ(g.Testo(0, 4), u"01/03/2025"_qs);
    EXPECT_TRUE(c<QToolButton>("PSB_Word")->isEnabled());
    EXPECT_TRUE(c<QToolButton>("PSB_Excel")->isEnabled());
}

TEST_F(FinestraControlloDati, TheListGoesToWordAndExcel)
{
    // Registers itself on construction, so it has to exist before ApriInWord.
    test::GriglieRegistrate griglie;
    test::PersonalizzazioniDiProva impostazioni;
    impostazioni.TIPO_OFFICE = 1;
    auto *azienda = c<QComboBox>("MLCB_Azienda");
    azienda->setCurrentIndex(azienda->findText(u"Officine Sarde"_qs));
    f.Elabora();
    f.ApriInWord();
    EXPECT_TRUE(griglie.file.contains(u"Controllo Relazione Sanitaria Officine Sarde"_qs)) << griglie.file.toStdString();
    EXPECT_TRUE(griglie.file.endsWith(u".DOCX"_qs));
    EXPECT_EQ(griglie.righe.size(), 5);
    f.ApriInExcel();
    // righeExcel starts at -1, so 5 also proves that the export was called.
    EXPECT_EQ(griglie.righeExcel, 5);
    EXPECT_EQ(griglie.colonneTesto, (QList<int>{4, 5})); // the dates as text
}

} // namespace
