#pragma once

// The links of a medical visit to the further exams done with it, each a visit of its own
// (VIS_ACC_INT: COD_AZI, COD_VIS the medical visit, COD_ACC_INT the exam's visit).

#include "core/base/esito.h"
#include "core/db/colonne.h"
#include "records/employee_visit/supporto_record.h"

#include <QList>

namespace vorkan::records {

class TR_Vis_Acc_Int : public core::RecordConColonne<TR_Vis_Acc_Int>
{
public:
    // COD_AZI, COD_VIS, COD_ACC_INT, every one a key: a link is inserted or deleted whole.
    static const core::TabellaColonne<TR_Vis_Acc_Int> &Colonne();

    // nullptr is the data module's database. Writes join the unit of work open on it.
    explicit TR_Vis_Acc_Int(core::TStatoRecord stato, core::Database *db = nullptr);

    // The three codes, key lines included (what a delete of a link needs).
    void ImpostaCollegamento(int azienda, int visita, int accertamento);

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_ACC_INT() const { return m_COD_ACC_INT; }
    void SetCOD_ACC_INT(int v) { m_COD_ACC_INT = v; }

protected:
    // A link stored twice goes whole on a delete.
    bool ChiaveDiUnaRiga() const override { return GetStato() != core::tstrDelete; }

private:
    int m_COD_AZI = 0;
    int m_COD_VIS = 0;
    int m_COD_ACC_INT = 0;
};

class TRL_Vis_Acc_Int : public TRL_SottoRecord<TR_Vis_Acc_Int>
{
public:
    using TRL_SottoRecord::TRL_SottoRecord;
    // The links of the filter's visit (its code) and company, each when not 0, in the
    // database's order; false when there is none or the read failed (then with a last error).
    [[nodiscard]] bool Carica(const core::TFiltroVisita &filtro);
    // The exam visits linked to the loaded rows, in their order.
    QList<int> CodiciAccertamenti() const;
};

// Links the exam visit `accertamento` to the medical visit `visita` of company `azienda`:
// one bound insert in the unit of work open on `db` (nullptr: the data module's), refused
// when a code is 0. The failure carries the database's text.
[[nodiscard]] core::Esito CollegaAccertamento(int azienda, int visita, int accertamento, core::Database *db = nullptr);
// Deletes that link (each copy of it); a link that is not there is no failure.
[[nodiscard]] core::Esito ScollegaAccertamento(int azienda, int visita, int accertamento,
                                               core::Database *db = nullptr);

} // namespace vorkan::records
