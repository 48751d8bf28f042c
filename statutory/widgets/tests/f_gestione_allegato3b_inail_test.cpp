/*
 * Checks how units downloaded from INAIL are matched to the archive's companies and sites, and how
 * the ticked ones become an XML communication. The fixture seeds two companies with three sites
 * and builds the window on a stub preparation whose figures depend on the site, so a unit that got
 * another site's data shows up in the numbers. A test first loads a download into the grid, then
 * ticks rows, and then runs the export directly or through the buttons, answering the modal
 * dialogs by a handler. The written file is read back, and the recorded messages and requests tell
 * what was refused before any preparation. The last test swaps the stub for the archive's own
 * preparation.
 */
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include "core/base/orologio.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/tests/griglieregistrate.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/validazioneschema.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Each site's figures tell it apart: subjects 10 × site + 1 men, + 2 women. Site 2 has
// more men exposed to noise than in all and an employee without a sex; company 2's
// preparation fails.
class PreparazioniPerUnita : public PreparazioniAllegato3B
{
public:
    // Site 1 gives 11 men and 12 women, site 2 gives 21 and 22. The request is recorded before the
    // failure of company 2, so richieste counts failed preparations too.
    bool CaricaDatiAllegato3B(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2016 &dati, QStringList &,
                              QStringList &errori) override
    {
        richieste.append(r);
        dati.Inizializza();
        if (r.azienda == 2) {
            errori << u"Errori occorsi durante la preparazione valori : prova"_qs;
            return false;
        }
        dati.Soggetti = {10 * r.stabilimento + 1, 10 * r.stabilimento + 2};
        // Head counts of zero let a test tell whether the export kept them or put the subjects in
        // their place.
        dati.Maschi3006 = dati.Maschi3112 = dati.Femmine3006 = dati.Femmine3112 = u"0"_qs;
        if (r.stabilimento == 2) {
            // Entry 9 is noise: 50 men exposed against 21 subject to surveillance at site 2, which
            // must raise the inconsistency message.
            dati.SoggettiRischioNonLimitati[9] = {0, 50, 0};
            // An identifier INAIL's codes do not know: left out of the unit.
            dati.MalattieProfessionali.append({u"Z.9 - Inventata"_qs, u"Z.9"_qs, u"Inventata"_qs, {1, 0}});
            dati.DipendentiSenzaSesso = {u"MELIS PAOLO"_qs};
        }
        return true;
    }
    // Fails without recording anything, so an empty richieste speaks for the other preparation
    // alone.
    bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &, TOggetto_Allegato3B_2008 &, QStringList &,
                                    QStringList &) override
    {
        return false;
    }
    // Kept in the order of the calls, so a test can pick a request by its position among the
    // ticked rows.
    QList<RichiestaAllegato3B> richieste;
};

// Four units for four outcomes. U-0 has the archive's company name, U-1 a different name but the
// same tax code, U-2 matches nothing, and U-3 has no tax code and is found by its name. The two
// units of one company differ in their address, which has to lead each to its own site.
const QByteArray kScaricato = R"(<comunicazioniUnitaProduttive>
  <unitaProduttiva id="U-0" idAssociazione="A-0"><codiceFiscale>CF0001</codiceFiscale>
    <descrizioneAzienda>Officine Sarde</descrizioneAzienda><indirizzoUnitaProduttiva>VIA PORTO 1 CAGLIARI</indirizzoUnitaProduttiva></unitaProduttiva>
  <unitaProduttiva id="U-1" idAssociazione="A-1"><codiceFiscale>CF0001</codiceFiscale>
    <descrizioneAzienda>OFFICINE SARDE SRL</descrizioneAzienda><indirizzoUnitaProduttiva>ZONA IND. SASSARI</indirizzoUnitaProduttiva></unitaProduttiva>
  <unitaProduttiva id="U-2" idAssociazione="A-2">
    <descrizioneAzienda>Sconosciuta</descrizioneAzienda><indirizzoUnitaProduttiva>ROMA</indirizzoUnitaProduttiva></unitaProduttiva>
  <unitaProduttiva id="U-3" idAssociazione="A-3">
    <descrizioneAzienda>Altra</descrizioneAzienda><indirizzoUnitaProduttiva>NUORO</indirizzoUnitaProduttiva></unitaProduttiva>
