/*
 * Exports a department to XML from one archive and imports it into a second one, then feeds the
 * importer documents built by hand. The fixture writes the export file before each test; tests
 * import it through ImportaDipendentiXmlDaFile, or load the XML themselves and call
 * ImportaDipendentiXml to reach the error list, the log and the option to keep keys. Righe turns
 * each imported employee and his dependent rows into one line of text, which is compared with
 * kImportati. The cases cover new and kept keys, collisions, change stamps, invalid files,
 * attachments and failures inside a visit.
 */
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "exchange/dipendentixml.h"
#include "exchange/importazionedipendenti.h"
#include "records/company/tests/aziendacompleta.h"
#include "records/exams/registrazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// A department of three working employees and a dismissed one. ROSSI carries a history
// row, a risk, a programme exam and a vaccination, a general visit with sub-records, an
// audiometry and a display-screen questionnaire; D'AMICO one audiometry. The keys are far
// above what a new archive's generators hand out, and the code-table entries above the
// template's own IDs.
const QString kRepartoScambio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (10021, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_VDT)
  VALUES (10022, 'ESAMI', 3, 'QUESTIONARIO VDT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10031, 'RISCHI DIPENDENTE', 7, 'RUMORE ÀMBIENTALE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO, NOT_DIP)
  VALUES (1001, 1, 'ROSSI MARIO', 5, 1, 'Già visto, è l''ultimo');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1002, 1, 'VERDI LUCA', 5, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1003, 1, 'D''AMICO NICOLÒ', 5, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1004, 1, 'BIANCHI ANNA', 5, 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (1001, 1, '2020-01-01', 'Via dell''Orto 3');
INSERT INTO DIP_RIS (COD_DIP, COD_AZI, COD_RIS, VAL_RIS) VALUES (1001, 1, 7, '85');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (1001, 1, 2, 0, '');
INSERT INTO DIP_VAC (COD_DIP, COD_AZI, COD_VAC, TIP_OBB) VALUES (1001, 1, 'T', 'O');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2001, 1, 1001, 1, '2023-06-15');
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (2001, 1, 'Nessuna patologia è nota, nè l''asma');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (2001, 1, 7, '80');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2002, 1, 1001, 2, '2024-06-15');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (2002, 1, '20');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2003, 1, 1001, 3, '2024-07-01');
INSERT INTO VIS_QUE_VDT (COD_VIS, COD_AZI) VALUES (2003, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2004, 1, 1003, 2, '2024-06-16');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (2004, 1, '35');
)SQL"_qs;

// The same company and department in the receiving archive, without the code-table entries.
const QString kDestinazione = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
)SQL"_qs;

} // namespace

