/*
 * Runs spreadsheet rows of medical visits through the check and the import, then compares both the
 * reported outcomes and the tables read back with SQL. Rows are built in memory, so no workbook is
 * opened; they go to ControllaVisiteCaricate as a list, or to ImportaRiga one at a time. An import
 * carries the company and employee of one row over to following rows that leave those cells empty,
 * so the order of rows in a list is part of the input. One ArchivioVisiteVernaqua serves all the
 * rows of a run, and several tests depend on what it knows after an earlier row has written.
 * Closing a run, with its text file and journal entry, is tested apart on plain lines of text.
 */
#include "exchange/importavisitevernaqua.h"
#include "forms/registry/tests/righe.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// ALFA (VAT 01234567890) with its workshop and ROSSI MARIO, welder; BETA with one employee
// and no fiscal codes; GAMMA without employees.
const QString kArchivioVernaqua = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, 'SESSO', 2, 'Femmina', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30003, 'STATO DEL DIPENDENTE', 3, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, 'ESAMI', 501, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30011, 'SCADENZE', 601, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30012, 'IDONEITA'' DIPENDENTE', 701, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30014, 'MANSIONI', 901, 'SALDATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, PAR_IVA) VALUES (1, 'ALFA SPA', '01234567890');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'BETA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'GAMMA');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (11, 'OFFICINA', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COD_FIS) VALUES (900, 1, 11, 'ROSSI MARIO', 'RSSMRA70C15H501X');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, COM_DIP) VALUES (900, 1, '1900-01-01', 901, 'TORINO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (901, 2, 0, 'UNICO DIPENDENTE');
)SQL"_qs;

// A sheet row from column A on (27 columns, A to AA).
QStringList RigaVernaqua(std::initializer_list<std::pair<int, QString>> celle)
{
    // All 27 cells exist from the start as null strings, so a column a test doesn't name reads as
    // an empty cell rather than being out of range.
    QStringList riga(27);
    // The index must stay between 0 and 26, since operator[] does not grow the list. If a column
    // is given twice, the later pair wins.
    for (const auto &[colonna, valore] : celle)
        riga[colonna] = valore;
    return riga;
}

// Flattens each outcome to its numeric type, a space and its text, so that one string comparison
// covers both. In the expected lists 0 marks something found or a visit inserted or already
// present, 1 a refusal, and 2 a department or employee that the import created. Renumbering the
// enum behind tipo would break these strings.
QStringList TestiEsiti(const QList<RigaEsito> &esiti)
{
    QStringList t;
    for (const RigaEsito &e : esiti)
        t << QString::number(int(e.tipo)) + u' ' + e.testo;
    return t;
}

} // namespace

// GoogleTest builds a new fixture object for every test and runs SetUp before its body, so each
// test can name the seeded codes directly: company 1, department 11, employees 900 and 901, job
// role 901.
class ImportaVisiteVernaqua : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        records::RegistraModuliEsami();
        t.Esegui(kArchivioVernaqua);
        m_inst.ImpostaRoot(m_inst.Cartella());
        // The settings row the start loads for the run.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    // The settings are installed through free functions and not held in the fixture, so they have
    // to be emptied here or they would outlive the test that set them.
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    // Binds the shared helper to this fixture's database. The result is one string: commas between
    // columns, semicolons between rows, dates as dd/mm/yyyy, and nothing at all for an empty
    // value, as in "900,AUDIOMETRIA,16/03/2023,0,0,,,,Dott. Bianchi".
    QString Righe(const QString &sql) { return test::Righe(t, sql); }

    test::InstallazioneDiProva m_inst;
};

