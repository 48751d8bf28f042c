/*
 * Tests the return trip, in which a laptop's archive replaces the rows and documents of its
 * companies in the office database. Most tests use Archivio, which runs the real export, edits the
 * extracted copy as field work and packs it again; changes to the office made after that call
 * stand for what happened meanwhile. The import takes the database route or the XML route
 * according to the archive's content. Whole tables are compared as sorted texts, with renumbered
 * keys translated, so a lost or altered value shows up. The failure tests require the office to
 * keep the rows it had.
 */
#include "core/db/catalogo.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/archiviocartelle.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "exchange/aziendexml.h"
#include "exchange/esportazioneportatile.h"
#include "exchange/importaportatile.h"
#include "exchange/portatile.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/serverditest.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::exchange;
using core::Valore;
using vorkan::test::InstallazioneDiProva;

namespace {

// Three companies; 3 and 7 go to the laptop, 12 stays.
const QString kUfficioImporta = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (3, 'ALFA SPA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (7, 'BETA SRL', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'GAMMA', 'N');
UPDATE AZIENDE SET POR_PSW = 'segreta' WHERE COD_AZI = 3;
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (30, 'Sede Alfa', 'MILANO', 'MI', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (70, 'Sede Beta', 'PAVIA', 'PV', 7);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (120, 'Sede Gamma', 'LODI', 'LO', 12);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (31, 'Officina', 3, 30);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (71, 'Magazzino', 7, 70);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (121, 'Uffici', 12, 120);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (32, 3, 'ROSSI MARIO', 31, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (72, 7, 'VERDI LUCA', 71, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (122, 12, 'NERI ANNA', 121, 1);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS) VALUES (33, 32, 3, '06/01/2024');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS) VALUES (73, 72, 7, '06/02/2024');
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS) VALUES (123, 122, 12, '06/03/2024');
)SQL"_qs;

// What company 12 took in the office meanwhile: the keys the laptop gives to company 3.
const QString kUfficioDopo = uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (600, 'Deposito Gamma', 'LODI', 'LO', 12);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (601, 'Spedizioni', 12, 600);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (500, 12, 'GIALLI PIERO', 601, 1);
INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS) VALUES (900, 500, 12, '06/07/2024');
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (12, 900, 900);
)SQL"_qs;

// The field work on the laptop: a new site, department, employee and visits of company 3.
const QString kPortatile = uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (600, 'Cantiere dell''Alfa', 'COMO', 'CO', 3);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (601, 'Montaggio', 3, 600);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (500, 3, 'BIANCHI ELSA', 601, 1);
INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (3, 900, 900);
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER) VALUES (3, 1, '06/08/2024', 2, 12.5);
UPDATE DIPENDENTI SET NOM_DIP = 'VERDI LUCA ANTONIO' WHERE COD_DIP = 72;
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('MEDICO', '06/05/2024', '09:00:00:000', 1, 'Prima', 'PORTATILE');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('MEDICO', '06/05/2024', '15:00:00:000', 1, 'Dopo', 'PORTATILE');
INSERT INTO GIORNALE (NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE) VALUES ('MEDICO', '06/06/2024', '08:00:00:000', 1, 'Il giorno dopo', 'PORTATILE');
)SQL"_qs;

// Every value of a row, type included; BLOBs byte for byte, times to the millisecond.
QString TestoValore(const Valore &v)
{
    // The type is part of the text, so the number 1 and the string "1" do not compare equal. A
    // binary value of the bytes 00 07 becomes B:0007, and 10 June 2024 at 10:11:12.345 becomes
    // M:20240610101112345, so lost bytes or milliseconds are seen.
    switch (v.tipo()) {
    case Valore::Tipo::Binario:
        return u"B:"_qs + QString::fromLatin1(v.toBytes().toHex());
    case Valore::Tipo::Momento:
        return u"M:"_qs + v.toDateTime().toString(u"yyyyMMddhhmmsszzz"_qs);
    default:
        return QString::number(int(v.tipo())) + u':' + v.toString();
    }
}

// The rows of a table as sorted texts, the portal password aside; rinomina renumbers the key
// columns of company 3.
QStringList RigheTabella(core::Database &db, const QString &tabella, const QString &dove,
                  const QHash<QString, QHash<qint64, qint64>> &rinomina = {})
{
    // A SELECT without ORDER BY promises no order, so the rows are sorted as texts at the end. Two
    // databases with the same rows then give the same list even if they were stored in a different
    // sequence.
    QStringList righe;
    const core::fb::ResultSet rs = db.Seleziona(u"SELECT * FROM "_qs + tabella + u" WHERE "_qs + dove);
    // The index is negative when the table has no company column; the renaming below checks this
    // before it reads the value.
    const int azienda = rs.IndiceColonna(u"COD_AZI"_qs);
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        QStringList valori;
        for (int c = 0; c < rs.ContaColonne(); ++c) {
            // The office keeps its secret; checked on its own.
            if (rs.colonna(c).nome == u"POR_PSW"_qs)
                continue;
            Valore v = rs.valore(r, c);
            QString colonna = rs.colonna(c).nome;
            // COD_ACC_INT holds the key of a visit, so its new value is looked up under COD_VIS.
            // The printed name stays the real one, as the text is built from the result set's own
            // column name.
            if (tabella == u"VIS_ACC_INT"_qs && colonna == u"COD_ACC_INT"_qs)
                colonna = u"COD_VIS"_qs;
            // Only rows of company 3 are translated, and only keys that are in the map. With
            // COD_VIS mapping 900 to a new key, 900 changes and 901 stays as it is. The map goes
            // by column name and not by table, so references are translated as well: the
            // department code in an employee's row changes along with the department itself.
            if (azienda >= 0 && rs.valore(r, azienda).toInt() == 3 && rinomina.contains(colonna)
                && rinomina[colonna].contains(v.toInt64()) && !v.isNull())
                v = Valore(rinomina[colonna][v.toInt64()]);
            valori << rs.colonna(c).nome + u'=' + TestoValore(v);
        }
        righe << valori.join(u" | "_qs);
    }
    righe.sort();
    return righe;
}

