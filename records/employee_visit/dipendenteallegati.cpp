#include "records/employee_visit/dipendenteallegati.h"

#include "core/files/base64file.h"
#include "core/files/servizifile.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/registro.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

bool ScriviAllegatiDipendente(pugi::xml_node nodo, const QString &cartella, QString &errore)
{
    QStringList nomi;
    ElencaFileCartella(cartella, nomi, {}, false, false, false);
    if (nomi.isEmpty())
        return true;
    pugi::xml_node allegati = nodo.append_child("dipendenteAllegati");
    for (const QString &nome : std::as_const(nomi)) {
        QString testo;
        if (!ConvertiFileInBase64(QDir(cartella).filePath(nome), testo)) {
            errore = u"Impossibile leggere l'allegato \""_qs + nome + u"\"."_qs;
            return false;
        }
        pugi::xml_node allegato = allegati.append_child("allegato");
        FiglioXML(allegato, "nomeFile", nome);
        FiglioXML(allegato, "base64", testo);
    }
    return true;
}

bool LeggiAllegatiDipendente(pugi::xml_node nodoDipendente, QList<AllegatoDipendente> &allegati, QString &errore)
{
    allegati.clear();
    QList<AllegatoDipendente> letti;
    for (pugi::xml_node gruppo : nodoDipendente.children("dipendenteAllegati")) {
        for (pugi::xml_node allegato : gruppo.children("allegato")) {
            const QString nome = TestoFiglioXML(allegato, "nomeFile");
            // The name comes from another installation: only a bare name is written, and
            // only inside the employee's folder.
            const QString pulito = PulisciNomeFile(nome);
            if (nome.contains(u'/') || nome.contains(u'\\') || QDir::isAbsolutePath(nome) || pulito.isEmpty()) {
                errore = u"Allegato \""_qs + nome + u"\" rifiutato: nome di file non ammesso."_qs;
                return false;
            }
            AllegatoDipendente letto{pulito, {}};
            if (!DecodificaBase64(TestoFiglioXML(allegato, "base64"), letto.dati, kDimensioneMassimaAllegato)) {
                errore = u"Allegato \""_qs + nome + u"\" rifiutato: contenuto non valido o troppo grande."_qs;
                return false;
            }
            letti.append(std::move(letto));
        }
    }
    allegati = std::move(letti);
    return true;
}

bool SalvaAllegatiDipendente(const QList<AllegatoDipendente> &allegati, const QString &cartella, QString &errore,
                             bool sostituisci)
{
    const auto nonScritto = [&errore](const AllegatoDipendente &allegato, const QString &motivo) {
        errore = u"Impossibile scrivere l'allegato \""_qs + allegato.nomeFile + u"\": "_qs + motivo;
        return false;
    };
    if (allegati.isEmpty())
        return true;
    // Written beside the folder's files first, then moved in: a file that cannot be written
    // leaves none of the others in the employee's folder.
    QTemporaryDir provvisoria(QDir(cartella).filePath(u".allegati-XXXXXX"_qs));
    if (!provvisoria.isValid())
        return nonScritto(allegati.first(), provvisoria.errorString());
    QList<const AllegatoDipendente *> nuovi;
    for (const AllegatoDipendente &allegato : allegati) {
        // A file already in the folder stays as it is, unless the caller replaces it; a
        // link takes its name as a file does, and is never written through.
        if (!sostituisci && NomeOccupato(QDir(cartella).filePath(allegato.nomeFile))) {
            qCInfo(registroDipendentiVisite).noquote()
                << "attachment kept, not overwritten:" << QDir(cartella).filePath(allegato.nomeFile);
            continue;
        }
        QFile file(provvisoria.filePath(allegato.nomeFile));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(allegato.dati) != allegato.dati.size()
            || !file.flush())
            return nonScritto(allegato, file.errorString());
        nuovi.append(&allegato);
    }
    QStringList spostati;
    for (const AllegatoDipendente *allegato : std::as_const(nuovi)) {
        const QString destinazione = QDir(cartella).filePath(allegato->nomeFile);
        switch (SpostaFileSenzaLink(provvisoria.filePath(allegato->nomeFile), destinazione, sostituisci)) {
        case EsitoSpostamento::Spostato:
            spostati.append(destinazione);
            continue;
        case EsitoSpostamento::Sostituito:
            // The old file went in the same step; it is not removed on a later failure.
            continue;
        case EsitoSpostamento::Occupato:
            // Put there meanwhile by someone else: kept, as above.
            qCInfo(registroDipendentiVisite).noquote() << "attachment kept, not overwritten:" << destinazione;
            continue;
        case EsitoSpostamento::Fallito:
            break;
        }
        for (const QString &spostato : std::as_const(spostati))
            QFile::remove(spostato);
        return nonScritto(*allegato, u"spostamento nella cartella del dipendente non riuscito."_qs);
    }
    return true;
}

} // namespace vorkan::records
