/*
 * Checks the text of the work history: earlier jobs, with their period, company, duties and risks,
 * followed by the line on earlier exposures. The same archive is rendered in a compact form, one
 * line per job, and in a column form with padded values and line breaks inside each entry. The
 * small functions that cut the risks, pad a value and word the period are also tested alone, as
 * the column form shows their combined effect.
 */
#include "documents/composer/testianamnesilavorativa.h"

#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class TestoLavorativa : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        t.Esegui(test::kDatiCartella);
    }
    QStringList Testo(bool compatto)
    {
        // Visit and context are made anew on each call, so a test can change rows or settings
        // between two calls and see the effect.
        auto v = Visita();
        auto c = Contesto();
        QStringList righe;
        TestoAnamnesiLavorativa(*c, *v, righe, compatto);
        return righe;
    }
};

// Together they make 120 characters, enough for two full pieces of 50 and a remainder of 20.
const QString kA = QString(50, u'a'), kB = QString(50, u'b'), kC = QString(20, u'c');

TEST_F(TestoLavorativa, CompactAndColumnForms)
{
    const QString esposizioni = u"Esposizioni precedenti: Sì"_qs;
    // The description alone, without a leading empty line; each later job one line whose
    // leading empty line disappeared in the join.
    EXPECT_EQ(Testo(true),
              (QStringList{u"Barista stagionale dal 2019 al 2021"_qs,
                           u"01/03/2022 al 31/12/2023 azienda: Edil reparto: Cantieri mansione: manovale contratto: "
                           "Tempo determinato rischi: Rumore"_qs,
                           u"ESTATE 2018 azienda: Campeggio Sole mansione: animatrice rischi: "_qs + kA + kB + kC,
                           QString(), esposizioni}));
    const QString n = kACapoSegnalibro;
    // leftJustified pads short values to 50 characters and leaves longer ones whole.
    const auto col = [](const QString &v) { return v.leftJustified(50); };
    // The first risk piece follows its label, and the later ones stand on lines of their own
    // behind 13 spaces. Fields with no value, such as the department of the second job, leave no
    // line.
    EXPECT_EQ(Testo(false),
              (QStringList{u"Barista stagionale dal 2019 al 2021"_qs,
                           n + u"01/03/2022 al 31/12/2023"_qs + n + u"azienda:  "_qs + col(u"Edil"_qs) + n
                               + u"reparto:  "_qs + col(u"Cantieri"_qs) + n + u"mansione: "_qs + col(u"manovale"_qs) + n
                               + u"contratto:  "_qs + col(u"Tempo determinato"_qs) + n + u"rischi:   Rumore"_qs + n,
                           n + u"ESTATE 2018"_qs + n + u"azienda:  "_qs + col(u"Campeggio Sole"_qs) + n
                               + u"mansione: "_qs + col(u"animatrice"_qs) + n + u"rischi:   "_qs + kA + n
                               + QString(13, u' ') + kB + n + QString(13, u' ') + kC + n,
                           QString(), esposizioni}));
}

TEST_F(TestoLavorativa, PeriodAndRiskPieces)
{
    EXPECT_EQ(PezziRischiLavoro(kA + kB + kC), (QStringList{kA, kB, kC}));
    EXPECT_TRUE(PezziRischiLavoro({}).isEmpty());
    EXPECT_EQ(ValoreColonnaLavoro(u"Edil"_qs), u"Edil"_qs + QString(46, u' '));
    // A value of 51 characters comes back uncut, so a long one widens its column and loses
    // nothing.
    EXPECT_EQ(ValoreColonnaLavoro(kA + u'x'), kA + u'x');
    // One date alone gives no period line, the period text then standing in capitals.
    records::TR_Vis_Lav_Prec l(core::tstrInsert);
    l.SetDAT_INI(QDate(2018, 1, 1));
    EXPECT_EQ(PeriodoLavoroPrecedente(l), QString());
    l.SetPERIODO(u"estate 2018"_qs);
    EXPECT_EQ(PeriodoLavoroPrecedente(l), u"ESTATE 2018"_qs);
    // Once both dates are set they win over the free text, which is still in the record.
    l.SetDAT_FIN(QDate(2018, 9, 30));
    EXPECT_EQ(PeriodoLavoroPrecedente(l), u"01/01/2018 al 30/09/2018"_qs);
}

TEST_F(TestoLavorativa, NoJobsAndTheHiringDateVariant)
{
    // With the jobs gone, dots take the place of the whole list, while the empty line and the
    // exposures line remain.
    t.Esegui(u"DELETE FROM VIS_LAV_PREC; UPDATE VISITE SET ESP_PRE = 'N' WHERE COD_VIS = 120"_qs);
    EXPECT_EQ(Testo(true), (QStringList{u"..."_qs, QString(), u"Esposizioni precedenti: No"_qs}));
    ScriviTitolare({{u"VarianteAnamnesiLavorativaConDataAssunzione"_qs, u"true"_qs}});
    // The option turns the dots into an empty string but keeps their line, hence two empty lines
    // in a row after the hiring date.
    Imposta(u"NO_PUNTINI"_qs, true);
    EXPECT_EQ(Testo(false), (QStringList{u"Data assunzione : 02/01/2024"_qs, QString(), QString(),
                                         u"Esposizioni precedenti: No"_qs}));
}

} // namespace