class ImportazionePortatile : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        t.Esegui(kUfficioImporta);
        // Only company 3 gets a folder. Its path serves twice: as the place where documents must
        // arrive, and, relative to the installation folder, as the place they have inside an
        // archive.
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(true, false, 3, 0, db());
        ASSERT_TRUE(p.ok) << p.errore.toStdString();
        m_documenti3 = p.percorso;
        InstallazioneDiProva::ScriviFile(m_documenti3 + u"verbale.pdf"_qs, "verbale");
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // The portable export of 3 and 7, the field work done on the extracted copy by lavoro,
    // and the laptop's archive with the copy and the documents (plus extra entries).
    QString Archivio(const std::function<void(core::Database &)> &lavoro, const QList<core::VoceArchivio> &extra = {},
                     const std::function<void(const QString &)> &file = {})
    {
        // Running the real export also flags 3 and 7 as away in the office, which the import
        // requires before it takes them back. A test that wants another state has to change the
        // flags after this call. The file names are fixed, so a second call in the same test works
        // on the same paths.
        OpzioniEsportazionePortatile o;
        o.aziende = {{u"ALFA SPA"_qs, 3}, {u"BETA SRL"_qs, 7}};
        o.momento = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
        o.archivio = m_uscita.filePath(u"3_ALFA_7_BETA_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
        const EsitoEsportazionePortatile e = EseguiEsportazionePortatile(*db(), o);
        // The checks in this method are expectations, because the fatal form returns without a
        // value and cannot be used in a function that returns one.
        EXPECT_TRUE(e.ok) << e.log.join(u'\n').toStdString();
        const QString cartella = m_uscita.filePath(u"portatile"_qs);
        EXPECT_TRUE(core::EstraiZipSicuro(o.archivio, cartella, {}, core::LimitiEstrazione{1000, 1 << 28}));
        // The path is kept for the tests, which read this copy after the import to know what the
        // laptop held.
        m_copia = cartella + u"/database/3_ALFA_7_BETA_05_06_2024.FDB"_qs;
        {
            // The block ends the life of the connection before the folder is packed, so the
            // archive is made from a database file that this method no longer has open.
            core::Database d;
            core::fb::ParametriConnessione p;
            p.database = m_copia;
            d.SetParametri(p);
            EXPECT_TRUE(d.Open());
            lavoro(d);
        }
        // An empty function object tests as false, so callers that add no documents leave the
        // argument out. The folder is passed with its final slash, ready for a relative path.
        if (file)
            file(cartella + u'/');
        // The extra entries are added after those of the folder and with names of their own, so a
        // test can put in something the export would not have produced.
        QList<core::VoceArchivio> voci = core::VociCartella(cartella, cartella);
        voci += extra;
        const QString archivio = m_uscita.filePath(u"STUDIO_PORTATILE_TO_FISSO_20_06_2024.zip"_qs);
        EXPECT_TRUE(core::ScriviArchivio(archivio, voci));
        return archivio;
    }
    static void Lavoro(core::Database &d)
    {
        DatabaseEsegui(d, kPortatile);
        // Visits with a signature (a binary BLOB), a memo over 64 KB, a time of day.
        QByteArray firma(5000, '\0');
        // Steps of 7 modulo 256 go through all 256 byte values, zero included, before repeating. A
        // BLOB cut at a zero byte or converted as text would therefore differ.
        for (int i = 0; i < firma.size(); ++i)
            firma[i] = char(i * 7);
        QString memo;
        // The loop passes 70000 characters, above the 65536 mark where a single segment or a
        // 16-bit length no longer suffices. The apostrophe and the accented letters also test
        // quoting and character set.
        while (memo.size() < 70000)
            memo += u"Anamnesi lunga, con l'apostrofo e àccènti. "_qs;
        // Visit 900 belongs to the employee created on the laptop and collides when the office has
        // used that key as well. Visit 901 belongs to employee 32, known to the office, and its
        // key is free there. The values go in as parameters because neither the bytes nor the memo
        // could be written plainly in the statement.
        for (const auto &[visita, dipendente] : {std::pair{900, 500}, std::pair{901, 32}})
            d.Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, NOTE, NOT_IDO_NEW, PESO) VALUES (?, ?, 3, ?, ?, ?, 70)"_qs,
                {Valore(visita), Valore(dipendente),
                 Valore(Valore::Momento{QDate(2024, 6, 10), QTime(10, 11, 12, 345)}), Valore(memo), Valore(firma)}));
    }
    static void DatabaseEsegui(core::Database &d, const QString &script)
    {
        // The database runs one statement per call, so a script has to be split first.
        for (const QString &s : test::DividiScript(script))
            d.Esegui(s);
    }
    static QString Temp(const QString &nome) { return InstallazioneDiProva::LeggiFile(core::GetCartellaTemp() + nome); }
    // Every file under the folder, relative.
    static QStringList FileSotto(const QString &cartella)
    {
        QStringList trovati;
        // Hidden files are listed too, so a leftover whose name starts with a dot is not missed.
        for (QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            trovati << QDir(cartella).relativeFilePath(it.next());
        return trovati;
    }
    QStringList Istantanea()
    {
        // Two equal snapshots mean that the tables with a company code hold the same rows, the
        // portal password apart. The journal is not among them: a failed import still writes its
        // row there while the snapshots have to stay equal.
        QStringList r;
        for (const QString &tabella : Tabelle())
            r << RigheTabella(*db(), tabella, u"1 = 1"_qs);
        return r;
    }
    QStringList Tabelle() { return TabelleConCodiceAzienda(*db()); }

    QTemporaryDir m_privata;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    QTemporaryDir m_uscita;
    QString m_documenti3;
    QString m_copia;
};

