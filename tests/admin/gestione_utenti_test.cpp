#include "core/base/interruttori.h"
#include "core/identity/password.h"
#include "core/identity/utenti.h"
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
        test::AccendiInterruttori([this](core::Interruttore i) {
            return velmora && i == core::Interruttore::ClienteVelmora;
        });
        t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO, NOM_DOT, PSW_HASH) VALUES "
                 "('mario', 'S', '01/15/2025', 90, 'S', 'Dr. Neri', 'vecchio');\n"
                 "INSERT INTO UTENTI (NOM_UTE, AMM_UTE, MOD_PSW, GG_PSW, ATTIVO) VALUES ('anna', 'S', '01/15/2025', 30, 'S');\n"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (501, 'Beta Srl');\n"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (502, 'Alfa Spa');\n"
                 "INSERT INTO USER_AZI_OFFLINE (NOM_UTE, COD_AZI) VALUES ('anna', 501);\n"_qs);
    }
    void TearDown() override { test::SpegniInterruttori(); }

    // A window whose password checks record what they were asked and answer confermata.
    std::unique_ptr<TF_Gestione_Utenti> Finestra(const QString &collegato = u"mario"_qs)
    {
        auto f = std::make_unique<TF_Gestione_Utenti>(collegato, db());
        f->ControlloPassword = [this](const QString &atteso) {
            controlli << atteso;
            return confermata;
        };
        f->SceltaAziende = [this](QList<core::VoceElenco> &aziende) {
            aziende = scelte;
            return core::EsitoDialogo::Confermato;
        };
        return f;
    }
    struct Salvato {
        QString hash;
        QDateTime modifica;
        int tipo = 0;
        int giorni = 0;
        QString dottore;
    };
    std::optional<Salvato> Utente(const QString &nome)
    {
        core::TRL_Utenti l(db());
        if (!l.CaricaPerNome(nome))
            return std::nullopt;
        const core::TR_Utenti &u = *l.GetCorrente();
        return Salvato{u.GetPSW_HASH(), u.GetMOD_PSW(), u.GetAMM_UTE(), u.GetGG_PSW(), u.GetNOM_DOT()};
    }
    qint64 AziendeDi(const QString &nome)
    {
        return t.Scalare(u"SELECT COUNT(*) FROM USER_AZI_OFFLINE WHERE NOM_UTE = '"_qs + nome + u'\'').toInt64();
    }

    bool velmora = false;
    bool confermata = true;
    QStringList controlli;
    QList<core::VoceElenco> scelte;
};

TEST_F(GestioneUtenti, ANewUserIsCheckedTwiceAndSavedWithASaltedHash)
{
    auto f = Finestra();
    f->PSB_NuovoClick();
    EXPECT_EQ(f->SE_GGPassword->value(), 180);
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Inserimento);
    f->MLE_User->setText(u"anna"_qs);
    f->MLE_Password->setText(u"Pw-Anna1"_qs);
    f->MLCB_TipoUtente->setCurrentIndex(3);
    // An existing name is refused only after the second typing.
    f->PSB_ConfermaClick();
    EXPECT_EQ(controlli, QStringList{u"Pw-Anna1"_qs});
    EXPECT_EQ(messaggi.Testi(), QStringList{u"L'utente indicato è già presente"_qs});
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Inserimento);

    messaggi.Pulisci();
    f->MLCB_TipoUtente->setCurrentIndex(0);
    f->MLE_User->setText(u"luca"_qs);
    f->PSB_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato specificato il tipo di utente"_qs});

    messaggi.Pulisci();
    f->MLCB_TipoUtente->setCurrentIndex(3);
    f->MLChB_UtenteAttivo->setChecked(true);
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
    EXPECT_EQ(f->LB_Utenti->count(), 3);
}

TEST_F(GestioneUtenti, AChangeKeepsThePasswordUnlessOneIsTyped)
{
    auto f = Finestra();
    f->SelezionaUtente(u"mario"_qs);
    f->PSB_ModificaClick();
    EXPECT_FALSE(f->MLE_User->isEnabled());
    f->MLCB_TipoUtente->setCurrentIndex(-1); // no kind: kind 0
    f->PSB_ConfermaClick();
    EXPECT_TRUE(controlli.isEmpty());
    auto u = Utente(u"mario"_qs);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->hash, u"vecchio"_qs);
    EXPECT_EQ(u->modifica.date(), QDate(2025, 1, 15));
    EXPECT_EQ(u->tipo, core::tuNessuno);
    EXPECT_TRUE(u->dottore.isEmpty());

    f->PSB_ModificaClick();
    f->MLE_Password->setText(u"Nuova-Pw2"_qs);
    f->PSB_ConfermaClick();
    EXPECT_EQ(controlli, QStringList{u"Nuova-Pw2"_qs});
    u = Utente(u"mario"_qs);
    EXPECT_TRUE(core::VerificaHashPasswordSicuro(u"Nuova-Pw2"_qs, u->hash));
    EXPECT_EQ(u->modifica.date(), QDate::currentDate());

    // A second typing that does not match leaves the entry open and the row as it was.
    confermata = false;
    f->PSB_ModificaClick();
    f->MLE_Password->setText(u"Altra-Pw3"_qs);
    f->PSB_ConfermaClick();
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Modifica);
    EXPECT_TRUE(f->MLE_Password->text().isEmpty());
    EXPECT_TRUE(core::VerificaHashPasswordSicuro(u"Nuova-Pw2"_qs, Utente(u"mario"_qs)->hash));
}

TEST_F(GestioneUtenti, NobodyDeletesHimselfAndADeletedUserTakesHisCompanies)
{
    auto f = Finestra(u"anna"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f->SelezionaUtente(u"anna"_qs);
    f->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è possibile cancellare sè stessi"_qs});
    EXPECT_TRUE(Utente(u"anna"_qs));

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
    f->PSB_DelAziOffClick();
    EXPECT_EQ(f->GetModalita(), TF_Gestione_Utenti::Modifica);
    EXPECT_TRUE(f->Aziende().isEmpty());
    f->PSB_AnnullaClick();
    EXPECT_EQ(AziendeDi(u"anna"_qs), 1);
    EXPECT_EQ(f->Aziende().size(), 1);

    scelte = {{u"Alfa Spa"_qs, 502}, {u"Beta Srl"_qs, 501}};
    f->SB_GesAziOffClick();
    f->PSB_ConfermaClick();
    EXPECT_EQ(AziendeDi(u"anna"_qs), 2);
    EXPECT_EQ(f->Aziende()[0].testo, u"Alfa Spa"_qs); // read back in name order
}

TEST_F(GestioneUtenti, OnlyAnAdministratorOpensTheWindow)
{
    core::UtenteCorrente = u"nessuno"_qs;
    ApriGestioneUtenti(u"nessuno"_qs);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs});
}

} // namespace
