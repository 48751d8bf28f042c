/*
 * Maps TABELLE rows to records, searches them by kind and adds missing entries. TR_Tabelle
 * describes its columns once, numbers new entries as they are saved and searches through a
 * TRL_Tabelle, which builds the SELECT statements. The free functions at the end wrap these
 * searches for callers that want a code or a text. A list load that gives false may mean no match
 * or a failure, so callers look at the last error to tell them apart.
 */
#include "core/codes/tabelle.h"

#include "core/base/costanti.h"
#include "core/base/cp1252.h"
#include "core/base/testoxml.h"

#include <QHash>

namespace vorkan::core {

namespace {

const QString kTabella = u"TABELLE"_qs;

} // namespace

// ---------------------------------------------------------------- TR_Tabelle

const TabellaColonne<TR_Tabelle> &TR_Tabelle::Colonne()
{
    using T = TabellaColonne<TR_Tabelle>;
    using R = TR_Tabelle;
    // Built at the first call and shared by all records. TABELLA holds the kind's name in the
    // database and its number in the record, with the two functions converting each way.
    static const T colonne = {
        // A new entry's ID is numbered by RiempiValori, with its code.
        T::Intero("ID", &R::m_ID).Chiave(),
        T::Codice("TABELLA", &R::m_tipoTabella, NomeTipoTabella, TRL_Tabelle::TipoTabellaDaNome),
        T::Intero("CODICE", &R::m_CODICE),
        T::Testo("DESCRIZ", &R::m_DESCRIZ, LunghezzaDescrizione),
        T::Flag("VISIBILE", &R::m_VISIBILE),
        T::Intero("COD_RIS_A3B09", &R::m_COD_RIS_A3B09),
        T::Flag("TITMUS", &R::m_TITMUS).Successiva(),
        T::Flag("TEST_DROGHE", &R::m_TEST_DROGHE).Successiva(),
        T::Flag("VERBPRELLIQBIO", &R::m_VERBPRELLIQBIO).Successiva(),
        T::Flag("AUDIT", &R::m_AUDIT).Successiva(),
        T::Flag("AUDITC", &R::m_AUDITC).Successiva(),
        T::Flag("VISMED_DROGHE", &R::m_VISMED_DROGHE).Successiva(),
        T::Flag("QUEST_DIST_NASALI", &R::m_QUEST_DIST_NASALI).Successiva(),
        T::Flag("ALL3B_TEST_ALCOL", &R::m_ALL3B_TEST_ALCOL).Successiva(),
        T::Flag("ALL3B_TEST_DROGHE", &R::m_ALL3B_TEST_DROGHE).Successiva(),
        T::Flag("VISIOTEST", &R::m_VISIOTEST).Successiva(),
        T::Flag("QUEST_VDT", &R::m_QUEST_VDT).Successiva(),
        T::Flag("RACHIDE", &R::m_RACHIDE).Successiva(),
        T::Flag("ARTI_SUPERIORI", &R::m_ARTI_SUPERIORI).Successiva(),
        T::Flag("QUEST_AGE", &R::m_QUEST_AGE).Successiva(),
        T::Flag("VESTIBOLARE", &R::m_VESTIBOLARE).Successiva(),
        T::Flag("QUELAVNOT", &R::m_QUELAVNOT).Successiva(),
        T::Flag("AUDIO", &R::m_AUDIO).Successiva(),
        T::Flag("QUEMUSSCH", &R::m_QUEMUSSCH).Successiva(),
        T::Flag("ECG", &R::m_ECG).Successiva(),
        T::Flag("MATWES", &R::m_MATWES).Successiva(),
        T::Flag("SONNO_OSAS", &R::m_SONNO_OSAS).Successiva(),
        T::Flag("RIE_TRA", &R::m_RIE_TRA).Successiva(),
        T::Flag("CECA", &R::m_CECA).Successiva(),
        T::Flag("MON_BIO", &R::m_MON_BIO).Successiva(),
        T::Flag("COVID", &R::m_COVID).Successiva(),
        T::Flag("COV_TA", &R::m_COV_TA).Successiva(),
        T::Flag("ESAUS", &R::m_ESAUS).Successiva(),
        T::Testo("DOC_QUELM", &R::m_DOC_QUELM).Successiva(),
        T::Intero("COD_RIS_89_99", &R::m_COD_RIS_89_99).Successiva(),
        T::Testo("ESA_COD", &R::m_ESA_COD).Successiva(),
        T::Flag("RAD_ION", &R::m_RadiazioniIonizzanti).Successiva(),
    };
    return colonne;
}

const std::array<TR_Tabelle::MembroFlag, NumeroFlagEsame> &TR_Tabelle::membriFlag()
{
    // Expanded from the shared flag list, so a flag added there is also cleared by LeggiRiga. The
    // size must match that list: too many members do not compile, too few would leave null member
    // pointers.
    static constexpr std::array<MembroFlag, NumeroFlagEsame> membri = {
#define VORKAN_MEMBRO(colonna, xml) &TR_Tabelle::m_##colonna,
        VORKAN_FLAG_ESAME(VORKAN_MEMBRO)
#undef VORKAN_MEMBRO
    };
    return membri;
}

// Only a record made for insertion starts with its code still to be numbered.
TR_Tabelle::TR_Tabelle(TStatoRecord stato, int tipoTabella, Database *db)
    : RecordConColonne(stato, db)
    , m_tipoTabella(tipoTabella)
    , m_codiceDaAssegnare(stato == tstrInsert)
{
    SetTabella(kTabella);
    DichiaraChiavi();
}

TR_Tabelle::TR_Tabelle(TStatoRecord stato, Database *db)
    : TR_Tabelle(stato, 0, db)
{ }

// An explicit code, even 0, switches the automatic numbering off, so RiempiValori keeps it.
void TR_Tabelle::SetCODICE(int codice)
{
    m_CODICE = codice;
    m_codiceDaAssegnare = false;
}

// Cut by the same rule that CercaOInserisci applies to its search text; if the two differed, a
// long description would not find its own entry.
void TR_Tabelle::SetDESCRIZ(const QString &descrizione) { m_DESCRIZ = Taglia(&TR_Tabelle::m_DESCRIZ, descrizione); }

void TR_Tabelle::RiempiValori(bool mantieniChiave)
{
    if (GetStato() == tstrInsert) {
        // Read here, inside the insert's transaction (and again on its retry), so that
        // two entries made before either is saved do not share a key or a code. The
        // keep-key flag is not consulted: a new entry always takes the next ID.
        m_ID = int(ValoreChiavePerStato(Valore(m_ID), false).toInt64());
        // The flag stays set after numbering, so a retried insert asks for the maximum again
        // instead of reusing a code that another connection may have taken.
        if (m_codiceDaAssegnare)
            m_CODICE = int(NumeroSuccessivo(u"CODICE"_qs, GetMaxCodice()));
    } else {
        m_codiceDaAssegnare = false;
    }
    // Runs last, when the ID and the code are already in place.
    RecordConColonne::RiempiValori(mantieniChiave);
}

void TR_Tabelle::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    // The row brought its own code, which must not be replaced by a new number.
    m_codiceDaAssegnare = false;
    // The rows of other kinds may hold anything in the exam columns.
    if (m_tipoTabella != int(TipoTabella::Esame)) {
        for (MembroFlag flag : membriFlag())
            this->*flag = false;
        // These three are not in the shared flag list and are cleared by hand. The two COD_RIS
        // columns stay as read for every kind.
        m_RadiazioniIonizzanti = false;
        m_DOC_QUELM.clear();
        m_ESA_COD.clear();
    }
}

