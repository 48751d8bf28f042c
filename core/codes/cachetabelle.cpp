#include "core/codes/cachetabelle.h"

#include "core/db/database.h"

#include <algorithm>
#include <vector>

namespace vorkan::core {

namespace {

// The caches open on this thread, outermost first (a database is used by one thread).
thread_local std::vector<CacheTabelle *> aperte;

TFiltroTabelle FiltroCodice(int codice)
{
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    return filtro;
}

} // namespace

CacheTabelle::CacheTabelle(Database *db)
{
    try {
        m_db = DatabaseOPredefinito(db);
    } catch (const fb::Error &) {
        // No database: the lookups fail on their own, there is nothing to keep.
        return;
    }
    m_scritture = m_db->Scritture();
    aperte.push_back(this);
}

CacheTabelle::~CacheTabelle()
{
    if (m_db)
        aperte.erase(std::remove(aperte.begin(), aperte.end(), this), aperte.end());
}

CacheTabelle *CacheTabelle::Aperta(Database *db)
{
    const auto it = std::find_if(aperte.begin(), aperte.end(), [&](CacheTabelle *c) { return c->m_db == db; });
    return it == aperte.end() ? nullptr : *it;
}

bool CacheTabelle::Cerca(TR_Tabelle &voce, int codice)
{
    if (m_db->Scritture() != m_scritture) {
        m_voci.clear();
        m_scritture = m_db->Scritture();
    }
    const std::pair chiave(voce.GetTipoTabella(), codice);
    auto it = m_voci.constFind(chiave);
    if (it == m_voci.cend()) {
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
        db = voce.GetDatabase();
    } catch (const fb::Error &) {
        // Cerca reports it.
    }
    if (CacheTabelle *cache = db && !db->InUnitOfWork() ? CacheTabelle::Aperta(db) : nullptr)
        return cache->Cerca(voce, codice);
    return voce.Cerca(FiltroCodice(codice), true, u"DESCRIZ"_qs);
}

} // namespace vorkan::core
