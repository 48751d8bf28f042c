#include "billing/widgets/f_gestionecontrollofatture.h"

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

class ControlloPagamenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        inst.ImpostaRoot(inst.Cartella());
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, STATO) VALUES (1, '9', 2025, '2025-02-01', 50, 'N');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, STATO) VALUES (7, '4', 2024, '2024-01-15', 10, 'P')
)SQL"_qs);
    }
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(ControlloPagamenti, EsciClosesTheWindow)
{
    TF_GestioneControlloFatture f;
    f.show();
    ASSERT_EQ(f.PSB_Esci->text(), u"E&sci"_qs);
    f.PSB_Esci->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ControlloPagamenti, ListsTheInvoicesAndOpensThemAsADocument)
{
    TF_GestioneControlloFatture f;
    EXPECT_TRUE(f.PSB_ApriInWord->isHidden());
    // The window opens on this year; "0" is every year.
    EXPECT_EQ(f.MLE_Anno->text(), QString::number(core::Oggi().year()));
    f.MLE_Anno->setText(u"0"_qs);
    f.RB_NonPagato->setChecked(true);
    f.PSB_ElaboraClick();
    EXPECT_EQ(f.Titolo(), u"Controllo pagamenti fatture\r\n Stato fattura Non pagato"_qs);
    ASSERT_EQ(f.ASG_Fatture->rowCount(), 1);
    EXPECT_EQ(f.ASG_Fatture->item(0, 0)->text(), u"Officine Sarde"_qs);
    EXPECT_FALSE(f.PSB_ApriInWord->isHidden());
    // No state chosen: every invoice.
    TF_GestioneControlloFatture tutte;
    tutte.MLE_Anno->setText(u"0"_qs);
    tutte.PSB_ElaboraClick();
    ASSERT_EQ(tutte.ASG_Fatture->rowCount(), 2);
    // The company that is gone: its cell red and empty.
    EXPECT_EQ(tutte.ASG_Fatture->item(0, 0)->text(), QString());
    EXPECT_EQ(tutte.ASG_Fatture->item(0, 0)->background().color(), QColor(Qt::red));

    // Word and OpenOffice, each on its base template.
    const QString dati = test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs);
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
                                           test::InstallazioneDiProva::LeggiFile(dati + u"lettera.docx"_qs));
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.odt"_qs,
                                           test::InstallazioneDiProva::LeggiFile(dati + u"giudizio.odt"_qs));
    for (const auto &[tipo, estensione] : {std::pair{1, u".docx"_qs}, std::pair{2, u".odt"_qs}}) {
        test::ImpostaPersonalizzazioniVuote();
        test::Personalizzazioni()->SetTIPO_OFFICE(tipo);
        const QString file = f.PSB_ApriInWordClick();
        EXPECT_EQ(QFileInfo(file).fileName(), u"Controllo pagamenti fatture"_qs + estensione)
            << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_GT(QFileInfo(file).size(), 0);
    }
}

TEST_F(ControlloPagamenti, AFailedReadIsToldAndListsNothing)
{
    TF_GestioneControlloFatture f;
    f.MLE_Anno->setText(u"0"_qs); // every year: the unpaid invoice is of 2025
    f.RB_NonPagato->setChecked(true);
    f.PSB_ElaboraClick();
    ASSERT_EQ(f.ASG_Fatture->rowCount(), 1);
    ASSERT_FALSE(f.PSB_ApriInWord->isHidden());
    // The state the unpaid invoices are found by.
    t.Esegui(u"ALTER TABLE AZ_FATT DROP STATO"_qs);
    messaggi.Pulisci();
    f.PSB_ElaboraClick();
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la lettura dei dati."_qs});
    EXPECT_TRUE(messaggi.Messaggi().front().dettagli.contains(u"AZ_FATT"_qs))
        << messaggi.Messaggi().front().dettagli.toStdString();
    EXPECT_EQ(f.ASG_Fatture->rowCount(), 0);
    EXPECT_TRUE(f.PSB_ApriInWord->isHidden());
}
