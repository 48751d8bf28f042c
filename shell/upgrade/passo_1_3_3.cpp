/*
 * Brings the schema up to step 1.3.3 by adding columns, widening two short ones and creating four
 * tables and an index. Aggiornamento_1_3_3 runs the helpers one after another on the same
 * ContestoAggiornamento, which carries the database and gathers the error lines. Results are
 * mostly discarded, so an item that reports failure through its return value does not stop those
 * after it. The result is used only where follow-up work must happen just for something created
 * now: the AUDIO flags and the index of VIS_QUE_NOT. Order matters for VIS_QUE_NOT, which is
 * created before its later columns are added.
 */
#include "shell/upgrade/passo_1_3_3.h"

#include "core/db/catalogo.h"
#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

namespace {

const QString kTabelle = u"TABELLE"_qs;
// Kept in one place because Fatturazione adds this same pair of columns to three tables, whose
// definitions must stay equal.
const QString kFattura = u"NUM_FAT VARCHAR(10), ANN_FAT SMALLINT"_qs;

// The first argument of each fill is an SQL literal, so text carries its own quotes ('S', 'N')
// while the INTEGER column takes a bare -1.
void Impostazioni_1_3_3(ContestoAggiornamento &ctx)
{
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"REL_SAN_GRID"_qs, u"CHAR(1)"_qs,
                            Riempimento::Coda(u"'S'"_qs, u"a S"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"BACK_SOLO_DOC_AZI"_qs, u"CHAR(1)"_qs,
                            Riempimento::Coda(u"'N'"_qs, u"a N"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"RIS_DEFAULT_AUSP"_qs, u"INTEGER"_qs,
                            Riempimento::Coda(u"-1"_qs, u"a -1"_qs));
}

void FlagEsami_1_3_3(ContestoAggiornamento &ctx)
{
    // All three flags start at 'N'. For AUDIO the UPDATE below then raises the matching rows to
    // 'S': in the ESAMI rows a description such as "Audiometria tonale" matches, because UPPER
    // removes the difference in case, while "Visita audiometria" does not, because the pattern is
    // anchored at the start.
    const Riempimento n = Riempimento::Coda(u"'N'"_qs, u"ad N"_qs);
    (void)ctx.AggiungiCampo(kTabelle, u"QUEMUSSCH"_qs, u"VARCHAR(1)"_qs, n);
    // Only a column added now is set from the descriptions; later choices are the user's.
    if (ctx.AggiungiCampo(kTabelle, u"AUDIO"_qs, u"VARCHAR(1)"_qs, n))
        (void)ctx.Esegui(
            u"UPDATE TABELLE SET AUDIO = 'S' WHERE TABELLA = 'ESAMI' AND UPPER(DESCRIZ) LIKE 'AUDIOMETRIA%'"_qs,
            u"Errori occorsi durante impostazione campo TABELLE.AUDIO ad S dove tabella = ESAMI e descriz"
            u" like AUDIOMETRIA% : "_qs);
    (void)ctx.AggiungiCampo(kTabelle, u"QUELAVNOT"_qs, u"VARCHAR(1)"_qs, n);
}

// Only GEST_MAESTRO and GEST_FEA_SIGNPRO are given a starting value here, an empty string and 'N'.
// The other columns are added without a fill, so code reading them must expect NULL in rows that
// existed before.
void ProgrammiEsterni(ContestoAggiornamento &ctx)
{
    (void)AggiungiCampiMancanti(ctx, kPersonalizzazioni,
                                CampiDa(u"DEF_CON_DDL VARCHAR(25), DEF_CON_DIP VARCHAR(25)"_qs));
    // Each column on its own probe: a group left half added is completed.
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"GEST_MAESTRO"_qs, u"VARCHAR(1)"_qs, Riempimento::Muto(u"''"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"MAESTRO_EXE"_qs, u"VARCHAR(255)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"MAESTRO_TYPE"_qs, u"CHAR(1)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"NOM_UTE_DXL"_qs, u"VARCHAR(20)"_qs);
    (void)ctx.AggiungiCampo(
        kPersonalizzazioni, u"GEST_FEA_SIGNPRO"_qs, u"VARCHAR(1)"_qs,
        Riempimento::Riga(u"'N'"_qs,
                          u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI.GEST_FEA_SIGNPRO : "_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"PATH_FEA_SIGNPRO"_qs, u"VARCHAR(100)"_qs);
}

void Fatturazione(ContestoAggiornamento &ctx)
{
    (void)AggiungiCampiMancanti(
        ctx, u"DIP_STORICO"_qs,
        CampiDa(u"IND_DOM VARCHAR(30), COM_DOM VARCHAR(60), PRO_DOM VARCHAR(2), CAP_DOM VARCHAR(5)"_qs),
        u"Errori occorsi durante la creazione dei campi DIPENDENTI per il DOMICILIO : "_qs);
    // The array holds plain UTF-16 literals, so each name is converted before use. The table name
    // also goes into the error prefix, which for the first pass ends in "VISITE NUM_FAT, ANN_FAT :
    // ".
    for (const char16_t *t : {u"VISITE", u"VIS_VACCINAZIONI", u"AZ_SERVIZI"}) {
        const QString tabella = QString::fromUtf16(t);
        (void)AggiungiCampiMancanti(ctx, tabella, CampiDa(kFattura),
                                    u"Errori occorsi durante la creazione dei campi "_qs + tabella
                                        + u" NUM_FAT, ANN_FAT : "_qs);
    }
    // The column text has no place for a starting value, so the fill is attached to the parsed
    // entry afterwards. Calling first() needs a list that is not empty, which the single column
    // given here provides.
    QList<CampoNuovo> dettagli = CampiDa(u"DETTAGLI CHAR(1)"_qs);
    dettagli.first().riempimento = Riempimento::Muto(u"'N'"_qs);
    (void)AggiungiCampiMancanti(ctx, u"AZ_FATT"_qs, dettagli,
                                u"Errori occorsi durante la creazione dei campi AZ_FATT DETTAGLI : "_qs);
}

// Each table goes through CreaTabella by name, and the CREATE text must name the same table as the
// first argument, since nothing here ties the two together.
void NuoveTabelle(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(
        u"VIS_QUE_MUS_SCH"_qs,
        u"CREATE TABLE VIS_QUE_MUS_SCH (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL"_qs
            + ColonneDelTipo({u"COL_FAS", u"COL_IMP", u"COL_U7G", u"SPA_FAS", u"SPA_IMP", u"SPA_U7G", u"POL_FAS",
                              u"POL_IMP", u"POL_U7G", u"GOM_FAS", u"GOM_IMP", u"GOM_U7G", u"DOR_FAS", u"DOR_IMP",
                              u"DOR_U7G", u"LOM_FAS", u"LOM_IMP", u"LOM_U7G", u"COS_FAS", u"COS_IMP", u"COS_U7G",
                              u"GIN_FAS", u"GIN_IMP", u"GIN_U7G", u"CAV_FAS", u"CAV_IMP", u"CAV_U7G"},
                             u"VARCHAR(1)"_qs)
            + u", CONCLUS VARCHAR(255), PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
    (void)ctx.CreaTabella(u"VAC_SCADENZE_NO_TETAN"_qs,
                          u"CREATE TABLE VAC_SCADENZE_NO_TETAN (COD_VAC INTEGER NOT NULL, NR_MESI INTEGER NOT NULL,"
                          u" PRIMARY KEY (COD_VAC))"_qs);
    // Builds slots 2 to 10, with arg(i) replacing both %1 marks: i = 2 gives ", ESAME_2 INTEGER,
    // SCADE_2 INTEGER". Each piece starts with a comma because it is appended after SCADE_1.
    // Together with the first pair this makes ten slots, of which only the first is NOT NULL.
    QString esami;
    for (int i = 2; i <= 10; ++i)
        esami += u", ESAME_%1 INTEGER, SCADE_%1 INTEGER"_qs.arg(i);
    (void)ctx.CreaTabella(u"PSS_STANDARD"_qs,
                          u"CREATE TABLE PSS_STANDARD (CODICE INTEGER NOT NULL, ESAME_1 INTEGER NOT NULL,"
                          u" SCADE_1 INTEGER NOT NULL"_qs
                              + esami + u", PRIMARY KEY (CODICE))"_qs);
    (void)ctx.CreaIndice(kTabelle, u"IDX_TABELLE_1"_qs, u"CODICE, TABELLA"_qs, false,
                         u"Errori occorsi durante la creazione dell'indice IDX_TABELLE_1 : "_qs);
    // The index after the table's commit: the database does not index a table created in
    // the same transaction.
    if (ctx.CreaTabella(
            u"VIS_QUE_NOT"_qs,
            u"CREATE TABLE VIS_QUE_NOT (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, CAR_ISC CHAR(1),"
            u" CI_TERA BLOB, DIA_MIS CHAR(1), INS_REN CHAR(1), RET_ULC CHAR(1), CRI_EPI CHAR(1), CE_TERA BLOB,"
            u" FAR_ANT CHAR(1), FA_TERA BLOB, ETILISM CHAR(1), ET_TERA BLOB, DIS_VIS CHAR(1), DV_TERA BLOB,"
            u" MAL_SNC CHAR(1), SN_TERA BLOB, RIP_ABS CHAR(1), RA_TERA BLOB, STA_GRA CHAR(1), SG_TERA BLOB,"
            u" DON_B1A CHAR(1), PLA_MAK CHAR(1), IPE_ART CHAR(1), IA_DESC BLOB, ASM_BRO CHAR(1), AB_DESC BLOB,"
            u" ALC_GAS CHAR(1), AG_DESC BLOB, DIA_MNI CHAR(1), PRIMARY KEY (COD_AZI, COD_VIS))"_qs))
        (void)ctx.CreaIndice(u"VIS_QUE_NOT"_qs, u"IDX_VIS_NOT_ON_COD_VIS"_qs, u"COD_VIS"_qs, false, {});
}

} // namespace

void Aggiornamento_1_3_3(ContestoAggiornamento &ctx)
{
    Impostazioni_1_3_3(ctx);
    FlagEsami_1_3_3(ctx);
    // Widened only when shorter; a failure is not reported.
    (void)core::AllargaColonnaSeCorta(ctx.db(), kPersonalizzazioni, u"LETTERA_BACKUP"_qs, 50);
    ProgrammiEsterni(ctx);
    Fatturazione(ctx);
    // Must come before the columns added to VIS_QUE_NOT below. The CREATE statement leaves out
    // DI_TERA, ALT_PAT and the rest of that group, so a table made now and one that already
    // existed both receive them from the same later call.
    NuoveTabelle(ctx);
    (void)AggiungiCampiMancanti(ctx, u"VIS_SPIRO"_qs, CampiDa(u"PESO SMALLINT, ALTEZZA SMALLINT"_qs),
                                u"Errori occorsi durante la creazione dei campi VIS_SPIRO PESO, STATURA : "_qs);
    (void)AggiungiCampiMancanti(
        ctx, u"VIS_QUE_NOT"_qs,
        CampiDa(u"DI_TERA BLOB, IR_TERA BLOB, RU_TERA BLOB, PP_TERA BLOB, DN_TERA BLOB, ALT_PAT BLOB"_qs),
        u"Errori occorsi durante la creazione dei campi VIS_QUE_NOT DI_TERA, ECCETERA : "_qs);
    (void)core::AllargaColonnaSeCorta(ctx.db(), u"APPUNTAMENTI"_qs, u"ORA_APP"_qs, 15);
}

} // namespace vorkan::shell
