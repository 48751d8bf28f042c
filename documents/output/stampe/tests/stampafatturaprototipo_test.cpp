// The invoice on its template for company 900's fixture invoice, with billing's dialog and
// electronic invoice stood in for.
#include "documents/output/stampe/stampafatturaprototipo.h"
#include "documents/output/templates/prototipipredefiniti.h"

#include "documents/composer/tests/fatturaditest.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/templates/tests/righetabella.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "documents/composer/recordvisita.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture's exam without a price-list row, named to the user by the bookmark list.
const QString kSenzaPrezzo = u"Esame senza prezzo nel listino dell'azienda: Audiometria tonale liminare con mascheramento"_qs;

// Takes both of billing's roles in the print: it answers the dialog from scelta and writes the
// electronic invoice. It keeps the data and folder it was handed in elettroniche and cartelle, so
// a test prepares the fields first, runs StampaFatturaPrototipo and reads the lists afterwards.
class ConsegnaPrototipo final : public ConsegnaFattura
{
public:
    // Returning true stands for the user confirming. The options cover the whole of 2025 with
    // vaccinations and inspections counted, which is why a VACCINAZIONI line can be expected on
    // the printed invoice.
    bool ApriStampaFatturaPrototipo(int, records::TR_Stampe_Fattura_Opzioni &opzioni, SceltaStampaFattura &s,
                                    QWidget *) override
    {
        opzioni.SetFatturaDaData(QDate(2025, 1, 1));
        opzioni.SetFatturaAData(QDate(2025, 12, 31));
        opzioni.SetElaboraVaccinazioni(true);
        opzioni.SetConteggiaSopralluoghi(true);
        s = scelta;
        // Runs after the number has been handed over, so a row inserted here takes a number the
        // print already holds.
        if (primaDellaStampa)
            primaDellaStampa();
        return true;
    }
    bool CreaFatturaElettronica(const records::TR_Azienda &, const services::reports::DatiFatturaElettronica &dati,
                                const QString &cartella, QString &file, QString &errore) override
    {
        // Recorded before the refusal is decided, so a refused call still counts as a call.
        elettroniche.append(dati);
        cartelle << cartella;
        if (rifiuta) {
            errore = u"Partita IVA del cliente mancante"_qs;
            return false;
        }
        // A file where the writer puts it, under the name the print chose.
        file = QDir(cartella).filePath(dati.nomeFile.isEmpty() ? u"IT_PROVA.xml"_qs : dati.nomeFile);
        // The file has to exist on disk, because the tests list the output folder and a definitive
        // print renames it from its temporary name. A trial passes no name and so leaves
        // IT_PROVA.xml. The content has no bearing on the checks.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("<FatturaElettronica/>");
        return true;
    }
    FrameFattura *CreaFrameFattura(QWidget *) override { return nullptr; }

    // SetUp fills it with number 7 of 2025, dated 2 June, and leaves definitiva alone, which makes
    // the print a trial. A test changes just the fields it needs before printing.
    SceltaStampaFattura scelta;
    bool rifiuta = false;
    std::function<void()> primaDellaStampa; // another workstation, while the dialog is open
    QList<services::reports::DatiFatturaElettronica> elettroniche;
    QStringList cartelle;
};

