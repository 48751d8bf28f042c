/*
 * Builds the plain-text pieces of a company's health report from the company record, its sites and
 * one query on vaccinations. The generators append lines to a list the caller owns, while the
 * header is handed back as a filled structure. The two functions that read data return an Esito
 * and touch the caller's outputs only after the read has succeeded. The dates in these texts share
 * one format, and the vaccination lines are sorted in the Italian order defined here. The captions
 * go to the same shared progress display that AvanzamentoRelazione opens and closes.
 */
#include "documents/composer/testirelazione.h"

#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "core/filters/visibilitavisite.h"
#include "records/company/azienda.h"
#include "records/company/stabilimento.h"
#include "services/reports_data/lettura.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace vorkan::documents {

using namespace core;

namespace {

// Empty parts are not skipped: the blanks and the parentheses are written in any case. "Via Verdi
// 1", "00100", "Roma" and "RM" give "Via Verdi 1  00100  Roma  (RM)"; a missing province leaves
// "()" at the end.
QString Indirizzo(const QString &via, const QString &cap, const QString &comune, const QString &provincia)
{
    return via + u"  "_qs + cap + u"  "_qs + comune + u"  ("_qs + provincia + u")"_qs;
}

QString RigaStabilimento(const records::TR_Azi_Stabilimento &s)
{
    return Indirizzo(s.GetIND_STA(), s.GetCAP_STA(), s.GetCOM_STA(), s.GetPRO_STA());
}

} // namespace

// The period in the introduction and the vaccination lines both go through here, so a change of
// format alters both texts.
QString DataRelazione(const QDate &d) { return FormattaData(u"dd/mm/yyyy"_qs, true, d); }

// The flag is tested here so that a caller can pass its own setting on at each step; when it is
// false the shared display is not even fetched.
void DidascaliaRelazione(bool avanzamento, const QString &testo)
{
    if (avanzamento)
        GetAvanzamento().ImpostaTesti(testo, {}, {});
}

// The display stays open exactly as long as the object lives, so an early return or an exception
// also closes it. The header deletes copying because the destructor of a copy would call Chiudi
// once more.
AvanzamentoRelazione::AvanzamentoRelazione() { GetAvanzamento().Apri(0, u"Inizio elaborazione"_qs); }
AvanzamentoRelazione::~AvanzamentoRelazione() { GetAvanzamento().Chiudi(); }

// The header is built in a local and assigned at the end, so after a failed read intestazione
// still holds what the caller had put there.
Esito GetIntestazioneAziendaStabilimenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                         IntestazioneAzienda &intestazione)
{
    // The read error has to be looked at before the count: a failed read could otherwise pass for
    // a company without sites and give a header with no error.
    records::TRL_Azi_Stabilimento *siti = azienda.GetStabilimenti();
    if (!siti->GetUltimoErrore().isEmpty())
        return Esito::fallito(MessaggioTabellaNonLetta(u"AZ_STABILIMENTI"_qs, siti->GetUltimoErrore()));
    IntestazioneAzienda i;
    i.nome = azienda.GetNOM_AZI();
    i.indirizzo = Indirizzo(azienda.GetIND_LEG(), azienda.GetCAP_LEG(), azienda.GetCOM_LEG(), azienda.GetPRO_LEG());
    i.attivita = azienda.GetATT_ESE2();
    QStringList righe;
    // The codes drive the outer loop, which keeps the caller's order: codes 7 and 3 write site 7
    // first even if the record lists 3 first. A code given twice is written twice, and a code the
    // company does not have adds no line.
    if (!stabilimenti.isEmpty()) {
        for (int codice : stabilimenti)
            for (int k = 0; k < siti->Conta(); ++k)
                if (siti->Elemento(k)->GetCOD_STA() == codice)
                    righe << RigaStabilimento(*siti->Elemento(k));
    } else if (siti->Conta() == 1) {
        // With a single site its name does not matter; the name is only consulted when there is a
        // choice to make.
        righe << RigaStabilimento(*siti->Elemento(0));
    } else {
        // Reached with no site or with several. The name must match exactly, letter case included,
        // and since the loop does not stop at a match, the last one counts when several sites bear
        // it.
        const records::TR_Azi_Stabilimento *principale = nullptr;
        for (int k = 0; k < siti->Conta(); ++k)
            if (siti->Elemento(k)->GetDES_STA() == u"Stabilimento principale"_qs)
                principale = siti->Elemento(k);
        if (principale)
            righe << RigaStabilimento(*principale);
    }
    // The separator stands only between lines, so one site has no trailing break and no site gives
    // an empty string.
    i.stabilimenti = righe.join(u"\r\n"_qs);
    intestazione = i;
    return Esito::riuscito();
}

