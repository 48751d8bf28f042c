/*
 * Checks the upload of a document to the booking portal against a local HTTPS server with
 * certificates made for the test. The fixture stores host, token and CA file as settings, and the
 * upload call takes the connection from there, so a test changes the target by storing new
 * settings first. One test reads the request as the server received it, one varies the reply, and
 * one provokes failures that must end before any request arrives.
 */
#include "core/files/impostazioni.h"
#include "forms/registry/portaleprenotazioni.h"
#include "tests/support/serverhttpsditest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using test::CertificatiDiTest;
using test::ServerHttpsDiTest;

namespace {

const QString kToken = u"0f8a7c1e-5b2d-4e6f-9a3b-c4d5e6f7a8b9"_qs;

class PortalePrenotazioni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order matters: the server needs the certificates, and the settings need the port of
        // the running server. A failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(certificati.Pronti()) << qPrintable(certificati.Errore());
        ASSERT_TRUE(server.Avviato());
        ASSERT_TRUE(ImpostaPortalePrenotazioni(Host(server.Porta()), kToken, certificati.FileCA()).ok);
        // The file is flushed and closed when f leaves scope at the end of SetUp, so the tests
        // upload complete content.
        QFile f(documento);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 referto");
    }
    static QString Host(int porta) { return u"127.0.0.1:"_qs + QString::number(porta); }

    // Members are built in the order of declaration. The server takes its files from certificati,
    // and documento its path from dir, so neither pair may be swapped.
    CertificatiDiTest certificati;
    ServerHttpsDiTest server{certificati.FileCertificato(), certificati.FileChiave()};
    QTemporaryDir dir;
    QString documento = dir.filePath(u"REFERTO.pdf"_qs);
};

TEST_F(PortalePrenotazioni, UploadPostsTheFormWithTheTokenHeader)
{
    QString errore;
    ASSERT_TRUE(CaricaDocumentoPortale(u"3331234567"_qs, u"RSSMRA85T10A562S"_qs, documento, 0, errore))
        << qPrintable(errore);
    EXPECT_TRUE(errore.isEmpty());
    // The list is kept in a variable because r below refers to its first element.
    const QList<test::RichiestaRicevuta> richieste = server.Richieste();
    ASSERT_EQ(richieste.size(), 1);
    const test::RichiestaRicevuta &r = richieste.first();
    EXPECT_EQ(r.metodo, "POST");
    EXPECT_EQ(r.percorso, "/api/third-party-file-upload");
    EXPECT_EQ(r.intestazioni.value("auth-code"), kToken.toUtf8());
    EXPECT_TRUE(r.intestazioni.value("content-type").startsWith("multipart/form-data; boundary="))
        << r.intestazioni.value("content-type").constData();
    const QList<test::ParteModulo> parti = test::PartiModulo(r);
    ASSERT_EQ(parti.size(), 4);
    QStringList campi;
    // Each part becomes name=file name=data. A plain field has no file name, which leaves two
    // equal signs in a row, as in id_paziente==0.
    for (const test::ParteModulo &p : parti)
        campi << QString::fromUtf8(p.nome + '=' + p.nomeFile + '=' + p.dati);
    // The patient 0 goes as "0"; the fields in their order, the file under its own name.
    EXPECT_EQ(campi,
              (QStringList{u"id_paziente==0"_qs, u"cellulare==3331234567"_qs, u"cod_fiscale==RSSMRA85T10A562S"_qs,
                           u"file[]=REFERTO.pdf=%PDF-1.4 referto"_qs}));
    // The token is kept encrypted.
    const QString memorizzato = core::ApriRegistro()->value(u"PortalePrenotazioni/Token"_qs).toString();
    EXPECT_FALSE(memorizzato.isEmpty());
    EXPECT_FALSE(memorizzato.contains(kToken));
}

TEST_F(PortalePrenotazioni, OnlyTheExactReplyIsSuccess)
{
    struct Caso {
        int stato;
        QByteArray corpo;
        bool ok;
        bool conErrore;
    };
    // The body must match in case and in every byte, so a trailing newline or a leading space is
    // already a failure. A wrong body with status 200 leaves the error text empty; status 500
    // fills it even when the body is right.
    const QList<Caso> casi = {
        {200, "Uploaded", true, false},   {200, "uploaded", false, false}, {200, "Uploaded\n", false, false},
        {200, " Uploaded", false, false}, {500, "Uploaded", false, true},
    };
    for (const Caso &c : casi) {
        server.ImpostaRisposta(c.stato, c.corpo);
        QString errore;
        EXPECT_EQ(CaricaDocumentoPortale(u"333"_qs, u"RSSMRA85T10A562S"_qs, documento, 7, errore), c.ok)
            << c.corpo.constData();
        EXPECT_EQ(!errore.isEmpty(), c.conErrore) << qPrintable(errore);
        // The error text may reach a user or a log, so neither the token nor the name of its
        // header may appear in it.
        EXPECT_FALSE(errore.contains(kToken));
        EXPECT_FALSE(errore.contains(u"auth-code"_qs));
    }
}

TEST_F(PortalePrenotazioni, RequestErrorsAreFailuresWithTheirText)
{
    QString errore;
    // A closed port.
    ASSERT_TRUE(ImpostaPortalePrenotazioni(Host(test::PortaLibera()), kToken, certificati.FileCA()).ok);
    EXPECT_FALSE(CaricaDocumentoPortale(u"333"_qs, u"RSSMRA85T10A562S"_qs, documento, 7, errore));
    EXPECT_TRUE(errore.startsWith(u"ErroreCurl"_qs)) << qPrintable(errore);

    // A certificate of another authority: verification stays on, nothing is posted.
    CertificatiDiTest estranei;
    ASSERT_TRUE(estranei.Pronti());
    ServerHttpsDiTest sconosciuto(estranei.FileCertificato(), estranei.FileChiave());
    // The settings still name the fixture's CA file, which did not issue this server's
    // certificate. The TLS handshake fails, so the server gets no request.
    ASSERT_TRUE(ImpostaPortalePrenotazioni(Host(sconosciuto.Porta()), kToken, certificati.FileCA()).ok);
    errore.clear();
    EXPECT_FALSE(CaricaDocumentoPortale(u"333"_qs, u"RSSMRA85T10A562S"_qs, documento, 7, errore));
    EXPECT_TRUE(errore.startsWith(u"ErroreCurl"_qs)) << qPrintable(errore);
    EXPECT_TRUE(sconosciuto.Richieste().isEmpty());

    // A missing file, and no token.
    ASSERT_TRUE(ImpostaPortalePrenotazioni(Host(server.Porta()), kToken, certificati.FileCA()).ok);
    errore.clear();
    EXPECT_FALSE(CaricaDocumentoPortale(u"333"_qs, u"RSSMRA85T10A562S"_qs, dir.filePath(u"manca.pdf"_qs), 7, errore));
    EXPECT_TRUE(errore.startsWith(u"ErroreFile"_qs)) << qPrintable(errore);
    // Host and CA file stay set, so only the token is lacking. Just some error text is required
    // here, with no particular prefix.
    core::ApriRegistro()->remove(u"PortalePrenotazioni/Token"_qs);
    errore.clear();
    EXPECT_FALSE(CaricaDocumentoPortale(u"333"_qs, u"RSSMRA85T10A562S"_qs, documento, 7, errore));
    EXPECT_FALSE(errore.isEmpty());
    // The fixture's server has seen nothing in the whole test, so the missing file and the missing
    // token were both noticed before sending.
    EXPECT_TRUE(server.Richieste().isEmpty());
}

} // namespace
