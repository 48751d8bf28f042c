#pragma once

#include <QWidget>

#include <array>

class QTableWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Azi_Persone;
class TRL_Azi_Persone;
} // namespace vorkan::records

namespace vorkan::forms {

// The company window's "Personale resp." tab (TS_Persone): one grid per kind of responsible
// person (safety officer, first aid, fire, surveys ...), each with its add, change and
// remove buttons over the window's lists.
class TFR_AziendaPersone : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaPersone(QWidget *parent = nullptr);

    // The lists the window owns and saves, by kind (TipoPersonaAzienda 1 to 7 at 0 to 6).
    // Shown at once.
    void Imposta(const std::array<records::TRL_Azi_Persone *, 7> &persone, core::Database *db);
    // The company new persons belong to: 0 until a new company is first saved.
    void SetAzienda(int codice) { m_azienda = codice; }
    void Mostra();

signals:
    // A person was added, changed or taken out of a list.
    void ListeModificate();

private:
    records::TRL_Azi_Persone &persone(int tipo) const { return *m_persone.at(size_t(tipo - 1)); }
    QTableWidget *griglia(int tipo) const { return m_griglie.at(size_t(tipo - 1)); }
    // The person of the grid's current row in the kind's list; nullptr, told, when none.
    records::TR_Azi_Persone *selezionata(int tipo);
    void aggiungi(int tipo);
    void modifica(int tipo);
    void elimina(int tipo);

    std::array<records::TRL_Azi_Persone *, 7> m_persone{};
    // ASG_RespPrevProt, ASG_Antincendio, ... by kind.
    std::array<QTableWidget *, 7> m_griglie{};
    core::Database *m_db = nullptr;
    int m_azienda = 0;
};

} // namespace vorkan::forms
