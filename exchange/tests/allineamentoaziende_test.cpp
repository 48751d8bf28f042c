/*
 * Checks the alignment of the office database with the XML document of a company that comes back
 * from the portable copy. The fixture creates a full company, exports it and marks it as away;
 * each test then edits the document in memory, the database or both, and runs ControllaAziendeXml.
 * The results are read from four places: the tables, the summary, the log and the messages shown.
 * The fixture's log and summary gather over several runs, so a test that runs twice clears them
 * when it needs to tell the runs apart.
 */
#include "exchange/allineamentoaziende.h"
#include "exchange/aziendexml.h"
#include "records/company/tests/aziendacompleta.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <stdexcept>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;
using Ri = RiepilogoImportazione;

namespace {

// The office database is a second archive: the data module points at the fixture's own,
// which holds no company, so every lookup and save must go to the target.
class AllineamentoAziende : public test::ProvaAziende
{
protected:
    // The order counts: the entries must be there before the company that uses them, and the
    // export must come before the update below, so that the document describes the company as it
    // was before it was marked as away.
    void SetUp() override
    {
        ufficio.Esegui(test::kVociProvaAziende);
        codici = test::CreaAziendaCompleta(ufficio, &ufficio.db());
        file = cartella.filePath(u"aziende.xml"_qs);
        OpzioniEsportazioneAziende opzioni;
        opzioni.conSottoRecord = opzioni.conStabilimenti = opzioni.conReparti = true;
        opzioni.file = file;
        EsportaAziendeXml(codici.azienda, opzioni, &ufficio.db());
        // A fatal assertion in SetUp keeps the test body from running on an empty document.
        ASSERT_TRUE(documento.load_file(QFile::encodeName(file).constData()));
        // The company went to the portable copy.
        ufficio.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs);
    }
    // The switches outlive a test: without this, those turned on by the conflict test would still
    // hold in the next one.
    void TearDown() override { test::SpegniInterruttori(); }

    pugi::xml_node azienda() { return documento.child("aziende").child("azienda"); }
    // The first element of that name whose child has that text.
    pugi::xml_node elemento(const char *nome, const char *figlio, const char *testo)
    {
        // Searches all levels below the company and gives a null node when nothing matches.
        // pugixml ignores changes to a null node, so a mistyped name shows up only as a failed
        // expectation later.
        return azienda().find_node([=](const pugi::xml_node &n) {
            return std::strcmp(n.name(), nome) == 0 && std::strcmp(n.child_value(figlio), testo) == 0;
        });
    }
    pugi::xml_node reparto(const char *nome) { return elemento("reparto", "nome", nome); }
    // Creates the child when the export left it out. The node is a handle, so passing it by value
    // still changes the document.
    static void Imposta(pugi::xml_node nodo, const char *figlio, const char *valore)
    {
        pugi::xml_node f = nodo.child(figlio);
        if (!f)
            f = nodo.append_child(figlio);
        f.text().set(valore);
    }
    // The alignment reads the file and not the document in memory, so the edits are saved first.
    // This also overwrites whatever a test did to the file itself.
    bool Allinea(QString &errore)
    {
        EXPECT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
        OpzioniAllineamento opzioni;
        opzioni.db = &ufficio.db();
        opzioni.log = &log;
        return ControllaAziendeXml(file, errore, riepilogo, opzioni);
    }
    QString Valore(const QString &sql) { return ufficio.Scalare(sql).toString(); }

    test::ArchivioDiTest ufficio;
    test::AziendaCompleta codici;
    QTemporaryDir cartella;
    QString file;
    pugi::xml_document documento;
    QStringList log;
    Ri riepilogo;
};

