#include "shell/start/f_aggiornapassword.h"
#include "shell/start/f_login.h"
#include "shell/start/f_mainremote.h"
#include "shell/start/f_nuovoarchivio.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controllolayout.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using vorkan::test::VarianteFinestra;

namespace {

// The windows of the start-up in the variants the start-up leaves them in.
TEST(LayoutAvvio, Finestre)
{
    test::AmbienteAvvio a;
    a.CreaArchivio(u"Studio.fdb"_qs, {test::Utente(u"ADMIN"_qs, u"Segreta1!"_qs)}, {}, u"01/06/2025 18:30:00"_qs);
    const QList<VarianteFinestra> varianti = {
        {u"F_MainRemote"_qs, [] { return std::make_shared<shell::TF_MainRemote>(nullptr); }},
        {u"F_Login"_qs,
         [] {
             auto f = std::make_shared<shell::TF_Login>();
             f->CaricaDatabase();
             return f;
         }},
        {u"F_AggiornaPassword"_qs, [] { return std::make_shared<shell::TF_AggiornaPassword>(u"ADMIN"_qs); }},
        {u"F_NuovoArchivio"_qs, [] { return std::make_shared<shell::TF_NuovoArchivio>(); }},
    };
    test::ControllaVarianti(varianti);
}

} // namespace
