/*
 * Fills Word templates through GeneraDocWord_SostituisciSegnalibri against a seeded temporary
 * archive, then reopens what was written and compares its text, XML or table rows. The fixture
 * seeds the archive and answers the installation's options; a test takes a base request from it,
 * changes the fields it is about, runs the engine and reads the file at the request's destination.
 * That path must be read after the run, since protection renames it. Options are set with Installa
 * before the run they are meant for. The expected values come from the seeded rows, so a change to
 * the archive text moves the expectations of several tests.
 */
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/segreti.h"
#include "core/identity/interruttori_installazione.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/personalizzadocumento.h"
#include "documents/output/templates/tests/righetabella.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstring>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using vorkan::test::InstallazioneDiProva;

namespace {

// The switches as the program answers them, registered where a test needs them.
core::InterruttoriInstallazione interruttoriInstallazione;

// Ends with a slash, so a template or picture name can be appended directly.
const QString kDati = vorkan::test::CartellaDati() + u'/';

// A company with a department of job roles, a foreign woman with a medical visit and
// further exams, and a tetanus vaccination.
const QString kArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'SESSO', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'RISCHI DIPENDENTE', 7, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'RISCHI DIPENDENTE', 8, 'ALLERGENI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9032, 'UNITA MISURA RISCHI', 4, 'dB(A)', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9040, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9042, 'MANSIONI', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9043, 'VACCINAZIONI', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9044, 'VACCINAZIONI', 2, 'ANTIEPATITE B', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9045, 'IDONEITA'' DIPENDENTE', 4, 'Idoneo alla mansione', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (10, 1, 'Officina');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (11, 1, 'Licenziati');
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (10, 1, 1);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (10, 2, 1);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (11, 1, 1);
INSERT INTO REP_MAN_DES (COD_REP, COD_MAN, COD_AZI, DES_MAN) VALUES (10, 1, 1, 'Saldatura a filo');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (10, 1, 1, 7, 4, '85');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_AZI, COD_RIS) VALUES (10, 1, 1, 8);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_AZI, COD_ESA, COD_SCA) VALUES (10, 1, 1, 2, 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_AZI, COD_VAC, TIP_OBB) VALUES (10, 1, 1, 'T', 'O');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, SESSO, STATO, NAZIONALITA)
  VALUES (1, 1, 10, 'ANNA', 'BIANCHI', 2, 1, 'ALBANESE');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, SESSO, STATO, DAT_LIC)
  VALUES (2, 1, 10, 'LUCA', 'NERI', 1, 2, '2020-01-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, SESSO, STATO) VALUES (3, 1, 10, 'ELIA', 'ROSSI', 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, SESSO, STATO, NAZIONALITA)
  VALUES (4, 1, 10, 'PIA', 'VERDI', 2, 1, 'ITALIANA');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2019-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 1, '2019-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (3, 1, '2019-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (3, 1, '2021-01-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (4, 1, '2019-01-01', 1);
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, COD_MAN, IDONEIT, FIRMA)
  VALUES (100, 1, 1, 1, '2024-03-05', 2, 1, 4, 'Rossi');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, COD_MAN, IDONEIT)
  VALUES (101, 1, 4, 2, '2024-03-06', 2, 1, 4);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, COD_MAN, IDONEIT)
  VALUES (102, 1, 4, 1, '2024-03-07', 1, 1, 4);
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (4, 1, 7, 4, '85');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 1, 2, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (102, 1, 8);
INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (100, 1, 'Esame del sangue');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (100, 1, 1, '2023-05-02');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (100, 1, 2, '2023-05-03');
)SQL"_qs;

// A fresh archive, installation and output folder for each test, since the fixture is built anew
// every time. Requests made in one test share the same default target, so a later run replaces the
// earlier document unless the test changes the path.
class Motore : public ::testing::Test
{
protected:
    Motore()
    {
        // The rows go in before any request is made; the data module was already opened on this
        // archive by its member initializer.
        db.Esegui(kArchivio);
        Installa();
    }

    // The installation with its options (Opzioni children) and switches answered.
    void Installa(const QString &opzioni = {})
    {
        // The whole options block is written on each call, so a test that loops over options, or
        // calls Installa() without any, starts again from the defaults and not from the previous
        // set.
        inst.ImpostaRoot(inst.Cartella(), {},
                         u"<LibreOffice><Timeout>600</Timeout></LibreOffice><Opzioni>"_qs + opzioni + u"</Opzioni>"_qs);
        core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    }

    // A request for company 1 that writes documento.docx into the folder "uscita" under the
    // temporary directory. The folder is not created here: the engine makes it. Visit, wording,
    // output kind and pictures stay at the request's own defaults until the test sets them.
    TRichiestaDocWord Richiesta(const QString &modello, int tipo = 1)
    {
        TRichiestaDocWord r;
        r.modello = kDati + modello;
        r.cartellaDestinazione = dir.filePath(u"uscita"_qs);
        r.fileDestinazione = r.cartellaDestinazione + u"/documento.docx"_qs;
        r.codiceAzienda = 1;
        r.tipoDocumento = tipo;
        return r;
    }

