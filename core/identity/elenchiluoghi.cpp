/*
 * Reads municipalities, provinces and countries from the database into lists ready for display,
 * and looks up the citizenship of a country. Each public function empties its output, then passes
 * a query and a row handler to leggiRighe, which turns a database error into a failed Esito. The
 * output is emptied again on failure, so a caller never receives part of a list.
 */
#include "core/identity/elenchiluoghi.h"

#include "core/db/database.h"
#include "core/filters/termini.h"
#include "core/identity/registro.h"

#include <functional>

namespace vorkan::core {

namespace {

// Runs the query and hands every row to leggi; a failure is logged and told back.
Esito leggiRighe(Database *db, const ComandoSql &comando, const std::function<void(const fb::ResultSet &, int)> &leggi)
{
    // Both the query and the reading of rows are inside the try, so an error at either point gives
    // the same failure. Exceptions other than fb::Error pass through to the caller.
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(comando);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            leggi(rs, i);
        return Esito::riuscito();
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "place list not read:" << e.messaggio();
        return Esito::fallito(u"Errore durante la lettura dei dati."_qs, e.messaggio(), comando.Letterale());
    }
}

// The list is taken by reference and the query runs while the arguments are evaluated, so any rows
// added before an error are already in it and are removed here.
template<class L> Esito svuotaSeFallito(L &elenco, Esito esito)
{
    if (!esito)
        elenco.clear();
    return esito;
}

} // namespace

Esito ElencaComuni(QList<VoceLuogo> &elenco, Database *db)
{
    elenco.clear();
    const ComandoSql c(u"SELECT COMUNI.DESCRIZ, PROVINCE.SIGLA, COMUNI.CAP FROM COMUNI"
                       " LEFT OUTER JOIN PROVINCE ON COMUNI.COD_PRV = PROVINCE.COD_PRV ORDER BY COMUNI.DESCRIZ"_qs);
    return svuotaSeFallito(elenco, leggiRighe(db, c, [&](const fb::ResultSet &rs, int i) {
        // The caption stays empty until the parts are read, because it is built from them:
        // "Aosta", "AO" and "11100" give "Aosta (AO) - 11100". A municipality without a province
        // keeps its empty brackets.
        VoceLuogo v{{}, rs.valore(i, 0).toString(), rs.valore(i, 1).toString(), rs.valore(i, 2).toString()};
        v.voce = v.nome + u" ("_qs + v.sigla + u") - "_qs + v.cap;
        elenco.append(v);
    }));
}

Esito ElencaProvince(QList<VoceLuogo> &elenco, Database *db)
{
    elenco.clear();
    const ComandoSql c(u"SELECT DESCRIZ, SIGLA FROM PROVINCE ORDER BY DESCRIZ"_qs);
    return svuotaSeFallito(elenco, leggiRighe(db, c, [&](const fb::ResultSet &rs, int i) {
        VoceLuogo v{{}, rs.valore(i, 0).toString(), rs.valore(i, 1).toString(), {}};
        v.voce = v.nome + u" ("_qs + v.sigla + u')';
        elenco.append(v);
    }));
}

Esito ElencaNazioni(QStringList &elenco, Database *db)
{
    elenco.clear();
    const ComandoSql c(u"SELECT DESCRIZ FROM NAZIONI ORDER BY DESCRIZ"_qs);
    return svuotaSeFallito(
        elenco, leggiRighe(db, c, [&](const fb::ResultSet &rs, int i) { elenco.append(rs.valore(i, 0).toString()); }));
}

Esito GetCittadinanzaNazione(const QString &nazione, QString &cittadinanza, Database *db)
{
    cittadinanza.clear();
    ComandoSql c(u"SELECT DES_CIT FROM NAZIONI WHERE DESCRIZ = "_qs);
    // The order makes the choice among countries of the same name repeatable.
    c.Accoda(termini::Testo(nazione)).Testo(u" ORDER BY COD_NAZ"_qs);
    // A separate flag marks the first row, because its citizenship may itself be empty and a later
    // row must not replace it.
    bool letta = false;
    const Esito esito = leggiRighe(db, c, [&](const fb::ResultSet &rs, int i) {
        if (!letta)
            cittadinanza = rs.valore(i, 0).toString();
        letta = true;
    });
    if (!esito)
        cittadinanza.clear();
    return esito;
}

} // namespace vorkan::core
