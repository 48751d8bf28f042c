/*
 * Drives the employee's protocol tab through its button handlers and checks the three record lists
 * behind it: health programme, risks and vaccinations. The fixture hands the lists to the tab
 * once, so each command is checked both in the lists and in the grids drawn from them. Dialogs are
 * answered by a timer object created before the command that opens them, while message boxes are
 * recorded in messaggi and answered with the reply set beforehand. ImportaClick takes a list and a
 * flag: false reads the job roles' own defaults (Utilità), true reads the department's rows.
 */
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "forms/registry/tests/sceltaprotocollo.h"
#include "records/company/protocolli.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Scegli;
using namespace vorkan::records;

namespace {

// The tab works on lists owned here, so a test reads the result from the lists without saving
// anything to the database.
class ProtocolloDipendente : public test::ProvaDipendente
{
protected:
    ProtocolloDipendente()
        : programma(db())
        , rischi(db())
        , vaccinazioni(db())
        , tab(nullptr)
    {
        // Company 1, department 4 and employee 7. Programma() expects 1 and 7 on every row, and
        // the department imports read rows stored with COD_REP 4.
        tab.Imposta(&programma, &rischi, &vaccinazioni, 1, 4, 7);
    }
    static QString Griglia(const QTableWidget *g) { return test::TestiGriglia(g); }
    // comando, with the first dialog D it opens answered by azione; aperti counts them.
    template<class D> void Con(const std::function<void(D &)> &azione, const std::function<void()> &comando)
    {
        // The timer has to exist before comando runs and live until it returns, because the dialog
        // is answered while comando is still executing. aperti rises inside the callback, so a
        // command that opens no dialog shows up in the final count.
        const auto timer = test::SulDialogo<D>([&](D &d) {
            ++aperti;
            azione(d);
        });
        comando();
    }
    // Exam, periodicity and visit kind of each programme row, and the employee and company.
    QString Programma() const
    {
        QStringList righe;
        for (int i = 0; i < programma.Conta(); ++i) {
            const TR_Dip_Prg_Srv_San *r = programma.Elemento(i);
            // A row of exam 101, periodicity 2 and visit kind 2 reads "101/2/2". The grid texts
            // give the kinds: 0 is Tutte, 1 Preventiva, 2 Periodica.
            righe << u"%1/%2/%3"_qs.arg(r->GetCOD_ESA()).arg(r->GetCOD_SCA()).arg(r->GetTIP_VIM());
            EXPECT_EQ(r->GetCOD_DIP(), 7);
            EXPECT_EQ(r->GetCOD_AZI(), 1);
        }
        return righe.join(u' ');
    }

