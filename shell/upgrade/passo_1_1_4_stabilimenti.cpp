/*
 * Brings an existing database schema forward by one step: it adds columns and tables, moves the
 * site data of companies into a table of its own, widens name columns and trades primary keys for
 * indexes. The function at the bottom runs the helpers in a fixed order, and they share nothing
 * but the context, through which all SQL and schema queries pass. Several helpers first look for a
 * column, a length or an index that marks their work as done, so a repeated run skips them. A
 * helper that meets an error ends early on its own, and since no result reaches the caller, the
 * later steps still run.
 */
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

namespace {

QString RigaTrasformazione(const QString &tabella, const QString &colonna)
{
    // The label ends in " : ", as do the others handed to Esegui, whereas those handed to
    // EseguiSenzaTesto stop without it. For DIP_STORICO and MED_CUR the tail reads "del campo
    // DIP_STORICO.MED_CUR : ".
    return u"Errori occorsi durante la trasformazione del campo "_qs + tabella + u'.' + colonna + u" : "_qs;
}

void ColonneNormopatologie(ContestoAggiornamento &ctx)
{
    // A name added here gets one character and the value N unless the test below singles it out,
    // as it does for EPICON, which gets two.
    for (const char16_t *colonna : {u"INS_VEN_ART_INF", u"ASO_TSA", u"ASO_ART_INF", u"RIN_ALL", u"EPICON", u"SPONDIL",
                                    u"ASTENOPIA", u"ANS_DEP", u"ALT_PSI", u"GASTRITE", u"MAL_REF_GAS", u"COLON_IRR"}) {
        // The fill value carries its own SQL quotes, because it is given as SQL text and not as a
        // plain string.
        const QString nome = QString::fromUtf16(colonna);
        (void)ctx.AggiungiCampo(u"VIS_NORMOPATOLOGIE"_qs, nome,
                                nome == u"EPICON"_qs ? u"VARCHAR(2)"_qs : u"VARCHAR(1)"_qs,
                                Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
    }
}

// Splits the site data of the companies into AZ_STABILIMENTI. A table or a column is
// dropped only after its rows were copied.
void Stabilimenti(ContestoAggiornamento &ctx)
{
    // COD_STA on AZ_SOPRALLUOGHI is the mark for the whole function: once the column is there, the
    // site table, the AZIENDE columns and REPARTI are left alone too.
    if (!ctx.MancaColonna(u"AZ_SOPRALLUOGHI"_qs, u"COD_STA"_qs))
        return;
    // The primary key has to change, so the table is rebuilt by way of a holding table. This one
    // has no key and no NOT NULL, so no constraint can refuse a row on the way in.
    const bool tmp = ctx.EseguiSenzaTesto(
        u"CREATE TABLE AZ_SOP_TMP (COD_AZI INTEGER, DAT_SOP DATE, NOT_SOP BLOB, COD_STA INTEGER)"_qs,
        u"Errori occorsi durante la creazione della tabella AZ_SOP_TMP"_qs);
    // The company code doubles as the site code: an inspection of company 7 gets COD_STA 7. The
    // main site and the departments below are numbered by the same rule, which is what makes the
    // three tables agree.
    const bool copia = tmp
        && ctx.EseguiSenzaTesto(
            u"INSERT INTO AZ_SOP_TMP (COD_AZI, DAT_SOP, NOT_SOP, COD_STA) SELECT COD_AZI, DAT_SOP, NOT_SOP, COD_AZI"
            u" FROM AZ_SOPRALLUOGHI"_qs,
            u"Errori occorsi durante il popolamento della tabella AZ_SOP_TMP"_qs);
    // If creating or filling the holding table failed, the && chain stops here and the original
    // table keeps its rows.
    if (copia
        && ctx.EseguiSenzaTesto(u"DROP TABLE AZ_SOPRALLUOGHI"_qs,
                                u"Errori occorsi durante il drop della tabella AZ_SOPRALLUOGHI"_qs)) {
        // With COD_STA in the key, one company can have inspections at two sites on the same day,
        // which COD_AZI and DAT_SOP alone could not tell apart.
        const bool creata = ctx.EseguiSenzaTesto(
            u"CREATE TABLE AZ_SOPRALLUOGHI (COD_AZI INTEGER NOT NULL, DAT_SOP DATE NOT NULL, COD_STA INTEGER NOT NULL,"
            u" NOT_SOP BLOB, PRIMARY KEY (COD_AZI, DAT_SOP, COD_STA))"_qs,
            u"Errori occorsi durante la creazione della tabella AZ_SOPRALLUOGHI"_qs);
        // The holding table goes only when its rows are back in the new table. If the creation or
        // the copy fails, AZ_SOP_TMP stays behind as the place where the rows still are.
        if (creata
            && ctx.EseguiSenzaTesto(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NOT_SOP)"
                                    u" SELECT COD_AZI, DAT_SOP, COD_AZI, NOT_SOP FROM AZ_SOP_TMP"_qs,
                                    u"Errori occorsi durante il popolamento della tabella AZ_SOPRALLUOGHI"_qs))
            (void)ctx.EseguiSenzaTesto(u"DROP TABLE AZ_SOP_TMP"_qs,
                                       u"Errori occorsi durante il drop della tabella AZ_SOP_TMP"_qs);
    }

    // A failure here returns before AZIENDE is touched, so the site columns stay with the company.
    // DES_STA is NOT NULL and has no source column, hence the fixed description given to each
    // copied site.
    if (!ctx.EseguiSenzaTesto(u"CREATE TABLE AZ_STABILIMENTI (COD_STA INTEGER NOT NULL, DES_STA VARCHAR(50) NOT NULL,"
                              u" COM_STA VARCHAR(60) NOT NULL, PRO_STA VARCHAR(2) NOT NULL, CAP_STA VARCHAR(5),"
                              u" IND_STA VARCHAR(30), TEL_STA VARCHAR(12), COD_AZI INTEGER NOT NULL,"
                              u" PRIMARY KEY (COD_STA))"_qs,
                              u"Errori occorsi durante la creazione della tabella in AZ_STABILIMENTI"_qs))
        return;
    // Town and province are required on a site: a company without them gets empty texts.
    const bool popolata = ctx.EseguiSenzaTesto(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, CAP_STA, IND_STA, TEL_STA, COD_AZI)"
        u" SELECT COD_AZI, 'Stabilimento principale', COALESCE(COM_STA, ''), COALESCE(PRO_STA, ''), CAP_STA,"
        u" IND_STA, TEL_STA, COD_AZI FROM AZIENDE"_qs,
        u"Errori occorsi durante il popolamento di AZ_STABILIMENTI"_qs);
    (void)ctx.CreaGeneratore(u"GEN_AZ_STABILIMENTI"_qs, 1000,
                             u"Errori occorsi durante la creazione della sequenza GEN_AZ_STABILIMENTI"_qs,
                             u"Errori occorsi durante l'impostazione del generatore GEN_AZ_STABILIMENTI a 1000"_qs);
    (void)ctx.CreaTriggerChiave(u"GEN_COD_AZI_STAB"_qs, u"AZ_STABILIMENTI"_qs, u"COD_STA"_qs, u"GEN_AZ_STABILIMENTI"_qs,
                                u"Errori occorsi la creazione del trigger GEN_COD_AZI_STAB"_qs);
    // These columns were the source of the copy, so they are dropped only if the INSERT went
    // through. The outcome of the generator and the trigger has no say in it, since they concern
    // new keys and not the copied rows.
    if (popolata)
        (void)ctx.EseguiSenzaTesto(
            u"ALTER TABLE AZIENDE DROP COM_STA, DROP PRO_STA, DROP IND_STA, DROP CAP_STA, DROP TEL_STA"_qs,
            u"Errori occorsi durante il drop dei campi dello stabilimento in AZIENDE"_qs);
    // The UPDATE names COD_STA, so it can run only if the column was already there or has just
    // been added. It has no WHERE clause and sets each department to the main site of its company:
    // one of company 7 gets site 7.
    if (ctx.MancaColonna(u"REPARTI"_qs, u"COD_STA"_qs)
        && !ctx.EseguiSenzaTesto(u"ALTER TABLE REPARTI ADD COD_STA INTEGER"_qs,
                                 u"Errori occorsi durante la creazione del campo COD_STA alla tabella REPARTI"_qs))
        return;
    (void)ctx.EseguiSenzaTesto(u"UPDATE REPARTI SET COD_STA = COD_AZI"_qs,
                               u"Errori occorsi durante l'aggiornamentio del campo REPARTI.COD_STA"_qs);
}

