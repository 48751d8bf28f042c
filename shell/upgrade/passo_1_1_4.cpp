/*
 * Runs the four parts in order; the last reads DEF_MSG_ANAM_PAT, which the third adds.
 */
#include "shell/upgrade/passo_1_1_4.h"

namespace vorkan::shell {

void Aggiornamento_1_1_4(ContestoAggiornamento &ctx)
{
    Aggiornamento_1_1_4_Impostazioni(ctx);
    Aggiornamento_1_1_4_Stabilimenti(ctx);
    Aggiornamento_1_1_4_RischiLuoghi(ctx);
    Aggiornamento_1_1_4_Elenchi(ctx);
}

} // namespace vorkan::shell
