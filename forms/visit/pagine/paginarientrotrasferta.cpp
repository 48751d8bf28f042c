/*
 * Completes the base's field page with two buttons, one that picks the country from a list and one
 * that writes a fixed sentence in the notes.
 */
#include "forms/visit/pagine/paginarientrotrasferta.h"

#include "forms/visit/sceltevisita.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vorkan::forms {

PaginaRientroTrasferta::PaginaRientroTrasferta(QWidget *parent)
    : PaginaCampi(parent, u"TS_RieTra"_qs, GruppoCampi::RieTra)
{ }

void PaginaRientroTrasferta::Prepara()
{
    PaginaCampi::Prepara();
    // Each field is looked up by its object name; when one is not found only its button is left
    // out.
    if (auto *nazione = Campo<QLineEdit>(u"MLE_NazioneTrasferta"_qs))
        CollegaElenco(PulsanteAccantoCampo(nazione, u"SB_NazioneTrasferta"_qs), ElencoVisita::Nazione,
                      u"Seleziona Nazione"_qs, nazione);
    if (auto *note = Campo<QPlainTextEdit>(u"MLM_NoteTrasferta"_qs))
        CollegaValoreFisso(PulsanteAccantoCampo(note, u"SB_NoteTrasfertaDefault"_qs), note,
                           u"non riferisce patologie degne di nota nè durante nè al rientro dalla stessa"_qs);
}

} // namespace vorkan::forms
