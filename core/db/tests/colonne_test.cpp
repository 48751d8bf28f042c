/*
 * Checks that a record's static column table drives reading, writing, copying, access by name and
 * key handling of its members. One record class has columns of many kinds behind a base with data
 * of its own; the other adds keys, initial values, a conversion and a read-only column. Records
 * are mostly flattened to "NAME=literal" lists and compared whole, so a stray change in another
 * column fails too. The last test is one sequence on a single record: its steps build on the
 * values left by the earlier ones and cannot be reordered freely.
 */
#include "core/db/colonne.h"

#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A base with data of its own ahead of the record base: the record's members lie at
// offsets from the whole object, not from its record part.
struct Intestazione {
    virtual ~Intestazione() = default;
    // This value and the label below are markers: they are compared after each column read, so a
    // write landing in the base part shows up.
    qint64 prima = 7;
    QString etichetta = u"intestazione"_qs;
};

QString scriviSiNo(int v) { return v ? u"S"_qs : u"N"_qs; }
// Only the exact text "S" gives 1. A stored "Sì " is read as 1 because the column is declared with
// PrimaLettera; taken whole, it would give 0 here and be written back as "N".
int leggiSiNo(const QString &t) { return t == u"S" ? 1 : 0; }

class TR_OgniGenere : public Intestazione, public RecordConColonne<TR_OgniGenere>
{
public:
    static const TabellaColonne<TR_OgniGenere> &Colonne()
    {
        using T = TabellaColonne<TR_OgniGenere>;
        using R = TR_OgniGenere;
        // Built once, at the first call, and shared by all records of the class. Pointers to its
        // columns therefore stay valid, which the index computed from a found column relies on.
        static const T colonne = {
            T::Intero("CODICE", &R::CODICE).Numerata(),
            T::Testo("TESTO", &R::TESTO, 3),
            T::Memo("MEMO", &R::MEMO),
            T::Intero("GRANDE", &R::GRANDE),
            T::Reale("REALE", &R::REALE),
            T::Importo("IMPORTO", &R::IMPORTO),
            T::Data("DATA", &R::DATA),
            T::Momento("MOMENTO", &R::MOMENTO),
            T::Flag("FLAG", &R::FLAG),
            T::Blob("BLOB", &R::BLOB),
            T::Codice("SINO", &R::SINO, scriviSiNo, leggiSiNo).PrimaLettera(),
        };
        return colonne;
    }
    TR_OgniGenere()
        : RecordConColonne(tstrInsert, nullptr)
    { }

    int CODICE = 0;
    QString TESTO;
    QString MEMO;
    qint64 GRANDE = 0;
    double REALE = 0;
    Money IMPORTO;
    QDate DATA;
    QDateTime MOMENTO;
    bool FLAG = false;
    QByteArray BLOB;
    int SINO = 0;
};

using Tabella = TabellaColonne<TR_OgniGenere>;

// One entry per column, in table order, so a column's position in the table is also its position
// in this list.
QStringList Valori(const TR_OgniGenere &r)
{
    QStringList v;
    for (const auto &c : TR_OgniGenere::Colonne().Colonne())
        v << c.def.nome + u'=' + Tabella::ValoreDi(r, c).Letterale();
    return v;
}

const QDateTime kMomento(QDate(2026, 12, 30), QTime(11, 45, 7));

// Each kind read from a row's value reaches its own member only, comes back as stored and
// is copied to another record; the base ahead of the record stays untouched.
TEST(TabellaColonne, EachKindReachesItsOwnMemberOnly)
{
    // What the row holds and what the record must give back; the two differ only for SINO, which
    // is normalised on the way.
    struct Caso {
        const char *colonna;
        Valore letto;
        Valore scritto;
    };
    // The values are picked to expose losses: 1 << 40 does not fit in 32 bits, and the blob starts
    // with a zero byte, so its length 3 is passed explicitly or the array would be empty.
    const Caso casi[] = {
        {"CODICE", Valore(41), Valore(41)},
        {"TESTO", Valore(u"abc"_qs), Valore(u"abc"_qs)},
        {"MEMO", Valore(u"due\r\nrighe"_qs), Valore(u"due\r\nrighe"_qs)},
        {"GRANDE", Valore(qint64(1) << 40), Valore(qint64(1) << 40)},
        {"REALE", Valore(1.5), Valore(1.5)},
        {"IMPORTO", Valore(Money::FromDoubleRounded(12.34)), Valore(Money::FromDoubleRounded(12.34))},
        {"DATA", Valore(QDate(2026, 2, 28)), Valore(QDate(2026, 2, 28))},
        {"MOMENTO", Valore(kMomento), Valore(kMomento)},
        {"FLAG", Valore::Flag(true), Valore::Flag(true)},
        {"BLOB", Valore(QByteArray("\x00\x01\xff", 3)), Valore(QByteArray("\x00\x01\xff", 3))},
        {"SINO", Valore(u"Sì "_qs), Valore(u"S"_qs)},
    };
    const QStringList nuovi = Valori(TR_OgniGenere());
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.colonna);
        const auto *c = TR_OgniGenere::Colonne().Trova(QString::fromLatin1(caso.colonna));
        ASSERT_TRUE(c);
        TR_OgniGenere r;
        Tabella::Leggi(r, *c, caso.letto, nullptr);
        EXPECT_EQ(Tabella::ValoreDi(r, *c), caso.scritto) << Tabella::ValoreDi(r, *c).Letterale().toStdString();
        QStringList attesi = nuovi;
        // The distance is meaningful only because Trova returns an element of the table's own
        // array, not a copy.
        const auto i = std::distance(TR_OgniGenere::Colonne().Colonne().data(), c);
        // Starts from a new record's values and replaces this one entry, so the comparison also
        // requires the other ten columns to be unchanged.
        attesi[i] = c->def.nome + u'=' + caso.scritto.Letterale();
        EXPECT_EQ(Valori(r), attesi);
        EXPECT_EQ(r.prima, 7);
        EXPECT_EQ(r.etichetta, u"intestazione"_qs);

        TR_OgniGenere copia;
        copia.CreaCopia(r);
        EXPECT_EQ(Valori(copia), attesi);
    }
}

