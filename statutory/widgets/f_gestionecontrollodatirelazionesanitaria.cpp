/*
 * Lists the employees whose data may spoil a company's health report for a period, and passes that
 * list to Word or Excel. ImpostaValoriIniziali fills the filters and has to succeed before the
 * window is shown. Elabora checks the filters, runs CercaControlloDatiRelazioneSanitaria and
 * copies its rows into m_griglia. That model is the shared state: the view is created on it and
 * both exports read it, so they give the rows of the last search that succeeded.
 */
#include "statutory/widgets/f_gestionecontrollodatirelazionesanitaria.h"

#include "core/base/avanzamento.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "records/company/widgets/caricacomponente.h"
#include "services/widgets/delegatogriglia.h"
#include "statutory/controllodatirelazione.h"
#include "statutory/widgets/controlli.h"
#include "statutory/widgets/documentogriglia.h"

#include <QBrush>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::statutory {

namespace {

using controlli::Nominato;
using controlli::Pulsante;

// The order is that of the captions given to ImpostaIntestazione, from 0 for "Nr." to 8 for
// "Mansione Ult.Vis."; a column added or moved here has to be added or moved there too.
enum Colonna { kNumero, kSegno, kDipendente, kStato, kDataLicenziamento, kDataVisita, kIdoneita, kMansioneDip, kMansioneVisita };

// Sets the background role alone, so the cell keeps its text, and the exports that read the texts
// are not concerned.
void Colora(services::TModelloGriglia &g, int riga, int colonna, const QColor &colore)
{
    g.ImpostaDato(riga, colonna, Qt::BackgroundRole, QBrush(colore));
}

} // namespace

// Reads nothing from the archive: db is just stored for the later calls. The widgets have this
// dialog as parent, so Qt deletes them with it.
TF_GestioneControlloDatiRelazioneSanitaria::TF_GestioneControlloDatiRelazioneSanitaria(QWidget *parent,
                                                                                       core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_GestioneControlloDatiRelazioneSanitaria"_qs);
    setWindowTitle(u"Controllo dati per Relazione Sanitaria"_qs);
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    // An empty date is told by ControllaCampi with the other missing fields.
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis->SetConDateNulle(true);
    MLCB_Azienda = Nominato(new QComboBox(this), "MLCB_Azienda");
    MLCB_Azienda->setMinimumWidth(300);
    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Da Data"_qs, this), 0, 0);
    filtri->addWidget(MLDTE_DaDataVis, 0, 1);
    filtri->addWidget(new QLabel(u"A Data"_qs, this), 0, 2);
    filtri->addWidget(MLDTE_ADataVis, 0, 3);
    filtri->addWidget(new QLabel(u"Azienda"_qs, this), 1, 0);
    filtri->addWidget(MLCB_Azienda, 1, 1, 1, 3);

    PSB_Elabora = Pulsante(u"&Elabora"_qs, "PSB_Elabora", this);
    PSB_Word = Pulsante(u"Apri in &Word"_qs, "PSB_Word", this);
    PSB_Excel = Pulsante(u"Apri in E&xcel"_qs, "PSB_Excel", this);
    PSB_Esci = Pulsante(u"E&sci"_qs, "PSB_Esci", this);
    // Both start disabled because there are no rows until Elabora finds some, and they stay hidden
    // when no office grid service is present.
    for (QToolButton *b : {PSB_Word, PSB_Excel}) {
        b->setEnabled(false);
        b->setVisible(core::GetGriglieUfficio() != nullptr);
    }
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addLayout(filtri);
    pulsanti->addWidget(PSB_Elabora);
    pulsanti->addWidget(PSB_Word);
    pulsanti->addWidget(PSB_Excel);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);

    m_griglia.ImpostaIntestazione(windowTitle(), {u"Nr."_qs, u"Check"_qs, u"Dipendente"_qs, u"Stato"_qs, u"Data Lic."_qs,
                                                  u"Data Visita"_qs, u"Idoneità"_qs, u"Mansione Dip."_qs,
                                                  u"Mansione Ult.Vis."_qs});
    ASG_Dati = services::CreaVistaGriglia(m_griglia, u"ASG_Dati"_qs, this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pulsanti);
    layout->addWidget(ASG_Dati, 1);
    resize(1000, 600);

    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_GestioneControlloDatiRelazioneSanitaria::Elabora);
    connect(PSB_Word, &QToolButton::clicked, this, &TF_GestioneControlloDatiRelazioneSanitaria::ApriInWord);
    connect(PSB_Excel, &QToolButton::clicked, this, &TF_GestioneControlloDatiRelazioneSanitaria::ApriInExcel);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

