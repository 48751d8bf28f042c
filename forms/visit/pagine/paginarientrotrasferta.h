#pragma once

#include "forms/visit/pagine/paginacampi.h"

namespace vorkan::forms {

// "Rientro Trasferta": the return-from-abroad answers, the country picked from the list and the
// notes with their usual sentence a button writes.
class PaginaRientroTrasferta : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaRientroTrasferta(QWidget *parent);

    // The buttons beside the country and the notes.
    void Prepara() override;
};

} // namespace vorkan::forms
