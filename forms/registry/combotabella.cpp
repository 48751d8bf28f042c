#include "forms/registry/combotabella.h"

#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/aiutiinput.h"
#include "forms/registry/dialogoconferma.h"

#include <QComboBox>

namespace vorkan::forms {

void RiempiComboTabella(QComboBox *combo, int tipo, core::Database *db, const std::optional<QStringList> &marcati)
{
    core::TRL_Tabelle lista(tipo, db);
    const core::Esito e = core::CaricaComponente(lista, combo, marcati);
    combo->setCurrentIndex(-1);
    if (!e.ok)
        MostraErroreLettura(e.dettagli);
}

void SelezionaComboTabella(QComboBox *combo, int tipo, int codice, core::Database *db)
{
    core::TRL_Tabelle lista(tipo, db);
    const core::Esito e = core::SelezionaCodice(combo, lista, codice);
    if (!e.ok)
        MostraErroreLettura(e.dettagli);
}

int CodiceCombo(const QComboBox *combo)
{
    // An editable combo may hold a text that is no entry of its list.
    if (combo->currentIndex() < 0 || combo->currentText() != combo->itemText(combo->currentIndex()))
        return 0;
    return core::GetOggettoSelezionato(combo).toInt();
}

} // namespace vorkan::forms
