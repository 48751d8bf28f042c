/*
 * Checks the bookmark lists of three questionnaires: display screen work, CECA and return from a
 * business trip. The fixture enables them and stores one row of answers for each; helpers make the
 * first two lists, and a small adapter lets the shared visit helper make the third. The tests
 * compare complete lists, then look at which keys appear, at the extra keys of the quick print and
 * at what remains when a questionnaire is switched off. The choice of print date is a global
 * value, so it is put back after each test.
 */
#include "documents/composer/segnalibririsposte.h"

#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/files/cartelle.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/exams/registrazione.h"
#include "records/exams/vis_questionario_vdt.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture visit's exam type with the three questionnaires and a row of each.
class SegnalibriRisposte : public test::ArchivioComposizione
{
protected:
    // The modules are registered and the three flags set to 'S' for exam type 9110, then the
    // answers are stored for visit 120. They mix yes, no, zero and blank columns, so the expected
    // files cover more than the answered case.
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        records::RegistraModuliEsami();
        t.Esegui(u"UPDATE TABELLE SET QUEST_VDT = 'S', CECA = 'S', RIE_TRA = 'S' WHERE ID = 9110;"
                 "INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI, PIE_BEN, SIA_OCU_BRU_V, SIA_OCU_BRU_L, SIA_OCU_BRU_X,"
                 " SMS_MAN_LATO, SMS_MAN_D, SMS_COL_R, SMS_COL_D, VIS_LND, VIS_LNS, MOT_OCU, NOTE)"
                 " VALUES (120, 7, 'N', 2, 'S', 'N', 'E', 'S', 'S', 'S', 10, 9, 'normale', 'nessuna');"
                 "INSERT INTO VIS_CECA (COD_VIS, COD_AZI, TOS_ALZ, TOS_GIN, TOS_ETA, FUM_NSI, NOT_CEC)"
                 " VALUES (120, 7, 'S', 'N', 0, 10, 'nessuna');"
                 "INSERT INTO VIS_RIE_TRA (COD_VIS, COD_AZI, NAZIONE, DT_INIZ, DT_FINE, NOTE)"
                 " VALUES (120, 7, 'Brasile', '01/10/2025', '02/20/2025', 'nessun sintomo');"_qs);
    }
    // The quick print test changes this global, and without the reset the next test in the same
    // process would start with its last choice.
    void TearDown() override
    {
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
        ArchivioComposizione::TearDown();
    }
    // Takes the questionnaire record, not the visit as the CECA list does; the visit stays in a
    // local variable while the record obtained from it is in use.
    core::ListaValori Vdt(bool stampaVeloce = false)
    {
        core::ListaValori l;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriQuestionarioVdt(*v->GetQuestionarioVDT(), false, l, stampaVeloce, *contesto);
        return l;
    }
    core::ListaValori Ceca(bool stampaVeloce = false)
    {
        core::ListaValori l;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriQuestionarioCeca(*v, false, l, stampaVeloce, *contesto);
        return l;
    }
};

// Gives the trip list the plain four argument form, so it can be handed to PopolaVisita like the
// other lists.
void Rientro(records::TR_Visita &v, bool c, core::ListaValori &l, ContestoComposizione &x)
{
    PopolaSegnalibriRientroTrasferta(v, c, l, x);
}

TEST_F(SegnalibriRisposte, GoldenLists)
{
    ConfrontaAttese(u"segnalibri_questionario_vdt.txt"_qs, Righe(Vdt()));
    ConfrontaAttese(u"segnalibri_questionario_ceca.txt"_qs, Righe(Ceca()));
    ConfrontaAttese(u"segnalibri_rientro_trasferta.txt"_qs, Righe(PopolaVisita(Rientro)));
}

TEST_F(SegnalibriRisposte, VdtSidesAndUnansweredQuestionnaire)
{
    struct Caso {
        QString lato;
        QStringList chiavi;
    };
    // "E" ticks both hands, "D" the right, "S" the left. With "R", which is none of these, neither
    // key is present: a tick not set is a missing key here, not an empty value.
    const Caso casi[] = {
        {u"E"_qs, {u"sms_mano_lato_dx"_qs, u"sms_mano_lato_sx"_qs}},
        {u"D"_qs, {u"sms_mano_lato_dx"_qs}},
        {u"S"_qs, {u"sms_mano_lato_sx"_qs}},
        {u"R"_qs, {}},
    };
    for (const Caso &c : casi) {
        t.Esegui(u"UPDATE VIS_QUE_VDT SET SMS_MAN_LATO = '%1'"_qs.arg(c.lato));
        QStringList lati;
        for (const auto &r : Vdt())
            if (r.nome.startsWith(u"sms_mano_lato"_qs))
                lati.append(r.nome);
        EXPECT_EQ(lati, c.chiavi) << c.lato.toStdString();
    }
    // Nothing answered: no tick key at all, the acuities "0".
    t.Esegui(u"DELETE FROM VIS_QUE_VDT; INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI) VALUES (120, 7)"_qs);
    // With no ticks in between, the notes move up to the eighth place. Finding them there shows
    // that no tick key was added before them.
    const core::ListaValori l = Vdt();
    EXPECT_EQ(l.at(7).nome, u"note"_qs);
    EXPECT_EQ(l.Valore(u"visusVicinoLentiSx"_qs), u"0"_qs);
}

