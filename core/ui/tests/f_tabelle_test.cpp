/*
 * Tests the TF_Tabelle window, which edits one entry of TABELLE, and ModificaTabella, which runs
 * it modally and reports confirmed, cancelled or failed. The fixture gives each test its own
 * database seeded by righe() and a recorder for the messages shown. Tests of layout and validation
 * build the window directly and read its controls. Tests of saving go through modifica, which acts
 * inside the open modal window, and then compare the result with the database rows, the messages
 * and, for failures, the log. Settings and switches are set before the window is built.
 */
#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/stampaqt.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using vorkan::test::QuandoModale;
using vorkan::test::RegistratoreMessaggi;

namespace {

// The warnings logged under vorkan.ui while it lives.
class RegistroUi
{
public:
    RegistroUi()
    {
        // The pointer is set before the handler is installed, and cleared after the old handler is
        // back, so the handler has a target for the whole time it is installed. One static pointer
        // serves the class, so two instances must not overlap.
        s_attivo = this;
        m_precedente = qInstallMessageHandler(&RegistroUi::gestore);
    }
    ~RegistroUi()
    {
        qInstallMessageHandler(m_precedente);
        s_attivo = nullptr;
    }
    QString Testo() const { return m_righe.join(u'\n'); }
    bool Vuoto() const { return m_righe.isEmpty(); }

private:
    static void gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
    {
        // Messages that fail this test are dropped, not passed on to the previous handler, so
        // other Qt output stays silent while an instance lives. The null check is needed because
        // the handler is static and reaches the object through the pointer alone.
        if (s_attivo && tipo == QtWarningMsg && qstrcmp(contesto.category, "vorkan.ui") == 0)
            s_attivo->m_righe << testo;
    }
    static inline RegistroUi *s_attivo = nullptr;
    QtMessageHandler m_precedente;
    QStringList m_righe;
};

// The TABELLA column holds the name of the kind as text, not its number: kind 24 is stored as
// 'ESAMI'. The quotes are included, so the result goes straight into SQL.
QString nome(int tipo) { return u"'"_qs + NomeTipoTabella(tipo) + u"'"_qs; }

// Builds the seed rows as one string of INSERT statements. Tests rely on these codes: kind 33 uses
// 1 to 4, so the next new entry gets 5, and kind 79 supplies the components offered in the exam
// panel.
QString righe()
{
    QString s;
    auto riga = [&](int id, int tipo, int codice, const QString &descrizione) {
        // The description is placed between quotes as it is, so a seed text must not contain an
        // apostrophe.
        s += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, %2, %3, '%4', 'S');"_qs.arg(id)
                 .arg(nome(tipo))
                 .arg(codice)
                 .arg(descrizione);
    };
    riga(101, 33, 1, u"MANSIONE A"_qs);
    riga(102, 33, 2, u"Magazziniere"_qs);
    // Code 2 is the entry that gets renamed, and code 3 below has an empty description for the
    // disabled field case.
    riga(103, 33, 3, QString());
    riga(104, 79, 1, u"GLICEMIA"_qs);
    riga(105, 79, 2, u"AZOTEMIA"_qs);
    riga(106, 79, 3, u"EMOCROMO"_qs);
    // 120 characters is 20 over the limit of 100 for this kind, which triggers the truncation
    // message.
    riga(107, 33, 4, QString(120, u'X'));
    return s;
}

class EditorTabelle : public ::testing::Test
{
protected:
    // The switches are global to the process, so one test's choice would otherwise reach the next.
    void TearDown() override { test::SpegniInterruttori(); }

    // Runs ModificaTabella with azione on its window; the action ends by confirming or cancelling.
    EsitoDialogo modifica(TR_Tabelle &voce, quint8 &tipoTesto, std::function<void(TF_Tabelle &)> azione)
    {
        // Marks the action as already run. It is set before the wait for activation, because that
        // wait processes events and the callback could come in again.
        auto fatto = std::make_shared<bool>(false);
        const auto timer = QuandoModale([&, fatto](QWidget *w) {
            auto *f = qobject_cast<TF_Tabelle *>(w);
            // Modal widgets of other types, such as a message box, are ignored, and the action
            // runs at most once per call.
            if (!f || *fatto)
                return;
            *fatto = true;
            // Key presses with Alt reach the button accelerators only in an active window, so
            // activation comes before the action.
            QApplication::setActiveWindow(f);
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            azione(*f);
        });
        // Blocks until the window closes. The callback holds references to this function's locals
        // and parameters, so the timer object is kept in a local that lives through the call.
        return ModificaTabella(voce, tipoTesto, 1);
    }

