#pragma once

#include "shell/maintenance/bonificadipendenti.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace vorkan::shell {

// The clean-up of employee names and of the folders of the document archive.
class TF_Bonifica_Dipendenti_E_Cartelle : public QDialog
{
    Q_OBJECT
public:
    // icone: the caller's file-type pictures in the order of the document grid's table
    // (may be empty: no pictures).
    explicit TF_Bonifica_Dipendenti_E_Cartelle(const QList<QIcon> &icone, QWidget *parent = nullptr);

    QProgressBar *G_ProgressioneBonificaCognomeNome;
    QPushButton *PSB_ProgressioneBonificaCognomeNome;
    QPushButton *PSB_Log;
    QProgressBar *G_ProgressioneControlloCartelleSenzaCorrispondenza;
    QPushButton *PSB_ProgressioneControlloCartelleSenzaCorrispondenza;
    QTableWidget *ASG_Cartelle;
    QTableWidget *ASG_Documenti;
    QPushButton *PSB_OpenFolder;
    QPushButton *PSB_FolderMix;
    QPushButton *PngSpeedButton1;

    QString FileLogBonifica() const { return m_fileLog; }
    void BonificaNomiDipendenti();
    void ControlloCartelleOrfane();
    void AccorpaCartella();
    void CancellaCartelle();

private:
    void riempiDocumenti();
    void apriCartella();
    QString cartellaAziendaRiga(int riga) const;
    QString cartellaDipendenteRiga(int riga) const;
    int iconaDi(const QString &nome) const;

    QList<QIcon> m_icone;
    QString m_cartellaAziende;
    QStringList m_elencoBonifiche;
    QString m_fileLog;
};

// Writes the journal row, then shows the window modally. Administrators only.
void ApriBonificaDipendentiCartelle(const QList<QIcon> &icone = {}, QWidget *parent = nullptr);

} // namespace vorkan::shell
