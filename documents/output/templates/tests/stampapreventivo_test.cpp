// The quote print: its name, its own folder, the office kinds and the preview.

#include "core/files/cartelle.h"
#include "documents/output/templates/stampamodello.h"
#include "documents/output/templates/stampapreventivo.h"
#include "documents/output/templates/tests/modellidiprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class StampaPreventivoModello : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        QDir().mkpath(core::GetCartellaDocumenti());
        valori.Aggiungi(u"NOME"_qs, u"Officine Sarde Srl"_qs);
    }
    QString Cartella() const { return core::GetCartellaDocumenti() + u"preventivi/2024 0007/"_qs; }
    core::ListaValori valori;
};

TEST_F(StampaPreventivoModello, TheQuoteIsNamedByYearAndFourDigitNumber)
{
    EXPECT_EQ(NomePreventivo(7, 2024), u"PREVENTIVO 2024 0007"_qs);
    EXPECT_EQ(NomePreventivo(12345, 2025), u"PREVENTIVO 2025 12345"_qs);
}

TEST_F(StampaPreventivoModello, WritesTheQuoteInItsFolderWithTheCallersValues)
{
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per i Preventivi : "_qs))
        << messaggi.Testi().front().toStdString();

    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    messaggi.Pulisci();
    const QString file = Cartella() + u"PREVENTIVO 2024 0007.DOCX"_qs;
    // An earlier quote of that name is replaced.
    QDir().mkpath(Cartella());
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    StampaPreventivo(7, 2024, valori, false, core::TipoFormatoDoc::Ufficio, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(Testo(file).contains(u"Officine Sarde Srl"_qs)) << Testo(file).toStdString();
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "no preview unless asked";

    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().percorso, file);
    EXPECT_EQ(anteprima.anteprime.front().tipo, core::TipoFormatoDoc::Ufficio);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, kNessunProprietario);
    EXPECT_EQ(anteprima.anteprime.front().codice, 0);

    // As a PDF, beside it.
    anteprima.anteprime.clear();
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Pdf, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().percorso, Cartella() + u"PREVENTIVO 2024 0007.PDF"_qs);
    EXPECT_EQ(anteprima.anteprime.front().tipo, core::TipoFormatoDoc::Pdf);
}

TEST_F(StampaPreventivoModello, OtherKindsAndOpenOfficeWriteNothing)
{
    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    for (const core::TipoFormatoDoc tipo : {core::TipoFormatoDoc::Nessuno, core::TipoFormatoDoc::PdfFea}) {
        StampaPreventivo(7, 2024, valori, true, tipo, db());
        EXPECT_TRUE(QDir(Cartella()).entryList(QDir::Files).isEmpty());
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    OpenOffice();
    Modello(u"lettera.docx"_qs, u"preventivo"_qs, u".odt"_qs);
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa preventivo non possibile con Open Office."_qs});
    EXPECT_TRUE(QDir(Cartella()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "a file that was not written is not shown";
}

TEST_F(StampaPreventivoModello, AFolderThatCannotBeMadeIsAnError)
{
    Modello(u"lettera.docx"_qs, u"preventivo"_qs);
    QDir(core::GetCartellaDocumenti()).removeRecursively();
    StampaPreventivo(7, 2024, valori, true, core::TipoFormatoDoc::Ufficio, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non esiste la cartella "_qs))
        << messaggi.Testi().front().toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
}

} // namespace
