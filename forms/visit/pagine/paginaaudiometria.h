#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Dipendente;
class TR_Personalizzazioni;
} // namespace vorkan::records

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

    // The visit's result value after a change of the classifications: the text of
    // Albera-Beatrice, else MPB, else Merluzzi when the value is empty or still the text last
    // written so; nothing for a text typed by the user, and nothing under IsClienteTramelva.
    [[nodiscard]] std::optional<QString> ValoreRisultatoAggiornato(const QString &valore);
    // While a stored visit is shown nothing is written: a value that is one of the current
    // texts is remembered, so that later changes still follow it.
    void RicordaValoreRisultato(const QString &valore);
    // The value is one of the current classification texts.
    [[nodiscard]] bool IsValoreRisultatoAutomatico(const QString &valore) const;

    // What the Access imports ask the window: the visit stored first (a failed save is told
    // there and nothing is read), the visit's employee and the visit date.
    struct ContestoAccess {
        std::function<bool()> salva;
        std::function<const records::TR_Dipendente *()> dipendente;
        std::function<QDate()> dataVisita;
    };
    void PreparaAccess(ContestoAccess contesto) { m_access = std::move(contesto); }

signals:
    // A classification changed, by the user or by an import.
    void ClassiCambiate();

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
    // The classes of the practice's Access audiometry file (GetCartellaUtility() +
    // "Audiometria.mde", table Audiometria), the rows matched in code on the employee's exact
    // name, birth date and the visit date: with exactly one row Merluzzi's two sides (general
    // and MPB emptied) or MPB's (Merluzzi's sides "0", general emptied) and the message of
    // success; else the error told and nothing changes.
    void ImportaDaAccess(bool mpb);

    core::TML_ComboBox *MLCB_Ambiente, *MLCB_RipostoAcustico, *MLCB_RisAudioRsm;
    core::TML_Edit *MLE_MerluzziDx, *MLE_MerluzziSx, *MLE_OreRipAcu, *MLE_MerluzziGen, *MLE_MPBDx, *MLE_MPBSx,
        *MLE_AlbBea;
    QLabel *L_RisAudioRsm, *L_AudioConsole_Finito;
    QToolButton *SB_ExportToAccess, *SB_ImportMerluzziFromAccess, *SB_ImportMPBFromAccess, *SB_AlbBea, *SB_DefAudio,
        *SB_DefAudioOssea, *SB_HelpMerluzzi, *SB_AddDiagAudio = nullptr;
    QList<core::TML_Edit *> MLE_SoglieAudio;
    TW_Grafico_Audiometria *FR_Grafico_Audiometria;
    // The classifications last written into the result value.
    ClassiAudiometria m_memoria;
    ContestoAccess m_access;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
