/*
 * Exercises the multiple visits from the due rule through loading the defaults and checking the
 * rows to storing a batch, against a database seeded for employees 10 and 11 and a clock stopped
 * on 15 June 2025. The batch tests read the stored visits, their links and the company's
 * last-visit date back with SQL, so they check what was committed as well as what was returned.
 * Two of them use one preparation directly, to follow the date it carries from one employee to the
 * next.
 */
#include "services/visitemultiple.h"

#include "services/tests/visitemultiplediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services;

namespace {

using VisiteMultiple = test::ProvaVisiteMultiple;

TEST_F(VisiteMultiple, DueTestByMonthsSinceTheLatestVisitAndTheVisitKind)
{
    // Exam 101 was last done on 15 October 2024 and exam 102 on 15 November 2024. An annual exam
    // becomes due 12 - 4 = 8 months after the last one, so the two sit on either side of the
    // limit. Exams 100 and 103 have no entry, which stands for never done.
    QHash<int, QDate> ultime{{101, kOggi.addMonths(-8)}, {102, kOggi.addMonths(-7)}};
    struct Caso {
        const char *nome;
        int esame;
        int tipo;
        QString descrizione;
        bool dovuta;
    };
    const Caso casi[] = {
        {"annual, done 8 months ago", 101, 0, u"ECG"_qs, true},
        {"annual, done 7 months ago", 102, 0, u"QUESTIONARI"_qs, false},
        {"never done", 103, 0, u"VDT"_qs, true},
        {"preventive visits only", 103, 1, u"VDT"_qs, false},
        {"extraordinary visits only", 103, 3, u"VDT"_qs, false},
        {"the medical visit itself, whatever its kind", 100, 1, u"VISITA MEDICA"_qs, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(VisitaDovuta(ultime, c.esame, kOggi, c.tipo, c.descrizione, u"ANNUALE"_qs), c.dovuta);
    }
}

TEST_F(VisiteMultiple, DefaultsGiveCheckedRowsWithTheirTypeAndReason)
{
    // The second default is not a medical visit, so its type and reason columns must not reach the
    // loaded row.
    t.Esegui(u"INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER, MOT_PER) VALUES (100, 1, 3, 6, 'rientro');\n"
             "INSERT INTO DEF_MUL_VIS (COD_ESA, COD_SCA, TIP_VIS, TIP_PER) VALUES (109, 2, 0, 0);\n"_qs);
    CaricamentoVisiteMultiple c;
    ASSERT_TRUE(CaricaDaDefault(10, c, db()).ok);
    EXPECT_EQ(c.titolo, u"Esami importati da Utilità -> Default Visite Multiple"_qs);
    ASSERT_EQ(c.righe.size(), 2);
    // The rows are told apart by their content, so the test does not depend on the order in which
    // the defaults are read.
    for (const RigaVisitaMultipla &r : std::as_const(c.righe)) {
        EXPECT_TRUE(r.crea);
        if (r.IsVisitaMedica()) {
            EXPECT_EQ(r.tipo, u"Straordinaria"_qs);
            EXPECT_EQ(r.motivo, u"altri motivi"_qs);
            EXPECT_EQ(r.ulterioreMotivo, u"rientro"_qs);
        } else {
            EXPECT_EQ(r.esame, u"SPIROMETRIA"_qs);
            EXPECT_TRUE(r.tipo.isEmpty());
        }
    }
}

TEST_F(VisiteMultiple, CheckedRowsAreCheckedInOrderWithTheirRowNumbers)
{
    // Row 4 expects no message, since a preventive visit needs no reason, while the periodic one
    // in row 3 does. Row 5 lacks both texts and gives two messages, periodicity first. Row 8 is
    // unchecked below, so its missing exam goes unreported.
    QList<RigaVisitaMultipla> righe{
        Riga(u"ECG"_qs, u"ANNUALE"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs),
        Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Preventiva"_qs),
        Riga({}, {}),
        Riga(u"ESAME IGNOTO"_qs, u"Triennale / SESSENNALE"_qs),
        Riga(u"ECG"_qs, u"MENSILE IGNOTA"_qs),
        Riga({}, u"ANNUALE"_qs),
    };
    righe[0].data.clear();
    righe[7].crea = false;
    EXPECT_EQ(ControllaRighe(righe, db()),
              QStringList({u"RIGA 1 : Data visita non impostata correttamente"_qs,
                           u"RIGA 2 : Tipo visita medica non impostata correttamente"_qs,
                           u"RIGA 3 : Motivazione non impostata correttamente"_qs,
                           u"RIGA 5 : Periodicità non impostata correttamente"_qs,
                           u"RIGA 5 : Esame non impostato correttamente"_qs,
                           u"RIGA 6 : Periodicità Triennale / SESSENNALE, impostare quella corretta."_qs,
                           u"RIGA 6 : Esame \"ESAME IGNOTO\" non trovato in archivio."_qs,
                           u"RIGA 7 : Periodicità \"MENSILE IGNOTA\" non trovato in archivio."_qs}));
}

TEST_F(VisiteMultiple, BatchCreatesTheCheckedRowsAndLinksThemToItsMedicalVisit)
{
    QList<RigaVisitaMultipla> righe{Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs),
                                    Riga(u"ECG"_qs, u"BIENNALE"_qs), Riga(u"SPIROMETRIA"_qs, u"ANNUALE"_qs),
                                    Riga(u"AUDIOMETRIA"_qs, u"ANNUALE"_qs)};
    // The further reason, the fitness and the note go on the medical row and the result on the
    // spirometry, so each can be looked for in its own visit below. The audiometry is unchecked
    // and must leave no visit.
    righe[0].ulterioreMotivo = u"dal datore"_qs;
    righe[0].idoneita = u"IDONEO"_qs;
    righe[0].note = u"nota"_qs;
    righe[2].risultato = u"normale"_qs;
    righe[3].crea = false;
    const EsitoVisiteRighe e = CreaVisiteRighe(1, 10, u"Dr. Mura"_qs, righe, false, db());
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    ASSERT_EQ(e.visite.size(), 3);
    EXPECT_EQ(Visite(10), u"100:1 101:2 109:1"_qs);
    // In SQL a concatenation with NULL is NULL, so a single column left unset would empty the
    // whole text and fail the comparison. The codes expected are type 2 for Periodica, reason 3
    // for "su richiesta" and fitness 4 for IDONEO.
    EXPECT_EQ(t.Scalare(u"SELECT TIP_VIS || '/' || TIP_PER || '/' || MOT_PER || '/' || IDONEIT || '/' || NOTE || '/' "
                        "|| TRIM(FIRMA) FROM VISITE WHERE COD_VIS = "_qs
                        + QString::number(e.visite[0]))
                  .toString(),
              u"2/3/dal datore/4/nota/Dr. Mura"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT VAL_RIS FROM VISITE WHERE COD_VIS = "_qs + QString::number(e.visite[2])).toString(),
              u"normale"_qs);
    // Each pair reads medical visit > linked exam. The returned codes follow the order of the
    // rows, so index 0 is the medical visit, 1 the ECG and 2 the spirometry.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_VIS || '>' || COD_ACC_INT, ' ') FROM (SELECT COD_VIS, COD_ACC_INT FROM "
                        "VIS_ACC_INT WHERE COD_AZI = 1 ORDER BY COD_ACC_INT)"_qs)
                  .toString(),
              QString::number(e.visite[0]) + u'>' + QString::number(e.visite[1]) + u' ' + QString::number(e.visite[0])
                  + u'>' + QString::number(e.visite[2]));
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), kOggi);

    // Without a medical visit the exams stand alone.
    const EsitoVisiteRighe soli = CreaVisiteRighe(1, 11, {}, {Riga(u"ECG"_qs, u"BIENNALE"_qs)}, false, db());
    ASSERT_TRUE(soli.ok) << soli.errore.toStdString();
    // The two links are those of employee 10's batch; this one added none.
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 2);
}

