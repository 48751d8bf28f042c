#pragma once

// The field maps of the visit window: one row per control (or group of boxes), naming the
// table, the column and the rule by which the column is shown in the control and the
// control stored back into the column. The showing and the storing of the visit both walk
// this one table, in its order.

#include <QString>
#include <QVariant>

#include <array>
#include <span>
#include <vector>

class QWidget;

namespace vorkan::forms {

enum class RegolaCampo : quint8 {
    Testo,                  // as it stands, both ways
    TestoMemorizzatoTrim,   // stored without the blanks at its ends
    TestoTrim,              // shown and stored without the blanks at its ends
    TestoSenzaDuePunti,     // stored with every ":" removed
    Intero,                 // a text that is not a whole number stores 0
    InteroStretto,          // a text that is not a whole number stops the save
    Decimale,               // the row's pattern; Italian decimals, grouping accepted
    Data,                   // the date edit; an empty or wrong date stores none
    Codice,                 // the code attached to the list's entry; no entry selected keeps the column
    CodiceOZero,            // as Codice, but a code no entry carries shows (and so stores) the entry of 0
    Casella,                // a flag
    CasellaInvertita,       // ticked when the flag is off
    Casella12,              // 1 ticked, 2 not
    Casella10,              // 1 ticked, 0 not
    Coppia,                 // yes box 1, no box 2, else 0
    CoppiaMantenuta,        // as Coppia; neither ticked keeps the column
    CoppiaNoPrimaMantenuta, // the no box first; neither ticked keeps the column
    Scelta,                 // the value of the first ticked box, else 0
    SceltaMantenuta,        // as Scelta; none ticked keeps the column
    Lettere,                // radio buttons for one-letter values; none ticked keeps the column
    IdoneitaLettera,        // list codes 1, 2, 3 for "I", "C", "N"; 0 or none an empty text
    Donatore,               // "Sì" 1, "No" 2 (code 0), the empty entry 0 (code 2)
    TestoSeVisibile,        // stored only while the control is not hidden
    CaselleLettere,         // each box one letter of the text: "S" ticked, "N" not
    RadioSiNo,              // a flag: the yes radio when set, the no radio otherwise; set when only yes is ticked
    Lato,                   // right 1, left 2, both 3, "does not remember" 4; none ticked keeps the column
    UditoRiferito,          // normal 1, reduced right 2, left 3, both 4; none ticked 0
    InteroMostratoAParte,   // stored as Integer; the window shows it by its own rule
    SoloMostrato,           // the column's text shown; nothing stored
};

// Which indicator of the visit applies a row.
enum class GruppoCampi : quint8 {
    Generale, // every visit; only E_Codice and the date are shown for a new one
    VisitaMedica,
    EsameObiettivoClassico, // medical visit with NEW_ESA_OBB off
    EsameObiettivoNuovo,    // medical visit with NEW_ESA_OBB on
    EsameObiettivoCaselle,  // shown for a medical visit, stored only with NEW_ESA_OBB off
    Audit,
    EsitiAll3b,
    VisMedDroghe,
    DisNasali,
    Audio,
    SchedaAudiologica, // audiometry's questionnaire, after the audiogram
    Spirometria,
    TestDroghe,
    QuestionarioVDT,
    QuestionarioAGE,
    Vestibolare,
    QueLavNot,
    MatriceWest,
    SonnoOsas,
    RieTra,
    Ceca,
    Covid,
    RadiazioniIonizzanti,
    ValutazioneErgoftalmologica, // the display-screen module's evaluation, on a page of its own
};

struct CampoVisita {
    GruppoCampi gruppo;
    const char16_t *tabella;
    const char16_t *colonna;
    RegolaCampo regola;
    // The control; for pairs the yes and the no box, for choices and letters each box.
    std::array<const char16_t *, 4> controlli{};
    // The values of the boxes of a choice (letters: their character codes).
    std::array<int, 4> valori{};
    // The pattern of a decimal; the name of a strict field in its error message.
    const char16_t *formato = nullptr;
    // The caption of a module's field table; none: the window words it.
    const char16_t *didascalia = nullptr;
};

// The maps of every table of the visit, in the order of the showing and the storing.
std::span<const CampoVisita> CampiVisita();
// The rows of the audiometry, spirometry, drug and questionnaire modules, appended to the
// table once when it is built (mappecampivisitamoduli.cpp).
void AggiungiCampiModuli(std::vector<CampoVisita> &campi);

// The rules on one row, given its controls (found by the caller) and the column's value:
// what the controls show, and what the column stores from them. `valore` is the column's
// value as the record holds it (a code as its number, a flag as a bool).
void MostraCampo(const CampoVisita &campo, const std::array<QWidget *, 4> &controlli, const QVariant &valore);
// The column's new value; the old one when the rule keeps it. A strict integer that is no
// whole number gives a null value and the message naming the field and its text.
QVariant LeggiCampo(const CampoVisita &campo, const std::array<QWidget *, 4> &controlli, const QVariant &vecchio,
                    QString &errore);

// A decimal in the pattern ("#,##0.00", "0.0") with the Italian separators, and its reading
// (the grouping separator accepted): 0 for an empty text or a text that is not a number.
QString FormattaDecimale(double valore, const QString &formato);
double LeggiDecimale(const QString &testo);

} // namespace vorkan::forms
