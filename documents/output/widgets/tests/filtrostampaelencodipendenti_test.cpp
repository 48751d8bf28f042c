/*
 * Drives the filter dialog of the employee list against a temporary archive and checks what it
 * stores, what it refuses and how its choices constrain each other. One test goes through
 * ApriFiltroStampaElencoDipendenti, where a hook on the modal dialog works the controls and
 * presses a button; the caller's struct is then compared with the row in STAMPE_OPZIONI. The other
 * tests build the dialog directly, call Carica before show and reach the controls by object name.
 * Messages land in a recorder, which a test clears just before the step whose messages it checks.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The archive holds one company, one site of that company and one department of that site (codes
// 3, 21 and 31). The tests open the dialog for company 3 and find the other two in the lists by
// code, so these numbers must stay in step with the ones used below.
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
        // Gives the stored option text as written, or an empty text when there is no row. The
        // first test relies on that to show that cancelling writes nothing.
        return t.Scalare(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = 'ELENCO DIPENDENTI'"_qs).toString();
    }
    // The entry operation, the dialog worked by azione and closed by the button named.
    bool Apri(FiltroElencoDipendenti &filtro, const std::function<void(TF_FiltroStampaElencoDipendenti &)> &azione,
              bool conferma)
    {
        // Set before azione runs, so that a further call of the hook, for instance while azione or
        // the click is still at work, finds it true and leaves the dialog alone.
        bool fatto = false;
        const auto timer = test::QuandoModale([&](QWidget *w) {
            // Another modal window, such as a message box, fails this cast and is left untouched.
            auto *d = qobject_cast<TF_FiltroStampaElencoDipendenti *>(w);
            if (!d || fatto)
                return;
            fatto = true;
            azione(*d);
            test::Controllo<QAbstractButton>(*d, conferma ? u"PSB_Salva"_qs : u"PSB_Annulla"_qs)->click();
        });
        // The dialog opens inside this call, so the hook has to be in place first, and its handle
        // stays in a local that lives until the call returns.
        return ApriFiltroStampaElencoDipendenti(3, filtro, db());
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(FiltroStampaElencoDipendenti, StoredOnConfirmationOnlyAndShownAgain)
{
    FiltroElencoDipendenti filtro;
    // Starts ticked on purpose: after the cancelled run it must be false, which shows that the
    // struct is filled again and not merely left alone.
    filtro.stampaRischi = true;
    const auto nessuna = [](TF_FiltroStampaElencoDipendenti &d) {
        // Without a stored row no box is ticked and no exam is chosen. The lambda then ticks one
        // box, so that the cancelled run has a change to lose.
        for (auto *c : d.findChildren<core::TML_CheckBox *>())
            EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Esame"_qs)->currentIndex(), -1);
        test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaPSS"_qs)->setChecked(true);
    };
    EXPECT_FALSE(Apri(filtro, nessuna, false));
    EXPECT_TRUE(Riga().isEmpty());
    // Cancelled: the caller holds the stored values, none without a row.
    EXPECT_FALSE(filtro.stampaRischi || filtro.stampaPss);

    EXPECT_TRUE(Apri(
        filtro,
        [&](TF_FiltroStampaElencoDipendenti &d) {
            // Running the same checks again proves that the box ticked before cancelling left no
            // trace. The site is chosen before the department because the department list is
            // filled from the site.
            nessuna(d);
            test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)
                ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)->findData(21));
            test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)
                ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->findData(31));
            test::Controllo<core::TML_DTEdit>(d, u"MLDTE_ADataVis"_qs)->ImpostaData({2025, 6, 30});
        },
        true));
    EXPECT_TRUE(filtro.stampaPss);
    EXPECT_EQ(filtro.stabilimento, 21);
    EXPECT_EQ(filtro.reparto, 31);
    EXPECT_EQ(filtro.aDataVisita, QDate(2025, 6, 30));
    const QString riga = Riga();
    // Only the opening tag is searched, so this asks that each key be written whatever its value,
    // including the ones left unticked or empty.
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
    // Opened with a fresh struct and cancelled: the box ticked in the confirmed run is still true
    // in the struct afterwards, so a cancelled dialog hands back the stored values.
    EXPECT_FALSE(Apri(
        dopo,
        [](TF_FiltroStampaElencoDipendenti &d) {
            EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaPSS"_qs)->isChecked());
            EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDTE_ADataVis"_qs)->LeggiData(), QDate(2025, 6, 30));
            EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)->currentIndex(), 0);
            EXPECT_FALSE(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->isEnabled());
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
    // An end date alone is accepted, while a start date needs an end that is not earlier: 1 July
    // to 30 June is refused. With the visits done ticked both dates are required. The last row
    // breaks both rules at once and expects the two texts joined in a single message, not two
    // messages.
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
        test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DaDataVis"_qs)->ImpostaData(c.da);
        test::Controllo<core::TML_DTEdit>(d, u"MLDTE_ADataVis"_qs)->ImpostaData(c.a);
        // A click emits clicked as a user's does, while setChecked would emit only toggled. It
        // ticks the box because the box starts unticked.
        if (c.effettuate)
            test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaVisiteEffettuate"_qs)->click();
        test::Controllo<QToolButton>(d, u"PSB_Salva"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
        // A refused save leaves the dialog open and its result other than Accepted, so the user
        // can correct the dates.
        EXPECT_EQ(d.result() == QDialog::Accepted, c.messaggio.isEmpty());
        EXPECT_EQ(d.isVisible(), !c.messaggio.isEmpty());
    }
}

TEST_F(FiltroStampaElencoDipendenti, TheRulesKeepTheChoicesTogether)
{
    // One dialog serves the whole test, so each block starts from the state the previous one left
    // and the order of the blocks matters.
    TF_FiltroStampaElencoDipendenti d(3, db());
    FiltroElencoDipendenti f;
    d.Carica(f);
    d.show();
    // Visits done enable their two sub-options.
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaInvalidita"_qs)->isEnabled()
                 || test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaTipoVisitaMedica"_qs)->isEnabled());
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaVisiteEffettuate"_qs)->click();
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaInvalidita"_qs)->isEnabled()
                && test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaTipoVisitaMedica"_qs)->isEnabled());

    // Only active employees: no visits filter, no visits done, no fitness of inactive ones.
    test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DaDataVis"_qs)->ImpostaData({2025, 1, 1});
    // The date and this box are filled in first so that the next click has something to clear.
    // Visits done is still ticked from the block above.
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaIdoneitaAnchePerDipNonAttivi"_qs)->setChecked(true);
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_SoloAttivi"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_GroupBox>(d, u"MLGB_Visite"_qs)->isEnabled());
    EXPECT_FALSE(test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DaDataVis"_qs)->LeggiData().isValid());
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaVisiteEffettuate"_qs)->isChecked()
                 || test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaInvalidita"_qs)->isEnabled());
    EXPECT_FALSE(
        test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaIdoneitaAnchePerDipNonAttivi"_qs)->isChecked()
        || test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaIdoneitaAnchePerDipNonAttivi"_qs)->isEnabled());
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_SoloAttivi"_qs)->click();
    EXPECT_TRUE(test::Controllo<core::TML_GroupBox>(d, u"MLGB_Visite"_qs)->isEnabled()
                && test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaIdoneitaAnchePerDipNonAttivi"_qs)->isEnabled());
    // "VISITA MEDICA" is proposed only when the list has it.
    ASSERT_LT(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Esame"_qs)->findText(u"VISITA MEDICA"_qs), 0);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Esame"_qs)->currentIndex(), -1);
    // With the entry added by hand, ticking and unticking the box runs the rule again, and this
    // time it finds the text and selects it.
    test::Controllo<core::TML_ComboBox>(d, u"MLCB_Esame"_qs)->addItem(u"VISITA MEDICA"_qs, 1);
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_SoloAttivi"_qs)->click();
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_SoloAttivi"_qs)->click();
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Esame"_qs)->currentText(), u"VISITA MEDICA"_qs);

    // Notes and prescriptions exclude each other and the grouping.
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_GroupByStabilimentoReparto"_qs)->click();
    messaggi.Pulisci();
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaNoteUltimaVisita"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_GroupByStabilimentoReparto"_qs)->isChecked());
    // The choice clicked last wins and the other is unticked. The message depends on the
    // direction: this is the text for notes over grouping, and the block below expects a different
    // one for grouping over notes.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La \"Stampa Note ultima visita al posto del Reparto\" non è compatibile "
                                            u"con il \"Raggruppamento per Stabilimento e Reparto\"."_qs});
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaLPresLim"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaNoteUltimaVisita"_qs)->isChecked());
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaNoteUltimaVisita"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaLPresLim"_qs)->isChecked());
    messaggi.Pulisci();
    test::Controllo<core::TML_CheckBox>(d, u"MLChB_GroupByStabilimentoReparto"_qs)->click();
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(d, u"MLChB_StampaNoteUltimaVisita"_qs)->isChecked());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il Raggruppamento per Stabilimento e Reparto non è compatibile con la "
                                            u"\"Stampa Note ultima visita al posto del Reparto\""_qs});

    // The department follows the site.
    test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)
        ->setCurrentIndex(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)->findData(21));
    EXPECT_TRUE(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->isEnabled()
                && test::Controllo<QLabel>(d, u"L_Reparto"_qs)->isEnabled());
    // The site has one department, so a count of two means that the list carries one more entry
    // besides it. Going back to site index 0 empties the list altogether.
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->count(), 2);
    test::Controllo<core::TML_ComboBox>(d, u"MLCB_Stabilimento"_qs)->setCurrentIndex(0);
    EXPECT_FALSE(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->isEnabled());
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(d, u"MLCB_Reparto"_qs)->count(), 0);
}

} // namespace
