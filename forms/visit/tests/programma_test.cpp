/*
 * Drives the import buttons of a medical visit's form and checks what each source puts in the
 * surveillance programme and the risk list. A test opens a visit with up to three job roles
 * chosen, presses a button through the helpers, then compares the form's own lists, its grid and
 * its tabs with the expected rows. The rows inserted by the fixture feed these sources, so the
 * expected values change with them. The imports work on the open form only, and the visit's tables
 * must stay empty until a save. Answers to questions and the protocol picker have to be prepared
 * before the click that opens them.
 */
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/tests/sceltaprotocollo.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/controlli.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using F = TF_Visita::FonteImportazione;

namespace {

// The import button of each source, as the user presses it.
QString PulsanteProgramma(F fonte)
{
    switch (fonte) {
    case F::Dipendente: return u"SB_ImportaProgSorvSanDaDipendente"_qs;
    case F::Reparto: return u"SB_ImportaProgSorvSanDaRepartoMansione"_qs;
    case F::Mansione: return u"SB_ImportaProgSorvSanDaUtilitaMansione"_qs;
    case F::ProtocolloStandard: return u"SB_ProStd"_qs;
    }
    return {};
}

// Risks have no button for the standard protocol, so that source gives an empty name and the tests
// import risks from the other three only.
QString PulsanteRischi(F fonte)
{
    switch (fonte) {
    case F::Dipendente: return u"SB_ImportaRischiDaDipendente"_qs;
    case F::Reparto: return u"SB_ImportaRischiDaReparti"_qs;
    case F::Mansione: return u"SB_ImportaRischiDaUtilita"_qs;
    case F::ProtocolloStandard: break;
    }
    return {};
}

// The import button pressed; true when its section told the list was replaced.
template<class Sezione> bool Importa(TF_Visita &f, const QString &pulsante)
{
    // The spy must be built before the click, because it records only the signals sent after its
    // construction.
    QSignalSpy sostituita(f.findChild<Sezione *>(), &Sezione::Modificata);
    test::Controllo<QToolButton>(f, pulsante)->click();
    // No signal is a valid result, as after a refusal or an answer of No, so only a repeated
    // signal fails here. Whether zero or one was right is for the calling test to assert.
    EXPECT_LE(sostituita.count(), 1);
    return sostituita.count() == 1;
}

bool ImportaProgramma(TF_Visita &f, F fonte)
{
    return Importa<SezioneProgrammaSorveglianza>(f, PulsanteProgramma(fonte));
}

bool ImportaRischi(TF_Visita &f, F fonte) { return Importa<SezioneRischiProtezioni>(f, PulsanteRischi(fonte)); }

// The exam codes the programme's grid shows, in code order.
QList<int> GrigliaProgramma(TF_Visita &f)
{
    // Reads the codes from the grid rather than from the form's list, so a list that changed
    // without its grid being redrawn is noticed.
    QList<int> esami;
    const auto *g = test::Controllo<QTableWidget>(f, u"ASG_PrgSrvSan"_qs);
    // A row whose first cell is missing or blank is not an exam and is skipped. The code comes
    // from CodiceCella, not from the text the cell shows.
    for (int r = 0; r < g->rowCount(); ++r)
        if (const QTableWidgetItem *c = g->item(r, 0); c && !c->text().isEmpty())
            esami << cellesottorecord::CodiceCella(g, r, 0);
    // The row order of the grid is not under test, so callers sort their expected codes as well.
    std::sort(esami.begin(), esami.end());
    return esami;
}

// The rows are chosen to tell the sources and the filters apart. Employee 10 has exam 100 in
// company 1 and exam 109 in company 2, so 109 must not appear in a visit of company 1. In
// department 3 roles 1 and 2 share exam 100 with periodicities 1 and 7, while 101 and 102 belong
// to one role each. Risk 8 comes from the employee with value 85, and from the catalogue without
// values.
const QString kProtocolli = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9200, 'SCADENZE', 7, 'SEMESTRALE', 'S');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 100, 1, 1, 'P');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (10, 109, 1, 2, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (3, 1, 100, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (3, 1, 101, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (3, 2, 100, 7, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (3, 2, 102, 1, 1, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 105, 1, 'P');
INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI, VAL_RIS, NOT_RIS) VALUES (10, 8, 1, '85', 'cantiere');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (3, 1, 7, 1, 1, '2', 2, 4, 'sorgenti');
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 8);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (2, 7);
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1, SCADE_5, ESAME_13, SCADE_13) VALUES (4, 100, 1, 1, 108, 7);
)SQL"_qs;

