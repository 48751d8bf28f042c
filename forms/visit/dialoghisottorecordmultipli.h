#pragma once

// The visit's allergies and protective equipment chosen several at a time: a check list of
// the code table's entries, the visit's ones ticked. On confirmation the visit's list is
// made again from the ticks: one bare new record per ticked entry.

#include "core/ui/aiutiinput.h"
#include "forms/registry/dialogoconferma.h"

#include <QList>

class QListWidget;
class QToolButton;

namespace vorkan::records {
class TRL_Vis_Allergie;
class TRL_Vis_Protezione;
} // namespace vorkan::records

namespace vorkan::forms {

// The check list of one code-table kind, with the button that adds an entry (shown where
// code tables may be edited). Ticks change by mouse only. Confirming runs no check.
class TF_VisitaSceltaMultipla : public DialogoConferma
{
    Q_OBJECT
public:
    // What the list is: window and control names, caption, kind and the add button's hint.
    struct Forma {
        QString nome, titolo, nomeElenco, nomeAggiungi, suggerimento;
        int tipo = 0;
    };
    TF_VisitaSceltaMultipla(const Forma &forma, QWidget *parent = nullptr);

    // Fills the list and ticks the visit's entries (text and code); an entry no longer
    // offered is listed ticked, so that confirming keeps it. False after telling a failed read.
    [[nodiscard]] bool Carica(const QList<core::VoceElenco> &presenti);
    // The codes of the ticked entries, in list order.
    QList<int> Spuntati() const;

    QToolButton *SB_Aggiungi;
    QListWidget *ChLB_Voci;
    QPushButton *PSB_Salva, *PngSpeedButton1;

public slots:
    void I_ConfermaClick() override { accept(); }
    void SB_AggiungiClick();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    int m_tipo;
};

// "Allergie del dipendente".
class TF_VisitaAllergiaMultipla : public TF_VisitaSceltaMultipla
{
    Q_OBJECT
public:
    explicit TF_VisitaAllergiaMultipla(QWidget *parent = nullptr);
};

// "Protezioni del dipendente".
class TF_VisitaProtezioniMultipla : public TF_VisitaSceltaMultipla
{
    Q_OBJECT
public:
    explicit TF_VisitaProtezioniMultipla(QWidget *parent = nullptr);
};

// The dialogs on the visit's list; true, with the list made again, when confirmed.
bool ApriAllergieMultipleVisita(records::TRL_Vis_Allergie &lista, int codiceAzienda, int codiceVisita,
                                QWidget *parent = nullptr);
bool ApriProtezioniMultipleVisita(records::TRL_Vis_Protezione &lista, int codiceAzienda, int codiceVisita,
                                  QWidget *parent = nullptr);

} // namespace vorkan::forms
