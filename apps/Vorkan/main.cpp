#include "apps/Vorkan/installazioni.h"
#include "shell/start/programma.h"

int main(int argc, char **argv)
{
    vorkan::app::InstallaComponenti();
    return vorkan::shell::EseguiVorkan(argc, argv);
}
