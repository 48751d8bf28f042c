#pragma once

#include "statutory/comunicazioniinail.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/tabelletipologiche.h"

#include <QString>
#include <QStringList>

// One production unit of the INAIL communication, filled from the yearly figures.
namespace vorkan::statutory {

// Every "À" becomes "A" and every "°" goes, as INAIL's reader wants the copied texts.
QString PulisciTestoInail(const QString &testo);

// Appends a unit to uscita and increments contatore (start it at -1), which then holds
// the new unit's index; copies the identification of INAIL's unit at indiceInail and
// writes the company's figures from oggetto. numeroDalMedico says the head counts were
// filled in by the physician ("SI"). A disease whose code fails the check or is not in
// tabelle is left out with its message appended to messaggi, for the caller to show.
// Throws inail::ErroreXml when INAIL's unit cannot be read (no unit at that index, an
// element that is not one text).
void CompilaUnitaProduttiva(const TOggetto_Allegato3B_2016 &oggetto,
                            const inail::TXMLComunicazioniUnitaProduttive &inail, int indiceInail, int &contatore,
                            inail::TXMLComunicazioniUnitaProduttive &uscita, bool numeroDalMedico,
                            const TabelleTipologiche &tabelle, QStringList &messaggi);

} // namespace vorkan::statutory
