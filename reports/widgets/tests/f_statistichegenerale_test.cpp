/*
 * Exercises the window shared by nine kinds of statistic, whose number decides the filters on
 * view, the columns and the checks. A test opens it for one kind, sets the filters through the
 * real controls, runs the elaboration and looks at the grid, the recorded messages, the charts or
 * the Word document. Choosing a company drives the site and department filters, so company, site
 * and department have to be set in that order. Changing a filter after a run throws the results
 * away, and the Word button follows the presence of results.
 */
#include "reports/widgets/f_statistichegenerale.h"
#include "reports/widgets/f_statistichegrafico.h"

#include "core/files/cartelle.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/xmlword.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "reports/widgets/tests/wordditest.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedBarSeries>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Alfa has two sites, Beta one, Gamma none. Two visits of Alfa's department 1.
const QString kArchivioStatistiche = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'STATO_DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (43001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (43002, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'Alfa', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Beta', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'Gamma', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 1, 'Filiale', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 2, 'Sede Beta', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 1, 2, 'Magazzino');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (3, 2, 3, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (1, 1, 1, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (2, 1, 2, 'PIRAS ANNA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (1, 1, 1, 1, '2025-03-01', 'Idoneo');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (2, 1, 1, 1, '2025-04-01', 'idoneo');
)SQL"_qs;

class FinestraStatistiche : public test::ProvaSuArchivio
{
protected:
    // Only the rows are loaded here. The window is built later, by the test, because its kind is
    // fixed at construction.
    void SetUp() override { t.Esegui(kArchivioStatistiche); }

    // Filters are arranged by a second call after the constructor, so a window is ready for use
    // only once both have run. The caller owns it.
    std::unique_ptr<TF_StatisticheGenerale> Apri(int tipo)
    {
        auto f = std::make_unique<TF_StatisticheGenerale>(tipo, nullptr, db());
        EXPECT_TRUE(f->ImpostaFiltriPerTipo());
        return f;
    }
    // ASSERT can't be used in a function that returns a value, so a control that is missing or of
    // another type is reported by name here and comes back as null.
    template<class T> static T *c(TF_StatisticheGenerale &f, const char *nome)
    {
        T *w = f.findChild<T *>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
    // These tests don't call show on the window, so isVisible would be false for every control.
    // isHidden reports whether the control itself was hidden.
    static bool Mostrato(TF_StatisticheGenerale &f, const char *nome) { return !c<QWidget>(f, nome)->isHidden(); }
    // Changing the index emits the combo's change signal, so the window reacts as it does to a
    // user's choice. The text must match in full; an empty text looks for the blank entry. A
    // failed ASSERT ends only this helper, not the test.
    static void Scegli(TF_StatisticheGenerale &f, const char *combo, const QString &testo)
    {
        QComboBox *cb = c<QComboBox>(f, combo);
        const int i = cb->findText(testo);
        ASSERT_GE(i, 0) << combo << " " << testo.toStdString();
        cb->setCurrentIndex(i);
    }
    // The dates are passed on as they are, so a test can set an end before the start.
    static void Periodo(TF_StatisticheGenerale &f, const QDate &da, const QDate &a)
    {
        c<core::TML_DTEdit>(f, "MLDTE_DaDataVis")->ImpostaData(da);
        c<core::TML_DTEdit>(f, "MLDTE_ADataVis")->ImpostaData(a);
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraStatistiche, EachKindShowsAndRequiresItsFilters)
{
    struct Caso {
        int tipo;
        const char *colonna0;
        // The two "obbligatorio" flags stand for the marks beside the filters. The exam has a
        // single flag because, where it is shown, it is also required.
        bool aziendaObbligatoria, periodo, periodoObbligatorio, esame, sitoReparto;
        const char *extra; // the kind's own control, or nullptr
    };
    // The rows are worth reading against each other: kind 8 shows the period without the mark of a
    // required one, kind 7 is the only one without site and department, and kind 3 has no required
    // filter at all.
    const Caso casi[] = {
        {0, "Risultato", true, true, true, true, true, nullptr},
        {1, "Tipo Visita", false, true, true, false, true, "MLChB_TipoVisitaMedica"},
        {2, "Anno", false, false, false, true, true, nullptr},
        {3, "Invalidi", false, false, false, false, true, nullptr},
        {4, "Mansione", true, false, false, false, true, nullptr},
        {5, "Risultato", true, true, true, false, true, "RG_TipoStatNorm"},
        {6, "Risultato", true, true, true, false, true, "MLGB_ConsideraVisita"},
        {7, "Azienda", false, true, true, false, false, nullptr},
        {8, "Tipologia", true, true, false, false, true, nullptr},
    };
    // Every kind is checked against all three controls, so one that belongs to another kind and
    // stays on view is caught too.
    const char *extra[] = {"MLChB_TipoVisitaMedica", "MLGB_ConsideraVisita", "RG_TipoStatNorm"};
    for (const Caso &k : casi) {
        const auto f = Apri(k.tipo);
        const std::string tipo = std::to_string(k.tipo);
        EXPECT_EQ(f->windowTitle(), u"Statistica: "_qs + TitoloStatistica(k.tipo)) << tipo;
        EXPECT_EQ(f->Griglia().TitoliColonne(),
                  (QStringList{QString::fromLatin1(k.colonna0), u"Quantita'"_qs}))
            << tipo;
        EXPECT_EQ(Mostrato(*f, "L_ObblAzienda"), k.aziendaObbligatoria) << tipo;
        EXPECT_EQ(Mostrato(*f, "MLDTE_DaDataVis"), k.periodo) << tipo;
        EXPECT_EQ(Mostrato(*f, "MLDTE_ADataVis"), k.periodo) << tipo;
        EXPECT_EQ(Mostrato(*f, "L_ObblPeriodo"), k.periodoObbligatorio) << tipo;
        EXPECT_EQ(Mostrato(*f, "MLCB_Esame"), k.esame) << tipo;
        EXPECT_EQ(Mostrato(*f, "L_ObblEsame"), k.esame) << tipo;
        EXPECT_EQ(Mostrato(*f, "MLCB_Reparto"), k.sitoReparto) << tipo;
        EXPECT_EQ(Mostrato(*f, "MLCB_Stabilimento"), k.sitoReparto) << tipo;
        // With no company chosen the site combo is disabled in every kind, even in kind 7, where
        // it is also hidden.
        EXPECT_FALSE(c<QWidget>(*f, "MLCB_Stabilimento")->isEnabled()) << tipo;
        EXPECT_FALSE(Mostrato(*f, "SB_Stabilimenti")) << tipo;
        for (const char *e : extra)
            EXPECT_EQ(Mostrato(*f, e), k.extra && std::strcmp(k.extra, e) == 0) << tipo << " " << e;
        EXPECT_FALSE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled()) << tipo;
    }
}

TEST_F(FinestraStatistiche, TheCompanySiteDepartmentCascade)
{
    const auto f = Apri(kStatInvalidi);
    auto *siti = c<QComboBox>(*f, "MLCB_Stabilimento");
    auto *reparti = c<QComboBox>(*f, "MLCB_Reparto");

    // One site: the combo offers it, and the company's departments are listed.
    Scegli(*f, "MLCB_Azienda", u"Beta"_qs);
    EXPECT_TRUE(Mostrato(*f, "MLCB_Stabilimento"));
    EXPECT_TRUE(siti->isEnabled());
    // Beta has one site and the combo two entries, so the site isn't the only thing that can be
    // selected.
    EXPECT_EQ(siti->count(), 2);
    EXPECT_FALSE(Mostrato(*f, "SB_Stabilimenti"));
    EXPECT_TRUE(reparti->isEnabled());
    EXPECT_GE(reparti->findText(u"Uffici"_qs), 0);
    Scegli(*f, "MLCB_Stabilimento", u"Sede Beta"_qs);
    // The parameter holds the site's code from the archive, 3, not its position in the combo.
    EXPECT_EQ(f->Parametri().Stabilimento, 3);

    // Several sites, and none: the several-sites button, no department until sites are chosen.
    for (const QString &azienda : {u"Alfa"_qs, u"Gamma"_qs}) {
        Scegli(*f, "MLCB_Azienda", azienda);
        EXPECT_FALSE(Mostrato(*f, "MLCB_Stabilimento")) << azienda.toStdString();
        EXPECT_TRUE(Mostrato(*f, "SB_Stabilimenti")) << azienda.toStdString();
        EXPECT_TRUE(Mostrato(*f, "MLE_Stabilimenti")) << azienda.toStdString();
        // Alfa does have departments, but with two sites they stay out of the list until the sites
        // are known.
        EXPECT_EQ(reparti->count(), 0) << azienda.toStdString();
        // Site 3 of Beta was selected just before, so the 0 shows that a change of company drops
        // the earlier site.
        EXPECT_EQ(f->Parametri().Stabilimento, 0);
        EXPECT_TRUE(f->Parametri().Stabilimenti.isEmpty());
    }
    // The loop ended on Gamma, which has no sites, so Alfa has to be chosen again before its sites
    // are set.
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    // Two calls in a row tell replacing from adding: if the second choice were added to the first,
    // the list below would be 1 and 2.
    f->ImpostaStabilimentiScelti({{u"Sede"_qs, 1}, {u"Filiale"_qs, 2}});
    f->ImpostaStabilimentiScelti({{u"Filiale"_qs, 2}});
    EXPECT_EQ(c<QLineEdit>(*f, "MLE_Stabilimenti")->text(), u"Filiale"_qs) << "only the second choice";
    EXPECT_EQ(f->Parametri().Stabilimenti, QList<int>{2});
    // Departments follow the chosen sites: Magazzino belongs to site 2, Produzione to site 1,
    // which the second choice left out.
    EXPECT_GE(reparti->findText(u"Magazzino"_qs), 0);
    EXPECT_LT(reparti->findText(u"Produzione"_qs), 0);

    // No company: everything disabled again.
    Scegli(*f, "MLCB_Azienda", QString());
    // The single-site combo takes the place of the several-sites button again, but disabled and
    // empty, as when the window was opened.
    EXPECT_TRUE(Mostrato(*f, "MLCB_Stabilimento"));
    EXPECT_FALSE(siti->isEnabled());
    EXPECT_EQ(siti->count(), 0);
    EXPECT_FALSE(reparti->isEnabled());
    EXPECT_FALSE(Mostrato(*f, "SB_Stabilimenti"));
    EXPECT_TRUE(f->Parametri().Stabilimenti.isEmpty());
}

TEST_F(FinestraStatistiche, TheChecksListEveryMissingItemInOneMessage)
{
    const auto f = Apri(kStatRisultatiVisite);
    f->PSB_ElaboraClick();
    // This kind requires company, period and exam, and the message lists them in that order.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dati non impostati correttamente:\r\n\r\n* Selezionare un'azienda\r\n"
                                            "* Periodo non impostato correttamente\r\n* Selezionata un esame\r\n"_qs});
    messaggi.Pulisci();
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    Scegli(*f, "MLCB_Esame", u"VISITA MEDICA"_qs);
    // Company and exam are now valid, so the reversed dates are the only thing left to refuse.
    Periodo(*f, QDate(2025, 12, 31), QDate(2025, 1, 1));
    f->PSB_ElaboraClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Dati non impostati correttamente:\r\n\r\n* Periodo non impostato correttamente\r\n"_qs})
        << "an end before the start is refused";

    // The optional period of kind 8 is refused only when reversed.
    const auto v = Apri(kStatVaccinazioni);
    // The company is required for this kind as well; once it is set, the two checks below depend
    // on the period alone.
    Scegli(*v, "MLCB_Azienda", u"Alfa"_qs);
    messaggi.Pulisci();
    // Both dates are still empty here, and that is accepted.
    EXPECT_TRUE(v->ControllaDati());
    Periodo(*v, QDate(2025, 12, 31), QDate(2025, 1, 1));
    EXPECT_FALSE(v->ControllaDati());
}

TEST_F(FinestraStatistiche, ResultsShowTheTotalAndAnyFilterChangeClearsThem)
{
    const auto f = Apri(kStatRisultatiVisite);
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    Scegli(*f, "MLCB_Esame", u"VISITA MEDICA"_qs);
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    f->PSB_ElaboraClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The archive holds 'Idoneo' and 'idoneo' for the two visits. They differ only in case, so
    // they are counted in one row, with quantity 2.
    ASSERT_EQ(f->Griglia().rowCount(), 1);
    EXPECT_EQ(f->Griglia().Testo(0, 0), u"Idoneo"_qs);
    EXPECT_EQ(f->Griglia().Testo(0, 1), u"2"_qs);
    EXPECT_EQ(c<QLabel>(*f, "L_VisiteTotali")->text(), u"Visite: 2"_qs);
    EXPECT_TRUE(Mostrato(*f, "P_VisiteTotali"));
    EXPECT_TRUE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled());

    // No new run follows this change: the choice alone must empty the grid, hide the total and
    // disable the Word button.
    Scegli(*f, "MLCB_Esame", u"AUDIOMETRIA"_qs);
    EXPECT_FALSE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled());
    EXPECT_TRUE(f->Griglia().RigaVuota(0));
    // A cleared grid keeps one blank row, so the emptiness is checked on the row and not on the
    // count.
    EXPECT_EQ(f->Griglia().rowCount(), 1);
    EXPECT_FALSE(Mostrato(*f, "P_VisiteTotali"));

    // There is no audiometry in the archive, so this run passes the checks and finds nothing. It
    // gives a message and leaves the Word button disabled.
    f->PSB_ElaboraClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna risultato trovato con i dati impostati a video."_qs});
    EXPECT_FALSE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled());
}

