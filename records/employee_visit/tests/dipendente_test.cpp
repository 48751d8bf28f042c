/*
 * Runs the employee record and its detail records against a test database, through the same save
 * and load calls the program uses. Most tests save rows with SalvaRecord or plant them with SQL,
 * load them through a filter, then compare the getters with the expected values or with a direct
 * query. The in-service and sex checks work on records filled in memory and never saved. The last
 * test points a record at an unopened database, to see how failed reads surface. The inherited t
 * runs the direct SQL.
 */
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/visita.h"

#include "core/base/globali.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The helpers save and load through the records, so a failure inside one already points at the
// record code. Optional arguments default to state 1 with both dates unset.
class DipendenteTest : public test::DipendentiVisiteTest
{
protected:
    // An employee saved through the record, with the given state and dates.
    int NuovoDipendente(const QString &nome, int azienda, int stato = 1, const QDate &assunzione = {},
                        const QDate &licenziamento = {})
    {
        TR_Dipendente d(tstrInsert);
        d.SetNOM_DIP(nome);
        d.SetCOD_AZI(azienda);
        d.SetSTATO(stato);
        d.SetDAT_ASS(assunzione);
        d.SetDAT_LIC(licenziamento);
        // A gtest assertion that stops the function needs a void return type, so this helper,
        // which returns a key, uses the form that reports and goes on.
        VORKAN_EXPECT_OK(SalvaRecord(&d, false, false), d);
        // The key can be read only after the save, because the insert takes it from the generator.
        return d.GetCOD_DIP();
    }

    // Hands back the whole list, not just the record. A test that keeps the record pointer keeps
    // the list in a variable too, while the one-line uses finish before the temporary list is
    // destroyed.
    std::unique_ptr<TRL_Dipendente> Carica(int codice)
    {
        auto lista = std::make_unique<TRL_Dipendente>();
        TFiltroDipendente f;
        f.SetCodice(codice);
        // The last argument demands exactly one row: a filter that matches none or several makes
        // the load return false, as the loader test below shows.
        VORKAN_EXPECT_OK(lista->Carica(f, {}, true), lista);
        return lista;
    }

    // Keeps the list order, so one comparison checks both which rows were loaded and how they were
    // sorted.
    static QStringList Nomi(const TRL_Dipendente &l)
    {
        QStringList n;
        for (int i = 0; i < l.Conta(); ++i)
            n << l.Elemento(i)->GetNOM_DIP();
        return n;
    }
};

