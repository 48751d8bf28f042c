#pragma once

#include "core/base/esito.h"

#include <QString>

#include <pugixml.hpp>

#include <optional>

namespace vorkan::documents {

// What a cell's format step changes; unset members stay as they are.
struct FormatoCella {
    std::optional<int> dimensione;   // points
    std::optional<bool> grassetto;
    std::optional<int> allineamento; // 0 left, 1 centre, 2 right, 3 justified
    std::optional<int> sfondo;       // a colour as Word's automation gives it (0xBBGGRR, or a theme value)
    std::optional<double> larghezza; // points
    // Single line spacing and no space before or after the cell's paragraphs.
    bool azzeraSpaziatura = false;
    std::optional<QString> carattere; // the font's name
};

// A table of a Word document. Rows and cells count from 1; a cell's number counts the
// cells left in its row after merges. A row or cell past the end fails naming the
// document and the table.
class TTabellaWord
{
public:
    int ContaRighe() const;
    // A new last row with the cells and properties of the last one and no text.
    [[nodiscard]] core::Esito AggiungiRiga();
    // The same, placed before row riga.
    [[nodiscard]] core::Esito InserisciRigaPrima(int riga);
    [[nodiscard]] core::Esito EliminaRiga(int riga);
    [[nodiscard]] core::Esito ContaCelle(int riga, int &celle) const;
    // Appends the text at the end of the cell ("\r\n" starts a paragraph).
    [[nodiscard]] core::Esito ScriviCella(int riga, int colonna, const QString &testo);
    QString TestoCella(int riga, int colonna) const;
    // Merges cells da to a of the row into da.
    [[nodiscard]] core::Esito UnisciCelle(int riga, int da, int a);
    [[nodiscard]] core::Esito FormattaCella(int riga, int colonna, const FormatoCella &formato);
    // Formats every cell of a row.
    [[nodiscard]] core::Esito FormattaRiga(int riga, const FormatoCella &formato);
    // The row exactly punti high.
    [[nodiscard]] core::Esito ImpostaAltezzaRiga(int riga, double punti);
    // The row at least as high as it is now (its text may make it grow).
    [[nodiscard]] core::Esito ImpostaAltezzaMinimaRiga(int riga);
    // Outer and inner borders as single half-point lines of the colour (a Word colour
    // value), no diagonals and no shadow.
    void ImpostaBordiTabella(int colore);
    // Table numero (from 1) nested in a cell.
    [[nodiscard]] core::Esito TabellaAnnidata(int riga, int colonna, int numero, TTabellaWord &annidata) const;

    pugi::xml_node Nodo() const { return m_tbl; }

private:
    friend class TDocumentoWord;
    core::Esito errore(const QString &cosa) const;
    core::Esito riga(int r, pugi::xml_node &tr) const;
    core::Esito cella(int r, int c, pugi::xml_node &tc) const;

    void apri(pugi::xml_node tbl, const QString &file, const QString &nome);

    pugi::xml_node m_tbl;
    QString m_file;
    QString m_nome; // "3", or "3 (annidata 1)"
    // The row found last: the fillers walk down the table, and counting every row from
    // the top made a long table quadratic. Forgotten when rows are removed or inserted.
    mutable pugi::xml_node m_cursore;
    mutable int m_rigaCursore = 0;
};

} // namespace vorkan::documents
