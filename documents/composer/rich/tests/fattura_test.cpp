/*
 * Checks the text of the invoice, from the addressee to the totals, for companies 900 and 901 of a
 * test archive. A test changes settings by SQL or ScriviTitolare, composes through Testi and cuts
 * out the part it is about with Tratto. Testi writes the same invoice twice, into a real document
 * and into a recording editor, so a difference between the two fails whichever test is running.
 * Settings have to be written before Testi is called, because it loads the company and builds the
 * context afresh each time.
 */
#include "documents/composer/rich/fattura.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/tests/fatturaditest.h"
#include "records/company/azienda.h"
#include "tests/support/registratoremessaggi.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class Fattura : public test::ComposizioneDiTest
{
protected:
    // The base set-up goes first; the invoice records are then added through t to what it
    // prepared.
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        t.Esegui(test::ArchivioFattura());
    }
    // The year 2025 with surveys and vaccinations billed. Number, date and details keep their
    // defaults, so a test sets just what it is about; with the default number and date the title
    // shows blanks.
    static OpzioniFattura Opzioni()
    {
        OpzioniFattura o;
        o.da = QDate(2025, 1, 1);
        o.a = QDate(2025, 12, 31);
        o.elaboraSopralluoghi = o.elaboraVaccinazioni = true;
        return o;
    }
    // The invoice's paragraphs; the document's and the recording editor's runs agree.
    QStringList Testi(const OpzioniFattura &o, int codice = 900, ElementiFattura *uscita = nullptr)
    {
        auto azienda = CaricaAzienda(db(), codice);
        EXPECT_TRUE(azienda);
        // EXPECT_TRUE lets the run go on, so a company that did not load has to leave here, before
        // it is dereferenced below. The caller then compares an empty list.
        if (!azienda)
            return {};
        auto contesto = Contesto();
        QTextDocument documento;
        // `uscita` works both ways: its values are the starting point of the document's run and
        // are then replaced by the result. ServiceList needs this to see that a total set
        // beforehand is left alone.
        ElementiFattura elementi = uscita ? *uscita : ElementiFattura();
        {
            // The block ends the editor before the document is compared and read.
            EditorDocumento editor(documento, *contesto);
            const core::Esito e = ScriviFattura(editor, *azienda, o, elementi);
            EXPECT_TRUE(e) << e.messaggio.toStdString();
        }
        test::EditorRegistrato registrato(*contesto);
        // The recording run starts from elements of its own, not from the lists and total that the
        // first run has just filled.
        ElementiFattura altri;
        EXPECT_TRUE(ScriviFattura(registrato, *azienda, o, altri));
        EXPECT_EQ(test::SequenzaDocumento(documento), registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        if (uscita)
            *uscita = elementi;
        QStringList p;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            p << b.text();
        return p;
    }
    // The paragraphs from the first that starts with `da`, up to and with the first after it
    // that starts with `a`, without the empty ones.
    static QStringList Tratto(const QStringList &testi, const QString &da, const QString &a)
    {
        // Both ends match by the start of the line. If `da` is not found the result is empty; if
        // `a` is not found it runs to the end of the document, so a wrong end marker shows up as
        // extra lines in the comparison.
        QStringList r;
        bool dentro = false;
        for (const QString &t : testi) {
            dentro = dentro || t.startsWith(da);
            if (!dentro)
                continue;
            if (!t.isEmpty())
                r << t;
            // The first line kept cannot close the range, even when it also starts with `a`.
            if (r.size() > 1 && t.startsWith(a))
                break;
        }
        return r;
    }
    // The percentage goes into the table as the text given, not as a number, so that a test can
    // also store one that does not parse.
    void PercentualeCassa(const char *percentuale)
    {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_CASSA_PREV = 'S', PERC_CASSA_PREV = '%1'"_qs.arg(
            QString::fromLatin1(percentuale)));
    }
};

