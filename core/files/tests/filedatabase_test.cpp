/*
 * Runs the functions that list database files and read companies out of a database other than the
 * program's own, and checks the refusal given for Microsoft Access. The file listing works on the
 * database folder under a root set by a throwaway installation. The company tests share a fixture
 * that fills a temporary database; its connection is closed before the path is handed over,
 * because the functions under test open the file themselves. Failures are checked through the
 * returned Esito and through what is left in the output list.
 */
#include "core/files/filedatabase.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::InstallazioneDiProva;

namespace {

// Flattens each company to "name=code", as in "Dalla Visite=4", so that one list comparison covers
// both fields. The order of the input is kept, which lets a caller check sorting too.
QStringList Nomi(const QList<AziendaDatabase> &elenco)
{
    QStringList n;
    for (const AziendaDatabase &a : elenco)
        n.append(a.nome + u'=' + QString::number(a.codice));
    return n;
}

TEST(FileDatabase, DatabaseFilesOfTheFolderWhateverTheCaseOfTheirExtension)
{
    InstallazioneDiProva inst;
    const QString r = inst.Cartella();
    inst.ImpostaRoot(r);
    // Three spellings of the extension must be accepted. "note.txt" and "Vecchio.fdb.bak" must
    // not: in the second, .fdb is in the name but does not end it.
    for (const char16_t *f : {u"Studio.fdb", u"ARCHIVIO.FDB", u"Prova.Fdb", u"note.txt", u"Vecchio.fdb.bak"})
        InstallazioneDiProva::ScriviFile(r + u"database/"_qs + QString::fromUtf16(f), "x");
    // A folder whose name ends in .fdb must be left out of the list, since the extension alone
    // does not make a database file.
    QDir().mkpath(r + u"database/cartella.fdb"_qs);

    QStringList elenco;
    for (const FileDatabase &f : ElencaFileDatabase())
        elenco.append(f.nome + u'|' + f.file);
    // Studio.fdb was written first but is expected last, so the result is ordered by name and not
    // by creation.
    EXPECT_EQ(elenco, (QStringList{u"ARCHIVIO|ARCHIVIO.FDB"_qs, u"Prova|Prova.Fdb"_qs, u"Studio|Studio.fdb"_qs}));
    EXPECT_EQ(GetNomeFileDatabase(u"Studio"_qs), u"Studio.fdb"_qs);
    // The lookup ignores case and returns the name as spelled on disk: "archivio" gives
    // "ARCHIVIO.FDB". A name without a file gives an empty string.
    EXPECT_EQ(GetNomeFileDatabase(u"archivio"_qs), u"ARCHIVIO.FDB"_qs);
    EXPECT_EQ(GetNomeFileDatabase(u"Manca"_qs), QString());
}

class AziendeTest : public ::testing::Test
{
protected:
    // Each company but Esposito has one kind of record dated after the latest export, 05/15/2024:
    // Ferri its own row, Bianchi a department, Colombo an employee, Dalla a visit. Changing a date
    // here changes which companies the modification test expects.
    void SetUp() override
    {
        altro.Esegui(uR"(
        INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAST_MODIFIED) VALUES (1, 'Ferri Costruzioni', '06/01/2024');
        INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAST_MODIFIED) VALUES (2, 'Bianchi Reparti', '01/01/2024');
        INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAST_MODIFIED) VALUES (3, 'Colombo Dipendenti', '01/01/2024');
        INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAST_MODIFIED) VALUES (4, 'Dalla Visite', '01/01/2024');
        INSERT INTO AZIENDE (COD_AZI, NOM_AZI, LAST_MODIFIED) VALUES (5, 'Esposito Ferma', '01/01/2024');
        INSERT INTO REPARTI (COD_REP, COD_AZI, LAST_MODIFIED) VALUES (1, 2, '06/02/2024');
        INSERT INTO REPARTI (COD_REP, COD_AZI, LAST_MODIFIED) VALUES (2, 5, '01/01/2024');
        INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, LAST_MODIFIED) VALUES (1, 3, '06/03/2024');
        INSERT INTO VISITE (COD_VIS, COD_AZI, LAST_MODIFIED) VALUES (1, 4, '05/01/2024 10:00:00');
        INSERT INTO VISITE (COD_VIS, COD_AZI, LAST_MODIFIED) VALUES (2, 4, '06/05/2024');
        INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/01/2024', '09:00:00');
        INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('05/15/2024', '09:00:00');
    )"_qs);
    }

    test::ArchivioDiTest altro;
};

