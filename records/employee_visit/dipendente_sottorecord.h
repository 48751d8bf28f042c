#pragma once

// The employee's own risks (DIP_RIS), surveillance programme (DIP_PRG_SRV_SAN) and
// vaccinations (DIP_VAC), which take the place of those of the job role.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/campi.h"
#include "records/company/esposizione.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// One own risk of an employee: COD_DIP, the exposure, COD_AZI; keys COD_DIP, COD_RIS, COD_AZI.
class TR_Dip_Ris : public core::RecordConColonne<TR_Dip_Ris, ConEsposizione<core::TMyRecord>>
{
public:
    static const core::TabellaColonne<TR_Dip_Ris> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Dip_Ris(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The children of "dipendenteRischio".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_DIP = 0;
    int m_COD_AZI = 0;
};

class TRL_Dip_Ris : public TRL_SottoRecord<TR_Dip_Ris>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's code (COD_DIP) and company; exactly one with esattamenteUno.
    [[nodiscard]] bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerFiltro(const core::TFiltroDipendenteRischio &filtro, bool esattamenteUno);
};

// One item of an employee's own surveillance programme: keys COD_DIP, COD_ESA, COD_SCA, COD_AZI.
class TR_Dip_Prg_Srv_San : public core::RecordConColonne<TR_Dip_Prg_Srv_San>
{
public:
    static const core::TabellaColonne<TR_Dip_Prg_Srv_San> &Colonne();

    explicit TR_Dip_Prg_Srv_San(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Dip_Prg_Srv_San() override;

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }
    // The item's visit kind: 0 none, 1 'P', 2 'R', 3 'S'.
    int GetTIP_VIM() const { return m_TIP_VIM; }
    void SetTIP_VIM(int v) { m_TIP_VIM = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    core::TR_Esame *GetEsame();
    core::TR_Scadenza *GetScadenza();

    // The children of "dipendentePSS".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_DIP = 0;
    int m_COD_ESA = 0;
    int m_COD_SCA = 0;
    int m_TIP_VIM = 0;
    int m_COD_AZI = 0;
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
};

class TRL_Dip_Prg_Srv_San : public TRL_SottoRecord<TR_Dip_Prg_Srv_San>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerFiltro(const core::TFiltroDipendentePSS &filtro, bool esattamenteUno);
};

// One own vaccination of an employee: keys COD_DIP, COD_VAC (its letter once loaded), COD_AZI.
class TR_Dip_Vaccinazioni : public core::RecordConColonne<TR_Dip_Vaccinazioni>
{
public:
    static const core::TabellaColonne<TR_Dip_Vaccinazioni> &Colonne();

    explicit TR_Dip_Vaccinazioni(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    // The vaccine 1 to 10 (stored as its letter, T to C); 0 for a letter outside the
    // table, which the row keeps.
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    // The obligation: 0 none, 1 'O', 2 'R', 3 'C'.
    int GetTIP_OBB() const { return m_TIP_OBB; }
    void SetTIP_OBB(int v) { m_TIP_OBB = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The columns, with the stored letter of COD_VAC as its key line: a row with a letter
    // outside the table stays addressable.
    void LeggiRiga(const core::Riga &riga);
    // The children of "dipendenteVac": the vaccine and the obligation as stored.
    void ScriviXML(pugi::xml_node nodo) const;

private:
    // The letter COD_VAC stores.
    static core::Valore letteraVaccino(const TR_Dip_Vaccinazioni &v);

    int m_COD_DIP = 0;
    int m_COD_VAC = 0;
    int m_TIP_OBB = 0;
    int m_COD_AZI = 0;
};

class TRL_Dip_Vaccinazioni : public TRL_SottoRecord<TR_Dip_Vaccinazioni>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerFiltro(const core::TFiltroDipendenteVaccinazione &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
