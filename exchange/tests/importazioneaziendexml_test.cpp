/*
 * Tests the import of companies from an XML exchange document, using two archives: the fixture's
 * own one is the source and destinazione receives the import. SetUp exports two companies, Prima
 * and Seconda, and joins them in one document, while the target already holds a company under key
 * 1. Tests then add employees or services to the document in memory, save it again and import the
 * file. Most of them check how far a failure reaches: a single employee, a whole company or the
 * whole file. The others check kept keys, generators and the moment when attached files reach the
 * disk.
 */
#include "exchange/importazioneaziendexml.h"

#include "exchange/aziendexml.h"
#include "exchange/riepilogo.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QDirIterator>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;
using Ri = RiepilogoImportazione;

namespace {

// Changes to documento have no effect on an import until they are saved to file, since the
// importer reads only from disk.
class ImportazioneAziendeXml : public test::ProvaSuArchivio
{
protected:
    // Builds the input with the real exporter, so these tests also depend on EsportaAziendeXml
    // writing what the importer reads.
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
        // Each export writes a document of its own with one company, from which the azienda
        // element is taken. The order 1, 7 matters: AggiungiASeconda takes the last company for
        // Seconda, and the tests expect Prima's error first.
        for (const int codice : {1, 7}) {
            OpzioniEsportazioneAziende o;
            o.conSottoRecord = o.conStabilimenti = o.conReparti = true;
            o.file = cartella.filePath(u"azienda%1.xml"_qs.arg(codice));
            EsportaAziendeXml(codice, o, db());
            pugi::xml_document una;
            ASSERT_TRUE(una.load_file(QFile::encodeName(o.file).constData()));
            // append_copy makes a deep copy, needed because una and its nodes are gone at the end
            // of each pass.
            radice.append_copy(una.child("aziende").child("azienda"));
        }
        file = cartella.filePath(u"aziende.xml"_qs);
        ASSERT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
        // Occupies key 1 in the target, so an import that keeps keys refuses Prima, while
        // Seconda's key 7 is free.
        destinazione.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Esistente')"_qs);
    }
    QString Testo(const QString &sql) { return destinazione.Scalare(sql).toString(); }
    // Seconda's department gets these employees, and the company these elements after its sites.
    void AggiungiASeconda(const char *dipendenti, const char *dopo = "")
    {
        // The loop leaves the last azienda in the variable, which is Seconda, as SetUp appended
        // her last.
        pugi::xml_node seconda;
        for (pugi::xml_node a : documento.child("aziende").children("azienda"))
            seconda = a;
        pugi::xml_node reparto = seconda.child("stabilimenti").child("stabilimento").child("reparti").child("reparto");
        // The fragments are parsed inside a made-up p element, so that the employees and whatever
        // follows them have a single root. The elements in dopo are then the siblings after
        // dipendenti and are copied straight under the company.
        pugi::xml_document parti;
        // A failed ASSERT here leaves only this helper: the calling test goes on, though it is
        // marked as failed.
        ASSERT_TRUE(parti.load_string((std::string("<p><dipendenti>") + dipendenti + "</dipendenti>" + dopo + "</p>").c_str()));
        reparto.append_copy(parti.child("p").child("dipendenti"));
        for (pugi::xml_node e = parti.child("p").child("dipendenti").next_sibling(); e; e = e.next_sibling())
            seconda.append_copy(e);
        ASSERT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
    }
    // Returns 0 when no company went in, otherwise the key of one that did; the tests use it as
    // Seconda's key.
    int Importa(QStringList &errori, bool mantieniCodici)
    {
        OpzioniImportazioneAziende o;
        o.mantieniCodici = mantieniCodici;
        o.db = &destinazione.db();
        return ImportaAziendeXml(file, errori, o);
    }
    // A test trigger refuses every new code-table entry whose text says so.
    void RifiutaVoci()
    {
        // The exception has to exist before the trigger that names it. The match is on RIFIUTAT in
        // capitals, so ESAME RIFIUTATO and SERVIZIO RIFIUTATO are refused while VISITA MEDICA
        // passes.
        destinazione.db().Esegui(u"CREATE EXCEPTION E_VOCE_RIFIUTATA 'voce rifiutata'"_qs);
        destinazione.db().Esegui(u"CREATE TRIGGER T_RIFIUTA_VOCE FOR TABELLE BEFORE INSERT AS BEGIN"
                                 " IF (NEW.DESCRIZ LIKE '%RIFIUTAT%') THEN EXCEPTION E_VOCE_RIFIUTATA; END"_qs);
    }
    // LIST gives no order of its own, so the names are sorted in the inner query. With no
    // employees LIST yields null, which becomes an empty string.
    QString Dipendenti() { return Testo(u"SELECT LIST(NOM_DIP, ',') FROM (SELECT NOM_DIP FROM DIPENDENTI ORDER BY NOM_DIP)"_qs); }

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
    // The result is Seconda's kept key, although the company before her failed: one refusal
    // neither stops the run nor turns the result into 0.
    EXPECT_EQ(ImportaAziendeXml(file, errori, o), 7);
    ASSERT_EQ(errori.size(), 1) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[0].startsWith(u"Azienda Prima importazione => ERRORE : "_qs)) << errori[0].toStdString();
    EXPECT_TRUE(log.contains(u"Azienda Seconda importazione => OK"_qs));
    EXPECT_EQ(Testo(u"SELECT LIST(NOM_AZI, ',') FROM (SELECT NOM_AZI FROM AZIENDE ORDER BY COD_AZI)"_qs),
              u"Esistente,Seconda"_qs);
    // Company 7, site 70: the department still points to its parents by the keys it had in the
    // source.
    EXPECT_EQ(Testo(u"SELECT COD_AZI || '/' || COD_STA || '/' || DES_REP FROM REPARTI"_qs), u"7/70/Officina"_qs);
    EXPECT_EQ(Testo(u"SELECT DES_STA FROM AZ_STABILIMENTI WHERE COD_STA = 70"_qs), u"Sede"_qs);
    // The summary lists only the company that went in; the refused one must not appear among the
    // inserted.
    EXPECT_EQ(riepilogo.Righe(Ri::Aziende, Ri::Inserite), QStringList{u"Seconda"_qs});
}

