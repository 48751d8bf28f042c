// The prints of this version behind the dispatcher: the certificate options window, the
// employee list and the medical-record and certificate templates; every other kind says it
// is still to come.
#include "documents/output/stampe/stampeprogramma.h"

#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentiprotetti.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"
#include "documents/output/stampe/determinantisalute.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "forms/registry/f_elencodipendentitosvani.h"
#include "forms/visit/f_stampaidoneita.h"
#include "records/company/azienda.h"
#include "records/exams/vis_titmus.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/nodimodello.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

class StampeProgramma : public test::ProvaSuArchivio
{
protected:
    // The archive is filled in the constructor, after the base has opened it, so each test starts
    // with the same rows and changes them without touching the others.
    StampeProgramma() { t.Esegui(test::kArchivioStampe); }

    test::RegistratoreMessaggi messaggi;
};

// The template prints of a visit, and those of its exam rows.
const QList<int> kModelliVisita{18, 21, 22, 28, 37, 38, 42, 43, 44, 54,  57,  66,  71,  72,  73,
                                74, 75, 89, 90, 91, 92, 93, 97, 98, 103, 108, 109, 114, 117, 118};
// The template prints of a company that the dispatcher hands the codes as they are.
const QList<int> kModelliDiretti{17, 112};
// The company's letters, notices and protocols, on the company the dispatcher loaded.
const QList<int> kLettereAzienda{6, 48, 49, 50, 51, 52, 53, 56, 61, 68, 78};
// The company's documents of a period, which ask it first.
const QList<int> kModuliPeriodo{47, 59, 113};
// The print-option windows of the document-output folder.
const QList<int> kFinestreOpzioni{1, 2, 3, 7, 9, 10, 11, 12, 13, 14, 23, 24, 25, 41};
// The list prints and exports.
const QList<int> kElenchi{15, 16, 26, 27, 34, 46, 58, 64, 79, 100};
// The company's batches on templates over a period, the privacy batch and the exam batches.
const QList<int> kMultipleModelli{39, 40, 65, 88, 94, 115, 104, 105, 106, 107};
// Apart from the availability check, of these kinds only 33 is printed in the tests below, in a
// test of its own; they are not in the loop that expects the missing-template message.
const QList<int> kModelliEsami{19, 20, 29, 30, 33, 35, 36, 55, 63, 67, 69, 70, 80, 81, 83, 86, 87, 95, 99, 101, 102, 110, 111};

TEST_F(StampeProgramma, OnlyTheKindsOfThisVersionAreThere)
{
    // The comparison works both ways: a kind in a list must be available and a kind in none must
    // not be, so a new print fails here until its number is added. Kinds 45 and 96 count as not
    // available because nothing has registered their reports, which is why the tests that do so
    // must undo it.
    for (int tipo = 1; tipo <= 118; ++tipo)
        EXPECT_EQ(documents::StampaDisponibile(tipo),
                  tipo == 8 || tipo == 31 || tipo == 32 || tipo == 62 || tipo == 76 || tipo == 77 || tipo == 82 || kModelliVisita.contains(tipo) || kModelliEsami.contains(tipo)
                      || kModelliDiretti.contains(tipo) || kLettereAzienda.contains(tipo) || tipo == 60
                      || kFinestreOpzioni.contains(tipo) || kElenchi.contains(tipo) || kModuliPeriodo.contains(tipo)
                      || kMultipleModelli.contains(tipo))
            << tipo;
    // A template print still to come: the answer, and nothing loaded or opened.
    documents::StampaDocumento(test::RichiestaDiProva(85));
    documents::StampaDocumento(test::RichiestaDiProva(4));
    // One message for each of the two requests, 85 and 4, with the same text. The exact list also
    // shows that neither went further and stopped at a template or a record.
    EXPECT_EQ(messaggi.Testi(), QStringList(2, core::MessaggioFunzioneNonDisponibile));
}

