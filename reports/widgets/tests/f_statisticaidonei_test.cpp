/*
 * Checks the window that sorts a company's workers by their fitness at a reference date, with one
 * grid of counts and one of names. The fixture loads three workers, one for each outcome, and
 * prepares the form. The main test goes through a refused run, a full one and a repeated one on
 * the same window, so each step starts from the state the previous one left.
 */
#include "reports/widgets/f_statisticaidonei.h"

#include "core/ui/ml_dtedit.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Alfa: ROSSI fit in 2024, PIRAS never visited, BOI hired after the reference date.
const QString kArchivioFinestraIdonei = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', '%1');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (48001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (48002, '%1', 1, 'IDONEO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_ASS, DAT_LIC) VALUES (1, 1, 'ROSSI MARIO', '2020-01-01', '2030-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_ASS, DAT_LIC) VALUES (2, 1, 'PIRAS ANNA', '2020-01-01', '2030-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_ASS, DAT_LIC) VALUES (3, 1, 'BOI ADA', '2025-06-01', '2030-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, IDONEIT) VALUES (1, 1, 1, 1, '2024-05-01', 1);
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Idoneita));

class FinestraIdonei : public test::ProvaSuArchivio
{
protected:
    // The rows go in before Prepara, as the company combo is searched for 'Alfa' without any
    // further loading by the test.
    void SetUp() override
    {
        t.Esegui(kArchivioFinestraIdonei);
        ASSERT_TRUE(f.Prepara());
    }
    // Serves both grids: the caller says how many leading columns to join, 2 for the counts and 4
    // for the details.
    QStringList Righe(const services::TModelloGriglia &g, int colonne) const
    {
        QStringList r;
        for (int i = 0; i < g.rowCount(); ++i) {
            QStringList celle;
            for (int c = 0; c < colonne; ++c)
                celle << g.Testo(i, c);
            r << celle.join(u'|');
        }
        return r;
    }

    test::RegistratoreMessaggi messaggi;
    TF_StatisticaIdonei f{nullptr, db()};
};

TEST_F(FinestraIdonei, EsciClosesTheWindow)
{
    // The window has to be shown first, otherwise the last check would pass even if the button did
    // nothing.
    f.show();
    auto *esci = f.findChild<QToolButton *>(u"PSB_Esci"_qs);
    ASSERT_TRUE(esci);
    EXPECT_EQ(esci->text(), u"E&sci"_qs);
    esci->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FinestraIdonei, CountsDetailsAndLegend)
{
    f.PSB_ElaboraClick();
    // With nothing filled in, the two missing items are told together in one message.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dati non impostati correttamente:\r\n\r\n* Selezionare un'azienda\r\n"
                                            "* Data riferimento non impostata correttamente\r\n"_qs});
    EXPECT_FALSE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled());

    messaggi.Pulisci();
    auto *aziende = f.findChild<QComboBox *>(u"MLCB_Azienda"_qs);
    aziende->setCurrentIndex(aziende->findText(u"Alfa"_qs));
    // At this date BOI, hired on 1 June 2025, can't be assessed, PIRAS is employed but has no
    // visit, and ROSSI has the visit of May 2024 with outcome 1, IDONEO. Each outcome therefore
    // counts one person.
    f.findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 1, 1));
    f.PSB_ElaboraClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(Righe(f.Risultati(), 2),
              (QStringList{u"Non valutabile|1"_qs, u"Nessuna visita effettuata|1"_qs, u"IDONEO|1"_qs}));
    // The details come by name, so their order differs from the order in which the workers were
    // inserted.
    EXPECT_EQ(Righe(f.Dettagli(), 4),
              (QStringList{u"BOI ADA|Non valutabile|01/06/2025 (As)|01/01/2030 (Fr)"_qs,
                           u"PIRAS ANNA|Nessuna visita effettuata|01/01/2020 (As)|01/01/2030 (Fr)"_qs,
                           u"ROSSI MARIO|IDONEO|01/01/2020 (As)|01/01/2030 (Fr)"_qs}));
    // The outcome cell carries a colour for a worker who can't be assessed and none for one who is
    // fit: the second check looks for the absence of a value, not for a default colour.
    EXPECT_EQ(f.Dettagli().Dato(0, 1, services::RuoloColore).toUInt(), 0xFF0000u);
    EXPECT_FALSE(f.Dettagli().Dato(2, 1, services::RuoloColore).isValid());
    // Every cell's text shows whole ("Nessuna visita effettuata" is wider than a default column).
    for (const QTableView *vista : f.findChildren<QTableView *>())
        EXPECT_EQ(test::CelleTagliate(vista), QStringList()) << vista->objectName().toStdString();
    EXPECT_TRUE(f.findChild<QToolButton *>(u"PSB_ApriInWord"_qs)->isEnabled());
    // This test doesn't show the window, so isVisible would be false here; isHidden tells whether
    // the button itself has been hidden.
    EXPECT_FALSE(f.findChild<QToolButton *>(u"I_GraficoTorta"_qs)->isHidden());
    EXPECT_TRUE(f.findChild<QPlainTextEdit *>(u"M_Legenda"_qs)
                    ->toPlainText()
                    .startsWith(u"\"As\" : Data Assunzione\n\"1v\" : Data 1^ Visita Medica\n"_qs));

    // A second run keeps nothing of the first.
    t.Esegui(u"DELETE FROM DIPENDENTI WHERE COD_DIP <> 1"_qs);
    // Company and date are still set from before, so only the archive has changed between the two
    // runs.
    f.PSB_ElaboraClick();
    EXPECT_EQ(Righe(f.Dettagli(), 4), QStringList{u"ROSSI MARIO|IDONEO|01/01/2020 (As)|01/01/2030 (Fr)"_qs});
    // An outcome left without people loses its row and isn't listed with a zero.
    EXPECT_EQ(Righe(f.Risultati(), 2), QStringList{u"IDONEO|1"_qs});
}

} // namespace