void TR_Tabelle::CreaCopia(const TMyRecord &sorgente)
{
    RecordConColonne::CreaCopia(sorgente);
    // A copy of another entry keeps that entry's code. Its ID is still renumbered when the copy is
    // inserted, since RiempiValori does that for each new record.
    if (dynamic_cast<const TR_Tabelle *>(&sorgente))
        m_codiceDaAssegnare = false;
}

// The maximum is taken within the record's kind, so each kind has its own sequence. Database
// errors are thrown to the caller, here RiempiValori.
int TR_Tabelle::GetMaxCodice()
{
    ComandoSql c(u"SELECT MAX(CODICE) FROM "_qs + GetTabella() + u" WHERE TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(m_tipoTabella));
    // MAX without GROUP BY gives one row even when the kind is empty, with NULL in it.
    const fb::ResultSet rs = GetDatabase()->Seleziona(c);
    return rs.ContaRighe() ? int(rs.valore(0, 0).toInt64()) : 0;
}

bool TR_Tabelle::Cerca(const TFiltroTabelle &filtro, bool unico, const QString &ordine)
{
    Database *db = nullptr;
    // Turned into the last error, so a caller gets false here rather than an exception.
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
    // The search fills a separate list of the same kind, and the record takes its values from
    // there.
    TRL_Tabelle lista(m_tipoTabella, db);
    return PrendiDaLista(lista, lista.Carica(filtro, unico, ordine));
}

// Gives the code of the entry found or added, 0 when no text is left to search, and nullopt on
// failure with the reason in the last error.
std::optional<int> TR_Tabelle::CercaOInserisci(const QString &descrizione)
{
    // Searched as it will be stored, so that a long text finds its own entry next time; the
    // characters no exchange file may carry are dropped first, so "MANS\u0001IONE" is MANSIONE.
    const QString testo = Taglia(&TR_Tabelle::m_DESCRIZ, SenzaCaratteriNonXml(descrizione));
    if (NomeTipoTabella(m_tipoTabella).isEmpty()) {
        SetUltimoErrore(u"Tipo di tabella non previsto: "_qs + QString::number(m_tipoTabella));
        return std::nullopt;
    }
    // Tested after the cleaning, so a text made only of dropped characters adds no blank entry.
    if (testo.isEmpty())
        return 0;
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return std::nullopt;
    }
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(testo);
    TRL_Tabelle lista(m_tipoTabella, db);
    // Several matches are accepted here, and the order by CODICE makes element 0 the lowest code.
    // With "Roma" as 4 and "ROMA" as 9, searching "ROMA" gives 9 and "roma" gives 4.
    if (lista.Carica(filtro, false, u"CODICE"_qs)) {
        // Several entries differing in letter case: the one written alike, else the lowest code.
        for (int i = 0; i < lista.Conta(); ++i) {
            if (lista.Elemento(i)->GetDESCRIZ() == testo)
                return lista.Elemento(i)->GetCODICE();
        }
        return lista.Elemento(0)->GetCODICE();
    }
    // Without this test a failed search would pass for a missing entry and a duplicate could be
    // inserted.
    if (!lista.GetUltimoErrore().isEmpty()) {
        SetUltimoErrore(lista.GetUltimoErrore());
        return std::nullopt;
    }
    TR_Tabelle nuova(tstrInsert, m_tipoTabella, db);
    nuova.SetDESCRIZ(testo);
    nuova.SetVISIBILE(true);
    // The new entry gets its code during this save, so GetCODICE is read only afterwards.
    if (!SalvaRecord(&nuova, false, false)) {
        SetUltimoErrore(nuova.GetUltimoErrore());
        return std::nullopt;
    }
    return nuova.GetCODICE();
}

