#pragma once

// The audiometry of a visit (VIS_AUDIO): the pure-tone thresholds of both ears by air and
// by bone conduction at eight frequencies (250 to 8000 Hz), the classes derived from them,
// the conditions of the test with the diagnosis, and the audiological questionnaire.

#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::core {
class RendererAudiogramma;
}

namespace pugi {
class xml_node;
}

namespace vorkan::records {


// The test environment: none, the silent booth, a quiet room.
inline constexpr int AmbienteNessuno = -1;

class TR_Vis_Audio : public TR_EsameVisita<TR_Vis_Audio>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_AUDIO";
    static constexpr int LarghezzaSoglia = 3;
    // The 72 columns in the order of the value list; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Audio> &Colonne();
    // The answers with their controls on the visit window, in table order (the company's
    // key aside); the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Audio>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Audio(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Thresholds in dB as typed, at most 3 characters: DD right air, DS left air, DDO
    // right bone, DSO left bone; 1 to 8 are 250, 500, 1000, 2000, 3000, 4000, 6000, 8000 Hz.
    QString GetDD1() const { return m_DD1; }
    void SetDD1(const QString &v) { m_DD1 = Taglia(&TR_Vis_Audio::m_DD1, v); }
    QString GetDD2() const { return m_DD2; }
    void SetDD2(const QString &v) { m_DD2 = Taglia(&TR_Vis_Audio::m_DD2, v); }
    QString GetDD3() const { return m_DD3; }
    void SetDD3(const QString &v) { m_DD3 = Taglia(&TR_Vis_Audio::m_DD3, v); }
    QString GetDD4() const { return m_DD4; }
    void SetDD4(const QString &v) { m_DD4 = Taglia(&TR_Vis_Audio::m_DD4, v); }
    QString GetDD5() const { return m_DD5; }
    void SetDD5(const QString &v) { m_DD5 = Taglia(&TR_Vis_Audio::m_DD5, v); }
    QString GetDD6() const { return m_DD6; }
    void SetDD6(const QString &v) { m_DD6 = Taglia(&TR_Vis_Audio::m_DD6, v); }
    QString GetDD7() const { return m_DD7; }
    void SetDD7(const QString &v) { m_DD7 = Taglia(&TR_Vis_Audio::m_DD7, v); }
    QString GetDD8() const { return m_DD8; }
    void SetDD8(const QString &v) { m_DD8 = Taglia(&TR_Vis_Audio::m_DD8, v); }
    QString GetDS1() const { return m_DS1; }
    void SetDS1(const QString &v) { m_DS1 = Taglia(&TR_Vis_Audio::m_DS1, v); }
    QString GetDS2() const { return m_DS2; }
    void SetDS2(const QString &v) { m_DS2 = Taglia(&TR_Vis_Audio::m_DS2, v); }
    QString GetDS3() const { return m_DS3; }
    void SetDS3(const QString &v) { m_DS3 = Taglia(&TR_Vis_Audio::m_DS3, v); }
    QString GetDS4() const { return m_DS4; }
    void SetDS4(const QString &v) { m_DS4 = Taglia(&TR_Vis_Audio::m_DS4, v); }
    QString GetDS5() const { return m_DS5; }
    void SetDS5(const QString &v) { m_DS5 = Taglia(&TR_Vis_Audio::m_DS5, v); }
    QString GetDS6() const { return m_DS6; }
    void SetDS6(const QString &v) { m_DS6 = Taglia(&TR_Vis_Audio::m_DS6, v); }
    QString GetDS7() const { return m_DS7; }
    void SetDS7(const QString &v) { m_DS7 = Taglia(&TR_Vis_Audio::m_DS7, v); }
    QString GetDS8() const { return m_DS8; }
    void SetDS8(const QString &v) { m_DS8 = Taglia(&TR_Vis_Audio::m_DS8, v); }
    QString GetDDO1() const { return m_DDO1; }
    void SetDDO1(const QString &v) { m_DDO1 = Taglia(&TR_Vis_Audio::m_DDO1, v); }
    QString GetDDO2() const { return m_DDO2; }
    void SetDDO2(const QString &v) { m_DDO2 = Taglia(&TR_Vis_Audio::m_DDO2, v); }
    QString GetDDO3() const { return m_DDO3; }
    void SetDDO3(const QString &v) { m_DDO3 = Taglia(&TR_Vis_Audio::m_DDO3, v); }
    QString GetDDO4() const { return m_DDO4; }
    void SetDDO4(const QString &v) { m_DDO4 = Taglia(&TR_Vis_Audio::m_DDO4, v); }
    QString GetDDO5() const { return m_DDO5; }
    void SetDDO5(const QString &v) { m_DDO5 = Taglia(&TR_Vis_Audio::m_DDO5, v); }
    QString GetDDO6() const { return m_DDO6; }
    void SetDDO6(const QString &v) { m_DDO6 = Taglia(&TR_Vis_Audio::m_DDO6, v); }
    QString GetDDO7() const { return m_DDO7; }
    void SetDDO7(const QString &v) { m_DDO7 = Taglia(&TR_Vis_Audio::m_DDO7, v); }
    QString GetDDO8() const { return m_DDO8; }
    void SetDDO8(const QString &v) { m_DDO8 = Taglia(&TR_Vis_Audio::m_DDO8, v); }
    QString GetDSO1() const { return m_DSO1; }
    void SetDSO1(const QString &v) { m_DSO1 = Taglia(&TR_Vis_Audio::m_DSO1, v); }
    QString GetDSO2() const { return m_DSO2; }
    void SetDSO2(const QString &v) { m_DSO2 = Taglia(&TR_Vis_Audio::m_DSO2, v); }
    QString GetDSO3() const { return m_DSO3; }
    void SetDSO3(const QString &v) { m_DSO3 = Taglia(&TR_Vis_Audio::m_DSO3, v); }
    QString GetDSO4() const { return m_DSO4; }
    void SetDSO4(const QString &v) { m_DSO4 = Taglia(&TR_Vis_Audio::m_DSO4, v); }
    QString GetDSO5() const { return m_DSO5; }
    void SetDSO5(const QString &v) { m_DSO5 = Taglia(&TR_Vis_Audio::m_DSO5, v); }
    QString GetDSO6() const { return m_DSO6; }
    void SetDSO6(const QString &v) { m_DSO6 = Taglia(&TR_Vis_Audio::m_DSO6, v); }
    QString GetDSO7() const { return m_DSO7; }
    void SetDSO7(const QString &v) { m_DSO7 = Taglia(&TR_Vis_Audio::m_DSO7, v); }
    QString GetDSO8() const { return m_DSO8; }
    void SetDSO8(const QString &v) { m_DSO8 = Taglia(&TR_Vis_Audio::m_DSO8, v); }
    int GetMER() const { return m_MER; }
    void SetMER(int v) { m_MER = v; }
    int GetMERS() const { return m_MERS; }
    void SetMERS(int v) { m_MERS = v; }
    QString GetMERLUZZI() const { return m_MERLUZZI; }
    void SetMERLUZZI(const QString &v) { m_MERLUZZI = Taglia(&TR_Vis_Audio::m_MERLUZZI, v); }
    // AmbienteNessuno, 0 "Cabina silente", 1 "Ambiente silenzioso".
    int GetAMBIENTE() const { return m_AMBIENTE; }
    void SetAMBIENTE(int v) { m_AMBIENTE = v; }
    bool GetRAFFREDDORE() const { return m_RAFFREDDORE; }
    void SetRAFFREDDORE(bool v) { m_RAFFREDDORE = v; }
    // The earwax plug: right ear, left ear, none; stored as three S/N letters in that order.
    bool GetTappoCerumeDx() const { return m_TAPPO_CERUME.at(0) == u'S'; }
    void SetTappoCerumeDx(bool v) { m_TAPPO_CERUME[0] = v ? u'S' : u'N'; }
    bool GetTappoCerumeSx() const { return m_TAPPO_CERUME.at(1) == u'S'; }
    void SetTappoCerumeSx(bool v) { m_TAPPO_CERUME[1] = v ? u'S' : u'N'; }
    bool GetTappoCerumeNo() const { return m_TAPPO_CERUME.at(2) == u'S'; }
    void SetTappoCerumeNo(bool v) { m_TAPPO_CERUME[2] = v ? u'S' : u'N'; }
    QString GetDIAGN() const { return m_DIAGN; }
    void SetDIAGN(const QString &v) { m_DIAGN = Taglia(&TR_Vis_Audio::m_DIAGN, v); }
    int GetALB_BEA() const { return m_ALB_BEA; }
    void SetALB_BEA(int v) { m_ALB_BEA = v; }
    QString GetMPB_DX() const { return m_MPB_DX; }
    void SetMPB_DX(const QString &v) { m_MPB_DX = Taglia(&TR_Vis_Audio::m_MPB_DX, v); }
    QString GetMPB_SX() const { return m_MPB_SX; }
    void SetMPB_SX(const QString &v) { m_MPB_SX = Taglia(&TR_Vis_Audio::m_MPB_SX, v); }
    // Three-state answers: 0 not answered, 1 yes, 2 no. Coded answers: 0 none.
    int GetRIP_ACU() const { return m_RIP_ACU; }
    void SetRIP_ACU(int v) { m_RIP_ACU = v; }
    int GetORE_RIP_ACU() const { return m_ORE_RIP_ACU; }
    void SetORE_RIP_ACU(int v) { m_ORE_RIP_ACU = v; }
    int GetVA_VO() const { return m_VA_VO; }
    void SetVA_VO(int v) { m_VA_VO = v; }
    int GetRSM_RIS() const { return m_RSM_RIS; }
    void SetRSM_RIS(int v) { m_RSM_RIS = v; }
    int GetESP_FRU() const { return m_ESP_FRU; }
    void SetESP_FRU(int v) { m_ESP_FRU = v; }
    int GetSOF_OTI() const { return m_SOF_OTI; }
    void SetSOF_OTI(int v) { m_SOF_OTI = v; }
    int GetSOT_DOV() const { return m_SOT_DOV; }
    void SetSOT_DOV(int v) { m_SOT_DOV = v; }
    int GetSOT_ETA() const { return m_SOT_ETA; }
    void SetSOT_ETA(int v) { m_SOT_ETA = v; }
    int GetINT_CHI() const { return m_INT_CHI; }
    void SetINT_CHI(int v) { m_INT_CHI = v; }
    int GetTRA_CRA() const { return m_TRA_CRA; }
    void SetTRA_CRA(int v) { m_TRA_CRA = v; }
    int GetMAL_ORE() const { return m_MAL_ORE; }
    void SetMAL_ORE(int v) { m_MAL_ORE = v; }
    QString GetMAL_QUA() const { return m_MAL_QUA; }
    void SetMAL_QUA(const QString &v) { m_MAL_QUA = v; }
    int GetUFD_STR() const { return m_UFD_STR; }
    void SetUFD_STR(int v) { m_UFD_STR = v; }
    int GetUFD_CHI() const { return m_UFD_CHI; }
    void SetUFD_CHI(int v) { m_UFD_CHI = v; }
    int GetUFD_AAM() const { return m_UFD_AAM; }
    void SetUFD_AAM(int v) { m_UFD_AAM = v; }
    int GetUFD_SAL() const { return m_UFD_SAL; }
    void SetUFD_SAL(int v) { m_UFD_SAL = v; }
    int GetUFD_DIU() const { return m_UFD_DIU; }
    void SetUFD_DIU(int v) { m_UFD_DIU = v; }
    int GetESP_AGO() const { return m_ESP_AGO; }
    void SetESP_AGO(int v) { m_ESP_AGO = v; }
    QString GetAGO_QUA() const { return m_AGO_QUA; }
    void SetAGO_QUA(const QString &v) { m_AGO_QUA = v; }
    int GetUSA_INS() const { return m_USA_INS; }
    void SetUSA_INS(int v) { m_USA_INS = v; }
    int GetUSA_CUF() const { return m_USA_CUF; }
    void SetUSA_CUF(int v) { m_USA_CUF = v; }
    int GetSEC_UDI() const { return m_SEC_UDI; }
    void SetSEC_UDI(int v) { m_SEC_UDI = v; }
    QString GetTEM_CAL() const { return m_TEM_CAL; }
    void SetTEM_CAL(const QString &v) { m_TEM_CAL = v; }
    int GetCAL_INS() const { return m_CAL_INS; }
    void SetCAL_INS(int v) { m_CAL_INS = v; }
    int GetRON_SIB() const { return m_RON_SIB; }
    void SetRON_SIB(int v) { m_RON_SIB = v; }
    int GetRON_QUA() const { return m_RON_QUA; }
    void SetRON_QUA(int v) { m_RON_QUA = v; }
    QString GetALT_DIS() const { return m_ALT_DIS; }
    void SetALT_DIS(const QString &v) { m_ALT_DIS = v; }
    QString GetNOT_SCA() const { return m_NOT_SCA; }
    void SetNOT_SCA(const QString &v) { m_NOT_SCA = v; }

