#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_ComboBox;
class TML_Memo;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

class TFR_Normopatologie;

// The memo's text without the line togli and with the line aggiungi once at its end; blank
// lines go, the other lines stay whole.
QString RigheMemoApparato(const QString &testo, const QString &togli, const QString &aggiungi);

// "Esame obiettivo": the general conditions and the skeletal structure, the three boxes of
// the periodic exams and the pre-existing conditions by body system. A condition ticked or a
// side chosen writes its line into its body system's memo; a memo that is not the practice's
// normal finding turns red.
class SezioneEsameObiettivo : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneEsameObiettivo(QWidget *parent);

    // What the section asks the window, which holds the visit.
    struct Contesto {
        // The practice's normal finding of a body system (index in GruppiNormopatologie).
        std::function<QString(int gruppo)> repertoNormale;
        // Only a medical visit writes and checks the memos.
        std::function<bool()> visitaMedica;
        // While the visit is being shown, the side lists leave the memo alone.
        std::function<bool()> inCaricamento;
        // Where the two lists' new entries go.
        std::function<core::Database *()> database;
    };
    // Once: the context, the side lists' fixed choices and the change signals.
    void Prepara(Contesto contesto);
    // The code tables of the two lists, and their entries from the window's read.
    static QList<int> TipiTabella();
    void RiempiTabelle(const core::TRL_Tabelle &voci);
    // The new-entry buttons beside the two lists.
    void MostraNuoveVoci(bool visibili);
    // A practice that types these fields in another order reaches them by mouse.
    void SenzaTabulazione();
    // The three boxes only the periodic exams of one practice use.
    void MostraEsamiPeriodici(bool visibili);
    // A visit created a moment ago: unchanged, nothing to report, no pressure checks.
    void RisposteUsuali();
    // The practice's default anamnesis: the two lists at these codes.
    void ImpostaPredefiniti(int condizioniGenerali, int strutturaScheletrica);
    // The measures panel at the section's top; with normopatologieSubito the pre-existing
    // conditions right below it.
    void MettiMisureInAlto(QWidget *misure, bool normopatologieSubito);
    // Each memo white or red against its normal finding.
    void Controlla();

signals:
    // The user changed a list, a box or a memo's lines.
    void Modificata();

private:
    void aggiornaMemo(core::TML_Memo *memo, const QString &nuova, const QString &vecchia);
    void latoCambiato(QComboBox *lista);

    core::TML_ComboBox *MLCB_CondizioniGenerali, *MLCB_StrutturaScheletrica;
    QToolButton *SB_AddCondGen, *SB_AddStrSch;
    core::TML_CheckBox *MLChB_InvariatoRispettoPrecedente, *MLChB_NullaDaSegnalare,
        *MLChB_ControlliPressoriMedicoCurante;
    TFR_Normopatologie *FR_Normopatologie;
    Contesto m_contesto;
    // The line each side list wrote last, known also for the value the showing set.
    QHash<const QComboBox *, QString> m_righeLati;
};

} // namespace vorkan::forms
