#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <pugixml.hpp>

namespace vorkan::records {

void TR_Vis_Rischio::ScriviXML(pugi::xml_node nodo)
{
    ScriviEsposizioneXML(nodo);
    FiglioFlagXML(nodo, "IdoPrz", m_IDO_PRZ);
    FiglioFlagXML(nodo, "NonIdo", m_NON_IDO);
}

std::unique_ptr<TR_Vis_Rischio> TR_Vis_Rischio::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Rischio>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Protezione::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "descrizione", GetMezzoProtezione()->GetDESCRIZ());
}

std::unique_ptr<TR_Vis_Protezione> TR_Vis_Protezione::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                               int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Protezione>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Prg_Srv_San::ScriviXML(pugi::xml_node nodo)
{
    FiglioXML(nodo, "esame", GetEsame()->GetDESCRIZ());
    FiglioXML(nodo, "scadenza", GetScadenza()->GetDESCRIZ());
}

std::unique_ptr<TR_Vis_Prg_Srv_San> TR_Vis_Prg_Srv_San::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Prg_Srv_San>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Vaccinazione::ScriviXML(pugi::xml_node nodo)
{
    // Not the columns one by one: the vaccine's name follows its code.
    FiglioXML(nodo, "CodVac", m_COD_VAC);
    FiglioXML(nodo, "DesVac", GetVaccinazione()->GetDESCRIZ());
    FiglioDataXML(nodo, "DatVac", m_DAT_VAC);
    FiglioXML(nodo, "PerVac", m_PER_VAC);
    FiglioXML(nodo, "NotVac", m_NOT_VAC);
    FiglioDataXML(nodo, "DatSca", m_DAT_SCA);
    FiglioFlagXML(nodo, "Fatturabile", m_FATTUR);
    FiglioXML(nodo, "NumeroFattura", m_NUM_FAT);
    FiglioXML(nodo, "AnnoFattura", m_ANN_FAT);
}

std::unique_ptr<TR_Vis_Vaccinazione> TR_Vis_Vaccinazione::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                   int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Vaccinazione>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Lav_Prec::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Lav_Prec> TR_Vis_Lav_Prec::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                           int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Lav_Prec>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Mal_Pro::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Mal_Pro> TR_Vis_Mal_Pro::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Mal_Pro>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
