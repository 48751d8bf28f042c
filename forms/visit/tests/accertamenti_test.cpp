/*
 * Drives the further-exams page of the visit window through its buttons and grid, then checks the
 * grid's text, the messages and the rows left in the database. A window subclass gives the page
 * replacement callbacks for creating and opening an exam visit. Flags steer the callbacks, so a
 * test sets them before the click and reads afterwards what the callbacks recorded. The fixture
 * creates the visits, opens the window on one of them and counts the traces of a visit. The grid
 * does not follow the database by itself: a link inserted by hand shows once the window is opened
 * or the tab is chosen.
 */
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "forms/visit/apertura.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/pagine/paginaaccertamentiintegrativi.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/nuovavisita.h"
#include "services/lock.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

constexpr int kQuestionari = 102; // an exam kind with the spine module

// The window whose further-exams page has the new-visit dialog and the exam visit's window
// replaced: the dialog creates the visit as the real one does once confirmed
// (CreaVisitaConfermata, with the link); the window stores a risk of it when told to (as its
// Salva would) and answers as told. With finestraVera the real nested window opens instead.
class VisitaConAccertamenti : public TF_Visita
{
public:
    using TF_Visita::TF_Visita;
    // Not owned. It must be set before a click that makes the replaced window store a risk, since
    // that branch uses it without a check; ApriMedica sets it right after opening.
    test::DatabaseTemporaneo *archivio = nullptr;
    // When false, the replaced dialog returns before it creates anything, as a cancelled dialog
    // would.
    bool confermaDialogo = true;
    // The answer of the replaced window, kept apart from whether it stored something: false
    // together with salvaFinestra true plays a save followed by a cancel.
    bool confermaFinestra = true;
    // Counts for new visits alone; a visit opened again from the grid is reported as not stored,
    // whatever this says.
    bool salvaFinestra = true;
    // With the real window, confermaFinestra and salvaFinestra have no effect, while aperte and
    // nuove are still filled.
    bool finestraVera = false;
    QList<int> aperte; // the exam visits opened, in order
    QList<bool> nuove; // whether each was opened as a new visit
    // The doctor the page passed to the dialog, recorded even when the dialog is then refused.
    QString dottoreChiesto;

    PaginaAccertamentiIntegrativi &Pagina()
    {
        return *test::Controllo<PaginaAccertamentiIntegrativi>(*this, u"TS_AccInt"_qs);
    }
    // The page on the windows below, its grid shown as choosing the page does.
    void Sostituisci()
    {
        // The callbacks capture this window, so they are valid as long as it lives. The signature
        // is read when the page calls the first one, not here: a test may change the label after
        // opening and still find the new text in dottoreChiesto.
        Pagina().Prepara({[this] { return Intestazione().Firma(); },
                          [this](const QString &dottore, int &codice, const std::function<core::Esito(int)> &collega) {
                              return NuovaVisitaFinta(dottore, codice, collega);
                          },
                          [this](records::TR_Visita &visita, bool nuova, bool &memorizzata) {
                              return ApriVisitaFinta(visita, nuova, memorizzata);
                          }},
                         GetDatabase());
        Pagina().Mostra(GetCodiceAzienda(), GetCodiceVisita());
    }

private:
    bool NuovaVisitaFinta(const QString &dottore, int &codice, const std::function<core::Esito(int)> &collega)
    {
        // Stored before the refusal below, so that a cancelled dialog leaves a record of the
        // doctor too.
        dottoreChiesto = dottore;
        if (!confermaDialogo)
            return false;
        // Fixed values that the grid checks rely on: this date and description give the row
        // "20/03/2024,QUESTIONARI,,code".
        records::ParametriNuovaVisita p;
        p.codiceAzienda = GetCodiceAzienda();
        p.codiceDipendente = GetCodiceDipendente();
        p.codiceEsame = kQuestionari;
        p.codiceScadenza = 1;
        p.tipoVisita = 1;
        p.dataVisita = QDate(2024, 3, 20);
        p.descrizioneEsame = u"QUESTIONARI"_qs;
        p.dottore = dottore;
        QDate confermata;
        // The page's link step is handed to the creation instead of being run after it, so that a
        // link that fails leaves no visit behind. The new code reaches the page through codice;
        // the confirmed date is a required output that is not read here.
        return CreaVisitaConfermata(p, false, false, confermata, codice, GetDatabase(), collega);
    }
    bool ApriVisitaFinta(records::TR_Visita &visita, bool nuova, bool &memorizzata)
    {
        // Both lists are filled before the choice of window, so their entries stay paired and real
        // openings are counted as well.
        aperte << visita.GetCOD_VIS();
        nuove << nuova;
        if (finestraVera)
            return ApriVisita(visita, GetCodiceReparto(), false, nuova, this, &memorizzata);
        // The page learns through this output, not through the return value, that the visit was
        // stored. New with salvaFinestra true gives true and a risk row; the same visit opened
        // again gives false and no second row.
        memorizzata = nuova && salvaFinestra;
        if (memorizzata)
            archivio->Esegui(
                u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 8)"_qs.arg(visita.GetCOD_VIS()));
        // Returned as set even after a store, so that the page has to weigh a negative answer
        // against memorizzata.
        return confermaFinestra;
    }
};

