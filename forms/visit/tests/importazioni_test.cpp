#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/tests/sudialogo.h"
#include "forms/visit/f_gestionevisiotest.h"
#include "forms/visit/gestionetitmus.h"
#include "forms/visit/pagine/paginaquestionariomodulo.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_titmus.h"
#include "tests/support/controlli.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest/QTest>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;
using Fonte = TF_Visita::FonteImportazione;

namespace {

// The window with the imports and the pathology window replaced.
class VisitaConImportazioni : public TF_Visita
{
public:
    using TF_Visita::TF_Visita;
    // One entry per call, in call order: the risks flag first, then the source.
    QList<QPair<bool, Fonte>> importazioni;
    // The answer of the replaced pathology window. It is read at the moment of the click, so a
    // test can change it between two clicks on the same window.
    bool confermaPatologie = true;
    QString testoPatologie;
    QList<bool> patologieAperte; // whether each opening offered the copy

    // Does not call the base class, so a click leaves the visit as it was and only the arguments
    // are kept.
    void ImportaDaFonte(bool rischi, Fonte fonte) override { importazioni.append({rischi, fonte}); }
    // The medical visit's page on the pathology window above.
    void SostituisciPatologie()
    {
        // The function captures the window itself and not a copy of its fields, so later changes
        // to confermaPatologie and testoPatologie take effect without another call.
        test::Controllo<PaginaVisitaMedica>(*this, u"TS_VisitaMedica"_qs)
            ->ImpostaFinestraPatologie([this](records::TR_Vis_Normopatologia &, bool copia, QString &testo) {
                // Logged before the answer is looked at, so a cancelled opening counts too.
                patologieAperte << copia;
                // On a cancel the text stays as the page passed it in.
                if (confermaPatologie)
                    testo = testoPatologie;
                return confermaPatologie;
            });
    }
};

// The main-diagnosis section with the practice's list replaced.
class DiagnosiConScelta final : public SezioneDiagnosiPrincipali
{
public:
    using SezioneDiagnosiPrincipali::SezioneDiagnosiPrincipali;
    // Set by the test before each click; the section sees it as the way the choice window was
    // closed.
    core::EsitoDialogo esito = core::EsitoDialogo::Confermato;
    QStringList scelte;
    QStringList offerte;

protected:
    core::EsitoDialogo SceltaDiagnosiPrincipali(const QStringList &attuali, QStringList &s) override
    {
        // Kept whatever the outcome, so that even a cancelled opening shows which diagnoses the
        // section passed as already chosen.
        offerte = attuali;
        // Only a confirmation adds to s. Confirming with empty scelte therefore returns an empty
        // choice, which the section must tell apart from a cancel.
        if (esito == core::EsitoDialogo::Confermato)
            s << scelte;
        return esito;
    }
};

// Keeps the visit record as a member, so it is still there when the window, a local of the test,
// is destroyed at the end of the test body.
class ImportazioniVisita : public test::ProvaVisita
{
protected:
    // Creates a visit for the given exam and employee and opens a window on it with the pathology
    // window already replaced. A second call destroys the record the earlier window was opened on;
    // tests that call it in a loop let their window go at the end of each pass, before that
    // happens.
    std::unique_ptr<VisitaConImportazioni> ApriVisita(int esame, int dipendente = 10)
    {
        m_visita = Visita(NuovaVisita(esame, dipendente));
        auto f = Apri<VisitaConImportazioni>(*m_visita);
        f->SostituisciPatologie();
        return f;
    }
    // Takes a plain QWidget, so it serves the whole window as well as a section standing alone.
    static void Clic(QWidget &f, const QString &pulsante)
    {
        auto *b = f.findChild<QToolButton *>(pulsante);
        // A failed ASSERT leaves only this helper, not the test that called it: the test goes on
        // with the click not done, and the button's name in the message tells which one was not
        // found.
        ASSERT_NE(b, nullptr) << pulsante.toStdString();
        b->click();
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(ImportazioniVisita, EachImportButtonImportsFromItsSource)
{
    // Four buttons import the surveillance programme (rischi false) and three the risks (rischi
    // true). The standard protocol is a source for the programme only.
    const struct {
        const char16_t *pulsante;
        bool rischi;
        Fonte fonte;
    } casi[] = {
        {u"SB_ImportaProgSorvSanDaDipendente", false, Fonte::Dipendente},
        {u"SB_ImportaProgSorvSanDaRepartoMansione", false, Fonte::Reparto},
        {u"SB_ImportaProgSorvSanDaUtilitaMansione", false, Fonte::Mansione},
        {u"SB_ProStd", false, Fonte::ProtocolloStandard},
        {u"SB_ImportaRischiDaDipendente", true, Fonte::Dipendente},
        {u"SB_ImportaRischiDaReparti", true, Fonte::Reparto},
        {u"SB_ImportaRischiDaUtilita", true, Fonte::Mansione},
    };
    auto f = ApriVisita(kVisitaMedica);
    for (const auto &c : casi) {
        const QString nome = QString::fromUtf16(c.pulsante);
        SCOPED_TRACE(nome.toStdString());
        // One window serves all seven cases, so the calls of the previous case must go before the
        // next click.
        f->importazioni.clear();
        Clic(*f, nome);
        // Comparing the whole list also proves that one click imports exactly once. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        EXPECT_EQ(f->importazioni, (QList<QPair<bool, Fonte>>{{c.rischi, c.fonte}}));
    }
}

TEST_F(ImportazioniVisita, TheDrugsOfTheLastMedicalVisitAreAppendedAsALine)
{
    // The drugs belong to a medical visit stored before the loop. Each pass then adds a newer
    // visit of exam 105, so the button has to look for the last medical visit and not simply for
    // the last visit.
    const int medica = NuovaVisita(kVisitaMedica);
    t.Esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, FARMACI) VALUES (%1, 1, 'Cardioaspirina')"_qs.arg(medica));
    // The line break depends on the memo and not on what was found: "Paracetamolo" with nothing
    // found becomes "Paracetamolo\n", while an empty memo gets "Cardioaspirina" with no break
    // before it.
    const struct {
        const char *caso;
        int dipendente;
        QString prima, dopo;
    } casi[] = {
        {"the last medical visit's drugs", 10, u"Paracetamolo"_qs, u"Paracetamolo\nCardioaspirina"_qs},
        {"no medical visit: an empty line", 11, u"Paracetamolo"_qs, u"Paracetamolo\n"_qs},
        {"an empty memo takes the text", 10, QString(), u"Cardioaspirina"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        auto f = ApriVisita(105, c.dipendente);
        auto *memo = f->findChild<QPlainTextEdit *>(u"MLM_FarmaciSettPrec"_qs);
        ASSERT_NE(memo, nullptr);
        memo->setPlainText(c.prima);
        Clic(*f, u"SB_ImportaFarmaci"_qs);
        EXPECT_EQ(memo->toPlainText(), c.dopo);
    }
    // Checked once for all the cases: finding no medical visit for employee 11 passes without a
    // message.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

// Clicks the copy twice to show that it appends each time, without replacing or skipping a text
// already copied, and that the source memo keeps its content.
TEST_F(ImportazioniVisita, TheIntercurrentHistoryIsCopiedUnderItsSeparators)
{
    const QString sep(24, u'=');
    // In the first layout each copy adds a blank line, 24 equals signs, the visit's title, 24
    // more, another blank line and the source text. In the second the title and the first line of
    // the text share one line, joined by " : ". In both the title starts with a space.
    const struct {
        const char *caso;
        bool varnetti;
        QString atteso;
    } casi[] = {
        {"separator lines, twice", false,
         u"Appendicectomia\n\n"_qs + sep + u"\n Visita medica del 15/03/2024\n"_qs + sep
             + u"\n\nLombalgia\nda due mesi\n\n"_qs + sep + u"\n Visita medica del 15/03/2024\n"_qs + sep
             + u"\n\nLombalgia\nda due mesi"_qs},
        {"one line each", true,
         u"Appendicectomia\n\n Visita medica del 15/03/2024 : Lombalgia\nda due mesi\n\n Visita medica del "
         u"15/03/2024 : Lombalgia\nda due mesi"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The switch is not turned off again inside the loop, so the case that needs it has to
        // come last.
        if (c.varnetti)
            Accendi({core::Interruttore::ClienteVarnetti});
        auto f = ApriVisita(kVisitaMedica);
        test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->setPlainText(u"Appendicectomia"_qs);
        test::Controllo<core::TML_Memo>(*f, u"MLM_AnaInt"_qs)->setPlainText(u"Lombalgia\nda due mesi"_qs);
        // Drops whatever was shown while the window opened, so that the check below counts the
        // messages of the two clicks alone.
        messaggi.Pulisci();
        test::Controllo<QToolButton>(*f, u"SB_CopiaAnaIntInAnaPat"_qs)->click();
        test::Controllo<QToolButton>(*f, u"SB_CopiaAnaIntInAnaPat"_qs)->click();
        EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->toPlainText(), c.atteso);
        EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaInt"_qs)->toPlainText(), u"Lombalgia\nda due mesi"_qs);
        EXPECT_EQ(messaggi.Testi(), (QStringList{u"Copia dei dati ultimata."_qs, u"Copia dei dati ultimata."_qs}));
    }
}

TEST_F(ImportazioniVisita, TheChecklistCopiesItsTextOnlyFromTheFirstButton)
{
    auto f = ApriVisita(kVisitaMedica);
    test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->setPlainText(u"Appendicectomia"_qs);
    // The replaced window is ready to give this text from the first click on, so the unchanged
    // memo after the PA button is due to that button and not to an empty answer.
    f->testoPatologie = u"Diabete, Ipertensione"_qs;
    test::Controllo<QToolButton>(*f, u"SB_CheckListPatologiePA"_qs)->click();
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->toPlainText(), u"Appendicectomia"_qs);
    test::Controllo<QToolButton>(*f, u"SB_CheckListPatologieAP"_qs)->click();
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->toPlainText(),
              u"Appendicectomia\nDiabete, Ipertensione"_qs);
    // The same button again, now cancelled: the memo must not get the text a second time.
    f->confermaPatologie = false;
    test::Controllo<QToolButton>(*f, u"SB_CheckListPatologieAP"_qs)->click();
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_AnaPat"_qs)->toPlainText(),
              u"Appendicectomia\nDiabete, Ipertensione"_qs);
    // One entry per click in order: the PA button without the copy, then the AP button twice with
    // it, the cancelled opening included.
    EXPECT_EQ(f->patologieAperte, (QList<bool>{false, true, true}));
}

// Takes one section through four openings in a row: confirmed, cancelled, confirmed with nothing
// ticked, and confirmed with the switch off. The signal counts add up over the steps, so each
// check depends on the ones before it.
TEST_F(ImportazioniVisita, TheMainDiagnosesFillTheGridAndUnderTheSwitchGiveTheFitnessNotes)
{
    Accendi({core::Interruttore::ClienteClavernoBorveda});
    auto f = ApriVisita(kVisitaMedica);
    // Declared after the window whose lists it uses, so it is destroyed first.
    DiagnosiConScelta sezione(nullptr);
    sezione.Imposta(f->Liste());
    // The spies start after Imposta, so they count only what the clicks cause.
    QSignalSpy note(&sezione, &SezioneDiagnosiPrincipali::NoteIdoneita);
    QSignalSpy modificata(&sezione, &SezioneDiagnosiPrincipali::Modificata);
    sezione.scelte = {u"J45 | Asma"_qs, u"I10 | Ipertensione"_qs};
    Clic(sezione, u"SB_GesDiaPri"_qs);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(sezione, u"ASG_DiagPri"_qs)),
              u"J45 | Asma;I10 | Ipertensione"_qs);
    // The choice must reach the lists shared with the window as well as the section's own answer.
    EXPECT_EQ(f->Liste().DiagnosiPrincipali(), sezione.scelte);
    EXPECT_EQ(sezione.Diagnosi(), sezione.scelte);
    // An ASSERT, because the next line reads the first signal and there must be one.
    ASSERT_EQ(note.size(), 1);
    // Only the part before " | " goes into the notes, joined by a comma and a space: "J45 | Asma"
    // and "I10 | Ipertensione" give "J45, I10".
    EXPECT_EQ(note.at(0).at(0).toString(), u"J45, I10"_qs);
    EXPECT_EQ(modificata.size(), 1);

    // Cancelled: nothing changes; the next opening ticks the remembered ones.
    sezione.esito = core::EsitoDialogo::Annullato;
    Clic(sezione, u"SB_GesDiaPri"_qs);
    EXPECT_EQ(sezione.offerte, (QStringList{u"J45 | Asma"_qs, u"I10 | Ipertensione"_qs}));
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(sezione, u"ASG_DiagPri"_qs)),
              u"J45 | Asma;I10 | Ipertensione"_qs);
    EXPECT_EQ(modificata.size(), 1);

    // Nothing ticked: the grid and the selection empty, no notes given.
    sezione.esito = core::EsitoDialogo::Confermato;
    sezione.scelte.clear();
    Clic(sezione, u"SB_GesDiaPri"_qs);
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(sezione, u"ASG_DiagPri"_qs)), QString());
    EXPECT_TRUE(f->Liste().DiagnosiPrincipali().isEmpty());
    // Still the one signal of the first choice: clearing the diagnoses does not clear the notes
    // already given.
    EXPECT_EQ(note.size(), 1);

    // Without the switch the notes are not touched.
    Accendi({});
    // A choice that would give "J45" with the switch on. The section was set up while it was on,
    // so the count staying at 1 shows that the switch is read at each click.
    sezione.scelte = {u"J45 | Asma"_qs};
    Clic(sezione, u"SB_GesDiaPri"_qs);
    EXPECT_EQ(note.size(), 1);
}

