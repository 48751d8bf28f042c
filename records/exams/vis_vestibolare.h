#pragma once

// The vestibular exam of a visit (VIS_VEST): ten free-text findings (history, nystagmus,
// finger-to-nose deviation, Romberg, indication, gait, Hallpike, Fukuda, conclusions) and
// nine short answers of the vertigo history and of two manoeuvres, free texts of which the
// print recognises only the exact answers. Printed as document 83 "Vestibolare".

#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Vestibolare : public TR_EsameVisita<TR_Vis_Vestibolare>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_VEST";
    static constexpr int LunghezzaRisposta = 50;
    // COD_VIS, COD_AZI, the ten findings, the nine answers; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Vestibolare> &Colonne();
    // The nineteen fields with their controls on the visit's page and their bookmarks, in
    // table order; the columns and the printed fields are made from them. The indication
    // has no control and no bookmark.
    static const std::vector<CampoModulo<TR_Vis_Vestibolare>> &Campi();
    // The page's two tabs, as the controls' group: the examination and the vertigo history.
    static constexpr int SchedaEsame = 1;
    static constexpr int SchedaAnamnesi = 2;
    // The answers' place among the printed fields: after the date of issue.
    static constexpr int PrimaRispostaStampata = 9;

    // nullptr is the data module's database.
    explicit TR_Vis_Vestibolare(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Vestibolare() override;

    // The answers keep their first 50 characters.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetANA_VES() const { return m_ANA_VES; }
    void SetANA_VES(const QString &v) { m_ANA_VES = v; }
    QString GetNIS_SPO() const { return m_NIS_SPO; }
    void SetNIS_SPO(const QString &v) { m_NIS_SPO = v; }
    QString GetNIS_POS() const { return m_NIS_POS; }
    void SetNIS_POS(const QString &v) { m_NIS_POS = v; }
    QString GetDEV_INN() const { return m_DEV_INN; }
    void SetDEV_INN(const QString &v) { m_DEV_INN = v; }
    QString GetROMBERG() const { return m_ROMBERG; }
    void SetROMBERG(const QString &v) { m_ROMBERG = v; }
    QString GetINDICAZ() const { return m_INDICAZ; }
    void SetINDICAZ(const QString &v) { m_INDICAZ = v; }
    QString GetMARCIA() const { return m_MARCIA; }
    void SetMARCIA(const QString &v) { m_MARCIA = v; }
    QString GetMAN_HAL() const { return m_MAN_HAL; }
    void SetMAN_HAL(const QString &v) { m_MAN_HAL = v; }
    QString GetTES_FUK() const { return m_TES_FUK; }
    void SetTES_FUK(const QString &v) { m_TES_FUK = v; }
    QString GetCONCLUS() const { return m_CONCLUS; }
    void SetCONCLUS(const QString &v) { m_CONCLUS = v; }
    QString GetPER_EQUI() const { return m_PER_EQUI; }
    void SetPER_EQUI(const QString &v) { m_PER_EQUI = Taglia(&TR_Vis_Vestibolare::m_PER_EQUI, v); }
    QString GetPE_IN_CA() const { return m_PE_IN_CA; }
    void SetPE_IN_CA(const QString &v) { m_PE_IN_CA = Taglia(&TR_Vis_Vestibolare::m_PE_IN_CA, v); }
    QString GetPC_SC_SO() const { return m_PC_SC_SO; }
    void SetPC_SC_SO(const QString &v) { m_PC_SC_SO = Taglia(&TR_Vis_Vestibolare::m_PC_SC_SO, v); }
    QString GetDIS_UDIT() const { return m_DIS_UDIT; }
    void SetDIS_UDIT(const QString &v) { m_DIS_UDIT = Taglia(&TR_Vis_Vestibolare::m_DIS_UDIT, v); }
    QString GetVE_SO_OG() const { return m_VE_SO_OG; }
    void SetVE_SO_OG(const QString &v) { m_VE_SO_OG = Taglia(&TR_Vis_Vestibolare::m_VE_SO_OG, v); }
    QString GetMO_CA_MP() const { return m_MO_CA_MP; }
    void SetMO_CA_MP(const QString &v) { m_MO_CA_MP = Taglia(&TR_Vis_Vestibolare::m_MO_CA_MP, v); }
    QString GetDUR_VERT() const { return m_DUR_VERT; }
    void SetDUR_VERT(const QString &v) { m_DUR_VERT = Taglia(&TR_Vis_Vestibolare::m_DUR_VERT, v); }
    QString GetMAN_ROMB() const { return m_MAN_ROMB; }
    void SetMAN_ROMB(const QString &v) { m_MAN_ROMB = Taglia(&TR_Vis_Vestibolare::m_MAN_ROMB, v); }
    QString GetPR_IN_NA() const { return m_PR_IN_NA; }
    void SetPR_IN_NA(const QString &v) { m_PR_IN_NA = Taglia(&TR_Vis_Vestibolare::m_PR_IN_NA, v); }

    // Copies every differing field, each with its line in the log when one is given; 2
    // when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Vestibolare &importato, QStringList *log);
    // The nineteen children of "visVestibolare", named as the columns.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children.
    static std::unique_ptr<TR_Vis_Vestibolare> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                        int codiceVisita, core::Database *db = nullptr);

    // The bookmark lines of the vestibular document, appended to `righe`: the town of
    // issue is the installation owner's with comuneDottore, else the employee's
    // workplace; `esteso` (the quick print) adds the signature picture, logo, letterhead,
    // employee, company, job role and the place and date of issue.
    void ValoriStampa(bool comuneDottore, QStringList &righe, bool esteso);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_ANA_VES;
    QString m_NIS_SPO;
    QString m_NIS_POS;
    QString m_DEV_INN;
    QString m_ROMBERG;
    QString m_INDICAZ;
    QString m_MARCIA;
    QString m_MAN_HAL;
    QString m_TES_FUK;
    QString m_CONCLUS;
    QString m_PER_EQUI;
    QString m_PE_IN_CA;
    QString m_PC_SC_SO;
    QString m_DIS_UDIT;
    QString m_VE_SO_OG;
    QString m_MO_CA_MP;
    QString m_DUR_VERT;
    QString m_MAN_ROMB;
    QString m_PR_IN_NA;
};

class TRL_Vis_Vestibolare : public TRL_EsameVisita<TR_Vis_Vestibolare>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
