/*
 * Runs the shared list and save code on a test archive through two small record classes, one keyed
 * and filtered, the other without key or filter and closed to inserts. Records fill their column
 * values for SalvaRecord and read rows back through LeggiRiga; the lists load, delete and replace
 * them, and counts read straight from the archive confirm the result. Records built without a
 * database argument come after the ModuloDatiDiTest opened on the archive's path. The last test
 * covers the exit time kept in FILEUTEN.
 */
#include "records/company/fileuten.h"
#include "records/company/tabellebase.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using namespace records;
using core::tstrDelete;
using core::tstrInsert;
using core::tstrUpdate;

// A MAX+1 table with a filter and a default order, as the carcinogens table is.
class TR_ProvaSostanza : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"CANCEROGENI";
    // Used when the caller gives no order: AMIANTO, stored second, is then listed first. An order
    // passed to Carica replaces it.
    static constexpr auto OrdinePredefinito = u"DESCRIZ";
    using Filtro = core::TFiltroCancerogeni;

    explicit TR_ProvaSostanza(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        // ChiaveProposta is handed only this record, so table and key column are set before the
        // call. With keys 1 and 2 stored it proposes 3.
        SetTabella(QString::fromUtf16(Tabella));
        ImpostaChiave(u"COD_SOS"_qs, 0);
        if (stato == tstrInsert)
            m_COD_SOS = int(ChiaveProposta(*this));
    }
    int GetCOD_SOS() const { return m_COD_SOS; }
    QString GetDESCRIZ() const { return m_DESCRIZ; }
    // Counts characters, apostrophe and spaces included: the 20th of "SANT'AGATA FELTRIA E
    // DINTORNI" is the lone E. Rows read back pass through the same cut.
    void SetDESCRIZ(const QString &v) { m_DESCRIZ = TagliaTesto(v, 20); }

    void RiempiValori(bool mantieniChiave) override
    {
        // A record can be saved more than once, so the values of an earlier call go before the
        // fields are added again.
        PulisciValori();
        AggiungiValore(u"COD_SOS"_qs, ValoreChiavePerStato(m_COD_SOS, mantieniChiave));
        AggiungiValore(u"DESCRIZ"_qs, m_DESCRIZ);
    }
    void LeggiRiga(const core::Riga &r)
    {
        m_COD_SOS = int(r.Intero(u"COD_SOS"_qs));
        SetDESCRIZ(r.Testo(u"DESCRIZ"_qs));
        // The constructor left the key at 0; without this line a later update or delete would not
        // point at the row just read.
        ImpostaChiave(u"COD_SOS"_qs, m_COD_SOS);
    }
    void CreaCopia(const core::TMyRecord &sorgente) override
    {
        // A source of another class leaves this record unchanged. The key set by ImpostaChiave is
        // not copied here, only the field.
        if (const auto *s = dynamic_cast<const TR_ProvaSostanza *>(&sorgente)) {
            m_COD_SOS = s->m_COD_SOS;
            m_DESCRIZ = s->m_DESCRIZ;
        }
    }

private:
    int m_COD_SOS = 0;
    QString m_DESCRIZ;
};

// A table that refuses inserts and has no filter, whose order argument is ignored; it
// declares no key and writes a column that is no key of the table.
class TR_ProvaProvincia : public core::TMyRecord
{
public:
    static constexpr auto Tabella = u"PROVINCE";
    // Puts 99 before 41 even when the caller asks for COD_PRV ascending.
    static constexpr auto OrdineFisso = u"COD_PRV DESC";

    explicit TR_ProvaProvincia(core::TStatoRecord stato, core::Database *db = nullptr)
        : TMyRecord(stato, db)
    {
        // Throws for tstrInsert, so no record of this class can be built as new.
        RifiutaInserimento(stato, u"Non è possibile inserire Province."_qs);
        SetTabella(QString::fromUtf16(Tabella));
    }
    int GetCOD_PRV() const { return m_COD_PRV; }
    void RiempiValori(bool) override
    {
        // Checked again because SetStato can turn a loaded record into an insert after the
        // constructor's check. Here SalvaRecord returns false and the record keeps the message.
        RifiutaInserimento(GetStato(), u"Non è possibile inserire Province."_qs);
        PulisciValori();
        AggiungiValore(u"SIGLA"_qs, m_SIGLA);
    }
    void LeggiRiga(const core::Riga &r)
    {
        m_COD_PRV = int(r.Intero(u"COD_PRV"_qs));
        m_SIGLA = r.Testo(u"SIGLA"_qs);
    }

private:
    int m_COD_PRV = 0;
    QString m_SIGLA;
};

