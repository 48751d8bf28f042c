// The invoice on its template for company 900's fixture invoice, with billing's dialog and
// electronic invoice stood in for.
#include "documents/output/stampe/stampafatturaprototipo.h"

#include "documents/composer/tests/fatturaditest.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/registratorestampe.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/templates/tests/righetabella.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "documents/composer/recordvisita.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture's exam without a price-list row, named to the user by the bookmark list.
const QString kSenzaPrezzo = u"Esame senza prezzo nel listino dell'azienda: Audiometria tonale liminare con mascheramento"_qs;

class ConsegnaDiProva final : public ConsegnaFattura
{
public:
    bool ApriStampaFatturaPrototipo(int, records::TR_Stampe_Fattura_Opzioni &opzioni, SceltaStampaFattura &s,
                                    QWidget *) override
    {
        opzioni.SetFatturaDaData(QDate(2025, 1, 1));
        opzioni.SetFatturaAData(QDate(2025, 12, 31));
        opzioni.SetElaboraVaccinazioni(true);
        opzioni.SetConteggiaSopralluoghi(true);
        s = scelta;
        return true;
    }
    bool CreaFatturaElettronica(const records::TR_Azienda &, const services::reports::DatiFatturaElettronica &dati,
                                const QString &cartella, bool, QString &file, QString &errore) override
    {
        elettroniche.append(dati);
        cartelle << cartella;
        if (rifiuta) {
            errore = u"Partita IVA del cliente mancante"_qs;
            return false;
        }
        file = u"fattura.xml"_qs;
        return true;
    }
    FrameFattura *CreaFrameFattura(QWidget *) override { return nullptr; }

    SceltaStampaFattura scelta;
    bool rifiuta = false;
    QList<services::reports::DatiFatturaElettronica> elettroniche;
    QStringList cartelle;
};

class FatturaModello : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        t.Esegui(test::ArchivioFattura());
        RegistraConsegnaFattura(&consegna);
        Modello(u"fattura85.docx"_qs, u"fattura"_qs);
        azienda = CaricaAzienda(db(), 900);
        ASSERT_TRUE(azienda);
        consegna.scelta.numero = 7;
        consegna.scelta.anno = 2025;
        consegna.scelta.data = QDate(2025, 6, 2);
    }
    void TearDown() override
    {
        RegistraConsegnaFattura(nullptr);
        ArchivioModelli::TearDown();
    }
    qint64 Fatture(const QString &numero)
    {
        return db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900 AND ANN_FAT = 2025"
                                                " AND NUM_FAT = "_qs)
                                   .Parametro(numero))
            .valore(0, 0)
            .toInt64();
    }

    ConsegnaDiProva consegna;
    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(FatturaModello, ATrialWritesTheDocumentAndTheElectronicInvoiceAndRegistersNothing)
{
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPrezzo});
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 85);
    EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    EXPECT_TRUE(consegna.elettroniche.front().provvisoria);
    EXPECT_EQ(consegna.elettroniche.front().numero, 7);
    EXPECT_EQ(consegna.cartelle, QStringList{dialogo.cartella});
    ASSERT_EQ(FileUscita().size(), 1);
    TDocumentoWord d;
    ASSERT_TRUE(d.Apri(dialogo.cartella + FileUscita().front()));
    TTabellaWord tabella;
    ASSERT_TRUE(d.Tabella(1, tabella));
    const QStringList righe = test::Righe(tabella);
    ASSERT_EQ(righe.size(), 8) << righe.join(u'\n').toStdString();
    EXPECT_EQ(righe[3], u"VISITA MEDICA|  2|€     50,00|€    100,00|es."_qs);
    EXPECT_EQ(righe[7], u"VACCINAZIONI|  1|€     30,00|€     30,00|22%"_qs);
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().codice, 900);
    EXPECT_EQ(Fatture(u"7"_qs), 0);
}

TEST_F(FatturaModello, ADefinitiveInvoiceIsRegisteredWithItsDocument)
{
    consegna.scelta.definitiva = true;
    consegna.scelta.numero = 8;
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{kSenzaPrezzo});
    ASSERT_EQ(consegna.elettroniche.size(), 1);
    EXPECT_FALSE(consegna.elettroniche.front().provvisoria);
    EXPECT_EQ(Fatture(u"8"_qs), 1);
    EXPECT_EQ(db()->Seleziona(core::ComandoSql(u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = 900 AND NUM_FAT = '8'"_qs))
                  .valore(0, 0)
                  .toInt64(),
              3);
}

TEST_F(FatturaModello, ARefusedElectronicInvoiceEndsThePrintBeforeTheDocument)
{
    consegna.rifiuta = true;
    consegna.scelta.definitiva = true;
    StampaFatturaPrototipo(azienda.get(), nullptr, db());
    EXPECT_EQ(messaggi.Testi(), (QStringList{kSenzaPrezzo, u"Partita IVA del cliente mancante"_qs}));
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
    EXPECT_EQ(Fatture(u"7"_qs), 0);
}

TEST_F(FatturaModello, TheDispatcherPrintsItOnceBillingIsInstalled)
{
    StampeDocumentoProgramma stampe;
    RegistraStampeDocumento(&stampe);
    StampaDocumento(test::RichiestaDiProva(85, 900));
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 85);
    RegistraConsegnaFattura(nullptr);
    EXPECT_FALSE(stampe.Disponibile(85));
    RegistraStampeDocumento(nullptr);
}

} // namespace