// Records each message and, at "Cancellazione effettuata", what another connection sees.
class NotificatoreCancellazione : public core::Notificatore
{
public:
    explicit NotificatoreCancellazione(std::function<void()> allaConferma)
        : m_precedente(core::GetNotificatore())
        , m_allaConferma(std::move(allaConferma))
    {
        // The previous notifier was read in the initialiser list, before this line replaces it. In
        // the other order the destructor would register this same object again while it is being
        // destroyed.
        core::RegistraNotificatore(this);
    }
    ~NotificatoreCancellazione() override { core::RegistraNotificatore(m_precedente); }
    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, core::TipoMessaggio, const QString &,
                        bool) override
    {
        // The message is kept here and not passed on to the previous notifier, so while this
        // object lives the texts must be read from testi.
        testi << messaggio;
        // Runs inside the message call, before the page gets its answer back, so the callback sees
        // the database exactly as it is when the user is told.
        if (messaggio == u"Cancellazione effettuata"_qs)
            m_allaConferma();
        // Says yes wherever yes is offered, which lets a deletion go past its question. Otherwise
        // the first button is taken, or 0 when the list is empty, because value() does not fail on
        // a missing index.
        return pulsanti.contains(core::mbSi) ? core::mbSi : pulsanti.value(0);
    }
    QStringList testi;

private:
    // Not owned; it has to outlive this object, which hands the registration back to it.
    core::Notificatore *m_precedente;
    std::function<void()> m_allaConferma;
};

// Fixture that keeps the record of the asking visit and opens the window with the replaced
// callbacks on it.
class AccertamentiVisita : public test::ProvaVisita
{
protected:
    std::unique_ptr<VisitaConAccertamenti> ApriMedica(int codice)
    {
        m_visita = Visita(codice);
        auto f = Apri<VisitaConAccertamenti>(*m_visita);
        f->archivio = &t;
        f->Sostituisci();
        return f;
    }
    // The rows of the visit in every table the further exams touch, read on another connection.
    QStringList Tracce(int codice)
    {
        // One "TABLE=count" text for each table with rows, in a fixed order, tables without rows
        // left out. A visit with its own row and one link gives {"VISITE=1", "VIS_ACC_INT=1"}, and
        // an empty list means that nothing of it is left.
        QStringList tracce;
        for (const QString &tabella : {u"VISITE"_qs, u"VIS_RACHIDE"_qs, u"VIS_RISCHI"_qs})
            if (const qint64 n =
                    t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(codice)).toInt64())
                tracce << tabella + u'=' + QString::number(n);
        // Asked apart because in the link table COD_VIS is the asking visit and the exam visit's
        // code stands in COD_ACC_INT.
        if (const qint64 n =
                t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT WHERE COD_ACC_INT = %1"_qs.arg(codice)).toInt64())
            tracce << u"VIS_ACC_INT="_qs + QString::number(n);
        return tracce;
    }
    // Writes the link directly for company 1, without the page. Nothing here checks that the exam
    // visit exists, which one test uses to link a code with no visit.
    void Collega(int medica, int accertamento)
    {
        t.Esegui(u"INSERT INTO VIS_ACC_INT (COD_AZI, COD_VIS, COD_ACC_INT) VALUES (1, %1, %2)"_qs.arg(medica).arg(
            accertamento));
    }
    // Held by the fixture because the window is given the record by reference: a window local to
    // the test is destroyed before this member. A second ApriMedica in the same test would destroy
    // the record passed to the first window.
    std::unique_ptr<records::TR_Visita> m_visita;
};

