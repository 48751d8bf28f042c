/*
 * Moves a company between two temporary archives through the exchange window, one archive playing
 * the master and the data module's own playing the slave. The company leaves as an XML document
 * inside a zip read with the exchange password, is imported under its original keys, and is
 * exported again to be compared with the first document. A subclass of the window answers its
 * dialogs from public fields, which have to be set before the click that reads them. The clock,
 * the slave flag and the registered writer are global, so SetUp and TearDown put them in place and
 * take them away around each test.
 */
#include "exchange/widgets/f_importazioneaziendeslave.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "core/files/archiviozip.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "core/ui/icone.h"
#include "exchange/pacchettoslave.h"
#include "records/company/reparto.h"
#include "records/exams/registrazione.h"
#include "exchange/dipendentireparto.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/vociarchivio.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <sstream>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// SetUp stores this password and Azienda opens the packages with it. A package written under
// another password has to be read by the test itself.
const QString kChiave = u"Scambiami"_qs;

// The exam types both installations share: the exchange carries a code as its description
// only, not the kind's flags.
const QString kTabelle = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (10021, 'ESAMI', 2, 'AUDIOMETRIA', 'S', 'S');
)SQL"_qs;

// The master's company: a site, a department, two employees with visits, one with an
// audiometry. Keys far above what a new archive's generators hand out.
const QString kMaster = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS) VALUES (31, 'Alfa S.p.A.', '2021-09-14');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (320, 'Sede di Forlì', 'FORLI', 'FC', 'Via dell''Arco 2', 31);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (330, 'Officina', 31, 320);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1001, 31, 'ROSSI MARIO', 330, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1004, 31, 'D''AMICO NICOLÒ', 330, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2001, 31, 1001, 1, '2023-06-15');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (2007, 31, 1004, 2, '2024-06-16');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (2007, 31, '35');
)SQL"_qs;

// The window with its dialogs answered by the test.
class FinestraImportazione : public TF_ImportazioneAziendeSlave
{
public:
    using TF_ImportazioneAziendeSlave::TF_ImportazioneAziendeSlave;

    // These fields are the answers, read at the moment of the click. Left empty, they play a
    // dialog that was cancelled.
    QList<core::VoceElenco> aziende;
    QString fileZip;
    QString archivio;
    // This one and propostoLog go the other way: they keep the name the window proposed, for the
    // test to check.
    QString proposto;
    QString fileLog;
    QString propostoLog;
    // The answer when the exchange password is asked for.
    std::optional<QString> chiave;

protected:
    // The list is overwritten even when nothing is chosen; the return value is what tells a choice
    // from a cancel.
    bool ScegliAzienda(QList<core::VoceElenco> &scelte) override
    {
        scelte = aziende;
        return !aziende.isEmpty();
    }
    QString ScegliFileZip() override { return fileZip; }
    QString ScegliArchivioDaSalvare(const QString &p) override
    {
        // Noted before answering, so the proposed name can be checked for a cancelled save as
        // well.
        proposto = p;
        return archivio;
    }
    QString ScegliFileLog(const QString &p) override
    {
        propostoLog = p;
        return fileLog;
    }
    // Unset by default, which plays a user who gives no password.
    std::optional<QString> ChiediChiave() override { return chiave; }
};

// The texts of the grid's rows with their marks.
QStringList Righe(const QTableWidget *g)
{
    QStringList righe;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem *testo = g->item(r, 0);
        const QTableWidgetItem *segno = g->item(r, 1);
        // Rows without a text item are left out, so a position in the result need not be the row
        // number in the grid.
        if (!testo)
            continue;
        // Icons cannot be compared directly, but copies of one QIcon share its cacheKey. Whatever
        // differs from the positive icon, a missing mark included, reads as KO.
        const bool ok = segno && segno->icon().cacheKey() == core::IconaEsito(true).cacheKey();
        righe << testo->text() + (ok ? u" OK"_qs : u" KO"_qs);
    }
    return righe;
}

// Finds documents left behind in a folder, without looking into subfolders. The XML belongs inside
// the zip, so the tests expect an empty list.
QStringList FileXml(const QString &cartella) { return QDir(cartella).entryList({u"*.xml"_qs}, QDir::Files); }

} // namespace

