/*
 * Checks the company record against a test database: stored forms of its columns, protection of
 * the portal password, loader filters, values worked out from other tables, child lists and the
 * delete that cascades to them. The fixture's helpers insert a company and list names. Companies
 * are numbered from 1, which is why SQL in the tests can write COD_AZI 1 and 2 directly. Child
 * rows mostly come from SQL and are then read or deleted through TR_Azienda, which often needs
 * just its code set and not a load. Tests that need a key file or installation settings create an
 * InstallazioneDiProva first.
 */
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/prezziario.h"
#include "records/company/referenti.h"
#include "records/company/servizi.h"
#include "records/company/tests/provaaziende.h"

#include "core/base/interruttori.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "tests/support/attese.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Gives the tests a short way to insert a company through the record class and to see a filter's
// result as a list of names.
class Aziende : public test::ProvaAziende
{
protected:
    // Returns the code the insert assigned. The check inside is an EXPECT because the fatal ASSERT
    // macros of GoogleTest cannot be used in a function that returns a value.
    int azienda(const QString &nome, bool attiva = true, const QString &medico4 = {})
    {
        TR_Azienda a(tstrInsert, db());
        a.SetNOM_AZI(nome);
        a.SetATTIVA(attiva);
        a.SetMED_LA4(medico4);
        VORKAN_EXPECT_OK(SalvaRecord(&a, false, false), a);
        return a.GetCOD_AZI();
    }
    // A failed load and a load without matches both give an empty list. With unico as true, two
    // matching companies therefore also give an empty list.
    QStringList nomi(const TFiltroAzienda &filtro, bool unico = false, bool attivePrima = false)
    {
        TRL_Azienda lista(db());
        QStringList n;
        if (lista.Carica(filtro, unico, attivePrima)) {
            for (int i = 0; i < lista.Conta(); ++i)
                n << lista.Elemento(i)->GetNOM_AZI();
        }
        return n;
    }
};

// The insertion date is filled in only for a new record, while the active flag starts as true in
// either state.
TEST_F(Aziende, NewRecordDefaults)
{
    TR_Azienda nuova(tstrInsert, db());
    EXPECT_TRUE(nuova.GetATTIVA());
    EXPECT_EQ(nuova.GetDAT_INS(), QDate::currentDate());
    TR_Azienda caricata(tstrUpdate, db());
    EXPECT_TRUE(caricata.GetATTIVA());
    EXPECT_FALSE(caricata.GetDAT_INS().isValid());
}

