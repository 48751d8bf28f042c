#pragma once

#include <QDialog>

class QButtonGroup;
class QToolButton;

namespace vorkan::core {
class TML_DTEdit;
class TML_Memo;
} // namespace vorkan::core
namespace vorkan::records {
class TR_ScadenzeAttivita;
}

namespace vorkan::reports {

// "Attivita scadenza - dettaglio": the kind, date and note of one follow-up activity.
class TF_AttivitaScadenzaDettaglio : public QDialog
{
    Q_OBJECT
public:
    explicit TF_AttivitaScadenzaDettaglio(records::TR_ScadenzeAttivita &attivita, QWidget *parent = nullptr);

    // "&Conferma": closes with Ok when kind and date are set, else names what is missing.
    void Conferma();
    // After Ok: the fields into the activity, saved; false (shown) when the save failed.
    [[nodiscard]] bool Salva();

private:
    records::TR_ScadenzeAttivita &m_attivita;
    QButtonGroup *m_tipo;
    core::TML_DTEdit *MLDTE_DataAtt;
    core::TML_Memo *M_Note;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// Opens the dialog modally on the activity; true only when the user confirmed and the
// activity was saved.
bool ApriAttivitaScadenzaDettaglio(records::TR_ScadenzeAttivita &attivita, QWidget *parent = nullptr);

} // namespace vorkan::reports