// Widens a column to n characters unless it is already as wide; false on failure.
bool Allarga(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna, int n)
{
    // A length of 0 means there is no usable column, so the result is false and no ALTER is sent.
    // A column of 30 asked to become 30 returns true untouched, one of 14 is altered, and one of
    // 40 is never narrowed.
    const int attuale = ctx.Lunghezza(tabella, colonna);
    if (attuale == 0 || attuale >= n)
        return attuale != 0;
    // Table and column names cannot be bound as SQL parameters, so they are joined into the text.
    // Callers must therefore pass fixed identifiers and not user input.
    return ctx.Esegui(u"ALTER TABLE "_qs + tabella + u" ALTER "_qs + colonna + u" TYPE VARCHAR("_qs + QString::number(n)
                          + u')',
                      RigaTrasformazione(tabella, colonna));
}

void NomiDipendenti(ContestoAggiornamento &ctx)
{
    // A NOME of exactly 14 characters marks the old layout, and any other length skips the
    // function. COGNOME is widened first for this reason: if that fails, NOME is still 14 and the
    // next run tries again.
    const QString t = u"DIPENDENTI"_qs;
    if (ctx.Lunghezza(t, u"NOME"_qs) != 14)
        return;
    if (!Allarga(ctx, t, u"COGNOME"_qs, 30) || !Allarga(ctx, t, u"NOME"_qs, 29))
        return;
    // At 60 or more NOM_DIP needs no change, so its index is not dropped and rebuilt for nothing.
    if (ctx.Lunghezza(t, u"NOM_DIP"_qs) >= 60)
        return;
    // IDX_DIP_1 covers NOM_DIP, so it is taken away while the column type changes and created
    // again afterwards. If the index exists and cannot be dropped, the column is left as it is; if
    // it is absent, no DROP is sent.
    if (!ctx.MancaIndice(t, u"IDX_DIP_1"_qs)
        && !ctx.Esegui(u"DROP INDEX IDX_DIP_1"_qs, u"Errori occorsi durante il drop dell'indice IDX_DIP_1 : "_qs))
        return;
    (void)Allarga(ctx, t, u"NOM_DIP"_qs, 60);
    (void)ctx.CreaIndice(t, u"IDX_DIP_1"_qs, u"NOM_DIP"_qs, false,
                         u"Errori occorsi durante la creazione dell'indice DIX_DIP_1 : "_qs);
}

