/*
 * Tests the AUDIT record from storage to paper: bound values, scores, loading, XML exchange,
 * merge, deletion, interpretation of the scores and printed lines. The first fixture starts from
 * unsaved records or from rows inserted with SQL when a value must get past the setters. The
 * second turns a filled-in record into key=value lines and looks them up by key. Answers are
 * numbered from 1, with 0 for not answered, which is why points and answer numbers differ
 * throughout.
 */
#include "records/exams/vis_audit.h"

#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Audit : public test::ProvaSuArchivio
{
protected:
    // A visit is addressed by its code together with its company; the default 3 is the company
    // that Nuovo() gives its records.
    static TFiltroVisita Visita(int codice, int azienda = 3)
    {
        TFiltroVisita f;
        f.SetCodice(codice);
        f.SetCOD_AZI(azienda);
        return f;
    }
    std::unique_ptr<TR_Vis_Audit> Nuovo()
    {
        auto r = std::make_unique<TR_Vis_Audit>(tstrInsert, db());
        r->SetCOD_VIS(50);
        r->SetCOD_AZI(3);
        return r;
    }
    // Every answer set through its column to the same number.
    static void Tutte(TR_Vis_Audit &r, int risposta)
    {
        // Keys are skipped so the record stays tied to its visit, and columns that are not
        // integers so the notes stay as they are. Leggi applies the range of each column, so an
        // answer the column does not admit ends as 0 and not as risposta.
        const auto &tabella = TR_Vis_Audit::Colonne();
        for (const auto &c : tabella.Colonne())
            if (!c.def.chiave && c.def.tipo == TipoColonna::Intero)
                tabella.Leggi(r, c, Valore(risposta), nullptr);
    }
};

TEST_F(Audit, ValueLinesBindTheAnswersAsNumbers)
{
    auto r = Nuovo();
    // Unanswered items are written as 0, not as NULL, and empty notes as a quoted empty text. The
    // lists are compared whole, so the order of the names matters too.
    QStringList attese{u"COD_VIS=50"_qs, u"COD_AZI=3"_qs};
    for (const char *c : {"FRQ_CON", "FRQ_GIO", "FRQ_SEI", "FRQ_NON_SME", "FRQ_NON_NOR", "FRQ_BER_MAT", "FRQ_SEN_COL",
                          "FRQ_NON_RIC", "FAT_MAL", "SUG_SMT", "ARR_CON", "VAS_CUT", "TRE_MAN", "TRE_LIN", "EPATOME",
                          "LIV_GAM"})
        attese << QString::fromLatin1(c) + u"=0"_qs;
    attese << u"NOT_AUD=''"_qs;
    EXPECT_EQ(test::ValoriScritti(*r), attese);
}

TEST_F(Audit, ScoresOfTheAnswers)
{
    auto r = Nuovo();
    Tutte(*r, 5); // the items of three and four answers keep none of a fifth
    EXPECT_EQ(r->GetFAT_MAL(), 0);
    // The highest score: eight items at answer 5 give 4 points each, 32 in all, and these two at
    // answer 3 give 4 each, which makes 40.
    r->SetFAT_MAL(3);
    r->SetSUG_SMT(3);
    EXPECT_EQ(r->PunteggioAudit(), 40);

    // The first answer of every item is worth no points, so a form answered with 1 throughout
    // scores 0 on both scales.
    Tutte(*r, 1);
    EXPECT_EQ(r->PunteggioAudit(), 0);
    EXPECT_EQ(r->PunteggioAuditClinico(), 0);

    Tutte(*r, 0);
    // Answers 3, 2 and 2 are worth 2 + 1 + 1 = 4 points; the items left at 0 add nothing. FAT_MAL
    // then rises by two points per answer, so its answer 2 brings the total to 6.
    r->SetFRQ_CON(3);
    r->SetFRQ_GIO(2);
    r->SetFRQ_SEI(2);
    EXPECT_EQ(r->PunteggioAudit(), 4);
    r->SetFAT_MAL(2);
    EXPECT_EQ(r->PunteggioAudit(), 6);

    Tutte(*r, 4);
    // LIV_GAM alone makes the difference between the two clinical scores: its answer 2 adds 3
    // points to the 15 of the other items, its answer 1 adds none.
    r->SetLIV_GAM(2);
    EXPECT_EQ(r->PunteggioAuditClinico(), 18);
    r->SetLIV_GAM(1);
    EXPECT_EQ(r->PunteggioAuditClinico(), 15);
}

