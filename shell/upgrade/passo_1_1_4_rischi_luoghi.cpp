/*
 * Carries out the third part of step 1.1.4, where changes to the schema alternate with corrections
 * to stored data. Small helpers each handle one subject, and the function at the end calls them
 * between single column additions. The data corrections look for the old or missing state first,
 * so a database that is already right is left as it is. Statements with values are built piece by
 * piece with ComandoSql, while table definitions are plain text. Later parts depend on the
 * results, above all on the completed country list and the new settings columns.
 */
#include "core/base/date.h"
#include "core/db/catalogo.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/indici_visita.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

using core::ComandoSql;

namespace {

// One municipality with its new codes. The last two codes are text because they are stored as such
// and istat has leading zeros to keep. It ends in the province and the three-digit municipality
// code: 21 in province 99 gives 0099021.
struct ComuneValmarecchia {
    const char16_t *nome;
    int codice;
    const char16_t *istat;
    const char16_t *cap;
};

// The municipalities of Alta Valmarecchia, moved to the province of Rimini (99).
const ComuneValmarecchia kComuniValmarecchia[] = {
    {u"CASTELDELCI", 21, u"0099021", u"47861"}, {u"MAIOLO", 22, u"0099022", u"47862"},
    {u"NOVAFELTRIA", 23, u"0099023", u"47863"}, {u"PENNABILLI", 24, u"0099024", u"47864"},
    {u"SAN LEO", 25, u"0099025", u"47865"},     {u"SANT'AGATA FELTRIA", 26, u"0099026", u"47866"},
    {u"TALAMELLO", 27, u"0099027", u"47867"},
};

// These are the employee-level counterparts of REP_MAN_RIS and REP_MAN_PRG_SRV_SAN, with COD_DIP
// in place of the department and job role. The key again spans every column, so a repeated link is
// refused.
void TabelleRischiDipendente(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(u"DIP_RIS"_qs,
                          u"CREATE TABLE DIP_RIS (COD_DIP INTEGER NOT NULL, COD_RIS INTEGER NOT NULL,"
                          u" COD_AZI INTEGER NOT NULL, PRIMARY KEY (COD_DIP, COD_RIS, COD_AZI))"_qs);
    (void)ctx.CreaTabella(u"DIP_PRG_SRV_SAN"_qs,
                          u"CREATE TABLE DIP_PRG_SRV_SAN (COD_DIP INTEGER NOT NULL, COD_ESA INTEGER NOT NULL,"
                          u" COD_SCA INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" PRIMARY KEY (COD_DIP, COD_ESA, COD_SCA, COD_AZI))"_qs);
}

void Idoneita(ContestoAggiornamento &ctx)
{
    // Both entries are added one at a time and only if missing, so a database holding just one of
    // them gets the other.
    for (const char16_t *voce : {u"Idoneo parzialmente temporaneamente", u"Idoneo parzialmente permanentemente"}) {
        const QString descrizione = QString::fromUtf16(voce);
        InserisciVoceSeManca(ctx, core::TipoTabella::Idoneita, descrizione,
                             RigaPopolamento(u"IDONIETA' DIPENDENTE"_qs, descrizione));
    }
}

void ComuniAltaValmarecchia(ContestoAggiornamento &ctx)
{
    // One row stands for the whole list: when CASTELDELCI already has its new postcode, the
    // municipalities count as updated and neither loop runs.
    if (ctx.ContaRighe(u"SELECT * FROM COMUNI WHERE DESCRIZ = 'CASTELDELCI' AND CAP = '47861'"_qs) != 0)
        return;
    const QString prefisso = u"Errori occorsi durante l'aggiornamento dei Comuni ALTA VALMARECCHIA : "_qs;
    // The first pass corrects the municipality table itself. Rows are found by name, so a
    // municipality that is absent from COMUNI is not inserted, and its update simply changes
    // nothing.
    for (const ComuneValmarecchia &c : kComuniValmarecchia) {
        // The text pieces and the parameters must alternate in the order of the finished
        // statement. Passing the name as a parameter also means that the apostrophe in SANT'AGATA
        // FELTRIA needs no doubling.
        ComandoSql update(u"UPDATE COMUNI SET COD_PRV = 99, COD_COM = "_qs);
        update.Parametro(c.codice).Testo(u", COD_IST = "_qs).Parametro(QString::fromUtf16(c.istat));
        update.Testo(u", CAP = "_qs).Parametro(QString::fromUtf16(c.cap)).Testo(u", COD_REG = 7 WHERE DESCRIZ = "_qs);
        update.Parametro(QString::fromUtf16(c.nome));
        (void)ctx.Esegui(update, prefisso);
    }
    // The second pass carries the change to the records that hold a copy of the address:
    // companies, sites and employees. They too are matched by municipality name.
    for (const ComuneValmarecchia &c : kComuniValmarecchia) {
        const QString nome = QString::fromUtf16(c.nome);
        const QString cap = QString::fromUtf16(c.cap);
        // Builds an update whose first parameter is the postcode and whose second is the name,
        // with the given text between them. For MAIOLO the company update sets CAP_LEG to 47862
        // where COM_LEG is MAIOLO. The references it captures belong to this turn of the loop, so
        // it must not be kept beyond it.
        const auto conCap = [&](const QString &inizio, const QString &fine) {
            ComandoSql update(inizio);
            update.Parametro(cap).Testo(fine).Parametro(nome);
            return update;
        };
        // The variant for places stored without a postcode, such as a birthplace: the name is the
        // single parameter and has to come last in the text.
        const auto soloProvincia = [&](const QString &testo) {
            ComandoSql update(testo);
            update.Parametro(nome);
            return update;
        };
        (void)ctx.Esegui(conCap(u"UPDATE AZIENDE SET CAP_LEG = "_qs, u", PRO_LEG = 'PU' WHERE COM_LEG = "_qs),
                         prefisso);
        (void)ctx.Esegui(conCap(u"UPDATE AZ_STABILIMENTI SET CAP_STA = "_qs, u", PRO_STA = 'PU' WHERE COM_STA = "_qs),
                         prefisso);
        (void)ctx.Esegui(soloProvincia(u"UPDATE DIPENDENTI SET PRO_NAS = 'PU' WHERE COM_NAS = "_qs), prefisso);
        (void)ctx.Esegui(conCap(u"UPDATE DIP_STORICO SET CAP_DIP = "_qs, u", PRO_DIP = 'PU' WHERE COM_DIP = "_qs),
                         prefisso);
        (void)ctx.Esegui(soloProvincia(u"UPDATE DIP_STORICO SET MED_PRV = 'PU' WHERE MED_COM = "_qs), prefisso);
    }
}

// Widens a one-column primary key to (first, COD_AZI).
void ChiaveADueColonne(ContestoAggiornamento &ctx, const QString &tabella, const QString &prima,
                       const QString &rigaErrore)
{
    // A missing table is passed over without a log line.
    if (ctx.MancaTabella(tabella))
        return;
    // Declared outside the try block because the test on the number of columns needs it
    // afterwards.
    QStringList colonne;
    try {
        colonne = core::ColonneChiavePrimaria(ctx.db(), tabella);
    } catch (const core::fb::Error &e) {
        // Without knowing the present key it would be unsafe to drop it, so the error is logged
        // and the table stays as it was.
        ctx.AggiungiErrore(u"Errori occorsi durante la ricerca della primary key sulla tabella "_qs + tabella
                               + u" : "_qs,
                           e.messaggio());
        return;
    }
    // A key of two columns has already been widened and a table without a key is not touched, so a
    // repeated run does nothing. The old key has to go first, since a table can have just one
    // primary key, and if dropping it fails the new one is not tried. Existing rows cannot clash
    // under the new key: the first column alone was unique, so the pair is too.
    if (colonne.size() != 1 || !ctx.EliminaChiavePrimaria(tabella))
        return;
    (void)ctx.Esegui(u"ALTER TABLE "_qs + tabella + u" ADD PRIMARY KEY ("_qs + prima + u", COD_AZI)"_qs, rigaErrore);
}

void CorrezioniDati(ContestoAggiornamento &ctx)
{
    // The description was once stored with a doubled double quote for the apostrophe.
    const QString vecchia = u"STATI UNITI D\"\"AMERICA"_qs;
    ComandoSql cerca(u"SELECT * FROM NAZIONI WHERE DESCRIZ = "_qs);
    cerca.Parametro(vecchia);
    if (ctx.ContaRighe(cerca) > 0) {
        // The doubled single quote inside the SQL literal stands for one, so the stored name
        // becomes STATI UNITI D'AMERICA.
        ComandoSql update(u"UPDATE NAZIONI SET DESCRIZ = 'STATI UNITI D''AMERICA' WHERE DESCRIZ = "_qs);
        update.Parametro(vecchia);
        (void)ctx.Esegui(update, u"Errori occorsi durante l'aggiornamento della nazione STATI UNITI D'AMERICA : "_qs);
    }
    // DataZero marks a company whose insertion date was not set. The update replaces it with the
    // date of the company's earliest visit. A company with no dated visit gets NULL, because MIN
    // over no rows is NULL. Afterwards no row matches the search, so the correction does not run
    // twice.
    if (ctx.ContaRighe(ComandoSql::ConParametri(u"SELECT * FROM AZIENDE WHERE DAT_INS = ?"_qs, {core::DataZero()})) > 0)
        (void)ctx.Esegui(
            ComandoSql::ConParametri(u"UPDATE AZIENDE SET DAT_INS = (SELECT MIN(DAT_VIS) FROM VISITE"
                                     u" WHERE VISITE.COD_AZI = AZIENDE.COD_AZI AND VISITE.DAT_VIS IS NOT NULL)"
                                     u" WHERE AZIENDE.DAT_INS = ?"_qs,
                                     {core::DataZero()}),
            u"Errori occorsi durante l'aggiornamento della DATA INSERIMENTO AZIENDA : "_qs);
}

// Adds the countries that are missing by name and leaves existing ones as they are, even if their
// other codes differ from the list.
void Nazioni(ContestoAggiornamento &ctx)
{
    // The text fields stand in the order of the INSERT columns after COD_NAZ, which the loop that
    // appends the values relies on.
    struct Nazione {
        int codice;
        const char16_t *nome, *sigla, *eurExt, *cittadinanza, *belfiore, *istat;
    };
    static const Nazione kNazioni[] = {
        {279, u"KOSOVO", u"KS", u"X", u"KOSOVARA", u"Z160", u"272"},
        {280, u"SERBIA", u"SRB", u"X", u"SERBA", u"Z157", u"271"},
        {281, u"MONTENEGRO", u"MNE", u"X", u"MONTENEGRINA", u"Z158", u"270"},
        {282, u"GERMANIA", u"D", u"E", u"TEDESCA", u"Z112", u"216"},
    };
    for (const Nazione &n : kNazioni) {
        const QString nome = QString::fromUtf16(n.nome);
        ComandoSql cerca(u"SELECT * FROM NAZIONI WHERE DESCRIZ = "_qs);
        cerca.Parametro(nome);
        // Any count other than zero skips the country, so a name that is already stored is not
        // entered again.
        if (ctx.ContaRighe(cerca) != 0)
            continue;
        // The code is kept when free; a code taken by another country gives way to the next one.
        ComandoSql codiceLibero(u"SELECT COD_NAZ FROM NAZIONI WHERE COD_NAZ = "_qs);
        codiceLibero.Parametro(n.codice);
        // The name is missing at this point, so a row with this code belongs to another country.
        const bool occupato = ctx.ContaRighe(codiceLibero) > 0;
        ComandoSql insert(
            u"INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, SIGLA, EUR_EXT, DES_CIT, COD_BEL, COD_IST) VALUES ("_qs);
        // If 279 is taken and is also the highest code, KOSOVO gets 280. SERBIA then finds 280
        // taken and gets 281, MONTENEGRO gets 282 and GERMANIA 283. This works because each
        // country is inserted before the next one is checked.
        if (occupato)
            insert.Testo(u"(SELECT MAX(COD_NAZ) + 1 FROM NAZIONI)"_qs);
        else
            insert.Parametro(n.codice);
        // The order here must match the column list above, from DESCRIZ to COD_IST; a swap would
        // still be valid SQL and would put values in the wrong columns.
        for (const char16_t *valore : {n.nome, n.sigla, n.eurExt, n.cittadinanza, n.belfiore, n.istat})
            insert.Testo(u", "_qs).Parametro(QString::fromUtf16(valore));
        insert.Testo(u")"_qs);
        (void)ctx.Esegui(insert, u"Errori occorsi durante l'inserimento della nazione "_qs + nome + u" : "_qs);
    }
}

// The twelve columns are three groups, TL, TV and TI, each with a general note and one each for
// AB, ODX and OSX. Existing rows get an empty string instead of NULL.
void NoteTitmus(ContestoAggiornamento &ctx)
{
    for (const char16_t *colonna :
         {u"TL_NOTE", u"TL_AB_NOTE", u"TL_ODX_NOTE", u"TL_OSX_NOTE", u"TV_NOTE", u"TV_AB_NOTE", u"TV_ODX_NOTE",
          u"TV_OSX_NOTE", u"TI_NOTE", u"TI_AB_NOTE", u"TI_ODX_NOTE", u"TI_OSX_NOTE"}) {
        // The name is used twice, for the column and inside the error text, so a logged failure
        // tells which of the twelve it was.
        const QString nome = QString::fromUtf16(colonna);
        (void)ctx.AggiungiCampo(u"VIS_TITMUS"_qs, nome, u"VARCHAR(50)"_qs,
                                Riempimento::Riga(u"''"_qs,
                                                  u"Errori occorsi durante l'aggiornamento del campo VIS_TITMUS."_qs
                                                      + nome + u" a vuoto : "_qs));
    }
}

// Assembles the long column list in a string to avoid writing out the same type dozens of times,
// then places it between the fixed columns and the primary key.
void VisVmDroghe(ContestoAggiornamento &ctx)
{
    // Every piece starts with a comma and none ends with one, so the string can follow SEGNAL
    // directly and the key clause can follow the string.
    QString colonne;
    for (const char16_t *c : {u"TIP_ACC", u"NAUSEA", u"VOMITO", u"INSONN", u"SONNOL", u"ANSIA", u"AGITAZ", u"TABAGI",
                              u"SUDORA", u"ORRIPI", u"APPETI", u"TUR_MNE", u"PER_COL", u"IGI_PER", u"APN_NOT"})
        colonne += u", "_qs + QString::fromUtf16(c) + u" VARCHAR(1)"_qs;
    // The two BLOB columns sit between the two groups of one-character columns, which is why there
    // are two loops; merging them would change the column order of the table.
    colonne += u", NOT_VMT BLOB, TER_FAR BLOB"_qs;
    for (const char16_t *c :
         {u"PRE_PIL", u"MUC_IPE", u"PER_SET", u"ALITOSI", u"CIC_N_C", u"UST_BRU", u"VENIPUN", u"TATOO",
          u"PIERCIN", u"SPI_NEV", u"PUP_REA", u"ISOCORI", u"ANISOCO", u"MIOSI",   u"MIDRIAS", u"IPE_CON",
          u"ROT",     u"ROMBERG", u"LINGUAG", u"PR_IN_N", u"MARCIA",  u"ACROMET", u"OR_SP_T", u"SENSORI"})
        colonne += u", "_qs + QString::fromUtf16(c) + u" VARCHAR(1)"_qs;
    (void)ctx.CreaTabella(u"VIS_VM_DROGHE"_qs,
                          u"CREATE TABLE VIS_VM_DROGHE (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" PS_ACC VARCHAR(1), PS_MOT VARCHAR(255), RICOVERI VARCHAR(255), ASS_MAL VARCHAR(255),"
                          u" INFORT VARCHAR(255), RIT_PAT VARCHAR(255), DOC_SAN VARCHAR(255), SEGNAL VARCHAR(255)"_qs
                              + colonne + u", PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
}

// Creates the questionnaire table with sixteen INTEGER columns made in a loop. NOT_AUD is part of
// the new table and is also added separately, which serves a table that already exists without
// that column.
void VisAudit(ContestoAggiornamento &ctx)
{
    // Built like the list in VisVmDroghe, with a leading comma on each piece, so it attaches
    // straight after COD_VIS.
    QString colonne;
    for (const char16_t *c : {u"FRQ_CON", u"FRQ_GIO", u"FRQ_SEI", u"FRQ_NON_SME", u"FRQ_NON_NOR", u"FRQ_BER_MAT",
                              u"FRQ_SEN_COL", u"FRQ_NON_RIC", u"FAT_MAL", u"SUG_SMT", u"ARR_CON", u"VAS_CUT",
                              u"TRE_MAN", u"TRE_LIN", u"EPATOME", u"LIV_GAM"})
        colonne += u", "_qs + QString::fromUtf16(c) + u" INTEGER"_qs;
    (void)ctx.CreaTabella(u"VIS_AUDIT"_qs,
                          u"CREATE TABLE VIS_AUDIT (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL"_qs + colonne
                              + u", NOT_AUD BLOB, PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIT"_qs, u"NOT_AUD"_qs, u"BLOB"_qs,
                            Riempimento::Riga(u"''"_qs,
                                              u"Errori occorsi durante l'aggiornamento del campo VIS_AUDIT.NOT_AUD"
                                              u" a vuoto : "_qs));
}

} // namespace

// The calls follow the order of the step, and discarded results let the later ones run after a
// reported failure. MARG_SUP and DIS_BOR_INT are text columns, so their defaults 1,00 and 0,50 are
// stored with a decimal comma and code that calculates with them has to convert them.
void Aggiornamento_1_1_4_RischiLuoghi(ContestoAggiornamento &ctx)
{
    for (const char16_t *c : {u"NON_CANC_AZI_CON_DIP", u"NON_CANC_REP_CON_DIP", u"NON_CANC_DIP_CON_VIS"})
        (void)ctx.AggiungiCampo(kPersonalizzazioni, QString::fromUtf16(c), u"VARCHAR(1)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"MPB_DX"_qs, u"VARCHAR(10)"_qs);
    (void)ctx.AggiungiCampo(u"VIS_AUDIO"_qs, u"MPB_SX"_qs, u"VARCHAR(10)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"LETTERA_BACKUP"_qs, u"VARCHAR(1)"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"DEF_MSG_ANAM_PAT"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(
        u"AZIENDE"_qs, u"ATTIVA"_qs, u"CHAR(1)"_qs,
        Riempimento::Riga(u"'S'"_qs, u"Errori occorsi durante l'aggiornamento del campo AZIENDE.ATTIVA ad S: "_qs));
    TabelleRischiDipendente(ctx);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"TIPO_OFFICE"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Riga(u"'M'"_qs,
                                              u"Errori occorsi durante aggiornamento del campo"
                                              u" PERSONALIZZAZIONI.TIPO_OFFICE ad 'M': "_qs));
    (void)ctx.AggiungiCampo(u"VIS_ALLERGIE"_qs, u"NOT_ALL"_qs, u"VARCHAR(255)"_qs,
                            Riempimento::Riga(u"''"_qs,
                                              u"Errori occorsi durante aggiornamento del campo VIS_ALLERGIE.NOT_ALL"
                                              u" a vuoto: "_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"TIT_PRO_SAN"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(u"REPARTI"_qs, u"DEF_VAL_RUM"_qs, u"VARCHAR(10)"_qs);
    Idoneita(ctx);
    // Works on addresses that already exist, and therefore on AZ_STABILIMENTI as left by the
    // preceding part, which deals with the company sites.
    ComuniAltaValmarecchia(ctx);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"OFFLINE"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Riga(u"'N'"_qs,
                                              u"Errori occorsi durante l'aggiornamento del campo"
                                              u" PERSONALIZZAZIONI.OFFLINE ad N : "_qs));
    (void)ctx.AggiungiCampo(
        u"VISITE"_qs, u"IDO_LVN"_qs, u"INTEGER"_qs,
        Riempimento::Riga(u"0"_qs, u"Errori occorsi durante l'aggiornamento del campo VISITE.IDO_LVN a 0 : "_qs));
    (void)ctx.AggiungiCampo(
        u"AZIENDE"_qs, u"OFFLINE"_qs, u"VARCHAR(1)"_qs,
        Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante l'aggiornamento del campo AZIENDE.OFFLINE ad N : "_qs));
    // From here on a visit code identifies a row of VIS_TITMUS only together with its company, so
    // lookups and joins should use both columns.
    ChiaveADueColonne(
        ctx, u"VIS_TITMUS"_qs, u"COD_VIS"_qs,
        u"Errori occorsi durante la creazione della chiave primaria PK_TITMUS  sulla tabella VIS_TITMUS : "_qs);
    // The same widening for sites: once the key is COD_STA with COD_AZI, two companies may use the
    // same site code.
    ChiaveADueColonne(ctx, u"AZ_STABILIMENTI"_qs, u"COD_STA"_qs,
                      u"Errori occorsi durante la creazione della chiave primaria sulla tabella AZ_STABILIMENTI : "_qs);
    CorrezioniDati(ctx);
    VisAudit(ctx);
    CreaIndiciPerVisita(ctx);
    // Has to be done before the last part runs, where Nazionalita matches birthplaces against
    // NAZIONI by name.
    Nazioni(ctx);
    NoteTitmus(ctx);
    (void)ctx.AggiungiCampo(
        u"AZIENDE"_qs, u"CON_CAR"_qs, u"VARCHAR(1)"_qs,
        Riempimento::Riga(u"''"_qs,
                          u"Errori occorsi durante l'aggiornamento del campo AZIENDE.CON_CAR ad vuoto : "_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"MARG_SUP"_qs, u"VARCHAR(5)"_qs,
                            Riempimento::Riga(u"'1,00'"_qs,
                                              u"Errori occorsi durante l'impostazione del campo"
                                              u" PERSONALIZZAZIONI.MARG_SUP : "_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"DIS_BOR_INT"_qs, u"VARCHAR(5)"_qs,
                            Riempimento::Riga(u"'0,50'"_qs,
                                              u"Errori occorsi durante l'impostazione del campo"
                                              u" PERSONALIZZAZIONI.DIS_BOR_INT : "_qs));
    VisVmDroghe(ctx);
    (void)ctx.AggiungiCampo(
        u"VISITE"_qs, u"FATTURA"_qs, u"CHAR(1)"_qs,
        Riempimento::Riga(u"'S'"_qs, u"Errori occorsi durante l'aggiornamento del campo VISITE.FATTURA ad S : "_qs));
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"PEC"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AllargaCampo(u"AZIENDE"_qs, u"MED_LAV"_qs, 30, 70,
                           u"Errori occorsi durante la trasformazione del campo AZIENDE.MED_LAV : "_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"IND_STU"_qs, u"VARCHAR(100)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"COM_STU"_qs, u"VARCHAR(60)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"PRO_STU"_qs, u"VARCHAR(2)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"CAP_STU"_qs, u"VARCHAR(5)"_qs);
}

} // namespace vorkan::shell
