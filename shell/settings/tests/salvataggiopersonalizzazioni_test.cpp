#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "shell/settings/salvataggiopersonalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;
using records::TR_Personalizzazioni;

namespace {

// The e-mail row written by the statements the real object would run, in the caller's unit
// of work; a failure can be asked for after the DELETE.
class EmailDiProva final : public ServiziEmail
{
public:
    std::optional<ImpostazioniEmail> Carica(core::Database *, QString &) override { return std::nullopt; }
    core::Esito Salva(const ImpostazioniEmail &v, core::Database *db) override
    {
        ++salvataggi;
        // Records whether the caller already had a unit of work open; without one the DELETE below
        // could not be undone together with the settings row.
        visto = db->InUnitOfWork();
        try {
            (void)db->Esegui(u"DELETE FROM SETTING_EMAIL"_qs);
            // Failing here, with the old row already deleted, is the hardest moment: only a
            // rollback by the caller can bring the row back.
            if (fallisci)
                return core::Esito::fallito(u"insert non riuscita"_qs, u"violazione di prova"_qs);
            (void)db->Esegui(core::ComandoSql::ConParametri(
                u"INSERT INTO SETTING_EMAIL (NOM_MIT, EMA_MIT, UTENTE, PASSWOR, TIP_AUT, SV_SMTP, PO_SMTP, USA_SSL,"
                " USA_ELH) VALUES (?, '', '', '', 0, '', 25, 'N', 'N')"_qs,
                {v.nomeMittente}));
        } catch (const core::fb::Error &e) {
            // A database exception becomes a failed outcome, so the caller sees one kind of
            // failure whether it was requested or real.
            return core::Esito::fallito(u"errore"_qs, e.messaggio());
        }
        return core::Esito::riuscito();
    }
    core::Esito InviaEmail(const QString &, core::Database *) override { return core::Esito::fallito(u"no"_qs); }

    int salvataggi = 0;
    bool visto = false;
    bool fallisci = false;
};

class SalvataggioPersonalizzazioni : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        RegistraServiziEmail(&email);
        // Loads the global record from the database, so that later checks can tell a refreshed
        // record from an untouched one.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        ASSERT_TRUE(records::PersonalizzazioniCaricate());
    }
    void TearDown() override
    {
        RegistraServiziEmail(nullptr);
        test::SvuotaPersonalizzazioni();
    }
    static ImpostazioniEmail Email(const QString &mittente)
    {
        ImpostazioniEmail e;
        e.nomeMittente = mittente;
        return e;
    }
    QString Titolo() { return t.Scalare(u"SELECT TIT_SOPR FROM PERSONALIZZAZIONI"_qs).toString(); }
    // LIST joins the senders of all rows into one text, so a second row left behind would show up
    // in the comparison; with no rows it gives NULL, read here as an empty text.
    QString Mittente() { return t.Scalare(u"SELECT LIST(NOM_MIT) FROM SETTING_EMAIL"_qs).toString(); }

    EmailDiProva email;
};

TEST_F(SalvataggioPersonalizzazioni, BothRowsAreSavedInOneUnitAndTheGlobalSettingsFollow)
{
    // Kept only to compare addresses: after the save the global record must be another object, so
    // a pointer held across a save must not be read.
    const TR_Personalizzazioni *prima = records::PersonalizzazioniCaricate();
    VORKAN_ASSERT_OK(SalvaPersonalizzazioni([](TR_Personalizzazioni &p) { p.SetTIT_SOPR(u"Nuovo titolo"_qs); },
                                            Email(u"Studio D'Amico"_qs), db()));
    EXPECT_TRUE(email.visto);
    EXPECT_EQ(Titolo(), u"Nuovo titolo"_qs);
    EXPECT_EQ(Mittente(), u"Studio D'Amico"_qs);
    EXPECT_EQ(t.Conta(u"PERSONALIZZAZIONI"_qs), 1);
    ASSERT_TRUE(records::PersonalizzazioniCaricate());
    EXPECT_NE(records::PersonalizzazioniCaricate(), prima);
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), u"Nuovo titolo"_qs);
}

