#pragma once

// An instrument's pick-up of one file in a folder, timed against QDir's raw listing of the
// same folder.

#include "bench/misura.h"

#include <QDir>
#include <QStringList>

namespace vorkan::bench {

// cerca() is the pick-up, giving the file found; the folder holds attesi files.
template<class Cerca>
void ConfrontaConElenco(benchmark::State &state, const QString &cartella, int attesi, Cerca &&cerca, Misura &esito)
{
    Misura m;
    auto nostro = [&] {
        const Cronometro c;
        const QString trovato = cerca();
        m.Aggiungi(true, c);
        if (trovato.isEmpty())
            state.SkipWithError("nessun file");
    };
    auto grezzo = [&] {
        const Cronometro c;
        const QStringList voci = QDir(cartella).entryList(QDir::Files, QDir::NoSort);
        m.Aggiungi(false, c);
        if (voci.size() != attesi)
            state.SkipWithError("elenco incompleto");
    };
    ConfrontaPercorsi(state, m, grezzo, nostro, "entryList_ms");
    esito = m;
}

} // namespace vorkan::bench
