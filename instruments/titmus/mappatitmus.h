#pragma once

// The cell map of the Titmus window: every cell that shows a value of the Titmus record,
// with the grid, place and merge it takes and the way it reads and writes the record, and
// the fixed labels of the score sheet. Loading and storing both walk the one map.

#include <QChar>
#include <QList>
#include <QString>

#include <vector>

namespace vorkan::records {
class TR_Vis_Titmus;
}

namespace vorkan::instruments {

// The nine grids, in the order the window builds them.
enum GrigliaTitmus { TL, TL2, TV, TV2, TI, TI2, CV, CV2, VIS, NumeroGriglieTitmus };

struct CellaTitmus {
    enum Tipo { Flag, Acuita, Elemento, Visus, Totale, Nota };
    int griglia, colonna, riga, fine;
    Tipo tipo;
    // Flag.
    bool (*leggiFlag)(const records::TR_Vis_Titmus &) = nullptr;
    void (*scriviFlag)(records::TR_Vis_Titmus &, bool) = nullptr;
    // Acuita and Elemento: the record's own group and the position in it; the key letter.
    QList<bool> &(*gruppo)(records::TR_Vis_Titmus &) = nullptr;
    int indice = 0;
    QChar chiave = {};
    // Visus and Totale.
    int (*leggiIntero)(const records::TR_Vis_Titmus &) = nullptr;
    void (*scriviIntero)(records::TR_Vis_Titmus &, int) = nullptr;
    // Nota.
    QString (*leggiTesto)(const records::TR_Vis_Titmus &) = nullptr;
    void (*scriviTesto)(records::TR_Vis_Titmus &, const QString &) = nullptr;
    // What the messages call the cell ("Test Lontano visus dx").
    QString descrizione = {};

    bool Spunta() const { return tipo == Flag || tipo == Acuita || tipo == Elemento; }
    // The largest value the column holds (Visus and Totale).
    int Massimo() const { return tipo == Visus ? 255 : 32767; }
};

struct EtichettaTitmus {
    int griglia, colonna, riga, fine;
    QString testo;
};

// In the grids' order, the main grid before its side grid, so that the notes come in the
// order of the note check's lines.
const std::vector<CellaTitmus> &MappaCelleTitmus();
// The fixed labels and the merged empty ranges; a side-grid row with no cell and no label
// is merged across by the window.
const std::vector<EtichettaTitmus> &EtichetteTitmus();

} // namespace vorkan::instruments
