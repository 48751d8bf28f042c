/*
 * Extends the e-mail settings, converts the store of sent messages to its current layout, creates
 * the examination tables and widens several name and address columns. Most of it is plain adding
 * of what the schema object reports missing. The store is the exception: its old code column is
 * split into two new ones and dropped last, in steps that can be taken up again at the next start
 * if one fails. During that conversion the helpers work on the context directly, and the schema
 * object is told beforehand that the table is changing.
 */
#include "core/db/database.h"
#include "shell/upgrade/passo_avvio.h"

namespace vorkan::shell {

using core::ComandoSql;

namespace {

const QString kSetting = u"SETTING_EMAIL"_qs;
const QString kEmails = u"EMAILS"_qs;
// Heading for the errors of the conversion steps; just the final drop of CODICE has one of its
// own.
const QString kRigaEmails = u"Errori occorsi durante la conversione della tabella EMAILS : "_qs;

// Each call carries its own heading, so the log tells which group of columns failed. MAILBOX_SENT
// is asked for twice, in the IMAP group and by itself; the second call matters only where the
// first has not left the column in place. No column has a fill, so settings already stored hold
// NULL in the new ones.
void ImpostazioniEmail(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di IMAP SETTING_EMAIL: "_qs);
    (void)s.AggiungiCampi(kSetting,
                          {{u"SV_IMAP"_qs, u"VARCHAR(100)"_qs},
                           {u"PO_IMAP"_qs, u"SMALLINT"_qs},
                           {u"UTENTE_IMAP"_qs, u"VARCHAR(100)"_qs},
                           {u"PASSWOR_IMAP"_qs, u"VARCHAR(100)"_qs},
                           {u"TIP_AUT_IMAP"_qs, u"SMALLINT"_qs},
                           {u"USA_SSL_IMAP"_qs, u"CHAR(1)"_qs},
                           {u"VER_SSL_IMAP"_qs, u"SMALLINT"_qs},
                           {u"USA_ELH_IMAP"_qs, u"CHAR(1)"_qs},
                           {u"LOG_IND_IMAP"_qs, u"CHAR(1)"_qs},
                           {u"MAILBOX_SENT"_qs, u"VARCHAR(100)"_qs}},
                          u"Errori occorsi durante aggiunta campi in SETTING_EMAIL \"IMAP\" : "_qs);
    (void)s.AggiungiCampi(kSetting, {{u"MAILBOX_SENT"_qs, u"VARCHAR(100)"_qs}},
                          u"Errori occorsi durante aggiunta del campo SETTING_EMAIL.MAILBOX_SENT : "_qs);
    (void)s.AggiungiCampi(kSetting, {{u"SUBJECT_DIP"_qs, u"VARCHAR(255)"_qs}},
                          u"Errori occorsi durante aggiunta del campo SETTING_EMAIL.SUBJECT_DIP : "_qs);
    (void)s.AggiungiCampi(kSetting, {{u"SUBJECT_AZI"_qs, u"VARCHAR(255)"_qs}},
                          u"Errori occorsi durante aggiunta del campo SETTING_EMAIL.SUBJECT_AZI : "_qs);
}

// Drops the indexes that hold the column, so that the column itself can go.
bool EliminaIndiciSu(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna)
{
    // Firebird refuses to drop a column that an index still uses. The search goes by index
    // segment, so an index over several columns is found, and dropped whole, even if this column
    // is just one of them.
    try {
        // The system tables hold names padded with blanks, hence the TRIM. The list is read before
        // the first DROP INDEX, so the drops do not disturb the search.
        const auto indici = ctx.db().Seleziona(ComandoSql::ConParametri(
            u"SELECT DISTINCT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S"
            " ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$RELATION_NAME = ? AND S.RDB$FIELD_NAME = ?"_qs,
            {tabella, colonna}));
        for (int r = 0; r < indici.ContaRighe(); ++r)
            if (!ctx.Esegui(u"DROP INDEX "_qs + indici.valore(r, 0).toString(), kRigaEmails))
                return false;
    } catch (const core::fb::Error &e) {
        // Two kinds of failure end in the same false: the search throws, and is recorded here,
        // while a refused DROP comes back as false from Esegui. Indexes dropped before the failure
        // stay dropped; a later call finds just those that remain.
        ctx.AggiungiErrore(kRigaEmails, e.messaggio());
        return false;
    }
    // Also reached when no index holds the column, so the caller can go on to drop it.
    return true;
}

// A NOT NULL column reaches a filled table only through nullable, filled, then NOT
// NULL: a backup of the database then still restores.
bool AggiungiObbligatorio(ContestoAggiornamento &ctx, const QString &colonna, const QString &tipo,
                          const QString &riempimento)
{
    // The column may be there already from a run that stopped halfway: the ADD is then skipped and
    // the work resumes with the fill. The probe is the context's own, so it sees what the previous
    // statements did.
    if (ctx.MancaColonna(kEmails, colonna)
        && !ctx.Esegui(u"ALTER TABLE EMAILS ADD "_qs + colonna + u' ' + tipo, kRigaEmails))
        return false;
    // Rows filled earlier keep their value, as only NULL ones are touched. The fill expression
    // must not yield NULL itself, or SET NOT NULL would meet rows that break it; this is why the
    // callers wrap theirs in COALESCE or use a constant.
    return ctx.Esegui(u"UPDATE EMAILS SET "_qs + colonna + u" = "_qs + riempimento + u" WHERE "_qs + colonna
                          + u" IS NULL"_qs,
                      kRigaEmails)
        && ctx.Esegui(u"ALTER TABLE EMAILS ALTER "_qs + colonna + u" SET NOT NULL"_qs, kRigaEmails);
}

// Item 69, the store of sent e-mails. The older layout kept one code whose meaning
// TIP_DST gave ("A" a company, "D" an employee): it becomes the company and employee
// codes, and every stored message was composed from a message file ("E").
void Emails(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di EMAILS: "_qs);
    // Four states are told apart: no table, a table with CODICE, one without CODICE that still
    // lacks FOR_EMA, and a current one, for which only the index is checked. A new table gets its
    // index from CreaTabella, so this branch can return at once.
    if (s.MancaTabella(kEmails)) {
        (void)s.CreaTabella(kEmails,
                            u"CREATE TABLE EMAILS (TIP_DST CHAR(1) NOT NULL, COD_AZI INTEGER NOT NULL,"
                            " COD_DIP INTEGER NOT NULL, TIP_EMA CHAR(2) NOT NULL, IND_DST VARCHAR(255) NOT NULL,"
                            " IND_SRC VARCHAR(255) NOT NULL, DT_INVI DATE NOT NULL, ORA_INV CHAR(8) NOT NULL,"
                            " OGGETTO VARCHAR(255) NOT NULL, TESTO BLOB, DES_ALL BLOB, FOR_EMA CHAR(1) NOT NULL)"_qs,
                            {{u"IDX_EMAILS_2", u"DT_INVI"}});
        return;
    }
    if (!s.MancaColonna(kEmails, u"CODICE"_qs)) {
        // CODICE was found present, so the probe has not marked the table as changing. Without
        // this call the index check at the end could answer from a catalogue read before the
        // conversion dropped any index.
        s.Cambiata(kEmails);
        // Both new codes are read out of CODICE, so it must outlive these steps. A row with
        // TIP_DST 'A' and CODICE 12 becomes COD_AZI 12, COD_DIP 0. One with 'D' and 340, whose
        // employee belongs to company 7, becomes COD_AZI 7, COD_DIP 340. A missing code or an
        // employee no longer found gives 0 instead of NULL, and the chain stops at the first step
        // that fails.
        const bool convertita = AggiungiObbligatorio(
                                    ctx, u"COD_AZI"_qs, u"INTEGER"_qs,
                                    u"CASE WHEN TIP_DST = 'A' THEN COALESCE(CODICE, 0) ELSE COALESCE((SELECT FIRST 1"
                                    " D.COD_AZI FROM DIPENDENTI D WHERE D.COD_DIP = EMAILS.CODICE), 0) END"_qs)
            && AggiungiObbligatorio(ctx, u"COD_DIP"_qs, u"INTEGER"_qs,
                                    u"CASE WHEN TIP_DST = 'D' THEN COALESCE(CODICE, 0) ELSE 0 END"_qs)
            && AggiungiObbligatorio(ctx, u"FOR_EMA"_qs, u"CHAR(1)"_qs, u"'E'"_qs);
        // CODICE goes only after the three columns are filled and its indexes are gone. Until then
        // its presence is the sign that the conversion is unfinished, so the next start enters
        // this branch again and repeats the steps without overwriting filled values.
        if (convertita && EliminaIndiciSu(ctx, kEmails, u"CODICE"_qs))
            (void)ctx.Esegui(u"ALTER TABLE EMAILS DROP CODICE"_qs,
                             u"Errori occorsi durante cancellazione campo in EMAILS campo CODICE : "_qs);
    } else if (s.MancaColonna(kEmails, u"FOR_EMA"_qs)) {
        s.Cambiata(kEmails);
        (void)AggiungiObbligatorio(ctx, u"FOR_EMA"_qs, u"CHAR(1)"_qs, u"'E'"_qs);
    }
    // Reached by converted and current tables alike, and also after a failed conversion, since the
    // index needs just DT_INVI.
    if (s.MancaIndice(kEmails, u"IDX_EMAILS_2"_qs))
        (void)ctx.CreaIndice(kEmails, u"IDX_EMAILS_2"_qs, u"DT_INVI"_qs, false, {});
}

void TabelleEsami(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di VIS_ESA_INT : "_qs);
    (void)s.CreaTabella(u"VIS_ESA_INT"_qs,
                        u"CREATE TABLE VIS_ESA_INT (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL,"
                        " ESA_INT VARCHAR(255), DT_SCAD DATE, ESEGUIT CHAR(1))"_qs,
                        {{u"IDX_VIS_ESA_INT_1", u"COD_AZI, COD_VIS"}, {u"IDX_VIS_ESA_INT_2", u"COD_AZI"}});
    ctx.Tempo(u"Prima di IMAP SETTING_EMAIL: "_qs);
    (void)s.AggiungiCampi(kSetting, {{u"TYPE_EMAIL_DIP"_qs, u"CHAR(1)"_qs}},
                          u"Errori occorsi durante aggiunta campi in SETTING_EMAIL campo TYPE_EMAIL_DIP : "_qs);
    (void)s.AggiungiCampi(kSetting,
                          {{u"MOD_EML_DIP"_qs, u"CHAR(1)"_qs, Riempimento::Muto(u"'N'"_qs)},
                           {u"MOD_EML_AZI"_qs, u"CHAR(1)"_qs, Riempimento::Muto(u"'N'"_qs)}},
                          u"Errori occorsi durante aggiunta campi in SETTING_EMAIL campo MOD_EML_DIP : "_qs);
    ctx.Tempo(u"Prima di DIP_STORICO.MANSION1 e MANSION2: "_qs);
    (void)s.AggiungiCampi(u"DIP_STORICO"_qs, {{u"MANSION1"_qs, u"INTEGER"_qs}, {u"MANSION2"_qs, u"INTEGER"_qs}},
                          u"Errori occorsi durante aggiunta campi in DIP_STORICO campi MANSION1, MANSION2 : "_qs);
    ctx.Tempo(u"Prima di VISITE.COD_MA1 e COD_MA2: "_qs);
    (void)s.AggiungiCampi(u"VISITE"_qs, {{u"COD_MA1"_qs, u"INTEGER"_qs}, {u"COD_MA2"_qs, u"INTEGER"_qs}},
                          u"Errori occorsi durante aggiunta campi in VISITE campi COD_MA1, COD_MA2 : "_qs);
    ctx.Tempo(u"Prima di TIP_PAG, ABI, CAB AZIENDE: "_qs);
    (void)s.AggiungiCampi(
        u"AZIENDE"_qs, {{u"TIP_PAG"_qs, u"CHAR(1)"_qs}, {u"ABI"_qs, u"VARCHAR(5)"_qs}, {u"CAB"_qs, u"VARCHAR(5)"_qs}},
        u"Errori occorsi durante aggiunta campi in AZIENDE \"TIP_PAG\", \"ABI\", \"CAB\" : "_qs);
    ctx.Tempo(u"Prima di VIS_TOX_ALC : "_qs);
    (void)s.CreaTabella(
        u"VIS_TOX_ALC"_qs,
        u"CREATE TABLE VIS_TOX_ALC (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, ACC_TOX CHAR(1),"
        " IDO_TOX CHAR(1), GG_NOIT SMALLINT, ACC_ALC CHAR(1), IDO_ALC CHAR(1))"_qs,
        {{u"IDX_VIS_TOX_ALC_1", u"COD_AZI, COD_VIS"}, {u"IDX_VIS_TOX_ALC_2", u"COD_AZI"}});
    ctx.Tempo(u"Prima di ESA_ESAUS : "_qs);
    (void)s.CreaTabella(u"ESA_ESAUS"_qs,
                        u"CREATE TABLE ESA_ESAUS (COD_ESA INTEGER NOT NULL, COD_ESAUS INTEGER NOT NULL)"_qs,
                        {{u"IDX_ESA_ESAUS_1", u"COD_ESA, COD_ESAUS", true}, {u"IDX_ESA_ESAUS_2", u"COD_ESA"}});
    // PROGR is not in the CREATE text above, so a new table gets it here just as an old one does.
    // This works because a table reported missing is from then on looked up in the database: the
    // catalogue read at the start would not know ESA_ESAUS.
    ctx.Tempo(u"Prima di PROGR ESA_ESAUS: "_qs);
    (void)s.AggiungiCampi(u"ESA_ESAUS"_qs, {{u"PROGR"_qs, u"SMALLINT"_qs}},
                          u"Errori occorsi durante aggiunta campi in ESA_ESAUS \"PROGR\" : "_qs);
    // The primary key allows one row for each COD_ESAUS within a visit of a company; PROG is
    // outside it, so two rows cannot differ by PROG alone.
    ctx.Tempo(u"Prima di VIS_ESAUS : "_qs);
    (void)s.CreaTabella(u"VIS_ESAUS"_qs,
                        u"CREATE TABLE VIS_ESAUS (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL,"
                        " COD_ESAUS INTEGER NOT NULL, PROG SMALLINT, RISULTATO VARCHAR(100), NOTE VARCHAR(255),"
                        " PRIMARY KEY (COD_VIS, COD_AZI, COD_ESAUS))"_qs,
                        {{u"IDX_VIS_ESAUS_1", u"COD_AZI"},
                         {u"IDX_VIS_ESAUS_2", u"COD_VIS"},
                         {u"IDX_VIS_ESAUS_3", u"COD_AZI, COD_VIS, COD_ESAUS, PROG"}});
}

void NomiPiuLunghi(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    struct Allargamento {
        const char16_t *titolo;
        const char16_t *tabella;
        const char16_t *colonna;
        int da;
        int a;
    };
    // The first three widths belong together: NOM_DIP has room for COGNOME, one separator and
    // NOME, before as 30 + 1 + 29 = 60 and after as 40 + 1 + 39 = 80. Changing one of them calls
    // for a look at the other two.
    static const Allargamento kNomi[] = {
        {u"Prima di DIPENDENTI.NOM_DIP : ", u"DIPENDENTI", u"NOM_DIP", 60, 80},
        {u"Prima di COGNOME : ", u"DIPENDENTI", u"COGNOME", 30, 40},
        {u"Prima di NOME : ", u"DIPENDENTI", u"NOME", 29, 39},
        {u"Prima di IND_DIP : ", u"DIP_STORICO", u"IND_DIP", 30, 50},
        {u"Prima di IND_DOM : ", u"DIP_STORICO", u"IND_DOM", 30, 50},
    };
    // The result is dropped, so a column that cannot be widened does not keep the following ones
    // from their turn.
    for (const Allargamento &a : kNomi) {
        ctx.Tempo(QString::fromUtf16(a.titolo));
        (void)s.AllargaVarchar(QString::fromUtf16(a.tabella), QString::fromUtf16(a.colonna), a.da, a.a);
    }
    // In OPE_SLAVE the columns from KEY_SERVER on accept NULL, so an operation can be stored
    // before there is anything to put in them.
    ctx.Tempo(u"Prima di VIS_ESAUS : "_qs);
    (void)s.CreaTabella(u"OPE_SLAVE"_qs,
                        u"CREATE TABLE OPE_SLAVE (NOME_TABELLA VARCHAR(20) NOT NULL, KEY_SLAVE INTEGER NOT NULL,"
                        " DT_OPER DATE NOT NULL, ORA_OPE CHAR(12) NOT NULL, TIP_OPE CHAR(1) NOT NULL,"
                        " NOTE VARCHAR(255) NOT NULL, PC_SLAVE VARCHAR(50) NOT NULL, KEY_SERVER INTEGER,"
                        " DT_ALLINEA DATE, ORA_ALLINEA CHAR(12), ESITO_ALLINEA CHAR(1), NOTE_ALLINEA VARCHAR(255))"_qs,
                        {{u"IDX_OPE_SLAVE_1", u"DT_OPER, ORA_OPE"}});
    ctx.Tempo(u"Prima di SPORT : "_qs);
    (void)s.AllargaVarchar(u"VIS_RACHIDE"_qs, u"SPORT"_qs, 20, 100);
}

} // namespace

// No group needs a column that another one adds. Emails does read COD_AZI and COD_DIP from
// DIPENDENTI, which must therefore exist by then if an old store is to be converted.
void AggiornamentoAvvio_Email(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    ImpostazioniEmail(ctx, schema);
    Emails(ctx, schema);
    TabelleEsami(ctx, schema);
    NomiPiuLunghi(ctx, schema);
}

} // namespace vorkan::shell
