#pragma once

#include "core/ui/dialogobase.h"

#include <QDialog>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QToolButton;

namespace vorkan::tools {

class TF_Gestione_Ripristino;

// "Seleziona database da esportare": the files of the database folder.
class TF_SelezionaDatabaseDaEsportare : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_SelezionaDatabaseDaEsportare(QWidget *parent = nullptr);
    QComboBox *MLCB_DB;
    QToolButton *I_Conferma;
    QToolButton *I_Annulla;
};

// The laptop's transfer window: ESPORTA sends the portable database to the office (mode 2,
// exchange XML, in Travesto; mode 1, the database file, in Portatile) and retires it from
// the laptop; IMPORTA opens the restore window in import mode.
class TF_Gestione_Offline : public core::DialogoBase
{
    Q_OBJECT
public:
    TF_Gestione_Offline(int modoBackup, const QString &didascalia, QWidget *parent = nullptr);
    ~TF_Gestione_Offline() override;

    // ESPORTA; true when the archive was made and the database moved away.
    bool Esporta();
    // IMPORTA: the one restore window, shown without waiting.
    TF_Gestione_Ripristino *Importa();

    QToolButton *I_Esporta;
    QLabel *L_Esporta;
    QLabel *L_Destinazione;
    QToolButton *I_Importa;
    QLabel *L_Importa;
    QLabel *L_NomeFile;
    QToolButton *I_Esci;
    QLabel *L_Esci;

protected:
    // The chosen database's real file name; false when cancelled.
    virtual bool ScegliDatabaseDaEsportare(QString &nome, QString &file);

private:
    int m_modo;
    std::unique_ptr<TF_Gestione_Ripristino> m_ripristino;
};

} // namespace vorkan::tools
