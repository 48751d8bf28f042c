/*
 * Checks the window that offers the prints available for a set of visit or exam kinds. Some tests
 * build the window directly and inspect its table; others go through ApriSelezionaStampe, which
 * blocks on a modal dialog answered by a timer. The rows depend on the kinds and the loaded
 * settings, and the signature ticks on the installation switches, so both are prepared before the
 * window is built. Settings, switches and the print date choice are global and are put back after
 * each test.
 */
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_selezionastampe.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

using I = core::Interruttore;

class SelezioneStampe : public ::testing::Test
{
protected:
    // The date choice is a global that a confirmed dialog changes, so it is set here as well as in
    // TearDown; a test then does not depend on what ran before it.
    void SetUp() override { core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna; }
    void TearDown() override
    {
        test::SpegniInterruttori();
        test::SvuotaPersonalizzazioni();
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    }
    // Builds the mask of kinds with one bit for each: Tipi({6, 10}) is 64 + 1024 = 1088. A kind
    // must lie between 0 and 31, because shifting a 32-bit value further is undefined.
    static quint32 Tipi(std::initializer_list<int> tipi)
    {
        quint32 bit = 0;
        for (int t : tipi)
            bit |= quint32(1) << t;
        return bit;
    }
    // Reads the print number from the user data of the description cell, in row order. A row
    // number is not a print number: for a medical visit row 2 holds print 5.
    static QList<int> Indici(const TF_SelezionaStampe &f)
    {
        QList<int> indici;
        for (int r = 0; r < f.Righe(); ++r)
            indici << test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)
                          ->item(r, TF_SelezionaStampe::ColDescrizione)
                          ->data(Qt::UserRole)
                          .toInt();
        return indici;
    }
    // The cell is dereferenced without a check, so the row must exist in the table.
    static bool Spuntata(const TF_SelezionaStampe &f, int riga, int colonna)
    {
        return test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)->item(riga, colonna)->checkState() == Qt::Checked;
    }
    static void Spunta(TF_SelezionaStampe &f, int riga, int colonna = TF_SelezionaStampe::ColSel)
    {
        test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)->item(riga, colonna)->setCheckState(Qt::Checked);
    }
    // Empty settings are loaded first so that VAL_ERG is the one value a case varies. Call it
    // before building the window.
    static void Impostazioni(bool ergoftalmologico)
    {
        test::ImpostaPersonalizzazioniVuote();
        test::Personalizzazioni()->SetVAL_ERG(ergoftalmologico);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(SelezioneStampe, EachCallerListsItsPrintsOnce)
{
    const QList<int> visita = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    QList<int> conErgo = visita;
    // Prints 14 and 15 stand in for each other depending on VAL_ERG. Replacing in place keeps the
    // position, which the list comparison also checks.
    conErgo.replace(conErgo.indexOf(15), 14);
    // Prints 8 and 9 belong both to kind 6 and to kind 10, so the case with both kinds shows that
    // a shared print is listed once.
    const struct {
        const char *nome;
        quint32 tipi;
        bool ergoftalmologico;
        QList<int> indici;
    } casi[] = {
        {"company", Tipi({1}), false, {3, 4}},
        {"employee", Tipi({4}), false, {6, 7}},
        {"medical visit", Tipi({6}), false, visita},
        {"medical visit, VAL_ERG", Tipi({6}), true, conErgo},
        {"drug test in a visit, each print once", Tipi({6, 10}), false, visita},
        {"drug test alone", Tipi({10}), false, {8, 9}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Impostazioni(c.ergoftalmologico);
        TF_SelezionaStampe f({}, c.tipi, false, false, true);
        EXPECT_EQ(Indici(f), c.indici);
    }
}

TEST_F(SelezioneStampe, CompanyCommandAllowsOneChoiceWithoutPdf)
{
    // Print 4 is in row 1 of the company list, after print 3, so that is the row expected to start
    // ticked.
    QList<TObjSelezioneStampe> scelte{{4, 1, false, false}};
    TF_SelezionaStampe f(scelte, Tipi({1}), true, true, false);
    EXPECT_FALSE(Spuntata(f, 0, TF_SelezionaStampe::ColSel));
    EXPECT_TRUE(Spuntata(f, 1, TF_SelezionaStampe::ColSel));
    EXPECT_TRUE(test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)->isColumnHidden(TF_SelezionaStampe::ColPdf));
    EXPECT_TRUE(test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)->isColumnHidden(TF_SelezionaStampe::ColFirma));
    EXPECT_TRUE(test::Controllo<QTableWidget>(f, u"ASG_Stampe"_qs)->isColumnHidden(TF_SelezionaStampe::ColCopie));
    // Only one choice is allowed here, so ticking row 0 has to clear the tick on row 1.
    Spunta(f, 0);
    EXPECT_FALSE(Spuntata(f, 1, TF_SelezionaStampe::ColSel));
    // The PDF column is hidden, yet its cell can still be ticked from code. The choice read back
    // must ignore that tick.
    Spunta(f, 0, TF_SelezionaStampe::ColPdf);
    const QList<TObjSelezioneStampe> lette = f.LeggiStampeScelte();
    ASSERT_EQ(lette.size(), 1);
    EXPECT_EQ(lette[0].tipo, 3);
    EXPECT_EQ(lette[0].copie, 1);
    EXPECT_FALSE(lette[0].salvaPdf);
}

