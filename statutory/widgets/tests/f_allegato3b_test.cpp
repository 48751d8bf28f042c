/*
 * Drives the single-company window from a filled archive to the saved sheet and reads the cells
 * back, so that each layout's map is checked on the real output. Every test starts from one
 * company, no template folder and a prepared set of figures, and puts in place what it needs
 * before calling Elabora or Pdf. Messages and opened files are captured by recorders, which is how
 * a refusal is told from a success. One test swaps the prepared figures for the ones counted from
 * the archive.
 */
#include "statutory/widgets/f_allegato3b.h"
#include "statutory/widgets/f_allegato3bmassivo.h"
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include "core/files/cartelle.h"
#include "documents/output/office/excel.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "core/documents/catalogoprototipi.h"
#include "statutory/baseallegato3b.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/tests/modelliditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

// Fixture figures in place of the yearly counts; what was asked is kept.
class PreparazioniDiProva : public PreparazioniAllegato3B
{
public:
    // The request is kept before the refusal is decided, so a refused preparation leaves its trace
    // too. An empty list therefore proves that the window stopped earlier, at a check of its own.
    bool CaricaDatiAllegato3B(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2016 &dati, QStringList &nonDefiniti,
                              QStringList &errori) override
    {
        richieste.append(r);
        if (rifiuta) {
            errori << u"Funzione non ancora disponibile"_qs;
            return false;
        }
        dati = dati2016;
        // Added on every successful call, so a 2016 or 2012 sheet that is generated from these
        // figures comes with a warning even when the test set up none.
        nonDefiniti << u"- PIRAS ANNA, stato idoneità : "_qs;
        return true;
    }
    // Does not look at rifiuta and reports no warnings: the San Marino tests that use it get the
    // fixture figures on every call.
    bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &r, TOggetto_Allegato3B_2008 &dati, QStringList &,
                                    QStringList &) override
    {
        richieste.append(r);
        dati = dati2008;
        return true;
    }

    // Makes the 2016 figures fail with one error; it is read at each call, so it may be set before
    // or after the window is built.
    bool rifiuta = false;
    TOggetto_Allegato3B_2016 dati2016;
    TOggetto_Allegato3B_2008 dati2008;
    // In call order, one entry for each preparation asked for.
    QList<RichiestaAllegato3B> richieste;
};

// Registers itself as the report for as long as it lives and takes itself out on destruction, so
// that the next test finds nothing registered. It keeps the calls instead of producing a document.
struct RelazioneDiProva : RelazioneSanitariaRsm {
    RelazioneDiProva() { RegistraRelazioneSanitariaRsm(this); }
    ~RelazioneDiProva() override { RegistraRelazioneSanitariaRsm(nullptr); }
    void ApriRelazioneSanitariaRsm(int azienda, const TOggetto_Allegato3B_2008 &dati, QStringList &,
                                   const QDate &ultimoSopralluogo) override
    {
        // The name is taken from the figures handed over, not from the archive, which shows that
        // the prepared data reached the report.
        chiamate.append({azienda, dati.RagioneSociale, ultimoSopralluogo});
    }
    struct Chiamata {
        int azienda;
        QString ragioneSociale;
        QDate sopralluogo;
    };
    QList<Chiamata> chiamate;
};

// Two inspections fall in 2025 and one in 2026: a report on 2025 must take 20 October, the last of
// its own year, and not the later one of February 2026.
const QString kArchivio = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Officine Sarde', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Macchiareddu', 'Assemini', 'CA');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2025-03-10');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2025-10-20');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP) VALUES (1, '2026-02-01')
)SQL"_qs;

