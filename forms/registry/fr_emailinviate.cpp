/*
 * Builds a tab that lists the e-mails sent to one owner and opens or deletes the one the user
 * picks. The clicks look the stored e-mail up again from the date and time shown in its row
 * together with the owner kept by Imposta, so Imposta has to run before Carica and before any
 * click. Opening is handed to a viewer registered for the whole process, which the constructor
 * also consults to decide whether the open button appears.
 */
#include "forms/registry/fr_emailinviate.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/email.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"
#include "services/widgets/delegatogriglia.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// A plain pointer shared by all the tabs, so the registered object has to outlive its
// registration.
VisualizzatoreEmail *g_visualizzatore = nullptr;

} // namespace

void RegistraVisualizzatoreEmail(VisualizzatoreEmail *implementazione) { g_visualizzatore = implementazione; }

VisualizzatoreEmail *GetVisualizzatoreEmail() { return g_visualizzatore; }

TFR_EmailInviate::TFR_EmailInviate(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"FR_EmailInviate"_qs);
    m_email = new services::TModelloGriglia(this);
    m_email->ImpostaIntestazione({},
                                 {u"Data"_qs, u"Ora"_qs, u"Tipo Email"_qs, u"Email Destinatario"_qs, u"Oggetto"_qs});
    ASG_Email = new QTableView(this);
    ASG_Email->setObjectName(u"ASG_Email"_qs);
    ASG_Email->setModel(m_email);
    ASG_Email->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Email->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Email->verticalHeader()->hide();
    ASG_Email->horizontalHeader()->setStretchLastSection(true);
    SpeedButton1 = core::CreaPulsanteRapido(this, u"SpeedButton1"_qs, u"Apri"_qs);
    SpeedButton1->setToolTip(u"Apre email corrente"_qs);
    // Decided once, here: a viewer registered after this tab is built does not bring the button
    // back.
    SpeedButton1->setVisible(g_visualizzatore != nullptr);
    SB_Del_Email = core::CreaPulsanteRapido(this, u"SB_Del_Email"_qs, u"Cancella"_qs);
    SB_Del_Email->setToolTip(u"Cancella il documento"_qs);
    DisponiSchedaElenco(this, {SpeedButton1, SB_Del_Email}, ASG_Email);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFR_EmailInviate::SpeedButton1Click);
    connect(SB_Del_Email, &QToolButton::clicked, this, &TFR_EmailInviate::SB_Del_EmailClick);
}

void TFR_EmailInviate::Imposta(int tipoDestinatario, int azienda, int dipendente, core::Database *db)
{
    m_tipoDestinatario = tipoDestinatario;
    m_azienda = azienda;
    m_dipendente = dipendente;
    m_db = db;
}

void TFR_EmailInviate::Carica()
{
    (void)services::CaricaGrigliaEmail(*m_email, m_tipoDestinatario, m_azienda, m_dipendente, m_db);
    services::AdattaAlTesto(ASG_Email);
}

core::TFiltroEmail TFR_EmailInviate::filtroRiga(int riga) const
{
    core::TFiltroEmail filtro;
    filtro.SetTIP_DST(m_tipoDestinatario);
    filtro.SetCOD_AZI(m_azienda);
    // With employee 0 the filter carries no employee code, and the rows match on kind, company,
    // date and time alone.
    if (m_dipendente != 0)
        filtro.SetCOD_DIP(m_dipendente);
    filtro.SetDT_INVI(m_email->Dato(riga, 0, services::RuoloData).toDate());
    filtro.SetORA_INV(m_email->Testo(riga, 1));
    return filtro;
}

void TFR_EmailInviate::SpeedButton1Click()
{
    const int riga = ASG_Email->currentIndex().row();
    records::TListaEmail lista(m_db);
    // The tests run from left to right, so the filter is built only for a real, filled row. Two
    // e-mails of the same owner with the same date and time give a count of 2 and are refused,
    // since the row cannot tell them apart.
    if (riga < 0 || m_email->RigaVuota(riga) || !lista.Carica(filtroRiga(riga)) || lista.Conta() != 1) {
        core::Informa(u"Email non trovata in archivio."_qs);
        return;
    }
    // Tested again because the viewer may have been uninstalled after the button was shown.
    if (g_visualizzatore)
        g_visualizzatore->Apri(*lista.GetItem(0));
}

void TFR_EmailInviate::SB_Del_EmailClick()
{
    const QModelIndexList righe = ASG_Email->selectionModel()->selectedRows();
    if (righe.size() != 1) {
        core::Informa(u"E' necessario selezionare una sola email"_qs);
        return;
    }
    const int riga = righe.first().row();
    // The stored e-mail goes first and the row only after that succeeds, so a failed deletion
    // leaves the row in the grid.
    if (m_email->RigaVuota(riga) || !records::EliminaUnica(filtroRiga(riga), m_db)) {
        core::Informa(u"Email non trovata in archivio."_qs);
        return;
    }
    m_email->RimuoviRiga(riga);
    m_email->AssicuraRigaVuota();
    core::Informa(u"Email eliminata con successo."_qs);
}

} // namespace vorkan::forms
