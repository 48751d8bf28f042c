/*
 * Builds the document editor window and turns the text in its editor into a file that is previewed
 * or printed. The first show looks up the base template, and later shows refresh the proposed name
 * and options. The output commands all meet in GeneraDocumento, which fills one request, has the
 * office builder write the file and passes the resulting path to the delivery service. Temporary
 * files are remembered until the window closes and are deleted then, while saved documents are
 * left alone. Formatting buttons and editor keep each other in step, with m_aggiornamento stopping
 * the echo between them.
 */
#include "core/documents/widgets/f_neweditorrtf.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/registro.h"
#include "core/documents/tempipassi.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"
#include "core/identity/ricerche.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::core {

namespace {

constexpr QSize kDimensione{1000, 700};
constexpr int kLarghezzaOpzioni = 280;

// The kinds whose document names a place of issue.
bool HaComuneEmissione(int tipo)
{
    // Built once, on the first call, and shared by later ones. Kind 0 is not in the list, so a
    // window opened without a kind hides the place-of-issue group.
    static const QList<int> tipi{1, 3, 6, 7, 8, 13, 18, 21, 22, 23, 24, 25, 41};
    return tipi.contains(tipo);
}

// The kinds without the autograph signature: the invoice, the appointment letter, the
// medical-record cover.
bool SenzaFirmaAutografa(int tipo) { return tipo == 4 || tipo == 6 || tipo == 14; }

QToolButton *pulsanteFormato(QWidget *parent, const QString &nome, const QString &testo, const QString &suggerimento)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolTip(suggerimento);
    b->setCheckable(true);
    // Without focus of its own, a clicked format button leaves the keyboard and the selection with
    // the editor, so typing goes on in the new format.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TML_GroupBox *gruppo(QWidget *parent, const QString &nome)
{
    auto *g = new TML_GroupBox(parent);
    g->setObjectName(nome);
    return g;
}

TML_CheckBox *casella(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *c = new TML_CheckBox(testo, parent);
    c->setObjectName(nome);
    return c;
}

} // namespace

