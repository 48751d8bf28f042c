#include "main/f_main.h"
#include "main/f_modulisticapersonale.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"

#include <QLabel>
#include <QPushButton>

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

} // namespace
