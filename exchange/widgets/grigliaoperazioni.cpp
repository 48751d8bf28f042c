#include "exchange/widgets/grigliaoperazioni.h"

#include "core/ui/griglieesito.h"

namespace vorkan::exchange {

void GrigliaOperazioni::ScriviEsito(const QString &testo, bool successo, bool mantieniRiga)
{
    core::ScriviEsitoGriglia(m_griglia, testo, successo, mantieniRiga);
}

void GrigliaOperazioni::ScriviFase(const QString &testo, bool mantieniRiga)
{
    core::ScriviRigaGriglia(m_griglia, testo, mantieniRiga);
}

void GrigliaOperazioni::ScriviPercentuale(const QString &testo) { core::ScriviColonnaGriglia(m_griglia, testo); }

void GrigliaOperazioni::ScriviEsitoFase(bool successo) { core::ScriviIconaEsito(m_griglia, successo); }

void GrigliaOperazioni::AggiungiRiga() { core::AggiungiRigaGriglia(m_griglia); }

} // namespace vorkan::exchange
