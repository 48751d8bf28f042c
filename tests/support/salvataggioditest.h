#pragma once

// The round trip of a record class on the template database, through its own list
// class: insert, load, compare, update, load, compare, delete. A column the schema path
// does not make (or makes narrower) fails the statement, and a column read under
// another name than it is written fails the comparison of the value lines.

#include "core/db/colonne.h"
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "tests/support/databasetemporaneo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorkan::test {

// The value lines the record writes on an update, as "COLUMN=literal".
QStringList ValoriScritti(core::TMyRecord &r);

// Distinct values, one per column: a text fills the given width (accented, so that
// widths count characters); without a width it is a short number any column holds.
struct Riempimento {
    int n = 0;
    QString Testo(int larghezza = 0)
    {
        const QString numero = QString::number(++n);
        return larghezza > 0 ? (numero + QString(larghezza, u'à')).left(larghezza) : numero;
    }
    QDate Giorno() { return QDate(2001, 1, 1).addDays(++n); }
    int Intero() { return ++n; }
    bool Flag() { return ++n % 2 == 0; }
};

// What a list class loaded for a record: its rows that are the record's.
struct RigheCaricate {
    bool caricata = false; // what the loader returned
    std::shared_ptr<core::TMyRecordList> lista;
    std::vector<core::TMyRecord *> righe;
};

// One record class's round trip.
struct CasoSalvataggio {
    std::string nome;
    QString tabella;
    // A record in the insert state with every column set.
    std::function<std::unique_ptr<core::TMyRecord>(core::Database *)> nuovo;
    // Changes columns of a loaded record; a key column only where every column is a key.
    std::function<void(core::TMyRecord &)> modifica;
    // Loads the rows of the record through the list class.
    std::function<RigheCaricate(core::Database *, const core::TMyRecord &)> carica;
    // The record's column table, when it has one.
    std::vector<core::DefinizioneColonna> colonne = {};
};

// The definitions of R's column table; none for a record without one.
template<class R> std::vector<core::DefinizioneColonna> DefinizioniColonne()
{
    std::vector<core::DefinizioneColonna> definizioni;
    if constexpr (requires { R::Colonne(); })
        for (const auto &c : R::Colonne().Colonne())
            definizioni.push_back(c.def);
    return definizioni;
}

// A case of record class R and list class L: riempi sets every column of a new record,
// carica loads the list for a record (returning the loader's result), scegli tells the
// list's rows that are the record's (without it, every row is).
template<class R, class L>
CasoSalvataggio CasoDi(std::string nome, QString tabella, std::function<void(R &)> riempi,
                       std::function<void(R &)> modifica, std::function<bool(L &, const R &)> carica,
                       std::function<bool(const R &riga, const R &record)> scegli = {})
{
    return CasoSalvataggio{std::move(nome), std::move(tabella),
                           [riempi](core::Database *db) {
                               auto r = std::make_unique<R>(core::tstrInsert, db);
                               riempi(*r);
                               return std::unique_ptr<core::TMyRecord>(std::move(r));
                           },
                           [modifica](core::TMyRecord &r) { modifica(dynamic_cast<R &>(r)); },
                           [carica, scegli](core::Database *db, const core::TMyRecord &r) {
                               const R &record = dynamic_cast<const R &>(r);
                               auto lista = std::make_shared<L>(db);
                               RigheCaricate caricate;
                               caricate.caricata = carica(*lista, record);
                               for (int i = 0; i < lista->Conta(); ++i) {
                                   R *riga = lista->Elemento(i);
                                   if (!scegli || scegli(*riga, record))
                                       caricate.righe.push_back(riga);
                               }
                               caricate.lista = std::move(lista);
                               return caricate;
                           },
                           DefinizioniColonne<R>()};
}

// Runs the round trip of the case on the test's database: every column the record
// writes is a column of its table, the row comes back with the value lines written
// (after the insert and after the update), the table's row count follows each step,
// and the deleted row no longer loads. A text column the exchange reads keeps at most the
// width of its table's column, so that a longer text in a file is cut, not refused by the
// database.
void ProvaSalvataggio(const CasoSalvataggio &caso, DatabaseTemporaneo &t, core::Database *db);

} // namespace vorkan::test
