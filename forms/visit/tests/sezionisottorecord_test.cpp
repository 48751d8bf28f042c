// The medical visit's sections over one sub-record list each: on the lists of an opened
// visit window, their dialogs replaced, and the window's own sections as it shows them.

#include "forms/visit/pagine/sezioneallergie.h"
#include "forms/visit/pagine/sezioneanamnesilavorativa.h"
#include "forms/visit/pagine/sezioneinfortuni.h"
#include "forms/visit/pagine/sezionemalattieprofessionali.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionesostanzestupefacenti.h"
#include "forms/visit/pagine/sezionevaccinazioni.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/vocisottorecord.h"
#include "core/ui/ml_controlli.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// What the replaced dialog does, and how often it was opened.
struct Dialogo {
    // Unless a test says otherwise, the dialog accepts the record as it came, without filling
    // anything in.
    std::function<bool(core::TMyRecord &, bool)> risposta = [](core::TMyRecord &, bool) { return true; };
    int aperture = 0;
};

// Runs the real section S with its dialog alone replaced. The dialog's answers are held by
// reference, so a test can change them after the section is built and the next opening uses the
// new ones; the Dialogo must stay alive as long as the section is used.
template<class S> class ConDialogo final : public S
{
public:
    ConDialogo(QWidget *parent, Dialogo &dialogo)
        : S(parent)
        , m_dialogo(dialogo)
    { }

protected:
    bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) override
    {
        // Counted before the answer is asked, so an opening that ends in a cancel is counted too.
        ++m_dialogo.aperture;
        return m_dialogo.risposta(record, nuovo);
    }

private:
    Dialogo &m_dialogo;
};

using CreaSezione = std::function<SezioneSottorecord *(QWidget *, Dialogo &)>;
// Hides the section's type behind one signature, which lets the table of cases hold sections of
// different classes side by side. The parent given at creation owns the new section.
template<class S> CreaSezione Sezione()
{
    return [](QWidget *parent, Dialogo &d) { return new ConDialogo<S>(parent, d); };
}

// Opens a medical visit in its window, then builds further sections over that window's own lists.
// The window is declared after the visit it shows and the container after the window, so
// destruction goes from the sections back to the record.
class SezioniSottorecord : public test::ProvaVisita
{
protected:
    void ApriMedica()
    {
        // These rows go in before the visit is made and the window opened, so that whatever the
        // window reads on opening already finds them.
        t.Esegui(test::kVociSottorecord);
        m_codice = NuovaVisita(kVisitaMedica);
        m_visita = Visita(m_codice);
        m_finestra = Apri(*m_visita);
    }
    // A section of the kind on the window's lists, as the window shows it.
    SezioneSottorecord *Mostra(const CreaSezione &crea)
    {
        // The section goes into a separate container and not into the window, which has sections
        // of its own with controls of the same names.
        SezioneSottorecord *s = crea(&m_contenitore, m_dialogo);
        // The lists and the visit must be given before the showing, which draws its rows from
        // them.
        s->Imposta(m_finestra->Liste(), m_finestra->Visita());
        s->Mostra();
        return s;
    }
    static void Clic(const QWidget &sezione, const QString &pulsante)
    {
        test::Controllo<QToolButton>(sezione, pulsante)->click();
    }
    static QString Griglia(const QWidget &sezione, const QString &nome)
    {
        // The grid becomes one string, with commas between cells and semicolons between rows: two
        // allergies would read "Nichel,forte;Nichel,lieve".
        return test::TestiGriglia(test::Controllo<QTableWidget>(sezione, nome));
    }

    int m_codice = 0;
    std::unique_ptr<records::TR_Visita> m_visita;
    std::unique_ptr<TF_Visita> m_finestra;
    QWidget m_contenitore;
    Dialogo m_dialogo;
};

// Describes one kind of sub-record: how to build its section, the names of its controls and table,
// what the user would enter in the dialog, and the grid expected after each step. The expected
// text also gives the number of columns, through its commas.
struct Caso {
    const char *caso;
    CreaSezione crea;
    QString griglia, aggiungi, modifica, cancella, tabella;
    std::function<void(core::TMyRecord &)> nuovo, cambiato;
    QString dopoAggiunta, dopoModifica;
    bool doppioClic = false; // a double click on a row opens its dialog
};

