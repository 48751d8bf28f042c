/*
 * Exercises the editor that assigns exams with periodicities, risks and vaccinations to job roles,
 * and its second use as a plain picker of job roles. A test loads the dialog, changes its slots,
 * confirms, and saves; confirming only validates and closes, while Salva writes to the database.
 * Results are read back as one text per job role, so a snapshot taken earlier can be compared with
 * the state afterwards. The two wrapper functions, SelezionaMansioni and
 * ModificaProtocolloMansioni, run the same dialog modally and are answered through a handler.
 */
#include "core/db/script.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_mansioniesamiscadenze.h"
#include "forms/registry/tests/reparto_dati.h"
#include "forms/registry/tests/sceltaprotocollo.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/company/protocolli.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Scegli;
using Editor = vorkan::forms::TF_MansioniEsamiScadenzeRischiVaccinazioni;

namespace {

class ProtocolloMansioni : public test::ProvaReparto
{
protected:
    // Ticks a row by its full text. The text must occur exactly once, otherwise the helper fails
    // and returns without touching anything; the calling test goes on.
    static void Spunta(QListWidget *elenco, const QString &testo)
    {
        const auto v = elenco->findItems(testo, Qt::MatchExactly);
        ASSERT_EQ(v.size(), 1) << testo.toStdString();
        v.front()->setCheckState(Qt::Checked);
    }
    // Flattens the three tables of a job role into "exams|risks|vaccinations", with commas between
    // columns and semicolons between rows. Thus "102,2,;103,1,|6|F,O" is two exams without a visit
    // kind, risk 6 and one vaccination. Sorting by the first column makes the text independent of
    // insertion order.
    QString Protocollo(int mansione)
    {
        const QString m = QString::number(mansione);
        return Tabella(u"SELECT COD_ESA, COD_SCA, TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = "_qs + m
                       + u" ORDER BY 1"_qs)
            + u'|' + Tabella(u"SELECT COD_RIS FROM MANSIONI_RISCHI WHERE COD_MAN = "_qs + m + u" ORDER BY 1"_qs) + u'|'
            + Tabella(u"SELECT COD_VAC, TIP_OBB FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = "_qs + m
                      + u" ORDER BY 1"_qs);
    }
};

TEST_F(ProtocolloMansioni, NewProtocolIsWrittenForEveryTickedJobRole)
{
    // The first argument shows the protocol part, the second lists job roles to leave out, and 0
    // means that no single job role is being edited, so several can be ticked.
    Editor d(true, {u"AUTISTA"_qs}, 0);
    ASSERT_TRUE(d.Carica());
    EXPECT_TRUE(d.ChLB_Mansioni->findItems(u"AUTISTA"_qs, Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(d.ChLB_Mansioni->findItems(u"VERNICIATORE"_qs, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(d.MLCB_Vaccinazioni[0]->count(), 11);
    EXPECT_EQ(d.MLCB_ObblVaccinazioni[0]->count(), 4);

    // Nothing set: both lines; then a periodicity without an exam.
    d.I_ConfermaClick();
    // Confirm must not close the dialog while something is missing.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(messaggi.Testi().last(),
              u"Attenzione : Nessuna mansione selezionata.\r\nNessun esame e periodicità impostata.\r\n"_qs);
    for (const QString &m : {u"SALDATORE"_qs, u"IMPIEGATO"_qs, u"MAGAZZINIERE"_qs})
        Spunta(d.ChLB_Mansioni, m);
    // The label follows the order of the list, not the order of ticking.
    EXPECT_EQ(d.L_MansioniSelezionate->text(), u"IMPIEGATO, MAGAZZINIERE, SALDATORE"_qs);
    Scegli(d.Esami.MLCB_Esame[0], u"ECG"_qs);
    Scegli(d.Esami.MLCB_Scadenza[0], u"ANNUALE"_qs);
    // Slot 2 gets a periodicity but no exam, while slot 0 is complete: one half-filled slot is
    // enough to refuse the whole dialog.
    Scegli(d.Esami.MLCB_Scadenza[2], u"BIENNALE"_qs);
    d.I_ConfermaClick();
    EXPECT_EQ(messaggi.Testi().last(), u"Attenzione : Esame o Periocità non impostate correttamente\r\n"_qs);
    EXPECT_NE(d.result(), QDialog::Accepted);

    Scegli(d.Esami.MLCB_Esame[2], u"SPIROMETRIA"_qs);
    // The same exam again in a later slot is written once, with the first periodicity.
    Scegli(d.Esami.MLCB_Esame[4], u"ECG"_qs);
    Scegli(d.Esami.MLCB_Scadenza[4], u"BIENNALE"_qs);
    Spunta(d.ChLB_Rischi, u"POLVERI"_qs);
    Scegli(d.MLCB_Vaccinazioni[0], u"AntiTifica"_qs);
    Scegli(d.MLCB_ObblVaccinazioni[0], u"Obbligatoria"_qs);
    // The same vaccination twice with different obligations: as with exams, the first slot wins,
    // hence a single "F,O" below.
    Scegli(d.MLCB_Vaccinazioni[1], u"AntiTifica"_qs);
    Scegli(d.MLCB_ObblVaccinazioni[1], u"Consigliata"_qs);
    messaggi.Pulisci();
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_TRUE(d.Salva());
    // ECG (103) is yearly, code 1, and SPIROMETRIA (102) every two years, code 2. All three job
    // roles get identical rows.
    for (int m : {1, 2, 3})
        EXPECT_EQ(Protocollo(m), u"102,2,;103,1,|6|F,O"_qs) << m;
    // Job role 4 is AUTISTA, excluded from the list, and stays without any protocol.
    EXPECT_EQ(Protocollo(4), u"||"_qs);
}

TEST_F(ProtocolloMansioni, EditingAJobRoleKeepsWhatTheDialogDoesNotChangeOrShow)
{
    // Job role 1: sixteen exams (one hidden), a hidden risk, three vaccinations.
    QString script;
    // Fourteen exams, 110 to 123; with 100 and 106 added below they make the sixteen, one more
    // than the dialog can show.
    for (int e = 110; e < 124; ++e)
        script +=
            u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, 'ESAMI', %1, 'ESAME %1', 'S');\n"_qs
                .arg(e);
    script += uR"SQL(
DELETE FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 1;
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 100, 2, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 106, 5, 'R');
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 8);
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (1, 'T', 'O');
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (1, 'C', 'C');
)SQL"_qs;
    for (int e = 110; e < 124; ++e)
        script +=
            u"INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, %1, 1, 'S');\n"_qs
                .arg(e);
    t.Esegui(script);
    // Taken before any dialog opens, visit kinds included, as the reference for the unchanged
    // save.
    const QString prima = Protocollo(1);

