#include "core/codes/cachetabelle.h"

#include "core/db/ambitiaperti.h"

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
    if (m_db)
        Aperte::Chiudi(this);
}

CacheTabelle *CacheTabelle::Aperta(Database *db) { return Aperte::Su(db); }

bool CacheTabelle::leggiTipo(int tipo, TStatoRecord stato)
{
    TRL_Tabelle lista(tipo, m_db);
    if (!lista.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs) && !lista.GetUltimoErrore().isEmpty())
        return false;
    // Read as the lookup of one code reads it: the code's only entry, none for a shared code.
    QHash<int, const TR_Tabelle *> perCodice;
    for (int i = 0; i < lista.Conta(); ++i) {
        const TR_Tabelle *letta = lista.Elemento(i);
        const auto trovata = perCodice.constFind(letta->GetCODICE());
        perCodice.insert(letta->GetCODICE(), trovata == perCodice.cend() ? letta : nullptr);
    }
    for (auto it = perCodice.cbegin(); it != perCodice.cend(); ++it) {
        std::shared_ptr<TR_Tabelle> voce;
        if (it.value()) {
            voce = std::make_shared<TR_Tabelle>(stato, tipo, m_db);
            voce->PrendiVoce(*it.value());
        }
        m_voci.insert(std::pair(tipo, it.key()), std::move(voce));
    }
    m_tipiInteri.insert(tipo);
    return true;
}

bool CacheTabelle::Cerca(TR_Tabelle &voce, int codice)
{
    if (m_db->Scritture() != m_scritture) {
        m_voci.clear();
        m_lettePerCodice.clear();
        m_tipiInteri.clear();
        m_scritture = m_db->Scritture();
    }
    const int tipo = voce.GetTipoTabella();
    const std::pair chiave(tipo, codice);
    auto it = m_voci.constFind(chiave);
    if (it == m_voci.cend() && !m_tipiInteri.contains(tipo) && ++m_lettePerCodice[tipo] > 2
        && leggiTipo(tipo, voce.GetStato()))
        it = m_voci.constFind(chiave);
    if (it == m_voci.cend() && m_tipiInteri.contains(tipo))
        it = m_voci.insert(chiave, nullptr);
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
