#pragma once

#include "core/base/impostazionielencovaccinazioni.h"
#include "core/ui/dialogobase.h"
#include "core/ui/esitodialogo.h"

#include <QStringList>

class QButtonGroup;
class QListWidget;
class QToolButton;

namespace vorkan::core {

class TML_CheckBox;
class TML_GroupBox;

// The employees of the tetanus-vaccination list: the two boxes and which employees are
// checked ("Controllo dipendenti", one radio button per choice, its number as id).
class TF_FiltroStampaElencoVaccinazioni : public DialogoBase
{
    Q_OBJECT
public:
    explicit TF_FiltroStampaElencoVaccinazioni(QWidget *parent = nullptr);

    TML_CheckBox *MLChB_IncludiDipLicenziati;
    TML_CheckBox *MLChB_IncludiDipSenzaVacc;
    TML_GroupBox *RG_TipoDipendenti;
    QButtonGroup *TipoDipendenti;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// The list of the other vaccinations: the two boxes, the vaccinations to list and the notes.
class TF_FiltroStampaElencoVaccinazioniNoAntitetanica : public DialogoBase
{
    Q_OBJECT
public:
    explicit TF_FiltroStampaElencoVaccinazioniNoAntitetanica(QWidget *parent = nullptr);

    TML_CheckBox *MLChB_IncludiDipLicenziati;
    TML_CheckBox *MLChB_IncludiDipSenzaVacc;
    QListWidget *ChLB_Vaccinazioni;
    TML_CheckBox *MLChB_StampaNote;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// Shows the settings and, on Confermato, writes the user's choices into them (StampaNote
// is left as it is); on Annullato they are untouched.
[[nodiscard]] EsitoDialogo ChiediFiltroElencoVaccinazioni(TImpostazioniElencoVaccinazioni &impostazioni);
// Lists the vaccinations by description but those of tetanus (any letter case of "TETAN");
// on Confermato the ticked ones are appended to vaccinazioni in list order and the three
// boxes written. Fallito when the vaccinations could not be read (shown to the user).
[[nodiscard]] EsitoDialogo ChiediFiltroElencoVaccinazioniNoAntitetanica(QStringList &vaccinazioni,
                                                                        bool &includiLicenziati,
                                                                        bool &includiSenzaVaccinazioni,
                                                                        bool &stampaNote);

} // namespace vorkan::core