// Kind 96 is there once the reports install the health-determinants report, which gets
// the company the dispatcher loaded.
TEST_F(StampeProgramma, TheHealthDeterminantsReportOnceInstalled)
{
    // Takes the place of the real report: it notes the name of the company it receives and hands
    // back a path, as if the user had chosen one.
    struct Determinanti : documents::DeterminantiSalute {
        void StampaDeterminantiSalute(records::TR_Azienda &azienda, QString &percorso) override
        {
            aziende << azienda.GetNOM_AZI();
            percorso = u"scelto.docx"_qs;
        }
        QStringList aziende;
    } determinanti;
    EXPECT_FALSE(documents::StampaDisponibile(96));
    // The registration holds a plain pointer to a local object and outlives the test, so it must
    // be taken back before that object goes. Nothing between here and there can leave the test
    // early.
    documents::RegistraDeterminantiSalute(&determinanti);
    EXPECT_TRUE(documents::StampaDisponibile(96));
    documents::StampaDocumento(test::RichiestaDiProva(96));
    documents::RegistraDeterminantiSalute(nullptr);
    // A single name, read from the record passed in, shows that the report ran once and that the
    // company of the request had already been loaded.
    EXPECT_EQ(determinanti.aziende, QStringList{u"ALFA SRL"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

// Kind 45 is there once the reports install the health report's steps; it then reaches
// the report's template.
TEST_F(StampeProgramma, TheHealthReportOnceInstalled)
{
    // The steps do nothing because the print is expected to stop at the missing template; they
    // exist so that the kind counts as installed.
    struct Passi : documents::PassiRelazioneSanitaria {
        QList<int> ApriOpzioni(int) override { return {}; }
        void Genera(const documents::DatiRelazioneSanitaria &) override { }
    } passi;
    EXPECT_FALSE(documents::StampaDisponibile(45));
    documents::RegistraPassiRelazioneSanitaria(&passi);
    EXPECT_TRUE(documents::StampaDisponibile(45));
    documents::StampaDocumento(test::RichiestaDiProva(45));
    // Taken back before the assertion below, which leaves the test when it fails: in that case the
    // registration would keep pointing at a dead object, and kind 45 would appear available to the
    // tests that follow.
    documents::RegistraPassiRelazioneSanitaria(nullptr);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(
        messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs))
        << messaggi.Testi().front().toStdString();
}

// The Titmus window's print is the Titmus template print of the window's record.
TEST_F(StampeProgramma, TheTitmusWindowsPrintReachesTheTitmusTemplate)
{
    // A record in insert state, not read from the archive, with the visit code as the only value
    // set here. The print takes the visit from it, as the window does before its data is saved.
    records::TR_Vis_Titmus record(core::tstrInsert);
    record.SetCOD_VIS(100);
    documents::StampaTitmusModello stampa;
    stampa.Stampa(nullptr, record, u"note"_qs, QDate(2024, 3, 5), 10);
    // The message about the Titmus template is the proof of the route: there is no templates
    // folder, so the print goes as far as looking for its own file and says which one is lacking.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per il Titmus : "_qs))
        << messaggi.Testi().front().toStdString();
}

TEST_F(StampeProgramma, TheOptionWindowsOpenWithTheSelectionsCodes)
{
    QWidget proprietario;
    for (const int tipo : kFinestreOpzioni) {
        // The sample request names company 1, department 3, employee 10 and visit 100 unless told
        // otherwise; the codes expected in this and the following tests come from there.
        documents::RichiestaStampaDocumento r = test::RichiestaDiProva(tipo);
        r.proprietario = &proprietario;
        QString aperta;
        // The option windows are modal, so the print does not return until the window is closed.
        // The timer has to be set up before the call, and its callback must close the window or
        // the test would hang.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<documents::TF_StampaOpzioniDocumento *>(w);
            if (!f)
                return;
            // The codes are read while the window is open and kept as text, since they are
            // compared after it has closed.
            aperta = f->objectName() + u'|' + QString::number(f->GetTipoDocumento()) + u'|'
                + QString::number(f->GetCodiceAzienda()) + u'|' + QString::number(f->GetCodiceVisita());
            f->close();
        });
        documents::StampaDocumento(r);
        // The self-certification, the health report and the protocol are company documents:
        // the visit code is not handed over.
        const QString visita = tipo == 7 || tipo == 2 || tipo == 3 ? u"0"_qs : u"100"_qs;
        // Only the tail is compared: kind 9 must end in "|9|1|100" and kind 7 in "|7|1|0". The
        // object name in front is there to tell in a failure which window came up. When no window
        // opens the text stays empty and the check fails.
        EXPECT_TRUE(aperta.endsWith(u'|' + QString::number(tipo) + u"|1|"_qs + visita))
            << tipo << aperta.toStdString();
    }
}

