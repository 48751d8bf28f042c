// The invoice print with billing's own electronic invoice, on company 900's fixture: the
// file named by the progressive once registered, nothing kept after a refusal.
#include "billing/widgets/finestrefatturazione.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/fatturaditest.h"
#include "documents/output/stampe/stampafatturaprototipo.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "services/reports_data/fatturazione.h"
#include "tests/support/controllofatturapa.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;

namespace {

// Billing's print with the dialog answered: definitive, the period of the fixture.
class ConsegnaRisposta final : public billing::ConsegnaFatturaBilling
{
public:
    // Stands in for the user: sets the period and options, hands over the prepared choice and
    // returns true, as a confirmed dialog would. The options are changed in memory and not saved
    // here.
    bool ApriStampaFatturaPrototipo(int, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                    documents::SceltaStampaFattura &s, QWidget *) override
    {
        opzioni.SetFatturaDaData(QDate(2025, 1, 1));
        opzioni.SetFatturaAData(QDate(2025, 12, 31));
        opzioni.SetElaboraVaccinazioni(true);
        opzioni.SetConteggiaSopralluoghi(true);
        opzioni.SetAncoraDaFatturare(0);
        s = scelta;
        // Runs after the choice is made and before the print goes on, the moment at which another
        // workstation can still take the number.
        if (primaDellaStampa)
            primaDellaStampa();
        return true;
    }
    // Set by the fixture and changed by the tests between one print and the next.
    documents::SceltaStampaFattura scelta;
    std::function<void()> primaDellaStampa;
};

// Fixture that prints real invoices for company 900 into an output folder and collects the XML
// files for checking.
class FatturaElettronicaStampata : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        // The owner as the electronic invoice needs it, and the schema in the data folder.
        installazione.ImpostaRoot(
            installazione.Cartella() + u"root/"_qs, {},
            u"<Titolare><Nome>Studio Medico Deidda</Nome><IndirizzoStudio>Piazza Mannu 3</IndirizzoStudio>"
            "<CapStudio>09170</CapStudio><ComuneStudio>ORISTANO</ComuneStudio><ProvinciaStudio>OR</ProvinciaStudio>"
            "<PartitaIva>09876543210</PartitaIva><RegimeFiscale>RF01</RegimeFiscale>"
            "<Iban>IT60X0542811101000000123456</Iban></Titolare>"_qs);
        // The path derives from the root folder, so the root must be set first.
        const QString dati = core::GetCartellaRoot() + u"data/"_qs;
        QDir().mkpath(dati);
        // QFile::copy creates no folders, hence the mkpath just above, and it fails if the target
        // already exists.
        for (const QString &xsd : {u"FatturaPA_1.2.1a.xsd"_qs, u"xmldsig-core-schema.xsd"_qs})
            ASSERT_TRUE(QFile::copy(test::PercorsoSorgente(u"data/"_qs + xsd), dati + xsd));
        QDir().mkpath(core::GetCartellaPrototipi());
        t.Esegui(test::ArchivioFattura());
        // The delivery object is a member of the fixture, so TearDown must unregister it before
        // the fixture is destroyed.
        documents::RegistraConsegnaFattura(&consegna);
        Modello(u"fattura85.docx"_qs, u"fattura"_qs);
        azienda = documents::CaricaAzienda(db(), 900);
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise
        // dereference a null company.
        ASSERT_TRUE(azienda);
        consegna.scelta.definitiva = true;
        consegna.scelta.numero = 1;
        consegna.scelta.anno = 2025;
        consegna.scelta.data = QDate(2025, 6, 2);
    }
    void TearDown() override
    {
        documents::RegistraConsegnaFattura(nullptr);
        ArchivioModelli::TearDown();
    }
    // The pattern also matches names with something after the extension, such as "x.xml.tmp", so a
    // leftover partial file would show up. The names come back sorted, which the comparisons rely
    // on.
    QStringList Xml() const { return QDir(uscita.path()).entryList({u"*.xml*"_qs}, QDir::Files); }
    // Counts company 900 alone, so the clashing invoice inserted for company 901 does not alter
    // the result.
    qint64 Fatture()
    {
        return db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs))
            .valore(0, 0)
            .toInt64();
    }

    ConsegnaRisposta consegna;
    std::unique_ptr<records::TR_Azienda> azienda;
    test::RaccoltaFatturePA raccolta;
};

// Prints three times with numbers 1, 2 and 3, the second being refused at registration. Files,
// rows and previews are compared with the state after the first print to show that the refusal
// left nothing behind.
TEST_F(FatturaElettronicaStampata, NamedByTheProgressiveOnceRegisteredAndNothingKeptAfterARefusal)
{
    documents::StampaFatturaPrototipo(azienda.get(), nullptr, db());
    ASSERT_EQ(Xml(), QStringList{u"IT09876543210_A0001.xml"_qs}) << messaggi.Testi().join(u'\n').toStdString();
    // An empty list means that the collector found nothing to report on the file.
    EXPECT_EQ(raccolta.Aggiungi(QDir(uscita.path()).filePath(Xml().front())), QStringList());
    EXPECT_EQ(Fatture(), 1);
    EXPECT_EQ(anteprima.anteprime.size(), 1);
    // Kept as the reference for the refused print, which must leave the same number of files.
    const qsizetype documenti = FileUscita().size();
    EXPECT_EQ(documenti, 2);

    // Number 2 taken by another workstation while the dialog is open: nothing is kept.
    consegna.scelta.numero = 2;
    // The number is taken by another company, since the clash does not depend on whose invoice it
    // is.
    consegna.primaDellaStampa = [this] {
        t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (901, '2', 2025, '2025-06-01')"_qs);
    };
    messaggi.Pulisci();
    documents::StampaFatturaPrototipo(azienda.get(), nullptr, db());
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    // Only the end of the last message is compared, because the reason for the refusal may come
    // before it.
    EXPECT_TRUE(messaggi.Testi().back().endsWith(
        u"Fattura non registrata: il documento e la fattura elettronica non sono stati conservati."_qs));
    EXPECT_EQ(FileUscita().size(), documenti) << FileUscita().join(u' ').toStdString();
    EXPECT_EQ(Fatture(), 1);
    EXPECT_EQ(anteprima.anteprime.size(), 1);

    // The next print takes the next progressive; the refused one left a gap, never a reuse.
    consegna.scelta.numero = 3;
    // Otherwise the third print would insert the clashing row again.
    consegna.primaDellaStampa = nullptr;
    documents::StampaFatturaPrototipo(azienda.get(), nullptr, db());
    // The refused print had already used up progressive 2, so the names go from A0001 to A0003.
    EXPECT_EQ(Xml(), (QStringList{u"IT09876543210_A0001.xml"_qs, u"IT09876543210_A0003.xml"_qs}));
    EXPECT_EQ(raccolta.Aggiungi(QDir(uscita.path()).filePath(u"IT09876543210_A0003.xml"_qs)), QStringList());
    EXPECT_EQ(Fatture(), 2);
}

// Nothing is printed or saved between the two calls, so the value must be used up by the request
// itself.
TEST_F(FatturaElettronicaStampata, TwoValuesOfTheSequenceDiffer)
{
    QString errore;
    const std::optional<qint64> primo = services::reports::ProssimoProgressivoInvio(errore, db());
    const std::optional<qint64> secondo = services::reports::ProssimoProgressivoInvio(errore, db());
    ASSERT_TRUE(primo && secondo) << errore.toStdString();
    EXPECT_NE(*primo, *secondo);
}

} // namespace