// Appends to righe without clearing it. Only the first line depends on the company and the period;
// the paragraphs after it are fixed.
void GeneraTestoIntroduzioneRelazione(QStringList &righe, const records::TR_Azienda &azienda, const QDate &da,
                                      const QDate &a)
{
    // Built on the first call and kept, so later calls only copy the strings.
    static const QStringList testi = {
        u"La visita medica è stata condotta tramite la raccolta dei dati anamnestici e l'effettuazione dell'esame obiettivo mirato ad organi ed apparati possibili bersagli dei potenziali fattori di rischio del settore lavorativo specifico; si è provveduto ad informare i lavoratori sul significato ed il ruolo dei controlli sanitari; i risultati degli accertamenti sanitari sono stati comunicati personalmente ad ogni singolo lavoratore; eventuali patologie extralavorative sono state segnalate agli interessati con l'invito a rivolgersi al medico curante per gli accertamenti del caso."_qs,
        u"Per ciascun dipendente dell'Azienda è stata redatta, su software specifico (Vorkan della Orbeca), una cartella sanitaria e di rischio conforme a quanto disposto dal D.Livo 155/07 e dal D.Livo 81/08 e successive modifiche e integrazioni."_qs,
        u"A seguito dei sopralluoghi effettuati, anche a norma del D.Livo 155/07 e del D.L.ivo 81/08 e di quanto comunicato allo scrivente dall'Azienda nonchè da quanto emerso dai colloqui con i responsabili della produzione e dei lavoratori, è stata rilevata l'articolazione delle principali mansioni; per la determinazione del profilo di rischio delle singole mansioni si è provveduto inoltre a prendere visione delle schede di sicurezza dei prodotti utilizzati nel ciclo lavorativo (ove fornite dall'Azienda) e delle eventuali misure di igiene industriale disponibili."_qs,
        u"Sulla base dell'articolazione delle varie mansioni lavorative e dei rischi professionali, comunicati dall'Azienda e/o  desunti dai sopralluoghi e dalla letteratura scientifica, i lavoratori sono stati divisi in gruppi con omogenea esposizione al rischio; i protocolli sanitari sono stati approntati sulla base delle più attuali conoscenze di Medicina del Lavoro e delle vigenti norme di legge ove applicabili."_qs,
        u"Nella presente relazione vengono illustrati i principali dati relativi agli accertamenti sanitari effettuati."_qs,
        u"In Allegato viene riportato l'elenco dei dipendenti dell'Azienda con la mansione, la periodicità della visita medica, la data dell'ultima visita effettuata, il giudizio di idoneità alla mansione e le eventuali prescrizioni o limitazioni."_qs,
        u"L'eventuale prescrizione di mezzi personali di protezione per l'udito è da intendersi valida solo durante lo svolgimento di mansioni per le quali è prevista un'esposizione a rumore superiore ai limiti d'azione."_qs,
    };
    righe << u"Nel periodo dal "_qs + DataRelazione(da) + u" al "_qs + DataRelazione(a)
                 + u" sono stati eseguiti gli Accertamenti Sanitari Periodici ai dipendenti della ditta:"_qs
                 + azienda.GetNOM_AZI();
    // Each paragraph is preceded by an empty line. The seven paragraphs make 14 lines, which with
    // the opening sentence and the two closing empty lines come to 17.
    for (const QString &t : testi)
        righe << QString() << t;
    righe << QString() << QString();
}