    // A new entry of the kind saved with the description, through the window.
    EsitoDialogo nuova(TR_Tabelle &voce, const QString &descrizione, std::function<void(TF_Tabelle &)> altro = {})
    {
        // Zero means no text mode, so the choice between appending and replacing is not offered.
        quint8 tipoTesto = 0;
        return modifica(voce, tipoTesto, [&](TF_Tabelle &f) {
            test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(descrizione);
            if (altro)
                altro(f);
            // Nothing here closes the window if validation refuses the entry, so callers must pass
            // a description that is new for its kind and not empty.
            test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        });
    }

    // The argument starts with the table name and may go on with a WHERE clause.
    qint64 conta(const QString &sql) { return t.Scalare(u"SELECT COUNT(*) FROM "_qs + sql).toInt64(); }

    void SetUp() override { t.Esegui(righe()); }

    // Declared before the data module, which needs its path. Members are destroyed in reverse
    // order, so the module goes before the database.
    test::ArchivioDiTest t;
    test::ModuloDatiDiTest modulo{t.Percorso()};
    test::PersonalizzazioniDiProva impostazioni;
    RegistratoreMessaggi messaggi;
};

TEST_F(EditorTabelle, LayoutByKind)
{
    // One expected layout: the inputs are the kind, the text mode and the RSM setting, and the
    // rest is what the window must show for them.
    struct Caso {
        int tipo;
        quint8 tipoTesto;
        bool rsm;
        QSize dimensione;
        bool esami, rischi, dettaglio, gruppo;
        int larghezzaDescrizione;
        int limite;
    };
    // Pairs of rows isolate one input. Kind 39 grows from 160 to 285 in height when the mode is 2,
    // and kind 45 from 189 to 212 with RSM on. Kind 33 with mode 2 stays at 160, since the mode
    // alone does not bring up the group.
    const QList<Caso> casi = {
        {24, 0, false, {890, 709}, true, false, true, false, 430, 100},
        {39, 2, false, {890, 285}, false, false, false, true, 753, 255},
        {39, 0, false, {890, 160}, false, false, false, false, 753, 255},
        {45, 0, false, {890, 189}, false, true, false, false, 430, 100},
        {45, 0, true, {890, 212}, false, true, false, false, 430, 100},
        {49, 0, false, {890, 275}, false, false, true, false, 430, 100},
        {33, 2, false, {560, 160}, false, false, false, false, 430, 100},
        {70, 2, false, {560, 285}, false, false, false, true, 430, 255},
        {78, 0, false, {560, 160}, false, false, false, false, 430, 255},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        // Assigned in every round, so the one row with RSM on does not affect the rows after it.
        impostazioni.IS_RSM = c.rsm;
        TR_Tabelle voce(tstrInsert, c.tipo);
        TF_Tabelle f(voce, c.tipoTesto, 1);
        EXPECT_EQ(f.size(), c.dimensione);
        EXPECT_EQ(f.windowTitle(), NomeTipoTabella(c.tipo));
        EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(f, u"MLChB_Visibile"_qs)->isChecked());
        // isHidden is used because the window is never shown here: isVisible would be false for
        // every control, while isHidden tells which ones the window itself has hidden.
        EXPECT_EQ(!test::Controllo<QWidget>(f, u"P_Flag"_qs)->isHidden(), c.esami);
        EXPECT_EQ(!test::Controllo<core::TML_GroupBox>(f, u"GB_Allegato3B"_qs)->isHidden(), c.esami);
        EXPECT_EQ(!test::Controllo<core::TML_Edit>(f, u"MLE_EsameCodice"_qs)->isHidden(), c.esami);
        EXPECT_TRUE(test::Controllo<core::TML_Edit>(f, u"MLE_DocQuelm"_qs)->isHidden());
        EXPECT_EQ(!test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->isHidden(), c.rischi);
        // The second risk list needs both the risk kind and the RSM setting.
        EXPECT_EQ(!test::Controllo<core::TML_ComboBox>(f, u"MLCB_Rischi_D8999"_qs)->isHidden(), c.rischi && c.rsm);
        EXPECT_EQ(!test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->isHidden(), c.dettaglio);
        EXPECT_EQ(!test::Controllo<core::TML_GroupBox>(f, u"MLGB_TipoTesto"_qs)->isHidden(), c.gruppo);
        // Hidden even for exams, because a new exam is not yet marked as a urine and blood panel.
        EXPECT_TRUE(test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs)->isHidden());
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->width(), c.larghezzaDescrizione);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->LunghezzaMassima(), c.limite);
        if (c.dettaglio) {
            EXPECT_EQ(test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->geometry().topLeft(), QPoint(113, 60));
            EXPECT_EQ(test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->width(), 744);
            // The detail label takes the place of the risk label, which is not in use for these
            // kinds.
            EXPECT_EQ(test::Controllo<QLabel>(f, u"L_Dettaglio"_qs)->pos(), test::Controllo<QLabel>(f, u"L_RischioAll3B"_qs)->pos());
        }
        if (c.rischi) {
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->count(), 27);
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_Rischi_D8999"_qs)->count(), 87);
            // Index -1 means no risk is chosen yet, which is different from having the first item
            // selected.
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->currentIndex(), -1);
        }
        // The group reuses the position of the risk list, so a kind that showed both would have
        // them overlap.
        if (c.gruppo) {
            EXPECT_EQ(test::Controllo<core::TML_GroupBox>(f, u"MLGB_TipoTesto"_qs)->pos(), test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->pos());
            EXPECT_TRUE(test::Controllo<core::TML_RadioButton>(f, u"MLRB_Accoda"_qs)->isChecked());
        }
    }
}

