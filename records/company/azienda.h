#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/files/segreti.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/dottore.h"
#include "records/company/enti.h"
#include "records/company/reparto.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace pugi {
class xml_node;
}

// The companies served by the practice (AZIENDE), numbered by GEN_AZIENDA.
namespace vorkan::records {

class TRL_Azi_Fattura;
class TRL_Azi_Nr_Dip;
class TRL_Azi_Persone;
class TRL_Azi_Prezziario;
class TRL_Azi_Servizi;
class TR_Referente;
struct OpzioniScritturaXML;

class TR_Azienda : public core::RecordConColonne<TR_Azienda>
{
public:
    static constexpr auto Tabella = u"AZIENDE";
    // POR_PSW goes through its stored form (see porPswMemorizzata); the change stamp is
    // read and copied, and a write carries a fresh one where stamps are kept.
    static const core::TabellaColonne<TR_Azienda> &Colonne();

    // A new company (state 1) is active and entered today; in the other states only
    // active. nullptr is the data module's database.
    explicit TR_Azienda(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azienda() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    // Also the key line: the company the record stands for.
    void SetCOD_AZI(int v);

#define VORKAN_TESTO_AZIENDA(nome)                                                                                     \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = Taglia(&TR_Azienda::m_##nome, v); }
#define VORKAN_DATA_AZIENDA(nome)                                                                                      \
    QDate Get##nome() const { return m_##nome; }                                                                       \
    void Set##nome(const QDate &v) { m_##nome = v; }
#define VORKAN_INTERO_AZIENDA(nome)                                                                                    \
    int Get##nome() const { return m_##nome; }                                                                         \
    void Set##nome(int v) { m_##nome = v; }
#define VORKAN_FLAG_AZIENDA(nome)                                                                                      \
    bool Get##nome() const { return m_##nome; }                                                                        \
    void Set##nome(bool v) { m_##nome = v; }
    VORKAN_TESTO_AZIENDA(NOM_AZI)
    VORKAN_TESTO_AZIENDA(TEL_AZI)
    VORKAN_TESTO_AZIENDA(FAX_AZI)
    VORKAN_DATA_AZIENDA(DAT_INS)
    VORKAN_TESTO_AZIENDA(EMAIL)
    VORKAN_TESTO_AZIENDA(PAR_IVA)
    VORKAN_TESTO_AZIENDA(ATT_ESE2)
    VORKAN_TESTO_AZIENDA(COM_LEG)
    VORKAN_TESTO_AZIENDA(PRO_LEG)
    VORKAN_TESTO_AZIENDA(CAP_LEG)
    VORKAN_TESTO_AZIENDA(IND_LEG)
    VORKAN_TESTO_AZIENDA(NOM_RAP)
    VORKAN_TESTO_AZIENDA(LNA_RAP)
    VORKAN_DATA_AZIENDA(DNA_RAP)
    VORKAN_TESTO_AZIENDA(LRE_RAP)
    VORKAN_TESTO_AZIENDA(TEL_RAP)
    VORKAN_TESTO_AZIENDA(CEL_RAP)
    VORKAN_TESTO_AZIENDA(EMAIL_RAP)
    VORKAN_INTERO_AZIENDA(LAV_MIN)
    VORKAN_TESTO_AZIENDA(ORA_LAV)
    VORKAN_TESTO_AZIENDA(MED_LAV)
    VORKAN_TESTO_AZIENDA(ALT_PAR)
    VORKAN_TESTO_AZIENDA(NOM_PRS)
    VORKAN_DATA_AZIENDA(DAT_PRS)
    VORKAN_DATA_AZIENDA(DAT_PRS_AGG)
    VORKAN_TESTO_AZIENDA(NOM_ANT)
    VORKAN_DATA_AZIENDA(DAT_ANT)
    VORKAN_DATA_AZIENDA(DAT_ANT_AGG)
    VORKAN_TESTO_AZIENDA(NOM_RIS)
    VORKAN_DATA_AZIENDA(DAT_RIS)
    VORKAN_TESTO_AZIENDA(NOM_RUM)
    VORKAN_DATA_AZIENDA(DAT_RUM)
    VORKAN_TESTO_AZIENDA(NOM_VIB)
    VORKAN_DATA_AZIENDA(DAT_VIB)
    VORKAN_TESTO_AZIENDA(NOM_RSP)
    VORKAN_DATA_AZIENDA(DAT_RSP)
    VORKAN_TESTO_AZIENDA(NOM_RSL)
    VORKAN_DATA_AZIENDA(DAT_RSL)
    VORKAN_TESTO_AZIENDA(AZI_NOT)
    VORKAN_TESTO_AZIENDA(ATECO)
    VORKAN_TESTO_AZIENDA(DES_ATECO)
    VORKAN_TESTO_AZIENDA(COD_FIS)
    VORKAN_INTERO_AZIENDA(COD_ASL)
    VORKAN_INTERO_AZIENDA(COD_SERT)
    VORKAN_FLAG_AZIENDA(ATTIVA)
    // Keeping of the medical records: the code of ConvertiConservazioneCartelleInCodice.
    VORKAN_INTERO_AZIENDA(CON_CAR)
    VORKAN_TESTO_AZIENDA(COD_DES)
    VORKAN_TESTO_AZIENDA(PEC)
    VORKAN_DATA_AZIENDA(PRS_VIS)
    VORKAN_DATA_AZIENDA(PRS_VIS_2)
    VORKAN_DATA_AZIENDA(PRS_VIS_3)
    VORKAN_DATA_AZIENDA(PRS_VIS_4)
    VORKAN_TESTO_AZIENDA(BANCA_NOME)
    VORKAN_TESTO_AZIENDA(BANCA_FIL)
    VORKAN_TESTO_AZIENDA(BANCA_IBAN)
    VORKAN_DATA_AZIENDA(DAT_ULT_VIS)
    VORKAN_DATA_AZIENDA(DAT_ULT_SOP)
    // The five doctor slots: each slot's role (the code of ConvertiRuoloMedicoInCodice) and
    // whether its doctor signs; MED_LAV names the first slot's doctor, MED_LA2 to MED_LA5
    // the others'.
    VORKAN_INTERO_AZIENDA(TP_MDL1)
    VORKAN_FLAG_AZIENDA(FR_MDL1)
    VORKAN_TESTO_AZIENDA(MED_LA2)
    VORKAN_INTERO_AZIENDA(TP_MDL2)
    VORKAN_FLAG_AZIENDA(FR_MDL2)
    VORKAN_TESTO_AZIENDA(MED_LA3)
    VORKAN_INTERO_AZIENDA(TP_MDL3)
    VORKAN_FLAG_AZIENDA(FR_MDL3)
    VORKAN_TESTO_AZIENDA(MED_LA4)
    VORKAN_INTERO_AZIENDA(TP_MDL4)
    VORKAN_FLAG_AZIENDA(FR_MDL4)
    VORKAN_TESTO_AZIENDA(MED_LA5)
    VORKAN_INTERO_AZIENDA(TP_MDL5)
    VORKAN_FLAG_AZIENDA(FR_MDL5)
    VORKAN_INTERO_AZIENDA(COD_REF)
    VORKAN_INTERO_AZIENDA(NR_DIP_A)
    VORKAN_TESTO_AZIENDA(POR_NOM)
    // The portal password in clear. Saving stores it encrypted with the installation's key
    // file (an older plain one too); without the key file a new or changed one is refused.
    QString GetPOR_PSW() const { return m_POR_PSW; }
    void SetPOR_PSW(const QString &v) { m_POR_PSW = v; }
    VORKAN_INTERO_AZIENDA(POR_ID)
    // Payment mode: the code of ConvertiModalitaPagamentoInCodice.
    VORKAN_INTERO_AZIENDA(TIP_PAG)
    VORKAN_TESTO_AZIENDA(ABI)
    VORKAN_TESTO_AZIENDA(CAB)
    // Risk assessment document: the three-state code of ConvertiTriStatoInSN.
    VORKAN_INTERO_AZIENDA(DVR)
    VORKAN_DATA_AZIENDA(DAT_ULT_SCA_SOP)
#undef VORKAN_TESTO_AZIENDA
#undef VORKAN_DATA_AZIENDA
#undef VORKAN_INTERO_AZIENDA
#undef VORKAN_FLAG_AZIENDA
    // The last change on a portable copy, as loaded; saving writes a fresh stamp only
    // into the statement, and only where stamps are kept.
    QDate GetLAST_MODIFIED() const { return m_LAST_MODIFIED; }
    void SetLAST_MODIFIED(const QDate &v) { m_LAST_MODIFIED = v; }
    QString GetLAST_MODIFIED_HOUR() const { return m_LAST_MODIFIED_HOUR; }
    void SetLAST_MODIFIED_HOUR(const QString &v) { m_LAST_MODIFIED_HOUR = v; }
    bool GetOFFLINE() const { return m_OFFLINE; }
    void SetOFFLINE(bool v) { m_OFFLINE = v; }

    // The company's departments (by name), inspections (newest first) and sites (by
    // name), reloaded on every call; empty while the company has no code. The company
    // owns the lists.
    TRL_Reparto *GetReparti();
    TRL_Azi_Sopralluogo *GetSopralluoghi();
    TRL_Azi_Stabilimento *GetStabilimenti();
    // The company's price list, services, employee counts (by year) and invoices (by
    // date), likewise reloaded on every call and owned by the company.
    TRL_Azi_Prezziario *GetPrezziario();
    TRL_Azi_Servizi *GetServizi();
    TRL_Azi_Nr_Dip *GetNumeroDipendenti();
    TRL_Azi_Fattura *GetFatture();
    // The company's persons of that role (0 any role) that are active, or those that are
    // not; reloaded on every call.
    TRL_Azi_Persone *GetPersone(int tipo, bool attivo);
    // A copy of the billing contact of COD_REF, or an empty contact; kept by the company.
    TR_Referente *GetReferente();
    // The site with that code, or an empty site kept by the company.
    TR_Azi_Stabilimento *GetStabilimento(int codiceStabilimento);
    // The first site named "Stabilimento principale", or an empty site kept by the company.
    TR_Azi_Stabilimento *GetStabilimentoPrincipale();
    // A copy of the newest inspection of the year, or an empty inspection; kept by the company.
    TR_Azi_Sopralluogo *GetSopralluogoAnno(int anno);
    // A copy of the inspection of that day; nullptr when there is none.
    TR_Azi_Sopralluogo *GetSopralluogoData(const QDate &data);

    // The DOTTORI row named by a doctor slot (1 to 5), kept by the company and reloaded
    // on every call; empty when the slot names no doctor.
    TR_Dottore *GetDottore(int posizione);
    TR_Dottore *GetDottoreMED_LAV() { return GetDottore(1); }
    TR_Dottore *GetDottoreMED_LA2() { return GetDottore(2); }
    TR_Dottore *GetDottoreMED_LA3() { return GetDottore(3); }
    TR_Dottore *GetDottoreMED_LA4() { return GetDottore(4); }
    TR_Dottore *GetDottoreMED_LA5() { return GetDottore(5); }
    // The doctor who signs the company's documents: nullptr in a practice with one doctor;
    // else slot 1 when FR_MDL1 is set, otherwise the first of slots 2 to 5 whose flag is
    // set, otherwise slot 1.
    TR_Dottore *GetDottoreFirmatario();
    // Name, second name, telephone and sex of the signing doctor for documents (the
    // owner's name in a practice with one doctor).
    void GetDatiDottore(QString &nome, QString &secondoNome, QString &telefono, int &sesso);
    // SPE_DOT and SPE_DOT_2 of the signing doctor; empty in a practice with one doctor.
    void GetSpecializzazioniFirmatario(QString &specializzazione, QString &specializzazione2);

    // The local health authority of COD_ASL (a body of kind 1), reloaded on every call;
    // an empty body kept by the company when there is none.
    TR_Enti *GetEnteASL();

    // COM_LEG, " (" PRO_LEG ")" when set, a blank and IND_LEG when set.
    QString GetSedeLegale() const;
    // True when the company has at least one department; false, with the reason as last
    // error, also when that cannot be read.
    bool HaReparti();
    // True when the change stamp (to the second) is later than the last export.
    bool ModificataDopoEsportazione();
    // Latest medical visit (exam 'VISITA MEDICA'), latest inspection and latest
    // inspection deadline of the company; a null date when there is none, and when the
    // query fails, whose reason is then the last error.
    QDate CalcolaDataUltimaVisita();
    QDate CalcolaDataUltimoSopralluogo();
    QDate CalcolaDataUltimaScadenzaSopralluogo();

    // Fills the exchange's `azienda` element: the 77 columns of the exchange (dates
    // dd/mm/yyyy, no date as "30/12/1899"), the change stamp on the portable copy, then as
    // the options ask the sites (with their departments) under `stabilimenti` and the
    // inspections, price list, services, employee counts, invoices and active persons.
    // Never throws: a failure ends the element where it happened and adds "Azienda
    // "<name>" occorso il seguente errore: " and the reason to `errori`.
    void ScriviXML(pugi::xml_node azienda, const OpzioniScritturaXML &opzioni, QStringList &errori);
    // A new company (state 1: active, entered today) from its element: the code only with
    // mantieniCodice (0 when missing or not a number), texts cut to their widths, dates
    // dd/mm/yyyy or yyyy-mm-dd (empty or "30/12/1899" keeps the initial value, a text that
    // is not a date gives none), letter codes that match none as none. The nested
    // elements are read by the caller.
    static std::unique_ptr<TR_Azienda> LeggiXML(const pugi::xml_node &azienda, bool mantieniCodice,
                                                core::Database *db = nullptr);
    // Copies into `memorizzato` every compared column of `importato` that differs, in the
    // merge's order, with its line (when log is given); 2 when something changed, 1
    // otherwise. The notes compare whatever their stored line ends; the code and name are
    // never compared, and a health-authority or addiction-service code 0 of the incoming
    // company leaves the stored one.
    static int ConfrontaImportazione(TR_Azienda &memorizzato, const TR_Azienda &importato, QStringList *log);

    // NOM_AZI of the company, empty unless exactly one has the code (a failed read logged).
    static QString NomeDaCodice(int codiceAzienda, core::Database *db = nullptr);
    // The latest DAT_FAT among the company's invoices; a null date when it has none (and
    // when they cannot be read, which is logged).
    static QDate GetDataUltimaFattura(int codiceAzienda, core::Database *db = nullptr);

    // In state 3: deletes the departments (with their employees and job-role rows),
    // inspections, services, price list, sites and persons, then the company with its
    // journal row, all in one unit of work: any failure undoes the whole, with its reason
    // as last error. Employee counts and invoices stay. False in any other state.
    [[nodiscard]] bool Cancella() override;

    // The columns, then the change stamp where one is kept.
    void RiempiValori(bool mantieniChiave) override;
    // Every column of another company, its code and the stored form of its portal
    // password included.
    void CreaCopia(const core::TMyRecord &sorgente) override;

protected:
    bool DatiGiornale(core::OperazioneGiornale &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override { return m_NOM_AZI; }

private:
    // The company's services the visibility shows, one "servizio" child each; the reason of a failure.
    QString scriviServizi(pugi::xml_node azienda, const core::VisibilitaVisite &visibilita);
    // A child list loaded by its CaricaPerAzienda with the company's code (see RicaricaLista).
    template<class L> L *listaDellAzienda(std::unique_ptr<L> &lista);
    // The single date the query gives for the company's code, appended as its last parameter.
    QDate dataDaQuery(core::ComandoSql comando);
    // POR_PSW to store for the clear password: as stored when that can stay, else
    // protected; nullopt for a changed password that cannot be protected here.
    std::optional<QString> porPswMemorizzata() const;

    std::unique_ptr<TRL_Reparto> m_reparti;
    std::unique_ptr<TRL_Azi_Sopralluogo> m_sopralluoghi;
    std::unique_ptr<TRL_Azi_Stabilimento> m_stabilimenti;
    std::unique_ptr<TRL_Azi_Prezziario> m_prezziario;
    std::unique_ptr<TRL_Azi_Servizi> m_servizi;
    std::unique_ptr<TRL_Azi_Persone> m_persone;
    std::unique_ptr<TRL_Azi_Nr_Dip> m_numeroDipendenti;
    std::unique_ptr<TRL_Azi_Fattura> m_fatture;
    std::unique_ptr<TR_Referente> m_referente;
    std::unique_ptr<TR_Azi_Stabilimento> m_stabilimentoVuoto;
    std::unique_ptr<TR_Azi_Sopralluogo> m_sopralluogo;
    std::array<std::unique_ptr<TR_Dottore>, 5> m_dottori;
    std::unique_ptr<TR_Enti> m_enteASL;

    int m_COD_AZI = 0;
    QString m_NOM_AZI, m_TEL_AZI, m_FAX_AZI, m_EMAIL, m_PAR_IVA, m_ATT_ESE2, m_COM_LEG, m_PRO_LEG, m_CAP_LEG, m_IND_LEG,
        m_NOM_RAP, m_LNA_RAP, m_LRE_RAP, m_TEL_RAP, m_CEL_RAP, m_EMAIL_RAP, m_ORA_LAV, m_MED_LAV, m_ALT_PAR, m_NOM_PRS,
        m_NOM_ANT, m_NOM_RIS, m_NOM_RUM, m_NOM_VIB, m_NOM_RSP, m_NOM_RSL, m_AZI_NOT, m_ATECO, m_DES_ATECO, m_COD_FIS,
        m_COD_DES, m_PEC, m_BANCA_NOME, m_BANCA_FIL, m_BANCA_IBAN, m_MED_LA2, m_MED_LA3, m_MED_LA4, m_MED_LA5,
        m_POR_NOM, m_POR_PSW, m_ABI, m_CAB;
    QDate m_DAT_INS, m_DNA_RAP, m_DAT_PRS, m_DAT_PRS_AGG, m_DAT_ANT, m_DAT_ANT_AGG, m_DAT_RIS, m_DAT_RUM, m_DAT_VIB,
        m_DAT_RSP, m_DAT_RSL, m_PRS_VIS, m_PRS_VIS_2, m_PRS_VIS_3, m_PRS_VIS_4, m_DAT_ULT_VIS, m_DAT_ULT_SOP,
        m_DAT_ULT_SCA_SOP;
    int m_LAV_MIN = 0, m_COD_ASL = 0, m_COD_SERT = 0, m_CON_CAR = 0, m_TP_MDL1 = 0, m_TP_MDL2 = 0, m_TP_MDL3 = 0,
        m_TP_MDL4 = 0, m_TP_MDL5 = 0, m_COD_REF = 0, m_NR_DIP_A = 0, m_POR_ID = 0, m_TIP_PAG = 0, m_DVR = 0;
    bool m_ATTIVA = false, m_FR_MDL1 = false, m_FR_MDL2 = false, m_FR_MDL3 = false, m_FR_MDL4 = false,
         m_FR_MDL5 = false;
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
    bool m_OFFLINE = false;
    // POR_PSW as stored (protected, or plain from earlier versions) and the password it
    // gave: an unchanged password is written back as it was stored.
    core::Segreto m_porPsw;
    // The stored form the statement being built carries.
    std::optional<QString> m_porPswDaScrivere;
};

class TRL_Azienda : public core::TMyRecordListOf<TR_Azienda>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM AZIENDE with the filter's terms, ordered by NOM_AZI (active companies
    // first when asked). With unico exactly one must match, otherwise at least one.
    // The timing of the load goes to "Aziende.log" in the program's temporary folder.
    [[nodiscard]] bool Carica(const core::TFiltroAzienda &filtro, bool unico, bool attivePrima = false);
};

// Whether any company has been taken to the portable copy (AZIENDE.OFFLINE); nothing,
// after logging the reason, when the companies cannot be read.
[[nodiscard]] std::optional<bool> EsistonoAziendeOffline(core::Database *db = nullptr);

// Name, second name, telephone and sex of the signing doctor of the company with that
// code; the outputs stay untouched when it is not found (a failed read logged).
void CaricaDatiDottoreAzienda(int codiceAzienda, QString &nome, QString &secondoNome, QString &telefono, int &sesso,
                              core::Database *db = nullptr);

// NOM_AZI of the company with that code; empty unless exactly one (a failed read logged).
QString GetNomeAziendaDaCodice(int codiceAzienda, core::Database *db = nullptr);
// The doctor slot (1 to 5) that signs from the five FR_MDL flags: 1 when the first is set,
// else the first set of 2 to 5, else 1.
int PosizioneDottoreFirmatario(const std::array<bool, 5> &firme);

// Counts the company's employees in the state "ATTIVO" and writes NR_DIP_A; false, with
// NR_DIP_A unchanged and the failure logged, when the count cannot be read or written.
[[nodiscard]] bool RicalcolaDipendentiAttiviAzienda(int codiceAzienda, core::Database *db = nullptr);

} // namespace vorkan::records
