#pragma once

#include "forms/registry/dialogoconferma.h"

class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::records {
class TR_Rep_Mansioni;
class TRL_Rep_Mansioni;
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;
} // namespace vorkan::records

namespace vorkan::forms {

// One job role of a department ("Mansione del reparto"): the job role chosen from the
// code table kind 33, with a button that adds an entry where code tables may be edited.
class TF_GestioneRepartoMansioneSingola : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_GestioneRepartoMansioneSingola(QWidget *parent = nullptr);

    // Fills the list and selects the job role of a stored row; false after telling a failed read.
    [[nodiscard]] bool Carica(int codiceMansione);
    int Mansione() const;

    core::TML_ComboBox *MLCB_Mansione;
    QToolButton *SB_AddMansione;

public slots:
    void I_ConfermaClick() override;
    void SB_AddMansioneClick();
};

// The job roles of a department ("Mansioni del Reparto") ticked in a check list whose ticks
// change by mouse only. Confirming runs no check.
class TF_GestioneRepartoMansioniMultipla : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_GestioneRepartoMansioniMultipla(QWidget *parent = nullptr);

    // Fills the check list, ticking the entries of these codes; false after telling a failed read.
    [[nodiscard]] bool Carica(const QList<int> &codici);
    // The codes of the ticked entries, in list order.
    QList<int> Spuntati() const;

    QToolButton *SB_AddRischio;
    QListWidget *ChLB_Mansioni;

public slots:
    void I_ConfermaClick() override { accept(); }
    void SB_AddRischioClick();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
};

// Each opens its dialog modally and changes the lists only on confirmation; true then.
// The row's COD_MAN becomes the job role chosen.
bool ApriRepartoMansioneSingola(records::TR_Rep_Mansioni &riga, QWidget *parent = nullptr);
// The department's job roles become the ticked ones, each a new row (COD_REP, COD_AZI, COD_MAN).
bool ApriRepartoMansioniMultipla(records::TRL_Rep_Mansioni &lista, int codiceAzienda, int codiceReparto,
                                 QWidget *parent = nullptr);
// Up to ten protocol rows of the job role on pairs of lists; rows beyond the tenth stay.
bool ApriRepartoPSSMultipla(records::TRL_Rep_Man_Prg_Srv_San &lista, int codiceAzienda, int codiceReparto,
                            int codiceMansione, QWidget *parent = nullptr);
// The job role's risks ticked; risks that stay ticked keep their values.
bool ApriRepartoRischiMultipla(records::TRL_Rep_Man_Ris &lista, int codiceAzienda, int codiceReparto,
                               int codiceMansione, QWidget *parent = nullptr);

} // namespace vorkan::forms
