/*
 * Exercises the window that follows deadline records through their life: listing, filtering,
 * closing, deleting, logging activities and sending planning requests by e-mail. Two fixtures load
 * the same archive, one for the window and its activity dialog, the other adding a mail template
 * and a test SMTP server. Finestra() builds the window and loads the open records; the closed
 * ones, the activities and the details load when their tab is chosen, after a record has been
 * selected. Most commands are checked twice, in the grid and with a count in the database. Modal
 * dialogs are answered by a timer that has to be armed before the call that opens them.
 */
#include "core/base/globali.h"
#include "core/files/impostazioni.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/scadenze.h"
#include "reports/widgets/f_attivitascadenzadettaglio.h"
#include "reports/widgets/f_attivitascadenze.h"
#include "reports/widgets/pianificazionescadenze.h"
#include "reports/widgets/tests/postascadenze.h"
#include "shell/settings/connessioneposta.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/serverpostaditest.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Open records 1 (Alfa, March), 2 (Beta, April), 3 (Gamma, March-April, Dr. Verdi's
// company); closed 4 (Alfa, January) and 5 (Beta, February). Record 1 has ROSSI with two
// exams and PIRAS with one, two e-mails and a call; record 4 a detail and an activity.
const QString kArchivioAttivita = uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, EMAIL, TEL_AZI, MED_LAV) VALUES (1, 'Alfa', 'S', 'ufficio@alfa.it', '070 1', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'Beta', 'S', 'Dr. Rossi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, EMAIL, MED_LAV) VALUES (3, 'Gamma', 'S', 'gamma@example.it', 'Dr. Verdi');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA, DOTTORE)
  VALUES (1, 1, 'N', '2026-03-01', '2026-03-31', '2026-02-15', 'Dr. Rossi');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (2, 2, 'N', '2026-04-01', '2026-04-30', '2026-02-15');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (3, 3, 'N', '2026-03-01', '2026-04-30', '2026-02-15');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (4, 1, 'S', '2026-01-01', '2026-01-31', '2025-12-15');
INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA) VALUES (5, 2, 'S', '2026-02-01', '2026-02-28', '2025-12-15');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (1, 'ROSSI MARIO', 'VISITA MEDICA', '2025-03-10', 'ANNUALE', '2026-03-09');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (1, 'ROSSI MARIO', 'AUDIOMETRIA', '2025-03-10', 'ANNUALE', '2026-03-12');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (1, 'PIRAS ANNA', 'VISITA MEDICA', '2025-03-12', 'ANNUALE', '2026-03-11');
INSERT INTO SCADENZE_DETT (ID, NOM_DIP, DES_ESA, DAT_VIS, DES_SCA, DT_SCAD) VALUES (4, 'ROSSI MARIO', 'VISITA MEDICA', '2025-01-10', 'ANNUALE', '2026-01-09');
INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT, NOTE) VALUES (1, 'E', '2026-03-02', 'prima');
INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT, NOTE) VALUES (1, 'E', '2026-03-05', 'seconda');
INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT, NOTE) VALUES (1, 'T', '2026-03-04', 'chiamata');
INSERT INTO SCADENZE_ATT (ID, TIP_ATT, DAT_ATT) VALUES (4, 'E', '2026-01-05');
)SQL"_qs;

// Window tests without mail. GoogleTest builds a new fixture object for each test, so the message
// recorder starts empty every time.
class AttivitaScadenze : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivioAttivita);
        // The current user is a global that decides which records are loaded. A name left over
        // from the doctor test would reduce the other tests to Gamma's record, so it is cleared on
        // both sides.
        core::UtenteCorrente.clear();
    }
    void TearDown() override { core::UtenteCorrente.clear(); }

    std::unique_ptr<TF_AttivitaScadenze> Finestra()
    {
        auto f = std::make_unique<TF_AttivitaScadenze>(nullptr, db());
        // Loads the open records only; the closed grid stays empty until its tab is chosen.
        f->CaricaScadenze(true);
        return f;
    }
    // Company | e-mail | start | end | closed | last e-mail | last call, per row shown.
    static QStringList Righe(TF_AttivitaScadenze &f, bool aperte)
    {
        const services::TModelloGriglia &g = aperte ? f.GrigliaAperte() : f.GrigliaChiuse();
        auto *vista = f.findChild<QTableView *>(aperte ? u"ASG_Scadenze"_qs : u"ASG_Chiuse"_qs);
        QStringList righe;
        for (int r = 0; r < g.rowCount(); ++r) {
            // A filter hides rows in the view while the model still holds them, so rowCount()
            // alone would also count what the user cannot see.
            if (vista->isRowHidden(r))
                continue;
            QStringList celle;
            for (int c :
                 {kAttAzienda, kAttEmail, kAttInizio, kAttFine, kAttChiusa, kAttUltimaEmail, kAttUltimaTelefonata})
                celle << g.Testo(r, c);
            // Empty cells keep their place between the bars: Beta, with no address and no
            // activities, reads "Beta||01/04/2026|30/04/2026|No||".
            righe << celle.join(u'|');
        }
        return righe;
    }
    static QStringList Aziende(TF_AttivitaScadenze &f, bool aperte)
    {
        QStringList aziende;
        // Built on Righe, so companies hidden by a filter are left out here as well.
        for (const QString &r : Righe(f, aperte))
            aziende << r.section(u'|', 0, 0);
        return aziende;
    }
    static int RigaDi(const services::TModelloGriglia &g, const QString &azienda)
    {
        // Searches the model, hidden rows included, and gives -1 when the company is not there.
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.Testo(r, kAttAzienda) == azienda)
                return r;
        return -1;
    }
    static void Seleziona(TF_AttivitaScadenze &f, const QString &azienda)
    {
        auto *vista = f.findChild<QTableView *>(u"ASG_Scadenze"_qs);
        // Sets the current row, which is a different thing from the tick: details and activities
        // follow the current row, closing, deleting and mailing follow the ticks.
        vista->setCurrentIndex(vista->model()->index(RigaDi(f.GrigliaAperte(), azienda), kAttAzienda));
    }
    static void Periodo(TF_AttivitaScadenze &f, bool aperte, const QDate &da, const QDate &a)
    {
        // Only fills in the two dates. Nothing is hidden until ApplicaFiltri is called.
        f.findChild<core::TML_DTEdit *>(aperte ? u"MLDTE_DaDataVis"_qs : u"MLDTE_DaDataScadChiuse"_qs)->ImpostaData(da);
        f.findChild<core::TML_DTEdit *>(aperte ? u"MLDTE_ADataVis"_qs : u"MLDTE_ADataScadChiuse"_qs)->ImpostaData(a);
    }
    static QString Pulsante(TF_AttivitaScadenze &f, const char *nome)
    {
        // The text includes the ampersand that marks the shortcut letter.
        return f.findChild<QToolButton *>(QString::fromLatin1(nome))->text();
    }

    test::RegistratoreMessaggi messaggi;
};

