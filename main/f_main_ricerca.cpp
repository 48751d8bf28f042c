// The main window's search of a company or an employee and the way to the record found.
#include "main/f_main.h"

#include "core/ui/f_dlgerrmsg.h"
#include "main/f_ricercaazienda.h"
#include "main/f_ricercadipendente.h"
#include "services/modellogriglia.h"
#include "shell/start/f_login.h"
#include "shell/start/statoapplicazione.h"

namespace vorkan::main {

using namespace shell;

namespace {

// The levels of the lists, from company down to visit. The same numbers pick a model in Modello, a
// tab in mostraScheda and the value of m_livello.
constexpr int kAziende = 1;
constexpr int kReparti = 2;
constexpr int kDipendenti = 3;
constexpr int kVisite = 4;

} // namespace

void TF_Main::Ricerca()
{
    const int scelta =
        ChiediScelta(u"Tipo di Ricerca"_qs, core::TipoMessaggio::Domanda, {u"&Dipendente"_qs, u"&Azienda"_qs});
    if (scelta == core::PrimaScelta) {
        DipendenteScelto d;
        // The search must return true and also give a code other than 0; otherwise the main window
        // stays where it was.
        if (ApriRicercaDipendente(DatabaseCorrente, d) && d.dipendente != 0)
            VaiADipendente(d.azienda, d.reparto, d.dipendente);
    } else if (scelta == core::PrimaScelta + 1) {
        int azienda = 0;
        if (ApriRicercaAzienda(DatabaseCorrente, azienda) && azienda != 0)
            VaiAdAzienda(azienda);
    }
}

void TF_Main::VaiAdAzienda(int azienda)
{
    m_azienda = azienda;
    // Whatever was chosen below the old company is dropped, codes and rows together, so none of
    // its departments, employees or visits stay under the new one.
    m_reparto = m_dipendente = m_visita = 0;
    Modello(kReparti).Svuota();
    Modello(kDipendenti).Svuota();
    Modello(kVisite).Svuota();
    mostraScheda(kAziende);
    (void)CaricaAziende(false);
    m_livello = kAziende;
    ImpostaComandiLivello();
}

void TF_Main::VaiADipendente(int azienda, int reparto, int dipendente)
{
    // The codes are set before the loads, which receive none of them as arguments; the loads then
    // run from company down to employee.
    m_azienda = azienda;
    m_reparto = reparto;
    m_dipendente = dipendente;
    m_visita = 0;
    Modello(kVisite).Svuota();
    mostraScheda(kDipendenti);
    (void)CaricaAziende(false);
    (void)CaricaReparti(false);
    (void)CaricaDipendenti(false);
    m_livello = kDipendenti;
    ImpostaComandiLivello();
}

} // namespace vorkan::main