    // Writes the request's document, with no message shown, and opens it into d.
    void Genera(TRichiestaDocWord &r, TDocumentoWord &d)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a document that was
        // never opened.
        GeneraDocWord_SostituisciSegnalibri(r);
        ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_TRUE(d.Apri(r.fileDestinazione));
    }

    // The body text of the written document.
    QString Testo(const QString &file)
    {
        // EXPECT is used because ASSERT needs a function returning void; a file that cannot be
        // opened is reported here and the text read afterwards is of no use.
        TDocumentoWord d;
        EXPECT_TRUE(d.Apri(file)) << file.toStdString();
        return word::TestoNodo(d.Corpo());
    }

    // The raw XML of the main part, for what the text does not show: pictures, page numbering and
    // cell shading.
    QByteArray Documento(const QString &file)
    {
        TDocumentoWord d;
        EXPECT_TRUE(d.Apri(file));
        return d.Pacchetto().Dati(u"word/document.xml"_qs);
    }

    // Writes a plain blue picture, creating its folder first. The format follows the extension of
    // the file name, so the same call gives a JPG or a PNG.
    void Immagine(const QString &file, int larghezza, int altezza)
    {
        QDir().mkpath(QFileInfo(file).path());
        QImage img(larghezza, altezza, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(file));
    }

    // The order of these members matters: the data module is built from the path of the archive,
    // so the archive is declared first and is destroyed after it.
    test::ArchivioDiTest db;
    test::ModuloDatiDiTest modulo{db.Percorso()};
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    QTemporaryDir dir;
};

