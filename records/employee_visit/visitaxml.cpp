#include "core/base/conversioni.h"
#include "records/company/scritturaxml.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void TR_Visita::scriviColonne(pugi::xml_node e, bool conCodici, bool offline)
{
    // Not the columns one by one: codes by their entries' descriptions, in the element's order.
    if (conCodici) {
        FiglioXML(e, "codiceAzienda", m_COD_AZI);
        FiglioXML(e, "codiceDipendente", m_COD_DIP);
    }
    FiglioXML(e, "codice", m_COD_VIS);
    FiglioDataXML(e, "dataVisita", m_DAT_VIS);
    FiglioXML(e, "tipoEsame", GetEsame()->GetDESCRIZ());
    FiglioXML(e, "mansione", GetMansione()->GetDESCRIZ());
    FiglioXML(e, "mansioneS1", GetMansioneS1()->GetDESCRIZ());
    FiglioXML(e, "mansioneS2", GetMansioneS2()->GetDESCRIZ());
    FiglioXML(e, "periodicita", GetScadenza()->GetDESCRIZ());
    FiglioXML(e, "risultato", GetRisultato()->GetDESCRIZ());
    FiglioXML(e, "esitoSpirometria", m_COD_ESI);
    FiglioXML(e, "valoreRisultato", m_VAL_RIS);
    FiglioXML(e, "noteVisita", m_NOTE);
    FiglioXML(e, "idoneita", GetIdoneita()->GetDESCRIZ());
    FiglioXML(e, "noteIdoneita1", m_NOT_IDO);
    FiglioXML(e, "noteIdoneita2", m_NOT_IDO_2);
    FiglioXML(e, "noteIdoneitaNew", m_NOT_IDO_NEW);
    FiglioXML(e, "peso", m_PESO);
    FiglioXML(e, "frequenza", m_FREQUENZA);
    FiglioXML(e, "pressioneMinima", m_PRESS_MIN);
    FiglioXML(e, "pressioneMassima", m_PRESS_MAX);
    FiglioXML(e, "patologieAttuali", m_PAT_ATT);
    FiglioXML(e, "tipoVisitaMedica", m_TIP_VIS);
    FiglioXML(e, "tipoPeriodicaVisitaMedica", m_TIP_PER);
    FiglioXML(e, "motivoVisitaMedicaPeriodica", m_MOT_PER);
    FiglioXML(e, "valutazioniConclusive", m_VAL_CON);
    FiglioDataXML(e, "dataTrasmissioneIdoneitaDL", m_DAT_TID);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDL", m_TIP_TID);
    FiglioXML(e, "anamnesiIntercorrente", m_ANA_INT);
    FiglioFlagXML(e, "contemporaneaEsposizione", m_CON_ESP);
    FiglioXML(e, "noteContemporaneaEsposizione", m_NOT_COE);
    FiglioXML(e, "giorniIdoneitaTemporanea", m_GG_IDO);
    FiglioFlagXML(e, "esposizioniPrecedenti", m_ESP_PRE);
    FiglioXML(e, "idoneitaLavoroNotturno", ConvertiIdoLvnInCodice(m_IDO_LVN));
    FiglioFlagXML(e, "fatturabile", m_FATTURA);
    FiglioDataXML(e, "dataEspressioneIdoneita", m_DAT_ESP_IDO);
    FiglioDataXML(e, "dataTramissioneIdoneitaDipendente", m_DAT_TI_DIP);
    FiglioXML(e, "mezzoTrasmissioneIdoneitaDipendente", m_TIP_TI_DIP);
    FiglioXML(e, "oraVisita", m_ORA_VIS);
    FiglioDataXML(e, "dataScadenza", m_DAT_SCAD);
    FiglioFlagXML(e, "noScadenziario", m_NO_SCAD);
    FiglioFlagXML(e, "IsAlterato", m_IS_ALTE);
    FiglioFlagXML(e, "NoAllegato3B", m_NO_AL3B);
    FiglioXML(e, "numeroFattura", m_NUM_FAT);
    FiglioXML(e, "annoFattura", m_ANN_FAT);
    FiglioXML(e, "firmaDottore", GetFIRMA());
    FiglioDataXML(e, "dataScadenzaForzata", m_DAT_SCA_FORCED);
    FiglioXML(e, "apertaChiusa", ConvertiStatoVisitaInCodice(m_APE_CHI));
    FiglioXML(e, "motivoApertaChiusa", m_DES_MAC);
    FiglioDataXML(e, "dataEsportazione", m_DAT_EXP);
    if (offline) {
        FiglioDataXML(e, "lastModifiedOffLine", m_LAST_MODIFIED);
        FiglioXML(e, "lastModifiedOffLineHour", m_LAST_MODIFIED_HOUR);
    }
}

void TR_Visita::scriviDettagli(pugi::xml_node esame)
{
    // The sub-records of a medical visit that this layer holds, in the element's order.
    if (!IsVisitaMedica())
        return;
    TR_Vis_Anam_Per *anamnesi = GetAnamPer();
    if (!anamnesi->ScriviXML(esame.append_child("anamnesiPersonale")))
        SetUltimoErrore(anamnesi->GetUltimoErrore());
    ScriviRigheXML(esame, "anamnesiLavorativa", *GetLavoriPrecedenti());
    ScriviRigheXML(esame, "malattieProfessionali", *GetMalattieProfessionali());
    ScriviRigheXML(esame, "programmaSorveglianzaSanitaria", *GetPrgSrvSan());
    ScriviRigheXML(esame, "rischio", *GetRischi());
    ScriviRigheXML(esame, "vaccinazione", *GetVaccinazioni());
}

void TR_Visita::ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli, QStringList *log)
{
    QString descrizione;
    const QString data = DataXML(m_DAT_VIS);
    // The lists of details leave their reason as last error when they cannot be read.
    SetUltimoErrore({});
    QString errore;
    try {
        descrizione = GetEsame()->GetDESCRIZ();
        pugi::xml_node esame = padre.append_child("esame");
        scriviColonne(esame, conCodici, IsInstallazioneOffline(GetDatabase()));
        if (conDettagli)
            scriviDettagli(esame);
        // Details that could not be read fail the export: they are not "none".
        errore = GetUltimoErrore();
    } catch (const std::exception &e) {
        errore = MessaggioEccezione(e);
    }
    if (errore.isEmpty()) {
        AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => OK"_qs);
        return;
    }
    qCWarning(registroDipendentiVisite).noquote() << "visit" << m_COD_VIS << "not exported:" << errore;
    errori.append(u"Visita codice \""_qs + QString::number(m_COD_VIS) + u"\" occorso il seguente errore: "_qs + errore);
    AggiungiLog(log, u"Visita "_qs + descrizione + u" del "_qs + data + u" esportazione => ERRORI : "_qs + errore);
}

} // namespace vorkan::records
