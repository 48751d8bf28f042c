/*
 * Drives the employee window from outside, as a user would: a test fills its controls, raises the
 * signals a user's actions would raise, then compares the window, the recorded messages and the
 * database rows. A test starts from a record, new or loaded, builds the window on it and loads the
 * window before touching a control. The window works on the caller's record, so code, state and
 * dates can be read back from that record after a save. Where a call opens a modal dialog it
 * blocks, so the handler that answers it is set up first, in a scope that ends with the call.
 */
#include "core/base/date.h"
#include "core/db/script.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "forms/registry/tests/sudialogo.h"
#include "tests/support/controllolayout.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

// Builds the records, fills the window and counts an employee's rows for the tests below. The base
// class loads the data set, so a test starts with two employees, 7 and 8, and a stored third makes
// the count 3.
class FinestraDipendente : public test::ProvaDipendente
{
protected:
    // A new employee of company 1, department 4.
    std::unique_ptr<TR_Dipendente> Nuovo()
    {
        // Insert state marks the record as not stored yet: its code stays 0 until a save gives it
        // one.
        auto d = std::make_unique<TR_Dipendente>(core::tstrInsert, db());
        d->SetCOD_AZI(1);
        d->SetCOD_REP(4);
        return d;
    }
    // Loads a stored employee through the list class and takes the row out of the list, so the
    // caller owns it after the list is gone. The code must exist: the expectation does not stop
    // the function, and front() needs at least one row.
    std::unique_ptr<TR_Dipendente> Carica(int codice)
    {
        TRL_Dipendente lista(db());
        core::TFiltroDipendente filtro;
        filtro.SetCodice(codice);
        EXPECT_TRUE(lista.Carica(filtro, {}, true));
        auto righe = lista.Rilascia();
        return std::unique_ptr<TR_Dipendente>(static_cast<TR_Dipendente *>(righe.front().release()));
    }
    // A new employee's data, with the main job role 1 and a programme, a risk and a
    // vaccination of his own.
    static void Compila(TF_Dipendente &f)
    {
        // setText does not raise the exit signal, so it is emitted by hand once both names are in;
        // that is what builds the full name "Rossi Mario".
        f.MLE_Cognome->setText(u"Rossi"_qs);
        f.MLE_Nome->setText(u"Mario"_qs);
        emit f.MLE_Nome->Uscita();
        f.MLDTE_DatAss->ImpostaData(QDate(2021, 2, 1));
        f.FR_Dipendente_Storico1->MLE_ComRes->setText(u"CAGLIARI"_qs);
        f.FR_Dipendente_Storico1->MLCB_Mansione->setCurrentIndex(
            f.FR_Dipendente_Storico1->MLCB_Mansione->findText(u"(*) SALDATORE"_qs));
        // The combo's exit signal is not emitted here, so no question about the protocol appears.
        // The role is set on the protocol tab directly and the department's rows for role 1 are
        // merged in: exams 100 and 101, risk 5 and vaccination T.
        f.TS_PSS_Rischi->Mansioni()[0] = 1;
        f.TS_PSS_Rischi->UnisciReparto({1, 0, 0}, TFR_ProtocolloDipendente::Tutte);
    }
    // Runs statements on the window's own connection (triggers included).
    void EseguiSuModulo(const QString &script)
    {
        for (const QString &s : core::DividiScript(script))
            (void)db()->Esegui(s);
    }
    // Counts the employee's own rows as history|programme|risks|vaccinations. An employee filled
    // by Compila gives "1|2|1|1": one history row, exams 100 and 101, risk 5, vaccination T. A
    // doubled insert would show as a higher number.
    QString Propri(int codice)
    {
        const QString c = QString::number(codice);
        return Tabella(u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = "_qs + c) + u'|'
            + Tabella(u"SELECT COUNT(*) FROM DIP_PRG_SRV_SAN WHERE COD_DIP = "_qs + c) + u'|'
            + Tabella(u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_DIP = "_qs + c) + u'|'
            + Tabella(u"SELECT COUNT(*) FROM DIP_VAC WHERE COD_DIP = "_qs + c);
    }
};

TEST_F(FinestraDipendente, NewEmployeeIsStoredWithHistoryAndOwnRows)
{
    auto d = Nuovo();
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    // Layout of a new employee.
    EXPECT_FALSE(f.PC_Dipendente->isTabVisible(f.PC_Dipendente->indexOf(f.TS_DatiStorico)));
    // The window is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the control would appear once its window does.
    EXPECT_FALSE(f.E_Codice->isVisibleTo(&f));
    EXPECT_TRUE(f.FR_Dipendente_Storico1->isVisibleTo(&f));
    EXPECT_EQ(f.E_Codice->text(), u"0"_qs);
    // The job roles with a programme in the department come first, marked.
    const QComboBox *mansioni = f.FR_Dipendente_Storico1->MLCB_Mansione;
    // findText returns -1 when no entry matches, so zero or more means the marked role is in the
    // list.
    EXPECT_GE(mansioni->findText(u"(*) IMPIEGATO"_qs), 0);
    // AUTISTA, role 4, has no programme in department 4, so it carries no mark and comes after the
    // marked roles.
    EXPECT_GT(mansioni->findText(u"AUTISTA"_qs), mansioni->findText(u"(*) SALDATORE"_qs));

    Compila(f);
    EXPECT_EQ(f.MLE_Nominativo->text(), u"Rossi Mario"_qs);
    EXPECT_EQ(f.MLE_MansioneIntestazione->text(), u"(*) SALDATORE"_qs);
    // Taken just before the confirmation, so the later comparison counts what this one save adds
    // to the table: a single row, though the save writes to several tables.
    const qint64 giornale = t.Conta(u"GIORNALE"_qs);
    f.I_ConfermaClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const int codice = d->GetCOD_DIP();
    // The save writes the new code into the caller's record. It must be neither the unsaved 0 nor
    // that of employee 7, who belongs to the same company.
    ASSERT_GT(codice, 0);
    ASSERT_NE(codice, 7);
    EXPECT_EQ(Tabella(u"SELECT NOM_DIP, COGNOME, NOME, COD_AZI, COD_REP FROM DIPENDENTI WHERE COD_DIP = "_qs
                      + QString::number(codice)),
              u"Rossi Mario,Rossi,Mario,1,4"_qs);
    EXPECT_EQ(t.Conta(u"GIORNALE"_qs), giornale + 1);
    // The first history row of a new employee is dated 01/01/1900, not the hiring date of 1
    // February 2021 that Compila enters.
    EXPECT_EQ(Tabella(u"SELECT DAT_STO, COD_AZI, MANSION, COM_DIP FROM DIP_STORICO WHERE COD_DIP = "_qs
                      + QString::number(codice)),
              u"01/01/1900,1,1,CAGLIARI"_qs);
    // These are the department's rows, not the job role's general ones: for role 1 and exam 100
    // the department has periodicity 1, while MANSIONI_ESAMI_SCADENZE has 2. A 2 here would mean
    // the wrong source was copied.
    EXPECT_EQ(Tabella(u"SELECT COD_ESA, COD_SCA, TIP_VIM, COD_AZI FROM DIP_PRG_SRV_SAN WHERE COD_DIP = "_qs
                      + QString::number(codice) + u" ORDER BY COD_ESA"_qs),
              u"100,1,P,1;101,5,R,1"_qs);
    // Value, exposure time and note come over from the department's risk row, not just the risk
    // code.
    EXPECT_EQ(Tabella(u"SELECT COD_RIS, VAL_RIS, VAL_TEM, NOT_RIS FROM DIP_RIS WHERE COD_DIP = "_qs
                      + QString::number(codice)),
              u"5,85,4,rumore"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, TIP_OBB FROM DIP_VAC WHERE COD_DIP = "_qs + QString::number(codice)),
              u"T,O"_qs);
}

// Leaving the main role's combo opens a dialog that asks where to take the protocol from, while a
// secondary role raises a plain question through the message recorder.
TEST_F(FinestraDipendente, NewEmployeeJobRoleComboImportsTheProtocol)
{
    auto d = Nuovo();
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    TFR_Dipendente_Storico *frame = f.FR_Dipendente_Storico1;
    frame->MLCB_Mansione->setCurrentIndex(frame->MLCB_Mansione->findText(u"(*) MAGAZZINIERE"_qs));
    {
        // The emit below does not return until the dialog closes, so the timer has to exist before
        // it. The handler presses the button captioned "Reparto", and the block's end drops the
        // timer before the next steps.
        const auto timer = test::SuiModali({[](QWidget *w) { test::PulsanteModale(w, u"Reparto"_qs)->click(); }});
        emit frame->MLCB_Mansione->Uscita();
    }
    // The role chosen in the combo has reached the protocol tab, and its one exam in department 4,
    // number 103, fills the first row.
    EXPECT_EQ(f.TS_PSS_Rischi->Mansioni()[0], 3);
    EXPECT_EQ(f.TS_PSS_Rischi->ASG_PrgSrvSan->item(0, 0)->text(), u"ECG"_qs);
    // Leaving it again unchanged asks nothing; a first further role asks to merge.
    emit frame->MLCB_Mansione->Uscita();
    // The answer must be set before the signal, because the question is asked while the signal is
    // handled.
    messaggi.ImpostaRisposta(core::mbNo);
    frame->MLCB_MansioneSecondaria1->setCurrentIndex(frame->MLCB_MansioneSecondaria1->findText(u"(*) IMPIEGATO"_qs));
    emit frame->MLCB_MansioneSecondaria1->Uscita();
    EXPECT_EQ(f.MLE_MansioneIntestazione->text(), u"(*) MAGAZZINIERE, (*) IMPIEGATO"_qs);
    // Answering No declines the merge but not the role: the secondary role 2 still takes the
    // second place, and the empty third place stays 0.
    EXPECT_EQ(f.TS_PSS_Rischi->Mansioni(), (services::MansioniDipendente{3, 2, 0}));
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(messaggi.Testi().last().startsWith(u"La mansione secondaria 1 è stata cambiata"_qs));
}

// Confirms with neither hiring date nor main role, first answering No and then Sì to the same
// questions.
TEST_F(FinestraDipendente, NewEmployeeQuestionsAtConfirmation)
{
    auto d = Nuovo();
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    f.MLE_Nominativo->setText(u"Bianchi Luca"_qs);
    // No main job role: "No" keeps the window open, and nothing is written or told.
    messaggi.ImpostaRisposta(core::mbNo);
    f.I_ConfermaClick();
    EXPECT_NE(f.result(), QDialog::Accepted);
    // Both questions are asked even though the first was answered No: declining today's date does
    // not stop the confirmation, declining to go on without the role does.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"La data assunzione non è stata inserita."_qs));
    EXPECT_TRUE(messaggi.Testi()[1].startsWith(u"Informazioni sulla Residenza, Mansione e/o Dottore"_qs));
    EXPECT_TRUE(core::IsDataZero(f.MLDTE_DatAss->LeggiData()));
    // Still just employees 7 and 8 of the data set.
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);

    // "Sì" to both: today is the hiring date and the employee is stored.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    f.I_ConfermaClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.MLDTE_DatAss->LeggiData(), QDate::currentDate());
    // The accepted date has to reach the record as well as the box, since the record is what gets
    // stored.
    EXPECT_EQ(d->GetDAT_ASS(), QDate::currentDate());
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 3);
}

