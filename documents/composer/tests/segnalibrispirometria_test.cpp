/*
 * Checks the bookmark list of a spirometry visit, whose values come partly from its own record and
 * partly from the employee's medical visit on the same day. The fixture creates both sources with
 * different figures, so a result shows which one was used. Single tests then remove sources one at
 * a time, ask for a visit of another kind, and try the quick print with its place, date and curve
 * picture. The picture depends on a setting and on a file, which are switched separately.
 */
#include "documents/composer/segnalibrispirometria.h"

#include "core/base/codici.h"
#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/exams/registrazione.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Spirometry visit 130 of the fixture's employee on the day of visit 120, whose personal
// history gives the height and the smoking class.
class SegnalibriSpirometria : public test::ArchivioComposizione
{
protected:
    // The measures are stored as text with a comma, with a point and once as "abc", so the
    // expected list also fixes how each form is read. Height is 0 and weight 70 in the spirometry
    // record, against 172 and 64 for visit 120: a 0 in the record is the cue to look at the
    // medical visit.
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        records::RegistraModuliEsami();
        t.Esegui(test::VoceTabella(9201, core::TipoTabella::Fumatore, 3, u"Ex fumatore"_qs)
                 + test::VoceTabella(9202, core::TipoTabella::Spirometria, 1, u"Nella norma"_qs)
                 + u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, FIRMA, NOTE)"
                   " VALUES (130, 7, 50, 2, '03/15/2025', 1, 'Rossi Anna', 'eseguita a riposo');"
                   "INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FVC_M, M_FVC_T, M_FEV1_M, FVC_M, FVC_T, FEV1_FVC_M,"
                   " FEV1_FVC_T, ESITO, ALTEZZA, PESO)"
                   " VALUES (130, 7, '4,00', '4,00', '3,2', '4.10', '4,00', 'abc', '80', 1, 0, 70);"
                   "INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, FUMAT) VALUES (120, 7, 172, 3);"
                   "UPDATE VISITE SET PESO = 64 WHERE COD_VIS = 120;"_qs);
    }
    // Two print date choices are set in this class, and the global would carry the last one into
    // the next test.
    void TearDown() override
    {
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
        ArchivioComposizione::TearDown();
    }
    // Visit 130 is the spirometry; passing 120 gives a visit that has no such record.
    core::ListaValori Popola(bool stampaVeloce = false, int visita = 130)
    {
        core::ListaValori l;
        auto v = Visita(visita);
        auto contesto = Contesto();
        PopolaSegnalibriSpirometria(*v, false, l, stampaVeloce, *contesto);
        return l;
    }
};

TEST_F(SegnalibriSpirometria, GoldenList) { ConfrontaAttese(u"segnalibri_spirometria.txt"_qs, Righe(Popola())); }

TEST_F(SegnalibriSpirometria, HeightAndWeightOfTheRecordOrOfTheLatestMedicalVisit)
{
    struct Caso {
        QString aggiorna;
        QString altezza;
        QString peso;
    };
    // The cases build on each other. First the record has a height of 180 but no weight, so 64
    // comes from visit 120. Then the medical visits are deleted and the weight has no source left,
    // giving "0 Kg". Last the height is cleared too and becomes "0 cm". In another order the
    // results would differ.
    const Caso casi[] = {
        {u"UPDATE VIS_SPIRO SET ALTEZZA = 180, PESO = 0"_qs, u"180 cm"_qs, u"64 Kg"_qs},
        {u"DELETE FROM VISITE WHERE COD_VIS IN (110, 120)"_qs, u"180 cm"_qs, u"0 Kg"_qs},
        {u"UPDATE VIS_SPIRO SET ALTEZZA = 0"_qs, u"0 cm"_qs, u"0 Kg"_qs},
    };
    for (const Caso &c : casi) {
        t.Esegui(c.aggiorna);
        const core::ListaValori l = Popola();
        EXPECT_EQ(l.Valore(u"altezza"_qs), c.altezza) << c.aggiorna.toStdString();
        EXPECT_EQ(l.Valore(u"peso"_qs), c.peso) << c.aggiorna.toStdString();
    }
}

TEST_F(SegnalibriSpirometria, NotASpirometryVisitGivesEmptyIndices)
{
    // Without a spirometry the measures and percentages must be empty texts, not zeros, while the
    // height still comes from the visit's own history.
    const core::ListaValori l = Popola(false, 120);
    for (const char16_t *k : {u"FVCMisurato", u"FVCTeorico", u"FVCPercentuale", u"migliorFVCPercentuale"})
        EXPECT_EQ(l.Valore(QString::fromUtf16(k)), QString());
    EXPECT_EQ(l.Valore(u"altezza"_qs), u"172 cm"_qs);
}

TEST_F(SegnalibriSpirometria, QuickPrintPlaceBeforeDateAndTheCurvePicture)
{
    core::SceltaDataStampa = core::TSceltaDataStampa::DataVuota;
    core::ListaValori l = Popola(true);
    // Here the place precedes the date, the reverse of the questionnaires, so an empty date leaves
    // a space at the end.
    EXPECT_EQ(l.Valore(u"dataLuogoVisita"_qs), u"Santa Giusta "_qs);
    EXPECT_EQ(l.Valore(u"dataStampa"_qs), QString());
    EXPECT_EQ(l.Valore(u"datiDipendente"_qs), u"Pinna Sara nata a Nuoro (NU)  il 05/04/2008"_qs);
    // No logo file is written in this test, so the key is missing and the place with the date
    // closes the list.
    EXPECT_FALSE(l.Contiene(u"immagineLogo"_qs));
    EXPECT_EQ(l.at(l.Conta() - 1).nome, u"dataLuogoVisita"_qs);
    core::SceltaDataStampa = core::TSceltaDataStampa::DataVisitaMedica;
    EXPECT_EQ(Popola(true).Valore(u"dataLuogoVisita"_qs), u"Santa Giusta 15/03/2025"_qs);

    // The curve needs both the setting and the file.
    QDir().mkpath(core::GetCartellaDocumenti());
    // Finds the document folder of company 7 and employee 50, where the curve is looked for; a
    // failure stops the test, since the file name below is built on this path.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 7, 50, db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    // The name depends on the date, so it must be that of the spirometry visit, 15 March 2025.
    const QString curva = core::GeneraNomeFileSpirometria(cartella.percorso, QDate(2025, 3, 15));
    Imposta(u"GEST_WINSPIROPRO"_qs, true);
    // The setting is on but the file does not exist yet: no key.
    EXPECT_FALSE(Popola(true).Contiene(u"immagineWinSpiroPro"_qs));
    ScriviFile(curva);
    l = Popola(true);
    EXPECT_EQ(l.at(l.Conta() - 1).nome, u"immagineWinSpiroPro"_qs);
    EXPECT_EQ(l.at(l.Conta() - 1).valore, curva);
    // Setting and file are both present, but the curve belongs to the quick print alone.
    EXPECT_FALSE(Popola(false).Contiene(u"immagineWinSpiroPro"_qs));
    Imposta(u"GEST_WINSPIROPRO"_qs, false);
    // The file is still there, so this time the setting is what removes the key.
    EXPECT_FALSE(Popola(true).Contiene(u"immagineWinSpiroPro"_qs));
}

} // namespace
