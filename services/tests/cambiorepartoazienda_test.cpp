/*
 * Runs EseguiCambioRepartoAzienda against a test database and a documents tree on disk, moving
 * employee 10 from company 1 to company 2. A move creates a new employee record in the target, can
 * copy visits and files, and with a dismissal date closes the old record and writes a previous-job
 * row. The tests seed data through t, take a request from InAzienda, adjust it, run it, then read
 * back rows and files rather than rely on the returned outcome alone. A database failure must undo
 * the whole move, while a document problem surfaces as a warning in avvisiDocumenti.
 */
#include "services/aziendaesportata.h"
#include "services/cambiorepartoazienda.h"
#include "services/lock.h"
#include "services/tests/spostamentiditest.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/visibilitaditest.h"

#include <QDirIterator>
#include <QFile>

using namespace vorkan;
using namespace vorkan::services;

namespace {

using Spostamenti = test::ProvaSpostamenti;

// Switches on all the copying at once, so that employee 10 with his three visits ends as two
// records: the old one dismissed, the new one with its own copies.
TEST_F(Spostamenti, CompanyModeCopiesEmployeeVisitsPreviousJobAndDocumentsAndDismissesTheOld)
{
    // The option is set both in the settings object and in the PERSONALIZZAZIONI row, so the two
    // agree whichever one is read when the folder paths are built.
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S';\n"
             "INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (10, 7, 1);\n"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    Scrivi(da + u"giudizio.pdf"_qs, "giudizio vecchio");
    // The copy takes the folder's own files and does not descend; this subfolder exists for the
    // check below that it is missing from the target.
    QDir().mkpath(da + u"sottocartella"_qs);

    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    EXPECT_TRUE(e.avvisiDocumenti.isEmpty()) << e.avvisiDocumenti.join(u'|').toStdString();
    const QString nuovo = QString::number(e.nuovoDipendente);
    ASSERT_NE(e.nuovoDipendente, 10);
    // Reads as COD_AZI 2, COD_REP 6, hired in 2024. The new record has its own hiring date, while
    // the start of the old job in 2015 survives in the previous-job row checked below.
    EXPECT_EQ(Riga(u"SELECT COD_AZI || '/' || COD_REP || '/' || EXTRACT(YEAR FROM DAT_ASS) FROM DIPENDENTI WHERE "
                   "COD_DIP = "_qs
                   + nuovo),
              u"2/6/2024"_qs);
    // The one DIP_RIS row seeded for employee 10 must be there again under the new code.
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_DIP = "_qs + nuovo), u"1"_qs);
    // Every visit, latest first: the new codes rise as the source dates fall.
    EXPECT_EQ(Riga(u"SELECT LIST(COD_ESA || ':' || EXTRACT(YEAR FROM DAT_VIS), ' ') FROM (SELECT COD_ESA, DAT_VIS "
                   "FROM VISITE WHERE COD_AZI = 2 AND COD_DIP = "_qs
                   + nuovo + u" ORDER BY COD_VIS)"_qs),
              u"101:2023 100:2023 100:2021"_qs);
    // One previous-job row, on the copy of the latest medical visit.
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_LAV_PREC"_qs), u"1"_qs);
    // The 2023 visit with exam code 101 comes first in the list above, yet the row hangs on the
    // one with code 100, dated 10 March. Its period closes on 30 June 2024, the dismissal date,
    // and its texts describe the old job, while COD_AZI is already the target's 2.
    EXPECT_EQ(Riga(u"SELECT V.DAT_VIS || '|' || L.COD_AZI || '|' || L.DAT_INI || '|' || L.DAT_FIN || '|' || L.AZIENDA"
                   " || '|' || L.COD_MAN || '|' || L.RISCHI || '|' || L.CONTRATTO || '|' || L.REPARTO FROM VIS_LAV_PREC L"
                   " JOIN VISITE V ON V.COD_VIS = L.COD_VIS"_qs),
              u"10-MAR-2023|2|01-FEB-2015|30-JUN-2024|Officine Sarde|1|Rumore, Radiazioni ionizzanti|"
              "Tempo determinato|Saldatura"_qs);
    // State 2 with a date is the dismissed record; an employee left active reads state 1 with no
    // date, as the later tests check.
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || DAT_LIC FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"2/30-JUN-2024"_qs);
    // The regular files copied; the source stays.
    const QString a = Cartella(2, e.nuovoDipendente);
    // Guards the checks below: were both paths the same folder, the files would be found there
    // without a copy having been made.
    ASSERT_NE(QDir(a).canonicalPath(), QDir(da).canonicalPath());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"referto.pdf"_qs), "vecchio referto");
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"giudizio.pdf"_qs), "giudizio vecchio");
    EXPECT_FALSE(QFileInfo::exists(a + u"sottocartella"_qs));
    EXPECT_TRUE(QFileInfo::exists(da + u"referto.pdf"_qs));
    // Three source visits plus three copies: the move adds rows and takes none away from the old
    // record.
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 6);
}

