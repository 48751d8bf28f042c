/*
 * Runs the list window on a seeded test archive and compares the rows it shows, the messages it
 * raises and the document it prints with fixed texts. The archive is filled before the window
 * initialises, then a test sets filters through the child controls, calls Elabora and reads the
 * grid. Messages and printed rows are collected by recorder objects, so the assertions work on
 * plain string lists.
 */
#include "statutory/widgets/f_elencopositiviallegato3b.h"

#include "core/ui/ml_dtedit.h"
#include "statutory/tests/archiviopositivi.h"
#include "statutory/widgets/tests/griglieregistrate.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

class FinestraPositivi : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(test::kArchivioPositivi);
        // The rows go in first, so Inizializza already finds them. A failed assertion here keeps
        // the test body from running.
        ASSERT_TRUE(f.Inizializza());
    }
    // Gives null unless both type and object name match a child, and the callers dereference the
    // result directly.
    template<class T> T *c(const char *nome) { return f.findChild<T *>(QString::fromLatin1(nome)); }
    QStringList Righe() const
    {
        QStringList righe;
        for (int r = 0; r < f.Griglia().rowCount(); ++r)
            righe << f.Griglia().Testo(r, 1) + u'|' + f.Griglia().Testo(r, 2);
        return righe;
    }

    // Declared before the window, so both are built before it and outlive it.
    test::PersonalizzazioniDiProva impostazioni;
    test::RegistratoreMessaggi messaggi;
    TF_ElencoPositiviAllegato3B f{nullptr, db()};
};

TEST_F(FinestraPositivi, TheListShowsTheLoadingOrderReversed)
{
    EXPECT_FALSE(c<QToolButton>("PSB_Anteprima")->isVisibleTo(&f));
    f.Elabora();
    EXPECT_EQ(Righe(), (QStringList{u"MELIS LUCA|Positivo"_qs, u"PIRAS ANNA|Negativo Carrellista"_qs,
                                    u"ROSSI MARIO|05/02/2025 LAB Positivo"_qs}));
    EXPECT_TRUE(c<QToolButton>("PSB_Anteprima")->isVisibleTo(&f));
    // A start date of 1 January 2026 matches nothing: the three rows shown before must go and a
    // single message must appear.
    c<core::TML_DTEdit>("MLDTE_DaDataVis")->ImpostaData({2026, 1, 1});
    f.Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna informazione trovata con il filtro impostato."_qs});
    EXPECT_EQ(f.Griglia().rowCount(), 0);
}

TEST_F(FinestraPositivi, ThePrintedListCarriesItsTwoTitleRows)
{
    test::GriglieRegistrate griglie;
    impostazioni.TIPO_OFFICE = 1;
    auto *azienda = c<QComboBox>("MLCB_Azienda");
    azienda->setCurrentIndex(azienda->findText(u"Officine Sarde"_qs));
    c<core::TML_DTEdit>("MLDTE_DaDataVis")->ImpostaData({2025, 1, 1});
    c<core::TML_DTEdit>("MLDTE_ADataVis")->ImpostaData({2025, 12, 31});
    f.Elabora();
    f.Anteprima();
    EXPECT_TRUE(griglie.file.endsWith(u"Elenco positivi allegato 3b.DOCX"_qs)) << griglie.file.toStdString();
    EXPECT_EQ(griglie.righe,
              (QStringList{u"Elenco positivi Allegato 3b|"_qs,
                           u"Azienda: Officine Sarde<br>Periodo: Dal 01/01/2025 al 31/12/2025|"_qs,
                           u"Officine Sarde|PIRAS ANNA"_qs, u"Officine Sarde|ROSSI MARIO"_qs}));
    EXPECT_EQ(f.Griglia().rowCount(), 2); // the title rows go again
}

} // namespace
