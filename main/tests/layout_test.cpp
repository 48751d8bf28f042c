#include "main/f_main.h"
#include "main/f_modulisticapersonale.h"
#include "main/tests/finestramain.h"

#include "core/base/globali.h"
#include "core/ui/custodegeometrie.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

using namespace vorkan;
using vorkan::test::VarianteFinestra;

namespace {

// The main window before and after the login.
TEST(LayoutMain, Finestre)
{
    test::AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {test::Utente(u"ADMIN"_qs, u"Segreta1!"_qs)}, {}, u"01/06/2025 18:30:00"_qs);
    const QList<VarianteFinestra> varianti = {
        {u"F_Main all'avvio"_qs, [] { return std::make_shared<main::TF_Main>(); }},
        {u"F_Main dopo l'accesso"_qs,
         [] {
             auto f = std::make_shared<main::TF_Main>();
             test::Controllo<QPushButton>(*f, u"PSB_ImportExport"_qs)->show();
             test::Controllo<QLabel>(*f, u"L_Stato"_qs)->setText(u"Utente: ADMIN"_qs);
             return f;
         }},
        {u"Modulistica personale"_qs, [] { return std::make_shared<main::TF_ModulisticaPersonale>(); }},
        {u"Modulistica personale, descrizione"_qs,
         [] { return std::make_shared<main::TF_ModulisticaPersonaleSingolo>(1, u"modulo.docx"_qs, QString()); }},
    };
    test::ControllaVarianti(varianti);
}

// The window came up at 900 wide and its layout grew it to fit the companies' buttons only once
// it was on screen; on the X server a restored place then took it back to 900, "Esporta Doc."
// and "Importa Doc." cut. It must be made at the size its layout needs, and come back so from
// a restart, also over the narrower geometry such a run saved.
TEST_F(Comandi, OpensAndComesBackAtTheWidthItsButtonsNeed)
{
    core::CustodeGeometrie custode;
    qApp->installEventFilter(&custode);
    Crea();
    const QStringList avvii = {u"primo avvio"_qs, u"riavvio"_qs, u"riavvio dopo una finestra stretta"_qs};
    for (const QString &avvio : avvii) {
        SCOPED_TRACE(avvio.toStdString());
        Chiudi();
        if (avvio == avvii.last()) {
            core::UtenteCorrente = kAdmin.nome;
            QWidget stretta;
            stretta.setObjectName(u"F_Main"_qs);
            stretta.resize(900, 600);
            stretta.show();
            stretta.close();
        }
        finestre.Registra();
        finestra = std::make_unique<main::TF_Main>();
        AvviaCome(*finestra, kAdmin.nome, u"Studio"_qs, kAdmin.dottore);
        ASSERT_TRUE(shell::ProgrammaAvviato);
        const QSize minimo = finestra->minimumSizeHint();
        if (minimo.width() + 16 > finestra->screen()->availableGeometry().width()) {
            qApp->removeEventFilter(&custode);
            GTEST_SKIP() << "a screen narrower than the window's buttons";
        }
        EXPECT_GE(finestra->width(), minimo.width()) << "made narrower than its layout";
        EXPECT_TRUE(test::LayoutCorretto(finestra.get()));
        EXPECT_GE(finestra->width(), finestra->minimumSizeHint().width());
        EXPECT_TRUE(finestra->screen()->availableGeometry().contains(finestra->frameGeometry()));
    }
    Chiudi();
    qApp->removeEventFilter(&custode);
}

} // namespace
