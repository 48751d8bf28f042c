/*
 * Carries out the first half of schema step 1.2.9 and holds the entry point that runs both halves
 * in order. Most of the work adds columns to the settings table and to the visit tables, each
 * change with its own error line, and a failure does not stop the changes that follow. New tables
 * get their index, sequence or trigger only when the table has just been created. Three column
 * groups are shared with the second half, because their tables may exist already or may be created
 * only there.
 */
#include "shell/upgrade/passo_1_2_9.h"

#include "services/bonifiche.h"
#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

namespace {

// Builds the start of an error line for one settings column: NUM_FAT gives a text ending in
// "PERSONALIZZAZIONI.NUM_FAT : ", with the closing separator left for the error detail.
QString RigaAggiornamento(const QString &colonna)
{
    return u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI."_qs + colonna + u" : "_qs;
}

// A setting whose fill failure is reported with its own line.
void Impostazione(ContestoAggiornamento &ctx, const QString &colonna, const QString &tipo, const QString &valore)
{
    (void)ctx.AggiungiCampo(kPersonalizzazioni, colonna, tipo, Riempimento::Riga(valore, RigaAggiornamento(colonna)));
}

// Settings that belong together are added through the local helper as one group under one error
// line. The single flags and paths that follow are added one by one, and the last ones report a
// failed fill through Impostazione.
void ProgrammiStrumenti(ContestoAggiornamento &ctx)
{
    const QString prefisso = u"Errori occorsi durante la creazione dei campi PERRSONALIZZAZIONI "_qs;
    // Only the first column of a group gets the 'N' fill, so the on/off flag must be listed first
    // and any paths after it. The list must hold at least one column, since first() on an empty
    // list is not valid.
    const auto gruppo = [&](const QString &colonne, const QString &nomi) {
        QList<CampoNuovo> campi = CampiDa(colonne);
        campi.first().riempimento = Riempimento::Muto(u"'N'"_qs);
        (void)AggiungiCampiMancanti(ctx, kPersonalizzazioni, campi, prefisso + nomi + u" : "_qs);
    };
    // Here GEST_DXL is filled with 'N' and the two path columns get no fill. The second argument
    // is only the text shown in the error line, so it has to be kept in step with the column list
    // by hand.
    gruppo(u"GEST_DXL VARCHAR(1), PATH_DB_DXL VARCHAR(255), PATH_REF_DXL VARCHAR(255)"_qs,
           u"GEST_DXL, PATH_DB_DXL, PATH_REF_DXL"_qs);
    gruppo(u"DUP_DAT_VIS_1T VARCHAR(1)"_qs, u"DUP_DAT_VIS_1T"_qs);
    gruppo(u"GEST_MDS VARCHAR(1), PATH_MDS VARCHAR(255), REP_STX VARCHAR(255), VER_STX VARCHAR(255)"_qs,
           u"GEST_MDS, PATH_MDS, REP_STX, VER_STX"_qs);
    // The names are zero-terminated UTF-16 literals, which fromUtf16 reads up to the terminator. A
    // flag added to this list needs no other change, provided 'N' is the right starting value.
    for (const char16_t *c : {u"DEF_STP_COM_STU", u"VAL_ERG", u"NEW_ESA_OBB", u"AIVC_IN_APAF", u"AP_IN_ESO"})
        (void)ctx.AggiungiCampo(kPersonalizzazioni, QString::fromUtf16(c), u"VARCHAR(1)"_qs,
                                Riempimento::Muto(u"'N'"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"GEST_DAISY"_qs, u"VARCHAR(1)"_qs, Riempimento::Muto(u"''"_qs));
    for (const char16_t *c : {u"DAISY_PDF", u"WINSPIROPRO_PDF", u"AUDIOCONSOLE_PDF", u"SPIRO2000_PDF"})
        (void)ctx.AggiungiCampo(kPersonalizzazioni, QString::fromUtf16(c), u"VARCHAR(255)"_qs);
    // These flags start at 'N', while DEF_DAT_TRD just below starts at 'S' and therefore stays out
    // of the loop.
    for (const char16_t *c : {u"DEF_RIS_CON", u"DEF_TCI_DL", u"DEF_DAT_TRL", u"NOM_FIL_STA", u"IDO_LPN_NES"})
        Impostazione(ctx, QString::fromUtf16(c), u"VARCHAR(1)"_qs, u"'N'"_qs);
    Impostazione(ctx, u"DEF_DAT_TRD"_qs, u"VARCHAR(1)"_qs, u"'S'"_qs);
    Impostazione(ctx, u"FIR_WAC"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
}

// Groups whose columns used to hang on the first one; each is now probed on its own.
void GruppiImpostazioni(ContestoAggiornamento &ctx)
{
    Impostazione(ctx, u"GES_DIA_READER"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
    Impostazione(ctx, u"DIA_PATH_INSTALL"_qs, u"VARCHAR(255)"_qs, u"''"_qs);
    Impostazione(ctx, u"DIA_PATH_EXPORT"_qs, u"VARCHAR(255)"_qs, u"''"_qs);
    Impostazione(ctx, u"DIA_PDF"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
    Impostazione(ctx, u"NOM_FIL_DAT"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
    // The fill value is SQL text, not a plain string: numbers are written bare, as 0 here, while
    // text values carry their own quotes, as in 'N'. Leaving out the quotes would turn the value
    // into an identifier.
    Impostazione(ctx, u"NUM_FAT"_qs, u"INTEGER"_qs, u"0"_qs);
    Impostazione(ctx, u"ANN_FAT"_qs, u"SMALLINT"_qs, u"0"_qs);
    Impostazione(ctx, u"NO_PUNTINI"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
    Impostazione(ctx, u"GEST_FEA_SMART"_qs, u"VARCHAR(1)"_qs, u"'N'"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"PATH_FEA_SMART"_qs, u"VARCHAR(100)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"SCANNER_NAME"_qs, u"VARCHAR(100)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"SCANNER_DPIX"_qs, u"SMALLINT"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"SCANNER_DPIY"_qs, u"SMALLINT"_qs);
    // The one setting in this group that starts switched on. The scanner name and resolutions
    // above it are added without a fill.
    Impostazione(ctx, u"SCANNER_DIALOG"_qs, u"VARCHAR(1)"_qs, u"'S'"_qs);
}

// Three stages, each depending on the one before: add the column, blank it in every row, then let
// the repair work out the values. The stages after the first run only on the start that adds the
// column, so descriptions entered later are not blanked again.
void MansioneLavoriPrecedenti(ContestoAggiornamento &ctx)
{
    if (!ctx.AggiungiCampo(u"VIS_LAV_PREC"_qs, u"MAN_DES"_qs, u"VARCHAR(255)"_qs))
        return;
    // The blanking must come before the repair, because the update has no WHERE clause and would
    // wipe whatever the repair had written. If it fails, the repair is skipped.
    if (!ctx.Esegui(u"UPDATE VIS_LAV_PREC SET MAN_DES = ''"_qs,
                    u"Errori occorsi durante impostazione campo VIS_LAV_PREC.MAN_DES a vuoto : "_qs))
        return;
    // The outcome is noted under the column name, in the same form as the other computed columns
    // of the upgrade.
    const services::EsitoBonifica esito = services::BonificaMansioneAnamnesiLavorativa(&ctx.db());
    NotaBonifica(ctx, u"VIS_LAV_PREC.MAN_DES"_qs, esito.ok, esito.errore);
}

// Creates the referents' table together with all it needs to number its own rows. The sequence is
// made before the trigger, because the trigger is defined in terms of it.
void Referenti(ContestoAggiornamento &ctx)
{
    // When the table is not created now, the function ends, so the sequence is not set back to
    // 1000 on a later start. Such a reset would hand out 1001 again and clash with the primary
    // key. The index that follows is unique on NOM_REF, so two referents cannot share the same
    // name.
    if (!ctx.CreaTabella(u"REFERENTI"_qs,
                         u"CREATE TABLE REFERENTI (COD_REF INTEGER NOT NULL, NOM_REF VARCHAR(100) NOT NULL,"
                         u" COM_LEG VARCHAR(60), IND_LEG VARCHAR(40), CAP_LEG VARCHAR(5), PRO_LEG VARCHAR(2),"
                         u" TELEFONO VARCHAR(16), FAX VARCHAR(16), COD_FIS VARCHAR(16), PAR_IVA VARCHAR(16),"
                         u" EMAIL VARCHAR(50), PEC VARCHAR(50), BANCA_NOME VARCHAR(100), BANCA_FIL VARCHAR(100),"
                         u" BANCA_IBAN VARCHAR(27), PRIMARY KEY (COD_REF))"_qs))
        return;
    (void)ctx.CreaIndice(u"REFERENTI"_qs, u"IDX_REF_1"_qs, u"NOM_REF"_qs, true, {});
    // The first referent gets 1001.
    (void)ctx.CreaGeneratore(u"GEN_REFERENTI"_qs, 1000,
                             u"Errori occorsi durante la creazione della sequenza GEN_REFERENTI"_qs,
                             u"Errori occorsi durante l'impostazione del generatore GEN_REFERENTI a 1000"_qs);
    (void)ctx.CreaTriggerChiave(u"GEN_COD_REFERENTI"_qs, u"REFERENTI"_qs, u"COD_REF"_qs, u"GEN_REFERENTI"_qs,
                                u"Errori occorsi la creazione del trigger GEN_COD_REFERENTI"_qs);
}

// Unlike VIS_QUE_AGE below, VIS_AUDIO is only extended here. The columns go in as one list under a
// common error line. The answers are single characters, and the free-text details such as MAL_QUA
// and AGO_QUA are BLOB columns.
void VisAudio(ContestoAggiornamento &ctx)
{
    (void)AggiungiCampiMancanti(
        ctx, u"VIS_AUDIO"_qs,
        CampiDa(
            u"ESP_FRU CHAR(1), SOF_OTI CHAR(1), SOT_DOV CHAR(1), SOT_ETA SMALLINT, INT_CHI CHAR(1), TRA_CRA CHAR(1),"
            u" MAL_ORE CHAR(1), MAL_QUA BLOB, UFD_STR CHAR(1), UFD_CHI CHAR(1), UFD_AAM CHAR(1), UFD_SAL CHAR(1),"
            u" UFD_DIU CHAR(1), ESP_AGO CHAR(1), AGO_QUA BLOB, USA_INS CHAR(1), USA_CUF CHAR(1), SEC_UDI CHAR(1),"
            u" TEM_CAL VARCHAR(50), CAL_INS CHAR(1), RON_SIB CHAR(1), RON_QUA CHAR(1), ALT_DIS BLOB, NOT_SCA BLOB"_qs),
        u"Errori occorsi durante la creazione dei nuovi campi VIS_AUDIO : "_qs);
}

// The table and its index are made together, while the later columns are added outside that
// condition. A new table and one from an earlier start therefore reach the same layout.
void VisQueAge(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_QUE_AGE"_qs;
    // Key columns NOT NULL: a primary key needs them.
    if (ctx.CreaTabella(
            t,
            u"CREATE TABLE VIS_QUE_AGE (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, MAI_SVE CHAR(1),"
            u" PRO_VSA CHAR(1), PRE_EMA CHAR(1), PRO_EMA CHAR(1), DES_PEA BLOB, PRIMARY KEY (COD_AZI, COD_VIS))"_qs))
        (void)ctx.CreaIndice(
            t, u"IDX_VIS_AGE_ON_COD_VIS"_qs, u"COD_VIS"_qs, false,
            u"Errori occorsi durante la creazione dell'indice IDX_VIS_AGE_ON_COD_VIS sulla tabella VIS_QUE_AGE : "_qs);
    // Both column lists below share this line, so the message alone does not tell which of the two
    // failed.
    const QString riga = u"Errori occorsi durante la modifica della tabella VIS_QUE_AGE : "_qs;
    (void)AggiungiCampiMancanti(
        ctx, t,
        CampiDa(u"ALTEZZA SMALLINT, PESO SMALLINT, PRE_MIN SMALLINT, PRE_MAX SMALLINT, ANAMNESI BLOB,"
                u" ECG BLOB, GLICEMIA SMALLINT, IDONEO CHAR(1)"_qs),
        riga);
    (void)AggiungiCampiMancanti(ctx, t, CampiDa(u"FREQUENZA SMALLINT, NOT_GLICE BLOB"_qs), riga);
}

// Two separate lists with different error lines: the "2" in the first one is what tells them apart
// in the messages. The second half of the step adds three more columns to this table.
void Normopatologie(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_NORMOPATOLOGIE"_qs;
    (void)AggiungiCampiMancanti(ctx, t, CampiDa(u"DE_QUAR CHAR(1), RIN_VAS CHAR(1)"_qs),
                                u"Errori occorsi durante aggiunta campi in VIS_NORMOPATOLOGIE \"2\" : "_qs);
    (void)AggiungiCampiMancanti(
        ctx, t,
        CampiDa(
            u"ASM_ALL CHAR(1), CIFOSI CHAR(1), ERN_DOR CHAR(1), CONDROP VARCHAR(2), COXARTR VARCHAR(2), STC VARCHAR(2),"
            u" DIT_SCA CHAR(1), SIN_VER CHAR(1), CATARAT CHAR(1), GLAUCOM CHAR(1), RETINOP CHAR(1), LIT_REN CHAR(1),"
            u" CISTITE CHAR(1), PCO CHAR(1), PSICOSI CHAR(1), MOR_CEL CHAR(1), MAL_CRO CHAR(1), MAL_AUT CHAR(1),"
            u" NEOPLAS CHAR(1)"_qs),
        u"Errori occorsi durante aggiunta campi in VIS_NORMOPATOLOGIE : "_qs);
}

} // namespace

// Called from both halves: early for a VIS_RACHIDE that already exists, and again right after the
// second half has created it. NOTE and DES_ERN are missing from that CREATE TABLE, so dropping
// either call would leave some databases without them.
void CampiVisRachide(ContestoAggiornamento &ctx)
{
    (void)AggiungiCampiMancanti(ctx, u"VIS_RACHIDE"_qs, CampiDa(u"NOTE BLOB"_qs),
                                u"Errori occorsi durante la creazione dei campi VIS_RACHIDE.NOTE  : "_qs);
    (void)AggiungiCampiMancanti(ctx, u"VIS_RACHIDE"_qs, CampiDa(u"DES_ERN VARCHAR(50)"_qs),
                                u"Errori occorsi durante la creazione dei campi VIS_RACHIDE.DES_ERN  : "_qs);
}

// Called from both halves, like the spine columns. The CREATE TABLE for AZ_FATT holds just the
// invoice's key and date, so the total, the referent, the two payments and the state come from
// this list alone. A column added here reaches both old and new databases.
void CampiAzFatt(ContestoAggiornamento &ctx)
{
    // Amounts in fixed point (stored as DOUBLE PRECISION in dialect 1).
    (void)AggiungiCampiMancanti(
        ctx, u"AZ_FATT"_qs,
        CampiDa(u"IMP_FAT NUMERIC(18,4), COD_REF INTEGER, DAT_PA1 DATE, IMP_PA1 NUMERIC(18,4),"
                u" TIP_PA1 CHAR(1), DAT_PA2 DATE, IMP_PA2 NUMERIC(18,4), TIP_PA2 CHAR(1), STATO CHAR(1)"_qs),
        u"Errori occorsi durante la creazione del nuovi campi AZ_FATT : "_qs);
}

// Called early for an existing VIS_QUE_VDT and again after its creation. The table definition in
// the second half does not repeat these eye-test columns, so this list is their single definition.
void CampiVisQueVdt(ContestoAggiornamento &ctx)
{
    (void)AggiungiCampiMancanti(
        ctx, u"VIS_QUE_VDT"_qs,
        CampiDa(u"VIS_LND SMALLINT, VIS_LNS SMALLINT, VIS_LLD SMALLINT, VIS_LLS SMALLINT, VIS_VND SMALLINT,"
                u" VIS_VNS SMALLINT, VIS_VLD SMALLINT, VIS_VLS SMALLINT, MOT_OCU VARCHAR(255), COT_LSL VARCHAR(255),"
                u" COT_LCL VARCHAR(255), COT_VSL VARCHAR(255), COT_VCL VARCHAR(255), CONVERG VARCHAR(255),"
                u" STEREOP VARCHAR(255), SEN_CRO VARCHAR(255)"_qs),
        u"Errori occorsi durante la creazione dei campi VIS_QUE_VDT per questionario oftalmologico : "_qs);
}

// The order matters for the shared groups: the settings half handles tables that exist before the
// step, then the company half creates the absent ones and completes them.
void Aggiornamento_1_2_9(ContestoAggiornamento &ctx)
{
    Aggiornamento_1_2_9_Impostazioni(ctx);
    Aggiornamento_1_2_9_Aziende(ctx);
}

// The changes run in a fixed sequence, and no result decides whether the next one runs. Conditions
// live inside the helpers, where an index or a repair depends on a table or column being new.
void Aggiornamento_1_2_9_Impostazioni(ContestoAggiornamento &ctx)
{
    ProgrammiStrumenti(ctx);
    GruppiImpostazioni(ctx);
    // Tables that come later in the step get these right after their creation.
    CampiVisRachide(ctx);
    (void)AggiungiCampiMancanti(ctx, u"VIS_ANAM_PER"_qs, CampiDa(u"DIS_ELE CHAR(1), DES_DIS VARCHAR(255)"_qs),
                                u"Errori occorsi durante la creazione dei campi VIS_ANAM_PER DIS_ELE e DES_DIS : "_qs);
    MansioneLavoriPrecedenti(ctx);
    (void)ctx.AggiungiCampo(u"DOTTORI"_qs, u"SPE_DOT_2"_qs, u"VARCHAR(80)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad NULL"_qs));
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"COD_REF"_qs, u"INTEGER"_qs);
    // AZIENDE.COD_REF has just been added and AZ_FATT gets a column of the same name below. No
    // foreign key is declared on either here, so the order of these changes is free and the
    // database does not check the numbers.
    Referenti(ctx);
    (void)AggiungiCampiMancanti(ctx, u"VIS_ESITI_A3B"_qs,
                                CampiDa(u"DRO_INV_SERT VARCHAR(1), ALC_INV_CETO VARCHAR(1), DRO_CON_DIP VARCHAR(1),"
                                        u" ALC_CON_DIP VARCHAR(1)"_qs),
                                u"Errori occorsi durante la creazione del nuovi campi VIS_ESITI_A3B : "_qs);
    CampiAzFatt(ctx);
    (void)AggiungiCampiMancanti(ctx, u"AZ_SERVIZI"_qs, CampiDa(u"ORE_SER NUMERIC(18,4)"_qs),
                                u"Errori occorsi durante la creazione del nuovo campo AZ_SERVIZI.ORE_SER : "_qs);
    (void)ctx.AggiungiCampo(u"TABELLE"_qs, u"VESTIBOLARE"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
    (void)ctx.CreaTabella(
        u"VIS_VEST"_qs,
        u"CREATE TABLE VIS_VEST (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL, ANA_VES BLOB,"
        u" NIS_SPO BLOB, NIS_POS BLOB, DEV_INN BLOB, ROMBERG BLOB, INDICAZ BLOB, MARCIA BLOB, MAN_HAL BLOB,"
        u" TES_FUK BLOB, CONCLUS BLOB, PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
    (void)AggiungiCampiMancanti(ctx, u"TABELLE"_qs, CampiDa(u"ESA_COD VARCHAR(50)"_qs),
                                u"Errori occorsi durante la creazione del nuovo campo TABELLE.ESA_COD : "_qs);
    (void)ctx.CreaTabella(
        u"REP_MAN_DES"_qs,
        u"CREATE TABLE REP_MAN_DES (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL,"
        u" COD_AZI INTEGER NOT NULL, DES_MAN BLOB NOT NULL, PRIMARY KEY (COD_REP, COD_MAN, COD_AZI))"_qs);
    (void)AggiungiCampiMancanti(ctx, u"REPARTI"_qs, CampiDa(u"DEF_VAL_VCI VARCHAR(10), DEF_VAL_VMB VARCHAR(10)"_qs),
                                u"Errori occorsi durante la creazione dei nuovi campi REPARTI : "_qs);
    VisAudio(ctx);
    // This table is both created and extended here, so its columns need no second call from the
    // company half.
    VisQueAge(ctx);
    CampiVisQueVdt(ctx);
    (void)ctx.AggiungiCampo(u"VIS_ANAM_PER"_qs, u"DET_DRO"_qs, u"VARCHAR(100)"_qs);
    Normopatologie(ctx);
}

} // namespace vorkan::shell
