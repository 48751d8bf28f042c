/*
 * Finds companies and employees by part of their name, on whichever database the caller passes.
 * The public searches build an SQL condition and hand the finished command, with a row reader, to
 * one shared template. That template opens the database if needed, fills the caller's list and
 * turns a database exception into a failed result. A search without a condition takes the same
 * path as an empty command and ends as a success with no rows.
 */
#include "services/ricercaaltrodatabase.h"

#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/termini.h"

namespace vorkan::services {

using namespace core;

namespace {

template<class T>
Esito Cerca(Database &db, const ComandoSql &comando, QList<T> &trovati, T (*leggi)(const Riga &))
{
    // Cleared before the first return, so that rows of an earlier search do not survive an empty
    // command or a failed opening.
    trovati.clear();
    // No name, no condition: the windows ask for one first.
    if (comando.isEmpty())
        return Esito::riuscito();
    try {
        // A database opened here is left open for the next search.
        if (!db.IsOpen())
            if (Esito e = db.Open(); !e)
                return e;
        (void)db.SelezionaPerRiga(comando, [&](const fb::ResultSet &rs) { trovati.append(leggi(Riga(&rs, 0))); });
    } catch (const fb::Error &e) {
        // Rows read before the error are dropped: a failed search gives an empty list, not part of
        // one.
        trovati.clear();
        return Esito::fallito(e.messaggio(), {}, comando.Letterale());
    }
    return Esito::riuscito();
}

AziendaTrovata LeggiAzienda(const Riga &v)
{
    return {int(v.Intero(u"COD_AZI"_qs)), v.Testo(u"NOM_AZI"_qs), v.Testo(u"COM_LEG"_qs)};
}

DipendenteTrovato LeggiDipendente(const Riga &v)
{
    // AZIENDA, REPARTO and STATO_DEL_DIPENDENTE are aliases set in the employee query; rename them
    // in both places.
    DipendenteTrovato d;
    d.codice = int(v.Intero(u"COD_DIP"_qs));
    d.nome = v.Testo(u"NOM_DIP"_qs);
    d.stato = v.Testo(u"STATO_DEL_DIPENDENTE"_qs);
    d.comuneNascita = v.Testo(u"COM_NAS"_qs);
    d.dataNascita = v.Data(u"DAT_NAS"_qs);
    d.azienda = int(v.Intero(u"AZIENDA"_qs));
    d.nomeAzienda = v.Testo(u"NOM_AZI"_qs);
    d.reparto = int(v.Intero(u"REPARTO"_qs));
    d.nomeReparto = v.Testo(u"DES_REP"_qs);
    return d;
}

} // namespace

Esito CercaAziendePerNome(Database &db, const QString &nome, const QString &dottore, QList<AziendaTrovata> &trovate)
{
    ComandoSql condizione;
    termini::AggiungiContiene(condizione, u"AZIENDE.NOM_AZI"_qs, nome);
    termini::AggiungiTesto(condizione, u"AZIENDE.MED_LAV"_qs, dottore);
    if (condizione.isEmpty())
        return Cerca(db, {}, trovate, &LeggiAzienda);
    return Cerca(db, ComandoSql(u"SELECT COD_AZI, NOM_AZI, COM_LEG FROM AZIENDE WHERE "_qs).Accoda(condizione), trovate,
                 &LeggiAzienda);
}

Esito CercaDipendentiPerNome(Database &db, const QString &nome, const QString &dottore,
                             QList<DipendenteTrovato> &trovati)
{
    ComandoSql condizione;
    termini::AggiungiContiene(condizione, u"DIPENDENTI.NOM_DIP"_qs, nome);
    // Tested before the doctor is looked at: a doctor alone does not start an employee search.
    if (condizione.isEmpty())
        return Cerca(db, {}, trovati, &LeggiDipendente);
    // The join condition comes first, so the EXISTS below is complete even without a doctor and
    // then only asks that the company exists.
    ComandoSql azienda(u"AZ2.COD_AZI = DIPENDENTI.COD_AZI"_qs);
    termini::AggiungiTesto(azienda, u"AZ2.MED_LAV"_qs, dottore);
    ComandoSql q(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP, DIPENDENTI.COM_NAS, DIPENDENTI.DAT_NAS,"
                 " AZIENDE.COD_AZI AS AZIENDA, AZIENDE.NOM_AZI, REPARTI.COD_REP AS REPARTO, REPARTI.DES_REP,"
                 " STATO_DIPENDENTE.DESCRIZ AS STATO_DEL_DIPENDENTE FROM DIPENDENTI"
                 " LEFT OUTER JOIN REPARTI ON DIPENDENTI.COD_REP = REPARTI.COD_REP"
                 " LEFT OUTER JOIN AZIENDE ON REPARTI.COD_AZI = AZIENDE.COD_AZI"
                 " INNER JOIN TABELLE STATO_DIPENDENTE ON (STATO_DIPENDENTE.CODICE = DIPENDENTI.STATO"
                 " AND STATO_DIPENDENTE.TABELLA = 'STATO DEL DIPENDENTE') WHERE "_qs);
    q.Accoda(condizione).Testo(u" AND EXISTS (SELECT * FROM AZIENDE AZ2 WHERE "_qs).Accoda(azienda).Testo(u")"_qs);
    return Cerca(db, q, trovati, &LeggiDipendente);
}

} // namespace vorkan::services
