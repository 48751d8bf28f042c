#pragma once

#include "forms/visit/pagine/paginacampi.h"

class QTabWidget;
class QVariant;

namespace vorkan::core {
class TML_ComboBox;
}

namespace vorkan::forms {

// "Visita specialistica tossicologica": the toxicologist's examination on one tab, headed by
// the button that writes its usual answers, and what the worker reports on the other; the
// fields built from the module's field table. Its tabs also hold the second-level results'
// lists, which the window's field map shows and stores, and the personal anamnesis' drug use.
class PaginaVisitaMedicaDroghe : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaVisitaMedicaDroghe(QWidget *parent);

    // The module's fields of both tabs and the "Default" button, at the window's call.
    void CostruisciCampiMancanti(const QWidget &finestra) override;
    void Prepara() override;
    // The examination's tab on top.
    void MostraPrimaScheda();
    // The drug use answered "Sì".
    [[nodiscard]] bool UsoDroghe() const;
    void ImpostaUsoDroghe(const QVariant &codice);
    // The medical visit's rows whose controls stand on the page (the drug use), which the
    // window shows and stores with the medical visit's.
    [[nodiscard]] const CampiMappati &CampiDellaVisitaMedica() const { return m_campiVisitaMedica; }

signals:
    // The user chose a drug use.
    void UsoDrogheScelto();
    // One of the second-level results' lists was opened or keyed, or an answer chosen: the
    // window's result rule works on them as on the general page's.
    void RisultatoToccato();
    void RisultatoScelto();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // "Default": the usual answers of the examination.
    void valoriPredefiniti();
    QList<core::TML_ComboBox *> listeRisultato() const;

    bool m_costruita = false;
    QTabWidget *PC_VisMedDroghe;
    QWidget *TS_TD_VisitaMedica, *TS_TD_InfoRiferite;
    core::TML_ComboBox *MLCB_TipAcc, *MLCB_ROT, *MLCB_Romberg, *MLCB_LingNormale, *MLCB_ProvaIndiceNaso, *MLCB_Marcia,
        *MLCB_Acrotremori, *MLCB_OriSpazioTemporale, *MLCB_Sensorio;
    // The second-level results' lists, stored by the window, and the drug use.
    core::TML_ComboBox *MLCB_DroEsiLab, *MLCB_InvSert, *MLCB_DipSostStupConfermata, *MLCB_InvCenAlc,
        *MLCB_DipAlcConfermata, *MLCB_UsoDroghe;
    CampiMappati m_campiVisitaMedica;
};

} // namespace vorkan::forms
