/*
 * Runs the VIS_COVID record and its list against a temporary archive, then checks the date printed
 * on documents. The fixture stores one visit; each archive test builds or loads records for it,
 * saves through SalvaRecord and compares SQL text, key values or reloaded fields. A record carries
 * both column values and a separate set of keys, and the tests follow how those keys change on
 * save, load and copy. The last test needs no archive, but it changes the process-wide clock and
 * print choice and so has to put both back.
 */
#include "records/exams/vis_covid.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/globali.h"
#include "records/employee_visit/moduliesame.h"
#include "records/exams/registrazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Visit 120 of company 7.
class Covid : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The date text is month first: '03/15/2024' is read back further down as QDate(2024, 3,
        // 15).
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (7, 'Officine Sarde');"
                 "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (120, 7, 1, 1, '03/15/2024');"_qs);
    }
    // Company 0 drops the company condition, so Visita(120, 0) matches the rows of visit 120 in
    // companies 7 and 8 alike.
    static TFiltroVisita Visita(int codice, int azienda = 7)
    {
        TFiltroVisita f;
        f.SetCodice(codice);
        f.SetCOD_AZI(azienda);
        return f;
    }
    // The record starts in state tstrInsert, so its first SalvaRecord issues an INSERT and moves
    // it to tstrUpdate.
    std::unique_ptr<TR_Vis_Covid> Nuovo()
    {
        auto r = std::make_unique<TR_Vis_Covid>(tstrInsert, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        return r;
    }
    // Gives the keys as NAME=value in the order of GetChiavi, so a comparison checks their order
    // as well as their values.
    static QStringList Chiavi(const TMyRecord &r)
    {
        QStringList righe;
        for (const auto &c : r.GetChiavi())
            righe << c.nome + u'=' + c.valore.toString();
        return righe;
    }
};

TEST_F(Covid, InsertThenUpdateWriteTheFrameStatementsAndTheKeysFollow)
{
    auto r = Nuovo();
    // The setters have already stored 120 and 7 as column values, yet the keys stay 0 until a
    // save. They name the row as it stands in the archive, and there is none yet.
    EXPECT_EQ(Chiavi(*r), QStringList({u"COD_VIS=0"_qs, u"COD_AZI=0"_qs}));
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    // Answers never set go out as empty strings, not as NULL or 'N'.
    EXPECT_EQ(r->GetUltimoSQL(), u"INSERT INTO VIS_COVID (COD_VIS,COD_AZI,IGG,IGM,NOT_COV) VALUES (120,7,'','','')"_qs);
    EXPECT_EQ(Chiavi(*r), QStringList({u"COD_VIS=120"_qs, u"COD_AZI=7"_qs}));
    EXPECT_EQ(r->GetStato(), tstrUpdate);

    TRL_Vis_Covid lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120), true));
    TR_Vis_Covid *caricato = lista.GetCorrente();
    EXPECT_EQ(caricato->GetStato(), tstrUpdate);
    EXPECT_EQ(Chiavi(*caricato), QStringList({u"COD_VIS=120"_qs, u"COD_AZI=7"_qs}));
    // The three-state answers map 1 to 'S' and 2 to 'N'; 0 is the unanswered state written as ''
    // above.
    caricato->SetIGG(1);
    caricato->SetIGM(2);
    caricato->SetNOT_COV(u"ok"_qs);
    ASSERT_TRUE(SalvaRecord(caricato, false, false));
    EXPECT_EQ(caricato->GetUltimoSQL(), u"UPDATE VIS_COVID SET COD_VIS=120,COD_AZI=7,IGG='S',IGM='N',NOT_COV='ok'"
                                        " WHERE COD_VIS=120 AND COD_AZI=7"_qs);

    // A note with a quote, and a stored letter that is no three-state answer.
    caricato->SetNOT_COV(u"l'esito dell'esame"_qs);
    ASSERT_TRUE(SalvaRecord(caricato, false, false));
    t.Esegui(u"UPDATE VIS_COVID SET IGM = 'X' WHERE COD_VIS = 120;"_qs);
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120), true));
    EXPECT_EQ(lista.GetCorrente()->GetNOT_COV(), u"l'esito dell'esame"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetIGG(), 1);
    // The unknown letter 'X' reads as 0, unanswered. IGG keeps its stored 'S' because the
    // statement touched IGM alone.
    EXPECT_EQ(lista.GetCorrente()->GetIGM(), 0);
}

