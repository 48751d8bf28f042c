#pragma once

#include "core/base/notificatore.h"

#include <QString>

// The main window's three kinds of message: an information, an error and a Si/No question.
namespace vorkan::shell {

inline void Informa(const QString &testo, const QString &dettagli = {})
{
    core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Informazioni, dettagli);
}

inline void Errore(const QString &testo, const QString &dettagli = {})
{
    core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Errore, dettagli);
}

inline const QString MessaggioAziendaEsportata =
    u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;

// True when answered Si.
inline bool Conferma(const QString &domanda)
{
    return core::MostraMessaggio(domanda, {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda) == core::mbSi;
}

} // namespace vorkan::shell