TEST_F(EditorTabelle, TemplateFieldOfTheExamsFollowsTheSwitches)
{
    const QList<std::pair<Interruttore, QString>> casi = {{Interruttore::ClienteBortavia, u"Doc. QUELM"_qs},
                                                          {Interruttore::ClienteMorvella, u"Prototipo"_qs}};
    for (const auto &[interruttore, etichetta] : casi) {
        // The predicate answers true for the one switch under test. The init capture is there
        // because C++17 does not let a lambda capture a structured binding by name.
        test::AccendiInterruttori([i = interruttore](Interruttore x) { return x == i; });
        TR_Tabelle esame(tstrInsert, 24);
        TF_Tabelle f(esame, 0, 1);
        EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_DocQuelm"_qs)->isHidden());
        EXPECT_EQ(test::Controllo<QLabel>(f, u"L_DocQuelm"_qs)->text(), etichetta);
        // With the same switch still on, another kind keeps the field hidden: it takes both the
        // switch and the exam kind.
        TR_Tabelle altra(tstrInsert, 33);
        TF_Tabelle g(altra, 0, 1);
        EXPECT_TRUE(test::Controllo<core::TML_Edit>(g, u"MLE_DocQuelm"_qs)->isHidden());
    }
}

TEST_F(EditorTabelle, ValidationMessages)
{
    // The blocks below edit entries taken from this list through pointers, so the list must
    // outlive their windows.
    TRL_Tabelle mansioni(33);
    ASSERT_TRUE(mansioni.Carica(TFiltroTabelle(), false, u"CODICE"_qs));
    // Finds a loaded entry by its code. Callers dereference the result without a check, so they
    // ask only for the seeded codes 2, 3 and 4.
    auto esistente = [&](int codice) {
        for (int i = 0; i < mansioni.Conta(); ++i) {
            if (mansioni.Elemento(i)->GetCODICE() == codice)
                return mansioni.Elemento(i);
        }
        // The cast gives both returns the same pointer type, which the deduced return type of the
        // lambda requires.
        return static_cast<TR_Tabelle *>(nullptr);
    };
    {
        // A new entry differing only in letter case is refused.
        TR_Tabelle voce(tstrInsert, 33);
        TF_Tabelle f(voce, 0, 1);
        test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"mansione a"_qs);
        // The text was typed in small letters, yet the message names the entry in capitals.
        EXPECT_EQ(f.Valida(), u"MANSIONE A: Informazione già presente in archivio.\r\n"_qs);
        test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->clear();
        EXPECT_EQ(f.Valida(), u"Descrizione non impostata.\r\n"_qs);
    }
    {
        // Renaming an existing entry to another's description is accepted.
        TF_Tabelle f(*esistente(2), 0, 1);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->text(), u"Magazziniere"_qs);
        test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"MANSIONE A"_qs);
        EXPECT_EQ(f.Valida(), QString());
    }
    {
        // An existing entry without description: a disabled field, and no message.
        TF_Tabelle f(*esistente(3), 0, 1);
        EXPECT_FALSE(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->isEnabled());
        EXPECT_EQ(f.Valida(), QString());
    }
    {
        // The field holds all 120 characters although the limit is 100, so Valida warns about the
        // cut instead of the text being shortened silently on loading.
        TF_Tabelle f(*esistente(4), 0, 1);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->text().size(), 120);
        EXPECT_EQ(f.Valida(),
                  u"Lunghezza Descrizione maggiore di 100 caratteri.\r\nLa Descrizione verrà troncata.\r\n"_qs);
    }
}

