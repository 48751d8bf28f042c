// A company written to an exchange file and read back into another archive by the
// readers of its elements, as the importer does: all of it in one unit of work.

#include "core/base/codici.h"
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/tests/aziendacompleta.h"
#include "records/company/tests/letturaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using test::CaricaFileAziende;

namespace {

// The element without its codes, which each archive gives its own way.
void TogliCodici(pugi::xml_node nodo)
{
    while (pugi::xml_node c = nodo.child("codice"))
        nodo.remove_child(c);
    for (pugi::xml_node f : nodo.children())
        TogliCodici(f);
}

class ScambioAziende : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        codici = test::CreaAziendaCompleta(t, db());
        // The other archive has the contact and one job role under codes of its own.
        altro.Esegui(uR"SQL(
INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (70, 'Paga Srl');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (301, 'MANSIONI', 8, 'CARRELLISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (302, 'ESAMI', 5, 'VISITA MEDICA', 'S');
)SQL"_qs);
        file = cartella.filePath(u"aziende.xml"_qs);
    }

    // The company with everything it holds, in the file's element.
    QString esporta(Database *d, int codice, pugi::xml_document &doc)
    {
        TRL_Azienda lista(d);
        TFiltroAzienda filtro;
        filtro.SetCodice(codice);
        if (!lista.Carica(filtro, true))
            return u"azienda non trovata"_qs;
        OpzioniScritturaXML opzioni;
        opzioni.conStabilimenti = true;
        opzioni.conReparti = true;
        opzioni.conSottoRecord = true;
        ContestoEsportazione contesto(d);
        opzioni.contesto = &contesto;
        QStringList errori;
        lista.Elemento(0)->ScriviXML(doc.append_child("aziende").append_child("azienda"), opzioni, errori);
        return errori.join(u'\n');
    }

    test::AziendaCompleta codici;
    test::ArchivioDiTest altro;
    QTemporaryDir cartella;
    QString file;
};

// The file travels the same in every locale.
using ScambioAziendeLocali = test::InOgniLocale<ScambioAziende>;
VORKAN_IN_OGNI_LOCALE(ScambioAziendeLocali);

TEST_P(ScambioAziendeLocali, CompanyReadBackIntoAnotherArchive)
{
    pugi::xml_document scritto;
    ASSERT_EQ(esporta(db(), codici.azienda, scritto), QString());
    ASSERT_TRUE(scritto.save_file(QFile::encodeName(file).constData()));
    ASSERT_EQ(CaricaFileAziende(file, &altro.db()), QString());

    // One company with its sites and departments by the readers, each row once.
    const int nuova = altro.Scalare(u"SELECT COD_AZI FROM AZIENDE WHERE NOM_AZI = 'ACME Meccanica Srl'"_qs).toInt();
    EXPECT_GT(nuova, 0);
    for (const char *tabella :
         {"AZIENDE", "AZ_STABILIMENTI", "REPARTI", "REP_MANSIONI", "REP_MAN_PRG_SRV_SAN", "REP_MAN_RIS", "REP_MAN_VAC",
          "REP_MAN_DES", "AZ_SOPRALLUOGHI", "AZ_PREZZIARIO", "AZ_SERVIZI", "AZ_NR_DIP", "AZ_FATT"})
        EXPECT_EQ(altro.Conta(QString::fromLatin1(tabella)), t.Conta(QString::fromLatin1(tabella))) << tabella;
    EXPECT_EQ(altro.Conta(u"AZ_PERSONE"_qs), 1); // the active person only
    // Entries matched by description keep the other archive's codes, missing ones are added.
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM REP_MANSIONI WHERE COD_MAN = 8"_qs).toInt(), 2);
    EXPECT_EQ(altro
                  .Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI'"
                           " AND DESCRIZ IN ('MAGAZZINIERE', 'IMPIEGATO', 'CARRELLISTA')"_qs)
                  .toInt(),
              3);
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_ESA = 5"_qs).toInt(), 2);
    EXPECT_EQ(altro.Scalare(u"SELECT COD_REF FROM AZ_FATT"_qs).toInt(), 70);
    // Sites by name: the departments and the inspection are on the new sites.
    EXPECT_EQ(altro
                  .Scalare(u"SELECT COUNT(*) FROM REPARTI R JOIN AZ_STABILIMENTI S ON S.COD_STA = R.COD_STA"
                           " AND S.COD_AZI = R.COD_AZI WHERE S.DES_STA = 'Magazzino'"_qs)
                  .toInt(),
              2);
    EXPECT_EQ(
        altro.Scalare(u"SELECT S.DES_STA FROM AZ_SOPRALLUOGHI P JOIN AZ_STABILIMENTI S ON S.COD_STA = P.COD_STA"_qs)
            .toString(),
        u"Magazzino"_qs);
    // The journal of the import is in the archive it went into.
    EXPECT_EQ(altro
                  .Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = "_qs
                           + QString::number(int(OperazioneGiornale::InserimentoAzienda)))
                  .toInt(),
              1);
    EXPECT_EQ(altro
                  .Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = "_qs
                           + QString::number(int(OperazioneGiornale::InserimentoReparto)))
                  .toInt(),
              3);

    // Written again from the other archive, the company is the same but for the codes.
    pugi::xml_document riscritto;
    ASSERT_EQ(esporta(&altro.db(), nuova, riscritto), QString());
    TogliCodici(scritto);
    TogliCodici(riscritto);
    std::ostringstream primo;
    std::ostringstream secondo;
    scritto.save(primo);
    riscritto.save(secondo);
    EXPECT_EQ(secondo.str(), primo.str());
}

