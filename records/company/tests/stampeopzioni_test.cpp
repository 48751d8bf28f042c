/*
 * Checks the shared base of the print options against a database: how keys are read from and
 * written to the XML, how a row is created or updated, and what happens with texts in another
 * encoding or with broken XML. A small probe class binds one field of each supported kind, so the
 * rules can be tested apart from any real document. Texts enter either through Salva or as raw
 * rows, and are inspected as decoded text or as bytes where the encoding matters. The result of
 * Carica tells a readable stored text from a missing or damaged one, and the state it leaves
 * decides how the following Salva lays out the elements.
 */
#include "records/company/stampeopzioni.h"

#include "core/base/cp1252.h"
#include "core/db/database.h"
#include "records/company/tests/stampeopzioniditest.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using records::TR_Stampe_Opzioni;
using records::TR_Tabsheet_Visita_Medica;
using records::TR_Tabsheet_Visita_Medica_Periodica;

// A set with one key of every kind, as the document option sets declare theirs.
class OpzioniDiProva : public TR_Stampe_Opzioni
{
public:
    // The name and the bindings are set once here, so a test can call Carica or Salva straight
    // after construction.
    explicit OpzioniDiProva(core::Database *db)
        : TR_Stampe_Opzioni(db)
    {
        SetNome(u"PROVA"_qs);
        // Each call ties a key to the member itself, not to its current value: the tests assign
        // the members directly and Salva stores what they hold at that moment, while Carica fills
        // them. The order of these calls is the order in which a save writes new elements.
        Opzione(u"flag", flag);
        Opzione(u"intero", intero);
        Opzione(u"data", data);
        Opzione(u"testo", testo);
        // The field is an int like intero, so the wrapper is what selects the stored forms empty,
        // S and N for 0, 1 and 2 instead of digits.
        Opzione(u"tre_stati", TriStato{&treStati});
    }
    // These initial values are set before the constructor body binds the members, so a new object
    // already holds defined values for a save without a load.
    bool flag = false;
    int intero = 0;
    QDate data;
    QString testo;
    int treStati = 0;
};

