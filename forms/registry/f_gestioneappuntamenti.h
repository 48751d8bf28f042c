#pragma once

#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaagenda.h"

class QLineEdit;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::forms {

// The editor of one appointment ("Appuntamenti"): a date, a time "hh:mm" and a description.
class TF_GestioneAppuntamentiSingolo : public DialogoConferma
{
    Q_OBJECT
public:
    // codice 0: a new appointment.
    TF_GestioneAppuntamentiSingolo(int codice, core::Database *db = nullptr, QWidget *parent = nullptr);

    // The code of the appointment, the new one's after it was saved.
    int Codice() const { return m_codice; }

    core::TML_DTEdit *MLDTE_DataApp;
    QLineEdit *ME_OraApp;
    core::TML_Edit *MLE_Descrizione;

public slots:
    // Checks the fields, then saves; a fault or a failed save is told and the editor
    // stays open with its input.
    void I_ConfermaClick() override;

private:
    int m_codice;
    core::Database *m_db;
};

// Opens the editor on the appointment (0: new); true when it was confirmed and saved,
// with the new appointment's code in codice.
bool ModificaAppuntamento(int &codice, core::Database *db = nullptr, QWidget *parent = nullptr);

// The list of the appointments, by date and time.
class TF_GestioneAppuntamenti : public ListaAgenda
{
    Q_OBJECT
public:
    explicit TF_GestioneAppuntamenti(core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

protected:
    bool Modifica(int &codice) override;
    bool Elimina(int codice, bool &trovata, QString &errore) override;

private:
    core::Database *m_db;
};

// Opens the list modally; true when it was left with "&Esci".
bool ApriGestioneAppuntamenti(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