// Two unique indexes keep duplicates out: within one TIP_ENT neither the description nor the full
// address may repeat. All the columns they use are declared NOT NULL, so no row escapes the check
// through a null.
void Enti(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(
        u"ENTI"_qs,
        u"CREATE TABLE ENTI (COD_ENT INTEGER NOT NULL, TIP_ENT VARCHAR(2) NOT NULL,"
        u" DES_ENT VARCHAR(50) NOT NULL, COM_ENT VARCHAR(50) NOT NULL, PRO_ENT VARCHAR(2) NOT NULL,"
        u" IND_ENT VARCHAR(50) NOT NULL, CAP_ENT VARCHAR(5), TEL_ENT VARCHAR(16), FAX_ENT VARCHAR(16),"
        u" EMAIL_ENT VARCHAR(50), REF_ENT VARCHAR(50), PRIMARY KEY (COD_ENT))"_qs);
    // The table itself is looked up instead of the result of its creation, so the indexes, the
    // generator and the trigger are also attempted when ENTI was there before. Without the table
    // each of them would fail.
    if (!ctx.EsisteTabella(u"ENTI"_qs))
        return;
    (void)ctx.CreaIndice(u"ENTI"_qs, u"IDX_ENT_1"_qs, u"TIP_ENT,DES_ENT"_qs, true,
                         u"Errori occorsi durante la creazione dell'indice unico IDX_ENT_1"_qs, true);
    (void)ctx.CreaIndice(u"ENTI"_qs, u"IDX_ENT_2"_qs, u"TIP_ENT,COM_ENT,PRO_ENT,IND_ENT"_qs, true,
                         u"Errori occorsi durante la creazione dell'indice unico IDX_ENT_2"_qs, true);
    (void)ctx.CreaGeneratore(u"GEN_ENTI"_qs, -1, u"Errori occorsi durante la creazione della sequenza GEN_ENTI"_qs, {});
    (void)ctx.CreaTriggerChiave(u"GEN_COD_ENTI"_qs, u"ENTI"_qs, u"COD_ENT"_qs, u"GEN_ENTI"_qs,
                                u"Errori occorsi la creazione del trigger GEN_COD_ENTI"_qs);
}

