/*
 * Keeps one pointer for the whole program; whoever registers an object must unregister it before
 * destroying it.
 */
#include "forms/visit/gestionetitmus.h"

namespace vorkan::forms {

namespace {

GestioneTitmus *gestioneInstallata = nullptr;

} // namespace

void RegistraGestioneTitmus(GestioneTitmus *implementazione) { gestioneInstallata = implementazione; }

GestioneTitmus *GetGestioneTitmus() { return gestioneInstallata; }

} // namespace vorkan::forms