// The base class supplies the archive that is exported; the member archive receives the import.
// They must stay separate: the export takes no archive argument, while each import is handed the
// receiving one by pointer.
class ImportazioneDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The exam modules are registered before the export runs, since the department holds
        // visits with exam-specific rows.
        records::RegistraModuliEsami();
        m_cache = qgetenv("XDG_CACHE_HOME");
        // The cache folder is redirected before the export and before its file name is asked for,
        // so both calls see the same setting and the file stays in the temporary folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cartella.path()));
        t.Esegui(kRepartoScambio);
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // an export that was not written. TearDown still runs and restores the variable.
        ASSERT_TRUE(EsportaDipendentiXml(1, 5, false));
        m_file = NomeFileEsportazioneDipendenti(1, 5);
        d.Esegui(kDestinazione);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // Each employee of the receiving archive, in name order, with what hangs from him.
    QStringList Righe()
    {
        QStringList righe;
        // Codes are joined to TABELLE and compared by description, because the receiving archive
        // may give an entry another code than the source had. COALESCE is needed twice: a NULL
        // note would turn the whole line into NULL, and LIST gives NULL when there is no
        // audiometry. An empty note leaves two blanks, as in "BIANCHI ANNA  sto=0". Sorting by
        // name and then by key puts employees of the same name side by side, which the second run
        // of the first test relies on.
        const QString sql = uR"SQL(
SELECT D.NOM_DIP || ' ' || COALESCE(D.NOT_DIP, '')
  || ' sto=' || (SELECT COUNT(*) FROM DIP_STORICO S WHERE S.COD_DIP = D.COD_DIP AND S.COD_AZI = 1
                 AND S.IND_DIP = 'Via dell''Orto 3')
  || ' ris=' || (SELECT COUNT(*) FROM DIP_RIS R JOIN TABELLE T ON T.TABELLA = 'RISCHI DIPENDENTE' AND T.CODICE = R.COD_RIS
                 WHERE R.COD_DIP = D.COD_DIP AND T.DESCRIZ = 'RUMORE ÀMBIENTALE' AND R.VAL_RIS = '85')
  || ' pss=' || (SELECT COUNT(*) FROM DIP_PRG_SRV_SAN P JOIN TABELLE T ON T.TABELLA = 'ESAMI' AND T.CODICE = P.COD_ESA
                 WHERE P.COD_DIP = D.COD_DIP AND T.DESCRIZ = 'AUDIOMETRIA')
  || ' vac=' || (SELECT COUNT(*) FROM DIP_VAC V WHERE V.COD_DIP = D.COD_DIP AND V.COD_VAC = 'T')
  || ' vis=' || (SELECT COUNT(*) FROM VISITE V WHERE V.COD_DIP = D.COD_DIP)
  || ' pat=' || (SELECT COUNT(*) FROM VIS_ANAM_PAT A JOIN VISITE V ON V.COD_VIS = A.COD_VIS
                 WHERE V.COD_DIP = D.COD_DIP AND A.ANA_PAT = 'Nessuna patologia è nota, nè l''asma')
  || ' vris=' || (SELECT COUNT(*) FROM VIS_RISCHI R JOIN VISITE V ON V.COD_VIS = R.COD_VIS
                  JOIN TABELLE T ON T.TABELLA = 'RISCHI DIPENDENTE' AND T.CODICE = R.COD_RIS
                  WHERE V.COD_DIP = D.COD_DIP AND R.VAL_RIS = '80' AND T.DESCRIZ = 'RUMORE ÀMBIENTALE')
  || ' aud=' || COALESCE((SELECT LIST(A.DD1) FROM VIS_AUDIO A JOIN VISITE V ON V.COD_VIS = A.COD_VIS
                          JOIN TABELLE T ON T.TABELLA = 'ESAMI' AND T.CODICE = V.COD_ESA
                          WHERE V.COD_DIP = D.COD_DIP AND T.DESCRIZ = 'AUDIOMETRIA'), '')
  || ' vdt=' || (SELECT COUNT(*) FROM VIS_QUE_VDT Q JOIN VISITE V ON V.COD_VIS = Q.COD_VIS
                 WHERE V.COD_DIP = D.COD_DIP)
FROM DIPENDENTI D WHERE D.COD_AZI = 1 AND D.COD_REP = 5 ORDER BY D.NOM_DIP, D.COD_DIP
)SQL"_qs;
        const core::fb::ResultSet rs = d.db().Seleziona(sql);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            righe << rs.valore(i, 0).toString();
        return righe;
    }
    // Reads the first column of each row as an integer. It serves for lists of keys and for a
    // single COUNT, which comes back as a list of one.
    QList<qint64> Codici(const QString &sql)
    {
        QList<qint64> codici;
        const core::fb::ResultSet rs = d.db().Seleziona(sql);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            codici << rs.valore(i, 0).toInt64();
        return codici;
    }

    test::ArchivioDiTest d;
    QTemporaryDir m_cartella;
    QByteArray m_cache;
    QString m_file;
};