const QList<Caso> &Casi()
{
    // Built once at the first call and then shared by the tests that walk through it, so a case
    // must not be changed.
    static const QList<Caso> casi = {
        {"narcotic substance", Sezione<SezioneSostanzeStupefacenti>(), u"ASG_SostanzeStupefacenti"_qs,
         u"SB_AddSostStup"_qs, u"SB_EditSoststup"_qs, u"SB_DelSostStup"_qs, u"VIS_SOST_STUP"_qs,
         [](core::TMyRecord &r) {
             // The cast relies on each section handing its dialog a record of its own type; a case
             // paired with the wrong section would make it invalid.
             auto &s = static_cast<records::TR_Vis_Sostanza_Stupefacente &>(r);
             // The record holds a code and the grid shows its description: 2 becomes "Cocaina".
             // The two flags follow as "Sì" or "No", past use before present use.
             s.SetCOD_SOS(2);
             s.SetPREGRES(true);
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Sostanza_Stupefacente &>(r).SetIN_ATTO(true); },
         u"Cocaina,Sì,No"_qs, u"Cocaina,Sì,Sì"_qs},
        // A new vaccination is billed.
        {"vaccination", Sezione<SezioneVaccinazioni>(), u"ASG_Vaccinazioni"_qs, u"SB_AddVaccinazione"_qs,
         u"SB_EditVaccinazione"_qs, u"SB_DelVaccinazione"_qs, u"VIS_VACCINAZIONI"_qs,
         [](core::TMyRecord &r) {
             auto &v = static_cast<records::TR_Vis_Vaccinazione &>(r);
             v.SetCOD_VAC(1);
             // The grid writes the date as 10/03/2021. The final "Sì" of the expected row is set
             // by neither of this case's edits: it comes with the adding itself.
             v.SetDAT_VAC(QDate(2021, 3, 10));
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Vaccinazione &>(r).SetNOT_VAC(u"richiamo"_qs); },
         u"Antitetanica,10/03/2021,,,Sì"_qs, u"Antitetanica,10/03/2021,,richiamo,Sì"_qs},
        {"occupational disease", Sezione<SezioneMalattieProfessionali>(), u"ASG_MalattieProfessionali"_qs,
         u"SB_AddMalattiaProfessionale"_qs, u"SB_EditMalattiaProfessionale"_qs, u"SB_DelMalattiaProfessionale"_qs,
         u"VIS_MAL_PRO"_qs,
         [](core::TMyRecord &r) {
             auto &m = static_cast<records::TR_Vis_Mal_Pro &>(r);
             // Only the description and the date are entered; the "0" closing the expected row is
             // what the grid shows for a value left alone.
             m.SetDES_MAL(u"Ipoacusia"_qs);
             m.SetDAT_MAL(QDate(2020, 1, 10));
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Mal_Pro &>(r).SetIDENT(u"I.2.01"_qs); },
         u"Ipoacusia,10/01/2020,,,0"_qs, u"Ipoacusia,10/01/2020,I.2.01,,0"_qs},
        {"accident", Sezione<SezioneInfortuni>(), u"ASG_Infortuni"_qs, u"SB_AddInfortunio"_qs, u"SB_EditInfortunio"_qs,
         u"SB_DelInfortunio"_qs, u"VIS_INFORTUNI"_qs,
         [](core::TMyRecord &r) {
             auto &i = static_cast<records::TR_Vis_Infortunio &>(r);
             // The expected row ends with a comma because its third column stays empty in both
             // steps.
             i.SetDES_INF(u"Caduta"_qs);
             i.SetDAT_INF(QDate(2019, 2, 3));
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Infortunio &>(r).SetDES_INF(u"Caduta dalla scala"_qs); },
         u"Caduta,03/02/2019,"_qs, u"Caduta dalla scala,03/02/2019,"_qs},
        {"allergy", Sezione<SezioneAllergie>(), u"ASG_Allergie"_qs, u"SB_AddAllergia"_qs, u"SB_EditAllergia"_qs,
         u"SB_DelAllergia"_qs, u"VIS_ALLERGIE"_qs,
         [](core::TMyRecord &r) {
             auto &a = static_cast<records::TR_Vis_Allergia &>(r);
             a.SetCOD_ALL(1);
             a.SetNOT_ALL(u"forte"_qs);
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Allergia &>(r).SetNOT_ALL(u"lieve"_qs); },
         u"Nichel,forte"_qs, u"Nichel,lieve"_qs, true},
        {"previous job", Sezione<SezioneAnamnesiLavorativa>(), u"ASG_AnamnesiLavorativa"_qs,
         u"SB_AddLavoroPrecedente"_qs, u"SB_EditLavoroPrecedente"_qs, u"SB_DelLavoroPrecedente"_qs, u"VIS_LAV_PREC"_qs,
         [](core::TMyRecord &r) {
             // Two of the six columns are filled. The empty ones still count, as the blank row
             // expected for this case is derived from the five commas.
             auto &l = static_cast<records::TR_Vis_Lav_Prec &>(r);
             l.SetPERIODO(u"1990 - 1995"_qs);
             l.SetAZIENDA(u"Fonderia"_qs);
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Lav_Prec &>(r).SetAZIENDA(u"Acciaieria"_qs); },
         u"1990 - 1995,Fonderia,,,,"_qs, u"1990 - 1995,Acciaieria,,,,"_qs, true},
        {"programme", Sezione<SezioneProgrammaSorveglianza>(), u"ASG_PrgSrvSan"_qs, u"SB_AddPrgSrvSan"_qs,
         u"SB_EditPrgSrvSan"_qs, u"SB_DelPrgSrvSan"_qs, u"VIS_PRG_SRV_SAN"_qs,
         [](core::TMyRecord &r) {
             auto &p = static_cast<records::TR_Vis_Prg_Srv_San &>(r);
             // Both values are codes shown by description, 101 as "ECG" and 1 as "ANNUALE". The
             // change to 102 must therefore renew the text of the row as well as the record.
             p.SetCOD_ESA(101);
             p.SetCOD_SCA(1);
         },
         [](core::TMyRecord &r) { static_cast<records::TR_Vis_Prg_Srv_San &>(r).SetCOD_ESA(102); }, u"ECG,ANNUALE"_qs,
         u"QUESTIONARI,ANNUALE"_qs, true},
    };
    return casi;
}

