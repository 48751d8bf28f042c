/*
 * Tests the dialog that filters a print of companies by doctor, town and chosen companies. Apri
 * prepares a callback, opens the modal dialog on the caller's values, lets the test change the
 * fields and then confirms or cancels. What the dialog showed stays in the fixture's members, what
 * it returned in the caller's variables, and the tests compare both.
 */
#include "core/ui/ml_controlli.h"
#include "documents/output/widgets/f_filtrostampaelencoaziende.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class FiltroStampaElencoAziende : public test::ProvaSuArchivio
{
protected:
    FiltroStampaElencoAziende()
    {
        t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT, COG_ALL_3B, NOM_ALL_3B) VALUES ('Dr. Rossi', 'ROSSI', 'ANNA');
INSERT INTO DOTTORI (NOM_DOT, COG_ALL_3B, NOM_ALL_3B) VALUES ('Dr. Bianchi', 'BIANCHI', 'LUCA');
)SQL"_qs);
    }
    // The dialog over the values, worked by azione and closed by the button named.
    bool Apri(QString &dottore, QString &comune, QList<core::VoceElenco> &aziende,
              const std::function<void(TF_FiltroStampaElencoAziende &)> &azione, bool conferma)
    {
        // Makes the callback work the dialog once, even if it is called again while the dialog is
        // still open.
        bool fatto = false;
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<TF_FiltroStampaElencoAziende *>(w);
            if (!f || fatto)
                return;
            fatto = true;
            elenco.clear();
            const auto *dottori = test::Controllo<QComboBox>(*f, u"MLCB_Dottore"_qs);
            for (int k = 0; k < dottori->count(); ++k)
                elenco << dottori->itemText(k);
            // Recorded before azione runs, so it holds what the caller's values produced and not
            // what the test typed.
            mostrati = dottori->currentText() + u'|' + test::Controllo<QLineEdit>(*f, u"MLE_SedeComune"_qs)->text();
            azione(*f);
            test::Controllo<QAbstractButton>(*f, conferma ? u"PSB_Salva"_qs : u"PSB_Annulla"_qs)->click();
        });
        // The callback object must live until this call returns, because it is what closes the
        // dialog.
        return ApriFiltroStampaElencoAziende(dottore, comune, aziende, db());
    }

    test::RegistratoreMessaggi messaggi;
    QStringList elenco;
    QString mostrati;
};

TEST_F(FiltroStampaElencoAziende, TheCallersValuesAreShownAndConfirmedBack)
{
    struct CasoFiltro {
        QString dottore, comune; // given
        std::function<void(TF_FiltroStampaElencoAziende &)> azione;
        bool conferma;
        QString mostrati;          // doctor and town shown
        QString dottoreDopo, comuneDopo;
        bool esito;
    };
    const auto nessuna = [](TF_FiltroStampaElencoAziende &) { };
    // Used by a confirmed and by a cancelled case, so the same change must replace the caller's
    // doctor in one and leave him alone in the other.
    const auto scelta = [](TF_FiltroStampaElencoAziende &f) {
        test::ScegliTesto(test::Controllo<QComboBox>(f, u"MLCB_Dottore"_qs), u"Dr. Bianchi"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_SedeComune"_qs)->clear();
    };
    const auto comune = [](TF_FiltroStampaElencoAziende &f) {
        test::Controllo<QLineEdit>(f, u"MLE_SedeComune"_qs)->setText(u"SASSARI"_qs);
    };
    const CasoFiltro casi[] = {
        {u"Dr. Rossi"_qs, u"CAGLIARI"_qs, nessuna, true, u"Dr. Rossi|CAGLIARI"_qs, u"Dr. Rossi"_qs, u"CAGLIARI"_qs,
         true},
        // An empty town field leaves the caller's town; the chosen doctor replaces theirs.
        {u"Dr. Rossi"_qs, u"CAGLIARI"_qs, scelta, true, u"Dr. Rossi|CAGLIARI"_qs, u"Dr. Bianchi"_qs,
         u"CAGLIARI"_qs, true},
        // A doctor not in the list selects nothing and stays as given.
        {u"Dr. Verdi"_qs, QString(), comune, true, u"|"_qs, u"Dr. Verdi"_qs, u"SASSARI"_qs, true},
        {u"Dr. Rossi"_qs, u"CAGLIARI"_qs, scelta, false, u"Dr. Rossi|CAGLIARI"_qs, u"Dr. Rossi"_qs, u"CAGLIARI"_qs,
         false},
    };
    for (const CasoFiltro &c : casi) {
        SCOPED_TRACE((c.dottore + u' ' + c.mostrati).toStdString());
        // Copies, because the dialog writes its result into the variables it is given while the
        // case must keep its original values.
        QString dottore = c.dottore;
        QString com = c.comune;
        QList<core::VoceElenco> aziende;
        EXPECT_EQ(Apri(dottore, com, aziende, c.azione, c.conferma), c.esito);
        // The doctors come back ordered by name, the reverse of the order in which the fixture
        // inserts them.
        EXPECT_EQ(elenco, (QStringList{u"Dr. Bianchi"_qs, u"Dr. Rossi"_qs}));
        EXPECT_EQ(mostrati, c.mostrati);
        EXPECT_EQ(dottore, c.dottoreDopo);
        EXPECT_EQ(com, c.comuneDopo);
    }
}

TEST_F(FiltroStampaElencoAziende, PickingCompaniesNeedsADoctor)
{
    QString dottore;
    QString comune;
    // Starts with one entry, so a refused pick that emptied or replaced the list would be noticed.
    QList<core::VoceElenco> aziende{{u"Officine"_qs, 3}};
    // The missing doctor blocks only the picking of companies: the dialog can still be confirmed,
    // and the call returns true.
    EXPECT_TRUE(Apri(
        dottore, comune, aziende,
        [](TF_FiltroStampaElencoAziende &f) { test::Controllo<QAbstractButton>(f, u"I_SelezionaAzienda"_qs)->click(); },
        true));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare il Dottore."_qs});
    // Nothing was picked, so the caller's list is as it was.
    ASSERT_EQ(aziende.size(), 1);
    EXPECT_EQ(aziende.front().testo, u"Officine"_qs);
}

} // namespace
