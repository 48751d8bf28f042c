/*
 * Runs tables of filter cases against a temporary database. The two entry points build one fixture
 * and use it for all their cases; VerificaCaso then builds the condition, checks its text with
 * SoloParametri, runs it through Chiavi and compares the keys, order included.
 */
#include "core/filters/tests/casifiltro.h"

#include <gtest/gtest.h>

namespace vorkan::test {

QStringList K(std::initializer_list<int> chiavi)
{
    QStringList out;
    // Order is kept as given, so keys must be listed as the query sorts them.
    for (int k : chiavi)
        out.append(QString::number(k));
    return out;
}

QStringList TabellaChiavi::operator()(std::initializer_list<int> righe) const
{
    QStringList out;
    for (int r : righe)
        out.append(chiavi.at(r - 1));
    out.sort();
    return out;
}

QStringList Chiavi(core::Database &db, const QString &selezione, const core::ComandoSql &condizione)
{
    core::ComandoSql c(selezione);
    if (!condizione.isEmpty())
        c.Testo(u" WHERE "_qs).Accoda(condizione);
    c.Testo(u" ORDER BY 1"_qs);
    QStringList out;
    const core::fb::ResultSet rs = db.Seleziona(c);
    for (int i = 0; i < rs.ContaRighe(); ++i)
        out.append(rs.valore(i, 0).toString().trimmed());
    return out;
}

bool SoloParametri(const core::ComandoSql &comando)
{
    QString sql = comando.sql();
    // Empty texts and the ESCAPE character are the allowed literals; "X = ''" passes, "X = 'S'"
    // does not.
    sql.remove(u"''"_qs);
    sql.remove(u"'\\'"_qs);
    return !sql.contains(u'\'');
}

void VerificaCaso(core::Database &db, const CasoFiltro &caso)
{
    SCOPED_TRACE(caso.nome);
    const core::ComandoSql condizione = caso.condizione();
    EXPECT_TRUE(SoloParametri(condizione)) << condizione.sql().toStdString();
    try {
        EXPECT_EQ(Chiavi(db, caso.selezione, condizione), caso.attese) << condizione.Letterale().toStdString();
    } catch (const core::fb::Error &e) {
        // A failing query is recorded without stopping, so the remaining cases still run.
        ADD_FAILURE() << condizione.Letterale().toStdString() << "\n" << e.messaggio().toStdString();
    }
}

namespace {

void verificaTutti(DatabaseTemporaneo &fixture, std::span<const CasoFiltro> casi)
{
    for (const CasoFiltro &caso : casi)
        VerificaCaso(fixture.db(), caso);
}

} // namespace

void VerificaCasi(const QString &righe, std::span<const CasoFiltro> casi)
{
    ArchivioDiTest fixture;
    fixture.Esegui(righe);
    verificaTutti(fixture, casi);
}

void VerificaCasiSuSchema(const QString &schema, std::span<const CasoFiltro> casi)
{
    DatabaseTemporaneo fixture(schema);
    verificaTutti(fixture, casi);
}

QString TestoLungo(QChar c) { return QString(300, c); }

} // namespace vorkan::test