void Ui_F_NewEditorRTF::setupUi(QWidget *f)
{
    P_ToolBar = new QWidget(f);
    P_ToolBar->setObjectName(u"P_ToolBar"_qs);
    FontName = new QComboBox(P_ToolBar);
    FontName->setObjectName(u"FontName"_qs);
    FontName->setToolTip(u"Font Name"_qs);
    FontName->setStatusTip(u"Select font name"_qs);
    FontName->setMaxVisibleItems(10);
    FontName->setMinimumContentsLength(18);
    FontSize = new QSpinBox(P_ToolBar);
    FontSize->setObjectName(u"FontSize"_qs);
    FontSize->setToolTip(u"Font Size"_qs);
    FontSize->setStatusTip(u"Select font size"_qs);
    FontSize->setRange(1, 400);
    FontSize->setValue(10);
    BoldButton = pulsanteFormato(P_ToolBar, u"BoldButton"_qs, u"G"_qs, u"Bold"_qs);
    ItalicButton = pulsanteFormato(P_ToolBar, u"ItalicButton"_qs, u"C"_qs, u"Italic"_qs);
    UnderlineButton = pulsanteFormato(P_ToolBar, u"UnderlineButton"_qs, u"S"_qs, u"Underline"_qs);
    LeftAlign = pulsanteFormato(P_ToolBar, u"LeftAlign"_qs, u"Sx"_qs, u"Align Left"_qs);
    CenterAlign = pulsanteFormato(P_ToolBar, u"CenterAlign"_qs, u"Centro"_qs, u"Center"_qs);
    RightAlign = pulsanteFormato(P_ToolBar, u"RightAlign"_qs, u"Dx"_qs, u"Align Right"_qs);
    // Exclusive, so checking one button releases the others. The ids given below are what
    // AllineaClick receives and what JVRE_DocSelectionChange uses to find the button; the three
    // places must agree.
    Allineamenti = new QButtonGroup(P_ToolBar);
    Allineamenti->setExclusive(true);
    Allineamenti->addButton(LeftAlign, 0);
    Allineamenti->addButton(CenterAlign, 2);
    Allineamenti->addButton(RightAlign, 1);
    BulletsButton = pulsanteFormato(P_ToolBar, u"BulletsButton"_qs, u"Elenco"_qs, u"Bullets"_qs);
    BulletsButton->setStatusTip(u"Enter bullet mode"_qs);
    auto *barra = new QHBoxLayout(P_ToolBar);
    barra->setContentsMargins(4, 4, 4, 4);
    for (QWidget *w : std::initializer_list<QWidget *>{FontName, FontSize, BoldButton, ItalicButton, UnderlineButton,
                                                       LeftAlign, CenterAlign, RightAlign, BulletsButton})
        barra->addWidget(w);
    barra->addStretch();

    P_Editor = new QWidget(f);
    P_Editor->setObjectName(u"P_Editor"_qs);
    JVRE_Doc = new QTextEdit(P_Editor);
    JVRE_Doc->setObjectName(u"JVRE_Doc"_qs);
    JVRE_Doc->setAcceptRichText(true);
    JVRE_Doc->setTabChangesFocus(false);
    JVRE_Doc->setFocusPolicy(Qt::ClickFocus);
    auto *editor = new QVBoxLayout(P_Editor);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(JVRE_Doc);

    P_Options = new QWidget(f);
    P_Options->setObjectName(u"P_Options"_qs);
    P_Options->setMinimumWidth(kLarghezzaOpzioni);
    MLGB_ComuneEmissione = gruppo(P_Options, u"MLGB_ComuneEmissione"_qs);
    MLChB_ComuneEmissioneDottoreStudio = casella(MLGB_ComuneEmissione, u"MLChB_ComuneEmissioneDottoreStudio"_qs,
                                                 u"Comune di emissione dottore/studio"_qs);
    (new QVBoxLayout(MLGB_ComuneEmissione))->addWidget(MLChB_ComuneEmissioneDottoreStudio);
    MLGB_Logo = gruppo(P_Options, u"MLGB_Logo"_qs);
    MLChB_StampaLogo = casella(MLGB_Logo, u"MLChB_StampaLogo"_qs, u"Stampa logo"_qs);
    MLChB_StampaFirmaAutografa
        = casella(MLGB_Logo, u"MLChB_StampaFirmaAutografa"_qs, u"Stampa immagine firma autografa"_qs);
    auto *logo = new QVBoxLayout(MLGB_Logo);
    logo->addWidget(MLChB_StampaLogo);
    logo->addWidget(MLChB_StampaFirmaAutografa);
    MLGB_RisparmioInchiostro = gruppo(P_Options, u"MLGB_RisparmioInchiostro"_qs);
    MLChB_RisparmioInchiostroNoGrassetto = casella(MLGB_RisparmioInchiostro, u"MLChB_RisparmioInchiostroNoGrassetto"_qs,
                                                   u"Risparmio inchiosto => No Grassetto"_qs);
    (new QVBoxLayout(MLGB_RisparmioInchiostro))->addWidget(MLChB_RisparmioInchiostroNoGrassetto);
    MLGB_SalvaDocumento = gruppo(P_Options, u"MLGB_SalvaDocumento"_qs);
    MLChB_SalvaDocumento = casella(MLGB_SalvaDocumento, u"MLChB_SalvaDocumento"_qs, u"Salva documento"_qs);
    L_NomeDocumento = new QLabel(u"Nome documento da salvare"_qs, MLGB_SalvaDocumento);
    L_NomeDocumento->setObjectName(u"L_NomeDocumento"_qs);
    MLM_NomeDocumento = new TML_Memo(MLGB_SalvaDocumento);
    MLM_NomeDocumento->setObjectName(u"MLM_NomeDocumento"_qs);
    MLM_NomeDocumento->setFixedHeight(48);
    auto *salva = new QVBoxLayout(MLGB_SalvaDocumento);
    salva->addWidget(MLChB_SalvaDocumento);
    salva->addWidget(L_NomeDocumento);
    salva->addWidget(MLM_NomeDocumento);
    auto *opzioni = new QVBoxLayout(P_Options);
    opzioni->setContentsMargins(6, 0, 6, 0);
    for (QWidget *g : std::initializer_list<QWidget *>{MLGB_ComuneEmissione, MLGB_Logo, MLGB_RisparmioInchiostro,
                                                       MLGB_SalvaDocumento})
        opzioni->addWidget(g);
    opzioni->addStretch();

    P_Bottom = new QWidget(f);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    I_Salva = new QLabel(P_Bottom);
    I_Salva->setObjectName(u"I_Salva"_qs);
    I_Salva->setToolTip(u"Salva il documento"_qs);
    I_Salva->hide();
    L_Salva = new QLabel(u"&Salva"_qs, P_Bottom);
    L_Salva->setObjectName(u"L_Salva"_qs);
    L_Salva->hide();
    PSB_Genera = CreaPulsanteRapido(P_Bottom, u"PSB_Genera"_qs, u"&Genera"_qs, IconaNuovo());
    PSB_Word = CreaPulsanteRapido(P_Bottom, u"PSB_Word"_qs, u"Apri in &Word"_qs, GlifoWord());
    PSB_PDF = CreaPulsanteRapido(P_Bottom, u"PSB_PDF"_qs, u"Apri in &PDF"_qs, GlifoPdf());
    PSB_Stampa = CreaPulsanteRapido(P_Bottom, u"PSB_Stampa"_qs, u"&Stampa"_qs);
    PSB_Esci = CreaPulsanteRapido(P_Bottom, u"PSB_Esci"_qs, u"&Esci"_qs, IconaAnnulla());
    auto *fondo = new QHBoxLayout(P_Bottom);
    fondo->setContentsMargins(8, 6, 8, 8);
    fondo->addWidget(I_Salva);
    fondo->addWidget(L_Salva);
    fondo->addStretch();
    for (QToolButton *b : {PSB_Genera, PSB_Word, PSB_PDF, PSB_Stampa, PSB_Esci}) {
        ImpostaMinimo(b, {110, 30});
        fondo->addWidget(b);
    }
    // Nothing has been composed yet, so the output commands stay disabled until PSB_GeneraClick
    // enables them.
    PSB_Word->setEnabled(false);
    PSB_PDF->setEnabled(false);
    PSB_Stampa->setEnabled(false);
    PSB_Esci->setEnabled(false);

    auto *centro = new QHBoxLayout;
    centro->setContentsMargins(0, 0, 0, 0);
    // The stretch factor of 1 gives the editor the extra width when the window grows; the options
    // column has none.
    centro->addWidget(P_Editor, 1);
    centro->addWidget(P_Options);
    auto *tutto = new QVBoxLayout(f);
    tutto->setContentsMargins(0, 0, 0, 0);
    tutto->setSpacing(0);
    tutto->addWidget(P_ToolBar);
    tutto->addLayout(centro, 1);
    tutto->addWidget(P_Bottom);
}

