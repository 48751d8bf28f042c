/*
 * Tests visits and their child records against a database: saving and loading, filters, code
 * lookups, the merge of an imported visit, XML export, the journal and the separate saving of the
 * visit time. The tests write through SalvaRecord or plain SQL, load through the list classes and
 * compare either the loaded members or the raw columns. Raw SQL is used where a record would not
 * write a value itself, or where the stored form matters. SQL dates are written month first, while
 * the XML shows them day first.
 */
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

#include "core/base/globali.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

#include <functional>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// Fixture with two employees and helpers to store and load visits. Tests count on keys being
// handed out from 1, so the first visit a test stores has code 1.
class VisitaTest : public test::DipendentiVisiteTest
{
protected:
    void SetUp() override
    {
        // Inserted with COD_DIP 0 and addressed afterwards as employees 1 and 2. ROSSI has the
        // lower code but BIANCHI the lower name, so sorting by name and sorting by code give
        // different results. The birth date '05/04/1980' is 4 May.
        t.Esegui(
            u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, COD_REP) VALUES (0, 1, 'ROSSI MARIO', '05/04/1980', 1);"
            "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP) VALUES (0, 1, 'BIANCHI ANNA', 2);"_qs);
    }

    // Stores a visit with just its keys, exam and date, leaving everything else at the defaults of
    // a new record, and returns the code the save assigned. An invalid date, passed as {}, is
    // accepted and stands for a visit without one.
    int NuovaVisita(int dipendente, int esame, const QDate &data, int azienda = 1)
    {
        TR_Visita v(tstrInsert);
        v.SetCOD_AZI(azienda);
        v.SetCOD_DIP(dipendente);
        v.SetCOD_ESA(esame);
        v.SetDAT_VIS(data);
        VORKAN_EXPECT_OK(SalvaRecord(&v, false, false), v);
        return v.GetCOD_VIS();
    }

    // Loads one visit by its code. The returned list owns the record, so a caller that keeps the
    // GetCorrente pointer must keep the list as well; chained calls on the temporary are good only
    // until the end of their statement.
    std::unique_ptr<TRL_Visita> Carica(int codice)
    {
        auto lista = std::make_unique<TRL_Visita>();
        TFiltroVisita f;
        f.SetCodice(codice);
        // The last argument asks for exactly one row. LoaderAppliesTheFilterAndTheOrder shows the
        // effect: with two matches the load returns false and the list is empty.
        VORKAN_EXPECT_OK(lista->Carica(f, {}, false, true), lista);
        return lista;
    }

    // Codes in the order of the list, so one comparison checks both which visits were loaded and
    // how they were sorted.
    static QList<int> Codici(const TRL_Visita &l)
    {
        QList<int> c;
        for (int i = 0; i < l.Conta(); ++i)
            c << l.Elemento(i)->GetCOD_VIS();
        return c;
    }
};

// Full round trip of a visit: defaults of a new record, insert, load of every column, update and a
// second load.
TEST_F(VisitaTest, InsertTakesKeysFromTheGeneratorAndLoadsBackEveryColumn)
{
    TR_Visita v(tstrInsert);
    EXPECT_TRUE(v.GetFATTURA());
    EXPECT_EQ(v.GetAPE_CHI(), 2);
    RiempiVisita(v);
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    EXPECT_EQ(v.GetCOD_VIS(), 1);
    // The generated code has to reach the key values as well as the member, since later updates
    // find the row by its key.
    EXPECT_EQ(v.ValoreChiave(u"COD_VIS"_qs).toInt(), 1);
    // The comma is part of the search: "NOT_IDO," does not match NOT_IDO_NEW, which the insert
    // does write.
    EXPECT_FALSE(v.GetUltimoSQL().contains(u"NOT_IDO,"_qs));
    EXPECT_FALSE(v.GetUltimoSQL().contains(u"LAST_MODIFIED"_qs));
    EXPECT_TRUE(t.Scalare(u"SELECT NOT_IDO FROM VISITE"_qs).isNull());
    // APE_CHI is a number in the record and a letter in the table: 1 is stored as 'A'. IDO_LVN,
    // checked next, stays a number.
    EXPECT_EQ(t.Scalare(u"SELECT APE_CHI FROM VISITE"_qs).toString(), u"A"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT IDO_LVN FROM VISITE"_qs).toInt(), 2);

    // The record never writes these two columns, so SQL fills them to show that loading still
    // reads them.
    t.Esegui(u"UPDATE VISITE SET NOT_IDO = 'vecchie note', NOT_IDO_2 = 'altre'"_qs);
    auto lista = Carica(1);
    TR_Visita *l = lista->GetCorrente();
    EXPECT_EQ(l->GetCOD_AZI(), 1);
    EXPECT_EQ(l->GetCOD_DIP(), 1);
    EXPECT_EQ(l->GetCOD_ESA(), kEsameVisitaMedica);
    EXPECT_EQ(l->GetCOD_MAN(), 1);
    EXPECT_EQ(l->GetCOD_MA1(), 2);
    // RiempiVisita gives roles 1 and 2 but no third, which loads back as 0.
    EXPECT_EQ(l->GetCOD_MA2(), 0);
    EXPECT_EQ(l->GetDAT_VIS(), QDate(2023, 6, 15));
    EXPECT_EQ(l->GetCOD_SCA(), 1);
    EXPECT_EQ(l->GetCOD_RIS(), 1);
    EXPECT_EQ(l->GetCOD_ESI(), 4);
    EXPECT_EQ(l->GetVAL_RIS(), u"nella norma"_qs);
    // Line breaks survive as CR LF, and the accented letters of NOT_IDO_NEW a few lines down must
    // survive the database character set too.
    EXPECT_EQ(l->GetNOTE(), u"note\r\ndella visita"_qs);
    EXPECT_EQ(l->GetIDONEIT(), 1);
    EXPECT_EQ(l->GetNOT_IDO(), u"vecchie note"_qs);
    EXPECT_EQ(l->GetNOT_IDO_2(), u"altre"_qs);
    EXPECT_EQ(l->GetNOT_IDO_NEW(), u"idoneo con prescrizioni: è così"_qs);
    EXPECT_EQ(l->GetPESO(), 80);
    EXPECT_EQ(l->GetFREQUENZA(), 70);
    EXPECT_EQ(l->GetPRESS_MIN(), 80);
    EXPECT_EQ(l->GetPRESS_MAX(), 120);
    EXPECT_EQ(l->GetPAT_ATT(), u"nessuna"_qs);
    EXPECT_EQ(l->GetTIP_VIS(), 2);
    EXPECT_EQ(l->GetTIP_PER(), 1);
    EXPECT_EQ(l->GetMOT_PER(), u"periodica"_qs);
    EXPECT_EQ(l->GetVAL_CON(), u"valutazioni"_qs);
    EXPECT_EQ(l->GetDAT_TID(), QDate(2023, 6, 16));
    EXPECT_EQ(l->GetTIP_TID(), u"brevi manu"_qs);
    EXPECT_EQ(l->GetANA_INT(), u"intercorrente"_qs);
    EXPECT_TRUE(l->GetCON_ESP());
    EXPECT_EQ(l->GetNOT_COE(), u"esposizione"_qs);
    EXPECT_EQ(l->GetGG_IDO(), 30);
    EXPECT_TRUE(l->GetESP_PRE());
    EXPECT_EQ(l->GetIDO_LVN(), 2);
    EXPECT_FALSE(l->GetFATTURA());
    EXPECT_EQ(l->GetDAT_ESP_IDO(), QDate(2023, 6, 15));
    EXPECT_EQ(l->GetDAT_TI_DIP(), QDate(2023, 6, 17));
    EXPECT_EQ(l->GetTIP_TI_DIP(), u"e-mail"_qs);
    EXPECT_EQ(l->GetORA_VIS(), u"09:30"_qs);
    EXPECT_EQ(l->GetDAT_SCAD(), QDate(2024, 6, 14));
    EXPECT_TRUE(l->GetNO_SCAD());
    EXPECT_TRUE(l->GetIS_ALTE());
    EXPECT_TRUE(l->GetNO_AL3B());
    EXPECT_EQ(l->GetNUM_FAT(), u"12/A"_qs);
    EXPECT_EQ(l->GetANN_FAT(), 2023);
    EXPECT_EQ(l->GetFIRMA(), u"Dott. Pinna"_qs);
    EXPECT_EQ(l->GetDAT_SCA_FORCED(), QDate(2024, 1, 31));
    EXPECT_EQ(l->GetAPE_CHI(), 1);
    EXPECT_EQ(l->GetDES_MAC(), u"riaperta"_qs);
    EXPECT_FALSE(l->GetDAT_EXP().isValid());

    // The update writes back neither of the older fitness notes.
    l->SetNOT_IDO(u"cambiata"_qs);
    // Changed along with the old note so that the update has something real to write: afterwards
    // the 0 must be stored while the note is still "vecchie note".
    l->SetAPE_CHI(0);
    VORKAN_ASSERT_OK(SalvaRecord(l, false, false), l);
    EXPECT_EQ(t.Scalare(u"SELECT NOT_IDO FROM VISITE"_qs).toString(), u"vecchie note"_qs);
    EXPECT_EQ(Carica(1)->GetCorrente()->GetAPE_CHI(), 0);

    // Code 2 confirms that the update above took no new key from the generator.
    EXPECT_EQ(NuovaVisita(1, kEsameAudiometria, {}), 2);
    // No visit date is the zero date; no signer and no company doctor store an empty text.
    EXPECT_FALSE(Carica(2)->GetCorrente()->GetDAT_VIS().isValid());
    EXPECT_EQ(t.Scalare(u"SELECT FIRMA FROM VISITE WHERE COD_VIS = 2"_qs).toString().trimmed(), QString());
}

// On a portable copy a saved visit carries the date and time of its last change, which the export
// later compares with the moment of the last export.
TEST_F(VisitaTest, PortableCopyStampsInsertsAndUpdates)
{
    // The value list: 48 lines, and the two stamps on the portable copy.
    ImpostaOffline(false);
    TR_Visita righe(tstrUpdate);
    righe.RiempiValori(false);
    // The second RiempiValori must give 50 and not 98, so each call starts the list again and does
    // not append to the earlier values.
    EXPECT_EQ(righe.GetValori().size(), 48u);
    ImpostaOffline(true);
    righe.RiempiValori(false);
    EXPECT_EQ(righe.GetValori().size(), 50u);

    const int codice = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 1, 2));
    auto lista = Carica(codice);
    TR_Visita *v = lista->GetCorrente();
    EXPECT_EQ(v->GetLAST_MODIFIED(), QDate::currentDate());
    // The time is text down to the milliseconds: "08:00:00:000" has 12 characters.
    EXPECT_EQ(v->GetLAST_MODIFIED_HOUR().size(), 12);
    // A visit to delete carries no stamp.
    v->SetStato(tstrDelete);
    v->RiempiValori(false);
    for (const auto &campo : v->GetValori())
        EXPECT_NE(campo.nome, u"LAST_MODIFIED"_qs);
}

