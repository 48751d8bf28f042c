/*
 * Drives the visit import window against a temporary archive, from a real xlsx file on disk to the
 * rows written in the database. The fixture seeds one company, department, employee and doctor, so
 * a sheet row either matches these or gets marked. Foglio and Riga build the workbook,
 * CaricaFoglio loads it, and the recorders of the fixture keep the messages and opened paths that
 * the tests read back. Loading has to come first, because the import button is enabled only while
 * a sheet is loaded.
 */
#include "documents/output/office/excel.h"
#include "exchange/importavisitevernaqua.h"
#include "exchange/widgets/f_importavisitevernaqua.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using test::InstallazioneDiProva;

// The settings are global state: the constructor loads them after the seed rows are in, the
// destructor empties them. The archive comes from the base class, so it is already usable in the
// constructor's body.
class FinestraImportaVisiteVernaqua : public test::ProvaSuArchivio
{
protected:
    FinestraImportaVisiteVernaqua()
    {
        records::RegistraModuliEsami();
        inst.ImpostaRoot(inst.Cartella());
        // These are the only names the sheets below count on finding: ALFA SPA, OFFICINA, ROSSI
        // MARIO and the exam VISITA MEDICA. Renaming one here turns the good row of the tests into
        // a marked one.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, 'ESAMI', 501, 'VISITA MEDICA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SPA');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (11, 'OFFICINA', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (900, 1, 11, 'ROSSI MARIO');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Bianchi');
)SQL"_qs);
        // The settings row the start loads for the run.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    // Runs even when an ASSERT ended the test early, so the loaded settings do not reach the next
    // test.
    ~FinestraImportaVisiteVernaqua() override { test::SvuotaPersonalizzazioni(); }

    // The other program's sheet: a header of 27 columns, then the rows.
    QString Foglio(const QList<QStringList> &righe)
    {
        // The checks in here are EXPECT because a fatal ASSERT needs a function returning void.
        // The path is therefore returned even when a step failed.
        documents::TExcel excel;
        EXPECT_TRUE(excel.CreaNuovo());
        QList<QStringList> celle;
        QStringList intestazione;
        for (int c = 0; c < 27; ++c)
            intestazione << u"Colonna "_qs + QString::number(c + 1);
        // The header takes the first row, so righe[n] lands in grid row n + 1: the second row
        // passed, index 1, is read back as grid row 2.
        celle << intestazione;
        for (const QStringList &riga : righe) {
            QStringList testi;
            // A leading apostrophe is the spreadsheet way to force text, so 15/03/2023 stays as
            // typed instead of turning into a date. It is not part of the value read back. Empty
            // values get none, otherwise the cell would no longer be empty.
            for (const QString &v : riga)
                testi << (v.isEmpty() ? v : u'\'' + v);
            celle << testi;
        }
        EXPECT_TRUE(excel.ScriviRighe(1, 1, celle));
        // The name is fixed, so a second call in the same test writes to the same path.
        const QString file = inst.Cartella() + u"visite.xlsx"_qs;
        EXPECT_TRUE(excel.SalvaConNome(file)) << excel.GetErrore().toStdString();
        return file;
    }
    // Takes zero-based columns, which must stay below 27. Columns not named remain empty strings,
    // and a column given twice keeps its last value.
    static QStringList Riga(std::initializer_list<std::pair<int, QString>> celle)
    {
        QStringList riga(27);
        for (const auto &[colonna, valore] : celle)
            riga[colonna] = valore;
        return riga;
    }

    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
};

