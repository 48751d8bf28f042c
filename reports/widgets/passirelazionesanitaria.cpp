/*
 * Turns the choices for the yearly health report into a document, collecting the data and writing
 * it through one TRelazioneSanitaria. Genera returns nothing to its caller, so a refused format or
 * a failed step is known only through the message shown.
 */
#include "reports/widgets/passirelazionesanitaria.h"

#include "core/base/notificatore.h"
#include "reports/relazionesanitaria.h"
#include "reports/widgets/f_opzionistamparelazionesanitaria.h"

#include <QApplication>

namespace vorkan::reports {

QList<int> PassiRelazioneSanitariaFinestre::ApriOpzioni(int codiceAzienda)
{
    QList<int> stabilimenti;
    (void)ApriOpzioniRelazioneSanitaria(codiceAzienda, stabilimenti, QApplication::activeWindow());
    // The window's own result is dropped above, so a caller sees only the list as the window left
    // it.
    return stabilimenti;
}

void PassiRelazioneSanitariaFinestre::Genera(const documents::DatiRelazioneSanitaria &dati)
{
    // GeneraDocumento takes the format as a number, 1 for an office document and 2 for a PDF;
    // other kinds are refused before any data is collected.
    int formato = 0;
    if (dati.tipo == core::TipoFormatoDoc::Ufficio)
        formato = 1;
    else if (dati.tipo == core::TipoFormatoDoc::Pdf)
        formato = 2;
    else {
        core::Informa(u"La relazione sanitaria si produce solo come documento o come PDF."_qs);
        return;
    }
    TRelazioneSanitaria relazione;
    if (const core::Esito e = relazione.Elabora(dati.codiceAzienda, dati.stabilimenti, dati.anno, dati.daData,
                                                dati.aData, dati.tuttiStabilimenti, true);
        !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    // The employees without a birth or hiring date, in one message.
    const QStringList avvisi = relazione.Avvisi + relazione.AvvisiAnzianita;
    // Warnings do not stop the report: the document is generated whether or not there were some.
    if (!avvisi.isEmpty())
        core::Informa(avvisi.join(u'\n'));
    if (const core::Esito e = relazione.GeneraDocumento(dati.modello, dati.destinazione, formato); !e)
        core::Informa(e.messaggio, e.dettagli);
}

} // namespace vorkan::reports