// Five visits of two employees, loaded under different filters. The same list object is used
// throughout, so each Carica must also replace what the previous one left.
TEST_F(VisitaTest, LoaderAppliesTheFilterAndTheOrder)
{
    // Visits a and b are employee 1's; c, d and e are employee 2's. c and e share employee, exam
    // and day, and d is the only audiometry: the tie and the single match are what the later cases
    // need.
    const int a = NuovaVisita(1, kEsameVisitaMedica, QDate(2022, 3, 1));
    const int b = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 3, 1));
    const int c = NuovaVisita(2, kEsameVisitaMedica, QDate(2023, 3, 1));
    const int d = NuovaVisita(2, kEsameAudiometria, QDate(2021, 5, 5));
    const int e = NuovaVisita(2, kEsameVisitaMedica, QDate(2023, 3, 1));

    TRL_Visita lista;
    ASSERT_TRUE(lista.Carica(TFiltroVisita(), u"COD_VIS"_qs, false, false));
    EXPECT_EQ(Codici(lista), (QList<int>{a, b, c, d, e}));

    TFiltroVisita perDipendente;
    perDipendente.SetCOD_DIP(1);
    ASSERT_TRUE(lista.Carica(perDipendente, u"DAT_VIS DESC"_qs, false, false));
    // Descending by date puts b, of 2023, before a, of 2022.
    EXPECT_EQ(Codici(lista), (QList<int>{b, a}));
    // Same filter, now with one row required: two matches make the load fail, and no partial
    // result stays in the list.
    EXPECT_FALSE(lista.Carica(perDipendente, {}, false, true));
    EXPECT_EQ(lista.Conta(), 0);

    TFiltroVisita periodo;
    periodo.SetDAT_VIS_DA(QDate(2023, 1, 1));
    periodo.SetDAT_VIS_A(QDate(2023, 12, 31));
    ASSERT_TRUE(lista.Carica(periodo, u"COD_VIS"_qs, false, false));
    // Of the five, a falls in 2022 and d in 2021, which leaves b, c and e.
    EXPECT_EQ(Codici(lista), (QList<int>{b, c, e}));
    // A range that ends before it starts is no range.
    periodo.SetDAT_VIS_A(QDate(2022, 12, 31));
    // With the end on 31 December 2022 and the start still on 1 January 2023, the range is ignored
    // and all five visits return; treated as a real range it would match none.
    ASSERT_TRUE(lista.Carica(periodo, u"COD_VIS"_qs, false, false));
    EXPECT_EQ(lista.Conta(), 5);

    // The latest per employee and exam: both visits of the same latest day stay.
    TFiltroVisita ultime;
    ultime.SetSoloUltima(true);
    ASSERT_TRUE(lista.Carica(ultime, u"COD_VIS"_qs, false, false));
    // Only a drops out, because b is a later visit of the same employee and exam. d stays although
    // it is the oldest of all, being the latest audiometry of its employee.
    EXPECT_EQ(Codici(lista), (QList<int>{b, c, d, e}));

    // By the employee's name, then by the order given.
    ASSERT_TRUE(lista.Carica(TFiltroVisita(), u"DAT_VIS, COD_VIS"_qs, true, false));
    // BIANCHI comes before ROSSI, so d, c and e lead. Within a name the given order applies: d is
    // of 2021, and c and e, on the same day, follow by code.
    EXPECT_EQ(Codici(lista), (QList<int>{d, c, e, a, b}));

    TFiltroVisita esame;
    esame.SetCOD_ESA(kEsameAudiometria);
    ASSERT_TRUE(lista.Carica(esame, {}, false, true));
    EXPECT_EQ(lista.GetCorrente()->GetCOD_VIS(), d);
}

