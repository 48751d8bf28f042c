/*
 * Maps the Titmus exam record to its database columns, its form and print fields, and its XML
 * exchange, all from two lists. The row macro describes each column but the keys once, and
 * Colonne() and Campi() expand it in two ways, so storage and form cannot drift apart. The other
 * list, ElementiXmlTitmus, gives the order of the exchange and the log text of each column.
 * OrdineTitmus() turns that order into pointers to columns, which ScriviXML follows when writing
 * and ConfrontaImportazione follows when merging an imported record into this one. The tables are
 * built on first use and then shared by all records.
 */
#include "records/exams/vis_titmus.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The exchange's order of the columns, which is not the table's (each test's notes
// follow its flags), with the merge's line of each.
struct ElementoTitmus {
    // The column's name as entered in Colonne(). ColonneInOrdine gets nothing but this array to
    // find the columns by, so the spelling must match the name in the row macro exactly.
    const char *colonna;
    // The complete log line, added by ConfrontaImportazione when the column's value differs. It is
    // stored whole because it cannot be made from the column name: TI_DIS_2050, for instance, is
    // logged as TI_Distanza_20_50, and word order and spacing vary from line to line.
    const char *riga;
};
// Holds 99 rows, one for each row of VORKAN_TITMUS_RIGHE and none for the keys COD_VIS and
// COD_AZI. A column added to the macro needs a row here as well, or it is stored but neither
// exported nor merged. The place of a row matters twice: it sets the position of the element in
// the exchange and the position of its line in the log. The notes show the difference from the
// table: TL_NOTE is eighth here, while in the macro it comes after the glasses, with the other
// notes.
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

// Gives the exchange's order as pointers to columns, one for each row of ElementiXmlTitmus and at
// the same index. ConfrontaImportazione depends on that match, since it takes the column from here
// and the log text from the array with one and the same index.
const std::vector<const core::TabellaColonne<TR_Vis_Titmus>::Colonna *> &OrdineTitmus()
{
    // A local static, built once at the first call; the language makes that first call
    // thread-safe. Building it on demand also avoids depending on the order in which static
    // objects of different source files are initialised.
    static const auto colonne = ColonneInOrdine<TR_Vis_Titmus>(ElementiXmlTitmus);
    // Handed out by reference to the one shared list, so calling this on each turn of a loop costs
    // no copy.
    return colonne;
}

} // namespace

