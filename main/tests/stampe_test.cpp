// The print buttons of the main window's tabs: the quick prints handed to their runs and the
// catalogue prints handed to the dispatcher.
#include "main/f_main.h"
#include "main/tests/finestramain.h"

#include "core/files/cartelle.h"
#include "core/identity/catalogodocumenti.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_seleziona.h"
#include "services/modellogriglia.h"
#include "tests/support/registratoreaperture.h"

#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

constexpr quint32 Bit(int n) { return quint32(1) << n; }

struct RegistratoreStampeVeloci final : main::StampeVeloci {
    QStringList chiamate;
    void StampaVisita(QWidget *, int azienda, int visita, const QList<int> &spuntate, quint32 maschera) override
    {
        QStringList s;
        for (int k : spuntate)
            s << QString::number(k);
        chiamate << u"visita %1 %2 [%3] %4"_qs.arg(azienda).arg(visita).arg(s.join(u',')).arg(maschera);
    }
    void StampaAzienda(QWidget *, int azienda) override { chiamate << u"azienda %1"_qs.arg(azienda); }
    void StampaDipendente(QWidget *, int azienda, int dipendente) override
    {
        chiamate << u"dipendente %1 %2"_qs.arg(azienda).arg(dipendente);
    }
};

class Stampe : public Comandi
{
protected:
    Stampe() { main::RegistraStampeVeloci(&veloci); }
    ~Stampe() override
    {
        Chiudi();
        main::RegistraStampeVeloci(nullptr);
    }

    // Answers the print chooser with the kind (noting the kinds it offered), the folder dialog
    // with a cancel (the start folder stays) and the Word/PDF question with PDF.
    std::unique_ptr<QTimer> Rispondi(int tipo)
    {
        return QuandoModale([this, tipo](QWidget *w) {
            if (w->property("rispostoStampe").toBool())
                return;
            w->setProperty("rispostoStampe", true);
            if (auto *scelta = qobject_cast<core::TF_Seleziona *>(w)) {
                QListWidget *elenco = scelta->ui.LB_Elenco;
                QSet<int> tipi;
                for (int i = 0; i < elenco->count(); ++i) {
                    tipi.insert(elenco->item(i)->data(Qt::UserRole).toInt());
                    if (elenco->item(i)->data(Qt::UserRole).toInt() == tipo)
                        elenco->setCurrentRow(i);
                }
                offerti.append(tipi);
                scelta->ui.PSB_Salva->click();
            } else if (auto *cartella = qobject_cast<QFileDialog *>(w)) {
                dialoghi << u"cartella "_qs + cartella->windowTitle();
                cartella->reject();
            } else if (auto *domanda = qobject_cast<core::TF_DlgErrMsg *>(w)) {
                dialoghi << u"tipo stampa"_qs;
                for (QToolButton *b : domanda->findChildren<QToolButton *>())
                    if (b->property("tag").toInt() == core::tsPdf)
                        b->click();
            }
        });
    }
    static QSet<int> Categoria(quint32 categorie)
    {
        QList<core::VoceTipoDocumento> voci;
        core::ElencaTipiDocumento(categorie, voci);
        QSet<int> tipi;
        for (const core::VoceTipoDocumento &v : voci)
            tipi.insert(v.tipo);
        return tipi;
    }

    // The smallest kind of the set whose dispatcher step is the one given, 0 when none is;
    // the inspection print is left out, as it asks its date first.
    static int PrimoConPasso(const QSet<int> &tipi, documents::PassoStampa passo)
    {
        QList<int> ordinati(tipi.cbegin(), tipi.cend());
        std::sort(ordinati.begin(), ordinati.end());
        for (int tipo : std::as_const(ordinati))
            if (tipo != 60 && documents::GetInstradamentoStampa(tipo).passo == passo)
                return tipo;
        return 0;
    }

    RegistratoreStampeVeloci veloci;
    QList<QSet<int>> offerti;
    QStringList dialoghi;
};

