/*
 * Checks how a database is cut down for use on a laptop and how its files are named.
 * PreparaDatabasePortatile works in place on the database it is given, so the tests load a small
 * office, run it and query the same database afterwards. A list of codes keeps just those
 * companies, an empty list keeps them all. Two tests are guards rather than examples: they compare
 * the code's own lists of secret columns and of tables without COD_AZI with what the database
 * really holds, so that a change of schema cannot pass unnoticed.
 */
#include "exchange/portatile.h"

#include "core/files/segreti.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"

#include <QSet>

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

// Each test starts from a fresh load of kStudio: companies 12, 15 and 20, of which 20 is the one
// left out when a choice is made.
class Portatile : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kStudio); }
    QString Testo(const QString &sql) { return t.Scalare(sql).toString(); }
    // "TABLE.COLUMN" of every text column of a table holding an encrypted secret.
    QSet<QString> ColonneCifrate()
    {
        // Reads the columns from Firebird's catalogue, so new ones are covered without touching
        // the test. System tables, views and computed columns are left out; types 14 and 37 are
        // CHAR and VARCHAR, so a secret kept in a blob would not be seen. TRIM is needed because
        // the catalogue pads its names with spaces.
        const core::fb::ResultSet rs = db()->Seleziona(
            u"SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS rf"
            u" JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME"
            u" JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE"
            u" WHERE COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND r.RDB$VIEW_BLR IS NULL AND f.RDB$COMPUTED_BLR IS NULL"
            u" AND f.RDB$FIELD_TYPE IN (14, 37)"_qs);
        QSet<QString> cifrate;
        for (int i = 0; i < rs.ContaRighe(); ++i) {
            const QString tabella = rs.valore(i, 0).toString();
            const QString colonna = rs.valore(i, 1).toString();
            // The prefix marks an encrypted value. The plain passwords loaded by kStudio do not
            // have it, so a column counts only once a record has saved a secret there.
            if (t.Scalare(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE "_qs + colonna
                          + u" STARTING WITH 'aesgcm1:'"_qs)
                    .toInt64()
                > 0)
                cifrate << tabella + u'.' + colonna;
        }
        return cifrate;
    }
};

TEST(PortatileNomi, NomiDellEsportazioneEDegliArchivi)
{
    const QDate giorno(2024, 6, 5);
    // Each company adds its code and the first word of its name: "ACME SPA" with 12 gives 12_ACME.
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
    // The second argument picks the form: 0 is the plain backup, with the date run together; 1 and
    // 2 name the way back from laptop to office, the latter for XML, with the date split by
    // underscores.
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 0, giorno), u"SANITA_05062024.zip"_qs);
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 1, giorno), u"SANITA_PORTATILE_TO_FISSO_05_06_2024.zip"_qs);
    EXPECT_EQ(NomeArchivioBackup(u"SANITA"_qs, 2, giorno), u"SANITA_PORTATILE_TO_FISSO_XML_05_06_2024.zip"_qs);
}

TEST_F(Portatile, LaCopiaTieneSoloLeAziendeScelteEPerdeISegreti)
{
    QStringList log;
    // The milliseconds are given because ORA_EXP stores them after a further colon: 10:30:15:250.
    const QDateTime momento(QDate(2024, 6, 5), QTime(10, 30, 15, 250));
    const core::Esito esito = PreparaDatabasePortatile(*db(), {12, 15}, momento, log);
    ASSERT_TRUE(esito) << esito.dettagli.toStdString();
    // The tables come from the code under test, so one added later is checked as well. A row whose
    // COD_AZI is NULL is not counted, since NOT IN gives unknown for it.
    for (const QString &tabella : TabelleConCodiceAzienda(*db()))
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE COD_AZI NOT IN (12, 15)"_qs).toInt64(), 0)
            << tabella.toStdString();
    // Guards the loop above, which would pass without checking anything if the list were empty.
    EXPECT_TRUE(TabelleConCodiceAzienda(*db()).contains(u"DIPENDENTI"_qs));
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 2);
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);
    // Visit 100 belongs to company 12 and stays; visit 101 belongs to 20 and goes; company 15 has
    // none.
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 1);
    EXPECT_EQ(Testo(u"SELECT OFFLINE FROM PERSONALIZZAZIONI"_qs), u"S"_qs);
    EXPECT_EQ(Testo(u"SELECT TER_SER FROM PERSONALIZZAZIONI"_qs), u"N"_qs);
    // The January row is replaced, not kept beside the new one: the copy has a single EXPORT row,
    // with the moment passed in.
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 1);
    // Both sides go through the same text conversion, so the check does not depend on how a date
    // is written.
    EXPECT_EQ(t.Scalare(u"SELECT DAT_EXP FROM EXPORT"_qs).toString(), core::Valore(QDate(2024, 6, 5)).toString());
    EXPECT_EQ(Testo(u"SELECT ORA_EXP FROM EXPORT"_qs), u"10:30:15:250"_qs);
    // Only the exact terminal-server prefix is a client path.
    EXPECT_EQ(Testo(u"SELECT MAESTRO_EXE FROM PERSONALIZZAZIONI"_qs), u"C:\\Programmi\\maestro.exe"_qs);
    // The lower-case prefix was turned into a local drive, \\tsclient\c\Programmi giving
    // C:\Programmi. The match is case-sensitive, so this upper-case path stays as it was.
    EXPECT_EQ(Testo(u"SELECT WINSPIROPRO_PDF FROM PERSONALIZZAZIONI"_qs), u"\\\\TSCLIENT\\C\\spiro"_qs);
    EXPECT_EQ(Testo(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs), QString());
    EXPECT_EQ(Testo(u"SELECT POR_PFT FROM PERSONALIZZAZIONI"_qs), QString());
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE POR_PSW <> ''"_qs).toInt64(), 0);
    EXPECT_TRUE(log.join(u'\n').contains(u"Cancellazione da tabella AZIENDE sql : "_qs));
}

