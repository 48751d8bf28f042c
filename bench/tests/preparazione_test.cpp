// The run command's set-up step as a new user meets it: a fresh home, the command told
// to stop before starting Vorkan, a small demo.
#include "bench/generatore.h"
#include "bench/preparazione.h"
#include "core/documents/catalogoprototipi.h"

#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_visita.h"
#include "documents/composer/rich/certificato.h"
#include "forms/visit/f_nuovavisita.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/accesso.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/strumentipdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

struct Esecuzione {
    int codice = -1;
    QString uscita;
    QString errori;
};

// A small demo of two companies: the second has the demo's second doctor, Laura Ferri.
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
            {u"--no-start"_qs, u"--aziende"_qs, u"2"_qs, u"--reparti"_qs, u"1"_qs, u"--dipendenti"_qs, u"2"_qs,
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

// A visit the administrator (no doctor of his own) makes on the demo of that home is signed
// by the company's doctor, and her certificate titles her once.
void VisitaFirmataDalDottore(const QTemporaryDir &casa)
{
    // This process reads the demo's settings as the program would, and gives the folders back after.
    const QByteArray configurazione = qgetenv("XDG_CONFIG_HOME");
    const QByteArray datiUtente = qgetenv("XDG_DATA_HOME");
    const auto ripristina = qScopeGuard([&] {
        qputenv("XDG_CONFIG_HOME", configurazione);
        qputenv("XDG_DATA_HOME", datiUtente);
        test::SvuotaPersonalizzazioni();
    });
    qputenv("XDG_CONFIG_HOME", casa.filePath(u".config"_qs).toUtf8());
    qputenv("XDG_DATA_HOME", casa.filePath(u".local/share"_qs).toUtf8());
    ASSERT_TRUE(core::InstallazionePiuDottori());

    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = casa.filePath(u".local/share/Orbeca/Vorkan/database/"_qs) + QString::fromUtf16(bench::NomeArchivioDemo)
        + u".fdb"_qs;
    db.SetParametri(p);
    ASSERT_TRUE(db.Open());
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(&db));
    const auto riga = db.Seleziona(u"SELECT FIRST 1 V.COD_AZI, V.COD_DIP, V.COD_ESA, V.COD_SCA FROM VISITE V "
                                   "JOIN AZIENDE A ON A.COD_AZI = V.COD_AZI WHERE A.MED_LAV = 'Laura Ferri' "
                                   "AND V.IDONEIT IS NOT NULL"_qs);
    ASSERT_EQ(riga.ContaRighe(), 1);
    records::ParametriNuovaVisita nuova;
    nuova.conGiudizio = true;
    nuova.codiceAzienda = riga.valore(0, 0).toInt();
    nuova.codiceDipendente = riga.valore(0, 1).toInt();
    nuova.codiceEsame = riga.valore(0, 2).toInt();
    nuova.codiceScadenza = riga.valore(0, 3).toInt();
    nuova.tipoVisita = 2;
    nuova.dataVisita = QDate::currentDate();
    QDate data = nuova.dataVisita;
    int codice = 0;
    ASSERT_TRUE(forms::CreaVisitaConfermata(nuova, false, false, data, codice, &db));

    core::TFiltroVisita filtro;
    filtro.SetCodice(codice);
    records::TRL_Visita visite(&db);
    ASSERT_TRUE(visite.Carica(filtro, {}, false, true));
    auto righe = visite.Rilascia();
    ASSERT_EQ(righe.size(), 1u);
    auto &visita = static_cast<records::TR_Visita &>(*righe.front());
    EXPECT_EQ(visita.GetFIRMA(), u"Laura Ferri"_qs);

    QTextDocument documento;
    QStringList avvisi;
    ASSERT_TRUE(documents::ScriviCertificatoIdoneita(documento, visita, 8, {}, avvisi).ok);
    const QString pdf = casa.filePath(u"certificato.pdf"_qs);
    {
        QPdfWriter scrittore(pdf);
        documento.print(&scrittore);
    }
    const QString testo = test::TestoPdf(pdf).simplified();
    EXPECT_EQ(testo.count(u"Dr.ssa Laura Ferri"_qs), 1) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"Dott.ssa"_qs)) << testo.toStdString();
    EXPECT_FALSE(testo.contains(u"Dr. Studio Medico Dimostrativo"_qs)) << testo.toStdString();
}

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
    // Each company has a doctor of its own: a practice of several doctors.
    EXPECT_EQ(impostazioni.TestoAnnidato(u"Opzioni"_qs, u"InstallazionePiuDottori"_qs), u"true"_qs);

    // Every default of the template catalogue is in the user's folders.
    const QString root = casa.filePath(u".local/share/Orbeca/Vorkan/"_qs);
    for (const core::VocePrototipo &v : core::CatalogoPrototipi()) {
        if (v.predefinito) {
            EXPECT_TRUE(QFileInfo(root + v.Cartella() + u'/' + v.File()).isFile()) << v.File().toStdString();
        }
    }

    const QDateTime modificato = QFileInfo(file).lastModified();
    const Esecuzione seconda = EseguiPreparazione(casa.path());
    ASSERT_EQ(seconda.codice, 0) << seconda.errori.toStdString();
    EXPECT_FALSE(seconda.uscita.contains(password));
    EXPECT_TRUE(Riga(seconda.uscita, u"Password"_qs).isEmpty());
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    EXPECT_EQ(QFileInfo(file).lastModified(), modificato);

    VisitaFirmataDalDottore(casa);
}

