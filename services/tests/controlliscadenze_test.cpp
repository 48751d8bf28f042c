/*
 * Tests writing and deleting deadline controls, and recording the e-mails sent for them, as
 * operations that either take effect whole or leave the database as it was. A shared fixture loads
 * two controls; the tests call a service and then count rows by control or by table. Failures are
 * provoked with BloccaTabella, which makes a chosen operation on a table fail with the text riga
 * bloccata, and the counts must then equal those from before.
 */
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "records/company/scadenze.h"
#include "services/controlliscadenze.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/tabellabloccata.h"

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Control 1 with two details and an activity; control 2 beside it.
class ControlliScadenze : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Control 1 comes to 4 rows: itself, two details and an activity. Control 2 comes to 2:
        // itself and one detail. The counts below rest on these numbers, and on codes 1 and 2
        // being taken, so that new controls get 3 and 4.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Alfa', 'S');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (1, 1, 'S', '2026-01-01', '2026-01-31', '2025-12-15');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (2, 1, 'S', '2026-02-01', '2026-02-28', '2025-12-15');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (1, 'ROSSI MARIO', 'VISITA MEDICA', '2025-01-10', 'ANNUALE', '2026-01-09');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (1, 'PIRAS ANNA', 'AUDIOMETRIA', '2025-01-12', 'ANNUALE', '2026-01-11');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (2, 'PIRAS ANNA', 'VISITA MEDICA', '2025-02-12', 'ANNUALE', '2026-02-11');
INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT) VALUES (1, 'E', '2026-01-05');
)SQL"_qs);
    }
    // Sums the control and its dependent rows across the three tables, so 0 also means that no
    // detail or activity was orphaned. Conta receives the table name and its condition as one
    // piece of text.
    qint64 Righe(int id)
    {
        return t.Conta(u"SCADENZE WHERE ID = %1"_qs.arg(id)) + t.Conta(u"SCADENZE_DETT WHERE ID = %1"_qs.arg(id))
               + t.Conta(u"SCADENZE_ATT WHERE ID = %1"_qs.arg(id));
    }
};

TEST_F(ControlliScadenze, DeletingAControlTakesItsDetailsAndActivitiesOnly)
{
    QString errore;
    EXPECT_TRUE(services::EliminaControllo(1, db(), errore)) << errore.toStdString();
    EXPECT_EQ(Righe(1), 0);
    // One employee has details in both controls, so keeping 2 rows here shows that details are
    // chosen by ID and not by name.
    EXPECT_EQ(Righe(2), 2);
}

TEST_F(ControlliScadenze, AnActivityThatCannotBeDeletedAfterTheDetailsLeavesTheControlWhole)
{
    // Only deletions from the activity table are refused, so other rows of the control could
    // already be gone when the error comes. The count of 4 shows that they are restored.
    test::BloccaTabella(t, u"SCADENZE_ATT"_qs, u"DELETE"_qs);
    QString errore;
    EXPECT_FALSE(services::EliminaControllo(1, db(), errore));
    EXPECT_TRUE(errore.contains(u"riga bloccata"_qs)) << errore.toStdString();
    EXPECT_EQ(Righe(1), 4);
}

} // namespace

namespace {

// Two new controls of company 1 in March, the second's detail of the employee named.
std::vector<services::ControlloScadenze> Nuovi(core::Database *db, const QString &secondo)
{
    std::vector<services::ControlloScadenze> controlli;
    for (const QString &dipendente : {u"ROSSI MARIO"_qs, secondo}) {
        services::ControlloScadenze c;
        // The records are made for insertion with no ID set; the test expects the codes to be
        // given on writing and passed on to the details.
        c.record = std::make_unique<records::TR_Scadenze>(core::tstrInsert, db);
        c.record->SetCOD_AZI(1);
        c.record->SetDAT_INI_SCA(QDate(2026, 3, 1));
        c.record->SetDAT_FIN_SCA(QDate(2026, 3, 31));
        c.record->SetDAT_CREA(QDate(2026, 2, 15));
        c.record->SetCHIUSA(false);
        auto d = std::make_unique<records::TR_ScadenzeDettaglio>(core::tstrInsert, db);
        d->SetNOM_DIP(dipendente);
        d->SetDES_ESA(u"VISITA MEDICA"_qs);
        // d owns its record through a unique_ptr, so ownership has to be moved into the list.
        c.dettagli.push_back(std::move(d));
        controlli.push_back(std::move(c));
    }
    return controlli;
}

TEST_F(ControlliScadenze, NewControlsAreWrittenTogetherOrNotAtAll)
{
    QString errore;
    ASSERT_TRUE(services::InserisciControlli(Nuovi(db(), u"PIRAS ANNA"_qs), db(), errore)) << errore.toStdString();
    // Two seeded controls plus two new ones. The next checks tie each detail to its own control,
    // the first to code 3 and the second to code 4.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 4);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE ID = 3 AND NOM_DIP = 'ROSSI MARIO'"_qs), 1);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE ID = 4 AND NOM_DIP = 'PIRAS ANNA'"_qs), 1);

    // The condition refuses only the detail with this name, which belongs to the second control.
    // The first control is valid by itself and must vanish too, so the totals stay at 4 controls
    // and 5 details: 3 seeded and 2 from the batch above.
    test::BloccaTabella(t, u"SCADENZE_DETT"_qs, u"INSERT"_qs, u"NEW.NOM_DIP = 'BLOCCATO'"_qs);
    EXPECT_FALSE(services::InserisciControlli(Nuovi(db(), u"BLOCCATO"_qs), db(), errore));
    EXPECT_TRUE(errore.contains(u"riga bloccata"_qs)) << errore.toStdString();
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 4);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT"_qs), 5);
}

