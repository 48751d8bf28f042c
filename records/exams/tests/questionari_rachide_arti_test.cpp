// The musculoskeletal, night-work, spine and upper-limb records on the template
// database: what a new row stores, the spine's swapped columns and the stored texts that
// are no known letter.
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_rachide.h"

#include "core/base/conversioni.h"
#include "core/base/interruttori.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// A new record of the visit, saved.
template<class R> void Salva(Database *db, int visita)
{
    R r(tstrInsert, db);
    r.SetCOD_VIS(visita);
    r.SetCOD_AZI(1);
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
}

class NuoviModuli : public test::ProvaSuArchivio
{
protected:
    void TearDown() override { test::SpegniInterruttori(); }

    QString Valore(const QString &tabella, const QString &colonna, int visita)
    {
        return t.Scalare(u"SELECT "_qs + colonna + u" FROM "_qs + tabella + u" WHERE COD_VIS = "_qs
                         + QString::number(visita))
            .toString()
            .trimmed();
    }
    // Every column of that kind stores `atteso`; returns how many there are.
    template<class R> int OgniColonna(int visita, TipoColonna tipo, const QString &atteso)
    {
        int n = 0;
        for (const auto &c : R::Colonne().Colonne()) {
            if (c.def.chiave || c.def.tipo != tipo)
                continue;
            ++n;
            EXPECT_EQ(Valore(QString::fromUtf16(R::Tabella), c.def.nome, visita), atteso) << c.def.nome.toStdString();
        }
        return n;
    }
};

