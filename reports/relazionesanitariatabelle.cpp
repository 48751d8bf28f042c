// The body of the health report: its tables at the bookmark "accertamentiSanitari".
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "documents/composer/testirelazione.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "reports/graficorelazione.h"
#include "reports/operazioniword.h"
#include "reports/relazionesanitaria.h"

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>

namespace vorkan::reports {

using core::Esito;
using documents::TDocumentoWord;
using documents::TTabellaWord;

namespace {

// Every table and the chart are placed through this one bookmark, so the order of the calls in
// Scrivi decides the order in the document.
const QString kPuntoAccertamenti = u"accertamentiSanitari"_qs;

// A failed table operation ends the writing.
struct ScritturaFallita {
    // The outcome that ScriviAccertamentiSanitari hands back to its caller.
    Esito esito;
};
// Turns a failed outcome into an exception, so that long runs of table calls need no test after
// each one. It may be used only below the try block in ScriviAccertamentiSanitari, which catches
// it.
void Ok(const Esito &e)
{
    if (!e)
        throw ScritturaFallita{e};
}

QString Numero(qsizetype n) { return QString::number(n); }

// Writes a decimal comma and no thousands separator: 1234.5 with 3 digits gives "1234,500".
QString Decimale(double v, int cifre)
{
    QLocale l(QLocale::Italian);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', cifre);
}

QString Anzianita(int giorni)
{
    const core::AnniMesiGiorni amg = core::ConvertiGiorniAnniMesiGiorni(giorni);
    return Numero(amg.anni) + u" anni "_qs + Numero(amg.mesi) + u" mesi "_qs + Numero(amg.giorni) + u" giorni."_qs;
}

// Pairs a title with the member of TMansione that holds its people, so one loop in Mansione can
// print all the classes.
struct ClasseMansione {
    const char16_t *titolo;
    TListaSoggettiDescrizioneAggiuntiva TMansione::*lista;
    bool rigaVuota; // an empty row below when the class has someone
};
// The order here is the printing order within a job role. It is not that of ColonneMansione: here
// the temporarily unfit come before the unfit, there after them.
const ClasseMansione ClassiMansione[] = {
    {u"IDONEI", &TMansione::Idonei, false},
    {u"IDONEI CON PRESCRIZIONI", &TMansione::IdoneiPrescrizioni, false},
    {u"IDONEI CON LIMITAZIONI", &TMansione::IdoneiLimitazioni, false},
    {u"IDONEI CON PRESCRIZIONI E LIMITAZIONI", &TMansione::IdoneiPrescrLimit, false},
    {u"IDONEITA' SOSPESE", &TMansione::IdoneitaSospese, true},
    {u"IDONEI PARZIALMENTE PERMANENTEMENTE", &TMansione::IdoneiParzPerm, false},
    {u"IDONEI PARZIALMENTE TEMPORANEAMENTE", &TMansione::IdoneiParzTemp, false},
    {u"NON IDONEI TEMPORANEAMENTE", &TMansione::NonIdoneiTemp, true},
    {u"NON IDONEI", &TMansione::NonIdonei, true},
};

// The company-wide counterpart of ClasseMansione. Its lists hold texts with a count, not people.
struct ClasseAzienda {
    const char16_t *titolo;
    TListaIdoneita TIdoneitaComplessive::*lista;
};
// The plain "IDONEI" has no entry because the company total is a single number, which
// IdoneitaAzienda writes before this loop.
const ClasseAzienda ClassiAzienda[] = {
    {u"IDONEI CON PRESCRIZIONI", &TIdoneitaComplessive::Prescrizioni},
    {u"IDONEI CON LIMITAZIONI", &TIdoneitaComplessive::Limitazioni},
    {u"IDONEI CON PRESCRIZIONI E LIMITAZIONI", &TIdoneitaComplessive::PrescrizioniLimitazioni},
    {u"IDONEITA' SOSPESE", &TIdoneitaComplessive::Sospese},
    {u"IDONEI PARZIALMENTE PERMANENTEMENTE", &TIdoneitaComplessive::ParzialmentePermanenti},
    {u"IDONEI PARZIALMENTE TEMPORANEAMENTE", &TIdoneitaComplessive::ParzialmenteTemporanei},
    {u"NON IDONEI", &TIdoneitaComplessive::NonIdoneiPermanenti},
    {u"NON IDONEI TEMPORANEAMENTE", &TIdoneitaComplessive::NonIdoneiTemporanei},
};

// The columns of the table by job role, in order.
const TListaSoggettiDescrizioneAggiuntiva TMansione::*const ColonneMansione[] = {
    &TMansione::Idonei,         &TMansione::IdoneiPrescrizioni, &TMansione::IdoneiLimitazioni,
    &TMansione::IdoneiPrescrLimit, &TMansione::IdoneitaSospese, &TMansione::IdoneiParzPerm,
    &TMansione::IdoneiParzTemp, &TMansione::NonIdonei,          &TMansione::NonIdoneiTemp,
};
// The first heading is for the job-role name; the other nine follow ColonneMansione, so heading c
// belongs to entry c - 1 there. The chart labels in Grafico rely on the same order, and a change
// to one of the three must be made in all.
const char16_t *const IntestazioniMansione[] = {
    u"MANSIONE",     u"IDONEI",        u"IDONEI PRES.",       u"IDONEI LIM.",      u"IDONEI PRES. E LIM.",
    u"IDONEI SOSP.", u"IDONEI PARZ. PERM.", u"IDONEI PARZ. TEMP.", u"NON IDONEI", u"NON IDONEI TEMP.",
};

// Writes the report through a cursor: m_t is the current table and m_riga the row being filled.
// Cella writes into that row and Riga adds the next one and moves onto it. Since a new row copies
// the one before, font size, bold and alignment carry on downwards until something resets them,
// and merging has to wait until the next row exists.
class Scrittore
{
public:
    // Only references are kept, so the document and the report must outlive the writer.
    Scrittore(TDocumentoWord &doc, const TRelazioneSanitaria &r)
        : m_doc(doc)
        , m_r(r)
    { }