// Base of the tests: the archive and the test installation come first, then the figures. The
// windows are made inside the tests, so they are gone before the preparations they work on.
class FinestraAllegato3B : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivio);
        // The root has to be set before any folder is asked for: the template folder below is
        // derived from it, and the check on its path relies on that.
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        // The value under which sheets are generated; 2 and 0 are refused, each with its own
        // message.
        impostazioni.TIPO_OFFICE = 1;
        prototipi = core::GetCartellaPrototipi();
        // Only the test installation's folder is ever removed.
        ASSERT_TRUE(prototipi.startsWith(inst.Cartella())) << prototipi.toStdString();
        // Each test begins without a template folder, so the missing folder can be tested and no
        // template of another test is picked up. The check above ends SetUp, and with it the test,
        // before anything is deleted if the folder lies elsewhere.
        QDir(prototipi).removeRecursively();
        preparazioni.dati2016.RagioneSociale = u"Officine Sarde"_qs;
        preparazioni.dati2016.Anno = u"2025"_qs;
        // Read back in the disease row as 3 in column C and 1 in column G. The figures are mostly
        // different from one another so that a value written into the wrong cell is noticed.
        preparazioni.dati2016.Malattie = {3, 1};
        preparazioni.dati2016.GiudiziIdoneita[0] = {0, 1, 0};
        // Risk index 4, the fourth risk row since index 0 is not one of the rows: the 9 and 8 here
        // and the 7 and 6 of the visited must end on the same row.
        preparazioni.dati2016.SoggettiRischio[4] = {0, 9, 8};
        preparazioni.dati2016.VisitatiRischio[4] = {0, 7, 6};
        preparazioni.dati2016.DroghePositiviConferma = {2, 1};
        preparazioni.dati2008.RagioneSociale = u"Officine Sarde"_qs;
        preparazioni.dati2008.Anno = u"2025"_qs;
        // The San Marino sheet shows both numbers and their sum, 4 + 3 = 7.
        preparazioni.dati2008.AttiviAnno = {4, 3};
        preparazioni.dati2008.SoggettiRischio[4] = {0, 5, 2};
        // A flat array: three blocks of 23 and then 2 give index 71, which is expected in cell E54
        // of the second sheet.
        preparazioni.dati2008.Esiti[3 * 23 + 2] = 6;
        // Three nested levels, with the indentation already in the names; the sheet gets one row
        // for each level, with the blanks kept.
        preparazioni.dati2008.Protocollo = {{u"SALDATURA"_qs, {{u"   SALDATORE"_qs, {{u"      AUDIOMETRIA"_qs, 4}}}}}};
    }
    // Passes the same flag for both switches of the constructor. The window works on the fixture's
    // preparations themselves, so a test may still change the figures after this call and before
    // Elabora.
    std::unique_ptr<TF_Allegato3B> Finestra(bool anonimo)
    {
        auto f = std::make_unique<TF_Allegato3B>(1, anonimo, anonimo, preparazioni, nullptr, db());
        EXPECT_TRUE(f->CaricaStabilimenti());
        return f;
    }
    // Finds a widget by its object name, which is the contract between these tests and the
    // windows: findChild returns null for a name that no child of that type carries.
    template<class T> static T *c(QWidget &f, const char *nome) { return f.findChild<T *>(QString::fromLatin1(nome)); }
    // Creates the folder as well, because SetUp has removed it.
    void Modello(const QString &nome)
    {
        QDir().mkpath(prototipi);
        test::ScriviModelloExcel(QDir(prototipi).filePath(nome));
    }
    // The saved sheet's cells.
    QStringList Celle(const QString &file, const QStringList &indirizzi)
    {
        // The saved file is opened again from disk, so what is compared is what a user would find
        // in it. An address may name another sheet, as in Foglio2!D11.
        documents::TExcel x;
        EXPECT_TRUE(x.Create(file)) << x.GetErrore().toStdString();
        QStringList valori;
        for (const QString &indirizzo : indirizzi) {
            // Fresh for each address: a cell that cannot be read is reported and leaves an empty
            // text, so the values stay aligned with the addresses.
            QString v;
            EXPECT_TRUE(x.LeggiRange(indirizzo, v)) << indirizzo.toStdString();
            valori << v;
        }
        return valori;
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    PreparazioniDiProva preparazioni;
    QString prototipi;
};

