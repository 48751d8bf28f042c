/*
 * Gives the text fields of the ergophthalmological evaluation their pick buttons. The base
 * constructor is handed the field list of this section, and the constructor body then looks the
 * fields up by name, so the names in kScelte have to match those in the field table. All the work
 * happens during construction.
 */
#include "forms/visit/pagine/paginavalutazioneergoftalmologica.h"

#include "forms/visit/sceltevisita.h"
#include "records/exams/vis_questionario_vdt.h"

#include <QLineEdit>

#include <array>

namespace vorkan::forms {

using records::TR_Vis_Questionario_VDT;

namespace {

// A pick button, the text it writes and the choices in the order offered.
struct Scelta {
    const char16_t *pulsante;
    const char16_t *campo;
    // Always three slots; a row with two choices, such as Ortoforia and Exoforia, leaves the third
    // null.
    std::array<const char16_t *, 3> voci;
};
constexpr Scelta kScelte[] = {
    {u"SB_Convergenza", u"MLE_Convergenza", {u"Buona", u"Discreta", u"Scarsa"}},
    {u"SB_CovTesLonConLenti", u"MLE_CovTesLonConLenti", {u"Ortoforia", u"Exoforia"}},
    {u"SB_CovTesLonSenzaLenti", u"MLE_CovTesLonSenzaLenti", {u"Ortoforia", u"Exoforia"}},
    {u"SB_CovTesVicConLenti", u"MLE_CovTesVicConLenti", {u"Ortoforia", u"Exoforia"}},
    {u"SB_CovTesVicSenzaLenti", u"MLE_CovTesVicSenzaLenti", {u"Ortoforia", u"Exoforia"}},
    {u"SB_MotOcu", u"MLE_MotOcu", {u"Nella norma", u"Alterata"}},
    {u"SB_SensoCromatico", u"MLE_SensoCromatico", {u"Normale", u"Deutero", u"Anomalia  "}},
    {u"SB_Stereopsi", u"MLE_Stereopsi", {u"Presente", u"Scarsa", u"Assente"}},
    {u"SB_Amsler", u"MLE_Amsler", {u"Nella norma", u"Alterato"}},
    {u"SB_Astigmatismo", u"MLE_Astigmatismo", {u"Nella norma", u"Alterato"}},
};

} // namespace

PaginaValutazioneErgoftalmologica::PaginaValutazioneErgoftalmologica(QWidget *parent)
    : PaginaCampi(parent, u"TS_Valutazione_Ergoftalmologica"_qs, GruppoCampi::ValutazioneErgoftalmologica,
                  costruzionevisita::CampiDellaTabella<TR_Vis_Questionario_VDT>(
                      TR_Vis_Questionario_VDT::SezioneValutazioneErgoftalmologica))
{
    // Each row finds its field, places a button next to it and links the two to the choices.
    for (const Scelta &s : kScelte) {
        QLineEdit *campo = Campo<QLineEdit>(QString::fromUtf16(s.campo));
        QStringList voci;
        // Null slots are skipped here, otherwise a two-choice button would be built from a null
        // pointer.
        for (const char16_t *voce : s.voci)
            if (voce)
                voci << QString::fromUtf16(voce);
        CollegaScelte(PulsanteAccantoCampo(campo, QString::fromUtf16(s.pulsante)), campo, voci);
    }
    IndiceMassaAllUscita({u"MLE_VisLonNatDx"_qs, u"MLE_VisVicNatDx"_qs, u"MLE_VisLonLenDx"_qs, u"MLE_VisVicLenDx"_qs});
}

} // namespace vorkan::forms
