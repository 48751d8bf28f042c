#pragma once

#include "reports/widgets/f_elencoscadenze.h"

namespace vorkan::reports {

// The employee lists: mode 0 suspended fitness judgements not superseded, mode 1 overdue
// supplementary exams, mode 2 open visits; as a grid and a Word list.
class TF_RicercaDipendentiIdoneitaSospese : public TF_ElencoScadenze
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_RicercaDipendentiIdoneitaSospese(QWidget *parent = nullptr, core::Database *db = nullptr);

    // The mode (0, 1 or 2), with its caption, title and grid.
    void ImpostaModo(int modo);
    int Modo() const { return m_modo; }
    // Runs the search before the window shows: "&Elabora" hidden.
    void EseguiSubito();

    // The commands, also for the tests.
    void Elabora();
    void ApriInWord() { ScriviElenco(m_griglia); }

private:
    QStringList colonne() const;

    int m_modo = 0;
    bool m_allargata = false;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Word;
};

// The openers: the window of mode 0 searched on "&Elabora"; the three lists of the main
// window's buttons, searched before the window shows (their messages first).
void ApriRicercaIdoneitaSospese(QWidget *parent = nullptr);
void ApriElencoIdoneitaSospese(QWidget *parent = nullptr);
void ApriAccertamentiIntegrativiScaduti(QWidget *parent = nullptr);
void ApriVisiteEsamiAperti(QWidget *parent = nullptr);

} // namespace vorkan::reports
