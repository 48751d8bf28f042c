/*
 * Tests two published classifications, occupational diseases and ATECO codes, which can be
 * searched and inserted into but not updated or deleted through their records. Disease tests
 * replace the table's content with rows of their own, while ATECO searches rely on the codes
 * already in the template. Searches go from a filter to a list, and the loaded column is compared
 * in sorted form. The refusal test compares the tables' content before and after, because an error
 * message alone would not prove that nothing was written.
 */
#include "records/company/classificazioni.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <QStringList>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Classificazioni = test::ProvaSuArchivio;

// Rows of the disease list of our own: the template may hold the published ones.
const QString kMalattie = uR"SQL(
DELETE FROM MAL_PROF_DM_11_12_2011;
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.01.H83.3', 'I', 'Elevata probabilita', 2, 'AGENTI FISICI', '01', 'RUMORE otolesivo', 'IPOACUSIA DA RUMORE');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.02.I73.0', 'I', 'Elevata probabilita', 2, 'AGENTI FISICI', '02', 'VIBRAZIONI mano-braccio',
          'SINDROME DI RAYNAUD');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.02.M19', 'I', 'Elevata probabilita', 2, 'AGENTI FISICI', '02', 'VIBRAZIONI mano-braccio',
          'ARTROSI DEL GOMITO');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('II.1.02.J45.0', 'II', 'Limitata probabilita', 1, 'AGENTI CHIMICI', '02', 'ANTIMONIO leghe e composti',
          'ASMA BRONCHIALE');
)SQL"_qs;

// One text column of the rows a list loaded, sorted: the database returns them in no order.
template<class L, class R> QStringList Colonna(L &lista, QString (R::*leggi)() const)
{
    // Takes the getter as a member pointer, so one helper serves both list types. Since the result
    // is sorted, expected lists must be written in sorted order too: I.2.02.M19 comes before
    // II.1.02.J45.0 because a dot sorts before a letter.
    QStringList out;
    for (int i = 0; i < lista.Conta(); ++i)
        out << (lista.Elemento(i)->*leggi)();
    out.sort();
    return out;
}

