#include "billing/fatturaelettronica.h"

#include "records/company/azienda.h"
#include "tests/support/controllofatturapa.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/validazioneschema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::billing;
using core::Money;
using services::reports::GruppoEsameFattura;
using services::reports::ServizioFattura;
using services::reports::SopralluogoFattura;

namespace {

const QString kSchema = test::SchemaFatturaPA();

Money Euro(qint64 euro) { return Money::FromUnits(euro * Money::kScala); }

GruppoEsameFattura Esame(const QString &descrizione, qint64 prezzo, int iva, int visite)
{
    GruppoEsameFattura g;
    g.chiave = descrizione;
    g.prezzo = Euro(prezzo);
    g.iva = iva;
    g.visite = visite;
    return g;
}

ServizioFattura Servizio(const QString &descrizione, qint64 prezzo, int iva, int numero, double ore)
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
    Fattura()
    {
        azienda.SetNOM_AZI(u"Officine Sarde"_qs);
        azienda.SetPAR_IVA(u"01234567890"_qs);
        azienda.SetIND_LEG(u"Via Roma 1"_qs);
        azienda.SetCAP_LEG(u"09100"_qs);
        azienda.SetCOM_LEG(u"CAGLIARI"_qs);
        azienda.SetPRO_LEG(u"CA"_qs);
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
        dati.data = QDate(2021, 3, 5);
        dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 22, 2)};
    }
    records::TR_Azienda azienda{core::tstrInsert};
    DatiFatturaElettronica dati;
};

QString Leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(FatturaElettronica, CasesValidateAgainstTheSchema)
{
    struct Caso {
        const char *nome;
        std::function<void(Fattura &)> prepara;
        QStringList presenti; // texts the file holds
        QStringList assenti;  // texts it does not
    };
    const Caso casi[] = {
        {"invoice number, date and transfer",
         [](Fattura &) {},
         {u"<ProgressivoInvio>00007</ProgressivoInvio>"_qs, u"<Numero>7</Numero>"_qs, u"<Data>2021-03-05</Data>"_qs,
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
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 50, 0, 1)};
             f.dati.servizi = {Servizio(u"Formazione"_qs, 100, 22, 1, 0)};
         },
         {u"<DatiRiepilogo><AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura><ImponibileImporto>50.00"_qs,
          u"<DatiRiepilogo><AliquotaIVA>22.00</AliquotaIVA><ImponibileImporto>100.00</ImponibileImporto><Imposta>"
          "22.00</Imposta>"_qs},
         {u"DatiBollo"_qs}},
        {"withholding and pension fund",
         [](Fattura &f) {
             f.dati.esami = {Esame(u"VISITA MEDICA"_qs, 100, 22, 1)};
             f.dati.servizi = {Servizio(u"Formazione"_qs, 50, 0, 1, 0)};
             f.dati.impostazioni = {true, u"4"_qs, true, false};
         },
         {u"<DatiRitenuta><TipoRitenuta>RT01</TipoRitenuta><ImportoRitenuta>30.00</ImportoRitenuta><AliquotaRitenuta>"
          "20.00</AliquotaRitenuta><CausalePagamento>A</CausalePagamento></DatiRitenuta>"_qs,
          u"<DatiCassaPrevidenziale><TipoCassa>TC19</TipoCassa><AlCassa>4.00</AlCassa><ImportoContributoCassa>2.00"
          "</ImportoContributoCassa><ImponibileCassa>50.00</ImponibileCassa><AliquotaIVA>0.00</AliquotaIVA><Natura>N4"
          "</Natura></DatiCassaPrevidenziale>"_qs,
          u"<DatiCassaPrevidenziale><TipoCassa>TC19</TipoCassa><AlCassa>4.00</AlCassa><ImportoContributoCassa>4.00"
          "</ImportoContributoCassa><ImponibileCassa>100.00</ImponibileCassa><AliquotaIVA>22.00</AliquotaIVA>"
          "</DatiCassaPrevidenziale><ImportoTotaleDocumento>178.88</ImportoTotaleDocumento>"_qs,
          u"<ImponibileImporto>104.00</ImponibileImporto><Imposta>22.88</Imposta>"_qs,
          u"<Natura>N4</Natura><ImponibileImporto>52.00</ImponibileImporto><Imposta>0.00</Imposta>"_qs,
          u"<AliquotaIVA>22.00</AliquotaIVA><Ritenuta>SI</Ritenuta></DettaglioLinee>"_qs,
          u"<AliquotaIVA>0.00</AliquotaIVA><Ritenuta>SI</Ritenuta><Natura>N4</Natura></DettaglioLinee>"_qs,
          u"<ImportoPagamento>148.88</ImportoPagamento>"_qs},
         {}},
        {"recipient code and certified mail",
         [](Fattura &f) {
             f.azienda.SetCOD_DES(u"M5UXCR1"_qs);
             f.azienda.SetPEC(u"fatture@pec.officine.it"_qs);
         },
         {u"<CodiceDestinatario>M5UXCR1</CodiceDestinatario><PECDestinatario>fatture@pec.officine.it"
          "</PECDestinatario>"_qs},
         {}},
        {"buyer with a fiscal code only",
         [](Fattura &f) {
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
             f.azienda.SetTIP_PAG(2);
             f.dati.titolare.iban.clear();
             f.dati.scadenza = QDate(2021, 4, 30);
         },
         {u"<ModalitaPagamento>MP01</ModalitaPagamento><DataScadenzaPagamento>2021-04-30</DataScadenzaPagamento>"
          "<ImportoPagamento>122.00</ImportoPagamento></DettaglioPagamento>"_qs},
         {u"IBAN"_qs, u"IstitutoFinanziario"_qs}},
        {"gaps in line numbers and a zero-count vaccination",
         [](Fattura &f) {
             f.dati.esami = {Esame(u"A"_qs, 10, 22, 1), Esame(u"B"_qs, 0, 22, 1), Esame(u"C"_qs, 10, 22, 1)};
             f.dati.prezzoVaccinazione = Euro(30);
             f.dati.ivaVaccinazione = 22;
         },
         {u"<NumeroLinea>1</NumeroLinea><Descrizione>A</Descrizione>"_qs,
          u"<NumeroLinea>3</NumeroLinea><Descrizione>C</Descrizione>"_qs,
          u"<NumeroLinea>4</NumeroLinea><Descrizione>Vaccinazioni</Descrizione><Quantita>0.00</Quantita>"
          "<PrezzoUnitario>30.00</PrezzoUnitario><PrezzoTotale>0.00</PrezzoTotale>"_qs},
         {u"<Descrizione>B</Descrizione>"_qs}},
        {"services by number and hours, inspections",
         [](Fattura &f) {
             f.dati.esami.clear();
             f.dati.servizi = {Servizio(u"Consulenza"_qs, 10, 22, 0, 2.5), Servizio(u"Corso"_qs, 10, 22, 0, 0)};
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
             f.azienda.SetNOM_AZI(u"Caffè Società Più"_qs);
             f.dati.titolare.nome = u"Studio Medico Solinàs"_qs;
         },
         {u"<Denominazione>Caffè Società Più</Denominazione>"_qs, u"<Beneficiario>Studio Medico Solinàs"_qs},
         {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        Fattura f;
        c.prepara(f);
        QString file, errore;
        ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore))
            << errore.toStdString();
        EXPECT_EQ(QFileInfo(file).fileName(), u"IT09876543210_00007.xml"_qs);
        EXPECT_EQ(test::ValidaSchemaFile(kSchema, file), "");
        const QString testo = Leggi(file);
        const QStringList righe = testo.split(u"\r\n"_qs);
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
        QFile foglio(QDir(prototipi.path()).filePath(kFoglioStileFatturaPredefinito));
        ASSERT_TRUE(foglio.open(QIODevice::WriteOnly));
        foglio.write("<xsl:stylesheet/>");
    }
    Fattura f;
    f.dati.cartellaPrototipi = prototipi.path();
    QString file, errore;
    ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore)) << errore.toStdString();
    EXPECT_EQ(test::ValidaSchemaFile(kSchema, file), "");
    EXPECT_TRUE(Leggi(file).startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet type=\"text/xsl\" "
                                       "href=\"FoglioStileMorlavia.xsl\" ?>\r\n<p:FatturaElettronica"_qs));
    EXPECT_TRUE(QFile::exists(QDir(cartella.path()).filePath(kFoglioStileFatturaPredefinito)));
}