// Each state of the list is tried on newly built windows, first with the table emptied and then
// with one disease in it.
TEST_F(FinestraAllegato3B, AnEmptyDiseaseListIsToldUnderTheYearOfEachYearlyWindow)
{
    t.Esegui(u"DELETE FROM MAL_PROF_DM_11_12_2011"_qs);
    const QString cartella = QDir(core::GetCartellaRoot()).absoluteFilePath(u"data"_qs);
    // A missing label and an empty one give the same result, since without a note either is
    // acceptable.
    const auto nota = [](QWidget &f) {
        const auto *l = f.findChild<QLabel *>(u"L_ElencoMalattieVuoto"_qs);
        return l ? l->text() : QString();
    };
    // The windows are constructed inside, after the table has been changed, so each run sees the
    // list as it is at that moment.
    const auto controlla = [&](bool vuoto) {
        TF_Allegato3B singola(1, false, false, preparazioni, nullptr, db());
        TF_Allegato3BMassivo massivo(false, preparazioni, nullptr, db());
        TF_Gestione_Allegato3B_Inail inail(preparazioni);
        for (QWidget *f : std::initializer_list<QWidget *>{&singola, &massivo, &inail}) {
            SCOPED_TRACE(f->metaObject()->className());
            const QString testo = nota(*f);
            if (!vuoto) {
                EXPECT_TRUE(testo.isEmpty()) << testo.toStdString();
                continue;
            }
            EXPECT_TRUE(testo.startsWith(u"L'elenco delle malattie professionali (D.M. 11/12/2011) è vuoto: copiare il "
                                         u"file malattie_professionali.csv"_qs))
                << testo.toStdString();
            EXPECT_TRUE(testo.endsWith(u"nella cartella "_qs + cartella + u" e riavviare il programma."_qs))
                << testo.toStdString();
            // Under the year: the note's top below the year field's.
            auto *anno = f->findChild<QLineEdit *>(u"MLE_AnnoRif"_qs);
            // The layout places the widgets when the window is shown; positions read earlier would
            // not be the final ones. Both are mapped to the window because the two widgets may
            // have different parents.
            f->show();
            EXPECT_GT(f->findChild<QLabel *>(u"L_ElencoMalattieVuoto"_qs)->mapTo(f, QPoint()).y(),
                      anno->mapTo(f, QPoint()).y());
            f->hide();
        }
    };
    controlla(true);
    // A single row is enough for the note to go.
    t.Esegui(u"INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL) "
             u"VALUES ('I.2.01.H83.3', 'I', 'Elevata probabilita', 2, 'AGENTI FISICI', '01', 'RUMORE', 'IPOACUSIA')"_qs);
    controlla(false);
}

// Three attempts on one window, each stopped by a different check: no template folder, a folder
// without the template, and no layout chosen. The messages must come in that order.
TEST_F(FinestraAllegato3B, TheTemplateIsCheckedFirst)
{
    auto f = Finestra(false);
    // The window opens on the layout in force.
    EXPECT_TRUE(c<QRadioButton>(*f, "MLRB_Tipo2016")->isChecked());
    EXPECT_FALSE(c<QRadioButton>(*f, "MLRB_Tipo2012")->isChecked());
    f->Elabora();
    QDir().mkpath(prototipi);
    f->Elabora();
    // Neither layout: asked for before the template.
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setAutoExclusive(false);
    // Qt ignores the unchecking of the checked button of an exclusive group, so exclusivity has to
    // be switched off first to reach the state with no layout.
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setChecked(false);
    f->Elabora();
    const QStringList testi = messaggi.Testi();
    ASSERT_EQ(testi.size(), 3);
    EXPECT_TRUE(testi[0].startsWith(u"Errori riscontrati durante la creazione dell'allegato 3B: \r\nCartella prototipi \""_qs));
    EXPECT_TRUE(testi[0].endsWith(u"\" non trovata o non raggiungibile.\r\nControllare il percorso impostato in Utilità -> Personalizzazioni."_qs));
    EXPECT_TRUE(testi[1].contains(u"File excel di base per allegato 3B \""_qs));
    // The message names the .xlsx file, although an .xls template serves too, as the following
    // tests show.
    EXPECT_TRUE(testi[1].endsWith(u"il file schema_allegato_3b_2016.xlsx ."_qs));
    EXPECT_EQ(testi[2], u"Selezionare un tipo di allegato 3B"_qs);
    // None of the three attempts got as far as asking for figures.
    EXPECT_TRUE(preparazioni.richieste.isEmpty());
    EXPECT_TRUE(aperture.Aperture().isEmpty());
}