// The real chooser cancelled: no sheet is loaded and nothing is said.
TEST_F(FinestraImportaVisiteVernaqua, LaSceltaAnnullataNonCaricaNulla)
{
    TF_ImportaVisiteVernaqua f;
    {
        // The prepared answer is held by this object and ends with the block, so it covers this
        // click alone. The empty answer plays the cancel.
        const auto risposta = test::RispondiFile({});
        f.PSB_NuovaAziendaClick();
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(f.Visite().rowCount(), 0);
    EXPECT_FALSE(f.PSB_ImportaVisite->isEnabled());
}

// One window goes through loading, marking, the error list, a refused import and a good one. Each
// step builds on the state left by the one before, so they cannot be reordered.
TEST_F(FinestraImportaVisiteVernaqua, CaricaSegnaEImporta)
{
    TF_ImportaVisiteVernaqua f;
    EXPECT_EQ(f.windowTitle(), u"Importa Visite"_qs);
    // The seed adds one doctor, and the other entry is not a doctor: the import further down is
    // refused until Dr. Bianchi is picked.
    EXPECT_EQ(f.MLCB_Medici->count(), 2);
    EXPECT_FALSE(f.PSB_ImportaVisite->isEnabled());
    EXPECT_TRUE(test::LayoutCorretto(&f));

    // Of the four rows the first matches the archive, the second has an unknown company and
    // nothing else, the third an unknown employee with a tax code, the fourth an unknown employee
    // without company, without tax code and with an unreadable date.
    f.CaricaFoglio(Foglio({
        Riga({{cvAzienda, u"ALFA SPA"_qs},
              {cvReparto, u"OFFICINA"_qs},
              {cvNominativo, u"ROSSI MARIO"_qs},
              {cvEsame, u"VISITA MEDICA"_qs},
              {cvDataVisita, u"15/03/2023"_qs}}),
        Riga({{cvAzienda, u"SCONOSCIUTA"_qs}}),
        Riga({{cvAzienda, u"ALFA SPA"_qs},
              {cvReparto, u"OFFICINA"_qs},
              {cvNominativo, u"VERDI ANNA"_qs},
              {cvCodiceFiscale, u"VRDNNA80A41F205Z"_qs},
              {cvEsame, u"VISITA MEDICA"_qs},
              {cvDataVisita, u"15/03/2023"_qs}}),
        Riga({{cvReparto, u"OFFICINA"_qs},
              {cvNominativo, u"NERI LUCA"_qs},
              {cvEsame, u"VISITA MEDICA"_qs},
              {cvDataVisita, u"non è una data"_qs}}),
    }));
    EXPECT_TRUE(f.PSB_ImportaVisite->isEnabled());
    EXPECT_TRUE(f.L_Errori->isVisibleTo(&f));
    // SCONOSCIUTA counts under Azienda, VERDI ANNA and NERI LUCA under Dipendente: 1 + 2 = 3. The
    // row without an employee name adds nothing to Dipendente, and the bad date is in neither
    // count.
    EXPECT_EQ(f.L_Errori->text(), u"Errori : 3 ( Azienda:1, Dipendente:2 )"_qs);
    // The mark is a number under the icon role, 1 for a cell that found no match. A cell with no
    // mark at all also reads as 0 through toInt.
    const auto segnata = [&](int r, int c) { return f.Visite().Dato(r, c, TF_ImportaVisiteVernaqua::RuoloIcona); };
    // Grid row 0 is the sheet's header.
    EXPECT_EQ(f.Visite().Testo(0, cvAzienda), u"Colonna 1"_qs);
    EXPECT_EQ(segnata(2, cvAzienda).toInt(), 1);
    EXPECT_EQ(segnata(3, cvNominativo).toInt(), 1);
    EXPECT_EQ(segnata(1, cvNominativo).toInt(), 0);

    // The label opens a text file with one line for each unmatched employee, name and tax code.
    // NERI LUCA has no code, so his line stops after the dash; the unknown company is not listed.
    f.L_ErroriClick();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(aperture.Percorsi().front()),
              QByteArray("VERDI ANNA - VRDNNA80A41F205Z\r\nNERI LUCA - "));

    messaggi.Pulisci();
    f.PSB_ImportaVisiteClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato impostato il medico che ha eseguito le visite."_qs});
    // The refusal comes before any row is processed, so the outcome grid is still empty.
    EXPECT_EQ(f.Esito().rowCount(), 0);

    messaggi.Pulisci();
    f.MLCB_Medici->setCurrentText(u"Dr. Bianchi"_qs);
    f.PSB_ImportaVisiteClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TS_Log);
    // Each outcome becomes its mark, a space and its text, so a single string checks both: 0 goes
    // with an inserted visit, 1 with an error.
    QStringList esiti;
    for (int r = 0; r < f.Esito().rowCount(); ++r)
        esiti << f.Esito().Dato(r, 0, TF_ImportaVisiteVernaqua::RuoloIcona).toString() + u' ' + f.Esito().Testo(r, 1);
    EXPECT_TRUE(esiti.contains(u"0 Visita VISITA MEDICA inserita."_qs)) << esiti.join(u'\n').toStdString();
    EXPECT_TRUE(esiti.contains(u"1 ERRORE!!! Data visita non valida : non è una data"_qs));
    EXPECT_TRUE(QFileInfo::exists(f.FileLog()));
    // One journal row stands for the whole run, although the sheet has four rows.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 19"_qs).toInt64(), 1);
    // The doctor picked in the combo ends up in FIRMA; MIN brings the visits down to one value.
    EXPECT_EQ(t.Scalare(u"SELECT MIN(FIRMA) FROM VISITE"_qs).toString(), u"Dr. Bianchi"_qs);
}

