#pragma once

#include "documents/output/office/pacchetto.h"

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <vector>

// A SpreadsheetML workbook inside an office package: addresses, sheets, cells, shared
// strings and styles, read and written at file level.
namespace vorkan::documents::excel {

inline constexpr int kRigheMax = 1048576;
inline constexpr int kColonneMax = 16384;

QString NomeColonna(int colonna);
// 0 when the text is no column name.
int NumeroColonna(const QString &nome);
QString NomeCella(int riga, int colonna);

// An address of the Range kind: "B2", "A1:C3", "A:C", "5:9", with "Foglio2!" or
// "'Dati dipendente'!" before it. Whole columns take every row, whole rows every column.
struct Area {
    QString foglio;
    int riga1 = 0, colonna1 = 0, riga2 = 0, colonna2 = 0;
};
bool LeggiArea(const QString &indirizzo, Area &area);

// A number as Excel's value reads on an Italian system: decimal comma, no grouping.
QString TestoNumero(double valore);
// A serial date as "dd/mm/yyyy", with " hh:mm:ss" when it has a time of day.
QString TestoData(double seriale, bool data1904);
// Whether a number format code shows a date or a time.
bool IsFormatoData(int idFormato, const QString &codice);
// An Italian-style code ("#.##0,00") as the file keeps it ("#,##0.00"); others as given.
QString FormatoDaLocale(const QString &codice);

class TLibroExcel
{
public:
    explicit TLibroExcel(TPacchetto &pacchetto) : m_p(pacchetto) {}

    // The workbook part and its sheets are there and well formed.
    bool Valido();
    QString ParteLibro();
    pugi::xml_node Libro(); // <workbook>
    QStringList Fogli();
    // The worksheet part of a sheet by name (ignoring case) or by place (from 0).
    QString ParteFoglio(const QString &nome);
    QString ParteFoglio(int indice);
    QString NomeFoglio(const QString &parte);
    int FoglioAttivo();
    pugi::xml_node Foglio(const QString &parte); // <worksheet>
    // The worksheet without the rows a streamed writer keeps outside its tree (see
    // TPacchetto::AccodaInFlusso), for that writer.
    pugi::xml_node FoglioSenzaFlusso(const QString &parte);

    // Rows and cells by number, added in their order when crea is set.
    static pugi::xml_node Riga(pugi::xml_node foglio, int riga, bool crea);
    static pugi::xml_node Cella(pugi::xml_node foglio, int riga, int colonna, bool crea);
    // The style a new cell takes: its row's, else its column's.
    static int StileNuovaCella(pugi::xml_node foglio, pugi::xml_node riga, int colonna);

    // The value of a cell as text, as Excel's Value reads; the cached result of a formula.
    QString Valore(const pugi::xml_node &cella);
    static bool HaFormula(const pugi::xml_node &cella) { return bool(cella.child("f")); }

    // Indexed once per workbook object: keep one object for work over many cells.
    QString StringaCondivisa(int indice);
    int AggiungiStringaCondivisa(const QString &testo);
    // The shared-string part, added (with its relationship and type) when crea is set;
    // empty when there is none.
    QString ParteStringheCondivise(bool crea);

    // Styles: a cell's xf, the number format code of an xf, and a copy of an xf changed
    // by the callback (an equal one already there is reused).
    pugi::xml_node Stili(); // <styleSheet>
    int IdFormatoStile(int stile);
    QString CodiceFormato(int idFormato);
    int IdFormato(const QString &codice);
    int StileDerivato(int stile, const std::function<void(pugi::xml_node xf)> &modifica);
    int FontDerivato(int font, const std::function<void(pugi::xml_node font)> &modifica);
    pugi::xml_node Font(int indice);

    // A part the workbook refers to by relationship type suffix ("/styles").
    QString ParteCollegata(const QString &tipo);
    TPacchetto &Pacchetto() { return m_p; }

private:
    pugi::xml_node condivise(bool crea);
    const std::vector<pugi::xml_node> &indiceCondivise();

    TPacchetto &m_p;
    std::vector<pugi::xml_node> m_condivise;
    bool m_indiceCondivise = false;
    // Found once per object, as the shared strings are.
    QString m_parteLibro;
    pugi::xml_node m_stili;
};

// Element orders of the schema's sequences we add to.
extern const std::vector<const char *> kOrdineFoglio;
extern const std::vector<const char *> kOrdineLibro;
extern const std::vector<const char *> kOrdineStili;

} // namespace vorkan::documents::excel
