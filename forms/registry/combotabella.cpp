/*
 * Fills combo boxes from the code tables, reads the chosen code back and selects entries by code
 * or by text. Filling leaves nothing selected, so a selection has to be made afterwards.
 * CodiceCombo answers 0 for no valid choice.
 */
#include "forms/registry/combotabella.h"

#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/f_tabelle.h"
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

void RiempiCombiDaTabelle(const std::vector<std::pair<QComboBox *, int>> &liste, const core::TRL_Tabelle &voci)
{
    // Emptied first, so that filling the same combos again does not double their entries.
    for (const auto &[combo, tipo] : liste)
        combo->clear();
    for (int i = 0; i < voci.Conta(); ++i) {
        const core::TR_Tabelle &v = *voci.Elemento(i);
        // One pass over the entries serves all combos, and two combos listed with the same type
        // both get the entry.
        for (const auto &[combo, tipo] : liste)
            if (tipo == v.GetTipoTabella())
                combo->addItem(v.GetDESCRIZ(), v.GetCODICE());
    }
    // Qt selects the first item added to an empty combo, so this must follow the filling.
    for (const auto &[combo, tipo] : liste)
        combo->setCurrentIndex(-1);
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

std::optional<VoceNuova> NuovaVoceTabella(int tipo, core::Database *db)
{
    core::TR_Tabelle voce(core::tstrInsert, tipo, db);
    quint8 tipoTesto = 1;
    // The dialog works on the local record, whose code and description are read only after
    // confirmation.
    if (core::ModificaTabella(voce, tipoTesto) != core::EsitoDialogo::Confermato)
        return std::nullopt;
    return VoceNuova{voce.GetCODICE(), voce.GetDESCRIZ()};
}

bool SelezionaTestoCombo(QComboBox *combo, const QString &descrizione)
{
    // The department's job roles carry the mark before their description.
    int indice = combo->findText(descrizione, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    // The unmarked text is tried first. "Autista" then also finds "(*) Autista", but not
    // "autista", as case counts. When neither is found the selection stays as it was.
    if (indice < 0)
        indice = combo->findText(u"(*) "_qs + descrizione, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (indice < 0)
        return false;
    combo->setCurrentIndex(indice);
    return true;
}

} // namespace vorkan::forms
