/*
 * Takes the current moment from g_orologioFisso when that is valid, else from the system clock,
 * and derives today's date and the date of issue from it.
 */
#include "core/base/orologio.h"

#include "core/base/date.h"
#include "core/base/globali.h"

#include <cstdlib>

namespace vorkan::core {

namespace {

// Invalid: the system clock.
QDateTime g_orologioFisso;

} // namespace

QDateTime Adesso() { return g_orologioFisso.isValid() ? g_orologioFisso : QDateTime::currentDateTime(); }

QDate Oggi() { return Adesso().date(); }

QDateTime AdessoDiSistema() { return QDateTime::currentDateTime(); }

void FissaFusoOrarioDiSistema()
{
    // A TZ that is already set, even to an empty text, is left alone.
    if (!std::getenv("TZ"))
        ::setenv("TZ", ":/etc/localtime", 1);
}

void ImpostaOrologio(const QDateTime &momento) { g_orologioFisso = momento; }

QString DataEmissioneStampa(const QDate &dataVisita)
{
    switch (SceltaDataStampa) {
    case TSceltaDataStampa::DataOdierna:
        // Goes through Oggi, so a fixed clock also fixes the printed date.
        return FormattaData(u"dd/mm/yyyy"_qs, false, Oggi());
    case TSceltaDataStampa::DataVisitaMedica:
        return FormattaData(u"dd/mm/yyyy"_qs, true, dataVisita);
    case TSceltaDataStampa::DataVuota:
        break;
    }
    return {};
}

} // namespace vorkan::core
