// AudioConsole's database exchange of the audiometry page, over SQLite tables Patient and
// Audiogram with AudioConsole's column names, and its PDF pick-up on a set clock.
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/audiometri/audioconsoledb.h"
#include "instruments/comandistrumenti.h"
#include "instruments/tests/audioconsoleditest.h"
#include "instruments/tests/audiometriditest.h"
#include "instruments/tests/databasesqlite.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace vorkan;

namespace {

// The order of these two lists matters: series 0 is R and series 3 is BONE_L, and the expected
// lists below follow series first and frequency second.
const auto &kSerie = test::kSerieAudioConsole;
const auto &kHz = test::kHzAudioConsole;
// The patient's code in AudioConsole. It links the Patient row, the form's CodiceAudioConsole
// property and the names of the PDF reports.
const QString kCodice = u"20240315090000"_qs;

// The stored threshold of a series (its index in kSerie) at a frequency.
int Valore(int serie, int hz) { return hz / 100 + serie; }

// Gives each test one open audiometry visit for employee 10 and an AudioConsole database with
// empty tables. Tests add patients and audiograms through the helpers, press the form's buttons or
// call the import, then compare messages, edits and stored hour. Two databases are in play: t is
// the program's own, while Esegui writes to the instrument's file.
class AudioConsoleDatabase : public test::ProvaVisita
{
protected:
    AudioConsoleDatabase()
    {
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio Sanna"_qs}}, {}, {}});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        core::RegistraLettoreDatabaseStrumento(&lettore);
        // The birth date is stored month first: 04/02/1975 is 2 April and matches a patient born
        // 1975-04-02.
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'Anna', DAT_NAS = '04/02/1975' WHERE COD_DIP = 10"_qs);
        file = inst.Cartella() + u"AudioConsole.mdb"_qs;
        // Ends with a separator because report names are simply appended to it.
        pdf = inst.Cartella() + u"pdf/"_qs;
        QDir().mkpath(pdf);
        EXPECT_TRUE(Esegui(test::TabelleAudioConsole()));
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_AUDIOCONSOLE(true);
        p.SetPATH_AUDIOCONSOLE_DB(file);
        p.SetAUDIOCONSOLE_PDF(pdf);
        v = Visita(NuovaVisita(108));
        // A known hour to start from: an import that succeeds replaces it, and one that fails must
        // leave 8:00.
        t.Esegui(u"UPDATE VISITE SET ORA_VIS = '8:00' WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS()));
        // Opened last, so that the settings, the employee and the stored hour are already in place
        // for whatever the form reads on opening.
        f = Apri(*v);
    }
    ~AudioConsoleDatabase() override
    {
        // Runs while the members still exist, so neither registration is left pointing to a
        // destroyed object. After it the form is destroyed before the visit it was opened on, by
        // the order of declaration.
        core::ImpostaOrologio({});
        forms::RegistraStrumentiVisita(nullptr);
        core::RegistraLettoreDatabaseStrumento(nullptr);
    }
    bool Esegui(const QString &sql) const { return test::LettoreDatabaseSqlite::Esegui(file, sql); }
    // Every patient is called Anna ROSSI, so two of them differ only in code, record number and
    // birth date. Audiograms refer to recId, not to the code.
    void Paziente(const QString &id, int recId, const char *nascita)
    {
        EXPECT_TRUE(Esegui(test::PazienteAudioConsole(id, recId, QDate::fromString(QString::fromLatin1(nascita),
                                                                                    u"yyyy-MM-dd"_qs),
                                                      u"Anna"_qs, u"ROSSI"_qs)));
    }
    // An audiogram of the patient on the day, every threshold measured but those named.
    void Audiogramma(int recId, int giorno, const QString &note = {}, const QStringList &nonMisurate = {})
    {
        QString nomi, valori;
        for (int s = 0; s < 4; ++s)
            for (const int hz : kHz) {
                // Each threshold has two columns, for example R500 and R500_STATUS. One that was
                // not measured keeps its value and gets status 0, so an import that ignored the
                // status would show a number.
                const QString c = QString::fromLatin1(kSerie[s]) + QString::number(hz);
                nomi += u", "_qs + c + u", "_qs + c + u"_STATUS"_qs;
                valori += u", %1, %2"_qs.arg(Valore(s, hz)).arg(nonMisurate.contains(c) ? 0 : 1);
            }
        // Each arg call fills the lowest marker left, so the order of the calls is the order of
        // the values. Note and values go in together, which keeps a percent sign in the note from
        // being read as a marker. The note is placed between quotes as it is and must contain no
        // apostrophe.
        EXPECT_TRUE(Esegui(u"INSERT INTO Audiogram (PatientRecId, dateYear, dateMonth, dateDay, timeHour, timeMinute, "
                           u"timeSecond, notes%1) VALUES (%2, 2024, 3, %3, 9, 5, 3, '%4'%5)"_qs.arg(nomi)
                               .arg(recId)
                               .arg(giorno)
                               .arg(note, valori)));
    }
    // Reads the database and not the open form, so a time changed only in memory is not mistaken
    // for a stored one.
    QString OraArchiviata()
    {
        return t.Scalare(u"SELECT ORA_VIS FROM VISITE WHERE COD_VIS = %1"_qs.arg(v->GetCOD_VIS())).toString();
    }
    // A report in the PDF folder, and the clock set that many seconds after it was made.
    QString Referto(const QString &nome, int secondiDopo)
    {
        const QString percorso = pdf + nome;
        test::InstallazioneDiProva::ScriviFile(percorso, test::PdfUnaPagina("referto"));
        // The clock is set from the file's own time, so the report's age is exact however slowly
        // the test runs. It remains set afterwards.
        test::OrologioDopoIlFile(percorso, secondiDopo);
        return percorso;
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    test::LettoreDatabaseSqlite lettore;
    QString file, pdf;
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(AudioConsoleDatabase, TheDaysAudiogramFillsTheEditsStoresTheTimeAndFilesThePdf)
{
    Paziente(kCodice, 7, "1975-04-02");
    Paziente(u"20230101000000"_qs, 8, "1975-04-03"); // another birth date
    Audiogramma(7, 14);                             // another day
    Audiogramma(8, 15);
    // The only row that fits both the patient and the day, 15 March; the two before it each fail
    // on one of these.
    Audiogramma(7, 15, u"Ipoacusia lieve"_qs, {u"R500"_qs, u"BONE_L8000"_qs});
    auto *diagnosi = f->findChild<QPlainTextEdit *>(u"MLM_AudioDiagnosi"_qs);
    ASSERT_NE(diagnosi, nullptr);
    // The diagnosis already has the text of the audiogram's note and must not get it twice, while
    // the notes below receive it as a new line after their own.
    diagnosi->setPlainText(u"Ipoacusia lieve"_qs);
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"Nota"_qs);
    // A threshold from before the import. No expected value is 99, the highest being 83, so it
    // would be noticed if left in place.
    test::SogliaAudio(*f, 1)->setText(u"99"_qs);
    const QString referto = Referto(u"Audiogramma "_qs + kCodice + u".pdf"_qs, 60);
    // The export puts the surname on the clipboard, and a completed import is expected to empty
    // it.
    QGuiApplication::clipboard()->setText(u"ROSSI"_qs);

    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_ImpAudioConsole"_qs)));
    test::Controllo<QToolButton>(*f, u"I_ImpAudioConsole"_qs)->click();

    EXPECT_EQ(messaggi.Testi(), QStringList{u"Audiometria pdf copiata con successo."_qs});
    QStringList attese;
    for (const int s : {0, 1, 2, 3})
        for (const int hz : {250, 500, 1000, 2000, 3000, 4000, 6000, 8000})
            attese << QString::number(Valore(s, hz));
    // A position is series times 8 plus the place of the frequency: R500 is 0 * 8 + 1, and
    // BONE_L8000 is 3 * 8 + 7 = 31, the last of 32.
    attese[1].clear();  // R500 not measured, though a value is stored
    attese[31].clear(); // BONE_L8000
    EXPECT_EQ(test::SoglieVisita(*f), attese);
    EXPECT_EQ(diagnosi->toPlainText(), u"Ipoacusia lieve"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText(), u"Nota\nIpoacusia lieve"_qs);
    // Hour 9, minute 5 and second 3 are joined without leading zeros. The next check wants the
    // same text in the form's record, so that saving the form cannot bring 8:00 back.
    EXPECT_EQ(OraArchiviata(), u"9:5:3"_qs);
    EXPECT_EQ(f->Visita().GetORA_VIS(), u"9:5:3"_qs);
    EXPECT_EQ(f->property("CodiceAudioConsole").toString(), kCodice);
    // The copy is named by the program's date, so the expected name must come from the set clock
    // and not from the real one.
    EXPECT_EQ(test::RefertiCopiati(), QStringList{u"AUDIOMETRIA DEL %1.pdf"_qs.arg(core::Adesso().date().toString(u"ddMMyyyy"_qs))});
    EXPECT_TRUE(QFileInfo::exists(referto)); // copied, not moved
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(AudioConsoleDatabase, NoAudiogramOrTwoOnTheDayChangeNothing)
{
    const QString messaggio = u"Non è stata trovata l'audiometria nel database (oppure le audiometrie sono più di 1 "
                              u"nel medesimo giorno)."_qs;
    Paziente(kCodice, 7, "1975-04-02");
    // The database is not emptied between turns, so zero has to come first; the second turn then
    // adds two audiograms of the same day.
    for (const int audiogrammi : {0, 2}) {
        SCOPED_TRACE(audiogrammi);
        for (int i = 0; i < audiogrammi; ++i)
            Audiogramma(7, 15, u"nota"_qs);
        // Fills all 32 edits with one value, so that a threshold changed or cleared by the refused
        // import stands out.
        test::ImpostaSoglieVisita(*f, u"15"_qs);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpAudioConsole"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{messaggio});
        EXPECT_EQ(test::SoglieVisita(*f), QStringList(32, u"15"_qs));
        EXPECT_EQ(OraArchiviata(), u"8:00"_qs);
        EXPECT_TRUE(test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->toPlainText().isEmpty());
        // Although the patient is found, the code must not stay on the form when there is no
        // single audiogram.
        EXPECT_TRUE(f->property("CodiceAudioConsole").toString().isEmpty());
    }
}

TEST_F(AudioConsoleDatabase, MissingSettingsOrEmployeeDataStopTheImport)
{
    const QString dati = u"E' necessario impostare il Cognome, Nome, Data nascita e Data visita.\r\n"
                         u"Qualcuna di queste informazioni non è correttamente impostata."_qs;
    struct Caso {
        const char *caso;
        QString database;
        QString sql;
        QString messaggio;
    };
    // The order matters, because each statement changes the same employee: the last row gives the
    // name back before removing the birth date, so only one thing is missing at a time. In the
    // first row the path is set but no file exists there.
    const Caso casi[] = {
        {"no database", inst.Cartella() + u"manca.mdb"_qs, {},
         u"Non è stato impostato il percorso del database nelle Personalizzazioni."_qs},
        {"no first name", file, u"UPDATE DIPENDENTI SET NOME = '' WHERE COD_DIP = 10"_qs, dati},
        {"no birth date", file, u"UPDATE DIPENDENTI SET NOME = 'Anna', DAT_NAS = NULL WHERE COD_DIP = 10"_qs, dati},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        test::Personalizzazioni()->SetPATH_AUDIOCONSOLE_DB(c.database);
        if (!c.sql.isEmpty())
            t.Esegui(c.sql);
        // Opened again after the change, so the form works on the new data. The new form is built
        // before the old one is destroyed.
        f = Apri(*v);
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpAudioConsole"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
    }
}

TEST_F(AudioConsoleDatabase, ThePdfPickUpTakesOnlyARecentLowerCasePdfOfThePatient)
{
    struct Caso {
        const char *caso;
        QString nome;
        int secondiDopo;
        bool presa;
    };
    // The limit on age lies between 7 and 8 minutes: 420 seconds is accepted and 480 is not. The
    // last two rows have age 0, so only their names can be the reason for refusing them.
    const Caso casi[] = {
        {"made a minute ago", kCodice + u"_a.pdf"_qs, 60, true},
        {"made in 7 minutes", kCodice + u"_b.pdf"_qs, 420, true},
        {"made 8 minutes ago", kCodice + u"_c.pdf"_qs, 480, false},
        {"upper-case extension", kCodice + u"_d.PDF"_qs, 0, false},
        {"another patient", u"20230101000000_e.pdf"_qs, 0, false},
    };
    // Set by hand in place of the database import, because the pick-up takes the patient's code
    // from this property.
    f->setProperty("CodiceAudioConsole", kCodice);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Both folders are emptied at each turn, or the copy or the accepted report of an earlier
        // row would be counted again.
        QDir(core::GetCartellaDocumenti()).removeRecursively();
        QDir().mkpath(core::GetCartellaDocumenti());
        for (const QString &vecchio : QDir(pdf).entryList(QDir::Files))
            QFile::remove(pdf + vecchio);
        Referto(c.nome, c.secondiDopo);
        messaggi.Pulisci();
        instruments::ImportaPdfAudioConsole(*f);
        EXPECT_EQ(messaggi.Testi(), QStringList{c.presa ? u"Audiometria pdf copiata con successo."_qs
                                                        : u"Non è stato trovato il file pdf da importare."_qs});
        EXPECT_EQ(test::RefertiCopiati().size(), c.presa ? 1 : 0);
    }
    // The practice of IsClienteCorvasi names the report by the code and today's date.
    Accendi({core::Interruttore::ClienteCorvasi});
    QDir(core::GetCartellaDocumenti()).removeRecursively();
    QDir().mkpath(core::GetCartellaDocumenti());
    // Day and month have no leading zero in the report's name, 5-3-2024, while the copy's name has
    // them, 05032024.
    test::InstallazioneDiProva::ScriviFile(pdf + kCodice + u"_5-3-2024.pdf"_qs, test::PdfUnaPagina("referto"));
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    messaggi.Pulisci();
    instruments::ImportaPdfAudioConsole(*f);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Audiometria pdf copiata con successo."_qs});
    EXPECT_EQ(test::RefertiCopiati(), QStringList{u"AUDIOMETRIA DEL 05032024.pdf"_qs});
    // One day later the same report is still in the folder, but its name carries the day before
    // and it must not be found.
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 6), QTime(9, 0)));
    messaggi.Pulisci();
    instruments::ImportaPdfAudioConsole(*f);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato trovato il file pdf da importare."_qs});
    // The switch goes off here so that the remaining checks follow the ordinary rule again.
    test::SpegniInterruttori();

