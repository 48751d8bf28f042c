/*
 * Lets a user search the active companies, tick some and generate one yearly batch of reports for
 * them in a desktop folder. The dialog must be initialised before it is shown, because that step
 * decides whether the doctor filter and the doctor column are in use. A search fills the grid,
 * which then is the only store of the selection: the run reads company code, name and doctor back
 * from its cells. One flag fixed at construction chooses between the anonymous report and the
 * Allegato 3B, and with it the template, the folder name, the generator and the summary. The two
 * opening functions at the end run the dialog modally.
 */
#include "statutory/widgets/f_allegato3bmassivo.h"

#include "core/base/apritorefile.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "records/company/widgets/caricacomponente.h"
#include "statutory/allegato3bmassivo.h"
#include "statutory/pdfrelazioneanonima.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/controlli.h"
#include "statutory/widgets/sceltadottore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::statutory {

namespace {

using controlli::AnnoRiferimentoValido;
using controlli::CampoAnno;
using controlli::ConTesto;
using controlli::kAnnoNonValido;
using controlli::Nominato;
using controlli::Pulsante;

} // namespace

// The preparations are kept by reference and used only when Elabora runs, so they must live as
// long as the dialog. The child widgets get this dialog as parent, and Qt deletes them with it.
TF_Allegato3BMassivo::TF_Allegato3BMassivo(bool anonimo, PreparazioniAllegato3B &preparazioni, QWidget *parent,
                                           core::Database *db)
    : QDialog(parent)
    , m_anonimo(anonimo)
    , m_preparazioni(preparazioni)
    , m_db(db)
{
    setObjectName(u"F_Allegato3BMassivo"_qs);
    setWindowTitle(anonimo ? u"RELAZIONE ANONIMA SANITARIA massiva"_qs : u"Allegato 3B massivo"_qs);
    MLE_AnnoRif = CampoAnno(this);
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis->SetConDateNulle(true);
    L_Dottori = ConTesto(new QLabel(this), u"Dottore"_qs, "L_Dottori");
    MLCB_Dottori = Nominato(new QComboBox(this), "MLCB_Dottori");
    PSB_Ricerca = Pulsante(u"&Ricerca"_qs, "PSB_Ricerca", this);
    L_NrAziende = Nominato(new QLabel(this), "L_NrAziende");
    ASG_Aziende = Nominato(new QTableWidget(0, 3, this), "ASG_Aziende");
    ASG_Aziende->setHorizontalHeaderLabels({u"Sel."_qs, u"Azienda"_qs, u"Dottore"_qs});
    ASG_Aziende->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Aziende->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Aziende->verticalHeader()->hide();
    ASG_Aziende->horizontalHeader()->setStretchLastSection(true);
    ASG_Aziende->setColumnWidth(1, 350);
    PSB_SelAll = Pulsante(u"Seleziona tutti"_qs, "PSB_SelAll", this);
    PSB_DeselAll = Pulsante(u"Deseleziona tutti"_qs, "PSB_DeselAll", this);
    ChB_SalvaInDocAzi =
        ConTesto(new QCheckBox(this), u"Salva una copia anche nei documenti dell'Azienda"_qs, "ChB_SalvaInDocAzi");
    // Hidden except while Elabora is generating, so the idle window shows no empty bar.
    G_Progressione = Nominato(new QProgressBar(this), "G_Progressione");
    G_Progressione->hide();
    PSB_Elabora = Pulsante(u"&Elabora"_qs, "PSB_Elabora", this);
    // Stays disabled until Ricerca has listed at least one company; the button follows the number
    // of rows found, not the number of ticks.
    PSB_Elabora->setEnabled(false);
    PSB_Esci = Pulsante(u"E&sci"_qs, "PSB_Esci", this);

    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Anno di riferimento"_qs, this), 0, 0);
    filtri->addWidget(MLE_AnnoRif, 0, 1);
    filtri->addWidget(new QLabel(u"Da Data Visita"_qs, this), 1, 0);
    filtri->addWidget(MLDTE_DaDataVis, 1, 1);
    filtri->addWidget(new QLabel(u"A Data Visita"_qs, this), 1, 2);
    filtri->addWidget(MLDTE_ADataVis, 1, 3);
    filtri->addWidget(L_Dottori, 2, 0);
    filtri->addWidget(MLCB_Dottori, 2, 1, 1, 3);
    auto *alto = new QHBoxLayout;
    alto->addLayout(filtri);
    alto->addWidget(PSB_Ricerca);
    alto->addWidget(L_NrAziende);
    alto->addStretch();
    alto->addWidget(PSB_Elabora);
    alto->addWidget(PSB_Esci);
    auto *selezione = new QHBoxLayout;
    selezione->addWidget(PSB_SelAll);
    selezione->addWidget(PSB_DeselAll);
    selezione->addWidget(ChB_SalvaInDocAzi);
    selezione->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(alto);
    // Under the year and the other filters.
    if (QLabel *avviso = controlli::AvvisoElencoMalattie(this, db))
        layout->addWidget(avviso);
    layout->addWidget(ASG_Aziende, 1);
    layout->addLayout(selezione);
    layout->addWidget(G_Progressione);
    resize(800, 600);

    connect(PSB_Ricerca, &QToolButton::clicked, this, &TF_Allegato3BMassivo::Ricerca);
    connect(PSB_SelAll, &QToolButton::clicked, this, [this] { Seleziona(true); });
    connect(PSB_DeselAll, &QToolButton::clicked, this, [this] { Seleziona(false); });
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_Allegato3BMassivo::Elabora);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

