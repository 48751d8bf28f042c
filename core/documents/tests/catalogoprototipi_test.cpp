#include "core/documents/catalogoprototipi.h"

#include "core/files/cartelle.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace vorkan;
using test::InstallazioneDiProva;

namespace {

TEST(CatalogoPrototipi, EachNameIsListedOncePerFormat)
{
    QSet<QString> visti;
    for (const core::VocePrototipo &v : core::CatalogoPrototipi()) {
        const QString chiave = v.Cartella() + u'/' + v.File().toLower();
        EXPECT_FALSE(visti.contains(chiave)) << chiave.toStdString();
        visti.insert(chiave);
    }
}

// An entry is found as its prints ask for it: a Word entry with the office's extension, a
// workbook as XLSX or the practice's older XLS, whatever the case on disk.
TEST(CatalogoPrototipi, AnEntryIsFoundAsItsPrintsAskForIt)
{
    InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    const QString cartella = core::GetCartellaPrototipi();
    for (const char *f : {"CERTIFICATO_IDONEITA.DOCX", "documento_base.odt", "schema_allegato_3b_2012.xls",
                          "certificato idoneita.html", "relazione_anonima_sanitaria_rsm.xls",
                          "relazione_anonima_sanitaria_rsm.pdf"})
        InstallazioneDiProva::ScriviFile(cartella + QString::fromLatin1(f), "x");
    struct Caso {
        const char16_t *nome;
        core::FormatoPrototipo formato;
        int office;
        const char *trovato; // empty: not found
    };
    using F = core::FormatoPrototipo;
    for (const Caso &c : {Caso{u"certificato_idoneita", F::Word, 1, "CERTIFICATO_IDONEITA.DOCX"},
                          Caso{u"documento_base", F::Word, 2, "documento_base.odt"},
                          Caso{u"documento_base", F::Word, 1, ""},
                          Caso{u"schema_allegato_3b_2012", F::Foglio, 0, "schema_allegato_3b_2012.xls"},
                          Caso{u"certificato idoneita", F::Layout, 0, "certificato idoneita.html"},
                          Caso{u"proroga idoneita", F::Word, 1, ""},
                          // The San Marino anonymous report's workbook and form.
                          Caso{u"relazione_anonima_sanitaria_rsm", F::Foglio, 0, "relazione_anonima_sanitaria_rsm.xls"},
                          Caso{u"relazione_anonima_sanitaria_rsm", F::Pdf, 0, "relazione_anonima_sanitaria_rsm.pdf"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.nome).toStdString());
        const core::VocePrototipo *voce = core::VoceCatalogo(QString::fromUtf16(c.nome), c.formato);
        ASSERT_NE(voce, nullptr);
        const core::EsitoPrototipo e = core::CercaPrototipo(*voce, c.office);
        EXPECT_EQ(e.ok, *c.trovato != 0) << e.errore.toStdString();
        if (e.ok)
            EXPECT_EQ(QFileInfo(e.percorso).fileName(), QString::fromLatin1(c.trovato));
        else
            EXPECT_TRUE(e.errore.contains(voce->nome)) << e.errore.toStdString();
    }
    // By name: the entry of that format; a name the catalogue lacks is refused though its
    // file is there.
    InstallazioneDiProva::ScriviFile(cartella + u"fuori catalogo.docx"_qs, "x");
    EXPECT_TRUE(core::CercaPrototipo(u"Certificato_Idoneita"_qs, F::Word, 1).ok);
    EXPECT_FALSE(core::CercaPrototipo(u"certificato_idoneita"_qs, F::Foglio).ok);
    const core::EsitoPrototipo fuori = core::CercaPrototipo(u"fuori catalogo"_qs, F::Word, 1);
    EXPECT_FALSE(fuori.ok);
    EXPECT_TRUE(fuori.errore.contains(u"\"fuori catalogo\" non è tra i prototipi"_qs)) << fuori.errore.toStdString();
}

} // namespace
