#pragma once

// A new code-table entry typed from the visit window and put into its field, and the way a
// chosen text goes into a memo: shared by the window and its sections.

#include "core/base/codici.h"

#include <QList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <optional>

class QComboBox;
class QObject;
class QPlainTextEdit;
class QToolButton;
class QString;
class QWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {

// How the new entry reaches its field.
enum class ModoVoce : quint8 {
    Combo,         // the combo refilled, the new code selected (the caller's)
    MemoTesto,     // the memo by the text mode the editor returned
    Sostituisci,   // the control's text becomes the description
    Primi25,       // the first 25 characters of the description
    AccodaVirgola, // appended after ", ", or the whole text of an empty memo
    SoloTabella,   // stored only
};

// An empty memo takes the text; otherwise modo 1 replaces it, modo 2 appends a line break
// and the text, any other mode leaves it.
void AggiungiTestoMemo(QPlainTextEdit *memo, const QString &testo, int modo);

// A new entry of the kind, stored at once through the code-table editor, then written into
// the memo or line edit `destinazione` its way; its code, or nothing when not confirmed.
std::optional<int> NuovaVoceTabella(core::TipoTabella tipo, ModoVoce modo, QWidget *destinazione, core::Database *db);

// The lists of one kind refilled after a new entry of theirs: the first takes its code, the
// others keep their choice.
void RiempiConNuovaVoce(const QList<QComboBox *> &liste, int tipo, int codice, core::Database *db);

// A code-table list's new-entry button: the entry stored, the list refilled and the new code
// chosen. The database is asked at the click, as the section gets it after its buttons.
struct VoceCombo {
    QToolButton *pulsante;
    core::TipoTabella tipo;
    QComboBox *lista;
};
void CollegaVociCombo(QObject *contesto, std::initializer_list<VoceCombo> voci,
                      const std::function<core::Database *()> &database);

// A memo's or line edit's new-entry button, made right after it in its row: the entry stored,
// then written into the field its way.
QToolButton *PulsanteVoceAccanto(QWidget *campo, const QString &nome, core::TipoTabella tipo, ModoVoce modo,
                                 const std::function<core::Database *()> &database);

} // namespace vorkan::forms
