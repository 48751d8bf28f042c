/*
 * Tests the dialog that picks the format, name, folder and print options of a generated document,
 * on a temporary database and installation folder. Richiesta builds a base request that the tests
 * adapt. A window is either built directly and driven by Prepara, a click and Leggi, or opened
 * through ApriSalvaDocumentoNomeFile, where a callback clicks inside the modal loop unless the
 * request is silent. Tests that change settings update the database first and then reload the
 * shared copy, before they build the window.
 */
#include "documents/output/widgets/f_gestione_salva_documento_nome_file.h"

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using core::TipoFormatoDoc;
using test::InstallazioneDiProva;

namespace {

// A practice with a company, its employee and a periodic visit, documents written as DOCX.
class SalvaDocumento : public test::ProvaSuArchivio
{
protected:
    SalvaDocumento()
    {
        inst.ImpostaRoot(inst.Cartella());
        // Filing needs this folder to exist: SilentModeTemporaryFilesAndBadNames removes it and
        // then expects the call to fail with "Non esiste la cartella".
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        // The codes 1, 10 and 100 are the ones Richiesta passes, so a request points at rows that
        // exist. The birth date also counts, because the employee's folder name contains it.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (100, 1, 10, '2024-03-05', 2);
UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'M', PATH_DIP_IN_AZI = 'N', DEF_STP_COM_STU = 'N';
)SQL"_qs);
        impostazioni.TIPO_OFFICE = 1; // Microsoft Office
        // LibreOffice answered already: the probe is not run again.
        shell::VersioneOffice = shell::CodiceVersioneLibreOffice;
    }
    ~SalvaDocumento() override
    {
        // The office version and the loaded settings outlive the fixture, so both are put back for
        // the tests that run later in the same process.
        shell::VersioneOffice = 0;
        test::SvuotaPersonalizzazioni();
    }

    RichiestaSalvaDocumento Richiesta(int tipoDocumento, int tipoVisita = 0) const
    {
        RichiestaSalvaDocumento r;
        r.tipoVisita = tipoVisita;
        r.tipoDocumento = tipoDocumento;
        r.documentoDipendente = true;
        r.codiceAzienda = 1;
        r.codiceDipendente = 10;
        r.codiceVisita = 100;
        // Holds nothing that name cleaning removes, so the same text is expected back as the file
        // name.
        r.descrizione = u"Idoneita ROSSI MARIO 05032024"_qs;
        return r;
    }
    static bool SchedaVisibile(const TF_Gestione_Salva_Documento_Nome_File &f, QWidget *scheda)
    {
        // Asks for the tab and not for the page, because a page that is not the current one is
        // invisible even when its tab is offered.
        const auto *schede = test::Controllo<QTabWidget>(f, u"PageControl1"_qs);
        return schede->isTabVisible(schede->indexOf(scheda));
    }
    // The checked choice of a radio box, by the order of its buttons; -1 when none is.
    static int Scelta(const TF_Gestione_Salva_Documento_Nome_File &f, const QString &box)
    {
        // The index follows the order in which the window creates its radio buttons, so reordering
        // them there changes the numbers expected here.
        const auto voci = test::Controllo<QGroupBox>(f, box)->findChildren<QRadioButton *>();
        for (int i = 0; i < voci.size(); ++i)
            if (voci.at(i)->isChecked())
                return i;
        return -1;
    }
    // The folder joins the employee's name and the birth date written as day, month and year:
    // 1980-02-01 gives 01021980.
    QString CartellaDipendente() const { return inst.Cartella() + u"documenti/dipendenti/ROSSI MARIO 01021980/"_qs; }

    InstallazioneDiProva inst;
    test::PersonalizzazioniDiProva impostazioni;
    // Catches the messages raised while a window is worked; tests read them with Testi and drop
    // earlier ones with Pulisci.
    test::RegistratoreMessaggi messaggi;
};