// By name, as the generic editors reach a column: amounts as doubles, texts cut to their
// width, an unknown column refused.
TEST(TabellaColonne, ColumnsByNameTakeAndGiveVariants)
{
    TR_OgniGenere r;
    EXPECT_TRUE(r.ImpostaValoreColonna(u"TESTO"_qs, u"abcdef"_qs));
    EXPECT_TRUE(r.ImpostaValoreColonna(u"MEMO"_qs, u"abcdef"_qs));
    EXPECT_TRUE(r.ImpostaValoreColonna(u"GRANDE"_qs, qint64(1) << 40));
    // 12.25 is exact in binary, so the comparisons below do not depend on rounding.
    EXPECT_TRUE(r.ImpostaValoreColonna(u"IMPORTO"_qs, 12.25));
    EXPECT_TRUE(r.ImpostaValoreColonna(u"MOMENTO"_qs, kMomento));
    EXPECT_TRUE(r.ImpostaValoreColonna(u"FLAG"_qs, true));
    EXPECT_TRUE(r.ImpostaValoreColonna(u"BLOB"_qs, QByteArray("xy")));
    EXPECT_FALSE(r.ImpostaValoreColonna(u"NESSUNA"_qs, 1));
    EXPECT_EQ(r.TESTO, u"abc"_qs);
    EXPECT_EQ(r.MEMO, u"abcdef"_qs);
    EXPECT_EQ(r.GRANDE, qint64(1) << 40);
    EXPECT_EQ(r.IMPORTO, Money::FromDoubleRounded(12.25));
    EXPECT_EQ(r.MOMENTO, kMomento);
    EXPECT_TRUE(r.FLAG);
    EXPECT_EQ(r.BLOB, QByteArray("xy"));

    EXPECT_EQ(r.ValoreColonna(u"TESTO"_qs), QVariant(u"abc"_qs));
    EXPECT_EQ(r.ValoreColonna(u"GRANDE"_qs), QVariant(qint64(1) << 40));
    EXPECT_EQ(r.ValoreColonna(u"IMPORTO"_qs).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(r.ValoreColonna(u"IMPORTO"_qs).toDouble(), 12.25);
    EXPECT_EQ(r.ValoreColonna(u"FLAG"_qs), QVariant(true));
    EXPECT_FALSE(r.ValoreColonna(u"NESSUNA"_qs).isValid());
    // The width is looked up by member pointer; 0 means no limit, as for the memo that kept all
    // six letters above.
    EXPECT_EQ(TR_OgniGenere::Colonne().Larghezza(&TR_OgniGenere::TESTO), 3);
    EXPECT_EQ(TR_OgniGenere::Colonne().Larghezza(&TR_OgniGenere::MEMO), 0);
}

// An integer stored as a tenth ("7/10"), both ways.
struct TR_Righe;
// Declared ahead because the table inside the class names both functions, while their bodies need
// the complete class.
Valore scriviDecimi(const TR_Righe &r);
void leggiDecimi(TR_Righe &r, const Valore &v);

// The table's loops over a record: a numbered key and a plain one, a column with an initial
// value, one stored through its own conversion, one only read.
struct TR_Righe : public RecordConColonne<TR_Righe> {
    static const TabellaColonne<TR_Righe> &Colonne()
    {
        using T = TabellaColonne<TR_Righe>;
        using R = TR_Righe;
        // Initial values are given in stored form: "3/10" goes through leggiDecimi and leaves 3 in
        // the member.
        static const T colonne = {
            T::Intero("ID", &R::ID).Numerata(),
            T::Intero("PARTE", &R::PARTE).Chiave(),
            T::Testo("NOME", &R::NOME, 4).Iniziale(Valore(u"nuovo"_qs)),
            T::Intero("DECIMI", &R::DECIMI).Conversione(scriviDecimi, leggiDecimi).Iniziale(Valore(u"3/10"_qs)),
            T::Testo("VISTA", &R::VISTA).SoloLettura(),
        };
        return colonne;
    }
    TR_Righe()
        : RecordConColonne(tstrInsert, nullptr)
    {
        // By now the members hold their zeros, so the keys start as ID=0 and PARTE=0.
        DichiaraChiavi();
    }
    using RecordConColonne::ImpostaChiaveGenerata;
    using RecordConColonne::ImpostaNumeriScritti;
    using RecordConColonne::ImpostaValoriIniziali;

    int ID = 0;
    int PARTE = 0;
    QString NOME;
    int DECIMI = 0;
    QString VISTA;
};

Valore scriviDecimi(const TR_Righe &r) { return Valore(QString::number(r.DECIMI) + u"/10"_qs); }
// Keeps the part before the slash: "8/10" gives 8. Text that does not start with a whole number
// before the slash gives 0.
void leggiDecimi(TR_Righe &r, const Valore &v) { r.DECIMI = v.toString().section(u'/', 0, 0).toInt(); }

QStringList Righe(const TMyRecord::ListaCampi &campi)
{
    QStringList righe;
    for (const auto &c : campi)
        righe << c.nome + u'=' + c.valore.Letterale();
    return righe;
}

TEST(RecordConColonne, ValuesKeysAndRowsGoThroughTheTable)
{
    TR_Righe r;
    EXPECT_EQ(Righe(r.GetChiavi()), QStringList({u"ID=0"_qs, u"PARTE=0"_qs}));
    r.ImpostaValoriIniziali();
    EXPECT_EQ(r.NOME, u"nuovo"_qs);
    EXPECT_EQ(r.DECIMI, 3);

    // Kept key: the numbered column as held; the read-only column never written.
    r.ID = 5;
    r.PARTE = 2;
    r.DECIMI = 7;
    r.VISTA = u"x"_qs;
    r.RiempiValori(true);
    const QStringList scritti = Righe(r.GetValori());
    ASSERT_EQ(scritti.size(), 4) << scritti.join(u' ').toStdString();
    EXPECT_EQ(scritti.mid(0, 2), QStringList({u"ID=5"_qs, u"PARTE=2"_qs}));
    EXPECT_EQ(scritti[3], u"DECIMI="_qs + Valore(u"7/10"_qs).Letterale());

    r.ImpostaChiaveGenerata(40);
    EXPECT_EQ(r.ID, 40);
    // Puts back the 5 that RiempiValori collected, undoing the generated 40, so it depends on that
    // earlier call.
    r.ImpostaNumeriScritti();
    EXPECT_EQ(r.ID, 5);
    // Both key lines take the given values, but only the numbered column's member follows: ID
    // becomes 9 while PARTE stays 2.
    r.RipristinaChiavi(tstrUpdate, {{u"ID"_qs, Valore(9)}, {u"PARTE"_qs, Valore(3)}});
    EXPECT_EQ(r.ID, 9);
    EXPECT_EQ(r.PARTE, 2);
    EXPECT_EQ(Righe(r.GetChiavi()), QStringList({u"ID=9"_qs, u"PARTE=3"_qs}));

    // A row in another order and without the plain key: every column the row has, the
    // missing one as null, then the key lines from the members.
    test::DatabaseTemporaneo archivio{test::kSchemaRecord};
    // Declared after the archive, so it is destroyed first, while the database still exists.
    test::ModuloDatiDiTest modulo{archivio.Percorso()};
    fb::ResultSet rs;
    std::vector<fb::Colonna> colonne;
    for (const char *nome : {"VISTA", "DECIMI", "NOME", "ID"})
        colonne.push_back({QString::fromLatin1(nome), {}, 0, 0, 0, 0});
    rs.ImpostaColonne(std::move(colonne));
    // The values lie flat in column order, so these four make up row 0.
    for (const Valore &v : {Valore(u"letta"_qs), Valore(u"8/10"_qs), Valore(u"riga"_qs), Valore(12)})
        rs.valori().push_back(v);
    r.LeggiRiga(Riga(&rs, 0));
    EXPECT_EQ(r.ID, 12);
    // PARTE held 2 before the read: a column missing from the row is reset, not left as it was.
    EXPECT_EQ(r.PARTE, 0);
    EXPECT_EQ(r.NOME, u"riga"_qs);
    EXPECT_EQ(r.DECIMI, 8);
    EXPECT_EQ(r.VISTA, u"letta"_qs);
    EXPECT_EQ(Righe(r.GetChiavi()), QStringList({u"ID=12"_qs, u"PARTE=0"_qs}));
}

} // namespace