    // A job role code as third argument switches to editing that one: the list is locked on it and
    // nothing can be added.
    Editor d(true, {}, 1);
    ASSERT_TRUE(d.Carica());
    EXPECT_FALSE(d.ChLB_Mansioni->isEnabled());
    EXPECT_FALSE(d.SB_AddMansione->isEnabled());
    EXPECT_EQ(d.L_MansioniSelezionate->text(), u"SALDATORE"_qs);
    // The rows fill the slots in the table's order; the hidden exam shows where it falls.
    QStringList mostrati;
    for (int n = 0; n < Editor::SlotEsami; ++n)
        mostrati << d.Esami.MLCB_Esame[n]->currentText();
    // Every row counted here is one of the sixteen, so a total of 15 proves that one did not fit.
    EXPECT_EQ(mostrati.filter(u"ESAME"_qs).size() + mostrati.count(u"VISITA MEDICA"_qs)
                  + mostrati.count(u"RX TORACE"_qs),
              15);
    EXPECT_EQ(d.MLCB_Vaccinazioni[0]->currentText(), u"AntiEpatite B"_qs);
    // The two risks the job role already had plus risk 8, which is listed and ticked although
    // hidden: left out, it would be lost on saving.
    EXPECT_EQ(core::ElementiSpuntati(d.ChLB_Rischi).size(), 3);
    EXPECT_EQ(d.ChLB_Rischi->findItems(u"CHIMICO"_qs, Qt::MatchExactly).size(), 1);

    // Saved as it is, nothing changes.
    d.I_ConfermaClick();
    ASSERT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_TRUE(d.Salva());
    // The visit kinds P, R and S and the sixteenth exam must survive, even though the slots hold
    // only exam and periodicity.
    EXPECT_EQ(Protocollo(1), prima);

    // A changed pair loses its visit kind; an emptied slot loses its row; the row beyond
    // the slots stays.
    Editor e(true, {}, 1);
    ASSERT_TRUE(e.Carica());
    // Which exam sits in which slot depends on the table's order, so the codes are read from the
    // dialog before it is changed.
    const CoppiaEsame cambiata = e.Esami.Coppia(0);
    const int vuotato = e.Esami.Coppia(1).esame;
    // Takes whichever periodicity differs from the present one, so that the pair really changes: 1
    // becomes 2, anything else becomes 1.
    Scegli(e.Esami.MLCB_Scadenza[0], cambiata.periodicita == 1 ? u"BIENNALE"_qs : u"ANNUALE"_qs);
    e.SB_DelEsame[1]->click();
    EXPECT_EQ(e.Esami.MLCB_Esame[1]->count(), 0);
    e.I_ConfermaClick();
    ASSERT_EQ(e.result(), QDialog::Accepted) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_TRUE(e.Salva());
    // The text ends with a comma because the visit kind is now empty.
    EXPECT_EQ(Tabella(u"SELECT COD_SCA, TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 1 AND COD_ESA = "_qs
                      + QString::number(cambiata.esame)),
              (cambiata.periodicita == 1 ? u"2,"_qs : u"1,"_qs));
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 1 AND COD_ESA = "_qs
                      + QString::number(vuotato)),
              u"0"_qs);
    // Sixteen rows less the emptied slot; 14 would mean that the row outside the slots had been
    // deleted too.
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 1"_qs), u"15"_qs);
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = 1"_qs), u"3"_qs);
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM MANSIONI_RISCHI WHERE COD_MAN = 1 AND COD_RIS = 8"_qs), u"1"_qs);
}

