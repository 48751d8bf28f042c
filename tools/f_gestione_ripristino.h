#pragma once

#include "core/ui/dialogobase.h"

#include <QString>
#include <QStringList>

class QLabel;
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
    void ScegliSorgente(const QString &file);
    // The restore (SB_Conferma); true when everything was put in place.
    bool Esegui();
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

private:
    bool m_importazione = false;
};

} // namespace vorkan::tools
