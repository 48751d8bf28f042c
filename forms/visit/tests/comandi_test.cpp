/*
 * Drives the visit window's confirm, save, cancel and print buttons and compares the messages
 * shown, the notes stored in the database and the print requests sent. The fixture registers a
 * dispatcher that records requests, and a window subclass answers the print chooser, so both ends
 * of printing can be read. Refused saves are turned on and off within a test, which lets one
 * window go through failure and then success. The remaining tests check how a visit's modules lead
 * to a document or a chooser, and the lock and company checks made before a window exists.
 */
#include "core/base/globali.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/apertura.h"
#include "forms/visit/sceltastampavisita.h"
#include "forms/visit/stampadocumentivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/aziendaesportata.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QPlainTextEdit>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// The window with the print chooser replaced: it records what it is given and answers as told.
class VisitaConScelta : public TF_Visita
{
public:
    using TF_Visita::TF_Visita;
    // The arguments of one chooser call, with the preselected code as it was on entry.
    struct Scelta {
        QString titolo;
        quint32 maschera;
        int preselezionato;
    };
    QList<Scelta> scelte;
    core::EsitoDialogo risposta = core::EsitoDialogo::Confermato;
    int sceltoDallUtente = 0; // 0: nothing selected, the code stays

protected:
    // documento works both ways: it arrives with the preselected code and leaves with the chosen
    // one.
    core::EsitoDialogo SceltaStampa(const QString &titolo, quint32 maschera, int &documento) override
    {
        // Recorded before the assignment below, which would overwrite the preselection.
        scelte.append({titolo, maschera, documento});
        // With a preselection of 0 and sceltoDallUtente at 8, the caller gets 8; a cancelled
        // chooser leaves the code alone.
        if (risposta == core::EsitoDialogo::Confermato && sceltoDallUtente)
            documento = sceltoDallUtente;
        return risposta;
    }
};

class ComandiVisita : public test::ProvaVisita
{
protected:
    // The registration keeps the address of a member, which is already constructed when the
    // constructor's body runs.
    ComandiVisita() { RegistraStampaDocumentiVisita(&dispatcher); }
    // The body runs before the members are destroyed, so the registered pointer is withdrawn while
    // the dispatcher still exists.
    ~ComandiVisita() override { RegistraStampaDocumentiVisita(nullptr); }
    // A text for "Note": stored once a command saves.
    static void ScriviNote(TF_Visita &f, const QString &testo)
    {
        // Changes only the control; NoteMemorizzate reads the database, so the two differ until a
        // save succeeds.
        test::Controllo<QPlainTextEdit>(f, u"MLM_Note"_qs)->setPlainText(testo);
    }
    // The print dispatcher, recording the requests.
    struct Dispatcher : StampaDocumentiVisita {
        explicit Dispatcher(QList<RichiestaStampaVisita> &s)
            : stampe(s)
        { }
        // A reference to the fixture's list, where the tests read the requests.
        QList<RichiestaStampaVisita> &stampe;
        void StampaDocumento(const RichiestaStampaVisita &r) override { stampe.append(r); }
    };
    // Declared before the dispatcher, which binds to it on construction and must be destroyed
    // first.
    QList<RichiestaStampaVisita> stampe;
    Dispatcher dispatcher{stampe};
};

