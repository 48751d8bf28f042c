/*
 * Exercises the one-row settings table PERSONALIZZAZIONI: loading, inserting, changing, refused
 * deletion, invoice numbering, password protection and the values core reads from the current row.
 * A test that needs a database opens its own ArchivioDiTest, shapes the table with raw SQL, acts
 * through the record or its list, and checks the result with a fresh load or a direct SELECT. The
 * key file and the current row are not part of that database, so the tests that depend on them
 * create, remove or replace them explicitly.
 */
#include "records/settings/personalizzazioni.h"

#include "core/db/catalogo.h"
#include "core/files/segreti.h"
#include "core/identity/password.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"

#include <gtest/gtest.h>

#include <functional>

namespace vorkan::test {
namespace {

using records::TR_Personalizzazioni;
using records::TRL_Personalizzazioni;

// Sets eight columns and leaves the rest to the table, so 41 and 'Sopralluogo' are recognisable as
// loaded values. The closing semicolon matters: tests join this text to other statements, or to
// itself for two rows, and pass the whole to Esegui.
const QString kRiga =
    u"INSERT INTO PERSONALIZZAZIONI (GESTISCI_IMC, TIPO_OFFICE, PDF_MODE, MARG_SUP, DIS_BOR_INT,"
    u" GG_PROX_VIS, NUM_FAT, TIT_SOPR) VALUES ('S', 'M', 'W', '1,00', '0,50', 30, 41, 'Sopralluogo');"_qs;
// The template's own row goes: the tests shape the table's content themselves.
const QString kSenzaRighe = u"DELETE FROM PERSONALIZZAZIONI;"_qs;
// The row above as the only one.
const QString kSoloRiga = kSenzaRighe + kRiga;

// The columns the row cannot load without: the oldest table the record reads.
const QStringList kColonneRichieste = {u"GESTISCI_IMC"_qs,
                                       u"DEFAULT_IDONEITA"_qs,
                                       u"MAN_DAT_ULT_VIS"_qs,
                                       u"RIS_DEFAULT"_qs,
                                       u"GG_PROX_VIS"_qs,
                                       u"BUPRENORFINA"_qs,
                                       u"DES_VAL_CON"_qs,
                                       u"DEFAULT_MEZ_TRA_IDO"_qs,
                                       u"DEF_MSG_ANAM_PAT"_qs,
                                       u"IS_RSM"_qs,
                                       u"STAMPA_PROTEZIONI_VUOTE"_qs,
                                       u"DEF_FIN_IDONEITA"_qs,
                                       u"SFONDO_TITOLO"_qs,
                                       u"TIT_SOPR"_qs,
                                       u"TIT_PRO_SAN"_qs,
                                       u"MARG_SUP"_qs,
                                       u"DIS_BOR_INT"_qs,
                                       u"TIPO_OFFICE"_qs,
                                       u"PDF_MODE"_qs,
                                       u"PDFCREATOR"_qs,
                                       u"PATH_DIP_IN_AZI"_qs,
                                       u"CAR_MUL_AZI"_qs,
                                       u"CAR_AZI_ATT"_qs,
                                       u"NON_CANC_AZI_CON_DIP"_qs,
                                       u"NON_CANC_REP_CON_DIP"_qs,
                                       u"NON_CANC_DIP_CON_VIS"_qs,
                                       u"INST_RETE"_qs,
                                       u"OFFLINE"_qs,
                                       u"LETTERA_BACKUP"_qs,
                                       u"GES_RITENUTA_ACCONTO"_qs,
                                       u"GEST_SPIRO2000"_qs,
                                       u"PATH_SPIRO2000"_qs,
                                       u"SESSOM_SPIRO2000"_qs,
                                       u"SESSOF_SPIRO2000"_qs,
                                       u"GEST_WINSPIROPRO"_qs,
                                       u"GES_AUDIOMETRIA"_qs,
                                       u"GEST_AUDIOCONSOLE"_qs,
                                       u"PATH_AUDIOCONSOLE_APPL"_qs,
                                       u"PATH_AUDIOCONSOLE_XML"_qs,
                                       u"PATH_AUDIOCONSOLE_DB"_qs};

// Drops every later column of the copy, in one statement (one format of the table).
void TogliColonneSuccessive(DatabaseTemporaneo &db)
{
    // The names come from the table itself, so a column the schema gains later is dropped too
    // without a change here.
    QStringList drop;
    for (const QString &c : core::ColonneTabella(db.db(), u"PERSONALIZZAZIONI"_qs))
        if (!kColonneRichieste.contains(c))
            drop << u"DROP "_qs + c;
    // With nothing to drop, the ALTER below would be an incomplete statement. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_FALSE(drop.isEmpty());
    db.Esegui(u"ALTER TABLE PERSONALIZZAZIONI "_qs + drop.join(u", "_qs));
    // Only names outside the list were dropped, so equal sizes also prove that each required name
    // really is a column: a misspelt one would leave the table smaller than the list.
    ASSERT_EQ(core::ColonneTabella(db.db(), u"PERSONALIZZAZIONI"_qs).size(), kColonneRichieste.size());
}

// Returns the list rather than the record, and callers hold on to it while they use the pointer
// from GetCorrente. A function that returns a value cannot use gtest's ASSERT macros, so the load
// is checked with the EXPECT form and the test continues after a failure.
std::unique_ptr<TRL_Personalizzazioni> Carica(DatabaseTemporaneo &db)
{
    auto lista = std::make_unique<TRL_Personalizzazioni>(&db.db());
    VORKAN_EXPECT_OK(lista->Carica(), lista);
    return lista;
}

// The list loads only when the table holds exactly one row. RigheTrovate tells the two refusals
// apart, 0 for an empty table and 2 for a duplicate; a duplicate is not a database error, so the
// last error stays empty.
TEST(Personalizzazioni, OnlyASingleRowLoads)
{
    ArchivioDiTest db;
    db.Esegui(kSenzaRighe);
    TRL_Personalizzazioni lista(&db.db());
    EXPECT_FALSE(lista.Carica());
    EXPECT_EQ(lista.RigheTrovate(), 0);
    db.Esegui(kRiga + kRiga);
    EXPECT_FALSE(lista.Carica()); // the first of two rows is not taken
    EXPECT_EQ(lista.RigheTrovate(), 2);
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_FALSE(records::CaricaPersonalizzazioni(&db.db()));
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());
    // ROWS 1 limits the delete to one row. The two rows are equal, so a condition on their values
    // would remove both.
    db.Esegui(u"DELETE FROM PERSONALIZZAZIONI ROWS 1"_qs);
    ASSERT_TRUE(lista.Carica());
    // A loaded record is in the update state, so saving it changes the existing row instead of
    // inserting a second one, which would stop the table from loading.
    EXPECT_EQ(lista.GetCorrente()->GetStato(), core::tstrUpdate);
    EXPECT_EQ(lista.GetCorrente()->GetNUM_FAT(), 41);
}

// CaricaInstallazioneOffline keeps "no" apart from "cannot tell": the second is an empty optional
// with a message. IsInstallazioneOffline folds both into false.
TEST(Personalizzazioni, PortableCopyIsReadFromTheOneRow)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    QString errore;
    for (const auto &[valore, atteso] : {std::pair{u"'S'"_qs, true}, {u"'N'"_qs, false}, {u"NULL"_qs, false}}) {
        db.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = "_qs + valore);
        EXPECT_EQ(records::CaricaInstallazioneOffline(&db.db(), errore), std::optional<bool>(atteso))
            << valore.toStdString();
        EXPECT_EQ(records::IsInstallazioneOffline(&db.db()), atteso);
    }
    // Two rows are no portable copy, as no row is; a table that cannot be read is no answer.
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S';"_qs + kRiga);
    // One of the two rows says 'S', so a reader that took whichever row came first could answer
    // true here.
    EXPECT_EQ(records::CaricaInstallazioneOffline(&db.db(), errore), std::optional<bool>(false));
    db.Esegui(kSenzaRighe);
    EXPECT_EQ(records::CaricaInstallazioneOffline(&db.db(), errore), std::optional<bool>(false));
    // A wrong number of rows is an answer, not a failure, so it leaves no message.
    EXPECT_TRUE(errore.isEmpty());
    db.Esegui(u"ALTER TABLE PERSONALIZZAZIONI DROP OFFLINE"_qs);
    EXPECT_EQ(records::CaricaInstallazioneOffline(&db.db(), errore), std::nullopt);
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_FALSE(records::IsInstallazioneOffline(&db.db()));
}

