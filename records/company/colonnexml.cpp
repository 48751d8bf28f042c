/*
 * Converts column values to XML children and back according to the column's kind, and decides
 * whether an imported value differs from the stored one. Code-table codes take their own path:
 * CodiceDaDescrizione tries the caller's cache, or else the one of the CodiciInUso scope open on
 * the database, before it looks up or inserts the entry. In the merge, StessiMembriIn gives the
 * quick answer and StessoValoreImportato decides what it leaves open.
 */
#include "records/company/colonnexml.h"

#include "core/base/date.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/db/ambitiaperti.h"
#include "core/services/routine.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

void FiglioColonnaXML(pugi::xml_node &nodo, const DefinizioneColonna &colonna, const Valore &valore)
{
    switch (colonna.tipo) {
    case TipoColonna::Intero:
        FiglioXML(nodo, colonna.xml, valore.toInt64());
        break;
    case TipoColonna::Flag:
        FiglioFlagXML(nodo, colonna.xml, valore.toFlag());
        break;
    case TipoColonna::Data:
        FiglioDataXML(nodo, colonna.xml, valore.toDate());
        break;
    case TipoColonna::Reale:
        FiglioXML(nodo, colonna.xml, DecimaleXML(valore.toDouble()));
        break;
    case TipoColonna::Importo:
        // Amounts pass through double so that they share the decimal format of the reals.
        FiglioXML(nodo, colonna.xml, DecimaleXML(valore.toMoney().ToDouble()));
        break;
    default:
        // Texts, memos and codes: the text the row stores.
        FiglioXML(nodo, colonna.xml, valore.toString());
        break;
    }
}

void RimuoviUltimiFigli(pugi::xml_node &nodo, int n)
{
    // Children are appended, so the last ones are those just written. The loop also stops when
    // none is left: n = 5 on a node with 3 children removes 3.
    for (int i = 0; i < n && nodo.last_child(); ++i)
        nodo.remove_child(nodo.last_child());
}

std::optional<Valore> ValoreFiglioXML(const pugi::xml_node &nodo, const DefinizioneColonna &colonna, QString &errore)
{
    // Only the two decimal kinds can return nothing and so stop an import; the others give a value
    // whatever the child holds.
    switch (colonna.tipo) {
    case TipoColonna::Intero:
        return Valore(InteroFiglioXML(nodo, colonna.xml));
    case TipoColonna::Reale:
        if (const std::optional<double> n = DecimaleFiglioXML(nodo, colonna.xml, errore))
            return Valore(*n);
        return std::nullopt;
    case TipoColonna::Importo:
        if (const std::optional<Money> n = ImportoFiglioXML(nodo, colonna.xml, errore))
            return Valore(*n);
        return std::nullopt;
    case TipoColonna::Data:
        return Valore(DataFiglioXML(nodo, colonna.xml));
    case TipoColonna::Flag:
        // Anything but exactly "S", an empty text included, reads as off.
        return Valore::Flag(TestoFiglioXML(nodo, colonna.xml) == u"S"_qs);
    default:
        // Texts, memos and letter codes (read by the column's converter).
        return Valore(TagliaTesto(TestoFiglioXML(nodo, colonna.xml), colonna.larghezza));
    }
}

std::optional<int> CacheCodici::Codice(int tipoTabella, const QString &descrizione) const
{
    // constFind leaves the hash untouched on a miss, and the description must match exactly,
    // letter case included.
    const auto tipo = m_tipi.constFind(tipoTabella);
    if (tipo == m_tipi.cend())
        return std::nullopt;
    const auto voce = tipo->constFind(descrizione);
    return voce == tipo->cend() ? std::nullopt : std::optional<int>(*voce);
}

void CacheCodici::Aggiungi(int tipoTabella, const QString &descrizione, int codice)
{
    // The first code of a kind creates its inner table; a description already there has its code
    // replaced.
    m_tipi[tipoTabella].insert(descrizione, codice);
}

using CodiciAperti = AmbitiAperti<CodiciInUso>;

CodiciInUso::CodiciInUso(CacheCodici &codici, Database *db)
    : m_db(CodiciAperti::Apri(this, db))
    , m_codici(&codici)
{ }

CodiciInUso::~CodiciInUso()
{
    // A null m_db means that there is no open scope to close.
    if (m_db)
        CodiciAperti::Chiudi(this);
}

CacheCodici *CodiciInUso::Aperta(Database *db)
{
    // With no scope open there is nothing to find, so the database is not even resolved.
    if (CodiciAperti::Nessuno())
        return nullptr;
    Database *d = nullptr;
    try {
        d = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        // No database: no cache is open on it, and the caller's own read reports the failure.
        return nullptr;
    }
    const CodiciInUso *aperta = CodiciAperti::Su(d);
    return aperta ? aperta->m_codici : nullptr;
}

std::optional<int> CodiceDaDescrizione(int tipoTabella, const QString &descrizione, Database *db, QString &errore,
                                       CacheCodici *cache)
{
    // A cache passed by the caller wins over the open scope's.
    if (!cache)
        cache = CodiciInUso::Aperta(db);
    if (cache)
        if (const std::optional<int> noto = cache->Codice(tipoTabella, descrizione))
            return noto;
    QString riga;
    const std::optional<int> codice = RicercaInserisciCodiceTabella(tipoTabella, descrizione, riga, db);
    // A failure is not cached, so the same description is tried again the next time it occurs.
    if (!codice)
        errore = riga + u" (tabella "_qs + NomeTipoTabella(tipoTabella) + u')';
    else if (cache)
        cache->Aggiungi(tipoTabella, descrizione, *codice);
    return codice;
}

bool StessoValoreImportato(const DefinizioneColonna &colonna, const Valore &memorizzato, const Valore &importato)
{
    // Either side may carry CR LF (a file with "&#13;&#10;" as much as the stored row).
    if (colonna.righeLibere)
        return ConvertiFineRiga(memorizzato.toString()) == ConvertiFineRiga(importato.toString());
    // All forms of "no date" count as equal, so a stored zero date and an imported missing one are
    // no change.
    if (colonna.tipo == TipoColonna::Data && IsDataZero(memorizzato.toDate()))
        return IsDataZero(importato.toDate()); // no date either way
    // Reached only by columns without free line ends; here " Rossi " and "Rossi" are the same
    // value.
    if (colonna.senzaSpazi)
        return memorizzato.toString().trimmed() == importato.toString().trimmed();
    return memorizzato == importato;
}

bool StessiMembriIn(const void *memorizzato, const void *importato, const ColonnaComune &c)
{
    const PosizioneMembro p = c.posizione;
    // True is final, while false only means undecided: the caller then compares the stored values.
    switch (p.genere) {
    case GenereMembro::Testo: {
        const QString &m = MembroIn<QString>(memorizzato, p);
        return m == MembroIn<QString>(importato, p) && (!c.def.righeLibere || !m.contains(u'\r'));
    }
    case GenereMembro::Intero:
        // A column with free line ends is compared as text by StessoValoreImportato, so even equal
        // numbers are left to it.
        return !c.def.righeLibere && MembroIn<int>(memorizzato, p) == MembroIn<int>(importato, p);
    case GenereMembro::Intero64:
        return !c.def.righeLibere && MembroIn<qint64>(memorizzato, p) == MembroIn<qint64>(importato, p);
    case GenereMembro::Flag:
        return !c.def.righeLibere && MembroIn<bool>(memorizzato, p) == MembroIn<bool>(importato, p);
    default:
        return false;
    }
}

} // namespace vorkan::records
