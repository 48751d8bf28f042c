/*
 * Runs one part of the schema upgrade at program start: it adds missing settings columns, turns a
 * journal with text dates into one with real dates, and corrects or adds place names. One entry
 * point calls five helpers in a row; all but the first share the context, which runs SQL and
 * collects timings and errors, and four of them ask the schema object what is missing. The results
 * of adding columns are dropped, so a reported failure does not hold back the next column. The
 * journal is stricter: its rows travel through a holding table, and each step there depends on the
 * one before.
 */
#include "core/base/date.h"
#include "core/db/database.h"
#include "shell/upgrade/passo_avvio.h"

#include <QDate>

namespace vorkan::shell {

using core::ComandoSql;

namespace {

const QString kGiornale = u"GIORNALE"_qs;
// Where the rows of a journal wait while the table is made again.
const QString kGiornaleAppoggio = u"GIORNALE_CONV"_qs;
const QString kRigaGiornale =
    u"Errori occorsi durante la modifica del campo GIORNALE \"DAT_OPE\" da VARCHAR a DATE: "_qs;
// Both the parameter list in CopiaGiornale and the INSERT ... SELECT in RipristinaGiornale rely on
// this order; a column added or moved here must be changed there and in both CREATE TABLE
// statements too.
const QString kColonneGiornale = u"NOM_UTE, DAT_OPE, ORA_OPE, TIP_OPE, DES_OPE, PC_OPE, DETAIL"_qs;

// The literal is an SQL expression, not a plain value: a text needs its own quotes inside, as in
// u"'N'", while a number goes bare, as in u"0".
Riempimento Muto(const char16_t *valore) { return Riempimento::Muto(QString::fromUtf16(valore)); }

void Impostazioni(SchemaAvvio &s)
{
    (void)s.AggiungiCampo(kPersonalizzazioni, u"NOT_DIP_LIC"_qs, u"CHAR(1)"_qs);
    (void)s.AggiungiCampo(kPersonalizzazioni, u"PATH_ALL_SURESTEP"_qs, u"VARCHAR(255)"_qs);
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"MAESTRO_VERS"_qs, u"SMALLINT"_qs, Muto(u"0")}, {u"MAESTRO_SUBVERS"_qs, u"SMALLINT"_qs, Muto(u"0")}});
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"GES_MIRSPIRO"_qs, u"VARCHAR(1)"_qs,
          Riempimento::Riga(u"'N'"_qs,
                            u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI.GES_MIRSPIRO : "_qs)},
         {u"MIRSPIRO_PDF"_qs, u"CHAR(1)"_qs,
          Riempimento::Riga(u"'N'"_qs,
                            u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI.MIRSPIRO_PDF : "_qs)}});
    // The install path comes only together with the switch.
    if (s.MancaColonna(kPersonalizzazioni, u"GES_DIANA"_qs)) {
        (void)s.AggiungiCampo(
            kPersonalizzazioni, u"GES_DIANA"_qs, u"VARCHAR(1)"_qs,
            Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI.GES_DIANA : "_qs));
        (void)s.AggiungiCampo(
            kPersonalizzazioni, u"DIANA_PATH_INSTALL"_qs, u"VARCHAR(255)"_qs,
            Riempimento::Riga(u"''"_qs,
                              u"Errori occorsi durante l' aggiornamento PERSONALIZZAZIONI.DIANA_PATH_INSTALL : "_qs));
    }
}

// Both columns of a pair go in with one call, and the timing line before it carries the name of
// one of them, so a slow pair can be found in the timings. The fills are again SQL expressions, so
// '' stands for an empty text.
void Firme(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di FIRMACERTA_CERT : "_qs);
    (void)s.AggiungiCampi(kPersonalizzazioni,
                          {{u"FIRMACERTA_CERT"_qs, u"VARCHAR(255)"_qs, Muto(u"''")},
                           {u"FIRMACERTA_PEM"_qs, u"VARCHAR(255)"_qs, Muto(u"''")}});
    ctx.Tempo(u"Prima di PREV_DES_1_STAR : "_qs);
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"PREV_DES_1_STAR"_qs, u"BLOB"_qs, Muto(u"''")}, {u"PREV_DES_2_STAR"_qs, u"BLOB"_qs, Muto(u"''")}});
    ctx.Tempo(u"Prima di GES_FIRMACERTA : "_qs);
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"GES_FIRMACERTA"_qs, u"CHAR(1)"_qs, Muto(u"'N'")}, {u"PAT_FIRMACERTA"_qs, u"VARCHAR(100)"_qs, Muto(u"''")}});
}