TEST_F(FinestraStatistiche, TheChartImagesOpenThePieAndTheBars)
{
    const auto f = Apri(kStatRisultatiVisite);
    // The chart images appear only when there are results to draw.
    EXPECT_FALSE(Mostrato(*f, "I_GraficoTorta"));
    EXPECT_FALSE(Mostrato(*f, "I_GraficoIstogramma"));
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    Scegli(*f, "MLCB_Esame", u"VISITA MEDICA"_qs);
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    ASSERT_TRUE(f->Elabora());
    for (const char *immagine : {"I_GraficoTorta", "I_GraficoIstogramma"}) {
        ASSERT_TRUE(Mostrato(*f, immagine));
        // Start values that no chart window would give: if none opens, the type stays -1 and the
        // title empty, and the checks below fail.
        int tipo = -1;
        QString titolo;
        int barre = 0;
        // The click further down doesn't return while the modal chart window is open. The timer is
        // therefore queued first and fires inside that window's event loop, where it copies what
        // the test needs and closes the window so that the click can return.
        QTimer::singleShot(0, [&] {
            if (auto *g = qobject_cast<TF_StatisticheGrafico *>(QApplication::activeModalWidget())) {
                tipo = g->TipoGrafico();
                titolo = g->windowTitle();
                // The bar series is asked for only when the window shows bars; the pie leaves the
                // count at 0.
                barre = g->TipoGrafico() == kGraficoBarre ? int(g->Series_Istogramma()->count()) : 0;
                g->accept();
            }
        });
        c<QToolButton>(*f, immagine)->click();
        EXPECT_EQ(titolo, u"Grafico Statistiche: Risultati delle Visite effettuate (VISITA MEDICA)"_qs) << immagine;
        EXPECT_EQ(tipo, std::strcmp(immagine, "I_GraficoTorta") == 0 ? kGraficoTorta : kGraficoBarre);
        if (tipo == kGraficoBarre) {
            // Both visits have the same result, so there is one set of bars.
            EXPECT_EQ(barre, 1);
        }
    }
}

