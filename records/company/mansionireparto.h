#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/campi.h"
#include "records/company/esposizione.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// The five tables of a department's job roles: the job roles themselves (REP_MANSIONI),
// their further description (REP_MAN_DES), surveillance protocol (REP_MAN_PRG_SRV_SAN),
// risks (REP_MAN_RIS) and vaccinations (REP_MAN_VAC). Every row carries the department,
// the job role and the company; keys are set by the caller, there is no generator.
namespace vorkan::records {

class CacheCodici;

// What the five rows share: department, job role, company and the job-role lookup.
// Each row class lists the three codes in its own column table.
class TR_RigaMansioneReparto : public core::TMyRecord
{
public:
    int GetCOD_REP() const { return m_COD_REP; }
    void SetCOD_REP(int v) { m_COD_REP = v; }
    int GetCOD_MAN() const { return m_COD_MAN; }
    void SetCOD_MAN(int v) { m_COD_MAN = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The job role's code-table entry, reloaded on every call (read its DESCRIZ).
    core::TR_Mansione *GetMansione();

protected:
    TR_RigaMansioneReparto(core::TStatoRecord stato, core::Database *db, const QString &tabella);

    int m_COD_REP = 0;
    int m_COD_MAN = 0;
    int m_COD_AZI = 0;

private:
    std::unique_ptr<core::TR_Mansione> m_mansione;
};

// A job role of a department (REP_MANSIONI).
class TR_Rep_Mansioni : public core::RecordConColonne<TR_Rep_Mansioni, TR_RigaMansioneReparto>
{
public:
    static constexpr auto Tabella = u"REP_MANSIONI";
    using Filtro = core::TFiltroRepMansioni;
    static const core::TabellaColonne<TR_Rep_Mansioni> &Colonne();

    explicit TR_Rep_Mansioni(core::TStatoRecord stato, core::Database *db = nullptr);
    bool Corrisponde(const Filtro &filtro) const;

    // Adds `descrizione`, the job role's name, to a `mansione` element; the name from the
    // export's cache when one is given. False, with nothing added and the reason as last
    // error, when the code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node mansione, CacheVoci *cache = nullptr);
    // A new job role (state 1) of the department and company from its `mansione` element:
    // the code of its name in the job-role table, the entry added when new (a failure is
    // the new record's last error).
    static std::unique_ptr<TR_Rep_Mansioni> LeggiXML(const pugi::xml_node &mansione, int codiceAzienda,
                                                     core::Database *db, int codiceReparto,
                                                     CacheCodici *codici = nullptr);
    // Nothing of a job role is compared: 1.
    static int ConfrontaImportazione(TR_Rep_Mansioni &memorizzato, const TR_Rep_Mansioni &importato, QStringList *log);
};

// The further information on a department's job role (REP_MAN_DES).
class TR_Rep_Man_Des : public core::RecordConColonne<TR_Rep_Man_Des, TR_RigaMansioneReparto>
{
public:
    static constexpr auto Tabella = u"REP_MAN_DES";
    using Filtro = core::TFiltroRepMansioni;
    static const core::TabellaColonne<TR_Rep_Man_Des> &Colonne();

    explicit TR_Rep_Man_Des(core::TStatoRecord stato, core::Database *db = nullptr);
    QString GetDES_MAN() const { return m_DES_MAN; }
    void SetDES_MAN(const QString &v) { m_DES_MAN = v; }

    bool Corrisponde(const Filtro &filtro) const;

    // Adds `descrizione`, the text without leading and trailing blanks and control
    // characters, to an `ulterioriInformazioni` element.
    [[nodiscard]] bool ScriviXML(pugi::xml_node elemento, CacheVoci *cache = nullptr);
    // A new row (state 1) of the department, job role and company from its element.
    static std::unique_ptr<TR_Rep_Man_Des> LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                    core::Database *db, int codiceMansione, int codiceReparto,
                                                    CacheCodici *codici = nullptr);
    // The text, whatever its stored line ends (CR LF equals the LF of the exchange): 2
    // with its line when it changed, 1 otherwise.
    static int ConfrontaImportazione(TR_Rep_Man_Des &memorizzato, const TR_Rep_Man_Des &importato, QStringList *log);

private:
    QString m_DES_MAN;
};

// One exam of a department's job-role protocol with its periodicity (REP_MAN_PRG_SRV_SAN).
class TR_Rep_Man_Prg_Srv_San : public core::RecordConColonne<TR_Rep_Man_Prg_Srv_San, TR_RigaMansioneReparto>
{
public:
    static constexpr auto Tabella = u"REP_MAN_PRG_SRV_SAN";
    using Filtro = core::TFiltroRepManPrgSrvSan;
    static const core::TabellaColonne<TR_Rep_Man_Prg_Srv_San> &Colonne();

