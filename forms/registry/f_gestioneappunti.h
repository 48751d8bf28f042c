#pragma once

#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaagenda.h"

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

class QToolButton;

namespace vorkan::forms {

// The editor of one dated memo ("Appunti").
class TF_GestioneAppuntiSingolo : public DialogoConferma
{
    Q_OBJECT
public:
    // codice 0: a new memo.
    TF_GestioneAppuntiSingolo(int codice, core::Database *db = nullptr, QWidget *parent = nullptr);

    // The code of the memo, the new one's after it was saved.
    int Codice() const { return m_codice; }

    core::TML_DTEdit *MLDTE_DataApp;
    core::TML_Edit *MLE_Nome;
    core::TML_Edit *MLE_Descrizione;
    core::TML_Memo *M_Note;
    QToolButton *SB_Stampa;

public slots:
    // Checks the fields, then saves; a fault or a failed save is told and the editor
    // stays open with its input.
    void I_ConfermaClick() override;
    // The memo's text as typed, saved or not, in a temporary document of the practice's
    // office suite, opened for preview.
    void SB_StampaClick();

private:
    int m_codice;
    core::Database *m_db;
};

// Opens the editor on the memo (0: new); true when it was confirmed and saved, with the
// new memo's code in codice.
bool ModificaAppunto(int &codice, core::Database *db = nullptr, QWidget *parent = nullptr);

// The dated memos, by name.
class TF_GestioneAppunti : public ListaAgenda
{
    Q_OBJECT
public:
    explicit TF_GestioneAppunti(core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

protected:
    bool Modifica(int &codice) override;
    bool Elimina(int codice, bool &trovata, QString &errore) override;

private:
    core::Database *m_db;
};

// Opens the list modally; true when it was left with "&Esci".
bool ApriGestioneAppunti(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
