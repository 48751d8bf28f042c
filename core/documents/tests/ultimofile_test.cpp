/*
 * Runs the return trip of a signed document against a temporary database and folders: a document
 * and its descriptor are left in the shared folder, a fake device may sign the document, and
 * CaricaUltimoFile brings it back to its owner's folder. The tests check the files, the messages
 * shown and the journal rows. ScriviUltimoFile remembers the last descriptor in memory, so whether
 * a test writes through it or puts the XML there by hand decides whether the user is asked to
 * confirm.
 */
#include "core/base/codici.h"
#include "core/documents/ultimofile.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;

namespace {

// These texts repeat the messages of CaricaUltimoFile word for word and have to change together
// with them.
const QString kTrovato = u"Il file NON è stato trovato : "_qs;
const QString kNonAssegnato = u"Il file NON è stato assegnato correttamente all'oggetto ufc xml : "_qs;
const QString kSenzaPercorso = u"Il file NON è stato caricato: NON è stato trovato il percorso dove copiarlo"_qs;

// A practice with a documents folder, one company with an employee and a visit, and the
// shared folder of the device program.
class UltimoFileTest : public test::ProvaSuArchivio
{
protected:
    UltimoFileTest()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(doc);
        QDir().mkpath(condivisa);
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (100, 1, 10);
)SQL"_qs);
        // CaricaUltimoFile reads this setting at every call to find the shared folder.
        impostazioni.PATH_WACOM_TER_SER = condivisa;
    }
    // The preview's part: the document and its descriptor in the shared folder.
    void Lascia(const QString &nome, TipologiaUltimoFile tipo, qint64 codice)
    {
        InstallazioneDiProva::ScriviFile(condivisa + nome, "certificato");
        // This also sets the remembered document, so a load that follows asks nothing. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(ScriviUltimoFile(nome, tipo, codice, condivisa));
    }
    // Writes the XML directly, past the checks of ScriviUltimoFile and without changing the
    // remembered document.
    void Descrittore(const QByteArray &xml) { InstallazioneDiProva::ScriviFile(condivisa + u"ultimofile.xml"_qs, xml); }
    qint64 RigheGiornale()
    {
        return t.Scalare(QStringLiteral("SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = %1")
                             .arg(int(OperazioneGiornale::UploadFile)))
            .toInt64();
    }

    test::PersonalizzazioniDiProva impostazioni;
    // Declared before the paths below, which are built from it: members are initialised in the
    // order of declaration.
    InstallazioneDiProva inst;
    const QString doc = inst.Cartella() + u"documenti/"_qs;
    const QString condivisa = inst.Cartella() + u"tsclient/"_qs;
    // The employee's folder is named after the person and the birth date, day first: 1980-02-01
    // becomes 01021980.
    const QString cartellaDipendente = doc + u"dipendenti/ROSSI MARIO 01021980/"_qs;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(UltimoFileTest, SignedFileReturnsIntoTheOwnersFolder)
{
    Lascia(u"CERTIFICATO.pdf"_qs, TipologiaUltimoFile::Visita, 100);
    const QByteArray xml = InstallazioneDiProva::LeggiFile(condivisa + u"ultimofile.xml"_qs);
    EXPECT_TRUE(xml.contains("<NomeFile>CERTIFICATO.pdf</NomeFile>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<Tipologia>Visita</Tipologia>"));
    EXPECT_TRUE(xml.contains("<Codice>100</Codice>"));

    // The fake device runs as a separate process on the shared folder and puts a "FIRMATO" line
    // before the document's content, which shows later that the signed version was the one copied.
    QProcess dispositivo;
    dispositivo.start(QString::fromUtf8(vorkan::test::percorsi::DispositivoFinto), {condivisa});
    ASSERT_TRUE(dispositivo.waitForFinished(10000));
    ASSERT_EQ(dispositivo.exitCode(), 0);

    // An older copy in the archive is replaced.
    QDir().mkpath(cartellaDipendente);
    InstallazioneDiProva::ScriviFile(cartellaDipendente + u"CERTIFICATO.pdf"_qs, "vecchio");
    EXPECT_TRUE(CaricaUltimoFile());
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartellaDipendente + u"CERTIFICATO.pdf"_qs), "FIRMATO\ncertificato");
    EXPECT_FALSE(QFileInfo::exists(condivisa + u"CERTIFICATO.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(condivisa + u"ultimofile.xml"_qs));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"File caricato CORRETTAMENTE: \n\nCERTIFICATO.pdf"_qs});
    EXPECT_EQ(RigheGiornale(), 1);
    // The literal 24 pins the number stored for UploadFile, which RigheGiornale takes from the
    // enum: renumbering the enum would make this query find nothing.
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 24"_qs).toString(),
              u"Upload file CERTIFICATO.pdf"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DETAIL FROM GIORNALE WHERE TIP_OPE = 24"_qs).toString(),
              u"da "_qs + condivisa + u" a "_qs + cartellaDipendente);

    // A company's document goes to the company folder.
    messaggi.Pulisci();
    // For a company the code in the descriptor is the company's own, here 1, and no employee is
    // involved.
    Lascia(u"SCHEDA.pdf"_qs, TipologiaUltimoFile::Azienda, 1);
    EXPECT_TRUE(CaricaUltimoFile());
    EXPECT_TRUE(QFileInfo::exists(doc + u"aziende/ALFA SRL/SCHEDA.pdf"_qs));
}

