// The add buttons of the visit window are its pages' and sections' (vocetabellavisita.h):
// the window tells them where new entries go.

#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginaspirometria.h"
#include "forms/visit/pagine/paginatestdroghe.h"

namespace vorkan::forms {

void TF_Visita::collegaVociTabella()
{
    ui.Panel3->ImpostaDatabase(m_db);
    ui.DatiVisita->ImpostaDatabase(m_db);
    ui.TestDroghe->ImpostaDatabase(m_db);
    ui.Spirometria->ImpostaDatabase(m_db);
    ui.Audiometria->ImpostaDatabase(m_db);
    ui.DisturbiNasali->ImpostaDatabase(m_db);
}

} // namespace vorkan::forms
