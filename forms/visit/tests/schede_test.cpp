#include "core/documents/percorsidocumenti.h"
#include "core/documents/ultimofile.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/modellogriglia.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

class SchedeVisita : public test::ProvaVisita
{
protected:
    SchedeVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
    }
    void NuovoFile(const QString &nome)
    {
        QFile f(cartella + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    static QStringList Documenti(const TF_Visita &f)
    {
        QStringList nomi;
        const core::TGrigliaDocumenti *g = f.SchedaDocumenti()->ASG_Dip_Documenti;
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem *c = g->item(r, 0); c && !c->text().isEmpty())
                nomi << c->text();
        nomi.sort();
        return nomi;
    }

    test::InstallazioneDiProva inst;
    QString cartella;
};

TEST_F(SchedeVisita, TheDocumentsAndEmailPagesAreReadEachTimeTheyAreChosen)
{
    NuovoFile(u"Idoneita.pdf"_qs);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    QTabWidget *pagine = f->ui.PageControl1;
    pagine->setCurrentWidget(f->ui.TS_Documenti);
    EXPECT_EQ(Documenti(*f), QStringList{u"Idoneita"_qs});

    // A file added outside the program shows the next time the page is chosen.
    NuovoFile(u"Audiometria.pdf"_qs);
    pagine->setCurrentWidget(f->ui.TS_AccInt);
    pagine->setCurrentWidget(f->ui.TS_Documenti);
    EXPECT_EQ(Documenti(*f), (QStringList{u"Audiometria"_qs, u"Idoneita"_qs}));

    t.Esegui(uR"SQL(INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV,
  OGGETTO) VALUES ('D', 1, 10, 'DO', 'E', 'anna@example.it', 'studio@example.it', '03/05/2026', '10:15:30', 'Idoneità');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 1, 11, 'DO', 'E', 'luca@example.it', 'studio@example.it', '03/05/2026', '11:00:00', 'Altro');)SQL"_qs);
    pagine->setCurrentWidget(f->ui.TS_Email);
    ASSERT_EQ(f->SchedaEmail()->Modello().rowCount(), 1);
    EXPECT_EQ(f->SchedaEmail()->Modello().Testo(0, 1), u"10:15:30"_qs);
}

TEST_F(SchedeVisita, UploadTakesTheExchangedFileIntoTheEmployeesFolder)
{
    test::PersonalizzazioniDiProva impostazioni;
    const QString condivisa = inst.Cartella() + u"tsclient/"_qs;
    QDir().mkpath(condivisa);
    impostazioni.PATH_WACOM_TER_SER = condivisa;
    test::InstallazioneDiProva::ScriviFile(condivisa + u"Consenso.pdf"_qs, "firmato");
    ASSERT_TRUE(core::ScriviUltimoFile(u"Consenso.pdf"_qs, core::TipologiaUltimoFile::Dipendente, 10, condivisa));
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    f->ui.PageControl1->setCurrentWidget(f->ui.TS_Documenti);
    EXPECT_EQ(Documenti(*f), QStringList{});
    f->findChild<QPushButton *>(u"PSB_UploadFile"_qs)->click();
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(cartella + u"Consenso.pdf"_qs), "firmato");
    EXPECT_FALSE(QFileInfo::exists(condivisa + u"Consenso.pdf"_qs));
    EXPECT_EQ(Documenti(*f), QStringList{u"Consenso"_qs});
}

TEST_F(SchedeVisita, TheSmsWantsTheTelephoneFirst)
{
    NuovoFile(u"Idoneita.pdf"_qs);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    f->ui.PageControl1->setCurrentWidget(f->ui.TS_Documenti);
    f->SchedaDocumenti()->ASG_Dip_Documenti->selectRow(0);
    messaggi.Pulisci();
    f->ui.PSB_InvioSMS->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"E' necessario impostare il numero di telefono del dipendente."_qs});
}

} // namespace
