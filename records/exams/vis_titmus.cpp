#include "records/exams/vis_titmus.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The exchange's order of the columns, which is not the table's (each test's notes
// follow its flags), with the merge's line of each.
struct ElementoTitmus {
    const char *colonna;
    const char *riga;
};
constexpr ElementoTitmus ElementiXmlTitmus[] = {
    {"TL_VB_4CUBI", "Visita - Titmus TL_VB_4Cubi modificata"},
    {"TL_VB_2CUBI", "Visita - Titmus TL_VB_2Cubi modificata"},
    {"TL_VB_3CUBI", "Visita - Titmus TL_VB_3Cubi modificata"},
    {"TL_VB_BUONA", "Visita - Titmus TL_VB_Buona modificata"},
    {"TL_VB_ALTER", "Visita - Titmus TL_VB_Alter modificata"},
    {"TL_VB_IPER_SI", "Visita - Titmus TL_VB_IperSI modificata"},
    {"TL_VB_IPER_NO", "Visita - Titmus TL_VB_IperNO modificata"},
    {"TL_NOTE", "Visita -TL_Note Titmus  modificata"},
    {"TL_AB_VALORI", "Visita - Titmus TL_AB_Valori modificata"},
    {"TL_AB_VISUS", "Visita - Titmus TL_AB_Visus modificata"},
    {"TL_AB_NOTE", "Visita - Titmus TL_AB_Note modificata"},
    {"TL_ODX_VALORI", "Visita - Titmus TL_ODX_Valori modificata"},
    {"TL_ODX_VISUS", "Visita - Titmus TL_ODX_Visus modificata"},
    {"TL_ODX_NOTE", "Visita - Titmus TL_ODX_Note modificata"},
    {"TL_OSX_VALORI", "Visita - Titmus TL_OSX_Valori modificata"},
    {"TL_OSX_VISUS", "Visita - Titmus TL_OSX_Visus modificata"},
    {"TL_OSX_NOTE", "Visita - Titmus TL_OSX_Note modificata"},
    {"TL_STE_VALORI", "Visita - Titmus TL_STE_Valori modificata"},
    {"TL_STE_BUONA", "Visita - Titmus TL_STE_Buona modificata"},
    {"TL_STE_ALTER", "Visita - Titmus TL_STE_Alter modificata"},
    {"TL_COL_VALORI", "Visita - Titmus TL_COL_Valori modificata"},
    {"TL_COL_BUONA", "Visita - Titmus TL_COL_Buona modificata"},
    {"TL_COL_SUFF", "Visita - Titmus TL_COL_Suff modificata"},
    {"TL_COL_INSUFF", "Visita - Titmus TL_COL_Insuff modificata"},
    {"TL_COL_DUBBIA", "Visita - Titmus TL_COL_Dubbia modificata"},
    {"TL_FOV_VALORI", "Visita - Titmus TL_FOV_Valori modificata"},
    {"TL_FOV_IP_SX", "Visita - Titmus TL_FOV_Ip_Sx modificata"},
    {"TL_FOV_ORTOF", "Visita - Titmus TL_FOV_Ortof modificata"},
    {"TL_FOV_IP_DX", "Visita - Titmus TL_FOV_Ip_Dx modificata"},
    {"TL_FOL_VALORI", "Visita - Titmus TL_FOL_Valori modificata"},
    {"TL_FOL_ESOF", "Visita - Titmus TL_FOL_Esof modificata"},
    {"TL_FOL_ORTOF", "Visita - Titmus TL_FOL_Ortof modificata"},
    {"TL_FOL_EXOF", "Visita - Titmus TL_FOL_Exof modificata"},
    {"TV_VB_4CUBI", "Visita - Titmus TV_VB_4Cubi modificata"},
    {"TV_VB_2CUBI", "Visita - Titmus TV_VB_2Cubi modificata"},
    {"TV_VB_3CUBI", "Visita - Titmus TV_VB_3Cubi modificata"},
    {"TV_VB_BUONA", "Visita - Titmus TV_VB_Buona modificata"},
    {"TV_VB_ALTER", "Visita - Titmus TV_VB_Alter modificata"},
    {"TV_NOTE", "Visita -TV_Note Titmus  modificata"},
    {"TV_AB_VALORI", "Visita - Titmus TV_AB_Valori modificata"},
    {"TV_AB_VISUS", "Visita - Titmus TV_AB_Visus modificata"},
    {"TV_AB_NOTE", "Visita - Titmus TV_AB_Note modificata"},
    {"TV_ODX_VALORI", "Visita - Titmus TV_ODX_Valori modificata"},
    {"TV_ODX_VISUS", "Visita - Titmus TV_ODX_Visus modificata"},
    {"TV_ODX_NOTE", "Visita - Titmus TV_ODX_Note modificata"},
    {"TV_OSX_VALORI", "Visita - Titmus TV_OSX_Valori modificata"},
    {"TV_OSX_VISUS", "Visita - Titmus TV_OSX_Visus modificata"},
    {"TV_OSX_NOTE", "Visita - Titmus TV_OSX_Note modificata"},
    {"TV_STE_VALORI", "Visita - Titmus TV_STE_Valori modificata"},
    {"TV_STE_BUONA", "Visita - Titmus TV_STE_Buona modificata"},
    {"TV_STE_ALTER", "Visita -TV_STE_Alter Titmus  modificata"},
    {"TV_COL_VALORI", "Visita -TV_COL_Valori Titmus  modificata"},
    {"TV_COL_BUONA", "Visita - Titmus TV_COL_Buona modificata"},
    {"TV_COL_SUFF", "Visita -TV_COL_Suff Titmus  modificata"},
    {"TV_COL_INSUFF", "Visita - Titmus TV_COL_Insuff modificata"},
    {"TV_COL_DUBBIA", "Visita - Titmus TV_COL_Dubbia modificata"},
    {"TV_FOV_VALORI", "Visita - Titmus TV_FOV_Valori modificata"},
    {"TV_FOV_IP_SX", "Visita -TV_FOV_Ip_Sx Titmus  modificata"},
    {"TV_FOV_ORTOF", "Visita - Titmus TV_FOV_Ortof modificata"},
    {"TV_FOV_IP_DX", "Visita - Titmus TV_FOV_Ip_Dx modificata"},
    {"TV_FOL_VALORI", "Visita -TV_FOL_Valori Titmus  modificata"},
    {"TV_FOL_ESOF", "Visita - Titmus TV_FOL_Esof modificata"},
    {"TV_FOL_ORTOF", "Visita - Titmus TV_FOL_Ortof modificata"},
    {"TV_FOL_EXOF", "Visita - Titmus TV_FOL_Exof modificata"},
    {"TI_DIS_2050", "Visita - Titmus TI_Distanza_20_50 modificata"},
    {"TI_DIS_2257", "Visita - Titmus TI_Distanza_22_57 modificata"},
    {"TI_DIS_2666", "Visita - Titmus TI_Distanza_26_66 modificata"},
    {"TI_DIS_3180", "Visita - Titmus TI_Distanza_31_80 modificata"},
    {"TI_DIS_40100", "Visita - Titmus TI_Distanza_40_100 modificata"},
    {"TI_NOTE", "Visita -TI_Note Titmus  modificata"},
    {"TI_AB_VALORI", "Visita - Titmus TI_AB_Valori modificata"},
    {"TI_AB_VISUS", "Visita - Titmus TI_AB_Visus modificata"},
    {"TI_AB_NOTE", "Visita - Titmus TI_AB_Note modificata"},
    {"TI_ODX_VALORI", "Visita - Titmus TI_ODX_Valori modificata"},
    {"TI_ODX_VISUS", "Visita - Titmus TI_ODX_Visus modificata"},
    {"TI_ODX_NOTE", "Visita - Titmus TI_ODX_Note modificata"},
    {"TI_OSX_VALORI", "Visita - Titmus TI_OSX_Valori modificata"},
    {"TI_OSX_VISUS", "Visita - Titmus TI_OSX_Visus modificata"},
    {"TI_OSX_NOTE", "Visita - Titmus TI_OSX_Note modificata"},
    {"CV_TDX_85", "Visita - Titmus CV_TDX_85 modificata"},
    {"CV_TDX_70", "Visita - Titmus CV_TDX_70 modificata"},
    {"CV_TDX_55", "Visita - Titmus CV_TDX_55 modificata"},
    {"CV_TDX_45", "Visita -CV_TDX_45 Titmus  modificata"},
    {"CV_TDX_TOT", "Visita - Titmus CV_TDX_Tot modificata"},
    {"CV_TSX_85", "Visita - Titmus CV_TSX_85 modificata"},
    {"CV_TSX_70", "Visita - Titmus CV_TSX_70 modificata"},
    {"CV_TSX_55", "Visita - Titmus CV_TSX_55 modificata"},
    {"CV_TSX_45", "Visita - Titmus CV_TSX_45 modificata"},
    {"CV_TSX_TOT", "Visita - Titmus CV_TSX_Tot modificata"},
    {"CV_BIN_TOT", "Visita -CV_BIN_Tot Titmus  modificata"},
    {"CV_SUFF", "Visita - Titmus CV_Sufficiente modificata"},
    {"CV_INSUFF", "Visita - Titmus CV_Insufficiente modificata"},
    {"VISUS_NORM", "Visita - Titmus VI_Normale modificata"},
    {"VISUS_DIF_L", "Visita - Titmus VI_DifettoLieve modificata"},
    {"VISUS_DIF_I", "Visita - Titmus VI_DifettoImportante modificata"},
    {"VISUS_DIF_G", "Visita - Titmus VI_DifettoGrave modificata"},
    {"LENTI_CONTATTO", "Visita - Titmus LentiContatto modificata"},
    {"OCCHIALI", "Visita - Titmus Occhiali modificata"},
    {"TIPO_OCCHIALI", "Visita - Titmus TipoOcchiali modificata"},
};

