#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "documents/output/office/excel.h"
#include "exchange/widgets/esportadipendenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

class EsportaDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa/Beta: S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (1, 1, 5, 'ROSSI MARIO', 'ROSSI', 'MARIO', '1970-03-15')
)SQL"_qs);
    }

    QTemporaryDir m_cartella;
    test::RegistratoreMessaggi m_messaggi;
};

TEST_F(EsportaDipendenti, AnnullatoNonScriveNienteENonDiceNulla)
{
    QString titolo, proposto, cartella;
    QStringList filtri;
    bool senzaConferma = false;
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        titolo = d->windowTitle();
        filtri = d->nameFilters();
        senzaConferma = d->testOption(QFileDialog::DontConfirmOverwrite);
        cartella = d->directory().absolutePath();
        proposto = d->findChild<QLineEdit *>(u"fileNameEdit"_qs)->text();
        d->reject();
    });
    EsportaDipendentiExcel(1, 5, u"Alfa/Beta: S.p.A."_qs, u"Officina"_qs);
    EXPECT_EQ(titolo, u"Nome file da esportare"_qs);
    EXPECT_EQ(filtri, (QStringList{u"excel file (*.xlsx)"_qs, u"excel file (*.xls)"_qs}));
    EXPECT_TRUE(senzaConferma);
    EXPECT_EQ(cartella, QDir(core::GetCartellaDesktop()).absolutePath());
    EXPECT_FALSE(proposto.contains(u'/') || proposto.contains(u':')) << proposto.toStdString();
    EXPECT_TRUE(proposto.endsWith(u"Officina.xlsx"_qs)) << proposto.toStdString();
    EXPECT_TRUE(m_messaggi.Messaggi().isEmpty());
}

TEST_F(EsportaDipendenti, FiltroXlsScriveUnXlsEDiceComeEAndata)
{
    QString scritto;
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_NE(d, nullptr);
        auto *tipo = d->findChild<QComboBox *>(u"fileTypeCombo"_qs);
        auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
        ASSERT_TRUE(tipo && nome);
        // Chosen as the user would, from the list.
        tipo->setCurrentIndex(1);
        emit tipo->activated(1);
        emit tipo->textActivated(tipo->itemText(1));
        scritto = m_cartella.filePath(nome->text());
        nome->setText(scritto);
        static_cast<QDialog *>(d)->accept();
    });
    EsportaDipendentiVisiteExcel(1, 5, u"Alfa"_qs, u"Officina"_qs, QDate(2024, 1, 1), QDate(2024, 12, 31));
    EXPECT_EQ(QFileInfo(scritto).fileName(), u"Alfa Officina.xls"_qs);
    ASSERT_TRUE(QFileInfo::exists(scritto));
    EXPECT_EQ(m_messaggi.Testi(), QStringList{u"Estrazione dati ultimata correttamente."_qs});

    documents::TExcel excel;
    ASSERT_TRUE(excel.Create(scritto)) << excel.GetErrore().toStdString();
    QString valore;
    ASSERT_TRUE(excel.LeggiRange(u"AA1"_qs, valore));
    EXPECT_EQ(valore, u"RISCHI"_qs);
    ASSERT_TRUE(excel.LeggiRange(u"F2"_qs, valore));
    EXPECT_EQ(valore, u"15/03/1970"_qs);
}