    explicit TR_Rep_Man_Prg_Srv_San(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }
    // Visit kind: 0 any, 1 "P", 2 "R", 3 "S".
    int GetTIP_VIM() const { return m_TIP_VIM; }
    void SetTIP_VIM(int v) { m_TIP_VIM = v; }

    core::TR_Esame *GetEsame();
    core::TR_Scadenza *GetScadenza();

    bool Corrisponde(const Filtro &filtro) const;

    // Adds esame and scadenza (the names, from the export's cache when one is given) and
    // tipoVM (0 to 3) to a `Pss` element. False, with nothing added and the reason as last
    // error, when the code tables cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node pss, CacheVoci *cache = nullptr);
    // A new protocol row (state 1) of the department, job role and company from its
    // element: exam and periodicity by name, the entries added when new (a failure is the
    // new record's last error); a kind that is not a number is 0.
    static std::unique_ptr<TR_Rep_Man_Prg_Srv_San> LeggiXML(const pugi::xml_node &pss, int codiceAzienda,
                                                            core::Database *db, int codiceMansione, int codiceReparto,
                                                            CacheCodici *codici = nullptr);
    // The periodicity and the kind of visit, with their lines: 2 when one changed, 1
    // otherwise. The key keeps the periodicity loaded, so saving updates that row.
    static int ConfrontaImportazione(TR_Rep_Man_Prg_Srv_San &memorizzato, const TR_Rep_Man_Prg_Srv_San &importato,
                                     QStringList *log);

private:
    int m_COD_ESA = 0;
    int m_COD_SCA = 0;
    int m_TIP_VIM = 0;
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
};

// A risk of a department's job role with its exposure (REP_MAN_RIS).
class TR_Rep_Man_Ris : public core::RecordConColonne<TR_Rep_Man_Ris, ConEsposizione<TR_RigaMansioneReparto>>
{
public:
    static constexpr auto Tabella = u"REP_MAN_RIS";
    using Filtro = core::TFiltroRepManRis;
    static const core::TabellaColonne<TR_Rep_Man_Ris> &Colonne();

    explicit TR_Rep_Man_Ris(core::TStatoRecord stato, core::Database *db = nullptr);
    bool Corrisponde(const Filtro &filtro) const;

    // Adds rischio, umiRis, valRis, umiTem, valTem and NotRis to a `Rischi` element: the
    // risk and the units by name, from the export's cache when one is given. False, with
    // nothing added and the reason as last error, when the code tables cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node rischio, CacheVoci *cache = nullptr);
    // A new risk row (state 1) of the department, job role and company from its element:
    // the risk and units by name, the entries added when new (a failure is the new
    // record's last error); texts cut to their widths, a time that is not a number 0.
    static std::unique_ptr<TR_Rep_Man_Ris> LeggiXML(const pugi::xml_node &rischio, int codiceAzienda,
                                                    core::Database *db, int codiceMansione, int codiceReparto,
                                                    CacheCodici *codici = nullptr);
    // The exposure's units, values and note, with their lines: 2 when one changed, 1 otherwise.
    static int ConfrontaImportazione(TR_Rep_Man_Ris &memorizzato, const TR_Rep_Man_Ris &importato, QStringList *log);
};

// A vaccination of a department's job role (REP_MAN_VAC). The vaccine (1 to 10) and
// the obligation (1 "O", 2 "R", 3 "C") are stored as letters; the key holds the letter.
class TR_Rep_Man_Vac : public core::RecordConColonne<TR_Rep_Man_Vac, TR_RigaMansioneReparto>
{
public:
    static constexpr auto Tabella = u"REP_MAN_VAC";
    using Filtro = core::TFiltroRepManVac;
    static const core::TabellaColonne<TR_Rep_Man_Vac> &Colonne();

