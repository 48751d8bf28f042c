/*
 * Builds the file names of the exams with the leading date switched off and then on, and compares
 * each with its full expected path. The names depend on a setting as well as on their arguments,
 * so the setting is written before they are generated.
 */
#include "core/documents/nomiesami.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

class NomiEsami : public test::ProvaSuArchivio
{
protected:
    // Changes the setting in place; names already generated keep their form.
    void NomeConData(bool si) { impostazioni.NOM_FIL_DAT = si; }
    test::PersonalizzazioniDiProva impostazioni;
};

TEST_F(NomiEsami, NamesWithAndWithoutTheLeadingDate)
{
    const QString p = u"/doc/ROSSI/"_qs;
    const QString z = u".pdf"_qs;
    const QDate d(2024, 3, 5);
    struct Caso {
        bool conData;
        // Holds a finished name, so it reflects the setting in force when the list was built.
        QString ottenuto;
        const char16_t *atteso;
    };
    // The order matters: the generators run while the list is filled, so the setting must be
    // written first.
    const auto casi = [&](bool conData) {
        NomeConData(conData);
        // Drug test names carry the date once: in front, or straight after the title with no
        // blank, as in DRUG TEST05032024. Without a date, date-first mode still leaves the leading
        // blank.
        return QList<Caso>{
            {conData, GeneraNomeFileSpirometria(p, d), conData ? u"2024_03_05 SPIROMETRIA FVC DEL 05032024.jpg"
                                                               : u"SPIROMETRIA FVC DEL 05032024.jpg"},
            {conData, GeneraNomeFileReportSpirometria(p, z, d),
             conData ? u"2024_03_05 SPIROMETRIA DEL 05032024.pdf" : u"SPIROMETRIA DEL 05032024.pdf"},
            {conData, GeneraNomeFileAudiometria(p, z, d),
             conData ? u"2024_03_05 AUDIOMETRIA DEL 05032024.pdf" : u"AUDIOMETRIA DEL 05032024.pdf"},
            {conData, GeneraNomeFileECG(p, z, d), conData ? u"2024_03_05 ECG DEL 05032024.pdf" : u"ECG DEL 05032024.pdf"},
            {conData, GeneraNomeFileDrugTest(p, z, d), conData ? u"2024_03_05 DRUG TEST.pdf" : u"DRUG TEST05032024.pdf"},
            {conData, GeneraNomeFileDrugTest(p, z, {}), conData ? u" DRUG TEST.pdf" : u"DRUG TEST.pdf"},
            {conData, GeneraNomeFileDocumentoDrugTest(p, z, true, d, true),
             conData ? u"2024_03_05 REPORT DRUG TEST.pdf" : u"REPORT DRUG TEST05032024.pdf"},
            {conData, GeneraNomeFileDocumentoDrugTest(p, z, false, d, true),
             conData ? u"2024_03_05 VERBALE DRUG TEST.pdf" : u"VERBALE DRUG TEST05032024.pdf"},
            // The instruments' names always carry a date, the zero one when none is given.
            {conData, GeneraNomeFileECG(p, z, {}), conData ? u"1899_12_30 ECG DEL 30121899.pdf" : u"ECG DEL 30121899.pdf"},
        };
    };
    // The folder is put before the expected text, which shows that the date leads the file name
    // and not the path.
    for (bool conData : {false, true}) {
        for (const Caso &c : casi(conData))
            EXPECT_EQ(c.ottenuto, p + QString::fromUtf16(c.atteso)) << conData;
    }
}

} // namespace
