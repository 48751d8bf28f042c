/*
 * Lists a company's sites in a grid and adds, changes or deletes them in the list lent by the
 * caller. The selected row is matched to its site by description, since the grid runs opposite to
 * the list and leaves out deleted entries. Additions and changes stay in memory and are announced
 * with ListeModificate. Deletion differs: a stored site is first removed through its record, and
 * leaves the list only if that succeeds.
 */
#include "forms/registry/fr_aziendastabilimenti.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_gestione_stabilimenti.h"
#include "records/company/stabilimento.h"

#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// Places in the constructor's header list, counted from 0. The description column is the one that
// leads from a row to its site, so moving it means changing the number here.
constexpr int kColonnaCodice = 0;
constexpr int kColonnaDescrizione = 1;

} // namespace

TFR_AziendaStabilimenti::TFR_AziendaStabilimenti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Stabilimenti"_qs);
    QWidget *s = this;
    ASG_Stabilimenti = CreaGrigliaElenco(
        s, u"ASG_Stabilimenti"_qs,
        {u"Cod."_qs, u"Descrizione"_qs, u"Comune"_qs, u"Prov."_qs, u"CAP"_qs, u"Indirizzo"_qs, u"Telefono"_qs});
    SB_AddStab = core::CreaPulsanteRapido(s, u"SB_AddStab"_qs, u"Aggiungi"_qs);
    SB_AddStab->setToolTip(u"Aggiunge uno stabilimento all'azienda"_qs);
    SB_EditStab = core::CreaPulsanteRapido(s, u"SB_EditStab"_qs, u"Modifica"_qs);
    SB_EditStab->setToolTip(u"Modifica lo stabilimento selezionato"_qs);
    SB_DelStab = core::CreaPulsanteRapido(s, u"SB_DelStab"_qs, u"Cancella"_qs);
    SB_DelStab->setToolTip(u"Cancella lo stabilimento selezionato"_qs);
    DisponiSchedaElenco(s, {SB_AddStab, SB_EditStab, SB_DelStab}, ASG_Stabilimenti);
    connect(SB_AddStab, &QToolButton::clicked, this, &TFR_AziendaStabilimenti::aggiungi);
    connect(SB_EditStab, &QToolButton::clicked, this, &TFR_AziendaStabilimenti::modifica);
    connect(SB_DelStab, &QToolButton::clicked, this, &TFR_AziendaStabilimenti::elimina);
    // The signal carries row and column, which the slot takes no part of: Qt drops extra
    // arguments, and modifica works from the current row.
    connect(ASG_Stabilimenti, &QTableWidget::cellDoubleClicked, this, &TFR_AziendaStabilimenti::modifica);
}

void TFR_AziendaStabilimenti::Imposta(records::TRL_Azi_Stabilimento &stabilimenti, core::Database *db)
{
    // Has to run before a site is added, because aggiungi uses the list without a test. Only the
    // address is kept.
    m_stabilimenti = &stabilimenti;
    m_db = db;
    Mostra();
}

void TFR_AziendaStabilimenti::Mostra()
{
    if (!m_stabilimenti)
        return;
    // Emptied first, because the rows are inserted rather than overwritten and the old ones would
    // pile up below. A list of A, B, C ends up as C, B, A, so row 0 is element 2 and a row number
    // is no index into the list.
    ASG_Stabilimenti->setRowCount(0);
    for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
        const records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
        if (sito->GetStato() == core::tstrDelete)
            continue;
        // Each site goes on top, as the grid has always shown them.
        ASG_Stabilimenti->insertRow(0);
        const QStringList celle{QString::number(sito->GetCOD_STA()), sito->GetDES_STA(), sito->GetCOM_STA(),
                                sito->GetPRO_STA(), sito->GetCAP_STA(), sito->GetIND_STA(), sito->GetTEL_STA()};
        for (int c = 0; c < celle.size(); ++c)
            ScriviCella(ASG_Stabilimenti, 0, c, celle.at(c));
        ASG_Stabilimenti->item(0, kColonnaCodice)->setData(Qt::UserRole, sito->GetCOD_STA());
    }
}

