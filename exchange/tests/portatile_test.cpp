#include "exchange/portatile.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// Three companies with a department, an employee and a visit each; the office's secrets and
// a terminal-server path in the settings.
const QString kStudio = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_PSW) VALUES (12, 'ACME SPA', 'segreta12');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_PSW) VALUES (15, 'BETA', 'segreta15');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, POR_PSW) VALUES (20, 'GAMMA SRL', 'segreta20');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (120, 'Officina', 12, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (150, 'Uffici', 15, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (200, 'Magazzino', 20, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1, 12, 'ROSSI MARIO', 120, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (2, 15, 'VERDI LUCA', 150, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (3, 20, 'BIANCHI ANNA', 200, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (100, 12, 1, 1, '06/15/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (101, 20, 3, 1, '06/15/2024');
UPDATE PERSONALIZZAZIONI SET TER_SER = 'S', POR_PSW = 'portale', POR_PFT = 'ftp',
  MAESTRO_EXE = '\\tsclient\c\Programmi\maestro.exe', WINSPIROPRO_PDF = '\\TSCLIENT\C\spiro';
INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/01/2024', '08:00:00:000');
)SQL"_qs;

class Portatile : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kStudio); }
    QString Testo(const QString &sql) { return t.Scalare(sql).toString(); }
};

TEST(PortatileNomi, NomiDellEsportazioneEDegliArchivi)
{
    const QDate giorno(2024, 6, 5);
    const QList<AziendaScelta> due{{u"ACME SPA"_qs, 12}, {u"BETA"_qs, 15}};
    EXPECT_EQ(TestoCodiciAziende(due), u"12 ,15"_qs);
    EXPECT_EQ(NomeEsportazionePortatile(due), u"12_ACME_15_BETA"_qs);
    EXPECT_EQ(NomeArchivioPortatile(NomeEsportazionePortatile(due), giorno),
              u"12_ACME_15_BETA_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
    EXPECT_EQ(NomeCopiaPortatile(NomeEsportazionePortatile(due), giorno), u"12_ACME_15_BETA_05_06_2024.FDB"_qs);
    EXPECT_EQ(NomeArchivioPortatile(u"COMPLETO"_qs, giorno), u"COMPLETO_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
    // Cut to 30 characters before the suffixes; a name is cleaned for a file name.
    const QList<AziendaScelta> lunghe{{u"COSTRUZIONI GENERALI"_qs, 1001}, {u"A/B: TRASPORTI"_qs, 1002},
                                      {u"IMPIANTISTICA"_qs, 1003}};
    EXPECT_EQ(NomeEsportazionePortatile(lunghe), u"1001_COSTRUZIONI_1002_AB_1003_"_qs);
    EXPECT_EQ(NomeEsportazionePortatile(lunghe).size(), 30);
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 0, giorno), u"SANITA_05062024.zip"_qs);
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 1, giorno), u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip"_qs);
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 2, giorno), u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs);
}

TEST_F(Portatile, LaCopiaTieneSoloLeAziendeScelteEPerdeISegreti)
{
    QStringList log;
    const QDateTime momento(QDate(2024, 6, 5), QTime(10, 30, 15, 250));
    const core::Esito esito = PreparaDatabasePortatile(*db(), {12, 15}, momento, log);
    ASSERT_TRUE(esito) << esito.dettagli.toStdString();
    for (const QString &tabella : TabelleConCodiceAzienda(*db()))
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE COD_AZI NOT IN (12, 15)"_qs).toInt64(), 0)
            << tabella.toStdString();
    EXPECT_TRUE(TabelleConCodiceAzienda(*db()).contains(u"DIPENDENTI"_qs));
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 2);
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 1);
    EXPECT_EQ(Testo(u"SELECT OFFLINE FROM PERSONALIZZAZIONI"_qs), u"S"_qs);
    EXPECT_EQ(Testo(u"SELECT TER_SER FROM PERSONALIZZAZIONI"_qs), u"N"_qs);
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_EXP FROM EXPORT"_qs).toString(), core::Valore(QDate(2024, 6, 5)).toString());
    EXPECT_EQ(Testo(u"SELECT ORA_EXP FROM EXPORT"_qs), u"10:30:15:250"_qs);
    // Only the exact terminal-server prefix is a client path.
    EXPECT_EQ(Testo(u"SELECT MAESTRO_EXE FROM PERSONALIZZAZIONI"_qs), u"C:\\Programmi\\maestro.exe"_qs);
    EXPECT_EQ(Testo(u"SELECT WINSPIROPRO_PDF FROM PERSONALIZZAZIONI"_qs), u"\\\\TSCLIENT\\C\\spiro"_qs);
    EXPECT_EQ(Testo(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs), QString());
    EXPECT_EQ(Testo(u"SELECT POR_PFT FROM PERSONALIZZAZIONI"_qs), QString());
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE POR_PSW <> ''"_qs).toInt64(), 0);
    EXPECT_TRUE(log.join(u'\n').contains(u"Cancellazione da tabella AZIENDE sql : "_qs));
}

TEST_F(Portatile, LaCopiaCompletaTieneTutteLeAziendeESvuotaISegniDiModifica)
{
    t.Esegui(u"UPDATE AZIENDE SET LAST_MODIFIED = '06/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000'"_qs);
    QStringList log;
    ASSERT_TRUE(PreparaDatabasePortatile(*db(), {}, QDateTime(QDate(2024, 6, 5), QTime(10, 0)), log));
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 3);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE LAST_MODIFIED IS NOT NULL"_qs).toInt64(), 0);
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 1);
    // The office keeps its older rows and gets one more.
    test::ArchivioDiTest ufficio;
    ufficio.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/01/2024', '08:00:00:000')"_qs);
    ASSERT_TRUE(AggiungiRigaExport(ufficio.db(), QDateTime(QDate(2024, 6, 5), QTime(10, 0))));
    EXPECT_EQ(ufficio.Conta(u"EXPORT"_qs), 2);
}

} // namespace