    void Scrivi();

private:
    // Opens a new table and puts the cursor back on its first row; the previous table can no
    // longer be reached afterwards. The counter gives each table its own anchor name: "test1",
    // "test2" and so on.
    void Nuova(int colonne, int interruzione)
    {
        m_t = TTabellaWord();
        Ok(AggiungiTabellaSegnalibro(m_doc, u"test"_qs + Numero(++m_ancore), kPuntoAccertamenti, colonne, interruzione,
                                     m_t));
        ImpostaBordiTabella(m_t, kColoreBordiTabella);
        m_riga = 1;
        m_colonne = colonne;
    }
    // A table of two columns: its first row in 16 points, 18 high.
    void Scheda(int interruzione, double prima = 400, double seconda = 75)
    {
        Nuova(2, interruzione);
        for (int c = 1; c <= 2; ++c)
            Ok(ImpostaDimensioneCarattereCella(m_t, 1, c, 16));
        Ok(ImpostaLarghezzaCella(m_t, 1, 1, prima));
        Ok(ImpostaLarghezzaCella(m_t, 1, 2, seconda));
        Ok(ImpostaAltezzaRiga(m_t, 1, 18));
    }
    // Bold is set either way, not just when wanted, because the row may have inherited it from the
    // row above.
    void Cella(int colonna, const QString &testo, bool grassetto = false)
    {
        Ok(ScriviCella(m_t, m_riga, colonna, testo));
        Ok(ImpostaGrassettoCella(m_t, m_riga, colonna, grassetto));
    }
    // Changes the current row only; rows added later take the size over by copying.
    void Carattere(int dimensione)
    {
        for (int c = 1; c <= m_colonne; ++c)
            Ok(ImpostaDimensioneCarattereCella(m_t, m_riga, c, dimensione));
    }
    void Riga(bool almeno = false) { Ok(AggiungiRigaTabella(m_t, m_riga, almeno)); }
    // The row just written merged across the table, once the next one is added (a new row
    // copies the last one, merges included).
    void UnisciPrecedente() { Ok(UnisciCelle(m_t, m_riga - 1, 1, m_riga - 1, m_colonne)); }
    // Writes a shaded, centred title across the table and leaves the cursor on a plain row below
    // it. The next row is added before the merge, otherwise it would be a copy of the merged row
    // and have no separate columns.
    void Titolo(const QString &testo)
    {
        for (int c = 1; c <= m_colonne; ++c)
            Ok(ImpostaGrassettoCella(m_t, m_riga, c, true));
        Ok(ScriviCella(m_t, m_riga, 1, testo));
        Riga();
        // Shading goes on cell by cell while the title row still has all its columns. The new row
        // has copied the bold and must lose it here.
        for (int c = 1; c <= m_colonne; ++c) {
            Ok(ImpostaSfondoCella(m_t, m_riga - 1, c, kSfondoTitoloTabella));
            Ok(ImpostaGrassettoCella(m_t, m_riga, c, false));
        }
        UnisciPrecedente();
        Ok(AllineaCellaCentro(m_t, m_riga - 1, 1));
    }
    // Turns the current row into a blank merged line and moves to an unmerged one. Call it with
    // the cursor on a row not yet written, since that is the row it merges.
    void Spaziatore()
    {
        Riga();
        UnisciPrecedente();
    }
    // A merged row of text, left aligned.
    void RigaUnita(const QString &testo, bool almeno = true)
    {
        Cella(1, testo);
        Ok(AllineaCellaSinistra(m_t, m_riga, 1));
        Riga(almeno);
        UnisciPrecedente();
    }
    // Label bold, count bold on the right.
    void Conteggio(const QString &etichetta, const QString &numero)
    {
        // The row is left open: callers add the next one themselves with Riga.
        Cella(1, etichetta, true);
        Cella(2, numero, true);
        Ok(AllineaCellaDestra(m_t, m_riga, 2));
    }
    // Fills columns 2 to 4 with total, males and females, and leaves the row open. With 3 males
    // and 0 females the cells read 3, 3 and 0: the first two bold in 12 points, the zero not bold.
    void NumeriSesso(int maschi, int femmine)
    {
        const int valori[] = {maschi + femmine, maschi, femmine};
        for (int i = 0; i < 3; ++i) {
            Cella(i + 2, Numero(valori[i]), valori[i] > 0);
            if (valori[i] > 0)
                Ok(ImpostaDimensioneCarattereCella(m_t, m_riga, i + 2, 12));
        }
    }

