#pragma once

#include "reports/scadenzevisite.h"
#include "services/modellogriglia.h"

#include <QDate>
#include <QWidget>

#include <vector>

class QCalendarWidget;
class QLabel;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
} // namespace vorkan::core

namespace vorkan::reports {

// "Scadenze Visite": a month calendar with the days of visits due marked, the visits due on
// the chosen day, and the employees to visit whatever the date. Modeless; closing frees it.
class TF_GestioneScadenzeVisiteCalendario : public QWidget
{
    Q_OBJECT
public:
    // modo 1: the medical visits only; any other value every exam. nullptr is the data
    // module's database.
    TF_GestioneScadenzeVisiteCalendario(QWidget *proprietario, int modo, core::Database *db = nullptr);
    ~TF_GestioneScadenzeVisiteCalendario() override;

    // The searches of the displayed month and of the other checks, and the day list.
    void AggiornaMese();
    void AggiornaAltriControlli();
    void SelezionaGiorno(const QDate &giorno);
    void ApriInWord();

    int Modo() const { return m_modo; }
    const services::TModelloGriglia &GrigliaGiorno() const { return m_giorno; }
    const services::TModelloGriglia &GrigliaAltriControlli() const { return m_altri; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void creaControlli();
    OpzioniGrigliaScadenze opzioni() const;

    core::Database *m_db;
    int m_modo;
    bool m_mostrata = false;
    std::vector<TDati_Scadenza_Visite> m_mese;
    std::vector<TDati_Scadenza_Visite> m_altriControlli;
    services::TModelloGriglia m_giorno;
    services::TModelloGriglia m_altri;

    QCalendarWidget *PlannerCalendar1;
    QLabel *L_TitoloLeft;
    QTableView *ASG_Visite;
    QLabel *L_AltriControlli;
    core::TML_CheckBox *MLChB_VisAncheDipSenzaVisite;
    core::TML_CheckBox *MLChB_VisDipDaRivisitare;
    QTableView *ASG_AltriControlli;
    QToolButton *PSB_ApriInWord;
    QToolButton *PSB_Esci;
};

// A new calendar owned by the window, shown without waiting; it frees itself when closed.
TF_GestioneScadenzeVisiteCalendario *ApriCalendarioScadenze(QWidget *proprietario, int modo);

} // namespace vorkan::reports
