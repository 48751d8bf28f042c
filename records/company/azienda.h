#pragma once

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/dottore.h"
#include "records/company/reparto.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>

// The companies served by the practice (AZIENDE), numbered by GEN_AZIENDA.
namespace vorkan::records {

// Columns 2 to 82 of AZIENDE in value-list order: T text (width kept, 0 whole), D date,
// I integer, F flag "S"/"N", E letter code (writer, reader), P the portal password.
#define VORKAN_COLONNE_AZIENDA(T, D, I, F, E, P)                                                                      \
    T(NOM_AZI, 60) T(TEL_AZI, 16) T(FAX_AZI, 16) D(DAT_INS) T(EMAIL, 100) T(PAR_IVA, 16) T(ATT_ESE2, 255)             \
    T(COM_LEG, 60) T(PRO_LEG, 2) T(CAP_LEG, 5) T(IND_LEG, 40) T(NOM_RAP, 30) T(LNA_RAP, 60) D(DNA_RAP)                \
    T(LRE_RAP, 100) T(TEL_RAP, 16) T(CEL_RAP, 16) T(EMAIL_RAP, 50) I(LAV_MIN) T(ORA_LAV, 50) T(MED_LAV, 70)           \
    T(ALT_PAR, 0) T(NOM_PRS, 255) D(DAT_PRS) D(DAT_PRS_AGG) T(NOM_ANT, 255) D(DAT_ANT) D(DAT_ANT_AGG)                 \
    T(NOM_RIS, 255) D(DAT_RIS) T(NOM_RUM, 255) D(DAT_RUM) T(NOM_VIB, 255) D(DAT_VIB) T(NOM_RSP, 255) D(DAT_RSP)       \
    T(NOM_RSL, 255) D(DAT_RSL) T(AZI_NOT, 0) T(ATECO, 8) T(DES_ATECO, 255) T(COD_FIS, 16) I(COD_ASL) I(COD_SERT)      \
    F(ATTIVA) E(CON_CAR, ConvertiConservazioneCartelleInCodice, ConvertiCodiceInConservazioneCartelle)                 \
    T(COD_DES, 0) T(PEC, 0) D(PRS_VIS) D(PRS_VIS_2) D(PRS_VIS_3) D(PRS_VIS_4) T(BANCA_NOME, 100)                      \
    T(BANCA_FIL, 100) T(BANCA_IBAN, 27) D(DAT_ULT_VIS) D(DAT_ULT_SOP)                                                 \
    E(TP_MDL1, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico) F(FR_MDL1) T(MED_LA2, 70)                    \
    E(TP_MDL2, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico) F(FR_MDL2) T(MED_LA3, 70)                    \
    E(TP_MDL3, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico) F(FR_MDL3) T(MED_LA4, 70)                    \
    E(TP_MDL4, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico) F(FR_MDL4) T(MED_LA5, 70)                    \
    E(TP_MDL5, ConvertiRuoloMedicoInCodice, ConvertiCodiceInRuoloMedico) F(FR_MDL5) I(COD_REF) I(NR_DIP_A)            \
    T(POR_NOM, 0) P(POR_PSW) I(POR_ID) E(TIP_PAG, ConvertiModalitaPagamentoInCodice, ConvertiCodiceInModalitaPagamento) \
    T(ABI, 0) T(CAB, 0) E(DVR, ConvertiTriStatoInSN, ConvertiSNInTriStato) D(DAT_ULT_SCA_SOP)

class TR_Azienda : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"AZIENDE";

