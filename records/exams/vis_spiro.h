#pragma once

// The spirometry of a visit (VIS_SPIRO): eighteen measured and predicted lung-function
// values as the instrument or the user gave them, the outcome (a code of the spirometry
// outcomes, code-table kind 54), height and weight at the exam.

#include "core/codes/tipitabella.h"
#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Spiro : public TR_EsameVisita<TR_Vis_Spiro>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_SPIRO";
    static constexpr int LarghezzaValore = 6;
    // COD_VIS, the eighteen values, ESITO, ALTEZZA, PESO, COD_AZI; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Spiro> &Colonne();
    // The eighteen values, the outcome, height and weight with their controls on the
    // visit window, in table order; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Spiro>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Spiro(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Spiro() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // The values keep at most 6 characters: M_ best, _M measured, _T predicted.
    QString GetM_FVC_M() const { return m_M_FVC_M; }
    void SetM_FVC_M(const QString &v) { m_M_FVC_M = Taglia(&TR_Vis_Spiro::m_M_FVC_M, v); }
    QString GetM_FVC_T() const { return m_M_FVC_T; }
    void SetM_FVC_T(const QString &v) { m_M_FVC_T = Taglia(&TR_Vis_Spiro::m_M_FVC_T, v); }
    QString GetM_FEV1_M() const { return m_M_FEV1_M; }
    void SetM_FEV1_M(const QString &v) { m_M_FEV1_M = Taglia(&TR_Vis_Spiro::m_M_FEV1_M, v); }
    QString GetM_FEV1_T() const { return m_M_FEV1_T; }
    void SetM_FEV1_T(const QString &v) { m_M_FEV1_T = Taglia(&TR_Vis_Spiro::m_M_FEV1_T, v); }
    QString GetFVC_M() const { return m_FVC_M; }
    void SetFVC_M(const QString &v) { m_FVC_M = Taglia(&TR_Vis_Spiro::m_FVC_M, v); }
    QString GetFVC_T() const { return m_FVC_T; }
    void SetFVC_T(const QString &v) { m_FVC_T = Taglia(&TR_Vis_Spiro::m_FVC_T, v); }
    QString GetFEV1_FVC_M() const { return m_FEV1_FVC_M; }
    void SetFEV1_FVC_M(const QString &v) { m_FEV1_FVC_M = Taglia(&TR_Vis_Spiro::m_FEV1_FVC_M, v); }
    QString GetFEV1_FVC_T() const { return m_FEV1_FVC_T; }
    void SetFEV1_FVC_T(const QString &v) { m_FEV1_FVC_T = Taglia(&TR_Vis_Spiro::m_FEV1_FVC_T, v); }
    QString GetPEF_M() const { return m_PEF_M; }
    void SetPEF_M(const QString &v) { m_PEF_M = Taglia(&TR_Vis_Spiro::m_PEF_M, v); }
    QString GetPEF_T() const { return m_PEF_T; }
    void SetPEF_T(const QString &v) { m_PEF_T = Taglia(&TR_Vis_Spiro::m_PEF_T, v); }
    QString GetPEF_2575_M() const { return m_PEF_2575_M; }
    void SetPEF_2575_M(const QString &v) { m_PEF_2575_M = Taglia(&TR_Vis_Spiro::m_PEF_2575_M, v); }
    QString GetPEF_2575_T() const { return m_PEF_2575_T; }
    void SetPEF_2575_T(const QString &v) { m_PEF_2575_T = Taglia(&TR_Vis_Spiro::m_PEF_2575_T, v); }
    QString GetFEF_25_M() const { return m_FEF_25_M; }
    void SetFEF_25_M(const QString &v) { m_FEF_25_M = Taglia(&TR_Vis_Spiro::m_FEF_25_M, v); }
    QString GetFEF_25_T() const { return m_FEF_25_T; }
    void SetFEF_25_T(const QString &v) { m_FEF_25_T = Taglia(&TR_Vis_Spiro::m_FEF_25_T, v); }
    QString GetFEF_50_M() const { return m_FEF_50_M; }
    void SetFEF_50_M(const QString &v) { m_FEF_50_M = Taglia(&TR_Vis_Spiro::m_FEF_50_M, v); }
    QString GetFEF_50_T() const { return m_FEF_50_T; }
    void SetFEF_50_T(const QString &v) { m_FEF_50_T = Taglia(&TR_Vis_Spiro::m_FEF_50_T, v); }
    QString GetFEF_75_M() const { return m_FEF_75_M; }
    void SetFEF_75_M(const QString &v) { m_FEF_75_M = Taglia(&TR_Vis_Spiro::m_FEF_75_M, v); }
    QString GetFEF_75_T() const { return m_FEF_75_T; }
    void SetFEF_75_T(const QString &v) { m_FEF_75_T = Taglia(&TR_Vis_Spiro::m_FEF_75_T, v); }
    // CODICE of the kind-54 entry; 0 when no outcome was set.
    int GetESITO() const { return m_ESITO; }
    void SetESITO(int v) { m_ESITO = v; }
    int GetALTEZZA() const { return m_ALTEZZA; }
    void SetALTEZZA(int v) { m_ALTEZZA = v; }
    int GetPESO() const { return m_PESO; }
    void SetPESO(int v) { m_PESO = v; }

    // The eighteen values emptied; outcome, height, weight and keys kept.
    void PulisciValori();
    // The outcome's entry, read now (its description is empty when no single entry has
    // the code); owned by the record.
    core::TR_Spirometria *GetEsitoSpirometria();

    // The children of "spirometria": the values, the outcome's description, height, weight.
    void ScriviXML(pugi::xml_node nodo);
    // A new record (state 1) of the company and visit from the children. An outcome no
    // entry has is inserted as a new kind-54 entry, in the caller's unit of work; one that
    // cannot be inserted reads as 0, with its reason in the import log when one is given.
    static std::unique_ptr<TR_Vis_Spiro> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                  core::Database *db = nullptr, QStringList *log = nullptr);
    // Copies every differing field, logging "Visita - Spiro " + field + " modificata";
    // 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Spiro &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_M_FVC_M;
    QString m_M_FVC_T;
    QString m_M_FEV1_M;
    QString m_M_FEV1_T;
    QString m_FVC_M;
    QString m_FVC_T;
    QString m_FEV1_FVC_M;
    QString m_FEV1_FVC_T;
    QString m_PEF_M;
    QString m_PEF_T;
    QString m_PEF_2575_M;
    QString m_PEF_2575_T;
    QString m_FEF_25_M;
    QString m_FEF_25_T;
    QString m_FEF_50_M;
    QString m_FEF_50_T;
    QString m_FEF_75_M;
    QString m_FEF_75_T;
    int m_ESITO = 0;
    int m_ALTEZZA = 0;
    int m_PESO = 0;
    std::unique_ptr<core::TR_Spirometria> m_esito;
};

class TRL_Vis_Spiro : public TRL_EsameVisita<TR_Vis_Spiro>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