TEST_F(EditorTabelle, AltCConfirmsOnceAndSaves)
{
    // A duplicate: one confirmation means one message.
    TR_Tabelle doppia(tstrInsert, 33);
    quint8 tipoTesto = 0;
    // Starts at a count that cannot occur, so the check below fails if the action never gets that
    // far.
    int messaggiDopoAltC = -1;
    EXPECT_EQ(modifica(doppia, tipoTesto,
                       [&](TF_Tabelle &f) {
                           test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"Mansione A"_qs);
                           QTest::keyClick(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs), Qt::Key_C, Qt::AltModifier);
                           // The button's accelerator clicks a moment later; the key release came before it.
                           EXPECT_TRUE(QTest::qWaitFor([&] { return !messaggi.Messaggi().isEmpty(); }));
                           messaggiDopoAltC = int(messaggi.Messaggi().size());
                           // A refused entry leaves the window open, so Alt+A cancels it and lets
                           // the modal call return.
                           QTest::keyClick(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs), Qt::Key_A, Qt::AltModifier);
                       }),
              EsitoDialogo::Annullato);
    // This count was taken before cancelling. The full list checked next also covers the cancel,
    // which must add no message.
    EXPECT_EQ(messaggiDopoAltC, 1);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"MANSIONE A: Informazione già presente in archivio.\r\n"_qs});
    // The seeded row is written in capitals and is not counted, so zero means the refused text was
    // not stored.
    EXPECT_EQ(conta(u"TABELLE WHERE DESCRIZ = 'Mansione A'"_qs), 0);

    TR_Tabelle voce(tstrInsert, 33);
    tipoTesto = 2;
    EXPECT_EQ(modifica(voce, tipoTesto,
                       [](TF_Tabelle &f) {
                           EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(f, u"MLGB_TipoTesto"_qs)->isHidden());
                           test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"Carrellista"_qs);
                           // No wait is needed here: once the action returns, the window's own
                           // event loop delivers the click and closes it.
                           QTest::keyClick(test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs), Qt::Key_C, Qt::AltModifier);
                       }),
              EsitoDialogo::Confermato);
    // Came in as 2, but this kind offers no choice of mode, so confirming gives back 1.
    EXPECT_EQ(tipoTesto, 1);
    // Codes 1 to 4 of this kind are taken by the seed, so the new entry gets 5.
    EXPECT_EQ(voce.GetCODICE(), 5);
    EXPECT_EQ(conta(u"TABELLE WHERE DESCRIZ = 'Carrellista' AND CODICE = 5 AND VISIBILE = 'S'"_qs), 1);
}

TEST_F(EditorTabelle, TextModeForTheFreeTextKinds)
{
    for (int tipo : {4, 5, 6, 39, 41, 70, 78}) {
        SCOPED_TRACE(tipo);
        // The mode goes in and comes out through the same variable. It enters as 2, which
        // preselects appending, and leaves as 2 for append or 1 for replace.
        for (auto [accoda, atteso] : {std::pair(true, quint8(2)), std::pair(false, quint8(1))}) {
            TR_Tabelle voce(tstrInsert, tipo);
            quint8 tipoTesto = 2;
            EXPECT_EQ(modifica(voce, tipoTesto,
                               [&, accoda = accoda](TF_Tabelle &f) {
                                   EXPECT_FALSE(test::Controllo<core::TML_GroupBox>(f, u"MLGB_TipoTesto"_qs)->isHidden());
                                   EXPECT_TRUE(test::Controllo<core::TML_RadioButton>(f, u"MLRB_Accoda"_qs)->isChecked());
                                   // The flag becomes part of the text, "Nota 1" and then "Nota
                                   // 0". With equal texts the second entry would be refused as a
                                   // duplicate and the window would stay open.
                                   test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"Nota %1"_qs.arg(accoda));
                                   (accoda ? test::Controllo<core::TML_RadioButton>(f, u"MLRB_Accoda"_qs) : test::Controllo<core::TML_RadioButton>(f, u"MLRB_Sostituisci"_qs))->setChecked(true);
                                   test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                               }),
                      EsitoDialogo::Confermato);
            EXPECT_EQ(tipoTesto, atteso);
        }
    }
    // Cancelling keeps the incoming mode; without a mode the group never shows.
    TR_Tabelle voce(tstrInsert, 39);
    quint8 tipoTesto = 2;
    EXPECT_EQ(modifica(voce, tipoTesto, [](TF_Tabelle &f) { test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click(); }), EsitoDialogo::Annullato);
    EXPECT_EQ(tipoTesto, 2);
    // The cancelled entry is still a new one, so it can be used again for the case without a mode.
    tipoTesto = 0;
    EXPECT_EQ(modifica(voce, tipoTesto,
                       [](TF_Tabelle &f) {
                           EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(f, u"MLGB_TipoTesto"_qs)->isHidden());
                           test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"Altra nota"_qs);
                           test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                       }),
              EsitoDialogo::Confermato);
    // Confirming without a mode turns 0 into 1, so the caller can tell it from a cancel, which
    // leaves the value alone.
    EXPECT_EQ(tipoTesto, 1);
}

