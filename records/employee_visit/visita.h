#pragma once

// The visit record (VISITE) and its list.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class CacheCodici;
class LetturaInsieme;
class TR_Dip_Storico;
class TR_Dottore;
class TR_Vis_Anam_Fam;
class TR_Vis_Anam_Pat;
class TR_Vis_Anam_Per;
class TR_Vis_Esa_Int;
class TR_Vis_Invalidita;
class TR_Vis_Normopatologia;
class TR_Vis_RadIon;
class TR_Vis_Rie_Tra;
class TR_Vis_Tox_Alc;
class TRL_Vis_Allergie;
class TRL_Vis_Cancerogeni;
class TRL_Vis_Dia_Pri;
class TRL_Vis_Esaus;
class TRL_Vis_Infortunio;
class TRL_Vis_Sostanza_Stupefacente;

// The text that a vaccine's description, upper-cased, contains for vaccination kind 1 to 10
// ("TETAN", "EPATITE A", ... "COVID-19"); empty for any other kind.
QString TestoTipoVaccinazione(int tipoVaccino);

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
    // Writes the visit time alone into the stored row, by the visit's key, and commits it
    // in its own unit of work; the member follows only when that succeeded. For the
    // instruments that stamp the visit while the visit window is open: the rest of the
    // record is not saved mid-edit. False, with the reason as the last error, otherwise.
    [[nodiscard]] bool SalvaORA_VIS(const QString &ora);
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

    // The exam-type test of a module kind (audiometry by the AUDIO flag, spirometry by the
    // description "SPIROMETRIA", AUDIT by AUDIT or AUDITC, the statutory outcomes by either
    // statutory flag, the others each by its own flag).
    bool PrevedeModulo(ModuloEsame modulo);

    // The visit's child lists, kept by the visit: reloaded by its code and company on every
    // call when it is a "VISITA MEDICA" (the blood and urine exams when its exam type has
    // the ESAUS flag); otherwise the list as last loaded (empty at first). A list that
    // cannot be read is empty, with its reason (logged) as the list's and the visit's last
    // error.
    TRL_Vis_Rischio *GetRischi();
    TRL_Vis_Protezione *GetProtezioni();
    TRL_Vis_Cancerogeni *GetCancerogeni();
    TRL_Vis_Allergie *GetAllergie();
    TRL_Vis_Sostanza_Stupefacente *GetSostanzeStupefacenti();
    TRL_Vis_Vaccinazione *GetVaccinazioni();
    TRL_Vis_Mal_Pro *GetMalattieProfessionali();
    TRL_Vis_Lav_Prec *GetLavoriPrecedenti();
    TRL_Vis_Infortunio *GetInfortuni();
    TRL_Vis_Prg_Srv_San *GetPrgSrvSan();
    TRL_Vis_Dia_Pri *GetDiagnosiPrincipali();
    TRL_Vis_Esaus *GetEsamiUrineSangue();

    // The visit's one-row members. When the member's test holds and the visit has exactly
    // one row of it, a copy of that row (state 1) whose keys name that row, so that saving
    // it in state tstrUpdate rewrites it; otherwise (no row, several, or a row that cannot
    // be read: logged, last error) an empty record in the visit's state keyed COD_VIS=0,
    // COD_AZI=0. Every record handed out belongs to the visit and stays valid as long as
    // the visit. Tests: "VISITA MEDICA" for the anamneses, invalidity, checklist,
    // supplementary exams and drug and alcohol fitness; the RIE_TRA flag for the travel
    // return; HaRadiazioniIonizzanti for the ionising-radiation record.
    TR_Vis_Anam_Per *GetAnamPer();
    TR_Vis_Invalidita *GetInvalidita();
    TR_Vis_Normopatologia *GetNormopatologia();
    TR_Vis_Anam_Pat *GetAnamPat();
    TR_Vis_Anam_Fam *GetAnamFam();
    TR_Vis_Rie_Tra *GetRieTra();
    TR_Vis_Esa_Int *GetEsaInt();
    TR_Vis_Tox_Alc *GetToxAlc();
    TR_Vis_RadIon *GetRadIon();
    // The exam modules (GetAudio, GetSpiro, ... GetCovid), as the members above with the
    // kind's test (PrevedeModulo); nullptr when the kind is not registered.