// The steps build on each other: the keys 1 and 2 are right only if the table starts empty and the
// inserts run in this order.
TEST_F(DipendenteTest, InsertTakesKeysFromTheGeneratorAndLoadsBackEveryColumn)
{
    TR_Dipendente d(tstrInsert);
    // A new record starts with this flag true. The row loaded below must give false, so that value
    // cannot be a default left in place.
    EXPECT_TRUE(d.GetSOR_SAN());
    test::RiempiDipendente(d);
    VORKAN_ASSERT_OK(SalvaRecord(&d, false, false), d);
    EXPECT_EQ(d.GetCOD_DIP(), 1);
    // The insert also refreshes the key values kept by column name and turns the record's state to
    // update, so saving the same object again would address the row just written.
    EXPECT_EQ(d.ValoreChiave(u"COD_DIP"_qs).toInt(), 1);
    EXPECT_EQ(d.ValoreChiave(u"COD_AZI"_qs).toInt(), 1);
    EXPECT_EQ(d.GetStato(), tstrUpdate);
    // The unset birth date is stored as the zero date.
    EXPECT_EQ(t.Scalare(u"SELECT DAT_NAS FROM DIPENDENTI"_qs).toDate(), QDate());
    // The read above would give an invalid date for SQL NULL as well. This count tells them apart,
    // since an equality test never matches NULL.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIPENDENTI WHERE DAT_NAS = '12/30/1899'"_qs).toInt(), 1);

    auto lista = Carica(1);
    const TR_Dipendente *l = lista->GetCorrente();
    EXPECT_EQ(l->GetNOM_DIP(), u"D'Angelo Maria"_qs);
    EXPECT_EQ(l->GetCOGNOME(), u"D'Angelo"_qs);
    EXPECT_EQ(l->GetNOME(), u"Maria"_qs);
    EXPECT_EQ(l->GetCOD_REP(), 4);
    EXPECT_EQ(l->GetSESSO(), 2);
    EXPECT_EQ(l->GetCOM_NAS(), u"Cagliari"_qs);
    EXPECT_EQ(l->GetPRO_NAS(), u"CA"_qs);
    EXPECT_FALSE(l->GetDAT_NAS().isValid());
    EXPECT_EQ(l->GetCOD_FIS(), u"DNGMRA80A41B354X"_qs);
    EXPECT_EQ(l->GetRAZZA(), 3);
    EXPECT_EQ(l->GetSTATO(), 1);
    EXPECT_EQ(l->GetDAT_ASS(), QDate(2015, 3, 2));
    EXPECT_TRUE(l->GetASS_INV());
    EXPECT_FALSE(l->GetDAT_LIC().isValid());
    // The line break and the accented letter must both come back unchanged from the notes column.
    EXPECT_EQ(l->GetNOT_DIP(), u"riga uno\r\nriga due è"_qs);
    EXPECT_EQ(l->GetSER_MIL(), 1);
    EXPECT_FALSE(l->GetSOR_SAN());
    EXPECT_EQ(l->GetNAZIONALITA(), u"ITALIANA"_qs);
    EXPECT_TRUE(l->GetDA_RIVIS());
    EXPECT_EQ(l->GetDAT_SCAD_1V(), QDate(2015, 4, 1));
    EXPECT_EQ(l->GetDAT_COC(), QDate(2016, 1, 31));
    EXPECT_TRUE(l->GetCON_PRI());
    EXPECT_EQ(l->GetCOD_AZI(), 1);
    // Off the portable copy the change stamp is never written.
    EXPECT_FALSE(l->GetLAST_MODIFIED().isValid());

    // A loaded employee updates its own row.
    TR_Dipendente *caricato = lista->GetCorrente();
    caricato->SetDAT_LIC(QDate(2020, 12, 31));
    VORKAN_ASSERT_OK(SalvaRecord(caricato, false, false), caricato);
    // Loads a second list, so the date comes from the database and not from the object that was
    // just changed.
    EXPECT_EQ(Carica(1)->GetCorrente()->GetDAT_LIC(), QDate(2020, 12, 31));

    // The next insert takes the next key; with the keep-key flag the own key stays.
    EXPECT_EQ(NuovoDipendente(u"Secondo"_qs, 1), 2);
    // 500 is far from the 3 the generator would be expected to give next, so finding it afterwards
    // shows that the second argument of SalvaRecord kept the key.
    TR_Dipendente tenuto(tstrInsert);
    tenuto.SetCOD_DIP(500);
    tenuto.SetCOD_AZI(2);
    ASSERT_TRUE(SalvaRecord(&tenuto, true, false));
    EXPECT_EQ(tenuto.GetCOD_DIP(), 500);
    EXPECT_EQ(t.Scalare(u"SELECT COD_AZI FROM DIPENDENTI WHERE COD_DIP = 500"_qs).toInt(), 2);
}

// The setters do the cutting, so the getter already shows the stored width before any save. The
// widths differ: 80 for the full name, 40 for the surname and 39 for the first name.
TEST_F(DipendenteTest, NameSettersCutToTheColumnWidths)
{
    const QString lungo(100, u'x');
    TR_Dipendente d(tstrInsert);
    d.SetNOM_DIP(lungo);
    d.SetCOGNOME(lungo);
    d.SetNOME(lungo);
    EXPECT_EQ(d.GetNOM_DIP().size(), 80);
    EXPECT_EQ(d.GetCOGNOME().size(), 40);
    EXPECT_EQ(d.GetNOME().size(), 39);
    // A cut never leaves half a surrogate pair.
    d.SetNOME(QString(38, u'a') + QString::fromUtf8("😀"));
    // The emoji takes two UTF-16 units, so the text is 38 + 2 = 40 units long. A plain cut at 39
    // would keep the first half of the pair; the setter drops the whole character and leaves 38.
    EXPECT_EQ(d.GetNOME(), QString(38, u'a'));
    // Goes back to a value of full width, so that the save and reload prove 39 characters fit the
    // column.
    d.SetNOME(lungo);
    d.SetCOD_AZI(1);
    VORKAN_ASSERT_OK(SalvaRecord(&d, false, false), d);
    EXPECT_EQ(Carica(d.GetCOD_DIP())->GetCorrente()->GetNOME(), QString(39, u'x'));
}

