/*
 * Brings the database to schema 1.2.1 by sending one change after another through the shared
 * context. The main routine goes on whatever a change returns, so a failed column does not hold
 * back the ones after it. Two date columns also need values worked out from rows already stored,
 * and the yearly counts need a different unique key. These go through helpers that do look at the
 * result of each change before taking the next one.
 */
#include "shell/upgrade/passo_1_2_1.h"

#include "services/bonifiche.h"
#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

namespace {

// Shared by REP_MAN_RIS and DIP_RIS, so that the five columns keep the same types and widths in
// both tables. VAL_RIS is text of up to 10 characters, while VAL_TEM is a number.
const QString kMisure =
    u"UMI_RIS SMALLINT, VAL_RIS VARCHAR(10), UMI_TEM SMALLINT, VAL_TEM SMALLINT, NOT_RIS VARCHAR(255)"_qs;

// A derived date column: when it is added now, the repair computes it over the whole
// database.
void ColonnaCalcolata(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna,
                      services::EsitoBonifica (*bonifica)(core::Database *))
{
    // A column that was not added now ends the work here, so later starts do not recompute the
    // dates over the whole database.
    if (!ctx.AggiungiCampo(tabella, colonna, u"DATE"_qs))
        return;
    // The repair reports success and error text in one value. Both go into the note, labelled for
    // example "VISITE.DAT_SCAD", so a failed computation can be told from a failed column.
    const services::EsitoBonifica esito = bonifica(&ctx.db());
    NotaBonifica(ctx, tabella + u'.' + colonna, esito.ok, esito.errore);
}

// The unique index doubles as the mark that the key change is complete: once it exists, nothing
// below the check runs again.
void ChiaveNumeroDipendenti(ContestoAggiornamento &ctx)
{
    const QString t = u"AZ_NR_DIP"_qs;
    const QString indice = u"IDX_AZ_NR_DIP_1"_qs;
    (void)ctx.AggiungiCampo(t, u"COD_STAB"_qs, u"INTEGER"_qs);
    // The counts per site need a key with the site; a start that stopped half way (column
    // added, key not yet replaced) finishes here.
    if (ctx.MancaColonna(t, u"COD_STAB"_qs) || !ctx.MancaIndice(t, indice))
        return;
    // The old key has to go before the wider one is useful. With the site included, (7, 2012, 1)
    // and (7, 2012, 2) are two valid rows for one company and year. If the drop fails, the index
    // is not attempted.
    if (!ctx.EliminaChiavePrimaria(t))
        return;
    (void)ctx.CreaIndice(
        t, indice, u"COD_AZI, ANNO, COD_STAB"_qs, true,
        u"Errori occorsi durante la creazione della chiave unica IDX_AZ_NR_DIP_1 sulla tabella AZ_NR_DIP : "_qs);
}

} // namespace

void Aggiornamento_1_2_1(ContestoAggiornamento &ctx)
{
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"PDF_COSMED"_qs, u"VARCHAR(1)"_qs, Riempimento::Muto(u"'S'"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"LAV_PREC_DESCRIZ"_qs, u"VARCHAR(1)"_qs, Riempimento::Muto(u"'N'"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"STM_SOPR_PROTOTIPO"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Muto(u"'N'"_qs));
    (void)ctx.AggiungiCampo(u"UTENTI"_qs, u"NOM_DOT"_qs, u"VARCHAR(100)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad NULL"_qs));
    (void)ctx.AggiungiCampo(u"TABELLE"_qs, u"COD_RIS_89_99"_qs, u"INTEGER"_qs, Riempimento::Coda(u"'0'"_qs, u"a 0"_qs));
    (void)AggiungiCampiMancanti(ctx, u"REP_MAN_RIS"_qs, CampiDa(kMisure),
                                u"Errori occorsi durante la creazione del campo REP_MAN_RIS.UMI_RIS ed altri : "_qs);
    (void)AggiungiCampiMancanti(ctx, u"DIP_RIS"_qs, CampiDa(kMisure),
                                u"Errori occorsi durante la creazione del campo DIP_RIS.UMI_RIS ed altri : "_qs);
    (void)ctx.AggiungiCampo(u"VIS_LAV_PREC"_qs, u"DESCRIZ"_qs, u"BLOB"_qs);
    (void)ctx.AllargaCampo(u"TABELLE"_qs, u"DESCRIZ"_qs, 100, 255,
                           u"Errori occorsi durante la creazione del campo TABELLE.DESCRIZ da 255 caratteri : "_qs);
    (void)ctx.CreaTabella(
        u"DEF_ANAM_PER"_qs,
        u"CREATE TABLE DEF_ANAM_PER (CON_GEN INTEGER, STR_SCH INTEGER, PARTO INTEGER, SVI_PSI INTEGER,"
        u" ATT_FIS INTEGER, FOR_MAN INTEGER, DIGEST INTEGER, CAFFE INTEGER, BEVIT INTEGER, FUMAT INTEGER,"
        u" ALV_REG INTEGER, GRUPPO INTEGER, RH INTEGER, AVIS VARCHAR(1), DIU_REG INTEGER, SONNO INTEGER,"
        u" USO_FAR INTEGER, MENAR INTEGER, MENOP INTEGER, ABORT_S INTEGER, ABORT_V INTEGER, MESTR INTEGER,"
        u" GRAVI INTEGER, CONTR INTEGER)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"ULT_USC"_qs, u"VARCHAR(19)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"VIS_MED_PER_IDO_MAN"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Muto(u"'S'"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"APER_SCADENZE"_qs, u"INTEGER"_qs, Riempimento::Muto(u"-1"_qs));
    ColonnaCalcolata(ctx, u"VISITE"_qs, u"DAT_SCAD"_qs, &services::BonificaDataScadenzaVisite);
    ColonnaCalcolata(ctx, u"AZIENDE"_qs, u"DAT_ULT_VIS"_qs, &services::BonificaDataUltimaVisitaAziende);
    ChiaveNumeroDipendenti(ctx);
}

} // namespace vorkan::shell