namespace {

// The expected lines, in the name order of Righe. VERDI LUCA, who is dismissed in the source, is
// not among them. ROSSI shows vis=3 for his visits 2001, 2002 and 2003, with one audiometry value,
// 20, from visit 2002.
const QStringList kImportati = {
    u"BIANCHI ANNA  sto=0 ris=0 pss=0 vac=0 vis=0 pat=0 vris=0 aud= vdt=0"_qs,
    u"D'AMICO NICOLÒ  sto=0 ris=0 pss=0 vac=0 vis=1 pat=0 vris=0 aud=35 vdt=0"_qs,
    u"ROSSI MARIO Già visto, è l'ultimo sto=1 ris=1 pss=1 vac=1 vis=3 pat=1 vris=1 aud=20 vdt=1"_qs,
};

} // namespace

TEST_F(ImportazioneDipendenti, TheExportedDepartmentComesBackWithNewKeysAndItsEntries)
{
    QString errore;
    test::RegistratoreMessaggi messaggi;
    // The fourth-from-last switch pair is false, true here; the second import below passes false,
    // false. The closing message is checked for this first run.
    ASSERT_TRUE(ImportaDipendentiXmlDaFile(m_file, 1, 5, false, true, errore, &d.db())) << errore.toStdString();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    EXPECT_EQ(Righe(), kImportati);
    // The source keys start at 1001 for employees and 2001 for visits, so a key below these limits
    // must come from the receiving archive's own generators.
    for (qint64 codice : Codici(u"SELECT COD_DIP FROM DIPENDENTI"_qs))
        EXPECT_LT(codice, 1000);
    for (qint64 codice : Codici(u"SELECT COD_VIS FROM VISITE"_qs))
        EXPECT_LT(codice, 2000);
    // The missing entries were added, each once (the risk is the employee's and the visit's).
    EXPECT_EQ(Codici(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'RISCHI DIPENDENTE'"
                     " AND DESCRIZ = 'RUMORE ÀMBIENTALE'"_qs),
              QList<qint64>{1});
    EXPECT_EQ(Codici(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'AUDIOMETRIA'"_qs),
              QList<qint64>{1});

    // Never matched against the employees already there: a second run adds them all again.
    ASSERT_TRUE(ImportaDipendentiXmlDaFile(m_file, 1, 5, false, false, errore, &d.db())) << errore.toStdString();
    const QStringList due = Righe();
    ASSERT_EQ(due.size(), 6);
    // Six lines, two for each name: with i = 1, entries 2 and 3 are both D'AMICO. The copies must
    // be equal, so the second run brought the dependent rows along as well.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(due[2 * i], kImportati[i]);
        EXPECT_EQ(due[2 * i + 1], kImportati[i]);
    }
}

// On the portable copy every imported employee and visit carries the change stamp, on the
// practice database none does (the setting is read once for the whole run). Each run adds
// the three employees and four visits again.
TEST_F(ImportazioneDipendenti, ImportedRowsAreStampedOnThePortableCopyAlone)
{
    // Counts the stamped rows of a table. The name is pasted into the SQL text, so it must be a
    // plain table name.
    const auto timbrati = [&](const QString &tabella) {
        return Codici(u"SELECT COUNT(*) FROM "_qs + tabella + u" WHERE LAST_MODIFIED IS NOT NULL"_qs);
    };
    QString errore;
    d.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'N'"_qs);
    ASSERT_TRUE(ImportaDipendentiXmlDaFile(m_file, 1, 5, false, false, errore, &d.db())) << errore.toStdString();
    EXPECT_EQ(timbrati(u"DIPENDENTI"_qs), QList<qint64>{0});
    EXPECT_EQ(timbrati(u"VISITE"_qs), QList<qint64>{0});
    // The setting changes between two runs in one process, so it has to be read again for each run
    // and not kept from the first.
    d.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    ASSERT_TRUE(ImportaDipendentiXmlDaFile(m_file, 1, 5, false, false, errore, &d.db())) << errore.toStdString();
    // The table now holds six employees and eight visits. Counts of 3 and 4 show that the second
    // run stamped its own rows and left those of the first alone.
    EXPECT_EQ(timbrati(u"DIPENDENTI"_qs), QList<qint64>{3});
    EXPECT_EQ(timbrati(u"VISITE"_qs), QList<qint64>{4});
}