TEST_F(SalvaDocumento, TabsFollowTheDocumentKind)
{
    struct Caso {
        int tipo;
        int tipoVisita;
        QStringList schede; // the visible tabs besides "Generale"
        bool paginaInizio;
        bool bevFum;
    };
    // The last flag is true exactly in the rows whose visit kind is 2 or 3, and the start page
    // shows only in the row of kind 37. Kind 72 is the one row with two tabs beside the general
    // one.
    const QList<Caso> casi = {
        {56, 0, {u"TS_ProtocolloRSM"_qs}, false, false},
        {43, 0, {u"TS_FrontespizioCartella"_qs}, false, false},
        {65, 0, {u"TS_FrontespizioCartella"_qs}, false, false},
        {37, 2, {u"TS_Cartella"_qs}, true, true},
        {39, 1, {u"TS_Cartella"_qs}, false, false},
        {88, 3, {u"TS_Cartella"_qs}, false, true},
        {72, 2, {u"TS_Cartella"_qs, u"TS_Idoneita"_qs}, false, true},
        {38, 2, {u"TS_Idoneita"_qs}, false, true},
        {115, 0, {u"TS_Idoneita"_qs}, false, false},
        {6, 0, {u"TS_IncaricoMedico"_qs}, false, false},
        {61, 0, {u"TS_Protocollo"_qs}, false, false},
        {12, 0, {u"TS_Audio"_qs}, false, false},
        {82, 0, {u"TS_Audio"_qs}, false, false},
        {5, 0, {}, false, false},
    };
    for (const Caso &c : casi) {
        TF_Gestione_Salva_Documento_Nome_File f;
        f.Prepara(Richiesta(c.tipo, c.tipoVisita));
        auto *schede = test::Controllo<QTabWidget>(f, u"PageControl1"_qs);
        auto *generale = test::Controllo<QWidget>(f, u"TS_Generale"_qs);
        QStringList visibili;
        // Names are collected in tab order, so the row of kind 72 also checks that TS_Cartella
        // comes before TS_Idoneita.
        for (int i = 0; i < schede->count(); ++i)
            if (schede->isTabVisible(i) && schede->widget(i) != generale)
                visibili.append(schede->widget(i)->objectName());
        EXPECT_EQ(visibili, c.schede) << c.tipo;
        EXPECT_TRUE(SchedaVisibile(f, generale));
        // The window is not shown in this test, so isVisible would be false for its controls
        // whatever Prepara did. isHidden tells whether the control itself was hidden.
        EXPECT_EQ(!test::Controllo<core::TML_Edit>(f, u"MLE_PaginaInizio"_qs)->isHidden(), c.paginaInizio) << c.tipo;
        EXPECT_EQ(!test::Controllo<core::TML_CheckBox>(f, u"MLChB_StampaBevFumCarPer"_qs)->isHidden(), c.bevFum) << c.tipo;
        EXPECT_FALSE(schede->isHidden());
        EXPECT_EQ(schede->currentWidget(), generale);
    }
    // The employee's protocol starts on its first item, the record's reason on none.
    TF_Gestione_Salva_Documento_Nome_File rsm;
    rsm.Prepara(Richiesta(56));
    EXPECT_EQ(Scelta(rsm, u"RG_Protocollo"_qs), 0);
    EXPECT_EQ(Scelta(rsm, u"RG_IstituzioneCartella"_qs), -1);
    // Temporary documents: only the buttons, nothing filed.
    for (const int tipo : {42, 44}) {
        TF_Gestione_Salva_Documento_Nome_File f;
        f.Prepara(Richiesta(tipo));
        EXPECT_TRUE(test::Controllo<QTabWidget>(f, u"PageControl1"_qs)->isHidden());
        EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(f, u"MLChB_SalvaDoc"_qs)->isChecked());
    }
}

