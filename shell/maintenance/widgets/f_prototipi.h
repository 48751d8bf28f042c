#pragma once

#include "shell/maintenance/prototipi.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vorkan::shell {

// The Word templates of the templates folder beside their backup copies.
class TF_RipristinaPrototipi : public QDialog
{
    Q_OBJECT
public:
    explicit TF_RipristinaPrototipi(QWidget *parent = nullptr);

    QLabel *L_Errori;
    QPushButton *PSB_Aggiungi;
    QPushButton *PSB_Precedente;
    QPushButton *PSB_Successivo;
    QTableWidget *ASG_PrototipiBackup;
    QTableWidget *ASG_Prototipi;
    QPushButton *PSB_DaBackupACorrente;
    QPushButton *PSB_DaCorrenteABackup;

    int NumeroErrori() const { return m_errori; }
    void Carica();
    // Copies the selected row's template; daBackup: from the backup to the templates folder.
    void Copia(bool daBackup);
    // Adds the file to both folders under its own name.
    void Aggiungi(const QString &file);
    // The next (or previous) marked row from the selected one.
    void VaiAMarcata(bool avanti);

private:
    void mostraRiga(int riga);
    void aggiornaErrori();
    void selezionaRiga(int riga);

    QString m_cartella;
    QString m_backup;
    QList<RigaPrototipo> m_righe;
    int m_errori = 0;
    bool m_selezioneInCorso = false;
};

// The quick-print layouts: listed, and opened in the text editor by "&Modifica".
class TF_GestionePrototipiVeloci : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestionePrototipiVeloci(QWidget *parent = nullptr);

    QTableWidget *ASG_PrototipiVeloci;
    QPushButton *PSB_Modifica;

    void Modifica();
};

void ApriRipristinoPrototipi(QWidget *parent = nullptr);
void ApriPrototipiVeloci(QWidget *parent = nullptr);
// The control panel's way in: the quick-templates password asked first. While the password
// is unset nothing opens: an administrator is offered to set it, anybody else is told so.
void ApriPrototipiVelociProtetti(QWidget *parent = nullptr);

} // namespace vorkan::shell