TEST(TabelleBase, MaxPlusOneKeysAndTheLoaderRules)
{
    // Declared before the module that uses its path, and so destroyed after it.
    ArchivioDiTest db;
    ModuloDatiDiTest dm(db.Percorso());
    TR_ProvaSostanza prima(tstrInsert);
    EXPECT_EQ(prima.GetCOD_SOS(), 1); // empty table
    prima.SetDESCRIZ(u"SANT'AGATA FELTRIA E DINTORNI"_qs);
    EXPECT_EQ(prima.GetDESCRIZ(), u"SANT'AGATA FELTRIA E"_qs); // cut to its capacity
    VORKAN_ASSERT_OK(core::SalvaRecord(&prima, false, false), prima);
    TR_ProvaSostanza seconda(tstrInsert);
    EXPECT_EQ(seconda.GetCOD_SOS(), 2);
    seconda.SetDESCRIZ(u"AMIANTO"_qs);
    ASSERT_TRUE(core::SalvaRecord(&seconda, false, false));

    TRL_TabellaBase<TR_ProvaSostanza> lista;
    ASSERT_TRUE(lista.Carica(core::TFiltroCancerogeni(), {}, false)); // no criterion: all, by DESCRIZ
    ASSERT_EQ(lista.Conta(), 2);
    EXPECT_EQ(lista.Elemento(0)->GetDESCRIZ(), u"AMIANTO"_qs);
    EXPECT_EQ(lista.Elemento(1)->GetDESCRIZ(), u"SANT'AGATA FELTRIA E"_qs);
    EXPECT_FALSE(lista.Carica(core::TFiltroCancerogeni(), {}, true)); // two rows, one asked
    // The two rows of the earlier load are gone as well, so a caller can't go on with stale
    // elements.
    EXPECT_EQ(lista.Conta(), 0);
    EXPECT_TRUE(lista.Carica(core::TFiltroCancerogeni(), u"COD_SOS DESC"_qs, false));
    EXPECT_EQ(lista.Elemento(0)->GetCOD_SOS(), 2);

    core::TFiltroCancerogeni filtro;
    // The filter must match the stored, shortened text, and its apostrophe must reach the query
    // intact.
    filtro.SetDESCRIZ(u"SANT'AGATA FELTRIA E"_qs);
    TR_ProvaSostanza trovata(tstrDelete);
    ASSERT_TRUE(CaricaNelRecord(trovata, filtro));
    EXPECT_EQ(trovata.GetCOD_SOS(), 1);
    EXPECT_EQ(trovata.GetStato(), tstrDelete);
    EXPECT_EQ(trovata.ValoreChiave(u"COD_SOS"_qs).toInt(), 1);

    // A copy is a new row with neutral key lines.
    auto copia = CopiaNuova(trovata);
    EXPECT_EQ(copia->GetStato(), tstrInsert);
    EXPECT_EQ(copia->ValoreChiave(u"COD_SOS"_qs).toInt(), 0);
    VORKAN_ASSERT_OK(core::SalvaRecord(copia.get(), false, false), copia);
    EXPECT_EQ(db.Conta(u"CANCEROGENI"_qs), 3);

    TRL_TabellaBase<TR_ProvaSostanza> cancellazione;
    // The filter is on the description, which the copy shares with its source: both go, and
    // AMIANTO stays.
    EXPECT_TRUE(cancellazione.CancellaPerFiltro(filtro));
    EXPECT_EQ(db.Conta(u"CANCEROGENI"_qs), 1);
    EXPECT_FALSE(cancellazione.CancellaPerFiltro(filtro)); // nothing left to match
}

std::unique_ptr<TR_ProvaSostanza> Sostanza(const QString &nome)
{
    auto r = std::make_unique<TR_ProvaSostanza>(tstrInsert);
    r->SetDESCRIZ(nome);
    return r;
}

TEST(TabelleBase, DeletesByFilterNeverEmptyTheTableAndTellNothingFromFailure)
{
    ArchivioDiTest db;
    db.Esegui(u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (1, 'AMIANTO');"
              u"INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ) VALUES (2, 'BENZENE')"_qs);
    ModuloDatiDiTest dm(db.Percorso());
    TRL_TabellaBase<TR_ProvaSostanza> lista;
    // An unset filter yields no condition, and the delete is refused instead of clearing the
    // table.
    EXPECT_FALSE(lista.CancellaPerFiltro(core::TFiltroCancerogeni()));
    EXPECT_EQ(
        lista.GetUltimoErrore(),
        u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : CANCEROGENI"_qs);
    EXPECT_EQ(db.Conta(u"CANCEROGENI"_qs), 2);

    core::TFiltroCancerogeni nessuna;
    nessuna.SetCOD_SOS(9);
    EXPECT_FALSE(lista.CancellaPerFiltro(nessuna));
    // The text of the refusal above is cleared too, so an empty error after false means no row
    // matched.
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty()); // nothing matched is no failure

    // The whole-table saves: the old rows go and the new ones come, or nothing changes.
    std::vector<std::unique_ptr<TR_ProvaSostanza>> nuove;
    nuove.push_back(Sostanza(u"CROMO"_qs));
    nuove.push_back(Sostanza(u"NICHEL"_qs));
    // The list gets plain pointers; nuove owns the records and must outlive the save. Both were
    // built while the highest key was 2, so both proposed 3, yet both are stored.
    std::vector<TR_ProvaSostanza *> righe = {nuove[0].get(), nuove[1].get()};
    VORKAN_ASSERT_OK(lista.SostituisciPerFiltro(nessuna, righe), lista); // nothing to delete: inserts go on
    EXPECT_EQ(db.Conta(u"CANCEROGENI"_qs), 4);

    nuove.push_back(Sostanza(u"CADMIO"_qs));
    righe = {nuove[2].get()};
    VORKAN_ASSERT_OK(lista.SostituisciTutti(righe), lista);
    EXPECT_EQ(db.Scalare(u"SELECT LIST(DESCRIZ) FROM CANCEROGENI"_qs).toString(), u"CADMIO"_qs);

    // A failed insert undoes the delete before it.
    const auto province = db.Conta(u"PROVINCE"_qs);
    TRL_TabellaBase<TR_ProvaProvincia> elenco;
    ASSERT_TRUE(elenco.CaricaTutti({}, false));
    // Built as an update because tstrInsert would throw here. The refusal then comes from
    // RiempiValori during the save, once the record is written as an insert.
    TR_ProvaProvincia rifiutata(tstrUpdate);
    EXPECT_FALSE(elenco.SostituisciTutti({&rifiutata}));
    EXPECT_EQ(elenco.GetUltimoErrore(), u"Non è possibile inserire Province."_qs);
    EXPECT_EQ(db.Conta(u"PROVINCE"_qs), province);
}

