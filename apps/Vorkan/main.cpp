#include "documents/output/office/ufficiolibreoffice.h"
#include "forms/registry/f_gestione_azienda.h"
#include "shell/start/finestrerecord.h"
#include "shell/start/programma.h"

int main(int argc, char **argv)
{
    // The office layer lies above the shell: the program hands it to the document code.
    vorkan::documents::InstallaUfficioLibreOffice();
    // So do the record windows, which the shell's commands open.
    vorkan::shell::RegistraFinestraAzienda([](vorkan::records::TR_Azienda &azienda, const QString &utente,
                                              bool documenti) {
        return vorkan::forms::ApriAzienda(azienda, utente, documenti);
    });
    return vorkan::shell::EseguiVorkan(argc, argv);
}
