/*
 * Checks quotes, made of a heading in PREVENTIVI and priced rows tied to it by year and number.
 * Saving a new heading assigns the number, and the rows are then saved under that pair, so a test
 * creates the heading first. The fixture's helpers do both steps and read the rows back as text.
 * The tests cover numbering, loading and updating a heading, replacing rows, the order of the list
 * and deletion of a quote with its rows.
 */
#include "records/company/preventivi.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Preventivi : public test::ProvaSuArchivio
{
protected:
    // A new quote of the year, saved; its number (0 when the save failed).
    int nuovo(int anno, const QString &azienda)
    {
        // The number is left unset so that the save chooses it; it is read from the record
        // afterwards.
        TR_Preventivo p(tstrInsert, db());
        p.SetANNO(anno);
        p.SetNOM_AZI(azienda);
        p.SetDT_PREV(QDate(anno, 3, 1));
        p.SetDT_ULMO(QDate(anno, 3, 1));
        p.SetSTATO(u"I"_qs);
        EXPECT_TRUE(SalvaRecord(&p, false, false)) << p.GetUltimoErrore().toStdString();
        return p.GetNUMERO();
    }
    // Replaces the rows of a quote with the given activities and prices. The rows get no year,
    // quote number or line number here: SalvaPerPreventivo supplies them. A failed ASSERT ends
    // this helper but not the test that called it.
    void righe(int anno, int numero, std::initializer_list<std::pair<const char16_t *, double>> voci)
    {
        TRL_Prev_Pres lista(db());
        for (const auto &[prestazione, prezzo] : voci) {
            auto r = std::make_unique<TR_Prev_Pres>(tstrInsert, db());
            r->SetTIP_PRE(u"S"_qs);
            r->SetPRESTAZ(QString::fromUtf16(prestazione));
            r->SetPREZZO(Money::FromDoubleRounded(prezzo));
            r->SetPERIODICITA(u"P"_qs);
            // The list takes ownership of the row, so r must not be used after this.
            lista.Aggiungi(std::move(r));
        }
        ASSERT_TRUE(lista.SalvaPerPreventivo(anno, numero)) << lista.GetUltimoErrore().toStdString();
    }
    // "line activity price" of the stored rows of the quote.
    QStringList lette(int anno, int numero)
    {
        TRL_Prev_Pres lista(db());
        // A quote without rows makes the load return false with no error text, which is accepted
        // here and yields an empty list.
        EXPECT_TRUE(lista.CaricaPerPreventivo(anno, numero) || lista.GetUltimoErrore().isEmpty());
        QStringList r;
        for (int i = 0; i < lista.Conta(); ++i)
            r << QStringLiteral("%1 %2 %3")
                     .arg(lista.Elemento(i)->GetNR_RIGA())
                     .arg(lista.Elemento(i)->GetPRESTAZ(), lista.Elemento(i)->GetPREZZO().ToText(2));
        return r;
    }
};

TEST_F(Preventivi, NewQuotesAreNumberedWithinTheirYear)
{
    QString errore;
    // Asking for the next number does not reserve it: the quote saved right after still gets 1.
    EXPECT_EQ(TR_Preventivo::ProssimoNumero(2031, errore, db()), 1);
    EXPECT_EQ(nuovo(2031, u"ALFA"_qs), 1);
    EXPECT_EQ(nuovo(2031, u"BETA"_qs), 2);
    // Each year counts for itself, so 2032 starts from 1 while 2031 has reached 2.
    EXPECT_EQ(nuovo(2032, u"GAMMA"_qs), 1);
    EXPECT_EQ(TR_Preventivo::ProssimoNumero(2031, errore, db()), 3);
    // A number already taken by another workstation is skipped, not refused.
    t.Esegui(u"INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO)"
             " VALUES (2031, 3, 'ALTRA', '03/01/2031', 'I', '03/01/2031');"_qs);
    // Number 3 was taken by the SQL insert, so the new quote gets 4.
    EXPECT_EQ(nuovo(2031, u"DELTA"_qs), 4);
}

