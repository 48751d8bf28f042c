#pragma once

// The Visiotest vision screening of a visit (VIS_VISIOTEST): the refractive defect and the
// lenses worn, the far (TL_), near (TV_) and intermediate (TI_) batteries of tests, the
// visual field of each eye and the two conclusions.

#include "records/exams/campimodulo.h"
#include "records/exams/colonnevista.h"
#include "records/exams/esamevisita.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vis_Visiotest : public TR_EsameVisita<TR_Vis_Visiotest>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_VISIOTEST";
    // COD_VIS, lenses and defect, the far and near tests, the vision outcome, the
    // intermediate tests, the visual field, COD_AZI; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Visiotest> &Colonne();
    // Every column but the keys, with the control that shows it in the module window and
    // the print's lines of those printed as plain fields; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Visiotest>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Visiotest(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Visiotest() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Codes are those of the letters of core/base/conversioni.h, 0 for none; acuities keep
    // 8 bits; texts keep their column's width (stereopsis 8, phoria 2). The visual fields
    // are 0, -1 (the mark "N") or the extent marked.
    bool GetUSA_LENTI() const { return m_USA_LENTI; }
    void SetUSA_LENTI(bool v) { m_USA_LENTI = v; }
    int GetTIPO_DIF() const { return m_TIPO_DIF; }
    void SetTIPO_DIF(int v) { m_TIPO_DIF = v; }
    int GetLENTI_TIPO() const { return m_LENTI_TIPO; }
    void SetLENTI_TIPO(int v) { m_LENTI_TIPO = v; }
    QString GetULT_CON() const { return m_ULT_CON; }
    void SetULT_CON(const QString &v) { m_ULT_CON = Taglia(&TR_Vis_Visiotest::m_ULT_CON, v); }
    QString GetOSSERVAZ() const { return m_OSSERVAZ; }
    void SetOSSERVAZ(const QString &v) { m_OSSERVAZ = Taglia(&TR_Vis_Visiotest::m_OSSERVAZ, v); }
    int GetCORREZ_OD() const { return m_CORREZ_OD; }
    void SetCORREZ_OD(int v) { m_CORREZ_OD = v; }
    int GetCORREZ_OS() const { return m_CORREZ_OS; }
    void SetCORREZ_OS(int v) { m_CORREZ_OS = v; }
    bool GetTL_ES_LENT() const { return m_TL_ES_LENT; }
    void SetTL_ES_LENT(bool v) { m_TL_ES_LENT = v; }
    int GetTL_OD_TEST() const { return m_TL_OD_TEST; }
    void SetTL_OD_TEST(int v) { m_TL_OD_TEST = Acuita(v); }
    QString GetTL_OD_ASTI() const { return m_TL_OD_ASTI; }
    void SetTL_OD_ASTI(const QString &v) { m_TL_OD_ASTI = Taglia(&TR_Vis_Visiotest::m_TL_OD_ASTI, v); }
    bool GetTL_OD_IPER() const { return m_TL_OD_IPER; }
    void SetTL_OD_IPER(bool v) { m_TL_OD_IPER = v; }
    int GetTL_OS_TEST() const { return m_TL_OS_TEST; }
    void SetTL_OS_TEST(int v) { m_TL_OS_TEST = Acuita(v); }
    QString GetTL_OS_ASTI() const { return m_TL_OS_ASTI; }
    void SetTL_OS_ASTI(const QString &v) { m_TL_OS_ASTI = Taglia(&TR_Vis_Visiotest::m_TL_OS_ASTI, v); }
    bool GetTL_OS_IPER() const { return m_TL_OS_IPER; }
    void SetTL_OS_IPER(bool v) { m_TL_OS_IPER = v; }
    int GetTL_BI_TEST() const { return m_TL_BI_TEST; }
    void SetTL_BI_TEST(int v) { m_TL_BI_TEST = Acuita(v); }
    QString GetTL_BI_STER() const { return m_TL_BI_STER; }
    void SetTL_BI_STER(const QString &v) { m_TL_BI_STER = Taglia(&TR_Vis_Visiotest::m_TL_BI_STER, v); }
    int GetTL_AM_TEST() const { return m_TL_AM_TEST; }
    void SetTL_AM_TEST(int v) { m_TL_AM_TEST = v; }
    QString GetTL_FO_TEST() const { return m_TL_FO_TEST; }
    void SetTL_FO_TEST(const QString &v) { m_TL_FO_TEST = Taglia(&TR_Vis_Visiotest::m_TL_FO_TEST, v); }
    QString GetTL_PC_TEST() const { return m_TL_PC_TEST; }
    void SetTL_PC_TEST(const QString &v) { m_TL_PC_TEST = Taglia(&TR_Vis_Visiotest::m_TL_PC_TEST, v); }
    bool GetTV_ES_LENT() const { return m_TV_ES_LENT; }
    void SetTV_ES_LENT(bool v) { m_TV_ES_LENT = v; }
    int GetTV_OD_TEST() const { return m_TV_OD_TEST; }
    void SetTV_OD_TEST(int v) { m_TV_OD_TEST = Acuita(v); }
    QString GetTV_OD_ASTI() const { return m_TV_OD_ASTI; }
    void SetTV_OD_ASTI(const QString &v) { m_TV_OD_ASTI = Taglia(&TR_Vis_Visiotest::m_TV_OD_ASTI, v); }
    bool GetTV_OD_IPER() const { return m_TV_OD_IPER; }
    void SetTV_OD_IPER(bool v) { m_TV_OD_IPER = v; }
    int GetTV_OS_TEST() const { return m_TV_OS_TEST; }
    void SetTV_OS_TEST(int v) { m_TV_OS_TEST = Acuita(v); }
    QString GetTV_OS_ASTI() const { return m_TV_OS_ASTI; }
    void SetTV_OS_ASTI(const QString &v) { m_TV_OS_ASTI = Taglia(&TR_Vis_Visiotest::m_TV_OS_ASTI, v); }
    bool GetTV_OS_IPER() const { return m_TV_OS_IPER; }
    void SetTV_OS_IPER(bool v) { m_TV_OS_IPER = v; }
    int GetTV_BI_TEST() const { return m_TV_BI_TEST; }
    void SetTV_BI_TEST(int v) { m_TV_BI_TEST = Acuita(v); }
    QString GetTV_BI_STER() const { return m_TV_BI_STER; }
    void SetTV_BI_STER(const QString &v) { m_TV_BI_STER = Taglia(&TR_Vis_Visiotest::m_TV_BI_STER, v); }
    int GetTV_AM_TEST() const { return m_TV_AM_TEST; }
    void SetTV_AM_TEST(int v) { m_TV_AM_TEST = v; }
    QString GetTV_FO_TEST() const { return m_TV_FO_TEST; }
    void SetTV_FO_TEST(const QString &v) { m_TV_FO_TEST = Taglia(&TR_Vis_Visiotest::m_TV_FO_TEST, v); }
    QString GetTV_PC_TEST() const { return m_TV_PC_TEST; }
    void SetTV_PC_TEST(const QString &v) { m_TV_PC_TEST = Taglia(&TR_Vis_Visiotest::m_TV_PC_TEST, v); }
    int GetVISIONE_VI() const { return m_VISIONE_VI; }
    void SetVISIONE_VI(int v) { m_VISIONE_VI = v; }
    QString GetCONC_VISIO() const { return m_CONC_VISIO; }
    void SetCONC_VISIO(const QString &v) { m_CONC_VISIO = Taglia(&TR_Vis_Visiotest::m_CONC_VISIO, v); }
    bool GetTI_ES_LENT() const { return m_TI_ES_LENT; }
    void SetTI_ES_LENT(bool v) { m_TI_ES_LENT = v; }
    int GetTI_OD_TEST() const { return m_TI_OD_TEST; }
    void SetTI_OD_TEST(int v) { m_TI_OD_TEST = Acuita(v); }
    QString GetTI_OD_ASTI() const { return m_TI_OD_ASTI; }
    void SetTI_OD_ASTI(const QString &v) { m_TI_OD_ASTI = Taglia(&TR_Vis_Visiotest::m_TI_OD_ASTI, v); }
    bool GetTI_OD_IPER() const { return m_TI_OD_IPER; }
    void SetTI_OD_IPER(bool v) { m_TI_OD_IPER = v; }
    int GetTI_OS_TEST() const { return m_TI_OS_TEST; }
    void SetTI_OS_TEST(int v) { m_TI_OS_TEST = Acuita(v); }
    QString GetTI_OS_ASTI() const { return m_TI_OS_ASTI; }
    void SetTI_OS_ASTI(const QString &v) { m_TI_OS_ASTI = Taglia(&TR_Vis_Visiotest::m_TI_OS_ASTI, v); }
    bool GetTI_OS_IPER() const { return m_TI_OS_IPER; }
    void SetTI_OS_IPER(bool v) { m_TI_OS_IPER = v; }
    int GetTI_BI_TEST() const { return m_TI_BI_TEST; }
    void SetTI_BI_TEST(int v) { m_TI_BI_TEST = Acuita(v); }
    QString GetTI_BI_STER() const { return m_TI_BI_STER; }
    void SetTI_BI_STER(const QString &v) { m_TI_BI_STER = Taglia(&TR_Vis_Visiotest::m_TI_BI_STER, v); }
    int GetTI_AM_TEST() const { return m_TI_AM_TEST; }
    void SetTI_AM_TEST(int v) { m_TI_AM_TEST = v; }
    QString GetTI_FO_TEST() const { return m_TI_FO_TEST; }
    void SetTI_FO_TEST(const QString &v) { m_TI_FO_TEST = Taglia(&TR_Vis_Visiotest::m_TI_FO_TEST, v); }
    QString GetTI_PC_TEST() const { return m_TI_PC_TEST; }
    void SetTI_PC_TEST(const QString &v) { m_TI_PC_TEST = Taglia(&TR_Vis_Visiotest::m_TI_PC_TEST, v); }
    int GetCV_OR_OD() const { return m_CV_OR_OD; }
    void SetCV_OR_OD(int v) { m_CV_OR_OD = v; }
    int GetCV_OR_OS() const { return m_CV_OR_OS; }
    void SetCV_OR_OS(int v) { m_CV_OR_OS = v; }
    int GetVISIONE_CV() const { return m_VISIONE_CV; }
    void SetVISIONE_CV(int v) { m_VISIONE_CV = v; }
    QString GetCONC_CV() const { return m_CONC_CV; }
    void SetCONC_CV(const QString &v) { m_CONC_CV = Taglia(&TR_Vis_Visiotest::m_CONC_CV, v); }

    // The 49 children of "visVisiotest", in the exchange's order.
    void ScriviXML(pugi::xml_node nodo);
    // A new record (state 1) of the company and visit from the children: a missing or
    // empty child reads as false, 0 or empty; a number that is no whole number as 0.
    static std::unique_ptr<TR_Vis_Visiotest> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                      core::Database *db = nullptr);
    // Copies every differing value of the imported record, logging "Visita - Visiotest - "
    // + the child's name + " modificata"; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Visiotest &importato, QStringList *log);

    // The key=value lines of the Visiotest document, appended. comuneTitolare: the town of
    // issue is the practice's; intestazione: also the heading and signature lines.
    void ValoriStampa(bool comuneTitolare, QStringList &righe, bool intestazione);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    bool m_USA_LENTI = false;
    int m_TIPO_DIF = 0;
    int m_LENTI_TIPO = 0;
    QString m_ULT_CON;
    QString m_OSSERVAZ;
    int m_CORREZ_OD = 0;
    int m_CORREZ_OS = 0;
    bool m_TL_ES_LENT = false;
    int m_TL_OD_TEST = 0;
    QString m_TL_OD_ASTI;
    bool m_TL_OD_IPER = false;
    int m_TL_OS_TEST = 0;
    QString m_TL_OS_ASTI;
    bool m_TL_OS_IPER = false;
    int m_TL_BI_TEST = 0;
    QString m_TL_BI_STER;
    int m_TL_AM_TEST = 0;
    QString m_TL_FO_TEST;
    QString m_TL_PC_TEST;
    bool m_TV_ES_LENT = false;
    int m_TV_OD_TEST = 0;
    QString m_TV_OD_ASTI;
    bool m_TV_OD_IPER = false;
    int m_TV_OS_TEST = 0;
    QString m_TV_OS_ASTI;
    bool m_TV_OS_IPER = false;
    int m_TV_BI_TEST = 0;
    QString m_TV_BI_STER;
    int m_TV_AM_TEST = 0;
    QString m_TV_FO_TEST;
    QString m_TV_PC_TEST;
    int m_VISIONE_VI = 0;
    QString m_CONC_VISIO;
    bool m_TI_ES_LENT = false;
    int m_TI_OD_TEST = 0;
    QString m_TI_OD_ASTI;
    bool m_TI_OD_IPER = false;
    int m_TI_OS_TEST = 0;
    QString m_TI_OS_ASTI;
    bool m_TI_OS_IPER = false;
    int m_TI_BI_TEST = 0;
    QString m_TI_BI_STER;
    int m_TI_AM_TEST = 0;
    QString m_TI_FO_TEST;
    QString m_TI_PC_TEST;
    int m_CV_OR_OD = 0;
    int m_CV_OR_OS = 0;
    int m_VISIONE_CV = 0;
    QString m_CONC_CV;
};

class TRL_Vis_Visiotest : public TRL_EsameVisita<TR_Vis_Visiotest>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

// The phoria marker: position - 1 spaces and "O" ("O" alone for 1 or less).
QString MarcatoreVisiotest(int posizione);
// The three-line phoria scale of that row with the answer's "O" at the position, lines
// joined by CR LF; a row other than 1 to 3 gives the answer's line alone.
QString ScalaVisiotest(int riga, int posizione);

} // namespace vorkan::records