TF_NewEditorRTF::TF_NewEditorRTF(QWidget *owner)
    : TF_NewEditorRTF(owner, 0)
{ }

TF_NewEditorRTF::TF_NewEditorRTF(QWidget *owner, int tipoDocumento)
    : DialogoBase(owner)
{
    setObjectName(u"F_NewEditorRTF"_qs);
    setWindowTitle(u"Editor documenti"_qs);
    // The ui pointers hold no usable value before this call. The connections below and the two
    // closing calls of the constructor dereference them, so it has to come first.
    ui.setupUi(this);
    resize(kDimensione);

    // PSB_GeneraClick is virtual: in a derived window the button runs that window's own composing
    // step.
    connect(ui.PSB_Genera, &QToolButton::clicked, this, [this] { PSB_GeneraClick(); });
    connect(ui.PSB_Word, &QToolButton::clicked, this, &TF_NewEditorRTF::PSB_WordClick);
    connect(ui.PSB_PDF, &QToolButton::clicked, this, &TF_NewEditorRTF::PSB_PDFClick);
    connect(ui.PSB_Stampa, &QToolButton::clicked, this, &TF_NewEditorRTF::PSB_StampaClick);
    connect(ui.PSB_Esci, &QToolButton::clicked, this, &TF_NewEditorRTF::PSB_EsciClick);
    connect(ui.MLChB_SalvaDocumento, &QCheckBox::toggled, this, &TF_NewEditorRTF::MLChB_SalvaDocumentoClick);

    // The toggled signal also fires when JVRE_DocSelectionChange sets the button from the text,
    // unlike clicked. ApplicaFormato therefore checks m_aggiornamento, or moving the caret would
    // write formats back into the document.
    connect(ui.BoldButton, &QToolButton::toggled, this, [this](bool su) {
        ApplicaFormato([su](QTextCharFormat &f) { f.setFontWeight(su ? QFont::Bold : QFont::Normal); });
    });
    connect(ui.ItalicButton, &QToolButton::toggled, this,
            [this](bool su) { ApplicaFormato([su](QTextCharFormat &f) { f.setFontItalic(su); }); });
    connect(ui.UnderlineButton, &QToolButton::toggled, this,
            [this](bool su) { ApplicaFormato([su](QTextCharFormat &f) { f.setFontUnderline(su); }); });
    connect(ui.FontName, &QComboBox::textActivated, this, [this](const QString &nome) {
        ApplicaFormato([&nome](QTextCharFormat &f) { f.setFontFamilies({nome}); });
    });
    connect(ui.FontSize, &QSpinBox::valueChanged, this,
            [this](int punti) { ApplicaFormato([punti](QTextCharFormat &f) { f.setFontPointSize(punti); }); });
    connect(ui.Allineamenti, &QButtonGroup::idClicked, this, &TF_NewEditorRTF::AllineaClick);
    connect(ui.BulletsButton, &QToolButton::clicked, this, &TF_NewEditorRTF::BulletsClick);
    connect(ui.JVRE_Doc, &QTextEdit::currentCharFormatChanged, this, &TF_NewEditorRTF::JVRE_DocSelectionChange);
    // Both signals are needed: moving between two paragraphs with the same character format leaves
    // that format unchanged, yet the alignment or the bullet state may differ.
    connect(ui.JVRE_Doc, &QTextEdit::cursorPositionChanged, this, &TF_NewEditorRTF::JVRE_DocSelectionChange);

    InstradaTasti({ui.JVRE_Doc, ui.MLChB_ComuneEmissioneDottoreStudio, ui.MLChB_StampaLogo,
                   ui.MLChB_StampaFirmaAutografa, ui.MLChB_RisparmioInchiostroNoGrassetto, ui.MLChB_SalvaDocumento,
                   ui.MLM_NomeDocumento});
    ImpostaTipoDocumento(tipoDocumento);
    // The toggled signal reports changes only, so the starting state of the box is applied here by
    // hand.
    MLChB_SalvaDocumentoClick();
}

