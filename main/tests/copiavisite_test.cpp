/*
 * Copies two visits from one archive and pasts them into another through the window's own buttons,
 * then reads the second archive with SQL to see what arrived. The two runs of the window are
 * linked only by a file in the user's application folder, which File() locates. The order matters:
 * both archives are filled first, the paste is tried with no file, then the copy is made, and only
 * then is the window started on the other archive.
 */
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/base/interruttori.h"
#include "core/files/cartelle.h"
#include "records/employee_visit/filedativisita.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

class CopiaVisite : public Comandi
{
protected:
    CopiaVisite()
    {
        // Turned on in the constructor, so the switch is already set when the test body starts the
        // window. The copy and paste buttons are visible only with it.
        test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteCorvasi; });
    }
    // Switches outlive the fixture, so they are turned off here for the tests that follow in the
    // same process.
    ~CopiaVisite() override { test::SpegniInterruttori(); }

    static QString File()
    {
        // Folder and name are joined with nothing between them, so the folder must end in a
        // separator.
        return core::GetCartellaUtenteApplicazione() + QString::fromUtf16(records::NomeFileDatiVisita);
    }
};

TEST_F(CopiaVisite, TwoVisitsPastedIntoAnotherArchiveAreNewUninvoicedVisitsOfToday)
{
    Crea();
    // Both medical visits of Rossi carry a sub-record and a job role; the first is invoiced.
    altra->Esegui(u"UPDATE VISITE SET COD_MAN = 1, FATTURA = 'S' WHERE COD_VIS = 11"_qs);
    // Both visits share job role 1, which lets the test see whether the paste adds that role once
    // or twice.
    altra->Esegui(u"UPDATE VISITE SET COD_MAN = 1 WHERE COD_VIS = 12"_qs);
    altra->Esegui(u"INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) VALUES (11, 1, 5, 'acari')"_qs);
    altra->Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (12, 1, 8, '5')"_qs);
    a.CreaArchivio(u"Altro.fdb"_qs, {kAdmin});
    {
        const auto db = a.Apri(u"Altro.fdb"_qs);
        // Removing the MANSIONI rows forces the paste to bring the job role along. Company 1,
        // department 8 and employee 50 are the path that VaiAlleVisite follows later.
        for (const QString &sql : {
                 u"DELETE FROM TABELLE WHERE TABELLA = 'MANSIONI'"_qs,
                 u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'ALTRA SRL', 'S')"_qs,
                 u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (8, 'Magazzino', 1)"_qs,
                 u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI) VALUES (50, 'BLU PIA', 8, 1)"_qs,
             })
            db->Esegui(sql);
    }

    // Nothing to paste yet.
    QFile::remove(File());
    Avvia(kAdmin);
    VaiAlleVisite();
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_CopiaVisita"_qs)->isVisible());
    // With a file left from an earlier run this click would find data to paste, hence the removal
    // before the start.
    Clicca(u"PSB_IncollaVisita"_qs);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Il file con i dati della visita da cui copiare non è stato trovato."_qs});

    a.Messaggi().Pulisci();
    QItemSelectionModel *s = test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs)->selectionModel();
    s->clearSelection();
    // Rows are found by visit code, not by position. Select adds to the selection, so the second
    // visit does not replace the first, and Rows widens the single cell to its whole row.
    for (const int codice : {11, 12})
        s->select(finestra->Modello(4).index(Riga(4, QString::number(codice), services::kColonnaCodiceVisita), 0),
                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    test::Controllo<QPushButton>(*finestra, u"PSB_CopiaVisita"_qs)->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Copia terminata."_qs});
    // Only the owner may read and write the file. Qt also reports the rights of the current user,
    // who is the owner here, so the User flags appear too.
    EXPECT_EQ(QFile::permissions(File()), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    // The other archive, after a new start.
    Avvia(kAdmin, u"Altro"_qs);
    VaiAlleVisite(1, 8, 50);
    // The paste needs the employee's visits loaded, so the test stops here if level 4 was not
    // reached.
    ASSERT_EQ(finestra->LivelloCaricato(), 4);
    test::Controllo<QPushButton>(*finestra, u"PSB_IncollaVisita"_qs)->click();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'\n').toStdString();

    const auto altro = a.Apri(u"Altro.fdb"_qs);
    // COUNT(*) returns one row even when nothing matches, so the cell at 0, 0 is there to read.
    const auto conta = [&](const QString &sql) { return altro->Seleziona(sql).valore(0, 0).toInt64(); };
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM VISITE WHERE COD_DIP = 50 AND COD_AZI = 1"_qs), 2);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM VISITE WHERE COD_DIP = 50 AND DAT_VIS = '%1'"_qs.arg(
                  QDate::currentDate().toString(Qt::ISODate))),
              2);
    // Visit 11 was marked 'S' in the source archive, so a plain copy of the field would give 1.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM VISITE WHERE FATTURA = 'S'"_qs), 0) << "pasted as not invoiced";
    // The join goes through the visit code, so the sub-record counts only if it hangs on a visit
    // of employee 50 in this archive.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM VIS_ALLERGIE A JOIN VISITE V ON V.COD_VIS = A.COD_VIS "
                    "WHERE V.COD_DIP = 50 AND A.NOT_ALL = 'acari'"_qs),
              1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM VIS_RISCHI R JOIN VISITE V ON V.COD_VIS = R.COD_VIS WHERE V.COD_DIP = 50"_qs),
              1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'SALDATORE'"_qs), 1)
        << "the job role this archive lacked is added once";
    // The grid shows them, and the copy stays for another paste.
    int righe = 0;
    // The model's row count can include blank rows, so only filled ones are counted.
    for (int r = 0; r < finestra->Modello(4).rowCount(); ++r)
        righe += finestra->Modello(4).RigaVuota(r) ? 0 : 1;
    EXPECT_EQ(righe, 2);
    EXPECT_TRUE(QFile::exists(File()));
}

} // namespace
