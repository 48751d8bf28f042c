#pragma once

// A visit's accidents (VIS_INFORTUNI, several per visit), invalidity degrees
// (VIS_INVALIDITA, one row per visit) and narcotic-substance use (VIS_SOST_STUP, several
// per visit).

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/company/persone.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// ---------------------------------------------------------------- accidents

// Accidents sit under non-unique indexes only: two of one visit may share COD_VIS, COD_AZI
// and DAT_INF (those known by period and year have no date). The key lines are therefore
// COD_VIS, DAT_INF, PER_INF, DES_INF, ANN_INF and COD_AZI as the row stores them, a NULL
// of an older row matched with IS NULL, and an update or delete that would still touch
// more than one row is refused.
class TR_Vis_Infortunio : public RecordChiaviDallaRiga<TR_Vis_Infortunio>
{
public:
    static constexpr int LunghezzaPER_INF = 20;
    static constexpr int LunghezzaDES_INF = 255;

    static const core::TabellaColonne<TR_Vis_Infortunio> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Infortunio(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // No date when only the period is known.
    QDate GetDAT_INF() const { return m_DAT_INF; }
    void SetDAT_INF(const QDate &v) { m_DAT_INF = v; }
    QString GetPER_INF() const { return m_PER_INF; }
    void SetPER_INF(const QString &v) { m_PER_INF = Taglia(&TR_Vis_Infortunio::m_PER_INF, v); }
    QString GetDES_INF() const { return m_DES_INF; }
    void SetDES_INF(const QString &v) { m_DES_INF = Taglia(&TR_Vis_Infortunio::m_DES_INF, v); }
    // 0 when not given.
    int GetANN_INF() const { return m_ANN_INF; }
    void SetANN_INF(int v) { m_ANN_INF = v; }
    // 0 none, 1 at work ("L"), 2 outside work ("X"); any other stored text reads as 0.
    int GetTIP_INF() const { return m_TIP_INF; }
    void SetTIP_INF(int v) { m_TIP_INF = v; }

    // The children of "infortunio": DatInf, PerInf, AnnInf, DesInf, TipInf (the kind's number).
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the visit and company from its element: no date for an
    // empty, zero or invalid DatInf, 0 for numbers that are not numbers, texts cut.
    static std::unique_ptr<TR_Vis_Infortunio> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                       core::Database *db = nullptr);
    // Another date, period or year is another accident: 1 at once, nothing taken.
    // Otherwise takes the description and the kind where they differ, with their lines in
    // the log; 2 when one did, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Infortunio &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    QDate m_DAT_INF;
    QString m_PER_INF;
    QString m_DES_INF;
    int m_ANN_INF = 0;
    int m_TIP_INF = 0;
    int m_COD_AZI = 0;
};

class TRL_Vis_Infortunio : public TRL_SottoRecord<TR_Vis_Infortunio>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, in the database's order.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company, day and description, each when
    // set; period and year are not used here.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaInfortunio &filtro, bool esattamenteUno);
    // Deletes the visit's rows in one statement (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company, own visit (COD_VIS) and description
    // that has the filter's date; without a date, its period and year (both set); with
    // neither, the first such row. The cursor is left on it; nullptr when none.
    TR_Vis_Infortunio *Trova(const core::TFiltroVisitaInfortunio &filtro);
};

// ---------------------------------------------------------------- invalidity

