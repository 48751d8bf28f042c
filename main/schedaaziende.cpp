/*
 * Connects the companies' buttons to the methods below or to dialogs of other modules. Modifica
 * and Cancella copy the current row's code into the context shared with the window before they
 * load the record, and RiscriviRiga and StampaVeloce read the company from there. The buttons kept
 * as members are those touched again after construction: shown or hidden by the installation's
 * switches, marked when an office interface is absent, or used to place a menu.
 */
#include "main/schedaaziende.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/documents/esportazioni.h"
#include "core/documents/ufficio.h"
#include "core/documents/ultimofile.h"
#include "core/files/servizifile.h"
#include "core/identity/utenti.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "exchange/widgets/f_cruscottoinvii.h"
#include "exchange/widgets/f_importadocumenti.h"
#include "exchange/widgets/f_importavisitevernaqua.h"
#include "forms/registry/f_gestione_azienda.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "services/grigliaaziende.h"
#include "services/modellogriglia.h"
#include "shell/start/messaggimain.h"
#include "statutory/widgets/f_allegato3b.h"
#include "statutory/widgets/f_allegato3bmassivo.h"
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

namespace vorkan::main {

using namespace records;

// The context is kept by reference and the commands use it on every click, so it must outlive the
// tab.
SchedaAziende::SchedaAziende(ContestoSchede &contesto, services::DelegatoGriglia::ColoreCella colore, QWidget *parent)
    : SchedaLista(kLivelloAziende, u"ASG_Dati"_qs, u"PSB_AggiornaAzienda"_qs, std::move(colore), parent)
    , m_contesto(contesto)
{
    AggiungiComando(u"PSB_ModificaAzienda"_qs, u"Modifica"_qs, [this] { Modifica(false); });
    AggiungiComando(u"PSB_DocAzi"_qs, u"Doc.Azienda"_qs, [this] { Modifica(true); });
    AggiungiComando(u"PSB_CancellaAzienda"_qs, u"Cancella"_qs, [this] { Cancella(); });
    AggiungiComando(u"PSB_StampaFlashAzienda"_qs, u"Stampa V."_qs, [this] { StampaVeloce(); });
    AggiungiComando(u"PSB_StampaAzienda"_qs, u"Stampa"_qs, [this] { Stampa(); });
    m_esportaDocumenti = AggiungiComando(u"PSB_EspotaDocDipAzienda"_qs, u"Esporta Doc."_qs, [this] {
        const int codice = CodiceCorrente();
        if (codice > 0)
            core::EsportaDocumentiDipendentiAzienda(codice, core::PulisciNomeFile(TR_Azienda::NomeDaCodice(codice)));
    });
    m_esportaXml = AggiungiVariante(u"PSB_ExpAziXML"_qs, u"Esp. Azi."_qs, [this] { EsportaXml(); });
    m_esportaElenco = AggiungiVariante(u"PSB_ExpAzi"_qs, u"Esporta Azi."_qs, [this] { EsportaElenco(); });
    AggiungiComando(u"PSB_All3BInail"_qs, u"All.3B Inail"_qs, [this] { statutory::ApriAllegato3BInail(window()); });
    m_cruscotto = AggiungiVariante(u"PSB_CruscottoInviiVeltra"_qs, u"Invii Veltra"_qs,
                                   [this] { exchange::ApriCruscottoInvii(window()); });
    m_esportaVisite = AggiungiVariante(u"PSB_EsportaVisite"_qs, u"Esporta Vis."_qs, [this] { EsportaVisite(); });
    AggiungiVariante(u"PSB_ImportaVisiteVernaqua"_qs, u"Importa Vis."_qs,
                     [this] { exchange::ApriImportaVisiteVernaqua(window()); });
    // The document signed on the terminal-server client, back into its owner's folder.
    AggiungiComando(u"PSB_UploadAziende"_qs, u"Upload"_qs, [] { (void)core::CaricaUltimoFile(); });
    AggiungiComando(u"PSB_ImportaAzi"_qs, u"Imp. Azi."_qs, [this] { Importa(); });
    AggiungiComando(u"PSB_ImportaDocs"_qs, u"Importa Doc."_qs, [this] { exchange::ApriImportaDocumenti(window()); });
    // Two buttons carry the caption "Imp. Azi.": this one takes the XML document, PSB_ImportaAzi
    // the spreadsheet.
    m_importaXml = AggiungiVariante(u"PSB_ImpAziXml"_qs, u"Imp. Azi."_qs, [this] { ImportaXml(); });
    m_melcora = AggiungiVariante(u"PSB_PervinaMelcora"_qs, u"Melcora"_qs, [this] { Melcora(); });
    m_allegato3B = AggiungiComando(u"PSB_Allegato3B"_qs, u"Alleg. 3B"_qs, [this] { Allegato3B(); });
}

void SchedaAziende::MostraComandiInstallazione()
{
    // Each switch sets its button both ways, so calling this again after the switches change also
    // hides what no longer applies.
    m_esportaXml->setVisible(core::IsClienteDalvane1());
    m_esportaElenco->setVisible(core::IsClienteMorvella());
    m_importaXml->setVisible(core::IsClienteDalvane2());
    m_melcora->setVisible(core::IsClientePervina());
    m_cruscotto->setVisible(core::IsClienteClavernoBorveda());
}

void SchedaAziende::AggiornaComandiSenzaUfficio()
{
    SegnaSenzaUfficio(m_esportaDocumenti, !core::GetSelettoreDocumenti());
    // Both exports write through the spreadsheet interface; they test for it again themselves when
    // run.
    for (QPushButton *p : {m_esportaVisite, m_melcora})
        SegnaSenzaUfficio(p, !core::GetGriglieUfficio());
}

void SchedaAziende::RiscriviRiga()
{
    const int riga = Griglia()->currentIndex().row();
    // Without a current index the row is -1 and there is nothing to rewrite.
    if (riga < 0)
        return;
    // The record is looked up by the company in the context, not by the code in the grid row, so
    // the two must agree when this is called; Modifica sees to it by storing the code first.
    if (services::RicaricaRigaAzienda(m_contesto.azienda, m_contesto.varianti, Modello(), riga)
        == services::EsitoRiga::Assente)
        RimuoviRigaCorrente();
}

void SchedaAziende::Modifica(bool documenti)
{
    const int codice = CodiceCorrente();
    if (codice == 0)
        return;
    // Stored before the user type is checked, so the window's selection follows the row even when
    // access is then refused.
    m_contesto.azienda = codice;
    const int tipo = TipoUtente();
    if (tipo != core::tuAmministratore && tipo != core::tuDottore && tipo != core::tuSegretaria) {
        shell::Informa(core::MessaggioAccessoNonAbilitato);
        return;
    }
    // The record pointer comes out of lista, which therefore stays in scope while the dialog edits
    // the record.
    TRL_Azienda lista;
    TR_Azienda *azienda = CaricaPerCodice(kAzienda, lista, codice, m_contesto.azienda);
    if (!azienda)
        return;
    (void)ApriBloccato(codice, kEsportato, kAzienda.tabella, codice,
                       [&] { (void)forms::ApriAzienda(*azienda, core::UtenteCorrente, documenti, window()); });
    // Runs whether or not the dialog was opened, as the result of ApriBloccato is discarded.
    RiscriviRiga();
}

void SchedaAziende::Cancella()
{
    if (core::ModalitaSlave) {
        shell::Informa(kSlave);
        return;
    }
    if (TipoUtente() != core::tuAmministratore) {
        shell::Informa(kNonAmministratore);
        return;
    }
    const int codice = CodiceCorrente();
    if (!ConfermaCancellazione(codice, u"Sei sicuro di voler cancellare l'Azienda selezionata?"_qs))
        return;
    // Set only after the confirmation, so a declined question leaves the window's selection as it
    // was.
    m_contesto.azienda = codice;
    const auto *p = records::PersonalizzazioniCaricate();
    // When no customisations are loaded p is null and the departments do not block the deletion.
    const bool conReparti = p && p->GetNON_CANC_AZI_CON_DIP();
    // The last argument gives the reason for a refusal, and an empty string lets the deletion go
    // on. HaReparti is asked only when the setting is on. The companies are counted again only
    // after a successful deletion.
    if (CancellaPerCodice<TRL_Azienda, TR_Azienda>(kAzienda, codice, m_contesto.azienda, {}, [&](TR_Azienda &azienda) {
            return conReparti && azienda.HaReparti() ? u"Non è possibile cancellare un'azienda con dei reparti, "
                                                       "perchè è stato impostato in Utilità -> Personalizzazioni."_qs
                                                     : QString();
        }))
        m_contesto.contaAziende();
}

void SchedaAziende::StampaVeloce()
{
    // Prints the company held in the context rather than reading the grid; 0 means none is
    // selected and nothing happens.
    if (m_contesto.azienda != 0)
        documents::StampaVeloceAzienda(window(), m_contesto.azienda);
}

void SchedaAziende::Stampa()
{
    // The mask 1u << 1 is 2, with bit 1 alone set. If no print is chosen the optional is empty and
    // the window's request is not called.
    if (const std::optional<int> tipo = ChiediStampa(1u << 1))
        m_contesto.stampa(*tipo, {}, {}, 0);
}

void SchedaAziende::Allegato3B()
{
    // Missing customisations count as not portable, so the menu is still offered.
    if (const auto *p = records::PersonalizzazioniCaricate(); p && p->GetOFFLINE()) {
        core::Informa(u"Funzionalità non disponibile in modalità PORTATILE."_qs);
        return;
    }
    // The menu lives on the stack: exec blocks until a choice or a dismissal, so both actions run
    // while it still exists.
    QMenu menu(window());
    menu.setObjectName(u"POM_Allegato3B"_qs);
    // The code is read when the action is chosen, not when the menu is built.
    connect(menu.addAction(u"Singola"_qs), &QAction::triggered, this,
            [this] { statutory::ApriAllegato3B(CodiceCorrente(), window()); });
    connect(menu.addAction(u"Multipla"_qs), &QAction::triggered, this,
            [this] { statutory::ApriAllegato3BMassivo(window()); });
    // The point (0, height) is the button's lower left corner, turned into the screen coordinates
    // that exec expects.
    menu.exec(m_allegato3B->mapToGlobal(QPoint(0, m_allegato3B->height())));
}

} // namespace vorkan::main