// A save leaves the window open on a record that now exists, so each later save or confirmation
// must update the rows already written instead of inserting them again.
TEST_F(FinestraDipendente, SaveThenConfirmStoresEachRowOnce)
{
    auto d = Nuovo();
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    Compila(f);
    f.PSB_SalvaAziendaClick();
    const int codice = d->GetCOD_DIP();
    ASSERT_GT(codice, 0) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(f.E_Codice->text(), QString::number(codice));
    EXPECT_TRUE(f.E_Codice->isVisibleTo(&f));
    EXPECT_EQ(Propri(codice), u"1|2|1|1"_qs);
    // A change of the frame after the first save reaches the one initial row.
    f.FR_Dipendente_Storico1->MLE_ComRes->setText(u"SASSARI"_qs);
    f.PSB_SalvaAziendaClick();
    f.I_ConfermaClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Two employees from the data set plus this one, after two saves and a confirmation.
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 3);
    EXPECT_EQ(Propri(codice), u"1|2|1|1"_qs);
    // The query has no date filter, so a second history row would add its own value to the result.
    // A bare "SASSARI" shows that the row first written with CAGLIARI was updated.
    EXPECT_EQ(Tabella(u"SELECT COM_DIP FROM DIP_STORICO WHERE COD_DIP = "_qs + QString::number(codice)), u"SASSARI"_qs);
}

