/*
 * Database reads for the report collectors, with failures logged and added to the caller's error
 * list instead of thrown. Queries go through one function that hands rows to a callback, while
 * employee lists load through their own record class and are checked by its last error. Code-table
 * texts are either joined into a query or looked up in a cache that must be loaded first.
 */
#include "services/reports_data/lettura.h"

#include "core/base/costanti.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/corsaconteggi.h"
#include "services/reports_data/registro.h"

namespace vorkan::services::reports {

using namespace core;

bool Leggi(Database *db, const ComandoSql &comando, const QString &cosa, QStringList &errori,
           const std::function<void(const Riga &)> &perRiga)
{
    // The callback runs inside the try too: an fb::Error it throws is reported as a failed read,
    // after earlier rows were already handed over.
    try {
        db = DatabaseOPredefinito(db);
        CorsaConteggi *corsa = CorsaConteggi::Aperta(db);
        // An open counting run on this database supplies the result set; otherwise the query runs
        // directly. The shared pointer covers both cases and keeps the rows alive through the
        // loop.
        const std::shared_ptr<const fb::ResultSet> rs = corsa
            ? corsa->Seleziona(comando)
            : std::make_shared<const fb::ResultSet>(db->Seleziona(comando));
        for (int r = 0; r < rs->ContaRighe(); ++r)
            perRiga(Riga(rs.get(), r));
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroReport).noquote() << cosa << "not read:" << e.messaggio();
        errori << cosa + u" : "_qs + e.messaggio();
        return false;
    }
}

ComandoSql JoinVoce(const QString &alias, const QString &codice, TipoTabella tipo)
{
    // Alias and codice become SQL text as they are, so pass only fixed identifiers; the table kind
    // alone is a parameter.
    ComandoSql c(u" LEFT OUTER JOIN TABELLE "_qs + alias + u" ON ("_qs + alias + u".CODICE = "_qs + codice + u" AND "_qs
                 + alias + u".TABELLA = "_qs);
    c.Parametro(QString::fromUtf16(NomiTipiTabella[size_t(tipo)])).Testo(u")"_qs);
    return c;
}

bool CaricaDipendentiAzienda(int azienda, const TFiltroDipendente &criterio, records::TRL_Dipendente &lista,
                             QStringList &errori)
{
    // Works on a copy, so the caller's criterion keeps its own company.
    TFiltroDipendente filtro = criterio;
    filtro.SetCOD_AZI(azienda);
    // An empty list is no failure: only a last error is.
    if (!lista.Carica(filtro, {}, false) && !lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroReport).noquote() << "employees of company" << azienda << "not read:" << lista.GetUltimoErrore();
        errori << u"Dipendenti dell'azienda : "_qs + lista.GetUltimoErrore();
        return false;
    }
    return true;
}

VociDipendenti::VociDipendenti(Database *db)
    : m_voci(DatabaseOPredefinito(db))
{ }

bool VociDipendenti::Carica(QStringList &errori)
{
    // A code that no entry has loads the whole table; later lookups cannot fail.
    if (m_voci.Descrizione(int(TipoTabella::Sesso), -1, m_errore))
        return true;
    qCWarning(registroReport).noquote() << "code table not read:" << m_errore;
    errori << u"Tabelle : "_qs + m_errore;
    return false;
}

QString VociDipendenti::Descrizione(TipoTabella tipo, int codice)
{
    // An unknown code and a failed read both give an empty text here; only Carica reports the
    // error.
    return m_voci.Descrizione(int(tipo), codice, m_errore).value_or(QString());
}

int VociDipendenti::SessoMF(const records::TR_Dipendente &d)
{
    return records::TR_Dipendente::SessoMF(Descrizione(TipoTabella::Sesso, d.GetSESSO()));
}

bool VociDipendenti::IsAttivoAllaData(const records::TR_Dipendente &d, const QDate &data, bool seSospeso)
{
    return d.IsAttivoAllaData(data, seSospeso, Descrizione(TipoTabella::StatoDipendente, d.GetSTATO()));
}

} // namespace vorkan::services::reports