TEST_F(Covid, LoadWithTheExactlyOneFlagTellsNoRowFromTwoRows)
{
    TRL_Vis_Covid lista(db());
    // With the flag set, no row and two rows both return false. Only the error text separates
    // them: empty when nothing was found, filled when there were too many.
    EXPECT_FALSE(lista.CaricaPerVisita(Visita(120), true));
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());

    // The two rows share the visit and differ in company, so the company filter alone decides how
    // many match.
    t.Esegui(u"INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG) VALUES (120, 7, 'S');"
             "INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG) VALUES (120, 8, 'N');"_qs);
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120), true));
    EXPECT_EQ(lista.Conta(), 1);
    EXPECT_EQ(lista.GetCorrente()->GetCOD_AZI(), 7);

    // The visit code alone selects both rows.
    EXPECT_FALSE(lista.CaricaPerVisita(Visita(120, 0), true));
    // A refused load leaves the list empty instead of holding the two rows it found.
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"VIS_COVID"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"120"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_TRUE(lista.CaricaPerVisita(Visita(120, 0), false));
    EXPECT_EQ(lista.Conta(), 2);
}

TEST_F(Covid, CopyTakesTheKeyLinesOfItsOwnClassOnly)
{
    t.Esegui(u"INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG, NOT_COV) VALUES (120, 7, 'S', 'note');"_qs);
    TRL_Vis_Covid lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(120), true));

    TR_Visita altro(tstrUpdate, db());
    TR_Vis_Covid daAltro(tstrInsert, db());
    // The source is a record of another class, so nothing is taken from it and the target keeps
    // its constructor values.
    daAltro.CreaCopia(altro);
    EXPECT_EQ(Chiavi(daAltro), QStringList({u"COD_VIS=0"_qs, u"COD_AZI=0"_qs}));
    EXPECT_EQ(daAltro.GetIGG(), 0);

    TR_Vis_Covid copia(tstrInsert, db());
    copia.CreaCopia(*lista.GetCorrente());
    EXPECT_EQ(copia.GetNOT_COV(), u"note"_qs);
    EXPECT_EQ(Chiavi(copia), QStringList({u"COD_VIS=120"_qs, u"COD_AZI=7"_qs}));
    // The copy brought the keys 120 and 7 along, so Cancella can find the row although this record
    // was never loaded itself.
    copia.SetStato(tstrDelete);
    ASSERT_TRUE(copia.Cancella()) << copia.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"VIS_COVID"_qs), 0);
}

TEST_F(Covid, VisitIsReadOnEveryCallAndCodeZeroIsNoVisit)
{
    TR_Vis_Covid r(tstrInsert, db());
    EXPECT_EQ(r.GetVisita()->GetCOD_VIS(), 0); // code 0: not every visit
    r.SetCOD_VIS(120);
    EXPECT_EQ(r.GetVisita()->GetDAT_VIS(), QDate(2024, 3, 15));
    // The row is changed behind the record's back. A visit cached by the first call would still
    // show the 15th.
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/16/2024' WHERE COD_VIS = 120;"_qs);
    EXPECT_EQ(r.GetVisita()->GetDAT_VIS(), QDate(2024, 3, 16));
    r.SetCOD_VIS(121);
    // An unknown code yields a visit record with code 0, not a null pointer, so callers test the
    // code.
    EXPECT_EQ(r.GetVisita()->GetCOD_VIS(), 0);
}

TEST_F(Covid, RegisteredModuleCreatesCopiesAndLoads)
{
    // Registration has to come first, since the lookup below reads what it fills in.
    RegistraModuliEsami();
    const OperazioniModuloEsame *op = OperazioniModulo(ModuloEsame::Covid);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->tabella, u"VIS_COVID"_qs);
    EXPECT_FALSE(op->scriviXML);
    auto vuoto = op->creaVuoto(tstrInsert, db());
    // The record is handled through the module's functions only, and it needs its visit and
    // company before it can be saved as row 120, 7.
    op->impostaVisita(*vuoto, 120, 7);
    ASSERT_TRUE(SalvaRecord(vuoto.get(), false, false));
    auto lista = op->caricaPerVisita(db(), Visita(120), true);
    ASSERT_EQ(lista->Conta(), 1);
}

TEST(DataEmissione, FollowsThePrintDateChoiceAndTheFixedClock)
{
    // Fixes today at 2 June 2025, so the expected text 02/06/2025 (day first) does not depend on
    // when the test runs.
    ImpostaOrologio(QDateTime(QDate(2025, 6, 2), QTime(9, 30)));
    const QDate visita(2024, 3, 15);
    const struct {
        TSceltaDataStampa scelta;
        QString atteso;
    } casi[] = {
        {TSceltaDataStampa::DataOdierna, u"02/06/2025"_qs},
        {TSceltaDataStampa::DataVisitaMedica, u"15/03/2024"_qs},
        {TSceltaDataStampa::DataVuota, QString()},
    };
    for (const auto &c : casi) {
        SceltaDataStampa = c.scelta;
        EXPECT_EQ(DataEmissioneStampa(visita), c.atteso);
    }
    // Both settings outlive the test, so they are restored here; an empty date-time hands the
    // clock back to the system.
    SceltaDataStampa = TSceltaDataStampa::DataOdierna;
    ImpostaOrologio({});
    EXPECT_EQ(Oggi(), QDate::currentDate());
}

} // namespace
