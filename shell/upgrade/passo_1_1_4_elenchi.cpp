/*
 * Carries out the last part of step 1.1.4: it turns old settings into table entries, adds columns
 * and tables, and loads the reference lists. The changes go through the shared context, which
 * takes the SQL together with the text to log on error. Results are mostly discarded, so a change
 * that returns failure does not hold back the next one. Where later work depends on a column or
 * table, the code tests for it first. The part relies on the earlier ones, which add a settings
 * column it reads and complete the country list it matches against.
 */
#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

namespace {

// Three free-text settings of old become the first entry of their kind.
void VociDaImpostazioni(ContestoAggiornamento &ctx)
{
    using records::TR_Personalizzazioni;
    // Ties an entry type to the getter of the setting that feeds it. The label goes into the error
    // text and is not stored.
    struct Coppia {
        core::TipoTabella tipo;
        QString (TR_Personalizzazioni::*impostazione)() const;
        const char16_t *etichetta;
    };
    static const Coppia kCoppie[] = {
        {core::TipoTabella::AnamnesiPatologica, &TR_Personalizzazioni::GetDEF_MSG_ANAM_PAT, u"ANAMNESI PATOLOGICA"},
        {core::TipoTabella::MezzoTrasmissioneIdoneita, &TR_Personalizzazioni::GetDEFAULT_MEZ_TRA_IDO,
         u"MEZZI TRASMISSIONE IDONEITA'"},
        {core::TipoTabella::ValutazioniConclusive, &TR_Personalizzazioni::GetDES_VAL_CON, u"VALUTAZIONI CONCLUSIVE"},
    };
    // Nothing is added when the settings row cannot be read.
    const std::unique_ptr<TR_Personalizzazioni> impostazioni = records::CaricaPersonalizzazioni(&ctx.db());
    if (!impostazioni)
        return;
    for (const Coppia &c : kCoppie) {
        // The getter is called through a member pointer on the raw pointer, as unique_ptr has no
        // ->* operator. Trimming makes a setting of blanks count as empty and keeps outer spaces
        // out of the stored entry.
        const QString testo = (impostazioni.get()->*c.impostazione)().trimmed();
        // A type that already has entries is left alone, so running the step again does not add
        // the setting a second time.
        if (testo.isEmpty() || !TipoSenzaVoci(ctx, c.tipo))
            continue;
        InserisciVoce(ctx, c.tipo, testo,
                      u"Errori occorsi durante l'inserimento del record in TABELLE su "_qs
                          + QString::fromUtf16(c.etichetta) + u" da Personalizzazioni: "_qs);
    }
}

// Derives the nationality from the birthplace in two passes whose order matters. The first has no
// WHERE and touches every employee: a COM_NAS found in COMUNI gives ITALIANA, and otherwise the
// subquery gives NULL. The second looks at those NULL rows and copies the matching country name,
// so a COM_NAS of SERBIA gives SERBIA. A birthplace found in neither table stays NULL.
void Nazionalita(ContestoAggiornamento &ctx)
{
    // The fills depend on the column having just been added; on a later run they would overwrite
    // nationalities entered by hand.
    if (!ctx.AggiungiCampo(u"DIPENDENTI"_qs, u"NAZIONALITA"_qs, u"VARCHAR(50)"_qs))
        return;
    (void)ctx.Esegui(u"UPDATE DIPENDENTI SET NAZIONALITA = (SELECT 'ITALIANA' FROM COMUNI WHERE DIPENDENTI.COM_NAS ="
                     u" COMUNI.DESCRIZ)"_qs,
                     u"Errori occorsi durante impostazione campo DIPENDENTI.NAZIONALITA ad ITALIANA : "_qs);
    (void)ctx.Esegui(u"UPDATE DIPENDENTI SET NAZIONALITA = (SELECT DESCRIZ FROM NAZIONI WHERE DIPENDENTI.COM_NAS ="
                     u" NAZIONI.DESCRIZ) WHERE NAZIONALITA IS NULL"_qs,
                     u"Errori occorsi durante impostazione campo DIPENDENTI.NAZIONALITA a nazione straniera : "_qs);
}

// Gives a table the birth columns under the names COM_NAS and PRO_NAS that DIPENDENTI also uses.
// There is no fill, so existing rows hold NULL.
void DatiNascita(ContestoAggiornamento &ctx, const QString &tabella)
{
    (void)ctx.AggiungiCampo(tabella, u"COM_NAS"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(tabella, u"PRO_NAS"_qs, u"VARCHAR(2)"_qs);
    (void)ctx.AggiungiCampo(tabella, u"DAT_NAS"_qs, u"DATE"_qs);
}

void MalattieProfessionali(ContestoAggiornamento &ctx)
{
    const QString t = u"MAL_PROF_DM_11_12_2011"_qs;
    (void)ctx.CreaTabella(
        t,
        u"CREATE TABLE MAL_PROF_DM_11_12_2011 (IDENT VARCHAR(30) NOT NULL, COD_LIS VARCHAR(3) NOT NULL,"
        u" DES_LIS VARCHAR(255) NOT NULL, COD_GRP SMALLINT NOT NULL, DES_GRP VARCHAR(255) NOT NULL,"
        u" COD_AGE VARCHAR(10) NOT NULL, DES_AGE BLOB NOT NULL, DES_MAL VARCHAR(150) NOT NULL)"_qs);
    // Existence is tested instead of the result of the creation, so a table made by an earlier run
    // still gets its indexes and its list, while a failed creation ends here.
    if (!ctx.EsisteTabella(t))
        return;
    // No index can be made on the BLOB DES_AGE, so IDX_MAL_PROF_2 is not tried.
    (void)ctx.CreaIndice(t, u"IDX_MAL_PROF_1"_qs, u"DES_MAL"_qs, false, {});
    (void)ctx.CreaIndice(t, u"IDX_MAL_PROF_3"_qs, u"IDENT"_qs, false, {});

    // Without its file the start-up step loads the list once the file is there.
    CompletaElencoMalattieProfessionali(ctx, PercorsoMalattieProfessionali());
}

void Ateco(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(u"ATECO_2007"_qs,
                          u"CREATE TABLE ATECO_2007 (COD_ATE VARCHAR(10) NOT NULL,"
                          u" DESCRIZ VARCHAR(255) NOT NULL, PRIMARY KEY (COD_ATE))"_qs);
    // As with the occupational diseases, a table from an earlier run goes on to be completed and a
    // missing one stops the function.
    if (!ctx.EsisteTabella(u"ATECO_2007"_qs))
        return;
    QString errore;
    // An unreadable file costs a log line and the codes, not the rest of the step.
    // CreaNuovoDatabase checks the same file beforehand, so there a bad list is caught before the
    // chain starts.
    const auto voci = LeggiAteco(PercorsoAteco(), errore);
    if (!voci) {
        ctx.AggiungiRiga(u"Errori occorsi durante l'inserimento dei codici ATECO 2007: "_qs + errore);
        return;
    }
    // The message and the details of the result are joined into one logged error, in the same form
    // as the prefixes used elsewhere.
    const core::Esito esito = CompletaAteco(ctx.db(), *voci);
    if (!esito)
        ctx.AggiungiErrore(esito.messaggio + u": "_qs, esito.dettagli);
}

} // namespace

// Fill values are SQL text pasted into a statement, so a string needs its own quotes: 'S' in
// quotes is a letter, 0 without them a number, and two single quotes an empty string. Columns
// added without a fill stay NULL in existing rows.
void Aggiornamento_1_1_4_Elenchi(ContestoAggiornamento &ctx)
{
    // Needs the settings columns of the earlier parts, DEF_MSG_ANAM_PAT among them, so it cannot
    // move ahead of them.
    VociDaImpostazioni(ctx);
    // A new column is NULL already: a fill with NULL would only rewrite every row.
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"PRS_VIS"_qs, u"DATE"_qs);
    // The index is tried when the table was made just now or was there before. The second test
    // runs only when the first is false, and if both are false there is nothing to index.
    if (ctx.CreaTabella(
            u"VIS_DIS_NAS"_qs,
            u"CREATE TABLE VIS_DIS_NAS (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER, INT_CHI_NAS CHAR(1),"
            u" INT_CHI_ANN INTEGER, TRA_NAS_INT CHAR(1), TRA_NAS_ANN INTEGER, UTI_FAR_NAS CHAR(1),"
            u" UTI_FAR_TEM VARCHAR(255), PER_SAN_NAS CHAR(1), PER_SAN_TEM VARCHAR(255), RES_BEN_NAS CHAR(1),"
            u" RES_BEN_TEM VARCHAR(255), SEN_MEN_ODO CHAR(1), SEN_MEN_TEM VARCHAR(255), SEN_FORMICO CHAR(1),"
            u" SEN_FOR_TEM VARCHAR(255), TUM_GEN_SUP CHAR(1), TUM_GEN_TEM VARCHAR(255), MAL_TES_FRO CHAR(1),"
            u" MAL_TES_TEM VARCHAR(255), PRIMARY KEY (COD_VIS))"_qs)
        || ctx.EsisteTabella(u"VIS_DIS_NAS"_qs))
        (void)ctx.CreaIndice(u"VIS_DIS_NAS"_qs, u"IDX_VIS_DIS_NAS_1"_qs, u"COD_VIS, COD_AZI"_qs, false,
                             u"Errori occorsi durante la creazione dell'indice IDX_VIS_DIS_NAS_1 : "_qs);
    (void)ctx.AggiungiCampo(u"DOTTORI"_qs, u"NUM_RSM"_qs, u"VARCHAR(20)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad NULL"_qs));
    (void)ctx.AggiungiCampo(u"DIPENDENTI"_qs, u"SOR_SAN"_qs, u"CHAR(1)"_qs, Riempimento::Coda(u"'S'"_qs, u"ad S"_qs));
    // Must follow the country corrections and additions of the previous part: a birthplace such as
    // KOSOVO finds no match until Nazioni has added that row.
    Nazionalita(ctx);
    (void)ctx.AggiungiCampo(u"VIS_LAV_PREC"_qs, u"REPARTO"_qs, u"VARCHAR(50)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad vuoto"_qs));
    (void)ctx.AggiungiCampo(u"VIS_LAV_PREC"_qs, u"CONTRATTO"_qs, u"VARCHAR(50)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad vuoto"_qs));
    (void)ctx.AggiungiCampo(u"VISITE"_qs, u"DAT_ESP_IDO"_qs, u"DATE"_qs);
    (void)ctx.AggiungiCampo(u"VISITE"_qs, u"DAT_TI_DIP"_qs, u"DATE"_qs);
    (void)ctx.AggiungiCampo(u"VISITE"_qs, u"TIP_TI_DIP"_qs, u"VARCHAR(25)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad vuoto"_qs));
    DatiNascita(ctx, u"FILEUTEN"_qs);
    DatiNascita(ctx, u"DOTTORI"_qs);
    (void)ctx.CreaTabella(u"VIS_ESITI_A3B"_qs,
                          u"CREATE TABLE VIS_ESITI_A3B (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" DRO_DAT_LAB DATE, DRO_LABORAT VARCHAR(50), DRO_ESITO VARCHAR(1), ALC_MAN_NID VARCHAR(50),"
                          u" PRIMARY KEY (COD_VIS))"_qs);
    (void)ctx.CreaTabella(u"AZ_NR_DIP"_qs,
                          u"CREATE TABLE AZ_NR_DIP (COD_AZI INTEGER NOT NULL, ANNO INTEGER NOT NULL,"
                          u" M_30_06 INTEGER, M_31_12 INTEGER, F_30_06 INTEGER, F_31_12 INTEGER,"
                          u" PRIMARY KEY (COD_AZI, ANNO))"_qs);
    // Adds a further entry to the fitness type that Idoneita() in the previous part also extends,
    // again only when the description is not there yet.
    InserisciVoceSeManca(ctx, core::TipoTabella::Idoneita, u"Sospensione del giudizio di idoneità"_qs,
                         RigaPopolamento(u"IDONIETA' DIPENDENTE"_qs, u"Sospensione del giudizio di idoneità"_qs));
    MalattieProfessionali(ctx);
    (void)ctx.AllargaCampo(u"VISITE"_qs, u"VAL_RIS"_qs, 70, 255,
                           u"Errori occorsi durante la trasformazione del campo VISITE.VAL_RIS : "_qs);
    (void)ctx.AggiungiCampo(u"DIP_STORICO"_qs, u"EMAIL"_qs, u"VARCHAR(255)"_qs);
    Ateco(ctx);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"PRS_VIS_2"_qs, u"DATE"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"PRS_VIS_3"_qs, u"DATE"_qs);
    (void)ctx.AggiungiCampo(u"VISITE"_qs, u"NOT_IDO_2"_qs, u"VARCHAR(255)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_TEST_DROGHE"_qs, u"T_BUP"_qs, u"VARCHAR(1)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"RIP_ACU"_qs, u"VARCHAR(1)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"ORE_RIP_ACU"_qs, u"INTEGER"_qs,
                            Riempimento::Coda(u"0"_qs, u"ad NULL"_qs));
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"VA_VO"_qs, u"VARCHAR(1)"_qs);
    (void)ctx.AggiungiCampo(u"DIP_STORICO"_qs, u"ULT_DES_MAN"_qs, u"VARCHAR(255)"_qs);
    (void)ctx.AggiungiCampo(u"VISITE"_qs, u"ORA_VIS"_qs, u"VARCHAR(8)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"VER_DB"_qs, u"VARCHAR(15)"_qs, Riempimento::Muto(u"''"_qs));
    (void)ctx.CreaTabella(u"DEF_MUL_VIS"_qs,
                          u"CREATE TABLE DEF_MUL_VIS (COD_ESA INTEGER NOT NULL, COD_SCA INTEGER NOT NULL,"
                          u" TIP_VIS INTEGER, TIP_PER INTEGER, MOT_PER VARCHAR(100),"
                          u" PRIMARY KEY (COD_ESA))"_qs);
}

} // namespace vorkan::shell
