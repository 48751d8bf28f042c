// The employee's signature that the save dialog's box asks for, on a generic visit document.

#include "documents/output/templates/stampevisita.h"
#include "documents/output/templates/tests/modellidiprova.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Tests register the fake capture themselves, so one can also print with none installed. Counting
// with Firme takes the document away, so it runs once per print and leaves the folder ready for
// the next.
class FirmaDipendenteModelli : public test::ArchivioModelli
{
protected:
    void TearDown() override
    {
        // The registration points at a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        core::RegistraAcquisizioneFirma(nullptr);
        ArchivioModelli::TearDown();
    }
    // The signature pictures anchored in the one document written, which is removed.
    qsizetype Firme() { return ContaNelDocumento(u"<wp:anchor"_qs); }
    test::FirmaDiProva firma;
};

TEST_F(FirmaDipendenteModelli, TheTickedBoxCapturesByThePracticeDeviceAndThePrintDeletesTheFile)
{
    auto visita = Visita();
    const QString modello = ModelloPrototipoVisita(91);
    Modello(u"lettera.docx"_qs, modello);
    core::RegistraAcquisizioneFirma(&firma);
    const struct {
        const char *nome;
        const char16_t *impostazioni;
        bool casella;
        bool firmato;
        const char16_t *chiamata; // empty: no capture
        qsizetype firme;
    } casi[] = {
        {"pad", u"FIR_WAC = 'S', FIR_WAW = 'N'", true, true, u"pad", 1},
        {"control first", u"FIR_WAC = 'S', FIR_WAW = 'S'", true, true, u"controllo 50", 1},
        {"box not ticked", u"FIR_WAC = 'S', FIR_WAW = 'S'", false, true, u"", 0},
        {"no device set", u"FIR_WAC = 'N', FIR_WAW = 'N'", true, true, u"", 0},
        {"capture cancelled", u"FIR_WAC = 'S', FIR_WAW = 'N'", true, false, u"pad", 0},
    };
    // The passes share the visit, the template and the fake, so each sets the devices, the box and
    // the fake's answer again. With FIR_WAC and FIR_WAW both 'S' the control is called and the pad
    // is not. A cancelled capture shows no message and the print still succeeds, unsigned.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Personalizza(QString::fromUtf16(c.impostazioni));
        dialogo.opzioni.firmaElettronicaDipendente = c.casella;
        firma.firma = c.firmato;
        firma.chiamate.clear();
        // A path left from an earlier pass would make the deletion check below run for a pass that
        // captured nothing.
        firma.file.clear();
        messaggi.Pulisci();
        EXPECT_TRUE(StampaPrototipoVisita(visita.get(), modello, 91).ok);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(firma.chiamate.join(u','), QString::fromUtf16(c.chiamata));
        EXPECT_EQ(Firme(), c.firme);
        if (!firma.file.isEmpty()) {
            EXPECT_FALSE(QFile::exists(firma.file)) << "the print deletes the signature after use";
        }
    }

    // Without a capture installed the print says so and goes on unsigned.
    core::RegistraAcquisizioneFirma(nullptr);
    // These are the settings of the "pad" case, which gave one signature; only the absent capture
    // changes the result.
    Personalizza(u"FIR_WAC = 'S', FIR_WAW = 'N'"_qs);
    dialogo.opzioni.firmaElettronicaDipendente = true;
    messaggi.Pulisci();
    EXPECT_TRUE(StampaPrototipoVisita(visita.get(), modello, 91).ok);
    EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioFunzioneNonDisponibile});
    EXPECT_EQ(Firme(), 0);
}

TEST_F(FirmaDipendenteModelli, ASignatureThatCannotBeWrittenProducesNoDocument)
{
    auto visita = Visita();
    const QString modello = ModelloPrototipoVisita(91);
    Modello(u"lettera.docx"_qs, modello);
    core::RegistraAcquisizioneFirma(&firma);
    Personalizza(u"FIR_WAC = 'S', FIR_WAW = 'S'"_qs);
    dialogo.opzioni.firmaElettronicaDipendente = true;
    // Refusing with an error text is not the same as the cancelled capture, which refuses without
    // one: here the print stops, and the text reaches the message's details.
    firma.firma = false;
    firma.errore = u"disco pieno"_qs;
    messaggi.Pulisci();
    (void)StampaPrototipoVisita(visita.get(), modello, 91);
    ASSERT_EQ(messaggi.Testi(), QStringList{core::MessaggioFirmaNonSalvata});
    EXPECT_EQ(messaggi.Messaggi().front().dettagli, u"disco pieno"_qs);
    // The whole folder is checked, so a partial document under another name would fail too.
    EXPECT_TRUE(QDir(dialogo.cartella).isEmpty()) << QDir(dialogo.cartella).entryList().join(u' ').toStdString();
}

} // namespace
