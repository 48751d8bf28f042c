#pragma once

// The sleepiness (OSAS) questionnaire of a visit (VIS_SON_OSAS): how likely the employee
// is to doze off in eight everyday situations, each 0 never to 3 high, -1 not answered
// (distinct from 0, never dozes). No XML, no import merge; its printed form takes its
// values from the visit's bookmark list.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <vector>

namespace vorkan::records {

class TR_Vis_Sonno_Osas : public TR_Questionario<TR_Vis_Sonno_Osas>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_SON_OSAS";
    // COD_VIS, COD_AZI, the eight items; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Sonno_Osas> &Colonne();
    // The eight items with their answer boxes on the visit's page, in table order; the
    // columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Sonno_Osas>> &Campi();

    // nullptr is the data module's database. Every item starts at -1, not answered.
    explicit TR_Vis_Sonno_Osas(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetSED_LEG() const { return m_SED_LEG; }
    void SetSED_LEG(int v) { m_SED_LEG = v; }
    int GetGUAR_TV() const { return m_GUAR_TV; }
    void SetGUAR_TV(int v) { m_GUAR_TV = v; }
    int GetSED_IPU() const { return m_SED_IPU; }
    void SetSED_IPU(int v) { m_SED_IPU = v; }
    int GetAUT_PAS() const { return m_AUT_PAS; }
    void SetAUT_PAS(int v) { m_AUT_PAS = v; }
    int GetPOM_RIP() const { return m_POM_RIP; }
    void SetPOM_RIP(int v) { m_POM_RIP = v; }
    int GetSED_PAR() const { return m_SED_PAR; }
    void SetSED_PAR(int v) { m_SED_PAR = v; }
    int GetSED_DPR() const { return m_SED_DPR; }
    void SetSED_DPR(int v) { m_SED_DPR = v; }
    int GetAUT_TRA() const { return m_AUT_TRA; }
    void SetAUT_TRA(int v) { m_AUT_TRA = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_SED_LEG = -1;
    int m_GUAR_TV = -1;
    int m_SED_IPU = -1;
    int m_AUT_PAS = -1;
    int m_POM_RIP = -1;
    int m_SED_PAR = -1;
    int m_SED_DPR = -1;
    int m_AUT_TRA = -1;
};

class TRL_Vis_Sonno_Osas : public TRL_EsameVisita<TR_Vis_Sonno_Osas>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
