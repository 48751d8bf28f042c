/*
 * Checks the windows that let a user order the medical visit sections and the printable documents.
 * Each test loads a window, selects a grid row, moves it with the up and down handlers, then
 * confirms or cancels. The outcome is read back through the option records or as raw text from
 * STAMPE_OPZIONI, so that what the grid shows and what is stored are compared separately. The
 * current user and the switches are global state, which the fixture sets up and clears around
 * every test.
 */
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/identity/catalogodocumenti.h"
#include "forms/registry/f_ordinastampe.h"
#include "forms/registry/f_schedevisitamedica.h"
#include "forms/registry/tests/righe.h"
#include "records/company/stampeopzioni.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class Ordinamenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        test::ScriviInstallazione(inst, {});
        // Two active users that differ only in AMM_UTE: mario has the administrator flag, anna has
        // not. Tests run as mario unless they change the current user.
        t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('mario', 'S', 'S');\n"
                 "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('anna', 'N', 'S');"_qs);
        core::UtenteCorrente = u"mario"_qs;
    }
    // GoogleTest builds a new fixture for each test, but these globals outlive it. Without the
    // reset, a switch or user set here would carry over into the next test.
    void TearDown() override
    {
        test::SpegniInterruttori();
        core::UtenteCorrente.clear();
    }
    // The first column of the grid from top to bottom, which is the order the user sees.
    static QStringList Righe(const services::TModelloGriglia &m)
    {
        QStringList righe;
        for (int r = 0; r < m.rowCount(); ++r)
            righe << m.Testo(r, 0);
        return righe;
    }
    static void Seleziona(ListaOrdinabile &f, int riga) { f.Griglia->setCurrentIndex(f.Modello->index(riga, 0)); }
    QString Opzioni() { return test::Righe(t, u"SELECT NOME, OPZIONI FROM STAMPE_OPZIONI ORDER BY NOME"_qs); }
    // Reads the stored positions afresh from the archive, independently of any open window. The
    // array index is the section, in the order of kStandard; the value is its position, counted
    // from 1.
    std::array<int, 13> Posizioni(int contesto)
    {
        std::unique_ptr<records::TR_Tabsheet_Visita_Medica> s;
        if (contesto == 2)
            s = std::make_unique<records::TR_Tabsheet_Visita_Medica_Periodica>(db());
        else
            s = std::make_unique<records::TR_Tabsheet_Visita_Medica>(db());
        (void)s->Carica();
        // The load result is ignored and only the error text is judged. The first test calls this
        // for context 1, whose window it never opens, and still expects the defaults 1 to 13.
        EXPECT_TRUE(s->GetUltimoErrore().isEmpty());
        std::array<int, 13> p{};
        for (int i = 0; i < 13; ++i)
            p[size_t(i)] = s->GetPosizione(i);
        return p;
    }
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

// The rows of a first opening. Entry 11 is a row without text: it is the place of the family
// anamnesis, which gets its name only in the variant with the switch on.
const QStringList kStandard = {u"idonetà-valutazioni conclusive"_qs,
                               u"rischi protezioni"_qs,
                               u"anamnesi personale"_qs,
                               u"sostanze stupefacenti"_qs,
                               u"esame obiettivo"_qs,
                               u"vaccinazioni"_qs,
                               u"malattie professionali"_qs,
                               u"anamnesi lavorativa"_qs,
                               u"infortuni traumi"_qs,
                               u"anamnesi patologica familiare"_qs,
                               u"programma sorveglianza sanitaria"_qs,
                               QString(),
                               u"diagnosi principale"_qs};

