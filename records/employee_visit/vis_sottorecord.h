#pragma once

// Visit sub-records that travel with the visit: risks (VIS_RISCHI), surveillance
// programme (VIS_PRG_SRV_SAN), vaccinations (VIS_VACCINAZIONI), previous jobs
// (VIS_LAV_PREC) and occupational diseases (VIS_MAL_PRO). Each is keyed by the visit
// and the company and loads by a visit filter; a record copied with CreaCopia keeps
// the constructor's keys and saves as a new row.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/company/esposizione.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// ---------------------------------------------------------------- risks

class TR_Vis_Rischio : public core::RecordConColonne<TR_Vis_Rischio, ConEsposizione<core::TMyRecord>>
{
public:
    // COD_VIS, the exposure, IDO_PRZ, NON_IDO, COD_AZI; keys COD_VIS, COD_RIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Rischio> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Rischio(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Fit with limitations for this risk.
    bool GetIDO_PRZ() const { return m_IDO_PRZ; }
    void SetIDO_PRZ(bool v) { m_IDO_PRZ = v; }
    // Unfit for this risk.
    bool GetNON_IDO() const { return m_NON_IDO; }
    void SetNON_IDO(bool v) { m_NON_IDO = v; }

    // The risk's description, upper-cased, contains "RUMORE".
    bool IsRischioRumore();

    // The children of "rischio".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    bool m_IDO_PRZ = false;
    bool m_NON_IDO = false;
};

class TRL_Vis_Rischio : public TRL_SottoRecord<TR_Vis_Rischio>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, in the database's order.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company and risk, each when not 0.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaRischio &filtro, bool esattamenteUno);
};

// ---------------------------------------------------------------- programme

class TR_Vis_Prg_Srv_San : public core::RecordConColonne<TR_Vis_Prg_Srv_San>
{
public:
    // COD_VIS, COD_ESA, COD_SCA, COD_AZI: every column a key.
    static const core::TabellaColonne<TR_Vis_Prg_Srv_San> &Colonne();

    explicit TR_Vis_Prg_Srv_San(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Prg_Srv_San() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }

    core::TR_Esame *GetEsame();
    core::TR_Scadenza *GetScadenza();

    // The children of "programmaSorveglianzaSanitaria".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_COD_ESA = 0;
    int m_COD_SCA = 0;
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
};

class TRL_Vis_Prg_Srv_San : public TRL_SottoRecord<TR_Vis_Prg_Srv_San>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaPrgSrvSan &filtro, bool esattamenteUno);
};

// ---------------------------------------------------------------- vaccinations

class TR_Vis_Vaccinazione : public core::RecordConColonne<TR_Vis_Vaccinazione>
{
public:
    // Keys COD_VIS, COD_VAC, DAT_VAC, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Vaccinazione> &Colonne();

    explicit TR_Vis_Vaccinazione(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Vaccinazione() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Code of the vaccinations code table (kind 69).
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    QDate GetDAT_VAC() const { return m_DAT_VAC; }
    void SetDAT_VAC(const QDate &v) { m_DAT_VAC = v; }
    // Dose or period of the vaccination.
    QString GetPER_VAC() const { return m_PER_VAC; }
    void SetPER_VAC(const QString &v) { m_PER_VAC = v; }
    QString GetNOT_VAC() const { return m_NOT_VAC; }
    void SetNOT_VAC(const QString &v) { m_NOT_VAC = v; }
    // The expiry set by hand; no date lets it be computed.
    QDate GetDAT_SCA() const { return m_DAT_SCA; }
    void SetDAT_SCA(const QDate &v) { m_DAT_SCA = v; }
    bool GetFATTUR() const { return m_FATTUR; }
    void SetFATTUR(bool v) { m_FATTUR = v; }
    QString GetNUM_FAT() const { return m_NUM_FAT; }
    void SetNUM_FAT(const QString &v) { m_NUM_FAT = v; }
    int GetANN_FAT() const { return m_ANN_FAT; }
    void SetANN_FAT(int v) { m_ANN_FAT = v; }

    // The vaccine's entry (its description is the vaccine's name), re-read on every call.
    core::TR_Vaccinazione *GetVaccinazione();

    // The columns, with the stored moment of DAT_VAC as its key line: a date that carries
    // a time of day still finds its row.
    void LeggiRiga(const core::Riga &riga);
    // The children of "vaccinazione".
    void ScriviXML(pugi::xml_node nodo);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_COD_VAC = 0;
    QDate m_DAT_VAC;
    QString m_PER_VAC;
    QString m_NOT_VAC;
    QDate m_DAT_SCA;
    bool m_FATTUR = false;
    QString m_NUM_FAT;
    int m_ANN_FAT = 0;
    std::unique_ptr<core::TR_Vaccinazione> m_vaccinazione;
};

// Every load is ordered by DAT_VAC.
class TRL_Vis_Vaccinazione : public TRL_SottoRecord<TR_Vis_Vaccinazione>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    QString GeneraOrderBy(const QString &colonna) override;
    // The visit's (its code) and company's rows; with an invoice number and year in the
    // filter, only the vaccinations of that invoice.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Visit (COD_VIS of the filter), company, vaccine, day, date and expiry ranges,
    // period, billable and invoicing state.
    [[nodiscard]] bool CaricaPerFiltro(const core::TFiltroVisitaVaccinazione &filtro, bool esattamenteUno);
};

// ---------------------------------------------------------------- previous jobs

