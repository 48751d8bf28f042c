// The employee documents on their templates, for employee 50 of company 7, department 4.

#include "core/documents/catalogoprototipi.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "documents/output/templates/stampedipendente.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/employee_visit/dipendente.h"
#include "tests/support/attese.h"
#include "tests/support/segnalibriniosh.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using StampeDipendente = test::ArchivioModelli;

// Entries in the form name=value. The tests look for the two values in the written document, so
// both have to differ from the template's own text.
const QStringList kNiosh{u"NOME=Pinna Sara"_qs, u"LUOGO=Oristano"_qs};

// The stops come in the order in which the print meets them: no employee, no template, OpenOffice.
// The first two run with Word set, so OpenOffice is switched on after them and not at the start.
TEST_F(StampeDipendente, NioshReportsWhatIsMissingAndRefusesOpenOffice)
{
    QString destinazione;
    StampaNiosh(nullptr, kNiosh, true, destinazione);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il dipendente non è stato trovato in archivio."_qs});

    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    messaggi.Pulisci();
    StampaNiosh(dipendente.get(), kNiosh, true, destinazione);
    // Guards the front() below; the message is compared by its opening, because the reason for the
    // failed lookup follows the colon.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(
        u"Non è stato trovato il prototipo per il calcolo del peso limite sollevato raccomandato : "_qs))
        << messaggi.Testi().front().toStdString();
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    OpenOffice();
    // With an .odt template in place the lookup has something to find, so the one message left is
    // the refusal.
    Modello(u"lettera.docx"_qs, u"niosh"_qs, u".odt"_qs);
    messaggi.Pulisci();
    StampaNiosh(dipendente.get(), kNiosh, true, destinazione);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Niosh non possibile con Open Office."_qs});
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
}

TEST_F(StampeDipendente, NioshIsAnEmployeeDocumentWithTheWindowsValues)
{
    Modello(u"lettera.docx"_qs, u"niosh"_qs);
    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    QString destinazione;
    // A cancelled request is still recorded by the test dialog, so the fields the print passed can
    // be read without a file being written.
    dialogo.annulla = true;
    StampaNiosh(dipendente.get(), kNiosh, true, destinazione);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(FileUscita().isEmpty());
    ASSERT_EQ(dialogo.richieste.size(), 1);
    // A copy, since the list is cleared further down.
    const RichiestaSalvaDocumento r = dialogo.richieste.front();
    EXPECT_EQ(r.tipoDocumento, 84);
    EXPECT_TRUE(r.documentoDipendente);
    EXPECT_FALSE(r.documentoAzienda);
    EXPECT_EQ(r.codiceAzienda, 7);
    EXPECT_EQ(r.codiceReparto, 4);
    EXPECT_EQ(r.codiceDipendente, 50);
    // The document belongs to the employee, not to a visit, so no visit code goes with the
    // request.
    EXPECT_EQ(r.codiceVisita, 0);
    EXPECT_EQ(r.descrizione, u"CALCOLO NIOSH"_qs) << "named without a date";

    dialogo.annulla = false;
    // The cancelled call left the destination empty, so this one asks again and brings back the
    // name: the folder, the description as the file name, and the extension .DOCX.
    StampaNiosh(dipendente.get(), kNiosh, false, destinazione);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(destinazione, dialogo.cartella + u"CALCOLO NIOSH.DOCX"_qs);
    const QString testo = Testo(destinazione);
    EXPECT_TRUE(testo.contains(u"Pinna Sara"_qs) && testo.contains(u"Oristano"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"nata a"_qs)) << "a woman's wording: " << testo.toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "no preview unless asked";

    // A destination given: no dialog, and the preview names the employee.
    dialogo.richieste.clear();
    destinazione = dialogo.cartella + u"niosh pinna.docx"_qs;
    // The given path comes back unchanged, with its lower-case extension, where a name from the
    // dialog ends in .DOCX.
    StampaNiosh(dipendente.get(), kNiosh, true, destinazione);
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_EQ(destinazione, dialogo.cartella + u"niosh pinna.docx"_qs);
    EXPECT_TRUE(QFileInfo::exists(destinazione));
    // The print before this one ran with preview off, so the single entry belongs to this call.
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Dipendente);
    EXPECT_EQ(anteprima.anteprime.front().codice, 50);
}

