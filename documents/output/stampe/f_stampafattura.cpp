/*
 * Composes an invoice in the editor window, makes its Word, PDF, print, grid, summary and Excel
 * outputs, and registers the definitive ones. PSB_GeneraClick writes the text and stores in
 * m_composizione the billed items with the field values they came from; a definitive output is
 * refused while the fields differ from that snapshot. The editor's outputs run through
 * EseguiUscita, the template ones end in ConcludiModelloFattura, and both hand the finished file
 * to RegistraFattura. The options frame FR_Fattura1 comes from the installed billing
 * implementation and is null without one, so it is tested before the helpers that read its fields.
 */
#include "documents/output/stampe/f_stampafattura.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/fattura.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/fatturagriglia.h"
#include "documents/output/stampe/fatturariepilogo.h"
#include "documents/output/stampe/framefattura.h"
#include "documents/output/templates/generadocword.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/widgets/opzionistampa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace vorkan::documents {

namespace {

// The same kind goes to the editor base and, in DestinazioneModello, to the lookup of the folder
// for saved template invoices; the two must stay equal.
constexpr int kFattura = 4;

const QString MessaggioRigenerare = u"Rigenerare la fattura (&Genera) prima della stampa definitiva."_qs;

} // namespace

// The base is built first, so ui already exists when the frame and the buttons are created inside
// its panels. The frame is asked for only here: an implementation installed later does not reach a
// window already open, which keeps FR_Fattura1 null and Genera disabled.
TF_StampaFattura::TF_StampaFattura(QWidget *owner, core::Database *db)
    : TF_NewEditorRTF(owner, kFattura)
    , FR_Fattura1(GetConsegnaFattura() ? GetConsegnaFattura()->CreaFrameFattura(ui.P_Options) : nullptr)
    , I_Excel(core::CreaPulsanteRapido(ui.P_Bottom, u"I_Excel"_qs, u"Excel"_qs))
    , I_FatturaBorveda(core::CreaPulsanteRapido(ui.P_Bottom, u"I_FatturaBorveda"_qs, u"Griglia"_qs))
    , Button2(core::CreaPulsanteRapido(ui.P_Bottom, u"Button2"_qs, u"Griglia 35"_qs))
    , Button1(core::CreaPulsanteRapido(ui.P_Bottom, u"Button1"_qs, u"Button1"_qs))
    , L_Excel(core::CreaEtichetta(ui.P_Bottom, u"L_Excel"_qs, u"Excel"_qs))
    , L_FatturaBorveda(core::CreaEtichetta(ui.P_Bottom, u"L_FatturaBorveda"_qs, u"Griglia"_qs))
    , m_db(db)
{
    setObjectName(u"F_StampaFattura"_qs);
    setWindowTitle(u"Stampa Fattura"_qs);
    ui.PSB_Esci->setEnabled(true);
    // The summary invoice's command stays out of sight, as the practice's layout has it.
    Button1->hide();
    connect(Button1, &QToolButton::clicked, this, [this] { Button1Click(); });
    connect(I_Excel, &QToolButton::clicked, this, [this] { I_ExcelClick(); });
    connect(I_FatturaBorveda, &QToolButton::clicked, this, [this] { I_FatturaBorvedaClick(); });
    connect(Button2, &QToolButton::clicked, this, [this] { Button2Click(); });
    Button2->setToolTip(u"Fattura a griglia di 35 colonne (visite ed esami per dipendente)"_qs);
    // Each widget goes in at index 0, ahead of the one before, so the row ends up reversed:
    // Button1, Button2, I_FatturaBorveda, L_FatturaBorveda, I_Excel, L_Excel, then what the layout
    // already held.
    if (auto *basso = qobject_cast<QBoxLayout *>(ui.P_Bottom->layout())) {
        for (QWidget *w :
             std::initializer_list<QWidget *>{L_Excel, I_Excel, L_FatturaBorveda, I_FatturaBorveda, Button2, Button1})
            basso->insertWidget(0, w);
    }
    // Disabling the button is not enough by itself: the quick command set in GetComandiRapidi
    // calls PSB_GeneraClick directly, so that method tests the frame again.
    if (!FR_Fattura1) {
        ui.PSB_Genera->setEnabled(false);
        ui.PSB_Genera->setToolTip(core::MessaggioFunzioneNonDisponibile);
    } else {
        FR_Fattura1->MLDTE_DataScadenzaPagamento->hide();
        // The field's caption goes with it.
        for (QLabel *l : FR_Fattura1->findChildren<QLabel *>())
            if (l->buddy() == FR_Fattura1->MLDTE_DataScadenzaPagamento)
                l->hide();
        auto *opzioni = static_cast<QVBoxLayout *>(ui.P_Options->layout());
        // Placed just before the layout's last item, which keeps its place at the bottom.
        opzioni->insertWidget(opzioni->count() - 1, FR_Fattura1);
        for (QCheckBox *c : {FR_Fattura1->MLChB_DettaglioVisiteEffettuate,
                             FR_Fattura1->MLChB_DettaglioVisiteEffettuatePerDip, FR_Fattura1->MLChB_StampaSoloNomeDip})
            connect(c, &QCheckBox::toggled, this, [this, c](bool spuntata) {
                // At most one of the three detail boxes stays ticked, and none is allowed too.
                // Only ticking acts: the setChecked(false) calls in EscludiDettagli raise toggled
                // again, and this test ends the chain there.
                if (spuntata)
                    EscludiDettagli(c);
            });
    }
    // The outputs register the invoice after the document.
    for (QToolButton *b : {ui.PSB_Word, ui.PSB_PDF, ui.PSB_Stampa})
        disconnect(b, &QToolButton::clicked, this, nullptr);
    // These handlers take the place of the connections just removed. One left standing would run
    // its own output beside EseguiUscita, without the number check and the registration.
    connect(ui.PSB_Word, &QToolButton::clicked, this, [this] { EseguiUscita(false, false); });
    connect(ui.PSB_PDF, &QToolButton::clicked, this, [this] { EseguiUscita(true, false); });
    connect(ui.PSB_Stampa, &QToolButton::clicked, this, [this] { EseguiUscita(false, true); });
}