TEST_F(AttivitaScadenze, TheGridsShowOpenAndClosedRecordsWithTheirLatestActivities)
{
    const auto f = Finestra();
    EXPECT_EQ(f->windowTitle(), u"Attività su scadenze"_qs);
    // For each kind the latest date counts: Alfa has e-mails of 2 and 5 March and a call of 4
    // March, so the row shows 05/03 and 04/03.
    EXPECT_EQ(
        Righe(*f, true),
        (QStringList{u"Alfa|ufficio@alfa.it|01/03/2026|31/03/2026|No|05/03/2026|04/03/2026"_qs,
                     u"Beta||01/04/2026|30/04/2026|No||"_qs, u"Gamma|gamma@example.it|01/03/2026|30/04/2026|No||"_qs}));
    const GrigliaSpuntabile &aperte = f->GrigliaAperte();
    EXPECT_EQ(aperte.Testo(0, kAttTelefono), u"070 1"_qs);
    EXPECT_EQ(aperte.Testo(0, kAttDottore), u"Dr. Rossi"_qs);
    EXPECT_EQ(aperte.Testo(0, kAttCreazione), u"15/02/2026"_qs);
    // Besides its text the cell holds a number under RuoloCodice. For Alfa the company code and
    // the record ID are both 1.
    EXPECT_EQ(aperte.Dato(0, kAttAzienda, services::RuoloCodice).toInt(), 1);
    EXPECT_FALSE(aperte.Spuntata(0));
    // Only the tick column can be checked by the user, not the cells beside it.
    EXPECT_TRUE(aperte.flags(aperte.index(0, kAttSpunta)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(aperte.flags(aperte.index(0, kAttAzienda)) & Qt::ItemIsUserCheckable);
    // The progress cell only for a company with an e-mail address.
    EXPECT_EQ(aperte.Testo(0, kAttProgresso), u"0"_qs);
    EXPECT_TRUE(aperte.Testo(1, kAttProgresso).isEmpty());

    EXPECT_TRUE(Righe(*f, false).isEmpty()) << "the closed grid loads when its tab is chosen";
    f->findChild<QTabWidget *>(u"PageControl2"_qs)->setCurrentIndex(1);
    EXPECT_EQ(Righe(*f, false),
              (QStringList{u"Alfa|ufficio@alfa.it|01/01/2026|31/01/2026|Sì|05/01/2026|"_qs,
                           u"Beta||01/02/2026|28/02/2026|Sì||"_qs}));
    // Alfa has an address, yet its closed record shows no progress: that cell is filled in the
    // open grid only.
    EXPECT_TRUE(f->GrigliaChiuse().Testo(0, kAttProgresso).isEmpty());
}

TEST_F(AttivitaScadenze, ADoctorUserSeesTheRecordsOfHisCompanies)
{
    test::InstallazioneDiProva inst;
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    // Must be set before the window loads. The user verdi is linked to Dr. Verdi, who is the
    // doctor of Gamma; record 3 has no doctor of its own, so the link runs through the company.
    core::UtenteCorrente = u"verdi"_qs;
    EXPECT_EQ(Aziende(*Finestra(), true), QStringList{u"Gamma"_qs});
}

TEST_F(AttivitaScadenze, ClosingTakesExactlyTheCheckedRows)
{
    const auto f = Finestra();
    // Rows 0 and 2 are Alfa and Gamma.
    f->GrigliaAperte().Spunta(0, true);
    f->GrigliaAperte().Spunta(2, true);
    // Beta is made current but not ticked, to show that the current row plays no part in closing.
    Seleziona(*f, u"Beta"_qs);
    messaggi.ImpostaRisposta(core::mbNo);
    f->ChiudiScadenze();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sei sicuro di voler chiudere le scadenze selezionate?"_qs});
    // Still the two records that the archive holds as closed.
    EXPECT_EQ(t.Conta(u"SCADENZE WHERE CHIUSA = 'S'"_qs), 2);

    // The ticks have survived the refusal, so the same call now closes records 1 and 3.
    messaggi.ImpostaRisposta(core::mbSi);
    f->ChiudiScadenze();
    EXPECT_EQ(Aziende(*f, true), QStringList{u"Beta"_qs});
    EXPECT_EQ(t.Conta(u"SCADENZE WHERE CHIUSA = 'S' AND ID IN (1, 3)"_qs), 2);
    EXPECT_EQ(t.Conta(u"SCADENZE WHERE CHIUSA = 'N'"_qs), 1);
}

TEST_F(AttivitaScadenze, DeletingAClosedRecordTakesItsDetailsAndActivities)
{
    const auto f = Finestra();
    // Choosing the tab loads the closed grid. Without this step RigaDi would find no Alfa and
    // return -1.
    f->findChild<QTabWidget *>(u"PageControl2"_qs)->setCurrentIndex(1);
    f->GrigliaChiuse().Spunta(RigaDi(f->GrigliaChiuse(), u"Alfa"_qs), true);
    messaggi.ImpostaRisposta(core::mbSi);
    f->EliminaScadenze();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sei sicuro di voler eliminare la scadenze selezionate?"_qs});
    EXPECT_EQ(Aziende(*f, false), QStringList{u"Beta"_qs});
    EXPECT_EQ(t.Conta(u"SCADENZE WHERE ID = 4"_qs), 0);
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE ID = 4"_qs), 0);
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 4"_qs), 0);
    // Four of the five records are left.
    EXPECT_EQ(t.Conta(u"SCADENZE"_qs), 4);
    // Record 1 belongs to the same company and keeps its three details: the deletion goes by
    // record, not by company.
    EXPECT_EQ(t.Conta(u"SCADENZE_DETT WHERE ID = 1"_qs), 3);
}

TEST_F(AttivitaScadenze, TheFiltersKeepThePeriodsWithinTheDates)
{
    struct Caso {
        const char *nome;
        // A default QDate is invalid and stands for an empty field.
        QDate da, a;
        QStringList aziende;
        const char *messaggio;
    };
    // A record passes only if its whole period lies within the dates. "March only" drops Gamma,
    // which ends on 30 April; starting on 2 March drops both Alfa and Gamma, which begin on the
    // 1st. Two empty dates are a valid filter, one alone is not.
    const Caso casi[] = {
        {"March only", QDate(2026, 3, 1), QDate(2026, 3, 31), {u"Alfa"_qs}, nullptr},
        {"March and April", QDate(2026, 3, 1), QDate(2026, 4, 30), {u"Alfa"_qs, u"Beta"_qs, u"Gamma"_qs}, nullptr},
        {"starting after Alfa's start", QDate(2026, 3, 2), QDate(2026, 4, 30), {u"Beta"_qs}, nullptr},
        {"no dates hides nothing", {}, {}, {u"Alfa"_qs, u"Beta"_qs, u"Gamma"_qs}, nullptr},
        {"one date only", QDate(2026, 3, 1), {}, {}, "Periodo non impostato correttamente"},
        {"end before start", QDate(2026, 4, 1), QDate(2026, 3, 1), {}, "Periodo non impostato correttamente"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // A new window for each case, so no filter is carried over.
        const auto f = Finestra();
        Periodo(*f, true, c.da, c.a);
        messaggi.Pulisci();
        f->ApplicaFiltri(true);
        // After a refusal the grid stays complete and the button still offers to apply, so there
        // is no filter to remove and the rest of the loop does not concern this case.
        if (c.messaggio) {
            EXPECT_EQ(messaggi.Testi(), QStringList{QString::fromUtf8(c.messaggio)});
            EXPECT_EQ(Aziende(*f, true), (QStringList{u"Alfa"_qs, u"Beta"_qs, u"Gamma"_qs}));
            // The caption the window starts with has a capital F; the one set after a removal,
            // checked further down, has a small one.
            EXPECT_EQ(Pulsante(*f, "PSB_Filtri"), u"&Applica Filtri"_qs);
            continue;
        }
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        EXPECT_EQ(Aziende(*f, true), c.aziende);
        EXPECT_EQ(Pulsante(*f, "PSB_Filtri"), u"&Rimuovi filtri"_qs);
        // A sort on a header click keeps the filter on the rows it moved.
        emit f->findChild<QTableView *>(u"ASG_Scadenze"_qs)->horizontalHeader()->sectionClicked(kAttInizio);
        // QTableView hides rows by position. When a sort moves the records, the hidden marks have
        // to be set again, or they would cover the wrong companies.
        emit f->findChild<QTableView *>(u"ASG_Scadenze"_qs)->horizontalHeader()->sectionClicked(kAttAzienda);
        QStringList ordinate = Aziende(*f, true);
        // The clicks may leave either direction, so only the set of companies is compared.
        std::sort(ordinate.begin(), ordinate.end());
        EXPECT_EQ(ordinate, c.aziende);
        // The same call works as a toggle: the first applies the filter, the second removes it.
        f->ApplicaFiltri(true);
        EXPECT_EQ(Pulsante(*f, "PSB_Filtri"), u"&Applica filtri"_qs);
        EXPECT_EQ(Aziende(*f, true).size(), 3);
    }
}

TEST_F(AttivitaScadenze, RemovingTheClosedFilterLeavesTheOpenOne)
{
    const auto f = Finestra();
    Periodo(*f, true, QDate(2026, 3, 1), QDate(2026, 3, 31));
    f->ApplicaFiltri(true);
    f->findChild<QTabWidget *>(u"PageControl2"_qs)->setCurrentIndex(1);
    Periodo(*f, false, QDate(2026, 2, 1), QDate(2026, 2, 28));
    // February keeps Beta's record 5 and hides Alfa's, which covers January.
    f->ApplicaFiltri(false);
    EXPECT_EQ(Aziende(*f, false), QStringList{u"Beta"_qs});
    f->ApplicaFiltri(false);
    EXPECT_EQ(Aziende(*f, false), (QStringList{u"Alfa"_qs, u"Beta"_qs}));
    EXPECT_EQ(Pulsante(*f, "PSB_FiltriChiuse"), u"&Applica filtri"_qs);
    // Each grid has its own filter state and its own button, so the open grid still shows March
    // alone.
    EXPECT_EQ(Aziende(*f, true), QStringList{u"Alfa"_qs});
    EXPECT_EQ(Pulsante(*f, "PSB_Filtri"), u"&Rimuovi filtri"_qs);
}

TEST_F(AttivitaScadenze, TheDetailTabGroupsTheExamsUnderEachEmployeeAndCopies)
{
    const auto f = Finestra();
    // The record is chosen before the tab, because opening the tab loads the details of the
    // current one.
    Seleziona(*f, u"Alfa"_qs);
    f->findChild<QTabWidget *>(u"PageControl1"_qs)->setCurrentIndex(2);
    const services::TModelloGriglia &g = f->GrigliaDettaglio();
    QStringList righe;
    for (int r = 0; r < g.rowCount(); ++r)
        righe << QStringList{g.Testo(r, 0), g.Testo(r, 1), g.Testo(r, 2), g.Testo(r, 3), g.Testo(r, 4)}.join(u'|');
    // Employees come by name, PIRAS before ROSSI, though ROSSI was inserted first. The name stands
    // only on an employee's first row; ROSSI's second exam has an empty first cell.
    EXPECT_EQ(righe,
              (QStringList{u"PIRAS ANNA|VISITA MEDICA|12/03/2025|ANNUALE|11/03/2026"_qs,
                           u"ROSSI MARIO|VISITA MEDICA|10/03/2025|ANNUALE|09/03/2026"_qs,
                           u"|AUDIOMETRIA|10/03/2025|ANNUALE|12/03/2026"_qs}));
    f->Copia();
    // A header line, then one line per row with tabs between the cells and no line end after the
    // last. An empty name cell leaves a leading tab, so the columns still line up when pasted.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"Dipendente\tEsame\tData visita \tPeriodicita'\tData scadenza\n"
              "PIRAS ANNA\tVISITA MEDICA\t12/03/2025\tANNUALE\t11/03/2026\n"
              "ROSSI MARIO\tVISITA MEDICA\t10/03/2025\tANNUALE\t09/03/2026\n"
              "\tAUDIOMETRIA\t10/03/2025\tANNUALE\t12/03/2026"_qs);

    // The detail tab is already open here, so no tab change triggers a load and it is called
    // directly.
    Seleziona(*f, u"Beta"_qs);
    f->CaricaDettaglio();
    EXPECT_EQ(g.rowCount(), 0) << "a record without details leaves the grid empty";
}

// The activity dialog, answered by the test while it is shown.
struct RispostaDialogo {
    int tipo = -1; // item; -1 none
    QDate data;
    QString note;
    // False cancels the dialog without filling anything in.
    bool conferma = true;
};

std::unique_ptr<QTimer> Rispondi(const RispostaDialogo &d)
{
    // The dialog blocks its caller, so the answer has to come from a timer firing inside it. The
    // caller must keep the returned timer alive until the dialog has closed, hence the braces
    // around each use. The answer is captured by value, as callers pass a temporary.
    return test::QuandoModale([d](QWidget *w) {
        auto *dialogo = qobject_cast<TF_AttivitaScadenzaDettaglio *>(w);
        // Any other modal widget is left alone.
        if (!dialogo)
            return;
        if (!d.conferma) {
            dialogo->reject();
            return;
        }
        // With -1 no button is chosen, which is how a missing kind is tested. Item 0 is stored as
        // E and item 2 as S.
        if (d.tipo >= 0)
            dialogo->findChild<QRadioButton *>(u"RG_TipoAtt_"_qs + QString::number(d.tipo))->setChecked(true);
        dialogo->findChild<core::TML_DTEdit *>(u"MLDTE_DataAtt"_qs)->ImpostaData(d.data);
        dialogo->findChild<QPlainTextEdit *>(u"M_Note"_qs)->setPlainText(d.note);
        dialogo->Conferma();
        // An accepted dialog has closed by now. One that refused the data is still open and would
        // keep the caller waiting for good.
        if (dialogo->isVisible())
            dialogo->reject(); // refused: the test reads the message
    });
}

TEST_F(AttivitaScadenze, ActivitiesAreAddedChangedAndDeletedInGridAndDatabase)
{
    const auto f = Finestra();
    Seleziona(*f, u"Alfa"_qs);
    f->findChild<QTabWidget *>(u"PageControl1"_qs)->setCurrentIndex(1);
    const services::TModelloGriglia &g = f->GrigliaAttivita();
    // Reads the grid anew at each call, so the same lambda serves before and after every change.
    const auto righe = [&g] {
        QStringList r;
        for (int i = 0; i < g.rowCount(); ++i)
            r << QStringList{g.Testo(i, 0), g.Testo(i, 1), g.Testo(i, 2)}.join(u'|');
        return r;
    };
    EXPECT_EQ(righe(),
              (QStringList{u"02/03/2026|Email|prima"_qs, u"04/03/2026|Telefonata|chiamata"_qs,
                           u"05/03/2026|Email|seconda"_qs}));
    EXPECT_TRUE(f->findChild<QToolButton *>(u"PSB_NuovaAttivita"_qs)->isEnabled());

    {
        const auto risposta = Rispondi({2, QDate(2026, 3, 6), u"sms inviato"_qs});
        f->NuovaAttivita();
    }
    // The new activity is put on top, whatever its date; the order by date comes back when the tab
    // is loaded again.
    EXPECT_EQ(righe().value(0), u"06/03/2026|SMS|sms inviato"_qs);
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1 AND TIP_ATT = 'S' AND DAT_ATT = '2026-03-06'"
                      " AND NOTE = 'sms inviato'"_qs),
              1);

    // The call of 04/03 becomes an e-mail of 07/03.
    auto *vista = f->findChild<QTableView *>(u"ASG_Attivita"_qs);
    // With the SMS on top the rows are 06/03, 02/03, 04/03 and 05/03, so the call is row 2.
    vista->setCurrentIndex(g.index(2, 0));
    {
        const auto risposta = Rispondi({0, QDate(2026, 3, 7), u"richiamata"_qs});
        f->ModificaAttivita();
    }
    EXPECT_EQ(righe().value(2), u"07/03/2026|Email|richiamata"_qs);
    // Kind and date both change, so the old row is looked for as well: a save that inserted
    // instead of updating would leave the call behind.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1 AND TIP_ATT = 'T'"_qs), 0);
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1 AND TIP_ATT = 'E' AND DAT_ATT = '2026-03-07'"_qs), 1);

    // Back on the records, the row shows the new latest e-mail and no call.
    f->findChild<QTabWidget *>(u"PageControl1"_qs)->setCurrentIndex(0);
    // The edited e-mail of 07/03 overtakes the one of 05/03, and the only call is gone, so its
    // cell is empty.
    EXPECT_EQ(Righe(*f, true).value(0), u"Alfa|ufficio@alfa.it|01/03/2026|31/03/2026|No|07/03/2026|"_qs);
    f->findChild<QTabWidget *>(u"PageControl1"_qs)->setCurrentIndex(1);

    // The tab reloads the activities by date.
    EXPECT_EQ(righe(),
              (QStringList{u"02/03/2026|Email|prima"_qs, u"05/03/2026|Email|seconda"_qs,
                           u"06/03/2026|SMS|sms inviato"_qs, u"07/03/2026|Email|richiamata"_qs}));
    // After the reload row 0 is the e-mail of 2 March.
    vista->setCurrentIndex(g.index(0, 0));
    f->EliminaAttivita();
    EXPECT_EQ(righe(),
              (QStringList{u"05/03/2026|Email|seconda"_qs, u"06/03/2026|SMS|sms inviato"_qs,
                           u"07/03/2026|Email|richiamata"_qs}));
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1 AND DAT_ATT = '2026-03-02'"_qs), 0);
    // Covers the whole sequence so far: adding, changing and deleting an activity show no message,
    // and deleting asks for no confirmation.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    // Cancelled, nothing changes.
    {
        const auto risposta = Rispondi({1, QDate(2026, 3, 8), {}, false});
        f->NuovaAttivita();
    }
    EXPECT_EQ(g.rowCount(), 3);
    // Three at the start, one added, one deleted; the cancelled dialog adds none.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1"_qs), 3);
}