    void DatiGenerali();
    void Mansione(const TReparto &rep, const TMansione &m);
    void IntestazioneReparto(const TReparto &rep);
    void Esami(const TListaEsamiRisultati &esami, bool statistiche);
    void VisiteReparto(const TReparto &rep);
    void IdoneitaSessoEta();
    void IdoneitaAzienda();
    // The column totals of the table by job role.
    std::array<int, 9> IdoneitaMansioni();
    void Grafico(const std::array<int, 9> &totali);
    void Elenco(const QString &titolo, const TListaSoggettiDescrizioneAggiuntiva &voci, const QString &nessuno);

    TDocumentoWord &m_doc;
    const TRelazioneSanitaria &m_r;
    // The table being written, replaced by each call of Nuova.
    TTabellaWord m_t;
    // Counts from 1, which lets Esami use 0 for "no row yet".
    int m_riga = 1;
    // The width of the current table, used by the loops over a row and by the merges.
    int m_colonne = 0;
    // Never reset while the report is written, so anchor names do not repeat among its tables.
    int m_ancore = 0;
};

// Builds a table of four columns, a label followed by total, males and females, first for the
// employee counts and then for the age bands.
void Scrittore::DatiGenerali()
{
    Nuova(4, 2);
    Carattere(11);
    const double larghezze[] = {300, 58, 58, 58};
    for (int c = 1; c <= 4; ++c)
        Ok(ImpostaLarghezzaCella(m_t, 1, c, larghezze[c - 1]));
    for (int c = 2; c <= 4; ++c)
        Ok(AllineaCellaCentro(m_t, 1, c));
    Ok(ImpostaAltezzaRiga(m_t, 1, 18));
    Carattere(16);
    Titolo(u"Informazioni generali dei dipendenti dell' azienda"_qs);
    Carattere(11);
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 14));
    Spaziatore();
    Cella(2, u"Totali"_qs, true);
    Cella(3, u"Maschi"_qs, true);
    Cella(4, u"Femmine"_qs, true);
    for (int c = 2; c <= 4; ++c)
        Ok(AllineaCellaCentro(m_t, m_riga, c));
    Riga();
    // In each pair of counts, index 0 holds the males and index 1 the females.
    const std::pair<const char16_t *, const std::array<int, 2> *> conteggi[] = {
        {u"Nr. dipendenti attivi", &m_r.Attivi},
        {u"Nr. dipendenti soggetti a sorveglianza sanitaria", &m_r.AttiviSoggetti},
        {u"Nr. dipendenti non soggetti a sorveglianza sanitaria", &m_r.AttiviNonSoggetti},
        {u"Nr. dipendenti visitati", &m_r.Visitati},
    };
    for (const auto &[etichetta, valori] : conteggi) {
        Cella(1, QString::fromUtf16(etichetta), true);
        NumeriSesso((*valori)[0], (*valori)[1]);
        Riga();
    }
    Spaziatore();
    Cella(1, u"Età anagrafica soggetti a sorveglianza sanitaria(*)"_qs, true);
    Riga();
    // Band i of this list is stored at index i + 1 of the arrays: 16-17 at 1, 70-79 at 8. Indexes
    // 0 and 9 are the two extremes handled below.
    const std::pair<int, int> fasce[] = {{16, 17}, {18, 19}, {20, 29}, {30, 39},
                                         {40, 49}, {50, 59}, {60, 69}, {70, 79}};
    for (size_t i = 0; i < std::size(fasce); ++i) {
        Cella(1, u"Età compresa tra "_qs + Numero(fasce[i].first) + u" e "_qs + Numero(fasce[i].second) + u" anni"_qs,
              true);
        NumeriSesso(m_r.FasceEtaMaschi[i + 1], m_r.FasceEtaFemmine[i + 1]);
        Riga();
    }
    // The extremes are printed only when someone falls in them, while the regular bands appear
    // even at zero.
    const std::pair<size_t, const char16_t *> estremi[] = {{0, u"Età compresa 0 anni"},
                                                           {9, u"Età compresa 80 anni in su"}};
    for (const auto &[fascia, etichetta] : estremi)
        if (m_r.FasceEtaMaschi[fascia] + m_r.FasceEtaFemmine[fascia] > 0) {
            Cella(1, QString::fromUtf16(etichetta), true);
            NumeriSesso(m_r.FasceEtaMaschi[fascia], m_r.FasceEtaFemmine[fascia]);
            Riga();
        }
    // The last Riga left an empty row, which takes the footnote.
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 24));
    Cella(1, u"(*) Valori riferiti alla data del "_qs + documents::DataRelazione(m_r.AData)
                 + u".\nN.B. Il lavoratore è considerato attivo se ha lavorato almeno 1 gg nel periodo di riferimento."_qs);
    Ok(ImpostaDimensioneCarattereCella(m_t, m_riga, 1, 10));
    Ok(AllineaCellaSinistra(m_t, m_riga, 1));
    // This is the last row of the table, so it can be merged in place: no later row will copy the
    // merge.
    Ok(UnisciCelle(m_t, m_riga, 1, m_riga, 4));
}

