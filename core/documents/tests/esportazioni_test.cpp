/*
 * Runs the export of chosen documents on a temporary installation and compares the files that
 * reach the destination with an exact list. The fixture builds a small archive with one protected
 * document; a test loads the selector with the choice it must return, calls the export, then reads
 * back the folder tree and what the message, opening and office recorders collected. The selector
 * is registered globally by pointer, so it has to be in place before the export and is cleared in
 * TearDown. The path and size helpers, and the opening of a single file, are tested without the
 * fixture.
 */
#include "core/documents/esportazioni.h"
#include "core/documents/tests/registratoreufficio.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDirIterator>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;

namespace {

// The selector as a test sets it: the choice it returns, and the company it was asked for.
class SelettoreDiProva final : public SelettoreDocumenti
{
public:
    SceltaDocumenti Scegli(qint64 codiceAzienda) override
    {
        // Kept so that a test can check which company the export asked for: 0 from
        // EsportaDocumenti, 7 when the company export is called for company 7.
        aziendaChiesta = codiceAzienda;
        return scelta;
    }
    // Left as constructed, this stands for a cancelled choice.
    SceltaDocumenti scelta;
    // Starts at a value no test expects, so a check for 0 fails if the selector was never asked.
    qint64 aziendaChiesta = -1;
};

TEST(Esportazioni, FileListsAndNames)
{
    QTemporaryDir d;
    const QString c = d.path() + u'/';
    InstallazioneDiProva::ScriviFile(c + u"a.PDF"_qs, "12345");
    InstallazioneDiProva::ScriviFile(c + u"sotto/b.pdf"_qs, "123");
    InstallazioneDiProva::ScriviFile(c + u"sotto/c.pdfx"_qs, "1");
    QStringList elenco;
    // Subfolders are walked and the extension is compared whole and without regard to case: a.PDF
    // matches .pdf, c.pdfx does not. The list is sorted afterwards because the order of a folder
    // walk is not fixed.
    ElencaFileEstensione(c, u".pdf"_qs, elenco);
    elenco.sort();
    EXPECT_EQ(elenco, (QStringList{c + u"a.PDF"_qs, c + u"sotto/b.pdf"_qs}));

    EXPECT_EQ(GetDimensioneFile(c + u"a.PDF"_qs), 5);
    // A missing file and a folder both give -1, which no real size can equal.
    EXPECT_EQ(GetDimensioneFile(c + u"manca"_qs), -1);
    EXPECT_EQ(GetDimensioneFile(c + u"sotto"_qs), -1);

    QStringList lista{u"a.PDF"_qs, u"sotto/b.pdf"_qs};
    qint64 totale = 0;
    // The list is rewritten in place with full paths while the sizes are summed, here 5 + 3 = 8.
    EXPECT_TRUE(VerificaFileElenco(c, lista, totale));
    EXPECT_EQ(totale, 8);
    EXPECT_EQ(lista.first(), c + u"a.PDF"_qs);
    // The names are set again because the call above left full paths in the list. One missing file
    // fails the whole list.
    lista = {u"a.PDF"_qs, u"manca"_qs};
    EXPECT_FALSE(VerificaFileElenco(c, lista, totale));
    lista.clear();
    // An empty list succeeds, and its total is 0 whatever the earlier calls left in the variable.
    EXPECT_TRUE(VerificaFileElenco(c, lista, totale));
    EXPECT_EQ(totale, 0);

    // Only the last folder counts. A file directly under the root has none, and both helpers then
    // give an empty string.
    EXPECT_EQ(GetNomeFileECartella(u"/doc/ROSSI MARIO/a.pdf"_qs), u"ROSSI MARIO a.pdf"_qs);
    EXPECT_EQ(GetNomeFileECartella(u"/a.pdf"_qs), QString());
    EXPECT_EQ(GetNomeCartellaFile(u"/doc/ROSSI MARIO/a.pdf"_qs), u"ROSSI MARIO"_qs);
    EXPECT_EQ(GetNomeCartellaFile(u"/a.pdf"_qs), QString());

    // Word documents by their real extension; the PDF replaces it.
    const std::pair<const char16_t *, const char16_t *> word[] = {
        {u"/doc/a.DOC", u"/doc/a.PDF"}, {u"/doc/a.docx", u"/doc/a.PDF"}, {u"/doc.DOC/a.Docx", u"/doc.DOC/a.PDF"}};
    for (const auto &[file, pdf] : word) {
        EXPECT_TRUE(IsDocumentoWord(QString::fromUtf16(file)));
        EXPECT_EQ(PercorsoPdfDocumentoWord(QString::fromUtf16(file)), QString::fromUtf16(pdf));
    }
    // The .DOC of a folder does not make its file a Word document, and .docm is refused although
    // it begins with .doc.
    EXPECT_FALSE(IsDocumentoWord(u"/doc.DOC/a.pdf"_qs));
    EXPECT_FALSE(IsDocumentoWord(u"/doc/a.docm"_qs));
}

// An archive with a company's own document and two employees' ones, one of them
// protected.
class EsportazioniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        inst.ImpostaRoot(inst.Cartella());
        RegistraRichiestaPasswordDocumenti(nullptr);
        ASSERT_TRUE(ImpostaPasswordDocumentiProtetti(u"Pr0va-esportazione!"_qs).ok);
        InstallazioneDiProva::ScriviFile(azienda + u"SCHEDA.pdf"_qs, "scheda");
        InstallazioneDiProva::ScriviFile(azienda + u"ROSSI MARIO 01021980/CERTIFICATO.docx"_qs, "certificato");
        QString protetto = azienda + u"VERDI ANNA 30121899/ESITO.PDF"_qs;
        InstallazioneDiProva::ScriviFile(protetto, "esito");
        ASSERT_TRUE(ProteggiDocumento(protetto));
        // Taken after the call, so that any change ProteggiDocumento makes to its argument reaches
        // the tests.
        esito = protetto;
        // The desktop of the test user.
        InstallazioneDiProva::ScriviFile(GetCartellaConfigurazioneXdg() + u"user-dirs.dirs"_qs,
                                         "XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n");
        QDir().mkpath(desktop);
        // Stops the test here if the desktop is not the temporary one, since the company export
        // would then write into another folder.
        ASSERT_EQ(GetCartellaDesktop(), desktop);
    }
    void TearDown() override
    {
        // The selector is a member of the fixture, so a pointer left registered would dangle once
        // the fixture is destroyed.
        RegistraSelettoreDocumenti(nullptr);
        // The configuration folder outlives the fixture; left there, the file would give later
        // tests this fixture's desktop.
        QFile::remove(GetCartellaConfigurazioneXdg() + u"user-dirs.dirs"_qs);
    }
    static QString GetCartellaConfigurazioneXdg() { return qEnvironmentVariable("XDG_CONFIG_HOME") + u'/'; }
    void Scegli(const QStringList &file, const QString &cartella, bool perDipendente)
    {
        // The leading true marks the choice as confirmed. An empty folder is passed when the
        // export itself works out the destination.
        selettore.scelta = SceltaDocumenti{true, file, cartella, perDipendente};
        RegistraSelettoreDocumenti(&selettore);
    }
    QStringList FileSotto(const QString &cartella)
    {
        // Paths come back relative to the folder given, which must end with a slash: without it
        // each name would start with one.
        QStringList out;
        QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out.append(it.next().mid(cartella.size()));
        // Sorting is by character code, so CERTIFICATO.PDF comes before CERTIFICATO.docx in the
        // expected lists.
        out.sort();
        return out;
    }

    // Must stay ahead of the two paths below: members are initialised in order of declaration and
    // both paths read it.
    InstallazioneDiProva inst;
    const QString azienda = inst.Cartella() + u"documenti/aziende/ALFA SRL/"_qs;
    const QString desktop = inst.Cartella() + u"Scrivania"_qs;
    QString esito;
    SelettoreDiProva selettore;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    test::RegistratoreUfficio ufficio;
};