// Follows one text through the engine's steps. The before-list turns the template's "segnaposto"
// into "prima", giving "Voce: prima."; the bookmark then brings in "segnaposto Bianchi", which
// stays because that list has already run. The gender step writes "la Sig.ra", and only then does
// the after-list turn it into "la Signora".
TEST_F(Motore, ReplacementsBookmarksAndFemaleWordingInOrder)
{
    TRichiestaDocWord r = Richiesta(u"lettera.docx"_qs, 57);
    // Visit 100 belongs to employee 1, a woman with nationality ALBANESE, which is why the birth
    // wording becomes "nata in". It also owns the further exam "Esame del sangue" expected in the
    // text.
    r.codiceVisita = 100;
    r.bFemmina = true;
    r.lstszSegnalibri.Aggiungi(u"NOME"_qs, u"segnaposto Bianchi"_qs);
    r.lstszSegnalibri.Aggiungi(u"VUOTO"_qs, {});
    r.lstszSegnalibri.Aggiungi(u"MANCANTE"_qs, u"niente"_qs);
    r.lstszSostituzioniUlterioriPrimaSostSegnalibri = core::ListaValori();
    r.lstszSostituzioniUlterioriPrimaSostSegnalibri->Aggiungi(u"segnaposto"_qs, u"prima"_qs);
    r.lstszSostituzioniUlterioriDopoSostSegnalibri = core::ListaValori();
    // The searched text is the product of the gender step, so this pair would find nothing if the
    // after-list ran earlier.
    r.lstszSostituzioniUlterioriDopoSostSegnalibri->Aggiungi(u"la Sig.ra"_qs, u"la Signora"_qs);
    GeneraDocWord_SostituisciSegnalibri(r);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const QString testo = Testo(r.fileDestinazione);
    // The before-list ran before the bookmark value arrived; the after-list after the gender step.
    EXPECT_TRUE(testo.contains(u"la Signora segnaposto BianchiXXX nata in "_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Voce: prima."_qs));
    // "assunta" has taken the feminine form while "riassunto", which contains the same letters,
    // has not: the wording changes whole words only.
    EXPECT_TRUE(testo.contains(u"stata sottoposta a visita, assunta e riassunto."_qs));
    EXPECT_TRUE(testo.contains(u"Giudizio: Idonea alla mansione."_qs));
    EXPECT_TRUE(testo.contains(u"Vuoto: ORIGINALE"_qs)); // set-all off: an empty value leaves it
    EXPECT_TRUE(testo.contains(u"Esame del sangue"_qs));
    EXPECT_TRUE(testo.contains(u"Firma  e  fine"_qs)) << testo.toStdString();
    // Protection is not switched on in this archive, so no protected copy may appear beside the
    // document.
    EXPECT_FALSE(QFileInfo::exists(r.cartellaDestinazione + u"/documento.DOCXZS"_qs));
}

// Each case names one text that must be present and one that must be absent, with the female
// wording requested throughout. The first turns on impostaTutti and the upper-case "IDONEA"; the
// second has an option that keeps "Idoneo" in spite of bFemmina, and shows the markers gone from
// output kind 1.
TEST_F(Motore, OptionsOfTheWordingAndTheMarkers)
{
    const struct {
        const char16_t *opzioni;
        bool impostaTutti;
        int uscita;
        int visita;
        const char16_t *atteso;
        const char16_t *assente;
    } casi[] = {
        {u"<IsClienteQuarvento>true</IsClienteQuarvento>", true, 1, 0, u"Giudizio: IDONEA alla", u"ORIGINALE"},
        {u"<IsClienteSenzaFormaFemminile>true</IsClienteSenzaFormaFemminile>", false, 1, 0, u"Giudizio: Idoneo alla",
         u"#sign"},
        // Kind 3 keeps the markers for the signing step.
        {u"", false, 3, 0, u"#sign:D=NE,O=SW,W=65", u"Idoneo "},
        // An Italian worker keeps "nato a ".
        {u"", false, 1, 102, u"la Sig.ra XXX nata a ", u"nata in"},
    };
    for (const auto &c : casi) {
        Installa(QString::fromUtf16(c.opzioni));
        TRichiestaDocWord r = Richiesta(u"lettera.docx"_qs);
        r.bFemmina = true;
        r.impostaTutti = c.impostaTutti;
        r.tipoUscita = c.uscita;
        r.codiceVisita = c.visita;
        // The same empty value has two results: with impostaTutti on it clears the bookmark and
        // "ORIGINALE" disappears, with it off the template's text stays, as the test above
        // expects.
        r.lstszSegnalibri.Aggiungi(u"VUOTO"_qs, {});
        // Output kind 3 produces a PDF, so the default .docx name is replaced and the text is
        // later read with the PDF helper.
        if (c.uscita == 3)
            r.fileDestinazione = r.cartellaDestinazione + u"/firma.pdf"_qs;
        GeneraDocWord_SostituisciSegnalibri(r);
        // The engine's return value is not looked at here; a missing file stops the test before
        // the readers try to open it, and the messages shown explain why.
        ASSERT_TRUE(QFileInfo::exists(r.fileDestinazione)) << messaggi.Testi().join(u'\n').toStdString();
        const QString testo = c.uscita == 3 ? test::TestoPdf(r.fileDestinazione) : Testo(r.fileDestinazione);
        EXPECT_TRUE(testo.contains(QString::fromUtf16(c.atteso))) << testo.toStdString();
        EXPECT_FALSE(testo.contains(QString::fromUtf16(c.assente))) << testo.toStdString();
    }
}

TEST_F(Motore, PdfHoldsTheValuesAndProtectionNamesTheArchive)
{
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'S';"_qs);
    // The settings are loaded after the UPDATE, because the loaded copy would otherwise still hold
    // the old value of GEST_DOC_CRY.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni());
    // The loaded settings outlive the fixture, so they are emptied by a guard, which also runs
    // when an ASSERT leaves the test early.
    const auto scarica = qScopeGuard([] { test::SvuotaPersonalizzazioni(); });
    ASSERT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-documenti!"_qs));
    // One conversion only: the PDF's text is read from the protected copy.
    const struct {
        int uscita;
        const char16_t *file;
        const char16_t *protetto;
    } casi[] = {
        {2, u"documento.pdf", u"/documento.PDFZS"},
        {1, u"documento.docx", u"/documento.DOCXZS"},
    };
    for (const auto &c : casi) {
        TRichiestaDocWord r = Richiesta(u"lettera.docx"_qs);
        r.tipoUscita = c.uscita;
        r.fileDestinazione = r.cartellaDestinazione + u'/' + QString::fromUtf16(c.file);
        // Kept aside because the run overwrites fileDestinazione with the archive's name, and the
        // plain path is needed to check that no such file remains.
        const QString semplice = r.fileDestinazione;
        r.lstszSegnalibri.Aggiungi(u"NOME"_qs, u"Marcolini"_qs);
        GeneraDocWord_SostituisciSegnalibri(r);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(r.fileDestinazione, r.cartellaDestinazione + QString::fromUtf16(c.protetto));
        ASSERT_TRUE(QFileInfo::exists(r.fileDestinazione)) << r.fileDestinazione.toStdString();
        EXPECT_FALSE(QFileInfo::exists(semplice));
        // Gives the path of the extracted document, or an empty string when extraction fails,
        // hence the check before the text is read.
        const QString estratto = core::SproteggiDocumento(r.fileDestinazione, true, false);
        ASSERT_FALSE(estratto.isEmpty());
        // Finding the bookmark's value in the extracted copy shows that the archive holds the
        // filled document and not the bare template.
        EXPECT_TRUE((c.uscita == 2 ? test::TestoPdf(estratto) : Testo(estratto)).contains(u"Marcolini"_qs));
    }
}

// Where documents are kept protected a plain copy must not stay: without a password
// stored the document written is removed, no archive is made, and the print says so.
TEST_F(Motore, WithoutAPasswordTheProtectedPracticeGetsNoPlainDocument)
{
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'S';"_qs);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni());
    const auto scarica = qScopeGuard([] { test::SvuotaPersonalizzazioni(); });
    // With no prompt registered there is nobody to ask, so the lack of a stored password cannot be
    // made up during the print. The next line checks this precondition.
    core::RegistraRichiestaPasswordDocumenti(nullptr);
    ASSERT_FALSE(core::GetPasswordDocumentiProtetti());
    for (const char16_t *file : {u"documento.docx", u"documento.pdf"}) {
        SCOPED_TRACE(QString::fromUtf16(file).toStdString());
        messaggi.Pulisci();
        TRichiestaDocWord r = Richiesta(u"lettera.docx"_qs);
        // The output kind has to agree with the extension: 2 for the PDF, 1 for the Word document.
        r.tipoUscita = QString::fromUtf16(file).endsWith(u".pdf"_qs) ? 2 : 1;
        r.fileDestinazione = r.cartellaDestinazione + u'/' + QString::fromUtf16(file);
        const QString semplice = r.fileDestinazione;
        EXPECT_FALSE(GeneraDocWord_SostituisciSegnalibri(r));
        // The message carries the plain path, not the archive's, so the copy taken before the run
        // is compared.
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Impossibile proteggere il documento "_qs + semplice});
        EXPECT_FALSE(QFileInfo::exists(semplice));
        // Listing the folder rules out more than the plain name: an archive or a working file left
        // behind would fail too.
        EXPECT_TRUE(QDir(r.cartellaDestinazione).entryList(QDir::Files).isEmpty())
            << QDir(r.cartellaDestinazione).entryList(QDir::Files).join(u'|').toStdString();
    }
}

// Three runs over one template. The first gives every picture and a first page number; the second
// uses the option for several doctors, where the visit's signer chooses the file; the third
// returns to a single doctor whose JPG is gone and places nothing.
TEST_F(Motore, PicturesAndPageNumbers)
{
    const QString immagini = core::GetCartellaImmagini();
    // The doctor's pictures are not named in the request: the engine looks for these fixed names
    // in the pictures folder. The one called firma_Rossi plays no part until the option for
    // several doctors is on.
    Immagine(immagini + u"firma_dottore.jpg"_qs, 40, 20);
    Immagine(immagini + u"firma_dottore.png"_qs, 40, 20);
    Immagine(immagini + u"firma_Rossi.jpg"_qs, 60, 30);
    const QString spiro = dir.filePath(u"spiro.png"_qs);
    Immagine(spiro, 100, 100);
    // Type 72 also fills the _CI bookmarks, which is why each of the doctor's two pictures is
    // counted twice below.
    TRichiestaDocWord r = Richiesta(u"lettera.docx"_qs, 72);
    r.szFileSpiro = spiro;
    r.szFileAudio = kDati + u"firma.png"_qs;
    r.szFileDrugtest = kDati + u"firma.png"_qs;
    r.szFileFirmaDipendente = kDati + u"firma.png"_qs;
    // A number above zero becomes the section's first page, w:start="5"; the second run passes 0
    // and the template's own 3 remains.
    r.nPagInizio = 5;
    GeneraDocWord_SostituisciSegnalibri(r);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(r.fileDestinazione));
    const QString xml = QString::fromUtf8(d.Pacchetto().Dati(u"word/document.xml"_qs));
    // Inline at the JPG bookmarks (the _CI one of kind 72 too), floating at the PNG ones.
    EXPECT_EQ(xml.count(u"<wp:inline"_qs), 5) << xml.toStdString(); // doctor x2, drug test, audio, spiro
    EXPECT_EQ(xml.count(u"<wp:anchor"_qs), 3);                       // doctor PNG x2, employee
    EXPECT_TRUE(xml.contains(u"w:start=\"5\""_qs));

    // Several doctors: the visit's signer names the picture; the PNG alone is never used.
    QFile::remove(immagini + u"firma_dottore.jpg"_qs);
    Installa(u"<InstallazionePiuDottori>true</InstallazionePiuDottori>"_qs);
    TRichiestaDocWord v = Richiesta(u"lettera.docx"_qs);
    // Visit 100 is signed 'Rossi', so the engine takes firma_Rossi.jpg. Type 1 does not reach the
    // _CI bookmark, so there is one inline picture instead of two.
    v.codiceVisita = 100;
    v.nPagInizio = 0;
    GeneraDocWord_SostituisciSegnalibri(v);
    const QString xv = QString::fromUtf8(Documento(v.fileDestinazione));
    EXPECT_EQ(xv.count(u"<wp:inline"_qs), 1);
    EXPECT_EQ(xv.count(u"<wp:anchor"_qs), 0);
    EXPECT_TRUE(xv.contains(u"w:start=\"3\""_qs)); // the template's numbering stays
    Installa();
    TRichiestaDocWord u = Richiesta(u"lettera.docx"_qs);
    GeneraDocWord_SostituisciSegnalibri(u);
    // The prefix "<wp:" covers inline and floating pictures together. firma_dottore.png is still
    // in the folder, so the zero shows that it is not placed without its JPG.
    EXPECT_EQ(QString::fromUtf8(Documento(u.fileDestinazione)).count(u"<wp:"_qs), 0);
}

// The picture placed right after a bookmark: "wp:inline", "wp:anchor" or empty.
QString ImmagineAl(TDocumentoWord &d, const QString &segnalibro)
{
    // pugixml gives names and values as UTF-8 characters, so the bookmark's name is converted once
    // for the comparison.
    const QByteArray nome = segnalibro.toUtf8();
    const pugi::xml_node inizio = d.Corpo().find_node([&](const pugi::xml_node &n) {
        return std::strcmp(n.name(), "w:bookmarkStart") == 0 && nome == n.attribute("w:name").value();
    });
    // A bookmark missing from the template is reported here, so an empty result cannot pass
    // unnoticed as "no picture placed".
    EXPECT_TRUE(inizio) << nome.constData();
    // next_sibling takes the first following run and passes over other elements, such as the
    // bookmark's end. Each step on an absent pugixml node gives another absent node, so a run
    // without a drawing ends as an empty string and not as a crash.
    return QString::fromUtf8(inizio.next_sibling("w:r").child("w:drawing").first_child().name());
}

// The plain bookmarks are filled for every type listed; the type decides only which suffixed ones
// follow. Type 74, for example, puts the JPG at _ASA but not the PNG, and type 20 reaches a single
// suffixed bookmark, _2, with the employee's signature.
TEST_F(Motore, SignatureBookmarksOfTheCertificates)
{
    const QString immagini = core::GetCartellaImmagini();
    Immagine(immagini + u"firma_dottore.jpg"_qs, 40, 20);
    Immagine(immagini + u"firma_dottore.png"_qs, 40, 20);
    // The suffixes each picture reaches beyond its plain bookmark, by document type.
    const struct {
        int tipo;
        const char16_t *dottore;    // the JPG, inline
        const char16_t *davanti;    // the PNG, in front
        const char16_t *dipendente; // the employee's signature, in front
    } casi[] = {
        {72, u"_CI _CI1 _CI2", u"_CI _CI1 _CI2", u"_CI _CI1 _CI2"},
        {74, u"_CI _CI1 _CI2 _AC _ASA", u"_CI _CI1 _CI2 _AC", u"_CI _CI1 _CI2 _AC"},
        {81, u"_CI _CI1 _CI2 _AC _ASA", u"_CI _CI1 _CI2 _AC", u""},
        {82, u"_CI _CI1 _CI2 _AC _ASA", u"", u""},
        {20, u"", u"", u"_2"},
        {1, u"", u"", u""},
    };
    for (const auto &c : casi) {
        messaggi.Pulisci();
        TRichiestaDocWord r = Richiesta(u"firme.docx"_qs, c.tipo);
        // The employee's signature is supplied for every type, so an empty suffixed bookmark is
        // due to the type and not to a missing picture.
        r.szFileFirmaDipendente = kDati + u"firma.png"_qs;
        TDocumentoWord d;
        ASSERT_NO_FATAL_FAILURE(Genera(r, d));
        // Each group's plain bookmark and the suffixed ones the template holds.
        const struct {
            const char16_t *base;
            const char16_t *suffissi;
            const char16_t *attesi;
            const char16_t *immagine;
        } gruppi[] = {
            {u"immagine_firma_dottore", u"_CI _CI1 _CI2 _AC _ASA", c.dottore, u"wp:inline"},
            {u"immagine_firma_dottore_davanti", u"_CI _CI1 _CI2 _AC _ASA", c.davanti, u"wp:anchor"},
            {u"immagine_firma_dipendente_davanti", u"_CI _CI1 _CI2 _AC _2", c.dipendente, u"wp:anchor"},
        };
        for (const auto &g : gruppi) {
            const QString base = QString::fromUtf16(g.base);
            const QString immagine = QString::fromUtf16(g.immagine);
            const QStringList attesi = QString::fromUtf16(g.attesi).split(u' ', Qt::SkipEmptyParts);
            EXPECT_EQ(ImmagineAl(d, base), immagine) << c.tipo;
            // Every suffix the template holds is examined, not just the expected ones, so a
            // picture placed where the type does not allow it fails as well. For type 82 the JPG
            // is expected at all five suffixes and the PNG at none.
            for (const QString &s : QString::fromUtf16(g.suffissi).split(u' '))
                EXPECT_EQ(ImmagineAl(d, base + s), attesi.contains(s) ? immagine : QString())
                    << c.tipo << ' ' << (base + s).toStdString();
        }
    }
}

// An old document already stands at the target. Errors met early leave it untouched; a missing
// employee signature is reported later, with a text of its own, after the engine has gone on and
// replaced the file.
TEST_F(Motore, BadInputWritesNoTarget)
{
    const QString vecchio = dir.filePath(u"uscita/documento.docx"_qs);
    // An ordinary file called "file" makes the folder "file/sotto" impossible to create.
    InstallazioneDiProva::ScriviFile(dir.filePath(u"file"_qs), "x");
    const QString cartellaImpossibile = dir.filePath(u"file/sotto"_qs);
    const QString manca = kDati + u"non_esiste.png"_qs;
    const struct {
        const char16_t *modello;
        int tipo;
        // Changes the request for one case, given the bad path; null leaves the request as built,
        // where the template or its type is already the bad input.
        void (*prepara)(TRichiestaDocWord &, const QString &);
        const char16_t *inizio; // the message starts so
        const char16_t *nomina; // and names this
        bool scritto;           // the old target was replaced: the engine went on
    } casi[] = {
        {u"manca.docx", 1, nullptr, u"Sono occorsi i seguenti errori: ", u"manca.docx", false},
        {u"lettera.docx", 1, [](TRichiestaDocWord &r, const QString &f) { r.szFileAudio = f; },
         u"Sono occorsi i seguenti errori: ", u"non_esiste.png", false},
        {u"lettera.docx", 1, [](TRichiestaDocWord &r, const QString &f) { r.szFileFirmaDipendente = f; },
         u"Errore occorso durante l'aggiunta dell'immagine: ", u"non_esiste.png", true},
        // A template without the second table of the protocol grid.
        {u"tesserino54.docx", 61, nullptr, u"Sono occorsi i seguenti errori: ", u"tesserino54.docx", false},
        {u"lettera.docx", 1, [](TRichiestaDocWord &r, const QString &f) { r.cartellaDestinazione = f; },
         u"La cartella ", u" non esiste e non è stato possibile crearla.", false},
    };
    for (const auto &c : casi) {
        InstallazioneDiProva::ScriviFile(vecchio, "vecchio");
        messaggi.Pulisci();
        TRichiestaDocWord r = Richiesta(QString::fromUtf16(c.modello), c.tipo);
        // The case that expects the "La cartella" message receives the folder that cannot be
        // created, the others the picture that does not exist. Changing only cartellaDestinazione
        // leaves fileDestinazione on the old document, so that one can still be compared.
        if (c.prepara)
            c.prepara(r, QStringView(c.inizio).startsWith(u"La cartella") ? cartellaImpossibile : manca);
        GeneraDocWord_SostituisciSegnalibri(r);
        // Exactly one message per failure: an error reported again at an outer level would fail
        // here, and reading the first element needs it to exist.
        ASSERT_EQ(messaggi.Testi().size(), 1) << QString::fromUtf16(c.nomina).toStdString();
        const QString testo = messaggi.Testi()[0];
        EXPECT_TRUE(testo.startsWith(QString::fromUtf16(c.inizio))) << testo.toStdString();
        EXPECT_TRUE(testo.contains(QString::fromUtf16(c.nomina))) << testo.toStdString();
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(vecchio) != "vecchio", c.scritto) << testo.toStdString();
        EXPECT_FALSE(r.fileDestinazione.endsWith(u"ZS"_qs));
    }
}

