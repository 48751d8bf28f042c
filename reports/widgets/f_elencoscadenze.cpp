/*
 * Provides the common body of the list windows: a panel for the search fields, a command bar and a
 * result grid, stacked in that order. A derived window adds its period and buttons, ends the bar
 * with ChiudiComandi, and for a search goes through ControllaParametri, PulisciGriglia, its own
 * filling of m_griglia and ConcludiGriglia. The single empty row that stands for "no result" is
 * shared by the last two steps. The exports hand a grid to the office layer, which may not be
 * installed, and the written list is then passed on for preview. Two free functions supply the
 * Excel file question and the plant's address fields.
 */
#include "reports/widgets/f_elencoscadenze.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "reports/elencoscadenze.h"
#include "services/widgets/delegatogriglia.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

QString ChiediFileExcel(QWidget *owner)
{
    return core::ScegliFileDaSalvare(owner, u"Imposta il nome del file da salvare"_qs, {}, u"xls file|*.xls"_qs,
                                     u"xls"_qs);
}

// Hands the two new fields back through the reference parameters; the group is their parent, so
// they live as long as it does and the caller must not delete them.
QWidget *CreaGruppoStabilimento(QWidget *parent, core::TML_Edit *&comune, core::TML_Edit *&provincia, bool maiuscolo,
                                bool filtroProvincia)
{
    auto *gruppo = new core::TML_GroupBox(u"Stabilimento"_qs, parent);
    gruppo->setObjectName(u"MLGB_Stabilimento"_qs);
    auto *righe = new QGridLayout(gruppo);
    comune = new core::TML_Edit(gruppo);
    comune->setObjectName(u"MLE_ComuneStab"_qs);
    comune->setMaxLength(60);
    comune->ImpostaMaiuscolo(maiuscolo);
    auto *sceltaComune = new QToolButton(gruppo);
    sceltaComune->setObjectName(u"SB_ComStab"_qs);
    sceltaComune->setText(u"..."_qs);
    sceltaComune->setToolTip(u"Selezione del Comune dello Stabilimento"_qs);
    provincia = new core::TML_Edit(gruppo);
    provincia->setObjectName(u"MLE_ProvinciaStab"_qs);
    // Room for the two-letter code, which is what the pick button writes here, not the province's
    // name.
    provincia->setMaxLength(2);
    provincia->ImpostaMaiuscolo(maiuscolo);
    auto *sceltaProvincia = new QToolButton(gruppo);
    sceltaProvincia->setObjectName(u"SpeedButton1"_qs);
    sceltaProvincia->setText(u"..."_qs);
    sceltaProvincia->setToolTip(u"Selezione della Provincia dello Stabilimento"_qs);
    righe->addWidget(new QLabel(u"Comune"_qs, gruppo), 0, 0);
    righe->addWidget(comune, 0, 1);
    righe->addWidget(sceltaComune, 0, 2);
    righe->addWidget(new QLabel(u"Prov."_qs, gruppo), 1, 0);
    righe->addWidget(provincia, 1, 1);
    righe->addWidget(sceltaProvincia, 1, 2);
    // The field's pointer is copied into the lambda because comune is a reference to the caller's
    // variable, which may be gone when the button is clicked. Unless the choice is confirmed the
    // field keeps its text; cap and sigla are received but not used, so the province field does
    // not follow the town.
    QObject::connect(sceltaComune, &QToolButton::clicked, gruppo, [campo = comune] {
        QString nome, cap, sigla;
        if (core::SelezionaComune(u"Seleziona Comune"_qs, campo->text(), nome, cap, sigla)
            == core::EsitoDialogo::Confermato) {
            campo->setText(nome);
            campo->setFocus();
        }
    });
    QObject::connect(sceltaProvincia, &QToolButton::clicked, gruppo, [campo = provincia, filtroProvincia] {
        QString nome, codice;
        // Without filtroProvincia the list gets an empty string instead of the field's text.
        if (core::SelezionaProvincia(u"Seleziona Provincia"_qs, filtroProvincia ? campo->text() : QString(), nome,
                                    codice) == core::EsitoDialogo::Confermato) {
            campo->setText(codice);
            campo->setFocus();
        }
    });
    return gruppo;
}

// The two layouts start without a parent and are adopted when they are added to the main layout
// below. A derived constructor can therefore fill the panel and the bar as soon as this one has
// returned.
TF_ElencoScadenze::TF_ElencoScadenze(QWidget *parent, core::Database *db, const QString &nome, const QString &titolo,
                                     const QString &nomeGriglia)
    : QDialog(parent)
    , m_db(db)
    , m_pannello(new QGridLayout)
    , m_comandi(new QHBoxLayout)
    , m_vista(new QTableView(this))
{
    setObjectName(nome);
    setWindowTitle(titolo);
    m_vista->setObjectName(nomeGriglia);
    m_vista->setModel(&m_griglia);
    // setItemDelegate does not take ownership, so the delegate is also given the view.
    m_vista->setItemDelegate(new services::DelegatoGriglia(-1, {}, m_vista));
    m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vista->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(m_pannello);
    principale->addLayout(m_comandi);
    principale->addWidget(m_vista, 1);
    resize(800, 550);
}

TF_ElencoScadenze::~TF_ElencoScadenze() = default;

