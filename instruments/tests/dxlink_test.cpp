// The DxLink reader of the visit window on a real SQLite "Scans.db" with DxLink's tables.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/droghe/dxlink.h"
#include "instruments/tests/dxlinkditest.h"
#include "instruments/tests/segnisostanze.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <sqlite3.h>

using namespace vorkan;

namespace {


// Keeps its own connection to the scans database next to the one the application opens. Through it
// a test plays the part of the instrument, adding samples and lines, and reads back what the
// application wrote. The settings are in place before the window is opened.
class DxLinkVisita : public test::ProvaVisita
{
protected:
    DxLinkVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        // The doubled apostrophe is SQL's way to write a single one: the stored surname is D'ARCO.
        // It would break a statement built by joining text, which is what the tests on the donor
        // rely on.
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'D''ARCO', NOME = 'ANNA', COD_FIS = 'DRCNNA80A41B354X', "
                 u"DAT_NAS = '01/01/1980' WHERE COD_DIP = 10;"_qs);
        archivio = dir.filePath(u"Scans.db"_qs);
        EXPECT_EQ(sqlite3_open(archivio.toUtf8().constData(), &db), SQLITE_OK);
        Sql(test::kSchemaDxLink);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_DXL(true);
        p.SetPATH_REF_DXL(referti.path());
        p.SetPATH_DB_DXL(archivio);
        const int codice = NuovaVisita(105);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/05/2024' WHERE COD_VIS = %1;"_qs.arg(codice));
        v = Visita(codice);
        f = Apri(*v);
        // Questions asked from now on are answered yes, so the import can go past its confirmation
        // without a user.
        messaggi.ImpostaRisposta(core::mbSi);
    }
    ~DxLinkVisita() override
    {
        sqlite3_close(db);
        forms::RegistraStrumentiVisita(nullptr);
        core::ImpostaOrologio({});
    }
    // Returns void because ASSERT needs it. The statement is printed on failure, since its text is
    // the quickest way to find the wrong one.
    void Sql(const char *sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // The rows of a query, columns joined by '|'.
    QStringList Righe(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &st, nullptr), SQLITE_OK);
        QStringList righe;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList c;
            // A NULL column gives a null pointer, which becomes an empty string, so NULL and empty
            // text look the same in the joined row.
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                c << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            righe << c.join(u'|');
        }
        sqlite3_finalize(st);
        return righe;
    }
    QString Segni() const
    {
        return test::SegniSostanze(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs));
    }
    // A PDF of DxLink written secondi before the fixed present.
    QString Referto(const QString &nome, int secondi)
    {
        const QString file = referti.filePath(nome);
        test::InstallazioneDiProva::ScriviFile(file, test::PdfUnaPagina("referto DxLink"));
        QFile pdf(file);
        EXPECT_TRUE(pdf.open(QIODevice::ReadWrite));
        // The file must be open for its time to be changed, and the new time is set after the
        // content, as writing would replace it.
        EXPECT_TRUE(pdf.setFileTime(adesso.addSecs(-secondi), QFileDevice::FileModificationTime));
        return file;
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QTemporaryDir dir, referti;
    QString archivio;
    sqlite3 *db = nullptr;
    // Taken once for the whole test. The ages of the reports are counted back from it, and the
    // clock is set to the same value, so a slow run cannot move a report across the limit.
    const QDateTime adesso = QDateTime::currentDateTime();
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(DxLinkVisita, TheDatabaseIsTheSettingsOneOrDxLinksOwn)
{
    EXPECT_EQ(instruments::PercorsoDatabaseDxLink(*test::Personalizzazioni()), archivio);
    // An empty setting selects the default place under the user's generic data folder.
    test::Personalizzazioni()->SetPATH_DB_DXL(QString());
    EXPECT_EQ(
        instruments::PercorsoDatabaseDxLink(*test::Personalizzazioni()),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"DxLINK/Scans.db"_qs));
}

TEST_F(DxLinkVisita, TheDonorIsInsertedOnceWithItsValuesBound)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_DxLinkEsp"_qs)));
    // A row numbered 4 is there beforehand, so the new donor is expected as 5, the next number.
    Sql("INSERT INTO scans (ScanID, DonorFamilyName) VALUES (4, 'ALTRO')");
    test::Controllo<QToolButton>(*f, u"I_DxLinkEsp"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dipendente inserito con successo in GIMA DxLink."_qs});
    // The apostrophe comes back single and unescaped, which shows that the value was not altered
    // on its way in. The birth date is stored as text with a time of midnight.
    EXPECT_EQ(Righe("SELECT * FROM scans WHERE ScanID = 5"),
              QStringList{u"5|DRCNNA80A41B354X|ANNA|D'ARCO|1980-01-01 00:00:00|Femmina||||||||7||||||||1||||"_qs});
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_DxLinkEsp"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dipendente D'ARCO ANNA già presente con codice DRCNNA80A41B354X"_qs});
    // Still the earlier row and the one donor: the second click has added nothing.
    EXPECT_EQ(Righe("SELECT COUNT(*) FROM scans").first(), u"2"_qs);
}

