// The Merluzzi and MPB imports of the visit window over the instrument-database interface,
// with the practice's "Audiometria.mde" stood in for by a SQLite file of its columns.
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/tests/databasesqlite.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"

#include <QDir>

using namespace vorkan;

namespace {

// Puts a SQLite file where the imports look for the practice's database and registers a reader for
// it. The tests add rows with Riga, open the window and click the import or export buttons.
class AudiometriaAccess : public test::ProvaVisita
{
protected:
    AudiometriaAccess()
    {
        inst.ImpostaRoot(inst.Cartella());
        // The doubled quote is SQL's way to write one apostrophe, so the stored name is D'ANGELO
        // ANNA and the import has to cope with it in its search. The month-first birth date is the
        // 1975-04-02 that Riga writes.
        t.Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = 'D''ANGELO ANNA', DAT_NAS = '04/02/1975' WHERE COD_DIP = 10"_qs);
        core::RegistraLettoreDatabaseStrumento(&lettore);
        QDir().mkpath(core::GetCartellaUtility());
        file = core::GetCartellaUtility() + u"Audiometria.mde"_qs;
        // The Merluzzi columns hold whole numbers, while the 2002 pair is text and can carry a
        // decimal comma such as 12,5.
        EXPECT_TRUE(test::LettoreDatabaseSqlite::Esegui(
            file, u"CREATE TABLE Audiometria (\"Id paziente\" INTEGER, Nominativo TEXT, \"Data nascita\" DATETIME, "
                  u"\"Data esame\" DATETIME, MerluzDx INTEGER, MerluzSin INTEGER, MerluzDx2002 TEXT, "
                  u"MerluzSin2002 TEXT);"_qs));
    }
    // Clears the registration while the member lettore still exists.
    ~AudiometriaAccess() override { core::RegistraLettoreDatabaseStrumento(nullptr); }
    void Riga(const char *nominativo, const char *esame, int dx, int sx, const char *mpbDx, const char *mpbSx)
    {
        // The texts go between quotes as they are, so callers must double an apostrophe
        // themselves. The first arg fills %1 and %2, and each later one takes the lowest marker
        // left: dx %3, sx %4, then the two MPB texts. Patient id and birth date are the same in
        // each row, so only name and exam date tell rows apart.
        EXPECT_TRUE(test::LettoreDatabaseSqlite::Esegui(
            file, u"INSERT INTO Audiometria VALUES (1, '%1', '1975-04-02 00:00:00', '%2 00:00:00', %3, %4, '%5', '%6')"_qs
                      .arg(QString::fromUtf8(nominativo), QString::fromLatin1(esame))
                      .arg(dx)
                      .arg(sx)
                      .arg(QString::fromUtf8(mpbDx), QString::fromUtf8(mpbSx))));
    }
    std::unique_ptr<forms::TF_Visita> ApriAudiometria()
    {
        // The visit is kept in the fixture because the returned window works on it and has to be
        // destroyed first, as the tests' local variable is.
        visita = Visita(NuovaVisita(108));
        return Apri(*visita);
    }

    test::InstallazioneDiProva inst;
    test::LettoreDatabaseSqlite lettore;
    QString file;
    std::unique_ptr<records::TR_Visita> visita;
};

TEST_F(AudiometriaAccess, OneMatchingRowFillsTheEditsAndASecondOneIsNotFound)
{
    // Only this row has both the right name and the visit's date. The next differs in the date and
    // the third in the name, and their 8s and 9s would reveal a wrong match.
    Riga("D''ANGELO ANNA", "2024-03-15", 2, 3, "12,5", "7");
    Riga("D''ANGELO ANNA", "2024-03-16", 8, 8, "8", "8");
    Riga("ROSSI ANNA", "2024-03-15", 9, 9, "9", "9");
    auto f = ApriAudiometria();
    test::Controllo<QToolButton>(*f, u"SB_ImportMerluzziFromAccess"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dati Merluzzi importati."_qs});
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziDx"_qs)->text(), u"2"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziSx"_qs)->text(), u"3"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"SB_ImportMPBFromAccess"_qs)->click();
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MPBDx"_qs)->text(), u"12,5"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MPBSx"_qs)->text(), u"7"_qs);

    // A second row for the same person and day, added with the window open, makes the match
    // ambiguous. The import must see it, so it has to read the file again at each click, and it
    // then reports not found instead of choosing a row.
    Riga("D''ANGELO ANNA", "2024-03-15", 4, 4, "4", "4");
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"SB_ImportMerluzziFromAccess"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().contains(u"ATTENZIONE!!! Audiometria non trovata : "_qs))
        << messaggi.Testi().front().toStdString();
    // The failed import leaves 0 in its own field, while the MPB value stays because that import
    // was not run again.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziDx"_qs)->text(), u"0"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MPBDx"_qs)->text(), u"12,5"_qs);
}

TEST_F(AudiometriaAccess, TheExportSaysAccessCannotBeWrittenAndChangesNothing)
{
    Riga("D''ANGELO ANNA", "2024-03-15", 2, 3, "1", "1");
    const QByteArray prima = test::InstallazioneDiProva::LeggiFile(file);
    auto f = ApriAudiometria();
    // Counted after the window is open, so that only a save caused by the export click would
    // change the number.
    const qint64 salvataggi = RigheVisitaRiscritte();
    test::Controllo<QToolButton>(*f, u"SB_ExportToAccess"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Funzione non disponibile su questa piattaforma: Microsoft Access."_qs});
    EXPECT_EQ(RigheVisitaRiscritte(), salvataggi);
    // Comparing all the bytes also catches a write that would leave the rows looking the same.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(file), prima);
}

} // namespace
