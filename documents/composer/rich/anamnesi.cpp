/*
 * Writes the two anamnesis chapters of a visit into the editor, reading the values from the
 * visit's member records. The family chapter is a title and one text; the personal one runs
 * through a fixed series of label and value items, then the substances, and hands the editor on to
 * the routines for the history, the further notes and the acknowledgement. The pieces share
 * nothing but the editor and the records, so the order of the calls is the order on the page.
 */
#include "documents/composer/rich/anamnesi.h"

#include "core/base/conversioni.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/sezionistoria.h"
#include "documents/composer/testianamnesi.h"
#include "documents/composer/testibase.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_infortuni.h"

namespace vorkan::documents {

// An empty family text is printed as "...", so the chapter keeps a visible entry under its title.
void ScriviAnamnesiFamiliare(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloCartella(e, u"Anamnesi  Familiare"_qs, s.StileGrassettoSottolineato);
    RigheVuote(e);
    RigaVerdana(e, ValoreOPuntini(membri.AnamFam().GetANA_FAM()), s.StileNormale, true, 10, 15);
}

// The employee record serves here just to choose the women's items; the printed values come from
// membri.
void ScriviAnamnesiPersonale(Editor &e, MembriVisita &membri, records::TR_Dipendente &dipendente, bool senzaStoria,
                             bool stampaPresaVisione, bool dataOdierna, bool normativaSanMarino,
                             bool risparmioInchiostro, bool conPresaVisione)
{
    using core::Interruttore;
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    records::TR_Vis_Anam_Per &p = membri.AnamPer();
    // A label and its bold value ("..." when missing), the line ended unless aCapo is off.
    const auto voce = [&](const QString &etichetta, const QString &valore, bool aCapo = true) {
        // The label leaves the line open so that the bold value lands beside it; aCapo therefore
        // acts on the value alone.
        RigaVerdana(e, etichetta, s.StileNormale, false, 9, 15);
        RigaVerdana(e, ValoreOPuntini(valore), s.StileGrassetto, aCapo, 9, 15);
    };
    // Turns a count into the text voce expects; a zero becomes "0", not an empty string.
    const auto numero = [](int valore) { return QString::number(valore); };

    TitoloCartella(e, u"Anamnesi  Personale"_qs, s.StileGrassettoSottolineato);
    RigheVuote(e);
    // Coded items pass through DescrizioneVoce to become text, while free text such as the hobby
    // goes to voce as it is.
    voce(u"Parto: "_qs, DescrizioneVoce(p.GetParto()));
    voce(u"Sviluppo Psicofisico: "_qs, DescrizioneVoce(p.GetSviluppoPsicofisico()));
    voce(u"Attività fisica: "_qs, DescrizioneVoce(p.GetAttivitaFisica()));
    if (normativaSanMarino)
        voce(u"Hobby o altro: "_qs, p.GetHOBBY());
    voce(u"Dieta: "_qs, DescrizioneVoce(p.GetMangiatore()));
    voce(u"Digestione: "_qs, DescrizioneVoce(p.GetDigestione()));
    voce(u"Consuma caffè: "_qs, DescrizioneVoce(p.GetCaffe()));
    // The line stays open because the alcohol units, when written, continue it; the leading space
    // of their label separates the two items.
    voce(u"Bevitore: "_qs, DescrizioneVoce(p.GetBevitore()), false);
    if (!e.Contesto().Variante(Interruttore::VarianteAnamnesiSenzaUnitaAlcoliche))
        voce(u" unità alcoliche: "_qs, numero(p.GetUNI_ALC()));
    voce(u"Fumatore: "_qs, DescrizioneVoce(p.GetFumatore()));
    // A value of 0 drops the whole item. The dots are applied to the description before the detail
    // is added: once joined with a detail the text is no longer empty, and the check inside voce
    // could not notice a missing description.
    if (p.GetUSO_DRO() != 0)
        voce(u"Uso droghe: "_qs,
             ValoreOPuntini(core::GetDescrizioneTriStato(p.GetUSO_DRO()))
                 + (p.GetDET_DRO().isEmpty() ? QString() : u' ' + p.GetDET_DRO()));
    voce(u"Alvo: "_qs, DescrizioneVoce(p.GetAlvoRegolare()));
    voce(u"Diuresi: "_qs, DescrizioneVoce(p.GetDiuresi()));
    voce(u"Sonno: "_qs, DescrizioneVoce(p.GetSonno()));
    voce(u"Condizioni generali: "_qs, DescrizioneVoce(p.GetCondizioniGenerali()));
    voce(u"Struttura scheletrica: "_qs, DescrizioneVoce(p.GetStrutturaScheletrica()));
    // The unit makes the text non-empty, so a height of 0 is printed as "0 cm" and not as dots.
    voce(u"Statura: "_qs, numero(p.GetSTATURA()) + u" cm"_qs);
    voce(u"Gruppo sanguigno:"_qs, DescrizioneVoce(p.GetGruppoSanguigno()));
    voce(u"Rh:"_qs, DescrizioneVoce(p.GetRH()));
    voce(u"Donatore Avis:"_qs, core::GetDescrizioneTriStato(p.GetAVIS()));
    voce(u"Uso farmaci:"_qs, DescrizioneVoce(p.GetUsoFarmaci()), false);
    // Both branches end the line left open above: one with the medicines in brackets, the other
    // with an empty text written just for its line end.
    if (!p.GetFARMACI().isEmpty())
        RigaVerdana(e, u" ("_qs + ValoreOPuntini(p.GetFARMACI()) + u')', s.StileGrassetto, true, 9, 15);
    else
        RigaVerdana(e, {}, s.StileGrassetto, true, 9, 15);
    if (p.GetDIS_ELE() == 1)
        voce(u"Dispositivi elettrici attivi: "_qs, p.GetDES_DIS(), false);
    // Code 2 is the woman's; with other values the block is skipped entirely.
    if (dipendente.GetSessoMF() == 2) {
        voce(u"Menarca: "_qs, DescrizioneVoce(p.GetMenarca()));
        voce(u"Menopausa: "_qs, DescrizioneVoce(p.GetMenopausa()));
        voce(u"Aborti spontanei: "_qs, DescrizioneVoce(p.GetAbortiSpontanei()));
        voce(u"Aborti volontari: "_qs, DescrizioneVoce(p.GetAbortiVolontari()));
        voce(u"Mestruazioni: "_qs, DescrizioneVoce(p.GetMestruazioni()));
        voce(u"Gravidanze: "_qs, DescrizioneVoce(p.GetGravidanza()));
        voce(u"Uso contraccettivi: "_qs, DescrizioneVoce(p.GetUsoContraccettivi()));
        voce(u"Parti a termine: "_qs, numero(p.GetPAR_TER()));
        voce(u"Parti pretermine: "_qs, numero(p.GetPAR_PRE()));
        voce(u"Figli viventi: "_qs, numero(p.GetFIG_VIV()));
    }

    RigheVuote(e);
    RigaVerdana(e, u"Sostanze Stupefacenti"_qs, s.StileGrassettoSottolineato, false, 10);
    RigheVuote(e);
    records::TRL_Vis_Sostanza_Stupefacente &sostanze = membri.SostanzeStupefacenti();
    // With no substances the fixed sentence takes the place of the list, and the loop below does
    // not run.
    if (sostanze.Conta() == 0)
        RigaVerdana(e, kNessunaSostanza, s.StileNormale, true, 9, 15);
    for (int i = 0; i < sostanze.Conta(); ++i) {
        records::TR_Vis_Sostanza_Stupefacente &sostanza = *sostanze.Elemento(i);
        // Five pieces make up one line: the name, "Pregresso ", its answer, "in Atto ", its
        // answer. The last piece alone ends the line, and the spaces added to the name and to the
        // first answer keep the pieces apart.
        RigaVerdana(e, DescrizioneVoce(sostanza.GetStupefacente()) + u' ', s.StileGrassetto, false);
        RigaVerdana(e, u"Pregresso "_qs, s.StileNormale, false);
        RigaVerdana(e, core::ConvertiBooleanoInSiNo(sostanza.GetPREGRES()) + u' ', s.StileGrassetto, false);
        RigaVerdana(e, u"in Atto "_qs, s.StileNormale, false);
        RigaVerdana(e, core::ConvertiBooleanoInSiNo(sostanza.GetIN_ATTO()), s.StileGrassetto, true, 9, 15);
    }

    if (!senzaStoria)
        ScriviSezioniStoria(e, membri, risparmioInchiostro);
    ScriviAltreNotizieUtili(e, membri, risparmioInchiostro);
    // This flag decides whether the routine is called at all; stampaPresaVisione and dataOdierna
    // are merely passed through to it.
    if (conPresaVisione)
        ScriviPresaVisioneLavoratore(e, stampaPresaVisione, dataOdierna, risparmioInchiostro);
}

} // namespace vorkan::documents
