/*
 * Runs ControllaDipendentiXml, which merges a portable copy's employee XML into an office archive,
 * and compares the resulting tables, import summary and log with fixed expectations. The fixture
 * seeds a temporary database and parses a default document; Allinea then sets the switches, aligns
 * company 1, department 5 inside one unit of work and commits. Employees 1001 to 1003 and visit
 * 2001 are the stored rows, so tests that loop over cases delete everything else between them. The
 * summary and log belong to the fixture and Allinea does not clear them, so a test comparing whole
 * lists after several alignments has to.
 */
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "exchange/allineamento.h"
#include "exchange/allineamentodipendenti.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/exams/registrazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/visibilitaditest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;
using Ri = RiepilogoImportazione;

namespace {

// The office archive: ROSSI with a fiscal code and a visit, VERDI no longer working and in
// another department, BIANCHI working, none of the last two with a fiscal code.
const QString kUfficio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Magazzino', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO, DAT_NAS, COD_FIS)
  VALUES (1001, 1, 'ROSSI MARIO', 5, 1, '1980-03-01', 'RSSMRA80C01H294X');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO, DAT_NAS) VALUES (1002, 1, 'VERDI LUCA', 6, 2, '1975-05-05');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO, DAT_NAS)
  VALUES (1003, 1, 'BIANCHI ANNA', 5, 1, '1990-01-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, NOTE) VALUES (2001, 1, 1001, 1, '2023-06-15', 'Prima');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP) VALUES (1001, 1, '2020-01-01', 'Via Vecchia');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1) VALUES (2001, 1, '20');
INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) VALUES (2001, 1, 'Nessuna');
)SQL"_qs;

// What the portable copy sends back for department 5.
const char *const kDocumento = R"XML(<dipendenti>
<dipendente><codice>7</codice><nominativo>ROSSI MARIO ANTONIO</nominativo><dataNascita>02/03/1980</dataNascita>
  <codiceFiscale>RSSMRA80C01H294X</codiceFiscale><noteDipendente>Cambiato fuori</noteDipendente>
  <statoDipendente>ATTIVO</statoDipendente>
  <dipendenteStorico><dataStorico>01/01/2020</dataStorico><indirizzo>Via Nuova</indirizzo></dipendenteStorico>
  <dipendenteStorico><dataStorico>01/01/2022</dataStorico><indirizzo>Via Terza</indirizzo></dipendenteStorico>
  <esame><codice>70</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>15/06/2023</dataVisita>
    <noteVisita>Seconda</noteVisita><audiometria><Hz250DxA>35</Hz250DxA></audiometria>
    <anamnesiPatologica><descrizione>Asma</descrizione></anamnesiPatologica>
    <lastModifiedOffLine>05/11/2024</lastModifiedOffLine><lastModifiedOffLineHour>08:00:00:000</lastModifiedOffLineHour>
  </esame>
  <esame><codice>71</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>01/02/2024</dataVisita>
    <audiometria><Hz250DxA>40</Hz250DxA></audiometria></esame>
</dipendente>
<dipendente><codice>8</codice><nominativo>VERDI LUCA</nominativo><dataNascita>05/05/1975</dataNascita>
  <noteDipendente>Riassunto</noteDipendente><statoDipendente>LICENZIATO</statoDipendente></dipendente>
<dipendente><codice>9</codice><nominativo>BIANCHI ANNAA</nominativo><dataNascita>01/01/1990</dataNascita>
  <statoDipendente>ATTIVO</statoDipendente>
  <esame><codice>90</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>03/03/2024</dataVisita></esame>
</dipendente>
<dipendente><codice>10</codice><nominativo></nominativo><dataNascita>01/01/1990</dataNascita>
  <statoDipendente>ATTIVO</statoDipendente></dipendente>
<altro/>
</dipendenti>)XML";

} // namespace

