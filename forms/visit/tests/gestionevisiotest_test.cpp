/*
 * Moves a TR_Vis_Visiotest record through the visiotest window and back. The field tests load a
 * record with Finestra, click boxes or call the grid methods, then run SalvaDatiDaVideo and read
 * the same record, because the window writes into the caller's object. The result and print tests
 * go through ApriGestioneVisiotest, with a lambda prepared beforehand to press the buttons of the
 * modal window. The last two tests look at where the controls sit and at the colours of the drawn
 * sheets.
 */
#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_gestionevisiotest.h"
#include "forms/visit/tests/figurediprova.h"
#include "forms/visit/tests/stampamodulidiprova.h"
#include "records/exams/vis_visiotest.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/interruttoridiprova.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using records::TR_Vis_Visiotest;

namespace {

// Walks the column definitions, so columns without a control on the window are compared as well.
// Values become text, so a number and the same digits held as a string count as equal.
QMap<QString, QString> Valori(const TR_Vis_Visiotest &r)
{
    QMap<QString, QString> v;
    for (const auto &c : TR_Vis_Visiotest::Colonne().Colonne())
        v.insert(c.def.nome, TR_Vis_Visiotest::Colonne().ValoreDi(r, c).toString());
    return v;
}

class Visiotest : public test::ProvaModulo
{
protected:
    // Runs after a failed test too, so switches lit by Accendi do not carry over into the next
    // one.
    ~Visiotest() override { test::SpegniInterruttori(); }
    // The parameters have to be set before CaricaDatiAVideo, which shows the record they name. The
    // window writes to r itself on saving, so r must live as long as the window is used.
    std::unique_ptr<TF_GestioneVisiotest> Finestra(TR_Vis_Visiotest &r)
    {
        auto f = std::make_unique<TF_GestioneVisiotest>();
        f->ImpostaParametri(r, 10, u"note della visita"_qs, QString(), QDate(2024, 3, 15));
        f->CaricaDatiAVideo();
        return f;
    }
    // A name starting with JVGML is taken whole, any other gets the usual prefix: CV_ODX_N is
    // looked up as JVGChB_CV_ODX_N.
    static QCheckBox *C(const QWidget &f, const QString &nome)
    {
        return test::Controllo<QCheckBox>(f, nome.startsWith(u"JVGML"_qs) ? nome : u"JVGChB_"_qs + nome);
    }
    // Returns the ticked names without the seven characters of "JVGChB_". Sorting is by text, so
    // TL_ASTI_ODX_2 comes before TL_ODX_10 in an expected list. Boxes named JVGML... are not
    // reported and must be asked one by one.
    static QStringList Spuntate(const QWidget &f, const QString &prefisso)
    {
        QStringList nomi;
        for (QCheckBox *c : f.findChildren<QCheckBox *>())
            if (c->isChecked() && c->objectName().startsWith(u"JVGChB_"_qs + prefisso))
                nomi << c->objectName().mid(7);
        nomi.sort();
        return nomi;
    }
    static void Accendi(std::initializer_list<core::Interruttore> accesi)
    {
        // An initializer_list does not own its elements, so they are copied into a list that the
        // lambda can keep after this call has returned.
        const QList<core::Interruttore> lista(accesi);
        test::AccendiInterruttori([lista](core::Interruttore i) { return lista.contains(i); });
    }
    // Takes the print requests: documenti lists the document numbers, richiesta holds the data
    // handed over and letto the text that leggi returned.
    test::StampaModuliDiProva stampa;
};

TEST_F(Visiotest, NothingTickedAndAFullRecordRoundTrip)
{
    TR_Vis_Visiotest vuoto(core::tstrInsert);
    // The window is a temporary, gone at the end of this statement; everything checked below was
    // written to the record.
    Finestra(vuoto)->SalvaDatiDaVideo();
    EXPECT_EQ(vuoto.GetTL_OD_TEST(), 0);
    EXPECT_EQ(vuoto.GetTI_AM_TEST(), 0);
    EXPECT_EQ(vuoto.GetCORREZ_OD(), 0);
    EXPECT_EQ(vuoto.GetCV_OR_OS(), 0);
    EXPECT_EQ(vuoto.GetVISIONE_CV(), 0);
    // One letter for each of seven boxes, N when unticked. An unanswered block is therefore saved
    // as a full string, while the stereo field gets eight blanks and the phoria field stays empty.
    for (const QString &t : {vuoto.GetTL_OD_ASTI(), vuoto.GetTV_OS_ASTI(), vuoto.GetTI_OD_ASTI()})
        EXPECT_EQ(t, u"NNNNNNN"_qs);
    EXPECT_EQ(vuoto.GetTV_PC_TEST(), QString(12, u'N'));
    EXPECT_EQ(vuoto.GetTI_BI_STER(), QString(8, u' '));
    EXPECT_TRUE(vuoto.GetTL_FO_TEST().isEmpty());

    TR_Vis_Visiotest pieno(core::tstrInsert);
    pieno.SetTIPO_DIF(7);
    pieno.SetUSA_LENTI(true);
    pieno.SetLENTI_TIPO(4);
    pieno.SetCORREZ_OD(3);
    pieno.SetCORREZ_OS(2);
    pieno.SetULT_CON(u"2023"_qs);
    pieno.SetOSSERVAZ(u"nessuna"_qs);
    pieno.SetTL_ES_LENT(true); // no control: kept
    pieno.SetTL_OD_TEST(8);
    pieno.SetTL_OD_ASTI(u"SNSNNNS"_qs);
    pieno.SetTL_OD_IPER(true);
    pieno.SetTL_OS_ASTI(u"NNNNNNN"_qs);
    pieno.SetTV_OS_ASTI(u"NNNNNNN"_qs);
    pieno.SetTV_OD_ASTI(u"NNNNNNN"_qs);
    pieno.SetTI_OD_ASTI(u"NNNNNNN"_qs);
    pieno.SetTI_OS_ASTI(u"SSSSSSS"_qs);
    pieno.SetTL_BI_TEST(12);
    // The cut leaves "BCB ACBC": one letter per figure, with a blank at the fourth for a figure
    // without an answer. The blank must survive the round trip in its place.
    pieno.SetTL_BI_STER(u"BCB ACBCA"_qs.left(8));
    pieno.SetTV_BI_STER(QString(8, u' '));
    pieno.SetTI_BI_STER(u"AAAAAAAA"_qs);
    pieno.SetTL_AM_TEST(3);
    // The letter gives the column of the grid and the digit its row. The signs in the next two
    // values are the outer columns, "-" for column 0 and "=" for column 17.
    pieno.SetTL_FO_TEST(u"H2"_qs);
    pieno.SetTV_FO_TEST(u"-1"_qs);
    pieno.SetTI_FO_TEST(u"=3"_qs);
    pieno.SetTL_PC_TEST(u"SSNSSSNNSSNS"_qs);
    pieno.SetTV_PC_TEST(QString(12, u'N'));
    pieno.SetTI_PC_TEST(QString(12, u'S'));
    pieno.SetVISIONE_VI(2);
    pieno.SetCONC_VISIO(u"miopia lieve"_qs);
    // -1 is an answer of its own, the N box, and differs from the 0 that an unanswered eye gets.
    pieno.SetCV_OR_OD(-1);
    pieno.SetCV_OR_OS(90);
    pieno.SetVISIONE_CV(1);
    // The plain text editor holds a line break as \n alone, so the comparison below passes only if
    // saving gives back \r\n.
    pieno.SetCONC_CV(u"campo\r\nnella norma"_qs);
    // Taken before the window exists, because saving overwrites this same record.
    const auto prima = Valori(pieno);
    auto f = Finestra(pieno);
    EXPECT_TRUE(C(*f, u"CV_ODX_N"_qs)->isChecked());
    // CORREZ_OD is 3 and ticks both lens boxes of the eye, so one number carries two independent
    // ticks.
    EXPECT_TRUE(C(*f, u"LentiLontanoODX"_qs)->isChecked());
    EXPECT_TRUE(C(*f, u"LentiVicinoODX"_qs)->isChecked());
    f->SalvaDatiDaVideo();
    EXPECT_EQ(Valori(pieno), prima);
}

// Within an exclusive group a second click must untick the first box, while the ASTI boxes can be
// ticked together.
TEST_F(Visiotest, ExclusiveGroupsAndTheLensList)
{
    TR_Vis_Visiotest r(core::tstrInsert);
    r.SetLENTI_TIPO(2);
    auto f = Finestra(r);
    // Open whatever the record holds.
    EXPECT_TRUE(f->MLCB_TipoLenti->isEnabled());
    C(*f, u"TL_ODX_6"_qs)->click();
    C(*f, u"TL_ODX_10"_qs)->click();
    C(*f, u"TV_AM_R"_qs)->click();
    C(*f, u"TV_AM_U"_qs)->click();
    C(*f, u"CV_OSX_60"_qs)->click();
    C(*f, u"CV_OSX_N"_qs)->click();
    C(*f, u"JVGMLChB_Visione1_VisioneNormale"_qs)->click();
    C(*f, u"JVGMLChB_Visione1_VisioneAlterata"_qs)->click();
    C(*f, u"TL_ASTI_ODX_1"_qs)->click();
    C(*f, u"TL_ASTI_ODX_2"_qs)->click();
    // 10 has replaced 6, and the two ASTI boxes stand side by side.
    EXPECT_EQ(Spuntate(*f, u"TL_"_qs), (QStringList{u"TL_ASTI_ODX_1"_qs, u"TL_ASTI_ODX_2"_qs, u"TL_ODX_10"_qs}));
    EXPECT_EQ(Spuntate(*f, u"TV_"_qs), QStringList{u"TV_AM_U"_qs});
    EXPECT_EQ(Spuntate(*f, u"CV_"_qs), QStringList{u"CV_OSX_N"_qs});
    EXPECT_FALSE(C(*f, u"JVGMLChB_Visione1_VisioneNormale"_qs)->isChecked());

    // USA_LENTI was not set, so this click ticks the box and keeps type 2. The next click unticks
    // it, which disables the list and makes the save write 0 in place of the loaded 2.
    f->JVGChB_UsaLentiCorrettive->click();
    EXPECT_TRUE(f->MLCB_TipoLenti->isEnabled());
    EXPECT_EQ(f->MLCB_TipoLenti->currentData().toInt(), 2);
    f->JVGChB_UsaLentiCorrettive->click();
    EXPECT_FALSE(f->MLCB_TipoLenti->isEnabled());
    f->SalvaDatiDaVideo();
    EXPECT_EQ(r.GetLENTI_TIPO(), 0);
    EXPECT_EQ(r.GetTL_OD_TEST(), 10);
    EXPECT_EQ(r.GetCV_OR_OS(), -1);
    EXPECT_EQ(r.GetVISIONE_VI(), 2);
    // Boxes 1 and 2 are ticked, so the first two of the seven letters are S.
    EXPECT_EQ(r.GetTL_OD_ASTI(), u"SSNNNNN"_qs);
}

TEST_F(Visiotest, StereoAndPhoriaGrids)
{
    TR_Vis_Visiotest r(core::tstrInsert);
    r.SetTV_FO_TEST(u"H4"_qs); // no row digit 1 to 3: no point
    r.SetTI_FO_TEST(u"Z2"_qs); // any other letter: column 0
    auto f = Finestra(r);
    // Row 0 holds the headings and rows 1 to 3 the possible answers A, B and C; each column is one
    // figure.
    QTableWidget *stereo = f->GrigliaStereo(u"TL"_qs);
    f->ImpostaStereopsi(stereo, 1, 0);
    f->ImpostaStereopsi(stereo, 2, 0); // the figure's other answer
    f->ImpostaStereopsi(stereo, 3, 7);
    f->ImpostaStereopsi(stereo, 3, 7); // the answer taken back
    f->ImpostaStereopsi(stereo, 0, 1); // the heading: nothing
    // The chosen cell shows a bold X in place of its letter, and the cell given up at row 1 gets
    // its A back.
    EXPECT_EQ(stereo->item(2, 0)->text(), u"X"_qs);
    EXPECT_TRUE(stereo->item(2, 0)->font().bold());
    EXPECT_EQ(stereo->item(1, 0)->text(), u"A"_qs);
    EXPECT_EQ(stereo->item(3, 7)->text(), u"C"_qs);
    QTableWidget *foria = f->GrigliaForia(u"TL"_qs);
    f->ImpostaForia(foria, 1, 3);
    f->ImpostaForia(foria, 3, 17); // one point per grid
    f->ImpostaForia(foria, 2, 1);  // the digits' column: nothing
    f->ImpostaForia(foria, 0, 5);  // the letters' row: nothing
    EXPECT_TRUE(foria->item(1, 3)->text().isEmpty());
    EXPECT_EQ(foria->item(3, 17)->text(), u"O"_qs);
    EXPECT_EQ(foria->item(0, 5)->text(), u"D"_qs);
    QTableWidget *foriaTV = f->GrigliaForia(u"TV"_qs);
    f->ImpostaForia(foriaTV, 2, 9);
    f->ImpostaForia(foriaTV, 2, 9); // the point taken back
    f->SalvaDatiDaVideo();
    // Row 2 at the first figure gives B. The eighth figure was answered and then taken back, so it
    // is blank like the rest.
    EXPECT_EQ(r.GetTL_BI_STER(), u"B       "_qs);
    // The point at row 3, column 17 is the only one left after the second call cleared row 1,
    // column 3.
    EXPECT_EQ(r.GetTL_FO_TEST(), u"=3"_qs);
    EXPECT_TRUE(r.GetTV_FO_TEST().isEmpty());
    // This grid was not touched, yet "Z2" comes back as "-2": the save writes the point as it is
    // shown, not the text that was loaded.
    EXPECT_EQ(r.GetTI_FO_TEST(), u"-2"_qs);
}

TEST_F(Visiotest, DefaultsFillOnlyWhatHasNoAnswer)
{
    // The pass without the switch has to run first, since nothing turns the switch off inside the
    // test. It is still on for the empty block after the loop.
    for (const bool ostrel : {false, true}) {
        if (ostrel)
            Accendi({core::Interruttore::ClienteOstrel});
        TR_Vis_Visiotest r(core::tstrInsert);
        r.SetTL_OS_TEST(6);
        r.SetTL_BI_STER(u"A       "_qs);
        r.SetTL_AM_TEST(1);
        r.SetTL_FO_TEST(u"C1"_qs);
        r.SetTL_PC_TEST(u"NNNNNNNNNNNS"_qs);
        auto f = Finestra(r);
        f->SB_AltroMotivoVisita->click();
        // The normal finding depends on the customer switch: box 10 with ClienteOstrel, box 12
        // otherwise.
        const QString normale = ostrel ? u"10"_qs : u"12"_qs;
        EXPECT_EQ(Spuntate(*f, u"TL_ODX_"_qs), QStringList{u"TL_ODX_"_qs + normale});
        EXPECT_EQ(Spuntate(*f, u"TL_OSX_"_qs), QStringList{u"TL_OSX_6"_qs});
        EXPECT_EQ(Spuntate(*f, u"TL_AM_"_qs), QStringList{u"TL_AM_R"_qs});
        // The near block is untouched by the far block's button.
        EXPECT_TRUE(Spuntate(*f, u"TV_"_qs).isEmpty());
        f->SalvaDatiDaVideo();
        EXPECT_EQ(r.GetTL_OD_TEST(), normale.toInt());
        EXPECT_EQ(r.GetTL_OS_TEST(), 6);
        EXPECT_EQ(r.GetTL_BI_TEST(), normale.toInt());
        // Defaults work figure by figure: the normal string is BCBACBCA, and the A already given
        // at the first figure replaces only its first letter.
        EXPECT_EQ(r.GetTL_BI_STER(), u"ACBACBCA"_qs);
        EXPECT_EQ(r.GetTL_AM_TEST(), 1);
        EXPECT_EQ(r.GetTL_FO_TEST(), u"C1"_qs);
        // The S at place 12 does not hold back the defaults of the first six places; places 7 to
        // 11 stay N.
        EXPECT_EQ(r.GetTL_PC_TEST(), u"SSSSSSNNNNNS"_qs);
    }
    // An empty block takes every normal finding.
    TR_Vis_Visiotest r(core::tstrInsert);
    auto f = Finestra(r);
    f->SpeedButton2->click();
    f->SalvaDatiDaVideo();
    EXPECT_EQ(r.GetTI_FO_TEST(), u"H2"_qs);
    EXPECT_EQ(r.GetTI_AM_TEST(), 3);
    EXPECT_EQ(r.GetTI_BI_STER(), u"BCBACBCA"_qs);
}

// Covers who decides the text returned to the caller: the setting, the customer switch or the copy
// button. "chiamante" in the last column means that the caller's text was left alone.
TEST_F(Visiotest, ResultText)
{
    const struct {
        bool impostazione, claverno, copia;
        // With the setting on, the vision text is trimmed but the field text is not, hence the two
        // blanks before "campo ok". Two empty texts still give the bare labels.
        QString visione, campo, atteso;
    } casi[] = {
        {true, false, false, u"  miopia  "_qs, u" campo ok"_qs, u"VL VV : miopia - VI :  campo ok"_qs},
        {true, false, false, QString(), QString(), u"VL VV :  - VI : "_qs},
        {true, true, true, u"miopia"_qs, QString(), u"chiamante"_qs},
        {false, false, false, u"miopia"_qs, QString(), u"chiamante"_qs},
        {false, false, true, u" miopia "_qs, QString(), u"miopia"_qs},
    };
    // Every pass sets the setting, the switch and the message list afresh, so no case leans on the
    // one before it.
    for (const auto &caso : casi) {
        ImpostaRisultatoDaConclusioni(caso.impostazione);
        if (caso.claverno)
            Accendi({core::Interruttore::ClienteClavernoBorveda});
        else
            test::SpegniInterruttori();
        messaggi.Pulisci();
        TR_Vis_Visiotest r(core::tstrInsert);
        QString risultato = u"chiamante"_qs;
        // Has to be prepared before the window opens, because ApriGestioneVisiotest returns only
        // once the window is closed. The lambda must therefore end with a button that closes it.
        auto t = test::QuandoModale([&caso](QWidget *w) {
            w->findChild<QLineEdit *>(u"MLE_ConclusioniVisione"_qs)->setText(caso.visione);
            w->findChild<QPlainTextEdit *>(u"MLM_ConclusioniCampoVisivo"_qs)->setPlainText(caso.campo);
            if (caso.copia)
                w->findChild<QToolButton *>(u"SB_CopiaConValRis"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Conferma"_qs)->click();
        });
        EXPECT_TRUE(ApriGestioneVisiotest(r, 10, u"note"_qs, risultato, QDate(2024, 3, 15)));
        EXPECT_EQ(risultato, caso.atteso);
        // The copy message appears even in the ClienteClavernoBorveda case, where the returned
        // text does not change.
        EXPECT_EQ(messaggi.Testi(), caso.copia ? QStringList{u"Copia dei dati ultimata."_qs} : QStringList());
    }
}

TEST_F(Visiotest, PrintHandsOverTheNotesAndTooLongTextsAreRefused)
{
    TR_Vis_Visiotest r(core::tstrInsert);
    // Reads the record at the moment of printing, which shows whether the answers on the window
    // were stored before the print started. The cast holds because this window prints a
    // TR_Vis_Visiotest.
    stampa.leggi = [](core::TMyRecord &rec) { return QString::number(static_cast<TR_Vis_Visiotest &>(rec).GetCV_OR_OD()); };
    QString risultato;
    {
        auto t = test::QuandoModale([](QWidget *w) {
            w->findChild<QCheckBox *>(u"JVGChB_CV_ODX_80"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            // Clicked after printing and then cancelled: the record must keep the 80 stored for
            // the print and not take 90.
            w->findChild<QCheckBox *>(u"JVGChB_CV_ODX_90"_qs)->click();
            w->findChild<QPushButton *>(u"PSB_Annulla"_qs)->click();
        });
        EXPECT_FALSE(ApriGestioneVisiotest(r, 10, u"note della visita"_qs, risultato, QDate(2024, 3, 15)));
    }
    EXPECT_EQ(stampa.documenti, QList<int>{55});
    EXPECT_EQ(stampa.richiesta.noteVisita, u"note della visita"_qs);
    EXPECT_EQ(stampa.letto, u"80"_qs);
    EXPECT_EQ(r.GetCV_OR_OD(), 80);

    auto f = Finestra(r);
    // Without this the window would be invisible from the start, and the check that a refused save
    // leaves it open could not pass.
    f->show();
    f->MLE_ConclusioniVisione->setText(QString(256, u'c'));
    f->PSB_Salva->click();
    f->PSB_Stampa->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(stampa.documenti, QList<int>{55});
    // One message for each refused button. The size is asserted because the next line reads the
    // first element.
    ASSERT_EQ(messaggi.Testi().size(), 2);
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"CONC_VISIO"_qs)) << messaggi.Testi()[0].toStdString();
}

} // namespace

