#include "records/exams/vis_vestibolare.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

const core::TabellaColonne<TR_Vis_Vestibolare> &TR_Vis_Vestibolare::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Vestibolare>;
    using R = TR_Vis_Vestibolare;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Memo("ANA_VES", &R::m_ANA_VES).Xml("ANA_VES").Confronto("Visita - Vestibolare - AnamnesiVestibolare modificata"),
        T::Memo("NIS_SPO", &R::m_NIS_SPO).Xml("NIS_SPO").Confronto("Visita - Vestibolare - NistagmoSpontaneo modificata"),
        T::Memo("NIS_POS", &R::m_NIS_POS).Xml("NIS_POS").Confronto("Visita - Vestibolare - NistagmoDiPosizione modificata"),
        T::Memo("DEV_INN", &R::m_DEV_INN).Xml("DEV_INN").Confronto("Visita - Vestibolare - DeviazioneIndiceNaso modificata"),
        T::Memo("ROMBERG", &R::m_ROMBERG).Xml("ROMBERG").Confronto("Visita - Vestibolare - Romberg modificata"),
        T::Memo("INDICAZ", &R::m_INDICAZ).Xml("INDICAZ").Confronto("Visita - Vestibolare - Indicazione modificata"),
        T::Memo("MARCIA", &R::m_MARCIA).Xml("MARCIA").Confronto("Visita - Vestibolare - Marcia modificata"),
        T::Memo("MAN_HAL", &R::m_MAN_HAL).Xml("MAN_HAL").Confronto("Visita - Vestibolare - ManovraDiHallpike modificata"),
        T::Memo("TES_FUK", &R::m_TES_FUK).Xml("TES_FUK").Confronto("Visita - Vestibolare - TestDiFuduka modificata"),
        T::Memo("CONCLUS", &R::m_CONCLUS).Xml("CONCLUS").Confronto("Visita - Vestibolare - Conclusioni modificata"),
        T::Testo("PER_EQUI", &R::m_PER_EQUI, LunghezzaRisposta).Xml("PER_EQUI").Confronto("Visita - Vestibolare - SoffertoSoffreVertigini"),
        T::Testo("PE_IN_CA", &R::m_PE_IN_CA, LunghezzaRisposta).Xml("PE_IN_CA").Confronto("Visita - Vestibolare - SeSiIndividuataCausa"),
        T::Testo("PC_SC_SO", &R::m_PC_SC_SO, LunghezzaRisposta).Xml("PC_SC_SO").Confronto("Visita - Vestibolare - SeNoPerditaCoscienza"),
        T::Testo("DIS_UDIT", &R::m_DIS_UDIT, LunghezzaRisposta).Xml("DIS_UDIT").Confronto("Visita - Vestibolare - HaDisturbiUdito"),
        T::Testo("VE_SO_OG", &R::m_VE_SO_OG, LunghezzaRisposta).Xml("VE_SO_OG").Confronto("Visita - Vestibolare - LaVertgineEraE"),
        T::Testo("MO_CA_MP", &R::m_MO_CA_MP, LunghezzaRisposta).Xml("MO_CA_MP").Confronto("Visita - Vestibolare - MovimentiCapoPeggiorano"),
        T::Testo("DUR_VERT", &R::m_DUR_VERT, LunghezzaRisposta).Xml("DUR_VERT").Confronto("Visita - Vestibolare - DurataVertigine"),
        T::Testo("MAN_ROMB", &R::m_MAN_ROMB, LunghezzaRisposta).Xml("MAN_ROMB").Confronto("Visita - Vestibolare - ManovraRomberg"),
        T::Testo("PR_IN_NA", &R::m_PR_IN_NA, LunghezzaRisposta).Xml("PR_IN_NA").Confronto("Visita - Vestibolare - ProvaIndiceNaso"),
    };
    return colonne;
}

TR_Vis_Vestibolare::TR_Vis_Vestibolare(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Vestibolare::~TR_Vis_Vestibolare() = default;

int TR_Vis_Vestibolare::ConfrontaImportazione(const TR_Vis_Vestibolare &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

void TR_Vis_Vestibolare::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Vestibolare> TR_Vis_Vestibolare::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Vestibolare>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
