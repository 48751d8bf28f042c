#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QCheckBox;
class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Personalizzazioni;
}

namespace vorkan::forms {

class TW_Grafico_Audiometria;

// The classifications the visit's result value is written from.
struct ClassiAudiometria {
    QString merluzziGen, merluzziDx, merluzziSx, alberaBeatrice, mpbDx, mpbSx;
};

// "Audiometria": the environment and acoustic rest, the 32 thresholds with the audiogram
// drawn from them, the classifications, the diagnosis and the instruments' buttons.
class PaginaAudiometria : public PaginaCampi
{
    Q_OBJECT
public:
    // The thresholds in the chart's order: air right, air left, bone right, bone left, each
    // 250, 500, 1000, 2000, 3000, 4000, 6000 and 8000 Hz.
    static constexpr int NumeroSoglie = 32;

    explicit PaginaAudiometria(QWidget *parent);

    // Its map fields the layout lacks (cold, ear wax, diagnosis, air equal to bone), the ear
    // wax's boxes answering together.
    void CostruisciCampiMancanti(const QWidget &finestra) override;
    // The fixed lists and the page's own behaviours.
    void Prepara() override;
    // Once, with the practice's settings: the results list of the RSM variant.
    void Disponi(const records::TR_Personalizzazioni &impostazioni);
    // At each opening: the Access commands and the RSM result as the settings say.
    void Imposta(const records::TR_Personalizzazioni &impostazioni);
    // Where the diagnoses' new entries go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

    [[nodiscard]] QString Soglia(int indice) const;
    // A threshold written as an instrument read it; an empty text is not measured.
    void ImpostaSoglia(int indice, const QString &valore);
    // The audiogram redrawn from the thresholds; a text that is not a number is marked and
    // counts as not measured.
    void AggiornaGrafico();
    // The audiogram as it stands, as the practice prints it.
    [[nodiscard]] QByteArray AudiogrammaBmp(core::Database *db);
    [[nodiscard]] QString Diagnosi() const;
    void ImpostaDiagnosi(const QString &testo);

    [[nodiscard]] ClassiAudiometria Classi() const;
    // The classes the Access audiometry file gives: Merluzzi's two sides (general and MPB
    // emptied), or MPB's (Merluzzi's sides "0", general emptied).
    void ImpostaMerluzziAccess(const QString &destro, const QString &sinistro);
    void ImpostaMPBAccess(const QString &destro, const QString &sinistro);

    // The buttons whose routines the instrument layer has.
    [[nodiscard]] QList<QToolButton *> PulsantiStrumenti() const { return m_pulsantiStrumenti; }

signals:
    // A classification changed, by the user or by an import.
    void ClassiCambiate();
    void ImportaMerluzziChiesto();
    void ImportaMPBChiesto();

protected:
    void Mostrata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    // The hours of acoustic rest enabled only for "Sì", "0" while disabled.
    void RipostoAcusticoCambiato();
    // A ticked "No" of the ear wax unticks both "Sì", either "Sì" unticks "No": the two sides
    // may go together.
    void TappoCerumeCliccato(QCheckBox *casella);
    // The 16 air thresholds "20" ("25" for one practice); the bone ones of 250 to 4000 Hz
    // "15".
    void SoglieAereePredefinite();
    void SoglieOssee();
    // Albera-Beatrice: the ten air thresholds of 500 to 4000 Hz summed and divided by 10; a
    // threshold that is not a whole number is told and nothing changes.
    void CalcolaAlberaBeatrice();

    core::TML_ComboBox *MLCB_Ambiente, *MLCB_RipostoAcustico, *MLCB_RisAudioRsm;
    core::TML_Edit *MLE_MerluzziDx, *MLE_MerluzziSx, *MLE_OreRipAcu, *MLE_MerluzziGen, *MLE_MPBDx, *MLE_MPBSx,
        *MLE_AlbBea;
    QLabel *L_RisAudioRsm, *L_AudioConsole_Finito;
    QToolButton *SB_ExportToAccess, *SB_ImportMerluzziFromAccess, *SB_ImportMPBFromAccess, *SB_AlbBea, *SB_DefAudio,
        *SB_DefAudioOssea, *SB_HelpMerluzzi, *SB_AddDiagAudio = nullptr;
    QList<core::TML_Edit *> MLE_SoglieAudio;
    TW_Grafico_Audiometria *FR_Grafico_Audiometria;
    QList<QToolButton *> m_pulsantiStrumenti;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
