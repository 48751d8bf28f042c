/*
 * Runs the password confirmation dialog through ControllaPassword, which takes the expected text
 * and returns whether the typed one was accepted. The helper answers the dialog from a handler,
 * and the test goes through a table of cases, checking both the result and the recorded messages.
 */
#include "shell/admin/f_checkpsw.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

// Types the text into the next password dialog and confirms or cancels it.
bool Digita(const QString &atteso, const QString &digitato, bool conferma)
{
    bool fatto = false;
    // Armed before the call, because ControllaPassword does not return until its dialog is closed;
    // fatto limits the handler to one dialog.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<TF_CheckPSW *>(w);
        if (!d || fatto)
            return;
        fatto = true;
        d->ME_Password->setText(digitato);
        (conferma ? d->BT_Conferma : d->BT_Annulla)->click();
    });
    const bool esito = ControllaPassword(atteso);
    // Without this check a dialog that never appeared would look like a plain refusal.
    EXPECT_TRUE(fatto);
    return esito;
}

TEST(ControllaPassword, ComparesExactlyAndTellsOnlyAMismatch)
{
    test::RegistratoreMessaggi messaggi;
    struct Caso {
        QString atteso, digitato;
        bool conferma, esito, messaggio;
    };
    for (const Caso &c : {Caso{u"Segreta1"_qs, u"Segreta1"_qs, true, true, false},
                          Caso{u"Segreta1"_qs, u"segreta1"_qs, true, false, true},
                          Caso{QString(), QString(), true, true, false},
                          Caso{u"Segreta1"_qs, u"Segreta1"_qs, false, false, false}}) {
        SCOPED_TRACE((c.atteso + u'/' + c.digitato).toStdString());
        messaggi.Pulisci();
        EXPECT_EQ(Digita(c.atteso, c.digitato, c.conferma), c.esito);
        EXPECT_EQ(messaggi.Testi(),
                  c.messaggio ? QStringList{u"La password non è stata confermata"_qs} : QStringList());
    }
}

} // namespace
