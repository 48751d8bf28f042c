/*
 * Checks how fitness classes are labelled and how notes and visit types are counted and then
 * written as report lines. The tests touch no database: each fills its counter by hand, passes it
 * to the text generator and compares the whole list, so blank lines, rulers and order are part of
 * the contract.
 */
#include "documents/composer/conteggirelazione.h"

#include "documents/composer/riepiloghirelazione.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

TEST(ConteggiRelazione, ClassLabels)
{
    // Classes 0 and 12 have no label and must give an empty text, not a neighbour's label.
    const std::pair<int, const char16_t *> casi[] = {
        {1, u"IDONEI"},
        {4, u"NON IDONEI (INIDONEI PERMANENTEMENTE)"},
        {5, u"TEMPORANEMENTE NON IDONEI (INIDONEI TEMPORANEAMENTE)"},
        {10, u"IDONEI CON PRESCRIZIONI E LIMITAZIONI"},
        {11, u"SOSPENSIONE DEL GIUDIZIO DI IDONEITà"},
        {0, u""},
        {12, u""},
    };
    for (const auto &[classe, etichetta] : casi)
        EXPECT_EQ(EtichettaClasseIdoneita(classe), QString::fromUtf16(etichetta)) << classe;
}

TEST(ConteggiRelazione, OverallJudgements)
{
    NoteIdoneita note;
    ConteggiaNoteIdoneita(1, u"con note"_qs, note);
    // Class 1 reaches 2 with one noted and one bare judgement, yet its line gets no breakdown by
    // note.
    ConteggiaNoteIdoneita(1, {}, note);
    // Notes are one whatever their letter case; an empty one counts as well.
    ConteggiaNoteIdoneita(2, u"Usare otoprotettori"_qs, note);
    ConteggiaNoteIdoneita(2, {}, note);
    ConteggiaNoteIdoneita(2, u"usare OTOPROTETTORI"_qs, note);
    // Classes 0 and 12 must leave no trace in the totals or the notes.
    ConteggiaNoteIdoneita(0, u"ignorata"_qs, note);
    ConteggiaNoteIdoneita(12, u"ignorata"_qs, note);
    QStringList righe;
    GeneraTestoRiepilogoIdoneita(note, false, righe);
    // The three class 2 judgements split as 2 + 1: both spellings fall under the first one seen,
    // and the empty note keeps a line of its own.
    EXPECT_EQ(righe, (QStringList{QString(), RigaUguale(), u"                    ELENCO COMPLESSIVO DELLE IDONEITA'"_qs,
                                  RigaUguale(), QString(), u"IDONEI : 2"_qs, QString(), u"IDONEI CON PRESCRIZIONI : 3"_qs,
                                  u"di cui"_qs, u"2 : Usare otoprotettori"_qs, u"1 : "_qs, QString()}));
}

TEST(ConteggiRelazione, VisitTypes)
{
    ListaConteggi tipi;
    // The third value differs from the first only by case, so "Periodica" reaches 2 and keeps its
    // first spelling.
    for (const char16_t *t : {u"Periodica", u"Preventiva", u"periodica"})
        tipi.IncrementaConteggio(QString::fromUtf16(t));
    QStringList righe;
    GeneraTestoTipologieVisite(tipi, righe);
    EXPECT_EQ(righe, (QStringList{u"    ========="_qs, u"    Tipologie"_qs, u"    ========="_qs,
                                  u"      di cui   2: Periodica"_qs, u"      di cui   1: Preventiva"_qs}));
}

} // namespace