using test::Righe;

// The grid goes by department and then by job role in alphabetical order, with blank rows between
// the blocks. Each role counts the employees in service whose latest history row names it, so
// ELIA, moved in 2021, counts under Magazziniere and not under Saldatore.
TEST_F(Motore, ProtocolGrid61)
{
    TRichiestaDocWord r = Richiesta(u"protocollo61.docx"_qs, 61);
    TDocumentoWord d;
    ASSERT_NO_FATAL_FAILURE(Genera(r, d));
    TTabellaWord t;
    ASSERT_TRUE(d.Tabella(2, t));
    // Anna and Pia in service with job role 1; Luca dismissed; Elia moved to job role 2.
    // The dismissed-workers department comes first by name and only moves the grid on.
    const QStringList attese = {
        u"|||"_qs,
        u"Officina"_qs,
        u""_qs,
        u"|MANSIONE|Magazziniere|Nr. Dip. 1"_qs,
        u""_qs,
        u""_qs,
        u"|MANSIONE|Saldatore|Nr. Dip. 2"_qs,
        u"|Saldatura a filo"_qs,
        u""_qs,
        u"|RISCHI|Allergeni"_qs,
        u"||Rumore - db(a) 85"_qs,
        u""_qs,
        u"|ACCERTAMENTI SANITARI|Audiometria|Annuale"_qs,
        u""_qs,
        u"|VACCINAZIONI|Antitetanica|Obbligatoria"_qs,
        u""_qs,
    };
    // "Rumore - db(a) 85" joins the description of risk 7, its unit and its value from
    // REP_MAN_RIS; risk 8 has neither, so only its name appears. In the vaccination row, codes 'T'
    // and 'O' are written out as Antitetanica and Obbligatoria.
    EXPECT_EQ(Righe(t), attese) << Righe(t).join(u'\n').toStdString();
    const QString xml = QString::fromUtf8(d.Pacchetto().Dati(u"word/document.xml"_qs));
    EXPECT_TRUE(xml.contains(u"w:fill=\"CECECE\""_qs));

    // Two separate ways to leave out the head count: the first pass uses the request's flag with
    // no option, the second the option with the flag off.
    for (const char16_t *opzione : {u"", u"<IsClienteCorvasi>true</IsClienteCorvasi>"}) {
        Installa(QString::fromUtf16(opzione));
        TRichiestaDocWord s = Richiesta(u"protocollo61.docx"_qs, 61);
        s.nonStampareNumeroDipendenti = QString::fromUtf16(opzione).isEmpty();
        GeneraDocWord_SostituisciSegnalibri(s);
        TDocumentoWord ds;
        ASSERT_TRUE(ds.Apri(s.fileDestinazione));
        ASSERT_TRUE(ds.Tabella(2, t));
        // Row 3 is the Magazziniere heading; its last cell is emptied but still there, as the
        // closing bar shows.
        EXPECT_EQ(Righe(t)[3], u"|MANSIONE|Magazziniere|"_qs);
    }
}

