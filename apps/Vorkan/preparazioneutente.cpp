/*
 * Finds the data folder installed with the program and sets up the user's folders from it at each
 * start. PreparaUtente goes step by step: the folders, then the templates, then the offer of a
 * demo archive. A failure in the folders or in the look at the database folder ends the set-up
 * with a message, while a failed template copy is told and passed over. Questions and messages go
 * through the notifier, so InstallaComponenti has to run first.
 */
#include "apps/Vorkan/preparazioneutente.h"

#include "bench/preparazione.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/ui/cursoreattesa.h"

#include "vorkan_percorsi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

namespace vorkan::app {

QString CartellaDatiInstallati()
{
    const QString cartella =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(VORKAN_DATI_DAL_PROGRAMMA));
    // Both subfolders must exist: a folder with data but no schema/base counts as not installed
    // and gives an empty string.
    if (!QFileInfo(cartella + u"/data"_qs).isDir() || !QFileInfo(cartella + u"/schema/base"_qs).isDir())
        return {};
    return cartella;
}

void PreparaUtente(const QString &datiInstallati, bench::OpzioniGeneratore demo)
{
    const auto errore = [](const core::Esito &e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
    };
    if (core::Esito pronte = bench::PreparaCartelleUtente(datiInstallati + u"/data"_qs,
                                                          datiInstallati + u"/schema/base"_qs);
        !pronte) {
        errore(pronte);
        return;
    }
    // Once, and the program goes on: a practice may keep its templates elsewhere.
    if (core::Esito copiati = bench::CopiaPrototipiPredefiniti(datiInstallati, bench::CartellaRootUtente()); !copiati)
        core::MostraMessaggio(copiati.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, copiati.dettagli);
    bool vuota = false;
    // A failed look ends with its message, a folder that already holds an archive ends silently.
    if (core::Esito letta = bench::CartellaDatabaseVuota(vuota); !letta || !vuota) {
        if (!letta)
            errore(letta);
        return;
    }
    const int risposta = core::MostraMessaggio(
        u"La cartella degli archivi "_qs + core::GetCartellaDatabase()
            + u" non contiene ancora alcun archivio.\r\nCreare un archivio dimostrativo, con dati di prova?"_qs,
        {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda);
    // After a no the folder is still empty, so the next start asks again.
    if (risposta != core::mbSi)
        return;

    // The archive reads the copies just made: the build tree's paths are not there.
    const QString root = bench::CartellaRootUtente();
    demo.cartellaDati = root + u"data"_qs;
    demo.cartellaSchema = root + u"schema/base"_qs;
    std::optional<bench::ArchivioGenerato> archivio;
    core::Esito fatto;
    {
        // The block ends the wait cursor before the outcome is shown in a message.
        core::CursoreAttesa attesa;
        fatto = bench::CreaArchivioDemo(demo, archivio);
    }
    if (!fatto) {
        errore(fatto);
        return;
    }
    // The password is shown in this message, so skipping it would leave the new archive's user
    // without it.
    if (archivio) {
        core::MostraMessaggio(u"Archivio dimostrativo creato: "_qs + archivio->file + u"\r\nAmministratore: "_qs
                                  + archivio->amministratore + u"\r\nPassword: "_qs + archivio->password
                                  + u"\r\n\r\nAnnotare la password: non sarà mostrata di nuovo."_qs,
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
    }
}

} // namespace vorkan::app
