/*
 * Moves an employee's history row to and from XML and compares an imported row with the stored
 * one. Export writes a fixed series of child elements and turns coded columns into descriptions on
 * the way. Import builds a new row from an element, gives it the company and employee codes passed
 * in, and leaves a reading error on the row itself. The comparison takes such a row beside the
 * stored one and pairs each listed column with an Italian message for the log.
 */
#include "records/company/colonnexml.h"
#include "records/company/dipstorico.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

namespace {

// The description of the code of that kind: from the export's cache when one is given
// (a code table that cannot be read throws), else through the row's own lookup.
template<class Voce>
QString Descrizione(CacheVoci *cache, TipoTabella tipo, int codice, Voce *(TR_Dip_Storico::*voce)(),
                    TR_Dip_Storico &riga)
{
    // Without a cache the getter alone decides the text, and tipo and codice go unused; with one,
    // only those two count. A caller therefore has to pass three arguments that belong together,
    // or the export would differ with and without a cache.
    if (!cache)
        return (riga.*voce)()->GetDESCRIZ();
    QString errore;
    const std::optional<QString> descrizione = cache->Descrizione(int(tipo), codice, errore);
    // Only a missing optional counts as a failure. A code whose description is an empty text still
    // holds a value and is returned like the others.
    if (!descrizione)
        throw fb::Error(errore);
    return *descrizione;
}

} // namespace

// Not the columns one by one: coded columns go by their descriptions, in the exchange's order.
void TR_Dip_Storico::EsportaXML(pugi::xml_node e, CacheVoci *cache)
{
    // A description that cannot be read throws part way through, and nothing here takes out the
    // elements written before it. A caller that catches the error is left with a partly filled
    // node.
    FiglioXML(e, "dataStorico", DataXML(m_DAT_STO));
    FiglioXML(e, "comuneResidenza", m_COM_DIP);
    FiglioXML(e, "provinciaResidenza", m_PRO_DIP);
    FiglioXML(e, "capResidenza", m_CAP_DIP);
    FiglioXML(e, "indirizzo", m_IND_DIP);
    FiglioXML(e, "tipoDocumento",
              Descrizione(cache, TipoTabella::TipoDocumento, m_TIP_DOC, &TR_Dip_Storico::GetTipoDocumento, *this));
    FiglioXML(e, "numeroDocumento", m_NUM_DOC);
    FiglioXML(e, "telefono", m_TELEFON);
    FiglioXML(e, "statoCivile",
              Descrizione(cache, TipoTabella::StatoCivile, m_STA_CIV, &TR_Dip_Storico::GetStatoCivile, *this));
    // The element names do not follow the columns: this one is filled from TIP_LAV and the next
    // from DET_TIP_LAV, each with its own code table.
    FiglioXML(e, "contrattoLavoro",
              Descrizione(cache, TipoTabella::TipoLavoro, m_TIP_LAV, &TR_Dip_Storico::GetTipoLavoro, *this));
    FiglioXML(e, "dettaglioContrattoLavoro",
              Descrizione(cache, TipoTabella::DettaglioTipoLavoro, m_DET_TIP_LAV,
                          &TR_Dip_Storico::GetDettaglioTipoLavoro, *this));
    // The main job and the two secondary ones share the Mansione table, so only the code and the
    // getter change between them. Both must change together, since each is used in just one of the
    // two ways of finding the text.
    FiglioXML(e, "mansione", Descrizione(cache, TipoTabella::Mansione, m_MANSION, &TR_Dip_Storico::GetMansione, *this));
    FiglioXML(e, "mansioneSec1",
              Descrizione(cache, TipoTabella::Mansione, m_MANSION1, &TR_Dip_Storico::GetMansioneSec1, *this));
    FiglioXML(e, "mansioneSec2",
              Descrizione(cache, TipoTabella::Mansione, m_MANSION2, &TR_Dip_Storico::GetMansioneSec2, *this));
    FiglioXML(e, "medicoCurante", m_MED_CUR);
    FiglioXML(e, "comuneMedicoCurante", m_MED_COM);
    FiglioXML(e, "provinciaMedicoCurante", m_MED_PRV);
    FiglioXML(e, "indirizzoMedicoCurante", m_MED_VIA);
    FiglioXML(e, "telefonoMedicoCurante", m_MED_TEL);
    // The employee's own e-mail, despite the element's name.
    FiglioXML(e, "emailMedicoCurante", m_EMAIL);
    FiglioXML(e, "ulterioreDescrizioneMansione", m_ULT_DES_MAN);
    FiglioXML(e, "ulterioreDescrizioneMansione2", m_ULT_DES_MAN_2);
    FiglioXML(e, "comuneDomicilio", m_COM_DOM);
    FiglioXML(e, "provinciaDomicilio", m_PRO_DOM);
    FiglioXML(e, "capDomicilio", m_CAP_DOM);
    FiglioXML(e, "indirizzoDomicilio", m_IND_DOM);
    FiglioXML(e, "docRilasciatoDa", m_DOC_RIL_DA);
    FiglioXML(e, "docDataRilascio", DataXML(m_DOC_DT_RIL));
    FiglioXML(e, "docDataScadenza", DataXML(m_DOC_DT_SCAD));
}