records::TR_Azi_Stabilimento *TFR_AziendaStabilimenti::selezionato(bool mostraErrori)
{
    const int riga = ASG_Stabilimenti->currentRow();
    // With no current row the number is -1 and the description stays empty, which ends in the same
    // message as a blank cell.
    const QTableWidgetItem *cella = riga < 0 ? nullptr : ASG_Stabilimenti->item(riga, kColonnaDescrizione);
    const QString descrizione = cella ? cella->text() : QString();
    if (descrizione.isEmpty()) {
        if (mostraErrori)
            core::Informa(u"Stabilimento non valorizzato."_qs);
        return nullptr;
    }
    for (int i = 0; i < m_stabilimenti->Conta(); ++i) {
        records::TR_Azi_Stabilimento *sito = m_stabilimenti->Elemento(i);
        // The first match in list order wins, so the lookup relies on descriptions that differ.
        // Deleted entries are passed over because they have no row in the grid.
        if (sito->GetStato() != core::tstrDelete && sito->GetDES_STA() == descrizione)
            return sito;
    }
    if (mostraErrori)
        core::Informa(u"Non è stato trovato nessuno stabilimento in memoria"_qs);
    return nullptr;
}

namespace {

void selezionaPerDescrizione(QTableWidget *griglia, const QString &descrizione)
{
    for (int r = 0; r < griglia->rowCount(); ++r) {
        if (griglia->item(r, kColonnaDescrizione)->text() == descrizione) {
            griglia->selectRow(r);
            return;
        }
    }
}

} // namespace

void TFR_AziendaStabilimenti::aggiungi()
{
    auto sito = std::make_unique<records::TR_Azi_Stabilimento>(core::tstrInsert, m_db);
    sito->SetCOD_AZI(m_azienda);
    // Code 0 tells the dialog that the company is not saved yet. On a cancel the new site is
    // dropped with its unique_ptr.
    if (!ApriStabilimento(*sito, m_azienda == 0, this))
        return;
    // Copied before the move, after which the pointer must not be read; the new row is found by
    // this text after the redraw.
    const QString descrizione = sito->GetDES_STA();
    m_stabilimenti->Aggiungi(std::move(sito));
    emit ListeModificate();
    Mostra();
    selezionaPerDescrizione(ASG_Stabilimenti, descrizione);
}

void TFR_AziendaStabilimenti::modifica()
{
    records::TR_Azi_Stabilimento *sito = selezionato(true);
    if (!sito || !ApriStabilimento(*sito, m_azienda == 0, this))
        return;
    emit ListeModificate();
    Mostra();
    // The site is read again after the signal, so whoever handles ListeModificate must not take it
    // out of the list. Its description may have changed in the dialog, hence the fresh read.
    selezionaPerDescrizione(ASG_Stabilimenti, sito->GetDES_STA());
}

void TFR_AziendaStabilimenti::elimina()
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare lo stabilimento correntemente selezionato?"_qs))
        return;
    const int riga = ASG_Stabilimenti->currentRow();
    const QTableWidgetItem *cella = riga < 0 ? nullptr : ASG_Stabilimenti->item(riga, kColonnaDescrizione);
    if (!cella || cella->text().isEmpty()) {
        core::Informa(u"Stabilimento non valorizzato."_qs);
        return;
    }
    // The main site is known by its fixed name alone and asks for a second confirmation; it is not
    // barred from deletion.
    if (cella->text() == QString::fromUtf16(records::TR_Azi_Stabilimento::NomeStabilimentoPrincipale)
        && !core::Chiedi(
            u"Lo STABILIMENTO PRINCIPALE non andrebbe mai cancellato. Sei sicuro di voler proseguire nella "
            u"cancellazione?"_qs))
        return;
    records::TR_Azi_Stabilimento *sito = selezionato(true);
    if (!sito)
        return;
    // A site not stored yet has no references and no row: it only leaves the list.
    if (sito->GetStato() != core::tstrInsert) {
        QStringList riferimenti;
        // The call fills the list of references as it checks, and these become the details of the
        // message. The site keeps its state when the answer is no.
        if (!records::TR_Azi_Stabilimento::IsEliminabile(m_azienda, sito->GetCOD_STA(), riferimenti, m_db)) {
            core::MostraMessaggio(u"Non è possibile cancellare lo stabilimento corrente perchè referenziato."_qs,
                                  {core::mbOk}, core::TipoMessaggio::Informazioni, riferimenti.join(u"\r\n"_qs));
            return;
        }
        sito->SetStato(core::tstrDelete);
        if (!sito->Cancella()) {
            // The state goes back because the site is still stored: left as deleted, Mostra and
            // selezionato would pass over it although it exists.
            sito->SetStato(core::tstrUpdate);
            MostraErroreMemorizzazione(sito->GetUltimoErrore());
            return;
        }
    }
    // Reached at once by a site that was never stored, and by a stored one only after its deletion
    // succeeded.
    TogliDallaLista(*m_stabilimenti, sito);
    emit ListeModificate();
    Mostra();
}

} // namespace vorkan::forms
