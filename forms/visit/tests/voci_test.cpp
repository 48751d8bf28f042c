/*
 * Drives the visit window's add buttons as a user would and checks both ends of an addition: the
 * row stored in TABELLE and what the field shows afterwards. A test opens the window with
 * ApriVisita and goes through Aggiungi, which answers the modal editor while the click is still
 * running, then reads the database through Codice and looks at the widgets. The description ties
 * the two ends together, so within one kind it has to be unique. The cases also cover joined
 * texts, cancelling, hidden entries, lists sharing a kind and an insert that the database refuses.
 */
#include "core/base/codici.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using core::TipoTabella;
using test::kVisitaMedica;


namespace {

// The record lives in the fixture and the window is a local of the test body, so the window is
// destroyed first and does not outlive the record it was opened on.
class VociVisita : public test::ProvaVisita
{
protected:
    // Meant for one call per test: a second one would replace m_visita and destroy the record that
    // the first window was given.
    std::unique_ptr<TF_Visita> ApriVisita()
    {
        m_visita = Visita(NuovaVisita(kVisitaMedica));
        return Apri(*m_visita);
    }
    // Clicks the add button and works the editor: the description typed, then saved (or
    // cancelled when the description is empty); prima runs on the editor first.
    void Aggiungi(TF_Visita &f, const QString &pulsante, const QString &descrizione,
                  std::function<void(core::TF_Tabelle &)> prima = {})
    {
        // The e-mail page's "Apri" shares the name of the judgement's add button.
        const QWidget *dove = pulsante == u"SpeedButton1"_qs ? test::Controllo<QWidget>(f, u"TS_VisMedGenerale"_qs)
                                                             : static_cast<QWidget *>(&f);
        // findChild searches the whole subtree by object name, so narrowing the parent is enough
        // to tell two buttons of the same name apart.
        auto *b = dove->findChild<QToolButton *>(pulsante);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(b, nullptr) << pulsante.toStdString();
        bool fatto = false;
        // The handler has to be in place before the click, because the click returns only once the
        // modal editor has closed.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *e = qobject_cast<core::TF_Tabelle *>(w);
            // Modal widgets of another type are left alone, and so is any editor after the first
            // has been handled.
            if (!e || fatto)
                return;
            // Set before the editor is touched, so that a further call made while prima or a click
            // is running does not work it twice.
            fatto = true;
            if (prima)
                prima(*e);
            if (descrizione.isEmpty()) {
                test::Controllo<QToolButton>(*e, u"PSB_Annulla"_qs)->click();
            } else {
                test::Controllo<core::TML_Edit>(*e, u"MLE_Descrizione"_qs)->setText(descrizione);
                test::Controllo<QToolButton>(*e, u"PSB_Salva"_qs)->click();
            }
        });
        // A disabled button ignores click(), so no editor opens, fatto stays false and the next
        // check reports the button by name.
        b->click();
        EXPECT_TRUE(fatto) << pulsante.toStdString();
    }
    // The stored code of the description in the kind; 0 when none.
    int Codice(TipoTabella tipo, const QString &descrizione)
    {
        // MAX picks the latest code if a description is stored twice, and COALESCE turns the NULL
        // of no match into 0. Quotes are doubled in the kind's name only: descrizione goes in as
        // it is and must contain none. The two-argument arg() fills both places in one pass, so a
        // percent sign in the first value is not taken for a placeholder.
        return t.Scalare(u"SELECT COALESCE(MAX(CODICE), 0) FROM TABELLE WHERE TABELLA = '%1' AND DESCRIZ = '%2'"_qs
                             .arg(core::NomeTipoTabella(tipo).replace(u"'"_qs, u"''"_qs), descrizione))
            .toInt();
    }
    // Reads the text by the widget's real type. qobject_cast gives null for a null pointer, so a
    // row without a field falls through to the empty string.
    static QString Testo(const QWidget *w)
    {
        if (auto *e = qobject_cast<const QLineEdit *>(w))
            return e->text();
        if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
            return m->toPlainText();
        if (auto *c = qobject_cast<const QComboBox *>(w))
            return c->currentText();
        return {};
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

// One window serves all the rows, so what a row writes is still there for the next ones. The rows
// aimed at MLCB_Risultato show this: the second selection takes the place of the first.
TEST_F(VociVisita, EveryAddButtonStoresItsKindAndFillsItsField)
{
    // The mode picks the check made on the field. Memo and Virgola expect the bare description,
    // which holds for a field that starts empty; joining to existing text has its own test below.
    enum Modo { Combo, Memo, Sostituisci, Primi25, Virgola, Solo };
    struct Caso {
        const char16_t *pulsante;
        TipoTabella tipo;
        // Null for the Solo rows, whose entry is stored without a field to look at.
        const char16_t *campo;
        Modo modo;
    };
    using T = TipoTabella;
    // A kind may appear in more than one row, as Aborti does, because the description carries the
    // row's number and the lookup by kind and text still finds a single entry.
    const Caso casi[] = {
        {u"SB_AddAbortiS", T::Aborti, u"MLCB_AbortiSpontanei", Combo},
        {u"SB_AddAbortiV", T::Aborti, u"MLCB_AbortiVolontari", Combo},
        {u"SB_AddAlvo", T::AlvoRegolare, u"MLCB_AlvoRegolare", Combo},
        {u"SB_AddAnaFam", T::AnamnesiFamiliare, u"MLM_AnaFam", Memo},
        {u"SB_AddAnaInt", T::AnamnesiIntercorrente, u"MLM_AnaInt", Memo},
        {u"SpeedButton1", T::AnamnesiPatologica, u"MLM_AnaPat", Memo},
        {u"SB_AddAttFis", T::AttivitaFisica, u"MLCB_AttFis", Combo},
        {u"SB_AddRisultatoAudio", T::AudiometriaRisultati, nullptr, Solo},
        {u"SB_AddAutonomia", T::Autonomia, u"MLCB_Autonomia", Combo},
        {u"SB_AddBevitore", T::Bevitore, u"MLCB_Bevitore", Combo},
        {u"SB_AddCaffe", T::Caffe, u"MLCB_Caffe", Combo},
        {u"SB_AddCondGen", T::CondizioniGenerali, u"MLCB_CondizioniGenerali", Combo},
        {u"SB_AddUsoContr", T::UsoContraccettivi, u"MLCB_UsoContraccettivi", Combo},
        {u"SB_AddDigestione", T::Digestione, u"MLCB_Digestione", Combo},
        {u"SB_AddDiuresi", T::Diuresi, u"MLCB_Diuresi", Combo},
        {u"SB_AddEsame", T::Esame, u"MLCB_Esame", Combo},
        {u"SB_AddFarmaci", T::Farmaci, u"MLM_Farmaci", Virgola},
        {u"SB_AddFumatore", T::Fumatore, u"MLCB_Fumatore", Combo},
        {u"SB_AddGravidanza", T::Gravidanza, u"MLCB_Gravidanza", Combo},
        {u"SB_AddGruppoSang", T::GruppoSanguigno, u"MLCB_Gruppo", Combo},
        {u"SB_AddMangiatore", T::Mangiatore, u"MLCB_Mangiatore", Combo},
        {u"SB_AddMansione", T::Mansione, u"MLCB_Mansione", Combo},
        {u"SB_AddMenarca", T::Menarca, u"MLCB_Menarca", Combo},
        {u"SB_AddMenopausa", T::Menopausa, u"MLCB_Menopausa", Combo},
        {u"SB_AddMestruazioni", T::Mestruazioni, u"MLCB_Mestruazioni", Combo},
        {u"SB_AddDesMezTraIdo", T::MezzoTrasmissioneIdoneita, u"MLE_MezTraIdo", Primi25},
        {u"SB_AddDesMezTraIdoDip", T::MezzoTrasmissioneIdoneita, u"MLE_MezTraIdoDip", Primi25},
        {u"SB_AddDesNoteIdo", T::NoteIdoneita, u"MLM_NotIdo", Memo},
        {u"SB_AddParto", T::Parto, u"MLCB_Parto", Combo},
        {u"SB_AddPatAtt", T::PatologieAttuali, u"MLM_PatAtt", Memo},
        {u"SB_AddRH", T::RH, u"MLCB_RH", Combo},
        {u"SB_AddRisultato", T::Risultati, u"MLCB_Risultato", Combo},
        {u"SB_AddRisultato2", T::Risultati, u"MLCB_Risultato", Combo},
        {u"SB_AddSonno", T::Sonno, u"MLCB_Sonno", Combo},
        {u"SB_AddRisSpirometria", T::Spirometria, u"MLCB_EsitoSpiro", Combo},
        {u"SB_AddRisultatoSpiro", T::SpirometriaRisultati, nullptr, Solo},
        {u"SB_AddStrSch", T::StrutturaScheletrica, u"MLCB_StrutturaScheletrica", Combo},
        {u"SB_AddSviPsi", T::SviluppoPsicofisico, u"MLCB_SvilPsicoFis", Combo},
        {u"SB_AddAltroMotivoVisita", T::UlterioriMotivazioniVisitaMedica, u"MLE_AltroMotivoVisita", Sostituisci},
        {u"SB_AddUsoFarmaci", T::UsoFarmaci, u"MLCB_UsoFarmaci", Combo},
        {u"SB_AddValCon", T::ValutazioniConclusive, u"MLM_ValCon", Memo},
        {u"SB_AddDiagAudio", T::DiagnosiAudio, u"MLM_AudioDiagnosi", Sostituisci},
        {u"SpeedButton3", T::NoteQDN, u"MLE_NoteQDN", Sostituisci},
        {u"SB_AddMansioneDroghe", T::MansioneDroghe, u"MLCB_MansioneDroghe", Combo},
        {u"SB_AddEsaIntRic2", T::EsamiIntegrativi, u"M_EsaIntRic", Memo},
    };
    auto f = ApriVisita();
    // A stored visit keeps its exam, so its button is off; on here to reach the handler.
    test::Controllo<QToolButton>(*f, u"SB_AddEsame"_qs)->setEnabled(true);
    int n = 0;
    for (const Caso &c : casi) {
        const QString pulsante = QString::fromUtf16(c.pulsante);
        // Adds the button's name to any failure in this pass, since the checks below are the same
        // lines for all rows.
        SCOPED_TRACE(pulsante.toStdString());
        // Only the chosen branch runs its ++n, so the number goes up by one per row: the first
        // gives "Voce 1". The Primi25 text is made longer than 25 characters so that the cut can
        // be seen.
        const QString descrizione = c.modo == Primi25 ? u"Raccomandata con avviso di ritorno %1"_qs.arg(++n)
                                                      : u"Voce %1"_qs.arg(++n);
        QWidget *campo = c.campo ? f->findChild<QWidget *>(QString::fromUtf16(c.campo)) : nullptr;
        if (c.campo) {
            ASSERT_NE(campo, nullptr);
        }
        const QString prima = Testo(campo);
        Aggiungi(*f, pulsante, descrizione);
        // Looked up by the full description, even where the field shows a shortened one.
        const int codice = Codice(c.tipo, descrizione);
        // Ends the whole test, not just this row, as the field checks need a valid code to compare
        // with.
        ASSERT_GT(codice, 0) << "stored";
        switch (c.modo) {
        // The cast is unchecked: a Combo row must name a QComboBox. The item's data is compared,
        // not its text, because the data is the stored code.
        case Combo: EXPECT_EQ(static_cast<QComboBox *>(campo)->currentData().toInt(), codice); break;
        case Memo:
        case Sostituisci: EXPECT_EQ(Testo(campo), descrizione); break;
        // For row 26 the text "Raccomandata con avviso di ritorno 26" becomes "Raccomandata con
        // avviso d"; row 27 leaves the same 25 characters, the number being cut off.
        case Primi25: EXPECT_EQ(Testo(campo), descrizione.left(25)); break;
        case Virgola: EXPECT_EQ(Testo(campo), descrizione); break;
        case Solo: break;
        }
        if (c.modo == Solo) {
            EXPECT_EQ(prima, Testo(campo));
        }
    }
    // No row after the 35th touches MLCB_EsitoSpiro, so it still shows "Voce 35" here and the line
    // edit has to show the same.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(),
              test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs)->currentText())
        << "the outcome follows";
}