const std::vector<const core::TabellaColonne<TR_Vis_Titmus>::Colonna *> &OrdineTitmus()
{
    static const auto colonne = ColonneInOrdine<TR_Vis_Titmus>(ElementiXmlTitmus);
    return colonne;
}

} // namespace

const core::TabellaColonne<TR_Vis_Titmus> &TR_Vis_Titmus::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Titmus>;
    using S = TR_Vis_Titmus;
    static const T colonne = {
        T::Intero("COD_VIS", &S::m_COD_VIS).Chiave(),
        T::Flag("TL_VB_4CUBI", &S::m_TL_VB_4CUBI).Xml("TL_VB_4CUBI"),
        T::Flag("TL_VB_2CUBI", &S::m_TL_VB_2CUBI).Xml("TL_VB_2CUBI"),
        T::Flag("TL_VB_3CUBI", &S::m_TL_VB_3CUBI).Xml("TL_VB_3CUBI"),
        T::Flag("TL_VB_BUONA", &S::m_TL_VB_BUONA).Xml("TL_VB_BUONA"),
        T::Flag("TL_VB_ALTER", &S::m_TL_VB_ALTER).Xml("TL_VB_ALTER"),
        T::Flag("TL_VB_IPER_SI", &S::m_TL_VB_IPER_SI).Xml("TL_VB_IPER_SI"),
        T::Flag("TL_VB_IPER_NO", &S::m_TL_VB_IPER_NO).Xml("TL_VB_IPER_NO"),
        ColonnaGruppo<S, &S::m_TL_AB_VALORI, 12>("TL_AB_VALORI", &S::m_gruppo).Xml("TL_AB_VALORI"),
        ColonnaAcuita<S, &S::m_TL_AB_VISUS>("TL_AB_VISUS").Xml("TL_AB_VISUS"),
        ColonnaGruppo<S, &S::m_TL_ODX_VALORI, 12>("TL_ODX_VALORI", &S::m_gruppo).Xml("TL_ODX_VALORI"),
        ColonnaAcuita<S, &S::m_TL_ODX_VISUS>("TL_ODX_VISUS").Xml("TL_ODX_VISUS"),
        ColonnaGruppo<S, &S::m_TL_OSX_VALORI, 12>("TL_OSX_VALORI", &S::m_gruppo).Xml("TL_OSX_VALORI"),
        ColonnaAcuita<S, &S::m_TL_OSX_VISUS>("TL_OSX_VISUS").Xml("TL_OSX_VISUS"),
        ColonnaGruppo<S, &S::m_TL_STE_VALORI, 9>("TL_STE_VALORI", &S::m_gruppo).Xml("TL_STE_VALORI"),
        T::Flag("TL_STE_BUONA", &S::m_TL_STE_BUONA).Xml("TL_STE_BUONA"),
        T::Flag("TL_STE_ALTER", &S::m_TL_STE_ALTER).Xml("TL_STE_ALTER"),
        ColonnaGruppo<S, &S::m_TL_COL_VALORI, 7>("TL_COL_VALORI", &S::m_gruppo).Xml("TL_COL_VALORI"),
        T::Flag("TL_COL_BUONA", &S::m_TL_COL_BUONA).Xml("TL_COL_BUONA"),
        T::Flag("TL_COL_SUFF", &S::m_TL_COL_SUFF).Xml("TL_COL_SUFF"),
        T::Flag("TL_COL_INSUFF", &S::m_TL_COL_INSUFF).Xml("TL_COL_INSUFF"),
        T::Flag("TL_COL_DUBBIA", &S::m_TL_COL_DUBBIA).Xml("TL_COL_DUBBIA"),
        ColonnaGruppo<S, &S::m_TL_FOV_VALORI, 7>("TL_FOV_VALORI", &S::m_gruppo).Xml("TL_FOV_VALORI"),
        T::Flag("TL_FOV_IP_SX", &S::m_TL_FOV_IP_SX).Xml("TL_FOV_IP_SX"),
        T::Flag("TL_FOV_ORTOF", &S::m_TL_FOV_ORTOF).Xml("TL_FOV_ORTOF"),
        T::Flag("TL_FOV_IP_DX", &S::m_TL_FOV_IP_DX).Xml("TL_FOV_IP_DX"),
        ColonnaGruppo<S, &S::m_TL_FOL_VALORI, 15>("TL_FOL_VALORI", &S::m_gruppo).Xml("TL_FOL_VALORI"),
        T::Flag("TL_FOL_ESOF", &S::m_TL_FOL_ESOF).Xml("TL_FOL_ESOF"),
        T::Flag("TL_FOL_ORTOF", &S::m_TL_FOL_ORTOF).Xml("TL_FOL_ORTOF"),
        T::Flag("TL_FOL_EXOF", &S::m_TL_FOL_EXOF).Xml("TL_FOL_EXOF"),
        T::Flag("TV_VB_4CUBI", &S::m_TV_VB_4CUBI).Xml("TV_VB_4CUBI"),
        T::Flag("TV_VB_2CUBI", &S::m_TV_VB_2CUBI).Xml("TV_VB_2CUBI"),
        T::Flag("TV_VB_3CUBI", &S::m_TV_VB_3CUBI).Xml("TV_VB_3CUBI"),
        T::Flag("TV_VB_BUONA", &S::m_TV_VB_BUONA).Xml("TV_VB_BUONA"),
        T::Flag("TV_VB_ALTER", &S::m_TV_VB_ALTER).Xml("TV_VB_ALTER"),
        ColonnaGruppo<S, &S::m_TV_AB_VALORI, 12>("TV_AB_VALORI", &S::m_gruppo).Xml("TV_AB_VALORI"),
        ColonnaAcuita<S, &S::m_TV_AB_VISUS>("TV_AB_VISUS").Xml("TV_AB_VISUS"),
        ColonnaGruppo<S, &S::m_TV_ODX_VALORI, 12>("TV_ODX_VALORI", &S::m_gruppo).Xml("TV_ODX_VALORI"),
        ColonnaAcuita<S, &S::m_TV_ODX_VISUS>("TV_ODX_VISUS").Xml("TV_ODX_VISUS"),
        ColonnaGruppo<S, &S::m_TV_OSX_VALORI, 12>("TV_OSX_VALORI", &S::m_gruppo).Xml("TV_OSX_VALORI"),
        ColonnaAcuita<S, &S::m_TV_OSX_VISUS>("TV_OSX_VISUS").Xml("TV_OSX_VISUS"),
        ColonnaGruppo<S, &S::m_TV_STE_VALORI, 9>("TV_STE_VALORI", &S::m_gruppo).Xml("TV_STE_VALORI"),
        T::Flag("TV_STE_BUONA", &S::m_TV_STE_BUONA).Xml("TV_STE_BUONA"),
        T::Flag("TV_STE_ALTER", &S::m_TV_STE_ALTER).Xml("TV_STE_ALTER"),
        ColonnaGruppo<S, &S::m_TV_COL_VALORI, 7>("TV_COL_VALORI", &S::m_gruppo).Xml("TV_COL_VALORI"),
        T::Flag("TV_COL_BUONA", &S::m_TV_COL_BUONA).Xml("TV_COL_BUONA"),
        T::Flag("TV_COL_SUFF", &S::m_TV_COL_SUFF).Xml("TV_COL_SUFF"),
        T::Flag("TV_COL_INSUFF", &S::m_TV_COL_INSUFF).Xml("TV_COL_INSUFF"),
        T::Flag("TV_COL_DUBBIA", &S::m_TV_COL_DUBBIA).Xml("TV_COL_DUBBIA"),
        ColonnaGruppo<S, &S::m_TV_FOV_VALORI, 7>("TV_FOV_VALORI", &S::m_gruppo).Xml("TV_FOV_VALORI"),
        T::Flag("TV_FOV_IP_SX", &S::m_TV_FOV_IP_SX).Xml("TV_FOV_IP_SX"),
        T::Flag("TV_FOV_ORTOF", &S::m_TV_FOV_ORTOF).Xml("TV_FOV_ORTOF"),
        T::Flag("TV_FOV_IP_DX", &S::m_TV_FOV_IP_DX).Xml("TV_FOV_IP_DX"),
        ColonnaGruppo<S, &S::m_TV_FOL_VALORI, 15>("TV_FOL_VALORI", &S::m_gruppo).Xml("TV_FOL_VALORI"),
        T::Flag("TV_FOL_ESOF", &S::m_TV_FOL_ESOF).Xml("TV_FOL_ESOF"),
        T::Flag("TV_FOL_ORTOF", &S::m_TV_FOL_ORTOF).Xml("TV_FOL_ORTOF"),
        T::Flag("TV_FOL_EXOF", &S::m_TV_FOL_EXOF).Xml("TV_FOL_EXOF"),
        T::Flag("TI_DIS_2050", &S::m_TI_DIS_2050).Xml("TI_DIS_2050"),
        T::Flag("TI_DIS_2257", &S::m_TI_DIS_2257).Xml("TI_DIS_2257"),
        T::Flag("TI_DIS_2666", &S::m_TI_DIS_2666).Xml("TI_DIS_2666"),
        T::Flag("TI_DIS_3180", &S::m_TI_DIS_3180).Xml("TI_DIS_3180"),
        T::Flag("TI_DIS_40100", &S::m_TI_DIS_40100).Xml("TI_DIS_40100"),
        ColonnaGruppo<S, &S::m_TI_AB_VALORI, 12>("TI_AB_VALORI", &S::m_gruppo).Xml("TI_AB_VALORI"),
        ColonnaAcuita<S, &S::m_TI_AB_VISUS>("TI_AB_VISUS").Xml("TI_AB_VISUS"),
        ColonnaGruppo<S, &S::m_TI_ODX_VALORI, 12>("TI_ODX_VALORI", &S::m_gruppo).Xml("TI_ODX_VALORI"),
        ColonnaAcuita<S, &S::m_TI_ODX_VISUS>("TI_ODX_VISUS").Xml("TI_ODX_VISUS"),
        ColonnaGruppo<S, &S::m_TI_OSX_VALORI, 12>("TI_OSX_VALORI", &S::m_gruppo).Xml("TI_OSX_VALORI"),
        ColonnaAcuita<S, &S::m_TI_OSX_VISUS>("TI_OSX_VISUS").Xml("TI_OSX_VISUS"),
        T::Flag("CV_TDX_85", &S::m_CV_TDX_85).Xml("CV_TDX_85"),
        T::Flag("CV_TDX_70", &S::m_CV_TDX_70).Xml("CV_TDX_70"),
        T::Flag("CV_TDX_55", &S::m_CV_TDX_55).Xml("CV_TDX_55"),
        T::Flag("CV_TDX_45", &S::m_CV_TDX_45).Xml("CV_TDX_45"),
        T::Intero("CV_TDX_TOT", &S::m_CV_TDX_TOT).Xml("CV_TDX_TOT"),
        T::Flag("CV_TSX_85", &S::m_CV_TSX_85).Xml("CV_TSX_85"),
        T::Flag("CV_TSX_70", &S::m_CV_TSX_70).Xml("CV_TSX_70"),
        T::Flag("CV_TSX_55", &S::m_CV_TSX_55).Xml("CV_TSX_55"),
        T::Flag("CV_TSX_45", &S::m_CV_TSX_45).Xml("CV_TSX_45"),
        T::Intero("CV_TSX_TOT", &S::m_CV_TSX_TOT).Xml("CV_TSX_TOT"),
        T::Intero("CV_BIN_TOT", &S::m_CV_BIN_TOT).Xml("CV_BIN_TOT"),
        T::Flag("CV_SUFF", &S::m_CV_SUFF).Xml("CV_SUFF"),
        T::Flag("CV_INSUFF", &S::m_CV_INSUFF).Xml("CV_INSUFF"),
        T::Flag("VISUS_NORM", &S::m_VISUS_NORM).Xml("VISUS_NORM"),
        T::Flag("VISUS_DIF_L", &S::m_VISUS_DIF_L).Xml("VISUS_DIF_L"),
        T::Flag("VISUS_DIF_I", &S::m_VISUS_DIF_I).Xml("VISUS_DIF_I"),
        T::Flag("VISUS_DIF_G", &S::m_VISUS_DIF_G).Xml("VISUS_DIF_G"),
        T::Flag("LENTI_CONTATTO", &S::m_LENTI_CONTATTO).Xml("LENTI_CONTATTO"),
        T::Flag("OCCHIALI", &S::m_OCCHIALI).Xml("OCCHIALI"),
        T::Intero("TIPO_OCCHIALI", &S::m_TIPO_OCCHIALI).Xml("TIPO_OCCHIALI"),
        T::Testo("TL_NOTE", &S::m_TL_NOTE, LarghezzaNota).Xml("TL_NOTE"),
        T::Testo("TL_AB_NOTE", &S::m_TL_AB_NOTE, LarghezzaNota).Xml("TL_AB_NOTE"),
        T::Testo("TL_ODX_NOTE", &S::m_TL_ODX_NOTE, LarghezzaNota).Xml("TL_ODX_NOTE"),
        T::Testo("TL_OSX_NOTE", &S::m_TL_OSX_NOTE, LarghezzaNota).Xml("TL_OSX_NOTE"),
        T::Testo("TV_NOTE", &S::m_TV_NOTE, LarghezzaNota).Xml("TV_NOTE"),
        T::Testo("TV_AB_NOTE", &S::m_TV_AB_NOTE, LarghezzaNota).Xml("TV_AB_NOTE"),
        T::Testo("TV_ODX_NOTE", &S::m_TV_ODX_NOTE, LarghezzaNota).Xml("TV_ODX_NOTE"),
        T::Testo("TV_OSX_NOTE", &S::m_TV_OSX_NOTE, LarghezzaNota).Xml("TV_OSX_NOTE"),
        T::Testo("TI_NOTE", &S::m_TI_NOTE, LarghezzaNota).Xml("TI_NOTE"),
        T::Testo("TI_AB_NOTE", &S::m_TI_AB_NOTE, LarghezzaNota).Xml("TI_AB_NOTE"),
        T::Testo("TI_ODX_NOTE", &S::m_TI_ODX_NOTE, LarghezzaNota).Xml("TI_ODX_NOTE"),
        T::Testo("TI_OSX_NOTE", &S::m_TI_OSX_NOTE, LarghezzaNota).Xml("TI_OSX_NOTE"),
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Titmus::TR_Vis_Titmus(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Titmus::~TR_Vis_Titmus() = default;

void TR_Vis_Titmus::CreaCopia(const core::TMyRecord &sorgente)
{
    TR_EsameVisita::CreaCopia(sorgente);
    if (const auto *s = dynamic_cast<const TR_Vis_Titmus *>(&sorgente))
        CopiaColonneConvertite(*this, *s);
}

void TR_Vis_Titmus::ScriviXML(pugi::xml_node nodo) { ScriviColonneXMLInOrdine(nodo, *this, OrdineTitmus()); }

std::unique_ptr<TR_Vis_Titmus> TR_Vis_Titmus::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                       int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Titmus>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Titmus::ConfrontaImportazione(const TR_Vis_Titmus &importato, QStringList *log)
{
    const auto &t = Colonne();
    int esito = 1;
    for (size_t i = 0; i < OrdineTitmus().size(); ++i) {
        const auto &c = *OrdineTitmus()[i];
        const ElementoTitmus &e = ElementiXmlTitmus[i];
        const core::Valore nuovo = t.ValoreDi(importato, c);
        if (StessoValoreImportato(c.def, t.ValoreDi(*this, c), nuovo))
            continue;
        // Through the stored form: the groups are no plain members (see ColonnaGruppo).
        t.Leggi(*this, c, nuovo, GetDatabase());
        AggiungiLog(log, QString::fromUtf8(e.riga));
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
