#include "records/company/tests/provaaziende.h"
#include "records/company/vaccinazioni.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Three steps of the tetanus course, stored out of the order of their codes, and two
// validity rules, one of a vaccination the code table lacks.
class Vaccinazioni : public test::ProvaAziende
{
protected:
    Vaccinazioni()
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (201, 'VACCINAZIONI', 1, 'ANTITETANICA I DOSE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (202, 'VACCINAZIONI', 2, 'ANTITETANICA II DOSE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (203, 'VACCINAZIONI', 3, 'ANTITETANICA RICHIAMO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (204, 'VACCINAZIONI', 4, 'ANTIEPATITE B', 'S');
INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (2, 1, 30);
INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (3, 2, 0);
INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 3, 3650);
INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (4, 120);
INSERT INTO VAC_SCADENZE_NO_TETAN (COD_VAC, NR_MESI) VALUES (9, 12);
)SQL"_qs);
    }
};

TEST_F(Vaccinazioni, TheCourseIsReadByPriorityWhateverOrderIsAsked)
{
    TRL_Vaccinazioni_Scadenze lista(db());
    // An order text that reached the statement would fail it or change the order.
    for (const QString &ordine : {u"COD_VAC"_qs, u"COLONNA_INESISTENTE DESC"_qs, QString()}) {
        SCOPED_TRACE(ordine.toStdString());
        VORKAN_ASSERT_OK(lista.Carica(TFiltroVaccinazioniScadenze(), ordine, false), lista);
        ASSERT_EQ(lista.Conta(), 3);
        EXPECT_EQ(lista.Elemento(0)->GetCOD_VAC(), 3);
        EXPECT_EQ(lista.Elemento(1)->GetCOD_VAC(), 1);
        EXPECT_EQ(lista.Elemento(2)->GetCOD_VAC(), 2);
    }

    // The rule of one vaccination, as a visit keeps a copy of it.
    TFiltroVaccinazioniScadenze filtro;
    filtro.SetCOD_VAC(2);
    ASSERT_TRUE(lista.Carica(filtro, {}, true));
    TR_Vaccinazioni_Scadenze *regola = lista.GetCorrente();
    EXPECT_EQ(regola->GetVaccinazione()->GetDESCRIZ(), u"ANTITETANICA II DOSE"_qs);
    const auto copia = CopiaNuova(*regola);
    EXPECT_EQ(copia->GetPRIORITA(), 3);
    EXPECT_EQ(copia->GetGG_SCAD(), 0);
    EXPECT_EQ(copia->ValoreChiave(u"COD_VAC"_qs).toInt(), 0);
    filtro.SetCOD_VAC(4);
    EXPECT_FALSE(lista.Carica(filtro, {}, true)); // no rule: no computed expiry
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
}

TEST_F(Vaccinazioni, TheValidityTableIsNeverOrdered)
{
    EXPECT_TRUE(TRL_Vaccinazioni_Scadenze_No_Tetan::Ordine(u"COD_VAC"_qs).isEmpty());
    TRL_Vaccinazioni_Scadenze_No_Tetan lista(db());
    // Sent as ORDER BY, the column that does not exist would fail the statement.
    VORKAN_ASSERT_OK(lista.Carica(TFiltroVaccinazioniScadenze(), u"COLONNA_INESISTENTE"_qs, false), lista);
    EXPECT_EQ(lista.Conta(), 2);

    TFiltroVaccinazioniScadenze filtro;
    filtro.SetCOD_VAC(4);
    ASSERT_TRUE(lista.Carica(filtro, u"COD_VAC"_qs, true));
    EXPECT_EQ(lista.GetCorrente()->GetNR_MESI(), 120);
    EXPECT_EQ(lista.GetCorrente()->GetVaccinazione()->GetDESCRIZ(), u"ANTIEPATITE B"_qs);
    filtro.SetCOD_VAC(9);
    ASSERT_TRUE(lista.Carica(filtro, {}, true));
    EXPECT_EQ(lista.GetCorrente()->GetVaccinazione()->GetDESCRIZ(), u""_qs); // not in the code table
}