TEST_F(EditorTabelle, RiskCodesOfTheEmployeeRisks)
{
    TR_Tabelle senza(tstrInsert, 45);
    ASSERT_EQ(nuova(senza, u"Rumore"_qs), EsitoDialogo::Confermato);
    // With no risk chosen the lists stand at -1, but what is stored is 0.
    EXPECT_EQ(senza.GetCOD_RIS_A3B09(), 0);
    EXPECT_EQ(senza.GetCOD_RIS_89_99(), 0);

    // Turned on before the second window is built, so that the second risk list is shown and can
    // be set.
    impostazioni.IS_RSM = true;
    TR_Tabelle con(tstrInsert, 45);
    ASSERT_EQ(nuova(con, u"Piombo"_qs,
                    [](TF_Tabelle &f) {
                        test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->setCurrentIndex(3);
                        test::Controllo<core::TML_ComboBox>(f, u"MLCB_Rischi_D8999"_qs)->setCurrentIndex(2);
                    }),
              EsitoDialogo::Confermato);
    // The stored code equals the index chosen in the list: index 3 gives 3 here, and index 2 gives
    // 2 in the other column.
    EXPECT_EQ(t.Scalare(u"SELECT COD_RIS_A3B09 FROM TABELLE WHERE DESCRIZ = 'Piombo'"_qs).toInt64(), 3);
    EXPECT_EQ(t.Scalare(u"SELECT COD_RIS_89_99 FROM TABELLE WHERE DESCRIZ = 'Piombo'"_qs).toInt64(), 2);

    // Opened again, the entry shows its risks.
    TR_Tabelle letta(tstrUpdate, 45);
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(u"Piombo"_qs);
    ASSERT_TRUE(letta.Cerca(filtro, true, {}));
    TF_Tabelle f(letta, 0, 1);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_RischioAll3B"_qs)->currentIndex(), 3);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(f, u"MLCB_Rischi_D8999"_qs)->currentIndex(), 2);
}

