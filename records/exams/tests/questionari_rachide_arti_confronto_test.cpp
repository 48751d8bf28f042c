// The import merge of the musculoskeletal, night-work, spine and upper-limb records: the
// lines exactly as the journal writes them, their order, and letter case.
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"

#include "records/exams/tests/questionariditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Every answer is compared: one line per answer that differs, and the merged record then
// equals the imported one; a second merge finds nothing.
template<class R> void ProvaTutteDiverse(int risposte)
{
    // Four record types share this body, so a failure would otherwise point at the same line for
    // each of them.
    SCOPED_TRACE(typeid(R).name());
    int confrontate = 0;
    // A column takes part in the merge when its definition has a line text; the others are not
    // counted. The total is checked against a fixed number, so a column that gains or loses its
    // line is noticed even if the merge itself still agrees.
    for (const auto &c : R::Colonne().Colonne())
        confrontate += c.def.riga ? 1 : 0;
    EXPECT_EQ(confrontate, risposte);
    R memorizzato(tstrUpdate), importato(tstrInsert);
    test::RiempiColonne(memorizzato, R::Colonne(), 0);
    test::RiempiColonne(importato, R::Colonne(), 1);
    // Both snapshots are taken before the merge, which overwrites the stored record.
    const QStringList prima = test::ValoriColonne(memorizzato, R::Colonne());
    const QStringList dopo = test::ValoriColonne(importato, R::Colonne());
    // Two fills can store the same text in some column, so the expected number of lines is counted
    // from the stored values and not taken from risposte. A column that differs but is not logged
    // makes diverse larger than the log.
    int diverse = 0;
    for (qsizetype i = 0; i < prima.size(); ++i)
        diverse += prima[i] != dopo[i] ? 1 : 0;
    QStringList log;
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
    EXPECT_EQ(log.size(), diverse);
    EXPECT_EQ(test::ValoriColonne(memorizzato, R::Colonne()), test::ValoriColonne(importato, R::Colonne()));
    // The second merge starts from an empty log: with all values already copied it must return 1
    // and add no line.
    log.clear();
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST(ConfrontoNuoviQuestionari, EveryAnswerIsComparedAndCopied)
{
    // The numbers are the compared columns of each record and must be updated together with its
    // column table.
    ProvaTutteDiverse<TR_Vis_Rachide>(87);
    ProvaTutteDiverse<TR_Vis_Arti_Superiori>(147);
    ProvaTutteDiverse<TR_Vis_QueMusSch>(28);
    ProvaTutteDiverse<TR_Vis_QueLavNot>(34);
}

TEST(ConfrontoNuoviQuestionari, SpineLinesInTheirThreeShapesAndTheLordosesBeforeThePalpation)
{
    TR_Vis_Rachide memorizzato(tstrUpdate), importato(tstrInsert);
    importato.SetOBESITA(1);
    importato.SetSPO_PRE(1);
    importato.SetRC_SP_N(4);
    importato.SetLOR_CER(1);
    importato.SetLOR_LOM(2);
    importato.SetPR_PA_D(3);
    importato.SetNOTE(u"nota"_qs);
    QStringList log;
    EXPECT_EQ(memorizzato.ConfrontaImportazione(importato, &log), 2);
    // Seven fields give seven lines in three shapes: the name before Rachide, as for OBESITA, no
    // name at all, as for SPO_PRE, and the name after the dash, as for RC_SP_N. The outer
    // parentheses are needed because the macro would otherwise split its arguments at the commas
    // inside the braces.
    EXPECT_EQ(log, (QStringList{u"Visita -Obesita Rachide -  modificata"_qs, u"Visita - Rachide -  modificata"_qs,
                                u"Visita - Rachide - RcSpNrEpis modificata"_qs,
                                u"Visita -LordCerv Rachide -  modificata"_qs,
                                u"Visita -LordLomb Rachide -  modificata"_qs,
                                u"Visita - Rachide - PrePalDol modificata"_qs, u"Visita -Note Rachide -  modificata"_qs}));
    // A line without a field name cannot show which value moved, so the copied fields are read
    // directly as well.
    EXPECT_EQ(memorizzato.LOR_CER, 1);
    EXPECT_EQ(memorizzato.LOR_LOM, 2);
    EXPECT_EQ(memorizzato.PR_PA_D, 3);
}

// Texts that differ only in letter case are changed; without a log the copy still happens.
TEST(ConfrontoNuoviQuestionari, LetterCaseCountsAndTheLinesNameTheColumn)
{
    // Each case builds its two records inside confronta, so every call starts from the same
    // difference. That lets the loop run it twice, with and without a log.
    struct Caso {
        const char *nome;
        std::function<int(QStringList *)> confronta;
        QString riga;
    } casi[] = {
        {"spine judgement",
         [](QStringList *log) {
             TR_Vis_Rachide a(tstrUpdate), b(tstrInsert);
             a.SetGIUDIZ1(u"idoneo"_qs);
             b.SetGIUDIZ1(u"Idoneo"_qs);
             // The result is held back so that the copied text can be checked before returning;
             // the new capital letter must have reached the stored record.
             const int esito = a.ConfrontaImportazione(b, log);
             EXPECT_EQ(a.GIUDIZ1, u"Idoneo"_qs);
             return esito;
         },
         u"Visita - Rachide - Guidizio1 modificata"_qs},
        {"upper-limb daytime threshold",
         [](QStringList *log) {
             TR_Vis_Arti_Superiori a(tstrUpdate), b(tstrInsert);
             // Only the imported side is set, so the difference is true against the default. The
             // line uses a descriptive label, not the column's name.
             b.SetPAN_SP_TGIO(true);
             return a.ConfrontaImportazione(b, log);
         },
         u"Visita - Arti superiori - ParestesieDiurne_Soglia_Tutti_Giorni modificata"_qs},
        {"upper-limb conclusion",
         [](QStringList *log) {
             TR_Vis_Arti_Superiori a(tstrUpdate), b(tstrInsert);
             b.SetCONCLUSIONI(u"negativo"_qs);
             return a.ConfrontaImportazione(b, log);
         },
         u"Visita - Arti superiori - Conclusioni modificata"_qs},
        {"musculoskeletal conclusions",
         [](QStringList *log) {
             TR_Vis_QueMusSch a(tstrUpdate), b(tstrInsert);
             // The two texts differ in their first letter alone, which is enough for a change.
             a.SetCONCLUS(u"nella norma"_qs);
             b.SetCONCLUS(u"Nella norma"_qs);
             return a.ConfrontaImportazione(b, log);
         },
         u"Visita - Que.Mus.Sch. - Conclusioni modificata"_qs},
        {"musculoskeletal side",
         [](QStringList *log) {
             TR_Vis_QueMusSch a(tstrUpdate), b(tstrInsert);
             b.SetGOM_FAS(3);
             return a.ConfrontaImportazione(b, log);
         },
         u"Visita - Que.Mus.Sch. - GomitiFas12Mesi modificata"_qs},
        {"night-work therapy",
         [](QStringList *log) {
             TR_Vis_QueLavNot a(tstrUpdate), b(tstrInsert);
             a.SetDV_TERA(u"occhiali"_qs);
             b.SetDV_TERA(u"Occhiali"_qs);
             return a.ConfrontaImportazione(b, log);
         },
         u"Visita - Que.Lav.Not. - GraviDisturbiVisiviTerapia modificata"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QStringList log;
        EXPECT_EQ(c.confronta(&log), 2);
        // Comparing the whole list also proves that no second line was written for the one field
        // changed.
        EXPECT_EQ(log, QStringList{c.riga});
        // A first merge has already run for this case, but on records of its own, so 2 is expected
        // again.
        EXPECT_EQ(c.confronta(nullptr), 2);
    }
}

// The merge compares what the rows store, whichever way it gets there: a stored CR LF
// equals an incoming LF, and two codes that store the same text are the same.
TEST(ConfrontoNuoviQuestionari, WhatCountsIsTheStoredValue)
{
    TR_Vis_QueLavNot a(tstrUpdate), b(tstrInsert);
    // The two values differ in memory by one carriage return and would fail a plain string
    // comparison.
    a.SetDV_TERA(u"occhiali\r\nda vista"_qs);
    b.SetDV_TERA(u"occhiali\nda vista"_qs);
    a.SetIA_DESC(u"ace-inibitori"_qs);
    b.SetIA_DESC(u"ace-inibitori"_qs);
    QStringList log;
    EXPECT_EQ(a.ConfrontaImportazione(b, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    // Values judged equal are not copied, so the stored text keeps its CR LF instead of taking the
    // incoming LF.
    EXPECT_EQ(a.DV_TERA, u"occhiali\r\nda vista"_qs);

    TR_Vis_Arti_Superiori c(tstrUpdate), d(tstrInsert);
    // 0 and 9 are different numbers that both store no letter, so the merge sees no change.
    c.SetSPA_DOLORI(0);
    d.SetSPA_DOLORI(9); // no stored letter either
    // An equal, ordinary answer on both sides goes along with the pair above and must not be
    // reported either.
    c.SetSPA_DOL_MOV(4);
    d.SetSPA_DOL_MOV(4);
    EXPECT_EQ(c.ConfrontaImportazione(d, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    // The stored code stays 0; a 9 here would mean that the merge had copied a value it reported
    // as unchanged.
    EXPECT_EQ(c.SPA_DOLORI, 0);
}

} // namespace
