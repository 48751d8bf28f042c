// The round trip passes a record that writes and reads its columns alike, and fails one
// that reads a column under another name, writes a column its table lacks or a value its
// table cannot hold.
#include "core/db/myrecord.h"
#include "core/db/myrecordlist.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"
#include "tests/support/tests/fallimenti.h"

#include <algorithm>

namespace vorkan::test {
namespace {

// A table of the test's own, not one of the practice.
const QString kTabella =
    u"CREATE TABLE PROVA_GIRO (COD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20), NOTA VARCHAR(20));"_qs;

// How the record below gets its column names wrong.
struct Colonne {
    QString scritta = u"NOTA"_qs;
    QString letta = u"NOTA"_qs;
};

class TR_Giro : public core::TMyRecord
{
public:
    explicit TR_Giro(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        SetTabella(u"PROVA_GIRO"_qs);
        ImpostaChiave(u"COD"_qs, qint64(0));
    }
    void RiempiValori(bool) override
    {
        PulisciValori();
        AggiungiValore(u"COD"_qs, COD);
        AggiungiValore(u"NOME"_qs, NOME);
        AggiungiValore(s_colonne.scritta, NOTA);
    }
    void LeggiRiga(const core::Riga &r)
    {
        COD = r.Intero(u"COD"_qs);
        NOME = r.Testo(u"NOME"_qs);
        NOTA = r.Testo(s_colonne.letta);
        ImpostaChiave(u"COD"_qs, COD);
    }

    static inline Colonne s_colonne;
    qint64 COD = 0;
    QString NOME;
    QString NOTA;
};

class TRL_Giro : public core::TMyRecordListOf<TR_Giro>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    bool Carica(qint64 codice)
    {
        core::ComandoSql condizione(u"COD = "_qs);
        condizione.Parametro(codice);
        return CaricaRecord<TR_Giro>(GeneraSelect(u"PROVA_GIRO"_qs, condizione, {}), true);
    }
};

TEST(ProvaSalvataggio, FailsTheFaultsItIsThereFor)
{
    const struct {
        const char *caso;
        Colonne colonne;
        int larghezzaNota;
        std::string atteso; // a fragment of a failure; empty: none
    } casi[] = {
        {"sound", {}, 20, ""},
        {"a column read under another name", {u"NOTA"_qs, u"NOME"_qs}, 20, "ValoriScritti(caricato)"},
        {"a column the table lacks", {u"NOTE"_qs, u"NOTA"_qs}, 20, "no column NOTE"},
        {"a value wider than its column", {}, 21, "truncation"},
    };
    DatabaseTemporaneo t(kTabella);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        t.Esegui(u"DELETE FROM PROVA_GIRO"_qs); // what a failed case left behind
        TR_Giro::s_colonne = c.colonne;
        const CasoSalvataggio caso = CasoDi<TR_Giro, TRL_Giro>(
            "TR_Giro", u"PROVA_GIRO"_qs,
            [&](TR_Giro &r) {
                r.COD = 7;
                r.NOME = u"Rossi"_qs;
                r.NOTA = QString(c.larghezzaNota, u'è');
            },
            [](TR_Giro &r) { r.NOME = u"Bianchi"_qs; }, [](TRL_Giro &l, const TR_Giro &r) { return l.Carica(r.COD); });
        const std::vector<Fallimento> f = Fallimenti([&] { ProvaSalvataggio(caso, t, &t.db()); });
        if (c.atteso.empty()) {
            for (const Fallimento &e : f)
                ADD_FAILURE() << e.messaggio;
            EXPECT_EQ(t.Conta(u"PROVA_GIRO"_qs), 0);
            continue;
        }
        const bool trovato = std::any_of(
            f.begin(), f.end(), [&](const Fallimento &e) { return e.messaggio.find(c.atteso) != std::string::npos; });
        EXPECT_TRUE(trovato) << c.atteso;
    }
    TR_Giro::s_colonne = {};
}

} // namespace
} // namespace vorkan::test
