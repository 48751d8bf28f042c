// Writes the program's default templates into a folder (its "prototipi" and "modulistica"
// sub-folders), at build time, for the installation and the run command.
//
//   vorkan_prototipi <folder>
#include "documents/output/templates/prototipipredefiniti.h"

#include <QCoreApplication>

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
    const vorkan::core::Esito e = vorkan::documents::ScriviPrototipiPredefiniti(radice);
    if (!e) {
        std::fputs((e.messaggio + u'\n' + e.dettagli + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    return 0;
}
