/*
 * Writes the sub-records of a visit as XML nodes and builds them back from such nodes. The rows
 * that hold codes write descriptions beside or instead of them, through a cache the caller may
 * pass or, with a null cache, through their own getters. Those writers run inside ScriviConVoci,
 * which turns an exception into false and a last error on the row. The previous jobs and the
 * professional diseases go straight through the generic column writer, and the readers share one
 * template.
 */
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// A row's writer that takes its descriptions from the cache, its failure as last error.
template<class Scrivi> bool ScriviConVoci(core::TMyRecord &riga, Scrivi scrivi)
{
    // Nothing is rolled back here: children appended before the exception stay in the node, so a
    // false result means the node may be half written. Only exceptions derived from std::exception
    // are caught; others pass on to the caller.
    try {
        scrivi();
        return true;
    } catch (const std::exception &e) {
        riga.SetUltimoErrore(MessaggioEccezione(e));
        return false;
    }
}

} // namespace

// The result is dropped because this form returns nothing; after a failure the row's last error is
// the only trace.
void TR_Vis_Rischio::ScriviXML(pugi::xml_node nodo) { (void)ScriviXML(nodo, nullptr); }

bool TR_Vis_Rischio::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    return ScriviConVoci(*this, [&] {
        // The braced values are worked out from left to right before the call, so a description
        // that throws leaves the node without any of these children. Each lambda puts off the
        // row's own read until DescrizioneVoceXML asks for it.
        ScriviFigliEsposizioneXML(
            nodo, {DescrizioneVoceXML(cache, core::TR_RischioDipendente::Tipo, GetCOD_RIS(), [&] { return GetRischio(); }),
                   DescrizioneVoceXML(cache, core::TR_UnitaMisuraRischi::Tipo, GetUMI_RIS(),
                                      [&] { return GetUnitaMisuraRischio(); }),
                   GetVAL_RIS(),
                   DescrizioneVoceXML(cache, core::TR_UnitaMisuraTempo::Tipo, GetUMI_TEM(),
                                      [&] { return GetUnitaMisuraTempo(); }),
                   GetVAL_TEM(), GetNOT_RIS()});
        // The two fitness flags follow the exposure children and are reached only when every
        // description above was obtained.
        FiglioFlagXML(nodo, "IdoPrz", m_IDO_PRZ);
        FiglioFlagXML(nodo, "NonIdo", m_NON_IDO);
    });
}

// The company and visit codes come from the caller as arguments, and the returned pointer hands
// ownership of the row to the caller.
std::unique_ptr<TR_Vis_Rischio> TR_Vis_Rischio::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Rischio>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Protezione::ScriviXML(pugi::xml_node nodo) { (void)ScriviXML(nodo, nullptr); }

bool TR_Vis_Protezione::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    return ScriviConVoci(*this, [&] {
        // Only the description goes out, not the code it was found by.
        FiglioXML(nodo, "descrizione",
                  DescrizioneVoceXML(cache, core::TR_MezzoProtezione::Tipo, m_COD_PRO, [&] { return GetMezzoProtezione(); }));
    });
}

std::unique_ptr<TR_Vis_Protezione> TR_Vis_Protezione::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                               int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Protezione>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Prg_Srv_San::ScriviXML(pugi::xml_node nodo) { (void)ScriviXML(nodo, nullptr); }

bool TR_Vis_Prg_Srv_San::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    return ScriviConVoci(*this, [&] {
        // The two children are written one after the other, so a failure on the deadline's
        // description leaves a node that already has its exam.
        FiglioXML(nodo, "esame", DescrizioneVoceXML(cache, core::TR_Esame::Tipo, m_COD_ESA, [&] { return GetEsame(); }));
        FiglioXML(nodo, "scadenza",
                  DescrizioneVoceXML(cache, core::TR_Scadenza::Tipo, m_COD_SCA, [&] { return GetScadenza(); }));
    });
}

std::unique_ptr<TR_Vis_Prg_Srv_San> TR_Vis_Prg_Srv_San::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                 int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Prg_Srv_San>(nodo, codiceAzienda, codiceVisita, db);
}

void TR_Vis_Vaccinazione::ScriviXML(pugi::xml_node nodo) { (void)ScriviXML(nodo, nullptr); }

bool TR_Vis_Vaccinazione::ScriviXML(pugi::xml_node nodo, CacheVoci *cache)
{
    // The columns are written in a method of their own; an exception there still ends here as
    // false and a last error.
    return ScriviConVoci(*this, [&] { scriviColonneXML(nodo, cache); });
}

void TR_Vis_Vaccinazione::scriviColonneXML(pugi::xml_node nodo, CacheVoci *cache)
{
    // Not the columns one by one: the vaccine's name follows its code.
    FiglioXML(nodo, "CodVac", m_COD_VAC);
    // The code is already in the node when the description is looked up, so a failure here leaves
    // CodVac alone, without the columns that follow.
    FiglioXML(nodo, "DesVac",
              DescrizioneVoceXML(cache, core::TR_Vaccinazione::Tipo, m_COD_VAC, [&] { return GetVaccinazione(); }));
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

// The row is const and no description is looked up, so there is neither a cache nor a last error
// to set: an exception reaches the caller.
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
