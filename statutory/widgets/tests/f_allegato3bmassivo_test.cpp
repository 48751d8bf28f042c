/*
 * Runs the window that produces one document for each ticked company: Excel sheets normally,
 * filled PDF forms under San Marino. The order is the user's own: Inizializza loads the doctors,
 * Ricerca lists the companies, Seleziona or the grid ticks them, and Elabora writes into a folder
 * on the desktop named after the year. One company is made to fail in the preparation, so that a
 * batch must go on past it and name it in the single closing message. The checks then compare that
 * message, the files in the folder, the copies among the company's documents and the requests
 * received.
 */
#include "statutory/widgets/f_allegato3bmassivo.h"

#include "core/base/globali.h"
#include "statutory/widgets/f_allegato3b.h"

#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/output/office/excel.h"
#include "statutory/baseallegato3b.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/pdfrelazioneanonima.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/tests/modelliditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/modulopdfditest.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Beta's figures cannot be prepared; the others carry their company's name, Alfa an
// employee without a sex.
class PreparazioniMassive : public PreparazioniAllegato3B
{
public:
    // Every request is recorded, refused ones included, so a full batch leaves three. The errors
    // and warnings depend on the company code alone.
    bool CaricaDatiAllegato3B(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2016 &dati, QStringList &,
                              QStringList &errori) override
    {
        richieste.append(r);
        if (r.azienda == 2) {
            errori << u"Funzione non ancora disponibile"_qs;
            return false;
        }
        // Differs on purpose from the name in the archive: a sheet with "Azienda 4" has its name
        // from the prepared figures, not from the row "Alfa?".
        dati.RagioneSociale = u"Azienda "_qs + QString::number(r.azienda);
        if (r.azienda == 1)
            dati.DipendentiSenzaSesso = {u"MELIS PAOLO"_qs};
        return true;
    }
    bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2008 &dati, QStringList &,
                                    QStringList &errori) override
    {
        richieste.append(r);
        if (r.azienda == 2) {
            errori << u"Funzione non ancora disponibile"_qs;
            return false;
        }
        dati.Anno = QString::number(r.anno);
        dati.RagioneSociale = u"Azienda "_qs + QString::number(r.azienda);
        // Different for each company: 10 and 1 for the first, total 11; 40 and 4 for the fourth,
        // total 44. A form filled with another company's figures would show.
        dati.AttiviAnno = {10 * r.azienda, r.azienda};
        return true;
    }
    // In the order of processing, which is that of the grid: the first entry is Alfa.
    QList<RichiestaAllegato3B> richieste;
};

// Two active companies whose names give one file name, one of another doctor whose name
// begins like the first's, one inactive.
const QString kArchivioMassivo = uR"SQL(
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('capo', 'S', 'S');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO, NOM_DOT) VALUES ('rossi', 'D', 'S', 'Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT, COG_ALL_3B, NOM_ALL_3B) VALUES ('Dr. Rossi', 'ROSSI', 'ANNA');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossini');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Bianchi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, FR_MDL1) VALUES (1, 'Alfa', 'S', 'Dr. Rossi', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'Beta', 'S', 'Dr. Rossini');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (3, 'Gamma', 'N', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, MED_LA2, FR_MDL2) VALUES (4, 'Alfa?', 'S', 'Dr. Bianchi', 'Dr. Rossi', 'S');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2025-03-10');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2025-05-04');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2026-01-15');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (4, '2024-12-31')
)SQL"_qs;