TEST_F(Audit, AnswersOutOfRangeReadAsNotAnswered)
{
    // Inserted with SQL so that 7 and NULL reach the table without passing through a setter. Both
    // must load as 0 without failing the load, which leaves the score to FAT_MAL: answer 3, 4
    // points.
    t.Esegui(u"INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, FRQ_CON, FAT_MAL, LIV_GAM, NOT_AUD)"
             " VALUES (50, 3, 7, 3, NULL, 'note');"_qs);
    TRL_Vis_Audit lista(db());
    ASSERT_TRUE(lista.CaricaPerVisita(Visita(50), true));
    EXPECT_EQ(lista.GetCorrente()->GetFRQ_CON(), 0);
    EXPECT_EQ(lista.GetCorrente()->GetFAT_MAL(), 3);
    EXPECT_EQ(lista.GetCorrente()->GetLIV_GAM(), 0);
    EXPECT_EQ(lista.GetCorrente()->PunteggioAudit(), 4);
    EXPECT_EQ(lista.GetCorrente()->GetNOT_AUD(), u"note"_qs);
}

TEST_F(Audit, XmlRoundTripAndUnreadableAnswers)
{
    auto r = Nuovo();
    r->SetFRQ_CON(3);
    r->SetARR_CON(4);
    r->SetNOT_AUD(u"beve <solo> nel fine settimana"_qs);
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("audit");
    r->ScriviXML(nodo);
    EXPECT_STREQ(nodo.first_child().name(), "FrqCon");
    EXPECT_STREQ(nodo.child_value("FrqCon"), "3");
    // An unanswered item still gets its child, with the text 0.
    EXPECT_STREQ(nodo.child_value("FrqGio"), "0");
    EXPECT_STREQ(nodo.last_child().name(), "NotAud");
    // The keys are passed in, company before visit. The comparison below covers them as well, so
    // swapping the two arguments would show.
    auto letto = TR_Vis_Audit::LeggiXML(nodo, 3, 50, db());
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));

    // A text that is no number and a number above the item's last answer, 3 for FatMal, both read
    // as 0; neither makes the reading fail.
    nodo.child("FrqCon").text().set("tre");
    nodo.child("FatMal").text().set("4");
    letto = TR_Vis_Audit::LeggiXML(nodo, 3, 50, db());
    EXPECT_EQ(letto->GetFRQ_CON(), 0);
    EXPECT_EQ(letto->GetFAT_MAL(), 0);
}

TEST_F(Audit, MergeCopiesTheNotes)
{
    auto memorizzato = Nuovo();
    auto importato = Nuovo();
    QStringList log;
    // 1 means that no field differed; 2, further down, that at least one was taken over from the
    // imported record.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    // Set in the opposite order to the expected log: the lines follow the order of the fields, not
    // that of the changes.
    importato->SetNOT_AUD(u"nuove note"_qs);
    importato->SetLIV_GAM(2);
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList({u"Visita - Audit LivGam modificata"_qs, u"Visita - Audit NotAud modificata"_qs}));
    EXPECT_EQ(memorizzato->GetNOT_AUD(), u"nuove note"_qs);
}

