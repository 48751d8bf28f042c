/*
 * Checks the bookmark lists that carry a judgement: the COVID test, drugs, unfitness for San
 * Marino, and fitness with the drug and alcohol outcome. SetUp turns the fixture visit into a
 * COVID test with a result; each test then changes rows and passes a fill function to
 * PopolaVisita, which returns the list. The functions share one signature, so they can be handed
 * over as plain pointers.
 */
#include "documents/composer/segnalibrigiudizi.h"

#include "core/base/listavalori.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/exams/registrazione.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using Lista = void (*)(records::TR_Visita &, bool, core::ListaValori &, ContestoComposizione &);

// The fixture visit as a COVID test (IgG positive, IgM negative, result "Negativo"),
// with the family doctor, the company's doctor and its San Marino number.
class SegnalibriGiudizi : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        records::RegistraModuliEsami();
        // The first statement copies the table name from row 9190, so that code 2 lands in the
        // same table; COD_RIS = 2 on the visit then reads "Negativo". The exam type must be marked
        // as COVID for the row in VIS_COVID to count.
        t.Esegui(
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT 9191, TABELLA, 2, "
            "'Negativo', 'S' FROM TABELLE WHERE ID = 9190;"
            "UPDATE TABELLE SET COVID = 'S' WHERE ID = 9110;"
            "INSERT INTO VIS_COVID (COD_VIS, COD_AZI, IGG, IGM, NOT_COV) VALUES (120, 7, 'S', 'N', 'nessun sintomo');"
            "UPDATE VISITE SET COD_RIS = 2, NOT_IDO_NEW = 'evitare sollevamenti oltre 15 kg' WHERE COD_VIS = 120;"
            "UPDATE DIP_STORICO SET MED_CUR = 'Dr. Mele';"
            "UPDATE AZIENDE SET MED_LAV = 'Rossi Anna';"
            "UPDATE DOTTORI SET NUM_RSM = 'RSM-118';"_qs);
    }
};

TEST_F(SegnalibriGiudizi, GoldenLists)
{
    // The explicit pointer type lets one loop run the three functions; a function with another
    // signature would not compile here.
    const std::pair<const char *, Lista> casi[] = {
        {"segnalibri_covid.txt", PopolaSegnalibriCovid},
        {"segnalibri_giudizio_droghe.txt", PopolaSegnalibriGiudizioDroghe},
        {"segnalibri_non_idoneita_rsm.txt", PopolaSegnalibriNonIdoneitaRsm},
    };
    for (const auto &[file, lista] : casi) {
        ConfrontaAttese(QString::fromLatin1(file), Righe(PopolaVisita(lista)));
        // The second argument asks for the owner's town as the place of printing, a choice that
        // every list in the table has to honour.
        EXPECT_EQ(PopolaVisita(lista, true).Valore(u"comuneStampa"_qs), u"Oristano"_qs) << file;
    }
}

TEST_F(SegnalibriGiudizi, CovidTicksAndTheResultsWording)
{
    struct Caso {
        const char *caso;
        QString aggiorna;
        QStringList valori; // iggPositivo3, iggNegativo3, igmPositivo3, igmNegativo3, igm, igg, neg., pos.
    };
    // In the first row IgG 'N' ticks iggNegativo3 and IgM 'S' ticks igmPositivo3, and the result
    // "POSITIVO" is recognised in capitals. The second row shows that the whole wording counts:
    // "Test negativo" contains the word but ticks neither box. Null antibodies give neither a tick
    // nor a description.
    const Caso casi[] = {
        {"igg_n_igm_s_positivo",
         u"UPDATE VIS_COVID SET IGG = 'N', IGM = 'S';"
         "UPDATE TABELLE SET DESCRIZ = 'POSITIVO' WHERE ID = 9191"_qs,
         {{}, u"X"_qs, u"X"_qs, {}, u"Positivo"_qs, u"Negativo"_qs, {}, u"X"_qs}},
        {"non_compilato_risultato_che_contiene_la_parola",
         u"UPDATE VIS_COVID SET IGG = NULL, IGM = NULL;"
         "UPDATE TABELLE SET DESCRIZ = 'Test negativo' WHERE ID = 9191"_qs,
         {{}, {}, {}, {}, {}, {}, {}, {}}},
        {"esame_senza_modulo", u"UPDATE TABELLE SET COVID = 'N' WHERE ID = 9110"_qs, {{}, {}, {}, {}, {}, {}, {}, {}}},
    };
    // Must match the positions in valori. The ticks have IgG before IgM, while the descriptions
    // have IgM first.
    const QStringList chiavi{u"iggPositivo3"_qs,      u"iggNegativo3"_qs,     u"igmPositivo3"_qs,
                             u"igmNegativo3"_qs,      u"igmDescrizione"_qs,   u"iggDescrizione"_qs,
                             u"risultatoNegativo"_qs, u"risultatoPositivo"_qs};
    for (const Caso &c : casi) {
        t.Esegui(c.aggiorna);
        const core::ListaValori l = PopolaVisita(PopolaSegnalibriCovid);
        QStringList valori;
        for (const QString &k : chiavi)
            valori.append(l.Valore(k));
        EXPECT_EQ(valori, c.valori) << c.caso;
    }
}

