/*
 * Lists the exam visits linked to one visit and runs the commands that create, open and delete
 * them. Mostra remembers the company and visit and fills the grid; the commands take the code from
 * the current row, load that visit, act on it and call Mostra again, so the grid is re-read from
 * storage rather than patched. Prepara has to come first: it supplies the database and the
 * functions that open the windows, and calling an empty std::function throws.
 */
#include "forms/visit/pagine/paginaaccertamentiintegrativi.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/visita.h"
#include "services/accertamentiintegrativi.h"
#include "services/lock.h"

#include <QBoxLayout>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace vorkan::forms {

namespace {

// Position of "Codice" both in the header list of the constructor and in the cells built by
// Mostra; the three have to change together.
constexpr int kColonnaCodiceAccertamento = 3;

// Whether another user holds the visit; told, with the holder, when so.
bool AccertamentoBloccato(int codice, core::Database *db)
{
    QString utente;
    // A true answer means that the visit is held, and utente then carries the name used in the
    // message.
    if (!services::ControllaLock(u"VISITE"_qs, codice, utente, db))
        return false;
    core::Informa(services::MessaggioRecordBloccato(utente));
    return true;
}

} // namespace

PaginaAccertamentiIntegrativi::PaginaAccertamentiIntegrativi(QWidget *parent)
    : QWidget(parent)
{
    using namespace costruzionevisita;
    setObjectName(u"TS_AccInt"_qs);
    auto *l = new QVBoxLayout(this);
    auto *pulsanti = new QHBoxLayout;
    SB_AddAccInt = Pulsante(this, u"SB_AddAccInt"_qs, u"Nuovo"_qs);
    SB_ModAccInt = Pulsante(this, u"SB_ModAccInt"_qs, u"Modifica"_qs);
    SB_DelAccInt = Pulsante(this, u"SB_DelAccInt"_qs, u"Cancella"_qs);
    for (QToolButton *b : {SB_AddAccInt, SB_ModAccInt, SB_DelAccInt})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    l->addLayout(pulsanti);
    ASG_AccInt = GrigliaSottorecord(this, u"ASG_AccInt"_qs, {u"Data"_qs, u"Esame"_qs, u"Risultato"_qs, u"Codice"_qs});
    ASG_AccInt->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->addWidget(ASG_AccInt, 1);
    connect(SB_AddAccInt, &QToolButton::clicked, this, &PaginaAccertamentiIntegrativi::nuovo);
    connect(SB_ModAccInt, &QToolButton::clicked, this, &PaginaAccertamentiIntegrativi::modifica);
    connect(SB_DelAccInt, &QToolButton::clicked, this, &PaginaAccertamentiIntegrativi::cancella);
    // The signal's row and column are dropped, as modifica works from the current row.
    connect(ASG_AccInt, &QTableWidget::cellDoubleClicked, this, &PaginaAccertamentiIntegrativi::modifica);
}

void PaginaAccertamentiIntegrativi::Prepara(Finestre finestre, core::Database *db)
{
    m_finestre = std::move(finestre);
    m_db = db;
}