// Takes nothing but the list, so the text is the same for every company: the row of X and open
// lines such as "2 anni a" go out as they stand.
void GeneraTestoComunicazioniAzienda(QStringList &righe)
{
    // Several sentences run over two or more entries, so their order matters and a new entry in
    // between would split a sentence. The C numbers beside the empty entries are positions counted
    // from 1 and shift when an entry is added before them.
    static const QStringList testi = {
        u"L'idoneità dei dipendenti allo svolgimento della rispettiva mansione si intende rilasciata per il periodo "_qs,
        u"corrispondente alla frequenza prevista dalla legislazione vigente in materia di igiene e sicurezza negli ambienti di lavoro come da protocollo allegato."_qs,
        QString(), // C3
        u"In particolare, in base all'art. 176, comma 3 del D.L.ivo 81/08, l’idoneità è rilasciata per:"_qs,
        u"2 anni a"_qs,
        u"5 anni a"_qs,
        QString(), // C7
        u"Non si può rilasciare l'idoneità al sig. XXXXXXXXXXXXXXXXX assente alla visita medica e agli accertamenti sanitari (spirometria e audiometria), per l'esecuzione dei quali si rimane a disposizione. Si ricorda che in "_qs,
        u"mancanza del giudizio di idoneità i suddetti lavoratori non possono essere adibiti a situazioni lavorative a rischio."_qs,
        QString(), // C10
        u"A completamento degli accertamenti sanitari si richiede"_qs,
        QString(), // C12
        u"Si ricorda l’obbligo della visita medica ai lavoratori prima della loro ammissione al lavoro per constatare i requisiti di idoneità alla mansione alla quale sono destinati e successivamente per constatare il loro stato di salute (D.L.ivo 81/08)."_qs,
        QString(), // C14
        u"Si ricorda che, ai sensi dell'art.2, punto 1, lettera a) del D.L.gs 81/08 e successive modifiche ed integrazioni, i soci impiegati nell'Azienda ed esposti a rischi, i lavoratori atipici (lavoratori interinali, contratti a chiamata,"_qs,
        u" contratti a progetto, collaboratori familiari con regolare contratto, ecc.) sono assimilabili ai dipendenti e quindi,"_qs,
        u"al pari di questi, devono essere sottoposti a sorveglianza sanitaria prima della loro ammissione al"_qs,
        u"lavoro per constatare i requisiti di idoneità alla mansione alla quale sono destinati e successivamente per constatare il loro stato di salute (D.L.ivo 81/08)."_qs,
        u"Si rimane a disposizione per l’esecuzione di tali visite previo appuntamento da concordare."_qs,
        QString(), // C20
        u"Si prega, inoltre, al fine di attuare un controllo sanitario sempre aderente alla realtà operativa dei Vs."_qs,
        u"dipendenti, di comunicare tempestivamente qualsiasi variazione nel ciclo produttivo e/o modifica dei prodotti utilizzati nonchè del mansionario degli addetti."_qs,
        QString(), // C23
        u"Si raccomanda ancora:"_qs,
        u"- di usare adeguati protettori auricolari per esposizione a rumore;"_qs,
        u"- di usare sempre, ove possibile, adeguati ausili per la movimentazione dei carichi;"_qs,
        u"- di adottare l'uso di guanti e mascherine adeguati per esposizione a sostanze sensibilizzanti e solventi;"_qs,
        u"- di eseguire la vaccinazione antitetanica per quei dipendenti che non fossero in regola."_qs,
        QString(), // C29
        u"Si raccomanda ancora di utilizzare costantemente idonei mezzi di protezione personale."_qs,
    };
    righe << testi;
}

// A strict "less than", as the standard sort requires: for two texts that differ only in letter
// case it is false both ways, which makes them equal for the sort.
bool PrimaDi(const QString &x, const QString &y)
{
    // One collator serves all comparisons instead of being built anew for each. The locale is
    // fixed, so the order does not follow the settings of the machine.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Italian, QLocale::Italy)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(x, y) < 0;
}

// Because the sort is stable, texts that compare equal stay in the order in which they were added.
void OrdinaTesti(QStringList &testi) { std::stable_sort(testi.begin(), testi.end(), PrimaDi); }

