/*
 * Tests the writing of electronic invoices, from the amounts to the finished file. Fattura holds a
 * complete invoice that is accepted as it stands; a test changes the few fields it is about and
 * calls Scrivi, which computes the amounts before creating the file. The accepted cases are
 * checked against the schema and for pieces of expected text, and the refused ones for their exact
 * message and an empty folder. Other tests cover the stylesheet, file names across years and
 * trials, the progressive code, and the schema check itself.
 */
#include "billing/fatturaelettronica.h"

#include "records/company/azienda.h"
#include "services/reports_data/fatturazione.h"
#include "tests/support/controllofatturapa.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/validazioneschema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vorkan;
using namespace vorkan::billing;
using core::Money;
using services::reports::GruppoEsameFattura;
using services::reports::ServizioFattura;
using services::reports::SopralluogoFattura;

namespace {

const QString kSchema = test::SchemaFatturaPA();

// Takes whole euros; amounts with cents in the expected texts come out of the calculation.
Money Euro(qint64 euro) { return Money::FromUnits(euro * Money::kScala); }

// The key becomes the line's description and the number of visits its quantity: 50 euros and 2
// visits make a line of 100.00.
GruppoEsameFattura Esame(const QString &descrizione, qint64 prezzo, int iva, int visite)
{
    GruppoEsameFattura g;
    g.chiave = descrizione;
    g.prezzo = Euro(prezzo);
    g.iva = iva;
    g.visite = visite;
    return g;
}

// Hours, when given, are the quantity in place of the number: number 1 with 2.5 hours would bill
// 2.5. With both at 0 the line is billed once.
ServizioFattura Servizio(const QString &descrizione, qint64 prezzo, int iva, int numero, double ore = 0)
{
    ServizioFattura s;
    s.chiave = descrizione;
    s.prezzo = Euro(prezzo);
    s.iva = iva;
    s.quantita = numero;
    s.ore = ore;
    return s;
}

// An owner and a company with every field the schema requires, paying by transfer.
struct Fattura {
    // Gives the invoice that the cases start from: two visits at 50.00 with 22 % VAT, so 100.00
    // plus 22.00 makes 122.00 to pay. A case that leaves the amounts alone can count on that
    // total.
    Fattura()
    {
        azienda.SetNOM_AZI(u"Officine Sarde"_qs);
        azienda.SetPAR_IVA(u"01234567890"_qs);
        azienda.SetIND_LEG(u"Via Roma 1"_qs);
        azienda.SetCAP_LEG(u"09100"_qs);
        azienda.SetCOM_LEG(u"CAGLIARI"_qs);
        azienda.SetPRO_LEG(u"CA"_qs);
        // Payment type 1 is the bank transfer and uses the owner's bank and IBAN set below. The
        // company's own bank, ABI and CAB are filled in for the cases that switch to type 3.
        azienda.SetTIP_PAG(1);
        azienda.SetBANCA_NOME(u"Banca dell'Isola"_qs);
        azienda.SetABI(u"01015"_qs);
        azienda.SetCAB(u"04800"_qs);
        core::DatiTitolare &t = dati.titolare;
        t.nome = u"Studio Medico Pisu"_qs;
        t.partitaIva = u"09876543210"_qs;
        t.codiceFiscale = u"PSINNA80E44B354X"_qs;
        t.indirizzoStudio = u"Piazza Mannu 3"_qs;
        t.capStudio = u"09170"_qs;
        t.comuneStudio = u"ORISTANO"_qs;
        t.provinciaStudio = u"OR"_qs;
        t.regimeFiscale = u"RF01"_qs;
        t.banca = u"Banca di Sardegna"_qs;
        t.iban = u"IT60X0542811101000000123456"_qs;
        t.causaleRitenuta = u"A"_qs;
        dati.numero = 7;
        // The progressive, not the invoice number, ends up in the file name:
        // IT09876543210_A0001.xml.
        dati.progressivoInvio = u"A0001"_qs;
        dati.data = QDate(2021, 3, 5);
        dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 22, 2)};
        dati.schema = kSchema;
    }
    // Writes the file with the printed invoice's amounts, those of its own rows.
    bool Scrivi(const QString &cartella, QString &file, QString &errore)
    {
        QString e;
        // The amounts have to be ready before the file is created, because the creation compares
        // the total of its rows with them. If the calculation fails, its message is dropped and
        // the amounts are blanked, so that the error a test sees is the one CreaFatturaElettronica
        // gives.
        if (!services::reports::CalcolaFattura(
                services::reports::RigheCalcoloFattura(dati.esami, dati.servizi, dati.sopralluoghi, dati.vaccinazioni,
                                                       dati.prezzoVaccinazione, dati.ivaVaccinazione),
                dati.impostazioni, dati.calcolo, e))
            dati.calcolo = {};
        // Replaces the computed total after the calculation, which is how a case makes the printed
        // invoice disagree with its rows.
        if (totaleStampato)
            dati.calcolo.nettoAPagare = *totaleStampato;
        return CreaFatturaElettronica(azienda, dati, cartella, file, errore);
    }
    records::TR_Azienda azienda{core::tstrInsert};
    DatiFatturaElettronica dati;
    // Left empty unless a case wants a printed total different from the computed one.
    std::optional<Money> totaleStampato;
};

