// The employee exchange document, read into one department: the employees with their
// history, risks, programme, vaccinations, attached files and visits with their exam modules.
#include "exchange/importazionedipendenti.h"
#include "fuzz/archivio.h"

namespace {

// The department the employees go into.
const QString kReparto = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
)SQL"_qs;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    (void)vorkan::fuzz::ArchivioDiFuzz::Apri(kReparto);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString file = vorkan::fuzz::FileDiIngresso(dati, quanti, u"dipendenti.xml"_qs);
    const bool mantieniCodici = quanti % 2 == 1;
    vorkan::fuzz::ArchivioDiFuzz::Apri().InUnitaAnnullata([&](vorkan::core::Database &db) {
        QString errore;
        (void)vorkan::exchange::ImportaDipendentiXmlDaFile(file, 1, 5, mantieniCodici, false, errore, &db);
    });
    return 0;
}
