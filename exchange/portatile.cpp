/*
 * Turns a copy of the office database into the one a laptop works with, and builds the names of
 * the files exchanged between the two. PreparaDatabasePortatile first lets EliminaAltreAziende
 * delete what should not travel, then marks the copy as offline, records the export's moment,
 * adapts program paths and blanks secrets. It deletes and overwrites in place, so it must be given
 * the copy and never the office database. An empty list of codes means that all companies travel.
 */
#include "exchange/portatile.h"

#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "core/files/segreti.h"
#include "core/files/servizifile.h"

namespace vorkan::exchange {

using core::ComandoSql;
using core::Esito;

// Codes 3 and 7 give "3 ,7", with the blank before the comma.
QString TestoCodiciAziende(const QList<AziendaScelta> &aziende)
{
    QStringList codici;
    for (const AziendaScelta &a : aziende)
        codici << QString::number(a.codice);
    return codici.join(u" ,"_qs);
}

// Companies 12 "Alfa Costruzioni" and 7 "Beta" give "12_Alfa_7_Beta", if cleaning changes nothing:
// only the first word of each name is used. The cut at 30 characters can fall inside a name, and
// selections that agree up to there get the same result.
QString NomeEsportazionePortatile(const QList<AziendaScelta> &aziende)
{
    QStringList parti;
    for (const AziendaScelta &a : aziende)
        parti << QString::number(a.codice) + u'_' + core::PulisciNomeFile(a.nome.section(u' ', 0, 0));
    return parti.join(u'_').left(30);
}

QString NomeArchivioPortatile(const QString &nomeEsportazione, const QDate &giorno)
{
    return nomeEsportazione + u"_FISSO_TO_PORTATILE_"_qs + giorno.toString(u"dd_MM_yyyy"_qs) + u".zip"_qs;
}

QString NomeCopiaPortatile(const QString &nomeEsportazione, const QDate &giorno)
{
    return nomeEsportazione + u'_' + giorno.toString(u"dd_MM_yyyy"_qs) + u".FDB"_qs;
}

QString NomeArchivioBackup(const QString &database, int modo, const QDate &giorno)
{
    // Any mode other than 1 and 2 gets the plain name, whose date has no separators: 5 March 2024
    // is "05032024" there and "05_03_2024" in the other two.
    switch (modo) {
    case 1:
        return database + u"_PORTATILE_TO_FISSO_"_qs + giorno.toString(u"dd_MM_yyyy"_qs) + u".zip"_qs;
    case 2:
        return database + u"_PORTATILE_TO_FISSO_XML_"_qs + giorno.toString(u"dd_MM_yyyy"_qs) + u".zip"_qs;
    default:
        return database + u'_' + giorno.toString(u"ddMMyyyy"_qs) + u".zip"_qs;
    }
}

QStringList TabelleConCodiceAzienda(core::Database &db)
{
    QStringList tabelle;
    // Firebird pads system names with blanks, hence the TRIM. System tables and views are left
    // out, and a null system flag counts as a user table. A new table with COD_AZI is therefore
    // found without touching this code.
    const core::fb::ResultSet rs = db.Seleziona(
        u"SELECT TRIM(F.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R"
        " ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME WHERE F.RDB$FIELD_NAME = 'COD_AZI'"
        " AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL ORDER BY 1"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        tabelle << rs.valore(i, 0).toString();
    return tabelle;
}

namespace {

using T = TrattamentoPortatile;

// The loop in EliminaAltreAziende acts only on Svuotata and Ridotta, so an Intera entry, like a
// table not listed at all, travels whole. A new Ridotta entry also needs its own DELETE there, or
// nothing in it is reduced.
constexpr TabellaSenzaAzienda kSenzaAzienda[] = {
    // The code and reference tables, the settings and the users the laptop works with.
    {u"ATECO_2007", T::Intera},
    {u"CANCEROGENI", T::Intera},
    {u"COMUNI", T::Intera},
    {u"DEF_ANAM_PER", T::Intera},
    {u"DEF_MUL_VIS", T::Intera},
    {u"DOTTORI", T::Intera},
    {u"ENTI", T::Intera},
    {u"ESA_ESAUS", T::Intera},
    {u"EXPORT", T::Intera}, // rewritten with the export's moment
    {u"FILEUTEN", T::Intera},
    {u"MAL_PROF_DM_11_12_2011", T::Intera},
    {u"MANSIONI_ESAMI_SCADENZE", T::Intera},
    {u"MANSIONI_RISCHI", T::Intera},
    {u"MANSIONI_VACCINAZIONI", T::Intera},
    {u"MOD_PERS", T::Intera},
    {u"NAZIONI", T::Intera},
    {u"NORMOPATOLOGIE", T::Intera},
    {u"NOTE_GENERICHE", T::Intera},
    {u"PERSONALIZZAZIONI", T::Intera},
    {u"PROVINCE", T::Intera},
    {u"PSS_STANDARD", T::Intera},
    {u"SETTING_EMAIL", T::Intera}, // its passwords blanked
    {u"STAMPE_OPZIONI", T::Intera},
    {u"TABELLE", T::Intera},
    {u"TABELLE2", T::Intera},
    {u"UTENTI", T::Intera},
    {u"VAC_SCADENZE", T::Intera},
    {u"VAC_SCADENZE_NO_TETAN", T::Intera},
    // Other companies' people and workers.
    {u"INVII_VELTRA", T::Ridotta},
    {u"REFERENTI", T::Ridotta},
    // The import takes back only the journal rows written after the export, and none of the others.
    {u"APPUNTAMENTI", T::Svuotata},
    {u"GIORNALE", T::Svuotata},
    {u"NOTE", T::Svuotata},
    {u"OPE_SLAVE", T::Svuotata},
    {u"PREVENTIVI", T::Svuotata},
    {u"PREV_PRES", T::Svuotata},
    {u"RUBRICA", T::Svuotata},
    {u"SCADENZE_ATT", T::Svuotata},
    {u"SCADENZE_DETT", T::Svuotata},
    {u"TABELLA_LOCK", T::Svuotata},
};

// The settings columns that hold an instrument program's path on a terminal-server client.
constexpr const char16_t *kPercorsiTerminale[] = {u"PATH_EDANECG_PATH_PDF", u"PATH_EDANECG_FILE_GDT_DIP",
                                                  u"MAESTRO_EXE", u"WINSPIROPRO_PDF"};

// The names are compared as Firebird stores them, which is upper case for unquoted identifiers.
// COUNT gives one row even when nothing matches, so the first value can be read without a check.
bool HaColonna(core::Database &db, const QString &tabella, const QString &colonna)
{
    const core::fb::ResultSet rs = db.Seleziona(ComandoSql::ConParametri(
        u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"_qs,
        {core::Valore(tabella), core::Valore(colonna)}));
    return rs.valore(0, 0).toInt64() > 0;
}

// The deletes go table by table; a table whose rows others still point to is taken again
// after them, until a round deletes nothing more.
void EseguiCancellazioni(core::Database &db, QList<std::pair<QString, ComandoSql>> restanti, QStringList &log)
{
    QString ultimoErrore;
    while (!restanti.isEmpty()) {
        QList<std::pair<QString, ComandoSql>> ancora;
        for (const auto &[tabella, cmd] : restanti) {
            try {
                db.Esegui(cmd);
                log << u"Cancellazione da tabella "_qs + tabella + u" sql : "_qs + cmd.Letterale();
            } catch (const core::fb::Error &e) {
                // Any database error puts the table back in the list, not only a broken reference.
                // If B points to A and A comes first, round one fails on A and empties B, and
                // round two takes A.
                ancora.append({tabella, cmd});
                ultimoErrore = tabella + u": "_qs + e.messaggio();
            }
        }
        // Three tables tried and three failed means no progress, so the last error is thrown.
        // Otherwise the list is shorter at each round, which guarantees that the loop ends.
        if (ancora.size() == restanti.size())
            throw core::fb::Error(ultimoErrore);
        restanti = ancora;
    }
}

// The other companies' rows, and of the tables without COD_AZI those the laptop has no use for.
void EliminaAltreAziende(core::Database &db, const QList<qint64> &codici, QStringList &log)
{
    QList<std::pair<QString, ComandoSql>> cancellazioni;
    // With no codes the company filter is skipped, not applied with an empty list, which would
    // select no company to keep.
    if (!codici.isEmpty()) {
        QList<int> valori;
        for (qint64 c : codici)
            valori << int(c);
        for (const QString &tabella : TabelleConCodiceAzienda(db)) {
            // A row whose COD_AZI is null stays, because in SQL a null is never NOT IN a list of
            // values.
            ComandoSql cmd(u"DELETE FROM "_qs + tabella + u" WHERE COD_AZI NOT IN "_qs);
            cmd.Elenco(valori);
            cancellazioni.append({tabella, cmd});
        }
    }
    // These deletes must finish before the next group runs: the subqueries below keep whatever
    // AZIENDE still refers to, and run earlier they would keep the other companies' rows too.
    EseguiCancellazioni(db, cancellazioni, log);
    cancellazioni.clear();
    for (const TabellaSenzaAzienda &t : kSenzaAzienda) {
        const QString tabella = QString::fromUtf16(t.nome);
        // A listed table may be absent from this database, and a DELETE on it would end the whole
        // preparation.
        if (!core::EsisteTabella(db, tabella))
            continue;
        // Svuotata tables are emptied even when all companies travel; Ridotta ones are cut only
        // for a selection. The subqueries exclude nulls because a single null among their results
        // would make NOT IN match no row, and nothing would be deleted.
        if (t.trattamento == T::Svuotata)
            cancellazioni.append({tabella, ComandoSql(u"DELETE FROM "_qs + tabella)});
        else if (t.trattamento == T::Ridotta && !codici.isEmpty() && tabella == u"REFERENTI"_qs)
            cancellazioni.append({tabella, ComandoSql(u"DELETE FROM REFERENTI WHERE COD_REF NOT IN"
                                                      " (SELECT COD_REF FROM AZIENDE WHERE COD_REF IS NOT NULL)"_qs)});
        else if (t.trattamento == T::Ridotta && !codici.isEmpty() && tabella == u"INVII_VELTRA"_qs)
            cancellazioni.append({tabella, ComandoSql(u"DELETE FROM INVII_VELTRA WHERE NOM_AZI NOT IN"
                                                      " (SELECT NOM_AZI FROM AZIENDE WHERE NOM_AZI IS NOT NULL)"_qs)});
    }
    EseguiCancellazioni(db, cancellazioni, log);
}

// Logs after executing, so a statement that threw does not appear in the log as done.
void Esegui(core::Database &db, const ComandoSql &cmd, QStringList &log)
{
    db.Esegui(cmd);
    log << cmd.Letterale();
}

} // namespace

std::span<const TabellaSenzaAzienda> TabelleSenzaCodiceAzienda() { return kSenzaAzienda; }

// The time is stored as text with milliseconds, such as "09:15:00:250". Database errors come back
// as a failed result instead of an exception, so callers must test it.
Esito AggiungiRigaExport(core::Database &db, const QDateTime &momento)
{
    try {
        db.Esegui(ComandoSql::ConParametri(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES (?, ?)"_qs,
                                           {core::Valore(momento.date()),
                                            core::Valore(momento.time().toString(u"hh:mm:ss:zzz"_qs))}));
        return Esito::riuscito();
    } catch (const core::fb::Error &e) {
        return Esito::fallito(u"Impossibile scrivere la tabella EXPORT"_qs, e.messaggio());
    }
}

Esito PreparaDatabasePortatile(core::Database &copia, const QList<qint64> &codici, const QDateTime &momento,
                               QStringList &log)
{
    try {
        EliminaAltreAziende(copia, codici, log);
        Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs, log);
        // The rows of earlier exports go first, so that EXPORT ends up holding only the moment of
        // this one.
        Esegui(copia, u"DELETE FROM EXPORT"_qs, log);
        if (Esito e = AggiungiRigaExport(copia, momento); !e)
            return e;
        // AggiungiRigaExport does not write to the log, so its statement is spelled out here. The
        // date is month first: 5 March 2024 appears as 03/05/2024.
        log << u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('"_qs + momento.date().toString(u"MM/dd/yyyy"_qs)
                + u"', '"_qs + momento.time().toString(u"hh:mm:ss:zzz"_qs) + u"')"_qs;
        Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET TER_SER = 'N'"_qs, log);
        // The laptop reaches its instrument programs on its own disk.
        const core::fb::ResultSet rs = copia.Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        // The updates below have no WHERE clause, so with several rows the path of the first would
        // overwrite the others.
        if (rs.ContaRighe() == 1) {
            for (const char16_t *c : kPercorsiTerminale) {
                const QString colonna = QString::fromUtf16(c);
                const int i = rs.IndiceColonna(colonna);
                // A path column this database does not have is skipped.
                if (i < 0)
                    continue;
                QString valore = rs.valore(0, i).toString();
                const QString cliente = u"\\\\tsclient\\c\\"_qs;
                const qsizetype dove = valore.indexOf(cliente);
                if (dove < 0)
                    continue;
                // The path \\tsclient\c\Prog\a.exe becomes C:\Prog\a.exe. The prefix is matched
                // with its exact case, and a path without it is left alone.
                valore.replace(dove, cliente.size(), u"C:\\"_qs);
                Esegui(copia,
                       ComandoSql::ConParametri(u"UPDATE PERSONALIZZAZIONI SET "_qs + colonna + u" = ?"_qs,
                                                {core::Valore(valore)}),
                       log);
            }
        }
        // The office's secrets do not travel on a laptop.
        for (const core::ColonnaSegreta &c : core::ColonneSegrete()) {
            const QString tabella = QString::fromUtf16(c.tabella);
            const QString colonna = QString::fromUtf16(c.colonna);
            // Columns the copy does not have are skipped, since an UPDATE on them would fail. The
            // statement writes an empty text, so the log never shows the secret it removes.
            if (HaColonna(copia, tabella, colonna))
                Esegui(copia, u"UPDATE "_qs + tabella + u" SET "_qs + colonna + u" = ''"_qs, log);
        }
        // Only when all companies travel are the modification marks cleared; with a selection they
        // stay as copied.
        if (codici.isEmpty()) {
            for (const char16_t *t : {u"AZIENDE", u"REPARTI", u"DIPENDENTI", u"VISITE"})
                Esegui(copia,
                       u"UPDATE "_qs + QString::fromUtf16(t) + u" SET LAST_MODIFIED = NULL, LAST_MODIFIED_HOUR = NULL"_qs,
                       log);
        }
        return Esito::riuscito();
    } catch (const core::fb::Error &e) {
        // A failure here means the copy is not ready for use: nothing in this function undoes the
        // statements that had already run, and the log shows how far it got.
        log << u"ERRORE OCCORSO : "_qs + e.messaggio();
        return Esito::fallito(u"Cancellazione aziende"_qs, e.messaggio());
    }
}

} // namespace vorkan::exchange
