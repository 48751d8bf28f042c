#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class QPushButton;

namespace vorkan::main {

// The hub of the practice's tables, defaults, users, settings and maintenance tools. It
// opens their windows directly.
class TF_PannelloDiControllo : public QDialog
{
    Q_OBJECT
public:
    TF_PannelloDiControllo(const QString &utente, const QList<QIcon> &icone, QWidget *parent = nullptr);

    // The command or menu entry of that object name ("PSB_Utenti", "MI_Bonifica7"...), for
    // tests; nullptr when there is none.
    QPushButton *Pulsante(const QString &nome) const;
    QAction *Voce(const QString &nome) const;

private:
    QPushButton *comando(const QString &nome, const QString &testo, std::function<void()> azione);
    QAction *voce(QMenu *menu, const QString &nome, const QString &testo, std::function<void()> azione);
    void bonificaTabelleBase();
    // Protection or its removal over the archive, then GEST_DOC_CRY switched when it all
    // succeeded.
    void proteggi(bool proteggere);

    QString m_utente;
    QList<QIcon> m_icone;
};

// The repairs of the "Bonifica" menu, for administrators only (the main window's utilities
// menu calls them too). A failure is shown.
enum class Riparazione {
    DataScadenzaVisite,
    DataUltimaVisitaAziende,
    MansioneAnamnesiLavorativa,
    DataScadenzaSopralluogo,
    DipendentiAttivi,
};
void EseguiRiparazione(Riparazione riparazione);

// "Pulizia Lock" (the panel and the utilities menu): every record lock deleted, those of
// today only when confirmed, then "Pulizia Lock terminata."; a failure is shown.
void PuliziaLock();
// "Firma Dottore": the signature-image chooser of a one-doctor practice; a practice with
// several doctors is told that the signatures are set per doctor.
void FirmaDottore(QWidget *parent);

// Shows the panel modally for the logged-in user with the main window's file-type pictures.
void ApriPannelloDiControllo(const QString &utente, const QList<QIcon> &icone = {}, QWidget *parent = nullptr);

} // namespace vorkan::main