TEST_F(SalvaDocumento, TownAndSignatureBoxesFollowKindAndSettings)
{
    struct Caso {
        int tipo;
        const char *impostazioni;
        bool comuneVisibile, comuneSpuntato, firmaVisibile;
    };
    // The tick of the town box follows DEF_STP_COM_STU even where the box is hidden, as the row of
    // kind 91 shows. The signature box appears for kind 38 with FIR_WAC on and for kind 91 with
    // FIR_WAW on, but stays hidden for kind 19 with both on.
    const QList<Caso> casi = {
        {38, "DEF_STP_COM_STU = 'S', FIR_WAC = 'N', FIR_WAW = 'N'", true, true, false},
        {38, "DEF_STP_COM_STU = 'N', FIR_WAC = 'S', FIR_WAW = 'N'", true, false, true},
        {91, "DEF_STP_COM_STU = 'S', FIR_WAC = 'N', FIR_WAW = 'S'", false, true, true},
        {19, "DEF_STP_COM_STU = 'N', FIR_WAC = 'S', FIR_WAW = 'S'", true, false, false},
        {5, "DEF_STP_COM_STU = 'N', FIR_WAC = 'S', FIR_WAW = 'N'", false, false, false},
    };
    for (const Caso &c : casi) {
        // The rows update the same settings record one after the other, so each spells out all
        // three columns and inherits nothing from the row before.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + QString::fromLatin1(c.impostazioni) + u';');
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        TF_Gestione_Salva_Documento_Nome_File f;
        f.Prepara(Richiesta(c.tipo));
        EXPECT_EQ(!test::Controllo<core::TML_CheckBox>(f, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->isHidden(), c.comuneVisibile) << c.tipo;
        EXPECT_EQ(test::Controllo<core::TML_CheckBox>(f, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->isChecked(), c.comuneSpuntato) << c.tipo;
        EXPECT_EQ(!test::Controllo<core::TML_CheckBox>(f, u"MLCHB_FirmaElettronicaDipendente"_qs)->isHidden(), c.firmaVisibile) << c.tipo;
        // The expected tick equals the expected visibility: where the signature box is offered it
        // starts ticked, and where it is hidden it is unticked.
        EXPECT_EQ(test::Controllo<core::TML_CheckBox>(f, u"MLCHB_FirmaElettronicaDipendente"_qs)->isChecked(), c.firmaVisibile) << c.tipo;
    }
}

TEST_F(SalvaDocumento, SigningButtonsChooseTheirKind)
{
    // The settings' path column holds 100 characters.
    const QTemporaryDir corta(u"/tmp/vkf-XXXXXX"_qs);
    const QString firmaCerta = corta.filePath(u"FirmaCerta"_qs);
    // The content is irrelevant to the rows below. What counts is that the path leads to a file,
    // since the row with "/manca/fc" expects PSB_FirmaCerta disabled.
    InstallazioneDiProva::ScriviFile(firmaCerta, "programma");
    struct Caso {
        QString impostazioni;
        bool disabilita;
        bool feaAbilitato;
        TipoFormatoDoc fea;
        bool firmaCertaAbilitato;
    };
    const QString percorso = u"PAT_FIRMACERTA = '"_qs + firmaCerta + u"'"_qs;
    // Shows which kind PSB_PdfFea takes when several are switched on. In the first row SignPro
    // goes before the GEST_FEA_SMART choice; in the second FirmaCerta does, having both program
    // and certificate; in the third the certificate is empty and PdfFea is left. The last row sets
    // disabilitaFirma, which turns both buttons off although the settings allow them.
    const QList<Caso> casi = {
        {u"GEST_FEA_SIGNPRO = 'S', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'S', FIRMACERTA_CERT = 'c.cer'"_qs, false,
         true, TipoFormatoDoc::PdfSignPro, false},
        {u"GEST_FEA_SIGNPRO = 'N', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'S', FIRMACERTA_CERT = 'c.cer', "_qs
             + percorso,
         false, true, TipoFormatoDoc::PdfFirmaCerta, true},
        {u"GEST_FEA_SIGNPRO = 'N', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'S', FIRMACERTA_CERT = '', "_qs + percorso,
         false, true, TipoFormatoDoc::PdfFea, true},
        // FirmaCerta without its certificate and no other program: nothing to choose.
        {u"GEST_FEA_SIGNPRO = 'N', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'N', FIRMACERTA_CERT = '', "_qs + percorso,
         false, false, TipoFormatoDoc::Nessuno, true},
        {u"GEST_FEA_SIGNPRO = 'N', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'N', PAT_FIRMACERTA = '/manca/fc'"_qs, false,
         false, TipoFormatoDoc::Nessuno, false},
        {u"GEST_FEA_SIGNPRO = 'S', GES_FIRMACERTA = 'S', GEST_FEA_SMART = 'S', "_qs + percorso, true, false,
         TipoFormatoDoc::Nessuno, false},
    };
    for (const Caso &c : casi) {
        // Columns that a row leaves out keep their earlier value, so the order of the rows
        // matters. The first sets no program path and would inherit one if it came later; the
        // fifth names no certificate and relies on the empty one of the fourth.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + c.impostazioni + u';');
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        TF_Gestione_Salva_Documento_Nome_File f;
        RichiestaSalvaDocumento r = Richiesta(38);
        r.disabilitaFirma = c.disabilita;
        f.Prepara(r);
        EXPECT_EQ(test::Controllo<QToolButton>(f, u"PSB_PdfFea"_qs)->isEnabled(), c.feaAbilitato) << qPrintable(c.impostazioni);
        // This button needs the program but not the certificate: the third and fourth rows have an
        // empty certificate and still expect it enabled.
        EXPECT_EQ(test::Controllo<QToolButton>(f, u"PSB_FirmaCerta"_qs)->isEnabled(), c.firmaCertaAbilitato) << qPrintable(c.impostazioni);
        // Qt ignores click on a disabled button, so in those rows the kind stays Nessuno and the
        // result stays at its initial value, which equals QDialog::Rejected.
        test::Controllo<QToolButton>(f, u"PSB_PdfFea"_qs)->click();
        EXPECT_EQ(f.GetTipoFormatoDoc(), c.fea) << qPrintable(c.impostazioni);
        EXPECT_EQ(f.result(), c.feaAbilitato ? QDialog::Accepted : QDialog::Rejected);
    }
    struct Pulsante {
        QString nome;
        TipoFormatoDoc tipo;
    };
    // Runs on the settings left by the last row above. This request does not set disabilitaFirma,
    // so PSB_FirmaCerta is enabled again and returns its own kind.
    for (const Pulsante &p : {Pulsante{u"PSB_Word"_qs, TipoFormatoDoc::Ufficio}, Pulsante{u"PSB_Pdf"_qs, TipoFormatoDoc::Pdf},
                              Pulsante{u"PSB_FirmaCerta"_qs, TipoFormatoDoc::PdfFirmaCerta},
                              Pulsante{u"PSB_Annulla"_qs, TipoFormatoDoc::Nessuno}}) {
        TF_Gestione_Salva_Documento_Nome_File f;
        f.Prepara(Richiesta(38));
        f.findChild<QToolButton *>(p.nome)->click();
        EXPECT_EQ(f.GetTipoFormatoDoc(), p.tipo) << qPrintable(p.nome);
        EXPECT_EQ(f.result(), p.tipo == TipoFormatoDoc::Nessuno ? QDialog::Rejected : QDialog::Accepted);
    }
}

// Without LibreOffice no PDF kind confirms, whatever the office settings say.
TEST_F(SalvaDocumento, WithoutLibreOfficeThePdfButtonsTellAndStay)
{
    // Takes back the version the fixture had set, so that LibreOffice is looked for again, this
    // time at a program path that does not exist.
    shell::VersioneOffice = 0;
    inst.ImpostaRoot(inst.Cartella(), {}, u"<LibreOffice><Programma>/manca/soffice</Programma></LibreOffice>"_qs);
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_FEA_SMART = 'S', PDF_MODE = 'P', PDFCREATOR = 'PDFCreator';"_qs);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    TF_Gestione_Salva_Documento_Nome_File f;
    f.Prepara(Richiesta(38));
    test::Controllo<QToolButton>(f, u"PSB_Pdf"_qs)->click();
    test::Controllo<QToolButton>(f, u"PSB_PdfFea"_qs)->click();
    // Neither refused click may record a kind or close the window, which is why the same window
    // can still be confirmed with PSB_Word below.
    EXPECT_EQ(f.GetTipoFormatoDoc(), TipoFormatoDoc::Nessuno);
    EXPECT_EQ(f.result(), 0);
    const QStringList testi = messaggi.Testi();
    EXPECT_TRUE(testi.contains(
        u"La generazione in PDF è possibile solo con versione di Microsoft Office 2007 o successive.\n"
        "Utilizzare eventualmente stampanti virtuali come PDFCreator direttamente da Word."_qs))
        << qPrintable(testi.join(u'|'));
    EXPECT_TRUE(testi.contains(
        u"La generazione in PDF + FEA è possibile solo con versione di Microsoft Office 2007 o successive.\n"
        "Utilizzare eventualmente stampanti virtuali come PDFCreator direttamente da Word."_qs));
    // Word needs no PDF.
    test::Controllo<QAbstractButton>(f, u"PSB_Word"_qs)->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(SalvaDocumento, ConfirmedCallGivesThePathAndTheOptions)
{
    // Fixes the current time, so that the default print date is known to be 5 March 2024. The
    // setting is global and is cleared with an empty value after the call.
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    // The physician's appointment letter belongs to the company.
    RichiestaSalvaDocumento r = Richiesta(6);
    r.documentoAzienda = true;
    r.documentoDipendente = false;
    // Cleaning drops the slash, the colon, the dots and the backslash but keeps the blanks around
    // them. The result is "Incarico  medico ALFA", with two blanks where the slash stood.
    r.descrizione = u"Incarico / medico: ALFA..\\"_qs;
    OpzioniSalvaDocumento o;
    o.descrizione = u"non toccato"_qs;
    // ApriSalvaDocumentoNomeFile does not return until its dialog closes, so the user's part has
    // to be ready beforehand. The cast makes the callback ignore any other modal window.
    auto clic = test::QuandoModale([](QWidget *w) {
        auto *f = qobject_cast<TF_Gestione_Salva_Documento_Nome_File *>(w);
        if (!f)
            return;
        EXPECT_EQ(f->windowTitle(), u"Genera documento"_qs);
        EXPECT_EQ(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_SalvaDoc"_qs)->text(), u"Si desidera salvare la stampa tra i documenti dell'Azienda?"_qs);
        EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_IncMedDataStampa"_qs)->LeggiData(), QDate(2024, 3, 5));
        // Only the date of the appointment is changed. The print date is left at its default, so
        // the checks below cover one edited and one untouched date.
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_IncMedDataIncarico"_qs)->ImpostaData(QDate(2024, 1, 2));
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StpSedeInveceStabPrin"_qs)->setChecked(true);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->setChecked(true);
        test::Controllo<QToolButton>(*f, u"PSB_Pdf"_qs)->click();
    });
    ASSERT_TRUE(ApriSalvaDocumentoNomeFile(r, o));
    // Dropped as soon as the dialog is closed, so that it cannot press PSB_Pdf in the dialog that
    // is cancelled further down.
    clic.reset();
    core::ImpostaOrologio({});
    EXPECT_EQ(o.tipoFormatoDoc, TipoFormatoDoc::Pdf);
    EXPECT_EQ(o.descrizione, u"Incarico  medico ALFA"_qs);
    const QString azienda = inst.Cartella() + u"documenti/aziende/ALFA SRL/"_qs;
    EXPECT_EQ(o.cartella, azienda);
    EXPECT_EQ(o.percorso, azienda + u"Incarico  medico ALFA.PDF"_qs);
    EXPECT_TRUE(o.comuneEmissioneDottoreStudio);
    EXPECT_TRUE(o.stpSedeInveceStabPrin);
    EXPECT_EQ(o.dataIncarico, QDate(2024, 1, 2));
    EXPECT_EQ(o.dataStampaIncarico, QDate(2024, 3, 5));
    // Kind 6 shows neither the record's tab nor the certificate's, so their options come back with
    // the defaults, 30 days and choice 0.
    EXPECT_EQ(o.giorniEsamiIntegrativi, 30);
    EXPECT_EQ(o.dataStampaIdoneita, 0);
    // The option went back to the template database.
    records::TR_Stampe_Incarico_Medico_Opzioni letto(db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_TRUE(letto.GetSedeInveceStabPrinc());

    // Cancelled: nothing written.
    OpzioniSalvaDocumento annullato;
    // A marker that a write to the structure would replace, so finding it again after the cancel
    // shows that the caller's values were left alone.
    annullato.descrizione = u"non toccato"_qs;
    const auto annulla = test::QuandoModale([](QWidget *w) {
        if (auto *f = qobject_cast<TF_Gestione_Salva_Documento_Nome_File *>(w))
            test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
    });
    EXPECT_FALSE(ApriSalvaDocumentoNomeFile(Richiesta(38), annullato));
    EXPECT_EQ(annullato.descrizione, u"non toccato"_qs);
    EXPECT_TRUE(annullato.percorso.isEmpty());
}

TEST_F(SalvaDocumento, SilentModeTemporaryFilesAndBadNames)
{
    RichiestaSalvaDocumento r = Richiesta(38, 2);
    // No window opens in this mode, so no callback is prepared. The format becomes the office one,
    // and the options are expected at their defaults.
    r.silenzioso = true;
    OpzioniSalvaDocumento o;
    ASSERT_TRUE(ApriSalvaDocumentoNomeFile(r, o));
    EXPECT_EQ(o.tipoFormatoDoc, TipoFormatoDoc::Ufficio);
    EXPECT_EQ(o.percorso, CartellaDipendente() + u"Idoneita ROSSI MARIO 05032024.DOCX"_qs);
    EXPECT_EQ(o.istituzioneCartella, QString());
    EXPECT_EQ(o.giorniEsamiIntegrativi, 30);

    // Types 42 and 44 are temporary documents of the program's temporary folder.
    RichiestaSalvaDocumento temporaneo = Richiesta(42);
    temporaneo.silenzioso = true;
    ASSERT_TRUE(ApriSalvaDocumentoNomeFile(temporaneo, o));
    EXPECT_EQ(o.cartella, core::GetCartellaTemp());
    EXPECT_TRUE(o.descrizione.startsWith(u"documento_temporaneo"_qs)) << qPrintable(o.descrizione);
    // Only the length of the 17 characters after the fixed prefix is checked, not their text.
    EXPECT_EQ(o.descrizione.size(), QString(u"documento_temporaneo"_qs).size() + 17);
    EXPECT_EQ(o.percorso, o.cartella + o.descrizione + u".DOCX"_qs);

    // A name that cleaning empties is refused, at the button and in silent mode.
    RichiestaSalvaDocumento vuoto = Richiesta(38);
    // Consists only of characters that cleaning removes, so nothing is left to name a file with.
    vuoto.descrizione = u"../:"_qs;
    TF_Gestione_Salva_Documento_Nome_File f;
    f.Prepara(vuoto);
    test::Controllo<QAbstractButton>(f, u"PSB_Word"_qs)->click();
    EXPECT_EQ(f.result(), 0);
    vuoto.silenzioso = true;
    OpzioniSalvaDocumento nessuna;
    EXPECT_FALSE(ApriSalvaDocumentoNomeFile(vuoto, nessuna));
    EXPECT_TRUE(messaggi.Testi().contains(u"Il nome del documento non è valido."_qs));

    // The owner's folder cannot be had: its error, and false.
    messaggi.Pulisci();
    // Takes away the folder made by the constructor. The same request succeeded at the start of
    // this test, so the missing folder is the only difference.
    QDir(inst.Cartella() + u"documenti"_qs).removeRecursively();
    EXPECT_FALSE(ApriSalvaDocumentoNomeFile(r, nessuna));
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    // The list was emptied just before, so its first entry belongs to this call and not to the
    // refused names.
    EXPECT_TRUE(messaggi.Testi().first().startsWith(u"Non esiste la cartella "_qs)) << qPrintable(messaggi.Testi().first());
    EXPECT_TRUE(nessuna.percorso.isEmpty());
}

TEST_F(SalvaDocumento, SaveBoxRestoresTheCallersDescription)
{
    TF_Gestione_Salva_Documento_Nome_File f;
    f.Prepara(Richiesta(38));
    // Text typed by the user, which must not survive unticking and ticking the box: the
    // description of the request is expected back instead.
    test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"altro"_qs);
    test::Controllo<core::TML_CheckBox>(f, u"MLChB_SalvaDoc"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->isEnabled());
    EXPECT_TRUE(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->text().isEmpty());
    test::Controllo<core::TML_CheckBox>(f, u"MLChB_SalvaDoc"_qs)->click();
    EXPECT_TRUE(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->isEnabled());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->text(), u"Idoneita ROSSI MARIO 05032024"_qs);
    // Unchecked, the document is a temporary one whatever the description.
    test::Controllo<core::TML_CheckBox>(f, u"MLChB_SalvaDoc"_qs)->click();
    test::Controllo<QToolButton>(f, u"PSB_Pdf"_qs)->click();
    OpzioniSalvaDocumento o;
    // Leggi also works on a window that was never opened modally, because the click has already
    // recorded the format and accepted the dialog.
    ASSERT_TRUE(f.Leggi(o));
    EXPECT_EQ(o.cartella, core::GetCartellaTemp());
    EXPECT_TRUE(o.percorso.endsWith(u".PDF"_qs));
}

TEST_F(SalvaDocumento, StoredOptionsAreLoadedAndWrittenBack)
{
    // Both option records are saved before any window exists, since Prepara fills the fields from
    // what is stored at that moment.
    records::TR_Stampe_Idoneita_Opzioni idoneita(db());
    idoneita.SetDataVisitaMedica(true);
    idoneita.SetNoEspRischi(true);
    ASSERT_TRUE(idoneita.Salva());
    records::TR_Stampe_Cartella_Opzioni cartella(db());
    cartella.SetStampaDatiFumoAlcolVisitaPeriodica(true);
    cartella.SetNumeroGiorniEsamiIntegrativi(45);
    ASSERT_TRUE(cartella.Salva());

    // The record's options load only for a periodic or extraordinary visit.
    for (const int tipoVisita : {1, 2}) {
        TF_Gestione_Salva_Documento_Nome_File f;
        f.Prepara(Richiesta(72, tipoVisita));
        // The stored 45 appears for visit kind 2, while kind 1 keeps the default of 30.
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_NrGGEsamiIntegrativiCartella"_qs)->text(), tipoVisita == 2 ? u"45"_qs : u"30"_qs);
        EXPECT_EQ(test::Controllo<core::TML_CheckBox>(f, u"MLChB_StampaBevFumCarPer"_qs)->isChecked(), tipoVisita == 2);
        // The stored flag for the visit's date corresponds to the second radio button, index 1.
        // The certificate's options are expected for both visit kinds, unlike the record's.
        EXPECT_EQ(Scelta(f, u"RG_DTStampaIdoneita"_qs), 1);
        EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(f, u"MLChB_NoEspRischi"_qs)->isChecked());
    }

    TF_Gestione_Salva_Documento_Nome_File f;
    f.Prepara(Richiesta(72, 2));
    // Choice 2 travels in two forms: Leggi returns it as the number 2, while the database holds
    // three flags, of which only the empty date is set afterwards.
    test::Controllo<QRadioButton>(f, u"RG_DTStampaIdoneita2"_qs)->setChecked(true);
    test::Controllo<core::TML_CheckBox>(f, u"MLChB_RischiSuUnaRiga"_qs)->setChecked(true);
    test::Controllo<core::TML_Edit>(f, u"MLE_NrGGEsamiIntegrativiCartella"_qs)->setText(u"60"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_Word"_qs)->click();
    OpzioniSalvaDocumento o;
    ASSERT_TRUE(f.Leggi(o));
    EXPECT_EQ(o.dataStampaIdoneita, 2);
    EXPECT_EQ(o.giorniEsamiIntegrativi, 60);
    // A fresh object is loaded, because the one saved at the start still carries its old values
    // and would prove nothing about the database.
    records::TR_Stampe_Idoneita_Opzioni ido(db());
    ASSERT_TRUE(ido.Carica());
    EXPECT_FALSE(ido.GetDataOdierna());
    EXPECT_FALSE(ido.GetDataVisitaMedica());
    EXPECT_TRUE(ido.GetDataVuota());
    EXPECT_TRUE(ido.GetRischiSuUnaRiga());
    records::TR_Stampe_Cartella_Opzioni car(db());
    ASSERT_TRUE(car.Carica());
    EXPECT_EQ(car.GetNumeroGiorniEsamiIntegrativi(), 60);

    // Types 39 and 88 show the record's tab but store nothing.
    for (const int tipo : {39, 88}) {
        TF_Gestione_Salva_Documento_Nome_File g;
        g.Prepara(Richiesta(tipo, 2));
        // Differs from the stored 60, so the last check would catch either of these two windows
        // writing its value back.
        test::Controllo<core::TML_Edit>(g, u"MLE_NrGGEsamiIntegrativiCartella"_qs)->setText(u"90"_qs);
        test::Controllo<QAbstractButton>(g, u"PSB_Word"_qs)->click();
        ASSERT_TRUE(g.Leggi(o));
    }
    records::TR_Stampe_Cartella_Opzioni dopo(db());
    ASSERT_TRUE(dopo.Carica());
    EXPECT_EQ(dopo.GetNumeroGiorniEsamiIntegrativi(), 60);
}

} // namespace
