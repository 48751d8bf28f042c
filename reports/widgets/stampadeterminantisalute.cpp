/*
 * Produces the health-determinants report in a fixed sequence: template, year and sites, file and
 * format, statistics, document. The choices up to the format can each end the run early, before
 * percorso is assigned. After that, the outcome of the last two steps travels in one Esito and is
 * shown at the end.
 */
#include "reports/widgets/stampadeterminantisalute.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/documents/nomidocumenti.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "reports/determinantisalute.h"
#include "reports/widgets/f_opzionistampadeterminantisalute.h"

#include <QApplication>

namespace vorkan::reports {

namespace {

constexpr int kTipoDeterminanti = 96;

} // namespace

void StampaDeterminantiSalute(records::TR_Azienda &azienda, QString &percorso)
{
    // Cleared first, so that each early return leaves it empty whatever the caller passed in.
    percorso.clear();
    QString modello;
    if (!documents::TrovaPrototipo(u"determinanti salute"_qs,
                                   u"Non è stato trovato il prototipo \"Determinanti della Salute\" : "_qs, modello))
        return;
    const int codiceAzienda = azienda.GetCOD_AZI();
    int anno = 0;
    QList<int> scelti;
    // Cancelled, there is no year to report on.
    if (!ApriOpzioniDeterminantiSalute(codiceAzienda, anno, scelti, QApplication::activeWindow()))
        return;
    const QString nome = core::GeneraNomeDocumento(kTipoDeterminanti, 0, {}, {}, {}, {}, {}, false, false);
    documents::OpzioniSalvaDocumento o;
    if (!documents::ChiediDocumentoAzienda(kTipoDeterminanti, codiceAzienda, nome, azienda.GetDatabase(), o))
        return;
    int formato = 0;
    if (o.tipoFormatoDoc == core::TipoFormatoDoc::Ufficio)
        formato = 1;
    else if (o.tipoFormatoDoc == core::TipoFormatoDoc::Pdf)
        formato = 2;
    else {
        core::Informa(u"I determinanti della salute si producono solo come documento o come PDF."_qs);
        return;
    }
    documents::PercorsoWord(o);
    // Read from o only after PercorsoWord has been given it. From here on percorso stays set, even
    // if the statistics or the document fail.
    percorso = o.percorso;
    // Picking no site means the whole company: the empty selection is replaced by the list of its
    // sites.
    const QList<int> stabilimenti = scelti.isEmpty() ? documents::StabilimentiAzienda(azienda) : scelti;
    TDeterminantiSalute determinanti(codiceAzienda, anno, azienda.GetDatabase());
    core::GetAvanzamento().Apri(0, {});
    core::Esito e = determinanti.CalcolaStatistiche(stabilimenti);
    // The document is attempted only on successful statistics; otherwise e keeps their failure for
    // the message below.
    if (e)
        e = determinanti.GeneraDocumento(modello, percorso, formato);
    // No return stands between Apri and here, so the progress dialog is closed on failure too, and
    // before the message appears.
    core::GetAvanzamento().Chiudi();
    if (!e)
        core::Informa(e.messaggio, e.dettagli);
}

} // namespace vorkan::reports