    TRL_Dip_Prg_Srv_San programma;
    TRL_Dip_Ris rischi;
    TRL_Dip_Vaccinazioni vaccinazioni;
    // Declared after the lists it points to, so it is built after them and destroyed before them.
    TFR_ProtocolloDipendente tab;
    int aperti = 0;
};

TEST_F(ProtocolloDipendente, RowsAreAddedEditedAndDeletedThroughTheDialogs)
{
    // Nothing selected yet.
    tab.SB_EditPrgSrvSanClick();
    tab.SB_DelRischioClick();
    tab.SB_EditVaccinazioneClick();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Nessun esame selezionato."_qs, u"Nessun rischio selezionato."_qs,
                           u"Nessuna vaccinazione selezionata."_qs}));
    // A cancelled dialog adds nothing.
    messaggi.Pulisci();
    {
        // Uses SulDialogo directly instead of Con, so this cancelled dialog is not part of the
        // count in aperti.
        const auto timer = test::SulDialogo<TF_PrgSrvSan>([](TF_PrgSrvSan &d) { d.reject(); });
        tab.SB_AddPrgSrvSanClick();
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(programma.Conta(), 0);

    const auto esame = [&](const QString &nome, const QString &periodicita) {
        Con<TF_PrgSrvSan>(
            [&](TF_PrgSrvSan &d) {
                Scegli(d.MLCB_Esame, nome);
                Scegli(d.MLCB_Periodicita, periodicita);
                // The visit kind box is hidden for some choices and is then left untouched. The
                // kind is still stored: VISITA MEDICA ends as 100/1/1 although its cell shows "-".
                if (!d.MLCB_VisMed->isHidden())
                    Scegli(d.MLCB_VisMed, u"Preventiva"_qs);
                d.I_Conferma->click();
            },
            [&] { tab.SB_AddPrgSrvSanClick(); });
    };
    esame(u"VISITA MEDICA"_qs, u"ANNUALE"_qs);
    esame(u"AUDIOMETRIA"_qs, u"ANNUALE"_qs);
    esame(u"AUDIOMETRIA"_qs, u"BIENNALE"_qs);
    EXPECT_EQ(tab.ASG_PrgSrvSan->currentRow(), 1); // the first row of the exam just added
    // "VISITA MEDICA" shows "-" whatever its visit kind.
    EXPECT_EQ(Griglia(tab.ASG_PrgSrvSan),
              u"VISITA MEDICA,ANNUALE,-;AUDIOMETRIA,ANNUALE,Preventiva;AUDIOMETRIA,BIENNALE,Preventiva"_qs);
    tab.ASG_PrgSrvSan->selectRow(2);
    Con<TF_PrgSrvSan>(
        [](TF_PrgSrvSan &d) {
            EXPECT_EQ(d.MLCB_Periodicita->currentText(), u"BIENNALE"_qs);
            Scegli(d.MLCB_VisMed, u"Periodica"_qs);
            d.I_Conferma->click();
        },
        [&] { tab.SB_EditPrgSrvSanClick(); });
    // The edit changes the kind of the selected row alone: 101/2/1 becomes 101/2/2, while 101/1/1,
    // the same exam with another periodicity, keeps its kind.
    EXPECT_EQ(Programma(), u"100/1/1 101/1/1 101/2/2"_qs);
    EXPECT_EQ(tab.ASG_PrgSrvSan->currentRow(), 2);
    // A delete takes every periodicity of the exam; "No" keeps them.
    messaggi.ImpostaRisposta(core::mbNo);
    tab.SB_DelPrgSrvSanClick();
    EXPECT_EQ(programma.Conta(), 3);
    messaggi.ImpostaRisposta(core::mbSi);
    tab.SB_DelPrgSrvSanClick();
    // The selected row was 101/2/2, yet 101/1/1 goes with it, so three rows become one.
    EXPECT_EQ(Programma(), u"100/1/1"_qs);

    // Risks and vaccinations.
    Con<TF_VisitaRischi>(
        [](TF_VisitaRischi &d) {
            Scegli(d.MLCB_Rischio, u"RUMORE"_qs);
            d.MLE_ValoreRischio->setText(u"80"_qs);
            d.I_Conferma->click();
        },
        [&] { tab.SB_AddRischioClick(); });
    // No row is selected by hand here: the edit works because the row just added is the current
    // one. The value 80 must survive the change of risk.
    Con<TF_VisitaRischi>(
        [](TF_VisitaRischi &d) {
            EXPECT_EQ(d.MLE_ValoreRischio->text(), u"80"_qs);
            Scegli(d.MLCB_Rischio, u"POLVERI"_qs);
            d.I_Conferma->click();
        },
        [&] { tab.SB_EditRischioClick(); });
    EXPECT_EQ(Griglia(tab.ASG_Rischi), u"POLVERI,,80,,,"_qs);
    tab.SB_DelRischioClick();
    EXPECT_EQ(rischi.Conta(), 0);
    Con<TF_GestioneRepartoVaccinazione>(
        [](TF_GestioneRepartoVaccinazione &d) {
            Scegli(d.MLCB_Vaccinazione, u"Antitetanica"_qs);
            Scegli(d.MLCB_Obbligatorieta, u"Raccomandata"_qs);
            d.I_Conferma->click();
        },
        [&] { tab.SB_AddVaccinazioneClick(); });
    Con<TF_GestioneRepartoVaccinazione>(
        [](TF_GestioneRepartoVaccinazione &d) {
            EXPECT_EQ(d.MLCB_Vaccinazione->currentText(), u"Antitetanica"_qs);
            Scegli(d.MLCB_Vaccinazione, u"AntiEpatite B"_qs);
            d.I_Conferma->click();
        },
        [&] { tab.SB_EditVaccinazioneClick(); });
    // Only the vaccine was changed in the second dialog, so the obligation chosen in the first one
    // has to stay.
    EXPECT_EQ(Griglia(tab.ASG_Vaccinazioni), u"AntiEpatite B,Raccomandata"_qs);
    tab.SB_DelVaccinazioneClick();
    EXPECT_EQ(vaccinazioni.Conta(), 0);

    // The multi dialogs show the employee's lists; new rows take the company and the
    // employee (Programma checks them).
    Con<TF_PSSMultipla>(
        [](TF_PSSMultipla &d) {
            EXPECT_EQ(d.Coppie.MLCB_Esame[0]->currentText(), u"VISITA MEDICA"_qs);
            // Emptying the first pair removes the stored exam. The second pair then becomes the
            // single row, which shows that a blank pair before it does not stop the reading. This
            // dialog is given no visit kind, hence the 0 in 103/2/0.
            Scegli(d.Coppie.MLCB_Esame[0], QString());
            Scegli(d.Coppie.MLCB_Esame[1], u"ECG"_qs);
            Scegli(d.Coppie.MLCB_Scadenza[1], u"BIENNALE"_qs);
            d.PSB_Salva->click();
        },
        [&] { tab.SB_GesPSSClick(); });
    EXPECT_EQ(Griglia(tab.ASG_PrgSrvSan), u"ECG,BIENNALE,Tutte"_qs);
    EXPECT_EQ(Programma(), u"103/2/0"_qs);
    Con<TF_RischiMultipla>([](TF_RischiMultipla &d) { d.PngSpeedButton1->click(); }, [&] { tab.SB_GesRisDipClick(); });
    EXPECT_EQ(rischi.Conta(), 0);
    // Three exams added and one edited, two risk dialogs, two vaccination dialogs and the two
    // multi dialogs make 10. It also proves that the expectations inside the callbacks were really
    // run.
    EXPECT_EQ(aperti, 10);
}