class PrivacyDipendente : public test::ArchivioModelli
{
protected:
    // Loads the employee anew each time, so it tells what the database holds and not what the
    // object of the test remembers. It is false as well when the employee cannot be loaded.
    bool Consegnata()
    {
        const auto d = CaricaDipendente(db(), 50);
        return d && d->GetCON_PRI();
    }
};

TEST_F(PrivacyDipendente, TheNoticeTakesTheEmployeeTheCompanyAndItsSigningDoctor)
{
    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    core::ListaValori l;
    // Fills the list of values directly, with no template, dialog or document, so a wrong value
    // shows up here apart from the printing.
    PopolaSegnalibriPrivacyDipendente(*dipendente, false, l);
    EXPECT_EQ(l.Valore(u"nominativoDipendente"_qs), u"Pinna Sara"_qs);
    EXPECT_EQ(l.Valore(u"codiceFiscale"_qs), u"PNNSRA08D45F979X"_qs);
    EXPECT_EQ(l.Valore(u"nomeAzienda"_qs), u"Officine Sarde Srl"_qs);
    EXPECT_FALSE(l.Valore(u"nomeDottore"_qs).isEmpty());
    // The date is a literal, so the test relies on the current day being a fixed one.
    EXPECT_EQ(l.Valore(u"dataStampa"_qs), u"02/06/2025"_qs) << "today";
}

TEST_F(PrivacyDipendente, ThroughTheDialogWordWritesItAndTheDeliveryIsMarked)
{
    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    // The result is ok although nothing was printed: the user has been told by a message, and a
    // failed result is kept for errors the caller still has to report. The missing template below
    // follows the same rule.
    EXPECT_TRUE(StampaPrototipoDipendente(nullptr, kModelloPrivacyDipendente, 112).ok);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il dipendente non è stato trovato in archivio."_qs});
    messaggi.Pulisci();
    EXPECT_TRUE(StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 112).ok);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo "_qs + kModelloPrivacyDipendente
                                                    + u" : "_qs));
    EXPECT_FALSE(Consegnata());

    // OpenOffice set: still the Word template and a DOCX.
    OpenOffice();
    // The dialog offers .ODT on top of the OpenOffice setting, so the .DOCX name checked further
    // down shows that neither has a say in this print.
    dialogo.estensione = u".ODT"_qs;
    Modello(u"lettera.docx"_qs, kModelloPrivacyDipendente);
    messaggi.Pulisci();
    dialogo.annulla = true;
    EXPECT_TRUE(StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 112).ok);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_FALSE(Consegnata()) << "cancelled";
    // The requests have not been cleared since the start, so a single one also shows that the two
    // calls stopped by a message never reached the dialog.
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 112);
    EXPECT_TRUE(dialogo.richieste.front().documentoDipendente);
    EXPECT_EQ(dialogo.richieste.front().codiceAzienda, 7);
    EXPECT_EQ(dialogo.richieste.front().codiceDipendente, 50);

    dialogo.annulla = false;
    // Same template, other kind: the document is written and previewed as usual, which leaves the
    // kind as the reason why the delivery stays unmarked.
    EXPECT_TRUE(StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 91).ok);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(FileUscita().size(), 1);
    EXPECT_TRUE(FileUscita().front().endsWith(u".DOCX"_qs)) << FileUscita().front().toStdString();
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Dipendente);
    EXPECT_EQ(anteprima.anteprime.front().codice, 50);
    EXPECT_FALSE(Consegnata()) << "only kind 112 marks the delivery";
    // Emptied so that the single file counted after the next print is the one that print wrote.
    QFile::remove(dialogo.cartella + FileUscita().front());

    EXPECT_TRUE(StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 112).ok);
    EXPECT_EQ(FileUscita().size(), 1);
    EXPECT_TRUE(Consegnata());

    // Another kind fails after the dialog, with nothing written.
    QFile::remove(dialogo.cartella + FileUscita().value(0));
    dialogo.richieste.clear();
    // Unlike the missing employee or template, this failure comes back in the result and not as a
    // message. The one request counted below places it after the dialog.
    const core::Esito esito = StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 94);
    EXPECT_EQ(esito.messaggio,
              u"Segnalibri non definiti per questo tipo prototipo nella funzione \"StampaPrototipoDipendente\""_qs);
    EXPECT_EQ(dialogo.richieste.size(), 1);
    EXPECT_TRUE(FileUscita().isEmpty());
}