// An empty list still has one row of four empty cells, so the buttons have a current row but no
// visit code to act on. Opening does nothing, while deleting asks its question and, even when
// answered yes, removes nothing.
TEST_F(AccertamentiVisita, AnEmptyListShowsOneRowAndItsButtonsChangeNothing)
{
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)), u",,,"_qs);
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 0);
    test::Controllo<QToolButton>(*f, u"SB_ModAccInt"_qs)->click();
    // Emitting the signal runs the page's double-click path without mouse events on a window that
    // need not be shown.
    emit test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->cellDoubleClicked(0, 0);
    EXPECT_TRUE(f->aperte.isEmpty());
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(*f, u"SB_DelAccInt"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Sei sicuro di voler cancellare l' Accertamento integrativo selezionato?"_qs});
    // The one visit counted is the asking visit itself.
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 1);
}

TEST_F(AccertamentiVisita, AConfirmedExamVisitIsLinkedAndListed)
{
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    // The spaces around the name must be gone by the time the doctor reaches the dialog.
    test::Controllo<QLabel>(*f, u"L_Firma"_qs)->setText(u"  Dott. Neri  "_qs);
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    ASSERT_EQ(f->aperte.size(), 1);
    EXPECT_EQ(f->nuove, QList<bool>{true});
    EXPECT_EQ(f->dottoreChiesto, u"Dott. Neri"_qs);
    const int nuova = f->aperte.front();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VIS_ACC_INT WHERE COD_AZI = 1 AND COD_VIS = %1 AND COD_ACC_INT = %2"_qs
                            .arg(medica)
                            .arg(nuova))
                  .toInt64(),
              1);
    // The cells are joined by commas: date, exam, an empty third cell, then the exam visit's code,
    // which other checks read from column 3.
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"20/03/2024,QUESTIONARI,,"_qs + QString::number(nuova));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    // Opened again from the grid: not as a new visit, the grid refilled.
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 1);
    test::Controllo<QToolButton>(*f, u"SB_ModAccInt"_qs)->click();
    EXPECT_EQ(f->aperte, (QList<int>{nuova, nuova}));
    EXPECT_EQ(f->nuove, (QList<bool>{true, false}));
    // A double click on the row does the same; the exam's column stands in bold.
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 1);
    emit test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->cellDoubleClicked(0, 1);
    EXPECT_EQ(f->aperte, (QList<int>{nuova, nuova, nuova}));
    EXPECT_EQ(f->nuove, (QList<bool>{true, false, false}));
    EXPECT_TRUE(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->item(0, 1)->font().bold());
    EXPECT_FALSE(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->item(0, 0)->font().bold());
}

// Two ways of giving up. A refused dialog creates no visit at all; a confirmed dialog creates the
// visit and its link before the window opens, so a window closed with nothing stored makes the
// page take both away again.
TEST_F(AccertamentiVisita, CancellingTheDialogOrAWindowThatStoredNothingLeavesNothing)
{
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    f->confermaDialogo = false;
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    EXPECT_TRUE(f->aperte.isEmpty());
    // Just the asking visit.
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 1);

    f->confermaDialogo = true;
    f->confermaFinestra = false;
    f->salvaFinestra = false;
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    // Shows that the window was really reached, so the empty traces below mean rows removed and
    // not rows never written.
    ASSERT_EQ(f->aperte.size(), 1);
    const int nuova = f->aperte.front();
    EXPECT_EQ(Tracce(nuova), QStringList{});
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)), u",,,"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

// What was stored weighs more than the negative answer: the page must not undo a visit the user
// has already saved. The VIS_RISCHI row comes from the replaced window, the VIS_RACHIDE row from
// the creation.
TEST_F(AccertamentiVisita, AWindowClosedWithAnnullaAfterAStoreKeepsTheExamVisitLinked)
{
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    f->confermaFinestra = false;
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    ASSERT_EQ(f->aperte.size(), 1);
    const int nuova = f->aperte.front();
    EXPECT_EQ(Tracce(nuova), (QStringList{u"VISITE=1"_qs, u"VIS_RACHIDE=1"_qs, u"VIS_RISCHI=1"_qs, u"VIS_ACC_INT=1"_qs}));
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"20/03/2024,QUESTIONARI,,"_qs + QString::number(nuova));
}

