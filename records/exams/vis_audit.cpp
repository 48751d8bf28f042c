#include "records/exams/vis_audit.h"

#include "core/base/conversioni_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"
#include "records/exams/colonneesame.h"
#include "records/exams/questionario_stampa.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_Audit> &TR_Vis_Audit::Colonne()
{
    using T = TabellaColonne<TR_Vis_Audit>;
    using R = TR_Vis_Audit;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Intero("FRQ_CON", &R::m_FRQ_CON).Conversione(&ScriviIntero<&R::m_FRQ_CON>, &LeggiRisposta<&R::m_FRQ_CON, core::ConvertiCodiceFrqCon>).Xml("FrqCon").Confronto("Visita - Audit FrqCon modificata"),
        T::Intero("FRQ_GIO", &R::m_FRQ_GIO).Conversione(&ScriviIntero<&R::m_FRQ_GIO>, &LeggiRisposta<&R::m_FRQ_GIO, core::ConvertiCodiceFrqGio>).Xml("FrqGio").Confronto("Visita - Audit FrqGio modificata"),
        T::Intero("FRQ_SEI", &R::m_FRQ_SEI).Conversione(&ScriviIntero<&R::m_FRQ_SEI>, &LeggiRisposta<&R::m_FRQ_SEI, core::ConvertiCodiceFrqSei>).Xml("FrqSei").Confronto("Visita - Audit FrqSei modificata"),
        T::Intero("FRQ_NON_SME", &R::m_FRQ_NON_SME).Conversione(&ScriviIntero<&R::m_FRQ_NON_SME>, &LeggiRisposta<&R::m_FRQ_NON_SME, core::ConvertiCodiceFrqNonSme>).Xml("FrqNonSme").Confronto("Visita - Audit FrqNonSme modificata"),
        T::Intero("FRQ_NON_NOR", &R::m_FRQ_NON_NOR).Conversione(&ScriviIntero<&R::m_FRQ_NON_NOR>, &LeggiRisposta<&R::m_FRQ_NON_NOR, core::ConvertiCodiceFrqNonNor>).Xml("FrqNonNor").Confronto("Visita - Audit FrqNonNor modificata"),
        T::Intero("FRQ_BER_MAT", &R::m_FRQ_BER_MAT).Conversione(&ScriviIntero<&R::m_FRQ_BER_MAT>, &LeggiRisposta<&R::m_FRQ_BER_MAT, core::ConvertiCodiceFrqBerMat>).Xml("FrqBerMat").Confronto("Visita - Audit FrqBerMat modificata"),
        T::Intero("FRQ_SEN_COL", &R::m_FRQ_SEN_COL).Conversione(&ScriviIntero<&R::m_FRQ_SEN_COL>, &LeggiRisposta<&R::m_FRQ_SEN_COL, core::ConvertiCodiceFrqSenCol>).Xml("FrqSenCol").Confronto("Visita - Audit FrqSenCol modificata"),
        T::Intero("FRQ_NON_RIC", &R::m_FRQ_NON_RIC).Conversione(&ScriviIntero<&R::m_FRQ_NON_RIC>, &LeggiRisposta<&R::m_FRQ_NON_RIC, core::ConvertiCodiceFrqNonRic>).Xml("FrqNonRic").Confronto("Visita - Audit FrqNonRic modificata"),
        T::Intero("FAT_MAL", &R::m_FAT_MAL).Conversione(&ScriviIntero<&R::m_FAT_MAL>, &LeggiRisposta<&R::m_FAT_MAL, core::ConvertiCodiceFatMal>).Xml("FatMal").Confronto("Visita - Audit FatMal modificata"),
        T::Intero("SUG_SMT", &R::m_SUG_SMT).Conversione(&ScriviIntero<&R::m_SUG_SMT>, &LeggiRisposta<&R::m_SUG_SMT, core::ConvertiCodiceSugSmt>).Xml("SugSmt").Confronto("Visita - Audit SugSmt modificata"),
        T::Intero("ARR_CON", &R::m_ARR_CON).Conversione(&ScriviIntero<&R::m_ARR_CON>, &LeggiRisposta<&R::m_ARR_CON, core::ConvertiCodiceSegnoClinico>).Xml("ArrCon").Confronto("Visita - Audit ArrCon modificata"),
        T::Intero("VAS_CUT", &R::m_VAS_CUT).Conversione(&ScriviIntero<&R::m_VAS_CUT>, &LeggiRisposta<&R::m_VAS_CUT, core::ConvertiCodiceSegnoClinico>).Xml("VasCut").Confronto("Visita - Audit VasCut modificata"),
        T::Intero("TRE_MAN", &R::m_TRE_MAN).Conversione(&ScriviIntero<&R::m_TRE_MAN>, &LeggiRisposta<&R::m_TRE_MAN, core::ConvertiCodiceSegnoClinico>).Xml("TreMan").Confronto("Visita - Audit TreMan modificata"),
        T::Intero("TRE_LIN", &R::m_TRE_LIN).Conversione(&ScriviIntero<&R::m_TRE_LIN>, &LeggiRisposta<&R::m_TRE_LIN, core::ConvertiCodiceSegnoClinico>).Xml("TreLin").Confronto("Visita - Audit TreLin modificata"),
        T::Intero("EPATOME", &R::m_EPATOME).Conversione(&ScriviIntero<&R::m_EPATOME>, &LeggiRisposta<&R::m_EPATOME, core::ConvertiCodiceSegnoClinico>).Xml("Epatome").Confronto("Visita - Audit Epatome modificata"),
        T::Intero("LIV_GAM", &R::m_LIV_GAM).Conversione(&ScriviIntero<&R::m_LIV_GAM>, &LeggiRisposta<&R::m_LIV_GAM, core::ConvertiCodiceLivGam>).Xml("LivGam").Confronto("Visita - Audit LivGam modificata"),
        T::Memo("NOT_AUD", &R::m_NOT_AUD).Xml("NotAud").Confronto("Visita - Audit NotAud modificata"),
    };
    return colonne;
}

