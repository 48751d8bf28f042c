// AudioConsole's XML exchange on the audiometry page, with a stand-in AudioConsole that reads
// the request and writes a real Data.xml.
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/audiometri/audioconsolexml.h"
#include "instruments/comandistrumenti.h"
#include "instruments/tests/audiometriditest.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QImageReader>
#include <QSettings>
#include <QToolButton>

using namespace vorkan;

namespace {

// The stand-in's value of a series (its index in the DATA file's order) at 250 to 8000 Hz.
int Soglia(int serie, int hz)
{
    const QList<int> frequenze{125, 250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
    // The index counts 125 Hz as 0, so 250 Hz is 1 and 8000 Hz is 10: Soglia(1, 250) is 5 * 1 + 1
    // = 6 and Soglia(3, 8000) is 53. Series 0 to 3 stay below the step of 5, so no two pairs of
    // series and frequency share a value and a swapped field shows up. A frequency outside the
    // list would give index -1 and a negative value.
    return 5 * int(frequenze.indexOf(hz)) + serie;
}

// The frequencies the page takes for each series, in the page's order. 750 and 1500 Hz are left
// out, so four series make 4 * 8 = 32 fields.
const int kHzXml[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

class AudioConsoleVisita : public test::ProvaVisita
{
protected:
    AudioConsoleVisita()
    {
        Accendi({core::Interruttore::ClienteCorvasiEgidio});
        forms::RegistraStrumentiVisita(&strumenti);
        // These values come back in the request. DAT_NAS is written month first, so '04/02/1975'
        // is 2 April and must appear there as 19750402.
        t.Esegui(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 1, 'Saldatura');"
                 u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'Anna', DAT_NAS = '04/02/1975', COD_REP = 5 "
                 u"WHERE COD_DIP = 10;"_qs);
        // Both paths end with a slash because file names are appended to them directly.
        programma = inst.Cartella() + u"AudioConsole/"_qs;
        scambio = inst.Cartella() + u"scambio/"_qs;
        QDir().mkpath(programma);
        QDir().mkpath(scambio);
        EXPECT_TRUE(
            QFile::copy(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto), programma + u"AudioConsole.exe"_qs));
        QSettings ini(programma + u"AudioConsole.ini"_qs, QSettings::IniFormat);
        ini.setValue(u"Scambio/Cartella"_qs, scambio);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetPATH_AUDIOCONSOLE_APPL(programma);
        p.SetPATH_AUDIOCONSOLE_XML(scambio);
        v = Visita(NuovaVisita(108));
        f = Apri(*v);
    }
    // The destructor body runs before the members are destroyed, so the registered pointer is
    // cleared while strumenti still exists.
    ~AudioConsoleVisita() override { forms::RegistraStrumentiVisita(nullptr); }

    // The request, then the stand-in's result.
    void Crea()
    {
        // An earlier result has to go first, or the wait below would end at once on the old file.
        QFile::remove(scambio + u"Data.xml"_qs);
        test::Controllo<QToolButton>(*f, u"Button2"_qs)->click();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(test::AttendiFile(scambio + u"Data.xml"_qs));
    }
    void Imposta(const QString &chiave, const QString &valore)
    {
        QSettings ini(programma + u"AudioConsole.ini"_qs, QSettings::IniFormat);
        ini.setValue(chiave, valore);
    }
    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    QString programma, scambio;
    // The window is opened on *v, so v is declared first: members are destroyed in reverse order
    // and f goes before the visit it was given.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST(RichiestaAudioConsole, IsOneLineOfDataMarkupInWindows1252)
{
    struct Caso {
        const char *caso;
        instruments::PazienteAudioConsole paziente;
        QByteArray attesa;
    };
    // Sex 2 becomes F, 1 becomes M and 0 an empty element, as does an invalid date. In the first
    // case the accented letter must be the single byte F2, the ampersand must be escaped and the
    // apostrophe left alone.
    const Caso casi[] = {
        {"a woman",
         {1234, u"Nicolò"_qs, u"D'Angelo & Figli"_qs, QDate(1975, 4, 2), 2, u"Saldatura"_qs, u"Officine Sarde"_qs},
         "<DATA><ACTION>CREATE</ACTION><TEST>AUDIOGRAM</TEST><PATIENT><ID>VRKN1234</ID><FIRSTNAME>Nicol\xF2"
         "</FIRSTNAME><LASTNAME>D'Angelo &amp; Figli</LASTNAME><DATE_OF_BIRTH>19750402</DATE_OF_BIRTH><SEX>F</SEX>"
         "<DEPARTMENT>Saldatura</DEPARTMENT><FIRM_SCHOOL>Officine Sarde</FIRM_SCHOOL></PATIENT></DATA>\r\n"},
        {"no sex, no birth date",
         {7, u"Luca"_qs, u"Bianchi"_qs, QDate(), 0, u"R"_qs, u"A"_qs},
         "<DATA><ACTION>CREATE</ACTION><TEST>AUDIOGRAM</TEST><PATIENT><ID>VRKN7</ID><FIRSTNAME>Luca</FIRSTNAME>"
         "<LASTNAME>Bianchi</LASTNAME><DATE_OF_BIRTH/><SEX/><DEPARTMENT>R</DEPARTMENT><FIRM_SCHOOL>A"
         "</FIRM_SCHOOL></PATIENT></DATA>\r\n"},
        {"a man", {1, u"A"_qs, u"B"_qs, QDate(2000, 12, 31), 1, u"R"_qs, u"A"_qs}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        const QByteArray richiesta = instruments::RichiestaAudioConsole(c.paziente);
        // An empty expected text, as in the last case, means that only the birth date and the sex
        // are checked.
        if (!c.attesa.isEmpty())
            EXPECT_EQ(richiesta.toStdString(), c.attesa.toStdString());
        else
            EXPECT_TRUE(richiesta.contains("<DATE_OF_BIRTH>20001231</DATE_OF_BIRTH><SEX>M</SEX>"));
    }
}

TEST_F(AudioConsoleVisita, TheStandInsResultFillsTheThresholdsAndReopenTurnsItIntoTheRequest)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"Button2"_qs)));
    Crea();
    const QByteArray richiesta = test::InstallazioneDiProva::LeggiFile(scambio + u"Patient_Data.xml"_qs);
    // The comparison stops after FIRM_SCHOOL, leaving the closing tags to the test of the whole
    // text above.
    EXPECT_TRUE(richiesta.startsWith("<DATA><ACTION>CREATE</ACTION><TEST>AUDIOGRAM</TEST><PATIENT><ID>VRKN10</ID>"
                                     "<FIRSTNAME>Anna</FIRSTNAME><LASTNAME>ROSSI</LASTNAME>"
                                     "<DATE_OF_BIRTH>19750402</DATE_OF_BIRTH><SEX>F</SEX>"
                                     "<DEPARTMENT>Saldatura</DEPARTMENT><FIRM_SCHOOL>Officine Sarde</FIRM_SCHOOL>"))
        << richiesta.toStdString();

    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"Button3"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Importazione effettuata con successo."_qs});
    // The page's order (air right, air left, bone right, bone left) from the file's series
    // (AIR_L 0, AIR_R 1, BONE_L 2, BONE_R 3).
    QStringList attese;
    // The first field is Soglia(1, 250) = 6, the eighth Soglia(1, 8000) = 51 and the ninth, where
    // air left begins, Soglia(0, 250) = 5.
    for (const int serie : {1, 0, 3, 2})
        for (const int hz : kHzXml)
            attese << QString::number(Soglia(serie, hz));
    EXPECT_EQ(test::SoglieVisita(*f), attese);

    // The stand-in started again may answer at once, so its new result is told from the old one by a
    // threshold changed before reopening.
    const QByteArray risultato = test::InstallazioneDiProva::LeggiFile(scambio + u"Data.xml"_qs);
    // The first result had 6 here, so 40 can only come from the second run. It must be set before
    // the click that starts the program.
    Imposta(u"Soglie/AIR_R250"_qs, u"40"_qs);
    test::Controllo<QToolButton>(*f, u"I_RiapriAudioConsole"_qs)->click();
    // The bytes must be those of the old result: reopening moves the file and does not rewrite it.
    // The comparison holds even if the new answer is already there, since that goes to Data.xml.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(scambio + u"Patient_Data.xml"_qs), risultato);
    // The stand-in, started again, answers the reopened request.
    const QByteArray nuovo = test::AttendiContenuto(scambio + u"Data.xml"_qs, "<AIR_R250>40</AIR_R250>");
    EXPECT_TRUE(nuovo.contains("<FIRSTNAME>Anna</FIRSTNAME>")) << nuovo.toStdString();
}