TEST_F(AziendeTest, CompaniesOfAnotherDatabaseFile)
{
    const QString file = altro.Percorso();
    altro.db().Close(); // the file is opened by its own connection
    QList<AziendaDatabase> elenco;
    VORKAN_ASSERT_OK(ElencoAziendeDatabase(file, elenco));
    // Compared unsorted, because the order is part of the result: by name, so Ferri with code 1
    // comes last.
    EXPECT_EQ(Nomi(elenco),
              (QStringList{u"Bianchi Reparti=2"_qs, u"Colombo Dipendenti=3"_qs, u"Dalla Visite=4"_qs,
                           u"Esposito Ferma=5"_qs, u"Ferri Costruzioni=1"_qs}));

    // The list still holds the five companies of the previous call. The four expected below show
    // that it is replaced, not added to.
    VORKAN_ASSERT_OK(AziendeModificateDopoEsportazione(file, elenco));
    QStringList modificate = Nomi(elenco);
    // Sorted here because the order of this result is not part of what is checked.
    modificate.sort();
    EXPECT_EQ(modificate,
              (QStringList{u"Bianchi Reparti=2"_qs, u"Colombo Dipendenti=3"_qs, u"Dalla Visite=4"_qs,
                           u"Ferri Costruzioni=1"_qs}));
}

TEST_F(AziendeTest, FilesThatCannotBeOpened)
{
    QTemporaryDir dir;
    // Starts with a leftover entry, so the empty list below proves that a failed call clears what
    // the caller passed.
    QList<AziendaDatabase> elenco{{u"resto"_qs, 9}};
    const QString manca = dir.filePath(u"manca.fdb"_qs);
    Esito e = ElencoAziendeDatabase(manca, elenco);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"File di database "_qs + manca + u" non esiste."_qs);
    EXPECT_TRUE(elenco.isEmpty());

    const QString finto = dir.filePath(u"finto.fdb"_qs);
    // The file exists, so this gets past the check for a missing file and fails at the connection,
    // with a different message.
    InstallazioneDiProva::ScriviFile(finto, QByteArray(8192, 'x'));
    e = AziendeModificateDopoEsportazione(finto, elenco);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Impossibile connettersi al file di database "_qs + finto);

    test::DatabaseTemporaneo vuoto;
    const QString senzaTabelle = vuoto.Percorso();
    vuoto.db().Close();
    // A real database that opens but has no tables: the failure comes from reading, and its
    // message must name AZIENDE.
    e = ElencoAziendeDatabase(senzaTabelle, elenco);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(u"AZIENDE"_qs)) << e.messaggio.toStdString();
}

TEST(FileDatabase, AccessIsNotAvailable)
{
    test::RegistratoreMessaggi messaggi;
    const QString atteso = u"Funzione non disponibile su questa piattaforma: Microsoft Access."_qs;
    EXPECT_EQ(ApriConnessioneAccess(u"/u/Audiometria.mde"_qs).messaggio, atteso);
    EXPECT_FALSE(ApriAudiometriaAccess(u"ROSSI MARIO"_qs, QDate(2024, 3, 5)).ok);
    // Two entries, one for each call: both functions also show the message to the user besides
    // returning a failure.
    EXPECT_EQ(messaggi.Testi(), (QStringList{atteso, atteso}));
}

} // namespace