// The whole path of a successful run: choices on the window, request, saved file, opening, and the
// single warning message.
TEST_F(FinestraAllegato3B, The2016SheetIsSavedAmongTheCompanysDocumentsAndOpened)
{
    Modello(u"schema_allegato_3b_2016.xls"_qs);
    auto f = Finestra(false);
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setChecked(true);
    auto *sito = c<QComboBox>(*f, "MLCB_Stabilimento");
    // Chosen by its text, so the test does not depend on the order of the sites or on an empty
    // item before them.
    sito->setCurrentIndex(sito->findText(u"Macchiareddu"_qs));
    c<QLineEdit>(*f, "MLE_Cognome")->setText(u"Rossi"_qs);
    preparazioni.dati2016.DipendentiSenzaSesso = {u"MELIS PAOLO"_qs, u"SERRA GINO"_qs};
    f->Elabora();

    ASSERT_EQ(preparazioni.richieste.size(), 1);
    EXPECT_EQ(preparazioni.richieste[0].stabilimento, 1);
    // The year field has not been touched: its initial value is the year before the current one.
    EXPECT_EQ(preparazioni.richieste[0].anno, QDate::currentDate().year() - 1);
    EXPECT_EQ(preparazioni.richieste[0].cognome, u"Rossi"_qs);
    const QString anno = QString::number(QDate::currentDate().year() - 1);
    ASSERT_EQ(aperture.Aperture().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    const QString file = aperture.Aperture()[0].percorso;
    // The site goes into the name in capitals, and the year is the requested one, hence computed
    // from today's date.
    EXPECT_EQ(QFileInfo(file).fileName(), u"RELAZIONE_ALL_3B_Officine Sarde_MACCHIAREDDU_"_qs + anno + u".xls"_qs);
    EXPECT_EQ(file, f->FileGenerato());
    EXPECT_TRUE(QFileInfo(file).absolutePath().contains(u"Officine Sarde"_qs)) << file.toStdString();
    // The undefined judgement and the employees without a sex are told once; the work copy is gone.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi()[0], u"ATTENZIONE!!! Sono stati rilevati i seguenti avvertimenti:\r\nTrovati dipendenti con "
                                   "stato idoneità non definito : \r\n- PIRAS ANNA, stato idoneità : \r\n\r\n"
                                   "Trovati dipendenti senza sesso impostato, esclusi dai totali per sesso : \r\n"
                                   "MELIS PAOLO\r\nSERRA GINO\r\n"_qs);
    // The sheet is filled in a work copy in the temporary folder, which must not be left behind.
    EXPECT_FALSE(QFileInfo::exists(core::GetCartellaTemp() + u"schema_allegato_3b_2016_modificato.xls"_qs));
    // C1 holds 2025 whatever today's date is, because it comes from the fixture figures and not
    // from the request. C23 and G23 are the two numbers of Malattie.
    EXPECT_EQ(Celle(file, {u"C1"_qs, u"C4"_qs, u"C23"_qs, u"G23"_qs}),
              (QStringList{u"2025"_qs, u"Officine Sarde"_qs, u"3"_qs, u"1"_qs}));
}

TEST_F(FinestraAllegato3B, TheArchivesFiguresReachTheSheet)
{
    // On the site: ROSSI (one disease of 2025, one of 2024) and PIRAS (two of 2025, one
    // recorded twice); SANNA works on no site. Head counts recorded for the site.
    t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31001, '%1', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31002, '%1', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31009, '%2', 1, 'VISITA MEDICA', 'S');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (11, 1, 'Saldatura', 1);
INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, M_31_12, F_30_06, F_31_12) VALUES (1, 2025, 1, 10, 11, 5, 6);
INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, M_31_12, F_30_06, F_31_12) VALUES (1, 2025, 0, 70, 71, 50, 51);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, SOR_SAN) VALUES (1, 1, 11, 'ROSSI MARIO', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, SOR_SAN) VALUES (2, 1, 11, 'PIRAS ANNA', 2, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, SOR_SAN) VALUES (3, 1, 'SANNA LUCA', 1, 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (1, 1, 1, 1, '2025-02-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2, 1, 1, 1, '2024-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 1, 2, 1, '2025-03-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (4, 1, 3, 1, '2025-03-01');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (1, 1, '2025-02-10', 'I.2.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (2, 1, '2024-06-01', 'I.2.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (3, 1, '2025-03-01', 'I.2.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (3, 1, '2025-03-01', 'I.2.01', 'Ipoacusia');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (3, 1, '2025-03-01', 'II.1.02', 'Asma');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, IDENT, DES_MAL) VALUES (4, 1, '2025-03-01', 'I.2.01', 'Ipoacusia')
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Sesso), test::Tabella(core::TipoTabella::Esame)));
    // The rows above give the figures this time, so the template is only the frame they are
    // written into.
    Modello(u"schema_allegato_3b_2016.xls"_qs);
    // The real preparation on the test archive. Finestra cannot be used here, because it hands the
    // fixture's figures to the window.
    PreparazioniArchivio archivio(db());
    TF_Allegato3B f(1, false, false, archivio, nullptr, db());
    ASSERT_TRUE(f.CaricaStabilimenti());
    c<QRadioButton>(f, "MLRB_Tipo2016")->setChecked(true);
    auto *sito = c<QComboBox>(f, "MLCB_Stabilimento");
    sito->setCurrentIndex(sito->findText(u"Macchiareddu"_qs));
    c<QLineEdit>(f, "MLE_AnnoRif")->setText(u"2025"_qs);
    f.Elabora();
    ASSERT_EQ(aperture.Aperture().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    // C13 and G13 take the June counts of the site's own row, 10 and 5, not the 70 and 50 recorded
    // under site 0. C23 is 1: of Rossi's two diseases only the one of 2025 counts. G23 is 2:
    // Piras's repeated I.2.01 counts once, plus II.1.02. Sanna would have made C23 2, but has no
    // department on the site.
    EXPECT_EQ(Celle(aperture.Aperture()[0].percorso, {u"C13"_qs, u"G13"_qs, u"C23"_qs, u"G23"_qs}),
              (QStringList{u"10"_qs, u"5"_qs, u"1"_qs, u"2"_qs}));
}

