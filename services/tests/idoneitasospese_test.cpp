/*
 * Checks how ContaIdoneitaSospese counts employees whose fitness is still suspended. The
 * parameterised cases share one body, which replaces the code tables, inserts the case's visits
 * and compares the count. Two further tests open their own archive, since they need rows the cases
 * cannot express: a second company, and no fitness codes.
 */
#include "services/idoneitasospese.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services;

namespace {

// Exams 1 "VISITA MEDICA" and 2 "AUDIOMETRIA"; fitness 1 fit, 2 and 3 suspensions in two
// letter cases. Visits are (code, employee, exam, date, fitness).
const QString kCodici = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'IDONEITA'' DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20011, 'IDONEITA'' DIPENDENTE', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (20012, 'IDONEITA'' DIPENDENTE', 2, 'INIDONEITA'' TEMPORANEA (SOSPENSIONE)', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (20013, 'IDONEITA'' DIPENDENTE', 3, 'Sospensione in attesa di esami', 'S')
)SQL"_qs;

// One row of VISITE; despite the name it may also hold a fit visit. A fitness of 0 matches none of
// the codes inserted here.
struct VisitaSospesa {
    int codice, dipendente, esame;
    const char *data;
    int idoneita;
};

struct CasoSospese {
    const char *nome;
    std::vector<VisitaSospesa> visite;
    int attese;
};

class Sospese : public test::ProvaSuArchivio, public ::testing::WithParamInterface<CasoSospese>
{ };

TEST_P(Sospese, Conta)
{
    t.Esegui(kCodici);
    // The company is fixed at 1, so the cases cannot tell companies apart.
    for (const VisitaSospesa &v : GetParam().visite)
        t.Esegui(
            u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT) VALUES (%1, %2, 1, %3, '%4', %5)"_qs
                .arg(v.codice)
                .arg(v.dipendente)
                .arg(v.esame)
                .arg(QString::fromLatin1(v.data))
                .arg(v.idoneita));
    EXPECT_EQ(ContaIdoneitaSospese(db()), GetParam().attese);
}

// In the first case three employees each end on a suspension, one of them for exam 2, so both
// exams count. In the fourth the June suspension supersedes the January one and is itself open,
// giving 1 and not 2.
const CasoSospese kCasi[] = {
    {"tre_sospesi_in_due_forme",
     {{1, 1, 1, "2025-01-10", 2}, {2, 2, 1, "2025-02-10", 3}, {3, 3, 2, "2025-03-10", 2}},
     3},
    // A later medical visit supersedes the suspension whatever its judgement; a later
    // audiometry does not.
    {"superata_da_visita_medica", {{1, 1, 1, "2025-01-10", 2}, {2, 1, 1, "2025-06-10", 0}}, 0},
    {"non_superata_da_altro_esame", {{1, 1, 1, "2025-01-10", 2}, {2, 1, 2, "2025-06-10", 1}}, 1},
    {"di_due_sospensioni_la_seconda", {{1, 1, 1, "2025-01-10", 2}, {2, 1, 1, "2025-06-10", 3}}, 1},
    {"idonei_non_contano", {{1, 1, 1, "2025-01-10", 1}}, 0},
};

// GoogleTest needs unique names made of letters, digits and underscores, so nome must keep to
// those.
INSTANTIATE_TEST_SUITE_P(Idoneita, Sospese, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<CasoSospese> &caso) {
                             return std::string(caso.param.nome);
                         });

// Company 2's employee of the same code, visited later, neither lifts company 1's
// employee's suspension nor counts it twice.
TEST(SospeseStessoCodice, AnotherCompanysEmployeeOfTheSameCodeLiftsNoSuspension)
{
    // Both employees have code 1 and differ in COD_AZI. Matching by code alone would let company
    // 2's June visit cancel the suspension. kCodici ends without a semicolon, so the text added to
    // it starts with one.
    test::ArchivioDiTest t;
    t.Esegui(kCodici + uR"SQL(;
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 2, 'ROSSI ALTRO');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT) VALUES (1, 1, 1, 1, '2025-01-10', 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, IDONEIT) VALUES (2, 1, 2, 1, '2025-06-10', 1)
)SQL"_qs);
    EXPECT_EQ(ContaIdoneitaSospese(&t.db()), 1);
}

TEST(SospeseSenzaCodici, NoSuspensionCodeNoCount)
{
    // The visit still carries fitness 2, but no description is left to mark that code as a
    // suspension.
    test::ArchivioDiTest t;
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'IDONEITA'' DIPENDENTE';\n"
             "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, IDONEIT) VALUES (1, 1, 1, '2025-01-10', 2)"_qs);
    EXPECT_EQ(ContaIdoneitaSospese(&t.db()), 0);
}

} // namespace
