/*
 * Shows the log of operations for a period and, if wanted, one user, and exports it.
 * PSB_ElaboraClick checks the criteria, loads the matching entries and copies them into m_griglia,
 * the model that both the table and the two exports read. The export buttons depend on that
 * search: they are switched off when it starts and on again once rows are loaded and an office
 * exporter exists. The full detail of an entry sits in a hidden column, from which a double click
 * saves it to a text file.
 */
#include "shell/admin/f_giornaleoperazioni.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/listagiornale.h"
#include "shell/admin/pulsanti.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

// The order must match the headings set in the constructor, as these values are used as column
// numbers. cgDettaglio shows whether there is a detail; cgDettaglioNascosto carries its text.
enum ColonnaGiornale { cgData, cgOra, cgUtente, cgOperazione, cgPC, cgDettaglio, cgDettaglioNascosto };

} // namespace

TF_GiornaleOperazioni::TF_GiornaleOperazioni(core::Database *db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_GiornaleOperazioni"_qs);
    setWindowTitle(u"Giornale operazioni"_qs);
    MLDTE_DaDataOpe = new core::TML_DTEdit(this);
    MLDTE_DaDataOpe->setObjectName(u"MLDTE_DaDataOpe"_qs);
    // Empty dates are allowed in the boxes so that PSB_ElaboraClick can tell a date not entered
    // from a real one and report it.
    MLDTE_DaDataOpe->SetConDateNulle(true);
    MLDTE_ADataOpe = new core::TML_DTEdit(this);
    MLDTE_ADataOpe->setObjectName(u"MLDTE_ADataOpe"_qs);
    MLDTE_ADataOpe->SetConDateNulle(true);
    MLCB_Utente = new QComboBox(this);
    MLCB_Utente->setObjectName(u"MLCB_Utente"_qs);
    PSB_Elabora = PulsanteComando(this, u"&Elabora"_qs, "PSB_Elabora");
    PSB_Word = PulsanteComando(this, u"Apri in &Word"_qs, "PSB_Word");
    PSB_Excel = PulsanteComando(this, u"Apri in E&xcel"_qs, "PSB_Excel");
    PSB_Esci = PulsanteComando(this, u"E&sci"_qs, "PSB_Esci");
    // There is nothing to export until a search has filled the grid.
    PSB_Word->setEnabled(false);
    PSB_Excel->setEnabled(false);
    m_griglia.ImpostaIntestazione({}, {u"Data"_qs, u"Ora"_qs, u"Utente"_qs, u"Operazione"_qs, u"PC"_qs,
                                       u"Dettaglio"_qs, u"Dettaglio nascosto"_qs});
    ASG_Dati = new QTableView(this);
    ASG_Dati->setObjectName(u"ASG_Dati"_qs);
    // The view does not own the model, which is a member of the dialog. The headings are set
    // before this so that the columns exist when one of them is hidden below.
    ASG_Dati->setModel(&m_griglia);
    ASG_Dati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Dati->verticalHeader()->setVisible(false);
    ASG_Dati->setColumnHidden(cgDettaglioNascosto, true);

    auto *criteri = new QFormLayout;
    criteri->addRow(u"Da Data"_qs, MLDTE_DaDataOpe);
    criteri->addRow(u"A Data"_qs, MLDTE_ADataOpe);
    criteri->addRow(u"Utente"_qs, MLCB_Utente);
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {PSB_Elabora, PSB_Word, PSB_Excel})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(criteri);
    layout->addLayout(comandi);
    layout->addWidget(ASG_Dati);
    resize(800, 500);

    connect(PSB_Elabora, &QPushButton::clicked, this, &TF_GiornaleOperazioni::PSB_ElaboraClick);
    connect(PSB_Excel, &QPushButton::clicked, this, &TF_GiornaleOperazioni::PSB_ExcelClick);
    connect(PSB_Word, &QPushButton::clicked, this, &TF_GiornaleOperazioni::PSB_WordClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::close);
    // Double clicks on other columns do nothing.
    connect(ASG_Dati, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (i.column() == cgDettaglio)
            SalvaDettaglio(i.row());
    });
    CaricaUtenti();
}

// Fills the user filter. If the users cannot be loaded the combo stays empty, which still allows a
// search without a user.
void TF_GiornaleOperazioni::CaricaUtenti()
{
    MLCB_Utente->clear();
    core::TRL_Utenti utenti(m_db);
    if (!utenti.Carica(core::TFiltroUtenti(), false))
        return;
    // The blank entry stands for no filter by user.
    MLCB_Utente->addItem(QString());
    for (int i = 0; i < utenti.Conta(); ++i)
        MLCB_Utente->addItem(utenti.Elemento(i)->GetNOM_UTE());
}