// The record inserts the row where there is none, loads it back whole, updates it and
// refuses to delete it; every column it knows is a column of the table the schema makes.
TEST(Personalizzazioni, InsertUpdateLoadAndDeleteOnTheTemplate)
{
    ArchivioDiTest db;
    const QSet<QString> presenti = core::ColonneTabella(db.db(), u"PERSONALIZZAZIONI"_qs);
    // The count alone would miss a renamed column, and the name check below alone would miss a
    // column the record does not know; the two together catch both.
    EXPECT_EQ(presenti.size(), records::NumeroColonnePersonalizzazioni);
    TR_Personalizzazioni nuovo(core::tstrInsert, &db.db());
    nuovo.ImpostaValoriIniziali();
    // The two password columns are added by hand, so the name check covers them whatever
    // ValoriComeTesto lists.
    QStringList colonne = nuovo.ValoriComeTesto().keys();
    colonne << u"POR_PSW"_qs << u"POR_PFT"_qs;
    for (const QString &c : colonne)
        EXPECT_TRUE(presenti.contains(c)) << "no column " << c.toStdString();

    // One column with a setter for the insert, a setter for the update, and the text the table
    // must hold after each. The two texts differ in each case, so a column the update skipped
    // would keep its old text and fail.
    struct Caso {
        const char *colonna;
        std::function<void(TR_Personalizzazioni &)> inserita, aggiornata;
        const char16_t *memorizzataInserita, *memorizzataAggiornata;
    };
    // The cases cover the different stored forms: flags as 'S' or 'N', whole numbers including a
    // negative one, margins with a decimal comma (1.5 becomes '1,5'), the PDF mode as a letter or
    // an empty text (2 becomes 'P', 0 becomes ''), and free text with an apostrophe, a line break
    // and an accented letter.
    const Caso casi[] = {
        {"GESTISCI_IMC", [](auto &p) { p.SetGESTISCI_IMC(true); }, [](auto &p) { p.SetGESTISCI_IMC(false); }, u"S",
         u"N"},
        {"MAN_DAT_ULT_VIS", [](auto &p) { p.SetMAN_DAT_ULT_VIS(true); }, [](auto &p) { p.SetMAN_DAT_ULT_VIS(false); },
         u"S", u"N"},
        {"RIS_DEFAULT_AUSP", [](auto &p) { p.SetRIS_DEFAULT_AUSP(7); }, [](auto &p) { p.SetRIS_DEFAULT_AUSP(-2); },
         u"7", u"-2"},
        {"ANN_FAT", [](auto &p) { p.SetANN_FAT(2024); }, [](auto &p) { p.SetANN_FAT(2025); }, u"2024", u"2025"},
        {"SCANNER_DPIY", [](auto &p) { p.SetSCANNER_DPIY(300); }, [](auto &p) { p.SetSCANNER_DPIY(600); }, u"300",
         u"600"},
        {"MARG_SUP", [](auto &p) { p.SetMARG_SUP(1.5); }, [](auto &p) { p.SetMARG_SUP(0.25); }, u"1,5", u"0,25"},
        {"PDF_MODE", [](auto &p) { p.SetPDF_MODE(2); }, [](auto &p) { p.SetPDF_MODE(0); }, u"P", u""},
        {"PDFCREATOR", [](auto &p) { p.SetPDFCREATOR(u"Stampa d'ufficio"_qs); },
         [](auto &p) { p.SetPDFCREATOR(u"PDF"_qs); }, u"Stampa d'ufficio", u"PDF"},
        {"MAESTRO_TYPE", [](auto &p) { p.SetMAESTRO_TYPE(u"X"_qs); }, [](auto &p) { p.SetMAESTRO_TYPE(u"P"_qs); }, u"X",
         u"P"},
        {"PREV_DES_2_STAR", [](auto &p) { p.SetPREV_DES_2_STAR(u"riga\nseconda è"_qs); },
         [](auto &p) { p.SetPREV_DES_2_STAR(u"altra"_qs); }, u"riga\nseconda è", u"altra"},
    };
    // Reads the column straight from the table, past the record's conversions, so a wrong write
    // cannot be hidden by an equally wrong read. It needs no WHERE because the table holds one row
    // whenever it is called.
    const auto memorizzata = [&db](const char *colonna) {
        return db.Scalare(u"SELECT "_qs + QString::fromLatin1(colonna) + u" FROM PERSONALIZZAZIONI"_qs).toString();
    };

    // The template comes with a row of its own. Left in place, it would make the insert below
    // produce a second row, and the table would no longer load.
    db.Esegui(kSenzaRighe);
    for (const Caso &c : casi)
        c.inserita(nuovo);
    // The record still has the insert state given to its constructor, and that state is what makes
    // this save an insert. The later save of the loaded record is an update for the same reason.
    VORKAN_ASSERT_OK(core::SalvaRecord(&nuovo, false, false), nuovo);
    ASSERT_EQ(db.Conta(u"PERSONALIZZAZIONI"_qs), 1);
    for (const Caso &c : casi)
        EXPECT_EQ(memorizzata(c.colonna), QString::fromUtf16(c.memorizzataInserita)) << c.colonna;
    auto lista = Carica(db);
    TR_Personalizzazioni *letto = lista->GetCorrente();
    // Comparing the whole maps also covers the columns that have no case of their own.
    EXPECT_EQ(letto->ValoriComeTesto(), nuovo.ValoriComeTesto());

    for (const Caso &c : casi)
        c.aggiornata(*letto);
    VORKAN_ASSERT_OK(core::SalvaRecord(letto, false, false), letto);
    for (const Caso &c : casi)
        EXPECT_EQ(memorizzata(c.colonna), QString::fromUtf16(c.memorizzataAggiornata)) << c.colonna;
    auto riletta = Carica(db);
    TR_Personalizzazioni *r = riletta->GetCorrente();
    EXPECT_EQ(r->ValoriComeTesto(), letto->ValoriComeTesto());
    // Shows that the comparison above can fail at all: the map must react to the changed columns,
    // or two equal maps would prove nothing.
    EXPECT_NE(r->ValoriComeTesto(), nuovo.ValoriComeTesto());

    // Setting the state is not refused; the save is, and the row is still there afterwards.
    r->SetStato(core::tstrDelete);
    EXPECT_FALSE(core::SalvaRecord(r, false, false));
    EXPECT_EQ(db.Conta(u"PERSONALIZZAZIONI"_qs), 1);
}

