/*
 * Connects the visit window's instrument buttons with the routines that talk to the devices. A
 * constant table pairs a button's object name with a function pointer, and Trova searches it both
 * when the window asks whether a button has a command and when the command is run. An ordinary new
 * button therefore needs only a row here. The class itself keeps no state between calls.
 */
#include "instruments/comandistrumenti.h"

#include "core/documents/ufficio.h"
#include "instruments/audiometri/audioconsoledb.h"
#include "instruments/audiometri/audioconsolexml.h"
#include "instruments/audiometri/maestro.h"
#include "instruments/droghe/diana.h"
#include "instruments/droghe/diareader.h"
#include "instruments/droghe/dxlink.h"
#include "instruments/droghe/pdfstrumenti.h"
#include "instruments/ecg/ecg.h"
#include "instruments/ecg/ecgdaimmagini.h"
#include "instruments/spirometri/cosmed.h"
#include "instruments/spirometri/mirspiro.h"
#include "instruments/spirometri/spiro2000.h"

#include <iterator>

namespace vorkan::instruments {

namespace {

using Routine = void (*)(forms::TF_Visita &);

// pulsante must equal the button's object name letter for letter, since Trova compares whole
// strings with their letter case.
struct Comando {
    const char16_t *pulsante;
    Routine routine;
};

// One row per instrument button; a button without a row stays hidden in the window.
constexpr Comando kComandi[] = {
    {u"I_EspDIAReader", &EsportaDIAReader},
    {u"I_ImpDIAReader", &ImportaDIAReader},
    {u"I_EspDiana", &EsportaDiana},
    {u"I_ImpDiana", &ImportaDiana},
    {u"I_DxLinkEsp", &EsportaDxLink},
    {u"I_DxLinkImp", &ImportaDxLink},
    {u"I_ImpMds", &ImportaPdfMds},
    {u"I_DaisyImpPdf", &ImportaPdfDaisy},
    {u"I_EspAudioConsole", &EsportaAudioConsole},
    {u"I_ImpAudioConsole", &ImportaAudioConsole},
    {u"Button2", &CreaAudioConsole},
    {u"Button3", &PrendiDatiAudioConsole},
    {u"I_RiapriAudioConsole", &RiapriAudioConsole},
    {u"Button1", &SalvaGraficoAudioConsole},
    {u"I_EspAudioInventis", &EsportaMaestro},
    {u"I_ImpAudioInventis", &ImportaMaestro},
    {u"I_EspPTFSuite", &EsportaPTFSuite},
    {u"I_ImpPTFSuite", &ImportaPTFSuite},
    {u"I_EspMirSpiro", &EsportaMirSpiro},
    {u"I_ImpMirSpiro", &ImportaMirSpiro},
    {u"I_EspWinSpiroPro", &EsportaWinSpiroPro},
    {u"I_ImpWinSpiroPro", &ImportaWinSpiroPro},
    {u"I_RiapriWinSpiroPro", &RiapriWinSpiroPro},
    {u"I_EspSpiro2000", &EsportaSpiro2000},
    {u"I_ImpSpiro2000", &ImportaSpiro2000},
    {u"PSB_EdanEcgPatientGdt", &EsportaEdanEcg},
    {u"PSB_EdanEcgEsamePdf", &ImportaPdfEdanEcg},
    {u"PSB_TouchEcgPatientGdt", &AvviaTouchEcg},
    {u"PSB_TouchEcgEsamePdf", &ImportaPdfTouchEcg},
    {u"PSB_ECGDaImg", &RefertoEcgDaImmagini},
};

// Returns the first match in table order, so a second row with the same name would never be
// reached; nullptr means that there is no row.
Routine Trova(const QString &pulsante)
{
    for (const Comando &c : kComandi)
        if (pulsante == QStringView(c.pulsante))
            return c.routine;
    return nullptr;
}

} // namespace

// This one button needs both office services as well as its row; the others need only the row.
bool ComandiStrumenti::HaComando(const QString &pulsante) const
{
    // The ECG report from pictures is a template filled and converted by the office layer.
    if (pulsante == u"PSB_ECGDaImg"_qs && !(core::GetModelliUfficio() && core::GetUfficioDocumenti()))
        return false;
    return Trova(pulsante) != nullptr;
}

void ComandiStrumenti::EseguiComando(const QString &pulsante, forms::TF_Visita &finestra)
{
    // A name without a row does nothing. The office condition of HaComando is not tested again
    // here, so ask HaComando first.
    if (const Routine r = Trova(pulsante))
        r(finestra);
}

void ComandiStrumenti::MostraImmaginiStrumenti(forms::TF_Visita &finestra) { MostraImmaginiDIAReader(finestra); }

} // namespace vorkan::instruments