TEST_F(ComandiVisita, ConfermaChecksTheHeaderAndClosesOnlyAfterTheSave)
{
    const int codice = NuovaVisita(kVisitaMedica);
    auto v = Visita(codice);
    auto f = Apri(*v);
    // An empty header: one line per missing item, in order; nothing saved.
    ScriviNote(*f, u"non salvata"_qs);
    test::Controllo<QLineEdit>(*f, u"E_Codice"_qs)->clear();
    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)->ImpostaData({});
    // Index -1 leaves a list with no current item, which the header check reports as not set.
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Esame"_qs)->setCurrentIndex(-1);
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Periodicita"_qs)->setCurrentIndex(-1);
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs)->setCurrentIndex(-1);
    // PSB_Salva confirms and closes; PSB_SalvaVisita, used in the next test, saves and stays open.
    test::Controllo<QToolButton>(*f, u"PSB_Salva"_qs)->click();
    // The five missing items arrive as one message, so the list has a single entry.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Codice Dipendente non impostato.\r\nData Visita non impostata.\r\n"
                                            u"Esame non impostato.\r\nPeriodicità visita non impostata.\r\n"
                                            u"Idoneità non impostata.\r\n"_qs});
    EXPECT_EQ(NoteMemorizzate(codice), QString());
    EXPECT_EQ(f->result(), 0);
    // Under IsClienteOttavioBrenzi a medical visit needs no judgement.
    Accendi({core::Interruttore::ClienteOttavioBrenzi});
    messaggi.Pulisci();
    QString righe;
    // Still false, because the other header items are missing; only the judgement's line has gone.
    // The window was opened before the switch came on, so the switch is read at the time of the
    // check.
    EXPECT_FALSE(f->ControllaDati(righe));
    EXPECT_FALSE(righe.contains(u"Idoneità"_qs));
    test::SpegniInterruttori();

    // A complete header: a failed save shows its error and keeps the window open.
    auto g = Apri(*v);
    // The judgement is picked by its code, since its position in the list may change. The window
    // is a new one, so the header emptied in the first does not carry over.
    test::Controllo<core::TML_ComboBox>(*g, u"MLCB_Idoneita"_qs)->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*g, u"MLCB_Idoneita"_qs)->findData(4));
    ScriviNote(*g, u"confermata"_qs);
    SalvataggiRifiutati(true);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*g, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, test::kSalvataggioRifiutato);
    // The database's reason goes into the details, apart from the text that the user reads first.
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"riga bloccata"_qs));
    EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Errore);
    EXPECT_EQ(g->result(), 0);
    // The refused save must not reload the window: the choice just made is still there for another
    // attempt.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*g, u"MLCB_Idoneita"_qs)->currentData().toInt(), 4);
    EXPECT_EQ(NoteMemorizzate(codice), QString());
    // Saved, it closes.
    SalvataggiRifiutati(false);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*g, u"PSB_Salva"_qs)->click();
    EXPECT_EQ(g->result(), QDialog::Accepted);
    EXPECT_EQ(NoteMemorizzate(codice), u"confermata"_qs);
    // A successful confirm is silent, unlike Salva, which reports the save.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(ComandiVisita, SalvaAnnullaAndARefusedSave)
{
    const int codice = NuovaVisita(101);
    auto v = Visita(codice);
    auto f = Apri(*v);
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Periodicita"_qs)->setCurrentIndex(-1); // Salva does not check the header
    ScriviNote(*f, u"prima"_qs);
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(NoteMemorizzate(codice), u"prima"_qs);
    // A refused save is told, writes nothing and leaves the window open as it was.
    ScriviNote(*f, u"seconda"_qs);
    SalvataggiRifiutati(true);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_SalvaVisita"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{test::kSalvataggioRifiutato});
    // The database keeps the first text while the screen keeps the second, so the user can try
    // again without retyping.
    EXPECT_EQ(NoteMemorizzate(codice), u"prima"_qs);
    EXPECT_EQ(f->result(), 0);
    EXPECT_EQ(test::Controllo<QPlainTextEdit>(*f, u"MLM_Note"_qs)->toPlainText(), u"seconda"_qs);
    // Annulla writes nothing.
    SalvataggiRifiutati(false);
    // Saves are allowed again before this click, so the unchanged note is due to Annulla and not
    // to the refusal.
    test::Controllo<QToolButton>(*f, u"PSB_Annulla"_qs)->click();
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_EQ(NoteMemorizzate(codice), u"prima"_qs);
}