class TR_Vis_Lav_Prec : public core::RecordConColonne<TR_Vis_Lav_Prec>
{
public:
    static constexpr int LunghezzaPERIODO = 50;
    static constexpr int LunghezzaAZIENDA = 255;
    static constexpr int LunghezzaMAN_DES = 255;
    static constexpr int LunghezzaRISCHI = 255;
    static constexpr int LunghezzaREPARTO = 50;
    static constexpr int LunghezzaCONTRATTO = 50;

    // Keys COD_VIS, DAT_INI, DAT_FIN, PERIODO, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Lav_Prec> &Colonne();

    explicit TR_Vis_Lav_Prec(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QDate GetDAT_INI() const { return m_DAT_INI; }
    void SetDAT_INI(const QDate &v) { m_DAT_INI = v; }
    QDate GetDAT_FIN() const { return m_DAT_FIN; }
    void SetDAT_FIN(const QDate &v) { m_DAT_FIN = v; }
    QString GetPERIODO() const { return m_PERIODO; }
    void SetPERIODO(const QString &v) { m_PERIODO = Taglia(&TR_Vis_Lav_Prec::m_PERIODO, v); }
    QString GetAZIENDA() const { return m_AZIENDA; }
    void SetAZIENDA(const QString &v) { m_AZIENDA = Taglia(&TR_Vis_Lav_Prec::m_AZIENDA, v); }
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    QString GetMAN_DES() const { return m_MAN_DES; }
    void SetMAN_DES(const QString &v) { m_MAN_DES = Taglia(&TR_Vis_Lav_Prec::m_MAN_DES, v); }
    QString GetRISCHI() const { return m_RISCHI; }
    void SetRISCHI(const QString &v) { m_RISCHI = Taglia(&TR_Vis_Lav_Prec::m_RISCHI, v); }
    QString GetREPARTO() const { return m_REPARTO; }
    void SetREPARTO(const QString &v) { m_REPARTO = Taglia(&TR_Vis_Lav_Prec::m_REPARTO, v); }
    QString GetCONTRATTO() const { return m_CONTRATTO; }
    void SetCONTRATTO(const QString &v) { m_CONTRATTO = Taglia(&TR_Vis_Lav_Prec::m_CONTRATTO, v); }
    QString GetDESCRIZ() const { return m_DESCRIZ; }
    void SetDESCRIZ(const QString &v) { m_DESCRIZ = v; }

    // The columns, with the stored values of DAT_INI, DAT_FIN and PERIODO as their key
    // lines, so that the row is found as it is stored.
    void LeggiRiga(const core::Riga &riga);
    // The children of "anamnesiLavorativa", one per column but the codes (the job-role
    // code does not travel).
    void ScriviXML(pugi::xml_node nodo) const;

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QDate m_DAT_INI;
    QDate m_DAT_FIN;
    QString m_PERIODO;
    QString m_AZIENDA;
    int m_COD_MAN = 0;
    QString m_MAN_DES;
    QString m_RISCHI;
    QString m_REPARTO;
    QString m_CONTRATTO;
    QString m_DESCRIZ;
};

class TRL_Vis_Lav_Prec : public TRL_SottoRecord<TR_Vis_Lav_Prec>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaLavoroPrecedente &filtro, bool esattamenteUno);
};

// ---------------------------------------------------------------- occupational diseases

class TR_Vis_Mal_Pro : public core::RecordConColonne<TR_Vis_Mal_Pro>
{
public:
    static constexpr int LunghezzaDES_MAL = 255;
    static constexpr int LunghezzaIDENT = 30;

    // Keys COD_VIS, DAT_MAL, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Mal_Pro> &Colonne();

    explicit TR_Vis_Mal_Pro(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetDES_MAL() const { return m_DES_MAL; }
    void SetDES_MAL(const QString &v) { m_DES_MAL = Taglia(&TR_Vis_Mal_Pro::m_DES_MAL, v); }
    QDate GetDAT_MAL() const { return m_DAT_MAL; }
    void SetDAT_MAL(const QDate &v) { m_DAT_MAL = v; }
    // Identifier of the disease in the official list (for example I.1.05.J45.0).
    QString GetIDENT() const { return m_IDENT; }
    void SetIDENT(const QString &v) { m_IDENT = Taglia(&TR_Vis_Mal_Pro::m_IDENT, v); }
    // Recognised by INAIL: 0 not given, 1 yes, 2 no.
    int GetRIC_INA() const { return m_RIC_INA; }
    void SetRIC_INA(int v) { m_RIC_INA = v; }
    int GetPUN_INV() const { return m_PUN_INV; }
    void SetPUN_INV(int v) { m_PUN_INV = v; }

    // The columns, with the stored moment of DAT_MAL as its key line.
    void LeggiRiga(const core::Riga &riga);
    // The children of "malattieProfessionali", one per column but the keys COD_VIS and COD_AZI.
    void ScriviXML(pugi::xml_node nodo) const;

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_DES_MAL;
    QDate m_DAT_MAL;
    QString m_IDENT;
    int m_RIC_INA = 0;
    int m_PUN_INV = 0;
};

class TRL_Vis_Mal_Pro : public TRL_SottoRecord<TR_Vis_Mal_Pro>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the visit (the filter's code; every visit when 0) and company; with a
    // list of sites, only those of visits whose employee's department is on one of them.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaMalattiaProfessionale &filtro, bool esattamenteUno);
};

} // namespace vorkan::records
