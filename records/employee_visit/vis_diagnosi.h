#pragma once

// Three small visit sub-records keyed by the visit and the company: the principal
// diagnoses (VIS_DIA_PRI, any number per visit, told apart by nothing), the return from a
// work trip (VIS_RIE_TRA, one per visit) and the supplementary exams requested
// (VIS_ESA_INT, one per visit).

#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// ---------------------------------------------------------------- principal diagnoses

class TR_Vis_Dia_Pri : public core::RecordConColonne<TR_Vis_Dia_Pri>
{
public:
    // The width of the column: a longer diagnosis is refused, never cut.
    static constexpr int LunghezzaDIA_PRI = 255;

    // COD_VIS, COD_AZI, DIA_PRI; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Dia_Pri> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Dia_Pri(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetDIA_PRI() const { return m_DIA_PRI; }
    void SetDIA_PRI(const QString &v) { m_DIA_PRI = v; }

    // The one child "DiagnosiPrincipale" with the text.
    void ScriviXML(pugi::xml_node nodo) const;

protected:
    // The key names every diagnosis of the visit: deleting one deletes them all, while an
    // update that would rewrite several is refused (diagnoses are replaced, not updated).
    bool ChiaveDiUnaRiga() const override { return GetStato() != core::tstrDelete; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_DIA_PRI;
};

class TRL_Vis_Dia_Pri : public TRL_SottoRecord<TR_Vis_Dia_Pri>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The diagnoses of the visit (the filter's code) and company, each when not 0; with
    // ConDiagnosi only those with a text; with both visit-date bounds (the upper not before
    // the lower) only those of visits of that period. Ordered by `ordine` (columns of an
    // ORDER BY; none: the database's order).
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, const QString &ordine, bool esattamenteUno);
    // Deletes every diagnosis of the filter's visit and company (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
    // The diagnoses of the filter's visit and company replaced by `diagnosi`, in one unit
    // of work: the old rows go and one row per text is inserted. Refused before anything is
    // deleted when a text is longer than the column or the filter lacks the visit or the
    // company; any failure keeps the old rows. The list then holds the new rows, or is
    // empty with the reason as its last error.
    [[nodiscard]] bool SostituisciPerVisita(const core::TFiltroVisita &filtro, const QStringList &diagnosi);
};

// ---------------------------------------------------------------- return from a work trip

class TR_Vis_Rie_Tra : public core::RecordConColonne<TR_Vis_Rie_Tra>
{
public:
    static constexpr int LunghezzaNAZIONE = 50;

    // COD_VIS, COD_AZI, NAZIONE, DT_INIZ, DT_FINE, NOTE; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Rie_Tra> &Colonne();

    explicit TR_Vis_Rie_Tra(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // The country of the trip.
    QString GetNAZIONE() const { return m_NAZIONE; }
    void SetNAZIONE(const QString &v) { m_NAZIONE = Taglia(&TR_Vis_Rie_Tra::m_NAZIONE, v); }
    QDate GetDT_INIZ() const { return m_DT_INIZ; }
    void SetDT_INIZ(const QDate &v) { m_DT_INIZ = v; }
    QDate GetDT_FINE() const { return m_DT_FINE; }
    void SetDT_FINE(const QDate &v) { m_DT_FINE = v; }
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_NAZIONE;
    QDate m_DT_INIZ;
    QDate m_DT_FINE;
    QString m_NOTE;
};

class TRL_Vis_Rie_Tra : public TRL_SottoRecord<TR_Vis_Rie_Tra>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
};

// ---------------------------------------------------------------- supplementary exams

class TR_Vis_Esa_Int : public core::RecordConColonne<TR_Vis_Esa_Int>
{
public:
    static constexpr int LunghezzaESA_INT = 255;

    // COD_VIS, COD_AZI, ESA_INT, DT_SCAD, ESEGUIT; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Esa_Int> &Colonne();

    explicit TR_Vis_Esa_Int(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // The exams requested.
    QString GetESA_INT() const { return m_ESA_INT; }
    void SetESA_INT(const QString &v) { m_ESA_INT = Taglia(&TR_Vis_Esa_Int::m_ESA_INT, v); }
    // The day by which they are to be done.
    QDate GetDT_SCAD() const { return m_DT_SCAD; }
    void SetDT_SCAD(const QDate &v) { m_DT_SCAD = v; }
    // 0 not set, 1 done, 2 not done.
    int GetESEGUIT() const { return m_ESEGUIT; }
    void SetESEGUIT(int v) { m_ESEGUIT = v; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_ESA_INT;
    QDate m_DT_SCAD;
    int m_ESEGUIT = 0;
};

class TRL_Vis_Esa_Int : public TRL_SottoRecord<TR_Vis_Esa_Int>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Deletes the rows of the filter's visit and company (see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro);
};

} // namespace vorkan::records
