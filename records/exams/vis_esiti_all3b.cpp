/*
 * Maps the Allegato 3B outcomes of a visit to their columns, XML elements, import log lines and
 * window controls, all from one macro with a row for each outcome. Colonne() expands the rows
 * behind the two keys, and Campi() expands them again with the controls. Both lists are built on
 * first use and shared by all records. Comparison and XML are handed to common column functions,
 * so a new outcome needs its member and its row here, not code of its own in those methods. The
 * list class adds a search by filter.
 */
#include "records/exams/vis_esiti_all3b.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

// The outcomes in table order, which is the exchange's: column, its control on the visit
// window, no print of its own (the yearly communication counts them). R is the record in
// the functions expanding it.
// clang-format off
#define VORKAN_A3B_CAMPI(X) \
    X(T::Data("DRO_DAT_LAB", &R::m_DRO_DAT_LAB).Xml("DroDatLab").Confronto("Visita - All. 3b - Droga Data Lab. modificata"), video::Data(0, u"MLDTE_DatDroLab", u"Data laboratorio"), stampa::Altrove()) \
    X(T::Testo("DRO_LABORAT", &R::m_DRO_LABORAT, LunghezzaTesto).Xml("DroLab").Confronto("Visita - All. 3b - Droga Lab. modificata"), video::TestoTalQuale(0, u"MLE_DroLab", u"Laboratorio"), stampa::Altrove()) \
    X(T::Codice("DRO_ESITO", &R::m_DRO_ESITO, core::ConvertiEsitoDrogheAllegato3BInCodice, core::ConvertiCodiceInEsitoDrogheAllegato3B).Xml("DroEsito").Confronto("Visita - All. 3b - Droga Esito modificata"), video::Lista(0, u"MLCB_DroEsiLab", u"Esito di laboratorio", ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Testo("ALC_MAN_NID", &R::m_ALC_MAN_NID, LunghezzaTesto).Xml("AlcManNonIdo").Confronto("Visita - All. 3b - Alcol Mansione Non Idoneità modificata"), video::TestoTalQuale(0, u"MLE_AlcNonIdoMan", u"NON Idoneo alla mansione specifica"), stampa::Altrove()) \
    X(T::Codice("DRO_INV_SERT", &R::m_DRO_INV_SERT, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("DroInviatoSert").Confronto("Visita - All. 3b - Droga Inviato Sert modificata"), video::Lista(0, u"MLCB_InvSert", u"Inviato al SERT", ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Codice("ALC_INV_CETO", &R::m_ALC_INV_CETO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("AlcolInviatoCentroTox").Confronto("Visita - All. 3b - Alcol Inviato Centro Tox modificata"), video::Lista(0, u"MLCB_InvCenAlc", u"Inviato al centro alcologico", ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Codice("DRO_CON_DIP", &R::m_DRO_CON_DIP, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("DroConfermataDipendenza").Confronto("Visita - All. 3b - Droga Confermata Dipendenza modificata"), video::Lista(0, u"MLCB_DipSostStupConfermata", u"Dipendenza confermata", ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Codice("ALC_CON_DIP", &R::m_ALC_CON_DIP, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("AlcolConfermataDipendenza").Confronto("Visita - All. 3b - Alcol Confermata Dipendenza modificata"), video::Lista(0, u"MLCB_DipAlcConfermata", u"Alcoldipendenza confermata", ListaCampo::Nessuna), stampa::Altrove())
// clang-format on

const core::TabellaColonne<TR_Vis_Esiti_All3b> &TR_Vis_Esiti_All3b::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Esiti_All3b>;
    using R = TR_Vis_Esiti_All3b;
// The rows name private members and the unqualified LunghezzaTesto, which works because they are
// expanded inside a static method of the class.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_A3B_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    return colonne;
}

// The alias T is declared here as well as in Colonne() because the rows themselves call T::Data,
// T::Testo and T::Codice.
const std::vector<CampoModulo<TR_Vis_Esiti_All3b>> &TR_Vis_Esiti_All3b::Campi()
{
    using T = core::TabellaColonne<TR_Vis_Esiti_All3b>;
    using R = TR_Vis_Esiti_All3b;
#define CAMPO(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_A3B_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef VORKAN_A3B_CAMPI

TR_Vis_Esiti_All3b::TR_Vis_Esiti_All3b(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Esiti_All3b::~TR_Vis_Esiti_All3b() = default;

// Unlike a shared log text, each outcome here has its own, so a changed laboratory and a changed
// outcome can be told apart in the log.
int TR_Vis_Esiti_All3b::ConfrontaImportazione(const TR_Vis_Esiti_All3b &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

void TR_Vis_Esiti_All3b::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

// The keys have no XML name in the column table, so company and visit come from the arguments and
// not from the node. This lets an imported outcome be attached to the visit codes chosen by the
// caller.
std::unique_ptr<TR_Vis_Esiti_All3b> TR_Vis_Esiti_All3b::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Esiti_All3b>(nodo, codiceAzienda, codiceVisita, db);
}

// The flag decides how several matches count: with two matching rows the result is false when
// esattamenteUno is true and true otherwise. One row succeeds either way and none fails either
// way, so with the flag set a false result does not prove that there are no rows.
bool TRL_Vis_Esiti_All3b::CaricaPositivi(const core::TFiltro_Esiti_All_3B &filtro, bool esattamenteUno)
{
    // Tabella is a char16_t literal, so it is turned into a QString, read up to its terminating
    // zero, before it is passed with the condition made from the filter.
    return CaricaCondizione(QString::fromUtf16(TR_Vis_Esiti_All3b::Tabella), core::CondizioneFiltro(filtro),
                            esattamenteUno);
}

} // namespace vorkan::records