// Takes each kind through a cancelled adding, an adding, a change, a refused removal and a
// removal, and adds the record again at the end. One save at the close then has to write a row for
// every kind.
TEST_F(SezioniSottorecord, AddChangeAndRemoveWorkOnTheWindowsListsWhichItsSaveWrites)
{
    ApriMedica();
    messaggi.ImpostaRisposta(core::mbSi);
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.caso);
        SezioneSottorecord *s = Mostra(c.crea);
        // The counter belongs to the fixture and is shared by all the kinds, so it starts again
        // with each one.
        m_dialogo.aperture = 0;
        QSignalSpy modificata(s, &SezioneSottorecord::Modificata);
        // Shown a second time with the spy listening: drawing the rows again must not count as a
        // change, which the zero after the cancelled dialog confirms.
        s->Mostra();
        // An empty list is drawn as one row of blank cells. Its text is as many commas as the
        // filled row has: "Nichel,forte" has one, so the blank row is ",".
        EXPECT_EQ(Griglia(*s, c.griglia), u""_qs.leftJustified(int(c.dopoAggiunta.count(u',')), u','));

        // A cancelled dialog adds nothing.
        m_dialogo.risposta = [&](core::TMyRecord &r, bool nuovo) {
            EXPECT_TRUE(nuovo);
            // The dialog receives a record in the insert state, and cancelling must drop it
            // without leaving a row in the list.
            EXPECT_EQ(r.GetStato(), core::tstrInsert);
            return false;
        };
        Clic(*s, c.aggiungi);
        EXPECT_EQ(m_dialogo.aperture, 1);
        EXPECT_EQ(modificata.count(), 0);

        // The new record is the visit's and the company's.
        m_dialogo.risposta = [&](core::TMyRecord &r, bool) {
            // The codes of the visit and the company are checked inside the dialog, so they have
            // to be filled in before it opens and not after it is accepted.
            EXPECT_EQ(r.ValoreColonna(u"COD_VIS"_qs).toInt(), m_codice);
            EXPECT_EQ(r.ValoreColonna(u"COD_AZI"_qs).toInt(), m_visita->GetCOD_AZI());
            c.nuovo(r);
            return true;
        };
        Clic(*s, c.aggiungi);
        EXPECT_EQ(Griglia(*s, c.griglia), c.dopoAggiunta);
        EXPECT_EQ(modificata.count(), 1);

        m_dialogo.risposta = [&](core::TMyRecord &r, bool nuovo) {
            EXPECT_FALSE(nuovo);
            // The record is opened for change in the update state although it was added a moment
            // ago and is not in the archive yet.
            EXPECT_EQ(r.GetStato(), core::tstrUpdate);
            c.cambiato(r);
            return true;
        };
        // Changing works on the grid's current row, so a row has to be chosen first.
        test::Controllo<QTableWidget>(*s, c.griglia)->setCurrentCell(0, 0);
        Clic(*s, c.modifica);
        EXPECT_EQ(Griglia(*s, c.griglia), c.dopoModifica);
        EXPECT_EQ(modificata.count(), 2);
        // Two accepted dialogs and still no row in the archive: the sections work on the window's
        // lists in memory, and writing is left to the save.
        EXPECT_TRUE(test::RigheVisita(&t.db(), c.tabella, m_codice).isEmpty());

        // Removed after the question; "No" keeps the row.
        test::Controllo<QTableWidget>(*s, c.griglia)->setCurrentCell(0, 0);
        // The same row is asked about twice. After "No" it keeps its changed text and stays
        // current, so the second click needs no new choice.
        messaggi.ImpostaRisposta(core::mbNo);
        Clic(*s, c.cancella);
        EXPECT_EQ(Griglia(*s, c.griglia), c.dopoModifica);
        messaggi.ImpostaRisposta(core::mbSi);
        Clic(*s, c.cancella);
        EXPECT_EQ(Griglia(*s, c.griglia), u""_qs.leftJustified(int(c.dopoAggiunta.count(u',')), u','));
        // One signal each for the adding, the change and the removal; the cancelled dialog and the
        // refused question add none.
        EXPECT_EQ(modificata.count(), 3);

        // Added again, the window's save writes the row.
        m_dialogo.risposta = [&](core::TMyRecord &r, bool) {
            c.nuovo(r);
            return true;
        };
        Clic(*s, c.aggiungi);
    }
    // A single save for all the kinds, after the loop, shows that their lists live together in the
    // window without disturbing one another.
    test::Controllo<QToolButton>(*m_finestra, u"PSB_SalvaVisita"_qs)->click();
    // Exactly one row for each table: the record added and then removed must not be written beside
    // the one added again.
    for (const Caso &c : Casi())
        EXPECT_EQ(test::RigheVisita(&t.db(), c.tabella, m_codice).size(), 1) << c.caso;
}