// Fills the archive and the installation, then initialises the normal window f as an
// administrator. The San Marino tests build a second window and leave f aside.
class FinestraAllegato3BMassivo : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivioMassivo);
        // Declares a practice with several doctors, the condition under which a doctor user is
        // limited to himself.
        test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        destinazione = QDir(core::GetCartellaDesktop()).filePath(u"ALLEGATI 3B 2025"_qs);
        // The folder is about to be deleted with its contents, and a relative path would be taken
        // from the current directory. The deletion removes files of an earlier run, which would
        // spoil the comparison of the whole folder.
        ASSERT_TRUE(QDir::isAbsolutePath(destinazione));
        QDir(destinazione).removeRecursively();
        // Must precede Inizializza, which fills the doctors according to the current user.
        core::UtenteCorrente = u"capo"_qs;
        ASSERT_TRUE(f.Inizializza());
        // The year goes into the folder's name and selects the inspections, so it is fixed instead
        // of following today's date.
        c<QLineEdit>("MLE_AnnoRif")->setText(u"2025"_qs);
    }
    template<class T> T *c(const char *nome) { return f.findChild<T *>(QString::fromLatin1(nome)); }
    void Dottore(const QString &nome)
    {
        auto *dottori = c<QComboBox>("MLCB_Dottori");
        dottori->setCurrentIndex(dottori->findText(nome));
    }
    // Column 1 is the company and column 2 its doctor, while column 0 holds the tick.
    QStringList Righe()
    {
        auto *g = c<QTableWidget>("ASG_Aziende");
        QStringList righe;
        for (int r = 0; r < g->rowCount(); ++r)
            righe << g->item(r, 1)->text() + u'/' + g->item(r, 2)->text();
        return righe;
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    // Declared before the window that works on it, so that it is built first and destroyed last.
    PreparazioniMassive preparazioni;
    QString destinazione;
    // Constructed before SetUp puts any row in the archive; the doctors are therefore loaded
    // there, by Inizializza.
    TF_Allegato3BMassivo f{false, preparazioni, nullptr, db()};
};

TEST_F(FinestraAllegato3BMassivo, TheSearchListsTheActiveCompaniesOfTheExactDoctor)
{
    f.Ricerca();
    // Gamma is left out as inactive. "Alfa?" shows Dr. Rossi, its second doctor, because FR_MDL2
    // marks him as the signing one, although MED_LAV is Dr. Bianchi. Beta has no mark and shows
    // its MED_LAV.
    EXPECT_EQ(Righe(), (QStringList{u"Alfa/Dr. Rossi"_qs, u"Alfa?/Dr. Rossi"_qs, u"Beta/Dr. Rossini"_qs}));
    EXPECT_EQ(c<QLabel>("L_NrAziende")->text(), u"3 aziende"_qs);
    Dottore(u"Dr. Rossi"_qs);
    f.Ricerca();
    // Beta drops out: Dr. Rossini begins with the same letters but is another doctor.
    EXPECT_EQ(Righe(), (QStringList{u"Alfa/Dr. Rossi"_qs, u"Alfa?/Dr. Rossi"_qs}));
    EXPECT_TRUE(c<QToolButton>("PSB_Elabora")->isEnabled());
    Dottore(u"Dr. Bianchi"_qs);
    c<QComboBox>("MLCB_Dottori")->setEditable(true);
    // A typed text that is the beginning of both Rossi and Rossini and equals neither: with an
    // exact comparison no company is found.
    c<QComboBox>("MLCB_Dottori")->setEditText(u"Dr. Ross"_qs);
    f.Ricerca();
    EXPECT_TRUE(Righe().isEmpty());
    EXPECT_EQ(c<QLabel>("L_NrAziende")->text(), u"0 aziende"_qs);
    // With no company listed there is nothing to process, and the button goes back to disabled.
    EXPECT_FALSE(c<QToolButton>("PSB_Elabora")->isEnabled());
}