TEST_F(ImportazioniVisita, TheWindowsMainDiagnosesComeFromThePracticesListIntoTheFitnessNotes)
{
    // Leaves a single diagnosis in the practice's table, so that item 0 of the dialog's list is
    // known. One arg fills both places marked %1.
    t.Esegui(
        u"DELETE FROM TABELLE WHERE TABELLA = '%1';"
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9801, '%1', 1, 'J45 | Asma', 'S')"_qs
            .arg(core::NomeTipoTabella(core::TipoTabella::DiagnosiPrincipali)));
    Accendi({core::Interruttore::ClienteClavernoBorveda});
    auto f = ApriVisita(kVisitaMedica);
    // Text already in the notes, to show that the codes replace it and are not added after it.
    test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->setPlainText(u"Nessuna"_qs);
    {
        // Set up before the click because the click returns only when the dialog has closed. The
        // block ends the timer's life before the checks.
        const auto timer = test::SulDialogo<core::TF_Seleziona>([](core::TF_Seleziona &d) {
            test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(0)->setCheckState(Qt::Checked);
            test::Controllo<QToolButton>(d, u"PSB_Salva"_qs)->click();
        });
        Clic(*f, u"SB_GesDiaPri"_qs);
    }
    EXPECT_EQ(test::TestiGriglia(test::Controllo<QTableWidget>(*f, u"ASG_DiagPri"_qs)), u"J45 | Asma"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Memo>(*f, u"MLM_NotIdo"_qs)->toPlainText(), u"J45"_qs);
    // The save writes what the grid shows.
    Clic(*f, u"PSB_SalvaVisita"_qs);
    // One row for the one diagnosis in the grid.
    EXPECT_EQ(t.Conta(u"VIS_DIA_PRI"_qs), 1);
}

} // namespace

