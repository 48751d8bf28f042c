/*
 * Shows the head counts in a grid and adds, changes or removes entries in the list lent by the
 * window. A row is identified by year and site code together: Mostra stores both as user data, and
 * selezionato uses them to get back from the current line to the record. The three button handlers
 * share the same ending, ListeModificate and then Mostra, reached only when something has changed.
 * Imposta must come first, since without a list the handlers and Mostra do nothing.
 */
#include "forms/registry/fr_aziendanumerodipendenti.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda_nr_dip.h"
#include "records/company/numerodipendenti.h"
#include "records/company/stabilimento.h"

#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

TFR_AziendaNumeroDipendenti::TFR_AziendaNumeroDipendenti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_NrDip"_qs);
    ASG_NrDip = CreaGrigliaElenco(
        this, u"ASG_NrDip"_qs,
        {u"Anno"_qs, u"Stabilimento"_qs, u"Maschi 30/06"_qs, u"Femm. 30/06"_qs, u"Maschi 31/12"_qs, u"Femm. 31/12"_qs});
    const auto pulsante = [this](const QString &nome, const QString &testo, const QString &suggerimento) {
        QToolButton *b = core::CreaPulsanteRapido(this, nome, testo);
        b->setToolTip(suggerimento);
        return b;
    };
    SB_AddNrDip = pulsante(u"SB_AddNrDip"_qs, u"Aggiungi"_qs, u"Aggiunge uno stabilimento all'azienda"_qs);
    SB_EditNrDip = pulsante(u"SB_EditNrDip"_qs, u"Modifica"_qs, u"Modifica lo stabilimento selezionato"_qs);
    SB_DelNrDip = pulsante(u"SB_DelNrDip"_qs, u"Cancella"_qs, u"Cancella lo stabilimento selezionato"_qs);
    DisponiSchedaElenco(this, {SB_AddNrDip, SB_EditNrDip, SB_DelNrDip}, ASG_NrDip);
    connect(SB_AddNrDip, &QToolButton::clicked, this, &TFR_AziendaNumeroDipendenti::aggiungi);
    connect(SB_EditNrDip, &QToolButton::clicked, this, &TFR_AziendaNumeroDipendenti::modifica);
    connect(SB_DelNrDip, &QToolButton::clicked, this, &TFR_AziendaNumeroDipendenti::elimina);
}

// The references are kept as pointers, so both lists must outlive their use here. They are set
// together, which lets Mostra test m_numeri alone before it also reads m_stabilimenti.
void TFR_AziendaNumeroDipendenti::Imposta(records::TRL_Azi_Nr_Dip &numeri,
                                          const records::TRL_Azi_Stabilimento &stabilimenti, core::Database *db)
{
    m_numeri = &numeri;
    m_stabilimenti = &stabilimenti;
    m_db = db;
    Mostra();
}

void TFR_AziendaNumeroDipendenti::Mostra()
{
    if (!m_numeri)
        return;
    const records::TRL_Azi_Nr_Dip &lista = *m_numeri;
    ASG_NrDip->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        const records::TR_Azi_Nr_Dip *n = lista.Elemento(r);
        // The name stays empty when the row has site code 0 or when no site in the list has its
        // code.
        QString sito;
        for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
            if (m_stabilimenti->Elemento(i)->GetCOD_STA() == n->GetCOD_STAB() && n->GetCOD_STAB() != 0)
                sito = m_stabilimenti->Elemento(i)->GetDescrizioneCompleta();
        }
        ScriviCella(ASG_NrDip, r, 0, QString::number(n->GetANNO()));
        ASG_NrDip->item(r, 0)->setData(Qt::UserRole, n->GetANNO());
        ScriviCella(ASG_NrDip, r, 1, sito);
        // The code is stored even when the name is blank. A row for 2023 without a site keeps 2023
        // and 0, and selezionato finds it by that pair.
        ASG_NrDip->item(r, 1)->setData(Qt::UserRole, n->GetCOD_STAB());
        ScriviCella(ASG_NrDip, r, 2, QString::number(n->GetM_30_06()));
        ScriviCella(ASG_NrDip, r, 3, QString::number(n->GetF_30_06()));
        ScriviCella(ASG_NrDip, r, 4, QString::number(n->GetM_31_12()));
        ScriviCella(ASG_NrDip, r, 5, QString::number(n->GetF_31_12()));
    }
}

records::TR_Azi_Nr_Dip *TFR_AziendaNumeroDipendenti::selezionato()
{
    const int riga = ASG_NrDip->currentRow();
    // Year 0 stands for no current line, and the return below also keeps the item lookups that
    // follow from running with a row of -1.
    const int anno = riga < 0 ? 0 : ASG_NrDip->item(riga, 0)->data(Qt::UserRole).toInt();
    if (anno == 0) {
        core::Informa(u"Anno non valorizzato."_qs);
        return nullptr;
    }
    const int sito = ASG_NrDip->item(riga, 1)->data(Qt::UserRole).toInt();
    // The list is searched by key and not by row index, so the result does not rest on grid and
    // list having the same order.
    for (int i = 0; i < m_numeri->Conta(); ++i) {
        records::TR_Azi_Nr_Dip *n = m_numeri->Elemento(i);
        if (n->GetANNO() == anno && n->GetCOD_STAB() == sito)
            return n;
    }
    core::Informa(u"Non è stato trovato nessun anno per dipendenti azienda in memoria"_qs);
    return nullptr;
}

void TFR_AziendaNumeroDipendenti::aggiungi()
{
    if (!m_numeri)
        return;
    // The new record belongs to this function until the dialog is accepted; on a cancel the
    // unique_ptr destroys it and the list is untouched.
    auto numero = std::make_unique<records::TR_Azi_Nr_Dip>(core::tstrInsert, m_db);
    numero->SetCOD_AZI(m_azienda);
    if (!ApriNrDipendentiAzienda(*numero, window()))
        return;
    // Ownership passes to the list here, and numero is empty from now on.
    m_numeri->Aggiungi(std::move(numero));
    emit ListeModificate();
    Mostra();
}

void TFR_AziendaNumeroDipendenti::modifica()
{
    // The record edited is the one in the list, so an accepted dialog needs only the signal and
    // the redraw.
    records::TR_Azi_Nr_Dip *numero = m_numeri ? selezionato() : nullptr;
    if (numero && ApriNrDipendentiAzienda(*numero, window())) {
        emit ListeModificate();
        Mostra();
    }
}

void TFR_AziendaNumeroDipendenti::elimina()
{
    if (!m_numeri || !core::Chiedi(u"Sei sicuro di voler cancellare il record correntemente selezionato?"_qs))
        return;
    records::TR_Azi_Nr_Dip *numero = selezionato();
    if (!numero)
        return;
    // The pointer leads into the list and may no longer be valid after this call, so nothing below
    // uses it.
    TogliDallaLista(*m_numeri, numero);
    emit ListeModificate();
    Mostra();
}

} // namespace vorkan::forms
