/*
 * Fills one FirmaRelazione from two sources, the installation's holder settings for the header and
 * the company record for the signing doctor.
 */
#include "reports/firmarelazione.h"

#include "core/files/impostazioni.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"

namespace vorkan::reports {

FirmaRelazione GetFirmaRelazione(records::TR_Azienda &azienda)
{
    FirmaRelazione f;
    const core::DatiIntestatario intestatario = core::GetDatiIntestatario(false);
    f.nomeDottore = core::InstallazionePiuDottori() ? intestatario.nome : core::TitolaDottore(intestatario.nome, 1);
    f.specializzazione = intestatario.qualifica;
    f.secondaRiga = intestatario.secondaRiga;
    // secondoNome and telefono are only here to receive what GetDatiDottore hands back; the
    // signature uses the name and the sex.
    QString secondoNome, telefono;
    int sesso = 0;
    // One doctor's installation signs as its owner, whose sex is not kept: "Dr. ".
    azienda.GetDatiDottore(f.nomeMedico, secondoNome, telefono, sesso);
    f.firma = core::CorreggiTitoloDottore(core::TitolaDottore(f.nomeMedico, sesso));
    return f;
}

} // namespace vorkan::reports