class ProgrammaVisita : public test::ProvaVisita
{
protected:
    // googletest builds a new fixture object for each test, so these rows are inserted before
    // every test body.
    ProgrammaVisita() { t.Esegui(kProtocolli); }
    // Opens a new medical visit and chooses its main role and two further roles by code. Zero
    // leaves a role empty, so ApriMedica(1, 0, 2) has a main role and a second further role but no
    // first one.
    std::unique_ptr<TF_Visita> ApriMedica(int principale, int prima = 0, int seconda = 0)
    {
        m_visita = Visita(NuovaVisita(test::kVisitaMedica));
        auto f = Apri(*m_visita);
        const auto scegli = [](QComboBox *c, int codice) {
            // findData gives -1 for a code the list lacks, and selecting -1 would leave the role
            // empty. The missing entry is therefore added first, with the code as its data.
            if (codice > 0 && c->findData(codice) < 0)
                c->addItem(u"Mansione %1"_qs.arg(codice), codice);
            c->setCurrentIndex(codice > 0 ? c->findData(codice) : -1);
        };
        scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_Mansione"_qs), principale);
        scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec1"_qs), prima);
        scegli(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_MansioneSec2"_qs), seconda);
        return f;
    }
    // Returns exam and periodicity pairs in the order of the list, so a comparison also checks the
    // order of the entries.
    static QList<std::pair<int, int>> Programma(TF_Visita &f)
    {
        QList<std::pair<int, int>> righe;
        records::TRL_Vis_Prg_Srv_San &p = f.Liste().PrgSrvSan();
        for (int i = 0; i < p.Conta(); ++i) {
            // Each imported entry must carry the company and the code of the open visit, whatever
            // its source row held.
            EXPECT_EQ(p.Elemento(i)->GetCOD_AZI(), 1);
            EXPECT_EQ(p.Elemento(i)->GetCOD_VIS(), f.GetCodiceVisita());
            righe.append({p.Elemento(i)->GetCOD_ESA(), p.Elemento(i)->GetCOD_SCA()});
        }
        return righe;
    }
    // Writes each risk as one line of six fields separated by spaces. An empty value or note still
    // keeps its separator, so risk 8 without details reads "8 0  0 0 " with a double space and a
    // final one.
    static QStringList Rischi(TF_Visita &f)
    {
        QStringList righe;
        records::TRL_Vis_Rischio &r = f.Liste().Rischi();
        for (int i = 0; i < r.Conta(); ++i) {
            const records::TR_Vis_Rischio *x = r.Elemento(i);
            righe << u"%1 %2 %3 %4 %5 %6"_qs.arg(x->GetCOD_RIS())
                         .arg(x->GetUMI_RIS())
                         .arg(x->GetVAL_RIS())
                         .arg(x->GetUMI_TEM())
                         .arg(x->GetVAL_TEM())
                         .arg(x->GetNOT_RIS());
        }
        return righe;
    }
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(ProgrammaVisita, TheProgrammeComesFromItsSource)
{
    using Righe = QList<std::pair<int, int>>;
    struct Caso {
        const char *caso;
        F fonte;
        int prima, seconda;
        Righe atteso;
    };
    // With roles 1 and 2, exam 100 is found with periodicities 1 and 7 and must give a single
    // entry with 7, followed by 101 and 102. The standard protocol gives 100 and 108 from slots 1
    // and 13.
    const Caso casi[] = {
        {"employee, of the visit's company", F::Dipendente, 0, 0, Righe{{100, 1}}},
        {"department, main role only: the second further role alone is ignored", F::Reparto, 0, 2,
         Righe{{100, 1}, {101, 1}}},
        {"department, further roles merged to the shortest periodicity", F::Reparto, 2, 0,
         Righe{{100, 7}, {101, 1}, {102, 1}}},
        {"catalogue", F::Mansione, 0, 0, Righe{{105, 1}}},
        {"standard protocol, every slot with an exam", F::ProtocolloStandard, 0, 0, Righe{{100, 1}, {108, 7}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        auto f = ApriMedica(1, c.prima, c.seconda);
        // Only the standard protocol opens the picker: protocol 4, whose slot 5 has a
        // periodicity without an exam.
        const auto timer = test::ScegliProtocollo(4);
        EXPECT_TRUE(ImportaProgramma(*f, c.fonte));
        EXPECT_EQ(Programma(*f), c.atteso);
        QList<int> esami;
        for (const auto &[esame, scadenza] : c.atteso)
            esami << esame;
        std::sort(esami.begin(), esami.end());
        EXPECT_EQ(GrigliaProgramma(*f), esami);
    }
    // The list of a new visit is empty, so no import has anything to replace and no question may
    // appear.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The import has filled the list in memory only; no row may reach the table without a save.
    EXPECT_EQ(t.Conta(u"VIS_PRG_SRV_SAN"_qs), 0);
}

TEST_F(ProgrammaVisita, QuestionsAndRefusalsLeaveTheLists)
{
    // No main role.
    auto f = ApriMedica(0);
    // Both sections refuse a department import without a main role, each with the same message,
    // hence the two equal texts below.
    EXPECT_FALSE(ImportaProgramma(*f, F::Reparto));
    EXPECT_FALSE(ImportaRischi(*f, F::Reparto));
    EXPECT_EQ(messaggi.Testi(), QStringList(2, u"Nessuna mansione impostata per la visita corrente."_qs));

    // A list with entries asks; No leaves it, Sì replaces it.
    f = ApriMedica(1);
    // Both lists are first filled from the catalogue, so that the next imports find entries to
    // replace. ASSERT is used because the rest means nothing if they stay empty.
    ASSERT_TRUE(ImportaProgramma(*f, F::Mansione));
    ASSERT_TRUE(ImportaRischi(*f, F::Mansione));
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbNo);
    EXPECT_FALSE(ImportaProgramma(*f, F::Dipendente));
    EXPECT_FALSE(ImportaRischi(*f, F::Dipendente));
    // After No the catalogue's entries remain: exam 105 and risk 8, not the employee's exam 100
    // and the risk's value 85.
    EXPECT_EQ(Programma(*f), (QList<std::pair<int, int>>{{105, 1}}));
    EXPECT_EQ(Rischi(*f), QStringList{u"8 0  0 0 "_qs});
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Prog. Sorv. San. già impostato per il Dipendente.\r\nVuoi cancellare il prog. sorv. sanitaria "
                           u"presente attualmente ed inserire quello previsto in \"Dipendente\" ?"_qs,
                           u"Sono già presenti Rischi nella Visita corrente.\r\nVuoi cancellare i rischi presenti "
                           u"attualmente ed inserire quelli previsti in \"Dipendente\" ?"_qs}));
    messaggi.ImpostaRisposta(core::mbSi);
    EXPECT_TRUE(ImportaProgramma(*f, F::Dipendente));
    EXPECT_EQ(Programma(*f), (QList<std::pair<int, int>>{{100, 1}}));

