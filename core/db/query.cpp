/*
 * Finds columns by name in a buffered result and runs the statement that fills it. A Riga points
 * into the result of its Query, so it must not be used past the next Esegui or Close.
 */
#include "core/db/query.h"

namespace vorkan::core {

// Needs a result set. If the third request on one row found column 7, the third request on the
// next row tries column 7 first, then the column after the last hit, then the search by name. The
// name is checked on each guess, so a wrong one costs only time.
int Riga::indice(const QString &colonna) const
{
    const int n = m_rs->ContaColonne();
    const size_t richiesta = m_richieste++;
    std::vector<int> *ordine = m_rs->OrdineLetture();
    if (ordine && richiesta < ordine->size()) {
        const int i = (*ordine)[richiesta];
        if (i >= 0 && i < n && m_rs->colonna(i).nome == colonna) {
            m_prossima = i + 1;
            return i;
        }
    }
    int i = -1;
    if (m_prossima < n && m_rs->colonna(m_prossima).nome == colonna) {
        i = m_prossima++;
    } else {
        i = m_rs->IndiceColonna(colonna);
        if (i >= 0)
            m_prossima = i + 1;
    }
    // A loader asks a few times per column at most: a reader that asks on and on is not kept.
    if (ordine && i >= 0 && richiesta < size_t(4 * n + 16)) {
        if (ordine->size() <= richiesta)
            ordine->resize(richiesta + 1, -1);
        (*ordine)[richiesta] = i;
    }
    return i;
}

const Valore &Riga::Campo(const QString &colonna) const
{
    if (!isValida())
        return kValoreNullo;
    const int i = indice(colonna);
    return i < 0 ? kValoreNullo : m_rs->valore(m_riga, i);
}

RisultatoComando &Query::Esegui(const OpzioniScrittura &opzioni)
{
    // Closed first, so a statement that throws leaves no rows of the previous one behind.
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
