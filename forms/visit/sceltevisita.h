#pragma once

// The buttons that fill a field of the visit window without typing: a menu of standard
// answers. Shared by the window and the pages owning the fields.

#include <QStringList>

class QToolButton;
class QWidget;

namespace vorkan::forms {

// A small "..." button right after the field, in the row holding it.
QToolButton *PulsanteAccantoCampo(QWidget *campo, const QString &nome);

// The choices offered by the window's one menu under the button; the one chosen replaces the
// text of the field (a line edit or a memo) of the button pressed last.
void MostraScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci);
void CollegaScelte(QToolButton *pulsante, QWidget *campo, const QStringList &voci);

} // namespace vorkan::forms
