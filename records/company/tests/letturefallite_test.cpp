// A database of the oldest release lacks the tables and columns the later steps add, so
// every read of them fails: the records must say so, never answer as if nothing was there.
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/referenti.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/stampeopzioni.h"
#include "records/company/tests/provaaziende.h"

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

TEST(LettureFallite, AFailedReadIsReportedAndNeverTakenForNone)
{
    test::DatabaseTemporaneo vecchio(test::SchemaBase(u"aziende.sql"_qs)
                                     + u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Uno');\n"
                                       "INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (1, 1, 'Officina');"_qs);
    Database *db = &vecchio.db();
    const struct {
        const char *nome;
        // The answer, with the reason it gives where it has a place for one.
        std::function<bool(QString &errore)> prova;
        bool conErrore;
    } casi[] = {
        {"a site with references cannot be told deletable",
         [&](QString &errore) {
             QStringList righe;
             const bool eliminabile = TR_Azi_Stabilimento::IsEliminabile(1, 5, righe, db);
             errore = righe.join(u'\n');
             return eliminabile;
         },
         true},
        {"a site name cannot be told unique",
         [&](QString &) { return TR_Azi_Stabilimento::IsDescrizioneUnica(1, u"Sede"_qs, 0, db); }, false},
        {"the active employees are not counted", [&](QString &) { return RicalcolaDipendentiAttiviAzienda(1, db); },
         false},
        {"the latest visit is no date",
         [&](QString &errore) {
             TR_Azienda a(tstrUpdate, db);
             a.SetCOD_AZI(1);
             const bool data = a.CalcolaDataUltimaVisita().isValid();
             errore = a.GetUltimoErrore();
             return data;
         },
         true},
        {"a department's employees are not taken for none",
         [&](QString &errore) {
             TR_Reparto r(tstrUpdate, db);
             r.SetCOD_REP(1);
             const bool dipendenti = r.HaDipendenti();
             errore = r.GetUltimoErrore();
             return dipendenti;
         },
         true},
        {"a department whose employees cannot be counted is not deleted",
         [&](QString &errore) {
             TR_Reparto r(tstrDelete, db);
             r.SetCOD_REP(1);
             const bool cancellato = r.Cancella();
             errore = r.GetUltimoErrore();
             return cancellato;
         },
         true},
        {"a billing contact whose invoices cannot be read is not told deletable",
         [&](QString &errore) {
             QStringList righe;
             const bool eliminabile = TR_Referente::IsEliminabile(1, righe, db);
             errore = righe.join(u'\n');
             return eliminabile;
         },
         false},
        {"stored options are not taken for none",
         [&](QString &errore) {
             TR_Tabsheet_Visita_Medica schede(db);
             const bool caricate = schede.Carica();
             errore = schede.GetUltimoErrore();
             // The form's own order, in memory only.
             EXPECT_EQ(schede.GetPosizione(0), 1);
             return caricate;
         },
         true},
    };
    // No companies table at all: the doctor is not told free, and no message stands in
    // for a company's name.
    {
        test::DatabaseTemporaneo vuoto;
        QStringList aziende{u"gia' presente"_qs};
        EXPECT_FALSE(TR_Dottore::ControllaReferenze(u"Dott. Rossi"_qs, aziende, &vuoto.db()));
        EXPECT_EQ(aziende, QStringList{u"gia' presente"_qs});
    }
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        QString errore;
        EXPECT_FALSE(c.prova(errore));
        EXPECT_EQ(!errore.isEmpty(), c.conErrore) << errore.toStdString();
    }
    EXPECT_EQ(vecchio.Conta(u"REPARTI"_qs), 1);
}

} // namespace