// The record is filled in memory and never saved: descriptions and exam tests depend only on the
// codes set on it.
TEST_F(VisitaTest, LookupsAndExamTests)
{
    TR_Visita v(tstrUpdate);
    v.SetCOD_ESA(kEsameVisitaMedica);
    v.SetCOD_MAN(1);
    v.SetCOD_MA2(2);
    v.SetCOD_SCA(1);
    v.SetIDONEIT(kIdoneo);
    v.SetCOD_RIS(1);
    EXPECT_TRUE(v.IsVisitaMedica());
    EXPECT_FALSE(v.IsSpirometria());
    EXPECT_FALSE(v.EsamePrevedeAUDIO());
    // A visit can call for the alcohol test without the drug test, so the two answers are checked
    // separately.
    EXPECT_TRUE(v.EsamePrevedeALL3B_TEST_ALCOL());
    EXPECT_FALSE(v.EsamePrevedeALL3B_TEST_DROGHE());
    EXPECT_EQ(v.GetMansione()->GetDESCRIZ(), u"SALDATORE"_qs);
    EXPECT_EQ(v.GetMansioneS2()->GetDESCRIZ(), u"MAGAZZINIERE"_qs);
    EXPECT_EQ(v.GetScadenza()->GetDESCRIZ(), u"ANNUALE"_qs);
    EXPECT_EQ(v.GetScadenza()->GetMesi(), 12);
    EXPECT_EQ(v.GetIdoneita()->GetDESCRIZ(), u"IDONEO"_qs);
    EXPECT_EQ(v.GetRisultato()->GetDESCRIZ(), u"NELLA NORMA"_qs);

    // Changing the exam on a record whose exam was already looked up: every answer must follow the
    // new code and not the entry fetched earlier.
    v.SetCOD_ESA(kEsameAudiometria);
    EXPECT_FALSE(v.IsVisitaMedica());
    EXPECT_TRUE(v.EsamePrevedeAUDIO());
    EXPECT_TRUE(v.EsamePrevedeTITMUS());
    EXPECT_FALSE(v.EsamePrevedeVISIOTEST());
    v.SetCOD_ESA(kEsameSpirometria);
    EXPECT_TRUE(v.IsSpirometria());
    // A code without an entry empties the entry: never the previous exam's.
    v.SetCOD_ESA(77);
    EXPECT_EQ(v.GetEsame()->GetDESCRIZ(), QString());
    EXPECT_FALSE(v.IsSpirometria());
    // The same unknown code on a new record, where no earlier exam could have left its description
    // behind.
    TR_Visita nuova(tstrInsert);
    nuova.SetCOD_ESA(77);
    EXPECT_EQ(nuova.GetEsame()->GetDESCRIZ(), QString());
}

// Texts and records a visit derives from its codes, its signer and the history of its employee.
TEST_F(VisitaTest, JobRolesTextSigningDoctorAndHistoryAtADay)
{
    // Two history entries, from 1 January 2020 and 1 January 2023, differing in town so that the
    // checks can tell which one was picked.
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SPE_DOT) VALUES ('Dott. Pinna', 'Medicina del lavoro');"
             "INSERT INTO DIP_STORICO (COD_DIP, DAT_STO, COD_AZI, COM_DIP) VALUES (1, '01/01/2020', 1, 'CAGLIARI');"
             "INSERT INTO DIP_STORICO (COD_DIP, DAT_STO, COD_AZI, COM_DIP) VALUES (1, '01/01/2023', 1, 'SASSARI');"_qs);
    TR_Visita v(tstrUpdate);
    v.SetCOD_AZI(1);
    v.SetCOD_DIP(1);
    v.SetCOD_MAN(1);
    EXPECT_EQ(v.GetDescrizioneMansioni(), u"SALDATORE"_qs);
    v.SetCOD_MA2(2);
    // The role between the two, COD_MA1, is not set: it must add neither a blank entry nor a
    // second comma.
    EXPECT_EQ(v.GetDescrizioneMansioni(), u"SALDATORE, MAGAZZINIERE"_qs);

    // The signer is looked up by name in DOTTORI. The blanks around it stand for the padding a
    // stored signer can have, and they must not prevent the match.
    v.SetFIRMA(u"  Dott. Pinna  "_qs);
    const std::unique_ptr<TR_Dottore> dottore = v.GetDottore();
    ASSERT_NE(dottore, nullptr);
    EXPECT_EQ(dottore->GetSPE_DOT(), u"Medicina del lavoro"_qs);
    v.SetFIRMA(u"Dott. Nessuno"_qs);
    // A name without a doctor gives a null pointer, so callers must test the result before using
    // it. A found doctor belongs to the caller through the unique_ptr.
    EXPECT_EQ(v.GetDottore(), nullptr);

    // The entry in force is the latest one not after the given day: 1 June 2022 falls in the
    // first, 1 June 2024 in the second.
    EXPECT_EQ(v.GetStoricoDipendente(QDate(2022, 6, 1))->GetCOM_DIP(), u"CAGLIARI"_qs);
    EXPECT_EQ(v.GetStoricoDipendente(QDate(2024, 6, 1))->GetCOM_DIP(), u"SASSARI"_qs);
    // A day before the first entry gives an empty record, not a null pointer: the result is used
    // here without a test.
    EXPECT_TRUE(v.GetStoricoDipendente(QDate(2019, 6, 1))->GetCOM_DIP().isEmpty());
}

TEST_F(VisitaTest, EndOfEmploymentByKindAndReason)
{
    // Kind and reason count only as a pair. Of these nine, {2, 4} and {3, 3} mean the end of
    // employment, while the crossed pairs {2, 3} and {3, 4} do not, so testing either number alone
    // would be wrong. The values 99 and -1 show that unknown reasons simply give false.
    const struct {
        int tipo, motivo;
        bool fine;
    } casi[] = {
        {2, 4, true},  {3, 3, true},   {1, 4, false},  {1, 3, false}, {2, 3, false},
        {3, 4, false}, {2, 99, false}, {3, -1, false}, {0, 0, false},
    };
    for (const auto &c : casi) {
        TR_Visita v(tstrInsert);
        v.SetTIP_VIS(c.tipo);
        v.SetTIP_PER(c.motivo);
        EXPECT_EQ(v.IsFineRapporto(), c.fine) << c.tipo << " " << c.motivo;
    }
}