TEST_F(EditorTabelle, ExamFlagsComponentsAndExtendedText)
{
    TR_Tabelle esame(tstrInsert, 24);
    ASSERT_EQ(nuova(esame, u"Esami ematici"_qs,
                    [](TF_Tabelle &f) {
                        test::Controllo<core::TML_CheckBox>(f, u"MLChB_AUDIO"_qs)->setChecked(true);
                        test::Controllo<core::TML_CheckBox>(f, u"MLChB_ALL3B_TEST_ALCOL"_qs)->setChecked(true);
                        // The spaces around the code and the detail text are there to show
                        // trimming: the checks below expect "EE1" and "Prelievo a digiuno".
                        test::Controllo<core::TML_Edit>(f, u"MLE_EsameCodice"_qs)->setText(u"  EE1 "_qs);
                        test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->setPlainText(u"  Prelievo a digiuno \n"_qs);
                        // A failed ASSERT leaves just this lambda. The save click in nuova still
                        // follows, so the window closes and the test does not hang.
                        ASSERT_TRUE(test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs)->isHidden());
                        test::Controllo<core::TML_CheckBox>(f, u"MLChB_EsameUrineSangue"_qs)->setChecked(true);
                        QTableWidget *g = test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs);
                        ASSERT_FALSE(g->isHidden());
                        // Three rows, the middle one empty.
                        g->setRowCount(3);
                        // Components are typed by description, and saving has to turn them into
                        // codes: AZOTEMIA is 2 and GLICEMIA is 1 in the seed.
                        g->setItem(0, 0, new QTableWidgetItem(u"AZOTEMIA"_qs));
                        g->setItem(2, 0, new QTableWidgetItem(u"GLICEMIA"_qs));
                    }),
              EsitoDialogo::Confermato);
    const QString dove = u" FROM TABELLE WHERE TABELLA = 'ESAMI' AND CODICE = "_qs + QString::number(esame.GetCODICE());
    // One string covers five columns: S for each of the three flags that were set, N for TITMUS,
    // which was left alone, then the trimmed code.
    EXPECT_EQ(t.Scalare(u"SELECT AUDIO || ALL3B_TEST_ALCOL || ESAUS || TITMUS || ESA_COD"_qs + dove).toString(),
              u"SSSNEE1"_qs);
    // PROGR is the grid row counted from 1, and the empty row keeps its number: grid row 0 is
    // saved as 1 and grid row 2 as 3.
    EXPECT_EQ(conta(u"ESA_ESAUS WHERE COD_ESA = %1 AND COD_ESAUS = 2 AND PROGR = 1"_qs.arg(esame.GetCODICE())), 1);
    EXPECT_EQ(conta(u"ESA_ESAUS WHERE COD_ESA = %1 AND COD_ESAUS = 1 AND PROGR = 3"_qs.arg(esame.GetCODICE())), 1);
    EXPECT_EQ(conta(u"ESA_ESAUS"_qs), 2);
    EXPECT_EQ(esame.GetDETTAGLIO(), u"Prelievo a digiuno"_qs);

    // Opened again: the flags, the components in order and the text; clearing the text deletes it.
    quint8 tipoTesto = 0;
    EXPECT_EQ(modifica(esame, tipoTesto,
                       [](TF_Tabelle &f) {
                           EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(f, u"MLChB_AUDIO"_qs)->isChecked());
                           EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(f, u"MLChB_TITMUS"_qs)->isChecked());
                           EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_EsameCodice"_qs)->text(), u"EE1"_qs);
                           QTableWidget *g = test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs);
                           EXPECT_FALSE(g->isHidden());
                           // The gap between 1 and 3 is not shown again: the two saved components
                           // fill two rows, in PROGR order.
                           ASSERT_EQ(g->rowCount(), 2);
                           EXPECT_EQ(g->item(0, 0)->text(), u"AZOTEMIA"_qs);
                           EXPECT_EQ(g->item(1, 0)->text(), u"GLICEMIA"_qs);
                           EXPECT_EQ(test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->toPlainText(), u"Prelievo a digiuno"_qs);
                           // Spaces alone are trimmed to nothing and so count as cleared text.
                           test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->setPlainText(u"   "_qs);
                           test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
                       }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(conta(u"TABELLE2"_qs), 0);
    // Saving again must not add a second set of component rows or lose the first.
    EXPECT_EQ(conta(u"ESA_ESAUS"_qs), 2);
}

TEST_F(EditorTabelle, PanelRowsAndTheirDropDown)
{
    TR_Tabelle esame(tstrInsert, 24);
    // Set before the window is built, so the grid is there from the start without a click on the
    // check box.
    esame.SetESAUS(true);
    TF_Tabelle f(esame, 0, 1);
    // Needed for isVisible and for opening a cell editor, both of which depend on a window that is
    // really shown.
    f.show();
    QTableWidget *g = test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs);
    ASSERT_TRUE(g->isVisible());
    // An exam with no components still gets one blank row to type in.
    ASSERT_EQ(g->rowCount(), 1);
    g->setCurrentCell(0, 0);
    test::Controllo<QToolButton>(f, u"PSB_AddRow"_qs)->click();
    EXPECT_EQ(g->rowCount(), 2);
    // Two removals from two rows leave one, because the last row stays.
    test::Controllo<QToolButton>(f, u"PSB_RemoveRow"_qs)->click();
    test::Controllo<QToolButton>(f, u"PSB_RemoveRow"_qs)->click();
    EXPECT_EQ(g->rowCount(), 1);
    // The editor lists every urine and blood exam by description and accepts only those.
    g->setItem(0, 0, new QTableWidgetItem);
    // editItem needs an existing item, and a cell that was never filled returns null, so an empty
    // item was put there first.
    g->editItem(g->item(0, 0));
    auto *editor = g->findChild<QComboBox *>(u"EditorPannello"_qs);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isEditable());
    QStringList voci;
    for (int i = 0; i < editor->count(); ++i)
        voci << editor->itemText(i);
    // The order is alphabetical, not by code, which would put GLICEMIA first.
    EXPECT_EQ(voci, (QStringList{u"AZOTEMIA"_qs, u"EMOCROMO"_qs, u"GLICEMIA"_qs}));
    editor->setCurrentIndex(1);
    // Emitted by hand to make the view write the editor's choice into the cell, as it does when a
    // user finishes editing.
    emit g->itemDelegate()->commitData(editor);
    EXPECT_EQ(g->item(0, 0)->text(), u"EMOCROMO"_qs);
    // The cell keeps the code next to the visible text: index 1 in the list is EMOCROMO, whose
    // code is 3.
    EXPECT_EQ(g->item(0, 0)->data(Qt::UserRole).toInt(), 3);
}

