#pragma once

#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/mansionireparto.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

// Departments of a company (REPARTI): each lies in one site, holds employees and
// carries job roles with their protocol, risks, vaccinations and descriptions.
namespace vorkan::records {

// Deletes the employees of a department with everything of theirs. The employee
// records install it: this layer cannot reach them.
using EliminazioneDipendentiReparto = std::function<void(int codiceReparto, core::Database *db)>;
void ImpostaEliminazioneDipendentiReparto(EliminazioneDipendentiReparto eliminazione);

class TR_Reparto : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"REPARTI";

    explicit TR_Reparto(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Reparto() override;

    int GetCOD_REP() const { return m_COD_REP; }
    // Also the key line: the department the record stands for.
    void SetCOD_REP(int v);
    QString GetDES_REP() const { return m_DES_REP; }
    void SetDES_REP(const QString &v);
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetMAN_REP() const { return m_MAN_REP; }
    void SetMAN_REP(const QString &v);
    QString GetDES_MAC() const { return m_DES_MAC; }
    void SetDES_MAC(const QString &v);
    QString GetMIS_PRE() const { return m_MIS_PRE; }
    void SetMIS_PRE(const QString &v);
    QString GetMAT_UTI() const { return m_MAT_UTI; }
    void SetMAT_UTI(const QString &v);
    QString GetRIS_REP() const { return m_RIS_REP; }
    void SetRIS_REP(const QString &v);
    QString GetRIS_RUM() const { return m_RIS_RUM; }
    void SetRIS_RUM(const QString &v);
    QString GetMIS_ADO() const { return m_MIS_ADO; }
    void SetMIS_ADO(const QString &v);
    QString GetSCADENZA() const { return m_SCADENZA; }
    void SetSCADENZA(const QString &v);
    QString GetRIL_RIS() const { return m_RIL_RIS; }
    void SetRIL_RIS(const QString &v);
    QString GetDEF_VAL_RUM() const { return m_DEF_VAL_RUM; }
    void SetDEF_VAL_RUM(const QString &v);
    QString GetREP_NOT() const { return m_REP_NOT; }
    void SetREP_NOT(const QString &v) { m_REP_NOT = v; }
    int GetCOD_STA() const { return m_COD_STA; }
    void SetCOD_STA(int v) { m_COD_STA = v; }
    QString GetDEF_VAL_VCI() const { return m_DEF_VAL_VCI; }
    void SetDEF_VAL_VCI(const QString &v) { m_DEF_VAL_VCI = v; }
    QString GetDEF_VAL_VMB() const { return m_DEF_VAL_VMB; }
    void SetDEF_VAL_VMB(const QString &v) { m_DEF_VAL_VMB = v; }
    // The change stamp as loaded; saving writes a fresh stamp only into the statement.
    QDate GetLAST_MODIFIED() const { return m_LAST_MODIFIED; }
    void SetLAST_MODIFIED(const QDate &v) { m_LAST_MODIFIED = v; }
    QString GetLAST_MODIFIED_HOUR() const { return m_LAST_MODIFIED_HOUR; }
    void SetLAST_MODIFIED_HOUR(const QString &v) { m_LAST_MODIFIED_HOUR = v; }

    // The department's rows of REP_MANSIONI, REP_MAN_PRG_SRV_SAN, REP_MAN_RIS, REP_MAN_VAC
    // and REP_MAN_DES, every job role together, reloaded on every call (empty while the
    // department has no code). The department owns the lists.
    TRL_Rep_Mansioni *GetMansioni();
    TRL_Rep_Man_Prg_Srv_San *GetProgrammaSorveglianza();
    TRL_Rep_Man_Ris *GetRischi();
    TRL_Rep_Man_Vac *GetVaccinazioni();
    TRL_Rep_Man_Des *GetUlterioriInformazioni();
    // The description row of a job role here: a copy in state 1 when exactly one exists,
    // else an empty row in the department's state. Owned by the department until the
    // next call.
    TR_Rep_Man_Des *GetUlterioreInformazioneMansione(int codiceMansione);
    // The same for a vaccine 1 to 10 of a job role; COD_REP 0 when there is none.
    TR_Rep_Man_Vac *GetVaccinazioneMansione(int codiceMansione, int codiceVaccinazione);
    // DES_STA of the department's site; empty when not found.
    QString GetDescrizioneStabilimento();
    // True when at least one employee is in the department.
    bool HaDipendenti();
    // True when the upper-cased name contains "LICENZIATI".
    bool IsRepartoLicenziati() const;
    // True when the change stamp (to the second) is later than the last export.
    bool ModificatoDopoEsportazione();

    // In state 3: deletes the employees, then the job roles with their protocol, risks,
    // vaccinations and descriptions, then the department with its journal row; the
    // result is the department's own delete. False in any other state.
    bool Cancella() override;

    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

protected:
    void ImpostaChiaveGenerata(qint64 chiave) override { m_COD_REP = int(chiave); }
    bool DatiGiornale(int &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override { return m_DES_REP; }

private:
    core::TFiltroReparto filtroReparto() const;

    std::unique_ptr<TRL_Rep_Mansioni> m_mansioni;
    std::unique_ptr<TRL_Rep_Man_Prg_Srv_San> m_programma;
    std::unique_ptr<TRL_Rep_Man_Ris> m_rischi;
    std::unique_ptr<TRL_Rep_Man_Vac> m_vaccinazioni;
    std::unique_ptr<TRL_Rep_Man_Des> m_descrizioni;
    std::unique_ptr<TR_Rep_Man_Vac> m_vaccinazione;
    std::unique_ptr<TR_Rep_Man_Des> m_descrizione;

    int m_COD_REP = 0;
    QString m_DES_REP;
    int m_COD_AZI = 0;
    QString m_MAN_REP;
    QString m_DES_MAC;
    QString m_MIS_PRE;
    QString m_MAT_UTI;
    QString m_RIS_REP;
    QString m_RIS_RUM;
    QString m_MIS_ADO;
    QString m_SCADENZA;
    QString m_RIL_RIS;
    QString m_DEF_VAL_RUM;
    QString m_REP_NOT;
    int m_COD_STA = 0;
    QString m_DEF_VAL_VCI;
    QString m_DEF_VAL_VMB;
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
};

class TRL_Reparto : public core::TMyRecordListOf<TR_Reparto>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM REPARTI with code, exact name, company, site and list of sites,
    // ordered by DES_REP.
    bool Carica(const core::TFiltroReparto &filtro, bool unico);
};

} // namespace vorkan::records