// ConfrontaImportazione compares a stored visit with an imported one, takes over what differs and
// adds a line to the log for each difference. It returns 2 when something changed and 1 when
// nothing did.
TEST_F(VisitaTest, MergeOfOneDifferingColumnGivesItsLine)
{
    // Stored texts end their lines with CR LF, those of the exchange with LF.
    const auto visita = [](bool importata = false) {
        // The two variants differ in line endings alone, so in the cases below the only difference
        // that may be reported is the one the case makes.
        const QString fine = importata ? u"\n"_qs : u"\r\n"_qs;
        auto v = std::make_unique<TR_Visita>(tstrUpdate);
        v->SetCOD_AZI(1);
        v->SetCOD_MAN(1);
        v->SetNOTE(u"prima riga"_qs + fine + u"seconda"_qs);
        v->SetNOT_IDO_NEW(u"limitazioni"_qs + fine + u"nei carichi"_qs);
        v->SetFIRMA(u"Dott. Pinna"_qs);
        v->SetDAT_SCAD(QDate(2025, 6, 30));
        v->SetIDO_LVN(1);
        return v;
    };
    // Each case names the expected log line and the single change made to the imported visit. The
    // lines are compared letter for letter.
    const struct {
        const char *riga;
        std::function<void(TR_Visita &)> cambia;
    } casi[] = {
        {"Visita - Mansione modificata", [](auto &v) { v.SetCOD_MAN(2); }},
        {"Visita - Note modificate", [](auto &v) { v.SetNOTE(u"altro"_qs); }},
        {"Visita - Note Idoneità New modificate", [](auto &v) { v.SetNOT_IDO_NEW(u"nessuna"_qs); }},
        {"Visita - Patologie attuali modificathe", [](auto &v) { v.SetPAT_ATT(u"ipertensione"_qs); }},
        {"Visita - Ioneità lavoro notturno modificato", [](auto &v) { v.SetIDO_LVN(2); }},
        {"Visita - Fatturabile modificata", [](auto &v) { v.SetFATTURA(false); }},
        {"Visita - Data scadenza modificata", [](auto &v) { v.SetDAT_SCAD(QDate(2026, 6, 30)); }},
        {"Visita - Firma dottore modificata", [](auto &v) { v.SetFIRMA(u"Dott. Serra"_qs); }},
        {"Visita - stato visita aperta chiusa forzata modificata", [](auto &v) { v.SetAPE_CHI(1); }},
        {"Visita - Data esportazione modificata", [](auto &v) { v.SetDAT_EXP(QDate(2025, 1, 2)); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riga);
        // Both visits are built again for every case, because the merge alters the stored one.
        auto memorizzata = visita();
        auto importata = visita(true);
        c.cambia(*importata);
        QStringList log;
        EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, &log), 2);
        // Exactly one line: a second would mean that the differing line endings, or a column the
        // case left alone, had been reported too.
        EXPECT_EQ(log, QStringList{QString::fromUtf8(c.riga)});
        // Repeating the comparison gives 1 because the first call has already copied the new value
        // into the stored visit. It also shows that a null log is accepted.
        EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, nullptr), 1);
    }
    // The exchange's LF, a stored signer padded to its CHAR width, no date either way and
    // the columns that are not compared: nothing changed.
    auto memorizzata = visita();
    memorizzata->SetFIRMA(u"Dott. Pinna   "_qs);
    // The stored side has the zero date and the imported side an invalid one. Both mean that there
    // is no date, so they must compare as equal.
    memorizzata->SetDAT_TID(DataZero());
    auto importata = visita(true);
    // Employee, exam, visit date and code differ on purpose: they are not among the compared
    // columns, and a code from another archive must not count as a change.
    importata->SetCOD_DIP(8);
    importata->SetCOD_ESA(kEsameAudiometria);
    importata->SetDAT_VIS(QDate(2024, 1, 1));
    importata->SetCOD_VIS(77);
    // Notes sent with CR LF, and the old fitness notes, which the visit reads but never
    // writes: a repeated import finds them the same.
    importata->SetNOTE(u"prima riga\r\nseconda"_qs);
    // Reporting these would repeat for ever: as the visit never writes them, the next import would
    // find the same difference again.
    importata->SetNOT_IDO(u"vecchie note"_qs);
    importata->SetNOT_IDO_2(u"altre vecchie note"_qs);
    QStringList log;
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*importata, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

// Child lists of a visit: loaded on a medical visit, left empty on another exam even when rows
// exist for it.
TEST_F(VisitaTest, RisksDiseasesAndJobsOfAMedicalVisit)
{
    const int medica = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    const int audio = NuovaVisita(1, kEsameAudiometria, QDate(2023, 6, 15));
    // The audiometry gets a risk row too, so that its empty list further down comes from the exam
    // type and not from a lack of data.
    for (int visita : {medica, audio}) {
        TR_Vis_Rischio r(tstrInsert);
        r.SetCOD_VIS(visita);
        r.SetCOD_AZI(1);
        r.SetCOD_RIS(7);
        r.SetIDO_PRZ(true);
        VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    }
    TR_Vis_Rischio piombo(tstrInsert);
    piombo.SetCOD_VIS(medica);
    piombo.SetCOD_AZI(1);
    piombo.SetCOD_RIS(8);
    piombo.SetNON_IDO(true);
    ASSERT_TRUE(SalvaRecord(&piombo, false, false));
    // One disease for each visit, so a list that ignored the visit code would hold two. The
    // department has site 3 and is the one employee 1 belongs to, which links both visits to that
    // site.
    t.Esegui(
        u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT, RIC_INA, PUN_INV)"
        " VALUES (%1, 1, 'Ipoacusia', '02/03/2023', 'I.1.05.H83.3', 'S', 12);"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, RIC_INA) VALUES (%2, 1, 'Altra', '12/30/1899', ' ');"
        "INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (1, 1, 'Officina', 3);"_qs.arg(medica)
            .arg(audio));

    auto lista = Carica(medica);
    TR_Visita *v = lista->GetCorrente();
    TRL_Vis_Rischio *rischi = v->GetRischi();
    ASSERT_EQ(rischi->Conta(), 2);
    // Flags are tied to the risk code and not to the position, so the test does not depend on the
    // order of the list. Risk 7 is also the one recognised as noise.
    for (int i = 0; i < rischi->Conta(); ++i) {
        TR_Vis_Rischio *r = rischi->Elemento(i);
        EXPECT_EQ(r->GetIDO_PRZ(), r->GetCOD_RIS() == 7);
        EXPECT_EQ(r->GetNON_IDO(), r->GetCOD_RIS() == 8);
        EXPECT_EQ(r->IsRischioRumore(), r->GetCOD_RIS() == 7);
    }
    TRL_Vis_Mal_Pro *malattie = v->GetMalattieProfessionali();
    ASSERT_EQ(malattie->Conta(), 1);
    // '02/03/2023' in the INSERT is 3 February.
    EXPECT_EQ(malattie->Elemento(0)->GetDAT_MAL(), QDate(2023, 2, 3));
    EXPECT_EQ(malattie->Elemento(0)->GetDES_MAL(), u"Ipoacusia"_qs);
    EXPECT_EQ(malattie->Elemento(0)->GetIDENT(), u"I.1.05.H83.3"_qs);
    // The column holds the letter 'S', which the record turns into 1.
    EXPECT_EQ(malattie->Elemento(0)->GetRIC_INA(), 1);

    // Not a medical visit: the lists are not loaded.
    auto altra = Carica(audio);
    EXPECT_EQ(altra->GetCorrente()->GetRischi()->Conta(), 0);
    EXPECT_EQ(altra->GetCorrente()->GetMalattieProfessionali()->Conta(), 0);

    // Every visit's diseases without a code; by the sites of the employees' departments.
    TRL_Vis_Mal_Pro tutte;
    // Without a visit code in the filter the exam type plays no part, so the audiometry's disease
    // is loaded as well.
    ASSERT_TRUE(tutte.CaricaPerVisita(TFiltroVisita(), false));
    EXPECT_EQ(tutte.Conta(), 2);
    TFiltroVisita siti;
    // One matching site is enough: 3 is the department's, 7 belongs to no department here.
    siti.SetListaCOD_STA({3, 7});
    ASSERT_TRUE(tutte.CaricaPerVisita(siti, false));
    EXPECT_EQ(tutte.Conta(), 2);
    siti.SetListaCOD_STA({7});
    // With site 7 alone nothing matches, and a load that finds no rows returns false.
    EXPECT_FALSE(tutte.CaricaPerVisita(siti, false));
}

