#pragma once

#include "core/db/myrecord.h"
#include "forms/registry/listaanagrafica.h"

#include <memory>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Enti;
}

namespace vorkan::forms {

// The list of the public bodies of one kind ("Gestione Enti: ASL" or "... SERT").
class TF_Enti : public ListaAnagrafica
{
    Q_OBJECT
public:
    // tipo 1 ASL, 2 SERT.
    TF_Enti(int tipo, core::Database *db = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica() override;

public slots:
    void PSB_NuovoClick() override;
    void PSB_ModificaClick() override;
    void PSB_CancellaClick() override;

private:
    // The body of the row read afresh in the state; nothing after telling that it is gone
    // (mancante) or cannot be read.
    std::unique_ptr<records::TR_Enti> leggi(int riga, core::TStatoRecord stato, const QString &mancante) const;

    int m_tipo;
    core::Database *m_db;
};

// Opens the list of the kind modally; true when it was left with "&Esci".
bool ApriEnti(int tipo, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