TEST_F(DxLinkVisita, TheScanOfTheDayMarksTheRowsSetsTheTimeAndAttachesARecentReport)
{
    test::Controllo<QToolButton>(*f, u"I_DxLinkEsp"_qs)->click();
    // DxLink's own step: the sample, its lines and the report.
    Sql("UPDATE scans SET SampleTime = '2024-03-05 09:05:59', OverallResult = 1");
    // The donor was inserted into an empty table, so its number is 1. Result 2 gives N and 3 gives
    // P; the other three lines must mark nothing, whatever their result.
    Sql("INSERT INTO scan_lines VALUES (1, 'MOP', 2), (1, 'THC', 3), (1, 'COC', 9), (1, 'XYZ', 3), (1, 'mdma', 1)");
    core::ImpostaOrologio(adesso);
    // One second over the limit of 300, so the marks and the time are imported but the report is
    // not attached.
    Referto(u"referto_troppo_vecchio.pdf"_qs, 301);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_DxLinkImp"_qs)->click();
    ASSERT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Aggancio del referto DxLink non avvenuto."_qs});
    EXPECT_EQ(Segni(), u"-N----P"_qs); // a code of no results row (COC) leaves its row
    // The sample time 09:05:59 is cut to the minute, not rounded to 09:06.
    EXPECT_EQ(f->Visita().GetORA_VIS(), u"09:05"_qs);
    const QString copia = core::GeneraNomeFileDrugTest(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs, QDate(2024, 3, 5));
    EXPECT_FALSE(QFileInfo::exists(copia));

    // Exactly 300 seconds old and therefore accepted. The older report is still in the folder and
    // must not be the one chosen.
    Referto(u"referto.pdf"_qs, 300);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_DxLinkImp"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1); // the confirmation of the report, answered "Sì"
    EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Domanda);
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(copia).startsWith("%PDF-"));
}

TEST_F(DxLinkVisita, TwoScansOrAFileThatIsNotDxLinksChangeNothing)
{
    test::Controllo<QToolButton>(*f, u"I_DxLinkEsp"_qs)->click();
    Sql("UPDATE scans SET SampleTime = '2024-03-05 09:05:59'");
    // A second scan with the same names, birth date and day, at another hour. The number 1 belongs
    // to the donor inserted above.
    Sql("INSERT INTO scans (ScanID, DonorFamilyName, DonorGivenName, DonorBirthDate, SampleTime) "
        "VALUES (2, 'D''ARCO', 'ANNA', '1980-01-01 00:00:00', '2024-03-05 11:00:00')");
    Sql("INSERT INTO scan_lines VALUES (1, 'MOP', 2), (2, 'MOP', 3)");
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_DxLinkImp"_qs)->click();
    // With two candidates the import does not choose one: it answers as if there were none.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Scansione D'ARCO ANNA del 05/03/2024 non trovata."_qs});
    EXPECT_EQ(Segni(), u"-------"_qs);

    // The two files fail at different points. SQLite rejects the text when it first reads it, but
    // takes an empty file for a valid database without tables, so the error comes only when the
    // tables are used.
    for (const QByteArray &guasto : {QByteArray("non un database"), QByteArray()}) {
        const QString file = dir.filePath(u"Guasto.db"_qs);
        test::InstallazioneDiProva::ScriviFile(file, guasto);
        test::Personalizzazioni()->SetPATH_DB_DXL(file);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_DxLinkImp"_qs)->click();
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().first().contains(file)) << messaggi.Testi().first().toStdString();
        EXPECT_EQ(Segni(), u"-------"_qs);
    }
    // This file is never created, and the answer is the message about the path instead of a
    // database error. By default sqlite3_open creates a missing file, so the result of opening
    // alone would not reveal it.
    test::Personalizzazioni()->SetPATH_DB_DXL(dir.filePath(u"manca.db"_qs));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_DxLinkImp"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Percorso database non impostato correttamente : \n"_qs + dir.filePath(u"manca.db"_qs)});
}

} // namespace
