/*
 * Exercises the employment history of one employee: adding, editing and deleting its rows through
 * the employee form, the import and the work history that follow a changed job role, the services
 * behind them, and the checks of the history dialog. The fixture loads employee 7 into a form. The
 * tests that open a modal window arm its handler before the click, then read the history list, the
 * recorded messages and the tables. History rows live in memory until the form is confirmed, so
 * list and table differ in between. A last test, without a database, covers the list of operation
 * results.
 */
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_risultatooperazioni.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "services/storicodipendente.h"
#include "tests/support/attese.h"
#include "tests/support/controlli.h"
#include "tests/support/visibilitaditest.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

class StoricoDipendente : public test::ProvaDipendente
{
protected:
    StoricoDipendente()
    {
        // The SQL dates are month first, while the form and Tabella give them day first. Visit 30
        // has job role 0, which counts as none, and visit 31 has role 2, so a fill must change the
        // first and spare the second. The previous job ends on 31 December 2021, and the start of
        // the next one is reckoned from that day.
        t.Esegui(uR"SQL(
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, COM_DIP, TIP_LAV) VALUES (7, 1, '01/01/2022', 1, 'CAGLIARI', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, COD_ESA, COD_MAN) VALUES (30, 1, 7, '06/15/2023', 100, 0);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, COD_ESA, COD_MAN) VALUES (31, 1, 7, '06/16/2023', 101, 2);
INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA)
  VALUES (30, 1, '01/01/2015', '12/31/2021', '', 'Vecchia ditta');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (30, 1, 5);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (30, 1, 6);
)SQL"_qs);
        TRL_Dipendente lista(db());
        core::TFiltroDipendente filtro;
        filtro.SetCodice(7);
        // The fatal ASSERT macros cannot be used in a constructor, so a failure here is reported
        // and the code goes on.
        EXPECT_TRUE(lista.Carica(filtro, {}, true));
        // release() detaches the record before the temporary list is destroyed; a plain get()
        // would leave the form with a dangling pointer.
        m_dipendente.reset(static_cast<TR_Dipendente *>(lista.Rilascia().front().release()));
        f = std::make_unique<TF_Dipendente>(*m_dipendente);
        EXPECT_TRUE(f->Carica());
    }
    // Sets the dialog's date and job role and confirms it.
    static std::function<void(QWidget *)> Conferma(const QDate &giorno, const QString &mansione)
    {
        // The arguments are captured by value because the handler runs after Conferma has
        // returned. An invalid date or a null job role leaves what the dialog already shows.
        return [=](QWidget *w) {
            auto *d = qobject_cast<TF_Gestione_Dipendente_Storico *>(w);
            ASSERT_TRUE(d);
            if (giorno.isValid())
                d->MLDTE_DtValidita->ImpostaData(giorno);
            if (!mansione.isNull())
                d->Frame->MLCB_Mansione->setCurrentIndex(
                    d->Frame->MLCB_Mansione->findText(mansione, Qt::MatchEndsWith));
            d->I_Conferma->click();
            // A refused confirmation leaves the dialog open. Cancelling it lets the modal call
            // return, so the test goes on to its checks and does not hang.
            if (d->isVisible())
                d->I_Annulla->click();
        };
    }
    static std::function<void(QWidget *)> Scegli(const QString &pulsante)
    {
        return [=](QWidget *w) {
            QAbstractButton *b = test::PulsanteModale(w, pulsante);
            ASSERT_TRUE(b) << pulsante.toStdString();
            b->click();
        };
    }
    QStringList Date() const
    {
        QStringList d;
        for (int i = 0; i < f->Storico().Conta(); ++i)
            d << f->Storico().Elemento(i)->GetDAT_STO().toString(u"dd/MM/yyyy"_qs);
        return d;
    }

    // Declared before the form built from it, so the form is destroyed first.
    std::unique_ptr<TR_Dipendente> m_dipendente;
    std::unique_ptr<TF_Dipendente> f;
};

