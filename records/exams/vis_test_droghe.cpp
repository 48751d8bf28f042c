#include "records/exams/vis_test_droghe.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"
#include "records/exams/colonneesame.h"

#include <pugixml.hpp>

namespace vorkan::records {

const core::TabellaColonne<TR_Vis_Test_Droghe> &TR_Vis_Test_Droghe::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Test_Droghe>;
    using R = TR_Vis_Test_Droghe;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Intero("QT_URINA", &R::m_QT_URINA).Conversione(&ScriviIntero<&R::m_QT_URINA>, &LeggiBassi16<&R::m_QT_URINA>).Xml("QtUrina").Confronto("Visita - Test Droghe QtUrina modificata"),
        T::Codice("T_MDMA", &R::m_T_MDMA, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestMDMA").Confronto("Visita - Test Droghe TestMDMA modificata"),
        T::Codice("T_OPI", &R::m_T_OPI, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestOPI").Confronto("Visita - Test Droghe TestOPI  modificata"),
        T::Codice("T_MTD", &R::m_T_MTD, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestMTD").Confronto("Visita - Test Drogh TestMTD  modificata"),
        T::Codice("T_MET", &R::m_T_MET, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestMET").Confronto("Visita - Test Droghe TestMET modificata"),
        T::Codice("T_AMP", &R::m_T_AMP, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestAMP").Confronto("Visita - Test Droghe TestAMP modificata"),
        T::Codice("T_COC", &R::m_T_COC, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestCOC").Confronto("Visita - Test Droghe TestCOC modificata"),
        T::Codice("T_THC", &R::m_T_THC, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestTHC").Confronto("Visita - Test Droghe TestTHC  modificata"),
        T::Codice("T_BUP", &R::m_T_BUP, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga).Xml("TestBUP").Confronto("Visita - Test Droghe TestBUP modificata"),
        T::Testo("FARMACI", &R::m_FARMACI, LunghezzaTesto).Xml("Farmaci").Confronto("Visita - Test Droghe Farmaci modificata"),
        T::Testo("DICHIAR", &R::m_DICHIAR, LunghezzaTesto).Xml("Dichiar").Confronto("Visita - Test Droghe Dichiar. modificata"),
        T::Intero("MAN_DRO", &R::m_MAN_DRO).Xml("ManDro").Confronto("Visita - Test Droghe Mansione droghe modificata"),
    };
    return colonne;
}

TR_Vis_Test_Droghe::TR_Vis_Test_Droghe(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Test_Droghe::~TR_Vis_Test_Droghe() = default;

core::TR_Mansione_Droghe *TR_Vis_Test_Droghe::GetMansioneDroghe() { return CaricaVoce(m_mansione, *this, m_MAN_DRO); }

int TR_Vis_Test_Droghe::ConfrontaImportazione(const TR_Vis_Test_Droghe &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

void TR_Vis_Test_Droghe::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Test_Droghe> TR_Vis_Test_Droghe::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Test_Droghe>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