// The insert of a new record: the values of the defaults, and COD_AZI the last column of
// the spine and upper-limb statements.
TEST_F(NuoviModuli, NewRecordsStoreTheirDefaults)
{
    struct Caso {
        const char *nome;
        bool gondrinoMurzetta;
        std::function<void(Database *)> salva;
        QString tabella;
        QList<std::pair<const char *, const char *>> attesi;
    } casi[] = {
        {"spine",
         false,
         [](Database *d) { Salva<TR_Vis_Rachide>(d, 10); },
         u"VIS_RACHIDE"_qs,
         {{"LAV_PRM", ""}, {"LAV_PRG", ""}, {"LAV_PRP", ""}, {"OBESITA", "N"}, {"SPO_PRE", "N"}, {"SPORT", ""},
          {"ERN_DIS", "N"}, {"QUA_ACE", ""}, {"RAC_CER", "N"}, {"RC_SEPE", ""}, {"RD_SP_T", ""}, {"RL_DO_T", ""},
          {"RC_DI_M", ""}, {"RL_SO_P", ""}, {"RC_SP_N", "0"}, {"LOR_CER", "N"}, {"LOR_LOM", "N"}, {"PR_PA_D", "N"},
          {"PPD_RAC", ""}, {"MOD_RAL", ""}, {"RE_M_SP", "N"}, {"RE_I_PS", "N"}, {"LASEGUE", "N"}, {"WASSERM", "N"},
          {"RI_L_PE", "N"}, {"VAL_CLF", "N"}, {"CON_RAC", "0"}, {"GIUDIZ1", ""}, {"COD_AZI", "1"}}},
        {"spine for the practice with four answers unanswered",
         true,
         [](Database *d) { Salva<TR_Vis_Rachide>(d, 11); },
         u"VIS_RACHIDE"_qs,
         {{"RE_M_SP", ""}, {"RE_I_PS", ""}, {"WASSERM", ""}, {"RI_L_PE", ""}, {"LASEGUE", "N"}, {"MOT_RID", "N"}}},
        {"upper limbs",
         false,
         [](Database *d) { Salva<TR_Vis_Arti_Superiori>(d, 12); },
         u"VIS_ART_SUP"_qs,
         {{"SPA_INIZIO", "0"}, {"ASL_GIO", "0"}, {"DIA_SPA_Q", ""}, {"NOTE_OPER", ""}, {"CONCLUSIONI", "Negativo"}}},
        {"musculoskeletal",
         false,
         [](Database *d) { Salva<TR_Vis_QueMusSch>(d, 13); },
         u"VIS_QUE_MUS_SCH"_qs,
         {{"COL_FAS", ""}, {"SPA_FAS", ""}, {"POL_FAS", ""}, {"CAV_U7G", ""}, {"CONCLUS", ""}}},
        {"night work",
         false,
         [](Database *d) { Salva<TR_Vis_QueLavNot>(d, 14); },
         u"VIS_QUE_NOT"_qs,
         {{"CAR_ISC", ""}, {"DIA_MNI", ""}, {"CI_TERA", ""}, {"ALT_PAT", ""}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::AccendiInterruttori(
            [g = c.gondrinoMurzetta](Interruttore i) { return g && i == Interruttore::ClienteGondrinoMurzetta; });
        c.salva(db());
        const int visita = t.Scalare(u"SELECT MAX(COD_VIS) FROM "_qs + c.tabella).toInt();
        for (const auto &[colonna, atteso] : c.attesi)
            EXPECT_EQ(Valore(c.tabella, QString::fromLatin1(colonna), visita), QString::fromUtf8(atteso)) << colonna;
    }
    test::SpegniInterruttori();

    // Upper limbs: 'N' in the 14 three-states and the 80 ticks, '' in the 26 sides.
    EXPECT_EQ(OgniColonna<TR_Vis_Arti_Superiori>(12, TipoColonna::Flag, u"N"_qs), 80);
    int triStati = 0, lati = 0;
    for (const auto &c : TR_Vis_Arti_Superiori::Colonne().Colonne()) {
        if (c.def.tipo != TipoColonna::Codice)
            continue;
        const bool triStato = c.def.codice.scrivi == &ConvertiTriStatoInSN;
        (triStato ? triStati : lati)++;
        EXPECT_EQ(Valore(u"VIS_ART_SUP"_qs, c.def.nome, 12), triStato ? u"N"_qs : QString()) << c.def.nome.toStdString();
    }
    EXPECT_EQ(triStati, 14);
    EXPECT_EQ(lati, 26);
    // Musculoskeletal: the 27 answers all empty; read back the sides are no, the rest not answered.
    EXPECT_EQ(OgniColonna<TR_Vis_QueMusSch>(13, TipoColonna::Codice, QString()), 27);
    EXPECT_EQ(OgniColonna<TR_Vis_QueLavNot>(14, TipoColonna::Codice, QString()), 17);
    EXPECT_EQ(OgniColonna<TR_Vis_QueLavNot>(14, TipoColonna::Memo, QString()), 17);

    // The insert names COD_VIS first and COD_AZI last.
    TR_Vis_Rachide rachide(tstrInsert, db());
    rachide.RiempiValori(false);
    EXPECT_EQ(rachide.GetValori().front().nome, u"COD_VIS"_qs);
    EXPECT_EQ(rachide.GetValori().back().nome, u"COD_AZI"_qs);
    EXPECT_EQ(rachide.GetValori().size(), size_t(89));
    TR_Vis_Arti_Superiori arti(tstrInsert, db());
    arti.RiempiValori(false);
    EXPECT_EQ(arti.GetValori().front().nome, u"COD_VIS"_qs);
    EXPECT_EQ(arti.GetValori().back().nome, u"COD_AZI"_qs);
    EXPECT_EQ(arti.GetValori().size(), size_t(149));
}

// The cervical lordosis lives in LOR_LOM, the lumbar one in PR_PA_D and the palpation in
// LOR_CER; a row read back holds the same answers.
TEST_F(NuoviModuli, SpineKeepsItsSwappedColumns)
{
    TR_Vis_Rachide r(tstrInsert, db());
    r.SetCOD_VIS(20);
    r.SetCOD_AZI(1);
    r.SetLOR_LOM(2); // cervical hyperlordosis
    r.SetPR_PA_D(3); // lumbar flattened
    r.SetLOR_CER(1); // painful palpation
    VORKAN_ASSERT_OK(SalvaRecord(&r, false, false), r);
    EXPECT_EQ(Valore(u"VIS_RACHIDE"_qs, u"LOR_LOM"_qs, 20), u"I"_qs);
    EXPECT_EQ(Valore(u"VIS_RACHIDE"_qs, u"PR_PA_D"_qs, 20), u"A"_qs);
    EXPECT_EQ(Valore(u"VIS_RACHIDE"_qs, u"LOR_CER"_qs, 20), u"S"_qs);
    TRL_Vis_Rachide lista(db());
    VORKAN_ASSERT_OK(lista.CaricaPerVisita(PerVisita(20, 1), true), lista);
    EXPECT_EQ(lista.GetCorrente()->LOR_LOM, 2);
    EXPECT_EQ(lista.GetCorrente()->PR_PA_D, 3);
    EXPECT_EQ(lista.GetCorrente()->LOR_CER, 1);
}

// A stored "R" is side 4 and goes back as 'R'; a tick stored empty or as "s" is not
// ticked and goes back as 'N'; an unknown code letter is not answered.
TEST_F(NuoviModuli, StoredTextsOutsideTheLettersReadAndWriteBack)
{
    t.Esegui(u"INSERT INTO VIS_ART_SUP (COD_AZI, COD_VIS, SPA_DOL_MOV, SPA_DX, SPA_SX, SPA_RX, SPA_DOLORI)"
             " VALUES (1, 30, 'R', '', 's', 'S', 'x');"
             "INSERT INTO VIS_QUE_MUS_SCH (COD_VIS, COD_AZI, SPA_FAS, COL_FAS) VALUES (30, 1, 'R', 'n');"
             "INSERT INTO VIS_RACHIDE (COD_VIS, COD_AZI, LASEGUE, OBESITA) VALUES (30, 1, 'Z', 'P');"_qs);
    TRL_Vis_Arti_Superiori arti(db());
    VORKAN_ASSERT_OK(arti.CaricaPerVisita(PerVisita(30, 1), true), arti);
    TR_Vis_Arti_Superiori *a = arti.GetCorrente();
    EXPECT_EQ(a->SPA_DOL_MOV, 4);
    EXPECT_FALSE(a->SPA_DX);
    EXPECT_FALSE(a->SPA_SX);
    EXPECT_TRUE(a->SPA_RX);
    EXPECT_EQ(a->SPA_DOLORI, 0);
    VORKAN_ASSERT_OK(SalvaRecord(a, false, false), *a);
    EXPECT_EQ(Valore(u"VIS_ART_SUP"_qs, u"SPA_DOL_MOV"_qs, 30), u"R"_qs);
    EXPECT_EQ(Valore(u"VIS_ART_SUP"_qs, u"SPA_DX"_qs, 30), u"N"_qs);
    EXPECT_EQ(Valore(u"VIS_ART_SUP"_qs, u"SPA_SX"_qs, 30), u"N"_qs);

    TRL_Vis_QueMusSch mus(db());
    VORKAN_ASSERT_OK(mus.CaricaPerVisita(PerVisita(30, 1), true), mus);
    EXPECT_EQ(mus.GetCorrente()->SPA_FAS, 4);
    EXPECT_EQ(mus.GetCorrente()->COL_FAS, 0);
    VORKAN_ASSERT_OK(SalvaRecord(mus.GetCorrente(), false, false), *mus.GetCorrente());
    EXPECT_EQ(Valore(u"VIS_QUE_MUS_SCH"_qs, u"SPA_FAS"_qs, 30), u"R"_qs);

    TRL_Vis_Rachide rachide(db());
    VORKAN_ASSERT_OK(rachide.CaricaPerVisita(PerVisita(30, 1), true), rachide);
    EXPECT_EQ(rachide.GetCorrente()->LASEGUE, 0);
    EXPECT_EQ(rachide.GetCorrente()->OBESITA, 3);
}

} // namespace