// The slave's database is the data module's (the slave log is written there); the master's
// is one of its own.
class ImportazioneAziendeSlave : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        records::RegistraModuliEsami();
        // The registry receives the address of a fixture member, so TearDown has to withdraw it
        // before the member is destroyed.
        records::RegistraScritturaDipendentiReparto(&scrittura);
        inst.ImpostaRoot(inst.Cartella());
        // The root is set before the key file is created, and the key file exists before the
        // password is stored, since the registry holds the password encrypted.
        ASSERT_TRUE(core::CreaFileChiave().ok);
        ASSERT_TRUE(core::ScriviSegretoRegistro(QString::fromUtf16(kChiaveArchivioScambio), kChiave).ok);
        // A fixed time makes the proposed names predictable: 7 March 2024 at 9:05:30 gives
        // 07032024_090530 in the package's name and 2024_03_07_09_05_30 in the log's.
        core::ImpostaOrologio(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30)));
        master.Esegui(kTabelle + kMaster);
        // The slave gets the exam types alone. The company must reach it through the package,
        // otherwise its keys would already be taken.
        t.Esegui(kTabelle);
        desktop = core::GetCartellaDesktop();
        // The tests compare the whole listing of this folder, so it starts empty. Whatever
        // GetCartellaDesktop points to at this moment is deleted with its contents.
        QDir(desktop).removeRecursively();
        QDir().mkpath(desktop);
    }
    // Runs after a fatal assertion too, so a test that stops halfway does not leave the slave flag
    // or the fixed clock to the next one.
    void TearDown() override
    {
        core::ImpostaOrologio({});
        core::ModalitaSlave = false;
        records::RegistraScritturaDipendentiReparto(nullptr);
    }

    // The master's package of its company, written by the window in export mode.
    QString Esporta(core::Database *db, const QString &nome, int codice)
    {
        // With a null db the window works on the data module's archive; that is how the slave's
        // company is exported at the end of the round trip.
        FinestraImportazione f(nullptr, db);
        // The pair false, true selects export; a window left alone starts in import mode.
        f.ImpostaModalita(false, true);
        f.aziende = {{nome, codice}};
        f.PSB_SelezionaAziendaClick();
        // The path is the same at every call, and the document inside takes its name from it:
        // pacchetto.zip holds pacchetto.xml.
        f.archivio = QDir(desktop).filePath(u"pacchetto.zip"_qs);
        f.PSB_EsportaClick();
        return f.archivio;
    }
    // The azienda element of the package's document, as text.
    static QString Azienda(const QString &archivio)
    {
        // Returns an empty string when the zip does not open with kChiave, does not hold exactly
        // one entry or does not parse. A caller has to rule out the empty result before comparing
        // two of them.
        QList<core::VoceZip> voci;
        if (!core::LeggiVociZip(archivio, voci, kChiave.toUtf8()) || voci.size() != 1)
            return {};
        pugi::xml_document d;
        if (!d.load_buffer(voci[0].dati.constData(), size_t(voci[0].dati.size())))
            return {};
        std::ostringstream testo;
        // Only the company's element is printed, so differences elsewhere in the document do not
        // count. A missing element is a null node in pugixml and prints nothing, which again gives
        // an empty string.
        d.child("aziende").child("azienda").print(testo);
        return QString::fromStdString(testo.str());
    }
    // Reads a single value from the slave's archive as text. Queries over several rows fold them
    // with LIST to fit in it.
    QString Slave(const QString &sql) { return t.Scalare(sql).toString(); }

    exchange::ScritturaDipendentiRepartoRecord scrittura;
    test::InstallazioneDiProva inst;
    test::ArchivioDiTest master;
    test::RegistratoreMessaggi messaggi;
    QString desktop;
};