// The starting values go through each column's stored form; a column without one keeps
// what the record holds.
TEST(Personalizzazioni, StartingValuesReachOnlyTheColumnsThatHaveOne)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    auto p = records::CaricaPersonalizzazioni(&db.db());
    ASSERT_TRUE(p);
    // The first five values differ from the starting values expected below, so one that was not
    // applied would show. RIS_DEFAULT and SCANNER_DPIX have no starting value and must keep 4 and
    // 300.
    p->SetTIPO_OFFICE(0);
    p->SetPDF_MODE(2);
    p->SetMARG_SUP(3.5);
    p->SetFILE_USE(false);
    p->SetCAR_MUL_AZI(u"Dottori"_qs);
    p->SetRIS_DEFAULT(4);
    p->SetSCANNER_DPIX(300);
    p->ImpostaValoriIniziali();
    // The starting values are read as stored text is: 'M' gives office 1 and 'W' gives PDF mode 1,
    // replacing the 0 and 2 set above.
    EXPECT_EQ(p->GetTIPO_OFFICE(), 1);
    EXPECT_EQ(p->GetPDF_MODE(), 1);
    EXPECT_DOUBLE_EQ(p->GetMARG_SUP(), 1.0);
    EXPECT_DOUBLE_EQ(p->GetDIS_BOR_INT(), 0.5);
    EXPECT_TRUE(p->GetFILE_USE());
    EXPECT_TRUE(p->GetCAR_MUL_AZI().isEmpty());
    // The loaded number was 41. The starting values overwrite a loaded invoice counter too, so
    // saving a record after this call would restart the numbering.
    EXPECT_EQ(p->GetNUM_FAT(), 0);
    // None of their own: as loaded or set.
    EXPECT_TRUE(p->GetGESTISCI_IMC());
    EXPECT_EQ(p->GetTIT_SOPR(), u"Sopralluogo"_qs);
    EXPECT_EQ(p->GetRIS_DEFAULT(), 4);
    EXPECT_EQ(p->GetSCANNER_DPIX(), 300);
}

TEST(Personalizzazioni, StoredFormsAreRead)
{
    // The text fields are SQL literals with their quotes, so that NULL can be a case as well. The
    // field after each is what the getter must return for it.
    struct Caso {
        const char16_t *flag;
        bool acceso;
        const char16_t *office;
        int tipoOffice;
        const char16_t *pdf;
        int modoPdf;
        const char16_t *margine;
        double centimetri;
    };
    // Letters are compared with their case and leading blanks count: 'S' is on, while 's' and ' S'
    // are off. 'Microsoft' is read as office 1 and 'O' as 2, but 'm', 'X' and NULL give 0. PDF
    // mode is 2 for 'P', 1 for 'W', and 0 for an empty text, ' P' or NULL. A margin may use a
    // comma or a point, and 'abc' or an empty text gives 0.0 without failing the load.
    const Caso casi[] = {
        {u"'S'", true, u"'Microsoft'", 1, u"'P'", 2, u"'1,00'", 1.0},
        {u"'s'", false, u"'m'", 0, u"'W'", 1, u"'1.00'", 1.0},
        {u"' S'", false, u"'O'", 2, u"''", 0, u"'abc'", 0.0},
        {u"NULL", false, u"NULL", 0, u"' P'", 0, u"'0,5'", 0.5},
        {u"'N'", false, u"'X'", 0, u"NULL", 0, u"''", 0.0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.flag).toStdString() + " " + QString::fromUtf16(c.margine).toStdString());
        // Wider than the schema's VARCHAR(1), as an older program may have left it.
        ArchivioDiTest db;
        for (const char16_t *colonna : {u"OFFLINE", u"FIR_WAW", u"TIPO_OFFICE", u"PDF_MODE"})
            db.Esegui(u"ALTER TABLE PERSONALIZZAZIONI ALTER "_qs + QString::fromUtf16(colonna)
                      + u" TYPE VARCHAR(10)"_qs);
        db.Esegui(kSenzaRighe);
        // The same flag text goes into two columns, so both getters are seen to follow one rule.
        // The columns left out serve the checks on missing values at the end of the loop.
        db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (OFFLINE, FIR_WAW, TIPO_OFFICE, PDF_MODE, MARG_SUP) VALUES ("_qs
                  + QString::fromUtf16(c.flag) + u',' + QString::fromUtf16(c.flag) + u',' + QString::fromUtf16(c.office)
                  + u',' + QString::fromUtf16(c.pdf) + u',' + QString::fromUtf16(c.margine) + u')');
        auto lista = Carica(db);
        const TR_Personalizzazioni *p = lista->GetCorrente();
        EXPECT_EQ(p->GetOFFLINE(), c.acceso);
        EXPECT_EQ(p->GetFIR_WAW(), c.acceso);
        EXPECT_EQ(p->GetTIPO_OFFICE(), c.tipoOffice);
        EXPECT_EQ(p->GetPDF_MODE(), c.modoPdf);
        EXPECT_DOUBLE_EQ(p->GetMARG_SUP(), c.centimetri);
        // A number or a text without a value reads as zero or as an empty string; it does not stop
        // the row from loading.
        EXPECT_EQ(p->GetGG_PROX_VIS(), 0); // NULL
        EXPECT_TRUE(p->GetTIT_SOPR().isEmpty());
    }
}

