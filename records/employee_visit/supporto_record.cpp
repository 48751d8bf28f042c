/*
 * Holds the untemplated half of what the visit's sub-record lists share: the checked delete of one
 * visit's rows, the message for a load that found too many, and a sort in memory that stands in
 * for ORDER BY. Failures of the delete end up in the list's last error and in the log, while the
 * sort throws. Callers tell "nothing deleted" from "failed" by that last error alone, so it is
 * cleared before each delete.
 */
#include "records/employee_visit/supporto_record.h"

#include "records/employee_visit/registro.h"

#include <algorithm>
#include <variant>

namespace vorkan::records {

QString RighePiuDiUna(const QString &tabella, const core::ComandoSql &condizione, int righe)
{
    // The message shows the bare condition: "WHERE COD_VIS = 5" loses its first six characters and
    // becomes "COD_VIS = 5".
    QString dove = condizione.Letterale().trimmed();
    if (dove.startsWith(u"WHERE "_qs, Qt::CaseInsensitive))
        dove = dove.mid(6);
    return u"La tabella %1 ha %2 righe per %3: ne era attesa una sola."_qs.arg(tabella, QString::number(righe),
                                                                           dove.isEmpty() ? u"tutte le visite"_qs : dove);
}

bool VisitaEAziendaIndicate(core::TMyRecordList &lista, const QString &tabella, const core::TFiltroVisita &filtro)
{
    // A code of 0 counts as not given, for the visit and the company alike.
    if (filtro.GetCodice() != 0 && filtro.GetCOD_AZI() != 0)
        return true;
    lista.SetUltimoErrore(u"Cancellazione delle righe di "_qs + tabella
                          + u" rifiutata: visita o azienda non indicate."_qs);
    return false;
}

bool CancellaRigheVisita(core::TMyRecordList &lista, const QString &tabella, const core::TFiltroVisita &filtro)
{
    // An error left by an earlier call would make a delete that finds no rows look like a failure.
    lista.SetUltimoErrore({});
    if (!VisitaEAziendaIndicate(lista, tabella, filtro))
        return false;
    core::Database *db = lista.GetDatabase();
    try {
        core::UnitOfWork lavoro(db);
        const core::RisultatoComando esito = db->Esegui(core::ComandoSql(u"DELETE FROM "_qs + tabella + u" WHERE "_qs)
                                                            .Accoda(core::CondizioneSottoRecordVisita(filtro)));
        if (!lavoro.Commit()) {
            lista.SetUltimoErrore(lavoro.Errore());
            qCWarning(registroDipendentiVisite).noquote()
                << tabella << "rows of a visit not deleted:" << lavoro.Errore();
            return false;
        }
        // No rows gives false with an empty last error, which SostituisciRigheVisita accepts as
        // success.
        return esito.righeModificate > 0;
    } catch (const core::fb::Error &e) {
        lista.SetUltimoErrore(e.messaggio());
        qCWarning(registroDipendentiVisite).noquote() << tabella << "rows of a visit not deleted:" << e.messaggio();
        return false;
    }
}

namespace {

// One column value as ORDER BY compares it: null first, then numbers, days with their
// time, texts.
int ConfrontaValori(const core::Valore &x, const core::Valore &y)
{
    const auto &vx = x.variante();
    const auto &vy = y.variante();
    // Gives -1 when only x is null, 1 when only y is, and 0 when both are.
    if (x.isNull() || y.isNull())
        return int(!x.isNull()) - int(!y.isNull());
    // A day without a time counts as midnight, so it can be compared with a full timestamp and
    // comes before any later hour of that day.
    const auto momento = [](const core::Valore &v) -> std::optional<std::pair<QDate, QTime>> {
        if (const auto *m = std::get_if<core::Valore::Momento>(&v.variante()))
            return std::make_pair(m->data, m->ora);
        if (const auto *d = std::get_if<QDate>(&v.variante()))
            return std::make_pair(*d, QTime(0, 0));
        return std::nullopt;
    };
    if (const auto mx = momento(x), my = momento(y); mx && my)
        return *mx < *my ? -1 : (*my < *mx ? 1 : 0);
    if (std::holds_alternative<QString>(vx) && std::holds_alternative<QString>(vy))
        return QString::compare(std::get<QString>(vx), std::get<QString>(vy));
    // Reached by numbers, and by pairs of different kinds, which are compared by their numeric
    // value.
    const double dx = x.toDouble();
    const double dy = y.toDouble();
    return dx < dy ? -1 : (dy < dx ? 1 : 0);
}

} // namespace

void OrdinaRighe(core::LettureInBlocco::Righe &righe, const QStringList &colonne)
{
    if (colonne.isEmpty() || righe.indici.size() < 2)
        return;
    std::vector<int> indici;
    for (const QString &nome : colonne) {
        // All names are resolved before the sort, so an unknown column throws with the rows still
        // in their first order.
        const int c = righe.risultato->IndiceColonna(nome);
        if (c < 0)
            throw core::fb::Error(u"Colonna %1 non trovata"_qs.arg(nome));
        indici.push_back(c);
    }
    const core::fb::ResultSet &rs = *righe.risultato;
    // Only the row indices move, not the result set they point into. The first column that differs
    // decides, and the stable sort keeps ties in place.
    std::stable_sort(righe.indici.begin(), righe.indici.end(), [&](int a, int b) {
        for (int c : indici)
            if (const int d = ConfrontaValori(rs.valore(a, c), rs.valore(b, c)); d != 0)
                return d < 0;
        return false;
    });
}

} // namespace vorkan::records
