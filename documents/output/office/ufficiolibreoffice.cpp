#include "documents/output/office/ufficiolibreoffice.h"

#include "core/documents/ufficio.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/stampa.h"

namespace vorkan::documents {

namespace {

class UfficioLibreOffice final : public core::UfficioDocumenti
{
public:
    core::Esito ConvertiInPdf(const QString &documento, const QString &pdf) override
    {
        return ConvertiDocumento(documento, pdf, FormatoConversione::Pdf);
    }
    core::Esito StampaDocumento(const QString &documento, const QString &stampante, const QString &titolo) override
    {
        return InviaAllaStampante(documento, titolo, stampante);
    }
};

} // namespace

void InstallaUfficioLibreOffice()
{
    static UfficioLibreOffice ufficio;
    core::ImpostaUfficioDocumenti(&ufficio);
}

} // namespace vorkan::documents
