/*
 * Brings the tables for companies, inspections and visits to their current layout, one group of
 * changes after another. The groups share two objects: the schema object tells what is missing,
 * and the context runs the statements, takes the progress marks and gathers the errors. Changes
 * depend on what the probes find, so a start on a current database has no layout left to alter.
 * Code that alters a table after a probe that found nothing missing must call Cambiata first, or
 * later probes would still answer from the catalogue as it was read.
 */
#include "core/base/date.h"
#include "services/bonifiche.h"
#include "shell/upgrade/passo_avvio.h"

namespace vorkan::shell {

namespace {

// A new column is NULL already: a fill with NULL would only rewrite every row.
void ServiziSopralluoghi(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    for (int i = 0; i < 2; ++i)
        ctx.Tempo(u"Prima di AZ_SERVIZI.FIRMA : "_qs);
    (void)s.AggiungiCampo(u"AZ_SERVIZI"_qs, u"FIRMA"_qs, u"VARCHAR(70)"_qs);
    // Inspections already stored get a deadline computed from their own date: a DAT_SOP of 10
    // March 2020 gives a DAT_SCA of 10 March 2021. A row without DAT_SOP stays NULL, since DATEADD
    // on NULL gives NULL.
    for (int i = 0; i < 2; ++i)
        ctx.Tempo(u"Prima di AZ_SOPRALLUOGHI.DAT_SCA : "_qs);
    (void)s.AggiungiCampo(u"AZ_SOPRALLUOGHI"_qs, u"DAT_SCA"_qs, u"DATE"_qs,
                          Riempimento::Coda(u"DATEADD(1 YEAR TO DAT_SOP)"_qs, u"ad un anno dal sopralluogo"_qs));
    ctx.Tempo(u"Prima di DVR AZIENDE: "_qs);
    (void)s.AggiungiCampo(kAziende, u"DVR"_qs, u"CHAR(1)"_qs);
}

// The last inspection deadline; the repair fills it for every company that lacks one.
void ScadenzaSopralluogo(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    const QString colonna = u"DAT_ULT_SCA_SOP"_qs;
    // Two roads lead to the repair: the column has just been added, so it is empty in all rows, or
    // it was there and at least one company has no real date in it. If the column could not be
    // added, the flag stays false and the repair is not tried on a column that does not exist.
    bool ripara = false;
    // MancaColonna is false for a missing table too, hence the separate EsisteTabella test before
    // the query names AZIENDE. The query counts both NULL and the zero date as lacking, and FIRST
    // 1 stops at the first such company, because one is enough to decide.
    if (s.MancaColonna(kAziende, colonna))
        ripara = ctx.AggiungiCampo(kAziende, colonna, u"DATE"_qs);
    else if (s.EsisteTabella(kAziende))
        ripara = ctx.ContaRighe(
                     core::ComandoSql::ConParametri(u"SELECT FIRST 1 COD_AZI FROM AZIENDE"
                                                    " WHERE DAT_ULT_SCA_SOP IS NULL OR DAT_ULT_SCA_SOP = ?"_qs,
                                                    {core::DataZero()}))
            > 0;
    if (!ripara)
        return;
    // The search for lacking dates is made again at each start, so a repair that fails or leaves a
    // company without a date is tried again next time. A failure here is only recorded; the items
    // that follow still run.
    const services::EsitoBonifica esito = services::BonificaDataScadenzaSopralluogo(&ctx.db());
    if (!esito.ok)
        ctx.AggiungiErrore(u"Errori occorsi durante l'aggiornamento del campo AZIENDE.DAT_ULT_SCA_SOP : "_qs,
                           esito.errore);
}

// The new columns come without a fill, so existing rows hold NULL in them. The widening of DIA_PRI
// from 100 to 255 characters keeps the stored text as it is.
void RadiazioniDiagnosi(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    for (int i = 0; i < 2; ++i)
        ctx.Tempo(u"Prima di VIS_RAD_ION.IRR_EXT_TIP : "_qs);
    (void)s.AggiungiCampi(u"VIS_RAD_ION"_qs,
                          {{u"IRR_EXT_TIP"_qs, u"CHAR(1)"_qs},
                           {u"ESP_PRE_RAI_TXT"_qs, u"BLOB"_qs},
                           {u"ESP_TRA_MED_TXT"_qs, u"BLOB"_qs},
                           {u"CON_ESP_ALT_DAT"_qs, u"BLOB"_qs},
                           {u"ALT_NOT"_qs, u"BLOB"_qs},
                           {u"NOT_IDO_RAD_ION"_qs, u"BLOB"_qs},
                           {u"DAT_GIU_RAD_ION"_qs, u"DATE"_qs},
                           {u"DAT_TRS_GIU_RAD_ION"_qs, u"DATE"_qs},
                           {u"MEZ_TRS_GIU_RAD_ION"_qs, u"VARCHAR(50)"_qs},
                           {u"PER_RIF"_qs, u"VARCHAR(50)"_qs}});
    for (int i = 0; i < 2; ++i)
        ctx.Tempo(u"Prima di VIS_DIA_PRI.DIA_PRI : "_qs);
    (void)s.AllargaVarchar(u"VIS_DIA_PRI"_qs, u"DIA_PRI"_qs, 100, 255);
}

// A table that already exists still has its indexes looked at, so one lost or never built is
// created here without touching the rows. In the two-column and three-column indexes the order
// counts: IDX_INVII_VELTRA_2 can serve a search by NOM_AZI alone, but not one by COD_FIS alone.
void PrimeTabelle(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di VIS_ACC_INT : "_qs);
    (void)s.CreaTabella(u"VIS_ACC_INT"_qs,
                        u"CREATE TABLE VIS_ACC_INT (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL,"
                        " COD_ACC_INT INTEGER NOT NULL)"_qs,
                        {{u"IDX_VIS_ACC_INT_1", u"COD_AZI, COD_VIS"}});
    ctx.Tempo(u"Prima di USER_AZI_OFFLINE : "_qs);
    (void)s.CreaTabella(u"USER_AZI_OFFLINE"_qs,
                        u"CREATE TABLE USER_AZI_OFFLINE (NOM_UTE VARCHAR(10) NOT NULL, COD_AZI INTEGER NOT NULL)"_qs,
                        {{u"IDX_USER_AZI_OFFLINE_1", u"NOM_UTE"}});
    ctx.Tempo(u"Prima di INVII_VELTRA : "_qs);
    (void)s.CreaTabella(
        u"INVII_VELTRA"_qs,
        u"CREATE TABLE INVII_VELTRA (DAT_INVIO DATE NOT NULL, ORA_INVIO CHAR(8) NOT NULL,"
        " NOM_AZI VARCHAR(60) NOT NULL, COD_FIS CHAR(16) NOT NULL, COGNOME VARCHAR(40) NOT NULL,"
        " NOME VARCHAR(39) NOT NULL, TIP_VIS VARCHAR(100) NOT NULL, DAT_VIS DATE NOT NULL,"
        " ESITO VARCHAR(50) NOT NULL, CAT_LIM1 VARCHAR(100), CAT_LIM2 VARCHAR(100),"
        " CAT_LIM3 VARCHAR(100), NOT_LIM BLOB, DAT_SCAD DATE)"_qs,
        {{u"IDX_INVII_VELTRA_1", u"DAT_INVIO"}, {u"IDX_INVII_VELTRA_2", u"NOM_AZI, COD_FIS, DAT_INVIO"}});
}

void Questionari(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    (void)s.AggiungiCampo(u"VISITE"_qs, u"DAT_EXP"_qs, u"DATE"_qs);
    ctx.Tempo(u"Prima di PER_EQUI, ecc VIS_VEST : "_qs);
    // The nine columns share one type, so they are gathered in a list and handed over in a single
    // call; a further one of the same type needs just its name in the loop.
    QList<CampoNuovo> vestibolare;
    for (const char16_t *c : {u"PER_EQUI", u"PE_IN_CA", u"PC_SC_SO", u"DIS_UDIT", u"VE_SO_OG", u"MO_CA_MP", u"DUR_VERT",
                              u"MAN_ROMB", u"PR_IN_NA"})
        vestibolare.append({QString::fromUtf16(c), u"VARCHAR(50)"_qs});
    (void)s.AggiungiCampi(u"VIS_VEST"_qs, vestibolare);
    ctx.Tempo(u"Prima di ASTIG, AMSLER VIS_QUE_VDT: "_qs);
    (void)s.AggiungiCampi(u"VIS_QUE_VDT"_qs, {{u"ASTIG"_qs, u"VARCHAR(255)"_qs}, {u"AMSLER"_qs, u"VARCHAR(255)"_qs}});
    ctx.Tempo(u"Prima di TP_MDL4, TP_MDL5 AZIENDE: "_qs);
    // The first element is spelled out as a std::pair because the list takes its element type from
    // it; bare braces alone would give the compiler nothing to deduce.
    for (const auto &[c, tipo] : {std::pair{u"MED_LA4", u"VARCHAR(70)"},
                                  {u"TP_MDL4", u"CHAR(1)"},
                                  {u"FR_MDL4", u"CHAR(1)"},
                                  {u"MED_LA5", u"VARCHAR(70)"},
                                  {u"TP_MDL5", u"CHAR(1)"},
                                  {u"FR_MDL5", u"CHAR(1)"}})
        (void)s.AggiungiCampo(kAziende, QString::fromUtf16(c), QString::fromUtf16(tipo));
}

// The change marks by which the export finds what changed; the date column of a table
// comes before its time column, so the two-column index finds both.
void MarcheModifica(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    // One row stands for one column and its index: sigla goes into the index name, and ora picks
    // the time column instead of the date column.
    struct Marca {
        const char16_t *tabella;
        const char16_t *sigla;
        bool ora;
    };
    static const Marca kMarche[] = {
        {u"AZIENDE", u"AZI", false},    {u"AZIENDE", u"AZI", true}, {u"REPARTI", u"REP", false},
        {u"DIPENDENTI", u"DIP", false}, {u"VISITE", u"VIS", false}, {u"REPARTI", u"REP", true},
        {u"DIPENDENTI", u"DIP", true},  {u"VISITE", u"VIS", true},
    };
    for (const Marca &m : kMarche) {
        const QString tabella = QString::fromUtf16(m.tabella);
        const QString colonna = m.ora ? u"LAST_MODIFIED_HOUR"_qs : u"LAST_MODIFIED"_qs;
        ctx.Tempo(u"Prima di "_qs + colonna + u' ' + tabella + u": "_qs);
        (void)s.AggiungiCampo(tabella, colonna, m.ora ? u"CHAR(12)"_qs : u"DATE"_qs);
        // For DIPENDENTI with ora false this gives I_DIP_LAST_MODIFIED_1 on LAST_MODIFIED; with
        // ora true, I_DIP_LAST_MODIFIED_2 on both columns.
        const QString indice = u"I_"_qs + QString::fromUtf16(m.sigla) + u"_LAST_MODIFIED_"_qs + (m.ora ? u'2' : u'1');
        // The index is probed apart from the column, so it is also built where an earlier start
        // added the column but not the index. For a missing table the probe is false and nothing
        // is attempted.
        if (s.MancaIndice(tabella, indice))
            (void)ctx.CreaIndice(tabella, indice, m.ora ? u"LAST_MODIFIED, LAST_MODIFIED_HOUR"_qs : u"LAST_MODIFIED"_qs,
                                 false, {});
    }
}

void ColonneAziendeVisite(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di NASCOSTA AZIENDE: "_qs);
    // Without the EsisteTabella test a missing table would look like one that still has the
    // column, and the DROP would be sent. The probes found the column present, so nothing has yet
    // marked the table as changing: Cambiata does it before the ALTER.
    if (s.EsisteTabella(kAziende) && !s.MancaColonna(kAziende, u"NASCOSTA"_qs)) {
        s.Cambiata(kAziende);
        (void)ctx.Esegui(u"ALTER TABLE AZIENDE DROP NASCOSTA"_qs,
                         u"Errori occorsi durante il drop del campo AZIENDE.NASCOSTA : "_qs);
    }
    // Only a width of exactly 50 is widened. A missing column or another type reports 0 and a
    // widened one 100, so both are passed over. The context is called directly because a failure
    // here must write its line, which AllargaVarchar does not do.
    if (s.LunghezzaVarchar(kAziende, u"EMAIL"_qs) == 50) {
        s.Cambiata(kAziende);
        (void)ctx.AllargaCampo(kAziende, u"EMAIL"_qs, 50, 100,
                               u"Errori occorsi durante l'ampliamento del campo AZIENDE.EMAIL : "_qs);
    }
    // Every visit there before the mark counts as closed.
    (void)s.AggiungiCampi(
        u"VISITE"_qs,
        {{u"APE_CHI"_qs, u"CHAR(1)"_qs,
          Riempimento::Riga(u"'C'"_qs, u"Errori occorsi durante l'aggiornamento del campo VISITE.APE_CHI a C : "_qs)},
         {u"DES_MAC"_qs, u"VARCHAR(100)"_qs}});
}

} // namespace

// The groups return nothing, so an error recorded in one does not hold back the next.
void AggiornamentoAvvio_Aziende(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    ServiziSopralluoghi(ctx, schema);
    ScadenzaSopralluogo(ctx, schema);
    RadiazioniDiagnosi(ctx, schema);
    PrimeTabelle(ctx, schema);
    Questionari(ctx, schema);
    MarcheModifica(ctx, schema);
    ColonneAziendeVisite(ctx, schema);
}

} // namespace vorkan::shell
