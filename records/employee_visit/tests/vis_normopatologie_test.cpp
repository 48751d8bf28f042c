// The chronic-condition checklist: its columns in their order and stored forms, its row's
// round trip, its XML children and merge lines, and its loaders.
#include "core/base/testosql.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::Figli;
using test::PerVisita;

namespace {

enum Tipo { F, L, T }; // flag, side, findings text

// The table is written out by hand because the XML names can't be derived from the column names:
// PAR_ART_SUP travels as ParestAS, DIT_SCA as DitoAScatto. An entry's position matters as much as
// its text, since TestoXml derives the value from it and the tests build their expected lists by
// walking the array. A column inserted in the middle therefore shifts the "S"/"N" pattern of the
// flags behind it.
struct Colonna {
    const char *nome;
    Tipo tipo;
    const char *xml;
};

// The columns between the keys, in their order, with their XML children.
const Colonna kColonne[] = {
    {"IPE_ART", F, "IpeArt"},
    {"CAR_ISC", F, "Car_Isc"},
    {"VALVULO", F, "Valvulo"},
    {"FIB_A_C", F, "Fib_A_C"},
    {"INS_VEN_ART_INF", F, "InsVenArtInf"},
    {"ASO_TSA", F, "ASO_TSA"},
    {"ASO_ART_INF", F, "ASO_Art_Inf"},
    {"ASMA", F, "Asma"},
    {"BRO_CRO", F, "Bro_Cro"},
    {"BCPO", F, "Bcpo"},
    {"RIN_ALL", F, "RinAll"},
    {"ER_RA_C", F, "Er_Ra_C"},
    {"ER_RA_L", F, "Er_Ra_L"},
    {"SCOLIOS", F, "Scolios"},
    {"SPONDIL", F, "Spondil"},
    {"TUN_CAR", L, "TunCar"},
    {"MENISCE", L, "Menisce"},
    {"CUF_ROT", L, "Cuf_Rot"},
    {"EPICON", L, "Epicon"},
    {"PAR_ART_SUP", L, "ParestAS"},
    {"PAR_ART_INF", L, "ParestAI"},
    {"CAL_REN", F, "Cal_Ren"},
    {"IPOTIRO", F, "IpoTiro"},
    {"IPERTIR", F, "IperTir"},
    {"DIA_MEL", F, "Dia_Mel"},
    {"DIA_INS", F, "Dia_Ins"},
    {"MIOPIA", F, "Miopia"},
    {"ASTIGMA", F, "Astigma"},
    {"PRESBIO", F, "Presbio"},
    {"ASTENOPIA", F, "Astenopia"},
    {"IPO_TEC", F, "Ipo_Tec"},
    {"IPO_N_T", F, "Ipo_N_T"},
    {"OTOSCLE", F, "OtoScle"},
    {"DER_ALL", F, "Der_All"},
    {"DER_IRR", F, "Der_Irr"},
    {"ECZEMA", F, "Eczema"},
    {"PSORIAS", F, "Psorias"},
    {"DIIP_PP", F, "Diip_PP"},
    {"DER_SEB", F, "Der_Seb"},
    {"ACNE", F, "Acne"},
    {"EPILESS", F, "Epiless"},
    {"VERTIGI", F, "Vertigi"},
    {"ANS_DEP", F, "AnsiaDep"},
    {"ALT_PSI", F, "AltraPsi"},
    {"ULC_GAS", F, "Ulc_Gas"},
    {"ERN_JAT", F, "Ern_Jat"},
    {"EPA_INF", F, "Epa_Inf"},
    {"EPA_ALC", F, "Epa_Alc"},
    {"LIT_BIL", F, "Lit_Bil"},
    {"RET_ULC", F, "Ret_Ulc"},
    {"GASTRITE", F, "Gastrite"},
    {"MAL_REF_GAS", F, "MalRefGas"},
    {"COLON_IRR", F, "ColonIrr"},
    {"INV_PRE", F, "InvPrec"},
    {"NUL_SEG", F, "NulSegn"},
    {"CTR_MEC", F, "CtrMedCu"},
    {"ASM_ALL", F, "AsmaAllergico"},
    {"CIFOSI", F, "Cifosi"},
    {"ERN_DOR", F, "ErniaDorsale"},
    {"CONDROP", L, "Condropatia"},
    {"COXARTR", L, "Coxartrosi"},
    {"DIT_SCA", F, "DitoAScatto"},
    {"SIN_VER", F, "SindromeVertiginosa"},
    {"CATARAT", F, "Cataratta"},
    {"GLAUCOM", F, "Glaucoma"},
    {"RETINOP", F, "Retinopatia"},
    {"LIT_REN", F, "LitiasiRenale"},
    {"CISTITE", F, "Cistite"},
    {"PCO", F, "PCO"},
    {"PSICOSI", F, "Psicosi"},
    {"MOR_CEL", F, "MorboCeliaco"},
    {"MAL_CRO", F, "MalattiaDiCrohn"},
    {"MAL_AUT", F, "MalattieAutoimmune"},
    {"NEOPLAS", F, "Neoplasia"},
    {"DE_QUAR", F, "DeQuervain"},
    {"RIN_VAS", F, "RiniteVasomotoria"},
    {"DISCROMATOPSIA", F, "Discromatopsia"},
    {"DALTONICO", F, "Daltonico"},
    {"APP_CAR", T, "App_Car"},
    {"APP_RES", T, "App_Res"},
    {"APP_OST", T, "App_Ost"},
    {"APP_URO", T, "App_Uro"},
    {"APP_VIS", T, "App_Vis"},
    {"APP_UDI", T, "App_Udi"},
    {"APP_NER", T, "App_Ner"},
    {"APP_END", T, "App_End"},
    {"APP_CUT", T, "App_Cut"},
    {"APP_IPO", T, "App_Ipo"},
    {"ALTRO", T, "Altro"},
};
// With COD_VIS and COD_AZI these make the 91 values that the test of a new record counts, so the
// two numbers change together. A ninth side column would also need a further entry in kLati.
static_assert(std::size(kColonne) == 89);

// The sides the full record takes in turn: every stored form, and two codes outside 0-3.
constexpr std::array<int, 8> kLati = {1, 2, 3, 0, 7, -1, 3, 2};

QString Nome(const Colonna &c) { return QString::fromLatin1(c.nome); }

// The value of the i-th column of a full record, as its XML child carries it.
QString TestoXml(size_t i)
{
    const Colonna &c = kColonne[i];
    // Flags alternate by position: IPE_ART at index 0 is "S", CAR_ISC at index 1 is "N". Two
    // adjacent flags that were swapped in a setter, a column list or an XML child would therefore
    // show up as a difference.
    if (c.tipo == F)
        return i % 2 == 0 ? u"S"_qs : u"N"_qs;
    if (c.tipo == L) {
        // The number of side columns before i is the index into kLati. TUN_CAR has none before it
        // and takes 1, PAR_ART_SUP has four and takes 7, COXARTR has seven and takes the last
        // entry, 2. Reading through at() throws if the table outgrows the array, instead of
        // reading past its end.
        size_t lato = 0;
        for (size_t j = 0; j < i; ++j)
            lato += kColonne[j].tipo == L ? 1 : 0;
        return QString::number(kLati.at(lato));
    }
    // Bare line feeds, as a parsed exchange file carries them.
    return u"dell'esame %1\nseconda riga"_qs.arg(i);
}

// Visit 51 of company 1 with every column set as TestoXml says.
std::unique_ptr<TR_Vis_Normopatologia> Piena(Database *db)
{
    auto r = std::make_unique<TR_Vis_Normopatologia>(tstrInsert, db);
    r->SetCOD_VIS(51);
    r->SetCOD_AZI(1);
    size_t i = 0;
// Each expansion advances i by one, so the n-th setter gets the text of the n-th entry of
// kColonne. This holds while the column macro and the table list the columns in the same order. If
// they drifted apart, a side setter could receive a flag's "S", which toInt turns into 0.
#define PROVA_F(nome, xml) r->Set##nome(TestoXml(i++) == u"S"_qs);
#define PROVA_L(nome, xml) r->Set##nome(TestoXml(i++).toInt());
#define PROVA_T(nome, xml) r->Set##nome(TestoXml(i++));
    VORKAN_NORMOPATOLOGIE_COLONNE(PROVA_F, PROVA_L, PROVA_T)
#undef PROVA_F
#undef PROVA_L
#undef PROVA_T
    return r;
}

QStringList Visite(const TRL_Vis_Normopatologia &lista)
{
    QStringList visite;
    for (int i = 0; i < lista.Conta(); ++i)
        visite << QString::number(lista.Elemento(i)->GetCOD_VIS());
    // Sorting frees the comparisons from the order in which the rows were loaded. The codes are
    // compared as numbers, because as text "100" would come before "20".
    std::sort(visite.begin(), visite.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return visite;
}

using Normopatologie = test::DipendentiVisiteTest;

TEST_F(Normopatologie, WritesEveryColumnInOrderInItsStoredForm)
{
    auto r = Piena(db());
    // The two keys enclose the columns: COD_VIS opens the list and COD_AZI closes it, so column i
    // of the table is at position i + 1.
    QStringList attese{u"COD_VIS=51"_qs};
    for (size_t i = 0; i < std::size(kColonne); ++i) {
        const Colonna &c = kColonne[i];
        QString valore = TestoXml(i);
        if (c.tipo == L) {
            // The side is the index into the stored letters: 1 gives D, 2 gives S, 3 gives DS. The
            // full record also holds 7 and -1, which must not reach at() and are caught by the
            // range test below.
            static const QStringList lettere{u""_qs, u"D"_qs, u"S"_qs, u"DS"_qs};
            const int lato = valore.toInt();
            valore = lato >= 0 && lato <= 3 ? lettere.at(lato) : QString(); // outside 0-3: empty
        }
        // The findings texts contain an apostrophe, so quoting matters here. The expected form
        // comes from QuotaTesto, which means the record is checked against that function and not
        // against a literal.
        attese << Nome(c) + u'=' + QuotaTesto(valore);
    }
    attese << u"COD_AZI=1"_qs;
    EXPECT_EQ(test::ValoriScritti(*r), attese);

    // A new record: every flag "N", every side and text empty.
    TR_Vis_Normopatologia vuota(tstrInsert, db());
    const QStringList scritte = test::ValoriScritti(vuota);
    // This stops the test on a wrong count, since the loop below indexes the list up to position
    // 89 and at() requires a valid index.
    ASSERT_EQ(scritte.size(), 91);
    for (size_t i = 0; i < std::size(kColonne); ++i)
        EXPECT_EQ(scritte.at(qsizetype(i) + 1), Nome(kColonne[i]) + (kColonne[i].tipo == F ? u"='N'"_qs : u"=''"_qs));
}

TEST_F(Normopatologie, SavesLoadsUpdatesAndDeletesItsRow)
{
    // Another checklist of the same visit in another company stays untouched.
    t.Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (51, 2, 'S')"_qs);
    // The case bundles the class name, the table, a function that fills the record, one that
    // changes it and one that loads it back by its own keys. The keys set by the fill function
    // must differ from those of the row inserted above in at least one part, here the company.
    test::ProvaSalvataggio(test::CasoDi<TR_Vis_Normopatologia, TRL_Vis_Normopatologia>(
                               "TR_Vis_Normopatologia", u"VIS_NORMOPATOLOGIE"_qs,
                               [](TR_Vis_Normopatologia &r) {
                                   // The full record serves as a source of values and is never
                                   // saved itself, so it is built without a database.
                                   auto piena = Piena(nullptr);
                                   r.CreaCopia(*piena);
                               },
                               [](TR_Vis_Normopatologia &r) {
                                   // Each of these changes a value that the full record really
                                   // holds: IPE_ART goes from true to false, TUN_CAR from 1 to 3,
                                   // DALTONICO (index 77, so "N") to true. Setting a column to
                                   // what it already was would leave the update unproved.
                                   r.SetIPE_ART(!r.GetIPE_ART());
                                   r.SetTUN_CAR(3);
                                   r.SetDALTONICO(true);
                                   r.SetALTRO(u"cambiato"_qs);
                               },
                               [](TRL_Vis_Normopatologia &l, const TR_Vis_Normopatologia &r) {
                                   return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true);
                               }),
                           t, db());
    // The update above turns IPE_ART to 'N' for company 1. A statement that selected by COD_VIS
    // alone would have changed or deleted this row too, as both have visit 51.
    EXPECT_EQ(t.Scalare(u"SELECT IPE_ART FROM VIS_NORMOPATOLOGIE WHERE COD_VIS = 51 AND COD_AZI = 2"_qs).toString(),
              u"S"_qs);
    // The row left is the one of company 2, so the record's own row is gone by now.
    EXPECT_EQ(t.Conta(u"VIS_NORMOPATOLOGIE"_qs), 1);
}

TEST_F(Normopatologie, StoredTextsLoadAndAreWrittenBackInTheirOwnForm)
{
    struct Caso {
        const char *colonna;
        const char *memorizzato; // SQL literal
        int caricato;            // flag 0/1, or the side
        QString riscritto;
    };
    // Matching is exact in letter case and in order: 's' is not a set flag, and 'SD' or 'Dx' is no
    // side although it contains valid letters. Whatever isn't recognised loads as 0 and goes back
    // as 'N' for a flag or as the empty text for a side.
    const Caso casi[] = {
        {"IPE_ART", "'S'", 1, u"S"_qs},   {"IPE_ART", "'N'", 0, u"N"_qs}, {"IPE_ART", "NULL", 0, u"N"_qs},
        {"IPE_ART", "'s'", 0, u"N"_qs},   {"IPE_ART", "'X'", 0, u"N"_qs}, {"DALTONICO", "'s'", 0, u"N"_qs},
        {"TUN_CAR", "'D'", 1, u"D"_qs},   {"TUN_CAR", "'S'", 2, u"S"_qs}, {"TUN_CAR", "'DS'", 3, u"DS"_qs},
        {"TUN_CAR", "'SD'", 0, u""_qs},   {"TUN_CAR", "'Dx'", 0, u""_qs}, {"TUN_CAR", "NULL", 0, u""_qs},
        {"COXARTR", "'DS'", 3, u"DS"_qs},
    };
    int visita = 100;
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.colonna) + " " + c.memorizzato);
        // Every case gets its own visit, from 101 on, so the exactly-one load finds the row just
        // inserted and none of the earlier ones.
        ++visita;
        const QString colonna = QString::fromLatin1(c.colonna);
        t.Esegui(
            u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, %1) VALUES (%2, 1, %3)"_qs.arg(colonna).arg(visita).arg(
                QString::fromLatin1(c.memorizzato)));
        TRL_Vis_Normopatologia lista(db());
        VORKAN_ASSERT_OK(lista.CaricaPerVisita(PerVisita(visita, 1), true), lista);
        TR_Vis_Normopatologia *r = lista.GetCorrente();
        // The getter is chosen by column name, and a name that matches none of the three falls
        // through to COXARTR. A case on a further column needs its own branch here, or it would
        // check the wrong value.
        const int caricato = colonna == u"IPE_ART"_qs ? int(r->GetIPE_ART())
            : colonna == u"DALTONICO"_qs              ? int(r->GetDALTONICO())
            : colonna == u"TUN_CAR"_qs                ? r->GetTUN_CAR()
                                                      : r->GetCOXARTR();
        EXPECT_EQ(caricato, c.caricato);
        // No setter is called between load and save, so the rewritten form comes purely from what
        // was loaded. A stored 's' becoming 'N' also shows that the column is written although
        // nobody changed it.
        VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
        const Valore riscritto = t.Scalare(
            u"SELECT %1 FROM VIS_NORMOPATOLOGIE WHERE COD_VIS = %2 AND COD_AZI = 1"_qs.arg(colonna).arg(visita));
        // Both NULL and the empty text turn into an empty string below, so without this check a
        // TUN_CAR left at NULL would pass as rewritten.
        EXPECT_FALSE(riscritto.isNull());
        EXPECT_EQ(riscritto.toString(), c.riscritto);
    }
}

