/*
 * Swaps itself in as the installed progress display and restores the earlier one when destroyed,
 * so nested recorders must end in reverse order. Each call is logged first, whether or not it then
 * changes the open flag, total and step count.
 */
#include "tests/support/registratoreavanzamento.h"

#include <algorithm>

namespace vorkan::test {

RegistratoreAvanzamento::RegistratoreAvanzamento()
    : m_precedente(core::GetAvanzamentoInstallato())
{
    core::RegistraAvanzamento(this);
}

RegistratoreAvanzamento::~RegistratoreAvanzamento() { core::RegistraAvanzamento(m_precedente); }

void RegistratoreAvanzamento::Apri(int totale, const QString &testo)
{
    m_chiamate.append({Operazione::Apri, totale, {testo}});
    // A second Apri while open is logged, but the first total and the steps done stay.
    if (m_aperto)
        return;
    m_aperto = true;
    m_totale = totale;
    m_corrente = 0;
    // Opening advances by one step, as the dialog does.
    if (m_totale > 0)
        m_corrente = 1;
}

void RegistratoreAvanzamento::Aggiorna(int passi)
{
    m_chiamate.append({Operazione::Aggiorna, passi, {}});
    if (m_aperto && m_totale > 0 && m_corrente < m_totale)
        m_corrente += passi;
}

void RegistratoreAvanzamento::ImpostaTesti(const QString &testo, const QString &testoConteggio,
                                           const QString &testoTempo)
{
    m_chiamate.append({Operazione::ImpostaTesti, 0, {testo, testoConteggio, testoTempo}});
}

void RegistratoreAvanzamento::Chiudi()
{
    m_chiamate.append({Operazione::Chiudi, 0, {}});
    // Total and steps survive closing, so a test can still read them; the next Apri resets both.
    m_aperto = false;
}

int RegistratoreAvanzamento::Conta(Operazione operazione) const
{
    return int(std::count_if(m_chiamate.begin(), m_chiamate.end(),
                             [operazione](const Chiamata &c) { return c.operazione == operazione; }));
}

} // namespace vorkan::test
