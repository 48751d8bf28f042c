/*
 * Gives the two free-text anamneses of a visit one shared implementation of XML writing, XML
 * reading and import comparison, as a template over the concrete record. Each record supplies its
 * table name, its trimming flag and its column table, which maps the shared text field to a
 * differently named memo column.
 */
#include "records/employee_visit/vis_anam_testo.h"

#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

template<class R> void TR_Vis_AnamnesiTesto<R>::ScriviXML(pugi::xml_node nodo) const
{
    // Trims a copy, so the stored text keeps its blanks: "  asma " leaves the pathological record
    // as "asma" and the family one unchanged.
    FiglioXML(nodo, "descrizione", R::XmlRifilato ? m_testo.trimmed() : m_testo);
}

template<class R>
std::unique_ptr<R> TR_Vis_AnamnesiTesto<R>::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     Database *db)
{
    // The keys come from the arguments, not from the element, and nothing is saved here: the
    // caller owns the new record.
    auto r = std::make_unique<R>(tstrInsert, db);
    r->m_COD_AZI = codiceAzienda;
    r->m_COD_VIS = codiceVisita;
    r->m_testo = TestoFiglioXML(nodo, "descrizione");
    return r;
}

template<class R> int TR_Vis_AnamnesiTesto<R>::ConfrontaImportazione(const R &importato, QStringList *log)
{
    // The downcast holds because each R derives from this template instantiated on itself.
    return ConfrontaColonne(static_cast<R &>(*this), importato, log);
}

// The template bodies are visible in this source alone, so a further record type needs its own
// instantiation here or its callers fail to link.
template class TR_Vis_AnamnesiTesto<TR_Vis_Anam_Pat>;
template class TR_Vis_AnamnesiTesto<TR_Vis_Anam_Fam>;

const TabellaColonne<TR_Vis_Anam_Pat> &TR_Vis_Anam_Pat::Colonne()
{
    using T = TabellaColonne<TR_Vis_Anam_Pat>;
    // Built once, at the first call, and shared by every record of the type.
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Anam_Pat::m_COD_VIS).Chiave(),
        T::Memo("ANA_PAT", &TR_Vis_Anam_Pat::m_testo).Confronto("Visita - Anamnesi Patologica modificata"),
        T::Intero("COD_AZI", &TR_Vis_Anam_Pat::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Anam_Pat::TR_Vis_Anam_Pat(TStatoRecord stato, Database *db)
    : TR_Vis_AnamnesiTesto(stato, db)
{
    DichiaraChiavi();
}

const TabellaColonne<TR_Vis_Anam_Fam> &TR_Vis_Anam_Fam::Colonne()
{
    using T = TabellaColonne<TR_Vis_Anam_Fam>;
    static const T colonne = {
        T::Intero("COD_VIS", &TR_Vis_Anam_Fam::m_COD_VIS).Chiave(),
        T::Memo("ANA_FAM", &TR_Vis_Anam_Fam::m_testo).Confronto("Visita - Anamnesi Familiare modificata"),
        T::Intero("COD_AZI", &TR_Vis_Anam_Fam::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Anam_Fam::TR_Vis_Anam_Fam(TStatoRecord stato, Database *db)
    : TR_Vis_AnamnesiTesto(stato, db)
{
    DichiaraChiavi();
}

} // namespace vorkan::records