class FatturaModello : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        // First, because the statements below need the open archive and the template folder.
        ArchivioModelli::SetUp();
        t.Esegui(test::ArchivioFattura());
        RegistraConsegnaFattura(&consegna);
        Modello(u"fattura85.docx"_qs, u"fattura"_qs);
        azienda = CaricaAzienda(db(), 900);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // dereference azienda without checking it again.
        ASSERT_TRUE(azienda);
        consegna.scelta.numero = 7;
        consegna.scelta.anno = 2025;
        consegna.scelta.data = QDate(2025, 6, 2);
    }
    void TearDown() override
    {
        // Withdrawn while consegna is still alive: the framework runs TearDown before it destroys
        // the fixture's members.
        RegistraConsegnaFattura(nullptr);
        ArchivioModelli::TearDown();
    }
    // Counts the invoices registered for company 900 in 2025 under this number. A row of another
    // company is left out: with number 7 taken by company 901 the result is still 0.
    qint64 Fatture(const QString &numero)
    {
        return db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900 AND ANN_FAT = 2025"
                                                " AND NUM_FAT = "_qs)
                                   .Parametro(numero))
            .valore(0, 0)
            .toInt64();
    }

    // The one invoice document written beside its electronic invoice, and its first table's rows.
    void ApriFattura(TDocumentoWord &d, QStringList &righe)
    {
        QStringList documenti = FileUscita();
        // Works for trials only, since a definitive print gives its electronic invoice another
        // name. The assertions here leave just this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(documenti.removeOne(u"IT_PROVA.xml"_qs));
        ASSERT_EQ(documenti.size(), 1);
        ASSERT_TRUE(d.Apri(dialogo.cartella + documenti.front()));
        TTabellaWord tabella;
        ASSERT_TRUE(d.Tabella(1, tabella));
        righe = test::Righe(tabella);
    }

    ConsegnaPrototipo consegna;
    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(FatturaModello, ATrialWritesTheDocumentAndTheElectronicInvoiceAndRegistersNothing)
{
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    // The exam without a price is told to the user but does not stop the print: the document and
    // the electronic invoice are still expected below.
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPrezzo});
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 85);
    EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    EXPECT_TRUE(consegna.elettroniche.front().provvisoria);
    EXPECT_EQ(consegna.elettroniche.front().numero, 7);
    EXPECT_EQ(consegna.cartelle, QStringList{dialogo.cartella});
    EXPECT_TRUE(consegna.elettroniche.front().nomeFile.isEmpty());
    EXPECT_TRUE(consegna.elettroniche.front().progressivoInvio.isEmpty());
    TDocumentoWord d;
    QStringList righe;
    ASSERT_NO_FATAL_FAILURE(ApriFattura(d, righe));
    ASSERT_EQ(righe.size(), 8) << righe.join(u'\n').toStdString();
    // Cells are joined by bars, with their padding kept. Two visits at 50,00 give 100,00, and
    // further down one vaccination at 30,00 gives 30,00. The indexes count from zero over the
    // eight rows.
    EXPECT_EQ(righe[3], u"VISITA MEDICA|  2|€     50,00|€    100,00|es."_qs);
    EXPECT_EQ(righe[7], u"VACCINAZIONI|  1|€     30,00|€     30,00|22%"_qs);
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().codice, 900);
    // A trial leaves number 7 unregistered.
    EXPECT_EQ(Fatture(u"7"_qs), 0);
}

// On a fresh installation the invoice is written on the template the program ships, its
// lines in the table and its totals after them, as the invoice is read.
TEST_F(FatturaModello, TheShippedTemplateGivesTheInvoiceWithItsLines)
{
    // Takes away the fattura85.docx that SetUp put there, so the print can only use the template
    // written by the next line.
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPrezzo});
    TDocumentoWord d;
    QStringList righe;
    ASSERT_NO_FATAL_FAILURE(ApriFattura(d, righe));
    EXPECT_TRUE(righe.contains(u"VISITA MEDICA|  2|€     50,00|€    100,00|es."_qs)) << righe.join(u'\n').toStdString();
    const QString testo = word::TestoNodo(d.Corpo());
    EXPECT_TRUE(testo.contains(azienda->GetNOM_AZI())) << testo.toStdString();
    // The last mention of the last line is compared with the first mention of each total, so no
    // total may appear before or among the lines. The assertion rules out -1, with which a total
    // found anywhere would pass; a missing total gives -1 and fails.
    const qsizetype righeFattura = testo.lastIndexOf(u"VACCINAZIONI"_qs);
    ASSERT_GE(righeFattura, 0) << testo.toStdString();
    for (const QString &totale : {u"Imponibile: "_qs, u"Totale: "_qs, u"Modalità di pagamento: "_qs})
        EXPECT_GT(testo.indexOf(totale), righeFattura) << totale.toStdString() << " in " << testo.toStdString();
}

TEST_F(FatturaModello, ADefinitiveInvoiceIsRegisteredWithItsDocument)
{
    consegna.scelta.definitiva = true;
    consegna.scelta.numero = 8;
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPrezzo});
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    const services::reports::DatiFatturaElettronica &e = consegna.elettroniche.front();
    EXPECT_FALSE(e.provvisoria);
    // Written under a temporary name, named by its progressive once registered.
    EXPECT_EQ(e.progressivoInvio, u"A0001"_qs);
    // With the VAT number 09876543210 this gives IT09876543210_A0001.xml. The writer is handed
    // that name with .tmp added, and after registration only the final name may remain in the
    // folder.
    const QString definitivo = u"IT"_qs + e.titolare.partitaIva + u"_A0001.xml"_qs;
    EXPECT_EQ(e.nomeFile, definitivo + u".tmp"_qs);
    EXPECT_TRUE(FileUscita().contains(definitivo)) << FileUscita().join(u' ').toStdString();
    EXPECT_FALSE(FileUscita().contains(e.nomeFile));
    EXPECT_NE(e.calcolo.nettoAPagare, core::Money()); // the printed amounts travel with it
    EXPECT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(Fatture(u"8"_qs), 1);
    // Registration also marks the visits it invoiced: three visits of the company now carry number
    // 8.
    EXPECT_EQ(db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = 900 AND NUM_FAT = '8'"_qs))
                  .valore(0, 0)
                  .toInt64(),
              3);
}