TEST_F(ImportaVisiteVernaqua, ControlloSegnaCioCheNonTrova)
{
    // Four cases in order: a row that matches fully, an unknown company, an unknown employee with
    // a fiscal code, and an unknown employee on a row with no company cell. The last row's
    // OFFICINA raises no department error although the row itself names no company.
    const QList<QStringList> righe = {
        // Found by VAT number whatever the name says.
        RigaVernaqua({{cvAzienda, u"Alfa S.p.A."_qs},
                      {cvCodiceAzienda, u"01234567890"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"ROSSI MARIO"_qs},
                      {cvMansione, u"SALDATORE"_qs}}),
        RigaVernaqua({{cvAzienda, u"SCONOSCIUTA"_qs}, {cvNominativo, u"BIANCHI LUCA"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"VERDI ANNA"_qs},
                      {cvCodiceFiscale, u"VRDNNA80A41F205Z"_qs}}),
        RigaVernaqua({{cvReparto, u"OFFICINA"_qs}, {cvNominativo, u"NERI LUCA"_qs}}),
    };
    ArchivioVisiteVernaqua archivio(db());
    ControlloVisite c = ControllaVisiteCaricate(righe, archivio);
    // The total is the sum of the groups, 1 + 2 = 3, and groups without errors are left out.
    // BIANCHI LUCA is not counted: once the company of a row is unknown, its employee adds no
    // second error.
    EXPECT_EQ(c.Didascalia(), u"Errori : 3 ( Azienda:1, Dipendente:2 )"_qs);
    // Only missing employees are listed here, as name, dash and fiscal code; the unknown company
    // shows up in the caption and the cells alone. Without a fiscal code the separator stays,
    // hence the trailing space after "NERI LUCA -".
    EXPECT_EQ(c.errori, (QStringList{u"VERDI ANNA - VRDNNA80A41F205Z"_qs, u"NERI LUCA - "_qs}));
    // Each pair is a zero-based index into the list passed in, then the column constant. Row 0 is
    // absent because all of its cells were matched.
    EXPECT_EQ(c.celleErrate, (QList<std::pair<int, int>>{{1, cvAzienda}, {2, cvNominativo}, {3, cvNominativo}}));

    // A new job role and departments that are not there; BETA's only employee is not
    // taken for a row without fiscal code.
    c = ControllaVisiteCaricate({RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                                               {cvReparto, u"MAGAZZINO"_qs},
                                               {cvNominativo, u"ROSSI MARIO"_qs},
                                               {cvMansione, u"CARRELLISTA"_qs}}),
                                 RigaVernaqua({{cvAzienda, u"BETA"_qs}, {cvNominativo, u"ALTRO NOME"_qs}})},
                                archivio);
    // The two departments are MAGAZZINO and the empty one of the BETA row, the employee is ALTRO
    // NOME and the job role CARRELLISTA. ROSSI MARIO is still found by name, though his row gives
    // a department that does not exist. The count starts again with each call: 4, not 3 + 4, even
    // with the same archive object.
    EXPECT_EQ(c.Didascalia(), u"Errori : 4 ( Reparto:2, Dipendente:1, Mansione Dip.:1 )"_qs);
}

