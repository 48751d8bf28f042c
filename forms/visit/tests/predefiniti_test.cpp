/*
 * Clicks the visit form's default, pick-list and help buttons and compares the fields and messages
 * that result. Where a test needs certain table rows or a switch, it sets them before ApriVisita
 * opens the form. Answers to questions are preset in messaggi before the click, and dialogs are
 * met by a handler set up in advance. The last test clicks nothing and inspects the form's grid
 * layouts instead.
 */
#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// Adds to the visit fixture a way to open a new medical visit and to press a button by name. The
// fixture holds the record, so it outlives the form, which each test keeps in a local pointer.
class PredefinitiVisita : public test::ProvaVisita
{
protected:
    std::unique_ptr<TF_Visita> ApriVisita()
    {
        // A second call replaces the record the earlier form was opened with.
        // FixedValuesAndDefaults calls this twice, but its form ends with each loop pass, before
        // the record is replaced.
        m_visita = Visita(NuovaVisita(kVisitaMedica));
        return Apri(*m_visita);
    }
    static void Clic(TF_Visita &f, const char16_t *nome)
    {
        // The lookup needs both the name and the class to match: a button that is no longer a
        // QToolButton gives null. The ASSERT then leaves only this function, and the calling test
        // goes on to its own checks. click() has no effect on a disabled button.
        auto *b = f.findChild<QToolButton *>(QString::fromUtf16(nome));
        ASSERT_NE(b, nullptr) << QString::fromUtf16(nome).toStdString();
        b->click();
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(PredefinitiVisita, AKindOfOneEntryFillsTheFieldWithoutADialog)
{
    // The old rows go first so that each kind is left with exactly one entry, the case in which no
    // dialog opens. A quote inside an SQL text is doubled, so 'NOTE IDONEITA''' names the kind
    // NOTE IDONEITA'.
    t.Esegui(u"DELETE FROM TABELLE WHERE TABELLA IN ('NOTE IDONEITA''', 'MEZZI TRASM IDONEITA');\n"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
             u"VALUES (9101, 'NOTE IDONEITA''', 1, 'Rivalutare tra sei mesi', 'S');\n"
             u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
             u"VALUES (9102, 'MEZZI TRASM IDONEITA', 1, 'Raccomandata con avviso di ritorno', 'S');\n"_qs);
    auto f = ApriVisita();
    bool dialogo = false;
    // Should a dialog open after all, the handler notes it and closes it, so the test fails at the
    // final check rather than waiting in the modal loop.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        dialogo = true;
        w->close();
    });
    Clic(*f, u"SB_DefNotIdo");
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->toPlainText(), u"Rivalutare tra sei mesi"_qs);
    // A memo holding text: the placement appends, the mode passed in.
    Clic(*f, u"SB_DefNotIdo");
    // Carriage returns are dropped so that the comparison holds for either form of line break.
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->toPlainText().remove(u'\r'),
              u"Rivalutare tra sei mesi\nRivalutare tra sei mesi"_qs);
    Clic(*f, u"SB_DefMezTraIdo");
    // The field takes 25 characters, so the 34 of the description end up as "Raccomandata con
    // avviso d".
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MezTraIdo"_qs)->text(),
              u"Raccomandata con avviso di ritorno"_qs.left(25));
    EXPECT_FALSE(dialogo);
}

