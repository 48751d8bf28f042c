/*
 * Asks how a document is to be produced and turns the answers into an output format, a folder, a
 * file path and print choices. ApriSalvaDocumentoNomeFile drives it: Prepara fits the tabs and
 * buttons to the requested kind, the format buttons pass through Conferma, which records the
 * format and closes the dialog, and Leggi then works out the path and stores the print options.
 * Prepara must come before Leggi, because the kind, the codes and the database are taken from the
 * request it copies into m_richiesta. In silent mode the window is never shown, and Leggi works on
 * the values Prepara loaded.
 */
#include "documents/output/widgets/f_gestione_salva_documento_nome_file.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/statoapplicazione.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::documents {

using core::TipoFormatoDoc;

namespace {

constexpr QSize kDimensione{560, 330};

// Second line of the message PdfPossibile shows when it refuses a PDF; the caller supplies the
// first line.
const QString kSecondaRigaPdf = u"Utilizzare eventualmente stampanti virtuali come PDFCreator direttamente da Word."_qs;
// The employee caption is also the one setupUi starts with, so it stays when a request is marked
// neither as company nor as employee document.
const QString kCaptionDipendente = u"Si desidera salvare la stampa tra i documenti del Dipendente?"_qs;
const QString kCaptionAzienda = u"Si desidera salvare la stampa tra i documenti dell'Azienda?"_qs;

// The kinds whose document can name the doctor's or practice's town of issue.
bool HaComuneEmissione(int t)
{
    // Being a function static, the list is built once, on the first call. It only decides whether
    // the box is visible; whether it is ticked comes from the settings.
    static const QList<int> tipi{6,  18, 19, 20, 21, 22, 29, 30, 35, 36, 37, 38,  39,  40,  55,  57,  61, 63,
                                 67, 68, 69, 70, 71, 72, 74, 75, 78, 80, 81, 82, 83, 88, 110, 111, 114, 115, 117};
    return tipi.contains(t);
}

// The kinds that can carry the employee's electronic signature.
bool HaFirmaDipendente(int t)
{
    // Membership alone is not enough to show the signature box: Prepara also wants one of two
    // signature settings to be on.
    static const QList<int> tipi{20, 29, 30, 35, 38, 71, 72, 74, 91, 114};
    return tipi.contains(t);
}

// Documents of these kinds start with the save box unticked and the tabs hidden, so Leggi gives
// them a generated temporary path instead of one in the archive.
bool IsTemporaneo(int t) { return t == 42 || t == 44; }

// A named box or edit with its text.
template<class W> W *controllo(QWidget *parent, const QString &nome, const QString &testo = {})
{
    // W needs a setText, so this suits check boxes and line edits but not the date edits, which
    // setupUi creates through CreaControllo directly.
    W *w = core::CreaControllo<W>(parent, nome);
    w->setText(testo);
    return w;
}
// A pointer to a function template instance does not carry default arguments, so casella has to be
// given all three. campo is a lambda for that reason: it states the empty default text again.
const auto casella = controllo<core::TML_CheckBox>;
const auto campo = [](QWidget *parent, const QString &nome, const QString &testo = {}) {
    return controllo<core::TML_Edit>(parent, nome, testo);
};

QWidget *pagina(QTabWidget *schede, const QString &nome, const QString &titolo)
{
    // addTab hands the page over to the tab widget. The object name is given to the page itself,
    // while the title appears only on the tab.
    auto *p = new QWidget(schede);
    p->setObjectName(nome);
    schede->addTab(p, titolo);
    return p;
}

// A radio group of the items, each with its index as id, in a captioned box.
QButtonGroup *gruppoRadio(QWidget *parent, const QString &nome, const QString &titolo, const QStringList &voci)
{
    // The box and the group share one object name, and the buttons add their index to it:
    // RG_Protocollo gives RG_Protocollo0 and RG_Protocollo1. The group is a child of the box,
    // which boxDi depends on.
    auto *box = new QGroupBox(titolo, parent);
    box->setObjectName(nome);
    auto *gruppo = new QButtonGroup(box);
    gruppo->setObjectName(nome);
    auto *l = new QVBoxLayout(box);
    for (int i = 0; i < voci.size(); ++i) {
        auto *r = new core::TML_RadioButton(voci[i], box);
        r->setObjectName(nome + QString::number(i));
        // The explicit id ties the order of the captions to the numbers used elsewhere: checkedId
        // returns 0 for the first item and -1 while nothing is chosen. Reordering the items
        // changes what the stored options and Leggi mean.
        gruppo->addButton(r, i);
        l->addWidget(r);
    }
    return gruppo;
}

// The cast is unchecked and holds only for groups made by gruppoRadio, whose parent is the box.
QGroupBox *boxDi(QButtonGroup *g) { return static_cast<QGroupBox *>(g->parent()); }

void Seleziona(QButtonGroup *g, int indice)
{
    // An index without a button is ignored and leaves the present choice alone. The group is
    // exclusive, so checking one button clears the others.
    if (QAbstractButton *b = g->button(indice))
        b->setChecked(true);
}

int NumeroDi(const core::TML_Edit *e)
{
    // Blank, non-numeric and overflowing text all count as 0: " 30 " gives 30, "30a" gives 0. A
    // minus sign is accepted, so "-5" gives -5.
    bool ok = false;
    const int n = e->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

// Builds every tab whatever the document kind; Prepara later hides the ones that do not apply. The
// controls on hidden tabs therefore still exist, which lets Leggi read them all without asking
// about the kind.
void Ui_F_Gestione_Salva_Documento_Nome_File::setupUi(QWidget *f)
{
    PageControl1 = new QTabWidget(f);
    PageControl1->setObjectName(u"PageControl1"_qs);

    TS_Generale = pagina(PageControl1, u"TS_Generale"_qs, u"Generale"_qs);
    MLChB_SalvaDoc = casella(TS_Generale, u"MLChB_SalvaDoc"_qs, kCaptionDipendente);
    L_Descrizione = core::CreaEtichetta(TS_Generale, u"L_Descrizione"_qs, u"Descrizione"_qs);
    MLE_Descrizione = campo(TS_Generale, u"MLE_Descrizione"_qs);
    MLChB_ComuneEmissioneDottoreStudio
        = casella(TS_Generale, u"MLChB_ComuneEmissioneDottoreStudio"_qs, u"Comune di emissione dottore/studio"_qs);
    MLCHB_FirmaElettronicaDipendente
        = casella(TS_Generale, u"MLCHB_FirmaElettronicaDipendente"_qs, u"Firma elettronica dipendente"_qs);
    auto *generale = new QVBoxLayout(TS_Generale);
    generale->addWidget(MLChB_SalvaDoc);
    generale->addWidget(L_Descrizione);
    generale->addWidget(MLE_Descrizione);
    generale->addWidget(MLChB_ComuneEmissioneDottoreStudio);
    generale->addWidget(MLCHB_FirmaElettronicaDipendente);
    generale->addStretch();

    TS_Cartella = pagina(PageControl1, u"TS_Cartella"_qs, u"Cartella"_qs);
    L_PaginaInizio = core::CreaEtichetta(TS_Cartella, u"L_PaginaInizio"_qs,
                                         u"Numero pagina inizio (da stampare nella note a piè di pagina)"_qs);
    // Shown for kind 37 alone. SalvaOpzioniStampa does not keep this number, so every new dialog
    // starts again from 0.
    MLE_PaginaInizio = campo(TS_Cartella, u"MLE_PaginaInizio"_qs, u"0"_qs);
    L_NrGGEsamiIntegrativiCartella
        = core::CreaEtichetta(TS_Cartella, u"L_NrGGEsamiIntegrativiCartella"_qs,
                              u"Numero giorni da considerare per esami integrativi (prima e dopo data vis)"_qs);
    MLE_NrGGEsamiIntegrativiCartella = campo(TS_Cartella, u"MLE_NrGGEsamiIntegrativiCartella"_qs, u"30"_qs);
    MLChB_StampaBevFumCarPer = casella(TS_Cartella, u"MLChB_StampaBevFumCarPer"_qs,
                                       u"Stampa dati bevitore, fumatore e farmaci in Cartella Periodica"_qs);
    MLChB_NonStampareEspRisInCartella = casella(TS_Cartella, u"MLChB_NonStampareEspRisInCartella"_qs,
                                                u"Non stampare dati di esposizione rischi"_qs);
    auto *cartella = new QVBoxLayout(TS_Cartella);
    // The element type is spelled out because the list mixes labels, edits and check boxes, and a
    // braced list of different pointer types cannot be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{L_PaginaInizio, MLE_PaginaInizio, L_NrGGEsamiIntegrativiCartella,
                                                       MLE_NrGGEsamiIntegrativiCartella, MLChB_StampaBevFumCarPer,
                                                       MLChB_NonStampareEspRisInCartella})
        cartella->addWidget(w);
    cartella->addStretch();

