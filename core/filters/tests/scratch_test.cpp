/*
 * Runs a series of SQL statements on a temporary database and prints the row count and first
 * column, or the error text. It asserts nothing about the results, so they have to be read in the
 * output. The statements try long parameters on a short column, LIKE with an escape character,
 * month arithmetic and day ranges.
 */
#include "tests/support/databasetemporaneo.h"
#include <gtest/gtest.h>
#include <iostream>
using namespace vorkan;
static void prova(test::DatabaseTemporaneo &t, const core::ComandoSql &c)
{
    // A statement refused with fb::Error is printed and the next one still runs; an exception of
    // another type would leave prova and end the test.
    try {
        auto rs = t.db().Seleziona(c);
        std::cout << "OK rows=" << rs.ContaRighe() << " : " << c.sql().toStdString() << "\n";
        for (int i = 0; i < rs.ContaRighe(); ++i) std::cout << "   " << rs.valore(i,0).toString().toStdString() << "\n";
    } catch (const core::fb::Error &e) {
        std::cout << "ERR " << c.sql().toStdString() << " -> " << e.messaggio().toStdString() << "\n";
    }
}
TEST(Scratch, Esperimenti)
{
    test::DatabaseTemporaneo t(u"CREATE TABLE T (A INTEGER, B VARCHAR(10), D DATE);"
        "INSERT INTO T VALUES (1, 'abc', '01/31/2021 10:30:00');"
        "INSERT INTO T VALUES (2, 'a%c', '02/28/2021');"_qs);
    // Forty characters against the ten of column B, or 42 with the two percent signs added, to see
    // how a parameter longer than its column is taken.
    QString lungo(40, u'x');
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B LIKE "_qs).Parametro(u"%"_qs + lungo + u"%"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B = "_qs).Parametro(lungo));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B LIKE CAST("_qs).Parametro(u"%"_qs + lungo + u"%"_qs).Testo(u" AS VARCHAR(1000))"_qs));
    // The pattern sent is a\%%, a literal percent sign after the a and then anything, which fits
    // a%c but not abc.
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B LIKE "_qs).Parametro(u"a\\%%"_qs).Testo(u" ESCAPE '\\'"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE UPPER(B) LIKE "_qs).Parametro(u"%"_qs + lungo + u"%"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B >= "_qs).Parametro(lungo));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B IN ("_qs).Parametro(lungo).Testo(u")"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT CAST(DATEADD(MONTH, 1, D) - 1 AS VARCHAR(30)) FROM T"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT CAST(DATEADD(-1 DAY TO DATEADD(MONTH, 1, D)) AS VARCHAR(30)) FROM T"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE D BETWEEN "_qs).Parametro(QDate(2021,1,31)).Testo(u" AND "_qs).Parametro(QDate(2021,1,31)));
    // Row 1 was inserted with the time 10:30, so these bounds span the whole of 31 January, where
    // the statement before gives the same bare date twice.
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE D BETWEEN "_qs).Parametro(core::Valore::Momento{QDate(2021,1,31), QTime(0,0)}).Testo(u" AND "_qs).Parametro(core::Valore::Momento{QDate(2021,1,31), QTime(23,59,59,999)}));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE CAST(D AS DATE) = "_qs).Parametro(QDate(2021,1,31)));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE DATEADD(MONTH, 1, D) - 1 BETWEEN "_qs).Parametro(QDate(2021,2,27)).Testo(u" AND "_qs).Parametro(QDate(2021,2,28)));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE "_qs).Parametro(1).Testo(u" = 1"_qs));
    prova(t, core::ComandoSql().Testo(u"SELECT A FROM T WHERE B LIKE "_qs).Parametro(u"%"_qs + lungo + u"%"_qs).Testo(u" ESCAPE '\\'"_qs));
}