TF_NewEditorRTF::~TF_NewEditorRTF() = default;

// Needs the controls to exist, so it runs after setupUi. The visibility set here depends on the
// kind alone; the signature box is handled later, in CaricaOpzioni.
void TF_NewEditorRTF::ImpostaTipoDocumento(int tipo)
{
    m_tipoDocumento = tipo;
    ui.MLGB_ComuneEmissione->setVisible(HaComuneEmissione(tipo));
    ui.MLGB_Logo->setVisible(true);
    ui.MLGB_RisparmioInchiostro->setVisible(true);
    ui.MLGB_SalvaDocumento->setVisible(true);
}

void TF_NewEditorRTF::FormCreate()
{
    // Filled once per window, since FormCreate runs only on the first show. Sorting without regard
    // to case keeps names such as "arial" and "Arial Black" together.
    QStringList font = QFontDatabase::families();
    font.sort(Qt::CaseInsensitive);
    ui.FontName->addItems(font);
    CaricaPrototipoBase();
}

void TF_NewEditorRTF::showEvent(QShowEvent *evento)
{
    // Created once the derived window is complete, so that its own template step runs.
    if (!m_creata) {
        m_creata = true;
        FormCreate();
    }
    DialogoBase::showEvent(evento);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Skipping it keeps the name and options the user has edited; a show requested by
    // the program proposes the name afresh.
    if (!evento->spontaneous())
        CaricaOpzioni();
}