TEST_F(Normopatologie, XmlChildrenInOrderAndReadBack)
{
    auto r = Piena(db());
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("normopatologie");
    r->ScriviXML(nodo);
    QStringList attesi;
    for (size_t i = 0; i < std::size(kColonne); ++i)
        attesi << QString::fromLatin1(kColonne[i].xml) + u'=' + TestoXml(i);
    EXPECT_EQ(Figli(nodo), attesi);

    // Read into another visit and company: every column as written, sides outside 0-3 kept.
    auto letta = TR_Vis_Normopatologia::LeggiXML(nodo, 2, 77, db());
    EXPECT_EQ(letta->GetStato(), tstrInsert);
    EXPECT_EQ(letta->GetCOD_AZI(), 2);
    EXPECT_EQ(letta->GetCOD_VIS(), 77);
    // The XML carries a side as its plain number, and reading keeps that number as it is. The
    // reduction to letters happens on the way to the database, as the query further down shows.
    EXPECT_EQ(letta->GetPAR_ART_SUP(), 7);
    EXPECT_EQ(letta->GetPAR_ART_INF(), -1);
    pugi::xml_document copia;
    letta->ScriviXML(copia.append_child("normopatologie"));
    EXPECT_EQ(Figli(copia.child("normopatologie")), attesi);
    // ... and stored as the empty text.
    VORKAN_ASSERT_OK(SalvaRecord(letta.get(), false, false), letta);
    // PAR_ART_SUP holds 7 and PAR_ART_INF -1, so both contribute nothing between the bars, while
    // TUN_CAR holds 1 and gives D. A NULL in one of them would make the whole concatenation NULL
    // and fail the comparison, so they are proved to be empty texts.
    EXPECT_EQ(t.Scalare(u"SELECT PAR_ART_SUP || '|' || PAR_ART_INF || '|' || TUN_CAR FROM VIS_NORMOPATOLOGIE"
                        " WHERE COD_VIS = 77 AND COD_AZI = 2"_qs)
                  .toString(),
              u"||D"_qs);

    // Texts that are not "S" or a number, and missing children, read as false, 0 or empty.
    pugi::xml_node povero = doc.append_child("normopatologie");
    povero.append_child("IpeArt").text().set("s");
    // D is the database form of a side and not its XML form, which is a number, so it reads as 0
    // here.
    povero.append_child("TunCar").text().set("D");
    povero.append_child("Menisce").text().set("destro");
    // A child with an unknown name must not disturb the reading of the others.
    povero.append_child("Estraneo").text().set("S");
    auto vuota = TR_Vis_Normopatologia::LeggiXML(povero, 1, 78, db());
    EXPECT_FALSE(vuota->GetIPE_ART());
    EXPECT_EQ(vuota->GetTUN_CAR(), 0);
    EXPECT_EQ(vuota->GetMENISCE(), 0);
    EXPECT_FALSE(vuota->GetDALTONICO());
    EXPECT_TRUE(vuota->GetALTRO().isEmpty());
}

