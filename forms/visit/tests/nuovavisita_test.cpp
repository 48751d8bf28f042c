/*
 * Tests the new-visit dialog on a test archive: which exams and periodicities it marks from the
 * health programmes, what confirmation refuses, and what ends up stored. A test prepares the
 * dialog, picks entries in its combos, confirms, and then calls CreaVisita, which does the
 * writing; confirmation itself only settles the dialog's result. Entries are picked by their
 * visible text, so the marks (*) and (**) belong to the strings looked for. Outcomes are read from
 * the widgets, the recorded messages and the tables.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/company/azienda.h"
#include "records/employee_visit/nuovavisita.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace vorkan;
using namespace vorkan::forms;
using test::Visibile;

namespace {

// Periodicities, a department with a job-role programme, and employee 10's own programme.
const QString kProgrammi = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9500, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9501, 'SCADENZE', 3, 'Biennale / Quinquennale', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9502, 'SCADENZE', 4, 'TRIENNALE / SESSENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9503, 'SCADENZE', 5, 'Triennale / quinquennale', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9504, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
UPDATE DIPENDENTI SET COD_REP = 4;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (10, 1, '01/01/2020', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (11, 1, '01/01/2020', 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 108, 2, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 100, 1, 1, 'R');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 101, 2, 1, 'R');
)SQL"_qs;

QStringList Testi(const QComboBox *combo)
{
    QStringList testi;
    for (int i = 0; i < combo->count(); ++i)
        testi << combo->itemText(i);
    return testi;
}

// The whole text has to match, mark included: "ECG" is not found where the entry reads "(*) ECG".
// A miss ends only this helper, and the calling test goes on with the former choice.
void Scegli(QComboBox *combo, const QString &testo)
{
    const int i = combo->findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString();
    combo->setCurrentIndex(i);
}

class DialogoNuova : public test::ProvaVisita
{
protected:
    // Both employees are in department 4 with job role 1, whose programme has exam 108 at
    // periodicity 2 and exam 100 at periodicity 1. Only employee 10 also has a row of its own,
    // exam 101 at periodicity 2.
    DialogoNuova() { t.Esegui(kProgrammi); }
    std::unique_ptr<TF_NuovaVisita> Dialogo(int dipendente, const QString &dottore = u"Dr. Mura"_qs,
                                            const QDate &data = {})
    {
        auto d = std::make_unique<TF_NuovaVisita>(nullptr, db());
        // Prepara is expected to succeed even for an employee that cannot be loaded or a programme
        // that cannot be read; the dialog then opens without marks.
        EXPECT_TRUE(d->Prepara(1, dipendente, dottore, data));
        return d;
    }
    // The settings stored and the start's copy read again, as the settings window does.
    void Impostazioni(const QString &assegnazioni)
    {
        // The row is changed before it is loaded, because the copy is built from what the archive
        // holds at that moment.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET "_qs + assegnazioni);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    test::InstallazioneDiProva inst;
};

TEST_F(DialogoNuova, OwnProgrammeComesFirstElseTheDepartmentsAtThePresetDate)
{
    struct Caso {
        const char *nome;
        int dipendente;
        QStringList marcati;
    };
    // Marked exams are compared in list order, which is not that of the codes: AUDIOMETRIA is 108
    // and still precedes VISITA MEDICA, 100.
    const Caso casi[] = {
        {"own rows: the department's are ignored", 10, {u"(*) ECG"_qs}},
        {"no own rows: the job role's department programme", 11, {u"(*) AUDIOMETRIA"_qs, u"(*) VISITA MEDICA"_qs}},
        {"an employee that cannot be loaded", 99, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        auto d = Dialogo(c.dipendente);
        const QStringList esami = Testi(d->MLCB_Esame);
        QStringList marcati;
        for (const QString &e : esami)
            if (e.startsWith(u"(*) "_qs))
                marcati << e;
        EXPECT_EQ(marcati, c.marcati);
        // Marked exams stand first, each kept with its code.
        const int primoNonMarcato = int(std::find_if(esami.begin(), esami.end(),
                                                     [](const QString &e) {
                                                         return !e.startsWith(u"(*) "_qs);
                                                     })
                                        - esami.begin());
        // The first unmarked position equals the number of marks only if no unmarked exam stands
        // among them: 2 for employee 11, 0 for employee 99.
        EXPECT_EQ(primoNonMarcato, c.marcati.size());
        // Exams outside the programme stay in the list under their plain names. For employee 10
        // this also shows that the department's AUDIOMETRIA got no mark.
        EXPECT_TRUE(esami.contains(c.dipendente == 10 ? u"AUDIOMETRIA"_qs : u"ECG"_qs));
    }
    // The exam marked for employee 10 marks its programme periodicity; any other exam
    // takes every mark away.
    auto d = Dialogo(10);
    Scegli(d->MLCB_Esame, u"(*) ECG"_qs);
    // The programme row of exam 101 has periodicity 2, so BIENNALE moves to the top with its mark,
    // leading space included, while the item data keeps the plain code.
    EXPECT_EQ(d->MLCB_Periodicita->itemText(0), u" (**) BIENNALE"_qs);
    EXPECT_EQ(d->MLCB_Periodicita->itemData(0).toInt(), 2);
    EXPECT_EQ(d->DescrizioneEsame(), u"ECG"_qs);
    Scegli(d->MLCB_Esame, u"SPIROMETRIA"_qs);
    EXPECT_FALSE(Testi(d->MLCB_Periodicita).join(u'|').contains(u"(**)"_qs));
    EXPECT_TRUE(Testi(d->MLCB_Periodicita).contains(u"BIENNALE"_qs));
}

TEST_F(DialogoNuova, AProgrammeThatCannotBeReadIsToldAndTheDialogOpensWithoutMarks)
{
    // The added column fails to convert 'x' whenever it is evaluated, so reading the employee's
    // rows raises an error although the table is still there.
    t.Esegui(u"ALTER TABLE DIP_PRG_SRV_SAN ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    auto d = Dialogo(10);
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(messaggi.Testi().front(),
              u"Impossibile leggere il programma sanitario del dipendente: gli esami previsti non sono segnati."_qs);
    EXPECT_FALSE(messaggi.Messaggi().front().dettagli.isEmpty());
    // The department's programme does not step in after a failed read: employee 10 would otherwise
    // show AUDIOMETRIA marked.
    EXPECT_FALSE(Testi(d->MLCB_Esame).join(u'|').contains(u"(*) "_qs));
    EXPECT_TRUE(Testi(d->MLCB_Esame).contains(u"ECG"_qs));
}

TEST_F(DialogoNuova, MedicalVisitShowsTypeAndReasonAndTheFurtherReasonWhereItsReasonAsks)
{
    Impostazioni(u"VIS_MED_PER_IDO_MAN = 'S'"_qs);
    auto d = Dialogo(11);
    d->show();
    Scegli(d->MLCB_Esame, u"ECG"_qs);
    EXPECT_FALSE(Visibile(d->MLCB_TipoVisita));
    EXPECT_FALSE(Visibile(d->MLCB_MotivoVisita));
    Scegli(d->MLCB_Esame, u"(*) VISITA MEDICA"_qs);
    EXPECT_TRUE(d->IsVisitaMedica());
    EXPECT_TRUE(Visibile(d->MLCB_TipoVisita));
    EXPECT_TRUE(Visibile(d->L_MotivoVisita));
    EXPECT_EQ(d->MLCB_MotivoVisita->currentIndex(), -1);

    // A periodic visit takes reason 1 by the setting.
    d->MLCB_TipoVisita->setCurrentIndex(d->MLCB_TipoVisita->findData(2));
    EXPECT_EQ(d->MLCB_MotivoVisita->currentData().toInt(), 1);
    EXPECT_FALSE(Visibile(d->MLE_AltroMotivoVisita));

    struct Caso {
        int tipo;
        int motivo;
        bool altro;
    };
    // Whether the further reason is asked depends on the pair, not on the reason alone: reason 2
    // does not ask for it under type 2 but does under type 3.
    const Caso casi[] = {
        {2, 3, true}, {2, 4, true}, {2, 5, true}, {2, 7, true}, {2, 8, true}, {2, 2, false},
        {3, 2, true}, {3, 3, true}, {3, 5, true}, {3, 6, true}, {3, 1, false}, {1, 1, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.motivo));
        // The type goes first, since choosing it can set a reason by itself, as type 2 did above,
        // and would replace one picked earlier.
        d->MLCB_TipoVisita->setCurrentIndex(d->MLCB_TipoVisita->findData(c.tipo));
        d->MLCB_MotivoVisita->setCurrentIndex(d->MLCB_MotivoVisita->findData(c.motivo));
        // Stops here if the type does not offer the reason: findData then gives -1 and the current
        // data reads as 0.
        ASSERT_EQ(d->MLCB_MotivoVisita->currentData().toInt(), c.motivo);
        EXPECT_EQ(Visibile(d->MLE_AltroMotivoVisita), c.altro);
    }
    // Leaving the medical visit clears the type.
    Scegli(d->MLCB_Esame, u"ECG"_qs);
    EXPECT_EQ(d->MLCB_TipoVisita->currentIndex(), -1);
    EXPECT_FALSE(Visibile(d->MLCB_MotivoVisita));
}

TEST_F(DialogoNuova, ConfirmationListsWhatIsMissingInOrderAndRefusesCompoundPeriodicities)
{
    auto d = Dialogo(10);
    d->MLDTE_DataVis->ImpostaData({});
    d->I_ConfermaClick();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // A single message gathers the missing entries, one per line. The visit type is not among
    // them, because no exam is chosen and so no medical visit either.
    EXPECT_EQ(messaggi.Testi().front(),
              u"Data non impostata.\r\nEsame non impostato.\r\nPeriodicità non impostata.\r\n"_qs);

    d->MLDTE_DataVis->ImpostaData(QDate(2024, 5, 6));
    Scegli(d->MLCB_Esame, u"VISITA MEDICA"_qs);
    struct Caso {
        QString periodicita;
        QString riga; // empty: accepted as to the periodicity
    };
    const Caso casi[] = {
        {u"Biennale / Quinquennale"_qs, u"Periodicità Biennale / Quinquennale, impostare quella corretta.\r\n"_qs},
        {u"TRIENNALE / SESSENNALE"_qs, u"Periodicità TRIENNALE / SESSENNALE, impostare quella corretta.\r\n"_qs},
        {u"Triennale / quinquennale"_qs, {}},
        {u"BIENNALE"_qs, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.periodicita.toStdString());
        messaggi.Pulisci();
        Scegli(d->MLCB_Periodicita, c.periodicita);
        d->I_ConfermaClick();
        ASSERT_EQ(messaggi.Testi().size(), 1);
        // The type is left unset so that each round is refused and has a message to read. An
        // accepted periodicity adds nothing, which leaves the type's line alone.
        EXPECT_EQ(messaggi.Testi().front(), c.riga + u"Tipo Visita non impostata.\r\n"_qs);
    }
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 0);
}

TEST_F(DialogoNuova, ConfirmedVisitIsStoredAndRaisesTheCompanysLastVisitOnlyWhenStored)
{
    // Firebird reads a slashed date month first, so this is 10 January 2024, earlier than the
    // visit of 6 May. Read day first it would be 1 October, later than the visit.
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/10/2024' WHERE COD_AZI = 1"_qs);
    // No doctor is given here, so the visit is expected to carry the signature that
    // CaricaDatiDottoreAzienda returns for company 1.
    auto d = Dialogo(11, {});
    d->show();
    d->MLDTE_DataVis->ImpostaData(QDate(2024, 5, 6));
    Scegli(d->MLCB_Esame, u"(*) VISITA MEDICA"_qs);
    Scegli(d->MLCB_Periodicita, u" (**) ANNUALE"_qs);
    d->MLCB_TipoVisita->setCurrentIndex(d->MLCB_TipoVisita->findData(3));
    d->MLCB_MotivoVisita->setCurrentIndex(d->MLCB_MotivoVisita->findData(6));
    d->MLE_AltroMotivoVisita->setText(u"rientro"_qs);
    d->I_ConfermaClick();
    ASSERT_EQ(d->result(), QDialog::Accepted) << messaggi.Testi().join(u'|').toStdString();
    int codice = 0;
    QDate data(2000, 1, 1);
    ASSERT_TRUE(d->CreaVisita(codice, data));
    EXPECT_GT(codice, 0);
    EXPECT_EQ(data, QDate(2000, 1, 1)); // without MAN_DAT_ULT_VIS the caller's date stays
    QString firma, secondo, telefono;
    int sesso = 0;
    records::CaricaDatiDottoreAzienda(1, firma, secondo, telefono, sesso, db());
    // One string checks the whole row: exam 100, periodicity 1, type 3, reason 6. Joining a null
    // in SQL makes the result null, hence the COALESCE around the signature.
    EXPECT_EQ(t.Scalare(u"SELECT COD_ESA || '/' || COD_SCA || '/' || TIP_VIS || '/' || TIP_PER || '/' || MOT_PER || '/'"
                        " || COALESCE(TRIM(FIRMA), '') || '/' || EXTRACT(YEAR FROM DAT_VIS) FROM VISITE WHERE COD_VIS = "_qs
                        + QString::number(codice))
                  .toString(),
              u"100/1/3/6/rientro/"_qs + firma.trimmed() + u"/2024"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2024, 5, 6));

    // A further reason typed and then hidden is stored empty; an exam that is not the
    // medical visit leaves the company's date alone.
    auto e = Dialogo(11);
    e->show();
    e->MLDTE_DataVis->ImpostaData(QDate(2025, 2, 3));
    Scegli(e->MLCB_Esame, u"(*) VISITA MEDICA"_qs);
    e->MLCB_TipoVisita->setCurrentIndex(e->MLCB_TipoVisita->findData(3));
    e->MLCB_MotivoVisita->setCurrentIndex(e->MLCB_MotivoVisita->findData(6));
    e->MLE_AltroMotivoVisita->setText(u"nascosto"_qs);
    Scegli(e->MLCB_Esame, u"ECG"_qs);
    Scegli(e->MLCB_Periodicita, u"BIENNALE"_qs);
    e->MLChB_Duplica->setChecked(false);
    e->I_ConfermaClick();
    ASSERT_EQ(e->result(), QDialog::Accepted);
    ASSERT_TRUE(e->CreaVisita(codice, data));
    // Type and reason are stored as 0, not null; a null in either would turn the whole joined
    // string null.
    EXPECT_EQ(t.Scalare(u"SELECT COD_ESA || '/' || TIP_VIS || '/' || TIP_PER || '/' || COALESCE(MOT_PER, '') || '/' || "
                        "TRIM(FIRMA) FROM VISITE WHERE COD_VIS = "_qs
                        + QString::number(codice))
                  .toString(),
              u"101/0/0//Dr. Mura"_qs);
    // The ECG is dated 3 February 2025, later than the stored date, so it is the exam and not the
    // day that keeps the date as it was.
    EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2024, 5, 6));
}

TEST_F(DialogoNuova, AFailedVisitOrCompanyDateLeavesNeitherTheVisitNorTheDate)
{
    // The visit refused, or the company's date that goes with it: nothing of the two stays.
    const struct {
        const char *tabella, *evento;
    } casi[] = {{"VISITE", "INSERT"}, {"AZIENDE", "UPDATE"}};
    // The company's date is set before the triggers exist, as the second one refuses updates of
    // AZIENDE. The exception is made once and serves both rounds.
    t.Esegui(u"UPDATE AZIENDE SET DAT_ULT_VIS = '01/10/2024' WHERE COD_AZI = 1;\n"
             "CREATE EXCEPTION SCRITTURA_RIFIUTATA 'scrittura rifiutata';\n"_qs);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tabella);
        // The terminator becomes ^ for a while, so that the semicolon inside the trigger's body
        // does not end the CREATE statement.
        t.Esegui(u"SET TERM ^ ;\nCREATE TRIGGER RIFIUTA FOR %1 BEFORE %2 AS BEGIN EXCEPTION SCRITTURA_RIFIUTATA; END^\n"
                 "SET TERM ; ^\n"_qs.arg(QLatin1StringView(c.tabella), QLatin1StringView(c.evento)));
        messaggi.Pulisci();
        auto d = Dialogo(11);
        d->MLDTE_DataVis->ImpostaData(QDate(2024, 5, 6));
        Scegli(d->MLCB_Esame, u"(*) VISITA MEDICA"_qs);
        d->MLCB_Periodicita->setCurrentIndex(0);
        d->MLCB_TipoVisita->setCurrentIndex(d->MLCB_TipoVisita->findData(1));
        d->I_ConfermaClick();
        ASSERT_EQ(d->result(), QDialog::Accepted);
        // Starts at -1 so that the 0 found afterwards is known to come from CreaVisita.
        int codice = -1;
        QDate data;
        EXPECT_FALSE(d->CreaVisita(codice, data));
        EXPECT_EQ(codice, 0);
        // In the AZIENDE round nothing refuses the visit's own insert, so an empty table shows
        // that the visit does not outlive the failed date.
        EXPECT_EQ(t.Conta(u"VISITE"_qs), 0);
        EXPECT_EQ(t.Conta(u"VIS_RISCHI"_qs), 0);
        EXPECT_EQ(t.Scalare(u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = 1"_qs).toDate(), QDate(2024, 1, 10));
        ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(messaggi.Testi().front().startsWith(records::MessaggioErroreNuovaVisita));
        EXPECT_TRUE(messaggi.Testi().front().contains(u"scrittura rifiutata"_qs))
            << messaggi.Testi().front().toStdString();
        // Both rounds use the same trigger name, and a trigger left on VISITE would make the
        // second round fail for the first one's reason.
        t.Esegui(u"DROP TRIGGER RIFIUTA"_qs);
    }
}

TEST_F(DialogoNuova, DuplicaCopiesThePreviousVisitOfTheExamAlsoWhenMarked)
{
    const int precedente = NuovaVisita(101, 10);
    t.Esegui(u"UPDATE VISITE SET NOTE = 'da copiare' WHERE COD_VIS = "_qs + QString::number(precedente));
    auto d = Dialogo(10);
    d->MLDTE_DataVis->ImpostaData(QDate(2025, 3, 4));
    Scegli(d->MLCB_Esame, u"(*) ECG"_qs);
    d->MLCB_Periodicita->setCurrentIndex(0); // the programme's, marked
    d->I_ConfermaClick();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    int codice = 0;
    QDate data;
    ASSERT_TRUE(d->CreaVisita(codice, data));
    EXPECT_NE(codice, precedente);
    // The note can only come from the earlier visit, while 2 is the periodicity chosen in the
    // dialog. The copy happens without the test ticking MLChB_Duplica.
    EXPECT_EQ(t.Scalare(u"SELECT NOTE || '/' || COD_SCA FROM VISITE WHERE COD_VIS = "_qs + QString::number(codice))
                  .toString(),
              u"da copiare/2"_qs);
}

TEST_F(DialogoNuova, KeptDateStartsTheNextDialogAndCancellingChangesNothing)
{
    Impostazioni(u"MAN_DAT_ULT_VIS = 'S'"_qs);
    QDate data(2024, 9, 10);
    auto d = Dialogo(10, u"Dr. Mura"_qs, data);
    EXPECT_EQ(d->MLDTE_DataVis->LeggiData(), data);
    d->MLDTE_DataVis->ImpostaData(QDate(2024, 9, 12));
    Scegli(d->MLCB_Esame, u"(*) ECG"_qs);
    Scegli(d->MLCB_Periodicita, u"ANNUALE"_qs);
    d->MLChB_Duplica->setChecked(false);
    d->I_ConfermaClick();
    int codice = 0;
    ASSERT_TRUE(d->CreaVisita(codice, data));
    // With MAN_DAT_ULT_VIS on, CreaVisita hands the visit's date back through the caller's
    // variable: 10 September becomes 12 September.
    EXPECT_EQ(data, QDate(2024, 9, 12));
    EXPECT_EQ(Dialogo(10, {}, data)->MLDTE_DataVis->LeggiData(), QDate(2024, 9, 12));

    // Cancelled through the entry routine: no visit, the caller's date and code untouched.
    const qint64 visite = t.Conta(u"VISITE"_qs);
    // Has to be in place before ApriNuovaVisita, which does not return until its modal dialog is
    // closed.
    const auto annulla = test::QuandoModale([](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(u"PSB_Annulla"_qs))
            b->click();
    });
    // Starts at 77 to show that cancelling sets the code to 0, whereas the date keeps the caller's
    // value.
    codice = 77;
    EXPECT_FALSE(ApriNuovaVisita(1, 10, {}, data, codice, nullptr, db()));
    EXPECT_EQ(codice, 0);
    EXPECT_EQ(data, QDate(2024, 9, 12));
    EXPECT_EQ(t.Conta(u"VISITE"_qs), visite);
}

} // namespace
