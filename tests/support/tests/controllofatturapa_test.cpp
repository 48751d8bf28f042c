// The electronic-invoice check: a good file passes, and each rule, broken once, fails alone.
#include "tests/support/controllofatturapa.h"
#include "tests/support/databasetemporaneo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace vorkan::test {
namespace {

// The cases below edit this file as text, so their fragments have to match it to the letter,
// spacing included.
const QString kBuona = PercorsoSorgente(u"tests/support/tests/data/IT09876543210_A0001.xml"_qs);

// A file that cannot be opened gives an empty text, which the callers must check before they build
// on it.
QString Leggi(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// An existing file of that name is overwritten. The path is returned even after a failed opening,
// which is recorded as a test failure; the local QFile closes on return, so the text is on disk
// when the caller reads it.
QString Scrivi(const QString &cartella, const QString &nome, const QString &testo)
{
    const QString file = QDir(cartella).filePath(nome);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo.toUtf8());
    return file;
}

// The rules that failed, each once.
QStringList Regole(const QStringList &errori)
{
    // The rule is the text before the first space of an error, so two errors that begin with 00443
    // count as one. The order of first appearance is kept, and the comparison with a case's list
    // depends on it.
    QStringList regole;
    for (const QString &e : errori)
        if (const QString r = e.section(u' ', 0, 0); !regole.contains(r))
            regole << r;
    return regole;
}

TEST(ControllaFatturaPA, AGoodFilePasses)
{
    EXPECT_EQ(ControllaFatturaPA(kBuona), QStringList());
}

TEST(ControllaFatturaPA, EachRuleBrokenAloneFailsAlone)
{
    struct Caso {
        const char *nome;
        // Text to find and text to put in its place, applied in this order.
        QList<std::pair<QString, QString>> modifiche;
        // Empty keeps the name of the good file.
        QString nomeFile;
        QStringList regole;
    };
    // The summary of the 10 per cent rate as it stands in the good file, with zero amounts. One
    // case removes it; another keeps it and adds a 4 per cent twin that no line of the invoice
    // uses.
    const QString riepilogo10 = u"<DatiRiepilogo><AliquotaIVA>10.00</AliquotaIVA><ImponibileImporto>0.00"
                                "</ImponibileImporto><Imposta>0.00</Imposta></DatiRiepilogo>"_qs;
    // An amount that others depend on is changed together with them, so that one rule alone
    // breaks. The payment is 120.91 less 22.67 withheld plus 2.00 of duty, that is 100.24: Imposta
    // raised from 3.05 to 3.06 moves the total to 120.92 and the payment to 100.25, while a
    // withholding lowered to 22.66 moves the payment alone.
    const Caso casi[] = {
        {"a summary removed", {{riepilogo10, QString()}}, {}, {u"00443"_qs}},
        {"a summary of no line",
         {{riepilogo10, riepilogo10 + u"<DatiRiepilogo><AliquotaIVA>4.00</AliquotaIVA><ImponibileImporto>0.00"
                                      "</ImponibileImporto><Imposta>0.00</Imposta></DatiRiepilogo>"_qs}},
         {},
         {u"00443"_qs}},
        {"Natura dropped from a line",
         {{u"<Ritenuta>SI</Ritenuta><Natura>N4</Natura></DettaglioLinee>"_qs, u"<Ritenuta>SI</Ritenuta></DettaglioLinee>"_qs}},
         {},
         {u"00400"_qs}},
        {"Natura on a taxed contribution block",
         {{u"<AliquotaIVA>22.00</AliquotaIVA></DatiCassaPrevidenziale>"_qs,
           u"<AliquotaIVA>22.00</AliquotaIVA><Natura>N4</Natura></DatiCassaPrevidenziale>"_qs}},
         {},
         {u"00413"_qs}},
        {"Natura dropped from a summary",
         {{u"<AliquotaIVA>0.00</AliquotaIVA><Natura>N4</Natura><ImponibileImporto>"_qs,
           u"<AliquotaIVA>0.00</AliquotaIVA><ImponibileImporto>"_qs}},
         {},
         {u"00429"_qs}},
        {"Imposta a cent off, totals following",
         {{u"<Imposta>3.05</Imposta>"_qs, u"<Imposta>3.06</Imposta>"_qs},
          {u"<ImportoTotaleDocumento>120.91<"_qs, u"<ImportoTotaleDocumento>120.92<"_qs},
          {u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>100.25<"_qs}},
         {},
         {u"00421"_qs}},
        {"contribution a cent off, taxable and totals following",
         {{u"<ImportoContributoCassa>0.53<"_qs, u"<ImportoContributoCassa>0.54<"_qs},
          {u"<ImponibileImporto>13.86<"_qs, u"<ImponibileImporto>13.87<"_qs},
          {u"<ImportoTotaleDocumento>120.91<"_qs, u"<ImportoTotaleDocumento>120.92<"_qs},
          {u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>100.25<"_qs}},
         {},
         {u"00421"_qs}},
        {"withholding a cent off, payment following",
         {{u"<ImportoRitenuta>22.67<"_qs, u"<ImportoRitenuta>22.66<"_qs},
          {u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>100.25<"_qs}},
         {},
         {u"00421"_qs}},
        {"no line under withholding",
         {{u"<Ritenuta>SI</Ritenuta>"_qs, QString()}},
         {},
         {u"00411"_qs}},
        {"Quantita cut to two decimals", {{u"<Quantita>0.3333<"_qs, u"<Quantita>0.33<"_qs}}, {}, {u"00423"_qs}},
        {"a six-character recipient code",
         {{u"<CodiceDestinatario>M5UXCR1<"_qs, u"<CodiceDestinatario>UFGH3K<"_qs}},
         {},
         {u"00427"_qs}},
        {"taxable a cent off its lines, VAT and totals following",
         {{u"<ImponibileImporto>104.00<"_qs, u"<ImponibileImporto>104.01<"_qs},
          {u"<ImportoTotaleDocumento>120.91<"_qs, u"<ImportoTotaleDocumento>120.92<"_qs},
          {u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>100.25<"_qs}},
         {},
         {u"centesimi"_qs}},
        {"document total off the summaries",
         {{u"<ImportoTotaleDocumento>120.91<"_qs, u"<ImportoTotaleDocumento>120.90<"_qs},
          {u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>100.23<"_qs}},
         {},
         {u"totale"_qs}},
        {"payment without the duty", {{u"<ImportoPagamento>100.24<"_qs, u"<ImportoPagamento>98.24<"_qs}}, {},
         {u"pagamento"_qs}},
        {"due date before the date", {{u"<DataScadenzaPagamento>2026-02-28<"_qs, u"<DataScadenzaPagamento>2026-01-14<"_qs}},
         {}, {u"data"_qs}},
        {"a name unrelated to the progressive", {}, u"IT09876543210_A0002.xml"_qs, {u"00001"_qs}},
        {"a name of another transmitter", {}, u"IT01234567890_A0001.xml"_qs, {u"00001"_qs}},
        {"a trial is exempt from the name rule", {}, u"IT09876543210_00001_PROVA.xml"_qs, {}},
        // A comma is also outside the schema's decimal type.
        {"an amount with a comma", {{u"<PrezzoTotale>13.33<"_qs, u"<PrezzoTotale>13,33<"_qs}}, {},
         {u"schema"_qs, u"formato"_qs}},
    };
    const QString buona = Leggi(kBuona);
    ASSERT_FALSE(buona.isEmpty());
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QString testo = buona;
        for (const auto &[prima, dopo] : c.modifiche) {
            // A fragment that no longer occurs in the good file would leave the text unbroken and
            // the case would test nothing, so the test stops here. The replacement below changes
            // every occurrence, which the case without withholding needs.
            ASSERT_TRUE(testo.contains(prima)) << prima.toStdString();
            testo.replace(prima, dopo);
        }
        // A new folder for each case, since most cases write the same file name.
        QTemporaryDir cartella;
        const QString file =
            Scrivi(cartella.path(), c.nomeFile.isEmpty() ? u"IT09876543210_A0001.xml"_qs : c.nomeFile, testo);
        const QStringList errori = ControllaFatturaPA(file);
        EXPECT_EQ(Regole(errori), c.regole) << errori.join(u'\n').toStdString();
    }
}

TEST(ControllaFatturaPA, TheCollectorFailsANameOrProgressiveTwice)
{
    // Two folders, because one folder cannot hold two files of the same name.
    QTemporaryDir anno1, anno2;
    const QString buona = Leggi(kBuona);
    RaccoltaFatturePA raccolta;
    EXPECT_EQ(raccolta.Aggiungi(Scrivi(anno1.path(), u"IT09876543210_A0001.xml"_qs, buona)), QStringList());
    // The same name a year later, in another folder.
    const QString altroAnno = QString(buona).replace(u"2026-"_qs, u"2027-"_qs);
    // Only the name rule is expected to fail, although the dates now say 2027: a name once used
    // stays used in later years.
    EXPECT_EQ(Regole(raccolta.Aggiungi(Scrivi(anno2.path(), u"IT09876543210_A0001.xml"_qs, altroAnno))),
              QStringList{u"00002"_qs});
    // Another name, and its own progressive: accepted.
    const QString seconda = QString(buona).replace(u">A0001<"_qs, u">A0002<"_qs);
    // The progressive inside the file follows its name, A0002 in both, so neither rule about names
    // has a reason to fail.
    EXPECT_EQ(raccolta.Aggiungi(Scrivi(anno2.path(), u"IT09876543210_A0002.xml"_qs, seconda)), QStringList());
    // Trials are never collected.
    EXPECT_EQ(raccolta.Aggiungi(Scrivi(anno2.path(), u"IT09876543210_00001_PROVA.xml"_qs, buona)), QStringList());
    // The same trial name for the second time, with the progressive of the first collected file
    // inside: neither repetition is reported.
    EXPECT_EQ(raccolta.Aggiungi(Scrivi(anno1.path(), u"IT09876543210_00001_PROVA.xml"_qs, buona)), QStringList());
}

} // namespace
} // namespace vorkan::test
