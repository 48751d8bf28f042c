#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

// The visit's judgement as the certificate and the medical record state it.
struct GiudizioIdoneitaVisita {
    // The judgement's entry is a fitness text ConvertiTestoIdoneita knows.
    bool riconosciuto = false;
    // Its standard wording (feminine on request) with " per gg." and GG_IDO when set; an
    // unknown entry as stored; no entry at all "..." (or nothing, NO_PUNTINI).
    QString testo;
    QString giorni; // " per gg." + GG_IDO, or empty
    bool vuoto = false;
    QString dataEspressione; // DAT_ESP_IDO dd/mm/yyyy through ValoreOPuntini
    QString lavoroNotturno;  // TestoIdoneitaLavoroNotturno of IDO_LVN
    QString note;            // NOT_IDO_NEW trimmed
};
GiudizioIdoneitaVisita LeggiGiudizioIdoneita(records::TR_Visita &visita, bool femminile);

// The judgement sentence, then the night-work line and the notes line when set.
void TestoGiudizioIdoneita(records::TR_Visita &visita, bool femminile, bool dataGiudizio, QStringList &lista);

} // namespace vorkan::documents
