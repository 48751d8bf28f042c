#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/files/impostazioni.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda.h"
#include "records/company/azienda.h"
#include "records/company/servizi.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

// The services tab of the company window.
namespace vorkan::forms {

namespace {

constexpr int kColonnaServizio = 1;
constexpr int kColonnaDottore = 8;

} // namespace

void TF_Azienda::creaServizi()
{
    QWidget *s = TS_Servizi;
    ASG_Servizi = CreaGrigliaElenco(s, u"ASG_Servizi"_qs,
                                    {u"Data"_qs, u"Servizio"_qs, u"Nr."_qs, u"Ore"_qs, u"Importo S."_qs, u"Iva"_qs,
                                     u"Data scadenza"_qs, u"Note"_qs, u"Dottore"_qs});
    ASG_Servizi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ASG_Servizi->setColumnHidden(kColonnaDottore, !m_piuDottori);
    SB_AddServizio = core::CreaPulsanteRapido(s, u"SB_AddServizio"_qs, u"Aggiungi"_qs);
    SB_EditServizio = core::CreaPulsanteRapido(s, u"SB_EditServizio"_qs, u"Modifica"_qs);
    // Adding and editing a service belong to the billing, which this program does not have yet.
    SB_AddServizio->setVisible(false);
    SB_EditServizio->setVisible(false);
    SB_DelServizio = core::CreaPulsanteRapido(s, u"SB_DelServizio"_qs, u"Cancella"_qs);
    DisponiSchedaElenco(s, {SB_AddServizio, SB_EditServizio, SB_DelServizio}, ASG_Servizi);
    connect(SB_DelServizio, &QToolButton::clicked, this, &TF_Azienda::eliminaServizi);
}

void TF_Azienda::riempiServizi()
{
    const records::TRL_Azi_Servizi &lista = *m_servizi;
    ASG_Servizi->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        records::TR_Azi_Servizi *s = lista.Elemento(r);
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
        ASG_Servizi->item(r, kColonnaServizio)->setData(Qt::UserRole, s->GetCOD_SER());
        ScriviCellaData(ASG_Servizi, r, 0, s->GetDAT_SER());
    }
}

void TF_Azienda::eliminaServizi()
{
    QList<int> righe;
    for (const QModelIndex &i : ASG_Servizi->selectionModel()->selectedRows())
        righe.append(i.row());
    if (righe.isEmpty()) {
        core::Informa(u"Nessuna riga selezionata"_qs);
        return;
    }
    const QString domanda =
        righe.size() == 1 ? u"Sei sicuro di voler cancellare il servizio correntemente selezionato?"_qs
                          : u"ATTENZIONE!!! Sono state selezionati più servizi.\r\nSei sicuro di voler cancellare "
                            u"TUTTI i servizi correntemente selezionati?"_qs;
    if (!core::Chiedi(domanda))
        return;
    // From the last row up, so that the rows still to do keep their numbers.
    std::sort(righe.begin(), righe.end(), std::greater<>());
    for (int riga : righe) {
        const QDate giorno = DataCella(ASG_Servizi, riga, 0);
        if (!giorno.isValid()) {
            core::Informa(u"La data servizio della riga "_qs + QString::number(riga + 1) + u" non è valorizzata"_qs);
            continue;
        }
        const int codice = ASG_Servizi->item(riga, kColonnaServizio)->data(Qt::UserRole).toInt();
        for (int i = 0; i < m_servizi->Conta(); ++i) {
            if (m_servizi->Elemento(i)->GetCOD_SER() == codice && m_servizi->Elemento(i)->GetDAT_SER() == giorno) {
                TogliDallaLista(*m_servizi, m_servizi->Elemento(i));
                break;
            }
        }
    }
    SegnaModificata();
    riempiServizi();
}

} // namespace vorkan::forms
