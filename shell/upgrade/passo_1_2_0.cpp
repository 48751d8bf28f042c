/*
 * Takes the database through a further upgrade step: new columns, corrected municipality names and
 * postal codes, a table for vision test results, indexes and a ready-made inspection letter stored
 * as a note. The last function drives the sequence and ignores the result of each call, so one
 * failed change does not hold back the next. Fixed data lives beside the code that writes it: the
 * postal codes in a constant array, the letter in a function that builds it on request. The postal
 * codes and the note are each preceded by a query that tells whether the work is still to be done.
 */
#include "shell/upgrade/passo_1_2_0.h"

#include "shell/upgrade/contesto.h"
#include "shell/upgrade/indici_visita.h"

namespace vorkan::shell {

using core::ComandoSql;

namespace {

// One row of the correction table. The pointers refer to string literals, which live as long as
// the program, so nothing has to be freed and the array can be constant.
struct Cap {
    // Compared with COMUNI.COD_PRV, so it must be the number that table uses and not the
    // two-letter abbreviation.
    int provincia;
    // Must equal COMUNI.DESCRIZ character for character: capitals, and an apostrophe in place of a
    // final accent, as in MUGGIO'. A name that differs matches no row and changes nothing, without
    // an SQL error.
    const char16_t *comune;
    // Kept as text because CAP is compared and written as text; a number would also lose the
    // leading zero that Italian postal codes can have.
    const char16_t *cap;
};

// The municipalities of the provinces of Monza e Brianza (108), Fermo (109) and
// Barletta-Andria-Trani (110), created in 2009, with their new postal codes.
const Cap kCap[] = {
    {108, u"AGRATE BRIANZA", u"20864"},
    {108, u"AICURZIO", u"20886"},
    {108, u"ALBIATE", u"20847"},
    {108, u"ARCORE", u"20862"},
    {108, u"BARLASSINA", u"20825"},
    {108, u"BELLUSCO", u"20882"},
    {108, u"BERNAREGGIO", u"20881"},
    {108, u"BESANA IN BRIANZA", u"20842"},
    {108, u"BIASSONO", u"20853"},
    {108, u"BOVISIO MASCIAGO", u"20813"},
    {108, u"BRIOSCO", u"20836"},
    {108, u"BRUGHERIO", u"20861"},
    {108, u"BURAGO DI MOLGORA", u"20875"},
    {108, u"BUSNAGO", u"20874"},
    {108, u"CAMPARADA", u"20857"},
    {108, u"CAPONAGO", u"20867"},
    {108, u"CARATE BRIANZA", u"20841"},
    {108, u"CARNATE", u"20866"},
    {108, u"CAVENAGO DI BRIANZA", u"20873"},
    {108, u"CERIANO LAGHETTO", u"20816"},
    {108, u"CESANO MADERNO", u"20811"},
    {108, u"COGLIATE", u"20815"},
    {108, u"CONCOREZZO", u"20863"},
    {108, u"CORNATE D'ADDA", u"20872"},
    {108, u"CORREZZANA", u"20856"},
    {108, u"DESIO", u"20832"},
    {108, u"GIUSSANO", u"20833"},
    {108, u"LAZZATE", u"20824"},
    {108, u"LENTATE SUL SEVESO", u"20823"},
    {108, u"LESMO", u"20855"},
    {108, u"LIMBIATE", u"20812"},
    {108, u"LISSONE", u"20851"},
    {108, u"MACHERIO", u"20846"},
    {108, u"MEDA", u"20821"},
    {108, u"MEZZAGO", u"20883"},
    {108, u"MISINTO", u"20826"},
    {108, u"MONZA", u"20900"},
    {108, u"MUGGIO'", u"20835"},
    {108, u"NOVA MILANESE", u"20834"},
    {108, u"ORNAGO", u"20876"},
    {108, u"RENATE", u"20838"},
    {108, u"RONCELLO", u"20877"},
    {108, u"RONCO BRIANTINO", u"20885"},
    {108, u"SEREGNO", u"20831"},
    {108, u"SEVESO", u"20822"},
    {108, u"SOVICO", u"20845"},
    {108, u"SULBIATE", u"20884"},
    {108, u"TRIUGGIO", u"20844"},
    {108, u"USMATE VELATE", u"20865"},
    {108, u"VAREDO", u"20814"},
    {108, u"VEDANO AL LAMBRO", u"20854"},
    {108, u"VEDUGGIO CON COLZANO", u"20837"},
    {108, u"VERANO BRIANZA", u"20843"},
    {108, u"VILLASANTA", u"20852"},
    {108, u"VIMERCATE", u"20871"},
    {109, u"ALTIDONA", u"63824"},
    {109, u"AMANDOLA", u"63857"},
    {109, u"BELMONTE PICENO", u"63838"},
    {109, u"CAMPOFILONE", u"63828"},
    {109, u"FALERONE", u"63837"},
    {109, u"FERMO", u"63900"},
    {109, u"FRANCAVILLA D'ETE", u"63816"},
    {109, u"GROTTAZZOLINA", u"63844"},
    {109, u"LAPEDONA", u"63823"},
    {109, u"MAGLIANO DI TENNA", u"63832"},
    {109, u"MASSA FERMANA", u"63834"},
    {109, u"MONSAMPIETRO MORICO", u"63842"},
    {109, u"MONTAPPONE", u"63835"},
    {109, u"MONTE GIBERTO", u"63846"},
    {109, u"MONTE RINALDO", u"63852"},
    {109, u"MONTE SAN PIETRANGELI", u"63815"},
    {109, u"MONTE URANO", u"63813"},
    {109, u"MONTE VIDON COMBATTE", u"63847"},
    {109, u"MONTE VIDON CORRADO", u"63836"},
    {109, u"MONTEFALCONE APPENNINO", u"63855"},
    {109, u"MONTEFORTINO", u"63858"},
    {109, u"MONTEGIORGIO", u"63833"},
    {109, u"MONTEGRANARO", u"63812"},
    {109, u"MONTELEONE DI FERMO", u"63841"},
    {109, u"MONTELPARO", u"63853"},
    {109, u"MONTERUBBIANO", u"63825"},
    {109, u"MONTOTTONE", u"63843"},
    {109, u"MORESCO", u"63826"},
    {109, u"ORTEZZANO", u"63851"},
    {109, u"PEDASO", u"63827"},
    {109, u"PETRITOLI", u"63848"},
    {109, u"PONZANO DI FERMO", u"63845"},
    {109, u"PORTO SAN GIORGIO", u"63822"},
    {109, u"PORTO SANT'ELPIDIO", u"63821"},
    {109, u"RAPAGNANO", u"63831"},
    {109, u"SANT'ELPIDIO A MARE", u"63811"},
    {109, u"SANTA VITTORIA IN MATENANO", u"63854"},
    {109, u"SERVIGLIANO", u"63839"},
    {109, u"SMERILLO", u"63856"},
    {109, u"TORRE SAN PATRIZIO", u"63814"},
    {110, u"ANDRIA", u"76123"},
    {110, u"BARLETTA", u"76121"},
    {110, u"BISCEGLIE", u"76011"},
    {110, u"CANOSA DI PUGLIA", u"76012"},
    {110, u"MARGHERITA DI SAVOIA", u"76016"},
    {110, u"MINERVINO MURGE", u"76013"},
    {110, u"SAN FERDINANDO DI PUGLIA", u"76017"},
    {110, u"SPINAZZOLA", u"76014"},
    {110, u"TRANI", u"76125"},
    {110, u"TRINITAPOLI", u"76015"},
};
// 55 municipalities for province 108, 40 for 109 and 10 for 110 make 105. A row lost or doubled
// while editing the list stops the build instead of going unnoticed; a wrong code or name does
// not.
static_assert(std::size(kCap) == 105);

// Agrate Brianza stands for the whole list: its move from 20041 to 20864 is what turns the guard
// off. The count must be exactly 1, so a database without that municipality, or with it entered
// twice, is skipped as well.
void CapNuoveProvince(ContestoAggiornamento &ctx)
{
    // Once the codes are corrected the guard finds no row and the loop never runs again.
    if (ctx.ContaRighe(u"SELECT * FROM COMUNI WHERE DESCRIZ = 'AGRATE BRIANZA' AND CAP = '20041'"_qs) != 1)
        return;
    // One label serves all the updates, so it names the three provinces and not the single
    // municipality that failed.
    const QString prefisso =
        u"Errori occorsi durante l'aggiornamento dei CAP dei Comuni delle province di MB, FM, BAT : "_qs;
    // The values are bound as parameters because names such as CORNATE D'ADDA contain an
    // apostrophe, which would end a quoted SQL string. The province in the WHERE clause keeps a
    // namesake elsewhere from getting the code. A failed row does not stop the loop.
    for (const Cap &c : kCap)
        (void)ctx.Esegui(
            ComandoSql::ConParametri(u"UPDATE COMUNI SET CAP = ? WHERE DESCRIZ = ? AND COD_PRV = ?"_qs,
                                     {QString::fromUtf16(c.cap), QString::fromUtf16(c.comune), c.provincia}),
            prefisso);
}

// Returns a piece of a CREATE TABLE column list. It begins with a comma and ends without one, so
// it fits only between two other columns, as VisVisiotest uses it.
QString ColonneVisiotest()
{
    QString colonne;
    // The three distance tests (far, near, intermediate) share one layout.
    for (const char16_t *t : {u"TL", u"TV", u"TI"}) {
        // The prefix sets the three groups apart: TL gives TL_OD_TEST, TV gives TV_OD_TEST and TI
        // gives TI_OD_TEST.
        const QString p = QString::fromUtf16(t) + u'_';
        // Each pass adds twelve columns, so a change here alters all three groups at once. With
        // the two extra ones below the fragment holds 3 × 12 + 2 = 38 columns.
        colonne += u", "_qs + p + u"ES_LENT CHAR(1), "_qs + p + u"OD_TEST SMALLINT, "_qs + p
            + u"OD_ASTI VARCHAR(7), "_qs + p + u"OD_IPER CHAR(1), "_qs + p + u"OS_TEST SMALLINT, "_qs + p
            + u"OS_ASTI VARCHAR(7), "_qs + p + u"OS_IPER CHAR(1), "_qs + p + u"BI_TEST SMALLINT, "_qs + p
            + u"BI_STER CHAR(8), "_qs + p + u"AM_TEST CHAR(1), "_qs + p + u"FO_TEST CHAR(2), "_qs + p
            + u"PC_TEST CHAR(12)"_qs;
        // Looks at the second letter of the prefix, which is V only for TV. These two columns have
        // no prefix, so they may be added in one pass only: a further prefix with V in that place
        // would repeat them, and a table cannot have two columns of the same name.
        if (t[1] == u'V')
            colonne += u", VISIONE_VI CHAR(1), CONC_VISIO VARCHAR(255)"_qs;
    }
    // The two unprefixed columns end up between the TV and the TI groups, so code that reads by
    // position must count them there.
    return colonne;
}

// The statement is made of three pieces: the fixed columns up to OSSERVAZ, the generated groups,
// then the CV columns with the key. The first piece ends without a comma because the generated one
// brings its own. The key joins visit and company, so a visit has one row per company code.
void VisVisiotest(ContestoAggiornamento &ctx)
{
    (void)ctx.CreaTabella(
        u"VIS_VISIOTEST"_qs,
        u"CREATE TABLE VIS_VISIOTEST (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL,"
        u" TIPO_DIF CHAR(1), USA_LENTI CHAR(1), LENTI_TIPO CHAR(1), CORREZ_OD CHAR(1), CORREZ_OS CHAR(1),"
        u" ULT_CON VARCHAR(100), OSSERVAZ VARCHAR(255)"_qs
            + ColonneVisiotest()
            + u", CV_OR_OD INTEGER, CV_OR_OS INTEGER, VISIONE_CV CHAR(1), CONC_CV VARCHAR(255),"
              u" PRIMARY KEY (COD_VIS, COD_AZI))"_qs);
}

// Stores the letter once, recognising it by name. A note already called SOPRALLUOGO 4 is kept with
// whatever text it has, so changes made to it by users survive a repeated run.
void NotaSopralluogo4(ContestoAggiornamento &ctx)
{
    const QString nome = u"SOPRALLUOGO 4"_qs;
    // The text stops after the equals sign because the call to Parametro that follows supplies the
    // name to compare with.
    ComandoSql conta(u"SELECT COUNT(*) FROM NOTE_GENERICHE WHERE NOM_NOT = "_qs);
    conta.Parametro(nome);
    const auto quante = Scalare(ctx, conta);
    // No value means that the count could not be read, and the note is then left out, since
    // inserting blindly could create a second one. Only a count of 0 goes on. The new code is
    // worked out inside the INSERT: a highest code of 41 gives 42, and an empty table gives 1
    // because COALESCE turns the missing maximum into 0.
    if (!quante || quante->toInt64() != 0)
        return;
    // The key is the highest code plus one, as the note record gives it.
    (void)ctx.Esegui(
        ComandoSql::ConParametri(u"INSERT INTO NOTE_GENERICHE (COD_NOT, TIP_NOT, NOM_NOT, NOTE) VALUES"
                                 u" ((SELECT COALESCE(MAX(COD_NOT), 0) + 1 FROM NOTE_GENERICHE), 'S', ?, ?)"_qs,
                                 {nome, TestoSopralluogo4()}),
        u"Errori occorsi durante l'inserimento della nota SOPRALLUOGO 4 : "_qs);
}

} // namespace

// Builds the letter afresh at each call and touches no database. It sits outside the unnamed
// namespace, so code in other places can ask for the same text that NotaSopralluogo4 stores.
QString TestoSopralluogo4()
{
    // The adjacent literals form one string, so a line of the letter ends only where \n is written
    // and not where the source line breaks. A piece that continues a sentence needs its blank at
    // the end, or two words would run together. The accented letters are typed directly, so the
    // file must stay in the encoding the compiler expects.
    QString testo = QStringLiteral(
        "Alla Direzione Aziendale\n"
        "della Ditta ______________________________\n"
        "\n"
        "OGGETTO: verbale di sopralluogo negli ambienti di lavoro\n"
        "\n"
        "Il sottoscritto Medico Competente, in ottemperanza a quanto previsto dall'art. 25 comma 1 lettera l) del "
        "D.Lgs. 9 aprile 2008 n. 81, ha effettuato in data ______________ la visita degli ambienti di lavoro della "
        "Ditta in intestazione, in condizioni rappresentative della normale attività lavorativa, allo scopo di "
        "valutare le condizioni igienico-sanitarie dei luoghi di lavoro e i rischi per la salute dei lavoratori, "
        "anche ai fini della programmazione della sorveglianza sanitaria.\n"
        "\n"
        "SEDE DEL SOPRALLUOGO\n"
        "__________________________________________________________________________\n"
        "__________________________________________________________________________\n"
        "\n"
        "SOGGETTI PRESENTI\n"
        "Datore di Lavoro: ________________________________________________\n"
        "R.S.P.P.: ________________________________________________________\n"
        "R.L.S.: __________________________________________________________\n"
        "Altri: ___________________________________________________________\n"
        "\n"
        "RISULTANZE DEL SOPRALLUOGO E OSSERVAZIONI DA PARTE DEL MEDICO COMPETENTE:\n"
        "Nel corso del sopralluogo sono stati visionati i reparti, le postazioni di lavoro, i servizi igienici, "
        "gli spogliatoi e i locali di ristoro. Non sono emerse situazioni di particolare rilievo da segnalare per "
        "quanto attiene alla tutela della salute dei lavoratori; le condizioni di illuminazione, aerazione, "
        "microclima, ordine e pulizia degli ambienti sono apparse complessivamente adeguate all'attività svolta.\n"
        "\n"
        "OSSERVAZIONI:\n"
        "__________________________________________________________________________\n"
        "__________________________________________________________________________\n"
        "__________________________________________________________________________\n"
        "\n"
        "ELENCO PRINCIPALI INTERVENTI DI PREVENZIONE DA ADOTTARE NEI LUOGHI DI LAVORO\n"
        "\n"
        "Norme per l'Igiene del Lavoro e per la prevenzione infortuni sul lavoro\n"
        "\u2022 Mantenere gli ambienti di lavoro, i passaggi e le vie di fuga sgombri da materiali e in buono stato "
        "di ordine e pulizia.\n"
        "\u2022 Assicurare un'adeguata illuminazione naturale e artificiale delle postazioni di lavoro e dei "
        "passaggi.\n"
        "\u2022 Garantire un sufficiente ricambio d'aria e condizioni microclimatiche adeguate al lavoro svolto.\n"
        "\u2022 Mettere a disposizione dei lavoratori i dispositivi di protezione individuale previsti dal "
        "documento di valutazione dei rischi e vigilare sul loro corretto utilizzo.\n"
        "\u2022 Verificare periodicamente l'integrità e la corretta manutenzione di macchine, attrezzature e "
        "impianti, con particolare riguardo ai dispositivi di sicurezza.\n"
        "\u2022 Tenere la cassetta di pronto soccorso completa e facilmente accessibile, controllandone "
        "periodicamente il contenuto e le scadenze.\n"
        "\u2022 Conservare le sostanze e i preparati pericolosi nei contenitori originali, etichettati, con le "
        "relative schede di sicurezza disponibili per i lavoratori.\n"
        "\u2022 Limitare la movimentazione manuale dei carichi, favorendo l'uso di ausili meccanici e la corretta "
        "organizzazione delle operazioni.\n"
        "\u2022 Organizzare le postazioni con videoterminale secondo criteri ergonomici e prevedere le pause "
        "previste dalla normativa.\n"
        "\u2022 Curare l'informazione e la formazione dei lavoratori sui rischi specifici della mansione e sulle "
        "misure di prevenzione adottate.\n"
        "\u2022 Mantenere efficienti i servizi igienici, gli spogliatoi e i locali di ristoro.\n"
        "\u2022 Segnalare tempestivamente al Medico Competente i lavoratori che lamentino disturbi che possano "
        "essere correlati all'attività lavorativa.\n"
        "\n"
        "Restando a disposizione per ogni ulteriore chiarimento, si porgono distinti saluti.\n"
        "\n"
        "Data ______________\n"
        "\n"
        "Firma delle persone presenti\n"
        "______________________________________\n"
        "\n"
        "Timbro e Firma Medico Competente\n"
        "______________________________________\n");
    // The letter is written with bare \n and turned into Windows line ends in one go. This works
    // because the literal holds no \r: one written by hand above, or a second pass over the
    // result, would give \r\r\n. The string starts out as read-only literal data, and Qt makes its
    // own copy at this first change.
    testo.replace(u'\n', u"\r\n"_qs);
    return testo;
}

// Runs the changes in order, and most of them suit a repeated run: the JESOLO correction, for
// instance, finds no IESOLO left the second time. Fill values are SQL text, so two single quotes
// stand for an empty string and 'N' for the letter N.
void Aggiornamento_1_2_0(ContestoAggiornamento &ctx)
{
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"GEST_COSMED"_qs, u"VARCHAR(1)"_qs, Riempimento::Muto(u"''"_qs));
    (void)ctx.AggiungiCampo(kPersonalizzazioni, u"PATH_COSMED"_qs, u"VARCHAR(225)"_qs, Riempimento::Muto(u"''"_qs));
    (void)ctx.Esegui(u"UPDATE COMUNI SET DESCRIZ = 'JESOLO' WHERE DESCRIZ = 'IESOLO'"_qs,
                     u"Errori occorsi durante aggiornamento della descrizione del comune di JESOLO : "_qs);
    // Reads and writes COMUNI like the correction just above, but the order of the two is free,
    // because Jesolo is not in the postal code list.
    CapNuoveProvince(ctx);
    // Creates a table of its own and reads none of the columns added in this function, so a
    // failure here affects only the vision test data.
    VisVisiotest(ctx);
    CreaIndiciPerVisita(ctx);
    (void)ctx.AggiungiCampo(u"TABELLE"_qs, u"VISIOTEST"_qs, u"VARCHAR(1)"_qs, Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
    (void)ctx.AggiungiCampo(u"DIPENDENTI"_qs, u"DA_RIVIS"_qs, u"VARCHAR(1)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad VUOTO"_qs));
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"BANCA_NOME"_qs, u"VARCHAR(100)"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"BANCA_FIL"_qs, u"VARCHAR(100)"_qs);
    (void)ctx.AggiungiCampo(u"AZIENDE"_qs, u"BANCA_IBAN"_qs, u"VARCHAR(27)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"COG_ALL_3B"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(u"FILEUTEN"_qs, u"NOM_ALL_3B"_qs, u"VARCHAR(50)"_qs);
    (void)ctx.AggiungiCampo(u"DOTTORI"_qs, u"COG_ALL_3B"_qs, u"VARCHAR(50)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad NULL"_qs));
    (void)ctx.AggiungiCampo(u"DOTTORI"_qs, u"NOM_ALL_3B"_qs, u"VARCHAR(50)"_qs,
                            Riempimento::Coda(u"''"_qs, u"ad NULL"_qs));
    // Needs NOTE_GENERICHE to exist, which no step in this function creates. If the table cannot
    // be read, the count gives no value and the note is skipped.
    NotaSopralluogo4(ctx);
}

} // namespace vorkan::shell
