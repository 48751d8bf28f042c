#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QToolButton;
class QWidget;

namespace vorkan::core {
class Database;
class TML_Edit;
struct VoceElenco;
} // namespace vorkan::core

namespace vorkan::reports {

// The company → site → department filters of the statistics windows: a company with one
// site offers it in the site combo, one with none or several the several-sites button; the
// department list follows the site. Every change is signalled.
class TCascataAzienda : public QObject
{
    Q_OBJECT
public:
    // The controls are made as children of `genitore`, named as the forms name them.
    explicit TCascataAzienda(QWidget *genitore, core::Database *db = nullptr);

    // The companies the user may open with an empty first entry, none chosen; site and
    // department disabled.
    // False (shown) when the companies cannot be read.
    [[nodiscard]] bool Popola();
    // Shows or hides the site and department controls; hidden, they filter nothing.
    void MostraSitoReparto(bool mostra);

    int Azienda() const;
    QString TestoAzienda() const;
    // The site criterion: the site combo's site while it is in use (0 = any); otherwise
    // the sites chosen with the button (empty = any).
    int Stabilimento() const;
    QList<int> Stabilimenti() const;
    int Reparto() const;
    QString TestoReparto() const;

    // The sites chosen with the several-sites button: their names in the edit, their codes
    // the site criterion, the department list narrowed to them.
    void ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti);

    QComboBox *MLCB_Azienda;
    QLabel *L_Stabilimento;
    QComboBox *MLCB_Stabilimento;
    QToolButton *SB_Stabilimenti;
    core::TML_Edit *MLE_Stabilimenti;
    QLabel *L_Reparto;
    QComboBox *MLCB_Reparto;

signals:
    void Cambiata();

private:
    bool attiva() const;
    void MLCB_AziendaChange();
    void MLCB_StabilimentoChange();
    void SB_StabilimentiClick();

    core::Database *m_db;
    QList<int> m_stabilimentiScelti;
};

} // namespace vorkan::reports