    // A new company (state 1) is active and entered today; in the other states only
    // active. nullptr is the data module's database.
    explicit TR_Azienda(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azienda() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    // Also the key line: the company the record stands for.
    void SetCOD_AZI(int v);

#define VORKAN_ACC_T(nome, larghezza)                                                                                 \
    QString Get##nome() const { return m_##nome; }                                                                    \
    void Set##nome(const QString &v);
#define VORKAN_ACC_D(nome)                                                                                            \
    QDate Get##nome() const { return m_##nome; }                                                                      \
    void Set##nome(const QDate &v) { m_##nome = v; }
#define VORKAN_ACC_I(nome)                                                                                            \
    int Get##nome() const { return m_##nome; }                                                                        \
    void Set##nome(int v) { m_##nome = v; }
#define VORKAN_ACC_F(nome)                                                                                            \
    bool Get##nome() const { return m_##nome; }                                                                       \
    void Set##nome(bool v) { m_##nome = v; }
#define VORKAN_ACC_E(nome, scrivi, leggi) VORKAN_ACC_I(nome)
#define VORKAN_ACC_P(nome)                                                                                            \
    QString Get##nome() const { return m_##nome; }                                                                    \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_COLONNE_AZIENDA(VORKAN_ACC_T, VORKAN_ACC_D, VORKAN_ACC_I, VORKAN_ACC_F, VORKAN_ACC_E, VORKAN_ACC_P)
#undef VORKAN_ACC_T
#undef VORKAN_ACC_D
#undef VORKAN_ACC_I
#undef VORKAN_ACC_F
#undef VORKAN_ACC_E
#undef VORKAN_ACC_P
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

    // COM_LEG, " (" PRO_LEG ")" when set, a blank and IND_LEG when set.
    QString GetSedeLegale() const;
    // True when the company has at least one department.
    bool HaReparti();
    // True when the change stamp (to the second) is later than the last export.
    bool ModificataDopoEsportazione();
    // Latest medical visit (exam 'VISITA MEDICA'), latest inspection and latest
    // inspection deadline of the company; a null date when there is none or the query fails.
    QDate CalcolaDataUltimaVisita();
    QDate CalcolaDataUltimoSopralluogo();
    QDate CalcolaDataUltimaScadenzaSopralluogo();

    // NOM_AZI of the company, empty unless exactly one has the code.
    static QString NomeDaCodice(int codiceAzienda, core::Database *db = nullptr);

    // In state 3: deletes the departments (with their employees and job-role rows),
    // inspections, services, price list, sites and persons, then the company with its
    // journal row, whose delete is the result. Employee counts and invoices stay.
    bool Cancella() override;

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    // Every column of another company, its code included.
    void CreaCopia(const core::TMyRecord &sorgente) override;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { m_COD_AZI = int(chiave); }
    bool DatiGiornale(int &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override { return m_NOM_AZI; }

private:
    QDate dataDaQuery(const QString &sql);
    QString porPswMemorizzata() const;

    std::unique_ptr<TRL_Reparto> m_reparti;
    std::unique_ptr<TRL_Azi_Sopralluogo> m_sopralluoghi;
    std::unique_ptr<TRL_Azi_Stabilimento> m_stabilimenti;
    std::unique_ptr<TR_Azi_Stabilimento> m_stabilimentoVuoto;
    std::unique_ptr<TR_Azi_Sopralluogo> m_sopralluogo;
    std::array<std::unique_ptr<TR_Dottore>, 5> m_dottori;

    int m_COD_AZI = 0;
#define VORKAN_MEM_T(nome, larghezza) QString m_##nome;
#define VORKAN_MEM_D(nome) QDate m_##nome;
#define VORKAN_MEM_I(nome) int m_##nome = 0;
#define VORKAN_MEM_F(nome) bool m_##nome = false;
#define VORKAN_MEM_E(nome, scrivi, leggi) int m_##nome = 0;
#define VORKAN_MEM_P(nome) QString m_##nome;
    VORKAN_COLONNE_AZIENDA(VORKAN_MEM_T, VORKAN_MEM_D, VORKAN_MEM_I, VORKAN_MEM_F, VORKAN_MEM_E, VORKAN_MEM_P)
#undef VORKAN_MEM_T
#undef VORKAN_MEM_D
#undef VORKAN_MEM_I
#undef VORKAN_MEM_F
#undef VORKAN_MEM_E
#undef VORKAN_MEM_P
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
    bool m_OFFLINE = false;
    // POR_PSW as stored (protected, or plain from earlier versions) and the password it
    // gave: an unchanged password is written back as it was stored.
    QString m_porPswMemorizzata;
    QString m_porPswLetta;
};

class TRL_Azienda : public core::TMyRecordListOf<TR_Azienda>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM AZIENDE with the filter's terms, ordered by NOM_AZI (active companies
    // first when asked). With unico exactly one must match, otherwise at least one.
    // The timing of the load goes to "Aziende.log" in the program's temporary folder.
    bool Carica(const core::TFiltroAzienda &filtro, bool unico, bool attivePrima = false);
};

// Name, second name, telephone and sex of the signing doctor of the company with that
// code; the outputs stay untouched when it is not found.
void CaricaDatiDottoreAzienda(int codiceAzienda, QString &nome, QString &secondoNome, QString &telefono, int &sesso,
                              core::Database *db = nullptr);

// Counts the company's employees in the state "ATTIVO" and writes NR_DIP_A; unchanged
// when the count cannot be read.
void AggiornaDipendentiAttivi(int codiceAzienda, core::Database *db = nullptr);

} // namespace vorkan::records