TEST_F(StoricoDipendente, RowsAreAddedEditedAndDeletedInTheList)
{
    const QDate oggi = QDate::currentDate();
    // "Sì" to the proposal copies the newest row with today's date; the job role is kept.
    messaggi.ImpostaRisposta(core::mbSi);
    {
        // The handler has to be armed before the click, which opens the dialog and leaves nobody
        // else to close it.
        const auto timer = test::SuiModali({Conferma({}, {})});
        f->SB_AddStoricoClick();
    }
    ASSERT_EQ(f->Storico().Conta(), 2);
    TR_Dip_Storico *copia = f->Storico().Elemento(1);
    EXPECT_EQ(copia->GetDAT_STO(), oggi);
    EXPECT_EQ(copia->GetCOM_DIP(), u"CAGLIARI"_qs);
    EXPECT_EQ(copia->GetMANSION(), 1);
    // The question is recorded like any other message. It is the only one, since a copied row
    // keeps its job role and so triggers no import.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Vuoi che ti vengano proposti in automatico i dati dell'ultima "
                          u"situazione storica del dipendente?"_qs});

    // Editing the first grid row.
    messaggi.Pulisci();
    f->ASG_DipStorico->selectRow(0);
    {
        const auto timer = test::SuiModali({Conferma(QDate(2022, 2, 1), {})});
        f->SB_EditStoricoClick();
    }
    EXPECT_EQ(Date(), (QStringList{u"01/02/2022"_qs, oggi.toString(u"dd/MM/yyyy"_qs)}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    // A delete asks nothing and touches the database only at the save.
    f->ASG_DipStorico->selectRow(0);
    f->SB_DelStoricoClick();
    EXPECT_EQ(Date(), QStringList{oggi.toString(u"dd/MM/yyyy"_qs)});
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // The one row in the table is still the seeded one: neither today's row nor the deletion has
    // been written. After the confirmation the count would again be 1, so the content is compared
    // instead.
    EXPECT_EQ(t.Conta(u"DIP_STORICO"_qs), 1);
    f->I_ConfermaClick();
    ASSERT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(Tabella(u"SELECT DAT_STO, COM_DIP FROM DIP_STORICO"_qs),
              oggi.toString(u"dd/MM/yyyy"_qs) + u",CAGLIARI"_qs);

    // A grid row without a date is refused.
    f->ASG_DipStorico->selectRow(0);
    f->SB_DelStoricoClick();
    // The list is now empty and the grid is left with a row that has no date. Editing and deleting
    // it give the same message, once for each click.
    messaggi.Pulisci();
    f->SB_EditStoricoClick();
    f->SB_DelStoricoClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"La data storico non è valorizzata"_qs, u"La data storico non è valorizzata"_qs}));
}

TEST_F(StoricoDipendente, AChangedMainJobRoleImportsFromTheDepartmentAndWritesTheWorkHistory)
{
    // The proposal taken, job role 3 chosen; "Sì" writes the work history.
    messaggi.ImpostaRisposta(core::mbSi);
    {
        // The handlers follow the order of the windows: first the history dialog, then the choice
        // of the source to import from.
        const auto timer = test::SuiModali({Conferma({}, u"MAGAZZINIERE"_qs), Scegli(u"Reparto"_qs)});
        f->SB_AddStoricoClick();
    }
    ASSERT_EQ(f->Storico().Conta(), 2);
    const TR_Dip_Storico *nuova = f->Storico().Elemento(1);
    ASSERT_EQ(nuova->GetMANSION(), 3);
    EXPECT_EQ(f->L_Mansione_Dati->text(), u"MAGAZZINIERE"_qs);
    // The department's programme of job role 3; no risk or vaccination: their lines in one message.
    ASSERT_TRUE(f->TS_PSS_Rischi->ASG_PrgSrvSan->item(0, 0));
    EXPECT_EQ(f->TS_PSS_Rischi->ASG_PrgSrvSan->item(0, 0)->text(), u"ECG"_qs);
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    // Questions are recorded too, so only the last message is compared.
    EXPECT_EQ(messaggi.Testi().last(),
              u"RISCHI - Non è stata trovata nessuna corrispondenza nel Reparto.\r\n"
              u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza nel Reparto."_qs);
    // The previous job: from the day after its end (later than the hiring date) to today.
    EXPECT_EQ(Tabella(u"SELECT DAT_INI, DAT_FIN, AZIENDA, COD_MAN, RISCHI FROM VIS_LAV_PREC WHERE AZIENDA <> "
                      u"'Vecchia ditta'"_qs),
              u"01/01/2022,"_qs + QDate::currentDate().toString(u"dd/MM/yyyy"_qs)
                  + u",Officine Sarde,1,RUMORE, POLVERI"_qs);
}

TEST_F(StoricoDipendente, WorkHistoryStartAndJobRoleFillOfVisits)
{
    // The hiring date wins when later than the previous jobs.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_ASS = '03/01/2022' WHERE COD_DIP = 7"_qs);
    VORKAN_ASSERT_OK(services::ScriviLavoroPrecedente(7, 2, u"TEMPO PIENO - TURNI"_qs, db()));
    EXPECT_EQ(Tabella(u"SELECT DAT_INI, CONTRATTO, REPARTO FROM VIS_LAV_PREC WHERE COD_MAN = 2"_qs),
              u"02/03/2022,TEMPO PIENO - TURNI,Saldatura"_qs);
    // No dated "VISITA MEDICA": nothing is written.
    VORKAN_ASSERT_OK(services::ScriviLavoroPrecedente(8, 2, {}, db()));
    // The two rows are the seeded one and the one just written for employee 7. Finding no visit is
    // no error: the service still returns success.
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 2);

    // Only the visits without a job role take the frame's.
    VORKAN_ASSERT_OK(services::ImpostaMansioneInVisite(7, 3, db()));
    // Role 0 on visit 30 counts as missing and becomes 3, while visit 31 keeps its 2. Tabella puts
    // a comma between columns and a semicolon between rows.
    EXPECT_EQ(Tabella(u"SELECT COD_VIS, COD_MAN FROM VISITE ORDER BY COD_VIS"_qs), u"30,3;31,2"_qs);
    // A doctor user's change reaches the other doctor's visits too.
    t.Esegui(u"UPDATE VISITE SET COD_MAN = NULL, FIRMA = 'Dr. D''Amico' WHERE COD_VIS = 30"_qs);
    {
        // The doctor's identity lasts as long as this object, so the block confines it to the one
        // call.
        const test::ComeDottore comeRossi(u"Dr. Rossi"_qs);
        VORKAN_ASSERT_OK(services::ImpostaMansioneInVisite(7, 4, db()));
    }
    EXPECT_EQ(Tabella(u"SELECT COD_VIS, COD_MAN FROM VISITE ORDER BY COD_VIS"_qs), u"30,4;31,2"_qs);
    // A new employee has no code yet.
    TFR_Dipendente_Storico frame(nullptr, db());
    frame.SB_ImpostaMansioneInVisiteEsamiClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Codice dipendente non impostato."_qs});
}

