#pragma once

#include "core/db/database.h"
#include "core/ui/dialogobase.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace vorkan::exchange {

// "Sposta aziende": the checked companies of one database file of the installation copied
// into another (or the same) file with new keys, with their employees. Each side has a
// connection of its own, made with the data module's connection parameters.
class TF_GestioneSpostaAziende : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_GestioneSpostaAziende(QWidget *parent = nullptr);
    ~TF_GestioneSpostaAziende() override;

    QComboBox *CB_Sorgente = nullptr;
    QComboBox *CB_Destinazione = nullptr;
    QListWidget *ChLB_AziendeSorgente = nullptr;
    QListWidget *ChLB_AziendeDestinazione = nullptr;
    QPushButton *VAI = nullptr;

    // The commands, also for the tests.
    void CB_SorgenteChange();
    void CB_DestinazioneChange();
    void VAIClick();

private:
    // Opens the file chosen in the combo on the side's connection and lists its companies.
    void ApriLato(QComboBox *combo, core::Database &db, QListWidget *lista);

    core::Database m_sorgente;
    core::Database m_destinazione;
};

// Opens the window, not modally; it frees itself when closed.
void ApriGestioneSpostaAziende(QWidget *parent = nullptr);

} // namespace vorkan::exchange