TEST_F(AllineamentoAziende, TakesTheChangesAddsWhatIsMissingAndBringsTheCompanyBack)
{
    Imposta(azienda(), "telefono", "0541 999999");
    Imposta(elemento("stabilimento", "desStab", "Sede"), "telStab", "0541 000111");
    pugi::xml_node produzione = reparto("Produzione");
    Imposta(produzione, "mansioni", "Torni e frese");
    // A new periodicity does not match the stored protocol row: it is added beside it.
    Imposta(produzione.child("mansione").child("Pss"), "scadenza", "SEMESTRALE");
    // A risk of another job role given to the administration's one.
    pugi::xml_node amministrazione = reparto("Amministrazione");
    // The copy goes beside the risks the job role already has, so the alignment has to add to the
    // list and not replace it; the query below therefore expects both 5 and 6.
    amministrazione.child("mansione").append_copy(produzione.child("mansione").child("Rischi"));
    // A department made on the portable copy, with a key the office may use already.
    pugi::xml_node collaudo = reparto("Spedizioni").parent().append_copy(reparto("Spedizioni"));
    // The copied element carries the key of Amministrazione on purpose. If the key were trusted,
    // the new department would overwrite that one; it must be recognised as new and get a code of
    // its own.
    Imposta(collaudo, "codice", QByteArray::number(codici.amministrazione).constData());
    Imposta(collaudo, "nome", "Collaudo");

    test::RegistratoreMessaggi messaggi;
    QString errore;
    EXPECT_TRUE(Allinea(errore));
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    EXPECT_TRUE(messaggi.Testi().isEmpty());

    EXPECT_EQ(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), u"0541 999999"_qs);
    EXPECT_EQ(Valore(u"SELECT OFFLINE FROM AZIENDE"_qs), u"N"_qs);
    EXPECT_EQ(Valore(u"SELECT TEL_STA FROM AZ_STABILIMENTI WHERE COD_STA = %1"_qs.arg(codici.sede)), u"0541 000111"_qs);
    EXPECT_EQ(Valore(u"SELECT MAN_REP FROM REPARTI WHERE COD_REP = %1"_qs.arg(codici.produzione)), u"Torni e frese"_qs);
    // The inner query sorts the codes, so the expected text does not depend on the order in which
    // the rows were added.
    EXPECT_EQ(
        Valore(u"SELECT LIST(COD_RIS, ',') FROM (SELECT COD_RIS FROM REP_MAN_RIS WHERE COD_REP = %1 ORDER BY 1)"_qs.arg(
            codici.amministrazione)),
        u"5,6"_qs);
    EXPECT_EQ(ufficio.Scalare(u"SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = %1"_qs.arg(codici.produzione))
                  .toInt(),
              3);
    const int nuovo = ufficio.Scalare(u"SELECT COD_REP FROM REPARTI WHERE DES_REP = 'Collaudo'"_qs).toInt();
    EXPECT_NE(nuovo, codici.amministrazione);
    // The copy stands under the same site as Spedizioni, and it must be stored with that site and
    // with the job role it brought along.
    EXPECT_EQ(ufficio.Scalare(u"SELECT COD_STA FROM REPARTI WHERE COD_REP = %1"_qs.arg(nuovo)).toInt(),
              codici.magazzino);
    EXPECT_EQ(ufficio.Scalare(u"SELECT COD_MAN FROM REP_MANSIONI WHERE COD_REP = %1"_qs.arg(nuovo)).toInt(), 2);

    EXPECT_EQ(riepilogo.Righe(Ri::Aziende, Ri::Aggiornate), QStringList{u"ACME Meccanica Srl"_qs});
    // In the document's order (the sites by name); Produzione changed twice and counts once.
    EXPECT_EQ(riepilogo.Righe(Ri::Reparti, Ri::Aggiornate),
              (QStringList{u"Produzione azienda 1"_qs, u"Collaudo azienda 1"_qs, u"Amministrazione azienda 1"_qs}));
    EXPECT_EQ(riepilogo.Conta(Ri::Reparti, Ri::Aggiornate), 3);
    EXPECT_EQ(riepilogo.Righe(Ri::Reparti, Ri::Inserite), QStringList{u"Collaudo  azienda 1"_qs});
    for (const QString &riga :
         {u"Azienda - Numero telefono modificato"_qs, u"Azienda ACME Meccanica Srl aggiornamento => OK"_qs,
          u"Reparto Collaudo inserito come nuovo reparto => OK"_qs,
          u"Azienda ACME Meccanica Srl impostazione ONLINE => OK"_qs})
        EXPECT_TRUE(log.contains(riga)) << riga.toStdString() << "\n" << log.join(u'\n').toStdString();
    // The log opens with a title between two rows of 24 asterisks and an empty line.
    EXPECT_EQ(log.mid(0, 4), (QStringList{QString(24, u'*'), u"Inizio controllo aziende"_qs, QString(24, u'*'), {}}));

    // The same document again finds nothing left to change.
    collaudo.parent().remove_child(collaudo);
    riepilogo.Azzera();
    log.clear();
    // The first run has set OFFLINE to N. Setting it to S again lets the last check show that a
    // run without changes also brings the company back.
    ufficio.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S'"_qs);
    EXPECT_TRUE(Allinea(errore));
    for (Ri::Esito e : {Ri::Inserite, Ri::Aggiornate, Ri::InConflitto})
        for (Ri::Entita n : {Ri::Aziende, Ri::Reparti})
            EXPECT_TRUE(riepilogo.Righe(n, e).isEmpty()) << riepilogo.Righe(n, e).join(u'|').toStdString();
    EXPECT_EQ(ufficio.Scalare(u"SELECT COUNT(*) FROM REPARTI WHERE DES_REP = 'Collaudo'"_qs).toInt(), 1);
    EXPECT_EQ(Valore(u"SELECT OFFLINE FROM AZIENDE"_qs), u"N"_qs);
}