TEST_F(SelezioneStampe, SignatureStartsTickedByInstallation)
{
    // The signed prints are listed by print number, not by row. The last case turns on an
    // unrelated switch and expects no signature.
    const struct {
        const char *nome;
        I interruttore;
        QList<int> firmate;
    } casi[] = {
        {"Corvasi", I::ClienteCorvasi, {1, 6, 9}},
        {"Tolsati", I::ClienteTolsati, {1, 5, 6, 7, 8}},
        {"neither", I::Conteggio, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        test::AccendiInterruttori([i = c.interruttore](I chiesto) { return chiesto == i; });
        TF_SelezionaStampe f({}, Tipi({6}), false, false, true);
        QList<int> firmate;
        const QList<int> indici = Indici(f);
        for (int r = 0; r < f.Righe(); ++r) {
            if (Spuntata(f, r, TF_SelezionaStampe::ColFirma))
                firmate << indici[r];
            // The PDF tick does not depend on the switch: it starts set on every row in all three
            // cases.
            EXPECT_TRUE(Spuntata(f, r, TF_SelezionaStampe::ColPdf));
        }
        EXPECT_EQ(firmate, c.firmate);
    }
}

TEST_F(SelezioneStampe, ConfirmingStoresTheChoiceAndTheDateCancellingKeepsThem)
{
    QList<TObjSelezioneStampe> scelte{{2, 1, true, false}};
    bool comune = false;
    {
        // The timer has to be alive while ApriSelezionaStampe blocks. The enclosing braces end it
        // before the second dialog gets a timer of its own.
        const auto timer = test::QuandoModale([](QWidget *w) {
            auto *d = qobject_cast<TF_SelezionaStampe *>(w);
            if (!d)
                return;
            test::Controllo<QAbstractButton>(*d, u"RG_DTStampaIdoneita2"_qs)->click();
            test::Controllo<QAbstractButton>(*d, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->setChecked(true);
            // The date and the shared option have been changed by now, so cancelling must discard
            // real edits and not just an untouched form.
            test::Controllo<QAbstractButton>(*d, u"PSB_Annulla"_qs)->click();
        });
        EXPECT_FALSE(ApriSelezionaStampe(scelte, Tipi({6}), comune, false, false, true));
    }
    EXPECT_EQ(core::SceltaDataStampa, core::TSceltaDataStampa::DataOdierna);
    EXPECT_FALSE(comune);
    ASSERT_EQ(scelte.size(), 1);

    // Starts false and is set inside the callback, so the check after the dialog also fails if the
    // dialog never opened.
    bool ricevuta = false;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<TF_SelezionaStampe *>(w);
            if (!d)
                return;
            // The previous choice starts ticked.
            ricevuta =
                test::Controllo<QTableWidget>(*d, u"ASG_Stampe"_qs)->item(1, TF_SelezionaStampe::ColSel)->checkState()
                == Qt::Checked;
            test::Controllo<QTableWidget>(*d, u"ASG_Stampe"_qs)
                ->item(0, TF_SelezionaStampe::ColSel)
                ->setCheckState(Qt::Checked);
            test::Controllo<QAbstractButton>(*d, u"RG_DTStampaIdoneita2"_qs)->click();
            test::Controllo<QAbstractButton>(*d, u"MLChB_ComuneEmissioneDottoreStudio"_qs)->setChecked(true);
            test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
        });
        EXPECT_TRUE(ApriSelezionaStampe(scelte, Tipi({6}), comune, false, false, true));
    }
    EXPECT_TRUE(ricevuta);
    EXPECT_EQ(core::SceltaDataStampa, core::TSceltaDataStampa::DataVuota);
    EXPECT_TRUE(comune);
    ASSERT_EQ(scelte.size(), 2);
    // The choices come back in table order, not in the order they were made: print 1, ticked just
    // now, precedes print 2, which was chosen earlier.
    EXPECT_EQ(scelte[0].tipo, 1);
    EXPECT_EQ(scelte[1].tipo, 2);
    EXPECT_TRUE(scelte[1].salvaPdf);
}

TEST_F(SelezioneStampe, NoPrintForTheKindsIsToldWithoutADialog)
{
    bool aperto = false;
    // Rejects whatever dialog appears, so that an unexpected one fails the test instead of
    // blocking it.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        aperto = true;
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    });
    QList<TObjSelezioneStampe> scelte;
    bool comune = false;
    // No print belongs to kind 30, so the call returns false after a message.
    EXPECT_FALSE(ApriSelezionaStampe(scelte, Tipi({30}), comune, false, false, true));
    EXPECT_FALSE(aperto);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non sono presenti stampe veloci per questo tipo di visita / esame."_qs});
}

} // namespace