TEST_F(StampeProgramma, TheVisitKindsReachTheirTemplatePrints)
{
    // No templates folder here: each print stops at its template with its own message.
    for (int tipo : kModelliVisita + kModelliDiretti + kLettereAzienda) {
        // Emptied before each kind so that exactly one message can be asserted: none would mean
        // that the kind reached no print, two that it went on after the missing template.
        messaggi.Pulisci();
        documents::StampaDocumento(test::RichiestaDiProva(tipo));
        ASSERT_EQ(messaggi.Testi().size(), 1) << tipo;
        EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo "_qs))
            << tipo << " " << messaggi.Testi().front().toStdString();
    }
}

TEST_F(StampeProgramma, TheInspectionReportNeedsTheInspectionOfTheDay)
{
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(60);
    // The day is given without a time, which QDateTime takes as midnight. No inspection of that
    // day is in the archive.
    r.dataSopralluogo = QDateTime(QDate(2024, 5, 6), QTime());
    documents::StampaDocumento(r);
    // Kind 60 looks for the inspection before its template, so this is the only message, although
    // the template is lacking too. The text is compared whole, line break included.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sopralluogo non presente non trovata in archivio.\r\n"
                                            "E' necessario prima inserire il sopralluogo all'interno dell'azienda."_qs});
}

// Company 7's inspection of the day, printed on its template with the address of the site
// the request names.
class SopralluogoSuModello : public test::ArchivioModelli
{
};

TEST_F(SopralluogoSuModello, TheInspectionReportHasTheAddressOfTheSiteOfTheRequest)
{
    // The inspection is stored with COD_STA 0 and the request asks for site 3, two values that
    // differ on purpose: the address found in the document can then come from the request alone
    // and not from the inspection's row.
    t.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (3, 7, 'Deposito', 'Cabras', 'OR', 'Via Mare 2');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO) VALUES (7, '2025-05-06', 0, 'Cortile')
)SQL"_qs);
    documents::TDocumentoWord modello;
    modello.Nuovo();
    test::RigaConSegnalibro(modello, "sedeStabilimento", "NESSUNA", 900);
    ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + u"sopralluogo.docx"_qs).ok);
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(60, 7);
    // Must be the same day as DAT_SOP in the row above, since the inspection is looked up by its
    // day; with another one the print would stop at the message of the missing inspection.
    r.dataSopralluogo = QDate(2025, 5, 6).startOfDay();
    r.stabilimento = 3;
    documents::StampaDocumento(r);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(FileUscita().size(), 1);
    const QString testo = Testo(dialogo.cartella + FileUscita().front());
    // The address is put together from three columns: Cabras from COM_STA, OR in brackets from
    // PRO_STA, Via Mare 2 from IND_STA.
    EXPECT_TRUE(testo.contains(u"sedeStabilimento: Cabras (OR) Via Mare 2"_qs)) << testo.toStdString();
    // Read with value(0), which gives an empty request when the save dialog was not reached, so
    // the check fails without an index out of range.
    EXPECT_EQ(dialogo.richieste.value(0).descrizione, u"SOPRALLUOGO DEPO"_qs);
}

