// Writes the program's default templates into a folder (its "prototipi" and "modulistica"
// sub-folders), at build time, for the installation and the run command.
//
//   vorkan_prototipi <folder>
#include "core/documents/catalogoprototipi.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "statutory/baseallegato3b.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 2) {
        std::fputs("uso: vorkan_prototipi <cartella>\n", stderr);
        return 2;
    }
    const QString radice = argomenti.at(1);
    vorkan::core::Esito e = vorkan::documents::ScriviPrototipiPredefiniti(radice);
    // The Allegato 3B bases follow their fillers' cells rather than the plain sheet.
    for (const int layout : {2016, 2012}) {
        if (!e)
            break;
        const auto *voce = vorkan::core::VoceCatalogo(u"schema_allegato_3b_"_qs + QString::number(layout),
                                                      vorkan::core::FormatoPrototipo::Foglio);
        if (voce)
            e = vorkan::statutory::ScriviBaseAllegato3B(layout, QDir(radice).filePath(voce->Cartella() + u'/'
                                                                                       + voce->File()));
    }
    if (!e) {
        std::fputs((e.messaggio + u'\n' + e.dettagli + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    return 0;
}
