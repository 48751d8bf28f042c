#pragma once

// Visit sub-records that travel with the visit: risks (VIS_RISCHI), protective equipment
// (VIS_PROTEZIONI), surveillance programme (VIS_PRG_SRV_SAN), vaccinations
// (VIS_VACCINAZIONI), previous jobs (VIS_LAV_PREC) and occupational diseases (VIS_MAL_PRO).
// Each is keyed by the visit and the company and loads by a visit filter; a record copied
// with CreaCopia keeps the constructor's keys and saves as a new row. Each is read back
// from its XML element by LeggiXML (a new row of the given company and visit, whose last
// error tells a code-table entry that could be neither found nor added) and merged into
// the stored row by ConfrontaImportazione (2 when the stored record took a value, 1
// otherwise). CancellaPerVisita deletes a visit's rows in one statement.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/company/esposizione.h"
#include "records/company/persone.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

class TR_Vaccinazioni_Scadenze;
class TR_Vaccinazioni_Scadenze_No_Tetan;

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
    // The same with the descriptions from the export's cache when one is given; false,
    // with the reason as last error, when its code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache);
    static std::unique_ptr<TR_Vis_Rischio> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                    core::Database *db = nullptr);
    // Another risk (COD_RIS) is another row: 1 at once.
    int ConfrontaImportazione(const TR_Vis_Rischio &importato, QStringList *log);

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
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company, own visit field (COD_VIS) and risk, the
    // cursor left on it; nullptr, the cursor past the end, when none.
    TR_Vis_Rischio *Trova(const core::TFiltroVisitaRischio &filtro);
};

// ---------------------------------------------------------------- protections

class TR_Vis_Protezione : public core::RecordConColonne<TR_Vis_Protezione>
{
public:
    // COD_VIS, COD_PRO, COD_AZI: every column a key.
    static const core::TabellaColonne<TR_Vis_Protezione> &Colonne();

    explicit TR_Vis_Protezione(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Protezione() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Code of the protective-equipment code table (kind 37).
    int GetCOD_PRO() const { return m_COD_PRO; }
    void SetCOD_PRO(int v) { m_COD_PRO = v; }

    core::TR_MezzoProtezione *GetMezzoProtezione();

    // The one child "descrizione": the equipment's description.
    void ScriviXML(pugi::xml_node nodo);
    // The same with the descriptions from the export's cache when one is given; false,
    // with the reason as last error, when its code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache);
    static std::unique_ptr<TR_Vis_Protezione> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                       core::Database *db = nullptr);
    // Always 1: the row has nothing but its key.
    int ConfrontaImportazione(const TR_Vis_Protezione &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_COD_PRO = 0;
    std::unique_ptr<core::TR_MezzoProtezione> m_mezzoProtezione;
};

class TRL_Vis_Protezione : public TRL_SottoRecord<TR_Vis_Protezione>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company and equipment, each when not 0.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaProtezione &filtro, bool esattamenteUno);
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // As TRL_Vis_Rischio::Trova, by COD_PRO.
    TR_Vis_Protezione *Trova(const core::TFiltroVisitaProtezione &filtro);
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
    // The same with the descriptions from the export's cache when one is given; false,
    // with the reason as last error, when its code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache);
    static std::unique_ptr<TR_Vis_Prg_Srv_San> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                        core::Database *db = nullptr);
    // Of the same exam, the imported periodicity when it differs: the save then moves the
    // stored row to it (its key lines keep the periodicity loaded). 1 for another exam.
    int ConfrontaImportazione(const TR_Vis_Prg_Srv_San &importato, QStringList *log);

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
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // As TRL_Vis_Rischio::Trova, by COD_ESA and COD_SCA.
    TR_Vis_Prg_Srv_San *Trova(const core::TFiltroVisitaPrgSrvSan &filtro);
};

// ---------------------------------------------------------------- vaccinations

