#pragma once

#include "core/base/esito.h"
#include "documents/output/office/pacchetto.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace vorkan::documents {

namespace excel {
class TLibroExcel;
class TRigheInFlusso;
class TStringheInFlusso;
} // namespace excel

// A spreadsheet (XLSX, or an .xls through LibreOffice) worked on at file level in the
// way callers drove Excel: Range and Cells address the active sheet, the column
// operations the first one. Load and save failures are kept as text for GetErrore.
class TExcel
{
public:
    // Opens the workbook (an .xls is converted to XLSX first and written back as .xls).
    [[nodiscard]] core::Esito Create(const QString &file);
    // A new workbook of one sheet, "Dati dipendente"; it has no file until SalvaConNome.
    [[nodiscard]] core::Esito CreaNuovo();
    QString GetErrore() const { return m_errori.join(u"\r\n"_qs); }
    QString File() const { return m_file; }

    // The value as text, as Excel's reads on an Italian system: "1234,5", "12/05/2014",
    // a formula's result. After changes LibreOffice recalculates the workbook first.
    [[nodiscard]] core::Esito LeggiCella(int riga, int colonna, QString &valore);
    [[nodiscard]] core::Esito LeggiRange(const QString &indirizzo, QString &valore);

    // Writing follows Excel's entry rules: "'..." text, "=..." a formula, an integer or
    // decimal (point or comma) a number, dd/mm/yyyy a date, anything else text; a cell
    // formatted "@" keeps the text as given. Other values go in as they are.
    [[nodiscard]] core::Esito ScriviCella(const QString &indirizzo, const QString &testo);
    [[nodiscard]] core::Esito ScriviRange(const QString &indirizzo, const QVariant &valore);
    [[nodiscard]] core::Esito ScriviCellaRigaColonna(int riga, int colonna, const QVariant &valore);
    // Rows of texts from the cell (riga, colonna) of the active sheet on, each as
    // ScriviCella takes it; for grids of any size. Rows past the sheet's last one are
    // streamed: kept as compact cells and written straight into the sheet's XML when the
    // workbook is saved. CentraCella and AdattaColonne work on them as they are; any
    // other reading or formatting of the sheet takes them into its tree first.
    [[nodiscard]] core::Esito ScriviRighe(int riga, int colonna, const QList<QStringList> &righe);
    // The used part of the active sheet from A1, every cell as LeggiCella reads it; rows
    // and columns past the last value are left out.
    [[nodiscard]] core::Esito LeggiFoglio(QList<QStringList> &righe);
    // A formula in the user's language (";" between arguments, decimal comma).
    [[nodiscard]] core::Esito ScriviFormula(int riga, int colonna, const QString &formula);
    // The cell of a sheet found by name, whichever sheet is active.
    [[nodiscard]] core::Esito ScriviCellaFoglio(const QString &foglio, const QString &testo, const QString &cella);

    [[nodiscard]] core::Esito CentraCella(const QString &indirizzo);
    // The format in Excel's or the Italian form ("#.##0,00").
    [[nodiscard]] core::Esito ImpostaFormatoNumero(const QString &indirizzo, const QString &formato);
    // Columns of the first sheet ("A:A"): the column and the cells it holds.
    [[nodiscard]] core::Esito ImpostaFormatoColonna(const QString &colonne, const QString &formato);
    // Widths of the first sheet's columns from prima to ultima (cells or columns), from
    // the longest text each shows.
    [[nodiscard]] core::Esito AdattaColonne(const QString &prima, const QString &ultima);
    // Top alignment, wrapping, the number format "0" (numero), the font's name and size
    // when given and bold, then one merged cell over the range.
    [[nodiscard]] core::Esito FormattaIntervallo(const QString &prima, const QString &ultima, bool grassetto,
                                                 int dimensione, const QString &nomeFont, bool numero);
    // Height in points of a row of the active sheet.
    [[nodiscard]] core::Esito AltezzaRiga(int riga, double altezza);

    // A whole row before riga of the active sheet: cells, merges, row heights, formula
    // references of every sheet and defined name, and pictures below it move down; the
    // new row takes the formatting of the row above. With altezza > 0 it gets that height.
    [[nodiscard]] core::Esito InserisciRiga(int riga, double altezza = 0);

    // Saves over the opened file, in its format.
    [[nodiscard]] core::Esito Salva();
    // Saves under a new name: ".xlsx" as it is, any other name as Excel 97 through
    // LibreOffice. The old file is replaced only by a complete new one.
    [[nodiscard]] core::Esito SalvaConNome(const QString &file);

private:
    core::Esito caricamento(const QString &motivo);
    core::Esito salvataggio(const core::Esito &e);
    core::Esito cella(const QString &indirizzo, QString &parte, int &riga, int &colonna);
    core::Esito area(const QString &indirizzo, QString &parte, int &r1, int &c1, int &r2, int &c2);
    core::Esito scriviTesto(const QString &parte, int riga, int colonna, const QString &testo, bool formulaLocale);
    core::Esito scriviTesto(excel::TLibroExcel &libro, const QString &parte, int riga, int colonna,
                            const QString &testo, bool formulaLocale);
    core::Esito scriviValore(const QString &parte, int riga, int colonna, const QVariant &valore);
    core::Esito leggi(const QString &parte, int riga, int colonna, QString &valore);
    core::Esito ricalcola();
    core::Esito scrivi(const QString &file, bool xls);
    // Ready for saving: formulas without cached values, full calculation on load.
    void preparaSalvataggio();
    void modificato() { m_modificato = true; m_calcolatoValido = false; }
    QString parteAttiva();
    QString nessunLibro() const;
    // The streamed rows of the sheet part while they are still outside its tree.
    excel::TRigheInFlusso *righeInFlusso(const QString &parte);
    bool scriviRigheInFlusso(const QString &parte, int riga, int colonna, const QList<QStringList> &righe);
    bool centraInFlusso(const QString &indirizzo);
    void azzeraFlussi();

    TPacchetto m_pacchetto;
    TPacchetto m_calcolato; // LibreOffice's recalculated copy
    bool m_aperto = false;
    bool m_modificato = false;
    bool m_calcolatoValido = false;
    bool m_xls = false;
    QString m_file;
    QStringList m_errori;
    // The rows streamed into one sheet part and the strings they added.
    QString m_parteRighe;
    std::shared_ptr<excel::TRigheInFlusso> m_righe;
    QString m_parteStringhe;
    std::shared_ptr<excel::TStringheInFlusso> m_stringhe;
    // The centred style derived from each style: cell styles are only ever added.
    QHash<int, int> m_stiliCentrati;
};

} // namespace vorkan::documents
