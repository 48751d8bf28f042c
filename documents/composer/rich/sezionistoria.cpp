/*
 * Appends the health-history part of a visit's record to the editor, with the data taken from
 * MembriVisita. A section builds its character styles from the ink-saving flag, writes its heading
 * through TitoloStoria, then its rows through VoceStoria or, where a row mixes styles, as several
 * RigaVerdana runs. Text is appended at the end, so the order of calls is the order on the page,
 * and a row made of runs passes the line break on its last run alone. ScriviSezioniStoria chains
 * six sections, and ScriviAnamnesiIntercorrente sets them between its opening text and the
 * optional closing parts.
 */
#include "documents/composer/rich/sezionistoria.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testistoria.h"
#include "documents/composer/testivisita.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// A blank line, the heading, the end of its line.
void TitoloStoria(Editor &e, const StiliCarattere &s, const QString &titolo)
{
    RigheVuote(e);
    RigaVerdana(e, titolo, s.StileGrassettoSottolineato, false, 10);
    // The same call leaves a blank line above when the previous row has closed its line, but here
    // it only ends the heading's open line, so the first row follows directly below.
    RigheVuote(e);
}

// One row in one style. The run closes its own line, so callers can write rows one after another
// with nothing in between.
void VoceStoria(Editor &e, const StiliCarattere &s, const QString &testo)
{
    RigaVerdana(e, testo, s.StileNormale, true, 9, 15);
}

} // namespace

void ScriviVaccinazioni(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloVaccinazioni);
    records::TRL_Vis_Vaccinazione &vaccinazioni = membri.Vaccinazioni();
    if (vaccinazioni.Conta() == 0)
        VoceStoria(e, s, TestoNessunaVaccinazione(e.Contesto()));
    // With an empty list this loop does not run, so the sentence above stands alone without an
    // early return.
    for (int i = 0; i < vaccinazioni.Conta(); ++i)
        VoceStoria(e, s, RigaVaccinazione(*vaccinazioni.Elemento(i)));
}

void ScriviAllergie(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloAllergie);
    records::TRL_Vis_Allergie &allergie = membri.Allergie();
    if (allergie.Conta() == 0) {
        VoceStoria(e, s, kNessunAllergia);
        return;
    }
    // The flags only follow a list of allergens, so they are read after the empty case has
    // returned. An empty flag text drops the dash too: "Pollini" with the flag "In cura" gives
    // "Pollini - In cura", without a flag just "Pollini".
    const QString flag = FlagAllergie(membri.AnamPer());
    VoceStoria(e, s, AllergeniVisita(allergie) + (flag.isEmpty() ? QString() : u" - "_qs + flag));
}

void ScriviInfortuni(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloInfortuni);
    records::TRL_Vis_Infortunio &infortuni = membri.Infortuni();
    if (infortuni.Conta() == 0)
        VoceStoria(e, s, kNessunInfortunio);
    for (int n = 0; n < infortuni.Conta(); ++n) {
        const records::TR_Vis_Infortunio &i = *infortuni.Elemento(n);
        // An accident whose date is the zero date shows the text of PeriodoInfortunio instead,
        // without the "Data: " label. Both branches leave the line open for the dash and the
        // description.
        if (!core::IsDataZero(i.GetDAT_INF())) {
            RigaVerdana(e, u"Data: "_qs, s.StileNormale, false);
            RigaVerdana(e, DataDocumento(i.GetDAT_INF()), s.StileGrassetto, false);
        } else {
            RigaVerdana(e, PeriodoInfortunio(i), s.StileGrassetto, false);
        }
        RigaVerdana(e, u" - "_qs, s.StileNormale, false);
        const QString descrizione = DescrizioneInfortunio(i);
        // An accident without a description still ends its line, so that the next one
        // does not run on after its dash.
        if (descrizione.isEmpty())
            RigaVerdana(e, {}, s.StileGrassetto, true, 9, 15);
        // The cut goes by count and not at blanks, so it can split a word. A description of 95
        // characters gives pieces at 0, 40 and 80, the last one 15 long because mid() stops at the
        // end. The first piece closes the line left open after the dash; the later ones are lines
        // of their own.
        for (qsizetype da = 0; da < descrizione.size(); da += 40)
            RigaVerdana(e, descrizione.mid(da, 40), s.StileGrassetto, true, 9, 15);
    }
}

void ScriviMalattieProfessionali(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloMalattieProfessionali);
    records::TRL_Vis_Mal_Pro &malattie = membri.MalattieProfessionali();
    if (malattie.Conta() == 0)
        VoceStoria(e, s, kNessunaMalattiaProfessionale);
    for (int n = 0; n < malattie.Conta(); ++n) {
        const records::TR_Vis_Mal_Pro &m = *malattie.Elemento(n);
        // Five runs make up one line and only the last, in brackets, closes it. A run added after
        // that one would land on the next disease's line.
        RigaVerdana(e, u"Data: "_qs, s.StileNormale, false);
        RigaVerdana(e, DataDocumento(m.GetDAT_MAL()), s.StileGrassetto, false);
        RigaVerdana(e, u" - "_qs, s.StileNormale, false);
        RigaVerdana(e, m.GetDES_MAL(), s.StileGrassetto, false);
        RigaVerdana(e, u" ("_qs + m.GetIDENT() + u')', s.StileNormale, true, 9, 15);
    }
}

