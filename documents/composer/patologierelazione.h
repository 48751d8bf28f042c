#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::records {
class TR_Vis_Normopatologia;
}

// The pathology summary of the health report: 65 lines of the medical visits' pathology
// checklist, grouped by organ system, each counting the different employees that showed
// it. Six side columns give three lines each; a side value counts on its own line only.
namespace vorkan::documents {

struct RigaPatologia {
    int gruppo;
    const char16_t *testo;
    // A yes/no mark, or a side column with the value it counts.
    bool (records::TR_Vis_Normopatologia::*segno)() const;
    int (records::TR_Vis_Normopatologia::*lato)() const;
    int valoreLato;
    bool Vale(const records::TR_Vis_Normopatologia &p) const;
};

constexpr int NumeroRighePatologie = 65;
constexpr int NumeroGruppiPatologie = 10;
extern const std::array<RigaPatologia, NumeroRighePatologie> RighePatologie;
// "   APPARATO CARDIOVASCOLARE" and the other headings, in writing order.
extern const std::array<const char16_t *, NumeroGruppiPatologie> GruppiPatologie;

// The tally of one report: employees are told apart by their code.
class ConteggioPatologie
{
public:
    void Aggiungi(int codiceDipendente, const records::TR_Vis_Normopatologia &patologie);
    int Conta(int riga) const { return int(m_dipendenti[size_t(riga)].size()); }

    // The summary under its heading: for each group with a count, an empty line (the
    // group's separator), the heading and its lines with a count (the line text and the
    // count in three characters). A group without counts writes nothing.
    struct Voce {
        enum Tipo { Separatore, Gruppo, Riga } tipo;
        QString testo;
    };
    QList<Voce> Voci() const;

private:
    std::array<QSet<int>, NumeroRighePatologie> m_dipendenti;
};

// The plain-text summary: two empty lines, the star ruler, "  Patologie", the star
// ruler, then the groups with a count.
QStringList TestoRiepilogoPatologie(const ConteggioPatologie &conteggio);
// Two blanks and 69 "*".
QString RigaAsterischi();

} // namespace vorkan::documents