    TS_FrontespizioCartella = pagina(PageControl1, u"TS_FrontespizioCartella"_qs, u"Frontespizio - Cartella"_qs);
    // No item is selected here or in Prepara, so Leggi can meet a group without a choice. Leggi
    // also relies on "altri motivi" being the third item, id 2.
    RG_IstituzioneCartella = gruppoRadio(
        TS_FrontespizioCartella, u"RG_IstituzioneCartella"_qs, u"Istituzione Cartella"_qs,
        {u"prima istituzione"_qs, u"esaurimento del documento precedente"_qs, u"altri motivi"_qs});
    E_AltriMotiviCartella = campo(TS_FrontespizioCartella, u"E_AltriMotiviCartella"_qs);
    auto *frontespizio = new QVBoxLayout(TS_FrontespizioCartella);
    frontespizio->addWidget(boxDi(RG_IstituzioneCartella));
    frontespizio->addWidget(E_AltriMotiviCartella);
    frontespizio->addStretch();

    TS_Idoneita = pagina(PageControl1, u"TS_Idoneita"_qs, u"Idoneità"_qs);
    // The order is fixed by the other methods: id 0 is today's date, 1 the visit's date and 2 a
    // blank date, both when the stored options are loaded and when they are written.
    RG_DTStampaIdoneita = gruppoRadio(TS_Idoneita, u"RG_DTStampaIdoneita"_qs, u"Data di stampa dell'Idoneità"_qs,
                                      {u"Data Odierna"_qs, u"Data Visita Medica"_qs, u"Data Vuota"_qs});
    MLChB_RischiSuUnaRiga = casella(TS_Idoneita, u"MLChB_RischiSuUnaRiga"_qs, u"Stampa Rischi su una sola riga"_qs);
    MLChB_NoEspRischi = casella(TS_Idoneita, u"MLChB_NoEspRischi"_qs, u"Non stampare dati di esposizione rischi"_qs);
    MLChB_NonStampareDatiAzienda
        = casella(TS_Idoneita, u"MLChB_NonStampareDatiAzienda"_qs, u"Non stampare i dati dell'azienda"_qs);
    auto *idoneita = new QVBoxLayout(TS_Idoneita);
    idoneita->addWidget(boxDi(RG_DTStampaIdoneita));
    idoneita->addWidget(MLChB_RischiSuUnaRiga);
    idoneita->addWidget(MLChB_NoEspRischi);
    idoneita->addWidget(MLChB_NonStampareDatiAzienda);
    idoneita->addStretch();

