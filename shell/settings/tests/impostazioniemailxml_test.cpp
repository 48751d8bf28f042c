#include "shell/settings/impostazioniemailxml.h"
#include "tests/support/attese.h"
#include "tests/support/installazionediprova.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;
using vorkan::test::InstallazioneDiProva;

namespace {

ImpostazioniEmail Esempio()
{
    ImpostazioniEmail v;
    v.nomeMittente = u" Studio D'Amico "_qs;
    v.emailMittente = u"studio@example.it"_qs;
    v.emailCC = u"copia@example.it"_qs;
    v.smtp = {u" mario "_qs, u"segreta-smtp"_qs, 1, u" smtp.example.it "_qs, 587, true, 4, true, true};
    v.imap = {u"mario.imap"_qs, u"segreta-imap"_qs, -1, u"imap.example.it"_qs, 993, true, -1, false, true};
    v.mailboxInviate = u" Posta inviata "_qs;
    v.tipoEmailDipendente = 2;
    v.oggettoDipendente = u"Oggetto"_qs;
    return v;
}

class ImpostazioniEmailXml : public ::testing::Test
{
protected:
    QString File(const QString &nome = QString::fromUtf16(NomeFileImpostazioniEmail)) const
    {
        return dir.filePath(nome);
    }
    void Scrivi(const QString &xml, const QString &nome = QString::fromUtf16(NomeFileImpostazioniEmail)) const
    {
        InstallazioneDiProva::ScriviFile(File(nome), xml.toUtf8());
    }
    QTemporaryDir dir;
};

TEST_F(ImpostazioniEmailXml, ExportWritesTheFormatInOrderWithThePasswordsEmpty)
{
    VORKAN_ASSERT_OK(EsportaImpostazioniEmail(Esempio(), File()));
    const QString xml = QString::fromUtf8(InstallazioneDiProva::LeggiFile(File()));
    EXPECT_TRUE(xml.startsWith(u"<?xml version=\"1.0\"?>"_qs)) << xml.toStdString();
    const QStringList ordine = {u"<Email>"_qs,
                                u"<NomeMittente>Studio D'Amico</NomeMittente>"_qs,
                                u"<EmailMittente>studio@example.it</EmailMittente>"_qs,
                                u"<EmailCC>copia@example.it</EmailCC>"_qs,
                                u"<Smtp>"_qs,
                                u"<Utente>mario</Utente>"_qs,
                                u"<Password />"_qs,
                                u"<TipoAutenticazione>1</TipoAutenticazione>"_qs,
                                u"<Server>smtp.example.it</Server>"_qs,
                                u"<Porta>587</Porta>"_qs,
                                u"<UsaSSL>true</UsaSSL>"_qs,
                                u"<VersioneSSL>4</VersioneSSL>"_qs,
                                u"<UsaElho>true</UsaElho>"_qs,
                                u"</Smtp>"_qs,
                                u"<Imap>"_qs,
                                u"<Utente>mario.imap</Utente>"_qs,
                                u"<Password />"_qs,
                                u"<TipoAutenticazione>-1</TipoAutenticazione>"_qs,
                                u"<Server>imap.example.it</Server>"_qs,
                                u"<Porta>993</Porta>"_qs,
                                u"<UsaSSL>true</UsaSSL>"_qs,
                                u"<VersioneSSL>-1</VersioneSSL>"_qs,
                                u"<UsaElho>false</UsaElho>"_qs,
                                u"<MailBoxInviate>Posta inviata</MailBoxInviate>"_qs,
                                u"</Imap>"_qs,
                                u"</Email>"_qs};
    qsizetype da = 0;
    for (const QString &pezzo : ordine) {
        const qsizetype i = xml.indexOf(pezzo, da);
        ASSERT_GE(i, 0) << pezzo.toStdString() << "\n" << xml.toStdString();
        da = i + pezzo.size();
    }
    EXPECT_FALSE(xml.contains(u"segreta"_qs));
    // Neither the log switches nor the message settings travel.
    EXPECT_FALSE(xml.contains(u"Oggetto"_qs));
    EXPECT_FALSE(xml.contains(u"Log"_qs));
}

TEST_F(ImpostazioniEmailXml, RoundTripGivesEveryFieldBackButThePasswords)
{
    const ImpostazioniEmail scritti = Esempio();
    VORKAN_ASSERT_OK(EsportaImpostazioniEmail(scritti, File()));
    ImpostazioniEmail letti;
    letti.smtp.password = u"rimane?"_qs;
    letti.smtp.log = true;
    letti.oggettoAzienda = u"Non nel file"_qs;
    VORKAN_ASSERT_OK(ImportaImpostazioniEmail(File(), letti));
    ImpostazioniEmail atteso = scritti;
    atteso.nomeMittente = u"Studio D'Amico"_qs;
    atteso.smtp.utente = u"mario"_qs;
    atteso.smtp.server = u"smtp.example.it"_qs;
    atteso.mailboxInviate = u"Posta inviata"_qs;
    atteso.smtp.password.clear();
    atteso.imap.password.clear();
    // What the file does not carry stays as it was.
    atteso.imap.log = false;
    atteso.tipoEmailDipendente = 0;
    atteso.oggettoDipendente.clear();
    atteso.oggettoAzienda = u"Non nel file"_qs;
    EXPECT_TRUE(letti == atteso);
    EXPECT_EQ(letti.smtp.password, QString());
    EXPECT_EQ(letti.imap.tipoAutenticazione, -1);
    EXPECT_EQ(letti.imap.versioneSsl, -1);
    EXPECT_TRUE(letti.smtp.log);
}

TEST_F(ImpostazioniEmailXml, ReadingIsByNameAcceptsAnyLetterCaseAndTrimsTexts)
{
    Scrivi(uR"(<?xml version="1.0"?>
<Email><Imap><MailBoxInviate> Inviata </MailBoxInviate><UsaElho>FALSE</UsaElho><VersioneSSL>3</VersioneSSL>
<UsaSSL>True</UsaSSL><Porta> 143 </Porta><Server>s</Server><TipoAutenticazione>2</TipoAutenticazione>
<Password> parola </Password></Imap>
<Smtp><UsaElho>true</UsaElho><VersioneSSL>0</VersioneSSL><UsaSSL>false</UsaSSL><Porta>25</Porta>
<TipoAutenticazione>0</TipoAutenticazione></Smtp><EmailCC/></Email>)"_qs);
    ImpostazioniEmail v;
    VORKAN_ASSERT_OK(ImportaImpostazioniEmail(File(), v));
    EXPECT_EQ(v.imap.porta, 143);
    EXPECT_TRUE(v.imap.usaSsl);
    EXPECT_FALSE(v.imap.usaElho);
    EXPECT_EQ(v.imap.versioneSsl, 3);
    EXPECT_EQ(v.imap.tipoAutenticazione, 2);
    // A password that the file holds fills the field.
    EXPECT_EQ(v.imap.password, u"parola"_qs);
    EXPECT_EQ(v.mailboxInviate, u"Inviata"_qs);
    // Missing text elements read as empty.
    EXPECT_EQ(v.nomeMittente, QString());
    EXPECT_EQ(v.smtp.server, QString());
    EXPECT_EQ(v.imap.utente, QString());
}

TEST_F(ImpostazioniEmailXml, BadFilesAreRefusedNamingTheFileAndTheElementBeforeAnythingChanges)
{
    const ImpostazioniEmail prima = Esempio();
    const QString completo = uR"(<Email><NomeMittente>Nuovo</NomeMittente><Smtp><TipoAutenticazione>0</TipoAutenticazione>
<Porta>25</Porta><UsaSSL>false</UsaSSL><VersioneSSL>4</VersioneSSL><UsaElho>false</UsaElho></Smtp>%1</Email>)"_qs;
    const QString imap = uR"(<Imap><TipoAutenticazione>0</TipoAutenticazione><Porta>143</Porta><UsaSSL>false</UsaSSL>
<VersioneSSL>4</VersioneSSL><UsaElho>false</UsaElho></Imap>)"_qs;
    struct Caso {
        const char *nome;
        QString xml;
        QString elemento;
    };
    const QList<Caso> casi = {
        {"without Imap", completo.arg(QString()), u"Imap"_qs},
        {"without Smtp", uR"(<Email>%1</Email>)"_qs.arg(imap), u"Smtp"_qs},
        {"an empty integer", completo.arg(QString(imap).replace(u"<Porta>143</Porta>"_qs, u"<Porta/>"_qs)),
         u"Imap/Porta"_qs},
        {"a missing integer",
         completo.arg(QString(imap).replace(u"<TipoAutenticazione>0</TipoAutenticazione>"_qs, QString())),
         u"Imap/TipoAutenticazione"_qs},
        {"digits and a letter", completo.arg(QString(imap).replace(u"<Porta>143</Porta>"_qs, u"<Porta>14a</Porta>"_qs)),
         u"Imap/Porta"_qs},
        {"a boolean that is none",
         completo.arg(QString(imap).replace(u"<UsaSSL>false</UsaSSL>"_qs, u"<UsaSSL>sì</UsaSSL>"_qs)),
         u"Imap/UsaSSL"_qs},
        {"a missing boolean", completo.arg(QString(imap).replace(u"<UsaElho>false</UsaElho>"_qs, QString())),
         u"Imap/UsaElho"_qs},
        {"a port above 65535", completo.arg(QString(imap).replace(u"<Porta>143</Porta>"_qs, u"<Porta>70000</Porta>"_qs)),
         u"Imap/Porta"_qs},
        {"a negative port", completo.arg(QString(imap).replace(u"<Porta>143</Porta>"_qs, u"<Porta>-1</Porta>"_qs)),
         u"Imap/Porta"_qs},
        {"port 0", completo.arg(QString(imap).replace(u"<Porta>143</Porta>"_qs, u"<Porta>0</Porta>"_qs)),
         u"Imap/Porta"_qs},
        {"a line break in the host name",
         completo.arg(imap).replace(u"<Porta>25</Porta>"_qs, u"<Porta>25</Porta><Server>smtp.esempio.it&#10;RCPT</Server>"_qs),
         u"Smtp/Server"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Scrivi(c.xml);
        ImpostazioniEmail v = prima;
        const core::Esito e = ImportaImpostazioniEmail(File(), v);
        ASSERT_FALSE(e.ok);
        EXPECT_TRUE(e.messaggio.contains(u"impostazioniEmail.xml"_qs)) << e.messaggio.toStdString();
        EXPECT_TRUE(e.messaggio.contains(c.elemento)) << e.messaggio.toStdString();
        EXPECT_TRUE(e.dettagli.contains(File())) << e.dettagli.toStdString();
        EXPECT_TRUE(v == prima);
    }
    // The same file with Imap complete is read.
    Scrivi(completo.arg(imap));
    ImpostazioniEmail v = prima;
    VORKAN_ASSERT_OK(ImportaImpostazioniEmail(File(), v));
    EXPECT_EQ(v.nomeMittente, u"Nuovo"_qs);
}

