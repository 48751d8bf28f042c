#pragma once

// The personal, physiological anamnesis of a visit (VIS_ANAM_PER): one row per visit.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// Keys COD_VIS and COD_AZI. A new record (state 1) takes the 25 presets of the
// practice's single DEF_ANAM_PER row (none with zero or several rows). Most columns are codes of the practice's code tables, each
// with the accessor of its entry; AVIS, USO_DRO, ASMIGE, RINOC, DERMA and DIS_ELE are
// three-state flags (0 not set, 1 yes, 2 no).
class TR_Vis_Anam_Per : public core::RecordConColonne<TR_Vis_Anam_Per>
{
public:
    static constexpr int LunghezzaHOBBY = 100;

    static const core::TabellaColonne<TR_Vis_Anam_Per> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Anam_Per(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Anam_Per() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetPARTO() const { return m_PARTO; }
    void SetPARTO(int v) { m_PARTO = v; }
    int GetSVI_PSI() const { return m_SVI_PSI; }
    void SetSVI_PSI(int v) { m_SVI_PSI = v; }
    int GetATT_FIS() const { return m_ATT_FIS; }
    void SetATT_FIS(int v) { m_ATT_FIS = v; }
    double GetATT_MOT() const { return m_ATT_MOT; }
    void SetATT_MOT(double v) { m_ATT_MOT = v; }
    int GetFOR_MAN() const { return m_FOR_MAN; }
    void SetFOR_MAN(int v) { m_FOR_MAN = v; }
    int GetPOR_FRV() const { return m_POR_FRV; }
    void SetPOR_FRV(int v) { m_POR_FRV = v; }
    int GetCAFFE() const { return m_CAFFE; }
    void SetCAFFE(int v) { m_CAFFE = v; }
    int GetBEVIT() const { return m_BEVIT; }
    void SetBEVIT(int v) { m_BEVIT = v; }
    int GetFUMAT() const { return m_FUMAT; }
    void SetFUMAT(int v) { m_FUMAT = v; }
    int GetALV_REG() const { return m_ALV_REG; }
    void SetALV_REG(int v) { m_ALV_REG = v; }
    QString GetHOBBY() const { return m_HOBBY; }
    void SetHOBBY(const QString &v) { m_HOBBY = Taglia(&TR_Vis_Anam_Per::m_HOBBY, v); }
    int GetGRUPPO() const { return m_GRUPPO; }
    void SetGRUPPO(int v) { m_GRUPPO = v; }
    int GetRH() const { return m_RH; }
    void SetRH(int v) { m_RH = v; }
    int GetAVIS() const { return m_AVIS; }
    void SetAVIS(int v) { m_AVIS = v; }
    int GetDIU_REG() const { return m_DIU_REG; }
    void SetDIU_REG(int v) { m_DIU_REG = v; }
    int GetSONNO() const { return m_SONNO; }
    void SetSONNO(int v) { m_SONNO = v; }
    int GetUSO_FAR() const { return m_USO_FAR; }
    void SetUSO_FAR(int v) { m_USO_FAR = v; }
    int GetMENAR() const { return m_MENAR; }
    void SetMENAR(int v) { m_MENAR = v; }
    int GetMENOP() const { return m_MENOP; }
    void SetMENOP(int v) { m_MENOP = v; }
    int GetABORT_S() const { return m_ABORT_S; }
    void SetABORT_S(int v) { m_ABORT_S = v; }
    int GetMESTR() const { return m_MESTR; }
    void SetMESTR(int v) { m_MESTR = v; }
    int GetGRAVI() const { return m_GRAVI; }
    void SetGRAVI(int v) { m_GRAVI = v; }
    int GetABORT_V() const { return m_ABORT_V; }
    void SetABORT_V(int v) { m_ABORT_V = v; }
    int GetCONTR() const { return m_CONTR; }
    void SetCONTR(int v) { m_CONTR = v; }
    int GetCON_GEN() const { return m_CON_GEN; }
    void SetCON_GEN(int v) { m_CON_GEN = v; }
    int GetSTR_SCH() const { return m_STR_SCH; }
    void SetSTR_SCH(int v) { m_STR_SCH = v; }
    int GetSTATURA() const { return m_STATURA; }
    void SetSTATURA(int v) { m_STATURA = v; }
    int GetUNI_ALC() const { return m_UNI_ALC; }
    void SetUNI_ALC(int v) { m_UNI_ALC = v; }
    QString GetFARMACI() const { return m_FARMACI; }
    void SetFARMACI(const QString &v) { m_FARMACI = v; }
    int GetPAR_TER() const { return m_PAR_TER; }
    void SetPAR_TER(int v) { m_PAR_TER = v; }
    int GetPAR_PRE() const { return m_PAR_PRE; }
    void SetPAR_PRE(int v) { m_PAR_PRE = v; }
    int GetFIG_VIV() const { return m_FIG_VIV; }
    void SetFIG_VIV(int v) { m_FIG_VIV = v; }
    int GetDIGEST() const { return m_DIGEST; }
    void SetDIGEST(int v) { m_DIGEST = v; }
    int GetUSO_DRO() const { return m_USO_DRO; }
    void SetUSO_DRO(int v) { m_USO_DRO = v; }
    int GetASMIGE() const { return m_ASMIGE; }
    void SetASMIGE(int v) { m_ASMIGE = v; }
    int GetRINOC() const { return m_RINOC; }
    void SetRINOC(int v) { m_RINOC = v; }
    int GetDERMA() const { return m_DERMA; }
    void SetDERMA(int v) { m_DERMA = v; }
    QString GetDET_DRO() const { return m_DET_DRO; }
    void SetDET_DRO(const QString &v) { m_DET_DRO = v; }
    int GetDIS_ELE() const { return m_DIS_ELE; }
    void SetDIS_ELE(int v) { m_DIS_ELE = v; }
    QString GetDES_DIS() const { return m_DES_DIS; }
    void SetDES_DIS(const QString &v) { m_DES_DIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    core::TR_Parto *GetParto() { return voce<core::TR_Parto>(0, m_PARTO); }
    core::TR_SviluppoPsicofisico *GetSviluppoPsicofisico() { return voce<core::TR_SviluppoPsicofisico>(1, m_SVI_PSI); }
    core::TR_AttivitaFisica *GetAttivitaFisica() { return voce<core::TR_AttivitaFisica>(2, m_ATT_FIS); }
    core::TR_Mangiatore *GetMangiatore() { return voce<core::TR_Mangiatore>(3, m_FOR_MAN); }
    core::TR_Caffe *GetCaffe() { return voce<core::TR_Caffe>(4, m_CAFFE); }
    core::TR_Bevitore *GetBevitore() { return voce<core::TR_Bevitore>(5, m_BEVIT); }
    core::TR_Fumatore *GetFumatore() { return voce<core::TR_Fumatore>(6, m_FUMAT); }
    core::TR_AlvoRegolare *GetAlvoRegolare() { return voce<core::TR_AlvoRegolare>(7, m_ALV_REG); }
    core::TR_GruppoSanguigno *GetGruppoSanguigno() { return voce<core::TR_GruppoSanguigno>(8, m_GRUPPO); }
    core::TR_RH *GetRH() { return voce<core::TR_RH>(9, m_RH); }
    core::TR_Diuresi *GetDiuresi() { return voce<core::TR_Diuresi>(10, m_DIU_REG); }
    core::TR_Sonno *GetSonno() { return voce<core::TR_Sonno>(11, m_SONNO); }
    core::TR_UsoFarmaci *GetUsoFarmaci() { return voce<core::TR_UsoFarmaci>(12, m_USO_FAR); }
    core::TR_Menarca *GetMenarca() { return voce<core::TR_Menarca>(13, m_MENAR); }
    core::TR_Menopausa *GetMenopausa() { return voce<core::TR_Menopausa>(14, m_MENOP); }
    core::TR_Aborti *GetAbortiSpontanei() { return voce<core::TR_Aborti>(15, m_ABORT_S); }
    core::TR_Mestruazioni *GetMestruazioni() { return voce<core::TR_Mestruazioni>(16, m_MESTR); }
    core::TR_Gravidanza *GetGravidanza() { return voce<core::TR_Gravidanza>(17, m_GRAVI); }
    core::TR_Aborti *GetAbortiVolontari() { return voce<core::TR_Aborti>(18, m_ABORT_V); }
    core::TR_UsoContraccettivi *GetUsoContraccettivi() { return voce<core::TR_UsoContraccettivi>(19, m_CONTR); }
    core::TR_CondizioniGenerali *GetCondizioniGenerali() { return voce<core::TR_CondizioniGenerali>(20, m_CON_GEN); }
    core::TR_StrutturaScheletrica *GetStrutturaScheletrica()
    {
        return voce<core::TR_StrutturaScheletrica>(21, m_STR_SCH);
    }
    core::TR_Digestione *GetDigestione() { return voce<core::TR_Digestione>(22, m_DIGEST); }

    // The children of "anamnesiPersonale" in column order: codes as their entries'
    // descriptions (from the cache when one is given), the motor activity with a decimal
    // comma. False, with nothing written and the reason as last error, when a code table
    // cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache = nullptr);
    // A new record (state 1) of the visit and company from its element: descriptions
    // become this archive's codes, an entry inserted when new. An entry that can be
    // neither found nor added is the new record's last error (the import then stops).
    static std::unique_ptr<TR_Vis_Anam_Per> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     core::Database *db = nullptr);
    // Copies into this stored record every column of the imported one that differs, with
    // its line in the log; 2 when one differed, 1 otherwise. FARMACI whatever its line ends.
    int ConfrontaImportazione(const TR_Vis_Anam_Per &importato, QStringList *log);

private:
    // A new row starts from the practice's preset personal anamnesis (DEF_ANAM_PER),
    // when it holds exactly one row.
    void prendiPredefiniti();
    // The entry of the i-th code column, re-read for its current code.
    template<class T> T *voce(size_t i, int codice);

    int m_COD_VIS = 0;
    int m_PARTO = 0;
    int m_SVI_PSI = 0;
    int m_ATT_FIS = 0;
    double m_ATT_MOT = 0.0;
    int m_FOR_MAN = 0;
    int m_POR_FRV = 0;
    int m_CAFFE = 0;
    int m_BEVIT = 0;
    int m_FUMAT = 0;
    int m_ALV_REG = 0;
    QString m_HOBBY;
    int m_GRUPPO = 0;
    int m_RH = 0;
    int m_AVIS = 0;
    int m_DIU_REG = 0;
    int m_SONNO = 0;
    int m_USO_FAR = 0;
    int m_MENAR = 0;
    int m_MENOP = 0;
    int m_ABORT_S = 0;
    int m_MESTR = 0;
    int m_GRAVI = 0;
    int m_ABORT_V = 0;
    int m_CONTR = 0;
    int m_CON_GEN = 0;
    int m_STR_SCH = 0;
    int m_STATURA = 0;
    int m_UNI_ALC = 0;
    QString m_FARMACI;
    int m_PAR_TER = 0;
    int m_PAR_PRE = 0;
    int m_FIG_VIV = 0;
    int m_DIGEST = 0;
    int m_USO_DRO = 0;
    int m_ASMIGE = 0;
    int m_RINOC = 0;
    int m_DERMA = 0;
    QString m_DET_DRO;
    int m_DIS_ELE = 0;
    QString m_DES_DIS;
    int m_COD_AZI = 0;
    std::array<std::unique_ptr<core::TR_Tabelle>, 23> m_voci;
};

template<class T> T *TR_Vis_Anam_Per::voce(size_t i, int codice)
{
    auto &slot = m_voci.at(i);
    if (!slot)
        slot = std::make_unique<T>(GetStato(), GetDatabase());
    RileggiVoce(*slot, codice);
    // The slot was made as a T by this accessor alone.
    return static_cast<T *>(slot.get());
}

class TRL_Vis_Anam_Per : public TRL_SottoRecord<TR_Vis_Anam_Per>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno)
    {
        return CaricaPerVisitaECondizione(u"VIS_ANAM_PER"_qs, filtro, esattamenteUno);
    }
    // Deletes the rows of the filter's visit and company (both required, see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro)
    {
        return CancellaRigheVisita(u"VIS_ANAM_PER"_qs, filtro);
    }
};

} // namespace vorkan::records
