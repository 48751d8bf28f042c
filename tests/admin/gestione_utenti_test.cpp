/*
 * Works the user management window by setting its controls and calling its button handlers, then
 * reads the saved rows back from the database. One handler, armed for the whole life of the
 * fixture, answers both the second password request and the company choice. Tests steer it through
 * confermata and scelte, and read what it saw from controlli and offerte. Confirming writes the
 * entry, while a refused confirmation keeps it open.
 */
#include "core/base/interruttori.h"
#include "core/identity/password.h"
#include "core/identity/utenti.h"
#include "core/ui/tests/guidaseleziona.h"
#include "shell/admin/f_checkpsw.h"
#include "shell/admin/f_gestione_utenti.h"
#include "tests/admin/ambienteadmin.h"
#include "tests/support/interruttoridiprova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

class GestioneUtenti : public test::ProvaAdmin
{
protected:
    void SetUp() override
    {
        // The lambda reads velmora each time it is asked, so a test can still turn the switch on
        // after SetUp. It holds this, and TearDown calls SpegniInterruttori while the fixture
        // still exists.
        test::AccendiInterruttori(
            [this](core::Interruttore i) { return velmora && i == core::Interruttore::ClienteVelmora; });
        // The company codes run against the names, 501 for Beta and 502 for Alfa, so a list in
        // name order cannot be mistaken for one in code order. The hash 'vecchio' is a plain
        // marker that shows whether a change touched it.
        t.Esegui(
            u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO, NOM_DOT, PSW_HASH) VALUES "
            "('mario', 'S', '01/15/2025', 90, 'S', 'Dr. Neri', 'vecchio');\n"
            "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('anna', 'S', '01/15/2025', 30, 'S');\n"
            "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (501, 'Beta Srl');\n"
            "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (502, 'Alfa Spa');\n"
            "INSERT INTO USER_AZI_OFFLINE (NOM_UTE, COD_AZI) VALUES ('anna', 501);\n"_qs);
    }
    void TearDown() override { test::SpegniInterruttori(); }

    // collegato is the user working in the window, which matters for deletion: nobody can delete
    // himself.
    std::unique_ptr<TF_Gestione_Utenti> Finestra(const QString &collegato = u"mario"_qs)
    {
        return std::make_unique<TF_Gestione_Utenti>(collegato, db());
    }
    struct Salvato {
        QString hash;
        QDateTime modifica;
        int tipo = 0;
        int giorni = 0;
        QString dottore;
        bool attivo = false;
    };
    // Reads the row afresh from the database, not from the window. It returns nullopt when the
    // name has no row, and otherwise copies the fields, since the record is reached through a list
    // local to this method.
    std::optional<Salvato> Utente(const QString &nome)
    {
        core::TRL_Utenti l(db());
        if (!l.CaricaPerNome(nome))
            return std::nullopt;
        const core::TR_Utenti &u = *l.GetCorrente();
        return Salvato{u.GetPSW_HASH(), u.GetMOD_PSW(), u.GetAMM_UTE(), u.GetGG_PSW(), u.GetNOM_DOT(), u.GetATTIVO()};
    }
    qint64 AziendeDi(const QString &nome)
    {
        return t.Scalare(u"SELECT COUNT(*) FROM USER_AZI_OFFLINE WHERE NOM_UTE = '"_qs + nome + u'\'').toInt64();
    }

    // Set it before building the window, as the company test does.
    bool velmora = false;
    // The second typing: the window's password when confermata, another one when not;
    // controlli holds what the window had in its field each time it asked.
    bool confermata = true;
    QStringList controlli;
    // The companies ticked in the company choice, and the ones it offered.
    QStringList scelte;
    // Overwritten each time the company choice opens, unlike controlli, which grows with each
    // password request.
    QStringList offerte;