void TF_GiornaleOperazioni::PSB_ElaboraClick()
{
    // Switched off before the checks, so each early return below leaves the exports disabled.
    PSB_Excel->setEnabled(false);
    PSB_Word->setEnabled(false);
    const QDate da = MLDTE_DaDataOpe->LeggiData();
    const QDate a = MLDTE_ADataOpe->LeggiData();
    // The faults are gathered and shown in one message. Two missing dates give two lines; the 10th
    // to the 5th of a month gives just the period line; the same day twice is accepted, since the
    // test is a < da.
    QString errori;
    if (!da.isValid())
        errori += u"Campo \"Da data\" non impostato.\r\n"_qs;
    if (!a.isValid())
        errori += u"Campo \"A data\" non impostato.\r\n"_qs;
    if (da.isValid() && a.isValid() && a < da)
        errori += u"Periodo non impostato correttamente.\r\n"_qs;
    if (!errori.isEmpty()) {
        core::MostraMessaggio(errori, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    }
    core::TFiltroGiornale filtro;
    filtro.SetDAT_OPE_DA(da);
    filtro.SetDAT_OPE_A(a);
    if (!MLCB_Utente->currentText().isEmpty())
        filtro.SetNOM_UTE(MLCB_Utente->currentText());
    records::TRL_Giornale giornale(m_db);
    // A false result is treated as nothing found. The grid is emptied after this point, so the
    // rows of an earlier search stay on view, with the exports off.
    if (!giornale.Carica(filtro, {}, false)) {
        core::MostraMessaggio(u"Nessuna operazione trovata con i dati impostati."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return;
    }
    m_griglia.Svuota();
    for (int i = 0; i < giornale.Conta(); ++i) {
        const auto *g = giornale.Elemento(i);
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaData(r, cgData, g->GetDAT_OPE());
        m_griglia.ImpostaTesto(r, cgOra, g->GetORA_OPE());
        m_griglia.ImpostaTesto(r, cgUtente, g->GetNOM_UTE());
        m_griglia.ImpostaTesto(r, cgOperazione, g->GetDES_OPE());
        m_griglia.ImpostaTesto(r, cgPC, g->GetPC_OPE());
        // SalvaDettaglio compares with this same "Sì", so both places must change together.
        m_griglia.ImpostaTesto(r, cgDettaglio, g->GetDETAIL().isEmpty() ? u"No"_qs : u"Sì"_qs);
        m_griglia.ImpostaTesto(r, cgDettaglioNascosto, g->GetDETAIL());
    }
    ASG_Dati->resizeRowsToContents();
    // Without an office exporter the rows can be read on screen but the buttons stay off.
    PSB_Excel->setEnabled(core::GetGriglieUfficio() != nullptr);
    PSB_Word->setEnabled(core::GetGriglieUfficio() != nullptr);
}

// Saves the detail of one row as text. Rows marked "No" are skipped before the dialog appears, and
// an empty file name means that the user cancelled.
void TF_GiornaleOperazioni::SalvaDettaglio(int riga)
{
    if (m_griglia.Testo(riga, cgDettaglio) != u"Sì")
        return;
    const QString file = ScegliFileDalDesktop(this, u"txt file|*.txt"_qs, u"txt"_qs);
    if (!file.isEmpty())
        (void)core::SalvaTestoSuFile(m_griglia.Testo(riga, cgDettaglioNascosto), file);
}

// The exporter is fetched and tested again here, since the method is not tied to the state of the
// button.
void TF_GiornaleOperazioni::PSB_ExcelClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    (void)griglie->EsportaGrigliaExcel(m_griglia, {cgData}, {}, true, [this] {
        return ScegliFileDalDesktop(this, u"xlsx file|*.xlsx"_qs, u"xlsx"_qs);
    });
}

// Writes the grid to a generated temporary document and then opens it, so no file name is asked. A
// failed export shows its message and details and opens nothing.
void TF_GiornaleOperazioni::PSB_WordClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    const core::NomeDocumentoTemporaneo nome = core::GeneraNomeDocumentoTemporaneoWindows(false);
    if (core::Esito e = griglie->EsportaGrigliaWord(m_griglia, nome.percorso, 1); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    (void)core::ApriFile(nome.percorso);
}

void ApriGiornaleOperazioni(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    // The dialog lives on the stack because exec returns after it is closed.
    TF_GiornaleOperazioni finestra(nullptr, parent);
    finestra.exec();
}

} // namespace vorkan::shell
