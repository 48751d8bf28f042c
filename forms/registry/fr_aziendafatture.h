#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TRL_Azi_Fattura;
class TRL_Azi_Servizi;
class TRL_Azi_Sopralluogo;
} // namespace vorkan::records

namespace vorkan::forms {

// The company window's "Fatture emesse" tab (TS_Fatture): the company's invoices, changed
// through the installed billing and deleted with what they billed.
class TFR_AziendaFatture : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaFatture(QWidget *parent = nullptr);

    // The lists the window owns and saves: the invoices, and the services and inspections a
    // deleted invoice frees. Shown at once.
    void Imposta(records::TRL_Azi_Fattura &fatture, records::TRL_Azi_Servizi &servizi,
                 records::TRL_Azi_Sopralluogo &sopralluoghi, core::Database *db);
    // The company whose invoices are deleted in the database.
    void SetAzienda(int codice) { m_azienda = codice; }
    void Mostra();

signals:
    // An invoice was changed or deleted.
    void ListeModificate();

private:
    // Year and number of the grid's current invoice; 0 and empty when none.
    std::pair<int, QString> selezionata() const;
    void modifica();
    void elimina();

    records::TRL_Azi_Fattura *m_fatture = nullptr;
    records::TRL_Azi_Servizi *m_servizi = nullptr;
    records::TRL_Azi_Sopralluogo *m_sopralluoghi = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    QTableWidget *ASG_Fatture;
    QToolButton *SB_EditFattura, *SB_DelFattura;
};

} // namespace vorkan::forms