// A practice that keeps its template as XLSX only: the window takes it.
TEST_F(FinestraAllegato3B, AnXlsxTemplateServesWhenThereIsNoXls)
{
    QDir().mkpath(prototipi);
    // The format is given explicitly, so that the content agrees with the extension.
    test::ScriviModelloExcel(QDir(prototipi).filePath(u"schema_allegato_3b_2016.xlsx"_qs),
                             documents::FormatoConversione::Xlsx);
    // No layout is ticked: the window opens on 2016, the one this template belongs to.
    auto f = Finestra(false);
    f->Elabora();
    ASSERT_EQ(aperture.Aperture().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(Celle(f->FileGenerato(), {u"C4"_qs}), QStringList{u"Officine Sarde"_qs});
}

// A fresh installation holds the program's own bases: each layout writes its doctor's
// fiscal code and e-mail beside their labels.
TEST_F(FinestraAllegato3B, TheShippedBasesGenerateEachLayout)
{
    QDir().mkpath(prototipi);
    preparazioni.dati2016.CodiceFiscaleMedico = u"RSSMRA70A01B354Z"_qs;
    preparazioni.dati2016.EmailMedico = u"medico@studio.it"_qs;
    // One layout with the button that selects it and the rows of its two cells; the 2012 sheet has
    // both one row lower than the 2016 one.
    struct Caso {
        int layout;
        const char *scelta;
        QString codiceFiscale, email; // the cells
    };
    for (const Caso &caso : {Caso{2016, "MLRB_Tipo2016", u"19"_qs, u"20"_qs},
                             Caso{2012, "MLRB_Tipo2012", u"20"_qs, u"21"_qs}}) {
        SCOPED_TRACE(caso.layout);
        const auto *voce = core::VoceCatalogo(u"schema_allegato_3b_"_qs + QString::number(caso.layout),
                                              core::FormatoPrototipo::Foglio);
        ASSERT_NE(voce, nullptr);
        // Writes the program's own base under the file name given by the catalogue, the name under
        // which the window has to find it.
        ASSERT_TRUE(ScriviBaseAllegato3B(caso.layout, QDir(prototipi).filePath(voce->File())).ok);
        // The recorder keeps the openings of both rounds, so the count is taken before this one;
        // the messages are cleared for the same reason.
        const qsizetype aperte = aperture.Aperture().size();
        messaggi.Pulisci();
        auto f = Finestra(false);
        c<QRadioButton>(*f, caso.scelta)->setChecked(true);
        f->Elabora();
        // The root of the Italian word covers every ending, so no message about something not
        // found gets through, whether folder, file or label.
        EXPECT_FALSE(messaggi.Testi().join(u'|').contains(u"non trovat"_qs)) << messaggi.Testi().join(u'|').toStdString();
        ASSERT_EQ(aperture.Aperture().size(), aperte + 1) << messaggi.Testi().join(u'|').toStdString();
        // The values are read from column C and the label from column B of the same row: a value
        // on a wrong row would stand beside another label.
        const QStringList celle = Celle(f->FileGenerato(), {u"C"_qs + caso.codiceFiscale, u"C"_qs + caso.email,
                                                            u"B"_qs + caso.codiceFiscale, u"C4"_qs});
        EXPECT_EQ(celle.mid(0, 2), (QStringList{u"RSSMRA70A01B354Z"_qs, u"medico@studio.it"_qs}));
        EXPECT_TRUE(celle[2].contains(u"Codice fiscale"_qs)) << celle[2].toStdString();
        EXPECT_EQ(celle[3], u"Officine Sarde"_qs);
    }
}

// The cells give n = 26 here: the risk row is 26 + 16 = 42 and the drug row 26 + 39 = 65. Subjects
// 9 and 8, visited 7 and 6, and the confirmed positives 2 and 1 are those of SetUp.
TEST_F(FinestraAllegato3B, The2012Map)
{
    Modello(u"schema_allegato_3b_2012.xls"_qs);
    auto f = Finestra(false);
    c<QRadioButton>(*f, "MLRB_Tipo2012")->setChecked(true);
    f->Elabora();
    ASSERT_EQ(aperture.Aperture().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    // No disease: "0" in C25 and G25, totals from 28; risk 4 on the fourth risk row n + 16,
    // visited in E and H; the drug row at n + 39.
    EXPECT_EQ(Celle(aperture.Aperture()[0].percorso,
                    {u"C24"_qs, u"C25"_qs, u"G25"_qs, u"C42"_qs, u"D42"_qs, u"E42"_qs, u"H42"_qs, u"G65"_qs, u"I65"_qs}),
              (QStringList{u"3"_qs, u"0"_qs, u"0"_qs, u"9"_qs, u"8"_qs, u"7"_qs, u"6"_qs, u"2"_qs, u"1"_qs}));
}

// The anonymous report has a template of its own and takes the 2008 figures, so no layout is
// chosen.
TEST_F(FinestraAllegato3B, TheSanMarinoMapWithItsSecondSheetAndProtocol)
{
    // Set before the window is built, since the title is checked straight after construction.
    impostazioni.IS_RSM = true;
    Modello(u"relazione_anonima_sanitaria_rsm.xls"_qs);
    auto f = Finestra(true);
    EXPECT_EQ(f->windowTitle(), u"RELAZIONE ANONIMA SANITARIA"_qs);
    f->Elabora();
    ASSERT_EQ(aperture.Aperture().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    const QString file = aperture.Aperture()[0].percorso;
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(u"RELAZIONE_ANONINA_SANITARIA_Officine Sarde_"_qs));
    // F18 is the sum of F20 and G20, 4 + 3. The protocol starts at B37 and goes down one row for
    // each level. On the second sheet, D11 and E11 hold the 5 and 2 of risk 4, and E54 the outcome
    // stored at index 71.
    EXPECT_EQ(Celle(file, {u"B2"_qs, u"F18"_qs, u"F20"_qs, u"G20"_qs, u"B37"_qs, u"B38"_qs, u"B39"_qs, u"Foglio2!D11"_qs,
                           u"Foglio2!E11"_qs, u"Foglio2!E54"_qs}),
              (QStringList{u"Officine Sarde"_qs, u"7"_qs, u"4"_qs, u"3"_qs, u"SALDATURA"_qs, u"   SALDATORE"_qs,
                           u"      AUDIOMETRIA"_qs, u"5"_qs, u"2"_qs, u"6"_qs}));
}

// The template is in place and a layout is chosen, so the type of office is the only reason left
// to refuse. One window gives both messages, which shows that the setting is read at each run.
TEST_F(FinestraAllegato3B, OnlyMicrosoftOfficeGenerates)
{
    Modello(u"schema_allegato_3b_2016.xls"_qs);
    auto f = Finestra(false);
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setChecked(true);
    impostazioni.TIPO_OFFICE = 2;
    f->Elabora();
    impostazioni.TIPO_OFFICE = 0;
    f->Elabora();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Generazione non possibile con Open Office."_qs,
                           u"Tipo Office non impostato controllare in Utilità -> Personalizzazioni -> Scheda 2."_qs}));
    EXPECT_TRUE(aperture.Aperture().isEmpty());
}

