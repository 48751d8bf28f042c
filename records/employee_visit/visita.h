#pragma once

// The visit record (VISITE) and its list.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Dip_Storico;
class TR_Dottore;
class TR_Vis_Anam_Per;

// One dated examination of an employee: the medical visit proper ("VISITA MEDICA") or an
// instrumental or questionnaire exam, by its exam type. Keys COD_VIS (drawn from
// GEN_VISITA by a plain insert) and COD_AZI. Lookups and lists it hands out belong to it.
class TR_Visita : public TR_RecordNumerato<TR_Visita>
{
public:
    // COD_VIS (numbered: a plain insert leaves it to the trigger), the visit's data,
    // COD_AZI; NOT_IDO and NOT_IDO_2 are read but never written; FIRMA is written as
    // GetFIRMA gives it; IDO_LVN is written and read 0 unless 1 or 2; LAST_MODIFIED and
    // LAST_MODIFIED_HOUR are read, and written only as the change stamp.
    static const core::TabellaColonne<TR_Visita> &Colonne();

    // nullptr is the data module's database. Every column 0 or empty, except FATTURA
    // on and APE_CHI closed (2).
    explicit TR_Visita(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Visita() override;

    // The columns. TIP_VIS: 1 "Preventiva", 2 "Periodica", 3 "Straordinaria"; TIP_PER the
    // reason's index in the list of the kind; IDO_LVN 0 not stated, 1 fit, 2 unfit for
    // night work; APE_CHI 0 none, 1 open, 2 closed.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    int GetCOD_MA1() const { return m_COD_MA1; }
    void SetCOD_MA1(int v) { m_COD_MA1 = v; }
    int GetCOD_MA2() const { return m_COD_MA2; }
    void SetCOD_MA2(int v) { m_COD_MA2 = v; }
    QDate GetDAT_VIS() const { return m_DAT_VIS; }
    void SetDAT_VIS(const QDate &v) { m_DAT_VIS = v; }
    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }
    int GetCOD_RIS() const { return m_COD_RIS; }
    void SetCOD_RIS(int v) { m_COD_RIS = v; }
    int GetCOD_ESI() const { return m_COD_ESI; }
    void SetCOD_ESI(int v) { m_COD_ESI = v; }
    QString GetVAL_RIS() const { return m_VAL_RIS; }
    void SetVAL_RIS(const QString &v) { m_VAL_RIS = Taglia(&TR_Visita::m_VAL_RIS, v); }
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = v; }
    int GetIDONEIT() const { return m_IDONEIT; }
    void SetIDONEIT(int v) { m_IDONEIT = v; }
    QString GetNOT_IDO() const { return m_NOT_IDO; }
    void SetNOT_IDO(const QString &v) { m_NOT_IDO = Taglia(&TR_Visita::m_NOT_IDO, v); }
    QString GetNOT_IDO_2() const { return m_NOT_IDO_2; }
    void SetNOT_IDO_2(const QString &v) { m_NOT_IDO_2 = Taglia(&TR_Visita::m_NOT_IDO_2, v); }
    QString GetNOT_IDO_NEW() const { return m_NOT_IDO_NEW; }
    void SetNOT_IDO_NEW(const QString &v) { m_NOT_IDO_NEW = v; }
    int GetPESO() const { return m_PESO; }
    void SetPESO(int v) { m_PESO = v; }
    int GetFREQUENZA() const { return m_FREQUENZA; }
    void SetFREQUENZA(int v) { m_FREQUENZA = v; }
    int GetPRESS_MIN() const { return m_PRESS_MIN; }
    void SetPRESS_MIN(int v) { m_PRESS_MIN = v; }
    int GetPRESS_MAX() const { return m_PRESS_MAX; }
    void SetPRESS_MAX(int v) { m_PRESS_MAX = v; }
    QString GetPAT_ATT() const { return m_PAT_ATT; }
    void SetPAT_ATT(const QString &v) { m_PAT_ATT = v; }
    int GetTIP_VIS() const { return m_TIP_VIS; }
    void SetTIP_VIS(int v) { m_TIP_VIS = v; }
    int GetTIP_PER() const { return m_TIP_PER; }
    void SetTIP_PER(int v) { m_TIP_PER = v; }
    QString GetMOT_PER() const { return m_MOT_PER; }
    void SetMOT_PER(const QString &v) { m_MOT_PER = Taglia(&TR_Visita::m_MOT_PER, v); }
    QString GetVAL_CON() const { return m_VAL_CON; }
    void SetVAL_CON(const QString &v) { m_VAL_CON = v; }
    QDate GetDAT_TID() const { return m_DAT_TID; }
    void SetDAT_TID(const QDate &v) { m_DAT_TID = v; }
    QString GetTIP_TID() const { return m_TIP_TID; }
    void SetTIP_TID(const QString &v) { m_TIP_TID = Taglia(&TR_Visita::m_TIP_TID, v); }
    QString GetANA_INT() const { return m_ANA_INT; }
    void SetANA_INT(const QString &v) { m_ANA_INT = v; }
    bool GetCON_ESP() const { return m_CON_ESP; }
    void SetCON_ESP(bool v) { m_CON_ESP = v; }
    QString GetNOT_COE() const { return m_NOT_COE; }
    void SetNOT_COE(const QString &v) { m_NOT_COE = v; }
    int GetGG_IDO() const { return m_GG_IDO; }
    void SetGG_IDO(int v) { m_GG_IDO = v; }
    bool GetESP_PRE() const { return m_ESP_PRE; }
    void SetESP_PRE(bool v) { m_ESP_PRE = v; }
    int GetIDO_LVN() const { return m_IDO_LVN; }
    void SetIDO_LVN(int v) { m_IDO_LVN = v; }
    bool GetFATTURA() const { return m_FATTURA; }
    void SetFATTURA(bool v) { m_FATTURA = v; }
    QDate GetDAT_ESP_IDO() const { return m_DAT_ESP_IDO; }
    void SetDAT_ESP_IDO(const QDate &v) { m_DAT_ESP_IDO = v; }
    QDate GetDAT_TI_DIP() const { return m_DAT_TI_DIP; }
    void SetDAT_TI_DIP(const QDate &v) { m_DAT_TI_DIP = v; }
    QString GetTIP_TI_DIP() const { return m_TIP_TI_DIP; }
    void SetTIP_TI_DIP(const QString &v) { m_TIP_TI_DIP = Taglia(&TR_Visita::m_TIP_TI_DIP, v); }
    QString GetORA_VIS() const { return m_ORA_VIS; }
    void SetORA_VIS(const QString &v) { m_ORA_VIS = Taglia(&TR_Visita::m_ORA_VIS, v); }
    QDate GetDAT_SCAD() const { return m_DAT_SCAD; }
    void SetDAT_SCAD(const QDate &v) { m_DAT_SCAD = v; }
    bool GetNO_SCAD() const { return m_NO_SCAD; }
    void SetNO_SCAD(bool v) { m_NO_SCAD = v; }
    bool GetIS_ALTE() const { return m_IS_ALTE; }
    void SetIS_ALTE(bool v) { m_IS_ALTE = v; }
    bool GetNO_AL3B() const { return m_NO_AL3B; }
    void SetNO_AL3B(bool v) { m_NO_AL3B = v; }
    QString GetNUM_FAT() const { return m_NUM_FAT; }
    void SetNUM_FAT(const QString &v) { m_NUM_FAT = Taglia(&TR_Visita::m_NUM_FAT, v); }
    int GetANN_FAT() const { return m_ANN_FAT; }
    void SetANN_FAT(int v) { m_ANN_FAT = v; }
    void SetFIRMA(const QString &v) { m_FIRMA = Taglia(&TR_Visita::m_FIRMA, v); }
    QDate GetDAT_SCA_FORCED() const { return m_DAT_SCA_FORCED; }
    void SetDAT_SCA_FORCED(const QDate &v) { m_DAT_SCA_FORCED = v; }
    int GetAPE_CHI() const { return m_APE_CHI; }
    void SetAPE_CHI(int v) { m_APE_CHI = v; }
    QString GetDES_MAC() const { return m_DES_MAC; }
    void SetDES_MAC(const QString &v) { m_DES_MAC = Taglia(&TR_Visita::m_DES_MAC, v); }
    QDate GetDAT_EXP() const { return m_DAT_EXP; }
    void SetDAT_EXP(const QDate &v) { m_DAT_EXP = v; }
    QDate GetLAST_MODIFIED() const { return m_LAST_MODIFIED; }
    void SetLAST_MODIFIED(const QDate &v) { m_LAST_MODIFIED = v; }
    QString GetLAST_MODIFIED_HOUR() const { return m_LAST_MODIFIED_HOUR; }
    void SetLAST_MODIFIED_HOUR(const QString &v) { m_LAST_MODIFIED_HOUR = Taglia(&TR_Visita::m_LAST_MODIFIED_HOUR, v); }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The signing doctor: FIRMA, or when it is empty the name of the company's signing doctor.
    QString GetFIRMA();
    // The DOTTORI row named by GetFIRMA (without its blanks); nullptr when there is none.
    std::unique_ptr<TR_Dottore> GetDottore();
    // The main job role's description, then ", " and those of the second and third when set.
    QString GetDescrizioneMansioni();
    // The employee's history row valid at the date (a copy); an empty record in the
    // visit's state when there is none.
    std::unique_ptr<TR_Dip_Storico> GetStoricoDipendente(const QDate &data);
    // The visit ends the employment: a periodic visit for reason 4, an extraordinary one
    // for reason 3 ("fine rapporto di lavoro"); never a preventive one.
    bool IsFineRapporto() const;
    // Copies into this stored visit every compared column of the imported one that
    // differs, with its line in the log; 2 when one differed, 1 otherwise. Not compared:
    // COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS and the change stamp. Multi-line texts
    // count as equal whatever their line ends, FIRMA without its blanks.
    int ConfrontaImportazione(const TR_Visita &importata, QStringList *log);

    // The code-table entries of the codes, re-read on every call; a code without an
    // entry gives an empty entry.
    core::TR_Esame *GetEsame();
    core::TR_Mansione *GetMansione();
    core::TR_Mansione *GetMansioneS1();
    core::TR_Mansione *GetMansioneS2();
    core::TR_Scadenza *GetScadenza();
    core::TR_Risultati *GetRisultato();
    core::TR_Idoneita *GetIdoneita();

    // The exam type is described "VISITA MEDICA" / "SPIROMETRIA".
    bool IsVisitaMedica();
    bool IsSpirometria();
    // The exam type carries the module flag.
    bool EsamePrevede(core::FlagEsame flag);