TEST_F(AudioConsoleVisita, ReopenReplacesTheRequestWithTheResult)
{
    // An old request is already in place, so reopening has to replace it. A bare QFile::rename
    // would not do, as it refuses a target that exists.
    test::InstallazioneDiProva::ScriviFile(scambio + u"Patient_Data.xml"_qs, "vecchia");
    test::InstallazioneDiProva::ScriviFile(scambio + u"Data.xml"_qs, "<DATA><PATIENT/></DATA>");
    // Without the program nothing answers: the renamed file stays as it was.
    test::Personalizzazioni()->SetPATH_AUDIOCONSOLE_APPL(inst.Cartella() + u"nessuno/"_qs);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_RiapriAudioConsole"_qs)->click();
    EXPECT_FALSE(QFileInfo::exists(scambio + u"Data.xml"_qs));
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(scambio + u"Patient_Data.xml"_qs), "<DATA><PATIENT/></DATA>");

    // The first click used up Data.xml, so the second one finds nothing to reopen and must say so.
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_RiapriAudioConsole"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il file Data.xml non è stato trovato."_qs});
}

TEST_F(AudioConsoleVisita, AResultThatCannotBeTakenChangesNoEdit)
{
    const QString file = scambio + u"Data.xml"_qs;
    struct Caso {
        const char *caso;
        QByteArray contenuto; // empty: the stand-in's, with the [Paziente] first name
        QString nome;
        QString messaggio;
    };
    // The first case changes only the case of the letters, ANNA against Anna, so the comparison of
    // names has to be case sensitive. The other two fail earlier, one in parsing and one on the
    // root element.
    const Caso casi[] = {
        {"another letter case", {}, u"ANNA"_qs,
         u"Il nominativo presente nel file Data.xml non corrisponde con quello del dipendente corrente."_qs},
        {"not well-formed", "<DATA><PATIENT><FIRSTNAME>Anna</PATIENT>", {},
         u"Sono occorsi errori nella lettura del file Data.xml : \r\nIl file \"%1\" non è un documento XML valido"_qs
             .arg(file)},
        {"another root", "<RESULT/>", {},
         u"Sono occorsi errori nella lettura del file Data.xml : \r\nIl file \"%1\" non è un file di AudioConsole: "
         u"manca l'elemento DATA."_qs.arg(file)},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        test::ImpostaSoglieVisita(*f, u"15"_qs);
        if (c.contenuto.isEmpty()) {
            Imposta(u"Paziente/FIRSTNAME"_qs, c.nome);
            Crea();
        } else {
            test::InstallazioneDiProva::ScriviFile(file, c.contenuto);
        }
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"Button3"_qs)->click();
        ASSERT_EQ(messaggi.Testi().size(), 1);
        // Only the beginning is compared, because the parser's own details may follow the text
        // about invalid XML.
        EXPECT_TRUE(messaggi.Testi().front().startsWith(c.messaggio)) << messaggi.Testi().front().toStdString();
        EXPECT_EQ(test::SoglieVisita(*f), QStringList(32, u"15"_qs));
    }
}