// The result is not just the code handed back: 1 and 2 give the same number, but 3 and 99 both
// give 0, the answer for neither sex.
TEST_F(DipendenteTest, SexAsMaleOrFemaleFromTheEntryDescription)
{
    const struct {
        int codice;
        int atteso;
    } casi[] = {{1, 1}, {2, 2}, {3, 0}, {99, 0}};
    for (const auto &c : casi) {
        TR_Dipendente d(tstrUpdate);
        d.SetSESSO(c.codice);
        EXPECT_EQ(d.GetSessoMF(), c.atteso) << c.codice;
    }
}

// The hire date counts from its own day and the leaving date ends service on its own day. For 15
// June 2023, someone hired that day is in service and someone dismissed that day is not. A
// dismissed employee stays in service only while the leaving date is still ahead, and a later hire
// date rules that out too.
TEST_F(DipendenteTest, InServiceAtADateByStateWordsAndDates)
{
    const QDate giorno(2023, 6, 15);
    // seSospeso is the answer wanted for suspended employees, whose dates are then ignored. The
    // first dismissed case passes true and still expects false, so the default must not reach
    // other states. State 0, with no entry, counts as in service.
    const struct {
        const char *nome;
        int stato;
        QDate assunzione;
        QDate licenziamento;
        bool seSospeso;
        bool atteso;
    } casi[] = {
        {"active", 1, {}, {}, false, true},
        {"active, hired that day", 1, giorno, {}, false, true},
        {"active, hired later", 1, QDate(2023, 7, 1), {}, false, false},
        {"no state entry", 0, {}, {}, false, true},
        {"dismissed without leaving date", 2, {}, {}, true, false},
        {"dismissed before", 2, {}, QDate(2023, 1, 31), false, false},
        {"dismissed that day", 2, {}, giorno, false, false},
        {"dismissed later", 2, {}, QDate(2023, 12, 31), false, true},
        {"dismissed later, hired later", 2, QDate(2023, 7, 1), QDate(2023, 12, 31), false, false},
        {"suspended takes the default", 3, {}, {}, true, true},
        {"suspended whatever the dates", 3, QDate(2024, 1, 1), QDate(2020, 1, 1), true, true},
        {"suspended, default false", 3, {}, {}, false, false},
        {"retired without leaving date", 4, {}, {}, false, false},
        {"word inside the description", 5, {}, {}, false, false},
    };
    for (const auto &c : casi) {
        TR_Dipendente d(tstrUpdate);
        d.SetSTATO(c.stato);
        d.SetDAT_ASS(c.assunzione);
        d.SetDAT_LIC(c.licenziamento);
        // The case name goes into the failure message, because the loop would otherwise not tell
        // which row failed.
        EXPECT_EQ(d.IsAttivoAllaData(giorno, c.seSospeso), c.atteso) << c.nome;
    }
}