TEST_F(ImpostazioniEmailXml, MalformedFilesAnotherRootAndMissingFilesAreRefused)
{
    const ImpostazioniEmail prima = Esempio();
    Scrivi(u"<Email><Smtp></Email>"_qs, u"rotto.xml"_qs);
    ImpostazioniEmail v = prima;
    core::Esito e = ImportaImpostazioniEmail(File(u"rotto.xml"_qs), v);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(File(u"rotto.xml"_qs))) << e.messaggio.toStdString();
    EXPECT_TRUE(e.dettagli.contains(u"riga 1"_qs)) << e.dettagli.toStdString();
    EXPECT_TRUE(v == prima);

    Scrivi(u"<infoPortale><Smtp/><Imap/></infoPortale>"_qs, u"altro.xml"_qs);
    e = ImportaImpostazioniEmail(File(u"altro.xml"_qs), v);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.dettagli.contains(u"Email"_qs));
    EXPECT_TRUE(v == prima);

    e = ImportaImpostazioniEmail(File(u"mancante.xml"_qs), v);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(u"mancante.xml"_qs));
    // A folder that cannot be written stops the export.
    e = EsportaImpostazioniEmail(prima, File(u"non/esiste/impostazioniEmail.xml"_qs));
    EXPECT_FALSE(e.ok);
}

TEST_F(ImpostazioniEmailXml, TypedNodesCreateAMissingChildOnReadAndWriteTheirForms)
{
    TXMLEmail email = NuoveImpostazioniEmailXml();
    EXPECT_FALSE(email.HaFiglio("Smtp"));
    TXMLImap imap = email.GetImap();
    EXPECT_TRUE(email.HaFiglio("Imap"));
    EXPECT_FALSE(imap.GetTipoAutenticazione().has_value());
    EXPECT_TRUE(imap.HaFiglio("TipoAutenticazione"));
    imap.SetPorta(-12);
    imap.SetUsaSSL(true);
    EXPECT_EQ(imap.GetPorta(), -12);
    EXPECT_EQ(imap.GetUsaSSL(), true);
    imap.SetMailBoxInviate(u"<Inviate & co>"_qs);
    VORKAN_ASSERT_OK(email.Salva(File()));
    TXMLEmail letto;
    VORKAN_ASSERT_OK(CaricaImpostazioniEmailXml(File(), letto));
    EXPECT_EQ(letto.GetImap().GetMailBoxInviate(), u"<Inviate & co>"_qs);
    EXPECT_EQ(letto.GetImap().GetPorta(), -12);
}

} // namespace