// Only the name differs between the database and the document, so the match rests on the name and
// not on the code. The run then fails with a message, the stored telephone stays, and the company
// remains marked as away.
TEST_F(AllineamentoAziende, ACompanyRenamedInTheOfficeIsNotFoundAndKeepsItsRows)
{
    ufficio.Esegui(u"UPDATE AZIENDE SET NOM_AZI = 'ACME Srl'"_qs);
    Imposta(azienda(), "telefono", "0541 999999");
    test::RegistratoreMessaggi messaggi;
    QString errore;
    EXPECT_FALSE(Allinea(errore));
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"ATTENZIONE!!! Azienda del file ZIP/XML non trovata nell'archivio del computer."_qs});
    EXPECT_NE(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), u"0541 999999"_qs);
    EXPECT_EQ(Valore(u"SELECT OFFLINE FROM AZIENDE"_qs), u"S"_qs);
}

TEST_F(AllineamentoAziende, ChangesOnBothSidesAreConflictsOnlyWhileTracked)
{
    // Firebird reads dates with slashes month first: the export is of 10 January and the office
    // changes are of 1 February. The marks given to the document below are later than the export
    // too, so both sides changed after the copy was made.
    ufficio.Esegui(uR"SQL(
INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('01/10/2024', '10:00:00:000');
UPDATE AZIENDE SET LAST_MODIFIED = '02/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000';
UPDATE REPARTI SET LAST_MODIFIED = '02/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000';
)SQL"_qs);
    const QString telefono = Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs);
    // Amministrazione gets no mark of its own, so its change is no conflict even though the office
    // row carries one.
    for (pugi::xml_node n : {azienda(), reparto("Produzione")}) {
        Imposta(n, "lastModifiedOffLine", "05/02/2024");
        Imposta(n, "lastModifiedOffLineHour", "08:00:00:000");
    }
    Imposta(azienda(), "telefono", "0541 999999");
    Imposta(reparto("Produzione"), "mansioni", "Torni e frese");
    Imposta(reparto("Amministrazione"), "mansioni", "Contabilità");

    struct Caso {
        bool traccia;
        QStringList aziende;
        QStringList reparti;
    };
    // The same data runs twice, first with tracking on and then off: the conflicts must appear in
    // the first case and leave both lists empty in the second.
    for (const Caso &caso :
         {Caso{true, {u"ACME Meccanica Srl"_qs}, {u"Produzione dell' azienda 1"_qs}}, Caso{false, {}, {}}}) {
        SCOPED_TRACE(caso.traccia);
        // One switch alone is turned on, and only in the tracked case.
        test::AccendiInterruttori(
            [&](core::Interruttore i) { return caso.traccia && i == core::Interruttore::ClienteVerdesca; });
        riepilogo.Azzera();
        log.clear();
        // Puts back the office's telephone and the mark, so that each case starts from the same
        // company.
        ufficio.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S', TEL_AZI = '%1'"_qs.arg(telefono));
        QString errore;
        EXPECT_TRUE(Allinea(errore));
        EXPECT_EQ(riepilogo.Righe(Ri::Aziende, Ri::InConflitto), caso.aziende);
        EXPECT_EQ(riepilogo.Righe(Ri::Reparti, Ri::InConflitto), caso.reparti);
        // In a conflict the office's value wins; without tracking the document's value is taken.
        EXPECT_EQ(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), caso.traccia ? telefono : u"0541 999999"_qs);
        // Compares two truth values: the document's text must be stored exactly when changes are
        // not tracked.
        EXPECT_EQ(Valore(u"SELECT MAN_REP FROM REPARTI WHERE COD_REP = %1"_qs.arg(codici.produzione))
                      == u"Torni e frese"_qs,
                  !caso.traccia);
        // A department changed on the portable copy alone follows it in any case.
        EXPECT_EQ(Valore(u"SELECT MAN_REP FROM REPARTI WHERE COD_REP = %1"_qs.arg(codici.amministrazione)),
                  u"Contabilità"_qs);
        // A conflict does not keep the company away: it comes back online in both cases.
        EXPECT_EQ(Valore(u"SELECT OFFLINE FROM AZIENDE"_qs), u"N"_qs);
        EXPECT_EQ(log.contains(u"Azienda ACME Meccanica Srl in CONFLITTO => AVVERTIMENTO"_qs), caso.traccia);
        // Restores the modification marks for the next case and empties MAN_REP, so that a text
        // written by the first case cannot satisfy the checks of the second.
        ufficio.Esegui(
            u"UPDATE REPARTI SET LAST_MODIFIED = '02/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000', "
            "MAN_REP = NULL; UPDATE AZIENDE SET LAST_MODIFIED = '02/01/2024', LAST_MODIFIED_HOUR = '09:00:00:000'"_qs);
    }
}