// Adds access below the level of the options classes: raw bytes in and out, a row count, and
// further connections with a chosen character set.
class StampeOpzioniTest : public StampeOpzioniDiTest
{
protected:
    // The stored bytes, as the older program's texts must be read.
    QByteArray Byte(const QString &nome)
    {
        // The name is passed as a parameter, so one with a quote in it needs no escaping.
        core::ComandoSql select(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = "_qs);
        select.Parametro(nome);
        const auto rs = m_db.db().Seleziona(select);
        // A missing row gives an empty array, the same result as a row with an empty text.
        return rs.ContaRighe() ? rs.valore(0, 0).toBytes() : QByteArray();
    }
    // A row holding exactly these bytes.
    void Inserisci(const QString &nome, const QByteArray &testo)
    {
        (void)m_db.db().Esegui(core::ComandoSql::ConParametri(
            u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES (?, ?)"_qs, {nome, testo}));
    }
    // A second attachment to the fixture's file with that character set: an older
    // practice database is opened with WIN1252.
    std::unique_ptr<core::Database> Connessione(core::fb::Charset charset)
    {
        // The test keeps its own connection for inserting and inspecting, while the object under
        // test works through this one on the same file.
        core::fb::ParametriConnessione p;
        p.database = m_db.Percorso();
        p.charset = charset;
        // The caller owns the connection and must keep it longer than any options object that was
        // given its raw pointer.
        auto db = std::make_unique<core::Database>();
        db->SetParametri(p);
        // The ASSERT macros return void and cannot be used in a function with a result, so a
        // failure here is recorded and the test goes on.
        EXPECT_TRUE(db->Open().ok);
        // Makes sure that the requested character set is in force; otherwise the encoding test
        // could pass without having tried it.
        EXPECT_EQ(db->Charset(), charset);
        return db;
    }
    // Counts the rows of all names together, so tests with two sets expect 2.
    qint64 Righe() { return m_db.db().Seleziona(u"SELECT COUNT(*) FROM STAMPE_OPZIONI"_qs).valore(0, 0).toInt64(); }
};

TEST_F(StampeOpzioniTest, SaveWithoutLoadStoresTheFlagsAndUpdatesInPlace)
{
    TR_Stampe_Opzioni o(&m_db.db());
    // The apostrophe in the name would end a literal if the SQL were put together by hand, so it
    // tests both the save and the lookup.
    o.SetNome(u"IDONEITA'"_qs);
    o.SetLogo(true);
    o.SetSalvaDocumento(true);
    ASSERT_TRUE(o.Salva());
    // Only the end is compared, which leaves the XML declaration out of this test. Flags that were
    // not set are stored as N rather than left out.
    EXPECT_TRUE(
        Opzioni(u"IDONEITA'"_qs)
            .endsWith(u"<stampa><logo>S</logo><firma>N</firma><comune_emissione_dottore>N</comune_emissione_dottore>"
                      u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
                      u"<salva_documento>S</salva_documento></stampa>"_qs))
        << Opzioni(u"IDONEITA'"_qs).toStdString();
    TR_Stampe_Opzioni letto(&m_db.db());
    // The base class has no name of its own, so it must be given before Carica can look for the
    // row.
    letto.SetNome(u"IDONEITA'"_qs);
    ASSERT_TRUE(letto.Carica());
    EXPECT_TRUE(letto.GetLogo());
    EXPECT_FALSE(letto.GetFirma());
    EXPECT_TRUE(letto.GetSalvaDocumento());
    letto.SetFirma(true);
    ASSERT_TRUE(letto.Salva());
    // The second save found the row of the first and updated it.
    EXPECT_EQ(Righe(), 1);
    EXPECT_TRUE(Opzioni(u"IDONEITA'"_qs).contains(u"<firma>S</firma>"_qs));
}

// The text combines an empty element before a filled one, a repeated key, an undeclared key and a
// byte outside ASCII, to fix which occurrence is read and which is rewritten.
TEST_F(StampeOpzioniTest, KeysOnlyFromElementsHoldingOneText)
{
    Inserisci(u"X"_qs,
              "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><stampa><logo/><logo>s</logo><firma>S</firma>"
              "<firma>N</firma><altro>\xE0</altro></stampa>");
    TR_Stampe_Opzioni o(&m_db.db());
    o.SetNome(u"X"_qs);
    ASSERT_TRUE(o.Carica());
    EXPECT_FALSE(o.GetLogo()); // only "S" is true
    EXPECT_TRUE(o.GetFirma()); // the first occurrence holding text
    // The single byte E0 is decoded to one character, and a key that no class declared can still
    // be read by name.
    EXPECT_EQ(o.LeggiValore(u"altro"_qs), u"à"_qs);
    EXPECT_EQ(o.LeggiValore(u"manca"_qs), QString());
    // Changes only the text held in memory; the row follows with Salva, which must keep this value
    // next to the declared flags.
    o.ScriviValore(u"altro"_qs, u"b"_qs);
    ASSERT_TRUE(o.Salva());
    const QString testo = Opzioni(u"X"_qs);
    // Unknown keys are kept; the empty element is never reused.
    EXPECT_TRUE(testo.contains(u"<altro>b</altro>"_qs)) << testo.toStdString();
    // The lower-case s was read as false, so it is written back as N, in the second element. Both
    // spellings of an empty element are accepted because they mean the same in XML.
    EXPECT_TRUE(testo.contains(u"<logo /><logo>N</logo>"_qs) || testo.contains(u"<logo/><logo>N</logo>"_qs))
        << testo.toStdString();
    // Only the first firma belongs to the flag, so the later N stays even though it contradicts
    // it.
    EXPECT_TRUE(testo.contains(u"<firma>S</firma><firma>N</firma>"_qs)) << testo.toStdString();
}

// Unlike the option sets, a tab layout writes its row during the first load, without a call to
// Salva.
TEST_F(StampeOpzioniTest, TabLayoutIsStoredAtFirstLoadAndKeepsItsPositions)
{
    TR_Tabsheet_Visita_Medica_Periodica periodica(&m_db.db());
    // False means that no row was found, although one exists once the call returns.
    EXPECT_FALSE(periodica.Carica());
    EXPECT_EQ(periodica.GetDiagnosiPrincipale(), 13);
    // The argument counts tabs from 0 while the positions count from 1.
    EXPECT_EQ(periodica.GetPosizione(0), 1);
    EXPECT_TRUE(
        Opzioni(u"TABSHEET VISITA MEDICA PERIODICA"_qs).contains(u"<diagnosi_principale>13</diagnosi_principale>"_qs));

    (void)m_db.db().Esegui(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('TABSHEET VISITA MEDICA',"
                           u" '<stampa><rischi_protezioni>1</rischi_protezioni><dati_generali_visita_medica>2"
                           u"</dati_generali_visita_medica><diagnosi_principale>5</diagnosi_principale></stampa>')"_qs);
    TR_Tabsheet_Visita_Medica t(&m_db.db());
    ASSERT_TRUE(t.Carica());
    // The index follows the class's own tab order and not the order of the elements: tab 0 is
    // dati_generali_visita_medica, stored second with position 2, and tab 1 is rischi_protezioni
    // with position 1.
    EXPECT_EQ(t.GetPosizione(0), 2);
    EXPECT_EQ(t.GetPosizione(1), 1);
    EXPECT_EQ(t.GetDiagnosiPrincipale(), 5);
    t.SetDiagnosiPrincipale(13);
    ASSERT_TRUE(t.Salva());
    const QString testo = Opzioni(u"TABSHEET VISITA MEDICA"_qs);
    // The inserted text had no declaration and the save adds one, while the two leading elements
    // keep their stored order and values.
    EXPECT_TRUE(testo.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><stampa><rischi_protezioni>1"
                                 u"</rischi_protezioni><dati_generali_visita_medica>2"_qs))
        << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"<diagnosi_principale>13</diagnosi_principale>"_qs));
    // One row for each layout: the one created by the first load and the inserted one, which was
    // updated.
    EXPECT_EQ(Righe(), 2);
}

TEST_F(StampeOpzioniTest, DeclaredKeysRoundTripInTheirOrder)
{
    // Written without a load: the set's keys come before the base keys.
    OpzioniDiProva o(&m_db.db());
    o.flag = true;
    o.intero = 12;
    o.data = QDate(2026, 3, 5);
    // An accented letter and the characters that XML reserves, so both the encoding and the
    // escaping have to survive the round trip.
    o.testo = u"Già <fatto> & visto"_qs;
    o.treStati = 2;
    ASSERT_TRUE(o.Salva());
    // State 2 appears as N, the date with day and month padded to two digits, and the reserved
    // characters as entities.
    EXPECT_TRUE(
        Opzioni(u"PROVA"_qs)
            .endsWith(u"<stampa><flag>S</flag><intero>12</intero><data>05/03/2026</data><testo>Già &lt;fatto&gt; "
                      u"&amp; visto</testo><tre_stati>N</tre_stati>"_qs
                      + QString::fromUtf16(kChiaviBase) + u"</stampa>"_qs))
        << Opzioni(u"PROVA"_qs).toStdString();
    OpzioniDiProva letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_TRUE(letto.flag);
    EXPECT_EQ(letto.intero, 12);
    EXPECT_EQ(letto.data, QDate(2026, 3, 5));
    EXPECT_EQ(letto.testo, u"Già <fatto> & visto"_qs);
    EXPECT_EQ(letto.treStati, 2);

    // Loaded without a row: empty elements of the base keys and the set's, which are never
    // reused, then the written ones.
    OpzioniDiProva nuovo(&m_db.db());
    // Replaces the name given by the constructor, so the row saved above is not found.
    nuovo.SetNome(u"PROVA NUOVA"_qs);
    ASSERT_FALSE(nuovo.Carica());
    ASSERT_TRUE(nuovo.Salva());
    // After the ten empty elements come the defaults in their stored form: 0 for the number,
    // 30/12/1899 for the invalid date, and an opening and closing tag for the empty text and for
    // state 0.
    EXPECT_TRUE(Opzioni(u"PROVA NUOVA"_qs)
                    .endsWith(u"<stampa><logo/><firma/><comune_emissione_dottore/><risparmio_inchiostro_no_grassetto/>"
                              u"<salva_documento/><flag/><intero/><data/><testo/><tre_stati/><flag>N</flag><intero>0"
                              u"</intero><data>30/12/1899</data><testo></testo><tre_stati></tre_stati>"_qs
                              + QString::fromUtf16(kChiaviBase) + u"</stampa>"_qs))
        << Opzioni(u"PROVA NUOVA"_qs).toStdString();
}

TEST_F(StampeOpzioniTest, DeclaredKeysReadOnlyTheirOwnForms)
{
    // The four stored texts come first, then what each must read as; an invalid QDate stands for
    // no date.
    struct Caso {
        const char16_t *flag, *intero, *data, *treStati;
        bool attesoFlag;
        int attesoIntero;
        QDate attesaData;
        int attesoTreStati;
    };
    // A text that is not wholly in an accepted form falls back to the type's empty value instead
    // of being read in part: "12a" gives 0 and not 12, "SI" gives false, and 31/02/2026 gives no
    // date rather than one moved into March.
    const Caso casi[] = {
        {u"S", u"7", u"5/3/2026", u"S", true, 7, QDate(2026, 3, 5), 1},
        {u"s", u"12a", u"2026-03-05", u"N", false, 0, QDate(2026, 3, 5), 2},
        {u"SI", u"", u"31/02/2026", u"", false, 0, QDate(), 0},
        {u"N", u"-3", u"non so", u"X", false, -3, QDate(), 0},
        // The older program's form of no date.
        {u"S", u"0", u"30/12/1899", u"S", true, 0, QDate(), 1},
    };
    for (const Caso &c : casi) {
        (void)m_db.db().Esegui(u"DELETE FROM STAMPE_OPZIONI"_qs);
        core::ComandoSql insert(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('PROVA', "_qs);
        insert
            .Parametro(u"<stampa><flag>"_qs + QString::fromUtf16(c.flag) + u"</flag><intero>"_qs
                       + QString::fromUtf16(c.intero) + u"</intero><data>"_qs + QString::fromUtf16(c.data)
                       + u"</data><tre_stati>"_qs + QString::fromUtf16(c.treStati) + u"</tre_stati></stampa>"_qs)
            .Testo(u")"_qs);
        (void)m_db.db().Esegui(insert);
        OpzioniDiProva o(&m_db.db());
        // A non-empty start value makes it visible that a successful load clears a key that the
        // text lacks.
        o.testo = u"prima"_qs;
        ASSERT_TRUE(o.Carica());
        // The number text is different in every case, so it is enough to identify the failing one.
        SCOPED_TRACE(QString::fromUtf16(c.intero).toStdString());
        EXPECT_EQ(o.flag, c.attesoFlag);
        EXPECT_EQ(o.intero, c.attesoIntero);
        EXPECT_EQ(o.data, c.attesaData);
        EXPECT_EQ(o.treStati, c.attesoTreStati);
        // A key missing from the stored text reads as empty.
        EXPECT_EQ(o.testo, QString());
    }
}

// Texts of the older program: an iso-8859-1 declaration over code page 1252 bytes and
// Italian short dates. They read the same over a UTF8 and a WIN1252 connection, and what
// this program writes back (UTF-8, declared so) reads the same over either.
TEST_F(StampeOpzioniTest, LegacyTextsReadTheSameOnEveryCharacterSet)
{
    // The euro sign, the dash and the curly quotes lie between 80 and 9F in code page 1252, where
    // ISO 8859-1 has only control characters. Decoding strictly by the declaration would therefore
    // lose them, while the accented letters would pass either way.
    const QString testo = u"Perché costa 5 € — “sì”"_qs;
    const QByteArray legacy = u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><stampa><logo>S</logo><flag>S</flag>"
                              u"<intero>7</intero><data>05/03/2026</data><testo>"_qs.toLatin1()
        + core::CodificaCp1252(testo) + "</testo><tre_stati>N</tre_stati></stampa>";
    // The outer connection loads the legacy text and saves it, the inner one reads the result; the
    // four pairs cover a change of character set between writing and reading.
    for (const auto scrittura : {core::fb::Charset::Utf8, core::fb::Charset::Win1252}) {
        for (const auto lettura : {core::fb::Charset::Utf8, core::fb::Charset::Win1252}) {
            // The tens digit is the writing character set and the units digit the reading one.
            SCOPED_TRACE(int(scrittura) * 10 + int(lettura));
            (void)m_db.db().Esegui(u"DELETE FROM STAMPE_OPZIONI"_qs);
            // Has to be inserted again in each round, because the save below replaces these bytes
            // with UTF-8.
            Inserisci(u"PROVA"_qs, legacy);
            auto db = Connessione(scrittura);
            OpzioniDiProva o(db.get());
            ASSERT_TRUE(o.Carica());
            EXPECT_TRUE(o.GetLogo());
            EXPECT_TRUE(o.flag);
            EXPECT_EQ(o.intero, 7);
            EXPECT_EQ(o.data, QDate(2026, 3, 5));
            EXPECT_EQ(o.testo, testo);
            EXPECT_EQ(o.treStati, 2);
            // A changed value proves that the second load reads the saved text and not the legacy
            // one.
            o.intero = 8;
            ASSERT_TRUE(o.Salva());
            const QByteArray scritto = Byte(u"PROVA"_qs);
            EXPECT_TRUE(scritto.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><stampa><logo>S</logo>"))
                << scritto.toStdString();
            // The bytes must be UTF-8 even when they were written over the WIN1252 connection,
            // otherwise the declaration at the start would not match the content.
            EXPECT_TRUE(scritto.contains(testo.toUtf8())) << scritto.toStdString();

            auto altro = Connessione(lettura);
            OpzioniDiProva letto(altro.get());
            ASSERT_TRUE(letto.Carica());
            EXPECT_TRUE(letto.GetLogo());
            EXPECT_EQ(letto.intero, 8);
            EXPECT_EQ(letto.data, QDate(2026, 3, 5));
            EXPECT_EQ(letto.testo, testo);
            EXPECT_EQ(letto.treStati, 2);
        }
    }
}

// A text that does not parse: the user is told, the defaults are used, nothing is stored
// on the load's behalf, and the next save replaces the text in its row.
TEST_F(StampeOpzioniTest, DamagedTextGivesTheDefaultsAndIsReplacedBySave)
{
    // The intero element is still open when the root closes, so the XML is not well formed even
    // though logo before it is complete. The next text is simply cut off.
    Inserisci(u"PROVA"_qs, "<?xml version=\"1.0\"?><stampa><logo>S</logo><intero>4</stampa>");
    Inserisci(u"TABSHEET VISITA MEDICA"_qs, "<stampa><rischi_protezioni>1");
    // Must exist before the loads so that their messages are recorded.
    RegistratoreMessaggi messaggi;
    OpzioniDiProva o(&m_db.db());
    // Differs from the initial 0, to show that a failed load leaves the fields as they are instead
    // of clearing them.
    o.intero = 5;
    EXPECT_FALSE(o.Carica());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Opzioni di stampa \"PROVA\" non leggibili: valori predefiniti"_qs});
    EXPECT_FALSE(o.GetLogo());
    EXPECT_EQ(o.intero, 5);
    EXPECT_EQ(o.LeggiValore(u"logo"_qs), QString());
    // Nor is a key read from the part before the fault.
    o.SetOpzioni(u"<stampa><logo>S</logo><intero>4</stampa>"_qs);
    // The same rule holds for a text set directly: a complete logo element counts for nothing if
    // the whole does not parse.
    EXPECT_EQ(o.LeggiValore(u"logo"_qs), QString());

    TR_Tabsheet_Visita_Medica t(&m_db.db());
    EXPECT_FALSE(t.Carica());
    EXPECT_EQ(t.GetPosizione(0), 1);
    EXPECT_EQ(t.GetDiagnosiPrincipale(), 13);
    // A missing row would have been filled with the default layout at this point; a damaged one
    // keeps its bytes until a save is asked for.
    EXPECT_EQ(Byte(u"TABSHEET VISITA MEDICA"_qs), "<stampa><rischi_protezioni>1");
    // One message for each failed load; the damaged text given to SetOpzioni added none.
    EXPECT_EQ(messaggi.Testi().size(), 2);

    ASSERT_TRUE(o.Salva());
    // The save went into the row of the damaged text, so there are still only the two inserted
    // rows.
    EXPECT_EQ(Righe(), 2);
    OpzioniDiProva letto(&m_db.db());
    ASSERT_TRUE(letto.Carica());
    EXPECT_EQ(letto.intero, 5);
    // The replaced text parses, so loading it raises no further message.
    EXPECT_EQ(messaggi.Testi().size(), 2);
}

// Saved after a load that found the row: the stored order stays, values change in place,
// unknown keys are kept and the missing keys follow at the end, the set's before the base's.
TEST_F(StampeOpzioniTest, SaveAfterLoadKeepsTheStoredOrder)
{
    // Three declared keys out of order and one unknown key, with the others missing, so all three
    // rules act on one text.
    Inserisci(u"PROVA"_qs, "<stampa><tre_stati>S</tre_stati><logo>S</logo><altro>x</altro><intero>3</intero></stampa>");
    OpzioniDiProva o(&m_db.db());
    ASSERT_TRUE(o.Carica());
    o.intero = 4;
    ASSERT_TRUE(o.Salva());
    // intero changes to 4 where it stands. Then the set's missing keys follow as declared, flag,
    // data and testo, and after them the base keys from firma on, since logo is already present.
    EXPECT_EQ(
        Opzioni(u"PROVA"_qs),
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><stampa><tre_stati>S</tre_stati><logo>S</logo><altro>x</altro>"
        u"<intero>4</intero><flag>N</flag><data>30/12/1899</data><testo></testo><firma>N</firma>"
        u"<comune_emissione_dottore>N</comune_emissione_dottore>"
        u"<risparmio_inchiostro_no_grassetto>N</risparmio_inchiostro_no_grassetto>"
        u"<salva_documento>N</salva_documento></stampa>"_qs);
}

} // namespace
} // namespace vorkan::test