void PaginaAccertamentiIntegrativi::Mostra(int azienda, int visita)
{
    // Stored before any early return, since the commands and mostraDiNuovo use them afterwards.
    m_azienda = azienda;
    m_visita = visita;
    QTableWidget *g = ASG_AccInt;
    g->clearContents();
    // One blank row remains for an unsaved visit, after a failed read and when there are no links.
    // Its cells hold no items, so codiceSelezionato gives 0 on it.
    g->setRowCount(1);
    if (visita <= 0)
        return;
    QList<services::AccertamentoIntegrativo> righe;
    if (const core::Esito e = services::ElencaAccertamentiIntegrativi(azienda, visita, righe, m_db); !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    g->setRowCount(std::max(1, int(righe.size())));
    for (int r = 0; r < righe.size(); ++r) {
        const services::AccertamentoIntegrativo &a = righe.at(r);
        const QStringList celle{a.data.toString(u"dd/MM/yyyy"_qs), a.esame, a.risultato, QString::number(a.codice)};
        for (int c = 0; c < celle.size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(celle.at(c)));
    }
    ColoraGrigliaVisita(g);
}

// A read that finds nothing returns nullptr without a word; a message appears when the list
// reports an error. Callers therefore just stop on null.
std::unique_ptr<records::TR_Visita> PaginaAccertamentiIntegrativi::caricaVisita(int codice) const
{
    records::TRL_Visita lista(m_db);
    core::TFiltroVisita filtro;
    filtro.SetCodice(codice);
    filtro.SetCOD_AZI(m_azienda);
    if (!lista.Carica(filtro, {}, false, true)) {
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(u"Impossibile caricare la visita."_qs, lista.GetUltimoErrore());
        return nullptr;
    }
    // Ownership passes from the list to the caller. The rows are held by their base type, hence
    // the release and cast; a successful load is taken to mean at least one row.
    auto righe = lista.Rilascia();
    auto visita = std::unique_ptr<records::TR_Visita>(static_cast<records::TR_Visita *>(righe.front().release()));
    // Marks the record as an existing one to be updated.
    visita->SetStato(core::tstrUpdate);
    return visita;
}

// Works from the current row, even when several are selected. No row, a blank cell and text that
// is not a number all give 0, which the commands treat as nothing to do.
int PaginaAccertamentiIntegrativi::codiceSelezionato() const
{
    const int riga = ASG_AccInt->currentRow();
    const QTableWidgetItem *cella = riga >= 0 ? ASG_AccInt->item(riga, kColonnaCodiceAccertamento) : nullptr;
    return cella ? cella->text().toInt() : 0;
}

// Creates, loads, opens, and may undo. A window confirmed, or cancelled after a save, leaves the
// exam visit in place; one cancelled with nothing stored has it deleted with its link.
void PaginaAccertamentiIntegrativi::nuovo()
{
    int codice = 0;
    // Linked in the creation's unit of work: no exam visit stays that no visit lists.
    const auto collega = [this](int nuovo) { return records::CollegaAccertamento(m_azienda, m_visita, nuovo, m_db); };
    if (!m_finestre.nuova(m_finestre.dottore().trimmed(), codice, collega) || codice <= 0)
        return;
    std::unique_ptr<records::TR_Visita> nuova = caricaVisita(codice);
    if (!nuova)
        return;
    bool memorizzata = false;
    // Annulla after a Salva keeps what the Salva wrote; only a window that stored nothing
    // takes the exam visit away with it.
    if (!m_finestre.apri(*nuova, true, memorizzata) && !memorizzata)
        if (const core::Esito e = services::CancellaAccertamentoIntegrativo(*nuova, m_visita); !e)
            core::Errore(e.messaggio, e.dettagli);
    mostraDiNuovo();
}

void PaginaAccertamentiIntegrativi::modifica()
{
    const int codice = codiceSelezionato();
    if (codice <= 0)
        return;
    // The result is discarded because the grid is read again either way: a window cancelled after
    // a save may still have changed the row.
    if (std::unique_ptr<records::TR_Visita> visita = caricaVisita(codice))
        if (bool memorizzata = false; !AccertamentoBloccato(codice, m_db))
            (void)m_finestre.apri(*visita, false, memorizzata);
    mostraDiNuovo();
}

void PaginaAccertamentiIntegrativi::cancella()
{
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare l' Accertamento integrativo selezionato?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // Read before the refresh, which rebuilds the rows.
    const int riga = ASG_AccInt->currentRow();
    const int codice = codiceSelezionato();
    if (codice <= 0)
        return;
    std::unique_ptr<records::TR_Visita> visita = caricaVisita(codice);
    if (!visita || AccertamentoBloccato(codice, m_db))
        return;
    if (const core::Esito e = services::CancellaAccertamentoIntegrativo(*visita, m_visita); !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    mostraDiNuovo();
    // Keeps the cursor near the deleted row. With four rows and the last one (3) deleted, three
    // remain and min(3, 2) selects row 2.
    ASG_AccInt->setCurrentCell(std::min(riga, ASG_AccInt->rowCount() - 1), 0);
    core::Informa(u"Cancellazione effettuata"_qs);
}

} // namespace vorkan::forms
