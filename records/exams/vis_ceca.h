#pragma once

// The CECA respiratory-symptoms questionnaire of a visit (VIS_CECA): cough, phlegm,
// breathlessness, wheezing, asthma attacks and smoking as three-state answers (0 not
// answered, 1 yes, 2 no) with the ages at which each began (0 not given), and notes. No
// XML, no import merge; its printed form takes its values from the CECA bookmark list.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>

namespace vorkan::records {

class TR_Vis_Ceca : public TR_Questionario<TR_Vis_Ceca>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_CECA";
    // COD_VIS, COD_AZI, the 29 columns; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Ceca> &Colonne();
    // The 29 answers with their controls on the visit's page and their bookmarks, in table
    // order; the columns and the printed answers are made from them.
    static const std::vector<CampoModulo<TR_Vis_Ceca>> &Campi();

    // nullptr is the data module's database. Every answer starts at 0, the notes empty.
    explicit TR_Vis_Ceca(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetTOS_ALZ() const { return m_TOS_ALZ; }
    void SetTOS_ALZ(int v) { m_TOS_ALZ = v; }
    int GetTOS_GIN() const { return m_TOS_GIN; }
    void SetTOS_GIN(int v) { m_TOS_GIN = v; }
    int GetTOS_TGN() const { return m_TOS_TGN; }
    void SetTOS_TGN(int v) { m_TOS_TGN = v; }
    int GetTOS_ETA() const { return m_TOS_ETA; }
    void SetTOS_ETA(int v) { m_TOS_ETA = v; }
    int GetESP_ALZ() const { return m_ESP_ALZ; }
    void SetESP_ALZ(int v) { m_ESP_ALZ = v; }
    int GetESP_GIN() const { return m_ESP_GIN; }
    void SetESP_GIN(int v) { m_ESP_GIN = v; }
    int GetESP_TGN() const { return m_ESP_TGN; }
    void SetESP_TGN(int v) { m_ESP_TGN = v; }
    int GetESP_ETA() const { return m_ESP_ETA; }
    void SetESP_ETA(int v) { m_ESP_ETA = v; }
    int GetTSE_I3A() const { return m_TSE_I3A; }
    void SetTSE_I3A(int v) { m_TSE_I3A = v; }
    int GetDIS_PRC() const { return m_DIS_PRC; }
    void SetDIS_PRC(int v) { m_DIS_PRC = v; }
    int GetDIS_SRS() const { return m_DIS_SRS; }
    void SetDIS_SRS(int v) { m_DIS_SRS = v; }
    int GetDIS_CAP() const { return m_DIS_CAP; }
    void SetDIS_CAP(int v) { m_DIS_CAP = v; }
    int GetDIS_FRF() const { return m_DIS_FRF; }
    void SetDIS_FRF(int v) { m_DIS_FRF = v; }
    int GetDIS_RVS() const { return m_DIS_RVS; }
    void SetDIS_RVS(int v) { m_DIS_RVS = v; }
    int GetDIS_ETA() const { return m_DIS_ETA; }
    void SetDIS_ETA(int v) { m_DIS_ETA = v; }
    int GetSIB_MAI() const { return m_SIB_MAI; }
    void SetSIB_MAI(int v) { m_SIB_MAI = v; }
    int GetSIB_MSO() const { return m_SIB_MSO; }
    void SetSIB_MSO(int v) { m_SIB_MSO = v; }
    int GetASM_GRI() const { return m_ASM_GRI; }
    void SetASM_GRI(int v) { m_ASM_GRI = v; }
    int GetASM_DSF() const { return m_ASM_DSF; }
    void SetASM_DSF(int v) { m_ASM_DSF = v; }
    int GetASM_SVE() const { return m_ASM_SVE; }
    void SetASM_SVE(int v) { m_ASM_SVE = v; }
    int GetASM_MED() const { return m_ASM_MED; }
    void SetASM_MED(int v) { m_ASM_MED = v; }
    int GetASM_PCR() const { return m_ASM_PCR; }
    void SetASM_PCR(int v) { m_ASM_PCR = v; }
    int GetASM_UCR() const { return m_ASM_UCR; }
    void SetASM_UCR(int v) { m_ASM_UCR = v; }
    int GetASM_PAR() const { return m_ASM_PAR; }
    void SetASM_PAR(int v) { m_ASM_PAR = v; }
    int GetFUM_ABI() const { return m_FUM_ABI; }
    void SetFUM_ABI(int v) { m_FUM_ABI = v; }
    int GetFUM_NSI() const { return m_FUM_NSI; }
    void SetFUM_NSI(int v) { m_FUM_NSI = v; }
    int GetFUM_ETA() const { return m_FUM_ETA; }
    void SetFUM_ETA(int v) { m_FUM_ETA = v; }
    int GetFUM_SME() const { return m_FUM_SME; }
    void SetFUM_SME(int v) { m_FUM_SME = v; }
    QString GetNOT_CEC() const { return m_NOT_CEC; }
    void SetNOT_CEC(const QString &v) { m_NOT_CEC = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_TOS_ALZ = 0;
    int m_TOS_GIN = 0;
    int m_TOS_TGN = 0;
    int m_TOS_ETA = 0;
    int m_ESP_ALZ = 0;
    int m_ESP_GIN = 0;
    int m_ESP_TGN = 0;
    int m_ESP_ETA = 0;
    int m_TSE_I3A = 0;
    int m_DIS_PRC = 0;
    int m_DIS_SRS = 0;
    int m_DIS_CAP = 0;
    int m_DIS_FRF = 0;
    int m_DIS_RVS = 0;
    int m_DIS_ETA = 0;
    int m_SIB_MAI = 0;
    int m_SIB_MSO = 0;
    int m_ASM_GRI = 0;
    int m_ASM_DSF = 0;
    int m_ASM_SVE = 0;
    int m_ASM_MED = 0;
    int m_ASM_PCR = 0;
    int m_ASM_UCR = 0;
    int m_ASM_PAR = 0;
    int m_FUM_ABI = 0;
    int m_FUM_NSI = 0;
    int m_FUM_ETA = 0;
    int m_FUM_SME = 0;
    QString m_NOT_CEC;
};

class TRL_Vis_Ceca : public TRL_EsameVisita<TR_Vis_Ceca>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
