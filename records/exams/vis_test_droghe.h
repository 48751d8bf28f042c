#pragma once

// The first-level urine drug test of a visit (VIS_TEST_DROGHE): the urine quantity, the
// result of eight substance classes (0 not done, 1 negative "N", 2 positive "P"), the
// drugs of the previous week, the employee's declarations and the drug-risk job category
// (code-table kind 77). Printed as documents 20 (test) and 69 (sampling and consent).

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

class TR_Vis_Test_Droghe : public TR_EsameVisita<TR_Vis_Test_Droghe>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_TEST_DROGHE";
    static constexpr int LunghezzaTesto = 255;
    // COD_VIS, COD_AZI, QT_URINA, the eight results, FARMACI, DICHIAR, MAN_DRO; keys
    // COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Test_Droghe> &Colonne();
    // The quantity, the eight marks (shown by the page's grid), the texts and the job role
    // with their controls on the visit window and their bookmarks, in table order; the
    // columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Test_Droghe>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Test_Droghe(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Test_Droghe() override;

    // QT_URINA keeps its low 16 bits; the texts their first 255 characters.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetQT_URINA() const { return m_QT_URINA; }
    void SetQT_URINA(int v) { m_QT_URINA = v & 0xFFFF; }
    int GetT_MDMA() const { return m_T_MDMA; }
    void SetT_MDMA(int v) { m_T_MDMA = v; }
    int GetT_OPI() const { return m_T_OPI; }
    void SetT_OPI(int v) { m_T_OPI = v; }
    int GetT_MTD() const { return m_T_MTD; }
    void SetT_MTD(int v) { m_T_MTD = v; }
    int GetT_MET() const { return m_T_MET; }
    void SetT_MET(int v) { m_T_MET = v; }
    int GetT_AMP() const { return m_T_AMP; }
    void SetT_AMP(int v) { m_T_AMP = v; }
    int GetT_COC() const { return m_T_COC; }
    void SetT_COC(int v) { m_T_COC = v; }
    int GetT_THC() const { return m_T_THC; }
    void SetT_THC(int v) { m_T_THC = v; }
    int GetT_BUP() const { return m_T_BUP; }
    void SetT_BUP(int v) { m_T_BUP = v; }
    QString GetFARMACI() const { return m_FARMACI; }
    void SetFARMACI(const QString &v) { m_FARMACI = Taglia(&TR_Vis_Test_Droghe::m_FARMACI, v); }
    QString GetDICHIAR() const { return m_DICHIAR; }
    void SetDICHIAR(const QString &v) { m_DICHIAR = Taglia(&TR_Vis_Test_Droghe::m_DICHIAR, v); }
    int GetMAN_DRO() const { return m_MAN_DRO; }
    void SetMAN_DRO(int v) { m_MAN_DRO = v; }

    // The job category's entry, read now: empty when no single entry has the code.
    core::TR_Mansione_Droghe *GetMansioneDroghe();

    // Copies every differing field, each with its line in the log when one is given; 2
    // when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Test_Droghe &importato, QStringList *log);
    // The twelve children of "testDroghe".
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the company and visit from the children: numbers that are
    // not whole read as 0, results other than "N" and "P" as not done.
    static std::unique_ptr<TR_Vis_Test_Droghe> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                        int codiceVisita, core::Database *db = nullptr);

    // The bookmark lines of document 20 and of document 69, appended to `righe`: the town
    // of issue is the installation owner's with comuneDottore, else the employee's
    // workplace; `rapida` is the main window's quick print (print date by the run's
    // choice, signature picture, logo and letterhead added).
    void ValoriStampa(bool comuneDottore, QStringList &righe, bool rapida);
    void ValoriStampaVerbale(bool comuneDottore, QStringList &righe, bool rapida);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_QT_URINA = 0;
    int m_T_MDMA = 0;
    int m_T_OPI = 0;
    int m_T_MTD = 0;
    int m_T_MET = 0;
    int m_T_AMP = 0;
    int m_T_COC = 0;
    int m_T_THC = 0;
    int m_T_BUP = 0;
    QString m_FARMACI;
    QString m_DICHIAR;
    int m_MAN_DRO = 0;
    std::unique_ptr<core::TR_Mansione_Droghe> m_mansione;
};

class TRL_Vis_Test_Droghe : public TRL_EsameVisita<TR_Vis_Test_Droghe>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
