/*
 * Writes the two fixed texts of the report, the introduction and the notes to the company. The
 * wording sits in one table of runs, and the layout in two sequences of signed indexes that Corse
 * plays back, joining runs into paragraphs and adding the blank ones. The introduction plays
 * entries 1 to 12 and the notes 13 to 33, so the position of a text in the table is part of the
 * layout: inserting an entry shifts the later indexes, and the sequences have to be renumbered
 * with it. The period and the company name are the variable parts.
 */
#include "documents/composer/rich/relazionesanitaria.h"

#include "documents/composer/rich/scrittura.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"

#include <array>
#include <initializer_list>

namespace vorkan::documents {

namespace {

// The runs of the two blocks; a run that begins with a blank continues the paragraph of
// the one before. The typographic apostrophes of l’idoneità, l’obbligo and l’esecuzione
// are the report's own.
const std::array<const char16_t *, 34> kTesti = {
    u"",
    u"La visita medica è stata condotta tramite la raccolta dei dati anamnestici e l'effettuazione dell'esame obiettivo "
    u"mirato ad organi ed apparati possibili bersagli dei potenziali fattori di rischio del settore lavorativo "
    u"specifico;",
    u" si è provveduto ad informare i lavoratori sul significato ed il ruolo dei controlli sanitari; i risultati degli "
    u"accertamenti sanitari sono stati comunicati personalmente ad ogni singolo lavoratore; eventuali patologie "
    u"extralavorative",
    u" sono state segnalate agli interessati con l'invito a rivolgersi al medico curante per gli accertamenti del caso.",
    u"Per ciascun dipendente dell'Azienda è stata redatta, su software specifico (Vorkan della Orbeca), una cartella "
    u"sanitaria e di rischio conforme a quanto disposto dal D.Livo 155/07 e dal D.Livo 81/08 e successive modifiche e "
    u"integrazioni.",
    u"A seguito dei sopralluoghi effettuati, anche a norma del D.Livo 155/07 e del D.L.ivo 81/08 e di quanto comunicato "
    u"allo scrivente dall'Azienda nonchè da quanto emerso dai colloqui con i responsabili della produzione e dei "
    u"lavoratori, è stata rilevata",
    u" l'articolazione delle principali mansioni; per la determinazione del profilo di rischio delle singole mansioni si "
    u"è provveduto inoltre a prendere visione delle schede di sicurezza dei prodotti utilizzati nel ciclo lavorativo "
    u"(ove fornite dall'Azienda)",
    u" e delle eventuali misure di igiene industriale disponibili.",
    u"Sulla base dell'articolazione delle varie mansioni lavorative e dei rischi professionali, comunicati dall'Azienda "
    u"e/o  desunti dai sopralluoghi e dalla letteratura scientifica, i lavoratori sono stati divisi in gruppi con "
    u"omogenea esposizione al rischio;",
    u" i protocolli sanitari sono stati approntati sulla base delle più attuali conoscenze di Medicina del Lavoro e delle "
    u"vigenti norme di legge ove applicabili.",
    u"Nella presente relazione vengono illustrati i principali dati relativi agli accertamenti sanitari effettuati.",
    u"In Allegato viene riportato l'elenco dei dipendenti dell'Azienda con la mansione, la periodicità della visita "
    u"medica, la data dell'ultima visita effettuata, il giudizio di idoneità alla mansione e le eventuali prescrizioni "
    u"o limitazioni.",
    u"L'eventuale prescrizione di mezzi personali di protezione per l'udito è da intendersi valida solo durante lo "
    u"svolgimento di mansioni per le quali è prevista un'esposizione a rumore superiore ai limiti d'azione.",
    u"L'idoneità dei dipendenti allo svolgimento della rispettiva mansione si intende rilasciata per il periodo "
    u"corrispondente alla frequenza prevista dalla legislazione vigente in materia di igiene e sicurezza negli "
    u"ambienti di lavoro come da protocollo",
    u" allegato.",
    u"In particolare, in base all'art. 176, comma 3 del D.L.ivo 81/08, l\u2019idoneità è rilasciata per:",
    u"2 anni a",
    u"5 anni a",
    u"Non si può rilasciare l'idoneità al sig. XXXXXXXXXXXXXXXXX assente alla visita medica e agli accertamenti "
    u"sanitari (spirometria e audiometria), per l'esecuzione dei quali si rimane a disposizione. Si ricorda che in "
    u"mancanza del giudizio di idoneità",
    u" i suddetti lavoratori non possono essere adibiti a situazioni lavorative a rischio.",
    u"A completamento degli accertamenti sanitari si richiede",
    u"Si ricorda l\u2019obbligo della visita medica ai lavoratori prima della loro ammissione al lavoro per constatare i "
    u"requisiti di idoneità alla mansione alla quale sono destinati e successivamente per constatare il loro stato di "
    u"salute (D.L.ivo 81/08).",
    u"Si ricorda che, ai sensi dell'art.2, punto 1, lettera a) del D.L.gs 81/08 e successive modifiche ed integrazioni, "
    u"i soci impiegati nell'Azienda ed esposti a rischi, i lavoratori atipici (lavoratori interinali, contratti a "
    u"chiamata, contratti a progetto,",
    u" collaboratori familiari con regolare contratto, ecc.) sono assimilabili ai dipendenti e quindi, al pari di "
    u"questi, devono essere sottoposti a sorveglianza sanitaria prima della loro ammissione al lavoro per constatare i "
    u"requisiti di idoneità alla",
    u" mansione alla quale sono destinati e successivamente per constatare il loro stato di salute (D.L.ivo 81/08).",
    u"Si rimane a disposizione per l\u2019esecuzione di tali visite previo appuntamento da concordare.",
    u"Si prega, inoltre, al fine di attuare un controllo sanitario sempre aderente alla realtà operativa dei Vs. "
    u"dipendenti, di comunicare tempestivamente qualsiasi variazione nel ciclo produttivo e/o modifica dei prodotti "
    u"utilizzati nonchè del mansionario",
    u" degli addetti.",
    u"Si raccomanda ancora:",
    u"- di usare adeguati protettori auricolari per esposizione a rumore;",
    u"- di usare sempre, ove possibile, adeguati ausili per la movimentazione dei carichi;",
    u"- di adottare l'uso di guanti e mascherine adeguati per esposizione a sostanze sensibilizzanti e solventi;",
    u"- di eseguire la vaccinazione antitetanica per quei dipendenti che non fossero in regola.",
    u"Si raccomanda ancora di utilizzare costantemente idonei mezzi di protezione personale.",
};

// With aCapo false the paragraph stays open for the next run, which must then carry the same
// alignment; fixing it here ensures that.
void Verdana(Editor &editor, const QString &testo, Stile stile, bool aCapo)
{
    ScriviRiga(editor, testo, stile, u"Verdana"_qs, Qt::black, aCapo, J, 9);
}

// Centred and closed by its own break. No reset of the alignment is needed afterwards, since the
// next body run sets its own through ScriviRiga.
void Titolo(Editor &editor, const QString &testo, Stile stile)
{
    ScriviRiga(editor, testo, stile, u"Georgia"_qs, Qt::black, true, C, 14);
}

// n > 0: run n and a break; n < 0: run -n continued by the next; 0: an empty paragraph.
void Corse(Editor &editor, Stile stile, std::initializer_list<int> corse)
{
    // The sequence 0, -1, -2, 3, 0 gives a blank paragraph, one paragraph made of runs 1, 2 and 3,
    // and another blank one. Entry 0 of the table is never printed, because 0 stands for the
    // blank. Absolute values must stay within 0 to 33, as the index is not checked. A chain of
    // negative numbers needs a positive one to end it: a 0 there would just close the paragraph,
    // and at the end of a sequence the paragraph would stay open.
    for (int n : corse)
        Verdana(editor, n == 0 ? QString() : QString::fromUtf16(kTesti[size_t(n < 0 ? -n : n)]), stile, n >= 0);
}

} // namespace

void ScriviIntroduzioneRelazione(Editor &editor, const records::TR_Azienda &azienda, bool risparmioInchiostro,
                                 const QDate &da, const QDate &a)
{
    // With ink saving the bold style becomes the plain one, so the titles differ from the text
    // just in font, size and centring.
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    Titolo(editor, u"INTRODUZIONE"_qs, s.StileGrassetto);
    Verdana(editor, {}, s.StileNormale, true);
    // Ends in a colon because the company name follows as a centred title; the two belong together
    // if the text is rearranged.
    Verdana(editor,
            u"Nel periodo dal "_qs + DataRelazione(da) + u" al "_qs + DataRelazione(a)
                + u" sono stati eseguiti gli Accertamenti Sanitari Periodici ai dipendenti della ditta:"_qs,
            s.StileNormale, true);
    Verdana(editor, {}, s.StileNormale, true);
    Titolo(editor, azienda.GetNOM_AZI(), s.StileGrassetto);
    // Seven paragraphs: runs 1 to 3, 4, 5 to 7, 8 and 9, 10, 11, 12. The leading 0 separates them
    // from the company name, and the closing pair leaves two blank paragraphs before whatever is
    // written next.
    Corse(editor, s.StileNormale, {0, -1, -2, 3, 0, 4, 0, -5, -6, 7, 0, -8, 9, 0, 10, 0, 11, 0, 12, 0, 0});
}

void ScriviComunicazioniAziendaRelazione(Editor &editor, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    // A blank paragraph comes first here, whereas the introduction starts directly with its title.
    Verdana(editor, {}, s.StileNormale, true);
    Titolo(editor, u"COMUNICAZIONI ALL'AZIENDA"_qs, s.StileGrassetto);
    // Positive numbers in a row make consecutive lines with no blank between them: 15, 16, 17 are
    // a sentence and its two terms, 28 to 32 a heading and its four dashed items, and 25 follows
    // straight on the paragraph of 22 to 24. Run 14 is the single word that ends the sentence of
    // 13. The sequence closes with run 33 and its break, without a blank paragraph.
    Corse(editor, s.StileNormale, {0,   -13, 14, 0,  15, 16,  17, 0, -18, 19, 0,  20, 0,  21, 0,
                                   -22, -23, 24, 25, 0,  -26, 27, 0, 28,  29, 30, 31, 32, 0,  33});
}

} // namespace vorkan::documents