// Takes rows 0 and 1 of the panel, labels in column 0 and fields in column 1; a derived window
// must place its other fields elsewhere.
void TF_ElencoScadenze::AggiungiPeriodo(const QString &etichettaDa, const QString &etichettaA)
{
    MLDTE_DaDataVis = new core::TML_DTEdit(this);
    MLDTE_DaDataVis->setObjectName(u"MLDTE_DaDataVis"_qs);
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis = new core::TML_DTEdit(this);
    MLDTE_ADataVis->setObjectName(u"MLDTE_ADataVis"_qs);
    MLDTE_ADataVis->SetConDateNulle(true);
    m_pannello->addWidget(new QLabel(etichettaDa, this), 0, 0);
    m_pannello->addWidget(MLDTE_DaDataVis, 0, 1);
    m_pannello->addWidget(new QLabel(etichettaA, this), 1, 0);
    m_pannello->addWidget(MLDTE_ADataVis, 1, 1);
}

QToolButton *TF_ElencoScadenze::AggiungiPulsante(const QString &testo, const QString &nome)
{
    auto *b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(90, 40);
    m_comandi->addWidget(b);
    return b;
}

QToolButton *TF_ElencoScadenze::AggiungiPulsanteUfficio(const QString &testo, const QString &nome)
{
    QToolButton *b = AggiungiPulsante(testo, nome);
    // Decided once, when the button is made; an office layer installed later does not bring it up.
    // The export methods test for the layer again.
    b->setVisible(core::GetGriglieUfficio() != nullptr);
    return b;
}

// Call it after the other buttons: the stretch pushes "E&sci" to the far end, and a button added
// later would land beyond it. The window closes through accept, so its result is Accepted.
void TF_ElencoScadenze::ChiudiComandi()
{
    m_comandi->addStretch();
    PSB_Esci = AggiungiPulsante(u"E&sci"_qs, u"PSB_Esci"_qs);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

// In a window that never called AggiungiPeriodo the field is null and the date invalid; A does the
// same, and ControllaParametri then checks two invalid dates.
QDate TF_ElencoScadenze::Da() const { return MLDTE_DaDataVis ? MLDTE_DaDataVis->LeggiData() : QDate(); }

QDate TF_ElencoScadenze::A() const { return MLDTE_ADataVis ? MLDTE_ADataVis->LeggiData() : QDate(); }

bool TF_ElencoScadenze::ControllaParametri()
{
    QString messaggio;
    if (reports::ControllaPeriodo(Da(), A(), messaggio))
        return true;
    core::Informa(messaggio);
    return false;
}

void TF_ElencoScadenze::PulisciGriglia(const QStringList &colonne)
{
    m_griglia.ImpostaIntestazione({}, colonne);
    // This placeholder row is what ConcludiGriglia recognises when the search has added nothing.
    m_griglia.AssicuraRigaVuota();
}

bool TF_ElencoScadenze::ConcludiGriglia(const QString &messaggioVuoto, int colonnaGrassetto)
{
    // Both no rows and one empty row count as no result; one filled row is a result and goes on to
    // be sorted.
    if (m_griglia.rowCount() == 0 || (m_griglia.rowCount() == 1 && m_griglia.RigaVuota(0))) {
        m_griglia.AssicuraRigaVuota();
        core::Informa(messaggioVuoto);
        return false;
    }
    OrdinaENumera(m_griglia, colonnaGrassetto);
    // After the numbering, so that the widths fit the final texts.
    m_vista->resizeColumnsToContents();
    return true;
}

// Shows all the messages in one notice, one per line; an empty list shows nothing.
void TF_ElencoScadenze::MostraErrori(const QStringList &errori)
{
    if (!errori.isEmpty())
        core::Errore(u"Errore durante la ricerca: "_qs + errori.join(u'\n'));
}

// Takes the grid as a parameter, so a derived window can print one other than m_griglia.
void TF_ElencoScadenze::ScriviElenco(const services::TModelloGriglia &griglia)
{
    core::GriglieUfficio *ufficio = core::GetGriglieUfficio();
    if (!ufficio)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    // 1 writes a Word file, 2 an OpenOffice one; with other values nothing is written or shown.
    const int tipo = core::Personalizzazione(&core::PersonalizzazioniStudio::GetTIPO_OFFICE);
    if (tipo != 1 && tipo != 2)
        return;
    // The parts are joined as they are, so m_titoloElenco must be set before: "Elenco" with type 1
    // gives "Elenco.docx".
    QString file = core::GetCartellaTemp() + m_titoloElenco + (tipo == 1 ? u".docx"_qs : u".odt"_qs);
    // Landscape.
    const core::Esito e =
        tipo == 1 ? ufficio->EsportaGrigliaWord(griglia, file, 1) : ufficio->EsportaGrigliaOpenOffice(griglia, file, 1);
    if (!e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    // Without a delivery service the file is still written, just not previewed.
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
}

// Exports m_griglia itself. The file name is asked through a callback, so the exporter decides
// when the question appears, with this window as its owner.
void TF_ElencoScadenze::ScriviExcel(const QList<int> &colonneData)
{
    core::GriglieUfficio *ufficio = core::GetGriglieUfficio();
    if (!ufficio)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    (void)ufficio->EsportaGrigliaExcel(m_griglia, colonneData, {}, true, [this] { return ChiediFileExcel(this); });
}

} // namespace vorkan::reports