TEST_F(SegnalibriGiudizi, DrugAndAlcoholKeysOnlyWhereTheyApply)
{
    struct Caso {
        const char *caso;
        QString riga; // ACC_TOX, IDO_TOX, GG_NOIT, ACC_ALC, IDO_ALC; empty: no row
        QStringList righe;
    };
    // An outcome counts only if its own assessment is 'S': with both assessments null, two
    // outcomes of 'S' add nothing. The days follow a drug unfitness, as in the row with 30. Keys
    // that do not apply are absent, not empty.
    const Caso casi[] = {
        {"nessuna_riga", {}, {}},
        {"droghe_non_idoneo_30_giorni",
         u"'S', 'N', 30, 'N', NULL"_qs,
         {u"accIdoTox=X"_qs, u"nonIdoneoTox=X"_qs, u"ggNonIdoneoTox=30"_qs}},
        {"droghe_idoneo_alcol_non_idoneo",
         u"'S', 'S', 0, 'S', 'N'"_qs,
         {u"accIdoTox=X"_qs, u"idoneoTox=X"_qs, u"accIdoAlcol=X"_qs, u"nonIdoneoAlcol=X"_qs}},
        {"idoneita_senza_accertamento", u"NULL, 'S', 0, NULL, 'S'"_qs, {}},
        {"alcol_idoneo", u"NULL, NULL, 0, 'S', 'S'"_qs, {u"accIdoAlcol=X"_qs, u"idoneoAlcol=X"_qs}},
    };
    QStringList avvisi;
    // Filled once before the loop, because the cases change VIS_TOX_ALC and the fitness part must
    // come out the same in each of them.
    core::ListaValori idoneita;
    {
        auto v = Visita();
        PopolaSegnalibriIdoneita(*v, false, {}, core::TSceltaDataStampa::DataOdierna, true, false, false, false, {},
                                 false, idoneita, avvisi);
    }
    for (const Caso &c : casi) {
        // Leaves at most one row for the visit, and none at all for the case with an empty riga.
        t.Esegui(u"DELETE FROM VIS_TOX_ALC"_qs);
        if (!c.riga.isEmpty())
            t.Esegui(u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, ACC_TOX, IDO_TOX, GG_NOIT, ACC_ALC, IDO_ALC)"
                     " VALUES (120, 7, %1)"_qs.arg(c.riga));
        const QStringList righe = PopolaVisita(PopolaSegnalibriIdoneitaDrogheAlcol).Righe();
        // The fitness keys must come first and unchanged; the rest of the list is then exactly
        // what the drug and alcohol row added.
        EXPECT_EQ(righe.mid(0, idoneita.Conta()), idoneita.Righe()) << c.caso;
        EXPECT_EQ(righe.mid(idoneita.Conta()), c.righe) << c.caso;
    }
}

TEST_F(SegnalibriGiudizi, UnfitnessRisksWithoutCarcinogensOrRisks)
{
    // With the carcinogens gone the text starts directly with the first risk, without a leftover
    // separator; the noise risk carries its measured value along.
    t.Esegui(u"DELETE FROM VIS_CANCEROGENI"_qs);
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriNonIdoneitaRsm).Valore(u"elencoRischiDipendente"_qs),
              u"Movimentazione manuale dei carichi, Rumore   Valore : dB(A) 85"_qs);
    // Carcinogens are already deleted above, so now both sources are empty and the text has to be
    // empty as well.
    t.Esegui(u"DELETE FROM VIS_RISCHI"_qs);
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriNonIdoneitaRsm).Valore(u"elencoRischiDipendente"_qs), QString());
    // No doctor of that name: no number.
    t.Esegui(u"UPDATE AZIENDE SET MED_LAV = 'Altri'"_qs);
    // The number is looked up through the name in MED_LAV, so a name that no doctor bears leaves
    // the key without a value.
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriNonIdoneitaRsm).Valore(u"numeroDottoreRsm"_qs), QString());
}

} // namespace
