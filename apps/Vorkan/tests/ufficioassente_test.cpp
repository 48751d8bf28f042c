// Without the office layer installed: the window commands that need it are hidden or
// disabled, and the calls below the windows fail with their reason, never as a success.
#include "core/documents/archiviodocumenti.h"
#include "core/documents/ufficio.h"
#include "exchange/riepilogo.h"
#include "exchange/widgets/documentogriglia.h"
#include "exchange/widgets/f_importadocumenti.h"
#include "exchange/widgets/f_resocontoimportazione.h"
#include "forms/registry/f_elencodipendentitosvani.h"
#include "forms/registry/f_gestioneappunti.h"
#include "forms/registry/richiestelaboratorio.h"
#include "instruments/comandistrumenti.h"
#include "reports/widgets/f_scadenzaservizi.h"
#include "statutory/widgets/documentogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Checks how the program behaves when no office service is registered. One test builds each window
// of a table and requires its office commands to be hidden or disabled, with no message left over.
// The other makes calls that need the office layer and requires each to report no success and to
// show one exact message. SetUp first makes sure the three services are absent, and the fixture's
// recorder collects the messages for both tests.
class UfficioAssente : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The precondition of both tests: with a service present their results would say nothing
        // about its absence, so a failure here skips the test body.
        ASSERT_EQ(core::GetUfficioDocumenti(), nullptr);
        ASSERT_EQ(core::GetGriglieUfficio(), nullptr);
        ASSERT_EQ(core::GetModelliUfficio(), nullptr);
    }
    test::RegistratoreMessaggi messaggi;
};

TEST_F(UfficioAssente, TheOfficeCommandsOfTheWindowsAreHiddenOrDisabled)
{
    const exchange::RiepilogoImportazione riepilogo;
    // A folder of one file that names nobody: the import runs and copies nothing.
    QTemporaryDir laboratorio;
    {
        // The inner block destroys the QFile, which closes it, before the import reads the folder.
        // Nothing is written, so the report is a file of zero bytes.
        QFile referto(laboratorio.filePath(u"referto.pdf"_qs));
        ASSERT_TRUE(referto.open(QIODevice::WriteOnly));
    }
    const test::PersonalizzazioniDiProva studio;
    // Each row holds a function that builds its window, so a window is made only when its turn
    // comes. All take the database, even those that ignore it, to share one signature. The summary
    // and the folder are captured by reference and must outlive the loop.
    const struct {
        const char *finestra;
        std::function<std::unique_ptr<QWidget>(core::Database *)> crea;
        QStringList comandi;
    } casi[] = {
        {"deadlines of services", [](core::Database *db) { return std::make_unique<reports::TF_ScadenzaServizi>(nullptr, db); },
         {u"PSB_ApriInWord"_qs, u"PSB_ApriInExcel"_qs}},
        {"employee list", [](core::Database *db) { return std::make_unique<forms::TF_ElencoDipendentiTosvani>(1, db); },
         {u"Button2"_qs, u"B_Excel"_qs}},
        {"import summary",
         [&](core::Database *) {
             return std::make_unique<exchange::TF_ResocontoImportazionePortatileFisso>(riepilogo, QString(), false);
         },
         {u"PSB_ApriInWord"_qs, u"PSB_ApriInExcel"_qs}},
        {"document import",
         [&](core::Database *) {
             auto f = std::make_unique<exchange::TF_ImportaDocumenti>();
             f->LeggiCartella(laboratorio.path());
             f->PSB_ImportaClick();
             // Its closing notice is not about the office layer.
             messaggi.Pulisci();
             return f;
         },
         {u"PSB_Risultato"_qs}},
        {"note", [](core::Database *db) { return std::make_unique<forms::TF_GestioneAppuntiSingolo>(0, db); },
         {u"SB_Stampa"_qs}},
    };
    for (const auto &c : casi) {
        const std::unique_ptr<QWidget> w = c.crea(db());
        for (const QString &nome : c.comandi) {
            const QWidget *comando = w->findChild<QWidget *>(nome);
            // A control that is missing or renamed stops the test here, before the null pointer
            // would be used.
            ASSERT_NE(comando, nullptr) << c.finestra << ' ' << nome.toStdString();
            // The windows are not shown by this test, so isVisible would be false even for an
            // available command. isHidden tells whether the control itself is hidden, whatever the
            // state of its parent.
            EXPECT_TRUE(comando->isHidden() || !comando->isEnabled()) << c.finestra << ' ' << nome.toStdString();
        }
    }
    // The visit window shows an instrument button only when it has a command.
    EXPECT_FALSE(instruments::ComandiStrumenti().HaComando(u"PSB_ECGDaImg"_qs));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(UfficioAssente, TheCallsBelowTheWindowsFailWithTheirReason)
{
    QTemporaryDir dir;
    // The closing slash matters because file names are appended directly, both for the calls and
    // in the expected messages.
    const QString cartella = dir.path() + u'/';
    {
        // Closed at the end of the block, so the content is on disk before the calls look for the
        // file.
        QFile pdf(cartella + u"referto.pdf"_qs);
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    // Name and type are kept apart in the row. The expected message joins them as referto.pdf,
    // with the extension in small letters like the file on disk, although the type is "PDF".
    core::RigaArchivio referto;
    referto.nome = u"referto"_qs;
    referto.tipo = u"PDF"_qs;
    QStandardItemModel griglia(1, 1);
    const struct {
        const char *chiamata;
        // Whether the call reported success.
        std::function<bool()> esegui;
        QString messaggio;
    } casi[] = {
        {"archive print",
         [&] { return core::StampaDocumentoArchivio(cartella, referto); },
         u"Stampa non disponibile: "_qs + cartella + u"referto.pdf"_qs},
        {"laboratory template",
         [&] { return forms::CopiaModelloLaboratorio(u"esami.doc"_qs, cartella + u"esami.docx"_qs); },
         u"Conversione del prototipo non disponibile: esami.doc"_qs},
        {"statutory grid",
         [&] {
             // Success is judged by what reaches the disk: a file whose name starts with
             // "griglia", whatever its extension, counts as a document made.
             statutory::ApriGrigliaComeDocumento(griglia, cartella + u"griglia"_qs, 0, 0);
             return QDir(cartella).entryList({u"griglia*"_qs}).size() > 0;
         },
         core::MessaggioFunzioneNonDisponibile},
        {"exchange grid",
         [&] {
             // The function returns a fixed false, so this case is decided by the message
             // comparison in the loop.
             exchange::MostraGrigliaInDocumento(griglia, u"resoconto"_qs);
             return false;
         },
         core::MessaggioFunzioneNonDisponibile},
    };
    for (const auto &c : casi) {
        // Cleared on each turn so that the list holds this call's messages alone. Comparing it
        // with a one-item list also fails when the call stays silent or shows a second message.
        messaggi.Pulisci();
        EXPECT_FALSE(c.esegui()) << c.chiamata;
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio}) << c.chiamata;
    }
}

} // namespace
