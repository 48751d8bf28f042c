#pragma once

// The smoking matrix (West) of a visit (VIS_MAT_WEST): six answers of a smoker, each the
// position of the chosen answer (1 to 4, 0 none): minutes from waking to the first
// cigarette, cigarettes a day, and four on the motivation to quit. Its printed form takes
// its values from the visit's bookmark list.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace vorkan::records {

class TR_Vis_MatriceWest : public TR_Questionario<TR_Vis_MatriceWest>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_MAT_WEST";
    // COD_VIS, COD_AZI, the six answers; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_MatriceWest> &Colonne();
    // The six answers with their boxes on the visit's page, in table order; the columns
    // are made from them.
    static const std::vector<CampoModulo<TR_Vis_MatriceWest>> &Campi();

    // nullptr is the data module's database. Every answer starts at 0.
    explicit TR_Vis_MatriceWest(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetMIN_RIS() const { return m_MIN_RIS; }
    void SetMIN_RIS(int v) { m_MIN_RIS = v; }
    int GetSIG_GIO() const { return m_SIG_GIO; }
    void SetSIG_GIO(int v) { m_SIG_GIO = v; }
    int GetPIA_SME() const { return m_PIA_SME; }
    void SetPIA_SME(int v) { m_PIA_SME = v; }
    int GetINT_SME() const { return m_INT_SME; }
    void SetINT_SME(int v) { m_INT_SME = v; }
    int GetPRO_SME() const { return m_PRO_SME; }
    void SetPRO_SME(int v) { m_PRO_SME = v; }
    int GetSME_NFU() const { return m_SME_NFU; }
    void SetSME_NFU(int v) { m_SME_NFU = v; }

    // Merges an imported record answer by answer, each differing one copied with its own
    // line in the log when one is given; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_MatriceWest &importato, QStringList *log);

    // The six children of "visMatriceWest", in decimal.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit. Every child must hold an integer of 16 bits:
    // otherwise (an empty one too) nothing, with the reason naming the element in `errore`.
    static std::unique_ptr<TR_Vis_MatriceWest> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                        core::Database *db, QString &errore);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_MIN_RIS = 0;
    int m_SIG_GIO = 0;
    int m_PIA_SME = 0;
    int m_INT_SME = 0;
    int m_PRO_SME = 0;
    int m_SME_NFU = 0;
};

class TRL_Vis_MatriceWest : public TRL_EsameVisita<TR_Vis_MatriceWest>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
