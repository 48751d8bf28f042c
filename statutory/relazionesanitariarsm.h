#pragma once

#include "statutory/oggetti_allegato3b.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::core {
class Database;
}

// The San Marino anonymous health report: its items, the screen field and full PDF form
// name of each value, and the values the yearly 2008 object gives them.
namespace vorkan::statutory {

// One value: its screen field, the full name of its form field and its starting value.
struct CampoRelazioneRsm {
    QString campo;
    QString nomePdf;
    QString valore;
};

// One item as the window shows it: its tab (0 to 2), the section caption that starts
// before it (empty when none), its label and its one or two (males, females) values.
struct VoceRelazioneRsm {
    int scheda = 0;
    QString sezione;
    QString etichetta;
    QList<CampoRelazioneRsm> campi;
};

// The items in screen order with the values of dati; the inspection date as "dd/mm/yyyy",
// empty when null.
QList<VoceRelazioneRsm> VociRelazioneSanitariaRsm(const TOggetto_Allegato3B_2008 &dati,
                                                  const QDate &sopralluogo);

// True when dati counts workers whose judgement is not defined or suspended (codes 0 and 11).
bool GiudiziNonDefinitiRsm(const TOggetto_Allegato3B_2008 &dati);

// The date of the company's latest inspection in the period da to a, null when none.
QDate UltimoSopralluogo(int azienda, const QDate &da, const QDate &a, core::Database *db = nullptr);

} // namespace vorkan::statutory
