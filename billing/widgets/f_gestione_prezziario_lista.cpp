/*
 * Shows one price list in a grid and carries out the changes the user makes to it. Owner and kind,
 * fixed at construction, select the entries that Carica reads and go along with each write. The
 * first cell of a row also carries the item's code and its amount in units, from which the edit
 * and delete actions identify the entry. Adding and importing read the whole list again, while
 * editing and deleting adjust just the affected row. The two entry functions for companies and for
 * the general tariff check the user's rights before they open the window.
 */
#include "billing/widgets/f_gestione_prezziario_lista.h"

#include "billing/importi.h"
#include "billing/prezziario.h"
#include "billing/widgets/f_gestione_prezziario_singolo.h"
#include "billing/widgets/f_prezziario_lista_123.h"
#include "core/base/codici.h"
#include "core/base/globali.h"
#include "core/base/money.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "records/company/prezziario.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

// Qt::UserRole on the same cell already holds the item's code, so the amount needs a role of its
// own.
constexpr int kRuoloImporto = Qt::UserRole + 1;

QString Nome(int tipo)
{
    return tipo == int(core::TipoTabella::ServizioAzienda) ? u"Servizi"_qs
        : IsTipoVaccinazioni(tipo)                                ? u"Vaccinazioni"_qs
                                                            : u"Esami"_qs;
}

} // namespace

// For services the general tariff gives "Tariffario generale Servizi", a company "Tariffario
// Servizi x azienda".
QString TitoloPrezziario(int proprietario, int tipo)
{
    return proprietario == kTariffarioGenerale ? u"Tariffario generale "_qs + Nome(tipo)
                                               : u"Tariffario "_qs + Nome(tipo) + u" x azienda"_qs;
}

// Builds the window with an empty grid. Nothing is read until Carica is called, which has to
// happen before exec for the entries to show.
TF_Gestione_Prezziario_Lista::TF_Gestione_Prezziario_Lista(int proprietario, int tipo, QWidget *parent)
    : DialogoBase(parent)
    , m_proprietario(proprietario)
    , m_tipo(tipo)
{
    setObjectName(u"F_Gestione_Prezziario_Lista"_qs);
    setWindowTitle(TitoloPrezziario(proprietario, tipo));
    resize(560, 420);
    P_Top = new QWidget(this);
    P_Top->setObjectName(u"P_Top"_qs);
    PSB_Nuovo = core::CreaPulsante(P_Top, u"PSB_Nuovo"_qs, u"&Nuovo"_qs);
    PSB_Modifica = core::CreaPulsante(P_Top, u"PSB_Modifica"_qs, u"&Modifica"_qs);
    PSB_Cancella = core::CreaPulsante(P_Top, u"PSB_Cancella"_qs, u"&Cancella"_qs);
    PSB_Importa = core::CreaPulsante(P_Top, u"PSB_Importa"_qs, u"&Importa"_qs);
    PSB_Esci = core::CreaPulsante(P_Top, u"PSB_Esci"_qs, u"&Esci"_qs);
    auto *barra = new QHBoxLayout(P_Top);
    barra->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *p : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Importa, PSB_Esci})
        barra->addWidget(p);
    barra->addStretch();
    // Only a company can import, and companies have positive codes while tariffs are negative
    // owners.
    PSB_Importa->setVisible(proprietario > 0);

    const QString prima = tipo == int(core::TipoTabella::ServizioAzienda) ? u"Servizio"_qs
        : IsTipoVaccinazioni(tipo)                                               ? u"Descrizione"_qs
                                                                           : u"Esame"_qs;
    ASG_Prezziario = forms::CreaGrigliaElenco(this, u"ASG_Prezziario"_qs, {prima, u"Importo"_qs, u"Iva"_qs});
    ASG_Prezziario->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_Top);
    layout->addWidget(ASG_Prezziario);

    connect(PSB_Nuovo, &QPushButton::clicked, this, &TF_Gestione_Prezziario_Lista::PSB_NuovoClick);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_Gestione_Prezziario_Lista::PSB_ModificaClick);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_Gestione_Prezziario_Lista::PSB_CancellaClick);
    connect(PSB_Importa, &QPushButton::clicked, this, &TF_Gestione_Prezziario_Lista::PSB_ImportaClick);
    // Leaving through reject loses nothing, since each change has already been written by then.
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::reject);
}