TEST(FatturaElettronica, DefinitiveFileIsKeptUnlessConfirmedAndTrialsHaveTheirOwn)
{
    QTemporaryDir cartella;
    Fattura f;
    QString file, errore;
    ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore));
    const QString prima = Leggi(file);
    f.dati.data = QDate(2022, 1, 10); // the same number a year later
    EXPECT_FALSE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore));
    EXPECT_EQ(errore, u"Esiste già la fattura elettronica "_qs + file);
    EXPECT_EQ(Leggi(file), prima);
    f.dati.provvisoria = true;
    QString prova;
    ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, prova, errore));
    EXPECT_EQ(QFileInfo(prova).fileName(), u"IT09876543210_00007_PROVA.xml"_qs);
    EXPECT_EQ(Leggi(file), prima);
    f.dati.provvisoria = false;
    ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), true, file, errore));
    EXPECT_TRUE(Leggi(file).contains(u"<Data>2022-01-10</Data>"_qs));
}

TEST(FatturaElettronica, MissingOrMalformedDataWritesNothing)
{
    struct Caso {
        std::function<void(Fattura &)> prepara;
        QString errore;
    };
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
             f.azienda.SetTIP_PAG(0);
             f.dati.titolare.iban.clear();
         },
         p + u"IbanTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) {
             f.azienda.SetTIP_PAG(3);
             f.azienda.SetABI(QString());
         },
         p + u"ABI mancante o non valido ()"_qs},
        {[](Fattura &f) {
             f.dati.impostazioni.ritenutaAcconto = true;
             f.dati.titolare.causaleRitenuta.clear();
         },
         p + u"CausaleRitenutaTitolare mancante o non valido ()"_qs},
        {[](Fattura &f) { f.dati.impostazioni = {true, u"quattro"_qs, false, false}; },
         u"Percentuale cassa previdenza non valida nelle personalizzazioni: quattro"_qs},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        Fattura f;
        c.prepara(f);
        QString file, errore;
        EXPECT_FALSE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore));
        EXPECT_EQ(errore, c.errore);
        EXPECT_TRUE(QDir(cartella.path()).isEmpty()) << c.errore.toStdString();
    }
}

TEST(FatturaElettronica, TheSchemaCheckCatchesABrokenFile)
{
    QTemporaryDir cartella;
    Fattura f;
    QString file, errore;
    ASSERT_TRUE(CreaFatturaElettronica(f.azienda, f.dati, cartella.path(), false, file, errore));
    QString testo = Leggi(file);
    testo.replace(u"<Divisa>EUR</Divisa>"_qs, QString());
    QFile rotto(file);
    ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    rotto.write(testo.toUtf8());
    rotto.close();
    EXPECT_NE(test::ValidaSchemaFile(kSchema, file), "");
}