void TF_StampaFattura::EscludiDettagli(QObject *scelto)
{
    for (QCheckBox *c : {FR_Fattura1->MLChB_DettaglioVisiteEffettuate,
                         FR_Fattura1->MLChB_DettaglioVisiteEffettuatePerDip, FR_Fattura1->MLChB_StampaSoloNomeDip})
        if (c != scelto)
            c->setChecked(false);
}

// The window's own period is copied from the frame's date fields only after the stored options
// have been shown in them. When o.Carica fails, the frame keeps what its own Carica set and the
// period is not touched. The base options are loaded at the end in either case, also without a
// frame.
void TF_StampaFattura::CaricaOpzioni()
{
    if (FR_Fattura1) {
        records::TR_Stampe_Fattura_Opzioni o(m_db);
        FR_Fattura1->Carica(int(GetCodiceAzienda()), o);
        if (o.Carica()) {
            records::MostraOpzioniStampa(o, *this);
            MLChB_SalvaDocumentoClick();
            SetDataDa(FR_Fattura1->MLDTE_DaDataFattura->LeggiData().startOfDay());
            SetDataA(FR_Fattura1->MLDTE_ADataFattura->LeggiData().startOfDay());
        }
    }
    // The grid wins over the Excel invoice: with both customer switches on, only the grid's button
    // and label show; with neither on, both pairs are hidden.
    const bool velmar = core::IsClienteVelmar();
    const bool griglia = core::IsClienteClavernoBorveda();
    I_Excel->setVisible(velmar && !griglia);
    L_Excel->setVisible(velmar && !griglia);
    // In the place of "Excel", which then stands aside.
    I_FatturaBorveda->setVisible(griglia);
    L_FatturaBorveda->setVisible(griglia);
    TF_NewEditorRTF::CaricaOpzioni();
}

// Starts from the stored record before the controls are copied over it. The billing dialog's key
// is read ahead of that copy and put back after the frame's Salva, the last step that could
// overwrite it. A failed save is shown, and the base options are still saved.
void TF_StampaFattura::SalvaOpzioni()
{
    if (FR_Fattura1) {
        records::TR_Stampe_Fattura_Opzioni o(m_db);
        (void)o.Carica();
        // Which items to bill is the billing dialog's key, not this window's.
        const int ancoraDaFatturare = o.GetAncoraDaFatturare();
        records::LeggiOpzioniStampa(*this, o);
        FR_Fattura1->Salva(o);
        o.SetAncoraDaFatturare(ancoraDaFatturare);
        if (!o.Salva())
            core::Errore(o.GetUltimoErrore());
    }
    TF_NewEditorRTF::SalvaOpzioni();
}

// False without the frame, so the number check and the registration are then skipped.
bool TF_StampaFattura::IsDefinitiva() const { return FR_Fattura1 && FR_Fattura1->MLRB_Definitiva->isChecked(); }

// No department is told apart from department 0 here, and ComposizioneAttuale compares the two as
// different; the loaders instead take 0 for none, through value_or(0). An empty shown text counts
// as no choice, whatever data the current item holds.
std::optional<int> TF_StampaFattura::GetRepartoSelezionato() const
{
    if (!FR_Fattura1 || FR_Fattura1->MLCB_Reparto->currentText().isEmpty())
        return std::nullopt;
    return FR_Fattura1->MLCB_Reparto->currentData().toInt();
}

// Gives 2 for items already billed, 0 for billed and unbilled alike, and 1 when neither of those
// buttons is checked. The value goes unchanged to the loaders and to the snapshot. The frame is
// read with no null test, so callers check FR_Fattura1 first.
int TF_StampaFattura::GetStatoFatturazione() const
{
    if (FR_Fattura1->MLRB_GiaFatturati->isChecked())
        return 2;
    if (FR_Fattura1->MLRB_FatturatiSiaSiCheNo->isChecked())
        return 0;
    return 1;
}