TEST_F(EditorTabelle, AFailedSaveWritesNothing)
{
    const qint64 prima = conta(u"TABELLE"_qs);
    TR_Tabelle esame(tstrInsert, 24);
    // The same component twice breaks the unique index of the panel.
    EXPECT_EQ(nuova(esame, u"Pannello doppio"_qs,
                    [](TF_Tabelle &f) {
                        // The extended text makes this save touch a third table, so the counts
                        // below show that a failure in the panel rows undoes everything.
                        test::Controllo<QPlainTextEdit>(f, u"M_Dettaglio"_qs)->setPlainText(u"testo"_qs);
                        test::Controllo<core::TML_CheckBox>(f, u"MLChB_EsameUrineSangue"_qs)->setChecked(true);
                        QTableWidget *g = test::Controllo<QTableWidget>(f, u"AdvStringGrid1"_qs);
                        g->setRowCount(2);
                        g->setItem(0, 0, new QTableWidgetItem(u"AZOTEMIA"_qs));
                        g->setItem(1, 0, new QTableWidgetItem(u"AZOTEMIA"_qs));
                    }),
              EsitoDialogo::Fallito);
    // An ASSERT, because the next lines read the first message and would fail on an empty list.
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la memorizzazione dei dati."_qs});
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
    EXPECT_FALSE(messaggi.Messaggi().first().dettagli.isEmpty());
    EXPECT_EQ(conta(u"TABELLE"_qs), prima);
    EXPECT_EQ(conta(u"ESA_ESAUS"_qs), 0);
    EXPECT_EQ(conta(u"TABELLE2"_qs), 0);
    // The entry still counts as new, so a later attempt would insert it and not update a row that
    // does not exist.
    EXPECT_EQ(esame.GetStato(), tstrInsert);
}