namespace {

// The window with the questionnaire windows replaced: each answers as told.
class VisitaConModuli : public TF_Visita
{
public:
    using TF_Visita::TF_Visita;
    bool conferma = true;
    QString risultato;
    // The modules asked for, in order, including those whose window was then cancelled.
    QList<records::ModuloEsame> aperti;

protected:
    // Writes the text even when the answer is no. The cancelled case can therefore show that the
    // caller drops the text because of the answer and not because it was empty.
    bool FinestraModuloQuestionario(records::ModuloEsame modulo, core::TMyRecord &, QString &testo) override
    {
        aperti << modulo;
        testo = risultato;
        return conferma;
    }
};

class ModuliQuestionarioVisita : public test::ProvaVisita
{ };

TEST_F(ModuliQuestionarioVisita, AConfirmedNonEmptyResultReplacesTheResultValue)
{
    // Declared before the window, so the record is destroyed after it.
    auto v = Visita(NuovaVisita(102));
    auto f = Apri<VisitaConModuli>(*v);
    const struct {
        QToolButton *pulsante;
        records::ModuloEsame modulo;
    } pulsanti[] = {{test::Controllo<QToolButton>(*f, u"I_GesArtiSuperiori"_qs), records::ModuloEsame::ArtiSuperiori},
                    {test::Controllo<QToolButton>(*f, u"I_QueAppMusSch"_qs), records::ModuloEsame::QueMusSch},
                    {test::Controllo<QToolButton>(*f, u"I_Rachide"_qs), records::ModuloEsame::Rachide}};
    // The value changes only when the window is confirmed and its text is not empty. Confirming
    // "Lombalgia meccanica" replaces "Nella norma"; confirming an empty text, or cancelling, keeps
    // it.
    const struct {
        const char *caso;
        bool conferma;
        QString risultato, atteso;
    } casi[] = {
        {"confirmed with a result", true, u"Lombalgia meccanica"_qs, u"Lombalgia meccanica"_qs},
        {"confirmed with empty conclusions", true, QString(), u"Nella norma"_qs},
        {"cancelled", false, u"Lombalgia meccanica"_qs, u"Nella norma"_qs},
    };
    for (const auto &p : pulsanti)
        for (const auto &c : casi) {
            SCOPED_TRACE(c.caso);
            // One window goes through all nine combinations, so the value and the log start afresh
            // in each.
            test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->setText(u"Nella norma"_qs);
            f->conferma = c.conferma;
            f->risultato = c.risultato;
            f->aperti.clear();
            p.pulsante->click();
            // The module opens in the cancelled case too, so an unchanged value there does not
            // come from a dead button.
            EXPECT_EQ(f->aperti, QList<records::ModuloEsame>{p.modulo});
            EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), c.atteso);
        }
}

