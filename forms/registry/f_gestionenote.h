#pragma once

#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaagenda.h"

class QComboBox;

namespace vorkan::core {
class Database;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::forms {

// The editor of one named note ("Gestione Note"); a stored note keeps its type.
class TF_GestioneNoteSingolo : public DialogoConferma
{
    Q_OBJECT
public:
    // codice 0: a new note.
    TF_GestioneNoteSingolo(int codice, core::Database *db = nullptr, QWidget *parent = nullptr);

    // The code of the note, the new one's after it was saved.
    int Codice() const { return m_codice; }

    QComboBox *MLCB_Tipologia;
    core::TML_Edit *MLE_Nome;
    core::TML_Memo *MLM_Contenuto;

public slots:
    // Checks the fields, then saves; a fault or a failed save is told and the editor
    // stays open with its input.
    void I_ConfermaClick() override;

private:
    int m_codice;
    core::Database *m_db;
};

// Opens the editor on the note (0: new); true when it was confirmed and saved, with the
// new note's code in codice.
bool ModificaNota(int &codice, core::Database *db = nullptr, QWidget *parent = nullptr);

// The named notes, by type and name.
class TF_GestioneNote : public ListaAgenda
{
    Q_OBJECT
public:
    explicit TF_GestioneNote(core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

protected:
    bool Modifica(int &codice) override;
    bool Elimina(int codice, bool &trovata, QString &errore) override;

private:
    core::Database *m_db;
};

// Opens the list modally; true when it was left with "&Esci".
bool ApriGestioneNote(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
