#pragma once

#include "records/company/widgets/caricacomponente.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>

class QComboBox;
class QDialog;
class QGridLayout;
class QLineEdit;
class QTableWidget;
class QWidget;

namespace vorkan::core {
class Database;
class ElementoLista;
class TML_Edit;
class TML_DTEdit;
class TMyRecord;
class TMyRecordList;
} // namespace vorkan::core

// The small builders and place look-ups the company window and its dialogs share.
namespace vorkan::forms {

// A text box named as its control, typing limited to `lunghezza` (0: no limit), in
// capitals when asked.
core::TML_Edit *CreaCampo(QWidget *parent, const QString &nome, int lunghezza, bool maiuscolo = false);
// A date box that accepts an empty date.
core::TML_DTEdit *CreaCampoData(QWidget *parent, const QString &nome);
// A grid row of label and box, the box spanning the columns given.
void AggiungiRigaCampo(QGridLayout *griglia, int riga, int colonna, const QString &etichetta, QWidget *campo,
                       int colonne = 1);

// Leaving a town box: when the town is set and province and CAP are both empty, they
// take those of the one municipality of that name (nothing when none or several have it).
void CompletaProvinciaCap(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap);
// The pick list of municipalities from the typed town; on confirmation town, province and,
// when a box is given, CAP are written and the town box takes the focus.
void ScegliComune(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap);

// The sites as the company's sub-record windows list them: by full description, sorted as
// shown, named or not, none for company code 0.
inline constexpr records::OpzioniStabilimenti StabilimentiDelleSchede{
    .descrizioneCompleta = true, .perTesto = true, .soloConNome = false, .zeroPerTutte = false};

// A read-only list grid of the company window: whole rows selected, one at a time.
QTableWidget *CreaGrigliaElenco(QWidget *parent, const QString &nome, const QStringList &colonne);
// A date of a grid: "dd/mm/yyyy", empty for no date.
QString TestoData(const QDate &giorno);
// Lays a list tab out: its buttons in a row, left-aligned, over its grid.
void DisponiSchedaElenco(QWidget *scheda, const QList<QWidget *> &pulsanti, QWidget *griglia);
// Puts a new cell holding the text.
void ScriviCella(QTableWidget *griglia, int riga, int colonna, const QString &testo);
// Puts a new cell showing the date, which it also holds as Qt::UserRole data (none for no
// date), so that the row's record is found by its date and not by the text shown.
void ScriviCellaData(QTableWidget *griglia, int riga, int colonna, const QDate &giorno);
// The date such a cell holds; null for no date or no cell.
QDate DataCella(const QTableWidget *griglia, int riga, int colonna);

// Takes the row out of the list, which frees it; nothing when the list does not hold it.
void TogliDallaLista(core::TMyRecordList &lista, const core::ElementoLista *riga);

// One line, followed by a line break, for each box left empty.
QString CampiVuoti(const QList<std::pair<const QLineEdit *, QString>> &campi);
// The check of a dialog's "&Conferma": true when no rule failed, else the lines are shown
// as one information message.
bool NessunErrore(const QString &errori);
// Saves the dialog's record (no journal) and closes the dialog accepted; a failed save
// is shown with the database's reason and closes it rejected.
void SalvaEChiudi(QDialog &dialogo, core::TMyRecord &record);

} // namespace vorkan::forms