// Gathers the problems before answering, so the user sees them in one message, one per line. Only
// an end before the start is refused: 01/03 to 01/03 passes, 01/03 to 28/02 of the same year does
// not. A definitive print is also refused with an empty number, with "0", or with a year that is 0
// or not a number; a provisional one skips that test.
bool TF_StampaFattura::ControllaDatiFattura(QString &messaggi)
{
    QStringList righe;
    const QDate da = FR_Fattura1->MLDTE_DaDataFattura->LeggiData();
    const QDate a = FR_Fattura1->MLDTE_ADataFattura->LeggiData();
    if (!da.isValid() || !a.isValid() || a < da)
        righe << u"Periodo fattura non impostato correttamente."_qs;
    if (IsDefinitiva()) {
        const QString numero = FR_Fattura1->E_NumFat->text().trimmed();
        bool intero = false;
        const int anno = FR_Fattura1->E_AnnFat->text().trimmed().toInt(&intero);
        if (numero.isEmpty() || numero == u"0"_qs || !intero || anno == 0)
            righe << u"Impostare Numero ed Anno Fattura se stampa Definitiva."_qs;
    }
    messaggi = righe.join(u"\r\n"_qs);
    return righe.isEmpty();
}

// Runs before a document is made. Two failures are kept apart: false from CercaFatturaConNumero
// means that the search itself failed, while a duplicate comes back through azienda with a true
// result. A provisional print passes at once, and so does a window without the frame, since
// IsDefinitiva is false there.
bool TF_StampaFattura::ControllaNumeroFattura()
{
    if (!IsDefinitiva())
        return true;
    QString numero;
    int anno = 0;
    if (!services::reports::NormalizzaNumeroFattura(FR_Fattura1->E_NumFat->text(), FR_Fattura1->E_AnnFat->text(),
                                                    numero, anno)) {
        core::Errore(u"Impostare Numero ed Anno Fattura se stampa Definitiva."_qs);
        return false;
    }
    QString azienda;
    QStringList errori;
    if (!services::reports::CercaFatturaConNumero(numero, anno, azienda, errori, m_db)) {
        core::Errore(errori.join(u"\r\n"_qs));
        return false;
    }
    // The test is isNull and not isEmpty: an empty but non-null company name still blocks the
    // number, and only a string left null means that it is free.
    if (!azienda.isNull()) {
        core::Errore(u"Numero fattura già esistente per l'azienda "_qs + azienda);
        return false;
    }
    return true;
}

// Works in three steps: ScriviFattura writes the text into the editor's document and reports the
// billed items, ImpostaElementiFatturati turns those into the lists to register, and
// ImpostaComposizione stores them with the field values.
void TF_StampaFattura::PSB_GeneraClick()
{
    if (!FR_Fattura1)
        return;
    QString messaggi;
    if (!ControllaDatiFattura(messaggi)) {
        core::Errore(messaggi);
        FR_Fattura1->MLDTE_DaDataFattura->setFocus();
        return;
    }
    // Dropped before the steps that can fail. If the company is missing or ScriviFattura gives an
    // error, no snapshot remains, and ComposizioneAttuale then refuses a definitive output even if
    // the editor holds some text.
    m_composizione.reset();
    ui.JVRE_Doc->clear();
    auto azienda = documents::CaricaAzienda(m_db, int(GetCodiceAzienda()));
    if (!azienda) {
        core::Errore(u"Azienda non trovata: "_qs + QString::number(GetCodiceAzienda()));
        return;
    }
    documents::OpzioniFattura o;
    o.reparto = GetRepartoSelezionato().value_or(0);
    o.da = FR_Fattura1->MLDTE_DaDataFattura->LeggiData();
    o.a = FR_Fattura1->MLDTE_ADataFattura->LeggiData();
    o.numero = FR_Fattura1->E_NumFat->text().trimmed();
    o.anno = FR_Fattura1->E_AnnFat->text().trimmed().toInt();
    o.dataFattura = FR_Fattura1->MLDTE_DataFattura->LeggiData();
    o.esenteIva = FR_Fattura1->MLChB_StampaEsenteIva->isChecked();
    o.bolloOriginale = FR_Fattura1->MLChB_BolloOriginale->isChecked();
    o.dettaglioVisite = FR_Fattura1->MLChB_DettaglioVisiteEffettuate->isChecked();
    o.dettaglioVisitePerDipendente = FR_Fattura1->MLChB_DettaglioVisiteEffettuatePerDip->isChecked();
    o.soloNomiDipendenti = FR_Fattura1->MLChB_StampaSoloNomeDip->isChecked();
    o.elaboraVaccinazioni = FR_Fattura1->MLChB_ElaboraVaccinazioni->isChecked();
    o.stampaLogo = ui.MLChB_StampaLogo->isChecked();
    o.stampaModalitaPagamento = FR_Fattura1->MLCHB_StampaModPag->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.statoFatturazione = GetStatoFatturazione();
    o.elaboraSopralluoghi = FR_Fattura1->MLChB_ElaboraSopralluoghi->isChecked();
    documents::ElementiFattura elementi;
    core::Esito esito;
    {
        // The inner block destroys the editor and its context as soon as the text is written,
        // before an error box is shown or the base command runs.
        documents::ContestoComposizione contesto(m_db);
        documents::EditorDocumento editor(*ui.JVRE_Doc->document(), contesto);
        esito = documents::ScriviFattura(editor, *azienda, o, elementi);
    }
    if (!esito) {
        core::Errore(esito.messaggio);
        return;
    }
    services::reports::FatturaDaRegistrare voci;
    // Only the item lists are taken from voci; RegistraFattura fills in the other data of the
    // invoice once an output has succeeded.
    services::reports::ImpostaElementiFatturati(voci, elementi.visitePerEsame, elementi.sopralluoghi, elementi.servizi,
                                                elementi.vaccinazioni);
    ComposizioneFattura c;
    c.totale = elementi.totale;
    c.visite = std::move(voci.visite);
    c.elencoSopralluoghi = std::move(voci.sopralluoghi);
    c.servizi = std::move(voci.servizi);
    c.elencoVaccinazioni = std::move(voci.vaccinazioni);
    ImpostaComposizione(std::move(c));
}

