#pragma once

// The Titmus vision-tester window ("Gestione Titmus"): the exam of a visit as the nine grids
// of the instrument's score sheet. The physician ticks the targets seen and types visus
// values, totals and notes; the window edits the record it was given in memory, and the
// visit's save writes it.

#include "core/ui/dialogobase.h"
#include "forms/visit/gestionetitmus.h"

#include <QDate>
#include <QFont>
#include <QString>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

namespace vorkan::records {
class TR_Vis_Titmus;
}

namespace vorkan::instruments {

class TF_GestioneTitmus : public core::DialogoBase
{
    Q_OBJECT
public:
    // The caller keeps the record; employee, notes and date only reach the print.
    TF_GestioneTitmus(records::TR_Vis_Titmus &record, int dipendente, const QString &noteVisita, const QDate &giorno,
                      QWidget *parent = nullptr);

    QTableWidget *ASG_TestLontano, *ASG_TL2, *ASG_TestVicino, *ASG_TV2, *ASG_TestIntermedio, *ASG_TI2,
        *ASG_CampoVisivo, *ASG_CV2, *ASG_Visus;
    QCheckBox *MLChB_LentiContatto, *MLChB_Occhiali;
    QComboBox *MLCB_TipoOcchiali;
    QPushButton *PSB_Stampa, *PSB_Conferma, *PSB_Annulla;

    // The combo and the fixed labels and merges of every grid, from scratch.
    void PreparaGriglieTitmus();
    void CaricaTitmusAVideo();
    void SalvaTitmusDaVideo();
    // True when no note is over the record's note width; else the lines of the notes over it.
    bool ControllaNoteTitmus(QString &messaggio) const;
    // True when every visus value and total fits its column; else the lines naming the cells.
    bool ControllaValoriTitmus(QString &messaggio) const;
    // The type a cell is drawn in (col, row as the grids count them).
    QFont CarattereCella(const QTableWidget *griglia, int colonna, int riga) const;

public slots:
    void PSB_ConfermaClick();
    void PSB_AnnullaClick();
    void PSB_StampaClick();

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void ClickCell(QTableWidget *griglia, int riga, int colonna);

    // The grids in the order of GrigliaTitmus.
    QTableWidget *m_griglie[9] = {};
    records::TR_Vis_Titmus &m_record;
    int m_dipendente;
    QString m_noteVisita;
    QDate m_data;
};

// Opens the window modally on the record; true with the grids stored into it after
// "Conferma", false otherwise (the record then keeps only what a print stored).
bool ApriGestioneTitmus(records::TR_Vis_Titmus &record, int dipendente, const QString &noteVisita, const QDate &data,
                        QWidget *parent = nullptr);

// ApriGestioneTitmus as the visit window's Titmus button.
class GestioneTitmusFinestra final : public forms::GestioneTitmus
{
public:
    bool ApriGestioneTitmus(records::TR_Vis_Titmus &record, int dipendente, const QString &noteVisita,
                            const QDate &data, QWidget *parent) override;
};

} // namespace vorkan::instruments
