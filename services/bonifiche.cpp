#include "services/bonifiche.h"

#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/db/database.h"
#include "core/db/myrecordlist.h"
#include "core/db/query.h"
#include "core/identity/ricerche.h"
#include "core/services/scadenze.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"

#include <QHash>

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace vorkan::services {

using namespace core;

using records::TR_Azienda;

namespace {

const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kCOD_VIS = u"COD_VIS"_qs;

// Runs one row's UPDATE in the repair's transaction; a failure undoes that statement
// alone (Firebird keeps the transaction usable) and is reported to the caller.
bool aggiornaRiga(TMyRecordList &lista, const ComandoSql &comando)
{
    Database *db = lista.GetDatabase();
    TolleranzaErrori tolleranza(db);
    UnitOfWork riga(db);
    if (!lista.EseguiSQL(comando)) {
        riga.Rollback();
        return false;
    }
    return riga.Commit();
}

using Aggiornamento = std::function<std::optional<ComandoSql>(const Riga &riga, int indice)>;

// The common frame: the source rows read at once, then for each row the UPDATE that
// aggiorna gives (none leaves the row alone), all in one transaction committed at the end.
// prepara sees the rows before the loop. A failed UPDATE is counted and skipped; any
// other error undoes the whole repair.
EsitoBonifica esegui(Database *database, const QString &didascalia, const ComandoSql &lettura,
                     const Aggiornamento &aggiorna, const std::function<void(const fb::ResultSet &)> &prepara = {})
{
    EsitoBonifica esito;
    GetAvanzamento().Chiudi();
    try {
        Database *db = DatabaseOPredefinito(database);
        UnitOfWork uow(db);
        const fb::ResultSet righe = db->Seleziona(lettura);
        esito.righe = righe.ContaRighe();
        // Open for the repair's loop, closed however it ends.
        const core::AvanzamentoInCorso avanzamento(esito.righe, didascalia);
        if (prepara)
            prepara(righe);
        TMyRecordList lista(db);
        for (int i = 0; i < esito.righe; ++i) {
            if (const std::optional<ComandoSql> comando = aggiorna(Riga(&righe, i), i)) {
                if (!aggiornaRiga(lista, *comando) && esito.righeFallite++ == 0)
                    esito.errore = lista.GetUltimoErrore();
            }
            GetAvanzamento().Aggiorna(1);
        }
        if (!uow.Commit()) {
            esito.ok = false;
            esito.errore = uow.Errore();
        }
    } catch (const fb::Error &e) {
        esito.ok = false;
        esito.errore = e.messaggio();
    } catch (const std::exception &e) {
        esito.ok = false;
        esito.errore = QString::fromLocal8Bit(e.what());
    }
    return esito;
}

// A date to write: NULL when there is none.
Valore dataONull(const QDate &data) { return IsDataZero(data) ? Valore() : Valore(data); }

// A company date column counts as missing when empty or not after the zero date.
bool dataMancante(const Riga &riga, const QString &colonna)
{
    const QDate d = riga.Data(colonna);
    return !d.isValid() || d <= DataZero();
}

// The company record gives its latest dates, a null date both when there is none and
// when its query fails. Reading the tables behind them once first turns a broken source
// into a failed repair instead of a column overwritten with NULL.
void verificaSorgente(Database *db, const QString &select)
{
    (void)db->Seleziona(ComandoSql(select + u" WHERE 1 = 0"_qs));
}

// What each inspection repair reads: DAT_SCA arrives with a later schema step than the
// last-inspection repair runs in.
const QString kSorgenteUltimoSopralluogo = u"SELECT COD_AZI, DAT_SOP FROM AZ_SOPRALLUOGHI"_qs;
const QString kSorgenteScadenzaSopralluogo = u"SELECT COD_AZI, DAT_SOP, DAT_SCA FROM AZ_SOPRALLUOGHI"_qs;

// One date column of every company, or of those that have none (soloMancanti), from the
// company record; the tables behind the date (sorgente) are read once first.
EsitoBonifica bonificaDataAzienda(Database *database, const QString &didascalia, const QString &colonna,
                                  bool soloMancanti, const QString &sorgente,
                                  const std::function<QDate(TR_Azienda &)> &calcola)
{
    const QString update = u"UPDATE AZIENDE SET "_qs + colonna + u" = ? WHERE COD_AZI = ?"_qs;
    return esegui(
        database, didascalia, ComandoSql(u"SELECT COD_AZI, "_qs + colonna + u" FROM AZIENDE"_qs),
        [&](const Riga &r, int) -> std::optional<ComandoSql> {
            if (soloMancanti && !dataMancante(r, colonna))
                return std::nullopt;
            const qint64 codice = r.Intero(kCOD_AZI);
            TR_Azienda azienda(tstrUpdate, database);
            azienda.SetCOD_AZI(int(codice));
            return ComandoSql::ConParametri(update, {dataONull(calcola(azienda)), codice});
        },
        [&](const fb::ResultSet &) { verificaSorgente(DatabaseOPredefinito(database), sorgente); });
}

// A visit as the deadline repair sees it.
struct VisitaBonifica {
    qint64 visita = 0;
    qint64 azienda = 0;
    qint64 dipendente = 0;
    QDate giorno;
    QTime ora;
    QDate scadenza;
    bool daPrecedente = false;
};

// Deadlines that come from the previous visit: walking each employee's medical visits in
// time order, a visit without its own deadline takes the one of the latest visit of an
// earlier day, which is final by then. Visits of the same day never see each other's.
void scadenzeDaPrecedenti(std::vector<VisitaBonifica> &visite, std::vector<int> mediche)
{
    const auto dipendente = [&](int i) {
        const VisitaBonifica &v = visite[size_t(i)];
        return std::pair(v.azienda, v.dipendente);
    };
    std::sort(mediche.begin(), mediche.end(), [&](int a, int b) {
        const VisitaBonifica &x = visite[size_t(a)];
        const VisitaBonifica &y = visite[size_t(b)];
        return std::tuple(x.azienda, x.dipendente, x.giorno, x.ora, x.visita)
            < std::tuple(y.azienda, y.dipendente, y.giorno, y.ora, y.visita);
    });
    QDate precedente;      // of the latest visit of an earlier day
    QDate ultimaDelGiorno; // of the latest visit so far of the current day
    for (size_t k = 0; k < mediche.size(); ++k) {
        VisitaBonifica &v = visite[size_t(mediche[k])];
        if (k == 0 || dipendente(mediche[k]) != dipendente(mediche[k - 1]))
            precedente = QDate();
        else if (v.giorno != visite[size_t(mediche[k - 1])].giorno)
            precedente = ultimaDelGiorno;
        if (v.daPrecedente)
            v.scadenza = precedente;
        ultimaDelGiorno = v.scadenza;
    }
}

} // namespace

EsitoBonifica BonificaDataScadenzaVisite(Database *database)
{
    const ComandoSql lettura = ComandoSql::ConParametri(
        u"SELECT COD_VIS, DAT_VIS, SCADENZA.DESCRIZ, COD_DIP, COD_AZI, COD_ESA FROM VISITE LEFT OUTER JOIN TABELLE"
        " SCADENZA ON (VISITE.COD_SCA = SCADENZA.CODICE AND SCADENZA.TABELLA = ?)"_qs,
        {NomeTipoTabella(TipoTabella::Scadenza)});
    const QString update = u"UPDATE VISITE SET DAT_SCAD = ? WHERE COD_VIS = ? AND COD_AZI = ?"_qs;
    std::vector<VisitaBonifica> visite;
    const auto prepara = [&](const fb::ResultSet &righe) {
        Database *db = DatabaseOPredefinito(database);
        // The settings of the database repaired: an upgrade step runs this before the start
        // has loaded the row for the run.
        const std::unique_ptr<records::TR_Personalizzazioni> impostazioni = records::CaricaPersonalizzazioni(db);
        const bool daPrecedente = impostazioni && impostazioni->GetDUP_DAT_VIS_1T();
        const int visitaMedica = daPrecedente ? GetCodiceEsameVisitaMedica(db) : 0;
        // Few distinct periodicity texts: look each up once.
        QHash<QString, int> mesi;
        std::vector<int> mediche;
        visite.resize(size_t(righe.ContaRighe()));
        for (int i = 0; i < righe.ContaRighe(); ++i) {
            const Riga r(&righe, i);
            VisitaBonifica &v = visite[size_t(i)];
            v.visita = r.Intero(kCOD_VIS);
            v.azienda = r.Intero(kCOD_AZI);
            v.dipendente = r.Intero(u"COD_DIP"_qs);
            const Valore &data = r.Campo(u"DAT_VIS"_qs);
            v.giorno = data.toDate();
            if (const auto *m = std::get_if<Valore::Momento>(&data.variante()))
                v.ora = m->ora;
            const QString periodicita = r.Testo(u"DESCRIZ"_qs);
            auto m = mesi.find(periodicita);
            if (m == mesi.end())
                m = mesi.insert(periodicita, GetMesiPeriodicita(periodicita));
            v.scadenza = CalcolaDataScadenza(v.giorno, *m);
            if (visitaMedica > 0 && r.Intero(u"COD_ESA"_qs) == visitaMedica && v.giorno.isValid()) {
                mediche.push_back(i);
                v.daPrecedente = *m == 0;
            }
        }
        scadenzeDaPrecedenti(visite, std::move(mediche));
    };
    const auto aggiorna = [&](const Riga &r, int i) -> std::optional<ComandoSql> {
        return ComandoSql::ConParametri(update,
                                        {dataONull(visite[size_t(i)].scadenza), r.Campo(kCOD_VIS), r.Campo(kCOD_AZI)});
    };
    return esegui(database, u"Agg.to della data scadenza visite in corso"_qs, lettura, aggiorna, prepara);
}

EsitoBonifica BonificaDataUltimoSopralluogo(Database *database)
{
    return bonificaDataAzienda(database, u"Agg.to della data ultimo sopralluogo per aziende in corso"_qs,
                               u"DAT_ULT_SOP"_qs, true, kSorgenteUltimoSopralluogo,
                               [](TR_Azienda &a) { return a.CalcolaDataUltimoSopralluogo(); });
}

EsitoBonifica BonificaDataScadenzaSopralluogo(Database *database)
{
    return bonificaDataAzienda(database, u"Agg.to della data ultima scadenza sopralluogo per aziende in corso"_qs,
                               u"DAT_ULT_SCA_SOP"_qs, true, kSorgenteScadenzaSopralluogo, [](TR_Azienda &a) {
                                   const QDate scadenza = a.CalcolaDataUltimaScadenzaSopralluogo();
                                   if (scadenza.isValid())
                                       return scadenza;
                                   // No deadline: one year after the latest inspection.
                                   const QDate ultimo = a.CalcolaDataUltimoSopralluogo();
                                   return ultimo.isValid() ? ultimo.addYears(1) : QDate();
                               });
}

EsitoBonifica BonificaDataUltimaVisitaAziende(Database *database)
{
    return bonificaDataAzienda(database, u"Agg.to della data ultima visita per aziende in corso"_qs, u"DAT_ULT_VIS"_qs,
                               false,
                               u"SELECT VISITE.COD_AZI, VISITE.COD_ESA, VISITE.DAT_VIS, TABELLE.TABELLA,"
                               " TABELLE.CODICE, TABELLE.DESCRIZ FROM VISITE, TABELLE"_qs,
                               [](TR_Azienda &a) { return a.CalcolaDataUltimaVisita(); });
}

EsitoBonifica BonificaMansioneAnamnesiLavorativa(Database *database)
{
    // VIS_LAV_PREC has no key: each row is reached by its DB_KEY, read in the same
    // transaction, so that rows with empty dates are reached too.
    const QString update = u"UPDATE VIS_LAV_PREC SET MAN_DES = ? WHERE RDB$DB_KEY = ?"_qs;
    int codice = 0;
    QString descrizione;
    return esegui(database, u"Agg.to mansione nell'anamnesi lavorativa in corso"_qs,
                  ComandoSql(u"SELECT RDB$DB_KEY AS CHIAVE, COD_MAN FROM VIS_LAV_PREC WHERE COD_MAN > 0"
                             " ORDER BY COD_MAN"_qs),
                  [&](const Riga &r, int) -> std::optional<ComandoSql> {
                      // The rows come by job role: look each one up once.
                      const int man = int(r.Intero(u"COD_MAN"_qs));
                      if (man != codice) {
                          codice = man;
                          descrizione = GetDescrizioneMansione(man, DatabaseOPredefinito(database));
                      }
                      return ComandoSql::ConParametri(update, {descrizione, r.Campo(u"CHIAVE"_qs)});
                  });
}

} // namespace vorkan::services