TEST_F(ScambioAziende, DamagedFileIsToldAndNothingIsSaved)
{
    pugi::xml_document scritto;
    ASSERT_EQ(esporta(db(), codici.azienda, scritto), QString());
    std::ostringstream testo;
    scritto.save(testo);
    const std::string intero = testo.str();
    for (const std::string &guasto :
         {intero.substr(0, intero.size() / 2), intero + "<azienda>", std::string("<aziende")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(guasto.data(), qint64(guasto.size()));
        f.close();
        const QString errore = CaricaFileAziende(file, &altro.db());
        EXPECT_TRUE(errore.startsWith(u"Il file "_qs + file + u" non è leggibile: "_qs)) << errore.toStdString();
        EXPECT_GT(errore.size(), (u"Il file "_qs + file + u" non è leggibile: "_qs).size());
        EXPECT_EQ(altro.Conta(u"AZIENDE"_qs), 0);
    }
}

TEST_F(ScambioAziende, AnEntryThatCannotBeAddedAbortsTheImport)
{
    altro.Esegui(uR"SQL(
CREATE EXCEPTION VIETATO 'descrizione vietata';
SET TERM ^ ;
CREATE TRIGGER TABELLE_VIETA FOR TABELLE BEFORE INSERT AS
BEGIN
  IF (NEW.DESCRIZ = 'IMPIEGATO') THEN EXCEPTION VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    pugi::xml_document scritto;
    ASSERT_EQ(esporta(db(), codici.azienda, scritto), QString());
    ASSERT_TRUE(scritto.save_file(QFile::encodeName(file).constData()));
    const QString errore = CaricaFileAziende(file, &altro.db());
    EXPECT_TRUE(errore.contains(u"Informazione \"IMPIEGATO\" non inserita in archivio : "_qs)) << errore.toStdString();
    EXPECT_TRUE(errore.contains(u"MANSIONI"_qs)) << errore.toStdString();
    // Nothing of it stays: neither the company nor the entries added before.
    for (const char *tabella : {"AZIENDE", "AZ_STABILIMENTI", "REPARTI", "REP_MANSIONI", "GIORNALE"})
        EXPECT_EQ(altro.Conta(QString::fromLatin1(tabella)), 0) << tabella;
    EXPECT_EQ(
        altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ IN ('MAGAZZINIERE', 'AUDIOMETRIA')"_qs).toInt(), 0);
}

} // namespace