</comunicazioniUnitaProduttive>
)";

class GestioneAllegato3BInail : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Company 2 has no tax code, so U-3 can be matched by name alone. Company 1 has two sites
        // in different towns, so finding the company is not enough to settle the site.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_FIS) VALUES (1, 'Officine Sarde', 'CF0001');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (1, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (2, 'Nord', 'SASSARI', 'SS', 'Zona industriale', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (3, 'Laboratorio', 'NUORO', 'NU', 'Via Sola 3', 2)
)SQL"_qs);
        griglia = finestra.findChild<QTableWidget *>(u"ASG_Aziende"_qs);
        ASSERT_NE(griglia, nullptr);
    }
    // The file is closed when the function returns, so its content is on disk before the window
    // reads it. An existing file of that name is overwritten.
    QString Scrivi(const QString &nome, const QByteArray &dati)
    {
        const QString file = dir.filePath(nome);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(dati);
        return file;
    }
    // Setting the state from code makes the table report a changed item, as a click would, so the
    // window's own check runs. Ticks add up: rows ticked by an earlier call stay ticked.
    void Spunta(std::initializer_list<int> righe)
    {
        for (int r : righe)
            griglia->item(r, 0)->setCheckState(Qt::Checked);
    }
    // A file that does not open fails the test but does not stop it; the caller then gets an empty
    // array.
    QByteArray Leggi(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    QTemporaryDir dir;
    test::RegistratoreMessaggi messaggi;
    // Must stay above finestra, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    PreparazioniPerUnita preparazioni;
    TF_Gestione_Allegato3B_Inail finestra{preparazioni};
    // Belongs to finestra and is looked up in SetUp. It is the grid of this window only; tests
    // that build a second window must reach that one's own table.
    QTableWidget *griglia = nullptr;
};

