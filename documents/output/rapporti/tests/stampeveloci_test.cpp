// The employee's quick prints: saved under free names in the employee's folder, signed through
// a stand-in FirmaCerta that is waited for, and previewed otherwise.
#include "documents/output/rapporti/stampeveloci.h"

#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "forms/registry/f_selezionastampe.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using forms::TF_SelezionaStampe;

namespace {

TEST(StampeVeloci, FreePdfNames)
{
    QTemporaryDir dir;
    const QString cartella = dir.path() + u'/';
    EXPECT_EQ(PercorsoPdfLibero(cartella, u"X"_qs), cartella + u"X.PDF"_qs);
    for (const char *f : {"X.PDF", "X (1).PDF"})
        test::InstallazioneDiProva::ScriviFile(cartella + QString::fromLatin1(f), "x");
    EXPECT_EQ(PercorsoPdfLibero(cartella, u"X"_qs), cartella + u"X (2).PDF"_qs);
}

struct RegistratoreConsegna final : core::ConsegnaDocumenti {
    QStringList aperti;
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        aperti << percorso;
    }
    void StampaFileDocumento(const QString &) override { }
};

class NoteDipendente : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        installazione.ImpostaRoot(installazione.Cartella());
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (501, 1, 'ROSSI MARIO', 'ROSSI', 'MARIO', '1980-01-01');
)SQL"_qs);
        records::PersonalizzazioniCorrenti = records::CaricaPersonalizzazioni(db());
        ASSERT_TRUE(records::PersonalizzazioniCorrenti);
        for (const char *nome : {"informativa GDPR 2016 679 per dipendenti.html",
                                 "informativa firma elettronica avanzata.html"})
            test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + QString::fromLatin1(nome),
                                                   "<html><body><p id=\"nomeDipendente\">x</p></body></html>");
        core::RegistraConsegnaDocumenti(&consegna);
    }
    void TearDown() override
    {
        core::RegistraConsegnaDocumenti(nullptr);
        records::PersonalizzazioniCorrenti.reset();
    }
    // Ticks both notices with save (and sign), and closes every preview, counting them.
    void Stampa(bool firma)
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<TF_SelezionaStampe *>(w)) {
                for (int r = 0; r < d->ASG_Stampe->rowCount(); ++r) {
                    d->ASG_Stampe->item(r, TF_SelezionaStampe::ColSel)->setCheckState(Qt::Checked);
                    d->ASG_Stampe->item(r, TF_SelezionaStampe::ColPdf)->setCheckState(Qt::Checked);
                    if (firma)
                        d->ASG_Stampe->item(r, TF_SelezionaStampe::ColFirma)->setCheckState(Qt::Checked);
                }
                d->I_Conferma->click();
            } else if (auto *a = qobject_cast<QPrintPreviewDialog *>(w)) {
                ++anteprime;
                a->reject();
            }
        });
        StampaVeloceDipendente(nullptr, 1, 501);
    }
    QStringList Pdf() const
    {
        QStringList nomi;
        for (QDirIterator i(core::GetCartellaDocumenti(), {u"*.PDF"_qs}, QDir::Files, QDirIterator::Subdirectories);
             i.hasNext();)
            nomi << i.next();
        nomi.sort();
        return nomi;
    }

    test::InstallazioneDiProva installazione;
    RegistratoreConsegna consegna;
    int anteprime = 0;
};

TEST_F(NoteDipendente, SavedInTheEmployeesFolderAndPreviewed)
{
    Stampa(false);
    QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 2) << pdf.join(u'\n').toStdString();
    for (const QString &f : pdf) {
        EXPECT_TRUE(f.contains(u"ROSSI MARIO"_qs)) << f.toStdString();
        EXPECT_TRUE(test::TestoPdf(f).contains(u"ROSSI MARIO"_qs)) << f.toStdString();
    }
    EXPECT_EQ(anteprime, 2);
    EXPECT_TRUE(consegna.aperti.isEmpty());
    // A second run keeps the first documents and numbers its own.
    Stampa(false);
    const QStringList dopo = Pdf();
    ASSERT_EQ(dopo.size(), 4);
    for (const QString &f : pdf)
        EXPECT_TRUE(dopo.contains(f));
    EXPECT_EQ(dopo.filter(u" (1).PDF"_qs).size(), 2);
    // Nothing of the layouts' working copies is left.
    EXPECT_TRUE(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files).filter(u"informativa"_qs).isEmpty());
}

TEST_F(NoteDipendente, FirmaCertaIsWaitedForAndItsPdfsOpenedAtTheEnd)
{
    const QString programma = installazione.Cartella() + u"firmacerta.sh"_qs;
    test::InstallazioneDiProva::ScriviFile(
        programma, "#!/bin/sh\nsleep 0.2\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$0.txt\"\n");
    QFile::setPermissions(programma, QFile::permissions(programma) | QFileDevice::ExeOwner);
    records::TR_Personalizzazioni &p = *records::PersonalizzazioniCorrenti;
    p.SetGES_FIRMACERTA(true);
    p.SetPAT_FIRMACERTA(programma);
    p.SetFIRMACERTA_PEM(u"/c/firma.pem"_qs);
    Stampa(true);
    const QStringList pdf = Pdf();
    ASSERT_EQ(pdf.size(), 2);
    EXPECT_EQ(anteprime, 0);
    EXPECT_EQ(consegna.aperti.size(), 2);
    for (const QString &f : pdf)
        EXPECT_TRUE(consegna.aperti.contains(f)) << f.toStdString();
    QFile f(programma + u".txt"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(righe.size(), 6);
    EXPECT_EQ(righe[0], consegna.aperti[0]);
    EXPECT_EQ(righe[1], u"0"_qs);
    EXPECT_TRUE(righe[2].startsWith(u"TargetDir="_qs + QFileInfo(pdf[0]).absolutePath() + u"/;OverwriteFile=1;"_qs))
        << righe[2].toStdString();
    EXPECT_TRUE(righe[2].contains(u";OpenPdfAfterSign=0;BiometricData=1;"_qs));
    EXPECT_TRUE(righe[2].endsWith(u";BiometricDataSignerCertFile=/c/firma.pem"_qs)) << righe[2].toStdString();
}

} // namespace