TEST_F(PredefinitiVisita, QuestionsBeforeOverwriting)
{
    auto f = ApriVisita();
    // The transmission dates: an empty date takes today without a question.
    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdo"_qs)->ImpostaData(QDate());
    Clic(*f, u"SB_DefDataTraIdo");
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdo"_qs)->LeggiData(), core::Oggi());
    // Yesterday differs from the default, today, so the date left in the field tells whether it
    // was overwritten.
    const QDate ieri = core::Oggi().addDays(-1);
    for (const auto &[risposta, attesa] : {std::pair{core::mbNo, ieri}, std::pair{core::mbSi, core::Oggi()}}) {
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdoDip"_qs)->ImpostaData(ieri);
        // Clearing the messages on each pass makes the count of 1 below stand for this click
        // alone.
        messaggi.Pulisci();
        messaggi.ImpostaRisposta(risposta);
        Clic(*f, u"SB_DefDataTraIdoDip");
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().first().testo,
                  u"La data di trasmissione idoneità per Dipendente è già impostata. La si desidera sovrascrivere?"_qs);
        EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DatTraIdoDip"_qs)->LeggiData(), attesa);
    }

    // "Imposta Idoneo" asks only when another judgement is shown.
    QComboBox *idoneita = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Idoneita"_qs);
    // The list is refilled by hand so that the test knows its entries: index 0 is "Non idoneo"
    // with code 1, index 1 is "Idoneo" with code 4.
    idoneita->clear();
    idoneita->addItem(u"Non idoneo"_qs, 1);
    idoneita->addItem(u"Idoneo"_qs, 4);
    // With -1 no judgement is shown, so there is nothing to overwrite and no question is expected.
    idoneita->setCurrentIndex(-1);
    messaggi.Pulisci();
    Clic(*f, u"SB_DefIdoneita");
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_EQ(idoneita->currentText(), u"Idoneo"_qs);
    for (const auto &[risposta, attesa] : {std::pair{core::mbNo, u"Non idoneo"_qs}, std::pair{core::mbSi, u"Idoneo"_qs}}) {
        // Each pass starts again from "Non idoneo": No must leave it there, Si must move the list
        // to "Idoneo".
        idoneita->setCurrentIndex(0);
        messaggi.Pulisci();
        messaggi.ImpostaRisposta(risposta);
        Clic(*f, u"SB_DefIdoneita");
        EXPECT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(idoneita->currentText(), attesa);
    }
}

TEST_F(PredefinitiVisita, FixedValuesAndDefaults)
{
    // The pass without the switch has to come first, since nothing in the loop turns
    // ClienteTolsati off again.
    for (bool tolsati : {false, true}) {
        if (tolsati)
            Accendi({core::Interruttore::ClienteTolsati});
        auto f = ApriVisita();
        // All thresholds start at "0", so a field that neither button fills can be told from one
        // that got a default.
        for (int i = 0; i < PaginaAudiometria::NumeroSoglie; ++i)
            test::SogliaAudio(*f, i)->setText(u"0"_qs);
        Clic(*f, u"SB_DefAudio");
        Clic(*f, u"SB_DefAudioOssea");
        for (int i = 0; i < PaginaAudiometria::NumeroSoglie; ++i) {
            const core::TML_Edit *e = test::SogliaAudio(*f, i);
            const QString nome = e->objectName();
            const bool alta = nome.startsWith(u"MLE_Hz6000"_qs) || nome.startsWith(u"MLE_Hz8000"_qs);
            // Names ending in _Aereo expect 20, or 25 with the switch on, at every frequency.
            // Among the others, 6000 and 8000 Hz keep the "0" set above and the rest get 15,
            // whatever the switch.
            const QString atteso = nome.endsWith(u"_Aereo"_qs) ? (tolsati ? u"25"_qs : u"20"_qs)
                : alta                                        ? u"0"_qs
                                                              : u"15"_qs;
            EXPECT_EQ(e->text(), atteso) << nome.toStdString();
        }
        // The switch is tested on the thresholds only; the remaining defaults are checked once, in
        // the first pass.
        if (tolsati)
            continue;
        for (const auto &[pulsante, campo, valore] :
             {std::tuple{u"SB_DefFarmaciSettPrec", u"MLM_FarmaciSettPrec", u"Nessuno"_qs},
              std::tuple{u"SB_Dichiarazioni", u"MLM_Dichiarazioni", u"Nessuna"_qs},
              std::tuple{u"SB_NoteTrasfertaDefault", u"MLM_NoteTrasferta",
                         u"non riferisce patologie degne di nota nè durante nè al rientro dalla stessa"_qs},
              std::tuple{u"SB_DefQtUrina", u"MLE_QtUrina", u"60"_qs}}) {
            QWidget *w = f->findChild<QWidget *>(QString::fromUtf16(campo));
            ASSERT_NE(w, nullptr);
            // Memos get other text first, to show that these defaults replace the content, unlike
            // SB_DefNotIdo, which appends.
            if (auto *m = qobject_cast<QPlainTextEdit *>(w))
                m->setPlainText(u"altro"_qs);
            Clic(*f, pulsante);
            // e is null when the field is a memo, and its text is then read through
            // QPlainTextEdit.
            const auto *e = qobject_cast<QLineEdit *>(w);
            EXPECT_EQ(e ? e->text() : qobject_cast<QPlainTextEdit *>(w)->toPlainText(), valore);
        }

        // The drug-test default toggles the negative marks; twice, they are as they were.
        QTableWidget *g = test::Controllo<QTableWidget>(*f, u"ASG_SostanzeTestDroghe"_qs);
        ASSERT_GE(g->rowCount(), 7);
        // Lists columns 3 and 5 row by row, so index 2r is column 3 of row r and 2r + 1 is column
        // 5. A cell without an item counts as empty.
        const auto segni = [g] {
            QStringList s;
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c : {3, 5})
                    s << (g->item(r, c) ? g->item(r, c)->text() : QString());
            return s;
        };
        const QStringList prima = segni();
        Clic(*f, u"SB_DefTestSostanze");
        // prima.at(0) is row 0, column 3: an X there must be gone after one click, and anything
        // else must have become an X.
        EXPECT_EQ(g->item(0, 3)->text(), prima.at(0) == u"X"_qs ? QString() : u"X"_qs);
        Clic(*f, u"SB_DefTestSostanze");
        EXPECT_EQ(segni(), prima);
    }
}

