#pragma once

#include "main/f_ricercaaltrodatabase.h"

namespace vorkan::main {

// "Ricerca azienda": companies by name in a database file of the folder.
class TF_RicercaAzienda : public TF_RicercaAltroDatabase
{
    Q_OBJECT
public:
    explicit TF_RicercaAzienda(const QString &databaseCorrente, QWidget *parent = nullptr);

protected:
    bool cerca(core::Database &db, const QString &nome) override;
};

// The window, modal; true when the user chose to go, with the current row's company (0
// when the row is empty).
bool ApriRicercaAzienda(const QString &databaseCorrente, int &azienda);

} // namespace vorkan::main