#define VORKAN_ACCESSORE_MODULO(modulo, classe)                                                                        \
    classe *Get##modulo() { return static_cast<classe *>(moduloEsame(ModuloEsame::modulo)); }
    VORKAN_MODULI_ESAME(VORKAN_ACCESSORE_MODULO)
#undef VORKAN_ACCESSORE_MODULO

    // Kind 1 to 10 ("TETAN", "EPATITE A", "EPATITE B", "TIF", "ROSOLIA", "MORBILLO",
    // "DIFTERITE", "VARICELLA", "PAROTITE", "COVID-19"): one of GetVaccinazioni has a vaccine
    // whose description, upper-cased, contains the kind's text. Any other kind is false.
    bool HaVaccinazione(int tipoVaccino);
    // One of GetRischi has the risk described, upper-cased, "RADIAZIONI IONIZZANTI".
    bool HaRadiazioniIonizzanti();

    // Called on a new visit (state 1): becomes a copy of the source saved as a new visit
    // (new COD_VIS, journal written) with its members and child lists, all in one unit of
    // work on this visit's database (joined when one is open). The company and employee
    // are the given codes, 0 meaning the source's; no invoice, closed, in the deadline lists
    // and the statutory communication, no forced deadline, no export date, no change
    // stamp, the signer as the source's GetFIRMA. Risks and programme are the employee's
    // own rows, else those of the department and main job role of the employee's history
    // row at the visit date, else the source's. A one-row member the exam type asks for is
    // copied as its accessor gives it (empty where the source has no row); the
    // ionising-radiation record when the new visit's risks include the radiation. With
    // azzeraSpirometria the spirometry's measured values are not carried. Not copied: the
    // statutory outcomes, supplementary exams, drug and alcohol fitness, COVID, sleepiness
    // and travel-return records. True in
    // state 2; on any failure nothing is written, the visit is new again (COD_VIS 0) and
    // the reason is its last error.
    using TR_RecordNumerato::CreaCopia;
    [[nodiscard]] bool CreaCopia(TR_Visita &sorgente, int codiceAzienda, int codiceDipendente,
                                 bool azzeraSpirometria);

    // In state 3: deletes the visit's rows of every visit table and of every registered
    // module, by the COD_VIS and COD_AZI of its key lines whatever its exam type, then the
    // visit with its journal row, all in one unit of work on its database (joined when one
    // is open): any failure undoes the whole, with its reason as last error. In another
    // state false, as the record base says.
    [[nodiscard]] bool Cancella() override;
    // Deletes the visits as Cancella deletes one, in one unit of work (joined when one is
    // open): the rows of all of them table by table in a few statements, then each visit
    // with its journal row. Each visit is set to state 3. False at the first failure, with
    // its reason in errore; nothing is then deleted.
    [[nodiscard]] static bool CancellaVisite(const QList<TR_Visita *> &visite, QString &errore);

    // The visit changed (LAST_MODIFIED and LAST_MODIFIED_HOUR) after the newest export of
    // the portable copy (table EXPORT; none, or no such table, is no export at all).
    bool ModificataDopoEsportazione();

    // Adds one "esame" element under the parent: the visit's columns (codiceAzienda and
    // codiceDipendente with conCodici) and, with conDettagli, for a "VISITA MEDICA" its
    // sub-records, blood and urine exams and integrative-exam links, for another exam the
    // first exam module its type asks for; then the statutory outcomes when the type has a
    // statutory flag (no module and no outcomes where IsClienteVernaqua holds). Code-table
    // descriptions come from the export's cache when one is given. A failure (a list of
    // details that cannot be read too) adds one line to errori and the log and is not raised.
    void ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli,
                   QStringList *log = nullptr, CacheVoci *cache = nullptr);
    // The same with the exam type, the sub-records and the integrative-exam links taken
    // from the rows read together for an export (see LetturaInsieme) where it holds them.
    void ScriviXML(pugi::xml_node padre, QStringList &errori, bool conCodici, bool conDettagli, QStringList *log,
                   CacheVoci *cache, LetturaInsieme *insieme);
    // A new visit (state 1) on the database from an "esame" element, not saved: company and
    // employee from codiceAzienda/codiceDipendente of the element with leggiCodici, else the
    // arguments; COD_VIS from codice with leggiChiave, else 0. Dates, numbers and flags as
    // the writer writes them (what is not a date or a number reads 0), texts cut to their
    // columns, descriptions turned into this archive's codes, an entry added when new
    // (through the import's cache when one is given). An entry that can be neither found nor
    // added leaves its code 0 and its reason, naming the description, as the visit's last
    // error: the import must then stop. The nested elements are read by the caller.
    static std::unique_ptr<TR_Visita> LeggiXML(const pugi::xml_node &esame, bool leggiCodici, int codiceAzienda,
                                               int codiceDipendente, bool leggiChiave, core::Database *db = nullptr,
                                               CacheCodici *cache = nullptr);