// A full save through SalvaRecord turns each value back into its stored form. The test looks at
// the raw columns first and then at a second load, so both directions are checked separately.
TEST(Personalizzazioni, SaveWritesTheStoredFormsAndTextsSurvive)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    auto lista = Carica(db);
    TR_Personalizzazioni *p = lista->GetCorrente();
    // The apostrophes, double quotes and line break must come back unchanged. An apostrophe put
    // into an SQL literal without being doubled would end the literal early.
    p->SetTIT_SOPR(u"Sopralluogo all'unità \"B\""_qs);
    p->SetPREV_DES_1_STAR(u"Voce con l'asterisco\nseconda riga"_qs);
    p->SetTIPO_OFFICE(0);
    p->SetPDF_MODE(2);
    p->SetMARG_SUP(0.5);
    p->SetDIS_BOR_INT(1.25);
    p->SetGESTISCI_IMC(false);
    p->SetSCANNER_DPIX(300);
    p->SetOFFLINE(true);
    VORKAN_ASSERT_OK(core::SalvaRecord(p, false, false), p);
    // Office 0 has no letter and is stored as an empty text, which loads as 0 again. Margins are
    // written without padding: 0.5 becomes '0,5', although the row was first filled with '1,00'.
    EXPECT_EQ(db.Scalare(u"SELECT TIPO_OFFICE FROM PERSONALIZZAZIONI"_qs).toString(), u""_qs);
    EXPECT_EQ(db.Scalare(u"SELECT PDF_MODE FROM PERSONALIZZAZIONI"_qs).toString(), u"P"_qs);
    EXPECT_EQ(db.Scalare(u"SELECT MARG_SUP FROM PERSONALIZZAZIONI"_qs).toString(), u"0,5"_qs);
    EXPECT_EQ(db.Scalare(u"SELECT DIS_BOR_INT FROM PERSONALIZZAZIONI"_qs).toString(), u"1,25"_qs);
    EXPECT_EQ(db.Scalare(u"SELECT GESTISCI_IMC FROM PERSONALIZZAZIONI"_qs).toString(), u"N"_qs);
    EXPECT_EQ(db.Scalare(u"SELECT OFFLINE FROM PERSONALIZZAZIONI"_qs).toString(), u"S"_qs);
    // Columns never set are written with their neutral form, not left NULL.
    EXPECT_EQ(db.Scalare(u"SELECT GES_DIANA FROM PERSONALIZZAZIONI"_qs).toString(), u"N"_qs);

    auto riletta = Carica(db);
    const TR_Personalizzazioni *r = riletta->GetCorrente();
    EXPECT_EQ(r->GetTIT_SOPR(), u"Sopralluogo all'unità \"B\""_qs);
    EXPECT_EQ(r->GetPREV_DES_1_STAR(), u"Voce con l'asterisco\nseconda riga"_qs);
    EXPECT_EQ(r->GetTIPO_OFFICE(), 0);
    EXPECT_DOUBLE_EQ(r->GetMARG_SUP(), 0.5);
    EXPECT_EQ(r->GetSCANNER_DPIX(), 300);
    // The number was loaded and never set. A full save writes what the record holds, so untouched
    // columns keep their loaded values.
    EXPECT_EQ(r->GetNUM_FAT(), 41);
}

// The refusal comes at the save, as a false and a message that names the table and says that the
// delete has no WHERE clause. The exact wording is part of what is checked.
TEST(Personalizzazioni, DeletingIsRefused)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    auto lista = Carica(db);
    TR_Personalizzazioni *p = lista->GetCorrente();
    p->SetStato(core::tstrDelete);
    EXPECT_FALSE(core::SalvaRecord(p, false, false));
    EXPECT_EQ(
        p->GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : PERSONALIZZAZIONI"_qs);
    EXPECT_EQ(db.Conta(u"PERSONALIZZAZIONI"_qs), 1);
}