TEST_F(Aziende, RoundTripOfEveryKindOfColumn)
{
    // The portal password is stored only where it can be protected.
    test::InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    // The key file must exist before the save below: without it a new password is refused and the
    // whole insert fails.
    VORKAN_ASSERT_OK(CreaFileChiave());
    TR_Azienda a(tstrInsert, db());
    a.SetCOD_AZI(40); // a plain insert lets the generator decide
    // The name is 23 characters plus 70, and the column keeps 60: the whole first part and 37 of
    // the x's. The province below is likewise cut from three letters to two.
    a.SetNOM_AZI(u"Officine dell'Adriatico"_qs + QString(70, u'x'));
    a.SetPRO_LEG(u"RNX"_qs);
    a.SetALT_PAR(u"Ciclo produttivo\nsu più righe"_qs);
    a.SetCON_CAR(2);
    a.SetTP_MDL3(1);
    a.SetFR_MDL3(true);
    a.SetTIP_PAG(3);
    a.SetDVR(2);
    a.SetDAT_ULT_SCA_SOP(QDate(2025, 4, 30));
    a.SetCOD_DES(u"ABCDEFG"_qs);
    a.SetPOR_PSW(u"segreta"_qs);
    a.SetOFFLINE(true);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    EXPECT_EQ(a.GetCOD_AZI(), 1);
    // A saved insert turns the record to the update state, so saving the same object again changes
    // its row and does not add another.
    EXPECT_EQ(a.GetStato(), tstrUpdate);
    // Numbers and flags are stored as letters. In the order of the query: CON_CAR 2 is D, TP_MDL3
    // 1 is C, true is S, TIP_PAG 3 is I, DVR 2 is N, OFFLINE is S, and FR_MDL1, never set, is N. A
    // single NULL among them would make the whole text NULL.
    EXPECT_EQ(t.Scalare(u"SELECT CON_CAR || TP_MDL3 || FR_MDL3 || TIP_PAG || DVR || OFFLINE || FR_MDL1 FROM AZIENDE"_qs)
                  .toString(),
              u"DCSINSN"_qs);
    // A date left unset in this column is stored as a fixed day and not as NULL. The loader has to
    // turn that day back into an invalid date, which is checked on DNA_RAP below.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE DNA_RAP = '12/30/1899'"_qs).toInt(), 1);
    // The change stamp stays empty here because the database is not marked as a portable copy;
    // StampOnlyOnThePortableCopy covers both sides.
    EXPECT_TRUE(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE"_qs).isNull());

    TRL_Azienda lista(db());
    TFiltroAzienda f;
    f.SetCodice(1);
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azienda *l = lista.GetCorrente();
    EXPECT_EQ(l->GetNOM_AZI().size(), 60);
    EXPECT_TRUE(l->GetNOM_AZI().startsWith(u"Officine dell'Adriatico"_qs));
    EXPECT_EQ(l->GetPRO_LEG(), u"RN"_qs);
    EXPECT_EQ(l->GetALT_PAR(), u"Ciclo produttivo\nsu più righe"_qs);
    EXPECT_EQ(l->GetCON_CAR(), 2);
    EXPECT_EQ(l->GetTP_MDL3(), 1);
    EXPECT_TRUE(l->GetFR_MDL3());
    EXPECT_EQ(l->GetTIP_PAG(), 3);
    EXPECT_EQ(l->GetDVR(), 2);
    EXPECT_FALSE(l->GetDNA_RAP().isValid());
    EXPECT_EQ(l->GetDAT_ULT_SCA_SOP(), QDate(2025, 4, 30));
    EXPECT_EQ(l->GetCOD_DES(), u"ABCDEFG"_qs);
    EXPECT_EQ(l->GetPOR_PSW(), u"segreta"_qs);
    EXPECT_TRUE(l->GetOFFLINE());

    // An insert that keeps its key writes the record's own code.
    TR_Azienda copia(tstrInsert, db());
    copia.CreaCopia(*l);
    // Set after CreaCopia so that a code taken from the source cannot replace it. Unlike the first
    // insert, this one passes true to SalvaRecord and so really stores 40.
    copia.SetCOD_AZI(40);
    VORKAN_ASSERT_OK(SalvaRecord(&copia, true, false), copia);
    EXPECT_EQ(t.Scalare(u"SELECT ALT_PAR FROM AZIENDE WHERE COD_AZI = 40"_qs).toString(), l->GetALT_PAR());
}

// Without the installation's key file nothing is written in the clear: an older plain
// password stays as it was, a new one is refused, one this key cannot open is kept.
TEST_F(Aziende, PortalPasswordWithoutTheKeyFile)
{
    // Written with SQL because the record class would not store a readable password itself.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_PSW) VALUES (7, 'Vecchia', 'in chiaro')"_qs);
    // Reads the column afresh at each call. The record's getter would not do, as it gives the
    // opened password and not the stored text.
    const auto memorizzata = [&] { return t.Scalare(u"SELECT POR_PSW FROM AZIENDE WHERE COD_AZI = 7"_qs).toString(); };
    TRL_Azienda lista(db());
    TFiltroAzienda f;
    f.SetCodice(7);
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Azienda *a = lista.GetCorrente();
    EXPECT_EQ(a->GetPOR_PSW(), u"in chiaro"_qs);
    a->SetNOM_AZI(u"Rinominata"_qs);
    // Only the name has changed. An untouched password does not need the key, so the save succeeds
    // and leaves the column as it was.
    VORKAN_ASSERT_OK(SalvaRecord(a, false, false), *a);
    EXPECT_EQ(memorizzata(), u"in chiaro"_qs);
    EXPECT_FALSE(a->GetUltimoSQL().contains(u"in chiaro"_qs)) << a->GetUltimoSQL().toStdString();

    a->SetPOR_PSW(u"nuova"_qs);
    a->SetNOM_AZI(u"Ancora"_qs);
    // The name and the password change together, and the refusal covers both: the checks below
    // find the old password and the name from the previous save.
    EXPECT_FALSE(SalvaRecord(a, false, false));
    EXPECT_EQ(a->GetUltimoErrore(),
              u"La password POR_PSW non può essere salvata: manca il file della chiave dell'installazione."_qs);
    EXPECT_EQ(memorizzata(), u"in chiaro"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = 7"_qs).toString(), u"Rinominata"_qs);

    // The prefix marks a protected value, but the rest cannot be opened.
    t.Esegui(u"UPDATE AZIENDE SET POR_PSW = 'aesgcm1:illeggibile' WHERE COD_AZI = 7"_qs);
    ASSERT_TRUE(lista.Carica(f, true));
    EXPECT_EQ(lista.GetCorrente()->GetPOR_PSW(), u""_qs);
    // The record shows an empty password for a value it could not open. Saving must not write that
    // empty text over the column, or the stored password would be lost for good.
    ASSERT_TRUE(SalvaRecord(lista.GetCorrente(), false, false));
    EXPECT_EQ(memorizzata(), u"aesgcm1:illeggibile"_qs);
}

// Follows one password through its life with a key file: protected at the insert, opened by the
// loader, left alone by a save that does not change it. A plain one stored earlier is converted
// when its company is next saved.
TEST_F(Aziende, PortalPasswordIsStoredProtected)
{
    test::InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    VORKAN_ASSERT_OK(CreaFileChiave());
    TR_Azienda a(tstrInsert, db());
    a.SetNOM_AZI(u"Portale"_qs);
    a.SetPOR_PSW(u"pa$$word"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);
    const QString memorizzata = t.Scalare(u"SELECT POR_PSW FROM AZIENDE"_qs).toString();
    EXPECT_TRUE(memorizzata.startsWith(u"aesgcm1:"_qs));
    EXPECT_FALSE(memorizzata.contains(u"pa$$word"_qs));
    TRL_Azienda lista(db());
    ASSERT_TRUE(lista.Carica(TFiltroAzienda(), true));
    EXPECT_EQ(lista.GetCorrente()->GetPOR_PSW(), u"pa$$word"_qs);
    ASSERT_TRUE(SalvaRecord(lista.GetCorrente(), false, false));
    // The stored text is the same to the letter, so saving an unchanged password does not protect
    // it anew.
    EXPECT_EQ(t.Scalare(u"SELECT POR_PSW FROM AZIENDE"_qs).toString(), memorizzata);
    // Neither the password nor its stored form is in the statement kept for display.
    EXPECT_FALSE(a.GetUltimoSQL().contains(u"pa$$word"_qs));
    EXPECT_FALSE(a.GetUltimoSQL().contains(memorizzata));

    // An older plain password is protected at the next save.
    t.Esegui(u"UPDATE AZIENDE SET POR_PSW = 'in chiaro'"_qs);
    // The reload is needed for the record to see the plain value that the SQL has just put in the
    // column.
    ASSERT_TRUE(lista.Carica(TFiltroAzienda(), true));
    VORKAN_ASSERT_OK(SalvaRecord(lista.GetCorrente(), false, false), *lista.GetCorrente());
    const QString protetta = t.Scalare(u"SELECT POR_PSW FROM AZIENDE"_qs).toString();
    EXPECT_TRUE(protetta.startsWith(u"aesgcm1:"_qs));
    // The comparison is with a filled optional, so a value that could not be opened fails the test
    // and is not mistaken for an empty password.
    EXPECT_EQ(DecifraSegreto(protetta), std::optional<QString>(u"in chiaro"_qs));
}

TEST_F(Aziende, StampOnlyOnThePortableCopy)
{
    const int codice = azienda(u"Uno"_qs);
    TRL_Azienda lista(db());
    TFiltroAzienda f;
    f.SetCodice(codice);
    ASSERT_TRUE(lista.Carica(f, true));
    ASSERT_TRUE(SalvaRecord(lista.GetCorrente(), false, false));
    EXPECT_TRUE(t.Scalare(u"SELECT LAST_MODIFIED_HOUR FROM AZIENDE"_qs).isNull());
    // The switch is a row of PERSONALIZZAZIONI, not the company's own OFFLINE column. The same
    // loaded record is saved before and after it, so the save has to look at the current setting.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    ASSERT_TRUE(SalvaRecord(lista.GetCorrente(), false, false));
    EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE"_qs).toDate(), QDate::currentDate());
    // The hour changes from run to run, so only the length of its text is checked.
    EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED_HOUR FROM AZIENDE"_qs).toString().size(), 12);
}

TEST_F(Aziende, LoaderFiltersAndOrder)
{
    // Inserted out of alphabetical order, so that order by name differs from order by code: Beta
    // is 1, Alfa 2 and Gamma 3. NomeDaCodice below relies on these codes.
    azienda(u"Beta"_qs, false);
    azienda(u"Alfa"_qs, true, u"Dott. Bianchi"_qs);
    azienda(u"Gamma d'Oro"_qs, true);
    // The helper fills just MED_LA4, so the doctor in MED_LA5 is set here. The one doctor
    // criterion must find a company through either column.
    t.Esegui(u"UPDATE AZIENDE SET MED_LA5 = 'Dott. Verdi' WHERE NOM_AZI = 'Beta'"_qs);
    EXPECT_EQ(nomi(TFiltroAzienda()), (QStringList{u"Alfa"_qs, u"Beta"_qs, u"Gamma d'Oro"_qs}));
    // Active companies come first and the order by name holds within each group, so inactive Beta
    // moves from second place to last.
    EXPECT_EQ(nomi(TFiltroAzienda(), false, true), (QStringList{u"Alfa"_qs, u"Gamma d'Oro"_qs, u"Beta"_qs}));
    TFiltroAzienda f;
    f.SetMED_LAV(u"Dott. Bianchi"_qs);
    EXPECT_EQ(nomi(f), QStringList{u"Alfa"_qs});
    f.SetMED_LAV(u"Dott. Verdi"_qs);
    EXPECT_EQ(nomi(f), QStringList{u"Beta"_qs});
    TFiltroAzienda parte;
    // The fragment lies inside the name and contains an apostrophe, which must not end the text in
    // the statement.
    parte.SetNomeParziale(u"d'O"_qs);
    EXPECT_EQ(nomi(parte), QStringList{u"Gamma d'Oro"_qs});
    TFiltroAzienda attive;
    attive.SetATTIVA(true);
    // Two companies are active while unico asks for exactly one, so the load fails; without unico
    // both are returned.
    EXPECT_TRUE(nomi(attive, true).isEmpty());
    EXPECT_EQ(nomi(attive).size(), 2);
    // The loads above write a timing log as they run. It goes to the temporary folder, which the
    // test environment points away from the user's own.
    EXPECT_TRUE(QFile::exists(GetCartellaTemp() + u"Aziende.log"_qs));

    EXPECT_EQ(TR_Azienda::NomeDaCodice(2, db()), u"Alfa"_qs);
    EXPECT_EQ(TR_Azienda::NomeDaCodice(9, db()), u""_qs);
}

// The answer is no with an empty table and with a company not marked, and yes once one is marked.
TEST_F(Aziende, CompaniesOnThePortableCopy)
{
    EXPECT_EQ(EsistonoAziendeOffline(db()), false);
    azienda(u"Uno"_qs);
    EXPECT_EQ(EsistonoAziendeOffline(db()), false);
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs);
    EXPECT_EQ(EsistonoAziendeOffline(db()), true);
}

// An empty part takes its separators with it: no province means no empty brackets, and no street
// means no blank at the end.
TEST_F(Aziende, RegisteredOffice)
{
    const struct {
        QString comune, provincia, via, atteso;
    } casi[] = {
        {u"Rimini"_qs, u"RN"_qs, u"Via Roma 1"_qs, u"Rimini (RN) Via Roma 1"_qs},
        {u"Rimini"_qs, u""_qs, u"Via Roma 1"_qs, u"Rimini Via Roma 1"_qs},
        {u"Rimini"_qs, u"RN"_qs, u""_qs, u"Rimini (RN)"_qs},
    };
    for (const auto &c : casi) {
        TR_Azienda a(tstrInsert, db());
        a.SetCOM_LEG(c.comune);
        a.SetPRO_LEG(c.provincia);
        a.SetIND_LEG(c.via);
        EXPECT_EQ(a.GetSedeLegale(), c.atteso);
    }
}

TEST_F(Aziende, DatesOfVisitsAndInspections)
{
    const int codice = azienda(u"Uno"_qs);
    const int altra = azienda(u"Due"_qs);
    // Dates are month first. Company 1 has visits in March and May, but the May one has COD_ESA 2
    // and is not counted; the June visit belongs to company 2. The latest inspection and the
    // latest deadline are on different rows, so each maximum must be taken separately.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (1, 1, 1, '03/01/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (2, 1, 2, '05/01/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS) VALUES (3, 2, 1, '06/01/2024');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '02/01/2023', 0, '02/01/2025');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '02/01/2024', 0, '02/01/2024');
)SQL"_qs);
    TRL_Azienda lista(db());
    ASSERT_TRUE(lista.Carica(TFiltroAzienda(), false));
    // The list is ordered by name, so "Due" comes before "Uno" although it was inserted second.
    // The ASSERT on the code guards against a change of that order.
    TR_Azienda *uno = lista.Elemento(1);
    ASSERT_EQ(uno->GetCOD_AZI(), codice);
    EXPECT_EQ(uno->CalcolaDataUltimaVisita(), QDate(2024, 3, 1));
    EXPECT_EQ(uno->CalcolaDataUltimoSopralluogo(), QDate(2024, 2, 1));
    EXPECT_EQ(uno->CalcolaDataUltimaScadenzaSopralluogo(), QDate(2025, 2, 1));
    TR_Azienda *due = lista.Elemento(0);
    ASSERT_EQ(due->GetCOD_AZI(), altra);
    EXPECT_FALSE(due->CalcolaDataUltimoSopralluogo().isValid());

    EXPECT_EQ(uno->GetSopralluogoAnno(2024)->GetDAT_SOP(), QDate(2024, 2, 1));
    // The search by year gives an empty record when nothing matches, and the search by date gives
    // a null pointer. Callers have to test the two results differently.
    EXPECT_FALSE(uno->GetSopralluogoAnno(2022)->GetDAT_SOP().isValid());
    EXPECT_NE(uno->GetSopralluogoData(QDate(2023, 2, 1)), nullptr);
    EXPECT_EQ(uno->GetSopralluogoData(QDate(2023, 2, 2)), nullptr);
}

