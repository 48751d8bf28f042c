/*
 * Keeps, for the life of one scope, what several counts over a company would otherwise read again:
 * the code table, the employee lists and the rows of their SELECTs. A count finds the scope
 * through Aperta and asks it for each piece. An employee list needs the code table first, because
 * each employee's sex is taken from it. A result is stored only after its read has succeeded, so
 * the next call after a failure tries again.
 */
#include "services/reports_data/corsaconteggi.h"

#include "core/db/ambitiaperti.h"
#include "core/db/database.h"
#include "core/filters/filtri_dipendente.h"

namespace vorkan::services::reports {

using Aperte = core::AmbitiAperti<CorsaConteggi>;

CorsaConteggi::CorsaConteggi(core::Database *db)
    : m_db(Aperte::Apri(this, db))
{ }

CorsaConteggi::~CorsaConteggi()
{
    if (m_db)
        Aperte::Chiudi(this);
}

CorsaConteggi *CorsaConteggi::Aperta(core::Database *db)
{
    if (Aperte::Nessuno() || !db)
        return nullptr;
    return Aperte::Su(db);
}

VociDipendenti *CorsaConteggi::Voci(QStringList &errori)
{
    if (!m_voci) {
        auto voci = std::make_unique<VociDipendenti>(m_db);
        if (!voci->Carica(errori))
            return nullptr;
        m_voci = std::move(voci);
    }
    return m_voci.get();
}

DipendentiConteggio *CorsaConteggi::Dipendenti(int azienda, const core::TFiltroDipendente &criterio,
                                                     QStringList &errori)
{
    // The key holds the criterion's literal text, so criteria that differ only in a value get
    // separate lists.
    const std::pair<int, QString> chiave{azienda, core::CondizioneFiltro(criterio).Letterale()};
    const auto trovati = m_dipendenti.find(chiave);
    if (trovati != m_dipendenti.end())
        return trovati->second.get();
    VociDipendenti *voci = Voci(errori);
    if (!voci)
        return nullptr;
    auto d = std::make_unique<DipendentiConteggio>(m_db);
    if (!CaricaDipendentiConteggio(azienda, criterio, *voci, *d, errori))
        return nullptr;
    return m_dipendenti.emplace(chiave, std::move(d)).first->second.get();
}

std::shared_ptr<const core::fb::ResultSet> CorsaConteggi::Seleziona(const core::ComandoSql &select)
{
    const QString &chiave = select.Letterale();
    if (const auto it = m_letture.constFind(chiave); it != m_letture.cend())
        return it.value();
    auto righe = std::make_shared<const core::fb::ResultSet>(m_db->Seleziona(select));
    m_letture.insert(chiave, righe);
    // Shared ownership: a caller may go on holding the rows after the scope has closed.
    return righe;
}

bool CaricaDipendentiConteggio(int azienda, const core::TFiltroDipendente &criterio, VociDipendenti &voci,
                               DipendentiConteggio &d, QStringList &errori)
{
    if (!CaricaDipendentiAzienda(azienda, criterio, d.lista, errori))
        return false;
    // perCodice holds bare pointers to the records of d.lista, good only while that list keeps its
    // elements.
    for (int i = 0; i < d.lista.Conta(); ++i) {
        records::TR_Dipendente *dip = d.lista.Elemento(i);
        d.perCodice.insert(dip->GetCOD_DIP(), dip);
        d.sesso.insert(dip->GetCOD_DIP(), voci.SessoMF(*dip));
    }
    return true;
}

} // namespace vorkan::services::reports
