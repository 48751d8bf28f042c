#pragma once

// Doubles of the windows still to come (main/finestredavenire.h): each installs itself while
// it lives and answers through the functions the test sets.

#include "forms/registry/f_reparto.h"
#include "main/finestredavenire.h"

#include <functional>

namespace vorkan::test {

// The move dialog with its department picker.
struct CambioDiProva final : main::CambioRepartoAzienda, forms::SceltaReparto {
    CambioDiProva()
    {
        main::RegistraCambioRepartoAzienda(this);
        forms::RegistraSceltaReparto(this);
    }
    ~CambioDiProva() override
    {
        main::RegistraCambioRepartoAzienda(nullptr);
        forms::RegistraSceltaReparto(nullptr);
    }
    std::function<bool(bool, bool, int, int &, int &)> uno;
    std::function<bool(bool, bool, const QList<int> &, int &, int &)> piu;
    std::function<bool(int, const QString &, const QString &, int &)> reparto;
    bool SpostaDipendente(bool mr, bool ma, int d, int &r, int &a) override { return uno && uno(mr, ma, d, r, a); }
    bool SpostaDipendenti(bool mr, bool ma, const QList<int> &d, int &r, int &a) override
    {
        return piu && piu(mr, ma, d, r, a);
    }
    bool Scegli(int a, const QString &t, const QString &e, int &r) override { return reparto && reparto(a, t, e, r); }
};

} // namespace vorkan::test
