// The questionnaire records on the template database: the round trip of every module,
// the defaults a new row stores, the refusal of a text longer than its column, quotes.
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_sonno_osas.h"

#include "core/db/catalogo.h"
#include "records/exams/tests/questionariditest.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::PerVisita;

namespace {

// Puts ten questionnaire modules through the same typed tests, then checks defaults, text widths,
// quotes and loading on chosen modules. Modulo joins a record class and its list class into one
// type, because a typed test takes a single type parameter. The typed tests fill and compare
// records through the static column table of the class, so a column added there is covered without
// touching the tests. Records go in through SalvaRecord and come back through CaricaPerVisita,
// while direct queries check what the table really holds.
template<class R, class L> struct Modulo {
    using Record = R;
    using Lista = L;
};

using Moduli =
    ::testing::Types<Modulo<TR_Vis_Dis_Nasali, TRL_Vis_Dis_Nasali>,
                     Modulo<TR_Vis_Questionario_AGE, TRL_Vis_Questionario_AGE>,
                     Modulo<TR_Vis_MatriceWest, TRL_Vis_MatriceWest>, Modulo<TR_Vis_Sonno_Osas, TRL_Vis_Sonno_Osas>,
                     Modulo<TR_Vis_Ceca, TRL_Vis_Ceca>, Modulo<TR_Vis_Questionario_VDT, TRL_Vis_Questionario_VDT>,
                     Modulo<TR_Vis_QueMusSch, TRL_Vis_QueMusSch>, Modulo<TR_Vis_QueLavNot, TRL_Vis_QueLavNot>,
                     Modulo<TR_Vis_Rachide, TRL_Vis_Rachide>, Modulo<TR_Vis_Arti_Superiori, TRL_Vis_Arti_Superiori>>;

// Adds nothing to the base, but being a template it makes the base members dependent names: the
// typed tests must write this->db() and this->t, as a bare db() would not compile.
template<class M> class Questionario : public test::ProvaSuArchivio
{ };
// Each typed test runs once for every pair in Moduli, so a new module needs just one more entry
// there to get all four.
TYPED_TEST_SUITE(Questionario, Moduli);

TYPED_TEST(Questionario, ColumnTableMatchesTheTemplateTable)
{
    using R = typename TypeParam::Record;
    // An empty record in state tstrNessuno is enough here, as it serves only to give the table
    // name.
    const R r(tstrNessuno, this->db());
    const QSet<QString> presenti = ColonneTabella(*this->db(), r.GetTabella());
    QSet<QString> dichiarate;
    for (const auto &c : R::Colonne().Colonne()) {
        dichiarate.insert(c.def.nome);
        // Widths are compared for Testo columns alone. A declared width that differs from the real
        // one would make the length check before a save refuse texts that fit, or let through
        // texts that do not.
        if (c.def.tipo == TipoColonna::Testo) {
            EXPECT_EQ(c.def.larghezza, LunghezzaColonna(*this->db(), r.GetTabella(), c.def.nome))
                << c.def.nome.toStdString();
        }
    }
    // Comparing sets works both ways: a declared column absent from the table fails, and so does a
    // table column nobody declared. Order does not matter.
    EXPECT_EQ(dichiarate, presenti);
}

TYPED_TEST(Questionario, RoundTripOnTheDatabase)
{
    using R = typename TypeParam::Record;
    using L = typename TypeParam::Lista;
    // The first function gives the row its codes and a filling, the second changes the filling,
    // the third loads by the record's own codes. Seeds 0 and 7 differ by an odd number that is no
    // multiple of 3, so flags flip and whole numbers change: a first column that is an integer
    // goes from 1 % 3 + 1 = 2 to 8 % 3 + 1 = 3. RiempiColonne skips key columns, so the codes 41
    // and 1 survive the second filling.
    test::ProvaSalvataggio(
        test::CasoDi<R, L>(
            typeid(R).name(), R(tstrNessuno).GetTabella(),
            [](R &r) {
                r.SetCOD_VIS(41);
                r.SetCOD_AZI(1);
                test::RiempiColonne(r, R::Colonne(), 0);
            },
            [](R &r) { test::RiempiColonne(r, R::Colonne(), 7); },
            [](L &l, const R &r) { return l.CaricaPerVisita(PerVisita(r.GetCOD_VIS(), r.GetCOD_AZI()), true); }),
        this->t, this->db());
}

TYPED_TEST(Questionario, LoadedRecordEqualsTheSavedOneAndAChangedVisitUpdatesTheOldRow)
{
    using R = typename TypeParam::Record;
    using L = typename TypeParam::Lista;
    R nuovo(tstrInsert, this->db());
    nuovo.SetCOD_VIS(51);
    nuovo.SetCOD_AZI(2);
    test::RiempiColonne(nuovo, R::Colonne(), 3);
    VORKAN_ASSERT_OK(SalvaRecord(&nuovo, false, false), nuovo);
    // A successful insert turns the record itself to the update state, so saving the same object
    // again changes its row instead of adding another.
    EXPECT_EQ(nuovo.GetStato(), tstrUpdate);

    L lista(this->db());
    VORKAN_ASSERT_OK(lista.CaricaPerVisita(PerVisita(51, 2), true), lista);
    R *caricato = lista.GetCorrente();
    EXPECT_EQ(caricato->GetStato(), tstrUpdate);
    // Column by column as text, keys included, so a value altered on its way through the database
    // shows up with its column name.
    EXPECT_EQ(test::ValoriColonne(*caricato, R::Colonne()), test::ValoriColonne(nuovo, R::Colonne()));

    // The key lines keep the loaded row: the update moves it to the new code.
    caricato->SetCOD_VIS(52);
    VORKAN_ASSERT_OK(SalvaRecord(caricato, false, false), *caricato);
    // No row at 51 and one at 52 prove that the row moved; an insert in place of the update would
    // leave one at each code.
    const QString tabella = nuovo.GetTabella();
    EXPECT_EQ(this->t.Scalare(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE COD_VIS = 51"_qs).toInt(), 0);
    EXPECT_EQ(this->t.Scalare(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE COD_VIS = 52"_qs).toInt(), 1);

    // A record to delete writes no COD_VIS line and deletes by its key lines.
    caricato->SetStato(tstrDelete);
    caricato->RiempiValori(false);
    for (const auto &v : caricato->GetValori())
        EXPECT_NE(v.nome, u"COD_VIS"_qs);
    // The row was loaded as 51 and saved as 52, so this delete finds it only if the key lines
    // followed the update. An empty table afterwards shows that they did.
    VORKAN_ASSERT_OK(caricato->Cancella(), *caricato);
    EXPECT_EQ(this->t.Conta(tabella), 0);
    // A fresh list, so the zero count comes from this load and not from rows held before.
    L vuota(this->db());
    EXPECT_FALSE(vuota.CaricaPerVisita(PerVisita(52, 2), true));
    EXPECT_EQ(vuota.Conta(), 0);
}

TYPED_TEST(Questionario, CopyTakesEveryColumnButKeepsItsKeyLines)
{
    using R = typename TypeParam::Record;
    // Neither record is saved in this test; the copy works on what the source holds in memory.
    R sorgente(tstrUpdate, this->db());
    sorgente.SetCOD_VIS(8);
    sorgente.SetCOD_AZI(1);
    test::RiempiColonne(sorgente, R::Colonne(), 5);
    R copia(tstrInsert, this->db());
    copia.CreaCopia(sorgente);
    EXPECT_EQ(test::ValoriColonne(copia, R::Colonne()), test::ValoriColonne(sorgente, R::Colonne()));
    // The code lives in two places: the column value, which the copy takes over as 8, and the key
    // line, which names the stored row a record belongs to. A copy has no stored row yet, so its
    // key lines stay at 0.
    EXPECT_EQ(copia.ValoreChiave(u"COD_VIS"_qs).toInt(), 0);
    EXPECT_EQ(copia.ValoreChiave(u"COD_AZI"_qs).toInt(), 0);
    // A record of another class gives the defaults.
    using Altro = std::conditional_t<std::is_same_v<R, TR_Vis_Ceca>, TR_Vis_Sonno_Osas, TR_Vis_Ceca>;
    // Altro is the CECA record, or the sleep record when R is CECA itself, so it is never the
    // class under test. The visit code 8 is set so that a copy which took it over would differ
    // from the defaults expected below.
    Altro estraneo(tstrUpdate, this->db());
    estraneo.SetCOD_VIS(8);
    R altro(tstrInsert, this->db());
    altro.CreaCopia(estraneo);
    EXPECT_EQ(test::ValoriColonne(altro, R::Colonne()), test::ValoriColonne(R(tstrInsert), R::Colonne()));
}

} // namespace

namespace {

using Questionari = test::ProvaSuArchivio;

// A new record in state 1 with a visit's codes stores its module's defaults.
TEST_F(Questionari, NewRecordsStoreTheirDefaults)
{
    // Each case saves a record with nothing but its codes set and then asks the database about it.
    // The four cases can share visit 70 because they write to four different tables.
    struct Caso {
        const char *nome;
        std::function<bool(Database *)> salva;
        QString controllo; // a query giving 1 when the row holds the defaults
    } casi[] = {
        {"nasal flags as empty text",
         [](Database *db) {
             // The query compares with '' and in SQL a NULL never equals anything, so the count of
             // 1 also proves that the flags were stored as empty text and not left NULL.
             TR_Vis_Dis_Nasali r(tstrInsert, db);
             r.SetCOD_VIS(70);
             r.SetCOD_AZI(1);
             return SalvaRecord(&r, false, false);
         },
         u"SELECT COUNT(*) FROM VIS_DIS_NAS WHERE COD_VIS = 70 AND INT_CHI_NAS = '' AND PER_SAN_NAS = ''"
         " AND MAL_TES_FRO = '' AND INT_CHI_ANN = 0 AND NOTE = ''"_qs},
        {"sleepiness items -1",
         [](Database *db) {
             TR_Vis_Sonno_Osas r(tstrInsert, db);
             r.SetCOD_VIS(70);
             r.SetCOD_AZI(1);
             return SalvaRecord(&r, false, false);
         },
         u"SELECT COUNT(*) FROM VIS_SON_OSAS WHERE COD_VIS = 70 AND SED_LEG = -1 AND GUAR_TV = -1 AND SED_IPU = -1"
         " AND AUT_PAS = -1 AND POM_RIP = -1 AND SED_PAR = -1 AND SED_DPR = -1 AND AUT_TRA = -1"_qs},
        {"CECA flags empty, numbers 0",
         [](Database *db) {
             TR_Vis_Ceca r(tstrInsert, db);
             r.SetCOD_VIS(70);
             r.SetCOD_AZI(1);
             return SalvaRecord(&r, false, false);
         },
         u"SELECT COUNT(*) FROM VIS_CECA WHERE COD_VIS = 70 AND TOS_ALZ = '' AND FUM_ABI = '' AND TOS_ETA = 0"
         " AND FUM_SME = 0"_qs},
        {"display screen N and empty sides",
         [](Database *db) {
             TR_Vis_Questionario_VDT r(tstrInsert, db);
             r.SetCOD_VIS(70);
             r.SetCOD_AZI(1);
             return SalvaRecord(&r, false, false);
         },
         u"SELECT COUNT(*) FROM VIS_QUE_VDT WHERE COD_VIS = 70 AND PIE_BEN = 'N' AND SIA_OCU_ARR_L = 'N'"
         " AND SIA_GEN_MAL_X = 'N' AND SMS_ARI_D = 'N' AND SMS_MAN_LATO = '' AND SMS_POL_LATO = ''"
         " AND SMS_GOM_LATO = '' AND SMS_SPA_LATO = '' AND SIA_OCU_ARR_V = 0 AND VIS_VLS = 0 AND AMSLER = ''"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A failed save is noted without stopping the loop, so the remaining modules are still
        // checked; the trace tells which case it was.
        EXPECT_TRUE(c.salva(db()));
        EXPECT_EQ(t.Scalare(c.controllo).toInt(), 1);
    }
    // Every yes/no column of the display screen holds "N".
    int flag = 0;
    // Walks the column table and so reaches the flags that the query above does not name.
    for (const auto &c : TR_Vis_Questionario_VDT::Colonne().Colonne()) {
        if (c.def.tipo != TipoColonna::Flag)
            continue;
        ++flag;
        EXPECT_EQ(t.Scalare(u"SELECT "_qs + c.def.nome + u" FROM VIS_QUE_VDT WHERE COD_VIS = 70"_qs).toString(),
                  u"N"_qs)
            << c.def.nome.toStdString();
    }
    // The sum is 1 + 28 + 48 = 77. Without this count the loop would pass even if the column table
    // held no flag at all.
    EXPECT_EQ(flag, 1 + 14 * 2 + 8 * 6);
    // The empty flags read back as not answered, the items as -1.
    TRL_Vis_Dis_Nasali nasali(db());
    VORKAN_ASSERT_OK(nasali.CaricaPerVisita(PerVisita(70, 1), true), nasali);
    EXPECT_EQ(nasali.GetCorrente()->GetINT_CHI_NAS(), 0);
    EXPECT_EQ(nasali.GetCorrente()->GetPER_SAN_NAS(), 0);
    TRL_Vis_Sonno_Osas sonno(db());
    VORKAN_ASSERT_OK(sonno.CaricaPerVisita(PerVisita(70, 1), true), sonno);
    EXPECT_EQ(sonno.GetCorrente()->GetAUT_TRA(), -1);
}

// A text longer than its column never reaches the database: the save fails naming the
// table and the column, and the record keeps its state.
TEST_F(Questionari, TooLongTextIsRefusedColumnByColumn)
{
    TR_Vis_Dis_Nasali nasali(tstrInsert, db());
    nasali.SetCOD_VIS(80);
    nasali.SetCOD_AZI(1);
    // One character more than the 255 the column holds.
    nasali.SetPER_SAN_TEM(QString(256, u'x'));
    EXPECT_FALSE(SalvaRecord(&nasali, false, false));
    // Still in the insert state, which is what lets the same object be corrected and saved below.
    EXPECT_EQ(nasali.GetStato(), tstrInsert);
    EXPECT_TRUE(nasali.GetUltimoErrore().contains(u"VIS_DIS_NAS.PER_SAN_TEM"_qs))
        << nasali.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Conta(u"VIS_DIS_NAS"_qs), 0);
    // 255 characters fit, accented too.
    nasali.SetPER_SAN_TEM(QString(255, u'è'));
    // An accented letter takes two bytes in UTF-8, so these 255 characters make 510 bytes: the
    // limit has to count characters.
    VORKAN_ASSERT_OK(SalvaRecord(&nasali, false, false), nasali);

    // On an update the stored row stays as it was.
    TR_Vis_Questionario_VDT vdt(tstrInsert, db());
    vdt.SetCOD_VIS(80);
    vdt.SetCOD_AZI(1);
    vdt.SetAMSLER(u"regolare"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&vdt, false, false), vdt);
    // The first save left the record in the update state. After the refusal the object holds the
    // 300 letters while the row keeps the old text, which is why the last check asks the database
    // and not the record.
    vdt.SetAMSLER(QString(300, u'a'));
    EXPECT_FALSE(SalvaRecord(&vdt, false, false));
    EXPECT_EQ(vdt.GetStato(), tstrUpdate);
    EXPECT_TRUE(vdt.GetUltimoErrore().contains(u"VIS_QUE_VDT.AMSLER"_qs)) << vdt.GetUltimoErrore().toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT AMSLER FROM VIS_QUE_VDT WHERE COD_VIS = 80"_qs).toString(), u"regolare"_qs);
}

// Quotes reach Firebird as bound values; the statement kept for display doubles them.
TEST_F(Questionari, QuotesComeBackUnchanged)
{
    // Starts with a quote, so the doubling is also tried right at the edge of the literal.
    const QString iniezione = u"'); DELETE FROM VISITE; --"_qs;
    TR_Vis_Ceca ceca(tstrInsert, db());
    ceca.SetCOD_VIS(90);
    ceca.SetCOD_AZI(1);
    ceca.SetNOT_CEC(u"tosse dell'anno scorso"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&ceca, false, false), ceca);
    EXPECT_TRUE(ceca.GetUltimoSQL().contains(u"'tosse dell''anno scorso'"_qs)) << ceca.GetUltimoSQL().toStdString();
    TR_Vis_Dis_Nasali nasali(tstrInsert, db());
    nasali.SetCOD_VIS(90);
    nasali.SetCOD_AZI(1);
    nasali.SetNOTE(iniezione);
    VORKAN_ASSERT_OK(SalvaRecord(&nasali, false, false), nasali);
    // Three quotes in a row: one opens the literal and two stand for the quote that begins the
    // text.
    EXPECT_TRUE(nasali.GetUltimoSQL().contains(u"'''); DELETE FROM VISITE; --'"_qs));

    // Read into new lists, so the texts compared come from the database; they must hold single
    // quotes again, not the doubled ones of the displayed statement.
    TRL_Vis_Ceca letti(db());
    VORKAN_ASSERT_OK(letti.CaricaPerVisita(PerVisita(90, 1), true), letti);
    EXPECT_EQ(letti.GetCorrente()->GetNOT_CEC(), u"tosse dell'anno scorso"_qs);
    TRL_Vis_Dis_Nasali nasaliLetti(db());
    VORKAN_ASSERT_OK(nasaliLetti.CaricaPerVisita(PerVisita(90, 1), true), nasaliLetti);
    EXPECT_EQ(nasaliLetti.GetCorrente()->GetNOTE(), iniezione);
}

} // namespace

namespace {

using CaricamentoQuestionari = test::ProvaSuArchivio;

// Two rows of one visit are no "none found": false, an empty list and an error naming
// the table and the visit; a failed query keeps its text; no row is false and no error.
TEST_F(CaricamentoQuestionari, ExactlyOneTellsNoRowTwoRowsAndAFailedQueryApart)
{
    // The same list serves several loads in a row, so each load has to replace the rows and the
    // error of the one before. A company of 0 in the filter means any company.
    TRL_Vis_Questionario_AGE lista(db());
    EXPECT_FALSE(lista.CaricaPerVisita(PerVisita(120, 0), true));
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty()) << lista.GetUltimoErrore().toStdString();

    // Written with plain SQL: two companies, 7 and 8, hold a row for the same visit, and the
    // heights 170 and 180 tell the rows apart.
    t.Esegui(u"INSERT INTO VIS_QUE_AGE (COD_VIS, COD_AZI, ALTEZZA) VALUES (120, 7, 170);"
             "INSERT INTO VIS_QUE_AGE (COD_VIS, COD_AZI, ALTEZZA) VALUES (120, 8, 180);"_qs);
    EXPECT_FALSE(lista.CaricaPerVisita(PerVisita(120, 0), true));
    // Neither row is kept, so a caller cannot go on with the first of two by accident.
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"VIS_QUE_AGE"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"120"_qs)) << lista.GetUltimoErrore().toStdString();
    // With the company, or without the flag, they load.
    VORKAN_EXPECT_OK(lista.CaricaPerVisita(PerVisita(120, 8), true), lista);
    // 180 is the height stored for company 8, so the right one of the two rows came back.
    EXPECT_EQ(lista.GetCorrente()->GetALTEZZA(), 180);
    EXPECT_EQ(lista.GetCorrente()->ValoreChiave(u"COD_AZI"_qs).toInt(), 8);
    VORKAN_EXPECT_OK(lista.CaricaPerVisita(PerVisita(120, 0), false), lista);
    EXPECT_EQ(lista.Conta(), 2);
    // Neither criterion: the whole table.
    VORKAN_EXPECT_OK(lista.CaricaPerVisita(PerVisita(0, 0), false), lista);
    EXPECT_EQ(lista.Conta(), 2);

    // This database is not opened, so the query itself fails. Result and count are the same as for
    // a visit without rows; the error text is what separates the two.
    Database chiuso;
    TRL_Vis_Questionario_AGE fallita(&chiuso);
    EXPECT_FALSE(fallita.CaricaPerVisita(PerVisita(120, 8), true));
    EXPECT_EQ(fallita.Conta(), 0);
    EXPECT_FALSE(fallita.GetUltimoErrore().isEmpty());
}

} // namespace