TEST_F(VociVisita, TextsJoinWhatTheFieldHolds)
{
    auto f = ApriVisita();
    // A memo holding text offers the text mode, appending preselected.
    test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->setPlainText(u"Evitare sollevamento carichi"_qs);
    // Written while the editor is open and read after Aggiungi returns, when its controls may no
    // longer be looked at.
    bool sceltaMostrata = false, accodaScelto = false;
    Aggiungi(*f, u"SB_AddDesNoteIdo"_qs, u"Rivalutare tra sei mesi"_qs, [&](core::TF_Tabelle &e) {
        // isHidden tells whether the group itself was hidden, whatever the state of the windows
        // around it.
        sceltaMostrata = !test::Controllo<core::TML_GroupBox>(e, u"MLGB_TipoTesto"_qs)->isHidden();
        accodaScelto = test::Controllo<core::TML_RadioButton>(e, u"MLRB_Accoda"_qs)->isChecked();
    });
    EXPECT_TRUE(sceltaMostrata);
    EXPECT_TRUE(accodaScelto);
    // The join is written as a carriage return and a line feed; dropping the first makes the
    // comparison depend on the line break alone.
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->toPlainText().remove(u'\r'),
              u"Evitare sollevamento carichi\nRivalutare tra sei mesi"_qs);
    // The empty memo takes the text without offering the choice.
    test::Controllo<core::TML_Memo>(*f, u"MLM_ValCon"_qs)->clear();
    // sceltaMostrata is still true from the first part, so finding it false also proves that this
    // callback ran.
    Aggiungi(*f, u"SB_AddValCon"_qs, u"Idoneo"_qs, [&](core::TF_Tabelle &e) {
        sceltaMostrata = !test::Controllo<core::TML_GroupBox>(e, u"MLGB_TipoTesto"_qs)->isHidden();
    });
    EXPECT_FALSE(sceltaMostrata);
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_ValCon"_qs)->toPlainText(), u"Idoneo"_qs);

    auto *farmaci = f->findChild<QPlainTextEdit *>(u"MLM_Farmaci"_qs);
    farmaci->setPlainText(u"Aspirina"_qs);
    // This field joins with a comma and a space, not with a line break: "Aspirina" and
    // "Tachipirina" end up on one line.
    Aggiungi(*f, u"SB_AddFarmaci"_qs, u"Tachipirina"_qs);
    EXPECT_EQ(farmaci->toPlainText(), u"Aspirina, Tachipirina"_qs);
}

