// The fitness-judgement bookmark list of two copies filling a small certificate template.

#include "core/base/listavalori.h"
#include "core/identity/interruttori_installazione.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/templates/generadocword.h"
#include "tests/support/cartelladati.h"
#include "tests/support/registratoremessaggi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The switches as the program answers them, registered where a test needs them.
core::InterruttoriInstallazione interruttoriIdoneita;

using ModelloIdoneita = test::ArchivioComposizione;

// Both copies' values are gathered in the request's single list, the engine merges them into the
// template, and the written file is reopened twice over: as plain text for the values, and as raw
// XML for the line breaks that plain text would not show.
TEST_F(ModelloIdoneita, TwoCopiesOfTheListFillTheCertificatesBookmarks)
{
    // The registered object has static storage, so the pointer stays valid after this test ends.
    core::RegistraFornitoreInterruttori(&interruttoriIdoneita);
    test::RegistratoreMessaggi messaggi;
    QTemporaryDir uscita;
    TRichiestaDocWord r;
    r.modello = vorkan::test::CartellaDati() + u"/idoneita.docx"_qs;
    r.cartellaDestinazione = uscita.path();
    r.fileDestinazione = uscita.filePath(u"idoneita.docx"_qs);
    // Company and visit have to be those of the record that Visita() supplies, since the engine
    // receives them separately from the bookmark list.
    r.codiceAzienda = 7;
    r.tipoDocumento = 8;
    r.codiceVisita = 120;
    auto v = Visita();
    auto contesto = Contesto();
    QStringList avvisi;
    // Both passes append to the same list. The suffix keeps their names apart: the empty one fills
    // the plain bookmarks, _CI1 those of the second copy.
    for (const QString &suffisso : {QString(), u"_CI1"_qs})
        PopolaSegnalibriIdoneita(*v, false, {}, core::TSceltaDataStampa::DataOdierna, false, false, false, false,
                                 suffisso, false, r.lstszSegnalibri, avvisi, *contesto);
    GeneraDocWord_SostituisciSegnalibri(r, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();

    TDocumentoWord documento;
    ASSERT_TRUE(documento.Apri(r.fileDestinazione));
    const QString testo = word::TestoNodo(documento.Corpo());
    // The name is expected twice in one line, so the check fails if the bookmark of either copy
    // stays unfilled.
    EXPECT_TRUE(testo.contains(u"Lavoratore: Pinna Sara - copia: Pinna Sara"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Esito: Idonea con prescrizioni"_qs)) << testo.toStdString();
    // The risks' CR LF break the line (a new paragraph, as the engine writes them), never
    // characters of the text.
    const QString xml = QString::fromUtf8(documento.Pacchetto().Dati(u"word/document.xml"_qs));
    EXPECT_FALSE(xml.contains(u'\r'));
    // The positions of the two risks delimit the XML examined below. Both checks are fatal because
    // mid() needs valid offsets, and the second search starts at the first risk so that an earlier
    // "Rumore" cannot be picked up.
    const qsizetype rischi = xml.indexOf(u"Movimentazione manuale dei carichi"_qs);
    ASSERT_GE(rischi, 0) << xml.toStdString();
    const qsizetype rumore = xml.indexOf(u"Rumore"_qs, rischi);
    ASSERT_GT(rumore, rischi);
    const QString tra = xml.mid(rischi, rumore - rischi);
    // Either form of break is accepted, a closed paragraph or a break inside one.
    EXPECT_TRUE(tra.contains(u"</w:p>"_qs) || tra.contains(u"<w:br/>"_qs)) << tra.toStdString();
    // Looked for only between the two risks, as a line feed elsewhere in the XML may be mere
    // formatting.
    EXPECT_FALSE(tra.contains(u'\n'));
}

} // namespace