TEST_F(AllineamentoAziende, ADamagedDocumentChangesNothingAndABadKeySkipsItsElement)
{
    // The new telephone is in the half-cut file's source document, so a run that applied anything
    // despite the damage could be told by it.
    Imposta(azienda(), "telefono", "0541 999999");
    ASSERT_TRUE(documento.save_file(QFile::encodeName(file).constData()));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray testo = f.readAll();
    // Half the file leaves elements unclosed, which the XML parser refuses.
    f.resize(testo.size() / 2);
    f.close();
    OpzioniAllineamento opzioni;
    opzioni.db = &ufficio.db();
    QString errore;
    // Called directly because Allinea would first save the intact document over the damaged file.
    EXPECT_FALSE(ControllaAziendeXml(file, errore, riepilogo, opzioni));
    EXPECT_TRUE(errore.startsWith(u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs))
        << errore.toStdString();
    EXPECT_NE(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), u"0541 999999"_qs);

    // The key is not a number, so the department is skipped with a log line. The rest of the
    // company is still aligned: its telephone changes while the department's text does not.
    Imposta(reparto("Produzione"), "codice", "dieci");
    Imposta(reparto("Produzione"), "mansioni", "Torni e frese");
    errore.clear();
    EXPECT_TRUE(Allinea(errore));
    EXPECT_TRUE(log.contains(u"Chiave non numerica \"dieci\" nell'elemento reparto: elemento ignorato"_qs))
        << log.join(u'\n').toStdString();
    EXPECT_NE(Valore(u"SELECT MAN_REP FROM REPARTI WHERE COD_REP = %1"_qs.arg(codici.produzione)), u"Torni e frese"_qs);
    EXPECT_EQ(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), u"0541 999999"_qs);
}

// Fails the run once, in the middle of the second site's departments.
class AvanzamentoCheSiRompe : public test::RegistratoreAvanzamento
{
public:
    // Notes at each opening whether the text names the second site, so the steps of the other
    // phases pass undisturbed.
    void Apri(int totale, const QString &testo) override
    {
        RegistratoreAvanzamento::Apri(totale, testo);
        m_magazzino = testo.endsWith(u"Magazzino"_qs);
    }
    void Aggiorna(int passi) override
    {
        RegistratoreAvanzamento::Aggiorna(passi);
        if (m_magazzino && !m_rotto) {
            // Set before the throw, which leaves the method at once; otherwise the second pass
            // would fail as well.
            m_rotto = true;
            throw std::runtime_error("connessione persa");
        }
    }

private:
    bool m_magazzino = false;
    bool m_rotto = false;
};

