#pragma once

// The ionising-radiation worker record of a visit (VIS_RAD_ION), one row per visit keyed
// by the visit and the company: classification, irradiation, accumulated doses in
// millisievert and the fitness judgement. It does not travel in the visit XML; it gives
// the bookmark values of the ionising-radiation health record.

#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace vorkan::records {

class TR_Vis_RadIon : public core::RecordConColonne<TR_Vis_RadIon>
{
public:
    static constexpr int LunghezzaLettera = 1;
    static constexpr int LunghezzaMEZ_TRS_GIU_RAD_ION = 50;
    static constexpr int LunghezzaPER_RIF = 50;

    // The 29 columns in fill order; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_RadIon> &Colonne();

    // nullptr is the data module's database. No presets, whatever the state.
    explicit TR_Vis_RadIon(core::TStatoRecord stato, core::Database *db = nullptr);

    // Three-state flags: 0 not set, 1 yes, 2 no. Doses in millisievert.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetIRR_EXT() const { return m_IRR_EXT; }
    void SetIRR_EXT(int v) { m_IRR_EXT = v; }
    QString GetIRR_EXT_TXT() const { return m_IRR_EXT_TXT; }
    void SetIRR_EXT_TXT(const QString &v) { m_IRR_EXT_TXT = v; }
    int GetIRR_INT() const { return m_IRR_INT; }
    void SetIRR_INT(int v) { m_IRR_INT = v; }
    QString GetIRR_INT_TXT() const { return m_IRR_INT_TXT; }
    void SetIRR_INT_TXT(const QString &v) { m_IRR_INT_TXT = v; }
    // "A" or "B", empty when not set.
    QString GetCLASSIFICAZ() const { return m_CLASSIFICAZ; }
    void SetCLASSIFICAZ(const QString &v) { m_CLASSIFICAZ = Taglia(&TR_Vis_RadIon::m_CLASSIFICAZ, v); }
    int GetESP_PRE_RAI() const { return m_ESP_PRE_RAI; }
    void SetESP_PRE_RAI(int v) { m_ESP_PRE_RAI = v; }
    double GetESP_TOTALE() const { return m_ESP_TOTALE; }
    void SetESP_TOTALE(double v) { m_ESP_TOTALE = v; }
    double GetESP_ACCIDEN() const { return m_ESP_ACCIDEN; }
    void SetESP_ACCIDEN(double v) { m_ESP_ACCIDEN = v; }
    double GetESP_EMERGEN() const { return m_ESP_EMERGEN; }
    void SetESP_EMERGEN(double v) { m_ESP_EMERGEN = v; }
    double GetESP_AUT_SPE() const { return m_ESP_AUT_SPE; }
    void SetESP_AUT_SPE(double v) { m_ESP_AUT_SPE = v; }
    QString GetDOS_ACC_COT() const { return m_DOS_ACC_COT; }
    void SetDOS_ACC_COT(const QString &v) { m_DOS_ACC_COT = v; }
    double GetDOS_ACC_COV() const { return m_DOS_ACC_COV; }
    void SetDOS_ACC_COV(double v) { m_DOS_ACC_COV = v; }
    QString GetDOS_EFF_IMT() const { return m_DOS_EFF_IMT; }
    void SetDOS_EFF_IMT(const QString &v) { m_DOS_EFF_IMT = v; }
    double GetDOS_EFF_IMV() const { return m_DOS_EFF_IMV; }
    void SetDOS_EFF_IMV(double v) { m_DOS_EFF_IMV = v; }
    QDate GetDAT_INCORPO() const { return m_DAT_INCORPO; }
    void SetDAT_INCORPO(const QDate &v) { m_DAT_INCORPO = v; }
    // "I" fit, "C" fit with conditions, "N" unfit, empty when not given.
    QString GetIDONEITA() const { return m_IDONEITA; }
    void SetIDONEITA(const QString &v) { m_IDONEITA = Taglia(&TR_Vis_RadIon::m_IDONEITA, v); }
    int GetMESI_VAL_ID() const { return m_MESI_VAL_ID; }
    void SetMESI_VAL_ID(int v) { m_MESI_VAL_ID = v; }
    // "I" whole body, "P" parts of the body, empty when not set.
    QString GetIRR_EXT_TIP() const { return m_IRR_EXT_TIP; }
    void SetIRR_EXT_TIP(const QString &v) { m_IRR_EXT_TIP = Taglia(&TR_Vis_RadIon::m_IRR_EXT_TIP, v); }
    QString GetESP_PRE_RAI_TXT() const { return m_ESP_PRE_RAI_TXT; }
    void SetESP_PRE_RAI_TXT(const QString &v) { m_ESP_PRE_RAI_TXT = v; }
    QString GetESP_TRA_MED_TXT() const { return m_ESP_TRA_MED_TXT; }
    void SetESP_TRA_MED_TXT(const QString &v) { m_ESP_TRA_MED_TXT = v; }
    QString GetCON_ESP_ALT_DAT() const { return m_CON_ESP_ALT_DAT; }
    void SetCON_ESP_ALT_DAT(const QString &v) { m_CON_ESP_ALT_DAT = v; }
    QString GetALT_NOT() const { return m_ALT_NOT; }
    void SetALT_NOT(const QString &v) { m_ALT_NOT = v; }
    QString GetNOT_IDO_RAD_ION() const { return m_NOT_IDO_RAD_ION; }
    void SetNOT_IDO_RAD_ION(const QString &v) { m_NOT_IDO_RAD_ION = v; }
    QDate GetDAT_GIU_RAD_ION() const { return m_DAT_GIU_RAD_ION; }
    void SetDAT_GIU_RAD_ION(const QDate &v) { m_DAT_GIU_RAD_ION = v; }
    QDate GetDAT_TRS_GIU_RAD_ION() const { return m_DAT_TRS_GIU_RAD_ION; }
    void SetDAT_TRS_GIU_RAD_ION(const QDate &v) { m_DAT_TRS_GIU_RAD_ION = v; }
    QString GetMEZ_TRS_GIU_RAD_ION() const { return m_MEZ_TRS_GIU_RAD_ION; }
    void SetMEZ_TRS_GIU_RAD_ION(const QString &v)
    {
        m_MEZ_TRS_GIU_RAD_ION = Taglia(&TR_Vis_RadIon::m_MEZ_TRS_GIU_RAD_ION, v);
    }
    QString GetPER_RIF() const { return m_PER_RIF; }
    void SetPER_RIF(const QString &v) { m_PER_RIF = Taglia(&TR_Vis_RadIon::m_PER_RIF, v); }