// Completes the caller's total and item lists with the field values that ComposizioneAttuale
// compares later, so a field added to one must be added to the other. It has to follow the
// composition directly: values edited in between would be stored beside a text they did not
// produce.
void TF_StampaFattura::ImpostaComposizione(ComposizioneFattura composizione)
{
    composizione.da = FR_Fattura1->MLDTE_DaDataFattura->LeggiData();
    composizione.a = FR_Fattura1->MLDTE_ADataFattura->LeggiData();
    composizione.reparto = GetRepartoSelezionato();
    composizione.statoFatturazione = GetStatoFatturazione();
    composizione.vaccinazioni = FR_Fattura1->MLChB_ElaboraVaccinazioni->isChecked();
    composizione.sopralluoghi = FR_Fattura1->MLChB_ElaboraSopralluoghi->isChecked();
    composizione.numero = FR_Fattura1->E_NumFat->text().trimmed();
    composizione.anno = FR_Fattura1->E_AnnFat->text().trimmed().toInt();
    composizione.dataFattura = FR_Fattura1->MLDTE_DataFattura->LeggiData();
    m_composizione = std::move(composizione);
    // The qualified name runs the base command; without it this call would start the composition
    // again.
    TF_NewEditorRTF::PSB_GeneraClick();
}

// Tells whether the stored invoice still matches the window. Values are compared, not edits:
// moving the end date from 31/03 to 30/04 makes it false, and moving it back makes it true again
// with no new composition. The test on m_composizione comes first, since before a composition
// there is nothing to compare.
bool TF_StampaFattura::ComposizioneAttuale()
{
    return m_composizione && m_composizione->da == FR_Fattura1->MLDTE_DaDataFattura->LeggiData()
        && m_composizione->a == FR_Fattura1->MLDTE_ADataFattura->LeggiData()
        && m_composizione->reparto == GetRepartoSelezionato()
        && m_composizione->statoFatturazione == GetStatoFatturazione()
        && m_composizione->vaccinazioni == FR_Fattura1->MLChB_ElaboraVaccinazioni->isChecked()
        && m_composizione->sopralluoghi == FR_Fattura1->MLChB_ElaboraSopralluoghi->isChecked()
        && m_composizione->numero == FR_Fattura1->E_NumFat->text().trimmed()
        && m_composizione->anno == FR_Fattura1->E_AnnFat->text().trimmed().toInt()
        && m_composizione->dataFattura == FR_Fattura1->MLDTE_DataFattura->LeggiData();
}

// Refuses a used number or an outdated composition before the output starts, then makes the
// document and registers it. The path travels through m_documento, which the GeneraDocumentoEditor
// override fills.
void TF_StampaFattura::EseguiUscita(bool comePdf, bool stampa)
{
    if (!FR_Fattura1 || !ControllaNumeroFattura())
        return;
    // Registering what another period or department composed would number the wrong items.
    if (IsDefinitiva() && !ComposizioneAttuale()) {
        core::Errore(MessaggioRigenerare);
        return;
    }
    // Keeps the path of an earlier output from being registered when this one stops before making
    // a document, since RegistraFattura refuses an empty path.
    m_documento.clear();
    GeneraDocumento(comePdf, stampa);
    if (IsDefinitiva())
        (void)RegistraFattura(m_documento);
}

// Repeats the tests of its callers because it reads m_composizione and the document was made in
// between, when fields could have changed. Number, year, date and total come from the snapshot and
// not from the fields, so the record matches the text that was composed. A false result leaves the
// document file where it is.
bool TF_StampaFattura::RegistraFattura(const QString &documento)
{
    if (!IsDefinitiva())
        return false;
    if (!ComposizioneAttuale()) {
        core::Errore(MessaggioRigenerare);
        return false;
    }
    // A failed output leaves no document and registers nothing.
    if (documento.isEmpty() || !QFileInfo(documento).isFile())
        return false;
    services::reports::FatturaDaRegistrare f;
    f.azienda = int(GetCodiceAzienda());
    f.numero = m_composizione->numero;
    f.anno = m_composizione->anno;
    f.data = m_composizione->dataFattura;
    f.importo = m_composizione->totale;
    f.documento = documento;
    f.sopralluoghi = m_composizione->elencoSopralluoghi;
    f.servizi = m_composizione->servizi;
    f.vaccinazioni = m_composizione->elencoVaccinazioni;
    f.visite = m_composizione->visite;
    QStringList errori;
    if (!services::reports::RegistraFattura(f, errori, m_db)) {
        core::Informa(errori.join(u"\r\n"_qs));
        return false;
    }
    return true;
}