TEST_F(Aziende, ActiveEmployeeCount)
{
    const int codice = azienda(u"Uno"_qs);
    // Company 1 has two employees in state 1, described as active, and one in state 2; the last
    // employee belongs to company 2. The count must therefore be 2.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (21, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 1, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, STATO) VALUES (0, 2, 1);
)SQL"_qs);
    EXPECT_TRUE(RicalcolaDipendentiAttiviAzienda(codice, db()));
    // The count is written into the company's row, not returned; the function's own result is only
    // whether it worked.
    EXPECT_EQ(t.Scalare(u"SELECT NR_DIP_A FROM AZIENDE"_qs).toInt(), 2);
}

TEST_F(Aziende, SitesOfTheCompany)
{
    const int codice = azienda(u"Uno"_qs);
    // Sites given with code 0 are numbered by the database: the first becomes 1001 and the second,
    // of another company, 1002. Code 1 is the main site and is stored as given.
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1, 'Stabilimento principale', 'ROMA', 'RM', 1);\n"
        "INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (0, 'Deposito', 'ROMA', 'RM', 1);\n"
        "INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (0, 'Altrove', 'ROMA', 'RM', 2)"_qs);
    // The record is never loaded. Its code alone is enough for the site lookups.
    TR_Azienda a(tstrUpdate, db());
    a.SetCOD_AZI(codice);
    EXPECT_EQ(a.GetStabilimenti()->Conta(), 2);
    EXPECT_EQ(a.GetStabilimentoPrincipale()->GetCOD_STA(), 1);
    EXPECT_EQ(a.GetStabilimento(1001)->GetDES_STA(), u"Deposito"_qs);
    EXPECT_EQ(a.GetStabilimento(1002)->GetDES_STA(), u""_qs); // another company's site
    EXPECT_FALSE(a.HaReparti());
    TR_Azienda nuova(tstrInsert, db());
    // A new company has no code yet and so gets no sites.
    EXPECT_EQ(nuova.GetStabilimenti()->Conta(), 0);
}

