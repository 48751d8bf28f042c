/*
 * Appends two sections on an employee's working life to a visit's document: the present job with
 * its risks and protections, and the previous jobs. The two entry points are independent; each
 * derives its own styles from the ink-saving flag and shares nothing but the Editor it writes to.
 * Labels are written in runs that leave the line open, and the value or blank line that follows
 * closes it.
 */
#include "documents/composer/rich/datioccupazionali.h"

#include "core/base/conversioni.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/sezionivisita.h"
#include "documents/composer/testianamnesilavorativa.h"
#include "documents/composer/testibase.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// The title's line is left open, so callers must follow it with RigheVuote before writing text.
void TitoloGeorgia(Editor &e, const StiliCarattere &s, const QString &titolo)
{
    RigheVuote(e);
    ScriviRiga(e, titolo, s.StileGrassettoSottolineato, u"Georgia"_qs, Qt::black, false, J, 12);
}

// One previous job without a complete description.
void ScriviLavoro(Editor &e, const StiliCarattere &s, const records::TR_Vis_Lav_Prec &l)
{
    // An empty period is skipped whole, so it leaves no blank line.
    if (const QString periodo = PeriodoLavoroPrecedente(l); !periodo.isEmpty())
        RigaVerdana(e, periodo, s.StileNormale, true, 10);
    const auto voce = [&](const QString &etichetta, const QString &valore) {
        RigaVerdana(e, etichetta, s.StileNormale, false, 10);
        RigaVerdana(e, ValoreColonnaLavoro(valore), s.StileGrassetto, true, 10);
    };
    // Company and job are printed even when empty, through ValoreColonnaLavoro; department and
    // contract appear just when filled in.
    voce(u"azienda:  "_qs, l.GetAZIENDA());
    if (!l.GetREPARTO().isEmpty())
        voce(u"reparto:  "_qs, l.GetREPARTO());
    voce(u"mansione: "_qs, l.GetMAN_DES());
    if (!l.GetCONTRATTO().isEmpty())
        voce(u"contratto:  "_qs, l.GetCONTRATTO());
    // The label goes with the first risk and later ones are indented by 13 spaces: three pieces
    // give three lines, one labelled. No pieces, no label.
    const QStringList pezzi = PezziRischiLavoro(l.GetRISCHI());
    for (qsizetype i = 0; i < pezzi.size(); ++i) {
        RigaVerdana(e, i == 0 ? u"Rischi:   "_qs : Spazi(13), s.StileNormale, false, 10);
        RigaVerdana(e, pezzi[i], s.StileGrassetto, true, 10);
    }
}

} // namespace

void ScriviDatiOccupazionali(Editor &e, records::TR_Visita &visita, records::TR_Dipendente &dipendente,
                             bool stampaContrattoLavoro, bool normativaSanMarino, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    // Job and contract are both read from this history entry, the one for the visit's date.
    records::TR_Dip_Storico *h = dipendente.GetStoricoAllaData(visita.GetDAT_VIS());
    TitoloGeorgia(e, s, u"Dati  Occupazionali"_qs);
    RigheVuote(e, 2);
    // The variant adds this tick line about the employer's attachment; the data below is still
    // printed.
    if (e.Contesto().Variante(core::Interruttore::VarianteDatiOccupazionaliDaAllegato)) {
        RigaVerdana(e,
              u"[ ] I dati di questa sezione sono forniti dal datore di lavoro sottoforma di allegato: vedere allegato "
              "n° __"_qs,
              s.StileNormale, true);
        RigheVuote(e);
    }
    RigaVerdana(e, u"Destinazione lavorativa - Mansioni"_qs, s.StileGrassettoSottolineato, false, 10);
    RigheVuote(e);
    RigaVerdana(e, ValoreOPuntini(h->GetMansione()->GetDESCRIZ()), s.StileGrassetto, false);
    // The job's line is still open here. Either the contract run ends it or the else branch does,
    // both with spacing 15.
    if (stampaContrattoLavoro) {
        RigaVerdana(e, u" assunto con contratto "_qs, s.StileNormale, false);
        // The suffix is joined before the fallback is applied, so an empty description with a
        // suffix still prints the suffix.
        RigaVerdana(e, ValoreOPuntini(h->GetTipoLavoro()->GetDESCRIZ() + SuffissoContrattoAtipico(*h)),
                    s.StileGrassetto, true, 9, 15);
    } else {
        RigheVuote(e, 1, 15);
    }
    RigheVuote(e);
    RigaVerdana(e, u"Fattori di rischio"_qs, s.StileGrassettoSottolineato, false, 10);
    RigheVuote(e);
    ScriviRischi(e, visita, false, normativaSanMarino, risparmioInchiostro, false, false);
    ScriviProtezioni(e, visita, false, false, risparmioInchiostro);
}

void ScriviAnamnesiLavorativa(Editor &e, records::TR_Visita &visita, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloGeorgia(e, s, u"Anamnesi  Lavorativa"_qs);
    RigheVuote(e);
    records::TRL_Vis_Lav_Prec *lavori = visita.GetLavoriPrecedenti();
    // A null list and an empty one both print the placeholder; the loop repeats the null test
    // because control still reaches it.
    if (!lavori || lavori->Conta() == 0)
        RigaVerdana(e, ValoreOPuntini({}), s.StileNormale, true);
    for (int i = 0; lavori && i < lavori->Conta(); ++i) {
        const records::TR_Vis_Lav_Prec &l = *lavori->Elemento(i);
        // A complete description replaces the itemised lines.
        if (!l.GetDESCRIZ().isEmpty())
            RigaVerdana(e, l.GetDESCRIZ(), s.StileGrassetto, true, 10);
        else
            ScriviLavoro(e, s, l);
    }
    RigheVuote(e);
    // Printed with or without previous jobs.
    RigaVerdana(e, u"Esposizioni precedenti: "_qs, s.StileNormale, false);
    RigaVerdana(e, core::ConvertiBooleanoInSiNo(visita.GetESP_PRE()), s.StileGrassetto, true, 10);
}

} // namespace vorkan::documents
