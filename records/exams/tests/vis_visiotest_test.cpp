/*
 * Checks that a Visiotest record keeps its values through the database, a merge and XML. Most
 * cases fill a record in memory, turn it into column=value strings with test::ValoriScritti and
 * compare those lists, so that a wrong column or order shows at once. Rows are read back through
 * the list class into a second record, and XML goes out and in again through one node. The merge
 * changes the record it is called on, and answers 2 when something differed and 1 when nothing
 * did.
 */
#include "records/exams/vis_visiotest.h"

#include "records/exams/tests/vistaditest.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class Visiotest : public test::ProvaVista
{
protected:
    std::unique_ptr<TR_Vis_Visiotest> Nuovo()
    {
        auto r = std::make_unique<TR_Vis_Visiotest>(tstrInsert, db());
        r->SetCOD_VIS(120);
        r->SetCOD_AZI(7);
        return r;
    }
    // Failures are noted with EXPECT because ASSERT needs a function that returns void. Unless
    // exactly one row is found, the caller gets a new record with its starting values, so later
    // checks fail rather than crash. The found record is copied out since the list ends with this
    // method.
    std::unique_ptr<TR_Vis_Visiotest> Carica()
    {
        TRL_Vis_Visiotest lista(db());
        TFiltroVisita f;
        f.SetCodice(120);
        EXPECT_TRUE(lista.CaricaPerVisita(f, true)) << lista.GetUltimoErrore().toStdString();
        auto r = std::make_unique<TR_Vis_Visiotest>(tstrUpdate, db());
        if (lista.Conta() == 1)
            r->CreaCopia(*lista.GetCorrente());
        return r;
    }
    // The node returned is only a handle into `doc`, so the document must outlive it.
    static pugi::xml_node Scrivi(pugi::xml_document &doc, TR_Vis_Visiotest &r)
    {
        pugi::xml_node nodo = doc.append_child("visVisiotest");
        r.ScriviXML(nodo);
        return nodo;
    }
};

TEST_F(Visiotest, ValuesComeInTheirOwnOrderAndLoadBack)
{
    auto r = Nuovo();
    r->SetTL_OD_TEST(8);
    const QStringList valori = test::ValoriScritti(*r);
    // 51 is the 49 values that XML carries plus COD_VIS in front and COD_AZI at the end. The
    // slices below depend on this size, hence ASSERT.
    ASSERT_EQ(valori.size(), 51);
    EXPECT_EQ(valori.mid(0, 10),
              QStringList({u"COD_VIS=120"_qs, u"USA_LENTI='N'"_qs, u"TIPO_DIF=''"_qs, u"LENTI_TIPO=''"_qs,
                           u"ULT_CON=''"_qs, u"OSSERVAZ=''"_qs, u"CORREZ_OD=''"_qs, u"CORREZ_OS=''"_qs,
                           u"TL_ES_LENT='N'"_qs, u"TL_OD_TEST=8"_qs}));
    // The slices sit where one group of columns ends and the next begins: index 19 closes the TL
    // group and 20 opens the TV group.
    EXPECT_EQ(valori.mid(19, 4),
              QStringList({u"TL_PC_TEST=''"_qs, u"TV_ES_LENT='N'"_qs, u"TV_OD_TEST=0"_qs, u"TV_OD_ASTI=''"_qs}));
    EXPECT_EQ(valori.mid(31, 3), QStringList({u"TV_PC_TEST=''"_qs, u"VISIONE_VI=''"_qs, u"CONC_VISIO=''"_qs}));
    EXPECT_EQ(
        valori.mid(46),
        QStringList({u"CV_OR_OD=0"_qs, u"CV_OR_OS=0"_qs, u"VISIONE_CV=''"_qs, u"CONC_CV=''"_qs, u"COD_AZI=7"_qs}));

    r->SetTIPO_DIF(11);
    r->SetTL_ES_LENT(true);
    // The setters cut to the column's width: 9 letters become 8 here, and A1x becomes A1 below.
    r->SetTV_BI_STER(u"ABCABCABC"_qs);
    r->SetTI_FO_TEST(u"A1x"_qs);
    r->SetCV_OR_OS(-1);
    EXPECT_FALSE(r->GetUSA_LENTI());
    EXPECT_EQ(r->GetTV_BI_STER(), u"ABCABCAB"_qs);
    EXPECT_EQ(r->GetTI_FO_TEST(), u"A1"_qs);
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    // The table holds a letter, not the number: 11 is stored as C and must load as 11 again.
    EXPECT_EQ(t.Scalare(u"SELECT TIPO_DIF FROM VIS_VISIOTEST"_qs).toString(), u"C"_qs);
    auto caricato = Carica();
    EXPECT_TRUE(caricato->GetTL_ES_LENT());
    EXPECT_FALSE(caricato->GetUSA_LENTI());
    EXPECT_EQ(caricato->GetTIPO_DIF(), 11);
    EXPECT_EQ(caricato->GetCV_OR_OS(), -1);
    EXPECT_EQ(caricato->GetTV_BI_STER(), u"ABCABCAB"_qs);

    // A copy keeps the two lens flags apart too.
    TR_Vis_Visiotest copia(tstrInsert, db());
    copia.CreaCopia(*caricato);
    EXPECT_TRUE(copia.GetTL_ES_LENT());
    EXPECT_FALSE(copia.GetUSA_LENTI());
}