TEST_F(Ordinamenti, FirstOpeningShowsTheDefaultSectionsAndMovingStoresThePositions)
{
    TF_SchedeVisitaMedica f(2, db());
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.windowTitle(), u"Schede visita medica"_qs);
    EXPECT_EQ(Righe(*f.Modello), kStandard);
    EXPECT_TRUE(Opzioni().contains(u"TABSHEET VISITA MEDICA PERIODICA"_qs));

    // Cancelling after moves changes nothing.
    const QString prima = Opzioni();
    // The move is made in the grid, so the unchanged options show that moving alone writes
    // nothing; storing is left to the confirm.
    Seleziona(f, 3);
    f.I_GiuClick();
    f.I_Annulla->click();
    EXPECT_EQ(Opzioni(), prima);

    // diagnosi principale to the top: position 1, the sections above it one down.
    TF_SchedeVisitaMedica g(2, db());
    ASSERT_TRUE(g.Carica());
    Seleziona(g, 12);
    // Twelve steps bring row 12 to row 0. The thirteenth must do nothing, and the selection has to
    // follow the row for the steps to add up.
    for (int i = 0; i < 13; ++i)
        g.I_SuClick();
    EXPECT_EQ(g.Griglia->currentIndex().row(), 0);
    EXPECT_EQ(g.Modello->Testo(0, 0), u"diagnosi principale"_qs);
    // The last row cannot go further down.
    Seleziona(g, 12);
    g.I_GiuClick();
    EXPECT_EQ(g.Griglia->currentIndex().row(), 12);
    g.I_Conferma->click();
    // Section 12 now has position 1 and sections 0 to 10 went from 1-11 to 2-12. Section 11 is not
    // rewritten, so 12 appears twice in the expected array.
    EXPECT_EQ(g.result(), QDialog::Accepted);
    // The empty row moved down to 13 too; anamnesi_familiare keeps its stored 12.
    EXPECT_EQ(Posizioni(2), (std::array<int, 13>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 1}));
    // The preventive order is another record.
    EXPECT_EQ(Posizioni(1), (std::array<int, 13>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(Ordinamenti, OwnerVariantListsTheFamilyAnamnesis)
{
    // The switch has to be on before the window is built and loaded, since the rows listed depend
    // on it.
    test::AccendiInterruttori(
        [](core::Interruttore i) { return i == core::Interruttore::ClienteOttavioBrenzi; });
    // A stored order from before the family anamnesis had a position.
    records::TR_Tabsheet_Visita_Medica s(db());
    (void)s.Carica();
    // Position 0 stands for a section that has none yet. Diagnosi principale then holds 12, so the
    // positions in use run from 1 to 12 without a gap.
    s.SetPosizione(11, 0);
    s.SetPosizione(12, 12);
    ASSERT_TRUE(s.Salva());

    TF_SchedeVisitaMedica f(1, db());
    ASSERT_TRUE(f.Carica());
    // The list has one row more than the 13 sections. The section without a position goes to the
    // last row, 13, while the positioned ones keep their order above it.
    ASSERT_EQ(f.Modello->rowCount(), 14);
    EXPECT_EQ(f.Modello->Testo(9, 0), u"anamnesi patologica remota"_qs);
    EXPECT_EQ(f.Modello->Testo(11, 0), u"diagnosi principale"_qs);
    EXPECT_EQ(f.Modello->Testo(13, 0), u"anamnesi familiare"_qs);
    // Moving from row 13 to row 12 gives the family anamnesis position 13, as positions are the
    // row plus one. Diagnosi principale stays on row 11 and so keeps 12.
    Seleziona(f, 13);
    f.I_SuClick();
    f.I_ConfermaClick();
    EXPECT_EQ(Posizioni(1), (std::array<int, 13>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 12}));
}

TEST_F(Ordinamenti, OnlyAnAdministratorOrdersTheSections)
{
    core::UtenteCorrente = u"anna"_qs;
    EXPECT_FALSE(ApriSchedeVisitaMedica(1, db()));
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
    // In the first test loading the window is enough to store a record. Its absence here shows
    // that the user is refused before that point.
    EXPECT_FALSE(Opzioni().contains(u"TABSHEET"_qs));
}

TEST_F(Ordinamenti, PrintsAreListedAlphabeticallyUntilAnOrderIsStored)
{
    for (const int contesto : {0, 1}) {
        SCOPED_TRACE(contesto);
        QList<core::VoceTipoDocumento> offerti;
        // The expected rows are taken in the order in which the catalogue returns them; the test
        // does no sorting of its own.
        core::ElencaTipiDocumento(contesto == 0 ? 2 : 64, offerti);
        ASSERT_GE(offerti.size(), 3);
        QStringList alfabetico;
        for (const auto &o : offerti)
            alfabetico << o.voce;

        TF_OrdinaStampe f(contesto, db());
        ASSERT_TRUE(f.Carica());
        EXPECT_EQ(f.windowTitle(),
                  contesto == 0 ? u"Ordinamento stampe Azienda"_qs : u"Ordinamento stampe Visita Medica"_qs);
        EXPECT_EQ(Righe(*f.Modello), alfabetico);
        // The first row cannot go up.
        Seleziona(f, 0);
        // The refused move must also leave row 0 selected, because the next click moves the
        // current row down and so swaps the first two.
        f.I_SuClick();
        EXPECT_EQ(f.Modello->Testo(0, 0), alfabetico[0]);
        f.I_GiuClick();
        f.I_Conferma->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);

        // Kinds offered as a, b, c, d must be stored as b;a;c;d: the whole list is written, not
        // just the two rows that moved.
        QStringList tipi;
        tipi << QString::number(offerti[1].tipo) << QString::number(offerti[0].tipo);
        for (int i = 2; i < offerti.size(); ++i)
            tipi << QString::number(offerti[i].tipo);
        QString memorizzato;
        if (contesto == 0) {
            records::TR_Stampe_Azienda_Ordine o(db());
            ASSERT_TRUE(o.Carica());
            memorizzato = o.GetAziendaOrdine();
        } else {
            records::TR_Stampe_Vis_Med_Ordine o(db());
            ASSERT_TRUE(o.Carica());
            memorizzato = o.GetVisitaMedicaOrdine();
        }
        EXPECT_EQ(memorizzato, tipi.join(u';'));
    }
}

TEST_F(Ordinamenti, AStoredPrintOrderDropsOldKindsAndAppendsNewOnesBackwards)
{
    QList<core::VoceTipoDocumento> offerti;
    core::ElencaTipiDocumento(2, offerti);
    ASSERT_GE(offerti.size(), 4);
    records::TR_Stampe_Azienda_Ordine o(db());
    (void)o.Carica();
    // A kind no company print is, then the third and the first offered.
    o.SetAziendaOrdine(u"999;%1;%2"_qs.arg(offerti[2].tipo).arg(offerti[0].tipo));
    ASSERT_TRUE(o.Salva());
    const QString prima = Opzioni();

    TF_OrdinaStampe f(0, db());
    ASSERT_TRUE(f.Carica());
    QStringList attese{offerti[2].voce, offerti[0].voce};
    // Kinds missing from the stored order follow it, last offered first. With five kinds on offer
    // the rows are 2, 0, then 4, 3, 1; the unknown 999 gets no row.
    for (auto i = offerti.size() - 1; i >= 0; --i)
        if (i != 0 && i != 2)
            attese << offerti[i].voce;
    EXPECT_EQ(Righe(*f.Modello), attese);
    // The row carries its kind number under Qt::UserRole, apart from the text shown.
    EXPECT_EQ(f.Modello->Dato(0, 0, Qt::UserRole).toInt(), offerti[2].tipo);
    Seleziona(f, 1);
    f.I_SuClick();
    f.I_Annulla->click();
    // The comparison text was taken before the window loaded, so loading must not write the
    // cleaned list back either.
    EXPECT_EQ(Opzioni(), prima);
}

} // namespace
