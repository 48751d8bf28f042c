// The visit window's further exams: the grid of the linked exam visits and its three buttons.

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/apertura.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/visita.h"
#include "services/accertamentiintegrativi.h"
#include "services/lock.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

constexpr int kColonnaCodiceAccertamento = 3;

// Whether another user holds the visit; told, with the holder, when so.
bool AccertamentoBloccato(int codice, core::Database *db)
{
    QString utente;
    if (!services::ControllaLock(u"VISITE"_qs, codice, utente, db))
        return false;
    core::Informa(services::MessaggioRecordBloccato(utente));
    return true;
}

} // namespace

void TF_Visita::creaAccertamentiIntegrativi()
{
    Ui_F_Visita &u = ui;
    auto *l = new QVBoxLayout(u.TS_AccInt);
    auto *pulsanti = new QHBoxLayout;
    u.SB_AddAccInt = Pulsante(u.TS_AccInt, u"SB_AddAccInt"_qs, u"Nuovo"_qs);
    u.SB_ModAccInt = Pulsante(u.TS_AccInt, u"SB_ModAccInt"_qs, u"Modifica"_qs);
    u.SB_DelAccInt = Pulsante(u.TS_AccInt, u"SB_DelAccInt"_qs, u"Cancella"_qs);
    for (QToolButton *b : {u.SB_AddAccInt, u.SB_ModAccInt, u.SB_DelAccInt})
        pulsanti->addWidget(b);
    pulsanti->addStretch();
    l->addLayout(pulsanti);
    u.ASG_AccInt = costruzionevisita::GrigliaSottorecord(u.TS_AccInt, u"ASG_AccInt"_qs,
                                                         {u"Data"_qs, u"Esame"_qs, u"Risultato"_qs, u"Codice"_qs});
    u.ASG_AccInt->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->addWidget(u.ASG_AccInt, 1);
}

void TF_Visita::collegaAccertamentiIntegrativi()
{
    connect(ui.SB_AddAccInt, &QToolButton::clicked, this, &TF_Visita::SB_AddAccIntClick);
    connect(ui.SB_ModAccInt, &QToolButton::clicked, this, &TF_Visita::SB_ModAccIntClick);
    connect(ui.SB_DelAccInt, &QToolButton::clicked, this, &TF_Visita::SB_DelAccIntClick);
    connect(ui.ASG_AccInt, &QTableWidget::cellDoubleClicked, this, &TF_Visita::SB_ModAccIntClick);
}

void TF_Visita::CaricaGrigliaAccertamentiIntegrativi()
{
    QTableWidget *g = ui.ASG_AccInt;
    g->clearContents();
    g->setRowCount(1);
    if (m_codiceVisita <= 0)
        return;
    QList<services::AccertamentoIntegrativo> righe;
    if (const core::Esito e = services::ElencaAccertamentiIntegrativi(m_codiceAzienda, m_codiceVisita, righe, m_db); !e) {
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

std::unique_ptr<records::TR_Visita> TF_Visita::caricaVisitaAccertamento(int codice)
{
    records::TRL_Visita lista(m_db);
    core::TFiltroVisita filtro;
    filtro.SetCodice(codice);
    filtro.SetCOD_AZI(m_codiceAzienda);
    if (!lista.Carica(filtro, {}, false, true)) {
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(u"Impossibile caricare la visita."_qs, lista.GetUltimoErrore());
        return nullptr;
    }
    auto righe = lista.Rilascia();
    auto visita = std::unique_ptr<records::TR_Visita>(static_cast<records::TR_Visita *>(righe.front().release()));
    visita->SetStato(core::tstrUpdate);
    return visita;
}

int TF_Visita::codiceAccertamentoSelezionato() const
{
    const int riga = ui.ASG_AccInt->currentRow();
    const QTableWidgetItem *cella = riga >= 0 ? ui.ASG_AccInt->item(riga, kColonnaCodiceAccertamento) : nullptr;
    return cella ? cella->text().toInt() : 0;
}

bool TF_Visita::NuovaVisitaAccertamento(const QString &dottore, int &codice, const AggiuntaNuovaVisita &collega)
{
    QDate nessunaData;
    return ApriNuovaVisita(m_codiceAzienda, m_codiceDipendente, dottore, nessunaData, codice, this, m_db, collega);
}

bool TF_Visita::ApriVisitaAccertamento(records::TR_Visita &visita, bool nuova, bool &memorizzata)
{
    return ApriVisita(visita, m_codiceReparto, false, nuova, this, &memorizzata);
}

void TF_Visita::SB_AddAccIntClick()
{
    int codice = 0;
    // Linked in the creation's unit of work: no exam visit stays that no visit lists.
    const auto collega = [this](int nuovo) {
        return records::CollegaAccertamento(m_codiceAzienda, m_codiceVisita, nuovo, m_db);
    };
    if (!NuovaVisitaAccertamento(ui.Panel3->Firma().trimmed(), codice, collega) || codice <= 0)
        return;
    std::unique_ptr<records::TR_Visita> nuova = caricaVisitaAccertamento(codice);
    if (!nuova)
        return;
    bool memorizzata = false;
    // Annulla after a Salva keeps what the Salva wrote; only a window that stored nothing
    // takes the exam visit away with it.
    if (!ApriVisitaAccertamento(*nuova, true, memorizzata) && !memorizzata)
        if (const core::Esito e = services::CancellaAccertamentoIntegrativo(*nuova, m_codiceVisita); !e)
            core::Errore(e.messaggio, e.dettagli);
    CaricaGrigliaAccertamentiIntegrativi();
}

void TF_Visita::SB_ModAccIntClick()
{
    const int codice = codiceAccertamentoSelezionato();
    if (codice <= 0)
        return;
    if (std::unique_ptr<records::TR_Visita> visita = caricaVisitaAccertamento(codice))
        if (bool memorizzata = false; !AccertamentoBloccato(codice, m_db))
            (void)ApriVisitaAccertamento(*visita, false, memorizzata);
    CaricaGrigliaAccertamentiIntegrativi();
}

void TF_Visita::SB_DelAccIntClick()
{
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare l' Accertamento integrativo selezionato?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    const int riga = ui.ASG_AccInt->currentRow();
    const int codice = codiceAccertamentoSelezionato();
    if (codice <= 0)
        return;
    std::unique_ptr<records::TR_Visita> visita = caricaVisitaAccertamento(codice);
    if (!visita || AccertamentoBloccato(codice, m_db))
        return;
    if (const core::Esito e = services::CancellaAccertamentoIntegrativo(*visita, m_codiceVisita); !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    CaricaGrigliaAccertamentiIntegrativi();
    ui.ASG_AccInt->setCurrentCell(std::min(riga, ui.ASG_AccInt->rowCount() - 1), 0);
    core::Informa(u"Cancellazione effettuata"_qs);
}

} // namespace vorkan::forms
