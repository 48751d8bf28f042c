/*
 * Turns a printed invoice into a FatturaPA XML file. The data of the owner, the company and the
 * invoice are checked first; then the priced entries become lines, and the totals recomputed from
 * these lines must give the printed net amount. The same lines and totals fill the XML tree, whose
 * serialized bytes are validated against the schema and only then written. A failure at any of
 * these steps returns false with a reason. The stylesheet is copied last, once the invoice is in
 * place.
 */
#include "billing/fatturaelettronica.h"

#include "billing/schemafatturapa.h"
#include "core/files/documentoxml.h"

#include "records/company/azienda.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <pugixml.hpp>

namespace vorkan::billing {

using core::Money;
using services::reports::CalcoloFattura;

namespace {

// Bound to the prefix p, which only the root element carries; the schema leaves the inner elements
// without a prefix.
const QString kNamespace = u"http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2"_qs;
// The two payment types with a treatment of their own; all other values of TIP_PAG are handled as
// a bank transfer.
constexpr int kPagamentoRimessaDiretta = 2;
constexpr int kPagamentoRiba = 3;

// The decimal point is what XML decimals need, whatever the user's locale.
QString Importo(Money m) { return m.ToPointText(2); }
// A whole rate as the schema wants it, with two decimals: 22 becomes "22.00". The cast comes
// before the multiplication so that the product is computed in 64 bits.
QString Percentuale(int aliquota) { return Importo(Money::FromUnits(qint64(aliquota) * Money::kScala)); }
// An invalid date gives an empty text, so it can be passed to Verifica as the value to report.
QString DataXml(const QDate &d) { return d.toString(u"yyyy-MM-dd"_qs); }

// The checks of the fields the schema requires, collected before anything is written.
class Controlli
{
public:
    // The first failure, or empty.
    const QString &Errore() const { return m_errore; }
    // Only the first failure is kept and later ones change nothing, so the order of the calls
    // decides which field the user reads about.
    void Verifica(const QString &campo, const QString &valore, bool ok)
    {
        if (m_errore.isEmpty() && !ok)
            m_errore = u"Fattura elettronica non generata: "_qs + campo + u" mancante o non valido ("_qs + valore
                + u')';
    }
    // Not empty, at most `massimo` characters, Latin-1 only.
    void Testo(const QString &campo, const QString &valore, int massimo, bool obbligatorio = true)
    {
        // An optional field may be empty or blank, but its length and characters are still
        // checked. The length is that of the untrimmed value, since that is what gets written.
        Verifica(campo, valore, (!obbligatorio || !valore.trimmed().isEmpty()) && valore.size() <= massimo
                                    && Latino1(valore));
    }
    void Modello(const QString &campo, const QString &valore, const QString &modello)
    {
        // The anchors stop a partial match: without them "001234" would satisfy the five digits of
        // a CAP. The group keeps both anchors in force if a pattern has alternatives.
        Verifica(campo, valore, QRegularExpression(u"^(?:"_qs + modello + u")$"_qs).match(valore).hasMatch());
    }
    static bool Latino1(const QString &t)
    {
        // Letters such as "à" (U+00E0) pass, the euro sign (U+20AC) does not, nor do tabs and line
        // breaks. An empty text passes, so whether a value is required is tested in Testo.
        return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() <= 0xFF && c.unicode() >= 0x20; });
    }

private:
    QString m_errore;
};

// Appends at the end of the parent, so the order of the calls is the order in the file. The schema
// prescribes that order: moving a call can make the document invalid. pugixml copies the text, so
// the temporary UTF-8 buffer may go, and it escapes markup characters when serializing.
pugi::xml_node Figlio(pugi::xml_node padre, const char *nome, const QString &testo)
{
    pugi::xml_node n = padre.append_child(nome);
    n.text().set(testo.toUtf8().constData());
    return n;
}

