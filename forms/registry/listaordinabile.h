#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QStringList>

class QTableView;
class QToolButton;

namespace vorkan::services {
class TModelloGriglia;
}

namespace vorkan::forms {

// The frame of the windows that order a list: a grid whose selected row moves one place
// up ("I_Su") or down ("I_Giu"), then "&Conferma" or "&Annulla" (Alt+C, Alt+A on the grid).
class ListaOrdinabile : public DialogoConferma
{
    Q_OBJECT
public:
    ListaOrdinabile(QWidget *parent, const QString &nomeGriglia, const QStringList &colonne);

    QTableView *Griglia;
    services::TModelloGriglia *Modello;
    QToolButton *I_Su;
    QToolButton *I_Giu;

public slots:
    // Move the selected row and keep it selected; nothing at the first or last row.
    void I_SuClick() { sposta(-1); }
    void I_GiuClick() { sposta(1); }

protected:
    void SelezionaRiga(int riga);

private:
    void sposta(int passo);
};

} // namespace vorkan::forms