// For this customer a department named "-" or "REPARTO UNICO" gets no title. The cursor then stays
// on the first row, and the caller's next title takes that place.
void Scrittore::IntestazioneReparto(const TReparto &rep)
{
    if (core::IsClienteCorvasi() && (rep.NomeReparto == u"-"_qs || rep.NomeReparto == u"REPARTO UNICO"_qs))
        return;
    Titolo(u"Reparto \""_qs + rep.NomeReparto + u'"');
    Spaziatore();
}

// Writes one job role as a table of its own. The flags of the report decide on the optional parts:
// average seniority, risks and the names of the people.
void Scrittore::Mansione(const TReparto &rep, const TMansione &m)
{
    Scheda(2);
    IntestazioneReparto(rep);
    Carattere(14);
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 16));
    Titolo(u"Mansione \""_qs + m.NomeMansione + u'"');
    Carattere(11);
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 13));
    if (!m.DescrizioneMansione.isEmpty())
        RigaUnita(m.DescrizioneMansione);
    // The extra row leaves a gap above the two averages, which are stored in days and printed as
    // years, months and days.
    if (m_r.AnzianitaMediaLavorativa) {
        Riga();
        RigaUnita(u"Anzianità lavorativa media di tutti i dipendenti : "_qs + Anzianita(m.AnzianitaMediaAttivi), false);
        RigaUnita(u"Anzianità lavorativa media dei dipendenti visitati : "_qs + Anzianita(m.AnzianitaMediaVisitati),
                  false);
    }
    Spaziatore();
    if (m_r.Rischi) {
        Cella(1, u"RISCHI"_qs, true);
        Riga();
        UnisciPrecedente();
        // All the risks go into one cell, one per line, and that cell is then merged across the
        // table. With no risks the row stays empty under its heading.
        QStringList rischi;
        for (const TRischioMansione &r : m.RischiMansione)
            rischi << r.nome;
        Cella(1, rischi.join(u'\n'));
        Ok(AzzeraSpaziaturaCella(m_t, m_riga, 1));
        Riga(true);
        UnisciPrecedente();
    }
    Conteggio(u"DIPENDENTI SOGGETTI A SORV. SANITARIA [*]"_qs, Numero(m.ElencoAttivi.size()));
    Riga();
    // The count above is printed in any case; only the names depend on the flag.
    if (m_r.NominativiDipendentiAttivi)
        for (const TDipendenteDescrizioneAggiuntiva &d : m.ElencoAttivi) {
            Cella(1, d.NomeDipendente);
            Ok(AllineaCellaSinistra(m_t, m_riga, 1));
            Riga();
        }
    Conteggio(u"DIPENDENTI VISITATI"_qs, Numero(m.ElencoVisitati.size()));
    Riga();
    // Each class gets its title and count even when it is empty, so a zero is visible in the
    // report.
    for (const ClasseMansione &classe : ClassiMansione) {
        Spaziatore();
        const TListaSoggettiDescrizioneAggiuntiva &lista = m.*classe.lista;
        Conteggio(QString::fromUtf16(classe.titolo), Numero(lista.size()));
        Riga();
        if (m_r.NominativiDipendentiIdoneiNonIdonei)
            for (const TDipendenteDescrizioneAggiuntiva &d : lista) {
                // A note made only of spaces counts as no note, so no empty second line is added
                // under the name.
                const QString note = d.DescrizioneAggiuntiva.trimmed();
                Cella(1, note.isEmpty() ? d.NomeDipendente : d.NomeDipendente + u'\n' + note);
                Ok(AzzeraSpaziaturaCella(m_t, m_riga, 1));
                // Only a fit person without a note gets the plain form of row; the other entries
                // pass true for the next row.
                Riga(classe.lista != &TMansione::Idonei || !note.isEmpty());
            }
        if (classe.rigaVuota && !lista.isEmpty())
            Riga();
    }
    // For this customer the heading disappears when there are no diagnoses; for the others it is
    // printed even with nothing below.
    if (!core::IsClienteCorvasi() || !m.Diagnosi.isEmpty()) {
        Conteggio(u"DIAGNOSI PRINCIPALI"_qs, {});
        Riga(true);
        for (const TDiagnosiPrincipale &d : m.Diagnosi) {
            Cella(1, d.TestoDiagnosi);
            Cella(2, Numero(d.NumeroDiagnosi));
            Riga(true);
        }
    }
}

