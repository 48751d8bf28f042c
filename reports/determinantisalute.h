#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::core {
class Database;
}

// The health-determinants report of one company, some of its sites and one year: the age
// and sex of the employees and, from each one's latest medical visit of the year, blood
// pressure, body mass, smoking, alcohol, fruit and vegetables and physical activity.
// CalcolaStatistiche fills it once; GeneraDocumento writes it on its template.
namespace vorkan::reports {

// A description met among the visits and how many counted visits carry it.
struct VoceDeterminante {
    QString testo;
    int conta = 0;
};
using TListaVociDeterminanti = QList<VoceDeterminante>;

enum ClassePressione : int { Ipertesi, BorderLine, Normotesi, PressioneNonRilevata };
enum ClasseFumo : int { FumoNonRilevato, Fumatore, NonFumatore, ExFumatore };
enum ClasseAttivita : int { AttivitaNonRilevata, AttivitaSotto2, AttivitaDa2a35, AttivitaDa35a5, AttivitaDa5 };
// Index of the body-mass counter kept for an index in no class.
inline constexpr int ImcNonRilevato = 8;

// The class of a visit's systolic and diastolic pressure, tested in this order.
ClassePressione ClasseDellaPressione(int massima, int minima);
// The band of the weekly hours of physical activity.
ClasseAttivita ClasseDellAttivita(double ore);

class TDeterminantiSalute
{
public:
    TDeterminantiSalute(int codiceAzienda, int anno, core::Database *db = nullptr);

    // Fills every text and counter for the sites given (no condition on the sites when the
    // list is empty). Meant once per object: the visit counters add up. A company that
    // does not exist or a failed read is the Esito.
    [[nodiscard]] core::Esito CalcolaStatistiche(const QList<int> &stabilimenti);
    // The visit counters: each employee once, with his latest medical visit of the year
    // that is not extraordinary. The personal history comes joined to the visits; a doctor
    // user counts only the visits he sees.
    [[nodiscard]] core::Esito CalcolaPressionePerEta(int codiceAzienda, int anno, const QList<int> &stabilimenti);

    // Writes the report on a copy of the DOCX template: the document at destinazione
    // (formato 1) or the PDF there with the extension ".PDF" and the filled document
    // beside it with the document extension (formato 2); the result is then opened.
    [[nodiscard]] core::Esito GeneraDocumento(const QString &modello, const QString &destinazione, int formato) const;

    int CodiceAzienda = 0;
    int Anno = 0;
    // Employees by age band (under 16, 16-17, 18-19, by decade, 80 and over) and sex.
    std::array<int, 10> FasceEtaMaschi{};
    std::array<int, 10> FasceEtaFemmine{};
    // Years; meaningful only with employees counted.
    double EtaMedia = 0;
    std::array<int, 4> Pressione{};  // by ClassePressione
    std::array<int, 9> Imc{};        // classes 0 to 7 of core::ClassiImc, then ImcNonRilevato
    std::array<int, 4> Fumo{};       // by ClasseFumo
    std::array<int, 5> Attivita{};   // by ClasseAttivita
    // Drinker classes in the order first met, told apart without regard to case.
    TListaVociDeterminanti Alcol;
    // Portions a day written with two digits at least, sorted by that text.
    TListaVociDeterminanti Frutta;
    // The employee statistics' warnings; the report does not show them.
    QStringList Avvisi;
    QString NomeDottore;
    QString Specializzazione;
    QString SecondaRiga;
    QString Firma;
    QString NomeMedicoAzienda;
    QString NomeAzienda;
    QString IndirizzoAzienda;
    QString StabilimentoAzienda;
    QString AttivitaAzienda;

    int TotaleDipendenti() const;
    core::Database *db() const { return m_db; }

private:
    core::Database *m_db;
};

} // namespace vorkan::reports
