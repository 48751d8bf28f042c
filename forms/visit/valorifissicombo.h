#pragma once

// The fixed-choice lists of the visit window's combos: item i shows the i-th text and
// carries code i, item 0 being the empty text. The texts are the shared conversions of
// core/base, read through their description functions: no second copy of them here.

#include <QStringList>

class QComboBox;

namespace vorkan::forms {

enum class ValoriFissi {
    IdoneitaLavoroNotturno, // MLCB_IdoLavNot
    AuditConsumo,           // MLCB_FrqCon
    AuditBevandeGiorno,     // MLCB_FrqGio
    AuditFrequenza,         // MLCB_FrqSei, MLCB_FrqSme, MLCB_FrqNor, MLCB_FrqMat, MLCB_FrqSenCol, MLCB_FrqNonRic
    AuditUltimoAnno,        // MLCB_FatMal, MLCB_SugSmt
    AuditSegnoClinico,      // MLCB_ArrCon, MLCB_VasCut, MLCB_TreMan, MLCB_TreLin, MLCB_Epatome
    AuditGammaGT,           // MLCB_LivGam
    TipoAccertamentoDroghe, // MLCB_TipAcc
    Riflessi,               // MLCB_ROT
    Romberg,                // MLCB_Romberg
    Linguaggio,             // MLCB_LingNormale
    ProvaIndiceNaso,        // MLCB_ProvaIndiceNaso
    Marcia,                 // MLCB_Marcia
    Acrotremori,            // MLCB_Acrotremori
    OrientamentoSpazioTempo, // MLCB_OriSpazioTemporale
    Sensorio,               // MLCB_Sensorio
    SiNo,                   // the three-state answers: 0 empty, 1 "Sì", 2 "No"
    DisturbiNasali,         // MLCB_PerSanNaso, MLCB_RespBeneNaso, MLCB_SenMenoOdori, MLCB_SenFormicolii
    EsitoLaboratorio,       // MLCB_DroEsiLab
    RisultatoAudiometriaRsm, // MLCB_RisAudioRsm
    LatoNormopatologia,     // the six side combos of the pre-existing conditions
    Donatore,               // MLCB_Donatore: "No" 0, "Sì" 1, then the empty text with code 2
};

// The list's texts by code.
QStringList ValoriFissiCombo(ValoriFissi lista);
// Empties the combo and fills it with the list, each item carrying its code as Qt::UserRole
// data; nothing is selected.
void RiempiComboValoriFissi(QComboBox *combo, ValoriFissi lista);

} // namespace vorkan::forms
