/*
 * Opens the shared read scopes of one composition and answers questions about its settings. The
 * settings row is fetched at the first call that needs it and then kept, so SanMarino() and later
 * callers see the same row.
 */
#include "documents/composer/contestocomposizione.h"

#include "core/db/lettureinblocco.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

// Members are built in the order of their declaration, so the read scopes are open before the
// switches are set up, and they are closed in reverse order.
ContestoComposizione::ContestoComposizione(core::Database *db, core::ImpostazioniInstallazione impostazioni)
    : m_db(db)
    , m_lettura(db)
    , m_letture(db)
    , m_tabelle(db)
    , m_interruttori(std::move(impostazioni), db)
{ }

ContestoComposizione::~ContestoComposizione() = default;

QString ContestoComposizione::TestoOpzione(const QString &opzione) const
{
    const QStringList testi = Impostazioni().Confronti(opzione);
    return testi.isEmpty() ? QString() : testi.front();
}

QString ContestoComposizione::CorreggiTitolo(const QString &testo)
{
    return core::CorreggiTitoloDottore(testo, m_interruttori);
}

const records::TR_Personalizzazioni *ContestoComposizione::PersonalizzazioniAttuali()
{
    if (!m_letta) {
        // Set before the load, so that a result of nullptr is kept as well and the read is not
        // tried again.
        m_letta = true;
        const auto carica = [&] {
            return std::shared_ptr<const records::TR_Personalizzazioni>(records::CaricaPersonalizzazioni(m_db));
        };
        // A run reads the row once; building the wide record again for every document
        // costs more than the rest of a short one.
        if (core::LettureInBlocco *blocco = core::LettureInBlocco::Aperta(m_db))
            m_personalizzazioni = blocco->Conservato<records::TR_Personalizzazioni>(u"PERSONALIZZAZIONI"_qs, carica);
        else
            m_personalizzazioni = carica();
    }
    return m_personalizzazioni.get();
}

bool ContestoComposizione::SanMarino()
{
    const records::TR_Personalizzazioni *p = PersonalizzazioniAttuali();
    return p && p->GetIS_RSM();
}

} // namespace vorkan::documents