TEST_F(ImportazioneDipendenti, KeptKeysComeBackAndACollisionSkipsThatEmployeeAlone)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QFile::encodeName(m_file).constData()));
    QStringList errori;
    QStringList log;
    // The true after the error list keeps the keys of the document. Calling the function directly
    // gives the error list and the log, which the variant that reads from a file does not hand
    // out.
    ImportaDipendentiXml(doc.child("dipendenti"), 1, 5, false, errori, true, &d.db(), nullptr, &log);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    EXPECT_EQ(Righe(), kImportati);
    // 1002 is absent because it belongs to VERDI LUCA, who was not exported.
    EXPECT_EQ(Codici(u"SELECT COD_DIP FROM DIPENDENTI ORDER BY COD_DIP"_qs), (QList<qint64>{1001, 1003, 1004}));
    EXPECT_EQ(Codici(u"SELECT COD_VIS FROM VISITE ORDER BY COD_VIS"_qs), (QList<qint64>{2001, 2002, 2003, 2004}));
    // The generators rose to the kept keys: the keys drawn next lie above them.
    EXPECT_EQ(Codici(u"SELECT GEN_ID(GEN_DIPENDENTE, 0) FROM RDB$DATABASE UNION ALL "
                     u"SELECT GEN_ID(GEN_VISITA, 0) FROM RDB$DATABASE"_qs),
              (QList<qint64>{1004, 2004}));

    // Again, with D'AMICO deleted meanwhile: the others' keys are taken, so they alone are refused.
    d.Esegui(u"DELETE FROM VIS_AUDIO WHERE COD_VIS = 2004; DELETE FROM VISITE WHERE COD_DIP = 1003;"
             "DELETE FROM DIPENDENTI WHERE COD_DIP = 1003;"_qs);
    errori.clear();
    log.clear();
    ImportaDipendentiXml(doc.child("dipendenti"), 1, 5, false, errori, true, &d.db(), nullptr, &log);
    // BIANCHI comes before ROSSI, as in the document. D'AMICO stands between them, so the run went
    // on after the first refusal.
    ASSERT_EQ(errori.size(), 2) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[0].startsWith(u"Dipendente BIANCHI ANNA importazione => ERRORE : "_qs))
        << errori[0].toStdString();
    EXPECT_TRUE(errori[1].startsWith(u"Dipendente ROSSI MARIO importazione => ERRORE : "_qs))
        << errori[1].toStdString();
    // Each refusal adds two entries to the log, the heading and then the reason. The error list
    // holds both in one string joined by " : ", which the comparison below rebuilds.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], u"Dipendente BIANCHI ANNA importazione => ERRORE"_qs);
    EXPECT_EQ(u"Dipendente BIANCHI ANNA importazione => ERRORE : "_qs + log[1], errori[0]);
    // D'AMICO, whose rows were deleted, came back whole under his key.
    EXPECT_EQ(Righe(), kImportati);
    EXPECT_EQ(Codici(u"SELECT COD_VIS FROM VISITE WHERE COD_DIP = 1003"_qs), QList<qint64>{2004});
}

TEST_F(ImportazioneDipendenti, ADocumentThatIsNoExchangeFileWritesNothing)
{
    // Three ways to fail: no element at all, well-formed XML under another root, and a document
    // cut off inside a closing tag. The reason is compared for the wrong root; for the other two
    // motivo is null and only the opening of the message is checked.
    const struct {
        const char *nome;
        QByteArray testo;
        const char *motivo;
    } casi[] = {
        {"testo.xml", "non sono XML", nullptr},
        {"radice.xml", "<?xml version=\"1.0\"?><aziende><dipendente/></aziende>", "l'elemento principale"},
        {"troncato.xml", "<?xml version=\"1.0\"?><dipendenti><dipendente><nominativo>X</nomi", nullptr},
    };
    for (const auto &c : casi) {
        const QString file = m_cartella.filePath(QString::fromUtf8(c.nome));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.testo);
        // The file has to be closed before the import, because f lives until the end of the round
        // and buffered text might not be on disk yet.
        f.close();
        QString errore;
        EXPECT_FALSE(ImportaDipendentiXmlDaFile(file, 1, 5, false, false, errore, &d.db())) << c.nome;
        EXPECT_TRUE(errore.startsWith(u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs))
            << errore.toStdString();
        if (c.motivo) {
            EXPECT_TRUE(errore.contains(QString::fromUtf8(c.motivo))) << errore.toStdString();
        }
    }
    // Counted after all three files: neither the dipendente under the wrong root nor the one in
    // the truncated document left a row.
    EXPECT_EQ(d.Conta(u"DIPENDENTI"_qs), 0);
}

