/*
 * Builds a new TR_Visita in memory from one visit node of the exchange XML, without saving it.
 * Plain texts, whole numbers, dates and flags are read directly, while coded answers arrive as
 * descriptions and are resolved to codes through CodiceFiglioXML. Those lookups share one error
 * text, where the first reason written wins. A record comes back even when a lookup failed, so the
 * outcome travels inside it as its last error.
 */
#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/visita.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

// A failed lookup gives 0, so the code alone does not tell a caller that something went wrong;
// `errore` does. It must start empty for the first reason to be caught.
int CodiceFiglioXML(const pugi::xml_node &nodo, const char *nome, int tipoTabella, Database *db, CacheCodici *cache,
                    QString &errore)
{
    QString motivo;
    const std::optional<int> codice = CodiceDaDescrizione(tipoTabella, TestoFiglioXML(nodo, nome), db, motivo, cache);
    if (!codice && errore.isEmpty())
        errore = motivo;
    return codice.value_or(0);
}

std::unique_ptr<TR_Visita> TR_Visita::LeggiXML(const pugi::xml_node &e, bool leggiCodici, int codiceAzienda,
                                               int codiceDipendente, bool leggiChiave, Database *db,
                                               CacheCodici *cache)
{
    auto v = std::make_unique<TR_Visita>(tstrInsert, db);
    // With `leggiCodici` false the node's own codes are ignored: a `codiceAzienda` of 7 gives
    // m_COD_AZI 7 whatever the XML says.
    v->m_COD_AZI = leggiCodici ? InteroFiglioXML(e, "codiceAzienda") : codiceAzienda;
    v->m_COD_DIP = leggiCodici ? InteroFiglioXML(e, "codiceDipendente") : codiceDipendente;
    // Without `leggiChiave` the key is 0, even if the node carries one.
    v->m_COD_VIS = leggiChiave ? InteroFiglioXML(e, "codice") : 0;

    // The first entry that can be neither found nor added stops the import: its reason stays.
    QString errore;
    // A failure does not end the reading, and the order of the setters below decides which reason
    // is kept: if "mansione" and "idoneita" both fail, it is that of "mansione".
    const auto codice = [&](int tipo, const char *nome) {
        return CodiceFiglioXML(e, nome, tipo, v->GetDatabase(), cache, errore);
    };
    const auto testo = [&](const char *nome) { return TestoFiglioXML(e, nome); };
    const auto intero = [&](const char *nome) { return InteroFiglioXML(e, nome); };
    const auto data = [&](const char *nome) { return DataFiglioXML(e, nome); };
    // Exactly a capital "S" counts as true; "s", "N" or any other text gives false.
    const auto flag = [&](const char *nome) { return testo(nome) == u"S"_qs; };

    v->SetDAT_VIS(data("dataVisita"));
    v->SetCOD_ESA(codice(TR_Esame::Tipo, "tipoEsame"));
    v->SetCOD_MAN(codice(TR_Mansione::Tipo, "mansione"));
    v->SetCOD_MA1(codice(TR_Mansione::Tipo, "mansioneS1"));
    v->SetCOD_MA2(codice(TR_Mansione::Tipo, "mansioneS2"));
    v->SetCOD_SCA(codice(TR_Scadenza::Tipo, "periodicita"));
    v->SetCOD_RIS(codice(TR_Risultati::Tipo, "risultato"));
    v->SetCOD_ESI(intero("esitoSpirometria"));
    v->SetVAL_RIS(testo("valoreRisultato"));
    v->SetNOTE(testo("noteVisita"));
    v->SetIDONEIT(codice(TR_Idoneita::Tipo, "idoneita"));
    v->SetNOT_IDO(testo("noteIdoneita1"));
    v->SetNOT_IDO_2(testo("noteIdoneita2"));
    v->SetNOT_IDO_NEW(testo("noteIdoneitaNew"));
    v->SetPESO(intero("peso"));
    v->SetFREQUENZA(intero("frequenza"));
    v->SetPRESS_MIN(intero("pressioneMinima"));
    v->SetPRESS_MAX(intero("pressioneMassima"));
    v->SetPAT_ATT(testo("patologieAttuali"));
    v->SetTIP_VIS(intero("tipoVisitaMedica"));
    v->SetTIP_PER(intero("tipoPeriodicaVisitaMedica"));
    v->SetMOT_PER(testo("motivoVisitaMedicaPeriodica"));
    v->SetVAL_CON(testo("valutazioniConclusive"));
    v->SetDAT_TID(data("dataTrasmissioneIdoneitaDL"));
    v->SetTIP_TID(testo("mezzoTrasmissioneIdoneitaDL"));
    v->SetANA_INT(testo("anamnesiIntercorrente"));
    v->SetCON_ESP(flag("contemporaneaEsposizione"));
    v->SetNOT_COE(testo("noteContemporaneaEsposizione"));
    v->SetGG_IDO(intero("giorniIdoneitaTemporanea"));
    v->SetESP_PRE(flag("esposizioniPrecedenti"));
    v->SetIDO_LVN(ConvertiCodiceInIdoLvn(intero("idoneitaLavoroNotturno")));
    v->SetFATTURA(flag("fatturabile"));
    v->SetDAT_ESP_IDO(data("dataEspressioneIdoneita"));
    v->SetDAT_TI_DIP(data("dataTramissioneIdoneitaDipendente"));
    v->SetTIP_TI_DIP(testo("mezzoTrasmissioneIdoneitaDipendente"));
    v->SetORA_VIS(testo("oraVisita"));
    v->SetDAT_SCAD(data("dataScadenza"));
    v->SetNO_SCAD(flag("noScadenziario"));
    v->SetIS_ALTE(flag("IsAlterato"));
    v->SetNO_AL3B(flag("NoAllegato3B"));
    v->SetNUM_FAT(testo("numeroFattura"));
    v->SetANN_FAT(intero("annoFattura"));
    v->SetFIRMA(testo("firmaDottore"));
    v->SetDAT_SCA_FORCED(data("dataScadenzaForzata"));
    v->SetAPE_CHI(ConvertiCodiceInStatoVisita(testo("apertaChiusa")));
    v->SetDES_MAC(testo("motivoApertaChiusa"));
    v->SetDAT_EXP(data("dataEsportazione"));
    v->SetLAST_MODIFIED(data("lastModifiedOffLine"));
    v->SetLAST_MODIFIED_HOUR(testo("lastModifiedOffLineHour"));
    // The fields whose lookup failed already hold 0 here, so a caller has to look at the last
    // error before keeping the record.
    if (!errore.isEmpty())
        v->SetUltimoErrore(errore);
    return v;
}

} // namespace vorkan::records