TEST_F(PredefinitiVisita, QuestionnairesAllNo)
{
    auto f = ApriVisita();
    // The boxes are those the pages' field maps put in their rows, ticked in a mix first.
    struct Caso {
        QWidget *pagina;
        const char16_t *pulsante;
        qsizetype domande;
    };
    for (const Caso &c : {Caso{test::Controllo<QWidget>(*f, u"TS_QueLavNot"_qs), u"SB_QueNot_TuttiNo", 17},
                          Caso{test::Controllo<QWidget>(*f, u"TS_CECA"_qs), u"I_CecaTuttoNo", 20}}) {
        SCOPED_TRACE(QString::fromUtf16(c.pulsante).toStdString());
        const QList<QCheckBox *> caselle = c.pagina->findChildren<QCheckBox *>();
        // Ticks boxes 0, 3, 6 and so on, so the button meets a page that is neither blank nor
        // already filled in.
        for (qsizetype i = 0; i < caselle.size(); ++i)
            caselle[i]->setChecked(i % 3 == 0);
        Clic(*f, c.pulsante);
        qsizetype si = 0, no = 0;
        for (const QCheckBox *b : caselle) {
            const QString nome = b->objectName();
            if (nome.endsWith(u"_Si"_qs)) {
                ++si;
                EXPECT_FALSE(b->isChecked()) << nome.toStdString();
            } else if (nome.endsWith(u"_No"_qs)) {
                ++no;
                EXPECT_TRUE(b->isChecked()) << nome.toStdString();
            }
        }
        // The counts keep the loop from passing on nothing: if the names lost their _Si and _No
        // endings, no box would be checked above. Each question has one box of each kind, 17 pairs
        // on one page and 20 on the other.
        EXPECT_EQ(si, c.domande);
        EXPECT_EQ(no, c.domande);
    }

    // The nasal lists are the page's only ones of their names.
    for (const char16_t *nome :
         {u"MLCB_IntChiNas", u"MLCB_TraNasInt", u"MLCB_UtiFarNas", u"MLCB_TumGenSup", u"MLCB_MalTesFro",
          u"MLCB_PerSanNaso", u"MLCB_RespBeneNaso", u"MLCB_SenMenoOdori", u"MLCB_SenFormicolii"})
        EXPECT_EQ(f->findChildren<QComboBox *>(QString::fromUtf16(nome)).size(), 1)
            << QString::fromUtf16(nome).toStdString();
    // The code for the default answer depends on the list: the first two below expect 2, the next
    // two 3. The text check at the end ties code 3 of MLCB_SenFormicolii to "No". The casts give
    // the braced lists a single element type, which their deduction needs.
    Clic(*f, u"SB_SetDefQuestDistNasali");
    for (QComboBox *c : {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_IntChiNas"_qs)),
                         static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MalTesFro"_qs))})
        EXPECT_EQ(c->currentData().toInt(), 2) << c->objectName().toStdString();
    for (QComboBox *c : {static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_PerSanNaso"_qs)),
                         static_cast<QComboBox *>(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_SenFormicolii"_qs))})
        EXPECT_EQ(c->currentData().toInt(), 3) << c->objectName().toStdString();
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_SenFormicolii"_qs)->currentText(), u"No"_qs);
}

TEST_F(PredefinitiVisita, HelpTextsInTheDetails)
{
    struct Caso {
        const char16_t *pulsante;
        QString messaggio;
        int righe;
        QString seconda;
    };
    // righe counts the pieces left by splitting at line breaks, and seconda is the piece at index
    // 1. A text that ends with a break yields an empty last piece, so the 12 for Merluzzi are 11
    // lines and that empty one.
    const Caso casi[] = {
        {u"SB_HelpAutonomia", u"Maggiori informazioni su AUTONOMIA."_qs, 15,
         u"               rapida deve essere trasportato/accompagnato"_qs},
        {u"SB_HelpMerluzzi", u"Maggiori informazioni su MERLUZZI."_qs, 12, QString(32, u'=')},
        {u"SB_HelpUnitaAlcoliche", u"Maggiori informazioni su UNITA' ALCOLICHE."_qs, 18,
         u"1 bicchiere di Martini:       80 ml (16% gradi) =  1,0 unità"_qs},
    };
    auto f = ApriVisita();
    for (const Caso &c : casi) {
        messaggi.Pulisci();
        Clic(*f, c.pulsante);
        // One message must exist before first() may be called, hence the ASSERT.
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        const auto &m = messaggi.Messaggi().first();
        EXPECT_EQ(m.testo, c.messaggio);
        EXPECT_TRUE(m.espandi);
        const QStringList righe = m.dettagli.split(u"\r\n"_qs);
        EXPECT_EQ(righe.size(), c.righe) << c.messaggio.toStdString();
        // value(1) gives an empty string when the text has a single line, so the comparison fails
        // without an index out of range.
        EXPECT_EQ(righe.value(1), c.seconda);
        EXPECT_EQ(righe.last().isEmpty(), c.righe == 12) << "only the Merluzzi text ends with a line break";
    }
}

TEST_F(PredefinitiVisita, PickListsOfOneEntryFillTheirField)
{
    using T = core::TipoTabella;
    // One button, the kind of table it lists, the field it fills and the text expected there
    // afterwards.
    struct Caso {
        const char16_t *pulsante;
        T tipo;
        const char16_t *campo;
        QString atteso; // from the field holding "Prima"
    };
    // A list of one entry is taken without its dialog; the memo lists append after a line
    // break, the others replace the text.
    const Caso casi[] = {
        {u"SB_DefMsgAnamFam", T::AnamnesiFamiliare, u"MLM_AnaFam", u"Prima\nVoce unica"_qs},
        {u"SB_DefMsgAnamPat", T::AnamnesiPatologica, u"MLM_AnaPat", u"Prima\nVoce unica"_qs},
        {u"SB_EsaIntRic", T::EsamiIntegrativi, u"M_EsaIntRic", u"Prima\nVoce unica"_qs},
        {u"SB_AltroMotivoVisita", T::UlterioriMotivazioniVisitaMedica, u"MLE_AltroMotivoVisita", u"Voce unica"_qs},
        {u"SB_DefNoteQDN", T::NoteQDN, u"MLE_NoteQDN", u"Voce unica"_qs},
        {u"SB_Farmaci", T::Farmaci, u"MLM_Farmaci", u"Voce unica"_qs},
        {u"SB_SelDiagAudio", T::DiagnosiAudio, u"MLM_AudioDiagnosi", u"Voce unica"_qs},
        {u"SB_SelRisultato", T::Risultati, u"MLE_ValoreRisultati", u"Voce unica"_qs},
    };
    QString script;
    int id = 9200;
    for (const Caso &c : casi) {
        // The name goes into quoted SQL text, so its single quotes are doubled.
        const QString tabella = core::NomeTipoTabella(c.tipo).replace(u"'"_qs, u"''"_qs);
        // The first arg fills both %1 places with the table name, the second fills %2 with the id.
        // As id is raised before use, the eight rows get 9201 to 9208.
        script += u"DELETE FROM TABELLE WHERE TABELLA = '%1';\n"
                  u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%2, '%1', 1, 'Voce unica', 'S');\n"_qs
                      .arg(tabella)
                      .arg(++id);
    }
    t.Esegui(script);
    auto f = ApriVisita();
    bool dialogo = false;
    const auto timer = test::QuandoModale([&](QWidget *w) {
        dialogo = true;
        w->close();
    });
    for (const Caso &c : casi) {
        const std::string nome = QString::fromUtf16(c.pulsante).toStdString();
        QWidget *w = f->findChild<QWidget *>(QString::fromUtf16(c.campo));
        ASSERT_NE(w, nullptr) << nome;
        // The field is a line edit or a memo, so one of the two pointers is null and the other is
        // used for both writing and reading.
        auto *e = qobject_cast<QLineEdit *>(w);
        auto *m = qobject_cast<QPlainTextEdit *>(w);
        ASSERT_TRUE(e || m) << nome;
        // Starting from "Prima" separates the two behaviours: appending gives "Prima\nVoce unica",
        // replacing gives "Voce unica".
        e ? e->setText(u"Prima"_qs) : m->setPlainText(u"Prima"_qs);
        Clic(*f, c.pulsante);
        EXPECT_EQ(e ? e->text() : m->toPlainText().remove(u'\r'), c.atteso) << nome;
    }
    EXPECT_FALSE(dialogo);
}

TEST_F(PredefinitiVisita, TheSigningDoctorIsChosenWithTheShownOneTicked)
{
    t.Esegui(u"DELETE FROM DOTTORI;\nINSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Rossi');\n"
             u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott.ssa Bianchi');\n"_qs);
    auto f = ApriVisita();
    // The spaces around the name are deliberate: the dialog must still tick "Dott. Rossi", so they
    // may not count in the match.
    test::Controllo<QLabel>(*f, u"L_Firma"_qs)->setText(u" Dott. Rossi "_qs);
    QStringList spuntati;
    // The first function opens the dialog by its button, the second works inside it. A click
    // returns no result, so the first gives Confermato itself, and it is the label's text that
    // shows the choice was taken.
    const auto esito = test::GuidaSeleziona(
        [&] {
            Clic(*f, u"SB_ModificaFirmaDottore");
            return core::EsitoDialogo::Confermato;
        },
        [&](core::TF_Seleziona &d) {
            // The ticks are read before the test adds its own, so they show what the dialog opened
            // with.
            spuntati = test::TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs));
            test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)
                ->findItems(u"Dott.ssa Bianchi"_qs, Qt::MatchExactly)
                .first()
                ->setCheckState(Qt::Checked);
            test::Conferma(d);
        });
    EXPECT_EQ(esito, core::EsitoDialogo::Confermato);
    EXPECT_EQ(spuntati, QStringList{u"Dott. Rossi"_qs});
    // Rossi is never unticked here, yet only Bianchi reaches the label: ticking one doctor takes
    // the place of the other.
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Firma"_qs)->text(), u"Dott.ssa Bianchi"_qs);
}

TEST_F(PredefinitiVisita, TheButtonsBesideTheFieldsEachHaveACellOfTheirOwn)
{
    // Two controls in one grid cell draw over each other ("Imposta Idoneo" over the judgement's
    // "+", the pick list's "..." over another button). The instrument bars are left out: their
    // programs' buttons take turns in one place, each shown by its own setting.
    auto f = ApriVisita();
    QStringList sovrapposti;
    for (const QGridLayout *g : f->findChildren<QGridLayout *>()) {
        if (g->parentWidget() && g->parentWidget()->objectName().startsWith(u"P_Strumenti"_qs))
            continue;
        // Maps each taken cell, as column and row, to the widget in it. It starts empty for each
        // layout, since cell positions mean something only within their own grid.
        QHash<QPoint, QString> occupate;
        for (int i = 0; i < g->count(); ++i) {
            // Spacers and nested layouts have no widget and are passed over; a nested grid gets
            // its own turn if findChildren returns it.
            const QWidget *w = g->itemAt(i)->widget();
            if (!w)
                continue;
            int riga = 0, colonna = 0, righe = 0, colonne = 0;
            g->getItemPosition(i, &riga, &colonna, &righe, &colonne);
            // A widget takes every cell it spans: at row 2, column 1, with one row and two
            // columns, it fills (1, 2) and (2, 2). Two widgets that share several cells are listed
            // once for each.
            for (int r = riga; r < riga + righe; ++r)
                for (int c = colonna; c < colonna + colonne; ++c) {
                    if (occupate.contains(QPoint(c, r)))
                        sovrapposti << occupate.value(QPoint(c, r)) + u" / "_qs + w->objectName();
                    // The later widget replaces the earlier one in the map, so a third in the same
                    // cell is reported against the second.
                    occupate.insert(QPoint(c, r), w->objectName());
                }
        }
    }
    EXPECT_TRUE(sovrapposti.isEmpty()) << sovrapposti.join(u", "_qs).toStdString();
}

} // namespace
