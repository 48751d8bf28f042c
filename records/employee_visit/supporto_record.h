#pragma once

// What the employee and visit records share: the change stamp of the portable copy on
// their own rows, the lists of their sub-records, the messages of their XML exports.

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_visita.h"
#include "records/company/campi.h"
#include "records/employee_visit/registro.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <vector>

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

// The error of a load that asked for one row and found `righe`: the table and the
// condition that selected them.
QString RighePiuDiUna(const QString &tabella, const core::ComandoSql &condizione, int righe);

// Whether the filter names both the visit (its code) and the company; without them a
// delete by visit would reach other visits' rows, so it is refused with a last error.
bool VisitaEAziendaIndicate(core::TMyRecordList &lista, const QString &tabella, const core::TFiltroVisita &filtro);

// Deletes the rows of `tabella` of the filter's visit and company in one statement, in the
// unit of work of the list's database (joined when one is open): the rows of a visit as a
// whole, exact duplicates too, which a delete by key refuses. True when rows went; false
// when there were none (no last error), when the visit or the company is missing or when
// the statement failed, both with the reason as the list's last error. The list's rows are
// left as they are: they may be the records a replacement is about to insert.
[[nodiscard]] bool CancellaRigheVisita(core::TMyRecordList &lista, const QString &tabella,
                                       const core::TFiltroVisita &filtro);

// The rows of `tabella` of the filter's visit and company replaced by `nuovi`, given that
// visit and company, in one unit of work on the list's database: the stored rows go in one
// statement (see CancellaRigheVisita), a visit without rows being no failure. Refused
// without the visit or the company; any failure keeps the stored rows, leaves `nuovi` new
// and is false with its reason as the list's last error.
template<class R>
[[nodiscard]] bool SostituisciRigheVisita(core::TMyRecordList &lista, const QString &tabella,
                                          const core::TFiltroVisita &filtro, const std::vector<R *> &nuovi)
{
    lista.SetUltimoErrore({});
    if (!VisitaEAziendaIndicate(lista, tabella, filtro))
        return false;
    for (R *r : nuovi) {
        r->SetCOD_VIS(filtro.GetCodice());
        r->SetCOD_AZI(filtro.GetCOD_AZI());
    }
    QString errore;
    const bool ok = SostituisciRighe(
        lista.GetDatabase(),
        [&](QString &motivo) {
            if (CancellaRigheVisita(lista, tabella, filtro) || lista.GetUltimoErrore().isEmpty())
                return true;
            motivo = lista.GetUltimoErrore();
            return false;
        },
        nuovi, errore);
    if (!ok) {
        qCWarning(registroDipendentiVisite).noquote() << tabella << "rows of a visit not replaced:" << errore;
        lista.SetUltimoErrore(errore);
    }
    return ok;
}

// The first row of the list for which `corrisponde` holds, the cursor left on it; nullptr,
// the cursor past the end, when none (the lists' Trova).
template<class L, class Corrisponde> auto TrovaRiga(L &lista, Corrisponde corrisponde)
{
    for (lista.Primo(); !lista.Fine(); lista.Successivo())
        if (corrisponde(*lista.GetCorrente()))
            return lista.GetCorrente();
    lista.VaiAllaFine();
    return decltype(lista.GetCorrente())(nullptr);
}

// The rows sorted by the columns, each ascending, as ORDER BY sorts them (nulls first);
// rows equal on all of them keep their order. Throws fb::Error for a column the rows lack.
void OrdinaRighe(core::LettureInBlocco::Righe &righe, const QStringList &colonne);

// A list of one table's records loaded by a condition.
template<class R> class TRL_SottoRecord : public core::TMyRecordListOf<R>
{
public:
    using core::TMyRecordListOf<R>::TMyRecordListOf;

protected:
    // SELECT * FROM the table with the condition, in the list's order (none: the
    // database's); exactly one row with esattamenteUno, else at least one. Several rows
    // where exactly one was asked are no "none found": false with a last error naming the
    // table and the condition (the visit), so that no caller inserts another row in their place.
    [[nodiscard]] bool CaricaCondizione(const QString &tabella, const core::ComandoSql &condizione, bool esattamenteUno)
    {
        this->SetUltimoErrore({});
        // Loaded as "at least one", so that the rows counted tell none from several.
        if (!this->template CaricaRecord<R>(this->GeneraSelect(tabella, condizione, {}), false))
            return false;
        if (!esattamenteUno || this->Conta() == 1)
            return true;
        this->SetUltimoErrore(RighePiuDiUna(tabella, condizione, this->Conta()));
        this->Svuota();
        return false;
    }
    // CaricaCondizione over the visit and company of the filter (CondizioneSottoRecordVisita);
    // inside a core::LettureInBlocco the table is read once for the whole company, and a
    // list whose loads are ordered names its order columns (OrdinaRighe) so that the rows
    // come in the same order.
    [[nodiscard]] bool CaricaPerVisitaECondizione(const QString &tabella, const core::TFiltroVisita &filtro,
                                                 bool esattamenteUno, const QStringList &ordine = {})
    {
        core::LettureInBlocco *blocco = core::LettureInBlocco::Aperta(this->GetDatabase());
        if (!blocco || filtro.GetCodice() == 0 || filtro.GetCOD_AZI() == 0)
            return CaricaCondizione(tabella, core::CondizioneSottoRecordVisita(filtro), esattamenteUno);
        this->SetUltimoErrore({});
        core::LettureInBlocco::Righe righe;
        try {
            righe = blocco->RighePer(tabella, u"COD_AZI"_qs, filtro.GetCOD_AZI(), u"COD_VIS"_qs, filtro.GetCodice());
            OrdinaRighe(righe, ordine);
        } catch (const core::fb::Error &e) {
            qCWarning(registroDipendentiVisite).noquote() << tabella << "rows of the company not read:" << e.messaggio();
            return CaricaCondizione(tabella, core::CondizioneSottoRecordVisita(filtro), esattamenteUno);
        }
        if (!this->template CaricaRighe<R>(righe, false))
            return false;
        if (!esattamenteUno || this->Conta() == 1)
            return true;
        this->SetUltimoErrore(RighePiuDiUna(tabella, core::CondizioneSottoRecordVisita(filtro), this->Conta()));
        this->Svuota();
        return false;
    }
    // The rows of the filter's visit and company deleted in one statement (see the free
    // CancellaRigheVisita), the list emptied: its rows are gone.
    [[nodiscard]] bool CancellaRigheVisita(const QString &tabella, const core::TFiltroVisita &filtro)
    {
        this->Svuota();
        return records::CancellaRigheVisita(*this, tabella, filtro);
    }
};

} // namespace vorkan::records
