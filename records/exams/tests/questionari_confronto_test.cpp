// The import merge of the questionnaires that travel with the visit.
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"

#include "records/exams/tests/questionariditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Works for any record type offering Colonne(), ConfrontaImportazione and the COD_VIS accessors.
// The same fill number, 2, on both sides gives equal answers, so any reported difference is a
// false one.
template<class R> void ProvaUguali()
{
    // The two records are opened in different modes, update and insert, as in a real merge; the
    // mode alone must not count as a difference.
    R memorizzato(tstrUpdate), importato(tstrInsert);
    test::RiempiColonne(memorizzato, R::Colonne(), 2);
    test::RiempiColonne(importato, R::Colonne(), 2);
    // The codes are set after the fill so that nothing it writes can replace them: 1 and 9 are
    // sure to differ when the merge runs.
    memorizzato.SetCOD_VIS(1);
    importato.SetCOD_VIS(9); // the codes are never compared
    QStringList log;
    // A result of 1 means nothing differed, as against 2 when at least one value was copied.
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
    // The stored record must keep its own visit; taking over 9 would attach the answers to another
    // one.
    EXPECT_EQ(memorizzato.GetCOD_VIS(), 1);
}

TEST(QuestionariConfronto, IdenticalRecordsGiveOneAndNoLine)
{
    ProvaUguali<TR_Vis_Dis_Nasali>();
    ProvaUguali<TR_Vis_Questionario_AGE>();
    ProvaUguali<TR_Vis_MatriceWest>();
    ProvaUguali<TR_Vis_Questionario_VDT>();
}

