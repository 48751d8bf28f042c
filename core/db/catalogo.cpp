/*
 * Answers questions about tables, columns, indices and keys from Firebird's RDB$ system tables,
 * and changes the schema on the strength of those answers. Names are compared exactly, so callers
 * pass them as the catalogue stores them: in upper case when they were created without quotes. The
 * lookups let fb::Error through, while the functions that return an outcome catch it, log it and
 * report a failure. Those look first and run their statement only when something is lacking, so
 * repeating a call on a database already up to date changes nothing.
 */
#include "core/db/catalogo.h"

#include "core/db/database.h"
#include "core/db/registro.h"

namespace vorkan::core {

QSet<QString> ColonneTabella(Database &db, const QString &tabella)
{
    ComandoSql sonda(u"SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    const fb::ResultSet rs = db.Seleziona(sonda);
    QSet<QString> colonne;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        colonne.insert(rs.valore(i, 0).toString().trimmed());
    return colonne;
}

QHash<QString, QSet<QString>> ColonneDelleTabelle(Database &db)
{
    QHash<QString, QSet<QString>> colonne;
    db.SelezionaPerRiga(ComandoSql(u"SELECT RDB$RELATION_NAME, RDB$FIELD_NAME FROM RDB$RELATION_FIELDS"_qs),
                        [&](const fb::ResultSet &riga) {
                            // The callback gets a result of one row, hence row 0 each time;
                            // operator[] makes a table's set when its first column arrives.
                            colonne[riga.valore(0, 0).toString().trimmed()].insert(
                                riga.valore(0, 1).toString().trimmed());
                        });
    return colonne;
}

bool EsisteColonna(Database &db, const QString &tabella, const QString &colonna)
{
    ComandoSql sonda(u"SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    // Text and parameters are appended in the order they take in the statement, so this piece must
    // follow the first parameter.
    sonda.Testo(u" AND RDB$FIELD_NAME = "_qs);
    sonda.Parametro(colonna);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

bool EsisteIndice(Database &db, const QString &indice)
{
    // Index names are unique in the whole database, so the table is not needed to find one.
    ComandoSql sonda(u"SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = "_qs);
    sonda.Parametro(indice);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

namespace {

// True when the one-parameter catalogue query gives a row.
bool HaRighe(Database &db, const QString &sql, const QString &nome)
{
    // The query must end right where its one value belongs, after the equals sign.
    ComandoSql sonda(sql);
    sonda.Parametro(nome);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

} // namespace

bool EsisteTabella(Database &db, const QString &tabella)
{
    // RDB$RELATIONS lists views as well, so a view of that name also gives true.
    return HaRighe(db, u"SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "_qs, tabella);
}

bool EsisteGeneratore(Database &db, const QString &generatore)
{
    return HaRighe(db, u"SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "_qs, generatore);
}

bool EsisteTrigger(Database &db, const QString &trigger)
{
    return HaRighe(db, u"SELECT 1 FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "_qs, trigger);
}

// An index of that name on another table gives false here, where EsisteIndice gives true.
bool EsisteIndiceSu(Database &db, const QString &tabella, const QString &indice)
{
    ComandoSql sonda(u"SELECT 1 FROM RDB$INDICES WHERE RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    sonda.Testo(u" AND RDB$INDEX_NAME = "_qs);
    sonda.Parametro(indice);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

// Type and length are not held with the column but in RDB$FIELDS, reached through the column's
// field source. The type filter makes a number or a blob give no row, just as a missing column
// does.
int LunghezzaColonna(Database &db, const QString &tabella, const QString &colonna)
{
    // 14 is CHAR, 37 VARCHAR.
    ComandoSql sonda(u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F"
                     u" ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE F.RDB$FIELD_TYPE IN (14, 37)"
                     u" AND R.RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    sonda.Testo(u" AND R.RDB$FIELD_NAME = "_qs);
    sonda.Parametro(colonna);
    const fb::ResultSet rs = db.Seleziona(sonda);
    return rs.ContaRighe() > 0 ? int(rs.valore(0, 0).toInt64()) : 0;
}

bool ColonnaNullabile(Database &db, const QString &tabella, const QString &colonna)
{
    // The flag sits on the column or, for a column of a domain, on the domain.
    ComandoSql sonda(u"SELECT COALESCE(R.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS R"
                     u" JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    sonda.Testo(u" AND R.RDB$FIELD_NAME = "_qs);
    sonda.Parametro(colonna);
    const fb::ResultSet rs = db.Seleziona(sonda);
    // The flag is 1 for NOT NULL. A missing column gives no row and so false: false alone does not
    // prove that the column is there.
    return rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() == 0;
}

QString NomeChiavePrimaria(Database &db, const QString &tabella)
{
    ComandoSql sonda(u"SELECT RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS"
                     u" WHERE RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    const fb::ResultSet rs = db.Seleziona(sonda);
    return rs.ContaRighe() > 0 ? rs.valore(0, 0).toString().trimmed() : QString();
}

QStringList ColonneChiavePrimaria(Database &db, const QString &tabella)
{
    // The way goes from the constraint to the index that backs it, and from there to the index's
    // segments, one row for each key column.
    ComandoSql sonda(u"SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$INDEX_SEGMENTS S"
                     u" ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
                     u" AND C.RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    // Without this the columns of a composite key could come in any order.
    sonda.Testo(u" ORDER BY S.RDB$FIELD_POSITION"_qs);
    const fb::ResultSet rs = db.Seleziona(sonda);
    QStringList colonne;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        colonne << rs.valore(i, 0).toString().trimmed();
    return colonne;
}

// One query gives a row per index column, sorted by index, and the loop cuts the rows into groups.
// Rows (A, X), (A, Y), (B, Z) give [[X, Y], [Z]].
QList<QStringList> ChiaviUnivocheTabella(Database &db, const QString &tabella)
{
    ComandoSql sonda(u"SELECT I.RDB$INDEX_NAME, S.RDB$FIELD_NAME FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S"
                     u" ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$UNIQUE_FLAG = 1"
                     u" AND I.RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    sonda.Testo(u" ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION"_qs);
    const fb::ResultSet rs = db.Seleziona(sonda);
    QList<QStringList> chiavi;
    QString indice;
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const QString nome = rs.valore(i, 0).toString().trimmed();
        // A change of index name opens a new group; the sort keeps an index's rows together, which
        // this comparison relies on.
        if (chiavi.isEmpty() || nome != indice)
            chiavi.append(QStringList());
        indice = nome;
        chiavi.last() << rs.valore(i, 1).toString().trimmed();
    }
    return chiavi;
}

Esito AllargaColonnaSeCorta(Database &db, const QString &tabella, const QString &colonna, int lunghezza)
{
    const QString nome = tabella + u'.' + colonna;
    try {
        const int attuale = LunghezzaColonna(db, tabella, colonna);
        if (attuale == 0)
            return Esito::fallito(u"La colonna "_qs + nome + u" non esiste o non è un testo."_qs);
        // An equal width is enough: 40 declared and 40 asked for runs nothing, and the empty sql
        // in the outcome tells so.
        if (attuale >= lunghezza)
            return Esito{true, u"Colonna "_qs + nome + u" già ampia."_qs, {}, {}};
        // A DDL statement takes no parameters, so the names go into the text as they are and must
        // be valid identifiers.
        const QString sql = u"ALTER TABLE "_qs + tabella + u" ALTER "_qs + colonna + u" TYPE VARCHAR("_qs
            + QString::number(lunghezza) + u')';
        (void)db.Esegui(sql);
        return Esito{true, u"Colonna "_qs + nome + u" allargata."_qs, {}, sql};
    } catch (const fb::Error &e) {
        qCWarning(registroDb).noquote() << "Colonna" << nome << "non allargata:" << e.messaggio();
        return Esito::fallito(u"Errore nell'allargamento della colonna "_qs + nome + u'.', e.messaggio());
    }
}

Esito AggiungiColonnaSeManca(Database &db, const QString &tabella, const QString &colonna, const QString &tipo)
{
    const QString nome = tabella + u'.' + colonna;
    try {
        if (EsisteColonna(db, tabella, colonna))
            return Esito{true, u"Colonna "_qs + nome + u" già presente."_qs, {}, {}};
        // The type is put after the name word for word, so it may carry further clauses such as
        // DEFAULT.
        const QString sql = u"ALTER TABLE "_qs + tabella + u" ADD "_qs + colonna + u' ' + tipo;
        (void)db.Esegui(sql);
        return Esito{true, u"Colonna "_qs + nome + u" aggiunta."_qs, {}, sql};
    } catch (const fb::Error &e) {
        qCWarning(registroDb).noquote() << "Colonna" << nome << "non aggiunta:" << e.messaggio();
        return Esito::fallito(u"Errore nell'aggiunta della colonna "_qs + nome + u'.', e.messaggio());
    }
}

// Looks for the table, then the key, then duplicates, and only then runs the DDL. All of it is
// inside the try, so an error in a lookup also comes back as a failed outcome.
EsitoChiavePropria CreaChiavePropria(Database &db, const ChiavePropria &chiave)
{
    const QString tipo = chiave.primaria ? u"Chiave primaria "_qs : u"Indice "_qs;
    EsitoChiavePropria r;
    try {
        // A missing table counts as success with no statement run, so a database without it does
        // not stop the caller.
        if (!EsisteTabella(db, chiave.tabella)) {
            r.esito = Esito{true, u"Tabella "_qs + chiave.tabella + u" assente."_qs, {}, {}};
            return r;
        }
        // A table can have only one primary key, so one of whatever name or columns counts as
        // present. An index is looked up by its own name.
        if (chiave.primaria ? !NomeChiavePrimaria(db, chiave.tabella).isEmpty() : EsisteIndice(db, chiave.nome)) {
            r.esito = Esito{true, tipo + chiave.nome + u" già presente."_qs, {}, {}};
            return r;
        }
        const QString colonne = chiave.colonne.join(u", "_qs);
        const int n = int(chiave.colonne.size());
        // GROUP BY puts NULLs in one group, so two rows without a value count as duplicates unless
        // the condition leaves them out. The condition narrows this search only; the key made
        // below covers the whole table.
        const auto doppi = db.Seleziona(
            u"SELECT "_qs + colonne + (chiave.dettaglio.isEmpty() ? QString() : u", "_qs + chiave.dettaglio)
            + u" FROM "_qs + chiave.tabella
            + (chiave.condizione.isEmpty() ? QString() : u" WHERE "_qs + chiave.condizione) + u" GROUP BY "_qs
            + colonne + u" HAVING COUNT(*) > 1 ORDER BY "_qs + colonne);
        for (int i = 0; i < doppi.ContaRighe(); ++i) {
            QStringList valori;
            // Result columns 0 to n - 1 are the key values and column n, if asked for, the
            // aggregate. With n = 2, values 12 and NULL and aggregate 3, the line reads "12 NULL
            // (3)".
            for (int c = 0; c < n; ++c) {
                const Valore &v = doppi.valore(i, c);
                valori << (v.isNull() ? u"NULL"_qs : v.toString().trimmed());
            }
            QString riga = valori.join(u' ');
            if (!chiave.dettaglio.isEmpty())
                riga += u" ("_qs + doppi.valore(i, n).toString() + u')';
            r.doppi << riga;
        }
        // Must come before the DDL: this return is what leaves the table untouched when there are
        // duplicates.
        if (!r.doppi.isEmpty()) {
            r.esito = Esito::fallito(tipo + chiave.nome + u" non creato: "_qs + chiave.doppi + u'.',
                                     r.doppi.join(u'\n'));
            return r;
        }
        const QString sql = chiave.primaria
            ? u"ALTER TABLE "_qs + chiave.tabella + u" ADD CONSTRAINT "_qs + chiave.nome + u" PRIMARY KEY ("_qs
                + colonne + u')'
            : u"CREATE UNIQUE INDEX "_qs + chiave.nome + u" ON "_qs + chiave.tabella + u" ("_qs + colonne + u')';
        (void)db.Esegui(sql);
        r.esito = Esito{true, tipo + chiave.nome + (chiave.primaria ? u" creata."_qs : u" creato."_qs), {}, sql};
    } catch (const fb::Error &e) {
        qCWarning(registroDb).noquote() << "Chiave" << chiave.nome << "non creata:" << e.messaggio();
        r.esito = Esito::fallito(u"Errore nella creazione "_qs + (chiave.primaria ? u"della chiave primaria "_qs
                                                                                 : u"dell'indice "_qs)
                                     + chiave.nome + u'.',
                                 e.messaggio());
    }
    return r;
}

} // namespace vorkan::core
