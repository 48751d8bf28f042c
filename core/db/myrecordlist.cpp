/*
 * Fills a list that owns its rows and walks it with a cursor. Typed loads build one object per row
 * through the caller's factory, either row by row from the database or from a block of reads
 * already open on it; the generic search goes through the list's own query and stores each column
 * as text. An fb::Error met while loading or executing becomes false plus the last error, so false
 * with an empty last error means the row count was not the one asked for.
 */
#include "core/db/myrecordlist.h"

#include "core/db/registro.h"

namespace vorkan::core {

TMyRecordList::TMyRecordList(Database *db)
    : m_query(db)
{ }

TMyRecordList::~TMyRecordList() = default;

QString TMyRecordList::GeneraOrderBy(const QString &colonna)
{
    return colonna.isEmpty() ? QString() : u" ORDER BY "_qs + colonna;
}

void TMyRecordList::registraFallimento(const QString &errore)
{
    qCWarning(registroDb).noquote() << "Istruzione non riuscita:" << SenzaValori(errore);
}

bool TMyRecordList::caricamentoFallito(const fb::Error &e)
{
    // The last error keeps the full message; only the log line goes through SenzaValori.
    m_ultimoErrore = e.messaggio();
    registraFallimento(m_ultimoErrore);
    // Drops the rows built before the error, so a failed load never leaves half a list.
    Svuota();
    return false;
}

bool TMyRecordList::caricaRecord(const ComandoSql &comando, bool esattamenteUno, NuovaRiga nuova)
{
    Svuota();
    m_ultimoErrore.clear();
    int righe = 0;
    try {
        Database *db = GetDatabase();
        if (LettureInBlocco *blocco = LettureInBlocco::Aperta(db))
            return caricaRighe(blocco->Seleziona(comando), esattamenteUno, nuova);
        // The callback finds its row at index 0 every time, and the object is built before the
        // next row arrives.
        righe = db->SelezionaPerRiga(comando,
                                     [&](const fb::ResultSet &rs) { m_righe.push_back(nuova(db, Riga(&rs, 0))); });
    } catch (const fb::Error &e) {
        return caricamentoFallito(e);
    }
    return chiudiCaricamento(righe, esattamenteUno);
}

bool TMyRecordList::caricaRighe(const LettureInBlocco::Righe &lette, bool esattamenteUno, NuovaRiga nuova)
{
    Svuota();
    m_ultimoErrore.clear();
    try {
        Database *db = GetDatabase();
        // The indices pick this load's rows out of the result: {2, 5} builds two objects, which
        // fails when exactly one is wanted.
        for (int i : lette.indici)
            m_righe.push_back(nuova(db, Riga(lette.risultato.get(), i)));
    } catch (const fb::Error &e) {
        return caricamentoFallito(e);
    }
    return chiudiCaricamento(int(lette.indici.size()), esattamenteUno);
}

bool TMyRecordList::chiudiCaricamento(int righe, bool esattamenteUno)
{
    // With esattamenteUno both 0 and 2 rows fail and the list ends empty; without it only 0 fails.
    if (esattamenteUno ? righe != 1 : righe < 1) {
        Svuota();
        return false;
    }
    Primo();
    return true;
}

bool TMyRecordList::OpenQuery(const ComandoSql &comando, bool esattamenteUno)
{
    m_ultimoErrore.clear();
    try {
        m_query.SetSQL(comando);
        m_query.Open();
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        registraFallimento(m_ultimoErrore);
        m_query.Close();
        return false;
    }
    m_query.First();
    const int righe = m_query.RecordCount();
    // A wrong count returns false but leaves the query open, and the list's rows are untouched.
    return esattamenteUno ? righe == 1 : righe >= 1;
}

ElementoLista *TMyRecordList::GetCorrente() const
{
    if (m_cursore < 0 || m_cursore >= Conta())
        throw std::out_of_range("indice di lista fuori dai limiti");
    return m_righe[size_t(m_cursore)].get();
}

int TMyRecordList::Aggiungi(std::unique_ptr<ElementoLista> riga)
{
    m_righe.push_back(std::move(riga));
    return Conta() - 1;
}

void TMyRecordList::EliminaCorrente()
{
    // The cursor keeps its index: with three rows and cursor 1, the third row becomes current.
    // Removing the last row leaves the cursor past the end, where GetCorrente throws.
    if (m_cursore >= 0 && m_cursore < Conta())
        m_righe.erase(m_righe.begin() + m_cursore);
}

std::vector<std::unique_ptr<ElementoLista>> TMyRecordList::Rilascia()
{
    std::vector<std::unique_ptr<ElementoLista>> righe = std::move(m_righe);
    Svuota();
    return righe;
}

void TMyRecordList::Svuota()
{
    m_righe.clear();
    m_cursore = 0;
}

bool TMyRecordList::EseguiSQL(const ComandoSql &comando)
{
    try {
        m_query.SetSQL(comando);
        m_query.Esegui();
    } catch (const fb::Error &e) {
        m_ultimoErrore = e.messaggio();
        registraFallimento(m_ultimoErrore);
        m_query.Close();
        return false;
    }
    m_ultimoErrore.clear();
    return true;
}

bool TMyRecordList::RicercaGenerica(const ComandoSql &comando, bool esattamenteUno)
{
    Svuota();
    if (!OpenQuery(comando, esattamenteUno))
        return false;
    const fb::ResultSet &rs = m_query.Risultato();
    const int colonne = rs.ContaColonne();
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        ListaValori valori;
        for (int c = 0; c < colonne; ++c)
            valori.Aggiungi(rs.colonna(c).nome, rs.valore(r, c).TestoGenerico());
        m_righe.push_back(std::make_unique<RigaGenerica>(std::move(valori)));
    }
    m_ultimoErrore.clear();
    Primo();
    return true;
}

ComandoSql TMyRecordList::GeneraSelect(const QString &tabella, const ComandoSql &condizione, const QString &ordine,
                                       const QString &colonne)
{
    ComandoSql c;
    c.Testo(u"SELECT "_qs + colonne + u" FROM "_qs + tabella);
    // An empty condition selects the whole table. Only the condition can bring bound parameters;
    // the names and the order are spliced in as text.
    if (!condizione.isEmpty())
        c.Testo(u" WHERE "_qs).Accoda(condizione);
    c.Testo(GeneraOrderBy(ordine));
    return c;
}

} // namespace vorkan::core