TEST(TabelleBase, RefusedInsertsAndTablesWithoutKey)
{
    ArchivioDiTest db;
    db.Esegui(u"DELETE FROM PROVINCE WHERE COD_PRV NOT IN (41, 99)"_qs);
    ModuloDatiDiTest dm(db.Percorso());
    EXPECT_THROW(TR_ProvaProvincia{tstrInsert}, ErroreInserimentoRifiutato);
    TRL_TabellaBase<TR_ProvaProvincia> lista;
    ASSERT_TRUE(lista.CaricaTutti(u"COD_PRV"_qs, false)); // the order given is ignored
    EXPECT_EQ(lista.Elemento(0)->GetCOD_PRV(), 99);
    // Second in descending order, so province 41.
    TR_ProvaProvincia *p = lista.Elemento(1);
    p->SetStato(tstrInsert); // a loaded record written as new is refused as well
    EXPECT_FALSE(core::SalvaRecord(p, false, false));
    EXPECT_EQ(p->GetUltimoErrore(), u"Non è possibile inserire Province."_qs);
    // Without a key there is no WHERE clause: the delete is refused, while the update below goes
    // through.
    p->SetStato(tstrDelete);
    EXPECT_FALSE(core::SalvaRecord(p, false, false));
    EXPECT_EQ(p->GetUltimoErrore(),
              u"Non è possibile effettuare comandi di cancellazione senza la clausola WHERE impostata : PROVINCE"_qs);
    p->SetStato(tstrUpdate); // no key: the update rewrites every row
    VORKAN_ASSERT_OK(core::SalvaRecord(p, false, false), p);
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM PROVINCE WHERE SIGLA = 'PU'"_qs).toInt(), 2);
}

TEST(FileUtenUscita, ExitTimeIsWrittenDayFirstIntoTheOneRow)
{
    ArchivioDiTest db;
    db.Esegui(u"UPDATE FILEUTEN SET SPE_UTE = 'Medicina del lavoro'"_qs);
    // One-digit day, month, minute and second show both the order of the parts and the zero
    // padding.
    const QDateTime momento(QDate(2024, 3, 5), QTime(18, 7, 9));
    EXPECT_EQ(TestoUltimaUscita(momento), u"05/03/2024 18:07:09"_qs);
    QString errore;
    ASSERT_TRUE(ScriviUltimaUscita(momento, &db.db(), &errore)) << errore.toStdString();
    TRL_FileUten lista(&db.db());
    ASSERT_TRUE(lista.Carica({}, true));
    EXPECT_EQ(lista.GetCorrente()->GetULT_USC(), u"05/03/2024 18:07:09"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetSPE_UTE(), u"Medicina del lavoro"_qs);

    db.Esegui(u"INSERT INTO FILEUTEN (NOM_UTE) VALUES ('Altro')"_qs);
    // With two rows the write is refused. A day later would read 06/03/2024, so the count below
    // would catch a row written anyway.
    EXPECT_FALSE(ScriviUltimaUscita(momento.addDays(1), &db.db(), &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_EQ(db.Scalare(u"SELECT COUNT(*) FROM FILEUTEN WHERE ULT_USC LIKE '06/%'"_qs).toInt(), 0);
    db.Esegui(u"DELETE FROM FILEUTEN"_qs);
    EXPECT_FALSE(ScriviUltimaUscita(momento, &db.db(), &errore));

    // The oldest release's owner table has no ULT_USC.
    DatabaseTemporaneo senzaColonna(SchemaBase(u"impostazioni.sql"_qs)
                                    + u"INSERT INTO FILEUTEN (NOM_UTE) VALUES ('Studio');"_qs);
    EXPECT_FALSE(ScriviUltimaUscita(momento, &senzaColonna.db(), &errore));
}

} // namespace
} // namespace vorkan::test
