/*
 * Writes the default templates to disk, one for each flagged catalogue entry, as word-processor
 * documents, spreadsheets, web pages or e-mail messages. ScriviPrototipiPredefiniti walks the
 * catalogue, creates the folders and hands each entry to ScriviPrototipoPredefinito, which picks a
 * writer by format and can also be called for a single entry. A Word template is built by
 * appending to the body, so the order of the calls is the order on the page: title, labelled
 * bookmarks, tables, closing fields. The bookmarks come from the template's own list, else from
 * the known bookmarks of its print, else from the family of its subject. The constant field lists
 * are the only state kept between calls, and failures travel back as an Esito.
 */
#include "documents/output/templates/prototipipredefiniti.h"

#include "documents/output/office/documentoodt.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/templates/impaginazionecampi.h"
#include "documents/output/templates/segnalibripredefiniti.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <optional>
#include <utility>

namespace vorkan::documents {

using core::FormatoPrototipo;
using core::SoggettoPrototipo;
using core::VocePrototipo;

namespace {

using Campo = std::pair<const char16_t *, const char16_t *>; // label, bookmark

// The fields every print of the subject fills, from the bookmark lists of its composer;
// a bookmark a print does not write stays empty, one it writes and the default lacks is
// skipped by the engine.
const QList<Campo> &Campi(SoggettoPrototipo soggetto)
{
    // The lists are built once, on the first call, and returned by reference, so callers may
    // iterate over them without a copy. The bookmark on the right must match the name the print
    // writes, letter for letter; the label on the left is only what the reader sees.
    static const QList<Campo> azienda{
        {u"Azienda", u"nomeAzienda"},
        {u"Ragione sociale", u"ragioneSociale"},
        {u"Sede legale", u"indirizzoSedeLegale"},
        {u"CAP", u"capSedeLegale"},
        {u"Città", u"cittaSedeLegale"},
        {u"Provincia", u"provinciaSedeLegale"},
        {u"Referente", u"referenteAzienda"},
        {u"Datore di lavoro", u"datore_di_lavoro"},
        {u"Medico competente", u"medico_competente"},
        {u"Medico", u"nomeDottore"},
        {u"Specializzazione", u"specializzazione"},
        {u"Luogo", u"comuneStampa"},
        {u"Data", u"dataStampa"},
        {u"Firma", u"firmaDottore"},
    };
    // Serves twice: it is the answer for employee documents and the base that the exam list
    // extends. It must therefore stay above that list, and a field added here appears in exam
    // templates too.
    static const QList<Campo> dipendente{
        {u"Medico", u"nomeDottore"},
        {u"Specializzazione", u"specializzazione"},
        {u"Azienda", u"nomeAzienda"},
        {u"Ragione sociale", u"ragioneSociale"},
        {u"Reparto", u"nomeReparto"},
        {u"Cognome", u"cognomeDipendente"},
        {u"Nome", u"nomeDipendente"},
        {u"Lavoratore", u"nominativoDipendente"},
        {u"Codice fiscale", u"codiceFiscaleDipendente"},
        {u"Data di nascita", u"dataNascitaDipendente"},
        {u"Luogo di nascita", u"comuneProvinciaNascitaDipendente"},
        {u"Mansione", u"mansioneDipendente"},
        {u"Data della visita", u"dataVisitaMedica"},
        {u"Giudizio", u"giudizioIdoneita"},
        {u"Luogo", u"comuneStampa"},
        {u"Data", u"dataStampa"},
        {u"Firma", u"firmaDottore"},
    };
    // The same datum has another name here than in the employee's list: the department is
    // "reparto" instead of "nomeReparto", the visit date "dataVisita" instead of
    // "dataVisitaMedica". The families cannot share entries just because their labels agree.
    static const QList<Campo> idoneita{
        {u"Medico", u"nomeDottore"},
        {u"Specializzazione", u"specializzazione"},
        {u"Azienda", u"ragioneSociale"},
        {u"Unità produttiva", u"nomeStabilimento"},
        {u"Reparto", u"reparto"},
        {u"Lavoratore", u"nominativoDipendente"},
        {u"Data di nascita", u"dataNascitaDipendente"},
        {u"Luogo di nascita", u"comuneNascitaDipendente"},
        {u"Codice fiscale", u"codiceFiscale"},
        {u"Mansione", u"mansioneDipendente"},
        {u"Rischi", u"elencoRischi"},
        {u"Tipo di visita", u"tipologiaVisitaMedica"},
        {u"Data della visita", u"dataVisita"},
        {u"Giudizio di idoneità", u"esitoVisitaMedica"},
        {u"Prescrizioni e limitazioni", u"prescrizioniLimitazioniNote"},
        {u"Prossima visita", u"scadenzaVisitaMedica"},
        {u"Luogo", u"comuneStampa"},
        {u"Data", u"dataStampa"},
        {u"Il medico competente", u"firma"},
    };
    // The names put the subject first here: "dipendenteCognome", where the employee's list has
    // "cognomeDipendente". Copying an entry from one family to the other would leave its value
    // unprinted.
    static const QList<Campo> cartella{
        {u"Medico", u"nomeDottore"},
        {u"Specializzazione", u"specializzazione"},
        {u"Azienda", u"aziendaRagioneSociale"},
        {u"Sede di lavoro", u"aziendaSedeLavoro"},
        {u"Reparto", u"reparto"},
        {u"Mansione", u"mansione"},
        {u"Cognome", u"dipendenteCognome"},
        {u"Nome", u"dipendenteNome"},
        {u"Sesso", u"dipendenteSesso"},
        {u"Data di nascita", u"dipendenteDataNascita"},
        {u"Luogo di nascita", u"dipendenteComuneNascita"},
        {u"Codice fiscale", u"dipendenteCodiceFiscale"},
        {u"Data di assunzione", u"dipendenteDataAssunzione"},
        {u"Tipo di visita", u"tipoVisita"},
        {u"Data della visita", u"dataVisita"},
        {u"Fattori di rischio", u"fattoriRischio"},
        {u"Anamnesi lavorativa", u"anamnesiLavorativa"},
        {u"Anamnesi familiare", u"anamnesiFamiliare"},
        {u"Anamnesi fisiologica", u"anamnesiFisiologica"},
        {u"Anamnesi patologica remota", u"anamnesiPatologicaRemota"},
        {u"Anamnesi patologica prossima", u"anamnesiPatologicaProssima"},
        {u"Esame obiettivo", u"esameObiettivo"},
        {u"Accertamenti integrativi", u"accertamentiIntegrativi"},
        {u"Giudizio di idoneità", u"giudizioIdoneita"},
        {u"Prescrizioni e limitazioni", u"prescrizioniLimitazioniNote"},
        {u"Prossima visita", u"scadenzaVisitaMedicaSuccessiva"},
        {u"Luogo", u"luogo"},
        {u"Data", u"dataStampa"},
        {u"Firma", u"firma"},
    };
    // The exam rows write the visit's names or their own, some both.
    static const QList<Campo> esame = dipendente + QList<Campo>{
        {u"Ditta", u"nome_ditta"},
        {u"Dati della ditta", u"datiDitta"},
        {u"Stabilimento", u"nomeStabilimento"},
        {u"Cognome del lavoratore", u"cognome_dipendente"},
        {u"Nome del lavoratore", u"nome_dipendente"},
        {u"Dati del lavoratore", u"datiDipendente"},
        {u"Nato il", u"data_nascita_dipendente"},
        {u"Visita del", u"data_visita"},
        {u"Luogo e data della visita", u"dataLuogoVisita"},
        {u"Firma del medico", u"firmadottore"},
        {u"Azienda del lavoratore", u"nome_azienda"},
        {u"Nominativo", u"nominativo_dipendente"},
        {u"Generalità", u"dati_dipendente"},
        {u"Azienda (questionario)", u"nomeAzienda1"},
        {u"Lavoratore (questionario)", u"nominativoDipendente1"},
    };
    // The certificate's first copy; the form repeats its fields numbered 1 to 5.
    static const QList<Campo> malattia{
        {u"Cognome", u"cognome1"},
        {u"Nome", u"nome1"},
        {u"Sesso", u"sesso1"},
        {u"Codice fiscale", u"codicefiscale1"},
        {u"Comune di nascita", u"comunenascita1"},
        {u"Provincia di nascita", u"provincianascita1"},
        {u"Giorno di nascita", u"giornonascita1"},
        {u"Mese di nascita", u"mesenascita1"},
        {u"Anno di nascita", u"annonascita1"},
        {u"Comune di residenza", u"comuneresidenza1"},
        {u"Provincia di residenza", u"provinciaresidenza1"},
        {u"Indirizzo", u"indirizzoresidenza1"},
        {u"Data", u"giornooggi1"},
    };
    // The employee's case breaks out to the final return, which also answers for a value outside
    // the enumeration, so the function returns a valid list on every path.
    switch (soggetto) {
    case SoggettoPrototipo::Azienda: return azienda;
    case SoggettoPrototipo::Esame: return esame;
    case SoggettoPrototipo::MalattiaProfessionale: return malattia;
    case SoggettoPrototipo::Cartella: return cartella;
    case SoggettoPrototipo::Idoneita: return idoneita;
    case SoggettoPrototipo::Dipendente: break;
    }
    return dipendente;
}

// The fields of a template whose print names them its own way: those above its tables and
// those after them.
struct CampiModello {
    // Written right after the title, before the tables.
    QList<Campo> testa;
    // Written after the tables; empty for templates whose fields all come first.
    QList<Campo> coda;
};

// An empty optional and an empty CampiModello mean different things to ScriviWord. The first says
// the template has no list of its own, so the search goes on to the print's bookmarks and the
// subject's family; the second says that there is nothing to label, and the search stops.
std::optional<CampiModello> CampiPropri(const QString &nome)
{
    // Names are compared whole and with regard to case, so "fatturaBorveda" does not match
    // "fattura" and reaches its own branch below. Only the "documento_base" test is by prefix, to
    // cover all the bases at once.
    if (nome == u"tesserino antitetanica"_qs)
        return CampiModello{{{u"Cognome", u"cognome"},
                             {u"Nome", u"nome"},
                             {u"Nato il", u"dataNascita"},
                             {u"Residenza", u"residenza"},
                             {u"Provincia", u"provincia"},
                             {u"Medico", u"nomeMedico"}},
                            {}};
    // The invoice is read top to bottom: its heading, the lines in its table, then the totals.
    if (nome == u"fattura"_qs)
        return CampiModello{{{u"Medico", u"nomeDottore"},
                             {u"Specializzazione", u"specializzazione"},
                             {u"Indirizzo dello studio", u"indirizzoStudio"},
                             {u"CAP", u"capStudio"},
                             {u"Comune", u"comuneStudio"},
                             {u"Provincia", u"provinciaStudio"},
                             {u"Telefono", u"telefonoDottore"},
                             {u"Partita IVA", u"partitaIVADottore"},
                             {u"Codice fiscale", u"codiceFiscaleDottore"},
                             {u"Spett.le", u"ragioneSocialeAzienda"},
                             {u"Sede legale", u"indirizzoSedeLegale"},
                             {u"CAP", u"capSedeLegale"},
                             {u"Comune", u"comuneSedeLegale"},
                             {u"Provincia", u"provinciaSedeLegale"},
                             {u"Partita IVA", u"partitaIVAAzienda"},
                             {u"Numero", u"numeroFattura"},
                             {u"Data", u"dataFattura"},
                             {u"Periodo", u"periodoFatturazione"},
                             {u"Visite", u"dettaglioVisite"},
                             {u"Vaccinazioni", u"dettaglioVaccinazioni"}},
                            {{u"Imponibile", u"totaleImponibile"},
                             {u"Cassa 4%", u"totaleCassa4"},
                             {u"IVA", u"totaleIVA"},
                             {u"Ritenuta d'acconto", u"ritenutaDAcconto"},
                             {u"Bollo", u"bollo"},
                             {u"Totale", u"totaleFattura"},
                             {u"Modalità di pagamento", u"modalitaPagamento"},
                             {u"Intestato a", u"intestazioneConto"},
                             {u"Banca", u"nomeBanca"},
                             {u"IBAN", u"codiceIBAN"},
                             {u"Scadenza", u"dataScadenza"}}};
    // The quote's rows go into its table; the notes on the rows marked * and ** follow them.
    if (nome == u"preventivo"_qs)
        return CampiModello{{{u"Medico", u"nomeDottore"},
                             {u"Specializzazione", u"specializzazione"},
                             {u"Studio", u"secondaRiga"},
                             {u"Spett.le", u"nomeAzienda"},
                             {u"Indirizzo", u"indirizzoAzienda"},
                             {u"CAP", u"capAzienda"},
                             {u"Comune", u"comuneAzienda"},
                             {u"Provincia", u"provSedeAzienda"},
                             {u"Partita IVA", u"partitaIva"},
                             {u"Data", u"dataPreventivo"}},
                            {{u"Nota *", u"unaStellina"}, {u"Nota **", u"dueStelline"}}};
    // The grid invoice's print fills only its grid, and the bases only gather documents: no
    // field to label.
    if (nome == u"fatturaBorveda"_qs || nome.startsWith(u"documento_base"_qs))
        return CampiModello{{}, {}};
    // The statistics tables and charts go in at "accertamentiSanitari".
    if (nome == u"relazione_sanitaria"_qs)
        return CampiModello{{{u"Medico", u"nomeDottore"},
                             {u"Specializzazione", u"specializzazione"},
                             {u"Studio", u"secondaRiga"},
                             {u"Azienda", u"nomeAzienda"},
                             {u"Periodo", u"periodoRelazione"},
                             {u"Anno", u"annoRelazione"},
                             {u"Introduzione", u"introduzione"},
                             {u"Indirizzo", u"indirizzoAzienda"},
                             {u"Unità produttive", u"stabilimentoAzienda"},
                             {u"Attività", u"attivitaAzienda"},
                             {u"Ciclo produttivo", u"cicloProduttivo"},
                             {u"Lavoratori", u"datiDipendentiAzienda"},
                             {u"Accertamenti sanitari", u"accertamentiSanitari"},
                             {u"Comunicazioni all'azienda", u"comunicazioniAllAzienda"},
                             {u"Luogo e data", u"dataStampa"},
                             {u"Firma", u"firma"}},
                            {}};
    // The report writes a table and a chart at each page's bookmark.
    if (nome == u"determinanti salute"_qs)
        return CampiModello{{{u"Medico", u"nomeDottore"},
                             {u"Specializzazione", u"specializzazione"},
                             {u"Studio", u"secondaRiga"},
                             {u"Azienda", u"nomeAzienda"},
                             {u"Indirizzo", u"indirizzoAzienda"},
                             {u"Unità produttive", u"stabilimentoAzienda"},
                             {u"Attività", u"attivitaAzienda"},
                             {u"Anno", u"annoRelazione1"},
                             {u"Età dei dipendenti", u"etaMediaDipendenti"},
                             {u"Grafico dell'età", u"graficoEtaMediaDipendenti"},
                             {u"Sesso", u"distribuzioneSesso"},
                             {u"Grafico del sesso", u"graficoDistribuzioneSesso"},
                             {u"Pressione", u"pressionePrimaRilevazione"},
                             {u"Grafico della pressione", u"graficoPressionePrimaRilevazione"},
                             {u"Indice di massa corporea", u"IMC"},
                             {u"Grafico dell'indice di massa corporea", u"graficoIMC"},
                             {u"Fumo", u"fumo"},
                             {u"Grafico del fumo", u"graficoFumo"},
                             {u"Alcol", u"alcol"},
                             {u"Grafico dell'alcol", u"graficoAlcol"},
                             {u"Frutta e verdura", u"fruttaVerdura"},
                             {u"Grafico di frutta e verdura", u"graficoFruttaVerdura"},
                             {u"Attività motoria", u"attivitaMotoria"},
                             {u"Grafico dell'attività motoria", u"graficoAttivitaMotoria"},
                             {u"Luogo e data", u"dataStampa"},
                             {u"Firma", u"firma"}},
                            {}};
    // No list of its own: ScriviWord falls back to SegnalibriPredefiniti and then to Campi.
    return std::nullopt;
}

// Appends a paragraph with a single run of text, in bold when asked. It serves the title of the
// document and the headings of copies and groups, which carry no bookmark.
void Paragrafo(TDocumentoWord &word, const QString &testo, bool grassetto)
{
    pugi::xml_node corpo = word.Corpo();
    // The section properties have to stay the last child of the body, so the paragraph goes in
    // just before them. That node must exist: given a null anchor, pugixml inserts nothing and
    // returns a null node, on which the calls below have no effect.
    pugi::xml_node r = corpo.insert_child_before("w:p", corpo.child("w:sectPr")).append_child("w:r");
    if (grassetto)
        r.append_child("w:rPr").append_child("w:b");
    // The text follows the run properties because the format wants w:rPr first in a run. Without
    // xml:space="preserve" a word processor may drop spaces at either end of the text.
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(testo.toUtf8().constData());
}

// A bordered table of the texts inside contenitore (the body, or a cell) before prima,
// its columns sharing larghezza twips (in the proportions of pesi when given), followed by
// an empty paragraph.
pugi::xml_node Tabella(pugi::xml_node contenitore, pugi::xml_node prima, const QList<QStringList> &righe,
                       int larghezza, const QList<int> &pesi = {})
{
    // Both the table and its trailing paragraph are inserted before prima, which must be a child
    // of contenitore. Repeated calls with the same anchor therefore stack the tables in call
    // order.
    pugi::xml_node tbl = contenitore.insert_child_before("w:tbl", prima);
    pugi::xml_node bordi = tbl.append_child("w:tblPr").append_child("w:tblBorders");
    // The sides are listed in the order the format's schema prescribes. The size is in eighths of
    // a point, so 4 draws a half-point line.
    for (const char *lato : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = bordi.append_child(lato);
        b.append_attribute("w:val") = "single";
        b.append_attribute("w:sz") = "4";
    }
    pugi::xml_node griglia = tbl.append_child("w:tblGrid");
    // The first row decides the number of columns, so righe must not be empty and its first row
    // must be as long as the widest. That is why heading rows with a single text are padded with
    // empty strings.
    const int colonne = int(righe.front().size());
    int totale = 0;
    // A column without a weight counts as 1, so an empty pesi gives equal columns.
    for (int c = 0; c < colonne; ++c)
        totale += c < pesi.size() ? pesi[c] : 1;
    // Multiplies before dividing, as a weight over the total would truncate to 0. With 9638 twips
    // and weights 10, 2, 3, 3, 2 the total is 20 and the columns are 4819, 963, 1445, 1445 and
    // 963: 9635 in all, the 3 missing twips being lost to rounding down.
    const auto colonna = [&](int c) { return larghezza * (c < pesi.size() ? pesi[c] : 1) / totale; };
    for (int c = 0; c < colonne; ++c)
        griglia.append_child("w:gridCol").append_attribute("w:w") = colonna(c);
    for (const QStringList &riga : righe) {
        pugi::xml_node tr = tbl.append_child("w:tr");
        for (int c = 0; c < int(riga.size()); ++c) {
            const QString &testo = riga[c];
            pugi::xml_node tc = tr.append_child("w:tc");
            // The width is repeated on each cell with the same formula as the grid, so the two
            // agree.
            tc.append_child("w:tcPr").append_child("w:tcW").append_attribute("w:w") = colonna(c);
            // An empty text still makes a paragraph, since a cell without one is not valid. The
            // blank rows that the print fills later depend on this.
            tc.append_child("w:p").append_child("w:r").append_child("w:t").text().set(testo.toUtf8().constData());
        }
    }
    // This paragraph keeps two tables in a row apart, as Word would otherwise join them into one
    // and shift the table positions that the filler counts. Inside a cell it also follows the
    // nested table, where the format requires a paragraph at the end.
    contenitore.insert_child_before("w:p", prima);
    return tbl;
}

// A4 is 11906 twips wide, so 2268 twips, about 4 cm, are left for the two side margins together.
constexpr int kLarghezzaTesto = 9638; // A4 less the margins, in twips

// The tables the kinds with tables of their own fill (PersonalizzaDocumento): the receipt
// form's rows go under the heading of its second table; the tetanus card's vaccinations into
// the table in the second cell of the second row of its first; the invoice's lines from the
// third row of its first, the grid invoice's from the fourth; the protocols' and the quote's
// rows after the last of theirs.
void TabelleProprie(TDocumentoWord &word, const VocePrototipo &voce)
{
    // The tests are independent, not alternatives: an entry with several types gets the tables of
    // each, in the order below. Since the filler finds tables by position, moving a block or
    // adding a table ahead of another changes which one it fills.
    pugi::xml_node corpo = word.Corpo();
    // The one anchor for every table added to the body, which keeps them in call order and ahead
    // of the section properties.
    const pugi::xml_node fine = corpo.child("w:sectPr");
    // The grid invoice: its heading, the client's row, then the rows the filler lays out.
    if (voce.tipi.contains(4)) {
        // Each row has 35 cells, about 275 twips wide (9638 / 35), with text only in the first.
        // The heading and client rows are followed by four blank ones of the same length, so that
        // the filler finds every cell of the grid in place.
        QStringList fattura(35), cliente(35);
        fattura[0] = u"Fattura"_qs;
        cliente[0] = u"Cliente:"_qs;
        Tabella(corpo, fine, {fattura, cliente, QStringList(35), QStringList(35), QStringList(35), QStringList(35)},
                kLarghezzaTesto);
    }
    // The description takes the width: an exam's or a visit's name runs long.
    if (voce.tipi.contains(85))
        Tabella(corpo, fine,
                {{u"Prestazioni"_qs, {}, {}, {}, {}},
                 {u"Descrizione"_qs, u"Q."_qs, u"Prezzo"_qs, u"Importo"_qs, u"IVA"_qs},
                 QStringList(5)},
                kLarghezzaTesto, {10, 2, 3, 3, 2});
    // Two tables on purpose: the heading stands in its own table of two cells, and the single
    // blank row of four cells below it belongs to the second, the last of the template, after
    // whose row the protocol's are added.
    if (voce.tipi.contains(61)) {
        Tabella(corpo, fine, {{u"Protocollo sanitario"_qs, {}}}, kLarghezzaTesto);
        Tabella(corpo, fine, {QStringList(4)}, kLarghezzaTesto);
    }
    // One blank row of eight equal cells, 1204 twips each; the filled rows come after it.
    if (voce.tipi.contains(56))
        Tabella(corpo, fine, {QStringList(8)}, kLarghezzaTesto);
    // The weights add up to 20, so the three columns are 5300, 1927 and 2409 twips wide, the first
    // being the widest.
    if (voce.tipi.contains(116))
        Tabella(corpo, fine, {QStringList(3)}, kLarghezzaTesto, {11, 4, 5});
    if (voce.tipi.contains(113)) {
        // The title takes a table of its own so that the list of workers is the second table,
        // where the filler looks for it. Merging the two would move the list to first place.
        Tabella(corpo, fine, {{u"Ricevuta dei giudizi di idoneità"_qs}}, kLarghezzaTesto);
        Tabella(corpo, fine, {{u"Lavoratore"_qs, u"Data di nascita"_qs, u"Mansione"_qs, u"Data visita"_qs}, {{}, {}, {}, {}}},
                kLarghezzaTesto);
    }
    // An outer table of two rows by two cells, with the vaccinations in a table nested in the
    // second cell of the second row.
    if (voce.tipi.contains(54)) {
        pugi::xml_node esterna = Tabella(corpo, fine, {{u"Tesserino"_qs, {}}, {u"Vaccinazioni"_qs, {}}}, kLarghezzaTesto);
        // child gives the first element of that name and next_sibling the one after it, so this
        // walks to row two, cell two. Both steps rely on the two by two shape built just above.
        pugi::xml_node cella = esterna.child("w:tr").next_sibling("w:tr").child("w:tc").next_sibling("w:tc");
        // Three headings plus the five blanks that the loop adds for columns 4 to 8 make eight,
        // the length of the blank rows below.
        QStringList intestazione{u"Vaccino"_qs, {}, u"Data"_qs};
        for (int c = 4; c <= 8; ++c)
            intestazione << QString();
        // The anchor is the paragraph the cell already has, so the nested table lands above it and
        // the cell still ends with a paragraph. Half the text width is 4819 twips, as the outer
        // table has two equal columns; each of the eight inner ones gets 602.
        Tabella(cella, cella.child("w:p"), {intestazione, QStringList(8), QStringList(8)}, kLarghezzaTesto / 2);
    }
}

// How a labelled field prints: as the text, in small print, or not at all (a picture's
// file name that the template's own picture stands for).
enum class Stampa { Normale, Piccola, Nascosta };

// A paragraph at the end of the body: the label, then the bookmark, whose value takes the
// label's look.
void CampoEtichettato(TDocumentoWord &word, const QString &etichetta, const QString &segnalibro,
                      Stampa stampa = Stampa::Normale)
{
    // The paragraph is made with its bookmark and no text of its own; the label's run is then put
    // in front, so that it is read before the value.
    pugi::xml_node p = ParagrafoSegnalibro(word, {}, segnalibro);
    pugi::xml_node r = p.prepend_child("w:r");
    // Font size is in half points, so 14 is 7 pt, the same small print that ComponentiImpaginati
    // uses in HTML. The properties are added before the text because they must come first in the
    // run.
    if (stampa != Stampa::Normale) {
        pugi::xml_node rPr = r.append_child("w:rPr");
        if (stampa == Stampa::Nascosta)
            rPr.append_child("w:vanish");
        else
            rPr.append_child("w:sz").append_attribute("w:val") = "14";
    }
    pugi::xml_node t = r.append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    // The separator's trailing space keeps label and value apart, and survives thanks to the
    // attribute set above.
    t.text().set((etichetta + u": "_qs).toUtf8().constData());
}

// Writes one paragraph per pair, in list order and in normal print; an empty list writes nothing.
// The texts are zero-terminated literals, which fromUtf16 needs when it is given no length.
void CampiEtichettati(TDocumentoWord &word, const QList<Campo> &campi)
{
    for (const auto &[etichetta, segnalibro] : campi)
        CampoEtichettato(word, QString::fromUtf16(etichetta), QString::fromUtf16(segnalibro));
}

// What heads the fields of the document's own: the visit's, the exam's, the letter's.
QString TitoloDati(SoggettoPrototipo soggetto)
{
    // Used for Word templates and for quick-print layouts, so a datum is headed alike in both. The
    // company and the employee have no document of their own kind to name and share the generic
    // heading.
    switch (soggetto) {
    case SoggettoPrototipo::Idoneita: return u"Visita e giudizio di idoneità"_qs;
    case SoggettoPrototipo::Cartella: return u"Visita"_qs;
    case SoggettoPrototipo::Esame: return u"Esame"_qs;
    case SoggettoPrototipo::MalattiaProfessionale: return u"Malattia professionale"_qs;
    case SoggettoPrototipo::Azienda:
    case SoggettoPrototipo::Dipendente: break;
    }
    return u"Contenuto"_qs;
}

// Each copy on a page of its own, under its title; each group under its heading.
void CampiImpaginati(TDocumentoWord &word, const QList<CopiaCampi> &copie)
{
    for (qsizetype i = 0; i < copie.size(); ++i) {
        // The break goes between copies, not before the first, which would otherwise leave the
        // template's title alone on its page.
        if (i > 0)
            word.InserisciInterruzionePagina();
        if (!copie[i].titolo.isEmpty())
            Paragrafo(word, copie[i].titolo, true);
        for (const GruppoCampi &g : copie[i].gruppi) {
            Paragrafo(word, g.titolo, true);
            for (const auto &[didascalia, segnalibro] : g.campi) {
                // A name beginning with "immagine" or "I_" carries a picture's file name, not text
                // to read, so it is hidden, and this takes precedence over the small print of a
                // minor group. ComponentiImpaginati applies the same test; a new prefix has to be
                // added in both places.
                const bool immagine = segnalibro.startsWith(u"immagine"_qs) || segnalibro.startsWith(u"I_"_qs);
                CampoEtichettato(word, didascalia, segnalibro,
                                 immagine ? Stampa::Nascosta : g.minore ? Stampa::Piccola : Stampa::Normale);
            }
        }
    }
}

// Builds the document in memory and writes it in a single step at the end. The steps all append,
// so changing their order changes the printed page.
core::Esito ScriviWord(const VocePrototipo &voce, const QString &file)
{
    TDocumentoWord word;
    word.Nuovo();
    Paragrafo(word, voce.Titolo(), true);
    // Three sources in order of precedence: the template's own list, the bookmarks known for its
    // print, the family of its subject. For "fattura" the first exists, so its head is used even
    // if SegnalibriPredefiniti also knows the name; for "fatturaBorveda" it exists but is empty,
    // and no field is labelled.
    const std::optional<CampiModello> propri = CampiPropri(voce.nome);
    // The fields the template's print writes, laid out for reading; a template no print
    // table covers labels its family's fields.
    if (const QStringList segnalibri = SegnalibriPredefiniti(voce.nome); !propri && !segnalibri.isEmpty())
        CampiImpaginati(word, ImpaginaCampi(segnalibri, TitoloDati(voce.soggetto),
                                            voce.soggetto == SoggettoPrototipo::Idoneita));
    else
        CampiEtichettati(word, propri ? propri->testa : Campi(voce.soggetto));
    // Between head and tail: in "fattura" this puts the totals below the table of lines that they
    // sum up.
    TabelleProprie(word, voce);
    // The editor's text goes below the heading.
    if (voce.nome == u"documento_base"_qs)
        ParagrafoSegnalibro(word, {}, u"Bookmark1"_qs);
    // Only a template with its own list can have fields after the tables; the other two sources
    // were written out in full above.
    if (propri)
        CampiEtichettati(word, propri->coda);
    return word.Salva(file);
}

// The Writer default holds just the title as text: neither bookmarks nor tables are laid out for
// this format.
core::Esito ScriviWriter(const VocePrototipo &voce, const QString &file)
{
    TDocumentoOdt odt;
    odt.Nuovo();
    odt.InserisciTesto(voce.Titolo());
    return odt.Salva(file);
}

// A new workbook with the title in cell A1. Each step runs only if the previous one succeeded, so
// after a failure SalvaConNome is not reached and the caller gets the first error.
core::Esito ScriviFoglio(const VocePrototipo &voce, const QString &file)
{
    TExcel excel;
    if (core::Esito e = excel.CreaNuovo(); !e)
        return e;
    if (core::Esito e = excel.ScriviCella(u"A1"_qs, voce.Titolo()); !e)
        return e;
    return excel.SalvaConNome(file);
}

// The paragraphs of a shipped e-mail: the greeting, the text, the closing and, last, the
// message's reference that the sending writes in place of "@IdMail" (the planning request
// and the settings' test message have none).
QStringList TestoEmail(const VocePrototipo &voce)
{
    // Tested first, so a name with this suffix gets the test message even if it also matches one
    // of the names below.
    if (voce.nome.endsWith(u"-Copia"_qs))
        return {u"Messaggio di prova delle impostazioni email dello studio."_qs};
    // This message marks its placeholders with a doubled @, while the others use a single one. The
    // two forms are not interchangeable: the text must carry the form that the sending of that
    // message replaces.
    if (voce.nome.startsWith(u"RichiestaPianificazione"_qs))
        return {u"Spettabile @@NomeAzienda,"_qs,
                u"si chiede di pianificare le visite in scadenza nel mese di @@MeseAnnoScadenza:"_qs,
                u"@@ElencoDipendentiVisite"_qs, u"Cordiali saluti."_qs};
    const QString riferimento = u"Riferimento: @IdMail"_qs;
    // The two messages about the health record are matched by full name before the subject is
    // looked at; further down, an employee entry would get the generic text.
    if (voce.nome == u"InvioEmailDipendenteIstruzioniCartella"_qs)
        return {u"Gentile @NomeDipendente @CognomeDipendente,"_qs,
                u"con un messaggio a parte le è stata inviata la sua cartella sanitaria."_qs, u"Cordiali saluti."_qs,
                riferimento};
    if (voce.nome == u"InvioEmailDipendenteCartella"_qs)
        return {u"Gentile @NomeDipendente @CognomeDipendente,"_qs, u"in allegato la sua cartella sanitaria."_qs,
                u"Cordiali saluti."_qs, riferimento};
    // The employee's message fills only the employee's names.
    if (voce.soggetto == SoggettoPrototipo::Dipendente)
        return {u"Gentile @NomeDipendente @CognomeDipendente,"_qs,
                u"in allegato i documenti della sorveglianza sanitaria."_qs, u"Cordiali saluti."_qs, riferimento};
    // Whatever was not matched above is addressed to the company.
    return {u"Spettabile @NomeAzienda,"_qs, u"in allegato i documenti della sorveglianza sanitaria."_qs,
            u"Cordiali saluti."_qs, riferimento};
}

// The quick-print layouts are all the employee's; their data are the visit's or the exam's.
SoggettoPrototipo SoggettoLayout(const QString &layout)
{
    // Goes by the first word of the layout's name, and any name not listed counts as an exam. The
    // result only chooses the heading through TitoloDati: "certificato..." gives the visit and
    // judgement heading, "informativa..." the generic one.
    if (layout.startsWith(u"certificato"_qs))
        return SoggettoPrototipo::Idoneita;
    if (layout.startsWith(u"cartella"_qs))
        return SoggettoPrototipo::Cartella;
    if (layout.startsWith(u"informativa"_qs))
        return SoggettoPrototipo::Dipendente;
    return SoggettoPrototipo::Esame;
}

// The HTML of the laid-out components, each group a table of captions and places: a component
// is the element whose id is its name, a picture an <img> the print gives its file.
QString ComponentiImpaginati(const QList<CopiaCampi> &copie)
{
    // The HTML counterpart of CampiImpaginati, with the same copies, groups and order: a page
    // break between copies, a heading per group, a table row per field.
    QString html;
    for (qsizetype i = 0; i < copie.size(); ++i) {
        if (i > 0)
            html += u"<div style=\"page-break-before: always\"></div>\n"_qs;
        if (!copie[i].titolo.isEmpty())
            html += u"<h3>"_qs + copie[i].titolo.toHtmlEscaped() + u"</h3>\n"_qs;
        for (const GruppoCampi &g : copie[i].gruppi) {
            // A minor group is shrunk through the style of its table, so the rows need no style of
            // their own.
            html += u"<h4>"_qs + g.titolo.toHtmlEscaped() + u"</h4>\n<table width=\"100%\" cellspacing=\"0\""_qs
                + (g.minore ? u" style=\"font-size:7pt\""_qs : QString()) + u">\n"_qs;
            for (const auto &[didascalia, nome] : g.campi) {
                const bool immagine = nome.startsWith(u"immagine"_qs) || nome.startsWith(u"I_"_qs);
                html += u"<tr><td width=\"35%\">"_qs + didascalia.toHtmlEscaped() + u"</td><td>"_qs
                    + (immagine ? u"<img id=\""_qs + nome + u"\"/>"_qs : u"<span id=\""_qs + nome + u"\"></span>"_qs)
                    + u"</td></tr>\n"_qs;
            }
            html += u"</table>\n"_qs;
        }
    }
    return html;
}

// Serves three formats with one page frame: a layout gets places for the print's components, an
// HTML e-mail its text, a page the note about the practice's own forms.
QString Html(const VocePrototipo &voce)
{
    QString righe;
    if (voce.formato == FormatoPrototipo::Layout) {
        // Lays out the components known for this layout; a layout without any falls back to the
        // fields of its subject, one paragraph each. The last argument is true for certificates,
        // just as ScriviWord passes true for the Idoneita subject.
        if (const QStringList componenti = ComponentiStampaVeloce(voce.nome); !componenti.isEmpty())
            righe = ComponentiImpaginati(ImpaginaCampi(componenti, TitoloDati(SoggettoLayout(voce.nome)),
                                                       voce.nome.startsWith(u"certificato"_qs)));
        else
            // A component is the element whose id is its name.
            for (const auto &[etichetta, segnalibro] : Campi(voce.soggetto))
                righe += u"<p>"_qs + QString::fromUtf16(etichetta).toHtmlEscaped() + u": <span id=\""_qs
                    + QString::fromUtf16(segnalibro) + u"\"></span></p>\n"_qs;
    } else if (voce.formato == FormatoPrototipo::Html) {
        // The preview edits the text in "CorpoTesto"; the reference stays below it.
        QStringList testo = TestoEmail(voce);
        // takeLast needs a list that is not empty, which every return of TestoEmail provides.
        // Removing the last paragraph keeps it out of the element that the preview edits.
        const QString riferimento = testo.takeLast();
        // Each line is escaped before joining; escaping afterwards would turn the <br> tags into
        // visible text.
        for (QString &riga : testo)
            riga = riga.toHtmlEscaped();
        righe = u"<p id=\"CorpoTesto\" style=\"font-family: Arial, sans-serif; font-size: 11pt\">"_qs
            + testo.join(u"<br>\n"_qs) + u"</p>\n<p style=\"font-size: 8pt\">"_qs + riferimento.toHtmlEscaped()
            + u"</p>\n"_qs;
    } else {
        // Adjacent literals are joined by the compiler: the u prefix of the first piece and the
        // _qs suffix of the second apply to the whole text.
        righe = u"<p>I moduli dello studio si aggiungono nella cartella \"modulistica\" dei documenti, "
                "con un collegamento a ciascuno in questa pagina.</p>\n"_qs;
    }
    // The title is plain text and is escaped in both places; righe is already markup and goes in
    // as it is. The declared charset matches the toUtf8 that the caller applies when writing.
    return u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_qs + voce.Titolo().toHtmlEscaped()
        + u"</title></head>\n<body>\n<h2>"_qs + voce.Titolo().toHtmlEscaped() + u"</h2>\n"_qs + righe
        + u"</body></html>\n"_qs;
}

// Composes a whole message: headers, an empty line that ends them, then the body. Lines end in
// CRLF as mail requires, and paragraphs are set apart by an empty line. The body is declared as
// 8-bit UTF-8, which lets accented letters stand unencoded, so the conversion at the end must
// remain toUtf8. Being plain text, it is not HTML-escaped.
QByteArray Email(const VocePrototipo &voce)
{
    return (u"MIME-Version: 1.0\r\nSubject: "_qs + voce.Titolo()
            + u"\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"_qs
            + TestoEmail(voce).join(u"\r\n\r\n"_qs) + u"\r\n"_qs)
        .toUtf8();
}

// Shared by the HTML and e-mail formats, whose content is ready in memory as bytes.
core::Esito ScriviTesto(const QByteArray &testo, const QString &file)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open or a short write leaves an earlier file as it was. The conditions run left to right,
    // and commit is reached only when every byte was accepted.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size() || !f.commit())
        return core::Esito::fallito(u"Impossibile scrivere il file "_qs + file + u'.');
    return core::Esito::riuscito();
}

} // namespace

