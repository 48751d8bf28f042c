// The quick prints ticked for a visit and the kinds of subject its exam type makes it.

#include "shell/start/stampevisita.h"

#include "core/base/interruttori.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

// Value of bit n in the mask that GetAttributiVisita fills: Bit(5) | Bit(10) | Bit(11) is 32 +
// 1024 + 2048 = 3104. The shift works on 32 unsigned bits, so n must stay within 0 to 31.
constexpr quint32 Bit(int n) { return quint32(1) << n; }

// One company, one employee, ten exam types and visit 100, dated 2024-06-15 with exam type 1, are
// the ground both tests start from; further visits are added with Visita.
class StampeVisita : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // COD_ESA of a visit holds the CODICE of the ESAMI row (1 to 10), not its ID (901 to 910).
        // Flag columns left out of an INSERT keep their default, so types 1, 3 and 9 set no flag
        // and differ only in ID, code and description.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (501, 1, 'ROSSI MARIO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (901, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (902, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (903, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDITC) VALUES (904, 'ESAMI', 4, 'AUDIT C', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TEST_DROGHE, VERBPRELLIQBIO)
  VALUES (905, 'ESAMI', 5, 'DROGHE', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_VDT) VALUES (906, 'ESAMI', 6, 'VDT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VESTIBOLARE) VALUES (907, 'ESAMI', 7, 'VESTIB', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISIOTEST, QUEST_VDT)
  VALUES (908, 'ESAMI', 8, 'VISIONE', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (909, 'ESAMI', 9, 'ALTRO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISMED_DROGHE, QUEST_AGE)
  VALUES (910, 'ESAMI', 10, 'DROGHE MEDICO', 'S', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA) VALUES (100, 501, 1, '2024-06-15', 1);
)SQL"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    void TearDown() override
    {
        // Switches and settings are set through free functions, not held by the fixture, so they
        // are cleared here or the next test would inherit them.
        test::SpegniInterruttori();
        test::SvuotaPersonalizzazioni();
    }
    // The company is fixed to 1. The caller picks a code not yet in use: the tests count up from
    // 200 or add the exam type to 300.
    void Visita(int codice, const char *data, int esame, int dipendente = 501)
    {
        t.Esegui(QStringLiteral("INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, COD_ESA) VALUES (%1, %2, 1, "
                                "'%3', %4)")
                     .arg(codice)
                     .arg(dipendente)
                     .arg(QString::fromLatin1(data))
                     .arg(esame));
    }
};

// Every case asks about the same visit 100. The dates pin both ends of the window: 2024-03-14 is
// out, 2024-03-15 is in, and 2024-06-16, the day after the visit, is out.
TEST_F(StampeVisita, ModulesOfTheThreeMonthsUpToTheVisit)
{
    using core::Interruttore;
    struct Caso {
        const char *nome;
        QList<std::pair<const char *, int>> visite; // date, exam
        std::optional<Interruttore> cliente;
        bool valutazioneErgoftalmologica;
        QList<int> attese;
    };
    // The lists are compared in order: 2 and 1 come first, then the other numbers ascending. Exam
    // 6 alone gives 14 only with the ergophthalmology setting on; "every module" includes the same
    // exam with it off, and 14 is absent.
    const QList<Caso> casi = {
        {"medical visit alone", {}, {}, false, {2, 1}},
        {"audiometry 3 months and 1 day before", {{"2024-03-14", 2}}, {}, false, {2, 1}},
        {"audiometry on the window's first day", {{"2024-03-15", 2}}, {}, false, {2, 1, 19, 20}},
        {"audiometry after the visit", {{"2024-06-16", 2}}, {}, false, {2, 1}},
        {"another employee's audiometry", {}, {}, false, {2, 1}},
        {"every module", {{"2024-05-01", 2}, {"2024-05-01", 3}, {"2024-05-01", 4}, {"2024-05-01", 5},
                          {"2024-05-01", 6}, {"2024-05-01", 7}}, {}, false, {2, 1, 5, 8, 9, 15, 18, 19, 20, 21}},
        {"ergophthalmology on", {{"2024-05-01", 6}}, {}, true, {2, 1, 14}},
        {"Corvasi", {{"2024-05-01", 2}, {"2024-05-01", 3}, {"2024-05-01", 5}, {"2024-05-01", 7}},
         Interruttore::ClienteCorvasi, false, {2, 1, 9}},
        {"Tolsati", {{"2024-05-01", 2}, {"2024-05-01", 3}}, Interruttore::ClienteTolsati, false, {2, 1, 18, 19}},
    };
    // Never reset between cases, so a new visit cannot take code 100, the one the DELETE spares.
    int codice = 200;
    for (const Caso &c : casi) {
        t.Esegui(u"DELETE FROM VISITE WHERE COD_VIS <> 100"_qs);
        for (const auto &[data, esame] : c.visite)
            Visita(++codice, data, esame);
        // Comparing through string_view compares the text; == on two const char pointers would
        // compare addresses. This case lists no visits because its audiometry belongs to employee
        // 502. The date lies inside the window, so only the employee can keep it out.
        if (std::string_view(c.nome) == "another employee's audiometry") {
            t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (502, 1, 'BIANCHI LUCA')"_qs);
            Visita(++codice, "2024-05-01", 2, 502);
        }
        // Cleared for each case, or the customer switch of one case would still be on in the next.
        test::SpegniInterruttori();
        if (c.cliente)
            test::AccendiInterruttori([i = *c.cliente](Interruttore x) { return x == i; });
        // Set also when false, so that the case that turns it on does not affect those after it.
        test::Personalizzazioni()->SetVAL_ERG(c.valutazioneErgoftalmologica);
        EXPECT_EQ(CaricaStampeVisita(100, db()), c.attese) << c.nome;
    }
    // A visit that is not there still ticks the record and the certificate.
    EXPECT_EQ(CaricaStampeVisita(999, db()), (QList<int>{2, 1}));
}

TEST_F(StampeVisita, AttributesOfTheExamType)
{
    struct Caso {
        int esame;
        quint32 attesa;
    };
    // Types 5, 7, 9 and 10 also carry bit 5, the others do not; type 9, with no flag, gives bit 5
    // alone. For type 8 the expected value is 65536 + 131072 = 196608.
    const QList<Caso> casi = {
        {1, Bit(6)},
        {2, Bit(7)},
        {3, Bit(8)},
        {4, Bit(13)},
        {5, Bit(5) | Bit(10) | Bit(11)},
        {6, Bit(17)},
        {7, Bit(5) | Bit(21)},
        // Visiotest comes before the VDT questionnaire, which still adds its bit.
        {8, Bit(16) | Bit(17)},
        {9, Bit(5)},
        {10, Bit(5) | Bit(14) | Bit(20)},
    };
    for (const Caso &c : casi) {
        Visita(300 + c.esame, "2024-01-10", c.esame);
        // Starts with a bit that no type in the table yields: it must survive, which shows that
        // the function adds to the mask and does not overwrite it.
        quint32 maschera = Bit(1);
        GetAttributiVisita(1, 300 + c.esame, maschera, db());
        EXPECT_EQ(maschera, c.attesa | Bit(1)) << c.esame;
    }
    // Not found, or not of that company: no bit.
    quint32 maschera = 0;
    // Both calls share one mask that starts at 0, so a bit added by either is seen. Visit 100
    // exists but belongs to company 1, not 2.
    GetAttributiVisita(1, 999, maschera, db());
    GetAttributiVisita(2, 100, maschera, db());
    EXPECT_EQ(maschera, 0u);
}

} // namespace
