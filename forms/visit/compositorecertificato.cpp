/*
 * Keeps the single installed composer as a plain pointer, null until registered; registering again
 * replaces it, and nothing here deletes it.
 */
#include "forms/visit/compositorecertificato.h"

namespace vorkan::forms {

namespace {

CompositoreCertificatoIdoneita *compositoreInstallato = nullptr;

} // namespace

void RegistraCompositoreCertificatoIdoneita(CompositoreCertificatoIdoneita *implementazione)
{
    compositoreInstallato = implementazione;
}

CompositoreCertificatoIdoneita *GetCompositoreCertificatoIdoneita() { return compositoreInstallato; }

} // namespace vorkan::forms