    TS_ProtocolloRSM = pagina(PageControl1, u"TS_ProtocolloRSM"_qs, u"Protocollo RSM"_qs);
    RG_Protocollo = gruppoRadio(TS_ProtocolloRSM, u"RG_Protocollo"_qs, {},
                                {u"Protocollo da dipendente"_qs, u"Protocollo da ultima visita medica"_qs});
    auto *rsm = new QVBoxLayout(TS_ProtocolloRSM);
    rsm->addWidget(boxDi(RG_Protocollo));
    rsm->addStretch();

    TS_IncaricoMedico = pagina(PageControl1, u"TS_IncaricoMedico"_qs, u"Incarico Medico"_qs);
    MLDTE_IncMedDataStampa = core::CreaControllo<core::TML_DTEdit>(TS_IncaricoMedico, u"MLDTE_IncMedDataStampa"_qs);
    MLDTE_IncMedDataIncarico
        = core::CreaControllo<core::TML_DTEdit>(TS_IncaricoMedico, u"MLDTE_IncMedDataIncarico"_qs);
    for (core::TML_DTEdit *d : {MLDTE_IncMedDataStampa, MLDTE_IncMedDataIncarico})
        d->SetConDateNulle(true);
    MLChB_StpSedeInveceStabPrin
        = casella(TS_IncaricoMedico, u"MLChB_StpSedeInveceStabPrin"_qs,
                  u"Stampa dati Sede azienda invece dei dati Stabilimento principale"_qs);
    auto *incarico = new QFormLayout(TS_IncaricoMedico);
    incarico->addRow(core::CreaEtichetta(TS_IncaricoMedico, u"L_IncMedDataStampa"_qs, u"Data stampa"_qs),
                     MLDTE_IncMedDataStampa);
    incarico->addRow(core::CreaEtichetta(TS_IncaricoMedico, u"L_IncMedDataIncarico"_qs, u"Data incarico"_qs),
                     MLDTE_IncMedDataIncarico);
    incarico->addRow(MLChB_StpSedeInveceStabPrin);

    TS_Protocollo = pagina(PageControl1, u"TS_Protocollo"_qs, u"Protocollo"_qs);
    MLChB_NonStampareNumeroDipendentiMansione
        = casella(TS_Protocollo, u"MLChB_NonStampareNumeroDipendentiMansione"_qs,
                  u"Non stampare il numero di dipendenti vicino alla mansione"_qs);
    auto *protocollo = new QVBoxLayout(TS_Protocollo);
    protocollo->addWidget(MLChB_NonStampareNumeroDipendentiMansione);
    protocollo->addStretch();

    TS_Audio = pagina(PageControl1, u"TS_Audio"_qs, u"Audiometria"_qs);
    MLChB_AudioImgSfondo = casella(TS_Audio, u"MLChB_AudioImgSfondo"_qs,
                                   u"Stampare immagine di sfondo in immagine audiometria"_qs);
    auto *audio = new QVBoxLayout(TS_Audio);
    audio->addWidget(MLChB_AudioImgSfondo);
    audio->addStretch();

