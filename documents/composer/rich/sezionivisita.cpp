/*
 * Appends the sections about a single visit to the editor: its title, risks, carcinogens,
 * protective equipment, surveillance programme, further examinations, conclusions and the
 * transmission of the judgement. Headings go through TitoloSezione and body text through Corpo,
 * and a line in mixed styles is a row of Corpo runs of which only the last breaks the line.
 * Spacing belongs to the whole paragraph, so the value passed with its last run is the one that
 * must be right. ScriviRischi feeds ScriviElencoRischi and ScriviCancerogeni, and
 * ScriviTrasmissioneDatore can go on to ScriviTrasmissioneDipendente; otherwise the sections do
 * not call each other and appear in the order in which they are called.
 */
#include "documents/composer/rich/sezionivisita.h"

#include "core/base/conversioni_visita.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testivisita.h"
#include "records/employee_visit/testocancerogeni.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

namespace {

const QString kVerdanaSezioni = u"Verdana"_qs;
const QString kGeorgiaSezioni = u"Georgia"_qs;

// A run in Verdana 9, justified: the body of every section.
void Corpo(Editor &e, const QString &testo, Stile stile, bool aCapo, int interlinea = 0)
{
    ScriviRiga(e, testo, stile, kVerdanaSezioni, Qt::black, aCapo, J, 9, interlinea);
}

// Each turn writes an empty text, so only its paragraph break counts. On a line still open, as
// after TitoloSezione, the first break merely ends that line: volte = 2 then leaves one blank
// line, while on a closed line it leaves two.
void RigaVuotaSezione(Editor &e, Stile stile, int volte = 1)
{
    for (int i = 0; i < volte; ++i)
        Corpo(e, {}, stile, true);
}

// A heading in Georgia 12 or in the certificate's Verdana size.
void TitoloSezione(Editor &e, const QString &testo, bool georgia, int dimensioneVerdana, Stile stile)
{
    // The line stays open, so the caller has to end it with RigaVuotaSezione before any body text.
    // With georgia set the size is 12 and dimensioneVerdana is ignored.
    ScriviRiga(e, testo, stile, georgia ? kGeorgiaSezioni : kVerdanaSezioni, Qt::black, false, J,
               georgia ? 12 : dimensioneVerdana);
}

// One line for either recipient. A zero date becomes 10 underscores and an empty means of
// transmission 43, so that both can be filled in by hand on the printed page.
void ScriviRigaTrasmissione(Editor &e, const StiliCarattere &s, const QDate &data, const QString &mezzo)
{
    Corpo(e, u"Effettuata il "_qs, s.StileNormale, false);
    Corpo(e, core::IsDataZero(data) ? u"__________"_qs : DataDocumento(data), s.StileGrassetto, false);
    Corpo(e, u" a mezzo "_qs, s.StileNormale, false);
    Corpo(e, mezzo.isEmpty() ? QString(43, u'_') : mezzo, s.StileGrassetto, true);
}

} // namespace

void ScriviTitoloVisita(Editor &editor, records::TR_Visita &visita, const QString &nomeFont, bool risparmioInchiostro)
{
    // For a visit that is not a medical one nothing is written, not even a line break.
    if (!visita.IsVisitaMedica())
        return;
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const QString testo = u"Visita Medica "_qs
        + core::GetDescrizioneVisita(visita.GetTIP_VIS(), visita.GetTIP_PER(), visita.GetMOT_PER(), false, false);
    // The end of an employment is set apart by the underline, which remains when ink saving takes
    // the bold away. The line is left open, so the caller decides what follows the title.
    ScriviRiga(editor, testo, visita.IsFineRapporto() ? s.StileGrassettoSottolineato : s.StileGrassetto, nomeFont,
               Qt::black, false, J, 10);
}

