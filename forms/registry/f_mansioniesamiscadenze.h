#pragma once

#include "core/ui/aiutiinput.h"
#include "forms/registry/coppieesami.h"
#include "forms/registry/dialogoconferma.h"

#include <QList>
#include <QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::records {
class TR_Protocolli_Standard;
}

namespace vorkan::forms {

// The default protocol of job roles ("Mansioni -> Prog. Sorv. San. - Rischi -
// Vaccinazioni"): exams with periodicity, risks and vaccinations, written for the job roles
// ticked (several for a new protocol, the one edited otherwise). In selection mode only the
// job-role list shows and nothing is written.
class TF_MansioniEsamiScadenzeRischiVaccinazioni : public DialogoConferma
{
    Q_OBJECT
public:
    static constexpr int SlotEsami = 15;
    static constexpr int SlotVaccinazioni = 2;

    // editor: the protocol controls shown, checked and saved. esclusi: job-role names left
    // out of the list. codiceMansione: the job role edited, 0 for a new protocol.
    TF_MansioniEsamiScadenzeRischiVaccinazioni(bool editor, const QStringList &esclusi, int codiceMansione,
                                               QWidget *parent = nullptr);
    ~TF_MansioniEsamiScadenzeRischiVaccinazioni() override;

    // Fills the lists and, for a job role edited, shows its stored rows; false after
    // telling a failed read.
    [[nodiscard]] bool Carica();
    // The warning lines of the confirmation, each with its line break; empty when it may close.
    QString Controlla() const;
    // Writes the protocol for every ticked job role, each in one unit of work; false after
    // telling the first failure (that job role keeps its stored rows).
    [[nodiscard]] bool Salva();
    // The ticked job roles in list order, name and code.
    QList<core::VoceElenco> MansioniSpuntate() const;
    // Puts the standard protocol's exams and periodicities into the slots of the same
    // number; a value 0 leaves the list as it is.
    void ApplicaProtocolloStandard(const records::TR_Protocolli_Standard &protocollo);

    QWidget *P_Gestione;
    QLabel *L_Mansioni;
    QListWidget *ChLB_Mansioni;
    QLabel *L_MansioniSelezionate;
    QToolButton *SB_AddMansione;
    QWidget *P_Protocollo;
    QListWidget *ChLB_Rischi;
    QToolButton *SB_AddRischiDip;
    QToolButton *SB_AddEsame;
    QToolButton *SB_SelProStd;
    CoppieEsami Esami;
    QList<QToolButton *> SB_DelEsame;
    QList<core::TML_ComboBox *> MLCB_Vaccinazioni;
    QList<core::TML_ComboBox *> MLCB_ObblVaccinazioni;
    QWidget *P_Bottom;
    QPushButton *PSB_Conferma;
    QPushButton *PSB_Annulla;

public slots:
    void I_ConfermaClick() override;
    void ChLB_MansioniClick();
    void SB_AddMansioneClick();
    void SB_AddRischiDipClick();
    void SB_AddEsameClick();
    void SB_SelProStdClick();
    // Empties the slot of the pressed delete button, its lists left without items.
    void EliminaEsame();

private:
    struct Caricati;
    bool caricaMansione();
    bool salvaMansione(int codice, QString &errore);

    bool m_editor;
    int m_codiceMansione;
    // The stored rows of the job role edited, as read at the opening.
    std::unique_ptr<Caricati> m_caricati;
};

// Opens the editor modally; saves on confirmation and returns true when every ticked job
// role was written, false when it was cancelled or a save failed (told).
bool ModificaProtocolloMansioni(const QStringList &esclusi, int codiceMansione, QWidget *parent = nullptr);
// The job-role picker: on confirmation appends the ticked job roles (name, code) to scelte
// and returns true; nothing is written.
bool SelezionaMansioni(const QStringList &esclusi, QList<core::VoceElenco> &scelte, QWidget *parent = nullptr);

} // namespace vorkan::forms
