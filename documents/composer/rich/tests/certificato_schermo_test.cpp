#include "documents/composer/rich/certificato.h"
#include "documents/composer/tests/certificatoditest.h"
#include "tests/support/cartelladati.h"

#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using CertificatoSulloSchermo = test::ArchivioComposizione;

// The certificate as the print window's editor shows it; the picture stays in the build
// folder for a person to look at.
TEST_F(CertificatoSulloSchermo, TheEditorShowsTheComposedCertificate)
{
    auto visita = Visita();
    OpzioniCertificatoIdoneita opzioni;
    opzioni.prossimaVisita = opzioni.ricorso = opzioni.consensoPrivacy = true;
    QTextEdit editor;
    editor.resize(900, 1200);
    QStringList avvisi;
    ASSERT_TRUE(ScriviCertificatoIdoneita(*editor.document(), *visita, 8, opzioni, avvisi).ok);
    editor.show();
    const QImage schermo = editor.grab().toImage();
    ASSERT_FALSE(schermo.isNull());
    const QString file = QString::fromUtf8(vorkan::test::percorsi::CartellaSchermate) + u"/certificato_idoneita.png"_qs;
    EXPECT_TRUE(schermo.save(file)) << file.toStdString();
    EXPECT_TRUE(editor.toPlainText().contains(u"CERTIFICATO DI IDONEITA'"_qs));
    // Something is drawn: dark pixels of the text.
    int scuri = 0;
    for (int y = 0; y < schermo.height(); y += 2)
        for (int x = 0; x < schermo.width(); x += 2)
            scuri += qGray(schermo.pixel(x, y)) < 100;
    EXPECT_GT(scuri, 500);
}

} // namespace
