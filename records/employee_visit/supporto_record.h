#pragma once

// What the employee and visit records share: the change stamp of the portable copy on
// their own rows, the lists of their sub-records, the messages of their XML exports.

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace vorkan::records {

// Base of the employee and visit records (R): keyed by a code the table's trigger draws
// from a generator (the table's numbered key) and the company, stamped with the moment of
// the change on the portable copy.
template<class R> class TR_RecordNumerato : public core::RecordConColonne<R>
{
public:
    // The columns; an insert or update that is stamped (TimbroDiScrittura) then writes
    // LAST_MODIFIED and LAST_MODIFIED_HOUR, which the record takes too.
    void RiempiValori(bool mantieniChiave) override
    {
        core::RecordConColonne<R>::RiempiValori(mantieniChiave);
        if (const std::optional<TimbroModifiche> timbro = TimbroDiScrittura(*this)) {
            R &record = static_cast<R &>(*this);
            record.SetLAST_MODIFIED(timbro->data);
            record.SetLAST_MODIFIED_HOUR(timbro->ora);
            this->AggiungiValore(u"LAST_MODIFIED"_qs, timbro->data);
            this->AggiungiValore(u"LAST_MODIFIED_HOUR"_qs, timbro->ora);
        }
    }

protected:
    using core::RecordConColonne<R>::RecordConColonne;
};

// A list of one table's records loaded by a condition.
template<class R> class TRL_SottoRecord : public core::TMyRecordListOf<R>
{
public:
    using core::TMyRecordListOf<R>::TMyRecordListOf;

protected:
    // SELECT * FROM the table with the condition, in the list's order (none: the
    // database's); exactly one row with esattamenteUno, else at least one.
    [[nodiscard]] bool CaricaCondizione(const QString &tabella, const core::ComandoSql &condizione, bool esattamenteUno)
    {
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(this->GeneraSelect(tabella, condizione, {}), esattamenteUno);
    }
    // The rows of a visit before they are written again: loaded by the filter's visit
    // code and company, then deleted one by one, the result that of the last delete (false
    // when there was none). A delete that fails leaves its reason as the list's last
    // error, the others going on. Refused, with a last error and nothing loaded, unless
    // the filter names both the visit and its company: without them the load would reach
    // other visits' rows.
    [[nodiscard]] bool CancellaRigheVisita(const QString &tabella, const core::TFiltroVisita &filtro)
    {
        if (filtro.GetCodice() == 0 || filtro.GetCOD_AZI() == 0) {
            this->Svuota();
            this->SetUltimoErrore(u"Cancellazione delle righe di "_qs + tabella
                                  + u" rifiutata: visita o azienda non indicate."_qs);
            return false;
        }
        return CaricaCondizione(tabella, core::CondizioneSottoRecordVisita(filtro), false) && EliminaRighe(*this);
    }
};

// The message of an exception, the database's own text for an fb::Error.
QString MessaggioEccezione(const std::exception &e);

// Appends a line to an optional log.
inline void AggiungiLog(QStringList *log, const QString &riga)
{
    if (log)
        log->append(riga);
}

} // namespace vorkan::records
