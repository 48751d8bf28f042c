/*
 * Checks that resetting a filled object gives one equal to a freshly constructed one. A helper
 * puts non-default values in texts, counters, tables and lists; the test then resets the object
 * through its base class and compares it with a new one. The check covers only what the helper
 * fills, so a field added to either class needs a value there too.
 */
#include "statutory/oggetti_allegato3b.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Every field of both classes set, so that one left out of Inizializza shows.
void Riempi(TOggetto_Allegato3B_2016 &o)
{
    for (QString *t : {&o.Anno, &o.RagioneSociale, &o.Stabilimento, &o.PartitaIva, &o.CodiceFiscale,
                       &o.IndirizzoStabilimento, &o.ComuneStabilimento, &o.ProvinciaStabilimento, &o.IndirizzoSede,
                       &o.ComuneSede, &o.ProvinciaSede, &o.Ateco, &o.Telefono, &o.Maschi3006, &o.Maschi3112,
                       &o.Femmine3006, &o.Femmine3112, &o.CognomeMedico, &o.NomeMedico, &o.ComuneNascitaMedico,
                       &o.ProvinciaNascitaMedico, &o.DataNascitaMedico, &o.CodiceFiscaleMedico, &o.IndirizzoMedico,
                       &o.TelefonoMedico, &o.EmailMedico, &o.IscrizioneMedico})
        *t = u"x"_qs;
    for (ContatoriSesso *c :
         {&o.Malattie, &o.Attivi3112, &o.Soggetti, &o.Visitati, &o.DrogheControllati, &o.DroghePositiviScreening,
          &o.DroghePositiviConferma, &o.AlcolInviatiCentro, &o.AlcolDipendenzaConfermata, &o.AlcolControllati,
          &o.AlcolNonIdoneiMansione, &o.DrogheInviatiSert, &o.DrogheDipendenzaConfermata, &o.AltriRischiSoggetti,
          &o.AltriRischiVisitati, &o.AltriRischiIdonei, &o.AltriRischiInidonei})
        *c = {1, 2};
    o.GiudiziIdoneita[11][2] = 3;
    // One nonzero cell per matrix is enough: a reset that skips the matrix leaves the 4 for the
    // comparison to find.
    for (MatriceRischi *m : {&o.SoggettiRischio, &o.VisitatiRischio, &o.IdoneiRischio, &o.InidoneiRischio,
                             &o.SoggettiRischioNonLimitati, &o.VisitatiRischioNonLimitati})
        (*m)[26][1] = 4;
    o.AltriRischi.append({u"POLVERI=M"_qs, 1, 2, 3, 4});
    o.MalattieProfessionali.append({u"I.1 - Ipoacusia"_qs, u"I.1"_qs, u"Ipoacusia"_qs, {1, 0}});
}

TEST(OggettiAllegato3B, InitialisingAFilledObjectGivesANewOne)
{
    TOggetto_Allegato3B_2016 o;
    Riempi(o);
    // Without this, a filling that changed nothing would let the final equality hold with no reset
    // at all.
    ASSERT_NE(o, TOggetto_Allegato3B_2016());
    // Through the base, as the batch resets the one object it reuses.
    static_cast<TOggetto_Allegato3B_2012 &>(o).Inizializza();
    // Holds only if the call through the base also clears what the derived class adds.
    EXPECT_EQ(o, TOggetto_Allegato3B_2016());
}

} // namespace
