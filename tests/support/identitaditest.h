#pragma once

// An installation whose settings file holds owner data, options and texts.

#include "tests/support/installazionediprova.h"

#include <QList>
#include <QString>

#include <utility>

namespace vorkan::test {

// What the settings file of a test installation holds besides Database and Root.
struct Installazione {
    QList<std::pair<QString, QString>> titolare;  // children of Titolare
    QList<std::pair<QString, QString>> opzioni;   // children of Opzioni
    QList<std::pair<QString, QString>> confronti; // children of Confronti
};

inline QString Elemento(const QString &nome, const QList<std::pair<QString, QString>> &figli)
{
    QString xml = u'<' + nome + u'>';
    for (const auto &[n, v] : figli)
        xml += u'<' + n + u'>' + v.toHtmlEscaped() + u"</"_qs + n + u'>';
    return xml + u"</"_qs + nome + u'>';
}

inline void ScriviInstallazione(const InstallazioneDiProva &inst, const Installazione &dati)
{
    inst.ImpostaRoot(inst.Cartella(), {},
                     Elemento(u"Titolare"_qs, dati.titolare) + Elemento(u"Opzioni"_qs, dati.opzioni)
                         + Elemento(u"Confronti"_qs, dati.confronti));
}

} // namespace vorkan::test
