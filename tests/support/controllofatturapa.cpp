/*
 * Checks a written FatturaPA invoice and returns its failures as lines of text. ControllaFatturaPA
 * runs the schema, then loads the XML and hands it to Regole, which computes on integers scaled by
 * 100000000 so that no binary rounding enters. Regole works in order: lines and contribution
 * blocks fill the sums by rate, the summaries are compared with those sums, and the total and the
 * payments build on the summaries. RaccoltaFatturePA adds the check that spans several files, for
 * repeated names and progressives.
 */
#include "tests/support/controllofatturapa.h"

#include "tests/support/databasetemporaneo.h"
#include "tests/support/validazioneschema.h"

#include <QDate>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <optional>

namespace vorkan::test {

namespace {

// Decimal amounts at eight decimals, the most the schema allows (quantities).
__extension__ typedef __int128 Intero;
constexpr int kDecimali = 8;
// 1.00 is held as 100000000, and a product of two such values carries sixteen decimals: 100.00 x
// 22.00 becomes 22000000000000000000, more than 64 bits can hold, so Intero needs its 128.
constexpr Intero kUno = 100000000;
constexpr Intero kCentesimo = kUno / 100;

QString Testo(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }

// Reads the digits one by one, never through a double. Empty text, a plus sign, a comma, more than
// eight decimals or a point without digits on both sides give nothing.
std::optional<Intero> Decimale(const QString &t)
{
    static const QRegularExpression forma(u"^(-?)([0-9]+)(?:\\.([0-9]{1,8}))?$"_qs);
    const QRegularExpressionMatch m = forma.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    Intero v = 0;
    for (QChar c : m.captured(2))
        v = v * 10 + c.digitValue();
    // Padding on the right brings every value to the same scale: "1.5" has the decimals "5",
    // padded to "50000000", and v ends as 150000000. Without decimals the padding is eight zeros.
    QString decimali = m.captured(3);
    decimali = decimali.leftJustified(kDecimali, u'0');
    for (QChar c : decimali)
        v = v * 10 + c.digitValue();
    return m.captured(1).isEmpty() ? v : -v;
}

// a / b rounded half away from zero.
Intero Dividi(Intero a, Intero b)
{
    const bool negativo = (a < 0) != (b < 0);
    const Intero aa = a < 0 ? -a : a, bb = b < 0 ? -b : b;
    // Half the divisor is added before the truncating division, on absolute values so that
    // negatives mirror positives. 1.005 in cents is (100500000 + 500000) / 1000000 = 101, and
    // -1.005 gives -101. b must not be zero.
    const Intero q = (aa + bb / 2) / bb;
    return negativo ? -q : q;
}

// An amount at eight decimals rounded to cents, still at eight decimals.
Intero Centesimi(Intero v) { return Dividi(v, kCentesimo) * kCentesimo; }

// v x percentage / 100, both at eight decimals, rounded to cents.
Intero PercentualeAlCentesimo(Intero v, Intero percentuale) { return Dividi(v * percentuale, kUno * 100 * kCentesimo) * kCentesimo; }

Intero Assoluto(Intero v) { return v < 0 ? -v : v; }

QString Scrivi(Intero v)
{
    const bool negativo = v < 0;
    v = Assoluto(Centesimi(v)) / kCentesimo;
    QString cifre;
    // Runs at least once, so zero still gives a digit. Padded to three digits, 5 cents become
    // "005" and then "0.05".
    do {
        cifre.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v > 0);
    cifre = cifre.rightJustified(3, u'0');
    return (negativo ? u"-"_qs : QString()) + cifre.left(cifre.size() - 2) + u'.' + cifre.right(2);
}

// Gathers the failures of one file in the order found. Reporting one does not stop the check, so a
// file can break several rules in one run.
class Controllo
{
public:
    void Fallisce(const QString &regola, const QString &elemento, const QString &cosa)
    {
        m_errori << regola + u' ' + elemento + u": "_qs + cosa;
    }
    // The value of an amount or rate of two decimals (or two to eight); nothing when it is
    // no number at all.
    std::optional<Intero> Importo(pugi::xml_node n, const QString &elemento, int massimo = 2)
    {
        // A missing element reads as empty text, so an absent amount is also reported under
        // "formato" and yields nothing.
        const QString t = Testo(n);
        static const QRegularExpression due(u"^-?[0-9]+\\.[0-9]{2}$"_qs);
        static const QRegularExpression otto(u"^-?[0-9]+\\.[0-9]{2,8}$"_qs);
        // A malformed amount is still read where it can be, so that only this rule fails.
        if (!(massimo == 2 ? due : otto).match(t).hasMatch()) {
            Fallisce(u"formato"_qs, elemento, u"\""_qs + t + u"\" non ha la forma 0.00"_qs);
            // "12,50" is reported but still returns 12.50, and so does "12.5"; text such as "abc"
            // returns nothing, and the callers then skip the tests that need the value.
            return Decimale(QString(t).replace(u',', u'.'));
        }
        return Decimale(t);
    }
    QStringList m_errori;
};

QString Elemento(const char *nome, int indice) { return QString::fromLatin1(nome) + u'[' + QString::number(indice) + u']'; }

// The rate and nature of a line, block or summary, with Natura exactly when the rate is 0.
std::optional<Intero> AliquotaNatura(Controllo &c, pugi::xml_node n, const QString &elemento, const QString &regola)
{
    const std::optional<Intero> aliquota = c.Importo(n.child("AliquotaIVA"), elemento + u"/AliquotaIVA"_qs);
    if (!aliquota)
        return aliquota;
    // A failure on Natura still returns the rate, so the caller keeps the amount in its sums and
    // later rules do not fail because of it.
    const bool natura = !n.child("Natura").empty();
    if (*aliquota == 0 && !natura)
        c.Fallisce(regola, elemento + u"/Natura"_qs, u"manca con AliquotaIVA 0.00"_qs);
    if (*aliquota != 0 && natura)
        c.Fallisce(regola, elemento + u"/Natura"_qs, u"presente con AliquotaIVA "_qs + Scrivi(*aliquota));
    return aliquota;
}

// The order of the steps matters: the summaries can be judged only after all lines and blocks have
// filled the sums, and the payments only after withholding, stamp duty and total are read. Missing
// parents are null nodes in pugixml, whose children read as empty, so no step tests for them.
void Regole(Controllo &c, const pugi::xml_document &doc, const QString &file)
{
    const pugi::xml_node radice = doc.document_element();
    const pugi::xml_node trasmissione = radice.child("FatturaElettronicaHeader").child("DatiTrasmissione");
    const QString codice = Testo(trasmissione.child("IdTrasmittente").child("IdCodice"));
    const QString progressivo = Testo(trasmissione.child("ProgressivoInvio"));
    const QString nome = QFileInfo(file).fileName();
    if (!nome.endsWith(u"_PROVA.xml"_qs)) {
        // codice comes from the file, so it is escaped before it enters the pattern. With codice
        // 01234567890, the name IT01234567890_0000A.xml passes only if ProgressivoInvio is 0000A.
        const QRegularExpression forma(u"^IT"_qs + QRegularExpression::escape(codice) + u"_([A-Z0-9]{1,5})\\.xml$"_qs);
        const QRegularExpressionMatch m = forma.match(nome);
        if (!m.hasMatch())
            c.Fallisce(u"00001"_qs, u"nome del file"_qs, nome + u" non è IT"_qs + codice + u"_<1-5 di A-Z 0-9>.xml"_qs);
        else if (m.captured(1) != progressivo)
            c.Fallisce(u"00001"_qs, u"ProgressivoInvio"_qs, progressivo + u" diverso dal nome "_qs + nome);
    }
    if (Testo(trasmissione.child("FormatoTrasmissione")) == u"FPR12"_qs
        && Testo(trasmissione.child("CodiceDestinatario")).size() != 7)
        c.Fallisce(u"00427"_qs, u"CodiceDestinatario"_qs,
                   Testo(trasmissione.child("CodiceDestinatario")) + u" non ha 7 caratteri sotto FPR12"_qs);

    const pugi::xml_node corpo = radice.child("FatturaElettronicaBody");
    const pugi::xml_node generali = corpo.child("DatiGenerali").child("DatiGeneraliDocumento");
    const pugi::xml_node beni = corpo.child("DatiBeniServizi");

    // Lines: total = price x quantity, natura, sums by rate.
    QMap<Intero, Intero> righePerAliquota, cassaPerAliquota;
    // Holds each rate once, from lines and blocks alike, so that a missing summary is reported
    // once per rate.
    QList<Intero> aliquoteUsate;
    Intero soggettiRitenuta = 0, righeN4 = 0;
    bool ritenuta = false;
    int i = 0;
    for (pugi::xml_node l : beni.children("DettaglioLinee")) {
        const QString e = Elemento("DettaglioLinee", ++i);
        const std::optional<Intero> prezzo = c.Importo(l.child("PrezzoUnitario"), e + u"/PrezzoUnitario"_qs, 8);
        // A line without Quantita counts as one unit; a Quantita that is present but unreadable
        // leaves this empty and skips the product test.
        std::optional<Intero> quantita = kUno;
        if (!l.child("Quantita").empty())
            quantita = c.Importo(l.child("Quantita"), e + u"/Quantita"_qs, 8);
        // The product is compared unrounded, at sixteen decimals, and may differ by up to 0.01.
        // 3.33333333 x 3 is 9.99999999, so a total of 10.00 passes and 10.02 fails.
        const std::optional<Intero> totale = c.Importo(l.child("PrezzoTotale"), e + u"/PrezzoTotale"_qs);
        if (prezzo && quantita && totale
            && Assoluto(*totale * kUno - *prezzo * *quantita) > kCentesimo * kUno)
            c.Fallisce(u"00423"_qs, e + u"/PrezzoTotale"_qs,
                       Scrivi(*totale) + u" invece di PrezzoUnitario x Quantita "_qs
                           + Scrivi(Dividi(*prezzo * *quantita, kUno)));
        const std::optional<Intero> aliquota = AliquotaNatura(c, l, e, u"00400"_qs);
        if (!aliquota || !totale)
            continue;
        righePerAliquota[*aliquota] += *totale;
        if (!aliquoteUsate.contains(*aliquota))
            aliquoteUsate << *aliquota;
        // The duty's lines bear no VAT (N4); a missing Natura is its own rule's failure.
        if (*aliquota == 0)
            righeN4 += *totale;
        if (Testo(l.child("Ritenuta")) == u"SI"_qs) {
            ritenuta = true;
            soggettiRitenuta += *totale;
        }
    }

    // Contribution blocks.
    i = 0;
    for (pugi::xml_node b : generali.children("DatiCassaPrevidenziale")) {
        const QString e = Elemento("DatiCassaPrevidenziale", ++i);
        const std::optional<Intero> al = c.Importo(b.child("AlCassa"), e + u"/AlCassa"_qs);
        const std::optional<Intero> base = c.Importo(b.child("ImponibileCassa"), e + u"/ImponibileCassa"_qs);
        const std::optional<Intero> importo =
            c.Importo(b.child("ImportoContributoCassa"), e + u"/ImportoContributoCassa"_qs);
        // No tolerance here: the amount must equal the percentage rounded to cents, so 4.00% of
        // 1000.00 is 40.00 and nothing else.
        if (al && base && importo && *importo != PercentualeAlCentesimo(*base, *al))
            c.Fallisce(u"00421"_qs, e + u"/ImportoContributoCassa"_qs,
                       Scrivi(*importo) + u" invece di "_qs + Scrivi(PercentualeAlCentesimo(*base, *al)));
        const std::optional<Intero> aliquota = AliquotaNatura(c, b, e, u"00413"_qs);
        if (!aliquota || !importo)
            continue;
        // Kept apart from the lines' sums, though the summary of the same rate must cover both. A
        // block at rate 0 does not add to righeN4.
        cassaPerAliquota[*aliquota] += *importo;
        if (!aliquoteUsate.contains(*aliquota))
            aliquoteUsate << *aliquota;
        if (Testo(b.child("Ritenuta")) == u"SI"_qs) {
            ritenuta = true;
            soggettiRitenuta += *importo;
        }
    }

    // Summaries: one per rate used, their taxable and VAT.
    QList<Intero> aliquoteRiepilogo;
    // Summed as the summaries state them, right or wrong, because the document total is compared
    // with these figures. A summary with an unreadable rate still counts.
    Intero imponibili = 0, imposte = 0;
    i = 0;
    for (pugi::xml_node r : beni.children("DatiRiepilogo")) {
        const QString e = Elemento("DatiRiepilogo", ++i);
        const std::optional<Intero> aliquota = AliquotaNatura(c, r, e, u"00429"_qs);
        const std::optional<Intero> imponibile = c.Importo(r.child("ImponibileImporto"), e + u"/ImponibileImporto"_qs);
        const std::optional<Intero> imposta = c.Importo(r.child("Imposta"), e + u"/Imposta"_qs);
        if (imponibile)
            imponibili += *imponibile;
        if (imposta)
            imposte += *imposta;
        if (!aliquota)
            continue;
        aliquoteRiepilogo << *aliquota;
        if (!aliquoteUsate.contains(*aliquota))
            c.Fallisce(u"00443"_qs, e, u"AliquotaIVA "_qs + Scrivi(*aliquota) + u" di nessuna linea"_qs);
        if (imponibile) {
            // value() gives 0 for a rate missing from a map, so a rate used only by a block works.
            // Two summaries of one rate are each compared with the whole sum, not with a share.
            const Intero atteso = righePerAliquota.value(*aliquota) + cassaPerAliquota.value(*aliquota);
            if (Assoluto(*imponibile - atteso) > kUno)
                c.Fallisce(u"00422"_qs, e + u"/ImponibileImporto"_qs,
                           Scrivi(*imponibile) + u" oltre 1.00 da linee e contributo "_qs + Scrivi(atteso));
            // Stricter than the tolerance above: 100.50 against 100.00 fails only here, while
            // 102.00 fails both tests.
            if (*imponibile != atteso)
                c.Fallisce(u"centesimi"_qs, e + u"/ImponibileImporto"_qs,
                           Scrivi(*imponibile) + u" invece di linee e contributo "_qs + Scrivi(atteso));
        }
        // Computed from the stated taxable amount, not from atteso, so a wrong taxable amount is
        // not reported again as wrong VAT. 22.00% of 100.00 must be 22.00.
        if (imponibile && imposta && *imposta != PercentualeAlCentesimo(*imponibile, *aliquota))
            c.Fallisce(u"00421"_qs, e + u"/Imposta"_qs,
                       Scrivi(*imposta) + u" invece di "_qs + Scrivi(PercentualeAlCentesimo(*imponibile, *aliquota)));
    }
    for (Intero a : aliquoteUsate)
        if (!aliquoteRiepilogo.contains(a))
            c.Fallisce(u"00443"_qs, u"DatiRiepilogo"_qs, u"manca per AliquotaIVA "_qs + Scrivi(a));

    // Withholding, stamp duty, totals.
    Intero importoRitenuta = 0, bollo = 0;
    const pugi::xml_node datiRitenuta = generali.child("DatiRitenuta");
    // Fails when just one of the two holds: an amount is marked SI, or the block exists.
    if (ritenuta != !datiRitenuta.empty())
        c.Fallisce(u"00411"_qs, u"DatiRitenuta"_qs,
                   ritenuta ? u"manca con linee soggette a ritenuta"_qs : u"presente senza linee soggette"_qs);
    if (!datiRitenuta.empty()) {
        const std::optional<Intero> importo =
            c.Importo(datiRitenuta.child("ImportoRitenuta"), u"DatiRitenuta/ImportoRitenuta"_qs);
        const std::optional<Intero> al =
            c.Importo(datiRitenuta.child("AliquotaRitenuta"), u"DatiRitenuta/AliquotaRitenuta"_qs);
        if (importo)
            importoRitenuta = *importo;
        // Skipped when nothing is marked SI: the base would be 0, and 00411 has already reported
        // the block.
        if (importo && al && ritenuta && *importo != PercentualeAlCentesimo(soggettiRitenuta, *al))
            c.Fallisce(u"00421"_qs, u"DatiRitenuta/ImportoRitenuta"_qs,
                       Scrivi(*importo) + u" invece di "_qs + Scrivi(PercentualeAlCentesimo(soggettiRitenuta, *al)));
    }
    if (const pugi::xml_node b = generali.child("DatiBollo"); !b.empty()) {
        const std::optional<Intero> importo = c.Importo(b.child("ImportoBollo"), u"DatiBollo/ImportoBollo"_qs);
        if (importo)
            bollo = *importo;
        // Both conditions must hold: exactly 2.00, and lines at rate 0 above 77.47. The limit
        // itself is not enough, so 77.47 fails and 77.48 passes.
        if (importo && (*importo != 2 * kUno || righeN4 <= Intero(7747) * kCentesimo))
            c.Fallisce(u"bollo"_qs, u"DatiBollo"_qs,
                       Scrivi(bollo) + u" con linee N4 di "_qs + Scrivi(righeN4) + u" (2.00 solo oltre 77.47)"_qs);
    }
    const std::optional<Intero> totale =
        c.Importo(generali.child("ImportoTotaleDocumento"), u"ImportoTotaleDocumento"_qs);
    // Withholding and stamp duty stay out of the document total and change only the amount to pay.
    if (totale && *totale != imponibili + imposte)
        c.Fallisce(u"totale"_qs, u"ImportoTotaleDocumento"_qs,
                   Scrivi(*totale) + u" invece di imponibili e imposte "_qs + Scrivi(imponibili + imposte));
    i = 0;
    for (pugi::xml_node p : corpo.child("DatiPagamento").children("DettaglioPagamento")) {
        const QString e = Elemento("DettaglioPagamento", ++i);
        const std::optional<Intero> importo = c.Importo(p.child("ImportoPagamento"), e + u"/ImportoPagamento"_qs);
        // Each payment is compared with the full amount due, not with a share of it. A total of
        // 100.00 with 20.00 withheld and 2.00 of stamp duty leaves 82.00.
        if (importo && totale && *importo != *totale - importoRitenuta + bollo)
            c.Fallisce(u"pagamento"_qs, e + u"/ImportoPagamento"_qs,
                       Scrivi(*importo) + u" invece di totale - ritenuta + bollo "_qs
                           + Scrivi(*totale - importoRitenuta + bollo));
        const QDate data = QDate::fromString(Testo(generali.child("Data")), Qt::ISODate);
        const pugi::xml_node scadenza = p.child("DataScadenzaPagamento");
        if (!scadenza.empty() && data.isValid()
            && QDate::fromString(Testo(scadenza), Qt::ISODate) < data)
            c.Fallisce(u"data"_qs, e + u"/DataScadenzaPagamento"_qs, Testo(scadenza) + u" prima della data"_qs);
    }
    // Placed outside the loop so that a bad date is reported once, and also when there are no
    // payments; the loop only skips its comparison.
    if (!QDate::fromString(Testo(generali.child("Data")), Qt::ISODate).isValid())
        c.Fallisce(u"data"_qs, u"Data"_qs, u"\""_qs + Testo(generali.child("Data")) + u"\" non è una data"_qs);
}

} // namespace

QString SchemaFatturaPA() { return PercorsoSorgente(u"data/FatturaPA_1.2.1a.xsd"_qs); }

QStringList ControllaFatturaPA(const QString &file)
{
    Controllo c;
    // A schema failure does not end the check: the rules still run, as long as pugixml can parse
    // the file.
    if (const std::string schema = ValidaSchemaFile(SchemaFatturaPA(), file); !schema.empty())
        c.Fallisce(u"schema"_qs, u"FatturaPA"_qs, QString::fromStdString(schema).trimmed());
    pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(file).constData())) {
        c.Fallisce(u"schema"_qs, file, u"illeggibile"_qs);
        return c.m_errori;
    }
    Regole(c, doc, file);
    return c.m_errori;
}

