#include "documents/output/office/ufficiolibreoffice.h"
#include "forms/registry/f_dipendente.h"
#include "shell/start/finestrerecord.h"
#include "shell/start/programma.h"

int main(int argc, char **argv)
{
    // The office layer lies above the shell: the program hands it to the document code.
    vorkan::documents::InstallaUfficioLibreOffice();
    // The record windows lie above the shell too: the main window opens them through its openers.
    vorkan::shell::RegistraFinestraDipendente([](vorkan::records::TR_Dipendente &dipendente, bool documenti) {
        return vorkan::forms::ApriDipendente(dipendente, documenti);
    });
    return vorkan::shell::EseguiVorkan(argc, argv);
}