TEST_F(StampeProgramma, ThePrivacyNoticeGoesToEachSelectedEmployeeOrToTheOneOfTheRequest)
{
    // Each employee found reaches the template print; one not in the archive is skipped.
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(112);
    // The unknown code comes first on purpose: skipping it must not end the loop before employee
    // 10 has had a turn.
    r.dipendentiSelezionati = {999, 10};
    r.cartella = u"/tmp/privacy"_qs;
    documents::StampaDocumento(r);
    // One message for two codes: employee 10 stops at the missing template and 999 says nothing.
    // The folder named above is not reached, because there is no document to write.
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi().front().startsWith(
        u"Non è stato trovato il prototipo informativa GDPR 2016 679 per dipendenti : "_qs));

    messaggi.Pulisci();
    // With an empty selection the print falls back on the employee of the request. There an
    // unknown code is reported to the user, while in a selection it is passed over in silence.
    r.dipendentiSelezionati.clear();
    r.dipendente = 999;
    documents::StampaDocumento(r);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dipendente non trovata in archivio"_qs});
}

TEST_F(StampeProgramma, TheAudiometryDocumentNeedsAVisitWithAnAudiometry)
{
    documents::StampaDocumento(test::RichiestaDiProva(82));
    // The visit of the request is in the archive and lacks an audiometry, and the user gets the
    // same words as for a visit not found.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});
}

TEST_F(StampeProgramma, TheOccupationalDiseaseReportReachesItsTemplatePrint)
{
    // The visit has no disease: no pick list, and the report stops at its template.
    documents::StampaDocumento(test::RichiestaDiProva(33));
    // Nothing here answers a modal window, so a pick list would hold up the test instead of
    // failing it. That the print came back with one message shows that none was opened.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo "_qs))
        << messaggi.Testi().front().toStdString();
}

TEST_F(StampeProgramma, KindEightOpensTheCertificateWindowOnTheVisit)
{
    QWidget proprietario;
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(8);
    r.proprietario = &proprietario;
    // Holds what the window shows, copied while it is open: once the print has returned the window
    // may be gone, so the checks use these values and not the window.
    struct {
        bool aperta = false;
        qint64 azienda = 0, reparto = 0, dipendente = 0, visita = 0;
        int tipo = 0;
        QWidget *padre = nullptr;
    } vista;
    const auto timer = test::QuandoModale([&vista](QWidget *w) {
        auto *f = qobject_cast<forms::TF_StampaIdoneita *>(w);
        if (!f)
            return;
        // The values go in by position, so their order must follow the fields above: company,
        // department, employee and visit come before the kind. The first four share a type, and a
        // swap would compile.
        vista = {true, f->GetCodiceAzienda(), f->GetCodiceReparto(), f->GetCodiceDipendente(), f->GetCodiceVisita(),
                 f->GetTipoDocumento(), f->parentWidget()};
        f->close();
    });
    documents::StampaDocumento(r);
    // Asserted first: with no window the fields would keep their zeros and the checks below would
    // fail one after the other without telling why.
    ASSERT_TRUE(vista.aperta);
    EXPECT_EQ(vista.tipo, 8);
    EXPECT_EQ(vista.azienda, 1);
    EXPECT_EQ(vista.reparto, 3);
    EXPECT_EQ(vista.dipendente, 10);
    EXPECT_EQ(vista.visita, 100);
    EXPECT_EQ(vista.padre, &proprietario);
}

TEST_F(StampeProgramma, KindSeventySevenOpensTheCompanysEmployeeList)
{
    // Unlike the other windows this one is not modal: the print returns at once and leaves it
    // open, so it is looked for among the application's windows and no timer is needed.
    documents::StampaDocumento(test::RichiestaDiProva(77));
    forms::TF_ElencoDipendentiTosvani *elenco = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<forms::TF_ElencoDipendentiTosvani *>(w))
            elenco = e;
    ASSERT_NE(elenco, nullptr);
    EXPECT_TRUE(elenco->isVisible());
    // The list is still open and would outlive the test, so it is destroyed here; otherwise a
    // later search among the top-level windows could find it again.
    delete elenco;
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

