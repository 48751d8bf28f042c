// The employee's own risks, programme and vaccinations: finder, delete by employee, the
// exchange's reader and merge.
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"

#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class DipendenteSottoRecordTest : public test::DipendentiVisiteTest
{
protected:
    // Employee 5 has the same risk, programme entry and vaccination in companies 1 and 2 with
    // different values, so an answer from the wrong company shows. Employee 6 shares risk 7 and
    // has to survive what is done to employee 5. The base class is constructed first, which is why
    // t can be used here.
    DipendenteSottoRecordTest()
    {
        t.Esegui(uR"SQL(
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS, NOT_RIS) VALUES (5, 7, 1, '85', 'uno');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS, NOT_RIS) VALUES (5, 7, 2, '90', 'due');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS) VALUES (6, 7, 1, '70');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (5, 2, 1, 1, 'P');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (5, 2, 1, 2, 'R');
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (5, 'T', 'O', 1);
INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (5, 'T', 'C', 2);
)SQL"_qs);
    }

    // An azienda of 0 sets no limit on the company: with it, the programme rows of employee 5 load
    // and are deleted for companies 1 and 2 together.
    static TFiltroDipendente PerDipendente(int codice, int azienda = 0)
    {
        TFiltroDipendente f;
        f.SetCodice(codice);
        f.SetCOD_AZI(azienda);
        return f;
    }
};

// The finder matches the employee, the row's own key and the company.
TEST_F(DipendenteSottoRecordTest, FindersTellTheCompaniesApart)
{
    TRL_Dip_Ris rischi(db());
    ASSERT_TRUE(rischi.CaricaPerDipendente(PerDipendente(5), false));
    TFiltroDipendenteRischio r;
    r.SetCOD_DIP(5);
    r.SetCOD_RIS(7);
    r.SetCOD_AZI(2);
    ASSERT_NE(rischi.Trova(r), nullptr);
    EXPECT_EQ(rischi.Trova(r)->GetVAL_RIS(), u"90"_qs);
    // Trova also moves the list's position: the row found becomes the current one, and a search
    // without a result leaves the list at its end. Code that walks the list must not count on its
    // position after a search.
    EXPECT_EQ(rischi.GetCorrente(), rischi.Trova(r));
    r.SetCOD_AZI(3);
    EXPECT_EQ(rischi.Trova(r), nullptr);
    EXPECT_TRUE(rischi.Fine());

    TRL_Dip_Prg_Srv_San programma(db());
    ASSERT_TRUE(programma.CaricaPerDipendente(PerDipendente(5), false));
    TFiltroDipendentePSS p;
    p.SetCOD_DIP(5);
    p.SetCOD_ESA(2);
    p.SetCOD_SCA(1);
    p.SetCOD_AZI(2);
    ASSERT_NE(programma.Trova(p), nullptr);
    // Company 2's row stores 'R', which reads as 2; company 1's row, with the same exam and
    // period, stores 'P'.
    EXPECT_EQ(programma.Trova(p)->GetTIP_VIM(), 2);
    p.SetCOD_SCA(3);
    EXPECT_EQ(programma.Trova(p), nullptr);

    TRL_Dip_Vaccinazioni vaccinazioni(db());
    ASSERT_TRUE(vaccinazioni.CaricaPerDipendente(PerDipendente(5), false));
    TFiltroDipendenteVaccinazione v;
    v.SetCOD_DIP(5);
    v.SetCOD_VAC(1);
    v.SetCOD_AZI(1);
    ASSERT_NE(vaccinazioni.Trova(v), nullptr);
    EXPECT_EQ(vaccinazioni.Trova(v)->GetTIP_OBB(), 1);
    // The filter's employee for the finder is its own field, not the code of the queries.
    v.SetCOD_DIP(0);
    // CaricaPerDipendente goes by SetCodice and Trova by SetCOD_DIP. With just the first one set
    // the search finds nothing, although employee 5 has the row.
    v.SetCodice(5);
    EXPECT_EQ(vaccinazioni.Trova(v), nullptr);
}

