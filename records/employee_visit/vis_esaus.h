#pragma once

// Two visit sub-records whose key lines name the whole visit (COD_VIS, COD_AZI): the
// blood and urine exam results (VIS_ESAUS, one row per exam) and the drug and alcohol
// fitness (VIS_TOX_ALC, one row per visit by use). Their rows are written as a whole: an
// update or delete through one record reaches every row of its visit.

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

// ---------------------------------------------------------------- blood and urine exams

class TR_Vis_Esaus : public core::RecordConColonne<TR_Vis_Esaus>
{
public:
    // COD_VIS, COD_AZI, COD_ESAUS, PROG, RISULTATO, NOTE; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Esaus> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Esaus(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Esaus() override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Code of the blood and urine exams code table.
    int GetCOD_ESAUS() const { return m_COD_ESAUS; }
    void SetCOD_ESAUS(int v) { m_COD_ESAUS = v; }
    // Position of the exam in the visit's list.
    int GetPROG() const { return m_PROG; }
    void SetPROG(int v) { m_PROG = v; }
    // Result and notes are not cut: the database refuses a text wider than its column.
    QString GetRISULTATO() const { return m_RISULTATO; }
    void SetRISULTATO(const QString &v) { m_RISULTATO = v; }
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = v; }

    // The exam's entry (its description is the exam's name), re-read on every call.
    core::TR_Esami_UrineSangue *GetEsame();

    // The children CodEsaus, Progressivo, Risultato and Note, numbers in decimal.
    void ScriviXML(pugi::xml_node nodo) const;

protected:
    // Deleting one row deletes the visit's rows; an update that would rewrite several is refused.
    bool ChiaveDiUnaRiga() const override { return GetStato() != core::tstrDelete; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_COD_ESAUS = 0;
    int m_PROG = 0;
    QString m_RISULTATO;
    QString m_NOTE;
    std::unique_ptr<core::TR_Esami_UrineSangue> m_esame;
};

class TRL_Vis_Esaus : public TRL_SottoRecord<TR_Vis_Esaus>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0, in the
    // database's order (callers sort by PROG).
    [[nodiscard]] bool Carica(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Deletes the rows of the filter's visit and company in one statement; false when
    // there was none (see CancellaRigheVisita).
    [[nodiscard]] bool EliminaPerVisita(const core::TFiltroVisita &filtro);
    // The rows of the filter's visit and company replaced by `righe`, in one unit of work:
    // the old rows go, each record takes the visit and the company and is inserted as a
    // new row. Refused without the visit or the company. Any failure (a text wider than its column, the same exam twice) keeps the old
    // rows and leaves the records new, with the database's message as the list's last error.
    [[nodiscard]] bool SostituisciPerVisita(const core::TFiltroVisita &filtro,
                                            const std::vector<TR_Vis_Esaus *> &righe);
};

// ---------------------------------------------------------------- drug and alcohol fitness

class TR_Vis_Tox_Alc : public core::RecordConColonne<TR_Vis_Tox_Alc>
{
public:
    // COD_VIS, COD_AZI, ACC_TOX, IDO_TOX, GG_NOIT, ACC_ALC, IDO_ALC; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Tox_Alc> &Colonne();

    explicit TR_Vis_Tox_Alc(core::TStatoRecord stato, core::Database *db = nullptr);

    // The flags are three-state: 0 not set, 1 yes, 2 no.
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // Drug checks made.
    int GetACC_TOX() const { return m_ACC_TOX; }
    void SetACC_TOX(int v) { m_ACC_TOX = v; }
    // Fit to drive as to drugs.
    int GetIDO_TOX() const { return m_IDO_TOX; }
    void SetIDO_TOX(int v) { m_IDO_TOX = v; }
    // Days of unfitness as to drugs.
    int GetGG_NOIT() const { return m_GG_NOIT; }
    void SetGG_NOIT(int v) { m_GG_NOIT = v; }
    // Alcohol checks made.
    int GetACC_ALC() const { return m_ACC_ALC; }
    void SetACC_ALC(int v) { m_ACC_ALC = v; }
    // Fit as to alcohol.
    int GetIDO_ALC() const { return m_IDO_ALC; }
    void SetIDO_ALC(int v) { m_IDO_ALC = v; }

protected:
    // The table has no key of its own: deleting the row deletes any other row of the
    // visit; an update that would rewrite several is refused.
    bool ChiaveDiUnaRiga() const override { return GetStato() != core::tstrDelete; }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    int m_ACC_TOX = 0;
    int m_IDO_TOX = 0;
    int m_GG_NOIT = 0;
    int m_ACC_ALC = 0;
    int m_IDO_ALC = 0;
};

class TRL_Vis_Tox_Alc : public TRL_SottoRecord<TR_Vis_Tox_Alc>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0.
    [[nodiscard]] bool Carica(const core::TFiltroVisita &filtro, bool esattamenteUno);
    // Deletes the rows of the filter's visit and company in one statement; false when
    // there was none (see CancellaRigheVisita).
    [[nodiscard]] bool EliminaPerVisita(const core::TFiltroVisita &filtro);
};

} // namespace vorkan::records
