#pragma once

// The buttons that fill a field of the visit window without typing: a menu of standard
// answers, a pick list of the practice's entries, a fixed value and a help text. Shared by
// the window and the pages owning the fields.

#include <QStringList>
#include <QtGlobal>

class QToolButton;
class QWidget;

namespace vorkan::forms {

// A small button right after the field, in the row holding it: "..." unless told.
QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome);
QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome, const QString &testo);

// The choices offered by the window's one menu under the button; the one chosen replaces the
// text of the field (a line edit or a memo) of the button pressed last.
void MostraScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci);
void CollegaScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci);

// The pick lists of the practice's entries. The first three place their text into a memo as
// the text mode chosen says; the others replace the field's text.
enum class ElencoVisita : quint8 {
    AnamnesiFamiliare, AnamnesiPatologica, EsamiIntegrativi,
    UlterioriMotivazioni, NoteQDN, Farmaci, DiagnosiAudiometria, Risultato, RisultatoAudiometria,
    RisultatoSpirometria, Nazione,
};
// The list's dialog, then its text into the field when confirmed.
void SceltaDaElenco(ElencoVisita elenco, const QString &titolo, QWidget *campo);
void CollegaElenco(QToolButton *pulsante, ElencoVisita elenco, const QString &titolo, QWidget *campo);

// The button writes the value into the field.
void CollegaValoreFisso(QToolButton *pulsante, QWidget *campo, const QString &valore);

// A help text: its title as the message, its lines in the details.
void MostraAiuto(const QString &titolo, const QStringList &righe);
template<size_t N> void MostraAiuto(const QString &titolo, const char16_t *const (&righe)[N])
{
    QStringList l;
    for (const char16_t *r : righe)
        l << QString::fromUtf16(r);
    MostraAiuto(titolo, l);
}

} // namespace vorkan::forms
