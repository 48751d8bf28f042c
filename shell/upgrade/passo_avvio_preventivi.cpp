/*
 * Runs another part of the schema upgrade at program start: it creates the tables for quotes,
 * deadlines, exports and the journal where they are missing, and adds later columns to existing
 * tables. Tables are created in an early form and then brought forward by the same calls that
 * serve an old database, so new and old ones end with the same columns. The context runs SQL and
 * keeps timings and errors, while the schema object is asked what is missing. CreaTabellaGiornale
 * is also called by BonificaGiornale, which rebuilds the journal through it.
 */
#include "shell/upgrade/passo_avvio.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

namespace {

// A quote line names its service in a text instead of a code: the text is taken from
// the code tables before the code column goes, so no quote loses what it offered.
void PrestazioniPreventivi(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    const QString t = u"PREV_PRES"_qs;
    // COD_SER_ESA shows that the work is still to be done. It is dropped last, so a run that stops
    // halfway is taken up again at the next start.
    if (s.MancaTabella(t) || s.MancaColonna(t, u"COD_SER_ESA"_qs))
        return;
    s.Cambiata(t);
    // PRESTAZ may be left over from a run that stopped after adding it; then only the filling and
    // the drop remain.
    if (ctx.MancaColonna(t, u"PRESTAZ"_qs)
        && !ctx.Esegui(u"ALTER TABLE PREV_PRES ADD PRESTAZ VARCHAR(100)"_qs,
                       u"Errori occorsi durante la creazione del campo PREV_PRES.PRESTAZ : "_qs))
        return;
    // TIP_PRE picks the group of TABELLE: a line with 'E' and code 12 takes the DESCRIZ of code 12
    // under 'ESAMI'. A type other than S, E or V makes the CASE give NULL, which matches no row,
    // so PRESTAZ stays NULL. LEFT cuts the text to the 100 characters the column can hold, and the
    // final WHERE keeps texts that are already filled in. A failure returns before the drop,
    // because the code is then still the only link to the name.
    if (!ctx.Esegui(u"UPDATE PREV_PRES P SET PRESTAZ = (SELECT FIRST 1 LEFT(T.DESCRIZ, 100) FROM TABELLE T"
                    " WHERE T.CODICE = P.COD_SER_ESA AND T.TABELLA = CASE P.TIP_PRE WHEN 'S' THEN 'SERVIZIO AZIENDA'"
                    " WHEN 'E' THEN 'ESAMI' WHEN 'V' THEN 'MANSIONI' END) WHERE P.PRESTAZ IS NULL"_qs,
                    u"Errori occorsi durante impostazione campo PREV_PRES.PRESTAZ dalle descrizioni : "_qs))
        return;
    (void)ctx.Esegui(u"ALTER TABLE PREV_PRES DROP COD_SER_ESA"_qs,
                     u"Errori occorsi durante il drop del campo PREV_PRES.COD_SER_ESA : "_qs);
}

// PREVENTIVI has one row per quote and PREV_PRES its lines, tied by ANNO and NUMERO; no foreign
// key is declared, so the database does not check that a line has its quote. NOTE, UNO and DUE are
// not in the CREATE statements and come from the calls after them, in a new database as well.
void Preventivi(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di PREVENTIVI : "_qs);
    (void)s.CreaTabella(u"PREVENTIVI"_qs,
                        u"CREATE TABLE PREVENTIVI (ANNO SMALLINT NOT NULL, NUMERO INTEGER NOT NULL,"
                        " NOM_AZI VARCHAR(60) NOT NULL, IND_LEG VARCHAR(40), COM_LEG VARCHAR(60), CAP_LEG VARCHAR(5),"
                        " PRO_LEG VARCHAR(2), TEL_AZI VARCHAR(16), EMAIL VARCHAR(50), PAR_IVA VARCHAR(16),"
                        " DT_PREV DATE NOT NULL, STATO CHAR(1) NOT NULL, DT_ULMO DATE NOT NULL)"_qs,
                        {{u"IDX_PREVENTIVI_1", u"ANNO, NUMERO", true}});
    (void)s.AggiungiCampo(u"PREVENTIVI"_qs, u"NOTE"_qs, u"BLOB"_qs);
    ctx.Tempo(u"Prima di PREV_PRES : "_qs);
    // The price is an amount: fixed point, stored as DOUBLE PRECISION in dialect 1.
    (void)s.CreaTabella(u"PREV_PRES"_qs,
                        u"CREATE TABLE PREV_PRES (ANNO SMALLINT NOT NULL, NUMERO INTEGER NOT NULL,"
                        " NR_RIGA INTEGER NOT NULL, TIP_PRE CHAR(1) NOT NULL, COD_SER_ESA INTEGER NOT NULL,"
                        " PREZZO NUMERIC(18,4), PERIODICITA CHAR(1))"_qs,
                        {{u"IDX_PREV_PRES_1", u"ANNO, NUMERO, NR_RIGA", true}, {u"IDX_PREV_PRES_2", u"ANNO, NUMERO"}});
    (void)s.AggiungiCampi(u"PREV_PRES"_qs, {{u"UNO"_qs, u"CHAR(1)"_qs}, {u"DUE"_qs, u"CHAR(1)"_qs}},
                          u"Errori occorsi durante la creazione del campo PREV_PRES.UNO e DUE : "_qs);
    ctx.Tempo(u"Prima di TABELLE2 : "_qs);
    (void)s.CreaTabella(
        u"TABELLE2"_qs,
        u"CREATE TABLE TABELLE2 (TABELLA VARCHAR(20) NOT NULL, CODICE INTEGER NOT NULL, DETTAGLIO BLOB)"_qs,
        {{u"IDX_TABELLE2_1", u"TABELLA, CODICE", true}});
    // This has to come after PREV_PRES is created: a new table still has COD_SER_ESA and goes
    // through the same conversion as an old one.
    PrestazioniPreventivi(ctx, s);
}

// SCADENZE is the head table; SCADENZE_DETT and SCADENZE_ATT refer to it by ID without a foreign
// key, so whoever deletes a head row must see to the other two.
void Scadenze(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di SCADENZE : "_qs);
    (void)s.CreaTabella(
        u"SCADENZE"_qs,
        u"CREATE TABLE SCADENZE (ID INTEGER NOT NULL, COD_AZI INTEGER NOT NULL, DAT_INI_SCA DATE NOT NULL,"
        " DAT_FIN_SCA DATE NOT NULL, DAT_CREA DATE NOT NULL, DOTTORE VARCHAR(100),"
        " CHIUSA CHAR(1) NOT NULL, PRIMARY KEY (ID))"_qs,
        {{u"IDX_SCADENZE_1", u"COD_AZI"}});
    // The key allows one row per ID, person, exam and visit date, so writing the same combination
    // twice is refused by the database.
    ctx.Tempo(u"Prima di SCADENZE_DETT : "_qs);
    (void)s.CreaTabella(u"SCADENZE_DETT"_qs,
                        u"CREATE TABLE SCADENZE_DETT (ID INTEGER NOT NULL, NOM_DIP VARCHAR(60) NOT NULL,"
                        " DES_ESA VARCHAR(100) NOT NULL, DAT_VIS DATE NOT NULL, DES_SCA VARCHAR(255) NOT NULL,"
                        " DT_SCAD DATE NOT NULL, PRIMARY KEY (ID, NOM_DIP, DES_ESA, DAT_VIS))"_qs,
                        {{u"IDX_SCADENZE_DETT_1", u"ID, NOM_DIP"}, {u"IDX_SCADENZE_DETT_2", u"NOM_DIP"}});
    // The date is part of the key, so an ID can have several rows of the same TIP_ATT as long as
    // their DAT_ATT differs. ID_EMAIL and ID_SMS may both stay empty.
    ctx.Tempo(u"Prima di SCADENZE_ATT : "_qs);
    (void)s.CreaTabella(
        u"SCADENZE_ATT"_qs,
        u"CREATE TABLE SCADENZE_ATT (ID INTEGER NOT NULL, TIP_ATT CHAR(1) NOT NULL, DAT_ATT DATE NOT NULL,"
        " ID_EMAIL INTEGER, ID_SMS INTEGER, PRIMARY KEY (ID, TIP_ATT, DAT_ATT))"_qs,
        {{u"IDX_SCADENZE_ATT_1", u"ID, TIP_ATT"}, {u"IDX_SCADENZE_ATT_2", u"ID, DAT_ATT"}});
    // NOTE is missing from the CREATE above and is added here for new and old tables alike.
    ctx.Tempo(u"Prima di SCADENZE_ATT.NOTE : "_qs);
    (void)s.AggiungiCampo(u"SCADENZE_ATT"_qs, u"NOTE"_qs, u"VARCHAR(255)"_qs);
    // No key or index is declared, so the table itself does not limit how many rows it holds.
    ctx.Tempo(u"Prima di SETTING_EMAIL : "_qs);
    (void)s.CreaTabella(u"SETTING_EMAIL"_qs,
                        u"CREATE TABLE SETTING_EMAIL (NOM_MIT VARCHAR(255) NOT NULL, EMA_MIT VARCHAR(255) NOT NULL,"
                        " EMA_CC VARCHAR(255), UTENTE VARCHAR(100) NOT NULL, PASSWOR VARCHAR(100) NOT NULL,"
                        " TIP_AUT SMALLINT NOT NULL, SV_SMTP VARCHAR(100) NOT NULL, PO_SMTP SMALLINT NOT NULL,"
                        " USA_SSL CHAR(1) NOT NULL, VER_SSL SMALLINT, USA_ELH CHAR(1) NOT NULL, LOG_IND CHAR(1))"_qs);
}

// Apart from MAN_DRO, the results are dropped and each change is tried whatever happened to the
// one before. Where a fill is given as Riga it comes with its own error text, while a Muto fill
// has none.
void FlagVisite(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di PRS_VIS_4 AZIENDE: "_qs);
    (void)s.AggiungiCampi(u"AZIENDE"_qs, {{u"PRS_VIS_4"_qs, u"DATE"_qs}},
                          u"Errori occorsi durante aggiunta campi in AZIENDE \"PPRS_VIS_4\" : "_qs);
    ctx.Tempo(u"Prima di UPDATE NAZIONE COSTA D'AVORIO : "_qs);
    // Only a row still spelt otherwise is written, so a later start changes nothing.
    (void)ctx.EseguiMuto(u"UPDATE NAZIONI SET DESCRIZ = 'COSTA D''AVORIO' WHERE DESCRIZ LIKE '%AVORIO%'"
                         " AND DESCRIZ <> 'COSTA D''AVORIO'"_qs);
    ctx.Tempo(u"Dopo di UPDATE NAZIONE COSTA D'AVORIO : "_qs);

    // The entry with the empty description depends on this result: it is inserted only when the
    // call returns true, not at every start.
    if (s.AggiungiCampi(u"VIS_TEST_DROGHE"_qs, {{u"MAN_DRO"_qs, u"SMALLINT"_qs}},
                        u"Errori occorsi durante aggiunta campi in VIS_TEST_DROGHE \"MAN_DRO\" : "_qs))
        InserisciVoce(ctx, core::TipoTabella::MansioneDroghe, QString(),
                      u"Errori occorsi durante inserimento MANSIONE DROGHE con descrizione vuota : "_qs, 0);

    (void)s.AggiungiCampi(u"VIS_RISCHI"_qs,
                          {{u"IDO_PRZ"_qs, u"CHAR(1)"_qs, Riempimento::Muto(u"'N'"_qs)},
                           {u"NON_IDO"_qs, u"CHAR(1)"_qs, Riempimento::Muto(u"'N'"_qs)}},
                          u"Errori occorsi durante aggiunta campi in VIS_RISCHI \"IDO_PRZ, NON_IDO\" : "_qs);
    ctx.Tempo(u"Prima di IS_ALTE VISITE : "_qs);
    (void)s.AggiungiCampo(
        u"VISITE"_qs, u"IS_ALTE"_qs, u"CHAR(1)"_qs,
        Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante impostazione campo VISITE.IS_ALTE : "_qs));
    // NO_AL3B is filled like IS_ALTE, but in a call of its own, so each has its own timing line
    // and error text.
    ctx.Tempo(u"Prima di NO_AL3B VISITE : "_qs);
    (void)s.AggiungiCampo(
        u"VISITE"_qs, u"NO_AL3B"_qs, u"CHAR(1)"_qs,
        Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante impostazione campo VISITE.NO_AL3B : "_qs));
    // The key starts with COD_VIS, and each of its two columns also has an index of its own for
    // searches by one of them.
    ctx.Tempo(u"Prima di VIS_COVID : "_qs);
    (void)s.CreaTabella(u"VIS_COVID"_qs,
                        u"CREATE TABLE VIS_COVID (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, IGG CHAR(1),"
                        " IGM CHAR(1), NOT_COV BLOB, PRIMARY KEY (COD_VIS, COD_AZI))"_qs,
                        {{u"IDX_VIS_COVID_1", u"COD_AZI"}, {u"IDX_VIS_COVID_2", u"COD_VIS"}});
    // In SQL a NULL joined to a text gives NULL, so without COALESCE a visit with only one note
    // would lose it. With NOT_IDO NULL and NOT_IDO_2 'abc' the result is 'abc'; with 'a' and 'b'
    // it is 'ab', with nothing put between them.
    ctx.Tempo(u"Prima di NOT_IDO_NEW VISITE : "_qs);
    // Either note may be empty: the other is kept.
    (void)s.AggiungiCampo(u"VISITE"_qs, u"NOT_IDO_NEW"_qs, u"BLOB"_qs,
                          Riempimento::Riga(u"COALESCE(NOT_IDO, '') || COALESCE(NOT_IDO_2, '')"_qs,
                                            u"Errori occorsi durante impostazione campo VISITE.NOT_IDO_NEW : "_qs));
    // The sex of a doctor already there is not known: it stays empty.
    (void)s.AggiungiCampo(u"DOTTORI"_qs, u"SESSO"_qs, u"CHAR(1)"_qs);
    (void)s.AggiungiCampo(u"VISITE"_qs, u"DAT_SCA_FORCED"_qs, u"DATE"_qs);
}

} // namespace

// The one definition of the journal's new layout, kept outside the unnamed namespace because
// BonificaGiornale needs it too. There the result decides whether the held rows may be moved back,
// so it must stay false on failure. The key is user, day and time together: two rows alike in all
// three cannot both be stored. A changed column must also be changed in kColonneGiornale and in
// the holding table.
bool CreaTabellaGiornale(ContestoAggiornamento &ctx)
{
    return CreaTabellaConIndici(
        ctx, u"GIORNALE"_qs,
        u"CREATE TABLE GIORNALE (NOM_UTE VARCHAR(10) NOT NULL, DAT_OPE DATE NOT NULL,"
        " ORA_OPE CHAR(12) NOT NULL, TIP_OPE INTEGER NOT NULL, DES_OPE VARCHAR(255) NOT NULL,"
        " PC_OPE VARCHAR(50) NOT NULL, DETAIL BLOB, PRIMARY KEY (NOM_UTE, DAT_OPE, ORA_OPE))"_qs,
        {{u"IDX_GIORNALE_1", u"NOM_UTE"}, {u"IDX_GIORNALE_2", u"DAT_OPE"}});
}

// The quote tables come first, then EXPORT and the journal, then the deadlines and visit flags.
// Nothing is returned; failures are left in the context.
void AggiornamentoAvvio_Preventivi(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    Preventivi(ctx, schema);
    ctx.Tempo(u"Prima di EXPORT : "_qs);
    (void)schema.CreaTabella(u"EXPORT"_qs, u"CREATE TABLE EXPORT (DAT_EXP DATE NOT NULL, ORA_EXP CHAR(12) NOT NULL)"_qs,
                             {{u"IDX_EXPORT_1", u"DAT_EXP, ORA_EXP"}});
    ctx.Tempo(u"Prima di GIORNALE : "_qs);
    // The indexes are asked for only when the table exists. A journal that lacks just one of them
    // also leads to the call, so CreaTabellaGiornale can meet a table that is already there.
    if (schema.MancaTabella(u"GIORNALE"_qs) || schema.MancaIndice(u"GIORNALE"_qs, u"IDX_GIORNALE_1"_qs)
        || schema.MancaIndice(u"GIORNALE"_qs, u"IDX_GIORNALE_2"_qs))
        (void)CreaTabellaGiornale(ctx);
    Scadenze(ctx, schema);
    FlagVisite(ctx, schema);
}

} // namespace vorkan::shell
