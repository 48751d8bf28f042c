/*
 * Checks that the laboratory bookmarks are the fitness-judgement bookmarks followed by result keys
 * for the tests the composer recognises by description. Risultati writes the test rows, Popola
 * fills the list, and Aggiunte builds the fitness list separately, compares it with the start of
 * the filled one and returns what is left. The tests therefore state just the added lines.
 */
#include "documents/composer/segnalibriesamilaboratorio.h"

#include "core/base/listavalori.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class SegnalibriEsamiLaboratorio : public test::ArchivioComposizione
{
protected:
    // The visit's exam type carries blood and urine tests; one result row per description.
    void Risultati(const QStringList &descrizioni)
    {
        // The flag on the exam type is what lets the composer look for results; the old rows go,
        // so a test sees the ones it lists and no others.
        t.Esegui(u"UPDATE TABELLE SET ESAUS = 'S' WHERE ID = 9110; DELETE FROM VIS_ESAUS"_qs);
        // The position is written into every value: the first description gets ID 9300, code 1,
        // "ris1" and "note1". An expected line thus tells which row it came from.
        for (int i = 0; i < descrizioni.size(); ++i)
            t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', %3, '%4', 'S');"
                     "INSERT INTO VIS_ESAUS (COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE) "
                     "VALUES (120, 7, %3, %3, 'ris%3', 'note%3')"_qs.arg(9300 + i)
                         .arg(core::NomeTipoTabella(core::TipoTabella::EsamiUrineSangue))
                         .arg(i + 1)
                         .arg(descrizioni[i]));
    }
    core::ListaValori Popola(bool conRisultati)
    {
        core::ListaValori lista;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriEsamiLaboratorio(*v, true, conRisultati, lista, *contesto);
        return lista;
    }
    // The lines after the fitness-judgement keys.
    QStringList Aggiunte(const core::ListaValori &lista)
    {
        core::ListaValori idoneita;
        QStringList avvisi;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriIdoneita(*v, true, {}, core::TSceltaDataStampa::DataOdierna, true, true, false, false, {},
                                 false, idoneita, avvisi, *contesto);
        const QStringList tutte = lista.Righe();
        // Comparing the beginning also proves that the fitness keys come first and unchanged; the
        // cut below relies on it.
        EXPECT_EQ(tutte.mid(0, idoneita.Conta()), idoneita.Righe());
        return tutte.mid(idoneita.Conta());
    }
};

TEST_F(SegnalibriEsamiLaboratorio, RecognisedTestsAddTheirKeysInRowOrder)
{
    // Rows 3 and 5 are not recognised, so ris3 and ris5 are missing below. Case does not matter,
    // the two antibody rows add no note key, and the repeated Glicemia adds its keys a second time
    // instead of replacing the first.
    Risultati({u"Glicemia"_qs, u"COCAINA (COC) screening su urine"_qs, u"AMFETAMINE"_qs, u"ANTICORPI IGM"_qs,
               u"EMOCROMO"_qs, u"anticorpi igg"_qs, u"MARIJUANA (THC)"_qs,
               u"METILENDIOSSIMETAMFETAMINA (MDMA \u2013 ECSTASY)"_qs, u"GLICEMIA"_qs});
    EXPECT_EQ(
        Aggiunte(Popola(true)),
        (QStringList{u"Glicemia=ris1"_qs, u"GlicemiaNote=note1"_qs, u"CocainaCoc=ris2"_qs, u"CocainaCocNote=note2"_qs,
                     u"AnticorpiIgMEsito=ris4"_qs, u"AnticorpiIgGEsito=ris6"_qs, u"MaijuanaThc=ris7"_qs,
                     u"MaijuanaThcNote=note7"_qs, u"MetilendiossimetamfetaminaMdmaEcstasy=ris8"_qs,
                     u"MetilendiossimetamfetaminaMdmaEcstasyNot=note8"_qs, u"Glicemia=ris9"_qs,
                     u"GlicemiaNote=note9"_qs}));
}

TEST_F(SegnalibriEsamiLaboratorio, WithoutResultsOnlyTheFitnessKeys)
{
    Risultati({u"GLICEMIA"_qs});
    EXPECT_EQ(Aggiunte(Popola(false)), QStringList());
    // An exam type without blood and urine tests has no rows to add.
    t.Esegui(u"UPDATE TABELLE SET ESAUS = 'N' WHERE ID = 9110"_qs);
    // Results are asked for here and the row is still stored, so the empty answer comes from the
    // exam type's flag.
    EXPECT_EQ(Aggiunte(Popola(true)), QStringList());
}

} // namespace
