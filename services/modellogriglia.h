#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <vector>

// The table that list fillers write into and grids show: a group title and the column
// titles as header data, then the data rows. Pictures are image numbers and colours RGB
// values in roles of its own; the widget side turns them into icons and brushes.
namespace vorkan::services {

enum RuoloGriglia {
    RuoloImmagine = Qt::UserRole + 1, // int: the picture of the cell's image list
    RuoloImmagineDestra,              // int: a second picture, right-aligned
    RuoloColore,                      // uint: the cell's background as 0xRRGGBB
    RuoloGrassetto,                   // bool: the cell's text in bold
    RuoloData,                        // QDate: the date the cell shows or stands for
    RuoloNumero,                      // qint64: a number the cell carries besides its text
    RuoloCodice,                      // qint64: the code of the row's record, in its code column
    // Read by the document exports of every grid, and by the grids' views for the span:
    RuoloUnione,       // int: the columns the cell spans, itself included
    RuoloAllineamento, // int: the cell's Qt::Alignment in the office copies
    // Read by the document exports of the grids that set a print title, and only of them:
    RuoloDimensioneCarattere, // int: the cell's font size in points
    RuoloTitoloStampa,        // header data of column 0: the title row above the column titles
    RuoloSenzaIntestazione,   // header data of column 0: true when the column titles are not printed
    RuoloAltezzaTitolo,       // header data of column 0: the title row's least height, in rows
};

class TModelloGriglia : public QAbstractTableModel
{
public:
    explicit TModelloGriglia(QObject *parent = nullptr);

    // Sets the group title and the column titles (the number of columns); the rows go.
    void ImpostaIntestazione(const QString &titolo, const QStringList &colonne);
    QString Titolo() const { return m_titolo; }
    QStringList TitoliColonne() const { return m_colonne; }
    // The title row a list print puts above its table, merged over every column, bold in
    // the font size given (0: the document's). Setting it makes the exports render the
    // cells' colours, bold and font sizes too; the grids that never set it print their
    // texts with only their merges and alignment. The row is at least altezzaInRighe rows
    // high.
    void ImpostaTitoloStampa(const QString &titolo, int dimensioneCarattere, int altezzaInRighe = 1);
    // The column titles are left out of the print (a list that repeats them as rows).
    void OmettiIntestazioneStampa() { m_senzaIntestazione = true; }

    // Removes every data row.
    void Svuota();
    // Appends an empty row and returns its number.
    int AggiungiRiga();
    // Inserts an empty row before the given one.
    void InserisciRiga(int riga);
    void RimuoviRiga(int riga);
    // A grid with no rows shows one empty row.
    void AssicuraRigaVuota();
    // Whether the row has no text in any cell.
    bool RigaVuota(int riga) const;

    QString Testo(int riga, int colonna) const;
    void ImpostaTesto(int riga, int colonna, const QString &testo);
    // A date as "dd/mm/yyyy" with the date in its role; no date (or the zero date) is an
    // empty cell.
    void ImpostaData(int riga, int colonna, const QDate &data);
    QVariant Dato(int riga, int colonna, int ruolo) const;
    void ImpostaDato(int riga, int colonna, int ruolo, const QVariant &valore);
    // The cells of columns da..a of another grid's row, every role, in place of this row's.
    void CopiaCelle(int riga, const TModelloGriglia &origine, int rigaOrigine, int da, int a);

    // Sorts the rows by the columns in turn, each in its direction: dates by their date
    // role, numbers carried by their number role, other cells by their text.
    void OrdinaPerColonne(const QList<QPair<int, Qt::SortOrder>> &chiavi);
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;
    // The order the rows are in, as the grid's arrow shows it: the last sort's first key, or
    // what the filler read (-1: no column, as a new heading leaves it).
    void ImpostaOrdine(int colonna, Qt::SortOrder verso);
    int ColonnaOrdine() const { return m_colonnaOrdine; }
    Qt::SortOrder VersoOrdine() const { return m_versoOrdine; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valore, int ruolo = Qt::EditRole) override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    using Cella = QHash<int, QVariant>;
    Cella *cella(int riga, int colonna);
    const Cella *cella(int riga, int colonna) const;

    QString m_titolo;
    QStringList m_colonne;
    QString m_titoloStampa;
    int m_dimensioneTitolo = 0;
    int m_altezzaTitolo = 1;
    bool m_conTitoloStampa = false;
    bool m_senzaIntestazione = false;
    int m_colonnaOrdine = -1;
    Qt::SortOrder m_versoOrdine = Qt::AscendingOrder;
    std::vector<std::vector<Cella>> m_righe;
};

// The background and bold column of a data row: white on odd rows, 0xF1F5FA on even ones.
struct ColoreRiga {
    unsigned rgb = 0xFFFFFF;
    bool grassetto = false;
};
ColoreRiga ColoraRigheGriglia(int riga, int colonna, int colonnaGrassetto);
// The rows of a grid of one header row coloured so in the model's roles, which the screen
// and the office copies both read; a bold cell stays bold.
void ColoraRigheModello(TModelloGriglia &griglia, int colonnaGrassetto);

} // namespace vorkan::services