QStringList RaccoltaFatturePA::Aggiungi(const QString &file)
{
    // A file with failures is still collected; only a trial name or unreadable XML keeps it out.
    QStringList errori = ControllaFatturaPA(file);
    const QString nome = QFileInfo(file).fileName();
    if (nome.endsWith(u"_PROVA.xml"_qs))
        return errori;
    // Parsed again because ControllaFatturaPA returns only text; a parse failure is already among
    // errori.
    pugi::xml_document doc;
    if (!doc.load_file(QFile::encodeName(file).constData()))
        return errori;
    const pugi::xml_node trasmissione =
        doc.document_element().child("FatturaElettronicaHeader").child("DatiTrasmissione");
    const QString codice = Testo(trasmissione.child("IdTrasmittente").child("IdPaese"))
        + Testo(trasmissione.child("IdTrasmittente").child("IdCodice"));
    const QString progressivo = Testo(trasmissione.child("ProgressivoInvio"));
    // On a clash the first file keeps the entry and later ones are reported against it. Name and
    // progressive are tested apart, so adding one file twice gives two failures.
    if (const auto it = m_nomi.constFind(codice + u'/' + nome); it != m_nomi.cend())
        errori << u"00002 nome del file: "_qs + nome + u" già usato da "_qs + *it;
    else
        m_nomi.insert(codice + u'/' + nome, file);
    if (const auto it = m_progressivi.constFind(codice + u'/' + progressivo); it != m_progressivi.cend())
        errori << u"00002 ProgressivoInvio: "_qs + progressivo + u" già usato da "_qs + *it;
    else
        m_progressivi.insert(codice + u'/' + progressivo, file);
    return errori;
}

} // namespace vorkan::test
