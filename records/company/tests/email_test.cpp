/*
 * Stores e-mails in EMAILS, reads them back through a filtered list and deletes them, checking
 * texts, numeric codes and failures on the way. The tests share a temporary archive and a helper
 * that fills a standard e-mail, which a test then varies in the field it is about. The round trip
 * writes and reads through separate connections, so what it compares has really reached the
 * database.
 */
#include "records/company/email.h"

#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

namespace vorkan::test {
namespace {

using core::TFiltroEmail;
using records::TEmail;
using records::TListaEmail;

// Test-body locals are destroyed before the fixture's members, so the extra connections close
// while the archive still exists.
class EmailTest : public ::testing::Test
{
protected:
    // A second attachment to the fixture's file, with that character set.
    std::unique_ptr<core::Database> Connessione(core::fb::Charset charset)
    {
        core::fb::ParametriConnessione p;
        p.database = m_db.Percorso();
        p.charset = charset;
        auto db = std::make_unique<core::Database>();
        db->SetParametri(p);
        // Automatic choice is switched off so that the connection keeps the character set the test
        // asks for.
        db->SetCharsetAutomatico(false);
        // An ASSERT macro returns without a value and would not compile here; a failed open is
        // recorded and the connection is still returned.
        EXPECT_TRUE(db->Open().ok);
        return db;
    }
    // Employee, time and subject are the varying parts. Two calls that differ in subject alone
    // give rows that the delete test needs to be indistinguishable by their other fields.
    static TEmail Email(core::Database *db, int dipendente, const QString &ora, const QString &oggetto)
    {
        TEmail e(db);
        e.SetTIP_DST(2);
        e.SetCOD_AZI(3);
        e.SetCOD_DIP(dipendente);
        e.SetTIP_EMA(2);
        e.SetIND_DST(u"mario.rossi@example.it"_qs);
        e.SetIND_SRC(u"studio@example.it"_qs);
        e.SetDT_INVI(QDate(2026, 3, 5));
        e.SetORA_INV(ora);
        e.SetOGGETTO(oggetto);
        e.SetFOR_EMA(1);
        return e;
    }
    qint64 Righe() { return m_db.Conta(u"EMAILS"_qs); }
    ArchivioDiTest m_db;
};

// Every value travels as a parameter, so quotes, line breaks and statement text in any of
// them are stored as they are; the texts are in the database's character set both ways.
TEST_F(EmailTest, InsertedRowIsVisibleFromAnotherConnectionWithItsTexts)
{
    for (const auto charset : {core::fb::Charset::Utf8, core::fb::Charset::Win1252}) {
        // Names the character set in a failure message, since both passes run the same checks.
        SCOPED_TRACE(int(charset));
        (void)m_db.db().Esegui(u"DELETE FROM EMAILS"_qs);
        // Declared inside the loop, so both connections of a pass are closed before the next pass
        // empties the table.
        auto scrittura = Connessione(charset);
        // If this subject were pasted into the statement, its quote would end the literal and the
        // rest would run as SQL. The single row found below shows that it was stored as text.
        TEmail e = Email(scrittura.get(), 7, u"10:15:30"_qs, u"Scadenze dell'anno'); DELETE FROM EMAILS; --"_qs);
        e.SetTIP_DST(1);
        e.SetCOD_DIP(0);
        e.SetTIP_EMA(1);
        e.SetIND_DST(u"o'brien@example.it; anna@example.it"_qs);
        // The euro sign, the dash and the accented letters exist in both character sets, so the
        // same text must survive either connection.
        e.SetTESTO(u"Gentile sig. D'Angelo,\r\nle visite \"urgenti\" costano 50 € — perché?\n"_qs);
        e.SetDES_ALL(u"Idoneità 'Rossi'.pdf\nElenco.xlsx"_qs);
        e.SetFOR_EMA(2);
        ASSERT_TRUE(e.Inserisci()) << e.GetUltimoErrore().toStdString();

        auto lettura = Connessione(charset);
        TListaEmail lista(lettura.get());
        ASSERT_TRUE(lista.Carica(TFiltroEmail()));
        ASSERT_EQ(lista.Conta(), 1);
        const TEmail *l = lista.GetItem(0);
        EXPECT_EQ(l->GetTIP_DST(), 1);
        EXPECT_EQ(l->GetCOD_AZI(), 3);
        // Zero is a real value here and has to come back as zero.
        EXPECT_EQ(l->GetCOD_DIP(), 0);
        EXPECT_EQ(l->GetTIP_EMA(), 1);
        EXPECT_EQ(l->GetIND_DST(), e.GetIND_DST());
        EXPECT_EQ(l->GetIND_SRC(), e.GetIND_SRC());
        EXPECT_EQ(l->GetDT_INVI(), QDate(2026, 3, 5));
        EXPECT_EQ(l->GetORA_INV(), u"10:15:30"_qs);
        EXPECT_EQ(l->GetOGGETTO(), e.GetOGGETTO());
        EXPECT_EQ(l->GetTESTO(), e.GetTESTO());
        EXPECT_EQ(l->GetDES_ALL(), e.GetDES_ALL());
        EXPECT_EQ(l->GetFOR_EMA(), 2);
    }
}

TEST_F(EmailTest, FailedInsertKeepsTheDatabaseMessage)
{
    // The 300-character subject is what makes the insert fail: the next test inserts the same
    // helper values with a short one. The reason stays readable in the record after the failure.
    TEmail e = Email(&m_db.db(), 7, u"10:00:00"_qs, QString(300, u'x'));
    EXPECT_FALSE(e.Inserisci());
    EXPECT_FALSE(e.GetUltimoErrore().isEmpty());
    EXPECT_EQ(Righe(), 0);
}

TEST_F(EmailTest, FilterLoadsItsRowsAndUnknownCodesReadAsZero)
{
    ASSERT_TRUE(Email(&m_db.db(), 7, u"10:00:00"_qs, u"a"_qs).Inserisci());
    ASSERT_TRUE(Email(&m_db.db(), 8, u"10:00:00"_qs, u"b"_qs).Inserisci());
    (void)m_db.db().Esegui(u"UPDATE EMAILS SET FOR_EMA = 'X', TIP_EMA = 'ZZ', TIP_DST = 'Q' WHERE COD_DIP = 8"_qs);
    TListaEmail lista(&m_db.db());
    // A filter with nothing set puts no condition on the rows, so both are loaded.
    ASSERT_TRUE(lista.Carica(TFiltroEmail()));
    EXPECT_EQ(lista.Conta(), 2);
    TFiltroEmail f;
    f.SetCOD_DIP(8);
    // Loading again replaces the earlier rows: the count is 1, not 3.
    ASSERT_TRUE(lista.Carica(f));
    ASSERT_EQ(lista.Conta(), 1);
    EXPECT_EQ(lista.GetItem(0)->GetOGGETTO(), u"b"_qs);
    // The letters written by the UPDATE match no known code. They read as 0 and the row still
    // loads.
    EXPECT_EQ(lista.GetItem(0)->GetFOR_EMA(), 0);
    EXPECT_EQ(lista.GetItem(0)->GetTIP_EMA(), 0);
    EXPECT_EQ(lista.GetItem(0)->GetTIP_DST(), 0);
}

TEST_F(EmailTest, DeletesOnlyTheOneRowItsFieldsMatch)
{
    // Two e-mails to the same employee in the same second: the filter cannot tell them apart.
    ASSERT_TRUE(Email(&m_db.db(), 7, u"10:00:00"_qs, u"primo"_qs).Inserisci());
    ASSERT_TRUE(Email(&m_db.db(), 7, u"10:00:00"_qs, u"secondo"_qs).Inserisci());
    ASSERT_TRUE(Email(&m_db.db(), 7, u"11:00:00"_qs, u"terzo"_qs).Inserisci());
    TFiltroEmail f;
    f.SetTIP_DST(2);
    f.SetCOD_AZI(3);
    f.SetCOD_DIP(7);
    f.SetDT_INVI(QDate(2026, 3, 5));
    f.SetORA_INV(u"10:00:00"_qs);
    // Two rows match 10:00:00, so nothing is deleted; the count stays 3.
    EXPECT_FALSE(records::EliminaUnica(f, &m_db.db()));
    EXPECT_EQ(Righe(), 3);

    f.SetORA_INV(u"11:00:00"_qs);
    EXPECT_TRUE(records::EliminaUnica(f, &m_db.db()));
    EXPECT_EQ(Righe(), 2);
    // No match gives false just as several matches do, so the result alone does not tell the two
    // cases apart.
    EXPECT_FALSE(records::EliminaUnica(f, &m_db.db())); // gone
    EXPECT_EQ(Righe(), 2);

    // The e-mail's own delete: by its fields, never with none set.
    EXPECT_FALSE(TEmail(&m_db.db()).Elimina());
    TEmail primo = Email(&m_db.db(), 7, u"10:00:00"_qs, u"primo"_qs);
    EXPECT_FALSE(primo.Elimina()); // the subject is not among its fields
    // A refusal because two rows match is not a database error, so no message is set.
    EXPECT_TRUE(primo.GetUltimoErrore().isEmpty());
    EXPECT_EQ(Righe(), 2);
    (void)m_db.db().Esegui(u"UPDATE EMAILS SET IND_SRC = 'altro@example.it' WHERE OGGETTO = 'secondo'"_qs);
    // With the other row's sender changed, the sender tells the two apart and primo matches a
    // single row.
    EXPECT_TRUE(primo.Elimina());
    EXPECT_EQ(m_db.db().Seleziona(u"SELECT OGGETTO FROM EMAILS"_qs).valore(0, 0).toString(), u"secondo"_qs);
}

} // namespace
} // namespace vorkan::test