TEST_F(Visiotest, UnknownLettersLoadAsNoneAndAcuitiesKeepEightBits)
{
    // Plain SQL goes round the setters, so the row can hold letters and numbers that the record
    // has no code or room for. Letter case counts: m is unknown although M is a valid TIPO_DIF.
    t.Esegui(u"INSERT INTO VIS_VISIOTEST (COD_VIS, COD_AZI, TIPO_DIF, LENTI_TIPO, CORREZ_OD, TL_AM_TEST, VISIONE_CV,"
             " TL_OD_TEST, TI_BI_TEST) VALUES (120, 7, 'm', 'Q', 'e', 'r', 'n', 260, 12);"_qs);
    auto r = Carica();
    for (int codice : {r->GetTIPO_DIF(), r->GetLENTI_TIPO(), r->GetCORREZ_OD(), r->GetTL_AM_TEST(), r->GetVISIONE_CV()})
        EXPECT_EQ(codice, 0);
    // 260 is 256 + 4, and only the low 8 bits are kept; 12 below fits and stays as it is.
    EXPECT_EQ(r->GetTL_OD_TEST(), 4);
    EXPECT_EQ(r->GetTI_BI_TEST(), 12);
    const QStringList valori = test::ValoriScritti(*r);
    EXPECT_TRUE(valori.contains(u"TIPO_DIF=''"_qs));
    EXPECT_TRUE(valori.contains(u"TL_OD_TEST=4"_qs));
}

TEST_F(Visiotest, MergeTellsTextsApartByTheirOwnRule)
{
    // Both records get their text through the same setter, so only that column can differ. The
    // trimmed rule works on the stored side alone: a stored "SSN " equals an imported "SSN", but
    // the reverse is a change. Under the last rule 8 blanks equal an empty text, yet one blank in
    // place of a letter counts.
    const struct {
        void (TR_Vis_Visiotest::*imposta)(const QString &);
        QString memorizzato;
        QString importato;
        const char *riga; // null: equal
    } casi[] = {
        // trimmed: the stored blanks do not count
        {&TR_Vis_Visiotest::SetTV_OS_ASTI, u"SSN "_qs, u"SSN"_qs, nullptr},
        {&TR_Vis_Visiotest::SetTV_OS_ASTI, u"SSN"_qs, u"SSN "_qs, "Visita - Visiotest - TV_OSX_Asti modificata"},
        // exact
        {&TR_Vis_Visiotest::SetTL_OD_ASTI, u"SSN "_qs, u"SSN"_qs, "Visita - Visiotest - TL_ODX_Asti modificata"},
        {&TR_Vis_Visiotest::SetCONC_CV, u"nella norma"_qs, u"Nella norma"_qs,
         "Visita - Visiotest - ConcCampoVisivo modificata"},
        // not both blank
        {&TR_Vis_Visiotest::SetTL_BI_STER, u"        "_qs, QString(), nullptr},
        {&TR_Vis_Visiotest::SetTL_BI_STER, u"ABCABCAB"_qs, u"ABCABCA "_qs,
         "Visita - Visiotest - TL_BI_Ster modificata"},
        {&TR_Vis_Visiotest::SetTL_PC_TEST, QString(), u"S"_qs, "Visita - Visiotest - TL_PC_Test modificata"},
    };
    for (const auto &c : casi) {
        // The rows share the same checks, so the trace tells which pair failed.
        SCOPED_TRACE(c.memorizzato.toStdString() + "|" + c.importato.toStdString());
        auto memorizzato = Nuovo();
        auto importato = Nuovo();
        (memorizzato.get()->*c.imposta)(c.memorizzato);
        (importato.get()->*c.imposta)(c.importato);
        QStringList log;
        const int esito = memorizzato->ConfrontaImportazione(*importato, &log);
        if (!c.riga) {
            EXPECT_EQ(esito, 1);
            EXPECT_TRUE(log.isEmpty());
            // Texts that are equal by their rule may still differ in blanks, so the written values
            // are not compared here.
            continue;
        }
        EXPECT_EQ(esito, 2);
        EXPECT_EQ(log, QStringList{QString::fromLatin1(c.riga)});
        // The imported text goes in as it is.
        EXPECT_EQ(test::ValoriScritti(*memorizzato), test::ValoriScritti(*importato));
    }

    // The lens flags are compared and copied each on its own.
    auto memorizzato = Nuovo();
    auto importato = Nuovo();
    importato->SetTL_ES_LENT(true);
    importato->SetCORREZ_OS(3);
    QStringList log;
    // The result is 2 however many columns differ; the log has one line for each, in column order.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log,
              QStringList(
                  {u"Visita - Visiotest - CorrOSX modificata"_qs, u"Visita - Visiotest - TL_Es_Lenti modificata"_qs}));
    EXPECT_TRUE(memorizzato->GetTL_ES_LENT());
    EXPECT_FALSE(memorizzato->GetUSA_LENTI());
    // The first merge copied both differences, so a second finds none. It also runs without a log.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, nullptr), 1);
}