TEST_F(AccertamentiVisita, TheRealWindowSavedThenCancelledKeepsTheExamVisitItsRowsAndItsLink)
{
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    f->finestraVera = true;
    bool salvata = false;
    const auto risposta = test::QuandoModale([&](QWidget *w) {
        // Other modal windows are left alone; the cast tells the nested visit window from them.
        auto *nidificata = qobject_cast<TF_Visita *>(w);
        if (!nidificata)
            return;
        if (!salvata) {
            // Set before the click, so that if the handler is called again during the save it does
            // not save a second time.
            salvata = true;
            test::Controllo<QToolButton>(*nidificata, u"PSB_SalvaVisita"_qs)->click();
        }
        // Closes the window with a negative answer after the save, the case in which memorizzata
        // alone must keep the visit.
        nidificata->reject();
    });
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    ASSERT_TRUE(salvata);
    ASSERT_EQ(f->aperte.size(), 1);
    const int nuova = f->aperte.front();
    EXPECT_TRUE(messaggi.Testi().contains(u"Salvataggio effettuato."_qs)) << messaggi.Testi().join(u'\n').toStdString();
    // No VIS_RISCHI entry this time, because that row is written by the replaced window and the
    // real one was given no risk.
    EXPECT_EQ(Tracce(nuova), (QStringList{u"VISITE=1"_qs, u"VIS_RACHIDE=1"_qs, u"VIS_ACC_INT=1"_qs}));
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"20/03/2024,QUESTIONARI,,"_qs + QString::number(nuova));
}

TEST_F(AccertamentiVisita, ALinkThatCannotBeWrittenLeavesNoExamVisitAndTheGridAsItWas)
{
    const int medica = NuovaVisita(kVisitaMedica);
    const int esame = NuovaVisita(101);
    Collega(medica, esame);
    // The trigger refuses inserts into the link table, so it must be created after Collega has
    // written its own link. SET TERM changes the terminator for a while, otherwise the semicolon
    // inside the trigger body would end the statement too early.
    t.Esegui(u"CREATE EXCEPTION LINK_RIFIUTATO 'collegamento rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_LINK FOR VIS_ACC_INT BEFORE INSERT AS BEGIN EXCEPTION LINK_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    auto f = ApriMedica(medica);
    const QString griglia = test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs));
    test::Controllo<QToolButton>(*f, u"SB_AddAccInt"_qs)->click();
    EXPECT_TRUE(f->aperte.isEmpty());
    // The asking visit and the exam visit linked by hand: the new one was undone with its failed
    // link, and its spine row with it.
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 2);
    EXPECT_EQ(t.Conta(u"VIS_RACHIDE"_qs), 0);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)), griglia);
    // A single message, made of the fixed opening text and the database's own reason, so the user
    // is told once and with the cause.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(records::MessaggioErroreNuovaVisita))
        << messaggi.Testi().front().toStdString();
    EXPECT_TRUE(messaggi.Testi().front().contains(u"collegamento rifiutato"_qs)) << messaggi.Testi().front().toStdString();
}

TEST_F(AccertamentiVisita, ALinkedVisitHeldByAnotherUserIsNeitherOpenedNorDeleted)
{
    const int medica = NuovaVisita(kVisitaMedica);
    const int esame = NuovaVisita(101);
    Collega(medica, esame);
    // The current user must differ from the owner of the lock row below, or the lock would be his
    // own.
    core::UtenteCorrente = u"anna"_qs;
    test::Personalizzazioni()->SetINST_RETE(true);
    // The date is written month first because Firebird reads dates with slashes that way; 5 March
    // written day first would become 3 May.
    t.Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('VISITE', %1, 'mario', '%2')"_qs
                 .arg(esame)
                 .arg(QDate::currentDate().toString(u"MM/dd/yyyy"_qs)));
    auto f = ApriMedica(medica);
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 0);
    test::Controllo<QToolButton>(*f, u"SB_ModAccInt"_qs)->click();
    EXPECT_TRUE(f->aperte.isEmpty());
    EXPECT_EQ(messaggi.Testi(), QStringList{services::MessaggioRecordBloccato(u"mario"_qs)});
    // Cleared so that the positions below count from the deletion: 0 is the question, 1 the
    // refusal.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 0);
    test::Controllo<QToolButton>(*f, u"SB_DelAccInt"_qs)->click();
    EXPECT_EQ(messaggi.Testi().value(1), services::MessaggioRecordBloccato(u"mario"_qs))
        << messaggi.Testi().join(u'\n').toStdString();
    // The lock is respected even after the user has confirmed: both the visit and its link remain.
    EXPECT_EQ(Tracce(esame), (QStringList{u"VISITE=1"_qs, u"VIS_ACC_INT=1"_qs}));
}