// Reads the extended description from the database at each call. Unlike the searches, it lets
// fb::Error out, and DescrizioneEstesa relies on catching it.
QString TR_Tabelle::GetDETTAGLIO()
{
    const QString nome = NomeTipoTabella(m_tipoTabella);
    // The kind is tested on both tables: the same code may exist in other kinds, and matching on
    // the code alone would mix their texts.
    ComandoSql c(u"SELECT DETTAGLIO FROM TABELLE2 INNER JOIN TABELLE ON (TABELLE2.CODICE = TABELLE.CODICE"
                 " AND TABELLE.TABELLA = "_qs);
    c.Parametro(nome).Testo(u") WHERE TABELLE2.CODICE = "_qs).Parametro(m_CODICE);
    c.Testo(u" AND TABELLE2.TABELLA = "_qs).Parametro(nome);
    Database *db = GetDatabase();
    const fb::ResultSet rs = db->Seleziona(c);
    if (!rs.ContaRighe())
        return {};
    const Valore &v = rs.valore(0, 0);
    // A binary blob holds the text in the database's own character set.
    if (v.tipo() == Valore::Tipo::Binario && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(v.toBytes());
    return v.toString();
}

// ---------------------------------------------------------------- TRL_Tabelle

TRL_Tabelle::TRL_Tabelle(int tipoTabella, Database *db)
    : TMyRecordListOf(db)
    , m_tipoTabella(tipoTabella)
{ }

bool TRL_Tabelle::Carica(const TFiltroTabelle &filtro, bool unico, const QString &ordine)
{
    // Cleared first, so that an error left by an earlier load is not taken for a failure of this
    // one.
    SetUltimoErrore({});
    if (m_tipoTabella < 0 || m_tipoTabella >= int(NomiTipiTabella.size())) {
        Svuota();
        SetUltimoErrore(u"Tipo di tabella non previsto: "_qs + QString::number(m_tipoTabella));
        return false;
    }
    const ComandoSql condizione = CondizioneFiltro(filtro, NomeTipoTabella(m_tipoTabella));
    return CaricaRecord<TR_Tabelle>(GeneraSelect(kTabella, condizione, ordine), unico);
}

// Only these three columns are read, so the other fields of the loaded entries do not come from
// the database.
bool TRL_Tabelle::CaricaTipi(const QList<int> &tipi) { return caricaTipi(tipi, u"TABELLA, CODICE, DESCRIZ"_qs); }

// Whole rows, needed by CacheTabelle, which hands these entries out in place of a full read.
bool TRL_Tabelle::CaricaTipiInteri(const QList<int> &tipi) { return caricaTipi(tipi, u"*"_qs); }

bool TRL_Tabelle::caricaTipi(const QList<int> &tipi, const QString &colonne)
{
    SetUltimoErrore({});
    ComandoSql select(u"SELECT "_qs + colonne + u" FROM "_qs + kTabella + u" WHERE TABELLA IN ("_qs);
    bool primo = true;
    for (int tipo : tipi) {
        const QString nome = nomeTipo(tipo);
        // One unknown kind refuses the whole load; nomeTipo has already emptied the list and set
        // the error.
        if (nome.isEmpty())
            return false;
        if (!primo)
            select.Testo(u", "_qs);
        select.Parametro(nome);
        primo = false;
    }
    // With no kinds the statement would end in an empty IN (), which is not valid SQL. The result
    // is false with no error, as when nothing matches.
    if (primo) {
        Svuota();
        return false;
    }
    select.Testo(u") ORDER BY TABELLA, DESCRIZ"_qs);
    // Loaded as a plain list, since a kind normally has many entries.
    return CaricaRecord<TR_Tabelle>(select, false);
}

bool TRL_Tabelle::CaricaVoci(const QList<std::pair<int, int>> &tipiCodici)
{
    SetUltimoErrore({});
    ComandoSql select(u"SELECT * FROM "_qs + kTabella + u" WHERE "_qs);
    bool primo = true;
    for (const auto &[tipo, codice] : tipiCodici) {
        const QString nome = nomeTipo(tipo);
        if (nome.isEmpty())
            return false;
        // Each pair keeps its own parentheses, as in (kind A and code 3) or (kind B and code 5),
        // so a code is never matched with another pair's kind. There is no ORDER BY, so callers
        // cannot count on the order of the entries.
        select.Testo(primo ? u"(TABELLA = "_qs : u" OR (TABELLA = "_qs).Parametro(nome);
        select.Testo(u" AND CODICE = "_qs).Parametro(codice).Testo(u")"_qs);
        primo = false;
    }
    if (primo) {
        Svuota();
        return false;
    }
    return CaricaRecord<TR_Tabelle>(select, false);
}

// Does the failure work for both loaders: on an unknown kind it empties the list and sets the
// error, so they just return false.
QString TRL_Tabelle::nomeTipo(int tipo)
{
    const QString nome = NomeTipoTabella(tipo);
    if (nome.isEmpty()) {
        Svuota();
        SetUltimoErrore(u"Tipo di tabella non previsto: "_qs + QString::number(tipo));
    }
    return nome;
}

int TRL_Tabelle::TipoTabellaDaNome(const QString &nome)
{
    static const QHash<QString, int> tipi = [] {
        QHash<QString, int> t;
        // Starts at 1, which leaves 0 free as the answer for a name not in the table.
        for (size_t i = 1; i < NomiTipiTabella.size(); ++i)
            t.insert(QString::fromUtf16(NomiTipiTabella[i]), int(i));
        return t;
    }();
    return tipi.value(nome, 0);
}

std::optional<int> RicercaInserisciCodiceTabella(int tipoTabella, const QString &descrizione, QString &log,
                                                 Database *db)
{
    if (tipoTabella == 0 || descrizione.isEmpty())
        return 0;
    // This record only carries the kind and the database; CercaOInserisci saves a separate one
    // when it has to add an entry.
    TR_Tabelle voce(tstrInsert, tipoTabella, db);
    // Tests that a value is present, not that it differs from 0, so a code of 0 is returned as a
    // success.
    if (const std::optional<int> codice = voce.CercaOInserisci(descrizione))
        return codice;
    log += u"Informazione \""_qs + descrizione + u"\" non inserita in archivio : "_qs + voce.GetUltimoErrore();
    return std::nullopt;
}

std::optional<QString> RicercaDescrizioneTabella(int tipoTabella, int codice, QString &log, Database *db)
{
    // Code 0 means no choice, so the text is empty and nothing is read or logged.
    if (tipoTabella == 0 || codice == 0)
        return QString();
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    TRL_Tabelle lista(tipoTabella, db);
    if (lista.Carica(filtro, true, u"DESCRIZ"_qs))
        return lista.Elemento(0)->GetDESCRIZ();
    if (!lista.GetUltimoErrore().isEmpty()) {
        log += lista.GetUltimoErrore();
        return std::nullopt;
    }
    // A missing code is logged but still gives an empty text; nullopt is kept for failed reads.
    log += u"Informazione \""_qs + QString::number(codice) + u"\" non trovata in archivio."_qs;
    return QString();
}

namespace {

std::optional<QString> DescrizioneEstesa(TipoTabella tipo, const QString &descrizione, QString &errore, Database *db)
{
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(descrizione);
    TRL_Tabelle lista(int(tipo), db);
    // Falls back to the plain description when the search gives no entry, and fails only when it
    // left an error.
    if (!lista.Carica(filtro, true, u"CODICE"_qs)) {
        if (!lista.GetUltimoErrore().isEmpty()) {
            errore = lista.GetUltimoErrore();
            return std::nullopt;
        }
        return descrizione;
    }
    // GetDETTAGLIO throws where the list sets a last error; both end up as errore with nullopt.
    try {
        const QString dettaglio = lista.Elemento(0)->GetDETTAGLIO();
        return dettaglio.isEmpty() ? descrizione : dettaglio;
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        return std::nullopt;
    }
}

} // namespace

// errore is assigned only together with nullopt, so it is not cleared on success, and it replaces
// the caller's text where the log of the functions above is appended to.
std::optional<QString> DescrizioneEstesaServizio(const QString &descrizione, QString &errore, Database *db)
{
    return DescrizioneEstesa(TipoTabella::ServizioAzienda, descrizione, errore, db);
}

std::optional<QString> DescrizioneEstesaEsame(const QString &descrizione, QString &errore, Database *db)
{
    return DescrizioneEstesa(TipoTabella::Esame, descrizione, errore, db);
}

} // namespace vorkan::core
