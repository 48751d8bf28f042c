/*
 * Brings the schema up to step 1.3.8, then corrects rows of COMUNI. Most items pass through two
 * local helpers: Voce for columns and Tabella for a new table with its indexes, both writing a
 * timing line first. Their results matter in a few places: the names of the columns added now
 * limit which ones RiempiAggiunte fills, and a table created now triggers the change to the stored
 * tab layouts. The blocks run in a fixed order on one shared ContestoAggiornamento, and reported
 * failures generally let the following items go on. The most delicate part makes COD_STA of
 * AZ_SOPRALLUOGHI nullable, where each change depends on the one before.
 */
#include "shell/upgrade/passo_1_3_8.h"

#include "core/db/catalogo.h"
#include "records/company/stampeopzioni.h"
#include "shell/upgrade/contesto.h"

namespace vorkan::shell {

using core::ComandoSql;

namespace {

const QString kSop = u"AZ_SOPRALLUOGHI"_qs;

// Callers pass the label complete with its closing " : ", as nothing is added after it here.
void Prima(ContestoAggiornamento &ctx, const QString &etichetta) { ctx.Tempo(u"Prima di "_qs + etichetta); }

// Builds the error prefix for a group of columns. The callers put the quotation marks in the names
// themselves: AZIENDE with "COD_DES" gives: Errori occorsi durante aggiunta campi in AZIENDE
// "COD_DES" :
QString Aggiunta(const QString &tabella, const QString &nomi)
{
    return u"Errori occorsi durante aggiunta campi in "_qs + tabella + u' ' + nomi + u" : "_qs;
}

// One item: its timing line, then the columns (each probed on its own), the first one
// filled when given.
QStringList Voce(ContestoAggiornamento &ctx, const QString &etichetta, const QString &tabella, const QString &colonne,
                 const Riempimento &riempimento = {}, const QString &prefisso = {})
{
    // Written before any probing, so the line appears even when the columns turn out to be there
    // already.
    Prima(ctx, etichetta);
    QList<CampoNuovo> campi = CampiDa(colonne);
    // Only the first column receives the fill. For GEST_TOUCHECG the empty string goes to that
    // flag, and the three path columns after it are added without a value. The column text must
    // name at least one column, or first() has no element to return.
    campi.first().riempimento = riempimento;
    // Hands back the names of the columns added in this run, which is what RiempiAggiunte needs in
    // order to leave older columns untouched.
    return AggiungiCampiMancanti(ctx, tabella, campi, prefisso);
}

// A fill that sets every column added now to its value, in one UPDATE.
void RiempiAggiunte(ContestoAggiornamento &ctx, const QString &tabella, const QStringList &aggiunte,
                    const QHash<QString, QString> &valori, const QString &riga)
{
    // Collects an assignment only for a column that was added now and has a value in the map. If
    // IVA_SOP alone was missing, the statement becomes UPDATE AZ_SOPRALLUOGHI SET IVA_SOP = 0, and
    // invoice data already held in the other columns survives. The values are inserted as SQL
    // text, so strings must arrive quoted.
    QStringList set;
    for (const QString &c : aggiunte)
        if (valori.contains(c))
            set << c + u" = "_qs + valori.value(c);
    // With nothing to assign, the statement would end after SET and be invalid, so it is not sent.
    // There is no WHERE clause: every row of the table is set.
    if (!set.isEmpty())
        (void)ctx.Esegui(u"UPDATE "_qs + tabella + u" SET "_qs + set.join(u", "_qs), riga);
}

// Plain pointers that do not own their text. The entries are written as string literals, which
// live as long as the program. The column text is passed on as it stands to CreaIndice.
struct Indice {
    const char16_t *nome;
    const char16_t *colonne;
};

// A new table with its indexes; the indexes only when the table was made now, their
// outcome not reported.
bool Tabella(ContestoAggiornamento &ctx, const QString &etichetta, const QString &tabella, const QString &create,
             std::initializer_list<Indice> indici)
{
    Prima(ctx, etichetta);
    // False covers both a table that was already there and one that could not be created, so a
    // caller cannot tell the two apart from the result.
    if (!ctx.CreaTabella(tabella, create))
        return false;
    for (const Indice &i : indici)
        (void)ctx.CreaIndice(tabella, QString::fromUtf16(i.nome), QString::fromUtf16(i.colonne), false, {});
    // True means that the table was created in this run, whatever became of its indexes.
    // DatiFiscaliEPortale relies on this meaning.
    return true;
}

void Impostazioni_1_3_8(ContestoAggiornamento &ctx)
{
    // Shared by the flags that start switched off. FILE_USE is the exception and starts at 'S',
    // while the POR_ columns of the portal get no starting value.
    const Riempimento n = Riempimento::Muto(u"'N'"_qs);
    (void)Voce(ctx, u"FIR_WAW : "_qs, kPersonalizzazioni, u"FIR_WAW VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"BCK_ZIM : "_qs, kPersonalizzazioni, u"BCK_ZIM VARCHAR(1)"_qs, n);
    (void)Voce(
        ctx, u"PORTALE : "_qs, kPersonalizzazioni,
        u"POR_URL VARCHAR(100), POR_PAT VARCHAR(50), POR_USR VARCHAR(50), POR_PSW VARCHAR(100), POR_IDU VARCHAR(50),"
        u" POR_CAR VARCHAR(50), POR_SFT VARCHAR(100), POR_UFT VARCHAR(100), POR_PFT VARCHAR(100), POR_CFT VARCHAR(100)"_qs);
    (void)Voce(ctx, u"FILE_USE : "_qs, kPersonalizzazioni, u"FILE_USE VARCHAR(1)"_qs, Riempimento::Muto(u"'S'"_qs));
    (void)Voce(ctx, u"BCK_BLOCKS : "_qs, kPersonalizzazioni, u"BCK_BLOCKS VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"DEL_ORIG : "_qs, kPersonalizzazioni, u"DEL_ORIG VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"GEST_DOC_CRY : "_qs, kPersonalizzazioni, u"GEST_DOC_CRY VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"STM_SPIRO_PROTOTIPO : "_qs, kPersonalizzazioni, u"STM_SPIRO_PROTOTIPO VARCHAR(1)"_qs, n);
    // Widening an existing column does not go through Voce, so the timing line is written by hand.
    // Step 1.3.3 asks for 50 characters in this same column and this step asks for 100.
    Prima(ctx, u"LETTERA_BACKUP : "_qs);
    // Widened only when shorter; a failure is not reported.
    (void)core::AllargaColonnaSeCorta(ctx.db(), kPersonalizzazioni, u"LETTERA_BACKUP"_qs, 100);
    (void)Voce(ctx, u"GEST_TESSAN : "_qs, kPersonalizzazioni, u"GEST_TESSAN VARCHAR(1)"_qs, n);
    (void)Voce(
        ctx, u"GEST_TOUCHECG : "_qs, kPersonalizzazioni,
        u"GEST_TOUCHECG VARCHAR(1), PATH_TOUCHECG_APPLICATION VARCHAR(255), PATH_TOUCHECG_PATIENT_GDT VARCHAR(255),"
        u" PATH_TOUCHECG_EXAM_PDF VARCHAR(255)"_qs,
        Riempimento::Muto(u"''"_qs));
}

void FlagEsami_1_3_8(ContestoAggiornamento &ctx)
{
    // Used for the one-character flags only. DOC_QUELM holds up to 50 characters of text and is
    // added without a fill.
    const Riempimento n = Riempimento::Coda(u"'N'"_qs, u"ad N"_qs);
    const QString t = u"TABELLE"_qs;
    (void)Voce(ctx, u"CECA : "_qs, t, u"CECA VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"RIE_TRA : "_qs, t, u"RIE_TRA VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"DOC_QUELM : "_qs, t, u"DOC_QUELM VARCHAR(50)"_qs);
    (void)Voce(ctx, u"ECG : "_qs, t, u"ECG VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"MATWES : "_qs, t, u"MATWES VARCHAR(1)"_qs, n);
    (void)Voce(ctx, u"SONNO_OSAS : "_qs, t, u"SONNO_OSAS VARCHAR(1)"_qs, n);
}

// The main diagnosis is the thirteenth tab of both stored tab layouts; a layout that was
// never stored is left to the visit form.
void DiagnosiPrincipale(ContestoAggiornamento &ctx)
{
    records::TR_Tabsheet_Visita_Medica preventiva(&ctx.db());
    records::TR_Tabsheet_Visita_Medica_Periodica periodica(&ctx.db());
    // Both records are handled through a pointer to the base type. The cast is needed because a
    // braced list in a range-for must have elements of one type, and two different pointer types
    // would not compile.
    for (records::TR_Tabsheet_Visita_Medica *t :
         {&preventiva, static_cast<records::TR_Tabsheet_Visita_Medica *>(&periodica)}) {
        // Counts the stored rows under the record's own name before loading it. Only a count of
        // exactly 1 goes on: 0 means that no layout was stored, and a failed count or several rows
        // skip the record too. Carica stands last in the test, so it is not called in those cases.
        ComandoSql conta(u"SELECT COUNT(*) FROM STAMPE_OPZIONI WHERE NOME = "_qs);
        conta.Parametro(t->GetNome());
        const auto righe = Scalare(ctx, conta);
        if (!righe || righe->toInt64() != 1 || !t->Carica())
            continue;
        t->SetDiagnosiPrincipale(13);
        // The load above comes first so that the save writes back the stored layout with this one
        // position changed. A failed save adds a line and the loop still goes on to the other
        // layout.
        if (!t->Salva())
            ctx.AggiungiRiga(u"Errori occorsi durante l'aggiornamento delle opzioni "_qs + t->GetNome());
    }
}

void TabelleEsami(ContestoAggiornamento &ctx)
{
    // ColonneDelTipo supplies a comma in front of each name, so the fixed pieces around it must
    // not end with one: the first call continues the text as ", TOS_ALZ CHAR(1), TOS_GIN CHAR(1),
    // TOS_TGN CHAR(1)". VIS_CECA allows one row for each visit and company pair, while VIS_RIE_TRA
    // below has no primary key and can hold several rows for the same visit.
    const QString ceca = u"CREATE TABLE VIS_CECA (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL"_qs
        + ColonneDelTipo({u"TOS_ALZ", u"TOS_GIN", u"TOS_TGN"}, u"CHAR(1)"_qs) + u", TOS_ETA SMALLINT"_qs
        + ColonneDelTipo({u"ESP_ALZ", u"ESP_GIN", u"ESP_TGN"}, u"CHAR(1)"_qs) + u", ESP_ETA SMALLINT"_qs
        + ColonneDelTipo({u"TSE_I3A", u"DIS_PRC", u"DIS_SRS", u"DIS_CAP", u"DIS_FRF", u"DIS_RVS"}, u"CHAR(1)"_qs)
        + u", DIS_ETA SMALLINT"_qs
        + ColonneDelTipo({u"SIB_MAI", u"SIB_MSO", u"ASM_GRI", u"ASM_DSF", u"ASM_SVE", u"ASM_MED"}, u"CHAR(1)"_qs)
        + ColonneDelTipo({u"ASM_PCR", u"ASM_UCR"}, u"SMALLINT"_qs)
        + ColonneDelTipo({u"ASM_PAR", u"FUM_ABI"}, u"CHAR(1)"_qs)
        + ColonneDelTipo({u"FUM_NSI", u"FUM_ETA", u"FUM_SME"}, u"SMALLINT"_qs)
        + u", NOT_CEC BLOB, PRIMARY KEY (COD_VIS, COD_AZI))"_qs;
    (void)Tabella(ctx, u"VIS_CECA : "_qs, u"VIS_CECA"_qs, ceca,
                  {{u"IDX_VIS_CEC_PRI_1", u"COD_AZI"}, {u"IDX_VIS_CEC_PRI_2", u"COD_VIS"}});
    (void)Tabella(ctx, u"VIS_RIE_TRA : "_qs, u"VIS_RIE_TRA"_qs,
                  u"CREATE TABLE VIS_RIE_TRA (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL, NAZIONE VARCHAR(50),"
                  u" DT_INIZ DATE, DT_FINE DATE, NOTE BLOB)"_qs,
                  {{u"IDX_VIS_RIE_TRA_1", u"COD_AZI"}, {u"IDX_VIS_RIE_TRA_2", u"COD_VIS"}});
}

void DatiFiscaliEPortale(ContestoAggiornamento &ctx)
{
    (void)Voce(ctx, u"REG_FIS, TIP_RA, CAU_RA FILEUTEN: "_qs, u"FILEUTEN"_qs,
               u"REG_FIS VARCHAR(4), TIP_RA VARCHAR(1), CAU_RA VARCHAR(1)"_qs, {},
               Aggiunta(u"FILEUTEN"_qs, u"\"REG_FIS\""_qs));
    (void)Voce(ctx, u"POR_NOM, POR_PSW, POR_ID AZIENDE: "_qs, u"AZIENDE"_qs,
               u"POR_NOM VARCHAR(20), POR_PSW VARCHAR(50), POR_ID INTEGER"_qs, {},
               Aggiunta(u"AZIENDE"_qs, u"\"POR_NOM\", \"POR_PSW\", \"POR_ID\""_qs));
    // The tab position is written only in the run that creates VIS_DIA_PRI. When the step is
    // repeated the table exists, Tabella returns false, and a layout the user has rearranged since
    // then is not overwritten.
    if (Tabella(ctx, u"VIS_DIA_PRI : "_qs, u"VIS_DIA_PRI"_qs,
                u"CREATE TABLE VIS_DIA_PRI (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL,"
                u" DIA_PRI VARCHAR(100) NOT NULL)"_qs,
                {{u"IDX_VIS_DIA_PRI_1", u"COD_AZI"}, {u"IDX_VIS_DIA_PRI_2", u"COD_VIS"}}))
        DiagnosiPrincipale(ctx);
}

// The starting values differ by column: CON_PRI and NO_SCAD begin at 'N', while DAT_SCA of
// AZ_SERVIZI is explicitly set to NULL, so a service already recorded has no expiry date.
void DocumentiEScadenze(ContestoAggiornamento &ctx)
{
    const QString ds = u"DIP_STORICO"_qs;
    (void)Voce(ctx, u"DOC_RIL_DA DIP_STORICO: "_qs, ds, u"DOC_RIL_DA VARCHAR(75), DOC_DT_RIL DATE, DOC_DT_SCAD DATE"_qs,
               {}, Aggiunta(ds, u"\"DOC_RIL_DA\", \"DOC_DT_RIL\", \"DOC_DT_SCAD\""_qs));
    (void)Voce(ctx, u"ULT_DES_MAN_2 DIP_STORICO: "_qs, ds, u"ULT_DES_MAN_2 VARCHAR(255)"_qs, {},
               Aggiunta(ds, u"\"ULT_DES_MAN_2\""_qs));
    (void)Voce(ctx, u"COD_DES AZIENDE: "_qs, u"AZIENDE"_qs, u"COD_DES VARCHAR(7)"_qs, {},
               Aggiunta(u"AZIENDE"_qs, u"\"COD_DES\""_qs));
    (void)Voce(ctx, u"DAT_SCA VIS_VACCINAZIONI: "_qs, u"VIS_VACCINAZIONI"_qs, u"DAT_SCA DATE"_qs, {},
               Aggiunta(u"VIS_VACCINAZIONI"_qs, u"\"DAT_SCA\""_qs));
    (void)Voce(ctx, u"CON_PRI DIPENDENTI: "_qs, u"DIPENDENTI"_qs, u"CON_PRI CHAR(1)"_qs,
               Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante impostazione campo DIPENDENTI.CON_PRI : "_qs),
               Aggiunta(u"DIPENDENTI"_qs, u"\"CON_PRI\""_qs));
    (void)Voce(ctx, u"ATT_MOT VIS_ANAM_PER: "_qs, u"VIS_ANAM_PER"_qs, u"ATT_MOT FLOAT, POR_FRV SMALLINT"_qs, {},
               Aggiunta(u"VIS_ANAM_PER"_qs, u"\"ATT_MOT, POR_FRV\""_qs));
    (void)Voce(ctx, u"DISCROMATOPSIA VIS_NORMOPATOLOGIE : "_qs, u"VIS_NORMOPATOLOGIE"_qs,
               u"DISCROMATOPSIA CHAR(1), DALTONICO CHAR(1)"_qs, {}, Aggiunta(u"VIS_NORMOPATOLOGIE"_qs, u"\"3\""_qs));
    (void)Voce(ctx, u"DAT_SCA AZ_SERVIZI : "_qs, u"AZ_SERVIZI"_qs, u"DAT_SCA DATE"_qs,
               Riempimento::Riga(u"NULL"_qs, u"Errori occorsi durante impostazione campo AZ_SERVIZI.DAT_SCA : "_qs));
    (void)Voce(ctx, u"NO_SCAD VISITE : "_qs, u"VISITE"_qs, u"NO_SCAD CHAR(1)"_qs,
               Riempimento::Riga(u"'N'"_qs, u"Errori occorsi durante impostazione campo VISITE.NO_SCAD : "_qs));
    (void)Tabella(ctx, u"VIS_SON_OSAS : "_qs, u"VIS_SON_OSAS"_qs,
                  u"CREATE TABLE VIS_SON_OSAS (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL"_qs
                      + ColonneDelTipo({u"SED_LEG", u"GUAR_TV", u"SED_IPU", u"AUT_PAS", u"POM_RIP", u"SED_PAR",
                                        u"SED_DPR", u"AUT_TRA"},
                                       u"SMALLINT NOT NULL"_qs)
                      + u", PRIMARY KEY (COD_VIS))"_qs,
                  {{u"IDX_VIS_SON_OSAS_1", u"COD_AZI"}});
}

// The site of an inspection may be left empty: the key on it becomes a unique index (a
// key column cannot accept NULL), then the column drops its NOT NULL.
void SitoSopralluogoFacoltativo(ContestoAggiornamento &ctx)
{
    Prima(ctx, u"SELECT RDB$NULL_FLAG AS FLAG : "_qs);
    // Used only by the final ALTER statement; the key and index changes in between report under
    // other texts.
    const QString riga = u"Errori occorsi durante l' aggiornamento del campo AZ_SOPRALLUOGHI.COD_STA a nullable : "_qs;
    // A failed catalogue read stops the step (the version is held back).
    if (!core::EsisteColonna(ctx.db(), kSop, u"COD_STA"_qs) || core::ColonnaNullabile(ctx.db(), kSop, u"COD_STA"_qs))
        return;
    // The key columns must be read before the key is dropped, because afterwards the catalogue no
    // longer holds them and the replacing index could not be built over the same list.
    QStringList chiave;
    // Unlike the probes above, a failure of this read is caught here: it is recorded as an error
    // and the function returns before anything has been changed.
    try {
        chiave = core::ColonneChiavePrimaria(ctx.db(), kSop);
    } catch (const core::fb::Error &e) {
        ctx.AggiungiErrore(u"Errori occorsi durante la ricerca della primary key sulla tabella AZ_SOPRALLUOGHI : "_qs,
                           e.messaggio());
        return;
    }
    // When COD_STA is not part of the primary key, the key stays as it is and only the NOT NULL is
    // dropped.
    if (chiave.contains(u"COD_STA"_qs)) {
        if (!ctx.EliminaChiavePrimaria(kSop))
            return;
        // The index covers all the former key columns in the order they were read, so a key on
        // COD_AZI and COD_STA, for example, would become a unique index on "COD_AZI, COD_STA". If
        // it cannot be created, the function returns and the column keeps its NOT NULL.
        if (!ctx.CreaIndice(
                kSop, u"IDX_AZ_SOPRALLUOGHI_1"_qs, chiave.join(u", "_qs), true,
                u"Errori occorsi durante la creazione della chiave unica IDX_AZ_SOPRALLUOGHI_1 sulla tabella"
                u" AZ_SOPRALLUOGHI : "_qs))
            return;
    }
    (void)ctx.Esegui(u"ALTER TABLE AZ_SOPRALLUOGHI ALTER COD_STA DROP NOT NULL"_qs, riga);
}

void Sopralluoghi(ContestoAggiornamento &ctx)
{
    // The price is an amount: fixed point, stored as DOUBLE PRECISION in dialect 1.
    const QStringList aggiunte = Voce(
        ctx, u"FATTURA AZ_SOPRALLUOGHI : "_qs, kSop,
        u"FATTURA CHAR(1), NUM_FAT VARCHAR(10), ANN_FAT SMALLINT, PRZ_SOP NUMERIC(18,4), IVA_SOP SMALLINT"_qs);
    // Voce can fill only its first column with a single value, and these five need different ones,
    // so they are added empty and filled here together. Existing inspections thus start as not
    // invoiced, with an empty number and zero amounts.
    RiempiAggiunte(ctx, kSop, aggiunte,
                   {{u"FATTURA"_qs, u"'N'"_qs},
                    {u"NUM_FAT"_qs, u"''"_qs},
                    {u"ANN_FAT"_qs, u"0"_qs},
                    {u"PRZ_SOP"_qs, u"0"_qs},
                    {u"IVA_SOP"_qs, u"0"_qs}},
                   u"Errori occorsi durante impostazione campo AZ_SOPRALLUOGHI.FATTURA : "_qs);
    SitoSopralluogoFacoltativo(ctx);
    (void)Voce(
        ctx, u"LUOGO  : "_qs, kSop, u"LUOGO VARCHAR(255)"_qs,
        Riempimento::Riga(u"''"_qs, u"Errori occorsi durante impostazione campo AZ_SOPRALLUOGHI.LUOGO ad 0 : "_qs));
}

void TabelleEsamiFinali(ContestoAggiornamento &ctx)
{
    (void)Tabella(ctx, u"VIS_MAT_WEST  : "_qs, u"VIS_MAT_WEST"_qs,
                  u"CREATE TABLE VIS_MAT_WEST (COD_AZI INTEGER NOT NULL, COD_VIS INTEGER NOT NULL"_qs
                      + ColonneDelTipo({u"MIN_RIS", u"SIG_GIO", u"PIA_SME", u"INT_SME", u"PRO_SME", u"SME_NFU"},
                                       u"SMALLINT NOT NULL"_qs)
                      + u", PRIMARY KEY (COD_VIS))"_qs,
                  {{u"IDX_VIS_MAT_WES_1", u"COD_AZI"}});
    (void)Tabella(ctx, u"VIS_RAD_ION  : "_qs, u"VIS_RAD_ION"_qs,
                  u"CREATE TABLE VIS_RAD_ION (COD_VIS INTEGER NOT NULL, COD_AZI INTEGER NOT NULL, IRR_EXT CHAR(1),"
                  u" IRR_EXT_TXT BLOB, IRR_INT CHAR(1), IRR_INT_TXT BLOB, CLASSIFICAZ CHAR(1), ESP_PRE_RAI CHAR(1),"
                  u" ESP_TOTALE FLOAT, ESP_ACCIDEN FLOAT, ESP_EMERGEN FLOAT, ESP_AUT_SPE FLOAT, DOS_ACC_COT BLOB,"
                  u" DOS_ACC_COV FLOAT, DOS_EFF_IMT BLOB, DOS_EFF_IMV FLOAT, DAT_INCORPO DATE, IDONEITA CHAR(1),"
                  u" MESI_VAL_ID SMALLINT, PRIMARY KEY (COD_VIS))"_qs,
                  {{u"IDX_VIS_RAD_ION_1", u"COD_AZI"}});
    // Collects slots 11 to 15, continuing the ten that step 1.3.3 gives PSS_STANDARD.
    QString esami;
    // The keys must be spelled exactly like the column names built beside them, since
    // RiempiAggiunte looks the added names up here and silently skips one it does not find.
    QHash<QString, QString> zeri;
    for (int i = 11; i <= 15; ++i) {
        // This text is a complete column list, so the first slot must not start with a comma. The
        // first arg replaces %1 and the second replaces both %2 marks: 11 gives "ESAME_11 INTEGER,
        // SCADE_11 INTEGER" and 12 gives ", ESAME_12 INTEGER, SCADE_12 INTEGER".
        esami += u"%1ESAME_%2 INTEGER, SCADE_%2 INTEGER"_qs.arg(i == 11 ? u""_qs : u", "_qs).arg(i);
        zeri.insert(u"ESAME_%1"_qs.arg(i), u"0"_qs);
        zeri.insert(u"SCADE_%1"_qs.arg(i), u"0"_qs);
    }
    // No fill is given, as it would reach only ESAME_11; the call after this one sets all the
    // slots added now to 0.
    const QStringList aggiunte = Voce(
        ctx, u"ESAME_11 : "_qs, u"PSS_STANDARD"_qs, esami, {},
        u"Errori occorsi durante la creazione del campo PSS_STANDARD.ESAME_11,12,13,14,15 : "_qs);
    RiempiAggiunte(ctx, u"PSS_STANDARD"_qs, aggiunte, zeri,
                   u"Errori occorsi durante impostazione campo PSS_STANDARD.ESAME_11,12,13,14,15 a 0 : "_qs);
    (void)Voce(ctx, u"NR_DIP_A : "_qs, u"AZIENDE"_qs, u"NR_DIP_A INTEGER"_qs, Riempimento::Coda(u"0"_qs, u"ad 0"_qs));
    (void)Voce(ctx, u"SLAVE : "_qs, u"FILEUTEN"_qs, u"SLAVE VARCHAR(1)"_qs, Riempimento::Coda(u"'N'"_qs, u"ad N"_qs));
}

// Updates data only and sends each statement through EseguiMuto with its result discarded, so a
// failed correction does not stop the next one.
void CapComuni(ContestoAggiornamento &ctx)
{
    Prima(ctx, u"UPDATE COMUNI CAP : "_qs);
    struct Brianza {
        // This fragment is joined into the SQL text and must contain exactly one parameter mark,
        // to which the name is bound. The LIKE form lets "CORNATE%ADDA" match whatever stands
        // between the two words.
        const char16_t *condizione;
        const char16_t *nome;
        // Kept as text, as is the istat code, because leading zeros such as those of 0108051 would
        // be lost in a number.
        const char16_t *cap;
        const char16_t *istat;
        // Agrees with the last three digits of istat: 0108053 goes with 53. A new entry must keep
        // the two in step.
        int comune;
    };
    // Moved from the province of Milan (15) to Monza e Brianza (108).
    static const Brianza kBrianza[] = {
        {u"DESCRIZ = ?", u"BUSNAGO", u"20874", u"0108051", 51},
        {u"DESCRIZ = ?", u"CAPONAGO", u"20867", u"0108052", 52},
        {u"DESCRIZ LIKE ?", u"CORNATE%ADDA", u"20872", u"0108053", 53},
        {u"DESCRIZ = ?", u"LENTATE SUL SEVESO", u"20823", u"0108054", 54},
        {u"DESCRIZ = ?", u"RONCELLO", u"20877", u"0108055", 55},
    };
    // The parameters follow the order of the marks: postal code, istat, comune and, last, the name
    // in the condition. The test on COD_PRV = 15 makes a repeat harmless: BUSNAGO is moved to 108
    // with 20874 and 51, and a second run finds no row left under 15.
    for (const Brianza &b : kBrianza)
        (void)ctx.EseguiMuto(ComandoSql::ConParametri(
            u"UPDATE COMUNI SET CAP = ?, COD_IST = ?, COD_PRV = 108, COD_COM = ? WHERE "_qs
                + QString::fromUtf16(b.condizione) + u" AND COD_PRV = 15"_qs,
            {QString::fromUtf16(b.cap), QString::fromUtf16(b.istat), b.comune, QString::fromUtf16(b.nome)}));
    // Only the postal code changes here, and the match is on the exact name without a province, so
    // every row of COMUNI with that name is updated. Running it again writes the same value.
    static const std::pair<const char16_t *, const char16_t *> kRoma[] = {
        {u"POMEZIA", u"00071"}, {u"ARICCIA", u"00072"},       {u"LANUVIO", u"00075"},
        {u"LARIANO", u"00076"}, {u"MONTECOMPATRI", u"00077"}, {u"MONTE PORZIO CATONE", u"00078"},
        {u"NEMI", u"00074"},    {u"ROCCA PRIORA", u"00079"},
    };
    for (const auto &[nome, cap] : kRoma)
        (void)ctx.EseguiMuto(ComandoSql::ConParametri(u"UPDATE COMUNI SET CAP = ? WHERE DESCRIZ = ?"_qs,
                                                      {QString::fromUtf16(cap), QString::fromUtf16(nome)}));
    // The other timing lines come before their item; this one closes the last item, which has no
    // following line to show when it ended.
    ctx.Tempo(u"Dopo di UPDATE COMUNI CAP : "_qs);
}

} // namespace

void Aggiornamento_1_3_8(ContestoAggiornamento &ctx)
{
    Impostazioni_1_3_8(ctx);
    FlagEsami_1_3_8(ctx);
    TabelleEsami(ctx);
    DatiFiscaliEPortale(ctx);
    DocumentiEScadenze(ctx);
    Sopralluoghi(ctx);
    // Extends PSS_STANDARD, the table that step 1.3.3 creates with slots 1 to 10, so it counts on
    // that step having run before.
    TabelleEsamiFinali(ctx);
    CapComuni(ctx);
}

} // namespace vorkan::shell