// Each secret saved through its own record lands in a column of the one list, which the
// laptop copy then blanks.
TEST_F(Portatile, OgniSegretoSalvatoDalSuoRecordStaNellElencoELaCopiaLoSvuota)
{
    test::InstallazioneDiProva inst;
    inst.ImpostaRoot(inst.Cartella());
    // The key file must be there before the first save, because the secrets are expected in the
    // database in encrypted form.
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    auto p = records::CaricaPersonalizzazioni(db());
    ASSERT_TRUE(p);
    p->SetPOR_PSW(u"portale-nuova"_qs);
    p->SetPOR_PFT(u"ftp-nuova"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    records::TR_Azienda a(core::tstrInsert, db());
    a.SetNOM_AZI(u"PORTALE"_qs);
    a.SetPOR_PSW(u"azienda"_qs);
    VORKAN_ASSERT_OK(core::SalvaRecord(&a, false, false), a);
    documents::TPersonalizzazioniEmail e(db());
    // The current values are read, changed and put back whole, so the settings not named here keep
    // what they had.
    shell::ImpostazioniEmail v = e.Valori();
    v.nomeMittente = u"Studio"_qs;
    v.smtp.password = u"smtp"_qs;
    v.imap.password = u"imap"_qs;
    e.ImpostaValori(v);
    ASSERT_TRUE(e.Sostituisci()) << e.GetUltimoErrore().toStdString();

    QSet<QString> elenco;
    for (const core::ColonnaSegreta &c : core::ColonneSegrete())
        elenco << QString::fromUtf16(c.tabella) + u'.' + QString::fromUtf16(c.colonna);
    // The equality works both ways. An encrypted column missing from the list would travel to the
    // laptop with its secret; a listed column that nothing here fills means this test must also
    // save through that column's record.
    EXPECT_EQ(ColonneCifrate(), elenco);

    QStringList log;
    // The new company must be among the chosen ones. Otherwise its row would be deleted, and its
    // password would be gone without the blanking being tried.
    const core::Esito esito = PreparaDatabasePortatile(*db(), {12, a.GetCOD_AZI()},
                                                       QDateTime(QDate(2024, 6, 5), QTime(10, 30)), log);
    ASSERT_TRUE(esito) << esito.dettagli.toStdString();
    EXPECT_EQ(ColonneCifrate(), QSet<QString>());
}

// The tables without COD_AZI carry nothing of the other companies, and nothing that never
// comes back.
TEST_F(Portatile, LaCopiaNonPortaNullaDelleAltreAziendeNeCioCheNonTorna)
{
    // REFERENTI is tied to a company only through AZIENDE.COD_REF, and INVII_VELTRA only by what
    // its rows say, such as the company's name. Each gets one row for a chosen company and one for
    // company 20. GIORNALE and PREVENTIVI get a row each and must end up empty.
    t.Esegui(uR"SQL(
INSERT INTO REFERENTI (COD_REF, NOM_REF, COD_FIS) VALUES (1, 'Dott. Acme', 'RSSMRA80A01H501U');
INSERT INTO REFERENTI (COD_REF, NOM_REF, COD_FIS) VALUES (2, 'Dott. Gamma', 'VRDLCU80A01H501U');
UPDATE AZIENDE SET COD_REF = 1 WHERE COD_AZI = 12;
UPDATE AZIENDE SET COD_REF = 2 WHERE COD_AZI = 20;
INSERT INTO INVII_VELTRA (DAT_INVIO, ORA_INVIO, NOM_AZI, COD_FIS, COGNOME, NOME, TIP_VIS, DAT_VIS, ESITO)
  VALUES ('06/01/2024', '10:00:00', 'ACME SPA', 'RSSMRA80A01H501U', 'ROSSI', 'MARIO', 'PERIODICA', '06/01/2024', 'IDONEO');
INSERT INTO INVII_VELTRA (DAT_INVIO, ORA_INVIO, NOM_AZI, COD_FIS, COGNOME, NOME, TIP_VIS, DAT_VIS, ESITO)
  VALUES ('06/01/2024', '10:00:00', 'GAMMA SRL', 'BNCNNA80A41H501U', 'BIANCHI', 'ANNA', 'PERIODICA', '06/01/2024', 'NON IDONEO');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE)
  VALUES ('MEDICO', '05/01/2024', '09:00:00:000', 1, 'Visita di BIANCHI ANNA', 'UFFICIO');
INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO)
  VALUES (2024, 1, 'GAMMA SRL', '05/01/2024', 'A', '05/01/2024');
)SQL"_qs);
    QStringList log;
    ASSERT_TRUE(PreparaDatabasePortatile(*db(), {12, 15}, QDateTime(QDate(2024, 6, 5), QTime(10, 0)), log));
    EXPECT_EQ(Testo(u"SELECT LIST(NOM_REF) FROM REFERENTI"_qs), u"Dott. Acme"_qs);
    EXPECT_EQ(Testo(u"SELECT LIST(NOM_AZI) FROM INVII_VELTRA"_qs), u"ACME SPA"_qs);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 0);
    EXPECT_EQ(t.Conta(u"PREVENTIVI"_qs), 0);

    // The whole-database copy keeps every company's rows, and still empties what never comes back.
    test::ArchivioDiTest completo;
    // A second database is needed because the first has already lost company 20.
    completo.Esegui(kStudio);
    // No company points to this contact, yet it must survive: the whole copy does not look for
    // unused contacts.
    completo.Esegui(u"INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (2, 'Dott. Gamma')"_qs);
    completo.Esegui(u"INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE)"
                    " VALUES ('MEDICO', '05/01/2024', '09:00:00:000', 1, 'Accesso', 'UFFICIO')"_qs);
    // An empty list means all the companies, not none.
    ASSERT_TRUE(PreparaDatabasePortatile(completo.db(), {}, QDateTime(QDate(2024, 6, 5), QTime(10, 0)), log));
    EXPECT_EQ(completo.Conta(u"REFERENTI"_qs), 1);
    EXPECT_EQ(completo.Conta(u"GIORNALE"_qs), 0);
}