// With a single doctor there is nothing to choose, so the method succeeds without reading the
// database. Otherwise the result is that of filling the combo, and ApriAllegato3BMassivo does not
// show the window on false.
bool TF_Allegato3BMassivo::Inizializza()
{
    const bool piuDottori = core::InstallazionePiuDottori();
    L_Dottori->setVisible(piuDottori);
    MLCB_Dottori->setVisible(piuDottori);
    // The hidden state of column 2 is also read by Elabora, which then passes an empty doctor for
    // each company; showing the column again would change what the generators receive.
    ASG_Aziende->setColumnHidden(2, !piuDottori);
    if (!piuDottori)
        return true;
    return RiempiSceltaDottore(MLCB_Dottori, m_db);
}

// A failed search returns before the grid is touched, so the previous list and its ticks stay. A
// successful one rebuilds the rows with no company ticked.
void TF_Allegato3BMassivo::Ricerca()
{
    // The doctor counts only when the combo belongs to the window's layout. isVisibleTo(this)
    // answers that even before the dialog is on screen, where isVisible() would be false and the
    // filter would be dropped.
    core::TFiltroAzienda filtro;
    filtro.SetATTIVA(true);
    // The exact name chosen from the list, bound: "Rossi" finds no "Rossini".
    if (MLCB_Dottori->isVisibleTo(this) && !MLCB_Dottori->currentText().isEmpty())
        filtro.SetMED_LAV(MLCB_Dottori->currentText());
    records::TRL_Azienda aziende(m_db);
    // A false result alone is not an error: only with an error text does the search stop. Without
    // one it goes on, and an empty result shows "0 aziende".
    if (!aziende.Carica(filtro, false) && !aziende.GetUltimoErrore().isEmpty()) {
        core::Errore(u"Ricerca aziende non riuscita."_qs, aziende.GetUltimoErrore());
        return;
    }
    const int conta = aziende.Conta();
    PSB_Elabora->setEnabled(conta > 0);
    L_NrAziende->setText(QString::number(conta) + u" aziende"_qs);
    // Going through zero rows deletes the old cells, so no tick or company code survives from the
    // previous search.
    ASG_Aziende->setRowCount(0);
    ASG_Aziende->setRowCount(conta);
    for (int r = 0; r < conta; ++r) {
        records::TR_Azienda *a = aziende.Elemento(r);
        auto *scelta = new QTableWidgetItem;
        // Without ItemIsEditable the cell takes no text, yet its box can be ticked: check boxes do
        // not depend on the edit triggers, which are switched off for the whole table.
        scelta->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        scelta->setCheckState(Qt::Unchecked);
        ASG_Aziende->setItem(r, 0, scelta);
        auto *nome = new QTableWidgetItem(a->GetNOM_AZI());
        // The company code travels in the name cell's UserRole, out of sight; Elabora takes it
        // from there, so both must use the same column and role.
        nome->setData(Qt::UserRole, a->GetCOD_AZI());
        ASG_Aziende->setItem(r, 1, nome);
        // The two lists run in parallel, five entries each in the same order. The cell is filled
        // even when the column is hidden.
        ASG_Aziende->setItem(
            r, 2,
            new QTableWidgetItem(DottoreMassivo(
                {a->GetMED_LAV(), a->GetMED_LA2(), a->GetMED_LA3(), a->GetMED_LA4(), a->GetMED_LA5()},
                {a->GetFR_MDL1(), a->GetFR_MDL2(), a->GetFR_MDL3(), a->GetFR_MDL4(), a->GetFR_MDL5()})));
    }
}

// Safe on an empty grid, where the loop does not run; rows exist only once Ricerca has given them
// a cell in column 0, so item() finds one.
void TF_Allegato3BMassivo::Seleziona(bool tutti)
{
    for (int r = 0; r < ASG_Aziende->rowCount(); ++r)
        ASG_Aziende->item(r, 0)->setCheckState(tutti ? Qt::Checked : Qt::Unchecked);
}