// Three tables of one report are checked in turn: the risks of the job roles, their exams, and the
// visits of the period. Table numbers start at 1.
TEST_F(Motore, ShortReport47)
{
    TRichiestaDocWord r = Richiesta(u"relazione47.docx"_qs, 47);
    // The period covers the whole of 2024, so all three seeded visits, from 5 to 7 March, fall
    // inside it.
    r.inizioPeriodo = QDate(2024, 1, 1);
    r.finePeriodo = QDate(2024, 12, 31);
    TDocumentoWord d;
    ASSERT_NO_FATAL_FAILURE(Genera(r, d));
    TTabellaWord t;
    ASSERT_TRUE(d.Tabella(3, t));
    // One row for each REP_MANSIONI record. SALDATORE comes twice because departments 10 and 11
    // both have it, and only department 10 lists risks, which share one cell on separate lines.
    EXPECT_EQ(Righe(t), (QStringList{u"Mansione||Rischi"_qs, u"MAGAZZINIERE||"_qs, u"SALDATORE||"_qs,
                                     u"SALDATORE||ALLERGENI\nRUMORE"_qs}))
        << Righe(t).join(u'\n').toStdString();
    // The job roles and their exams: a job role with exams is bold, centred, one cell.
    ASSERT_TRUE(d.Tabella(4, t));
    // A role without exams takes its own row and an empty one below; a role with exams becomes a
    // heading of a single merged cell, followed by one row for each exam and its interval.
    EXPECT_EQ(Righe(t),
              (QStringList{u"MAGAZZINIERE|"_qs, u"|"_qs, u"SALDATORE|"_qs, u"|"_qs, u"SALDATORE"_qs,
                           u"AUDIOMETRIA|ANNUALE"_qs}))
        << Righe(t).join(u'\n').toStdString();
    pugi::xml_node riga = t.Nodo().child("w:tr");
    const pugi::xml_node primo = riga;
    // Four steps from the first row reach the fifth, the merged SALDATORE heading. The first row
    // is kept to show that a role without exams is not bold.
    for (int i = 1; i < 5; ++i)
        riga = riga.next_sibling("w:tr");
    const pugi::xml_node cella = riga.child("w:tc");
    EXPECT_EQ(cella.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), 2);
    EXPECT_STREQ(cella.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    // as_bool gives false for an absent attribute, so the bold element must carry an explicit
    // w:val to pass.
    EXPECT_TRUE(cella.child("w:p").child("w:r").child("w:rPr").child("w:b").attribute("w:val").as_bool());
    EXPECT_FALSE(primo.child("w:tc").child("w:p").child("w:r").child("w:rPr").child("w:b"));
    ASSERT_TRUE(d.Tabella(5, t));
    const QStringList visite = Righe(t);
    // The heading plus visits 100 and 102; the size is checked first because the rows are then
    // read by index.
    ASSERT_EQ(visite.size(), 3) << visite.join(u'\n').toStdString(); // the audiometry is left out
    EXPECT_TRUE(visite[1].startsWith(u"1|"_qs));
    // The row of visit 100: visit type 2 reads "Periodica", and the judgement takes the feminine
    // form for an employee recorded as a woman.
    EXPECT_TRUE(visite[1].endsWith(u"|Periodica|SALDATORE|Idonea alla mansione"_qs)) << visite[1].toStdString();
    EXPECT_TRUE(visite[2].startsWith(u"2|"_qs));
}