// GoogleTest builds a new fixture object for each test, so nodes appended to the document or a
// document loaded in its place do not reach the next test. Within one test the archive, document,
// log and summary persist from one Allinea call to the next, which the repeated-import tests rely
// on.
class AllineamentoDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        records::RegistraModuliEsami();
        d.Esegui(kUfficio);
        // A failed parse here is a fatal failure in SetUp, and GoogleTest then skips the test
        // body, so no test aligns a half-read document.
        ASSERT_TRUE(documento.load_string(kDocumento));
    }
    // The switches are not members of the fixture, so they have to be turned off by hand.
    // GoogleTest calls TearDown even when the body stopped at a fatal assertion.
    void TearDown() override { test::SpegniInterruttori(); }

    // Aligns the current document once, with change tracking on or off, and commits. It can be
    // called repeatedly in a test: the context and unit of work are new each time, while the
    // database keeps what earlier calls wrote.
    void Allinea(bool traccia)
    {
        // The predicate answers for every switch, so with traccia false all of them are off, and
        // with traccia true only ClienteVerdesca is on. Setting it on each call lets a loop go
        // from untracked to tracked without leftovers.
        test::AccendiInterruttori(
            [&](core::Interruttore i) { return traccia && i == core::Interruttore::ClienteVerdesca; });
        // The data module points at the fixture's empty archive: all goes to the target.
        ContestoAllineamento c(&d.db(), riepilogo, &log, nullptr);
        core::UnitOfWork lavoro(&d.db());
        // The last two arguments are company 1 and department 5: employees added from the document
        // land in department 5, whatever department the matched ones are stored in.
        ControllaDipendentiXml(c, documento.child("dipendenti"), 1, 5);
        // Queries made after this call are meant to see committed rows, so a failed commit is
        // reported with the unit of work's own error text.
        ASSERT_TRUE(lavoro.Commit()) << lavoro.Errore().toStdString();
    }
    // Reads a single value as text, so counts are compared with strings such as "1".
    QString Valore(const QString &sql) { return d.Scalare(sql).toString(); }
    // Each employee of the company in name order: name, department, notes and visit notes.
    QStringList Righe()
    {
        QStringList righe;
        // In SQL, concatenating a NULL makes the whole text NULL, so each optional piece is
        // wrapped in COALESCE. An employee without notes or visits then reads "BIANCHI ANNA rep=5
        // vis=", with two spaces where the notes would be. LIST joins several visits with a comma,
        // and LPAD turns month 6 into 06, so a visit reads "2023-06-15:Prima dd1=20 pat=Nessuna".
        // The audio and history parts are subqueries of their own, so a visit lacking them still
        // appears.
        const core::fb::ResultSet rs = d.db().Seleziona(uR"SQL(
SELECT D.NOM_DIP || ' rep=' || D.COD_REP || ' ' || COALESCE(D.NOT_DIP, '') || ' vis='
  || COALESCE((SELECT LIST(EXTRACT(YEAR FROM V.DAT_VIS) || '-' || LPAD(EXTRACT(MONTH FROM V.DAT_VIS), 2, '0') || '-'
                     || LPAD(EXTRACT(DAY FROM V.DAT_VIS), 2, '0') || ':' || COALESCE(V.NOTE, '')
                     || COALESCE((SELECT LIST(' dd1=' || A.DD1) FROM VIS_AUDIO A WHERE A.COD_VIS = V.COD_VIS), '')
                     || COALESCE((SELECT LIST(' pat=' || CAST(P.ANA_PAT AS VARCHAR(50))) FROM VIS_ANAM_PAT P
                                  WHERE P.COD_VIS = V.COD_VIS), '')) FROM VISITE V WHERE V.COD_DIP = D.COD_DIP), '')
FROM DIPENDENTI D WHERE D.COD_AZI = 1 ORDER BY D.NOM_DIP
)SQL"_qs);
        // The rows are copied into a list so that a failed comparison prints all employees at
        // once, in name order.
        for (int i = 0; i < rs.ContaRighe(); ++i)
            righe << rs.valore(i, 0).toString();
        return righe;
    }

    test::ArchivioDiTest d;
    pugi::xml_document documento;
    QStringList log;
    Ri riepilogo;
};