void ScriviElencoRischi(Editor &editor, bool risparmioInchiostro, bool unoPerRiga, const QStringList &lista)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    if (lista.isEmpty()) {
        Corpo(editor, u"Nessun rischio rilevato."_qs, s.StileNormale, true, 15);
        return;
    }
    if (!unoPerRiga) {
        QString tutte = lista.join(u", "_qs);
        // A line break inside a risk would start a new paragraph in the middle of the running
        // list. The characters are removed without a blank in their place, so "a", CR LF, "b"
        // becomes "ab".
        tutte.remove(u'\r').remove(u'\n');
        Corpo(editor, tutte, s.StileGrassetto, true, 15);
        return;
    }
    for (const QString &riga : lista) {
        qsizetype taglio = -1;
        // The words are tried in this order, case-sensitively, and the first one present sets the
        // cut, wherever the others stand. In "Rumore Valore 80 Note x" the cut is at 7: "- Rumore
        // " goes out in bold and "Valore 80 Note x" in the normal style.
        for (const char16_t *parola : {u"Valore", u"Esposiz", u"Note"}) {
            taglio = riga.indexOf(QString::fromUtf16(parola));
            if (taglio >= 0)
                break;
        }
        // Without any of the three words the whole row is the name of the risk and stays bold.
        if (taglio < 0) {
            Corpo(editor, u"- "_qs + riga, s.StileGrassetto, true, 15);
            continue;
        }
        Corpo(editor, u"- "_qs + riga.left(taglio), s.StileGrassetto, false);
        Corpo(editor, riga.mid(taglio), s.StileNormale, true, 15);
    }
}

void ScriviCancerogeni(Editor &editor, const QStringList &lista, bool titoloGeorgia, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    RigaVuotaSezione(editor, s.StileNormale);
    TitoloSezione(editor, u"Sostanze  Cancerogene"_qs, titoloGeorgia, 10, s.StileGrassettoSottolineato);
    RigaVuotaSezione(editor, s.StileNormale, 2);
    for (const QString &riga : lista) {
        // The substance is bold and its CAS number with all that follows normal. In "Benzene  CAS:
        // 71-43-2" the cut is at 9; trimming and the added blank leave exactly one blank before
        // "CAS:". A row without the mark is written whole in bold.
        const qsizetype cas = riga.indexOf(u"CAS:"_qs);
        if (cas < 0) {
            Corpo(editor, u"- "_qs + riga, s.StileGrassetto, true, 15);
            continue;
        }
        Corpo(editor, u"- "_qs + riga.left(cas).trimmed() + u' ', s.StileGrassetto, false);
        Corpo(editor, riga.mid(cas), s.StileNormale, true, 15);
    }
}

void ScriviRischi(Editor &editor, records::TR_Visita &visita, bool titoloGeorgia, bool senzaEsposizione,
                  bool risparmioInchiostro, bool unoPerRiga, bool senzaValori)
{
    records::TRL_Vis_Rischio *rischi = visita.GetRischi();
    records::TRL_Vis_Cancerogeni *cancerogeni = visita.GetCancerogeni();
    const bool conCancerogeni = cancerogeni && cancerogeni->Conta() > 0;
    // Either list may be null or empty, and the section is skipped only when neither has an entry.
    if ((!rischi || rischi->Conta() == 0) && !conCancerogeni)
        return;
    QStringList righe;
    if (rischi)
        TestoRischi(visita, *rischi, senzaEsposizione, false, senzaValori, righe);
    // This runs even when only carcinogens exist. With a null risk list the rows are then empty
    // and "Nessun rischio rilevato." comes before the carcinogens.
    ScriviElencoRischi(editor, risparmioInchiostro, unoPerRiga, righe);
    if (conCancerogeni) {
        QStringList agenti;
        records::GeneraTestoCancerogeni(visita, agenti);
        ScriviCancerogeni(editor, agenti, titoloGeorgia, risparmioInchiostro);
    }
}