// A false result has two meanings here: nothing to delete, with an empty error text, or a refusal
// or failure, with the reason in it. Callers have to read the error to tell them apart.
TEST_F(DipendenteSottoRecordTest, DeleteByEmployeeIsAllOrNothing)
{
    TRL_Dip_Ris rischi(db());
    // No rows: false, and nothing failed.
    EXPECT_FALSE(rischi.CancellaPerDipendente(PerDipendente(9)));
    EXPECT_TRUE(rischi.GetUltimoErrore().isEmpty());
    // No employee: refused, every employee's rows stay.
    EXPECT_FALSE(rischi.CancellaPerDipendente(PerDipendente(0, 1)));
    EXPECT_FALSE(rischi.GetUltimoErrore().isEmpty());
    EXPECT_EQ(t.Conta(u"DIP_RIS"_qs), 3);

    // An employee without rows leaves the caller's unit of work as it was.
    {
        // The delete runs inside a unit of work the caller has already opened. If finding no rows
        // rolled that back, the update of employee 6 would be lost and the commit or the later
        // read of 'esterno' would fail.
        UnitOfWork esterno(db());
        (void)db()->Esegui(ComandoSql(u"UPDATE DIP_RIS SET NOT_RIS = 'esterno' WHERE COD_DIP = 6"_qs));
        EXPECT_FALSE(rischi.CancellaPerDipendente(PerDipendente(9)));
        EXPECT_TRUE(esterno.Commit()) << esterno.Errore().toStdString();
    }
    EXPECT_EQ(t.Scalare(u"SELECT NOT_RIS FROM DIP_RIS WHERE COD_DIP = 6"_qs).toString(), u"esterno"_qs);

    // The employee's rows of one company.
    VORKAN_ASSERT_OK(rischi.CancellaPerDipendente(PerDipendente(5, 1)), rischi);
    // The row of company 2 is the one that remains.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_DIP = 5"_qs).toInt(), 1);

    // A row that cannot go keeps the others.
    t.Esegui(u"CREATE EXCEPTION RIGA_BLOCCATA 'riga bloccata';\nSET TERM ^;\n"
             "CREATE TRIGGER BLOCCA FOR DIP_VAC BEFORE DELETE AS BEGIN"
             " IF (OLD.COD_AZI = 2) THEN EXCEPTION RIGA_BLOCCATA; END^"_qs);
    TRL_Dip_Vaccinazioni vaccinazioni(db());
    // The trigger blocks just the row of company 2, so the row of company 1 could go on its own.
    // Both are still there afterwards, which shows that a failure undoes the deletes already made.
    EXPECT_FALSE(vaccinazioni.CancellaPerDipendente(PerDipendente(5)));
    EXPECT_TRUE(vaccinazioni.GetUltimoErrore().contains(u"riga bloccata"_qs))
        << vaccinazioni.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"DIP_VAC"_qs), 2);

    TRL_Dip_Prg_Srv_San programma(db());
    VORKAN_ASSERT_OK(programma.CancellaPerDipendente(PerDipendente(5)), programma);
    EXPECT_EQ(t.Conta(u"DIP_PRG_SRV_SAN"_qs), 0);
}

// The exchange's elements read back into this archive's codes, a description it lacks
// added to its code table.
TEST_F(DipendenteSottoRecordTest, ElementsReadBackWithTheirEntries)
{
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("dipendenteRischio");
    r.append_child("descrizione").text().set("Vibrazioni");
    r.append_child("UMiRis").text().set("dB(A)");
    r.append_child("ValRis").text().set("87,5 e oltre");
    r.append_child("UMiTem").text().set("ORE");
    r.append_child("ValTem").text().set("molte");
    r.append_child("NotRis").text().set("cuffie");
    // The company and the employee come from the arguments, here 2 and 40, and not from the
    // element, which holds descriptions instead of codes.
    auto rischio = TR_Dip_Ris::LeggiXML(r, 2, 40, db());
    EXPECT_TRUE(rischio->GetUltimoErrore().isEmpty()) << rischio->GetUltimoErrore().toStdString();
    EXPECT_EQ(rischio->GetStato(), tstrInsert);
    EXPECT_EQ(rischio->GetCOD_AZI(), 2);
    EXPECT_EQ(rischio->GetCOD_DIP(), 40);
    // Vibrazioni gets its code while the element is read, so the expected value is looked up in
    // TABELLE afterwards.
    EXPECT_EQ(rischio->GetCOD_RIS(),
              t.Scalare(u"SELECT CODICE FROM TABELLE WHERE TABELLA = 'RISCHI DIPENDENTE' AND DESCRIZ = 'Vibrazioni'"_qs)
                  .toInt());
    EXPECT_GT(rischio->GetCOD_RIS(), 8);
    EXPECT_EQ(rischio->GetUMI_RIS(), test::kUnitaDecibel);
    // The text is cut to the 10 characters the record keeps: "87,5 e oltre" becomes "87,5 e olt".
    EXPECT_EQ(rischio->GetVAL_RIS(), u"87,5 e olt"_qs);
    EXPECT_EQ(rischio->GetUMI_TEM(), test::kUnitaOre);
    // The exposure time is a number, and "molte" cannot be read as one, so it becomes 0 without an
    // error.
    EXPECT_EQ(rischio->GetVAL_TEM(), 0);
    EXPECT_EQ(rischio->GetNOT_RIS(), u"cuffie"_qs);
    VORKAN_EXPECT_OK(SalvaRecord(rischio.get(), false, false), rischio);

    // What the writer gives, the reader takes back.
    TRL_Dip_Prg_Srv_San programma(db());
    // The company is needed in the filter: employee 5 has a programme row in two companies, and
    // the load asks for a single one.
    ASSERT_TRUE(programma.CaricaPerDipendente(PerDipendente(5, 1), true));
    programma.GetCorrente()->SetTIP_VIM(3);
    pugi::xml_node p = doc.append_child("dipendentePSS");
    programma.GetCorrente()->ScriviXML(p);
    EXPECT_STREQ(p.child_value("TipoVM"), "3");
    auto letto = TR_Dip_Prg_Srv_San::LeggiXML(p, 1, 41, db());
    EXPECT_EQ(letto->GetCOD_ESA(), test::kEsameAudiometria);
    EXPECT_EQ(letto->GetCOD_SCA(), 1);
    EXPECT_EQ(letto->GetTIP_VIM(), 3);
    // The exchange carries this type as a number, although the table stores it as a letter. The
    // table's 'R' is therefore not understood here and gives 0, not 2.
    p.child("TipoVM").text().set("R");
    EXPECT_EQ(TR_Dip_Prg_Srv_San::LeggiXML(p, 1, 41, db())->GetTIP_VIM(), 0);

    TR_Dip_Vaccinazioni covid(tstrInsert, db());
    covid.SetCOD_VAC(10);
    covid.SetTIP_OBB(2);
    pugi::xml_node v = doc.append_child("dipendenteVac");
    covid.ScriviXML(v);
    // Unlike the visit type above, both values of a vaccination travel as letters: 10 as C and 2
    // as R.
    EXPECT_EQ(test::Figli(v), (QStringList{u"Vaccinazione=C"_qs, u"Obbligatorieta=R"_qs}));
    auto vaccinazione = TR_Dip_Vaccinazioni::LeggiXML(v, 1, 41, db());
    EXPECT_EQ(vaccinazione->GetCOD_VAC(), 10);
    EXPECT_EQ(vaccinazione->GetTIP_OBB(), 2);
    // An unknown letter gives code 0 rather than a missing record, so the caller has to check the
    // code.
    v.child("Vaccinazione").text().set("Q");
    EXPECT_EQ(TR_Dip_Vaccinazioni::LeggiXML(v, 1, 41, db())->GetCOD_VAC(), 0);
}