// Each page opens its own module only once the visit has a record for it; a record the lists
// cannot make opens nothing and leaves the result alone.
TEST_F(ModuliQuestionarioVisita, APageOpensItsModuleOnTheRecordItIsGiven)
{
    // Serves only as some record to hand over: the opening function below does not look at it.
    records::TR_Visita visita(core::tstrInsert, db());
    for (const auto proprio :
         {records::ModuloEsame::Rachide, records::ModuloEsame::ArtiSuperiori, records::ModuloEsame::QueMusSch}) {
        PaginaModuloQuestionario pagina(nullptr, proprio);
        QList<records::ModuloEsame> chiesti, aperti;
        // Captured by reference, so setting it later changes the answer given to the page without
        // another Prepara.
        core::TMyRecord *record = nullptr;
        // The first function supplies the record for a module, or null when there is none; the
        // second opens the module's window on that record.
        pagina.Prepara(
            [&](records::ModuloEsame m) {
                chiesti << m;
                return record;
            },
            [&](records::ModuloEsame m, core::TMyRecord &, QString &testo) {
                aperti << m;
                testo = u"Lombalgia"_qs;
                return true;
            });
        QSignalSpy risultati(&pagina, &PaginaModuloQuestionario::Risultato);
        // value(0) gives null when the page has no button, which the ASSERT below then reports.
        QToolButton *pulsante = pagina.findChildren<QToolButton *>().value(0);
        ASSERT_NE(pulsante, nullptr);
        pulsante->click();
        // Exactly one request after one click, so Prepara itself does not ask for the record.
        EXPECT_EQ(chiesti, QList<records::ModuloEsame>{proprio});
        EXPECT_TRUE(aperti.isEmpty());
        EXPECT_EQ(risultati.count(), 0);
        // The same page and the same button, now with a record: the window opens once and its text
        // leaves through the signal.
        record = &visita;
        pulsante->click();
        EXPECT_EQ(aperti, QList<records::ModuloEsame>{proprio});
        ASSERT_EQ(risultati.count(), 1);
        EXPECT_EQ(risultati.at(0).at(0).toString(), u"Lombalgia"_qs);
    }
}