// Rows that share a description must still lead to their own record. The lists are filled
// directly, with a dated entry ahead of one that has only a period, so a search by description
// alone would stop at the wrong one.
TEST_F(SezioniSottorecord, ARowFindsItsRecordByTheShownValues)
{
    ApriMedica();
    // The record goes straight into the window's list without a dialog, so it has just the values
    // given here.
    auto vaccino = [&](const QDate &data, const QString &periodo) {
        auto r = std::make_unique<records::TR_Vis_Vaccinazione>(core::tstrInsert, db());
        r->SetCOD_VIS(m_codice);
        r->SetCOD_AZI(1);
        r->SetCOD_VAC(1);
        r->SetDAT_VAC(data);
        r->SetPER_VAC(periodo);
        m_finestra->Liste().Vaccinazioni().Aggiungi(std::move(r));
    };
    vaccino(QDate(2020, 5, 1), {});
    // Same vaccine code as the first but with no date: the period "Infanzia" is the only thing
    // that tells the two apart.
    vaccino({}, u"Infanzia"_qs);
    auto malattia = std::make_unique<records::TR_Vis_Mal_Pro>(core::tstrInsert, db());
    malattia->SetCOD_VIS(m_codice);
    malattia->SetCOD_AZI(1);
    // The date is left out on purpose; the last part of the test depends on it.
    malattia->SetDES_MAL(u"Ipoacusia"_qs);
    m_finestra->Liste().MalattieProfessionali().Aggiungi(std::move(malattia));
    auto infortunio = [&](const QDate &data, const QString &periodo, int anno) {
        auto r = std::make_unique<records::TR_Vis_Infortunio>(core::tstrInsert, db());
        r->SetCOD_VIS(m_codice);
        r->SetCOD_AZI(1);
        r->SetDES_INF(u"Caduta"_qs);
        r->SetDAT_INF(data);
        r->SetPER_INF(periodo);
        r->SetANN_INF(anno);
        m_finestra->Liste().Infortuni().Aggiungi(std::move(r));
    };
    infortunio(QDate(2019, 2, 3), {}, 0);
    // With no date, the grid joins the period and the year into "Marzo - 2010", and the search has
    // to take that text apart again.
    infortunio({}, u"Marzo"_qs, 2010);
    SezioneSottorecord *infortuni = Mostra(Sezione<SezioneInfortuni>());
    SezioneSottorecord *vaccini = Mostra(Sezione<SezioneVaccinazioni>());
    SezioneSottorecord *malattie = Mostra(Sezione<SezioneMalattieProfessionali>());
    // The second column shows the date if there is one and the period otherwise. The last column
    // reads "No", unlike for a vaccination added through the section. The rows are asserted
    // because the steps below pick them by position.
    ASSERT_EQ(Griglia(*vaccini, u"ASG_Vaccinazioni"_qs), u"Antitetanica,01/05/2020,,,No;Antitetanica,Infanzia,,,No"_qs);
    messaggi.ImpostaRisposta(core::mbSi);

    // The period row of the vaccine is changed and removed, not the first record of that
    // vaccine.
    QString periodo;
    m_dialogo.risposta = [&](core::TMyRecord &r, bool) {
        periodo = static_cast<records::TR_Vis_Vaccinazione &>(r).GetPER_VAC();
        // The dialog only notes which record it was given and then cancels, so the row stays
        // unchanged for the removal that follows.
        return false;
    };
    test::Controllo<QTableWidget>(*vaccini, u"ASG_Vaccinazioni"_qs)->setCurrentCell(1, 0);
    Clic(*vaccini, u"SB_EditVaccinazione"_qs);
    EXPECT_EQ(periodo, u"Infanzia"_qs);
    // The cancelled change leaves row 1 current, so the removal acts on the same row. Taking the
    // first record of that vaccine would have removed the dated one.
    Clic(*vaccini, u"SB_DelVaccinazione"_qs);
    ASSERT_EQ(m_finestra->Liste().Vaccinazioni().Conta(), 1);
    EXPECT_EQ(m_finestra->Liste().Vaccinazioni().Elemento(0)->GetDAT_VAC(), QDate(2020, 5, 1));

    // "Marzo - 2010" is searched with that period and year.
    ASSERT_EQ(Griglia(*infortuni, u"ASG_Infortuni"_qs), u"Caduta,03/02/2019,;Caduta,Marzo - 2010,"_qs);
    m_dialogo.risposta = [&](core::TMyRecord &r, bool) {
        const auto &i = static_cast<records::TR_Vis_Infortunio &>(r);
        // Period and year are noted together, because a match on "Marzo" without 2010 would not
        // prove that both were used.
        periodo = i.GetPER_INF() + u'/' + QString::number(i.GetANN_INF());
        return false;
    };
    test::Controllo<QTableWidget>(*infortuni, u"ASG_Infortuni"_qs)->setCurrentCell(1, 0);
    Clic(*infortuni, u"SB_EditInfortunio"_qs);
    EXPECT_EQ(periodo, u"Marzo/2010"_qs);
    Clic(*infortuni, u"SB_DelInfortunio"_qs);
    ASSERT_EQ(m_finestra->Liste().Infortuni().Conta(), 1);
    // What remains is the dated accident, so the right one of the two was removed.
    EXPECT_EQ(m_finestra->Liste().Infortuni().Elemento(0)->GetDAT_INF(), QDate(2019, 2, 3));

    // A disease without a date cannot be changed, but it can be removed.
    messaggi.Pulisci();
    m_dialogo.aperture = 0;
    test::Controllo<QTableWidget>(*malattie, u"ASG_MalattieProfessionali"_qs)->setCurrentCell(0, 0);
    Clic(*malattie, u"SB_EditMalattiaProfessionale"_qs);
    // The refusal comes before any dialog, with the message used when nothing is selected.
    EXPECT_EQ(m_dialogo.aperture, 0);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna malattia professionale selezionata."_qs});
    Clic(*malattie, u"SB_DelMalattiaProfessionale"_qs);
    // Removal accepts the undated row that the change refused, so the two commands do not ask the
    // same of a row.
    EXPECT_EQ(m_finestra->Liste().MalattieProfessionali().Conta(), 0);
    EXPECT_EQ(Griglia(*malattie, u"ASG_MalattieProfessionali"_qs), u",,,,"_qs);

    // An empty row: the nothing-selected message, no question.
    messaggi.Pulisci();
    // The list is empty now and the current row is the blank one. The single message recorded
    // below shows that the command stopped before its question.
    Clic(*malattie, u"SB_DelMalattiaProfessionale"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna malattia professionale selezionata."_qs});
}

TEST_F(SezioniSottorecord, ADoubleClickOpensTheRowsDialogOnlyInAllergiesPreviousJobsAndTheProgramme)
{
    ApriMedica();
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.caso);
        SezioneSottorecord *s = Mostra(c.crea);
        m_dialogo.risposta = [&](core::TMyRecord &r, bool) {
            c.nuovo(r);
            return true;
        };
        Clic(*s, c.aggiungi);
        // Adding the row opened the dialog once, so the counter is cleared to leave only what the
        // double click does.
        m_dialogo.aperture = 0;
        messaggi.Pulisci();
        QTableWidget *g = test::Controllo<QTableWidget>(*s, c.griglia);
        g->setCurrentCell(0, 0);
        // The grid's signal is emitted directly, which needs neither a visible window nor a mouse
        // position.
        emit g->cellDoubleClicked(0, 0);
        EXPECT_EQ(m_dialogo.aperture, c.doppioClic ? 1 : 0);
        // Even where the double click does nothing it must stay silent, with no message about a
        // missing selection.
        EXPECT_TRUE(messaggi.Testi().isEmpty());
    }
}

