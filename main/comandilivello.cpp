/*
 * Turns the level of the loaded list and the installation's switches into a table of button names,
 * each with its shown flag. It touches no widget and remembers nothing between calls, so the
 * caller applies the table and asks again when the level changes.
 */
#include "main/comandilivello.h"

#include "core/base/interruttori.h"

namespace vorkan::main {

using namespace core;

QList<VisibilitaComando> ComandiLivello(const StatoComandiLivello &s)
{
    // Only the rows built from this flag follow the level; the others give the same answer on
    // every list.
    const bool dipendenti = s.livello == 3;
    const bool corvasi = IsClienteCorvasi();
    const bool xmlDipendenti = dipendenti && (IsClienteTosvaniCognome() || IsClienteSanDalmiro());
    const bool esportaVisite = IsClienteEsportazioneVisite() || IsClienteVernaquaStudio1() || IsClienteVernaquaStudio2()
        || IsClienteVernaquaStudio3() || IsClienteVernaquaStudio4() || IsClienteVarianteEsportazione()
        || IsClienteQuarzi();
    // Hidden buttons are listed too, with false, so applying the table can also hide a button
    // shown earlier. Example: at level 3 with studioPiuDottori false, PSB_EsportaDipReparto still
    // shows if corvasi is true; at level 4 it is hidden either way.
    return {
        {u"PSB_EsportaDipReparto"_qs, dipendenti && (s.studioPiuDottori || corvasi)},
        {u"PSB_EsportaDipendentiXml"_qs, xmlDipendenti},
        {u"PSB_ImportaDipendentiXml"_qs, xmlDipendenti},
        {u"PSB_EsportaDipendentiXls"_qs, corvasi},
        {u"PSB_CopiaVisita"_qs, corvasi},
        {u"PSB_IncollaVisita"_qs, corvasi},
        {u"PSB_AggiornaAzienda"_qs, s.installazioneRete},
        {u"PSB_AggiornaReparto"_qs, s.installazioneRete},
        {u"PSB_AggiornaDipendente"_qs, s.installazioneRete},
        {u"PSB_AggiornaVisita"_qs, s.installazioneRete},
        {u"PSB_StampaQuelm"_qs, IsClienteBortavia()},
        {u"PSB_ImpAbbottDrugTest"_qs, IsClienteBortavia()},
        {u"PSB_UploadVisite"_qs, s.terminalServer},
        {u"PSB_EsportaVisite"_qs, esportaVisite},
        {u"PSB_ImportaVisiteVernaqua"_qs, IsClienteVernaqua(false)},
        {u"PSB_StampaDipZoltera"_qs, IsClienteOspedale()},
    };
}

} // namespace vorkan::main
