/*
 * Checks outgoing e-mail at two levels. The MessaggioMime tests pass short texts to the encoders
 * and compare the bytes. The CreazioneEmail tests write a template, fill a request, let CreaEmail
 * or InviaRichiestaPianificazione write the message file, and read that file back with PartiMime.
 * The fixed clock, the preview and the placeholder observer are set through free functions and not
 * by the fixture, so the test that sets one also clears it.
 */
#include "core/base/orologio.h"
#include "core/documents/catalogoprototipi.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/messaggiomime.h"
#include "documents/output/email/tests/ambienteemail.h"
#include "documents/output/email/tests/partimime.h"
#include "documents/output/templates/prototipipredefiniti.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;
using test::PartiMime;

namespace {

TEST(MessaggioMime, QuotedPrintableAndEncodedHeadersGoBothWays)
{
    // Each text holds a case where the encoding can go wrong: nothing at all, bytes outside ASCII,
    // an equals sign, a blank or tab at the end of a line, a dot at its start, and lines too long
    // to stay whole. The 80 equals signs alone grow to 240 characters, as each becomes "=3D".
    const QByteArray testi[] = {
        "", "riga semplice", "àèìòù € e un = uguale", "fine con blank \r\nseguito", ".punto iniziale\r\n..due",
        QByteArray(200, 'x') + "\r\n" + QByteArray(80, '='), "tab\tdentro\t",
    };
    for (const QByteArray &t : testi) {
        const QByteArray qp = CodificaQuotedPrintable(t);
        EXPECT_EQ(DecodificaQuotedPrintable(qp), t) << qp.toStdString();
        for (const QByteArray &riga : qp.split('\n')) {
            EXPECT_LE(riga.size(), 77) << qp.toStdString(); // 76 and its CR
            // In SMTP a line with a single dot ends the message, so no encoded line may start with
            // one, not even after a soft break.
            EXPECT_FALSE(riga.startsWith('.')) << qp.toStdString();
        }
    }
    // The three kinds of line break are mixed here. CR LF must count as one break and not two,
    // while the two LF at the end stay two breaks.
    EXPECT_EQ(RigheCrLf("a\nb\r\nc\rd\n\n"), QByteArray("a\r\nb\r\nc\r\nd\r\n\r\n"));
    // Text that already has CR LF comes back unchanged, so converting twice does no harm.
    EXPECT_EQ(RigheCrLf("a\r\nb\r\n"), QByteArray("a\r\nb\r\n"));
    // A header never carries a line break, and non-ASCII text travels as encoded words.
    EXPECT_EQ(CodificaIntestazione(u"Oggetto\r\nBcc: x@y.it"_qs), QByteArray("Oggetto Bcc: x@y.it"));
    // Repeated three times, the text is too long for a single encoded word, which RFC 2047 limits
    // to 75 characters. The value is therefore folded over several lines, and the exact round trip
    // below shows that the folds add no blanks to the text.
    const QString lungo = u"Idoneità alla mansione di Niccolò D'Alì – richiesta "_qs.repeated(3);
    const QByteArray codificato = CodificaIntestazione(lungo);
    EXPECT_TRUE(codificato.startsWith("=?UTF-8?B?"));
    for (const QByteArray &riga : codificato.split('\n'))
        EXPECT_LE(riga.size(), 76);
    EXPECT_EQ(DecodificaIntestazione(codificato), lungo);
    // In the Q form "_" is a blank and "=E0" is the à of ISO-8859-1. The blank between two
    // adjacent encoded words is dropped, hence "dià"; the one before the plain word "fine" stays.
    EXPECT_EQ(DecodificaIntestazione("=?iso-8859-1?Q?Citt=E0_di?= =?UTF-8?B?w6A=?= fine"), u"Città dià fine"_qs);
    // The comma would otherwise split the name into two recipients, so the name is quoted.
    EXPECT_EQ(IndirizzoConNome(u"Rossi, Mario"_qs, u"m@e.it"_qs), QByteArray("\"Rossi, Mario\" <m@e.it>"));
    EXPECT_EQ(IndirizzoConNome({}, u"m@e.it"_qs), QByteArray("m@e.it"));
}

TEST(MessaggioMime, OnlyPlainAddressesAreValid)
{
    for (const QString &a : {u"mario.rossi@example.it"_qs, u"a+b@sub.example.co.uk"_qs})
        EXPECT_TRUE(IsIndirizzoEmailValido(a)) << a.toStdString();
    // Besides incomplete addresses these are values that would change the header they are put in:
    // a line break would begin another header, a comma another recipient, and quotes or angle
    // brackets would be read as address syntax.
    for (const QString &a : {u""_qs, u"mario"_qs, u"mario@"_qs, u"@example.it"_qs, u"mario@example"_qs,
                             u"a b@example.it"_qs, u"m@example.it\r\nBcc: x@y.it"_qs, u"<m@example.it>"_qs,
                             u"m@e.it,n@e.it"_qs, u"m@@e.it"_qs, u"\"m\"@e.it"_qs})
        EXPECT_FALSE(IsIndirizzoEmailValido(a)) << a.toStdString();
}

class CreazioneEmail : public test::ProvaEmail
{
protected:
    static QByteArray Leggi(const QString &file) { return InstallazioneDiProva::LeggiFile(file); }
};

TEST_F(CreazioneEmail, AnEmlTemplateGivesTheMessageWithPlaceholdersSenderRecipientsAndAttachments)
{
    // The Subject here gives way to the one from the settings, while X-Mailer is carried over. The
    // body is Latin-1 in quoted-printable, so "citt=E0" has to arrive as "città".
    Modello(u"InvioEmailDipendente.eml"_qs,
            "Subject: oggetto del modello\n"
            "X-Mailer: modello\n"
            "Content-Type: text/plain; charset=iso-8859-1\n"
            "Content-Transfer-Encoding: quoted-printable\n"
            "\n"
            "Gentile @NomeDipendente @CognomeDipendente,\n"
            "in allegato i documenti dell'azienda @NomeAzienda.\n"
            "Rif. @IdMail, citt=E0\n");
    // Random bytes stand in for a real PDF. 70000 is a multiple of 4, so 17500 quint32 values fill
    // the whole buffer, and the fixed seed gives the same content at each run.
    QByteArray binario(70000, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(binario.data()), binario.size() / 4);
    const QString pdf = File(u"2024_01_02 - Idoneità.pdf"_qs, binario);
    const QString doc = File(u"cartella.doc"_qs, "testo");
    // The clock is fixed because file name and message id are made from it: 09:08:07.006 on 5
    // March 2024 gives "2024_03_05_09_08_07" in the name and "20240305090807006" as the id.
    core::ImpostaOrologio(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7, 6)));

    RichiestaEmail r;
    r.dipendente = true;
    // The blanks around the addresses are there on purpose: the To header must come out trimmed
    // and separated by commas.
    r.destinatari = u" mario.rossi@example.it ; anna@example.it"_qs;
    r.cognomeDipendente = u"D'Alì"_qs;
    r.nomeDipendente = u"Niccolò"_qs;
    r.nomeAzienda = u"Acme & C."_qs;
    r.allegati = {pdf, doc};
    r.parte = 1;
    r.parti = 2;
    core::Esito esito;
    const std::optional<EmailCreata> e = CreaEmail(r, esito, db());
    // The real clock is back before the first ASSERT, which leaves the test at once when it fails.
    core::ImpostaOrologio({});
    ASSERT_TRUE(e) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
    EXPECT_EQ(e->codice, 1);
    EXPECT_EQ(e->oggetto, u"Documenti per D'Alì Niccolò (1 di 2)"_qs);
    EXPECT_TRUE(e->fileMessaggio.startsWith(core::GetCartellaTempWindows() + u"InvioEmailDipendente2024_03_05_09_08_07"_qs))
        << e->fileMessaggio.toStdString();
    // The employee's body keeps "@NomeAzienda"; the template's Latin-1 text is read as such.
    EXPECT_EQ(e->corpo, u"Gentile Niccolò D'Alì,\r\nin allegato i documenti dell'azienda @NomeAzienda.\r\n"
                        "Rif. #20240305090807006, città\r\n"_qs);
    const QByteArray m = Leggi(e->fileMessaggio);
    EXPECT_EQ(e->dimensione, m.size());
    EXPECT_EQ(GetDimensioneEmail(e->fileMessaggio), m.size());
    const QList<test::ParteMime> parti = PartiMime(m);
    // PartiMime also counts the message itself: part 0 holds the main headers, part 1 the text,
    // parts 2 and 3 the attachments in the order of the request.
    ASSERT_EQ(parti.size(), 4) << m.toStdString();
    const test::ParteMime &testa = parti[0];
    EXPECT_EQ(DecodificaIntestazione(testa.Intestazione("Subject")), e->oggetto);
    EXPECT_EQ(testa.Intestazione("From"), "\"Studio Bianchi\" <studio@example.it>");
    EXPECT_EQ(testa.Intestazione("Reply-To"), "studio@example.it");
    EXPECT_EQ(testa.Intestazione("To"), "mario.rossi@example.it, anna@example.it");
    EXPECT_EQ(testa.Intestazione("Cc"), "archivio@example.it");
    EXPECT_EQ(testa.Intestazione("X-Mailer"), "modello");
    EXPECT_TRUE(testa.Intestazione("Message-ID").startsWith("<20240305090807006."));
    EXPECT_EQ(testa.Intestazione("MIME-Version"), "1.0");
    EXPECT_EQ(parti[1].Intestazione("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(QString::fromUtf8(parti[1].dati) + u"\r\n"_qs, e->corpo); // its last line break is the boundary's
    EXPECT_EQ(parti[2].dati, binario);
    EXPECT_TRUE(parti[2].Intestazione("Content-Type").startsWith("application/pdf"));
    // The accented name needs the percent-encoded UTF-8 form, with à as "%C3%A0"; the plain ASCII
    // name of the other attachment stays in a simple quoted filename.
    EXPECT_TRUE(parti[2].Intestazione("Content-Disposition").contains("filename*=UTF-8''2024_01_02%20-%20Idoneit%C3%A0.pdf"))
        << parti[2].intestazioni.toStdString();
    EXPECT_EQ(parti[3].dati, "testo");
    EXPECT_TRUE(parti[3].Intestazione("Content-Disposition").contains("filename=\"cartella.doc\""));
    for (const QByteArray &riga : m.split('\n')) {
        // Split at LF, each piece must end with the CR of its line break. Only the piece after the
        // last break is empty; an LF on its own would show up as a piece without CR.
        EXPECT_TRUE(riga.endsWith('\r') || riga.isEmpty()) << riga.toStdString();
        // The size includes the CR, so a line has at most 77 characters of its own.
        EXPECT_LE(riga.size(), 78) << riga.toStdString();
    }
}

TEST_F(CreazioneEmail, AnHtmlTemplateEscapesTheValuesAndACompanyTakesTheDefaultSubject)
{
    Modello(u"InvioEmailAzienda.html"_qs,
            "<html><body><p id=\"CorpoTesto\">Spettabile @NomeAzienda, ecco i documenti (@IdMail).</p></body></html>");
    RichiestaEmail r;
    r.azienda = true;
    r.destinatari = u"ufficio@acme.it"_qs;
    r.nomeAzienda = u"Rossi & <Figli>"_qs;
    core::Esito esito;
    const std::optional<EmailCreata> e = CreaEmail(r, esito, db());
    ASSERT_TRUE(e) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
    EXPECT_EQ(e->codice, 2);
    // No company subject is set in the settings, so the default one is used. The subject is plain
    // text and keeps "&" and "<" as typed, while the HTML body below must have them escaped.
    EXPECT_EQ(e->oggetto, u"Rossi & <Figli> - Invio documentazione medicina del lavoro"_qs);
    EXPECT_TRUE(e->corpo.contains(u"Spettabile Rossi &amp; &lt;Figli&gt;, ecco"_qs)) << e->corpo.toStdString();
    const QList<test::ParteMime> parti = PartiMime(Leggi(e->fileMessaggio));
    // Without attachments there is no multipart wrapper: the text is the message's only part and
    // its type stands in the main headers.
    ASSERT_EQ(parti.size(), 1);
    EXPECT_EQ(parti[0].Intestazione("Content-Type"), "text/html; charset=utf-8");
    // The template has no line break at its end, so the written message adds one that the returned
    // body does not have.
    EXPECT_EQ(QString::fromUtf8(parti[0].dati), e->corpo + u"\r\n"_qs);
    EXPECT_EQ(parti[0].Intestazione("To"), "ufficio@acme.it");
    // A second message of the same second has a file of its own.
    const std::optional<EmailCreata> altra = CreaEmail(r, esito, db());
    ASSERT_TRUE(altra);
    EXPECT_NE(altra->fileMessaggio, e->fileMessaggio);
}

TEST_F(CreazioneEmail, BadRecipientsAndMissingFilesAreRefusedWithTheReason)
{
    Modello(u"InvioEmailDipendente.eml"_qs, "Subject: x\n\ncorpo\n");
    RichiestaEmail r;
    r.dipendente = true;
    // Listed before the calls and compared at the end, so message files already in the temporary
    // folder do not disturb the check.
    const QStringList prima = QDir(core::GetCartellaTempWindows()).entryList({u"InvioEmail*"_qs});
    struct Caso {
        const char *nome;
        QString destinatari;
        QStringList allegati;
        QString atteso;
    };
    const Caso casi[] = {
        {"line break", u"m@example.it\r\nBcc: spia@example.it"_qs, {}, u"Indirizzo email non valido"_qs},
        {"not an address", u"mario; anna@example.it"_qs, {}, u"\"mario\""_qs},
        {"empty", u" ; "_qs, {}, u"Email non impostata."_qs},
        {"missing attachment", u"m@example.it"_qs, {dir.filePath(u"manca.pdf"_qs)}, u"manca.pdf"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        r.destinatari = c.destinatari;
        r.allegati = c.allegati;
        core::Esito esito;
        EXPECT_FALSE(CreaEmail(r, esito, db()));
        EXPECT_FALSE(esito.ok);
        EXPECT_TRUE((esito.messaggio + esito.dettagli).contains(c.atteso))
            << esito.messaggio.toStdString() << esito.dettagli.toStdString();
    }
    // A missing template: the copy's error.
    r.destinatari = u"m@example.it"_qs;
    // The last case left a missing attachment in the request; it is cleared so that the missing
    // template is the reason for the refusal.
    r.allegati.clear();
    r.modello = u"Manca.html"_qs;
    core::Esito esito;
    EXPECT_FALSE(CreaEmail(r, esito, db()));
    EXPECT_TRUE(esito.messaggio.contains(u"Errore durante la copia del file sorgente"_qs)) << esito.messaggio.toStdString();
    // No settings.
    t.Esegui(u"DELETE FROM SETTING_EMAIL"_qs);
    // Back to the default template, so that the missing settings are the only thing left to
    // refuse.
    r.modello.clear();
    EXPECT_FALSE(CreaEmail(r, esito, db()));
    EXPECT_EQ(esito.messaggio, u"Impostazioni email non impostate."_qs);
    // Nothing is left behind.
    EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList({u"InvioEmail*"_qs}), prima);
}

TEST_F(CreazioneEmail, ATemplateThatIsNoMessageStopsBothPathsAndNoCopyStays)
{
    // The lengths are given by hand because a literal with NUL bytes would otherwise end at the
    // first one: the second text has 19 bytes, the third 10. In the last case the 12 bytes of
    // header and empty line push the 16 MiB body over the limit.
    const struct {
        const char *caso;
        QByteArray dati;
    } casi[] = {
        {"empty", QByteArray()},
        {"NUL bytes", QByteArray("Subject: x\n\ncor\0po\n", 19)},
        {"binary", QByteArray("PK\x03\x04\x14\0\x08\0\0\0", 10)},
        {"over 16 MiB", "Subject: x\n\n" + QByteArray(16 * 1024 * 1024, 'a')},
    };
    const QString dipendente = u"InvioEmailDipendente.eml"_qs;
    const QString pianificazione = u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        Modello(dipendente, c.dati);
        // Both templates get the same content, as the employee's message and the planning request
        // must give the same answer to it.
        Modello(pianificazione, c.dati);
        const QStringList prima = QDir(core::GetCartellaTempWindows()).entryList(QDir::Files);
        RichiestaEmail r;
        r.dipendente = true;
        r.destinatari = u"m@example.it"_qs;
        core::Esito esito;
        EXPECT_FALSE(CreaEmail(r, esito, db()));
        EXPECT_EQ(esito.messaggio, u"Email NON inviata."_qs);
        EXPECT_EQ(esito.dettagli, u"Il modello "_qs + core::GetCartellaPrototipi() + dipendente + u" non è leggibile."_qs);
        // Set to success again, so that the failure checked below must come from the second call
        // and not be left over from the first.
        esito = core::Esito::riuscito();
        EXPECT_FALSE(InviaRichiestaPianificazione(u"ufficio@acme.it"_qs, u"03/2024"_qs, u"Rossi"_qs, u"Acme"_qs, esito,
                                                  db()));
        EXPECT_EQ(esito.messaggio, u"Email NON inviata."_qs);
        EXPECT_EQ(esito.dettagli,
                  u"Il modello "_qs + core::GetCartellaPrototipi() + pianificazione + u" non è leggibile."_qs);
        // The template is copied to the temporary folder before it is judged, so a refusal has to
        // remove the copy too.
        EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files), prima);
    }
}

