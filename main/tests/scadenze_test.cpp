#include "billing/widgets/f_gestionecontrollofatture.h"
#include "core/ui/f_seleziona.h"
#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "shell/start/tests/ambienteavvio.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Picks the deadline kind of that text in the chooser, then runs dopo on what follows.
void ScegliTipo(const QString &tipo, std::function<void()> dopo = {})
{
    AlProssimoDialogo<core::TF_Seleziona>([tipo, dopo](core::TF_Seleziona *d) {
        const auto voci = d->ui.LB_Elenco->findItems(tipo, Qt::MatchExactly);
        ASSERT_EQ(voci.size(), 1) << tipo.toStdString();
        d->ui.LB_Elenco->setCurrentItem(voci.front());
        if (dopo)
            QTimer::singleShot(0, dopo);
        d->ui.PSB_Salva->click();
    });
}

TEST_F(Comandi, TheDeadlineCommandOpensTheVisitDeadlines)
{
    Crea();
    Avvia(kAdmin);
    bool aperta = false;
    ScegliTipo(u"Visite"_qs, [&] {
        AlProssimoDialogo<reports::TF_ScadenzeVisite>([&](reports::TF_ScadenzeVisite *f) {
            aperta = true;
            f->findChild<QToolButton *>(u"PSB_Esci"_qs)->click();
        });
    });
    finestra->PSB_Scadenze->click();
    EXPECT_TRUE(aperta);

    bool pagamenti = false;
    ScegliTipo(u"Pagamenti fatture"_qs, [&] {
        AlProssimoDialogo<billing::TF_GestioneControlloFatture>([&](billing::TF_GestioneControlloFatture *f) {
            pagamenti = true;
            f->reject();
        });
    });
    finestra->PSB_Scadenze->click();
    EXPECT_TRUE(pagamenti);

    a.Messaggi().Pulisci();
    ScegliTipo(u"Sopralluoghi"_qs);
    finestra->PSB_Scadenze->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Funzione non ancora disponibile"_qs});
}

} // namespace
