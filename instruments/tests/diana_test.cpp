// The Diana exchange of the visit window, with a stand-in Diana that reads the request and
// writes a real clinical document and PDF.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/tests/segnisostanze.h"
#include "tests/support/attesafile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace vorkan;

namespace {

// Opens a visit window already set up for the exchange. The worker, the settings and the visit's
// date are written before the record is loaded and the window opened, so a test that needs other
// values at opening cannot get them by changing the database later.
class DianaVisita : public test::ProvaVisita
{
protected:
    DianaVisita()
    {
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Dott. Nicolò Sanna"_qs}}, {}, {}});
        // The root under which the employee's folder lives must exist, or the filing would fail in
        // the tests that expect it to succeed.
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'ANNA', COD_FIS = 'RSSNNA80A41B354X', "
                 u"DAT_NAS = '01/01/1980' WHERE COD_DIP = 10;"_qs);
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGES_DIANA(true);
        p.SetDIANA_PATH_INSTALL(QString::fromUtf8(vorkan::test::percorsi::StrumentoFinto));
        const int codice = NuovaVisita(105);
        // The date is month first: 03/05 is 5 March, the day the tests look for in the name of the
        // filed copy.
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/05/2024' WHERE COD_VIS = %1;"_qs.arg(codice));
        v = Visita(codice);
        f = Apri(*v);
    }
    // The registered pointer is to a member of this object, so it is withdrawn before the members
    // are destroyed.
    ~DianaVisita() override { forms::RegistraStrumentiVisita(nullptr); }

    // The request, then the stand-in's document.
    QString Esporta()
    {
        test::Controllo<QToolButton>(*f, u"I_EspDiana"_qs)->click();
        const QString risultato = f->property("FileRisultatoDiana").toString();
        EXPECT_TRUE(test::AttendiFile(risultato)) << risultato.toStdString();
        return risultato;
    }
    // One character for each row of the substances table: N negative, P positive, - unmarked.
    // "-N----P" means the second row is negative and the seventh positive.
    QString Segni() const
    {
        return test::SegniSostanze(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs));
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    // Members are destroyed in reverse order, so the window goes before the record it was opened
    // on, and both before the instruments' commands.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(DianaVisita, RequestDocumentMarksAndTheFiledPdf)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspDiana"_qs)));
    // Import with no request made yet: the answer must be the missing output file, not a failure
    // on an empty path.
    test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Il file di output non è stato trovato."_qs});

    const QString risultato = Esporta();
    const QString richiesta = f->property("FileRichiestaDiana").toString();
    EXPECT_TRUE(richiesta.startsWith(core::GetCartellaTempWindows()));
    EXPECT_NE(richiesta, risultato);
    const QByteArray xml = test::InstallazioneDiProva::LeggiFile(richiesta);
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\"?>")) << xml.toStdString();
    // The ò of the doctor's name is the single byte F2, as in Windows-1252; UTF-8 would write C3
    // B2. The space after it ends the hex escape. An absent document number still gives its
    // element, empty.
    for (const char *parte : {"<firstname>ANNA</firstname>", "<lastname>ROSSI</lastname>",
                              "<company>Officine Sarde</company>", "<birth_date>01/01/1980</birth_date>",
                              "<fiscal_code>RSSNNA80A41B354X</fiscal_code>", "<document_number />",
                              "<firstname>Dott. Nicol\xF2 Sanna</firstname>"})
        EXPECT_TRUE(xml.contains(parte)) << parte;

    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Importszione effettuata correttamente."_qs});
    // MOP negative, THC positive; lower-case codes, three cells, th cells and BUP (no row) skipped.
    EXPECT_EQ(Segni(), u"-N----P"_qs);
    const QString copia = core::GeneraNomeFileDrugTest(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs, QDate(2024, 3, 5));
    // The path above comes from the naming function, so the name is also compared with a literal:
    // day, month and year in that order, 05 03 2024.
    EXPECT_EQ(QFileInfo(copia).fileName(), u"DRUG TEST05032024.pdf"_qs);
    EXPECT_TRUE(test::InstallazioneDiProva::LeggiFile(copia).startsWith("%PDF-"));
    // Diana's files are gone from the private temporary folder.
    EXPECT_FALSE(QFileInfo::exists(richiesta));
    EXPECT_FALSE(QFileInfo::exists(risultato));
}

