#include "documents/output/email/inviaemail.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "exchange/infoportale.h"
#include "instruments/scanner.h"
#include "shell/start/programma.h"

int main(int argc, char **argv)
{
    // The office, e-mail, instrument and exchange layers lie above the shell: the program
    // hands them to the code below.
    vorkan::documents::InstallaUfficioLibreOffice();
    vorkan::documents::InstallaServiziEmail();
    vorkan::instruments::InstallaElencoScanner();
    vorkan::exchange::InstallaLetturaInfoPortale();
    return vorkan::shell::EseguiVorkan(argc, argv);
}