TEST_F(ImportazionePortatile, LaStradaDatabaseSostituisceLeAziendeRinumeraIConflittiERiportaOnline)
{
    // This file is packed under prototipi, outside the documents of the imported companies, and
    // must not reach the office.
    const QString intruso = m_privata.filePath(u"x"_qs);
    InstallazioneDiProva::ScriviFile(intruso, "intruso");
    // The laptop's archive holds a document it made and one that has no place in the office.
    const QString archivio =
        Archivio(&Lavoro, {{intruso, u"prototipi/intruso.doc"_qs}}, [&](const QString &cartella) {
            InstallazioneDiProva::ScriviFile(
                cartella + QDir(inst.Cartella()).relativeFilePath(m_documenti3) + u"/nuovo.pdf"_qs, "nuovo");
        });
    // From here on the office and the laptop both use the keys 600, 601, 500 and 900, in the
    // office for company 12 and on the laptop for company 3.
    t.Esegui(kUfficioDopo);
    // Taken after company 12 has received its new rows and before the import, so the later
    // comparison covers the very rows whose keys collide.
    const QStringList gamma = [&] {
        QStringList r;
        for (const QString &tabella : Tabelle())
            r << RigheTabella(*db(), tabella, u"COD_AZI = 12"_qs);
        return r;
    }();
    QStringList passi;
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(
        *db(), archivio, riepilogo, [&](const QString &p, bool ok) { passi << p + (ok ? u" ok"_qs : u" no"_qs); });
    ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    EXPECT_FALSE(r.stradaXml);
    EXPECT_EQ(r.aziende, (QList<int>{3, 7}));
    EXPECT_TRUE(passi.filter(u" no"_qs).isEmpty()) << passi.join(u'\n').toStdString();
    EXPECT_TRUE(passi.contains(u"Esecuzione comandi SQL di popolamento UFFICIO ok"_qs));

    // One record per collision, each with the key the generator gave last.
    QHash<QString, QHash<qint64, qint64>> rinomina;
    // The order is part of the check: site, department, employee, visit. Each refers to the one
    // before it, so a parent has its new key before the rows that point to it are handled. The old
    // keys in vecchie follow the same order.
    const QList<std::pair<QString, QString>> attese{{u"AZ_STABILIMENTI"_qs, u"GEN_AZ_STABILIMENTI"_qs},
                                                    {u"REPARTI"_qs, u"GEN_REPARTO"_qs},
                                                    {u"DIPENDENTI"_qs, u"GEN_DIPENDENTE"_qs},
                                                    {u"VISITE"_qs, u"GEN_VISITA"_qs}};
    // A fatal check, since the loop indexes the conflicts by the positions of attese.
    ASSERT_EQ(r.conflitti.size(), attese.size());
    const QStringList vecchie{u"600"_qs, u"601"_qs, u"500"_qs, u"900"_qs};
    for (qsizetype i = 0; i < attese.size(); ++i) {
        const TRecConflitto &c = r.conflitti[i];
        EXPECT_EQ(c.codiceAzienda, 3);
        EXPECT_EQ(c.tabella, attese[i].first);
        EXPECT_EQ(c.vecchiaChiave, vecchie[i]);
        // GEN_ID with step 0 reads a generator without moving it. One new key was needed per
        // table, so the current value must be the key that was given.
        EXPECT_EQ(c.nuovaChiave,
                  t.Scalare(u"SELECT GEN_ID("_qs + attese[i].second + u", 0) FROM RDB$DATABASE"_qs).toString());
        // The translation is built from the records the import returned. If a record named a key
        // other than the one written, the table comparison below would fail.
        rinomina[c.colonnaChiave][c.vecchiaChiave.toLongLong()] = c.nuovaChiave.toLongLong();
        EXPECT_TRUE(Temp(u"bonifica_comandiSQL.log"_qs).contains(c.tabella + u'.' + c.colonnaChiave + u' ' + c.vecchiaChiave
                                                                 + u" => "_qs + c.nuovaChiave));
    }

    // Every value of the portable rows reads back, renumbered where it collided; 12 untouched.
    core::Database portatile;
    {
        // The import removed its extracted copy; the test's own copy is read.
        core::fb::ParametriConnessione p;
        p.database = m_copia;
        portatile.SetParametri(p);
        ASSERT_TRUE(portatile.Open());
    }
    // The translated laptop rows are the expected side. An employee row shows the point: 500
    // changes through COD_DIP, and its department 601 through COD_REP, so a reference left on the
    // old key is caught.
    for (const QString &tabella : Tabelle())
        EXPECT_EQ(RigheTabella(*db(), tabella, u"COD_AZI IN (3, 7)"_qs), RigheTabella(portatile, tabella, u"COD_AZI IN (3, 7)"_qs, rinomina))
            << tabella.toStdString();
    QStringList gammaDopo;
    for (const QString &tabella : Tabelle())
        gammaDopo << RigheTabella(*db(), tabella, u"COD_AZI = 12"_qs);
    EXPECT_EQ(gammaDopo, gamma);
    // On the laptop both columns of this row held 900. Both must now hold the new visit key,
    // although only COD_VIS is named in the conflict record.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT WHERE COD_AZI = 3 AND COD_VIS = COD_ACC_INT AND COD_VIS = "_qs
                        + QString::number(rinomina[u"COD_VIS"_qs][900]))
                  .toInt64(),
              1);

    // The office's secret, the companies back, the journal rows after the export copied.
    EXPECT_EQ(t.Scalare(u"SELECT POR_PSW FROM AZIENDE WHERE COD_AZI = 3"_qs).toString(), u"segreta"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 0);
    // The laptop wrote three rows, but the one of 09:00 precedes the export at 10:00 on 5 June and
    // is not expected. The one of 15:00 on the same day is, so the cut goes by time as well as
    // date.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(DES_OPE, '/') FROM (SELECT DES_OPE FROM GIORNALE WHERE PC_OPE = 'PORTATILE' ORDER BY 1)"_qs)
                  .toString(),
              u"Dopo/Il giorno dopo"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 22"_qs).toString(),
              u"Importazione aziende da Portatile a Fisso : OK"_qs);
    // Generators above every key in use.
    for (const auto &[tabella, generatore] : attese) {
        // A generator hands out the value after its current one. If it were below the highest
        // stored key, a later insert could receive a key already in use.
        const QString colonna = core::ColonneChiavePrimaria(*db(), tabella).value(0);
        EXPECT_GE(t.Scalare(u"SELECT GEN_ID("_qs + generatore + u", 0) FROM RDB$DATABASE"_qs).toInt64(),
                  t.Scalare(u"SELECT MAX("_qs + colonna + u") FROM "_qs + tabella).toInt64());
    }

    // The logs, the extracted copy gone, the company's documents in place and nothing else.
    EXPECT_TRUE(Temp(u"import_offline.log"_qs).contains(u"Gestione Conflitti => OK"_qs));
    // The four are visits 33 and 73, which went out with the export, and 900 and 901, added on the
    // laptop. The log gives counts per table and no statements, so row contents stay out of it.
    EXPECT_TRUE(Temp(u"import_comandiSQL.log"_qs).contains(u"VISITE: 4 righe"_qs)) << Temp(u"import_comandiSQL.log"_qs).toStdString();
    EXPECT_FALSE(Temp(u"import_comandiSQL.log"_qs).contains(u"INSERT"_qs));
    EXPECT_TRUE(QDir(core::GetCartellaTempRoot() + u"database/"_qs).entryList({u"*.FDB"_qs}, QDir::Files).isEmpty());
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(m_documenti3 + u"nuovo.pdf"_qs), "nuovo");
    EXPECT_FALSE(QFile::exists(inst.Cartella() + u"prototipi/intruso.doc"_qs));
}

