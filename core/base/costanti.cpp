#include "core/base/costanti.h"

namespace vorkan::core {

const std::array<TPeriodicita, 18> ElencoPeriodicita = {{
    {u"MENSILE", 30, 1, u"UNO"},
    {u"BIMESTRALE", 60, 2, u"DUE"},
    {u"TRIMESTRALE", 90, 3, u"TRE"},
    {u"SEMESTRALE", 180, 6, u"SEI"},
    {u"ANNUALE", 365, 12, u"DODICI"},
    {u"BIENNALE", 730, 24, u"VENTIQUATTRO"},
    {u"TRIENNALE", 1095, 36, u"TRENTASEI"},
    {u"QUADRIENNALE", 1460, 48, u"QUARANTOTTO"},
    {u"QUINQUENNALE", 1825, 60, u"SESSANTA"},
    {u"QUADRIMESTRALE", 120, 4, u"QUATTRO"},
    {u"PENTAMESTRALE", 150, 5, u"CINQUE"},
    {u"EPTAMESTRALE", 210, 7, u"SETTE"},
    {u"OTTAMESTRALE", 240, 8, u"OTTO"},
    {u"ENNAMESTRALE", 270, 9, u"NOVE"},
    {u"DECAMESTRALE", 300, 10, u"DIECI"},
    {u"UNDECAMESTRALE", 330, 11, u"UNDICI"},
    {u"SESSENNALE", 2190, 72, u"SETTANTADUE"},
    {u"DECENNALE", 3650, 120, u"CENTOVENTI"},
}};

const std::array<const char16_t *, 6> StatiDipendenteEsclusi = {u"LICENZ", u"SOSPES", u"PENS", u"DECED", u"DIMESSO", u"CESSATO"};

const std::array<const char16_t *, 29> TipiOperazioneGiornale = {
    u"",
    u"Inserimento Azienda",
    u"Aggiornamento Azienda",
    u"Cancellazione Azienda",
    u"Inserimento Reparto",
    u"Aggiornamento Reparto",
    u"Cancellazione Reparto",
    u"Inserimento Dipendente",
    u"Aggiornamento Dipendente",
    u"Cancellazione Dipendente",
    u"Inserimento Visita",
    u"Aggiornamento Visita",
    u"Cancellazione Visita",
    u"Esportazione Archivio",
    u"Importazione Archivio",
    u"Inserimento Tabella Base",
    u"Aggiornamento Tabella Base",
    u"Cancellazione Tabella Base",
    u"Esportazione Xls Visite",
    u"Importazione Xls Visite",
    u"Backup",
    u"Esportazione aziende da Fisso a Portatile",
    u"Importazione aziende da Portatile a Fisso",
    u"Invio email",
    u"Upload file",
    u"Invio Veltra",
    u"Bonifica dipendenti cartelle",
    u"Accorpamento cartelle dipendente",
    u"Cancellazione cartelle dipendente",
};

const std::array<const char16_t *, 4> TipiOperazioneSlave = {u"", u"I", u"U", u"D"};
const std::array<const char16_t *, 4> EsitiAllineamento = {u"", u"O", u"E", u"W"};

} // namespace vorkan::core