// A doctor user moves the employee with every visit of his record, the other doctor's too,
// and the previous job goes on the latest medical visit whoever signed it.
TEST_F(Spostamenti, ADoctorMovesTheEmployeeWithEveryDoctorsVisits)
{
    // Puts another doctor's signature on all three visits, so the user set below has signed none
    // of them. A copy filtered by signature would bring over 0 visits instead of 3.
    t.Esegui(u"UPDATE VISITE SET FIRMA = 'Dr. D''Amico' WHERE COD_DIP = 10;"_qs);
    // Must be a named local: an unnamed temporary would be gone before the move runs.
    const test::ComeDottore comeRossi(u"Dr. Rossi"_qs);
    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    EXPECT_EQ(
        Riga(u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = 2 AND COD_DIP = "_qs + QString::number(e.nuovoDipendente)),
        u"3"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_LAV_PREC"_qs), u"1"_qs);
}

// Collisions are decided file by file: referto.pdf exists on both sides and keeps the target's
// content, while nuovo.pdf exists only in the source and is copied.
TEST_F(Spostamenti, ExistingDocumentsAreNeverOverwritten)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S'"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    Scrivi(da + u"nuovo.pdf"_qs, "nuovo");
    // The new employee's folder, by his name and birth date, already holds a file.
    const QString a = core::GetPercorsoDocumentiDipendente(u"Altra Srl"_qs, u"ROSSI ANNA"_qs, QDate(1980, 5, 6));
    // absolutePath is compared because the target folder need not exist yet, and canonicalPath
    // returns an empty string for a missing path.
    ASSERT_NE(QDir(a).absolutePath(), QDir(da).absolutePath());
    Scrivi(a + u"referto.pdf"_qs, "gia' qui");
    // The empty argument leaves out the dismissal date; the documents are copied all the same.
    CambioRepartoAzienda c = InAzienda({});
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.dettagli.toStdString();
    // Confirms that the path computed before the move is the one the new record resolves to.
    // Otherwise the file placed there would sit in an unrelated folder and its survival would
    // prove nothing.
    ASSERT_EQ(QDir(Cartella(2, e.nuovoDipendente)).canonicalPath(), QDir(a).canonicalPath());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"referto.pdf"_qs), "gia' qui");
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"nuovo.pdf"_qs), "nuovo");
}

// A folder that cannot be prepared for the new employee is told; the committed move stays.
TEST_F(Spostamenti, ATargetFolderThatCannotBePreparedIsToldAndTheMoveStays)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S'"_qs);
    Scrivi(Cartella(1, 10) + u"referto.pdf"_qs, "vecchio referto");
    // A file where the new employee's folder must go.
    const QString a = core::GetPercorsoDocumentiDipendente(u"Altra Srl"_qs, u"ROSSI ANNA"_qs, QDate(1980, 5, 6));
    // cleanPath drops the trailing slash, so a plain file takes the very name the folder needs and
    // the folder cannot be created.
    Scrivi(QDir::cleanPath(a), "non una cartella");
    CambioRepartoAzienda c = InAzienda();
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    // The problem arrives as a warning while esito.ok stays true. This check stops the test when
    // the list is empty, since calling front() on it would be undefined.
    ASSERT_EQ(e.avvisiDocumenti.size(), 1) << e.avvisiDocumenti.join(u'|').toStdString();
    EXPECT_TRUE(e.avvisiDocumenti.front().startsWith(
        u"Errori occorsi nel reperimento della cartella documenti del dipendente destinatario: "_qs))
        << e.avvisiDocumenti.front().toStdString();
    EXPECT_EQ(Riga(u"SELECT COD_AZI || '/' || COD_REP FROM DIPENDENTI WHERE COD_DIP = "_qs
                   + QString::number(e.nuovoDipendente)),
              u"2/6"_qs);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || DAT_LIC FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"2/30-JUN-2024"_qs);
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(QDir::cleanPath(a)), "non una cartella");
}

