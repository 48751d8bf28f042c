// The pick lists of the practice's standard sentences beside fields no page holds yet.

#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"

#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The pick lists of fields no page holds yet.
struct ElencoCampo {
    const char16_t *pulsante;
    ElencoVisita lista;
    const char16_t *titolo;
    const char16_t *campo;
    QWidget *Ui_F_Visita::*pagina;
};
using L = ElencoVisita;
using U = Ui_F_Visita;
const ElencoCampo ElenchiCampi[] = {
    {u"SB_AltroMotivoVisita", L::UlterioriMotivazioni, u"Ulteriore Motivazione", u"MLE_AltroMotivoVisita",
     &U::TS_DatiVisita},
    {u"SB_DefNoteQDN", L::NoteQDN, u"Note", u"MLE_NoteQDN", &U::TS_QuestDistNasali},
    {u"SB_SelDiagAudio", L::DiagnosiAudiometria, u"Diagnosi Audiometria", u"MLM_AudioDiagnosi", &U::TS_Audiometria},
};

} // namespace

void TF_Visita::collegaPredefiniti()
{
    for (const ElencoCampo &e : ElenchiCampi) {
        const QString campo = QString::fromUtf16(e.campo);
        QToolButton *b = pulsanteAccanto(ui.*e.pagina, campo, QString::fromUtf16(e.pulsante), false);
        CollegaElenco(b, e.lista, QString::fromUtf16(e.titolo), findChild<QWidget *>(campo));
    }
}

} // namespace vorkan::forms
