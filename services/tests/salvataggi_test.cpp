/*
 * Checks that a company, an employee or a department is saved together with its lists as one unit.
 * Three tests share a pattern: a trigger blocks one table, the save must fail without leaving a
 * trace, then the trigger is dropped and the same objects are saved again. That second save
 * depends on the failed one having put codes and states in memory back as they were. The remaining
 * test covers a list that is deliberately left out of the save.
 */
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/fatture.h"
#include "records/company/mansionireparto.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/reparto.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "services/salvaazienda.h"
#include "services/salvadipendente.h"
#include "services/salvareparto.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/tabellabloccata.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace vorkan;
using namespace vorkan::records;
using core::tstrInsert;

namespace {

// The rows of a query as one text: columns joined by ",", rows by ";".
QString Righe(test::DatabaseTemporaneo &t, const QString &sql)
{
    // Rows appear in the order the query gives them, so a query that can return several needs an
    // ORDER BY to be compared.
    const core::fb::ResultSet rs = t.db().Seleziona(sql);
    QStringList righe;
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        QStringList celle;
        for (int c = 0; c < rs.ContaColonne(); ++c)
            celle << rs.valore(r, c).toString();
        righe << celle.join(u',');
    }
    return righe.join(u';');
}

// The record-family stores, without any window: what the windows and the save benchmarks call.
class Salvataggi : public test::ProvaSuArchivio
{
protected:
    // The trigger is called BLOCCA_ followed by the table name; the tests drop it under that name
    // to let the save through.
    void Blocca(const QString &tabella) { test::BloccaTabella(t, tabella); }
};

// Owns the lists of one company for the length of a test, in the place of a window.
struct ListeDiAzienda {
    explicit ListeDiAzienda(core::Database *db)
        : stabilimenti(db)
        , sopralluoghi(db)
        , servizi(db)
        , numero(db)
        , fatture(db)
    {
        // Each list needs the connection when it is constructed, so the array holds pointers that
        // are filled here.
        for (auto &p : persone)
            p = std::make_unique<TRL_Azi_Persone>(db);
    }
    // Hands out plain pointers into this object, which must therefore outlive the save. Ownership
    // stays here.
    services::ListeAzienda Store()
    {
        services::ListeAzienda l{&stabilimenti, &sopralluoghi, &servizi, &numero, &fatture, {}};
        for (size_t i = 0; i < persone.size(); ++i)
            l.persone.at(i) = persone.at(i).get();
        return l;
    }
    TRL_Azi_Stabilimento stabilimenti;
    TRL_Azi_Sopralluogo sopralluoghi;
    TRL_Azi_Servizi servizi;
    TRL_Azi_Nr_Dip numero;
    TRL_Azi_Fattura fatture;
    std::array<std::unique_ptr<TRL_Azi_Persone>, 7> persone;
};

