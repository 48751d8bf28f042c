#pragma once

// What the targets that store share: the user's folders and an installation inside one
// private folder, one copy of the tests' template database with the data module on it,
// and each input run inside a unit of work that is given up after it, so that every input
// meets the same archive and none pays for a copy.

#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "fuzz/ingresso.h"
#include "records/exams/registrazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <QDir>
#include <QtGlobal>

#include <cstdlib>
#include <memory>

namespace vorkan::fuzz {

class ArchivioDiFuzz
{
public:
    // Made once, at the first call; script runs on the copy before any input.
    static ArchivioDiFuzz &Apri(const QString &script = {})
    {
        static ArchivioDiFuzz archivio(script);
        return archivio;
    }

    core::Database &db() { return m_modulo->db(); }

    template <class F>
    void InUnitaAnnullata(F &&lettura)
    {
        core::UnitOfWork lavoro(&db());
        lettura(db());
        lavoro.Rollback();
        // The attached files the input left: a long run would fill the disk with folders.
        QDir documenti(m_documenti);
        if (!documenti.isEmpty()) {
            documenti.removeRecursively();
            QDir().mkpath(m_documenti);
        }
    }

private:
    explicit ArchivioDiFuzz(const QString &script)
    {
        // Before anything reads them: the registry and the settings file are the run's own.
        for (const char *nome : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "TMPDIR"}) {
            const QString c = m_cartella.filePath(QString::fromLatin1(nome).toLower());
            QDir().mkpath(c);
            ::setenv(nome, QFile::encodeName(c).constData(), 1);
        }
        ApriApplicazione();
        // Every refused row is logged: thousands of lines a second, which slow the run down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        records::RegistraModuliEsami();
        m_installazione = std::make_unique<test::InstallazioneDiProva>();
        test::ScriviInstallazione(*m_installazione, {});
        m_documenti = core::GetCartellaDocumenti();
        QDir().mkpath(m_documenti);
        m_archivio = std::make_unique<test::ArchivioDiTest>();
        if (!script.isEmpty())
            m_archivio->Esegui(script);
        m_modulo = std::make_unique<test::ModuloDatiDiTest>(m_archivio->Percorso());
        if (!m_modulo->db().IsOpen())
            abort();
    }

    QTemporaryDir m_cartella;
    QString m_documenti;
    std::unique_ptr<test::InstallazioneDiProva> m_installazione;
    std::unique_ptr<test::ArchivioDiTest> m_archivio;
    std::unique_ptr<test::ModuloDatiDiTest> m_modulo;
};

} // namespace vorkan::fuzz