// An employee whose save fails takes only his own rows with him: the company and his
// colleagues go in, and his line stays in the list.
TEST_F(ImportazioneAziendeXml, AFailedEmployeeUndoesOnlyHimself)
{
    // The second employee repeats key 900, so with kept keys his save fails. He brings a visit, to
    // show that nothing below him is written, and a third employee follows, to show that the
    // import goes on after the failure.
    AggiungiASeconda(R"(
<dipendente><codice>900</codice><nominativo>ROSSI MARIO</nominativo></dipendente>
<dipendente><codice>900</codice><nominativo>VERDI LUCA</nominativo>
  <esame><codice>950</codice><dataVisita>01/02/2024</dataVisita></esame></dipendente>
<dipendente><codice>901</codice><nominativo>BIANCHI ANNA</nominativo></dipendente>)");
    QStringList errori;
    EXPECT_EQ(Importa(errori, true), 7);
    // Exactly two lines: the refused company and the failed employee. That his colleagues went in
    // adds none.
    ASSERT_EQ(errori.size(), 2) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[0].startsWith(u"Azienda Prima importazione => ERRORE : "_qs)) << errori[0].toStdString();
    EXPECT_TRUE(errori[1].startsWith(u"Dipendente VERDI LUCA importazione => ERRORE : "_qs)) << errori[1].toStdString();
    EXPECT_FALSE(errori.join(u'\n').contains(u"Operazione annullata"_qs)) << errori.join(u'\n').toStdString();
    EXPECT_EQ(Testo(u"SELECT LIST(NOM_AZI, ',') FROM (SELECT NOM_AZI FROM AZIENDE ORDER BY COD_AZI)"_qs),
              u"Esistente,Seconda"_qs);
    EXPECT_EQ(Dipendenti(), u"BIANCHI ANNA,ROSSI MARIO"_qs);
    // The only visit in the document belonged to the failed employee, so any row here would be an
    // orphan of his.
    EXPECT_EQ(Testo(u"SELECT COUNT(*) FROM VISITE"_qs), u"0"_qs);
}