namespace {

using TTi = core::TabellaColonne<TR_Vis_Titmus>;
using RTi = TR_Vis_Titmus;

// Column, its control and its print, in the table's order. The tests' cells are the Titmus
// window's grid, laid out by its own map, which its test ties to these rows; the lens
// data are its controls. The print's places: 1 the far test's binocular flags, 2 the
// near test's, 3 the intermediate distances, 4 the visual field and the visus, 5 the
// notes; the batteries' targets, acuities and assessments print by code of their own
// between them.
// clang-format off
#define VORKAN_TITMUS_RIGHE \
    X(TTi::Flag("TL_VB_4CUBI", &RTi::m_TL_VB_4CUBI).Xml("TL_VB_4CUBI"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vb4cubi")) \
    X(TTi::Flag("TL_VB_2CUBI", &RTi::m_TL_VB_2CUBI).Xml("TL_VB_2CUBI"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vb2cubi")) \
    X(TTi::Flag("TL_VB_3CUBI", &RTi::m_TL_VB_3CUBI).Xml("TL_VB_3CUBI"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vb3cubi")) \
    X(TTi::Flag("TL_VB_BUONA", &RTi::m_TL_VB_BUONA).Xml("TL_VB_BUONA"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vbbuona")) \
    X(TTi::Flag("TL_VB_ALTER", &RTi::m_TL_VB_ALTER).Xml("TL_VB_ALTER"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vbalterata")) \
    X(TTi::Flag("TL_VB_IPER_SI", &RTi::m_TL_VB_IPER_SI).Xml("TL_VB_IPER_SI"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vbipermetropia1si")) \
    X(TTi::Flag("TL_VB_IPER_NO", &RTi::m_TL_VB_IPER_NO).Xml("TL_VB_IPER_NO"), \
      video::Altrove(), stampa::Spunta(1, u"TL_vbipermetropia1no")) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_AB_VALORI, 12>("TL_AB_VALORI", &RTi::m_gruppo)).Xml("TL_AB_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TL_AB_VISUS>("TL_AB_VISUS")).Xml("TL_AB_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_ODX_VALORI, 12>("TL_ODX_VALORI", &RTi::m_gruppo)).Xml("TL_ODX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TL_ODX_VISUS>("TL_ODX_VISUS")).Xml("TL_ODX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_OSX_VALORI, 12>("TL_OSX_VALORI", &RTi::m_gruppo)).Xml("TL_OSX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TL_OSX_VISUS>("TL_OSX_VISUS")).Xml("TL_OSX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_STE_VALORI, 9>("TL_STE_VALORI", &RTi::m_gruppo)).Xml("TL_STE_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_STE_BUONA", &RTi::m_TL_STE_BUONA).Xml("TL_STE_BUONA"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_STE_ALTER", &RTi::m_TL_STE_ALTER).Xml("TL_STE_ALTER"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_COL_VALORI, 7>("TL_COL_VALORI", &RTi::m_gruppo)).Xml("TL_COL_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_COL_BUONA", &RTi::m_TL_COL_BUONA).Xml("TL_COL_BUONA"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_COL_SUFF", &RTi::m_TL_COL_SUFF).Xml("TL_COL_SUFF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_COL_INSUFF", &RTi::m_TL_COL_INSUFF).Xml("TL_COL_INSUFF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_COL_DUBBIA", &RTi::m_TL_COL_DUBBIA).Xml("TL_COL_DUBBIA"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_FOV_VALORI, 7>("TL_FOV_VALORI", &RTi::m_gruppo)).Xml("TL_FOV_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOV_IP_SX", &RTi::m_TL_FOV_IP_SX).Xml("TL_FOV_IP_SX"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOV_ORTOF", &RTi::m_TL_FOV_ORTOF).Xml("TL_FOV_ORTOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOV_IP_DX", &RTi::m_TL_FOV_IP_DX).Xml("TL_FOV_IP_DX"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TL_FOL_VALORI, 15>("TL_FOL_VALORI", &RTi::m_gruppo)).Xml("TL_FOL_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOL_ESOF", &RTi::m_TL_FOL_ESOF).Xml("TL_FOL_ESOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOL_ORTOF", &RTi::m_TL_FOL_ORTOF).Xml("TL_FOL_ORTOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TL_FOL_EXOF", &RTi::m_TL_FOL_EXOF).Xml("TL_FOL_EXOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_VB_4CUBI", &RTi::m_TV_VB_4CUBI).Xml("TV_VB_4CUBI"), \
      video::Altrove(), stampa::Spunta(2, u"TV_vb4cubi")) \
    X(TTi::Flag("TV_VB_2CUBI", &RTi::m_TV_VB_2CUBI).Xml("TV_VB_2CUBI"), \
      video::Altrove(), stampa::Spunta(2, u"TV_vb2cubi")) \
    X(TTi::Flag("TV_VB_3CUBI", &RTi::m_TV_VB_3CUBI).Xml("TV_VB_3CUBI"), \
      video::Altrove(), stampa::Spunta(2, u"TV_vb3cubi")) \
    X(TTi::Flag("TV_VB_BUONA", &RTi::m_TV_VB_BUONA).Xml("TV_VB_BUONA"), \
      video::Altrove(), stampa::Spunta(2, u"TV_vbbuona")) \
    X(TTi::Flag("TV_VB_ALTER", &RTi::m_TV_VB_ALTER).Xml("TV_VB_ALTER"), \
      video::Altrove(), stampa::Spunta(2, u"TV_vbalterata")) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_AB_VALORI, 12>("TV_AB_VALORI", &RTi::m_gruppo)).Xml("TV_AB_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TV_AB_VISUS>("TV_AB_VISUS")).Xml("TV_AB_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_ODX_VALORI, 12>("TV_ODX_VALORI", &RTi::m_gruppo)).Xml("TV_ODX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TV_ODX_VISUS>("TV_ODX_VISUS")).Xml("TV_ODX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_OSX_VALORI, 12>("TV_OSX_VALORI", &RTi::m_gruppo)).Xml("TV_OSX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TV_OSX_VISUS>("TV_OSX_VISUS")).Xml("TV_OSX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_STE_VALORI, 9>("TV_STE_VALORI", &RTi::m_gruppo)).Xml("TV_STE_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_STE_BUONA", &RTi::m_TV_STE_BUONA).Xml("TV_STE_BUONA"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_STE_ALTER", &RTi::m_TV_STE_ALTER).Xml("TV_STE_ALTER"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_COL_VALORI, 7>("TV_COL_VALORI", &RTi::m_gruppo)).Xml("TV_COL_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_COL_BUONA", &RTi::m_TV_COL_BUONA).Xml("TV_COL_BUONA"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_COL_SUFF", &RTi::m_TV_COL_SUFF).Xml("TV_COL_SUFF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_COL_INSUFF", &RTi::m_TV_COL_INSUFF).Xml("TV_COL_INSUFF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_COL_DUBBIA", &RTi::m_TV_COL_DUBBIA).Xml("TV_COL_DUBBIA"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_FOV_VALORI, 7>("TV_FOV_VALORI", &RTi::m_gruppo)).Xml("TV_FOV_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOV_IP_SX", &RTi::m_TV_FOV_IP_SX).Xml("TV_FOV_IP_SX"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOV_ORTOF", &RTi::m_TV_FOV_ORTOF).Xml("TV_FOV_ORTOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOV_IP_DX", &RTi::m_TV_FOV_IP_DX).Xml("TV_FOV_IP_DX"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TV_FOL_VALORI, 15>("TV_FOL_VALORI", &RTi::m_gruppo)).Xml("TV_FOL_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOL_ESOF", &RTi::m_TV_FOL_ESOF).Xml("TV_FOL_ESOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOL_ORTOF", &RTi::m_TV_FOL_ORTOF).Xml("TV_FOL_ORTOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TV_FOL_EXOF", &RTi::m_TV_FOL_EXOF).Xml("TV_FOL_EXOF"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("TI_DIS_2050", &RTi::m_TI_DIS_2050).Xml("TI_DIS_2050"), \
      video::Altrove(), stampa::Spunta(3, u"TI_dis2050")) \
    X(TTi::Flag("TI_DIS_2257", &RTi::m_TI_DIS_2257).Xml("TI_DIS_2257"), \
      video::Altrove(), stampa::Spunta(3, u"TI_dis2257")) \
    X(TTi::Flag("TI_DIS_2666", &RTi::m_TI_DIS_2666).Xml("TI_DIS_2666"), \
      video::Altrove(), stampa::Spunta(3, u"TI_dis2566")) \
    X(TTi::Flag("TI_DIS_3180", &RTi::m_TI_DIS_3180).Xml("TI_DIS_3180"), \
      video::Altrove(), stampa::Spunta(3, u"TI_dis3180")) \
    X(TTi::Flag("TI_DIS_40100", &RTi::m_TI_DIS_40100).Xml("TI_DIS_40100"), \
      video::Altrove(), stampa::Spunta(3, u"TI_dis40100")) \
    X((ColonnaGruppo<RTi, &RTi::m_TI_AB_VALORI, 12>("TI_AB_VALORI", &RTi::m_gruppo)).Xml("TI_AB_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TI_AB_VISUS>("TI_AB_VISUS")).Xml("TI_AB_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TI_ODX_VALORI, 12>("TI_ODX_VALORI", &RTi::m_gruppo)).Xml("TI_ODX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TI_ODX_VISUS>("TI_ODX_VISUS")).Xml("TI_ODX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaGruppo<RTi, &RTi::m_TI_OSX_VALORI, 12>("TI_OSX_VALORI", &RTi::m_gruppo)).Xml("TI_OSX_VALORI"), \
      video::Altrove(), stampa::Altrove()) \
    X((ColonnaAcuita<RTi, &RTi::m_TI_OSX_VISUS>("TI_OSX_VISUS")).Xml("TI_OSX_VISUS"), \
      video::Altrove(), stampa::Altrove()) \
    X(TTi::Flag("CV_TDX_85", &RTi::m_CV_TDX_85).Xml("CV_TDX_85"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tdx85")) \
    X(TTi::Flag("CV_TDX_70", &RTi::m_CV_TDX_70).Xml("CV_TDX_70"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tdx70")) \
    X(TTi::Flag("CV_TDX_55", &RTi::m_CV_TDX_55).Xml("CV_TDX_55"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tdx55")) \
    X(TTi::Flag("CV_TDX_45", &RTi::m_CV_TDX_45).Xml("CV_TDX_45"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tdxnasale45")) \
    X(TTi::Intero("CV_TDX_TOT", &RTi::m_CV_TDX_TOT).Xml("CV_TDX_TOT"), \
      video::Altrove(), stampa::Numero(4, u"CV_tdxtotale")) \
    X(TTi::Flag("CV_TSX_85", &RTi::m_CV_TSX_85).Xml("CV_TSX_85"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tsx85")) \
    X(TTi::Flag("CV_TSX_70", &RTi::m_CV_TSX_70).Xml("CV_TSX_70"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tsx70")) \
    X(TTi::Flag("CV_TSX_55", &RTi::m_CV_TSX_55).Xml("CV_TSX_55"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tsx55")) \
    X(TTi::Flag("CV_TSX_45", &RTi::m_CV_TSX_45).Xml("CV_TSX_45"), \
      video::Altrove(), stampa::Spunta(4, u"CV_tsxnasale45")) \
    X(TTi::Intero("CV_TSX_TOT", &RTi::m_CV_TSX_TOT).Xml("CV_TSX_TOT"), \
      video::Altrove(), stampa::Numero(4, u"CV_tsxtotale")) \
    X(TTi::Intero("CV_BIN_TOT", &RTi::m_CV_BIN_TOT).Xml("CV_BIN_TOT"), \
      video::Altrove(), stampa::Numero(4, u"CV_bintotale")) \
    X(TTi::Flag("CV_SUFF", &RTi::m_CV_SUFF).Xml("CV_SUFF"), \
      video::Altrove(), stampa::Spunta(4, u"CV_sufficiente")) \
    X(TTi::Flag("CV_INSUFF", &RTi::m_CV_INSUFF).Xml("CV_INSUFF"), \
      video::Altrove(), stampa::Spunta(4, u"CV_insufficiente")) \
    X(TTi::Flag("VISUS_NORM", &RTi::m_VISUS_NORM).Xml("VISUS_NORM"), \
      video::Altrove(), stampa::Spunta(4, u"VI_normale")) \
    X(TTi::Flag("VISUS_DIF_L", &RTi::m_VISUS_DIF_L).Xml("VISUS_DIF_L"), \
      video::Altrove(), stampa::Spunta(4, u"VI_diflieve")) \
    X(TTi::Flag("VISUS_DIF_I", &RTi::m_VISUS_DIF_I).Xml("VISUS_DIF_I"), \
      video::Altrove(), stampa::Spunta(4, u"VI_difimportante")) \
    X(TTi::Flag("VISUS_DIF_G", &RTi::m_VISUS_DIF_G).Xml("VISUS_DIF_G"), \
      video::Altrove(), stampa::Spunta(4, u"VI_difgrave")) \
    X(TTi::Flag("LENTI_CONTATTO", &RTi::m_LENTI_CONTATTO).Xml("LENTI_CONTATTO"), \
      video::Spunta(0, 0, u"MLChB_LentiContatto", u"Lenti a cont."), stampa::Altrove()) \
    X(TTi::Flag("OCCHIALI", &RTi::m_OCCHIALI).Xml("OCCHIALI"), \
      video::Spunta(0, 0, u"MLChB_Occhiali", u"Occhiali"), stampa::Altrove()) \
    X(TTi::Intero("TIPO_OCCHIALI", &RTi::m_TIPO_OCCHIALI).Xml("TIPO_OCCHIALI"), \
      video::Combo(u"MLCB_TipoOcchiali", u"Tipo occhiali"), stampa::Altrove()) \
    X(TTi::Testo("TL_NOTE", &RTi::m_TL_NOTE, LarghezzaNota).Xml("TL_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TL_note")) \
    X(TTi::Testo("TL_AB_NOTE", &RTi::m_TL_AB_NOTE, LarghezzaNota).Xml("TL_AB_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TL_abnote")) \
    X(TTi::Testo("TL_ODX_NOTE", &RTi::m_TL_ODX_NOTE, LarghezzaNota).Xml("TL_ODX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TL_odxnote")) \
    X(TTi::Testo("TL_OSX_NOTE", &RTi::m_TL_OSX_NOTE, LarghezzaNota).Xml("TL_OSX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TL_osxnote")) \
    X(TTi::Testo("TV_NOTE", &RTi::m_TV_NOTE, LarghezzaNota).Xml("TV_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TV_note")) \
    X(TTi::Testo("TV_AB_NOTE", &RTi::m_TV_AB_NOTE, LarghezzaNota).Xml("TV_AB_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TV_abnote")) \
    X(TTi::Testo("TV_ODX_NOTE", &RTi::m_TV_ODX_NOTE, LarghezzaNota).Xml("TV_ODX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TV_odxnote")) \
    X(TTi::Testo("TV_OSX_NOTE", &RTi::m_TV_OSX_NOTE, LarghezzaNota).Xml("TV_OSX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TV_osxnote")) \
    X(TTi::Testo("TI_NOTE", &RTi::m_TI_NOTE, LarghezzaNota).Xml("TI_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TI_note")) \
    X(TTi::Testo("TI_AB_NOTE", &RTi::m_TI_AB_NOTE, LarghezzaNota).Xml("TI_AB_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TI_abnote")) \
    X(TTi::Testo("TI_ODX_NOTE", &RTi::m_TI_ODX_NOTE, LarghezzaNota).Xml("TI_ODX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TI_odxnote")) \
    X(TTi::Testo("TI_OSX_NOTE", &RTi::m_TI_OSX_NOTE, LarghezzaNota).Xml("TI_OSX_NOTE"), \
      video::Altrove(), stampa::Testo(5, u"TI_osxnote"))
// clang-format on

} // namespace

// Builds the column table once from the row macro, with COD_VIS in front and COD_AZI at the end,
// 101 columns in all. The two keys are written out here because they belong to neither the form
// nor the print, and so have no row in the macro. The order is that of the database table, not
// that of the exchange. A new field goes into the macro, where it reaches this table and Campi()
// together.
const core::TabellaColonne<TR_Vis_Titmus> &TR_Vis_Titmus::Colonne()
{
// Keeps the first part of a row and drops the control and the print. The row of TL_VB_4CUBI thus
// becomes its TTi::Flag(...).Xml("TL_VB_4CUBI") followed by a comma, ready for the initialiser
// list. Rows with ColonnaGruppo or ColonnaAcuita wrap the column in an extra pair of parentheses,
// because the preprocessor would otherwise split the row at the commas between the template
// arguments. X is undefined again after the list, so that Campi() can give it another meaning.
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const TTi colonne = {
        TTi::Intero("COD_VIS", &RTi::m_COD_VIS).Chiave(),
        VORKAN_TITMUS_RIGHE
        TTi::Intero("COD_AZI", &RTi::m_COD_AZI).Chiave(),
    };
    // clang-format on
#undef X
    // The table lives until the program ends, so pointers to its columns, such as those in
    // OrdineTitmus(), can be kept.
    return colonne;
}

// Expands the same rows as Colonne(), this time with all three parts. A row says how a value is
// stored, which control shows it and which line prints it; Altrove in the second or third part
// marks a value that code outside these rows shows or prints. The keys are absent, since they have
// no row. The number in the print part is the place: a caller printing place 3 gets the
// intermediate distances and nothing else.
const std::vector<CampoModulo<TR_Vis_Titmus>> &TR_Vis_Titmus::Campi()
{
// Turns each row into one braced CampoModulo. The print key is given separately from the column
// because it does not follow from it: CV_TDX_45 prints as CV_tdxnasale45. The columns made here
// are objects of their own, built from the same text as those in Colonne() but not the same
// instances.
#define X(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<RTi>> campi = {VORKAN_TITMUS_RIGHE};
#undef X
    // One shared list for all records. It describes fields through pointers to members and holds
    // no record's values.
    return campi;
}

#undef VORKAN_TITMUS_RIGHE

// Passes state and database on to the base. The fields need nothing here, since their initialisers
// in the class already give false, 0, empty notes and groups of the right length.
TR_Vis_Titmus::TR_Vis_Titmus(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Titmus::~TR_Vis_Titmus() = default;

// Copies in two steps, the base's share first and then this exam's own columns. The column table
// drives the second step, so a field added to the row macro is copied without a change here.
void TR_Vis_Titmus::CreaCopia(const core::TMyRecord &sorgente)
{
    // The base has to run for any kind of source, because the cast below may fail and then nothing
    // more is copied.
    TR_EsameVisita::CreaCopia(sorgente);
    // The parameter is the general record type, so its real type is tested first. A record of
    // another kind gives a null pointer, not an exception, and this exam's columns are then left
    // as they were.
    if (const auto *s = dynamic_cast<const TR_Vis_Titmus *>(&sorgente))
        CopiaColonneConvertite(*this, *s);
}

// Writes the children in the order of OrdineTitmus(), not in that of the table. COD_VIS and
// COD_AZI are not in that order, so the exchange carries no keys and a reader has to supply them.
void TR_Vis_Titmus::ScriviXML(pugi::xml_node nodo) { ScriviColonneXMLInOrdine(nodo, *this, OrdineTitmus()); }

// Takes the company and visit codes from the caller, because the exchange's node has no children
// for them. The caller owns the record returned.
std::unique_ptr<TR_Vis_Titmus> TR_Vis_Titmus::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                       int codiceVisita, core::Database *db)
{
    // Uses the reader shared by the visit's exams; the template argument is what tells it which
    // record and which columns to fill.
    return LeggiSottoRecordXML<TR_Vis_Titmus>(nodo, codiceAzienda, codiceVisita, db);
}

// Merges column by column: read both values, skip if they are the same, otherwise take over the
// imported one and log it. The imported record is const and stays unchanged, and the keys are not
// compared, so this record keeps its own visit and company. If TL_NOTE and OCCHIALI alone differ,
// the log gets the line of TL_NOTE first, from index 7, then that of OCCHIALI, from index 97, and
// the result is 2. No save is called here: the 2 tells the caller that the record has changed.
int TR_Vis_Titmus::ConfrontaImportazione(const TR_Vis_Titmus &importato, QStringList *log)
{
    const auto &t = Colonne();
    // Starts as "nothing differed"; a single difference raises it to 2, and no later column puts
    // it back.
    int esito = 1;
    // The index runs over two lists at once, the columns in exchange order and the rows with their
    // log texts. They have the same length and order because the first is made from the second.
    for (size_t i = 0; i < OrdineTitmus().size(); ++i) {
        const auto &c = *OrdineTitmus()[i];
        // Needed for its log text alone; the column itself comes from the ordered list.
        const ElementoTitmus &e = ElementiXmlTitmus[i];
        // Read through the table, not through a getter, so that one loop can treat flags, numbers,
        // notes, acuities and groups alike.
        const core::Valore nuovo = t.ValoreDi(importato, c);
        // The column's definition goes along with the two values, so that the comparison knows
        // what kind of column it is judging. A value taken as the same is neither copied nor
        // logged, which leaves the log with real changes alone.
        if (StessoValoreImportato(c.def, t.ValoreDi(*this, c), nuovo))
            continue;
        // Through the stored form: the groups are no plain members (see ColonnaGruppo).
        t.Leggi(*this, c, nuovo, GetDatabase());
        // Added after the value has been taken over, so each line stands for a change already made
        // in this record. The pointer is passed on as received, also when the caller gave no log.
        AggiungiLog(log, QString::fromUtf8(e.riga));
        // Set, not counted: one difference and ninety give the same result.
        esito = 2;
    }
    // Callers can test for 2 to learn whether the record needs saving; 1 means that it is as it
    // was before the call.
    return esito;
}

} // namespace vorkan::records