// A caption beside its button opens its window as the picture does; so does every caption
// of the window named after a button.
TEST_F(ModuliQuestionarioVisita, TheCaptionsOfTheModulePagesOpenTheirWindows)
{
    auto v = Visita(NuovaVisita(102));
    auto f = Apri<VisitaConModuli>(*v);
    const struct {
        QLabel *didascalia;
        QString testo;
        records::ModuloEsame modulo;
    } casi[] = {
        {test::Controllo<QLabel>(*f, u"L_Rachide"_qs), u"Questionario Rachide"_qs, records::ModuloEsame::Rachide},
        {test::Controllo<QLabel>(*f, u"L_QueAppMusSch"_qs), u"Questionario  Apparato Muscolo-Scheletrico"_qs,
         records::ModuloEsame::QueMusSch},
        {test::Controllo<QLabel>(*f, u"L_GesArtiSuperiori"_qs), u"Questionario Arti Superiori"_qs,
         records::ModuloEsame::ArtiSuperiori}};
    // The windows answer no, so the result value stays out of this test and only the openings
    // count.
    f->conferma = false;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        EXPECT_EQ(c.didascalia->text(), c.testo);
        f->aperti.clear();
        QTest::mouseClick(c.didascalia, Qt::LeftButton);
        EXPECT_EQ(f->aperti, QList<records::ModuloEsame>{c.modulo});
    }
    EXPECT_EQ(test::Controllo<QToolButton>(*f, u"I_QueAppMusSch"_qs)->toolTip(),
              u"Apri questionario apparato muscolo scheletrico"_qs);

    // A caption whose button opens no window: clicking it sets the answers to No, checked here on
    // one of them.
    auto *nasali = f->findChild<QLabel *>(u"L_SetDefQuestDistNasali"_qs);
    ASSERT_NE(nasali, nullptr);
    EXPECT_EQ(nasali->text(), u"Imposta tutte le risposte a No"_qs);
    QTest::mouseClick(nasali, Qt::LeftButton);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_SenFormicolii"_qs)->currentText(), u"No"_qs);

    // Counts the captions found tied to a button in the scan below.
    int legate = 0;
    for (QLabel *l : f->findChildren<QLabel *>()) {
        if (!l->objectName().startsWith(u"L_"_qs))
            continue;
        // The name without its prefix: "L_Rachide" gives "Rachide", whose button may be
        // "I_Rachide", "SB_Rachide" or "PSB_Rachide".
        const QString radice = l->objectName().mid(2);
        // A caption of another control (a field, an add button) keeps it.
        if (l->buddy() && !l->buddy()->objectName().endsWith(u'_' + radice))
            continue;
        // The first prefix that finds a button decides. A caption for which none does is passed
        // over without a check.
        for (const QString &prefisso : {u"I_"_qs, u"SB_"_qs, u"PSB_"_qs}) {
            if (auto *b = f->findChild<QAbstractButton *>(prefisso + radice)) {
                EXPECT_EQ(l->buddy(), b) << l->objectName().toStdString();
                ++legate;
                break;
            }
        }
    }
    // Without a minimum the scan would also pass if it matched no caption at all.
    EXPECT_GE(legate, 7);
}