TEST_F(Normopatologie, MergeTakesEachDifferingColumnWithItsLine)
{
    auto memorizzata = Piena(db());
    pugi::xml_document doc;
    pugi::xml_node originale = doc.append_child("normopatologie");
    memorizzata->ScriviXML(originale);

    // One column at a time differs in the imported checklist.
    for (size_t i = 0; i < std::size(kColonne); ++i) {
        const Colonna &c = kColonne[i];
        SCOPED_TRACE(c.nome);
        pugi::xml_document modificato;
        // The copy goes into a fresh document in each round, so the edit below never reaches
        // originale and the next column starts again from the unchanged values.
        pugi::xml_node nodo = modificato.append_copy(originale);
        pugi::xml_text testo = nodo.child(c.xml).text();
        // The old value is copied into a QString before set() replaces the text, because get()
        // returns a pointer into the node's own storage.
        const QString prima = QString::fromUtf8(testo.get());
        // The new value must differ from the old one whatever that was: a flag is flipped, a side
        // becomes 2 if it was 1 and otherwise 1 (so 3, 0, 7 and -1 all become 1), and a text gets
        // a suffix.
        testo.set((c.tipo == F       ? (prima == u"S"_qs ? u"N"_qs : u"S"_qs)
                       : c.tipo == L ? QString::number(prima.toInt() == 1 ? 2 : 1)
                                     : prima + u" e altro"_qs)
                      .toUtf8()
                      .constData());
        auto importata = TR_Vis_Normopatologia::LeggiXML(nodo, 1, 51, db());
        // The merge writes into this record, so it is read anew for each column. Reusing it would
        // carry over the differences taken in earlier rounds and produce several log lines.
        auto unita = TR_Vis_Normopatologia::LeggiXML(originale, 1, 51, db());
        QStringList log;
        // The result is 2 when at least one column was taken over and 1 when nothing differed.
        EXPECT_EQ(unita->ConfrontaImportazione(*importata, &log), 2);
        // The log names a column by its XML child, with one exception: CAR_ISC has the child
        // Car_Isc but the line says Car_Iscy.
        const QString riga = Nome(c) == u"CAR_ISC"_qs ? u"Car_Iscy"_qs : QString::fromLatin1(c.xml);
        EXPECT_EQ(log, QStringList{u"Visita - Normopatologie - "_qs + riga + u" modificata"_qs});
        pugi::xml_document dopo;
        unita->ScriviXML(dopo.append_child("normopatologie"));
        // Comparing all children shows two things at once: the differing column was taken, and the
        // other 88 kept their values.
        EXPECT_EQ(Figli(dopo.child("normopatologie")), Figli(nodo));
    }

    // Nothing differs: 1 and no line; stored CR LF against the exchange's bare LF is no
    // difference; two columns give two lines in column order; without a log it merges silently.
    QStringList log;
    auto uguale = TR_Vis_Normopatologia::LeggiXML(originale, 1, 51, db());
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*uguale, &log), 1);
    memorizzata->SetAPP_CAR(u"prima\r\ndopo"_qs);
    uguale->SetAPP_CAR(u"prima\ndopo"_qs);
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*uguale, &log), 1);
    EXPECT_TRUE(log.isEmpty());
    uguale->SetALTRO(u"diverso"_qs);
    // ALTRO is set before CAR_ISC, yet the log below has Car_Iscy first, so the lines follow the
    // column order and not the order of the changes. APP_CAR still differs in its line ends and
    // adds no line.
    uguale->SetCAR_ISC(!uguale->GetCAR_ISC());
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*uguale, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Visita - Normopatologie - Car_Iscy modificata"_qs,
                           u"Visita - Normopatologie - Altro modificata"_qs}));
    EXPECT_EQ(memorizzata->GetALTRO(), u"diverso"_qs);
    uguale->SetALTRO(u"ancora"_qs);
    EXPECT_EQ(memorizzata->ConfrontaImportazione(*uguale, nullptr), 2);
    EXPECT_EQ(memorizzata->GetALTRO(), u"ancora"_qs);

    // A side outside 0-3 differs from none, though both store the empty text.
    auto settimo = TR_Vis_Normopatologia::LeggiXML(originale, 1, 51, db());
    uguale = TR_Vis_Normopatologia::LeggiXML(originale, 1, 51, db());
    settimo->SetTUN_CAR(0);
    uguale->SetTUN_CAR(7);
    log.clear();
    // The comparison uses the numbers in memory, 0 against 7, and so reports a change that would
    // make no difference in the table.
    EXPECT_EQ(settimo->ConfrontaImportazione(*uguale, &log), 2);
    EXPECT_EQ(log, QStringList{u"Visita - Normopatologie - TunCar modificata"_qs});
}

