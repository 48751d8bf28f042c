#pragma once

// The Covid serology of a visit (VIS_COVID): IgG and IgM antibodies found, and notes.
// It takes no part in the visit XML and has no print values of its own.

#include "records/exams/campimodulo.h"
#include "records/exams/esamevisita.h"

#include <QString>

namespace vorkan::records {

class TR_Vis_Covid : public TR_EsameVisita<TR_Vis_Covid>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_COVID";
    // COD_VIS, COD_AZI, IGG, IGM, NOT_COV; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Covid> &Colonne();
    // The three fields with their controls on the visit's page; the columns are made from
    // them. The certificate prints them by rules of its own.
    static const std::vector<CampoModulo<TR_Vis_Covid>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Covid(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Three-state: 0 not answered, 1 found, 2 not found.
    int GetIGG() const { return m_IGG; }
    void SetIGG(int v) { m_IGG = v; }
    int GetIGM() const { return m_IGM; }
    void SetIGM(int v) { m_IGM = v; }
    QString GetNOT_COV() const { return m_NOT_COV; }
    void SetNOT_COV(const QString &v) { m_NOT_COV = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_IGG = 0;
    int m_IGM = 0;
    QString m_NOT_COV;
};

class TRL_Vis_Covid : public TRL_EsameVisita<TR_Vis_Covid>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