// Covers the ways an incoming employee is matched. ROSSI arrives with another name and another
// birth date (2 March against the stored 1 March 1980), so only the fiscal code can find him.
// BIANCHI ANNAA shares ANNA's birth date but differs by one letter, which must give a new row and
// a conflict instead of an update.
TEST_F(AllineamentoDipendenti, MatchesByFiscalCodeOrExactNameAndAddsALikeNameAsNewInConflict)
{
    Allinea(false);
    // ROSSI by his fiscal code, VERDI by name and birth date though dismissed and sent in
    // another department; the like name and the empty one are new in department 5.
    EXPECT_EQ(Righe(), (QStringList{
                           u" rep=5  vis="_qs,
                           u"BIANCHI ANNA rep=5  vis="_qs,
                           u"BIANCHI ANNAA rep=5  vis=2024-03-03:"_qs,
                           u"ROSSI MARIO ANTONIO rep=5 Cambiato fuori vis=2023-06-15:Prima dd1=20 pat=Nessuna,2024-02-01: dd1=40"_qs,
                           u"VERDI LUCA rep=6 Riassunto vis="_qs,
                       }));
    // The summary names an updated employee as he was stored, ROSSI MARIO, although the row now
    // holds ROSSI MARIO ANTONIO. Entries follow the order of the document.
    EXPECT_EQ(riepilogo.Righe(Ri::Dipendenti, Ri::Aggiornate),
              (QStringList{u"ROSSI MARIO azienda 1"_qs, u"VERDI LUCA azienda 1"_qs}));
    // The employee with an empty name is still inserted, which leaves an entry starting with a
    // space. He has the same birth date as BIANCHI ANNA but is not reported as similar to her.
    EXPECT_EQ(riepilogo.Righe(Ri::Dipendenti, Ri::Inserite),
              (QStringList{u"BIANCHI ANNAA azienda 1"_qs, u" azienda 1"_qs}));
    EXPECT_EQ(riepilogo.Righe(Ri::Dipendenti, Ri::InConflitto),
              QStringList{u"Dipendente BIANCHI ANNAA dell' azienda 1"_qs});
    EXPECT_TRUE(log.contains(
        u"Dipendente BIANCHI ANNAA simile a BIANCHI ANNA dell' azienda 1: inserito come nuovo, verificare"_qs));
    // The history row of a stored day takes the changes whatever the tracking.
    QStringList storico;
    const core::fb::ResultSet rs = d.db().Seleziona(
        u"SELECT EXTRACT(YEAR FROM DAT_STO) || ' ' || IND_DIP FROM DIP_STORICO WHERE COD_DIP = 1001 ORDER BY DAT_STO"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        storico << rs.valore(i, 0).toString();
    // The document sends two history rows. The one for 01/01/2020 matches the stored day and
    // replaces Via Vecchia; the one for 01/01/2022 has no stored day and is added.
    EXPECT_EQ(storico, (QStringList{u"2020 Via Nuova"_qs, u"2022 Via Terza"_qs}));
    // Unlike the summary, the history log line uses the name just received.
    EXPECT_TRUE(log.contains(u"Dipendente storico ROSSI MARIO ANTONIO aggionamento => OK"_qs));
    // Without change tracking the stored visit stays; the missing ones are added.
    EXPECT_EQ(riepilogo.Righe(Ri::Visite, Ri::Aggiornate), QStringList());
    // ROSSI's visit of 15/06/2023 is already stored as 2001, so it is absent here and keeps its
    // note Prima and dd1=20. Only the visits of 01/02/2024 and 03/03/2024 are new.
    EXPECT_EQ(riepilogo.Righe(Ri::Visite, Ri::Inserite),
              (QStringList{u"Visita VISITA MEDICA del 01/02/2024 di ROSSI MARIO ANTONIO"_qs,
                           u"Visita VISITA MEDICA del 03/03/2024 di BIANCHI ANNAA"_qs}));
}

// With tracking on, a row counts as a conflict when both the office and the copy changed it after
// the last export. Each case moves only the office's change dates; the copy's stay at 05/11/2024,
// after the export.
TEST_F(AllineamentoDipendenti, ChangesOnBothSidesAfterTheExportAreConflictsWhileTracked)
{
    d.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/10/2024', '10:00:00:000')"_qs);
    // child() returns the first matching node, which is ROSSI. His visit 70 already carries a
    // change date in the default document, but the employee does not, so it is appended here.
    pugi::xml_node rossi = documento.child("dipendenti").child("dipendente");
    rossi.append_child("lastModifiedOffLine").text().set("05/11/2024");
    rossi.append_child("lastModifiedOffLineHour").text().set("08:00:00:000");
    struct Caso {
        const char *nome;
        const char *dipendente; // the office's change date of ROSSI
        const char *visita;     // ... and of his visit
        // Expected conflict entries; BIANCHI ANNAA is in every case, because her similarity to
        // ANNA does not depend on change dates.
        QStringList dipendentiInConflitto;
        QStringList visiteInConflitto;
        QString rossi;
    };
    // The export recorded above falls between these two dates, so prima means the office left the
    // row alone since then and dopo means it changed it.
    const char *prima = "2023-12-01";
    const char *dopo = "2024-11-01";
    const QString simile = u"Dipendente BIANCHI ANNAA dell' azienda 1"_qs;
    const QString v = u"Visita VISITA MEDICA del 15/06/2023 di ROSSI MARIO ANTONIO"_qs;
    for (const Caso &caso : {
             // The copy wins for both the employee and his visit: the visit takes the note
             // Seconda, dd1=35 and Asma.
             Caso{"only the copy changed", prima, prima, {simile}, {},
                  u"ROSSI MARIO ANTONIO rep=5 Cambiato fuori vis=2023-06-15:Seconda dd1=35 pat=Asma,2024-02-01: dd1=40"_qs},
             Caso{"the visit on both sides", prima, dopo, {simile}, {v},
                  u"ROSSI MARIO ANTONIO rep=5 Cambiato fuori vis=2023-06-15:Prima dd1=20 pat=Nessuna,2024-02-01: dd1=40"_qs},
             Caso{"the employee on both sides", dopo, prima,
                  {u"Dipendente ROSSI MARIO dell' azienda 1"_qs, simile}, {}, u"ROSSI MARIO rep=5  vis=2023-06-15:Prima dd1=20 pat=Nessuna"_qs},
         }) {
        SCOPED_TRACE(caso.nome);
        // Puts the archive back before each case, since the previous one updated ROSSI and added
        // rows. Audio rows go before their visits and visits before their employees. The updates
        // of VIS_AUDIO, VIS_ANAM_PAT and VISITE need no filter on ROSSI, whose visit 2001 is the
        // only stored one. The two-argument arg() fills %1 with the employee's date and %2 with
        // the visit's.
        d.Esegui(u"DELETE FROM VIS_AUDIO WHERE COD_VIS <> 2001; UPDATE VIS_AUDIO SET DD1 = '20'; "
                 "UPDATE VIS_ANAM_PAT SET ANA_PAT = 'Nessuna'; "
                 "DELETE FROM VISITE WHERE COD_VIS <> 2001; DELETE FROM DIPENDENTI WHERE COD_DIP NOT IN (1001, 1002, 1003); "
                 "UPDATE DIPENDENTI SET NOM_DIP = 'ROSSI MARIO', NOT_DIP = NULL, LAST_MODIFIED = '%1', "
                 "LAST_MODIFIED_HOUR = '09:00:00:000' WHERE COD_DIP = 1001; "
                 "UPDATE VISITE SET NOTE = 'Prima', LAST_MODIFIED = '%2', LAST_MODIFIED_HOUR = '09:00:00:000'"_qs
                     .arg(QString::fromUtf8(caso.dipendente), QString::fromUtf8(caso.visita)));
        // Without clearing both, conflicts and log lines of the previous case would still be
        // present and the comparisons below would see them.
        riepilogo.Azzera();
        log.clear();
        Allinea(true);
        EXPECT_EQ(Righe().filter(QRegularExpression(u"^ROSSI"_qs)), QStringList{caso.rossi});
        EXPECT_EQ(riepilogo.Righe(Ri::Dipendenti, Ri::InConflitto), caso.dipendentiInConflitto);
        EXPECT_EQ(riepilogo.Righe(Ri::Visite, Ri::InConflitto), caso.visiteInConflitto);
        // The audio update must be logged exactly when the audio was taken from the copy, which
        // the expected dd1=35 tells; that holds for the first case alone.
        EXPECT_EQ(log.contains(u"Visita VISITA MEDICA del 15/06/2023 di ROSSI MARIO ANTONIO audio aggionamento => OK"_qs),
                  caso.rossi.contains(u"dd1=35"_qs));
        // Two conflicts mean that ROSSI himself is one of them, as only the third case expects.
        // The warning names him as received, ROSSI MARIO ANTONIO, while the summary entry uses the
        // stored name.
        EXPECT_EQ(log.contains(u"ATTENZIONE!!! Il dipendente ROSSI MARIO ANTONIO non ha restituito un codice dipendente "
                               "valido e quindi le sue informazioni e quelle delle sue visite non sono state aggiornate."_qs),
                  caso.dipendentiInConflitto.size() == 2);
    }
}

// Links in the document refer to visits by the copy's codes, and visit 72 comes after both visits
// that link to it. Its office key does not exist yet when those are read, so the links can be
// correct only if they are resolved once it has been written.
TEST_F(AllineamentoDipendenti, LinksFollowTheNewVisitKeysAndFilesWaitForTheCommit)
{
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {});
    QDir().mkpath(core::GetCartellaDocumenti());
    // The stored visit links to a new one that comes later in the document, twice; the
    // first new visit links to the second new one and to a stored visit kept as received.
    ASSERT_TRUE(documento.load_string(R"XML(<dipendenti>
<dipendente><nominativo>ROSSI MARIO</nominativo><codiceFiscale>RSSMRA80C01H294X</codiceFiscale>
  <dipendenteAllegati><allegato><nomeFile>referto.txt</nomeFile><base64>bnVvdm8=</base64></allegato></dipendenteAllegati>
  <esame><codice>70</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>15/06/2023</dataVisita>
    <accertamentiIntegrativi><codAccInt>72</codAccInt><codAccInt>72</codAccInt><codAccInt>x1</codAccInt>
    </accertamentiIntegrativi></esame>
  <esame><codice>71</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>01/02/2024</dataVisita>
    <accertamentiIntegrativi><codAccInt>72</codAccInt><codAccInt>2001</codAccInt></accertamentiIntegrativi></esame>
  <esame><codice>72</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>02/02/2024</dataVisita></esame>
</dipendente></dipendenti>)XML"));
    // The context is declared outside the block because it holds the attachments until
    // ScriviAllegati is called, after the unit of work has been committed and destroyed.
    ContestoAllineamento c(&d.db(), riepilogo, &log, nullptr);
    {
        core::UnitOfWork lavoro(&d.db());
        ControllaDipendentiXml(c, documento.child("dipendenti"), 1, 5);
        ASSERT_TRUE(lavoro.Commit()) << lavoro.Errore().toStdString();
    }
    // The folder is that of company 1 and employee 1001, so the attachment must follow the stored
    // employee matched by fiscal code.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 1, 1001, &d.db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    const QString referto = QDir(cartella.percorso).filePath(u"referto.txt"_qs);
    // The file must still be absent after the commit: the alignment itself writes nothing to disk,
    // so a rollback would leave no stray attachment behind.
    EXPECT_FALSE(QFile::exists(referto));
    c.ScriviAllegati();
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(referto), "nuovo");

    // The new keys are assigned during the alignment, so they are looked up by visit date instead
    // of being written into the expectations.
    const QString primo = Valore(u"SELECT COD_VIS FROM VISITE WHERE DAT_VIS = '2024-02-01'"_qs);
    const QString secondo = Valore(u"SELECT COD_VIS FROM VISITE WHERE DAT_VIS = '2024-02-02'"_qs);
    QStringList collegamenti;
    const core::fb::ResultSet rs = d.db().Seleziona(
        u"SELECT COD_AZI || ':' || COD_VIS || '>' || COD_ACC_INT FROM VIS_ACC_INT ORDER BY 1"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        collegamenti << rs.valore(i, 0).toString();
    // Code 72 sent twice by visit 70 gives a single link from 2001. Code 2001 matches no visit
    // code in the document and stays as it is, while 72 becomes the key of the second new visit.
    QStringList attesi{u"1:2001>"_qs + secondo, u"1:"_qs + primo + u">2001"_qs, u"1:"_qs + primo + u'>' + secondo};
    // The query orders the links as text, and the order of the expected ones depends on the
    // assigned keys, so they are sorted as text too.
    attesi.sort();
    EXPECT_EQ(collegamenti, attesi);
    EXPECT_TRUE(log.contains(u"Chiave non numerica \"x1\" nell'elemento codAccInt: elemento ignorato"_qs));
}

// The document carries risk value 80 while the archive is set to 99 before each pass, so the value
// left afterwards shows which side won.
TEST_F(AllineamentoDipendenti, AStoredVisitsRiskFollowsTheCopyOnlyWhileTracked)
{
    d.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
             "VALUES (10031, 'RISCHI DIPENDENTE', 7, 'RUMORE', 'S');"
             "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (2001, 1, 7, '80');"_qs);
    // The risk as the copy sends it, written by the record itself.
    {
        core::TFiltroVisita filtro;
        filtro.SetCOD_AZI(1);
        filtro.SetCodice(2001);
        records::TRL_Vis_Rischio righe(&d.db());
        ASSERT_TRUE(righe.CaricaPerVisita(filtro, true));
        // Element 0 exists because the row was inserted just above. The risk goes under the first
        // esame, dated 15/06/2023, the one that matches stored visit 2001.
        righe.Elemento(0)->ScriviXML(documento.child("dipendenti").child("dipendente").child("esame").append_child(
            "rischio"));
    }
    for (const bool traccia : {false, true}) {
        SCOPED_TRACE(traccia);
        // Overwrites the stored value after the XML has been produced; otherwise both sides would
        // hold 80 and the two passes could not be told apart.
        d.Esegui(u"UPDATE VIS_RISCHI SET VAL_RIS = '99'"_qs);
        Allinea(traccia);
        EXPECT_EQ(Valore(u"SELECT LIST(VAL_RIS) FROM VIS_RISCHI WHERE COD_VIS = 2001"_qs),
                  traccia ? u"80"_qs : u"99"_qs);
        // Removes what the pass added so the next starts from the stored rows. ROSSI keeps his
        // updated name, which does no harm here because his fiscal code still finds him.
        d.Esegui(u"DELETE FROM VIS_AUDIO WHERE COD_VIS <> 2001; DELETE FROM VISITE WHERE COD_VIS <> 2001; "
                 "DELETE FROM DIPENDENTI WHERE COD_DIP NOT IN (1001, 1002, 1003)"_qs);
    }
}