TEST_F(DianaVisita, AnotherWorkerOrADocumentWithoutItsPatientMarksNothing)
{
    const QString risultato = Esporta();
    QByteArray cda = test::InstallazioneDiProva::LeggiFile(risultato);
    // The given name and the family name change places. Both words are still in the document, so
    // the check has to compare each name with its own field, not merely find the two words.
    cda.replace("<given>ANNA</given><family>ROSSI</family>", "<given>ROSSI</given><family>ANNA</family>");
    test::InstallazioneDiProva::ScriviFile(risultato, cda);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)->click();
    const QString pdf = f->property("FilePdfDiana").toString();
    // The message ends with the path of the original PDF, so the user can still find the report
    // that was not filed.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"ATTENZIONE!!! Il file generato non è del lavoratore correntemente visitato.\r\n"
                          u"Il referto non è stato archiviato, il file originale è rimasto in : "_qs
                          + pdf});
    EXPECT_EQ(Segni(), u"-------"_qs);
    // Diana's files are kept: they hold the only copy of the result.
    EXPECT_TRUE(QFileInfo::exists(risultato));
    EXPECT_TRUE(QFileInfo::exists(pdf));

    // A new request, whose result is then replaced by well-formed XML that has no patient. The
    // error must name both the file and the element it lacks.
    const QString senza = Esporta();
    test::InstallazioneDiProva::ScriviFile(
        senza, "<ClinicalDocument xmlns=\"urn:hl7-org:v3\"><component/></ClinicalDocument>");
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().contains(senza) && messaggi.Testi().first().contains(u"recordTarget"_qs));
    EXPECT_EQ(Segni(), u"-------"_qs);
}

// Runs the same export and import under three obstacles to the filing: no usable document root, a
// folder standing at the copy's own path, and a protection that fails. In each the result files
// must survive and the message must give the path of the PDF.
TEST_F(DianaVisita, AReportThatCannotBeFiledKeepsDianasFilesAndSaysWhereTheyAre)
{
    const QString copia = core::GeneraNomeFileDrugTest(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs,
                                                       QDate(2024, 3, 5));
    // The last character is cut off because the path is used below as the name of a plain file,
    // which cannot end in a separator.
    QString radice = core::GetCartellaDocumenti();
    radice.chop(1);
    // The functions capture the local variables by reference, so they may run only within this
    // test, as the loop does.
    const struct Caso {
        const char *caso;
        std::function<void()> prepara, ripristina;
        QString primaRiga; // the message's first line
    } casi[] = {
        {"a document root that is a file",
         [&] {
             // The whole folder is removed first, since a file cannot take the name of an existing
             // folder. With a file there, no folder can be created below it.
             QDir(radice).removeRecursively();
             test::InstallazioneDiProva::ScriviFile(radice, "non una cartella");
         },
         [&] {
             // The file has to go before the folder of the same name can be made again.
             QFile::remove(radice);
             QDir().mkpath(core::GetCartellaDocumenti());
         },
         forms::MessaggioCartellaNonDisponibile},
        {"a copy that cannot be written", [&] { QDir().mkpath(copia); }, [&] { QDir(copia).removeRecursively(); },
         u"Errori occorsi durante la copia del file pdf : "_qs},
        // No documents password: the protection fails, and no plain copy is left.
        {"a copy that cannot be protected", [&] { test::Personalizzazioni()->SetGEST_DOC_CRY(true); },
         [&] { test::Personalizzazioni()->SetGEST_DOC_CRY(false); },
         u"Errori occorsi durante la copia del file pdf : "_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString risultato = Esporta();
        const QString richiesta = f->property("FileRichiestaDiana").toString();
        const QString pdf = f->property("FilePdfDiana").toString();
        // The export waits for the document alone. The PDF is a second file, and it must be there
        // before the obstacle is set up, or the checks on it would depend on timing.
        ASSERT_TRUE(test::AttendiFile(pdf));
        c.prepara();
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)->click();
        // Undone right after the click and before the checks: the next case starts with an export
        // and an import that need normal conditions apart from their own obstacle.
        c.ripristina();
        ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
        const QString testo = messaggi.Testi().front();
        // Only the start and the end of the message are compared, because the detail between them
        // depends on the cause.
        EXPECT_TRUE(testo.startsWith(c.primaRiga)) << testo.toStdString();
        EXPECT_TRUE(testo.endsWith(u"\r\nIl referto non è stato archiviato, il file originale è rimasto in : "_qs + pdf))
            << testo.toStdString();
        for (const QString &file : {richiesta, risultato, pdf})
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_FALSE(QFileInfo(copia).isFile());
        // Searches by prefix, so a partial copy left under another extension is found too.
        EXPECT_TRUE(QDir(QFileInfo(copia).path()).entryList({u"DRUG TEST*"_qs}, QDir::Files).isEmpty());
    }
    // The messages are cleared at the start of a round, so after the loop the list still holds
    // those of the last case. That makes the order of the cases matter: the protection failure has
    // to stay last.
    const QString protetto = u"Il file "_qs + copia + u" non è stato protetto."_qs;
    EXPECT_TRUE(messaggi.Testi().front().contains(protetto)) << messaggi.Testi().front().toStdString();
}

} // namespace