// An emptied year is refused before the template is looked at, not taken as year 0.
TEST_F(FinestraAllegato3B, AnEmptiedYearIsRefused)
{
    // With a valid template and layout, only the year can stop the run.
    Modello(u"schema_allegato_3b_2016.xls"_qs);
    auto f = Finestra(false);
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setChecked(true);
    c<QLineEdit>(*f, "MLE_AnnoRif")->clear();
    f->Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Anno di riferimento non valido."_qs});
    EXPECT_TRUE(preparazioni.richieste.isEmpty());
    // No name of a generated file is kept after a refusal.
    EXPECT_TRUE(f->FileGenerato().isEmpty());
}

// The error of the preparation is shown as it is, without the heading used for the errors of the
// sheet, and neither a file nor an opening follows.
TEST_F(FinestraAllegato3B, AFailedPreparationWritesNothing)
{
    Modello(u"schema_allegato_3b_2016.xls"_qs);
    preparazioni.rifiuta = true;
    auto f = Finestra(false);
    c<QRadioButton>(*f, "MLRB_Tipo2016")->setChecked(true);
    f->Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Funzione non ancora disponibile"_qs});
    EXPECT_TRUE(aperture.Aperture().isEmpty());
    EXPECT_TRUE(f->FileGenerato().isEmpty());
}

// The button is enabled only when a report is registered, so one window is tried before the
// registration and another after it.
TEST_F(FinestraAllegato3B, ThePdfGoesToTheRegisteredReportWithTheLatestInspection)
{
    impostazioni.IS_RSM = true;
    {
        // The inner block destroys this window before the report is registered.
        auto f = Finestra(true);
        EXPECT_FALSE(c<QToolButton>(*f, "PSB_Pdf")->isEnabled()); // nothing registered
    }
    RelazioneDiProva relazione;
    // A new window, built while the report is registered.
    auto f = Finestra(true);
    ASSERT_TRUE(c<QToolButton>(*f, "PSB_Pdf")->isEnabled());
    // The year is fixed at 2025 because the expected inspection depends on it.
    c<QLineEdit>(*f, "MLE_AnnoRif")->setText(u"2025"_qs);
    f->Pdf();
    ASSERT_EQ(relazione.chiamate.size(), 1);
    EXPECT_EQ(relazione.chiamate[0].azienda, 1);
    EXPECT_EQ(relazione.chiamate[0].ragioneSociale, u"Officine Sarde"_qs);
    // 20 October comes after 10 March, and the inspection of 2026 is outside the year.
    EXPECT_EQ(relazione.chiamate[0].sopralluogo, QDate(2025, 10, 20));
    // The anonymous report is asked for without a doctor, so its figures are not restricted to
    // one.
    EXPECT_TRUE(preparazioni.richieste[0].dottore.isEmpty());
}

} // namespace