// The Titmus window as the instrument layer would install it: records what it was handed.
class GestioneTitmusRegistrata final : public GestioneTitmus
{
public:
    // Keeps its arguments for the test and leaves a mark in the record, so the test can see that
    // the change reaches the visit's own record and not a copy.
    bool ApriGestioneTitmus(records::TR_Vis_Titmus &r, int dipendente, const QString &noteVisita, const QDate &data,
                            QWidget *) override
    {
        record = &r;
        codice = dipendente;
        note = noteVisita;
        giorno = data;
        r.SetTL_AB_VISUS(9);
        return true;
    }
    // Not owned: it points to the record passed in by the visit window.
    records::TR_Vis_Titmus *record = nullptr;
    int codice = 0;
    QString note;
    QDate giorno;
};

TEST_F(ModuliQuestionarioVisita, TheTitmusButtonOpensTheInstalledWindowOnTheVisitRecord)
{
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TITMUS) "
             u"VALUES (9021, 'ESAMI', 111, 'TITMUS', 'S', 'S');"_qs);
    auto v = Visita(NuovaVisita(111));
    {
        // With no Titmus window registered the button is hidden. The block closes this window
        // before another is opened on the same record.
        auto f = Apri(*v);
        EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->isHidden());
    }
    GestioneTitmusRegistrata titmus;
    // Registers the address of a local object, so it must be withdrawn before the test ends.
    RegistraGestioneTitmus(&titmus);
    auto f = Apri(*v);
    EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->isHidden());
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Titmus"_qs)->text(), u"Gestione Titmus"_qs);
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"  vede bene \n"_qs);
    test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->click();
    // Withdrawn before the ASSERT below, which could leave the test early and keep a pointer to a
    // destroyed object registered.
    RegistraGestioneTitmus(nullptr);
    auto *r = f->Liste().Modulo<records::ModuloEsame::Titmus>();
    ASSERT_NE(r, nullptr);
    // The same address, not just equal content: the window worked on the record held by the
    // visit's lists.
    EXPECT_EQ(titmus.record, r);
    EXPECT_EQ(r->GetTL_AB_VISUS(), 9);
    EXPECT_EQ(titmus.codice, 10);
    EXPECT_EQ(titmus.note, u"vede bene"_qs);
    EXPECT_EQ(titmus.giorno, v->GetDAT_VIS());
}