TEST_F(Audit, DeleteByVisitJoinsTheCallersUnitOfWork)
{
    TRL_Vis_Audit lista(db());
    // With no row to delete the result is false.
    EXPECT_FALSE(lista.EliminaPerVisita(Visita(50)));

    auto r = Nuovo();
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    // A row of another visit of the same company, which must survive each deletion below.
    t.Esegui(u"INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI) VALUES (51, 3);"_qs);
    // No visit code would be every visit's rows.
    EXPECT_FALSE(lista.EliminaPerVisita(Visita(0)));
    EXPECT_EQ(t.Conta(u"VIS_AUDIT"_qs), 2);
    {
        // The deletion succeeds inside the caller's unit of work but must not commit on its own,
        // otherwise the count after the scope would be 1.
        UnitOfWork uow(db());
        EXPECT_TRUE(lista.EliminaPerVisita(Visita(50)));
        // Rolled back when the scope ends without a commit.
    }
    EXPECT_EQ(t.Conta(u"VIS_AUDIT"_qs), 2);
    EXPECT_TRUE(lista.EliminaPerVisita(Visita(50)));
    EXPECT_EQ(t.Conta(u"VIS_AUDIT"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COD_VIS FROM VIS_AUDIT"_qs).toInt(), 51);
}

TEST_F(Audit, InterpretationOfBothScores)
{
    // The AUDIT-C threshold depends on the employee's sex, so there is one employee of each: 11 is
    // a man, 12 a woman.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9101, 'SESSO', 1, 'Maschio');"
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9102, 'SESSO', 2, 'Femmina');"
             "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'Cantine Riunite');"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (11, 3, 'Rossi Mario', 1);"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (12, 3, 'Bianchi Anna', 2);"_qs);
    // The cases sit on both sides of each threshold. The full AUDIT changes text at 8 and at 16;
    // AUDIT-C turns positive at 5 for the man and at 4 for the woman. With neither flag set the
    // text is left alone.
    const struct {
        int punteggio;
        int dipendente;
        bool auditC, audit;
        QString atteso;
    } casi[] = {
        {7, 0, false, true, u"\"Negativo\""_qs},
        {8, 0, false, true, u"\"Consumo a rischio\""_qs},
        {15, 0, false, true, u"\"Consumo a rischio\""_qs},
        {16, 0, false, true, u"\"Problemi alcol-correlati\""_qs},
        {4, 11, true, false, u"\"Negativo\""_qs},
        {5, 11, true, false, u"\"Positivo\""_qs},
        {3, 12, true, false, u"\"Negativo\""_qs},
        {4, 12, true, false, u"\"Positivo\""_qs},
        {4, 12, true, true, u"\"Positivo\""_qs}, // AUDIT-C comes first
        {9, 99, true, false, u"prima"_qs},       // no employee: nothing written
        {9, 0, false, false, u"prima"_qs},
    };
    for (const auto &c : casi) {
        // Starting from a known word tells a text left untouched from one that was written.
        QString testo = u"prima"_qs;
        InterpretaPunteggioAudit(c.punteggio, c.dipendente, c.auditC, c.audit, testo, db());
        EXPECT_EQ(testo, c.atteso) << c.punteggio << " " << c.dipendente;
    }
    QString clinico = u"prima"_qs;
    InterpretaPunteggioAuditClinico(5, clinico);
    EXPECT_EQ(clinico, u"\"Negativo\""_qs);
    // The clinical score turns positive at 6. clinico still holds the previous result, so this
    // call must replace it.
    InterpretaPunteggioAuditClinico(6, clinico);
    EXPECT_EQ(clinico, u"\"Positivo\""_qs);
}

} // namespace

#include "core/base/interruttori.h"
#include "records/exams/tests/stampaesami.h"