// Leaves one of three states for GeneraDocumento. Template found: m_prototipoTrovato is true. Kind
// without a template: m_senzaPrototipo is true. Template wanted but missing: both are false, which
// still allows a temporary document but refuses a saved one.
void TF_NewEditorRTF::CaricaPrototipoBase()
{
    m_percorsoDocumento.clear();
    const bool usaPrototipo = UsaPrototipoBase(m_tipoDocumento);
    m_prototipoTrovato = false;
    m_percorsoPrototipo.clear();
    if (usaPrototipo) {
        // The full name with its extension serves the error message; the search takes the bare
        // name and the format.
        const QString nome = u"documento_base"_qs + GetEstensioneDocumento(0);
        const EsitoPrototipo e = CercaPrototipo(u"documento_base"_qs, FormatoPrototipo::Word);
        m_prototipoTrovato = e.ok;
        m_percorsoPrototipo = e.ok ? e.percorso : QString();
        if (!e.ok)
            Errore(u"Non trovato il prototipo base \""_qs + nome + u"\".\n"_qs
                   + u"Andare in Strumenti -> Personalizzazioni ed impostare il percorso"_qs
                   + u" per il prototipo base rtf e verificare che esista.\n\n"_qs
                   + u"Se il problema persiste contattare l'assistenza tecnica."_qs);
    }
    m_senzaPrototipo = !usaPrototipo;
    // The first show resets the variant, so a value set before the window is shown does not last;
    // it has to be set after this step.
    m_varianteIntestazione = false;
    ui.MLChB_ComuneEmissioneDottoreStudio->setChecked(Personalizzazione(&PersonalizzazioniStudio::GetDEF_STP_COM_STU));
}

void TF_NewEditorRTF::CaricaOpzioni()
{
    ImpostaNomeDocumento();
    // Hidden for kinds 4, 6 and 14. This is repeated at each requested show, before a derived
    // window loads its stored options.
    ui.MLChB_StampaFirmaAutografa->setVisible(!SenzaFirmaAutografa(m_tipoDocumento));
}

void TF_NewEditorRTF::SalvaOpzioni() { }

// Runs after SalvaOpzioni, so an override that saves options can still read the warnings.
void TF_NewEditorRTF::LiberaRisorse() { m_avvertimenti.clear(); }

// Chooses the dates by what the document is about. Without a visit the period m_dataDa to m_dataA
// is passed; with one, its own day is. The result replaces whatever the name field held.
void TF_NewEditorRTF::ImpostaNomeDocumento()
{
    QString nome;
    // A visit code of 0 means that no visit was set, so no lookup is made for it.
    const std::optional<DatiVisita> visita
        = m_codiceVisita != 0 ? GetDatiVisita(m_codiceVisita) : std::optional<DatiVisita>();
    if (!visita) {
        // Also for a visit that is no longer there: the name of the kind alone.
        nome = GeneraNomeDocumento(m_tipoDocumento, 0, {}, {}, m_dataDa.date(), m_dataA.date(), {}, false, true);
    } else if (visita->codiceEsame != 0 && visita->codiceEsame == GetCodiceEsameVisitaMedica()) {
        // Only a medical visit passes its visit type to the name. The test against 0 in the
        // condition keeps a visit without an exam code from matching should the medical-visit code
        // be 0 as well.
        nome = GeneraNomeDocumento(m_tipoDocumento, visita->tipoVisita, {}, visita->data, {}, {}, {}, false, true);
    } else {
        // The non-attendance notice is not dated by the visit it was not held.
        const QDate giorno = m_tipoDocumento == 41 ? QDate() : visita->data;
        nome = GeneraNomeDocumento(m_tipoDocumento, 0, {}, giorno, {}, {}, {}, false, true);
    }
    ui.MLM_NomeDocumento->setPlainText(nome);
}

void TF_NewEditorRTF::MLChB_SalvaDocumentoClick()
{
    const bool salva = ui.MLChB_SalvaDocumento->isChecked();
    ui.L_NomeDocumento->setVisible(salva);
    ui.MLM_NomeDocumento->setVisible(salva);
}

// An override that composes the document has to call this, or enable the three buttons itself, for
// them to become usable.
void TF_NewEditorRTF::PSB_GeneraClick()
{
    ui.PSB_Word->setEnabled(true);
    ui.PSB_PDF->setEnabled(true);
    ui.PSB_Stampa->setEnabled(true);
}

void TF_NewEditorRTF::PSB_WordClick() { GeneraDocumento(false, false); }

// PDF output is always there through the office suite.
void TF_NewEditorRTF::PSB_PDFClick() { GeneraDocumento(true, false); }

void TF_NewEditorRTF::PSB_StampaClick() { GeneraDocumento(false, true); }

void TF_NewEditorRTF::PSB_EsciClick() { close(); }

// The list is kept after the message, so a second call shows the same warnings again;
// LiberaRisorse empties it when the window closes.
void TF_NewEditorRTF::MostraAvvertimenti()
{
    if (m_avvertimenti.isEmpty())
        return;
    MostraMessaggio(u"ATTENZIONE sono stati rilevati avvertimenti importanti:\n\n"_qs + m_avvertimenti.join(u'\n'),
                    {mbOk}, TipoMessaggio::Informazioni);
}