TEST_F(GestioneAllegato3BInail, OneRowPerUnitWithItsMatch)
{
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    ASSERT_EQ(griglia->rowCount(), 4);
    // Method and site in row order. Row 1 is found by tax code because OFFICINE SARDE SRL is not
    // the name in the archive; row 2 has an empty method and asterisks for the site.
    const QStringList metodi{u"Ragione Sociale"_qs, u"CF Vrk. - CF Inail"_qs, {}, u"Ragione Sociale"_qs};
    const QStringList siti{u"Sede - CAGLIARI (CA) Via Porto 1"_qs, u"Nord - SASSARI (SS) Zona industriale"_qs,
                           u"*******"_qs, u"Laboratorio - NUORO (NU) Via Sola 3"_qs};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(griglia->item(r, 2)->text(), u"A-%1"_qs.arg(r));
        EXPECT_EQ(griglia->item(r, 4)->text(), metodi[r]);
        EXPECT_EQ(griglia->item(r, 5)->text(), siti[r]);
        // Compared with r == 2, so the test fails both when the unmatched row is not red and when
        // another row is.
        EXPECT_EQ(griglia->item(r, 5)->background().color() == QColor(Qt::red), r == 2);
        EXPECT_EQ(griglia->item(r, 0)->checkState(), Qt::Unchecked);
        // Only the check box column is the user's; company and site come from the match.
        for (int c = 1; c < 6; ++c)
            EXPECT_FALSE(griglia->item(r, c)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(griglia->item(1, 1)->text(), u"OFFICINE SARDE SRL"_qs);
    EXPECT_EQ(griglia->item(0, 3)->text(), u"VIA PORTO 1 CAGLIARI"_qs);

    // A unit without site cannot be ticked.
    griglia->item(2, 0)->setCheckState(Qt::Checked);
    // The window takes the tick back while the change is being handled, so the state is already
    // unchecked here.
    EXPECT_EQ(griglia->item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stabilimento Vorkan non associato all'unità produttiva INAIL."_qs});
    Spunta({1});
    EXPECT_EQ(finestra.ContaAziendeSelezionate(), 1);
    // The proposed name is the one in the INAIL file, not the archive's Officine Sarde.
    EXPECT_EQ(finestra.GetNomeFileAziendaSelezionata(), u"OFFICINE SARDE SRL"_qs);

    // A file that cannot be read leaves the grid as it was.
    messaggi.Pulisci();
    // Four ways to fail: a root element never closed, a different root, a missing file and, below,
    // one that is too large.
    EXPECT_FALSE(finestra.CaricaFileInail(Scrivi(u"rotto.xml"_qs, "<comunicazioniUnitaProduttive>")));
    EXPECT_FALSE(finestra.CaricaFileInail(Scrivi(u"altro.xml"_qs, "<altro/>")));
    EXPECT_FALSE(finestra.CaricaFileInail(dir.filePath(u"manca.xml"_qs)));
    {
        // Over 50 MB, a well-formed start notwithstanding.
        QFile grande(Scrivi(u"grande.xml"_qs, kScaricato));
        // One byte over the limit, 52,428,801 in all, so a check that is off by one would let it
        // through.
        ASSERT_TRUE(grande.resize(50 * 1024 * 1024 + 1));
    }
    EXPECT_FALSE(finestra.CaricaFileInail(dir.filePath(u"grande.xml"_qs)));
    // One message for each failed load. The count is asserted first, since the loop below would
    // pass on an empty list.
    ASSERT_EQ(messaggi.Testi().size(), 4);
    for (const QString &m : messaggi.Testi())
        EXPECT_TRUE(m.startsWith(u"Sono occorsi i seguenti : "_qs + dir.path())) << m.toStdString();
    EXPECT_EQ(griglia->rowCount(), 4);
    // The tick set on row 1 before the failed loads must survive them as well.
    EXPECT_EQ(finestra.ContaAziendeSelezionate(), 1);
}

TEST_F(GestioneAllegato3BInail, TheUnitsWithErrorsGoToADocument)
{
    test::GriglieRegistrate griglie;
    test::PersonalizzazioniDiProva impostazioni;
    impostazioni.TIPO_OFFICE = 1;
    // Besides the unit without company, one whose company has no site in its town.
    QByteArray scaricato = kScaricato;
    // Unit 1 still finds its company by tax code, but company 1 has sites in Cagliari and Sassari
    // only, so it stays without a site.
    scaricato.replace("ZONA IND. SASSARI", "OLBIA");
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, scaricato)));
    finestra.StampaGriglia();
    EXPECT_TRUE(griglie.file.endsWith(u"Aziende allegato 3B.DOCX"_qs)) << griglie.file.toStdString();
    // The matched units 0 and 3 are absent. The unit with no company takes two rows, the one
    // lacking just its site takes one.
    EXPECT_EQ(griglie.righe,
              (QStringList{u"OFFICINE SARDE SRL|OLBIA"_qs, u"Sconosciuta|ROMA"_qs, u"Sconosciuta|ROMA"_qs}));
}

// Types the file into the dialog's name box, as a user would, and accepts once it is taken.
bool Rispondi(QFileDialog *d, const QString &file)
{
    // This is the name Qt gives the edit box of its own file dialog; without that box the function
    // gives up and leaves the dialog open.
    auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
    if (!nome)
        return false;
    nome->setText(file);
    // Accepting before the dialog reports this very path could return another selection, so it is
    // left open instead.
    if (d->selectedFiles() != QStringList{file})
        return false;
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's version still runs.
    static_cast<QDialog *>(d)->accept();
    return true;
}

