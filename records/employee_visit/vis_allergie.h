#pragma once

// A visit's allergies (VIS_ALLERGIE) and carcinogen exposures (VIS_CANCEROGENI), several
// rows per visit each, and the one-statement delete of a visit's rows that the lists of
// this folder's many-row sub-records share.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/company/cancerogeni.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// ---------------------------------------------------------------- allergies

// Keys COD_VIS, COD_ALL, COD_AZI; the allergy is a code of the code table of kind 2.
class TR_Vis_Allergia : public core::RecordConColonne<TR_Vis_Allergia>
{
public:
    static constexpr int LunghezzaNOT_ALL = 255;

    static const core::TabellaColonne<TR_Vis_Allergia> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Allergia(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Allergia() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_ALL() const { return m_COD_ALL; }
    void SetCOD_ALL(int v) { m_COD_ALL = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetNOT_ALL() const { return m_NOT_ALL; }
    void SetNOT_ALL(const QString &v) { m_NOT_ALL = Taglia(&TR_Vis_Allergia::m_NOT_ALL, v); }

    // The allergy's entry, re-read for the current code on every call.
    core::TR_Allergia *GetAllergia();

    // The children of "allergia": "descrizione" (the allergy's description, from the
    // cache when one is given) and "note". False, with nothing written and the reason as
    // last error, when the code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache = nullptr);
    // A new record (state 1) of the visit and company from its element; a description the
    // code table lacks is added to it. An entry that can be neither found nor added is the
    // new record's last error.
    static std::unique_ptr<TR_Vis_Allergia> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     core::Database *db = nullptr);
    // Takes the imported allergy and notes where they differ, with their lines in the
    // log; 2 when one did, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Allergia &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_COD_ALL = 0;
    int m_COD_AZI = 0;
    QString m_NOT_ALL;
    std::unique_ptr<core::TR_Allergia> m_allergia;
};

class TRL_Vis_Allergie : public TRL_SottoRecord<TR_Vis_Allergia>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, in the database's order.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company and allergy, each when not 0.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaAllergia &filtro, bool esattamenteUno);
    // Deletes the visit's rows in one statement (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company, own visit (COD_VIS, not the code) and
    // allergy, the cursor left on it; nullptr, the cursor past the end, when none.
    TR_Vis_Allergia *Trova(const core::TFiltroVisitaAllergia &filtro);
};

// ---------------------------------------------------------------- carcinogens

// Keys COD_VIS, COD_SOS, COD_AZI. The agent is a row of CANCEROGENI and travels by its
// code; the units are codes of the code tables of kinds 66 and 67.
class TR_Vis_Cancerogeni : public core::RecordConColonne<TR_Vis_Cancerogeni>
{
public:
    static constexpr int LunghezzaVAL_RIS = 10;

    static const core::TabellaColonne<TR_Vis_Cancerogeni> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Cancerogeni(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Cancerogeni() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_SOS() const { return m_COD_SOS; }
    void SetCOD_SOS(int v) { m_COD_SOS = v; }
    // 1 substance, 2 preparation, 3 process (GetDescrizioneTipoCancerogeno), 0 not set.
    int GetTIP_SOS() const { return m_TIP_SOS; }
    void SetTIP_SOS(int v) { m_TIP_SOS = v; }
    int GetUMI_RIS() const { return m_UMI_RIS; }
    void SetUMI_RIS(int v) { m_UMI_RIS = v; }
    QString GetVAL_RIS() const { return m_VAL_RIS; }
    void SetVAL_RIS(const QString &v) { m_VAL_RIS = Taglia(&TR_Vis_Cancerogeni::m_VAL_RIS, v); }
    int GetUMI_TEM() const { return m_UMI_TEM; }
    void SetUMI_TEM(int v) { m_UMI_TEM = v; }
    int GetVAL_TEM() const { return m_VAL_TEM; }
    void SetVAL_TEM(int v) { m_VAL_TEM = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The agent's row (code, name, CAS number), re-read for the current code on every
    // call; empty when CANCEROGENI has no single row of the code.
    TR_Cancerogeni *GetCancerogeno();
    core::TR_UnitaMisuraRischi *GetUnitaMisuraRischio();
    core::TR_UnitaMisuraTempo *GetUnitaMisuraTempo();

    // The children of "cancerogeni": CodSos, TipSos, UMiRis, ValRis, UMiTem, ValTem, the
    // units as their descriptions (from the cache when one is given). False, with nothing
    // written and the reason as last error, when a code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache = nullptr);
    // A new record (state 1) of the visit and company from its element; the agent's code
    // is taken as it comes, a unit description the code table lacks is added to it. An
    // entry that can be neither found nor added is the new record's last error.
    static std::unique_ptr<TR_Vis_Cancerogeni> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                        core::Database *db = nullptr);
    // Another agent is another row: 1 at once, nothing taken. Otherwise takes every
    // column that differs, with its line in the log; 2 when one did, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Cancerogeni &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_COD_SOS = 0;
    int m_TIP_SOS = 0;
    int m_UMI_RIS = 0;
    QString m_VAL_RIS;
    int m_UMI_TEM = 0;
    int m_VAL_TEM = 0;
    int m_COD_AZI = 0;
    std::unique_ptr<TR_Cancerogeni> m_cancerogeno;
    std::unique_ptr<core::TR_UnitaMisuraRischi> m_unitaRischio;
    std::unique_ptr<core::TR_UnitaMisuraTempo> m_unitaTempo;
};

class TRL_Vis_Cancerogeni : public TRL_SottoRecord<TR_Vis_Cancerogeni>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company and agent, each when not 0.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaCancerogeni &filtro, bool esattamenteUno);
    // Deletes the visit's rows in one statement (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // As TRL_Vis_Allergie::Trova, by agent.
    TR_Vis_Cancerogeni *Trova(const core::TFiltroVisitaCancerogeni &filtro);
};

} // namespace vorkan::records
