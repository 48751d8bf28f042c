#pragma once

#include "core/db/myrecord.h"
#include "forms/registry/listaanagrafica.h"

#include <functional>
#include <memory>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Enti;
}

namespace vorkan::forms {

// The public-body editor the list opens: ApriEnte (f_ente_singolo.h) unless tests put a
// double here. Opened on a body new or loaded, it saves the body on confirmation and
// returns true then.
using EditorEnte = std::function<bool(records::TR_Enti &ente, QWidget *parent)>;
// Installs the editor the list opens; an empty one restores ApriEnte.
void ImpostaEditorEnte(EditorEnte editor);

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
