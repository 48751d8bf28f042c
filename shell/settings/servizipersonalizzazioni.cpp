#include "shell/settings/servizipersonalizzazioni.h"

namespace vorkan::shell {

const QString MessaggioEmailNonDisponibile = u"Gestione delle email non disponibile."_qs;

namespace {

ServiziEmail *g_email = nullptr;
ElencoScanner *g_scanner = nullptr;
LetturaInfoPortale *g_infoPortale = nullptr;

} // namespace

void RegistraServiziEmail(ServiziEmail *implementazione) { g_email = implementazione; }

ServiziEmail *GetServiziEmail() { return g_email; }

void RegistraElencoScanner(ElencoScanner *implementazione) { g_scanner = implementazione; }

ElencoScanner *GetElencoScanner() { return g_scanner; }

void RegistraLetturaInfoPortale(LetturaInfoPortale *implementazione) { g_infoPortale = implementazione; }

LetturaInfoPortale *GetLetturaInfoPortale() { return g_infoPortale; }

} // namespace vorkan::shell