TEST_F(CreazioneEmail, TheTemplateKindFollowsTheSettingsAndTheGivenTemplate)
{
    // Without an IMAP server TYPE_EMAIL_DIP is not read: the employee's template is the .eml one.
    impostazioni.tipoEmailDipendente = 2;
    Salva();
    EXPECT_EQ(GetFormatoEmail(true, false, {}, db()).estensione, u".eml"_qs);
    // A company gets the HTML template even though nothing was set for it.
    EXPECT_EQ(GetFormatoEmail(false, true, {}, db()).estensione, u".html"_qs);
    // With an IMAP server the employee's setting is read, and its 2 now gives the HTML kind.
    impostazioni.imap.server = u"imap.example.it"_qs;
    Salva();
    EXPECT_EQ(GetFormatoEmail(true, false, {}, db()).codice, 2);
    // A named template decides by its own extension, which is kept as written: ".htm" does not
    // become ".html".
    const FormatoEmail dato = GetFormatoEmail(true, false, u"Promemoria.htm"_qs, db());
    EXPECT_EQ(dato.codice, 2);
    EXPECT_EQ(dato.estensione, u".htm"_qs);
    // Only the file names are listed, without their folders and with no line break after the last.
    EXPECT_EQ(ElencoNomiAllegati({u"/a/b/uno.pdf"_qs, u"due.doc"_qs}), u"- uno.pdf\n- due.doc"_qs);
    EXPECT_TRUE(ElencoNomiAllegati({}).isEmpty());
}