// Kind 76: the employees' documents chosen in the company's selection joined into one PDF of its
// folder, protected when the practice protects its documents, and shown.
TEST_F(StampeProgramma, TheEmployeesDocumentsAreJoinedIntoTheCompanysPdfProtectedWhenThePracticeProtects)
{
    const QString dati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);
    test::InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    ASSERT_TRUE(QDir().mkpath(inst.Cartella() + u"documenti"_qs));
    // The dots in the name are there to be removed: "ALFA S.R.L." must become "ALFA SRL" in the
    // file name proposed further down.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'ALFA S.R.L.' WHERE COD_AZI = 1"_qs);
    // With nobody registered to ask for the password, the protection can use just the one stored
    // on the next line, and no window for it can come up during the test.
    core::RegistraRichiestaPasswordDocumenti(nullptr);
    ASSERT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-unione!"_qs).ok);
    // A document in the folder of each of two employees.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (11, 1, 'BIANCHI ANNA', '1985-06-07')"_qs);
    // The two flags choose whose folder is wanted: true and false give the company's, false and
    // true that of the employee in the fourth argument. The joined PDF goes in the first, the
    // documents to join are in the others.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    for (const auto &[dipendente, file] : {std::pair{10, u"UNO.pdf"_qs}, std::pair{11, u"DUE.pdf"_qs}}) {
        const core::EsitoPercorso suo = core::GeneraPercorsoDocumenti(false, true, 1, dipendente, db());
        ASSERT_TRUE(suo.ok) << suo.errore.toStdString();
        // The copies get a date in front and capital letters, so the tree is searched further down
        // by the end of the name.
        ASSERT_TRUE(QFile::copy(dati + file.toLower(), suo.percorso + u"2021_01_05 "_qs + file));
    }
    const QString nome = core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" DOCUMENTI DIPENDENTI ALFA SRL.pdf"_qs;
    const QString unito = cartella.percorso + nome;
    // The page count is the proof of the joining: the result must have the pages of both sources
    // added up, which one document alone or one joined twice would not give unless the two had
    // equal lengths.
    const int pagine = test::PaginePdf(dati + u"uno.pdf"_qs) + test::PaginePdf(dati + u"due.pdf"_qs);
    for (const bool protezione : {false, true}) {
        SCOPED_TRACE(protezione);
        // Changing the table is not enough, because the program works on settings already loaded:
        // the row is updated and the settings are then read and set again, so that each round runs
        // with its own value.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = '%1'"_qs.arg(protezione ? u"S"_qs : u"N"_qs));
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        QString proposto, salvaIn;
        test::RegistratoreAperture aperture;
        {
            const auto timer = test::QuandoModale([&](QWidget *w) {
                auto *f = qobject_cast<documents::TF_GestioneSelezioneDocumenti *>(w);
                if (!f)
                    return;
                proposto = test::Controllo<QLineEdit>(*f, u"E_NomeDocFinale"_qs)->text();
                salvaIn = test::Controllo<QLineEdit>(*f, u"E_SalvaDocumentiIn"_qs)->text();
                QAbstractItemModel &albero = *test::Controllo<QTreeView>(*f, u"TreeView1"_qs)->model();
                // Ticks the two files through the model, as a click on their boxes would. The walk
                // covers the nodes of the whole tree because each file lies under its own
                // employee.
                for (const QModelIndex &i : test::NodiModello(albero))
                    if (i.data().toString().endsWith(u"UNO.pdf"_qs) || i.data().toString().endsWith(u"DUE.pdf"_qs))
                        albero.setData(i, Qt::Checked, Qt::CheckStateRole);
                test::Controllo<QAbstractButton>(*f, u"PSB_Conferma"_qs)->click();
            });
            documents::StampaDocumento(test::RichiestaDiProva(76));
        }
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(proposto, nome);
        EXPECT_EQ(salvaIn, cartella.percorso);
        const QString archivio = cartella.percorso + QFileInfo(nome).completeBaseName() + u".PDFZS"_qs;
        // The archive must exist in the protected round and must not in the other, so one line
        // checks both. Its name is the PDF's without the last extension, followed by .PDFZS.
        EXPECT_EQ(QFileInfo::exists(archivio), protezione);
        ASSERT_EQ(aperture.Percorsi().size(), 1);
        // A protected file is shown as its plain copy beside the archive.
        EXPECT_EQ(test::PaginePdf(aperture.Percorsi().first()), pagine);
        // Both names are removed after each round, whichever was written, since the second round
        // proposes the same name. Removing a file that is not there just returns false.
        QFile::remove(unito);
        QFile::remove(archivio);
    }
    // The loaded settings do not belong to the fixture and would stay for the tests that follow,
    // so they are emptied at the end.
    test::SvuotaPersonalizzazioni();
}

