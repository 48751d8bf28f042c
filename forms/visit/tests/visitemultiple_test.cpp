/*
 * Checks how several visits are prepared and saved together, from the rows proposed by a protocol
 * to the dialog's grid and the final report. The loading function is tested first on its own, then
 * through the dialog that shows its rows, then through the call that repeats the chosen rows for a
 * list of employees. Modal windows are answered by handlers installed before the call that opens
 * them, because that call does not return until the window closes. Expected dates are worked out
 * from the fixture's fixed day, and refusals and errors are read from the message recorder.
 */
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visitanuovamultipla.h"
#include "services/tests/visitemultiplediprova.h"
#include "services/visitemultiple.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::services;

namespace {

// The welders' multiple visits with the dialog's messages recorded.
class VisiteMultiple : public test::ProvaVisiteMultiple
{
protected:
    // Also holds the answer given to the dialog's questions, which a test sets before the step
    // that asks and puts back afterwards.
    test::RegistratoreMessaggi messaggi;
};

TEST_F(VisiteMultiple, ProtocolRowsProposeDueExamsAndColourADeadlineWithinFourMonths)
{
    // The fixture's day is 15 June 2025, so three months back is 15/03/2025 and ten months back is
    // 15/08/2024, the dates expected in the rows below.
    Visita(101, 10, kOggi.addMonths(-3));
    Visita(kVisitaMedica, 10, kOggi.addMonths(-10));
    CaricamentoVisiteMultiple c;
    ASSERT_TRUE(CaricaDaProtocollo(10, true, false, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati dal Protocollo del Reparto"_qs);
    ASSERT_EQ(c.righe.size(), 3);
    // Each row becomes one string: exam, create, previous date, type, duplicate, medical visit
    // mark and colour. A wrong field then shows in the failure message next to its row.
    QStringList righe;
    for (const RigaVisitaMultipla &r : std::as_const(c.righe))
        righe << r.esame + u'|' + (r.crea ? u"S"_qs : u"N"_qs) + u'|' + r.precedente.toString(u"dd/MM/yyyy"_qs) + u'|'
                + r.tipo + u'|' + (r.duplica ? u"S"_qs : u"N"_qs) + u'|' + r.visitaMedica + u'|'
                + (r.inScadenza ? u"arancio"_qs : QString());
    // The order of the rows is not part of what is checked, so they are sorted before the
    // comparison.
    std::sort(righe.begin(), righe.end());
    EXPECT_EQ(righe, QStringList({u"AUDIOMETRIA|N|||N|Preventiva|"_qs, u"ECG|N|15/03/2025||S|Tutte|"_qs,
                                  u"VISITA MEDICA|S|15/08/2024|Periodica|S|-|"_qs}));

    // The employee's own protocol comes first, and only there a near deadline is coloured.
    t.Esegui(u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (10, 100, 1, 1)"_qs);
    // The same structure is passed again: the load replaces the three rows of the department with
    // the single one of the employee.
    ASSERT_TRUE(CaricaDaProtocollo(10, true, false, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati dal Protocollo del Dipendente"_qs);
    ASSERT_EQ(c.righe.size(), 1);
    EXPECT_TRUE(c.righe[0].inScadenza);
    EXPECT_TRUE(c.righe[0].crea);

    // Neither protocol: the message names the job role and no row comes.
    t.Esegui(u"DELETE FROM REP_MAN_PRG_SRV_SAN"_qs);
    // A missing protocol is not a failure of the load: ok stays true, and the reason travels in
    // the message with an empty list of rows.
    ASSERT_TRUE(CaricaDaProtocollo(11, true, false, c, db()).ok);
    EXPECT_TRUE(c.righe.isEmpty());
    EXPECT_EQ(c.messaggio, u"Non è stato definito un Protocollo nè per il Dipendente nè per il Reparto per la "
                           "mansione di SALDATORE.\r\nNon è quindi possibile inserire nessun esame / visita."_qs);
    TF_VisitaNuovaMultipla dialogo(nullptr, db());
    // The dialog turns the same outcome into a false return and shows the message itself, so its
    // caller need not.
    EXPECT_FALSE(dialogo.CaricaDaProtocollo(11, true, false));
    EXPECT_EQ(messaggi.Testi().last(), c.messaggio);
}

TEST_F(VisiteMultiple, ManyEmployeesGetAnnualRowsAlwaysOthersWhenDueAndAFailingLinkUndoesOneBatch)
{
    Visita(101, 10, kOggi.addMonths(-6)); // the biennial ECG is not due for employee 10
    // The trigger refuses the links of employee 11's visits, which makes the save fail part way
    // for that employee alone. SET TERM changes the terminator so that the semicolons inside the
    // trigger's body do not end the statement early.
    t.Esegui(u"CREATE EXCEPTION LINK_RIFIUTATO 'collegamento rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_LINK FOR VIS_ACC_INT BEFORE INSERT AS BEGIN "
             "IF (EXISTS(SELECT 1 FROM VISITE WHERE COD_VIS = NEW.COD_VIS AND COD_DIP = 11)) THEN "
             "EXCEPTION LINK_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, COD_REP) VALUES (12, 1, 'VERDI "
             "PIA', 2, 1, 4);\n"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (12, 1, '01/01/2020', 1);\n"_qs);
    test::RegistratoreAvanzamento avanzamento;
    // Installed before the dialog opens, since the call below blocks until the save button is
    // pressed.
    const auto conferma = test::QuandoModale([](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(u"PSB_Salva"_qs))
            b->click();
    });
    // The failing employee is in the middle of the list, so the test shows both that the visits
    // saved before him stay and that the one after him is still processed.
    ASSERT_TRUE(ApriVisitaNuovaMultiplaDipendenti(1, {12, 11, 10}, u"Dr. Mura"_qs, nullptr, db()));
    // The dialog starts from the department protocol of the first (the ECG due for him), every
    // "Duplica" on; the preventive-only audiometry is not proposed.
    EXPECT_EQ(Visite(10), u"100:1"_qs);
    // No visit at all is left for him: the refused link undoes the visits already inserted in his
    // batch.
    EXPECT_EQ(Visite(11), QString());
    EXPECT_EQ(Visite(12), u"100:1 101:2"_qs);
    // The one link left comes from the batches that were kept.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT"_qs).toInt(), 1);
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().front().testi, QStringList{u"Inserimento Visite per Dipendenti"_qs});
    // The progress counts employees, three here, not the visits created.
    EXPECT_EQ(avanzamento.Chiamate().front().numero, 3);
    const auto &report = messaggi.Messaggi().last();
    EXPECT_TRUE(report.testo.startsWith(u"Inserimento visite terminato con errori."_qs)) << report.testo.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"BIANCHI LUCA"_qs)) << report.dettagli.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"collegamento rifiutato"_qs)) << report.dettagli.toStdString();
    EXPECT_TRUE(report.dettagli.contains(u"ROSSI ANNA"_qs));
}

TEST_F(VisiteMultiple, GridShowsTheRowsAndRefusesDuplicaWithoutAPreviousVisit)
{
    Visita(kVisitaMedica, 10, kOggi.addMonths(-13));
    TF_VisitaNuovaMultipla d(nullptr, db());
    ASSERT_TRUE(d.CaricaDaProtocollo(10, true, false));
    QTableWidget *g = d.ASG_Visite;
    ASSERT_EQ(g->rowCount(), 3);
    // The rows are found by exam name because their order is not fixed. The checks on -1 below
    // stop the test before a missing row is used as an index.
    int ecg = -1;
    int medica = -1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->item(r, TF_VisitaNuovaMultipla::ColEsame)->text() == u"ECG"_qs)
            ecg = r;
        if (g->item(r, TF_VisitaNuovaMultipla::ColEsame)->text() == u"VISITA MEDICA"_qs)
            medica = r;
    }
    ASSERT_GE(ecg, 0);
    ASSERT_GE(medica, 0);
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColPrecedente)->text(), u"15/05/2024"_qs);
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Checked);
    EXPECT_TRUE(g->item(medica, TF_VisitaNuovaMultipla::ColEsame)->font().bold());
    // A checked row: its settable cells white, the others light, no strike-through.
    EXPECT_EQ(g->item(medica, TF_VisitaNuovaMultipla::ColTipo)->background().color(), QColor(Qt::white));
    // The type can be set on the medical visit alone, so this cell is light even though its row is
    // checked.
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColTipo)->background().color(), QColor(241, 245, 250));
    EXPECT_FALSE(g->item(ecg, TF_VisitaNuovaMultipla::ColEsame)->font().strikeOut());
    // Unchecked: struck through and light; a double click on its cells does nothing.
    g->item(ecg, TF_VisitaNuovaMultipla::ColCrea)->setCheckState(Qt::Unchecked);
    // Changing the check state of the cell is enough to update the row behind it. The grid and the
    // rows have to agree, since the save checks the rows.
    EXPECT_FALSE(d.Righe()[ecg].crea);
    EXPECT_TRUE(g->item(ecg, TF_VisitaNuovaMultipla::ColEsame)->font().strikeOut());
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColData)->background().color(), QColor(241, 245, 250));
    EXPECT_FALSE(CellaImpostabile(d.Righe()[ecg], TF_VisitaNuovaMultipla::ColData));
    // "Duplica" needs a previous visit of the exam.
    g->item(ecg, TF_VisitaNuovaMultipla::ColCrea)->setCheckState(Qt::Checked);
    // Checking the row again does not turn "Duplica" on: this exam has no previous visit for the
    // employee.
    ASSERT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Unchecked);
    // The dialog takes the tick back and explains why, leaving both the cell and the row's flag
    // off.
    g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->setCheckState(Qt::Checked);
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColDuplica)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(d.Righe()[ecg].duplica);
    EXPECT_EQ(messaggi.Testi().last(),
              u"Non è possibile duplicare la visita perchè non ne è presente una precedente dello stesso tipo."_qs);

    // A date picked by double click goes to every row on "Si".
    {
        // The answer to the question about the other visits, given in advance. It is put back to 0
        // after the double click so that later questions do not inherit it.
        messaggi.ImpostaRisposta(core::mbSi);
        // Has to be in place before the double click, which opens the date window and waits for
        // it.
        const auto data = test::QuandoModale([](QWidget *w) {
            if (auto *campo = w->findChild<core::TML_DTEdit *>(u"MLDT_Data"_qs)) {
                campo->ImpostaData(QDate(2025, 6, 20));
                w->findChild<QToolButton *>(u"PSB_Salva"_qs)->click();
            }
        });
        d.ASG_VisiteDblClickCell(medica, TF_VisitaNuovaMultipla::ColData);
        messaggi.ImpostaRisposta(0);
    }
    // The date was picked on the medical visit's row, and the "Si" carries it to all the others.
    // The rows keep it as text in day, month, year form.
    for (int r = 0; r < g->rowCount(); ++r)
        EXPECT_EQ(d.Righe()[r].data, u"20/06/2025"_qs);
    EXPECT_EQ(g->item(ecg, TF_VisitaNuovaMultipla::ColData)->text(), u"20/06/2025"_qs);
    EXPECT_EQ(messaggi.Testi().last(), u"Vuoi riportare la data anche sulle altre visite?"_qs);

    // A double click on the type of an exam that is not the medical visit does nothing;
    // an incomplete row keeps the dialog open with its lines as details.
    d.ASG_VisiteDblClickCell(ecg, TF_VisitaNuovaMultipla::ColTipo);
    EXPECT_TRUE(d.Righe()[ecg].tipo.isEmpty());
    // Clears the refusal and the question recorded so far, so the count below covers the save
    // alone.
    messaggi.Pulisci();
    // Removes the two-year period that the ECG row uses, which leaves that row without a valid
    // deadline when the save checks it.
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA = 'SCADENZE' AND CODICE = 2"_qs);
    d.I_ConfermaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo,
              u"Errori occorsi nel salvataggio della scheda.\r\nVedi dettagli per maggiori informazioni."_qs);
    // Rows are numbered from 1 for the user, so the grid's index is increased by one.
    EXPECT_EQ(messaggi.Messaggi()[0].dettagli,
              u"RIGA "_qs + QString::number(ecg + 1) + u" : Periodicità \"BIENNALE\" non trovato in archivio."_qs);
    // Rejected is also the value a QDialog starts with, so this shows that the failed save did not
    // accept the dialog.
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

} // namespace
