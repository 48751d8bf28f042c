#include "shell/upgrade/elenchi_riferimento.h"

#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/csv.h"
#include "shell/upgrade/contesto.h"

#include <QDir>
#include <QHash>

namespace vorkan::shell {

using namespace vorkan::core;

namespace {

QString g_ateco;
QString g_malattie;

QString NelleCartellaDati(const char16_t *nome)
{
    return QDir(GetCartellaRoot()).filePath(u"data/"_qs + QString::fromUtf16(nome));
}

qint64 ContaRighe(Database &db, const QString &tabella)
{
    return db.Seleziona(u"SELECT COUNT(*) FROM "_qs + tabella).valore(0, 0).toInt64();
}

// Inserts the rows in one transaction; all or none.
template<class Voce, class Comando>
Esito InserisciTutte(Database &db, const QList<Voce> &voci, const QString &elenco, Comando comando)
{
    try {
        UnitOfWork lavoro(&db);
        for (const Voce &v : voci)
            (void)db.Esegui(comando(v));
        if (!lavoro.Commit())
            return Esito::fallito(u"Errori occorsi durante l'inserimento "_qs + elenco, lavoro.Errore());
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errori occorsi durante l'inserimento "_qs + elenco, e.messaggio());
    }
    return Esito{true, u"Righe aggiunte: "_qs + QString::number(voci.size()), {}, {}};
}

} // namespace

QString PercorsoAteco() { return g_ateco.isEmpty() ? NelleCartellaDati(FileAteco) : g_ateco; }

QString PercorsoMalattieProfessionali()
{
    return g_malattie.isEmpty() ? NelleCartellaDati(FileMalattieProfessionali) : g_malattie;
}

void ImpostaPercorsiElenchi(const QString &ateco, const QString &malattie)
{
    g_ateco = ateco;
    g_malattie = malattie;
}

std::optional<QList<VoceAteco>> LeggiAteco(const QString &percorso, QString &errore)
{
    const auto righe = core::LeggiCsv(percorso, errore);
    if (!righe)
        return std::nullopt;
    if (righe->isEmpty() || righe->first().value(0) != u"code"_qs || righe->first().value(1) != u"level"_qs
        || righe->first().value(3) != u"title_it"_qs) {
        errore = u"Il file "_qs + percorso + u" non ha le colonne code, level, parent_code, title_it."_qs;
        return std::nullopt;
    }
    static const QStringList kEsclusi = {u"01.11.10"_qs, u"01.11.20"_qs};
    QList<VoceAteco> voci;
    for (qsizetype i = 1; i < righe->size(); ++i) {
        const QStringList &r = righe->at(i);
        if (r.size() < 4) {
            errore = u"Il file "_qs + percorso + u" è danneggiato alla riga "_qs + QString::number(i + 1) + u'.';
            return std::nullopt;
        }
        if (r[1] != u"6"_qs || kEsclusi.contains(r[0]))
            continue;
        voci.append({r[0], r[3].toUpper()});
    }
    return voci;
}

std::optional<QList<MalattiaProfessionale>> LeggiMalattieProfessionali(const QString &percorso, QString &errore)
{
    const auto righe = core::LeggiCsv(percorso, errore);
    if (!righe)
        return std::nullopt;
    static const QStringList kColonne = {u"COD_LIS"_qs, u"DES_LIS"_qs, u"COD_GRP"_qs, u"DES_GRP"_qs,
                                         u"COD_AGE"_qs, u"DES_AGE"_qs, u"DES_MAL"_qs, u"IDENT"_qs};
    QList<int> posizione;
    const QStringList intestazione = righe->isEmpty() ? QStringList() : righe->first();
    for (const QString &colonna : kColonne) {
        const int p = int(intestazione.indexOf(colonna));
        if (p < 0) {
            errore = u"Il file "_qs + percorso + u" non ha la colonna "_qs + colonna + u'.';
            return std::nullopt;
        }
        posizione << p;
    }
    QList<MalattiaProfessionale> voci;
    for (qsizetype i = 1; i < righe->size(); ++i) {
        const QStringList &r = righe->at(i);
        bool numero = false;
        const int gruppo = r.value(posizione[2]).toInt(&numero);
        if (r.size() < intestazione.size() || !numero) {
            errore = u"Il file "_qs + percorso + u" è danneggiato alla riga "_qs + QString::number(i + 1) + u'.';
            return std::nullopt;
        }
        voci.append({r[posizione[0]], r[posizione[1]], gruppo, r[posizione[3]], r[posizione[4]], r[posizione[5]],
                     r[posizione[6]], r[posizione[7]]});
    }
    return voci;
}

Esito CompletaAteco(Database &db, const QList<VoceAteco> &voci)
{
    try {
        if (ContaRighe(db, u"ATECO_2007"_qs) >= voci.size())
            return Esito{true, u"Righe aggiunte: 0"_qs, {}, {}};
        QSet<QString> presenti;
        const fb::ResultSet rs = db.Seleziona(u"SELECT COD_ATE FROM ATECO_2007"_qs);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            presenti.insert(rs.valore(i, 0).toString().trimmed());
        QList<VoceAteco> mancanti;
        for (const VoceAteco &v : voci)
            if (!presenti.contains(v.codice))
                mancanti << v;
        return InserisciTutte(db, mancanti, u"dei codici ATECO 2007"_qs, [](const VoceAteco &v) {
            ComandoSql insert(u"INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ("_qs);
            insert.Parametro(v.codice).Testo(u", "_qs).Parametro(v.descrizione).Testo(u")"_qs);
            return insert;
        });
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errori occorsi durante l'inserimento dei codici ATECO 2007"_qs, e.messaggio());
    }
}

Esito CompletaMalattieProfessionali(Database &db, const QList<MalattiaProfessionale> &voci)
{
    const auto chiave = [](const QString &ident, const QString &agente, const QString &malattia) {
        return ident + u'\x1f' + agente + u'\x1f' + malattia;
    };
    try {
        if (ContaRighe(db, u"MAL_PROF_DM_11_12_2011"_qs) >= voci.size())
            return Esito{true, u"Righe aggiunte: 0"_qs, {}, {}};
        // The table has no key: a row counts as present as many times as it is stored.
        QHash<QString, int> presenti;
        const fb::ResultSet rs = db.Seleziona(u"SELECT IDENT, COD_AGE, DES_MAL FROM MAL_PROF_DM_11_12_2011"_qs);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            ++presenti[chiave(rs.valore(i, 0).toString(), rs.valore(i, 1).toString(), rs.valore(i, 2).toString())];
        QList<MalattiaProfessionale> mancanti;
        for (const MalattiaProfessionale &v : voci) {
            int &n = presenti[chiave(v.IDENT, v.COD_AGE, v.DES_MAL)];
            if (n > 0)
                --n;
            else
                mancanti << v;
        }
        return InserisciTutte(db, mancanti, u"delle malattie professionali"_qs, [](const MalattiaProfessionale &v) {
            ComandoSql insert(
                u"INSERT INTO MAL_PROF_DM_11_12_2011 (COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE,"
                u" DES_MAL, IDENT) VALUES ("_qs);
            insert.Parametro(v.COD_LIS).Testo(u", "_qs).Parametro(v.DES_LIS).Testo(u", "_qs).Parametro(v.COD_GRP);
            insert.Testo(u", "_qs).Parametro(v.DES_GRP).Testo(u", "_qs).Parametro(v.COD_AGE).Testo(u", "_qs);
            insert.Parametro(v.DES_AGE).Testo(u", "_qs).Parametro(v.DES_MAL).Testo(u", "_qs).Parametro(v.IDENT);
            insert.Testo(u")"_qs);
            return insert;
        });
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errori occorsi durante l'inserimento delle malattie professionali"_qs, e.messaggio());
    }
}

void CompletaElencoMalattieProfessionali(ContestoAggiornamento &ctx, const QString &percorso)
{
    QString errore;
    const auto voci = LeggiMalattieProfessionali(percorso, errore);
    if (!voci) {
        ctx.Nota(u"Elenco delle malattie professionali non caricato: "_qs + errore);
        return;
    }
    const Esito esito = CompletaMalattieProfessionali(ctx.db(), *voci);
    if (!esito)
        ctx.AggiungiErrore(esito.messaggio + u": "_qs, esito.dettagli);
}

} // namespace vorkan::shell