TEST_F(ModuliQuestionarioVisita, WithTheVisionTestTheTitmusButtonOpensItsWindowAndTakesItsResult)
{
    // No Titmus window is registered here, yet the button shows, because for exam 104 it opens the
    // vision test instead.
    auto v = Visita(NuovaVisita(104));
    auto f = Apri(*v);
    // The page serves the vision test under its own caption.
    EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->isHidden());
    EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Titmus"_qs)->text(), u"Gestione Visiotest"_qs);
    test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->setText(u"prima"_qs);
    struct Caso {
        const char *caso;
        bool copia; // the window's conclusion copied into its result
        QString risultato;
    };
    // The starting value is set once before the loop, so the order matters: the first case must
    // still find "prima", and the second then replaces it. " miopia " is typed both times but
    // counts only when copied into the window's result, and arrives trimmed as "miopia".
    const Caso casi[] = {
        {"an empty result leaves the value", false, u"prima"_qs},
        {"a result replaces it", true, u"miopia"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Tells an opened window from a click that did nothing; in the first case the value alone
        // would look the same.
        bool aperta = false;
        {
            const auto timer = test::SulDialogo<TF_GestioneVisiotest>([&](TF_GestioneVisiotest &w) {
                aperta = true;
                w.MLE_ConclusioniVisione->setText(u" miopia "_qs);
                if (c.copia)
                    w.SB_CopiaConValRis->click();
                // Closes the window in both cases, which lets the click below return.
                w.findChild<QPushButton *>(u"PSB_Conferma"_qs)->click();
            });
            test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->click();
        }
        EXPECT_TRUE(aperta);
        EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), c.risultato);
    }
}

TEST_F(ModuliQuestionarioVisita, TheVisionTestWindowTakesTheTrimmedVisitNotes)
{
    // Receives the print request in place of the printing; declared first, so it outlives the
    // visit window.
    test::StampaModuliDiProva stampa;
    auto v = Visita(NuovaVisita(104));
    auto f = Apri(*v);
    test::Controllo<core::TML_Memo>(*f, u"MLM_Note"_qs)->setPlainText(u"  vede bene \n"_qs);
    {
        // Its print hands on the notes the window was given.
        const auto timer = test::SulDialogo<TF_GestioneVisiotest>([](TF_GestioneVisiotest &w) {
            // Printing comes before the confirmation, which closes the window.
            w.findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            w.findChild<QPushButton *>(u"PSB_Conferma"_qs)->click();
        });
        test::Controllo<QToolButton>(*f, u"I_Titmus"_qs)->click();
    }
    // Exactly one print was asked for.
    EXPECT_EQ(stampa.documenti, QList<int>{55});
    EXPECT_EQ(stampa.richiesta.noteVisita, u"vede bene"_qs);
}

} // namespace
