#pragma once

// The logged-in user's visit visibility for one test, given back (every visit) at its end.

#include "core/filters/visibilitavisite.h"

namespace vorkan::test {

struct VisibilitaDiProva {
    explicit VisibilitaDiProva(const core::VisibilitaVisite &visibilita)
    {
        core::SetVisibilitaUtenteCorrente(visibilita);
    }
    ~VisibilitaDiProva() { core::SetVisibilitaUtenteCorrente(core::VisibilitaVisite::Tutte()); }
    VisibilitaDiProva(const VisibilitaDiProva &) = delete;
    VisibilitaDiProva &operator=(const VisibilitaDiProva &) = delete;
};

// As the doctor user of that name sees them.
struct ComeDottore : VisibilitaDiProva {
    explicit ComeDottore(const QString &dottore)
        : VisibilitaDiProva(core::VisibilitaVisite::DelDottore(dottore))
    { }
};

} // namespace vorkan::test