    // The 72 children of "audiometria", coded answers as their numbers.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children; a missing or
    // empty "Ambiente" is no environment.
    static std::unique_ptr<TR_Vis_Audio> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                  core::Database *db = nullptr);
    // Copies every differing child's field from the imported record, logging
    // "Visita - Audio - " + element + " modificata"; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Audio &importato, QStringList *log);

    // The lines of the audiometry document (keys as the template's bookmarks), appended
    // to `righe`, and the audiogram drawn by `renderer` (built around this record by the
    // caller) into a new file whose path goes
    // to `percorsoImmagine`; the caller deletes it once the document is written. The town
    // of issue is the practice's (comuneTitolare) or that of the employee's workplace.
    // False, with nothing appended and the reason as last error, when the visit, its
    // employee, department or company cannot be read, or the picture cannot be drawn.
    [[nodiscard]] bool ValoriStampa(bool comuneTitolare, QStringList &righe, QString &percorsoImmagine,
                                    bool intestazione, core::RendererAudiogramma &renderer);

private:
    int m_COD_VIS = 0;
    QString m_DD1;
    QString m_DD2;
    QString m_DD3;
    QString m_DD4;
    QString m_DD5;
    QString m_DD6;
    QString m_DD7;
    QString m_DD8;
    QString m_DS1;
    QString m_DS2;
    QString m_DS3;
    QString m_DS4;
    QString m_DS5;
    QString m_DS6;
    QString m_DS7;
    QString m_DS8;
    QString m_DDO1;
    QString m_DDO2;
    QString m_DDO3;
    QString m_DDO4;
    QString m_DDO5;
    QString m_DDO6;
    QString m_DDO7;
    QString m_DDO8;
    QString m_DSO1;
    QString m_DSO2;
    QString m_DSO3;
    QString m_DSO4;
    QString m_DSO5;
    QString m_DSO6;
    QString m_DSO7;
    QString m_DSO8;
    int m_MER = 0;
    int m_MERS = 0;
    QString m_MERLUZZI;
    int m_AMBIENTE = AmbienteNessuno;
    bool m_RAFFREDDORE = false;
    QString m_TAPPO_CERUME = u"NNN"_qs;
    QString m_DIAGN;
    int m_ALB_BEA = 0;
    int m_COD_AZI = 0;
    QString m_MPB_DX;
    QString m_MPB_SX;
    int m_RIP_ACU = 0;
    int m_ORE_RIP_ACU = 0;
    int m_VA_VO = 0;
    int m_RSM_RIS = 0;
    int m_ESP_FRU = 0;
    int m_SOF_OTI = 0;
    int m_SOT_DOV = 0;
    int m_SOT_ETA = 0;
    int m_INT_CHI = 0;
    int m_TRA_CRA = 0;
    int m_MAL_ORE = 0;
    QString m_MAL_QUA;
    int m_UFD_STR = 0;
    int m_UFD_CHI = 0;
    int m_UFD_AAM = 0;
    int m_UFD_SAL = 0;
    int m_UFD_DIU = 0;
    int m_ESP_AGO = 0;
    QString m_AGO_QUA;
    int m_USA_INS = 0;
    int m_USA_CUF = 0;
    int m_SEC_UDI = 0;
    QString m_TEM_CAL;
    int m_CAL_INS = 0;
    int m_RON_SIB = 0;
    int m_RON_QUA = 0;
    QString m_ALT_DIS;
    QString m_NOT_SCA;
};

class TRL_Vis_Audio : public TRL_EsameVisita<TR_Vis_Audio>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