// The office database on a server: the laptop's copy is still attached embedded on the
// private file, and every row, BLOBs and long memos included, reaches the server.
TEST_F(ImportazionePortatile, LUfficioSulServerRiceveLeRigheDelPortatile)
{
    VORKAN_RICHIEDI_SERVER(server);
    const QString archivio = Archivio(&Lavoro);
    // The office as it stands after the export moves to the server's folder.
    db()->Close();
    // A new identifier as file name keeps this database apart from those of other runs in the same
    // server folder.
    const core::fb::ParametriConnessione parametri =
        server.Parametri(QUuid::createUuid().toString(QUuid::WithoutBraces) + u".fdb"_qs);
    // The parameter has the form host:path. Everything after the first colon is the path on disk:
    // localhost:/srv/a.fdb gives /srv/a.fdb.
    const QString file = parametri.database.section(u':', 1);
    // The copy is taken after the office connection has been closed, so that the file is complete.
    // QFile::copy does not overwrite, which the new name makes irrelevant.
    ASSERT_TRUE(QFile::copy(t.Percorso(), file));
    core::Database ufficio;
    ufficio.SetParametri(parametri);
    ASSERT_TRUE(ufficio.Open());

    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(ufficio, archivio, riepilogo);
    EXPECT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    // Company 12 took no new rows in this test, so the laptop's keys are free in the office. The
    // tables can then be compared without a translation.
    EXPECT_TRUE(r.conflitti.isEmpty());
    core::Database portatile;
    {
        core::fb::ParametriConnessione p;
        p.database = m_copia;
        portatile.SetParametri(p);
        ASSERT_TRUE(portatile.Open());
    }
    for (const QString &tabella : TabelleConCodiceAzienda(ufficio))
        EXPECT_EQ(RigheTabella(ufficio, tabella, u"COD_AZI IN (3, 7)"_qs), RigheTabella(portatile, tabella, u"COD_AZI IN (3, 7)"_qs))
            << tabella.toStdString();
    EXPECT_EQ(ufficio.Seleziona(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).valore(0, 0).toInt64(), 0);
    EXPECT_EQ(ufficio.Seleziona(u"SELECT POR_PSW FROM AZIENDE WHERE COD_AZI = 3"_qs).valore(0, 0).toString(), u"segreta"_qs);
    // Closed before the removal, so the test does not delete a database it still has open.
    ufficio.Close();
    QFile::remove(file);
}