    P_Bottom = new QWidget(f);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    PSB_Word = core::CreaPulsanteRapido(P_Bottom, u"PSB_Word"_qs, u"&Word"_qs, core::GlifoWord());
    PSB_Pdf = core::CreaPulsanteRapido(P_Bottom, u"PSB_Pdf"_qs, u"&Pdf"_qs, core::GlifoPdf());
    PSB_PdfFea = core::CreaPulsanteRapido(P_Bottom, u"PSB_PdfFea"_qs, u"Pdf + &Fea"_qs, core::GlifoPdf());
    PSB_FirmaCerta = core::CreaPulsanteRapido(P_Bottom, u"PSB_FirmaCerta"_qs, u"Firma&Certa"_qs, core::GlifoPdf());
    PSB_Annulla = core::CreaPulsanteRapido(P_Bottom, u"PSB_Annulla"_qs, u"&Annulla"_qs, core::IconaAnnulla());
    auto *fondo = new QHBoxLayout(P_Bottom);
    fondo->setContentsMargins(8, 6, 8, 8);
    fondo->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_Word, PSB_Pdf, PSB_PdfFea, PSB_FirmaCerta, PSB_Annulla})
        fondo->addWidget(w);
    fondo->addStretch();

    auto *principale = new QVBoxLayout(f);
    principale->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives all spare height to the tabs, and the button bar keeps its own
    // height.
    principale->addWidget(PageControl1, 1);
    principale->addWidget(P_Bottom);
}

TF_Gestione_Salva_Documento_Nome_File::TF_Gestione_Salva_Documento_Nome_File(QWidget *owner)
    : DialogoBase(owner)
{
    setObjectName(u"F_Gestione_Salva_Documento_Nome_File"_qs);
    setWindowTitle(u"Genera documento"_qs);
    ui.setupUi(this);
    resize(kDimensione);
    connect(ui.PSB_Word, &QToolButton::clicked, this, &TF_Gestione_Salva_Documento_Nome_File::PSB_WordClick);
    connect(ui.PSB_Pdf, &QToolButton::clicked, this, &TF_Gestione_Salva_Documento_Nome_File::PSB_PdfClick);
    connect(ui.PSB_PdfFea, &QToolButton::clicked, this, &TF_Gestione_Salva_Documento_Nome_File::PSB_PdfFeaClick);
    connect(ui.PSB_FirmaCerta, &QToolButton::clicked, this,
            &TF_Gestione_Salva_Documento_Nome_File::PSB_FirmaCertaClick);
    connect(ui.PSB_Annulla, &QToolButton::clicked, this, &TF_Gestione_Salva_Documento_Nome_File::PSB_AnnullaClick);
    // clicked is sent for the user's clicks and not for setChecked, so Prepara has to call the
    // slot itself after setting the box.
    connect(ui.MLChB_SalvaDoc, &QCheckBox::clicked, this, &TF_Gestione_Salva_Documento_Nome_File::MLChB_SalvaDocClick);
    InstradaTasti({ui.MLChB_SalvaDoc, ui.MLE_Descrizione, ui.MLChB_ComuneEmissioneDottoreStudio,
                   ui.MLCHB_FirmaElettronicaDipendente, ui.MLE_PaginaInizio, ui.MLE_NrGGEsamiIntegrativiCartella,
                   ui.MLChB_StampaBevFumCarPer, ui.MLChB_NonStampareEspRisInCartella, ui.E_AltriMotiviCartella,
                   ui.MLChB_RischiSuUnaRiga, ui.MLChB_NoEspRischi, ui.MLChB_NonStampareDatiAzienda,
                   ui.MLDTE_IncMedDataStampa, ui.MLDTE_IncMedDataIncarico, ui.MLChB_StpSedeInveceStabPrin,
                   ui.MLChB_NonStampareNumeroDipendentiMansione, ui.MLChB_AudioImgSfondo});
}

TF_Gestione_Salva_Documento_Nome_File::~TF_Gestione_Salva_Documento_Nome_File() = default;

