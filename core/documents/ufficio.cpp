#include "core/documents/ufficio.h"

namespace vorkan::core {

namespace {

class UfficioAssente final : public UfficioDocumenti
{
public:
    Esito ConvertiInPdf(const QString &documento, const QString &) override
    {
        return Esito::fallito(u"Conversione in PDF non disponibile: "_qs + documento);
    }
    Esito ConvertiDocumento(const QString &documento, const QString &) override
    {
        return Esito::fallito(u"Conversione non disponibile: "_qs + documento);
    }
    Esito StampaDocumento(const QString &documento, const QString &, const QString &) override
    {
        return Esito::fallito(u"Stampa non disponibile: "_qs + documento);
    }
};

UfficioAssente g_assente;
UfficioDocumenti *g_ufficio = nullptr;

} // namespace

void ImpostaUfficioDocumenti(UfficioDocumenti *ufficio) { g_ufficio = ufficio; }

UfficioDocumenti &GetUfficioDocumenti() { return g_ufficio ? *g_ufficio : g_assente; }

} // namespace vorkan::core