#define VORKAN_PREVEDE(colonna, xml)                                                                                   \
    bool EsamePrevede##colonna() { return EsamePrevede(core::FlagEsame::colonna); }
    VORKAN_FLAG_ESAME(VORKAN_PREVEDE)
#undef VORKAN_PREVEDE

    // The visit's rows, reloaded by its code and company when it is a "VISITA MEDICA";
    // otherwise the list as last loaded (empty at first). A list that cannot be read is
    // empty, with its reason (logged) as the list's and the visit's last error.
    TRL_Vis_Rischio *GetRischi();
    TRL_Vis_Prg_Srv_San *GetPrgSrvSan();
    TRL_Vis_Vaccinazione *GetVaccinazioni();
    TRL_Vis_Mal_Pro *GetMalattieProfessionali();
    TRL_Vis_Lav_Prec *GetLavoriPrecedenti();
    // The visit's personal anamnesis, loaded afresh for a "VISITA MEDICA": a copy of its
    // row whose keys name that row, so that saving it in state tstrUpdate rewrites it;
    // otherwise (or without a row, or when it cannot be read: logged, last error) an empty
    // record keyed COD_VIS=0, COD_AZI=0.
    TR_Vis_Anam_Per *GetAnamPer();

    // The visit changed (LAST_MODIFIED and LAST_MODIFIED_HOUR) after the newest export of
    // the portable copy (table EXPORT; none, or no such table, is no export at all).
    bool ModificataDopoEsportazione();

    // Adds one "esame" element under the parent: the visit's columns (codiceAzienda and
    // codiceDipendente with conCodici) and, with conDettagli and for a "VISITA MEDICA",
    // its personal anamnesis, previous jobs, occupational diseases, programme, risks and
    // vaccinations. A failure (a list of details that cannot be read too) adds one line
    // to errori and the log and is not raised.
    void ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli,
                   QStringList *log = nullptr);