// COD_VIS alone is the key, so a visit has at most one row, and COD_AZI is carried along without
// being part of it. The CHAR columns are fixed width: a value shorter than 12 in TL_AB_VALORI is
// padded with blanks, which matters when comparing or measuring it.
void VisTitmus(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(
        u"VIS_TITMUS"_qs,
        u"CREATE TABLE VIS_TITMUS (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL, TL_VB_4CUBI CHAR(1),"
        u" TL_VB_2CUBI CHAR(1), TL_VB_3CUBI CHAR(1), TL_VB_BUONA CHAR(1), TL_VB_ALTER CHAR(1), TL_VB_IPER_SI CHAR(1),"
        u" TL_VB_IPER_NO CHAR(1), TL_AB_VALORI CHAR(12), TL_AB_VISUS SMALLINT, TL_ODX_VALORI CHAR(12),"
        u" TL_ODX_VISUS SMALLINT, TL_OSX_VALORI CHAR(12), TL_OSX_VISUS SMALLINT, TL_STE_VALORI CHAR(9),"
        u" TL_STE_BUONA CHAR(1), TL_STE_ALTER CHAR(1), TL_COL_VALORI CHAR(7), TL_COL_BUONA CHAR(1), TL_COL_SUFF CHAR(1),"
        u" TL_COL_INSUFF CHAR(1), TL_COL_DUBBIA CHAR(1), TL_FOV_VALORI CHAR(7), TL_FOV_IP_SX CHAR(1),"
        u" TL_FOV_ORTOF CHAR(1), TL_FOV_IP_DX CHAR(1), TL_FOL_VALORI CHAR(15), TL_FOL_ESOF CHAR(1),"
        u" TL_FOL_ORTOF CHAR(1), TL_FOL_EXOF CHAR(1), TV_VB_4CUBI CHAR(1), TV_VB_2CUBI CHAR(1), TV_VB_3CUBI CHAR(1),"
        u" TV_VB_BUONA CHAR(1), TV_VB_ALTER CHAR(1), TV_VB_IPER_SN CHAR(1), TV_AB_VALORI CHAR(12), TV_AB_VISUS SMALLINT,"
        u" TV_ODX_VALORI CHAR(12), TV_ODX_VISUS SMALLINT, TV_OSX_VALORI CHAR(12), TV_OSX_VISUS SMALLINT,"
        u" TV_STE_VALORI CHAR(9), TV_STE_BUONA CHAR(1), TV_STE_ALTER CHAR(1), TV_COL_VALORI CHAR(7),"
        u" TV_COL_BUONA CHAR(1), TV_COL_SUFF CHAR(1), TV_COL_INSUFF CHAR(1), TV_COL_DUBBIA CHAR(1),"
        u" TV_FOV_VALORI CHAR(7), TV_FOV_IP_SX CHAR(1), TV_FOV_ORTOF CHAR(1), TV_FOV_IP_DX CHAR(1),"
        u" TV_FOL_VALORI CHAR(15), TV_FOL_ESOF CHAR(1), TV_FOL_ORTOF CHAR(1), TV_FOL_EXOF CHAR(1), TI_DIS_2050 CHAR(1),"
        u" TI_DIS_2257 CHAR(1), TI_DIS_2666 CHAR(1), TI_DIS_3180 CHAR(1), TI_DIS_40100 CHAR(1), TI_AB_VALORI CHAR(12),"
        u" TI_AB_VISUS SMALLINT, TI_ODX_VALORI CHAR(12), TI_ODX_VISUS SMALLINT, TI_OSX_VALORI CHAR(12),"
        u" TI_OSX_VISUS SMALLINT, CV_TDX_85 CHAR(1), CV_TDX_70 CHAR(1), CV_TDX_55 CHAR(1), CV_TDX_45 CHAR(1),"
        u" CV_TDX_TOT SMALLINT, CV_TSX_85 CHAR(1), CV_TSX_70 CHAR(1), CV_TSX_55 CHAR(1), CV_TSX_45 CHAR(1),"
        u" CV_TSX_TOT SMALLINT, CV_BIN_TOT SMALLINT, CV_SUFF CHAR(1), CV_INSUFF CHAR(1), VISUS_NORM CHAR(1),"
        u" VISUS_DIF_L CHAR(1), VISUS_DIF_I CHAR(1), VISUS_DIF_G CHAR(1), LENTI_CONTATTO CHAR(1), OCCHIALI CHAR(1),"
        u" TIPO_OCCHIALI SMALLINT, PRIMARY KEY (COD_VIS))"_qs);
}