TEST_F(FinestraDipendente, AFailedSaveChangesNothingAndKeepsTheWindowOpen)
{
    // Makes each insert into DIP_RIS fail, so the save breaks on a dependent table and the
    // employee row must go too. SET TERM changes the terminator, so the semicolons inside the
    // trigger's body do not cut the statement short.
    EseguiSuModulo(uR"SQL(
CREATE EXCEPTION RISCHIO_VIETATO 'rischio vietato';
SET TERM ^ ;
CREATE TRIGGER DIP_RIS_VIETA FOR DIP_RIS BEFORE INSERT AS
BEGIN
  EXCEPTION RISCHIO_VIETATO;
END^
SET TERM ; ^
)SQL"_qs);
    // Joins the row counts of the tables a save may touch, so one comparison shows whether
    // anything was left behind.
    const auto conteggi = [&] {
        QStringList c;
        for (const char *tabella : {"DIPENDENTI", "GIORNALE", "DIP_STORICO", "DIP_PRG_SRV_SAN", "DIP_RIS", "DIP_VAC"})
            c << QString::number(t.Conta(QString::fromLatin1(tabella)));
        return c.join(u',');
    };
    const QString prima = conteggi();
    auto d = Nuovo();
    bool aperta = false;
    {
        // Runs inside the window's modal loop, while ApriDipendente below is still waiting.
        // Visibility is read between the failed save and the cancel, because the cancel closes the
        // window.
        const auto timer = test::SuiModali({[&](QWidget *w) {
            auto *f = qobject_cast<TF_Dipendente *>(w);
            ASSERT_TRUE(f);
            Compila(*f);
            f->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
            aperta = f->isVisible();
            f->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
        }});
        // False means the window closed without storing the employee.
        EXPECT_FALSE(ApriDipendente(*d, false));
    }
    EXPECT_TRUE(aperta);
    EXPECT_EQ(conteggi(), prima);
    // The failed save, then the question of the close with changes, answered No.
    ASSERT_GE(messaggi.Messaggi().size(), 2);
    // The close question is the last message, so the save's error is the one before it.
    const auto &errore = messaggi.Messaggi().at(messaggi.Messaggi().size() - 2);
    EXPECT_EQ(errore.testo, u"Errore durante la memorizzazione dei dati."_qs);
    EXPECT_TRUE(errore.dettagli.contains(u"rischio vietato"_qs)) << errore.dettagli.toStdString();
    EXPECT_EQ(messaggi.Messaggi().last().testo, FinestraRecord::DomandaModifiche);
    // The record is new again.
    EXPECT_EQ(d->GetStato(), core::tstrInsert);
    EXPECT_EQ(d->GetCOD_DIP(), 0);

    // Without the trigger the same window stores everything once.
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    Compila(f);
    f.I_ConfermaClick();
    // The trigger is still there, so this confirmation fails as well. The same window is then
    // confirmed again with the trigger gone, which shows that its lists survive a failed attempt
    // and are written once.
    ASSERT_EQ(f.result(), QDialog::Rejected);
    EseguiSuModulo(u"DROP TRIGGER DIP_RIS_VIETA;"_qs);
    f.I_ConfermaClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(Propri(d->GetCOD_DIP()), u"1|2|1|1"_qs);
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 3);
}

