#include "documents/output/office/ufficiolibreoffice.h"
#include "forms/registry/f_dipendente.h"
#include "shell/start/finestrerecord.h"
#include "forms/registry/f_default_anamnesi_fisiologica.h"
#include "forms/registry/f_defaultvisitemultiple.h"
#include "forms/registry/f_gestione_normopatologie.h"
#include "forms/registry/f_gestione_tabelle_lista.h"
#include "forms/registry/f_scadenzevaccinazioni.h"
#include "shell/maintenance/widgets/f_pannellodicontrollo.h"
#include "shell/start/programma.h"

namespace {

// The windows above the shell that the control panel opens.
void RegistraFinestrePannello()
{
    using vorkan::shell::FinestraPannello;
    using vorkan::shell::RegistraFinestraPannello;
    RegistraFinestraPannello(FinestraPannello::ScadenzeAntitetanica,
                             [](QWidget *p) { (void)vorkan::forms::ApriScadenzeAntitetanica(p); });
    RegistraFinestraPannello(FinestraPannello::ScadenzeAltreVaccinazioni,
                             [](QWidget *p) { (void)vorkan::forms::ApriScadenzeAltreVaccinazioni(p); });
    RegistraFinestraPannello(FinestraPannello::Normopatologie, [](QWidget *p) { (void)vorkan::forms::ApriNormopatologie(p); });
    RegistraFinestraPannello(FinestraPannello::DefaultAnamnesiFisiologica,
                             [](QWidget *p) { (void)vorkan::forms::ApriDefaultAnamnesiFisiologica(p); });
    RegistraFinestraPannello(FinestraPannello::DefaultVisiteMultiple,
                             [](QWidget *p) { (void)vorkan::forms::ApriDefaultVisiteMultiple(p); });
    RegistraFinestraPannello(FinestraPannello::TabelleBase,
                             [](QWidget *p) { (void)vorkan::forms::ApriGestioneTabelleBase(nullptr, p); });
}

} // namespace

int main(int argc, char **argv)
{
    // The office layer lies above the shell: the program hands it to the document code.
    vorkan::documents::InstallaUfficioLibreOffice();
    // The record windows lie above the shell too: the main window opens them through its openers.
    vorkan::shell::RegistraFinestraDipendente([](vorkan::records::TR_Dipendente &dipendente, bool documenti) {
        return vorkan::forms::ApriDipendente(dipendente, documenti);
    });
    RegistraFinestrePannello();
    return vorkan::shell::EseguiVorkan(argc, argv);
}
