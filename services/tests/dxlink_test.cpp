/*
 * Covers picking up a report from the DxLink folder: how old a file counts as, which folder is
 * searched, and the copy to the employee's document. The fixture keeps one archive for the whole
 * suite, while report folder, target folder and message recorder are new for each test. The folder
 * setting goes into the database and from there into the loaded customisation settings before a
 * report is fetched. Reports are written with a chosen age, the recorder answers the confirmation,
 * and the tests read back status, texts and the target file.
 */
#include "core/base/notificatore.h"
#include "core/services/routine.h"
#include "records/settings/personalizzazioni.h"
#include "services/dxlink.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::services;

namespace {

// Writes a report and backdates its modification time; the birth time, where the file
// system keeps one, stays at now.
void ScriviReferto(const QString &percorso, const QByteArray &dati, qint64 secondiFa = 0)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(dati), dati.size());
    if (secondiFa) {
        // Flushed first: the buffered bytes would otherwise touch the time again at close.
        ASSERT_TRUE(f.flush());
        const QDateTime quando = QDateTime::currentDateTime().addSecs(-secondiFa);
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileAccessTime));
    }
}

QByteArray Contenuto(const QString &percorso)
{
    QFile f(percorso);
    // A missing file and an empty one both give an empty array; the tests compare with non-empty
    // text, so neither passes for a copied report.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Saves and restores the temporary-folder variables the report folder falls back to.
class VariabiliTemp
{
public:
    VariabiliTemp()
    {
        // An unset variable is kept as nullopt, apart from one set to an empty string, as the
        // fallback test uses both states. Values are appended in the order of kNomi, which lets
        // the destructor pair them by index.
        for (const char *n : kNomi)
            m_valori.append(qEnvironmentVariableIsSet(n) ? std::optional<QByteArray>(qgetenv(n)) : std::nullopt);
    }
    ~VariabiliTemp()
    {
        for (int i = 0; i < 3; ++i) {
            if (m_valori[i])
                qputenv(kNomi[i], *m_valori[i]);
            else
                qunsetenv(kNomi[i]);
        }
    }
    // Public because the fallback test sets the same variables by index, in the order in which
    // they are tried.
    static constexpr const char *kNomi[3] = {"TEMP", "TMP", "TMPDIR"};

private:
    QList<std::optional<QByteArray>> m_valori;
};

} // namespace

TEST(DxLinkFileRecente, MeasuresFromTheCreationTime)
{
    QTemporaryDir dir;
    const QString nuovo = dir.filePath(u"nuovo.pdf"_qs);
    const QString vecchio = dir.filePath(u"vecchio.pdf"_qs);
    ScriviReferto(nuovo, "n");
    ScriviReferto(vecchio, "v", 600);

    TempiFile tempi;
    EXPECT_TRUE(IsFileRecente(nuovo, 300, &tempi));
    EXPECT_LE(tempi.secondi, 5);
    const QRegularExpression formato(u"^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"_qs);
    EXPECT_TRUE(formato.match(tempi.testoCreazione).hasMatch()) << tempi.testoCreazione.toStdString();
    EXPECT_TRUE(formato.match(tempi.testoAdesso).hasMatch()) << tempi.testoAdesso.toStdString();

    EXPECT_FALSE(IsFileRecente(vecchio, 300, &tempi));
    // The file was created just now and only its modification time lies 600 seconds back, so the
    // age comes from the modification time here, as does the creation text compared below. The
    // upper bound leaves a few seconds for a slow run.
    EXPECT_GE(tempi.secondi, 599);
    EXPECT_LE(tempi.secondi, 605);
    EXPECT_EQ(tempi.testoCreazione, QFileInfo(vecchio).lastModified().toString(u"dd/MM/yyyy hh:mm:ss"_qs));
    EXPECT_TRUE(IsFileRecente(vecchio, 700));

    EXPECT_FALSE(IsFileRecente(dir.filePath(u"manca.pdf"_qs), 300));
    EXPECT_FALSE(IsFileRecente(QString(), 300));
}