TEST_F(ImportazioneAziendeSlave, TheTwoModes)
{
    FinestraImportazione f(nullptr, &master.db());
    EXPECT_EQ(f.windowTitle(), u"Importazione Aziende (Slave)"_qs);
    EXPECT_EQ(f.L_FileZip->text(), u"Seleziona file zip"_qs);
    EXPECT_TRUE(f.isModal());
    // The window is never shown, so isVisible would be false for every button. isHidden is true
    // only for those the mode has explicitly hidden. The names come in the order of this list, not
    // of the layout.
    const auto mostrati = [&f] {
        QStringList nomi;
        for (QWidget *w : QList<QWidget *>{f.PSB_SelezionaFileZip, f.PSB_SelezionaAzienda, f.PSB_Importa, f.PSB_Esporta,
                                           f.PSB_SalvaLog})
            if (!w->isHidden())
                nomi << w->objectName();
        return nomi;
    };
    EXPECT_EQ(mostrati(), (QStringList{u"PSB_SelezionaFileZip"_qs, u"PSB_Importa"_qs, u"PSB_SalvaLog"_qs}));
    EXPECT_EQ(f.PSB_SelezionaFileZip->toolTip(), u"Seleziona il file zip"_qs);
    f.PSB_ImportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Specificare il nome del file da importare."_qs});

    f.ImpostaModalita(false, true);
    EXPECT_EQ(f.windowTitle(), u"Esportazione aziende (slave)"_qs);
    EXPECT_EQ(f.L_FileZip->text(), u"Seleziona azienda"_qs);
    EXPECT_EQ(mostrati(), (QStringList{u"PSB_SelezionaAzienda"_qs, u"PSB_Esporta"_qs, u"PSB_SalvaLog"_qs}));
    EXPECT_EQ(f.PSB_SelezionaAzienda->toolTip(), u"Seleziona l'azienda da esportare"_qs);
    // The recorder accumulates, so it is emptied before a step whose messages are compared as a
    // whole list.
    messaggi.Pulisci();
    f.PSB_EsportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Selezionare l'azienda da esportare"_qs});
}

// The export proposes the cleaned name on the Desktop; cancelled it writes nothing, failed
// it leaves no document behind.
TEST_F(ImportazioneAziendeSlave, ExportCancelledOrFailedLeavesNoDocument)
{
    FinestraImportazione f(nullptr, &master.db());
    f.ImpostaModalita(false, true);
    f.aziende = {{u"Alfa S.p.A."_qs, 31}};
    f.PSB_SelezionaAziendaClick();
    // The field shows the name as chosen; the code that identifies the company is kept apart from
    // it.
    EXPECT_EQ(f.MLE_FileZip->text(), u"Alfa S.p.A."_qs);
    EXPECT_EQ(f.CodiceAzienda(), 31);

    // archivio is still empty here, so the save dialog counts as cancelled.
    f.PSB_EsportaClick();
    // In the name the space becomes an underscore and the dots go: Alfa S.p.A. gives Alfa_SpA,
    // followed by day, month, year and time.
    EXPECT_EQ(f.proposto, QDir(desktop).filePath(u"Alfa_SpA_07032024_090530.zip"_qs));
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList());
    EXPECT_EQ(messaggi.Testi(), QStringList());

    // The folder manca does not exist, so the zip cannot be created there. The listing below
    // includes folders and so would also show one made along the way.
    f.archivio = QDir(desktop).filePath(u"manca/Alfa.zip"_qs);
    f.PSB_EsportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Problemi occorsi nella compressione del file."_qs});
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    // The temporary folder is checked as well as the Desktop for an XML document that outlived the
    // failed compression.
    EXPECT_EQ(FileXml(core::GetCartellaTemp()), QStringList());
}

// The exchange password is kept encrypted and asked for when missing; without it nothing
// is written.
TEST_F(ImportazioneAziendeSlave, TheExchangePasswordIsAskedForWhenMissing)
{
    // Takes away the password that SetUp stored, so the window has to ask for it.
    core::ApriRegistro()->remove(QString::fromUtf16(kChiaveArchivioScambio));
    FinestraImportazione f(nullptr, &master.db());
    f.ImpostaModalita(false, true);
    f.aziende = {{u"Alfa S.p.A."_qs, 31}};
    f.PSB_SelezionaAziendaClick();
    f.archivio = QDir(desktop).filePath(u"pacchetto.zip"_qs);
    f.PSB_EsportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Chiave dell'archivio di scambio non impostata."_qs});
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList());

    messaggi.Pulisci();
    // Same window, now with an answer: the earlier refusal has not used up the selected company or
    // the path.
    f.chiave = u"Nuovachiave"_qs;
    f.PSB_EsportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione avvenuta correttamente."_qs});
    QList<core::VoceZip> voci;
    EXPECT_TRUE(core::LeggiVociZip(f.archivio, voci, "Nuovachiave"));
    // The password given once is kept for later exports. The check after this one reads the raw
    // registry value, which starts with the encryption's prefix and not with the password.
    EXPECT_EQ(GetChiaveArchivioScambio(), u"Nuovachiave"_qs);
    EXPECT_TRUE(
        core::ApriRegistro()->value(QString::fromUtf16(kChiaveArchivioScambio)).toString().startsWith(u"aesgcm1:"_qs));
}