TEST(PreparazioneDemo, ASettingsFileNamingTheDoctorsOptionKeepsIt)
{
    QTemporaryDir casa;
    ASSERT_EQ(EseguiPreparazione(casa.path()).codice, 0);
    // The practice turned the option off and its archive folder is empty again: the next
    // demo leaves the choice alone.
    const QString file = casa.filePath(u".config/Orbeca/Vorkan/Impostazioni.xml"_qs);
    core::TXMLImpostazioniType impostazioni;
    ASSERT_TRUE(core::CaricaImpostazioniXml(file, impostazioni));
    impostazioni.ImpostaTestoAnnidato(u"Opzioni"_qs, u"InstallazionePiuDottori"_qs, u"false"_qs);
    ASSERT_TRUE(impostazioni.Salva(file));
    const QDir database(casa.filePath(u".local/share/Orbeca/Vorkan/database/"_qs));
    for (const QString &f : database.entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(database.filePath(f)));
    const Esecuzione e = EseguiPreparazione(casa.path());
    ASSERT_EQ(e.codice, 0) << e.errori.toStdString();
    ASSERT_FALSE(database.entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(core::CaricaImpostazioniXml(file, impostazioni));
    EXPECT_EQ(impostazioni.TestoAnnidato(u"Opzioni"_qs, u"InstallazionePiuDottori"_qs), u"false"_qs);
}

// The copy at start: what the user's folders lack comes from the defaults; a practice's own
// file, or its older DOC of the same name, stays the template.
TEST(PrototipiPredefiniti, OnlyMissingDefaultsAreCopied)
{
    QTemporaryDir predefiniti, root;
    for (const core::VocePrototipo &v : core::CatalogoPrototipi()) {
        ASSERT_TRUE(QDir().mkpath(predefiniti.filePath(v.Cartella())));
        QFile f(predefiniti.filePath(v.Cartella() + u'/' + v.File()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("predefinito");
    }
    ASSERT_TRUE(QDir().mkpath(root.filePath(u"prototipi"_qs)));
    const auto scrivi = [&](const QString &nome, const QByteArray &testo) {
        QFile f(root.filePath(u"prototipi/"_qs + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    scrivi(u"CERTIFICATO_IDONEITA.DOCX"_qs, "dello studio");
    scrivi(u"titmus.doc"_qs, "dello studio");
    ASSERT_TRUE(bench::CopiaPrototipiPredefiniti(predefiniti.path(), root.path()).ok);
    const QStringList presenti = QDir(root.filePath(u"prototipi"_qs)).entryList(QDir::Files);
    EXPECT_FALSE(presenti.contains(u"certificato_idoneita.docx"_qs));
    EXPECT_FALSE(presenti.contains(u"titmus.docx"_qs));
    EXPECT_TRUE(presenti.contains(u"proroga idoneita.docx"_qs));
    EXPECT_TRUE(QFileInfo(root.filePath(u"modulistica/testomodulistica.htm"_qs)).isFile());
    QFile proprio(root.filePath(u"prototipi/CERTIFICATO_IDONEITA.DOCX"_qs));
    ASSERT_TRUE(proprio.open(QIODevice::ReadOnly));
    EXPECT_EQ(proprio.readAll(), "dello studio");

    // A folder that cannot be made (a file stands in its place) names itself.
    QFile bloccata(root.filePath(u"bloccata"_qs));
    ASSERT_TRUE(bloccata.open(QIODevice::WriteOnly));
    bloccata.close();
    const core::Esito e = bench::CopiaPrototipiPredefiniti(predefiniti.path(), bloccata.fileName());
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Impossibile copiare i prototipi predefiniti nella cartella "_qs + bloccata.fileName()
                               + u"/prototipi/."_qs);
}