// Can be called again at any time: the grid is emptied first and rebuilt from the stored entries.
// The selection goes with the old rows, so a caller that wants one must set it afterwards.
bool TF_Gestione_Prezziario_Lista::Carica()
{
    // With sorting on, the table may move a row as soon as a cell is written, and r would then
    // point at another entry for the cells that follow.
    ASG_Prezziario->setSortingEnabled(false);
    ASG_Prezziario->setRowCount(0);
    core::TFiltroAziendaPrezziario filtro;
    filtro.SetCOD_AZI(m_proprietario);
    filtro.SetTIPO(m_tipo);
    records::TRL_Azi_Prezziario lista;
    // False without an error text means a list with no entries, which is valid and leaves the grid
    // empty. Only a text marks a failed read.
    if (!lista.Carica(filtro, false) && !lista.GetUltimoErrore().isEmpty()) {
        forms::MostraErroreLettura(lista.GetUltimoErrore());
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Azi_Prezziario *voce = lista.Elemento(i);
        // Vaccinations have a single price and no item to name, so the fixed text stands. For the
        // other kinds a missing item gives an empty description; the row still appears with its
        // code, so it can be edited or deleted.
        QString descrizione = u"Vaccinazioni"_qs;
        if (m_tipo == int(core::TipoTabella::Esame))
            descrizione = voce->GetEsame() ? voce->GetEsame()->GetDESCRIZ() : QString();
        else if (m_tipo == int(core::TipoTabella::ServizioAzienda))
            descrizione = voce->GetServizio() ? voce->GetServizio()->GetDESCRIZ() : QString();
        const int r = ASG_Prezziario->rowCount();
        ASG_Prezziario->insertRow(r);
        forms::ScriviCella(ASG_Prezziario, r, 0, descrizione);
        forms::ScriviCella(ASG_Prezziario, r, 1, TestoImporto(voce->GetPREZZO()));
        forms::ScriviCella(ASG_Prezziario, r, 2, QString::number(voce->GetIVA()));
        QTableWidgetItem *prima = ASG_Prezziario->item(r, 0);
        prima->setData(Qt::UserRole, voce->GetCODICE());
        // Column 1 holds formatted text for display only. The units are the exact value from which
        // PSB_ModificaClick rebuilds the amount.
        prima->setData(kRuoloImporto, QVariant::fromValue(voce->GetPREZZO().Units()));
        QFont grassetto = prima->font();
        grassetto.setBold(true);
        prima->setFont(grassetto);
    }
    // Sorting comes last and moves whole rows, so a row number no longer matches the position in
    // lista. The code in the first cell is what links row and entry.
    ASG_Prezziario->sortItems(0);
    return true;
}

// The table can keep a current row while nothing is highlighted. Asking for the selection too
// keeps edit and delete from acting on a row the user does not see as chosen; -1 means none.
int TF_Gestione_Prezziario_Lista::rigaScelta() const
{
    const int r = ASG_Prezziario->currentRow();
    return r >= 0 && r < ASG_Prezziario->rowCount() && ASG_Prezziario->item(r, 0)->isSelected() ? r : -1;
}

// Searches by code because sorting decides the row. If the code is not found, the selection stays
// as it is.
void TF_Gestione_Prezziario_Lista::selezionaCodice(int codice)
{
    for (int r = 0; r < ASG_Prezziario->rowCount(); ++r) {
        if (ASG_Prezziario->item(r, 0)->data(Qt::UserRole).toInt() == codice) {
            ASG_Prezziario->selectRow(r);
            return;
        }
    }
}

void TF_Gestione_Prezziario_Lista::PSB_NuovoClick()
{
    // The list of vaccinations holds a single amount, so a second entry is refused before the
    // editor opens; the existing one is changed with "Modifica".
    if (IsTipoVaccinazioni(m_tipo) && ASG_Prezziario->rowCount() > 0) {
        core::Informa(u"Per le vaccinazioni è possibile impostare solo un importo."_qs);
        return;
    }
    int codice = 0, iva = 0;
    core::Money importo;
    // Code 0 opens the editor on a new entry. It saves the entry itself and hands back the stored
    // code in codice.
    if (!ApriPrezzoSingolo(m_proprietario, m_tipo, codice, iva, importo, this))
        return;
    (void)Carica();
    // Saving may have replaced an existing entry of the same item, so the list was read again
    // rather than a row added. The row is then found by code, wherever sorting has put it.
    selezionaCodice(codice);
}

