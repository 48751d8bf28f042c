#pragma once

#include "core/db/comandosql.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace vorkan::test {

// One row of a filter table: the condition a filter builds, run as
// "<selezione> WHERE <condition>" against the fixture, and the keys it must return.
struct CasoFiltro {
    std::string nome;
    QString selezione;
    std::function<core::ComandoSql()> condizione;
    QStringList attese;
};

// A condition made by a filter of type F that imposta fills in.
template<typename F, typename Imposta> std::function<core::ComandoSql()> Con(Imposta imposta)
{
    return [imposta] {
        F filtro;
        imposta(filtro);
        return CondizioneFiltro(filtro);
    };
}

// Integer keys as the texts Chiavi returns.
QStringList K(std::initializer_list<int> chiavi);
// A date written day, month, year.
inline QDate D(int g, int m, int a) { return QDate(a, m, g); }

// A table without a one-column key, read by a text that tells its fixture rows apart (a
// column, or several joined): the selection, and that text of each row in insert order.
struct TabellaChiavi {
    QString selezione;
    QStringList chiavi;
    // The keys of the rows numbered from 1, in the order Chiavi returns them.
    QStringList operator()(std::initializer_list<int> righe) const;
};

// The first column of "<selezione> [WHERE <condizione>] ORDER BY 1", as texts.
QStringList Chiavi(core::Database &db, const QString &selezione, const core::ComandoSql &condizione);

// True when the SQL text carries no quoted literal besides '' and '\': every criterion
// value must reach the database as a parameter.
bool SoloParametri(const core::ComandoSql &comando);

// Runs one case, traced by its name: the condition holds no literal values and returns
// exactly the keys.
void VerificaCaso(core::Database &db, const CasoFiltro &caso);

// Runs every case of the table on one copy of the template database filled with the
// rows of the script (INSERT, UPDATE and DELETE of data only).
void VerificaCasi(const QString &righe, std::span<const CasoFiltro> casi);

// Runs every case of the table on one fresh database made from the script alone: for the
// tables that the schema path does not make yet.
void VerificaCasiSuSchema(const QString &schema, std::span<const CasoFiltro> casi);

// A text longer than any column of the fixtures.
QString TestoLungo(QChar c = u'x');

} // namespace vorkan::test
