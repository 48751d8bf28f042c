/*
 * Creating an archive is checked together with its effects on the installation around it. Each
 * test first builds an Installazione, which makes the database folder and writes the settings,
 * then runs the code under test and compares the settings file, the owner's name and the row
 * stored in the new database. Functions such as NomeTitolare take no path, so they rely on the
 * installation that is set up at that moment.
 */
#include "shell/upgrade/nuovoarchivio.h"

#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/files/segreti.h"
#include "core/identity/impostazioni_installazione.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/installazionediprova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// An installation whose settings name its root and the root's database folder.
class Installazione
{
public:
    // Making the database folder also makes the root above it, so both folders named in the
    // settings exist before a test starts.
    Installazione()
    {
        QDir().mkpath(CartellaDatabase());
        ScriviImpostazioni();
    }
    // Folder paths end with a slash. File names are appended to them directly, and the settings
    // test compares the stored path as text.
    QString Root() const { return m_inst.Cartella() + u"root/"_qs; }
    QString CartellaDatabase() const { return Root() + u"database/"_qs; }
    InstallazioneDiProva &Prova() { return m_inst; }
    // Database and Root come first, then altri, then extra as raw XML. The settings test checks
    // that order. A later call replaces what the constructor wrote.
    void ScriviImpostazioni(const QList<std::pair<QString, QString>> &altri = {}, const QString &extra = {})
    {
        QList<std::pair<QString, QString>> figli{{u"Database"_qs, CartellaDatabase()}, {u"Root"_qs, Root()}};
        figli.append(altri);
        m_inst.ScriviImpostazioni(figli, extra);
    }
    // Reads the owner through a connection of its own, so the result does not depend on what the
    // code under test reports. FILEUTEN must hold a row.
    QString Titolare(const QString &file)
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = CartellaDatabase() + file;
        db.SetParametri(p);
        EXPECT_TRUE(db.Open());
        return db.Seleziona(u"SELECT NOM_UTE FROM FILEUTEN"_qs).valore(0, 0).toString();
    }
    // Complete, acceptable data in which only the owner varies; a test then changes the one field
    // it is about. The name Studio gives the file Studio.fdb.
    shell::DatiNuovoArchivio Dati(const QString &titolare) const
    {
        shell::DatiNuovoArchivio d;
        d.nome = u"Studio"_qs;
        d.cartella = CartellaDatabase();
        d.titolare = titolare;
        d.amministratore = u"capo"_qs;
        d.password = d.conferma = u"pw"_qs;
        d.cartellaSchema = QString::fromUtf8(vorkan::test::percorsi::SchemaBase);
        d.cartellaDati = QString::fromUtf8(vorkan::test::percorsi::DatiProgramma);
        d.forcedWrites = false;
        return d;
    }

private:
    InstallazioneDiProva m_inst;
};

} // namespace

TEST(NuovoArchivio, ProblemsAreListedBeforeAnythingIsMade)
{
    Installazione a;
    shell::DatiNuovoArchivio d;
    // Each value breaks one rule: a path in the name, a blank owner, no administrator, and two
    // different passwords. The lists are compared whole, so the order of the messages matters too.
    d.nome = u"../fuori"_qs;
    d.cartella = a.CartellaDatabase();
    d.titolare = u" "_qs;
    d.password = u"a"_qs;
    d.conferma = u"b"_qs;
    EXPECT_EQ(shell::ProblemiNuovoArchivio(d),
              (QStringList{u"* Il nome dell'archivio può contenere solo lettere, cifre, spazi, punti, trattini e "
                           "sottolineature."_qs,
                           u"* Indicare il nome del titolare."_qs,
                           u"* Indicare il nome dell'amministratore (al massimo 10 caratteri)."_qs,
                           u"* La password non corrisponde a quella della conferma."_qs}));
    // Creation has to refuse the same data by itself, before any file appears in the folder.
    EXPECT_FALSE(shell::CreaNuovoArchivio(d));
    EXPECT_TRUE(QDir(a.CartellaDatabase()).isEmpty());
}

TEST(NuovoArchivio, AnOwnerAlreadyInTheSettingsIsKept)
{
    Installazione a;
    a.ScriviImpostazioni({{u"Remote"_qs, QString()}},
                         u"<Titolare><Nome>Studio Bianchi</Nome><Qualifica>Medico</Qualifica></Titolare>"_qs);
    // Comparing all the bytes also catches a rewrite that leaves the values alone but changes the
    // layout.
    const QByteArray prima = InstallazioneDiProva::LeggiFile(a.Prova().FileConfigurazione());
    // The apostrophe would end an SQL string literal if the name were pasted in unescaped, so
    // reading it back intact checks that as well.
    VORKAN_ASSERT_OK(shell::CreaNuovoArchivio(a.Dati(u"Studio D'Amico"_qs)));
    EXPECT_EQ(core::NomeTitolare(), u"Studio Bianchi"_qs);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(a.Prova().FileConfigurazione()), prima);
    // The archive's own owner row holds the name typed.
    EXPECT_EQ(a.Titolare(u"Studio.fdb"_qs), u"Studio D'Amico"_qs);
}