TEST_F(VisitaTest, VaccinationsLoadByFilterAndByInvoice)
{
    const int visita = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    // Three rows that differ in date, billable flag and invoice, so that each filter below picks
    // out a different set: one still to invoice, one invoiced as 7 of 2023, one not billable.
    const struct {
        QDate data;
        bool fatturabile;
        const char *numero;
    } righe[] = {{QDate(2023, 5, 1), true, ""}, {QDate(2023, 1, 10), true, "7"}, {QDate(2022, 2, 2), false, ""}};
    for (const auto &r : righe) {
        TR_Vis_Vaccinazione v(tstrInsert);
        v.SetCOD_VIS(visita);
        v.SetCOD_AZI(1);
        v.SetCOD_VAC(1);
        v.SetDAT_VAC(r.data);
        v.SetPER_VAC(u"richiamo"_qs);
        v.SetFATTUR(r.fatturabile);
        v.SetNUM_FAT(QString::fromLatin1(r.numero));
        // The invoice year follows the number: an empty number starts with the terminating zero
        // and gives year 0, "7" gives 2023.
        v.SetANN_FAT(*r.numero ? 2023 : 0);
        VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    }
    auto lista = Carica(visita);
    TRL_Vis_Vaccinazione *vaccinazioni = lista->GetCorrente()->GetVaccinazioni();
    ASSERT_EQ(vaccinazioni->Conta(), 3);
    // The 2022 row was inserted last and comes first, so the visit's list is sorted by date and
    // not by insertion.
    EXPECT_EQ(vaccinazioni->Elemento(0)->GetDAT_VAC(), QDate(2022, 2, 2));
    EXPECT_EQ(vaccinazioni->Elemento(0)->GetVaccinazione()->GetDESCRIZ(), u"ANTITETANICA"_qs);

    TRL_Vis_Vaccinazione filtrate;
    TFiltroVisitaVaccinazione f;
    f.SetCOD_AZI(1);
    f.SetDAT_VAC_DA(QDate(2023, 1, 1));
    f.SetDAT_VAC_A(QDate(2023, 12, 31));
    f.SetFATTUR(1);
    ASSERT_TRUE(filtrate.CaricaPerFiltro(f, false));
    // The period and the billable flag leave the two rows of 2023.
    EXPECT_EQ(filtrate.Conta(), 2);
    // Adding the invoicing state 1 keeps the row without an invoice number, that of 1 May, so the
    // load can now ask for a single row.
    f.SetStatoFatturazione(1);
    ASSERT_TRUE(filtrate.CaricaPerFiltro(f, true));
    EXPECT_EQ(filtrate.GetCorrente()->GetDAT_VAC(), QDate(2023, 5, 1));

    // An invoice is identified by number and year together, here 7 of 2023, which leads to the row
    // of 10 January.
    TFiltroVisita fattura;
    fattura.SetCOD_AZI(1);
    fattura.SetNUM_FAT(u"7"_qs);
    fattura.SetANN_FAT(2023);
    ASSERT_TRUE(filtrate.CaricaPerVisita(fattura, true));
    EXPECT_EQ(filtrate.GetCorrente()->GetDAT_VAC(), QDate(2023, 1, 10));

    // A loaded row updates by its key.
    TR_Vis_Vaccinazione *riga = filtrate.GetCorrente();
    // The row came from a filtered list and not from its visit, yet it must carry the key it needs
    // to be updated.
    riga->SetNOT_VAC(u"braccio sinistro"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(riga, false, false), riga);
    EXPECT_EQ(t.Scalare(u"SELECT NOT_VAC FROM VIS_VACCINAZIONI WHERE NUM_FAT = '7'"_qs).toString(),
              u"braccio sinistro"_qs);
}

// Covers editing the personal history of a medical visit, and the empty record another exam gives
// in its place.
TEST_F(VisitaTest, PersonalAnamnesisOfAMedicalVisitSavesItsPregnancies)
{
    const int medica = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    const int audio = NuovaVisita(1, kEsameAudiometria, QDate(2023, 6, 15));
    // Both visits get a row with GRAVI 2. The audiometry's is there to detect a write that should
    // not reach it.
    t.Esegui(
        u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI, HOBBY, AVIS, FUMAT) VALUES (%1, 1, 2, 'vela', 'N', 1);"
        "INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI) VALUES (%2, 1, 2);"_qs.arg(medica)
            .arg(audio));
    auto lista = Carica(medica);
    TR_Vis_Anam_Per *anamnesi = lista->GetCorrente()->GetAnamPer();
    EXPECT_EQ(anamnesi->GetGRAVI(), 2);
    EXPECT_EQ(anamnesi->GetGravidanza()->GetDESCRIZ(), u"DUE"_qs);
    EXPECT_EQ(anamnesi->GetHOBBY(), u"vela"_qs);
    // AVIS is a letter in the table and a number in the record: 'N' loads as 2.
    EXPECT_EQ(anamnesi->GetAVIS(), 2);
    EXPECT_EQ(anamnesi->GetFumatore()->GetDESCRIZ(), u"NON FUMATORE"_qs);
    anamnesi->SetGRAVI(0);
    // The state is set by hand so that the save updates the existing row.
    anamnesi->SetStato(tstrUpdate);
    VORKAN_ASSERT_OK(SalvaRecord(anamnesi, false, false), anamnesi);
    EXPECT_EQ(t.Scalare(u"SELECT GRAVI FROM VIS_ANAM_PER WHERE COD_VIS = %1"_qs.arg(medica)).toInt(), 0);
    // A column that was not edited keeps its value, so the update must not blank what the user
    // left alone.
    EXPECT_EQ(t.Scalare(u"SELECT HOBBY FROM VIS_ANAM_PER WHERE COD_VIS = %1"_qs.arg(medica)).toString(), u"vela"_qs);

    // Not a medical visit: an empty record keyed 0, whose update reaches no row.
    auto altra = Carica(audio);
    TR_Vis_Anam_Per *vuota = altra->GetCorrente()->GetAnamPer();
    EXPECT_EQ(vuota->GetGRAVI(), 0);
    EXPECT_EQ(vuota->ValoreChiave(u"COD_VIS"_qs).toInt(), 0);
    vuota->SetStato(tstrUpdate);
    (void)SalvaRecord(vuota, false, false);
    // The row still holds 2, while the empty record holds 0: an update keyed on the real visit
    // code would have overwritten the pregnancies with that 0.
    EXPECT_EQ(t.Scalare(u"SELECT GRAVI FROM VIS_ANAM_PER WHERE COD_VIS = %1"_qs.arg(audio)).toInt(), 2);
}

