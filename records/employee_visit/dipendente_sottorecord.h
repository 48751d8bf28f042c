#pragma once

// The employee's own risks (DIP_RIS), surveillance programme (DIP_PRG_SRV_SAN) and
// vaccinations (DIP_VAC), which take the place of those of the job role.

#include "core/codes/tipitabella.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/campi.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>

#include <pugixml.hpp>

#include <memory>

namespace vorkan::records {

// One own risk of an employee: keys COD_DIP, COD_RIS, COD_AZI.
class TR_Dip_Ris : public core::TMyRecord
{
public:
    static constexpr int LunghezzaVAL_RIS = 10;
    static constexpr int LunghezzaNOT_RIS = 255;

    // nullptr is the data module's database.
    explicit TR_Dip_Ris(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    int GetCOD_RIS() const { return m_COD_RIS; }
    void SetCOD_RIS(int v) { m_COD_RIS = v; }
    int GetUMI_RIS() const { return m_UMI_RIS; }
    void SetUMI_RIS(int v) { m_UMI_RIS = v; }
    QString GetVAL_RIS() const { return m_VAL_RIS; }
    void SetVAL_RIS(const QString &v) { m_VAL_RIS = TagliaTesto(v, LunghezzaVAL_RIS); }
    int GetUMI_TEM() const { return m_UMI_TEM; }
    void SetUMI_TEM(int v) { m_UMI_TEM = v; }
    int GetVAL_TEM() const { return m_VAL_TEM; }
    void SetVAL_TEM(int v) { m_VAL_TEM = v; }
    QString GetNOT_RIS() const { return m_NOT_RIS; }
    void SetNOT_RIS(const QString &v) { m_NOT_RIS = TagliaTesto(v, LunghezzaNOT_RIS); }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The entries of the codes (kinds 45, 66, 67), re-read on every call.
    core::TR_RischioDipendente *GetRischio() { return m_voci.Rischio(m_COD_RIS, GetStato(), GetDatabase()); }
    core::TR_UnitaMisuraRischi *GetUnitaMisuraRischio()
    {
        return m_voci.UnitaRischio(m_UMI_RIS, GetStato(), GetDatabase());
    }
    core::TR_UnitaMisuraTempo *GetUnitaMisuraTempo() { return m_voci.UnitaTempo(m_UMI_TEM, GetStato(), GetDatabase()); }

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    // Copies every column of a TR_Dip_Ris (not its lookups).
    void CreaCopia(const core::TMyRecord &sorgente) override;
    // The children of "dipendenteRischio".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_DIP = 0;
    int m_COD_RIS = 0;
    int m_UMI_RIS = 0;
    QString m_VAL_RIS;
    int m_UMI_TEM = 0;
    int m_VAL_TEM = 0;
    QString m_NOT_RIS;
    int m_COD_AZI = 0;
    VociEsposizione m_voci;
};

class TRL_Dip_Ris : public TRL_SottoRecord<TR_Dip_Ris>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's code (COD_DIP) and company; exactly one with esattamenteUno.
    bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    bool CaricaPerFiltro(const core::TFiltroDipendenteRischio &filtro, bool esattamenteUno);
};

// One item of an employee's own surveillance programme: keys COD_DIP, COD_ESA, COD_SCA, COD_AZI.
class TR_Dip_Prg_Srv_San : public core::TMyRecord
{
public:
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

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;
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
    bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    bool CaricaPerFiltro(const core::TFiltroDipendentePSS &filtro, bool esattamenteUno);
};

// One own vaccination of an employee: keys COD_DIP, COD_VAC (its letter once loaded), COD_AZI.
class TR_Dip_Vaccinazioni : public core::TMyRecord
{
public:
    explicit TR_Dip_Vaccinazioni(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    // The vaccine 1 to 10 (stored as its letter, T to C).
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    // The obligation: 0 none, 1 'O', 2 'R', 3 'C'.
    int GetTIP_OBB() const { return m_TIP_OBB; }
    void SetTIP_OBB(int v) { m_TIP_OBB = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;
    // The children of "dipendenteVac".
    void ScriviXML(pugi::xml_node nodo) const;

private:
    int m_COD_DIP = 0;
    int m_COD_VAC = 0;
    int m_TIP_OBB = 0;
    int m_COD_AZI = 0;
};

class TRL_Dip_Vaccinazioni : public TRL_SottoRecord<TR_Dip_Vaccinazioni>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno);
    bool CaricaPerFiltro(const core::TFiltroDipendenteVaccinazione &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
