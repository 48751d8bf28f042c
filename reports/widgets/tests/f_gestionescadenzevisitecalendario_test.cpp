/*
 * Drives the deadline calendar window on a small database, with the clock fixed so that the
 * expected colours do not depend on the day of the run. Controls are reached by object name; the
 * tests change the selected day, the page or a box, then read the day formats and the window's two
 * grids. The second constructor argument is 0 in the test that sees all the exams and 1 in the one
 * that sees medical visits alone.
 */
#include "reports/widgets/f_gestionescadenzevisitecalendario.h"

#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPointer>
#include <QTextCharFormat>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Today is 10 March 2026. Employee 1 has a medical visit due on 20 March and an
// audiometry due on 25 March; employee 2 was never visited, employee 3 is to be visited
// again; a medical visit falls due on 31 December.
const QString kArchivioCalendario = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('SCADENZE', 'ESAMI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41001, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41002, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (41003, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Alfa', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN) VALUES (1, 1, 1, 'ROSSI MARIO', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN) VALUES (2, 1, 1, 'PIRAS ANNA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SOR_SAN, DA_RIVIS) VALUES (3, 1, 1, 'MELIS LUCA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (1, 1, 1, 1, 1, '2025-03-21', '2026-03-20');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (2, 1, 1, 2, 1, '2025-03-26', '2026-03-25');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (3, 1, 3, 1, 1, '2026-01-01', '2026-12-31');
)SQL"_qs;

class Calendario : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivioCalendario);
        // The clock is fixed before a window exists, because the window opens with today's date
        // selected.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    }
    // The clock is set through a free function and outlives the fixture, so it is given back here;
    // otherwise 10 March would stay in force for later tests.
    void TearDown() override { core::ImpostaOrologio({}); }

    static bool Rosso(QCalendarWidget *c, const QDate &d)
    {
        // A day without a format has a default brush, whose colour is black, so an unmarked day
        // compares as not red.
        return c->dateTextFormat(d).background().color() == QColor(0xFF, 0, 0);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(Calendario, MarksTheDeadlinesAndListsTheDay)
{
    // The window frees itself on closing; QPointer turns null at that moment, which the end of the
    // test checks.
    QPointer<TF_GestioneScadenzeVisiteCalendario> f = new TF_GestioneScadenzeVisiteCalendario(nullptr, 0, db());
    f->show();
    auto *c = f->findChild<QCalendarWidget *>(u"PlannerCalendar1"_qs);
    EXPECT_EQ(c->selectedDate(), QDate(2026, 3, 10));
    // Today has a green of its own, since nothing falls due on it.
    EXPECT_EQ(c->dateTextFormat(QDate(2026, 3, 10)).background().color(), QColor(0x7F, 0xB9, 0x4F));
    EXPECT_TRUE(Rosso(c, QDate(2026, 3, 20)));
    EXPECT_TRUE(Rosso(c, QDate(2026, 3, 25)));
    EXPECT_FALSE(Rosso(c, QDate(2026, 3, 21)));
    // An empty list is recognised by a blank first row, not by a row count of zero.
    EXPECT_TRUE(f->GrigliaGiorno().RigaVuota(0)) << "nothing due today";

    c->setSelectedDate(QDate(2026, 3, 25));
    // Employee 1 has two deadlines in March, but only the one of the selected day is listed.
    ASSERT_EQ(f->GrigliaGiorno().rowCount(), 1);
    EXPECT_EQ(f->GrigliaGiorno().Testo(0, kScadEsame), u"AUDIOMETRIA"_qs);

    // December shows its last day's deadline.
    c->setCurrentPage(2026, 12);
    // setCurrentPage changes the month shown and leaves the selected date alone, so the mark must
    // appear without a December day being chosen.
    EXPECT_TRUE(Rosso(c, QDate(2026, 12, 31)));

    // The other checks follow the two boxes.
    EXPECT_TRUE(f->GrigliaAltriControlli().RigaVuota(0));
    f->findChild<core::TML_CheckBox *>(u"MLChB_VisAncheDipSenzaVisite"_qs)->click();
    ASSERT_EQ(f->GrigliaAltriControlli().rowCount(), 1);
    EXPECT_EQ(f->GrigliaAltriControlli().Testo(0, kScadDipendente), u"PIRAS ANNA"_qs);
    f->findChild<core::TML_CheckBox *>(u"MLChB_VisDipDaRivisitare"_qs)->click();
    // The second box adds employee 3 to employee 2, who is still listed: 1 + 1 = 2.
    EXPECT_EQ(f->GrigliaAltriControlli().rowCount(), 2);

    // Closing frees it.
    f->findChild<QToolButton *>(u"PSB_Esci"_qs)->click();
    // Deferred deletions wait for an event loop, and none runs in the test, so they are delivered
    // by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

TEST_F(Calendario, MedicalVisitsOnlyLeaveTheOtherExamsOut)
{
    TF_GestioneScadenzeVisiteCalendario f(nullptr, 1, db());
    // This window lives on the stack, so closing it must not delete it.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    auto *c = f.findChild<QCalendarWidget *>(u"PlannerCalendar1"_qs);
    EXPECT_TRUE(Rosso(c, QDate(2026, 3, 20)));
    // The audiometry of 25 March, red in the test above, is neither marked nor listed here.
    EXPECT_FALSE(Rosso(c, QDate(2026, 3, 25)));
    c->setSelectedDate(QDate(2026, 3, 25));
    EXPECT_TRUE(f.GrigliaGiorno().RigaVuota(0));
}

} // namespace