TEST_F(UltimoFileTest, BadDescriptorsMoveNothing)
{
    EXPECT_FALSE(CaricaUltimoFile());
    // The named document exists, so the refusals below come from the descriptor and not from a
    // missing file.
    InstallazioneDiProva::ScriviFile(condivisa + u"a.pdf"_qs, "x");
    // In order: XML cut short, a wrong root element, a name climbing out of the folder, an
    // absolute path, and a code that is not a number.
    const QByteArray danneggiati[] = {
        "<UltimoFileCreato><NomeFile>a.pdf",
        "<Altro><NomeFile>a.pdf</NomeFile><Tipologia>Visita</Tipologia><Codice>100</Codice></Altro>",
        "<UltimoFileCreato><NomeFile>../a.pdf</NomeFile><Tipologia>Visita</Tipologia><Codice>100</Codice></UltimoFileCreato>",
        "<UltimoFileCreato><NomeFile>/etc/passwd</NomeFile><Tipologia>Visita</Tipologia><Codice>100</Codice></UltimoFileCreato>",
        "<UltimoFileCreato><NomeFile>a.pdf</NomeFile><Tipologia>Visita</Tipologia><Codice>x</Codice></UltimoFileCreato>",
    };
    for (const QByteArray &xml : danneggiati) {
        Descrittore(xml);
        EXPECT_FALSE(CaricaUltimoFile());
    }
    const QString descrittore = condivisa + u"ultimofile.xml"_qs;
    QStringList attesi{kTrovato + descrittore};
    // One message for each entry of danneggiati, after the one for the absent descriptor; the 5
    // must follow the length of that array.
    for (int i = 0; i < 5; ++i)
        attesi.append(kNonAssegnato + descrittore);
    EXPECT_EQ(messaggi.Testi(), attesi);

    messaggi.Pulisci();
    // A well-formed descriptor of an existing visit whose document is absent: the load stops
    // before it looks for the owner's folder, and the message gives the bare file name.
    Descrittore("<UltimoFileCreato><NomeFile>manca.pdf</NomeFile><Tipologia>Visita</Tipologia><Codice>100</Codice>"
                "</UltimoFileCreato>");
    EXPECT_FALSE(CaricaUltimoFile());
    EXPECT_EQ(messaggi.Testi(), QStringList{kTrovato + u"manca.pdf"_qs});
    EXPECT_FALSE(QFileInfo::exists(doc + u"dipendenti"_qs));
    EXPECT_EQ(RigheGiornale(), 0);
}

TEST_F(UltimoFileTest, OwnerDeletedOrNotHandedOutHere)
{
    Lascia(u"CERTIFICATO.pdf"_qs, TipologiaUltimoFile::Visita, 100);
    // The visit goes after its descriptor was written, so the owner can no longer be resolved to a
    // company and no folder results.
    t.Esegui(u"DELETE FROM VISITE WHERE COD_VIS = 100;"_qs);
    EXPECT_FALSE(CaricaUltimoFile());
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPercorso});
    // A failed load leaves both files in place, so it can be tried again.
    EXPECT_TRUE(QFileInfo::exists(condivisa + u"CERTIFICATO.pdf"_qs));
    EXPECT_TRUE(QFileInfo::exists(condivisa + u"ultimofile.xml"_qs));

    // A descriptor rewritten on the client for another owner is asked for; No copies nothing.
    messaggi.Pulisci();
    // Employee 10 is the person of visit 100, but the comparison is on kind and code: Dipendente
    // 10 differs from the remembered Visita 100, so the question comes even though the folder
    // would be the same.
    Descrittore("<UltimoFileCreato><NomeFile>CERTIFICATO.pdf</NomeFile><Tipologia>Dipendente</Tipologia>"
                "<Codice>10</Codice></UltimoFileCreato>");
    messaggi.ImpostaRisposta(mbNo);
    EXPECT_FALSE(CaricaUltimoFile());
    // The question is the only message: answering No ends the load without an error.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Domanda);
    EXPECT_FALSE(QFileInfo::exists(cartellaDipendente + u"CERTIFICATO.pdf"_qs));
    // The refusal removed nothing, so the same descriptor serves for the second attempt.
    messaggi.ImpostaRisposta(mbSi);
    EXPECT_TRUE(CaricaUltimoFile());
    EXPECT_TRUE(QFileInfo::exists(cartellaDipendente + u"CERTIFICATO.pdf"_qs));
}

} // namespace
