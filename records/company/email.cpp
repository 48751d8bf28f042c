/*
 * Stores, lists and deletes sent e-mails with hand-built statements. Small pairs of functions
 * translate between the numbers kept in memory and the letters kept in the table. Loading creates
 * one object for each row and lets it read its own columns. Since the table has no key, deletion
 * describes the row by its fields and goes ahead only when exactly one row fits.
 */
#include "records/company/email.h"

#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;
using namespace core::termini;

namespace {

// Codes other than 1 and 2 give an empty text, which Elimina treats as a field that is not set.
QString TipoEmailInCodice(int codice)
{
    switch (codice) {
    case 1:
        return u"SC"_qs;
    case 2:
        return u"DO"_qs;
    default:
        return {};
    }
}

int CodiceInTipoEmail(const QString &testo)
{
    // Blanks around the letters do not count: "SC  " is read as 1, just like "SC".
    const QString t = testo.trimmed();
    if (t == u"SC"_qs)
        return 1;
    if (t == u"DO"_qs)
        return 2;
    return 0;
}

// Has to stay the inverse of CodiceInForma: 2 is written as "H" and read back as 2. A new form
// needs a case in both.
QString FormaInCodice(int codice)
{
    switch (codice) {
    case 1:
        return u"E"_qs;
    case 2:
        return u"H"_qs;
    default:
        return {};
    }
}

int CodiceInForma(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t == u"E"_qs)
        return 1;
    if (t == u"H"_qs)
        return 2;
    return 0;
}

ComandoSql SelezionaEmail(const ComandoSql &condizione)
{
    // An empty condition selects the whole table. That suits a list without criteria, but a caller
    // that means to delete has to rule it out first.
    ComandoSql select(u"SELECT * FROM EMAILS"_qs);
    if (!condizione.isEmpty())
        select.Testo(u" WHERE "_qs).Accoda(condizione);
    return select;
}

} // namespace

TEmail::TEmail(Database *db)
    : m_db(db)
{ }

bool TEmail::Inserisci()
{
    m_ultimoErrore.clear();
    ComandoSql insert(u"INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV,"
                      u" OGGETTO, TESTO, DES_ALL, FOR_EMA) VALUES ("_qs);
    // Values match the columns by position only, so a column added to the list above needs its
    // parameter at the same place here.
    insert.Parametro(ConvertiTipoDestinatarioInCodice(m_TIP_DST))
        .Testo(u", "_qs)
        .Parametro(m_COD_AZI)
        .Testo(u", "_qs)
        .Parametro(m_COD_DIP)
        .Testo(u", "_qs)
        .Parametro(TipoEmailInCodice(m_TIP_EMA))
        .Testo(u", "_qs)
        .Parametro(m_IND_DST)
        .Testo(u", "_qs)
        .Parametro(m_IND_SRC)
        .Testo(u", "_qs)
        .Parametro(m_DT_INVI)
        .Testo(u", "_qs)
        .Parametro(m_ORA_INV)
        .Testo(u", "_qs)
        .Parametro(m_OGGETTO)
        .Testo(u", "_qs)
        .Parametro(m_TESTO)
        .Testo(u", "_qs)
        .Parametro(m_DES_ALL)
        .Testo(u", "_qs)
        .Parametro(FormaInCodice(m_FOR_EMA))
        .Testo(u")"_qs);
    try {
        (void)DatabaseOPredefinito(m_db)->Esegui(insert);
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "e-mail not stored:" << e.messaggio();
        m_ultimoErrore = e.messaggio();
        return false;
    }
    return true;
}

