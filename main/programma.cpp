/*
 * Builds the application's top-level objects in order and tears them down in reverse: the
 * constructor makes the data module, Avvia the windows, and Mostra shows one of them.
 */
#include "main/programma.h"

#include "core/db/dm_ostrel.h"
#include "core/files/impostazioni.h"
#include "main/f_main.h"
#include "main/finestrepermanenti.h"
#include "shell/start/f_mainremote.h"
#include "shell/start/statoapplicazione.h"

namespace vorkan::main {

using namespace shell;

Programma::Programma()
    : m_dm(std::make_unique<core::TDM_Ostrel>())
{ }

Programma::~Programma()
{
    m_finestre.clear();
    // The remote window was given a raw pointer to the main window, so it has to go first.
    m_remote.reset();
    m_main.reset();
    m_dm.reset();
}

bool Programma::Avvia()
{
    m_main = std::make_unique<TF_Main>();
    m_main->FormCreate();
    m_remoto = core::LeggiImpostazioni() && core::IsInstallazioneRemota();
    if (!ProgrammaAvviato)
        return false;
    if (m_remoto)
        m_remote = std::make_unique<TF_MainRemote>(m_main.get());
    else
        m_finestre = CreaFinestrePermanenti();
    return true;
}

void Programma::Mostra()
{
    if (m_remote)
        m_remote->show();
    else if (m_main)
        m_main->show();
}

} // namespace vorkan::main
