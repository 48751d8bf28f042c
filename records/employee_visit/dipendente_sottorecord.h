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
#include <QStringList>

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
    // A new row (state tstrInsert) of the company and employee from its element, the risk
    // and the units by their descriptions, an entry added when new; one that can be neither
    // found nor added leaves its reason as the record's last error.
    static std::unique_ptr<TR_Dip_Ris> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceDipendente,
                                                core::Database *db = nullptr);
    // Copies into this stored row the exposure of the imported one where it differs, with
    // its line in the log; 2 when something differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Dip_Ris &importato, QStringList *log);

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
    // Deletes the rows of the filter's employee (its code, required) and company, all or
    // none in one unit of work: false when there were none, when the code is missing or
    // when a delete failed (the reason as last error).
    [[nodiscard]] bool CancellaPerDipendente(const core::TFiltroDipendente &filtro);
    // The first loaded row of the filter's employee (COD_DIP, not the code), risk and
    // company, the cursor left on it; nullptr, the cursor past the end, when none.
    TR_Dip_Ris *Trova(const core::TFiltroDipendenteRischio &filtro);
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
    // A new row (state tstrInsert) of the company and employee from its element: the exam
    // and the periodicity by their descriptions (see TR_Dip_Ris::LeggiXML), the visit kind
    // as the number written (0 when not a number).
    static std::unique_ptr<TR_Dip_Prg_Srv_San> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                        int codiceDipendente, core::Database *db = nullptr);
    // The periodicity and the visit kind of the imported row where they differ (see
    // TR_Dip_Ris::ConfrontaImportazione).
    int ConfrontaImportazione(const TR_Dip_Prg_Srv_San &importato, QStringList *log);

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
    // See TRL_Dip_Ris::CancellaPerDipendente.
    [[nodiscard]] bool CancellaPerDipendente(const core::TFiltroDipendente &filtro);
    // The first loaded row of the filter's employee (COD_DIP), exam, periodicity and company.
    TR_Dip_Prg_Srv_San *Trova(const core::TFiltroDipendentePSS &filtro);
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
    // A new row (state tstrInsert) of the company and employee from its element, the two
    // letters back to codes (0 for a letter outside the tables).
    static std::unique_ptr<TR_Dip_Vaccinazioni> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceDipendente, core::Database *db = nullptr);
    // The obligation of the imported row where it differs (see TR_Dip_Ris::ConfrontaImportazione).
    int ConfrontaImportazione(const TR_Dip_Vaccinazioni &importato, QStringList *log);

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
    // See TRL_Dip_Ris::CancellaPerDipendente.
    [[nodiscard]] bool CancellaPerDipendente(const core::TFiltroDipendente &filtro);
    // The first loaded row of the filter's employee (COD_DIP), vaccine and company.
    TR_Dip_Vaccinazioni *Trova(const core::TFiltroDipendenteVaccinazione &filtro);
};

} // namespace vorkan::records