// Groups the results under one heading per exam. The list must arrive with equal exam names next
// to each other, because a heading starts whenever the name changes. Rows A 3, A 2, B 4 give
// heading A with 5 and heading B with 4.
void Scrittore::Esami(const TListaEsamiRisultati &esami, bool statistiche)
{
    // The row of the open heading, 0 while there is none.
    int intestazione = 0;
    int totale = 0;
    // Closes a group: the total is known only after its last result, so it is written back into
    // the heading row higher up. The cursor does not move, and the statistics follow below the
    // results.
    const auto chiudi = [&](const QString &esame) {
        if (intestazione == 0)
            return;
        Ok(ScriviCella(m_t, intestazione, 2, Numero(totale)));
        Ok(ImpostaGrassettoCella(m_t, intestazione, 2, true));
        Ok(AllineaCellaDestra(m_t, intestazione, 2));
        if (!statistiche)
            return;
        // The exam name must match exactly, and only the first matching entry is printed.
        for (const VoceMonitoraggioBiologico &mb : m_r.MonitoraggioBiologico) {
            if (mb.esame != esame)
                continue;
            const TInfoMonBio &i = mb.info;
            // Both calculations return -1 when they have no figure to give, which is printed as
            // "N.D." below.
            const double mediana = TRelazioneSanitaria::CalcolaMediana(i.ValoriRilevati);
            const double deviazione = TRelazioneSanitaria::CalcolaDeviazioneStandard(i.ValoriRilevati);
            // No result other than 0 leaves the starting values, which are no figures.
            const bool senzaValori = i.ValoreMinimo > i.ValoreMassimo;
            // Minimum and maximum carry 3 decimals, the derived figures 5. The mean is computed
            // only with at least one value, which avoids a division by zero.
            const std::pair<const char16_t *, QString> righe[] = {
                {u"Valore Minimo", senzaValori ? u"N.D."_qs : Decimale(i.ValoreMinimo, 3)},
                {u"Valore Massimo", senzaValori ? u"N.D."_qs : Decimale(i.ValoreMassimo, 3)},
                {u"Media", i.NumeroValori > 0 ? Decimale(i.SommaValori / i.NumeroValori, 5) : u"N.D."_qs},
                {u"Mediana", mediana == -1 ? u"N.D."_qs : Decimale(mediana, 5)},
                {u"Deviazione Standard", deviazione == -1 ? u"N.D."_qs : Decimale(deviazione, 5)},
            };
            for (const auto &[etichetta, valore] : righe) {
                Cella(1, QString::fromUtf16(etichetta));
                Cella(2, valore, true);
                Ok(AllineaCellaDestra(m_t, m_riga, 2));
                Riga(true);
            }
            break;
        }
    };
    QString precedente;
    for (qsizetype k = 0; k < esami.size(); ++k) {
        const TEsameRisultato &e = esami[k];
        // The test on k is needed because precedente starts empty: a first exam with an empty name
        // would otherwise get no heading.
        if (k == 0 || e.Esame != precedente) {
            chiudi(precedente);
            // The cursor is already on an unused row, so two more rows leave two empty ones above
            // the heading.
            Riga();
            Riga();
            // Kept so that chiudi can find this row again; its second cell stays blank until then.
            intestazione = m_riga;
            Cella(1, e.Esame.toUpper(), true);
            Riga();
            totale = 0;
        }
        Cella(1, e.Risultato);
        Cella(2, Numero(e.NumeroEsami), true);
        Ok(AllineaCellaDestra(m_t, m_riga, 2));
        Riga(true);
        totale += e.NumeroEsami;
        precedente = e.Esame;
    }
    // No change of name follows the last group, so it is closed here. With an empty list
    // intestazione is still 0 and nothing is written.
    chiudi(precedente);
}