// Copies the request, then sets the tabs, the stored options, the save box and the buttons from
// it. Several tabs can apply at once: kind 72 shows both the Cartella and the Idoneità tab, while
// kind 6 adds only the Incarico Medico tab to the general one.
void TF_Gestione_Salva_Documento_Nome_File::Prepara(const RichiestaSalvaDocumento &r)
{
    m_richiesta = r;
    // Clears any earlier format, so a format set from outside, as the silent mode does, has to be
    // set after this call.
    m_tipoFormatoDoc = TipoFormatoDoc::Nessuno;
    const int t = r.tipoDocumento;
    QTabWidget *schede = ui.PageControl1;
    // The tab is hidden and not removed, so indexOf still finds the page and a later call can show
    // it again.
    const auto mostra = [schede](QWidget *scheda, bool visibile) { schede->setTabVisible(schede->indexOf(scheda), visibile); };

    mostra(ui.TS_ProtocolloRSM, t == 56);
    // For other kinds this group keeps no selection, so checkedId is -1 and Leggi reports both
    // protocol choices as false.
    if (t == 56)
        Seleziona(ui.RG_Protocollo, 0);
    mostra(ui.TS_FrontespizioCartella, t == 43 || t == 65);
    mostra(ui.TS_Cartella, t == 37 || t == 39 || t == 72 || t == 88);
    ui.L_PaginaInizio->setVisible(t == 37);
    ui.MLE_PaginaInizio->setVisible(t == 37);
    mostra(ui.TS_Idoneita, QList<int>{38, 40, 66, 72, 114, 115}.contains(t));
    mostra(ui.TS_IncaricoMedico, t == 6);
    mostra(ui.TS_Protocollo, t == 61);
    mostra(ui.TS_Audio, t == 12 || t == 82);
    // Reads the kind and the database from m_richiesta, so it must follow the copy at the top.
    CaricaOpzioniStampa(r.tipoVisita);

    ui.MLChB_SalvaDoc->setChecked(!IsTemporaneo(t));
    // The company caption wins if a request carries both marks.
    if (r.documentoAzienda)
        ui.MLChB_SalvaDoc->setText(kCaptionAzienda);
    else if (r.documentoDipendente)
        ui.MLChB_SalvaDoc->setText(kCaptionDipendente);
    ui.MLE_Descrizione->setText(r.descrizione);
    // Brings the label and the edit in line with the box. With the box unticked, as for kinds 42
    // and 44, it also clears the description set just before.
    MLChB_SalvaDocClick();

    // The settings may not be loaded, in which case p is null. Each use below tests it first, and
    // every option that depends on the settings then counts as off.
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    ui.MLChB_ComuneEmissioneDottoreStudio->setChecked(p && p->GetDEF_STP_COM_STU());
    ui.MLChB_ComuneEmissioneDottoreStudio->setVisible(HaComuneEmissione(t));
    const bool firmaDipendente = p && (p->GetFIR_WAC() || p->GetFIR_WAW()) && HaFirmaDipendente(t);
    ui.MLCHB_FirmaElettronicaDipendente->setVisible(firmaDipendente);
    // Visible and ticked go together, so a hidden box reads as false in Leggi and no signature is
    // asked for where it cannot be offered.
    ui.MLCHB_FirmaElettronicaDipendente->setChecked(firmaDipendente);

    m_gestFeaSignPro = p && p->GetGEST_FEA_SIGNPRO();
    m_gesFirmaCerta = p && p->GetGES_FIRMACERTA();
    // p is dereferenced without its own test because m_gesFirmaCerta can be true only when p is
    // not null.
    m_firmaCertaConCertificato = m_gesFirmaCerta && !p->GetFIRMACERTA_CERT().isEmpty();
    m_gestFeaSmart = p && p->GetGEST_FEA_SMART();
    // Enabled only where it chooses a kind, so that it never confirms without one.
    ui.PSB_PdfFea->setEnabled(!r.disabilitaFirma && (m_gestFeaSignPro || m_firmaCertaConCertificato || m_gestFeaSmart));
    // This button needs the configured path to name an existing file but does not need the
    // certificate, while the Fea button needs the certificate but not the path. With the file
    // present and no certificate, only this one can lead to FirmaCerta.
    const QString firmaCerta = p ? p->GetPAT_FIRMACERTA() : QString();
    ui.PSB_FirmaCerta->setEnabled(!r.disabilitaFirma && m_gesFirmaCerta && !firmaCerta.isEmpty()
                                  && QFileInfo(firmaCerta).isFile());

    ui.PageControl1->setVisible(!IsTemporaneo(t));
    // Without this, a dialog prepared a second time could open on the tab used last.
    ui.PageControl1->setCurrentWidget(ui.TS_Generale);
}

