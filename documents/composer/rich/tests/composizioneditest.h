#pragma once

// The composer's archive (documents/composer/tests) with a document to compose into and
// the golden files of this folder.

#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/tests/sequenzaditest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "tests/support/cartelladati.h"

#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace vorkan::test {

class ComposizioneDiTest : public ArchivioComposizione
{
protected:
    // The golden file's lines; with VORKAN_RISCRIVI_ATTESE set the file is written from
    // the sequence instead, for a person to review before it is kept.
    static void ConfrontaAttese(const QString &nome, const QStringList &sequenza)
    {
        const QString file = vorkan::test::CartellaDati() + u'/' + nome;
        if (qEnvironmentVariableIsSet("VORKAN_RISCRIVI_ATTESE")) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((sequenza.join(u'\n') + u'\n').toUtf8());
            return;
        }
        const QStringList attese = Attese(nome);
        EXPECT_EQ(sequenza, attese) << nome.toStdString() << ":\n" << sequenza.join(u'\n').toStdString();
    }
    // A picture file of w x h pixels in the format.
    static void ScriviImmagine(const QString &file, int w, int h, const char *formato)
    {
        QImage im(w, h, QImage::Format_RGB32);
        im.fill(Qt::darkBlue);
        ASSERT_TRUE(im.save(file, formato)) << file.toStdString();
    }
};

} // namespace vorkan::test
