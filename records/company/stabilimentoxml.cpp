/*
 * Writes a site with its departments to the export XML, reads a site back from its element, and
 * compares an imported site with the stored one. The site's own fields go through the shared
 * column table, so a new column needs no code here. Departments are filtered during the export and
 * written by their own records. Failures end up as text, in the caller's list when writing and in
 * the new record's last error when reading.
 */
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void TR_Azi_Stabilimento::ScriviXML(pugi::xml_node stabilimento, const OpzioniScritturaXML &opzioni,
                                    QStringList &errori)
{
    QString errore;
    try {
        // Inside the try, so that a failure while preparing the options is reported like any
        // other.
        OpzioniConContesto o(opzioni, DatabaseDi(*this));
        ScriviColonneXML(stabilimento, *this);
        // This success covers the site's own fields only; the departments follow and can still add
        // an error.
        AggiungiLog(o->log, u"Stabilimento "_qs + m_DES_STA + u" esportazione => OK"_qs);
        if (o->griglia)
            o->griglia->ScriviEsito(u"Stabilimento "_qs + m_DES_STA + u" esportazione"_qs, true, false);
        if (o->conReparti) {
            pugi::xml_node reparti = stabilimento.append_child("reparti");
            // Site codes are unique only per company: the main site has the company's own code.
            TFiltroReparto filtro;
            filtro.SetCOD_STA(m_COD_STA);
            filtro.SetCOD_AZI(m_COD_AZI);
            Database *db = DatabaseDi(*this);
            TRL_Reparto lista(db);
            // A site without a code loads nothing and gets an empty `reparti`. When the load gives
            // false merely for lack of rows, the error text stays empty and the export goes on.
            if (m_COD_STA != 0 && !lista.Carica(filtro, false))
                errore = lista.GetUltimoErrore();
            ContestoEsportazione &contesto = o.Contesto();
            // Which departments changed is not known without the last export: none is written.
            std::optional<QDateTime> ultima;
            if (errore.isEmpty() && contesto.SoloModificati())
                ultima = contesto.UltimaEsportazione(errore);
            // An error from the load or from the last export date keeps the loop from starting.
            for (int i = 0; errore.isEmpty() && i < lista.Conta(); ++i) {
                TR_Reparto *reparto = lista.Elemento(i);
                // An empty selection in the options means all departments.
                if (!o->reparti.isEmpty() && !o->reparti.contains(reparto->GetCOD_REP()))
                    continue;
                // The employees are queried only when the department itself is unchanged. Without
                // a last export date in ultima this filter does not apply.
                if (ultima && !reparto->ModificatoDopoEsportazione(*ultima)
                    && !RepartoConDipendentiModificati(reparto->GetCOD_REP(), *ultima, db))
                    continue;
                reparto->ScriviXML(reparti.append_child("reparto"), true, *o, errori);
            }
        }
    } catch (const std::exception &e) {
        errore = MessaggioEccezione(e);
    }
    if (!errore.isEmpty())
        AggiungiErroreEsportazione(errori, u"Stabilimento"_qs, m_DES_STA, errore);
}

std::unique_ptr<TR_Azi_Stabilimento> TR_Azi_Stabilimento::LeggiXML(const pugi::xml_node &stabilimento,
                                                                   int codiceAzienda, Database *db, bool leggiCodice)
{
    auto s = std::make_unique<TR_Azi_Stabilimento>(tstrInsert, db);
    QString errore;
    // No code-table code among the site's children: only a number out of range fails.
    if (!LeggiColonneXML(stabilimento, *s, errore))
        s->SetUltimoErrore(errore);
    // Has to follow the column reading, which may have filled the code from the element. With
    // `codice` 7 the site gets 7 when leggiCodice is set and 0 otherwise, so that it is numbered
    // as new. The setter is used in both cases because it also renews the key line.
    s->SetCOD_STA(leggiCodice ? s->m_COD_STA : 0);
    s->m_COD_AZI = codiceAzienda;
    return s;
}

int TR_Azi_Stabilimento::ConfrontaImportazione(TR_Azi_Stabilimento &memorizzato, const TR_Azi_Stabilimento &importato,
                                               QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log);
}

} // namespace vorkan::records