// Exports a medical visit with one row in several child tables and checks the order, names and
// formatting of the elements, then exports an audiometry for contrast.
TEST_F(VisitaTest, WritesTheVisitElementWithItsDetails)
{
    const int codice = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    // Units of the risk: 4 dB(A), 3 ORE (kUnitaDecibel, kUnitaOre).
    t.Esegui(
        u"UPDATE VISITE SET COD_SCA = 1, APE_CHI = 'C', IDO_LVN = 1, COD_MAN = 99 WHERE COD_VIS = %1;"
        "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS, IDO_PRZ, NON_IDO)"
        " VALUES (%1, 1, 7, 4, '85', 3, 8, 'cuffie', 'S', 'N');"
        "INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (%1, 1, 2, 1);"
        "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (%1, 1, 1, '03/04/2023', 'S');"
        "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, DESCRIZ)"
        " VALUES (%1, 1, '12/30/1899', '12/30/1899', '1990-1995', 'Cantiere', 'descrizione');"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, RIC_INA) VALUES (%1, 1, 'Ipoacusia', '02/03/2023', '');"
        "INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, GRAVI, ATT_MOT) VALUES (%1, 1, 2, 2.5);"_qs.arg(codice));
    auto lista = Carica(codice);
    TR_Visita *v = lista->GetCorrente();
    pugi::xml_document doc;
    QStringList errori, log;
    // Of the two flags, the first adds the company and employee codes and the second the nested
    // details. Problems go to errori, the progress line to log.
    v->ScriviXML(doc.append_child("dipendente"), errori, true, true, &log);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    EXPECT_EQ(log, QStringList{u"Visita VISITA MEDICA del 15/06/2023 esportazione => OK"_qs});

    const pugi::xml_node esame = doc.child("dipendente").child("esame");
    ASSERT_TRUE(esame);
    QStringList nomi;
    for (pugi::xml_node n : esame.children())
        nomi << QString::fromUtf8(n.name());
    EXPECT_EQ(nomi.mid(0, 6),
              (QStringList{u"codiceAzienda"_qs, u"codiceDipendente"_qs, u"codice"_qs, u"dataVisita"_qs, u"tipoEsame"_qs,
                           u"mansione"_qs}));
    // Index 49 makes dataEsportazione the last of 50 elements taken from the visit's own columns;
    // the nested ones start right after it.
    EXPECT_EQ(nomi.indexOf(u"dataEsportazione"_qs), 49);
    // The order of the nested elements is fixed. The family and pathological histories, the
    // disabilities and the normopathologies have no rows in this test and still get an element.
    EXPECT_EQ(nomi.mid(50),
              (QStringList{u"anamnesiPatologica"_qs, u"anamnesiFamiliare"_qs, u"invalidita"_qs, u"normopatologie"_qs,
                           u"anamnesiPersonale"_qs, u"anamnesiLavorativa"_qs, u"malattieProfessionali"_qs,
                           u"programmaSorveglianzaSanitaria"_qs, u"rischio"_qs, u"vaccinazione"_qs}));
    EXPECT_FALSE(esame.child("lastModifiedOffLine"));
    EXPECT_STREQ(esame.child_value("codice"), QByteArray::number(codice).constData());
    EXPECT_STREQ(esame.child_value("dataVisita"), "15/06/2023");
    EXPECT_STREQ(esame.child_value("tipoEsame"), "VISITA MEDICA");
    // Role 99 has no entry, so the element is written but empty.
    EXPECT_STREQ(esame.child_value("mansione"), "");
    EXPECT_STREQ(esame.child_value("periodicita"), "ANNUALE");
    // A missing date is written as the zero date, 30/12/1899, and not as an empty element.
    EXPECT_STREQ(esame.child_value("dataTrasmissioneIdoneitaDL"), "30/12/1899");
    EXPECT_STREQ(esame.child_value("idoneitaLavoroNotturno"), "1");
    EXPECT_STREQ(esame.child_value("fatturabile"), "S");
    EXPECT_STREQ(esame.child_value("apertaChiusa"), "C");
    EXPECT_TRUE(esame.child("dataTramissioneIdoneitaDipendente"));
    EXPECT_TRUE(esame.child("IsAlterato"));
    EXPECT_TRUE(esame.child("NoAllegato3B"));

    const pugi::xml_node rischio = esame.child("rischio");
    EXPECT_STREQ(rischio.child_value("descrizione"), "Rumore");
    // Units are stored as codes and exported as text: 4 becomes dB(A).
    EXPECT_STREQ(rischio.child_value("UMiRis"), "dB(A)");
    EXPECT_STREQ(rischio.child_value("ValTem"), "8");
    EXPECT_STREQ(rischio.child_value("IdoPrz"), "S");
    EXPECT_STREQ(rischio.child_value("NonIdo"), "N");
    EXPECT_STREQ(esame.child("programmaSorveglianzaSanitaria").child_value("esame"), "AUDIOMETRIA");
    EXPECT_STREQ(esame.child("vaccinazione").child_value("DesVac"), "ANTITETANICA");
    // Stored as '03/04/2023', month first, and exported day first as 4 March.
    EXPECT_STREQ(esame.child("vaccinazione").child_value("DatVac"), "04/03/2023");
    EXPECT_STREQ(esame.child("vaccinazione").child_value("DatSca"), "30/12/1899");
    EXPECT_STREQ(esame.child("anamnesiLavorativa").child_value("DatIni"), "30/12/1899");
    EXPECT_STREQ(esame.child("anamnesiLavorativa").child_value("DescrizioneCompleta"), "descrizione");
    EXPECT_STREQ(esame.child("malattieProfessionali").child_value("DatMal"), "03/02/2023");
    EXPECT_STREQ(esame.child("malattieProfessionali").child_value("RicIna"), "");
    EXPECT_STREQ(esame.child("anamnesiPersonale").child_value("Gravi"), "DUE");
    // Only the presence of AttMot is checked, not how its 2.5 is formatted.
    EXPECT_TRUE(esame.child("anamnesiPersonale").child("AttMot"));
    // The elements written from the columns: every column but the codes, in table order.
    const auto figli = [](const pugi::xml_node &n) {
        // Collects the names of the children in document order, so the comparisons below catch a
        // column that is missing, added or moved.
        QStringList elementi;
        for (pugi::xml_node f : n.children())
            elementi << QString::fromUtf8(f.name());
        return elementi;
    };
    EXPECT_EQ(figli(esame.child("anamnesiLavorativa")),
              (QStringList{u"DatIni"_qs, u"DatFin"_qs, u"Periodo"_qs, u"AziendaLP"_qs, u"DescrizioneMansione"_qs,
                           u"Rischi"_qs, u"Reparto"_qs, u"Contratto"_qs, u"DescrizioneCompleta"_qs}));
    EXPECT_EQ(figli(esame.child("malattieProfessionali")),
              (QStringList{u"DesMal"_qs, u"DatMal"_qs, u"Identificativo"_qs, u"RicIna"_qs, u"PunInv"_qs}));

    // Another exam with details writes no nested element; without codes no codes.
    const int audio = NuovaVisita(1, kEsameAudiometria, {});
    pugi::xml_document altro;
    // Codes off, details on. The list returned by Carica is a temporary and lasts until the end of
    // this statement, long enough for the export.
    Carica(audio)->GetCorrente()->ScriviXML(altro.append_child("x"), errori, false, true, nullptr);
    const pugi::xml_node e = altro.child("x").child("esame");
    EXPECT_FALSE(e.child("codiceAzienda"));
    EXPECT_STREQ(e.child_value("dataVisita"), "30/12/1899");
    // The 50 column elements less the two codes make 48, so no nested element was added even
    // though details were asked for.
    EXPECT_EQ(std::distance(e.children().begin(), e.children().end()), 48);
}