    // Without AudioConsole's code no report is taken; without a PDF folder nothing is said.
    f->setProperty("CodiceAudioConsole", QString());
    messaggi.Pulisci();
    instruments::ImportaPdfAudioConsole(*f);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato trovato il file pdf da importare."_qs});
    test::Personalizzazioni()->SetAUDIOCONSOLE_PDF(QString());
    messaggi.Pulisci();
    instruments::ImportaPdfAudioConsole(*f);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(AudioConsoleDatabase, TheExportFindsAnExistingPatientAndCannotInsertANewOne)
{
    Paziente(kCodice, 7, "1975-04-02");
    // Both patients match the employee's name and birth date. The code expected is that of the row
    // inserted first, with record number 7, although the other code is lower.
    Paziente(u"20240101000000"_qs, 9, "1975-04-02");
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspAudioConsole"_qs)));
    test::Controllo<QToolButton>(*f, u"I_EspAudioConsole"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dipendente già esistente in AudioConsole. Codice : "_qs + kCodice});
    EXPECT_EQ(f->property("CodiceAudioConsole").toString(), kCodice);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"ROSSI"_qs);

    // Month first again: 3 April 1975, which neither patient has. The form is reopened so that the
    // export looks for the new date.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_NAS = '04/03/1975' WHERE COD_DIP = 10"_qs);
    f = Apri(*v);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_EspAudioConsole"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Funzione non disponibile su questa piattaforma: inserimento del "
                                            u"dipendente nel database di AudioConsole (Microsoft Access)."_qs});
    // With no patient found and none inserted, there is no code to keep; otherwise a later pick-up
    // would look for reports of a patient who does not exist.
    EXPECT_TRUE(f->property("CodiceAudioConsole").toString().isEmpty());
    EXPECT_FALSE(test::Controllo<QLabel>(*f, u"L_AudioConsole_Finito"_qs)->isVisible());
}

} // namespace
