#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Azi_Stabilimento;
class TRL_Azi_Stabilimento;
} // namespace vorkan::records

namespace vorkan::forms {

// The company window's "Stabilimenti" tab (TS_Stabilimenti): the company's sites, added and
// changed in their dialog; a stored site is deleted at once when nothing refers to it.
class TFR_AziendaStabilimenti : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaStabilimenti(QWidget *parent = nullptr);

    // The list the window owns and saves, which the head counts and inspections also
    // name. Shown at once.
    void Imposta(records::TRL_Azi_Stabilimento &stabilimenti, core::Database *db);
    // The company the sites belong to: 0 until a new company is first saved, when the
    // site dialog treats them as a new company's.
    void SetAzienda(int codice) { m_azienda = codice; }
    void Mostra();

signals:
    // A site was added, changed or taken out of the list.
    void ListeModificate();

private:
    // The selected site of the grid, looked up in the list by its description.
    records::TR_Azi_Stabilimento *selezionato(bool mostraErrori);
    void aggiungi();
    void modifica();
    void elimina();

    records::TRL_Azi_Stabilimento *m_stabilimenti = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    QTableWidget *ASG_Stabilimenti;
    QToolButton *SB_AddStab, *SB_EditStab, *SB_DelStab;
};

} // namespace vorkan::forms
