/*
 * Runs the checks the main window makes after start by calling the Timer1 handler directly, then
 * looks at what they leave behind: calendars, button counts, template backups and messages. The
 * archive is prepared before Avvia opens the window, while the folders are filled after it.
 * Collected messages are cleared before the handler runs, so those found afterwards do not come
 * from the start itself.
 */
#include "main/controlliavvio.h"
#include "main/f_main.h"
#include "main/tests/finestramain.h"

#include "core/files/cartelle.h"
#include "reports/widgets/f_gestionescadenzevisitecalendario.h"
#include "reports/widgets/f_ricercadipendentiidoneitasospese.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

void Scrivi(const QString &file, const QByteArray &testo)
{
    QFile f(file);
    // A failed assertion leaves only this helper; the calling test is marked as failed but goes
    // on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(testo);
}

// Files in the folder until it holds n.
void RiempiCartella(const QString &cartella, int n)
{
    QDir().mkpath(cartella);
    // Numbering starts at the count already there: with 3 files and n = 100 it writes f3.tmp to
    // f99.tmp. A folder that already holds n or more is left alone.
    for (int i = int(QDir(cartella).entryList(QDir::Files).size()); i < n; ++i)
        Scrivi(cartella + u"f%1.tmp"_qs.arg(i), "x");
}

// The modes of the deadline calendars the window opened.
QList<int> Calendari(const QWidget &finestra)
{
    // One entry for each calendar found, so a calendar opened twice would give {1, 1} and not pass
    // for one.
    QList<int> modi;
    for (const auto *c : finestra.findChildren<reports::TF_GestioneScadenzeVisiteCalendario *>())
        modi << c->Modo();
    return modi;
}