// Visit 100 holds a tetanus and a hepatitis vaccination. The card takes the first alone, so the
// row after it stays blank; with the Galmesi option the tetanus row is blank too.
TEST_F(Motore, TetanusCard54)
{
    for (const bool galmesi : {false, true}) {
        Installa(galmesi ? u"<IsClienteGalmesi>true</IsClienteGalmesi>"_qs : QString());
        TRichiestaDocWord r = Richiesta(u"tesserino54.docx"_qs, 54);
        r.codiceVisita = 100;
        TDocumentoWord d;
        ASSERT_NO_FATAL_FAILURE(Genera(r, d));
        TTabellaWord esterna, interna;
        ASSERT_TRUE(d.Tabella(1, esterna));
        // The vaccination rows are in a table nested in the outer one, the first table in row 2,
        // column 2.
        ASSERT_TRUE(esterna.TabellaAnnidata(2, 2, 1, interna));
        EXPECT_EQ(Righe(interna)[1], galmesi ? u"||"_qs : u"ANTITETANICA||02/05/2023"_qs);
        EXPECT_EQ(Righe(interna)[2], u"||"_qs);
    }
}

TEST_F(Motore, SanMarinoProtocol56)
{
    // Everyone is put under surveillance, then Anna is taken out and given the code shown in her
    // first column. The last statement changes the description row of RUMORE, the risk that Pia
    // has on her own record.
    db.Esegui(u"UPDATE DIPENDENTI SET SOR_SAN = 'S';"_qs
              u"UPDATE DIPENDENTI SET SOR_SAN = 'N', COD_FIS = 'BNCNNA' WHERE COD_DIP = 1;"_qs
              u"UPDATE TABELLE SET COD_RIS_89_99 = 1 WHERE ID = 9030;"_qs);
    for (const bool daDipendente : {true, false}) {
        TRichiestaDocWord r = Richiesta(u"protocollo56.docx"_qs, 56);
        // Exactly one source is chosen in each pass: the employee's own risks and exams, or those
        // of the last medical visit.
        r.protocolloDaDipendente = daDipendente;
        r.protocolloDaUltimaVisitaMedica = !daDipendente;
        TDocumentoWord d;
        ASSERT_NO_FATAL_FAILURE(Genera(r, d));
        TTabellaWord t;
        ASSERT_TRUE(d.Tabella(1, t));
        const QStringList righe = Righe(t);
        // Guards the indexed reads below: two heading rows, three employees and the closing note
        // make six.
        ASSERT_GE(righe.size(), 6) << righe.join(u'\n').toStdString();
        EXPECT_EQ(righe[0], u"Reparto / area di lavoro / gruppo mansioni|Officina"_qs);
        EXPECT_TRUE(righe[1].startsWith(u"Cod.\nISS|COGNOME\nNOME|MANSIONE|"_qs)) << righe[1].toStdString();
        // Luca is dismissed; Elia has no programme of his own and no medical visit.
        EXPECT_EQ(righe[2], u"BNCNNA|BIANCHI\nANNA|Saldatore|||Non soggetto a sorveglianza sanitaria||"_qs);
        // ELIA has history rows for 2019 and 2021, and the later one, Magazziniere, is shown. His
        // row has blank cells where Anna, outside surveillance, has an explicit text.
        EXPECT_EQ(righe[3], u"|ROSSI\nELIA|Magazziniere|||||"_qs);
        // From her own record Pia has risk 7 at 85 dB(A) and a yearly audiometry. From the last
        // medical visit, number 102, she has only risk 8; visit 101 is an audiometry and does not
        // count.
        EXPECT_EQ(righe[4], daDipendente ? u"|VERDI\nPIA|Saldatore|Rumore|dB(A) 85|Audiometria|Annuale|01.01"_qs
                                         : u"|VERDI\nPIA|Saldatore|Allergeni||||"_qs)
            << righe[4].toStdString();
        // The note directly after the third employee shows that LUCA, who is dismissed, has no row
        // further down.
        EXPECT_EQ(righe[5], u"Note|"_qs);
    }
}