// The exams of one department, without the monitoring statistics, which go only with the
// company-wide list in Scrivi.
void Scrittore::VisiteReparto(const TReparto &rep)
{
    Scheda(2);
    IntestazioneReparto(rep);
    Carattere(14);
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 16));
    Titolo(u"Visite ed accertamenti"_qs);
    Carattere(11);
    Spaziatore();
    Esami(rep.EsamiReparto, false);
}

// A table of five columns, a label and four groups by sex and age, written only for one customer.
void Scrittore::IdoneitaSessoEta()
{
    Nuova(5, 2);
    Carattere(14);
    for (int c = 1; c <= 5; ++c)
        Ok(ImpostaLarghezzaCella(m_t, 1, c, 100));
    Ok(ImpostaAltezzaRiga(m_t, 1, 18));
    const QString intestazioni[] = {Numero(core::Oggi().year()), u"Femmine <= 45"_qs, u"Femmine > 45"_qs,
                                    u"Maschi <= 45"_qs, u"Maschi > 45"_qs};
    for (int c = 1; c <= 5; ++c)
        Cella(c, intestazioni[c - 1], true);
    Ok(ImpostaSfondoCella(m_t, 1, 1, kSfondoTitoloTabella));
    Riga();
    Riga();
    Carattere(11);
    // Entries 0 to 3 count the fit in the order of the headings, and 4 to 7 those with limitations
    // or prescriptions in the same order. The totals add the two halves: v[0] = 10 and v[4] = 2
    // give 12 women up to 45.
    const std::array<int, 8> &v = m_r.IdoneitaPerSessoEta;
    const std::pair<const char16_t *, std::array<int, 4>> righe[] = {
        {u"TOTALI", {v[0] + v[4], v[1] + v[5], v[2] + v[6], v[3] + v[7]}},
        {u"IDONEI", {v[0], v[1], v[2], v[3]}},
        {u"LIM/PRE", {v[4], v[5], v[6], v[7]}},
    };
    for (const auto &[etichetta, valori] : righe) {
        Cella(1, QString::fromUtf16(etichetta), true);
        for (int c = 0; c < 4; ++c)
            Cella(c + 2, Numero(valori[size_t(c)]), c == 0);
        Ok(AllineaCellaDestra(m_t, m_riga, 2));
        Riga();
    }
}

// Lists the fitness outcomes of the whole company, each class with its total and then its single
// texts.
void Scrittore::IdoneitaAzienda()
{
    Scheda(2);
    Titolo(u"Elenco complessivo delle idoneità"_qs);
    Carattere(11);
    Spaziatore();
    Conteggio(u"IDONEI"_qs, Numero(m_r.IdoneitaComplessive.NumeroIdonei));
    Riga();
    for (const ClasseAzienda &classe : ClassiAzienda) {
        Spaziatore();
        const TListaIdoneita &lista = m_r.IdoneitaComplessive.*classe.lista;
        // The class total adds up the counts of the texts, not the number of entries: two texts
        // with 3 and 2 people show 5.
        int somma = 0;
        for (const TIdoneita &i : lista)
            somma += i.NumeroIdoneita;
        Conteggio(QString::fromUtf16(classe.titolo), Numero(somma));
        Riga();
        for (const TIdoneita &i : lista) {
            Cella(1, i.TestoIdoneita);
            Cella(2, Numero(i.NumeroIdoneita), true);
            Ok(AllineaCellaDestra(m_t, m_riga, 2));
            Riga(true);
        }
    }
}