// The preview of the tests: it edits the copied template and the recipient, or cancels.
class AnteprimaDiProva : public AnteprimaEmail
{
public:
    bool ApriAnteprimaEmail(const QString &fileModello, const QString &daMittente, QString &destinatari,
                            QString &oggetto) override
    {
        // Path and sender are noted before the choice to cancel, so the test can check afterwards
        // that the cancelled copy is gone.
        aperto = fileModello;
        mittente = daMittente;
        if (!conferma)
            return false;
        InstallazioneDiProva::ScriviFile(fileModello, "<p>Testo rivisto per @NomeAzienda</p>");
        destinatari = u"altro@acme.it"_qs;
        oggetto += u" rivisto"_qs;
        return true;
    }
    bool conferma = true;
    QString aperto;
    QString mittente;
};

TEST_F(CreazioneEmail, ThePreviewEditsTextRecipientAndSubjectOrCancels)
{
    Modello(u"InvioEmailAzienda.html"_qs, "<p>originale</p>");
    impostazioni.modificaEmailAzienda = true;
    impostazioni.oggettoAzienda = u"Per @NomeAzienda"_qs;
    Salva();
    AnteprimaDiProva anteprima;
    // The preview is registered by pointer to a local object, so it must be unregistered before
    // this test ends.
    RegistraAnteprimaEmail(&anteprima);
    RichiestaEmail r;
    r.azienda = true;
    r.destinatari = u"ufficio@acme.it"_qs;
    r.nomeAzienda = u"Acme"_qs;
    core::Esito esito;
    std::optional<EmailCreata> e = CreaEmail(r, esito, db());
    ASSERT_TRUE(e) << esito.messaggio.toStdString();
    EXPECT_EQ(anteprima.mittente, u"studio@example.it"_qs);
    EXPECT_EQ(e->destinatari, u"altro@acme.it"_qs);
    EXPECT_EQ(e->oggetto, u"Per Acme rivisto"_qs);
    // The preview wrote "@NomeAzienda" into the copy and the message says "Acme": placeholders are
    // filled after the preview, so those the user types there work as well.
    EXPECT_EQ(e->corpo, u"<p>Testo rivisto per Acme</p>"_qs);
    anteprima.conferma = false;
    e = CreaEmail(r, esito, db());
    RegistraAnteprimaEmail(nullptr);
    EXPECT_FALSE(e);
    // An empty result with ok still true means the user cancelled. A caller has to look at both to
    // tell this from an error.
    EXPECT_TRUE(esito.ok); // cancelled, not failed
    EXPECT_FALSE(QFile::exists(anteprima.aperto));
}

