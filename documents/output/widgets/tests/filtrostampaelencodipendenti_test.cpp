#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class FiltroStampaElencoDipendenti : public test::ProvaSuArchivio
{
protected:
    FiltroStampaElencoDipendenti()
    {
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'Officine Sarde');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (21, 'Zona industriale', 'Cagliari', 'CA', 'Via Porto 1', 3);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (31, 3, 21, 'Saldatura');
)SQL"_qs);
    }
    QString Riga()
    {
        return t.Scalare(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = 'ELENCO DIPENDENTI'"_qs).toString();
    }
    // The entry operation, the dialog worked by azione and closed by the button named.
    bool Apri(FiltroElencoDipendenti &filtro, const std::function<void(TF_FiltroStampaElencoDipendenti &)> &azione,
              bool conferma)
    {
        bool fatto = false;
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<TF_FiltroStampaElencoDipendenti *>(w);
            if (!d || fatto)
                return;
            fatto = true;
            azione(*d);
            (conferma ? d->PSB_Salva : d->PSB_Annulla)->click();
        });
        return ApriFiltroStampaElencoDipendenti(3, filtro, db());
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(FiltroStampaElencoDipendenti, StoredOnConfirmationOnlyAndShownAgain)
{
    FiltroElencoDipendenti filtro;
    filtro.stampaRischi = true;
    const auto nessuna = [](TF_FiltroStampaElencoDipendenti &d) {
        for (auto *c : d.findChildren<core::TML_CheckBox *>())
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(d.MLCB_Esame->currentIndex(), -1);
        d.MLChB_StampaPSS->setChecked(true);
    };
    EXPECT_FALSE(Apri(filtro, nessuna, false));
    EXPECT_TRUE(Riga().isEmpty());
    // Cancelled: the caller holds the stored values, none without a row.
    EXPECT_FALSE(filtro.stampaRischi || filtro.stampaPss);

    EXPECT_TRUE(Apri(
        filtro,
        [&](TF_FiltroStampaElencoDipendenti &d) {
            nessuna(d);
            d.MLCB_Stabilimento->setCurrentIndex(d.MLCB_Stabilimento->findData(21));
            d.MLCB_Reparto->setCurrentIndex(d.MLCB_Reparto->findData(31));
            d.MLDTE_ADataVis->ImpostaData({2025, 6, 30});
        },
        true));
    EXPECT_TRUE(filtro.stampaPss);
    EXPECT_EQ(filtro.stabilimento, 21);
    EXPECT_EQ(filtro.reparto, 31);
    EXPECT_EQ(filtro.aDataVisita, QDate(2025, 6, 30));
    const QString riga = Riga();
    for (const QString &chiave :
         {u"da_data_visita"_qs, u"a_data_visita"_qs, u"cod_esame"_qs, u"solo_dip_attivi"_qs, u"solo_dip_pre_lim"_qs,
          u"stampa_rischi"_qs, u"stampa_pss"_qs, u"stampa_cont_lav"_qs, u"stampa_not_ult_vis"_qs,
          u"groupby_stab_rep"_qs, u"stampa_vis_eff"_qs, u"stampa_ult_inf_man"_qs, u"stampa_invalidita"_qs,
          u"stampa_tipo_visita_medica"_qs, u"stampa_ido_dip_non_att"_qs, u"elimina_col_man_ult_vis"_qs,
          u"stampa_prescrizioni_limitazioni"_qs})
        EXPECT_TRUE(riga.contains(u'<' + chiave + u'>')) << chiave.toStdString() << ' ' << riga.toStdString();
    EXPECT_TRUE(riga.contains(u"<stampa_pss>S</stampa_pss>"_qs)) << riga.toStdString();

    // The stored choices come back; site and department are the caller's.
    FiltroElencoDipendenti dopo;
    EXPECT_FALSE(Apri(
        dopo,
        [](TF_FiltroStampaElencoDipendenti &d) {
            EXPECT_TRUE(d.MLChB_StampaPSS->isChecked());
            EXPECT_EQ(d.MLDTE_ADataVis->LeggiData(), QDate(2025, 6, 30));
            EXPECT_EQ(d.MLCB_Stabilimento->currentIndex(), 0);
            EXPECT_FALSE(d.MLCB_Reparto->isEnabled());
        },
        false));
    EXPECT_TRUE(dopo.stampaPss);
}

