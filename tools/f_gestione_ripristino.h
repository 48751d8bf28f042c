#pragma once

#include "core/ui/dialogobase.h"
#include "tools/ripristino.h"

#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace vorkan::tools {

// "Ripristino Vorkan": an installation's archive extracted into its folders; in import mode
// (the laptop tools) the office's portable copy, never over a database already there.
class TF_Gestione_Ripristino : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Ripristino(QWidget *parent = nullptr);
    ~TF_Gestione_Ripristino() override;

    // Import mode, set by the laptop tools before showing.
    void ImpostaImportazione(const QString &didascalia, const QString &suggerimento);
    bool Importazione() const { return m_importazione; }
    // The archive chosen (SB_FileSrc): it becomes the source unless a later backup lies
    // beside it and the user answers No.
    virtual void ScegliSorgente(const QString &file);
    // The restore (SB_Conferma); true when everything was put in place.
    virtual bool Esegui();
    // The version the archive is compared with in import mode: the program's own.
    QString VersioneLocale;

    QLineEdit *MLE_NomeFile;
    QToolButton *SB_FileSrc;
    QLineEdit *MLE_Destinazione;
    QToolButton *SB_DirDst;
    QLabel *L_ChiudereProgrammaVorkan;
    QProgressBar *Gauge1;
    QPushButton *SB_Conferma;
    QPushButton *SB_Annulla;

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    // The newer-backup question, for "_FISSO_TO_PORTATILE" archives too when asked.
    void ScegliSorgente(const QString &file, bool ancheVersoPortatile);
    // The extraction with the gauge following it and the run button disabled meanwhile.
    EsitoRipristino Estrai(const QString &sorgente, const QString &destinazione);
    // Tells the passwords of the restored databases that this installation cannot read.
    static void AvvisaPassword(const QString &destinazione, const QStringList &file);

private:
    bool m_importazione = false;
};

// "Ripristino Vorkan - ZipMaster" (Calvento): the same restore for backups written with the
// other engine setting, with the run's log and its elapsed time; no import mode, and every
// chosen name takes part in the newer-backup check.
class TF_Gestione_Ripristino_ZipMaster : public TF_Gestione_Ripristino
{
    Q_OBJECT
public:
    explicit TF_Gestione_Ripristino_ZipMaster(QWidget *parent = nullptr);

    void ScegliSorgente(const QString &file) override;
    bool Esegui() override;

    QPlainTextEdit *M_Log;
};

// minutes + ":" + seconds of the milliseconds, each of at least two digits: 75:03.
QString FormattaTempoTrascorso(qint64 millisecondi);

} // namespace vorkan::tools
