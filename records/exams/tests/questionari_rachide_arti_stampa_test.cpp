// The bookmark values of the printed musculoskeletal, night-work, spine and upper-limb
// questionnaires for a fixture visit, against golden lists; what the fills do when the
// visit, the employee or the company cannot be read.
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "records/exams/tests/questionariditest.h"
#include "records/exams/tests/vistaditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Visit 120 of employee 50 (company 7, department 4), signed by a woman doctor; visit
// 121 of employee 51, whose department does not exist.
const QString kArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COM_LEG) VALUES (7, 'Officine Sarde', 'Cagliari');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (4, 'Saldatura', 7);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI)
  VALUES (50, 'Pinna Sara', 'Pinna', 'Sara', 4, 2, 'Nuoro', 'NU', '05/04/1980', 7);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, COD_AZI)
  VALUES (51, 'Serra Luca', 'Serra', 'Luca', 99, 1, 'Bosa', 7);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP, PRO_DIP, CAP_DIP, TELEFON, MANSION)
  VALUES (50, 7, '01/01/2020', 'Via Roma 3', 'Quartu', 'CA', '09045', '070 123', 1);
INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna', 'F');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA)
  VALUES (120, 7, 50, 1, '03/15/2024', 'Rossi Anna ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA)
  VALUES (121, 7, 51, 1, '03/16/2024', 'Rossi Anna');
)SQL"_qs;

// The questionnaire records are not loaded from their own tables. Each test builds one in memory
// and sets its answers; only the visit and company codes tie it to the seeded archive, from which
// ValoriStampa takes the employee, company and doctor. The outcome is a list of "key=value" lines.
class StampaNuoviQuestionari : public test::ProvaStampaTitolare
{
protected:
    StampaNuoviQuestionari()
        : ProvaStampaTitolare(kArchivio)
    { }

    static QStringList Golden(const char *nome) { return test::ListaGolden(nome); }
    static QStringList Scritte(const QStringList &righe) { return test::RigheScritte(righe); }

    // Without the picture paths, which name the test's folders.
    static QStringList SenzaImmagini(QStringList righe)
    {
        // The list is taken by value, so the caller's own list keeps its picture lines and can
        // still be searched for them.
        righe.removeIf([](const QString &r) { return r.startsWith(u"immagine"_qs); });
        return righe;
    }
};