// Fills the controls from the stored print options. Where no row is found the controls keep the
// values they already have, so setupUi's texts and unticked boxes act as the defaults.
void TF_Gestione_Salva_Documento_Nome_File::CaricaOpzioniStampa(int tipoVisita)
{
    const int t = m_richiesta.tipoDocumento;
    core::Database *db = m_richiesta.db;
    const bool periodica = tipoVisita == 2 || tipoVisita == 3;
    ui.MLChB_StampaBevFumCarPer->setVisible(periodica);
    if (periodica) {
        records::TR_Stampe_Cartella_Opzioni o(db);
        if (o.Carica()) {
            ui.MLChB_StampaBevFumCarPer->setChecked(o.GetStampaDatiFumoAlcolVisitaPeriodica());
            ui.MLE_NrGGEsamiIntegrativiCartella->setText(QString::number(o.GetNumeroGiorniEsamiIntegrativi()));
            ui.MLChB_NonStampareEspRisInCartella->setChecked(o.GetNonStampareEsposizioneRischi());
        }
    }
    // Selected before the lookup so that a choice exists even when there is no row, or a row with
    // none of the three date flags set.
    Seleziona(ui.RG_DTStampaIdoneita, 0);
    // Loaded for every kind, without a test. SalvaOpzioniStampa counts on this for kind 37, whose
    // Idoneità tab is hidden but whose options are written all the same.
    if (records::TR_Stampe_Idoneita_Opzioni o(db); o.Carica()) {
        // The three flags stand for one choice and the first one set wins: with the first false
        // and the second true, id 1 is selected.
        if (o.GetDataOdierna())
            Seleziona(ui.RG_DTStampaIdoneita, 0);
        else if (o.GetDataVisitaMedica())
            Seleziona(ui.RG_DTStampaIdoneita, 1);
        else if (o.GetDataVuota())
            Seleziona(ui.RG_DTStampaIdoneita, 2);
        ui.MLChB_RischiSuUnaRiga->setChecked(o.GetRischiSuUnaRiga());
        ui.MLChB_NoEspRischi->setChecked(o.GetNoEspRischi());
        ui.MLChB_NonStampareDatiAzienda->setChecked(o.GetNonStampareDatiAzienda());
    }
    if (t == 6) {
        if (records::TR_Stampe_Incarico_Medico_Opzioni o(db); o.Carica())
            ui.MLChB_StpSedeInveceStabPrin->setChecked(o.GetSedeInveceStabPrinc());
        // The two dates are not among the stored options, so both begin at today each time.
        ui.MLDTE_IncMedDataStampa->ImpostaData(core::Oggi());
        ui.MLDTE_IncMedDataIncarico->ImpostaData(core::Oggi());
    }
    if (t == 61)
        if (records::TR_Stampe_Protocollo_Opzioni o(db); o.Carica())
            ui.MLChB_NonStampareNumeroDipendentiMansione->setChecked(o.GetNonStampareNrDipVicinoMansione());
    if (t == 12 || t == 82)
        if (records::TR_Stampe_Audiometria_Opzioni o(db); o.Carica())
            ui.MLChB_AudioImgSfondo->setChecked(o.GetInserisciImmagineSfondo());
}

// Writes back the options that belong to the document kind. Each block loads its record first,
// then overwrites the values the dialog holds. The result of Carica is dropped deliberately, since
// the values are set and saved whether or not a row was found.
void TF_Gestione_Salva_Documento_Nome_File::SalvaOpzioniStampa()
{
    const int t = m_richiesta.tipoDocumento;
    core::Database *db = m_richiesta.db;
    // Takes the common base by reference so that one lambda serves every record type. A failed
    // save is only reported: Leggi still succeeds and the document can still be made.
    const auto salva = [](records::TR_Stampe_Opzioni &o) {
        if (!o.Salva())
            core::Errore(u"Impossibile salvare le opzioni di stampa "_qs + o.GetNome() + u'.');
    };
    if (t == 6) {
        records::TR_Stampe_Incarico_Medico_Opzioni o(db);
        (void)o.Carica();
        o.SetSedeInveceStabPrinc(ui.MLChB_StpSedeInveceStabPrin->isChecked());
        salva(o);
    }
    if (t == 12 || t == 82) {
        records::TR_Stampe_Audiometria_Opzioni o(db);
        (void)o.Carica();
        o.SetInserisciImmagineSfondo(ui.MLChB_AudioImgSfondo->isChecked());
        salva(o);
    }
    if (t == 37 || t == 72) {
        records::TR_Stampe_Cartella_Opzioni o(db);
        (void)o.Carica();
        o.SetStampaDatiFumoAlcolVisitaPeriodica(ui.MLChB_StampaBevFumCarPer->isChecked());
        o.SetNumeroGiorniEsamiIntegrativi(NumeroDi(ui.MLE_NrGGEsamiIntegrativiCartella));
        o.SetNonStampareEsposizioneRischi(ui.MLChB_NonStampareEspRisInCartella->isChecked());
        salva(o);
    }
    // For 37 the tab is hidden, so the controls still hold what CaricaOpzioniStampa put there, and
    // a loaded row goes back with the same values.
    if (QList<int>{37, 72, 38, 40, 66, 114, 115}.contains(t)) {
        records::TR_Stampe_Idoneita_Opzioni o(db);
        (void)o.Carica();
        // Turns the one choice into three flags, exactly one of them true: id 1 gives false, true,
        // false. With nothing selected the flags stay as loaded.
        if (const int scelta = ui.RG_DTStampaIdoneita->checkedId(); scelta >= 0) {
            o.SetDataOdierna(scelta == 0);
            o.SetDataVisitaMedica(scelta == 1);
            o.SetDataVuota(scelta == 2);
        }
        o.SetRischiSuUnaRiga(ui.MLChB_RischiSuUnaRiga->isChecked());
        o.SetNoEspRischi(ui.MLChB_NoEspRischi->isChecked());
        o.SetNonStampareDatiAzienda(ui.MLChB_NonStampareDatiAzienda->isChecked());
        salva(o);
    }
    if (t == 61) {
        records::TR_Stampe_Protocollo_Opzioni o(db);
        (void)o.Carica();
        o.SetNonStampareNrDipVicinoMansione(ui.MLChB_NonStampareNumeroDipendentiMansione->isChecked());
        salva(o);
    }
}

