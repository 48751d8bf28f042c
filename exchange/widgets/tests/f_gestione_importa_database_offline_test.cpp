/*
 * Checks the way back, from a portable archive into the office database, through the import
 * window. Each test prepares its own input: an archive made by the real export, a text file posing
 * as a zip, or a zip that holds only an XML export. The window asks for the file, lists its steps
 * in the grid and ends with a message or, on the XML route, with a report window. The results are
 * read from the messages, the grid and the AZIENDE, DIPENDENTI and GIORNALE tables.
 */
#include "exchange/widgets/f_gestione_importa_database_offline.h"

#include "core/files/cartelle.h"
#include "tests/support/dialoghimodali.h"
#include "core/files/archiviocartelle.h"
#include "exchange/aziendexml.h"
#include "exchange/esportazioneportatile.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using vorkan::test::InstallazioneDiProva;

namespace {

// The archive is the one the test names.
class FinestraImporta final : public TF_Gestione_Importa_Database_Offline
{
public:
    // While archivio is empty the window sees a cancelled dialog; setting it later lets the same
    // window go on to a real import.
    QString ScegliFileDaImportare() override { return archivio; }
    QString archivio;
};

class GestioneImporta : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The previous value is saved first because TearDown has to restore it for the rest of the
        // process.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        // One company with one employee is enough to follow: after the round trip the test looks
        // up both again by code 12.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'ACME SPA', 'N');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1, 12, 'ROSSI MARIO', 0, 1);
)SQL"_qs);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // Returns the step names shown in the grid, passing over rows whose first cell is missing or
    // blank; the size of the list is used to tell how many steps a run added.
    static QStringList Passi(const QTableWidget *g)
    {
        QStringList passi;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0) && !g->item(r, 0)->text().isEmpty())
                passi << g->item(r, 0)->text();
        return passi;
    }

    QTemporaryDir m_privata;
    QTemporaryDir m_uscita;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(GestioneImporta, LaCopiaTornaInUfficioEUnArchivioGuastoFiniscePerErrori)
{
    OpzioniEsportazionePortatile o;
    o.aziende = {{u"ACME SPA"_qs, 12}};
    o.archivio = m_uscita.filePath(u"12_ACME_FISSO_TO_PORTATILE_05_06_2024.zip"_qs);
    // The export is called without its window, since only its archive is needed here. If it fails,
    // its log is printed and the test stops, as the import would have nothing to read.
    const EsitoEsportazionePortatile esportazione = EseguiEsportazionePortatile(*db(), o);
    ASSERT_TRUE(esportazione.ok) << esportazione.log.join(u'\n').toStdString();

    FinestraImporta f;
    EXPECT_EQ(f.windowTitle(), u"Importa Azienda (da PORTATILE a PC FISSO)"_qs);
    EXPECT_EQ(f.PSB_Cancella->text(), u"&Importa"_qs);
    // Cancelling the dialog: nothing happens, no journal row, no message.
    EXPECT_FALSE(f.Importa());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 22"_qs).toInt64(), 0);

    f.archivio = o.archivio;
    ASSERT_TRUE(f.Importa());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Importazione dati terminata CORRETTAMENTE"_qs});
    EXPECT_TRUE(Passi(f.ASG_Operazioni).contains(u"Esecuzione comandi SQL di popolamento UFFICIO"_qs));
    // The company must end up flagged as being in the office, with its employee still present.
    EXPECT_EQ(t.Scalare(u"SELECT OFFLINE FROM AZIENDE WHERE COD_AZI = 12"_qs).toString(), u"N"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_AZI = 12"_qs).toString(), u"ROSSI MARIO"_qs);

    // A second run in the same window keeps the rows of the first.
    const qsizetype righe = Passi(f.ASG_Operazioni).size();
    messaggi.Pulisci();
    f.archivio = m_uscita.filePath(u"finto.zip"_qs);
    // Plain text under a .zip name passes the choice of file but cannot be opened as an archive,
    // which is the failure wanted here.
    InstallazioneDiProva::ScriviFile(f.archivio, "testo");
    EXPECT_FALSE(f.Importa());
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"ATTENZIONE!!! Importazione dati terminata CON ERRORI"_qs);
    EXPECT_TRUE(messaggi.Messaggi()[0].dettagli.contains(u"Il file finto.zip non è un archivio zip valido"_qs));
    // The failed run adds a single row to those of the successful one, because it gets no further
    // than its first step.
    EXPECT_EQ(Passi(f.ASG_Operazioni).size(), righe + 1);
    // The import button must come back after a failure, so that another file can be tried in the
    // same window.
    EXPECT_TRUE(f.PSB_Cancella->isEnabled());
}

