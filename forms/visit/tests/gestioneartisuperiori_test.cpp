/*
 * Tests the upper limb exam window by setting record fields, loading them to the screen, clicking
 * or typing, saving and reading the record again. The fixture's Finestra gives a loaded window
 * that is not shown, on which tests work directly. Where the outcome of the whole dialog matters,
 * ApriGestioneArtiSuperiori runs it modally and the steps are prepared beforehand with
 * QuandoModale. The window writes into the record it was given, so that record has to outlive it.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_gestioneartisuperiori.h"
#include "forms/visit/tests/figurediprova.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_arti_superiori.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using records::TR_Vis_Arti_Superiori;

namespace {

// Turns the record into column name and text, so one comparison covers the whole record and a
// failure shows the column that changed.
QMap<QString, QString> Valori(const TR_Vis_Arti_Superiori &r)
{
    QMap<QString, QString> v;
    for (const auto &c : TR_Vis_Arti_Superiori::Colonne().Colonne())
        v.insert(c.def.nome, TR_Vis_Arti_Superiori::Colonne().ValoreDi(r, c).toString());
    return v;
}

class ArtiSuperiori : public test::ProvaModulo
{
protected:
    // The parameters come before the load, since they tell the window which record to show. The
    // window keeps working on r itself: SalvaDatiDaVideo takes no argument and changes the
    // caller's record.
    std::unique_ptr<TF_GestioneArtiSuperiori> Finestra(TR_Vis_Arti_Superiori &r)
    {
        auto f = std::make_unique<TF_GestioneArtiSuperiori>();
        f->ImpostaParametri(r, 10, QDate(2024, 3, 15));
        f->CaricaDatiAVideo();
        return f;
    }
    // Tests name a box without its prefix: "Spa_Dolori_No" finds JVChB_Spa_Dolori_No.
    static QCheckBox *C(const QWidget &f, const QString &nome)
    {
        return test::Controllo<QCheckBox>(f, u"JVChB_"_qs + nome);
    }
    static QLineEdit *E(const QWidget &f, const QString &nome)
    {
        return test::Controllo<QLineEdit>(f, u"MLE_"_qs + nome);
    }
    // Stands in for printing: it collects the numbers of the printed documents and, through leggi,
    // what the record held at that moment.
    test::StampaModuliDiProva stampa;
};

// Loading and saving without touching a control must leave the record as it was, apart from the
// normalisations checked at the end.
TEST_F(ArtiSuperiori, RecordToScreenToRecord)
{
    TR_Vis_Arti_Superiori nuovo(core::tstrInsert);
    TR_Vis_Arti_Superiori pieno(core::tstrInsert);
    pieno.SPA_DOLORI = 1;
    pieno.SPA_INIZIO = 2019;
    pieno.SPA_DX = pieno.GOM_EMG = pieno.POM_SX_G = pieno.PAD_DX_P = true;
    pieno.SPA_DOL_MOV = 3;
    pieno.POM_DOL_DOR = 2;
    pieno.PAN_D_RISVE = 1;
    pieno.PAN_SP_TNOT = pieno.PAN_DIM_SN = true;
    pieno.GOM_DOLORI = 0;
    pieno.ASL_DAS = 1;
    pieno.ASL_GIO = 12;
    pieno.DIA_PM_2 = 1;
    pieno.DIA_PM_2Q = u"2020"_qs;
    pieno.DIA_PM_2N = QString(40, u'n'); // longer than the edit's typing limit
    // The outer spaces and the "\r\n" must both survive, although a Qt text edit hands its lines
    // back separated by "\n" alone.
    pieno.NOTE_OPER = u" riga uno\r\nriga due "_qs;
    pieno.CONCLUSIONI = u" Positivo "_qs;
    for (TR_Vis_Arti_Superiori *r : {&nuovo, &pieno}) {
        const auto prima = Valori(*r);
        auto f = Finestra(*r);
        f->SalvaDatiDaVideo();
        EXPECT_EQ(Valori(*r), prima);
    }
    // A new record: every "NO" ticked, the edits empty and open, "Negativo".
    auto f = Finestra(nuovo);
    EXPECT_TRUE(C(*f, u"Spa_Dolori_No"_qs)->isChecked());
    EXPECT_TRUE(C(*f, u"Tra_Pm1_No"_qs)->isChecked());
    EXPECT_TRUE(E(*f, u"Asl_Das_Giorni"_qs)->text().isEmpty());
    // Loading leaves the edit open even so; it is a click on "No" that locks it, as the next test
    // shows.
    EXPECT_TRUE(E(*f, u"Asl_Das_Giorni"_qs)->isEnabled());
    EXPECT_EQ(f->MLE_Conclusioni->text(), u"Negativo"_qs);

    // Side 4 comes back 0; the texts but notes and conclusion come back trimmed.
    TR_Vis_Arti_Superiori altro(core::tstrInsert);
    // Sides are stored as 1 for right, 2 for left and 3 for both, so 4 matches no state of the two
    // boxes.
    altro.SPA_DOL_RIP = 4;
    altro.PAN_DIS_MIN = u"  formicolio  "_qs;
    altro.TRA_GOM_N = u" urto "_qs;
    auto g = Finestra(altro);
    EXPECT_EQ(E(*g, u"Pan_Dis_Min"_qs)->text(), u"formicolio"_qs);
    // This text is shown with its spaces and loses them on saving, whereas Pan_Dis_Min is already
    // trimmed on loading.
    EXPECT_EQ(E(*g, u"Tra_Gom_Note"_qs)->text(), u" urto "_qs);
    g->SalvaDatiDaVideo();
    EXPECT_EQ(altro.SPA_DOL_RIP, 0);
    EXPECT_EQ(altro.PAN_DIS_MIN, u"formicolio"_qs);
    EXPECT_EQ(altro.TRA_GOM_N, u"urto"_qs);
}

TEST_F(ArtiSuperiori, YesNoPairsAndThresholds)
{
    // The clicks run in the order given, starting from a new record where the "No" boxes are
    // ticked. So a single click on "Sì" must also untick "No", and a second one leaves the pair
    // without an answer. An empty edit name skips the check of the edit.
    const struct {
        QStringList clic;
        QStringList spuntate, nonSpuntate;
        QString edit;
        bool abilitato;
    } casi[] = {
        {{u"Spa_Dolori_Si"_qs}, {u"Spa_Dolori_Si"_qs}, {u"Spa_Dolori_No"_qs}, u"Spa_Dolori_Inizio"_qs, true},
        {{u"Spa_Dolori_Si"_qs, u"Spa_Dolori_Si"_qs}, {}, {u"Spa_Dolori_Si"_qs, u"Spa_Dolori_No"_qs}, u"Spa_Dolori_Inizio"_qs, true},
        {{u"Asl_Das_Si"_qs, u"Asl_Das_No"_qs}, {u"Asl_Das_No"_qs}, {u"Asl_Das_Si"_qs}, u"Asl_Das_Giorni"_qs, false},
        {{u"Asl_Das_No"_qs, u"Asl_Das_Si"_qs}, {u"Asl_Das_Si"_qs}, {}, u"Asl_Das_Giorni"_qs, true},
        {{u"Dia_Spa_Si"_qs, u"Dia_Spa_No"_qs}, {}, {u"Dia_Spa_Si"_qs}, u"Dia_Spa_Quando"_qs, false},
        {{u"Pan_Sp_Dc"_qs, u"Pan_Sp_D1m"_qs}, {u"Pan_Sp_D1m"_qs}, {u"Pan_Sp_Dc"_qs, u"Pan_Sp_D1s"_qs}, QString(), true},
        {{u"Pan_Sp_D1m"_qs, u"Pan_Dim_Sn"_qs}, {u"Pan_Sp_D1m"_qs, u"Pan_Dim_Sn"_qs}, {}, QString(), true},
        {{u"Pom_Sp_D1s"_qs, u"Spa_Sp_Dc"_qs}, {u"Pom_Sp_D1s"_qs, u"Spa_Sp_Dc"_qs}, {}, QString(), true},
    };
    for (const auto &caso : casi) {
        TR_Vis_Arti_Superiori r(core::tstrInsert);
        // These two values give the edits something to lose. Without them the check for an emptied
        // edit would pass even if "No" cleared nothing.
        r.ASL_GIO = 5;
        r.DIA_SPA_Q = u"2018"_qs;
        auto f = Finestra(r);
        const std::string nome = caso.clic.join(u' ').toStdString();
        // click() toggles the box and emits the signals of a user's click, which drive the partner
        // box and the edit.
        for (const QString &c : caso.clic)
            C(*f, c)->click();
        for (const QString &c : caso.spuntate)
            EXPECT_TRUE(C(*f, c)->isChecked()) << nome << " " << c.toStdString();
        for (const QString &c : caso.nonSpuntate)
            EXPECT_FALSE(C(*f, c)->isChecked()) << nome << " " << c.toStdString();
        if (!caso.edit.isEmpty()) {
            EXPECT_EQ(E(*f, caso.edit)->isEnabled(), caso.abilitato) << nome;
            // A locked edit must also be empty, so that no answer hidden behind "No" is left on
            // the screen.
            if (!caso.abilitato) {
                EXPECT_TRUE(E(*f, caso.edit)->text().isEmpty()) << nome;
            }
        }
    }
}

// Checks the numbers that reach the record: an unanswered pair gives 0, and two side boxes add up,
// right 1 plus left 2 making 3.
TEST_F(ArtiSuperiori, SavedValuesOfPairsAndNumbers)
{
    TR_Vis_Arti_Superiori r(core::tstrInsert);
    auto f = Finestra(r);
    C(*f, u"Spa_Dolori_Si"_qs)->click();
    C(*f, u"Spa_Dolori_Si"_qs)->click();
    C(*f, u"Pan_M_10m_Dx"_qs)->click();
    C(*f, u"Pan_P_10m_Dx"_qs)->click();
    C(*f, u"Pan_P_10m_Sx"_qs)->click();
    C(*f, u"Pad_Bra_Sol_Sx"_qs)->click();
    // Text that is not wholly a number is saved as 0, not as the 20 it begins with.
    E(*f, u"Gom_Dolori_Inizio"_qs)->setText(u"20a1"_qs);
    f->SalvaDatiDaVideo();
    EXPECT_EQ(r.SPA_DOLORI, 0);
    EXPECT_EQ(r.PAN_M_10M, 1);
    EXPECT_EQ(r.PAN_P_10M, 3);
    EXPECT_EQ(r.PAD_BRA_SOL, 2);
    EXPECT_EQ(r.GOM_INIZIO, 0);
    // A stored 0 is shown as an empty edit, not as "0".
    EXPECT_TRUE(Finestra(r)->findChild<QLineEdit *>(u"MLE_Gom_Dolori_Inizio"_qs)->text().isEmpty());
}

TEST_F(ArtiSuperiori, ResultTextPrintAndCancel)
{
    // With neither the setting nor the copy the result stays empty. The copy alone gives the text
    // untrimmed, as it was at the press. With both, the setting wins and gives the trimmed text of
    // the confirm.
    const struct {
        bool impostazione, copia;
        QString atteso;
    } casi[] = {{false, false, QString()}, {false, true, u" Positivo "_qs}, {true, true, u"Altro"_qs}};
    for (const auto &caso : casi) {
        ImpostaRisultatoDaConclusioni(caso.impostazione);
        TR_Vis_Arti_Superiori r(core::tstrInsert);
        QString risultato;
        // Prepared before the window opens, because the call below returns only once the window
        // has been closed.
        auto t = test::QuandoModale([&caso](QWidget *w) {
            w->findChild<QLineEdit *>(u"MLE_Conclusioni"_qs)->setText(u" Positivo "_qs);
            if (caso.copia)
                w->findChild<QToolButton *>(u"SB_CopiaConValRis"_qs)->click();
            // The copy keeps the text of its press; the setting takes the text at confirm.
            w->findChild<QLineEdit *>(u"MLE_Conclusioni"_qs)->setText(u" Altro "_qs);
            w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
        });
        EXPECT_TRUE(ApriGestioneArtiSuperiori(r, 10, risultato, QDate(2024, 3, 15)));
        EXPECT_EQ(risultato, caso.atteso);
        EXPECT_EQ(r.CONCLUSIONI, u" Altro "_qs);
    }

    TR_Vis_Arti_Superiori r(core::tstrInsert);
    // Reads the record at the moment of printing, which shows whether the screen was copied into
    // it first.
    stampa.leggi = [](core::TMyRecord &rec) { return QString::number(static_cast<TR_Vis_Arti_Superiori &>(rec).DIA_INT); };
    QString risultato;
    {
        // One answer is changed before the print and one after it, to tell what the print stored
        // from what the cancel drops.
        auto t = test::QuandoModale([](QWidget *w) {
            w->findChild<QCheckBox *>(u"JVChB_Dia_Int_Si"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            w->findChild<QCheckBox *>(u"JVChB_Tra_Spa_Si"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
        });
        EXPECT_FALSE(ApriGestioneArtiSuperiori(r, 10, risultato, QDate(2024, 3, 15)));
    }
    EXPECT_EQ(stampa.documenti, QList<int>{70});
    EXPECT_EQ(stampa.letto, u"1"_qs);
    // Cancelling does not undo the copy made for the print, while TRA_SPA, clicked afterwards,
    // keeps its 2.
    EXPECT_EQ(r.DIA_INT, 1);
    EXPECT_EQ(r.TRA_SPA, 2);
}

TEST_F(ArtiSuperiori, TooLongNotesAreRefused)
{
    TR_Vis_Arti_Superiori r(core::tstrInsert);
    auto f = Finestra(r);
    // Shown first, because a window that was never shown is not visible and the check after the
    // click would fail.
    f->show();
    f->MLM_Note->setPlainText(QString(256, u'x'));
    f->PSB_Salva->click();
    EXPECT_TRUE(f->isVisible());
    // Stops the test here if the count is wrong, before the first message is read.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"NOTE_OPER"_qs)) << messaggi.Testi()[0].toStdString();
}

// The sheet's drawings stand in their groups, the finger and joint boxes on them (the
// hands of the wrist "SX" then "DX", of the night-time paresthesias "DX" then "SX"), at
// two sizes; the notes of the drawings beside them.
TEST_F(ArtiSuperiori, DrawingsStandInTheirGroupsWithTheirBoxesOnThem)
{
    TR_Vis_Arti_Superiori r(core::tstrInsert);
    auto f = Finestra(r);
    // Two groups of two hands with five fingers make 20 names, and three joints on two sides add
    // 6.
    QStringList attesi;
    for (const QString &g : {u"Pom"_qs, u"Pan"_qs})
        for (const QString &lato : {u"Sx"_qs, u"Dx"_qs})
            for (const QChar dito : u"PIMAG"_qs)
                attesi << u"JVChB_"_qs + g + u'_' + lato + u'_' + dito;
    for (const QString &giunto : {u"Spalla"_qs, u"Gomito"_qs, u"Polso"_qs})
        for (const QString &lato : {u"Sx"_qs, u"Dx"_qs})
            attesi << u"JVChB_Pad_"_qs + giunto + u'_' + lato;
    // Both lists are sorted because the window returns its children in its own order. The
    // comparison then also catches a control that is missing, doubled or unexpected.
    attesi.sort();
    // The position in this array is the number in the name of the group box, GB_Sezione0 to
    // GB_Sezione4.
    const char16_t *file[] = {u"arti_superiori_spalle.svg", u"arti_superiori_gomiti.svg",
                              u"arti_superiori_mani_polso.svg", u"arti_superiori_mani_notturne.svg",
                              u"arti_superiori_corpo.svg"};
    // Positions are taken in the window's coordinates, since boxes on different drawings have
    // different parents.
    const auto x = [&](const QString &nome) { return C(*f, nome)->mapTo(f.get(), QPoint()).x(); };
    for (const QSize dimensione : {QSize(1366, 768), QSize(1800, 1000)}) {
        test::MostraA(*f, dimensione);
        QStringList collocati = test::ControllaCollocati(*f);
        collocati.sort();
        EXPECT_EQ(collocati, attesi);
        for (int g = 0; g < 5; ++g) {
            auto *gruppo = f->findChild<QGroupBox *>(u"GB_Sezione%1"_qs.arg(g));
            auto *figura = gruppo->findChild<FiguraVisita *>();
            ASSERT_NE(figura, nullptr) << g;
            EXPECT_EQ(figura->NomeFile(), QString::fromUtf16(file[g]));
            EXPECT_GT(test::Tratti(figura->grab().toImage()), 200) << g;
        }
        EXPECT_LT(x(u"Pom_Sx_G"_qs), x(u"Pom_Dx_G"_qs));
        EXPECT_LT(x(u"Pan_Dx_G"_qs), x(u"Pan_Sx_G"_qs));
    }
    // Looks for a label with exactly this text inside the group. The two "NB" notes differ only in
    // "nella" and "sulla", so a partial match could confuse them.
    const auto nota = [&](int g, const QString &testo) {
        QStringList testi;
        for (QLabel *l : f->findChild<QGroupBox *>(u"GB_Sezione%1"_qs.arg(g))->findChildren<QLabel *>())
            testi << l->text();
        EXPECT_TRUE(testi.contains(testo)) << testo.toStdString();
    };
    nota(2, u"NB : Indicare nella figura le aree dei disturbi."_qs);
    nota(3, u"NB : Indicare sulla figura le aree dei disturbi."_qs);
    nota(3, u"formicolio, bruciore, intorpidimento, senso di puntura di spillo o di scossa"_qs);
}

} // namespace
