/*
 * Keeps the installed scan implementation and runs a scan for a documents grid. ScansionaInGriglia
 * looks in turn for an implementation, a scanner name and the owner's folder, and stops at the
 * first one missing; then it hands folder and settings on and reloads the grid.
 */
#include "forms/registry/scansionedocumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::forms {

namespace {
ScansioneDocumenti *g_scansione = nullptr;
}

void RegistraScansioneDocumenti(ScansioneDocumenti *implementazione) { g_scansione = implementazione; }

ScansioneDocumenti *GetScansioneDocumenti() { return g_scansione; }

void ScansionaInGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia)
{
    using records::PersonalizzazioneCorrente;
    using records::TR_Personalizzazioni;
    ScansioneDocumenti *scansione = GetScansioneDocumenti();
    if (!scansione)
        return;
    const QString scanner = PersonalizzazioneCorrente(&TR_Personalizzazioni::GetSCANNER_NAME);
    // Trimmed for the test alone: a name of blanks counts as none, while the scan gets the name as
    // stored.
    if (scanner.trimmed().isEmpty()) {
        core::Informa(u"Impostare lo scanner in Utilità -> Personalizzazioni."_qs);
        return;
    }
    const std::optional<QString> cartella = core::CercaCartellaArchivio(griglia.GetProprietario(),
                                                                        griglia.GetDatabase());
    if (!cartella)
        return;
    // The dialog flag stands between the two resolutions; bool and int convert silently, so
    // swapped arguments would still compile.
    scansione->ScansionaDocumento(finestra, *cartella, scanner,
                                  PersonalizzazioneCorrente(&TR_Personalizzazioni::GetSCANNER_DPIX),
                                  PersonalizzazioneCorrente(&TR_Personalizzazioni::GetSCANNER_DIALOG),
                                  PersonalizzazioneCorrente(&TR_Personalizzazioni::GetSCANNER_DPIY));
    griglia.CaricaGrigliaDocumenti();
}

} // namespace vorkan::forms