// Fills the list of entries for this table type, and may run again over a list that already has
// some.
void Digestione(ContestoAggiornamento &ctx)
{
    constexpr core::TipoTabella tipo = core::TipoTabella::Digestione;
    const QString nome = core::NomeTipoTabella(tipo);
    // The entry with an empty description and code 0 is added only to a list with no entries. The
    // test must come before the loop, which would leave the list filled and the test false.
    if (TipoSenzaVoci(ctx, tipo))
        InserisciVoce(ctx, tipo, {}, RigaPopolamento(nome, {}), 0);
    // Each description is checked on its own, so a list that holds only "lenta" gains the other
    // two.
    for (const char16_t *voce : {u"normale", u"lenta", u"irregolare"}) {
        const QString descrizione = QString::fromUtf16(voce);
        InserisciVoceSeManca(ctx, tipo, descrizione, RigaPopolamento(nome, descrizione));
    }
}

// Several vaccinations of a kind per visit: the key gives way to a unique index.
void ChiaveVaccinazioni(ContestoAggiornamento &ctx)
{
    // The new index is the last thing created, which makes its presence a fit mark that the whole
    // change is complete.
    const QString t = u"VIS_VACCINAZIONI"_qs;
    if (!ctx.MancaIndice(t, u"IDX_VIS_VAC"_qs))
        return;
    // PER_VAC is part of the index below, so without the column the function stops while the
    // primary key is still in place.
    if (ctx.MancaColonna(t, u"PER_VAC"_qs) && !ctx.AggiungiCampo(t, u"PER_VAC"_qs, u"VARCHAR(20)"_qs))
        return;
    // The index is attempted only once the key is gone. The same COD_VAC may then appear twice in
    // a visit as long as DAT_VAC or PER_VAC differs.
    if (ctx.EliminaChiavePrimaria(t))
        (void)ctx.CreaIndice(t, u"IDX_VIS_VAC"_qs, u"COD_AZI, COD_VIS, COD_VAC, DAT_VAC, PER_VAC"_qs, true,
                             u"Errori occorsi durante la creazione della chiave unica IDX_VIS_VAC sulla tabella"
                             u" VIS_VACCINAZIONI : "_qs);
}

void ChiaveInfortuni(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_INFORTUNI"_qs;
    // Both indexes must exist for the work to count as done; with just one of them the function
    // goes on and completes the rest.
    if (!ctx.MancaIndice(t, u"IDX_VIS_INF_1"_qs) && !ctx.MancaIndice(t, u"IDX_VIS_INF_2"_qs))
        return;
    // PER_INF and ANN_INF are columns of the second index. They are added before the key is
    // dropped, so a failure here leaves the table with its old key.
    if (ctx.MancaColonna(t, u"PER_INF"_qs) && !ctx.AggiungiCampo(t, u"PER_INF"_qs, u"VARCHAR(20)"_qs))
        return;
    if (ctx.MancaColonna(t, u"ANN_INF"_qs) && !ctx.AggiungiCampo(t, u"ANN_INF"_qs, u"INTEGER"_qs))
        return;
    if (!ctx.EliminaChiavePrimaria(t))
        return;
    const QString prefisso = u"Errori occorsi durante la creazione della chiave "_qs;
    // This index may remain from a run that stopped between the two, so it is created only if
    // missing. Both are created with false where the vaccinations pass true: they speed up
    // searches by date or by period and year but do not forbid repeated accidents.
    if (ctx.MancaIndice(t, u"IDX_VIS_INF_1"_qs)
        && !ctx.CreaIndice(t, u"IDX_VIS_INF_1"_qs, u"COD_AZI, COD_VIS, DAT_INF"_qs, false,
                           prefisso + u"IDX_VIS_INF_1 sulla tabella VIS_INFORTUNI : "_qs))
        return;
    (void)ctx.CreaIndice(t, u"IDX_VIS_INF_2"_qs, u"COD_AZI, COD_VIS, PER_INF, ANN_INF"_qs, false,
                         prefisso + u"IDX_VIS_INF_2 sulla tabella VIS_INFORTUNI : "_qs);
}