// The check list replaced: it makes the list again, and the kinds follow whether any allergy is listed.
class AllergieConScelta final : public SezioneAllergie
{
public:
    using SezioneAllergie::SezioneAllergie;
    // A test must assign this before it clicks the check list's button, since calling an empty
    // std::function throws.
    std::function<bool(records::TRL_Vis_Allergie &)> scelta;

protected:
    bool SceltaAllergieMultiple(records::TRL_Vis_Allergie &lista) override { return scelta(lista); }
};

TEST_F(SezioniSottorecord, TheAllergyCheckListRemakesTheListAndTheKindsFollowIt)
{
    ApriMedica();
    AllergieConScelta s(&m_contenitore);
    // The same order as in the fixture's own helper, lists first and then the showing; this
    // section is built by hand because it replaces the check list and not the dialog.
    s.Imposta(m_finestra->Liste(), m_finestra->Visita());
    s.Mostra();
    QSignalSpy modificata(&s, &SezioneSottorecord::Modificata);
    auto *asmigene = test::Controllo<core::TML_CheckBox>(s, u"MLChB_Asmigene"_qs);
    // The visit has no allergies yet, so the kinds cannot be chosen.
    EXPECT_FALSE(asmigene->isEnabled());

    // A false answer means the check list was cancelled: the list stays as it is and no change is
    // reported.
    s.scelta = [](records::TRL_Vis_Allergie &) { return false; };
    Clic(s, u"SB_GesAllergie"_qs);
    EXPECT_EQ(modificata.count(), 0);

    // The check list is handed the window's list itself and alters it in place; returning true
    // makes the section draw its rows again and report the change.
    s.scelta = [&](records::TRL_Vis_Allergie &lista) {
        auto a = std::make_unique<records::TR_Vis_Allergia>(core::tstrInsert, db());
        a->SetCOD_VIS(m_codice);
        a->SetCOD_AZI(1);
        a->SetCOD_ALL(1);
        lista.Aggiungi(std::move(a));
        return true;
    };
    Clic(s, u"SB_GesAllergie"_qs);
    // The comma closes an empty note: this allergy has a code but no text of its own.
    EXPECT_EQ(Griglia(s, u"ASG_Allergie"_qs), u"Nichel,"_qs);
    EXPECT_EQ(modificata.count(), 1);
    EXPECT_TRUE(asmigene->isEnabled());
    // Ticked now so that the clearing can be seen at the end; a box that was never ticked would
    // pass that check without proving anything.
    asmigene->setChecked(true);

    // Emptied, the kinds are off and cleared.
    s.scelta = [](records::TRL_Vis_Allergie &lista) {
        (void)lista.Rilascia();
        return true;
    };
    Clic(s, u"SB_GesAllergie"_qs);
    // Back to the blank row of two cells, the same as a list that never had an allergy.
    EXPECT_EQ(Griglia(s, u"ASG_Allergie"_qs), u","_qs);
    EXPECT_FALSE(asmigene->isEnabled());
    EXPECT_FALSE(asmigene->isChecked());
}

