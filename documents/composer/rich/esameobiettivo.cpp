/*
 * Writes the medical record's physical examination through an Editor: the measured values first,
 * then the findings per body system. ScriviEsameObiettivo prints the title, calls
 * ScriviValoriAntropometrici, then walks the ApparatiEsame table, whose member pointers say which
 * finding to read from the Normopatologia record. The text is appended as it is read, so the order
 * of the calls is the order on the page.
 */
#include "documents/composer/rich/esameobiettivo.h"

#include "core/base/interruttori.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/rich/datioccupazionali.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testiesameobiettivo.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

void ScriviValoriAntropometrici(Editor &e, MembriVisita &membri, bool stampaNote, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const records::TR_Visita &v = membri.Visita();
    // The label leaves its line open and the bold value ends it, so both share one paragraph; the
    // spacing of 15 goes with the run that ends the line.
    const auto voce = [&](const QString &etichetta, const QString &valore) {
        RigaVerdana(e, etichetta, s.StileNormale, false);
        RigaVerdana(e, valore, s.StileGrassetto, true, 9, 15);
    };
    RigheVuote(e);
    // The height is read from the AnamPer record, the other measures from the visit itself.
    voce(u"Altezza: "_qs, ValoreMisurato(membri.AnamPer().GetSTATURA(), u" cm"_qs));
    voce(u"Peso: "_qs, ValoreMisurato(v.GetPESO(), u" Kg"_qs));
    voce(u"Freq. cardiaca: "_qs, ValoreMisurato(v.GetFREQUENZA(), u" bpm"_qs));
    voce(u"Press. Minima: "_qs, ValoreMisurato(v.GetPRESS_MIN(), u" mmHg"_qs));
    voce(u"Press. Massima: "_qs, ValoreMisurato(v.GetPRESS_MAX(), u" mmHg"_qs));
    if (const QString imc = IndiceMassaCorporea(e.Contesto(), membri); !imc.isEmpty())
        voce(u"IMC: "_qs, imc);
    if (stampaNote)
        voce(u"Note: "_qs, v.GetNOTE());
}

void ScriviEsameObiettivo(Editor &e, MembriVisita &membri, const QString &titolo, bool risparmioInchiostro,
                          bool unaRiga, bool stampaNote)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloCartella(e, titolo, s.StileGrassettoSottolineato);
    RigheVuote(e);
    ScriviValoriAntropometrici(e, membri, stampaNote, risparmioInchiostro);
    const bool senzaVistaUdito = e.Contesto().Variante(core::Interruttore::VarianteEsameObiettivoSenzaVistaUdito);
    const records::TR_Vis_Normopatologia &n = membri.Normopatologia();
    for (const ApparatoEsame &a : ApparatiEsame()) {
        // Both conditions must hold: without the variant the sight and hearing rows print like the
        // others.
        if (a.vistaUdito && senzaVistaUdito)
            continue;
        const QString testo = (n.*a.testo)();
        RigheVuote(e);
        RigaVerdana(e, a.titolo, s.StileGrassettoSottolineato, true, 10);
        // Comparing member pointers picks out the ALTRO row without relying on its title or
        // position. It bypasses TestoSuUnaRiga, so unaRiga has no effect on it.
        const bool altro = a.testo == &records::TR_Vis_Normopatologia::GetALTRO;
        RigaVerdana(e, altro ? ValoreOPuntini(testo) : TestoSuUnaRiga(testo, unaRiga), s.StileNormale, true, 9, 15);
    }
}

void ScriviDatiOccupazionaliPeriodica(Editor &e, records::TR_Visita &visita, records::TR_Dipendente &dipendente,
                                      bool stampaContrattoLavoro, bool normativaSanMarino, bool risparmioInchiostro)
{
    ScriviDatiOccupazionali(e, visita, dipendente, stampaContrattoLavoro, normativaSanMarino, risparmioInchiostro);
}

} // namespace vorkan::documents
