#pragma once

#include "core/base/esito.h"
#include "services/reports_data/sorveglianza.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

// The employee figures of a company's health report: how many are under surveillance,
// how many were visited in the period, how the surveilled split by age band. The
// employees are the company's (every state), or only those whose department lies on one
// of the given sites. A female is GetSessoMF 2; every other sex counts as male. The
// routines only add to the caller's counters; employees are told apart by their code.
// A read that fails is the routine's Esito, with nothing added.
namespace vorkan::documents {

using services::reports::ContatoriSesso;

// "Periodo relazione non impostato correttamente."
QString MessaggioPeriodoRelazione();
// Both dates set and the end not before the start.
bool IsPeriodoRelazione(const QDate &da, const QDate &a);

struct DipendentiSorveglianza {
    ContatoriSesso soggetti;
    ContatoriSesso nonSoggetti;
    ContatoriSesso attivi;
};
// The employees active in the reference date's year (a medical visit that year, else
// the state and dates; suspended is not active), those of them subject to surveillance
// (all of them when soloSorveglianza is false, else those marked SOR_SAN) and those not
// marked. With the flag off an unmarked employee is therefore subject and not subject.
core::Esito ContaDipendentiSorveglianza(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                        const QDate &dataRiferimento, bool soloSorveglianza,
                                        DipendentiSorveglianza &conta);

// The employees with a medical visit dated in the period, whatever their state; each
// counts once.
core::Esito ContaDipendentiVisitati(records::TR_Azienda &azienda, const QList<int> &stabilimenti, const QDate &da,
                                    const QDate &a, ContatoriSesso &visitati);

enum class FasciaEta { Sotto16, Da16a17, Da18a19, Da20a29, Da30a39, Da40a49, Da50a59, Da60a69, Da70a79, Da80 };
constexpr int NumeroFasceEta = 10;

struct StatisticheEta {
    std::array<ContatoriSesso, NumeroFasceEta> fasce{};
    // Years; 0 when nobody was counted.
    double etaMedia = 0;
    ContatoriSesso &Fascia(FasciaEta f) { return fasce[size_t(f)]; }
    const ContatoriSesso &Fascia(FasciaEta f) const { return fasce[size_t(f)]; }
};
// The employees active in the reference date's year (and marked SOR_SAN with
// soloSorveglianza) by age band, the age in completed years at the reference date (0
// without a birth date). Every employee of the bands under 16 and 80 and over adds its
// warning line to avvisi. The mean age leaves out the employees without a birth date.
core::Esito CalcolaStatisticheDipendenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                         const QDate &dataRiferimento, StatisticheEta &statistiche,
                                         QStringList &avvisi, bool soloSorveglianza);

// The report period of the print options "RELAZIONE": the year's 1 January to its
// 31 December (to today in the current year), or without a year the stored dates. Both
// stay untouched when no such row exists; a read that fails is the Esito.
core::Esito GetPeriodoRelazione(QDate &da, QDate &a, core::Database *db = nullptr);

// The three figures as one block of lines for the template (subject, not subject and
// visited, then the eight age bands from 16 to 79), referred to the end of the stored
// period. Nothing is added without the options row or without its company data option.
// With avanzamento the progress display shows each count's caption.
core::Esito GeneraTestoStatisticheDipendenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                             bool avanzamento, QStringList &righe);

// The figures that both writers of the block show.
struct FigureStatistiche {
    DipendentiSorveglianza sorveglianza;
    ContatoriSesso visitati;
    StatisticheEta eta;
};
// The three counts as both writers take them: subject to surveillance only, referred to
// the period end. caption: the progress caption before each count, when given.
core::Esito ContaFigureStatistiche(records::TR_Azienda &azienda, const QList<int> &stabilimenti, const QDate &da,
                                   const QDate &a, FigureStatistiche &figure, QStringList &avvisi,
                                   bool avanzamento);

// A count line: label, total, " (", males, " maschi", " e ", females, " femmine)."; every
// figure in three characters.
QStringList PartiRigaConteggio(const QString &etichetta, const ContatoriSesso &c);
// The labels of the eight written age bands, from 16-17 to 70-79.
const QStringList &EtichetteFasceEta();

} // namespace vorkan::documents