// Without a dismissal date there is no finished job, so no previous-job row is written and the old
// record keeps state 1. Of the visits 101:2023, 100:2023 and 100:2021 only 100:2023 is copied,
// although 101:2023 comes before it in the order by date.
TEST_F(Spostamenti, OnlyTheLatestMedicalVisitAndNotDismissedKeepsTheOldActive)
{
    CambioRepartoAzienda c = InAzienda({});
    c.soloUltimaVisitaMedica = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.dettagli.toStdString();
    EXPECT_EQ(Riga(u"SELECT LIST(COD_ESA || ':' || EXTRACT(YEAR FROM DAT_VIS)) FROM VISITE WHERE COD_DIP = "_qs
                   + QString::number(e.nuovoDipendente)),
              u"100:2023"_qs);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 0);
    // COALESCE is needed because joining a null date to the state would make the whole text null.
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || COALESCE(DAT_LIC, 'nessuna') FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"1/nessuna"_qs);

    // With a dismissal the one copy gets its previous-job row.
    c.dataLicenziamento = QDate(2024, 6, 30);
    // The same employee moves a second time, as the first move left him active.
    // soloUltimaVisitaMedica is still set, so this new record also gets one visit, and the
    // previous-job rows rise from 0 to 1 through this move alone.
    const EsitoCambioRepartoAzienda f = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(f.esito.ok) << f.esito.dettagli.toStdString();
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VISITE WHERE COD_DIP = "_qs + QString::number(f.nuovoDipendente)), u"1"_qs);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 1);
}

TEST_F(Spostamenti, AFailureInTheLastStepLeavesNothingBehind)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    // The trigger refuses only updates of employee 10, such as his dismissal; it does not touch
    // the insertion of the new record or the copied visits. SET TERM changes the statement
    // terminator so that the semicolons inside the trigger body do not end it early.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S';\n"
             "CREATE EXCEPTION DIPENDENTE_RIFIUTATO 'dipendente rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_DIPENDENTE FOR DIPENDENTI BEFORE UPDATE AS BEGIN "
             "IF (OLD.COD_DIP = 10) THEN EXCEPTION DIPENDENTE_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    // Two levels above the employee's folder, so a file left behind in a neighbouring folder
    // changes the count too.
    const QString aziende = QDir(da).absoluteFilePath(u"../.."_qs);
    const auto fileSotto = [](const QString &cartella) {
        int n = 0;
        // Counts files at any depth and not folders, so the comparison at the end is about copied
        // documents.
        QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    };
    // Taken after the source file is written and before the move, so a difference can come only
    // from what the move leaves behind.
    const int filePrima = fileSotto(aziende);
    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_TRUE(e.esito.dettagli.contains(u"dipendente rifiutato"_qs)) << e.esito.dettagli.toStdString();
    // On failure the code is 0, meaning that no new employee exists.
    EXPECT_EQ(e.nuovoDipendente, 0);
    // These are the fixture's own numbers, 2 employees and 3 visits. A half-kept move would show 3
    // employees or 6 visits.
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 3);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 0);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || COALESCE(DAT_LIC, 'nessuna') FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"1/nessuna"_qs);
    EXPECT_EQ(fileSotto(aziende), filePrima);
}

// Three moves share one database, so each step first clears the obstacle of the one before and
// their order matters.
TEST_F(Spostamenti, ExportedTargetAndLockedEmployeeAreRefused)
{
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S' WHERE COD_AZI = 2"_qs);
    EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, InAzienda(), db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_EQ(e.esito.messaggio, services::MessaggioAziendaEsportata);
    // On the portable copy itself every company is open.
    test::Personalizzazioni()->SetOFFLINE(true);
    // Company 2 is still marked OFFLINE = 'S', so success here depends on the installation's own
    // flag. With no dismissal date, employee 10 stays active for the lock check.
    e = EseguiCambioRepartoAzienda(10, InAzienda({}), db());
    EXPECT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString();
    test::Personalizzazioni()->SetOFFLINE(false);
    test::Personalizzazioni()->SetINST_RETE(true);
    // The target is reopened so that the next refusal comes from the lock row, held by another
    // user on employee 10, and not from the export mark.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N' WHERE COD_AZI = 2;\n"
             "INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) VALUES ('DIPENDENTI', 10, "
             "'bruno', '2026-01-10', 'altro 1');\n"_qs);
    // Read now rather than assumed to be 2, because the successful move above has added an
    // employee.
    const qint64 dipendenti = t.Conta(u"DIPENDENTI"_qs);
    e = EseguiCambioRepartoAzienda(10, InAzienda(), db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_EQ(e.esito.messaggio, services::MessaggioRecordBloccato(u"bruno"_qs));
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), dipendenti);
}

} // namespace