TEST_F(EditorTabelle, CancelFailureAndSuccessAreToldApart)
{
    struct Caso {
        const char *nome;
        bool nuova;          // a new entry, else the existing "Magazziniere" (code 2)
        bool chiudeDatabase; // the connection goes before the confirmation
        EsitoDialogo atteso;
        QString messaggio;    // the one message shown, empty for none
        QString registrato;   // a fragment of what is logged, empty for nothing
        QString descrizione2; // the description of code 2 afterwards
    };
    // The order matters. Each case looks up "Magazziniere" in the same database, and the confirmed
    // case renames it, so that one has to come last.
    const QList<Caso> casi = {
        {"cancelled", false, false, EsitoDialogo::Annullato, {}, {}, u"Magazziniere"_qs},
        {"save on a closed database", false, true, EsitoDialogo::Fallito,
         u"Errore durante la memorizzazione dei dati."_qs, u"not saved"_qs, u"Magazziniere"_qs},
        // The duplicate check cannot run: the entry is not saved, the window stays open.
        {"duplicate check on a closed database", true, true, EsitoDialogo::Annullato,
         u"Errore durante la lettura dei dati."_qs, u"duplicate check"_qs, u"Magazziniere"_qs},
        {"confirmed", false, false, EsitoDialogo::Confermato, {}, {}, u"Carrellista"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The recorder belongs to the fixture and would carry messages over from the previous
        // case.
        messaggi.Pulisci();
        TFiltroTabelle filtro;
        filtro.SetDESCRIZ(u"Magazziniere"_qs);
        TR_Tabelle esistente(tstrUpdate, 33);
        ASSERT_TRUE(esistente.Cerca(filtro, true, {}));
        TR_Tabelle nuova(tstrInsert, 33);
        TR_Tabelle &voce = c.nuova ? nuova : esistente;
        quint8 tipoTesto = 0;
        // Created after the lookup and once per case, so it collects what the window logs and
        // nothing from earlier steps.
        RegistroUi registro;
        const EsitoDialogo esito = modifica(voce, tipoTesto, [&](TF_Tabelle &f) {
            test::Controllo<core::TML_Edit>(f, u"MLE_Descrizione"_qs)->setText(u"Carrellista"_qs);
            // Closed while the window is open, so reading the entry has already succeeded and what
            // fails is the check or the save.
            if (c.chiudeDatabase)
                modulo.db().Close();
            (c.atteso == EsitoDialogo::Annullato && !c.chiudeDatabase ? test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs) : test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs))->click();
            // Still visible means the save was refused, as when the duplicate check cannot run.
            // Cancelling then ends the modal call and gives Annullato, while a failed save has
            // already closed the window with Fallito.
            if (f.isVisible())
                test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
        });
        // Opened again before the database checks below and before the next case needs its lookup.
        if (c.chiudeDatabase) {
            ASSERT_TRUE(modulo.db().Open());
        }
        EXPECT_EQ(esito, c.atteso);
        // The mode went in as 0 and may change to 1 on a confirmed save alone.
        EXPECT_EQ(tipoTesto, c.atteso == EsitoDialogo::Confermato ? 1 : 0);
        if (c.messaggio.isEmpty()) {
            EXPECT_TRUE(messaggi.Messaggi().isEmpty());
        } else {
            ASSERT_EQ(messaggi.Messaggi().size(), 1);
            // Compared by its beginning, so the message may go on with further text.
            EXPECT_TRUE(messaggi.Messaggi().first().testo.startsWith(c.messaggio));
        }
        if (c.atteso == EsitoDialogo::Fallito) {
            // The database's own error: shown as the details and kept as the entry's last error.
            EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
            EXPECT_FALSE(messaggi.Messaggi().first().dettagli.isEmpty());
            EXPECT_EQ(voce.GetUltimoErrore(), messaggi.Messaggi().first().dettagli);
            // The entry keeps its update state after the failure, so it can be saved again as the
            // same row.
            EXPECT_EQ(voce.GetStato(), tstrUpdate);
        }
        if (c.registrato.isEmpty()) {
            EXPECT_TRUE(registro.Vuoto()) << registro.Testo().toStdString();
        } else {
            EXPECT_TRUE(registro.Testo().contains(c.registrato)) << registro.Testo().toStdString();
        }
        EXPECT_EQ(t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE CODICE = 2 AND TABELLA = "_qs + nome(33)).toString(),
                  c.descrizione2);
        EXPECT_EQ(conta(u"TABELLE WHERE DESCRIZ = 'Carrellista'"_qs), c.atteso == EsitoDialogo::Confermato ? 1 : 0);
    }
}

TEST_F(EditorTabelle, AnEntryThatCannotBeReadIsReportedWithoutOpening)
{
    TR_Tabelle esame(tstrInsert, 24);
    ASSERT_EQ(nuova(esame, u"Spirometria"_qs), EsitoDialogo::Confermato);
    messaggi.Pulisci();
    // This time the connection goes before the window is built, so reading the exam's data fails
    // instead of saving it.
    modulo.db().Close();
    bool aperta = false;
    // If the window did open, it would wait for input. Cancelling it here turns that into a failed
    // check on aperta, not a test that never ends.
    const auto timer = QuandoModale([&](QWidget *w) {
        if (auto *f = qobject_cast<TF_Tabelle *>(w)) {
            aperta = true;
            test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
        }
    });
    RegistroUi registro;
    // Set to 2 because a confirmed save of an exam would return 1, so an unchanged 2 shows the
    // mode was not touched.
    quint8 tipoTesto = 2;
    EXPECT_EQ(ModificaTabella(esame, tipoTesto, 1), EsitoDialogo::Fallito);
    EXPECT_FALSE(aperta);
    EXPECT_EQ(tipoTesto, 2);
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la lettura dei dati."_qs});
    EXPECT_EQ(messaggi.Messaggi().first().tipo, TipoMessaggio::Errore);
    // The details shown to the user and the last error kept by the entry must be the same text.
    EXPECT_EQ(esame.GetUltimoErrore(), messaggi.Messaggi().first().dettagli);
    EXPECT_TRUE(registro.Testo().contains(u"not read"_qs)) << registro.Testo().toStdString();
    ASSERT_TRUE(modulo.db().Open());
}

} // namespace
