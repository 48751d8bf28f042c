#pragma once

#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaagenda.h"

#include <memory>

namespace vorkan::core {
class Database;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Rubrica;
}

namespace vorkan::forms {

template<class R> class CampiTesto;

// The editor of one address-book entry ("Rubrica").
class TF_GestioneRubricaSingolo : public DialogoConferma
{
    Q_OBJECT
public:
    // codice 0: a new entry.
    TF_GestioneRubricaSingolo(int codice, core::Database *db = nullptr, QWidget *parent = nullptr);
    ~TF_GestioneRubricaSingolo() override;

    // The code of the entry, the new one's after it was saved.
    int Codice() const { return m_codice; }
    core::TML_Edit *Campo(const QString &nome) const;

public slots:
    // Checks the name, then saves; a fault or a failed save is told and the editor stays
    // open with its input.
    void I_ConfermaClick() override;

private:
    int m_codice;
    core::Database *m_db;
    std::unique_ptr<CampiTesto<records::TR_Rubrica>> m_campi;
};

// Opens the editor on the entry (0: new); true when it was confirmed and saved, with the
// new entry's code in codice.
bool ModificaRubrica(int &codice, core::Database *db = nullptr, QWidget *parent = nullptr);

// The address book, by name.
class TF_GestioneRubrica : public ListaAgenda
{
    Q_OBJECT
public:
    explicit TF_GestioneRubrica(core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

protected:
    bool Modifica(int &codice) override;
    bool Elimina(int codice, bool &trovata, QString &errore) override;

private:
    core::Database *m_db;
};

// Opens the list modally; true when it was left with "&Esci".
bool ApriGestioneRubrica(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