TEST_F(Visiotest, XmlWritesFortyNineChildrenAndReadsThemBack)
{
    auto r = Nuovo();
    // Every answer leaves its starting value, so one that XML dropped or mixed up would show after
    // reading back. The keys are left alone because LeggiXML takes them as arguments.
    for (const auto &c : TR_Vis_Visiotest::Colonne().Colonne())
        if (!c.def.chiave)
            test::CambiaColonna(*r, c);
    // These two come after the loop, which would otherwise change them again.
    r->SetCV_OR_OD(-1);
    r->SetTV_FO_TEST(u"=3"_qs);
    pugi::xml_document doc;
    pugi::xml_node nodo = Scrivi(doc, *r);
    QStringList nomi;
    for (const pugi::xml_node f : nodo.children())
        nomi << QString::fromUtf8(f.name());
    ASSERT_EQ(nomi.size(), 49);
    EXPECT_EQ(nomi.mid(0, 9),
              QStringList({u"TipoDifetto"_qs, u"UsaLenti"_qs, u"TipoLenti"_qs, u"UltCons"_qs, u"Osservazioni"_qs,
                           u"CorrODX"_qs, u"CorrOSX"_qs, u"TL_Es_Lenti"_qs, u"TL_ODX_Test"_qs}));
    EXPECT_EQ(nomi.mid(30, 4), QStringList({u"TV_PC_Test"_qs, u"Visione"_qs, u"ConcVisione"_qs, u"TI_Es_Lenti"_qs}));
    EXPECT_EQ(nomi.mid(45), QStringList({u"CV_ODX"_qs, u"CV_OSX"_qs, u"VisioneCamVis"_qs, u"ConcCampoVisivo"_qs}));
    EXPECT_STREQ(nodo.child_value("CV_ODX"), "-1");
    // The loop gave this code the value 1, which is written as its letter.
    EXPECT_STREQ(nodo.child_value("TipoDifetto"), "M");

    // Company and visit must be those of `r`, since the compared lists hold the keys too.
    auto letto = TR_Vis_Visiotest::LeggiXML(nodo, 7, 120, db());
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));
    EXPECT_EQ(letto->GetCV_OR_OD(), -1);
    EXPECT_EQ(letto->ConfrontaImportazione(*r, nullptr), 1);

    // A text that is no whole number, such as 8.0 or x, and an unknown letter read as 0. Texts
    // that are too long are cut, and 260 keeps its low 8 bits, giving 4. None of them stops the
    // reading.
    const struct {
        const char *elemento;
        const char *testo;
    } cattivi[] = {
        {"TipoDifetto", "m"},         {"TL_ODX_Test", "8.0"}, {"TI_FO_Test", "A1x"},
        {"TV_BI_Ster", "ABCABCABCA"}, {"CV_OSX", "x"},        {"TV_OSX_Test", "260"},
    };
    pugi::xml_node cattivo = doc.append_child("visVisiotest");
    for (const auto &c : cattivi)
        cattivo.append_child(c.elemento).text().set(c.testo);
    auto strano = TR_Vis_Visiotest::LeggiXML(cattivo, 7, 121, db());
    EXPECT_EQ(strano->GetTIPO_DIF(), 0);
    EXPECT_EQ(strano->GetTL_OD_TEST(), 0);
    EXPECT_EQ(strano->GetTI_FO_TEST(), u"A1"_qs);
    EXPECT_EQ(strano->GetTV_BI_STER(), u"ABCABCAB"_qs);
    EXPECT_EQ(strano->GetCV_OR_OS(), 0);
    EXPECT_EQ(strano->GetTV_OS_TEST(), 4);
    EXPECT_FALSE(strano->GetUSA_LENTI()); // missing
    EXPECT_EQ(strano->GetCOD_VIS(), 121);
    // Whatever was read has been brought within the columns' limits, so the record can still be
    // stored, here for visit 121.
    ASSERT_TRUE(SalvaRecord(strano.get(), false, false)) << strano->GetUltimoErrore().toStdString();
}

} // namespace
