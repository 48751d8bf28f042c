#pragma once

#include <QString>

namespace vorkan::core {
class Database;
}

namespace vorkan::services {

// Whether the company has been taken to the portable copy (AZIENDE.OFFLINE), so that its
// records may not be edited here; or whether that could not be read, which no caller takes
// for "not exported".
enum class StatoEsportazioneAzienda { Aperta, Esportata, NonLeggibile };
struct EsportazioneAzienda {
    StatoEsportazioneAzienda stato = StatoEsportazioneAzienda::Aperta;
    QString errore; // with NonLeggibile: the table's message (core::MessaggioTabellaNonLetta)
    bool Aperta() const { return stato == StatoEsportazioneAzienda::Aperta; }
};

// On the portable copy itself (the practice setting OFFLINE of the loaded
// settings row) every company is open; so is a code 0 and a company
// that is not there (the window that opens it tells that). nullptr is the data module's
// database.
EsportazioneAzienda AziendaEsportata(int codiceAzienda, core::Database *db = nullptr);

// What a command refused for an exported company tells.
inline const QString MessaggioAziendaEsportata =
    u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;

} // namespace vorkan::services