protected:
    bool DatiGiornale(core::OperazioneGiornale &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override;

private:
    QString firma() const;
    // The exam's description and the employee's name and birth date, or the text set for
    // a delete of several visits.
    QString testoGiornale();
    // The record handed out by a module's accessor, as a pointer to its record class.
    void *moduloEsame(ModuloEsame modulo);
    // Keeps a record handed out until the visit goes.
    template<class R> R *consegna(std::unique_ptr<R> record)
    {
        R *r = record.get();
        m_consegnati.push_back(std::move(record));
        return r;
    }
    void scriviColonne(pugi::xml_node esame, bool conCodici, bool offline, CacheVoci *cache);
    void scriviDettagli(pugi::xml_node esame, CacheVoci *cache, bool vernaqua, LetturaInsieme *insieme);
    // A child list or one-row member for the export: from the rows read together when they
    // hold the visit's, else by its accessor.
    template<class L> L &listaPerXML(std::unique_ptr<L> &lista, LetturaInsieme *insieme, int tabella,
                                     L *(TR_Visita::*accessore)());
    template<class R> R *membroPerXML(LetturaInsieme *insieme, int tabella, R *(TR_Visita::*accessore)());
    // The module's element filled by its registered writer; false when the kind has none
    // or its row cannot be read (the reason as last error).
    bool scriviModuloXML(pugi::xml_node esame, ModuloEsame modulo, const char *nome);
    void scriviAccertamentiIntegrativi(pugi::xml_node esame, LetturaInsieme *insieme);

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
    std::unique_ptr<TRL_Vis_Protezione> m_protezioni;
    std::unique_ptr<TRL_Vis_Cancerogeni> m_cancerogeni;
    std::unique_ptr<TRL_Vis_Allergie> m_allergie;
    std::unique_ptr<TRL_Vis_Sostanza_Stupefacente> m_sostanzeStupefacenti;
    std::unique_ptr<TRL_Vis_Vaccinazione> m_vaccinazioni;
    std::unique_ptr<TRL_Vis_Mal_Pro> m_malattieProfessionali;
    std::unique_ptr<TRL_Vis_Lav_Prec> m_lavoriPrecedenti;
    std::unique_ptr<TRL_Vis_Infortunio> m_infortuni;
    std::unique_ptr<TRL_Vis_Prg_Srv_San> m_prgSrvSan;
    std::unique_ptr<TRL_Vis_Dia_Pri> m_diagnosiPrincipali;
    std::unique_ptr<TRL_Vis_Esaus> m_esamiUrineSangue;
    // The one-row members handed out, each valid as long as the visit.
    std::vector<std::unique_ptr<core::TMyRecord>> m_consegnati;
    std::optional<QString> m_testoGiornale;
    // Set while ScriviXML runs: GetEsame keeps the entry it read.
    bool m_esameFisso = false;
};

// The exam-type test of a module kind, on the flags of an exam type (flag) and whether
// it is the spirometry ("SPIROMETRIA"): audiometry by AUDIO, AUDIT by AUDIT or AUDITC, the
// statutory outcomes by either statutory flag, the others each by its own flag. The one
// table of module kinds to exam flags, which TR_Visita::PrevedeModulo and the visit window use.
bool ModuloPrevisto(ModuloEsame modulo, bool spirometria, const std::function<bool(core::FlagEsame)> &flag);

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