TEST_F(ImportaVisiteVernaqua, ImportaUnaVoltaSola)
{
    const QList<QStringList> righe = {
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"ROSSI MARIO"_qs},
                      {cvCodiceFiscale, u"RSSMRA70C15H501X"_qs},
                      {cvMansione, u"CARRELLISTA"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"15/03/2023"_qs},
                      {cvPeriodicita, u"ANNUALE"_qs},
                      {cvIdoneita, u"IDONEO"_qs},
                      {cvTipoVisita, u"Periodica"_qs},
                      {cvTestoMotivo, u"controllo"_qs},
                      {cvRisultato, u"nella norma"_qs},
                      {cvNoteIdoneita, u"nessuna"_qs}}),
        // The same employee and company, another exam.
        RigaVernaqua({{cvEsame, u"AUDIOMETRIA"_qs}, {cvDataVisita, u"16/03/2023"_qs}, {cvTipoVisita, u"periodica"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"MAGAZZINO"_qs},
                      {cvNominativo, u"VERDI ANNA"_qs},
                      {cvCognome, u"VERDI"_qs},
                      {cvNome, u"ANNA"_qs},
                      {cvSesso, u"Femmina"_qs},
                      {cvMansione, u"IMPIEGATA"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"31/02/2023"_qs}}),
        RigaVernaqua({{cvAzienda, u"VERDI ANNA"_qs}, {cvEsame, u"VISITA MEDICA"_qs}, {cvDataVisita, u"15/03/2023"_qs}}),
        // A new company: the visit never reaches the employee of the rows above.
        RigaVernaqua({{cvAzienda, u"GAMMA"_qs}, {cvEsame, u"VISITA MEDICA"_qs}, {cvDataVisita, u"15/03/2023"_qs}}),
        RigaVernaqua({{cvAzienda, u"BETA"_qs}, {cvNominativo, u"ALTRO NOME"_qs}}),
    };
    // Each call is a complete run with its own archive object, so the second run can recognise
    // earlier visits only from the database and not from anything remembered in memory. That
    // archive is local and ends with the lambda, which is why the returned object is used below
    // only for its collected outcomes and its log.
    const auto importa = [&] {
        ArchivioVisiteVernaqua archivio(db());
        // The spaces around the doctor's name are deliberate input: FIRMA is expected below as
        // "Dott. Bianchi", without them.
        ImportazioneVisiteVernaqua importazione(u" Dott. Bianchi "_qs, archivio);
        for (const QStringList &r : righe)
            importazione.ImportaRiga(r);
        return importazione;
    };
    const ImportazioneVisiteVernaqua prima = importa();
    const QStringList esiti = TestiEsiti(prima.Esiti());
    // Outcomes come in row order: 4, 2, 4, 1, 2 and 3 lines for the six rows. The second row
    // reports no department or employee because those cells are empty. The third keeps its new
    // department and employee even though the bad date refuses the visit. The BETA row has no
    // exam, so it ends without a visit line, and its empty department cell gives the double space
    // in "reparto  per". The new job role CARRELLISTA and the new exam AUDIOMETRIA produce no line
    // of their own.
    const QStringList attesi = {
        u"0 Azienda ALFA SPA trovata."_qs,
        u"0 Reparto OFFICINA trovato."_qs,
        u"0 Dipendente ROSSI MARIO trovato."_qs,
        u"0 Visita VISITA MEDICA inserita."_qs,
        u"0 Azienda ALFA SPA trovata."_qs,
        u"0 Visita AUDIOMETRIA inserita."_qs,
        u"0 Azienda ALFA SPA trovata."_qs,
        u"2 Inserito nuovo reparto MAGAZZINO per azienda con codice 1"_qs,
        u"2 Inserito nuovo dipendente VERDI ANNA per azienda con codice 1"_qs,
        u"1 ERRORE!!! Data visita non valida : 31/02/2023"_qs,
        u"1 ERRORE!!! Azienda VERDI ANNA non trovata nè per Ragione Sociale nè per Partita IVA"_qs,
        u"0 Azienda GAMMA trovata."_qs,
        u"1 Visita non importata: dipendente mancante"_qs,
        u"0 Azienda BETA trovata."_qs,
        u"2 Inserito nuovo reparto  per azienda con codice 2"_qs,
        u"2 Inserito nuovo dipendente ALTRO NOME per azienda con codice 2"_qs,
    };
    EXPECT_EQ(esiti, attesi);
    // mid(2) drops the type digit and the space that TestiEsiti put in front, leaving the text
    // that the log must contain.
    for (const QString &e : attesi)
        EXPECT_TRUE(prima.Log().contains(e.mid(2))) << e.toStdString();

    // The inner join would lose a visit whose exam code is not in TABELLE, so this also proves
    // that AUDIOMETRIA, absent from the seed, was added there. "Periodica" is stored as 2 but the
    // lower-case "periodica" as 0. The second visit takes the employee from the first row but not
    // its fitness, reason, result or notes, which stay 0 or empty.
    EXPECT_EQ(Righe(u"SELECT V.COD_DIP, T.DESCRIZ, V.DAT_VIS, V.TIP_VIS, V.IDONEIT, V.MOT_PER, V.VAL_RIS, "
                    u"V.NOT_IDO_NEW, V.FIRMA FROM VISITE V JOIN TABELLE T ON T.TABELLA = 'ESAMI' "
                    u"AND T.CODICE = V.COD_ESA ORDER BY V.COD_VIS"_qs),
              u"900,VISITA MEDICA,15/03/2023,2,701,controllo,nella norma,nessuna,Dott. Bianchi;"
              u"900,AUDIOMETRIA,16/03/2023,0,0,,,,Dott. Bianchi"_qs);
    // The new job role from the visit date, the history copied from the latest row.
    EXPECT_EQ(Righe(u"SELECT S.DAT_STO, T.DESCRIZ, S.COM_DIP FROM DIP_STORICO S JOIN TABELLE T "
                    u"ON T.TABELLA = 'MANSIONI' AND T.CODICE = S.MANSION WHERE S.COD_DIP = 900 ORDER BY S.DAT_STO"_qs),
              u"01/01/1900,SALDATORE,TORINO;15/03/2023,CARRELLISTA,TORINO"_qs);
    // Leaves out the two seeded employees, so just those created by the run remain. ALTRO NOME had
    // no surname or name cell, and its parts come from splitting the full name; its missing sex
    // becomes 0, while "Femmina" becomes code 2. No employee appears for GAMMA, whose row named
    // none.
    EXPECT_EQ(Righe(u"SELECT D.NOM_DIP, D.COGNOME, D.NOME, D.SESSO, R.COD_AZI, R.DES_REP FROM DIPENDENTI D "
                    u"JOIN REPARTI R ON R.COD_REP = D.COD_REP WHERE D.COD_DIP NOT IN (900, 901) ORDER BY D.NOM_DIP"_qs),
              u"ALTRO NOME,ALTRO,NOME,0,2,;VERDI ANNA,VERDI,ANNA,2,1,MAGAZZINO"_qs);

    // Again on the same rows: nothing new.
    const ImportazioneVisiteVernaqua seconda = importa();
    EXPECT_TRUE(TestiEsiti(seconda.Esiti()).contains(u"0 Visita VISITA MEDICA già presente."_qs));
    EXPECT_TRUE(TestiEsiti(seconda.Esiti()).contains(u"0 Visita AUDIOMETRIA già presente."_qs));
    // Her row carries no fiscal code, so this match rests on the name within the company.
    EXPECT_TRUE(TestiEsiti(seconda.Esiti()).contains(u"0 Dipendente VERDI ANNA trovato."_qs));
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM VISITE"_qs), u"2"_qs);
    // Two seeded employees plus VERDI ANNA and ALTRO NOME. A fifth would mean that the second run
    // had created one of them again.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), u"4"_qs);
}