TEST(QuestionariConfronto, DifferencesAreCopiedWithTheModulesLines)
{
    {
        // The stored record stays at its defaults, so just the three fields set on the imported
        // one differ.
        TR_Vis_Dis_Nasali memorizzato(tstrUpdate), importato(tstrInsert);
        importato.SetINT_CHI_NAS(1);
        importato.SetPER_SAN_NAS(2);
        importato.SetNOTE(u"nuova"_qs);
        QStringList log;
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
        // These lines carry no field name, so three different fields give the same text three
        // times. Repeats are kept, one per changed field; QStringList(3, text) builds those three
        // copies.
        EXPECT_EQ(log, QStringList(3, u"Visita - Dis. Nas. -  modificata"_qs));
        EXPECT_EQ(memorizzato.GetINT_CHI_NAS(), 1);
        EXPECT_EQ(memorizzato.GetPER_SAN_NAS(), 2);
        EXPECT_EQ(memorizzato.GetNOTE(), u"nuova"_qs);
    }
    {
        TR_Vis_Questionario_AGE memorizzato(tstrUpdate), importato(tstrInsert);
        importato.SetFREQUENZA(72);
        QStringList log;
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
        // The match is exact, spaces included: no space before Frequenza and two after it.
        EXPECT_EQ(log, QStringList{u"Visita - AGE -Frequenza  modificata"_qs});
        EXPECT_EQ(memorizzato.GetFREQUENZA(), 72);
        // Every label, in table order.
        TR_Vis_Questionario_AGE tutti(tstrInsert);
        // The fill must give each of the fifteen compared columns a value other than the default
        // of an empty record, or its line would be absent from the list below.
        test::RiempiColonne(tutti, TR_Vis_Questionario_AGE::Colonne(), 0);
        TR_Vis_Questionario_AGE vuoto(tstrUpdate);
        // Emptied first so that the Frequenza line of the previous merge cannot mix with this
        // one's.
        log.clear();
        EXPECT_EQ(vuoto.ConfrontaImportazione(tutti, &log), 2);
        // Wording and spacing vary between labels, for example "DescrizioneProblemita modifica"
        // beside "Altezza modificata". Any change to a label or to the column order has to be
        // matched here.
        EXPECT_EQ(log,
                  QStringList({u"Visita - AGE - MaiSvenuto modificata"_qs,
                               u"Visita - AGE - ProblemiVistaSangueta modifica"_qs,
                               u"Visita - AGE - PresenzaEmergenzaAzienda modificata"_qs,
                               u"Visita - AGE - ProblemiPresenzaEmergenza modificata"_qs,
                               u"Visita - AGE - DescrizioneProblemita modifica"_qs,
                               u"Visita - AGE - Altezza modificata"_qs, u"Visita - AGE - Peso modificata"_qs,
                               u"Visita - AGE - PreMin modificata"_qs, u"Visita - AGE - PreMax modificata"_qs,
                               u"Visita - AGE -Frequenza  modificata"_qs, u"Visita - AGE - Anamnesi modificata"_qs,
                               u"Visita - AGE - Ecg modificata"_qs, u"Visita - AGE - Glicemia modificata"_qs,
                               u"Visita - AGE -  NoteGlicemia modificata"_qs, u"Visita - AGE - Idoneo modificata"_qs}));
    }
    {
        TR_Vis_MatriceWest memorizzato(tstrUpdate), importato(tstrInsert);
        test::RiempiColonne(importato, TR_Vis_MatriceWest::Colonne(), 0);
        QStringList log;
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
        // Six answers differ, so six lines are expected, in column order.
        EXPECT_EQ(log,
                  QStringList({u"Visita - Matrice West - MinutiRisveglioPrimaSigaretta modificata"_qs,
                               u"Visita - Matrice West - SigaretteGiorno modificata"_qs,
                               u"Visita - Matrice West - PiacerebbeSmettere modificata"_qs,
                               u"Visita - Matrice West - InteresseSmettere modificata"_qs,
                               u"Visita - Matrice West - ProvareSmettere modificata"_qs,
                               u"Visita - Matrice West - SeiMesiNonPiuFumatore modificata"_qs}));
        // The fill touched only the imported record, and mid(2) leaves the first two columns out
        // of the comparison. From the third on, the stored text must match.
        EXPECT_EQ(test::ValoriColonne(memorizzato, TR_Vis_MatriceWest::Colonne()).mid(2),
                  test::ValoriColonne(importato, TR_Vis_MatriceWest::Colonne()).mid(2));
    }
    {
        // Every column but the keys, in table order, named in its line.
        TR_Vis_Questionario_VDT memorizzato(tstrUpdate), importato(tstrInsert);
        // The fields are set out of table order on purpose: SMS_MAN_LATO comes first here but
        // second in the log, after PIE_BEN. The log therefore follows the columns, not the order
        // of assignment.
        importato.SMS_MAN_LATO = 3;
        importato.SetAMSLER(u"distorsioni"_qs);
        importato.PIE_BEN = true;
        QStringList log;
        EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
        EXPECT_EQ(log,
                  QStringList({u"Visita - Quest. VDT - PIE_BEN modificata"_qs,
                               u"Visita - Quest. VDT - SMS_MAN_LATO modificata"_qs,
                               u"Visita - Quest. VDT - AMSLER modificata"_qs}));
        // A number, a text and a flag are each read back, because a logged line alone does not
        // prove that the value was copied.
        EXPECT_EQ(memorizzato.SMS_MAN_LATO, 3);
        EXPECT_EQ(memorizzato.AMSLER, u"distorsioni"_qs);
        EXPECT_TRUE(memorizzato.PIE_BEN);
    }
}

TEST(QuestionariConfronto, WithoutALogTheValuesAreStillCopied)
{
    TR_Vis_MatriceWest memorizzato(tstrUpdate), importato(tstrInsert);
    // Both values are non-zero, so the merge has to overwrite an existing answer, 1 with 2, and
    // not merely fill a blank one.
    memorizzato.SetPIA_SME(1);
    importato.SetPIA_SME(2);
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, nullptr), 2);
    EXPECT_EQ(memorizzato.GetPIA_SME(), 2);
    // The questionnaire whose lines carry the column name is checked without a log too, here with
    // a text field.
    TR_Vis_Questionario_VDT vdt(tstrUpdate), vdtImportato(tstrInsert);
    vdtImportato.NOTE = u"nota"_qs;
    EXPECT_EQ(vdt.ConfrontaImportazione(vdtImportato, nullptr), 2);
    EXPECT_EQ(vdt.NOTE, u"nota"_qs);
}

} // namespace
