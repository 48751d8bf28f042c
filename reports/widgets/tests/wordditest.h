#pragma once

#include "core/files/cartelle.h"
#include "tests/support/cartelladati.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"

namespace vorkan::test {

// An installation whose base document is the test letter, with Word as the office suite:
// the windows that open their grid in Word write their DOCX in its temporary folder.
struct WordDiProva {
    WordDiProva()
    {
        inst.ImpostaRoot(inst.Cartella());
        InstallazioneDiProva::ScriviFile(
            core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
            InstallazioneDiProva::LeggiFile(vorkan::test::CartellaDati() + u"/lettera.docx"_qs));
        personalizzazioni.TIPO_OFFICE = 1;
    }
    InstallazioneDiProva inst;
    PersonalizzazioniDiProva personalizzazioni;
};

} // namespace vorkan::test