// A job role the import changes reaches the employee's next visits, though the run read his
// history for an earlier one.
TEST_F(ImportaVisiteVernaqua, MansioneCambiataArrivaAlleVisiteSeguenti)
{
    const auto riga = [](const QString &mansione, const QString &data) {
        return RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                             {cvReparto, u"OFFICINA"_qs},
                             {cvNominativo, u"ROSSI MARIO"_qs},
                             {cvCodiceFiscale, u"RSSMRA70C15H501X"_qs},
                             {cvMansione, mansione},
                             {cvEsame, u"VISITA MEDICA"_qs},
                             {cvDataVisita, data},
                             {cvPeriodicita, u"ANNUALE"_qs}});
    };
    // Both rows must go through the same archive and import objects: with new ones for the second
    // row, the history would simply be read again and the case would not be exercised.
    ArchivioVisiteVernaqua archivio(db());
    ImportazioneVisiteVernaqua importazione(u"Dott. Bianchi"_qs, archivio);
    importazione.ImportaRiga(riga(u"SALDATORE"_qs, u"15/03/2023"_qs));
    importazione.ImportaRiga(riga(u"CARRELLISTA"_qs, u"16/03/2023"_qs));
    // COD_MAN is the job role stored on the visit itself. The change dated 16/03/2023 must show on
    // that day's visit and leave the one of 15/03/2023 as SALDATORE.
    EXPECT_EQ(Righe(u"SELECT V.DAT_VIS, T.DESCRIZ FROM VISITE V JOIN TABELLE T ON T.TABELLA = 'MANSIONI' "
                    u"AND T.CODICE = V.COD_MAN ORDER BY V.DAT_VIS"_qs),
              u"15/03/2023,SALDATORE;16/03/2023,CARRELLISTA"_qs);
}