// A sheet that is no readable workbook is named in the message, and leaves the grid empty and
// the import off, even after a good sheet was loaded.
TEST_F(FinestraImportaVisiteVernaqua, UnFoglioGuastoLasciaLaGrigliaVuotaELImportazioneSpenta)
{
    const QString buono = Foglio({Riga({{cvAzienda, u"ALFA SPA"_qs},
                                        {cvReparto, u"OFFICINA"_qs},
                                        {cvNominativo, u"ROSSI MARIO"_qs},
                                        {cvEsame, u"VISITA MEDICA"_qs},
                                        {cvDataVisita, u"15/03/2023"_qs}})});
    // The intact bytes are the raw material of the cases: altered, cut in half, or whole but above
    // the cap.
    const QByteArray intero = InstallazioneDiProva::LeggiFile(buono);
    QByteArray guasto = intero;
    // The entries' compressed bytes altered: their checksums fail.
    for (qsizetype i = guasto.size() / 4; i < guasto.size() / 2; i += 7)
        guasto[i] = char(guasto[i] ^ 0x5A);
    const struct {
        const char *caso;
        QByteArray dati;
        bool limite; // the installation's cap of a workbook in memory below the sheet
    } casi[] = {
        {"damaged", guasto, false},
        {"cut at half", intero.left(intero.size() / 2), false},
        {"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16), false},
        {"empty", QByteArray(), false},
        {"over the cap", intero, true},
    };
    // A name of its own keeps visite.xlsx intact, since every round loads that one first.
    const QString file = inst.Cartella() + u"guasto.xlsx"_qs;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        TF_ImportaVisiteVernaqua f;
        // The good sheet goes in first so that the failed load has rows and an enabled button to
        // clear; on a new window the checks below would pass without any clearing.
        f.CaricaFoglio(buono);
        ASSERT_TRUE(f.PSB_ImportaVisite->isEnabled());
        // The cap is lowered only after the good sheet is in, as it would stop that one too.
        // Nothing raises it again, so this case must stay the last of the list.
        if (c.limite)
            inst.ImpostaRoot(inst.Cartella(), {}, u"<Archivi><ByteMassimiInMemoria>1024</ByteMassimiInMemoria></Archivi>"_qs);
        InstallazioneDiProva::ScriviFile(file, c.dati);
        messaggi.Pulisci();
        f.CaricaFoglio(file);
        // Fatal, because the next line reads the first message.
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi()[0].contains(file)) << messaggi.Testi()[0].toStdString();
        EXPECT_EQ(f.Visite().rowCount(), 0);
        EXPECT_FALSE(f.PSB_ImportaVisite->isEnabled());
        EXPECT_FALSE(f.L_Errori->isVisibleTo(&f));
    }
}
