/*
 * Takes the office layer's place in tests: the constructor registers the object as the global
 * UfficioDocumenti, so code that asks GetUfficioDocumenti() ends up here. Conversions and prints
 * are noted in lists before the work is tried, so failed attempts are counted too.
 */
#pragma once

#include "core/documents/ufficio.h"

#include <QFile>
#include <QList>
#include <QString>

namespace vorkan::test {

// Records conversions and prints; a conversion writes a small stand-in PDF. Installed
// while alive.
class RegistratoreUfficio : public core::UfficioDocumenti
{
public:
    struct Stampa {
        QString documento;
        QString stampante;
        QString titolo;
    };

    RegistratoreUfficio() { core::RegistraUfficioDocumenti(this); }
    // Clears the registration instead of putting back an earlier one, so the lifetimes of two
    // recorders must not overlap.
    ~RegistratoreUfficio() override { core::RegistraUfficioDocumenti(nullptr); }

    core::Esito ConvertiInPdf(const QString &documento, const QString &pdf) override
    {
        conversioni.append({documento, pdf});
        QFile f(pdf);
        if (!f.open(QIODevice::WriteOnly))
            return core::Esito::fallito(u"PDF non scritto: "_qs + pdf);
        // The source path goes into the file, so a test can tell which document the PDF came from.
        f.write("%PDF-1.4 " + QFile::encodeName(documento));
        return {};
    }
    // Copies the document's bytes under the new name.
    core::Esito ConvertiDocumento(const QString &documento, const QString &destinazione) override
    {
        conversioniFormato.append({documento, destinazione});
        // QFile::copy refuses an existing target, so an older file has to go first.
        QFile::remove(destinazione);
        if (!QFile::copy(documento, destinazione))
            return core::Esito::fallito(u"Documento non scritto: "_qs + destinazione);
        return {};
    }
    core::Esito StampaDocumento(const QString &documento, const QString &stampante, const QString &titolo) override
    {
        stampe.append({documento, stampante, titolo});
        if (!erroreStampa.isEmpty())
            return core::Esito::fallito(erroreStampa);
        return {};
    }

    QList<std::pair<QString, QString>> conversioni;
    QList<std::pair<QString, QString>> conversioniFormato;
    QList<Stampa> stampe;
    // When set, every print fails with it.
    QString erroreStampa;
};

} // namespace vorkan::test