TEST_F(Classificazioni, DiseaseSearchByAgentAndDiseaseWithWildcards)
{
    t.Esegui(kMalattie);
    const struct {
        const char *nome;
        QString agente, malattia;
        QStringList attesi;
    } casi[] = {
        {"no criterion: every row",
         {},
         {},
         {u"I.2.01.H83.3"_qs, u"I.2.02.I73.0"_qs, u"I.2.02.M19"_qs, u"II.1.02.J45.0"_qs}},
        {"part of the agent", u"BRAZ"_qs, {}, {u"I.2.02.I73.0"_qs, u"I.2.02.M19"_qs}},
        {"part of the disease", {}, u"RAYNAUD"_qs, {u"I.2.02.I73.0"_qs}},
        {"both, joined by AND", u"VIBRAZIONI"_qs, u"ARTROSI"_qs, {u"I.2.02.M19"_qs}},
        {"both, one not matching", u"RUMORE"_qs, u"ARTROSI"_qs, {}},
        {"percent as a wildcard", u"ANTIMONIO%composti"_qs, {}, {u"II.1.02.J45.0"_qs}},
        {"underscore as a wildcard", {}, u"DI _AYNAUD"_qs, {u"I.2.02.I73.0"_qs}},
        {"no match", u"AMIANTO"_qs, {}, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // A fresh filter for each case keeps criteria from carrying over. An empty text sets no
        // condition, which is how the cases with one criterion or none work.
        TFiltroMalattieProfessionali f;
        f.SetDES_AGE(c.agente);
        f.SetDES_MAL(c.malattia);
        TRL_Malattia_Professionale lista(db());
        // Carica answers false when no row matches, so the result alone cannot tell an empty
        // search from a failed one; the error text, which must stay empty, makes the difference.
        EXPECT_EQ(lista.Carica(f, {}, false), !c.attesi.isEmpty());
        EXPECT_TRUE(lista.GetUltimoErrore().isEmpty()) << lista.GetUltimoErrore().toStdString();
        EXPECT_EQ(Colonna(lista, &TR_Malattia_Professionale::GetIDENT), c.attesi);
    }
    // A row reads with every column.
    TFiltroMalattieProfessionali asma;
    // Only one of the four rows contains ASMA, so the current record is known without relying on
    // the order in which rows come back.
    asma.SetDES_MAL(u"ASMA"_qs);
    TRL_Malattia_Professionale lista(db());
    ASSERT_TRUE(lista.Carica(asma, {}, true));
    const TR_Malattia_Professionale &m = *lista.GetCorrente();
    EXPECT_EQ(m.GetCOD_LIS(), u"II"_qs);
    EXPECT_EQ(m.GetDES_LIS(), u"Limitata probabilita"_qs);
    EXPECT_EQ(m.GetCOD_GRP(), 1);
    EXPECT_EQ(m.GetDES_GRP(), u"AGENTI CHIMICI"_qs);
    EXPECT_EQ(m.GetCOD_AGE(), u"02"_qs);
    EXPECT_EQ(m.GetDES_AGE(), u"ANTIMONIO leghe e composti"_qs);
    // The record has no key columns, so there is nothing that could single out its row in an
    // update or a delete.
    EXPECT_TRUE(m.GetChiavi().empty());
}

TEST_F(Classificazioni, AtecoSearchByCodeAndDescriptionWithWildcards)
{
    // The template's published codes.
    const struct {
        const char *nome;
        QString codice, descrizione;
        QStringList attesi;
    } casi[] = {
        {"part of the code", u"01.11."_qs, {}, {u"01.11.30"_qs, u"01.11.40"_qs}},
        {"part of the description", {}, u"DI LEGUMI DA GRANELLA"_qs, {u"01.11.30"_qs}},
        {"both, joined by AND", u"01.1"_qs, u"SEMI OLEOSI"_qs, {u"01.11.40"_qs}},
        {"percent as a wildcard", u"01.%.30"_qs, {}, {u"01.11.30"_qs, u"01.13.30"_qs, u"01.49.30"_qs}},
        {"underscore as a wildcard", u"01.11._0"_qs, {}, {u"01.11.30"_qs, u"01.11.40"_qs}},
        {"no match", u"99.99.99"_qs, {}, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        TFiltroAteco2007 f;
        // The pattern may match anywhere in the code and keeps its own wildcards: 01.11._0 finds
        // both 01.11.30 and 01.11.40, since the underscore stands for exactly one character.
        f.SetCOD_ATE(c.codice);
        f.SetDESCRIZ(c.descrizione);
        TRL_Ateco_2007 lista(db());
        EXPECT_EQ(lista.Carica(f, {}, false), !c.attesi.isEmpty());
        EXPECT_EQ(Colonna(lista, &TR_Ateco_2007::GetCOD_ATE), c.attesi);
    }
    TRL_Ateco_2007 tutti(db());
    ASSERT_TRUE(tutti.Carica(TFiltroAteco2007(), {}, false));
    // The expected number is counted in the table itself, so the check does not depend on how many
    // codes the template holds.
    EXPECT_EQ(tutti.Conta(), t.Conta(u"ATECO_2007"_qs));
}

TEST_F(Classificazioni, UpdatesAndDeletesAreRefusedAndChangeNothing)
{
    t.Esegui(kMalattie);
    // Joins every identifier and disease name into one text, so a change to either in any row
    // shows up in a single comparison.
    const QString malattie = u"SELECT LIST(IDENT || DES_MAL, '|') FROM MAL_PROF_DM_11_12_2011"_qs;
    // Without a key, a statement that got through would reach the whole table: an update would
    // make CAMBIATA the greatest description, and a delete would bring the count to zero.
    const QString ateco = u"SELECT COUNT(*) || '/' || MAX(DESCRIZ) FROM ATECO_2007"_qs;
    const QString malattiePrima = t.Scalare(malattie).toString();
    const QString atecoPrima = t.Scalare(ateco).toString();

    TRL_Malattia_Professionale ml(db());
    TFiltroMalattieProfessionali rumore;
    rumore.SetDES_AGE(u"RUMORE"_qs);
    ASSERT_TRUE(ml.Carica(rumore, {}, true));
    TRL_Ateco_2007 al(db());
    TFiltroAteco2007 legumi;
    legumi.SetCOD_ATE(u"01.11.30"_qs);
    ASSERT_TRUE(al.Carica(legumi, {}, true));
    // These refer to the current records of the two lists, so both lists must stay alive and not
    // be loaded again while the cases run.
    TR_Malattia_Professionale &m = *ml.GetCorrente();
    TR_Ateco_2007 &a = *al.GetCorrente();
    // Both records are changed first, so that a refused save cannot be put down to having nothing
    // to write.
    m.SetDES_MAL(u"CAMBIATA"_qs);
    a.SetDESCRIZ(u"CAMBIATA"_qs);

    const struct {
        const char *nome;
        TMyRecord *record;
        QString aggiornamento, cancellazione;
    } casi[] = {
        {"diseases", &m,
         u"La tabella MAL_PROF_DM_11_12_2011 è un elenco pubblicato: le sue righe non possono essere modificate."_qs,
         u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : "
         u"MAL_PROF_DM_11_12_2011"_qs},
        {"ATECO", &a, u"La tabella ATECO_2007 è un elenco pubblicato: le sue righe non possono essere modificate."_qs,
         u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : ATECO_2007"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // A loaded record is in update state, so this save is an update; setting tstrDelete turns
        // the same call into a delete. The two messages differ, which shows that the second
        // refusal replaced the text of the first.
        EXPECT_FALSE(SalvaRecord(c.record, false, false));
        EXPECT_EQ(c.record->GetUltimoErrore(), c.aggiornamento);
        c.record->SetStato(tstrDelete);
        EXPECT_FALSE(SalvaRecord(c.record, false, false));
        EXPECT_EQ(c.record->GetUltimoErrore(), c.cancellazione);
    }
    EXPECT_EQ(t.Scalare(malattie).toString(), malattiePrima);
    EXPECT_EQ(t.Scalare(ateco).toString(), atecoPrima);
}

TEST_F(Classificazioni, InsertsWriteALongAgentWholeAndCutBoundedTexts)
{
    // With the table emptied, the row inserted below is the only one the later search can find.
    t.Esegui(u"DELETE FROM MAL_PROF_DM_11_12_2011"_qs);
    // Longer than any text parameter and than a blob segment, with accents and apostrophes.
    QString agente;
    // Each piece has 48 characters, so the loop stops after 1459 of them, at 70,032 characters.
    while (agente.size() < 70'000)
        agente += u"Polveri e fumi d'antimonio, leghe più composti; "_qs;
    TR_Malattia_Professionale m(tstrInsert, db());
    // The identifier keeps its first 30 characters, so the text ends in the middle of the word
    // oltre.
    m.SetIDENT(u"III.4.01.C34.0 con una coda oltre i trenta"_qs);
    m.SetCOD_LIS(u"III"_qs);
    m.SetDES_LIS(u"Malattie la cui origine lavorativa è possibile"_qs);
    m.SetCOD_GRP(4);
    m.SetDES_GRP(u"TUMORI PROFESSIONALI"_qs);
    m.SetCOD_AGE(u"01"_qs);
    m.SetDES_AGE(agente);
    m.SetDES_MAL(u"TUMORE DEL POLMONE"_qs);
    EXPECT_EQ(m.GetIDENT(), u"III.4.01.C34.0 con una coda ol"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&m, false, false), m);
    EXPECT_TRUE(m.GetChiavi().empty());
    TR_Ateco_2007 a(tstrInsert, db());
    a.SetCOD_ATE(u"99.99.99"_qs);
    a.SetDESCRIZ(u"ATTIVITÀ DI PROVA DELL'ARCHIVIO"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(&a, false, false), a);

    TRL_Malattia_Professionale ml(db());
    TFiltroMalattieProfessionali f;
    // Looks for a fragment containing an apostrophe inside the long text; the comparison that
    // follows then proves that the text came back whole, not just its beginning.
    f.SetDES_AGE(u"d'antimonio"_qs);
    ASSERT_TRUE(ml.Carica(f, {}, true));
    EXPECT_EQ(ml.GetCorrente()->GetDES_AGE(), agente);
    EXPECT_EQ(ml.GetCorrente()->GetIDENT(), m.GetIDENT());
    TRL_Ateco_2007 al(db());
    TFiltroAteco2007 g;
    // The template has no such code, as the search without a match above relies on, so the row
    // found is the one just inserted.
    g.SetCOD_ATE(u"99.99.99"_qs);
    ASSERT_TRUE(al.Carica(g, {}, true));
    EXPECT_EQ(al.GetCorrente()->GetDESCRIZ(), u"ATTIVITÀ DI PROVA DELL'ARCHIVIO"_qs);
}

} // namespace
