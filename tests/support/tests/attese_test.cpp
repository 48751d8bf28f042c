// The checks of a call that must succeed say why it failed: the last error and
// statement of a record or list, the messages of an outcome; a success says nothing.
#include "core/base/esito.h"
#include "tests/support/attese.h"
#include "tests/support/tests/fallimenti.h"

#include <memory>

namespace vorkan::test {
namespace {

// What a record keeps after a failed write.
struct Scrittura {
    QString errore, sql;
    QString GetUltimoErrore() const { return errore; }
    QString GetUltimoSQL() const { return sql; }
};
// What a list keeps: an error, no statement.
struct Lettura {
    QString errore;
    QString GetUltimoErrore() const { return errore; }
};
// An outcome with one error text, as the repairs give.
struct EsitoSemplice {
    bool ok = true;
    QString errore;
};

TEST(Attese, AFailedCallSaysTheLastErrorOfItsObject)
{
    const Scrittura r{u"violation of PRIMARY or UNIQUE KEY"_qs, u"INSERT INTO T (A) VALUES (1)"_qs};
    const auto l = std::make_unique<Lettura>(Lettura{u"Table unknown"_qs});
    const struct {
        const char *caso;
        std::function<void()> controllo;
        std::string atteso;
    } casi[] = {
        {"record", [&] { VORKAN_EXPECT_OK(false, r); },
         "violation of PRIMARY or UNIQUE KEY\nSQL: INSERT INTO T (A) VALUES (1)"},
        {"record by pointer", [&] { VORKAN_EXPECT_OK(false, &r); }, "SQL: INSERT INTO T (A) VALUES (1)"},
        {"list in a unique_ptr", [&] { VORKAN_EXPECT_OK(false, l); }, "Table unknown"},
        {"list by pointer", [&] { VORKAN_EXPECT_OK(false, l.get()); }, "Table unknown"},
        {"no last error", [] { VORKAN_EXPECT_OK(false, Lettura{}); }, "(no message)"},
        {"text streamed after", [&] { VORKAN_EXPECT_OK(false, l) << "riga 3"; }, "riga 3"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const std::vector<Fallimento> f = Fallimenti(c.controllo);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_FALSE(f[0].fatale);
        EXPECT_NE(f[0].messaggio.find(c.atteso), std::string::npos) << f[0].messaggio;
    }
}

TEST(Attese, AFailedOutcomeSaysItsMessages)
{
    const struct {
        const char *caso;
        std::function<void()> controllo;
        std::vector<std::string> attesi;
    } casi[] = {
        {"message, details and statement",
         [] { VORKAN_EXPECT_OK(core::Esito::fallito(u"Errore di lettura"_qs, u"lock conflict"_qs, u"SELECT 1"_qs)); },
         {"Errore di lettura\nlock conflict\nSQL: SELECT 1"}},
        {"message only",
         [] { VORKAN_EXPECT_OK(core::Esito::fallito(u"Archivio non trovato"_qs)); },
         {"Archivio non trovato"}},
        {"one error text",
         [] {
             VORKAN_EXPECT_OK(EsitoSemplice{false, u"E_BLOCCATA"_qs});
         },
         {"E_BLOCCATA"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const std::vector<Fallimento> f = Fallimenti(c.controllo);
        ASSERT_EQ(f.size(), 1u);
        for (const std::string &atteso : c.attesi)
            EXPECT_NE(f[0].messaggio.find(atteso), std::string::npos) << f[0].messaggio;
        EXPECT_EQ(f[0].messaggio.find("SQL: \n"), std::string::npos); // no empty parts
    }
}

TEST(Attese, SuccessPassesAndTheAssertFormStops)
{
    const Lettura *nessuna = nullptr;
    EXPECT_TRUE(Fallimenti([&] {
                    VORKAN_EXPECT_OK(true, nessuna); // the object is read only on failure
                    VORKAN_ASSERT_OK(core::Esito::riuscito());
                    VORKAN_ASSERT_OK(EsitoSemplice{});
                }).empty());

    bool dopo = false;
    const std::vector<Fallimento> f = Fallimenti([&] {
        VORKAN_ASSERT_OK(core::Esito::fallito(u"Errore"_qs));
        dopo = true;
    });
    ASSERT_EQ(f.size(), 1u);
    EXPECT_TRUE(f[0].fatale);
    EXPECT_FALSE(dopo);
}

} // namespace
} // namespace vorkan::test