private:
    // Declared last, so the fields it uses are built before it and destroyed after it. It is armed
    // before SetUp runs and, having no once-only flag, answers every matching dialog.
    const std::unique_ptr<QTimer> m_dialoghi = test::QuandoModale([this](QWidget *w) {
        if (auto *d = qobject_cast<TF_CheckPSW *>(w)) {
            // The expected password is read from the window that owns the dialog, so the test need
            // not repeat it.
            const auto *campo = d->parentWidget()->findChild<QLineEdit *>(u"MLE_Password"_qs);
            controlli << campo->text();
            // The added x guarantees a mismatch whatever the window's password is, even an empty
            // one.
            d->ME_Password->setText(confermata ? campo->text() : campo->text() + u'x');
            d->BT_Conferma->click();
        } else if (auto *s = qobject_cast<core::TF_Seleziona *>(w)) {
            offerte = test::TestiElenco(test::Controllo<QListWidget>(*s, u"ChLB_Elenco"_qs));
            test::Spunta(test::Controllo<QListWidget>(*s, u"ChLB_Elenco"_qs), scelte);
            test::Conferma(*s);
        }
    });
};

TEST_F(GestioneUtenti, ANewUserIsCheckedTwiceAndSavedWithASaltedHash)
{
    auto f = Finestra();
    f->PSB_NuovoClick();
    EXPECT_EQ(f->SE_GGPassword->value(), 180);
    EXPECT_TRUE(test::Controllo<QCheckBox>(*f, u"MLChB_UtenteAttivo"_qs)->isChecked());
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Inserimento);
    test::Controllo<QLineEdit>(*f, u"MLE_User"_qs)->setText(u"anna"_qs);
    test::Controllo<QLineEdit>(*f, u"MLE_Password"_qs)->setText(u"Pw-Anna1"_qs);
    // Index 3 is the kind saved as tuSegretaria; index 0, tried further down, counts as no kind
    // chosen and is refused for a new user.
    test::Controllo<QComboBox>(*f, u"MLCB_TipoUtente"_qs)->setCurrentIndex(3);
    // An existing name is refused only after the second typing.
    f->PSB_ConfermaClick();
    EXPECT_EQ(controlli, QStringList{u"Pw-Anna1"_qs});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"L'utente indicato è già presente"_qs});
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Inserimento);

    messaggi.Pulisci();
    test::Controllo<QComboBox>(*f, u"MLCB_TipoUtente"_qs)->setCurrentIndex(0);
    test::Controllo<QLineEdit>(*f, u"MLE_User"_qs)->setText(u"luca"_qs);
    f->PSB_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato specificato il tipo di utente"_qs});

    messaggi.Pulisci();
    test::Controllo<QComboBox>(*f, u"MLCB_TipoUtente"_qs)->setCurrentIndex(3);
    // The password is not typed again: the refused attempts left it in the field, as the hash
    // check below confirms.
    f->PSB_ConfermaClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Consultazione);
    const auto u = Utente(u"luca"_qs);
    ASSERT_TRUE(u);
    EXPECT_TRUE(core::IsHashPasswordSicuro(u->hash));
    EXPECT_TRUE(core::VerificaHashPasswordSicuro(u"Pw-Anna1"_qs, u->hash));
    EXPECT_EQ(u->tipo, core::tuSegretaria);
    EXPECT_EQ(u->giorni, 180);
    EXPECT_TRUE(u->dottore.isEmpty()); // the doctor field is hidden
    EXPECT_TRUE(u->attivo);
    // The two users from SetUp plus luca.
    EXPECT_EQ(test::Controllo<QListWidget>(*f, u"LB_Utenti"_qs)->count(), 3);
}