TEST_F(EsportazioniTest, ChosenDocumentsKeepTheirCompanyAndEmployeeFolders)
{
    const QString destinazione = inst.Cartella() + u"esportati/"_qs;
    QDir().mkpath(destinazione);
    Scegli({azienda + u"SCHEDA.pdf"_qs, azienda + u"ROSSI MARIO 01021980/CERTIFICATO.docx"_qs, esito}, destinazione,
           false);
    EsportaDocumenti();
    EXPECT_EQ(selettore.aziendaChiesta, 0);
    // Three chosen documents give four files: the Word one is joined by its PDF, and the protected
    // one arrives under its plain name.
    EXPECT_EQ(FileSotto(destinazione),
              (QStringList{u"ALFA SRL/ROSSI MARIO 01021980/CERTIFICATO.PDF"_qs, u"ALFA SRL/ROSSI MARIO 01021980/CERTIFICATO.docx"_qs,
                           u"ALFA SRL/SCHEDA.pdf"_qs, u"ALFA SRL/VERDI ANNA 30121899/ESITO.PDF"_qs}));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(destinazione + u"ALFA SRL/VERDI ANNA 30121899/ESITO.PDF"_qs), "esito");
    // The conversion runs on the exported copy, so no PDF appears beside the archive's Word
    // document.
    ASSERT_EQ(ufficio.conversioni.size(), 1);
    EXPECT_EQ(ufficio.conversioni.first().first, destinazione + u"ALFA SRL/ROSSI MARIO 01021980/CERTIFICATO.docx"_qs);
    // The archive keeps its protected copy alone; the plain working copy is gone.
    EXPECT_EQ(FileSotto(azienda + u"VERDI ANNA 30121899/"_qs), QStringList{u"ESITO.PDFZS"_qs});
    EXPECT_TRUE(QDir(GetCartellaTempWindows()).isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(aperture.Percorsi(), QStringList{destinazione});
}

