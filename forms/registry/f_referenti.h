#pragma once

#include "core/db/myrecord.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/listaanagrafica.h"

#include <memory>

namespace vorkan::core {
class Database;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Referente;
}

namespace vorkan::forms {

template<class R> class CampiTesto;

// The editor of one billing contact ("Referente"); the name can be typed only for a new one.
class TF_Gestione_Referente : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Gestione_Referente(records::TR_Referente &referente, QWidget *parent = nullptr);
    ~TF_Gestione_Referente() override;

    core::TML_Edit *Campo(const QString &nome) const;

public slots:
    // Checks the name, then copies the fields into the record and saves it; a fault or a
    // failed save is told and the editor stays open.
    void I_ConfermaClick() override;

private:
    records::TR_Referente &m_referente;
    std::unique_ptr<CampiTesto<records::TR_Referente>> m_campi;
};

// Opens the editor on the contact (new or loaded); true when it was confirmed and saved.
bool ModificaReferente(records::TR_Referente &referente, QWidget *parent = nullptr);

// The list of the billing contacts ("Referenti").
class TF_Referenti : public ListaAnagrafica
{
    Q_OBJECT
public:
    explicit TF_Referenti(core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

public slots:
    void PSB_NuovoClick() override;
    void PSB_ModificaClick() override;
    void PSB_CancellaClick() override;

private:
    // The contact of the row read afresh in the state; nothing after telling that it is
    // gone (mancante) or cannot be read.
    std::unique_ptr<records::TR_Referente> leggi(int riga, core::TStatoRecord stato, const QString &mancante) const;

    core::Database *m_db;
};

// Opens the list modally; true when it was left with "&Esci".
bool ApriGestioneReferenti(core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