TEST_F(DipendenteTest, ActiveInAYearByMedicalVisitStateAndDates)
{
    // The dates sit on the edges of 2022. Leaving on 31 December 2021 or being hired on 1 January
    // 2023 puts the employee outside the year; hired on its last day and leaving on its first
    // still counts as active.
    const int lasciato = NuovoDipendente(u"Lasciato"_qs, 1, 2, {}, QDate(2021, 12, 31));
    const int assuntoDopo = NuovoDipendente(u"Assunto dopo"_qs, 1, 1, QDate(2023, 1, 1));
    const int sospeso = NuovoDipendente(u"Sospeso"_qs, 1, 3);
    const int visitato = NuovoDipendente(u"Visitato"_qs, 1, 2, {}, QDate(2020, 1, 1));
    const int nelAnno = NuovoDipendente(u"Nell'anno"_qs, 1, 1, QDate(2022, 12, 31), QDate(2022, 1, 1));
    // Only a medical visit counts, late in the last day too.
    t.Esegui(
        u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, %1, 1, '12/31/2022 18:30');"
        "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (0, 1, %2, 2, '06/01/2022');"_qs
            .arg(visitato)
            .arg(lasciato));
    const struct {
        int codice;
        bool seSospeso;
        bool atteso;
    } casi[] = {
        {lasciato, true, false}, {assuntoDopo, true, false}, {sospeso, true, true},
        {sospeso, false, false}, {visitato, false, true},    {nelAnno, false, true},
    };
    for (const auto &c : casi) {
        // Each employee is loaded from the table, so the answer rests on the stored dates and
        // state and on the visits planted above.
        auto lista = Carica(c.codice);
        EXPECT_EQ(lista->GetCorrente()->IsAttivoNellAnno(2022, c.seSospeso), c.atteso) << c.codice;
    }
    EXPECT_TRUE(Carica(visitato)->GetCorrente()->HaVisite());
    EXPECT_FALSE(Carica(sospeso)->GetCorrente()->HaVisite());
}

// The row valid at a date is the latest one not after it, within the employee's own company. On 5
// May 2021 the row of 1 January 2021 is nearer, but it belongs to company 2, so the one of 2020
// with MANSION 1 is expected.
TEST_F(DipendenteTest, HistoryValidAtADate)
{
    const int codice = NuovoDipendente(u"Storico"_qs, 1);
    const int altro = NuovoDipendente(u"Due righe"_qs, 1);
    // The first arg call replaces all three %1 markers, so the first employee gets three rows and
    // the second, through %2, gets one.
    t.Esegui(
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '01/01/2020', 1);"
        "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 1, '06/01/2022', 2);"
        "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%1, 2, '01/01/2021', 7);"
        "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (%2, 1, '01/01/2020', 1);"_qs.arg(codice)
            .arg(altro));
    auto lista = Carica(codice);
    TR_Dipendente *d = lista->GetCorrente();
    EXPECT_EQ(d->GetStoricoAllaData(QDate(2021, 5, 5))->GetMANSION(), 1);
    EXPECT_EQ(d->GetStoricoAllaData(QDate(2022, 6, 1))->GetMANSION(), 2);
    EXPECT_EQ(d->GetStoricoAllaData(QDate(2030, 1, 1))->GetMANSION(), 2);
    // Before the first row there is still a record to read, with MANSION 0, and not a null
    // pointer.
    EXPECT_EQ(d->GetStoricoAllaData(QDate(2019, 12, 31))->GetMANSION(), 0);
    // No date: the only row, or nothing among several.
    EXPECT_EQ(d->GetStoricoAllaData({})->GetMANSION(), 0);
    EXPECT_EQ(Carica(altro)->GetCorrente()->GetStoricoAllaData({})->GetMANSION(), 1);
    // Every row of the employee, any company, newest first.
    TRL_Dip_Storico *storico = d->GetStorico();
    ASSERT_EQ(storico->Conta(), 3);
    EXPECT_EQ(storico->Elemento(0)->GetMANSION(), 2);

    // The row handed out names the stored row: saving it updates that row.
    TR_Dip_Storico *valido = d->GetStoricoAllaData(QDate(2021, 5, 5));
    valido->SetMANSION(9);
    VORKAN_ASSERT_OK(SalvaRecord(valido, false, false), valido);
    // Selects by the row's own date, so an update that landed on another row of the same employee
    // would leave 1 here and fail.
    EXPECT_EQ(t.Scalare(u"SELECT MANSION FROM DIP_STORICO WHERE COD_DIP = %1 AND DAT_STO = '01/01/2020'"_qs.arg(codice))
                  .toInt(),
              9);
}