// Reads a journal day with the month first: '03/04/2020' is 4 March. Text that fits neither
// pattern, such as '25/12/2020' with its month 25, gives a null date, which the caller has to test
// with isValid().
QDate DataDelGiornale(const QString &testo)
{
    const QString t = testo.trimmed();
    // The second pattern takes days written without leading zeros, such as '3/4/2020', which the
    // two-digit pattern refuses.
    for (const char16_t *formato : {u"MM/dd/yyyy", u"M/d/yyyy"}) {
        const QDate d = QDate::fromString(t, QString::fromUtf16(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

// The rows of the old journal into the holding table, dates read as the record layer
// wrote them ('mm/dd/yyyy'); NULLs of columns the new layout requires become empty.
// Gives the number of texts that were not dates, -1 on failure.
int CopiaGiornale(ContestoAggiornamento &ctx)
{
    core::Database &db = ctx.db();
    // One unit of work spans all the inserts, and Commit is reached only when every row has gone
    // in; an exception from any insert leaves the function before that.
    core::UnitOfWork lavoro(&db);
    // The old table is read with SELECT * and its columns are looked up by name, because an old
    // layout may lack some of them: naming a missing column in the SELECT would fail the whole
    // read.
    const auto righe = db.Seleziona(u"SELECT * FROM GIORNALE"_qs);
    const auto colonna = [&](const char16_t *nome) { return righe.IndiceColonna(QString::fromUtf16(nome)); };
    const int cUte = colonna(u"NOM_UTE"), cDat = colonna(u"DAT_OPE"), cOra = colonna(u"ORA_OPE"),
              cTip = colonna(u"TIP_OPE"), cDes = colonna(u"DES_OPE"), cPc = colonna(u"PC_OPE"),
              cDet = colonna(u"DETAIL");
    // A negative index means the column is not there and gives an empty text, the same as an empty
    // value would.
    const auto testo = [&](int r, int c) { return c < 0 ? QString() : righe.valore(r, c).toString(); };
    int nonDate = 0;
    const QString insert = u"INSERT INTO "_qs + kGiornaleAppoggio + u" ("_qs + kColonneGiornale
        + u") VALUES (?, ?, ?, ?, ?, ?, ?)"_qs;
    for (int r = 0; r < righe.ContaRighe(); ++r) {
        QDate data = DataDelGiornale(testo(r, cDat));
        // DAT_OPE is NOT NULL in the new journal, so a row without a readable day gets the zero
        // date instead of being lost. An empty text or a missing DAT_OPE column lands here too and
        // is counted.
        if (!data.isValid()) {
            data = core::DataZero();
            ++nonDate;
        }
        const core::Valore dettaglio = cDet < 0 ? core::Valore() : righe.valore(r, cDet);
        (void)db.Esegui(ComandoSql::ConParametri(insert,
                                                 {testo(r, cUte), data, testo(r, cOra),
                                                  cTip < 0 ? 0 : righe.valore(r, cTip).toInt64(), testo(r, cDes),
                                                  testo(r, cPc), dettaglio}));
    }
    // A failed commit is turned into an exception so that BonificaGiornale meets it in the same
    // handler as a failed insert and does not go on to drop the old table.
    if (!lavoro.Commit())
        throw core::fb::Error(lavoro.Errore());
    return nonDate;
}

// Moves the held rows into the journal and drops the holding table.
void RipristinaGiornale(ContestoAggiornamento &ctx)
{
    // At this point the holding table has the only copy of the rows, so it is dropped only after
    // the insert has succeeded. The holding table has no key and accepts NULLs; the journal's key
    // and NOT NULL rules are first applied here, and a row that breaks them fails the whole
    // statement.
    if (!ctx.Esegui(u"INSERT INTO GIORNALE ("_qs + kColonneGiornale + u") SELECT "_qs + kColonneGiornale + u" FROM "_qs
                        + kGiornaleAppoggio,
                    kRigaGiornale + u"le righe restano nella tabella "_qs + kGiornaleAppoggio + u" : "_qs))
        return;
    (void)ctx.Esegui(u"DROP TABLE "_qs + kGiornaleAppoggio, kRigaGiornale);
}

// Item 9: a journal whose DAT_OPE is a text is made again in the DATE layout, keeping
// every row (Firebird cannot change a text column into a date).
void BonificaGiornale(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Bonifica GIORNALE: "_qs);
    try {
        // This test must come before the look at GIORNALE: after an interrupted conversion the
        // journal may be missing or newly made, and neither would tell that rows are still
        // waiting.
        if (!s.MancaTabella(kGiornaleAppoggio)) {
            // An earlier conversion stopped after the old table was dropped.
            s.Cambiata(kGiornale);
            // The rows go back only into an empty journal, so they cannot be added a second time.
            // The journal may already exist here, since AggiornamentoAvvio_Preventivi also creates
            // it when it is missing.
            if (CreaTabellaGiornale(ctx) && ctx.ContaRighe(u"SELECT FIRST 1 NOM_UTE FROM GIORNALE"_qs) == 0)
                RipristinaGiornale(ctx);
            return;
        }
        if (s.MancaTabella(kGiornale))
            return;
        // A text day, fixed or variable length: the record layer reads a date.
        constexpr int kChar = 14;
        constexpr int kVarchar = 37;
        // Any other type ends the work here. After a finished conversion DAT_OPE is a DATE, so
        // later starts leave the journal alone.
        const int tipo = s.TipoColonna(kGiornale, u"DAT_OPE"_qs);
        if (tipo != kChar && tipo != kVarchar)
            return;
    } catch (const core::fb::Error &e) {
        // A database error thrown by the checks above is recorded and not passed on, so the caller
        // still goes on to AltreImpostazioni.
        ctx.AggiungiErrore(kRigaGiornale, e.messaggio());
        return;
    }
    // Both names are marked before the first change, so the mark is set whichever of the returns
    // below is taken.
    s.Cambiata(kGiornale);
    s.Cambiata(kGiornaleAppoggio);
    if (!ctx.Esegui(u"CREATE TABLE "_qs + kGiornaleAppoggio
                        + u" (NOM_UTE VARCHAR(10), DAT_OPE DATE, ORA_OPE CHAR(12), TIP_OPE INTEGER,"
                          " DES_OPE VARCHAR(255), PC_OPE VARCHAR(50), DETAIL BLOB)"_qs,
                    kRigaGiornale))
        return;
    int nonDate = 0;
    try {
        nonDate = CopiaGiornale(ctx);
    } catch (const core::fb::Error &e) {
        // The old journal has not been touched yet. The half-made holding table has to go, or the
        // next start would take it for an interrupted conversion and never reach the copy.
        ctx.AggiungiErrore(kRigaGiornale, e.messaggio());
        (void)ctx.EseguiMuto(u"DROP TABLE "_qs + kGiornaleAppoggio);
        return;
    }
    // The old table goes only after the copy is committed. If it cannot be dropped, it still holds
    // every row, and removing the copy lets the next start begin afresh.
    if (!ctx.Esegui(u"DROP TABLE GIORNALE"_qs, kRigaGiornale)) {
        (void)ctx.EseguiMuto(u"DROP TABLE "_qs + kGiornaleAppoggio);
        return;
    }
    if (!CreaTabellaGiornale(ctx))
        return; // the rows wait in the holding table for the next start
    RipristinaGiornale(ctx);
    if (nonDate > 0)
        ctx.AggiungiRiga(kRigaGiornale + QString::number(nonDate)
                         + u" righe con una data non valida sono state registrate al 12/30/1899."_qs);
}

void AltreImpostazioni(ContestoAggiornamento &ctx, SchemaAvvio &s)
{
    ctx.Tempo(u"Prima di PAT_LAB_ANA : "_qs);
    (void)s.AggiungiCampo(kPersonalizzazioni, u"PAT_LAB_ANA"_qs, u"VARCHAR(100)"_qs, Muto(u"''"));
    ctx.Tempo(u"Prima di TER_SER : "_qs);
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"TER_SER"_qs, u"VARCHAR(1)"_qs, Muto(u"'N'")}, {u"PATH_WACOM_TER_SER"_qs, u"VARCHAR(100)"_qs, Muto(u"''")}});
    ctx.Tempo(u"Prima di GEST_CASSA_PREV : "_qs);
    (void)s.AggiungiCampi(
        kPersonalizzazioni,
        {{u"GEST_CASSA_PREV"_qs, u"VARCHAR(1)"_qs, Muto(u"''")}, {u"PERC_CASSA_PREV"_qs, u"VARCHAR(4)"_qs}});
    ctx.Tempo(u"Prima di GEST_TOUCHECG : "_qs);
    (void)s.AggiungiCampi(kPersonalizzazioni,
                          {{u"GEST_EDANECG"_qs, u"VARCHAR(1)"_qs, Muto(u"''")},
                           {u"PATH_EDANECG_FILE_GDT_DIP"_qs, u"VARCHAR(255)"_qs},
                           {u"PATH_EDANECG_PATH_PDF"_qs, u"VARCHAR(255)"_qs},
                           {u"PATH_TOUCHECG_PDF_REGEX"_qs, u"VARCHAR(255)"_qs}});
    // Each flag is added by itself with its own timing line, for instance 'Prima di COVID : ', so
    // one that is already there does not affect the other three.
    for (const char16_t *flag : {u"ESAUS", u"COV_TA", u"COVID", u"MON_BIO"}) {
        const QString nome = QString::fromUtf16(flag);
        ctx.Tempo(u"Prima di "_qs + nome + u" : "_qs);
        (void)s.AggiungiCampo(u"TABELLE"_qs, nome, u"VARCHAR(1)"_qs, Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
    }
}

// One row for COMUNI, with the fields in the order of the INSERT in Luoghi. The codes kept as text
// have leading zeros that a number would lose.
struct Comune {
    int prv;
    int com;
    // Made of prv padded to four digits and com padded to three: 42 and 50 give 0042050. A new row
    // has to keep the three fields in step.
    const char16_t *ist;
    const char16_t *cap;
    const char16_t *descriz;
    const char16_t *bel;
    const char16_t *reg;
};

// POGGIO TORRIANA has to stay last. If the inserts are cut short before it, the marker is missing
// and the next start goes through the list again.
const Comune kComuni[] = {
    {42, 50, u"0042050", u"60012", u"TRECASTELLI", u"M318", u"10"},
    {43, 58, u"0043058", u"62031", u"VALFORNACE", u"M382", u"10"},
    {41, 69, u"0041069", u"61036", u"COLLI AL METAURO", u"M380", u"10"},
    {41, 71, u"0041071", u"61028", u"SASSOCORVARORE AUDITORE", u"M413", u"10"},
    {41, 70, u"0041070", u"61038", u"TERRE ROVERESCHE", u"M379", u"10"},
    {41, 68, u"0041068", u"61022", u"VALLEFOGLIA", u"M331", u"10"},
    {37, 62, u"0037062", u"40046", u"ALTO RENO TERME", u"M369", u"07"},
    {37, 61, u"0037061", u"40053", u"VALSAMOGGIA", u"M320", u"07"},
    {38, 27, u"0038027", u"44027", u"FISCAGLIA", u"M323", u"07"},
    {38, 29, u"0038029", u"44033", u"RIVA DEL PO", u"M410", u"07"},
    {38, 28, u"0038028", u"44047", u"TERRE DEL RENO", u"M381", u"07"},
    {38, 30, u"0038030", u"44035", u"TRESIGNANA", u"M409", u"07"},
    {33, 49, u"0033049", u"29031", u"ALTA  VAL TIDONE", u"M386", u"07"},
    {34, 50, u"0034050", u"43016", u"POLESINE ZIBELLO", u"M367", u"07"},
    {34, 49, u"0034049", u"43018", u"SISSA TRECASALI", u"M325", u"07"},
    {34, 51, u"0034051", u"43058", u"SORBOLO MEZZANI", u"M411", u"07"},
    {35, 46, u"0035046", u"42032", u"VENTASSO", u"M364", u"07"},
    {99, 29, u"0099029", u"47854", u"MONTESCUDO-MONTE COLOMBO", u"M368", u"07"},
    // The marker: once it is there the list is not inserted again.
    {99, 28, u"0099028", u"47824", u"POGGIO TORRIANA", u"M324", u"07"},
};

void Luoghi(ContestoAggiornamento &ctx)
{
    // A renamed row no longer matches '%ALTOVOLTA%', so later starts find nothing to change.
    ctx.Tempo(u"Prima di aggiornamento BURKINA FASO : "_qs);
    (void)ctx.EseguiMuto(u"UPDATE NAZIONI SET DESCRIZ = 'BURKINA FASO', DES_CIT = 'BURKINA FASO'"
                         " WHERE DESCRIZ LIKE '%ALTOVOLTA%'"_qs);
    ctx.Tempo(u"Dopo di UPDATE NAZIONE BURKINA FASO : "_qs);

    const QString titolo = u"Prima di INSERT NUOVI COMUNI EMILIA ROMAGNA - MARCHE : "_qs;
    ctx.Tempo(titolo);
    ctx.Tempo(titolo);
    // The list is judged by this one name: a database that already has it gets none of the other
    // rows, even if some are missing.
    if (ctx.ContaRighe(u"SELECT FIRST 1 COD_PRV FROM COMUNI WHERE DESCRIZ = 'POGGIO TORRIANA'"_qs) != 0)
        return;
    for (const Comune &c : kComuni)
        (void)ctx.EseguiMuto(ComandoSql::ConParametri(
            u"INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG) VALUES (?, ?, ?, ?, ?, ?, ?)"_qs,
            {c.prv, c.com, c.ist, c.cap, c.descriz, c.bel, c.reg}));
}

} // namespace

// The five parts run in a fixed order and nothing is returned; failures are left in the context.
void AggiornamentoAvvio_Impostazioni(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    Impostazioni(schema);
    Firme(ctx, schema);
    BonificaGiornale(ctx, schema);
    AltreImpostazioni(ctx, schema);
    Luoghi(ctx);
}

} // namespace vorkan::shell
