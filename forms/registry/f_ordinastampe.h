#pragma once

#include "forms/registry/listaordinabile.h"

#include <memory>

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Stampe_Opzioni;
}

namespace vorkan::forms {

// The order in which the print chooser lists the company's (contesto 0) or the medical
// visit's (1) documents ("Ordinamento stampe ..."); each row carries its document kind.
class TF_OrdinaStampe : public ListaOrdinabile
{
    Q_OBJECT
public:
    TF_OrdinaStampe(int contesto, core::Database *db = nullptr, QWidget *parent = nullptr);
    ~TF_OrdinaStampe() override;

    // Lists the context's prints in the stored order; false after telling a failed read.
    [[nodiscard]] bool Carica();

public slots:
    // Stores the kinds of the rows, top to bottom, joined by ";".
    void I_ConfermaClick() override;

private:
    QString ordine() const;
    void impostaOrdine(const QString &testo);

    int m_contesto;
    std::unique_ptr<records::TR_Stampe_Opzioni> m_opzioni;
};

// Opens the window modally; true when the order was confirmed and stored.
bool ApriOrdinaStampe(int contesto, core::Database *db = nullptr, QWidget *parent = nullptr);

} // namespace vorkan::forms