TEST_F(GestioneAllegato3BInail, TheButtonsAskForTheFilesAndTheSingleRunOpensThePreview)
{
    const QString scaricato = Scrivi(u"inail.xml"_qs, kScaricato);
    {
        // The handler has to be in place before the click, which does not return until the dialog
        // is closed. The block ends its life before the next dialog needs a different answer.
        const auto risposta = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<QFileDialog *>(w))
                (void)Rispondi(d, scaricato);
        });
        finestra.findChild<QToolButton *>(u"SpeedButton1"_qs)->click();
    }
    ASSERT_EQ(griglia->rowCount(), 4);
    Spunta({0});
    auto *unaAzienda = finestra.findChild<QToolButton *>(u"SpeedButton2"_qs);
    {
        const auto risposta = test::QuandoModale([](QWidget *w) {
            if (qobject_cast<QFileDialog *>(w))
                static_cast<QDialog *>(w)->reject();
        });
        // Cancelling the dialog must end the run with a message and no preparation, so the file
        // name is asked for before any data is gathered.
        unaAzienda->click();
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"File non impostato"_qs});
    EXPECT_TRUE(preparazioni.richieste.isEmpty());

    messaggi.Pulisci();
    const QString uscita = dir.filePath(u"scelto.xml"_qs);
    QString anteprima;
    {
        // The same handler meets two windows in one click: first the file dialog, then the
        // preview, told apart by its object name. The title is read before closing the preview,
        // and closing it is what lets the click return.
        const auto risposta = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<QFileDialog *>(w)) {
                (void)Rispondi(d, uscita);
            } else if (w->objectName() == u"F_PrevistaXML2"_qs) {
                anteprima = w->windowTitle();
                w->close();
            }
        });
        unaAzienda->click();
    }
    EXPECT_TRUE(QFile::exists(uscita));
    EXPECT_EQ(anteprima, u"Prevista XML Inail"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata."_qs});
}

TEST_F(GestioneAllegato3BInail, ProposesThePreviousYearAndATimedNameForSeveralUnits)
{
    // The clock stands at 1 March 2026 only while the window is built, so 2025 in the field shows
    // that the year was taken at construction, as current year minus one.
    core::ImpostaOrologio(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    PreparazioniPerUnita altre;
    TF_Gestione_Allegato3B_Inail nuova(altre);
    core::ImpostaOrologio({});
    EXPECT_EQ(nuova.AnnoRiferimento()->text(), u"2025"_qs);
    EXPECT_EQ(nuova.AnnoRiferimento()->maxLength(), 4);

    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    Spunta({0, 1});
    QString proposto;
    {
        const auto risposta = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<QFileDialog *>(w)) {
                if (auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_qs))
                    proposto = nome->text();
                // The name is read and the dialog cancelled, so nothing is written. The digits of
                // the name are checked by pattern alone, as the fixed clock has been taken off by
                // now.
                static_cast<QDialog *>(d)->reject();
            }
        });
        finestra.findChild<QToolButton *>(u"SpeedButton4"_qs)->click();
    }
    EXPECT_TRUE(
        QRegularExpression(u"^XML_INAIL_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}$"_qs).match(proposto).hasMatch())
        << proposto.toStdString();
}