TEST_F(Normopatologie, VisitLoaderTakesTheCodeRangeOnlyWithBothBounds)
{
    // Visit 11 exists in two companies. This lets the tests below tell a selection by visit alone
    // from one by visit and company.
    t.Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI) VALUES (10, 1);"
             "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI) VALUES (11, 1);"
             "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI) VALUES (12, 1);"
             "INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI) VALUES (11, 2);"_qs);
    struct Caso {
        const char *nome;
        std::function<void(TFiltroVisita &)> imposta;
        QStringList attese;
    };
    // A single bound has no effect: with a lower bound of 11 alone, visit 10 is still found. With
    // both bounds the range includes its ends, and it is combined with the visit code, so code 10
    // with the range 11 to 12 finds nothing.
    const Caso casi[] = {
        {"company", [](TFiltroVisita &) {}, {u"10"_qs, u"11"_qs, u"12"_qs}},
        {"lower bound only", [](TFiltroVisita &f) { f.SetCOD_VIS_DA(11); }, {u"10"_qs, u"11"_qs, u"12"_qs}},
        {"upper bound only", [](TFiltroVisita &f) { f.SetCOD_VIS_A(11); }, {u"10"_qs, u"11"_qs, u"12"_qs}},
        {"range",
         [](TFiltroVisita &f) {
             f.SetCOD_VIS_DA(11);
             f.SetCOD_VIS_A(12);
         },
         {u"11"_qs, u"12"_qs}},
        {"visit outside the range",
         [](TFiltroVisita &f) {
             f.SetCodice(10);
             f.SetCOD_VIS_DA(11);
             f.SetCOD_VIS_A(12);
         },
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TFiltroVisita f;
        f.SetCOD_AZI(1);
        c.imposta(f);
        TRL_Vis_Normopatologia lista(db());
        // Without the exactly-one demand the loader returns whether it found a row. An empty
        // selection thus gives false just as a failed query would, and the empty error text
        // checked next tells the two apart.
        EXPECT_EQ(lista.CaricaPerVisita(f, false), !c.attese.isEmpty());
        EXPECT_TRUE(lista.GetUltimoErrore().isEmpty()) << lista.GetUltimoErrore().toStdString();
        EXPECT_EQ(Visite(lista), c.attese);
    }

    // Exactly one: two rows of visit 11 are a failed load with nothing kept.
    TRL_Vis_Normopatologia lista(db());
    TFiltroVisita undici;
    // No company is set, so the rows of both companies match.
    undici.SetCodice(11);
    EXPECT_FALSE(lista.CaricaPerVisita(undici, true));
    EXPECT_EQ(lista.Conta(), 0);

    // The visit's row is deleted, the other company's stays.
    VORKAN_EXPECT_OK(lista.CancellaPerVisita(PerVisita(11, 1)), lista);
    EXPECT_EQ(t.Conta(u"VIS_NORMOPATOLOGIE"_qs), 3);
    // Deleting again finds no row and reports false.
    EXPECT_FALSE(lista.CancellaPerVisita(PerVisita(11, 1)));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_NORMOPATOLOGIE WHERE COD_VIS = 11 AND COD_AZI = 2"_qs).toInt(), 1);
}