TEST_F(EsportazioniTest, EmployeesDocumentsOnTheDesktop)
{
    const QStringList scelti{azienda + u"ROSSI MARIO 01021980/CERTIFICATO.docx"_qs, esito};
    Scegli(scelti, {}, true);
    // The colon is dropped from the company name to make the folder, giving ALFA SRL under the
    // desktop.
    EsportaDocumentiDipendentiAzienda(7, u"ALFA: SRL"_qs);
    EXPECT_EQ(selettore.aziendaChiesta, 7);
    const QString destinazione = desktop + u"/ALFA SRL/"_qs;
    EXPECT_EQ(FileSotto(destinazione),
              (QStringList{u"ROSSI MARIO 01021980/CERTIFICATO.PDF"_qs, u"ROSSI MARIO 01021980/CERTIFICATO.docx"_qs,
                           u"VERDI ANNA 30121899/ESITO.PDF"_qs}));
    EXPECT_EQ(aperture.Percorsi(), QStringList{destinazione});

    // Clears the first run's files, which would otherwise show up in the second list.
    QDir(destinazione).removeRecursively();
    // Without a folder per employee, the employee's folder name becomes the start of the file
    // name, which keeps equal names of different employees apart.
    Scegli(scelti, {}, false);
    EsportaDocumentiDipendentiAzienda(7, u"ALFA: SRL"_qs);
    EXPECT_EQ(FileSotto(destinazione), (QStringList{u"ROSSI MARIO 01021980 CERTIFICATO.PDF"_qs,
                                                    u"ROSSI MARIO 01021980 CERTIFICATO.docx"_qs,
                                                    u"VERDI ANNA 30121899 ESITO.PDF"_qs}));
    EXPECT_EQ(FileSotto(azienda + u"VERDI ANNA 30121899/"_qs), QStringList{u"ESITO.PDFZS"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(EsportazioniTest, CancelledOrFailedCopies)
{
    RegistraSelettoreDocumenti(&selettore); // the choice cancelled
    EsportaDocumenti();
    EXPECT_TRUE(aperture.Percorsi().isEmpty());

    const QString destinazione = inst.Cartella() + u"esportati/"_qs;
    Scegli({azienda + u"MANCA.pdf"_qs}, destinazione, false);
    EsportaDocumenti();
    // The failure is told in a single message, with the file concerned in its details.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"Errori occorsi durante la copia dei file."_qs);
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"MANCA.pdf"_qs));
}

TEST(Esportazioni, ApriFileQuandoLiberoOpensOrTells)
{
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    EXPECT_NO_FATAL_FAILURE(ApriFileQuandoLibero(u"/tmp/x.pdf"_qs));
    EXPECT_EQ(aperture.Percorsi(), QStringList{u"/tmp/x.pdf"_qs});
    // From here the recorder reports each opening as failed, which must lead to a message carrying
    // the path.
    aperture.ImpostaRisultato(false);
    ApriFileQuandoLibero(u"/tmp/x.pdf"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Errore nell'apertura del file: /tmp/x.pdf"_qs});
}

} // namespace