TEST_F(SegnalibriRisposte, QuickPrintKeysAndTheDateBeforeThePlace)
{
    // The logo key depends on a file, so one is created in the pictures folder first.
    ScriviFile(core::GetCartellaImmagini() + u"logo.bmp"_qs);
    const QString intestazione = u"Dr. Studio Medico Deidda\r\nMedicina del lavoro\r\n"
                                 "Specialista in medicina del lavoro"_qs;
    const core::ListaValori vdt = Vdt(true);
    const qsizetype n = vdt.Conta();
    QStringList coda;
    // The quick print keys come last, so the final seven are read and their order compared as
    // well.
    for (qsizetype i = n - 7; i < n; ++i)
        coda.append(vdt.at(i).nome);
    EXPECT_EQ(coda,
              (QStringList{u"datiDipendente"_qs, u"nomeAzienda"_qs, u"datiMansione"_qs, u"dataLuogoVisita"_qs,
                           u"immagineFirmaDottore"_qs, u"immagineLogo"_qs, u"intestazione"_qs}));
    // The two lists word the birth differently, "nato" here and "nata" in the CECA list below, and
    // each wording is fixed by its own check.
    EXPECT_EQ(vdt.Valore(u"datiDipendente"_qs), u"Pinna Sara nato a Nuoro (NU)  il 05/04/2008"_qs);
    EXPECT_EQ(vdt.Valore(u"dataLuogoVisita"_qs), u"02/06/2025 Santa Giusta"_qs);
    EXPECT_EQ(vdt.Valore(u"intestazione"_qs), intestazione);
    const core::ListaValori ceca = Ceca(true);
    EXPECT_EQ(ceca.Valore(u"datiDipendente"_qs), u"Pinna Sara nata a Nuoro (NU)  il 05/04/2008"_qs);
    EXPECT_EQ(ceca.at(ceca.Conta() - 1).nome, u"intestazione"_qs);
    EXPECT_TRUE(ceca.Contiene(u"immagineLogo"_qs));
    EXPECT_FALSE(Ceca(false).Contiene(u"datiDipendente"_qs));

    struct Caso {
        core::TSceltaDataStampa scelta;
        QString data;
    };
    // Visit date and no date are tried here; the checks above ran with today's date, the value the
    // fixture restores.
    const Caso casi[] = {{core::TSceltaDataStampa::DataVisitaMedica, u"15/03/2025"_qs},
                         {core::TSceltaDataStampa::DataVuota, QString()}};
    for (const Caso &c : casi) {
        core::SceltaDataStampa = c.scelta;
        // The date comes before the place and the space between them stays, so with no date the
        // text starts with a space. The chosen date changes dataStampa in the CECA list but not in
        // the other, where it remains 02/06/2025.
        EXPECT_EQ(Vdt(true).Valore(u"dataLuogoVisita"_qs), c.data + u" Santa Giusta"_qs);
        EXPECT_EQ(Vdt(true).Valore(u"dataStampa"_qs), u"02/06/2025"_qs);
        const core::ListaValori l = Ceca(true);
        EXPECT_EQ(l.Valore(u"dataStampa"_qs), c.data);
        EXPECT_EQ(l.Valore(u"dataLuogoVisita"_qs), c.data + u" Santa Giusta"_qs);
    }
}

TEST_F(SegnalibriRisposte, ExamTypeWithoutTheModulesGivesEmptyValues)
{
    // The answers stay in their tables while two flags are turned off, so empty values must come
    // from the exam type and not from missing rows.
    t.Esegui(u"UPDATE TABELLE SET CECA = 'N', RIE_TRA = 'N' WHERE ID = 9110;"
             "UPDATE VIS_RIE_TRA SET DT_FINE = NULL"_qs);
    const core::ListaValori ceca = Ceca();
    // All 74 keys are still there: 25 + 40 + 8 + 1. The first 25 are not examined; the 49 from
    // index 25 on must be empty.
    EXPECT_EQ(ceca.Conta(), 25 + 20 * 2 + 8 + 1);
    for (qsizetype i = 25; i < ceca.Conta(); ++i)
        EXPECT_EQ(ceca.at(i).valore, QString()) << ceca.at(i).nome.toStdString();
    EXPECT_EQ(PopolaVisita(Rientro).Valore(u"nazioneTrasferta"_qs), QString());
    // With the flag back the stored country returns, which shows that the row was there all along.
    // The end date stays empty because it was set to NULL above.
    t.Esegui(u"UPDATE TABELLE SET RIE_TRA = 'S' WHERE ID = 9110"_qs);
    EXPECT_EQ(PopolaVisita(Rientro).Valore(u"dataFineTrasferta"_qs), QString());
    EXPECT_EQ(PopolaVisita(Rientro).Valore(u"nazioneTrasferta"_qs), u"Brasile"_qs);
}

} // namespace
