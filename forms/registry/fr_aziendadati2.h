#pragma once

#include <QWidget>

#include <vector>

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::forms {

// The company window's "Dati - 2" tab (TS_Dati2): who holds each safety role of the
// company (first aid, fire, risk, noise and vibration surveys, RSPP, RSL) and the dates
// of their training, update, survey or appointment.
class TFR_AziendaDati2 : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaDati2(QWidget *parent = nullptr);

    void RigaASchermo(const records::TR_Azienda &azienda);
    // Every column of the tab into the company.
    void SchermoARiga(records::TR_Azienda &azienda) const;

    // One box of the tab: the name and the dates of a role, with their columns.
    struct Gruppo;

private:
    struct Controlli {
        const Gruppo *gruppo;
        core::TML_Edit *nome;
        std::vector<core::TML_DTEdit *> date;
    };
    std::vector<Controlli> m_gruppi;
};

} // namespace vorkan::forms
