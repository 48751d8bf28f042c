/*
 * Searches the positive results of a period of visits for the chosen company and shows them in a
 * grid that can be opened as a document. The company list must load before the dialog is shown. A
 * search replaces the rows of the grid model, a member which the table view displays, and the
 * first search with results reveals the preview button. The preview works on that same model,
 * adding title rows for the time of the export and taking them out afterwards.
 */
#include "statutory/widgets/f_elencopositiviallegato3b.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "records/company/widgets/caricacomponente.h"
#include "services/widgets/delegatogriglia.h"
#include "statutory/positiviallegato3b.h"
#include "statutory/widgets/controlli.h"
#include "statutory/widgets/documentogriglia.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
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

} // namespace

// The view is built on m_griglia, so the other methods write to the model and leave the cells of
// the table alone.
TF_ElencoPositiviAllegato3B::TF_ElencoPositiviAllegato3B(QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(u"F_ElencoPositiviAllegato3B"_qs);
    setWindowTitle(u"Elenco Positivi Allegato 3B"_qs);
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis->SetConDateNulle(true);
    MLCB_Azienda = Nominato(new QComboBox(this), "MLCB_Azienda");
    MLCB_Azienda->setMinimumWidth(300);
    PSB_Elabora = Pulsante(u"&Elabora"_qs, "PSB_Elabora", this);
    PSB_Anteprima = Pulsante(u"&Anteprima"_qs, "PSB_Anteprima", this);
    // Two separate conditions rule this button: it appears only after a search with results, and
    // it can be pressed only if an office grid service was there when the window was built.
    PSB_Anteprima->hide();
    PSB_Anteprima->setEnabled(core::GetGriglieUfficio() != nullptr);
    auto *filtri = new QGridLayout;
    filtri->addWidget(new QLabel(u"Da Data Visita"_qs, this), 0, 0);
    filtri->addWidget(MLDTE_DaDataVis, 0, 1);
    filtri->addWidget(new QLabel(u"A Data Visita"_qs, this), 0, 2);
    filtri->addWidget(MLDTE_ADataVis, 0, 3);
    filtri->addWidget(new QLabel(u"Azienda"_qs, this), 1, 0);
    filtri->addWidget(MLCB_Azienda, 1, 1, 1, 3);
    auto *alto = new QHBoxLayout;
    alto->addLayout(filtri);
    alto->addWidget(PSB_Elabora);
    alto->addWidget(PSB_Anteprima);
    alto->addStretch();
    m_griglia.ImpostaIntestazione(windowTitle(), {u"Azienda"_qs, u"Dipendente"_qs, u"Descrizione"_qs});
    ASG_Risultati = services::CreaVistaGriglia(m_griglia, u"ASG_Risultati"_qs, this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(alto);
    layout->addWidget(ASG_Risultati, 1);
    resize(900, 550);
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_ElencoPositiviAllegato3B::Elabora);
    connect(PSB_Anteprima, &QToolButton::clicked, this, &TF_ElencoPositiviAllegato3B::Anteprima);
}

// On failure the error has already been shown here, and ApriElencoPositiviAllegato3B leaves
// without opening the window.
bool TF_ElencoPositiviAllegato3B::Inizializza()
{
    if (const core::Esito e = records::RiempiComboAziendeUtente(MLCB_Azienda, core::UtenteCorrente, false, m_db);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    return true;
}

// The old rows stay in place until the new ones have been read, so a failed search leaves the grid
// as it was. An empty result clears it and tells the user.
void TF_ElencoPositiviAllegato3B::Elabora()
{
    // A doctor user of a several-doctor practice sees only his own visits.
    const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, m_db);
    // An optional without a value means the user's data could not be read, which is not the same
    // as an empty name. Stopping here keeps the search from running without knowing whose visits
    // may be shown.
    if (!dottore) {
        core::Errore(u"Utente : lettura non riuscita"_qs);
        return;
    }
    QList<PositivoAllegato3B> righe;
    QString errore;
    if (!CaricaPositiviAllegato3B(MLCB_Azienda->currentData().toInt(), MLDTE_DaDataVis->LeggiData(),
                                  MLDTE_ADataVis->LeggiData(), *dottore, righe, errore, m_db)) {
        core::Errore(u"Ricerca non riuscita."_qs, errore);
        return;
    }
    m_griglia.Svuota();
    if (righe.isEmpty()) {
        core::Informa(u"Nessuna informazione trovata con il filtro impostato."_qs);
        return;
    }
    // Each result goes on top, so the grid shows the reverse of the loading order.
    for (const PositivoAllegato3B &r : righe) {
        // Inserting at 0 pushes the earlier rows down, so index 0 is the new row in the three
        // calls that follow. Results A, B, C end up as C, B, A.
        m_griglia.InserisciRiga(0);
        m_griglia.ImpostaTesto(0, 0, r.azienda);
        m_griglia.ImpostaTesto(0, 1, r.dipendente);
        m_griglia.ImpostaTesto(0, 2, r.descrizione);
    }
    ASG_Risultati->resizeColumnsToContents();
    PSB_Anteprima->show();
}

// The early return comes before any row is inserted, so the grid is untouched when there is no
// document extension to work with.
void TF_ElencoPositiviAllegato3B::Anteprima()
{
    if (core::GetEstensioneDocumento(0).isEmpty())
        return;
    // The two title rows on top while the list is written, then gone again.
    QStringList righe;
    if (!MLCB_Azienda->currentText().isEmpty())
        righe << u"Azienda: "_qs + MLCB_Azienda->currentText();
    if (MLDTE_DaDataVis->LeggiData().isValid())
        righe << u"Periodo: Dal "_qs + MLDTE_DaDataVis->text() + u" al "_qs + MLDTE_ADataVis->text();
    // Two rows go in whatever the filters are; with no company and no start date the second one is
    // just empty. With five results the model holds seven rows during the export, the results at 2
    // to 6.
    m_griglia.InserisciRiga(0);
    m_griglia.InserisciRiga(0);
    m_griglia.ImpostaTesto(0, 0, u"Elenco positivi Allegato 3b"_qs);
    m_griglia.ImpostaTesto(1, 0, righe.join(u"<br>"_qs));
    ApriGrigliaComeDocumento(m_griglia, QDir(core::GetCartellaTemp()).filePath(u"Elenco positivi allegato 3b"_qs), 0,
                             MLCB_Azienda->currentData().toInt());
    // Removing row 0 twice takes out exactly the two title rows, because the second moves up to 0
    // after the first removal. A return added between insertion and this point would leave them
    // among the results.
    m_griglia.RimuoviRiga(0);
    m_griglia.RimuoviRiga(0);
}

// The window runs on the default database and is modal, so the function returns when the user
// closes it.
void ApriElencoPositiviAllegato3B(QWidget *parent)
{
    TF_ElencoPositiviAllegato3B finestra(parent);
    if (finestra.Inizializza())
        finestra.exec();
}

} // namespace vorkan::statutory
