#pragma once

// The nasal-disorders questionnaire of a visit (VIS_DIS_NAS): nine questions about the
// nose and the face, each answered yes or no (three-state: 0 not answered, 1 yes, 2 no) or,
// for the four that may concern one or both sides, by a side code (0 not answered, 1 yes
// on one side "M", 2 yes on both "B", 3 no "N"), with a year or a text saying since when,
// and notes. Printed as document 36 "Questionario Disturbi Nasali".

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

class TR_Visita;

class TR_Vis_Dis_Nasali : public TR_Questionario<TR_Vis_Dis_Nasali>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_DIS_NAS";
    static constexpr int LunghezzaTesto = 255;

    // COD_VIS, COD_AZI, the nineteen answers; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Dis_Nasali> &Colonne();
    // The nineteen answers with their controls on the visit's page and their bookmarks,
    // in table order; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Dis_Nasali>> &Campi();

    // nullptr is the data module's database. Every answer starts at 0 or empty.
    explicit TR_Vis_Dis_Nasali(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Dis_Nasali() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetINT_CHI_NAS() const { return m_INT_CHI_NAS; }
    void SetINT_CHI_NAS(int v) { m_INT_CHI_NAS = v; }
    int GetINT_CHI_ANN() const { return m_INT_CHI_ANN; }
    void SetINT_CHI_ANN(int v) { m_INT_CHI_ANN = v; }
    int GetTRA_NAS_INT() const { return m_TRA_NAS_INT; }
    void SetTRA_NAS_INT(int v) { m_TRA_NAS_INT = v; }
    int GetTRA_NAS_ANN() const { return m_TRA_NAS_ANN; }
    void SetTRA_NAS_ANN(int v) { m_TRA_NAS_ANN = v; }
    int GetUTI_FAR_NAS() const { return m_UTI_FAR_NAS; }
    void SetUTI_FAR_NAS(int v) { m_UTI_FAR_NAS = v; }
    QString GetUTI_FAR_TEM() const { return m_UTI_FAR_TEM; }
    void SetUTI_FAR_TEM(const QString &v) { m_UTI_FAR_TEM = v; }
    int GetPER_SAN_NAS() const { return m_PER_SAN_NAS; }
    void SetPER_SAN_NAS(int v) { m_PER_SAN_NAS = v; }
    QString GetPER_SAN_TEM() const { return m_PER_SAN_TEM; }
    void SetPER_SAN_TEM(const QString &v) { m_PER_SAN_TEM = v; }
    int GetRES_BEN_NAS() const { return m_RES_BEN_NAS; }
    void SetRES_BEN_NAS(int v) { m_RES_BEN_NAS = v; }
    QString GetRES_BEN_TEM() const { return m_RES_BEN_TEM; }
    void SetRES_BEN_TEM(const QString &v) { m_RES_BEN_TEM = v; }
    int GetSEN_MEN_ODO() const { return m_SEN_MEN_ODO; }
    void SetSEN_MEN_ODO(int v) { m_SEN_MEN_ODO = v; }
    QString GetSEN_MEN_TEM() const { return m_SEN_MEN_TEM; }
    void SetSEN_MEN_TEM(const QString &v) { m_SEN_MEN_TEM = v; }
    int GetSEN_FORMICO() const { return m_SEN_FORMICO; }
    void SetSEN_FORMICO(int v) { m_SEN_FORMICO = v; }
    QString GetSEN_FOR_TEM() const { return m_SEN_FOR_TEM; }
    void SetSEN_FOR_TEM(const QString &v) { m_SEN_FOR_TEM = v; }
    int GetTUM_GEN_SUP() const { return m_TUM_GEN_SUP; }
    void SetTUM_GEN_SUP(int v) { m_TUM_GEN_SUP = v; }
    QString GetTUM_GEN_TEM() const { return m_TUM_GEN_TEM; }
    void SetTUM_GEN_TEM(const QString &v) { m_TUM_GEN_TEM = v; }
    int GetMAL_TES_FRO() const { return m_MAL_TES_FRO; }
    void SetMAL_TES_FRO(int v) { m_MAL_TES_FRO = v; }
    QString GetMAL_TES_TEM() const { return m_MAL_TES_TEM; }
    void SetMAL_TES_TEM(const QString &v) { m_MAL_TES_TEM = v; }
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = v; }

    // The bookmark lines of the printed form, appended to `righe`: the town of issue is
    // the installation owner's with comuneDottore, else the employee's workplace; the full
    // print (completo) adds the signature picture, logo, job role, place and date of issue
    // (by the run's print-date choice) and letterhead. A visit, employee or company that
    // cannot be read gives empty values.
    void ValoriStampa(bool comuneDottore, QStringList &righe, bool completo);

    // Merges an imported record: every answer that differs is copied, each with the line
    // "Visita - Dis. Nas. -  modificata" in the log when one is given; 2 when one
    // differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Dis_Nasali &importato, QStringList *log);

    // The nineteen children of "visDisNas".
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_Dis_Nasali> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                       core::Database *db, QString &errore);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_INT_CHI_NAS = 0;
    int m_INT_CHI_ANN = 0;
    int m_TRA_NAS_INT = 0;
    int m_TRA_NAS_ANN = 0;
    int m_UTI_FAR_NAS = 0;
    QString m_UTI_FAR_TEM;
    int m_PER_SAN_NAS = 0;
    QString m_PER_SAN_TEM;
    int m_RES_BEN_NAS = 0;
    QString m_RES_BEN_TEM;
    int m_SEN_MEN_ODO = 0;
    QString m_SEN_MEN_TEM;
    int m_SEN_FORMICO = 0;
    QString m_SEN_FOR_TEM;
    int m_TUM_GEN_SUP = 0;
    QString m_TUM_GEN_TEM;
    int m_MAL_TES_FRO = 0;
    QString m_MAL_TES_TEM;
    QString m_NOTE;
};

class TRL_Vis_Dis_Nasali : public TRL_EsameVisita<TR_Vis_Dis_Nasali>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