TEST_F(Motore, ReceiptForm113)
{
    // The rows given, under the heading, and the template's rows past them removed; a form
    // without rows keeps its blank rows to fill by hand.
    const QList<RigaFirmaRicevutaIdoneita> due = {{u"BIANCHI ANNA"_qs, u"02/03/1980"_qs, u"SALDATORE"_qs, u"05/03/2024"_qs},
                                                   {u"ROSSI ELIA"_qs, u""_qs, u"MAGAZZINIERE"_qs, u"06/03/2024"_qs}};
    const struct {
        QList<RigaFirmaRicevutaIdoneita> righe;
        QStringList attese;
    } casi[] = {
        {due,
         {u"Nominativo|Nato il|Mansione|Data visita"_qs, u"BIANCHI ANNA|02/03/1980|SALDATORE|05/03/2024"_qs,
          u"ROSSI ELIA||MAGAZZINIERE|06/03/2024"_qs}},
        {{}, {u"Nominativo|Nato il|Mansione|Data visita"_qs, u"|||"_qs, u"|||"_qs}},
    };
    for (const auto &c : casi) {
        TRichiestaDocWord r = Richiesta(u"ricevuta113.docx"_qs, 113);
        // The rows come with the request and not from the archive, already as text, so an unknown
        // birth date is an empty string and leaves an empty cell.
        r.righeFirmaRicevuta = c.righe;
        TDocumentoWord d;
        ASSERT_NO_FATAL_FAILURE(Genera(r, d));
        TTabellaWord t;
        ASSERT_TRUE(d.Tabella(2, t));
        EXPECT_EQ(Righe(t), c.attese) << Righe(t).join(u'\n').toStdString();
    }
}

