#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <memory>
#include <vector>

// The practice's vaccination rules: the tetanus course (VAC_SCADENZE), vaccinations of
// the code table (kind 69) in their order of priority with the days after which each
// falls due, and the validity in months of the other vaccinations (VAC_SCADENZE_NO_TETAN).
// Both are keyed by the code-table code COD_VAC, given by the caller.
namespace vorkan::records {

// A step of the tetanus course; key COD_VAC.
class TR_Vaccinazioni_Scadenze : public core::RecordConColonne<TR_Vaccinazioni_Scadenze>
{
public:
    static constexpr auto Tabella = u"VAC_SCADENZE";
    using Filtro = core::TFiltroVaccinazioniScadenze;
    // The course is always read in its order, whatever order the caller asks for.
    static constexpr auto OrdineFisso = u"PRIORITA";
    static const core::TabellaColonne<TR_Vaccinazioni_Scadenze> &Colonne();

    explicit TR_Vaccinazioni_Scadenze(core::TStatoRecord stato, core::Database *db = nullptr);
    // Position in the course, 1 for the first.
    int GetPRIORITA() const { return m_PRIORITA; }
    void SetPRIORITA(int v) { m_PRIORITA = v; }
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    // Days after which the vaccination falls due, from the day it was given.
    int GetGG_SCAD() const { return m_GG_SCAD; }
    void SetGG_SCAD(int v) { m_GG_SCAD = v; }
    // The vaccination's code-table entry, reloaded by COD_VAC (empty without one).
    core::TR_Vaccinazione *GetVaccinazione();

private:
    int m_PRIORITA = 0;
    int m_COD_VAC = 0;
    int m_GG_SCAD = 0;
    std::unique_ptr<core::TR_Vaccinazione> m_vaccinazione;
};

class TRL_Vaccinazioni_Scadenze : public TRL_TabellaBase<TR_Vaccinazioni_Scadenze>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // The editor's save of the whole course: every row goes and the records come in the
    // given order, PRIORITA 1 to n set on them, in one unit of work (SostituisciTutti).
    [[nodiscard]] bool SalvaCorso(const std::vector<TR_Vaccinazioni_Scadenze *> &corso);
};

// How long a vaccination other than tetanus stays valid; key COD_VAC.
class TR_Vaccinazioni_Scadenze_No_Tetan : public core::RecordConColonne<TR_Vaccinazioni_Scadenze_No_Tetan>
{
public:
    static constexpr auto Tabella = u"VAC_SCADENZE_NO_TETAN";
    using Filtro = core::TFiltroVaccinazioniScadenze;
    // Never ordered: the rows come as the database gives them.
    static constexpr auto OrdineFisso = u"";
    static const core::TabellaColonne<TR_Vaccinazioni_Scadenze_No_Tetan> &Colonne();

    explicit TR_Vaccinazioni_Scadenze_No_Tetan(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    // Months for which the vaccination stays valid.
    int GetNR_MESI() const { return m_NR_MESI; }
    void SetNR_MESI(int v) { m_NR_MESI = v; }
    // The vaccination's code-table entry, reloaded by COD_VAC (empty without one).
    core::TR_Vaccinazione *GetVaccinazione();

private:
    int m_COD_VAC = 0;
    int m_NR_MESI = 0;
    std::unique_ptr<core::TR_Vaccinazione> m_vaccinazione;
};

// The validity table is saved whole through SostituisciTutti.
class TRL_Vaccinazioni_Scadenze_No_Tetan : public TRL_TabellaBase<TR_Vaccinazioni_Scadenze_No_Tetan>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