    // No standard protocol chosen.
    const auto timer = test::ScegliProtocollo(0);
    // The answer is still Sì at this point, so it is the picker closed with protocol 0 that leaves
    // the employee's programme in place.
    EXPECT_FALSE(ImportaProgramma(*f, F::ProtocolloStandard));
    EXPECT_EQ(Programma(*f), (QList<std::pair<int, int>>{{100, 1}}));
}

TEST_F(ProgrammaVisita, APeriodicityTableThatCannotBeReadStopsTheMergedImport)
{
    const QList<std::pair<int, int>> prima{{100, 1}};
    // Two roles are chosen in each pass because these two sources merge the rows of several roles,
    // and the merge is what needs the periodicity table.
    for (const F fonte : {F::Reparto, F::Mansione}) {
        auto f = ApriMedica(1, 2);
        ASSERT_TRUE(ImportaProgramma(*f, F::Dipendente));
        ASSERT_EQ(Programma(*f), prima);
        // The merge reads its rows and their periodicities; the whole periodicity table,
        // which finds each periodicity again from its rank, cannot be read.
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9201, 'SCADENZE', 99, "
                 u"'GUASTA', 'S');\n"
                 u"ALTER TABLE TABELLE ADD GUASTO COMPUTED BY (CASE WHEN ID = 9201 THEN CAST('x' AS INTEGER) END)"_qs);
        // The added column fails only for row 9201, where 'x' is cast to an integer. The
        // periodicities 1 and 7 used by the merge can still be read one by one, while a read of
        // the whole table meets the failing row.
        db()->LiberaIstruzioni();
        messaggi.Pulisci();
        messaggi.ImpostaRisposta(core::mbSi);
        EXPECT_FALSE(ImportaProgramma(*f, fonte));
        // The user has agreed to the replacement, yet the old programme must survive in the list
        // and in the grid, since there is nothing complete to put in its place.
        EXPECT_EQ(Programma(*f), prima);
        EXPECT_EQ(GrigliaProgramma(*f), QList<int>{100});
        // The first message is the question about replacing the list, the second the error for the
        // table.
        ASSERT_EQ(messaggi.Testi().size(), 2) << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(messaggi.Testi().back().startsWith(core::MessaggioTabellaNonLetta(u"TABELLE"_qs, {})))
            << messaggi.Testi().back().toStdString();
        // The column and the row are removed before the next pass, which adds both again under the
        // same names and would fail if they still existed.
        db()->LiberaIstruzioni();
        t.Esegui(u"ALTER TABLE TABELLE DROP GUASTO;\nDELETE FROM TABELLE WHERE ID = 9201"_qs);
    }
}