TEST_F(FinestraStatistiche, ThePreExistingConditionsTableBySexOrByBand)
{
    const auto f = Apri(kStatNormopatologie);
    EXPECT_TRUE(Mostrato(*f, "I_Normop"));
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    // No pre-existing condition was inserted, and still the run succeeds: unlike the other
    // statistics, an empty archive doesn't mean an empty result here.
    ASSERT_TRUE(f->Elabora()) << "the table always has its rows";
    EXPECT_EQ(f->Griglia().TitoliColonne(), (QStringList{u"Sesso"_qs, u"Quantita'"_qs}));
    EXPECT_EQ(f->Griglia().Testo(1, 0), u"Femmina"_qs);
    EXPECT_FALSE(Mostrato(*f, "I_GraficoTorta")) << "no pie for the conditions";
    EXPECT_TRUE(Mostrato(*f, "I_GraficoIstogramma"));
    // The radio button counts as a filter: it drops the table by sex, and a new run is needed to
    // get the one by seniority.
    c<QRadioButton>(*f, "RB_Anzianita")->setChecked(true);
    EXPECT_FALSE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled());
    ASSERT_TRUE(f->Elabora());
    // By band the sexes become columns, so the grid goes from two columns to three.
    EXPECT_EQ(f->Griglia().TitoliColonne(), (QStringList{u"Anz. Lav."_qs, u"Maschi"_qs, u"Femmine"_qs}));
    EXPECT_EQ(f->Griglia().rowCount(), 7);
    EXPECT_EQ(f->Griglia().Testo(6, 0), u">= 31 anni"_qs);
}

