#pragma once

#include "core/ui/dialogobase.h"

class QPushButton;
class QTableWidget;

namespace vorkan::billing {

// "Preventivi": every quote, newest first, where quotes are made, opened and deleted.
class TF_GestionePreventivi : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_GestionePreventivi(QWidget *parent = nullptr);

public slots:
    void CaricaTutti();
    void PSB_NuovoClick();
    void PSB_ModificaClick();
    void PSB_CancellaClick();

private:
    QTableWidget *ASG_Preventivi;
    QPushButton *PSB_Nuovo, *PSB_Modifica, *PSB_Cancella, *PSB_Esci;

    // The selected line's year and number; false, told, when it names no quote.
    bool selezionato(int &anno, int &numero);
    // Refills the line from the stored heading.
    void ricaricaRiga(int riga, int anno, int numero);
};

// Opens the list modally.
void ApriPreventivi(QWidget *parent = nullptr);

} // namespace vorkan::billing