TEST(NuovoArchivio, AnArchiveOutsideTheInstallationLeavesItUntouched)
{
    Installazione a;
    const QByteArray prima = InstallazioneDiProva::LeggiFile(a.Prova().FileConfigurazione());
    shell::DatiNuovoArchivio d = a.Dati(u"Studio D'Amico"_qs);
    // With this off the archive is still made and filled, but the settings, the owner's name, the
    // key file and the registry must stay as they were.
    d.installazione = false;
    VORKAN_ASSERT_OK(shell::CreaNuovoArchivio(d));
    EXPECT_EQ(a.Titolare(u"Studio.fdb"_qs), u"Studio D'Amico"_qs);
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(a.Prova().FileConfigurazione()), prima);
    EXPECT_TRUE(core::NomeTitolare().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(core::GetPercorsoFileChiave()));
    EXPECT_TRUE(core::ApriRegistro()->allKeys().isEmpty());
}

TEST(NuovoArchivio, TheSettingsTakeTheOwnerOnlyWhenTheyHaveNone)
{
    struct Caso {
        QString titolare;                         // the Titolare element of the settings
        QString nome;                             // its Nome afterwards
        QList<std::pair<QString, QString>> figli; // its children afterwards
    };
    const QString nuovo = u"Studio D'Amico"_qs;
    // With no Titolare, one is added. With no Nome, it is appended after Qualifica. A blank Nome
    // is filled where it stands, ahead of Qualifica. A real name is kept.
    const QList<Caso> casi{
        {QString(), nuovo, {{u"Nome"_qs, nuovo}}},
        {u"<Titolare><Qualifica>Medico</Qualifica></Titolare>"_qs,
         nuovo,
         {{u"Qualifica"_qs, u"Medico"_qs}, {u"Nome"_qs, nuovo}}},
        {u"<Titolare><Nome> </Nome><Qualifica>Medico</Qualifica></Titolare>"_qs,
         nuovo,
         {{u"Nome"_qs, nuovo}, {u"Qualifica"_qs, u"Medico"_qs}}},
        {u"<Titolare><Nome>Studio Bianchi</Nome></Titolare>"_qs,
         u"Studio Bianchi"_qs,
         {{u"Nome"_qs, u"Studio Bianchi"_qs}}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.titolare.toStdString());
        // A new installation for each case, because the call below may rewrite the settings.
        Installazione a;
        a.ScriviImpostazioni({{u"Remote"_qs, QString()}},
                             u"<Opzioni><InstallazionePiuDottori>true"
                             "</InstallazionePiuDottori></Opzioni>"_qs
                                 + c.titolare);
        // True is expected in the last case too: finding a name already there counts as success,
        // not as a failure to write.
        ASSERT_TRUE(core::ImpostaNomeTitolareSeAssente(nuovo));
        EXPECT_EQ(core::NomeTitolare(), c.nome);
        core::TXMLImpostazioniType t;
        ASSERT_TRUE(core::CaricaImpostazioniXml(a.Prova().FileConfigurazione(), t));
        // Exactly one Titolare may remain, and the elements before it must survive the rewrite in
        // their order.
        EXPECT_EQ(t.NomiFigli(),
                  (QStringList{u"Database"_qs, u"Root"_qs, u"Remote"_qs, u"Opzioni"_qs, u"Titolare"_qs}));
        EXPECT_EQ(t.FigliAnnidati(u"Titolare"_qs), c.figli);
        EXPECT_EQ(t.GetDatabase(), a.CartellaDatabase());
        EXPECT_TRUE(core::InstallazionePiuDottori());
    }

    // Without a settings file nothing is written.
    Installazione a;
    // The constructor has already written the settings, so they are removed to reach the failing
    // path.
    ASSERT_TRUE(QFile::remove(a.Prova().FileConfigurazione()));
    const core::Esito e = core::ImpostaNomeTitolareSeAssente(nuovo);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.contains(u"Impostazioni.xml"_qs)) << e.messaggio.toStdString();
    EXPECT_FALSE(QFileInfo::exists(a.Prova().FileConfigurazione()));
}