// A stored visit and a new one, each sent twice, risks merged by their key; a new
// employee sent twice.
const char *const kVisiteRipetute = R"XML(<dipendenti>
<dipendente><codice>7</codice><nominativo>ROSSI MARIO</nominativo><dataNascita>01/03/1980</dataNascita>
  <codiceFiscale>RSSMRA80C01H294X</codiceFiscale><statoDipendente>ATTIVO</statoDipendente>
  <esame><codice>70</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>15/06/2023</dataVisita>
    <rischio><descrizione>RUMORE</descrizione><ValRis>81</ValRis></rischio>
    <rischio><descrizione>POLVERI</descrizione><ValRis>70</ValRis></rischio>
    <rischio><descrizione>VIBRAZIONI</descrizione><ValRis>60</ValRis></rischio></esame>
  <esame><codice>70</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>15/06/2023</dataVisita>
    <rischio><descrizione>RUMORE</descrizione><ValRis>82</ValRis></rischio></esame>
  <esame><codice>72</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>01/02/2024</dataVisita>
    <rischio><descrizione>RUMORE</descrizione><ValRis>50</ValRis></rischio></esame>
  <esame><codice>72</codice><tipoEsame>VISITA MEDICA</tipoEsame><dataVisita>01/02/2024</dataVisita>
    <rischio><descrizione>RUMORE</descrizione><ValRis>51</ValRis></rischio></esame>