TEST_F(DipendenteTest, LoaderAppliesTheFilterAndTheOrder)
{
    // The names are inserted out of alphabetical order, and ROSSI MARIO appears in two companies
    // with different states, so order, company and state can each be told apart.
    const int rossi = NuovoDipendente(u"ROSSI MARIO"_qs, 1, 1);
    const int bianchi = NuovoDipendente(u"BIANCHI ANNA"_qs, 1, 2);
    const int verdi = NuovoDipendente(u"VERDI LUCA"_qs, 2, 0);
    NuovoDipendente(u"ROSSI MARIO"_qs, 2, 4);
    t.Esegui(u"UPDATE DIPENDENTI SET COD_FIS = 'VRDLCU80A01B354X' WHERE COD_DIP = %1;"_qs.arg(verdi));

    TRL_Dipendente lista;
    // With an empty filter and no order given, all four rows come back sorted by name.
    ASSERT_TRUE(lista.Carica(TFiltroDipendente(), {}, false));
    EXPECT_EQ(Nomi(lista), (QStringList{u"BIANCHI ANNA"_qs, u"ROSSI MARIO"_qs, u"ROSSI MARIO"_qs, u"VERDI LUCA"_qs}));

    TFiltroDipendente perNome;
    perNome.SetDescrizione(u"ROSSI MARIO"_qs);
    // Two employees share this name, so a load that demands a single row fails. The list held four
    // rows before and must now be empty, with nothing left from the earlier load.
    EXPECT_FALSE(lista.Carica(perNome, {}, true));
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.Carica(perNome, u"COD_DIP DESC"_qs, false));
    ASSERT_EQ(lista.Conta(), 2);
    EXPECT_GT(lista.Elemento(0)->GetCOD_DIP(), lista.Elemento(1)->GetCOD_DIP());

    TFiltroDipendente perAzienda;
    perAzienda.SetCOD_AZI(1);
    ASSERT_TRUE(lista.Carica(perAzienda, {}, false));
    EXPECT_EQ(Nomi(lista), (QStringList{u"BIANCHI ANNA"_qs, u"ROSSI MARIO"_qs}));

    // Only the working ones: a state entry that starts with none of the leaving words.
    TFiltroDipendente attivi;
    // This filter is stricter than IsAttivoAllaData about a missing state: VERDI LUCA has state 0
    // and is left out here, although that method counts state 0 as in service. Changing one rule
    // to match the other would break a test.
    attivi.SetSoloAttivi(true);
    ASSERT_TRUE(lista.Carica(attivi, {}, false));
    EXPECT_EQ(Nomi(lista), QStringList{u"ROSSI MARIO"_qs});
    EXPECT_EQ(lista.Elemento(0)->GetCOD_DIP(), rossi);

    TFiltroDipendente perCodice;
    perCodice.SetCOD_FIS(u"VRDLCU80A01B354X"_qs);
    ASSERT_TRUE(lista.Carica(perCodice, {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetCOD_DIP(), verdi);

    TFiltroDipendente elenco;
    elenco.SetListaCOD_DIP({bianchi, verdi});
    ASSERT_TRUE(lista.Carica(elenco, {}, false));
    EXPECT_EQ(Nomi(lista), (QStringList{u"BIANCHI ANNA"_qs, u"VERDI LUCA"_qs}));

    TFiltroDipendente nessuno;
    nessuno.SetCodice(9999);
    // A load that finds nothing also returns false and drops the two rows of the previous load.
    EXPECT_FALSE(lista.Carica(nessuno, {}, true));
    EXPECT_EQ(lista.Conta(), 0);
}

TEST_F(DipendenteTest, JournalAndSlaveLogCarryTheEmployee)
{
    UtenteCorrente = u"ADMIN"_qs;
    ModalitaSlave = true;
    TR_Dipendente d(tstrInsert);
    d.SetNOM_DIP(u"SCHIAVO UGO"_qs);
    d.SetCOD_AZI(1);
    const bool ok = SalvaRecord(&d, false, true);
    // Reset before the result is checked: the assertion can leave the test at once, and this
    // global would then stay on for the tests that follow.
    ModalitaSlave = false;
    VORKAN_ASSERT_OK(ok, d);
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE"_qs).toString(), u"Inserimento Dipendente : SCHIAVO UGO"_qs);
    EXPECT_EQ(t.Conta(u"OPE_SLAVE"_qs), 1);
    // The slave log must hold the generated key, which exists only once the insert has run.
    EXPECT_EQ(t.Scalare(u"SELECT KEY_SLAVE FROM OPE_SLAVE"_qs).toInt(), d.GetCOD_DIP());
    EXPECT_EQ(t.Scalare(u"SELECT NOTE FROM OPE_SLAVE"_qs).toString(), u"SCHIAVO UGO"_qs);
}

TEST_F(DipendenteTest, OwnRisksProgrammeAndVaccinationsRoundTrip)
{
    const int codice = NuovoDipendente(u"Esposto"_qs, 1);
    TR_Dip_Ris rischio(tstrInsert);
    rischio.SetCOD_DIP(codice);
    rischio.SetCOD_AZI(1);
    rischio.SetCOD_RIS(7);
    rischio.SetUMI_RIS(test::kUnitaDecibel);
    rischio.SetVAL_RIS(u"87,5 e oltre"_qs);
    rischio.SetUMI_TEM(test::kUnitaOre);
    rischio.SetVAL_TEM(8);
    rischio.SetNOT_RIS(u"cuffie"_qs);
    // The value is free text, not a number, and is cut to 10 characters: "87,5 e oltre" has 12 and
    // loses the last two.
    EXPECT_EQ(rischio.GetVAL_RIS(), u"87,5 e olt"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&rischio, false, false), rischio);
    // The numeric type is stored as a letter: 0 as blank, 2 as R, 3 as S. The exam code is the
    // type plus one, giving 1, 3 and 4, so each row can be queried alone.
    const struct {
        int tipVim;
        const char *memorizzato;
    } programma[] = {{0, ""}, {2, "R"}, {3, "S"}};
    for (const auto &p : programma) {
        TR_Dip_Prg_Srv_San riga(tstrInsert);
        riga.SetCOD_DIP(codice);
        riga.SetCOD_AZI(1);
        riga.SetCOD_ESA(p.tipVim + 1);
        riga.SetCOD_SCA(1);
        riga.SetTIP_VIM(p.tipVim);
        VORKAN_ASSERT_OK(SalvaRecord(&riga, false, false), riga);
        EXPECT_EQ(t.Scalare(u"SELECT TIP_VIM FROM DIP_PRG_SRV_SAN WHERE COD_ESA = %1"_qs.arg(p.tipVim + 1))
                      .toString()
                      .trimmed(),
                  QString::fromLatin1(p.memorizzato));
    }
    // Vaccine and obligation are stored as letters as well. Vaccine 10 with type 3 must give C in
    // both columns, which the count below checks.
    for (int vaccino : {1, 10}) {
        TR_Dip_Vaccinazioni v(tstrInsert);
        v.SetCOD_DIP(codice);
        v.SetCOD_AZI(1);
        v.SetCOD_VAC(vaccino);
        v.SetTIP_OBB(vaccino == 1 ? 1 : 3);
        VORKAN_ASSERT_OK(SalvaRecord(&v, false, false), v);
    }
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_VAC WHERE COD_VAC = 'C' AND TIP_OBB = 'C'"_qs).toInt(), 1);

    auto lista = Carica(codice);
    TR_Dipendente *d = lista->GetCorrente();
    TRL_Dip_Ris *rischi = d->GetRischi();
    ASSERT_EQ(rischi->Conta(), 1);
    EXPECT_EQ(rischi->Elemento(0)->GetVAL_RIS(), u"87,5 e olt"_qs);
    EXPECT_EQ(rischi->Elemento(0)->GetRischio()->GetDESCRIZ(), u"Rumore"_qs);
    TRL_Dip_Prg_Srv_San *pss = d->GetPrgSrvSan();
    ASSERT_EQ(pss->Conta(), 3);
    QList<int> tipi;
    for (int i = 0; i < pss->Conta(); ++i)
        tipi << pss->Elemento(i)->GetTIP_VIM();
    // Sorted first, so the check covers the three types read back and does not depend on the order
    // of loading.
    std::sort(tipi.begin(), tipi.end());
    EXPECT_EQ(tipi, (QList<int>{0, 2, 3}));

    // The vaccine filter asks for the letter; a loaded row updates by it.
    TRL_Dip_Vaccinazioni vaccinazioni;
    TFiltroDipendenteVaccinazione f;
    f.SetCodice(codice);
    f.SetCOD_VAC(1);
    ASSERT_TRUE(vaccinazioni.CaricaPerFiltro(f, true));
    TR_Dip_Vaccinazioni *antitetanica = vaccinazioni.GetCorrente();
    EXPECT_EQ(antitetanica->GetCOD_VAC(), 1);
    EXPECT_EQ(antitetanica->GetTIP_OBB(), 1);
    antitetanica->SetTIP_OBB(2);
    // The row in the table is keyed by the letter T, not by 1, so this update finds it only if the
    // loaded record kept the stored key.
    VORKAN_ASSERT_OK(SalvaRecord(antitetanica, false, false), antitetanica);
    EXPECT_EQ(t.Scalare(u"SELECT TIP_OBB FROM DIP_VAC WHERE COD_VAC = 'T'"_qs).toString(), u"R"_qs);
    EXPECT_EQ(d->GetVaccinazioni()->Conta(), 2);

    // A letter outside the table still names its own row.
    t.Esegui(u"INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (%1, 1, 'Z', 'O');"_qs.arg(codice));
    // The call above returned two rows and this one must return three, so the vaccinations are
    // read again and not served from the earlier list.
    TRL_Dip_Vaccinazioni *tutte = d->GetVaccinazioni();
    ASSERT_EQ(tutte->Conta(), 3);
    for (int i = 0; i < tutte->Conta(); ++i) {
        TR_Dip_Vaccinazioni *v = tutte->Elemento(i);
        // The row is recognised by its stored key, which still holds the letter Z.
        if (v->ValoreChiave(u"COD_VAC"_qs).toString() != u"Z"_qs)
            continue;
        v->SetTIP_OBB(3);
        VORKAN_ASSERT_OK(SalvaRecord(v, false, false), v);
    }
    EXPECT_EQ(t.Scalare(u"SELECT TIP_OBB FROM DIP_VAC WHERE COD_VAC = 'Z'"_qs).toString(), u"C"_qs);
    // Vaccine 10 and the Z row make two. Vaccine 1 was set to R above, so a higher count would
    // mean the last save touched a row that was not its own.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_VAC WHERE TIP_OBB = 'C'"_qs).toInt(), 2);
}

