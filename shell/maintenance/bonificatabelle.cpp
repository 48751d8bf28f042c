/*
 * Merges several codes of a base table into one destination code and then deletes the merged
 * entries. For each column that refers to the code type, a conflict condition is built from the
 * table's unique keys; it feeds both the warnings and the UPDATE, so the two speak of the same
 * rows. Codes that some row had to keep are remembered and excluded from the deletion that
 * follows. Everything runs in one unit of work, and a database error or failed commit is reported
 * with an empty list of removed codes.
 */
#include "shell/maintenance/bonificatabelle.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/costanti.h"
#include "core/codes/tipitabella.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "shell/maintenance/registro.h"

#include <QMap>
#include <QSet>

namespace vorkan::shell {

namespace {

using namespace core;

// The types that can be merged, each with its number and the Italian words for messages: singular,
// plural, article and the form of "a single". The order here is the order
// TipiBonificaTabellePannello returns.
constexpr TipoBonificaTabella kTipi[] = {
    {2, u"allergia", u"allergie", u"le", u"una unica "},
    {3, u"alvo", u"alvi", u"gli", u"un unico "},
    {7, u"attività fisica", u"attività fisiche", u"le", u"una unica "},
    {10, u"bevitore", u"bevitori", u"i", u"un unico "},
    {11, u"caffè", u"caffè", u"i", u"un unico "},
    {21, u"dettaglio tipo lavoro", u"dettagli tipo lavoro", u"i", u"un unico "},
    {24, u"esame", u"esami", u"gli", u"un unico "},
    {27, u"fumatore", u"fumatori", u"i", u"un unico "},
    {32, u"mangiatore", u"mangiatori", u"i", u"un unico "},
    {33, u"mansione", u"mansioni", u"le", u"una unica "},
    {43, u"RH", u"RH", u"gli", u"un unico "},
    {45, u"rischio dipendente", u"rischi dipendente", u"i", u"un unico "},
    {46, u"risultato", u"risultati", u"i", u"un unico "},
    {47, u"scadenza", u"scadenze", u"le", u"una unica "},
    {53, u"sonno", u"sonni", u"i", u"un unico "},
    {57, u"stato del dipendente", u"stati del dipendente", u"gli", u"un unico "},
    {60, u"sviluppo psicofisico", u"sviluppo psicofisico", u"lo", u"un unico "},
    {68, u"uso farmaci", u"uso farmaci", u"gli", u"un unico "},
    {69, u"vaccinazione", u"vaccinazioni", u"le", u"una unica "},
};

QString t(const char16_t *s) { return QString::fromUtf16(s); }

} // namespace

// Null for a type that cannot be merged. The pointer refers to the static table, so it stays valid
// and must not be deleted.
const TipoBonificaTabella *GetTipoBonificaTabella(int tipo)
{
    for (const TipoBonificaTabella &k : kTipi) {
        if (k.tipo == tipo)
            return &k;
    }
    return nullptr;
}

// Leaves out the vaccination type, which GetTipoBonificaTabella does not filter.
QList<int> TipiBonificaTabellePannello()
{
    QList<int> tipi;
    for (const TipoBonificaTabella &k : kTipi) {
        if (k.tipo != int(TipoTabella::Vaccinazione))
            tipi.append(k.tipo);
    }
    return tipi;
}

// Builds the condition under which a row R cannot take the destination code because a unique key
// would be broken. Take a key of employee and code, with 5 and 7 merged into 3. A row with 5 is in
// conflict if the same employee has a row with 3; a row with 7 is in conflict if he has one with 3
// or with 5. Keys without the column cannot be broken by the change, and if no key holds it the
// result is empty.
ComandoSql CondizioneConflittoAccorpamento(const QString &tabella, const QString &colonna,
                                           const QList<QStringList> &chiavi, int destinazione, const QList<int> &codici)
{
    ComandoSql c;
    for (const QStringList &chiave : chiavi) {
        if (!chiave.contains(colonna))
            continue;
        ComandoSql esiste(u"EXISTS (SELECT 1 FROM "_qs + tabella + u" X WHERE "_qs);
        // X is another row that agrees with R on the remaining columns of the key.
        for (const QString &altra : chiave) {
            if (altra != colonna)
                esiste.Testo(u"X."_qs + altra + u" = R."_qs + altra + u" AND "_qs);
        }
        esiste.Testo(u"(X."_qs + colonna + u" = "_qs).Parametro(destinazione);
        esiste.Testo(u" OR (X."_qs + colonna + u" IN "_qs).Elenco(codici);
        // The strict comparison lets the lowest of the merged codes move and holds back the higher
        // ones. Without it two rows, neither yet at the destination, would both be moved to the
        // same key.
        esiste.Testo(u" AND X."_qs + colonna + u" < R."_qs + colonna + u")))"_qs);
        // Breaking a single key is enough, so the conditions of several keys are joined by OR.
        AccodaOr(c, esiste);
    }
    return c;
}

ComandoSql AggiornamentoAccorpamento(const QString &tabella, const QString &colonna, const ComandoSql &conflitto,
                                     int destinazione, const QList<int> &codici)
{
    // The alias R is required, because the conflict condition refers to the updated row by that
    // name.
    ComandoSql aggiorna(u"UPDATE "_qs + tabella + u" R SET R."_qs + colonna + u" = "_qs);
    aggiorna.Parametro(destinazione).Testo(u" WHERE R."_qs + colonna + u" IN "_qs);
    aggiorna.Elenco(codici);
    // An empty condition means that no unique key is involved, and the rows are updated without
    // exception.
    if (!conflitto.isEmpty())
        aggiorna.Testo(u" AND NOT ("_qs).Accoda(conflitto).Testo(u")"_qs);
    return aggiorna;
}

QString FileLogBonificaTabelle(const QDateTime &ora)
{
    return GetCartellaTemp() + u"bonifica_tabelle_base"_qs + ora.toString(u"yyyyMMdd_HHmmss"_qs) + u".log"_qs;
}

// The two checks are independent: no source and two destinations give two messages. An empty list
// means the selection is valid, and therefore that there is exactly one destination.
QStringList ControllaSelezioneBonifica(const TipoBonificaTabella &tipo, const QList<int> &daBonificare,
                                       const QList<int> &destinazioni)
{
    QStringList errori;
    const QString singolare = t(tipo.singolare);
    if (daBonificare.isEmpty())
        errori << u"Non è stata selezionata alcuna "_qs + singolare + u" da bonificare."_qs;
    if (destinazioni.isEmpty())
        errori << u"Non è stata selezionata la "_qs + singolare + u" di destinazione."_qs;
    else if (destinazioni.size() > 1)
        errori << u"La "_qs + singolare + u" di destinazione deve essere una sola."_qs;
    return errori;
}

EsitoBonificaTabelle BonificaTabelleBase(const TipoBonificaTabella &tipo, const QList<int> &daBonificare,
                                         const QList<int> &destinazioni, const Avanzamento &avanzamento,
                                         Database *database)
{
    EsitoBonificaTabelle esito;
    // This flag guards the later uses of destinazioni.first(), which needs a list that is not
    // empty.
    esito.selezioneValida = ControllaSelezioneBonifica(tipo, daBonificare, destinazioni).isEmpty();
    const QString singolare = t(tipo.singolare);
    // The destination ticked among the sources is not merged into itself.
    QList<int> codici;
    // Repeated codes are dropped too: sources 7, 5, 7, 3 with destination 3 leave 7 and 5.
    for (int c : daBonificare) {
        if (!codici.contains(c) && !(esito.selezioneValida && c == destinazioni.first()))
            codici.append(c);
    }
    QSet<int> trattenuti; // codes some row had to keep
    try {
        Database *db = DatabaseOPredefinito(database);
        UnitOfWork uow(db);
        if (esito.selezioneValida && !codici.isEmpty()) {
            const int destinazione = destinazioni.first();
            const auto colonne = ColonneAccorpamentoTipo(tipo.tipo);
            int fatte = 0;
            for (const auto &[tabella, colonna] : colonne) {
                const ComandoSql conflitto = CondizioneConflittoAccorpamento(
                    tabella, colonna, ChiaviUnivocheTabella(*db, tabella), destinazione, codici);
                if (!conflitto.isEmpty()) {
                    // Counts, for each source code, the rows that the UPDATE below will leave
                    // alone. It runs first, while the rows still hold the codes the condition was
                    // built for.
                    ComandoSql conta(u"SELECT R."_qs + colonna + u", COUNT(*) FROM "_qs + tabella + u" R WHERE R."_qs
                                     + colonna + u" IN "_qs);
                    conta.Elenco(codici).Testo(u" AND ("_qs).Accoda(conflitto);
                    conta.Testo(u") GROUP BY R."_qs + colonna);
                    const fb::ResultSet rs = db->Seleziona(conta);
                    for (int i = 0; i < rs.ContaRighe(); ++i) {
                        // One row kept in one column is enough to save the code from deletion,
                        // whatever happens in the other columns.
                        trattenuti.insert(rs.valore(i, 0).toInt());
                        esito.righe << u"WARNING : "_qs + QString::number(rs.valore(i, 1).toInt()) + u" righe di "_qs
                                + tabella + u'.' + colonna + u" restano con il codice "_qs
                                + rs.valore(i, 0).toString() + u": la chiave esiste già con il codice "_qs
                                + QString::number(destinazione);
                    }
                }
                const ComandoSql aggiorna = AggiornamentoAccorpamento(tabella, colonna, conflitto, destinazione,
                                                                      codici);
                // The command is added to the log lines before it runs, so a failing one is still
                // found there.
                esito.righe << u"Comando : "_qs + aggiorna.Letterale();
                (void)db->Esegui(aggiorna);
                if (avanzamento)
                    avanzamento(++fatte, int(colonne.size()));
            }
        }
        // Removal, also after an invalid selection: the last ticked entry first. A code that
        // some row kept, or the destination, stays without a check; one that no referring
        // column holds any more needs no check of its own.
        const auto resta = [&](int codice) {
            return trattenuti.contains(codice) || (esito.selezioneValida && codice == destinazioni.first());
        };
        QList<int> candidati;
        for (int codice : daBonificare) {
            if (!resta(codice))
                candidati.append(codice);
        }
        // One query round for all candidates narrows the codes down, so that the full reference
        // check is made just for those that may still be in use.
        const QSet<int> forseUsati = CodiciForseReferenziatiTipo(tipo.tipo, candidati, db);
        for (qsizetype i = daBonificare.size() - 1; i >= 0; --i) {
            const int codice = daBonificare.at(i);
            ComandoSql cerca(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = "_qs);
            cerca.Parametro(NomeTipoTabella(TipoTabella(tipo.tipo))).Testo(u" AND CODICE = "_qs).Parametro(codice);
            const fb::ResultSet voce = db->Seleziona(cerca);
            // An entry that is not there is passed over without a warning. This also covers a code
            // ticked twice, whose entry was deleted at its first turn.
            if (voce.ContaRighe() != 1)
                continue;
            const QString testo = voce.valore(0, 0).toString();
            QStringList riferimenti;
            // The order of the tests matters: a code known to stay is not checked again, and
            // ControllaRiferimentiTipo runs only for a code in forseUsati.
            if (resta(codice)
                || (forseUsati.contains(codice) && !ControllaRiferimentiTipo(tipo.tipo, codice, riferimenti, db))) {
                esito.righe << u"WARNING : "_qs + FormattaMaiuscolaIniziale(singolare) + u' ' + testo
                        + u" ha ancora referenze"_qs;
                continue;
            }
            ComandoSql cancella(u"DELETE FROM TABELLE WHERE TABELLA = "_qs);
            cancella.Parametro(NomeTipoTabella(TipoTabella(tipo.tipo))).Testo(u" AND CODICE = "_qs).Parametro(codice);
            (void)db->Esegui(cancella);
            esito.rimossi.append(codice);
        }
        // A failed commit is turned into an exception so that it ends in the same handler as a
        // failed command.
        if (!uow.Commit())
            throw fb::Error(uow.Errore());
    } catch (const fb::Error &e) {
        esito.ok = false;
        esito.errore = e.messaggio();
        // The deletions were not committed, so no code may be reported as removed; the log lines
        // are kept.
        esito.rimossi.clear();
        qCWarning(registroManutenzione).noquote() << "code-table merge undone:" << esito.errore;
    }
    return esito;
}

} // namespace vorkan::shell
