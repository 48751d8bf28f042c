#pragma once

#include "core/documents/widgets/f_neweditorrtf.h"

#include <memory>

class QGroupBox;
class QRadioButton;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_GroupBox;
} // namespace vorkan::core

namespace vorkan::records {
class TRL_Visita;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::forms {

struct OpzioniCertificatoIdoneita;

// The print-option window of a visit's fitness certificate ("Stampa idoneità"): the
// certificate's own options beside the common ones, kept under "IDONEITA" and composed by
// the installed certificate composer (compositorecertificato.h). The print dispatcher makes
// it with the document kind and the visit (SetCodiceVisita) and shows it.
class TF_StampaIdoneita : public core::TF_NewEditorRTF
{
    Q_OBJECT
public:
    // Kind 8: "Idoneità (T.U. 81/2008)".
    explicit TF_StampaIdoneita(QWidget *owner = nullptr, int tipoDocumento = 8, core::Database *db = nullptr);
    ~TF_StampaIdoneita() override;

    QGroupBox *RG_DTStampaIdoneita;
    QRadioButton *RB_DataOdierna;
    QRadioButton *RB_DataVisitaMedica;
    core::TML_CheckBox *MLChB_Privacy, *MLChB_Ricorso, *MLChB_DichDip, *MLChB_StampaContrattoLavoro,
        *MLChB_StampaFraseDaSottoporre, *MLChB_StampaPreviaEsecuzioneAccPS, *MLChB_StampaDataConsegna,
        *MLChB_StampaIdoMansCtrlToss, *MLCHB_StampaFirmaDatoreLavoro, *MLCHB_StampaPromVisFinRap,
        *MLChB_StampaDatiStabilimento, *MLChB_RischiSuUnaRiga;
    core::TML_GroupBox *MLGB_FineRapporto;
    core::TML_CheckBox *MLChB_NonRilevabiliPatologie, *MLChB_InformativaAccertamentiAnniSuccessivi;
    QToolButton *PSB_Conferma;

    // The options chosen, in the composer's order.
    OpzioniCertificatoIdoneita Opzioni() const;
    // The visit loaded when the window was shown; nullptr when none was found.
    records::TR_Visita *Visita() const;

    // Composes the certificate of the loaded visit with the installed composer, then shows
    // its warnings in one message.
    void PSB_GeneraClick() override;
    void PSB_ConfermaClick();

protected:
    void CaricaPrototipoBase() override;
    void CaricaOpzioni() override;
    void SalvaOpzioni() override;
    core::ComandiRapidi GetComandiRapidi() override;

private:
    core::Database *m_db;
    std::unique_ptr<records::TRL_Visita> m_visite;
    bool m_fineRapporto = false;
    QString m_erroreVisita; // the failed read of the visit printed
};

} // namespace vorkan::forms
