#include "core/db/query.h"

namespace vorkan::core {

namespace {
const Valore kNullo;
}

int Riga::indice(const QString &colonna) const
{
    const int n = m_rs->ContaColonne();
    if (m_prossima < n && m_rs->colonna(m_prossima).nome == colonna)
        return m_prossima++;
    const int i = m_rs->IndiceColonna(colonna);
    if (i >= 0)
        m_prossima = i + 1;
    return i;
}

const Valore &Riga::Campo(const QString &colonna) const
{
    if (!isValida())
        return kNullo;
    const int i = indice(colonna);
    return i < 0 ? kNullo : m_rs->valore(m_riga, i);
}

RisultatoComando &Query::Esegui(const OpzioniScrittura &opzioni)
{
    Close();
    m_risultato = database()->Esegui(m_comando, opzioni);
    m_aperta = m_risultato.select;
    return m_risultato;
}

void Query::Close()
{
    m_risultato = RisultatoComando();
    m_cursore = 0;
    m_aperta = false;
}

int Query::DimensioneCampo(const QString &colonna) const
{
    const int i = m_risultato.righe.IndiceColonna(colonna);
    return i < 0 ? 0 : m_risultato.righe.colonna(i).lunghezza;
}

} // namespace vorkan::core
