/*
 * Takes the document import window through a whole run: reading a folder, refusing a missing name,
 * importing, and showing the result. Two test classes replace the office layer and the document
 * preview; they note the paths they are given, and the first also writes a small file. The fixture
 * registers them for the whole program and prepares one employee and two files, of which one name
 * can be matched to him and the other cannot.
 */
#include "core/base/codici.h"
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "exchange/widgets/f_importadocumenti.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using test::InstallazioneDiProva;

// Writes the grid's first cell, as the office layer would write the document.
class GriglieDelRisultato final : public core::GriglieUfficio
{
public:
    // This export and the two from a memo report failure, so a result sent down one of those ways
    // would leave no file noted.
    bool EsportaGrigliaExcel(const QAbstractItemModel &, const QList<int> &, const QString &, bool,
                             const std::function<QString()> &) override
    {
        return false;
    }
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &g, const QString &destinazione, int) override
    {
        return scrivi(g, destinazione);
    }
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &g, QString &destinazione, int) override
    {
        return scrivi(g, destinazione);
    }
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override
    {
        return core::Esito::fallito({});
    }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override
    {
        return core::Esito::fallito({});
    }
    QStringList file;

private:
    // Notes the path and writes the text of row 0, column 2, the outcome of the first file, so the
    // test can tell from the contents that the right grid arrived.
    core::Esito scrivi(const QAbstractItemModel &g, const QString &destinazione)
    {
        file << destinazione;
        InstallazioneDiProva::ScriviFile(destinazione, g.index(0, 2).data().toString().toUtf8());
        return core::Esito::riuscito();
    }
};

// Keeps the paths to be previewed without opening a viewer.
class AnteprimeDelRisultato final : public core::ConsegnaDocumenti
{
public:
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        aperti << percorso;
    }
    void StampaFileDocumento(const QString &) override { }
    QStringList aperti;
};

class FinestraImportaDocumenti : public test::ProvaSuArchivio
{
protected:
    FinestraImportaDocumenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        // arg replaces both places of %1 with the same table name. The old states are deleted
        // first, so code 3 is the only one and is the state the employee has.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = '%1';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50001, '%1', 3, 'ATTIVO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (10, 1, 'ROSSI MARIO', '1980-01-01', 3);
)SQL"_qs.arg(core::NomeTipoTabella(core::TipoTabella::StatoDipendente)));
        // The name carries surname, first name and date of birth: 19800101 matches the 1980-01-01
        // of ROSSI MARIO. ROSSI.pdf lacks the last two and must be reported as badly coded.
        InstallazioneDiProva::ScriviFile(sorgenti + u"ROSSI_MARIO_19800101.pdf"_qs, "referto");
        InstallazioneDiProva::ScriviFile(sorgenti + u"ROSSI.pdf"_qs, "x");
        core::RegistraGriglieUfficio(&griglie);
        core::RegistraConsegnaDocumenti(&anteprime);
    }
    // The body runs before the members are destroyed, so the registered pointers are dropped while
    // griglie and anteprime still exist.
    ~FinestraImportaDocumenti() override
    {
        core::RegistraConsegnaDocumenti(nullptr);
        core::RegistraGriglieUfficio(nullptr);
    }

    InstallazioneDiProva inst;
    test::PersonalizzazioniDiProva studio;
    test::RegistratoreMessaggi messaggi;
    GriglieDelRisultato griglie;
    AnteprimeDelRisultato anteprime;
    // Declared after inst, whose folder it is built from; members are initialised in the order of
    // declaration.
    const QString sorgenti = inst.Cartella() + u"laboratorio/"_qs;
};

TEST_F(FinestraImportaDocumenti, CartellaLettaImportataERisultatoMostrato)
{
    // With this value the result is expected as an .odt file.
    studio.TIPO_OFFICE = 2;
    // The clock is fixed just while the window is made, because that is when the proposed name
    // takes its date, here "2026 01 02".
    core::ImpostaOrologio(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    TF_ImportaDocumenti f;
    core::ImpostaOrologio({});
    EXPECT_EQ(f.windowTitle(), u"Importa documenti"_qs);
    EXPECT_EQ(f.E_RinominaDoc->text(), u"2026 01 02  ESAMI DI LABORATORIO"_qs);
    EXPECT_FALSE(f.PSB_Importa->isEnabled());
    EXPECT_TRUE(test::LayoutCorretto(&f));

    f.LeggiCartella(inst.Cartella() + u"manca"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Cartella non trovata"_qs});
    EXPECT_FALSE(f.PSB_Importa->isEnabled());

    messaggi.Pulisci();
    // Given without the final slash, the folder must appear in the field with it.
    f.LeggiCartella(inst.Cartella() + u"laboratorio"_qs);
    EXPECT_EQ(f.E_SelezionaCartella->text(), sorgenti);
    // A reference, not a copy, so the outcomes that the import writes in column 2 can be read
    // through it later.
    const auto &g = f.Griglia();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.Testo(0, 0), u"ROSSI.pdf"_qs);
    EXPECT_EQ(g.Testo(0, 1), u"FILE NON CORRETTAMENTE CODIFICATO"_qs);
    EXPECT_EQ(g.Testo(1, 1), u"ROSSI MARIO (01/01/1980)\nALFA SRL"_qs);
    EXPECT_TRUE(f.PSB_Importa->isEnabled());

    // Without a new name nothing is copied.
    f.E_RinominaDoc->setText(u" / "_qs);
    f.PSB_ImportaClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Impostare sia la \"Cartella documenti da caricare\" sia \"Rinomina documento in\"."_qs});
    messaggi.Pulisci();

    f.E_RinominaDoc->setText(u"ESAMI"_qs);
    f.PSB_ImportaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata."_qs});
    EXPECT_EQ(g.Testo(0, 2), u"Dipendente non trovato"_qs);
    EXPECT_EQ(g.Testo(1, 2), u"OK"_qs);
    // Once the import is done it cannot be started again on the same grid, and the result can be
    // opened.
    EXPECT_FALSE(f.PSB_Importa->isEnabled());
    EXPECT_TRUE(f.PSB_Risultato->isEnabled());
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
    ASSERT_TRUE(cartella.ok);
    // The copy lies in the folder of employee 10 of company 1, under the new name with the
    // extension of the source file.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella.percorso + u"ESAMI.pdf"_qs), "referto");

    f.PSB_RisultatoClick();
    const QString atteso = core::GeneraNomeDocumentoTemporaneo(false).cartella
        + u"Risultato importazione documenti.odt"_qs;
    EXPECT_EQ(griglie.file, QStringList{atteso});
    EXPECT_EQ(anteprime.aperti, QStringList{atteso});
    // This is the outcome of row 0, ROSSI.pdf, as written by scrivi.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(atteso), "Dipendente non trovato");
}