// Common start of Button1Click and I_ExcelClick: number, composition, company, template and
// destination are checked in that order, each failure with its own message, and the template is
// copied last. On true, azienda is not null and a copy stands at destinazione, which the caller
// must fill or delete. On false the outputs may be partly set and are not to be used.
bool TF_StampaFattura::PreparaModelloFattura(const QString &fileModello, const QString &estensione,
                                             std::unique_ptr<records::TR_Azienda> &azienda, QString &modello,
                                             QString &destinazione)
{
    if (!FR_Fattura1 || !ControllaNumeroFattura())
        return false;
    if (IsDefinitiva() && !ComposizioneAttuale()) {
        core::Errore(MessaggioRigenerare);
        return false;
    }
    azienda = documents::CaricaAzienda(m_db, int(GetCodiceAzienda()));
    if (!azienda) {
        core::Informa(u"Azienda non trovata in archivio"_qs);
        return false;
    }
    const QString nomeAzienda = azienda->GetNOM_AZI();
    const QFileInfo nome(fileModello);
    // The extension picks the template format: xls, in capitals or not, means a sheet and anything
    // else Word. The lookup gets the name without it.
    const bool foglio = nome.suffix().compare(u"xls"_qs, Qt::CaseInsensitive) == 0;
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(
        nome.completeBaseName(), foglio ? core::FormatoPrototipo::Foglio : core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok) {
        core::Errore(u"Non è presente il prototipo "_qs + core::GetCartellaPrototipi() + fileModello);
        return false;
    }
    modello = prototipo.percorso;
    QString errore;
    destinazione = DestinazioneModello(nomeAzienda, estensione, errore);
    if (destinazione.isEmpty()) {
        core::Errore(errore);
        return false;
    }
    // QFile::copy does not overwrite, so the old file must go first. If it cannot be removed, for
    // example because another program holds it, the copy fails and the user is told.
    if (QFile::exists(destinazione))
        (void)QFile::remove(destinazione);
    if (!QFile::copy(modello, destinazione)) {
        core::Informa(u"Errori occorsi durante la copia del file originale della fattura."_qs);
        return false;
    }
    return true;
}

// Returns the full path, or an empty string with the reason in errore when the document folder
// cannot be had. With saving ticked and a name typed, percorso is joined to the name with no
// separator, so it must bring its own. Otherwise the file is temporary and takes the year of the
// period's end and the company: 31/03/2024, "Alfa" and ".xls" give "FTN. XX.2024 Alfa.xls". A
// second run for the same year and company gets the same path.
QString TF_StampaFattura::DestinazioneModello(const QString &nomeAzienda, const QString &estensione, QString &errore)
{
    const QString nome = ui.MLM_NomeDocumento->toPlainText().trimmed();
    if (ui.MLChB_SalvaDocumento->isChecked() && !nome.isEmpty()) {
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(kFattura, GetCodiceAzienda(), 0, 0, 0,
                                                                               m_db);
        if (!cartella.ok) {
            errore = cartella.errore;
            return {};
        }
        return cartella.percorso + nome + estensione;
    }
    return core::GetCartellaTemp() + u"FTN. XX."_qs
        + QString::number(FR_Fattura1->MLDTE_ADataFattura->LeggiData().year()) + u' '
        + core::PulisciNomeFile(nomeAzienda) + estensione;
}

void TF_StampaFattura::I_FatturaBorvedaClick() { GeneraGrigliaFattura(false); }

void TF_StampaFattura::Button2Click() { GeneraGrigliaFattura(true); }