// Gives back a row even when the element could not be read. The failure then shows only in the
// row's last error, which the caller has to look at before using the row.
std::unique_ptr<TR_Dip_Storico> TR_Dip_Storico::ImportaXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                           Database *db, int codiceDipendente, CacheCodici *codici)
{
    auto r = std::make_unique<TR_Dip_Storico>(tstrInsert, db);
    QString errore;
    if (!LeggiColonneXML(elemento, *r, errore, codici))
        r->SetUltimoErrore(errore);
    // Set after the columns are read, so that the codes given by the caller win over whatever the
    // element put there.
    r->m_COD_DIP = codiceDipendente;
    r->m_COD_AZI = codiceAzienda;
    // The keys are taken from the columns, so this has to follow the two assignments; called
    // earlier, it would miss the codes just given.
    r->ImpostaChiaviDaColonne();
    return r;
}

// The pairs cover the columns that EsportaXML writes, except DAT_STO: the history date has no
// message here, and neither have the company and employee codes. Only memorizzato can be changed
// by the comparison, as importato is const.
int TR_Dip_Storico::ConfrontaAggiorna(TR_Dip_Storico &memorizzato, const TR_Dip_Storico &importato, QStringList *log)
{
    return ConfrontaColonne(memorizzato, importato, log,
                            {
                                {"COM_DIP", "Dipendente - Storico - Comune di residenza modificato"},
                                {"PRO_DIP", "Dipendente - Storico - Provincia di residenza modificata"},
                                {"CAP_DIP", "Dipendente - Storico - Cap residenza modificato"},
                                {"IND_DIP", "Dipendente - Storico - Indirizzo modificato"},
                                {"TIP_DOC", "Dipendente - Storico - Tipo documento modificato"},
                                {"NUM_DOC", "Dipendente - Storico - Numero documento modificato"},
                                {"TELEFON", "Dipendente - Storico - Telefono modificato"},
                                {"STA_CIV", "Dipendente - Storico - Stato civile modificato"},
                                {"TIP_LAV", "Dipendente - Storico - Tipo di lavoro modificato"},
                                {"DET_TIP_LAV", "Dipendente - Storico - Dettaglio tipo di lavoro modificato"},
                                {"MANSION", "Dipendente - Storico - Mansione modificata"},
                                {"MANSION1", "Dipendente - Storico - Mansione secondaria 1 modificata"},
                                {"MANSION2", "Dipendente - Storico - Mansione secondaria 2 modificata"},
                                {"MED_CUR", "Dipendente - Storico - Medico curante modificato"},
                                {"MED_COM", "Dipendente - Storico - Comune medico curante modificato"},
                                {"MED_PRV", "Dipendente - Storico - Provincia medico curante modificato"},
                                {"MED_VIA", "Dipendente - Storico - Indirizzo medico curante modificato"},
                                {"MED_TEL", "Dipendente - Storico - Telefono medico curante modificato"},
                                {"EMAIL", "Dipendente - Storico - Email modificato"},
                                {"ULT_DES_MAN", "Dipendente - Storico - Ulteriore descrizione mansione modificata"},
                                {"ULT_DES_MAN_2", "Dipendente - Storico - Ulteriore descrizione mansione 2 modificata"},
                                {"COM_DOM", "Dipendente - Storico - Comune domicilio modificato"},
                                {"PRO_DOM", "Dipendente - Storico - Provincia domicilio modificata"},
                                {"IND_DOM", "Dipendente - Storico - Indirizzo domicilio modificato"},
                                {"CAP_DOM", "Dipendente - Storico - Cap domicilio modificato"},
                                {"DOC_RIL_DA", "Dipendente - Storico - Documento ente di rilascio modificato"},
                                {"DOC_DT_RIL", "Dipendente - Storico - Documento data rilascio modificato"},
                                {"DOC_DT_SCAD", "Dipendente - Storico - Documento data scadenza modificato"},
                            });
}

} // namespace vorkan::records
