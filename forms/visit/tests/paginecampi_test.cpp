// The field pages that are classes of their own (nasal disorders, night work, CECA, COVID,
// emergency staff, vestibular, return from abroad, ionising radiation): what they show of
// their module's record, what they store back into it, and when they tell of a change.

#include "core/base/conversioni.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/pagine/paginaaudiometria.h"
#include "forms/visit/pagine/paginaceca.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/pagine/paginadisturbinasali.h"
#include "forms/visit/pagine/paginalavoronotturno.h"
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"
#include "forms/visit/pagine/paginatestdroghe.h"
#include "forms/visit/pagine/paginavestibolare.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/moduliesame.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Controllo;

namespace {

constexpr int kEsameModuli = 121;

class PagineCampiTest : public test::ProvaVisita
{
protected:
    PagineCampiTest()
    {
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_DIST_NASALI, QUELAVNOT, "
                 u"RIE_TRA, CECA, COVID, QUEST_AGE, VESTIBOLARE) VALUES (9041, 'ESAMI', 121, 'NASO NOTTE TRASFERTA', "
                 u"'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S');"_qs);
    }
    // The visit with its module's row as given.
    std::unique_ptr<TF_Visita> ApriConModulo(const QString &colonne, const QString &valori,
                                             const QString &tabella = u"VIS_DIS_NAS"_qs)
    {
        const int codice = NuovaVisita(kEsameModuli);
        t.Esegui(u"INSERT INTO %1 (COD_VIS, COD_AZI, %3) VALUES (%2, 1, %4);"_qs.arg(tabella).arg(codice).arg(colonne,
                                                                                                              valori));
        m_visita = Visita(codice);
        return Apri(*m_visita);
    }
    core::TMyRecord &Modulo(TF_Visita &f, records::ModuloEsame m = records::ModuloEsame::DisNasali)
    {
        return *f.Liste().Modulo(m);
    }

    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(PagineCampiTest, ShowsTheModuleAndStoresTheAnswersBackIntoIt)
{
    // Stored as the record writes them: "Sì" of the yes/no list, the disorders' list's code 2.
    auto f = ApriConModulo(u"INT_CHI_NAS, PER_SAN_NAS, INT_CHI_ANN, NOTE"_qs,
                           u"'S', '%1', 2001, 'setto deviato'"_qs.arg(core::ConvertiDisturbiNasaliInCodice(2)));
    auto *pagina = Controllo<PaginaDisturbiNasali>(*f, u"TS_QuestDistNasali"_qs);
    EXPECT_EQ(Controllo<core::TML_ComboBox>(*f, u"MLCB_IntChiNas"_qs)->currentData().toInt(), 1);
    EXPECT_EQ(Controllo<core::TML_ComboBox>(*f, u"MLCB_PerSanNaso"_qs)->currentData().toInt(), 2);
    // The fields the window's map builds on the page are the page's too.
    EXPECT_EQ(Controllo<QLineEdit>(*pagina, u"MLE_IntChiAnno"_qs)->text(), u"2001"_qs);
    EXPECT_EQ(Controllo<QLineEdit>(*pagina, u"MLE_NoteQDN"_qs)->text(), u"setto deviato"_qs);

    // "Tutti No", then the page into the record: every answer "No", the rest as typed.
    Controllo<QToolButton>(*pagina, u"SB_SetDefQuestDistNasali"_qs)->click();
    Controllo<QLineEdit>(*pagina, u"MLE_NoteQDN"_qs)->setText(u"nulla"_qs);
    EXPECT_EQ(pagina->Memorizza(f->Liste(), f->Visita()), QString());
    const core::TMyRecord &r = Modulo(*f);
    for (const char16_t *colonna : {u"INT_CHI_NAS", u"TRA_NAS_INT", u"UTI_FAR_NAS", u"TUM_GEN_SUP", u"MAL_TES_FRO"})
        EXPECT_EQ(r.ValoreColonna(QString::fromUtf16(colonna)).toInt(), 2) << QString::fromUtf16(colonna).toStdString();
    for (const char16_t *colonna : {u"PER_SAN_NAS", u"RES_BEN_NAS", u"SEN_MEN_ODO", u"SEN_FORMICO"})
        EXPECT_EQ(r.ValoreColonna(QString::fromUtf16(colonna)).toInt(), 3) << QString::fromUtf16(colonna).toStdString();
    EXPECT_EQ(r.ValoreColonna(u"INT_CHI_ANN"_qs).toInt(), 2001);
    EXPECT_EQ(r.ValoreColonna(u"NOTE"_qs).toString(), u"nulla"_qs);
}

TEST_F(PagineCampiTest, TheNasalYearsTakeDigitsOnlyOnThePageOfItsOwn)
{
    PaginaDisturbiNasali pagina(nullptr);
    for (const char16_t *nome : {u"MLE_IntChiAnno", u"MLE_TraNasAnno"}) {
        auto *anno = Controllo<QLineEdit>(pagina, QString::fromUtf16(nome));
        QTest::keyClicks(anno, u"19a9-"_qs);
        EXPECT_EQ(anno->text(), u"199"_qs) << QString::fromUtf16(nome).toStdString();
    }
}

TEST_F(PagineCampiTest, TellsOfTheUsersChangesNotOfItsShowing)
{
    auto f = ApriConModulo(u"INT_CHI_NAS, NOTE"_qs, u"'S', 'a'"_qs);
    auto *pagina = Controllo<PaginaDisturbiNasali>(*f, u"TS_QuestDistNasali"_qs);
    QSignalSpy modificata(pagina, &PaginaCampi::Modificata);
    // Shown again after the record changed: the controls follow, without a change told.
    (void)Modulo(*f).ImpostaValoreColonna(u"INT_CHI_NAS"_qs, 2);
    (void)Modulo(*f).ImpostaValoreColonna(u"NOTE"_qs, u"b"_qs);
    pagina->Mostra(f->Liste(), f->Visita());
    EXPECT_EQ(Controllo<core::TML_ComboBox>(*f, u"MLCB_IntChiNas"_qs)->currentData().toInt(), 2);
    EXPECT_EQ(modificata.count(), 0);
    for (const auto &cambia : std::initializer_list<std::function<void()>>{
             [&] { Controllo<QToolButton>(*pagina, u"SB_SetDefQuestDistNasali"_qs)->click(); },
             [&] { Controllo<QLineEdit>(*pagina, u"MLE_IntChiAnno"_qs)->setText(u"1999"_qs); },
             [&] { Controllo<QLineEdit>(*pagina, u"MLE_NoteQDN"_qs)->setText(u"c"_qs); }}) {
        modificata.clear();
        cambia();
        EXPECT_GE(modificata.count(), 1);
    }
}

TEST_F(PagineCampiTest, NightWorkAnsweredAllNoIsStoredAsNo)
{
    auto f = ApriConModulo(u"CAR_ISC, DIA_MIS"_qs, u"'S', 'N'"_qs, u"VIS_QUE_NOT"_qs);
    auto *pagina = Controllo<PaginaLavoroNotturno>(*f, u"TS_QueLavNot"_qs);
    EXPECT_TRUE(Controllo<QCheckBox>(*pagina, u"MLChB_CarIsc_Si"_qs)->isChecked());
    EXPECT_TRUE(Controllo<QCheckBox>(*pagina, u"MLChB_DiaMis_No"_qs)->isChecked());
    Controllo<QToolButton>(*pagina, u"SB_QueNot_TuttiNo"_qs)->click();
    EXPECT_FALSE(Controllo<QCheckBox>(*pagina, u"MLChB_CarIsc_Si"_qs)->isChecked());
    EXPECT_EQ(pagina->Memorizza(f->Liste(), f->Visita()), QString());
    const core::TMyRecord &r = Modulo(*f, records::ModuloEsame::QueLavNot);
    // The first, the one stored "No" and the last question.
    for (const char16_t *colonna : {u"CAR_ISC", u"DIA_MIS", u"DIA_MNI"})
        EXPECT_EQ(r.ValoreColonna(QString::fromUtf16(colonna)).toInt(), 2) << QString::fromUtf16(colonna).toStdString();
}

// A yes/no pair holds one answer: a click on one box unticks its twin, on CECA's page,
// COVID's and the audiological card's alike, and the pair stores as the user left it; CECA's "Tutti No" answers all.
TEST_F(PagineCampiTest, PairsHoldOneAnswerAndCecaAnswersAllNo)
{
    auto f = ApriConModulo(u"TOS_ALZ, TOS_ETA, NOT_CEC"_qs, u"'N', 40, 'tosse'"_qs, u"VIS_CECA"_qs);
    auto *ceca = Controllo<PaginaCeca>(*f, u"TS_CECA"_qs);
    auto *covid = Controllo<PaginaCampi>(*f, u"TS_Covid"_qs);
    auto *age = Controllo<PaginaCampi>(*f, u"TS_Quest_AGE"_qs);
    auto *scheda = Controllo<PaginaCampi>(*f, u"TS_SchedaAudiologica"_qs);
    EXPECT_TRUE(Controllo<QCheckBox>(*ceca, u"MLChB_TOS_ALZ_No"_qs)->isChecked());
    EXPECT_EQ(Controllo<QLineEdit>(*ceca, u"MLE_TOS_ETA"_qs)->text(), u"40"_qs);
    EXPECT_EQ(Controllo<QPlainTextEdit>(*ceca, u"MLM_NOT_CEC"_qs)->toPlainText(), u"tosse"_qs);
    struct Coppia {
        PaginaCampi *pagina;
        const char16_t *si, *no;
    };
    for (const Coppia &c : {Coppia{ceca, u"MLChB_TOS_ALZ_Si", u"MLChB_TOS_ALZ_No"},
                            Coppia{ceca, u"MlChB_ASM_MED_Si", u"MlChB_ASM_MED_No"},
                            Coppia{covid, u"MLChB_Igg_Pos", u"MLChB_Igg_Neg"},
                            Coppia{scheda, u"MLChB_EspFru_SI", u"MLChB_EspFru_NO"},
                            Coppia{scheda, u"MlChB_EspAgo_SI", u"MlChB_EspAgo_NO"},
                            Coppia{age, u"MLChB_MaiSve_Si", u"MLChB_MaiSve_No"},
                            // Fit and not fit, whose names share no "_Si"/"_No", are one answer too.
                            Coppia{age, u"MLChB_IdoneoAge", u"MLChB_NonIdoneoAge"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.si).toStdString());
        auto *si = Controllo<QCheckBox>(*c.pagina, QString::fromUtf16(c.si));
        auto *no = Controllo<QCheckBox>(*c.pagina, QString::fromUtf16(c.no));
        no->setChecked(true);
        si->click();
        EXPECT_TRUE(si->isChecked());
        EXPECT_FALSE(no->isChecked());
        no->click();
        EXPECT_FALSE(si->isChecked());
        // Unticking leaves the pair unanswered.
        no->click();
        EXPECT_FALSE(si->isChecked() || no->isChecked());
        si->click();
    }
    EXPECT_EQ(covid->Memorizza(f->Liste(), f->Visita()), QString());
    EXPECT_EQ(Modulo(*f, records::ModuloEsame::Covid).ValoreColonna(u"IGG"_qs).toInt(), 1);
    EXPECT_EQ(age->Memorizza(f->Liste(), f->Visita()), QString());
    for (const char16_t *colonna : {u"MAI_SVE", u"IDONEO"})
        EXPECT_EQ(Modulo(*f, records::ModuloEsame::QuestionarioAGE).ValoreColonna(QString::fromUtf16(colonna)).toInt(),
                  1)
            << QString::fromUtf16(colonna).toStdString();

    Controllo<QToolButton>(*ceca, u"I_CecaTuttoNo"_qs)->click();
    EXPECT_EQ(ceca->Memorizza(f->Liste(), f->Visita()), QString());
    const core::TMyRecord &r = Modulo(*f, records::ModuloEsame::Ceca);
    for (const char16_t *colonna : {u"TOS_ALZ", u"ASM_MED", u"FUM_ABI"})
        EXPECT_EQ(r.ValoreColonna(QString::fromUtf16(colonna)).toInt(), 2) << QString::fromUtf16(colonna).toStdString();
    EXPECT_EQ(r.ValoreColonna(u"TOS_ETA"_qs).toInt(), 40);
}

// A plain field page, the generic class itself: the return from abroad.
TEST_F(PagineCampiTest, TheReturnFromAbroadIsShownAndStoredByTheFieldPage)
{
    auto f = ApriConModulo(u"NAZIONE, DT_INIZ, NOTE"_qs, u"'Francia', '02/01/2024', 'nulla'"_qs, u"VIS_RIE_TRA"_qs);
    auto *pagina = Controllo<PaginaCampi>(*f, u"TS_RieTra"_qs);
    EXPECT_EQ(Controllo<QLineEdit>(*pagina, u"MLE_NazioneTrasferta"_qs)->text(), u"Francia"_qs);
    EXPECT_EQ(Controllo<core::TML_DTEdit>(*pagina, u"MLDTE_DataInizioTrasferta"_qs)->LeggiData(), QDate(2024, 2, 1));
    Controllo<QLineEdit>(*pagina, u"MLE_NazioneTrasferta"_qs)->setText(u"Spagna"_qs);
    EXPECT_EQ(pagina->Memorizza(f->Liste(), f->Visita()), QString());
    const core::TMyRecord &r = *f->Liste().RieTra();
    EXPECT_EQ(r.ValoreColonna(u"NAZIONE"_qs).toString(), u"Spagna"_qs);
    EXPECT_EQ(r.ValoreColonna(u"DT_INIZ"_qs).toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(r.ValoreColonna(u"NOTE"_qs).toString(), u"nulla"_qs);
}

// The vestibular page keeps its fields on two tabs: the findings, trimmed when stored, with
// the button of their usual values, and the history's answers, stored as they stand.
TEST_F(PagineCampiTest, VestibularFindingsAndAnswersStandOnTheirTabs)
{
    auto f = ApriConModulo(u"ANA_VES, PER_EQUI, INDICAZ"_qs, u"' silente ', 'Sì', 'indicata'"_qs, u"VIS_VEST"_qs);
    auto *pagina = Controllo<PaginaVestibolare>(*f, u"TS_Vestibolare"_qs);
    const QWidget &esame = *Controllo<QWidget>(*pagina, u"TS_Vestibolare1"_qs);
    const QWidget &anamnesi = *Controllo<QWidget>(*pagina, u"TS_Vestibolare2"_qs);
    EXPECT_EQ(Controllo<QLineEdit>(esame, u"MLE_AnaVes"_qs)->text(), u" silente "_qs);
    EXPECT_EQ(Controllo<QLineEdit>(anamnesi, u"MLE_SoffertoSoffreVertigini"_qs)->text(), u"Sì"_qs);
    Controllo<QPlainTextEdit>(esame, u"MLM_ConclusioniVestibolare"_qs);

    Controllo<QToolButton>(esame, u"I_SetDefVestibolare"_qs)->click();
    EXPECT_EQ(Controllo<QLineEdit>(esame, u"MLE_TesFuk"_qs)->text(), u"Senza prevalenza di lato"_qs);
    Controllo<QLineEdit>(esame, u"MLE_AnaVes"_qs)->setText(u"  mossa  "_qs);
    Controllo<QLineEdit>(anamnesi, u"MLE_DurataVertigine"_qs)->setText(u" Minuti "_qs);
    EXPECT_EQ(pagina->Memorizza(f->Liste(), f->Visita()), QString());
    const core::TMyRecord &r = Modulo(*f, records::ModuloEsame::Vestibolare);
    EXPECT_EQ(r.ValoreColonna(u"ANA_VES"_qs).toString(), u"mossa"_qs);
    EXPECT_EQ(r.ValoreColonna(u"CONCLUS"_qs).toString(), u"Nulla da segnalare al controllo odierno"_qs);
    EXPECT_EQ(r.ValoreColonna(u"DUR_VERT"_qs).toString(), u" Minuti "_qs);
    // The indication has no field: the page leaves it as stored.
    EXPECT_EQ(r.ValoreColonna(u"INDICAZ"_qs).toString(), u"indicata"_qs);

    // One installation shows the history, the others the examination with its button.
    const auto *schede = Controllo<QTabWidget>(*pagina, u"PageControl2"_qs);
    for (const bool conAnamnesi : {true, false}) {
        pagina->MostraScheda(conAnamnesi);
        EXPECT_EQ(schede->isTabVisible(0), !conAnamnesi);
        EXPECT_EQ(schede->isTabVisible(1), conAnamnesi);
        EXPECT_EQ(Controllo<QToolButton>(esame, u"I_SetDefVestibolare"_qs)->isVisibleTo(&esame), !conAnamnesi);
    }
}

// The radiation worker's judgement is a list over the stored letters: each letter shows as its
// answer and goes back as it came; an unknown letter shows no answer and stores none.
TEST_F(PagineCampiTest, TheRadiationJudgementShowsAndStoresItsLetter)
{
    const struct {
        const char *lettera;
        QString testo, memorizzata;
    } casi[] = {
        {"I", u"Idoneo"_qs, u"I"_qs},
        {"C", u"Idoneo con le seguenti condizioni"_qs, u"C"_qs},
        {"N", u"Non idoneo"_qs, u"N"_qs},
        {"X", QString(), QString()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lettera);
        auto f = ApriConModulo(u"IDONEITA, IRR_EXT_TIP, PER_RIF"_qs, u"'%1', 'P', '2023'"_qs.arg(QLatin1String(c.lettera)),
                               u"VIS_RAD_ION"_qs);
        auto *pagina = Controllo<PaginaRadiazioniIonizzanti>(*f, u"TS_RadiazioniIonizzanti"_qs);
        pagina->Mostra(f->Liste(), f->Visita());
        auto *idoneita = Controllo<QComboBox>(*pagina, u"MLCB_IdoneitaRI"_qs);
        EXPECT_EQ(idoneita->count(), 4);
        EXPECT_EQ(idoneita->currentText(), c.testo);
        EXPECT_TRUE(Controllo<QAbstractButton>(*pagina, u"RB_IrradiazioneEsternaPartiDelCorpo"_qs)->isChecked());
        EXPECT_EQ(Controllo<QLineEdit>(*pagina, u"MLE_Periodo"_qs)->text(), u"2023"_qs);
        EXPECT_EQ(pagina->Memorizza(f->Liste(), f->Visita()), QString());
        const core::TMyRecord &r = *f->Liste().RadIon();
        EXPECT_EQ(r.ValoreColonna(u"IDONEITA"_qs).toString(), c.memorizzata);
        EXPECT_EQ(r.ValoreColonna(u"IRR_EXT_TIP"_qs).toString(), u"P"_qs);
    }
}

// The pages that lay their own controls out build the map fields they lack themselves, out of
// any window: each field into the page's own box, the ear wax's boxes answering together on
// the audiometry page.
TEST(PagineConCampiMancanti, EachPageBuildsTheMapFieldsItLacks)
{
    PaginaDatiVisita generale(nullptr);
    PaginaAudiometria audiometria(nullptr);
    PaginaTestDroghe droghe(nullptr);
    const struct {
        PaginaCampi *pagina;
        const char *riquadro;
        std::vector<const char16_t *> campi;
    } casi[] = {
        {&generale, "TS_DatiVisita_Campi", {u"MLChB_Fatturabile", u"MLCHB_NoScadenziario", u"MLE_DroLab"}},
        {&audiometria, "TS_Audiometria_Campi", {u"MLRB_RaffreddoreSi", u"MLChB_TappoCerumeNo", u"MLM_AudioDiagnosi"}},
        {&droghe, "TS_TD_TestRapido_Campi", {u"MLE_QtUrina", u"MLM_Dichiarazioni"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.riquadro);
        c.pagina->CostruisciCampiMancanti(*c.pagina);
        auto *riquadro = Controllo<QWidget>(*c.pagina, QString::fromLatin1(c.riquadro));
        for (const char16_t *nome : c.campi)
            EXPECT_TRUE(riquadro->isAncestorOf(Controllo<QWidget>(*c.pagina, QString::fromUtf16(nome))))
                << QString::fromUtf16(nome).toStdString();
    }
    // The invoice label, hidden until a billed visit shows.
    EXPECT_TRUE(Controllo<QLabel>(generale, u"L_EstremiFattura"_qs)->isHidden());

    auto *no = Controllo<QCheckBox>(audiometria, u"MLChB_TappoCerumeNo"_qs);
    auto *dx = Controllo<QCheckBox>(audiometria, u"MLChB_TappoCerumeSiDx"_qs);
    auto *sx = Controllo<QCheckBox>(audiometria, u"MLChB_TappoCerumeSiSx"_qs);
    dx->click();
    sx->click();
    no->click();
    EXPECT_FALSE(dx->isChecked() || sx->isChecked());
    sx->click();
    EXPECT_FALSE(no->isChecked());
}

// The visit's type chosen in the header shows the radiation page's period of reference for a
// periodic or extraordinary visit only, its previous exposures for a preventive one only.
TEST_F(PagineCampiTest, TheRadiationPageFollowsTheVisitType)
{
    auto f = ApriConModulo(u"PER_RIF"_qs, u"'2023'"_qs, u"VIS_RAD_ION"_qs);
    auto *pagina = Controllo<PaginaRadiazioniIonizzanti>(*f, u"TS_RadiazioniIonizzanti"_qs);
    auto *tipo = Controllo<QComboBox>(*f, u"MLCB_TipoVisita"_qs);
    const struct {
        const char *tipo;
        bool periodo, esposizioni;
    } casi[] = {{"Preventiva", false, true}, {"Periodica", true, false}, {"Straordinaria", true, false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        const int i = tipo->findText(QString::fromLatin1(c.tipo));
        ASSERT_GE(i, 0);
        tipo->setCurrentIndex(i);
        emit tipo->activated(i);
        EXPECT_EQ(Controllo<QWidget>(*pagina, u"MLE_Periodo"_qs)->isVisibleTo(pagina), c.periodo);
        EXPECT_EQ(Controllo<QWidget>(*pagina, u"MLChB_EsposizioniPrecedentiRI"_qs)->isVisibleTo(pagina), c.esposizioni);
        EXPECT_EQ(Controllo<QWidget>(*pagina, u"MLM_EsposizioniPrecedenti"_qs)->isVisibleTo(pagina), c.esposizioni);
    }
}

} // namespace