TEST_F(SezioniSottorecord, WithDescriptionOnlyPreviousJobsASecondOneIsRefused)
{
    ApriMedica();
    auto r = std::make_unique<records::TR_Vis_Lav_Prec>(core::tstrInsert, db());
    r->SetCOD_VIS(m_codice);
    r->SetCOD_AZI(1);
    // The record holds just the description, the one field in use when previous jobs are kept that
    // way.
    r->SetDESCRIZ(u"Operaio tornitore dal 1990 al 2001"_qs);
    m_finestra->Liste().LavoriPrecedenti().Aggiungi(std::move(r));
    SezioneSottorecord *s = Mostra(Sezione<SezioneAnamnesiLavorativa>());
    // The dialog cancels, so the opening at the end of the test is counted without adding a second
    // record.
    m_dialogo.risposta = [](core::TMyRecord &, bool) { return false; };

    // The setting is changed after the section has been shown, so it has to be read at the click
    // and not kept from the showing.
    test::Personalizzazioni()->SetLAV_PREC_DESCRIZ(true);
    Clic(*s, u"SB_AddLavoroPrecedente"_qs);
    // The existing record is enough for the refusal: the message appears and the dialog is never
    // opened.
    EXPECT_EQ(m_dialogo.aperture, 0);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Con gestione anamnesi lavorativa con solo campo descrizione è "
                          u"possibile gestire 1 solo record."_qs});

    // With the setting off, the same click on the same list gets through to the dialog, so the
    // refusal came from the setting and not from the list.
    test::Personalizzazioni()->SetLAV_PREC_DESCRIZ(false);
    Clic(*s, u"SB_AddLavoroPrecedente"_qs);
    EXPECT_EQ(m_dialogo.aperture, 1);
}

