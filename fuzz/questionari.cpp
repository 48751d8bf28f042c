// The exam modules of a visit file: the first byte chooses the module, the rest is its
// element.
#include "fuzz/ingresso.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_spiro.h"

#include <pugixml.hpp>

using namespace vorkan::records;

// Splits the input into a selector byte and an XML document, and hands the document's root element
// to the LeggiXML of one exam module. The modules get fixed codes and a null last pointer, and
// their results are ignored. Input that does not parse ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    // Without this test an empty input would have no selector, and quanti - 1 would wrap round to
    // a huge length.
    if (quanti < 1)
        return 0;
    pugi::xml_document documento;
    if (!documento.load_buffer(dati + 1, quanti - 1))
        return 0;
    const pugi::xml_node n = documento.document_element();
    QString errore;
    // Byte 26 gives 26 % 12 = 2, the Audit module; default takes only remainder 11. Changing the
    // divisor sends existing seeds to other modules.
    switch (dati[0] % 12) {
    case 0: (void)TR_Vis_Arti_Superiori::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 1: (void)TR_Vis_Audio::LeggiXML(n, 1, 1, nullptr); break;
    case 2: (void)TR_Vis_Audit::LeggiXML(n, 1, 1, nullptr); break;
    case 3: (void)TR_Vis_Dis_Nasali::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 4: (void)TR_Vis_Esiti_All3b::LeggiXML(n, 1, 1, nullptr); break;
    case 5: (void)TR_Vis_MatriceWest::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 6: (void)TR_Vis_QueLavNot::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 7: (void)TR_Vis_QueMusSch::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 8: (void)TR_Vis_Questionario_AGE::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 9: (void)TR_Vis_Questionario_VDT::LeggiXML(n, 1, 1, nullptr, errore); break;
    case 10: (void)TR_Vis_Rachide::LeggiXML(n, 1, 1, nullptr, errore); break;
    default: (void)TR_Vis_Spiro::LeggiXML(n, 1, 1, nullptr); break;
    }
    return 0;
}
