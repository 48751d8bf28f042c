/*
 * Turns what the drug-test readers write, analyte names and result texts, into rows and marks of
 * the visit's drug-test page. A name or code is first looked up as a row number; the row then goes
 * to the page with the classified result or with the decoded picture. Nothing is kept between
 * calls, and texts or pictures that cannot be used are collected in the caller's lists.
 */
#include "instruments/droghe/analiti.h"

#include "core/services/immagini.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "instruments/droghe/testdroghe.h"

#include <QImage>

#include <array>

namespace vorkan::instruments {

namespace {

// Holds up to four spellings of one row. Shorter lists are filled up with null pointers, which is
// why RigaAnalitaDIAReader tests each pointer before comparing.
struct NomiRiga {
    RigaSostanza riga;
    std::array<const char16_t *, 4> nomi;
};

// The DIA Reader's analyte names of each row.
constexpr NomiRiga kNomiDIAReader[] = {
    {RigaMDMA, {u"MDMA 500", u"MDMA"}},
    {RigaOPI, {u"MOR 300", u"MOR", u"MOP 500", u"MOP 300"}},
    {RigaMTD, {u"MTD 300", u"MTD"}},
    {RigaMET, {u"MET 500", u"MET"}},
    {RigaAMP, {u"AMP 500", u"AMP"}},
    {RigaCOC, {u"COC 300", u"COC"}},
    {RigaHTC, {u"THC 50", u"THC"}},
    {RigaBUP, {u"BUP", u"BUP 10"}},
};

// The analyte codes of Diana and DxLink, in the rows' order.
constexpr const char16_t *kCodici[] = {u"MDMA", u"MOP", u"MTD", u"MET", u"AMP", u"COC", u"THC", u"BUP"};

} // namespace

int RigaAnalitaDIAReader(const QString &nome)
{
    for (const NomiRiga &r : kNomiDIAReader)
        for (const char16_t *n : r.nomi)
            if (n && nome == QStringView(n))
                return r.riga;
    return -1;
}

int RigaCodiceAnalita(const QString &codice)
{
    // The position in kCodici is the row itself: THC stands at index 6, which is RigaHTC.
    // Reordering the codes or the enum alone would mark the wrong substance.
    for (int r = 0; r < int(std::size(kCodici)); ++r)
        if (codice == QStringView(kCodici[r]))
            return r;
    return -1;
}

EsitoSostanza ClassificaEsitoSostanza(const QString &testo)
{
    // Traced: " neg . " becomes "NEG .", loses its full stop to become "NEG ", and needs the
    // second trim to match "NEG".
    QString t = testo.trimmed().toUpper();
    if (t.endsWith(u'.'))
        t.chop(1);
    t = t.trimmed();
    // A lone "." is empty by now although the original was not blank, so it counts as Ignoto and
    // is reported instead of being passed over as Vuoto.
    if (t.isEmpty())
        return testo.trimmed().isEmpty() ? EsitoSostanza::Vuoto : EsitoSostanza::Ignoto;
    for (const char16_t *n : {u"NEG", u"NEGATIVO", u"NEGATIVE"})
        if (t == QStringView(n))
            return EsitoSostanza::Negativo;
    for (const char16_t *p : {u"POS", u"POSITIVO", u"POSITIVE", u"NON NEGATIVO"})
        if (t == QStringView(p))
            return EsitoSostanza::Positivo;
    return EsitoSostanza::Ignoto;
}

void SegnaEsitoSostanza(forms::PaginaTestDroghe &pagina, int riga, const QString &testo, QStringList &ignoti)
{
    if (!pagina.HaSostanza(riga))
        return;
    switch (ClassificaEsitoSostanza(testo)) {
    case EsitoSostanza::Negativo: pagina.SegnaSostanza(riga, false); break;
    case EsitoSostanza::Positivo: pagina.SegnaSostanza(riga, true); break;
    // Collected and not shown, so that the caller can name all the unknown results in one message.
    case EsitoSostanza::Ignoto: ignoti.append(pagina.NomeSostanza(riga) + u": "_qs + testo.trimmed()); break;
    case EsitoSostanza::Vuoto: break;
    }
}

void MostraImmaginiAnaliti(forms::PaginaTestDroghe &pagina, const TXMLCassetteType &cassetta, QStringList &avvisi)
{
    QList<std::pair<int, QImage>> immagini;
    for (const TXMLAnalyteType &analita : cassetta.Analyte) {
        const int riga = RigaAnalitaDIAReader(analita.Name);
        if (!pagina.HaSostanza(riga) || analita.Image.testo.isEmpty())
            continue;
        QImage immagine;
        if (!core::CaricaImmagineJpeg(analita.Image.testo, immagine)) {
            avvisi.append(u"L'immagine dell'analita %1 non è un'immagine JPEG valida."_qs.arg(analita.Name));
            continue;
        }
        immagini.append({riga, immagine});
    }
    pagina.MostraImmaginiAnaliti(immagini);
}

} // namespace vorkan::instruments
