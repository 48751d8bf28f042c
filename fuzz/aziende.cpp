// The company exchange document, read into the archive: companies, sites, departments,
// job roles, their sub-records and employees.
#include "exchange/importazioneaziendexml.h"
#include "fuzz/archivio.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)vorkan::fuzz::ArchivioDiFuzz::Apri();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString file = vorkan::fuzz::FileDiIngresso(dati, quanti, u"aziende.xml"_qs);
    // The document's keys are kept on every other input, as the copy between archives does.
    const bool mantieniCodici = quanti % 2 == 1;
    vorkan::fuzz::ArchivioDiFuzz::Apri().InUnitaAnnullata([&](vorkan::core::Database &db) {
        vorkan::exchange::OpzioniImportazioneAziende opzioni;
        opzioni.mantieniCodici = mantieniCodici;
        opzioni.db = &db;
        QStringList log;
        opzioni.log = &log;
        QStringList errori;
        (void)vorkan::exchange::ImportaAziendeXml(file, errori, opzioni);
    });
    return 0;
}