TEST_F(Normopatologie, ConditionFilterSelectsByFlagSideAndTheEmployeesDepartment)
{
    // Departments 7 and 8 of company 2; visits 20 and 22 of an employee of department 7,
    // 21 of one of department 8; checklist 23 has no visit.
    t.Esegui(uR"SQL(
INSERT INTO REPARTI (COD_REP, COD_AZI) VALUES (7, 2);
INSERT INTO REPARTI (COD_REP, COD_AZI) VALUES (8, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (70, 2, 7);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP) VALUES (71, 2, 8);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI) VALUES (20, 70, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI) VALUES (21, 71, 2);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI) VALUES (22, 70, 2);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (20, 2, 'S', 'D');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR, COLON_IRR) VALUES (21, 2, 'S', 'DS', 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, TUN_CAR) VALUES (22, 2, 's', 'S');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (23, 2, 'S');
)SQL"_qs);
    using Filtro = TFiltroVisitaNormopatologie;
    struct Caso {
        const char *nome;
        std::function<void(Filtro &)> imposta;
        QStringList attese;
    };
    // The flag matches 'S' exactly, which leaves out visit 22 with its 's'. A side also matches
    // exactly: asking for the right finds visit 20 with D but not visit 21 with DS. The department
    // is reached through the visit and its employee, so checklist 23 appears without a department
    // condition and drops out with one.
    const Caso casi[] = {
        {"none", [](Filtro &) {}, {u"20"_qs, u"21"_qs, u"22"_qs, u"23"_qs}},
        {"flag", [](Filtro &f) { f.SetIPE_ART(true); }, {u"20"_qs, u"21"_qs, u"23"_qs}},
        {"right", [](Filtro &f) { f.SetTUN_CAR(1); }, {u"20"_qs}},
        {"left", [](Filtro &f) { f.SetTUN_CAR(2); }, {u"22"_qs}},
        {"both sides", [](Filtro &f) { f.SetTUN_CAR(3); }, {u"21"_qs}},
        {"department", [](Filtro &f) { f.SetCOD_REP(7); }, {u"20"_qs, u"22"_qs}},
        {"other department", [](Filtro &f) { f.SetCOD_REP(8); }, {u"21"_qs}},
        {"department and flag",
         [](Filtro &f) {
             f.SetCOD_REP(7);
             f.SetIPE_ART(true);
         },
         {u"20"_qs}},
        {"department and visit",
         [](Filtro &f) {
             // Visit 20 belongs to department 7, so the two conditions exclude each other. They
             // are combined and neither replaces the other.
             f.SetCOD_REP(8);
             f.SetCOD_VIS(20);
         },
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Filtro f;
        f.SetCOD_AZI(2);
        c.imposta(f);
        TRL_Vis_Normopatologia lista(db());
        EXPECT_EQ(lista.CaricaPerFiltro(f, false), !c.attese.isEmpty());
        EXPECT_TRUE(lista.GetUltimoErrore().isEmpty()) << lista.GetUltimoErrore().toStdString();
        EXPECT_EQ(Visite(lista), c.attese);
    }
    // Loaded rows take every column.
    Filtro colon;
    // Only visit 21 has COLON_IRR set, which satisfies the exactly-one load without a company. The
    // side and the flag checked below were not part of the filter and must be loaded all the same.
    colon.SetCOLON_IRR(true);
    TRL_Vis_Normopatologia lista(db());
    VORKAN_ASSERT_OK(lista.CaricaPerFiltro(colon, true), lista);
    EXPECT_EQ(lista.GetCorrente()->GetTUN_CAR(), 3);
    EXPECT_TRUE(lista.GetCorrente()->GetIPE_ART());
}

} // namespace
