/*
 * Opens the visit window on visits kept in a test database and checks which pages, instrument
 * buttons, menu entries and records it offers. The usual path is NuovaVisita for the code of a new
 * visit, Visita for its record and Apri for the window, whose controls are then found by object
 * name. The settings behind Personalizzazioni and the registered instrument layer are shared by
 * the windows, so the tests set them before opening one. A row changed by SQL is likewise checked
 * in a window opened afterwards. The last test needs neither window nor database and calls the
 * menu's function directly.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/menuvisitamedica.h"
#include "forms/visit/pulsantistrumentivisita.h"
#include "forms/visit/strumentivisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

class PagineVisita : public test::ProvaVisita
{ };

TEST_F(PagineVisita, ThePagesFollowTheExamsModules)
{
    // pagine is the whole expected list in tab order. The comparison is exact, so a page too many
    // or in another place fails like a missing one.
    struct Caso {
        const char *caso;
        int esame;
        QStringList pagine;
    };
    // These two pages close the list whatever the exam, even for one with no module of its own.
    const QStringList fisse{u"Documenti del dipendente"_qs, u"Email"_qs};
    const Caso casi[] = {
        {"medical visit", kVisitaMedica, QStringList{u"Dati generali Visita"_qs, u"Visita Medica"_qs} + fisse},
        {"no module", 101, QStringList{u"Dati generali Visita"_qs} + fisse},
        {"spine and upper limbs", 102,
         QStringList{u"Dati generali Visita"_qs, u"Quest. Rachide"_qs, u"Quest. Arti Superiori"_qs} + fisse},
        {"display screen", 103, QStringList{u"Dati generali Visita"_qs, u"Quest. Videoterminalisti"_qs} + fisse},
        {"visiotest", 104, QStringList{u"Dati generali Visita"_qs, u"Visiotest"_qs} + fisse},
        {"audiometry", 108,
         QStringList{u"Dati generali Visita"_qs, u"Audiometria"_qs, u"Scheda Audiologica"_qs} + fisse},
        {"spirometry by its description", 109, QStringList{u"Dati generali Visita"_qs, u"Spirometria"_qs} + fisse},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // v is declared before f, so the window is destroyed before the record it was opened on.
        auto v = Visita(NuovaVisita(c.esame));
        auto f = Apri(*v);
        EXPECT_EQ(PagineVisibili(*f), c.pagine);
        // The exam of a stored visit cannot change.
        EXPECT_FALSE(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Esame"_qs)->isEnabled());
        EXPECT_FALSE(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Esame"_qs)->currentText().isEmpty());
    }
    // None of the openings above may raise a message; on failure the texts are printed.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    // The ergophthalmological assessment with its setting; the documents flag opens there.
    test::Personalizzazioni()->SetVAL_ERG(true);
    // Exam 103 again: in the table above, without the setting, the same exam listed only the
    // display screen questionnaire between the general page and the fixed ones.
    auto v = Visita(NuovaVisita(103));
    auto f = Apri(*v, true);
    EXPECT_TRUE(PagineVisibili(*f).contains(u"Valutazione Ergoftalmologica"_qs));
    EXPECT_EQ(test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)->currentWidget(),
              test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    // Both grids come prefilled with their row texts. Rows and columns count from zero, so this is
    // the third row's second column.
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SintomiAstenopici"_qs)->item(2, 1)->text(), u"Bruciore"_qs);
    EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SinMusSch"_qs)->item(8, 0)->text(), u"Arti inferiori"_qs);
}

TEST_F(PagineVisita, DrugTestRowsAndTheAuditQuestions)
{
    // Gives column 0 of the grid, row by row, so comparing the result checks both the substances
    // and their order.
    const auto sostanze = [](const TF_Visita &f) {
        QStringList r;
        for (int i = 0; i < test::Controllo<QTableWidget>(f, u"ASG_SostanzeTestDroghe"_qs)->rowCount(); ++i)
            r << test::Controllo<QTableWidget>(f, u"ASG_SostanzeTestDroghe"_qs)->item(i, 0)->text();
        return r;
    };
    const QStringList sette{u"MDMA"_qs, u"OPI"_qs, u"MTD"_qs, u"MET"_qs, u"AMP"_qs, u"COC"_qs, u"HTC"_qs};
    {
        // The block closes this window before the setting below changes, so each window is opened
        // under one state of the settings.
        auto v = Visita(NuovaVisita(105));
        auto f = Apri(*v);
        EXPECT_EQ(sostanze(*f), sette);
        EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs)->item(1, 1)->text(),
                  u"Oppiacei/Morfina"_qs);
        EXPECT_EQ(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs)->item(1, 2)->text(), u"negativo"_qs);
        // item() gives null for a cell that was never set, so this line needs column 5 to hold an
        // item whose text is empty.
        EXPECT_TRUE(test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs)->item(1, 5)->text().isEmpty());
    }
    test::Personalizzazioni()->SetBUPRENORFINA(true);
    {
        auto v = Visita(NuovaVisita(105));
        auto f = Apri(*v);
        // The setting adds its row after the seven others and leaves their order alone.
        EXPECT_EQ(sostanze(*f), sette + QStringList{u"BUP"_qs});
    }
    // AUDIT-C asks three questions, the full AUDIT ten.
    for (const auto &[esame, domande] : {std::pair{106, 3}, std::pair{107, 10}}) {
        auto v = Visita(NuovaVisita(esame));
        auto f = Apri(*v);
        // Counts the questions through their frames. The frame's name is the control's with its
        // first five characters replaced by "B_": MLCB_FrqCon gives B_FrqCon. A renamed control or
        // frame must keep this pairing.
        int visibili = 0;
        for (const auto &campo : records::TR_Vis_Audit::Campi())
            if (campo.controllo.sezione == records::TR_Vis_Audit::SezioneDomande)
                visibili += test::Visibile(test::Controllo<QFrame>(
                                *f, u"B_"_qs + QString::fromUtf16(campo.controllo.nome).mid(5)))
                    ? 1
                    : 0;
        EXPECT_EQ(visibili, domande) << esame;
        // This question belongs to the ten and not to the three, which ties the count to the right
        // set.
        EXPECT_EQ(test::Visibile(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqSme"_qs)), domande == 10);
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_FrqCon"_qs)->count(), 6);
    }
}

// A stand-in of the instrument layer that has a routine for every button and records the runs.
class StrumentiDiProva : public StrumentiVisita
{
public:
    // With mancanti empty every button has its routine; a test takes one away by adding the
    // button's name.
    bool HaComando(const QString &pulsante) const override { return !mancanti.contains(pulsante); }
    // Only the name is kept, in the order of the clicks; no program is started.
    void EseguiComando(const QString &pulsante, TF_Visita &) override { eseguiti << pulsante; }
    void MostraImmaginiStrumenti(TF_Visita &) override { }
    QStringList mancanti;
    QStringList eseguiti;
};

TEST_F(PagineVisita, InstrumentButtonsShowByTheirSettingAndRoutine)
{
    StrumentiDiProva strumenti;
    // The layer is registered by the address of a local object, so it must be unregistered before
    // this test returns. The call with nullptr near the end does that as well as setting up the
    // last check.
    RegistraStrumentiVisita(&strumenti);
    struct Caso {
        const char *caso;
        // imposta is applied to emptied settings, so a case lists all it needs. The names in
        // visibili can stand in any order because they are sorted before the comparison.
        std::function<void(records::TR_Personalizzazioni &)> imposta;
        QStringList visibili;
    };
    const Caso casi[] = {
        {"nothing set", [](records::TR_Personalizzazioni &) {}, {}},
        {"Spiro2000", [](records::TR_Personalizzazioni &p) { p.SetGEST_SPIRO2000(true); },
         {u"I_EspSpiro2000"_qs, u"I_ImpSpiro2000"_qs}},
        {"WinSpiroPro", [](records::TR_Personalizzazioni &p) { p.SetGEST_WINSPIROPRO(true); },
         {u"I_EspWinSpiroPro"_qs, u"I_ImpWinSpiroPro"_qs, u"I_RiapriWinSpiroPro"_qs}},
        {"WinSpiroPro through a remote desktop",
         [](records::TR_Personalizzazioni &p) {
             // Unescaped, the path below reads \\TSClient\C\spiro. Compared with the case before,
             // only the reopen button goes away.
             p.SetGEST_WINSPIROPRO(true);
             p.SetWINSPIROPRO_PDF(u"\\\\TSClient\\C\\spiro"_qs);
         },
         {u"I_EspWinSpiroPro"_qs, u"I_ImpWinSpiroPro"_qs}},
        {"Daisy needs its folder", [](records::TR_Personalizzazioni &p) { p.SetGEST_DAISY(true); }, {}},
        {"Daisy",
         [](records::TR_Personalizzazioni &p) {
             // Flag and folder are both needed: the case above sets the flag alone and gets no
             // button.
             p.SetGEST_DAISY(true);
             p.SetDAISY_PDF(u"/pdf"_qs);
         },
         {u"I_DaisyImpPdf"_qs}},
        {"DIA Reader and Diana", [](records::TR_Personalizzazioni &p) {
             p.SetGES_DIA_READER(true);
             p.SetGES_DIANA(true);
         },
         {u"I_EspDIAReader"_qs, u"I_ImpDIAReader"_qs, u"I_EspDiana"_qs, u"I_ImpDiana"_qs}},
        {"ECG needs the exam's flag", [](records::TR_Personalizzazioni &p) {
             // The loop opens the medical visit exam, which lacks the ECG flag. The same two
             // settings bring up a button further down, on exam 110.
             p.SetGEST_TOUCHECG(true);
             p.SetPATH_TOUCHECG_APPLICATION(u"/ecg"_qs);
         },
         {}},
    };
    // Every instrument button by its rule, in name order.
    QStringList tutti = VisibilitaPulsantiStrumenti(*test::Personalizzazioni(), true).keys();
    // Sorted once here, the names can be compared directly with the lists gathered below, which
    // are sorted too or follow this order.
    tutti.sort();
    {
        // The buttons of the pages' instrument bars and the ECG programs' buttons are just
        // those: one without a rule would show whatever the settings say.
        TF_Visita f;
        // The window is only constructed, with no visit loaded: the buttons already exist then,
        // and their visibility plays no part in this comparison.
        QStringList tenuti;
        // Matches names that begin with PSB_ and hold ECG anywhere, in any case, such as
        // PSB_TouchEcgPatientGdt.
        const QRegularExpression ecg(u"^PSB_.*ECG"_qs, QRegularExpression::CaseInsensitiveOption);
        for (const QToolButton *b : f.findChildren<QToolButton *>())
            if (ecg.match(b->objectName()).hasMatch() || b->parentWidget()->objectName().startsWith(u"P_Strumenti"_qs))
                tenuti << b->objectName();
        tenuti.sort();
        EXPECT_EQ(tenuti, tutti);
    }
    // Walks tutti in its sorted order, so the result comes out sorted and can be compared with a
    // sorted list.
    const auto visibili = [&](const TF_Visita &f) {
        QStringList n;
        for (const QString &nome : std::as_const(tutti))
            if (test::Visibile(test::Controllo<QToolButton>(f, nome)))
                n << nome;
        return n;
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Emptying the settings first keeps one case's flags out of the next.
        test::ImpostaPersonalizzazioniVuote();
        c.imposta(*test::Personalizzazioni());
        auto v = Visita(NuovaVisita(kVisitaMedica));
        auto f = Apri(*v);
        QStringList attesi = c.visibili;
        attesi.sort();
        EXPECT_EQ(visibili(*f), attesi);
    }
    // The ECG buttons on an ECG exam; a button whose routine is missing stays hidden.
    test::ImpostaPersonalizzazioniVuote();
    test::Personalizzazioni()->SetGEST_TOUCHECG(true);
    test::Personalizzazioni()->SetPATH_TOUCHECG_APPLICATION(u"/ecg"_qs);
    test::Personalizzazioni()->SetGES_DIANA(true);
    // Diana's setting is on, yet I_ImpDiana must stay hidden: a button needs both its setting and
    // its routine. It has to be listed as missing before the window opens.
    strumenti.mancanti = {u"I_ImpDiana"_qs};
    auto v = Visita(NuovaVisita(110));
    auto f = Apri(*v);
    EXPECT_EQ(visibili(*f), (QStringList{u"I_EspDiana"_qs, u"PSB_TouchEcgPatientGdt"_qs}));
    test::Controllo<QToolButton>(*f, u"PSB_TouchEcgPatientGdt"_qs)->click();
    // The click reaches the registered layer once, under the button's own object name.
    EXPECT_EQ(strumenti.eseguiti, QStringList{u"PSB_TouchEcgPatientGdt"_qs});
    // Diana takes the DIA Reader's places.
    auto *griglia = qobject_cast<QGridLayout *>(
        test::Controllo<QToolButton>(*f, u"I_EspDiana"_qs)->parentWidget()->layout());
    // Gives a widget's row and column and drops its spans. It has a meaning only for widgets laid
    // out in griglia, the grid that holds I_EspDiana.
    const auto cella = [griglia](QWidget *w) {
        int r, c, rs, cs;
        griglia->getItemPosition(griglia->indexOf(w), &r, &c, &rs, &cs);
        return std::pair{r, c};
    };
    EXPECT_EQ(cella(test::Controllo<QToolButton>(*f, u"I_EspDiana"_qs)),
              cella(test::Controllo<QToolButton>(*f, u"I_EspDIAReader"_qs)));
    EXPECT_EQ(cella(test::Controllo<QToolButton>(*f, u"I_ImpDiana"_qs)),
              cella(test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)));
    // A third button in the same cell: I_ImpMds, I_ImpDiana and I_ImpDIAReader all share one place
    // in the grid.
    EXPECT_EQ(cella(test::Controllo<QToolButton>(*f, u"I_ImpMds"_qs)),
              cella(test::Controllo<QToolButton>(*f, u"I_ImpDIAReader"_qs)));
    // Without the instrument layer every button is hidden.
    RegistraStrumentiVisita(nullptr);
    // Same visit and same settings as f; only the layer is gone, so the empty list can come from
    // nothing else.
    auto g = Apri(*v);
    EXPECT_TRUE(visibili(*g).isEmpty());
}

TEST_F(PagineVisita, TheSideMenuShowsItsEntriesWhole)
{
    // The preventive and the periodic layouts: "Idoneità-Val.Conclus." is wider than a narrow menu.
    for (const int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        auto v = Visita(NuovaVisita(kVisitaMedica, 10, tipo));
        auto f = Apri(*v);
        // The widths are real only once the window is shown, the menu's tab is the current one and
        // the pending layout events have run. Measured earlier, the viewport could still have a
        // provisional size.
        f->show();
        test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
            ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_VisitaMedica"_qs));
        QApplication::processEvents();
        const QListWidget *menu = test::Controllo<QListWidget>(*f, u"ALV_MenuVisMed"_qs);
        // An empty menu would skip the loop and pass without measuring anything.
        ASSERT_GT(menu->count(), 0);
        // The viewport is the area left inside the frame and beside any scroll bar, so an entry
        // wider than it would be cut or need scrolling.
        for (int i = 0; i < menu->count(); ++i)
            EXPECT_LE(menu->sizeHintForIndex(menu->model()->index(i, 0)).width(), menu->viewport()->width())
                << menu->item(i)->text().toStdString();
    }
}

TEST_F(PagineVisita, EveryOneRowListHoldsARecord)
{
    const int codice = NuovaVisita(kVisitaMedica);
    // One arg call fills every %1, so the three rows all belong to the same visit.
    t.Esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI) VALUES (%1, 1);"
             u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 8);"
             u"INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, 1, 'Ipertensione');"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    // A reference into the window's own lists, good only while f is open.
    ListeVisita &l = f->Liste();
    ASSERT_TRUE(l.Caricate());
    // None of the rows inserted above belongs to an exam module. Each module must still have a
    // record, in the insert state, so the pages never meet a null one.
    for (int m = 0; m < records::NumeroModuliEsame; ++m) {
        core::TMyRecord *r = l.Modulo(records::ModuloEsame(m));
        ASSERT_NE(r, nullptr) << m;
        EXPECT_EQ(r->GetStato(), core::tstrInsert) << m;
    }
    ASSERT_NE(l.AnamPer(), nullptr);
    // The stored row makes this record an update, while the lists without a row below give an
    // insert.
    EXPECT_EQ(l.AnamPer()->GetStato(), core::tstrUpdate);
    ASSERT_NE(l.ToxAlc(), nullptr);
    EXPECT_EQ(l.ToxAlc()->GetStato(), core::tstrInsert);
    // The new record already carries the keys of its visit, code and company column alike, before
    // anything is typed in the page.
    EXPECT_EQ(l.ToxAlc()->GetCOD_VIS(), codice);
    EXPECT_EQ(l.ToxAlc()->GetCOD_AZI(), 1);
    EXPECT_EQ(l.Modulo<records::ModuloEsame::Audio>()->GetCOD_VIS(), codice);
    EXPECT_EQ(l.Rischi().Conta(), 1);
    EXPECT_EQ(l.DiagnosiPrincipali(), QStringList{u"Ipertensione"_qs});
    // A risk "RADIAZIONI IONIZZANTI" in any case shows its page.
    EXPECT_FALSE(PagineVisibili(*f).contains(u"Radiazioni Ionizzanti"_qs));
    // The first window has already read its risks, so the new row is checked in a second one. Risk
    // 8 alone did not bring the page up; risk 7 does.
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (%1, 1, 7);"_qs.arg(codice));
    auto g = Apri(*v);
    EXPECT_TRUE(PagineVisibili(*g).contains(u"Radiazioni Ionizzanti"_qs));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

TEST_F(PagineVisita, TwoRowsOfAOneRowTableAndAListThatCannotBeRead)
{
    const int codice = NuovaVisita(108);
    // Two rows with the same visit keys, told apart only by GG_NOIT: 3 in the first, 4 in the
    // second.
    t.Esegui(u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, GG_NOIT) VALUES (%1, 1, 3);"
             u"INSERT INTO VIS_TOX_ALC (COD_VIS, COD_AZI, GG_NOIT) VALUES (%1, 1, 4);"_qs.arg(codice));
    auto v = Visita(codice);
    auto f = Apri(*v);
    // The assertion stops the test here when there is no message, since first() below needs a list
    // that is not empty.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().contains(u"VIS_TOX_ALC"_qs)) << messaggi.Testi().first().toStdString();
    EXPECT_TRUE(messaggi.Testi().first().contains(QString::number(codice)));
    records::TR_Vis_Tox_Alc *tox = f->Liste().ToxAlc();
    ASSERT_NE(tox, nullptr);
    // The first row is shown and kept unchanged: the save writes nothing for it.
    EXPECT_EQ(tox->GetStato(), core::tstrNessuno);
    // The value 3 shows that the first row was taken; the count of one below shows that the second
    // is not held in the list.
    EXPECT_EQ(tox->GetGG_NOIT(), 3);
    EXPECT_EQ(f->Liste().ListaToxAlc().Conta(), 1);

    // A table that cannot be read opens no window, naming the table and the visit.
    t.Esegui(u"DROP TABLE VIS_COVID;"_qs);
    // Carica is called directly because its failure is the expected result and the returned Esito
    // is what the test reads.
    TF_Visita g(nullptr, db());
    const core::Esito e = g.Carica(*v, 0, false, false);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.messaggio.contains(u"VIS_COVID"_qs) && e.messaggio.contains(QString::number(codice)))
        << e.messaggio.toStdString();
    // The message is for the user; the cause of the failed reading goes separately into the
    // details.
    EXPECT_FALSE(e.dettagli.isEmpty());
}

TEST_F(PagineVisita, LookupsFixedChoicesAndTheWomansItems)
{
    // One entry of every kind the window fills from the code tables.
    const char16_t *tipi[] = {u"MANSIONI", u"RISULTATI", u"SPIROMETRIA", u"PARTO", u"SVILUPPO PSICOFISICO",
                              u"ATTIVITA'' FISICA", u"MANGIATORE", u"DIGESTIONE", u"CAFFE''", u"BEVITORE",
                              u"FUMATORE", u"ALVO", u"GRUPPO SANGUIGNO", u"RH", u"DIURESI", u"SONNO", u"USO FARMACI",
                              u"MENARCA", u"MENOPAUSA", u"ABORTO", u"MESTRUAZIONI", u"GRAVIDANZE", u"CONTRACCETTIVI",
                              u"AUTONOMIA", u"CONDIZIONI GENERALI", u"STRUTTURA SCHELETRIC", u"MANSIONE DROGHE"};
    QString sql;
    // Raised before each use, so the rows take the identifiers from 9501 on, one each.
    int id = 9500;
    for (const char16_t *tipo : tipi) {
        // The doubled apostrophes in the names are SQL escapes: CAFFE'' inside the quotes is
        // stored as CAFFE'.
        const QString n = QString::fromUtf16(tipo);
        // The type's existing entries go first, so each list filled from it must hold exactly one
        // entry.
        sql += u"DELETE FROM TABELLE WHERE TABELLA = '%1';"_qs.arg(n);
        // For MANSIONI this gives ID 9501, code 77 and the text "Voce MANSIONI". The row's ID and
        // its code differ on purpose: the lists must carry the code.
        sql += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', 77, 'Voce %2', 'S');"_qs
                   .arg(++id)
                   .arg(n);
    }
    t.Esegui(sql);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    for (QComboBox *c :
         {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Mansione"_qs)),
          static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs)),
          static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_StrutturaScheletrica"_qs)),
          static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_AbortiVolontari"_qs)),
          static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneDroghe"_qs))}) {
        // A single entry also means that these lists have no empty line on top, unlike some of the
        // fixed choices below.
        ASSERT_EQ(c->count(), 1) << c->objectName().toStdString();
        EXPECT_EQ(c->itemData(0).toInt(), 77) << c->objectName().toStdString();
    }
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_CondizioniGenerali"_qs)->itemText(0),
              u"Voce CONDIZIONI GENERALI"_qs);
    // The exams are not among the types replaced above, so this count comes from the test data as
    // it stands.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Esame"_qs)->count(), 11);
    // The fixed choices: the empty one, then the shared texts with their codes.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_TipAcc"_qs)->itemText(6), u"Post sospensione"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_IdoLavNot"_qs)->itemText(2),
              u"Non Idoneo al lavoro notturno"_qs);
    // This list has no empty entry: "No" is at index 0, and the entry at index 2 carries code 2.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Donatore"_qs)->itemText(0), u"No"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Donatore"_qs)->itemData(2).toInt(), 2);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Epicondilite"_qs)->itemText(3),
              u"Dx/Sx"_qs);
    // The woman's items: shown for sex 2, hidden for a man.
    EXPECT_TRUE(test::Visibile(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Menarca"_qs)));
    // Employee 10, used elsewhere by number, is not named here: the default employee of
    // NuovaVisita is the woman, and employee 11 below is the man.
    EXPECT_EQ(f->GetSessoDipendente(), 2);
    auto uomo = Visita(NuovaVisita(kVisitaMedica, 11));
    auto g = Apri(*uomo);
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_ComboBox>(*g, u"MLCB_Menarca"_qs)));
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_Edit>(*g, u"MLE_FigViv"_qs)));
    // A missing employee: sex 0, the items hidden, the window opens.
    auto nessuno = Visita(NuovaVisita(kVisitaMedica, 99));
    auto h = Apri(*nessuno);
    EXPECT_EQ(h->GetSessoDipendente(), 0);
    EXPECT_FALSE(test::Visibile(test::Controllo<core::TML_ComboBox>(*h, u"MLCB_Gravidanza"_qs)));
}

TEST_F(PagineVisita, TheSideMenuFollowsTheStoredLayout)
{
    const auto voci = [](const TF_Visita &f) {
        QStringList v;
        for (int i = 0; i < test::Controllo<QListWidget>(f, u"ALV_MenuVisMed"_qs)->count(); ++i)
            v << test::Controllo<QListWidget>(f, u"ALV_MenuVisMed"_qs)->item(i)->text();
        return v;
    };
    // The first periodic visit finds no periodic layout (its reading stores it): the
    // general one; the next takes the periodic one.
    auto p1 = Visita(NuovaVisita(kVisitaMedica, 10, 2));
    // The two layouts are told apart by their last entry, "Diagnosi Principali" in the general one
    // and "Diagnosi principale" in the periodic one.
    EXPECT_EQ(voci(*Apri(*p1)).last(), u"Diagnosi Principali"_qs);
    // This depends on the window opened just before, whose reading stored the periodic layout.
    // Without that first opening the general menu would show again.
    auto p2 = Visita(NuovaVisita(kVisitaMedica, 10, 2));
    EXPECT_EQ(voci(*Apri(*p2)).last(), u"Diagnosi principale"_qs);
    // A preventive visit: the general layout.
    auto p = Visita(NuovaVisita(kVisitaMedica, 10, 1));
    auto f = Apri(*p);
    const QStringList generale{u"Idoneità-Val.Conclus."_qs, u"Rischi protezioni"_qs,     u"Anamnesi fisiologica"_qs,
                               u"Sost. Stupefacenti"_qs,    u"Esame Obiettivo"_qs,       u"Vaccinazioni"_qs,
                               u"Malattie Professionali"_qs, u"Anamnesi Lavorativa"_qs, u"Infortuni Traumi"_qs,
                               u"Anam. Pat. e Fam."_qs,     u"Prog. Sorv. Sanitaria"_qs, u"Diagnosi Principali"_qs};
    EXPECT_EQ(voci(*f), generale);
    EXPECT_EQ(test::Controllo<QStackedWidget>(*f, u"PC_VisMed"_qs)->currentWidget(),
              test::Controllo<QWidget>(*f, u"TS_VisMedGenerale"_qs));
    // Two keys on one position give one item; 0 and 16 give none; an extraordinary visit
    // takes the periodic layout.
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = '<stampa><dati_generali_visita_medica>2</dati_generali_visita_medica>"
             u"<rischi_protezioni>1</rischi_protezioni><anamnesi_personale>2</anamnesi_personale>"
             u"<sostanze_stupefacenti>0</sostanze_stupefacenti><esame_obiettivo>16</esame_obiettivo>"
             u"</stampa>' WHERE NOME = 'TABSHEET VISITA MEDICA PERIODICA'"_qs);
    // The update above changes a row that exists only because the earlier periodic visits were
    // opened. In it rischi_protezioni has position 1, while dati_generali_visita_medica and
    // anamnesi_personale both claim 2; the former wins, so two entries remain.
    auto s = Visita(NuovaVisita(kVisitaMedica, 10, 3));
    auto g = Apri(*s);
    EXPECT_EQ(voci(*g), (QStringList{u"Rischi protezioni"_qs, u"Idoneità-Val.Conclus."_qs}));
    // Choosing an item shows its sub-page.
    test::Controllo<QListWidget>(*g, u"ALV_MenuVisMed"_qs)->setCurrentRow(0);
    EXPECT_EQ(test::Controllo<QStackedWidget>(*g, u"PC_VisMed"_qs)->currentWidget(),
              test::Controllo<QWidget>(*g, u"TS_VisRischiProtezioni"_qs));
    // A damaged layout falls back to the default order.
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = '<stampa><rischi' WHERE NOME = 'TABSHEET VISITA MEDICA PERIODICA'"_qs);
    messaggi.Pulisci();
    auto d = Visita(NuovaVisita(kVisitaMedica, 10, 3));
    auto h = Apri(*d);
    // The stored text breaks off inside a tag. All twelve entries come back, and none of the
    // positions set by the previous update survives.
    EXPECT_EQ(voci(*h).size(), 12);
    EXPECT_EQ(voci(*h).first(), u"Idoneità-Val.Conclus."_qs);
}

TEST(MenuVisitaMedica, PracticeVariants)
{
    PosizioniMenuVisitaMedica p{};
    // Gives every key its own position, from 1 upwards. Left at 0, an entry would not be shown, so
    // any entry absent from the results below was removed by a variant.
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = int(i) + 1;
    VariantiMenuVisitaMedica v;
    v.pervina = true;
    v.santaLivora = true;
    QList<int> codici;
    for (const VoceMenuVisitaMedica &voce : VociMenuVisitaMedica(p, v))
        codici << voce.codice;
    // With both flags set the menu has nine entries in an order of its own: code 10 comes fourth,
    // between 3 and 5, although the positions passed in rise with the index.
    EXPECT_EQ(codici, (QList<int>{0, 1, 3, 10, 5, 2, 6, 9, 13}));
    // Clears both flags, so the next variant is checked alone with the same positions.
    v = {};
    v.ottavioBrenzi = true;
    const QList<VoceMenuVisitaMedica> voci = VociMenuVisitaMedica(p, v);
    // Counted from zero, entry 9 has its own text here in place of "Anam. Pat. e Fam." of the
    // general menu, and the family history stands apart at entry 11.
    EXPECT_EQ(voci.at(9).testo, u"Anam. Patologica"_qs);
    EXPECT_EQ(voci.at(11).testo, u"Anamnesi Familiare"_qs);
}

} // namespace
