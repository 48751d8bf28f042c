#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>

#include <optional>

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace vorkan::forms {

// The grid of the vaccination-rule dialogs: one row per vaccine, its code attached to the
// first cell, only the number in the second cell editable.
class GrigliaScadenze
{
public:
    GrigliaScadenze(QWidget *parent, const QString &nome, const QString &intestazioneNumero);

    void Aggiungi(int codiceVaccino, const QString &descrizione, int numero);
    int Conta() const;
    int Codice(int riga) const;
    QString Descrizione(int riga) const;
    QString Numero(int riga) const;
    // The numbers when every cell holds a whole number 0 or more; nothing otherwise.
    std::optional<QList<int>> Numeri() const;
    // Writes the text of a cell being edited into the grid (a confirmation by keyboard
    // leaves its editor open).
    void ChiudiModifica();

    QTableView *vista;
    QStandardItemModel *modello;
};

// The tetanus course (VAC_SCADENZE): the tetanus vaccines in their order of priority, each
// with the days after which it falls due.
class TF_AntitetanicaScadenze : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_AntitetanicaScadenze(QWidget *parent = nullptr);

    // The stored course, or the tetanus vaccines with 0 days when none is stored; false
    // after telling a failed read.
    [[nodiscard]] bool Carica();
    // Replaces the course with the grid's rows, top to bottom; false after telling why.
    [[nodiscard]] bool Salva();

    GrigliaScadenze ASG_Vac_Scad;
    QPushButton *I_Su;
    QPushButton *I_Giu;

public slots:
    void I_SuClick();
    void I_GiuClick();
    void I_ConfermaClick() override;

private:
    void sposta(int passo);
};

// How many months the other vaccines stay valid (VAC_SCADENZE_NO_TETAN).
class TF_ScadenzaVaccinazioniNonAntitetanica : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_ScadenzaVaccinazioniNonAntitetanica(QWidget *parent = nullptr);

    // The stored rules, then every other vaccine without "TETAN" with 0 months; false
    // after telling a failed read.
    [[nodiscard]] bool Carica();
    // Replaces the rules with the grid's rows, 0 months included; false after telling why.
    [[nodiscard]] bool Salva();

    // The confirm and cancel buttons under their names in this dialog.
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;
    GrigliaScadenze ASG_Vac_Scad_No_Tetan;

public slots:
    void PSB_SalvaClick() { I_ConfermaClick(); }
    void PSB_AnnullaClick() { I_AnnullaClick(); }
    void I_ConfermaClick() override;
};

// Each opens its dialog and saves the rules on confirmation; true when confirmed.
bool ApriScadenzeAntitetanica(QWidget *parent = nullptr);
bool ApriScadenzeAltreVaccinazioni(QWidget *parent = nullptr);

} // namespace vorkan::forms
