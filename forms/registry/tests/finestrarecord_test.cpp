/*
 * Drives the record window base through a small derived window whose load and store outcomes are
 * plain switches, so a test can pick success or failure. A load fills the name and marks the
 * window unchanged; edits, stores and the two buttons then work against that mark. The tests read
 * back the store count, the dialog result, the visibility and the messages, which a recorder
 * catches and answers in the user's place.
 */
#include "forms/registry/finestrarecord.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// A record window of one name, one flag, one list and a search field that is not the record's.
class FinestraProva : public FinestraRecord
{
public:
    FinestraProva()
        : FinestraRecord(nullptr, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
        , nome(new QLineEdit(this))
        , attiva(new QCheckBox(this))
        , tipo(new QComboBox(this))
        , ricerca(new QLineEdit(this))
    {
        // Filling an empty combo makes its first item current, so the window loads at index 0 and
        // a later move to index 1 is a real change.
        tipo->addItems({u"A"_qs, u"B"_qs});
        // Opted out here, so typing in it leaves Modificata() false while the other three fields
        // still count.
        NonSeguire(ricerca);
    }

    bool Carica() override
    {
        if (!caricabile)
            return false;
        nome->setText(u"FORNACE"_qs);
        // Comes after the name is filled, so that the loaded text is what later edits are compared
        // with. Placed before setText, the load itself would count as a change.
        SegnaInvariata();
        return true;
    }
    core::Esito Memorizza() override
    {
        ++memorizzazioni;
        return riuscita ? core::Esito::riuscito() : core::Esito::fallito({}, u"lock conflict"_qs);
    }
    // Stands for a change that no input field shows, such as a row added to a list.
    void AggiungiRiga() { SegnaModificata(); }

    QLineEdit *nome;
    QCheckBox *attiva;
    QComboBox *tipo;
    QLineEdit *ricerca;
    bool caricabile = true;
    bool riuscita = true;
    int memorizzazioni = 0;
};

TEST(FinestraRecord, KnowsWhatChangedSinceTheLoadOrTheStore)
{
    FinestraProva f;
    ASSERT_TRUE(f.Carica());
    EXPECT_FALSE(f.Modificata());
    f.ricerca->setText(u"cerca"_qs);
    EXPECT_FALSE(f.Modificata());
    // Each step ends stored and unchanged, so the next EXPECT_TRUE can only come from that step's
    // own change.
    for (auto cambia : std::initializer_list<std::function<void()>>{
             [&] { f.nome->setText(u"ALTRA"_qs); }, [&] { f.attiva->setChecked(true); },
             [&] { f.tipo->setCurrentIndex(1); }, [&] { f.AggiungiRiga(); }}) {
        cambia();
        EXPECT_TRUE(f.Modificata());
        ASSERT_TRUE(f.Salva());
        EXPECT_FALSE(f.Modificata());
    }
    // Typed back to what was stored is no change.
    f.nome->setText(u"X"_qs);
    // ALTRA is the name stored by the first step of the loop, so passing through X and back ends
    // on the stored value.
    f.nome->setText(u"ALTRA"_qs);
    EXPECT_FALSE(f.Modificata());
}

TEST(FinestraRecord, ClosingWithChangesAsksToSaveThem)
{
    struct Caso {
        const char *nome;
        int risposta;
        bool riuscita;
        int memorizzazioni;
        bool chiusa;
        QDialog::DialogCode esito;
    };
    const Caso casi[] = {
        {"no closes without storing", core::mbNo, true, 0, true, QDialog::Rejected},
        {"yes stores and closes", core::mbSi, true, 1, true, QDialog::Accepted},
        {"yes with a failed store stays open", core::mbSi, false, 1, false, QDialog::Rejected},
        {"cancel stays open", core::mbAnnulla, true, 0, false, QDialog::Rejected},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::RegistratoreMessaggi messaggi;
        messaggi.ImpostaRisposta(c.risposta);
        FinestraProva f;
        f.riuscita = c.riuscita;
        ASSERT_TRUE(f.Carica());
        f.show();
        f.nome->setText(u"ALTRA"_qs);
        f.I_Annulla->click();
        ASSERT_GE(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().first().testo, FinestraRecord::DomandaModifiche);
        EXPECT_EQ(messaggi.Messaggi().first().pulsanti, (QList<int>{core::mbNo, core::mbSi, core::mbAnnulla}));
        EXPECT_EQ(f.memorizzazioni, c.memorizzazioni);
        EXPECT_EQ(!f.isVisible(), c.chiusa);
        // A QDialog that was never accepted has result 0, which is Rejected, so the two cases that
        // stay open expect Rejected too.
        EXPECT_EQ(f.result(), c.esito);
        if (!c.riuscita) {
            EXPECT_EQ(messaggi.Messaggi().last().dettagli, u"lock conflict"_qs);
        }
    }
    // Without changes it closes at once.
    test::RegistratoreMessaggi messaggi;
    FinestraProva f;
    ASSERT_TRUE(f.Carica());
    f.show();
    f.I_Annulla->click();
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
    EXPECT_FALSE(f.isVisible());
}

TEST(FinestraRecord, AWindowThatDidNotLoadDoesNotOpen)
{
    FinestraProva f;
    f.caricabile = false;
    EXPECT_FALSE(ApriFinestraRecord(f));
    EXPECT_FALSE(f.isVisible());
}

TEST(FinestraRecord, ConfirmStoresAndClosesOnlyOnSuccess)
{
    test::RegistratoreMessaggi messaggi;
    FinestraProva f;
    ASSERT_TRUE(f.Carica());
    f.show();
    f.riuscita = false;
    f.I_Conferma->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"Errore durante la memorizzazione dei dati."_qs);
    // The same window is confirmed again: a failed store must leave it able to store and close
    // later.
    f.riuscita = true;
    f.I_Conferma->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