// A year that is not four digits or is still to come is refused before any dialog or file:
// an emptied field or letters would be a communication for year 0.
TEST_F(GestioneAllegato3BInail, AWrongYearIsRefusedBeforeAnyDialogOrFile)
{
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    Spunta({0});
    const QString file = dir.filePath(u"uscita.xml"_qs);
    // Letters, an empty field, a number too short and next year. The last is worked out from the
    // program's clock, so it stays in the future whenever the test runs.
    for (const QString &anno : {u"202a"_qs, QString(), u"0"_qs, QString::number(core::Oggi().year() + 1)}) {
        SCOPED_TRACE(anno.toStdString());
        messaggi.Pulisci();
        // Set past the validator, as a pasted text would not be.
        finestra.AnnoRiferimento()->setValidator(nullptr);
        finestra.AnnoRiferimento()->setText(anno);
        EXPECT_FALSE(finestra.ElaboraXMLInail(false, file, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
        // Counts whatever modal window appears and closes it, so an unexpected dialog makes the
        // test fail instead of blocking it.
        int dialoghi = 0;
        {
            const auto risposta = test::QuandoModale([&](QWidget *w) {
                ++dialoghi;
                w->close();
            });
            finestra.findChild<QToolButton *>(u"SpeedButton2"_qs)->click();
        }
        EXPECT_EQ(dialoghi, 0);
        // Two messages, one from the direct call and one from the button: both ways in must refuse
        // the year.
        EXPECT_EQ(messaggi.Testi(), QStringList(2, u"Anno di riferimento non valido."_qs));
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(preparazioni.richieste.isEmpty());
    }
}

TEST_F(GestioneAllegato3BInail, CommandsRefuseAWrongSelection)
{
    const QString file = dir.filePath(u"uscita.xml"_qs);
    const QDateTime quando(QDate(2026, 1, 2), QTime(3, 4, 5));
    // The first argument tells a run for several units from a run for one. Nothing is loaded yet
    // here, and the next call has rows but no ticks; both give the same message.
    EXPECT_FALSE(finestra.ElaboraXMLInail(false, file, quando));
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    EXPECT_FALSE(finestra.ElaboraXMLInail(true, file, quando));
    Spunta({0});
    // One tick is too few for a run on several units. The second tick below is added to the first,
    // and two are too many for a single run.
    EXPECT_FALSE(finestra.ElaboraXMLInail(true, file, quando));
    Spunta({1});
    EXPECT_FALSE(finestra.ElaboraXMLInail(false, file, quando));
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Selezionare almeno un'azienda."_qs, u"Selezionare almeno un'azienda."_qs,
                           u"Selezione aziende non corretto."_qs, u"Selezione aziende non corretto."_qs}));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(preparazioni.richieste.isEmpty());
}

TEST_F(GestioneAllegato3BInail, SeveralUnitsEachWithItsSiteAndTheChecksFile)
{
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    finestra.AnnoRiferimento()->setText(u"2025"_qs);
    // Row 2 is skipped since it has no site. The three rows cover a plain unit, one with
    // inconsistencies and one whose preparation fails.
    Spunta({0, 1, 3});
    const QString file = dir.filePath(u"uscita.xml"_qs);
    ASSERT_TRUE(finestra.ElaboraXMLInail(true, file, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));

    // Request 0 is company 1 at site 1, request 1 is company 1 at site 2, and request 2 is the
    // failing company 2. The middle one is examined because the company alone would not tell it
    // from the first.
    ASSERT_EQ(preparazioni.richieste.size(), 3);
    EXPECT_EQ(preparazioni.richieste[1].azienda, 1);
    EXPECT_EQ(preparazioni.richieste[1].stabilimento, 2);
    EXPECT_EQ(preparazioni.richieste[1].anno, 2025);
    EXPECT_TRUE(preparazioni.richieste[1].forzaDipendenti);

    inail::TXMLComunicazioniUnitaProduttive letto;
    QString errore;
    ASSERT_TRUE(inail::CaricaComunicazioniUnitaProduttive(file, letto, errore)) << errore.toStdString();
    // The failed company is left out; each unit has its own site's figures, and with the
    // flag the subjects stand for the head counts that all read 0.
    ASSERT_EQ(letto.Conta(), 2);
    for (int u = 0; u < 2; ++u) {
        SCOPED_TRACE(u);
        const inail::TXMLComunicazione c = letto.Elemento(u).Comunicazione();
        EXPECT_EQ(letto.Elemento(u).GetId(), u"U-%1"_qs.arg(u));
        // Unit 0 must read 11 and 12, unit 1 must read 21 and 22, the figures the stub gives for
        // sites 1 and 2.
        const QString m = QString::number(10 * (u + 1) + 1), f = QString::number(10 * (u + 1) + 2);
        EXPECT_EQ(c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(44).GetMaschi(), m);
        EXPECT_EQ(c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(44).GetFemmine(), f);
        EXPECT_EQ(c.Azienda().LavoratoriOccupati31().GetMaschi(), m);
        EXPECT_EQ(c.Azienda().LavoratoriOccupati32().GetFemmine(), f);
        EXPECT_EQ(c.Azienda().LavoratoriOccupati().Testo(), u"SI"_qs);
    }
    // The file must hold plain ASCII. The cast is needed because char may be signed, and then a
    // byte such as 0xE0 would be negative and pass the comparison.
    for (const char b : Leggi(file))
        ASSERT_LT(static_cast<unsigned char>(b), 0x80);
    std::ifstream xsd(vorkan::test::percorsi::SchemaInail);
    std::stringstream schema;
    schema << xsd.rdbuf();
    // An empty result means that the schema accepted the file.
    EXPECT_EQ(test::ValidaSchema(schema.str(), file), "");

    const QString asterischi(44, u'*');
    // Placed in the folder of the chosen file and named after the moment passed to the run, here 2
    // January 2026 at 03:04:05.
    const QString controlli = dir.filePath(u"XML_INAIL_INCONGRUENZE_2026_01_02_03_04_05"_qs);
    // Officine Sarde, the first unit, has no messages and so no heading. The disease with the
    // unknown identifier gives three lines, for list, group and agent. The text ends with a line
    // break, hence the empty last element after the split.
    EXPECT_EQ(QString::fromUtf8(Leggi(controlli)).split(u"\r\n"_qs),
              (QStringList{asterischi,
                           u"AZIENDA OFFICINE SARDE SRL"_qs,
                           asterischi,
                           u"Il nr. di dipendenti maschili soggetti a sorv. san. per il rischio RUMORE risulta essere "
                           "superiore al nr. di dipendenti totali maschili soggetti a sorv. san."_qs,
                           u"Trovati dipendenti senza sesso impostato, esclusi dai totali per sesso : "_qs,
                           u"MELIS PAOLO"_qs,
                           // The disease left out, under its company instead of a box during the run.
                           u"Lista non impostata correttamente. I valori validi sono (I, II, III)"_qs,
                           u"Gruppo non impostato correttamente. I valori validi sono compresi tra 1 e 7."_qs,
                           u"Agente non impostato correttamente."_qs,
                           asterischi,
                           u"AZIENDA Altra"_qs,
                           asterischi,
                           u"Errori occorsi durante la preparazione valori : prova"_qs,
                           {}}));
    // The notice about the checks file comes before the closing one. The failed unit is company 2
    // and the disease is the one left out at site 2.
    EXPECT_EQ(
        messaggi.Testi(),
        (QStringList{u"ATTENZIONE!!! Sono stati rilevate incongruenze.\nPer vedere i dettagli controllare il file "
                     "XML_INAIL_INCONGRUENZE_2026_01_02_03_04_05"_qs,
                     u"Elaborazione terminata.\nAziende non elaborate per errori : 1\n"
                     "Malattie professionali non comunicate : 1"_qs}));
}

