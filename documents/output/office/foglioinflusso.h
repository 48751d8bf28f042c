#pragma once

#include "documents/output/office/pacchetto.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

// The streamed writing of a sheet: rows written past a sheet's last row are kept as
// compact cells outside the sheet's tree and written straight into the sheet's XML when
// the workbook is saved; their texts go the same way into the shared strings. Whatever
// reads the sheet's tree gets them parsed into it first (TPacchetto::AccodaInFlusso).
namespace vorkan::documents::excel {

// What a text written into a cell becomes, by Excel's entry rules (TExcel::ScriviCella):
// "'..." text, "=..." a formula, an integer or decimal (point or comma) a number,
// dd/mm/yyyy a date, anything else text; a cell formatted "@" keeps the text as given.
struct VoceCella {
    enum class Tipo { Vuota, Testo, Formula, Numero, Data };
    Tipo tipo = Tipo::Vuota;
    QString testo;     // the text, or the formula as the file keeps it
    double numero = 0; // a number
    QDate data;        // a date
};
// formulaLocale: the formula is in the user's language (";" between arguments, decimal
// comma); otherwise as Value takes it (";" between arguments).
VoceCella LeggiVoce(const QString &testo, bool formatoTesto, bool formulaLocale);

// A date and time as Excel's serial number.
double SerialeData(const QDateTime &t, bool data1904);
// A number as a cell's <v> keeps it: the shortest text that reads back the same.
QByteArray TestoValore(double valore);
// The value as a whole number, when it is one below 10^15 in size (every such double is
// exact, and its digits are its text in every form a sheet writes).
bool ValoreIntero(double valore, qint64 &intero);
// The widest line of a text, in characters.
qsizetype CaratteriRigaPiuLunga(const QString &testo);

// Text escaped as pugixml writes a text node (UTF-8; it ends at a NUL).
void AccodaTestoXml(QByteArray &xml, const QString &testo);

// Shared strings added after those in the part's tree, in order.
class TStringheInFlusso final : public TContenutoInFlusso
{
public:
    // primo: how many strings the tree holds, the index of the first one added here.
    explicit TStringheInFlusso(int primo)
        : m_primo(primo)
    { }
    // The index of the new string.
    int Aggiungi(const QString &testo);
    int Totale() const { return m_primo + m_quante; }
    void Scrivi(QByteArray &xml) const override { xml.append(m_xml); }

private:
    int m_primo;
    int m_quante = 0;
    QByteArray m_xml;
};

// Rows of a sheet past the last row of its tree, in order, each with its cells in order.
class TRigheInFlusso final : public TContenutoInFlusso
{
public:
    enum class Tipo : char { Vuota, Stringa, Numero, Formula };
    struct Cella {
        int colonna = 0;
        int stile = 0;
        // Stringa: the shared string's index; Formula: where its text starts in m_formule.
        int valore = 0;
        // Stringa: the characters of its widest line; Formula: the length of its text.
        int lunghezza = 0;
        double numero = 0;
        Tipo tipo = Tipo::Vuota;
        // The cell had its style when its value came: "s" comes before "t", as in the tree.
        bool stilePrima = false;
    };

    bool Vuoto() const { return m_righe.empty(); }
    int PrimaRiga() const { return m_righe.empty() ? 0 : m_righe.front().numero; }
    int UltimaRiga() const { return m_righe.empty() ? 0 : m_righe.back().numero; }

    // A new cell at the end of row riga (which must not come before the last one).
    Cella &AggiungiCella(int riga, int colonna, int stile);
    void ImpostaFormula(Cella &cella, const QString &formula);
    // The cell; nullptr when the rows kept here do not hold it.
    Cella *Trova(int riga, int colonna);
    template<class F> void PerOgniCella(F &&f)
    {
        for (size_t i = 0; i < m_righe.size(); ++i) {
            const size_t fine = i + 1 < m_righe.size() ? m_righe[i + 1].prima : m_celle.size();
            for (size_t k = m_righe[i].prima; k < fine; ++k)
                f(m_righe[i].numero, m_celle[k]);
        }
    }

    void Scrivi(QByteArray &xml) const override;

private:
    struct Riga {
        int numero;
        size_t prima; // its first cell in m_celle
    };
    std::vector<Riga> m_righe;
    std::vector<Cella> m_celle;
    QByteArray m_formule; // escaped
};

} // namespace vorkan::documents::excel