TEST_F(AttivitaScadenze, TheDialogRefusesAMissingKindAndDateInOneMessage)
{
    // The dialog is opened directly on a new record, without the window.
    records::TR_ScadenzeAttivita attivita(core::tstrInsert, db());
    attivita.SetID(1);
    // Starts as true, so that the false expected below can only come from the call.
    bool salvata = true;
    {
        const auto risposta = Rispondi({-1, QDate(), u"x"_qs});
        salvata = ApriAttivitaScadenzaDettaglio(attivita);
    }
    EXPECT_FALSE(salvata);
    // Both faults are collected into one message, so the user is not sent back twice.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Dati con inseriti correttamente :\n\n- Selezionare il tipo di attività\n"
                          "- Impostare la data di attività\n"_qs});
    // The three activities from the archive, with nothing added.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1"_qs), 3);
}

TEST_F(AttivitaScadenze, AFailedSaveAddsNoRow)
{
    const auto f = Finestra();
    Seleziona(*f, u"Alfa"_qs);
    f->findChild<QTabWidget *>(u"PageControl1"_qs)->setCurrentIndex(1);
    // An e-mail on a day that already has one: the key refuses it.
    {
        // Alfa already has the e-mail "prima" on 2 March.
        const auto risposta = Rispondi({0, QDate(2026, 3, 2), u"doppia"_qs});
        f->NuovaAttivita();
    }
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi()[0], u"Sono occorsi errori durante il salvataggio dei dati"_qs);
    // The grid must not show a row that the database has turned down.
    EXPECT_EQ(f->GrigliaAttivita().rowCount(), 3);
}