TEST_F(ImportazioneDipendenti, AttachedFilesLandInTheFolderAndABadOneRefusesItsEmployee)
{
    // The import writes attachments below the documents folder, so a test installation is set up
    // and the folder created before anything is imported.
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {});
    QDir().mkpath(core::GetCartellaDocumenti());
    // The first employee has an attachment whose text is not valid base64, and a visit that would
    // be fine by itself. The unknown element after him must be passed over, and the second
    // employee must still be imported.
    const char *testo = R"(<?xml version="1.0" encoding="UTF-8"?><dipendenti>
<dipendente><nominativo>PRIMO ROTTO</nominativo>
  <dipendenteAllegati><allegato><nomeFile>a.txt</nomeFile><base64>@@@</base64></allegato></dipendenteAllegati>
  <esame><dataVisita>01/02/2024</dataVisita></esame></dipendente>
<altro/>
<dipendente><nominativo>SECONDO BUONO</nominativo><dataNascita>03/04/1980</dataNascita>
  <dipendenteAllegati><allegato><nomeFile>referto.txt</nomeFile><base64>bnVvdm8=</base64></allegato></dipendenteAllegati>
</dipendente></dipendenti>)";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testo));
    QStringList errori;
    ImportaDipendentiXml(doc.child("dipendenti"), 1, 5, false, errori, false, &d.db());
    ASSERT_EQ(errori.size(), 1) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[0].startsWith(u"Dipendente PRIMO ROTTO importazione => ERRORE : "_qs))
        << errori[0].toStdString();
    // The bad attachment takes the whole employee with it: neither his row nor his visit remains.
    EXPECT_EQ(Codici(u"SELECT COUNT(*) FROM DIPENDENTI WHERE NOM_DIP = 'PRIMO ROTTO'"_qs), QList<qint64>{0});
    EXPECT_EQ(d.Conta(u"VISITE"_qs), 0);

    // Read now, while one row has this name; the second import below adds another.
    const qint64 codice = d.Scalare(u"SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'SECONDO BUONO'"_qs).toInt64();
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 1, codice, &d.db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    const QString referto = QDir(cartella.percorso).filePath(u"referto.txt"_qs);
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(referto), "nuovo");

    // The same employee again goes into the same folder, his file replaced.
    test::InstallazioneDiProva::ScriviFile(referto, "vecchio");
    // The first employee fails again, hence the single error. The second gets a new row, yet his
    // attachment replaces the file in the folder worked out for the earlier key, so the folder
    // does not depend on the employee's key. Writing "vecchio" beforehand shows that the later
    // "nuovo" comes from this import.
    errori.clear();
    ImportaDipendentiXml(doc.child("dipendenti"), 1, 5, false, errori, false, &d.db());
    EXPECT_EQ(errori.size(), 1);
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(referto), "nuovo");
    EXPECT_EQ(Codici(u"SELECT COUNT(*) FROM DIPENDENTI WHERE NOM_DIP = 'SECONDO BUONO'"_qs), QList<qint64>{2});
}

TEST_F(ImportazioneDipendenti, AFailedVisitSkipsItsRowsAndEachFailedRowIsReportedByItsKind)
{
    // Kept keys that collide: visit 600 and two rows of visit 601 are there already.
    d.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (600, 1, 9, '2024-01-01');
INSERT INTO VIS_VISIOTEST (COD_VIS, COD_AZI) VALUES (601, 1);
INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) VALUES (601, 1, 'prima');
)SQL"_qs);
    // Visit 600 fails on its own key, so the row below it must not even be tried: nothing stands
    // in the way of "persa" and it would otherwise be stored. Visit 601 is new, but its visiotest
    // and family history rows collide, while "tenuta" is free to go in.
    const char *testo = R"(<?xml version="1.0" encoding="UTF-8"?><dipendenti>