// The address block of both seller and buyer. The country is fixed, in keeping with the checks,
// which ask for a five-digit CAP and a two-letter province.
void Sede(pugi::xml_node padre, const QString &indirizzo, const QString &cap, const QString &comune,
          const QString &provincia)
{
    pugi::xml_node sede = padre.append_child("Sede");
    Figlio(sede, "Indirizzo", indirizzo);
    Figlio(sede, "CAP", cap);
    Figlio(sede, "Comune", comune);
    Figlio(sede, "Provincia", provincia);
    Figlio(sede, "Nazione", u"IT"_qs);
}

struct Linea {
    int numero = 0;
    QString descrizione;
    Money quantita;
    Money prezzo;
    int aliquota = 0;
    // Both the calculation and PrezzoTotale take the amount from here, so the totals rest on the
    // very figures written in the lines.
    Money Totale() const { return services::reports::ImportoRigaFattura(prezzo, quantita); }
};

// Two decimals, or three or four when the quantity has them.
QString Quantita(Money q)
{
    // Money counts in ten-thousandths: 1.5 is 15000 units and gives "1.50", 1.125 is 11250 and
    // gives "1.125", 1.2345 is 12345 and needs all four decimals.
    return q.ToPointText(q.Units() % 100 == 0 ? 2 : q.Units() % 10 == 0 ? 3 : 4);
}

Money Unita(qint64 n) { return Money::FromUnits(n * Money::kScala); }

// The entries of the invoice as lines, in the printed order: each group numbers its
// lines from 1, counting the entries left out for having no price. Every entry with a
// price below zero is in `negativi`.
QList<Linea> Linee(const DatiFatturaElettronica &d, QList<Linea> &negativi)
{
    QList<Linea> linee;
    // A price of exactly zero falls through both tests and the entry is dropped. A negative one is
    // set aside for the caller to refuse.
    const auto aggiungi = [&](Linea l) {
        if (l.prezzo < Money())
            negativi << l;
        else if (l.prezzo > Money())
            linee << l;
    };
    for (qsizetype i = 0; i < d.esami.size(); ++i) {
        const auto &g = d.esami[i];
        // The number is the position in the group, not in the result: if the second of three exams
        // has no price, the lines are numbered 1 and 3.
        aggiungi(Linea{int(i + 1), g.chiave, Unita(g.visite), g.prezzo, g.iva});
    }
    for (qsizetype i = 0; i < d.servizi.size(); ++i) {
        const auto &s = d.servizi[i];
        aggiungi(Linea{int(i + 1), s.chiave, services::reports::QuantitaServizio(s), s.prezzo, s.iva});
    }
    // The vaccinations' price makes a line of its own, with no vaccination too.
    if (d.prezzoVaccinazione != Money()) {
        // The vaccinations follow the last service, or the last exam when there are no services: 3
        // exams and 2 services give number 3, 3 exams alone give 4.
        const qsizetype prima = !d.servizi.isEmpty() ? d.servizi.size() : d.esami.size();
        aggiungi(Linea{int(prima + 1), u"Vaccinazioni"_qs, Unita(d.vaccinazioni), d.prezzoVaccinazione,
                       d.ivaVaccinazione});
    }
    for (qsizetype i = 0; i < d.sopralluoghi.size(); ++i) {
        const auto &s = d.sopralluoghi[i];
        // Each inspection is one unit at its own price, and its date tells it from the others.
        aggiungi(Linea{int(i + 1), u"Sopralluogo del "_qs + s.data.toString(u"dd/MM/yyyy"_qs), Unita(1), s.prezzo,
                       s.iva});
    }
    return linee;
}

} // namespace