// The flag is only passed on to CompilaGrigliaFattura. An old file at the destination is removed
// early, the data are loaded, and only then is a new one written, so a period without visits
// leaves none behind.
void TF_StampaFattura::GeneraGrigliaFattura(bool trentacinqueColonne)
{
    if (m_grigliaInCorso || !FR_Fattura1 || !ControllaNumeroFattura())
        return;
    // Set before the progress display opens, because done and a second click read it while events
    // run. The guards unwind in reverse on each return: the display closes if it was opened, the
    // panels come back, then the flag falls.
    const QScopedValueRollback inCorso(m_grigliaInCorso, true);
    // The progress dialog lets events through: until the grid is made no command, option or
    // text of the window takes them.
    const std::array<QWidget *, 4> pannelli{ui.P_ToolBar, ui.P_Editor, ui.P_Options, ui.P_Bottom};
    for (QWidget *p : pannelli)
        p->setEnabled(false);
    const auto riabilita = qScopeGuard([pannelli] {
        for (QWidget *p : pannelli)
            p->setEnabled(true);
    });
    if (IsDefinitiva() && !ComposizioneAttuale()) {
        core::Errore(MessaggioRigenerare);
        return;
    }
    // Without the company the grid is still made, its name left out.
    auto azienda = documents::CaricaAzienda(m_db, int(GetCodiceAzienda()));
    const QString nomeAzienda = azienda ? azienda->GetNOM_AZI() : QString();
    const QString estensione = core::GetEstensioneDocumento(1);
    QString errore;
    const QString destinazione = DestinazioneModello(nomeAzienda, estensione, errore);
    if (destinazione.isEmpty()) {
        core::Errore(errore);
        return;
    }
    if (QFile::exists(destinazione))
        (void)QFile::remove(destinazione);
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(u"fatturaBorveda"_qs, core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok) {
        core::Errore(u"Non è presente il prototipo "_qs + core::GetCartellaPrototipi() + u"fatturaBorveda"_qs
                     + estensione);
        return;
    }
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(0, u"Elaborazione in corso"_qs);
    auto chiudi = qScopeGuard([&avanzamento] { avanzamento.Chiudi(); });
    const int stato = GetStatoFatturazione();
    const QDate da = FR_Fattura1->MLDTE_DaDataFattura->LeggiData();
    const QDate a = FR_Fattura1->MLDTE_ADataFattura->LeggiData();
    services::reports::VisiteFattura visite;
    QList<services::reports::TRecInfoVaccinazioniFattura> vaccinazioni;
    core::Money prezzo;
    int iva = 0;
    QStringList errori;
    // The vaccinations are loaded only if the visits were. Nothing has been written to the
    // destination yet, so this return has no file to delete.
    if (!services::reports::CaricaVisiteFattura(int(GetCodiceAzienda()), GetRepartoSelezionato().value_or(0), stato, da,
                                                a, visite, errori, m_db)
        || !services::reports::CaricaVaccinazioniFattura(int(GetCodiceAzienda()), stato, vaccinazioni, da, a, prezzo,
                                                         iva, errori, m_db)) {
        core::Informa(u"Generazione fattura ultimata con ERRORI : "_qs + errori.join(u"\r\n"_qs));
        return;
    }
    // The visits alone decide: a period with vaccinations but no visits makes no grid.
    if (visite.perDipendente.isEmpty()) {
        core::Errore(u"Non sono state trovate visite da fatturare nel periodo impostato."_qs);
        return;
    }
    if (!QFile::copy(prototipo.percorso, destinazione)) {
        core::Errore(u"Problemi nella copia del file sorgente in quello di destinazione."_qs, destinazione);
        return;
    }
    TDocumentoWord documento;
    TTabellaWord tabella;
    // The copy tells that the destination can be written; the filled template replaces it.
    core::Esito esito = documento.Apri(prototipo.percorso);
    // The number of employees is known only now, so the display is closed and opened again with it
    // as its total.
    avanzamento.Chiudi();
    avanzamento.Apri(int(visite.perDipendente.size()), u"Generazione in corso"_qs);
    // Each step runs only if the one before succeeded, so esito keeps the first failure and its
    // message for the box below.
    if (esito)
        esito = documento.Tabella(1, tabella);
    if (esito)
        esito = CompilaGrigliaFattura(tabella, nomeAzienda, visite.perDipendente, vaccinazioni, trentacinqueColonne);
    if (esito)
        esito = documento.Salva(destinazione);
    // The bare copy of a grid not filled or not saved is no invoice.
    if (!esito) {
        (void)QFile::remove(destinazione);
        core::Informa(u"Generazione fattura ultimata con ERRORI : "_qs + esito.messaggio);
        return;
    }
    // The document is opened and numbered with the display gone.
    chiudi.dismiss();
    // With the guard dismissed, Chiudi runs here and not a second time at return. The panels stay
    // disabled until ConcludiModelloFattura has ended.
    avanzamento.Chiudi();
    ConcludiModelloFattura(destinazione);
}

// A close request during the grid is dropped, not queued, so the user has to ask again once the
// grid is made. Letting it through could end the window while GeneraGrigliaFattura still reads its
// fields.
void TF_StampaFattura::done(int risultato)
{
    // A grid being made is never left half-way: closing waits for its end.
    if (!m_grigliaInCorso)
        TF_NewEditorRTF::done(risultato);
}

// Last step of the grid, summary and Excel invoices: opens the finished file, then registers it if
// definitive. Opening is tried whatever the wait gave. When the file does not open, the user gets
// the reason and no number is registered, while the file stays on disk.
void TF_StampaFattura::ConcludiModelloFattura(const QString &destinazione)
{
    (void)core::AttendiFileLibero(destinazione);
    if (const core::EsitoApertura e = core::ApriFile(destinazione); !e) {
        core::Informa(core::MessaggioMancataApertura(e, destinazione));
        return;
    }
    if (IsDefinitiva())
        (void)RegistraFattura(destinazione);
}

// Fills the bookmarks of the Word template from the period's visits. The copy made by
// PreparaModelloFattura exists from the start, so each failure after it deletes that file before
// returning.
void TF_StampaFattura::Button1Click()
{
    const QString estensione = core::GetEstensioneDocumento(1);
    std::unique_ptr<records::TR_Azienda> azienda;
    QString modello, destinazione;
    if (!PreparaModelloFattura(u"fattura"_qs + estensione, estensione, azienda, modello, destinazione))
        return;
    const QString nomeAzienda = azienda->GetNOM_AZI();
    services::reports::VisiteFattura visite;
    QStringList errori;
    if (!services::reports::CaricaVisiteFattura(int(GetCodiceAzienda()), GetRepartoSelezionato().value_or(0),
                                                GetStatoFatturazione(), FR_Fattura1->MLDTE_DaDataFattura->LeggiData(),
                                                FR_Fattura1->MLDTE_ADataFattura->LeggiData(), visite, errori, m_db)) {
        (void)QFile::remove(destinazione);
        core::Informa(u"Generazione fattura ultimata con ERRORI : "_qs + errori.join(u"\r\n"_qs));
        return;
    }
    TRichiestaDocWord r;
    r.modello = modello;
    r.cartellaDestinazione = QFileInfo(destinazione).absolutePath();
    r.fileDestinazione = destinazione;
    r.tipoUscita = 1;
    r.codiceAzienda = int(GetCodiceAzienda());
    r.lstszSegnalibri = SegnalibriFatturaRiepilogo(
        nomeAzienda, FR_Fattura1->MLDTE_DaDataFattura->LeggiData().toString(u"dd/MM/yyyy"_qs),
        FR_Fattura1->MLDTE_ADataFattura->LeggiData().toString(u"dd/MM/yyyy"_qs), visite);
    r.impostaTutti = true;
    // The bare copy left behind by a failed fill is no invoice.
    if (const core::Esito e = GeneraDocWordSenzaMessaggi(r, m_db); !e) {
        (void)QFile::remove(destinazione);
        core::Informa(u"Generazione fattura ultimata con ERRORI : "_qs + e.messaggio);
        return;
    }
    ConcludiModelloFattura(r.fileDestinazione);
}

