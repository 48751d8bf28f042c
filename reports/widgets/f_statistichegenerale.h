#pragma once

#include "core/filters/filtri_visita.h"
#include "reports/statistiche.h"
#include "services/modellogriglia.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
struct VoceElenco;
} // namespace vorkan::core

namespace vorkan::reports {

class TCascataAzienda;

// "Statistica: " and a kind's title: the filters of the kind, the counts in a grid, the
// grid to Word or OpenOffice and to the chart window.
class TF_StatisticheGenerale : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_StatisticheGenerale(int tipo, QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_StatisticheGenerale() override;

    // Caption, lists and the kind's filters; false (shown) when a list cannot be read.
    [[nodiscard]] bool ImpostaFiltriPerTipo();

    // Computes the kind into the grid; true when rows were found.
    virtual bool Elabora();
    // "&Apri in Word" and the bar chart with results, the pie chart with conTorta; without
    // results the grid is cleared.
    virtual void ImpostaPulsanti(bool conRisultati, bool conTorta);
    // The checks of the filters; false (told) when something is missing.
    bool ControllaDati();
    // The result in the grid; an empty one is told and leaves the grid as it is. An empty
    // header keeps the kind's.
    void MostraRisultati(const RisultatoStatistica &risultato, const QString &intestazione0 = {},
                         const QString &intestazione1 = {}, const QString &intestazione2 = {}, int larghezza0 = 0,
                         int larghezza1 = 0);
    void PulisciRisultati();

    // The commands, also for the tests.
    void PSB_ElaboraClick();
    void PSB_ApriInWordClick();
    // The conditions dialog on the window's filter of kind 5.
    void I_NormopClick();
    virtual void I_GraficoTortaClick();
    virtual void I_GraficoIstogrammaClick();
    // The sites chosen with the several-sites button: their names in the edit, their codes
    // the site criterion, the department list narrowed to them.
    void ImpostaStabilimentiScelti(const QList<core::VoceElenco> &scelti);

    int Tipo() const { return m_tipo; }
    const services::TModelloGriglia &Griglia() const { return m_griglia; }
    // The filters as the computation takes them.
    ParametriStatistica Parametri() const;
    // The two rows above the grid in the document: the title and the filter lines.
    QStringList RigheIntestazione() const;

protected:
    // The caption: "Statistica: " and the kind's title.
    virtual QString Titolo() const;
    // The filter grid, for the derived windows' own filters (rows from 9).
    QGridLayout *m_filtri;
    core::Database *m_db;
    int m_tipo;
    services::TModelloGriglia m_griglia;
    TCascataAzienda *m_cascata;
    // Kind 5's conditions, empty at first, kept across runs and dialogs.
    core::TFiltroVisitaNormopatologie m_filtroNormopatologie;
    QLabel *L_Esame;
    QComboBox *MLCB_Esame;
    QLabel *L_DaData;
    QLabel *L_AData;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QLabel *L_ObblAzienda;
    QLabel *L_ObblPeriodo;
    QLabel *L_ObblEsame;
    QToolButton *I_Normop;
    QLabel *L_Normop;
    QGroupBox *RG_TipoStatNorm;
    QRadioButton *RB_Sesso;
    QRadioButton *RB_Eta;
    QRadioButton *RB_Anzianita;
    core::TML_CheckBox *MLChB_TipoVisitaMedica;
    QGroupBox *MLGB_ConsideraVisita;
    QRadioButton *MLChB_SoloUltVis;
    QRadioButton *MLChB_AlmenoUnaVis;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_ApriInWord;
    QToolButton *I_GraficoTorta;
    QToolButton *I_GraficoIstogramma;
    QTableView *ASG_Risultati;
    QWidget *P_VisiteTotali;
    QLabel *L_VisiteTotali;

private:
    void creaControlli();
    void intestazioni(const QString &colonna0, const QString &colonna1);
    void MLDTE_DataVisChange();
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    QStringList m_intestazioni;
};

// Opens the window of a kind 0-8 modally; nothing when its lists cannot be read (shown).
void ApriStatisticheGenerale(int tipo, QWidget *parent = nullptr);

} // namespace vorkan::reports