// Assembles one statement from optional conditions, collects the rows in local lists, and hands
// them to the caller only when the whole read has succeeded.
Esito GeneraTestoVaccinazioniRelazione(int codiceAzienda, const QList<int> &stabilimenti, QStringList &righe,
                                       const QDate &da, const QDate &a, TListaVaccinazioni *vaccinazioni,
                                       Database *db)
{
    // One read with the visit's employee instead of two loads per vaccination.
    ComandoSql c(u"SELECT VIS_VACCINAZIONI.DAT_VAC, VAC.DESCRIZ VACCINO, DIPENDENTI.NOM_DIP FROM VIS_VACCINAZIONI"
                 " JOIN VISITE ON VISITE.COD_VIS = VIS_VACCINAZIONI.COD_VIS AND VISITE.COD_AZI = VIS_VACCINAZIONI.COD_AZI"
                 " JOIN DIPENDENTI ON "_qs
                 + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs));
    // Supplies the alias VAC, whose DESCRIZ the SELECT already names. As a join it has to be added
    // before the WHERE.
    c.Accoda(services::reports::JoinVoce(u"VAC"_qs, u"VIS_VACCINAZIONI.COD_VAC"_qs, TipoTabella::Vaccinazione));
    // This condition is present in every case, which lets each optional one below begin with AND.
    // An empty visibility rule has to be left out entirely, since an AND with nothing after it
    // would break the statement.
    c.Testo(u" WHERE VIS_VACCINAZIONI.COD_AZI = "_qs).Parametro(codiceAzienda);
    // The vaccinations of the visits the user sees.
    if (const ComandoSql regola = ClausolaVisiteVisibili(VisibilitaUtenteCorrente()); !regola.isEmpty())
        c.Testo(u" AND "_qs).Accoda(regola);
    // Equal dates pass as a period of one day. A missing date or a reversed period drops the
    // condition, so the result is then unrestricted rather than empty.
    if (termini::IsData(da) && termini::IsData(a) && da <= a) {
        c.Testo(u" AND VIS_VACCINAZIONI.DAT_VAC BETWEEN "_qs).Parametro(termini::InizioGiorno(da));
        c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(a));
    }
    // The site is reached through the employee's department. EXISTS only tests for it and cannot
    // multiply rows as a join could; an employee without a matching department drops out as soon
    // as sites are given.
    if (!stabilimenti.isEmpty()) {
        ComandoSql siti;
        termini::AggiungiLista(siti, u"FR.COD_STA"_qs, stabilimenti);
        c.Testo(u" AND EXISTS (SELECT * FROM REPARTI FR WHERE FR.COD_REP = DIPENDENTI.COD_REP AND "_qs)
            .Accoda(siti)
            .Testo(u")"_qs);
    }
    // This order survives only in the structured list, because the text lines are sorted again
    // below.
    c.Testo(u" ORDER BY VIS_VACCINAZIONI.DAT_VAC"_qs);
    QStringList errori;
    QStringList nuove;
    TListaVaccinazioni trovate;
    const bool letta = services::reports::Leggi(db, c, u"Vaccinazioni"_qs, errori, [&](const Riga &r) {
        const QString vaccino = r.Testo(u"VACCINO"_qs);
        const QString nome = r.Testo(u"NOM_DIP"_qs);
        // The name is upper-cased first, so "Anti-Covid" is skipped like "COVID". A row without an
        // employee name is skipped as well, since its line would begin with the dash.
        if (vaccino.toUpper().contains(u"COVID"_qs) || nome.isEmpty())
            return;
        const QDate data = r.Data(u"DAT_VAC"_qs);
        // The line and the structured entry are added together, so both outputs describe the same
        // vaccinations.
        nuove << nome + u" - "_qs + vaccino + u" ("_qs + DataRelazione(data) + u")"_qs;
        trovate.append({nome, vaccino, data});
    });
    // Rows read before the error are discarded with the locals; the messages are joined one per
    // line.
    if (!letta)
        return Esito::fallito(errori.join(u'\n'));
    // The sort covers the whole of righe, so lines the caller already had in it are mixed in with
    // the new ones.
    righe << nuove;
    OrdinaTesti(righe);
    // Adds to the caller's list and does not replace its content.
    if (vaccinazioni)
        *vaccinazioni << trovate;
    return Esito::riuscito();
}

} // namespace vorkan::documents
