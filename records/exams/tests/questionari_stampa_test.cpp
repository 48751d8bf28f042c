// The bookmark values of the printed nasal-disorders and emergency-staff questionnaires
// for a fixture visit, against golden lists.
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_questionario_age.h"
#include "tests/support/cartelladati.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/globali.h"
#include "core/files/servizifile.h"
#include "records/exams/tests/righeditest.h"
#include "records/exams/tests/vistaditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// A company with one site (no postcode, no province) and one department, an employee
// with a birth date (visit 30) and one without (visit 31).
const QString kFixture = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, IND_LEG, CAP_LEG, COM_LEG, PRO_LEG)
  VALUES (1, 'Officine Sarde', 'Via Roma 1', '09100', 'CAGLIARI', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, IND_STA, COM_STA, PRO_STA)
  VALUES (5, 1, 'Stabilimento Nord', 'Via Po 3', 'ASSEMINI', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (4, 1, 5, 'Saldatura');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, DAT_NAS, COM_NAS, PRO_NAS)
  VALUES (7, 1, 4, 'Pisu Anna', 'Pisu', 'Anna', '05/20/1980', 'Nuoro', 'NU');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME)
  VALUES (8, 1, 4, 'Serra Luca', 'Serra', 'Luca');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (30, 1, 7, '06/15/2023', 'Rossi Mario ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (31, 1, 8, '06/16/2023', 'Rossi Mario');
)SQL"_qs;

// Hands kFixture to the base, so the tests start from the same company, employees and visits. The
// questionnaire records are filled in memory and not saved: ValoriStampa finds the visit and its
// employee in the database through the codes the record carries.
class QuestionariStampa : public test::ProvaStampaTitolare
{
protected:
    QuestionariStampa()
        : ProvaStampaTitolare(kFixture)
    { }

    // The golden list, its line breaks inside values written as \r\n.
    static QStringList Golden(const char *nome)
    {
        return test::RigheFile(vorkan::test::CartellaDati() + u'/' + QString::fromLatin1(nome));
    }
    // Takes the list by value, so the caller's own lines stay as ValoriStampa filled them.
    static QStringList Scritte(QStringList righe) { return test::RigheScritte(std::move(righe)); }

    // The company is fixed at 1 and the visit is the caller's choice: 30 has an employee with a
    // birth date, 31 one without, and 999 does not exist. The codes mix answers 1, 2 and 3, and
    // the note carries an apostrophe.
    static void Nasali(TR_Vis_Dis_Nasali &r, int visita)
    {
        r.SetCOD_VIS(visita);
        r.SetCOD_AZI(1);
        r.SetINT_CHI_NAS(1);
        r.SetINT_CHI_ANN(2010);
        r.SetTRA_NAS_INT(2);
        r.SetPER_SAN_NAS(2);
        r.SetPER_SAN_TEM(u"da un anno"_qs);
        r.SetRES_BEN_NAS(3);
        r.SetSEN_MEN_ODO(1);
        r.SetMAL_TES_FRO(1);
        r.SetNOTE(u"nota dell'anno"_qs);
    }

};

TEST_F(QuestionariStampa, NasalDisordersListMatchesTheGoldenLists)
{
    TR_Vis_Dis_Nasali r(tstrUpdate, db());
    Nasali(r, 30);
    QStringList righe;
    r.ValoriStampa(false, righe, false);
    EXPECT_EQ(Scritte(righe), Golden("valori_dis_nasali.txt"));

    QStringList completo;
    r.ValoriStampa(true, completo, true);
    QStringList attese = Golden("valori_dis_nasali_completo.txt");
    // The golden file holds a placeholder where the signature path goes, and the path is worked
    // out at run time. Visit 30 stores the doctor as 'Rossi Mario ' with a blank at the end, yet
    // the printed path must equal the one for the name without it.
    attese.replaceInStrings(u"<firma>"_qs, GetFileFirmaDottore(u"Rossi Mario"_qs));
    EXPECT_EQ(Scritte(completo), attese);
}

TEST_F(QuestionariStampa, DateOfIssueFollowsThePrintDateChoice)
{
    // Visit 30 is dated 06/15/2023 in the fixture, hence 15/06/2023 in the second case. The first
    // case holds only while the clock stands at 1 March 2024. With the empty choice the place
    // stays, followed by its blank.
    const struct {
        TSceltaDataStampa scelta;
        QString riga;
    } casi[] = {
        {TSceltaDataStampa::DataOdierna, u"dataLuogoVisita=Oristano 01/03/2024"_qs},
        {TSceltaDataStampa::DataVisitaMedica, u"dataLuogoVisita=Oristano 15/06/2023"_qs},
        {TSceltaDataStampa::DataVuota, u"dataLuogoVisita=Oristano "_qs},
    };
    TR_Vis_Dis_Nasali r(tstrUpdate, db());
    Nasali(r, 30);
    for (const auto &c : casi) {
        // The choice is no argument of ValoriStampa but a variable outside the record, so it has
        // to be set before the fill.
        SceltaDataStampa = c.scelta;
        // A new list for each case, so that a line from the case before cannot satisfy the check.
        QStringList righe;
        r.ValoriStampa(true, righe, true);
        EXPECT_TRUE(righe.contains(c.riga)) << c.riga.toStdString() << "\n" << righe.join(u'\n').toStdString();
    }
}