namespace {

class AuditStampa : public test::StampaEsami
{
protected:
    // The answers score 3 + 2 + 2 = 7 points (FRQ_CON 4, FRQ_GIO 3, FAT_MAL 2), the figure
    // expected in the printed score.
    std::unique_ptr<TR_Vis_Audit> Esame()
    {
        auto r = std::make_unique<TR_Vis_Audit>(tstrUpdate, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        r->SetFRQ_CON(4);
        r->SetFRQ_GIO(3);
        r->SetFAT_MAL(2);
        r->SetARR_CON(4);
        r->SetVAS_CUT(4);
        r->SetLIV_GAM(2);
        r->SetNOT_AUD(u"da rivedere"_qs);
        return r;
    }
    QStringList Stampa(TR_Vis_Audit &r, const QString &suffisso = {}, bool comuneDottore = false)
    {
        QStringList righe;
        r.ValoriStampa(suffisso, comuneDottore, righe);
        return righe;
    }
};

TEST_F(AuditStampa, LinesOfTheDocumentAgainstTheGoldenFile)
{
    EXPECT_EQ(Stampa(*Esame()), Attese(u"audit_stampa.txt"_qs));
}

TEST_F(AuditStampa, SuffixOnTheNamedKeysOnlyAndTheOwnersPlace)
{
    // With true as the last argument the place is the owner's town and address instead of the
    // employee's site.
    const QStringList righe = Stampa(*Esame(), u"_AC"_qs, true);
    EXPECT_EQ(righe.first(), u"frq_con_2_3_settimana_AC=X"_qs);
    EXPECT_TRUE(righe.contains(u"arr_con_severp_AC=X"_qs));
    EXPECT_TRUE(righe.contains(u"vas_cut_severo_AC=X"_qs));
    EXPECT_EQ(Valore(righe, u"luogo_visita_AC"_qs), u"Oristano (OR) Via Eleonora 1"_qs);
    EXPECT_EQ(Valore(righe, u"firmadottore_AC"_qs), u"Dr.ssa Rossi Anna"_qs);
    EXPECT_EQ(Valore(righe, u"firma"_qs), u"Dr.ssa Rossi Anna"_qs);
    // The last seven lines have keys that stay without the suffix whatever is passed; firma is one
    // of them, while firmadottore takes it. Only the part before the first equals sign is
    // examined, since a value could end in the same letters.
    for (const QString &r : righe.mid(righe.size() - 7))
        EXPECT_FALSE(r.section(u'=', 0, 0).endsWith(u"_AC"_qs)) << r.toStdString();
}

TEST_F(AuditStampa, MissingVisitAndCompanyKeepTheFixedKeysEmpty)
{
    // Codes of a visit and a company that are not found. The score comes from the record's own
    // answers, so it is printed all the same.
    auto r = Esame();
    r->SetCOD_VIS(999);
    r->SetCOD_AZI(998);
    r->SetNOT_AUD({});
    SceltaDataStampa = TSceltaDataStampa::DataVuota;
    const QStringList righe = Stampa(*r);
    EXPECT_EQ(Valore(righe, u"nome_azienda"_qs), u"<assente>"_qs);
    EXPECT_EQ(Valore(righe, u"data_visita"_qs), u"<assente>"_qs);
    EXPECT_EQ(Valore(righe, u"note_audit"_qs), u"<assente>"_qs);
    EXPECT_EQ(Valore(righe, u"punteggio_audit"_qs), u"7 "_qs);
    // The five lines before the last one. Their keys are printed even without data, and what
    // remains of the values is fixed text: the blank between date and town, and the title before
    // the signature.
    EXPECT_EQ(righe.mid(righe.size() - 6, 5),
              QStringList({u"datiDipendente="_qs, u"datiDitta="_qs, u"datiMansione="_qs, u"dataLuogoVisita= "_qs,
                           u"firma=Dr. "_qs}));
}

TEST_F(AuditStampa, SameDayDrugTestAndAuditOnlyWithTheSwitch)
{
    // A second visit of the same employee on the same day, with a different exam code. Without the
    // switch it must not change the print.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (121, 7, 50, 2, '03/15/2024');"_qs);
    auto r = Esame();
    QStringList righe = Stampa(*r);
    EXPECT_EQ(Valore(righe, u"presenteNarcotest"_qs), u"<assente>"_qs);
    EXPECT_EQ(Valore(righe, u"presenteAudit"_qs), u"<assente>"_qs);
    test::AccendiInterruttori([](Interruttore i) { return i == Interruttore::ClienteTarsavi; });
    righe = Stampa(*r);
    // The second print is already collected, so the switches go off before the checks and do not
    // stay on for whatever runs next.
    test::SpegniInterruttori();
    EXPECT_EQ(Valore(righe, u"presenteNarcotest"_qs), u"X"_qs);
    EXPECT_EQ(Valore(righe, u"presenteAudit"_qs), u"X"_qs);
}

} // namespace
