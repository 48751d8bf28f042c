// The buttons beside fields no page holds yet that fill them without typing: the pick lists
// of the practice's standard sentences and fixed values.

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
    {u"SB_EsaIntRic", L::EsamiIntegrativi, u"Esami Integrativi", u"M_EsaIntRic", &U::TS_VisMedGenerale},
    {u"SB_AltroMotivoVisita", L::UlterioriMotivazioni, u"Ulteriore Motivazione", u"MLE_AltroMotivoVisita",
     &U::TS_DatiVisita},
    {u"SB_DefNoteQDN", L::NoteQDN, u"Note", u"MLE_NoteQDN", &U::TS_QuestDistNasali},
    {u"SB_Farmaci", L::Farmaci, u"Farmaci", u"MLM_Farmaci", &U::TS_VisAnamnesiPersonale},
    {u"SB_SelDiagAudio", L::DiagnosiAudiometria, u"Diagnosi Audiometria", u"MLM_AudioDiagnosi", &U::TS_Audiometria},
    {u"SB_NazioneTrasferta", L::Nazione, u"Seleziona Nazione", u"MLE_NazioneTrasferta", &U::TS_VisMedGenerale},
};

// The buttons writing a fixed value into their field.
struct ValoreCampo {
    const char16_t *pulsante;
    const char16_t *campo;
    const char16_t *valore;
    QWidget *Ui_F_Visita::*pagina;
};
const ValoreCampo ValoriCampi[] = {
    {u"SB_NoteTrasfertaDefault", u"MLM_NoteTrasferta",
     u"non riferisce patologie degne di nota nè durante nè al rientro dalla stessa", &U::TS_VisMedGenerale},
};

} // namespace

void TF_Visita::collegaPredefiniti()
{
    for (const ElencoCampo &e : ElenchiCampi) {
        const QString campo = QString::fromUtf16(e.campo);
        QToolButton *b = pulsanteAccanto(ui.*e.pagina, campo, QString::fromUtf16(e.pulsante), false);
        CollegaElenco(b, e.lista, QString::fromUtf16(e.titolo), findChild<QWidget *>(campo));
    }
    for (const ValoreCampo &v : ValoriCampi) {
        const QString campo = QString::fromUtf16(v.campo);
        QToolButton *b = pulsanteAccanto(ui.*v.pagina, campo, QString::fromUtf16(v.pulsante), false);
        CollegaValoreFisso(b, findChild<QWidget *>(campo), QString::fromUtf16(v.valore));
    }
}

} // namespace vorkan::forms
