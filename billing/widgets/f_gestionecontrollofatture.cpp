/*
 * Lets the user list company invoices by year, date range, company and payment state, and turns
 * the list into an office document. A run reads the controls into a CriteriControlloFatture,
 * writes those criteria under the title, loads the matching lines and copies them into the grid.
 * The export works from the grid's own model, so it holds what the last run showed and needs such
 * a run first. The export button's visibility carries that rule: it is hidden at the start and
 * after a failed or empty load, and shown when there are lines.
 */
#include "billing/widgets/f_gestionecontrollofatture.h"

#include "billing/controllofatture.h"
#include "core/base/esito.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/griglieufficio.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "records/company/azienda.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/settings/personalizzazioni.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

// Serves as window title, first line of the list heading and base name of the exported file, so it
// must stay free of characters a file name cannot hold.
const QString kTitolo = u"Controllo pagamenti fatture"_qs;

} // namespace

TF_GestioneControlloFatture::TF_GestioneControlloFatture(QWidget *parent)
    : DialogoBase(parent)
    , MLE_Anno(forms::CreaCampo(this, u"MLE_Anno"_qs, 4))
    , MLDTE_DaData(forms::CreaCampoData(this, u"MLDTE_DaData"_qs))
    , MLDTE_AData(forms::CreaCampoData(this, u"MLDTE_AData"_qs))
    , MLCB_Azienda(core::CreaControllo<QComboBox>(this, u"MLCB_Azienda"_qs))
    , RB_Pagato(core::CreaControllo<QRadioButton>(this, u"RB_Pagato"_qs))
    , RB_NonPagato(core::CreaControllo<QRadioButton>(this, u"RB_NonPagato"_qs))
    , RB_Acconto(core::CreaControllo<QRadioButton>(this, u"RB_Acconto"_qs))
    , PSB_Elabora(core::CreaPulsante(this, u"PSB_Elabora"_qs, u"E&labora"_qs))
    , PSB_ApriInWord(core::CreaPulsante(this, u"PSB_ApriInWord"_qs, u"Apri in &Word"_qs))
    , PSB_Esci(core::CreaPulsante(this, u"PSB_Esci"_qs, u"E&sci"_qs))
    , L_Titolo(core::CreaEtichetta(this, u"L_Titolo"_qs, kTitolo))
    , ASG_Fatture(forms::CreaGrigliaElenco(this, u"ASG_Fatture"_qs,
                                           {u"Azienda"_qs, u"Estremi fattura"_qs, u"Importo fatt."_qs,
                                            u"Estremi pagamento"_qs, u"Stato fattura"_qs}))
{
    setObjectName(u"F_GestioneControlloFatture"_qs);
    setWindowTitle(kTitolo);
    resize(900, 560);
    // This year's invoices first; "0" still lists every year.
    MLE_Anno->setText(QString::number(core::Oggi().year()));
    RB_Pagato->setText(u"Pagato"_qs);
    RB_NonPagato->setText(u"Non pagato"_qs);
    RB_Acconto->setText(u"Acconto"_qs);
    // The group makes the three buttons exclusive. None is checked here, so the window opens
    // without a filter on payment state.
    auto *stati = new QButtonGroup(this);
    for (QRadioButton *b : {RB_Pagato, RB_NonPagato, RB_Acconto})
        stati->addButton(b);
    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Anno"_qs, this), 0, 0);
    filtri->addWidget(MLE_Anno, 0, 1);
    filtri->addWidget(new QLabel(u"Da Data Fatt."_qs, this), 0, 2);
    filtri->addWidget(MLDTE_DaData, 0, 3);
    filtri->addWidget(new QLabel(u"A Data Fatt."_qs, this), 0, 4);
    filtri->addWidget(MLDTE_AData, 0, 5);
    filtri->addWidget(new QLabel(u"Azienda"_qs, this), 1, 0);
    filtri->addWidget(MLCB_Azienda, 1, 1, 1, 5);
    auto *stato = new QGroupBox(u"Stato Fattura"_qs, this);
    auto *ls = new QHBoxLayout(stato);
    for (QRadioButton *b : {RB_Pagato, RB_NonPagato, RB_Acconto})
        ls->addWidget(b);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(PSB_Elabora);
    comandi->addWidget(PSB_ApriInWord);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filtri);
    layout->addWidget(stato);
    layout->addLayout(comandi);
    layout->addWidget(L_Titolo);
    layout->addWidget(ASG_Fatture, 1);
    ASG_Fatture->horizontalHeader()->setStretchLastSection(true);
    // Stays hidden until PSB_ElaboraClick has lines to export.
    PSB_ApriInWord->hide();
    // A failed read of the companies is reported but does not stop the window from opening.
    records::TRL_Azienda aziende;
    if (const core::Esito e = records::PopolaCombo(aziende, MLCB_Azienda, 0, false); !e.ok)
        forms::MostraErroreLettura(e.dettagli);
    connect(PSB_Elabora, &QPushButton::clicked, this, &TF_GestioneControlloFatture::PSB_ElaboraClick);
    connect(PSB_ApriInWord, &QPushButton::clicked, this, [this] { (void)PSB_ApriInWordClick(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::close);
}

// The company is set only when the combo shows some text; otherwise the field keeps the default of
// CriteriControlloFatture. The year goes on as typed, with no conversion here.
CriteriControlloFatture TF_GestioneControlloFatture::Criteri()
{
    CriteriControlloFatture c;
    if (!MLCB_Azienda->currentText().isEmpty())
        c.azienda = MLCB_Azienda->currentData().toInt();
    c.anno = MLE_Anno->text();
    c.da = MLDTE_DaData->LeggiData();
    c.a = MLDTE_AData->LeggiData();
    // The codes do not follow the order of the buttons: paid is 2, not paid 1, deposit 3, and 0
    // when none is checked.
    c.stato = RB_Pagato->isChecked() ? 2 : RB_NonPagato->isChecked() ? 1 : RB_Acconto->isChecked() ? 3 : 0;
    return c;
}

QString TF_GestioneControlloFatture::Titolo() const { return L_Titolo->text(); }

// The heading is rewritten and the old lines are dropped before loading, so a failed load cannot
// leave earlier invoices under new criteria.
void TF_GestioneControlloFatture::PSB_ElaboraClick()
{
    const CriteriControlloFatture c = Criteri();
    L_Titolo->setText(kTitolo + u"\r\n"_qs + TestoCriteriControlloFatture(c));
    ASG_Fatture->setRowCount(0);
    QList<RigaControlloFatture> righe;
    QString errore;
    // An empty grid would read as "nothing unpaid": a failed load says so.
    if (!CaricaControlloFatture(c, righe, errore)) {
        // The button may still be visible from an earlier run; left so, it would export the grid
        // that was just emptied.
        PSB_ApriInWord->setVisible(false);
        forms::MostraErroreLettura(core::MessaggioTabellaNonLetta(u"AZ_FATT"_qs, errore));
        return;
    }
    ASG_Fatture->setRowCount(int(righe.size()));
    for (int r = 0; r < int(righe.size()); ++r) {
        const RigaControlloFatture &riga = righe[r];
        // The order must match the column titles given to the grid in the constructor, as the
        // cells are placed by position alone.
        const QStringList celle{riga.azienda, riga.estremi, riga.importo, riga.pagamenti, riga.stato};
        for (int col = 0; col < celle.size(); ++col)
            forms::ScriviCella(ASG_Fatture, r, col, celle[col]);
        // A line whose company was not found gets a red first cell. This must follow the loop
        // above, which creates the item that item(r, 0) returns.
        if (!riga.aziendaTrovata)
            ASG_Fatture->item(r, 0)->setBackground(Qt::red);
    }
    // Comes after the filling because the heights are computed from the cell contents.
    ASG_Fatture->resizeRowsToContents();
    PSB_ApriInWord->setVisible(!righe.isEmpty());
}

// Exports the grid, asks for a preview and returns the path. A failed export is reported, skips
// the preview and returns an empty string.
QString TF_GestioneControlloFatture::PSB_ApriInWordClick()
{
    core::CursoreAttesa attesa;
    const auto *p = records::PersonalizzazioniCaricate();
    // OpenOffice is used only when the settings are loaded and their type is not 1; with no
    // settings loaded, the choice falls on Word.
    const bool openOffice = p && p->GetTIPO_OFFICE() != 1;
    // The same flag picks the extension here and the writer below, so the two must change
    // together: .odt with OpenOffice, .docx with Word.
    QString file = core::GetCartellaTemp() + kTitolo + (openOffice ? u".odt"_qs : u".docx"_qs);
    const core::Esito e = openOffice ? documents::EsportaGrigliaOpenOffice(*ASG_Fatture->model(), file, 1)
                                     : documents::EsportaGrigliaWord(*ASG_Fatture->model(), file, 1, false);
    if (!e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return {};
    }
    // With no delivery object the preview is skipped, but the file has been written and its path
    // is still returned.
    if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, core::TipoFormatoDoc::Ufficio, core::TipologiaUltimoFile::Azienda, 0);
    return file;
}

// Runs the window modally and returns once it is closed; there is no result to pass back.
void ApriControlloFatture(QWidget *parent)
{
    TF_GestioneControlloFatture finestra(parent);
    finestra.exec();
}

} // namespace vorkan::billing
