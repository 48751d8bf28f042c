// The installed program's first start on a new user account, in the fresh folders of the
// test environment: the user's folders made from the installed data folder, the demo
// offered while there is no archive, made only when accepted, and offered once.
#include "apps/Vorkan/preparazioneutente.h"

#include "bench/preparazione.h"
#include "core/files/filedatabase.h"
#include "core/files/impostazioni.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The installed data folder, as share/vorkan holds it: the repository's own data and schema.
QString DatiInstallati() { return QDir(bench::CartellaDatiRepository() + u"/.."_qs).absolutePath(); }

bench::OpzioniGeneratore PiccolaDemo()
{
    bench::OpzioniGeneratore o;
    o.aziende = 1;
    o.repartiPerAzienda = 1;
    o.dipendentiPerReparto = 2;
    o.visitePerDipendente = 1;
    return o;
}

} // namespace

TEST(PreparazioneUtente, OffersTheDemoUntilThereIsAnArchive)
{
    const QString root = bench::CartellaRootUtente();
    ASSERT_FALSE(QFileInfo::exists(root)) << "the test environment's data folder is not new";
    test::RegistratoreMessaggi messaggi;

    // Declined: the folders are there, pointed at by the settings, and no archive is made.
    messaggi.ImpostaRisposta(core::mbNo);
    app::PreparaUtente(DatiInstallati(), PiccolaDemo());
    ASSERT_EQ(messaggi.Messaggi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, core::TipoMessaggio::Domanda);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.contains(root + u"database/"_qs));
    EXPECT_TRUE(QFileInfo::exists(root + u"data/comuni.csv"_qs));
    EXPECT_FALSE(QDir(root + u"schema/base"_qs).entryList({u"*.sql"_qs}).isEmpty());
    EXPECT_EQ(core::LeggiCartellaRootRegistro(), root);
    EXPECT_TRUE(core::ElencaFileDatabase().isEmpty());

    // Accepted: the demo is made in the database folder and its password shown once.
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    app::PreparaUtente(DatiInstallati(), PiccolaDemo());
    ASSERT_EQ(messaggi.Messaggi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
    const auto &creato = messaggi.Messaggi()[1];
    EXPECT_EQ(creato.tipo, core::TipoMessaggio::Informazioni) << creato.testo.toStdString();
    EXPECT_TRUE(creato.testo.contains(u"Amministratore: "_qs + QString::fromUtf16(bench::AmministratoreDemo)));
    EXPECT_TRUE(QRegularExpression(u"Password: \\S{12}"_qs).match(creato.testo).hasMatch());
    EXPECT_EQ(core::ElencaFileDatabase().size(), 1);

    // With an archive there, a later start asks nothing.
    messaggi.Pulisci();
    app::PreparaUtente(DatiInstallati(), PiccolaDemo());
    EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(core::ElencaFileDatabase().size(), 1);
}

TEST(PreparazioneUtente, AMissingInstalledFolderIsShownAndChangesNothing)
{
    test::RegistratoreMessaggi messaggi;
    const QString prima = core::LeggiCartellaRootRegistro();
    app::PreparaUtente(QDir::tempPath() + u"/non-installato"_qs, PiccolaDemo());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.contains(bench::CartellaRootUtente()));
    EXPECT_EQ(core::LeggiCartellaRootRegistro(), prima);
}
