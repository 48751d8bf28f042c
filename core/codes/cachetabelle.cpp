/*
 * Answers lookups of code-table entries from memory while a cache is open on the database.
 * CercaVoceCodice is the way in: it goes through the open cache, or straight to the record's own
 * search when there is none or a unit of work is running. Cerca reads single codes at first and
 * then whole kinds through leggiTipi, which Prevedi calls ahead of time for many kinds at once.
 * Both first compare the connection's write counter with the one last seen, and drop what they
 * hold when it moved.
 */
#include "core/codes/cachetabelle.h"

#include "core/db/ambitiaperti.h"

#include <algorithm>

namespace vorkan::core {

namespace {

TFiltroTabelle FiltroCodice(int codice)
{
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    return filtro;
}

} // namespace

using Aperte = AmbitiAperti<CacheTabelle>;

CacheTabelle::CacheTabelle(Database *db)
    : m_db(Aperte::Apri(this, db))
{
    if (m_db)
        m_scritture = m_db->Scritture();
}

CacheTabelle::~CacheTabelle()
{
    // Only a cache that obtained a database in the constructor has something to close.
    if (m_db)
        Aperte::Chiudi(this);
}

CacheTabelle *CacheTabelle::Aperta(Database *db) { return Aperte::Su(db); }

bool CacheTabelle::leggiTipi(const QList<int> &tipi)
{
    TRL_Tabelle lista(0, m_db);
    // A load that gives false with no error just found no rows, which is a valid answer to keep.
    if (!lista.CaricaTipiInteri(tipi) && !lista.GetUltimoErrore().isEmpty())
        return false;
    // Read as the lookup of one code reads it: the code's only entry, none for a shared code.
    QHash<std::pair<int, int>, const TR_Tabelle *> perCodice;
    for (int i = 0; i < lista.Conta(); ++i) {
        const TR_Tabelle *letta = lista.Elemento(i);
        const std::pair chiave(letta->GetTipoTabella(), letta->GetCODICE());
        const auto trovata = perCodice.constFind(chiave);
        // A key met again is overwritten with nullptr and stays so at a third row, because the
        // test is on the key being present, not on its value.
        perCodice.insert(chiave, trovata == perCodice.cend() ? letta : nullptr);
    }
    for (auto it = perCodice.cbegin(); it != perCodice.cend(); ++it) {
        std::shared_ptr<TR_Tabelle> voce;
        if (it.value()) {
            // The list is local to this call, so what is kept goes into a record of its own.
            voce = std::make_shared<TR_Tabelle>(tstrUpdate, it.key().first, m_db);
            voce->PrendiVoce(*it.value());
        }
        m_voci.insert(it.key(), std::move(voce));
    }
    // Kinds without rows are marked too, so that their codes are later answered as absent without
    // a read.
    for (int tipo : tipi)
        m_tipiInteri.insert(tipo);
    return true;
}

void CacheTabelle::dimenticaDopoScritture()
{
    if (m_db->Scritture() == m_scritture)
        return;
    // All three go together: a kind still marked as whole over an empty map would make its entries
    // look missing.
    m_voci.clear();
    m_lettePerCodice.clear();
    m_tipiInteri.clear();
    m_scritture = m_db->Scritture();
}

bool CacheTabelle::Prevedi(const QHash<int, QSet<int>> &codiciPerTipo)
{
    if (!m_db)
        return false;
    dimenticaDopoScritture();
    QList<int> tipi;
    for (auto it = codiciPerTipo.cbegin(); it != codiciPerTipo.cend(); ++it) {
        const int tipo = it.key();
        if (m_tipiInteri.contains(tipo))
            continue;
        // Cerca reads the kind whole at the third code it does not keep.
        int daLeggere = m_lettePerCodice.value(tipo);
        for (int codice : it.value())
            daLeggere += m_voci.contains(std::pair(tipo, codice)) ? 0 : 1;
        // With one code already read singly, two new ones make 3 and the kind is read whole; with
        // none read before, two new ones stay at 2 and are left to Cerca.
        if (daLeggere > 2)
            tipi << tipo;
    }
    if (tipi.isEmpty())
        return true;
    // QHash has no fixed order; sorting gives the same statement for the same kinds.
    std::sort(tipi.begin(), tipi.end());
    return leggiTipi(tipi);
}

bool CacheTabelle::Cerca(TR_Tabelle &voce, int codice)
{
    dimenticaDopoScritture();
    const int tipo = voce.GetTipoTabella();
    const std::pair chiave(tipo, codice);
    auto it = m_voci.constFind(chiave);
    // The order of the tests matters: the counter moves only for a code not kept, of a kind not
    // yet whole. If the whole read fails, the code is still read alone below.
    if (it == m_voci.cend() && !m_tipiInteri.contains(tipo) && ++m_lettePerCodice[tipo] > 2 && leggiTipi({tipo}))
        it = m_voci.constFind(chiave);
    // In a kind read whole, a code not in the map does not exist; nullptr records that.
    if (it == m_voci.cend() && m_tipiInteri.contains(tipo))
        it = m_voci.insert(chiave, nullptr);
    if (it == m_voci.cend()) {
        // Read into a separate record, so that voce stays unchanged when nothing is found.
        auto letta = std::make_shared<TR_Tabelle>(voce.GetStato(), voce.GetTipoTabella(), m_db);
        if (!letta->Cerca(FiltroCodice(codice), true, u"DESCRIZ"_qs)) {
            // A failed read is not kept: the next lookup tries again.
            if (!letta->GetUltimoErrore().isEmpty()) {
                voce.SetUltimoErrore(letta->GetUltimoErrore());
                return false;
            }
            letta.reset();
        }
        it = m_voci.insert(chiave, std::move(letta));
    }
    if (!it.value())
        return false;
    voce.PrendiVoce(*it.value());
    return true;
}

bool CercaVoceCodice(TR_Tabelle &voce, int codice)
{
    Database *db = nullptr;
    try {
        // With no database this throws and db stays null, so the record's own search runs below
        // and turns the same failure into voce's last error.
        db = voce.GetDatabase();
    } catch (const fb::Error &) {
        // Cerca reports it.
    }
    if (CacheTabelle *cache = db && !db->InUnitOfWork() ? CacheTabelle::Aperta(db) : nullptr)
        return cache->Cerca(voce, codice);
    return voce.Cerca(FiltroCodice(codice), true, u"DESCRIZ"_qs);
}

} // namespace vorkan::core