// Over a run the company's last visit follows its latest medical visit, whatever order
// the dates come in; where the company's row is stamped, every batch stamps it.
TEST_F(VisiteMultiple, ARunRaisesTheCompanysLastVisitToItsLatestMedicalVisit)
{
    const auto medica = [](const QString &data) {
        RigaVisitaMultipla r = Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs);
        r.data = data;
        return QList<RigaVisitaMultipla>{r};
    };
    const auto ultima = [&] { return t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(); };
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/01/2025' WHERE COD_AZI = 1"_qs);
    {
        // One preparation serves every batch of the block. That works because each batch has a
        // single row with the same exam and periodicity, so the codes looked up here still match
        // by position; the date is read from the row at each call.
        PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, medica(u"01/06/2025"_qs), db());
        const struct {
            int dipendente;
            // From 1 January the date climbs to 1 and then 10 June, stays there for the earlier 5
            // June and for the repeated 10 June, and climbs again to 12 June.
            QString data;
            QDate attesa;
        } casi[] = {{10, u"01/06/2025"_qs, QDate(2025, 6, 1)},
                    {11, u"10/06/2025"_qs, QDate(2025, 6, 10)},
                    {10, u"05/06/2025"_qs, QDate(2025, 6, 10)},
                    {11, u"10/06/2025"_qs, QDate(2025, 6, 10)},
                    {10, u"12/06/2025"_qs, QDate(2025, 6, 12)}};
        for (const auto &c : casi) {
            const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, c.dipendente, medica(c.data), false, db());
            ASSERT_TRUE(e.ok) << e.errore.toStdString();
            EXPECT_EQ(ultima(), c.attesa) << c.dipendente << " " << c.data.toStdString();
        }
    }

    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, medica(u"01/06/2025"_qs), db());
    for (const int dipendente : {10, 11}) {
        // Clearing the stamp before each batch proves that this very batch wrote it. The second
        // employee is the telling case: his date equals the one the run already reached, so only
        // the stamp still calls for an update.
        t.Esegui(u"UPDATE AZIENDE SET LAST_MODIFIED = NULL WHERE COD_AZI = 1"_qs);
        const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, dipendente, medica(u"01/06/2025"_qs), false, db());
        ASSERT_TRUE(e.ok) << e.errore.toStdString();
        EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), kOggi) << dipendente;
        EXPECT_EQ(ultima(), QDate(2025, 6, 12));
    }
}

