#include "exchange/portatile.h"

#include "core/db/database.h"
#include "core/files/servizifile.h"

namespace vorkan::exchange {

using core::ComandoSql;
using core::Esito;

QString TestoCodiciAziende(const QList<AziendaScelta> &aziende)
{
    QStringList codici;
    for (const AziendaScelta &a : aziende)
        codici << QString::number(a.codice);
    return codici.join(u" ,"_qs);
}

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
    const core::fb::ResultSet rs = db.Seleziona(
        u"SELECT TRIM(F.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS F JOIN RDB$RELATIONS R"
        " ON R.RDB$RELATION_NAME = F.RDB$RELATION_NAME WHERE F.RDB$FIELD_NAME = 'COD_AZI'"
        " AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL ORDER BY 1"_qs);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        tabelle << rs.valore(i, 0).toString();
    return tabelle;
}

namespace {

// The settings columns that hold an instrument program's path on a terminal-server client.
constexpr const char16_t *kPercorsiTerminale[] = {u"PATH_EDANECG_PATH_PDF", u"PATH_EDANECG_FILE_GDT_DIP",
                                                  u"MAESTRO_EXE", u"WINSPIROPRO_PDF"};

bool HaColonna(core::Database &db, const QString &tabella, const QString &colonna)
{
    const core::fb::ResultSet rs = db.Seleziona(ComandoSql::ConParametri(
        u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"_qs,
        {core::Valore(tabella), core::Valore(colonna)}));
    return rs.valore(0, 0).toInt64() > 0;
}

// Company rows go table by table; a table whose rows others still point to is taken again
// after them, until a round deletes nothing more.
void EliminaAltreAziende(core::Database &db, const QList<qint64> &codici, QStringList &log)
{
    QStringList restanti = TabelleConCodiceAzienda(db);
    QString ultimoErrore;
    while (!restanti.isEmpty()) {
        QStringList ancora;
        for (const QString &tabella : restanti) {
            QList<int> valori;
            for (qint64 c : codici)
                valori << int(c);
            ComandoSql cmd(u"DELETE FROM "_qs + tabella + u" WHERE COD_AZI NOT IN "_qs);
            cmd.Elenco(valori);
            try {
                db.Esegui(cmd);
                log << u"Cancellazione da tabella "_qs + tabella + u" sql : "_qs + cmd.Letterale();
            } catch (const core::fb::Error &e) {
                ancora << tabella;
                ultimoErrore = tabella + u": "_qs + e.messaggio();
            }
        }
        if (ancora.size() == restanti.size())
            throw core::fb::Error(ultimoErrore);
        restanti = ancora;
    }
}

void Esegui(core::Database &db, const ComandoSql &cmd, QStringList &log)
{
    db.Esegui(cmd);
    log << cmd.Letterale();
}

} // namespace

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
        if (!codici.isEmpty())
            EliminaAltreAziende(copia, codici, log);
        Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs, log);
        Esegui(copia, u"DELETE FROM EXPORT"_qs, log);
        if (Esito e = AggiungiRigaExport(copia, momento); !e)
            return e;
        log << u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('"_qs + momento.date().toString(u"MM/dd/yyyy"_qs)
                + u"', '"_qs + momento.time().toString(u"hh:mm:ss:zzz"_qs) + u"')"_qs;
        Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET TER_SER = 'N'"_qs, log);
        // The laptop reaches its instrument programs on its own disk.
        const core::fb::ResultSet rs = copia.Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        if (rs.ContaRighe() == 1) {
            for (const char16_t *c : kPercorsiTerminale) {
                const QString colonna = QString::fromUtf16(c);
                const int i = rs.IndiceColonna(colonna);
                if (i < 0)
                    continue;
                QString valore = rs.valore(0, i).toString();
                const QString cliente = u"\\\\tsclient\\c\\"_qs;
                const qsizetype dove = valore.indexOf(cliente);
                if (dove < 0)
                    continue;
                valore.replace(dove, cliente.size(), u"C:\\"_qs);
                Esegui(copia,
                       ComandoSql::ConParametri(u"UPDATE PERSONALIZZAZIONI SET "_qs + colonna + u" = ?"_qs,
                                                {core::Valore(valore)}),
                       log);
            }
        }
        // The office's secrets do not travel on a laptop.
        if (HaColonna(copia, u"PERSONALIZZAZIONI"_qs, u"POR_PSW"_qs))
            Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET POR_PSW = ''"_qs, log);
        if (HaColonna(copia, u"PERSONALIZZAZIONI"_qs, u"POR_PFT"_qs))
            Esegui(copia, u"UPDATE PERSONALIZZAZIONI SET POR_PFT = ''"_qs, log);
        if (HaColonna(copia, u"AZIENDE"_qs, u"POR_PSW"_qs))
            Esegui(copia, u"UPDATE AZIENDE SET POR_PSW = ''"_qs, log);
        for (const char16_t *c : {u"PASSWOR", u"PASSWOR_IMAP"}) {
            const QString colonna = QString::fromUtf16(c);
            if (HaColonna(copia, u"SETTING_EMAIL"_qs, colonna))
                Esegui(copia, u"UPDATE SETTING_EMAIL SET "_qs + colonna + u" = ''"_qs, log);
        }
        if (codici.isEmpty()) {
            for (const char16_t *t : {u"AZIENDE", u"REPARTI", u"DIPENDENTI", u"VISITE"})
                Esegui(copia,
                       u"UPDATE "_qs + QString::fromUtf16(t) + u" SET LAST_MODIFIED = NULL, LAST_MODIFIED_HOUR = NULL"_qs,
                       log);
        }
        return Esito::riuscito();
    } catch (const core::fb::Error &e) {
        log << u"ERRORE OCCORSO : "_qs + e.messaggio();
        return Esito::fallito(u"Cancellazione aziende"_qs, e.messaggio());
    }
}

} // namespace vorkan::exchange
