#pragma once

#include "services/modellogriglia.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QTableView;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::reports {

// The name of the Excel sheet to save, asked; empty when the user cancels.
QString ChiediFileExcel(QWidget *owner);

// The group "Stabilimento": the municipality and province fields (upper case with
// maiuscolo) and their pick buttons; the province list starts from the field's text with
// filtroProvincia.
QWidget *CreaGruppoStabilimento(QWidget *parent, core::TML_Edit *&comune, core::TML_Edit *&provincia, bool maiuscolo,
                                bool filtroProvincia);

// What the deadline and employee-list windows share: an upper panel (with the period when
// the window has one), a command bar, the result grid, the period check, the emptied grid,
// the sorted and numbered rows, the Word or OpenOffice list in landscape and the Excel sheet.
class TF_ElencoScadenze : public QDialog
{
    Q_OBJECT
public:
    ~TF_ElencoScadenze() override;

    const services::TModelloGriglia &Griglia() const { return m_griglia; }
    // The list's title, which names the Word or OpenOffice file.
    const QString &TitoloElenco() const { return m_titoloElenco; }

protected:
    // nullptr is the data module's database.
    TF_ElencoScadenze(QWidget *parent, core::Database *db, const QString &nome, const QString &titolo,
                      const QString &nomeGriglia);

    // The two period fields with their labels on the panel's first row.
    void AggiungiPeriodo(const QString &etichettaDa, const QString &etichettaA);
    // A command button appended to the bar.
    QToolButton *AggiungiPulsante(const QString &testo, const QString &nome);
    // The same for a command that writes the grid through the office layer: hidden while
    // none is installed.
    QToolButton *AggiungiPulsanteUfficio(const QString &testo, const QString &nome);
    // The bar's stretch and "E&sci", which closes the window.
    void ChiudiComandi();

    QDate Da() const;
    QDate A() const;
    // The pattern's period check; a failure is shown and gives false.
    bool ControllaParametri();
    // The header and one empty row.
    void PulisciGriglia(const QStringList &colonne);
    // After the rows went in: with none, the message and false; otherwise sorted on the
    // company and numbered.
    bool ConcludiGriglia(const QString &messaggioVuoto, int colonnaGrassetto = -1);
    // A search that failed: its errors shown; the rows found stay.
    static void MostraErrori(const QStringList &errori);
    // The grid as the Word or OpenOffice list of the practice's office suite, opened.
    void ScriviElenco(const services::TModelloGriglia &griglia);
    // The grid as an Excel sheet, the date columns as text.
    void ScriviExcel(const QList<int> &colonneData);

    core::Database *m_db;
    QString m_titoloElenco;
    services::TModelloGriglia m_griglia;
    QGridLayout *m_pannello;
    QHBoxLayout *m_comandi;
    QTableView *m_vista;
    core::TML_DTEdit *MLDTE_DaDataVis = nullptr;
    core::TML_DTEdit *MLDTE_ADataVis = nullptr;
    QToolButton *PSB_Esci = nullptr;
};

} // namespace vorkan::reports