// The planning-request e-mails: the same records, a template and a test SMTP server.
class PianificazioneScadenze : public test::ProvaEmailScadenze
{
protected:
    void SetUp() override
    {
        ProvaEmailScadenze::SetUp();
        t.Esegui(kArchivioAttivita);
        // A fourth company with an e-mail address and its open record.
        t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, EMAIL) VALUES (4, 'Delta', 'S', 'delta@example.it');"
                 "INSERT INTO SCADENZE (ID, COD_AZI, CHIUSA, DAT_INI_SCA, DAT_FIN_SCA, DAT_CREA)"
                 " VALUES (6, 4, 'N', '2026-05-01', '2026-05-31', '2026-02-15');"_qs);
        // The same global as in the first fixture: with a user set, the load could leave companies
        // out.
        core::UtenteCorrente.clear();
        Modello(u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs,
                "Subject: Pianificazione visite @@MeseAnnoScadenza - @@NomeAzienda\n\n"
                "Vi segnaliamo:\n@@ElencoDipendentiVisite\n");
        // One second keeps the runs short while still producing the waits that two tests observe.
        SetPausaInvioEmailScadenze(1);
    }
    std::unique_ptr<TF_AttivitaScadenze> Finestra()
    {
        auto f = std::make_unique<TF_AttivitaScadenze>(nullptr, db());
        f->CaricaScadenze(true);
        return f;
    }
    static int RigaDi(const services::TModelloGriglia &g, const QString &azienda)
    {
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.Testo(r, kAttAzienda) == azienda)
                return r;
        return -1;
    }
    // The form used in SQL conditions; the grid shows the same day as dd/MM/yyyy.
    static QString Oggi() { return QDate::currentDate().toString(u"yyyy-MM-dd"_qs); }
    static void Spunta(TF_AttivitaScadenze &f, const QStringList &aziende)
    {
        // Goes through the grid's own tick, the call that also refuses closed rows and asks about
        // recent e-mails. Tests that compare messages exactly therefore clear them after ticking.
        for (const QString &a : aziende)
            f.GrigliaAperte().Spunta(RigaDi(f.GrigliaAperte(), a), true);
    }
};