// Turns the controls into the caller's options. It returns false, after a message, when the name
// or the folder is unusable. The result is gathered in a local and copied to o at the very end, so
// a failed call leaves the caller's options untouched.
bool TF_Gestione_Salva_Documento_Nome_File::Leggi(OpzioniSalvaDocumento &o)
{
    const TipoFormatoDoc tipo = m_tipoFormatoDoc;
    // Every format other than none and the office one ends as a PDF, the signed ones included, so
    // a new signed format needs no change here.
    const bool pdf = tipo != TipoFormatoDoc::Nessuno && tipo != TipoFormatoDoc::Ufficio;
    OpzioniSalvaDocumento r;
    r.tipoFormatoDoc = tipo;
    if (ui.MLChB_SalvaDoc->isChecked()) {
        r.descrizione = core::PulisciNomeFile(ui.MLE_Descrizione->text());
        // Conferma has already made this test for the buttons, but the silent mode skips Conferma
        // and meets it only here.
        if (r.descrizione.isEmpty()) {
            core::Errore(u"Il nome del documento non è valido."_qs);
            return false;
        }
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(
            m_richiesta.tipoDocumento, m_richiesta.codiceAzienda, m_richiesta.codiceReparto,
            m_richiesta.codiceDipendente, m_richiesta.codiceVisita, m_richiesta.db);
        if (!cartella.ok) {
            // The path builder's own message is preferred; the general one is used only when it
            // gives none.
            core::Errore(cartella.errore.isEmpty() ? u"La cartella dei documenti non è stata trovata."_qs
                                                   : cartella.errore);
            return false;
        }
        r.cartella = cartella.percorso;
        // Without a format there is no extension to add, so only the folder and the name are
        // filled. The parts are joined with no separator, so the folder has to end in one: "Doc/"
        // and "Referto" give "Doc/Referto.PDF".
        if (tipo != TipoFormatoDoc::Nessuno) {
            r.percorso = r.cartella + r.descrizione + (pdf ? u".PDF"_qs : core::GetEstensioneDocumento(0));
            // Checks the joined path, not just the name, against the folder; a refusal here also
            // comes before the print options are stored.
            if (!core::IsSottoRadice(r.cartella, r.percorso)) {
                core::Errore(u"Il nome del documento non è valido."_qs);
                return false;
            }
        }
    } else {
        // Without saving, folder, name and path all come from the generator, which is told only
        // whether a PDF is wanted. The description edit plays no part.
        const core::NomeDocumentoTemporaneo temporaneo = core::GeneraNomeDocumentoTemporaneo(pdf);
        r.cartella = temporaneo.cartella;
        r.descrizione = temporaneo.nome;
        r.percorso = temporaneo.percorso;
        // Clears a file left under the generated name before the path is handed to the caller.
        if (QFileInfo::exists(r.percorso))
            QFile::remove(r.percorso);
    }
    r.comuneEmissioneDottoreStudio = ui.MLChB_ComuneEmissioneDottoreStudio->isChecked();
    r.paginaInizio = NumeroDi(ui.MLE_PaginaInizio);
    r.giorniEsamiIntegrativi = NumeroDi(ui.MLE_NrGGEsamiIntegrativiCartella);
    if (const int motivo = ui.RG_IstituzioneCartella->checkedId(); motivo >= 0) {
        // The button's caption itself becomes the value, so rewording a caption changes what the
        // caller receives. The third choice adds the free text: "altri motivi" with "smarrimento"
        // gives "altri motivi - smarrimento". With no choice the field keeps its initial value.
        r.istituzioneCartella = ui.RG_IstituzioneCartella->button(motivo)->text();
        if (motivo == 2)
            r.istituzioneCartella += u" - "_qs + ui.E_AltriMotiviCartella->text();
    }
    r.dataStampaIdoneita = ui.RG_DTStampaIdoneita->checkedId();
    r.protocolloDaDipendente = ui.RG_Protocollo->checkedId() == 0;
    r.protocolloDaUltimaVisita = ui.RG_Protocollo->checkedId() == 1;
    r.rischiSuUnaRiga = ui.MLChB_RischiSuUnaRiga->isChecked();
    r.stampaBevFumCarPer = ui.MLChB_StampaBevFumCarPer->isChecked();
    r.stpSedeInveceStabPrin = ui.MLChB_StpSedeInveceStabPrin->isChecked();
    r.firmaElettronicaDipendente = ui.MLCHB_FirmaElettronicaDipendente->isChecked();
    r.noEspRischi = ui.MLChB_NoEspRischi->isChecked();
    r.nonStampareEspRisInCartella = ui.MLChB_NonStampareEspRisInCartella->isChecked();
    r.dataIncarico = ui.MLDTE_IncMedDataIncarico->LeggiData();
    r.dataStampaIncarico = ui.MLDTE_IncMedDataStampa->LeggiData();
    r.nonStampareDatiAzienda = ui.MLChB_NonStampareDatiAzienda->isChecked();
    r.nonStampareNumeroDipendentiMansione = ui.MLChB_NonStampareNumeroDipendentiMansione->isChecked();
    // Placed after every check that can fail, so a refused name or a missing folder leaves the
    // stored options as they were.
    SalvaOpzioniStampa();
    o = r;
    return true;
}

