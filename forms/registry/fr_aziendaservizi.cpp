/*
 * Draws a company's services in a grid and edits the list behind it, which belongs to the caller.
 * Imposta lends the list; the buttons then change it, send ListeModificate and draw the grid again
 * from it. A grid row leads back to its service by code and date, not by position, so both must
 * stay readable from the cells. Adding and changing go through the dialog of the installed
 * billing, while removal works without it. The code here changes the list in memory and leaves
 * storing to its owner.
 */
#include "forms/registry/fr_aziendaservizi.h"

#include "core/base/codici.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/files/impostazioni.h"
#include "core/ui/dialogobase.h"
#include "forms/registry/campiform.h"
#include "forms/registry/fatturazioneazienda.h"
#include "records/company/servizi.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

namespace vorkan::forms {

namespace {

// Columns count from 0 in the header list given by the constructor: "Data" is 0, "Servizio" 1,
// "Dottore" 8. A column added or moved there has to be matched here and in the order of the cells
// in Mostra, or the wrong column would be hidden and the code kept in the wrong cell.
constexpr int kColonnaServizio = 1;
constexpr int kColonnaDottore = 8;

} // namespace

TFR_AziendaServizi::TFR_AziendaServizi(bool piuDottori, QWidget *parent)
    : QWidget(parent)
    , m_piuDottori(piuDottori)
{
    setObjectName(u"TS_Servizi"_qs);
    ASG_Servizi = CreaGrigliaElenco(this, u"ASG_Servizi"_qs,
                                    {u"Data"_qs, u"Servizio"_qs, u"Nr."_qs, u"Ore"_qs, u"Importo S."_qs, u"Iva"_qs,
                                     u"Data scadenza"_qs, u"Note"_qs, u"Dottore"_qs});
    ASG_Servizi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Hidden rather than left out, so the column numbers are the same with one doctor or several.
    ASG_Servizi->setColumnHidden(kColonnaDottore, !m_piuDottori);
    SB_AddServizio = core::CreaPulsanteRapido(this, u"SB_AddServizio"_qs, u"Aggiungi"_qs);
    SB_EditServizio = core::CreaPulsanteRapido(this, u"SB_EditServizio"_qs, u"Modifica"_qs);
    SB_DelServizio = core::CreaPulsanteRapido(this, u"SB_DelServizio"_qs, u"Cancella"_qs);
    SB_TariffarioEsami = core::CreaPulsanteRapido(this, u"SB_TariffarioEsami"_qs, u"Tariffario Esami"_qs);
    SB_TariffarioServizi = core::CreaPulsanteRapido(this, u"SB_TariffarioServizi"_qs, u"Tariffario Servizi"_qs);
    SB_TariffarioVaccinazioni = core::CreaPulsanteRapido(this, u"SB_TariffarioVaccinazioni"_qs,
                                                         u"Tariffario Vaccinazioni"_qs);
    // Adding and editing a service and the price lists are the billing's: shown once it is installed.
    for (QToolButton *b :
         {SB_AddServizio, SB_EditServizio, SB_TariffarioEsami, SB_TariffarioServizi, SB_TariffarioVaccinazioni})
        b->setVisible(GetFatturazioneAzienda() != nullptr);
    DisponiSchedaElenco(this,
                        {SB_AddServizio, SB_EditServizio, SB_DelServizio, SB_TariffarioEsami, SB_TariffarioServizi,
                         SB_TariffarioVaccinazioni},
                        ASG_Servizi);
    connect(SB_AddServizio, &QToolButton::clicked, this, &TFR_AziendaServizi::aggiungi);
    connect(SB_EditServizio, &QToolButton::clicked, this, &TFR_AziendaServizi::modifica);
    connect(SB_DelServizio, &QToolButton::clicked, this, &TFR_AziendaServizi::elimina);
    for (auto [pulsante, tipo] : {std::pair{SB_TariffarioEsami, core::TipoTabella::Esame},
                                  std::pair{SB_TariffarioServizi, core::TipoTabella::ServizioAzienda},
                                  std::pair{SB_TariffarioVaccinazioni, core::TipoTabella::Vaccinazione}}) {
        // The kind is copied into the handler, while m_azienda is read at the click, so a company
        // set after construction is the one used. The billing is asked for again at each click,
        // and without it nothing opens.
        connect(pulsante, &QToolButton::clicked, this, [this, tipo] {
            if (FatturazioneAzienda *f = GetFatturazioneAzienda())
                f->ApriTariffario(m_azienda, int(tipo), window());
        });
    }
}

void TFR_AziendaServizi::Imposta(records::TRL_Azi_Servizi &servizi, core::Database *db)
{
    // Only the address is kept, so the list must stay alive as long as this tab uses it.
    m_servizi = &servizi;
    m_db = db;
    Mostra();
}

void TFR_AziendaServizi::Mostra()
{
    if (!m_servizi)
        return;
    const records::TRL_Azi_Servizi &lista = *m_servizi;
    ASG_Servizi->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        records::TR_Azi_Servizi *s = lista.Elemento(r);
        // A service without its table entry leaves the description blank. A number or hours of 0
        // are blank too, while a VAT of 0 is written as "0"; 1.5 hours read "1.50".
        const core::TR_ServizioAzienda *servizio = s->GetServizio();
        // The date cell is written below, with its date.
        const QStringList celle{QString(),
                                servizio ? servizio->GetDESCRIZ() : QString(),
                                s->GetNUM_SER() > 0 ? QString::number(s->GetNUM_SER()) : QString(),
                                s->GetORE_SER() > 0 ? QString::number(s->GetORE_SER(), 'f', 2) : QString(),
                                s->GetPRZ_SER().ToText(2),
                                QString::number(s->GetIVA_SER()),
                                TestoData(s->GetDAT_SCA()),
                                s->GetNOT_SER(),
                                m_piuDottori ? s->GetFIRMA() : QString()};
        for (int c = 0; c < celle.size(); ++c)
            ScriviCella(ASG_Servizi, r, c, celle.at(c));
        // The code rides on the description cell, where modifica and elimina read it back. item()
        // gives null for a cell that was never written, so this has to follow the loop above.
        ASG_Servizi->item(r, kColonnaServizio)->setData(Qt::UserRole, s->GetCOD_SER());
        ScriviCellaData(ASG_Servizi, r, 0, s->GetDAT_SER());
    }
}