TEST_F(VociVisita, CancelledHiddenAndJobRoles)
{
    auto f = ApriVisita();
    const qint64 righe = t.Conta(u"TABELLE"_qs);
    // The empty description makes Aggiungi press the cancel button.
    Aggiungi(*f, u"SB_AddFumatore"_qs, QString());
    EXPECT_EQ(t.Conta(u"TABELLE"_qs), righe) << "cancelling stores nothing";

    Aggiungi(*f, u"SB_AddCaffe"_qs, u"Decaffeinato"_qs, [](core::TF_Tabelle &e) {
        test::Controllo<core::TML_CheckBox>(e, u"MLChB_Visibile"_qs)->setChecked(false);
    });
    // The row is there although the combo does not offer it, so visibility affects the list and
    // not the storing.
    EXPECT_GT(Codice(TipoTabella::Caffe, u"Decaffeinato"_qs), 0);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Caffe"_qs)->currentIndex(), -1)
        << "an entry stored invisible";

    // These two entries exist only to give the secondary lists something to choose; the main list
    // ends on the second.
    Aggiungi(*f, u"SB_AddMansione"_qs, u"Saldatore"_qs);
    Aggiungi(*f, u"SB_AddMansione"_qs, u"Carrellista"_qs);
    const int saldatore = Codice(TipoTabella::Mansione, u"Saldatore"_qs);
    const int carrellista = Codice(TipoTabella::Mansione, u"Carrellista"_qs);
    // If the addition had not refilled this list too, findData would give -1 and the later check
    // on its code would fail.
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec1"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec1"_qs)->findData(saldatore));
    test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs)->findData(carrellista));
    // The third addition refills lists in which a choice is already made. Positions can shift when
    // an entry joins, so the choices are compared by code.
    Aggiungi(*f, u"SB_AddMansione"_qs, u"Magazziniere"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Mansione"_qs)->currentText(), u"Magazziniere"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec1"_qs)->currentData().toInt(), saldatore);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs)->currentData().toInt(), carrellista);
}