// The first pass has already changed the company and Produzione when it breaks, so the rollback
// has real work to undo in the tables, in the summary and in the entries added to TABELLE.
TEST_F(AllineamentoAziende, AFailedCompanyIsRolledBackWithItsSummaryAndItsNewCodes)
{
    Imposta(azienda(), "telefono", "0541 999999");
    Imposta(reparto("Produzione").child("mansione").child("Pss"), "scadenza", "SEMESTRALE");
    // The same company twice: the second pass runs after the first was rolled back.
    documento.child("aziende").insert_copy_after(azienda(), azienda());
    // It is not handed to the call, but has to be alive while the alignment runs for its failure
    // to strike.
    AvanzamentoCheSiRompe avanzamento;
    QString errore;
    // One failed company does not fail the run: the result is true and errore stays empty, and the
    // reason appears only in the log, on the line after the cancelled alignment.
    EXPECT_TRUE(Allinea(errore));
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    const int annullato = int(log.indexOf(u"Azienda ACME Meccanica Srl allineamento annullato => ERRORE"_qs));
    ASSERT_GE(annullato, 0) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.value(annullato + 1), u"connessione persa"_qs);
    // One line and not two: what the first pass had added to the summary was dropped with its
    // rows.
    EXPECT_EQ(riepilogo.Righe(Ri::Aziende, Ri::Aggiornate), QStringList{u"ACME Meccanica Srl"_qs});
    EXPECT_EQ(riepilogo.Righe(Ri::Reparti, Ri::Aggiornate), QStringList{u"Produzione azienda 1"_qs});
    // The entry the rolled-back pass added was added again, not taken from the cache.
    const int codice = ufficio.Scalare(u"SELECT CODICE FROM TABELLE WHERE DESCRIZ = 'SEMESTRALE'"_qs).toInt();
    // A row that kept the code of the cancelled entry would not match codice, and the count would
    // be 0.
    EXPECT_EQ(ufficio
                  .Scalare(u"SELECT COUNT(*) FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = %1 AND COD_SCA = %2"_qs
                               .arg(codici.produzione)
                               .arg(codice))
                  .toInt(),
              1);
    EXPECT_EQ(Valore(u"SELECT TEL_AZI FROM AZIENDE"_qs), u"0541 999999"_qs);
    EXPECT_EQ(Valore(u"SELECT OFFLINE FROM AZIENDE"_qs), u"N"_qs);
}


// ROSSI MARIO is stored under a code that the document does not give, so he must be found by his
// name and date of birth and updated. NERI PAOLO has no stored row: he is inserted into the
// department whose element contains him and listed as new.
TEST_F(AllineamentoAziende, TheEmployeesOfEachDepartmentAreAlignedInTheCompanysUnit)
{
    ufficio.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, DAT_NAS) "
                   "VALUES (901, %1, 'ROSSI MARIO', %2, '1980-03-01')"_qs.arg(codici.azienda)
                       .arg(codici.produzione));
    // The export was not asked for employees, so their list is built by hand inside the
    // department.
    pugi::xml_node dipendenti = reparto("Produzione").append_child("dipendenti");
    pugi::xml_node rossi = dipendenti.append_child("dipendente");
    Imposta(rossi, "nominativo", "ROSSI MARIO");
    Imposta(rossi, "dataNascita", "01/03/1980");
    Imposta(rossi, "noteDipendente", "Cambiato fuori");
    pugi::xml_node nuovo = dipendenti.append_child("dipendente");
    Imposta(nuovo, "nominativo", "NERI PAOLO");
    QString errore;
    EXPECT_TRUE(Allinea(errore)) << errore.toStdString();
    EXPECT_EQ(Valore(u"SELECT NOT_DIP FROM DIPENDENTI WHERE COD_DIP = 901"_qs), u"Cambiato fuori"_qs);
    EXPECT_EQ(Valore(u"SELECT COD_REP FROM DIPENDENTI WHERE NOM_DIP = 'NERI PAOLO'"_qs),
              QString::number(codici.produzione));
    EXPECT_EQ(riepilogo.Righe(Ri::Dipendenti, Ri::Inserite),
              QStringList{u"NERI PAOLO azienda "_qs + QString::number(codici.azienda)});
}

} // namespace
