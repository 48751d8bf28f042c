/*
 * Turns the period's visits and vaccinations into table rows in one pass over a sorted copy of the
 * visits. A change of employee opens a row and writes that employee's vaccinations; the visits
 * that follow mark columns or add notes on the same row. The layout flag picks the code map and
 * the notes column. The counters gathered by the marks are written last, when the final position
 * of the anchor row is known. The first failed table operation ends the run with its Esito, and
 * nothing written before it is undone here.
 */
#include "documents/output/stampe/fatturagriglia.h"

#include "core/base/avanzamento.h"
#include "documents/output/office/tabellaword.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>

namespace vorkan::documents {

namespace {

// These columns are shared with the exam maps: 10 is also AT in both layouts and 11 is also AE in
// the 25-column one, so a vaccination and an exam can add to the same total.
constexpr int kPreventiva = 4, kPeriodica = 5, kTetano = 10, kEpatite = 11;

// Every column in a map must stay below the notes column (25 or 35), because it also indexes the
// totals list of that size. Codes match exactly, case included.
const QHash<QString, int> &Colonne(bool trentacinque)
{
    static const QHash<QString, int> venticinque{{u"AU"_qs, 6},   {u"SP"_qs, 7},   {u"ECG"_qs, 8},  {u"VDT"_qs, 9},
                                                 {u"AT"_qs, 10},  {u"AE"_qs, 11},  {u"RXT"_qs, 12}, {u"RXLS"_qs, 13},
                                                 {u"ALT"_qs, 14}, {u"SRS"_qs, 15}, {u"ANA"_qs, 16}, {u"AZO"_qs, 17},
                                                 {u"GLI"_qs, 18}, {u"CRE"_qs, 19}, {u"TRA"_qs, 20}, {u"GGT"_qs, 21},
                                                 {u"QSP"_qs, 22}, {u"EMO"_qs, 23}, {u"URI"_qs, 24}};
    static const QHash<QString, int> trentacinqueColonne{
        {u"AU"_qs, 6},    {u"SP"_qs, 7},     {u"ECG"_qs, 8},    {u"VDT"_qs, 9},    {u"AT"_qs, 10},   {u"ALT"_qs, 11},
        {u"SRS"_qs, 12},  {u"AZO"_qs, 13},   {u"GLI"_qs, 14},   {u"CRE"_qs, 15},   {u"TRA"_qs, 16},  {u"GGT"_qs, 17},
        {u"QSP"_qs, 18},  {u"EMO"_qs, 19},   {u"URI"_qs, 20},   {u"CDT"_qs, 21},   {u"COLT"_qs, 22}, {u"HDL"_qs, 23},
        {u"LDL"_qs, 24},  {u"TRI"_qs, 25},   {u"PSA"_qs, 26},   {u"BILTF"_qs, 27}, {u"IPP"_qs, 28},  {u"METIP"_qs, 29},
        {u"HBCO"_qs, 30}, {u"ISOPR"_qs, 31}, {u"HBSAB"_qs, 32}, {u"HBSAG"_qs, 33}, {u"HCV"_qs, 34}};
    return trentacinque ? trentacinqueColonne : venticinque;
}

// NOM_DIP without the birth date the loader adds to it.
QString NomeDipendente(const QString &testo)
{
    static const QRegularExpression nascita(u" \\d{2}/\\d{2}/\\d{4}$"_qs);
    return QString(testo).remove(nascita);
}

} // namespace

core::Esito CompilaGrigliaFattura(TTabellaWord &tabella, const QString &nomeAzienda,
                                  QList<services::reports::TRecInfoVisiteFattura> visite,
                                  const QList<services::reports::TRecInfoVaccinazioniFattura> &vaccinazioni,
                                  bool trentacinqueColonne)
{
    const QHash<QString, int> &colonne = Colonne(trentacinqueColonne);
    const int note = trentacinqueColonne ? 35 : 25;
    // Stable, so one employee's visits keep the order they arrived in; the row logic below needs
    // them next to each other.
    std::stable_sort(visite.begin(), visite.end(), [](const auto &a, const auto &b) {
        return a.dipendente.compare(b.dipendente, Qt::CaseInsensitive) < 0;
    });
    // Indexed directly by table column, so the entries below kPreventiva stay at zero.
    QList<int> totali(note, 0);
    core::Esito e;
    const auto scrivi = [&](int riga, int colonna, const QString &testo) {
        // The assignment is intended: it keeps the outcome in e, so a caller that sees false can
        // return e as the reason.
        return static_cast<bool>(e = tabella.ScriviCella(riga, colonna, testo));
    };
    // Counts marks, not employees: a code met twice on one row adds 2 to its column.
    const auto spunta = [&](int riga, int colonna) {
        ++totali[colonna];
        return scrivi(riga, colonna, u"1"_qs);
    };
    if (!scrivi(2, 1, u' ' + nomeAzienda))
        return e;
    // A row inserted before the anchor takes its index and pushes it down by one. Two employees
    // fill rows 4 and 5, the anchor ends at 6 and the totals go to row 8; with no visits they go
    // to row 6, all zero.
    int ancora = 4;
    int numero = 1;
    int riga = 0;
    QString precedente;
    for (qsizetype i = 0; i < visite.size(); ++i) {
        // One step of the progress display per visit, on every way out of the step.
        const auto passo = qScopeGuard([] { core::GetAvanzamento().Aggiorna(1); });
        const services::reports::TRecInfoVisiteFattura &v = visite[i];
        const QString nome = NomeDipendente(v.dipendente);
        // The test on i opens a row even when the first name is empty and so equal to precedente;
        // otherwise riga would still be 0.
        if (i == 0 || nome != precedente) {
            if (!(e = tabella.InserisciRigaPrima(ancora)))
                return e;
            riga = ancora++;
            if (!scrivi(riga, 1, QString::number(numero++)) || !scrivi(riga, 2, nome) || !scrivi(riga, 3, v.mansione))
                return e;
            // Done only when the row opens, so that an employee with several visits has each
            // vaccination counted once.
            for (const services::reports::TRecInfoVaccinazioniFattura &vac : vaccinazioni) {
                if (vac.dipendente != nome)
                    continue;
                const QString vaccino = vac.vaccinazione.toUpper();
                if (vaccino.contains(u"TETAN"_qs)) {
                    if (!spunta(riga, kTetano))
                        return e;
                } else if (vaccino.contains(u"EPATITE A"_qs) || vaccino.contains(u"EPATITE B"_qs)) {
                    // The 35-column layout gives column 11 to ALT: the vaccination goes to the notes.
                    if (trentacinqueColonne ? !scrivi(riga, note, u"Vaccinazione "_qs + vac.vaccinazione + u"\r\n"_qs)
                                            : !spunta(riga, kEpatite))
                        return e;
                }
            }
            precedente = nome;
        }
        if (v.esame == u"VISITA MEDICA"_qs) {
            if (trentacinqueColonne && !scrivi(riga, 2, u"\r\n"_qs + v.dataVisita.toString(u"dd/MM/yyyy"_qs)))
                return e;
            // An unknown visit type leaves a text in the Periodica column and adds nothing to the
            // totals.
            const bool ok = v.tipoVisita == u"Preventiva"_qs ? spunta(riga, kPreventiva)
                : v.tipoVisita == u"Periodica"_qs            ? spunta(riga, kPeriodica)
                                                  : scrivi(riga, kPeriodica, u"VM con periodo non corretto."_qs);
            if (!ok)
                return e;
            continue;
        }
        if (v.codiceEsternoEsame.trimmed().isEmpty()) {
            if (!scrivi(riga, note, u"Esame "_qs + v.esame + u" non codificato\r\n"_qs))
                return e;
            continue;
        }
        // One exam may carry several codes: "AU, SP" marks columns 6 and 7, while a code missing
        // from the layout's map becomes a note.
        for (const QString &parte : v.codiceEsternoEsame.split(u',')) {
            const QString codice = parte.trimmed();
            const auto colonna = colonne.constFind(codice);
            if (!(colonna != colonne.cend()
                      ? spunta(riga, *colonna)
                      : scrivi(riga, note, u"Esame "_qs + codice + u" non trovato nelle codifiche\r\n"_qs)))
                return e;
        }
    }
    for (int colonna = kPreventiva; colonna < note; ++colonna)
        if (!scrivi(ancora + 2, colonna, QString::number(totali[colonna])))
            return e;
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