TEST_F(Preventivi, HeadingIsStoredAsTypedAndTrimmed)
{
    TR_Preventivo p(tstrInsert, db());
    p.SetANNO(2031);
    // A number set by hand is kept, although the next free one for an empty year would be 1.
    p.SetNUMERO(7);
    p.SetNOM_AZI(u"  L'Officina \"Rossi\"; s.r.l.  "_qs);
    p.SetCOM_LEG(u"FORLÌ"_qs);
    p.SetPAR_IVA(u"01234567890"_qs);
    p.SetDT_PREV(QDate(2031, 5, 2));
    p.SetDT_ULMO(QDate(2031, 5, 3));
    p.SetSTATO(u"V"_qs);
    p.SetNOTE(u"prima riga\r\n  seconda  "_qs);
    ASSERT_TRUE(SalvaRecord(&p, false, false)) << p.GetUltimoErrore().toStdString();
    EXPECT_EQ(p.GetNUMERO(), 7);

    TR_Preventivo letto(tstrNessuno, db());
    ASSERT_TRUE(letto.Carica(2031, 7)) << letto.GetUltimoErrore().toStdString();
    // The company name loses its outer spaces, while the quotes, apostrophe and semicolon inside
    // it stay.
    EXPECT_EQ(letto.GetNOM_AZI(), u"L'Officina \"Rossi\"; s.r.l."_qs);
    EXPECT_EQ(letto.GetCOM_LEG(), u"FORLÌ"_qs);
    EXPECT_EQ(letto.GetPAR_IVA(), u"01234567890"_qs);
    EXPECT_EQ(letto.GetDT_PREV(), QDate(2031, 5, 2));
    EXPECT_EQ(letto.GetSTATO(), u"V"_qs);
    // Notes are not trimmed: the line break, the indent and the trailing spaces come back as
    // typed.
    EXPECT_EQ(letto.GetNOTE(), u"prima riga\r\n  seconda  "_qs);

    // Saving the loaded quote updates it in place.
    letto.SetSTATO(u"P"_qs);
    // Loading has to leave the record in update state; it was created with tstrNessuno and no
    // state is set by hand here.
    ASSERT_TRUE(SalvaRecord(&letto, false, false)) << letto.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT STATO FROM PREVENTIVI WHERE ANNO = 2031 AND NUMERO = 7"_qs).toString(), u"P"_qs);

    TR_Preventivo assente(tstrNessuno, db());
    // A quote that does not exist is not an error: the load returns false and the error text stays
    // empty.
    EXPECT_FALSE(assente.Carica(2031, 8));
    EXPECT_TRUE(assente.GetUltimoErrore().isEmpty());
}

TEST_F(Preventivi, RowsAreReplacedAndNumberedInListOrder)
{
    const int numero = nuovo(2031, u"ALFA"_qs);
    righe(2031, numero, {{u"SOPRALLUOGO", 100}, {u"FORMAZIONE", 1234.5}, {u"RELAZIONE", 0.125}});
    // Lines are numbered from 1 in the order they were added. Prices are kept to the cent, so
    // 0.125 becomes 0,13.
    EXPECT_EQ(lette(2031, numero),
              (QStringList{u"1 SOPRALLUOGO 100,00"_qs, u"2 FORMAZIONE 1234,50"_qs, u"3 RELAZIONE 0,13"_qs}));
    righe(2031, numero, {{u"FORMAZIONE", 80}});
    // Saving one row over three leaves one, and numbering starts again from 1.
    EXPECT_EQ(lette(2031, numero), QStringList{u"1 FORMAZIONE 80,00"_qs});
    EXPECT_EQ(lette(2031, numero + 1), QStringList{});
}

TEST_F(Preventivi, ListIsNewestFirstAndDeleteTakesHeadingAndRows)
{
    const int a = nuovo(2031, u"ALFA"_qs);
    const int b = nuovo(2031, u"BETA"_qs);
    const int c = nuovo(2032, u"GAMMA"_qs);
    righe(2031, a, {{u"SOPRALLUOGO", 10}});
    righe(2031, b, {{u"FORMAZIONE", 20}});

    TRL_Preventivi lista(db());
    ASSERT_TRUE(lista.CaricaTutti()) << lista.GetUltimoErrore().toStdString();
    // Only quotes after 2030 are collected, so earlier ones already in the archive do not disturb
    // the comparison.
    QStringList ordine;
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista.Elemento(i)->GetANNO() > 2030)
            ordine << QStringLiteral("%1/%2 %3").arg(lista.Elemento(i)->GetANNO()).arg(lista.Elemento(i)->GetNUMERO()).arg(lista.Elemento(i)->GetNOM_AZI());
    // The later year comes first, and within 2031 the higher number, so BETA stands before ALFA.
    EXPECT_EQ(ordine, (QStringList{u"2032/%1 GAMMA"_qs.arg(c), u"2031/%1 BETA"_qs.arg(b), u"2031/%1 ALFA"_qs.arg(a)}));

    QString errore;
    ASSERT_TRUE(EliminaPreventivo(2031, a, errore, db())) << errore.toStdString();
    TR_Preventivo p(tstrNessuno, db());
    EXPECT_FALSE(p.Carica(2031, a));
    EXPECT_EQ(lette(2031, a), QStringList{});
    // The other quote of the same year keeps its rows and, as the last check shows, its heading:
    // the deletion goes by year and number together.
    EXPECT_EQ(lette(2031, b), QStringList{u"1 FORMAZIONE 20,00"_qs});
    EXPECT_TRUE(p.Carica(2031, b));
}

} // namespace
