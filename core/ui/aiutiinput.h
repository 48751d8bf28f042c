#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QVariant>

class QComboBox;
class QListWidget;
class QWidget;

namespace vorkan::core {

// True when the character is a digit, or one of the characters the flags allow:
// Backspace (8) and Enter (13), the comma, the colon.
bool TastoConsentito(QChar carattere, bool backspaceInvio, bool virgola, bool duePunti);
// Key filters of the entry fields: true when the character may be typed, otherwise the
// character becomes 0 (the key is swallowed) and the result is false.
bool ControllaTastoNumeroIntero(QChar &carattere);
bool ControllaTastoNumeroVirgola(QChar &carattere); // the comma too
bool ControllaTastoOra(QChar &carattere);           // the colon too

enum class FiltroTasti { NumeroIntero, NumeroVirgola, Ora };
// Makes the field swallow the typed characters the filter refuses. Keys that type no
// character (arrows, Delete, Tab, Escape) pass.
void ApplicaFiltroTasti(QWidget *campo, FiltroTasti filtro);

// An entry of a list with the object attached to it (a code, a kind, an index).
struct VoceElenco {
    QString testo;
    QVariant oggetto;
};

// The object (Qt::UserRole data) of the selected entry; an invalid value when none is selected.
QVariant GetOggettoSelezionato(const QComboBox *combo);
// The index of the entry whose object is this one; -1 when none.
int CercaOggettoCombo(const QComboBox *combo, const QVariant &oggetto);
// The text and object of every ticked entry, in list order.
QList<VoceElenco> ElementiSpuntati(const QListWidget *elenco);

} // namespace vorkan::core