// Master to slave and back: the slave holds the company under the master's keys, its
// generators above them and its triggers untouched, and the company it writes back is the
// master's own.
TEST_F(ImportazioneAziendeSlave, MasterToSlaveAndBack)
{
    const QString archivio = Esporta(&master.db(), u"Alfa S.p.A."_qs, 31);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione avvenuta correttamente."_qs});
    EXPECT_EQ(test::VociArchivio(archivio), QStringList{u"pacchetto.xml"_qs});
    EXPECT_EQ(FileXml(desktop), QStringList());
    const QString documento = Azienda(archivio);
    // Without this stop two failed reads, both empty, would compare equal at the end and the round
    // trip would pass with no document at all.
    ASSERT_FALSE(documento.isEmpty());

    // Taken before and after the import: a trigger switched off for the import and not switched on
    // again would change the count.
    const QString inattivi = u"SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_INACTIVE = 1"_qs;
    const QString prima = Slave(inattivi);
    // The flag is on around the import only; with it on, the imported rows are expected in
    // OPE_SLAVE.
    core::ModalitaSlave = true;
    messaggi.Pulisci();
    // Built without a database, so it imports into the data module's archive, the slave's.
    FinestraImportazione f;
    f.fileZip = archivio;
    f.PSB_SelezionaFileZipClick();
    EXPECT_EQ(f.MLE_FileZip->text(), archivio);
    f.PSB_ImportaClick();
    core::ModalitaSlave = false;
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});

    EXPECT_EQ(Slave(u"SELECT LIST(COD_AZI || ' ' || NOM_AZI) FROM AZIENDE WHERE COD_AZI = 31"_qs),
              u"31 Alfa S.p.A."_qs);
    EXPECT_EQ(Slave(u"SELECT LIST(COD_STA || '/' || COD_REP) FROM REPARTI WHERE COD_AZI = 31"_qs), u"320/330"_qs);
    // The subquery does the ordering, because LIST promises none. The second name has an
    // apostrophe and an accent, which have to survive both the XML and the SQL.
    EXPECT_EQ(Slave(u"SELECT LIST(COD_DIP || ' ' || NOM_DIP, ',') FROM (SELECT * FROM DIPENDENTI ORDER BY COD_DIP)"_qs),
              u"1001 ROSSI MARIO,1004 D'AMICO NICOLÒ"_qs);
    // The left join keeps the visit without audiometry. COALESCE is needed because in SQL joining
    // text with a null gives null, and LIST would then drop visit 2001 instead of showing it with
    // a dash.
    EXPECT_EQ(Slave(u"SELECT LIST(V.COD_VIS || ' ' || V.COD_DIP || ' ' || COALESCE(A.DD1, '-'), ',') FROM "
                    "(SELECT * FROM VISITE ORDER BY COD_VIS) V LEFT JOIN VIS_AUDIO A ON A.COD_VIS = V.COD_VIS"_qs),
              u"2001 1001 -,2007 1004 35"_qs);
    EXPECT_EQ(Slave(inattivi), prima);
    // Each generator must stand at the highest key imported, so the next one handed out is free:
    // employees 1001 and 1004 give 1004, visits 2001 and 2007 give 2007.
    const struct {
        const char16_t *generatore;
        const char16_t *valore;
    } generatori[] = {
        {u"GEN_AZIENDA", u"31"}, {u"GEN_REPARTO", u"330"}, {u"GEN_DIPENDENTE", u"1004"}, {u"GEN_VISITA", u"2007"}};
    // GEN_ID with a step of 0 reads the generator without moving it.
    for (const auto &g : generatori)
        EXPECT_EQ(Slave(u"SELECT GEN_ID("_qs + QString::fromUtf16(g.generatore) + u", 0) FROM RDB$DATABASE"_qs),
                  QString::fromUtf16(g.valore))
            << QString::fromUtf16(g.generatore).toStdString();
    // DISTINCT leaves one name however many rows were logged. The site and the audiometry are
    // imported too, but their tables are not in this log.
    EXPECT_EQ(Slave(u"SELECT LIST(DISTINCT NOME_TABELLA) FROM OPE_SLAVE"_qs), u"AZIENDE,DIPENDENTI,REPARTI,VISITE"_qs);

    const QStringList righe = Righe(f.ASG_Operazioni);
    EXPECT_EQ(righe.value(0), u"Estrazione del file pacchetto.zip (pacchetto.xml) OK"_qs);
    EXPECT_TRUE(righe.contains(u"Azienda Alfa S.p.A. importazione OK"_qs)) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe.filter(u" KO"_qs), QStringList());
    EXPECT_EQ(righe.last(), u"Aggiornamento generatori OK"_qs);
    const QString log = f.M_Log->toPlainText();
    EXPECT_TRUE(log.contains(u"Generatore GEN_REPARTO portato a 330 => OK"_qs)) << log.toStdString();

    // "Salva il log" writes the memo.
    f.fileLog = QDir(desktop).filePath(u"importazione.log"_qs);
    messaggi.Pulisci();
    f.PSB_SalvaLogClick();
    EXPECT_EQ(f.propostoLog, QDir(desktop).filePath(u"Importazione_Slave_2024_03_07_09_05_30.log"_qs));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Log salvato."_qs});
    // The memo separates lines with a bare line feed, while the file uses CR LF and closes the
    // last line too; the expected text is converted the same way.
    EXPECT_EQ(QString::fromUtf8(test::InstallazioneDiProva::LeggiFile(f.fileLog)),
              f.M_Log->toPlainText().replace(u'\n', u"\r\n"_qs) + u"\r\n"_qs);

    // A second import of the same package: every kept key collides, the rest is untouched.
    messaggi.Pulisci();
    // A new window starts with an empty grid and log, so what it shows belongs to the second
    // import alone. The path is typed in directly, without the chooser.
    FinestraImportazione ancora;
    ancora.MLE_FileZip->setText(archivio);
    ancora.PSB_ImportaClick();
    EXPECT_TRUE(Righe(ancora.ASG_Operazioni).contains(u"Azienda Alfa S.p.A. importazione KO"_qs));
    // After the end message, the error list.
    ASSERT_EQ(messaggi.Testi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(messaggi.Testi()[0], u"Elaborazione terminata"_qs);
    EXPECT_TRUE(messaggi.Testi()[1].startsWith(u"Azienda Alfa S.p.A. importazione => ERRORE : "_qs))
        << messaggi.Testi()[1].toStdString();
    // The database's own reason follows the record's failure line.
    const QStringList righeLog = ancora.M_Log->toPlainText().split(u'\n');
    const qsizetype fallita = righeLog.indexOf(u"Azienda Alfa S.p.A. importazione => ERRORE"_qs);
    // indexOf gives -1 when the line is missing, and the line after it would then be the first of
    // the log. Stopping here avoids checking the wrong one.
    ASSERT_GE(fallita, 0) << ancora.M_Log->toPlainText().toStdString();
    EXPECT_TRUE(righeLog.value(fallita + 1).contains(u"PRIMARY or UNIQUE KEY"_qs))
        << righeLog.value(fallita + 1).toStdString();
    // The collision neither doubles the company nor removes the one already there.
    EXPECT_EQ(Slave(u"SELECT COUNT(*) FROM AZIENDE WHERE COD_AZI = 31"_qs), u"1"_qs);

    // The slave writes the company back as the master wrote it.
    messaggi.Pulisci();
    // The second export goes to the same path. With the old file gone, a failed export cannot be
    // mistaken for a good one by reading the first package again.
    QFile::remove(archivio);
    EXPECT_EQ(Azienda(Esporta(nullptr, u"Alfa S.p.A."_qs, 31)), documento);
}
