#pragma once

// Helpers the employee and visit records share: code-table lookups, memo columns,
// the change stamp of the portable copy and the children of their XML elements.

#include "core/codes/tipitabella.h"
#include "core/db/myrecordlist.h"
#include "core/db/query.h"
#include "records/company/campi.h"
#include "records/company/esposizione.h"
#include "records/company/scritturaxml.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <memory>

namespace vorkan::records {

// Base of the employee and visit records: keyed by a code from a generator and the
// company, stamped with the change moment on the portable copy.
class TR_RecordNumerato : public core::TMyRecord
{
protected:
    using TMyRecord::TMyRecord;
    // The code's key line for the state (none on a delete): a plain insert writes 0, the
    // table's trigger numbers the row and the record learns its code back
    // (ImpostaChiaveGenerata).
    void AggiungiChiaveNumerata(const QString &colonna, int codice, bool mantieniChiave);
    // LAST_MODIFIED and LAST_MODIFIED_HOUR (now) for an insert or update when the saves
    // are stamped (TimbroModificheAttivo); the two fields take the values written.
    void AggiungiUltimaModifica(QDate &data, QString &ora);
};

// Sub-records write their owner's key line (COD_DIP, COD_VIS) only for rows that are
// inserted or updated; a delete is built from the key list alone.
inline bool ScriveChiaveProprietario(core::TStatoRecord stato)
{
    return stato == core::tstrInsert || stato == core::tstrUpdate;
}

// A list of one table's records loaded by a condition.
template<class R>
class TRL_SottoRecord : public core::TMyRecordListOf<R>
{
public:
    using core::TMyRecordListOf<R>::TMyRecordListOf;

protected:
    // SELECT * FROM the table with the condition, in the list's order (none: the
    // database's); exactly one row with esattamenteUno, else at least one.
    bool CaricaCondizione(const QString &tabella, const core::ComandoSql &condizione, bool esattamenteUno)
    {
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(this->GeneraSelect(tabella, condizione, {}), esattamenteUno);
    }
};

// The text of a memo column: a binary blob holds it in the database's own character set.
QString LeggiMemo(const core::Riga &riga, const QString &colonna, core::Database *db);
// A CHAR column read without its padding.
inline QString LeggiCarattere(const core::Riga &riga, const QString &colonna) { return riga.Testo(colonna).trimmed(); }


// The message of an exception, the database's own text for an fb::Error.
QString MessaggioEccezione(const std::exception &e);

// Appends a line to an optional log.
inline void AggiungiLog(QStringList *log, const QString &riga)
{
    if (log)
        log->append(riga);
}

} // namespace vorkan::records
