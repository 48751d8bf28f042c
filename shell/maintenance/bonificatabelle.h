#pragma once

#include "core/db/comandosql.h"
#include "shell/maintenance/bonificadipendenti.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The merge of near-duplicate code-table entries into one.
namespace vorkan::shell {

// A kind the merge handles, with the texts its window shows.
struct TipoBonificaTabella {
    int tipo;
    const char16_t *singolare;
    const char16_t *plurale;
    const char16_t *articolo;
    const char16_t *unico; // "una unica " or "un unico "
};

// The kind's row; nullptr for a kind the merge does not handle.
const TipoBonificaTabella *GetTipoBonificaTabella(int tipo);
// The kinds the control panel offers (all but vaccinations).
QList<int> TipiBonificaTabellePannello();

// The log of a merge run: the temporary folder + "bonifica_tabelle_base" + yyyymmdd_hhnnss + ".log".
QString FileLogBonificaTabelle(const QDateTime &ora);

// The selection's errors: nothing ticked for merging, no destination or more than one.
QStringList ControllaSelezioneBonifica(const TipoBonificaTabella &tipo, const QList<int> &daBonificare,
                                       const QList<int> &destinazioni);

// The rows of R (alias of the table) that must keep their code: for some unique key (of
// chiavi) with the column, a row with the same other key values already holds the
// destination, or holds a code to merge that comes earlier in the list (which takes the
// destination first). Empty when no key holds the column.
core::ComandoSql CondizioneConflittoAccorpamento(const QString &tabella, const QString &colonna,
                                                 const QList<QStringList> &chiavi, int destinazione,
                                                 const QList<int> &codici);
// The merge's UPDATE of one column: the codes to the destination, but for the rows the
// conflict condition keeps.
core::ComandoSql AggiornamentoAccorpamento(const QString &tabella, const QString &colonna,
                                           const core::ComandoSql &conflitto, int destinazione,
                                           const QList<int> &codici);

struct [[nodiscard]] EsitoBonificaTabelle {
    bool selezioneValida = false;
    bool ok = true;       // false: a statement failed and nothing was changed
    QString errore;       // the database's error when not ok
    QStringList righe;    // the log lines
    QList<int> rimossi;   // the codes removed from TABELLE
};

// With a valid selection, rewrites every column of the kind from the codes to merge to the
// destination; a row whose key would then clash with a row of the destination (or of an
// earlier merged code) stays under its old code, logged with "WARNING : ", and keeps its
// entry. Then removes each ticked entry nothing refers to any more. All in one unit of work.
EsitoBonificaTabelle BonificaTabelleBase(const TipoBonificaTabella &tipo, const QList<int> &daBonificare,
                                         const QList<int> &destinazioni, const Avanzamento &avanzamento,
                                         core::Database *db = nullptr);

} // namespace vorkan::shell