// The steps run from cheap to final: field checks, lines and totals, the XML tree, validation,
// writing. `file` is already set before validation and writing, so the caller must go by the
// result and not by a name being there.
bool CreaFatturaElettronica(const records::TR_Azienda &azienda, const DatiFatturaElettronica &d,
                            const QString &cartella, QString &file, QString &errore)
{
    const QString rifiuto = u"Fattura elettronica non generata: "_qs;
    const core::DatiTitolare &t = d.titolare;
    const bool ritenuta = d.impostazioni.ritenutaAcconto;
    // Selects the bank details twice, first to check them and later to write them; the two sets of
    // branches must stay in step, or an unchecked value reaches the file.
    const int pagamento = azienda.GetTIP_PAG();
    Controlli c;
    c.Modello(u"PartitaIvaTitolare"_qs, t.partitaIva, u"[0-9A-Za-z]{1,28}"_qs);
    // Optional: when empty it is neither checked here nor written below.
    if (!t.codiceFiscale.isEmpty())
        c.Modello(u"CodiceFiscaleTitolare"_qs, t.codiceFiscale, u"[A-Z0-9]{11,16}"_qs);
    c.Testo(u"NomeTitolare"_qs, t.nome, 80);
    c.Modello(u"RegimeFiscaleTitolare"_qs, t.regimeFiscale, u"RF[0-9]{2}"_qs);
    c.Testo(u"IndirizzoStudioTitolare"_qs, t.indirizzoStudio, 60);
    c.Modello(u"CapStudioTitolare"_qs, t.capStudio, u"[0-9]{5}"_qs);
    c.Testo(u"ComuneStudioTitolare"_qs, t.comuneStudio, 60);
    c.Modello(u"ProvinciaStudioTitolare"_qs, t.provinciaStudio, u"[A-Z]{2}"_qs);
    if (ritenuta)
        c.Modello(u"CausaleRitenutaTitolare"_qs, t.causaleRitenuta, u"[A-Z][0-9A-Z]?"_qs);
    // One of the two identifiers is enough. When both are missing there is no value to quote, so
    // the message shows the company's name.
    c.Verifica(u"PAR_IVA / COD_FIS"_qs, azienda.GetNOM_AZI(),
               !azienda.GetPAR_IVA().isEmpty() || !azienda.GetCOD_FIS().isEmpty());
    if (!azienda.GetPAR_IVA().isEmpty())
        c.Modello(u"PAR_IVA"_qs, azienda.GetPAR_IVA(), u"[0-9A-Za-z]{1,28}"_qs);
    if (!azienda.GetCOD_FIS().isEmpty())
        c.Modello(u"COD_FIS"_qs, azienda.GetCOD_FIS(), u"[A-Z0-9]{11,16}"_qs);
    c.Testo(u"NOM_AZI"_qs, azienda.GetNOM_AZI(), 80);
    c.Testo(u"IND_LEG"_qs, azienda.GetIND_LEG(), 60);
    c.Modello(u"CAP_LEG"_qs, azienda.GetCAP_LEG(), u"[0-9]{5}"_qs);
    c.Testo(u"COM_LEG"_qs, azienda.GetCOM_LEG(), 60);
    c.Modello(u"PRO_LEG"_qs, azienda.GetPRO_LEG(), u"[A-Z]{2}"_qs);
    c.Verifica(u"Data fattura"_qs, DataXml(d.data), d.data.isValid());
    // A provisional invoice gets its transmission number from the invoice number instead, so
    // progressivoInvio is not looked at.
    if (!d.provvisoria)
        c.Modello(u"ProgressivoInvio"_qs, d.progressivoInvio, u"[A-Z0-9]{1,5}"_qs);
    // Six characters are the office codes of the public administration, whose format
    // (FPA12) is not written.
    if (azienda.GetCOD_DES().size() == 6 && c.Errore().isEmpty()) {
        // Reached only when no earlier check failed, so the first failure still wins. Left to the
        // seven-character check below, such a code would get just the general message for a
        // malformed field.
        errore = rifiuto + u"il codice destinatario "_qs + azienda.GetCOD_DES()
            + u" ha 6 caratteri, come i codici ufficio della Pubblica Amministrazione (formato FPA12, non previsto); "
              "per le fatture tra privati ne servono 7."_qs;
        return false;
    }
    // No code is allowed, and seven zeros are then written in its place.
    if (!azienda.GetCOD_DES().isEmpty())
        c.Modello(u"COD_DES"_qs, azienda.GetCOD_DES(), u"[A-Z0-9]{7}"_qs);
    if (!azienda.GetPEC().isEmpty())
        c.Modello(u"PEC"_qs, azienda.GetPEC(), u"[^@\\s]+@[^@\\s]+\\.[^@\\s]+"_qs);
    // A RiBa is collected through the buyer's bank, so the company's ABI and CAB are needed; a
    // transfer goes to the owner's IBAN; direct payment needs neither. The bank names may be
    // empty.
    if (pagamento == kPagamentoRiba) {
        c.Modello(u"ABI"_qs, azienda.GetABI(), u"[0-9]{5}"_qs);
        c.Modello(u"CAB"_qs, azienda.GetCAB(), u"[0-9]{5}"_qs);
        c.Testo(u"BANCA_NOME"_qs, azienda.GetBANCA_NOME(), 80, false);
    } else if (pagamento != kPagamentoRimessaDiretta) {
        c.Modello(u"IbanTitolare"_qs, t.iban, u"[a-zA-Z]{2}[0-9]{2}[a-zA-Z0-9]{11,30}"_qs);
        c.Testo(u"BancaTitolare"_qs, t.banca, 80, false);
    }
    // These descriptions come from the data, while those of vaccinations and inspections are
    // composed in Linee. Entries without a price are checked as well, although they make no line.
    for (const auto &g : d.esami)
        c.Testo(u"Descrizione"_qs, g.chiave, 1000);
    for (const auto &s : d.servizi)
        c.Testo(u"Descrizione"_qs, s.chiave, 1000);
    // The checks above only collect; this is where a failure stops the work.
    if (!c.Errore().isEmpty()) {
        errore = c.Errore();
        return false;
    }

    // The lines once; the amounts are those of exactly these lines, and must be the
    // printed invoice's.
    QList<Linea> negativi;
    const QList<Linea> linee = Linee(d, negativi);
    // One negative price refuses the whole invoice, and the first one found is named.
    if (!negativi.isEmpty()) {
        errore = rifiuto + u"prezzo negativo per "_qs + negativi.first().descrizione + u" ("_qs
            + Importo(negativi.first().prezzo) + u')';
        return false;
    }
    QList<services::reports::RigaCalcoloFattura> righe;
    // The calculation needs only the amount and the VAT rate of each line.
    for (const Linea &l : linee)
        righe << services::reports::RigaCalcoloFattura{l.Totale(), l.aliquota};
    CalcoloFattura calcolo;
    // On failure the calculator has been handed errore for the reason, so nothing is added here.
    if (!services::reports::CalcolaFattura(righe, d.impostazioni, calcolo, errore))
        return false;
    // Compared exactly, without tolerance. It stops a file that would ask for a different sum from
    // the document the customer holds, for instance when an entry has been changed on one side
    // only.
    if (calcolo.nettoAPagare != d.calcolo.nettoAPagare) {
        errore = rifiuto + u"il totale delle righe ("_qs + Importo(calcolo.nettoAPagare)
            + u") non corrisponde al totale della fattura ("_qs + Importo(d.calcolo.nettoAPagare) + u')';
        return false;
    }
    // Without the schema the text could not be validated, so the invoice is refused before the
    // tree is built.
    if (!QFileInfo::exists(d.schema)) {
        errore = rifiuto + u"schema FatturaPA non trovato ("_qs + d.schema + u')';
        return false;
    }
    // A name already chosen in the data takes precedence over the one derived from it.
    file = QDir(cartella).filePath(d.nomeFile.isEmpty() ? NomeFileFatturaElettronica(d) : d.nomeFile);

    pugi::xml_document documento;
    pugi::xml_node radice = documento.append_child("p:FatturaElettronica");
    radice.append_attribute("xmlns:p").set_value(kNamespace.toUtf8().constData());
    radice.append_attribute("versione").set_value("FPR12");
    pugi::xml_node testa = radice.append_child("FatturaElettronicaHeader");
    pugi::xml_node trasmissione = testa.append_child("DatiTrasmissione");
    pugi::xml_node trasmittente = trasmissione.append_child("IdTrasmittente");
    Figlio(trasmittente, "IdPaese", u"IT"_qs);
    Figlio(trasmittente, "IdCodice", t.partitaIva);
    // For a provisional invoice the number is padded to five digits: 42 becomes "00042".
    Figlio(trasmissione, "ProgressivoInvio",
           d.provvisoria ? QString::number(d.numero).rightJustified(5, u'0') : d.progressivoInvio);
    Figlio(trasmissione, "FormatoTrasmissione", u"FPR12"_qs);
    // Seven zeros are the standard's value for a recipient without a code; a PEC, when there is
    // one, follows in its own element.
    Figlio(trasmissione, "CodiceDestinatario", azienda.GetCOD_DES().isEmpty() ? u"0000000"_qs : azienda.GetCOD_DES());
    if (!azienda.GetPEC().isEmpty())
        Figlio(trasmissione, "PECDestinatario", azienda.GetPEC());

    pugi::xml_node cedente = testa.append_child("CedentePrestatore");
    pugi::xml_node anagraficiCedente = cedente.append_child("DatiAnagrafici");
    pugi::xml_node ivaCedente = anagraficiCedente.append_child("IdFiscaleIVA");
    Figlio(ivaCedente, "IdPaese", u"IT"_qs);
    Figlio(ivaCedente, "IdCodice", t.partitaIva);
    if (!t.codiceFiscale.isEmpty())
        Figlio(anagraficiCedente, "CodiceFiscale", t.codiceFiscale);
    Figlio(anagraficiCedente.append_child("Anagrafica"), "Denominazione", t.nome);
    Figlio(anagraficiCedente, "RegimeFiscale", t.regimeFiscale);
    Sede(cedente, t.indirizzoStudio, t.capStudio, t.comuneStudio, t.provinciaStudio);

    pugi::xml_node cessionario = testa.append_child("CessionarioCommittente");
    pugi::xml_node anagraficiCessionario = cessionario.append_child("DatiAnagrafici");
    // Whichever identifiers the company has are written, the VAT number before the tax code as the
    // schema requires.
    if (!azienda.GetPAR_IVA().isEmpty()) {
        pugi::xml_node iva = anagraficiCessionario.append_child("IdFiscaleIVA");
        Figlio(iva, "IdPaese", u"IT"_qs);
        Figlio(iva, "IdCodice", azienda.GetPAR_IVA());
    }
    if (!azienda.GetCOD_FIS().isEmpty())
        Figlio(anagraficiCessionario, "CodiceFiscale", azienda.GetCOD_FIS());
    Figlio(anagraficiCessionario.append_child("Anagrafica"), "Denominazione", azienda.GetNOM_AZI());
    Sede(cessionario, azienda.GetIND_LEG(), azienda.GetCAP_LEG(), azienda.GetCOM_LEG(), azienda.GetPRO_LEG());

    pugi::xml_node corpo = radice.append_child("FatturaElettronicaBody");
    pugi::xml_node generali = corpo.append_child("DatiGenerali").append_child("DatiGeneraliDocumento");
    Figlio(generali, "TipoDocumento", u"TD01"_qs);
    Figlio(generali, "Divisa", u"EUR"_qs);
    Figlio(generali, "Data", DataXml(d.data));
    Figlio(generali, "Numero", QString::number(d.numero));
    // The optional blocks keep the schema's sequence: withholding, stamp duty, pension fund, then
    // the document total.
    if (ritenuta) {
        pugi::xml_node r = generali.append_child("DatiRitenuta");
        Figlio(r, "TipoRitenuta", u"RT01"_qs);
        Figlio(r, "ImportoRitenuta", Importo(calcolo.ritenuta));
        Figlio(r, "AliquotaRitenuta", Importo(services::reports::kPercentualeRitenuta));
        Figlio(r, "CausalePagamento", t.causaleRitenuta);
    }
    // A zero amount means that no stamp duty is due, and the block is left out.
    if (calcolo.bollo != Money()) {
        pugi::xml_node b = generali.append_child("DatiBollo");
        Figlio(b, "BolloVirtuale", u"SI"_qs);
        Figlio(b, "ImportoBollo", Importo(calcolo.bollo));
    }
    if (d.impostazioni.cassaPrevidenza) {
        // One block for each summary, so that every VAT rate has its own contribution. The base
        // here is r.righe, whereas DatiRiepilogo further down takes r.imponibile; the two must not
        // be swapped.
        for (const services::reports::RiepilogoAliquota &r : calcolo.riepiloghi) {
            pugi::xml_node cassa = generali.append_child("DatiCassaPrevidenziale");
            Figlio(cassa, "TipoCassa", u"TC19"_qs);
            Figlio(cassa, "AlCassa", Importo(calcolo.percentualeCassa));
            Figlio(cassa, "ImportoContributoCassa", Importo(r.contributo));
            Figlio(cassa, "ImponibileCassa", Importo(r.righe));
            Figlio(cassa, "AliquotaIVA", Percentuale(r.aliquota));
            // Natura states why no VAT is charged; an empty element would break the schema, so it
            // is written only when there is a value.
            if (!r.natura.isEmpty())
                Figlio(cassa, "Natura", r.natura);
        }
    }
    Figlio(generali, "ImportoTotaleDocumento", Importo(calcolo.totaleDocumento));

    pugi::xml_node beni = corpo.append_child("DatiBeniServizi");
    for (const Linea &l : linee) {
        pugi::xml_node n = beni.append_child("DettaglioLinee");
        Figlio(n, "NumeroLinea", QString::number(l.numero));
        Figlio(n, "Descrizione", l.descrizione);
        Figlio(n, "Quantita", Quantita(l.quantita));
        Figlio(n, "PrezzoUnitario", Importo(l.prezzo));
        Figlio(n, "PrezzoTotale", Importo(l.Totale()));
        Figlio(n, "AliquotaIVA", Percentuale(l.aliquota));
        // Marks the line as subject to the withholding declared in DatiRitenuta, under the same
        // condition, so that the two agree.
        if (ritenuta)
            Figlio(n, "Ritenuta", u"SI"_qs);
        if (const QString natura = services::reports::NaturaIva(l.aliquota); !natura.isEmpty())
            Figlio(n, "Natura", natura);
    }
    // The same summaries that fed the pension-fund blocks, so the VAT totals and the contributions
    // come from one calculation.
    for (const services::reports::RiepilogoAliquota &r : calcolo.riepiloghi) {
        pugi::xml_node n = beni.append_child("DatiRiepilogo");
        Figlio(n, "AliquotaIVA", Percentuale(r.aliquota));
        if (!r.natura.isEmpty())
            Figlio(n, "Natura", r.natura);
        Figlio(n, "ImponibileImporto", Importo(r.imponibile));
        Figlio(n, "Imposta", Importo(r.imposta));
    }

    pugi::xml_node pagamenti = corpo.append_child("DatiPagamento");
    // TP02 stands for payment in full, which matches the single DettaglioPagamento with the whole
    // net amount.
    Figlio(pagamenti, "CondizioniPagamento", u"TP02"_qs);
    pugi::xml_node dettaglio = pagamenti.append_child("DettaglioPagamento");
    Figlio(dettaglio, "Beneficiario", t.nome);
    // In the standard's list MP12 is the RiBa, MP01 cash and MP05 the bank transfer, which also
    // takes in every other payment type.
    Figlio(dettaglio, "ModalitaPagamento", pagamento == kPagamentoRiba ? u"MP12"_qs
                                           : pagamento == kPagamentoRimessaDiretta ? u"MP01"_qs
                                                                                   : u"MP05"_qs);
    // The due date is optional and is omitted when not set.
    if (d.scadenza.isValid())
        Figlio(dettaglio, "DataScadenzaPagamento", DataXml(d.scadenza));
    // The net amount already compared with the printed invoice.
    Figlio(dettaglio, "ImportoPagamento", Importo(calcolo.nettoAPagare));
    // The same cases as in the checks, so ABI, CAB and IBAN have been verified in the branch that
    // writes them.
    if (pagamento == kPagamentoRiba) {
        if (!azienda.GetBANCA_NOME().isEmpty())
            Figlio(dettaglio, "IstitutoFinanziario", azienda.GetBANCA_NOME());
        Figlio(dettaglio, "ABI", azienda.GetABI());
        Figlio(dettaglio, "CAB", azienda.GetCAB());
    } else if (pagamento != kPagamentoRimessaDiretta) {
        if (!t.banca.isEmpty())
            Figlio(dettaglio, "IstitutoFinanziario", t.banca);
        Figlio(dettaglio, "IBAN", t.iban);
    }

    // The declaration, the stylesheet's instruction on its line, the root on one line.
    QString intestazione = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_qs;
    // Without a stylesheet name the path stays empty; joined to an empty name, it would point to
    // the folder itself.
    const QString foglio = d.foglioStile.isEmpty() ? QString() : QDir(d.cartellaPrototipi).filePath(d.foglioStile);
    // The folder is tested too, because QDir takes an empty path for the current directory and
    // could find an unrelated file there.
    const bool conFoglio = !d.cartellaPrototipi.isEmpty() && !foglio.isEmpty() && QFile::exists(foglio);
    // Escaped because the name sits inside a quoted attribute: an "&" becomes "&amp;". Only the
    // bare name is written, which works because the stylesheet is copied beside the invoice.
    if (conFoglio)
        intestazione += u"<?xml-stylesheet type=\"text/xsl\" href=\""_qs + d.foglioStile.toHtmlEscaped() + u"\" ?>"_qs;
    // Built once as bytes, so what is validated is exactly what is written. The serializer must
    // leave out its own declaration, as one already stands at the top.
    const QByteArray testo = intestazione.toUtf8() + "\r\n"
        + core::SerializzaXml(radice, "", pugi::format_raw | pugi::format_no_declaration) + "\r\n";
    // The schema has the last word on what the checks above do not see.
    if (QString motivo; !ValidaFatturaPA(d.schema, testo, motivo)) {
        // An empty reason is taken to mean that the schema itself could not be read, otherwise the
        // reason tells what the text violates.
        errore = motivo.isEmpty() ? rifiuto + u"schema FatturaPA non leggibile ("_qs + d.schema + u')'
                                  : rifiuto + u"il file non rispetta lo schema FatturaPA ("_qs + motivo + u')';
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure midway
    // leaves an existing file of that name as it was.
    QSaveFile uscita(file);
    if (!uscita.open(QIODevice::WriteOnly)) {
        errore = u"Fattura elettronica non scritta: "_qs + file + u" ("_qs + uscita.errorString() + u')';
        return false;
    }
    // The result needs no test here: after a write error commit returns false.
    uscita.write(testo);
    if (!uscita.commit()) {
        errore = u"Fattura elettronica non scritta: "_qs + file + u" ("_qs + uscita.errorString() + u')';
        return false;
    }
    // Done only after the commit, so a refused invoice leaves no stylesheet behind.
    if (conFoglio) {
        const QString copia = QDir(cartella).filePath(d.foglioStile);
        // QFile::copy does not overwrite, so an older copy has to go first. The outcome is ignored
        // on purpose: the invoice is complete without its stylesheet.
        QFile::remove(copia);
        (void)QFile::copy(foglio, copia);
    }
    return true;
}

} // namespace vorkan::billing