// Every table the schema makes without COD_AZI has its treatment: a new one must be decided.
TEST_F(Portatile, OgniTabellaSenzaCodiceAziendaHaIlSuoTrattamento)
{
    // The check goes one way: a table in the schema without an entry in the list fails and is
    // named in the message, while an entry for a table that no longer exists is not noticed.
    QSet<QString> note;
    for (const TabellaSenzaAzienda &tabella : TabelleSenzaCodiceAzienda())
        note.insert(QString::fromUtf16(tabella.nome));
    const core::fb::ResultSet rs = db()->Seleziona(
        u"SELECT TRIM(R.RDB$RELATION_NAME) FROM RDB$RELATIONS R WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"
        " AND R.RDB$VIEW_BLR IS NULL AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS F"
        " WHERE F.RDB$RELATION_NAME = R.RDB$RELATION_NAME AND F.RDB$FIELD_NAME = 'COD_AZI') ORDER BY 1"_qs);
    // Without rows the loop below would pass without checking anything.
    ASSERT_GT(rs.ContaRighe(), 0);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        EXPECT_TRUE(note.contains(rs.valore(i, 0).toString()))
            << "Tabella senza COD_AZI non prevista per il portatile: " << rs.valore(i, 0).toString().toStdString();
}

TEST_F(Portatile, LaCopiaCompletaTieneTutteLeAziendeESvuotaISegniDiModifica)
{
    t.Esegui(u"UPDATE AZIENDE SET LAST_MODIFIED = '06/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000'"_qs);
    QStringList log;
    ASSERT_TRUE(PreparaDatabasePortatile(*db(), {}, QDateTime(QDate(2024, 6, 5), QTime(10, 0)), log));
    EXPECT_EQ(t.Conta(u"AZIENDE"_qs), 3);
    // The marks set on all three companies must be gone, so one found later on the laptop comes
    // from a change made after the copy.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE LAST_MODIFIED IS NOT NULL"_qs).toInt64(), 0);
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 1);
    // The office keeps its older rows and gets one more.
    test::ArchivioDiTest ufficio;
    ufficio.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/01/2024', '08:00:00:000')"_qs);
    // Unlike the copy, which restarts EXPORT with one row, this call only adds: the January row
    // plus the new one makes 2.
    ASSERT_TRUE(AggiungiRigaExport(ufficio.db(), QDateTime(QDate(2024, 6, 5), QTime(10, 0))));
    EXPECT_EQ(ufficio.Conta(u"EXPORT"_qs), 2);
}

} // namespace