// A code-table entry refused while the employee's visit is read gives up that employee
// with every row of his, his colleagues' rows stay.
TEST_F(ImportazioneAziendeXml, ARefusedCodeTableEntryGivesUpItsEmployeeAlone)
{
    RifiutaVoci();
    // The second employee's history and first visit are good and only his last visit is refused.
    // The failure therefore comes after rows of his could already have been written, and those
    // have to go as well.
    AggiungiASeconda(R"(
<dipendente><nominativo>ROSSI MARIO</nominativo>
  <dipendenteStorico><dataStorico>01/01/2020</dataStorico><indirizzo>Via Roma</indirizzo></dipendenteStorico>
  <esame><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>01/02/2024</dataVisita></esame></dipendente>
<dipendente><nominativo>VERDI LUCA</nominativo>
  <dipendenteStorico><dataStorico>01/01/2021</dataStorico><indirizzo>Via Po</indirizzo></dipendenteStorico>
  <esame><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>02/02/2024</dataVisita></esame>
  <esame><tipoEsame>ESAME RIFIUTATO</tipoEsame><dataVisita>03/02/2024</dataVisita></esame></dipendente>)");
    QStringList errori;
    // Prima's key is taken by the generator's first value: it is refused, Seconda goes in.
    EXPECT_NE(Importa(errori, false), 0);
    ASSERT_EQ(errori.size(), 2) << errori.join(u'\n').toStdString();
    // The line names the visit that failed, not the employee as a whole, though the whole employee
    // is given up.
    EXPECT_TRUE(errori[1].startsWith(u"Visita di VERDI LUCA importazione => ERRORE : "_qs)) << errori[1].toStdString();
    EXPECT_EQ(Dipendenti(), u"ROSSI MARIO"_qs);
    const QString rossi = Testo(u"SELECT COD_DIP FROM DIPENDENTI"_qs);
    // LIST with DISTINCT gives a single key only if all rows belong to one employee. Equality with
    // the first employee's key thus shows both that his rows are there and that no others are
    // left.
    EXPECT_EQ(Testo(u"SELECT LIST(DISTINCT COD_DIP) FROM DIP_STORICO"_qs), rossi);
    EXPECT_EQ(Testo(u"SELECT LIST(DISTINCT COD_DIP) FROM VISITE"_qs), rossi);
    EXPECT_EQ(Testo(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ = 'ESAME RIFIUTATO'"_qs), u"0"_qs);
}

// A company given up after its employees leaves none of their attached files on disk; the
// files of a company that goes in land in its employees' folders.
TEST_F(ImportazioneAziendeXml, AttachedFilesAreWrittenOnlyOnceTheCompanyIsIn)
{
    // Gives the test an installation of its own, from which the documents folder is taken. It must
    // be in place before GetCartellaDocumenti is called.
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {});
    QDir().mkpath(core::GetCartellaDocumenti());
    RifiutaVoci();
    // The employee and his attachment are good; the fault is in the service, which stands after
    // the sites. The company thus fails only once its employees have been read, the case in which
    // a file written too early would be left behind.
    AggiungiASeconda(R"(
<dipendente><nominativo>ROSSI MARIO</nominativo>
  <dipendenteAllegati><allegato><nomeFile>referto.txt</nomeFile><base64>bnVvdm8=</base64></allegato></dipendenteAllegati>
</dipendente>)",
                     "<servizio><servizio>SERVIZIO RIFIUTATO</servizio></servizio>");
    QStringList errori;
    // Prima finds her key taken and Seconda is refused for her service, so no company goes in and
    // the result is 0.
    EXPECT_EQ(Importa(errori, false), 0);
    ASSERT_EQ(errori.size(), 2) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori[1].startsWith(u"Azienda Seconda servizio importazione => ERRORE : "_qs)) << errori[1].toStdString();
    EXPECT_EQ(Dipendenti(), QString());
    QStringList scritti;
    // Searches the whole tree but counts files only, so an empty folder would not fail the test.
    for (QDirIterator it(core::GetCartellaDocumenti(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        scritti << it.next();
    EXPECT_EQ(scritti, QStringList()) << scritti.join(u' ').toStdString();

    // Without the bad service the company goes in, and the file with it.
    for (pugi::xml_node a : documento.child("aziende").children("azienda"))
        a.remove_child("servizio");
    // The importer reads the file, so removing the service in memory is not enough.
    ASSERT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
    errori.clear();
    // The refusing trigger is still active, so it is the missing service alone that lets the
    // company in. Firebird generators are not rolled back, so the keys differ from the first run;
    // for that reason the returned key is used and the number of errors is not checked.
    const int seconda = Importa(errori, false);
    ASSERT_NE(seconda, 0) << errori.join(u'\n').toStdString();
    const int rossi = Testo(u"SELECT COD_DIP FROM DIPENDENTI"_qs).toInt();
    // Works out the employee's folder from the new keys, not those of the source, because the
    // import ran without keeping them.
    const core::EsitoPercorso suoi = core::GeneraPercorsoDocumenti(false, true, seconda, rossi, &destinazione.db());
    ASSERT_TRUE(suoi.ok) << suoi.errore.toStdString();
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(QDir(suoi.percorso).filePath(u"referto.txt"_qs)), "nuovo");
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
    // Prima is refused here as well; only Seconda's tree, with keys 7, 70 and 71, can move the
    // generators.
    ASSERT_EQ(ImportaAziendeXml(file, errori, o), 7);
    const struct {
        const char16_t *generatore;
        qint64 valore;
    } casi[] = {{u"GEN_AZIENDA", 7}, {u"GEN_AZ_STABILIMENTI", 500}, {u"GEN_REPARTO", 71}};
    // GEN_ID with step 0 reads a generator without moving it, so these checks do not disturb the
    // keys drawn below. The first and last were raised to the highest imported key, 7 and 71,
    // while the sites' one stays at 500, above 70.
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
    // The generator stood at 7, so the next key is 8; had it not been raised, new records could
    // run into imported keys. The department below goes from 71 to 72 in the same way.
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
    // Two ways of being invalid: XML with unclosed elements, which does not parse, and well-formed
    // XML whose root is not aziende. Both must end in the same message.
    for (const QByteArray &contenuto : {QByteArray("<aziende><azienda>"), QByteArray("<dipendenti/>")}) {
        QFile f(file);
        // Truncate removes the valid document that SetUp saved under this name; leftovers of it
        // would change the content under test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        f.close();
        QStringList errori;
        OpzioniImportazioneAziende o;
        o.db = &destinazione.db();
        EXPECT_EQ(ImportaAziendeXml(file, errori, o), 0);
        ASSERT_EQ(errori.size(), 1);
        // The message carries the full path, as file holds it.
        EXPECT_TRUE(errori[0].startsWith(u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs))
            << errori[0].toStdString();
        // The one company left is the one SetUp put in the target.
        EXPECT_EQ(Testo(u"SELECT COUNT(*) FROM AZIENDE"_qs), u"1"_qs);
    }
}

} // namespace