TEST_F(GestioneUtenti, AChangeKeepsThePasswordUnlessOneIsTyped)
{
    auto f = Finestra();
    f->SelezionaUtente(u"mario"_qs);
    f->PSB_ModificaClick();
    EXPECT_FALSE(test::Controllo<QLineEdit>(*f, u"MLE_User"_qs)->isEnabled());
    test::Controllo<QComboBox>(*f, u"MLCB_TipoUtente"_qs)->setCurrentIndex(-1); // no kind: kind 0
    f->PSB_ConfermaClick();
    // With the password field left empty no second typing is asked for, and both the hash and its
    // date stay as they were.
    EXPECT_TRUE(controlli.isEmpty());
    auto u = Utente(u"mario"_qs);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->hash, u"vecchio"_qs);
    EXPECT_EQ(u->modifica.date(), QDate(2025, 1, 15));
    EXPECT_EQ(u->tipo, core::tuNessuno);
    // SetUp gave mario the doctor 'Dr. Neri'; this change empties it although the test never
    // touches that field.
    EXPECT_TRUE(u->dottore.isEmpty());

    f->PSB_ModificaClick();
    test::Controllo<QLineEdit>(*f, u"MLE_Password"_qs)->setText(u"Nuova-Pw2"_qs);
    f->PSB_ConfermaClick();
    EXPECT_EQ(controlli, QStringList{u"Nuova-Pw2"_qs});
    u = Utente(u"mario"_qs);
    EXPECT_TRUE(core::VerificaHashPasswordSicuro(u"Nuova-Pw2"_qs, u->hash));
    // A new password also moves its date, from 15 January 2025 to today.
    EXPECT_EQ(u->modifica.date(), QDate::currentDate());

    // A second typing that does not match leaves the entry open and the row as it was.
    confermata = false;
    f->PSB_ModificaClick();
    test::Controllo<QLineEdit>(*f, u"MLE_Password"_qs)->setText(u"Altra-Pw3"_qs);
    messaggi.Pulisci();
    f->PSB_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La password non è stata confermata"_qs});
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Modifica);
    // The window's password field is emptied after the mismatch, so both typings have to be done
    // again.
    EXPECT_TRUE(test::Controllo<QLineEdit>(*f, u"MLE_Password"_qs)->text().isEmpty());
    EXPECT_TRUE(core::VerificaHashPasswordSicuro(u"Nuova-Pw2"_qs, Utente(u"mario"_qs)->hash));
}

TEST_F(GestioneUtenti, NobodyDeletesHimselfAndADeletedUserTakesHisCompanies)
{
    auto f = Finestra(u"anna"_qs);
    // The answer is yes from the start, so it is not a declined question that keeps anna in the
    // table.
    messaggi.ImpostaRisposta(core::mbSi);
    f->SelezionaUtente(u"anna"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è possibile cancellare sè stessi"_qs});
    EXPECT_TRUE(Utente(u"anna"_qs));

    // The same deletion goes through once another user is the one working in the window.
    auto altro = Finestra(u"mario"_qs);
    altro->SelezionaUtente(u"anna"_qs);
    altro->PSB_CancellaClick();
    EXPECT_FALSE(Utente(u"anna"_qs));
    EXPECT_EQ(AziendeDi(u"anna"_qs), 0);
}

TEST_F(GestioneUtenti, TheCompanySetIsWrittenOnConfirmAndCancelLeavesIt)
{
    velmora = true;
    auto f = Finestra();
    f->SelezionaUtente(u"anna"_qs);
    ASSERT_EQ(f->Aziende().size(), 1);
    EXPECT_EQ(f->Aziende()[0].testo, u"Beta Srl"_qs);

    messaggi.ImpostaRisposta(core::mbSi);
    // Removing a company switches the window to Modifica and empties only its own list. The row in
    // USER_AZI_OFFLINE stays, so cancelling brings the company back.
    f->PSB_DelAziOffClick();
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Modifica);
    EXPECT_TRUE(f->Aziende().isEmpty());
    f->PSB_AnnullaClick();
    EXPECT_EQ(AziendeDi(u"anna"_qs), 1);
    EXPECT_EQ(f->Aziende().size(), 1);

    // Must be set before the click, because the handler ticks these names while the choice is
    // open. Beta is already assigned and is offered all the same.
    scelte = {u"Alfa Spa"_qs, u"Beta Srl"_qs};
    f->SB_GesAziOffClick();
    EXPECT_EQ(offerte, (QStringList{u"Alfa Spa"_qs, u"Beta Srl"_qs}));
    f->PSB_ConfermaClick();
    EXPECT_EQ(AziendeDi(u"anna"_qs), 2);
    EXPECT_EQ(f->Aziende()[0].testo, u"Alfa Spa"_qs); // read back in name order
}

TEST_F(GestioneUtenti, OnlyAnAdministratorOpensTheWindow)
{
    // Neither the current user nor the name passed in has a row in UTENTI, so the call ends with
    // the refusal.
    core::UtenteCorrente = u"nessuno"_qs;
    ApriGestioneUtenti(u"nessuno"_qs);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
}

} // namespace