// All three companies are ticked and Beta fails, so the message has its three parts: the names not
// processed, the errors, and then the warnings of those that succeeded.
TEST_F(FinestraAllegato3BMassivo, TickedCompaniesGetOneFileEachAndTheFailedOnesAreNamed)
{
    QDir().mkpath(core::GetCartellaPrototipi());
    test::ScriviModelloExcel(core::GetCartellaPrototipi() + u"schema_allegato_3b_2016.xls"_qs);
    f.Ricerca();
    f.Seleziona(true);
    // Asks for a second copy of each sheet among its company's own documents.
    c<QCheckBox>("ChB_SalvaInDocAzi")->setChecked(true);
    f.Elabora();

    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata.\r\nAziende non elaborate:\r\n- Beta\r\n\r\n"
                                            "Beta: Funzione non ancora disponibile\r\n\r\n"
                                            "Alfa: Trovati dipendenti senza sesso impostato, esclusi dai totali per "
                                            "sesso : \r\nMELIS PAOLO"_qs});
    // The question mark cannot stay in a file name, so "Alfa?" would also become Alfa.xls and
    // overwrite the first. The second one gets its company code, 4, after the name.
    EXPECT_EQ(QDir(destinazione).entryList(QDir::Files, QDir::Name), (QStringList{u"Alfa.xls"_qs, u"Alfa_4.xls"_qs}));
    ASSERT_EQ(aperture.Aperture().size(), 1);
    // The folder is opened once for the whole batch, not each sheet.
    EXPECT_EQ(aperture.Aperture()[0].percorso, destinazione);
    // The physician is the signing doctor's Allegato 3B name.
    ASSERT_EQ(preparazioni.richieste.size(), 3);
    // ROSSI is COG_ALL_3B of Dr. Rossi, the doctor who signs for Alfa; no doctor was chosen on the
    // window.
    EXPECT_EQ(preparazioni.richieste[0].cognome, u"ROSSI"_qs);
    EXPECT_EQ(preparazioni.richieste[0].anno, 2025);
    documents::TExcel x;
    // The renamed file is the one opened, to show that it holds company 4 and not a second copy of
    // company 1.
    ASSERT_TRUE(x.Create(QDir(destinazione).filePath(u"Alfa_4.xls"_qs)));
    QString nome;
    ASSERT_TRUE(x.LeggiRange(u"C4"_qs, nome));
    EXPECT_EQ(nome, u"Azienda 4"_qs);
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(documenti.ok);
    // The copy carries the name of the company without the code, as each company has its own
    // documents folder.
    EXPECT_TRUE(QFileInfo::exists(documenti.percorso + u"RELAZIONE_ALL_3B_Alfa.xls"_qs));
}

// A fresh installation holds only the shipped default (its workbook format): the batch finds it.
TEST_F(FinestraAllegato3BMassivo, TheShippedDefaultIsFoundOnAFreshInstallation)
{
    QDir().mkpath(core::GetCartellaPrototipi());
    const auto *voce = core::VoceCatalogo(u"schema_allegato_3b_2016"_qs, core::FormatoPrototipo::Foglio);
    ASSERT_NE(voce, nullptr);
    // Uses the name given by the catalogue, so the test follows the shipped file if its name
    // changes.
    ASSERT_TRUE(ScriviBaseAllegato3B(2016, core::GetCartellaPrototipi() + voce->File()).ok);
    f.Ricerca();
    f.Seleziona(true);
    f.Elabora();
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    // Only the beginning of the last message is checked, because Beta's failure is listed after
    // it.
    EXPECT_TRUE(messaggi.Testi().constLast().startsWith(u"Elaborazione terminata."_qs))
        << messaggi.Testi().join(u'|').toStdString();
    EXPECT_TRUE(QDir(destinazione).entryList(QDir::Files).contains(u"Alfa_4.xls"_qs))
        << QDir(destinazione).entryList(QDir::Files).join(u' ').toStdString();
}

