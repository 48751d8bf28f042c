#pragma once

#include "core/db/myrecordlist.h"
#include "forms/registry/ambitorighe.h"
#include "forms/registry/dialogoconferma.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace vorkan::records {
class TRL_Dip_Ris;
}

namespace vorkan::forms {

// The risks of one owner ticked in a check list of the code-table kind 45, with a button
// that adds a risk entry (shown where code tables may be edited from the windows and the
// installation is no slave). Confirming runs no check.
class TF_RischiMultipla : public DialogoConferma
{
    Q_OBJECT
public:
    // nome and titolo: the window's object name and caption.
    TF_RischiMultipla(const QString &nome, const QString &titolo, QWidget *parent = nullptr);

    // Fills the check list, ticking the entries of these codes; false after telling a failed read.
    [[nodiscard]] bool Carica(const QList<int> &codici);
    // The codes of the ticked entries, in list order.
    QList<int> Spuntati() const;
    // The codes of every entry listed.
    QList<int> Offerti() const;

    QWidget *P_Gestione;
    QToolButton *SB_AddRischio;
    QListWidget *ChLB_Rischi;
    QWidget *P_Bottom;
    QPushButton *PSB_Salva;
    QPushButton *PngSpeedButton1;

public slots:
    void I_ConfermaClick() override { accept(); }
    void SB_AddRischioClick();
};

// The ticks applied to the list: a row of the owner whose risk is listed but not ticked is
// removed (a risk the list does not offer cannot be unticked, so its row stays), and each
// ticked risk that was not among `iniziali` gets a new row with that risk alone. Kept rows
// keep their values.
template<class R>
void ApplicaRischiSpuntati(core::TMyRecordListOf<R> &lista, const AmbitoRighe<R> &ambito, const QList<int> &iniziali,
                           const QList<int> &offerti, const QList<int> &spuntati)
{
    for (lista.Primo(); !lista.Fine();) {
        const R &riga = *lista.GetCorrente();
        if (ambito.comprende(riga) && offerti.contains(riga.GetCOD_RIS()) && !spuntati.contains(riga.GetCOD_RIS()))
            lista.EliminaCorrente();
        else
            lista.Successivo();
    }
    for (int codice : spuntati) {
        if (iniziali.contains(codice))
            continue;
        std::unique_ptr<R> nuova = ambito.nuova();
        nuova->SetCOD_RIS(codice);
        lista.Aggiungi(std::move(nuova));
    }
}

// Opens the dialog on the owner's rows of the list and applies the ticks on confirmation;
// true then. The list changes only in memory.
template<class R>
bool ModificaRischiMultipla(core::TMyRecordListOf<R> &lista, const AmbitoRighe<R> &ambito, const QString &nome,
                            const QString &titolo, QWidget *parent)
{
    QList<int> iniziali;
    for (int i = 0; i < lista.Conta(); ++i) {
        if (ambito.comprende(*lista.Elemento(i)))
            iniziali << lista.Elemento(i)->GetCOD_RIS();
    }
    TF_RischiMultipla dialogo(nome, titolo, parent);
    if (!dialogo.Carica(iniziali) || dialogo.exec() != QDialog::Accepted)
        return false;
    ApplicaRischiSpuntati(lista, ambito, iniziali, dialogo.Offerti(), dialogo.Spuntati());
    return true;
}

// The employee's own risks ("Rischi del dipendente"): the rows of the employee and company;
// a new row carries COD_DIP, COD_AZI and the risk, every other column empty.
bool ModificaRischiDipendente(records::TRL_Dip_Ris &lista, int codiceAzienda, int codiceDipendente,
                              QWidget *parent = nullptr);

} // namespace vorkan::forms