TEST_F(ImportazionePortatile, UnGuastoDopoLeCancellazioniLasciaLUfficioComEra)
{
    const QString archivio = Archivio(&Lavoro, {}, [&](const QString &cartella) {
        InstallazioneDiProva::ScriviFile(
            cartella + QDir(inst.Cartella()).relativeFilePath(m_documenti3) + u"/nuovo.pdf"_qs, "nuovo");
    });
    db()->Esegui(u"CREATE EXCEPTION E_GUASTO 'guasto'"_qs);
    // The trigger stops the insert of visit 901 alone. By then the office rows of the companies
    // have been deleted and others written, so the run fails in the middle and has to be undone as
    // a whole. It is created after Archivio, so the laptop's copy does not contain it.
    db()->Esegui(u"CREATE TRIGGER T_GUASTO FOR VISITE ACTIVE BEFORE INSERT POSITION 10 AS"
                 " BEGIN IF (NEW.COD_VIS = 901) THEN EXCEPTION E_GUASTO; END"_qs);
    const auto istantanea = [&] {
        QStringList r;
        for (const QString &tabella : Tabelle())
            r << RigheTabella(*db(), tabella, u"1 = 1"_qs);
        return r;
    };
    const QStringList prima = istantanea();
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
    EXPECT_FALSE(r.ok);
    // Deletions and inserts must be undone together. Companies 3 and 7 also stay flagged as away,
    // so the same archive can be imported again once the cause is gone.
    EXPECT_EQ(istantanea(), prima);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 2);
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 22"_qs).toString(),
              u"Importazione aziende da Portatile a Fisso : CON ERRORI"_qs);
    // The text of the database exception must reach the journal's detail, where the user can read
    // why the run stopped.
    EXPECT_TRUE(t.Scalare(u"SELECT DETAIL FROM GIORNALE WHERE TIP_OPE = 22"_qs).toString().contains(u"guasto"_qs));
    // The laptop's health data go with the private folder; the archive stays for a new run.
    EXPECT_EQ(FileSotto(core::GetCartellaTempRoot()).filter(u".FDB"_qs, Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(QDir(core::GetCartellaTempRoot()).entryList({u"importazione-*"_qs}, QDir::Dirs), QStringList());
    EXPECT_TRUE(QFile::exists(archivio));
    // The laptop's new document is in the archive but must not arrive when the rows did not: files
    // are placed only for companies that came in.
    EXPECT_FALSE(QFile::exists(m_documenti3 + u"nuovo.pdf"_qs));
    EXPECT_TRUE(Temp(u"import_offline.log"_qs).contains(u"E_GUASTO"_qs) || Temp(u"import_offline.log"_qs).contains(u"guasto"_qs));
}

TEST_F(ImportazionePortatile, UnaAziendaNonEsportataVieneRifiutataEUnaNuovaEntra)
{
    // Inserted before the export, while the laptop's copy loses the whole table further down. The
    // last check of this test looks for this row.
    t.Esegui(u"INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (3, 33, 33)"_qs);
    // Company 40 is known only to the laptop, so it has no office row that could say it was
    // exported. Employees 72 and 32 both get a new name, which shows for each company whether its
    // rows were taken.
    const QString archivio = Archivio([](core::Database &d) {
        DatabaseEsegui(d, uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (40, 'DELTA NUOVA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (41, 40, 'BLU GINO', 0, 1);
UPDATE DIPENDENTI SET NOM_DIP = 'VERDI LUCA ANTONIO' WHERE COD_DIP = 72;
UPDATE DIPENDENTI SET NOM_DIP = 'ROSSI MARIO ANTONIO' WHERE COD_DIP = 32;
)SQL"_qs);
        // A column and a table of the office that the laptop lacks.
        d.Esegui(u"ALTER TABLE AZ_SERVIZI DROP NOT_SER"_qs);
        d.Esegui(u"DROP TABLE VIS_ACC_INT"_qs);
    });
    // Set after the export, so that the office no longer regards company 7 as being on the laptop.
    // Its office rows may have changed since, and the import must refuse to replace them.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N' WHERE COD_AZI = 7"_qs);
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
    // One refused company makes the outcome false, although 3 and 40 are imported in the same run.
    // A caller has to read aziende to know what came in.
    EXPECT_FALSE(r.ok);
    const QString log = r.log.join(u'\n');
    EXPECT_TRUE(log.contains(u"L'azienda BETA SRL (7) non risulta esportata sul portatile: importazione rifiutata."_qs))
        << log.toStdString();
    // A column the laptop lacks is reported and does not stop the company's import.
    EXPECT_TRUE(log.contains(u"Tabella AZ_SERVIZI: colonne assenti nel PORTATILE => NOT_SER"_qs)) << log.toStdString();
    EXPECT_EQ(r.aziende, (QList<int>{3, 40}));
    // The refused company keeps the office's name for its employee, while company 3 takes the
    // laptop's and company 40 arrives with its own.
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 72"_qs).toString(), u"VERDI LUCA"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 32"_qs).toString(), u"ROSSI MARIO ANTONIO"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_AZI = 40"_qs).toString(), u"BLU GINO"_qs);
    // No company is left away: 3 has come back, 7 was reset above, and 40 is stored as present
    // although the laptop had it flagged S. LIST over no rows gives NULL, which reads as an empty
    // text.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_AZI) FROM (SELECT COD_AZI FROM AZIENDE WHERE OFFLINE = 'S' ORDER BY 1)"_qs).toString(),
              QString());
    // Company 40 came in with its own key, so the generator must have been raised to at least 40;
    // otherwise it could later give that number to another company.
    EXPECT_GE(t.Scalare(u"SELECT GEN_ID(GEN_AZIENDA, 0) FROM RDB$DATABASE"_qs).toInt64(), 40);
    // The office rows of a table the laptop lacks stay.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT WHERE COD_AZI = 3 AND COD_VIS = 33"_qs).toInt64(), 1);
}