TEST_F(Salvataggi, ANewCompanyGetsItsMainSiteAndDepartmentAndAFailureLeavesNothing)
{
    TR_Azienda azienda(tstrInsert, db());
    azienda.SetNOM_AZI(u"ACME"_qs);
    azienda.SetCOM_LEG(u"TORINO"_qs);
    ListeDiAzienda liste(db());
    auto servizio = std::make_unique<TR_Azi_Servizi>(tstrInsert, db());
    servizio->SetCOD_SER(4);
    servizio->SetDAT_SER(QDate(2024, 5, 2));
    liste.servizi.Aggiungi(std::move(servizio));

    // Blocks the one table that receives a row from the caller's lists; the company, its site and
    // its department must then vanish with it.
    Blocca(u"AZ_SERVIZI"_qs);
    const core::Esito fallito = services::SalvaAziendaConListe(azienda, liste.Store());
    EXPECT_FALSE(fallito.ok);
    EXPECT_TRUE(fallito.dettagli.contains(u"riga bloccata"_qs)) << fallito.dettagli.toStdString();
    for (const char *tabella : {"AZIENDE", "AZ_STABILIMENTI", "REPARTI", "AZ_SERVIZI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 0) << tabella;
    // The record must go back to code 0 and to the insert state, or the retry would try to update
    // a company that is not stored.
    EXPECT_EQ(azienda.GetCOD_AZI(), 0);
    EXPECT_EQ(azienda.GetStato(), tstrInsert);
    // The save adds the main site to this list by itself. After a failure it must be gone again,
    // otherwise the retry would start with a leftover site.
    EXPECT_EQ(liste.stabilimenti.Conta(), 0);
    EXPECT_EQ(liste.servizi.Elemento(0)->GetStato(), tstrInsert);

    (void)db()->Esegui(core::ComandoSql(u"DROP TRIGGER BLOCCA_AZ_SERVIZI"_qs));
    // The same objects are saved again, with nothing reset by hand.
    VORKAN_ASSERT_OK(services::SalvaAziendaConListe(azienda, liste.Store()));
    EXPECT_GT(azienda.GetCOD_AZI(), 0);
    // The caller never added a site: this one was made by the save.
    EXPECT_EQ(liste.stabilimenti.Conta(), 1);
    for (const char *tabella : {"AZIENDE", "AZ_STABILIMENTI", "REPARTI", "AZ_SERVIZI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
}

TEST_F(Salvataggi, AListLeftOutKeepsItsStoredRows)
{
    TR_Azienda azienda(tstrInsert, db());
    azienda.SetNOM_AZI(u"ACME"_qs);
    ListeDiAzienda liste(db());
    auto numero = std::make_unique<TR_Azi_Nr_Dip>(tstrInsert, db());
    numero->SetANNO(2024);
    liste.numero.Aggiungi(std::move(numero));
    VORKAN_ASSERT_OK(services::SalvaAziendaConListe(azienda, liste.Store()));
    ASSERT_EQ(t.Conta(u"AZ_NR_DIP"_qs), 1);
    // The user may not rewrite the head counts: his empty list leaves the stored row.
    ListeDiAzienda vuote(db());
    services::ListeDaSalvare salva;
    // Switches off this one list. Left alone, the flags save every list used here, as the last
    // save of this test shows.
    salva.numeroDipendenti = false;
    VORKAN_ASSERT_OK(services::SalvaAziendaConListe(azienda, vuote.Store(), salva));
    EXPECT_EQ(t.Conta(u"AZ_NR_DIP"_qs), 1);
    // With the default flags the same empty list is taken at its word and the stored row is
    // deleted.
    VORKAN_ASSERT_OK(services::SalvaAziendaConListe(azienda, vuote.Store()));
    EXPECT_EQ(t.Conta(u"AZ_NR_DIP"_qs), 0);
}

TEST_F(Salvataggi, TheEmployeeStoreRewritesHisRowsAndAFailureKeepsThem)
{
    // One history row and one programme row, exam 102, are the stored state that a failed save has
    // to preserve.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (7, 1, 0, 'ROSSI MARIO');\n"
             u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (7, 1, '01/01/1900', 3);\n"
             u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (7, 1, 102, 1, '')"_qs);
    TRL_Dipendente elenco(db());
    core::TFiltroDipendente filtro;
    filtro.SetCodice(7);
    // The assertion also guards the next line, which takes the first element of the list.
    ASSERT_TRUE(elenco.Carica(filtro, {}, true));
    // The list gives up its records, and release() passes the first one on to a pointer of the
    // concrete type, which now owns it.
    std::unique_ptr<TR_Dipendente> d(static_cast<TR_Dipendente *>(elenco.Rilascia().front().release()));
    TRL_Dip_Storico storico(db());
    TRL_Dip_Prg_Srv_San programma(db());
    TRL_Dip_Ris rischi(db());
    TRL_Dip_Vaccinazioni vaccinazioni(db());
    ASSERT_TRUE(storico.Carica(filtro, false));
    ASSERT_TRUE(programma.CaricaPerDipendente(filtro, false));
    // Exam 103 joins the loaded 102, so a successful save must show both.
    auto esame = std::make_unique<TR_Dip_Prg_Srv_San>(tstrInsert, db());
    esame->SetCOD_AZI(1);
    esame->SetCOD_ESA(103);
    esame->SetCOD_SCA(1);
    programma.Aggiungi(std::move(esame));
    const services::ListeDipendente liste{&storico, &programma, &rischi, &vaccinazioni};
    // RDB$DATABASE has exactly one row in Firebird, so both values arrive as one line: the number
    // of history rows, then the exam codes.
    const QString righe = u"SELECT (SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 7),"
                          u" (SELECT LIST(COD_ESA) FROM DIP_PRG_SRV_SAN WHERE COD_DIP = 7) FROM RDB$DATABASE"_qs;

    Blocca(u"DIP_PRG_SRV_SAN"_qs);
    EXPECT_FALSE(services::SalvaDipendenteConListe(*d, liste, true).ok);
    // History and programme are as before: one row, and exam 102 without 103.
    EXPECT_EQ(Righe(t, righe), u"1,102"_qs);
    (void)db()->Esegui(core::ComandoSql(u"DROP TRIGGER BLOCCA_DIP_PRG_SRV_SAN"_qs));
    VORKAN_ASSERT_OK(services::SalvaDipendenteConListe(*d, liste, true));
    // The history was loaded and saved unchanged: still one row, so it was replaced and not added
    // to.
    EXPECT_EQ(Righe(t, u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 7"_qs), u"1"_qs);
    EXPECT_EQ(Righe(t, u"SELECT COD_ESA FROM DIP_PRG_SRV_SAN WHERE COD_DIP = 7 ORDER BY COD_ESA"_qs), u"102;103"_qs);
}

TEST_F(Salvataggi, TheDepartmentStoreWritesItsRowsAndAFailureKeepsTheWindowsKeys)
{
    TR_Reparto reparto(tstrInsert, db());
    reparto.SetCOD_AZI(1);
    reparto.SetCOD_STA(1);
    reparto.SetDES_REP(u"VERNICIATURA"_qs);
    TRL_Rep_Mansioni mansioni(db());
    TRL_Rep_Man_Prg_Srv_San programma(db());
    TRL_Rep_Man_Ris rischi(db());
    TRL_Rep_Man_Vac vaccinazioni(db());
    TRL_Rep_Man_Des descrizioni(db());
    // The row gets a company and a job but no department code, because the department does not
    // have one yet. The save has to fill it in.
    auto mansione = std::make_unique<TR_Rep_Mansioni>(tstrInsert, db());
    mansione->SetCOD_AZI(1);
    mansione->SetCOD_MAN(3);
    mansioni.Aggiungi(std::move(mansione));
    auto esame = std::make_unique<TR_Rep_Man_Prg_Srv_San>(tstrInsert, db());
    esame->SetCOD_AZI(1);
    esame->SetCOD_MAN(3);
    esame->SetCOD_ESA(102);
    esame->SetCOD_SCA(1);
    programma.Aggiungi(std::move(esame));
    const services::ListeReparto liste{&mansioni, &programma, &rischi, &vaccinazioni, &descrizioni};

    Blocca(u"REP_MAN_PRG_SRV_SAN"_qs);
    EXPECT_FALSE(services::SalvaRepartoConListe(reparto, liste, 0).ok);
    // Both the department and its rows must lose the code given during the failed save, since that
    // department was never stored.
    EXPECT_EQ(reparto.GetCOD_REP(), 0);
    EXPECT_EQ(mansioni.Elemento(0)->GetCOD_REP(), 0);
    // This table was not the blocked one: its row went with the rollback.
    EXPECT_EQ(t.Conta(u"REP_MANSIONI"_qs), 0);
    (void)db()->Esegui(core::ComandoSql(u"DROP TRIGGER BLOCCA_REP_MAN_PRG_SRV_SAN"_qs));
    // The last argument is 0 for a new department and its own code when it is saved again.
    VORKAN_ASSERT_OK(services::SalvaRepartoConListe(reparto, liste, 0));
    // The code is assigned by the save, so the expected texts are built from it.
    const QString codice = QString::number(reparto.GetCOD_REP());
    EXPECT_EQ(Righe(t, u"SELECT COD_REP, COD_MAN FROM REP_MANSIONI"_qs), codice + u",3"_qs);
    EXPECT_EQ(Righe(t, u"SELECT COD_REP, COD_ESA FROM REP_MAN_PRG_SRV_SAN"_qs), codice + u",102"_qs);
    // Saved again under its code, its rows are replaced, not doubled.
    VORKAN_ASSERT_OK(services::SalvaRepartoConListe(reparto, liste, reparto.GetCOD_REP()));
    EXPECT_EQ(t.Conta(u"REP_MAN_PRG_SRV_SAN"_qs), 1);
}

} // namespace