// Keys COD_VIS and COD_AZI: one row per visit. The degrees are integers, 0 when not
// given; AUTONOMIA is a code of the code table of kind 9 and travels as its number.
class TR_Vis_Invalidita : public core::RecordConColonne<TR_Vis_Invalidita>
{
public:
    static const core::TabellaColonne<TR_Vis_Invalidita> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Invalidita(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCIVILE() const { return m_CIVILE; }
    void SetCIVILE(int v) { m_CIVILE = v; }
    int GetINAIL() const { return m_INAIL; }
    void SetINAIL(int v) { m_INAIL = v; }
    int GetMILITA() const { return m_MILITA; }
    void SetMILITA(int v) { m_MILITA = v; }
    int GetINPS() const { return m_INPS; }
    void SetINPS(int v) { m_INPS = v; }
    // Private-insurance invalidity.
    int GetASS_PRI() const { return m_ASS_PRI; }
    void SetASS_PRI(int v) { m_ASS_PRI = v; }
    int GetAUTONOMIA() const { return m_AUTONOMIA; }
    void SetAUTONOMIA(int v) { m_AUTONOMIA = v; }

    // The children of "invalidita": Civile, Inail, Militare, Inps, AssPri, autonomia.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the visit and company from its element (0 for what is no number).
    static std::unique_ptr<TR_Vis_Invalidita> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                       core::Database *db = nullptr);
    // Takes every degree and the autonomy where they differ, with their lines in the log;
    // 2 when one did, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Invalidita &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_CIVILE = 0;
    int m_INAIL = 0;
    int m_MILITA = 0;
    int m_INPS = 0;
    int m_ASS_PRI = 0;
    int m_AUTONOMIA = 0;
    int m_COD_AZI = 0;
};

class TRL_Vis_Invalidita : public TRL_SottoRecord<TR_Vis_Invalidita>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Deletes the visit's rows in one statement (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
};

// ---------------------------------------------------------------- narcotic substances

// Keys COD_VIS, COD_SOS, COD_AZI; the substance is a code of the code table of kind 59
// and travels as its number.
class TR_Vis_Sostanza_Stupefacente : public core::RecordConColonne<TR_Vis_Sostanza_Stupefacente>
{
public:
    static const core::TabellaColonne<TR_Vis_Sostanza_Stupefacente> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Sostanza_Stupefacente(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Sostanza_Stupefacente() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCOD_SOS() const { return m_COD_SOS; }
    void SetCOD_SOS(int v) { m_COD_SOS = v; }
    // Past use.
    bool GetPREGRES() const { return m_PREGRES; }
    void SetPREGRES(bool v) { m_PREGRES = v; }
    // Current use.
    bool GetIN_ATTO() const { return m_IN_ATTO; }
    void SetIN_ATTO(bool v) { m_IN_ATTO = v; }

    // The substance's entry, re-read for the current code on every call.
    core::TR_Stupefacente *GetStupefacente();

    // The children of "sostanzeStupefacenti": CodSos (the code), Pregressa, InAtto ("S"/"N").
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the visit and company from its element; flags on for "S" only.
    static std::unique_ptr<TR_Vis_Sostanza_Stupefacente> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                  int codiceVisita, core::Database *db = nullptr);
    // Another substance is another row: 1 at once, nothing taken. Otherwise takes the two
    // flags where they differ, with their lines in the log; 2 when one did, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Sostanza_Stupefacente &importato, QStringList *log);

private:
    int m_COD_VIS = 0;
    int m_COD_SOS = 0;
    bool m_PREGRES = false;
    bool m_IN_ATTO = false;
    int m_COD_AZI = 0;
    std::unique_ptr<core::TR_Stupefacente> m_stupefacente;
};

class TRL_Vis_Sostanza_Stupefacente : public TRL_SottoRecord<TR_Vis_Sostanza_Stupefacente>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // The rows of the visit (the filter's code), company and substance, each when not 0.
    [[nodiscard]] bool CaricaPerChiave(const core::TFiltroVisitaSostStup &filtro, bool esattamenteUno);
    // Deletes the visit's rows in one statement (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The first loaded row of the filter's company, own visit (COD_VIS) and substance,
    // the cursor left on it; nullptr, the cursor past the end, when none.
    TR_Vis_Sostanza_Stupefacente *Trova(const core::TFiltroVisitaSostStup &filtro);
};

} // namespace vorkan::records