// Tests for emptiness and nothing else, so the caller cleans the name first. The reason is
// appended with a leading line break, which lets the caller gather several reasons in one string.
bool TF_NewEditorRTF::ControllaNomeDocumento(const QString &nome, QString &errori) const
{
    if (!nome.isEmpty())
        return true;
    errori += u"\nIl nome del documento non è impostato."_qs;
    return false;
}

void TF_NewEditorRTF::GeneraDocumento(bool comePdf, bool stampa)
{
    TempiPassi passi;
    passi.Passo(u"0A - Inizio "_qs, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Declared after passi, so it runs while passi still exists. It covers the early returns too:
    // each of them writes the log and gives the cursor back.
    const auto fine = qScopeGuard([&] {
        passi.Passo(u"0A - FINE "_qs, true);
        // The log of the last generation only.
        passi.Scrivi(u"audio2.txt"_qs);
        QApplication::restoreOverrideCursor();
    });

    // The request points at the live document of the editor, not at a copy. Its salvataggio flag
    // stays false for a temporary document and is set further down for a saved one.
    RichiestaDocumento r;
    r.documento = ui.JVRE_Doc->document();
    r.comePdf = comePdf;
    r.varianteIntestazione = m_varianteIntestazione;
    r.tipoOffice = Personalizzazione(&PersonalizzazioniStudio::GetTIPO_OFFICE);
    r.percorsoPrototipo = m_percorsoPrototipo;
    r.prototipoTrovato = m_prototipoTrovato;
    r.senzaPrototipo = m_senzaPrototipo;

    // Box not ticked: the file goes to a temporary folder, created when missing. No owner is
    // needed, and a missing template does not stop it.
    if (!ui.MLChB_SalvaDocumento->isChecked()) {
        const NomeDocumentoTemporaneo temporaneo = GeneraNomeDocumentoTemporaneo(comePdf);
        if (temporaneo.cartella.isEmpty() || !QDir().mkpath(temporaneo.cartella)) {
            Errore(u"La cartella "_qs + temporaneo.cartella + u" non esiste e non è stato possibile crearla."_qs);
            return;
        }
        r.nome = temporaneo.nome;
        r.cartella = temporaneo.cartella;
        m_percorsoDocumento = GeneraDocumentoEditor(r);
        if (m_percorsoDocumento.isEmpty())
            return;
        // Recorded before delivery, so FormClose deletes the file even if showing or printing it
        // fails. Saved documents are not added to this list and so outlive the window.
        m_temporanei.append(m_percorsoDocumento);
        Consegna(m_percorsoDocumento, stampa);
        return;
    }

    // Refuses just the third state of CaricaPrototipoBase, a template wanted but missing. A kind
    // that uses none passes, because m_senzaPrototipo is then true.
    if (!m_prototipoTrovato && !m_senzaPrototipo) {
        Errore(u"Il documento non può essere salvato: prototipo base non trovato."_qs);
        return;
    }
    // The name stays a file name inside the owner's folder.
    const QString nome = PulisciNomeFile(ui.MLM_NomeDocumento->toPlainText().simplified());
    QString errori;
    // The result is kept instead of returning at once, so that a bad name and a missing folder are
    // reported in one message.
    const bool nomeValido = ControllaNomeDocumento(nome, errori);
    const EsitoPercorso cartella = GeneraPercorsoDocumentiTipo(m_tipoDocumento, m_codiceAzienda, m_codiceReparto,
                                                               m_codiceDipendente, m_codiceVisita);
    if (!cartella.ok) {
        QString motivo = cartella.errore;
        // The folder routine gives no text for a missing employee or visit.
        if (motivo.isEmpty()) {
            // The category tells which record is missing: 4 gives the employee text, 5 to 29 the
            // visit text, and any other, such as 3 or 30, the general folder text.
            const int categoria = GetCategoriaDocumento(m_tipoDocumento);
            motivo = categoria == 4                     ? u"Dipendente non trovato in archivio."_qs
                : categoria >= 5 && categoria <= 29 ? u"Visita non trovata in archivio."_qs
                                                    : u"Cartella dei documenti non trovata."_qs;
        }
        errori += u'\n' + motivo;
    }
    if (!nomeValido || !cartella.ok) {
        // Each reason starts with a line break. With an empty name and a missing employee the
        // string holds two reasons, and trimmed() removes the first break, leaving two lines.
        Errore(errori.trimmed());
        return;
    }
    r.salvataggio = true;
    r.nome = nome;
    r.cartella = cartella.percorso;
    passi.Passo(u"1 - Prima  di GeneraDocWord_Da_JVRE "_qs, true);
    m_percorsoDocumento = GeneraDocumentoEditor(r);
    passi.Passo(u"2 - Dopo di GeneraDocWord_Da_JVRE "_qs, true);
    // An empty path means that nothing was written, so there is nothing to deliver.
    if (m_percorsoDocumento.isEmpty())
        return;
    if (stampa) {
        Consegna(m_percorsoDocumento, true);
    } else {
        passi.Passo(u"3 - Prima di AnteprimaDocumento "_qs);
        Consegna(m_percorsoDocumento, false);
        passi.Passo(u"4 - Dopo di AnteprimaDocumento "_qs);
    }
}

// Translates the window's request into the builder's own structure and picks the builder routine
// by suite. It is virtual, so a derived window can replace the whole step.
QString TF_NewEditorRTF::GeneraDocumentoEditor(const RichiestaDocumento &r)
{
    if (r.tipoOffice != 1 && r.tipoOffice != 2)
        return {};
    EditorUfficio *editor = GetEditorUfficio();
    if (!editor) {
        Errore(MessaggioFunzioneNonDisponibile);
        return {};
    }
    DocumentoEditor d;
    d.documento = r.documento;
    d.salvataggio = r.salvataggio;
    d.usaPrototipo = r.prototipoTrovato;
    // The opposite of usaPrototipo: a kind without a template and a template that was not found
    // both start from a new document.
    d.nuovoDocumento = !r.prototipoTrovato;
    d.cartella = r.cartella;
    d.nome = r.nome;
    d.prototipo = r.percorsoPrototipo;
    // The header variant reaches the builder as a request to empty the page footer.
    d.svuotaPiePagina = r.varianteIntestazione;
    d.pdf = r.comePdf;
    QString percorso;
    // The builder fills percorso through the reference. It is returned only on success; after a
    // failure the caller gets an empty string.
    const Esito e = r.tipoOffice == 1 ? editor->GeneraDocWord_Da_JVRE(d, percorso)
                                      : editor->GeneraDocOpenOffice_Da_JVRE(d, percorso);
    if (!e) {
        Errore(e.messaggio, e.dettagli);
        return {};
    }
    return percorso;
}

void TF_NewEditorRTF::Consegna(const QString &percorso, bool stampa)
{
    ConsegnaDocumenti *consegna = GetConsegnaDocumenti();
    if (!consegna) {
        Errore(MessaggioFunzioneNonDisponibile);
        return;
    }
    if (stampa) {
        consegna->StampaFileDocumento(percorso);
        return;
    }
    // The most specific owner wins: visit, then employee, then company. The code below follows the
    // same order, so type and code describe the same record: with visit 12 and employee 7 set, the
    // pair is Visita and 12.
    const TipologiaUltimoFile tipologia = m_codiceVisita ? TipologiaUltimoFile::Visita
        : m_codiceDipendente                             ? TipologiaUltimoFile::Dipendente
                                                         : TipologiaUltimoFile::Azienda;
    const qint64 codice = m_codiceVisita ? m_codiceVisita : m_codiceDipendente ? m_codiceDipendente : m_codiceAzienda;
    // The format is read from the path that was actually written, in upper or lower case, and not
    // from the command that asked for it.
    const bool pdf = percorso.endsWith(u".PDF"_qs, Qt::CaseInsensitive);
    consegna->AnteprimaDocumento(percorso, pdf ? TipoFormatoDoc::Pdf : TipoFormatoDoc::Ufficio, tipologia, codice);
}

void TF_NewEditorRTF::done(int risultato)
{
    // The flag is set before FormClose runs, so a repeated call to done neither deletes files nor
    // saves options a second time. The clean-up belongs here and not in the destructor, where the
    // overrides of a derived window could no longer be reached.
    if (!m_chiusa) {
        m_chiusa = true;
        FormClose();
    }
    DialogoBase::done(risultato);
}

void TF_NewEditorRTF::FormClose()
{
    // The two lists are joined into a new one, leaving the members as they are during the loop. A
    // file that is already gone is skipped; one that cannot be deleted is logged and does not keep
    // the window open.
    for (const QString &f : std::as_const(m_temporanei) + m_immagini) {
        if (QFileInfo::exists(f) && !QFile::remove(f))
            qCWarning(registroDocumenti).noquote() << "temporary document not deleted:" << f;
    }
    // Emptied even when a deletion failed, so such a file is not tried again by this window.
    m_temporanei.clear();
    m_immagini.clear();
    SalvaOpzioni();
    LiberaRisorse();
}

// The handlers ignore the sender and run the same methods as the buttons. A derived window can
// take this set and add its own entries.
ComandiRapidi TF_NewEditorRTF::GetComandiRapidi()
{
    ComandiRapidi c;
    c.pdf = [this](QObject *) { PSB_PDFClick(); };
    c.nuovoWord = [this](QObject *) { PSB_WordClick(); };
    c.genera = [this](QObject *) { PSB_GeneraClick(); };
    c.esci = [this](QObject *) { PSB_EsciClick(); };
    return c;
}

void TF_NewEditorRTF::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), GetComandiRapidi());
}

