#pragma once

// XML children written from a record's column table and from a list of records, read
// back into a record, and the import merge of two records of one table.

#include "core/db/colonne.h"
#include "records/company/campi.h"
#include "records/company/scritturaxml.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace pugi {
class xml_node;
}

namespace vorkan::core {
template<class T> class AmbitiAperti;
}

namespace vorkan::records {

// The column's child as the exchange writes it: texts and codes as stored, integers in
// decimal, flags "S"/"N", dates "dd/mm/yyyy" (no date as the zero date), reals with a
// decimal comma.
void FiglioColonnaXML(pugi::xml_node &nodo, const core::DefinizioneColonna &colonna, const core::Valore &valore);

// The child's text as the value of a column of that kind: integers and decimals 0 when
// not numbers, dates dd/mm/yyyy (or yyyy-mm-dd) with empty, "30/12/1899" or not a date
// as no date, flags on for "S" only, codes through the column's converter, texts cut to
// the column's width. A code-table code (tipoTabella) is not read here. Nothing, with the
// reason in `errore`, for a number that no numeric column holds (DecimaleFiglioXML).
std::optional<core::Valore> ValoreFiglioXML(const pugi::xml_node &nodo, const core::DefinizioneColonna &colonna,
                                            QString &errore);

// Removes the node's last n children (a write that failed half-way).
void RimuoviUltimiFigli(pugi::xml_node &nodo, int n);

// The codes the exchange's descriptions were given during one import, so that each kind
// and description is looked up (or inserted) once. The entries it inserted belong to the
// import's unit of work: an import that fails drops the cache with them.
class CacheCodici
{
public:
    std::optional<int> Codice(int tipoTabella, const QString &descrizione) const;
    void Aggiungi(int tipoTabella, const QString &descrizione, int codice);

private:
    QHash<int, QHash<QString, int>> m_tipi;
};

// While it lives, the code lookups on its database that were given no cache of their own
// (CodiceDaDescrizione) use `codici`, so that the readers of every record of an import,
// a visit's sub-records included, share the run's cache without a parameter each. Scopes
// on one database nest: the outermost serves. nullptr is the data module's database.
class [[nodiscard]] CodiciInUso
{
public:
    explicit CodiciInUso(CacheCodici &codici, core::Database *db = nullptr);
    ~CodiciInUso();
    CodiciInUso(const CodiciInUso &) = delete;
    CodiciInUso &operator=(const CodiciInUso &) = delete;

    // The cache of the scope open on that database, nullptr when none is.
    static CacheCodici *Aperta(core::Database *db);

private:
    friend class core::AmbitiAperti<CodiciInUso>;
    core::Database *m_db = nullptr;
    CacheCodici *m_codici;
};

// The exchange's description of a code of that kind turned into this archive's code,
// found or inserted (RicercaInserisciCodiceTabella), through the import's cache when one
// is given (else the cache of a CodiciInUso open on the database); nothing, with the reason naming the description and the kind in `errore`,
// when the entry can be neither found nor added.
std::optional<int> CodiceDaDescrizione(int tipoTabella, const QString &descrizione, core::Database *db, QString &errore,
                                       CacheCodici *cache = nullptr);

// The children of a record whose element follows its columns one by one: the columns of
// its table that name a child (.Xml), in table order; code-table codes (.Voce) as their
// entries' descriptions, from the cache when one is given (else read one by one). False, with
// nothing written and the reason in `errore`, when a code table cannot be read.
template<class R>
[[nodiscard]] bool ScriviColonneXML(pugi::xml_node &nodo, const R &record, CacheVoci *cache, QString &errore)
{
    const auto &tabella = R::Colonne();
    int scritti = 0;
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.xml)
            continue;
        if (c.def.tipoTabella == 0) {
            FiglioColonnaXML(nodo, c.def, tabella.ValoreDi(record, c));
        } else {
            // Without a cache each entry is read as it comes: one row, not the whole table.
            const int codice = tabella.ValoreDi(record, c).toInt();
            const std::optional<QString> descrizione = cache
                ? cache->Descrizione(c.def.tipoTabella, codice, errore)
                : DescrizioneVoce(c.def.tipoTabella, codice, DatabaseDi(record), errore);
            if (!descrizione) {
                RimuoviUltimiFigli(nodo, scritti);
                return false;
            }
            FiglioXML(nodo, c.def.xml, *descrizione);
        }
        ++scritti;
    }
    return true;
}

// The same for a record whose table has no code-table code (.Voce): nothing it writes
// reads the database, so nothing can fail.
template<class R> void ScriviColonneXML(pugi::xml_node &nodo, const R &record)
{
    QString errore;
    (void)ScriviColonneXML(nodo, record, nullptr, errore);
}