TR_Vis_Audit::TR_Vis_Audit(TStatoRecord stato, Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Audit::~TR_Vis_Audit() = default;

int TR_Vis_Audit::PunteggioAudit() const
{
    return CalcolaPunteggioFrqCon(m_FRQ_CON) + CalcolaPunteggioFrqGio(m_FRQ_GIO) + CalcolaPunteggioFrqSei(m_FRQ_SEI)
        + CalcolaPunteggioFrqNonSme(m_FRQ_NON_SME) + CalcolaPunteggioFrqNonNor(m_FRQ_NON_NOR)
        + CalcolaPunteggioFrqBerMat(m_FRQ_BER_MAT) + CalcolaPunteggioFrqSenCol(m_FRQ_SEN_COL)
        + CalcolaPunteggioFrqNonRic(m_FRQ_NON_RIC) + CalcolaPunteggioFatMal(m_FAT_MAL)
        + CalcolaPunteggioSugSmt(m_SUG_SMT);
}

int TR_Vis_Audit::PunteggioAuditClinico() const
{
    int punti = CalcolaPunteggioLivGam(m_LIV_GAM);
    for (int segno : {m_ARR_CON, m_VAS_CUT, m_TRE_MAN, m_TRE_LIN, m_EPATOME})
        punti += CalcolaPunteggioSegnoClinico(segno);
    return punti;
}

int TR_Vis_Audit::ConfrontaImportazione(const TR_Vis_Audit &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

void TR_Vis_Audit::ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, *this); }

std::unique_ptr<TR_Vis_Audit> TR_Vis_Audit::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Audit>(nodo, codiceAzienda, codiceVisita, db);
}

bool TRL_Vis_Audit::EliminaPerVisita(const TFiltroVisita &filtro)
{
    // Without a visit code the filter would select the rows of every visit.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    return CaricaPerVisita(filtro, false) && EliminaRighe(*this);
}

void InterpretaPunteggioAudit(int punteggio, int codiceDipendente, bool auditC, bool audit, QString &testo,
                              Database *db)
{
    std::optional<int> sesso;
    if (auditC)
        if (const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(codiceDipendente, db))
            sesso = dipendente->GetCorrente()->GetSessoMF();
    InterpretaPunteggioAuditPerSesso(punteggio, sesso, auditC, audit, testo);
}

void InterpretaPunteggioAuditPerSesso(int punteggio, std::optional<int> sesso, bool auditC, bool audit,
                                      QString &testo)
{
    if (auditC) {
        if (!sesso)
            return;
        if (*sesso == 0 || *sesso == 1)
            testo = punteggio < 5 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
        else if (*sesso == 2)
            testo = punteggio < 4 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
        return;
    }
    if (!audit)
        return;
    if (punteggio <= 7)
        testo = u"\"Negativo\""_qs;
    else if (punteggio <= 15)
        testo = u"\"Consumo a rischio\""_qs;
    else
        testo = u"\"Problemi alcol-correlati\""_qs;
}

void InterpretaPunteggioAuditClinico(int punteggio, QString &testo)
{
    testo = punteggio <= 5 ? u"\"Negativo\""_qs : u"\"Positivo\""_qs;
}

} // namespace vorkan::records