bool TEmail::Elimina()
{
    m_ultimoErrore.clear();
    ComandoSql condizione;
    // Subject, text, attachments and form are not part of the condition. Two e-mails that differ
    // only in those cannot be told apart, and neither is deleted.
    AggiungiTesto(condizione, u"TIP_DST"_qs, ConvertiTipoDestinatarioInCodice(m_TIP_DST));
    AggiungiCodice(condizione, u"COD_AZI"_qs, m_COD_AZI);
    AggiungiCodice(condizione, u"COD_DIP"_qs, m_COD_DIP);
    AggiungiTesto(condizione, u"TIP_EMA"_qs, TipoEmailInCodice(m_TIP_EMA));
    AggiungiTesto(condizione, u"IND_DST"_qs, m_IND_DST);
    AggiungiTesto(condizione, u"IND_SRC"_qs, m_IND_SRC);
    AggiungiGiorno(condizione, u"DT_INVI"_qs, m_DT_INVI);
    AggiungiTesto(condizione, u"ORA_INV"_qs, m_ORA_INV);
    // No field set would match every e-mail.
    if (condizione.isEmpty())
        return false;
    Database *db = DatabaseOPredefinito(m_db);
    try {
        // No match and several matches both end here with the last error empty; a database failure
        // is the case that fills it.
        if (db->Seleziona(SelezionaEmail(condizione)).ContaRighe() != 1)
            return false;
        // Rows written between the count and the delete must not widen it.
        OpzioniScrittura opzioni;
        // An empty text accepts the write and any other text is the reason to refuse it: 1 row
        // passes, 0 or 2 do not.
        opzioni.controlloRighe = [](qint64 righe) {
            return righe == 1 ? QString() : u"Email non univoca: nessuna eliminata"_qs;
        };
        (void)db->Esegui(ComandoSql(u"DELETE FROM EMAILS WHERE "_qs).Accoda(condizione), opzioni);
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "e-mail not deleted:" << e.messaggio();
        m_ultimoErrore = e.messaggio();
        return false;
    }
    return true;
}

void TEmail::LeggiRiga(const Riga &riga)
{
    Database *db = DatabaseOPredefinito(m_db);
    m_TIP_DST = ConvertiCodiceInTipoDestinatario(riga.Testo(u"TIP_DST"_qs));
    m_COD_AZI = int(riga.Intero(u"COD_AZI"_qs));
    m_COD_DIP = int(riga.Intero(u"COD_DIP"_qs));
    m_TIP_EMA = CodiceInTipoEmail(riga.Testo(u"TIP_EMA"_qs));
    m_IND_DST = riga.Testo(u"IND_DST"_qs);
    m_IND_SRC = riga.Testo(u"IND_SRC"_qs);
    m_DT_INVI = riga.Data(u"DT_INVI"_qs);
    m_ORA_INV = riga.Testo(u"ORA_INV"_qs);
    m_OGGETTO = riga.Testo(u"OGGETTO"_qs);
    // The two long texts need the database to be decoded, unlike the plain columns around them.
    m_TESTO = TestoMemo(riga.Campo(u"TESTO"_qs), db);
    m_DES_ALL = TestoMemo(riga.Campo(u"DES_ALL"_qs), db);
    m_FOR_EMA = CodiceInForma(riga.Testo(u"FOR_EMA"_qs));
}

TListaEmail::TListaEmail(Database *db)
    : m_db(db)
{ }

bool TListaEmail::Carica(const TFiltroEmail &filtro)
{
    m_email.clear();
    m_ultimoErrore.clear();
    try {
        (void)DatabaseOPredefinito(m_db)->SelezionaPerRiga(SelezionaEmail(CondizioneFiltro(filtro)),
                                                           [&](const fb::ResultSet &rs) {
                                                               // Each row arrives as row 0 of the result set passed
                                                               // in. The e-mail gets the list's database, so a
                                                               // later Elimina on it works on the same one.
                                                               auto email = std::make_unique<TEmail>(m_db);
                                                               email->LeggiRiga(Riga(&rs, 0));
                                                               m_email.push_back(std::move(email));
                                                           });
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << "e-mails not read:" << e.messaggio();
        m_ultimoErrore = e.messaggio();
        // Drops the rows read before the failure, so that a partial list is not taken for a full
        // one.
        m_email.clear();
        return false;
    }
    return true;
}

bool EliminaUnica(const TFiltroEmail &filtro, Database *db)
{
    TListaEmail lista(db);
    if (!lista.Carica(filtro) || lista.Conta() != 1)
        return false;
    // The deletion goes by the fields of the e-mail found, not by the filter, and Elimina counts
    // the matches again. It can therefore still return false after a single match here.
    return lista.GetItem(0)->Elimina();
}

} // namespace vorkan::records
