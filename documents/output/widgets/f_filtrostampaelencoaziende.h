#pragma once

#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"

#include <QList>
#include <QString>

class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::documents {

// The choices of the list of a doctor's companies: the doctor, the town of the seat and
// the companies picked, the list being the caller's own.
class TF_FiltroStampaElencoAziende : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_FiltroStampaElencoAziende(QList<core::VoceElenco> &aziende, core::Database *db, QWidget *parent = nullptr);

    core::TML_ComboBox *MLCB_Dottore;
    core::TML_Edit *MLE_SedeComune;
    QToolButton *SB_ComNas;
    QToolButton *I_SelezionaAzienda;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;

    // "Impostare il Dottore." without a doctor; otherwise the doctor's companies replace
    // the list when the user confirms the selection.
    void I_SelezionaAziendaClick();
    void SB_ComNasClick();

private:
    QList<core::VoceElenco> &m_aziende;
};

// Shows the dialog over the caller's values; on "&Conferma" the doctor becomes the chosen
// one (unchanged when none is) and the town the one typed (unchanged when empty). The
// companies list keeps any selection made, also when the user cancels.
bool ApriFiltroStampaElencoAziende(QString &dottore, QString &comune, QList<core::VoceElenco> &aziende,
                                   core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::documents
