#pragma once

// The rows of the drug-test page's substances as the drug-test readers name them, and the
// marking of a row from a reader's result text.

#include <QString>
#include <QStringList>

namespace vorkan::forms {
class PaginaTestDroghe;
}

namespace vorkan::instruments {

struct TXMLCassetteType;

// The grid's rows: 0 MDMA, 1 OPI, 2 MTD, 3 MET, 4 AMP, 5 COC, 6 HTC (cannabinoids), 7 BUP
// (only with the practice setting BUPRENORFINA).
enum RigaSostanza { RigaMDMA, RigaOPI, RigaMTD, RigaMET, RigaAMP, RigaCOC, RigaHTC, RigaBUP };

// The row of a DIA Reader analyte name ("MOP 300", "THC 50", ...), compared whole and with
// its letter case; -1 for a name of no row.
int RigaAnalitaDIAReader(const QString &nome);
// The row of a Diana or DxLink analyte code ("MOP", "THC", ...), exact; -1 for any other.
int RigaCodiceAnalita(const QString &codice);

// A reader's result text, by an explicit table: NEG, NEGATIVO, NEGATIVE negative; POS,
// POSITIVO, POSITIVE, NON NEGATIVO positive; letter case, surrounding blanks and one final
// "." ignored. Any other text is Ignoto, a blank one Vuoto.
enum class EsitoSostanza { Negativo, Positivo, Ignoto, Vuoto };
EsitoSostanza ClassificaEsitoSostanza(const QString &testo);

// Marks the page's substance from the result text: the negative mark or the positive one; a
// blank text, an unknown one or a row the page lacks changes nothing. An unknown text is
// appended to ignoti as "<substance>: <text>".
void SegnaEsitoSostanza(forms::PaginaTestDroghe &pagina, int riga, const QString &testo, QStringList &ignoti);

// The page's column of analyte pictures, from the cassette's analytes that have a row of the
// page. A picture that is not a JPEG, or beyond the limits of CaricaImmagineJpeg, leaves its
// cell empty and is named in avvisi.
void MostraImmaginiAnaliti(forms::PaginaTestDroghe &pagina, const TXMLCassetteType &cassetta, QStringList &avvisi);

} // namespace vorkan::instruments
