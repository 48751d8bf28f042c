/*
 * Exchanges a visit's spirometry as XML by walking the column table; only the outcome leaves that
 * path, written as a description and resolved back to a code when read.
 */
#include "records/exams/vis_spiro.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

// Not const, since fetching the outcome's entry fills m_esito.
void TR_Vis_Spiro::ScriviXML(pugi::xml_node nodo)
{
    const auto &t = Colonne();
    for (const auto &c : t.Colonne()) {
        // ESITO has no Xml name in the table, so without this test the branch below would leave it
        // out, as it does the keys.
        if (c.def.nome == u"ESITO"_qs)
            FiglioXML(nodo, "Esito", GetEsitoSpirometria()->GetDESCRIZ());
        else if (c.def.xml)
            FiglioColonnaXML(nodo, c.def, t.ValoreDi(*this, c));
    }
}

std::unique_ptr<TR_Vis_Spiro> TR_Vis_Spiro::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     core::Database *db, QStringList *log)
{
    auto r = std::make_unique<TR_Vis_Spiro>(core::tstrInsert, db);
    r->SetCOD_AZI(codiceAzienda);
    r->SetCOD_VIS(codiceVisita);
    QString errore;
    // No code-table column: only a number out of range fails.
    if (!LeggiColonneXML(nodo, *r, errore))
        r->SetUltimoErrore(errore);
    QString riga;
    const std::optional<int> esito = core::RicercaInserisciCodiceTabella(
        int(core::TipoTabella::Spirometria), TestoFiglioXML(nodo, "Esito"), riga, db);
    r->SetESITO(esito.value_or(0));
    // The record is still returned, with its other fields kept.
    if (!esito) {
        r->SetUltimoErrore(riga);
        AggiungiLog(log, riga);
    }
    return r;
}

} // namespace vorkan::records