TEST_F(DipendenteTest, ReadsThatFailAreReportedNotTakenForNone)
{
    // A database that was never opened: every read fails.
    Database chiuso;
    // The record is given the closed database at construction, so its own reads and those of its
    // detail lists go there.
    TR_Dipendente d(tstrUpdate, &chiuso);
    d.SetCOD_DIP(1);
    d.SetCOD_AZI(1);
    d.SetNOM_DIP(u"ROSSI MARIO"_qs);
    // Unknown visits count as visits: an employee who may have some is kept.
    EXPECT_TRUE(d.HaVisite());
    EXPECT_FALSE(d.GetUltimoErrore().isEmpty());
    EXPECT_TRUE(d.IsAttivoNellAnno(2022, false));

    // Clears the message left by the visits, so the one compared below can come only from reading
    // the risks.
    d.SetUltimoErrore({});
    TRL_Dip_Ris *rischi = d.GetRischi();
    // An empty list alone would look like an employee with no risks. The message on the list,
    // copied to the employee, is what tells a failed read from a true zero.
    EXPECT_EQ(rischi->Conta(), 0);
    EXPECT_FALSE(rischi->GetUltimoErrore().isEmpty());
    EXPECT_EQ(d.GetUltimoErrore(), rischi->GetUltimoErrore());

    pugi::xml_document doc;
    QStringList errori, log;
    // The export passes the failure on in two places: the error list gets a sentence naming the
    // employee, and the log gets its own line for the same employee.
    d.ScriviXML(doc.append_child("dipendente"), true, true, false, errori, &log);
    ASSERT_EQ(errori.size(), 1) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori.front().startsWith(u"Dipendente \"ROSSI MARIO\" occorso il seguente errore: "_qs))
        << errori.front().toStdString();
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(log.front().startsWith(u"Dipendente ROSSI MARIO esportazione => ERRORI : "_qs))
        << log.front().toStdString();
}

} // namespace
