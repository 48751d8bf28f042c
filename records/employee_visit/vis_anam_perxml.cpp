/*
 * Writes a visit's personal anamnesis as child elements of the node the caller supplies, one for
 * each data column and none for the two keys. Coded columns leave as the description of their
 * code-table entry, which keeps the numeric codes of this archive out of the element. Each
 * description is fetched through the record's own accessor, so writing also fills or re-reads its
 * cached entries.
 */
#include "core/base/conversioni.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/vis_anam_per.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

// Cannot be const: the entry accessors create their slot in m_voci on first use and re-read it for
// the column's current code.
void TR_Vis_Anam_Per::ScriviXML(pugi::xml_node nodo)
{
    // The entry returned belongs to the record's slot, so it is used at once and never deleted
    // here.
    FiglioXML(nodo, "parto", GetParto()->GetDESCRIZ());
    FiglioXML(nodo, "SviPsi", GetSviluppoPsicofisico()->GetDESCRIZ());
    FiglioXML(nodo, "AttFis", GetAttivitaFisica()->GetDESCRIZ());
    FiglioXML(nodo, "AttMot", DecimaleXML(m_ATT_MOT));
    FiglioXML(nodo, "ForMan", GetMangiatore()->GetDESCRIZ());
    FiglioXML(nodo, "PorFrV", m_POR_FRV);
    FiglioXML(nodo, "Caffe", GetCaffe()->GetDESCRIZ());
    FiglioXML(nodo, "Bevit", GetBevitore()->GetDESCRIZ());
    FiglioXML(nodo, "Fumat", GetFumatore()->GetDESCRIZ());
    FiglioXML(nodo, "AlvReg", GetAlvoRegolare()->GetDESCRIZ());
    FiglioXML(nodo, "Hobby", m_HOBBY);
    FiglioXML(nodo, "Gruppo", GetGruppoSanguigno()->GetDESCRIZ());
    // Picks the non-const GetRH, which returns the entry; in a const method the same call would
    // give the int code.
    FiglioXML(nodo, "RH", GetRH()->GetDESCRIZ());
    // The flag has three values, 0 being unset and 2 a real no, so it must not be reduced to a
    // bool.
    FiglioXML(nodo, "Avis", ConvertiTriStatoInSN(m_AVIS));
    FiglioXML(nodo, "DiuReg", GetDiuresi()->GetDESCRIZ());
    FiglioXML(nodo, "Sonno", GetSonno()->GetDESCRIZ());
    FiglioXML(nodo, "UsoFar", GetUsoFarmaci()->GetDESCRIZ());
    FiglioXML(nodo, "Menar", GetMenarca()->GetDESCRIZ());
    FiglioXML(nodo, "Menop", GetMenopausa()->GetDESCRIZ());
    FiglioXML(nodo, "AbortiS", GetAbortiSpontanei()->GetDESCRIZ());
    FiglioXML(nodo, "Mestr", GetMestruazioni()->GetDESCRIZ());
    FiglioXML(nodo, "Gravi", GetGravidanza()->GetDESCRIZ());
    // Same entry type as AbortiS but another slot, 18 against 15, so neither reading overwrites
    // the other.
    FiglioXML(nodo, "AbortiV", GetAbortiVolontari()->GetDESCRIZ());
    FiglioXML(nodo, "Contr", GetUsoContraccettivi()->GetDESCRIZ());
    FiglioXML(nodo, "ConGen", GetCondizioniGenerali()->GetDESCRIZ());
    FiglioXML(nodo, "StrSch", GetStrutturaScheletrica()->GetDESCRIZ());
    FiglioXML(nodo, "Statura", m_STATURA);
    FiglioXML(nodo, "UniAlc", m_UNI_ALC);
    FiglioXML(nodo, "Farmaci", m_FARMACI);
    FiglioXML(nodo, "ParTer", m_PAR_TER);
    FiglioXML(nodo, "ParPre", m_PAR_PRE);
    FiglioXML(nodo, "FigViv", m_FIG_VIV);
    FiglioXML(nodo, "Digest", GetDigestione()->GetDESCRIZ());
    FiglioXML(nodo, "UsoDroghe", ConvertiTriStatoInSN(m_USO_DRO));
    FiglioXML(nodo, "Asmigene", ConvertiTriStatoInSN(m_ASMIGE));
    FiglioXML(nodo, "Rinocongiuntiviti", ConvertiTriStatoInSN(m_RINOC));
    FiglioXML(nodo, "Dermatologiche", ConvertiTriStatoInSN(m_DERMA));
    FiglioXML(nodo, "DettaglioDroghe", m_DET_DRO);
    FiglioXML(nodo, "HasDispositiviElettronici", ConvertiTriStatoInSN(m_DIS_ELE));
    FiglioXML(nodo, "DesDispositiviElettronici", m_DES_DIS);
}

} // namespace vorkan::records