TEST_F(GestioneAllegato3BInail, WithoutTheFlagsTheHeadCountsStayAndNoChecksFileWithoutMessages)
{
    ASSERT_TRUE(finestra.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    // Both boxes start ticked: the run on several units gets SI and the subjects' figures without
    // touching them. Cleared, the counts stay at the 0 set by the stub and the element reads NO.
    finestra.findChild<QCheckBox *>(u"MLChB_ForzaDip3006_3112"_qs)->setChecked(false);
    finestra.findChild<QCheckBox *>(u"MLChB_NrDipOccNoDatLav"_qs)->setChecked(false);
    Spunta({0});
    const QString file = dir.filePath(u"Officine Sarde.xml"_qs);
    ASSERT_TRUE(finestra.ElaboraXMLInail(false, file, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));
    inail::TXMLComunicazioniUnitaProduttive letto;
    QString errore;
    ASSERT_TRUE(inail::CaricaComunicazioniUnitaProduttive(file, letto, errore)) << errore.toStdString();
    ASSERT_EQ(letto.Conta(), 1);
    const inail::TXMLAzienda azienda = letto.Elemento(0).Comunicazione().Azienda();
    EXPECT_EQ(azienda.LavoratoriOccupati31().GetMaschi(), u"0"_qs);
    EXPECT_EQ(azienda.LavoratoriOccupati().Testo(), u"NO"_qs);
    // Site 1 raises no message, so no checks file may be created, not even an empty one.
    EXPECT_EQ(QDir(dir.path()).entryList({u"XML_INAIL_INCONGRUENZE_*"_qs}), QStringList{});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata."_qs});
}

// The archive's own preparation, on one company's two sites: ROSSI and PIRAS (exposed to
// noise) at Cagliari with SANNA, DEIDDA alone at Sassari; nobody visited.
TEST_F(GestioneAllegato3BInail, EachSiteOfTheArchiveGivesItsOwnUnit)
{
    using test::Tabella;
    // The three code tables are emptied first, so that the entries inserted here are the only
    // ones. Employees reach their site through their department: 11 belongs to site 1 and 21 to
    // site 2. PIRAS alone has a risk, tied to noise by the 9 in COD_RIS_A3B09.
    t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (11, 1, 'Saldatura', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (21, 1, 'Magazzino', 2);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31001, '%1', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31002, '%1', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31003, '%2', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, COD_RIS_A3B09) VALUES (31101, '%3', 1, 'RUMORE', 'S', 9);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (1, 1, 11, 'ROSSI MARIO', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (2, 1, 11, 'PIRAS LUCA', 1, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (3, 1, 11, 'SANNA ANNA', 2, 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN) VALUES (4, 1, 21, 'DEIDDA LIA', 2, 1, 'S');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (2, 1, 1)
)SQL"_qs.arg(Tabella(core::TipoTabella::Sesso), Tabella(core::TipoTabella::StatoDipendente),
             Tabella(core::TipoTabella::RischioDipendente)));
    // Must outlive the window built on it, so it is declared first. The fixture's window and its
    // stub take no part in this test.
    PreparazioniArchivio archivio(db());
    TF_Gestione_Allegato3B_Inail generazione(archivio);
    ASSERT_TRUE(generazione.CaricaFileInail(Scrivi(u"inail.xml"_qs, kScaricato)));
    generazione.AnnoRiferimento()->setText(u"2025"_qs);
    auto *righe = generazione.findChild<QTableWidget *>(u"ASG_Aziende"_qs);
    // Ticked directly because Spunta works on the fixture's grid, not on this window's.
    righe->item(0, 0)->setCheckState(Qt::Checked);
    righe->item(1, 0)->setCheckState(Qt::Checked);
    const QString file = dir.filePath(u"siti.xml"_qs);
    ASSERT_TRUE(generazione.ElaboraXMLInail(true, file, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))));

    inail::TXMLComunicazioniUnitaProduttive letto;
    QString errore;
    ASSERT_TRUE(inail::CaricaComunicazioniUnitaProduttive(file, letto, errore)) << errore.toStdString();
    ASSERT_EQ(letto.Conta(), 2);
    struct Atteso {
        QString soggettiM, soggettiF, rumoreM, occupatiM, occupatiF;
    };
    // Head counts not recorded: the active employees, as the flag asks.
    const Atteso attesi[] = {{u"2"_qs, u"1"_qs, u"1"_qs, u"2"_qs, u"1"_qs},
                             {u"0"_qs, u"1"_qs, u"0"_qs, u"0"_qs, u"1"_qs}};
    for (int u = 0; u < 2; ++u) {
        SCOPED_TRACE(u);
        const inail::TXMLComunicazione c = letto.Elemento(u).Comunicazione();
        const Atteso &a = attesi[u];
        EXPECT_EQ(c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(44).GetMaschi(), a.soggettiM);
        EXPECT_EQ(c.SorveglianzaSanitaria().DatiSorveglianzaSanitaria(44).GetFemmine(), a.soggettiF);
        // Noise, coded 9 in the archive, is read from entry 11 of the communication, so the two
        // numberings must not be mixed up.
        EXPECT_EQ(c.RischiLavorativi().EsposizioneRischiLavorativi(11).LavoratoriSoggettiSorvSanitaria().GetMaschi(),
                  a.rumoreM);
        EXPECT_EQ(c.Azienda().LavoratoriOccupati31().GetMaschi(), a.occupatiM);
        EXPECT_EQ(c.Azienda().LavoratoriOccupati32().GetFemmine(), a.occupatiF);
    }
}

} // namespace
