// Makes a practice database of the chosen size for trying the program out and for the
// benchmarks; with --installazione, the set-up step of the run command: the user's folders
// and, while there is none, the demo archive.
//
//   build/bench/vorkan_generatore --file /tmp/Prova.fdb --aziende 5 --seme 7
//   build/bench/vorkan_generatore --help
//
// The administrator's password is drawn for each archive and printed here once: it is no
// argument and goes to no file.
#include "bench/generatore.h"
#include "bench/preparazione.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

void Stampa(std::FILE *dove, const QString &testo)
{
    std::fputs(testo.toLocal8Bit().constData(), dove);
    std::fflush(dove);
}

void StampaAccesso(const vorkan::bench::ArchivioGenerato &archivio, const QString &titolo)
{
    Stampa(stdout,
           titolo + u": "_qs + archivio.file + u"\nAmministratore: "_qs + archivio.amministratore + u"\nPassword: "_qs
               + archivio.password + u'\n');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vorkan::bench::OpzioniGeneratore opzioni;
    QString testo;
    const auto comando = vorkan::bench::LeggiRigaDiComando(QCoreApplication::arguments(), opzioni, testo);
    switch (comando) {
    case vorkan::bench::Comando::Aiuto:
        Stampa(stdout, testo);
        return 0;
    case vorkan::bench::Comando::Errore:
        Stampa(stderr, testo + u'\n');
        return 2;
    case vorkan::bench::Comando::Installazione: {
        std::optional<vorkan::bench::ArchivioGenerato> archivio;
        vorkan::core::Esito esito = vorkan::bench::PreparaCartelleUtente(opzioni.cartellaDati, opzioni.cartellaSchema);
        // Templates that cannot be copied are told; the set-up goes on without them.
        if (esito)
            if (const auto copiati = vorkan::bench::CopiaPrototipiPredefiniti(opzioni.cartellaPrototipi,
                                                                               vorkan::bench::CartellaRootUtente());
                !copiati)
                Stampa(stderr, copiati.messaggio + u'\n');
        if (esito)
            esito = vorkan::bench::PreparaArchivioDemo(opzioni, archivio);
        if (!esito) {
            Stampa(stderr, esito.messaggio + u'\n' + esito.dettagli + u'\n');
            return 1;
        }
        if (archivio)
            StampaAccesso(*archivio, u"Archivio dimostrativo creato"_qs);
        return 0;
    }
    case vorkan::bench::Comando::Genera: {
        vorkan::bench::ArchivioGenerato archivio;
        const vorkan::core::Esito esito = vorkan::bench::GeneraArchivio(opzioni, archivio);
        if (!esito) {
            Stampa(stderr, esito.messaggio + u'\n' + esito.dettagli + u'\n');
            return 1;
        }
        StampaAccesso(archivio, u"Archivio creato"_qs);
        return 0;
    }
    }
    return 1;
}