// Tells whether a PDF can be offered. Although const, it refreshes the application-wide
// VersioneOffice on every call. Only the value 0 refuses, with the caller's message.
bool TF_Gestione_Salva_Documento_Nome_File::PdfPossibile(const QString &messaggio) const
{
    // LibreOffice makes every PDF here: what the office settings name does not matter.
    shell::VersioneOffice = shell::GetOfficeVersione();
    if (shell::VersioneOffice != 0)
        return true;
    core::Informa(messaggio + u'\n' + kSecondaRigaPdf);
    return false;
}

// The single way the buttons accept the dialog. The name is tested here as well as in Leggi
// because here the window is still open and the user can correct it; by the time Leggi runs it has
// closed.
void TF_Gestione_Salva_Documento_Nome_File::Conferma(TipoFormatoDoc tipo)
{
    if (ui.MLChB_SalvaDoc->isChecked() && core::PulisciNomeFile(ui.MLE_Descrizione->text()).isEmpty()) {
        core::Errore(u"Il nome del documento non è valido."_qs);
        return;
    }
    m_tipoFormatoDoc = tipo;
    accept();
}

void TF_Gestione_Salva_Documento_Nome_File::PSB_WordClick() { Conferma(TipoFormatoDoc::Ufficio); }

void TF_Gestione_Salva_Documento_Nome_File::PSB_PdfClick()
{
    if (PdfPossibile(u"La generazione in PDF è possibile solo con versione di Microsoft Office 2007 o successive."_qs))
        Conferma(TipoFormatoDoc::Pdf);
}

void TF_Gestione_Salva_Documento_Nome_File::PSB_PdfFeaClick()
{
    // Guards against direct calls, since a disabled button sends no click.
    if (!ui.PSB_PdfFea->isEnabled())
        return;
    if (!PdfPossibile(
            u"La generazione in PDF + FEA è possibile solo con versione di Microsoft Office 2007 o successive."_qs))
        return;
    // With several services configured the order decides: SignPro first, then FirmaCerta with a
    // certificate, then Fea. These are the same three flags that enable the button in Prepara, so
    // one branch applies whenever it is enabled; a new service has to be added in both places.
    if (m_gestFeaSignPro)
        Conferma(TipoFormatoDoc::PdfSignPro);
    else if (m_firmaCertaConCertificato)
        Conferma(TipoFormatoDoc::PdfFirmaCerta);
    else if (m_gestFeaSmart)
        Conferma(TipoFormatoDoc::PdfFea);
}

void TF_Gestione_Salva_Documento_Nome_File::PSB_FirmaCertaClick()
{
    if (!ui.PSB_FirmaCerta->isEnabled())
        return;
    if (PdfPossibile(
            u"La generazione in PDF + FEA è possibile solo con versione di Microsoft Office 2007 o successive."_qs))
        Conferma(TipoFormatoDoc::PdfFirmaCerta);
}

void TF_Gestione_Salva_Documento_Nome_File::PSB_AnnullaClick()
{
    m_tipoFormatoDoc = TipoFormatoDoc::Nessuno;
    reject();
}

// Runs on the user's click and from Prepara. Without saving there is no name to choose, so the
// edit is emptied and disabled.
void TF_Gestione_Salva_Documento_Nome_File::MLChB_SalvaDocClick()
{
    const bool salva = ui.MLChB_SalvaDoc->isChecked();
    ui.L_Descrizione->setEnabled(salva);
    ui.MLE_Descrizione->setEnabled(salva);
    // Ticking the box again restores the request's description, so a name typed before unticking
    // is lost.
    ui.MLE_Descrizione->setText(salva ? m_richiesta.descrizione : QString());
}

// Maps the keyboard commands to the same slots as the buttons, so the PDF check and the name check
// apply to them too. The two signature buttons have no command here.
void TF_Gestione_Salva_Documento_Nome_File::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi c;
    c.pdf = [this](QObject *) { PSB_PdfClick(); };
    c.nuovoWord = [this](QObject *) { PSB_WordClick(); };
    c.annulla = [this](QObject *) { PSB_AnnullaClick(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), c);
}

// Returns true only when the options are complete. On Cancel, or when Leggi refuses the name or
// the folder, it returns false and opzioni is left as it was.
bool ApriSalvaDocumentoNomeFile(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni)
{
    TF_Gestione_Salva_Documento_Nome_File f(QApplication::activeWindow());
    f.Prepara(richiesta);
    // Set after Prepara, which resets the format. The window is never run here, so the office
    // format is fixed and the loaded defaults stand in for the user's answers.
    if (richiesta.silenzioso)
        f.SetTipoFormatoDoc(TipoFormatoDoc::Ufficio);
    else if (f.exec() != QDialog::Accepted)
        return false;
    return f.Leggi(opzioni);
}

} // namespace vorkan::documents
