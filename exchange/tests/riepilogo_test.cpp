#include "exchange/riepilogo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using R = RiepilogoImportazione;

TEST(Riepilogo, DetailTextHasASectionPerListWithLines)
{
    R r;
    r.Aggiungi(R::Aziende, R::Inserite, u"Alfa S.p.A."_qs);
    r.Aggiungi(R::Aziende, R::Inserite, u"Beta S.r.l."_qs);
    r.Aggiungi(R::Dipendenti, R::Aggiornate, u"Rossi Mario"_qs);
    r.Aggiungi(R::Visite, R::InConflitto, u"Rossi Mario 07/03/2024"_qs);
    r.Aggiungi(R::Reparti, R::InConflitto, u"Officina"_qs);
    EXPECT_EQ(r.Conta(R::Aziende, R::Inserite), 2);
    EXPECT_EQ(r.Conta(R::Dipendenti, R::Aggiornate), 1);
    EXPECT_EQ(r.Conta(R::Reparti, R::Aggiornate), 0);

    const QString base = u"Nuove Aziende inserite\r\nAlfa S.p.A.\r\nBeta S.r.l.\r\n"
                         "Dipendenti aggiornati\r\nRossi Mario\r\n"_qs;
    EXPECT_EQ(ComponiResoconto(r, false), base);
    EXPECT_EQ(ComponiResoconto(r, true), u"Nuove Aziende inserite\r\nAlfa S.p.A.\r\nBeta S.r.l.\r\n"
                                         "Reparti in CONFLITTO\r\nOfficina\r\n"
                                         "Dipendenti aggiornati\r\nRossi Mario\r\n"
                                         "Visite in CONFLITTO\r\nRossi Mario 07/03/2024\r\n"_qs);

    r.Azzera();
    EXPECT_EQ(r.Conta(R::Aziende, R::Inserite), 0);
    EXPECT_TRUE(r.Righe(R::Aziende, R::Inserite).isEmpty());
    EXPECT_EQ(ComponiResoconto(r, true), QString());
}