TEST_F(AccertamentiVisita, DeletingRemovesTheVisitItsRowsAndTheLinkBeforeTellingIt)
{
    const int medica = NuovaVisita(kVisitaMedica);
    const int esame = NuovaVisita(kQuestionari);
    const int altro = NuovaVisita(101);
    // The two statements form one string before arg() is applied, so the single code fills %1 in
    // both.
    t.Esegui(u"INSERT INTO VIS_RACHIDE (COD_VIS, COD_AZI) VALUES (%1, 1);"
             u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 8)"_qs.arg(esame));
    Collega(medica, esame);
    Collega(medica, altro);
    auto f = ApriMedica(medica);
    ASSERT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->rowCount(), 2);
    // The order of the two rows is not taken for granted: the code in the fourth column tells
    // which one to delete.
    const int riga = test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->item(0, 3)->text().toInt() == esame ? 0 : 1;
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(riga, 0);
    QStringList visteAllaConferma;
    // From here to the end of the test this notifier answers yes, also for the second deletion.
    NotificatoreCancellazione notificatore([&] { visteAllaConferma = Tracce(esame); });
    test::Controllo<QToolButton>(*f, u"SB_DelAccInt"_qs)->click();
    EXPECT_EQ(notificatore.testi.value(1), u"Cancellazione effettuata"_qs)
        << notificatore.testi.join(u'\n').toStdString();
    // The list also starts out empty, so this proves something only together with the check above
    // that the message came. Read on another connection, it shows that the deletion was already
    // committed when the user was told.
    EXPECT_EQ(visteAllaConferma, QStringList{});
    EXPECT_EQ(Tracce(altro), (QStringList{u"VISITE=1"_qs, u"VIS_ACC_INT=1"_qs}));
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"15/03/2024,ECG,,"_qs + QString::number(altro));

    // The last one: one empty row left, selected.
    test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->setCurrentCell(0, 0);
    // Confirmed by the same notifier, still registered.
    test::Controllo<QToolButton>(*f, u"SB_DelAccInt"_qs)->click();
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)), u",,,"_qs);
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)->currentRow(), 0);
    EXPECT_EQ(t.Conta(u"VIS_ACC_INT"_qs), 0);
}

// The deletion goes through the visit record, not the page. It must spare the exam visit, which a
// second asking visit still needs and which stays a visit of its own.
TEST_F(AccertamentiVisita, DeletingTheAskingVisitKeepsItsExamVisitsAndAGoneVisitShowsNoRow)
{
    const int medica = NuovaVisita(kVisitaMedica);
    const int esame = NuovaVisita(101);
    const int altraMedica = NuovaVisita(kVisitaMedica);
    Collega(medica, esame);
    Collega(altraMedica, esame);
    Collega(altraMedica, 9999); // its visit is gone
    auto v = Visita(medica);
    // The record has to be in the delete state before Cancella is called.
    v->SetStato(core::tstrDelete);
    ASSERT_TRUE(v->Cancella()) << v->GetUltimoErrore().toStdString();
    EXPECT_EQ(Tracce(esame).value(0), u"VISITE=1"_qs);

    auto f = ApriMedica(altraMedica);
    // Two links are stored but one row shows: the link to 9999 finds no visit and is left out
    // instead of giving a blank line.
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"15/03/2024,ECG,,"_qs + QString::number(esame));
}

TEST_F(AccertamentiVisita, ChoosingTheTabRefillsTheGrid)
{
    // Set before the window is opened, which is when the test expects the tab to be visible.
    Accendi({core::Interruttore::ClientePervina}); // the page is shown
    const int medica = NuovaVisita(kVisitaMedica);
    auto f = ApriMedica(medica);
    ASSERT_TRUE(test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
                    ->isTabVisible(test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
                                       ->indexOf(test::Controllo<QWidget>(*f, u"TS_AccInt"_qs))));
    // Linked after opening on purpose: the grid still shows its empty row until the tab is chosen,
    // which proves that the choice is what reads the links again.
    const int esame = NuovaVisita(101);
    Collega(medica, esame);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)), u",,,"_qs);
    test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_AccInt"_qs));
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_AccInt"_qs)),
              u"15/03/2024,ECG,,"_qs + QString::number(esame));
}

} // namespace
