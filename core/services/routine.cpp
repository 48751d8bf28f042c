#include "core/services/routine.h"

#include "core/base/date.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"

#include <QFileInfo>

#include <cstdlib>

namespace vorkan::core {

void DividiStringa(const QString &testo, QChar separatore, QStringList &pezzi)
{
    pezzi = DividiTesto(separatore, testo);
    if (testo.endsWith(separatore))
        pezzi.removeLast();
}

QString ConvertiFineRiga(const QString &testo)
{
    QString s = testo;
    return s.replace(u"\r\n"_qs, u"\n"_qs);
}

QString GetEtichettaPartitaIva(bool sanMarino) { return sanMarino ? u"C.O.E."_qs : u"Partita IVA"_qs; }

QString GetVariabileAmbiente(const QString &nome)
{
    return nome.isEmpty() ? QString() : qEnvironmentVariable(nome.toLocal8Bit().constData());
}

QString GeneraNomeTemporaneoWindows(const QString &suffisso)
{
    const QString cartella = GetCartellaTempWindows();
    if (cartella.isEmpty())
        return {};
    return cartella + FormattaDataOra(u"yyyymmddhhnnsszzz"_qs, false, QDateTime::currentDateTime()) + suffisso;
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
    const QDateTime adesso = QDateTime::currentDateTime();
    const qint64 trascorsi = std::llabs(creazione.secsTo(adesso));
    if (tempi) {
        tempi->creazione = creazione;
        tempi->testoCreazione = FormattaDataOra(u"dd/mm/yyyy hh:nn:ss"_qs, false, creazione);
        tempi->testoAdesso = FormattaDataOra(u"dd/mm/yyyy hh:nn:ss"_qs, false, adesso);
        tempi->secondi = trascorsi;
    }
    return trascorsi <= secondi;
}

} // namespace vorkan::core