// The record adapts to the columns the table has: a later column that is absent is neither read
// nor written. A missing required column makes the load fail instead.
TEST(Personalizzazioni, OldestTableLoadsAndSavesWhatItHas)
{
    ArchivioDiTest db;
    TogliColonneSuccessive(db);
    db.Esegui(kSenzaRighe);
    db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (IS_RSM, TIPO_OFFICE, DES_VAL_CON) VALUES ('S', 'O', 'Idoneo');"_qs);
    auto lista = Carica(db);
    TR_Personalizzazioni *p = lista->GetCorrente();
    EXPECT_TRUE(p->GetIS_RSM());
    EXPECT_EQ(p->GetTIPO_OFFICE(), 2);
    EXPECT_EQ(p->GetDES_VAL_CON(), u"Idoneo"_qs);
    EXPECT_EQ(p->GetAPER_SCADENZE(), 0); // added later: initial value
    // An absent column keeps the record's plain initial value, not the one ImpostaValoriIniziali
    // would give: FILE_USE is false here, while its starting value is true.
    EXPECT_FALSE(p->GetFILE_USE());
    p->SetTIT_PRO_SAN(u"Protocollo"_qs);
    p->SetGES_DIANA(true); // no column yet: not written
    // GES_DIANA is now true in memory, and naming it in the statement would make the whole save
    // fail. The full save and the change save below must both leave it out, and each has one title
    // to write.
    VORKAN_ASSERT_OK(core::SalvaRecord(p, false, false), p);
    p->SetTIT_SOPR(u"Sopralluogo"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    // Joining a text with NULL gives NULL in SQL, so this one value proves that both saves reached
    // the table.
    EXPECT_EQ(db.Scalare(u"SELECT TIT_PRO_SAN || TIT_SOPR FROM PERSONALIZZAZIONI"_qs).toString(),
              u"ProtocolloSopralluogo"_qs);

    db.Esegui(u"ALTER TABLE PERSONALIZZAZIONI DROP DEF_MSG_ANAM_PAT"_qs);
    // A new list is used so that the failure comes from reading the table as it is now. The error
    // must name the missing column, which is what tells a user what the table lacks.
    TRL_Personalizzazioni senza(&db.db());
    EXPECT_FALSE(senza.Carica());
    EXPECT_TRUE(senza.GetUltimoErrore().contains(u"DEF_MSG_ANAM_PAT"_qs)) << senza.GetUltimoErrore().toStdString();
}

// The record keeps one object for the default result and refills it when asked for a different
// code. A caller that holds the pointer therefore sees its content change after a later call, and
// must not treat it as a snapshot.
TEST(Personalizzazioni, DefaultResultIsOneOwnedObject)
{
    ArchivioDiTest db;
    // RIS_DEFAULT refers to CODICE, here 5 and 6, and not to the ID, here 9001 and 9002.
    db.Esegui(
        kSoloRiga
        + u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'RISULTATI', 5, 'Nella norma', 'S');"
          u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'RISULTATI', 6, 'Alterato', 'S');"_qs);
    auto lista = Carica(db);
    TR_Personalizzazioni *p = lista->GetCorrente();
    p->SetRIS_DEFAULT(5);
    core::TR_Risultati *voce = p->GetRisultatoDefault();
    EXPECT_EQ(voce->GetDESCRIZ(), u"Nella norma"_qs);
    EXPECT_EQ(voce->GetStato(), core::tstrUpdate);
    p->SetRIS_DEFAULT(6);
    // The address is the same as for code 5, and the old pointer now shows the entry for code 6.
    EXPECT_EQ(p->GetRisultatoDefault(), voce);
    EXPECT_EQ(voce->GetDESCRIZ(), u"Alterato"_qs);
    p->SetRIS_DEFAULT(99); // no such entry: the old content stays
    EXPECT_EQ(p->GetRisultatoDefault()->GetDESCRIZ(), u"Alterato"_qs);
    // The second default has an object of its own. Code -2 finds no entry and nothing was loaded
    // into that object before, so it is empty and does not borrow the text of the first.
    p->SetRIS_DEFAULT_AUSP(-2);
    EXPECT_NE(p->GetRisultatoDefaultAudioSpiro(), voce);
    EXPECT_TRUE(p->GetRisultatoDefaultAudioSpiro()->GetDESCRIZ().isEmpty());
}

// SalvaModifiche writes the columns changed since the load, so two copies of the same row can save
// in turn without undoing each other. A full save would write back the older values a copy still
// holds.
TEST(Personalizzazioni, SavingChangesKeepsWhatAnotherCopyWrote)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    auto prima = records::CaricaPersonalizzazioni(&db.db());
    auto seconda = records::CaricaPersonalizzazioni(&db.db());
    ASSERT_TRUE(prima && seconda);
    prima->SetLETTERA_BACKUP(u"/backup"_qs);
    VORKAN_ASSERT_OK(prima->SalvaModifiche(), prima);
    // The statement itself is checked as well: naming an unchanged column would do no harm here,
    // but would overwrite another copy's change.
    EXPECT_TRUE(prima->GetUltimoSQL().contains(u"LETTERA_BACKUP"_qs));
    EXPECT_FALSE(prima->GetUltimoSQL().contains(u"TIT_SOPR"_qs));
    seconda->SetGEST_DOC_CRY(true);
    VORKAN_ASSERT_OK(seconda->SalvaModifiche(), seconda);
    auto r = records::CaricaPersonalizzazioni(&db.db());
    EXPECT_EQ(r->GetLETTERA_BACKUP(), u"/backup"_qs);
    EXPECT_TRUE(r->GetGEST_DOC_CRY());
    EXPECT_EQ(r->GetTIT_SOPR(), u"Sopralluogo"_qs);

    // A change that fails leaves nothing half written.
    db.Esegui(kRiga);
    // This record was loaded while there was one row, so the row count has to be checked again at
    // the save; having loaded correctly is not enough.
    r->SetTIT_SOPR(u"Altro"_qs);
    EXPECT_FALSE(r->SalvaModifiche());
    EXPECT_EQ(r->GetUltimoErrore(), records::MessaggioPersonalizzazioniNonUnivoche);
    // Counts over both rows, since neither of them may have received the new title.
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM PERSONALIZZAZIONI WHERE TIT_SOPR = 'Altro'"_qs).toInt(), 0);
}