// A file standing where the company's documents folder goes: its sheet is still made, and
// the copy that could not be made is named under the closing message.
TEST_F(FinestraAllegato3BMassivo, ACopyIntoTheCompanysDocumentsThatFailsIsNamed)
{
    QDir().mkpath(core::GetCartellaPrototipi());
    test::ScriviModelloExcel(core::GetCartellaPrototipi() + u"schema_allegato_3b_2016.xls"_qs);
    f.Ricerca();
    auto *g = c<QTableWidget>("ASG_Aziende");
    // Only Alfa is ticked, matched by its full name so that "Alfa?" stays out.
    for (int r = 0; r < g->rowCount(); ++r)
        g->item(r, 0)->setCheckState(g->item(r, 1)->text() == u"Alfa"_qs ? Qt::Checked : Qt::Unchecked);
    c<QCheckBox>("ChB_SalvaInDocAzi")->setChecked(true);
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(documenti.ok) << documenti.errore.toStdString();
    // The folder has to go first, or the file could not take its place.
    QDir(documenti.percorso).removeRecursively();
    // The path ends with a separator, as file names are appended to it directly; cleanPath removes
    // it, so that the path can name a file.
    test::InstallazioneDiProva::ScriviFile(QDir::cleanPath(documenti.percorso), "non una cartella");
    f.Elabora();

    ASSERT_EQ(messaggi.Testi().size(), 1);
    // There is no list of companies not processed: a failed copy does not make the sheet fail. The
    // text after the colon is the system's reason and is left unchecked.
    EXPECT_TRUE(messaggi.Testi().first().startsWith(
        u"Elaborazione terminata.\r\n\r\nAlfa: copia nei documenti dell'azienda non riuscita: "_qs))
        << messaggi.Testi().first().toStdString();
    EXPECT_EQ(QDir(destinazione).entryList(QDir::Files), QStringList{u"Alfa.xls"_qs});
}

// A doctor user of a several-doctor practice chooses only himself, in both windows.
TEST_F(FinestraAllegato3BMassivo, ADoctorUserChoosesOnlyHimself)
{
    // The user rossi is bound to Dr. Rossi in the archive. Two new windows are needed, since f has
    // already been filled for the administrator.
    core::UtenteCorrente = u"rossi"_qs;
    TF_Allegato3BMassivo massivo(false, preparazioni, nullptr, db());
    ASSERT_TRUE(massivo.Inizializza());
    auto *dottori = massivo.findChild<QComboBox *>(u"MLCB_Dottori"_qs);
    // One item means that there is no empty choice either, so the user cannot widen the search to
    // all doctors.
    EXPECT_EQ(dottori->count(), 1);
    EXPECT_EQ(dottori->currentText(), u"Dr. Rossi"_qs);
    TF_Allegato3B singola(1, false, false, preparazioni, nullptr, db());
    ASSERT_TRUE(singola.CaricaStabilimenti());
    dottori = singola.findChild<QComboBox *>(u"MLCB_Dottori"_qs);
    EXPECT_EQ(dottori->count(), 1);
    EXPECT_EQ(dottori->currentText(), u"Dr. Rossi"_qs);
    // The current user is a global and would outlive this test.
    core::UtenteCorrente.clear();
}

// The form of the anonymous report lacking its last field, as an older form might.
QStringList NomiModuloRsm()
{
    QStringList nomi;
    // The field names are taken from the values the program itself writes, computed here on empty
    // figures, so the test form follows any change to them.
    for (const auto &valore : ValoriPdfRelazioneAnonima(VociRelazioneSanitariaRsm({}, {})))
        nomi << valore.first;
    // One value is thus left without a field, and the filling has to get past it.
    nomi.removeLast();
    return nomi;
}

