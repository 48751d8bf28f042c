#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

// The plain-text pieces of the health report's template that no other section owns: the
// company header, the standard introduction and notes to the company, and the
// vaccinations of the period.
namespace vorkan::documents {

struct IntestazioneAzienda {
    QString nome;
    // IND_LEG, CAP_LEG, COM_LEG and "(" PRO_LEG ")", two blanks apart.
    QString indirizzo;
    // One line per site, CR LF between them.
    QString stabilimenti;
    QString attivita;
};
// The sites are the given ones in their order; without any, the company's only site, or
// of several the one named "Stabilimento principale" (none: empty). A failed read of the
// sites is the Esito.
core::Esito GetIntestazioneAziendaStabilimenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                               IntestazioneAzienda &intestazione);

void GeneraTestoIntroduzioneRelazione(QStringList &righe, const records::TR_Azienda &azienda, const QDate &da,
                                      const QDate &a);
void GeneraTestoComunicazioniAzienda(QStringList &righe);

struct TVaccinazione {
    QString nome;
    QString descrizione;
    QDate data;
    bool operator==(const TVaccinazione &) const = default;
};
using TListaVaccinazioni = QList<TVaccinazione>;

// The vaccinations of the company's visits dated in the period (every one when the period
// is not a valid range), but none whose vaccine names COVID in any letter case, of
// employees on the given sites: "<name> - <vaccine> (dd/mm/yyyy)" appended to righe, which
// is then sorted ignoring case; vaccinazioni, when given, gets them in date order.
core::Esito GeneraTestoVaccinazioniRelazione(int codiceAzienda, const QList<int> &stabilimenti, QStringList &righe,
                                             const QDate &da, const QDate &a,
                                             TListaVaccinazioni *vaccinazioni = nullptr,
                                             core::Database *db = nullptr);

// A date of the report's texts, "dd/mm/yyyy" (empty for no date).
QString DataRelazione(const QDate &data);
// The caption of the progress display, its count and time texts hidden; nothing
// without avanzamento.
void DidascaliaRelazione(bool avanzamento, const QString &testo);

// The progress display open from "Inizio elaborazione" and closed however the report ends.
class AvanzamentoRelazione
{
public:
    AvanzamentoRelazione();
    ~AvanzamentoRelazione();
    AvanzamentoRelazione(const AvanzamentoRelazione &) = delete;
    AvanzamentoRelazione &operator=(const AvanzamentoRelazione &) = delete;
};

// Sorts alphabetically ignoring letter case, in Italian (stable).
void OrdinaTesti(QStringList &testi);
// x sorts before y in that order.
bool PrimaDi(const QString &x, const QString &y);

} // namespace vorkan::documents
