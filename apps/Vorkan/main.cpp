#include "documents/output/office/ufficiolibreoffice.h"
#include "shell/start/programma.h"

int main(int argc, char **argv)
{
    // The office layer lies above the shell: the program hands it to the document code.
    vorkan::documents::InstallaUfficioLibreOffice();
    return vorkan::shell::EseguiVorkan(argc, argv);
}
