#pragma once

// The instrument buttons of the visit window (exports and imports of the spirometers,
// audiometers, drug-test readers and ECG programs): their routines live in the instrument
// layer above the visit window, which installs one implementation for all of them.

#include <QString>

namespace vorkan::forms {

class TF_Visita;

class StrumentiVisita
{
public:
    virtual ~StrumentiVisita() = default;
    // Whether the layer has the routine of the button with this object name
    // ("I_EspSpiro2000", "I_ImpDIAReader", "PSB_TouchEcgPatientGdt", ...). A button without
    // one stays hidden whatever the practice settings say.
    virtual bool HaComando(const QString &pulsante) const = 0;
    // Runs the button's routine on the open visit; the routine tells the user what happened
    // and may change the window's controls and the visit's module records in memory.
    virtual void EseguiComando(const QString &pulsante, TF_Visita &finestra) = 0;
    // The showing of a visit's exam modules: the instruments' stored pictures of the visit
    // (the drug-test reader's cassette and analytes) into the window.
    virtual void MostraImmaginiStrumenti(TF_Visita &finestra) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraStrumentiVisita(StrumentiVisita *implementazione);
// The installed implementation, or nullptr when none is: every instrument button is then
// hidden.
StrumentiVisita *GetStrumentiVisita();

} // namespace vorkan::forms