TEST_F(PianificazioneScadenze, TheEmployeeListGroupsTheExamsOfEachEmployee)
{
    // The argument is the record ID. Here each employee is named once with all exams below, and
    // exam names keep their capitals.
    EXPECT_EQ(ElencoDipendentiScadenze(1, db()),
              u"PIRAS ANNA\nVISITA MEDICA scade il 11/03/2026\n\n"
              "ROSSI MARIO\nVISITA MEDICA scade il 09/03/2026\nAUDIOMETRIA scade il 12/03/2026"_qs);
    // Record 2 has no details, which gives an empty text and not an error.
    EXPECT_TRUE(ElencoDipendentiScadenze(2, db()).isEmpty());
}

TEST_F(PianificazioneScadenze, EachTickedCompanyWithAnAddressGetsOneMessageAndOneActivityADay)
{
    test::ServerSmtpDiTest server;
    Server(server);
    const auto f = Finestra();
    Spunta(*f, {u"Alfa"_qs, u"Beta"_qs, u"Gamma"_qs, u"Delta"_qs});
    QList<int> attese;
    // The signal carries the seconds left. With a pause of 1 each wait emits 1 and then 0.
    QObject::connect(f.get(), &TF_AttivitaScadenze::Attesa, [&attese](int s) { attese << s; });
    messaggi.Pulisci();
    f->InviaEmail();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata"_qs});
    // Beta has no address: three messages, two waits counted down to 0.
    const QList<test::MessaggioRicevuto> ricevuti = server.Messaggi();
    ASSERT_EQ(ricevuti.size(), 3) << server.Conversazione().toStdString();
    EXPECT_TRUE(ricevuti[0].destinatari.contains(u"ufficio@alfa.it"_qs));
    EXPECT_TRUE(ricevuti[0].dati.contains("Marzo 2026 - Alfa")) << ricevuti[0].dati.toStdString();
    // Messages follow the rows of the grid, not the alphabet: Delta comes after Gamma.
    EXPECT_TRUE(ricevuti[2].dati.contains("Maggio 2026 - Delta")) << ricevuti[2].dati.toStdString();
    EXPECT_EQ(attese, (QList<int>{1, 0, 1, 0}));
    EXPECT_EQ(f->findChild<QProgressBar *>(u"Gauge1"_qs)->value(), 3);
    // The bar counts the messages to send, so Beta's ticked row is not part of the total.
    EXPECT_EQ(f->findChild<QProgressBar *>(u"Gauge1"_qs)->maximum(), 3);

    const GrigliaSpuntabile &g = f->GrigliaAperte();
    const QString oggi = QDate::currentDate().toString(u"dd/MM/yyyy"_qs);
    for (const QString &a : {u"Alfa"_qs, u"Gamma"_qs, u"Delta"_qs}) {
        const int r = RigaDi(g, a);
        EXPECT_EQ(g.Testo(r, kAttProgresso), u"100"_qs) << a.toStdString();
        // The date of the last e-mail is updated in the grid during the run, with no reload.
        EXPECT_EQ(g.Testo(r, kAttUltimaEmail), oggi) << a.toStdString();
        EXPECT_TRUE(g.Spuntata(r)) << "the rows stay ticked";
    }
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23 AND DES_OPE = 'Invio email a Alfa ufficio@alfa.it (Scadenze)'"_qs),
              1);
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23"_qs), 3);
    // In LIKE each underscore stands for one character, so any time such as 09:05 matches.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 1 AND TIP_ATT = 'E' AND DAT_ATT = '"_qs + Oggi()
                      + u"'"
                        " AND NOTE LIKE 'inviata email a ufficio@alfa.it alle ore __:__'"_qs),
              1);
    // Beta was ticked but got no message, so no activity is logged for it.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE ID = 2"_qs), 0);
    EXPECT_TRUE(FileMessaggio().isEmpty());

    // Again on the same day: the messages go, the activity stays one.
    f->InviaEmail();
    // The ticks are still set, so the second run covers the same three companies without ticking
    // again: three messages more make six.
    EXPECT_EQ(server.Messaggi().size(), 6);
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23"_qs), 6);
    // One activity each for Alfa, Gamma and Delta. The key allows a single e-mail per record and
    // day, as the failed-save test shows.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE TIP_ATT = 'E' AND DAT_ATT = '"_qs + Oggi() + u"'"_qs), 3);
}