class InvioControllo : public ControlliScadenze
{
protected:
    // Matches the whole journal text, so a line worded differently is not counted.
    qint64 Giornale() { return t.Conta(u"GIORNALE WHERE DES_OPE = 'Invio email a Alfa a@alfa.it (Scadenze)'"_qs); }
    qint64 AttivitaOggi()
    {
        // SetUp gives control 2 no activity, so this count starts from 0 and shows just what the
        // sendings add.
        return t.Conta(u"SCADENZE_ATT WHERE ID = 2 AND DAT_ATT = '%1'"_qs.arg(core::Oggi().toString(Qt::ISODate)));
    }
    bool Registra()
    {
        // Emptied before each call, so a record left by an earlier sending cannot pass for a new
        // one.
        nuova.reset();
        return services::RegistraInvioControllo(2, u"Alfa"_qs, u"a@alfa.it"_qs, u"ROSSI MARIO"_qs, db(), nuova,
                                                errore);
    }
    std::unique_ptr<records::TR_ScadenzeAttivita> nuova;
    QString errore;
};

TEST_F(InvioControllo, TheFirstSendingOfTheDayWritesTheJournalAndOneActivity)
{
    ASSERT_TRUE(Registra()) << errore.toStdString();
    ASSERT_TRUE(nuova);
    // Only the beginning is compared, because the time of sending follows it.
    EXPECT_TRUE(nuova->GetNOTE().startsWith(u"inviata email a a@alfa.it alle ore "_qs)) << nuova->GetNOTE().toStdString();
    EXPECT_EQ(Giornale(), 1);
    EXPECT_EQ(AttivitaOggi(), 1);

    // A second sending the same day is journalled only.
    ASSERT_TRUE(Registra()) << errore.toStdString();
    // Success with an empty nuova means that today's activity already existed, so an empty pointer
    // must not be taken for a failure.
    EXPECT_FALSE(nuova);
    EXPECT_EQ(Giornale(), 2);
    EXPECT_EQ(AttivitaOggi(), 1);
}

TEST_F(InvioControllo, AnActivityThatCannotBeWrittenTakesTheJournalLineWithIt)
{
    // Control 2 has no activity today, so this sending must try to write one and meets the
    // refusal.
    test::BloccaTabella(t, u"SCADENZE_ATT"_qs, u"INSERT"_qs);
    EXPECT_FALSE(Registra());
    EXPECT_FALSE(nuova);
    EXPECT_TRUE(errore.contains(u"riga bloccata"_qs)) << errore.toStdString();
    EXPECT_EQ(Giornale(), 0);
    EXPECT_EQ(AttivitaOggi(), 0);
}

TEST_F(InvioControllo, TheDeadlineEMailIsJournalledAndStoredWithItsSenderOnly)
{
    const auto registra = [&](const QString &mittente) {
        return services::RegistraEmailScadenze(1, u"Alfa"_qs, u"a@alfa.it"_qs, mittente, u"testo"_qs, db(), errore);
    };
    const QString inviate = u"EMAILS WHERE COD_AZI = 1 AND IND_DST = 'a@alfa.it' AND IND_SRC = 'studio@medico.it'"_qs;
    ASSERT_TRUE(registra(u"studio@medico.it"_qs)) << errore.toStdString();
    EXPECT_EQ(Giornale(), 1);
    EXPECT_EQ(t.Conta(inviate), 1);
    // With no sender the sending is still journalled, bringing the lines to 2, but nothing is
    // stored. The whole table is counted, so a row with an empty sender would show up as well.
    ASSERT_TRUE(registra(QString())) << errore.toStdString();
    EXPECT_EQ(Giornale(), 2);
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 1);

    // A stored e-mail that cannot be written takes its journal line with it.
    test::BloccaTabella(t, u"EMAILS"_qs, u"INSERT"_qs);
    // A sender has to be given here: without one nothing is inserted into EMAILS and the block
    // would not be met.
    EXPECT_FALSE(registra(u"studio@medico.it"_qs));
    EXPECT_TRUE(errore.contains(u"riga bloccata"_qs)) << errore.toStdString();
    EXPECT_EQ(Giornale(), 2);
    EXPECT_EQ(t.Conta(u"EMAILS"_qs), 1);
}

} // namespace