void ScriviProtezioni(Editor &editor, records::TR_Visita &visita, bool titoloGeorgia, bool unoPerRiga,
                      bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const QString titolo =
        titoloGeorgia ? u"Dispositivi  di  protezione  individuali"_qs : u"Dispositivi di protezione individuali"_qs;
    records::TRL_Vis_Protezione *protezioni = visita.GetProtezioni();
    if (!protezioni || protezioni->Conta() == 0) {
        // An empty section is printed only when the settings are loaded and ask for it; without
        // loaded settings it is left out, heading included.
        const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
        if (!p || !p->GetSTAMPA_PROTEZIONI_VUOTE())
            return;
        RigaVuotaSezione(editor, s.StileNormale, 2);
        TitoloSezione(editor, titolo, titoloGeorgia, 10, s.StileGrassettoSottolineato);
        RigaVuotaSezione(editor, s.StileNormale);
        Corpo(editor, u"Nessuna protezione rilevata."_qs, s.StileNormale, true);
        return;
    }
    RigaVuotaSezione(editor, s.StileNormale);
    TitoloSezione(editor, titolo, titoloGeorgia, 10, s.StileGrassettoSottolineato);
    RigaVuotaSezione(editor, s.StileNormale);
    for (int i = 0; i < protezioni->Conta(); ++i) {
        // One per line, each name gets a dash before it and a break after it. Otherwise the comma
        // goes before every name but the first, so two entries read "Casco, Guanti" with nothing
        // trailing.
        if (unoPerRiga)
            Corpo(editor, u"- "_qs, s.StileGrassetto, false, 15);
        else if (i > 0)
            Corpo(editor, u", "_qs, s.StileNormale, false, 15);
        Corpo(editor, protezioni->Elemento(i)->GetMezzoProtezione()->GetDESCRIZ(), s.StileGrassetto, unoPerRiga, 15);
    }
    // For the running list this break ends the line that the names left open; with one name per
    // line it adds a blank line.
    RigaVuotaSezione(editor, s.StileNormale);
}

void ScriviProgrammaSorveglianza(Editor &editor, records::TR_Visita &visita, bool conTitolo, bool escludiVisitaMedica,
                                 bool soloInScadenza, bool risparmioInchiostro, const QString &testoVuoto,
                                 QStringList &avvisi)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    if (conTitolo) {
        RigaVuotaSezione(editor, s.StileNormale);
        TitoloSezione(editor, u"Programma  di  Sorveglianza  Sanitaria  (Protocolli, periodicità)"_qs, true, 12,
                      s.StileGrassettoSottolineato);
        RigaVuotaSezione(editor, s.StileNormale);
    }
    bool vuoto = false;
    // The call returns the rows, fills avvisi for the caller and reports through vuoto whether
    // testoVuoto is to be printed. The warnings themselves are not written into the document here.
    const QList<VoceProgramma> voci = VociProgramma(visita, escludiVisitaMedica, soloInScadenza, avvisi, vuoto);
    for (const VoceProgramma &v : voci) {
        Corpo(editor, u"- "_qs + v.esame, s.StileGrassetto, false);
        QString resto = u": "_qs + v.periodicita;
        // The bracket with the previous date is left out when there is none, so a first
        // examination ends after its periodicity.
        if (!core::IsDataZero(v.precedente))
            resto += u" (precedente "_qs + DataDocumento(v.precedente) + u')';
        Corpo(editor, resto, s.StileNormale, true, 15);
    }
    if (vuoto)
        Corpo(editor, testoVuoto, s.StileNormale, true, 15);
}