TEST_F(Vaccinazioni, EachRuleMakesTheRoundTrip)
{
    test::ProvaSalvataggio(test::CasoDi<TR_Vaccinazioni_Scadenze, TRL_Vaccinazioni_Scadenze>(
                               "TR_Vaccinazioni_Scadenze", u"VAC_SCADENZE"_qs,
                               [](TR_Vaccinazioni_Scadenze &r) {
                                   r.SetPRIORITA(4);
                                   r.SetCOD_VAC(4);
                                   r.SetGG_SCAD(365);
                               },
                               [](TR_Vaccinazioni_Scadenze &r) { r.SetGG_SCAD(180); },
                               [](TRL_Vaccinazioni_Scadenze &l, const TR_Vaccinazioni_Scadenze &r) {
                                   TFiltroVaccinazioniScadenze f;
                                   f.SetCOD_VAC(r.GetCOD_VAC());
                                   return l.Carica(f, {}, true);
                               }),
                           t, db());
    test::ProvaSalvataggio(test::CasoDi<TR_Vaccinazioni_Scadenze_No_Tetan, TRL_Vaccinazioni_Scadenze_No_Tetan>(
                               "TR_Vaccinazioni_Scadenze_No_Tetan", u"VAC_SCADENZE_NO_TETAN"_qs,
                               [](TR_Vaccinazioni_Scadenze_No_Tetan &r) {
                                   r.SetCOD_VAC(1);
                                   r.SetNR_MESI(6);
                               },
                               [](TR_Vaccinazioni_Scadenze_No_Tetan &r) { r.SetNR_MESI(60); },
                               [](TRL_Vaccinazioni_Scadenze_No_Tetan &l, const TR_Vaccinazioni_Scadenze_No_Tetan &r) {
                                   TFiltroVaccinazioniScadenze f;
                                   f.SetCOD_VAC(r.GetCOD_VAC());
                                   return l.Carica(f, {}, true);
                               }),
                           t, db());
}

// The editors' whole saves of the two tables: what they write, how the rows are shown.
struct Corso {
    using Lista = TRL_Vaccinazioni_Scadenze;
    using Record = TR_Vaccinazioni_Scadenze;
    static constexpr auto Tabella = u"VAC_SCADENZE";
    // Vaccination, priority and days of every row.
    static constexpr auto Righe = u"SELECT LIST(COD_VAC || ':' || PRIORITA || ':' || GG_SCAD) FROM"
                                  u" (SELECT * FROM VAC_SCADENZE ORDER BY COD_VAC)";
    static void Imposta(Record &r, int codice, int valore)
    {
        r.SetCOD_VAC(codice);
        r.SetGG_SCAD(valore);
        r.SetPRIORITA(99); // the course's save numbers the steps itself
    }
    static bool Salva(Lista &l, const std::vector<Record *> &righe) { return l.SalvaCorso(righe); }
    // After saving vaccinations 4 (365 days) and 2 (30 days), in this order.
    static constexpr auto Salvate = u"2:2:30,4:1:365";
};

struct Validita {
    using Lista = TRL_Vaccinazioni_Scadenze_No_Tetan;
    using Record = TR_Vaccinazioni_Scadenze_No_Tetan;
    static constexpr auto Tabella = u"VAC_SCADENZE_NO_TETAN";
    static constexpr auto Righe = u"SELECT LIST(COD_VAC || ':' || NR_MESI) FROM"
                                  u" (SELECT * FROM VAC_SCADENZE_NO_TETAN ORDER BY COD_VAC)";
    static void Imposta(Record &r, int codice, int valore)
    {
        r.SetCOD_VAC(codice);
        r.SetNR_MESI(valore);
    }
    static bool Salva(Lista &l, const std::vector<Record *> &righe) { return l.SostituisciTutti(righe); }
    static constexpr auto Salvate = u"2:30,4:365";
};

template<class C> class VaccinazioniSostituite : public Vaccinazioni
{
protected:
    std::unique_ptr<typename C::Record> Nuovo(int codice, int valore)
    {
        auto r = std::make_unique<typename C::Record>(tstrInsert, db());
        C::Imposta(*r, codice, valore);
        return r;
    }
    QString Righe() { return t.Scalare(QString::fromUtf16(C::Righe)).toString(); }
};

using TabelleVaccinazioni = ::testing::Types<Corso, Validita>;
TYPED_TEST_SUITE(VaccinazioniSostituite, TabelleVaccinazioni);

TYPED_TEST(VaccinazioniSostituite, ReplacesEveryRowOrNone)
{
    using C = TypeParam;
    const QString tabella = QString::fromUtf16(C::Tabella);
    typename C::Lista lista(this->db());

    // The same vaccination twice: the second insert fails and the delete is undone.
    const QString prima = this->Righe();
    auto a = this->Nuovo(4, 365);
    auto b = this->Nuovo(4, 30);
    EXPECT_FALSE(C::Salva(lista, {a.get(), b.get()}));
    EXPECT_TRUE(lista.GetUltimoErrore().contains(u"PRIMARY"_qs)) << lista.GetUltimoErrore().toStdString();
    EXPECT_EQ(this->Righe(), prima);

    // The same records, mended, are saved again.
    C::Imposta(*b, 2, 30);
    VORKAN_ASSERT_OK(C::Salva(lista, {a.get(), b.get()}), lista);
    EXPECT_EQ(this->Righe(), QString::fromUtf16(C::Salvate));

    // An empty table has nothing to delete, which is no failure.
    this->t.Esegui(u"DELETE FROM "_qs + tabella);
    auto c = this->Nuovo(1, 6);
    VORKAN_ASSERT_OK(C::Salva(lista, {c.get()}), lista);
    EXPECT_EQ(this->t.Conta(tabella), 1);
    // Saving no row empties it.
    VORKAN_ASSERT_OK(C::Salva(lista, {}), lista);
    EXPECT_EQ(this->t.Conta(tabella), 0);
}

} // namespace
