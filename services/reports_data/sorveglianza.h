#pragma once

#include "core/filters/filtri_dipendente.h"
#include "services/reports_data/dottorevisite.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::core {
class Database;
}

// The yearly surveillance counts of a company (and production unit): workers in service
// and under surveillance, fitness judgements, alcohol and drug checks, occupational
// diseases. Sex is TR_Dipendente::GetSessoMF (0 unknown, 1 male, 2 female). The
// employees come from the company's list narrowed by the caller's criterion; the site,
// when not 0, narrows the company's visits to those of its departments. Workers are told
// apart by their code. A failed read adds its line to the error list and returns false,
// with the outputs untouched; nullptr is the data module's database.
namespace vorkan::services::reports {

// The workers a count met without a sex recorded, whom no total by sex holds: name by
// employee code.
using SenzaSesso = QMap<int, QString>;

struct ContatoriSesso {
    int maschi = 0;
    int femmine = 0;
    bool operator==(const ContatoriSesso &) const = default;
};

struct LavoratoriAttivi {
    ContatoriSesso attivi;
    ContatoriSesso sorvegliati;
    SenzaSesso senzaSesso;
};
// Active at the date (allaData) or in the date's year, and of these those under
// health surveillance (SOR_SAN).
[[nodiscard]] bool ContaLavoratoriAttivi(int azienda, const core::TFiltroDipendente &criterio, bool allaData,
                                         const QDate &data, LavoratoriAttivi &conta, QStringList &errori,
                                         core::Database *db = nullptr);

struct SorvegliatiAlleDate {
    ContatoriSesso al31Dicembre;
    ContatoriSesso al30Giugno;
    SenzaSesso senzaSesso;
};
// Employees under surveillance in service on 31 December and on 30 June of the year.
[[nodiscard]] bool ContaLavoratoriSorvegliatiAlleDate(int azienda, const core::TFiltroDipendente &criterio, int anno,
                                                      SorvegliatiAlleDate &conta, QStringList &errori,
                                                      core::Database *db = nullptr);

struct MalattiaProfessionale {
    QString testo; // IDENT + " - " + DES_MAL
    QString identificativo;
    QString descrizione;
    ContatoriSesso conta;
    bool operator==(const MalattiaProfessionale &) const = default;
};
// The occupational diseases of the medical visits, dated in the period: one disease,
// date and identifier of one worker counts once. The counts are added to conta and
// malattie, the workers without a sex to senzaSesso.
[[nodiscard]] bool ContaMalattieProfessionali(int azienda, const core::TFiltroDipendente &criterio, int sito,
                                              const DottoreVisite &dottore, const QDate &da, const QDate &a,
                                              ContatoriSesso &conta, QList<MalattiaProfessionale> &malattie,
                                              SenzaSesso &senzaSesso, QStringList &errori,
                                              core::Database *db = nullptr);

struct GiudiziIdoneita {
    ContatoriSesso visitati;
    // Fitness code 0 to 11 by sex index.
    std::array<std::array<int, 3>, 12> giudizi{};
    QStringList avvisi;
    SenzaSesso senzaSesso;
};
// The newest medical visit of the period of every worker (not excluded from the
// communication with saltaEsclusi) by its fitness code; a temporary judgement moves
// 2 and 10 to 6, 3 to 7, 4 to 5, 8 to 9.
[[nodiscard]] bool ContaGiudiziIdoneita(int azienda, const core::TFiltroDipendente &criterio, int sito,
                                        const DottoreVisite &dottore, bool saltaEsclusi, const QDate &da,
                                        const QDate &a, GiudiziIdoneita &conta, QStringList &errori,
                                        core::Database *db = nullptr);

struct ControlliAlcolDroghe {
    ContatoriSesso drogheControllati, droghePositivi, drogheConfermati, drogheInviatiSert, drogheDipendenze;
    ContatoriSesso alcolControllati, alcolNonIdonei, alcolInviatiCentro, alcolDipendenze;
};
// The drug and alcohol checks of the medical visits of the period not excluded
// from the communication; sex unknown counts as male.
[[nodiscard]] bool ContaControlliAlcolDroghe(int azienda, const core::TFiltroDipendente &criterio, int sito,
                                             const DottoreVisite &dottore, const QDate &da, const QDate &a,
                                             ControlliAlcolDroghe &conta, QStringList &errori,
                                             core::Database *db = nullptr);

// One risk outside the statutory list, under its description, "=" and the sex letter.
struct AltroRischio {
    QString chiave;
    int visitati = 0;
    int esposti = 0;
    int prescrizioni = 0;
    int nonIdonei = 0;
    bool operator==(const AltroRischio &) const = default;
};

using MatriceRischi = std::array<std::array<int, 3>, 27>;

struct RischiEsposizioni {
    // By statutory risk code (RischiAllegato3B) and sex index.
    MatriceRischi esposti{}, visitati{}, prescrizioni{}, nonIdonei{};
    // The subject and visited matrices before the cap at the caller's totals.
    MatriceRischi espostiNonLimitati{}, visitatiNonLimitati{};
    // Sorted by key.
    QList<AltroRischio> altri;
    // Workers touched by risks outside the list, each counted once.
    ContatoriSesso altriEsposti, altriVisitati, altriPrescrizioni, altriNonIdonei;
    SenzaSesso senzaSesso;
};

// The caller's worker and visited totals, which cap the matrices.
struct TotaliRischi {
    ContatoriSesso lavoratori;
    ContatoriSesso visitati;
};

// The exposures of the employees under surveillance: the newest medical visit (not
// excluded) from da (the first visit when null) to a (31 December when null), its risks
// and judgements; without a visit the employee's own risks when in service at year end.
[[nodiscard]] bool ContaRischiEsposizioni(int azienda, const core::TFiltroDipendente &criterio, int anno, int sito,
                                          const DottoreVisite &dottore, const QDate &da, const QDate &a,
                                          const TotaliRischi &totali, RischiEsposizioni &conta, QStringList &errori,
                                          core::Database *db = nullptr);

} // namespace vorkan::services::reports
