#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/campi.h"
#include "records/company/tabellebase.h"

#include <QString>

#include <memory>
#include <type_traits>

// The practice-wide defaults of a job role (a code of kind 33 "MANSIONI"): its risks
// (MANSIONI_RISCHI), its surveillance protocol (MANSIONI_ESAMI_SCADENZE) and its
// vaccinations (MANSIONI_VACCINAZIONI). Keys are set by the caller.
namespace vorkan::records {

// A default risk of a job role; key COD_MAN, COD_RIS.
class TR_Mansioni_Rischi : public core::RecordConColonne<TR_Mansioni_Rischi>
{
public:
    static constexpr auto Tabella = u"MANSIONI_RISCHI";
    using Filtro = core::TFiltroMansioniRischi;
    static const core::TabellaColonne<TR_Mansioni_Rischi> &Colonne();

    explicit TR_Mansioni_Rischi(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    int GetCOD_RIS() const { return m_COD_RIS; }
    void SetCOD_RIS(int v) { m_COD_RIS = v; }
    core::TR_RischioDipendente *GetRischio();

private:
    int m_COD_MAN = 0;
    int m_COD_RIS = 0;
    std::unique_ptr<core::TR_RischioDipendente> m_rischio;
};

// A default exam of a job role with its periodicity and visit kind; key COD_MAN, COD_ESA.
class TR_Mansioni_Esami_Scadenze : public core::RecordConColonne<TR_Mansioni_Esami_Scadenze>
{
public:
    static constexpr auto Tabella = u"MANSIONI_ESAMI_SCADENZE";
    using Filtro = core::TFiltroMansioniEsamiScadenze;
    static const core::TabellaColonne<TR_Mansioni_Esami_Scadenze> &Colonne();

    explicit TR_Mansioni_Esami_Scadenze(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }
    // Visit kind: 0 any (stored empty), 1 "P", 2 "R", 3 "S".
    int GetTIP_VIM() const { return m_TIP_VIM; }
    void SetTIP_VIM(int v) { m_TIP_VIM = v; }
    core::TR_Esame *GetEsame();
    core::TR_Scadenza *GetScadenza();

private:
    int m_COD_MAN = 0;
    int m_COD_ESA = 0;
    int m_COD_SCA = 0;
    int m_TIP_VIM = 0;
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
};

// A default vaccination of a job role; key COD_MAN and COD_VAC, the vaccine's letter.
class TR_Mansioni_Vaccinazioni : public core::RecordConColonne<TR_Mansioni_Vaccinazioni>
{
public:
    static constexpr auto Tabella = u"MANSIONI_VACCINAZIONI";
    using Filtro = core::TFiltroMansioniVaccinazioni;
    static const core::TabellaColonne<TR_Mansioni_Vaccinazioni> &Colonne();

    explicit TR_Mansioni_Vaccinazioni(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    // Vaccine 1 to 10 (letters "T" ... "C"), 0 none.
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    // Obligation 1 "O", 2 "R", 3 "C", 0 none.
    int GetTIP_OBB() const { return m_TIP_OBB; }
    void SetTIP_OBB(int v) { m_TIP_OBB = v; }

    // The columns, with the stored letter of COD_VAC as its key line.
    void LeggiRiga(const core::Riga &riga);

private:
    int m_COD_MAN = 0;
    int m_COD_VAC = 0;
    int m_TIP_OBB = 0;
};

// The lists of the three tables: filtered loads and deletes by filter. The windows
// replace a job role's defaults with SostituisciPerFiltro and the job-role criterion
// alone: its rows go and the new ones come in one unit of work, or nothing changes.
class TRL_Mansioni_Rischi : public TRL_TabellaBase<TR_Mansioni_Rischi>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Mansioni_Esami_Scadenza : public TRL_TabellaBase<TR_Mansioni_Esami_Scadenze>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Mansioni_Vaccinazioni : public TRL_TabellaBase<TR_Mansioni_Vaccinazioni>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

// The job role's rows of the list's table, in the table's order. False only when the read
// failed, its reason as the list's last error (no rows is no failure).
template<class L> [[nodiscard]] bool CaricaPerMansione(L &lista, int mansione)
{
    typename std::remove_pointer_t<decltype(lista.Elemento(0))>::Filtro filtro;
    filtro.SetCOD_MAN(mansione);
    return lista.Carica(filtro, {}, false) || lista.GetUltimoErrore().isEmpty();
}

} // namespace vorkan::records
