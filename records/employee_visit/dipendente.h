#pragma once

// The employee record (DIPENDENTI) and its list.

#include "core/base/listavalori.h"
#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/visibilitavisite.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente_legacy.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class CacheCodici;
class TR_Azienda;
class TR_Visita;
class TRL_Visita;
class TRL_Dipendente;
class LetturaInsieme;

// One employee of a company: the personal data that do not change over time. Keys
// COD_DIP (drawn from GEN_DIPENDENTE by a plain insert) and COD_AZI. Lookups and lists
// it hands out belong to it and are reloaded on every call.
class TR_Dipendente : public TR_RecordNumerato<TR_Dipendente>
{
public:
    static constexpr int LunghezzaNOM_DIP = 80;
    static constexpr int LunghezzaCOGNOME = 40;
    static constexpr int LunghezzaNOME = 39;

    // COD_DIP (numbered), the personal data, COD_AZI; LAST_MODIFIED and
    // LAST_MODIFIED_HOUR are read, and written only as the change stamp.
    static const core::TabellaColonne<TR_Dipendente> &Colonne();

    // nullptr is the data module's database. Every column empty or 0, SOR_SAN on.
    explicit TR_Dipendente(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Dipendente() override;

    // In state tstrDelete: the employee with everything of theirs, in one unit of work on
    // the record's database (joined when one is open): the visits newest first, each by
    // its own delete, the history, the legacy rows (a legacy table the database lacks is
    // skipped), the own programme, risks and vaccinations, then the employee's row with
    // its journal. Any failure deletes nothing and is false with its reason as last
    // error. In any other state false at once, with no last error.
    [[nodiscard]] bool Cancella() override;
    using TR_RecordNumerato::CreaCopia;
    // A copy of the employee saved at once under a new key, with its history rows (every
    // company), own programme, risks and vaccinations under that key and the copy's
    // company; no visits. A company, department or hiring date of 0 keeps the source's.
    // Everything in one unit of work on the source's database: on success the copy is in
    // state tstrUpdate with its new COD_DIP; on any failure nothing stays, the copy is
    // new again (state tstrInsert) and its last error says why. Rows that the new
    // company would give one key keep the first: the source company's, then list order.
    static std::unique_ptr<TR_Dipendente> CreaCopia(const TR_Dipendente &sorgente, int codiceAzienda, int codiceReparto,
                                                    const QDate &dataAssunzione);
    // Copies into this stored employee every column of the imported one that differs,
    // with its line in the log, in column order; 2 when one differed, 1 otherwise. Not
    // compared: COD_DIP, COD_AZI, COD_REP and the change stamp. Texts compare exactly,
    // the notes whatever their stored line ends.
    int ConfrontaImportazione(const TR_Dipendente &importato, QStringList *log);

    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    QString GetNOM_DIP() const { return m_NOM_DIP; }
    void SetNOM_DIP(const QString &v) { m_NOM_DIP = Taglia(&TR_Dipendente::m_NOM_DIP, v); }
    QString GetCOGNOME() const { return m_COGNOME; }
    void SetCOGNOME(const QString &v) { m_COGNOME = Taglia(&TR_Dipendente::m_COGNOME, v); }
    QString GetNOME() const { return m_NOME; }
    void SetNOME(const QString &v) { m_NOME = Taglia(&TR_Dipendente::m_NOME, v); }
    int GetCOD_REP() const { return m_COD_REP; }
    void SetCOD_REP(int v) { m_COD_REP = v; }
    int GetSESSO() const { return m_SESSO; }
    void SetSESSO(int v) { m_SESSO = v; }
    QString GetCOM_NAS() const { return m_COM_NAS; }
    void SetCOM_NAS(const QString &v) { m_COM_NAS = Taglia(&TR_Dipendente::m_COM_NAS, v); }
    QString GetPRO_NAS() const { return m_PRO_NAS; }
    void SetPRO_NAS(const QString &v) { m_PRO_NAS = Taglia(&TR_Dipendente::m_PRO_NAS, v); }
    QDate GetDAT_NAS() const { return m_DAT_NAS; }
    void SetDAT_NAS(const QDate &v) { m_DAT_NAS = v; }
    QString GetCOD_FIS() const { return m_COD_FIS; }
    void SetCOD_FIS(const QString &v) { m_COD_FIS = Taglia(&TR_Dipendente::m_COD_FIS, v); }
    int GetRAZZA() const { return m_RAZZA; }
    void SetRAZZA(int v) { m_RAZZA = v; }
    int GetSTATO() const { return m_STATO; }
    void SetSTATO(int v) { m_STATO = v; }
    QDate GetDAT_ASS() const { return m_DAT_ASS; }
    void SetDAT_ASS(const QDate &v) { m_DAT_ASS = v; }
    bool GetASS_INV() const { return m_ASS_INV; }
    void SetASS_INV(bool v) { m_ASS_INV = v; }
    QDate GetDAT_LIC() const { return m_DAT_LIC; }
    void SetDAT_LIC(const QDate &v) { m_DAT_LIC = v; }
    QString GetNOT_DIP() const { return m_NOT_DIP; }
    void SetNOT_DIP(const QString &v) { m_NOT_DIP = v; }
    int GetSER_MIL() const { return m_SER_MIL; }
    void SetSER_MIL(int v) { m_SER_MIL = v; }
    bool GetSOR_SAN() const { return m_SOR_SAN; }
    void SetSOR_SAN(bool v) { m_SOR_SAN = v; }
    QString GetNAZIONALITA() const { return m_NAZIONALITA; }
    void SetNAZIONALITA(const QString &v) { m_NAZIONALITA = v; }
    bool GetDA_RIVIS() const { return m_DA_RIVIS; }
    void SetDA_RIVIS(bool v) { m_DA_RIVIS = v; }
    QDate GetDAT_SCAD_1V() const { return m_DAT_SCAD_1V; }
    void SetDAT_SCAD_1V(const QDate &v) { m_DAT_SCAD_1V = v; }
    QDate GetDAT_COC() const { return m_DAT_COC; }
    void SetDAT_COC(const QDate &v) { m_DAT_COC = v; }
    bool GetCON_PRI() const { return m_CON_PRI; }
    void SetCON_PRI(bool v) { m_CON_PRI = v; }
    QDate GetLAST_MODIFIED() const { return m_LAST_MODIFIED; }
    void SetLAST_MODIFIED(const QDate &v) { m_LAST_MODIFIED = v; }
    QString GetLAST_MODIFIED_HOUR() const { return m_LAST_MODIFIED_HOUR; }
    void SetLAST_MODIFIED_HOUR(const QString &v) { m_LAST_MODIFIED_HOUR = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The code-table entries of SESSO (51), STATO (57), RAZZA (42) and SER_MIL (50),
    // re-read on every call; a code without an entry gives an empty entry.
    core::TR_Sesso *GetSesso();
    // The employee's state entry (TMyRecord::GetStato is the record's own state).
    core::TR_StatoDipendente *GetStatoDipendente();
    core::TR_Razza *GetRazza();
    core::TR_ServizioMilitare *GetServizioMilitare();
    // 1 when the sex entry's description starts with M, 2 with F, else 0.
    int GetSessoMF();
    // The same from the entry's description (many employees, their entries read once).
    static int SessoMF(const QString &descrizioneSesso);

    // In service at the date: a suspended state (its description contains "SOSPES")
    // gives seSospeso; a leaving state word with no leaving date, or one on or before
    // the date, or a hiring date after the date, gives false.
    bool IsAttivoAllaData(const QDate &data, bool seSospeso);
    // The same with the state's description given, for callers that read the code table
    // once for many employees.
    bool IsAttivoAllaData(const QDate &data, bool seSospeso, const QString &descrizioneStato) const;
    // True with a "VISITA MEDICA" in the year; suspended gives seSospeso; false when the
    // employee left before the year began or was hired after it ended.
    bool IsAttivoNellAnno(int anno, bool seSospeso);
    // The same with the year's medical visit and the state's description given, for
    // callers that read the visits and the code table once for many employees.
    bool IsAttivoNellAnno(int anno, bool seSospeso, bool visitaNellAnno, const QString &descrizioneStato) const;
    // A "VISITA MEDICA" of the employee dated in the year. When the visits cannot be read
    // the answer is yes, with the reason logged and as last error.
    bool HaVisitaNellAnno(int anno);
    // Any visit of the employee; yes when the visits cannot be read (logged, last error),
    // so that an employee who may have visits is never taken for one without.
    bool HaVisite();

    // The history row of the employee and company valid at the date (the latest DAT_STO
    // on or before it; with no date, the only row): a copy that names the stored row;
    // none or several give an empty row in the employee's state (a failed read too, with
    // its reason as last error). Replaced on each call.
    TR_Dip_Storico *GetStoricoAllaData(const QDate &data);
    // The lists below are reloaded on every call; one that cannot be read is empty, with
    // its reason (logged) as the list's and the record's last error.
    // Every history row of the employee (any company), newest first.
    TRL_Dip_Storico *GetStorico();
    // The employee's visits by COD_DIP that the visibility shows (by default the logged-in
    // user's), newest first when decrescente. The whole practice's visits have a list of
    // their own: a load of all of them does not replace the list of the user's.
    TRL_Visita *GetVisite(bool decrescente,
                          const core::VisibilitaVisite &visibilita = core::VisibilitaUtenteCorrente());
    // The employee's own programme, risks and vaccinations, by COD_DIP.
    TRL_Dip_Prg_Srv_San *GetPrgSrvSan();
    TRL_Dip_Ris *GetRischi();
    TRL_Dip_Vaccinazioni *GetVaccinazioni();
    // The rows of the older per-employee tables, by COD_DIP (any company).
    TRL_Dip_Legacy *GetDipLegacy();
    TRL_Dip_Allergia_Legacy *GetAllergieLegacy();
    TRL_Dip_Cancerogeni_Legacy *GetCancerogeniLegacy();
    TRL_Dip_Infortunio_Legacy *GetInfortuniLegacy();
    TRL_Dip_Lav_Prec_Legacy *GetLavoriPrecedentiLegacy();
    TRL_Dip_Mal_Pro_Legacy *GetMalattieProfessionaliLegacy();
    TRL_Dip_Prg_Srv_San_Legacy *GetPrgSrvSanLegacy();
    TRL_Dip_Protezione_Legacy *GetProtezioniLegacy();
    TRL_Dip_Rischio_Legacy *GetRischiLegacy();
    TRL_Dip_Sostanza_Stupefacente_Legacy *GetSostanzeStupefacentiLegacy();
    TRL_Dip_Vaccinazione_Legacy *GetVaccinazioniLegacy();
    TRL_Dip_Normopatologia_Legacy *GetNormopatologieLegacy();

    // The employee's last visit of the exam described so (an "ESAMI" entry), dated on or
    // before the date when one is given (the first of the newest day in load order); the
    // first visit of that exam for GetPrimaVisita. A copy that names the stored visit,
    // the caller's to keep; an empty visit in the employee's state when no entry has the
    // description or no visit matches (a failed read too, with its reason as last error).
    // Of the visits the visibility shows, by default the logged-in user's.
    std::unique_ptr<TR_Visita> GetUltimaVisita(const QString &descrizioneEsame, const QDate &data,
                                               const core::VisibilitaVisite &visibilita =
                                                   core::VisibilitaUtenteCorrente());
    std::unique_ptr<TR_Visita> GetPrimaVisita(const QString &descrizioneEsame,
                                              const core::VisibilitaVisite &visibilita =
                                                  core::VisibilitaUtenteCorrente());
    // The employee's own vaccination of the kind (1 to 10): a copy (state tstrInsert) of
    // the one row; an empty row in the employee's state when there is none or several.
    std::unique_ptr<TR_Dip_Vaccinazioni> GetVaccinazione(int tipo);
    // The vaccination is required: an own vaccination of the kind, else the job role of
    // the history valid today in the employee's department (REP_MAN_VAC). Yes when that
    // cannot be read (logged, last error), so that a due vaccination is never hidden.
    bool IsVaccinazionePrevista(int tipo);
    bool IsAntitetanicaPrevista() { return IsVaccinazionePrevista(1); }
    // Eighteen at the date (the birthday itself counts); yes without a birth date.
    bool IsMaggiorenne(const QDate &data) const;
    // The change stamp is later than the newest export of the portable copy (any stamp
    // when nothing was exported; no stamp never).
    bool ModificatoDopoEsportazione();
    // The town of the workplace: the company's registered town when it has no site, the
    // site's town when it has one, and with several the town of the department's site;
    // otherwise (no company, no department, a department without a site of the company,
    // or a failed read, with its reason as last error) 22 underscores.
    QString GetComuneSede();
    // The same from the employee's company already loaded (its code is the employee's).
    QString GetComuneSede(TR_Azienda &azienda);

    // The bookmark values of the employee's documents, appended to the list: dates
    // dd/mm/yyyy (none: empty), the history valid today (none: empty values), the town
    // of the document the owner's with comuneDottore, else GetComuneSede. Visit documents
    // of the main and deadline windows (firmaDottore: the logged-in doctor's name), the
    // visit and employee forms' prints, the quick prints' letterhead, the templates.
    void GetValoriVisita(const QString &dataVisita, const QString &luogo, const QString &nomeAzienda,
                         const QString &firmaDottore, core::ListaValori &valori);
    void GetValoriVisitaBreve(const QString &dataStampa, const QString &luogo, const QString &nomeAzienda,
                              core::ListaValori &valori);
    void GetValoriIntestazione(bool comuneDottore, core::ListaValori &valori);
    void GetValoriAnagrafica(bool comuneDottore, core::ListaValori &valori);
    // NOM_DIP of the employee with that code; empty unless exactly one (a failed read is
    // logged). nullptr is the data module's database.
    static QString GetNominativoDaCodice(int codice, core::Database *db = nullptr);

    // Adds the employee's elements under the "dipendente" node; with conDettagli also
    // its history ("dipendenteStorico", newest first), its risks ("dipendenteRischio"),
    // programme ("dipendentePSS") and vaccinations ("dipendenteVac"), and with conAllegati
    // too the files of his document folder ("dipendenteAllegati"); with conVisite one
    // "esame" per visit, oldest first (on the portable copy only those changed since the
    // last export). Code-table descriptions come from the export's cache when one is given. A
    // failure (a list of details that cannot be read too) adds one line to errori and the
    // log and is not raised. An employee of a TRL_Dipendente reads his rows together with
    // those of the employees after him in the list (see LetturaInsieme): their exports then
    // take what was read, each once.
    // The visits written are those the visibility shows: by default the logged-in user's.
    void ScriviXML(pugi::xml_node nodo, bool conDettagli, bool conVisite, bool conAllegati, QStringList &errori,
                   QStringList *log = nullptr, CacheVoci *cache = nullptr,
                   const core::VisibilitaVisite &visibilita = core::VisibilitaUtenteCorrente());
    // A new employee (state 1) of the company and department on the database from a
    // "dipendente" element, not saved: COD_DIP from codice with mantieniCodice, else 0;
    // sex "M" 1, "F" 2, another letter 0, none the default; dates, numbers and flags as the
    // writer writes them (what is not a date or a number reads 0, an empty flag keeps the
    // default, so that surveillance stays on); the state (kind 57) and military service
    // (kind 50) from their descriptions, an entry added when new (through the import's
    // cache when one is given). An entry that can be neither found nor added leaves its
    // code 0 and its reason, naming the description, as the employee's last error: the
    // import must then stop. The nested elements are read by the caller.
    static std::unique_ptr<TR_Dipendente> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceReparto,
                                                   bool mantieniCodice, core::Database *db = nullptr,
                                                   CacheCodici *cache = nullptr);

protected:
    bool DatiGiornale(core::OperazioneGiornale &codiceInserimento, QString &descrizione) override;
    std::optional<QString> NotaOperazioneSlave() override;

private:
    friend class TRL_Dipendente;
    // Whether the count of the statement is above 0; yes when it cannot be read (logged
    // under what was counted, last error).
    bool haRighe(const core::ComandoSql &conteggio, const char *cosa);
    // The town the documents are dated at.
    QString comuneDocumento(bool comuneDottore);
    // The history row valid at the date (see GetStoricoAllaData), the caller's.
    std::unique_ptr<TR_Dip_Storico> storicoAllaData(const QDate &data);
    // The first visit of the exam in the order of the load, on or before `limite` when set.
    std::unique_ptr<TR_Visita> visitaDiEsame(const QString &descrizioneEsame, bool decrescente, const QDate &limite,
                                             const core::VisibilitaVisite &visibilita);
    // The steps of Cancella, each false at the first failure with its reason as last error.
    bool eliminaVisite();
    bool eliminaStorico();
    bool eliminaLegacy();
    bool eliminaPropri();
    void scriviElementi(pugi::xml_node nodo, bool offline, CacheVoci *cache);
    // The details and visits from the rows read together, else by the accessors.
    void scriviDettagli(pugi::xml_node nodo, CacheVoci *cache, LetturaInsieme *insieme);
    // The folder's files; a folder or file that cannot be read becomes the last error.
    void scriviAllegati(pugi::xml_node nodo);
    TRL_Visita *visitePerXML(LetturaInsieme *insieme, const core::VisibilitaVisite &visibilita);

    // The list that loaded the employee, which reads his export's rows with the others'.
    TRL_Dipendente *m_elenco = nullptr;
    int m_COD_DIP = 0;
    QString m_NOM_DIP;
    QString m_COGNOME;
    QString m_NOME;
    int m_COD_REP = 0;
    int m_SESSO = 0;
    QString m_COM_NAS;
    QString m_PRO_NAS;
    QDate m_DAT_NAS;
    QString m_COD_FIS;
    int m_RAZZA = 0;
    int m_STATO = 0;
    QDate m_DAT_ASS;
    bool m_ASS_INV = false;
    QDate m_DAT_LIC;
    QString m_NOT_DIP;
    int m_SER_MIL = 0;
    bool m_SOR_SAN = false;
    QString m_NAZIONALITA;
    bool m_DA_RIVIS = false;
    QDate m_DAT_SCAD_1V;
    QDate m_DAT_COC;
    bool m_CON_PRI = false;
    QDate m_LAST_MODIFIED;
    QString m_LAST_MODIFIED_HOUR;
    int m_COD_AZI = 0;

    std::unique_ptr<core::TR_Sesso> m_sesso;
    std::unique_ptr<core::TR_StatoDipendente> m_statoDipendente;
    std::unique_ptr<core::TR_Razza> m_razza;
    std::unique_ptr<core::TR_ServizioMilitare> m_servizioMilitare;
    std::unique_ptr<TR_Dip_Storico> m_storicoAllaData;
    std::unique_ptr<TRL_Dip_Storico> m_storico;
    std::unique_ptr<TRL_Visita> m_visite;
    std::unique_ptr<TRL_Visita> m_tutteLeVisite; // GetVisite of the whole practice
    std::unique_ptr<TRL_Dip_Prg_Srv_San> m_prgSrvSan;
    std::unique_ptr<TRL_Dip_Ris> m_rischi;
    std::unique_ptr<TRL_Dip_Vaccinazioni> m_vaccinazioni;
    std::unique_ptr<TRL_Dip_Legacy> m_legacy;
    std::unique_ptr<TRL_Dip_Allergia_Legacy> m_allergieLegacy;
    std::unique_ptr<TRL_Dip_Cancerogeni_Legacy> m_cancerogeniLegacy;
    std::unique_ptr<TRL_Dip_Infortunio_Legacy> m_infortuniLegacy;
    std::unique_ptr<TRL_Dip_Lav_Prec_Legacy> m_lavoriPrecedentiLegacy;
    std::unique_ptr<TRL_Dip_Mal_Pro_Legacy> m_malattieProfessionaliLegacy;
    std::unique_ptr<TRL_Dip_Prg_Srv_San_Legacy> m_prgSrvSanLegacy;
    std::unique_ptr<TRL_Dip_Protezione_Legacy> m_protezioniLegacy;
    std::unique_ptr<TRL_Dip_Rischio_Legacy> m_rischiLegacy;
    std::unique_ptr<TRL_Dip_Sostanza_Stupefacente_Legacy> m_sostanzeStupefacentiLegacy;
    std::unique_ptr<TRL_Dip_Vaccinazione_Legacy> m_vaccinazioniLegacy;
    std::unique_ptr<TRL_Dip_Normopatologia_Legacy> m_normopatologieLegacy;
};

// The employees of a filter.
class TRL_Dipendente : public core::TMyRecordListOf<TR_Dipendente>
{
public:
    // nullptr is the data module's database.
    explicit TRL_Dipendente(core::Database *db = nullptr);
    ~TRL_Dipendente() override;
    // SELECT * FROM DIPENDENTI with the filter's conditions (none: every employee),
    // ordered by the column list or by NOM_DIP; true when rows were found (exactly one
    // with esattamenteUno). On false the list is empty.
    [[nodiscard]] bool Carica(const core::TFiltroDipendente &filtro, const QString &ordine, bool esattamenteUno);
    // The history row valid at the date of each loaded employee, in list order (see
    // TR_Dipendente::GetStoricoAllaData): a copy that names the stored row, or an empty row
    // in the employee's state when there is none or several. One query per company of the
    // list. False, with `storici` empty and the reason as last error, when a read fails.
    [[nodiscard]] bool CaricaStoriciAllaData(const QDate &data, std::vector<std::unique_ptr<TR_Dip_Storico>> &storici);
    // The same with a date for each loaded employee (date[i] for Elemento(i)): the history
    // rows of the list's employees read by their codes, a few hundred codes a query.
    [[nodiscard]] bool CaricaStoriciAlleDate(const std::vector<QDate> &date,
                                             std::vector<std::unique_ptr<TR_Dip_Storico>> &storici);

private:
    friend class TR_Dipendente;
    // The rows of the export of the employee, read with those of the employees after him
    // when no reading holds them yet; nullptr when he is not in the list or a read failed.
    LetturaInsieme *insiemePer(const TR_Dipendente &dipendente, bool conDettagli, bool conVisite,
                               const core::VisibilitaVisite &visibilita);

    std::unique_ptr<LetturaInsieme> m_insieme;
};

// The department's delete of its employees: each employee of the department deleted with
// everything of theirs, as TR_Dipendente::Cancella does, inside the department's unit of work.
class EliminazioneDipendentiRepartoRecord final : public EliminazioneDipendentiReparto
{
public:
    bool Elimina(int codiceReparto, core::Database *db) override;
};

} // namespace vorkan::records