TEST_F(VisiteMultiple, ACompanyDateThatCannotBeRaisedUndoesThatEmployeesVisits)
{
    // The starting date is written before the trigger exists, because the trigger rejects every
    // later update of AZIENDE. SET TERM keeps the semicolon inside the trigger's body from ending
    // the statement.
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/01/2025' WHERE COD_AZI = 1;\n"
             "CREATE EXCEPTION AZIENDA_RIFIUTATA 'azienda rifiutata';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_AZIENDA FOR AZIENDE BEFORE UPDATE AS BEGIN EXCEPTION AZIENDA_RIFIUTATA; END^\n"
             "SET TERM ; ^\n"_qs);
    const QList<RigaVisitaMultipla> righe{Riga(u"VISITA MEDICA"_qs, u"ANNUALE"_qs, u"Periodica"_qs, u"su richiesta"_qs),
                                          Riga(u"ECG"_qs, u"BIENNALE"_qs)};
    PreparazioneVisiteRighe preparazione(1, u"Dr. Mura"_qs, righe, db());
    const QDate prima = preparazione.ultimaVisitaAzienda;
    const EsitoVisiteRighe e = CreaVisiteRighe(preparazione, 10, righe, false, db());
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains(u"azienda rifiutata"_qs)) << e.errore.toStdString();
    // The visits and their link are inserted before the company's date is raised, so the empty
    // result, the empty tables and the unchanged date show that one failure undoes all of it. The
    // preparation must not move on either, or later batches would take the raise as done.
    EXPECT_TRUE(e.visite.isEmpty());
    EXPECT_EQ(Visite(10), QString());
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2025, 1, 1));
    EXPECT_EQ(preparazione.ultimaVisitaAzienda, prima);
}

} // namespace
