/*
 * Reads a visit's fitness judgement into a plain struct, then builds from it the sentence and
 * optional lines appended to the caller's list; wording choices are made in the reading step,
 * punctuation in the writing step.
 */
#include "documents/composer/testogiudizio.h"

#include "core/base/conversioni_visita.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/testibase.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

GiudizioIdoneitaVisita LeggiGiudizioIdoneita(records::TR_Visita &visita, bool femminile)
{
    GiudizioIdoneitaVisita g;
    const QString descrizione = visita.GetIdoneita()->GetDESCRIZ();
    g.riconosciuto = core::ConvertiTestoIdoneita(descrizione) != 0;
    if (g.riconosciuto) {
        g.testo = core::FormattaIdoneita(descrizione, false, femminile, false);
        // Days are read for a recognised judgement only, and zero leaves giorni empty. The leading
        // space belongs to giorni, so the sentence joins cleanly either way: 30 gives " per
        // gg.30".
        if (visita.GetGG_IDO() != 0)
            g.giorni = u" per gg."_qs + QString::number(visita.GetGG_IDO());
    } else if (!descrizione.isEmpty()) {
        // Here femminile has no effect.
        g.testo = descrizione;
    } else {
        g.vuoto = true;
        g.testo = ValoreOPuntini(descrizione);
    }
    g.dataEspressione = ValoreOPuntini(DataDocumento(visita.GetDAT_ESP_IDO()));
    g.lavoroNotturno = core::TestoIdoneitaLavoroNotturno(visita.GetIDO_LVN());
    // Trimming turns notes made only of blanks into an empty string, which makes
    // TestoGiudizioIdoneita leave out their line.
    g.note = visita.GetNOT_IDO_NEW().trimmed();
    return g;
}

void TestoGiudizioIdoneita(records::TR_Visita &visita, bool femminile, bool dataGiudizio, QStringList &lista)
{
    const GiudizioIdoneitaVisita g = LeggiGiudizioIdoneita(visita, femminile);
    QString frase = g.testo + g.giorni + u" alla mansione specifica"_qs;
    if (dataGiudizio)
        frase += u"; giudizio espresso in data "_qs + g.dataEspressione;
    // The full stop waits until here because the date clause is optional.
    lista.append(frase + u'.');
    if (!g.lavoroNotturno.isEmpty())
        lista.append(u"Il dipendente risulta : "_qs + g.lavoroNotturno + u'.');
    if (!g.note.isEmpty())
        lista.append(u"Prescrizioni / Limitazioni / Note : "_qs + u" ("_qs + g.note + u")"_qs + u'.');
}

} // namespace vorkan::documents