TEST_F(FinestraStatistiche, AFailingQueryIsToldWithTheStatisticAndTheCursorComesBack)
{
    const auto f = Apri(kStatInfortuni);
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    // With its table gone the query must fail after the checks have passed, which is the path
    // under test.
    t.Esegui(u"DROP TABLE VIS_INFORTUNI"_qs);
    EXPECT_FALSE(f->Elabora());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi()[0], u"Errore nel calcolo della statistica \"Infortuni\"."_qs);
    // A null pointer means that no override cursor is left. A run that returned early without
    // restoring it would leave the whole application with a busy cursor.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(c<QToolButton>(*f, "PSB_ApriInWord")->isEnabled());
}

TEST_F(FinestraStatistiche, TheWordDocumentCarriesTheTitleAndTheFilterLines)
{
    test::WordDiProva word;

    const auto f = Apri(kStatRisultatiVisite);
    // Beta and its department are chosen first and then abandoned, so the document has to carry
    // the filters in force at the run, not the first ones picked.
    Scegli(*f, "MLCB_Azienda", u"Beta"_qs);
    Scegli(*f, "MLCB_Reparto", u"Uffici"_qs);
    Scegli(*f, "MLCB_Azienda", u"Alfa"_qs);
    // Alfa has two sites, so its department list is empty until this call; Produzione can be
    // picked only afterwards.
    f->ImpostaStabilimentiScelti({{u"Sede"_qs, 1}});
    Scegli(*f, "MLCB_Reparto", u"Produzione"_qs);
    Scegli(*f, "MLCB_Esame", u"VISITA MEDICA"_qs);
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    ASSERT_TRUE(f->Elabora());
    f->PSB_ApriInWordClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    documents::TDocumentoWord d;
    ASSERT_TRUE(d.Apri(core::GetCartellaTemp() + u"Risultati delle Visite effettuate.docx"_qs));
    // The text of the whole body is searched, because here only the presence of the lines matters;
    // the layout is checked below on the single rows.
    const QString testo = documents::word::TestoNodo(d.Corpo());
    for (const QString &atteso : {u"Statistica Risultati delle Visite effettuate"_qs, u"Azienda: Alfa"_qs,
                                  u"Reparto: Produzione"_qs, u"Periodo: Dal 01/01/2025 al 31/12/2025"_qs,
                                  u"Esame: VISITA MEDICA"_qs, u"Risultato"_qs, u"Quantita'"_qs, u"Idoneo"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << "\n" << testo.toStdString();
    // The title bold, size 10 and centred over every column, the filters in one merged row below.
    const pugi::xml_node titolo =
        d.Corpo().select_node(".//w:tr[w:tc//w:t[starts-with(., 'Statistica ')]]").node();
    // The row is found by the start of its text. Without it the checks that follow would read
    // empty nodes, so the test stops here.
    ASSERT_TRUE(titolo);
    const pugi::xml_node cella = titolo.child("w:tc");
    EXPECT_FALSE(cella.next_sibling("w:tc"));
    // This statistic has two columns, so the single cell has to span 2.
    EXPECT_EQ(cella.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(), f->Griglia().columnCount());
    EXPECT_STREQ(cella.child("w:p").child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_TRUE(cella.select_node(".//w:rPr/w:b"));
    // The size is in half points: 20 is size 10.
    EXPECT_EQ(cella.select_node(".//w:rPr/w:sz").node().attribute("w:val").as_int(), 20);
    const pugi::xml_node filtri = titolo.next_sibling("w:tr");
    EXPECT_FALSE(filtri.child("w:tc").next_sibling("w:tc"));
    EXPECT_EQ(filtri.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(),
              f->Griglia().columnCount());
    EXPECT_TRUE(documents::word::TestoNodo(filtri).contains(u"Azienda: Alfa"_qs));
    EXPECT_TRUE(documents::word::TestoNodo(filtri).contains(u"Esame: VISITA MEDICA"_qs));
    // The title and filter rows belong to the document alone: the grid still has the one "Idoneo"
    // row.
    EXPECT_EQ(f->Griglia().rowCount(), 1) << "the grid on screen keeps its rows";
}

} // namespace