TEST_F(PrivacyDipendente, AGivenFileNameIsAPdfByItsExtensionInAnyCase)
{
    Modello(u"lettera.docx"_qs, kModelloPrivacyDipendente);
    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    // The three names differ in their base part too, so no print overwrites the file of another.
    const struct {
        const char16_t *nome;
        bool pdf;
    } casi[] = {{u"a.pdf", true}, {u"b.PDF", true}, {u"c.docx", false}};
    for (const auto &c : casi) {
        const QString file = dialogo.cartella + QString::fromUtf16(c.nome);
        SCOPED_TRACE(file.toStdString());
        EXPECT_TRUE(StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 112, file).ok);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The content decides, not the name: a PDF starts with %PDF, and a DOCX is a zip archive,
        // which starts with PK and the bytes 3 and 4. A DOCX merely named .pdf would fail here.
        EXPECT_EQ(f.read(4), c.pdf ? QByteArray("%PDF") : QByteArray("PK\x03\x04"));
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "a given file is not previewed";
    // The delivery is marked also when the file name is given and no dialog is shown.
    EXPECT_TRUE(Consegnata());
}

TEST_F(PrivacyDipendente, AMarkThatCannotBeWrittenIsReported)
{
    Modello(u"lettera.docx"_qs, kModelloPrivacyDipendente);
    const auto dipendente = CaricaDipendente(db(), 50);
    ASSERT_TRUE(dipendente);
    // Dropped after the employee has been loaded, so the load still finds the column and the later
    // write of the mark fails.
    t.Esegui(u"ALTER TABLE DIPENDENTI DROP CON_PRI"_qs);
    const QString file = dialogo.cartella + u"privacy.docx"_qs;
    const core::Esito esito = StampaPrototipoDipendente(dipendente.get(), kModelloPrivacyDipendente, 112, file);
    // The document is written before the mark and stays on disk when the mark fails, so a failed
    // result does not mean that there is no file.
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(esito.ok);
    EXPECT_TRUE(esito.messaggio.startsWith(u"Consegna dell'informativa privacy non registrata: "_qs))
        << esito.messaggio.toStdString();
    // The object in memory must not claim a delivery the database has not recorded.
    EXPECT_FALSE(dipendente->GetCON_PRI());
}

} // namespace

// The shipped lifting-index default has a place for every bookmark its print writes.
TEST(PredefinitoNiosh, HasAPlaceForEveryBookmarkOfThePrint)
{
    // Needs no archive or fixture: the template is written into a folder of its own, which is
    // deleted at the end of the test.
    const QTemporaryDir cartella;
    // Points to an entry of the catalogue, or to nothing if the name is unknown, hence the check
    // before it is used.
    const core::VocePrototipo *voce = core::VoceCatalogo(u"niosh"_qs);
    ASSERT_NE(voce, nullptr);
    VORKAN_ASSERT_OK(documents::ScriviPrototipoPredefinito(*voce, cartella.path()));
    documents::TDocumentoWord predefinito;
    VORKAN_ASSERT_OK(predefinito.Apri(cartella.filePath(voce->File())));
    // EXPECT lets the loop go on after a failure, so one run names all the missing bookmarks.
    for (const QString &nome : test::SegnalibriNiosh())
        EXPECT_TRUE(predefinito.EsisteSegnalibro(nome)) << nome.toStdString();
}
