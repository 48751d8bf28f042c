/*
 * Holds the lookups, deletes and change stamps that the company-side records share. A stamp starts
 * in TimbroDiScrittura, which asks TimbroModificheAttivo whether stamps are kept; MomentoModifica
 * later turns the stored day and time back into one moment, and ModificatoDopoEsportazione sets it
 * against the newest row of EXPORT. Where a read returns an optional, an empty optional means "not
 * known" and is kept apart from an empty value inside it, which means "none". TimbroDiScrittura
 * turns the unknown into an exception, because a write must not go on without the answer.
 */
#include "records/company/campi.h"

#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/codes/cachetabelle.h"
#include "records/company/registro.h"
#include "records/company/timbroinblocco.h"
#include "records/settings/personalizzazioni.h"

#include <QSet>

namespace vorkan::records {

using namespace core;

QString MessaggioEccezione(const std::exception &e)
{
    if (const auto *errore = dynamic_cast<const fb::Error *>(&e))
        return errore->messaggio();
    return QString::fromUtf8(e.what());
}

void RileggiVoce(TR_Tabelle &voce, int codice)
{
    if (!CercaVoceCodice(voce, codice))
        SvuotaVoce(voce);
}

// The blank entry is built with the old one's state, table kind and database, so that a later
// lookup on it still searches the same kind.
void SvuotaVoce(TR_Tabelle &voce)
{
    // A record must not show the description of the code it held before.
    voce.CreaCopia(TR_Tabelle(voce.GetStato(), voce.GetTipoTabella(), DatabaseDi(voce)));
    voce.ImpostaChiave(u"ID"_qs, qint64(0));
}

std::optional<QString> DescrizioneVoce(int tipoTabella, int codice, Database *db, QString &errore)
{
    // The exchange writes no line for a code without its entry: the field goes out empty.
    QString log;
    std::optional<QString> descrizione = RicercaDescrizioneTabella(tipoTabella, codice, log, db);
    if (!descrizione)
        errore = log;
    return descrizione;
}

CacheVoci::CacheVoci(Database *db)
    : m_db(db)
{ }

std::optional<QString> CacheVoci::Descrizione(int tipoTabella, int codice, QString &errore)
{
    // Answered before the table is read, so code 0 costs no query and cannot fail.
    if (codice == 0)
        return QString();
    if (!m_caricata) {
        // The whole code table at once: an export meets most kinds, and one query costs
        // less than one per kind.
        try {
            const fb::ResultSet rs = DatabaseOPredefinito(m_db)->Seleziona(
                ComandoSql(u"SELECT TABELLA, CODICE, DESCRIZ FROM TABELLE"_qs));
            QHash<int, QSet<int>> doppi;
            for (int r = 0; r < rs.ContaRighe(); ++r) {
                const int tipo = TRL_Tabelle::TipoTabellaDaNome(rs.valore(r, 0).toString());
                if (tipo == 0)
                    continue;
                const int c = rs.valore(r, 1).toInt();
                QHash<int, QString> &voci = m_tipi[tipo];
                // Only noted here: with three rows for code 3, emptying the text at the second
                // would let the third insert fill it again.
                if (voci.contains(c))
                    doppi[tipo].insert(c);
                voci.insert(c, rs.valore(r, 2).toString());
            }
            // A code that several entries share has no single description.
            for (auto d = doppi.cbegin(); d != doppi.cend(); ++d)
                for (int c : d.value())
                    m_tipi[d.key()].insert(c, QString());
        } catch (const fb::Error &e) {
            // A half-read table is dropped and `m_caricata` stays false, so the next lookup runs
            // the query again.
            m_tipi.clear();
            errore = e.messaggio();
            return std::nullopt;
        }
        m_caricata = true;
    }
    const auto tipo = m_tipi.constFind(tipoTabella);
    return tipo == m_tipi.cend() ? QString() : tipo->value(codice);
}

Database *DatabaseDi(const TMyRecord &record)
{
    try {
        return record.GetDatabase();
    } catch (const fb::Error &e) {
        // No database of its own and no data module: whoever uses nullptr meets the same.
        qCWarning(registroAziende).noquote() << "database of a" << record.GetTabella() << "record:" << e.messaggio();
        return nullptr;
    }
}

ComandoSql CondizioneChiaveConNulli(const TMyRecord::ListaCampi &chiavi)
{
    ComandoSql condizione;
    for (const TMyRecord::Campo &c : chiavi) {
        ComandoSql termine;
        // In SQL a comparison with NULL is never true, so an equals sign would find no row. Keys
        // COD_AZI 12 and a null COD_STA give COD_AZI = 12 AND COD_STA IS NULL, with the 12 passed
        // as a parameter.
        if (c.valore.isNull())
            termine.Testo(c.nome + u" IS NULL"_qs);
        else
            termine.Testo(c.nome + u'=').Parametro(c.valore);
        AccodaAnd(condizione, termine);
    }
    return condizione;
}

// The condition follows WHERE directly, so it needs at least one term; an empty one makes the
// statement invalid and the result false.
bool EliminaRigheTabella(TMyRecord &proprietario, const QString &tabella, const ComandoSql &condizione)
{
    try {
        (void)DatabaseOPredefinito(DatabaseDi(proprietario))
            ->Esegui(ComandoSql(u"DELETE FROM "_qs + tabella + u" WHERE "_qs).Accoda(condizione));
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote()
            << tabella << "rows of a" << proprietario.GetTabella() << "row not deleted:" << e.messaggio();
        proprietario.SetUltimoErrore(e.messaggio());
        return false;
    }
}

bool ConcludiCancellazione(TMyRecord &record, UnitOfWork &lavoro)
{
    // The qualified call runs the base delete whatever the record's class overrides; an override
    // that ends its cascade here would otherwise call itself again.
    if (!record.TMyRecord::Cancella())
        return false;
    if (!lavoro.Commit()) {
        qCWarning(registroAziende).noquote()
            << "delete of a" << record.GetTabella() << "row undone:" << lavoro.Errore();
        record.SetUltimoErrore(lavoro.Errore());
        return false;
    }
    return true;
}

std::optional<bool> TimbroModificheAttivo(Database *db, QString &errore)
{
    if (IsClienteVerdesca())
        return true;
    try {
        Database *d = DatabaseOPredefinito(db);
        TimbroInBlocco *blocco = TimbroInBlocco::Aperto(d);
        // Tests whether the open block already has an answer, not what it is: a stored false also
        // ends here, and many writes share one read.
        if (blocco && blocco->attivo)
            return blocco->attivo;
        // The read alone fails: the caller decides what becomes of its write.
        TolleranzaErrori tolleranza(d);
        // Again presence, not value: false is a good answer. A failed read is not put in the
        // block, so the next write tries again.
        if (const std::optional<bool> offline = CaricaInstallazioneOffline(d, errore)) {
            if (blocco)
                blocco->attivo = offline;
            return offline;
        }
    } catch (const fb::Error &e) {
        errore = e.messaggio();
    }
    qCWarning(registroAziende).noquote() << "portable-copy setting not read:" << errore;
    errore = MessaggioTabellaNonLetta(u"PERSONALIZZAZIONI"_qs, errore);
    return std::nullopt;
}

std::optional<TimbroModifiche> TimbroDiScrittura(const TMyRecord &record)
{
    const TStatoRecord stato = record.GetStato();
    if (stato != tstrInsert && stato != tstrUpdate)
        return std::nullopt;
    QString errore;
    const std::optional<bool> attivo = TimbroModificheAttivo(DatabaseDi(record), errore);
    // Unstamped, a change on the portable copy would never travel back: no write.
    if (!attivo)
        throw fb::Error(errore);
    if (!*attivo)
        return std::nullopt;
    // Day and time come from one reading of the clock; two readings around midnight could pair the
    // old day with the new time and put the change almost a day early.
    const QDateTime adesso = core::Adesso();
    return TimbroModifiche{adesso.date(), FormattaOraMillisecondi(adesso.time())};
}

QDateTime MomentoModifica(const QDate &data, const QString &ora)
{
    if (IsDataZero(data))
        return {};
    QTime t(0, 0);
    // The milliseconds are cut: 14:05:09.250 gives 14:05:09. A shorter or unreadable time leaves
    // midnight, so a dated change still has a moment.
    if (ora.size() > 7) {
        const QTime letta = QTime::fromString(ora.left(8), u"HH:mm:ss"_qs);
        if (letta.isValid())
            t = letta;
    }
    return QDateTime(data, t);
}

std::optional<QDateTime> CaricaUltimaEsportazione(Database *db, QString &errore)
{
    try {
        Database *d = DatabaseOPredefinito(db);
        TolleranzaErrori tolleranza(d);
        const fb::ResultSet rs = d->Seleziona(
            u"SELECT DAT_EXP, ORA_EXP FROM EXPORT ORDER BY DAT_EXP DESC, ORA_EXP DESC"_qs);
        if (rs.ContaRighe() < 1)
            return QDateTime();
        const QDate data = rs.valore(0, 0).toDate();
        if (!data.isValid())
            return QDateTime();
        const QString ora = rs.valore(0, 1).toString().trimmed();
        QTime t(0, 0);
        if (!ora.isEmpty()) {
            // An unreadable time makes the whole moment null, where MomentoModifica would use
            // midnight; every stamped change then counts as newer than the export.
            t = QTime::fromString(ora.left(8), u"HH:mm:ss"_qs);
            if (!t.isValid())
                return QDateTime();
        }
        return QDateTime(data, t);
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "last export not read:" << e.messaggio();
        errore = MessaggioTabellaNonLetta(u"EXPORT"_qs, e.messaggio());
        return std::nullopt;
    }
}

bool ModificatoDopoUltimaEsportazione(const QDate &data, const QString &ora, Database *db)
{
    // No stamp needs no export moment.
    if (!MomentoModifica(data, ora).isValid())
        return false;
    QString errore;
    const std::optional<QDateTime> ultima = CaricaUltimaEsportazione(db, errore);
    // Not known when: a stamped change counts as made after it.
    return !ultima || ModificatoDopoEsportazione(data, ora, *ultima);
}

bool ModificatoDopoEsportazione(const QDate &data, const QString &ora, const QDateTime &ultimaEsportazione)
{
    const QDateTime modifica = MomentoModifica(data, ora);
    if (!modifica.isValid())
        return false;
    // Equal moments do not count: after an export at 08:30:00, a change stamped 08:30:01 that day
    // is newer and one stamped 08:30:00 is not.
    return !ultimaEsportazione.isValid() || modifica > ultimaEsportazione;
}

} // namespace vorkan::records