// Works on the module flags alone, without a window or a database. Rows with several flags fix the
// precedence: AUDIO with QUEST_VDT gives 128, the audiometry row, and not the 0x20000 of VDT.
TEST(SceltaStampaVisita, TheFirstMatchingRowOfThePrintTable)
{
    using F = core::FlagEsame;
    struct Caso {
        const char *caso;
        std::initializer_list<F> flag;
        bool medica;
        bool spiro;
        // A nonzero first number goes with an empty mask and is a document printed directly, such
        // as 55 in the print test below. A mask, such as 64, opens the chooser. All zeros mean
        // that there is nothing to print.
        SceltaStampaVisita atteso;
    };
    // Combined cases join masks: Titmus alone is document 19, but with VDT it becomes 0x20200,
    // which is the VDT row's 0x20000 plus 0x200.
    const Caso casi[] = {
        {"1 audiometry", {F::AUDIO, F::QUEST_VDT}, false, false, {0, 128, 0}},
        {"2 spirometry", {}, false, true, {0, 256, 0}},
        {"3 Titmus", {F::TITMUS}, false, false, {19, 0, 0}},
        {"4 Titmus with VDT", {F::TITMUS, F::QUEST_VDT}, false, false, {0, 0x20200, 0}},
        {"5 Visiotest", {F::VISIOTEST}, false, false, {55, 0, 0}},
        {"6 Visiotest with VDT", {F::VISIOTEST, F::QUEST_VDT}, false, false, {0, 0x30000, 0}},
        {"7 VDT", {F::QUEST_VDT}, false, false, {0, 0x20000, 63}},
        {"8 AUDIT before the medical visit", {F::AUDIT}, true, false, {29, 0, 0}},
        {"9 AUDIT-C", {F::AUDITC}, false, false, {30, 0, 0}},
        {"10 nasal", {F::QUEST_DIST_NASALI}, false, false, {0, 0x8000, 36}},
        {"11 spine before upper limbs", {F::RACHIDE, F::ARTI_SUPERIORI}, false, false, {0, 0x40000, 67}},
        {"12 upper limbs", {F::ARTI_SUPERIORI}, false, false, {0, 0x80000, 70}},
        {"13 emergency staff", {F::QUEST_AGE}, false, false, {0, 0x100000, 81}},
        {"14 vestibular", {F::VESTIBOLARE}, false, false, {0, 0x200000, 83}},
        {"15 night work", {F::QUELAVNOT}, false, false, {0, 0x400000, 86}},
        {"16 musculoskeletal", {F::QUEMUSSCH}, false, false, {0, 0x800000, 87}},
        {"17 smoking", {F::MATWES}, false, false, {0, 0x1000000, 92}},
        {"18 sleepiness", {F::SONNO_OSAS}, false, false, {0, 0x2000000, 93}},
        {"19 travel return", {F::RIE_TRA}, false, false, {0, 0x4000000, 97}},
        {"20 CECA", {F::CECA}, false, false, {0, 0x8000000, 98}},
        {"21 Covid", {F::COVID}, false, false, {0, 0x10000000, 101}},
        {"22 blood and urine", {F::ESAUS}, true, false, {0, 0x40000000, 0}},
        {"23 medical visit", {}, true, false, {0, 64, 0}},
        {"24 drugs", {F::TEST_DROGHE, F::VISMED_DROGHE, F::VERBPRELLIQBIO}, false, false, {0, 0x4c00, 0}},
        {"24 nothing", {}, false, false, {0, 0, 0}},
    };
    for (const Caso &c : casi) {
        // A new value for each case, so flags set by one row cannot reach the next.
        ModuliVisita m;
        m.visitaMedica = c.medica;
        m.spirometria = c.spiro;
        for (F f : c.flag)
            m.flag[size_t(f)] = true;
        EXPECT_EQ(SceltaStampaPerModuli(m), c.atteso) << c.caso;
    }
}