    // Appends the record's "name=value" lines for the health record document: the 19
    // text, dose and date lines always, a mark line ("=X") only for a set flag or an
    // expected letter. Doses show at most two decimals with a decimal comma and nothing
    // for 0; dates dd/mm/yyyy, empty for none.
    void PopolaSegnalibri(QStringList &segnalibri) const;

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_IRR_EXT = 0;
    QString m_IRR_EXT_TXT;
    int m_IRR_INT = 0;
    QString m_IRR_INT_TXT;
    QString m_CLASSIFICAZ;
    int m_ESP_PRE_RAI = 0;
    double m_ESP_TOTALE = 0;
    double m_ESP_ACCIDEN = 0;
    double m_ESP_EMERGEN = 0;
    double m_ESP_AUT_SPE = 0;
    QString m_DOS_ACC_COT;
    double m_DOS_ACC_COV = 0;
    QString m_DOS_EFF_IMT;
    double m_DOS_EFF_IMV = 0;
    QDate m_DAT_INCORPO;
    QString m_IDONEITA;
    int m_MESI_VAL_ID = 0;
    QString m_IRR_EXT_TIP;
    QString m_ESP_PRE_RAI_TXT;
    QString m_ESP_TRA_MED_TXT;
    QString m_CON_ESP_ALT_DAT;
    QString m_ALT_NOT;
    QString m_NOT_IDO_RAD_ION;
    QDate m_DAT_GIU_RAD_ION;
    QDate m_DAT_TRS_GIU_RAD_ION;
    QString m_MEZ_TRS_GIU_RAD_ION;
    QString m_PER_RIF;
};

class TRL_Vis_RadIon : public TRL_SottoRecord<TR_Vis_RadIon>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