namespace {

// Every answer box of the blocks and of the visual field, and both grids, sit on the
// printed places of the sheets at any size; lens data, conclusions and buttons do not.
TEST_F(Visiotest, BoxesAndGridsSitOnTheirSheetsAtTwoSizes)
{
    TR_Vis_Visiotest r(core::tstrInsert);
    auto f = Finestra(r);
    // Starts as a null rectangle, so the first size passes with any real geometry; the second size
    // requires the box to have moved or grown.
    QRect prima;
    for (const QSize dimensione : {QSize(1366, 768), QSize(1900, 1000)}) {
        test::MostraA(*f, dimensione);
        const QStringList collocati = test::ControllaCollocati(*f);
        for (QCheckBox *c : f->findChildren<QCheckBox *>()) {
            const QString n = c->objectName();
            // The first prefix covers the TL, TV and TI blocks. Comparing with equality also fails
            // when a box outside the sheets has been placed on one.
            const bool suFoglio = n.startsWith(u"JVGChB_T"_qs) || n.startsWith(u"JVGChB_CV_"_qs);
            EXPECT_EQ(collocati.contains(n), suFoglio) << n.toStdString();
        }
        for (const QString &s : {u"TL"_qs, u"TV"_qs, u"TI"_qs}) {
            EXPECT_TRUE(collocati.contains(u"ASG_"_qs + s + u"_BI"_qs));
            EXPECT_TRUE(collocati.contains(u"ASG_"_qs + s + u"_FO"_qs));
        }
        for (QWidget *w : std::initializer_list<QWidget *>{f->MLCB_TipoDifetto, f->MLE_ConclusioniVisione,
                                                           f->MLM_ConclusioniCampoVisivo, f->SB_CopiaConValRis, f->PSB_Stampa})
            EXPECT_FALSE(collocati.contains(w->objectName())) << w->objectName().toStdString();
        const QRect ora = C(*f, u"TV_OSX_6"_qs)->geometry();
        EXPECT_NE(ora, prima);
        prima = ora;
    }
}

// Each sheet alone: silver behind the boxes of its normal range, white behind the others.
TEST_F(Visiotest, EachSheetShadesItsNormalRangeOnly)
{
    TR_Vis_Visiotest r(core::tstrInsert);
    auto f = Finestra(r);
    const struct {
        const char16_t *blocco;
        // Lowest number that is shaded: for TL, boxes 10 and 12 are silver and 2 to 8 white.
        int daNormale;
    } casi[] = {{u"TL", 10}, {u"TV", 6}, {u"TI", 8}};
    for (const auto &caso : casi) {
        const QString b = QString::fromUtf16(caso.blocco);
        auto *foglio = f->findChild<FiguraVisita *>(u"FIG_"_qs + b);
        ASSERT_NE(foglio, nullptr);
        const QImage immagine = test::DisegnoDa(*foglio);
        for (const QString &occhio : {u"ODX"_qs, u"OSX"_qs, u"BIN"_qs})
            for (int n = 2; n <= 12; n += 2) {
                const QString id = u"JVGChB_"_qs + b + u'_' + occhio + u'_' + QString::number(n);
                ASSERT_TRUE(foglio->HaElemento(id)) << id.toStdString();
                const QRgb atteso = n >= caso.daNormale ? qRgb(192, 192, 192) : qRgb(255, 255, 255);
                // The mask drops the alpha byte, so only red, green and blue are compared.
                EXPECT_EQ(immagine.pixel(test::CentroElemento(*foglio, id)) & 0xffffff, atteso & 0xffffff)
                    << id.toStdString();
            }
    }
}

} // namespace
