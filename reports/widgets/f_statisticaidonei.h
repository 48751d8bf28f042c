#pragma once

#include "reports/idoneitadata.h"
#include "services/modellogriglia.h"

#include <QDialog>

class QPlainTextEdit;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
struct VoceElenco;
} // namespace vorkan::core

namespace vorkan::reports {

class TCascataAzienda;

// "Statistica idonei alla data": the fitness state of a company's employees at a reference
// date, counted per state, with the detail per employee, a legend, charts and the counts to
// Word or OpenOffice.
class TF_StatisticaIdonei : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_StatisticaIdonei(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_StatisticaIdonei() override;

    // The company list and the headers; false (shown) when the companies cannot be read.
    [[nodiscard]] bool Prepara();

    // The commands, also for the tests.
    void PSB_ElaboraClick();
    void PSB_ApriInWordClick();
    void I_GraficoTortaClick();
    void I_GraficoIstogrammaClick();
    void ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti);

    const services::TModelloGriglia &Risultati() const { return m_risultati; }
    const services::TModelloGriglia &Dettagli() const { return m_dettagli; }

private:
    bool ControllaDati();
    void MostraStati(const std::vector<TRecStatIdo> &stati);

    core::Database *m_db;
    services::TModelloGriglia m_risultati;
    services::TModelloGriglia m_dettagli;
    TCascataAzienda *m_cascata;
    core::TML_DTEdit *MLDTE_DaDataVis;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
    QToolButton *I_GraficoTorta;
    QToolButton *I_GraficoIstogramma;
    QToolButton *PSB_Esci;
    QTableView *ASG_Risultati;
    QTableView *ASG_Dettagli;
    QPlainTextEdit *M_Legenda;
};

// Opens the window modally; nothing when the companies cannot be read (shown).
void ApriStatisticaIdonei(QWidget *parent = nullptr);

} // namespace vorkan::reports