// The day a vaccination given on `data` falls due: with a days rule (GG_SCAD) of 30, 180,
// 365 or 3650 that many calendar months later (1, 6, 12, 120; the month's last day when it
// is shorter), with another days rule that many days later; else with a months rule
// (NR_MESI) that many calendar months later; else, and for a vaccination without a date,
// no date. No day is taken off.
QDate ScadenzaVaccinazione(const QDate &data, std::optional<int> giorni, std::optional<int> mesi);

// The vaccines' deadline rules for the rows of one load: VAC_SCADENZE and
// VAC_SCADENZE_NO_TETAN read whole at the first question, then answered from memory.
class RegoleScadenzaVaccinazioni
{
public:
    // nullptr is the data module's database.
    explicit RegoleScadenzaVaccinazioni(core::Database *db = nullptr)
        : m_db(db)
    { }
    // Whether VAC_SCADENZE could be read; false, logged, when it cannot: its rules are then
    // not known (Giorni answers none), and the next question reads again.
    [[nodiscard]] bool GiorniLetti();
    // The same for VAC_SCADENZE_NO_TETAN and Mesi.
    [[nodiscard]] bool MesiLetti();
    // GG_SCAD of the vaccine's VAC_SCADENZE row; none without one row (none or several).
    std::optional<int> Giorni(int codiceVaccino);
    // NR_MESI of the vaccine's VAC_SCADENZE_NO_TETAN row, on the same rule.
    std::optional<int> Mesi(int codiceVaccino);

private:
    core::Database *m_db;
    bool m_giorniLetti = false;
    bool m_mesiLetti = false;
    // Per vaccine the value, none when several rows have it.
    QHash<int, std::optional<int>> m_giorni;
    QHash<int, std::optional<int>> m_mesi;
};

// What the lists show for a vaccination whose expiry is not known because its vaccine's
// rules could not be read.
inline constexpr char16_t kRegolaNonDisponibile[] = u"regola non disponibile";

// The expiry of a vaccination as computed: a date, no date (it never falls due), or not
// known (regolaNonDisponibile: a rule table could not be read and no copy of the rule
// was held).
struct ScadenzaCalcolata {
    QDate data;
    bool regolaNonDisponibile = false;
};

class TR_Vis_Vaccinazione : public RecordChiaviDallaRiga<TR_Vis_Vaccinazione>
{
public:
    // Keys COD_VIS, COD_VAC, DAT_VAC, PER_VAC, COD_AZI: rows of one vaccine and day
    // differ by their period.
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
    // The vaccine's VAC_SCADENZE row, read on every call (exactly one row) into the copy
    // the record keeps; when the read finds none, several or fails, the copy already held
    // for this vaccine stays. nullptr when none was ever found for the vaccine (a copy of
    // another vaccine's rule is dropped).
    TR_Vaccinazioni_Scadenze *GetRegolaScadenza();
    // The same over VAC_SCADENZE_NO_TETAN.
    TR_Vaccinazioni_Scadenze_No_Tetan *GetRegolaScadenzaNoTetan();
    // GG_SCAD and NR_MESI of the vaccine's rules, 0 without one: from the rules of the
    // record's list when it has them, else read now.
    int GetGiorniScadenza();
    int GetMesiScadenza();
    // The expiry: DAT_SCA when set, else computed from the vaccine's rules
    // (ScadenzaVaccinazione); no date when none applies, and not known when a rule table
    // that decides it cannot be read (logged).
    ScadenzaCalcolata CalcolaScadenza();
    // The date of CalcolaScadenza: no date also when it is not known.
    QDate DataScadenzaVaccinazione() { return CalcolaScadenza().data; }
    // The rules this record answers from instead of reading its own (the list's loads
    // give theirs to their rows); nullptr reads them per call.
    void UsaRegoleScadenza(std::shared_ptr<RegoleScadenzaVaccinazioni> regole) { m_regole = std::move(regole); }

