/*
 * Shows the employee list that m_elenco generates and exports it to Word or Excel. The view reads
 * m_elenco's grid directly, while merged cells live in the view and are applied again after each
 * generation. Both exports work on a copy taken from m_elenco, so they reflect the last generation
 * and not later changes to the date or the check box. The Word preview appears only after a
 * generation has succeeded.
 */
#include "forms/registry/f_elencodipendentitosvani.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_dtedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace vorkan::forms {

namespace {

// Pixel widths by column index. The array is sized by kColonne, so an added column without a value
// here would get width 0.
constexpr int kLarghezze[ElencoDipendentiTosvani::kColonne] = {132, 130, 80, 115, 108, 75, 80, 129, 125, 80, 187};

} // namespace

TF_ElencoDipendentiTosvani::TF_ElencoDipendentiTosvani(int codiceAzienda, core::Database *db, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_elenco(codiceAzienda, db)
{
    setObjectName(u"F_ElencoDipendentiTosvani"_qs);
    setWindowTitle(u"Elenco dipendenti"_qs);
    // Closing deletes the object, so it must be created with new, and pointers to it are invalid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    MLDTE_DtCtrlScadIdo = new core::TML_DTEdit(this);
    MLDTE_DtCtrlScadIdo->setObjectName(u"MLDTE_DtCtrlScadIdo"_qs);
    // addMonths() stops at the end of a shorter month: 30 November gives the last day of February.
    MLDTE_DtCtrlScadIdo->ImpostaData(core::Oggi().addMonths(3));
    ChB_IncludiLicenziati = new QCheckBox(u"Includi Licenziati / Dimessi"_qs, this);
    ChB_IncludiLicenziati->setObjectName(u"ChB_IncludiLicenziati"_qs);
    const auto pulsante = [this](const QString &nome, const QString &testo, void (TF_ElencoDipendentiTosvani::*slot)()) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    Button1 = pulsante(u"Button1"_qs, u"Genera"_qs, &TF_ElencoDipendentiTosvani::Button1Click);
    Button2 = pulsante(u"Button2"_qs, u"Anteprima"_qs, &TF_ElencoDipendentiTosvani::Button2Click);
    B_Excel = pulsante(u"B_Excel"_qs, u"Excel"_qs, &TF_ElencoDipendentiTosvani::B_ExcelClick);
    Button2->hide();
    // Without the office grid service both exports stay disabled. This is decided once, here, and
    // the slots ask for the service again when clicked.
    for (QPushButton *b : {Button2, B_Excel})
        b->setEnabled(core::GetGriglieUfficio() != nullptr);
    GaugeReparti = new QProgressBar(this);
    GaugeReparti->setObjectName(u"GaugeReparti"_qs);
    GaugeDipendenti = new QProgressBar(this);
    GaugeDipendenti->setObjectName(u"GaugeDipendenti"_qs);
    // This bar works in percent, so its range is fixed. The range of GaugeReparti follows the
    // number of departments and is set on each progress call.
    GaugeDipendenti->setRange(0, 100);
    ASG_Dipendenti = new QTableView(this);
    ASG_Dipendenti->setObjectName(u"ASG_Dipendenti"_qs);
    ASG_Dipendenti->setModel(&m_elenco.Griglia());
    ASG_Dipendenti->horizontalHeader()->hide();
    ASG_Dipendenti->verticalHeader()->hide();
    ASG_Dipendenti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Dipendenti->setWordWrap(true);

    auto *comandi = new QHBoxLayout;
    auto *campi = new QFormLayout;
    campi->addRow(u"Data controllo scadenza idoneità"_qs, MLDTE_DtCtrlScadIdo);
    campi->addRow(ChB_IncludiLicenziati);
    comandi->addLayout(campi);
    comandi->addWidget(Button1);
    comandi->addWidget(Button2);
    comandi->addWidget(B_Excel);
    auto *indicatori = new QFormLayout;
    indicatori->addRow(u"Reparti"_qs, GaugeReparti);
    indicatori->addRow(u"Dipendenti"_qs, GaugeDipendenti);
    comandi->addLayout(indicatori, 1);
    auto *v = new QVBoxLayout(this);
    v->addLayout(comandi);
    v->addWidget(ASG_Dipendenti, 1);
    resize(1300, 700);
}

void TF_ElencoDipendentiTosvani::Button1Click()
{
    // Painting is suspended while the grid is rebuilt, so the matching call below must run on
    // failure too. That is why the result is checked only after it.
    ASG_Dipendenti->setUpdatesEnabled(false);
    // Spans belong to the view and would otherwise stay on rows that now hold other content.
    ASG_Dipendenti->clearSpans();
    OpzioniElencoDipendenti opzioni;
    opzioni.controllo = MLDTE_DtCtrlScadIdo->LeggiData();
    opzioni.includiLicenziati = ChB_IncludiLicenziati->isChecked();
    opzioni.avanzamento = [this](int reparto, int reparti, int dipendente, int dipendenti) {
        GaugeReparti->setRange(0, reparti);
        GaugeReparti->setValue(reparto);
        // The equality test also covers 0 of 0, which would divide by zero. Otherwise the share is
        // rounded: 1 of 3 shows 33, 2 of 3 shows 67.
        GaugeDipendenti->setValue(dipendente == dipendenti ? 100
                                                            : int(std::lround(100.0 * dipendente / dipendenti)));
        // Generation runs in the interface thread, and the bars can repaint during it only if
        // events are processed here.
        QApplication::processEvents();
    };
    const core::Esito e = m_elenco.Genera(opzioni);
    mostraUnioni();
    for (int c = 0; c < ElencoDipendentiTosvani::kColonne; ++c)
        ASG_Dipendenti->setColumnWidth(c, kLarghezze[c]);
    // Fitting column 4 replaces its fixed width of 108. Rows come last because the height of
    // wrapped text depends on the final column widths.
    ASG_Dipendenti->resizeColumnToContents(4);
    ASG_Dipendenti->resizeRowsToContents();
    ASG_Dipendenti->setUpdatesEnabled(true);
    // A failure leaves Button2 as it was: hidden if no generation has succeeded yet, visible if an
    // earlier one did.
    if (!e)
        return core::Errore(e.messaggio, e.dettagli);
    Button2->show();
}

void TF_ElencoDipendentiTosvani::mostraUnioni()
{
    for (const UnioneCelle &u : m_elenco.Unioni())
        ASG_Dipendenti->setSpan(u.riga, u.colonna, u.righe, u.colonne);
}

void TF_ElencoDipendentiTosvani::Button2Click()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    services::TModelloGriglia copia;
    m_elenco.CopiaPerEsportazione(copia);
    const core::NomeDocumentoTemporaneo nome = core::GeneraNomeDocumentoTemporaneo(false);
    const QString file = QDir(nome.cartella).filePath(nome.nome + u".docx"_qs);
    // The document is opened only once the export has succeeded; otherwise the error is shown and
    // nothing opens.
    if (const core::Esito e = griglie->EsportaGrigliaWord(copia, file, 1); !e)
        return core::Errore(e.messaggio, e.dettagli);
    (void)core::ApriFile(file);
}

void TF_ElencoDipendentiTosvani::B_ExcelClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    services::TModelloGriglia copia;
    m_elenco.CopiaPerEsportazione(copia);
    (void)griglie->EsportaGrigliaExcel(copia, {2, 3, 5}, {}, true, [this] {
        // The name is supplied through a callback, so the exporter decides when the dialog
        // appears. Cancelling it returns an empty string.
        return QFileDialog::getSaveFileName(this, u"Salva"_qs, core::GetCartellaDesktop(), u"Excel (*.xlsx)"_qs);
    });
}

TF_ElencoDipendentiTosvani *ApriElencoDipendentiTosvani(int codiceAzienda, core::Database *db)
{
    // The window has no parent and opens with an empty run: nothing is generated until "Genera" is
    // pressed.
    auto *finestra = new TF_ElencoDipendentiTosvani(codiceAzienda, db);
    finestra->show();
    return finestra;
}

} // namespace vorkan::forms
