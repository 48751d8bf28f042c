/*
 * Tests the audiometry record: how its 72 columns are saved and loaded, and how it is written to
 * XML, read back and merged. The archive tests work on visit 120 of company 7 and check the stored
 * form of the columns, including values put in the table by direct SQL. The XML tests need no
 * archive and build their records without a connection. Both groups compare whole records through
 * the list of values they would write, so a column that is lost or moved shows up at once.
 */
#include "records/exams/vis_audio.h"
#include "tests/support/cartelladati.h"

#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <QFile>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Tabella = TabellaColonne<TR_Vis_Audio>;

// Every column but the keys set to a value of its own (coded columns to a valid code).
void Riempi(TR_Vis_Audio &r, test::Riempimento &v)
{
    // Walks the column definitions instead of naming setters, so a new column is filled without a
    // change here. Values go in through Tabella::Leggi, and the keys are left for the caller to
    // set.
    for (const Tabella::Colonna &c : TR_Vis_Audio::Colonne().Colonne()) {
        if (c.def.chiave)
            continue;
        // The column packs three S/N flags in a fixed order: right ear, left ear, no plug.
        // Ordinary filler text would not be a valid form, so it gets "SNS", right and no plug set.
        if (c.def.nome == u"TAPPO_CERUME"_qs) {
            Tabella::Leggi(r, c, Valore(u"SNS"_qs), nullptr);
            continue;
        }
        switch (c.def.tipo) {
        case TipoColonna::Testo:
            // Columns of width 255 get text of size 20; narrower ones are asked for at their own
            // width.
            Tabella::Leggi(r, c, Valore(v.Testo(c.def.larghezza == 255 ? 20 : c.def.larghezza)), nullptr);
            break;
        case TipoColonna::Memo:
            // The apostrophe takes the quoting of memo texts through the round trip as well.
            Tabella::Leggi(r, c, Valore(v.Testo() + u" l'annotazione"_qs), nullptr);
            break;
        case TipoColonna::Flag:
            Tabella::Leggi(r, c, Valore::Flag(true), nullptr);
            break;
        case TipoColonna::Codice:
            // The remainder keeps the code at 1 or 2: a 7 gives 7 % 2 + 1 = 2, an 8 gives 1. The
            // column's own scrivi then turns it into the stored form.
            Tabella::Leggi(r, c, Valore(c.def.codice.scrivi(v.Intero() % 2 + 1)), nullptr);
            break;
        default:
            Tabella::Leggi(r, c, Valore(v.Intero()), nullptr);
            break;
        }
    }
}

class Audio : public test::ProvaSuArchivio
{
protected:
    // Static, so that the loading lambda of the round trip can call it without capturing the
    // fixture.
    static TFiltroVisita Visita(int codice)
    {
        TFiltroVisita f;
        f.SetCodice(codice);
        f.SetCOD_AZI(7);
        return f;
    }
    std::unique_ptr<TR_Vis_Audio> Carica(int codice)
    {
        TRL_Vis_Audio lista(db());
        if (!lista.CaricaPerVisita(Visita(codice), true))
            return nullptr;
        // The list ends with this function, so its current record is copied into one that the
        // caller owns. Null means that the load reported failure.
        auto r = std::make_unique<TR_Vis_Audio>(tstrUpdate, db());
        r->CreaCopia(*lista.GetCorrente());
        return r;
    }
};

TEST_F(Audio, EverySeventyTwoColumnsMakeTheRoundTrip)
{
    EXPECT_EQ(TR_Vis_Audio::Colonne().Conta(), 72);
    test::ProvaSalvataggio(test::CasoDi<TR_Vis_Audio, TRL_Vis_Audio>(
                               "TR_Vis_Audio", u"VIS_AUDIO"_qs,
                               [](TR_Vis_Audio &r) {
                                   test::Riempimento v;
                                   Riempi(r, v);
                                   r.SetCOD_VIS(120);
                                   r.SetCOD_AZI(7);
                               },
                               [](TR_Vis_Audio &r) {
                                   // Changes for the update step. A text, one flag inside the
                                   // packed plug column and a coded column are touched, so each of
                                   // these forms is also checked when it is overwritten.
                                   r.SetDIAGN(u"ipoacusia bilaterale"_qs);
                                   r.SetTappoCerumeNo(false);
                                   r.SetSEC_UDI(4);
                               },
                               [](TRL_Vis_Audio &l, const TR_Vis_Audio &r) {
                                   return l.CaricaPerVisita(Visita(r.GetCOD_VIS()), true);
                               }),
                           t, db());
}

