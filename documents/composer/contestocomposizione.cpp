#include "documents/composer/contestocomposizione.h"

#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

ContestoComposizione::ContestoComposizione(core::Database *db, core::ImpostazioniInstallazione impostazioni)
    : m_db(db)
    , m_lettura(db)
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
        m_letta = true;
        m_personalizzazioni = records::CaricaPersonalizzazioni(m_db);
    }
    return m_personalizzazioni.get();
}

bool ContestoComposizione::SanMarino()
{
    const records::TR_Personalizzazioni *p = PersonalizzazioniAttuali();
    return p && p->GetIS_RSM();
}

} // namespace vorkan::documents
