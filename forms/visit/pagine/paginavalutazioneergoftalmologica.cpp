#include "forms/visit/pagine/paginavalutazioneergoftalmologica.h"

#include "records/exams/vis_questionario_vdt.h"

namespace vorkan::forms {

using records::TR_Vis_Questionario_VDT;

PaginaValutazioneErgoftalmologica::PaginaValutazioneErgoftalmologica(QWidget *parent)
    : PaginaCampi(parent, u"TS_Valutazione_Ergoftalmologica"_qs, GruppoCampi::ValutazioneErgoftalmologica,
                  costruzionevisita::CampiDellaTabella<TR_Vis_Questionario_VDT>(
                      TR_Vis_Questionario_VDT::SezioneValutazioneErgoftalmologica))
{ }

} // namespace vorkan::forms
