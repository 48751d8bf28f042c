// The run command's set-up step as a new user meets it: a fresh home, the command told
// to stop before starting Vorkan, a small demo.
#include "bench/generatore.h"

#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "shell/start/accesso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

struct Esecuzione {
    int codice = -1;
    QString uscita;
    QString errori;
};

Esecuzione EseguiPreparazione(const QString &casa)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(u"HOME"_qs, casa);
    for (const QString &nome : {u"XDG_CONFIG_HOME"_qs, u"XDG_DATA_HOME"_qs, u"XDG_CACHE_HOME"_qs})
        ambiente.remove(nome);
    // The tree these tests were built in, whose programs the command then finds built.
    ambiente.insert(u"VORKAN_BUILD_DIR"_qs, QDir(QCoreApplication::applicationDirPath() + u"/.."_qs).absolutePath());
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.start(QDir(bench::CartellaSchemaRepository() + u"/../.."_qs).absoluteFilePath(u"scripts/run"_qs),
            {u"--no-start"_qs, u"--aziende"_qs, u"1"_qs, u"--reparti"_qs, u"2"_qs, u"--dipendenti"_qs, u"2"_qs,
             u"--visite"_qs, u"2"_qs});
    Esecuzione e;
    if (!p.waitForFinished(20 * 60 * 1000))
        return e;
    e.codice = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.uscita = QString::fromLocal8Bit(p.readAllStandardOutput());
    e.errori = QString::fromLocal8Bit(p.readAllStandardError());
    return e;
}

QString Riga(const QString &uscita, const QString &etichetta)
{
    const QRegularExpression re(u"^"_qs + etichetta + u": (.+)$"_qs, QRegularExpression::MultilineOption);
    return re.match(uscita).captured(1);
}

} // namespace

TEST(PreparazioneDemo, MakesTheDemoOnceAndItsAdministratorLogsIn)
{
    QTemporaryDir casa;
    const Esecuzione prima = EseguiPreparazione(casa.path());
    // The output holds the password: only the errors are shown on failure.
    ASSERT_EQ(prima.codice, 0) << prima.errori.toStdString();
    const QString nome = Riga(prima.uscita, u"Amministratore"_qs);
    const QString password = Riga(prima.uscita, u"Password"_qs);
    ASSERT_EQ(nome, QString::fromUtf16(bench::AmministratoreDemo));
    ASSERT_FALSE(password.isEmpty());

    const QString cartella = casa.filePath(u".local/share/Orbeca/Vorkan/database/"_qs);
    const QString file = cartella + QString::fromUtf16(bench::NomeArchivioDemo) + u".fdb"_qs;
    ASSERT_TRUE(QFileInfo::exists(file));
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = file;
        db.SetParametri(p);
        ASSERT_TRUE(db.Open());
        EXPECT_EQ(shell::ControllaAccesso(nome, password, QDateTime::currentDateTime(), &db).esito,
                  shell::EsitoAccesso::Valido);
        EXPECT_EQ(shell::ControllaAccesso(nome, password + u'x', QDateTime::currentDateTime(), &db).esito,
                  shell::EsitoAccesso::NonValido);
        EXPECT_EQ(db.Seleziona(u"SELECT COUNT(*) FROM DIPENDENTI"_qs).valore(0, 0).toInt(), 4);
    }

    // The settings a first start makes, with the demo's folder and owner: the login lists it.
    core::TXMLImpostazioniType impostazioni;
    ASSERT_TRUE(core::CaricaImpostazioniXml(casa.filePath(u".config/Orbeca/Vorkan/Impostazioni.xml"_qs), impostazioni));
    EXPECT_EQ(impostazioni.GetDatabase(), cartella);
    EXPECT_EQ(impostazioni.TestoAnnidato(u"Titolare"_qs, u"Nome"_qs), QString::fromUtf16(bench::TitolareDemo));

    const QDateTime modificato = QFileInfo(file).lastModified();
    const Esecuzione seconda = EseguiPreparazione(casa.path());
    ASSERT_EQ(seconda.codice, 0) << seconda.errori.toStdString();
    EXPECT_FALSE(seconda.uscita.contains(password));
    EXPECT_TRUE(Riga(seconda.uscita, u"Password"_qs).isEmpty());
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    EXPECT_EQ(QFileInfo(file).lastModified(), modificato);
}