TEST_F(FatturaModello, ARefusedElectronicInvoiceEndsThePrintBeforeTheDocument)
{
    // The choice is definitive as well, so the zero count at the end shows that the refusal
    // stopped the registration, not that a trial was printed. The empty folder shows that no
    // document was left behind.
    consegna.rifiuta = true;
    consegna.scelta.definitiva = true;
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), (QStringList{kSenzaPrezzo, u"Partita IVA del cliente mancante"_qs}));
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
    EXPECT_EQ(Fatture(u"7"_qs), 0);
}

TEST_F(FatturaModello, ANameAlreadyInTheFolderTakesTheNextProgressive)
{
    // An archive restored from an older copy gives A0001 again.
    const QString vecchio = dialogo.cartella + u"IT09876543210_A0001.xml"_qs;
    {
        // The inner block closes the file before the print starts, so its content is on disk when
        // the print looks at the folder.
        QFile f(vecchio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<inviata/>");
    }
    consegna.scelta.definitiva = true;
    consegna.scelta.numero = 8;
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    // A0001 is what the same invoice gets in an empty folder. Here that name is taken, so the
    // progressive moves on to A0002 and the older file must keep its bytes.
    EXPECT_EQ(consegna.elettroniche.front().progressivoInvio, u"A0002"_qs);
    EXPECT_TRUE(FileUscita().contains(u"IT09876543210_A0002.xml"_qs)) << FileUscita().join(u' ').toStdString();
    QFile f(vecchio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<inviata/>"));
}

TEST_F(FatturaModello, WithoutTheWordProcessorNothingIsAskedOrWritten)
{
    const struct {
        const char *tipo;
        QString messaggio;
    } casi[] = {
        {"O", u"Stampa fattura non possibile con Open Office."_qs},
        {"", u"Stampa fattura non possibile senza un programma di videoscrittura impostato."_qs},
    };
    // Definitive, so that finding no registered invoice means the print stopped early.
    consegna.scelta.definitiva = true;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        // Only the messages are cleared between the cases. The dialog's requests, the electronic
        // invoices and the previews must stay empty through both, so anything left by the first
        // case would fail the second too.
        messaggi.Pulisci();
        Personalizza(u"TIPO_OFFICE = '%1'"_qs.arg(QString::fromLatin1(c.tipo)));
        StampaFatturaPrototipo(azienda.get(), nullptr, db());
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        EXPECT_TRUE(dialogo.richieste.isEmpty());
        EXPECT_TRUE(consegna.elettroniche.isEmpty());
        EXPECT_TRUE(FileUscita().isEmpty());
        EXPECT_TRUE(anteprima.anteprime.isEmpty());
        EXPECT_EQ(Fatture(u"7"_qs), 0);
    }
}

TEST_F(FatturaModello, ANumberTakenMeanwhileKeepsNeitherFileNorDocument)
{
    consegna.scelta.definitiva = true;
    // The row belongs to company 901, yet it blocks the invoice of company 900: a number is taken
    // for the year whichever company holds it.
    consegna.primaDellaStampa = [this] {
        t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (901, '7', 2025, '2025-06-01')"_qs);
    };
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    // The electronic invoice has already been written when the clash is found at registration, so
    // the print has to remove its files again.
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    // Asserted, not just expected, because back() on an empty list is undefined.
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(messaggi.Testi().back().endsWith(
        u"\r\nFattura non registrata: il documento e la fattura elettronica non sono stati conservati."_qs))
        << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(FileUscita().isEmpty()) << FileUscita().join(u' ').toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
    EXPECT_EQ(Fatture(u"7"_qs), 0);
    // The other workstation's row only.
    EXPECT_EQ(db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM AZ_FATT"_qs)).valore(0, 0).toInt64(), 1);
}

TEST_F(FatturaModello, TheDispatcherPrintsItOnceBillingIsInstalled)
{
    StampaDocumento(test::RichiestaDiProva(85, 900));
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 85);
    // Availability follows the registration: with billing withdrawn, type 85 can no longer be
    // printed. TearDown then passes null a second time.
    RegistraConsegnaFattura(nullptr);
    EXPECT_FALSE(StampaDisponibile(85));
}

} // namespace