TEST_F(ProtocolloDipendente, ImportsMergeThreeJobRolesEachUnrankedExamKeepingItsPeriodicity)
{
    // Without a main job role nothing is imported.
    tab.ImportaClick(TFR_ProtocolloDipendente::Programma, false);
    tab.ImportaClick(TFR_ProtocolloDipendente::Rischi, true);
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"E' necessario selezionare una Mansione."_qs,
                           u"E' necessario impostare una Mansione per il dipendente."_qs}));

    // The job roles' defaults of the three roles: 100 yearly (role 2's kind), 101 and 102
    // each with its own periodicity outside the table.
    messaggi.Pulisci();
    tab.Mansioni() = {1, 2, 3};
    for (const auto l : {TFR_ProtocolloDipendente::Programma, TFR_ProtocolloDipendente::Rischi,
                         TFR_ProtocolloDipendente::Vaccinazioni})
        tab.ImportaClick(l, false);
    // The lists were empty, so no question about replacing them was asked either.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // One row for each exam, although three roles contribute.
    EXPECT_EQ(Programma(), u"100/1/3 101/5/2 102/6/3 103/1/1"_qs);
    EXPECT_EQ(Griglia(tab.ASG_Rischi), u"RUMORE,,,,,;POLVERI,,,,,"_qs);
    EXPECT_EQ(Griglia(tab.ASG_Vaccinazioni), u"AntiEpatite B,Raccomandata"_qs);

    // The department over the three roles replaces the list after the question.
    messaggi.ImpostaRisposta(core::mbSi);
    tab.ImportaClick(TFR_ProtocolloDipendente::Programma, true);
    EXPECT_EQ(messaggi.Testi().size(), 1);
    // Exam 103 moves from periodicity 1 to 2 and exam 100 from kind 3 to 1, which tells the
    // department's rows from the job roles' defaults.
    EXPECT_EQ(Programma(), u"100/1/1 101/5/2 102/6/3 103/2/1"_qs);
    tab.ImportaClick(TFR_ProtocolloDipendente::Rischi, true);
    // Fatal on purpose, since the next lines read element 0. The two risks imported before are
    // replaced by one that also brings the note and exposure time stored in the department.
    ASSERT_EQ(rischi.Conta(), 1);
    EXPECT_EQ(rischi.Elemento(0)->GetNOT_RIS(), u"rumore"_qs);
    EXPECT_EQ(rischi.Elemento(0)->GetVAL_TEM(), 4);

    // A single role: its rows as stored, and the not-found line at once.
    messaggi.Pulisci();
    // Role 2 sits in the third slot behind a 0. The Utilità import takes nothing from it: exam
    // 100, which role 2 has, is missing from the result.
    tab.Mansioni() = {3, 0, 2};
    tab.ImportaClick(TFR_ProtocolloDipendente::Programma, false);
    EXPECT_EQ(Programma(), u"103/1/1"_qs);
    tab.ImportaClick(TFR_ProtocolloDipendente::Vaccinazioni, false);
    // With a further role the department's merge tells nothing; the main role alone does.
    tab.ImportaClick(TFR_ProtocolloDipendente::Vaccinazioni, true);
    tab.Mansioni() = {3, 0, 0};
    tab.ImportaClick(TFR_ProtocolloDipendente::Vaccinazioni, true);
    // The questions before replacing the programme and the vaccinations come first.
    EXPECT_EQ(messaggi.Testi().mid(2),
              (QStringList{u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> "
                           u"Vaccinazioni\"."_qs,
                           u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza nel Reparto."_qs}));
}

TEST_F(ProtocolloDipendente, ASingleDepartmentRoleKeepsEveryStoredPeriodicity)
{
    // Exam 101 is stored twice for role 4, with periodicities 1 and 2. A merge of several roles
    // would leave one row for the exam; a role on its own must give both. TIP_VIM 'P' comes back
    // as kind 1 and 'R' as kind 2.
    t.Esegui(
        u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 4, 101, 1, 1, 'P');\n"
        u"INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 4, 101, 2, 1, 'R');\n"_qs);
    tab.Mansioni() = {4, 0, 0};
    tab.ImportaClick(TFR_ProtocolloDipendente::Programma, true);
    EXPECT_EQ(Programma(), u"101/1/1 101/2/2"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

TEST_F(ProtocolloDipendente, AStandardProtocolReplacesTheProgrammeWithEverySlot)
{
    // Slots 1, 3 and 11 are filled and the ones between are null, so the reading must skip gaps
    // and go on past the tenth slot.
    t.Esegui(u"INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, ESAME_3, SCADE_3, ESAME_11, SCADE_11) "
             "VALUES (5, 100, 1, 101, 2, 102, 6)"_qs);
    tab.SB_ProStdClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"E' necessario selezionare una Mansione."_qs});
    tab.Mansioni()[0] = 1;
    // Fills the programme first, so that the standard protocol has rows to replace.
    tab.ImportaUtilita(TFR_ProtocolloDipendente::Programma, nullptr);
    messaggi.ImpostaRisposta(core::mbSi);
    {
        const auto timer = test::ScegliProtocollo(5);
        tab.SB_ProStdClick();
    }
    // The protocol table gives exam and periodicity but no visit kind, so each row gets kind 0.
    EXPECT_EQ(Programma(), u"100/1/0 101/2/0 102/6/0"_qs);
    // The picker closed without a choice changes nothing.
    const auto timer = test::ScegliProtocollo(0);
    tab.SB_ProStdClick();
    EXPECT_EQ(programma.Conta(), 3);
}

TEST_F(ProtocolloDipendente, JobRoleChangeQuestions)
{
    // Utilità for the new main role: the lines not found in one message.
    {
        // The question about the new role is a modal window with its own buttons, not a recorded
        // message, so its button is pressed through a timer.
        const auto timer = test::SuiModali({[](QWidget *w) { test::PulsanteModale(w, u"Utilità"_qs)->click(); }});
        tab.CambioMansionePrincipale(3, 0);
    }
    // The tab itself stores the new role in the first slot; the test never sets it.
    EXPECT_EQ(tab.Mansioni()[0], 3);
    EXPECT_EQ(Programma(), u"103/1/1"_qs);
    EXPECT_EQ(Griglia(tab.ASG_Rischi), u"POLVERI,,,,,"_qs);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"VACCINAZIONI - Non è stata trovata nessuna corrispondenza in Utilità -> \"Mansione --> "
                          u"Vaccinazioni\"."_qs});
    // The same role again asks nothing.
    tab.CambioMansionePrincipale(3, 3);
    // A first further role merges the department's rows of both.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    tab.CambioMansioneSecondaria(1, 2);
    // Rows follow the order of the roles: 103 of role 3 first, then 100 and 102 of role 2. Exam
    // 103 now has the department's periodicity 2 in place of the default 1.
    EXPECT_EQ(Programma(), u"103/2/1 100/2/3 102/6/3"_qs);
    EXPECT_EQ(messaggi.Testi().size(), 1);
}

} // namespace
