#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/visibilitavisite.h"
#include "records/company/mansionireparto.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pugi {
class xml_node;
}

// Departments of a company (REPARTI): each lies in one site, holds employees and
// carries job roles with their protocol, risks, vaccinations and descriptions.
namespace vorkan::records {

// The delete of a department's employees, which this layer cannot reach: the employee
// records implement it and the program installs it.
class EliminazioneDipendentiReparto
{
public:
    virtual ~EliminazioneDipendentiReparto() = default;
    // Deletes the employees of the department with everything of theirs, on the
    // department's database and inside its unit of work; false when any of them could not
    // be deleted.
    virtual bool Elimina(int codiceReparto, core::Database *db) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraEliminazioneDipendentiReparto(EliminazioneDipendentiReparto *implementazione);
// The installed implementation, or nullptr: a department with employees is then not deleted.
EliminazioneDipendentiReparto *GetEliminazioneDipendentiReparto();

// An employee of a department as the department's XML writer sees him: his change stamp,
// and the writer of his `dipendente` element (history, risks, programme, vaccinations and
// visits, no attached files), which reports its failures into the error lines itself.
struct DipendenteReparto {
    int codice = 0;
    QDate LAST_MODIFIED;
    QString LAST_MODIFIED_HOUR;
    std::function<void(pugi::xml_node dipendente, QStringList &errori, QStringList *log)> scrivi;
};
// The employees the department's XML nests, which this layer cannot reach: implemented
// above the employee records and installed by the program.
class ScritturaDipendentiReparto
{
public:
    virtual ~ScritturaDipendentiReparto() = default;
    // The employees of the department and company, in the employee loader's order;
    // nothing, with the reason in `errore`, when they cannot be read.
    // Their writers write the visits the visibility shows.
    virtual std::optional<std::vector<DipendenteReparto>> Elenca(int codiceReparto, int codiceAzienda,
                                                                core::Database *db, QString &errore,
                                                                const core::VisibilitaVisite &visibilita) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraScritturaDipendentiReparto(ScritturaDipendentiReparto *implementazione);
// The installed implementation, or nullptr: the department's export then fails naming it.
ScritturaDipendentiReparto *GetScritturaDipendentiReparto();

// The name of the single department a new company gets with its only site: "-" for the
// practices that leave it unnamed, else "REPARTO UNICO".
QString NomeRepartoUnico();

struct OpzioniScritturaXML;

class TR_Reparto : public core::RecordConColonne<TR_Reparto>
{
public:
    static constexpr auto Tabella = u"REPARTI";
    // The change stamp is read and copied; a write carries a fresh one where stamps are kept.
    static const core::TabellaColonne<TR_Reparto> &Colonne();

    explicit TR_Reparto(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Reparto() override;

    int GetCOD_REP() const { return m_COD_REP; }
    // Also the key line: the department the record stands for.
    void SetCOD_REP(int v);
#define VORKAN_TESTO_REPARTO(nome)                                                                                     \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = Taglia(&TR_Reparto::m_##nome, v); }
    VORKAN_TESTO_REPARTO(DES_REP)
    VORKAN_TESTO_REPARTO(MAN_REP)
    VORKAN_TESTO_REPARTO(DES_MAC)
    VORKAN_TESTO_REPARTO(MIS_PRE)
    VORKAN_TESTO_REPARTO(MAT_UTI)
    VORKAN_TESTO_REPARTO(RIS_REP)
    VORKAN_TESTO_REPARTO(RIS_RUM)
    VORKAN_TESTO_REPARTO(MIS_ADO)
    VORKAN_TESTO_REPARTO(SCADENZA)
    VORKAN_TESTO_REPARTO(RIL_RIS)
    VORKAN_TESTO_REPARTO(DEF_VAL_RUM)
    VORKAN_TESTO_REPARTO(REP_NOT)
    VORKAN_TESTO_REPARTO(DEF_VAL_VCI)
    VORKAN_TESTO_REPARTO(DEF_VAL_VMB)
#undef VORKAN_TESTO_REPARTO
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCOD_STA() const { return m_COD_STA; }
    void SetCOD_STA(int v) { m_COD_STA = v; }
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
    // True when at least one employee is in the department; false, with the reason as
    // last error, also when that cannot be read.
    bool HaDipendenti();
    // True when the upper-cased name contains "LICENZIATI".
    bool IsRepartoLicenziati() const;
    // True when the change stamp (to the second) is later than the last export.
    bool ModificatoDopoEsportazione();
    // The same against the last export read before (null: none).
    bool ModificatoDopoEsportazione(const QDateTime &ultimaEsportazione) const;

    // Fills the exchange's `reparto` element: the sixteen values (the site by name), the
    // change stamp on the portable copy, with conMansioni a `mansione` per job role with
    // its protocol, risks, vaccinations and descriptions, then with the options' employees
    // (on the portable copy and where the installation switch asks, only those changed
    // since the last export) under `dipendenti`. Never throws: a failure ends the element
    // where it happened and adds "Reparto "<name>" occorso il seguente errore: " and the
    // reason to `errori`.
    void ScriviXML(pugi::xml_node reparto, bool conMansioni, const OpzioniScritturaXML &opzioni, QStringList &errori);
    // A new department (state 1) of the company from its element: the code only with
    // leggiCodice (0 when it is not a number), texts cut to their widths, the site the
    // company's one site of that name (0 when none or several; a failed read is the new
    // record's last error), the change stamp as it came. Job roles and employees are read
    // by the caller.
    static std::unique_ptr<TR_Reparto> LeggiXML(const pugi::xml_node &reparto, int codiceAzienda, core::Database *db,
                                                bool leggiCodice);
    // Copies into `memorizzato` every compared column of `importato` that differs, with
    // its line (when log is given); 2 when something changed, 1 otherwise.
    static int ConfrontaImportazione(TR_Reparto &memorizzato, const TR_Reparto &importato, QStringList *log);

    // In state 3: deletes the employees, then the job roles with their protocol, risks,
    // vaccinations and descriptions (one statement per table), then the department with its journal row, all in one
    // unit of work: any failure undoes the whole, with its reason as last error. False in
    // any other state.
    [[nodiscard]] bool Cancella() override;

    // The columns, then the change stamp where one is kept.
    void RiempiValori(bool mantieniChiave) override;

protected:
    bool DatiGiornale(core::OperazioneGiornale &codiceInserimento, QString &descrizione) override;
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
    int m_COD_AZI = 0;
    int m_COD_STA = 0;
    QString m_DES_REP, m_MAN_REP, m_DES_MAC, m_MIS_PRE, m_MAT_UTI, m_RIS_REP, m_RIS_RUM, m_MIS_ADO, m_SCADENZA,
        m_RIL_RIS, m_DEF_VAL_RUM, m_REP_NOT, m_DEF_VAL_VCI, m_DEF_VAL_VMB;
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
};

class TRL_Reparto : public core::TMyRecordListOf<TR_Reparto>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM REPARTI with code, exact name, company, site and list of sites,
    // ordered by DES_REP.
    [[nodiscard]] bool Carica(const core::TFiltroReparto &filtro, bool unico);
};

} // namespace vorkan::records