TEST_F(Motore, InvoiceLines85)
{
    // Exams by description, the inspection, the services (count, else hours), the
    // vaccinations as one line; the template's spare row removed.
    TRichiestaDocWord r = Richiesta(u"fattura85.docx"_qs, 85);
    // Money counts in ten-thousandths, so hundredths are multiplied by 100: importo(2550) is
    // 255000 units, printed as 25,50.
    const auto importo = [](qint64 centesimi) { return core::Money::FromUnits(centesimi * 100); };
    // One line of the invoice. The fields that a group does not use stay at zero or at an invalid
    // date, so each call states only what matters to its group.
    const auto voce = [](const QString &testo, int iva, core::Money prezzo, int quantita = 0, QDate data = {},
                         int numero = 0, double ore = 0) {
        RigaFatturaModello v;
        v.testo = testo;
        v.aliquotaIva = iva;
        v.prezzo = prezzo;
        v.quantita = quantita;
        v.data = data;
        v.numero = numero;
        v.ore = ore;
        return v;
    };
    // Given in the opposite order to the one printed: the engine sorts the exams by description. A
    // rate of 0 prints as "es.", and the amount is price times quantity, 25,50 x 2 = 51,00.
    r.righeEsami = {voce(u"Visita medica"_qs, 22, importo(3000), 3), voce(u"Audiometria"_qs, 0, importo(2550), 2)};
    // No quantity is given for an inspection, and the line is printed with 1.
    r.righeSopralluoghi = {voce(u"Sopralluogo del 05/03/2025"_qs, 22, importo(12000))};
    // A service with a count shows the count, but its hours still enter the amount: 40,00 x 3 x
    // 1,5 = 180,00. Without a count the hours are shown and used alone: 50,00 x 2,5 = 125,00.
    r.righeServizi = {voce(u"Formazione"_qs, 22, importo(4000), 0, QDate(2025, 2, 2), 3, 1.5),
                      voce(u"Consulenza"_qs, 22, importo(5000), 0, QDate(2025, 2, 3), 0, 2.5)};
    // The names are only counted, two at 15,00 making 30,00; they do not appear on the invoice.
    r.righeVaccinazioni = {u"Pinna Sara"_qs, u"Atzeni Luca"_qs};
    r.prezzoVaccinazione = importo(1500);
    TDocumentoWord d;
    ASSERT_NO_FATAL_FAILURE(Genera(r, d));
    TTabellaWord t;
    ASSERT_TRUE(d.Tabella(1, t));
    const QStringList attese = {
        u"FATTURA||||"_qs,
        u"Descrizione|Q.|Prezzo|Importo|IVA"_qs,
        u"AUDIOMETRIA|  2|€     25,50|€     51,00|es."_qs,
        u"VISITA MEDICA|  3|€     30,00|€     90,00|22%"_qs,
        u"SOPRALLUOGO DEL 05/03/2025|  1|€    120,00|€    120,00|22%"_qs,
        u"FORMAZIONE DEL 02/02/2025|nr.  3|€     40,00|€    180,00|22%"_qs,
        u"CONSULENZA DEL 03/02/2025|ore2,5|€     50,00|€    125,00|22%"_qs,
        u"VACCINAZIONI|  2|€     15,00|€     30,00|es."_qs,
    };
    // The descriptions come out in upper case, and the services gain their date after "DEL". The
    // comparison is exact, including the blanks that align the figures.
    EXPECT_EQ(Righe(t), attese) << Righe(t).join(u'\n').toStdString();

    // The Velmora practice bills its services without their dates.
    Installa(u"<IsClienteVelmora>true</IsClienteVelmora>"_qs);
    r.fileDestinazione = r.cartellaDestinazione + u"/velmora.docx"_qs;
    TDocumentoWord velmora;
    ASSERT_NO_FATAL_FAILURE(Genera(r, velmora));
    ASSERT_TRUE(velmora.Tabella(1, t));
    // Rows 5 and 6 are the two services. Their count, hours and amounts are the same as before;
    // just the date is missing from the description.
    EXPECT_EQ(Righe(t).mid(5, 2), (QStringList{u"FORMAZIONE|nr.  3|€     40,00|€    180,00|22%"_qs,
                                              u"CONSULENZA|ore2,5|€     50,00|€    125,00|22%"_qs}))
        << Righe(t).join(u'\n').toStdString();

    // Vaccinations alone fill the template's last row: no blank row is left after them.
    r.righeEsami.clear();
    // The request is reused, so each group is emptied in turn. The Velmora option is still on, but
    // it has no effect once there are no services.
    r.righeSopralluoghi.clear();
    r.righeServizi.clear();
    r.righeVaccinazioni = {u"Pinna Sara"_qs};
    r.fileDestinazione = r.cartellaDestinazione + u"/vaccinazioni.docx"_qs;
    TDocumentoWord vaccinazioni;
    ASSERT_NO_FATAL_FAILURE(Genera(r, vaccinazioni));
    ASSERT_TRUE(vaccinazioni.Tabella(1, t));
    // Two heading rows and the one vaccination line, 1 x 15,00; a blank row kept after it would
    // make the lists differ.
    EXPECT_EQ(Righe(t), (QStringList{u"FATTURA||||"_qs, u"Descrizione|Q.|Prezzo|Importo|IVA"_qs,
                                     u"VACCINAZIONI|  1|€     15,00|€     15,00|es."_qs}))
        << Righe(t).join(u'\n').toStdString();
}

} // namespace