// Fills the copied workbook from top to bottom: heading cells, one line per service, one per
// examination group, then the footer, whose rows depend on how many lines went in. A failure
// returns at once with its Esito, before Salva is reached, and the caller deletes the file.
core::Esito TF_StampaFattura::CompilaFatturaExcel(TExcel &excel, const records::TR_Azienda &azienda)
{
    const int stato = GetStatoFatturazione();
    const QDate da = FR_Fattura1->MLDTE_DaDataFattura->LeggiData();
    const QDate a = FR_Fattura1->MLDTE_ADataFattura->LeggiData();
    QList<services::reports::ServizioFattura> servizi;
    services::reports::VisiteFattura visite;
    QStringList errori;
    if (!services::reports::CaricaServiziFattura(int(GetCodiceAzienda()), stato, servizi, da, a, errori, m_db)
        || !services::reports::CaricaVisiteFattura(int(GetCodiceAzienda()), GetRepartoSelezionato().value_or(0), stato,
                                                   da, a, visite, errori, m_db))
        return core::Esito::fallito(errori.join(u"\r\n"_qs));
    const QString euro = u"€                      #.##0,00"_qs;
    const auto n = [](int riga) { return QString::number(riga); };
    // The town the practice issues its invoices from: the office's, else the owner's.
    const core::DatiTitolare titolare = ContestoComposizione(m_db).Impostazioni().Titolare();
    const QString comune = titolare.comuneStudio.isEmpty() ? titolare.comune : titolare.comuneStudio;
    // These cells lie above row 26, where the lines start, so the rows inserted later do not move
    // them and their addresses can be fixed. The date after the town is the end of the period, not
    // the invoice date.
    for (const auto &[cella, testo] : std::initializer_list<std::pair<QString, QString>>{
             {u"I15"_qs, azienda.GetNOM_AZI()},
             {u"I16"_qs, azienda.GetIND_LEG()},
             {u"I17"_qs, azienda.GetCAP_LEG() + u' ' + azienda.GetCOM_LEG() + u" ("_qs + azienda.GetPRO_LEG() + u')'},
             {u"I20"_qs, u"C.O.E. "_qs + azienda.GetPAR_IVA()},
             {u"I23"_qs, comune + u", "_qs + a.toString(u"dd/MM/yyyy"_qs)}})
        if (core::Esito e = excel.ScriviCella(cella, testo); !e)
            return e;
    // Done here for an invoice with no services and no groups, where the loops below do not run.
    if (core::Esito e = excel.ImpostaFormatoNumero(u"J26"_qs, euro); !e)
        return e;
    // Row of the next line to write. It grows by two per line, so after three lines it is 32, and
    // the footer addresses are counted from it.
    int r = 26;
    // Each line pushes the template's lower part two rows down.
    const auto avanza = [&]() -> core::Esito {
        // Both rows go in at r + 1, below the line just written, which leaves r + 2 as the next
        // free row.
        for (int volta = 0; volta < 2; ++volta)
            if (core::Esito e = excel.InserisciRiga(r + 1); !e)
                return e;
        r += 2;
        return core::Esito::riuscito();
    };
    for (const services::reports::ServizioFattura &s : servizi) {
        // A dated service also shows its year: the key "corso" with a date in 2024 gives "corso
        // anno 2024", while without a date the key stands alone.
        const QString testo = s.data.isValid() ? s.chiave + u" anno "_qs + n(s.data.year()) : s.chiave;
        core::Esito e;
        // The chain stops at the first call that fails, and e then holds that failure. Since
        // avanza comes last, r moves only after the line is complete.
        if (!((e = excel.ImpostaFormatoNumero(u"J"_qs + n(r), euro))
              && (e = excel.ScriviCella(u"A"_qs + n(r), core::FormattaMaiuscolaIniziale(testo)))
              && (e = excel.ScriviCella(u"J"_qs + n(r), s.prezzo.ToText(2))) && (e = avanza())))
            return e;
    }
    for (const services::reports::GruppoEsameFattura &g : visite.gruppi) {
        const QString riga = n(r);
        core::Esito e;
        // The amount is a formula, so the workbook itself multiplies count by price: on row 28,
        // J28 gets =B28*F28.
        if (!((e = excel.ImpostaFormatoNumero(u"B"_qs + riga, u"#.##0"_qs))
              && (e = excel.ImpostaFormatoNumero(u"F"_qs + riga, u"€    #.##0,00"_qs))
              && (e = excel.ImpostaFormatoNumero(u"J"_qs + riga, euro))
              && (e = excel.ScriviCella(u"A"_qs + riga, u"N."_qs))
              && (e = excel.ScriviCella(u"B"_qs + riga, n(g.visite)))
              && (e = excel.ScriviCella(u"C"_qs + riga, core::FormattaMaiuscolaIniziale(g.chiave)))
              && (e = excel.ScriviCella(u"E"_qs + riga, u"x"_qs))
              && (e = excel.ScriviCella(u"F"_qs + riga, g.prezzo.ToText(2)))
              && (e = excel.ScriviCella(u"J"_qs + riga, u"=B"_qs + riga + u"*F"_qs + riga)) && (e = avanza())))
            return e;
    }
    // The total is read back from the sheet, three rows below the next free line, so that the
    // amount in words agrees with it: J29 with no lines, J35 with three.
    QString totale;
    if (core::Esito e = excel.LeggiRange(u"J"_qs + n(r + 3), totale); !e)
        return e;
    // Cuts to two decimals without rounding, and adds them when there is no comma: "1234,567"
    // becomes "1234,56" and "1234" becomes "1234,00".
    if (const qsizetype virgola = totale.indexOf(u','); virgola >= 0)
        totale = totale.left(virgola + 3);
    else
        totale += u",00"_qs;
    // Payment falls at the end of the month after the period's end: a period closed on 31/03/2024
    // gives 30/04/2024.
    const QDate pagamento = FineMeseSuccessivo(a);
    // The footer keeps fixed distances from r. With three lines r is 32, so the amount in words
    // goes to I36, the payment to A43 and the bank to C44 and C45.
    for (const auto &[cella, testo] : std::initializer_list<std::pair<QString, QString>>{
             {u"I"_qs + n(r + 4), u"euro "_qs + services::reports::NumeroInLettere(totale, false)},
             {u"A"_qs + n(r + 11), u"Pagamento: RIBA 30gg. Fm "_qs + pagamento.toString(u"dd/MM/yyyy"_qs)},
             {u"C"_qs + n(r + 12), azienda.GetBANCA_NOME()},
             {u"C"_qs + n(r + 13), azienda.GetBANCA_FIL()}})
        if (core::Esito e = excel.ScriviCella(cella, testo); !e)
            return e;
    return excel.Salva();
}

