#include "shell/upgrade/indici_visita.h"

#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

const std::array<IndiceVisita, 22> IndiciPerVisita = {{
    {u"VIS_ALLERGIE", u"IDX_VIS_ALL_ON_COD_VIS"},     {u"VIS_ANAM_FAM", u"IDX_VIS_ANF_ON_COD_VIS"},
    {u"VIS_ANAM_PAT", u"IDX_VIS_ANP_ON_COD_VIS"},     {u"VIS_ANAM_PER", u"IDX_VIS_ANE_ON_COD_VIS"},
    {u"VIS_AUDIO", u"IDX_VIS_AUD_ON_COD_VIS"},        {u"VIS_AUDIT", u"IDX_VIS_AUT_ON_COD_VIS"},
    {u"VIS_CANCEROGENI", u"IDX_VIS_CAN_ON_COD_VIS"},  {u"VIS_INFORTUNI", u"IDX_VIS_INF_ON_COD_VIS"},
    {u"VIS_INVALIDITA", u"IDX_VIS_INV_ON_COD_VIS"},   {u"VIS_LAV_PREC", u"IDX_VIS_LVP_ON_COD_VIS"},
    {u"VIS_MAL_PRO", u"IDX_VIS_MLP_ON_COD_VIS"},      {u"VIS_NORMOPATOLOGIE", u"IDX_VIS_NOR_ON_COD_VIS"},
    {u"VIS_PRG_SRV_SAN", u"IDX_VIS_PSS_ON_COD_VIS"},  {u"VIS_PROTEZIONI", u"IDX_VIS_PRO_ON_COD_VIS"},
    {u"VIS_RACHIDE", u"IDX_VIS_RACHIDE_1"},           {u"VIS_RISCHI", u"IDX_VIS_RIS_ON_COD_VIS"},
    {u"VIS_SOST_STUP", u"IDX_VIS_SST_ON_COD_VIS"},    {u"VIS_SPIRO", u"IDX_VIS_SPI_ON_COD_VIS"},
    {u"VIS_TEST_DROGHE", u"IDX_VIS_TDR_ON_COD_VIS"},  {u"VIS_TITMUS", u"IDX_VIS_TIT_ON_COD_VIS"},
    {u"VIS_VACCINAZIONI", u"IDX_VIS_VAC_ON_COD_VIS"}, {u"VIS_VISIOTEST", u"IDX_VIS_VIS_ON_COD_VIS"},
}};

void CreaIndiciPerVisita(ContestoAggiornamento &ctx)
{
    // A table that a later step creates is skipped here, not reported: that step makes
    // the index with the table.
    for (const IndiceVisita &voce : IndiciPerVisita) {
        const QString indice = QString::fromUtf16(voce.indice);
        (void)ctx.CreaIndice(QString::fromUtf16(voce.tabella), indice, u"COD_VIS"_qs, false,
                             u"Errori occorsi durante la creazione dell'indice "_qs + indice + u" : "_qs);
    }
}

} // namespace vorkan::shell
