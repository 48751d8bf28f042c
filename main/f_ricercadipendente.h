#pragma once

#include "main/f_ricercaaltrodatabase.h"

namespace vorkan::main {

// "Ricerca dipendente": employees by name in a database file of the folder.
class TF_RicercaDipendente : public TF_RicercaAltroDatabase
{
    Q_OBJECT
public:
    explicit TF_RicercaDipendente(const QString &databaseCorrente, QWidget *parent = nullptr);

protected:
    bool cerca(core::Database &db, const QString &nome) override;
};

struct DipendenteScelto {
    int azienda = 0;
    int reparto = 0;
    int dipendente = 0;
};
// The window, modal; true when the user chose to go, with the current row's codes.
bool ApriRicercaDipendente(const QString &databaseCorrente, DipendenteScelto &scelto);

} // namespace vorkan::main