// Starts from an empty format holding just the property that modifica sets. Merging it leaves the
// rest alone: making a passage in two fonts bold keeps both fonts.
void TF_NewEditorRTF::ApplicaFormato(const std::function<void(QTextCharFormat &)> &modifica)
{
    if (m_aggiornamento)
        return;
    QTextCharFormat f;
    modifica(f);
    // The selection when there is one, else what is typed next.
    ui.JVRE_Doc->mergeCurrentCharFormat(f);
}

void TF_NewEditorRTF::AllineaClick(int codice)
{
    if (m_aggiornamento)
        return;
    ui.JVRE_Doc->setAlignment(codice == 2 ? Qt::AlignHCenter : codice == 1 ? Qt::AlignRight : Qt::AlignLeft);
}

void TF_NewEditorRTF::BulletsClick(bool attivo)
{
    if (m_aggiornamento)
        return;
    QTextCursor c = ui.JVRE_Doc->textCursor();
    if (attivo) {
        c.createList(QTextListFormat::ListDisc);
    } else if (QTextList *elenco = c.currentList()) {
        // Takes only the caret's paragraph out of the list; the other items stay bulleted.
        elenco->remove(c.block());
        // Read after the removal, because a format taken earlier would still refer to the list and
        // put the paragraph back into it. The list's indent stays on the paragraph when it leaves,
        // so it is reset to 0.
        QTextBlockFormat f = c.blockFormat();
        f.setIndent(0);
        c.setBlockFormat(f);
    }
}