void ChiaveMalattieProfessionali(ContestoAggiornamento &ctx)
{
    const QString t = u"VIS_MAL_PRO"_qs;
    // No index is tested beforehand here: the result of removing the named key alone decides
    // whether the indexes follow.
    if (!ctx.EliminaChiavePrimaria(t, u"PK_VIS_MAL_PRO"_qs))
        return;
    // Two separate indexes serve searches by visit alone and by company alone; one index over both
    // columns would help only with the column that comes first.
    const QString prefisso = u"Errori occorsi durante la creazione dell'indice "_qs;
    (void)ctx.CreaIndice(t, u"IDX_VIS_MAL_PRO_1"_qs, u"COD_VIS"_qs, false,
                         prefisso + u"IDX_VIS_MAL_PRO_1 sulla tabella VIS_MAL_PRO : "_qs);
    (void)ctx.CreaIndice(t, u"IDX_VIS_MAL_PRO_2"_qs, u"COD_AZI"_qs, false,
                         prefisso + u"IDX_VIS_MAL_PRO_2 sulla tabella VIS_MAL_PRO : "_qs);
}

} // namespace

void Aggiornamento_1_1_4_Stabilimenti(ContestoAggiornamento &ctx)
{
    ColonneNormopatologie(ctx);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"NOM_BAN"_qs, u"VARCHAR(75)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"IBAN"_qs, u"VARCHAR(27)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"ALB_BEA"_qs, u"INTEGER"_qs);
    (void)ctx.AggiungiCampo(u"VIS_NORMOPATOLOGIE"_qs, u"PAR_ART_SUP"_qs, u"VARCHAR(2)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_NORMOPATOLOGIE"_qs, u"PAR_ART_INF"_qs, u"VARCHAR(2)"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"TEL_RAP"_qs, u"VARCHAR(16)"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"CEL_RAP"_qs, u"VARCHAR(16)"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"EMAIL_RAP"_qs, u"VARCHAR(50)"_qs);
    // This call reads COM_STA, PRO_STA, CAP_STA, IND_STA and TEL_STA from AZIENDE and then drops
    // them, so a step that needs those columns there has to come before it.
    Stabilimenti(ctx);
    NomiDipendenti(ctx);
    Enti(ctx);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"COD_ASL"_qs, u"INTEGER"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"COD_SERT"_qs, u"INTEGER"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"MAN_DAT_ULT_VIS"_qs, u"CHAR(1)"_qs);
    VisTitmus(ctx);
    (void)ctx.AggiungiCampo(u"VIS_ANAM_PER"_qs, u"DIGEST"_qs, u"SMALLINT"_qs);
    Digestione(ctx);
    ChiaveVaccinazioni(ctx);
    ChiaveInfortuni(ctx);
    (void)ctx.CreaTabella(
        u"VIS_TEST_DROGHE"_qs,
        u"CREATE TABLE VIS_TEST_DROGHE (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
        u" QT_URINA SMALLINT, T_MDMA VARCHAR(1), T_OPI VARCHAR(1), T_MTD VARCHAR(1), T_MET VARCHAR(1),"
        u" T_AMP VARCHAR(1), T_COC VARCHAR(1), T_THC VARCHAR(1), FARMACI VARCHAR(255),"
        u" DICHIAR VARCHAR(255), PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"TIT_SOPR"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"SFONDO_TITOLO"_qs, u"VARCHAR(1)"_qs);
    (void)ctx.CreaTabella(u"STAMPE_OPZIONI"_qs,
                          u"CREATE TABLE STAMPE_OPZIONI (NOME VARCHAR(50) NOT NULL,"
                          u" OPZIONI BLOB NOT NULL, PRIMARY KEY (NOME))"_qs);
    (void)ctx.AllargaCampo(u"DIP_STORICO"_qs, u"MED_CUR"_qs, 20, 50,
                           RigaTrasformazione(u"DIP_STORICO"_qs, u"MED_CUR"_qs));
    // The key is handled last and depends on none of the steps above, which touch other tables.
    ChiaveMalattieProfessionali(ctx);
}

} // namespace vorkan::shell
