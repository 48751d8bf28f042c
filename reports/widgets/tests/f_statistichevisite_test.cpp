/*
 * Runs the doctors' and the job roles' visit statistics on a small archive of three visits. Each
 * test lets the window set up its filters, narrows the dates, calls Elabora and reads the grid,
 * then looks at which buttons the result leaves available. Changing a filter or the order
 * afterwards has to disable the Word button until Elabora runs again. The doctors' test also
 * follows a click from the pie button into the chart window.
 */
#include "reports/widgets/f_statistichedottori.h"
#include "reports/widgets/f_statistichegrafico.h"
#include "reports/widgets/f_statistichevisitemansione.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QComboBox>
#include <QPieSeries>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Rossi has one medical visit and one audiometry, Verdi one medical visit, and all three carry job
// role 1. The exam and job role descriptions are deleted first, so that the codes used here have
// just the texts inserted here.
const QString kArchivioVisiteDottori = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'MANSIONI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50003, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (1, 1, 1, 1, 1, '2025-02-01', 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (2, 1, 1, 2, 1, '2025-03-01', 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, FIRMA) VALUES (3, 1, 2, 1, 1, '2025-04-01', 'Verdi');
)SQL"_qs;

class FinestreVisite : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivioVisiteDottori); }
    // The type of f depends on the template parameter, so findChild needs the word template before
    // it to be parsed as a call. The year covers all three visits of the archive.
    template<class F> void Anno2025(F &f)
    {
        f.template findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 1, 1));
        f.template findChild<core::TML_DTEdit *>(u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2025, 12, 31));
    }
    // Tells whether the window itself has hidden the control, which can be read without showing
    // the window.
    static bool Mostrato(QWidget &f, const char *nome)
    {
        return !f.findChild<QWidget *>(QString::fromLatin1(nome))->isHidden();
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestreVisite, TheDoctorsWindowChartsOneTotalPerDoctor)
{
    TF_StatisticheDottori f(nullptr, db());
    ASSERT_TRUE(f.ImpostaFiltriPerTipo());
    EXPECT_EQ(f.windowTitle(), u"Visite effettuati dai Dottori"_qs);
    EXPECT_FALSE(Mostrato(f, "MLCB_Esame"));
    EXPECT_FALSE(Mostrato(f, "MLCB_Reparto"));
    Anno2025(f);
    ASSERT_TRUE(f.Elabora());
    EXPECT_EQ(f.Griglia().TitoliColonne(), (QStringList{u"Dottore"_qs, u"Esame"_qs, u"Quant."_qs}));
    // Without the exam detail only the medical visits count, one for each doctor; Rossi's
    // audiometry is left out.
    ASSERT_EQ(f.Griglia().rowCount(), 2);
    // This text differs in case from the "VISITA MEDICA" of the archive, whereas the detailed rows
    // below show the description as stored.
    EXPECT_EQ(f.Griglia().Testo(0, 1), u"Visita medica"_qs);
    EXPECT_TRUE(Mostrato(f, "I_GraficoTorta"));
    EXPECT_TRUE(Mostrato(f, "I_GraficoIstogramma"));

    QStringList fette;
    // The click below opens the chart modally, so its slices are read from a timer that fires
    // while it is open. If no chart appeared, fette would stay empty and the comparison would
    // fail.
    QTimer::singleShot(0, [&] {
        if (auto *g = qobject_cast<TF_StatisticheGrafico *>(QApplication::activeModalWidget())) {
            for (QPieSlice *s : g->Series_Torta()->slices())
                fette << s->label() + u"="_qs + QString::number(s->value());
            g->accept();
        }
    });
    f.findChild<QToolButton *>(u"I_GraficoTorta"_qs)->click();
    EXPECT_EQ(fette, (QStringList{u"Rossi=1"_qs, u"Verdi=1"_qs}));

    // Every exam: one row per exam kind, and no chart.
    f.findChild<core::TML_CheckBox *>(u"MLChB_DettagliEsami"_qs)->setChecked(true);
    EXPECT_FALSE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled()) << "the change clears the results";
    ASSERT_TRUE(f.Elabora());
    // Rossi now has two rows, audiometry and medical visit, and Verdi one. The first row can only
    // be Rossi's, since nobody else has an audiometry.
    ASSERT_EQ(f.Griglia().rowCount(), 3);
    EXPECT_EQ(f.Griglia().Testo(0, 1), u"AUDIOMETRIA"_qs);
    EXPECT_FALSE(Mostrato(f, "I_GraficoTorta"));
    EXPECT_FALSE(Mostrato(f, "I_GraficoIstogramma"));

    f.findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2030, 1, 1));
    f.findChild<core::TML_DTEdit *>(u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2030, 12, 31));
    // No visit falls in 2030, so Elabora returns false. The list must hold this one message, which
    // also proves that the two earlier runs showed none.
    EXPECT_FALSE(f.Elabora());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun risultato trovato con i dati impostati a video."_qs});
}

TEST_F(FinestreVisite, TheJobRolesWindowHasNoChart)
{
    TF_StatisticheVisiteMansione f(nullptr, db());
    ASSERT_TRUE(f.ImpostaFiltriPerTipo());
    EXPECT_EQ(f.windowTitle(), u"Statistiche Visite per Mansione"_qs);
    Anno2025(f);
    auto *ordine = f.findChild<QComboBox *>(u"MLCB_Ordinamento"_qs);
    // The order is picked by its visible text, so the test does not depend on the position of the
    // entries.
    ordine->setCurrentIndex(ordine->findText(u"Quantità"_qs));
    ASSERT_TRUE(f.Elabora());
    EXPECT_EQ(f.Griglia().TitoliColonne(), (QStringList{u"Mansione"_qs, u"Qt."_qs}));
    EXPECT_EQ(f.Griglia().Testo(0, 0), u"SALDATORE"_qs);
    // Three visits carry this job role but the quantity is 2, so it is not a plain count of the
    // rows in VISITE.
    EXPECT_EQ(f.Griglia().Testo(0, 1), u"2"_qs);
    EXPECT_TRUE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled());
    EXPECT_FALSE(Mostrato(f, "I_GraficoTorta"));
    EXPECT_FALSE(Mostrato(f, "I_GraficoIstogramma"));
    ordine->setCurrentIndex(ordine->findText(u"Mansione"_qs));
    EXPECT_FALSE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled()) << "the change clears the results";
}

} // namespace