namespace {

// Code and date key a company's stored services: a second one would undo the whole save.
bool ServizioDoppio(const records::TRL_Azi_Servizi &lista, const records::TR_Azi_Servizi &servizio,
                    const records::TR_Azi_Servizi *escluso)
{
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TR_Azi_Servizi *altro = lista.Elemento(i);
        // The row being changed is left out by its address: without that, a service confirmed with
        // its code and date unchanged would clash with itself. aggiungi passes null, so every row
        // is compared.
        if (altro != escluso && altro->GetCOD_SER() == servizio.GetCOD_SER()
            && altro->GetDAT_SER() == servizio.GetDAT_SER()) {
            core::Informa(u"Servizio già presente per questa data."_qs);
            return true;
        }
    }
    return false;
}

} // namespace

void TFR_AziendaServizi::aggiungi()
{
    FatturazioneAzienda *f = GetFatturazioneAzienda();
    if (!f || !m_servizi)
        return;
    auto servizio = std::make_unique<records::TR_Azi_Servizi>(core::tstrInsert, m_db);
    servizio->SetCOD_AZI(m_azienda);
    // The order of the tests matters: the duplicate check reads code and date as the accepted
    // dialog left them. On a cancel or a clash the new service goes away with its unique_ptr and
    // the list stays untouched.
    if (!f->ApriServiziAzienda(*servizio, window()) || ServizioDoppio(*m_servizi, *servizio, nullptr))
        return;
    m_servizi->Aggiungi(std::move(servizio));
    emit ListeModificate();
    Mostra();
}

void TFR_AziendaServizi::modifica()
{
    FatturazioneAzienda *f = GetFatturazioneAzienda();
    const int riga = ASG_Servizi->currentRow();
    // currentRow is -1 when no row is current. The date is tested before the code cell is read,
    // because that read goes through item() without a null check.
    const QDate giorno = DataCella(ASG_Servizi, riga, 0);
    if (!f || !m_servizi || !giorno.isValid()) {
        core::Informa(u"Nessuna riga selezionata"_qs);
        return;
    }
    const int codice = ASG_Servizi->item(riga, kColonnaServizio)->data(Qt::UserRole).toInt();
    for (int i = 0; i < m_servizi->Conta(); ++i) {
        records::TR_Azi_Servizi *s = m_servizi->Elemento(i);
        // Both halves of the key must match, since the same service can be listed on two dates,
        // say 1 March and 1 April, as two rows.
        if (s->GetCOD_SER() != codice || s->GetDAT_SER() != giorno)
            continue;
        // Edited on a copy, so that a refused change leaves the row as it was.
        records::TR_Azi_Servizi copia(core::tstrInsert, m_db);
        copia.CreaCopia(*s);
        if (!f->ApriServiziAzienda(copia, window()) || ServizioDoppio(*m_servizi, copia, s))
            return;
        // Copied back into the same object, so the service keeps its place in the list and
        // pointers to it stay good.
        s->CreaCopia(copia);
        emit ListeModificate();
        Mostra();
        return;
    }
}

void TFR_AziendaServizi::elimina()
{
    QList<int> righe;
    // selectedRows gives a row only when all its columns are selected.
    for (const QModelIndex &i : ASG_Servizi->selectionModel()->selectedRows())
        righe.append(i.row());
    if (righe.isEmpty()) {
        core::Informa(u"Nessuna riga selezionata"_qs);
        return;
    }
    const QString domanda = righe.size() == 1
        ? u"Sei sicuro di voler cancellare il servizio correntemente selezionato?"_qs
        : u"ATTENZIONE!!! Sono state selezionati più servizi.\r\nSei sicuro di voler cancellare "
          u"TUTTI i servizi correntemente selezionati?"_qs;
    if (!core::Chiedi(domanda))
        return;
    // From the last row up, so that the rows still to do keep their numbers.
    std::sort(righe.begin(), righe.end(), std::greater<>());
    for (int riga : righe) {
        const QDate giorno = DataCella(ASG_Servizi, riga, 0);
        if (!giorno.isValid()) {
            // The grid counts rows from 0 and the user from 1, so row 4 is named as 5. Only this
            // row is skipped; the others go on.
            core::Informa(u"La data servizio della riga "_qs + QString::number(riga + 1) + u" non è valorizzata"_qs);
            continue;
        }
        const int codice = ASG_Servizi->item(riga, kColonnaServizio)->data(Qt::UserRole).toInt();
        for (int i = 0; i < m_servizi->Conta(); ++i) {
            if (m_servizi->Elemento(i)->GetCOD_SER() == codice && m_servizi->Elemento(i)->GetDAT_SER() == giorno) {
                // The list has just changed under the index, so the search ends here and starts
                // from 0 for the next row.
                TogliDallaLista(*m_servizi, m_servizi->Elemento(i));
                break;
            }
        }
    }
    // Signal and redraw wait for the end of the loop, which still reads its keys from the grid's
    // cells.
    emit ListeModificate();
    Mostra();
}

} // namespace vorkan::forms
