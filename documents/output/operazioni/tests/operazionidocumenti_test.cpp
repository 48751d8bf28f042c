#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "documents/output/operazioni/operazionidocumenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using test::InstallazioneDiProva;

namespace {

const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);

// An employee whose folder holds two PDFs, a protected one and a Word document.
class OperazioniDocumentiTest : public test::ProvaSuArchivio
{
protected:
    OperazioniDocumentiTest()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S', GEST_DOC_CRY = 'N', DEL_ORIG = 'N';
)SQL"_qs);
        impostazioni.PATH_DIP_IN_AZI = true;
        core::RegistraRichiestaPasswordDocumenti(nullptr);
        EXPECT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-unione!"_qs).ok);
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
        EXPECT_TRUE(QFile::copy(kDati + u"uno.pdf"_qs, cartella + u"2021_01_05 UNO.pdf"_qs));
        EXPECT_TRUE(QFile::copy(kDati + u"due.pdf"_qs, cartella + u"2021_01_05 DUE.pdf"_qs));
        QString protetto = cartella + u"2021_01_04 TRE.pdf"_qs;
        EXPECT_TRUE(QFile::copy(kDati + u"tre.pdf"_qs, protetto));
        EXPECT_TRUE(core::ProteggiDocumento(protetto));
        InstallazioneDiProva::ScriviFile(cartella + u"LETTERA.docx"_qs, "non un pdf");
        griglia.SetProprietario({1, 10}, db());
        griglia.CaricaGrigliaDocumenti();
    }

    // Runs the join; the pick list gets its ticks and the name dialog the answer (empty:
    // cancelled). The entries the pick list offered.
    QStringList Unisci(const QStringList &spunte, const QString &nome)
    {
        QStringList offerti;
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *d = qobject_cast<core::TF_Seleziona *>(w);
            if (!d)
                return;
            if (d->windowTitle() == u"Seleziona i documenti pdf."_qs) {
                for (int i = 0; i < d->ui.ChLB_Elenco->count(); ++i) {
                    QListWidgetItem *voce = d->ui.ChLB_Elenco->item(i);
                    offerti << voce->text();
                    voce->setCheckState(spunte.contains(voce->text()) ? Qt::Checked : Qt::Unchecked);
                }
                d->ui.PSB_Salva->click();
            } else {
                proposto = d->ui.MLE_Descrizione->text();
                if (nome.isEmpty()) {
                    d->ui.PSB_Annulla->click();
                } else {
                    d->ui.MLE_Descrizione->setText(nome);
                    d->ui.PSB_Salva->click();
                }
            }
        });
        UnisciPdfGriglia(nullptr, griglia, 1, 10, db());
        return offerti;
    }

    test::PersonalizzazioniDiProva impostazioni;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    core::TGrigliaDocumenti griglia;
    QString cartella;
    QString proposto;
};

TEST_F(OperazioniDocumentiTest, TheTickedPdfsOfTheGridAreJoinedInOrderSavedAndPreviewed)
{
    const QStringList offerti = Unisci({u"2021_01_05 DUE.pdf"_qs, u"2021_01_04 TRE.PDF"_qs}, u"UNITO.PDF"_qs);
    // The protected one as its plain copy; the Word document not at all.
    ASSERT_EQ(offerti.size(), 3) << qPrintable(offerti.join(u','));
    EXPECT_FALSE(offerti.contains(u"LETTERA.docx"_qs));
    EXPECT_TRUE(offerti.contains(u"2021_01_04 TRE.PDF"_qs)) << qPrintable(offerti.join(u','));
    EXPECT_EQ(proposto, u"ROSSI MARIO - "_qs + core::AdessoDiSistema().date().toString(u"yyyy_MM_dd"_qs)
                            + u" - CARTELLA SANITARIA E DI RISCHIO.PDF"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));

    const QString unito = cartella + u"UNITO.PDF"_qs;
    EXPECT_EQ(aperture.Percorsi(), QStringList{unito});
    EXPECT_EQ(test::PaginePdf(unito),
              test::PaginePdf(kDati + u"due.pdf"_qs) + test::PaginePdf(kDati + u"tre.pdf"_qs));
    // In the order the list offered them.
    const QString testo = test::TestoPdf(unito);
    EXPECT_EQ(testo.indexOf(u"Terzo"_qs) < testo.indexOf(u"Secondo"_qs),
              offerti.indexOf(u"2021_01_04 TRE.PDF"_qs) < offerti.indexOf(u"2021_01_05 DUE.pdf"_qs))
        << qPrintable(testo);
    EXPECT_GE(testo.indexOf(u"Terzo"_qs), 0);
    EXPECT_EQ(testo.indexOf(u"Primo"_qs), -1);
    bool inGriglia = false;
    for (int r = 0; r < griglia.rowCount(); ++r)
        inGriglia = inGriglia || griglia.GetRiga(r).nome == u"UNITO"_qs;
    EXPECT_TRUE(inGriglia) << "the grid is reloaded";
}