// Sets the record's columns that name a child (.Xml) from the element's children, found
// by name (a missing one reads as empty: 0, no date, empty); code-table codes from their
// descriptions, the entry inserted when new. False, with the reason in `errore`, at the
// first entry that can be neither found nor added or number that no column holds. The import's cache, when given, keeps
// the codes found.
template<class R>
[[nodiscard]] bool LeggiColonneXML(const pugi::xml_node &nodo, R &record, QString &errore, CacheCodici *cache = nullptr)
{
    const auto &tabella = R::Colonne();
    core::Database *db = DatabaseDi(record);
    for (const auto &c : tabella.Colonne()) {
        if (!c.def.xml)
            continue;
        if (c.def.tipoTabella == 0) {
            const std::optional<core::Valore> valore = ValoreFiglioXML(nodo, c.def, errore);
            if (!valore)
                return false;
            tabella.Leggi(record, c, *valore, db);
            continue;
        }
        const std::optional<int> codice = CodiceDaDescrizione(c.def.tipoTabella, TestoFiglioXML(nodo, c.def.xml), db,
                                                              errore, cache);
        if (!codice)
            return false;
        tabella.Leggi(record, c, core::Valore(*codice), db);
    }
    return true;
}

// A new row (state insert) from the element's children (see LeggiColonneXML), its owner's
// codes set first by `proprietario`; a code-table entry that can be neither found nor added
// leaves its reason as the record's last error.
template<class R, class Proprietario>
std::unique_ptr<R> LeggiRigaXML(const pugi::xml_node &nodo, core::Database *db, Proprietario proprietario)
{
    auto r = std::make_unique<R>(core::tstrInsert, db);
    proprietario(*r);
    QString errore;
    if (!LeggiColonneXML(nodo, *r, errore))
        r->SetUltimoErrore(errore);
    return r;
}

// Whether two values of a compared column are the same: texts whose line ends are free
// are compared after the stored CR LF pairs became LF, as the exchange carries them.
bool StessoValoreImportato(const core::DefinizioneColonna &colonna, const core::Valore &memorizzato,
                           const core::Valore &importato);

// Whether the two records hold the same number, flag or text in the column's member, so
// that the stored values cannot differ either: the quick answer of the merge, which
// builds the stored values only for members that differ. False (ask the stored values)
// for a column stored through its own conversion, for a text with a carriage return
// compared whatever its line ends (a stored CR LF differs from itself there) and for
// the other kinds.
bool StessiMembriIn(const void *memorizzato, const void *importato, const core::ColonnaComune &c);
template<class R>
bool StessiMembri(const R &memorizzato, const R &importato, const typename core::TabellaColonne<R>::Colonna &c)
{
    return !c.scrivi
        && StessiMembriIn(static_cast<const void *>(&memorizzato), static_cast<const void *>(&importato), c);
}

// One column of the import merge: when it differs, the incoming value goes into
// `memorizzato` and the line into the log (when one is given); true when it differed.
// Only what is stored is compared: a read-only column never differs.
template<class R>
bool ConfrontaColonna(R &memorizzato, const R &importato, const typename core::TabellaColonne<R>::Colonna &c,
                      const char *riga, QStringList *log)
{
    const auto &tabella = R::Colonne();
    // A column the record reads but never writes would differ again at every import.
    if (c.def.soloLettura || StessiMembri(memorizzato, importato, c)
        || StessoValoreImportato(c.def, tabella.ValoreDi(memorizzato, c), tabella.ValoreDi(importato, c)))
        return false;
    tabella.Copia(memorizzato, importato, c);
    if (log)
        log->append(QString::fromUtf8(riga));
    return true;
}

// The import merge: copies into `memorizzato` every compared column (.Confronto) of
// `importato` that differs, in table order, adding its line to the log when one is given;
// 2 when a column differed, 1 otherwise.
template<class R> int ConfrontaColonne(R &memorizzato, const R &importato, QStringList *log)
{
    int esito = 1;
    for (const auto &c : R::Colonne().Colonne())
        if (c.def.riga && ConfrontaColonna(memorizzato, importato, c, c.def.riga, log))
            esito = 2;
    return esito;
}

// The same merge over the listed columns and lines, in the list's order, for records whose
// merge does not follow their table's order.
struct ConfrontoColonna {
    const char *colonna;
    const char *riga;
};
template<class R>
int ConfrontaColonne(R &memorizzato, const R &importato, QStringList *log,
                     std::initializer_list<ConfrontoColonna> confronti)
{
    int esito = 1;
    for (const ConfrontoColonna &confronto : confronti) {
        const auto *c = R::Colonne().Trova(QString::fromLatin1(confronto.colonna));
        Q_ASSERT(c);
        if (c && ConfrontaColonna(memorizzato, importato, *c, confronto.riga, log))
            esito = 2;
    }
    return esito;
}

// One child of the node per row of the list, filled by the row's ScriviXML.
template<class Nodo, class L> void ScriviRigheXML(Nodo &nodo, const char *nome, L &lista)
{
    for (int i = 0; i < lista.Conta(); ++i)
        lista.Elemento(i)->ScriviXML(nodo.append_child(nome));
}

} // namespace vorkan::records