QString Leggi(const QString &file)
{
    // A file that cannot be opened reads as an empty text, which then fails the comparisons that
    // expect content.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(FatturaElettronica, CasesValidateAgainstTheSchema)
{
    // `prepara` changes the base invoice for one case; the two lists hold texts that must and must
    // not be found in the file.
    struct Caso {
        const char *nome;
        std::function<void(Fattura &)> prepara;
        QStringList presenti; // texts the file holds
        QStringList assenti;  // texts it does not
    };
    const Caso casi[] = {
        {"invoice number, date and transfer",
         [](Fattura &) {},
         {u"<ProgressivoInvio>A0001</ProgressivoInvio>"_qs, u"<Numero>7</Numero>"_qs, u"<Data>2021-03-05</Data>"_qs,
          u"<ModalitaPagamento>MP05</ModalitaPagamento>"_qs, u"<IBAN>IT60X0542811101000000123456</IBAN>"_qs,
          u"<IstitutoFinanziario>Banca di Sardegna</IstitutoFinanziario>"_qs,
          u"<CodiceDestinatario>0000000</CodiceDestinatario>"_qs,
          u"<DettaglioLinee><NumeroLinea>1</NumeroLinea><Descrizione>VISITA MEDICA</Descrizione><Quantita>2.00"
          "</Quantita><PrezzoUnitario>50.00</PrezzoUnitario><PrezzoTotale>100.00</PrezzoTotale><AliquotaIVA>22.00"
          "</AliquotaIVA></DettaglioLinee>"_qs,
          u"<ImportoTotaleDocumento>122.00</ImportoTotaleDocumento>"_qs,
          u"<ImportoPagamento>122.00</ImportoPagamento>"_qs},
         {u"PECDestinatario"_qs, u"DatiBollo"_qs, u"Natura"_qs, u"NumeroCivico"_qs, u"DataScadenzaPagamento"_qs,
          u"xml-stylesheet"_qs}},
        {"exempt only, with stamp duty",
         [](Fattura &f) { f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 0, 2)}; },
         {u"<AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura></DettaglioLinee>"_qs,
          u"<DatiRiepilogo><AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura><ImponibileImporto>100.00"
          "</ImponibileImporto><Imposta>0.00</Imposta></DatiRiepilogo>"_qs,
          u"<DatiBollo><BolloVirtuale>SI</BolloVirtuale><ImportoBollo>2.00</ImportoBollo></DatiBollo>"_qs,
          u"<ImportoPagamento>102.00</ImportoPagamento>"_qs},
         {u"<AliquotaIVA>22.00"_qs}},
        {"exempt and 22 %, no duty under the threshold",
         [](Fattura &f) {
             // The exempt part is 50.00 here, against the 100.00 of the case before that brought
             // in the 2.00 duty. VAT is due on the service alone: 22 % of 100.00 is 22.00.
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 0, 1)};
             f.dati.servizi = {Servizio(u"Formazione"_qs, 100, 22, 1, 0)};
         },
         {u"<DatiRiepilogo><AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura><ImponibileImporto>50.00"_qs,
          u"<DatiRiepilogo><AliquotaIVA>22.00</AliquotaIVA><ImponibileImporto>100.00</ImponibileImporto><Imposta>"
          "22.00</Imposta>"_qs},
         {u"DatiBollo"_qs}},
        {"withholding and pension fund",
         [](Fattura &f) {
             // The withholding is 20 % of the 150.00 of the rows, 30.00, before the fund is added.
             // The fund's 4 % is split by rate, 4.00 on 100.00 and 2.00 on 50.00, and enters the
             // taxable amounts. So VAT is 22 % of 104.00, 22.88, the document totals 104.00 +
             // 22.88 + 52.00 = 178.88, and 148.88 is left to pay.
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 100, 22, 1)};
             f.dati.servizi = {Servizio(u"Formazione"_qs, 50, 0, 1, 0)};
             // The first two values switch on the fund and give its percentage as text; the third
             // is the withholding.
             f.dati.impostazioni = {true, u"4"_qs, true, false};
         },
         {u"<DatiRitenuta><TipoRitenuta>RT01</TipoRitenuta><ImportoRitenuta>30.00</ImportoRitenuta><AliquotaRitenuta>"
          "20.00</AliquotaRitenuta><CausalePagamento>A</CausalePagamento></DatiRitenuta>"_qs,
          u"<DatiCassaPrevidenziale><TipoCassa>TC19</TipoCassa><AlCassa>4.00</AlCassa><ImportoContributoCassa>4.00"
          "</ImportoContributoCassa><ImponibileCassa>100.00</ImponibileCassa><AliquotaIVA>22.00</AliquotaIVA>"
          "</DatiCassaPrevidenziale>"_qs,
          u"<DatiCassaPrevidenziale><TipoCassa>TC19</TipoCassa><AlCassa>4.00</AlCassa><ImportoContributoCassa>2.00"
          "</ImportoContributoCassa><ImponibileCassa>50.00</ImponibileCassa><AliquotaIVA>0.00</AliquotaIVA><Natura>N4"
          "</Natura></DatiCassaPrevidenziale><ImportoTotaleDocumento>178.88</ImportoTotaleDocumento>"_qs,
          u"<ImponibileImporto>104.00</ImponibileImporto><Imposta>22.88</Imposta>"_qs,
          u"<Natura>N4</Natura><ImponibileImporto>52.00</ImponibileImporto><Imposta>0.00</Imposta>"_qs,
          u"<AliquotaIVA>22.00</AliquotaIVA><Ritenuta>SI</Ritenuta></DettaglioLinee>"_qs,
          u"<AliquotaIVA>0.00</AliquotaIVA><Ritenuta>SI</Ritenuta><Natura>N4</Natura></DettaglioLinee>"_qs,
          u"<ImportoPagamento>148.88</ImportoPagamento>"_qs},
         {}},
        {"recipient code and certified mail",
         [](Fattura &f) {
             // With a seven-character code the certified mail address is written as well. The
             // first case, which has neither, gets the code 0000000 and no address element.
             f.azienda.SetCOD_DES(u"M5UXCR1"_qs);
             f.azienda.SetPEC(u"fatture@pec.officine.it"_qs);
         },
         {u"<CodiceDestinatario>M5UXCR1</CodiceDestinatario><PECDestinatario>fatture@pec.officine.it"
          "</PECDestinatario>"_qs},
         {}},
        {"buyer with a fiscal code only",
         [](Fattura &f) {
             // Without a VAT number the buyer is identified by the fiscal code alone. The absent
             // text is the VAT number the base invoice had, which must not survive elsewhere in
             // the file.
             f.azienda.SetPAR_IVA(QString());
             f.azienda.SetCOD_FIS(u"SNNLCU70A01B354Y"_qs);
         },
         {u"<CessionarioCommittente><DatiAnagrafici><CodiceFiscale>SNNLCU70A01B354Y</CodiceFiscale><Anagrafica>"_qs},
         {u"<IdCodice>01234567890</IdCodice>"_qs}},
        {"RIBA",
         [](Fattura &f) { f.azienda.SetTIP_PAG(3); },
         {u"<ModalitaPagamento>MP12</ModalitaPagamento>"_qs,
          u"<IstitutoFinanziario>Banca dell'Isola</IstitutoFinanziario><ABI>01015</ABI><CAB>04800</CAB>"_qs},
         {u"IBAN"_qs}},
        {"direct remittance",
         [](Fattura &f) {
             // Type 2 needs no bank details, so the cleared IBAN is accepted here, whereas a
             // transfer without one is refused. The due date is written because this case sets it;
             // the first case checks that it is absent otherwise.
             f.azienda.SetTIP_PAG(2);
             f.dati.titolare.iban.clear();
             f.dati.scadenza = QDate(2021, 4, 30);
         },
         {u"<ModalitaPagamento>MP01</ModalitaPagamento><DataScadenzaPagamento>2021-04-30</DataScadenzaPagamento>"
          "<ImportoPagamento>122.00</ImportoPagamento></DettaglioPagamento>"_qs},
         {u"IBAN"_qs, u"IstitutoFinanziario"_qs}},
        {"gaps in line numbers, an exam without a price writes no line and no summary",
         [](Fattura &f) {
             // B has price 0 and gets no line, yet it uses up number 2, so C stays number 3. B is
             // also the one exempt exam, so an N4 summary would show that it had been counted.
             f.dati.esami = {Esame(u"A"_qs, 10, 22, 1), Esame(u"B"_qs, 0, 0, 1), Esame(u"C"_qs, 10, 22, 1)};
         },
         {u"<NumeroLinea>1</NumeroLinea><Descrizione>A</Descrizione>"_qs,
          u"<NumeroLinea>3</NumeroLinea><Descrizione>C</Descrizione>"_qs},
         {u"<Descrizione>B</Descrizione>"_qs, u"<Natura>N4</Natura>"_qs}},
        {"a vaccination price with none in the period, at a rate of its own",
         [](Fattura &f) {
             // The exam is exempt, so the 22 % summary can come from the vaccination alone. A
             // price with no vaccinations done still writes a line, with quantity 0.00, and a
             // summary of 0.00 for its rate.
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 0, 1)};
             f.dati.prezzoVaccinazione = Euro(30);
             f.dati.ivaVaccinazione = 22;
         },
         {u"<NumeroLinea>2</NumeroLinea><Descrizione>Vaccinazioni</Descrizione><Quantita>0.00</Quantita>"
          "<PrezzoUnitario>30.00</PrezzoUnitario><PrezzoTotale>0.00</PrezzoTotale><AliquotaIVA>22.00</AliquotaIVA>"_qs,
          u"<DatiRiepilogo><AliquotaIVA>22.00</AliquotaIVA><ImponibileImporto>0.00</ImponibileImporto><Imposta>0.00"
          "</Imposta></DatiRiepilogo>"_qs},
         {}},
        {"22 % first, exempt second",
         [](Fattura &f) { f.dati.esami = {Esame(u"A"_qs, 50, 22, 1), Esame(u"B"_qs, 50, 0, 1)}; },
         {u"</DettaglioLinee><DatiRiepilogo><AliquotaIVA>22.00</AliquotaIVA><ImponibileImporto>50.00"_qs,
          u"</Imposta></DatiRiepilogo><DatiRiepilogo><AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura>"_qs},
         {}},
        {"a third of an hour with withholding, to the cent",
         [](Fattura &f) {
             // One third of an hour at 40.00 is 13.33 after rounding. The later amounts start from
             // that rounded figure: 20 % withholding is 2.67, VAT is 2.93, the total 16.26 and the
             // payment 16.26 - 2.67 = 13.59. The exam is removed so that nothing else enters the
             // sums.
             f.dati.esami.clear();
             f.dati.servizi = {Servizio(u"Consulenza"_qs, 40, 22, 1, 1.0 / 3)};
             f.dati.impostazioni.ritenutaAcconto = true;
         },
         {u"<Quantita>0.3333</Quantita><PrezzoUnitario>40.00</PrezzoUnitario><PrezzoTotale>13.33</PrezzoTotale>"_qs,
          u"<ImportoRitenuta>2.67</ImportoRitenuta>"_qs, u"<Imposta>2.93</Imposta>"_qs,
          u"<ImportoTotaleDocumento>16.26</ImportoTotaleDocumento>"_qs, u"<ImportoPagamento>13.59</ImportoPagamento>"_qs},
         {}},
        {"three decimals of an hour",
         [](Fattura &f) { f.dati.servizi = {Servizio(u"Consulenza"_qs, 40, 22, 0, 0.333)}; },
         {u"<Quantita>0.333</Quantita><PrezzoUnitario>40.00</PrezzoUnitario><PrezzoTotale>13.32</PrezzoTotale>"_qs},
         {}},
        {"services by number and hours, inspections",
         [](Fattura &f) {
             f.dati.esami.clear();
             // The first service bills 2.5 hours, 25.00, and the second, with neither number nor
             // hours, counts as one, 10.00.
             f.dati.servizi = {Servizio(u"Consulenza"_qs, 10, 22, 0, 2.5), Servizio(u"Corso"_qs, 10, 22, 0, 0)};
             // The inspection is set last but gets line number 1, ahead of the services. The total
             // is 100.00 + 25.00 + 10.00 = 135.00, plus 29.70 of VAT, so 164.70.
             SopralluogoFattura s;
             s.data = QDate(2021, 2, 3);
             s.prezzo = Euro(100);
             s.iva = 22;
             f.dati.sopralluoghi = {s};
         },
         {u"<Descrizione>Consulenza</Descrizione><Quantita>2.50</Quantita><PrezzoUnitario>10.00</PrezzoUnitario>"
          "<PrezzoTotale>25.00</PrezzoTotale>"_qs,
          u"<Descrizione>Corso</Descrizione><Quantita>1.00</Quantita>"_qs,
          u"<NumeroLinea>1</NumeroLinea><Descrizione>Sopralluogo del 03/02/2021</Descrizione><Quantita>1.00"_qs,
          u"<ImportoTotaleDocumento>164.70</ImportoTotaleDocumento>"_qs},
         {}},
        {"accented names",
         [](Fattura &f) {
             // Accented letters have to pass the field checks and reach the file unchanged; the
             // euro sign in a name is refused, as the test of malformed data shows.
             f.azienda.SetNOM_AZI(u"Caffè Società Più"_qs);
             f.dati.titolare.nome = u"Studio Medico Solinàs"_qs;
         },
         {u"<Denominazione>Caffè Società Più</Denominazione>"_qs, u"<Beneficiario>Studio Medico Solinàs"_qs},
         {}},
    };
    for (const Caso &c : casi) {
        // Puts the case's name into the failure messages, which would otherwise point at the same
        // lines for the whole table.
        SCOPED_TRACE(c.nome);
        // A new folder and a new invoice for each case: the cases share one file name, and the
        // changes of one must not reach the next.
        QTemporaryDir cartella;
        Fattura f;
        c.prepara(f);
        QString file, errore;
        ASSERT_TRUE(f.Scrivi(cartella.path(), file, errore)) << errore.toStdString();
        EXPECT_EQ(QFileInfo(file).fileName(), u"IT09876543210_A0001.xml"_qs);
        EXPECT_EQ(test::ControllaFatturaPA(file), QStringList());
        const QString testo = Leggi(file);
        const QStringList righe = testo.split(u"\r\n"_qs);
        // The file is the XML declaration, the whole invoice on a single line, and a closing line
        // break, which leaves an empty third part after the split.
        ASSERT_EQ(righe.size(), 3) << testo.toStdString();
        EXPECT_EQ(righe[0], u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_qs);
        EXPECT_TRUE(righe[1].startsWith(u"<p:FatturaElettronica xmlns:p=\"http://ivaservizi.agenziaentrate.gov.it/docs/"
                                        "xsd/fatture/v1.2\" versione=\"FPR12\"><FatturaElettronicaHeader>"_qs));
        EXPECT_TRUE(righe[1].endsWith(u"</p:FatturaElettronica>"_qs));
        EXPECT_TRUE(righe[2].isEmpty());
        for (const QString &p : c.presenti)
            EXPECT_TRUE(testo.contains(p)) << p.toStdString() << "\n" << testo.toStdString();
        for (const QString &a : c.assenti)
            EXPECT_FALSE(testo.contains(a)) << a.toStdString();
    }
}

