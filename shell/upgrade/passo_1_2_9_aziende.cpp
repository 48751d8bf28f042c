/*
 * Carries out the second half of schema step 1.2.9: wider address fields, new columns on existing
 * tables, and the exam, vaccination and invoice tables. It relies on the settings half having run
 * first, since that half has already extended those tables that existed before the step. When a
 * table is created here, the shared column groups are applied to it at once, so old and new
 * databases end up with the same columns. Most results are ignored and the work goes on, but an
 * index, a set of default entries or a date computation follows only when the change it depends on
 * has succeeded.
 */
#include "services/bonifiche.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/passo_1_2_9.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

namespace {

// One column of its own, on its own probe, with the standard line.
void Campo(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna, const QString &tipo)
{
    (void)ctx.AggiungiCampo(tabella, colonna, tipo);
}

// Adds the columns for up to three company doctors. MED_LA2 and MED_LA3 are added here but no
// MED_LA1, because only the second and third slots are new.
void MediciAzienda(ContestoAggiornamento &ctx)
{
    // The second and third doctor slots: each column on its own probe and with its own
    // line, so that a failure is seen and the next start completes the group.
    (void)ctx.AggiungiCampo(kAziende, u"FR_MDL1"_qs, u"CHAR(1)"_qs, Riempimento::Muto(u"'S'"_qs));
    // Only FR_MDL1 above is filled with 'S'. This column and the ones below are added without a
    // fill, so code that reads companies stored earlier must cope with a missing value in them.
    Campo(ctx, kAziende, u"FR_MDL2"_qs, u"CHAR(1)"_qs);
    Campo(ctx, kAziende, u"FR_MDL3"_qs, u"CHAR(1)"_qs);
    Campo(ctx, kAziende, u"TP_MDL1"_qs, u"CHAR(1)"_qs);
    Campo(ctx, kAziende, u"MED_LA2"_qs, u"VARCHAR(70)"_qs);
    Campo(ctx, kAziende, u"TP_MDL2"_qs, u"CHAR(1)"_qs);
    Campo(ctx, kAziende, u"MED_LA3"_qs, u"VARCHAR(70)"_qs);
    Campo(ctx, kAziende, u"TP_MDL3"_qs, u"CHAR(1)"_qs);
}

// Collects small independent additions to tables that this function does not create. None depends
// on another, so their order can change freely.
void ColonneVarie(ContestoAggiornamento &ctx)
{
    Campo(ctx, u"DIPENDENTI"_qs, u"DAT_COC"_qs, u"DATE"_qs);
    // One column with the same type goes to three tables. Keeping the tables in one loop keeps the
    // type identical, which matters if values are copied or compared between them.
    for (const char16_t *t : {u"DIP_PRG_SRV_SAN", u"REP_MAN_PRG_SRV_SAN", u"MANSIONI_ESAMI_SCADENZE"})
        Campo(ctx, QString::fromUtf16(t), u"TIP_VIM"_qs, u"CHAR(1)"_qs);
    for (const char16_t *c : {u"RINOC", u"DERMA", u"ASMIGE"})
        Campo(ctx, u"VIS_ANAM_PER"_qs, QString::fromUtf16(c), u"CHAR(1)"_qs);
    // USO_DRO goes both to the default anamnesis, whose table step 1.2.1 creates, and to the
    // anamnesis of a visit. The two definitions should stay alike, or a default might not fit the
    // visit's column.
    Campo(ctx, u"DEF_ANAM_PER"_qs, u"USO_DRO"_qs, u"CHAR(1)"_qs);
    Campo(ctx, u"VIS_ANAM_PER"_qs, u"USO_DRO"_qs, u"CHAR(1)"_qs);
    Campo(ctx, u"VIS_DIS_NAS"_qs, u"NOTE"_qs, u"VARCHAR(255)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_VACCINAZIONI"_qs, u"FATTUR"_qs, u"CHAR(1)"_qs,
                            Riempimento::Riga(u"'S'"_qs,
                                              u"Errori occorsi durante l'aggiornamento del campo"
                                              u" VIS_VACCINAZIONI.FATTUR ad S : "_qs));
    // These flags on the code table start at 'N', so entries stored before the step are not marked
    // for the new exams until someone sets them. QUEST_VDT gets the same treatment further on.
    for (const char16_t *c : {u"RACHIDE", u"ARTI_SUPERIORI", u"QUEST_AGE"})
        (void)ctx.AggiungiCampo(u"TABELLE"_qs, QString::fromUtf16(c), u"VARCHAR(1)"_qs,
                                Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
}

// Works as a chain: the table, then its index, then the three default operative notes. Each link
// is tried only if the one before it succeeded, and a table that was not created now ends the
// chain at once.
void VisArtSup(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_ART_SUP"_qs;
    // The key is the pair of company and visit, so there is at most one row of this exam for each
    // pair. Minutes of detail such as SPA_DIS_MIN and the notes are text with fixed limits, 100
    // and 255 characters, which input forms have to respect.
    if (!ctx.CreaTabella(
            t,
            u"CREATE TABLE VIS_ART_SUP ("
            u"COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, SPA_DOLORI CHAR(1), SPA_INIZIO SMALLINT, SPA_DX CHAR(1),"
            u" SPA_SX CHAR(1), SPA_FARMACI CHAR(1), SPA_FISIO CHAR(1), SPA_VISOF CHAR(1), SPA_RX CHAR(1),"
            u" SPA_ECORIS CHAR(1), SPA_DOL_MOV CHAR(1), SPA_DOL_RIP CHAR(1), SPA_SP_DC CHAR(1), SPA_SP_D1S CHAR(1),"
            u" SPA_SP_D1M CHAR(1), SPA_DIM_SN CHAR(1), SPA_DIS_MIN VARCHAR(100), GOM_DOLORI CHAR(1),"
            u" GOM_INIZIO SMALLINT, GOM_DX CHAR(1), GOM_SX CHAR(1), GOM_FARMACI CHAR(1), GOM_FISIO CHAR(1),"
            u" GOM_VISOF CHAR(1), GOM_RX CHAR(1), GOM_ECORIS CHAR(1), GOM_EMG CHAR(1), GOM_DOL_PRE CHAR(1),"
            u" GOM_DOL_RIP CHAR(1), GOM_SP_DC CHAR(1), GOM_SP_D1S CHAR(1), GOM_SP_D1M CHAR(1), GOM_DIM_SN CHAR(1),"
            u" GOM_DIS_MIN VARCHAR(100), POM_DOLORI CHAR(1), POM_INIZIO SMALLINT, POM_FARMACI CHAR(1),"
            u" POM_FISIO CHAR(1), POM_VISOF CHAR(1), POM_RX CHAR(1), POM_ECO CHAR(1), POM_RIS CHAR(1),"
            u" POM_EMG CHAR(1), POM_DOL_PRE CHAR(1), POM_DOL_MOV CHAR(1), POM_DOL_RIP CHAR(1), POM_DOL_1DI CHAR(1),"
            u" POM_DOL_ALD CHAR(1), POM_DOL_POL CHAR(1), POM_DOL_DOR CHAR(1), POM_SP_DC CHAR(1), POM_SP_D1S CHAR(1),"
            u" POM_SP_D1M CHAR(1), POM_DIM_SN CHAR(1), POM_DIS_MIN VARCHAR(100), POM_SX_P CHAR(1), POM_SX_I CHAR(1),"
            u" POM_SX_M CHAR(1), POM_SX_A CHAR(1), POM_SX_G CHAR(1), POM_DX_P CHAR(1), POM_DX_I CHAR(1),"
            u" POM_DX_M CHAR(1), POM_DX_A CHAR(1), POM_DX_G CHAR(1), PAN_DOLORI CHAR(1), PAN_INIZIO SMALLINT,"
            u" PAN_FARMACI CHAR(1), PAN_FISIO CHAR(1), PAN_VISOF CHAR(1), PAN_NEURO CHAR(1), PAN_ECO CHAR(1),"
            u" PAN_EMG CHAR(1), PAN_BRACCIO CHAR(1), PAN_AVAM CHAR(1), PAN_MANO CHAR(1), PAN_M_10M CHAR(1),"
            u" PAN_P_10M CHAR(1), PAN_D_SONNO CHAR(1), PAN_D_RISVE CHAR(1), PAN_SP_TNOT CHAR(1), PAN_SP_1S CHAR(1),"
            u" PAN_SP_1M CHAR(1), PAN_DIM_SN CHAR(1), PAN_DIS_MIN VARCHAR(100), PAN_SX_P CHAR(1), PAN_SX_I CHAR(1),"
            u" PAN_SX_M CHAR(1), PAN_SX_A CHAR(1), PAN_SX_G CHAR(1), PAN_DX_P CHAR(1), PAN_DX_I CHAR(1),"
            u" PAN_DX_M CHAR(1), PAN_DX_A CHAR(1), PAN_DX_G CHAR(1), PAD_DOLORI CHAR(1), PAD_INIZIO SMALLINT,"
            u" PAD_FARMACI CHAR(1), PAD_FISIO CHAR(1), PAD_VISOF CHAR(1), PAD_NEURO CHAR(1), PAD_ECO CHAR(1),"
            u" PAD_EMG CHAR(1), PAD_BRACCIO CHAR(1), PAD_AVAM CHAR(1), PAD_MANO CHAR(1), PAD_M_10M CHAR(1),"
            u" PAD_P_10M CHAR(1), PAD_BRA_SOL CHAR(1), PAD_APP_GOM CHAR(1), PAD_PRE_FOR CHAR(1),"
            u" PAN_SP_TGIO CHAR(1), PAD_SP_1S CHAR(1), PAD_SP_1M CHAR(1), PAD_DIM_SN CHAR(1),"
            u" PAD_DIS_MIN VARCHAR(100), PAD_SX_S CHAR(1), PAD_SX_G CHAR(1), PAD_SX_P CHAR(1), PAD_DX_S CHAR(1),"
            u" PAD_DX_G CHAR(1), PAD_DX_P CHAR(1), ASL_DAS CHAR(1), ASL_GIO SMALLINT, DIA_INT CHAR(1),"
            u" DIA_SPA CHAR(1), DIA_SPA_Q VARCHAR(20), DIA_SPA_N VARCHAR(255), DIA_GOM CHAR(1),"
            u" DIA_GOM_Q VARCHAR(20), DIA_GOM_N VARCHAR(255), DIA_PM_1 CHAR(1), DIA_PM_1Q VARCHAR(20),"
            u" DIA_PM_1N VARCHAR(255), DIA_PM_2 CHAR(1), DIA_PM_2Q VARCHAR(20), DIA_PM_2N VARCHAR(255),"
            u" TRA_SPA CHAR(1), TRA_SPA_Q VARCHAR(20), TRA_SPA_N VARCHAR(255), TRA_GOM CHAR(1),"
            u" TRA_GOM_Q VARCHAR(20), TRA_GOM_N VARCHAR(255), TRA_PM_1 CHAR(1), TRA_PM_1Q VARCHAR(20),"
            u" TRA_PM_1N VARCHAR(255), NOTE_OPER VARCHAR(255), CONCLUSIONI VARCHAR(255)"
            u", PRIMARY KEY (COD_AZI, COD_VIS))"_qs))
        return;
    // The primary key starts with COD_AZI, so it is of little help to a search by visit number
    // alone. This second index, which is not unique, covers that search.
    if (!ctx.CreaIndice(
            t, u"IDX_VIS_ARS_ON_COD_VIS"_qs, u"COD_VIS"_qs, false,
            u"Errori occorsi durante la creazione dell'indice IDX_VIS_ARS_ON_COD_VIS sulla tabella VIS_ART_SUP : "_qs))
        return;
    // The entry type is fixed at compile time and used twice: as the kind under which the notes
    // are stored, and through its name in the error line.
    constexpr core::TipoTabella tipo = core::TipoTabella::NoteOperative;
    const QString nome = core::NomeTipoTabella(tipo);
    // The codes are set here and not left to a counter, so each note has the same number in every
    // database that receives it. The texts are UTF-16 literals, which keeps the accented letter in
    // the second one intact.
    const std::pair<int, const char16_t *> kNote[] = {
        {1, u"Convocare subito per visita"},
        {2, u"Chiedere di portare i referti di esami già eseguiti"},
        {3, u"Avvisato di ricontattare il medico competente al riacutizzarsi della sintomatologia"},
    };
    // For code 2, the second text becomes the description, goes into the error line together with
    // the type's name, and is passed on with the number 2. The result of the call is not examined,
    // so a note that fails does not stop the next one.
    for (const auto &[codice, testo] : kNote) {
        const QString descrizione = QString::fromUtf16(testo);
        InserisciVoceSeManca(ctx, tipo, descrizione, RigaPopolamento(nome, descrizione), codice);
    }
}

// Creates three vaccination tables, each with a wider or different scope: by job, by department
// and job within a company, and by employee within a company. In all three the key leaves out
// TIP_OBB, so a vaccine appears once per scope with a single obligation type. Changing that type
// means updating the row, not adding another.
void PianiVaccinali(ContestoAggiornamento &ctx)
{
    // With the key on COD_MAN and COD_VAC, job 5 can have vaccines 'A' and 'B' but not 'A' twice.
    // COD_VAC is one character, which limits the codes that can be stored.
    if (ctx.CreaTabella(u"MANSIONI_VACCINAZIONI"_qs,
                        u"CREATE TABLE MANSIONI_VACCINAZIONI (COD_MAN INTEGER NOT NULL, COD_VAC CHAR(1) NOT NULL,"
                        u" TIP_OBB CHAR(1) NOT NULL, PRIMARY KEY (COD_MAN, COD_VAC))"_qs))
        (void)ctx.CreaIndice(u"MANSIONI_VACCINAZIONI"_qs, u"IDX_MANSIONI_VACCINAZIONI_1"_qs, u"COD_MAN"_qs, false,
                             u"Errori occorsi durante la creazione della chiave unica IDX_MANSIONI_VACCINAZIONI_1 sulla"
                             u" tabella MANSIONI_VACCINAZIONI : "_qs);
    // The index begins with COD_AZI while the primary key begins with COD_REP. It therefore serves
    // searches that start from the company and narrow down to department and job, which the key's
    // order does not suit.
    if (ctx.CreaTabella(u"REP_MAN_VAC"_qs,
                        u"CREATE TABLE REP_MAN_VAC (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL,"
                        u" COD_VAC CHAR(1) NOT NULL, TIP_OBB CHAR(1) NOT NULL, COD_AZI INTEGER NOT NULL,"
                        u" PRIMARY KEY (COD_REP, COD_MAN, COD_VAC, COD_AZI))"_qs))
        (void)ctx.CreaIndice(u"REP_MAN_VAC"_qs, u"IDX_REP_MAN_VAC_1"_qs, u"COD_AZI, COD_REP, COD_MAN"_qs, false,
                             u"Errori occorsi durante la creazione della chiave unica IDX_REP_MAN_VAC_1 sulla tabella"
                             u" REP_MAN_VAC : "_qs);
    (void)ctx.CreaTabella(u"DIP_VAC"_qs,
                          u"CREATE TABLE DIP_VAC (COD_DIP INTEGER NOT NULL, COD_VAC CHAR(1) NOT NULL,"
                          u" TIP_OBB CHAR(1) NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" PRIMARY KEY (COD_DIP, COD_VAC, COD_AZI))"_qs);
}

// Creates the spine exam with its index, then adds the columns it shares with the settings half. A
// table that already existed leaves at the first check, because the settings half has extended it
// by then.
void VisRachide(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_RACHIDE"_qs;
    // Here the visit number alone is the key and COD_AZI may be null, unlike VIS_ART_SUP, where
    // both form the key. Two rows with the same visit number are refused even if their companies
    // differ.
    if (!ctx.CreaTabella(
            t,
            u"CREATE TABLE VIS_RACHIDE ("
            u"COD_VIS INTEGER NOT NULL, COD_AZI INTEGER, LAV_PRM VARCHAR(1), LAV_PRG VARCHAR(1), LAV_PRP VARCHAR(1),"
            u" OBESITA VARCHAR(1), SPO_PRE VARCHAR(1), SPORT VARCHAR(20), TRA_FRA VARCHAR(1), DES_TRF VARCHAR(50),"
            u" ESI_FRA VARCHAR(1), DES_ESF VARCHAR(50), LOM_ACU VARCHAR(1), DES_LOM VARCHAR(50), SCIATAL VARCHAR(1),"
            u" DES_SCI VARCHAR(50), ERN_DIS VARCHAR(1), ACC_EFF VARCHAR(1), DES_ACE VARCHAR(100),"
            u" QUA_ACE VARCHAR(1), SIN_12M VARCHAR(1), RAC_CER VARCHAR(1), RC_SEPE VARCHAR(1), RC_SP_N INTEGER,"
            u" RC_SP_D VARCHAR(10), RC_SP_T VARCHAR(1), RC_SP_Q VARCHAR(50), RC_DOLO VARCHAR(1), RC_DO_N INTEGER,"
            u" RC_DO_D VARCHAR(10), RC_DO_T VARCHAR(1), RC_DO_Q VARCHAR(50), RC_DI_M VARCHAR(1), RC_SO_P VARCHAR(1),"
            u" RAC_DOR VARCHAR(1), RD_SEPE VARCHAR(1), RD_SP_N INTEGER, RD_SP_D VARCHAR(10), RD_SP_T VARCHAR(1),"
            u" RD_SP_Q VARCHAR(50), RD_DOLO VARCHAR(1), RD_DO_N INTEGER, RD_DO_D VARCHAR(10), RD_DO_T VARCHAR(1),"
            u" RD_DO_Q VARCHAR(50), RD_DI_M VARCHAR(1), RD_SO_P VARCHAR(1), RAC_LOM VARCHAR(1), RL_SEPE VARCHAR(1),"
            u" RL_SP_N INTEGER, RL_SP_D VARCHAR(10), RL_SP_T VARCHAR(1), RL_SP_Q VARCHAR(50), RL_DOLO VARCHAR(1),"
            u" RL_DO_N INTEGER, RL_DO_D VARCHAR(10), RL_DO_T VARCHAR(1), RL_DO_Q VARCHAR(50), RL_DI_M VARCHAR(1),"
            u" RL_SO_P VARCHAR(1), EO_SCOL VARCHAR(1), PR_US_B VARCHAR(1), DI_A_IN VARCHAR(1), DI_CM_S SMALLINT,"
            u" DI_CM_D SMALLINT, LOR_CER VARCHAR(1), LOR_LOM VARCHAR(1), PR_PA_D VARCHAR(1), PPD_RAC VARCHAR(1),"
            u" PPD_RAD VARCHAR(1), PPD_RAL VARCHAR(1), MOT_RID VARCHAR(1), MOD_RAC VARCHAR(1), MOD_RAD VARCHAR(1),"
            u" MOD_RAL VARCHAR(1), RE_M_SP VARCHAR(1), RE_I_PS VARCHAR(1), LASEGUE VARCHAR(1), WASSERM VARCHAR(1),"
            u" DOR_CUR VARCHAR(1), RI_L_PE VARCHAR(1), VAL_CLF VARCHAR(1), CON_RAC SMALLINT, CON_RAD SMALLINT,"
            u" CON_RAL SMALLINT, GIUDIZ1 VARCHAR(255), GIUDIZ2 VARCHAR(255)"
            u", PRIMARY KEY (COD_VIS))"_qs))
        return;
    (void)ctx.CreaIndice(
        t, u"IDX_VIS_RACHIDE_1"_qs, u"COD_AZI"_qs, false,
        u"Errori occorsi durante la creazione della chiave unica IDX_VIS_RACHIDE_1 sulla tabella VIS_RACHIDE : "_qs);
    // NOTE and DES_ERN are not in the definition above. The call made by the settings half came
    // before this table existed, so without this one a newly created table would lack them.
    CampiVisRachide(ctx);
}

// Sets up the visual-display questionnaire in two parts: the shared eye-test columns only for a
// table created now, and the side columns for any table, new or old.
void VisQueVdt(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_QUE_VDT"_qs;
    if (ctx.CreaTabella(
            t,
            u"CREATE TABLE VIS_QUE_VDT ("
            u"COD_VIS INTEGER, COD_AZI INTEGER, PIE_BEN VARCHAR(1), SIA_OCU_ARR_V SMALLINT,"
            u" SIA_OCU_ARR_L VARCHAR(1), SIA_OCU_ARR_X VARCHAR(1), SIA_OCU_BRU_V SMALLINT, SIA_OCU_BRU_L VARCHAR(1),"
            u" SIA_OCU_BRU_X VARCHAR(1), SIA_OCU_DOL_V SMALLINT, SIA_OCU_DOL_L VARCHAR(1), SIA_OCU_DOL_X VARCHAR(1),"
            u" SIA_OCU_IRR_V SMALLINT, SIA_OCU_IRR_L VARCHAR(1), SIA_OCU_IRR_X VARCHAR(1), SIA_OCU_LAC_V SMALLINT,"
            u" SIA_OCU_LAC_L VARCHAR(1), SIA_OCU_LAC_X VARCHAR(1), SIA_OCU_PES_V SMALLINT, SIA_OCU_PES_L VARCHAR(1),"
            u" SIA_OCU_PES_X VARCHAR(1), SIA_VIS_CAV_V SMALLINT, SIA_VIS_CAV_L VARCHAR(1), SIA_VIS_CAV_X VARCHAR(1),"
            u" SIA_VIS_DIA_V SMALLINT, SIA_VIS_DIA_L VARCHAR(1), SIA_VIS_DIA_X VARCHAR(1), SIA_VIS_DIP_V SMALLINT,"
            u" SIA_VIS_DIP_L VARCHAR(1), SIA_VIS_DIP_X VARCHAR(1), SIA_VIS_FOT_V SMALLINT, SIA_VIS_FOT_L VARCHAR(1),"
            u" SIA_VIS_FOT_X VARCHAR(1), SIA_VIS_MCC_V SMALLINT, SIA_VIS_MCC_L VARCHAR(1), SIA_VIS_MCC_X VARCHAR(1),"
            u" SIA_VIS_VIS_V SMALLINT, SIA_VIS_VIS_L VARCHAR(1), SIA_VIS_VIS_X VARCHAR(1), SIA_GEN_CEF_V SMALLINT,"
            u" SIA_GEN_CEF_L VARCHAR(1), SIA_GEN_CEF_X VARCHAR(1), SIA_GEN_MAL_V SMALLINT, SIA_GEN_MAL_L VARCHAR(1),"
            u" SIA_GEN_MAL_X VARCHAR(1), SMS_MAN_V SMALLINT, SMS_MAN_L VARCHAR(1), SMS_MAN_X VARCHAR(1),"
            u" SMS_MAN_F VARCHAR(1), SMS_MAN_R VARCHAR(1), SMS_MAN_P VARCHAR(1), SMS_MAN_D VARCHAR(1),"
            u" SMS_POL_V SMALLINT, SMS_POL_L VARCHAR(1), SMS_POL_X VARCHAR(1), SMS_POL_F VARCHAR(1),"
            u" SMS_POL_R VARCHAR(1), SMS_POL_P VARCHAR(1), SMS_POL_D VARCHAR(1), SMS_GOM_V SMALLINT,"
            u" SMS_GOM_L VARCHAR(1), SMS_GOM_X VARCHAR(1), SMS_GOM_F VARCHAR(1), SMS_GOM_R VARCHAR(1),"
            u" SMS_GOM_P VARCHAR(1), SMS_GOM_D VARCHAR(1), SMS_SPA_V SMALLINT, SMS_SPA_L VARCHAR(1),"
            u" SMS_SPA_X VARCHAR(1), SMS_SPA_F VARCHAR(1), SMS_SPA_R VARCHAR(1), SMS_SPA_P VARCHAR(1),"
            u" SMS_SPA_D VARCHAR(1), SMS_COL_V SMALLINT, SMS_COL_L VARCHAR(1), SMS_COL_X VARCHAR(1),"
            u" SMS_COL_F VARCHAR(1), SMS_COL_R VARCHAR(1), SMS_COL_P VARCHAR(1), SMS_COL_D VARCHAR(1),"
            u" SMS_RAD_V SMALLINT, SMS_RAD_L VARCHAR(1), SMS_RAD_X VARCHAR(1), SMS_RAD_F VARCHAR(1),"
            u" SMS_RAD_R VARCHAR(1), SMS_RAD_P VARCHAR(1), SMS_RAD_D VARCHAR(1), SMS_RLS_V SMALLINT,"
            u" SMS_RLS_L VARCHAR(1), SMS_RLS_X VARCHAR(1), SMS_RLS_F VARCHAR(1), SMS_RLS_R VARCHAR(1),"
            u" SMS_RLS_P VARCHAR(1), SMS_RLS_D VARCHAR(1), SMS_ARI_V SMALLINT, SMS_ARI_L VARCHAR(1),"
            u" SMS_ARI_X VARCHAR(1), SMS_ARI_F VARCHAR(1), SMS_ARI_R VARCHAR(1), SMS_ARI_P VARCHAR(1),"
            u" SMS_ARI_D VARCHAR(1), NOTE BLOB"
            u")"_qs))
        CampiVisQueVdt(ctx);
    // These four columns sit outside the condition and are not in the definition above, so a
    // questionnaire table from before the step receives them too. They exist only for MAN, POL,
    // GOM and SPA, not for the other SMS groups.
    for (const char16_t *c : {u"SMS_MAN_LATO", u"SMS_POL_LATO", u"SMS_GOM_LATO", u"SMS_SPA_LATO"})
        Campo(ctx, t, QString::fromUtf16(c), u"CHAR(1)"_qs);
}

} // namespace

// Runs the company half from start to end, with no early exit. Both address fields grow from 30 to
// 40 characters, so a 35-character address fits afterwards where it did not before. The two are
// widened together, which lets the same address be held in either table.
void Aggiornamento_1_2_9_Aziende(ContestoAggiornamento &ctx)
{
    (void)ctx.AllargaCampo(u"AZ_STABILIMENTI"_qs, u"IND_STA"_qs, 30, 40,
                           u"Errori occorsi durante l'ampliamento del campo AZ_STABILIMENTI.IND_STA : "_qs);
    (void)ctx.AllargaCampo(kAziende, u"IND_LEG"_qs, 30, 40,
                           u"Errori occorsi durante l'ampliamento del campo AZIENDE.IND_LEG : "_qs);
    // The table has no key and its index is not unique, so several rows may carry the same
    // description. Code that looks up a file by DES_PER must be ready for more than one match.
    if (ctx.CreaTabella(u"MOD_PERS"_qs, u"CREATE TABLE MOD_PERS (DES_PER VARCHAR(100), NOM_FIL VARCHAR(255))"_qs))
        (void)ctx.CreaIndice(
            u"MOD_PERS"_qs, u"IDX_MOD_PRES_ON_DES_PER"_qs, u"DES_PER"_qs, false,
            u"Errori occorsi durante la creazione dell'indice IDX_MOD_PRES_ON_DES_PER sulla tabella MOD_PERS : "_qs);
    // CHAR is a fixed-length type: a 40-character value is padded to 70 and can come back with 30
    // trailing spaces. Trim it before comparing it or using it as text.
    Campo(ctx, u"VISITE"_qs, u"FIRMA"_qs, u"CHAR(70)"_qs);
    MediciAzienda(ctx);
    ColonneVarie(ctx);
    VisArtSup(ctx);
    PianiVaccinali(ctx);
    VisRachide(ctx);
    // The key joins company, number and year, so number 12 can be used again in another year or
    // for another company. NUM_FAT is text, which makes '12' and '012' two different numbers. The
    // remaining invoice columns follow at once from the shared group.
    if (ctx.CreaTabella(u"AZ_FATT"_qs,
                        u"CREATE TABLE AZ_FATT (COD_AZI INTEGER NOT NULL, NUM_FAT VARCHAR(10) NOT NULL,"
                        u" ANN_FAT SMALLINT NOT NULL, DAT_FAT DATE NOT NULL,"
                        u" PRIMARY KEY (COD_AZI, NUM_FAT, ANN_FAT))"_qs))
        CampiAzFatt(ctx);
    (void)ctx.AggiungiCampo(u"TABELLE"_qs, u"QUEST_VDT"_qs, u"VARCHAR(1)"_qs, Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
    // Unlike DAT_ULT_SOP just below, this date is added without any computation over existing
    // rows.
    Campo(ctx, u"DIPENDENTI"_qs, u"DAT_SCAD_1V"_qs, u"DATE"_qs);
    // The date is worked out from stored data only on the start that adds the column, and the
    // outcome is noted under the column name. Later starts skip the computation, so keeping the
    // date current is not the task of this step.
    if (ctx.AggiungiCampo(kAziende, u"DAT_ULT_SOP"_qs, u"DATE"_qs)) {
        const services::EsitoBonifica esito = services::BonificaDataUltimoSopralluogo(&ctx.db());
        NotaBonifica(ctx, u"AZIENDE.DAT_ULT_SOP"_qs, esito.ok, esito.errore);
    }
    VisQueVdt(ctx);
    Campo(ctx, u"VIS_AUDIO"_qs, u"RSM_RIS"_qs, u"CHAR(1)"_qs);
    Campo(ctx, u"VIS_INFORTUNI"_qs, u"TIP_INF"_qs, u"CHAR(1)"_qs);
    Campo(ctx, u"VIS_MAL_PRO"_qs, u"RIC_INA"_qs, u"CHAR(1)"_qs);
    Campo(ctx, u"VIS_MAL_PRO"_qs, u"PUN_INV"_qs, u"SMALLINT"_qs);
    // The table was already extended by the settings half. These three columns are separate
    // additions, each with its own check, so one that fails does not affect the other two.
    for (const char16_t *c : {u"INV_PRE", u"NUL_SEG", u"CTR_MEC"})
        Campo(ctx, u"VIS_NORMOPATOLOGIE"_qs, QString::fromUtf16(c), u"CHAR(1)"_qs);
}

} // namespace vorkan::shell