TEST_F(PianificazioneScadenze, ClosingDuringARunAsksAndStopsAfterTheCurrentMessage)
{
    test::ServerSmtpDiTest server;
    Server(server);
    const auto f = Finestra();
    Spunta(*f, {u"Alfa"_qs, u"Gamma"_qs, u"Delta"_qs});
    bool comandiSpenti = false;
    // Runs in the middle of InviaEmail, during the wait after the first message. The pause set in
    // SetUp is what makes this moment exist.
    QObject::connect(f.get(), &TF_AttivitaScadenze::Attesa, [&](int) {
        // Events are handled while the run waits, so a button left enabled could start a second
        // send or close the records being mailed.
        comandiSpenti = !f->findChild<QToolButton *>(u"PSB_InviaEmail"_qs)->isEnabled()
            && !f->findChild<QToolButton *>(u"PSB_ChiudiScadenza"_qs)->isEnabled();
        // During a run this raises the question instead of simply closing the window.
        f->reject();
    });
    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    f->InviaEmail();
    EXPECT_TRUE(comandiSpenti);
    // The question appears once, and the run still ends with its usual closing message.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Invio email in corso. Interrompere dopo il messaggio corrente?"_qs,
                           u"Elaborazione terminata"_qs}));
    EXPECT_EQ(server.Messaggi().size(), 1);
    // An interrupted run must also reset its state, or the window would keep its commands
    // disabled.
    EXPECT_FALSE(f->InvioInCorso());
    EXPECT_TRUE(f->findChild<QToolButton *>(u"PSB_InviaEmail"_qs)->isEnabled());
}