// Exports an employee with one or two rows of everything that nests below it, then again without
// the nested parts.
TEST_F(VisitaTest, EmployeeElementNestsHistoryRisksAndVisits)
{
    t.Esegui(u"UPDATE DIPENDENTI SET SESSO = 2, STATO = 2, SER_MIL = 1, SOR_SAN = 'S' WHERE COD_DIP = 1;"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2020', 1);"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '01/01/2022', 2);"
             "INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)"
             " VALUES (1, 1, 7, 4, '85', 3, 8, 'cuffie');"
             "INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 1, 1, 1, 'S');"
             "INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (1, 1, 'C', 'O');"_qs);
    // The recent visit is stored first and gets the lower code, so neither insertion order nor
    // code order would give the oldest first as expected below.
    const int recente = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    const int vecchia = NuovaVisita(1, kEsameAudiometria, QDate(2020, 2, 1));
    TRL_Dipendente lista;
    TFiltroDipendente f;
    f.SetCodice(1);
    ASSERT_TRUE(lista.Carica(f, {}, true));
    TR_Dipendente *d = lista.GetCorrente();

    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("dipendente");
    QStringList errori, log;
    d->ScriviXML(nodo, true, true, false, errori, &log);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.front(), u"Dipendente ROSSI MARIO esportazione => OK"_qs);

    QStringList nomi;
    for (pugi::xml_node n : nodo.children())
        nomi << QString::fromUtf8(n.name());
    EXPECT_EQ(nomi.mid(0, 4), (QStringList{u"codice"_qs, u"nominativo"_qs, u"cognome"_qs, u"nome"_qs}));
    // Index 21 closes the 22 elements taken from the employee's columns, the same 22 that the
    // export without details must give at the end.
    EXPECT_EQ(nomi.at(21), u"consegnataPrivacy"_qs);
    EXPECT_EQ(nomi.mid(22),
              (QStringList{u"dipendenteStorico"_qs, u"dipendenteStorico"_qs, u"dipendenteRischio"_qs,
                           u"dipendentePSS"_qs, u"dipendenteVac"_qs, u"esame"_qs, u"esame"_qs}));
    // Coded columns are exported in readable form: SESSO 2 as F, STATO 2 as LICENZIATO, SER_MIL 1
    // as ASSOLTO.
    EXPECT_STREQ(nodo.child_value("sesso"), "F");
    EXPECT_STREQ(nodo.child_value("dataNascita"), "04/05/1980");
    EXPECT_STREQ(nodo.child_value("dataLicenziamento"), "30/12/1899");
    EXPECT_STREQ(nodo.child_value("statoDipendente"), "LICENZIATO");
    EXPECT_STREQ(nodo.child_value("servizioMilitare"), "ASSOLTO");
    EXPECT_STREQ(nodo.child_value("sorveglianzaSanitaria"), "S");
    EXPECT_STREQ(nodo.child("dipendenteRischio").child_value("descrizione"), "Rumore");
    EXPECT_STREQ(nodo.child("dipendenteRischio").child_value("ValRis"), "85");
    EXPECT_STREQ(nodo.child("dipendentePSS").child_value("esame"), "VISITA MEDICA");
    // The letter 'S' of TIP_VIM is exported as the number 3, whereas the vaccination's 'C' and 'O'
    // below go out as stored.
    EXPECT_STREQ(nodo.child("dipendentePSS").child_value("TipoVM"), "3");
    EXPECT_STREQ(nodo.child("dipendenteVac").child_value("Vaccinazione"), "C");
    EXPECT_STREQ(nodo.child("dipendenteVac").child_value("Obbligatorieta"), "O");
    // Oldest visit first, each with its own nested elements.
    pugi::xml_node prima = nodo.child("esame");
    EXPECT_STREQ(prima.child_value("codice"), QByteArray::number(vecchia).constData());
    EXPECT_STREQ(prima.next_sibling("esame").child_value("codice"), QByteArray::number(recente).constData());
    // Inside an employee the visits leave out the company and employee codes but keep their own.
    EXPECT_FALSE(prima.child("codiceAzienda"));
    // The medical visit gets its personal history element although no such row was stored.
    EXPECT_TRUE(prima.next_sibling("esame").child("anamnesiPersonale"));

    // Without details and visits: only the columns.
    pugi::xml_document solo;
    d->ScriviXML(solo.append_child("dipendente"), false, false, false, errori, nullptr);
    EXPECT_EQ(std::distance(solo.child("dipendente").children().begin(), solo.child("dipendente").children().end()),
              22);
}

// On a portable copy a visit is exported only if its stamp is later than the most recent export,
// judged by date and time together.
TEST_F(VisitaTest, PortableCopyWritesOnlyVisitsChangedAfterTheLastExport)
{
    ImpostaOffline(true);
    const int prima = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 1, 1));
    const int dopo = NuovaVisita(1, kEsameAudiometria, QDate(2023, 2, 1));
    // The visits' stamps are 08:00 and 18:00 of 10 January 2024 and the latest export is at 12:00
    // that day, so the date alone could not separate them. The older export at 23:00 on 9 January
    // is inserted last: taking the last row would let both visits through, and pairing the latest
    // date with the latest hour would let neither.
    t.Esegui(u"UPDATE VISITE SET LAST_MODIFIED = '01/10/2024', LAST_MODIFIED_HOUR = '08:00:00:000' WHERE COD_VIS = %1;"
             "UPDATE VISITE SET LAST_MODIFIED = '01/10/2024', LAST_MODIFIED_HOUR = '18:00:00:000' WHERE COD_VIS = %2;"
             "INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/10/2024', '12:00:00');"
             "INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/09/2024', '23:00:00');"_qs.arg(prima)
                 .arg(dopo));
    TRL_Dipendente lista;
    TFiltroDipendente f;
    f.SetCodice(1);
    ASSERT_TRUE(lista.Carica(f, {}, true));
    pugi::xml_document doc;
    QStringList errori;
    lista.GetCorrente()->ScriviXML(doc.append_child("dipendente"), true, true, false, errori, nullptr);
    const pugi::xml_node nodo = doc.child("dipendente");
    EXPECT_TRUE(nodo.child("lastModifiedOffLine"));
    // The employee was inserted by SQL and so has no stamp; the element is present all the same,
    // with the zero date.
    EXPECT_STREQ(nodo.child_value("lastModifiedOffLine"), "30/12/1899");
    ASSERT_EQ(std::distance(nodo.children("esame").begin(), nodo.children("esame").end()), 1);
    EXPECT_STREQ(nodo.child("esame").child_value("codice"), QByteArray::number(dopo).constData());
    EXPECT_STREQ(nodo.child("esame").child_value("lastModifiedOffLineHour"), "18:00:00:000");
}