TEST_F(ImportazionePortatile, UnaChiaveDiUnAltraTabellaGiaUsataRifiutaPrimaDiScrivere)
{
    // The table is created before the export, so the laptop's copy has it too. It is not one of
    // the tables whose colliding keys are renumbered, which leaves refusal as the only way out.
    db()->Esegui(u"CREATE TABLE PROVA_CHIAVE (ID INTEGER NOT NULL PRIMARY KEY, COD_AZI INTEGER NOT NULL)"_qs);
    t.Esegui(u"INSERT INTO PROVA_CHIAVE (ID, COD_AZI) VALUES (1, 3)"_qs);
    const QString archivio = Archivio([](core::Database &d) {
        DatabaseEsegui(d, u"INSERT INTO PROVA_CHIAVE (ID, COD_AZI) VALUES (5, 3)"_qs);
        DatabaseEsegui(d, u"UPDATE DIPENDENTI SET NOM_DIP = 'ROSSI MARIO ANTONIO' WHERE COD_DIP = 32"_qs);
    });
    // Company 12 takes key 5 after the export, while the laptop has given the same key to company
    // 3.
    t.Esegui(u"INSERT INTO PROVA_CHIAVE (ID, COD_AZI) VALUES (5, 12)"_qs);
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.log.join(u'\n').contains(
        u"Chiave 5 della tabella PROVA_CHIAVE già usata nel database UFFICIO: importazione rifiutata."_qs))
        << r.log.join(u'\n').toStdString();
    // The renamed employee is in another table, and the old name is still there: the collision is
    // found before any table is written, not when its own turn comes.
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 32"_qs).toString(), u"ROSSI MARIO"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 2);
}

// The employees' folders of the imported companies come in, in the company's folder or
// apart; another company's employee stays out either way.
TEST_F(ImportazionePortatile, ICartelleDeiDipendentiDelleAziendeImportateVannoAlLoroPosto)
{
    // Both folder layouts run in one test, and the trace tells which one a failure belongs to.
    for (const bool dipInAzi : {false, true}) {
        SCOPED_TRACE(dipInAzi);
        test::PersonalizzazioniDiProva impostazioni;
        impostazioni.PATH_DIP_IN_AZI = dipInAzi;
        // Each pass starts with all companies in the office, whatever the previous one left
        // behind.
        t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N'"_qs);
        // Yields an employee's folder relative to the installation, with a final slash. The same
        // text then serves inside the archive and below the office folder.
        const auto cartella = [&](qint64 azienda, qint64 dipendente) {
            const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, azienda, dipendente, db());
            EXPECT_TRUE(p.ok) << p.errore.toStdString();
            return QDir(inst.Cartella()).relativeFilePath(p.percorso) + u'/';
        };
        // Both paths are asked for before the folder is removed below, so that the request itself
        // cannot bring it back.
        const QString rossi = cartella(3, 32);
        const QString neri = cartella(12, 122);
        // The office has no employees' folder yet: the import makes it.
        QDir(inst.Cartella() + u"documenti/dipendenti"_qs).removeRecursively();
        // The field work writes the name the office already has, so the row is unchanged and the
        // test is about the files alone. Both employees' files are packed, although company 12 was
        // not exported.
        const QString archivio = Archivio(
            [](core::Database &d) { d.Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = 'ROSSI MARIO' WHERE COD_DIP = 32"_qs); },
            {}, [&](const QString &c) {
                InstallazioneDiProva::ScriviFile(c + rossi + u"idoneita.pdf"_qs, "rossi");
                InstallazioneDiProva::ScriviFile(c + neri + u"idoneita.pdf"_qs, "neri");
            });
        RiepilogoImportazione riepilogo;
        const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
        EXPECT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
        EXPECT_EQ(InstallazioneDiProva::LeggiFile(inst.Cartella() + rossi + u"idoneita.pdf"_qs), "rossi");
        EXPECT_FALSE(QFile::exists(inst.Cartella() + neri + u"idoneita.pdf"_qs));
        // Removed so that the file of the first pass cannot satisfy the check of the second.
        QFile::remove(inst.Cartella() + rossi + u"idoneita.pdf"_qs);
    }
}

