/*
 * Gathers independent helpers for splitting text, converting line breaks, taking addresses apart,
 * reading the environment, and naming or dating files. The text helpers depend on their arguments
 * alone. The two file helpers also depend on a clock, and not through the same call: temporary
 * names use AdessoDiSistema, file ages use Adesso.
 */
#include "core/services/routine.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace vorkan::core {

void DividiStringa(const QString &testo, QChar separatore, QStringList &pezzi)
{
    pezzi = DividiTesto(separatore, testo);
    // Just one part is dropped: "a;;" split at ";" still gives "a" and an empty part.
    if (testo.endsWith(separatore))
        pezzi.removeLast();
}

QString ConvertiFineRiga(const QString &testo)
{
    QString s = testo;
    return s.replace(u"\r\n"_qs, u"\n"_qs);
}

QString ConvertiFineRigaCrLf(const QString &testo)
{
    // Going through LF first keeps an existing CR LF from becoming CR CR LF.
    return ConvertiFineRiga(testo).replace(u'\n', u"\r\n"_qs);
}

void SeparaIndirizzo(const QString &indirizzo, QString &via, QString &civico, QString &esponente)
{
    // A copy: an output may be the input itself.
    const QString testo = indirizzo;
    const auto cifra = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const qsizetype n = testo.size();
    // Digits earlier in the address, as in a street named after a date, are not taken for the
    // number. "Via Roma, 12/b" has 14 characters: the search starts at index 7 and stops at 10,
    // giving "Via Roma", "12" and "B".
    qsizetype inizio = std::max<qsizetype>(0, n - 7);
    while (inizio < n && !cifra(testo.at(inizio)))
        ++inizio;
    if (inizio == n) {
        via = testo;
        civico.clear();
        esponente.clear();
        return;
    }
    via = testo.left(inizio).remove(u',').trimmed();
    qsizetype fine = inizio;
    while (fine < n && cifra(testo.at(fine)))
        ++fine;
    civico = testo.mid(inizio, fine - inizio);
    esponente.clear();
    for (qsizetype i = fine; i < n; ++i) {
        const QChar c = testo.at(i);
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            esponente = c.toUpper();
            break;
        }
    }
}

QString GetEtichettaPartitaIva(bool sanMarino) { return sanMarino ? u"C.O.E."_qs : u"Partita IVA"_qs; }

QString GetVariabileAmbiente(const QString &nome)
{
    // The temporary byte array lives until the call has returned, so the pointer into it stays
    // valid.
    return nome.isEmpty() ? QString() : qEnvironmentVariable(nome.toLocal8Bit().constData());
}

QString GeneraNomeTemporaneoWindows(const QString &suffisso)
{
    const QString cartella = GetCartellaTempWindows();
    if (cartella.isEmpty())
        return {};
    return cartella + FormattaDataOra(u"yyyymmddhhnnsszzz"_qs, false, core::AdessoDiSistema()) + suffisso;
}

bool IsFileRecente(const QString &file, int secondi, TempiFile *tempi)
{
    const QFileInfo fi(file);
    if (file.isEmpty() || !fi.exists())
        return false;
    const QDateTime modifica = fi.lastModified();
    const QDateTime nascita = fi.birthTime();
    const QDateTime creazione = nascita.isValid() && nascita < modifica ? nascita : modifica;
    if (!creazione.isValid())
        return false;
    const QDateTime adesso = core::Adesso();
    // The distance counts in both directions: a file dated 10 seconds ahead is as recent as one 10
    // seconds old.
    const qint64 trascorsi = std::llabs(creazione.secsTo(adesso));
    // Filled whenever the age was measured, even if the answer is then false; the early returns
    // above leave it untouched.
    if (tempi) {
        tempi->creazione = creazione;
        tempi->testoCreazione = FormattaDataOra(u"dd/mm/yyyy hh:nn:ss"_qs, false, creazione);
        tempi->testoAdesso = FormattaDataOra(u"dd/mm/yyyy hh:nn:ss"_qs, false, adesso);
        tempi->secondi = trascorsi;
    }
    return trascorsi <= secondi;
}

} // namespace vorkan::core
