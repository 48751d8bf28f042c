/*
 * Turns the list of due visits into grid rows and shapes them for reading. RiempiGrigliaScadenze
 * writes one row per record, sorts, blanks repeated names in the by-company layout, adds the exams
 * of a changed job role and colours last. The later passes read back what ScriviRiga left in the
 * cells: the codes under RuoloNumero and the job-role mark in the text. Changing the texts or the
 * order of the passes therefore changes what the later ones find.
 */
#include "reports/scadenzevisite.h"

#include "core/base/interruttori.h"
#include "core/identity/ricerche.h"
#include "services/modellogriglia.h"

namespace vorkan::reports {

using services::RuoloCodice;
using services::RuoloGrassetto;
using services::RuoloNumero;
using services::TModelloGriglia;

namespace {

// Serves as a signal as well as a text: AggiungiProtocolloNuovaMansione finds its employees by the
// "(*)" in it and strips the whole mark before comparing exams.
const QString kSegnoMansione = u" (*)"_qs;

QStringList Intestazione(const OpzioniGrigliaScadenze &o)
{
    QStringList colonne{u"Nr."_qs,         u"Azienda"_qs,       u"Dipendente"_qs, u"Data Visita"_qs,
                        u"Periodicita'"_qs, u"Data Scadenza"_qs, u"Tipo Visita"_qs, u"Reparto"_qs,
                        u"Stabil. Rep."_qs, u"Stato Dip."_qs};
    // The eleventh column exists only with PiuMedici. ScriviRiga tests the same conditions in the
    // same order for its value, so the two must change together.
    if (o.PiuMedici)
        colonne << (core::IsClienteVelmora()    ? u"Referente"_qs
                    : o.CFAlPostoDelMedico ? u"Cod. Fiscale"_qs
                                           : u"Dottore"_qs);
    return colonne;
}

// A text between <b> and </b> is shown bold through the role, without the tags.
void ImpostaTestoMarcato(TModelloGriglia &g, int riga, int colonna, QString testo)
{
    // The whole cell turns bold even if the tags enclose only part of it: "<b>Audiometria</b>" is
    // stored as "Audiometria" plus the role. Later passes thus compare text without tags.
    if (testo.contains(u"<b>"_qs)) {
        testo.remove(u"<b>"_qs).remove(u"</b>"_qs);
        g.ImpostaDato(riga, colonna, RuoloGrassetto, true);
    }
    g.ImpostaTesto(riga, colonna, testo);
}

void ScriviRiga(TModelloGriglia &g, int r, int n, const TDati_Scadenza_Visite &d, const OpzioniGrigliaScadenze &o)
{
    g.ImpostaTesto(r, kScadNumero, QString::number(n));
    // The record's index in dati travels with the row, so it still leads to its record after
    // sorting: the third record shows 3 and carries 2.
    g.ImpostaDato(r, kScadNumero, RuoloCodice, n - 1);
    g.ImpostaTesto(r, kScadAzienda,
                   o.ConTelEmail ? d.NomeAzienda + u" \n"_qs + d.TelAzienda + u" "_qs + d.EmailAzienda : d.NomeAzienda);
    g.ImpostaDato(r, kScadAzienda, RuoloNumero, d.CodAzienda);
    QString dipendente = d.NomeDipendente;
    // The birth date wins over the job role: with both options on, the role is not written under
    // the name.
    if (o.ConDataNascita) {
        dipendente += u" - "_qs + (d.DataNascita.isValid() ? d.DataNascita.toString(u"dd/MM/yyyy"_qs) : QString());
        if (core::IsClienteTolsati())
            dipendente += u"\n"_qs + d.CodiceFiscale + u"\n"_qs + d.Residenza;
    } else if (o.ConMansione) {
        dipendente += u"\n"_qs + d.Mansione;
    }
    QString esame = d.Esame;
    // A visit made under another role marks both cells: with "Saldatore" at the visit and
    // "Verniciatore" now, "Audiometria" becomes "Audiometria (*)". A visit without a recorded role
    // counts as unchanged.
    if (o.ConMansione && !d.MansioneVisita.isEmpty() && d.MansioneVisita != d.Mansione) {
        esame += kSegnoMansione;
        dipendente += kSegnoMansione;
    }
    g.ImpostaTesto(r, kScadDipendente, dipendente);
    g.ImpostaDato(r, kScadDipendente, RuoloNumero, d.CodDipendente);
    g.ImpostaData(r, kScadDataVisita, d.DataVisita);
    g.ImpostaTesto(r, kScadPeriodicita, d.Periodicita);
    g.ImpostaData(r, kScadDataScadenza, d.DataScadenza);
    ImpostaTestoMarcato(g, r, kScadEsame, esame);
    g.ImpostaDato(r, kScadEsame, RuoloNumero, d.CodEsame);
    g.ImpostaTesto(r, kScadReparto, d.Reparto);
    g.ImpostaTesto(r, kScadStabilimento, d.Stabilimento);
    g.ImpostaTesto(r, kScadStato, d.StatoDipendente);
    if (o.PiuMedici)
        g.ImpostaTesto(r, kScadUltima,
                       core::IsClienteVelmora()    ? d.Referente
                       : o.CFAlPostoDelMedico ? d.CodiceFiscale
                                              : d.Dottore);
}

// Blanks each cell of the column that repeats the last non-blank one above it: the same
// text of the same company or employee (namesakes stay apart, each its own block).
void SvuotaRipetuti(TModelloGriglia &g, int colonna)
{
    QString ultimo;
    qint64 codice = -1;
    for (int r = 0; r < g.rowCount(); ++r) {
        const QString testo = g.Testo(r, colonna);
        if (testo.isEmpty())
            continue;
        const qint64 questo = g.Dato(r, colonna, RuoloNumero).toLongLong();
        // Text and code must both match. Rows Rossi (7), Rossi (7), Rossi (9) keep the first and
        // the third name, because the third belongs to another code.
        if (testo == ultimo && questo == codice) {
            g.ImpostaTesto(r, colonna, QString());
        } else {
            ultimo = testo;
            codice = questo;
        }
    }
}

// After each employee whose job role changed since the visit, the exams of his own
// programme that none of his rows names.
void AggiungiProtocolloNuovaMansione(TModelloGriglia &g, core::Database *db)
{
    // Goes from the bottom up, so that inserted rows do not shift the rows still to be examined.
    for (int r = g.rowCount() - 1; r >= 0; --r) {
        if (!g.Testo(r, kScadDipendente).contains(u"(*)"_qs))
            continue;
        const QStringList programma =
            core::ElencoEsamiProgrammaDipendente(g.Dato(r, kScadDipendente, RuoloNumero).toLongLong(), db);
        if (programma.isEmpty())
            continue;
        // The block runs on over the blank employee cells below r: with r = 4 and rows 5 and 6
        // blank, fine is 7 and the new rows go in at 7, 8 and so on.
        int fine = r + 1;
        while (fine < g.rowCount() && g.Testo(fine, kScadDipendente).isEmpty())
            ++fine;
        // Without the mark "Audiometria (*)" equals the programme's "Audiometria"; the comparison
        // is exact, upper and lower case included.
        QStringList presenti;
        for (int i = r; i < fine; ++i)
            presenti.append(g.Testo(i, kScadEsame).remove(kSegnoMansione));
        int inserite = 0;
        for (const QString &esame : programma) {
            if (presenti.contains(esame))
                continue;
            // Counting the rows already inserted keeps the added exams in the programme's order.
            const int nuova = fine + inserite++;
            g.InserisciRiga(nuova);
            g.ImpostaTesto(nuova, kScadEsame, esame + u" (Da prot. nuova mansione)"_qs);
            g.ImpostaDato(nuova, kScadEsame, RuoloGrassetto, true);
            // The span covers the columns from the exam to the last one, whatever their number.
            g.ImpostaDato(nuova, kScadEsame, services::RuoloUnione, g.columnCount() - kScadEsame);
        }
    }
}

} // namespace

void PulisciGrigliaScadenze(TModelloGriglia &griglia)
{
    griglia.ImpostaIntestazione({}, Intestazione({}));
    griglia.AssicuraRigaVuota();
}

void RiempiGrigliaScadenze(TModelloGriglia &g, const std::vector<TDati_Scadenza_Visite> &dati,
                           const OpzioniGrigliaScadenze &o, core::Database *db)
{
    g.ImpostaIntestazione({}, Intestazione(o));
    for (size_t i = 0; i < dati.size(); ++i)
        ScriviRiga(g, g.AggiungiRiga(), int(i) + 1, dati[i], o);
    if (o.OrdinaPerScadenza) {
        g.OrdinaPerColonne({{kScadDataScadenza, Qt::AscendingOrder},
                            {kScadAzienda, Qt::AscendingOrder},
                            {kScadDipendente, Qt::AscendingOrder}});
    } else {
        // Blanking compares a row with those above it, so it comes after the sort has brought each
        // company's rows together. Done earlier, the blanked cells would have lost the name the
        // sort needs.
        g.OrdinaPerColonne({{kScadAzienda, Qt::AscendingOrder}});
        SvuotaRipetuti(g, kScadAzienda);
        SvuotaRipetuti(g, kScadDipendente);
    }
    if (!core::IsClienteMurzetta())
        AggiungiProtocolloNuovaMansione(g, db);
    // Colouring follows the insertions, so the added exam rows are there when it runs.
    services::ColoraRigheModello(g, 1);
    g.AssicuraRigaVuota();
}

} // namespace vorkan::reports