// A window opened with a list missing could later save that list as empty and lose the stored
// rows. The opening must therefore stop with one error naming the list.
TEST_F(FinestraDipendente, AListThatDoesNotLoadKeepsTheWindowShutAndTheStoredRowsUntouched)
{
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (7, 1, '01/01/1900', 3);\n"
             u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (7, 1, 102, 1, '');\n"
             u"INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (7, 'T', 'O', 1)"_qs);
    // RDB$DATABASE is Firebird's one-row system table, so the three counts come back as a single
    // line.
    const QString righe = u"SELECT (SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 7),"
                          u" (SELECT COUNT(*) FROM DIP_PRG_SRV_SAN WHERE COD_DIP = 7),"
                          u" (SELECT COUNT(*) FROM DIP_VAC WHERE COD_DIP = 7) FROM RDB$DATABASE"_qs;
    ASSERT_EQ(Tabella(righe), u"1,1,1"_qs);
    // The record is loaded before the table is broken, so the failure can come only from opening
    // the window.
    auto d = Carica(7);
    // The vaccinations are the last list read: the history and the programme loaded. A
    // column that cannot be computed makes every read of a row fail.
    EseguiSuModulo(u"ALTER TABLE DIP_VAC ADD ROTTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    bool aperta = false;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            // Reached only if the window opens after all. It notes the fact and closes the window,
            // so the test fails instead of waiting forever in the modal loop.
            if (auto *f = qobject_cast<TF_Dipendente *>(w)) {
                aperta = true;
                f->done(QDialog::Rejected);
            }
        });
        EXPECT_FALSE(ApriDipendente(*d, false));
    }
    EXPECT_FALSE(aperta);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi().at(0).testo.contains(u"\"Vaccinazioni\""_qs));
    EXPECT_FALSE(messaggi.Messaggi().at(0).dettagli.isEmpty());
    // The broken column is dropped first, so that the table is whole again when its rows are
    // counted.
    EseguiSuModulo(u"ALTER TABLE DIP_VAC DROP ROTTO"_qs);
    EXPECT_EQ(Tabella(righe), u"1,1,1"_qs);
}