// A visit the run created is there for the rows after it: a sheet that repeats a row
// creates its visit once.
TEST_F(ImportaVisiteVernaqua, UnaRigaRipetutaCreaLaVisitaUnaVolta)
{
    const QStringList riga = RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                                           {cvReparto, u"OFFICINA"_qs},
                                           {cvNominativo, u"ROSSI MARIO"_qs},
                                           {cvCodiceFiscale, u"RSSMRA70C15H501X"_qs},
                                           {cvMansione, u"SALDATORE"_qs},
                                           {cvEsame, u"VISITA MEDICA"_qs},
                                           {cvDataVisita, u"15/03/2023"_qs},
                                           {cvPeriodicita, u"ANNUALE"_qs}});
    ArchivioVisiteVernaqua archivio(db());
    ImportazioneVisiteVernaqua importazione(u"Dott. Bianchi"_qs, archivio);
    importazione.ImportaRiga(riga);
    importazione.ImportaRiga(riga);
    const QStringList esiti = TestiEsiti(importazione.Esiti());
    // The order matters as well as the texts: the first pass inserts, the second finds. The filter
    // drops the company, department and employee lines that both passes report.
    EXPECT_EQ(esiti.filter(u"Visita VISITA MEDICA"_qs),
              (QStringList{u"0 Visita VISITA MEDICA inserita."_qs, u"0 Visita VISITA MEDICA già presente."_qs}));
    EXPECT_EQ(Righe(u"SELECT COD_DIP, DAT_VIS FROM VISITE"_qs), u"900,15/03/2023"_qs);
}

TEST_F(ImportaVisiteVernaqua, ConclusioneScriveFileEGiornale)
{
    // Takes finished lines of text, so no import has to run first. The returned value is the path
    // of the file written.
    const QString file = ConcludiImportazioneVisite({u"Azienda ALFA SPA trovata."_qs, u"Visita X inserita."_qs}, db());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(u"Importazione Visite "_qs));
    // Lines are joined with CR LF and none follows the last one. Comparing bytes keeps any newline
    // translation from hiding a difference.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(file),
              QByteArray("Azienda ALFA SPA trovata.\r\nVisita X inserita."));
    // The journal holds a single row for the whole import, with the same joined text as the file
    // in DETAIL.
    EXPECT_EQ(Righe(u"SELECT TIP_OPE, DES_OPE, DETAIL FROM GIORNALE"_qs),
              u"19,Importazione Xls Visite,Azienda ALFA SPA trovata.\r\nVisita X inserita."_qs);
}

// Rows of a damaged sheet: each bad row is refused by name and the others import; no control
// character of a cell reaches the archive.
TEST_F(ImportaVisiteVernaqua, LeRigheGuasteVengonoRifiutateELeAltreImportate)
{
    const QString lungo = QString(300, u'Z');
    // The first row has control characters inside otherwise valid cells and must import once they
    // are removed. The next three must be refused: a name of 300 characters, a day that February
    // lacks, and a spreadsheet error text in place of a date. The last is a good row placed after
    // them, to show that a refusal does not stop the run.
    const QList<QStringList> righe = {
        RigaVernaqua({{cvAzienda, u"ALFA\u0001 SPA"_qs},
                      {cvReparto, u"OFFICINA\u001B"_qs},
                      {cvNominativo, u"VERDI\u0007 ANNA"_qs},
                      {cvCognome, u"VERDI\u0007"_qs},
                      {cvNome, u"ANNA"_qs},
                      {cvMansione, u"SALDA\u0008TORE"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"15/03/2024"_qs},
                      {cvRisultato, u"nella\u0001 norma"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, lungo},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"15/03/2024"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"ROSSI MARIO"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"31/02/2024"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"ROSSI MARIO"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"#VALUE!"_qs}}),
        RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                      {cvReparto, u"OFFICINA"_qs},
                      {cvNominativo, u"ROSSI MARIO"_qs},
                      {cvEsame, u"VISITA MEDICA"_qs},
                      {cvDataVisita, u"16/03/2024"_qs}}),
    };
    ArchivioVisiteVernaqua archivio(db());
    ImportazioneVisiteVernaqua importazione(u"Dott. Bianchi"_qs, archivio);
    for (const QStringList &r : righe)
        importazione.ImportaRiga(r);
    const QStringList esiti = TestiEsiti(importazione.Esiti());
    EXPECT_TRUE(esiti.contains(u"1 ERRORE!!! Data visita non valida : 31/02/2024"_qs))
        << esiti.join(u'\n').toStdString();
    EXPECT_TRUE(esiti.contains(u"1 ERRORE!!! Data visita non valida : #VALUE!"_qs)) << esiti.join(u'\n').toStdString();
    bool lungoNominato = false;
    // Looks for a refusal that quotes at least the first 40 characters of the long name, leaving
    // the rest of the wording open and allowing the message to shorten it.
    for (const QString &e : esiti)
        lungoNominato = lungoNominato || (e.startsWith(u'1') && e.contains(lungo.left(40)));
    EXPECT_TRUE(lungoNominato) << esiti.join(u'\n').toStdString();
    // Two visits from five rows. The first is stored under the cleaned name and with "nella norma"
    // as its result, so cleaning removes the character and keeps the space beside it.
    EXPECT_EQ(
        Righe(
            u"SELECT D.NOM_DIP, T.DESCRIZ, V.DAT_VIS, V.VAL_RIS FROM VISITE V JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP "
            u"JOIN TABELLE T ON T.TABELLA = 'ESAMI' AND T.CODICE = V.COD_ESA ORDER BY V.DAT_VIS"_qs),
        u"VERDI ANNA,VISITA MEDICA,15/03/2024,nella norma;ROSSI MARIO,VISITA MEDICA,16/03/2024,"_qs);
    // A date that does not read dates no job-role change either.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIP_STORICO WHERE DAT_STO < '1900-01-01'"_qs), u"0"_qs);
    // Not a control character in any text the rows wrote.
    for (const QString &sql :
         {u"SELECT LIST(NOM_DIP || COALESCE(COGNOME, '') || COALESCE(NOME, '')) FROM DIPENDENTI"_qs,
          u"SELECT LIST(DES_REP) FROM REPARTI"_qs, u"SELECT LIST(DESCRIZ) FROM TABELLE"_qs,
          u"SELECT LIST(COALESCE(VAL_RIS, '')) FROM VISITE"_qs})
        EXPECT_FALSE(Righe(sql).contains(QRegularExpression(u"[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F]"_qs)))
            << sql.toStdString();
}