TEST_F(CreazioneEmail, ThePlanningRequestFillsItsThreePlaceholders)
{
    // Here the placeholders begin with "@@" and the subject comes from the template, where it is
    // filled like the body. The list of employees puts two lines in the place of one placeholder,
    // and its LF must become CR LF in the message.
    Modello(u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs,
            "Subject: Pianificazione @@MeseAnnoScadenza - @@NomeAzienda\n\n"
            "Per @@NomeAzienda, scadenze di @@MeseAnnoScadenza:\n@@ElencoDipendentiVisite\nSaluti\n");
    core::Esito esito;
    const std::optional<EmailCreata> e = InviaRichiestaPianificazione(
        u"ufficio@acme.it"_qs, u"03/2024"_qs, u"Rossi Mario - visita periodica\nBianchi Anna - visita"_qs,
        u"Acme"_qs, esito, db());
    ASSERT_TRUE(e) << esito.messaggio.toStdString();
    EXPECT_TRUE(QFileInfo(e->fileMessaggio).fileName().startsWith(u"RichiestaPianificazioneSorveglianzaSanitaria"_qs));
    const QList<test::ParteMime> parti = PartiMime(Leggi(e->fileMessaggio));
    ASSERT_EQ(parti.size(), 1);
    EXPECT_EQ(parti[0].Intestazione("Subject"), "Pianificazione 03/2024 - Acme");
    EXPECT_EQ(parti[0].Intestazione("To"), "ufficio@acme.it");
    EXPECT_EQ(parti[0].Intestazione("Cc"), "archivio@example.it");
    EXPECT_EQ(QString::fromUtf8(parti[0].dati), u"Per Acme, scadenze di 03/2024:\r\nRossi Mario - visita periodica\r\n"
                                                "Bianchi Anna - visita\r\nSaluti\r\n"_qs);
    // Without its template: the copy's error.
    QFile::remove(core::GetCartellaPrototipi() + u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs);
    EXPECT_FALSE(InviaRichiestaPianificazione(u"ufficio@acme.it"_qs, {}, {}, {}, esito, db()));
    EXPECT_TRUE(esito.messaggio.contains(u"Errore durante la copia"_qs));
}