// The PDF branch from the search to the filled fields, with the same companies and the same
// failure of Beta as the Excel batch.
TEST_F(FinestraAllegato3BMassivo, UnderSanMarinoEachTickedCompanyGetsItsFilledForm)
{
    QDir().mkpath(core::GetCartellaPrototipi());
    test::ScriviModuloPdf(core::GetCartellaPrototipi() + FilePdfBaseRsm, NomiModuloRsm());
    // This branch has a folder name of its own, so the fixture's destination is not the one to
    // empty.
    const QString cartella = QDir(core::GetCartellaDesktop()).filePath(u"REL ANON RSM 2025"_qs);
    QDir(cartella).removeRecursively();
    TF_Allegato3BMassivo rsm(true, preparazioni, nullptr, db());
    EXPECT_EQ(rsm.windowTitle(), u"RELAZIONE ANONIMA SANITARIA massiva"_qs);
    ASSERT_TRUE(rsm.Inizializza());
    rsm.findChild<QLineEdit *>(u"MLE_AnnoRif"_qs)->setText(u"2025"_qs);
    rsm.Ricerca();
    rsm.Seleziona(true);
    rsm.Elabora();

    // Beta is named without the text of its error, and Alfa brings no warning because the
    // anonymous figures report none.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata.\r\nAziende non elaborate:\r\n- Beta"_qs});
    ASSERT_EQ(QDir(cartella).entryList(QDir::Files, QDir::Name), (QStringList{u"Alfa.pdf"_qs, u"Alfa_4.pdf"_qs}));
    ASSERT_EQ(aperture.Percorsi(), QStringList{cartella});
    ASSERT_EQ(preparazioni.richieste.size(), 3);
    EXPECT_EQ(preparazioni.richieste[0].cognome, u"ROSSI"_qs);
    // The report of each company covers all its employees: the request forces them and leaves the
    // doctor empty, although the doctor's surname is still passed.
    EXPECT_TRUE(preparazioni.richieste[0].forzaDipendenti);
    EXPECT_TRUE(preparazioni.richieste[0].dottore.isEmpty());
    const QString scheda = u"modulo1[0].#subform[0]."_qs;
    // The latest inspection of the year; none in it leaves the date empty.
    const struct {
        // The total is the sum of the two numbers prepared, 10 + 1 and 40 + 4. Alfa's date is 4
        // May, later than 10 March and within the year, unlike January 2026. Company 4 was last
        // inspected on 31 December 2024, so its date stays empty.
        const char *file;
        QString azienda, totale, maschi, sopralluogo;
    } attesi[] = {
        {"Alfa.pdf", u"Azienda 1"_qs, u"11"_qs, u"10"_qs, u"04/05/2025"_qs},
        {"Alfa_4.pdf", u"Azienda 4"_qs, u"44"_qs, u"40"_qs, QString()},
    };
    for (const auto &atteso : attesi) {
        const QString file = QDir(cartella).filePath(QString::fromLatin1(atteso.file));
        // Values by full field name. Not const, because operator[] inserts an empty text for a
        // name that is not there.
        std::map<QString, QString> letti = test::LeggiModuloPdf(file);
        EXPECT_EQ(letti[scheda + u"Campoditesto11[0]"_qs], atteso.azienda) << atteso.file;
        EXPECT_EQ(letti[scheda + u"Camponumerico3[0]"_qs], u"2025"_qs) << atteso.file;
        EXPECT_EQ(letti[scheda + u"Camponumerico5[0]"_qs], atteso.totale) << atteso.file;
        EXPECT_EQ(letti[scheda + u"Camponumerico6[0]"_qs], atteso.maschi) << atteso.file;
        EXPECT_EQ(letti[scheda + u"Campodataora1[0]"_qs], atteso.sopralluogo) << atteso.file;
        EXPECT_EQ(letti[u"modulo1[0].#subform[2].Camponumerico72[26]"_qs], QString()) << "emptied";
        // A reader that supports XFA could show that description of the form instead of the fields
        // just filled.
        EXPECT_FALSE(test::HaXfa(file));
        const QString testo = test::TestoPdf(file);
        // The name must also be in the text of the page, not only in the value of the field.
        EXPECT_TRUE(testo.contains(atteso.azienda)) << testo.toStdString();
    }
    EXPECT_TRUE(test::TestoPdf(QDir(cartella).filePath(u"Alfa.pdf"_qs)).contains(u"04/05/2025"_qs));
    // The report is kept in the company's documents too.
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, 4, 0, db());
    ASSERT_TRUE(documenti.ok);
    // The copy is made without ticking ChB_SalvaInDocAzi. Its name has the year but no company,
    // which the folder already tells.
    EXPECT_EQ(test::LeggiModuloPdf(documenti.percorso + u"RELAZIONE ANOMINA SANITARIA 2025.PDF"_qs)
                  [scheda + u"Campoditesto11[0]"_qs],
              u"Azienda 4"_qs);
}

