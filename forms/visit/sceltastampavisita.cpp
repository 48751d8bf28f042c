/*
 * Decides what the Stampa command offers by testing the visit's modules in a fixed order, where
 * the first match returns. A result is either one document printed directly or a chooser limited
 * to the contexts in a bit mask. Only the last group, the drug and alcohol modules, combines
 * several indicators.
 */
#include "forms/visit/sceltastampavisita.h"

#include "forms/visit/modulivisita.h"

namespace vorkan::forms {

namespace {

SceltaStampaVisita diretto(int documento) { return {documento, 0, 0}; }
SceltaStampaVisita conScelta(quint32 maschera, int preselezionato = 0) { return {0, maschera, preselezionato}; }

} // namespace

SceltaStampaVisita SceltaStampaPerModuli(const ModuliVisita &m)
{
    using F = core::FlagEsame;
    // Read early because it also changes the two vision-test results, although its own row comes
    // after them.
    const bool vdt = m.Ha(F::QUEST_VDT);
    if (m.Ha(F::AUDIO))
        return conScelta(0x80);
    if (m.spirometria)
        return conScelta(0x100);
    // With the VDT questionnaire the chooser opens on both contexts: 0x20200 is 0x20000 plus
    // 0x200, bits 17 and 9.
    if (m.Ha(F::TITMUS))
        return vdt ? conScelta(0x20200) : diretto(19);
    if (m.Ha(F::VISIOTEST))
        return vdt ? conScelta(0x30000) : diretto(55);
    if (vdt)
        return conScelta(0x20000, 63);
    if (m.Ha(F::AUDIT))
        return diretto(29);
    if (m.Ha(F::AUDITC))
        return diretto(30);
    // The questionnaires, each with its context and its own document preselected.
    struct Questionario {
        F flag;
        quint32 maschera;
        int documento;
    };
    static constexpr Questionario kQuestionari[] = {
        {F::QUEST_DIST_NASALI, 0x8000, 36}, {F::RACHIDE, 0x40000, 67},     {F::ARTI_SUPERIORI, 0x80000, 70},
        {F::QUEST_AGE, 0x100000, 81},       {F::VESTIBOLARE, 0x200000, 83}, {F::QUELAVNOT, 0x400000, 86},
        {F::QUEMUSSCH, 0x800000, 87},       {F::MATWES, 0x1000000, 92},     {F::SONNO_OSAS, 0x2000000, 93},
        {F::RIE_TRA, 0x4000000, 97},        {F::CECA, 0x8000000, 98},       {F::COVID, 0x10000000, 101},
    };
    // Table order is the priority: with both RACHIDE and COVID present, the result is mask 0x40000
    // with document 67.
    for (const Questionario &q : kQuestionari)
        if (m.Ha(q.flag))
            return conScelta(q.maschera, q.documento);
    if (m.Ha(F::ESAUS))
        return conScelta(0x40000000);
    if (m.visitaMedica)
        return conScelta(64);
    // These modules add up: all three give 0x400 | 0x4000 | 0x800 = 0x4C00. With none the mask
    // stays 0, a chooser without contexts.
    quint32 maschera = 0;
    if (m.Ha(F::TEST_DROGHE))
        maschera |= 0x400;
    if (m.Ha(F::VISMED_DROGHE))
        maschera |= 0x4000;
    if (m.Ha(F::VERBPRELLIQBIO))
        maschera |= 0x800;
    return conScelta(maschera);
}

} // namespace vorkan::forms