TEST_F(ComandiVisita, StampaSavesThenHandsTheChosenDocumentOn)
{
    // A medical visit: the chooser on the visit's documents, preselected 0.
    const int medica = NuovaVisita(kVisitaMedica);
    auto v = Visita(medica);
    auto f = Apri<VisitaConScelta>(*v);
    f->sceltoDallUtente = 8;
    ScriviNote(*f, u"stampata"_qs);
    test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)->click();
    // The element is read just below, so an empty list has to end the test here.
    ASSERT_EQ(f->scelte.size(), 1);
    EXPECT_EQ(f->scelte.first().titolo, u"Seleziona stampa"_qs);
    // The same mask as the "medical visit" row of the table test.
    EXPECT_EQ(f->scelte.first().maschera, 64u);
    EXPECT_EQ(f->scelte.first().preselezionato, 0);
    ASSERT_EQ(stampe.size(), 1);
    // Refers to an element of the list. A later append may move the elements, so r is used only
    // before the next print.
    const RichiestaStampaVisita &r = stampe.first();
    EXPECT_EQ(r.stampa, 8);
    EXPECT_TRUE(r.visitaMedica);
    EXPECT_EQ(r.visita, v->GetCOD_VIS());
    EXPECT_EQ(r.dipendente, 10);
    EXPECT_EQ(r.reparto, 3);
    EXPECT_EQ(r.azienda, 1);
    // The request names the window that asked for the print.
    EXPECT_EQ(r.finestra, f.get());
    // The note typed before the click is in the database: printing saves what the screen holds.
    EXPECT_EQ(NoteMemorizzate(medica), u"stampata"_qs);
    // Confirming without a selection hands on the preselected code; a cancelled chooser
    // prints nothing.
    f->sceltoDallUtente = 0;
    test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)->click();
    EXPECT_EQ(stampe.last().stampa, 0);
    f->risposta = core::EsitoDialogo::Annullato;
    test::Controllo<QToolButton>(*f, u"PSB_Stampa"_qs)->click();
    // Still the two requests from before, 8 and 0; the cancelled one added none.
    EXPECT_EQ(stampe.size(), 2);
    // A direct document, without the chooser.
    auto q = Visita(NuovaVisita(104));
    auto g = Apri<VisitaConScelta>(*q);
    test::Controllo<QToolButton>(*g, u"PSB_Stampa"_qs)->click();
    EXPECT_TRUE(g->scelte.isEmpty());
    // The third request, and the chooser's list is empty, so the code did not come from the user.
    EXPECT_EQ(stampe.last().stampa, 55);
    EXPECT_FALSE(stampe.last().visitaMedica);
    // Nothing to choose from: no chooser, nothing printed.
    auto n = Visita(NuovaVisita(101));
    auto h = Apri<VisitaConScelta>(*n);
    test::Controllo<QToolButton>(*h, u"PSB_Stampa"_qs)->click();
    EXPECT_TRUE(h->scelte.isEmpty());
    EXPECT_EQ(stampe.size(), 3);
    // A failed save prints nothing.
    SalvataggiRifiutati(true);
    messaggi.Pulisci();
    // This visit printed a moment ago without a chooser, so only the refused save can stop it now.
    test::Controllo<QToolButton>(*g, u"PSB_Stampa"_qs)->click();
    EXPECT_EQ(stampe.size(), 3);
    EXPECT_EQ(messaggi.Testi(), QStringList{test::kSalvataggioRifiutato});
}

