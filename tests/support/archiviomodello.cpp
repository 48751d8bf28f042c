// Builds the template database of the tests the way a new practice archive is made:
// the base schema, the whole upgrade chain with the start-up step, the seed rows.
// Tests copy the file; they never build a schema of their own.
//
// vorkan_archivio_modello <target.fdb> <base-schema folder> <reference-list folder>
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/nuovodatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: %s <archivio.fdb> <cartella schema> <cartella dati>\n", argv[0]);
        return 2;
    }
    // Nothing of the user's own folders is read or written.
    QTemporaryDir ambiente;
    for (const char *nome : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
        const QString c = ambiente.filePath(QString::fromLatin1(nome).toLower());
        QDir().mkpath(c);
        ::setenv(nome, QFile::encodeName(c).constData(), 1);
    }
    QCoreApplication app(argc, argv);
    const QString destinazione = QString::fromLocal8Bit(argv[1]);
    const QString dati = QString::fromLocal8Bit(argv[3]);
    // The occupational-disease list has no file in the repository: its table stays empty
    // as in a new archive without it.
    vorkan::shell::ImpostaPercorsiElenchi(QDir(dati).filePath(u"ateco2007.csv"_qs),
                                          ambiente.filePath(u"malattie_professionali.csv"_qs));

    vorkan::shell::OpzioniNuovoDatabase opzioni;
    opzioni.cartellaSchema = QString::fromLocal8Bit(argv[2]);
    opzioni.cartellaDati = dati;
    opzioni.nomeStudio = u"Studio di prova"_qs;
    opzioni.forcedWrites = false;
    const QString provvisorio = destinazione + u".nuovo"_qs;
    QFile::remove(provvisorio);
    QDir().mkpath(QFileInfo(destinazione).absolutePath());
    const vorkan::core::Esito esito = vorkan::shell::CreaNuovoDatabase(provvisorio, opzioni);
    if (!esito) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(esito.messaggio), qPrintable(esito.dettagli));
        return 1;
    }
    QFile::remove(destinazione);
    if (!QFile::rename(provvisorio, destinazione)) {
        std::fprintf(stderr, "impossibile rinominare %s\n", qPrintable(provvisorio));
        return 1;
    }
    return 0;
}