// Builds a grid with one row per job role and one column per fitness class, and returns the column
// totals so that Grafico need not count again.
std::array<int, 9> Scrittore::IdoneitaMansioni()
{
    Nuova(10, 0);
    Carattere(11);
    Ok(ImpostaLarghezzaCella(m_t, 1, 1, 200));
    for (int c = 1; c <= 10; ++c) {
        if (c > 1)
            Ok(ImpostaLarghezzaCella(m_t, 1, c, 35));
        Ok(AzzeraSpaziaturaCella(m_t, 1, c));
    }
    Ok(ImpostaAltezzaRiga(m_t, 1, 18));
    Carattere(16);
    Titolo(u"Elenco complessivo delle idoneità raggruppate per mansione"_qs);
    Carattere(11);
    // Leaves a blank row between the title and the headings.
    Riga();
    Ok(ImpostaAltezzaRiga(m_t, m_riga, 40));
    for (int c = 1; c <= 10; ++c)
        Cella(c, QString::fromUtf16(IntestazioniMansione[c - 1]), true);
    Riga(true);
    // The distinct job-role names of the report, by name; in each department the first job
    // role of that name counts, whatever the letter case.
    QStringList nomi;
    // The first spelling met is the one printed: "Autista" followed by "AUTISTA" gives a single
    // row "Autista".
    for (const TStabilimento &s : m_r.Stabilimenti)
        for (const TReparto &rep : s.Reparti)
            for (const TMansione &m : rep.Mansioni)
                if (!nomi.contains(m.NomeMansione, Qt::CaseInsensitive))
                    nomi << m.NomeMansione;
    documents::OrdinaTesti(nomi);
    std::array<int, 9> totali{};
    const auto numero = [&](int colonna, int valore) {
        Cella(colonna, Numero(valore), valore > 0);
        Ok(AllineaCellaCentro(m_t, m_riga, colonna));
        if (valore > 0)
            Ok(ImpostaDimensioneCarattereCella(m_t, m_riga, colonna, 12));
    };
    for (const QString &nome : nomi) {
        // Starts from zero for each name and adds up over all sites and departments: 3 fit people
        // in one department and 2 in another give 5.
        std::array<int, 9> conta{};
        for (const TStabilimento &s : m_r.Stabilimenti)
            for (const TReparto &rep : s.Reparti) {
                const auto m = std::find_if(rep.Mansioni.cbegin(), rep.Mansioni.cend(), [&](const TMansione &x) {
                    return x.NomeMansione.compare(nome, Qt::CaseInsensitive) == 0;
                });
                // A department without this job role adds nothing.
                if (m == rep.Mansioni.cend())
                    continue;
                for (size_t c = 0; c < conta.size(); ++c)
                    conta[c] += int(((*m).*ColonneMansione[c]).size());
            }
        Cella(1, nome, true);
        for (size_t c = 0; c < conta.size(); ++c) {
            numero(int(c) + 2, conta[c]);
            totali[c] += conta[c];
        }
        Riga(true);
    }
    // The row added after the last job role takes the totals, under an empty label. With no job
    // roles it holds nine zeros.
    Cella(1, {});
    for (size_t c = 0; c < totali.size(); ++c)
        numero(int(c) + 2, totali[c]);
    return totali;
}

// The pie of the totals above 0, then a new page. The picture is drawn in a private
// folder, not in the program's.
void Scrittore::Grafico(const std::array<int, 9> &totali)
{
    // Must stay in the order of ColonneMansione, since the totals are matched to the labels by
    // index alone.
    static const char16_t *const etichette[] = {
        u"Idonei",          u"Idonei Pres.",      u"Idonei Lim.",       u"Idonei Pres.Lim.", u"Idoneità Sosp.",
        u"Idonei Parz.Perm.", u"Idonei Parz.Temp.", u"Non idonei", u"Non idonei Temp.",
    };
    // Classes at zero are left out, so the pie has no empty slices or labels for them.
    QList<std::pair<QString, int>> voci;
    for (size_t c = 0; c < totali.size(); ++c)
        if (totali[c] > 0)
            voci.append({QString::fromUtf16(etichette[c]), totali[c]});
    pugi::xml_node punto = m_doc.ParagrafoDelSegnalibro(kPuntoAccertamenti);
    GraficoRelazione *grafico = GetGraficoRelazione();
    QTemporaryDir cartella;
    const QString file = cartella.filePath(u"graficoidoneita.jpg"_qs);
    // The chart is optional: without a drawer, a temporary folder or a drawn file, the report goes
    // on without the picture. Only a failed insertion of a drawn picture ends the writing.
    if (grafico && cartella.isValid() && grafico->SalvaGrafico(u"Idoneità complessive"_qs, voci, 0, file)) {
        // Creates the paragraph with the bookmark that the next call looks up by name, so the
        // order matters.
        documents::ParagrafoSegnalibro(m_doc, punto, u"graficoidoneita"_qs);
        Ok(InserisciImmagineSegnalibro(m_doc, file, u"graficoidoneita"_qs));
    }
    // Runs with or without the picture, so the lists that follow start in a new section in both
    // cases.
    m_doc.InserisciInterruzioneSezione(punto);
}

