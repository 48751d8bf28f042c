/*
 * Generates a small archive in a temporary folder, opens it, and runs the grid loaders and the
 * suspension count against that same database. One employee picked by SQL then links the checks:
 * his company and department select the employee grid, his code selects the visit grid, and his
 * counted visits give the expected number of rows.
 */
#include "bench/generatore.h"

#include "core/db/database.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/grigliedipendenti.h"
#include "services/idoneitasospese.h"
#include "services/modellogriglia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The main window's lists on an archive made by the generator. Here rather than beside the
// services: the generator sits above them, on the schema upgrade.
using namespace vorkan;
using namespace vorkan::services;

namespace {

TEST(GriglieSuArchivioGenerato, CompaniesSuspensionsAndOneEmployeesLists)
{
    // Declared before the database so that it is destroyed after it: the folder is removed only
    // once the connection object is gone.
    QTemporaryDir cartella;
    bench::OpzioniGeneratore o;
    o.file = cartella.filePath(u"Griglie.fdb"_qs);
    // Seed and reference date are fixed because later checks need the data to include a suspension
    // and a medical visit.
    o.seme = 7;
    o.riferimento = QDate(2025, 6, 30);
    o.aziende = 2;
    o.repartiPerAzienda = 2;
    o.dipendentiPerReparto = 3;
    o.visitePerDipendente = 3;
    bench::ArchivioGenerato archivio;
    const core::Esito e = bench::GeneraArchivio(o, archivio);
    ASSERT_TRUE(e) << e.messaggio.toStdString() << '\n' << e.dettagli.toStdString();
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = o.file;
    db.SetParametri(p);
    ASSERT_TRUE(db.Open());

    TModelloGriglia aziende;
    ASSERT_TRUE(CaricaAziende(OpzioniGrigliaAziende{}, aziende, &db));
    // Exactly one row per generated company, so the default options must neither hide a company
    // nor add a blank row.
    ASSERT_EQ(aziende.rowCount(), 2);
    EXPECT_FALSE(aziende.Testo(0, 3).isEmpty());

    EXPECT_GT(ContaIdoneitaSospese(&db), 0);

    // An employee with visits, in the department list of his company and with his visits.
    const core::fb::ResultSet uno = db.Seleziona(
        u"SELECT FIRST 1 D.COD_DIP, D.COD_AZI, D.COD_REP, (SELECT COUNT(*) FROM VISITE V"
        " WHERE V.COD_DIP = D.COD_DIP AND V.COD_AZI = D.COD_AZI) FROM DIPENDENTI D"
        " WHERE EXISTS (SELECT * FROM VISITE V JOIN TABELLE E ON E.CODICE = V.COD_ESA AND E.TABELLA = 'ESAMI'"
        " WHERE V.COD_DIP = D.COD_DIP AND E.DESCRIZ = 'VISITA MEDICA') ORDER BY D.COD_DIP"_qs);
    // FIRST 1 can still return no rows, so this stops the test before any value is read.
    ASSERT_EQ(uno.ContaRighe(), 1);
    const int dipendente = int(uno.valore(0, 0).toInt64());
    CriteriGrigliaDipendenti c;
    c.azienda = int(uno.valore(0, 1).toInt64());
    c.reparto = int(uno.valore(0, 2).toInt64());
    TModelloGriglia dipendenti;
    ASSERT_TRUE(CaricaGrigliaDipendenti(c, dipendenti, &db));
    // Stays -1 if the employee is not listed, which ends the test before the row is used as an
    // index.
    int riga = -1;
    for (int r = 0; r < dipendenti.rowCount(); ++r)
        if (dipendenti.Testo(r, 0) == QString::number(dipendente))
            riga = r;
    ASSERT_GE(riga, 0);
    EXPECT_FALSE(dipendenti.Testo(riga, 1).isEmpty());
    // Filled because the query above only picks an employee with a VISITA MEDICA exam.
    EXPECT_FALSE(dipendenti.Testo(riga, 6).isEmpty()) << "the latest medical visit";

    TModelloGriglia visite;
    ASSERT_TRUE(CaricaGrigliaVisiteDipendente(dipendente, visite, &db));
    // The SQL count also matches the company while the loader gets only the employee code, so
    // equality needs all his visits to be under his own company.
    EXPECT_EQ(visite.rowCount(), int(uno.valore(0, 3).toInt64()));
    for (int r = 0; r < visite.rowCount(); ++r) {
        EXPECT_FALSE(visite.Testo(r, 0).isEmpty()) << r;
        EXPECT_FALSE(visite.Testo(r, kColonnaCodiceVisita).isEmpty()) << r;
    }
}

} // namespace