// Exchange documents are told by their content, not by the archive's name.
TEST_F(ImportazionePortatile, LaStradaXmlAllineaIDocumentiDelleAziende)
{
    // This number goes into the document exported below and is then replaced in the office, so
    // finding it again at the end proves that the XML was applied.
    t.Esegui(u"UPDATE AZIENDE SET TEL_AZI = '0541 111111' WHERE COD_AZI = 3"_qs);
    const QString documento = m_privata.filePath(u"aziende_3.xml"_qs);
    OpzioniEsportazioneAziende o;
    o.conStabilimenti = o.conReparti = true;
    o.file = documento;
    EsportaAziendeXml(3, o, db());
    // No portable export runs in this test, so the company is flagged as away by hand; the XML
    // route has to bring it back.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S', TEL_AZI = '02 000000' WHERE COD_AZI = 3"_qs);
    // Well formed, but its root is not that of a companies document. The same file also serves as
    // the content of the other entries, where only the name in the archive matters.
    const QString altro = m_privata.filePath(u"altro.xml"_qs);
    InstallazioneDiProva::ScriviFile(altro, "<dipendenti/>");
    const QString archivio = m_uscita.filePath(u"STUDIO_PORTATILE_TO_FISSO_20_06_2024.zip"_qs);
    const QString nuovo = QDir(inst.Cartella()).relativeFilePath(m_documenti3) + u"/nuovo.pdf"_qs;
    ASSERT_TRUE(core::ScriviArchivio(archivio, {{documento, u"temp/aziende_3.xml"_qs},
                                                {altro, u"temp/altro.xml"_qs},
                                                {altro, nuovo},
                                                {altro, u"prototipi/intruso.doc"_qs}}));

    RiepilogoImportazione riepilogo;
    // A count left from an earlier run. The import must clear the summary first, which is why the
    // inserted visits are expected to be 0 below.
    riepilogo.Aggiungi(RiepilogoImportazione::Visite, RiepilogoImportazione::Inserite, u"di prima"_qs);
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
    ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    EXPECT_TRUE(r.stradaXml);
    EXPECT_EQ(riepilogo.Conta(RiepilogoImportazione::Aziende, RiepilogoImportazione::Aggiornate), 1);
    EXPECT_EQ(riepilogo.Conta(RiepilogoImportazione::Visite, RiepilogoImportazione::Inserite), 0);
    EXPECT_EQ(t.Scalare(u"SELECT OFFLINE FROM AZIENDE WHERE COD_AZI = 3"_qs).toString(), u"N"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT TEL_AZI FROM AZIENDE WHERE COD_AZI = 3"_qs).toString(), u"0541 111111"_qs);
    // The company that came back takes its documents; nothing else of the archive is placed.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(m_documenti3 + u"nuovo.pdf"_qs), "<dipendenti/>");
    EXPECT_FALSE(QFile::exists(inst.Cartella() + u"prototipi/intruso.doc"_qs));
    // The documents were aligned in the private folder and went with it; the alignment's
    // report lies beside the run's log.
    EXPECT_EQ(FileSotto(core::GetCartellaTempRoot()).filter(u".xml"_qs, Qt::CaseInsensitive), QStringList());
    const QStringList rapporti = QDir(core::GetCartellaTemp()).entryList({u"importazione_aziende_*.txt"_qs});
    // Exactly one report, and a fatal check because the next line reads element 0.
    ASSERT_EQ(rapporti.size(), 1);
    const QString rapporto = InstallazioneDiProva::LeggiFile(core::GetCartellaTemp() + rapporti[0]);
    EXPECT_TRUE(rapporto.contains(u"Inizio importazione file aziende_3.xml"_qs));
    // The file altro.xml lies in the same folder of the archive but has another root element, so
    // it must not be handed to the alignment of companies.
    EXPECT_FALSE(rapporto.contains(u"altro.xml"_qs));
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 22"_qs).toString(),
              u"Importazione aziende da Portatile a Fisso : OK"_qs);
}

// An office table the laptop lacks keeps its rows of the companies, and the user is told.
TEST_F(ImportazionePortatile, UnaTabellaAssenteNelPortatileRestaComEraInUfficio)
{
    t.Esegui(u"INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (3, 33, 33)"_qs);
    const QString archivio = Archivio([](core::Database &d) {
        // The field work comes first because its script inserts a row into the table that is then
        // dropped; in the other order that insert would fail.
        Lavoro(d);
        d.Esegui(u"DROP TABLE VIS_ACC_INT"_qs);
    });
    RiepilogoImportazione riepilogo;
    const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
    // A missing table is a warning and not an error: the run succeeds, and the notice is found
    // both in the outcome and in the journal's detail.
    ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    const QString avviso = u"Tabelle assenti nel database del PORTATILE, mantenute come erano in UFFICIO: VIS_ACC_INT"_qs;
    EXPECT_EQ(r.avvisoTabelleMantenute, avviso);
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_ACC_INT) FROM VIS_ACC_INT WHERE COD_AZI = 3"_qs).toString(), u"33"_qs);
    EXPECT_TRUE(t.Scalare(u"SELECT DETAIL FROM GIORNALE WHERE TIP_OPE = 22"_qs).toString().contains(avviso));
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 72"_qs).toString(), u"VERDI LUCA ANTONIO"_qs);
}

// The laptop's database runs none of its own code in the office: its triggers on connect
// do not run, and a view or computed column refuses the run before anything is written.
TEST_F(ImportazionePortatile, IlDatabaseDelPortatileNonEsegueNulla)
{
    {
        const QString archivio = Archivio([](core::Database &d) {
            Lavoro(d);
            d.Esegui(u"CREATE EXCEPTION E_CONNESSIONE 'connessione rifiutata'"_qs);
            // Created last, because from then on an ordinary connection to this file is refused by
            // the exception. An import that succeeds must therefore have connected without running
            // the trigger.
            d.Esegui(u"CREATE TRIGGER T_CONNESSIONE ACTIVE ON CONNECT AS BEGIN EXCEPTION E_CONNESSIONE; END"_qs);
        });
        RiepilogoImportazione riepilogo;
        const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
        ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 72"_qs).toString(), u"VERDI LUCA ANTONIO"_qs);
    }
    // In the first case a view takes the name of an expected table and fills COD_VIS from the
    // employees' codes, so a check by name and columns alone would accept it. In the second the
    // table is real, but reading its extra column would evaluate an expression stored in the
    // laptop's file.
    const struct {
        const char *nome;
        QStringList sql;
        QString tabella;
    } casi[] = {
        {"view",
         {u"DROP TABLE VISITE"_qs,
          u"CREATE VIEW VISITE (COD_VIS, COD_AZI, COD_DIP) AS SELECT COD_DIP, COD_AZI, COD_DIP FROM DIPENDENTI"_qs},
         u"VISITE"_qs},
        {"computed column", {u"ALTER TABLE REPARTI ADD DOPPIO COMPUTED BY (COD_REP * 2)"_qs}, u"REPARTI"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const QString archivio = Archivio([&](core::Database &d) {
            for (const QString &s : c.sql)
                d.Esegui(s);
        });
        // Taken after Archivio, because the export itself changes the OFFLINE flags and would make
        // the snapshots differ. The second case exports companies that the first, refused, has
        // left flagged as away.
        const QStringList prima = Istantanea();
        RiepilogoImportazione riepilogo;
        const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.log.join(u'\n').contains(u"Tabella "_qs + c.tabella
                                                + u" del database del PORTATILE non ammessa: importazione rifiutata."_qs))
            << r.log.join(u'\n').toStdString();
        EXPECT_EQ(Istantanea(), prima);
    }
}