TEST_F(OperazioniDocumentiTest, WithoutANameTheJoinGoesToTheTemporaryFolderAndAFailureIsTold)
{
    Unisci({u"2021_01_05 UNO.pdf"_qs}, {});
    const QString unito = core::GetCartellaTemp() + u"merged.pdf"_qs;
    EXPECT_EQ(aperture.Percorsi(), QStringList{unito});
    EXPECT_EQ(test::PaginePdf(unito), test::PaginePdf(kDati + u"uno.pdf"_qs));

    // A damaged PDF: the reason names it, nothing is opened or left behind.
    InstallazioneDiProva::ScriviFile(cartella + u"2021_01_06 ROTTO.pdf"_qs, "non un pdf");
    griglia.CaricaGrigliaDocumenti();
    const qsizetype aperturePrima = aperture.Percorsi().size();
    Unisci({u"2021_01_05 UNO.pdf"_qs, u"2021_01_06 ROTTO.pdf"_qs}, u"ROTTO UNITO.PDF"_qs);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().first().testo, u"ATTENZIONE!!! Errori occorsi nell' unione dei file pdf."_qs);
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"ROTTO.pdf"_qs));
    EXPECT_EQ(aperture.Percorsi().size(), aperturePrima);
    EXPECT_FALSE(QFile::exists(cartella + u"ROTTO UNITO.PDF"_qs));
}

TEST_F(OperazioniDocumentiTest, CopiaDocumentoConNomeCopiesButNeverOverwrites)
{
    const QString desktop = core::GetCartellaDesktop() + u'/';
    ASSERT_FALSE(desktop.startsWith(QDir::homePath())) << "the desktop is the test's own";
    InstallazioneDiProva::ScriviFile(desktop + u"esistente.pdf"_qs, "da tenere");
    const struct {
        const char *caso;
        QString documento;
        QString destinazione; // empty: no dialog expected
        QString messaggio;
    } casi[] = {
        {"new file", u"2021_01_05 UNO.pdf"_qs, desktop + u"copia.pdf"_qs, u"Copia avvenuta con successo."_qs},
        {"existing file", u"2021_01_05 UNO.pdf"_qs, desktop + u"esistente.pdf"_qs,
         u"Copia del documento non riuscita."_qs},
        {"missing document", u"MANCANTE.pdf"_qs, {}, u"Documento non trovato nel percorso."_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.Pulisci();
        QString iniziale;
        // The file dialog fills its model in the background and its completer takes the
        // focus: it is found among the top-level windows rather than as the modal one.
        QTimer guida;
        guida.setInterval(20);
        QObject::connect(&guida, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                // The dialog's own question on an existing name is answered yes: the copy still refuses.
                if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) {
                    m->button(QMessageBox::Yes)->click();
                    return;
                }
            }
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *d = qobject_cast<QFileDialog *>(w);
                if (!d || !d->isVisible())
                    continue;
                auto *campo = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
                ASSERT_TRUE(campo);
                if (iniziale.isEmpty())
                    iniziale = d->directory().absolutePath() + u'/' + campo->text();
                campo->setText(c.destinazione);
                // Queued: a question the dialog asks must find this timer free to answer it.
                QMetaObject::invokeMethod(d, &QDialog::accept, Qt::QueuedConnection);
                return;
            }
        });
        guida.start();
        CopiaDocumentoConNome(false, true, 1, c.documento, 10, db());
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        if (c.destinazione.isEmpty())
            EXPECT_TRUE(iniziale.isEmpty());
        else
            EXPECT_EQ(iniziale, desktop + c.documento);
    }
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(desktop + u"copia.pdf"_qs),
              InstallazioneDiProva::LeggiFile(kDati + u"uno.pdf"_qs));
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(desktop + u"esistente.pdf"_qs), QByteArray("da tenere"));
}

} // namespace
