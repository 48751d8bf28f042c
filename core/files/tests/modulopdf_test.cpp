/*
 * Fills PDF forms through core::CompilaModuloPdf and reads the same path back, since the call
 * works in place and has no separate target. One test follows a fillable form from its creation to
 * the stored values and the visible text. The other feeds in plain text and a form locked with
 * core::ProteggiPdf, and expects a failure that leaves the bytes as they were.
 */
#include "core/files/pdf.h"
#include "tests/support/modulopdfditest.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

TEST(ModuloPdf, TextFieldsByFullNameAndTheRestUntouched)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"modulo.pdf"_qs);
    // The fourth name gets no value below, so it shows what happens to a field the caller leaves
    // out.
    const QStringList nomi = {u"modulo1[0].#subform[0].Campoditesto2[0]"_qs,
                              u"modulo1[0].#subform[0].Camponumerico5[0]"_qs,
                              u"modulo1[0].#subform[2].Camponumerico72[26]"_qs, u"modulo1[0].#subform[1].Fuori[0]"_qs};
    test::ScriviModuloPdf(file, nomi, u"Casella"_qs);
    ASSERT_TRUE(test::HaXfa(file));
    QString errore;
    QStringList avvisi;
    // Of the six pairs, three are written, two end up in avvisi and the repeated 99 is dropped
    // without a warning; none of this makes the call fail.
    ASSERT_TRUE(core::CompilaModuloPdf(file,
                                       {{u"modulo1[0].#subform[0].Campoditesto2[0]"_qs, u"Rossi Àlfa"_qs},
                                        {u"modulo1[0].#subform[0].Camponumerico5[0]"_qs, u"42"_qs},
                                        {u"modulo1[0].#subform[2].Camponumerico72[26]"_qs, u"Sette"_qs},
                                        {u"Casella"_qs, u"Sì"_qs},
                                        {u"Assente[0]"_qs, u"niente"_qs},
                                        {u"modulo1[0].#subform[0].Camponumerico5[0]"_qs, u"99"_qs}},
                                       &errore, &avvisi))
        << errore.toStdString();
    // The first value of a name wins; the names without a text field are told, once each.
    EXPECT_EQ(avvisi, (QStringList{u"Campo \"Casella\" non trovato nel modulo pdf."_qs,
                                   u"Campo \"Assente[0]\" non trovato nel modulo pdf."_qs}));
    const std::map<QString, QString> valori = test::LeggiModuloPdf(file);
    EXPECT_EQ(valori.at(nomi[0]), u"Rossi Àlfa"_qs);
    EXPECT_EQ(valori.at(nomi[1]), u"42"_qs);
    EXPECT_EQ(valori.at(nomi[2]), u"Sette"_qs);
    EXPECT_EQ(valori.at(nomi[3]), u"x"_qs) << "a name not given keeps its value";
    EXPECT_EQ(valori.at(u"Casella"_qs), u"/Off"_qs) << "a check box is not a text field";
    // The XFA data asserted above has to be gone: a reader that prefers it would show its values
    // instead of those in the fields.
    EXPECT_FALSE(test::HaXfa(file));
    const QString testo = test::TestoPdf(file);
    for (const QString &atteso : {u"Rossi"_qs, u"42"_qs, u"Sette"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << testo.toStdString();
}

TEST(ModuloPdf, AFileThatIsNotAnOpenFormIsLeftAsItWas)
{
    QTemporaryDir dir;
    const QString testo = dir.filePath(u"testo.pdf"_qs);
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un pdf");
    f.close();
    QString errore;
    EXPECT_FALSE(core::CompilaModuloPdf(testo, {{u"a"_qs, u"b"_qs}}, &errore));
    EXPECT_TRUE(errore.startsWith(testo + u": "_qs)) << errore.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("non un pdf"));
    f.close();

    const QString modulo = dir.filePath(u"modulo.pdf"_qs);
    test::ScriviModuloPdf(modulo, {u"a[0]"_qs});
    const QString protetto = dir.filePath(u"protetto.pdf"_qs);
    ASSERT_TRUE(core::ProteggiPdf(modulo, protetto, u"segreta"_qs));
    QFile p(protetto);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    // The whole encrypted file is kept, so the comparison after the failed call catches even a
    // rewrite with equal content.
    const QByteArray prima = p.readAll();
    p.close();
    EXPECT_FALSE(core::CompilaModuloPdf(protetto, {{u"a[0]"_qs, u"b"_qs}}, &errore));
    EXPECT_EQ(errore, protetto + u": documento pdf protetto."_qs);
    ASSERT_TRUE(p.open(QIODevice::ReadOnly));
    EXPECT_EQ(p.readAll(), prima);
    // testo.pdf, modulo.pdf and protetto.pdf make three; QDir::Hidden lets a leftover with a
    // leading dot count too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3) << "no work file left";
}

} // namespace