// Each stored record starts empty, so the fields set on the imported one are the differences. The
// lists are compared as a whole, which fixes the order of the log lines as well as their text.
TEST_F(DipendenteSottoRecordTest, MergesTellEachChange)
{
    TR_Dip_Ris rischio(tstrUpdate, db());
    TR_Dip_Ris importato(tstrInsert, db());
    importato.SetUMI_RIS(4);
    importato.SetVAL_RIS(u"85"_qs);
    importato.SetUMI_TEM(3);
    importato.SetVAL_TEM(8);
    importato.SetNOT_RIS(u"nota"_qs);
    importato.SetCOD_AZI(9); // not compared
    QStringList log;
    EXPECT_EQ(rischio.ConfrontaImportazione(importato, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Dipendente - Rischio - Unità di misura esposizione modificata"_qs,
                           u"Dipendente - Rischio - Valore esposizione modificato"_qs,
                           u"Dipendente - Rischio - Unità di misura tempo di esposizione modificato"_qs,
                           u"Dipendente - Rischio - Valore del tempo esposizione modificato"_qs,
                           u"Dipendente - Rischio - Note modificate"_qs}));
    EXPECT_EQ(rischio.GetVAL_TEM(), 8);
    // The company is not taken over: the imported record has 9 and the stored one stays at 0.
    EXPECT_EQ(rischio.GetCOD_AZI(), 0);
    // After the first merge the values are equal, so the second gives 1. The log may be null.
    EXPECT_EQ(rischio.ConfrontaImportazione(importato, nullptr), 1);

    TR_Dip_Prg_Srv_San programma(tstrUpdate, db());
    TR_Dip_Prg_Srv_San nuovoProgramma(tstrInsert, db());
    nuovoProgramma.SetCOD_SCA(2);
    nuovoProgramma.SetTIP_VIM(1);
    // One log serves the three merges and is emptied before the next, so each comparison sees just
    // the lines of its own merge.
    log.clear();
    EXPECT_EQ(programma.ConfrontaImportazione(nuovoProgramma, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Dipendente - PSS - Periodicità esame modificata"_qs,
                           u"Dipendente - PSS - Tipologia della visita medica modificata"_qs}));

    TR_Dip_Vaccinazioni vaccinazione(tstrUpdate, db());
    TR_Dip_Vaccinazioni nuovaVaccinazione(tstrInsert, db());
    nuovaVaccinazione.SetTIP_OBB(3);
    log.clear();
    EXPECT_EQ(vaccinazione.ConfrontaImportazione(nuovaVaccinazione, &log), 2);
    EXPECT_EQ(log, QStringList{u"Dipendente - Vaccinazioni - Obbligatorietà modificata"_qs});
    EXPECT_EQ(vaccinazione.GetTIP_OBB(), 3);
}

} // namespace