</dipendente>
<dipendente><codice>11</codice><nominativo>NERI PAOLO</nominativo><dataNascita>04/04/1984</dataNascita>
  <codiceFiscale>NREPLA84D04H294K</codiceFiscale><statoDipendente>ATTIVO</statoDipendente></dipendente>
<dipendente><codice>11</codice><nominativo>NERI PAOLO</nominativo><dataNascita>04/04/1984</dataNascita>
  <codiceFiscale>NREPLA84D04H294K</codiceFiscale><statoDipendente>ATTIVO</statoDipendente>
  <noteDipendente>Seconda copia</noteDipendente></dipendente>
</dipendenti>)XML";

// The stored rows are read once per department and found in memory: an employee, a visit
// or a risk sent twice, or a document aligned twice, still finds the row written the first time.
TEST_F(AllineamentoDipendenti, RepeatedEmployeesVisitsAndRisksMergeIntoOneRowEach)
{
    documento.reset();
    ASSERT_TRUE(documento.load_string(kVisiteRipetute));
    // VIBRAZIONI is deliberately absent from the risk table here, yet the query below joins on
    // that table and expects it, so the alignment has to add the missing entry itself.
    d.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
             "VALUES (10031, 'RISCHI DIPENDENTE', 7, 'RUMORE', 'S');"
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
             "VALUES (10032, 'RISCHI DIPENDENTE', 8, 'POLVERI', 'S');"_qs);
    // The argument is placed inside IN (...), so it may be a plain key such as 2001 or a subselect
    // such as nuove. Sorting by the text gives a fixed order to compare, whatever order the risks
    // were written in.
    const auto rischi = [&](const QString &visite) {
        return Valore(u"SELECT LIST(X, ',') FROM (SELECT T.DESCRIZ || '=' || R.VAL_RIS AS X FROM VIS_RISCHI R"
                      " JOIN TABELLE T ON T.TABELLA = 'RISCHI DIPENDENTE' AND T.CODICE = R.COD_RIS"
                      " WHERE R.COD_VIS IN ("_qs
                      + visite + u") ORDER BY 1)"_qs);
    };
    const QString nuove = u"SELECT COD_VIS FROM VISITE WHERE COD_DIP = 1001 AND DAT_VIS = '2024-02-01'"_qs;
    struct Caso {
        bool traccia;
        const char16_t *memorizzata;
        const char16_t *nuova;
    };
    // Untracked, stored values stay (RUMORE 80, POLVERI 65) and only the missing VIBRAZIONI is
    // added; the new visit keeps 50 from its first copy, because by the second copy it is already
    // stored. Tracked, the last copy wins: RUMORE goes from 81 to 82 and the new visit from 50 to
    // 51.
    for (const Caso &caso : {Caso{false, u"POLVERI=65,RUMORE=80,VIBRAZIONI=60", u"RUMORE=50"},
                             Caso{true, u"POLVERI=70,RUMORE=82,VIBRAZIONI=60", u"RUMORE=51"}}) {
        SCOPED_TRACE(caso.traccia);
        d.Esegui(u"DELETE FROM VIS_RISCHI; DELETE FROM VISITE WHERE COD_VIS <> 2001;"
                 "DELETE FROM DIPENDENTI WHERE COD_DIP NOT IN (1001, 1002, 1003);"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (2001, 1, 7, '80');"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (2001, 1, 8, '65');"_qs);
        // The second round aligns the same document against the rows written by the first and must
        // end with the same result.
        for (int giro = 0; giro < 2; ++giro) {
            SCOPED_TRACE(giro);
            Allinea(caso.traccia);
            EXPECT_EQ(rischi(u"2001"_qs), QString::fromUtf16(caso.memorizzata));
            EXPECT_EQ(Valore(u"SELECT COUNT(*) FROM ("_qs + nuove + u")"_qs), u"1"_qs);
            EXPECT_EQ(rischi(nuove), QString::fromUtf16(caso.nuova));
            // LIST would show a second NERI row as an extra item, with "-" for missing notes. A
            // lone "Seconda copia" therefore proves both that one row exists and that the repeated
            // employee updated it, even without tracking.
            EXPECT_EQ(Valore(u"SELECT LIST(COALESCE(NOT_DIP, '-')) FROM DIPENDENTI WHERE NOM_DIP = 'NERI PAOLO'"_qs),
                      u"Seconda copia"_qs);
        }
    }
}

// A doctor user imports the file twice: the stored visit another doctor signed is found
// and updated, never added again.
TEST_F(AllineamentoDipendenti, ADoctorsImportFindsTheOtherDoctorsStoredVisit)
{
    // The doubled apostrophe is SQL escaping; the stored signature holds a single one, so the text
    // also exercises a signature containing a quote.
    d.Esegui(u"UPDATE VISITE SET FIRMA = 'Dr. D''Amico' WHERE COD_VIS = 2001;"_qs);
    // This has to be a named object: a temporary would be destroyed at the end of the statement,
    // before the imports run.
    const test::ComeDottore comeRossi(u"Dr. Rossi"_qs);
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        Allinea(false);
        // If the signed visit were not found, the import would add the one of 15/06/2023 again and
        // the count would be 2 on the first round.
        EXPECT_EQ(Valore(u"SELECT COUNT(*) FROM VISITE WHERE COD_DIP = 1001 AND DAT_VIS = '2023-06-15'"_qs), u"1"_qs);
    }
}