// The trigger raises its exception on any insert into TABELLE, so the editor is confirmed normally
// and the failure comes from the database.
TEST_F(VociVisita, AnInsertTheDatabaseRefusesIsToldAndChangesNothing)
{
    (void)db()->Esegui(core::ComandoSql(u"CREATE EXCEPTION VOCE_RIFIUTATA 'voce rifiutata'"_qs));
    (void)db()->Esegui(core::ComandoSql(
        u"CREATE TRIGGER RIFIUTA_VOCE FOR TABELLE BEFORE INSERT AS BEGIN EXCEPTION VOCE_RIFIUTATA; END"_qs));
    auto f = ApriVisita();
    test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->setPlainText(u"Evitare sollevamento carichi"_qs);
    // Only the index from before matters, whatever it is: the refused entry must not move it.
    const int fumatore = test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Fumatore"_qs)->currentIndex();
    Aggiungi(*f, u"SB_AddDesNoteIdo"_qs, u"Rivalutare tra sei mesi"_qs);
    Aggiungi(*f, u"SB_AddFumatore"_qs, u"Ex fumatore"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->toPlainText(), u"Evitare sollevamento carichi"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Fumatore"_qs)->currentIndex(), fumatore);
    EXPECT_EQ(Codice(TipoTabella::Fumatore, u"Ex fumatore"_qs), 0);
    // One message for each of the two refused entries. It is an ASSERT because first() below needs
    // a list that is not empty.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    // The database's wording may be in either part of the message, so both are searched.
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"voce rifiutata"_qs)
                || messaggi.Messaggi().first().testo.contains(u"voce rifiutata"_qs))
        << messaggi.Testi().join(u' ').toStdString();
}

} // namespace