TEST(FatturaElettronica, StylesheetBesideTheFileWhenTheTemplatesHaveIt)
{
    QTemporaryDir cartella, prototipi;
    {
        // A minimal file under the default stylesheet name is enough, since the test looks at
        // whether it is referred to and copied, not at what it holds.
        QFile foglio(QDir(prototipi.path()).filePath(kFoglioStileFatturaPredefinito));
        ASSERT_TRUE(foglio.open(QIODevice::WriteOnly));
        foglio.write("<xsl:stylesheet/>");
    }
    Fattura f;
    f.dati.cartellaPrototipi = prototipi.path();
    QString file, errore;
    ASSERT_TRUE(f.Scrivi(cartella.path(), file, errore)) << errore.toStdString();
    EXPECT_EQ(test::ControllaFatturaPA(file), QStringList());
    // The stylesheet instruction sits on the declaration's line, before the line break. It names
    // the file without a path, so the copy has to be in the invoice's own folder, as the last
    // check requires.
    EXPECT_TRUE(Leggi(file).startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet type=\"text/xsl\" "
                                       "href=\"FoglioStileMorlavia.xsl\" ?>\r\n<p:FatturaElettronica"_qs));
    EXPECT_TRUE(QFile::exists(QDir(cartella.path()).filePath(kFoglioStileFatturaPredefinito)));
}