TEST_F(FinestraDipendente, TheFiscalCodeShowsWhole)
{
    auto d = Carica(7);
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    f.MLE_CodFis->setText(u"MRTMTT25D09Z404W"_qs);
    // The box gets its real width when the window is shown and laid out; measuring before that
    // would use a provisional size.
    f.show();
    const QLineEdit *e = f.MLE_CodFis;
    // The text against the box's inside, less the frame and the cursor's margins.
    const int interno = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
    EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), interno);
}

// A new employee (the history frame shown on the first tab) and a stored one, every tab at the
// size the window opens at.
TEST_F(FinestraDipendente, EveryTabKeepsItsRowsWholeAtTheOpeningSize)
{
    // The two kinds of employee show different tabs and frames, so both layouts are measured. The
    // trace names the pass in which a check failed.
    for (const bool nuovo : {true, false}) {
        SCOPED_TRACE(nuovo ? "nuovo" : "memorizzato");
        auto d = nuovo ? Nuovo() : Carica(7);
        TF_Dipendente f(*d);
        ASSERT_TRUE(f.Carica());
        EXPECT_TRUE(test::LayoutSchedeCorretto(&f, f.findChild<QTabWidget *>(u"PC_Dipendente"_qs)));
    }
}

// The protocol tab holds its own rows, so a row added there has to mark the whole window as
// changed, or closing would drop it without a question.
TEST_F(FinestraDipendente, AChangeOfTheProtocolTabIsAChangeOfTheWindow)
{
    auto d = Carica(7);
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    // A cancelled row dialog changes nothing.
    {
        // Cancels the row dialog as soon as it appears; the click below returns once it is closed.
        const auto timer = test::SulDialogo<TF_PrgSrvSan>([](TF_PrgSrvSan &r) { r.reject(); });
        f.TS_PSS_Rischi->SB_AddPrgSrvSanClick();
    }
    EXPECT_FALSE(f.Modificata());
    {
        const auto timer = test::SulDialogo<TF_PrgSrvSan>([](TF_PrgSrvSan &r) {
            r.MLCB_Esame->setCurrentIndex(r.MLCB_Esame->findText(u"VISITA MEDICA"_qs));
            r.MLCB_Periodicita->setCurrentIndex(r.MLCB_Periodicita->findText(u"ANNUALE"_qs));
            r.I_Conferma->click();
        });
        f.TS_PSS_Rischi->SB_AddPrgSrvSanClick();
    }
    EXPECT_TRUE(f.Modificata());
    // A close asks about the change; "Annulla" keeps the window open.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbAnnulla);
    // The window must be on screen first, otherwise the visibility check after the refused close
    // would prove nothing.
    f.show();
    f.reject();
    EXPECT_EQ(messaggi.Testi(), QStringList{FinestraRecord::DomandaModifiche});
    EXPECT_TRUE(f.isVisible());
}

