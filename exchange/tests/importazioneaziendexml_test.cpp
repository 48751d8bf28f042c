#include "exchange/importazioneaziendexml.h"

#include "exchange/aziendexml.h"
#include "exchange/riepilogo.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;
using Ri = RiepilogoImportazione;

namespace {

class ImportazioneAziendeXml : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Prima');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (7, 'Seconda');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (70, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 7);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (71, 'Officina', 7, 70);
)SQL"_qs);
        // One document with both companies, Prima first.
        pugi::xml_node radice = documento.append_child("aziende");
        for (const int codice : {1, 7}) {
            OpzioniEsportazioneAziende o;
            o.conSottoRecord = o.conStabilimenti = o.conReparti = true;
            o.file = cartella.filePath(u"azienda%1.xml"_qs.arg(codice));
            EsportaAziendeXml(codice, o, db());
            pugi::xml_document una;
            ASSERT_TRUE(una.load_file(QFile::encodeName(o.file).constData()));
            radice.append_copy(una.child("aziende").child("azienda"));
        }
        file = cartella.filePath(u"aziende.xml"_qs);
        ASSERT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
        destinazione.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Esistente')"_qs);
    }
    QString Testo(const QString &sql) { return destinazione.Scalare(sql).toString(); }

    QTemporaryDir cartella;
    pugi::xml_document documento;
    QString file;
    test::ArchivioDiTest destinazione;
};

TEST_F(ImportazioneAziendeXml, AKeptKeyInUseSkipsThatCompanyAndTheNextGoesInWithItsTree)
{
    QStringList errori, log;
    Ri riepilogo;
    OpzioniImportazioneAziende o;
    o.mantieniCodici = true;
    o.log = &log;
    o.riepilogo = &riepilogo;
    o.db = &destinazione.db();
    EXPECT_EQ(ImportaAziendeXml(file, errori, o), 7);
    ASSERT_EQ(errori.size(), 1) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[0].startsWith(u"Azienda Prima importazione => ERRORE : "_qs)) << errori[0].toStdString();
    EXPECT_TRUE(log.contains(u"Azienda Seconda importazione => OK"_qs));
    EXPECT_EQ(Testo(u"SELECT LIST(NOM_AZI, ',') FROM (SELECT NOM_AZI FROM AZIENDE ORDER BY COD_AZI)"_qs),
              u"Esistente,Seconda"_qs);
    EXPECT_EQ(Testo(u"SELECT COD_AZI || '/' || COD_STA || '/' || DES_REP FROM REPARTI"_qs), u"7/70/Officina"_qs);
    EXPECT_EQ(Testo(u"SELECT DES_STA FROM AZ_STABILIMENTI WHERE COD_STA = 70"_qs), u"Sede"_qs);
    EXPECT_EQ(riepilogo.Righe(Ri::Aziende, Ri::Inserite), QStringList{u"Seconda"_qs});
}

TEST_F(ImportazioneAziendeXml, KeptKeysRaiseTheGeneratorsTheyTouchedAndNeverLowerOne)
{
    // The sites' generator already stands above the kept site key: it stays where it is.
    (void)destinazione.Scalare(
        u"SELECT GEN_ID(GEN_AZ_STABILIMENTI, 500 - GEN_ID(GEN_AZ_STABILIMENTI, 0)) FROM RDB$DATABASE"_qs);
    QStringList errori;
    OpzioniImportazioneAziende o;
    o.mantieniCodici = true;
    o.db = &destinazione.db();
    ASSERT_EQ(ImportaAziendeXml(file, errori, o), 7);
    const struct {
        const char16_t *generatore;
        qint64 valore;
    } casi[] = {{u"GEN_AZIENDA", 7}, {u"GEN_AZ_STABILIMENTI", 500}, {u"GEN_REPARTO", 71}};
    for (const auto &c : casi)
        EXPECT_EQ(
            destinazione.Scalare(u"SELECT GEN_ID("_qs + QString::fromUtf16(c.generatore) + u", 0) FROM RDB$DATABASE"_qs)
                .toInt64(),
            c.valore)
            << QString::fromUtf16(c.generatore).toStdString();
    // The records written next take keys above the imported ones.
    records::TR_Azienda azienda(core::tstrInsert, &destinazione.db());
    azienda.SetNOM_AZI(u"Nuova"_qs);
    ASSERT_TRUE(core::SalvaRecord(&azienda, false, false)) << azienda.GetUltimoErrore().toStdString();
    EXPECT_EQ(azienda.GetCOD_AZI(), 8);
    records::TR_Reparto reparto(core::tstrInsert, &destinazione.db());
    reparto.SetCOD_AZI(7);
    reparto.SetCOD_STA(70);
    reparto.SetDES_REP(u"Magazzino"_qs);
    ASSERT_TRUE(core::SalvaRecord(&reparto, false, false)) << reparto.GetUltimoErrore().toStdString();
    EXPECT_EQ(reparto.GetCOD_REP(), 72);
}

TEST_F(ImportazioneAziendeXml, AFileThatIsNotADocumentWritesNothing)
{
    for (const QByteArray &contenuto : {QByteArray("<aziende><azienda>"), QByteArray("<dipendenti/>")}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        f.close();
        QStringList errori;
        OpzioniImportazioneAziende o;
        o.db = &destinazione.db();
        EXPECT_EQ(ImportaAziendeXml(file, errori, o), 0);
        ASSERT_EQ(errori.size(), 1);
        EXPECT_TRUE(errori[0].startsWith(u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs))
            << errori[0].toStdString();
        EXPECT_EQ(Testo(u"SELECT COUNT(*) FROM AZIENDE"_qs), u"1"_qs);
    }
}

} // namespace
