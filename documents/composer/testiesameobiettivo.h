#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::records {
class TR_Vis_Normopatologia;
}

// The objective examination of a visit as text: the anthropometric values and the
// findings per body system, full and minimal.
namespace vorkan::documents {

class ContestoComposizione;
class MembriVisita;

// A body system of the examination, in the documents' fixed order.
struct ApparatoEsame {
    QString (records::TR_Vis_Normopatologia::*testo)() const;
    QString titolo;    // the rich text's heading
    QString etichetta; // the text's label
    bool secondario;   // left out of the text under VarianteEsameObiettivoSenzaApparatiSecondari
    bool vistaUdito;   // left out under VarianteEsameObiettivoSenzaVistaUdito
};
const std::array<ApparatoEsame, 11> &ApparatiEsame();

// A measured value in decimal, 0 as a missing value ("..." or nothing), then the unit.
QString ValoreMisurato(int valore, const QString &unita);
// The body-mass index "#0.00" when the practice prints it and weight and height are
// measured; empty otherwise.
QString IndiceMassaCorporea(ContestoComposizione &contesto, MembriVisita &membri);

// The text with every CR LF turned into one blank when unaRiga is set.
QString TestoSuUnaRiga(const QString &testo, bool unaRiga);
// Appends "Altezza: ... cm Peso: ... Kg ..." as one line.
void TestoValoriAntropometrici(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe);
// The anthropometric line (followed by a line break) to both lists, then the body
// systems: every one to righe, those with findings to righeMinimali.
void TestoEsameObiettivo(ContestoComposizione &contesto, MembriVisita &membri, bool unaRiga, QStringList &righe,
                         QStringList &righeMinimali);

} // namespace vorkan::documents
