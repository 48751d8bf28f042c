#include "records/company/dipstorico.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

// Not the columns one by one: coded columns go by their descriptions, in the exchange's order.
void TR_Dip_Storico::EsportaXML(pugi::xml_node e)
{
    FiglioXML(e, "dataStorico", DataXML(m_DAT_STO));
    FiglioXML(e, "comuneResidenza", m_COM_DIP);
    FiglioXML(e, "provinciaResidenza", m_PRO_DIP);
    FiglioXML(e, "capResidenza", m_CAP_DIP);
    FiglioXML(e, "indirizzo", m_IND_DIP);
    FiglioXML(e, "tipoDocumento", GetTipoDocumento()->GetDESCRIZ());
    FiglioXML(e, "numeroDocumento", m_NUM_DOC);
    FiglioXML(e, "telefono", m_TELEFON);
    FiglioXML(e, "statoCivile", GetStatoCivile()->GetDESCRIZ());
    FiglioXML(e, "contrattoLavoro", GetTipoLavoro()->GetDESCRIZ());
    FiglioXML(e, "dettaglioContrattoLavoro", GetDettaglioTipoLavoro()->GetDESCRIZ());
    FiglioXML(e, "mansione", GetMansione()->GetDESCRIZ());
    FiglioXML(e, "mansioneSec1", GetMansioneSec1()->GetDESCRIZ());
    FiglioXML(e, "mansioneSec2", GetMansioneSec2()->GetDESCRIZ());
    FiglioXML(e, "medicoCurante", m_MED_CUR);
    FiglioXML(e, "comuneMedicoCurante", m_MED_COM);
    FiglioXML(e, "provinciaMedicoCurante", m_MED_PRV);
    FiglioXML(e, "indirizzoMedicoCurante", m_MED_VIA);
    FiglioXML(e, "telefonoMedicoCurante", m_MED_TEL);
    // The employee's own e-mail, despite the element's name.
    FiglioXML(e, "emailMedicoCurante", m_EMAIL);
    FiglioXML(e, "ulterioreDescrizioneMansione", m_ULT_DES_MAN);
    FiglioXML(e, "ulterioreDescrizioneMansione2", m_ULT_DES_MAN_2);
    FiglioXML(e, "comuneDomicilio", m_COM_DOM);
    FiglioXML(e, "provinciaDomicilio", m_PRO_DOM);
    FiglioXML(e, "capDomicilio", m_CAP_DOM);
    FiglioXML(e, "indirizzoDomicilio", m_IND_DOM);
    FiglioXML(e, "docRilasciatoDa", m_DOC_RIL_DA);
    FiglioXML(e, "docDataRilascio", DataXML(m_DOC_DT_RIL));
    FiglioXML(e, "docDataScadenza", DataXML(m_DOC_DT_SCAD));
}

} // namespace vorkan::records