// The full invoice of company 900. The taxed lines add up to 180 + 120 + 60 + 30 = 390,00, whose
// 22% is 85,80; with the exempt 100,00 the taxable total is 490,00, and 490,00 + 85,80 + 2,00 of
// stamp gives 577,80.
TEST_F(Fattura, LinesVatSummaryAndTotals)
{
    // Created before composing, so that it is there when the missing price is reported.
    test::RegistratoreMessaggi messaggi;
    ElementiFattura elementi;
    const QStringList testi = Testi(Opzioni(), 900, &elementi);
    // Blank lines are missing here because Tratto drops them. Names are cut at 35 characters to
    // keep the columns aligned, hence "CON MAS". The two surveys are not in date order: 05/03
    // stands before 10/01, as the descriptions would sort as text. An exam without a price is
    // still listed, at 0,00.
    const QStringList attese = {
        u"DESCRIZIONE                           QUANT.   IMPORTO S.   IMPORTO T.   %IVA"_qs,
        u"===========                           ======   ==========   ==========   ===="_qs,
        u"AUDIOMETRIA TONALE LIMINARE CON MAS   nr.  1   €     0,00   €     0,00    es."_qs,
        u"VISITA MEDICA                         nr.  2   €    50,00   €   100,00    es."_qs,
        u"Formazione del 02/02/2025             ore1,5   €    40,00   €   180,00    22%"_qs,
        u"Sopralluogo del 05/03/2025            nr.  1   €   120,00   €   120,00    22%"_qs,
        u"Sopralluogo del 10/01/2025            nr.  1   €    60,00   €    60,00    22%"_qs,
        u"Vaccinazioni                          nr.  1   €    30,00   €    30,00    22%"_qs,
        u"                                       IMPONIBILE   %IVA   IMPORTO IVA"_qs,
        u"                                       ==========   ====   ==========="_qs,
        u"                                       €   100,00    es.    €     0,00"_qs,
        u"                                       €   390,00    22%    €    85,80"_qs,
        u"                                       TOTALE IMPONIBILE..  €   490,00"_qs,
        u"                                       TOTALE IVA.........  €    85,80"_qs,
        u"                                       BOLLO..............  €     2,00"_qs,
        u"                                       TOTALE FATTURA.....  €   577,80"_qs,
    };
    EXPECT_EQ(Tratto(testi, u"DESCRIZIONE"_qs, u"                                       TOTALE FATTURA"_qs), attese);
    EXPECT_EQ(Tratto(testi, u"Spett.le"_qs, u"Periodo"_qs),
              (QStringList{u"Spett.le"_qs, u"Officine Deidda"_qs, u"Via Roma 1"_qs, u"09100 Cagliari (CA)"_qs,
                           u"Partita IVA: 01234567890"_qs, u"Fattura n. _____ del __/__/_____"_qs,
                           u"Periodo 01/01/2025 - 31/12/2025"_qs}));
    // Money counts ten-thousandths here: 577,80 is 5778000 units.
    EXPECT_EQ(elementi.totale, core::Money::FromUnits(5778000));
    EXPECT_EQ(elementi.esami.size(), 2);
    // One entry for each visit, not for each exam: one audiometry and two medical visits, the same
    // quantities as on the invoice lines.
    EXPECT_EQ(elementi.visitePerEsame.size(), 3);
    EXPECT_EQ(elementi.servizi.size(), 1);
    EXPECT_EQ(elementi.sopralluoghi.size(), 2);
    EXPECT_EQ(elementi.vaccinazioni.size(), 1);
    // The missing price is the user's to know, twice for the two editors; never the customer's.
    EXPECT_EQ(messaggi.Testi(),
              QStringList(2, u"Esame senza prezzo nel listino dell'azienda: Audiometria tonale liminare con mascheramento"_qs));
    EXPECT_FALSE(testi.join(u'\n').contains(u"listino"_qs));
}