// Checks the window's own sections and not the ones built by the fixture: rows stored beforehand
// must appear without any further call after the opening.
TEST_F(SezioniSottorecord, TheWindowsSectionsShowTheStoredRowsInTheirSubPages)
{
    t.Esegui(test::kVociSottorecord);
    m_codice = NuovaVisita(kVisitaMedica);
    // The rows need the visit's code and must be stored before the window opens. A single argument
    // is enough because arg() replaces every %1 in the text.
    t.Esegui(
        u"INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, IN_ATTO) VALUES (%1, 1, 1, 'S');"
        u"INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES) VALUES (%1, 1, 2, 'S');"
        u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (%1, 1, 2, '2019-04-02');"
        u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL, IDENT) VALUES (%1, 1, 'Asma', '2018-06-01', "
        u"'B.4');"
        u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (%1, 1, '2017-09-12', 'Taglio')"_qs.arg(
            m_codice));
    m_visita = Visita(m_codice);
    m_finestra = Apri(*m_visita);
    // Each entry ties a page to its grid and to the rows expected there, joined as in the other
    // tests.
    const struct {
        const char16_t *pagina, *griglia;
        QString righe;
    } casi[] = {
        {u"TS_SostanzeStupefacenti", u"ASG_SostanzeStupefacenti", u"Cannabinoidi,No,Sì;Cocaina,Sì,No"_qs},
        {u"TS_Vaccinazioni", u"ASG_Vaccinazioni", u"Epatite B,02/04/2019,,,No"_qs},
        {u"TS_MalattieProfessionali", u"ASG_MalattieProfessionali", u"Asma,01/06/2018,B.4,,0"_qs},
        {u"TS_Infortuni", u"ASG_Infortuni", u"Taglio,12/09/2017,"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.griglia).toStdString());
        // The grid is searched for inside its page and not in the whole window, so a section
        // placed in the wrong page would not be found.
        const auto *pagina = test::Controllo<QWidget>(*m_finestra, QString::fromUtf16(c.pagina));
        EXPECT_EQ(Griglia(*pagina, QString::fromUtf16(c.griglia)), c.righe);
    }
}

} // namespace