// The increment works on the number in the table, not on the one in memory, so copies loaded at
// the same time never receive the same invoice number.
TEST(Personalizzazioni, InvoiceNumberIsTakenInTheDatabase)
{
    ArchivioDiTest db;
    db.Esegui(kSoloRiga);
    auto globale = records::CaricaPersonalizzazioni(&db.db());
    auto altra = records::CaricaPersonalizzazioni(&db.db());
    // Both copies loaded 41. The first call stores 42; the second, from the copy that still holds
    // 41, must build on the stored 42 and give 43, which it then keeps in memory.
    EXPECT_EQ(altra->IncrementaNUM_FAT(), 42);
    EXPECT_EQ(globale->IncrementaNUM_FAT(), 43); // not the stale 41 + 1
    EXPECT_EQ(globale->GetNUM_FAT(), 43);
    altra->SetTIT_SOPR(u"Nuovo"_qs); // its NUM_FAT is stale: a change save leaves it alone
    ASSERT_TRUE(altra->SalvaModifiche());
    // The other copy holds 42 from its own increment. Had its save written that back, the next
    // increment would have given 43 a second time.
    EXPECT_EQ(db.Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs).toInt(), 43);

    // A number never set is billed as 1, so the next is 2, not 1 again.
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = NULL"_qs);
    EXPECT_EQ(globale->IncrementaNUM_FAT(), 2);
    db.Esegui(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 0"_qs);
    // Zero is treated like NULL: both count as 1 before the increment, and 1 + 1 gives 2.
    EXPECT_EQ(globale->IncrementaNUM_FAT(), 2);
    db.Esegui(kRiga);
    // With two rows no number is handed out: the result is empty and the last error is set, so a
    // caller must test the result before billing with it.
    EXPECT_FALSE(globale->IncrementaNUM_FAT());
    EXPECT_FALSE(globale->GetUltimoErrore().isEmpty());
    // The added row brought 41, so a maximum of 42 would mean that the increment had reached it
    // before the refusal.
    EXPECT_EQ(db.Scalare(u"SELECT MAX(NUM_FAT) FROM PERSONALIZZAZIONI"_qs).toInt(), 41);
}

