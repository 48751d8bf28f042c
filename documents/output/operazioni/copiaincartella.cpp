/*
 * Copies documents one at a time into an existing folder, under names that start with the
 * employee's. One that fails does not stop the others: its path goes into falliti, and the result
 * becomes a failure that lists them. A protected document passes through a plain copy, removed as
 * soon as its turn is over.
 */
#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/base/avanzamento.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/nomi.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// Copies one regular file to the file name in the folder, replacing a file of that name.
bool CopiaInCartella(const QString &documento, const QDir &cartella, const QString &nome)
{
    const QFileInfo sorgente(documento);
    // isFile follows links, so a link to a regular file has to be turned away separately.
    if (!sorgente.isFile() || sorgente.isSymLink())
        return false;
    const QString destinazione = cartella.filePath(nome);
    // QFile::copy does not overwrite. The result is not needed: if an old file could not be
    // removed, the copy fails.
    QFile::remove(destinazione);
    return QFile::copy(documento, destinazione);
}

} // namespace

core::Esito CopiaDocumentiInCartella(const QStringList &documenti, const QString &cartella, int codiceDipendente,
                                     core::Database *db)
{
    const QDir destinazione(cartella);
    // An empty path needs its own test, because QDir reads it as the working directory, which
    // exists.
    if (cartella.isEmpty() || !destinazione.exists())
        return core::Esito::fallito(u"Cartella di destinazione non trovata: "_qs + cartella);
    // Only names, so that no part of them leads out of the chosen folder.
    const QString prefisso = core::PulisciNomeFile(core::GetNomeDipendenteDataNascita(codiceDipendente, db)).trimmed();
    const bool protezione = core::Personalizzazione(&core::PersonalizzazioniStudio::GetGEST_DOC_CRY);
    QStringList falliti;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(documenti.size()), u"Copia documenti in corso"_qs);
    for (const QString &d : documenti) {
        avanzamento.Aggiorna(1);
        QString sorgente = d;
        const bool chiaro = protezione && core::IsDocumentoProtetto(d);
        if (chiaro)
            sorgente = core::SproteggiDocumento(d, true, false, true);
        const QString nome = QFileInfo(sorgente).fileName();
        // An empty sorgente means the unprotecting failed. With prefix "P", "a.pdf" becomes "P
        // a.pdf". The list gets d, the path the user chose, not the plain copy's.
        if (sorgente.isEmpty()
            || !CopiaInCartella(sorgente, destinazione, prefisso.isEmpty() ? nome : prefisso + u' ' + nome))
            falliti.append(d);
        // Without chiaro, sorgente is the user's own file and must stay.
        if (chiaro && !sorgente.isEmpty())
            QFile::remove(sorgente);
    }
    avanzamento.Chiudi();
    if (!falliti.isEmpty())
        return core::Esito::fallito(u"Documenti non copiati:\n"_qs + falliti.join(u'\n'));
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