// Writes a single default and reports its outcome. The folder must already exist: nothing here
// creates it, while ScriviPrototipiPredefiniti does so before calling.
core::Esito ScriviPrototipoPredefinito(const VocePrototipo &voce, const QString &cartella)
{
    const QString file = QDir(cartella).filePath(voce.File());
    switch (voce.formato) {
    case FormatoPrototipo::Word: return ScriviWord(voce, file);
    case FormatoPrototipo::Writer: return ScriviWriter(voce, file);
    case FormatoPrototipo::Foglio: return ScriviFoglio(voce, file);
    case FormatoPrototipo::Email: return ScriviTesto(Email(voce), file);
    // These three share one writer, and Html tells them apart by looking at the format again; a
    // new HTML-based format needs a branch there as well as a case here.
    case FormatoPrototipo::Layout:
    case FormatoPrototipo::Html:
    case FormatoPrototipo::Pagina: return ScriviTesto(Html(voce).toUtf8(), file);
    case FormatoPrototipo::Pdf: break;
    }
    // An official form is the issuer's own: no default of it is written.
    return core::Esito::fallito(u"Il prototipo "_qs + voce.File() + u" non ha un modello predefinito."_qs);
}

// Writes the defaults under radice, each in the folder its entry names. It stops at the first
// failure and returns that error; files written before it stay on disk.
core::Esito ScriviPrototipiPredefiniti(const QString &radice)
{
    for (const VocePrototipo &voce : core::CatalogoPrototipi()) {
        // Entries not flagged as having a default are passed over without an error. A Pdf entry
        // with the flag set would end the whole run, since ScriviPrototipoPredefinito answers that
        // format with a failure.
        if (!voce.predefinito)
            continue;
        const QString cartella = QDir(radice).filePath(voce.Cartella());
        // mkpath creates the missing parents too and succeeds when the folder is already there, so
        // entries can share a folder and the run can be repeated.
        if (!QDir().mkpath(cartella))
            return core::Esito::fallito(u"Impossibile creare la cartella "_qs + cartella + u'.');
        if (core::Esito e = ScriviPrototipoPredefinito(voce, cartella); !e)
            return e;
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
