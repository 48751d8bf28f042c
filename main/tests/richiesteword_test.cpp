// The two Word requests of the main window, filled at file level by the office layer.
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "tests/support/cartelladati.h"

#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/f_seleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/ufficioinstallato.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

const QString kDatiOffice = vorkan::test::CartellaDati() + u'/';
// The bookmarks as they are written into the template, employee first and then company. The filled
// documents are expected to have their two paragraphs in this same order.
const QStringList kSegnalibri{u"nominativoDipendente"_qs, u"nomeAzienda"_qs};

class RichiesteWord : public Comandi
{
protected:
    // This work is in SetUp and not in the constructor because ASSERT_TRUE returns from the
    // function it stands in, which a constructor does not allow.
    void SetUp() override
    {
        Crea();
        Avvia(kAdmin);
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
        VaiAlleVisite();
    }
    QStringList Messaggi()
    {
        QStringList testi;
        for (const auto &m : a.Messaggi().Messaggi())
            testi << m.testo;
        return testi;
    }
    // Lists the files the command opened. An empty list is how the tests see that a refused
    // request stopped before opening anything.
    RegistratoreAperture aperture;
    UfficioInstallato ufficio;
};

TEST_F(RichiesteWord, QuelmDocumentOfTheVisitRowAndItsRefusals)
{
    // Only exam 2 gets a document name, and its template file is not written yet. Visit row 11
    // therefore fails for lack of a name, and row 13 for lack of the file.
    altra->Esegui(u"UPDATE TABELLE SET DOC_QUELM = 'quelm audio.docx' WHERE TABELLA = 'ESAMI' AND CODICE = 2"_qs);
    SelezionaVisita(11);
    Clicca(u"PSB_StampaQuelm"_qs);
    SelezionaVisita(13);
    Clicca(u"PSB_StampaQuelm"_qs);
    // A visit row whose exam left the code table.
    altra->Esegui(u"UPDATE TABELLE SET DESCRIZ = 'ALTRO' WHERE TABELLA = 'ESAMI' AND CODICE = 1"_qs);
    SelezionaVisita(11);
    Clicca(u"PSB_StampaQuelm"_qs);
    // One message for each of the three clicks, in order. The third shows that the exam is looked
    // up by its description: renaming it in the code table is enough to lose it.
    EXPECT_EQ(Messaggi(), (QStringList{u"L' esame selezionato non contiene nessun documento di stampa QUELM."_qs,
                                       u"Non è stato trovato il prototipo."_qs, u"Esame non trovato in tabella esami."_qs}));
    EXPECT_TRUE(aperture.Percorsi().isEmpty());

    a.Messaggi().Pulisci();
    ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + u"quelm audio.docx"_qs,
                               kSegnalibri);
    SelezionaVisita(13);
    Clicca(u"PSB_StampaQuelm"_qs);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(u'\n').toStdString();
    // The copy goes to the temporary folder, named after company, employee and exam joined by
    // underscores.
    const QString atteso = core::GetCartellaTemp() + u"ALFA SRL_ROSSI MARIO_AUDIOMETRIA.docx"_qs;
    EXPECT_EQ(aperture.Percorsi(), QStringList{atteso});
    EXPECT_EQ(TestiParagrafi(atteso), (QStringList{u"ROSSI MARIO"_qs, u"ALFA SRL"_qs}));
}

