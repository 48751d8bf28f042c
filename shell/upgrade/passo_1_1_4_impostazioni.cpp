/*
 * Carries out the first part of step 1.1.4: settings columns, exam flags, link and lock tables,
 * and units of measure. Columns that share a pattern are listed in static tables or short lists
 * and added in a loop, so a new one normally means a new row of data. Each helper works on the
 * context it is given and keeps no state of its own. Results are discarded, so one change that
 * returns failure does not stop those after it.
 */
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/voci_tabelle.h"

namespace vorkan::shell {

namespace {

void ImpostazioniStrumenti(ContestoAggiornamento &ctx)
{
    // The value is an SQL literal, quotes included, for the rows that already exist. A null
    // pointer means no fill, which leaves the column NULL.
    struct Colonna {
        const char16_t *nome;
        const char16_t *tipo;
        const char16_t *valore;
    };
    // A text default carries its single quotes inside the C++ string, as 'W' for PDF_MODE, while
    // an INTEGER such as GG_PROX_VIS has a bare 30. RIS_DEFAULT is the one row without a value.
    static const Colonna kColonne[] = {
        {u"GEST_AUDIOCONSOLE", u"VARCHAR(1)", u"''"},
        {u"PATH_AUDIOCONSOLE_XML", u"VARCHAR(225)", u"''"},
        {u"PATH_AUDIOCONSOLE_APPL", u"VARCHAR(225)", u"''"},
        {u"PATH_AUDIOCONSOLE_DB", u"VARCHAR(225)", u"''"},
        {u"GEST_WINSPIROPRO", u"VARCHAR(1)", u"''"},
        {u"SESSOF_SPIRO2000", u"INTEGER", u"0"},
        {u"SESSOM_SPIRO2000", u"INTEGER", u"1"},
        {u"GEST_SPIRO2000", u"VARCHAR(1)", u"''"},
        {u"PATH_SPIRO2000", u"VARCHAR(225)", u"''"},
        {u"CAR_MUL_AZI", u"VARCHAR(25)", u"''"},
        {u"CAR_AZI_ATT", u"VARCHAR(1)", u"'N'"},
        {u"BUPRENORFINA", u"VARCHAR(1)", u"'N'"},
        {u"PDF_MODE", u"VARCHAR(1)", u"'W'"},
        {u"PDFCREATOR", u"VARCHAR(20)", u"'PDFCreator'"},
        {u"GG_PROX_VIS", u"INTEGER", u"30"},
        {u"RIS_DEFAULT", u"INTEGER", nullptr},
    };
    // The null test has to come before the conversion: fromUtf16 turns a null pointer into an
    // empty string, and the difference between no fill and a fill would be lost.
    for (const Colonna &c : kColonne)
        (void)ctx.AggiungiCampo(kPersonalizzazioni, QString::fromUtf16(c.nome), QString::fromUtf16(c.tipo),
                                c.valore ? Riempimento::Muto(QString::fromUtf16(c.valore)) : Riempimento::Nessuno());
}

// Existing rows of TABELLE get N in each flag, so no old entry counts as one of these exams until
// it is marked.
void FlagEsami(ContestoAggiornamento &ctx)
{
    for (const char16_t *flag : {u"ALL3B_TEST_DROGHE", u"ALL3B_TEST_ALCOL", u"TITMUS", u"TEST_DROGHE",
                                 u"VERBPRELLIQBIO", u"AUDIT", u"AUDITC", u"VISMED_DROGHE", u"QUEST_DIST_NASALI"})
        (void)ctx.AggiungiCampo(u"TABELLE"_qs, QString::fromUtf16(flag), u"VARCHAR(1)"_qs,
                                Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
}

// In the three REP_ tables the primary key spans all the columns, so a row is purely a link and
// the same combination cannot be stored twice. APPUNTAMENTI is keyed by its own code alone.
void TabelleMansioni(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(u"APPUNTAMENTI"_qs,
                          u"CREATE TABLE APPUNTAMENTI (COD_APP INTEGER NOT NULL, DAT_APP DATE NOT NULL,"
                          u" ORA_APP CHAR(5) NOT NULL, DESCRIZ VARCHAR(255) NOT NULL, PRIMARY KEY (COD_APP))"_qs);
    (void)ctx.CreaTabella(u"REP_MANSIONI"_qs,
                          u"CREATE TABLE REP_MANSIONI (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL,"
                          u" COD_AZI INTEGER NOT NULL, PRIMARY KEY (COD_REP, COD_MAN, COD_AZI))"_qs);
    (void)ctx.CreaTabella(u"REP_MAN_PRG_SRV_SAN"_qs,
                          u"CREATE TABLE REP_MAN_PRG_SRV_SAN (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL,"
                          u" COD_ESA INTEGER NOT NULL, COD_SCA INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" PRIMARY KEY (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI))"_qs);
    (void)ctx.CreaTabella(u"REP_MAN_RIS"_qs,
                          u"CREATE TABLE REP_MAN_RIS (COD_REP INTEGER NOT NULL, COD_MAN INTEGER NOT NULL,"
                          u" COD_RIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
                          u" PRIMARY KEY (COD_REP, COD_MAN, COD_RIS, COD_AZI))"_qs);
}

void UnitaMisura(ContestoAggiornamento &ctx)
{
    // The label and the spazio flag go into the log line alone; what is looked up and stored is
    // the type and the description.
    struct Voce {
        core::TipoTabella tipo;
        const char16_t *etichetta;
        const char16_t *descrizione;
        bool spazio;
    };
    static const Voce kVoci[] = {
        {core::TipoTabella::UnitaMisuraRischi, u"UNITA' DI MISURA RISCHI", u"m/sec2", true},
        {core::TipoTabella::UnitaMisuraRischi, u"UNITA' DI MISURA RISCHI", u"Lex dB(A)", false},
        {core::TipoTabella::UnitaMisuraRischi, u"UNITA' DI MISURA RISCHI", u"mg/m3", false},
        {core::TipoTabella::UnitaMisuraTempo, u"UNITA' DI MISURA TEMPO", u"ore/settimana", false},
        {core::TipoTabella::UnitaMisuraTempo, u"UNITA' DI MISURA TEMPO", u"gg/anno", false},
    };
    for (const Voce &v : kVoci) {
        const QString descrizione = QString::fromUtf16(v.descrizione);
        // An entry is added only if its type lacks that description, so units already present are
        // not doubled and a repeated run changes nothing.
        InserisciVoceSeManca(ctx, v.tipo, descrizione,
                             RigaPopolamento(QString::fromUtf16(v.etichetta), descrizione, v.spazio));
    }
}

} // namespace

// Both kinds of change are made here, columns on existing tables and new tables. TABELLA_LOCK has
// the user in its key, so one user has at most one row for a given table and code.
void Aggiornamento_1_1_4_Impostazioni(ContestoAggiornamento &ctx)
{
    ImpostazioniStrumenti(ctx);
    FlagEsami(ctx);
    TabelleMansioni(ctx);
    (void)ctx.AggiungiCampo(u"VIS_RISCHI"_qs, u"NOT_RIS"_qs, u"VARCHAR(255)"_qs);
    (void)ctx.CreaTabella(u"TABELLA_LOCK"_qs,
                          u"CREATE TABLE TABELLA_LOCK (TABELLA VARCHAR(50) NOT NULL, CODICE INTEGER NOT NULL,"
                          u" UTENTE VARCHAR(50) NOT NULL, DAT_LOCK DATE NOT NULL,"
                          u" PRIMARY KEY (TABELLA, CODICE, UTENTE))"_qs);
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"INST_RETE"_qs, u"VARCHAR(1)"_qs);
    UnitaMisura(ctx);
}

} // namespace vorkan::shell
