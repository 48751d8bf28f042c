#pragma once

// What every exam and questionnaire record of a visit shares: one row per visit in a table
// of its own, keyed by the visit (COD_VIS) and the company (COD_AZI); loaded by the visit,
// copied with its key lines, and able to give its visit.

#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/visita.h"

#include <memory>

namespace vorkan::records {

class TR_Visita;

// The visit of that code, read now into `visita` (created on the first call); an empty
// visit when the code is 0 or no single visit has it.
TR_Visita *CaricaVisitaEsame(std::unique_ptr<TR_Visita> &visita, int codiceVisita, core::Database *db);

// Base of an exam record R over its column table, whose table name is R::Tabella and whose
// key columns are COD_VIS and COD_AZI. R declares Colonne() and the members
// m_COD_VIS and m_COD_AZI with their getters and setters.
template<class R> class TR_EsameVisita : public core::RecordConColonne<R>
{
public:
    // The columns of a record of the same class, and its key lines: deleting the copy in
    // state 3 deletes the source's row. Another class leaves the defaults.
    void CreaCopia(const core::TMyRecord &sorgente) override
    {
        if (!dynamic_cast<const R *>(&sorgente))
            return;
        core::RecordConColonne<R>::CreaCopia(sorgente);
        this->ImpostaChiaviDaColonne();
    }

    // The visit of COD_VIS, read on every call; an empty visit when there is none.
    TR_Visita *GetVisita()
    {
        return CaricaVisitaEsame(m_visita, static_cast<const R &>(*this).GetCOD_VIS(), this->GetDatabase());
    }

protected:
    // nullptr is the data module's database.
    TR_EsameVisita(core::TStatoRecord stato, core::Database *db)
        : core::RecordConColonne<R>(stato, db)
    {
        // One text of the name for every record of the class: records are made by the
        // thousand in a list load or an import.
        static const QString tabella = QString::fromUtf16(R::Tabella);
        this->SetTabella(tabella);
        // R's members are not built yet: the key lines start at 0 (the exam keys are
        // the visit's and the company's codes), as R's own defaults would give.
        const auto &t = R::Colonne();
        for (size_t i : t.Chiavi())
            this->ImpostaChiave(t.Colonne()[i].def.nome, core::Valore(0));
    }
    ~TR_EsameVisita() override = default;

private:
    std::unique_ptr<TR_Visita> m_visita;
};

// The list of an exam record R: its rows by visit.
template<class R> class TRL_EsameVisita : public TRL_SottoRecord<R>
{
public:
    using TRL_SottoRecord<R>::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company, each when not 0 (neither: the
    // whole table). With esattamenteUno two rows are false with a last error naming the
    // table and the visit; none is false with no error. Inside a core::LettureInBlocco the
    // table is read once for the whole company.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno)
    {
        return this->CaricaPerVisitaECondizione(QString::fromUtf16(R::Tabella), filtro, esattamenteUno);
    }
};

} // namespace vorkan::records
