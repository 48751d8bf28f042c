#pragma once

// An installation in a temporary folder: the program folder, a root and the settings
// file, with the registry and the config folder emptied before and after each test.

#include "core/files/impostazioni.h"
#include "tests/support/stampaqt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vorkan::test {

class InstallazioneDiProva
{
public:
    InstallazioneDiProva()
    {
        Pulisci();
        QDir().mkpath(Programma());
        core::ImpostaCartellaProgramma(Programma());
    }
    ~InstallazioneDiProva()
    {
        core::ImpostaCartellaProgramma({});
        Pulisci();
    }

    QString Cartella() const { return m_dir.path() + u'/'; }
    // The program folder, with its trailing '/'.
    QString Programma() const { return Cartella() + u"programma/"_qs; }
    QString FileConfigurazione() const { return core::GetCartellaConfigurazione() + u"Impostazioni.xml"_qs; }

    // Writes the settings file in the config folder (or beside the program) with these
    // children in order, and the extra XML given.
    void ScriviImpostazioni(const QList<std::pair<QString, QString>> &figli, const QString &extra = {},
                            bool accantoAlProgramma = false) const
    {
        QString xml = u"<?xml version=\"1.0\"?>\n<Impostazioni>"_qs;
        for (const auto &[nome, valore] : figli)
            xml += u'<' + nome + u'>' + valore.toHtmlEscaped() + u"</"_qs + nome + u'>';
        xml += extra + u"</Impostazioni>\n"_qs;
        ScriviFile(accantoAlProgramma ? Programma() + u"Impostazioni.xml"_qs : FileConfigurazione(), xml.toUtf8());
    }
    // A settings file whose Root (and DocOnLine, when given) are these folders.
    void ImpostaRoot(const QString &root, const QString &docOnLine = {}, const QString &extra = {}) const
    {
        QList<std::pair<QString, QString>> figli{{u"Database"_qs, root + u"database/"_qs}, {u"Root"_qs, root}};
        if (!docOnLine.isEmpty())
            figli.append({u"DocOnLine"_qs, docOnLine});
        ScriviImpostazioni(figli, extra);
    }

    static void ScriviFile(const QString &file, const QByteArray &dati)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write(dati);
    }
    static QByteArray LeggiFile(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static void Pulisci()
    {
        core::ApriRegistro()->clear();
        QDir(core::GetCartellaConfigurazione()).removeRecursively();
    }

    QTemporaryDir m_dir;
};

} // namespace vorkan::test
