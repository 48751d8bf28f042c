/*
 * Answers three reads, of an employee, of a history row and of visits, from rows an open
 * LettureInBlocco holds for a whole company, or else from a filtered load by the list itself. The
 * block path runs when LettureInBlocco::Aperta gives a reader and the codes it keys on are not 0.
 * It chooses rows by narrowing a list of indices over the shared result set, then lets
 * ListaDaBlocco build the records from them. A core::fb::Error thrown on that path is logged as a
 * warning, and control falls through to the filtered load.
 */
#include "records/employee_visit/caricamentiinblocco.h"

#include "core/db/lettureinblocco.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/termini.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

#include <algorithm>

namespace vorkan::records {

using core::LettureInBlocco;
using core::termini::GiornoEOra;

namespace {

// A list that loads the rows a LettureInBlocco read, as its own loaders do.
template<class L, class R> class ListaDaBlocco : public L
{
public:
    using L::L;
    [[nodiscard]] bool Carica(const LettureInBlocco::Righe &righe, bool esattamenteUno)
    {
        // The base class depends on L, so the name is reached through this->, and template makes
        // the < open an argument list.
        return this->template CaricaRighe<R>(righe, esattamenteUno);
    }
};

// The rows of the read whose column holds the value, in the read's order.
LettureInBlocco::Righe RigheConValore(const LettureInBlocco::Righe &lette, const QString &colonna, int valore)
{
    // The new Righe points at the same result set and takes only positions, so the read it came
    // from can serve the next code unchanged.
    LettureInBlocco::Righe righe{lette.risultato, {}};
    const int c = lette.risultato->IndiceColonna(colonna);
    // Throwing a core::fb::Error sends a missing column to the caller's catch, and from there to
    // the filtered load.
    if (c < 0)
        throw core::fb::Error(u"Colonna %1 non trovata"_qs.arg(colonna));
    // Only the positions already chosen are visited: indices 4, 7, 9 holding 12, 30, 12 give 4 and
    // 9 for the value 12.
    for (int i : lette.indici)
        if (lette.risultato->valore(i, c).toInt64() == valore)
            righe.indici.push_back(i);
    return righe;
}

// The rows picked by the block path moved into the caller's list, its cursor on the first.
template<class L, class R> bool CaricaInLista(L &lista, const LettureInBlocco::Righe &righe, bool esattamenteUno)
{
    // The rows go through a temporary list because ListaDaBlocco is what exposes loading from
    // Righe; the records are moved out of it afterwards.
    ListaDaBlocco<L, R> lette(lista.GetDatabase());
    const bool ok = lette.Carica(righe, esattamenteUno);
    // The caller's list is replaced even when the load failed, so rows from an earlier load never
    // remain beside a false answer.
    lista.Svuota();
    lista.SetUltimoErrore(lette.GetUltimoErrore());
    for (auto &riga : lette.Rilascia())
        lista.Aggiungi(std::move(riga));
    lista.Primo();
    return ok;
}

int Colonna(const LettureInBlocco::Righe &righe, const QString &nome)
{
    const int c = righe.risultato->IndiceColonna(nome);
    if (c < 0)
        throw core::fb::Error(u"Colonna %1 non trovata"_qs.arg(nome));
    return c;
}

// The one employee the list loaded, or nullptr with its error.
std::unique_ptr<TR_Dipendente> UnicoDipendente(TRL_Dipendente &lista, bool caricato, QString &errore)
{
    if (!caricato) {
        errore = lista.GetUltimoErrore();
        return nullptr;
    }
    // front() needs a row to be there: caricato must come from a load that was asked for exactly
    // one.
    auto rilasciate = lista.Rilascia();
    // The released row is held under another pointer type, so it is cast back to TR_Dipendente,
    // and its ownership passes to the returned pointer.
    return std::unique_ptr<TR_Dipendente>(static_cast<TR_Dipendente *>(rilasciate.front().release()));
}

} // namespace

std::unique_ptr<TR_Dipendente> CaricaDipendenteInBlocco(core::Database *db, int codice, int azienda, QString &errore)
{
    errore.clear();
    if (LettureInBlocco *blocco = LettureInBlocco::Aperta(db); blocco && codice != 0 && azienda != 0) {
        try {
            // Every row with the code of one of the company's employees, in whatever company:
            // "exactly one" counts them over the archive, as the load by code does.
            core::ComandoSql select(u"SELECT D.* FROM DIPENDENTI A JOIN DIPENDENTI D ON D.COD_DIP = A.COD_DIP"
                                    " WHERE A.COD_AZI = "_qs);
            // The statement depends on the company alone, not on codice, so calls for different
            // employees of one company ask for the same read.
            select.Parametro(azienda);
            // With code 50 in companies 1 and 2, a read for company 1 joins both rows, so two
            // indices come back and the load of exactly one refuses them.
            const LettureInBlocco::Righe righe = RigheConValore(blocco->Seleziona(select), u"COD_DIP"_qs, codice);
            // No match here is not yet an answer: the code may belong to an employee of another
            // company, which the load by code below still finds.
            if (!righe.indici.empty()) {
                ListaDaBlocco<TRL_Dipendente, TR_Dipendente> lista(db);
                const bool caricato = lista.Carica(righe, true);
                return UnicoDipendente(lista, caricato, errore);
            }
        } catch (const core::fb::Error &e) {
            qCWarning(registroDipendentiVisite).noquote() << "employees of the company not read:" << e.messaggio();
        }
    }
    TRL_Dipendente lista(db);
    core::TFiltroDipendente filtro;
    // The filter takes the code without the company; azienda serves only to choose the block read.
    filtro.SetCodice(codice);
    const bool caricato = lista.Carica(filtro, {}, true);
    return UnicoDipendente(lista, caricato, errore);
}

bool CaricaStoricoAllaDataInBlocco(TRL_Dip_Storico &lista, int dipendente, int azienda, const QDate &data)
{
    LettureInBlocco *blocco = LettureInBlocco::Aperta(lista.GetDatabase());
    // An invalid day cannot bound the search, so it is left to the filtered load, as are codes of
    // 0.
    if (blocco && dipendente != 0 && azienda != 0 && core::termini::IsData(data)) {
        try {
            LettureInBlocco::Righe righe = blocco->RighePer(u"DIP_STORICO"_qs, u"COD_AZI"_qs, azienda, u"COD_DIP"_qs,
                                                            dipendente);
            // The latest row that starts by the end of the day; the key holds the day, so
            // there is at most one.
            const std::pair<QDate, QTime> fine{data, QTime(23, 59, 59, 999)};
            const int c = Colonna(righe, u"DAT_STO"_qs);
            // -1 means no row chosen yet; ultimo has no meaning until the first choice, which is
            // why scelta is tested before comparing with it.
            int scelta = -1;
            std::pair<QDate, QTime> ultimo;
            for (int i : righe.indici) {
                const core::Valore &v = righe.risultato->valore(i, c);
                if (v.isNull())
                    continue;
                const std::pair<QDate, QTime> m = GiornoEOra(v);
                // Pairs compare by day, then by time. For 10 March, rows starting 1 March, 10
                // March 08:00 and 11 March 00:00 leave the second: the third is past the end of
                // the day.
                if (m <= fine && (scelta < 0 || m > ultimo)) {
                    scelta = i;
                    ultimo = m;
                }
            }
            // The indices are cut to the chosen row or to none, so the load of exactly one judges
            // this choice and not the whole history.
            righe.indici.clear();
            if (scelta >= 0)
                righe.indici.push_back(scelta);
            return CaricaInLista<TRL_Dip_Storico, TR_Dip_Storico>(lista, righe, true);
        } catch (const core::fb::Error &e) {
            qCWarning(registroDipendentiVisite).noquote() << "history of the company not read:" << e.messaggio();
        }
    }
    core::TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    filtro.SetCOD_AZI(azienda);
    filtro.SetDataValidita(data);
    return lista.Carica(filtro, true);
}

bool CaricaVisiteDipendenteInBlocco(TRL_Visita &lista, int dipendente, int azienda, int esame, const QDate &da,
                                    const QDate &a, bool decrescente, const core::VisibilitaVisite &visibilita)
{
    // Worked out before the paths part, so the block and the filter apply the day limits under the
    // same condition.
    const bool intervallo = core::termini::IsIntervallo(da, a);
    LettureInBlocco *blocco = LettureInBlocco::Aperta(lista.GetDatabase());
    if (blocco && dipendente != 0 && azienda != 0 && visibilita.IsTutte()) {
        try {
            LettureInBlocco::Righe righe =
                blocco->RighePer(u"VISITE"_qs, u"COD_AZI"_qs, azienda, u"COD_DIP"_qs, dipendente);
            const core::fb::ResultSet &rs = *righe.risultato;
            const int cData = Colonna(righe, u"DAT_VIS"_qs);
            const int cCodice = Colonna(righe, u"COD_VIS"_qs);
            const int cEsame = Colonna(righe, u"COD_ESA"_qs);
            std::vector<int> scelte;
            for (int i : righe.indici) {
                if (esame != 0 && rs.valore(i, cEsame).toInt64() != esame)
                    continue;
                if (intervallo) {
                    // Only the day is compared, so a visit at 17:30 on the last day of the range
                    // is kept. A visit without a valid day drops out only when a range is given.
                    const QDate giorno = GiornoEOra(rs.valore(i, cData)).first;
                    if (!giorno.isValid() || giorno < da || giorno > a)
                        continue;
                }
                scelte.push_back(i);
            }
            // A missing day sorts first, as the database sorts nulls.
            std::stable_sort(scelte.begin(), scelte.end(), [&](int x, int y) {
                // The key is day, time, then code: visits 12 and 15 of the same moment come out
                // 12, 15, or 15, 12 when descending.
                const auto kx = std::make_pair(GiornoEOra(rs.valore(x, cData)), rs.valore(x, cCodice).toInt64());
                const auto ky = std::make_pair(GiornoEOra(rs.valore(y, cData)), rs.valore(y, cCodice).toInt64());
                // Descending order swaps the operands rather than negating the result, since equal
                // keys must compare false both ways for the sort to be valid.
                return decrescente ? ky < kx : kx < ky;
            });
            righe.indici = std::move(scelte);
            return CaricaInLista<TRL_Visita, TR_Visita>(lista, righe, false);
        } catch (const core::fb::Error &e) {
            qCWarning(registroDipendentiVisite).noquote() << "visits of the company not read:" << e.messaggio();
        }
    }
    core::TFiltroVisita filtro;
    filtro.SetVisibilita(visibilita);
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_DIP(dipendente);
    filtro.SetCOD_ESA(esame);
    // The limits are set only for a real range; a single date, or a reversed pair, leaves the days
    // open as on the block path.
    if (intervallo) {
        filtro.SetDAT_VIS_DA(da);
        filtro.SetDAT_VIS_A(a);
    }
    return lista.Carica(filtro, decrescente ? u"DAT_VIS DESC, COD_VIS DESC"_qs : u"DAT_VIS, COD_VIS"_qs, false, false);
}

} // namespace vorkan::records