protected:
    bool DatiGiornale(core::OperazioneGiornale &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override;

private:
    QString firma() const;
    QString testoGiornale();
    void scriviColonne(pugi::xml_node esame, bool conCodici, bool offline);
    void scriviDettagli(pugi::xml_node esame);

    int m_COD_VIS = 0;
    int m_COD_ESA = 0;
    int m_COD_MAN = 0;
    int m_COD_MA1 = 0;
    int m_COD_MA2 = 0;
    QDate m_DAT_VIS;
    int m_COD_DIP = 0;
    int m_COD_SCA = 0;
    int m_COD_RIS = 0;
    int m_COD_ESI = 0;
    QString m_VAL_RIS;
    QString m_NOTE;
    int m_IDONEIT = 0;
    QString m_NOT_IDO;
    QString m_NOT_IDO_2;
    QString m_NOT_IDO_NEW;
    int m_PESO = 0;
    int m_FREQUENZA = 0;
    int m_PRESS_MIN = 0;
    int m_PRESS_MAX = 0;
    QString m_PAT_ATT;
    int m_TIP_VIS = 0;
    int m_TIP_PER = 0;
    QString m_MOT_PER;
    QString m_VAL_CON;
    QDate m_DAT_TID;
    QString m_TIP_TID;
    QString m_ANA_INT;
    bool m_CON_ESP = false;
    QString m_NOT_COE;
    int m_GG_IDO = 0;
    bool m_ESP_PRE = false;
    int m_IDO_LVN = 0;
    bool m_FATTURA = false;
    QDate m_DAT_ESP_IDO;
    QDate m_DAT_TI_DIP;
    QString m_TIP_TI_DIP;
    QString m_ORA_VIS;
    QDate m_DAT_SCAD;
    bool m_NO_SCAD = false;
    bool m_IS_ALTE = false;
    bool m_NO_AL3B = false;
    QString m_NUM_FAT;
    int m_ANN_FAT = 0;
    QString m_FIRMA;
    QDate m_DAT_SCA_FORCED;
    int m_APE_CHI = 0;
    QString m_DES_MAC;
    QDate m_DAT_EXP;
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
    int m_COD_AZI = 0;

    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Mansione> m_mansione;
    std::unique_ptr<core::TR_Mansione> m_mansioneS1;
    std::unique_ptr<core::TR_Mansione> m_mansioneS2;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
    std::unique_ptr<core::TR_Risultati> m_risultato;
    std::unique_ptr<core::TR_Idoneita> m_idoneita;
    std::unique_ptr<TRL_Vis_Rischio> m_rischi;
    std::unique_ptr<TRL_Vis_Prg_Srv_San> m_prgSrvSan;
    std::unique_ptr<TRL_Vis_Vaccinazione> m_vaccinazioni;
    std::unique_ptr<TRL_Vis_Mal_Pro> m_malattieProfessionali;
    std::unique_ptr<TRL_Vis_Lav_Prec> m_lavoriPrecedenti;
    std::unique_ptr<TR_Vis_Anam_Per> m_anamPer;
};

// The visits of a filter.
class TRL_Visita : public core::TMyRecordListOf<TR_Visita>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // SELECT VISITE.* with the filter's conditions and the order (a column list, or
    // none); perNomeDipendente orders by the employee's name first. True when rows were
    // found (exactly one with esattamenteUno); on false the list is empty.
    [[nodiscard]] bool Carica(const core::TFiltroVisita &filtro, const QString &ordine, bool perNomeDipendente,
                              bool esattamenteUno);
};

} // namespace vorkan::records