// A laptop database cut in its transfer, or left empty, is no database: the office stays.
TEST_F(ImportazionePortatile, UnDatabaseTroncatoOVuotoNonToccaLUfficio)
{
    Archivio(&Lavoro); // the laptop's real database, at m_copia
    QFile copia(m_copia);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The damaged files are cut from a real database, so the half still begins with a valid header
    // and a look at the first bytes would not be enough to refuse it.
    const QByteArray intero = copia.readAll();
    copia.close();
    // Codes and names together are compared, so a changed name is noticed as well as a missing
    // employee.
    const QString prima = t.Scalare(u"SELECT LIST(COD_DIP || ':' || NOM_DIP) FROM DIPENDENTI"_qs).toString();
    const auto visite = t.Conta(u"VISITE"_qs);
    const struct {
        const char *caso;
        QByteArray dati;
    } casi[] = {
        {"cut at half", intero.left(intero.size() / 2)},
        {"zero bytes", QByteArray()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The file carries the name of a proper export, so the refusal can come only from its
        // content.
        const QString guasto = m_privata.filePath(u"3_ALFA_7_BETA_05_06_2024.FDB"_qs);
        InstallazioneDiProva::ScriviFile(guasto, c.dati);
        const QString archivio = m_uscita.filePath(u"STUDIO_PORTATILE_TO_FISSO_21_06_2024.zip"_qs);
        ASSERT_TRUE(core::ScriviArchivio(archivio, {{guasto, u"database/3_ALFA_7_BETA_05_06_2024.FDB"_qs}}));
        RiepilogoImportazione riepilogo;
        const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), archivio, riepilogo);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.log.join(u'\n').contains(u"Il database 3_ALFA_7_BETA_05_06_2024.FDB non è valido"_qs))
            << r.log.join(u'\n').toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_DIP || ':' || NOM_DIP) FROM DIPENDENTI"_qs).toString(), prima);
        EXPECT_EQ(t.Conta(u"VISITE"_qs), visite);
    }
}

TEST_F(ImportazionePortatile, UnArchivioSenzaUnSoloDatabaseValidoNonCancellaNulla)
{
    const QString dati = m_privata.filePath(u"dati.bin"_qs);
    InstallazioneDiProva::ScriviFile(dati, "non un database");
    const QString nonZip = m_uscita.filePath(u"finto.zip"_qs);
    InstallazioneDiProva::ScriviFile(nonZip, "testo");
    // Each entry gets the same bytes, which are not a database, because these cases depend on the
    // names and number of the entries.
    const auto archivio = [&](const QString &nome, const QStringList &voci) {
        QList<core::VoceArchivio> v;
        for (const QString &n : voci)
            v << core::VoceArchivio{dati, n};
        const QString a = m_uscita.filePath(nome);
        EXPECT_TRUE(core::ScriviArchivio(a, v));
        return a;
    };
    // Each case pairs an archive with the message it must produce: no zip at all, no database, two
    // databases, an entry that climbs out of the folder, and one database with invalid content.
    // The two databases end in .FDB and .fdb, so the extension has to be compared without regard
    // to case.
    const struct {
        QString archivio;
        QString messaggio;
    } casi[] = {
        {nonZip, u"Il file finto.zip non è un archivio zip valido"_qs},
        {archivio(u"vuoto.zip"_qs, {u"documenti/a.pdf"_qs}), u"Nel file vuoto.zip non è presente il database del portatile."_qs},
        {archivio(u"doppio.zip"_qs, {u"database/A.FDB"_qs, u"database/B.fdb"_qs}),
         u"Nel file doppio.zip sono presenti più database: importazione rifiutata."_qs},
        {archivio(u"ostile.zip"_qs, {u"database/A.FDB"_qs, u"../fuori.txt"_qs}), u"Voce dell'archivio non ammessa: ../fuori.txt"_qs},
        {archivio(u"guasto.zip"_qs, {u"database/A.FDB"_qs}), u"Il database "_qs},
    };
    for (const auto &c : casi) {
        RiepilogoImportazione riepilogo;
        const EsitoImportazionePortatile r = EseguiImportazionePortatile(*db(), c.archivio, riepilogo);
        EXPECT_FALSE(r.ok) << c.archivio.toStdString();
        EXPECT_TRUE(r.log.join(u'\n').contains(c.messaggio)) << r.log.join(u'\n').toStdString();
        // The office script has three employees, one per company, and the count is taken again
        // after each refused archive.
        EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 3);
    }
}

} // namespace