// The form exists but is no PDF, so the initial check lets the batch start and the failure is met
// at each company in turn.
TEST_F(FinestraAllegato3BMassivo, UnderSanMarinoAFormThatCannotBeFilledIsToldForEachCompany)
{
    QDir().mkpath(core::GetCartellaPrototipi());
    QFile base(core::GetCartellaPrototipi() + FilePdfBaseRsm);
    ASSERT_TRUE(base.open(QIODevice::WriteOnly));
    base.write("non un pdf");
    // Closing writes the buffered text to disk before the window reads the file.
    base.close();
    TF_Allegato3BMassivo rsm(true, preparazioni, nullptr, db());
    ASSERT_TRUE(rsm.Inizializza());
    rsm.findChild<QLineEdit *>(u"MLE_AnnoRif"_qs)->setText(u"2025"_qs);
    rsm.Ricerca();
    rsm.Seleziona(true);
    rsm.Elabora();
    const QString cartella = QDir(core::GetCartellaDesktop()).filePath(u"REL ANON RSM 2025"_qs);
    EXPECT_TRUE(QDir(cartella).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    const QString creazione = u"Errori riscontrati durante la creazione della Relazione Anomina Sanitaria : \r\n"_qs;
    const QString testo = messaggi.Testi().at(0);
    // The three are in grid order. Beta fails already in the preparation, the other two when their
    // form is filled, and only these carry the heading about the creation of the report.
    EXPECT_TRUE(testo.startsWith(u"Elaborazione terminata.\r\nAziende non elaborate:\r\n- Alfa\r\n- Alfa?\r\n- Beta"
                                 u"\r\n\r\nAlfa: "_qs
                                 + creazione))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"\r\nAlfa?: "_qs + creazione)) << testo.toStdString();
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(documenti.ok);
    // A failed form must leave nothing among the company's documents either.
    EXPECT_FALSE(QFile::exists(documenti.percorso + u"RELAZIONE ANOMINA SANITARIA 2025.PDF"_qs));
}

// The check on the template comes before any company is processed, and its message gives both the
// folder and the full path it expected.
TEST_F(FinestraAllegato3BMassivo, WithoutATemplateNothingStarts)
{
    // The folder is deleted with its contents, so it must first be shown to lie inside the test
    // installation.
    ASSERT_TRUE(core::GetCartellaPrototipi().startsWith(inst.Cartella()));
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    f.Ricerca();
    f.Seleziona(true);
    f.Elabora();
    const QString prototipi = core::GetCartellaPrototipi();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Cartella prototipi o destinazione o prototipo allegato 3B non trovato.\r\n"_qs
                          + u"Cartella prototipi: "_qs + prototipi + u"\r\nPrototipo allegato 3B: "_qs
                          + QDir(prototipi).filePath(u"schema_allegato_3b_2016.xlsx"_qs)});
    EXPECT_TRUE(preparazioni.richieste.isEmpty());
}

// An emptied year is refused before any folder or file, not taken as year 0.
TEST_F(FinestraAllegato3BMassivo, AnEmptiedYearIsRefused)
{
    // The name that an empty year would give, blank at the end included. It is removed first, so
    // that its absence at the end is due to this run.
    QDir(QDir(core::GetCartellaDesktop()).filePath(u"ALLEGATI 3B "_qs)).removeRecursively();
    f.Ricerca();
    f.Seleziona(true);
    // The companies are already listed and ticked, so only the year can be the reason for the
    // refusal.
    c<QLineEdit>("MLE_AnnoRif")->clear();
    f.Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Anno di riferimento non valido."_qs});
    EXPECT_TRUE(preparazioni.richieste.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(core::GetCartellaDesktop()).filePath(u"ALLEGATI 3B "_qs)));
}

} // namespace