TEST_F(FiltroStampaElencoDipendenti, ThePeriodChecksComeTogether)
{
    struct CasoPeriodo {
        QDate da, a;
        bool effettuate;
        QString messaggio; // empty: confirmed
    };
    const QString periodo = u"Periodo visite non impostato correttamente.\n"_qs;
    const QString elenco =
        u"Per poter stampare l'elenco visite è necessario avere impostato correttamente il Periodo visite.\n"_qs;
    const CasoPeriodo casi[] = {
        {{}, {}, false, {}},
        {{}, {2025, 6, 30}, false, {}},
        {{2025, 1, 1}, {}, false, periodo},
        {{2025, 7, 1}, {2025, 6, 30}, false, periodo},
        {{2025, 1, 1}, {2025, 6, 30}, true, {}},
        {{}, {2025, 6, 30}, true, elenco},
        {{2025, 1, 1}, {}, true, periodo + elenco},
    };
    for (const CasoPeriodo &c : casi) {
        SCOPED_TRACE((c.da.toString() + u' ' + c.a.toString()).toStdString());
        messaggi.Pulisci();
        TF_FiltroStampaElencoDipendenti d(3, db());
        FiltroElencoDipendenti f;
        d.Carica(f);
        d.show();
        d.MLDTE_DaDataVis->ImpostaData(c.da);
        d.MLDTE_ADataVis->ImpostaData(c.a);
        if (c.effettuate)
            d.MLChB_StampaVisiteEffettuate->click();
        d.PSB_Salva->click();
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
        EXPECT_EQ(d.result() == QDialog::Accepted, c.messaggio.isEmpty());
        EXPECT_EQ(d.isVisible(), !c.messaggio.isEmpty());
    }
}

TEST_F(FiltroStampaElencoDipendenti, TheRulesKeepTheChoicesTogether)
{
    TF_FiltroStampaElencoDipendenti d(3, db());
    FiltroElencoDipendenti f;
    d.Carica(f);
    d.show();
    // Visits done enable their two sub-options.
    EXPECT_FALSE(d.MLChB_StampaInvalidita->isEnabled() || d.MLChB_StampaTipoVisitaMedica->isEnabled());
    d.MLChB_StampaVisiteEffettuate->click();
    EXPECT_TRUE(d.MLChB_StampaInvalidita->isEnabled() && d.MLChB_StampaTipoVisitaMedica->isEnabled());

    // Only active employees: no visits filter, no visits done, no fitness of inactive ones.
    d.MLDTE_DaDataVis->ImpostaData({2025, 1, 1});
    d.MLChB_StampaIdoneitaAnchePerDipNonAttivi->setChecked(true);
    d.MLChB_SoloAttivi->click();
    EXPECT_FALSE(d.MLGB_Visite->isEnabled());
    EXPECT_FALSE(d.MLDTE_DaDataVis->LeggiData().isValid());
    EXPECT_FALSE(d.MLChB_StampaVisiteEffettuate->isChecked() || d.MLChB_StampaInvalidita->isEnabled());
    EXPECT_FALSE(d.MLChB_StampaIdoneitaAnchePerDipNonAttivi->isChecked()
                 || d.MLChB_StampaIdoneitaAnchePerDipNonAttivi->isEnabled());
    d.MLChB_SoloAttivi->click();
    EXPECT_TRUE(d.MLGB_Visite->isEnabled() && d.MLChB_StampaIdoneitaAnchePerDipNonAttivi->isEnabled());
    // "VISITA MEDICA" is proposed only when the list has it.
    ASSERT_LT(d.MLCB_Esame->findText(u"VISITA MEDICA"_qs), 0);
    EXPECT_EQ(d.MLCB_Esame->currentIndex(), -1);
    d.MLCB_Esame->addItem(u"VISITA MEDICA"_qs, 1);
    d.MLChB_SoloAttivi->click();
    d.MLChB_SoloAttivi->click();
    EXPECT_EQ(d.MLCB_Esame->currentText(), u"VISITA MEDICA"_qs);

    // Notes and prescriptions exclude each other and the grouping.
    d.MLChB_GroupByStabilimentoReparto->click();
    messaggi.Pulisci();
    d.MLChB_StampaNoteUltimaVisita->click();
    EXPECT_FALSE(d.MLChB_GroupByStabilimentoReparto->isChecked());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La \"Stampa Note ultima visita al posto del Reparto\" non è compatibile "
                                            u"con il \"Raggruppamento per Stabilimento e Reparto\"."_qs});
    d.MLChB_StampaLPresLim->click();
    EXPECT_FALSE(d.MLChB_StampaNoteUltimaVisita->isChecked());
    d.MLChB_StampaNoteUltimaVisita->click();
    EXPECT_FALSE(d.MLChB_StampaLPresLim->isChecked());
    messaggi.Pulisci();
    d.MLChB_GroupByStabilimentoReparto->click();
    EXPECT_FALSE(d.MLChB_StampaNoteUltimaVisita->isChecked());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il Raggruppamento per Stabilimento e Reparto non è compatibile con la "
                                            u"\"Stampa Note ultima visita al posto del Reparto\""_qs});

    // The department follows the site.
    d.MLCB_Stabilimento->setCurrentIndex(d.MLCB_Stabilimento->findData(21));
    EXPECT_TRUE(d.MLCB_Reparto->isEnabled() && d.L_Reparto->isEnabled());
    EXPECT_EQ(d.MLCB_Reparto->count(), 2);
    d.MLCB_Stabilimento->setCurrentIndex(0);
    EXPECT_FALSE(d.MLCB_Reparto->isEnabled());
    EXPECT_EQ(d.MLCB_Reparto->count(), 0);
}

} // namespace
