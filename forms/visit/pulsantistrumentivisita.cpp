/*
 * Works out from the practice settings which instrument buttons are to be shown. A table pairs
 * each button's object name with a condition that is already evaluated when the table is built,
 * and the table is then copied into the hash handed back. Nothing is changed on the window here.
 */
#include "forms/visit/pulsantistrumentivisita.h"

#include "core/base/interruttori.h"
#include "forms/visit/percorsivisita.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::forms {

QHash<QString, bool> VisibilitaPulsantiStrumenti(const records::TR_Personalizzazioni &p, bool ecg)
{
    // A path made only of spaces counts as missing: with GEST_DAISY on and DAISY_PDF holding two
    // spaces, I_DaisyImpPdf gets false.
    const auto pieno = [](const QString &t) { return !t.trimmed().isEmpty(); };
    struct Regola {
        const char16_t *pulsante;
        bool visibile;
    };
    const bool corvasi = core::IsClienteCorvasiEgidio();
    const Regola regole[] = {
        {u"I_EspSpiro2000", p.GetGEST_SPIRO2000()},
        {u"I_ImpSpiro2000", p.GetGEST_SPIRO2000()},
        {u"I_EspWinSpiroPro", p.GetGEST_WINSPIROPRO()},
        {u"I_ImpWinSpiroPro", p.GetGEST_WINSPIROPRO()},
        {u"I_RiapriWinSpiroPro", p.GetGEST_WINSPIROPRO() && !IsPercorsoTerminalServer(p.GetWINSPIROPRO_PDF())},
        {u"I_EspAudioConsole", p.GetGEST_AUDIOCONSOLE()},
        {u"I_ImpAudioConsole", p.GetGEST_AUDIOCONSOLE()},
        {u"I_EspMirSpiro", p.GetGES_MIRSPIRO()},
        {u"I_ImpMirSpiro", p.GetMIRSPIRO_PDF()},
        {u"I_EspPTFSuite", p.GetGEST_COSMED()},
        {u"I_ImpPTFSuite", p.GetGEST_COSMED()},
        {u"I_EspDIAReader", p.GetGES_DIA_READER()},
        {u"I_ImpDIAReader", p.GetGES_DIA_READER()},
        {u"I_EspDiana", p.GetGES_DIANA()},
        {u"I_ImpDiana", p.GetGES_DIANA()},
        {u"I_DaisyImpPdf", p.GetGEST_DAISY() && pieno(p.GetDAISY_PDF())},
        {u"I_EspAudioInventis", p.GetGEST_MAESTRO() && pieno(p.GetMAESTRO_EXE())},
        {u"I_ImpAudioInventis", p.GetGEST_MAESTRO() && pieno(p.GetMAESTRO_EXE())},
        {u"I_ImpMds", p.GetGEST_MDS()},
        {u"I_DxLinkEsp", p.GetGEST_DXL()},
        {u"I_DxLinkImp", p.GetGEST_DXL()},
        {u"Button1", corvasi},
        {u"Button2", corvasi},
        {u"Button3", corvasi},
        {u"I_RiapriAudioConsole", corvasi},
        {u"PSB_TouchEcgPatientGdt", ecg && p.GetGEST_TOUCHECG() && pieno(p.GetPATH_TOUCHECG_APPLICATION())},
        {u"PSB_TouchEcgEsamePdf", ecg && p.GetGEST_TOUCHECG() && pieno(p.GetPATH_TOUCHECG_EXAM_PDF())},
        {u"PSB_EdanEcgPatientGdt", ecg && p.GetGEST_EDANECG() && pieno(p.GetPATH_EDANECG_FILE_GDT_DIP())},
        {u"PSB_EdanEcgEsamePdf", ecg && p.GetGEST_EDANECG() && pieno(p.GetPATH_EDANECG_PATH_PDF())
                                     && pieno(p.GetPATH_TOUCHECG_PDF_REGEX())},
        {u"PSB_ECGDaImg", ecg && core::IsVarianteECGDaImmagini()},
    };
    QHash<QString, bool> visibili;
    // False entries are stored as well, so a caller can tell a button to hide from one that is not
    // listed.
    for (const Regola &r : regole)
        visibili.insert(QString::fromUtf16(r.pulsante), r.visibile);
    return visibili;
}

} // namespace vorkan::forms