TEST_F(Stampe, QuickPrintsReachTheirRuns)
{
    Crea();
    Avvia(kAdmin);
    Seleziona(finestra->ASG_Dati, Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
    finestra->PSB_StampaFlashAzienda->click();
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    finestra->PSB_StampaVeloceDip->click();
    finestra->VaiAllaScheda(4);
    // Back on the selected visit the visit's quick print is enabled, and on a row change.
    EXPECT_TRUE(finestra->PSB_StampaFlashVisita->isEnabled());
    finestra->PSB_StampaFlashVisita->setEnabled(false);
    SelezionaVisita(12);
    EXPECT_TRUE(finestra->PSB_StampaFlashVisita->isEnabled());
    SelezionaVisita(13);
    finestra->PSB_StampaFlashVisita->click();
    finestra->PSB_StampaFlashVisita->setEnabled(false);
    finestra->AggiornaLista(4);
    EXPECT_TRUE(finestra->PSB_StampaFlashVisita->isEnabled());
    SelezionaVisita(11);
    finestra->PSB_StampaFlashVisita->click();
    // The audiometry of visit 13 is its own module visit; the medical visit of January 10 came
    // the day before it.
    EXPECT_EQ(veloci.chiamate, (QStringList{u"azienda 1"_qs, u"dipendente 1 1"_qs,
                                            u"visita 1 13 [2,1,19,20] %1"_qs.arg(Bit(5)),
                                            u"visita 1 11 [2,1] %1"_qs.arg(Bit(6))}));
}

TEST_F(Stampe, WithoutTheirRunTheQuickPrintsAreToCome)
{
    main::RegistraStampeVeloci(nullptr);
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    SelezionaVisita(11);
    for (QPushButton *p : {finestra->PSB_StampaFlashAzienda, finestra->PSB_StampaVeloceDip,
                           finestra->PSB_StampaFlashVisita}) {
        EXPECT_FALSE(p->isEnabled()) << p->objectName().toStdString();
        EXPECT_EQ(p->toolTip(), core::MessaggioFunzioneNonDisponibile);
    }
}

TEST_F(Stampe, CatalogPrintsOfTheTabsGoToTheDispatcher)
{
    Crea();
    Avvia(kAdmin);
    const QSet<int> aziende = Categoria(Bit(1));
    const int tipoAzienda = PrimoConPasso(aziende, documents::PassoStampa::Azienda);
    ASSERT_NE(tipoAzienda, 0);
    const QList<RegistratoreStampe::Chiamata> &stampe = finestre.stampe.stampe;
    {
        const auto t = Rispondi(tipoAzienda);
        Seleziona(finestra->ASG_Dati, Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
        finestra->PSB_StampaAzienda->click();
    }
    ASSERT_EQ(stampe.size(), 1);
    EXPECT_EQ(std::tuple(stampe[0].tipo, stampe[0].azienda), std::tuple(tipoAzienda, 1)) << "the company loaded";
    EXPECT_EQ(stampe[0].richiesta.griglia, finestra->ASG_Dati);
    ASSERT_EQ(offerti.size(), 1);
    EXPECT_EQ(offerti[0], aziende);

    // The visits: the categories of the visit's exam type; without a current visit nothing is
    // asked and nothing printed.
    VaiAlleVisite();
    const QSet<int> visita = Categoria(Bit(6));
    const int tipoVisita = PrimoConPasso(visita, documents::PassoStampa::Visita);
    ASSERT_NE(tipoVisita, 0);
    {
        const auto t = Rispondi(tipoVisita);
        SelezionaVisita(11);
        finestra->PSB_StampaVisita->click();
        ASSERT_EQ(stampe.size(), 2);
        EXPECT_EQ(std::tuple(stampe[1].tipo, stampe[1].visita), std::tuple(tipoVisita, 11)) << "the visit loaded";
        ASSERT_EQ(offerti.size(), 2);
        EXPECT_EQ(offerti[1], visita);
        finestra->ASG_DatiVisiteEsami->setCurrentIndex({});
        a.Messaggi().Pulisci();
        finestra->PSB_StampaVisita->click();
    }
    EXPECT_EQ(stampe.size(), 2);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(offerti.size(), 2);
}

TEST_F(Stampe, EmployeeTemplatePrintForSeveralEmployees)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    ASSERT_TRUE(Categoria(Bit(4)).contains(112));
    for (const char *codice : {"1", "2", "4"})
        finestra->ASG_DatiDipendenti->selectionModel()->select(
            finestra->Modello(3).index(Riga(3, QString::fromLatin1(codice)), 0),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Renamed elsewhere meanwhile: the printed rows are read again, the others not.
    altra->Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = NOM_DIP || ' BIS'"_qs);
    RegistratoreAperture aperture;
    {
        const auto t = Rispondi(112);
        finestra->PSB_StampaDipendente->click();
    }
    EXPECT_EQ(dialoghi, (QStringList{u"cartella Selezionare la cartella dove salvare i documenti"_qs, u"tipo stampa"_qs}));
    ASSERT_EQ(finestre.stampe.stampe.size(), 1);
    const documents::RichiestaStampaDocumento &r = finestre.stampe.stampe[0].richiesta;
    EXPECT_EQ(std::tuple(r.tipo, r.cartella, r.comePdf), std::tuple(112, core::GetCartellaDesktop(), true));
    EXPECT_EQ(r.griglia, finestra->ASG_DatiDipendenti);
    // Top to bottom, as the list shows them.
    EXPECT_EQ(r.dipendentiSelezionati, (QList<int>{4, 1, 2}));
    const services::TModelloGriglia &m = finestra->Modello(3);
    EXPECT_EQ(m.Testo(Riga(3, u"1"_qs), 1), u"ROSSI MARIO BIS"_qs);
    EXPECT_EQ(m.Testo(Riga(3, u"4"_qs), 1), u"GIALLI EVA BIS"_qs);
    EXPECT_EQ(m.Testo(Riga(3, u"3"_qs), 1), u"NERI LUCA"_qs);
    EXPECT_EQ(aperture.Percorsi(), QStringList{core::GetCartellaDesktop()});
}

} // namespace
