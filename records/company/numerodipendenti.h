#pragma once

#include "records/company/persone.h"

#include <memory>
#include <vector>

// The employees of a company by year and site, men and women on 30 June and 31 December
// (AZ_NR_DIP), for the yearly statutory communication: one row per company, year and site.
namespace vorkan::records {

class TR_Azi_Nr_Dip : public RecordChiaviDallaRiga<TR_Azi_Nr_Dip>
{
public:
    static constexpr auto Tabella = u"AZ_NR_DIP";
    static constexpr auto OrdineFisso = u"ANNO";
    static const core::TabellaColonne<TR_Azi_Nr_Dip> &Colonne();

    explicit TR_Azi_Nr_Dip(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetANNO() const { return m_ANNO; }
    void SetANNO(int v) { m_ANNO = v; }
    int GetM_30_06() const { return m_M_30_06; }
    void SetM_30_06(int v) { m_M_30_06 = v; }
    int GetM_31_12() const { return m_M_31_12; }
    void SetM_31_12(int v) { m_M_31_12 = v; }
    int GetF_30_06() const { return m_F_30_06; }
    void SetF_30_06(int v) { m_F_30_06 = v; }
    int GetF_31_12() const { return m_F_31_12; }
    void SetF_31_12(int v) { m_F_31_12 = v; }
    // The site (AZ_STABILIMENTI.COD_STA); 0, also for a NULL, when none is given.
    int GetCOD_STAB() const { return m_COD_STAB; }
    void SetCOD_STAB(int v) { m_COD_STAB = v; }

    // The children of `numeroDipendenti`: anno, the four counts and the site by name
    // (empty when no single site of the company has the code).
    void ScriviXML(pugi::xml_node elemento) const;
    // A new row of the company: the site found by exact name among the company's sites,
    // 0 when none or several carry it.
    static std::unique_ptr<TR_Azi_Nr_Dip> LeggiXML(pugi::xml_node elemento, int codiceAzienda,
                                                   core::Database *db = nullptr);

private:
    int m_COD_AZI = 0;
    int m_ANNO = 0;
    int m_M_30_06 = 0;
    int m_M_31_12 = 0;
    int m_F_30_06 = 0;
    int m_F_31_12 = 0;
    int m_COD_STAB = 0;
};

class TRL_Azi_Nr_Dip : public TRL_TabellaBase<TR_Azi_Nr_Dip>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // The rows of the company of the filter's code (every company's when it is 0), by year.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // Deletes the company's rows one by one: the result of the last delete, false when
    // there was none or the filter names no company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The company window's save: the company's rows replaced by `nuovi` as a whole.
    [[nodiscard]] bool SostituisciPerAzienda(int codiceAzienda, const std::vector<TR_Azi_Nr_Dip *> &nuovi)
    {
        return SostituisciRigheAzienda(*this, codiceAzienda, nuovi);
    }
    // The first loaded row of the filter's company, year and site.
    TR_Azi_Nr_Dip *Cerca(const core::TFiltroAziendaNrDip &filtro) const;
};

} // namespace vorkan::records