// GoogleTest builds a new fixture for each test, so temporary folders and recorded messages start
// empty; s_db outlives them, which is why SetUp stores the folder setting anew every time.
class DxLinkTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_db = new test::ArchivioDiTest(); }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override
    {
        ImpostaCartella(m_referti.path());
        m_messaggi.ImpostaRisposta(mbSi);
    }
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    // The setting stored and the start's copy read again, as the settings window does.
    static void ImpostaCartella(const QString &cartella)
    {
        (void)s_db->db().Esegui(
            ComandoSql::ConParametri(u"UPDATE PERSONALIZZAZIONI SET PATH_REF_DXL = ?"_qs, {Valore(cartella)}));
        // The stored setting alone is not enough: the loaded copy has to be replaced too, and
        // after the UPDATE, or it would keep the old folder.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(&s_db->db()));
    }
    QString Referto(const char16_t *nome) const { return m_referti.filePath(QString::fromUtf16(nome)); }
    EsitoRefertoDxLink Preleva() { return PrelevaRefertoDxLink(m_destinazione); }

    static test::ArchivioDiTest *s_db;
    QTemporaryDir m_referti;
    QTemporaryDir m_documenti;
    // Built from m_documenti, so it must stay declared after it: members are initialised in
    // declaration order.
    QString m_destinazione = m_documenti.filePath(u"drug_test.pdf"_qs);
    test::RegistratoreMessaggi m_messaggi;
};

test::ArchivioDiTest *DxLinkTest::s_db = nullptr;

TEST_F(DxLinkTest, NewestRecentReportIsCopiedAfterConfirmation)
{
    // Four files, one winner: 600 seconds is past the five-minute limit, 60 seconds is recent but
    // not the newest, and the text file, though written last, is no PDF.
    ScriviReferto(Referto(u"a_vecchio.pdf"), "dieci minuti fa", 600);
    ScriviReferto(Referto(u"b_precedente.pdf"), "un minuto fa", 60);
    ScriviReferto(Referto(u"c_nuovo.pdf"), "adesso");
    ScriviReferto(Referto(u"d_note.txt"), "non un referto");
    // A target that is already there must be replaced; QFile::copy on its own refuses to
    // overwrite.
    ScriviReferto(m_destinazione, "da sovrascrivere");

    const EsitoRefertoDxLink esito = Preleva();
    ASSERT_EQ(esito.stato, EsitoRefertoDxLink::Copiato) << esito.errore.toStdString();
    EXPECT_TRUE(esito.errore.isEmpty());
    EXPECT_EQ(esito.referto, Referto(u"c_nuovo.pdf"));
    EXPECT_EQ(Contenuto(m_destinazione), "adesso");

    ASSERT_EQ(m_messaggi.Messaggi().size(), 1);
    const auto &domanda = m_messaggi.Messaggi().first();
    EXPECT_EQ(domanda.tipo, TipoMessaggio::Domanda);
    EXPECT_EQ(domanda.pulsanti, (QList<int>{mbSi, mbNo}));
    EXPECT_TRUE(domanda.testo.contains(u"c_nuovo.pdf"_qs)) << domanda.testo.toStdString();
    EXPECT_TRUE(domanda.testo.contains(QDateTime::currentDateTime().toString(u"dd/MM/yyyy"_qs)))
        << domanda.testo.toStdString();
}

TEST_F(DxLinkTest, RefusedConfirmationCopiesNothing)
{
    ScriviReferto(Referto(u"nuovo.pdf"), "adesso");
    m_messaggi.ImpostaRisposta(mbNo);

    const EsitoRefertoDxLink esito = Preleva();
    // A refusal has its own status: false as a result, but without an error text.
    EXPECT_EQ(esito.stato, EsitoRefertoDxLink::Rifiutato);
    EXPECT_FALSE(esito);
    EXPECT_TRUE(esito.errore.isEmpty());
    EXPECT_FALSE(QFile::exists(m_destinazione));
    EXPECT_EQ(m_messaggi.Messaggi().size(), 1);
}