void ScriviEsamiIntegrativi(Editor &editor, records::TR_Visita &visita, bool conPeriodicita, const QDate &dataDa,
                            const QDate &dataA, bool conEsito, bool risparmioInchiostro, bool titoloGeorgia)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    RigaVuotaSezione(editor, s.StileNormale);
    TitoloSezione(editor, u"Accertamenti  integrativi  specialistici  e/o  di  laboratorio"_qs, titoloGeorgia, 9,
                  s.StileGrassettoSottolineato);
    RigaVuotaSezione(editor, s.StileNormale);
    bool nessuna = false;
    const QList<EsameIntegrativo> esami = EsamiIntegrativi(visita, dataDa, dataA, nessuna);
    // With nothing to list, the placeholder that ValoreOPuntini gives for an empty value takes the
    // place of the rows.
    if (nessuna) {
        Corpo(editor, ValoreOPuntini(QString()), s.StileNormale, true, 15);
        return;
    }
    // In this loop e is the examination, not the editor. Date and name are always written; the
    // periodicity and the result depend on the two flags.
    for (const EsameIntegrativo &e : esami) {
        Corpo(editor, u"Data: "_qs, s.StileNormale, false);
        Corpo(editor, DataDocumento(e.data), s.StileGrassetto, false);
        Corpo(editor, u" - "_qs, s.StileNormale, false);
        Corpo(editor, e.esame, s.StileGrassetto, false, 15);
        if (conPeriodicita)
            Corpo(editor, u" - "_qs + e.periodicita, s.StileNormale, false, 15);
        // Both branches must end the line, since the runs before leave it open. Without a result
        // to show, the empty text serves only for its break; otherwise the next examination would
        // run on in the same line.
        if (conEsito && !e.risultato.isEmpty())
            Corpo(editor, u" ("_qs + e.risultato + u')', s.StileNormale, true, 15);
        else
            Corpo(editor, {}, s.StileNormale, true);
    }
}

void ScriviValutazioniConclusive(Editor &editor, records::TR_Visita &visita, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    RigaVuotaSezione(editor, s.StileNormale);
    TitoloSezione(editor, u"Valutazioni conclusive / Provvedimenti del medico competente"_qs, true, 12,
                  s.StileGrassettoSottolineato);
    RigaVuotaSezione(editor, s.StileNormale);
    // The heading is written even when there are no conclusions; ValoreOPuntini decides what
    // stands for an empty value.
    Corpo(editor, ValoreOPuntini(visita.GetVAL_CON()), s.StileNormale, true, 15);
}

void ScriviTrasmissioneDatore(Editor &editor, records::TR_Visita &visita, bool conSezione, bool risparmioInchiostro,
                              bool ancheDipendente)
{
    // The two flags are independent: with conSezione false and ancheDipendente true only the
    // employee's section is written, and with both false nothing is.
    if (conSezione) {
        const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
        RigaVuotaSezione(editor, s.StileNormale);
        TitoloSezione(editor, u"Trasmissione  del  giudizio  di  idoneità  al  datore  di  lavoro"_qs, true, 12,
                      s.StileGrassettoSottolineato);
        RigaVuotaSezione(editor, s.StileNormale, 2);
        ScriviRigaTrasmissione(editor, s, visita.GetDAT_TID(), visita.GetTIP_TID());
    }
    if (ancheDipendente)
        ScriviTrasmissioneDipendente(editor, visita, risparmioInchiostro, true);
}

// Works on its own as well as after the employer's section. It reads its own date and means from
// the visit, so the two transmissions can differ.
void ScriviTrasmissioneDipendente(Editor &editor, records::TR_Visita &visita, bool risparmioInchiostro,
                                  bool titoloGeorgia)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    RigaVuotaSezione(editor, s.StileNormale);
    TitoloSezione(editor, u"Trasmissione  del  giudizio  di  idoneità  al  dipendente"_qs, titoloGeorgia, 9,
                  s.StileGrassettoSottolineato);
    RigaVuotaSezione(editor, s.StileNormale, 2);
    ScriviRigaTrasmissione(editor, s, visita.GetDAT_TI_DIP(), visita.GetTIP_TI_DIP());
}

} // namespace vorkan::documents