// Kind 76 where documents are kept protected and no password is stored: the joined PDF,
// every employee's documents in one file, does not stay plain and is not shown.
TEST_F(StampeProgramma, TheJoinedPdfThatCannotBeProtectedIsRemovedAndNotShown)
{
    const QString dati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);
    test::InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    ASSERT_TRUE(QDir().mkpath(inst.Cartella() + u"documenti"_qs));
    core::RegistraRichiestaPasswordDocumenti(nullptr);
    // The starting point of the whole test: no password stored and nobody to ask for one. If one
    // were found, the joined file would be protected and the checks below would fail for another
    // reason.
    ASSERT_FALSE(core::GetPasswordDocumentiProtetti());
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    const core::EsitoPercorso suo = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
    ASSERT_TRUE(suo.ok) << suo.errore.toStdString();
    ASSERT_TRUE(QFile::copy(dati + u"uno.pdf"_qs, suo.percorso + u"2021_01_05 UNO.pdf"_qs));
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'S'"_qs);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    // Emptied by a guard and not on the last line, because the assertions below leave the test
    // when they fail and the protection setting would then stay loaded.
    const auto scarica = qScopeGuard([] { test::SvuotaPersonalizzazioni(); });
    test::RegistratoreAperture aperture;
    QString nome;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<documents::TF_GestioneSelezioneDocumenti *>(w);
            if (!f)
                return;
            nome = test::Controllo<QLineEdit>(*f, u"E_NomeDocFinale"_qs)->text();
            QAbstractItemModel &albero = *test::Controllo<QTreeView>(*f, u"TreeView1"_qs)->model();
            for (const QModelIndex &i : test::NodiModello(albero))
                if (i.data().toString().endsWith(u"UNO.pdf"_qs))
                    albero.setData(i, Qt::Checked, Qt::CheckStateRole);
            test::Controllo<QAbstractButton>(*f, u"PSB_Conferma"_qs)->click();
        });
        documents::StampaDocumento(test::RichiestaDiProva(76));
    }
    // The name is filled by the callback alone, so an empty one means that the selection window
    // did not come up. Without this check the path below would be just the folder, and the
    // messages would be compared with a wrong text.
    ASSERT_FALSE(nome.isEmpty());
    const QString unito = cartella.percorso + nome;
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impossibile proteggere il documento "_qs + unito});
    // Neither the plain file nor an archive may be left: the joining did succeed, so the plain PDF
    // has been removed again after the failed protection. Nothing is opened either, since there is
    // no file to show.
    EXPECT_FALSE(QFileInfo::exists(unito));
    EXPECT_FALSE(QFileInfo::exists(cartella.percorso + QFileInfo(nome).completeBaseName() + u".PDFZS"_qs));
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

} // namespace