TEST_F(SalvataggioPersonalizzazioni, AFailedEmailSaveRollsBothBackAndTheNextConfirmationStoresBoth)
{
    const QString titolo = Titolo();
    const QString mittente = Mittente();
    email.fallisci = true;
    const auto applica = [](TR_Personalizzazioni &p) { p.SetTIT_SOPR(u"Nuovo titolo"_qs); };
    const core::Esito e = SalvaPersonalizzazioni(applica, Email(u"Nuovo mittente"_qs), db());
    ASSERT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, MessaggioErroreMemorizzazioneEmail);
    // The message is the one of the e-mail step, while the details are the text the service itself
    // returned.
    EXPECT_EQ(e.dettagli, u"violazione di prova"_qs);
    EXPECT_EQ(Titolo(), titolo);
    EXPECT_EQ(Mittente(), mittente);
    // The title had been set on the record being saved, so this shows that a failed save does not
    // reach the global settings.
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), titolo);

    // A fresh record each time: the second confirmation writes the title again.
    email.fallisci = false;
    VORKAN_ASSERT_OK(SalvaPersonalizzazioni(applica, Email(u"Nuovo mittente"_qs), db()));
    EXPECT_EQ(Titolo(), u"Nuovo titolo"_qs);
    EXPECT_EQ(Mittente(), u"Nuovo mittente"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), u"Nuovo titolo"_qs);
}

TEST_F(SalvataggioPersonalizzazioni, AFailedSettingsSaveWritesNoEmailRow)
{
    const QString mittente = Mittente();
    // A text longer than its column cannot be written.
    const core::Esito e = SalvaPersonalizzazioni(
        [](TR_Personalizzazioni &p) { p.SetTIT_SOPR(QString(5000, u'x')); }, Email(u"Nuovo mittente"_qs), db());
    ASSERT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, MessaggioErroreMemorizzazione);
    EXPECT_FALSE(e.dettagli.isEmpty());
    // The settings row is written first; when that fails the e-mail service is not called at all.
    EXPECT_EQ(email.salvataggi, 0);
    EXPECT_EQ(Mittente(), mittente);
}

TEST_F(SalvataggioPersonalizzazioni, WithoutARowTheFirstIsInsertedAndWithTwoNothingIsWritten)
{
    // With the table empty the save has to insert a row instead of updating one, and the global
    // record takes its title from it.
    t.Esegui(u"DELETE FROM PERSONALIZZAZIONI"_qs);
    VORKAN_ASSERT_OK(SalvaPersonalizzazioni([](TR_Personalizzazioni &p) { p.SetTIT_SOPR(u"Primo"_qs); },
                                            Email(u"Primo mittente"_qs), db()));
    EXPECT_EQ(t.Conta(u"PERSONALIZZAZIONI"_qs), 1);
    EXPECT_EQ(Titolo(), u"Primo"_qs);
    EXPECT_EQ(test::Personalizzazioni()->GetTIT_SOPR(), u"Primo"_qs);

    // A second row makes it impossible to tell which one holds the settings. The save must refuse,
    // leaving both rows and the e-mail sender from the first save as they were.
    t.Esegui(u"INSERT INTO PERSONALIZZAZIONI (GESTISCI_IMC, DEFAULT_IDONEITA, STAMPA_PROTEZIONI_VUOTE, GES_AUDIOMETRIA,"
             " GES_RITENUTA_ACCONTO, DEF_FIN_IDONEITA, PATH_DIP_IN_AZI, DES_VAL_CON, DEFAULT_MEZ_TRA_IDO, IS_RSM)"
             " VALUES ('N', 'N', 'N', 'N', 'N', 'N', 'N', '', '', 'N')"_qs);
    const core::Esito e = SalvaPersonalizzazioni([](TR_Personalizzazioni &p) { p.SetTIT_SOPR(u"Secondo"_qs); },
                                                 Email(u"Secondo mittente"_qs), db());
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.dettagli, records::MessaggioPersonalizzazioniNonUnivoche);
    EXPECT_EQ(t.Conta(u"PERSONALIZZAZIONI"_qs), 2);
    EXPECT_EQ(Mittente(), u"Primo mittente"_qs);
}

} // namespace