TEST(FatturaElettronica, DefinitiveFileIsKeptUnlessConfirmedAndTrialsHaveTheirOwn)
{
    // Invoice 1 of two years in one folder: two names, both kept.
    QTemporaryDir cartella;
    // Takes in the files one after another as they are written; an empty list from Aggiungi means
    // it found nothing wrong.
    test::RaccoltaFatturePA raccolta;
    Fattura f;
    f.dati.numero = 1;
    f.dati.data = QDate(2025, 12, 1);
    f.dati.progressivoInvio = services::reports::TestoProgressivoInvio(1);
    QString prima, seconda, errore;
    ASSERT_TRUE(f.Scrivi(cartella.path(), prima, errore)) << errore.toStdString();
    EXPECT_EQ(raccolta.Aggiungi(prima), QStringList());
    // Kept to show later that neither the second invoice nor the trials touched the first file.
    const QString testoPrima = Leggi(prima);
    // The invoice number stays 1 and the year changes; the new progressive is what gives the
    // second file a different name.
    f.dati.data = QDate(2026, 1, 10);
    f.dati.progressivoInvio = services::reports::TestoProgressivoInvio(2);
    ASSERT_TRUE(f.Scrivi(cartella.path(), seconda, errore)) << errore.toStdString();
    EXPECT_EQ(raccolta.Aggiungi(seconda), QStringList());
    EXPECT_EQ(QFileInfo(prima).fileName(), u"IT09876543210_A0001.xml"_qs);
    EXPECT_EQ(QFileInfo(seconda).fileName(), u"IT09876543210_A0002.xml"_qs);
    EXPECT_EQ(Leggi(prima), testoPrima);
    EXPECT_TRUE(Leggi(seconda).contains(u"<Data>2026-01-10</Data><Numero>1</Numero>"_qs));
    // A trial has its own name by the number, takes no progressive and is written again.
    f.dati.provvisoria = true;
    f.dati.progressivoInvio.clear();
    QString prova;
    ASSERT_TRUE(f.Scrivi(cartella.path(), prova, errore)) << errore.toStdString();
    // The name is built from the invoice number padded to five digits, as a trial has no
    // progressive to use.
    EXPECT_EQ(QFileInfo(prova).fileName(), u"IT09876543210_00001_PROVA.xml"_qs);
    EXPECT_EQ(raccolta.Aggiungi(prova), QStringList());
    // The date changes so that the new content can be recognised: the second trial must replace
    // the first under the same name.
    f.dati.data = QDate(2026, 1, 11);
    ASSERT_TRUE(f.Scrivi(cartella.path(), prova, errore)) << errore.toStdString();
    EXPECT_TRUE(Leggi(prova).contains(u"<Data>2026-01-11</Data>"_qs));
    EXPECT_EQ(Leggi(prima), testoPrima);
    // Two definitive files and one trial: four writes leave three files.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), 3);
}

