/*
 * Converts three kinds of employee rows to and from XML. Writing goes through shared helpers, one
 * of them fed by hand with descriptions. The readers share one template that sets the company and
 * employee codes from the caller's arguments, so a row can be read into another company or
 * employee than the one it was written for.
 */
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// A new row of the company and employee from its element (see LeggiRigaXML).
template<class R>
std::unique_ptr<R> LeggiRigaDipendenteXML(const pugi::xml_node &nodo, int azienda, int dipendente, core::Database *db)
{
    return LeggiRigaXML<R>(nodo, db, [&](R &r) {
        r.SetCOD_AZI(azienda);
        r.SetCOD_DIP(dipendente);
    });
}

} // namespace

void TR_Dip_Ris::ScriviXML(pugi::xml_node nodo) { ScriviEsposizioneXML(nodo); }

// Exam and expiry go out as the descriptions of their entries, so the XML does not depend on the
// codes of this database.
void TR_Dip_Prg_Srv_San::ScriviXML(pugi::xml_node nodo)
{
    // The visit kind as the number held, not the letter stored.
    FiglioXML(nodo, "esame", GetEsame()->GetDESCRIZ());
    FiglioXML(nodo, "scadenza", GetScadenza()->GetDESCRIZ());
    FiglioXML(nodo, "TipoVM", m_TIP_VIM);
}

void TR_Dip_Vaccinazioni::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Dip_Ris> TR_Dip_Ris::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceDipendente,
                                                 core::Database *db)
{
    return LeggiRigaDipendenteXML<TR_Dip_Ris>(nodo, codiceAzienda, codiceDipendente, db);
}

std::unique_ptr<TR_Dip_Prg_Srv_San> TR_Dip_Prg_Srv_San::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceDipendente, core::Database *db)
{
    auto r = LeggiRigaDipendenteXML<TR_Dip_Prg_Srv_San>(nodo, codiceAzienda, codiceDipendente, db);
    // Read by hand because ScriviXML writes it by hand: the element name and the plain number must
    // match on both sides.
    r->m_TIP_VIM = InteroFiglioXML(nodo, "TipoVM");
    return r;
}

std::unique_ptr<TR_Dip_Vaccinazioni> TR_Dip_Vaccinazioni::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                   int codiceDipendente, core::Database *db)
{
    return LeggiRigaDipendenteXML<TR_Dip_Vaccinazioni>(nodo, codiceAzienda, codiceDipendente, db);
}

} // namespace vorkan::records