void TF_Gestione_Prezziario_Lista::PSB_ModificaClick()
{
    const int r = rigaScelta();
    if (r < 0) {
        core::Informa(u"Non è stato selezionato nessun esame / importo."_qs);
        return;
    }
    int codice = ASG_Prezziario->item(r, 0)->data(Qt::UserRole).toInt();
    int iva = ASG_Prezziario->item(r, 2)->text().toInt();
    // The amount comes from the stored units, not from the text of column 1, which avoids reading
    // a formatted number back.
    core::Money importo = core::Money::FromUnits(ASG_Prezziario->item(r, 0)->data(kRuoloImporto).toLongLong());
    if (!ApriPrezzoSingolo(m_proprietario, m_tipo, codice, iva, importo, this))
        return;
    // The editor does not let the item of an existing entry change, so description, sort position
    // and code stay valid and no reload is needed.
    forms::ScriviCella(ASG_Prezziario, r, 1, TestoImporto(importo));
    forms::ScriviCella(ASG_Prezziario, r, 2, QString::number(iva));
    // The units must follow the text, or the next edit of this row would start from the old
    // amount.
    ASG_Prezziario->item(r, 0)->setData(kRuoloImporto, QVariant::fromValue(importo.Units()));
}

void TF_Gestione_Prezziario_Lista::PSB_CancellaClick()
{
    const int r = rigaScelta();
    if (r < 0) {
        core::Informa(u"Non è stato selezionato nessun esame / importo."_qs);
        return;
    }
    // Any answer other than yes leaves the entry in place.
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare l'esame / importo selezionato?"_qs,
                              {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    QString errore;
    // The row goes only after the stored entry is gone, so the grid does not lose an entry that
    // still exists.
    if (!EliminaPrezzo(m_proprietario, m_tipo, ASG_Prezziario->item(r, 0)->data(Qt::UserRole).toInt(), errore)) {
        core::Informa(u"Errori rulevati durante la cancellazione."_qs);
        return;
    }
    core::Informa(u"Cancellazione effettuata."_qs);
    ASG_Prezziario->removeRow(r);
}

void TF_Gestione_Prezziario_Lista::PSB_ImportaClick()
{
    int tariffario = -1;
    // The owner is tested first, so for a tariff the chooser does not even open.
    if (m_proprietario <= 0 || !ScegliTariffario(m_tipo, tariffario, false, this))
        return;
    QString errore;
    // A failure is told, but the list is read again in either case, so the grid shows what is
    // stored after the attempt.
    if (!ImportaTariffario(m_proprietario, m_tipo, tariffario, errore))
        forms::MostraErroreMemorizzazione(errore);
    (void)Carica();
}

// Checks no rights; that is up to the callers. The result of Carica is ignored, so after a failed
// read the window still opens, with an empty grid.
void ApriTariffario(int proprietario, int tipo, QWidget *parent)
{
    TF_Gestione_Prezziario_Lista finestra(proprietario, tipo, parent);
    (void)finestra.Carica();
    finestra.exec();
}

void ApriTariffarioAzienda(int azienda, int tipo, QWidget *parent)
{
    // A new company has no code under which prices could be stored, and owners below zero stand
    // for tariffs. This test therefore comes before the one on rights.
    if (azienda <= 0) {
        core::Informa(u"E' possibile impostare il prezziario solo dopo aver confermato l'inserimento dell'azienda col bottone"
                " Conferma."_qs);
        return;
    }
    if (core::GetTipoUtente(core::UtenteCorrente) != core::tuAmministratore) {
        core::Informa(u"Funzione non consentita ad un utente che non ha diritti amministrativi."_qs);
        return;
    }
    ApriTariffario(azienda, tipo, parent);
}

// The owner is a tariff here, so the window opens without the import button.
void ApriTariffarioGenerale(int tipo, QWidget *parent)
{
    if (core::VerificaDirittiAmministrativi())
        ApriTariffario(kTariffarioGenerale, tipo, parent);
}

} // namespace vorkan::billing
