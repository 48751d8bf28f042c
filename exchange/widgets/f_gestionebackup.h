#pragma once

#include "core/ui/dialogobase.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace vorkan::exchange {

// The archive of one practice database: the backup (mode 0) or the laptop's transfer to the
// office with the database (mode 1) or as exchange XML (mode 2).
class TF_GestioneBackup : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_GestioneBackup(QWidget *parent = nullptr);
    ~TF_GestioneBackup() override;

    // Before showing: the mode, the database, the caption, the proposed target and name.
    void ImpostaGestioneBackup(const QString &nomeDatabase, const QString &fileDatabase, const QString &didascalia,
                               int modo);
    // Makes the archive (I_Esegui); the done flag of this run.
    bool Esegui();
    bool Fatto() const { return m_fatto; }
    QStringList FileScritti() const { return m_scritti; }

    QLineEdit *MLE_Destinazione;
    QToolButton *SB_PathDocumenti;
    QLineEdit *MLE_NomeFile;
    QCheckBox *MLChB_CopiaDocumenti;
    QProgressBar *Gauge1;
    QToolButton *I_Esegui;
    QLabel *L_Esegui;
    QToolButton *I_Esci;
    QLabel *L_Esci;
    // The size of the raw parts of a backup written in blocks.
    qint64 DimensioneBlocco = qint64(1) << 30;

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    int m_modo = 0;
    QString m_fileDatabase;
    bool m_fatto = false;
    QStringList m_erroriEsportazione;
    QStringList m_scritti;
};

// Shows the window modally; true when an archive was made without errors.
bool ApriGestioneBackup(const QString &nomeDatabase, const QString &fileDatabase, const QString &didascalia, int modo,
                        QWidget *parent = nullptr);

} // namespace vorkan::exchange