TEST_F(Comandi, StartChecksRunOnceAfterTheCompanyList)
{
    // Integrative exams of Rossi's visit 11: due, done, without a due date, not yet due; one
    // of Neri (no longer active) due. Visit 13 is still open.
    const QString ieri = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    // Both dates are taken from today, so one stays past and the other ahead on whatever day the
    // test runs.
    const QString domani = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    // This value comes back below as the mode of the calendar that opens; the other test sets -1
    // and expects none.
    Crea(u"UPDATE PERSONALIZZAZIONI SET APER_SCADENZE = 1"_qs);
    altra->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (14, 3, 1, 1, '2024-01-10')"_qs);
    for (const QString &riga : {u"11, 1, '%1', 'N'"_qs.arg(ieri), u"11, 1, '%1', 'S'"_qs.arg(ieri),
                                u"11, 1, '1899-12-30', 'N'"_qs, u"11, 1, '%1', 'N'"_qs.arg(domani),
                                u"14, 1, '%1', 'N'"_qs.arg(ieri)})
        altra->Esegui(u"INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, DT_SCAD, ESEGUIT) VALUES ("_qs + riga + u')');
    altra->Esegui(u"UPDATE VISITE SET APE_CHI = 'A' WHERE COD_VIS = 13"_qs);

    Avvia(kAdmin);
    // An active timer and a disabled button show that the checks are still pending when the window
    // has just opened.
    EXPECT_TRUE(finestra->findChild<QTimer *>(u"Timer1"_qs)->isActive());
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_EsaInt"_qs)->isEnabled());
    // A template the backup lacks, and one whose backup copy is older.
    QDir().mkpath(core::GetCartellaPrototipi());
    QDir().mkpath(core::GetCartellaPrototipiBackup());
    Scrivi(core::GetCartellaPrototipi() + u"nuovo.docx"_qs, "nuovo");
    Scrivi(core::GetCartellaPrototipi() + u"vecchio.docx"_qs, "cambiato");
    Scrivi(core::GetCartellaPrototipiBackup() + u"vecchio.docx"_qs, "originale");
    // Exactly 100 files is the highest count that brings no warning; the other test uses 101.
    RiempiCartella(core::GetCartellaTemp(), 100);
    a.Messaggi().Pulisci();

    // Called directly, so the test does not depend on the timer's interval.
    finestra->Timer1Timer();
    EXPECT_FALSE(finestra->findChild<QTimer *>(u"Timer1"_qs)->isActive());
    EXPECT_EQ(Calendari(*finestra), QList<int>{1});
    // Of the five rows inserted above, only yesterday's undone exam of visit 11 counts, hence 1.
    EXPECT_EQ(test::Controllo<QPushButton>(*finestra, u"PSB_EsaInt"_qs)->text(), u"Esa.Int.scad. (1)"_qs);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_EsamiLaboratorio"_qs)->isVisible());
    EXPECT_EQ(test::Controllo<QPushButton>(*finestra, u"PSB_EsamiLaboratorio"_qs)->text(), u"Esami aperti(1)"_qs);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString(); // 100 files
    QFile nuovo(core::GetCartellaPrototipiBackup() + u"nuovo.docx"_qs), vecchio(core::GetCartellaPrototipiBackup() + u"vecchio.docx"_qs);
    // Opening for reading fails on a missing file, so this shows that the new template was copied
    // to the backup.
    ASSERT_TRUE(nuovo.open(QIODevice::ReadOnly));
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    // A backup copy that already exists keeps its content even though the template has changed.
    EXPECT_EQ(vecchio.readAll(), "originale");

    // Each button lists what it counts; the open visits' list holds the start checks' count.
    const struct {
        QPushButton *pulsante;
        // The value RicercaEsamiApertiInCorso must have while this button's list is on screen.
        bool inCorso;
    } pulsanti[] = {{test::Controllo<QPushButton>(*finestra, u"PSB_EsaInt"_qs), false},
                    {test::Controllo<QPushButton>(*finestra, u"PSB_EsamiLaboratorio"_qs), true}};
    for (const auto &p : pulsanti) {
        // Stays -1 if the expected list never opens, which then fails the comparison with 1.
        int righe = -1;
        bool inCorso = false;
        // Set up before the click, because a modal list keeps click() from returning until it is
        // closed. The callback reads the row count and the flag while the list is open, then
        // closes it with accept().
        const auto quando = QuandoModale([&](QWidget *w) {
            if (auto *f = qobject_cast<reports::TF_RicercaDipendentiIdoneitaSospese *>(w)) {
                righe = f->Griglia().rowCount();
                inCorso = finestra->RicercaEsamiApertiInCorso;
                f->accept();
            }
        });
        p.pulsante->click();
        EXPECT_EQ(righe, 1) << p.pulsante->objectName().toStdString();
        EXPECT_EQ(inCorso, p.inCorso);
        // The flag must be down again once the list has closed, or the next count would be held
        // back, as the other test shows.
        EXPECT_FALSE(finestra->RicercaEsamiApertiInCorso);
    }

    // Once per run: going back to the companies starts nothing.
    finestra->VaiAllaScheda(2);
    finestra->VaiAllaScheda(1);
    EXPECT_FALSE(finestra->findChild<QTimer *>(u"Timer1"_qs)->isActive());
    // Even a direct second call must open no further calendar, so running once does not rest on
    // the stopped timer alone.
    finestra->Timer1Timer();
    EXPECT_EQ(Calendari(*finestra), QList<int>{1});
}

TEST_F(Comandi, StartChecksWarnAboutTemporaryFilesAndSkipTheCalendar)
{
    Crea(u"UPDATE PERSONALIZZAZIONI SET APER_SCADENZE = -1"_qs);
    Avvia(kSegretaria);
    RiempiCartella(core::GetCartellaTemp(), 101);
    a.Messaggi().Pulisci();
    // Raised by hand to stand for an open list, without having to show one.
    finestra->RicercaEsamiApertiInCorso = true;
    finestra->Timer1Timer();
    EXPECT_TRUE(Calendari(*finestra).isEmpty());
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Nella cartella dei file temporanei sono presenti più di 100 file."
                                                "\r\nSarebbe preferibile elimanare il contenuto."_qs});
    // The open-visit count waits for the list that is being shown.
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_EsamiLaboratorio"_qs)->isEnabled());
}

} // namespace