    // The children of "vaccinazione".
    void ScriviXML(pugi::xml_node nodo);
    // The same with the descriptions from the export's cache when one is given; false,
    // with the reason as last error, when its code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node nodo, CacheVoci *cache);
    // The vaccine from DesVac, found or added; CodVac is not read (codes differ between
    // archives).
    static std::unique_ptr<TR_Vis_Vaccinazione> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                         int codiceVisita, core::Database *db = nullptr);
    // Another vaccine (COD_VAC) is another row: 1 at once.
    int ConfrontaImportazione(const TR_Vis_Vaccinazione &importato, QStringList *log);

private:
    void scriviColonneXML(pugi::xml_node nodo, CacheVoci *cache);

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
    std::unique_ptr<TR_Vaccinazioni_Scadenze> m_regola;
    std::unique_ptr<TR_Vaccinazioni_Scadenze_No_Tetan> m_regolaNoTetan;
    std::shared_ptr<RegoleScadenzaVaccinazioni> m_regole;
};

// Every load is ordered by DAT_VAC. The rows of one load share one reading of the
// deadline rules, made at their first expiry.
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
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company, visit (COD_VIS) and vaccine that has
    // the filter's day when one is set, else its period when one is set, else any; the
    // cursor left on it; nullptr, the cursor past the end, when none.
    TR_Vis_Vaccinazione *Trova(const core::TFiltroVisitaVaccinazione &filtro);

private:
    // The loaded rows take one shared set of rules.
    bool conRegole(bool caricata);
};

// ---------------------------------------------------------------- previous jobs

class TR_Vis_Lav_Prec : public RecordChiaviDallaRiga<TR_Vis_Lav_Prec>
{
public:
    static constexpr int LunghezzaPERIODO = 50;
    static constexpr int LunghezzaAZIENDA = 255;
    static constexpr int LunghezzaMAN_DES = 255;
    static constexpr int LunghezzaRISCHI = 255;
    static constexpr int LunghezzaREPARTO = 50;
    static constexpr int LunghezzaCONTRATTO = 50;

    // Keys COD_VIS, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, COD_AZI: jobs given by
    // employer and role only differ by those.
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

    // The children of "anamnesiLavorativa", one per column but the codes (the job-role
    // code does not travel).
    void ScriviXML(pugi::xml_node nodo) const;
    // A job read back has no job-role code.
    static std::unique_ptr<TR_Vis_Lav_Prec> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                     core::Database *db = nullptr);
    // Other dates or another period are another job: 1 at once. The texts are compared
    // whatever their line ends; COD_MAN is left alone.
    int ConfrontaImportazione(const TR_Vis_Lav_Prec &importato, QStringList *log);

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
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company and own visit field (COD_VIS) whose
    // dates and texts (PERIODO to DESCRIZ, exactly) are the filter's; COD_MAN is not
    // compared. The cursor as TRL_Vis_Rischio::Trova leaves it.
    TR_Vis_Lav_Prec *Trova(const core::TFiltroVisitaLavoroPrecedente &filtro);
};

// ---------------------------------------------------------------- occupational diseases

class TR_Vis_Mal_Pro : public RecordChiaviDallaRiga<TR_Vis_Mal_Pro>
{
public:
    static constexpr int LunghezzaDES_MAL = 255;
    static constexpr int LunghezzaIDENT = 30;

    // Keys COD_VIS, DES_MAL, DAT_MAL, COD_AZI, IDENT: diseases of one day (or of none)
    // differ by those.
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

    // The children of "malattieProfessionali", one per column but the keys COD_VIS and COD_AZI.
    void ScriviXML(pugi::xml_node nodo) const;
    static std::unique_ptr<TR_Vis_Mal_Pro> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                    core::Database *db = nullptr);
    // Every column but the keys COD_VIS and COD_AZI, with no identity test.
    int ConfrontaImportazione(const TR_Vis_Mal_Pro &importato, QStringList *log);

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
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company and own visit field (COD_VIS) with its
    // DES_MAL, DAT_MAL and IDENT. The cursor as TRL_Vis_Rischio::Trova leaves it.
    TR_Vis_Mal_Pro *Trova(const core::TFiltroVisitaMalattiaProfessionale &filtro);
};

} // namespace vorkan::records
