/*
 * Tests the export that takes companies from the office to a laptop. Each test fills an options
 * record, runs the export on the fixture's database and then compares the returned outcome, the
 * zip on disk and the office tables. The fixture must redirect the cache and set the root folder
 * before it generates document folders or writes files, because the paths are built from them. A
 * successful run for chosen companies flags them as away, while a failed run or a complete copy
 * must leave the flags alone.
 */
#include "core/db/copiadatabase.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/versione.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "exchange/esportazioneportatile.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/vociarchivio.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using vorkan::test::InstallazioneDiProva;

namespace {

// Company 15 has no department and no employee, so exporting 12 and 15 must leave two companies
// but a single employee in the copy. Company 20 is the control: its rows and documents must not
// travel.
const QString kStudioPortatile = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'ACME SPA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (15, 'BETA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (20, 'GAMMA SRL', 'N');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (120, 'Officina', 12, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (200, 'Magazzino', 20, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1, 12, 'ROSSI MARIO', 120, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (3, 20, 'BIANCHI ANNA', 200, 1);
)SQL"_qs;

class EsportazionePortatile : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The old value is kept as bytes and put back by TearDown, since the environment belongs
        // to the whole process and would otherwise leak into later tests.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        t.Esegui(kStudioPortatile);
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"giudizio.doc"_qs, "modello");
        // Company 15 is left without documents on purpose. A failed assertion here also keeps the
        // test body from running on a half-built installation.
        for (qint64 codice : {12, 20}) {
            const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(true, false, codice, 0, db());
            ASSERT_TRUE(p.ok) << p.errore.toStdString();
            InstallazioneDiProva::ScriviFile(p.percorso + u"verbale.pdf"_qs, "verbale " + QByteArray::number(codice));
        }
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    static QStringList Voci(const QString &archivio) { return test::VociArchivio(archivio); }

    QTemporaryDir m_privata;
    QTemporaryDir m_uscita;
    QByteArray m_cache;
    InstallazioneDiProva inst;
};

