/*
 * Checks that UltimeVisitePerEsame maps each exam of one employee to the date of the latest visit.
 * Visits are inserted out of date order, with code 0 so that the database draws their keys, and
 * the other employee's later visit for exam 2 must not count.
 */
#include "records/employee_visit/ultimevisite.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::records;

namespace {

using UltimeVisite = test::DipendentiVisiteTest;

TEST_F(UltimeVisite, LatestDatePerExamOfTheEmployeeOnly)
{
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (11, 1, 'BIANCHI LUCA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, 10, 1, '03/15/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, 10, 1, '01/10/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, 10, 1, '06/01/2022');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, 10, 2, '05/20/2021');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (0, 1, 10, 3);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, 11, 2, '07/07/2025');
)SQL"_qs);
    // The entry for exam 9 is a leftover that must disappear: the function replaces the map, it
    // does not add to it.
    QHash<int, QDate> ultime{{9, QDate(2000, 1, 1)}};
    VORKAN_ASSERT_OK(UltimeVisitePerEsame(10, ultime, db()));
    // A visit without a date tells no latest date.
    EXPECT_EQ(ultime, (QHash<int, QDate>{{1, QDate(2024, 1, 10)}, {2, QDate(2021, 5, 20)}}));
    // Employee 12 has no visits: that is a success with an empty map, not an error.
    VORKAN_ASSERT_OK(UltimeVisitePerEsame(12, ultime, db()));
    EXPECT_TRUE(ultime.isEmpty());
}

} // namespace