// Checks come first, in order: the year, then folders and template. Only then are the ticked rows
// collected and handed to one generator call, whose outcome ends up in a single summary.
void TF_Allegato3BMassivo::Elabora()
{
    if (!AnnoRiferimentoValido(MLE_AnnoRif->text())) {
        core::Informa(kAnnoNonValido);
        return;
    }
    const QString anno = MLE_AnnoRif->text();
    const QString prototipi = core::GetCartellaPrototipi();
    // The catalogue's workbook (the shipped XLSX, else the practice's XLS).
    const core::VocePrototipo *voce =
        core::VoceCatalogo(u"schema_allegato_3b_2016"_qs, core::FormatoPrototipo::Foglio);
    // The anonymous report uses a fixed PDF name in the prototypes folder. For the Allegato 3B the
    // path found by the catalogue replaces the default one; when the lookup fails the default
    // stays, so the check below has a path to name.
    QString modello = QDir(prototipi).filePath(m_anonimo ? FilePdfBaseRsm : voce->File());
    if (const core::EsitoPrototipo p = core::CercaPrototipo(*voce); !m_anonimo && p.ok)
        modello = p.percorso;
    // The year typed becomes part of the folder name: 2024 gives "ALLEGATI 3B 2024", or "REL ANON
    // RSM 2024" for the anonymous report.
    const QString destinazione =
        QDir(core::GetCartellaDesktop()).filePath((m_anonimo ? u"REL ANON RSM "_qs : u"ALLEGATI 3B "_qs) + anno);
    // The result is not tested here; the isDir check on the same path below catches a folder that
    // could not be created.
    QDir().mkpath(destinazione);
    // Each missing one named with its path.
    QStringList mancanti;
    if (!QFileInfo(prototipi).isDir())
        mancanti << u"Cartella prototipi: "_qs + prototipi;
    if (!QFileInfo(destinazione).isDir())
        mancanti << u"Cartella di destinazione: "_qs + destinazione;
    if (!QFileInfo(modello).isFile())
        mancanti << u"Prototipo allegato 3B: "_qs + modello;
    if (!mancanti.isEmpty()) {
        core::Errore(u"Cartella prototipi o destinazione o prototipo allegato 3B non trovato."_qs + u"\r\n"_qs
                     + mancanti.join(u"\r\n"_qs));
        return;
    }
    QList<AziendaMassivo> aziende;
    for (int r = 0; r < ASG_Aziende->rowCount(); ++r)
        if (ASG_Aziende->item(r, 0)->checkState() == Qt::Checked)
            aziende.append({ASG_Aziende->item(r, 1)->data(Qt::UserRole).toInt(), ASG_Aziende->item(r, 1)->text(),
                            ASG_Aziende->isColumnHidden(2) ? QString() : ASG_Aziende->item(r, 2)->text()});
    // ok starts true because the generator is called only when something is ticked; with no ticks
    // the code goes straight to the summary.
    EsitoMassivo esito;
    QString errore;
    bool ok = true;
    if (!aziende.isEmpty()) {
        const core::CursoreAttesa clessidra;
        // A 0 to 0 range turns the bar into Qt's busy indicator, since no count of finished
        // companies comes back during the call.
        G_Progressione->setRange(0, 0);
        G_Progressione->show();
        const QDate da = MLDTE_DaDataVis->LeggiData(), a = MLDTE_ADataVis->LeggiData();
        // Only the Allegato 3B call takes the template path and the option for the copy among the
        // company's documents; the anonymous one receives neither.
        ok = m_anonimo ? GeneraRelazioniAnonimeMassivo(destinazione, anno.toInt(), da, a, aziende, m_preparazioni,
                                                       esito, errore, m_db)
                       : GeneraAllegati3BMassivo(modello, destinazione, anno.toInt(), da, a, aziende,
                                                 ChB_SalvaInDocAzi->isChecked(), m_preparazioni, esito, errore, m_db);
        G_Progressione->hide();
    }
    // A failure of the whole run shows its own error and skips both summary and folder. Companies
    // that failed singly are in esito and are listed below, after a run that is otherwise good.
    if (!ok) {
        core::Errore(u"Errori occorsi durante la generazione degli allegati 3B."_qs, errore);
        return;
    }
    QString riepilogo = u"Elaborazione terminata."_qs;
    if (!esito.fallite.isEmpty())
        riepilogo += u"\r\nAziende non elaborate:\r\n- "_qs + esito.fallite.join(u"\r\n- "_qs);
    if (!esito.errori.isEmpty())
        riepilogo += u"\r\n\r\n"_qs + esito.errori.join(u"\r\n"_qs);
    // The Allegato 3B's warnings name the employees its totals leave out; the anonymous
    // report's are about the form's fields and stay as they were.
    if (!m_anonimo)
        for (const QString &avviso : esito.avvisi)
            riepilogo += u"\r\n\r\n"_qs + avviso.trimmed();
    // The folder opens after the summary has been closed, and a failure to open it is ignored
    // because the run is already over.
    core::Informa(riepilogo);
    (void)core::ApriFile(destinazione);
}

// exec() blocks until the window closes, so the caller's preparations need to last only for this
// call.
void ApriAllegato3BMassivo(bool anonimo, PreparazioniAllegato3B &preparazioni, QWidget *parent)
{
    TF_Allegato3BMassivo finestra(anonimo, preparazioni, parent);
    if (finestra.Inizializza())
        finestra.exec();
}

// The preparations live on this function's stack and outlast the dialog, which is created and
// destroyed inside the call below.
void ApriAllegato3BMassivo(QWidget *parent)
{
    PreparazioniArchivio preparazioni;
    ApriAllegato3BMassivo(core::Personalizzazione(&core::PersonalizzazioniStudio::GetIS_RSM), preparazioni, parent);
}

} // namespace vorkan::statutory