TEST_F(ProgrammaVisita, RisksFromTheirSourceShowTheIonisingRadiationPage)
{
    // Finds the page's index in the tab widget and asks whether that tab is visible, so the check
    // does not depend on the page's position.
    const auto paginaRadiazioni = [](TF_Visita &f) {
        return test::Controllo<QTabWidget>(f, u"PageControl1"_qs)
            ->isTabVisible(test::Controllo<QTabWidget>(f, u"PageControl1"_qs)
                               ->indexOf(test::Controllo<QWidget>(f, u"TS_RadiazioniIonizzanti"_qs)));
    };
    struct Caso {
        const char *caso;
        F fonte;
        int prima;
        QStringList atteso;
        bool radiazioni;
    };
    // Risk 7 brings the radiation page and risk 8 alone does not. In the last case role 1 gives 8
    // and role 2 gives 7, so the page shows because one risk of the merged list calls for it.
    const Caso casi[] = {
        {"employee with the values", F::Dipendente, 0, {u"8 0 85 0 0 cantiere"_qs}, false},
        {"department with the values", F::Reparto, 0, {u"7 1 2 2 4 sorgenti"_qs}, true},
        {"catalogue merged, codes only", F::Mansione, 2, {u"8 0  0 0 "_qs, u"7 0  0 0 "_qs}, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        auto f = ApriMedica(1, c.prima);
        EXPECT_TRUE(ImportaRischi(*f, c.fonte));
        EXPECT_EQ(Rischi(*f), c.atteso);
        EXPECT_EQ(paginaRadiazioni(*f), c.radiazioni);
        // The form's module flag must agree with the visible tab.
        EXPECT_EQ(f->Moduli().radiazioniIonizzanti, c.radiazioni);
    }
    EXPECT_EQ(t.Conta(u"VIS_RISCHI"_qs), 0);
}

} // namespace