TEST_F(Aziende, CascadeDeletesTheCompanysChildrenOnly)
{
    const int uno = azienda(u"Uno"_qs);
    const int due = azienda(u"Due"_qs);
    // Both companies get the same rows, one in each table, so every count starts at 2 and a
    // cascade limited to one company brings it to 1. The invoice numbers are built from the code,
    // giving 11 and 21.
    for (int a : {uno, due}) {
        t.Esegui(
            u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, %1, 'R');\n"
            "INSERT INTO REP_MANSIONI SELECT COD_REP, 1, COD_AZI FROM REPARTI WHERE COD_AZI = %1;\n"
            "INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (%1, '01/01/2024', 0);\n"
            "INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (0, 'S', 'R', 'RM', %1);\n"
            "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 1, '01/01/2024');\n"
            "INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (%1, 1, 'E', 50, 22);\n"
            "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Rossi', 'S');\n"
            "INSERT INTO AZ_NR_DIP (COD_AZI, ANNO) VALUES (%1, 2024);\n"
            // An invoice number and year belong to one company only.
            "INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '%1' || '1', 2024, '02/01/2024')"_qs.arg(a));
    }
    TR_Azienda nessuna(tstrDelete, db());
    EXPECT_TRUE(nessuna.Cancella()); // no company 0: nothing else is touched
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 2);

    TR_Azienda a(tstrUpdate, db());
    a.SetCOD_AZI(uno);
    EXPECT_TRUE(a.HaReparti());
    // Cancella refuses a record that is not in the delete state, so a company opened for editing
    // cannot be removed by a stray call. The same call succeeds once the state is set.
    EXPECT_FALSE(a.Cancella());
    a.SetStato(tstrDelete);
    VORKAN_ASSERT_OK(a.Cancella(), a);
    for (const char *tabella : {"AZIENDE", "REPARTI", "REP_MANSIONI", "AZ_SOPRALLUOGHI", "AZ_STABILIMENTI",
                                "AZ_SERVIZI", "AZ_PREZZIARIO", "AZ_PERSONE"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
    // The employee counts and the invoices stay with the deleted company.
    EXPECT_EQ(t.Conta(u"AZ_NR_DIP"_qs), 2);
    EXPECT_EQ(t.Conta(u"AZ_FATT"_qs), 2);
    // A count of 1 does not say whose row is left; this shows it is the other company's.
    EXPECT_EQ(t.Scalare(u"SELECT COD_AZI FROM AZ_STABILIMENTI"_qs).toInt(), due);
}

// A department that cannot be deleted (its employees and nobody to delete them) keeps
// the whole company: nothing of the cascade stays deleted.
TEST_F(Aziende, CascadeIsAllOrNothing)
{
    const int codice = azienda(u"Uno"_qs);
    // The department gets code 1 when it is inserted, which is the COD_REP the employee then
    // refers to.
    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (1, '01/01/2024', 0);\n"
             "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (1, 1, '01/01/2024');\n"
             "INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, 1, 'Officina');\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (0, 1, 1, 'ROSSI')"_qs);
    TR_Azienda a(tstrDelete, db());
    a.SetCOD_AZI(codice);
    EXPECT_FALSE(a.Cancella());
    // The message names the department that stopped the delete.
    EXPECT_TRUE(a.GetUltimoErrore().contains(u"Officina"_qs)) << a.GetUltimoErrore().toStdString();
    // Every table started with one row. A zero would mean that part of the cascade had been kept
    // although the company stayed.
    for (const char *tabella : {"AZIENDE", "AZ_SOPRALLUOGHI", "AZ_SERVIZI", "REPARTI", "DIPENDENTI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
}

// A child that fails to delete (here a trigger refuses the persons' delete) undoes the
// departments and inspections deleted before it, and the company stays.
TEST_F(Aziende, CascadeUndoneByAFailingChild)
{
    const int codice = azienda(u"Uno"_qs);
    // SET TERM changes the statement terminator to ^, because the trigger's body contains
    // semicolons that would otherwise cut it in two.
    t.Esegui(
        u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (0, %1, 'Officina');\n"
        "INSERT INTO REP_MANSIONI SELECT COD_REP, 1, COD_AZI FROM REPARTI;\n"
        "INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (%1, '01/01/2024', 0);\n"
        "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Rossi', 'S');\n"
        "CREATE EXCEPTION PERSONA_BLOCCATA 'persona bloccata';\n"
        "SET TERM ^;\n"
        "CREATE TRIGGER AZ_PERSONE_BLOCCATE FOR AZ_PERSONE BEFORE DELETE AS BEGIN EXCEPTION PERSONA_BLOCCATA; END^"_qs
            .arg(codice));
    TR_Azienda a(tstrDelete, db());
    a.SetCOD_AZI(codice);
    EXPECT_FALSE(a.Cancella());
    // The text of the database's exception must reach the company record, though it was raised
    // while deleting a child.
    EXPECT_TRUE(a.GetUltimoErrore().contains(u"persona bloccata"_qs)) << a.GetUltimoErrore().toStdString();
    for (const char *tabella : {"AZIENDE", "REPARTI", "REP_MANSIONI", "AZ_SOPRALLUOGHI", "AZ_PERSONE"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
}

// A services delete that fails on a row before the last one fails the cascade too: the
// list's own result is only that of its last row.
TEST_F(Aziende, CascadeUndoneByAServiceThatFailsBeforeTheLast)
{
    const int codice = azienda(u"Uno"_qs);
    // The trigger stops only service 2, the middle one of three. Service 3 can still be deleted
    // after it, so looking just at the last outcome would miss the failure.
    t.Esegui(u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 1, '01/01/2024');\n"
             "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 2, '01/01/2024');\n"
             "INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 3, '01/01/2024');\n"
             "INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (%1, 1, 'E', 50, 22);\n"
             "CREATE EXCEPTION SERVIZIO_BLOCCATO 'servizio bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER AZ_SERVIZI_BLOCCATI FOR AZ_SERVIZI BEFORE DELETE AS BEGIN"
             " IF (OLD.COD_SER = 2) THEN EXCEPTION SERVIZIO_BLOCCATO; END^"_qs.arg(codice));
    TR_Azienda a(tstrDelete, db());
    a.SetCOD_AZI(codice);
    EXPECT_FALSE(a.Cancella());
    EXPECT_TRUE(a.GetUltimoErrore().contains(u"servizio bloccato"_qs)) << a.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 1);
    // All three are back, including those whose own delete would have succeeded.
    EXPECT_EQ(t.Conta(u"AZ_SERVIZI"_qs), 3);
    EXPECT_EQ(t.Conta(u"AZ_PREZZIARIO"_qs), 1);
}

TEST_F(Aziende, ChildListsAndLookupsReloadedOnEveryCall)
{
    const int uno = azienda(u"Uno"_qs);
    const int due = azienda(u"Due"_qs);
    // Each company gets one service, two prices, three persons, one employee count and two
    // invoices. A list that ignored the company would show double. The March invoice is inserted
    // before the January one, so that order by date can be told from order of insertion.
    for (int a : {uno, due})
        t.Esegui(
            u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 1, '01/01/2024');\n"
            "INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (%1, 1, 'E', 50, 22);\n"
            "INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (%1, 1, 'S', 70, 22);\n"
            "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Rossi', 'S');\n"
            "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'AN', 'Bianchi', 'S');\n"
            "INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Verdi', 'N');\n"
            "INSERT INTO AZ_NR_DIP (COD_AZI, ANNO) VALUES (%1, 2024);\n"
            "INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '%1' || '2', 2024, '03/01/2024');\n"
            "INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '%1' || '1', 2024, '01/15/2024')"_qs.arg(a));
    // Gives the second company a later invoice than the first, so the last invoice date must be
    // looked up for each company.
    t.Esegui(
        u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, 3, 2025, '02/01/2025')"_qs.arg(due));
    TR_Azienda a(tstrUpdate, db());
    a.SetCOD_AZI(uno);
    EXPECT_EQ(a.GetServizi()->Conta(), 1);
    EXPECT_EQ(a.GetPrezziario()->Conta(), 2);
    EXPECT_EQ(a.GetNumeroDipendenti()->Conta(), 1);
    ASSERT_EQ(a.GetFatture()->Conta(), 2);
    EXPECT_EQ(a.GetFatture()->Elemento(0)->GetDAT_FAT(), QDate(2024, 1, 15)); // by date
    // Persons by role and active flag; role 0 is any role.
    const auto persone = [&](int tipo, bool attivo) {
        // The names are sorted here, so the test does not depend on the order in which the list
        // returns persons.
        QStringList n;
        TRL_Azi_Persone *l = a.GetPersone(tipo, attivo);
        for (int i = 0; i < l->Conta(); ++i)
            n << l->Elemento(i)->GetNOME();
        n.sort();
        return n;
    };
    EXPECT_EQ(persone(0, true), (QStringList{u"Bianchi"_qs, u"Rossi"_qs}));
    EXPECT_EQ(persone(0, false), QStringList{u"Verdi"_qs});
    EXPECT_EQ(persone(1, true), QStringList{u"Rossi"_qs});   // "PP"
    EXPECT_EQ(persone(2, true), QStringList{u"Bianchi"_qs}); // "AN"
    EXPECT_TRUE(persone(2, false).isEmpty());
    // The same list object, reloaded: a row added meanwhile is there.
    TRL_Azi_Servizi *servizi = a.GetServizi();
    t.Esegui(u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 2, '01/01/2024')"_qs.arg(uno));
    // Callers share one list object with the record: a pointer kept from an earlier call sees its
    // contents change when the getter is called again.
    EXPECT_EQ(a.GetServizi(), servizi);
    EXPECT_EQ(servizi->Conta(), 2);
    // A company without a code has no rows, not every company's.
    TR_Azienda nuova(tstrInsert, db());
    // Code 0 has to act as a filter that matches nothing. If it were taken as no criterion, the
    // invoices of every company would be loaded.
    EXPECT_EQ(nuova.GetFatture()->Conta(), 0);
    EXPECT_EQ(nuova.GetPersone(0, true)->Conta(), 0);

    EXPECT_EQ(TR_Azienda::GetDataUltimaFattura(uno, db()), QDate(2024, 3, 1));
    EXPECT_EQ(TR_Azienda::GetDataUltimaFattura(due, db()), QDate(2025, 2, 1));
    // A company without invoices gives an invalid date.
    EXPECT_FALSE(TR_Azienda::GetDataUltimaFattura(99, db()).isValid());

    // The billing contact: a copy of the row, or an empty contact.
    TR_Referente r(tstrInsert, db());
    r.SetNOM_REF(u"Studio Contabile"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    a.SetCOD_REF(r.GetCOD_REF());
    EXPECT_EQ(a.GetReferente()->GetNOM_REF(), u"Studio Contabile"_qs);
    // One above the only contact's code, so nothing matches. The getter still returns a contact,
    // and it must be an empty one and not the contact found before.
    a.SetCOD_REF(r.GetCOD_REF() + 1);
    EXPECT_TRUE(a.GetReferente()->GetNOM_REF().isEmpty());
    EXPECT_EQ(a.GetReferente()->GetCOD_REF(), 0);
}

TEST_F(Aziende, LocalHealthAuthority)
{
    // The two bodies differ in TIP_ENT, and the lookup accepts just 'AS'. Code 5 exists, yet it
    // gives an empty record.
    t.Esegui(
        u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (4, 'AS', 'ASL DI MILANO', 'MILANO', 'MI', 'Via A');\n"
        "INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (5, 'SE', 'SERT DI MILANO', 'MILANO', 'MI', 'Via B')"_qs);
    TR_Azienda a(tstrInsert, db());
    a.SetCOD_ASL(4);
    EXPECT_EQ(a.GetEnteASL()->GetDescrizioneCompleta(), u"ASL DI MILANO - MILANO (MI)"_qs);
    a.SetCOD_ASL(5); // an addiction service is no health authority
    EXPECT_EQ(a.GetEnteASL()->GetCOD_ENT(), 0);
    a.SetCOD_ASL(0);
    EXPECT_EQ(a.GetEnteASL()->GetDES_ENT(), u""_qs);
}

// Who signs depends on three things: the installation's setting for several doctors, the two FR_
// flags, and the doctor names on the company. The settings file is rewritten between checks on the
// same record, so each call must read the current settings.
TEST_F(Aziende, SigningDoctor)
{
    test::InstallazioneDiProva inst;
    t.Esegui(
        u"INSERT INTO DOTTORI (NOM_DOT, TEL_DOT, SESSO, SPE_DOT) VALUES ('Dott. Uno', '111', 'M', 'Medicina del lavoro');\n"
        "INSERT INTO DOTTORI (NOM_DOT, TEL_DOT, SESSO) VALUES ('Dott.ssa Tre', '333', 'F')"_qs);
    TR_Azienda a(tstrInsert, db());
    a.SetMED_LAV(u"Dott. Uno"_qs);
    a.SetMED_LA3(u"Dott.ssa Tre"_qs);
    // This name has no row in DOTTORI, for the lookup further down that must give an empty doctor.
    a.SetMED_LA4(u"Dott. Quattro"_qs);
    a.SetFR_MDL3(true);
    a.SetFR_MDL4(true);
    test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio Rossi"_qs}}, {}, {}});
    // Without the setting for several doctors there is no signing doctor at all, and callers must
    // expect null. GetDatiDottore then takes the name from the installation.
    EXPECT_EQ(a.GetDottoreFirmatario(), nullptr);
    QString nome, secondo, telefono;
    int sesso = 0;
    a.GetDatiDottore(nome, secondo, telefono, sesso);
    EXPECT_EQ(nome, u"Studio Rossi"_qs);

    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    ASSERT_NE(a.GetDottoreFirmatario(), nullptr);
    // Both flags are on, and the doctor of MED_LA3 is taken before that of MED_LA4.
    EXPECT_EQ(a.GetDottoreFirmatario()->GetNOM_DOT(), u"Dott.ssa Tre"_qs);
    a.GetDatiDottore(nome, secondo, telefono, sesso);
    EXPECT_EQ(telefono, u"333"_qs);
    // The letter F in the table comes out as 2.
    EXPECT_EQ(sesso, 2);
    a.SetFR_MDL3(false);
    a.SetFR_MDL4(false);
    // With both flags off the choice falls back to MED_LAV.
    EXPECT_EQ(a.GetDottoreFirmatario()->GetNOM_DOT(), u"Dott. Uno"_qs);
    QString spe, spe2;
    a.GetSpecializzazioniFirmatario(spe, spe2);
    EXPECT_EQ(spe, u"Medicina del lavoro"_qs);
    EXPECT_EQ(a.GetDottoreMED_LA4()->GetNOM_DOT(), u""_qs); // not in DOTTORI

    // One installation reads the two doctors of one company from its first slot.
    test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio Rossi"_qs}}, {}, {}});
    test::AccendiInterruttori([](Interruttore i) { return i == Interruttore::ClienteVarnetti; });
    a.SetNOM_AZI(u"Fornasella Spa"_qs);
    // The two names share one field, separated by a comma. The blanks around them must be removed,
    // as the expected names show.
    a.SetMED_LAV(u" Dott. Uno , Dott. Due "_qs);
    // Emptied so that a value left by an earlier call cannot pass for this one's result.
    secondo.clear();
    a.GetDatiDottore(nome, secondo, telefono, sesso);
    // Turned off right after the call and before the checks, so the switch is not left on for
    // whatever runs next.
    test::SpegniInterruttori();
    EXPECT_EQ(nome, u"Dott. Uno"_qs);
    EXPECT_EQ(secondo, u"Dott. Due"_qs);
}

} // namespace
