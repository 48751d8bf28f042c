#pragma once

#include "core/ui/dialogobase.h"
#include "exchange/portatile.h"

#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vorkan::exchange {

// "Esporta Aziende (da PC FISSO a PORTATILE)": the chosen companies' portable copy, run
// step by step into the grid. A new window for every opening.
class TF_Gestione_Esporta_Database_Offline : public core::DialogoBase
{
    Q_OBJECT
public:
    explicit TF_Gestione_Esporta_Database_Offline(QWidget *parent = nullptr);
    ~TF_Gestione_Esporta_Database_Offline() override;

    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;
    QPlainTextEdit *Memo1;
    QCheckBox *MLChB_EsportaPrototipiImmagini;
    QCheckBox *MLCHB_EsportaDocumenti;
    QCheckBox *MLChB_UsaGBak;
    QTableWidget *ASG_Operazioni;

    // The export (PSB_Cancella); true when it ran to a good end.
    bool Esporta();
    // Every step line of the exports run in this window.
    const QStringList &Log() const { return m_log; }

protected:
    // Fills the chosen companies; false when the user cancelled.
    virtual bool ScegliAziende(QList<AziendaScelta> &aziende);
    // The name the archive and the copy are named after.
    virtual QString NomeEsportazione(const QList<AziendaScelta> &aziende);
    // The whole database, not chosen companies.
    virtual bool Completo() const { return false; }
    // The archive asked in the save dialog over the proposed name; empty when cancelled.
    virtual QString ScegliArchivio(const QString &proposto);

    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;
    void done(int esito) override;

private:
    QStringList m_log;
};

// "Esportazione Database": the whole database, for installations that track changes
// made while offline.
class TF_Gestione_Esporta_Database_Offline_Completo : public TF_Gestione_Esporta_Database_Offline
{
    Q_OBJECT
public:
    explicit TF_Gestione_Esporta_Database_Offline_Completo(QWidget *parent = nullptr);

protected:
    bool ScegliAziende(QList<AziendaScelta> &aziende) override;
    QString NomeEsportazione(const QList<AziendaScelta> &aziende) override;
    bool Completo() const override { return true; }
};

// Opens the export modally, the whole-database variant where changes made offline are tracked.
void ApriGestioneEsportaDatabaseOffline(QWidget *parent = nullptr);

} // namespace vorkan::exchange