TEST_F(RichiesteWord, ADocumentStillInUseIsNamedInsteadOfFilled)
{
    altra->Esegui(u"UPDATE TABELLE SET DOC_QUELM = 'quelm audio.docx' WHERE TABELLA = 'ESAMI' AND CODICE = 2"_qs);
    ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + u"quelm audio.docx"_qs,
                               kSegnalibri);
    const QString atteso = core::GetCartellaTemp() + u"ALFA SRL_ROSSI MARIO_AUDIOMETRIA.docx"_qs;
    // Another computer's office suite holds the document: it never becomes free.
    InstallazioneDiProva::ScriviFile(core::GetCartellaTemp() + u".~lock.ALFA SRL_ROSSI MARIO_AUDIOMETRIA.docx#"_qs,
                                     ",mario,altro-pc,17.12.2026 10:00,file:///home/mario/.config/libreoffice/4;");
    test::PersonalizzazioniDiProva studio;
    studio.FILE_USE = true;
    // The usual 10 s wait, cut short here.
    const int limite = core::CambiaLimiteAttesaFileLibero(0);
    EXPECT_EQ(limite, 10000);
    SelezionaVisita(13);
    Clicca(u"PSB_StampaQuelm"_qs);
    // The limit is not tied to this fixture, so it has to be restored or later tests would run
    // without any wait.
    core::CambiaLimiteAttesaFileLibero(limite);
    EXPECT_EQ(Messaggi(), QStringList{u"Il file \""_qs + atteso + u"\" risulta in uso: il documento non è stato compilato."_qs});
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    // Left as copied: no bookmark was filled.
    EXPECT_EQ(TestiParagrafi(atteso), TestiParagrafi(core::GetCartellaPrototipi() + u"quelm audio.docx"_qs));
}

TEST_F(RichiesteWord, RequestLetterIntoTheEmployeesFolder)
{
    finestra->VaiAllaScheda(3);
    Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs), Riga(3, u"1"_qs));
    const QString modello = u"richiesta impegnativa 427.doc"_qs;
    int scelte = 0;
    const auto t = QuandoModale([&](QWidget *w) {
        auto *scelta = qobject_cast<core::TF_Seleziona *>(w);
        // The hook can meet the same window more than once while it is open. The property marks a
        // window already answered, so it is saved once and counted once.
        if (!scelta || w->property("rispostoRichiesta").toBool())
            return;
        w->setProperty("rispostoRichiesta", true);
        ++scelte;
        QListWidget *elenco = test::Controllo<QListWidget>(*scelta, u"ChLB_Elenco"_qs);
        for (int i = 0; i < elenco->count(); ++i)
            if (elenco->item(i)->text() == modello)
                elenco->item(i)->setCheckState(Qt::Checked);
        test::Controllo<QAbstractButton>(*scelta, u"PSB_Salva"_qs)->click();
    });
    Clicca(u"PSB_StampaDipZoltera"_qs);
    // The choice window comes up even though the template is missing; the file is looked for only
    // after the user has chosen. That is why two choices are counted at the end.
    EXPECT_EQ(Messaggi(), QStringList{u"Non è stato trovato il prototipo."_qs});

    a.Messaggi().Pulisci();
    // A DOCX under the old name: the office layer converts it by its content.
    ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + u"x.docx"_qs, kSegnalibri);
    // The model is written as .docx and then renamed, giving DOCX content under a .doc name.
    // QFile::rename does not overwrite, so it would fail if the target were already there.
    ASSERT_TRUE(QFile::rename(core::GetCartellaPrototipi() + u"x.docx"_qs, core::GetCartellaPrototipi() + modello));
    Clicca(u"PSB_StampaDipZoltera"_qs);
    EXPECT_EQ(scelte, 2);
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(u'\n').toStdString();
    // Stops here if nothing was opened, as the next line takes the first element.
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString documento = aperture.Percorsi()[0];
    // The name is today's date, a space and the template's name with the extension changed from
    // .doc to .docx, for example "2026_03_04 richiesta impegnativa 427.docx".
    EXPECT_EQ(QFileInfo(documento).fileName(),
              QDate::currentDate().toString(u"yyyy_MM_dd "_qs) + u"richiesta impegnativa 427.docx"_qs);
    EXPECT_TRUE(documento.startsWith(core::GetCartellaDocumenti())) << documento.toStdString();
    EXPECT_TRUE(documento.contains(u"ROSSI MARIO"_qs)) << documento.toStdString();
    EXPECT_EQ(TestiParagrafi(documento), (QStringList{u"ROSSI MARIO"_qs, u"ALFA SRL"_qs}));
}

} // namespace