// The title line in its two wordings, and the contact lines that the
// VarianteFatturaRecapitiDestinatario option adds under the VAT number. A year of 0 drops the
// "/year" part and a null date prints as blanks, so 12, 0 and no date give "n. 12 del
// __/__/_____".
TEST_F(Fattura, NumberTitleAndAddressee)
{
    struct Caso {
        const char *caso;
        QString numero;
        int anno;
        QDate data;
        bool avvisoParcella;
        QString attesa;
    };
    const Caso casi[] = {
        {"numerata", u"12"_qs, 2024, QDate(2024, 3, 5), false, u"Fattura n. 12/2024 del 05/03/2024"_qs},
        {"avviso_parcella", u"12"_qs, 0, QDate(), true, u"Avviso parcella n. 12 del __/__/_____"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // The wording for the fee notice depends on the customer: the comparison text "Deidda" is
        // found in the name of company 900, which turns "Fattura" into "Avviso parcella". The
        // first case passes no comparison and keeps the ordinary title.
        ScriviTitolare({{u"VarianteFatturaRecapitiDestinatario"_qs, u"true"_qs}},
                       c.avvisoParcella ? QList<std::pair<QString, QString>>{{u"IsClienteAvvisoParcella"_qs, u"Deidda"_qs}}
                                        : QList<std::pair<QString, QString>>{});
        OpzioniFattura o = Opzioni();
        o.numero = c.numero;
        o.anno = c.anno;
        o.dataFattura = c.data;
        const QStringList testi = Testi(o);
        EXPECT_EQ(Tratto(testi, u"Partita IVA: 0"_qs, u"Periodo"_qs),
                  (QStringList{u"Partita IVA: 01234567890"_qs, u"uffici@deidda.it"_qs, u"ABC1234"_qs, c.attesa,
                               u"Periodo 01/01/2025 - 31/12/2025"_qs}));
    }
    // A billing contact that is not there leaves its lines empty.
    t.Esegui(u"UPDATE AZIENDE SET COD_REF = 77 WHERE COD_AZI = 900"_qs);
    const QStringList testi = Testi(Opzioni());
    const qsizetype i = testi.indexOf(u"Spett.le"_qs);
    ASSERT_GE(i, 0);
    // Taken by position and not with Tratto, which would drop the very lines that must be there
    // and empty. The town line keeps its fixed characters, two spaces and a pair of brackets.
    EXPECT_EQ(testi.mid(i, 5), (QStringList{u"Spett.le"_qs, {}, {}, u"  ()"_qs, u"Partita IVA: "_qs}));
}

// The duty is 2,00 on an exempt amount above 77,47: at 77,47 it is nil, at 77,48 it is charged and
// the total becomes 79,48. An amount of 100 with VAT pays none although it is above the limit.
// With VarianteFatturaSenzaBollo the line itself goes, which differs from a line at 0,00.
TEST_F(Fattura, StampDuty)
{
    struct Caso {
        const char *caso;
        const char *prezzo;
        int iva;
        bool senzaBollo;
        QStringList totali;
    };
    // The labels stop after the euro sign and the space; each case adds the amount, right-aligned
    // on eight characters.
    const QString imponibile = u"                                       TOTALE IMPONIBILE..  € "_qs;
    const QString iva = u"                                       TOTALE IVA.........  € "_qs;
    const QString bollo = u"                                       BOLLO..............  € "_qs;
    const QString totale = u"                                       TOTALE FATTURA.....  € "_qs;
    const Caso casi[] = {
        {"esente_77_47", "77.47", 0, false, {imponibile + u"   77,47"_qs, iva + u"    0,00"_qs, bollo + u"    0,00"_qs, totale + u"   77,47"_qs}},
        {"esente_77_48", "77.48", 0, false, {imponibile + u"   77,48"_qs, iva + u"    0,00"_qs, bollo + u"    2,00"_qs, totale + u"   79,48"_qs}},
        {"con_iva", "100", 22, false, {imponibile + u"  100,00"_qs, iva + u"   22,00"_qs, bollo + u"    0,00"_qs, totale + u"  122,00"_qs}},
        {"senza_bollo", "77.48", 0, true, {imponibile + u"   77,48"_qs, iva + u"    0,00"_qs, totale + u"   77,48"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // The option is written in each case, false included, so that no case depends on what the
        // one before left.
        ScriviTitolare({{u"VarianteFatturaSenzaBollo"_qs, c.senzaBollo ? u"true"_qs : u"false"_qs}});
        // The price is pasted into the SQL as text, which keeps 77.47 and 77.48 exact on their way
        // to the table.
        t.Esegui(u"UPDATE AZ_SERVIZI SET PRZ_SER = %1, IVA_SER = %2 WHERE COD_AZI = 901"_qs.arg(
            QString::fromLatin1(c.prezzo)).arg(c.iva));
        EXPECT_EQ(Tratto(Testi(Opzioni(), 901), u"                                       TOTALE IMPONIBILE"_qs,
                         u"                                       TOTALE FATTURA"_qs),
                  c.totali);
    }
}

// On a service of 100,00 the 4% fund adds 4,00 and VAT is taken on both: 22% of 104,00 is 22,88.
// The withholding is 20% of the 100,00 without the fund, so 20,00 and not 20,80. The total is
// 100,00 + 4,00 + 22,88 - 20,00 = 106,88.
TEST_F(Fattura, PensionFundAndWithholding)
{
    PercentualeCassa("4");
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GES_RITENUTA_ACCONTO = 'S'"_qs);
    ElementiFattura elementi;
    const QStringList testi = Testi(Opzioni(), 901, &elementi);
    // The range opens at the first line that has the euro sign after the indent, which is the row
    // of the VAT summary; the service lines above begin with their description.
    EXPECT_EQ(Tratto(testi, u"                                       €"_qs, u"                                       TOTALE FATTURA"_qs),
              (QStringList{
                  u"                                       €   104,00    22%    €    22,88"_qs,
                  u"                                       TOTALE IMPONIBILE..  €   100,00"_qs,
                  u"                                       CASSA PREVIDENZA...  €     4,00"_qs,
                  u"                                       TOTALE IVA.........  €    22,88"_qs,
                  u"                                       RITENUTA D'ACCONTO.  €    20,00"_qs,
                  u"                                       BOLLO..............  €     0,00"_qs,
                  u"                                       TOTALE FATTURA.....  €   106,88"_qs,
              }));
    EXPECT_EQ(elementi.totale, core::Money::FromUnits(1068800));
}

// The stored percentage is user text and may not be a number. The failure has to come before the
// first paragraph, so that no half-written invoice is left, and the message quotes the stored
// text.
TEST_F(Fattura, PensionFundPercentageNotANumberWritesNothing)
{
    PercentualeCassa("tre");
    // Composed by hand, since Testi expects a success.
    auto azienda = CaricaAzienda(db(), 901);
    ASSERT_TRUE(azienda);
    auto contesto = Contesto();
    QTextDocument documento;
    ElementiFattura elementi;
    core::Esito e;
    {
        EditorDocumento editor(documento, *contesto);
        e = ScriviFattura(editor, *azienda, Opzioni(), elementi);
    }
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, u"Percentuale cassa previdenza non valida nelle personalizzazioni: tre"_qs);
    EXPECT_TRUE(documento.toPlainText().isEmpty());
}

// Each case turns on one of the three detail options and compares the whole section. Numbering
// restarts in each group, by exam or by employee, and a missing birth date is left out together
// with its space.
TEST_F(Fattura, VisitAndVaccinationDetails)
{
    // The two visits with a kind are counted here; the audiometry has none and does not enter the
    // counts. The list with names alone does not carry these lines.
    const QStringList conteggi = {u"Preventive    :   1"_qs, u"Periodiche    :   1"_qs, u"Straordinarie :   0"_qs};
    struct Caso {
        const char *caso;
        // A pointer to the option's field, so that the loop can set a different one for each case
        // with the same code.
        bool OpzioniFattura::*opzione;
        QStringList righe;
    };
    const Caso casi[] = {
        {"per_esame", &OpzioniFattura::dettaglioVisite,
         QStringList{u"AUDIOMETRIA TONALE LIMINARE CON MASCHERAMENTO"_qs, u" 1)PISU ANNA 04/05/1980 - 01/02/2025"_qs,
                     u"VISITA MEDICA"_qs, u" 1)PISU ANNA 04/05/1980 - 01/02/2025 (Periodica)"_qs,
                     u" 2)SANNA LUCA - 01/03/2025 (Preventiva)"_qs}
             + conteggi},
        {"per_dipendente", &OpzioniFattura::dettaglioVisitePerDipendente,
         QStringList{u"PISU ANNA 04/05/1980"_qs, u" 1)01/02/2025 - Audiometria tonale liminare con mascheramento"_qs,
                     u" 2)01/02/2025 - VISITA MEDICA (Periodica)"_qs, u"SANNA LUCA"_qs,
                     u" 1)01/03/2025 - VISITA MEDICA (Preventiva)"_qs}
             + conteggi},
        {"solo_nomi", &OpzioniFattura::soloNomiDipendenti, QStringList{u"PISU ANNA 04/05/1980"_qs, u"SANNA LUCA"_qs}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        OpzioniFattura o = Opzioni();
        o.*c.opzione = true;
        const QStringList testi = Testi(o);
        // The heading of the next section closes the range, so a stray line after the last
        // expected one would be caught.
        const QStringList attese =
            QStringList{u"DETTAGLIO VISITE"_qs, u"================"_qs} + c.righe + QStringList{u"DETTAGLIO VACCINAZIONI"_qs};
        EXPECT_EQ(Tratto(testi, u"DETTAGLIO VISITE"_qs, u"DETTAGLIO VACCINAZIONI"_qs), attese);
        // The vaccination section is the same under the three options. Its line leaves out the
        // birth date that the visit details show for the same person.
        EXPECT_EQ(Tratto(testi, u"DETTAGLIO VACCINAZIONI"_qs, u"PISU"_qs),
                  (QStringList{u"DETTAGLIO VACCINAZIONI"_qs, QString(22, u'='), u"PISU ANNA - 01/02/2025 (ANTITETANICA)"_qs}));
    }
}

// With VarianteFatturaElencoPrestazioni the exams show their quantity without prices, while the
// training line keeps price and VAT. There are no totals.
TEST_F(Fattura, ServiceList)
{
    ScriviTitolare({{u"VarianteFatturaElencoPrestazioni"_qs, u"true"_qs}});
    OpzioniFattura o = Opzioni();
    o.elaboraSopralluoghi = o.elaboraVaccinazioni = false;
    ElementiFattura elementi;
    // A total of 1,00 is set beforehand: since it is not zero, the last check can tell a total
    // left alone from one that was reset.
    elementi.totale = core::Money::FromUnits(10000);
    const QStringList testi = Testi(o, 900, &elementi);
    EXPECT_EQ(testi.first(), u"Spett.le"_qs);
    EXPECT_EQ(Tratto(testi, u"DESCRIZIONE"_qs, u"Formazione"_qs),
              (QStringList{u"DESCRIZIONE                           QUANT.   "_qs,
                           u"===========                           ======   "_qs,
                           u"AUDIOMETRIA TONALE LIMINARE CON MAS   nr.  1"_qs,
                           u"VISITA MEDICA                         nr.  2"_qs,
                           u"Formazione del 02/02/2025             ore1,5   €    40,00   €   180,00    22%"_qs}));
    EXPECT_FALSE(testi.join(u'\n').contains(u"TOTALE"_qs));
    EXPECT_EQ(elementi.totale, core::Money::FromUnits(10000));
}

} // namespace