TEST_F(Audio, NewRecordWritesTheDefaultsInColumnOrder)
{
    TR_Vis_Audio r(tstrInsert, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    QStringList attese{u"COD_VIS=120"_qs};
    // The 32 columns after COD_VIS, at indexes 1 to 32, are texts that start empty; their names
    // are taken from the definitions.
    for (int i = 0; i < 32; ++i)
        attese << TR_Vis_Audio::Colonne().Colonne()[size_t(i + 1)].def.nome + u"=''"_qs;
    // With the 33 entries above, these 13 make 46. COD_AZI stands far from COD_VIS in this table,
    // and AMBIENTE starts at -1 because 0 is a real room.
    attese << u"MER=0"_qs << u"MERS=0"_qs << u"MERLUZZI=''"_qs << u"AMBIENTE=-1"_qs << u"RAFFREDDORE='N'"_qs
           << u"TAPPO_CERUME='NNN'"_qs << u"DIAGN=''"_qs << u"ALB_BEA=0"_qs << u"COD_AZI=7"_qs << u"MPB_DX=''"_qs
           << u"MPB_SX=''"_qs << u"RIP_ACU=''"_qs << u"ORE_RIP_ACU=0"_qs;
    const QStringList scritti = test::ValoriScritti(r);
    ASSERT_EQ(scritti.size(), 72);
    EXPECT_EQ(scritti.mid(0, attese.size()), attese);
    // The remaining 26 columns are checked only for an empty text or a zero.
    for (const QString &riga : scritti.mid(attese.size()))
        EXPECT_TRUE(riga.endsWith(u"=''"_qs) || riga.endsWith(u"=0"_qs)) << riga.toStdString();
}

TEST_F(Audio, StoredFormsOfPlugThresholdsCodesAndRoom)
{
    TR_Vis_Audio r(tstrInsert, db());
    r.SetCOD_VIS(120);
    r.SetCOD_AZI(7);
    r.SetTappoCerumeDx(true);
    r.SetTappoCerumeSx(true);
    // Cut to the three characters of the column: "1000" is written as '100'. The XML reader below
    // cuts the same way.
    r.SetDD1(u"1000"_qs);
    r.SetAMBIENTE(5);
    const QStringList scritti = test::ValoriScritti(r);
    EXPECT_TRUE(scritti.contains(u"TAPPO_CERUME='SSN'"_qs));
    EXPECT_TRUE(scritti.contains(u"DD1='100'"_qs));
    EXPECT_TRUE(scritti.contains(u"AMBIENTE=5"_qs));
    ASSERT_TRUE(SalvaRecord(&r, false, false)) << r.GetUltimoErrore().toStdString();
    auto letto = Carica(120);
    ASSERT_TRUE(letto);
    EXPECT_TRUE(letto->GetTappoCerumeDx());
    EXPECT_TRUE(letto->GetTappoCerumeSx());
    EXPECT_FALSE(letto->GetTappoCerumeNo());
    EXPECT_EQ(letto->GetAMBIENTE(), 5);

    // Puts in forms the record itself would not write: a plug text of two characters, an unknown
    // code and a NULL. Reading stays lenient: no plug flag is set although the text starts with S,
    // the code becomes 0 and is written back as '', and the room becomes "none".
    t.Esegui(u"UPDATE VIS_AUDIO SET TAPPO_CERUME = 'SN', SEC_UDI = 'X', AMBIENTE = NULL WHERE COD_VIS = 120;"_qs);
    letto = Carica(120);
    ASSERT_TRUE(letto);
    EXPECT_FALSE(letto->GetTappoCerumeDx() || letto->GetTappoCerumeSx() || letto->GetTappoCerumeNo());
    EXPECT_EQ(letto->GetSEC_UDI(), 0);
    EXPECT_TRUE(test::ValoriScritti(*letto).contains(u"SEC_UDI=''"_qs));
    EXPECT_EQ(letto->GetAMBIENTE(), AmbienteNessuno); // not 0, the silent booth
}

// ---------------------------------------------------------------- XML

QStringList Golden(const QString &nome)
{
    QFile f(vorkan::test::CartellaDati() + u'/' + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A record of the Part's example: 25 in the right ear at 250 Hz, a plug in the left ear only.
std::unique_ptr<TR_Vis_Audio> Esempio()
{
    // No keys are set here. The XML does not carry them, so a test that compares written values
    // with a record read back has to set them first.
    auto r = std::make_unique<TR_Vis_Audio>(tstrInsert);
    r->SetDD1(u"25"_qs);
    r->SetDSO8(u"-10"_qs);
    r->SetTappoCerumeSx(true);
    r->SetNOT_SCA(u"ok"_qs);
    r->SetDIAGN(u"Ipoacusia"_qs);
    r->SetESP_FRU(1);
    r->SetSOT_DOV(3);
    r->SetUSA_INS(2);
    r->SetRON_QUA(3);
    r->SetRAFFREDDORE(true);
    return r;
}

TEST(AudioXml, WritesTheSeventyTwoChildrenInOrderAndReadsThemBack)
{
    auto r = Esempio();
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("audiometria");
    r->ScriviXML(nodo);
    EXPECT_EQ(test::Figli(nodo), Golden(u"audiometria.txt"_qs));

    auto letto = TR_Vis_Audio::LeggiXML(nodo, 7, 120);
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_AZI(), 7);
    EXPECT_EQ(letto->GetCOD_VIS(), 120);
    QStringList log;
    // 1 means that nothing differed. The example has no visit or company set while the record read
    // back has both, so the keys do not count as a difference.
    EXPECT_EQ(letto->ConfrontaImportazione(*r, &log), 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
    r->SetCOD_VIS(120);
    r->SetCOD_AZI(7);
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));

    auto importato = TR_Vis_Audio::LeggiXML(nodo, 7, 120);
    importato->SetDIAGN(u"IPOACUSIA"_qs);
    importato->SetTappoCerumeNo(true);
    // The diagnosis differs only in letter case, and that is enough for a change. The log lines
    // follow the column order, plug before diagnosis.
    EXPECT_EQ(letto->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList({u"Visita - Audio - TappoCerumeNo modificata"_qs,
                                u"Visita - Audio - Diagnosi modificata"_qs}));
    EXPECT_EQ(letto->GetDIAGN(), u"IPOACUSIA"_qs);
    EXPECT_TRUE(letto->GetTappoCerumeNo());
    importato->SetNOT_SCA(u"altro"_qs);
    // Only NOT_SCA still differs, since the merge above copied the rest, yet the result is 2
    // again: it tells that something changed, not how many fields did.
    EXPECT_EQ(letto->ConfrontaImportazione(*importato, nullptr), 2); // copied without a log
    EXPECT_EQ(letto->GetNOT_SCA(), u"altro"_qs);
}

TEST(AudioXml, LenientReadsOfBadOrMissingChildren)
{
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("audiometria");
    // Each child holds a value its column cannot take as it stands. Texts are cut to the column's
    // width, "1000" to "100" and "AB" to "A", while an unknown code and a number with a decimal
    // part become 0. None of them makes the read fail.
    nodo.append_child("Hz250DxA").text().set("1000");
    nodo.append_child("RsmRisultato").text().set("M");
    nodo.append_child("SotEta").text().set("12,5");
    nodo.append_child("MerlGen").text().set("AB");
    auto r = TR_Vis_Audio::LeggiXML(nodo, 7, 120);
    EXPECT_EQ(r->GetDD1(), u"100"_qs);
    EXPECT_EQ(r->GetRSM_RIS(), 0);
    EXPECT_EQ(r->GetSOT_ETA(), 0);
    EXPECT_EQ(r->GetMERLUZZI(), u"A"_qs);
    EXPECT_EQ(r->GetVA_VO(), 0);
    EXPECT_EQ(r->GetAMBIENTE(), AmbienteNessuno); // missing: no room
    // The element is read a second time with the child added, to tell a missing room from a stored
    // one.
    nodo.append_child("Ambiente").text().set("1");
    EXPECT_EQ(TR_Vis_Audio::LeggiXML(nodo, 7, 120)->GetAMBIENTE(), 1);
}

} // namespace
