#include "shell/maintenance/protezionearchivio.h"

#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "shell/maintenance/registro.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace vorkan::shell {

namespace {

bool daSaltare(const QString &nome) { return nome.compare(u"Thumbs.db"_qs, Qt::CaseInsensitive) == 0 || nome.contains(u"~$"_qs); }

QStringList sottocartelle(const QString &cartella)
{
    QStringList elenco;
    QDirIterator it(cartella, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        elenco.append(it.next());
    elenco.sort();
    return elenco;
}

} // namespace

EsitoProtezioneArchivio ProteggiArchivio(const QString &radice, const PassoArchivio &passo)
{
    EsitoProtezioneArchivio esito;
    const QString r = QDir::cleanPath(radice);
    for (const QString &nomeAzienda : QDir(r).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString azienda = r + u'/' + nomeAzienda;
        // The company folder's own documents are covered as well.
        QStringList cartelle{azienda};
        cartelle += sottocartelle(azienda);
        for (const QString &cartella : cartelle) {
            const QString relativa = cartella.mid(azienda.size()).remove(u'/');
            for (const QFileInfo &fi : QDir(cartella).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
                if (daSaltare(fi.fileName()))
                    continue;
                if (passo)
                    passo(nomeAzienda, relativa, fi.fileName());
                if (core::GetEstensioneProtetta(fi.suffix().toUpper()).isEmpty())
                    continue;
                QString percorso = fi.filePath();
                if (core::ProteggiDocumento(percorso))
                    ++esito.trattati;
                else
                    esito.falliti.append(fi.filePath());
            }
        }
    }
    return esito;
}

QStringList ElencaDocumentiProtetti(const QString &radice)
{
    QStringList trovati;
    for (const char16_t *estensione : {u"DOCZS", u"DOCXZS", u"PDFZS"}) {
        QStringList gruppo;
        QDirIterator it(radice, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (QFileInfo(file).suffix().compare(QStringView(estensione), Qt::CaseInsensitive) == 0)
                gruppo.append(file);
        }
        gruppo.sort();
        trovati += gruppo;
    }
    return trovati;
}

EsitoProtezioneArchivio SproteggiArchivio(const QStringList &file, const Avanzamento &avanzamento)
{
    EsitoProtezioneArchivio esito;
    for (int i = 0; i < file.size(); ++i) {
        const QString &protetto = file.at(i);
        // The real path: on a case-sensitive file system an upper-cased one names nothing.
        const QString estratto = core::SproteggiDocumento(protetto, true, false, true);
        bool fatto = false;
        if (!estratto.isEmpty()) {
            const QString destinazione = QFileInfo(protetto).path() + u'/' + QFileInfo(estratto).fileName();
            QStringList log;
            fatto = core::CopiaFile(estratto, destinazione, log) && QFile::remove(protetto);
            if (!log.isEmpty())
                qCWarning(registroManutenzione).noquote() << log.join(u'\n');
            QFile::remove(estratto);
        }
        if (fatto)
            ++esito.trattati;
        else
            esito.falliti.append(protetto);
        if (avanzamento)
            avanzamento(i + 1, int(file.size()));
    }
    return esito;
}

} // namespace vorkan::shell
