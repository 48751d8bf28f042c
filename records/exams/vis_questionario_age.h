#pragma once

// The emergency-staff visit and questionnaire of a visit (VIS_QUE_AGE): four questions
// about fainting and emergencies (three-state: 0 not answered, 1 yes, 2 no), height,
// weight, blood pressure, heart rate, anamnesis, electrocardiogram, blood glucose and the
// judgement IDONEO (1 fit, 2 not fit, 0 not judged). Printed as document 81 "Visita e
// questionario addetti gestione emergenze".

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

class TR_Vis_Questionario_AGE : public TR_Questionario<TR_Vis_Questionario_AGE>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_QUE_AGE";
    // COD_VIS, COD_AZI, the fifteen columns; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Questionario_AGE> &Colonne();
    // The fifteen fields with their controls on the visit's page and their bookmarks, in
    // table order; the columns and the printed fields are made from them.
    static const std::vector<CampoModulo<TR_Vis_Questionario_AGE>> &Campi();
    // The questions' place among the printed fields: they print after the first signature.
    static constexpr int PrimaDomandaStampata = 10;

    // nullptr is the data module's database. Every column starts at 0 or empty.
    explicit TR_Vis_Questionario_AGE(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Questionario_AGE() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetMAI_SVE() const { return m_MAI_SVE; }
    void SetMAI_SVE(int v) { m_MAI_SVE = v; }
    int GetPRO_VSA() const { return m_PRO_VSA; }
    void SetPRO_VSA(int v) { m_PRO_VSA = v; }
    int GetPRE_EMA() const { return m_PRE_EMA; }
    void SetPRE_EMA(int v) { m_PRE_EMA = v; }
    int GetPRO_EMA() const { return m_PRO_EMA; }
    void SetPRO_EMA(int v) { m_PRO_EMA = v; }
    QString GetDES_PEA() const { return m_DES_PEA; }
    void SetDES_PEA(const QString &v) { m_DES_PEA = v; }
    // Height in cm, weight in kg, pressures in mmHg, beats a minute; 0 not measured.
    int GetALTEZZA() const { return m_ALTEZZA; }
    void SetALTEZZA(int v) { m_ALTEZZA = v; }
    int GetPESO() const { return m_PESO; }
    void SetPESO(int v) { m_PESO = v; }
    int GetPRE_MIN() const { return m_PRE_MIN; }
    void SetPRE_MIN(int v) { m_PRE_MIN = v; }
    int GetPRE_MAX() const { return m_PRE_MAX; }
    void SetPRE_MAX(int v) { m_PRE_MAX = v; }
    int GetFREQUENZA() const { return m_FREQUENZA; }
    void SetFREQUENZA(int v) { m_FREQUENZA = v; }
    QString GetANAMNESI() const { return m_ANAMNESI; }
    void SetANAMNESI(const QString &v) { m_ANAMNESI = v; }
    QString GetECG() const { return m_ECG; }
    void SetECG(const QString &v) { m_ECG = v; }
    // mg/dl.
    int GetGLICEMIA() const { return m_GLICEMIA; }
    void SetGLICEMIA(int v) { m_GLICEMIA = v; }
    QString GetNOT_GLICE() const { return m_NOT_GLICE; }
    void SetNOT_GLICE(const QString &v) { m_NOT_GLICE = v; }
    int GetIDONEO() const { return m_IDONEO; }
    void SetIDONEO(int v) { m_IDONEO = v; }

    // The bookmark lines of the printed form, appended to `righe`; every tick box as a
    // pair, the ticked key with "X". The town of issue is the installation owner's with
    // comuneDottore, else the employee's workplace. The visit's employee, the employee's
    // company and department and the department's site each give empty values when they
    // cannot be read as one row.
    void ValoriStampa(bool comuneDottore, QStringList &righe);

    // Merges an imported record column by column in table order, each differing one
    // copied with its own line in the log when one is given; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Questionario_AGE &importato, QStringList *log);

    // The fifteen children of "visAGE", named as the columns.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_Questionario_AGE> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db, QString &errore);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_MAI_SVE = 0;
    int m_PRO_VSA = 0;
    int m_PRE_EMA = 0;
    int m_PRO_EMA = 0;
    QString m_DES_PEA;
    int m_ALTEZZA = 0;
    int m_PESO = 0;
    int m_PRE_MIN = 0;
    int m_PRE_MAX = 0;
    int m_FREQUENZA = 0;
    QString m_ANAMNESI;
    QString m_ECG;
    int m_GLICEMIA = 0;
    QString m_NOT_GLICE;
    int m_IDONEO = 0;
};

class TRL_Vis_Questionario_AGE : public TRL_EsameVisita<TR_Vis_Questionario_AGE>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