TEST_F(AudioConsoleVisita, AThresholdThatIsNotAWholeNumberIsLeftEmptyAndListed)
{
    // Decimals, letters and an empty text are refused, while a negative whole number such as -5 is
    // a valid threshold.
    Imposta(u"Soglie/AIR_R500"_qs, u"25.5"_qs);
    Imposta(u"Soglie/BONE_L8000"_qs, u"nr"_qs);
    Imposta(u"Soglie/AIR_L250"_qs, QString());
    Imposta(u"Soglie/AIR_R1000"_qs, u"-5"_qs);
    Crea();
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"Button3"_qs)->click();
    const QStringList soglie = test::SoglieVisita(*f);
    // The positions follow the page's order of eight fields a series: air right starts at 0, air
    // left at 8, bone right at 16 and bone left at 24, so BONE_L8000 is 24 + 7 = 31.
    EXPECT_EQ(soglie.at(1), QString());       // AIR_R500
    EXPECT_EQ(soglie.at(2), u"-5"_qs);        // AIR_R1000
    EXPECT_EQ(soglie.at(8), QString());       // AIR_L250
    EXPECT_EQ(soglie.at(31), QString());      // BONE_L8000
    EXPECT_EQ(soglie.at(0), QString::number(Soglia(1, 250)));
    // The refused names are listed in the page's order, air right before air left. They do not
    // stop the import, which still ends with its success message.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Soglie del file %1 non lette perché non sono numeri interi: AIR_R500, AIR_L250, BONE_L8000"_qs
                               .arg(scambio + u"Data.xml"_qs),
                           u"Importazione effettuata con successo."_qs}));
}

TEST_F(AudioConsoleVisita, TheChartIsSavedAsABitmapInTheUsersTemporaryFolder)
{
    // The first eight fields are the air right series, which gets 0, 10 and so on up to 70 to give
    // the chart something to draw.
    for (int i = 0; i < 8; ++i)
        test::SogliaAudio(*f, i)->setText(QString::number(10 * i));
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"Button1"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    const QString prefisso = u"Grafico salvato nel file "_qs;
    ASSERT_TRUE(messaggi.Testi().front().startsWith(prefisso));
    // The message may show the path with the platform's separators, so it is turned back to
    // slashes before being compared with the temporary folder.
    const QString file = QDir::fromNativeSeparators(messaggi.Testi().front().mid(prefisso.size()));
    EXPECT_TRUE(file.startsWith(core::GetCartellaTemp())) << file.toStdString();
    QImageReader lettore(file);
    EXPECT_EQ(lettore.format(), "bmp");
    const QImage immagine = lettore.read();
    EXPECT_FALSE(immagine.isNull());
    EXPECT_GT(immagine.width(), 0);
    QFile::remove(file);
}

} // namespace
