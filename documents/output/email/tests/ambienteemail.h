/*
 * Fixture that gives each e-mail test a working installation and a saved settings row before its
 * body runs. A test that needs other settings changes impostazioni and calls Salva again; Modello
 * and File write the templates and attachments it uses.
 */
#pragma once

#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>

#include <gtest/gtest.h>

// The installation of the e-mail tests: a root with its template folder, the key file for
// the passwords, an archive and the settings row that a test writes.
namespace vorkan::test {

class ProvaEmail : public ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        inst.ImpostaRoot(inst.Cartella());
        // The key file must exist before Salva below, since Sostituisci refuses a password it
        // cannot encrypt.
        VORKAN_ASSERT_OK(core::CreaFileChiave());
        QDir().mkpath(core::GetCartellaPrototipi());
        impostazioni.nomeMittente = u"Studio Bianchi"_qs;
        impostazioni.emailMittente = u"studio@example.it"_qs;
        impostazioni.emailCC = u"archivio@example.it"_qs;
        // Only the SMTP side is filled; a test that needs an IMAP server sets it and saves again.
        impostazioni.smtp = {u"mario"_qs, u"Segreta#1"_qs, 1, u"127.0.0.1"_qs, 2525, false, 4, true, true};
        impostazioni.oggettoDipendente = u"Documenti per @CognomeDipendente @NomeDipendente"_qs;
        Salva();
    }
    void Salva()
    {
        documents::TPersonalizzazioniEmail e(db());
        e.ImpostaValori(impostazioni);
        VORKAN_ASSERT_OK(e.Sostituisci(), e);
    }
    static void Modello(const QString &nome, const QByteArray &testo)
    {
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + nome, testo);
    }
    // Returns the full path, ready for a request's attachment list.
    QString File(const QString &nome, const QByteArray &dati) const
    {
        const QString f = dir.filePath(nome);
        InstallazioneDiProva::ScriviFile(f, dati);
        return f;
    }

    InstallazioneDiProva inst;
    RegistratoreMessaggi messaggi;
    QTemporaryDir dir;
    shell::ImpostazioniEmail impostazioni;
};

} // namespace vorkan::test
