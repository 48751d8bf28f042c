#include "core/db/catalogo.h"

#include "core/db/database.h"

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

bool EsisteColonna(Database &db, const QString &tabella, const QString &colonna)
{
    ComandoSql sonda(u"SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "_qs);
    sonda.Parametro(tabella);
    sonda.Testo(u" AND RDB$FIELD_NAME = "_qs);
    sonda.Parametro(colonna);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

bool EsisteIndice(Database &db, const QString &indice)
{
    ComandoSql sonda(u"SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = "_qs);
    sonda.Parametro(indice);
    return db.Seleziona(sonda).ContaRighe() > 0;
}

Esito AggiungiColonnaSeManca(Database &db, const QString &tabella, const QString &colonna, const QString &tipo)
{
    const QString nome = tabella + u'.' + colonna;
    try {
        if (EsisteColonna(db, tabella, colonna))
            return Esito{true, u"Colonna "_qs + nome + u" già presente."_qs, {}, {}};
        const QString sql = u"ALTER TABLE "_qs + tabella + u" ADD "_qs + colonna + u' ' + tipo;
        (void)db.Esegui(sql);
        return Esito{true, u"Colonna "_qs + nome + u" aggiunta."_qs, {}, sql};
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errore nell'aggiunta della colonna "_qs + nome + u'.', e.messaggio());
    }
}

} // namespace vorkan::core
