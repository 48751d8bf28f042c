#include "records/employee_visit/dipendenteallegati.h"

#include "core/files/base64file.h"
#include "core/files/servizifile.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/registro.h"

#include <QDir>
#include <QFile>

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

bool SalvaAllegatiDipendente(const QList<AllegatoDipendente> &allegati, const QString &cartella, QString &errore)
{
    for (const AllegatoDipendente &allegato : allegati) {
        const QString percorso = QDir(cartella).filePath(allegato.nomeFile);
        QFile file(percorso);
        // NewOnly: a file already in the folder stays as it is.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists()) {
                qCInfo(registroDipendentiVisite).noquote() << "attachment kept, not overwritten:" << percorso;
                continue;
            }
            errore = u"Impossibile scrivere l'allegato \""_qs + allegato.nomeFile + u"\": "_qs + file.errorString();
            return false;
        }
        if (file.write(allegato.dati) != allegato.dati.size() || !file.flush()) {
            errore = u"Impossibile scrivere l'allegato \""_qs + allegato.nomeFile + u"\": "_qs + file.errorString();
            file.close();
            file.remove();
            return false;
        }
    }
    return true;
}

} // namespace vorkan::records
