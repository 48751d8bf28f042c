#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>
#include <QString>

#include <optional>

class QCheckBox;

namespace vorkan::core {
class TML_ComboBox;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::forms {

// "Cambia mansione ai dipendenti": the new job role from a date for the employees given,
// with their protocol, risks and vaccinations taken from the department or the job role.
class TF_Cambia_Mansione : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Cambia_Mansione(int azienda, int reparto, QWidget *parent = nullptr);

    // Fills the job roles; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // One line per fault, each followed by a line break.
    QString ControllaCambioMansione();
    // The writes, after the dialog closed with OK; the closing message names the
    // employees left as they were.
    void CambiaMansioneDipendenti(const QList<int> &dipendenti);

    core::TML_ComboBox *MLCB_NuovaMansione;
    core::TML_DTEdit *MLDTE_DataCambio;
    QCheckBox *ChB_CopiaVisite;

public slots:
    void I_ConfermaClick() override;

private:
    int m_azienda;
    int m_reparto;
};

// The dialog on the employees of the company and department: the new job role's
// description when confirmed and written.
std::optional<QString> ApriCambiaMansione(const QList<int> &dipendenti, int azienda, int reparto,
                                          QWidget *parent = nullptr);

} // namespace vorkan::forms
