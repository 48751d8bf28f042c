/*
 * Tests the new-visit dialog that offers its choices as checkable lists: the exam grid, the
 * periodicities, and the types and reasons of a medical visit. Checking an item drives the rest,
 * since an exam marks its periodicity, unchecks the other exam and shows or empties the medical
 * lists. Tests set check states on the items directly, then confirm and call CreaVisita, which
 * stores the visit. The fixture loads the programme and the settings before a dialog is made.
 */
#include "forms/visit/f_nuovavisitanew.h"

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

using namespace vorkan;
using namespace vorkan::forms;
using test::Visibile;

namespace {

// Employee 11's department programme: the medical visit, annual, and the ECG, biennial.
const QString kProgramma = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9800, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9801, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
UPDATE DIPENDENTI SET COD_REP = 4;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (11, 1, '01/01/2020', 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (4, 1, 100, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (4, 1, 101, 2, 1);
)SQL"_qs;

class NuovaVisitaNew : public test::ProvaVisita
{
protected:
    NuovaVisitaNew()
    {
        t.Esegui(kProgramma);
        // The settings row of the archive, as the start loads it.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    // The dialog is shown at once because the tests ask which lists are visible, and in Qt a child
    // of a window not yet shown is not.
    std::unique_ptr<TF_NuovaVisitaNew> Dialogo(int dipendente)
    {
        auto d = std::make_unique<TF_NuovaVisitaNew>(nullptr, db());
        EXPECT_TRUE(d->Prepara(1, dipendente, u"Dr. Mura"_qs, {}));
        d->show();
        return d;
    }
    // Searches the grid by exact text. Cells beyond the last exam have no item, so the pointer is
    // tested before its text is read; a miss records a failure and gives null.
    static QTableWidgetItem *Esame(TF_NuovaVisitaNew &d, const QString &testo)
    {
        for (int r = 0; r < d.ASG_Esami->rowCount(); ++r)
            for (int c = 0; c < d.ASG_Esami->columnCount(); ++c)
                if (QTableWidgetItem *i = d.ASG_Esami->item(r, c); i && i->text() == testo)
                    return i;
        ADD_FAILURE() << testo.toStdString();
        return nullptr;
    }
    static QListWidgetItem *Voce(QListWidget *l, const QString &testo)
    {
        const QList<QListWidgetItem *> trovate = l->findItems(testo, Qt::MatchExactly);
        EXPECT_EQ(trovate.size(), 1) << testo.toStdString();
        // value(0) gives null on an empty list, where at(0) would be out of range.
        return trovate.value(0);
    }
    test::InstallazioneDiProva inst;
};

TEST_F(NuovaVisitaNew, ExamsFillColumnsOfFifteen)
{
    // The fixture has 11 exams; adding 20 gives 31, then one less gives 30.
    QString voci;
    // The names run from ZETA 00 to ZETA 19, padded to two digits so that sorting by text keeps
    // the numeric order. They carry VISIBILE 'N' and are still expected in the grid.
    for (int i = 0; i < 20; ++i)
        voci += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, 'ESAMI', %2, 'ZETA %3', 'N');\n"_qs
                    .arg(9900 + i)
                    .arg(200 + i)
                    .arg(i, 2, 10, QChar(u'0'));
    t.Esegui(voci);
    auto d = Dialogo(11);
    EXPECT_EQ(d->ASG_Esami->rowCount(), 15);
    ASSERT_EQ(d->ASG_Esami->columnCount(), 3);
    const auto pieni = [&](int c) {
        int n = 0;
        for (int r = 0; r < 15; ++r)
            n += d->ASG_Esami->item(r, c) ? 1 : 0;
        return n;
    };
    // Columns fill from top to bottom: of 31 exams, 15 go in the first, 15 in the second, and the
    // last one, ZETA 19, stands alone in the third.
    EXPECT_EQ(QList<int>({pieni(0), pieni(1), pieni(2)}), QList<int>({15, 15, 1}));
    EXPECT_EQ(d->ASG_Esami->item(0, 0)->text(), u"AUDIOMETRIA"_qs);
    EXPECT_EQ(d->ASG_Esami->item(0, 2)->text(), u"ZETA 19"_qs);
    t.Esegui(u"DELETE FROM TABELLE WHERE ID = 9919"_qs);
    auto e = Dialogo(11);
    // With exactly 30 exams the third column is still there, but empty, so code walking the grid
    // has to expect cells without an item.
    EXPECT_EQ(e->ASG_Esami->columnCount(), 3);
    EXPECT_EQ(e->ASG_Esami->item(0, 2), nullptr);
}

TEST_F(NuovaVisitaNew, ProgrammeExamsAreMarkedAndOneCheckPerList)
{
    auto d = Dialogo(11);
    QTableWidgetItem *ecg = Esame(*d, u"ECG"_qs);
    QTableWidgetItem *medica = Esame(*d, u"VISITA MEDICA"_qs);
    QTableWidgetItem *spiro = Esame(*d, u"SPIROMETRIA"_qs);
    ASSERT_TRUE(ecg && medica && spiro);
    EXPECT_TRUE(ecg->font().bold());
    EXPECT_EQ(ecg->data(TF_NuovaVisitaNew::RuoloImmagine).toInt(), 1);
    EXPECT_FALSE(spiro->font().bold());
    EXPECT_EQ(spiro->data(TF_NuovaVisitaNew::RuoloImmagine).toInt(), 0);

    // Checking the ECG marks its biennial periodicity and clears a checked one.
    Voce(d->HTMLCheckList1, u"ANNUALE"_qs)->setCheckState(Qt::Checked);
    // Setting the state is enough to run the dialog's reaction. The periodicity is checked
    // beforehand to show that a new exam discards the earlier choice.
    ecg->setCheckState(Qt::Checked);
    EXPECT_EQ(Voce(d->HTMLCheckList1, u"BIENNALE"_qs)->data(TF_NuovaVisitaNew::RuoloImmagine).toInt(), 1);
    EXPECT_EQ(Voce(d->HTMLCheckList1, u"ANNUALE"_qs)->data(TF_NuovaVisitaNew::RuoloImmagine).toInt(), 0);
    EXPECT_EQ(Voce(d->HTMLCheckList1, u"ANNUALE"_qs)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(Visibile(d->ChLB_TipoVisita));

    // One exam at a time; the medical visit shows its types, and leaving it hides them empty.
    medica->setCheckState(Qt::Checked);
    EXPECT_EQ(ecg->checkState(), Qt::Unchecked);
    EXPECT_TRUE(Visibile(d->ChLB_TipoVisita));
    EXPECT_EQ(d->ChLB_TipoVisita->count(), 3);
    Voce(d->ChLB_TipoVisita, u"Preventiva"_qs)->setCheckState(Qt::Checked);
    Voce(d->ChLB_TipoVisita, u"Straordinaria"_qs)->setCheckState(Qt::Checked);
    EXPECT_EQ(Voce(d->ChLB_TipoVisita, u"Preventiva"_qs)->checkState(), Qt::Unchecked);
    ASSERT_GT(d->ChLB_Motivazione->count(), 0);
    Voce(d->ChLB_Motivazione, u"altri motivi"_qs)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Visibile(d->MLE_AltroMotivoVisita));
    medica->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Visibile(d->ChLB_TipoVisita));
    // The lists are emptied, not just hidden, so a type or reason checked earlier cannot remain
    // behind a hidden list.
    EXPECT_EQ(d->ChLB_TipoVisita->count(), 0);
    EXPECT_EQ(d->ChLB_Motivazione->count(), 0);
    EXPECT_FALSE(Visibile(d->MLE_AltroMotivoVisita));
}

TEST_F(NuovaVisitaNew, ConfirmationNeedsExamPeriodicityAndTheMedicalVisitsTypeThenCreates)
{
    // Month first for Firebird: 10 January 2020, earlier than the visit date used below.
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/10/2020' WHERE COD_AZI = 1"_qs);
    auto d = Dialogo(11);
    const QString rifiuto = u"Selezionare correttamente esame, periodicità e nel caso tipo visita medica."_qs;
    d->SB_ConfermaClick();
    Esame(*d, u"VISITA MEDICA"_qs)->setCheckState(Qt::Checked);
    // Checked after the exam, because checking an exam can clear the periodicity already chosen.
    Voce(d->HTMLCheckList1, u"ANNUALE"_qs)->setCheckState(Qt::Checked);
    d->SB_ConfermaClick();
    // The same text answers both refusals: first with nothing checked, then with exam and
    // periodicity present but the medical visit's type missing.
    EXPECT_EQ(messaggi.Testi(), QStringList({rifiuto, rifiuto}));
    EXPECT_EQ(d->result(), QDialog::Rejected);

    Voce(d->ChLB_TipoVisita, u"Periodica"_qs)->setCheckState(Qt::Checked);
    // The periodic type takes reason 1 by the setting.
    EXPECT_EQ(Voce(d->ChLB_Motivazione, u"idoneità alla mansione specifica"_qs)->checkState(), Qt::Checked);
    d->MLDTE_DataVis->ImpostaData(QDate(2024, 4, 5));
    d->SB_ConfermaClick();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    int codice = 0;
    QDate data;
    ASSERT_TRUE(d->CreaVisita(codice, data));
    // Traced from the checks: VISITA MEDICA is 100, ANNUALE 1, Periodica 2, and reason 1 was
    // checked by the dialog itself. The signature is the doctor passed to Prepara.
    EXPECT_EQ(t.Scalare(u"SELECT COD_ESA || '/' || COD_SCA || '/' || TIP_VIS || '/' || TIP_PER || '/' || TRIM(FIRMA) "
                        "FROM VISITE WHERE COD_VIS = "_qs
                        + QString::number(codice))
                  .toString(),
              u"100/1/2/1/Dr. Mura"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2024, 4, 5));
}

} // namespace