void ScriviInvalidita(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloInvalidita);
    const records::TR_Vis_Invalidita &v = membri.Invalidita();
    // The five pairs share one line, and the three blanks that open the later labels are the only
    // gap between a value and the next label.
    const std::pair<QString, int> voci[] = {
        {u"Inv. Inail: "_qs, v.GetINAIL()},           {u"   Inv. Civ.: "_qs, v.GetCIVILE()},
        {u"   Inv. Mil.: "_qs, v.GetMILITA()},        {u"   Inv. Inps: "_qs, v.GetINPS()},
        {u"   Inv. Ass. Priv.: "_qs, v.GetASS_PRI()},
    };
    for (size_t i = 0; i < std::size(voci); ++i) {
        // For the fifth pair i is 4 and 4 + 1 equals the array size, so its value alone carries
        // the line break and the spacing of 15. The test follows the array, so a pair added to it
        // needs no change here.
        const bool ultima = i + 1 == std::size(voci);
        RigaVerdana(e, voci[i].first, s.StileNormale, false);
        RigaVerdana(e, QString::number(voci[i].second), s.StileGrassetto, ultima, 9, ultima ? 15 : 0);
    }
}

void ScriviContemporaneaEsposizione(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, kTitoloContemporaneaEsposizione);
    const records::TR_Visita &visita = membri.Visita();
    VoceStoria(e, s, core::ConvertiBooleanoInSiNo(visita.GetCON_ESP()));
    // Without concurrent exposure the answer is the whole section, even if notes are stored.
    if (!visita.GetCON_ESP())
        return;
    RigheVuote(e);
    RigaVerdana(e, ValoreOPuntini(visita.GetNOT_COE()), s.StileNormale, true);
}

// Sections open with their own blank line and heading, so nothing has to be written between the
// calls.
void ScriviSezioniStoria(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    ScriviVaccinazioni(e, membri, risparmioInchiostro);
    ScriviAllergie(e, membri, risparmioInchiostro);
    ScriviInfortuni(e, membri, risparmioInchiostro);
    ScriviMalattieProfessionali(e, membri, risparmioInchiostro);
    ScriviInvalidita(e, membri, risparmioInchiostro);
    ScriviContemporaneaEsposizione(e, membri, risparmioInchiostro);
}

// Neither ScriviSezioniStoria nor ScriviAnamnesiIntercorrente calls this section, so a document
// that wants these notes has to call it itself.
void ScriviAltreNotizieUtili(Editor &e, MembriVisita &membri, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    TitoloStoria(e, s, u"Altre notizie utili ai fini anamnestici lavorativi"_qs);
    VoceStoria(e, s, ValoreOPuntini(membri.AnamPat().GetANA_PAT()));
}

void ScriviPresaVisioneLavoratore(Editor &e, bool stampa, bool dataOdierna, bool risparmioInchiostro)
{
    if (!stampa)
        return;
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    RigheVuote(e, 2);
    // Blanks rather than tabs or alignment push the text to the right, so the counts depend on the
    // font and its size. The shorter second text starts five blanks further in, 124 against 119.
    RigaVerdana(e, Spazi(119) + u"Per presa visione"_qs, s.StileNormale, true);
    RigaVerdana(e, Spazi(124) + u"il lavoratore"_qs, s.StileNormale, true);
    RigheVuote(e);
    // Without dataOdierna ten underscores leave room for a handwritten date. The signature line of
    // 29 underscores starts 71 blanks after the date, so a date text of another width shifts it.
    RigaVerdana(
        e, u"Data "_qs + (dataOdierna ? DataDocumento(core::Oggi()) : u"__________"_qs) + Spazi(71) + QString(29, u'_'),
        s.StileNormale, true);
}

void ScriviAnamnesiIntercorrente(Editor &e, MembriVisita &membri, bool stampaPresaVisione, bool dataOdierna,
                                 bool stampaVariazioneProtocollo, bool risparmioInchiostro, bool stampaPatologieAttuali)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    records::TR_Visita &visita = membri.Visita();
    TitoloCartella(e, u"Anamnesi intercorrente / Raccordo anamnestico"_qs, s.StileGrassettoSottolineato);
    RigheVuote(e);
    RigaVerdana(e, ValoreOPuntini(visita.GetANA_INT()), s.StileNormale, true, 10, 15);
    ScriviSezioniStoria(e, membri, risparmioInchiostro);
    if (stampaPatologieAttuali) {
        RigheVuote(e);
        // This heading closes its own line, unlike the one in TitoloStoria, so the text can follow
        // without another break.
        RigaVerdana(e, u"Patologie Attuali"_qs, s.StileGrassettoSottolineato, true, 10);
        VoceStoria(e, s, ValoreOPuntini(visita.GetPAT_ATT()));
    }
    // Needs no condition here: with stampaPresaVisione false the call returns before it writes
    // anything.
    ScriviPresaVisioneLavoratore(e, stampaPresaVisione, dataOdierna, risparmioInchiostro);
    if (stampaVariazioneProtocollo) {
        TitoloCartella(e, u"Variazione del protocollo sanitario"_qs, s.StileGrassettoSottolineato);
        RigheVuote(e);
        QStringList variazioni;
        TestoVariazioniEsami(visita, variazioni);
        // Joining with CR LF gives each change a line of its own within a single run, and
        // trimmed() removes line ends at either edge that would add empty lines. With no changes
        // the text is empty.
        RigaVerdana(e, variazioni.join(u"\r\n"_qs).trimmed(), s.StileNormale, true);
    }
}

} // namespace vorkan::documents