// A fresh installation's e-mail templates are the shipped defaults: each gives a message
// with its fields filled and no placeholder left over.
TEST_F(CreazioneEmail, TheShippedTemplatesGiveMessagesWithTheirFieldsFilled)
{
    // Starts from an empty template folder, so that only the defaults written below can be used.
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    QDir().mkpath(core::GetCartellaPrototipi());
    for (const core::VocePrototipo &v : core::CatalogoPrototipi())
        if (v.formato == core::FormatoPrototipo::Email || v.formato == core::FormatoPrototipo::Html) {
            ASSERT_TRUE(documents::ScriviPrototipoPredefinito(v, core::GetCartellaPrototipi()).ok) << v.nome.toStdString();
        }
    // Each value the filling writes has its place in the template.
    QStringList mancanti;
    // The observer reports a value that finds no place in its template. It collects over all the
    // cases below and the planning request, and the list is checked once at the end.
    OsservaSegnapostiMancanti([&mancanti](const QString &modello, const QString &segnaposto) {
        mancanti << QFileInfo(modello).fileName() + u": "_qs + segnaposto;
    });
    // The observer refers to the local list, so it must be cleared on each way out, including an
    // ASSERT that leaves the test early.
    const auto fine = qScopeGuard([] { OsservaSegnapostiMancanti({}); });
    struct Caso {
        const char *nome;
        bool dipendente;
        QString modello, atteso;
    };
    // The first two cases name no template and take the default for their kind of recipient; the
    // others name one, to cover both formats and the two further employee templates.
    for (const Caso &caso : {Caso{"employee", true, {}, u"Gentile Niccolò Pinna"_qs},
                             Caso{"company", false, {}, u"Spettabile Acme"_qs},
                             Caso{"employee eml", true, u"InvioEmailDipendente.eml"_qs, u"Gentile Niccolò Pinna"_qs},
                             Caso{"employee html", true, u"InvioEmailDipendente.html"_qs, u"Gentile Niccolò Pinna"_qs},
                             Caso{"company eml", false, u"InvioEmailAzienda.eml"_qs, u"Spettabile Acme"_qs},
                             Caso{"company html", false, u"InvioEmailAzienda.html"_qs, u"Spettabile Acme"_qs},
                             Caso{"record", true, u"InvioEmailDipendenteCartella.html"_qs, u"Gentile Niccolò Pinna"_qs},
                             Caso{"instructions", true, u"invioemaildipendenteistruzionicartella.html"_qs,
                                  u"Gentile Niccolò Pinna"_qs}}) {
        SCOPED_TRACE(caso.nome);
        RichiestaEmail r;
        r.dipendente = caso.dipendente;
        r.azienda = !caso.dipendente;
        r.modello = caso.modello;
        r.destinatari = u"mario.rossi@example.it"_qs;
        r.cognomeDipendente = u"Pinna"_qs;
        r.nomeDipendente = u"Niccolò"_qs;
        r.nomeAzienda = u"Acme"_qs;
        core::Esito esito;
        const std::optional<EmailCreata> e = CreaEmail(r, esito, db());
        ASSERT_TRUE(e) << esito.messaggio.toStdString() << esito.dettagli.toStdString();
        EXPECT_TRUE(e->corpo.contains(caso.atteso)) << e->corpo.toStdString();
        // Placeholders begin with "@" and none of the names filled in contains one, so an "@" left
        // in the body points to a placeholder that was not replaced.
        EXPECT_FALSE(e->corpo.contains(u'@')) << e->corpo.toStdString();
    }
    core::Esito esito;
    const std::optional<EmailCreata> e = InviaRichiestaPianificazione(
        u"ufficio@acme.it"_qs, u"03/2024"_qs, u"Rossi Mario - visita periodica"_qs, u"Acme"_qs, esito, db());
    ASSERT_TRUE(e) << esito.messaggio.toStdString();
    // value(0) gives an empty part when the message could not be split, so the checks below fail
    // with a message instead of reading past the end of the list.
    const QString corpo = QString::fromUtf8(PartiMime(Leggi(e->fileMessaggio)).value(0).dati);
    EXPECT_TRUE(corpo.contains(u"Spettabile Acme"_qs)) << corpo.toStdString();
    EXPECT_TRUE(corpo.contains(u"03/2024"_qs) && corpo.contains(u"Rossi Mario - visita periodica"_qs)) << corpo.toStdString();
    EXPECT_FALSE(corpo.contains(u'@')) << corpo.toStdString();
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(u'\n').toStdString();
}

} // namespace