void TF_StampaFattura::I_ExcelClick()
{
    const QString estensione = u".xls"_qs;
    std::unique_ptr<records::TR_Azienda> azienda;
    QString modello, destinazione;
    if (!PreparaModelloFattura(u"fattura_Velmar"_qs + estensione, estensione, azienda, modello, destinazione))
        return;
    core::Esito esito;
    {
        // The block destroys excel before the file is deleted or opened, so this object no longer
        // works on it by then.
        TExcel excel;
        esito = excel.Create(destinazione);
        if (esito)
            esito = CompilaFatturaExcel(excel, *azienda);
        // The error text held by excel, when there is one, takes the place of the failed step's
        // message; otherwise that message stays.
        if (!esito && !excel.GetErrore().isEmpty())
            esito.messaggio = excel.GetErrore();
    }
    // A workbook not filled or not saved is no invoice: it is neither opened nor numbered.
    if (!esito) {
        (void)QFile::remove(destinazione);
        core::Informa(u"Generazione fattura ultimata con ERRORI : "_qs + esito.messaggio);
        return;
    }
    ConcludiModelloFattura(destinazione);
}

// Keeps the path returned by the base, so that EseguiUscita can register the document after the
// output.
QString TF_StampaFattura::GeneraDocumentoEditor(const RichiestaDocumento &richiesta)
{
    m_documento = TF_NewEditorRTF::GeneraDocumentoEditor(richiesta);
    return m_documento;
}

// Starts from the base commands and replaces four of them, so that they follow the same path as
// the buttons; the base versions would leave out this window's number check and registration. The
// lambdas hold this and must not be called after the window is gone.
core::ComandiRapidi TF_StampaFattura::GetComandiRapidi()
{
    core::ComandiRapidi c = TF_NewEditorRTF::GetComandiRapidi();
    c.genera = [this](QObject *) { PSB_GeneraClick(); };
    c.nuovoWord = [this](QObject *) { EseguiUscita(false, false); };
    c.pdf = [this](QObject *) { EseguiUscita(true, false); };
    c.stampa = [this](QObject *) { EseguiUscita(false, true); };
    return c;
}

// An invalid year or month gives 0, as QDate::daysInMonth does for an invalid date.
int GiorniDelMese(int anno, int mese) { return QDate(anno, mese, 1).daysInMonth(); }

// addMonths clips a day that the next month lacks, so no month is skipped: 31/01/2024 goes to
// 29/02/2024, already the end of its month, and 15/12/2024 gives 31/01/2025. An invalid date gives
// an invalid one.
QDate FineMeseSuccessivo(const QDate &data)
{
    const QDate prossimo = data.addMonths(1);
    return QDate(prossimo.year(), prossimo.month(), GiorniDelMese(prossimo.year(), prossimo.month()));
}

} // namespace vorkan::documents