<dipendente><codice>500</codice><nominativo>NERI ADA</nominativo>
  <esame><codice>600</codice><dataVisita>01/02/2024</dataVisita>
    <anamnesiPatologica><descrizione>persa</descrizione></anamnesiPatologica></esame>
  <esame><codice>601</codice><dataVisita>02/02/2024</dataVisita>
    <visVisiotest/><anamnesiFamiliare><descrizione>seconda</descrizione></anamnesiFamiliare>
    <anamnesiPatologica><descrizione>tenuta</descrizione></anamnesiPatologica>
    <accertamentiIntegrativi><codAccInt>600</codAccInt></accertamentiIntegrativi>
    <diagnosiPrincipali/><esamiSangueUtine/></esame>
</dipendente></dipendenti>)";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(testo));
    QStringList errori;
    QStringList log;
    test::GrigliaDiProva griglia;
    // The keys are kept, which is what makes the prepared rows collide. The grid and the log are
    // both passed, so one run shows how a failure reaches all three outputs.
    ImportaDipendentiXml(doc.child("dipendenti"), 1, 5, false, errori, true, &d.db(), &griglia, &log);

    // In document order: the visit first, then the two rows of the next one. The rows of visit 600
    // add no messages of their own.
    const QStringList inizi = {u"Visita di NERI ADA importazione => ERRORE : "_qs,
                               u"Visita visiotest  di NERI ADA importazione => ERRORE : "_qs,
                               u"Visita Fam. Pat. di NERI ADA importazione => ERRORE : "_qs};
    ASSERT_EQ(errori.size(), inizi.size()) << errori.join(u'\n').toStdString();
    for (int i = 0; i < inizi.size(); ++i)
        EXPECT_TRUE(errori[i].startsWith(inizi[i])) << errori[i].toStdString();
    // The grid gets two entries for each failure, a result line and a row, so three failures give
    // six.
    EXPECT_EQ(griglia.righe,
              (QStringList{u"esito Visita di NERI ADA importazione ERRORE"_qs, u"riga"_qs,
                           u"esito Visita visiotest di NERI ADA importazione ERRORE"_qs, u"riga"_qs,
                           u"esito Visita Fam. Pat. di NERI ADA importazione ERRORE"_qs, u"riga"_qs}));
    // Headings stand at the even positions 0, 2 and 4, each followed by its reason. The log has
    // its own wording: "Visita Anam. Fam." where the error list and the grid say "Visita Fam.
    // Pat.", and a single blank after "visiotest".
    ASSERT_EQ(log.size(), 6);
    EXPECT_EQ(log[2], u"Visita visiotest di NERI ADA importazione => ERRORE"_qs);
    EXPECT_EQ(log[4], u"Visita Anam. Fam. di NERI ADA importazione => ERRORE"_qs);

    // The employee and the second visit stand, with the row that did not collide; the first visit's
    // row never came, and nothing was written for the links or the ignored elements.
    EXPECT_EQ(Codici(u"SELECT COD_VIS FROM VISITE WHERE COD_DIP = 500"_qs), QList<qint64>{601});
    // LIST joins the values of all rows, so a stored "persa" would appear here next to "tenuta".
    EXPECT_EQ(d.Scalare(u"SELECT LIST(ANA_PAT) FROM VIS_ANAM_PAT"_qs).toString(), u"tenuta"_qs);
    // The row that was there first keeps its text; a collision does not overwrite it.
    EXPECT_EQ(d.Scalare(u"SELECT ANA_FAM FROM VIS_ANAM_FAM"_qs).toString(), u"prima"_qs);
    EXPECT_EQ(d.Conta(u"VIS_ACC_INT"_qs), 0);
}