TEST_F(StoricoDipendente, ANewJobRoleRefillsTheCombosWithoutMarks)
{
    TFR_Dipendente_Storico frame(nullptr, db());
    frame.Prepara(4);
    // The search text has no mark, yet it finds the marked entry.
    ASSERT_TRUE(SelezionaTestoCombo(frame.MLCB_MansioneSecondaria1, u"IMPIEGATO"_qs));
    EXPECT_EQ(frame.MLCB_MansioneSecondaria1->currentText(), u"(*) IMPIEGATO"_qs);
    {
        const auto timer = test::SuiModali({[](QWidget *w) {
            auto *editor = qobject_cast<core::TF_Tabelle *>(w);
            ASSERT_TRUE(editor);
            test::Controllo<core::TML_Edit>(*editor, u"MLE_Descrizione"_qs)->setText(u"CARRELLISTA"_qs);
            editor->I_ConfermaClick();
        }});
        frame.SB_AddMansione->click();
    }
    EXPECT_EQ(frame.MLCB_Mansione->currentText(), u"CARRELLISTA"_qs);
    // The refill drops the mark from the entry's text but keeps the choice, so the selection
    // cannot be restored by looking for the old displayed text.
    EXPECT_EQ(frame.MLCB_MansioneSecondaria1->currentText(), u"IMPIEGATO"_qs);
    EXPECT_EQ(frame.MLCB_MansioneSecondaria2->findText(u"(*) "_qs, Qt::MatchStartsWith), -1);
}

TEST_F(StoricoDipendente, TheDialogChecksDateAndJobRole)
{
    TF_Gestione_Dipendente_Storico d(nullptr, db());
    d.Frame->Prepara(4);
    // Both gaps are told in a single message, one line each, and the dialog stays usable: the same
    // object is filled in and confirmed below.
    d.I_ConfermaClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Data validità non impostata.\r\nMansione non impostata.\r\n"_qs});
    d.MLDTE_DtValidita->ImpostaData(QDate(2024, 1, 1));
    // The entry may begin with "(*) ", so only its end is matched. An exact search could return
    // -1, which would clear the combo.
    d.Frame->MLCB_Mansione->setCurrentIndex(d.Frame->MLCB_Mansione->findText(u"IMPIEGATO"_qs, Qt::MatchEndsWith));
    d.I_ConfermaClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The contract text: type, then the detail when chosen.
    d.Frame->MLCB_TipCont->setCurrentIndex(d.Frame->MLCB_TipCont->findText(u"TEMPO PIENO"_qs));
    EXPECT_EQ(d.Frame->TestoContratto(), u"TEMPO PIENO"_qs);
    d.Frame->MLCB_DetTipCont->setCurrentIndex(d.Frame->MLCB_DetTipCont->findText(u"TURNI"_qs));
    EXPECT_EQ(d.Frame->TestoContratto(), u"TEMPO PIENO - TURNI"_qs);
}

} // namespace

namespace {

TEST(RisultatoOperazioni, OneRowPerLineWithItsMark)
{
    TF_RisultatoListaOperazioniEffettuate d;
    // The number beside each text is its outcome: 1 for success, 0 for failure.
    d.Imposta({{u"Invio a Rossi"_qs, 1}, {u"Invio a Bianchi"_qs, 0}});
    ASSERT_EQ(d.ASG_Esiti->rowCount(), 2);
    EXPECT_EQ(d.ASG_Esiti->horizontalHeaderItem(0)->text(), u"Attività"_qs);
    EXPECT_EQ(d.ASG_Esiti->item(0, 0)->text(), u"Invio a Rossi"_qs);
    EXPECT_EQ(d.ASG_Esiti->item(1, 0)->text(), u"Invio a Bianchi"_qs);
    // Success and failure carry different marks.
    ASSERT_TRUE(d.ASG_Esiti->item(0, 1) && d.ASG_Esiti->item(1, 1));
    // Copies of one QIcon share a cache key, so equal keys would mean that both rows got the same
    // icon.
    EXPECT_NE(d.ASG_Esiti->item(0, 1)->icon().cacheKey(), d.ASG_Esiti->item(1, 1)->icon().cacheKey());
}

} // namespace
