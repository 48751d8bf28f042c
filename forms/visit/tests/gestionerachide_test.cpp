/*
 * Tests the spine exam window: what it loads, locks, clears, proposes, saves and prints.
 * RachideDiProva replaces the choice of the document to print with a prepared answer, so a direct
 * test never waits for a dialog. Most tests take a loaded window from Finestra, click, call
 * SalvaDatiDaVideo and look at the record; the ones about the result text and cancelling go
 * through ApriGestioneRachide, with their steps prepared by QuandoModale. The proposals also need
 * an earlier visit stored in the test database before the window is loaded.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_gestionerachide.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/figurediprova.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_rachide.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using records::TR_Vis_Rachide;

namespace {

// Every column of the record as "NAME=value".
QMap<QString, QString> Valori(const TR_Vis_Rachide &r)
{
    QMap<QString, QString> v;
    for (const auto &c : TR_Vis_Rachide::Colonne().Colonne())
        v.insert(c.def.nome, TR_Vis_Rachide::Colonne().ValoreDi(r, c).toString());
    return v;
}

// The window with the chooser of the spine documents answered by the test.
class RachideDiProva : public TF_GestioneRachide
{
public:
    using TF_GestioneRachide::TF_GestioneRachide;
    // Logs the request before answering it, so the log holds the document the window proposed and
    // not the one chosen. The mask is written in hexadecimal: "Seleziona stampa/40000/67" means
    // mask 0x40000 and document 67.
    core::EsitoDialogo SceltaStampa(const QString &titolo, quint32 maschera, int &documento) override
    {
        scelte << titolo + u'/' + QString::number(maschera, 16) + u'/' + QString::number(documento);
        documento = scelta;
        return scelta ? core::EsitoDialogo::Confermato : core::EsitoDialogo::Annullato;
    }
    QStringList scelte;
    // The document the chooser answers with; 0 makes it answer as cancelled.
    int scelta = 95;
};

class Rachide : public test::ProvaVisita
{
protected:
    // The employee matters to tests about proposals, which look for that person's earlier visit;
    // the others can leave it at 0. As the window saves into r itself, r must outlive it.
    std::unique_ptr<RachideDiProva> Finestra(TR_Vis_Rachide &r, int dipendente = 0)
    {
        auto f = std::make_unique<RachideDiProva>(nullptr, db());
        f->ImpostaParametri(r, dipendente, QDate(2024, 6, 1));
        f->CaricaDatiAVideo();
        return f;
    }
    // The prefix here is JChB_, and tests leave it out. Names in the lists of enabled, locked and
    // emptied controls are written in full instead, because they mix several kinds of control.
    static QCheckBox *C(const QWidget &f, const QString &nome)
    {
        return test::Controllo<QCheckBox>(f, u"JChB_"_qs + nome);
    }
    // A stored medical visit of employee 10 before the spine visit, with its weight and the
    // personal history's height and hobby.
    void VisitaPrecedente(int peso, int statura, const QString &hobby = {})
    {
        // The weight goes on the visit row and the height and hobby on the history row with the
        // same COD_VIS, so the visit must exist first. The hobby is placed between quotes in the
        // SQL text as it is, so pass one without an apostrophe.
        const int visita = NuovaVisita(test::kVisitaMedica);
        t.Esegui(u"UPDATE VISITE SET PESO = %1 WHERE COD_VIS = %2"_qs.arg(peso).arg(visita));
        t.Esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, STATURA, HOBBY) VALUES (%1, 1, %2, '%3')"_qs.arg(visita)
                     .arg(statura)
                     .arg(hobby));
    }
    test::StampaModuliDiProva stampa;
};

// The first part saves untouched windows and expects identical records. The second loads "No"
// answers that still carry details, where the history and the regions follow different rules.
TEST_F(Rachide, RecordToScreenToRecordKeepsWhatTheRulesKeep)
{
    TR_Vis_Rachide nuovo(core::tstrInsert);
    TR_Vis_Rachide si(core::tstrInsert);
    si.LAV_PRM = si.LAV_PRP = 1;
    si.OBESITA = 3;
    si.SPO_PRE = si.TRA_FRA = si.ESI_FRA = si.LOM_ACU = si.SCIATAL = si.ACC_EFF = si.SIN_12M = 1;
    si.ERN_DIS = 3;
    si.SPORT = u"nuoto"_qs;
    // The line break must come back as "\r\n", although a plain text edit returns "\n".
    si.DES_TRF = u"polso\r\nnel 2010"_qs;
    si.DES_ESF = u"nessuno"_qs;
    si.DES_LOM = u"2019"_qs;
    si.DES_SCI = u"destra"_qs;
    si.DES_ERN = u"L4-L5"_qs;
    si.DES_ACE = u"RMN"_qs;
    si.QUA_ACE = 2;
    si.RAC_CER = si.RAC_LOM = 1;
    si.RC_SEPE = 2;
    si.RC_SP_N = 4;
    si.RC_SP_D = u"2 giorni"_qs;
    si.RC_SP_T = 1;
    si.RC_SP_Q = u"FANS"_qs;
    si.RC_DOLO = 1;
    si.RC_DO_N = 0;
    si.RC_DO_T = 1;
    si.RC_DO_Q = u"non mostrato"_qs; // no control: kept
    si.RL_DI_M = 1;
    si.RL_SO_P = 2;
    si.DI_A_IN = 1;
    si.DI_CM_D = 2;
    si.LOR_CER = si.MOT_RID = 1;
    si.PPD_RAD = 1;
    si.MOD_RAL = 2;
    si.LASEGUE = 4;
    si.WASSERM = 3;
    si.RI_L_PE = 3;
    si.VAL_CLF = 2;
    si.CON_RAC = 2;
    si.CON_RAL = 1;
    si.GIUDIZ1 = QString(150, u'g'); // longer than the edit's typing limit
    si.GIUDIZ2 = u"idoneo"_qs;
    si.NOTE = u"nota"_qs;
    for (TR_Vis_Rachide *r : {&nuovo, &si}) {
        // Taken before the window exists, so a change made while loading would show up as well as
        // one made while saving.
        const auto prima = Valori(*r);
        auto f = Finestra(*r);
        f->SalvaDatiDaVideo();
        EXPECT_EQ(Valori(*r), prima);
    }

    // Answers "No": the texts and the when of the history keep the record's value; the
    // region comes back cleared.
    TR_Vis_Rachide no(core::tstrInsert);
    no.TRA_FRA = 2;
    no.DES_TRF = u"caviglia"_qs;
    no.ACC_EFF = 2;
    no.DES_ACE = u"RX"_qs;
    no.QUA_ACE = 1;
    // The region is answered "No" while its details below are filled in, a mix that saving must
    // resolve by clearing them.
    no.RAC_DOR = 2;
    no.RD_SEPE = 1;
    no.RD_SP_N = 5;
    no.RD_SP_D = u"ore"_qs;
    no.RD_SP_T = 1;
    no.RD_SP_Q = u"riposo"_qs;
    no.RD_DO_N = 2;
    no.RD_DI_M = 1;
    no.RD_SO_P = 2;
    auto f = Finestra(no);
    // The old description stays readable but cannot be edited, which is why saving can give it
    // back unchanged.
    EXPECT_FALSE(test::Controllo<QWidget>(*f, u"MLM_TraumiDescrizione"_qs)->isEnabled());
    EXPECT_EQ(test::Controllo<QPlainTextEdit>(*f, u"MLM_TraumiDescrizione"_qs)->toPlainText(), u"caviglia"_qs);
    EXPECT_FALSE(test::Controllo<QWidget>(*f, u"MLE_SensoPesoNrEpisRd"_qs)->isEnabled());
    f->SalvaDatiDaVideo();
    EXPECT_EQ(no.DES_TRF, u"caviglia"_qs);
    EXPECT_EQ(no.DES_ACE, u"RX"_qs);
    EXPECT_EQ(no.QUA_ACE, 1);
    // The details of the region are back to 0 after the save, unlike the history texts just
    // checked, which outlived their "No".
    for (int v : {no.RD_SEPE, no.RD_SP_N, no.RD_SP_T, no.RD_DO_N, no.RD_DI_M, no.RD_SO_P, no.RD_DOLO})
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(no.RD_SP_D.isEmpty());
    EXPECT_TRUE(no.RD_SP_Q.isEmpty());
}

TEST_F(Rachide, ClicksKeepOneAnswerAndDriveTheirControls)
{
    // The lists are, in order: boxes clicked, boxes then ticked, boxes then unticked, and controls
    // enabled, locked and empty. A list left empty checks nothing.
    const struct {
        QStringList clic;
        QStringList spuntate, nonSpuntate, abilitati, disabilitati, vuoti;
    } casi[] = {
        // A region's "No" clears and locks its box; "Sì" opens it again.
        {{u"SintoRcSi"_qs, u"SensoPesoEpisRc"_qs, u"SintoRcNo"_qs},
         {u"SintoRcNo"_qs},
         {u"SintoRcSi"_qs, u"SensoPesoEpisRc"_qs},
         {},
         {u"MLE_SensoPesoNrEpisRc"_qs, u"JChB_DoloreQuotRc"_qs, u"MLM_SensoPesoTerapiaQualeRc"_qs},
         {u"MLE_SensoPesoNrEpisRc"_qs, u"MLE_DoloreDurataRc"_qs}},
        {{u"SintoRcNo"_qs, u"SintoRcSi"_qs},
         {u"SintoRcSi"_qs},
         {u"SintoRcNo"_qs},
         {u"MLE_SensoPesoNrEpisRc"_qs, u"JChB_DoloreQuotRc"_qs},
         {},
         {}},
        // "quotidiano" locks the number of episodes, not the duration.
        {{u"SintoRlSi"_qs, u"DoloreQuotRl"_qs},
         {u"DoloreQuotRl"_qs},
         {u"DoloreEpisRl"_qs},
         {u"MLE_DoloreDurataRl"_qs},
         {u"MLE_DoloreNrEpisRl"_qs},
         {u"MLE_DoloreNrEpisRl"_qs}},
        // Unticking leaves the question unanswered and its controls as they were.
        {{u"TraumiSi"_qs, u"TraumiSi"_qs}, {}, {u"TraumiSi"_qs, u"TraumiNo"_qs}, {u"MLM_TraumiDescrizione"_qs}, {}, {}},
        {{u"ObesitaNo"_qs, u"ObesitaPrecedente"_qs}, {u"ObesitaPrecedente"_qs}, {u"ObesitaNo"_qs, u"ObesitaSi"_qs}, {}, {}, {}},
        // The three previous jobs are independent.
        {{u"LavPrecMmc"_qs, u"LavPrecGuidaAuto"_qs}, {u"LavPrecMmc"_qs, u"LavPrecGuidaAuto"_qs}, {}, {}, {}, {}},
        {{u"ErniaDiscaleSospetto"_qs},
         {u"ErniaDiscaleSospetto"_qs},
         {u"ErniaDiscaleNo"_qs},
         {u"MLE_ErniaDiscaleDescrizione"_qs},
         {},
         {}},
        {{u"AccertamentiEffettuatiSi"_qs, u"AccertamentiEffettuatiUltimoAnno"_qs, u"AccertamentiEffettuatiNo"_qs},
         {u"AccertamentiEffettuatiNo"_qs},
         {u"AccertamentiEffettuatiUltimoAnno"_qs},
         {},
         {u"JChB_AccertamentiEffettuatiUltimoAnno"_qs, u"MLE_AccertamentiEffettuatiQuali"_qs},
         {u"MLE_AccertamentiEffettuatiQuali"_qs}},
        // The length edits follow "Sì" on every click, an untick too.
        {{u"DismetriaSi"_qs}, {u"DismetriaSi"_qs}, {u"DismetriaNo"_qs}, {u"MLE_DismetriaCmDx"_qs, u"MLE_DismetriaCmSx"_qs}, {}, {}},
        {{u"DismetriaSi"_qs, u"DismetriaSi"_qs}, {}, {u"DismetriaSi"_qs}, {}, {u"MLE_DismetriaCmDx"_qs}, {u"MLE_DismetriaCmDx"_qs}},
        {{u"PresPalDolSi"_qs, u"PresPalDolNo"_qs}, {u"PresPalDolNo"_qs}, {}, {}, {u"JChB_PPDRcPresente"_qs, u"JChB_PPDRlAssente"_qs}, {}},
        {{u"MotRidNo"_qs, u"MotRidSi"_qs, u"MotRidRdPresente"_qs},
         {u"MotRidSi"_qs, u"MotRidRdPresente"_qs},
         {u"MotRidRdAssente"_qs},
         {u"L_MotRidALivello"_qs, u"JChB_MotRidRcAssente"_qs},
         {},
         {}},
        {{u"LaseguePosDx"_qs, u"LaseguePosSx"_qs}, {u"LaseguePosSx"_qs}, {u"LaseguePosDx"_qs, u"LasegueNegativo"_qs}, {}, {}, {}},
    };
    for (const auto &caso : casi) {
        TR_Vis_Rachide r(core::tstrInsert);
        // Starting values for fields that some cases expect to be emptied; with blank ones those
        // checks would prove nothing. With RL_DO_N at 2, for instance, ticking DoloreQuotRl has to
        // remove the 2 from the lumbar episodes.
        r.DI_CM_D = 3;
        r.RC_DO_D = u"1 ora"_qs;
        r.RL_DO_N = 2;
        r.DES_ACE = u"TAC"_qs;
        // A new record and window for each case, so no click carries over into the next.
        auto f = Finestra(r);
        const std::string nome = caso.clic.join(u' ').toStdString();
        for (const QString &c : caso.clic)
            C(*f, c)->click();
        for (const QString &c : caso.spuntate)
            EXPECT_TRUE(C(*f, c)->isChecked()) << nome << " " << c.toStdString();
        for (const QString &c : caso.nonSpuntate)
            EXPECT_FALSE(C(*f, c)->isChecked()) << nome << " " << c.toStdString();
        for (const QString &w : caso.abilitati)
            EXPECT_TRUE(test::Controllo<QWidget>(*f, w)->isEnabled()) << nome << " " << w.toStdString();
        // A control inside a disabled container reports itself disabled, so locking a region's
        // whole box satisfies this for the controls in it.
        for (const QString &w : caso.disabilitati)
            EXPECT_FALSE(test::Controllo<QWidget>(*f, w)->isEnabled()) << nome << " " << w.toStdString();
        for (const QString &w : caso.vuoti) {
            QWidget *campo = test::Controllo<QWidget>(*f, w);
            // Anything that is not a QLineEdit is taken to be a QPlainTextEdit, so the last list
            // may name only these two kinds.
            const QString testo = qobject_cast<QLineEdit *>(campo) ? static_cast<QLineEdit *>(campo)->text()
                                                                   : static_cast<QPlainTextEdit *>(campo)->toPlainText();
            EXPECT_TRUE(testo.isEmpty()) << nome << " " << w.toStdString();
        }
    }
}

TEST_F(Rachide, UntickingStoresZeroAndLettersInNumbersStoreZero)
{
    TR_Vis_Rachide r(core::tstrInsert);
    r.LAV_PRM = 1;
    r.OBESITA = 1;
    auto f = Finestra(r);
    // The box starts ticked from the record, so this click removes the tick. The same goes for
    // ObesitaSi, which leaves its question unanswered and is saved as 0 rather than as a "No".
    C(*f, u"LavPrecMmc"_qs)->click();
    C(*f, u"ObesitaSi"_qs)->click();
    // Answering "Sì" first opens the region, whose details would otherwise not be kept.
    C(*f, u"SintoRcSi"_qs)->click();
    test::Controllo<QLineEdit>(*f, u"MLE_SensoPesoNrEpisRc"_qs)->setText(u"3a"_qs);
    C(*f, u"DismetriaSi"_qs)->click();
    // A number this large is saved as 0, not cut down to a smaller one.
    test::Controllo<QLineEdit>(*f, u"MLE_DismetriaCmSx"_qs)->setText(u"99999"_qs);
    // Only the lumbar pain episodes take digits alone.
    C(*f, u"SintoRlSi"_qs)->click();
    auto *lombare = test::Controllo<QLineEdit>(*f, u"MLE_DoloreNrEpisRl"_qs);
    lombare->clear();
    // Typed key by key, because a filter on input acts on typing while setText goes past it: the
    // "x" is dropped and "12" remains.
    QTest::keyClicks(lombare, u"1x2"_qs);
    EXPECT_EQ(lombare->text(), u"12"_qs);
    f->SalvaDatiDaVideo();
    EXPECT_EQ(r.LAV_PRM, 0);
    EXPECT_EQ(r.OBESITA, 0);
    EXPECT_EQ(r.RC_SP_N, 0);
    EXPECT_EQ(r.DI_CM_S, 0);
    EXPECT_EQ(r.RL_DO_N, 12);
}

TEST_F(Rachide, ProposalsFromTheLastMedicalVisit)
{
    // By body mass index, 90 kg at 173 cm give 90 / 1.73² = 30.07, and 84 kg give 28.07; only the
    // first is proposed as obese. A height of 0 allows no such ratio and must lead to no proposal.
    const struct {
        int peso, statura;
        QString hobby;
        bool obeso;
    } casi[] = {{90, 173, QString(), true}, {84, 173, u"  calcetto  "_qs, false}, {90, 0, QString(), false}};
    for (const auto &caso : casi) {
        // Leaves the visit of the current case as the only one, so the proposals cannot come from
        // the case before.
        t.Esegui(u"DELETE FROM VIS_ANAM_PER; DELETE FROM VISITE"_qs);
        VisitaPrecedente(caso.peso, caso.statura, caso.hobby);
        TR_Vis_Rachide r(core::tstrInsert);
        auto f = Finestra(r, 10);
        QCheckBox *obeso = C(*f, u"ObesitaSi"_qs);
        EXPECT_EQ(obeso->isChecked(), caso.obeso) << caso.peso;
        // A proposed tick is highlighted, so the user can tell it from an answer already stored.
        EXPECT_EQ(TF_GestioneRachide::IsEvidenziata(obeso), caso.obeso);
        EXPECT_EQ(C(*f, u"ObesitaNo"_qs)->isChecked(), !caso.obeso);
        auto *sport = test::Controllo<core::TML_Edit>(*f, u"MLE_SportSi"_qs);
        const bool sportivo = !caso.hobby.isEmpty();
        EXPECT_EQ(C(*f, u"SportSi"_qs)->isChecked(), sportivo);
        EXPECT_EQ(C(*f, u"SportNessuno"_qs)->isChecked(), !sportivo);
        // The hobby "  calcetto  " is proposed as "calcetto", with the sport edit opened and
        // coloured.
        EXPECT_EQ(sport->text(), caso.hobby.trimmed());
        EXPECT_EQ(sport->isEnabled(), sportivo);
        EXPECT_EQ(sport->styleSheet().contains(u"yellow"_qs), sportivo);
        // The record takes the proposals on confirm only.
        EXPECT_EQ(r.OBESITA, 2);
        f->SalvaDatiDaVideo();
        EXPECT_EQ(r.OBESITA, caso.obeso ? 1 : 2);
    }
}

TEST_F(Rachide, ConclusionTextAndResultText)
{
    TR_Vis_Rachide r(core::tstrInsert);
    // With no overall assessment ticked, the word after "Valutazione" is missing, hence the two
    // spaces in the first expected text.
    r.VAL_CLF = 0;
    auto f = Finestra(r);
    f->SB_CopiaConclusioniInValRis->click();
    EXPECT_EQ(f->MLE_Giudizio1->text(), u"Valutazione  RC:nella norma RD:nella norma RL:nella norma"_qs);
    C(*f, u"ValCliFunRacPositiva"_qs)->click();
    C(*f, u"DisMinRcSap2"_qs)->click();
    C(*f, u"DisMinRlSap1"_qs)->click();
    // The second press builds the sentence anew from the boxes and replaces the old one. The
    // dorsal region was not touched and still reads "nella norma".
    f->SB_CopiaConclusioniInValRis->click();
    EXPECT_EQ(f->MLE_Giudizio1->text(), u"Valutazione Positiva RC:SAP2 RD:nella norma RL:SAP1"_qs);

    // With the setting on, the two edits are trimmed and joined by one space, even when the first
    // is empty: "" and " esito " give " esito". With it off, the copy button gives the first edit
    // untrimmed, and without the copy the caller's text stays as it was.
    const struct {
        bool impostazione, copia;
        QString giudizio1, giudizio2, atteso;
    } casi[] = {
        {true, false, QString(), u" esito "_qs, u" esito"_qs},
        {true, true, u" uno "_qs, u"due"_qs, u"uno due"_qs},
        {false, false, u"uno"_qs, u"due"_qs, u"caller"_qs},
        {false, true, u" uno "_qs, u"due"_qs, u" uno "_qs},
    };
    for (const auto &caso : casi) {
        // Set in each case before the window opens, because the value would otherwise carry over
        // from the previous case.
        test::Personalizzazioni()->SetDEF_RIS_CON(caso.impostazione);
        TR_Vis_Rachide rec(core::tstrInsert);
        QString risultato = u"caller"_qs;
        auto timer = test::QuandoModale([&caso](QWidget *w) {
            w->findChild<QLineEdit *>(u"MLE_Giudizio1"_qs)->setText(caso.giudizio1);
            w->findChild<QLineEdit *>(u"MLE_Giudizio2"_qs)->setText(caso.giudizio2);
            if (caso.copia)
                w->findChild<QToolButton *>(u"SB_CopiaConValRis"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
        });
        EXPECT_TRUE(ApriGestioneRachide(rec, 0, risultato, QDate(2024, 6, 1), nullptr, db()));
        EXPECT_EQ(risultato, caso.atteso);
        // The record keeps the spaces the user typed; only the result text is trimmed.
        EXPECT_EQ(rec.GIUDIZ2, caso.giudizio2);
    }
}

TEST_F(Rachide, PrintCopiesTheScreenFirstAndCancelKeepsIt)
{
    TR_Vis_Rachide r(core::tstrInsert);
    // Reads the record while it is being printed: "1" proves that the tick on the screen had
    // already reached it.
    stampa.leggi = [](core::TMyRecord &rec) { return QString::number(static_cast<TR_Vis_Rachide &>(rec).EO_SCOL); };
    QString risultato;
    {
        // The scoliosis box is clicked before the print and the obesity box after it, so the
        // record shows which of them was kept.
        auto timer = test::QuandoModale([](QWidget *w) {
            w->findChild<QCheckBox *>(u"JChB_ScoliosiPresente"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            w->findChild<QCheckBox *>(u"JChB_ObesitaSi"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
        });
        EXPECT_FALSE(ApriGestioneRachide(r, 10, risultato, QDate(2024, 6, 1), nullptr, db()));
    }
    EXPECT_EQ(stampa.documenti, QList<int>{67});
    EXPECT_EQ(stampa.letto, u"1"_qs);
    EXPECT_EQ(r.EO_SCOL, 1);
    // The second click came after the print's copy and is lost with the cancel.
    EXPECT_EQ(r.OBESITA, 2);
    EXPECT_TRUE(risultato.isEmpty());

    // The practices that choose: 95 chosen; a cancelled choice prints nothing.
    Accendi({core::Interruttore::ClienteTosvaniCognome});
    auto f = Finestra(r);
    f->PSB_Stampa->click();
    f->scelta = 0;
    f->PSB_Stampa->click();
    // The chooser is asked at both presses and is offered 67 again the second time, not the 95
    // chosen before.
    EXPECT_EQ(f->scelte, (QStringList{u"Seleziona stampa/40000/67"_qs, u"Seleziona stampa/40000/67"_qs}));
    // The 67 comes from the modal window above, the 95 from the first press here; the cancelled
    // press adds nothing.
    EXPECT_EQ(stampa.documenti, (QList<int>{67, 95}));
}

// With this switch on, the "suspect" box is hidden. A stored 3 then shows as neither "Sì" nor
// "No", and must survive a save unless the user answers.
TEST_F(Rachide, HiddenSuspectKeepsItsState)
{
    Accendi({core::Interruttore::ClienteTosvaniCognome});
    const struct {
        QString clic;
        int atteso;
    } casi[] = {{QString(), 3}, {u"ErniaDiscaleSi"_qs, 1}, {u"ErniaDiscaleNo"_qs, 2}};
    for (const auto &caso : casi) {
        TR_Vis_Rachide r(core::tstrInsert);
        r.ERN_DIS = 3;
        r.DES_ERN = u"L5"_qs;
        auto f = Finestra(r);
        // isVisibleTo asks whether the box would appear if the window were shown. Plain isVisible
        // would be false here for any control, as the window never is.
        EXPECT_FALSE(C(*f, u"ErniaDiscaleSospetto"_qs)->isVisibleTo(f.get()));
        EXPECT_FALSE(C(*f, u"ErniaDiscaleSi"_qs)->isChecked());
        EXPECT_FALSE(C(*f, u"ErniaDiscaleNo"_qs)->isChecked());
        if (!caso.clic.isEmpty())
            C(*f, caso.clic)->click();
        f->SalvaDatiDaVideo();
        EXPECT_EQ(r.ERN_DIS, caso.atteso) << caso.clic.toStdString();
    }
}

TEST_F(Rachide, TooLongTextsAreRefusedByConfirmAndPrint)
{
    TR_Vis_Rachide r(core::tstrInsert);
    r.SPO_PRE = 1;
    auto f = Finestra(r);
    // Needed for the check that the refused confirm left the window open.
    f->show();
    test::Controllo<QLineEdit>(*f, u"MLE_SportSi"_qs)->setText(QString(101, u's'));
    // Print and confirm each refuse the text with a message of their own, so two messages are
    // expected.
    f->PSB_Stampa->click();
    f->PSB_Salva->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(stampa.documenti.isEmpty());
    // The refusal comes before anything is copied, so the record does not hold part of the screen.
    EXPECT_TRUE(r.SPORT.isEmpty());
    ASSERT_EQ(messaggi.Testi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[1].contains(u"SPORT"_qs)) << messaggi.Testi()[1].toStdString();
}

TEST_F(Rachide, TheLegendClosesOnEnterOrEscape)
{
    for (const Qt::Key tasto : {Qt::Key_Return, Qt::Key_Escape}) {
        TF_SAP legenda;
        legenda.show();
        QTest::keyClick(&legenda, tasto);
        // Escape normally rejects a QDialog; here both keys must end in Accepted.
        EXPECT_EQ(legenda.result(), QDialog::Accepted);
        EXPECT_LT(legenda.windowOpacity(), 1.0);
    }
}


// Each manoeuvre row ends with its drawing, beside the row's answers, at two sizes.
TEST_F(Rachide, EachManoeuvreRowShowsItsDrawingBesideItsAnswers)
{
    TR_Vis_Rachide r(core::tstrInsert);
    auto f = Finestra(r);
    // The drawing's object name, the file it must show, and one answer box of the same row to
    // measure against.
    const struct {
        const char16_t *figura, *file, *risposta;
    } righe[] = {
        {u"I_RetrSpin", u"rachide_retrazioni_spinali.svg", u"RetrSpinPresente"},
        {u"I_RetrIlPs", u"rachide_ileopsoas.svg", u"RetrIlPsPresente"},
        {u"I_Lasegue", u"rachide_lasegue.svg", u"LaseguePosSx"},
        {u"I_Wasserman", u"rachide_wasserman.svg", u"WassermanPosSx"},
        {u"I_DorsoCurvo", u"rachide_dorso_curvo.svg", u"DorsoCurvoPositiva"},
        {u"I_RitLomPel", u"rachide_ritmo_lombo_pelvico.svg", u"RitLomPelDolEse"},
    };
    for (const QSize dimensione : {QSize(1024, 725), QSize(1400, 900)}) {
        test::MostraA(*f, dimensione);
        for (const auto &riga : righe) {
            SCOPED_TRACE(QString::fromUtf16(riga.figura).toStdString());
            auto *figura = test::Controllo<FiguraVisita>(*f, QString::fromUtf16(riga.figura));
            QCheckBox *risposta = C(*f, QString::fromUtf16(riga.risposta));
            ASSERT_TRUE(figura && risposta);
            EXPECT_EQ(figura->NomeFile(), QString::fromUtf16(riga.file));
            // The drawing keeps this size at both window sizes, and the vertical tolerance below
            // is half of its height.
            EXPECT_EQ(figura->size(), QSize(120, 90));
            EXPECT_GT(test::Tratti(figura->grab().toImage()), 200);
            // Both centres are expressed in the window's coordinates, because the two controls may
            // have different parents.
            const QPoint centroFigura = figura->mapTo(f.get(), figura->rect().center());
            const QPoint centroRisposta = risposta->mapTo(f.get(), risposta->rect().center());
            // Less than 45 apart means that the answer's centre lies within the 90 pixels of the
            // drawing's height, so a drawing placed in the row above or below would be noticed.
            EXPECT_LT(std::abs(centroFigura.y() - centroRisposta.y()), 45);
            EXPECT_GT(centroFigura.x(), centroRisposta.x());
        }
    }
}

} // namespace