TEST_F(StampaNuoviQuestionari, MusculoskeletalListsWithTheFullFlagOffAndOn)
{
    TR_Vis_QueMusSch r(tstrUpdate, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetCOL_FAS(1);
    r.SetCOL_IMP(2);
    r.SetSPA_FAS(3);
    r.SetGOM_FAS(4); // kept as read, printed as nothing
    r.SetCONCLUS(u"Nella norma"_qs);
    QStringList righe;
    ASSERT_TRUE(r.ValoriStampa(false, righe, false)) << r.GetUltimoErrore().toStdString();
    EXPECT_EQ(Scritte(righe), Golden("valori_que_mus_sch.txt"));
    // The full print: the company twice, the date of issue by the print-date choice.
    SceltaDataStampa = TSceltaDataStampa::DataVisitaMedica;
    // The line put in beforehand takes part in the golden comparison, so the comparison also fixes
    // what the fill does to a list that is not empty.
    QStringList completo{u"prima=riga"_qs};
    ASSERT_TRUE(r.ValoriStampa(true, completo, true)) << r.GetUltimoErrore().toStdString();
    EXPECT_EQ(Scritte(SenzaImmagini(completo)), Golden("valori_que_mus_sch_completo.txt"));
    EXPECT_EQ(completo.filter(u"nomeAzienda=Officine Sarde"_qs).size(), 2);
    // Counted on the full list, because the golden comparison above has dropped the pictures. The
    // key alone is matched, since the path after it changes with the test's folders.
    EXPECT_EQ(completo.filter(u"immagineFirmaDottore="_qs).size(), 1);
}

TEST_F(StampaNuoviQuestionari, NightWorkListUsesItsOwnKeys)
{
    // Three answers are set; the rest keep what the constructor gave them, and the golden list
    // covers their lines too.
    TR_Vis_QueLavNot r(tstrUpdate, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetDIS_VIS(2);
    r.SetDON_B1A(1);
    r.SetIA_DESC(u"ace-inibitori"_qs);
    QStringList righe;
    ASSERT_TRUE(r.ValoriStampa(false, righe, false)) << r.GetUltimoErrore().toStdString();
    EXPECT_EQ(Scritte(righe), Golden("valori_que_lav_not.txt"));
}

// The employee, the employee's company and department are each exactly one row, or the
// fill fails before adding anything; a visit not found has no employee.
TEST_F(StampaNuoviQuestionari, EmployeeQuestionnairesFailWithoutTheirRows)
{
    // Two ways to fail: visit 999 is not in VISITE, while visit 121 exists but its employee 51
    // points to department 99, which is not in REPARTI.
    for (const int visita : {999, 121}) {
        SCOPED_TRACE(visita);
        TR_Vis_QueMusSch mus(tstrUpdate, db());
        mus.SetCOD_VIS(visita);
        mus.SetCOD_AZI(7);
        // The same list goes through both records. If it still holds just this line at the end,
        // neither fill added anything before failing.
        QStringList righe{u"prima=riga"_qs};
        EXPECT_FALSE(mus.ValoriStampa(false, righe, true));
        EXPECT_FALSE(mus.GetUltimoErrore().isEmpty());
        EXPECT_EQ(righe, QStringList{u"prima=riga"_qs});
        // The trailing underscore is needed: "not" is an operator keyword in C++ and cannot name a
        // variable.
        TR_Vis_QueLavNot not_(tstrUpdate, db());
        not_.SetCOD_VIS(visita);
        EXPECT_FALSE(not_.ValoriStampa(false, righe, false));
        EXPECT_EQ(righe, QStringList{u"prima=riga"_qs});
    }
}

TEST_F(StampaNuoviQuestionari, SpineListOverEveryStep)
{
    TR_Vis_Rachide r(tstrUpdate, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetLAV_PRM(1);
    // SPO_PRE at 1 is what lets the SPORT text print; at 2 the text would stay stored but give no
    // line.
    r.SetSPO_PRE(1);
    r.SetSPORT(u"nuoto"_qs);
    // The hernia description opens at 3, unlike the sport or the examinations, whose texts open at
    // 1.
    r.SetERN_DIS(3);
    r.SetDES_ERN(u"L5-S1"_qs);
    r.SetACC_EFF(1);
    r.SetDES_ACE(u"RMN"_qs);
    r.SetQUA_ACE(2);
    r.SetRAC_CER(2); // no cervical symptoms, but a therapy
    r.SetRC_SEPE(2);
    r.SetRC_SP_T(1);
    r.SetRC_SP_Q(u"FANS"_qs);
    // The duration of the dorsal episodes needs both answers: RAC_DOR at 1 and RD_SEPE at 2. With
    // RD_SEPE at 1 the "2 giorni" below would not print.
    r.SetRAC_DOR(1);
    r.SetRD_SEPE(2);
    r.SetRD_SP_N(3);
    r.SetRD_SP_D(u"2 giorni"_qs);
    r.SetRD_DOLO(1);
    r.SetRD_DI_M(1);
    r.SetDI_CM_D(2);
    // The column names are swapped: LOR_LOM holds the cervical lordosis, here 2 for hyperlordosis,
    // and LOR_CER the palpation, here 1 for painful.
    r.SetLOR_LOM(2);
    r.SetLOR_CER(1);
    r.SetPPD_RAD(1);
    r.SetMOD_RAL(2);
    r.SetLASEGUE(3);
    r.SetRI_L_PE(3);
    r.SetVAL_CLF(2);
    r.SetCON_RAD(3);
    r.SetGIUDIZ1(u"Idoneo"_qs);
    r.SetGIUDIZ2(u"con limitazioni"_qs);
    r.SetNOTE(u"controllo tra un anno"_qs);
    QStringList righe;
    // No result is checked, unlike the musculoskeletal and night-work fills: for the spine a
    // missing visit or company gives empty values instead of a failure.
    r.ValoriStampa(true, righe, false);
    EXPECT_EQ(Scritte(righe), Golden("valori_rachide.txt"));

    // The SAP lines only above 0; giudizioCompleto only with a first judgement.
    r.SetCON_RAD(0);
    // Only the first judgement is emptied. The second must still print on its own line, while the
    // combined line disappears.
    r.SetGIUDIZ1(QString());
    // Without this, lines of the first print would still be there and would break the checks that
    // expect none.
    righe.clear();
    r.ValoriStampa(false, righe, true);
    EXPECT_TRUE(righe.filter(u"rachideDorsaleSap"_qs).isEmpty());
    EXPECT_TRUE(righe.contains(u"giudizio2=con limitazioni"_qs));
    EXPECT_TRUE(righe.filter(u"giudizioCompleto"_qs).isEmpty());
    // The archive's dates are month first and the printed ones day first: 05/04/1980 in DAT_NAS is
    // 4 May, printed as 04/05/1980. The line is matched whole, including the two spaces before
    // "il".
    EXPECT_TRUE(righe.contains(u"datiDipendente=Pinna Sara nato a Nuoro (NU)  il 04/05/1980"_qs))
        << righe.join(u'\n').toStdString();
    // The town is the company's COM_LEG. The date is 1 March 2024, not the 15 March stored as the
    // visit's DAT_VIS.
    EXPECT_TRUE(righe.contains(u"dataLuogoVisita=01/03/2024 Cagliari"_qs)) << righe.join(u'\n').toStdString();
}

TEST_F(StampaNuoviQuestionari, UpperLimbListInItsLineOrder)
{
    TR_Vis_Arti_Superiori r(tstrUpdate, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetSPA_DOLORI(1);
    r.SetSPA_DOL_MOV(3);
    r.SetSPA_DOL_RIP(4); // kept as read, printed as nothing
    // The ticks are booleans, whereas the answers set above are numbered codes.
    r.SetPOM_DX_I(true);
    r.SetPOM_FARMACI(true);
    r.SetPAN_M_10M(3);
    r.SetPAD_PRE_FOR(3);
    r.SetPAD_SX_G(true);
    // The golden list therefore also fixes what these two print at zero.
    r.SetASL_DAS(0);
    r.SetASL_GIO(0);
    r.SetDIA_SPA_N(u"periartrite"_qs);
    QStringList righe;
    r.ValoriStampa(false, righe);
    // The lists are compared element by element, so a line that moves fails the test just as a
    // changed value does.
    EXPECT_EQ(Scritte(righe), Golden("valori_arti_superiori.txt"));
}

// A missing visit or company gives empty values and no employee lines, never every
// employee of the table.
TEST_F(StampaNuoviQuestionari, SpineAndUpperLimbsWithoutVisitOrCompany)
{
    // This leaves one employee in the table. A query that lost its filter would then find exactly
    // one row, Pinna Sara, and print her as if she were the right one; the checks for absent
    // employee lines would catch it.
    t.Esegui(u"DELETE FROM DIPENDENTI WHERE COD_DIP = 51"_qs);
    TR_Vis_Rachide rachide(tstrUpdate, db());
    rachide.SetCOD_VIS(999);
    rachide.SetCOD_AZI(998);
    QStringList righe;
    rachide.ValoriStampa(false, righe, true);
    // contains() matches a whole line, so this asks for the key with an empty value; filter()
    // below matches part of a line, so it asks that the key not appear at all.
    EXPECT_TRUE(righe.contains(u"nomeAzienda="_qs));
    EXPECT_TRUE(righe.filter(u"nominativoDipendente"_qs).isEmpty());
    // The title and its space stay even when there is no doctor to name.
    EXPECT_TRUE(righe.contains(u"firmaDottore=Dr. "_qs));
    EXPECT_TRUE(righe.contains(u"dataVisita="_qs));
    TR_Vis_Arti_Superiori arti(tstrUpdate, db());
    arti.SetCOD_VIS(999);
    // The spine's list already holds an empty "nomeAzienda=", which would satisfy the next check
    // whatever the upper limbs printed.
    righe.clear();
    arti.ValoriStampa(false, righe);
    EXPECT_TRUE(righe.contains(u"nomeAzienda="_qs));
    EXPECT_TRUE(righe.filter(u"cognomeDipendente"_qs).isEmpty());
    EXPECT_TRUE(righe.contains(u"comuneStampa="_qs));
}

// A description, a region's episodes or a therapy prints only beside the answers that ask
// for it; otherwise its text, though stored, gives no line.
TEST_F(StampaNuoviQuestionari, SpineDetailsPrintOnlyBesideTheAnswersThatAskForThem)
{
    // Sets a column by its name, going through the record's column table, so the cases below can
    // be plain data. The member pointer is held in a variant: int columns take the number, the
    // others are taken as text, and std::get throws if the column is of a third type. A failed
    // ASSERT leaves only this lambda, not the test.
    const auto imposta = [](TR_Vis_Rachide &r, const char16_t *colonna, const QVariant &v) {
        const auto *c = TR_Vis_Rachide::Colonne().Trova(QString::fromUtf16(colonna));
        ASSERT_NE(c, nullptr) << QString::fromUtf16(colonna).toStdString();
        if (const auto *i = std::get_if<int TR_Vis_Rachide::*>(&c->membro))
            r.**i = v.toInt();
        else
            r.*std::get<QString TR_Vis_Rachide::*>(c->membro) = v.toString();
    };
    struct Risposta {
        const char16_t *colonna;
        int valore;
    };
    // Each case names a text column, its printed key, the answers that let it print and those that
    // hold it back. For RL_DO_D, RAC_LOM 1 with RL_DOLO 2 prints the duration, while RAC_LOM 2
    // with the same RL_DOLO does not. The closing value is not the same everywhere: ESI_FRA is
    // closed by 0, not answered, and ERN_DIS by 2.
    const struct {
        const char16_t *testo, *chiave;
        std::vector<Risposta> aperta, chiusa;
    } casi[] = {
        {u"SPORT", u"sportDescrizione", {{u"SPO_PRE", 1}}, {{u"SPO_PRE", 2}}},
        {u"DES_TRF", u"traumiDescrizione", {{u"TRA_FRA", 1}}, {{u"TRA_FRA", 2}}},
        {u"DES_ESF", u"esitiFrattureDescrizione", {{u"ESI_FRA", 1}}, {{u"ESI_FRA", 0}}},
        {u"DES_LOM", u"lombalgieAcuteDescrizione", {{u"LOM_ACU", 1}}, {{u"LOM_ACU", 2}}},
        {u"DES_SCI", u"sciatalgieDescrizione", {{u"SCIATAL", 1}}, {{u"SCIATAL", 2}}},
        {u"DES_ERN", u"erniaDiscaleDescrizione", {{u"ERN_DIS", 3}}, {{u"ERN_DIS", 2}}},
        {u"DES_ACE", u"erniaAccertamentiEffettuatiDescrizione", {{u"ACC_EFF", 1}}, {{u"ACC_EFF", 2}}},
        {u"RD_SP_D", u"rachideDorsaleSensoPesoDurata", {{u"RAC_DOR", 1}, {u"RD_SEPE", 2}},
         {{u"RAC_DOR", 1}, {u"RD_SEPE", 1}}},
        {u"RL_DO_D", u"rachideLombareDoloreDurata", {{u"RAC_LOM", 1}, {u"RL_DOLO", 2}},
         {{u"RAC_LOM", 2}, {u"RL_DOLO", 2}}},
        {u"RC_SP_Q", u"rachideCervicaleTerapiaQuale", {{u"RAC_CER", 2}, {u"RC_SP_T", 1}},
         {{u"RAC_CER", 1}, {u"RC_SP_T", 2}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.chiave).toStdString());
        for (const bool aperta : {true, false}) {
            // A new record for each pass, so the answers of the open pass cannot carry over into
            // the closed one.
            TR_Vis_Rachide r(tstrUpdate, db());
            r.SetCOD_VIS(120);
            r.SetCOD_AZI(7);
            // The text is stored in both passes; only the answers decide whether it prints.
            imposta(r, c.testo, u"scritto"_qs);
            for (const Risposta &risposta : aperta ? c.aperta : c.chiusa)
                imposta(r, risposta.colonna, risposta.valore);
            QStringList righe;
            r.ValoriStampa(false, righe, false);
            EXPECT_EQ(righe.contains(QString::fromUtf16(c.chiave) + u"=scritto"_qs), aperta);
            // Counts the key with any value, so a closed text fails even if it prints as an empty
            // "key=" line, and an open one fails if it prints twice.
            EXPECT_TRUE(righe.filter(QString::fromUtf16(c.chiave) + u'=').size() == (aperta ? 1 : 0));
        }
    }
}

} // namespace
