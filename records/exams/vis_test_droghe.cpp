/*
 * Describes the fields of the drug test in one macro list, which Colonne and Campi each expand
 * with their own X, so columns, window controls and print rules can't drift apart. The XML
 * exchange and the import comparison then work from the column table and name no field themselves.
 * A new field therefore needs a member in the class and a row in the list, placed where its column
 * stands.
 */
#include "records/exams/vis_test_droghe.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"
#include "records/exams/colonneesame.h"

#include <pugixml.hpp>

namespace vorkan::records {

// A substance's mark: the page's grid shows it, the print writes its boxes and description.
#define VORKAN_TDR_SOSTANZA(c, xml, riga)                                                                              \
    X(T::Codice(#c, &R::m_##c, core::ConvertiEsitoDrogaInCodice, core::ConvertiCodiceInEsitoDroga)                     \
          .Xml(xml)                                                                                                    \
          .Confronto(riga),                                                                                            \
      video::Altrove(), stampa::Altrove())

// The fields in table order, which is the exchange's: column, its control on the visit
// window, its print (place 1 before the substances, 2 after them). R is the record in the
// functions expanding it.
// clang-format off
#define VORKAN_TDR_CAMPI \
    X(T::Intero("QT_URINA", &R::m_QT_URINA).Conversione(&ScriviIntero<&R::m_QT_URINA>, &LeggiBassi16<&R::m_QT_URINA>).Xml("QtUrina").Confronto("Visita - Test Droghe QtUrina modificata"), \
      video::Intero(0, u"MLE_QtUrina", u"Quantità urina"), stampa::NumeroSeDato(1, u"qt_urina")) \
    VORKAN_TDR_SOSTANZA(T_MDMA, "TestMDMA", "Visita - Test Droghe TestMDMA modificata") \
    VORKAN_TDR_SOSTANZA(T_OPI, "TestOPI", "Visita - Test Droghe TestOPI  modificata") \
    VORKAN_TDR_SOSTANZA(T_MTD, "TestMTD", "Visita - Test Drogh TestMTD  modificata") \
    VORKAN_TDR_SOSTANZA(T_MET, "TestMET", "Visita - Test Droghe TestMET modificata") \
    VORKAN_TDR_SOSTANZA(T_AMP, "TestAMP", "Visita - Test Droghe TestAMP modificata") \
    VORKAN_TDR_SOSTANZA(T_COC, "TestCOC", "Visita - Test Droghe TestCOC modificata") \
    VORKAN_TDR_SOSTANZA(T_THC, "TestTHC", "Visita - Test Droghe TestTHC  modificata") \
    VORKAN_TDR_SOSTANZA(T_BUP, "TestBUP", "Visita - Test Droghe TestBUP modificata") \
    X(T::Testo("FARMACI", &R::m_FARMACI, LunghezzaTesto).Xml("Farmaci").Confronto("Visita - Test Droghe Farmaci modificata"), \
      video::Nota(0, u"MLM_FarmaciSettPrec", u"Farmaci assunti nella settimana precedente"), stampa::Testo(2, u"farmaci")) \
    X(T::Testo("DICHIAR", &R::m_DICHIAR, LunghezzaTesto).Xml("Dichiar").Confronto("Visita - Test Droghe Dichiar. modificata"), \
      video::Nota(0, u"MLM_Dichiarazioni", u"Dichiarazioni"), stampa::Testo(2, u"dichiarazioni")) \
    X(T::Intero("MAN_DRO", &R::m_MAN_DRO).Xml("ManDro").Confronto("Visita - Test Droghe Mansione droghe modificata"), \
      video::Lista(0, u"MLCB_MansioneDroghe", nullptr, ListaCampo::Nessuna), stampa::Altrove())
// clang-format on

const core::TabellaColonne<TR_Vis_Test_Droghe> &TR_Vis_Test_Droghe::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Test_Droghe>;
    using R = TR_Vis_Test_Droghe;
// Keeps the column and drops the control and the print. A row must hold exactly three arguments:
// commas within parentheses are harmless, but one outside them would split the row and break the
// expansion.
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_TDR_CAMPI
    };
    // clang-format on
#undef X
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Test_Droghe>> &TR_Vis_Test_Droghe::Campi()
{
    using T = core::TabellaColonne<TR_Vis_Test_Droghe>;
    using R = TR_Vis_Test_Droghe;
#define X(colonna, v, s) {colonna, v, s},
    // Built once, at the first call, and shared by all records. The keys are not in the list, so
    // they get no control or print rule.
    static const std::vector<CampoModulo<R>> campi = {VORKAN_TDR_CAMPI};
#undef X
    return campi;
}

#undef VORKAN_TDR_CAMPI
#undef VORKAN_TDR_SOSTANZA

// The member initialisers leave a new record with each substance at 0, not done, and no job
// category.
TR_Vis_Test_Droghe::TR_Vis_Test_Droghe(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Test_Droghe::~TR_Vis_Test_Droghe() = default;

// The entry is held in m_mansione and goes with the record, so the caller must not delete it.
core::TR_Mansione_Droghe *TR_Vis_Test_Droghe::GetMansioneDroghe() { return CaricaVoce(m_mansione, *this, m_MAN_DRO); }

int TR_Vis_Test_Droghe::ConfrontaImportazione(const TR_Vis_Test_Droghe &importato, QStringList *log)
{
    // This record is changed, the imported one never. With T_COC 1 here and 2 imported, it ends at
    // 2, that column's Confronto line is logged and the result is 2.
    return ConfrontaColonne(*this, importato, log);
}

// MAN_DRO travels as its numeric code, unlike the spirometry outcome, which travels as a
// description.
void TR_Vis_Test_Droghe::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Test_Droghe> TR_Vis_Test_Droghe::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    // The marks pass through the column's second converter: "P" in TestCOC gives 2, "N" gives 1,
    // other text 0.
    return LeggiSottoRecordXML<TR_Vis_Test_Droghe>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