// The companies come first: when they cannot be read the error is shown here and the dates are
// left as they were, so the caller has only to give up.
bool TF_GestioneControlloDatiRelazioneSanitaria::ImpostaValoriIniziali()
{
    if (const core::Esito e = records::RiempiComboAziendeUtente(MLCB_Azienda, core::UtenteCorrente, true, m_db);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    // Opened on any day of 2025, the period runs from 1 January 2024 to 31 December 2024.
    const int anno = core::Oggi().year() - 1;
    MLDTE_DaDataVis->ImpostaData({anno, 1, 1});
    MLDTE_ADataVis->ImpostaData({anno, 12, 31});
    return true;
}

// Compares the length of messaggio before and after, so text that the caller had already put there
// does not count as a missing field. With both dates empty it appends two lines, and the user
// reads them in one message.
bool TF_GestioneControlloDatiRelazioneSanitaria::ControllaCampi(QString &messaggio) const
{
    const qsizetype prima = messaggio.size();
    if (!MLDTE_DaDataVis->LeggiData().isValid())
        messaggio += u"Campo \"Da data\" non impostato.\r\n"_qs;
    if (!MLDTE_ADataVis->LeggiData().isValid())
        messaggio += u"Campo \"A data\" non impostato.\r\n"_qs;
    if (MLCB_Azienda->currentText().isEmpty())
        messaggio += u"Campo \"Azienda\" non impostato.\r\n"_qs;
    return messaggio.size() == prima;
}

// Each early return leaves the previous rows and the state of the buttons as they were; the grid
// is emptied only after a search that succeeded.
void TF_GestioneControlloDatiRelazioneSanitaria::Elabora()
{
    QString mancanti;
    if (!ControllaCampi(mancanti)) {
        core::Informa(mancanti);
        return;
    }
    // A doctor user of a several-doctor practice sees only his own visits.
    const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, m_db);
    // No value means that the reading failed. An empty string is a value like the others and goes
    // on to the search as it is.
    if (!dottore) {
        core::Errore(u"Utente : lettura non riuscita"_qs);
        return;
    }
    QList<RigaControlloDati> righe;
    QString errore;
    {
        // The block limits the life of the progress indicator: it is gone before the grid is
        // filled.
        const core::AvanzamentoInCorso avanzamento(0, u"Ricerca in corso"_qs);
        if (!CercaControlloDatiRelazioneSanitaria(MLCB_Azienda->currentData().toInt(), MLDTE_DaDataVis->LeggiData(),
                                                  MLDTE_ADataVis->LeggiData(), *dottore, righe, errore, m_db)) {
            core::Errore(u"Ricerca non riuscita."_qs, errore);
            return;
        }
    }
    // A search that finds nothing is not an error: the grid is emptied and the two exports are
    // disabled again.
    PSB_Word->setEnabled(!righe.isEmpty());
    PSB_Excel->setEnabled(!righe.isEmpty());
    m_griglia.Svuota();
    for (const RigaControlloDati &d : righe) {
        // The index returned is used for all the cells of the row; it counts from 0, so the first
        // employee shows 1.
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, kNumero, QString::number(r + 1));
        m_griglia.ImpostaTesto(r, kSegno, d.segno);
        m_griglia.ImpostaTesto(r, kDipendente, d.dipendente);
        m_griglia.ImpostaTesto(r, kStato, d.stato);
        m_griglia.ImpostaData(r, kDataLicenziamento, d.dataLicenziamento);
        m_griglia.ImpostaData(r, kDataVisita, d.dataVisita);
        m_griglia.ImpostaTesto(r, kIdoneita, d.idoneita);
        m_griglia.ImpostaTesto(r, kMansioneDip, d.mansioneDipendente);
        m_griglia.ImpostaTesto(r, kMansioneVisita, d.mansioneVisita);
        // The mark chooses the cells to look at: "(L)" the dismissal date in orange, "(I)" the
        // fitness in red, "(M)" both jobs in yellow. A row with another mark, or with none, stays
        // uncoloured.
        if (d.segno == u"(L)"_qs) {
            Colora(m_griglia, r, kDataLicenziamento, QColor(255, 128, 0));
        } else if (d.segno == u"(I)"_qs) {
            Colora(m_griglia, r, kIdoneita, Qt::red);
        } else if (d.segno == u"(M)"_qs) {
            Colora(m_griglia, r, kMansioneDip, Qt::yellow);
            Colora(m_griglia, r, kMansioneVisita, Qt::yellow);
        }
    }
    // Done after the loop, because the widths depend on the texts just written.
    ASG_Dati->resizeColumnsToContents();
}

// The name ends with the date and time down to the second, so lists made at different moments get
// different names: at 09:05:07 on 3 March 2025 it ends with "2025 03 03 09 05 07". The company
// goes through PulisciNomeFile because its name becomes part of a file name.
void TF_GestioneControlloDatiRelazioneSanitaria::ApriInWord()
{
    ApriGrigliaComeDocumento(m_griglia,
                             QDir(core::GeneraNomeDocumentoTemporaneo(false).cartella)
                                 .filePath(u"Controllo Relazione Sanitaria "_qs
                                           + core::PulisciNomeFile(MLCB_Azienda->currentText().trimmed())
                                           + core::AdessoDiSistema().toString(u"yyyy MM dd hh mm ss"_qs)),
                             1, MLCB_Azienda->currentData().toInt());
}

void TF_GestioneControlloDatiRelazioneSanitaria::ApriInExcel()
{
    // The dates go as text, as they show.
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    // Checked here too, since the method is public and can be called without the button, which is
    // hidden in this case.
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    // Passed as a function, so the export decides when to ask for the path. A cancelled dialog
    // gives an empty string.
    const auto chiedi = [this] {
        return QFileDialog::getSaveFileName(this, u"Salva"_qs, core::GetCartellaDesktop(), u"Excel (*.xlsx)"_qs);
    };
    (void)griglie->EsportaGrigliaExcel(m_griglia, {kDataLicenziamento, kDataVisita}, {}, true, chiedi);
}

// The window does not appear when the companies cannot be read; ImpostaValoriIniziali has already
// shown why.
void ApriControlloDatiRelazioneSanitaria(QWidget *parent)
{
    TF_GestioneControlloDatiRelazioneSanitaria finestra(parent);
    if (finestra.ImpostaValoriIniziali())
        finestra.exec();
}

} // namespace vorkan::statutory