    explicit TR_Rep_Man_Vac(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_VAC() const { return m_COD_VAC; }
    void SetCOD_VAC(int v) { m_COD_VAC = v; }
    int GetTIP_OBB() const { return m_TIP_OBB; }
    void SetTIP_OBB(int v) { m_TIP_OBB = v; }

    // The columns, with the stored letter of COD_VAC as its key line.
    void LeggiRiga(const core::Riga &riga);
    bool Corrisponde(const Filtro &filtro) const;

    // Adds vaccinazione (1 to 10) and obbligatorieta (0 to 3) to a `vaccinazioni` element.
    [[nodiscard]] bool ScriviXML(pugi::xml_node vaccinazione, CacheVoci *cache = nullptr);
    // A new row (state 1) of the department, job role and company from its element; a
    // number that does not read is 0.
    static std::unique_ptr<TR_Rep_Man_Vac> LeggiXML(const pugi::xml_node &vaccinazione, int codiceAzienda,
                                                    core::Database *db, int codiceMansione, int codiceReparto,
                                                    CacheCodici *codici = nullptr);
    // The obligation, with its line: 2 when it changed, 1 otherwise.
    static int ConfrontaImportazione(TR_Rep_Man_Vac &memorizzato, const TR_Rep_Man_Vac &importato, QStringList *log);

private:
    int m_COD_VAC = 0;
    int m_TIP_OBB = 0;
};

// The condition of the loaders by department: COD_REP from the filter's code, COD_AZI.
core::ComandoSql CondizionePerReparto(const core::TFiltroReparto &filtro);

// The list of one of the five tables, with the loaders and deletes they share.
template<class R> class TRL_RigheMansioneReparto : public core::TMyRecordListOf<R>
{
public:
    using core::TMyRecordListOf<R>::TMyRecordListOf;

    // The rows matching the table's own filter, in the database's order. With unico,
    // exactly one must match, otherwise at least one.
    [[nodiscard]] bool Carica(const typename R::Filtro &filtro, bool unico)
    {
        return carica(core::CondizioneFiltro(filtro), unico);
    }
    // All rows of a department (the filter's code) and company, of every job role.
    [[nodiscard]] bool CaricaPerReparto(const core::TFiltroReparto &filtro, bool unico)
    {
        return carica(CondizionePerReparto(filtro), unico);
    }
    // Deletes the department's rows one by one; the result of the last delete, false
    // when there was nothing to delete or the filter names no department.
    [[nodiscard]] bool EliminaPerReparto(const core::TFiltroReparto &filtro)
    {
        // Without a department the load would give the rows of every department.
        if (filtro.GetCodice() == 0) {
            this->Svuota();
            return false;
        }
        return CaricaPerReparto(filtro, false) && EliminaRighe(*this);
    }
    // The first loaded row whose key columns equal the filter's criteria (0 matches
    // only 0), with the cursor on it; nullptr, with the cursor past the end, otherwise.
    R *Cerca(const typename R::Filtro &filtro)
    {
        for (this->Primo(); !this->Fine(); this->Successivo()) {
            if (this->GetCorrente()->Corrisponde(filtro))
                return this->GetCorrente();
        }
        this->VaiAllaFine();
        return nullptr;
    }

protected:
    bool carica(const core::ComandoSql &condizione, bool unico)
    {
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(this->GeneraSelect(QString::fromUtf16(R::Tabella), condizione, {}),
                                              unico);
    }
};

class TRL_Rep_Mansioni : public TRL_RigheMansioneReparto<TR_Rep_Mansioni>
{
public:
    using TRL_RigheMansioneReparto::TRL_RigheMansioneReparto;
};

class TRL_Rep_Man_Des : public TRL_RigheMansioneReparto<TR_Rep_Man_Des>
{
public:
    using TRL_RigheMansioneReparto::TRL_RigheMansioneReparto;
};

class TRL_Rep_Man_Prg_Srv_San : public TRL_RigheMansioneReparto<TR_Rep_Man_Prg_Srv_San>
{
public:
    using TRL_RigheMansioneReparto::TRL_RigheMansioneReparto;
};

class TRL_Rep_Man_Ris : public TRL_RigheMansioneReparto<TR_Rep_Man_Ris>
{
public:
    using TRL_RigheMansioneReparto::TRL_RigheMansioneReparto;
    // The risks of one job role of a department (department, company, job role).
    [[nodiscard]] bool CaricaPerMansione(const core::TFiltroRepMansioni &filtro, bool unico)
    {
        return carica(core::CondizioneFiltro(filtro), unico);
    }
};

class TRL_Rep_Man_Vac : public TRL_RigheMansioneReparto<TR_Rep_Man_Vac>
{
public:
    using TRL_RigheMansioneReparto::TRL_RigheMansioneReparto;
};

} // namespace vorkan::records