TEST_F(FinestraDipendente, StoredEmployeeFieldsAndHistoryTab)
{
    // Firebird reads dates with slashes as month/day/year: '05/02/2019' is 2 May, which the window
    // shows as 02/05/2019.
    t.Esegui(uR"SQL(
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, ULT_DES_MAN, IND_DIP, COM_DIP, PRO_DIP, CAP_DIP,
  TIP_LAV, DET_TIP_LAV, NUM_DOC, DOC_DT_RIL, MED_CUR, MED_COM, MED_PRV, MED_TEL)
  VALUES (7, 1, '01/01/2022', 1, 2, 'capo', 'Via Roma 1', 'CAGLIARI', 'CA', '09100', 1, 1, 'AB123', '05/02/2019',
  'Dr. Melis', 'QUARTU', 'CA', '070111');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (7, 1, '01/01/1900', 3);
)SQL"_qs);
    auto d = Carica(7);
    TF_Dipendente f(*d);
    ASSERT_TRUE(f.Carica());
    // Surname and name from NOM_DIP; no birth date, no age.
    EXPECT_EQ(f.MLE_Cognome->text(), u"PISU"_qs);
    EXPECT_EQ(f.MLE_Nome->text(), u"ANNA"_qs);
    EXPECT_EQ(f.L_Eta->text(), u"Età: "_qs);
    // The reverse of a new employee: the history tab appears and the entry frame is hidden.
    EXPECT_TRUE(f.PC_Dipendente->isTabVisible(f.PC_Dipendente->indexOf(f.TS_DatiStorico)));
    EXPECT_FALSE(f.FR_Dipendente_Storico1->isVisibleTo(&f));

    // The newest row in the labels, every row in the grid.
    EXPECT_EQ(f.L_Mansione_Dati->text(), u"SALDATORE, IMPIEGATO (capo)"_qs);
    EXPECT_EQ(f.MLE_MansioneIntestazione->text(), f.L_Mansione_Dati->text());
    EXPECT_EQ(f.L_Residenza_Dati->text(), u"Via Roma 1 - CAGLIARI (CA) - 09100"_qs);
    // The inserted history row has no domicile, which must give an empty label without stray
    // separators.
    EXPECT_EQ(f.L_Domicilio_Dati->text(), QString());
    EXPECT_EQ(f.L_Documento_Dati->text(), u" Nr. AB123 il 02/05/2019"_qs);
    EXPECT_EQ(f.L_Contratto_Dati->text(), u"TEMPO PIENO - TURNI"_qs);
    EXPECT_EQ(f.L_MedicoCurante_Dati->text(), u"Dr. Melis - QUARTU (CA) - Tel. 070111"_qs);
    // Taken from the 2022 row: main role 1, first secondary role 2, no further one. The 1900 row's
    // role 3 appears just in the grid.
    EXPECT_EQ(f.TS_PSS_Rischi->Mansioni(), (services::MansioniDipendente{1, 2, 0}));
    ASSERT_EQ(f.ASG_DipStorico->columnCount(), 18);
    ASSERT_EQ(f.ASG_DipStorico->rowCount(), 2);
    // The grid runs from newest to oldest, so row 0 is 2022 and row 1 is 1900. Its role column
    // leaves out the "capo" that the label adds in brackets.
    EXPECT_EQ(f.ASG_DipStorico->item(0, 0)->text(), u"01/01/2022"_qs);
    EXPECT_EQ(f.ASG_DipStorico->item(0, 1)->text(), u"SALDATORE, IMPIEGATO"_qs);
    EXPECT_EQ(f.ASG_DipStorico->item(0, 9)->text(), u"TEMPO PIENO"_qs);
    EXPECT_EQ(f.ASG_DipStorico->item(1, 1)->text(), u"MAGAZZINIERE"_qs);

    // A fiscal code shared with an employee of another company is told and kept.
    f.ControllaCodiceFiscale();
    // The match is employee 8. The details give name, company, department and state, here state 2,
    // LICENZIATO.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! Sono presenti altri dipendenti con il medesimo "
                                               u"codice fiscale."_qs));
    EXPECT_EQ(messaggi.Messaggi()[0].dettagli, u"PISU ANNA Azienda Cantieri Liguri Reparto Uffici (LICENZIATO)"_qs);
    EXPECT_EQ(f.MLE_CodFis->text(), u"PSINNA80E60F979X"_qs);

    // A leaving state offers today as the leaving date.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    f.MLCB_StatoDip->setCurrentIndex(f.MLCB_StatoDip->findText(u"LICENZIATO"_qs));
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand.
    emit f.MLCB_StatoDip->activated(f.MLCB_StatoDip->currentIndex());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Vuoi impostare la data di licenziamento alla data odierna?"_qs});
    EXPECT_EQ(f.MLDTE_DatLic->LeggiData(), QDate::currentDate());

    // A birth town with one municipality of that name: Italian, with its province.
    ASSERT_EQ(Tabella(u"SELECT COUNT(*) FROM COMUNI WHERE DESCRIZ = 'NUORO'"_qs), u"1"_qs);
    f.MLE_ComNas->setText(u"NUORO"_qs);
    emit f.MLE_ComNas->Uscita();
    EXPECT_EQ(f.MLE_Nazionalita->text(), u"ITALIANA"_qs);
    EXPECT_EQ(f.MLE_ProvNas->text(), u"NU"_qs);

    // A date box holding no valid date stores none.
    f.MLDTE_DtScad1Visita->setText(u"31/02/2021"_qs);
    // Confirming rewrites the stored rows once.
    messaggi.Pulisci();
    f.I_ConfermaClick();
    ASSERT_EQ(f.result(), QDialog::Accepted) << messaggi.Messaggi().value(0).dettagli.toStdString();
    // Both history rows are still there and not doubled, and the employee gained no programme,
    // risk or vaccination rows.
    EXPECT_EQ(Propri(7), u"2|0|0|0"_qs);
    // Employee 7 was inserted with just NOM_DIP. Surname and name, split when the window loaded,
    // are now stored in their own columns, with the new state and leaving date.
    EXPECT_EQ(Tabella(u"SELECT COGNOME, NOME, STATO, DAT_LIC FROM DIPENDENTI WHERE COD_DIP = 7"_qs),
              u"PISU,ANNA,2,"_qs + QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
    // 31 February does not exist, so the box yields the zero date, and the confirmation goes
    // through all the same.
    EXPECT_TRUE(core::IsDataZero(d->GetDAT_SCAD_1V()));
}

} // namespace