TEST(FatturaElettronica, TheProgressiveInBase36LedByALetter)
{
    // A letter followed by four base-36 digits. 35 is the last single digit, Z, and 36 carries to
    // 10. Four digits reach 36^4 - 1 = 1679615, AZZZZ, so the next number moves the letter on to B
    // and starts again from 0000.
    const std::pair<qint64, const char16_t *> casi[] = {
        {1, u"A0001"}, {35, u"A000Z"}, {36, u"A0010"}, {1679615, u"AZZZZ"}, {1679616, u"B0000"}};
    for (const auto &[n, testo] : casi)
        EXPECT_EQ(services::reports::TestoProgressivoInvio(n), QString::fromUtf16(testo)) << n;
}

TEST(FatturaElettronica, MissingOrMalformedDataWritesNothing)
{
    // A case spoils the valid base invoice in one respect and gives the complete message expected,
    // including the rejected value in brackets.
    struct Caso {
        std::function<void(Fattura &)> prepara;
        QString errore;
    };
    // The common start of the messages; the one about the fund's percentage comes without it and
    // is written out in its case.
    const QString p = u"Fattura elettronica non generata: "_qs;
    const Caso casi[] = {
        {[](Fattura &f) { f.dati.titolare.partitaIva.clear(); }, p + u"PartitaIvaTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) { f.dati.titolare.regimeFiscale.clear(); },
         p + u"RegimeFiscaleTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) { f.dati.titolare.capStudio = u"9170"_qs; }, p + u"CapStudioTitolare mancante o non valido (9170)"_qs},
        {[](Fattura &f) { f.dati.titolare.nome = QString(81, u'A'); },
         p + u"NomeTitolare mancante o non valido ("_qs + QString(81, u'A') + u')'},
        {[](Fattura &f) { f.dati.titolare.nome = u"Studio €"_qs; }, p + u"NomeTitolare mancante o non valido (Studio €)"_qs},
        {[](Fattura &f) { f.azienda.SetPAR_IVA(QString()); }, p + u"PAR_IVA / COD_FIS mancante o non valido (Officine Sarde)"_qs},
        {[](Fattura &f) { f.azienda.SetIND_LEG(QString()); }, p + u"IND_LEG mancante o non valido ()"_qs},
        {[](Fattura &f) { f.azienda.SetPRO_LEG(u"Ca"_qs); }, p + u"PRO_LEG mancante o non valido (Ca)"_qs},
        {[](Fattura &f) { f.dati.titolare.iban.clear(); }, p + u"IbanTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) {
             // A payment type of 0 asks for the owner's IBAN just as a transfer does.
             f.azienda.SetTIP_PAG(0);
             f.dati.titolare.iban.clear();
         },
         p + u"IbanTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) {
             // Type 3 is paid through the company's bank, so here it is the company's ABI that is
             // required.
             f.azienda.SetTIP_PAG(3);
             f.azienda.SetABI(QString());
         },
         p + u"ABI mancante o non valido ()"_qs},
        {[](Fattura &f) {
             // The reason code is written inside the withholding data, so the withholding is
             // switched on for its absence to matter.
             f.dati.impostazioni.ritenutaAcconto = true;
             f.dati.titolare.causaleRitenuta.clear();
         },
         p + u"CausaleRitenutaTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) { f.dati.impostazioni = {true, u"quattro"_qs, false, false}; },
         u"Percentuale cassa previdenza non valida nelle personalizzazioni: quattro"_qs},
        {[](Fattura &f) { f.dati.data = QDate(); }, p + u"Data fattura mancante o non valido ()"_qs},
        {[](Fattura &f) { f.azienda.SetCOD_DES(u"UFGH3K"_qs); },
         p + u"il codice destinatario UFGH3K ha 6 caratteri, come i codici ufficio della Pubblica Amministrazione "
             "(formato FPA12, non previsto); per le fatture tra privati ne servono 7."_qs},
        {[](Fattura &f) { f.azienda.SetCOD_DES(u"abc1234"_qs); }, p + u"COD_DES mancante o non valido (abc1234)"_qs},
        {[](Fattura &f) {
             // The rows still add up to a positive 90.00, so a check on the total would let this
             // through; the negative price has to be caught on its own line.
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 100, 22, 1)};
             f.dati.servizi = {Servizio(u"Formazione"_qs, -10, 22, 1)};
         },
         p + u"prezzo negativo per Formazione (-10.00)"_qs},
        {[](Fattura &f) { f.totaleStampato = Euro(100); },
         p + u"il totale delle righe (122.00) non corrisponde al totale della fattura (100.00)"_qs},
        {[](Fattura &f) { f.dati.schema = u"/nessuna/cartella/FatturaPA_1.2.1a.xsd"_qs; },
         p + u"schema FatturaPA non trovato (/nessuna/cartella/FatturaPA_1.2.1a.xsd)"_qs},
        // Past the field checks, the schema's list of regimes.
        {[](Fattura &f) { f.dati.titolare.regimeFiscale = u"RF99"_qs; },
         p + u"il file non rispetta lo schema FatturaPA (Element 'RegimeFiscale': [facet 'enumeration'] The value "
             "'RF99' is not an element of the set {'RF01', 'RF02', 'RF04', 'RF05', 'RF06', 'RF07', 'RF08', 'RF09', "
             "'RF10', 'RF11', 'RF12', 'RF13', 'RF14', 'RF15', 'RF16', 'RF17', 'RF19', 'RF18'}.)"_qs},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        Fattura f;
        c.prepara(f);
        QString file, errore;
        EXPECT_FALSE(f.Scrivi(cartella.path(), file, errore));
        EXPECT_EQ(errore, c.errore);
        // A refused invoice leaves no file behind, not even in the last case, where the text is
        // already complete when the schema turns it down.
        EXPECT_TRUE(QDir(cartella.path()).isEmpty()) << c.errore.toStdString();
    }
}

TEST(FatturaElettronica, TheSchemaCheckCatchesABrokenFile)
{
    QTemporaryDir cartella;
    Fattura f;
    QString file, errore;
    ASSERT_TRUE(f.Scrivi(cartella.path(), file, errore)) << errore.toStdString();
    // The file must pass before it is altered, so that the failure below can be put down to the
    // removed element.
    EXPECT_EQ(test::ControllaFatturaPA(file), QStringList());
    QString testo = Leggi(file);
    // Takes out the currency element, which the schema requires; the XML itself stays well formed.
    testo.replace(u"<Divisa>EUR</Divisa>"_qs, QString());
    QFile rotto(file);
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rotto.write(testo.toUtf8());
    // Closed before the check so that the written text is on disk when the file is read again.
    rotto.close();
    // ValidaSchemaFile returns the problem as text, empty for a valid file. Without this test, a
    // check that accepted anything would go unnoticed in the others.
    EXPECT_NE(test::ValidaSchemaFile(kSchema, file), "");
}
