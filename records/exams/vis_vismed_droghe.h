#pragma once

// The medical visit for the identification of drug use (VIS_VM_DROGHE): the reason of
// the check, the employee's history as free texts, symptoms and signs answered yes or no
// (three-state: 0 not answered, 1 yes "S", 2 no "N"), notes and therapies, and the coded
// neurological items. Printed as document 35.

#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_VisMed_Droghe : public TR_EsameVisita<TR_Vis_VisMed_Droghe>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_VM_DROGHE";
    static constexpr int LunghezzaTesto = 255;
    // The columns in the order of the value list; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_VisMed_Droghe> &Colonne();
    // The fields with their controls on the visit window and their bookmarks, in table
    // order; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_VisMed_Droghe>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_VisMed_Droghe(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_VisMed_Droghe() override;

    // The texts keep their first 255 characters.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetPS_ACC() const { return m_PS_ACC; }
    void SetPS_ACC(int v) { m_PS_ACC = v; }
    QString GetPS_MOT() const { return m_PS_MOT; }
    void SetPS_MOT(const QString &v) { m_PS_MOT = Taglia(&TR_Vis_VisMed_Droghe::m_PS_MOT, v); }
    QString GetRICOVERI() const { return m_RICOVERI; }
    void SetRICOVERI(const QString &v) { m_RICOVERI = Taglia(&TR_Vis_VisMed_Droghe::m_RICOVERI, v); }
    QString GetASS_MAL() const { return m_ASS_MAL; }
    void SetASS_MAL(const QString &v) { m_ASS_MAL = Taglia(&TR_Vis_VisMed_Droghe::m_ASS_MAL, v); }
    QString GetINFORT() const { return m_INFORT; }
    void SetINFORT(const QString &v) { m_INFORT = Taglia(&TR_Vis_VisMed_Droghe::m_INFORT, v); }
    QString GetRIT_PAT() const { return m_RIT_PAT; }
    void SetRIT_PAT(const QString &v) { m_RIT_PAT = Taglia(&TR_Vis_VisMed_Droghe::m_RIT_PAT, v); }
    QString GetDOC_SAN() const { return m_DOC_SAN; }
    void SetDOC_SAN(const QString &v) { m_DOC_SAN = Taglia(&TR_Vis_VisMed_Droghe::m_DOC_SAN, v); }
    QString GetSEGNAL() const { return m_SEGNAL; }
    void SetSEGNAL(const QString &v) { m_SEGNAL = Taglia(&TR_Vis_VisMed_Droghe::m_SEGNAL, v); }
    int GetTIP_ACC() const { return m_TIP_ACC; }
    void SetTIP_ACC(int v) { m_TIP_ACC = v; }
    int GetNAUSEA() const { return m_NAUSEA; }
    void SetNAUSEA(int v) { m_NAUSEA = v; }
    int GetVOMITO() const { return m_VOMITO; }
    void SetVOMITO(int v) { m_VOMITO = v; }
    int GetINSONN() const { return m_INSONN; }
    void SetINSONN(int v) { m_INSONN = v; }
    int GetSONNOL() const { return m_SONNOL; }
    void SetSONNOL(int v) { m_SONNOL = v; }
    int GetANSIA() const { return m_ANSIA; }
    void SetANSIA(int v) { m_ANSIA = v; }
    int GetAGITAZ() const { return m_AGITAZ; }
    void SetAGITAZ(int v) { m_AGITAZ = v; }
    int GetTABAGI() const { return m_TABAGI; }
    void SetTABAGI(int v) { m_TABAGI = v; }
    int GetSUDORA() const { return m_SUDORA; }
    void SetSUDORA(int v) { m_SUDORA = v; }
    int GetORRIPI() const { return m_ORRIPI; }
    void SetORRIPI(int v) { m_ORRIPI = v; }
    int GetAPPETI() const { return m_APPETI; }
    void SetAPPETI(int v) { m_APPETI = v; }
    int GetTUR_MNE() const { return m_TUR_MNE; }
    void SetTUR_MNE(int v) { m_TUR_MNE = v; }
    int GetPER_COL() const { return m_PER_COL; }
    void SetPER_COL(int v) { m_PER_COL = v; }
    int GetIGI_PER() const { return m_IGI_PER; }
    void SetIGI_PER(int v) { m_IGI_PER = v; }
    int GetAPN_NOT() const { return m_APN_NOT; }
    void SetAPN_NOT(int v) { m_APN_NOT = v; }
    QString GetNOT_VMT() const { return m_NOT_VMT; }
    void SetNOT_VMT(const QString &v) { m_NOT_VMT = v; }
    QString GetTER_FAR() const { return m_TER_FAR; }
    void SetTER_FAR(const QString &v) { m_TER_FAR = v; }
    int GetPRE_PIL() const { return m_PRE_PIL; }
    void SetPRE_PIL(int v) { m_PRE_PIL = v; }
    int GetMUC_IPE() const { return m_MUC_IPE; }
    void SetMUC_IPE(int v) { m_MUC_IPE = v; }
    int GetPER_SET() const { return m_PER_SET; }
    void SetPER_SET(int v) { m_PER_SET = v; }
    int GetALITOSI() const { return m_ALITOSI; }
    void SetALITOSI(int v) { m_ALITOSI = v; }
    int GetCIC_N_C() const { return m_CIC_N_C; }
    void SetCIC_N_C(int v) { m_CIC_N_C = v; }
    int GetUST_BRU() const { return m_UST_BRU; }
    void SetUST_BRU(int v) { m_UST_BRU = v; }
    int GetVENIPUN() const { return m_VENIPUN; }
    void SetVENIPUN(int v) { m_VENIPUN = v; }
    int GetTATOO() const { return m_TATOO; }
    void SetTATOO(int v) { m_TATOO = v; }
    int GetPIERCIN() const { return m_PIERCIN; }
    void SetPIERCIN(int v) { m_PIERCIN = v; }
    int GetSPI_NEV() const { return m_SPI_NEV; }
    void SetSPI_NEV(int v) { m_SPI_NEV = v; }
    int GetPUP_REA() const { return m_PUP_REA; }
    void SetPUP_REA(int v) { m_PUP_REA = v; }
    int GetISOCORI() const { return m_ISOCORI; }
    void SetISOCORI(int v) { m_ISOCORI = v; }
    int GetANISOCO() const { return m_ANISOCO; }
    void SetANISOCO(int v) { m_ANISOCO = v; }
    int GetMIOSI() const { return m_MIOSI; }
    void SetMIOSI(int v) { m_MIOSI = v; }
    int GetMIDRIAS() const { return m_MIDRIAS; }
    void SetMIDRIAS(int v) { m_MIDRIAS = v; }
    int GetIPE_CON() const { return m_IPE_CON; }
    void SetIPE_CON(int v) { m_IPE_CON = v; }
    int GetROT() const { return m_ROT; }
    void SetROT(int v) { m_ROT = v; }
    int GetROMBERG() const { return m_ROMBERG; }
    void SetROMBERG(int v) { m_ROMBERG = v; }
    int GetLINGUAG() const { return m_LINGUAG; }
    void SetLINGUAG(int v) { m_LINGUAG = v; }
    int GetPR_IN_N() const { return m_PR_IN_N; }
    void SetPR_IN_N(int v) { m_PR_IN_N = v; }
    int GetMARCIA() const { return m_MARCIA; }
    void SetMARCIA(int v) { m_MARCIA = v; }
    int GetACROMET() const { return m_ACROMET; }
    void SetACROMET(int v) { m_ACROMET = v; }
    int GetOR_SP_T() const { return m_OR_SP_T; }
    void SetOR_SP_T(int v) { m_OR_SP_T = v; }
    int GetSENSORI() const { return m_SENSORI; }
    void SetSENSORI(int v) { m_SENSORI = v; }

    // Copies every differing field, the reason of the check first, each with its line in
    // the log when one is given; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_VisMed_Droghe &importato, QStringList *log);
    // The children of "visMedDroghe", the reason of the check first.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children; a letter no
    // converter knows reads as 0.
    static std::unique_ptr<TR_Vis_VisMed_Droghe> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                          int codiceVisita, core::Database *db = nullptr);

    // The bookmark lines of document 35, appended to `righe`; the place of the visit is
    // the installation owner's town with comuneDottore, else the site of the employee's
    // department.
    void ValoriStampa(bool comuneDottore, QStringList &righe);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_PS_ACC = 0;
    QString m_PS_MOT;
    QString m_RICOVERI;
    QString m_ASS_MAL;
    QString m_INFORT;
    QString m_RIT_PAT;
    QString m_DOC_SAN;
    QString m_SEGNAL;
    int m_TIP_ACC = 0;
    int m_NAUSEA = 0;
    int m_VOMITO = 0;
    int m_INSONN = 0;
    int m_SONNOL = 0;
    int m_ANSIA = 0;
    int m_AGITAZ = 0;
    int m_TABAGI = 0;
    int m_SUDORA = 0;
    int m_ORRIPI = 0;
    int m_APPETI = 0;
    int m_TUR_MNE = 0;
    int m_PER_COL = 0;
    int m_IGI_PER = 0;
    int m_APN_NOT = 0;
    QString m_NOT_VMT;
    QString m_TER_FAR;
    int m_PRE_PIL = 0;
    int m_MUC_IPE = 0;
    int m_PER_SET = 0;
    int m_ALITOSI = 0;
    int m_CIC_N_C = 0;
    int m_UST_BRU = 0;
    int m_VENIPUN = 0;
    int m_TATOO = 0;
    int m_PIERCIN = 0;
    int m_SPI_NEV = 0;
    int m_PUP_REA = 0;
    int m_ISOCORI = 0;
    int m_ANISOCO = 0;
    int m_MIOSI = 0;
    int m_MIDRIAS = 0;
    int m_IPE_CON = 0;
    int m_ROT = 0;
    int m_ROMBERG = 0;
    int m_LINGUAG = 0;
    int m_PR_IN_N = 0;
    int m_MARCIA = 0;
    int m_ACROMET = 0;
    int m_OR_SP_T = 0;
    int m_SENSORI = 0;
};

class TRL_Vis_VisMed_Droghe : public TRL_EsameVisita<TR_Vis_VisMed_Droghe>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