// A row is written whole or not at all: a history row that cannot be written takes the
// visit and the new job role back with it, the row is refused by name and the next imports.
TEST_F(ImportaVisiteVernaqua, UnaScritturaFallitaAnnullaTuttaLaRiga)
{
    // His history holds that day already: the job-role change of the row collides with it.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (900, 1, '2024-03-16', 901);"_qs);
    // No fiscal code here, so ROSSI MARIO is matched by name. Job role and date are the parts that
    // decide whether a row needs a new history entry.
    const auto riga = [](const QString &mansione, const QString &data) {
        return RigaVernaqua({{cvAzienda, u"ALFA SPA"_qs},
                             {cvReparto, u"OFFICINA"_qs},
                             {cvNominativo, u"ROSSI MARIO"_qs},
                             {cvMansione, mansione},
                             {cvEsame, u"VISITA MEDICA"_qs},
                             {cvDataVisita, data}});
    };
    ArchivioVisiteVernaqua archivio(db());
    ImportazioneVisiteVernaqua importazione(u"Dott. Bianchi"_qs, archivio);
    // CARRELLISTA differs from his current role, so this row must add a history entry for
    // 16/03/2024, the day already taken. The next row repeats SALDATORE, needs no entry and can go
    // through.
    importazione.ImportaRiga(riga(u"CARRELLISTA"_qs, u"16/03/2024"_qs));
    importazione.ImportaRiga(riga(u"SALDATORE"_qs, u"17/03/2024"_qs));
    const QStringList esiti = TestiEsiti(importazione.Esiti());
    const QStringList rifiutate = esiti.filter(u"1 ERRORE!!! Riga di ROSSI MARIO non importata : "_qs);
    // ASSERT rather than EXPECT, because front() on the next line needs a list that is not empty.
    ASSERT_EQ(rifiutate.size(), 1) << esiti.join(u'\n').toStdString();
    // The refusal has to name the table whose write failed, so that the cause can be read from the
    // outcome alone.
    EXPECT_TRUE(rifiutate.front().contains(u"DIP_STORICO"_qs)) << rifiutate.front().toStdString();
    EXPECT_EQ(Righe(u"SELECT COD_DIP, DAT_VIS FROM VISITE"_qs), u"900,17/03/2024"_qs);
    // The job role is a new entry in TABELLE, so finding none shows that the rollback also covers
    // lookup rows created along the way, not just the visit.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM TABELLE WHERE DESCRIZ = 'CARRELLISTA'"_qs), u"0"_qs);
    // The two are the seeded entry of 1900-01-01 and the one inserted at the start of this test;
    // neither imported row has added another.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 900"_qs), u"2"_qs);
}