// The real chooser cancelled: no message, no journal row, nothing extracted.
TEST_F(GestioneImporta, LaSceltaAnnullataNonImportaNulla)
{
    // The export folder is created beforehand, so that a missing folder cannot be the reason why
    // nothing is imported.
    QDir().mkpath(core::GetCartellaEsportazioni());
    TF_Gestione_Importa_Database_Offline f;
    {
        // The real file dialog is answered with no file. The inner block limits the answer to this
        // one call.
        const auto risposta = test::RispondiFile({});
        EXPECT_FALSE(f.Importa());
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 22"_qs).toInt64(), 0);
    EXPECT_EQ(Passi(f.ASG_Operazioni), QStringList());
    // No folder named importazione-* may be left under the temporary root, which shows that no
    // extraction was left behind.
    EXPECT_EQ(QDir(core::GetCartellaTempRoot()).entryList({u"importazione-*"_qs}, QDir::Dirs), QStringList());
}

TEST_F(GestioneImporta, LaStradaXmlFinisceConIlResoconto)
{
    OpzioniEsportazioneAziende o;
    o.file = m_privata.filePath(u"acme.xml"_qs);
    EsportaAziendeXml(12, o, db());
    // The flag is raised after the XML has been written, so the 'N' found at the end is a change
    // made by the import and not the seeded value.
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S' WHERE COD_AZI = 12"_qs);
    FinestraImporta f;
    f.archivio = m_uscita.filePath(u"STUDIO_PORTATILE_TO_FISSO_05_06_2024.zip"_qs);
    // The zip holds a single XML file under esportazioni/, and with that content the import is
    // expected to end in a report.
    ASSERT_TRUE(core::ScriviArchivio(f.archivio, {{o.file, u"esportazioni/acme.xml"_qs}}));
    QString resoconto;
    // The report is modal and would keep Importa from returning, so the callback notes its title
    // and closes it. The import window itself is skipped, or it would be closed in its place.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        if (w == &f)
            return;
        resoconto = w->windowTitle();
        w->close();
    });
    EXPECT_TRUE(f.Importa());
    EXPECT_EQ(resoconto, u"Resoconto importazione (da PORTATILE a FISSO)"_qs);
    // On this route the report replaces the closing message of the database route.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(t.Scalare(u"SELECT OFFLINE FROM AZIENDE WHERE COD_AZI = 12"_qs).toString(), u"N"_qs);
}

TEST_F(GestioneImporta, OgniComandoApreUnaFinestraNuova)
{
    QStringList titoli;
    // The object name is checked before the cast result is used, so other modal widgets are
    // ignored. Each opening blocks until PSB_Esci is clicked, so the second call starts after the
    // first window has closed; two titles prove that both calls opened one.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        if (w->objectName() != u"TF_Gestione_Importa_Database_Offline"_qs)
            return;
        titoli << w->windowTitle();
        qobject_cast<TF_Gestione_Importa_Database_Offline *>(w)->PSB_Esci->click();
    });
    ApriGestioneImportaDatabaseOffline();
    ApriGestioneImportaDatabaseOffline();
    EXPECT_EQ(titoli, (QStringList{u"Importa Azienda (da PORTATILE a PC FISSO)"_qs, u"Importa Azienda (da PORTATILE a PC FISSO)"_qs}));
}

} // namespace