// Carries the state at the caret from the document to the toolbar. The guard clears
// m_aggiornamento on leaving, after the controls have sent their signals.
void TF_NewEditorRTF::JVRE_DocSelectionChange()
{
    m_aggiornamento = true;
    const auto fine = qScopeGuard([this] { m_aggiornamento = false; });
    const QTextCharFormat f = ui.JVRE_Doc->currentCharFormat();
    // Weights of QFont::Bold or more count as bold; a semibold text shows the button released.
    ui.BoldButton->setChecked(f.fontWeight() >= QFont::Bold);
    ui.ItalicButton->setChecked(f.fontItalic());
    ui.UnderlineButton->setChecked(f.fontUnderline());
    const QTextCursor c = ui.JVRE_Doc->textCursor();
    ui.BulletsButton->setChecked(c.currentList() != nullptr);
    // A format without a point size returns 0, and the box then keeps its last value. Sizes are
    // rounded: 10.5 shows as 11, and without m_aggiornamento that 11 would be written back into
    // the text.
    if (f.fontPointSize() > 0)
        ui.FontSize->setValue(qRound(f.fontPointSize()));
    const QStringList famiglie = f.fontFamilies().toStringList();
    if (!famiglie.isEmpty())
        ui.FontName->setCurrentText(famiglie.first());
    const Qt::Alignment a = c.blockFormat().alignment();
    // Anything neither centred nor right-aligned, justified text included, gives 0 and shows the
    // left button.
    const int codice = a & Qt::AlignHCenter ? 2 : a & Qt::AlignRight ? 1 : 0;
    ui.Allineamenti->button(codice)->setChecked(true);
}

} // namespace vorkan::core