// A visit may hold values that are not stored as they are: a missing signer is replaced on saving,
// and a night work fitness outside its range is reduced to 0 both on saving and on loading.
TEST_F(VisitaTest, SignerAndNightWorkFitnessAreWrittenAsTheVisitShowsThem)
{
    test::InstallazioneDiProva installazione;
    // The owner's name must be in the settings before the save, because that is where the
    // replacement signer comes from.
    installazione.ScriviImpostazioni({}, u"<Titolare><Nome>Studio Medico Rossi</Nome></Titolare>"_qs);
    TR_Visita v(tstrInsert);
    v.SetCOD_AZI(1);
    v.SetCOD_DIP(1);
    v.SetCOD_ESA(kEsameVisitaMedica);
    v.SetIDO_LVN(7);
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    // Reads the raw column, past the conversions a loaded record would apply. It captures the
    // visit by reference, so the code is the one assigned by the save.
    const auto memorizzato = [&](const char *colonna) {
        return t.Scalare(
            u"SELECT %1 FROM VISITE WHERE COD_VIS = %2"_qs.arg(QString::fromLatin1(colonna)).arg(v.GetCOD_VIS()));
    };
    // No signer of its own: the company's doctor signs. A fitness outside 1 and 2 is none.
    EXPECT_EQ(memorizzato("FIRMA").toString(), u"Studio Medico Rossi"_qs);
    EXPECT_EQ(memorizzato("IDO_LVN").toInt(), 0);
    // The visit keeps what it was given.
    EXPECT_EQ(v.GetIDO_LVN(), 7);

    v.SetFIRMA(u"Dott. Pinna"_qs);
    v.SetIDO_LVN(1);
    // The second save goes through the update path, and there a signer of the visit's own takes
    // precedence over the company's.
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    EXPECT_EQ(memorizzato("FIRMA").toString(), u"Dott. Pinna"_qs);
    EXPECT_EQ(memorizzato("IDO_LVN").toInt(), 1);

    // An invalid 5 already in the table, which no save would have written, checks the loading side
    // on its own.
    t.Esegui(u"UPDATE VISITE SET IDO_LVN = 5"_qs);
    EXPECT_EQ(Carica(v.GetCOD_VIS())->GetCorrente()->GetIDO_LVN(), 0);
}

TEST_F(VisitaTest, LoadedRowsUpdateTheRowByTheKeysAsStored)
{
    // A DATE of dialect 1 carries a time of day: the key lines hold the stored moment.
    const int visita = NuovaVisita(1, kEsameVisitaMedica, QDate(2023, 6, 15));
    // Each of the three rows has a date in its key with a time other than midnight. An update that
    // looked for '05/01/2023' at midnight would miss the row stored at 10:30.
    t.Esegui(
        u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC)"
        " VALUES (%1, 1, 1, '05/01/2023 10:30', 'prima');"
        "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA)"
        " VALUES (%1, 1, '01/01/1990 08:00', '12/31/1995 17:00', '1990-1995', 'prima');"
        "INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (%1, 1, 'prima', '02/03/2023 09:15');"_qs
            .arg(visita));
    auto lista = Carica(visita);
    TR_Visita *v = lista->GetCorrente();
    ASSERT_EQ(v->GetVaccinazioni()->Conta(), 1);
    ASSERT_EQ(v->GetLavoriPrecedenti()->Conta(), 1);
    ASSERT_EQ(v->GetMalattieProfessionali()->Conta(), 1);
    TR_Vis_Vaccinazione *vaccinazione = v->GetVaccinazioni()->Elemento(0);
    TR_Vis_Lav_Prec *lavoro = v->GetLavoriPrecedenti()->Elemento(0);
    TR_Vis_Mal_Pro *malattia = v->GetMalattieProfessionali()->Elemento(0);
    // The getter gives the day alone, so the time needed to find the row has to be kept apart from
    // this member.
    EXPECT_EQ(vaccinazione->GetDAT_VAC(), QDate(2023, 5, 1));
    vaccinazione->SetPER_VAC(u"dopo"_qs);
    lavoro->SetAZIENDA(u"dopo"_qs);
    malattia->SetDES_MAL(u"dopo"_qs);
    // Three record types handled through their common base, each paired with the query that reads
    // the changed column back. The tables hold one row each, so the queries need no condition.
    const struct {
        TMyRecord *riga;
        const char *lettura;
    } casi[] = {
        {vaccinazione, "SELECT PER_VAC FROM VIS_VACCINAZIONI"},
        {lavoro, "SELECT AZIENDA FROM VIS_LAV_PREC"},
        {malattia, "SELECT DES_MAL FROM VIS_MAL_PRO"},
    };
    for (const auto &c : casi) {
        VORKAN_EXPECT_OK(SalvaRecord(c.riga, false, false), *c.riga) << c.lettura;
        EXPECT_EQ(t.Scalare(QString::fromLatin1(c.lettura)).toString(), u"dopo"_qs) << c.lettura;
    }
}

TEST_F(VisitaTest, JournalNamesTheExamAndTheEmployee)
{
    UtenteCorrente = u"ADMIN"_qs;
    TR_Visita v(tstrInsert);
    v.SetCOD_AZI(1);
    v.SetCOD_DIP(1);
    v.SetCOD_ESA(kEsameVisitaMedica);
    // The last argument, false in the other saves here, asks for the journal entry.
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, true), v);
    // The entry joins the exam's description, the employee's name and the birth date written as
    // day, month and year without separators, so 4 May 1980 reads 04051980.
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE"_qs).toString(),
              u"Inserimento Visita : VISITA MEDICA - ROSSI MARIO 04051980"_qs);
}

// Every column of the stored visit row but ORA_VIS, as the database holds it.
QMap<QString, core::Valore> RigaSenzaOra(Database *db, int codice)
{
    // The visit must exist, since row 0 is read below without counting the rows. Selecting every
    // column lets the comparison cover those this test does not name.
    const fb::ResultSet rs = db->Seleziona(ComandoSql(u"SELECT * FROM VISITE WHERE COD_VIS = "_qs).Parametro(codice));
    QMap<QString, core::Valore> riga;
    for (int c = 0; c < rs.ContaColonne(); ++c)
        if (rs.colonna(c).nome != u"ORA_VIS"_qs)
            riga.insert(rs.colonna(c).nome, rs.valore(0, c));
    // The map is keyed by column name, so two snapshots are equal only if every column has the
    // same value.
    return riga;
}

// SalvaORA_VIS writes one column at once while the rest of the record may hold edits that are not
// saved yet.
TEST_F(VisitaTest, TheVisitTimeIsWrittenAloneAndAtOnce)
{
    TR_Visita v(tstrInsert);
    RiempiVisita(v);
    VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    // Snapshot of the stored row before the edits, to be compared after the call.
    const QMap<QString, core::Valore> prima = RigaSenzaOra(db(), v.GetCOD_VIS());
    // Edits of the open window stay unsaved.
    v.SetNOTE(u"ancora da salvare"_qs);
    v.SetPESO(99);

    ASSERT_TRUE(v.SalvaORA_VIS(u"9:5:3"_qs)) << v.GetUltimoErrore().toStdString();

    EXPECT_EQ(v.GetORA_VIS(), u"9:5:3"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT ORA_VIS FROM VISITE WHERE COD_VIS = %1"_qs.arg(v.GetCOD_VIS())).toString(),
              u"9:5:3"_qs);
    // A save of the whole record would have stored the new note and the weight 99 here.
    EXPECT_TRUE(RigaSenzaOra(db(), v.GetCOD_VIS()) == prima);
    // No unit of work stays open, so the time does not wait for a later commit by the caller.
    EXPECT_FALSE(db()->InUnitOfWork());
}

// Failure side of the same method: an update that reaches no row counts as an error and must leave
// the record as it was.
TEST_F(VisitaTest, TheVisitTimeOfAVisitNotStoredFailsAndKeepsTheMember)
{
    TR_Visita v(tstrInsert, db());
    RiempiVisita(v);
    // The visit was never saved, and no row has this code.
    v.SetCOD_VIS(987654);
    v.SetORA_VIS(u"8:0:0"_qs);

    EXPECT_FALSE(v.SalvaORA_VIS(u"9:5:3"_qs));

    EXPECT_FALSE(v.GetUltimoErrore().isEmpty());
    // The member takes the new time only once the row has been written, so the record still shows
    // 8:0:0.
    EXPECT_EQ(v.GetORA_VIS(), u"8:0:0"_qs);
}

} // namespace