TEST_F(ComandiVisita, LocksAndThePortableCopyAreCheckedBeforeAnyWindow)
{
    // One visit serves all the steps, each of which undoes or replaces the state set up by the one
    // before.
    const int codice = NuovaVisita(101);
    auto v = Visita(codice);
    core::UtenteCorrente = u"anna"_qs;
    // Turns on the record locks; the company check further down is made with them off.
    test::Personalizzazioni()->SetINST_RETE(true);
    // Held by another user: refused, naming him.
    t.Esegui(u"INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK) VALUES ('VISITE', %1, 'mario', "
             u"'%2')"_qs.arg(codice).arg(QDate::currentDate().toString(u"MM/dd/yyyy"_qs)));
    // A refusal returns no window, and the reason has already been shown as a message.
    EXPECT_EQ(PreparaAperturaVisita(*v, 0, false, false).finestra, nullptr);
    EXPECT_EQ(messaggi.Testi(), QStringList{services::MessaggioRecordBloccato(u"mario"_qs)});
    // The other user's row must go before this run can take the lock below.
    t.Esegui(u"DELETE FROM TABELLA_LOCK"_qs);
    // Held by this run (the main window's lock): it opens; closed with Annulla.
    {
        // Stands for the lock that the main window holds. It is declared before the opening and so
        // outlives it at the end of the block.
        services::BloccoRecord principale(u"VISITE"_qs, codice, u"anna"_qs, db());
        ASSERT_EQ(principale.Risultato().esito, services::EsitoLock::Preso);
        messaggi.Pulisci();
        AperturaVisita apertura = PreparaAperturaVisita(*v, 0, false, false);
        EXPECT_NE(apertura.finestra, nullptr);
        ASSERT_NE(apertura.blocco, nullptr);
        // The second request by the same user and run finds the lock already held, which is
        // accepted, while the first one took it.
        EXPECT_EQ(apertura.blocco->Risultato().esito, services::EsitoLock::GiaTenuto);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    }
    // A company on the portable copy: refused whatever the lock setting.
    test::Personalizzazioni()->SetINST_RETE(false);
    // With the locks off, the company's state is the only thing that can refuse the visit.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S' WHERE COD_AZI = 1;"_qs);
    messaggi.Pulisci();
    EXPECT_EQ(PreparaAperturaVisita(*v, 0, false, false).finestra, nullptr);
    EXPECT_EQ(messaggi.Testi(), QStringList{services::MessaggioAziendaEsportata});
    // A company whose state cannot be read is not taken for one open to editing.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N'; ALTER TABLE AZIENDE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    messaggi.Pulisci();
    // OFFLINE is 'N' here, but the computed column casts 'x' to an integer and makes reading the
    // table fail. The opening must be refused all the same.
    EXPECT_EQ(PreparaAperturaVisita(*v, 0, false, false).finestra, nullptr);
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    // Only the start is compared, with an empty detail, because the database's own error text
    // follows it.
    EXPECT_TRUE(messaggi.Testi().front().startsWith(core::MessaggioTabellaNonLetta(u"AZIENDE"_qs, {})))
        << messaggi.Testi().front().toStdString();
    // Dropped at once, since the steps below need the table to be readable again.
    t.Esegui(u"ALTER TABLE AZIENDE DROP GUASTO"_qs);
    // A visit not stored, or no longer there.
    messaggi.Pulisci();
    // A record in insert mode has no stored row to open.
    records::TR_Visita nuova(core::tstrInsert, db());
    EXPECT_FALSE(ApriVisita(nuova, 0, false, false));
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N'; DELETE FROM VISITE WHERE COD_VIS = %1;"_qs.arg(codice));
    // The object still holds the visit's data after its row was deleted, so the refusal shows that
    // the archive is read again before opening.
    EXPECT_EQ(PreparaAperturaVisita(*v, 0, false, false).finestra, nullptr);
    // One message for each of the two refusals, counted from the last clearing.
    EXPECT_EQ(messaggi.Testi().size(), 2);
    EXPECT_EQ(messaggi.Testi().last(), u"La visita non è stata trovata in archivio."_qs);
    // The user is a global and would otherwise stay set for the tests that run later.
    core::UtenteCorrente.clear();
}

} // namespace
