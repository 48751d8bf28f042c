#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TRL_Azi_Servizi;
}

namespace vorkan::forms {

// The company window's "Servizi" tab (TS_Servizi): the services rendered to the company,
// added and changed through the installed billing and taken out of the window's list, and
// the buttons of the company's price lists.
class TFR_AziendaServizi : public QWidget
{
    Q_OBJECT
public:
    // With several doctors the grid shows who signed each service.
    explicit TFR_AziendaServizi(bool piuDottori, QWidget *parent = nullptr);

    // The services the window owns and saves. Shown at once.
    void Imposta(records::TRL_Azi_Servizi &servizi, core::Database *db);
    // The company new services and the price lists belong to: 0 until a new company is saved.
    void SetAzienda(int codice) { m_azienda = codice; }
    void Mostra();

signals:
    // A service was added, changed or taken out of the list.
    void ListeModificate();

private:
    void aggiungi();
    void modifica();
    void elimina();

    bool m_piuDottori;
    records::TRL_Azi_Servizi *m_servizi = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    QTableWidget *ASG_Servizi;
    QToolButton *SB_AddServizio, *SB_EditServizio, *SB_DelServizio;
    QToolButton *SB_TariffarioEsami, *SB_TariffarioServizi, *SB_TariffarioVaccinazioni;
};

} // namespace vorkan::forms