TEST_F(PianificazioneScadenze, ThePauseIsFifteenSecondsUntilSetAndNeverNegative)
{
    struct Caso {
        const char *nome;
        QVariant salvato; // invalid: no value stored
        int attesa;
    };
    // A missing or unreadable value falls back to 15, while a negative number is raised to 0 and
    // does not count as missing.
    const Caso casi[] = {
        {"not set", QVariant(), 15},
        {"not a number", u"presto"_qs, 15},
        {"negative", -3, 0},
        {"set", 4, 4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The case without a value has to remove the key, because SetUp has already stored a
        // pause.
        if (c.salvato.isValid())
            core::ApriRegistro()->setValue(u"Scadenze/PausaInvioEmail"_qs, c.salvato);
        else
            core::ApriRegistro()->remove(u"Scadenze/PausaInvioEmail"_qs);
        EXPECT_EQ(GetPausaInvioEmailScadenze(), c.attesa);
    }
    // The setter takes a negative number too; whichever side adjusts it, the value read back is 0.
    SetPausaInvioEmailScadenze(-2);
    EXPECT_EQ(GetPausaInvioEmailScadenze(), 0);
}

TEST_F(PianificazioneScadenze, OneTickedRowHasNoWait)
{
    test::ServerSmtpDiTest server;
    Server(server);
    const auto f = Finestra();
    // Beta is ticked but has no address, so a single message goes out. A wait separates two
    // messages, and a skipped row must not cause one.
    Spunta(*f, {u"Beta"_qs, u"Alfa"_qs});
    QList<int> attese;
    QObject::connect(f.get(), &TF_AttivitaScadenze::Attesa, [&attese](int s) { attese << s; });
    f->InviaEmail();
    EXPECT_EQ(server.Messaggi().size(), 1);
    EXPECT_TRUE(attese.isEmpty());
    EXPECT_EQ(f->findChild<QProgressBar *>(u"Gauge1"_qs)->value(), 1);
}

TEST_F(PianificazioneScadenze, ARefusedOrUnwrittenMessageRecordsNothingAndTheRunGoesOn)
{
    test::OpzioniSmtpDiTest o;
    // Every recipient is refused, so both companies fail at the server and not before it.
    o.risposte.insert("RCPT", "550 5.1.1 casella inesistente");
    test::ServerSmtpDiTest server(o);
    Server(server);
    // The waits play no part here, so the run goes through without a pause.
    SetPausaInvioEmailScadenze(0);
    const auto f = Finestra();
    Spunta(*f, {u"Alfa"_qs, u"Gamma"_qs});
    messaggi.Pulisci();
    f->InviaEmail();
    // One refusal for each company and then the end of the run: the first failure does not stop
    // the second company.
    ASSERT_EQ(messaggi.Messaggi().size(), 3) << messaggi.Testi().join(u'\n').toStdString();
    for (int i : {0, 1}) {
        EXPECT_EQ(messaggi.Messaggi()[i].testo, u"Email NON inviata."_qs);
        EXPECT_TRUE(messaggi.Messaggi()[i].dettagli.contains(u"550"_qs));
    }
    EXPECT_EQ(messaggi.Messaggi()[2].testo, u"Elaborazione terminata"_qs);
    EXPECT_EQ(t.Conta(u"GIORNALE WHERE TIP_OPE = 23"_qs), 0);
    // Neither the journal nor the activities may claim an e-mail that was not accepted.
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE DAT_ATT = '"_qs + Oggi() + u"'"_qs), 0);
    EXPECT_TRUE(FileMessaggio().isEmpty());

    // Without the template the row is skipped with the copy's error.
    QFile::remove(core::GetCartellaPrototipi() + u"RichiestaPianificazioneSorveglianzaSanitaria.eml"_qs);
    messaggi.Pulisci();
    f->InviaEmail();
    // The ticks outlast the failed run, so the same two rows are tried again: two errors and the
    // closing message.
    ASSERT_EQ(messaggi.Messaggi().size(), 3);
    EXPECT_NE(messaggi.Messaggi()[0].testo, u"Email NON inviata."_qs);
    EXPECT_EQ(t.Conta(u"SCADENZE_ATT WHERE DAT_ATT = '"_qs + Oggi() + u"'"_qs), 0);
}

TEST_F(PianificazioneScadenze, TickingAClosedOrRecentlyEmailedRowAsks)
{
    struct Caso {
        const char *nome;
        bool chiusa;
        int giorniFa; // -1: no e-mail yet
        int risposta;
        QStringList messaggi;
        bool spuntata;
    };
    // %1 takes the number of days since the last e-mail.
    const QString domanda = u"Sono trascorsi solo %1 gg. sei sicuro di voler inviare nuovamente un'email?"_qs;
    // The limit lies between 15 and 16 days. A closed row is refused outright, even with yes as
    // the prepared answer. Where no question is expected the answer is no, so an unexpected
    // question would leave the row unticked and be noticed.
    const Caso casi[] = {
        {"closed", true, -1, core::mbSi, {u"Non è possibile inviare email per attività chiuse"_qs}, false},
        {"e-mailed today, no", false, 0, core::mbNo, {domanda.arg(0)}, false},
        {"e-mailed today, yes", false, 0, core::mbSi, {domanda.arg(0)}, true},
        {"15 days ago", false, 15, core::mbNo, {domanda.arg(15)}, false},
        {"16 days ago", false, 16, core::mbNo, {}, true},
        {"never", false, -1, core::mbNo, {}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto f = Finestra();
        GrigliaSpuntabile &g = f->GrigliaAperte();
        const int r = RigaDi(g, u"Gamma"_qs);
        // The state is written straight into the cells of Gamma's open row: the check reads the
        // grid, so the database need not change for each case.
        g.ImpostaTesto(r, kAttChiusa, c.chiusa ? u"Sì"_qs : u"No"_qs);
        // An invalid date leaves the cell empty, as for a company that was never e-mailed.
        g.ImpostaData(r, kAttUltimaEmail, c.giorniFa < 0 ? QDate() : QDate::currentDate().addDays(-c.giorniFa));
        messaggi.ImpostaRisposta(c.risposta);
        messaggi.Pulisci();
        // Ticking runs the check at once, and a refusal or a no takes the tick back.
        g.Spunta(r, true);
        EXPECT_EQ(messaggi.Testi(), c.messaggi);
        EXPECT_EQ(g.Spuntata(r), c.spuntata);
        // Unticking asks nothing.
        messaggi.Pulisci();
        g.Spunta(r, false);
        EXPECT_TRUE(messaggi.Testi().isEmpty());
    }
}

} // namespace