// Follows the two portal passwords from their older stored forms to the encrypted one, through
// later saves, a password that is too long, and the loss of the key file.
TEST(Personalizzazioni, PortalPasswordsAreStoredEncrypted)
{
    // Encryption needs the key file, so it has to exist before the first save below.
    VORKAN_ASSERT_OK(core::CreaFileChiave());
    // InvertiTestoCp1252 undoes itself: the test applies it here to build the stored form and
    // again below to read it back.
    const QString ftpComplementata = core::InvertiTestoCp1252(u"ftp-segreta"_qs);
    const QString urlComplementata = core::InvertiTestoCp1252(u"https://portale.example"_qs);
    ArchivioDiTest db;
    db.Esegui(kSenzaRighe);
    // Sets up the older forms side by side: one password in plain text, the other complemented,
    // and a complemented address. Complemented text may contain an apostrophe, so it is doubled
    // before it goes into the literal.
    db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (TIT_SOPR, POR_URL, POR_USR, POR_PSW, POR_PFT) VALUES ('S', '"_qs
              + QString(urlComplementata).replace(u'\'', u"''"_qs) + u"', 'utente', 'vecchia-segreta', '"_qs
              + QString(ftpComplementata).replace(u'\'', u"''"_qs) + u"')"_qs);
    auto p = records::CaricaPersonalizzazioni(&db.db());
    ASSERT_TRUE(p);
    // The getters return both passwords in the clear, whichever older form they were stored in.
    EXPECT_EQ(p->GetPOR_PSW(), u"vecchia-segreta"_qs);
    EXPECT_EQ(p->GetPOR_PFT(), u"ftp-segreta"_qs);
    EXPECT_EQ(p->GetPOR_URL(), urlComplementata); // kept as stored
    EXPECT_EQ(core::InvertiTestoCp1252(p->GetPOR_URL()), u"https://portale.example"_qs);
    EXPECT_EQ(p->GetPOR_URLInChiaro(), u"https://portale.example"_qs);

    // The next save protects the older values, whatever else it writes.
    p->SetTIT_SOPR(u"T"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    const QString psw = db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString();
    const QString pft = db.Scalare(u"SELECT POR_PFT FROM PERSONALIZZAZIONI"_qs).toString();
    // The prefix marks a value as encrypted and tells it apart from the two older forms.
    EXPECT_TRUE(psw.startsWith(u"aesgcm1:"_qs));
    EXPECT_TRUE(pft.startsWith(u"aesgcm1:"_qs));
    // The last statement is readable by callers, so it must show neither the password nor its
    // encrypted text.
    EXPECT_FALSE(p->GetUltimoSQL().contains(u"vecchia-segreta"_qs));
    EXPECT_FALSE(p->GetUltimoSQL().contains(psw) || p->GetUltimoSQL().contains(pft)) << p->GetUltimoSQL().toStdString();
    // Only the passwords change form; the address stays complemented and the user name plain.
    EXPECT_EQ(db.Scalare(u"SELECT POR_URL FROM PERSONALIZZAZIONI"_qs).toString(), urlComplementata);
    EXPECT_EQ(db.Scalare(u"SELECT POR_USR FROM PERSONALIZZAZIONI"_qs).toString(), u"utente"_qs);
    auto r = records::CaricaPersonalizzazioni(&db.db());
    EXPECT_EQ(r->GetPOR_PSW(), u"vecchia-segreta"_qs);
    EXPECT_EQ(r->GetPOR_PFT(), u"ftp-segreta"_qs);

    // An unchanged protected value is not rewritten; a full save keeps it too.
    r->SetTIT_SOPR(u"U"_qs);
    ASSERT_TRUE(r->SalvaModifiche());
    // GCM needs a fresh nonce for each encryption, so encrypting the same password again would
    // give a different text. An equal text shows that the stored value was kept as it was.
    EXPECT_EQ(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString(), psw);
    VORKAN_ASSERT_OK(core::SalvaRecord(r.get(), false, false), r);
    EXPECT_EQ(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString(), psw);

    // Too long for the column once encrypted: refused, never cut.
    r->SetPOR_PSW(QString(60, u'x'));
    // Sixty characters no longer fit once the prefix and the encryption are added. Both kinds of
    // save refuse, and the previous password stays in the table.
    EXPECT_FALSE(r->SalvaModifiche());
    EXPECT_TRUE(r->GetUltimoErrore().contains(u"troppo lunga"_qs)) << r->GetUltimoErrore().toStdString();
    EXPECT_FALSE(core::SalvaRecord(r.get(), false, false));
    EXPECT_EQ(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString(), psw);
    // The refusal does not spoil the record: a shorter password on the same object is saved
    // normally.
    r->SetPOR_PSW(u"nuova"_qs);
    ASSERT_TRUE(r->SalvaModifiche());
    EXPECT_EQ(records::CaricaPersonalizzazioni(&db.db())->GetPOR_PSW(), u"nuova"_qs);

    // Without the key file a new password cannot be saved; other changes still can.
    QFile::remove(core::GetPercorsoFileChiave());
    auto senzaChiave = records::CaricaPersonalizzazioni(&db.db());
    EXPECT_TRUE(senzaChiave->GetPOR_PSW().isEmpty()); // cannot be read either
    senzaChiave->SetTIT_SOPR(u"V"_qs);
    // The password is empty in memory only because it could not be decrypted. Neither this save
    // nor the full one may write that empty value over the stored one, which would lose the
    // password for good.
    VORKAN_ASSERT_OK(senzaChiave->SalvaModifiche(), senzaChiave);
    ASSERT_TRUE(core::SalvaRecord(senzaChiave.get(), false, false));
    EXPECT_TRUE(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString().startsWith(u"aesgcm1:"_qs));
    senzaChiave->SetPOR_PFT(u"altra"_qs);
    // The key is needed only for a password that changed: the record that saved its title a moment
    // ago is now refused, with a message that mentions the key.
    EXPECT_FALSE(senzaChiave->SalvaModifiche());
    EXPECT_TRUE(senzaChiave->GetUltimoErrore().contains(u"chiave"_qs));
}

// A password an older version kept plain stays so while there is no key file, and the
// first save after the key file is made protects it.
TEST(Personalizzazioni, OlderPasswordIsProtectedOnceTheKeyFileIsThere)
{
    // The key file outlives each test's database, so one left by an earlier test has to go first.
    QFile::remove(core::GetPercorsoFileChiave());
    ArchivioDiTest db;
    db.Esegui(kSenzaRighe);
    db.Esegui(u"INSERT INTO PERSONALIZZAZIONI (TIT_SOPR, POR_PSW) VALUES ('S', 'vecchia-segreta')"_qs);
    auto p = records::CaricaPersonalizzazioni(&db.db());
    ASSERT_TRUE(p);
    p->SetTIT_SOPR(u"T"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    // The missing key does not block the save of another column, and the password stays readable
    // in its older form.
    EXPECT_EQ(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString(), u"vecchia-segreta"_qs);

    VORKAN_ASSERT_OK(core::CreaFileChiave());
    // The password itself is not touched; the change of title gives the save something to do. The
    // record was loaded before the key file existed, so the key must be looked for at the save and
    // not remembered from the load.
    p->SetTIT_SOPR(u"U"_qs);
    VORKAN_ASSERT_OK(p->SalvaModifiche(), p);
    EXPECT_TRUE(db.Scalare(u"SELECT POR_PSW FROM PERSONALIZZAZIONI"_qs).toString().startsWith(u"aesgcm1:"_qs));
    EXPECT_EQ(records::CaricaPersonalizzazioni(&db.db())->GetPOR_PSW(), u"vecchia-segreta"_qs);
    // Leaves no key file behind for the tests that run later.
    QFile::remove(core::GetPercorsoFileChiave());
}

// AvviaPersonalizzazioni inserts a default row when there is none, takes the row when there is
// one, and refuses several. The notice is filled only when a row was created.
TEST(Personalizzazioni, StartInsertsTheDefaultRowOnceAndRefusesSeveral)
{
    ArchivioDiTest db;
    db.Esegui(kSenzaRighe);
    QString avviso;
    VORKAN_ASSERT_OK(records::AvviaPersonalizzazioni(&db.db(), &avviso));
    EXPECT_EQ(avviso, records::MessaggioPersonalizzazioniCreate);
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    EXPECT_EQ(test::Personalizzazioni()->GetGG_PROX_VIS(), 30);
    // In order: office 'M', PDF mode 'W', 'PDFCreator', the margins '1' and '0,5' around the
    // slash, offline 'N', FILE_USE 'S' and RIS_DEFAULT_AUSP -1. A NULL in one of them would make
    // the whole text NULL.
    EXPECT_EQ(db.Scalare(u"SELECT TIPO_OFFICE || PDF_MODE || PDFCREATOR || MARG_SUP || '/' || DIS_BOR_INT"
                         u" || OFFLINE || FILE_USE || RIS_DEFAULT_AUSP FROM PERSONALIZZAZIONI"_qs)
                  .toString(),
              u"MWPDFCreator1/0,5NS-1"_qs);

    // The second start finds the row made by the first: it adds nothing and empties the notice
    // left in the same variable.
    VORKAN_ASSERT_OK(records::AvviaPersonalizzazioni(&db.db(), &avviso));
    EXPECT_TRUE(avviso.isEmpty());
    EXPECT_EQ(db.Conta(u"PERSONALIZZAZIONI"_qs), 1);

    db.Esegui(kRiga);
    const core::Esito e = records::AvviaPersonalizzazioni(&db.db(), &avviso);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Impostazioni dello studio non univoche: contattare l'amministratore."_qs);
    // The earlier start had loaded the settings, so the refusal must also drop them; the program
    // does not go on with the old row. Both rows stay in the table for someone to sort out.
    EXPECT_FALSE(records::PersonalizzazioniCaricate());
    EXPECT_EQ(db.Conta(u"PERSONALIZZAZIONI"_qs), 2);
}

// The folders below the record read the loaded row through core's interface, each value
// under its own column, and hear when the row is replaced.
TEST(Personalizzazioni, TheLoadedRowIsWhatTheLowerFoldersRead)
{
    records::PersonalizzazioniCorrentiStudio studio;
    // Core is given the address of a local object, which is why the test ends by registering
    // nullptr.
    core::RegistraPersonalizzazioniStudio(&studio);
    int cambi = 0;
    QObject::connect(&studio, &core::PersonalizzazioniStudio::Cambiate, [&] { ++cambi; });
    using P = core::PersonalizzazioniStudio;
    // Each flag, text and code alone, so that two swapped columns fail.
    const std::vector<std::pair<QString, std::function<bool(const P &)>>> casi = {
        {u"GEST_DOC_CRY = 'S'"_qs, [](const P &p) { return p.GetGEST_DOC_CRY(); }},
        {u"DEL_ORIG = 'S'"_qs, [](const P &p) { return p.GetDEL_ORIG(); }},
        {u"NOM_FIL_DAT = 'S'"_qs, [](const P &p) { return p.GetNOM_FIL_DAT(); }},
        {u"NOM_FIL_STA = 'S'"_qs, [](const P &p) { return p.GetNOM_FIL_STA(); }},
        {u"PATH_DIP_IN_AZI = 'S'"_qs, [](const P &p) { return p.GetPATH_DIP_IN_AZI(); }},
        {u"DEF_STP_COM_STU = 'S'"_qs, [](const P &p) { return p.GetDEF_STP_COM_STU(); }},
        {u"FILE_USE = 'S'"_qs, [](const P &p) { return p.GetFILE_USE(); }},
        {u"OFFLINE = 'S'"_qs, [](const P &p) { return p.GetOFFLINE(); }},
        {u"IS_RSM = 'S'"_qs, [](const P &p) { return p.GetIS_RSM(); }},
        {u"STM_SPIRO_PROTOTIPO = 'S'"_qs, [](const P &p) { return p.GetSTM_SPIRO_PROTOTIPO(); }},
        {u"BUPRENORFINA = 'S'"_qs, [](const P &p) { return p.GetBUPRENORFINA(); }},
        {u"TIPO_OFFICE = 'O'"_qs, [](const P &p) { return p.GetTIPO_OFFICE() == 2; }},
        {u"CAR_MUL_AZI = 'v'"_qs, [](const P &p) { return p.GetCAR_MUL_AZI() == u"v"_qs; }},
        {u"TIT_SOPR = 'v'"_qs, [](const P &p) { return p.GetTIT_SOPR() == u"v"_qs; }},
        {u"TIT_PRO_SAN = 'v'"_qs, [](const P &p) { return p.GetTIT_PRO_SAN() == u"v"_qs; }},
        {u"LETTERA_BACKUP = 'v'"_qs, [](const P &p) { return p.GetLETTERA_BACKUP() == u"v"_qs; }},
        {u"PATH_WACOM_TER_SER = 'v'"_qs, [](const P &p) { return p.GetPATH_WACOM_TER_SER() == u"v"_qs; }},
    };
    // Must name each column used in the cases above. One left out would stay on after its own case
    // and fail the next. For TIPO_OFFICE 'M' counts as off, because its case looks for 2.
    const QString spenti = u"UPDATE PERSONALIZZAZIONI SET GEST_DOC_CRY = 'N', DEL_ORIG = 'N', NOM_FIL_DAT = 'N',"
                           u" NOM_FIL_STA = 'N', PATH_DIP_IN_AZI = 'N', DEF_STP_COM_STU = 'N', FILE_USE = 'N',"
                           u" OFFLINE = 'N', IS_RSM = 'N', STM_SPIRO_PROTOTIPO = 'N', BUPRENORFINA = 'N',"
                           u" TIPO_OFFICE = 'M', CAR_MUL_AZI = '', TIT_SOPR = '', TIT_PRO_SAN = '',"
                           u" LETTERA_BACKUP = '', PATH_WACOM_TER_SER = ''"_qs;
    // The template's own row is kept here, since the UPDATE statements need a row to act on.
    ArchivioDiTest db;
    for (const auto &[assegnazione, acceso] : casi) {
        SCOPED_TRACE(assegnazione.toStdString());
        db.Esegui(spenti + u';');
        db.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazione + u';');
        // The count is compared with its value just before the start, so each start must announce
        // exactly one change.
        const int prima = cambi;
        VORKAN_ASSERT_OK(records::AvviaPersonalizzazioni(&db.db(), nullptr));
        EXPECT_EQ(cambi, prima + 1);
        // All the getters are checked in each round, and only the one whose column was switched on
        // may answer true. A getter that read a neighbour's column would fail in two rounds.
        for (const auto &[altra, letto] : casi)
            EXPECT_EQ(letto(studio), altra == assegnazione) << altra.toStdString();
    }
    // The row replaced: the new values, told once; no row: everything off.
    auto nuove = std::make_unique<TR_Personalizzazioni>(core::tstrUpdate, &db.db());
    nuove->SetTIT_SOPR(u"Nuovo"_qs);
    const int prima = cambi;
    records::SostituisciPersonalizzazioniCorrenti(std::move(nuove));
    EXPECT_EQ(cambi, prima + 1);
    EXPECT_EQ(studio.GetTIT_SOPR(), u"Nuovo"_qs);
    // With no current row the getters still answer, with empty texts and zero, so readers need no
    // check of their own.
    records::SostituisciPersonalizzazioniCorrenti(nullptr);
    EXPECT_EQ(studio.GetTIT_SOPR(), QString());
    EXPECT_EQ(studio.GetTIPO_OFFICE(), 0);
    // The object is about to be destroyed, and core must not keep its address.
    core::RegistraPersonalizzazioniStudio(nullptr);
}

TEST(Personalizzazioni, PortalValuesInTheClearGoThroughTheirComplementedForm)
{
    // No database is involved, because the conversion happens in the setters and getters.
    TR_Personalizzazioni p(core::tstrInsert);
    p.SetPOR_URLInChiaro(u"https://portale.example/àè"_qs);
    p.SetPOR_PATInChiaro(u"/servizio"_qs);
    p.SetPOR_IDUInChiaro(u"1234567"_qs);
    p.SetPOR_CARInChiaro(u"cartella"_qs);
    p.SetPOR_SFTInChiaro(u"ftp.example"_qs);
    p.SetPOR_UFTInChiaro(u"ftputente"_qs);
    p.SetPOR_CFTInChiaro(u"/in"_qs);
    // The plain getter returns the complemented text, which is the form the table keeps. Code that
    // shows a value to a user has to call the InChiaro getter instead.
    EXPECT_EQ(p.GetPOR_URL(), core::InvertiTestoCp1252(u"https://portale.example/àè"_qs));
    EXPECT_EQ(p.GetPOR_CFT(), core::InvertiTestoCp1252(u"/in"_qs));
    // The seven texts all differ, so a getter that read another field would return the wrong one.
    // The accented letters in the address check that the conversion is reversible beyond ASCII.
    const QStringList chiari = {p.GetPOR_URLInChiaro(), p.GetPOR_PATInChiaro(), p.GetPOR_IDUInChiaro(),
                                p.GetPOR_CARInChiaro(), p.GetPOR_SFTInChiaro(), p.GetPOR_UFTInChiaro(),
                                p.GetPOR_CFTInChiaro()};
    EXPECT_EQ(chiari, (QStringList{u"https://portale.example/àè"_qs, u"/servizio"_qs, u"1234567"_qs, u"cartella"_qs,
                                   u"ftp.example"_qs, u"ftputente"_qs, u"/in"_qs}));
}

} // namespace
} // namespace vorkan::test
