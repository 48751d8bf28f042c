#pragma once

// Helpers the employee and visit records share: code-table lookups, memo columns,
// the change stamp of the portable copy and the children of their XML elements.

#include "core/codes/tipitabella.h"
#include "core/db/myrecordlist.h"
#include "core/db/query.h"
#include "records/company/campi.h"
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
    // The code's key line for the state (none on a delete). A plain insert draws the
    // code from the generator first, so that the record learns it: the table's trigger
    // keeps a code that is not 0. Throws fb::Error.
    void AggiungiChiaveNumerata(const QString &colonna, int &codice, bool mantieniChiave);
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

// Reads the entry of the code (of the entry's kind) into it: exactly one row, by
// description; without one the entry keeps what it held.
void RileggiVoce(core::TR_Tabelle &voce, int codice);

// Re-reads the code-table entry of the code into the slot, created in the owner's state
// on first use; a code without an entry leaves the slot's previous content.
template<class T>
T *CercaVoce(std::unique_ptr<T> &voce, int codice, core::TStatoRecord stato, core::Database *db)
{
    if (!voce)
        voce = std::make_unique<T>(stato, db);
    RileggiVoce(*voce, codice);
    return voce.get();
}

// The three entries of an exposure: the risk (kind 45), the unit of its value (66) and
// the unit of its time (67), shared by the employee's and the visit's risks.
class VociEsposizione
{
public:
    VociEsposizione();
    ~VociEsposizione();
    core::TR_RischioDipendente *Rischio(int codice, core::TStatoRecord stato, core::Database *db);
    core::TR_UnitaMisuraRischi *UnitaRischio(int codice, core::TStatoRecord stato, core::Database *db);
    core::TR_UnitaMisuraTempo *UnitaTempo(int codice, core::TStatoRecord stato, core::Database *db);

private:
    std::unique_ptr<core::TR_RischioDipendente> m_rischio;
    std::unique_ptr<core::TR_UnitaMisuraRischi> m_unitaRischio;
    std::unique_ptr<core::TR_UnitaMisuraTempo> m_unitaTempo;
};

// The six children an exposure writes: descrizione, UMiRis, ValRis, UMiTem, ValTem, NotRis.
void ScriviEsposizioneXML(pugi::xml_node nodo, VociEsposizione &voci, core::TStatoRecord stato, core::Database *db,
                          int codiceRischio, int unitaRischio, const QString &valore, int unitaTempo, int tempo,
                          const QString &note);

// The text of a memo column: a binary blob holds it in the database's own character set.
QString LeggiMemo(const core::Riga &riga, const QString &colonna, core::Database *db);
// A CHAR column read without its padding.
inline QString LeggiCarattere(const core::Riga &riga, const QString &colonna) { return riga.Testo(colonna).trimmed(); }

// True when the practice setting OFFLINE is on.
bool IsInstallazioneOffline(core::Database *db);


// The next value of the generator (GEN_ID(generatore, 1)). Throws fb::Error.
qint64 ProssimoValoreGeneratore(core::Database *db, const QString &generatore);
// The message of an exception, the database's own text for an fb::Error.
QString MessaggioEccezione(const std::exception &e);

// Appends a line to an optional log.
inline void AggiungiLog(QStringList *log, const QString &riga)
{
    if (log)
        log->append(riga);
}

} // namespace vorkan::records