// Writes a titled list with one merged row per person, or the text in nessuno when there are no
// entries. The two widths add up to 475, like the defaults of Scheda.
void Scrittore::Elenco(const QString &titolo, const TListaSoggettiDescrizioneAggiuntiva &voci, const QString &nessuno)
{
    Scheda(0, 275, 200);
    Titolo(titolo);
    Carattere(11);
    Spaziatore();
    // Consecutive entries of one name make one row.
    QString testo;
    for (qsizetype i = 0; i < voci.size(); ++i) {
        // A new name first writes out the person collected so far. Entries X/a, X/b, Y/c give two
        // rows, X with a and b on separate lines, and Y with c. A name that comes back later,
        // after another one, gets a second row.
        if (i == 0 || voci[i].NomeDipendente != voci[i - 1].NomeDipendente) {
            // Empty only before the first person, when there is nothing to write yet.
            if (!testo.isEmpty())
                RigaUnita(testo);
            testo = voci[i].NomeDipendente;
        }
        testo += u'\n' + voci[i].DescrizioneAggiuntiva;
    }
    // The last person is still pending after the loop and is written here.
    RigaUnita(voci.isEmpty() ? nessuno : testo);
}

// Sets the sequence of the report: general data, job roles and visits by department, company-wide
// exams and fitness, chart, then the lists of people. Each part opens its own table, so an
// optional one can be skipped without disturbing the others.
void Scrittore::Scrivi()
{
    if (m_r.DatiGeneraliAzienda)
        DatiGenerali();
    // The flag leaves out the visits of each department as well as its job roles.
    if (!m_r.NonStampareRepartiMansioni)
        for (const TStabilimento &s : m_r.Stabilimenti)
            for (const TReparto &rep : s.Reparti) {
                for (const TMansione &m : rep.Mansioni)
                    Mansione(rep, m);
                VisiteReparto(rep);
            }
    Scheda(2);
    Titolo(u"Elenco complessivo degli accertamenti eseguiti"_qs);
    Carattere(11);
    Spaziatore();
    Esami(m_r.EsamiRisultati, true);
    if (core::IsClienteBrunsaldo())
        IdoneitaSessoEta();
    IdoneitaAzienda();
    // The argument is evaluated first, so the grid is already in the document when the chart is
    // placed.
    Grafico(IdoneitaMansioni());
    Elenco(u"Dipendenti sottoposti a più di una visita medica nel periodo"_qs, m_r.DipendentiPiuVisite, u"Nessuno"_qs);
    Elenco(u"Dipendenti con visite mediche straordinarie nel periodo"_qs, m_r.DipendentiVisiteStraordinarie,
           u"Nessuno"_qs);
    if (m_r.StampaVaccinazioni) {
        // Vaccinations are put into the form Elenco takes, with the date in parentheses after the
        // description. Consecutive ones of the same person thus share a row.
        TListaSoggettiDescrizioneAggiuntiva vaccinazioni;
        for (const TVaccinazione &v : m_r.Vaccinazioni) {
            TDipendenteDescrizioneAggiuntiva d;
            d.NomeDipendente = v.nome;
            d.DescrizioneAggiuntiva = v.descrizione + u" ("_qs + documents::DataRelazione(v.data) + u')';
            vaccinazioni << d;
        }
        Elenco(u"Elenco vaccinazioni"_qs, vaccinazioni, u"Nessuna"_qs);
    }
    if (m_r.InfortuniMalproAssenze) {
        Elenco(u"Elenco infortuni"_qs, m_r.Infortuni, u"Nessuno"_qs);
        Elenco(u"Elenco malattie professionali"_qs, m_r.MalattieProfessionali, u"Nessuna"_qs);
    }
}

} // namespace

// A template without the bookmark is accepted: no tables are written and the outcome is a success.
Esito TRelazioneSanitaria::ScriviAccertamentiSanitari(TDocumentoWord &doc) const
{
    if (!doc.EsisteSegnalibro(kPuntoAccertamenti))
        return Esito::riuscito();
    // The tables take their font from the insertion point.
    doc.ImpostaCarattereSegnalibro(kPuntoAccertamenti, kCarattereTabelle);
    try {
        // The writer lives only for this statement. After a failure the document may hold part of
        // the tables, but GeneraDocumento returns before saving it.
        Scrittore(doc, *this).Scrivi();
    } catch (const ScritturaFallita &f) {
        return f.esito;
    }
    return Esito::riuscito();
}

} // namespace vorkan::reports
