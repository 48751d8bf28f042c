#include "documents/output/office/generapdf.h"

#include "core/base/notificatore.h"
#include "documents/output/office/libreoffice.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

ModalitaPDF LeggiModalitaPDF()
{
    ModalitaPDF m;
    if (const std::unique_ptr<records::TR_Personalizzazioni> p = records::CaricaPersonalizzazioni()) {
        m.modo = p->GetPDF_MODE();
        m.stampante = p->GetPDFCREATOR();
    }
    return m;
}

bool IsModalitaPDFCreator() { return LeggiModalitaPDF().modo == 2; }

bool GeneraPDF(const QString &documento, const QString &destinazione, int timeoutMs)
{
    const core::Esito e = ConvertiDocumento(documento, destinazione, FormatoConversione::Pdf, timeoutMs);
    if (!e) {
        core::MostraMessaggio(u"Sono occorsi errori durante la trasformazione del file da DOC a PDF : "_qs
                                  + e.messaggio,
                              {core::mbOk}, core::TipoMessaggio::Errore);
        return false;
    }
    return true;
}

} // namespace vorkan::documents
