#include "core/base/imc.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/tests/dati_visita.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;
using test::Scegli;

namespace {

class VincoliVisita : public test::ProvaVisita
{
protected:
    std::unique_ptr<TF_Visita> ApriVisitaMedica(int tipoVisita = 2)
    {
        m_visita = Visita(NuovaVisita(kVisitaMedica, 10, tipoVisita));
        return Apri(*m_visita);
    }
    template<class W> static W *C(const TF_Visita &f, const char16_t *nome)
    {
        W *w = f.findChild<W *>(QString::fromUtf16(nome));
        EXPECT_NE(w, nullptr) << QString::fromUtf16(nome).toStdString();
        return w;
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(VincoliVisita, AssessmentBoxesEnableTheirFitnessBoxes)
{
    auto f = ApriVisitaMedica();
    auto *accTox = C<QCheckBox>(*f, u"MLChB_AccSanTox");
    auto *ido = C<QCheckBox>(*f, u"MLChB_IdoTox");
    auto *nonIdo = C<QCheckBox>(*f, u"MLChB_NonIdoTox");
    auto *giorni = C<QLineEdit>(*f, u"MLE_GgNonIdoTox");
    EXPECT_FALSE(ido->isEnabled());
    EXPECT_FALSE(nonIdo->isEnabled());
    accTox->click();
    ASSERT_TRUE(ido->isEnabled());
    EXPECT_TRUE(nonIdo->isEnabled());
    nonIdo->click();
    giorni->setText(u"15"_qs);
    ido->click();
    EXPECT_FALSE(nonIdo->isChecked());
    EXPECT_EQ(giorni->text(), u"0"_qs);
    giorni->setText(u"15"_qs);
    nonIdo->click();
    EXPECT_FALSE(ido->isChecked());
    EXPECT_EQ(giorni->text(), u"15"_qs) << "\"Non idoneo\" keeps the days";
    accTox->click();
    EXPECT_FALSE(nonIdo->isChecked());
    EXPECT_FALSE(nonIdo->isEnabled());
    EXPECT_EQ(giorni->text(), u"0"_qs);

    auto *accAlcol = C<QCheckBox>(*f, u"MLChB_AccSanAlcol");
    auto *idoAlcol = C<QCheckBox>(*f, u"MLChB_IdoAlcol");
    auto *nonIdoAlcol = C<QCheckBox>(*f, u"MLChB_NonIdoAlcol");
    accAlcol->click();
    idoAlcol->click();
    nonIdoAlcol->click();
    EXPECT_FALSE(idoAlcol->isChecked());
    accAlcol->click();
    EXPECT_FALSE(nonIdoAlcol->isChecked());
    EXPECT_FALSE(idoAlcol->isEnabled());
    accAlcol->click();
    EXPECT_TRUE(idoAlcol->isEnabled());
    EXPECT_FALSE(idoAlcol->isChecked());
}

TEST_F(VincoliVisita, DetailFieldsShowOnlyForYes)
{
    auto f = ApriVisitaMedica();
    for (const auto &[lista, dettaglio] :
         {std::pair{f->ui.MLCB_DisEle, u"MLE_DesDisEle"}, std::pair{f->ui.MLCB_UsoDroghe, u"MLE_DettDroghe"}}) {
        auto *campo = C<QLineEdit>(*f, dettaglio);
        Scegli(lista, 1);
        EXPECT_TRUE(test::Visibile(campo));
        campo->setText(u"pacemaker"_qs);
        Scegli(lista, 2);
        EXPECT_FALSE(test::Visibile(campo));
        EXPECT_EQ(campo->text(), QString());
        Scegli(lista, 1);
        EXPECT_TRUE(test::Visibile(campo));
        EXPECT_EQ(campo->text(), QString());
        campo->setText(u"pacemaker"_qs);
        lista->setCurrentIndex(1);
        QTest::keyClick(lista, Qt::Key_Up);
        EXPECT_FALSE(test::Visibile(campo)) << "the blank entry";
        EXPECT_EQ(campo->text(), QString());
    }
}

TEST_F(VincoliVisita, TheReasonFollowsTheVisitType)
{
    struct Caso {
        const char *caso;
        int motivoPeriodico;
        QString atteso;
    };
    const Caso casi[] = {
        {"kept when the new list has it", 3, u"su richiesta"_qs},
        {"cleared otherwise", 1, QString()},
    };
    for (const Caso &c : casi) {
        auto f = ApriVisitaMedica(2);
        Scegli(f->ui.MLCB_MotivoVisita, c.motivoPeriodico);
        Scegli(f->ui.MLCB_TipoVisita, 3);
        EXPECT_EQ(f->ui.MLCB_MotivoVisita->currentText(), c.atteso) << c.caso;
        EXPECT_TRUE(test::Visibile(f->ui.MLM_AnaInt)) << c.caso;
    }
    auto f = ApriVisitaMedica(2);
    EXPECT_FALSE(test::Visibile(f->ui.MLE_AltroMotivoVisita));
    Scegli(f->ui.MLCB_MotivoVisita, 8);
    EXPECT_EQ(f->ui.MLCB_MotivoVisita->currentText(), u"altri motivi"_qs);
    EXPECT_TRUE(test::Visibile(f->ui.MLE_AltroMotivoVisita));
    Scegli(f->ui.MLCB_TipoVisita, 1);
    EXPECT_FALSE(test::Visibile(f->ui.MLM_AnaInt));
    EXPECT_FALSE(test::Visibile(f->ui.MLE_AltroMotivoVisita));
}

TEST_F(VincoliVisita, ResultValueFollowsTheChoicesUnlessTyped)
{
    auto f = ApriVisitaMedica();
    QComboBox *risultato = f->ui.MLCB_Risultato;
    risultato->clear();
    risultato->addItem(QString(), 0);
    risultato->addItem(u"Nella norma"_qs, 1);
    risultato->addItem(u"Alterato"_qs, 2);
    Scegli(risultato, 1);
    EXPECT_EQ(f->ui.MLE_ValoreRisultati->text(), u"Nella norma"_qs);
    Scegli(risultato, 2);
    EXPECT_EQ(f->ui.MLE_ValoreRisultati->text(), u"Alterato"_qs) << "untouched, it follows";
    f->ui.MLE_ValoreRisultati->setText(u"Vedi referto"_qs);
    Scegli(risultato, 1);
    EXPECT_EQ(f->ui.MLE_ValoreRisultati->text(), u"Vedi referto"_qs) << "typed, it stays";

    QComboBox *spiro = f->ui.MLCB_EsitoSpiro;
    spiro->clear();
    spiro->addItem(QString(), 0);
    spiro->addItem(u"Deficit ostruttivo lieve"_qs, 1);
    Scegli(spiro, 1);
    EXPECT_EQ(f->ui.MLE_ValoreRisultati->text(), u"Deficit ostruttivo lieve"_qs);
}

TEST_F(VincoliVisita, BodyMassIndexAndReviewDate)
{
    auto f = ApriVisitaMedica();
    f->ui.MLE_Altezza->setText(u"180"_qs);
    f->ui.MLE_Peso->setText(u"81"_qs);
    f->MLE_PesoExit();
    EXPECT_EQ(f->ui.L_IMC->text(), u"I.M.C. :  25,00"_qs);
    EXPECT_EQ(f->ui.L_IMC->palette().color(QPalette::Window), QColor::fromRgb(core::GetColoreIMC(25.0)));
    const QString prima = f->ui.L_IMC->text();
    f->ui.MLE_Altezza->setText(u"1,80"_qs);
    f->MLE_AltezzaExit();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"Altezza"_qs));
    EXPECT_EQ(f->ui.L_IMC->text(), prima);

    f->ui.MLDTE_DataVis->ImpostaData(QDate(2024, 3, 1));
    const QDate scadenza = f->ui.MLDT_DatScadForced->LeggiData();
    f->ui.MLE_GGIdo->setText(u"0"_qs);
    f->MLE_GGIdoExit();
    EXPECT_EQ(f->ui.MLDT_DatScadForced->LeggiData(), scadenza);
    f->ui.MLE_GGIdo->setText(u"30"_qs);
    f->MLE_GGIdoExit();
    EXPECT_EQ(f->ui.MLDT_DatScadForced->LeggiData(), QDate(2024, 3, 31));
}

TEST_F(VincoliVisita, NightWorkWarningWithoutANightRisk)
{
    auto f = ApriVisitaMedica();
    f->MLCB_IdoLavNotChange();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo,
              u"Attenzione!!! Lavoro Notturno non trovato tra i rischi del dipendente."_qs);
}

} // namespace