TEST_F(EsportazionePortatile, LArchivioHaLaCopiaIDocumentiIModelliEVersioneELeAziendeVannoOffline)
{
    OpzioniEsportazionePortatile o;
    o.aziende = {{u"ACME SPA"_qs, 12}, {u"BETA"_qs, 15}};
    // The fixed moment agrees with the 05_06_2024 in the names used below, so the test does not
    // depend on the day it runs.
    o.momento = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
    o.archivio = QDir(m_uscita.path()).filePath(u"12_ACME_15_BETA_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
    // An office that waits for the disk at each commit hands the same setting to the copy.
    ASSERT_TRUE(core::ScrittureForzateLocali(db()->DatabaseName(), true));
    QStringList passi;
    const EsitoEsportazionePortatile r =
        EseguiEsportazionePortatile(*db(), o, [&](const QString &p, bool ok) { passi << p + (ok ? u" ok"_qs : u" no"_qs); });
    ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    // Comparing the whole list checks the order as well as the results. The offline flags come
    // last, after the zip has been written, so a failed zip can still leave the companies in the
    // office.
    EXPECT_EQ(passi, (QStringList{u"GBak - Bck e Rst ok"_qs, u"Cancellazione aziende ok"_qs, u"Compattazione database ok"_qs,
                                  u"Creazione file zip (database e documenti) ok"_qs, u"Imposto aziende ad OFFLINE ok"_qs}));

    const QStringList voci = Voci(o.archivio);
    EXPECT_TRUE(voci.contains(u"database/12_ACME_15_BETA_05_06_2024.FDB"_qs)) << voci.join(u' ').toStdString();
    EXPECT_TRUE(voci.contains(u"temp/versione.txt"_qs));
    EXPECT_TRUE(voci.contains(u"prototipi/giudizio.doc"_qs));
    const QStringList documenti = voci.filter(u"verbale.pdf"_qs);
    // The size is asserted, not just expected, because the next check reads element 0. Two matches
    // would mean that the document of company 20 had been exported too.
    ASSERT_EQ(documenti.size(), 1) << voci.join(u' ').toStdString();
    EXPECT_TRUE(documenti[0].startsWith(u"documenti/"_qs));

    // The extracted copy: the two companies only, valid, and the version text.
    QTemporaryDir estratto;
    ASSERT_TRUE(core::EstraiZipSicuro(o.archivio, estratto.path(), {}, core::LimitiEstrazione{1000, 1 << 28}));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(estratto.filePath(u"temp/versione.txt"_qs)),
              (core::TestoVersioneFile() + u"\r\n"_qs).toUtf8());
    const QString copia = estratto.filePath(u"database/12_ACME_15_BETA_05_06_2024.FDB"_qs);
    EXPECT_TRUE(core::ValidaDatabaseLocale(copia));
    {
        core::Database d;
        core::fb::ParametriConnessione p;
        p.database = copia;
        d.SetParametri(p);
        ASSERT_TRUE(d.Open());
        // Of the three companies 20 is deleted, which leaves 2; of the two employees the one of
        // company 12 remains, since 15 has none.
        EXPECT_EQ(d.Seleziona(u"SELECT COUNT(*) FROM AZIENDE"_qs).valore(0, 0).toInt64(), 2);
        EXPECT_EQ(d.Seleziona(u"SELECT COUNT(*) FROM DIPENDENTI"_qs).valore(0, 0).toInt64(), 1);
        // This flag marks the copy as a whole as a laptop database; it is separate from the
        // OFFLINE column that each company has in AZIENDE.
        EXPECT_EQ(d.Seleziona(u"SELECT OFFLINE FROM PERSONALIZZAZIONI"_qs).valore(0, 0).toString(), u"S"_qs);
        // The value 1 means forced writes are on, as was set on the office database before the
        // export.
        EXPECT_EQ(d.Seleziona(u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_qs).valore(0, 0).toInt64(), 1);
    }

    // The office: the two companies away, a journal row with the step log, the log file.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_AZI) FROM (SELECT COD_AZI FROM AZIENDE WHERE OFFLINE = 'S' ORDER BY 1)"_qs)
                  .toString(),
              u"12,15"_qs);
    // The export writes its journal row with type 21; the import tests look for type 22.
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 21"_qs).toString(),
              u"Esportazione aziende da Fisso a Portatile : OK"_qs);
    EXPECT_TRUE(t.Scalare(u"SELECT DETAIL FROM GIORNALE WHERE TIP_OPE = 21"_qs).toString().contains(u"Prima di CreoFileZip"_qs));
    EXPECT_TRUE(r.fileLog.startsWith(core::GetCartellaTemp()));
    EXPECT_TRUE(QFile::exists(r.fileLog));
    // Nothing temporary is left in the private folder.
    EXPECT_TRUE(QDir(core::GetCartellaTemp()).entryList({u"portatile-*"_qs}, QDir::Dirs).isEmpty());
}

TEST_F(EsportazionePortatile, UnArchivioNonScrittoNonMandaOfflineNessuno)
{
    OpzioniEsportazionePortatile o;
    o.aziende = {{u"ACME SPA"_qs, 12}};
    // The folders manca/cartella do not exist, so the archive cannot be created and the run fails
    // at the zip step.
    o.archivio = QDir(m_uscita.path()).filePath(u"manca/cartella/x.zip"_qs);
    const EsitoEsportazionePortatile r = EseguiEsportazionePortatile(*db(), o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 0);
    // The failure is journalled too, in the same kind of row and with a different ending.
    EXPECT_EQ(t.Scalare(u"SELECT DES_OPE FROM GIORNALE WHERE TIP_OPE = 21"_qs).toString(),
              u"Esportazione aziende da Fisso a Portatile : CON ERRORI"_qs);
}

TEST_F(EsportazionePortatile, LaCopiaCompletaAggiungeUnaRigaExportAEntrambi)
{
    OpzioniEsportazionePortatile o;
    // No companies are listed: with completo set the copy holds the whole archive, and its
    // database is named COMPLETO in place of the codes and names.
    o.completo = true;
    o.documenti = false;
    o.momento = QDateTime(QDate(2024, 6, 5), QTime(10, 0));
    o.archivio = QDir(m_uscita.path()).filePath(u"COMPLETO_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
    const EsitoEsportazionePortatile r = EseguiEsportazionePortatile(*db(), o);
    ASSERT_TRUE(r.ok) << r.log.join(u'\n').toStdString();
    EXPECT_TRUE(Voci(o.archivio).contains(u"database/COMPLETO_05_06_2024.FDB"_qs));
    // A complete copy leaves a row in EXPORT and takes no company away from the office, so the
    // OFFLINE count below stays 0.
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 0);
}

} // namespace