TEST_F(DxLinkTest, ErrorMessages)
{
    const QString vecchi = u"Nessun referto di quelli trovati risulta essere stato generato negli ultimi 5 minuti."_qs;
    const QString nessunPdf = u"Nella Cartella referti DxLink non sono stati trovati file pdf."_qs;

    // A folder without reports.
    ScriviReferto(Referto(u"note.txt"), "non un referto");
    EsitoRefertoDxLink esito = Preleva();
    EXPECT_EQ(esito.stato, EsitoRefertoDxLink::Errore);
    EXPECT_EQ(esito.errore, nessunPdf);

    // Only reports older than five minutes.
    ScriviReferto(Referto(u"a.pdf"), "dieci minuti fa", 600);
    // 360 seconds is just over the limit of 300, so a folder with PDFs but no recent one gets a
    // different message from a folder with none.
    ScriviReferto(Referto(u"b.pdf"), "sei minuti fa", 360);
    esito = Preleva();
    EXPECT_EQ(esito.stato, EsitoRefertoDxLink::Errore);
    EXPECT_EQ(esito.errore, vecchi);

    // A folder that does not exist.
    ImpostaCartella(m_referti.filePath(u"manca"_qs));
    esito = Preleva();
    EXPECT_EQ(esito.errore, u"Cartella referti DxLink non trovata."_qs);

    // None of these asks anything, and nothing reaches the target.
    EXPECT_TRUE(m_messaggi.Messaggi().isEmpty());
    EXPECT_FALSE(QFile::exists(m_destinazione));
}

TEST_F(DxLinkTest, FailedCopyNamesSourceAndTarget)
{
    ScriviReferto(Referto(u"nuovo.pdf"), "adesso");
    // The report is found and confirmed; only the missing parent folder of the target makes the
    // copy fail.
    const QString destinazione = m_documenti.filePath(u"cartella mancante/drug_test.pdf"_qs);

    const EsitoRefertoDxLink esito = PrelevaRefertoDxLink(destinazione);
    EXPECT_EQ(esito.stato, EsitoRefertoDxLink::Errore);
    EXPECT_EQ(esito.errore,
              u"Errori occorsi nella copia del file "_qs + Referto(u"nuovo.pdf")
                  + u" nei documenti del dipendente, file "_qs + destinazione);
    EXPECT_FALSE(esito.dettagli.isEmpty());
    EXPECT_FALSE(QFile::exists(destinazione));
}

TEST_F(DxLinkTest, EmptySettingFallsBackToTheTemporaryFolderVariables)
{
    // Declared first so that the variables are restored when the test ends, even when an assertion
    // leaves it early.
    VariabiliTemp salvate;
    ImpostaCartella(QString());
    // nullptr stands for an unset variable and an empty string for one set to nothing; both are
    // passed over, as the second row shows by going on to TMP.
    const struct {
        const char *temp, *tmp, *tmpdir;
        QString attesa;
    } casi[] = {
        {"/dxl/temp", "/dxl/tmp", "/dxl/tmpdir", u"/dxl/temp"_qs},
        {"", "/dxl/tmp", "/dxl/tmpdir", u"/dxl/tmp"_qs},
        {nullptr, nullptr, "/dxl/tmpdir", u"/dxl/tmpdir"_qs},
        {nullptr, nullptr, nullptr, QString()}, // the system's own temporary folder
    };
    for (const auto &c : casi) {
        const char *valori[3] = {c.temp, c.tmp, c.tmpdir};
        for (int i = 0; i < 3; ++i) {
            if (valori[i])
                qputenv(VariabiliTemp::kNomi[i], valori[i]);
            else
                qunsetenv(VariabiliTemp::kNomi[i]);
        }
        // Computed with the variables already set for this case, since QDir::tempPath itself can
        // depend on the environment.
        const QString attesa = c.attesa.isEmpty() ? QDir::tempPath() : c.attesa;
        EXPECT_EQ(GetCartellaRefertiDxLink(), attesa) << attesa.toStdString();
    }

    // The reports are then picked up from there.
    qputenv("TEMP", QFile::encodeName(m_referti.path()));
    ScriviReferto(Referto(u"nuovo.pdf"), "adesso");
    const EsitoRefertoDxLink esito = Preleva();
    EXPECT_EQ(esito.stato, EsitoRefertoDxLink::Copiato) << esito.errore.toStdString();
    EXPECT_EQ(Contenuto(m_destinazione), "adesso");
}
