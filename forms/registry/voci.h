#pragma once

#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"

#include <QList>
#include <QString>

#include <optional>

class QComboBox;
class QDialog;
class QListWidget;
class QToolButton;
class QWidget;

namespace vorkan::core {
class TML_ComboBox;
class TRL_Tabelle;
} // namespace vorkan::core

// The code-table lists of the registry's small dialogs: filled, selected and added to
// through the code-table routines, every failure told to the user.
namespace vorkan::forms {

// The controls of a row dialog, named: a caption, a list, the button that adds an entry
// (with its hint).
using core::CreaEtichetta;
core::TML_ComboBox *CreaElenco(QWidget *parent, const QString &nome, int larghezza = 0);
QToolButton *CreaPulsanteNuovaVoce(QWidget *parent, const QString &nome, const QString &suggerimento);
// The visible entries of the list's kind by description, nothing selected; false after
// telling a failed read.
[[nodiscard]] bool RiempiVoci(QComboBox *combo, core::TRL_Tabelle &lista);
// The same as a check list, none ticked (signals of the list held back).
[[nodiscard]] bool RiempiSpunte(QListWidget *elenco, core::TRL_Tabelle &lista);
// Makes the item of the code the current one and gives the list the focus.
void EvidenziaVoce(QListWidget *elenco, int codice);
// Selects the code (see core::SelezionaCodice); false after telling a failed read.
[[nodiscard]] bool SelezionaVoce(QComboBox *combo, core::TRL_Tabelle &lista, int codice);
// The code of the selected item; 0 when none.
int CodiceScelto(const QComboBox *combo);
// A new entry of the kind in the code-table editor: its description and code (as the
// object) when it was saved. The editor tells its own failures.
std::optional<core::VoceElenco> NuovaVoce(int tipoTabella);
// A new entry of the list's kind; once saved the list is filled again with it selected.
void AggiungiVoce(QComboBox *combo, core::TRL_Tabelle &lista);
// The fixed lists of the protocol's drop-downs in code order, the empty entry (code 0)
// first: the ten vaccines, the three obligations, the three visit kinds.
QList<core::VoceElenco> VociVaccinazioni();
QList<core::VoceElenco> VociObblighiVaccinali();
QList<core::VoceElenco> VociTipiVisita();
// The combo filled with the entries (text, object), none chosen.
void RiempiCombo(QComboBox *combo, const QList<core::VoceElenco> &voci);
// Ticks the check-list item of the code; an item not offered (an entry made invisible
// since) is added with the text first, so that a stored value shows and can be kept.
void SpuntaVoce(QListWidget *elenco, int codice, const QString &testo);
// A row dialog's confirmation: the failing rules' lines shown as one information message,
// the dialog left open; without any, the dialog closes confirmed.
void ConfermaSeValido(QDialog *dialogo, const QString &errori);
// Tells a failed read; an empty reason (nothing found) tells nothing.
void SegnalaErroreLettura(const QString &motivo);

} // namespace vorkan::forms