TEST_F(QuestionariStampa, NasalDisordersEdgeCases)
{
    // The side codes: 3 is NO alone, 0 nothing but the text.
    TR_Vis_Dis_Nasali r(tstrUpdate, db());
    Nasali(r, 31);
    r.SetPER_SAN_NAS(3);
    r.SetINT_CHI_ANN(0);
    QStringList righe;
    // Two kinds of "nothing" are told apart below: a year of 0 leaves its line out altogether,
    // while an unknown age keeps its key with an empty value.
    r.ValoriStampa(false, righe, false);
    EXPECT_TRUE(righe.contains(u"perditenasoNO=X"_qs));
    EXPECT_FALSE(righe.contains(u"perditenasoSI=X"_qs));
    // filter looks for the text anywhere in a line, whereas contains compares whole lines; an
    // empty result therefore rules out the key with whatever value.
    EXPECT_TRUE(righe.filter(u"interventichirurgiciAnno"_qs).isEmpty());
    // No birth date: no age.
    EXPECT_TRUE(righe.contains(u"eta_dipendente="_qs));
    EXPECT_TRUE(righe.contains(u"datiDipendente=Serra Luca (età )"_qs));

    // A missing visit in a database of one employee: nobody's data, no crash.
    t.Esegui(u"DELETE FROM VISITE; DELETE FROM DIPENDENTI WHERE COD_DIP = 8;"_qs);
    // Employee 7 is now the one row left, so a lookup not tied to the visit would find exactly one
    // person and print her. The company name is still expected, as the record itself carries
    // company 1.
    TR_Vis_Dis_Nasali senza(tstrUpdate, db());
    Nasali(senza, 999);
    QStringList vuote;
    senza.ValoriStampa(false, vuote, true);
    EXPECT_TRUE(vuote.filter(u"data_visita"_qs).isEmpty());
    EXPECT_TRUE(vuote.contains(u"cognome_dipendente="_qs));
    EXPECT_TRUE(vuote.contains(u"nome_dipendente="_qs));
    EXPECT_TRUE(vuote.contains(u"nome_ditta=Officine Sarde"_qs));
}

TEST_F(QuestionariStampa, EmergencyStaffListMatchesTheGoldenList)
{
    TR_Vis_Questionario_AGE r(tstrUpdate, db());
    r.SetCOD_VIS(30);
    r.SetCOD_AZI(1);
    r.SetMAI_SVE(1);
    r.SetPRO_VSA(2);
    r.SetALTEZZA(170);
    r.SetPESO(65);
    r.SetPRE_MIN(80);
    r.SetPRE_MAX(120);
    r.SetFREQUENZA(70);
    r.SetANAMNESI(u"nulla da segnalare"_qs);
    r.SetECG(u"ritmo sinusale"_qs);
    r.SetGLICEMIA(90);
    r.SetIDONEO(1);
    QStringList righe;
    r.ValoriStampa(false, righe);
    EXPECT_EQ(Scritte(righe), Golden("valori_questionario_age.txt"));

    // Not judged: three empty keys.
    r.SetIDONEO(0);
    // Emptied first, or lines left from the earlier judgement could be taken for those of the new
    // fill.
    righe.clear();
    r.ValoriStampa(false, righe);
    // These are whole-line comparisons: "idoneo=" matches only if nothing follows the equals sign.
    for (const char16_t *chiave : {u"idoneo=", u"nonIdoneo=", u"statoIdoneita="})
        EXPECT_TRUE(righe.contains(QString::fromUtf16(chiave))) << QString::fromUtf16(chiave).toStdString();

    // A missing visit in a database of one employee never prints that employee.
    t.Esegui(u"DELETE FROM VISITE; DELETE FROM DIPENDENTI WHERE COD_DIP = 8;"_qs);
    TR_Vis_Questionario_AGE senza(tstrUpdate, db());
    senza.SetCOD_VIS(999);
    senza.SetCOD_AZI(1);
    QStringList vuote;
    senza.ValoriStampa(false, vuote);
    // Unlike the nasal list, this one is expected to leave the company name empty too when the
    // visit is missing, although the record has company 1.
    for (const char16_t *chiave : {u"nominativoDipendente1=", u"nomeAzienda1=", u"reparto=", u"nomeStabilimento=",
                                   u"dataVisita1=", u"firmaDottore1="})
        EXPECT_TRUE(vuote.contains(QString::fromUtf16(chiave))) << QString::fromUtf16(chiave).toStdString();
}

} // namespace
