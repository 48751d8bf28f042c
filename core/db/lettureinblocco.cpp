/*
 * Answers repeated reads from results held in memory while a scope is open. Seleziona finds them
 * by statement text and parameter values; RighePer reads a whole group once and splits its rows by
 * the value of one column. Both hand out row indices beside a shared result, so no row is copied.
 * Each lookup first compares the database's write count with the last one seen and drops
 * everything if it changed.
 */
#include "core/db/lettureinblocco.h"

#include "core/db/ambitiaperti.h"

#include <numeric>

namespace vorkan::core {

namespace {

LettureInBlocco::Righe Tutte(std::shared_ptr<const fb::ResultSet> risultato)
{
    LettureInBlocco::Righe righe;
    righe.indici.resize(size_t(risultato->ContaRighe()));
    std::iota(righe.indici.begin(), righe.indici.end(), 0);
    righe.risultato = std::move(risultato);
    return righe;
}

} // namespace

using Aperti = AmbitiAperti<LettureInBlocco>;

LettureInBlocco::LettureInBlocco(Database *db)
    : m_db(Aperti::Apri(this, db))
{
    if (m_db)
        m_scritture = m_db->Scritture();
}

LettureInBlocco::~LettureInBlocco()
{
    if (m_db)
        Aperti::Chiudi(this);
}

LettureInBlocco *LettureInBlocco::Aperta(Database *db)
{
    if (Aperti::Nessuno() || !db || db->InUnitOfWork())
        return nullptr;
    return Aperti::Su(db);
}

void LettureInBlocco::verificaScritture()
{
    if (m_db->Scritture() == m_scritture)
        return;
    // Rows handed out earlier stay readable: they share ownership of their result.
    m_letture.clear();
    m_gruppi.clear();
    m_conservati.clear();
    m_scritture = m_db->Scritture();
}

LettureInBlocco::Righe LettureInBlocco::Seleziona(const ComandoSql &select)
{
    verificaScritture();
    std::vector<Lettura> &letture = m_letture[select.sql()];
    for (const Lettura &l : letture)
        if (l.parametri == select.parametri())
            return l.righe;
    auto risultato = std::make_shared<const fb::ResultSet>(m_db->Seleziona(select));
    letture.push_back({select.parametri(), Tutte(std::move(risultato))});
    return letture.back().righe;
}

LettureInBlocco::Righe LettureInBlocco::RighePer(const QString &tabella, const QString &colonnaGruppo,
                                               int gruppo, const QString &colonna, int valore)
{
    verificaScritture();
    // valore is left out of the key, so calls that differ only in it share one SELECT.
    const QString chiave = tabella + u'|' + colonnaGruppo + u'|' + QString::number(gruppo) + u'|' + colonna;
    auto it = m_gruppi.find(chiave);
    if (it == m_gruppi.end()) {
        ComandoSql select(u"SELECT * FROM "_qs + tabella + u" WHERE "_qs + colonnaGruppo + u" = "_qs);
        select.Parametro(gruppo);
        Gruppo g;
        g.risultato = std::make_shared<const fb::ResultSet>(m_db->Seleziona(select));
        g.vuote.risultato = g.risultato;
        const int c = g.risultato->IndiceColonna(colonna);
        if (c < 0)
            throw fb::Error(u"Colonna %1 non trovata nella tabella %2"_qs.arg(colonna, tabella));
        // With values 3, 5, 3 in the column, perValore maps 3 to rows 0 and 2, and 5 to row 1. A
        // call for 4 then gets vuote, which has no indices but still carries the result and its
        // columns.
        for (int r = 0; r < g.risultato->ContaRighe(); ++r) {
            Righe &righe = g.perValore[int(g.risultato->valore(r, c).toInt64())];
            righe.risultato = g.risultato;
            righe.indici.push_back(r);
        }
        it = m_gruppi.emplace(chiave, std::move(g)).first;
    }
    const auto trovate = it->second.perValore.find(valore);
    return trovate == it->second.perValore.end() ? it->second.vuote : trovate->second;
}

} // namespace vorkan::core