TEST_F(ProtocolloMansioni, StandardProtocolFillsTheSlots)
{
    t.Esegui(u"INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, ESAME_2, SCADE_2, SCADE_3, ESAME_13, SCADE_13) "
             "VALUES (7, 0, 0, 101, 5, 2, 104, 1)"_qs);
    Editor d(true, {}, 3);
    ASSERT_TRUE(d.Carica());
    {
        // Closed without a choice: the slots stay.
        const auto timer = test::ScegliProtocollo(0);
        d.SB_SelProStd->click();
        EXPECT_EQ(d.Esami.MLCB_Esame[0]->currentText(), u"ECG"_qs);
        EXPECT_EQ(d.Esami.MLCB_Esame[1]->currentIndex(), -1);
    }
    const auto timer = test::ScegliProtocollo(7);
    d.SB_SelProStd->click();
    // A zero in the protocol leaves the slot as it was, so ECG stays in slot 0.
    EXPECT_EQ(d.Esami.MLCB_Esame[0]->currentText(), u"ECG"_qs);
    EXPECT_EQ(d.Esami.MLCB_Esame[1]->currentText(), u"AUDIOMETRIA"_qs);
    EXPECT_EQ(d.Esami.MLCB_Scadenza[1]->currentText(), u"A CHIAMATA"_qs);
    // The periodicity alone is copied, even with no exam to go with it.
    EXPECT_EQ(d.Esami.MLCB_Esame[2]->currentIndex(), -1);
    EXPECT_EQ(d.Esami.MLCB_Scadenza[2]->currentText(), u"BIENNALE"_qs);
    EXPECT_EQ(d.Esami.MLCB_Esame[12]->currentText(), u"ESAMI EMATICI"_qs);
}

TEST_F(ProtocolloMansioni, SelectionModeReturnsTheTickedJobRolesAndWritesNothing)
{
    const QString prima = Protocollo(1) + Protocollo(2);
    {
        Editor d(false, {}, 0);
        ASSERT_TRUE(d.Carica());
        // The dialog is never shown, so isVisible would be false in any case; isVisibleTo tells
        // whether the panel itself is hidden.
        EXPECT_FALSE(d.P_Protocollo->isVisibleTo(&d));
        d.I_ConfermaClick();
        // Without the protocol part the line about exams is not added.
        EXPECT_EQ(messaggi.Testi().last(), u"Attenzione : Nessuna mansione selezionata.\r\n"_qs);
    }
    QList<core::VoceElenco> scelte;
    {
        const auto timer = test::SulDialogo<Editor>([&](Editor &d) {
            Spunta(d.ChLB_Mansioni, u"SALDATORE"_qs);
            Spunta(d.ChLB_Mansioni, u"AUTISTA"_qs);
            d.PSB_Conferma->click();
        });
        ASSERT_TRUE(SelezionaMansioni({u"IMPIEGATO"_qs}, scelte));
    }
    ASSERT_EQ(scelte.size(), 2);
    // AUTISTA comes first although it was ticked second: the result follows the list. Each item
    // carries the job role code in oggetto.
    EXPECT_EQ(scelte[0].testo, u"AUTISTA"_qs);
    EXPECT_EQ(scelte[0].oggetto.toInt(), 4);
    EXPECT_EQ(scelte[1].testo, u"SALDATORE"_qs);
    EXPECT_EQ(Protocollo(1) + Protocollo(2), prima);
}

TEST_F(ProtocolloMansioni, AFailedSaveKeepsTheJobRoleAndAnswersFalse)
{
    // The trigger makes every insert into MANSIONI_RISCHI fail. The script is split because SET
    // TERM is needed to keep the semicolon inside the trigger body from ending the statement.
    for (const QString &s : core::DividiScript(uR"SQL(
CREATE EXCEPTION RISCHIO_VIETATO 'rischio vietato';
SET TERM ^ ;
CREATE TRIGGER MANSIONI_RISCHI_VIETA FOR MANSIONI_RISCHI BEFORE INSERT AS
BEGIN
  EXCEPTION RISCHIO_VIETATO;
END^
SET TERM ; ^
)SQL"_qs))
        (void)db()->Esegui(s);
    const QString prima = Protocollo(1);
    // Starts as true so that the false checked below can only come from the call.
    bool esito = true;
    {
        const auto timer = test::SulDialogo<Editor>([&](Editor &d) {
            Scegli(d.Esami.MLCB_Scadenza[0], u"ANNUALE"_qs);
            d.PSB_Conferma->click();
        });
        esito = ModificaProtocolloMansioni({}, 1);
    }
    EXPECT_FALSE(esito);
    // The changed periodicity must be gone as well: a failure on the risks undoes the save as a
    // whole.
    EXPECT_EQ(Protocollo(1), prima);
    ASSERT_FALSE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(messaggi.Messaggi().last().testo, u"Errore durante la memorizzazione dei dati."_qs);
    // The user reads a general sentence, while the database's own text goes into the details.
    EXPECT_TRUE(messaggi.Messaggi().last().dettagli.contains(u"rischio vietato"_qs));
}

} // namespace
