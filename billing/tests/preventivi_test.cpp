/*
 * Tests how quotes are saved and turned into document bookmarks, on a temporary database. The
 * fixture builds an unsaved heading and a list of rows, the billing functions store them, and
 * fresh record objects read the result back, so the checks see the database and not the objects
 * just saved. Constraints and triggers added by the tests make a save fail partway, to show that
 * heading and rows are stored together or not at all.
 */
#include "billing/preventivi.h"

#include "records/company/preventivi.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"

#include <optional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;
using namespace vorkan::records;

namespace {

class Preventivi : public test::ProvaSuArchivio
{
protected:
    // Builds a heading in insert state with no number, so that SalvaPreventivo has to assign one.
    // A test that needs a given number sets it afterwards.
    std::unique_ptr<TR_Preventivo> testata(const QString &azienda)
    {
        auto p = std::make_unique<TR_Preventivo>(core::tstrInsert, db());
        p->SetANNO(2031);
        p->SetNOM_AZI(azienda);
        p->SetDT_PREV(QDate(2031, 4, 1));
        p->SetDT_ULMO(QDate(2031, 4, 1));
        p->SetSTATO(u"I"_qs);
        return p;
    }
    // Appends a new row and hands its ownership to the list. Year and number stay unset, since the
    // row does not yet belong to a stored quote. A mark is stored as X, and its absence as an
    // empty string.
    void riga(TRL_Prev_Pres &righe, const QString &prestazione, double prezzo, bool uno = false, bool due = false)
    {
        auto r = std::make_unique<TR_Prev_Pres>(core::tstrInsert, db());
        r->SetTIP_PRE(u"S"_qs);
        r->SetPRESTAZ(prestazione);
        r->SetUNO(uno ? u"X"_qs : QString());
        r->SetDUE(due ? u"X"_qs : QString());
        r->SetPREZZO(core::Money::FromDoubleRounded(prezzo));
        r->SetPERIODICITA(u"A"_qs);
        righe.Aggiungi(std::move(r));
    }
    // Reads the stored rows through a new list and keeps their names in load order, so comparisons
    // also check the order of the rows. The result of the load is ignored: a quote without rows
    // yields an empty list, which the failed-save checks expect.
    QStringList prestazioni(int anno, int numero)
    {
        TRL_Prev_Pres lista(db());
        (void)lista.CaricaPerPreventivo(anno, numero);
        QStringList r;
        for (int i = 0; i < lista.Conta(); ++i)
            r << lista.Elemento(i)->GetPRESTAZ();
        return r;
    }
};

TEST_F(Preventivi, SaveWritesHeadingAndRowsTogether)
{
    auto p = testata(u"ALFA"_qs);
    TRL_Prev_Pres righe(db());
    riga(righe, u"SOPRALLUOGO"_qs, 100);
    riga(righe, u"FORMAZIONE"_qs, 50);
    QString errore;
    ASSERT_TRUE(SalvaPreventivo(*p, righe, errore)) << errore.toStdString();
    // The heading had no number: the first quote saved for 2031 gets 1, written back into the
    // object.
    EXPECT_EQ(p->GetNUMERO(), 1);
    // The switch to update state is what makes the second save below change quote 1 instead of
    // inserting another.
    EXPECT_EQ(p->GetStato(), core::tstrUpdate);
    EXPECT_EQ(prestazioni(2031, 1), (QStringList{u"SOPRALLUOGO"_qs, u"FORMAZIONE"_qs}));

    // A second save updates the same quote.
    p->SetNOM_AZI(u"ALFA S.P.A."_qs);
    TRL_Prev_Pres altre(db());
    riga(altre, u"RELAZIONE"_qs, 70);
    ASSERT_TRUE(SalvaPreventivo(*p, altre, errore)) << errore.toStdString();
    // The new list replaces the stored rows as a whole: the two rows of the first save are gone,
    // not joined by a third.
    EXPECT_EQ(prestazioni(2031, 1), QStringList{u"RELAZIONE"_qs});
    TR_Preventivo letto(core::tstrNessuno, db());
    ASSERT_TRUE(letto.Carica(2031, 1));
    EXPECT_EQ(letto.GetNOM_AZI(), u"ALFA S.P.A."_qs);
    // Number 2 must not exist, or the second save would have created a new quote.
    EXPECT_FALSE(letto.Carica(2031, 2));
}

TEST_F(Preventivi, FailedSaveWritesNothing)
{
    QString errore;
    // A row the database refuses takes the new heading with it.
    t.Esegui(u"ALTER TABLE PREV_PRES ADD CONSTRAINT CHK_PROVA_PREZZO CHECK (PREZZO < 1000);"_qs);
    auto p = testata(u"ALFA"_qs);
    TRL_Prev_Pres righe(db());
    riga(righe, u"SOPRALLUOGO"_qs, 100);
    // 100 passes the constraint and 5000 breaks it, so the failure comes after the heading and the
    // first row have been accepted.
    riga(righe, u"FORMAZIONE"_qs, 5000);
    EXPECT_FALSE(SalvaPreventivo(*p, righe, errore));
    EXPECT_TRUE(errore.startsWith(u"Occorsi errore durante l'aggiornamento dei dettagli del preventivo : \r\n"_qs))
        << errore.toStdString();
    // The object stays in insert state, matching a database that holds no such heading.
    EXPECT_EQ(p->GetStato(), core::tstrInsert);
    TR_Preventivo letto(core::tstrNessuno, db());
    EXPECT_FALSE(letto.Carica(2031, p->GetNUMERO()));
    EXPECT_EQ(prestazioni(2031, p->GetNUMERO()), QStringList{});

    // A number already used is an insertion error.
    t.Esegui(u"INSERT INTO PREVENTIVI (ANNO, NUMERO, NOM_AZI, DT_PREV, STATO, DT_ULMO)"
             " VALUES (2031, 5, 'ALTRA', '04/01/2031', 'I', '04/01/2031');"_qs);
    auto doppio = testata(u"BETA"_qs);
    // Number 5 is taken by the row inserted above, so the heading itself is refused. The message
    // then begins differently from the one for refused rows, which tells the two failures apart.
    doppio->SetNUMERO(5);
    TRL_Prev_Pres una(db());
    riga(una, u"SOPRALLUOGO"_qs, 100);
    EXPECT_FALSE(SalvaPreventivo(*doppio, una, errore));
    EXPECT_TRUE(errore.startsWith(u"Occorsi errore durante l' inserimento del preventivo : \r\n"_qs))
        << errore.toStdString();
    // The row must not end up attached to the existing quote 5.
    EXPECT_EQ(prestazioni(2031, 5), QStringList{});
}

TEST_F(Preventivi, DefaultRowsAreReplacedWithoutTouchingTheEditedQuote)
{
    auto p = testata(u"ALFA"_qs);
    TRL_Prev_Pres righe(db());
    riga(righe, u"SOPRALLUOGO"_qs, 100);
    QString errore;
    ASSERT_TRUE(ImpostaPreventivoDefault(righe, errore, db())) << errore.toStdString();
    // The second call finds the default quote already stored. It must replace it, leaving one row
    // rather than two or a key error.
    ASSERT_TRUE(ImpostaPreventivoDefault(righe, errore, db())) << errore.toStdString();
    EXPECT_EQ(prestazioni(AnnoPreventivoDefault, NumeroPreventivoDefault), QStringList{u"SOPRALLUOGO"_qs});
    TR_Preventivo predefinito(core::tstrNessuno, db());
    ASSERT_TRUE(predefinito.Carica(AnnoPreventivoDefault, NumeroPreventivoDefault));
    EXPECT_EQ(predefinito.GetNOM_AZI(), u"DEFAULT"_qs);
    EXPECT_EQ(predefinito.GetDT_PREV(), QDate(2020, 1, 1));
    // The edited quote stays new and unsaved.
    EXPECT_EQ(p->GetStato(), core::tstrInsert);
    // The caller's row keeps its unset year: saving the default quote must not stamp the default
    // year on rows that are still being edited.
    EXPECT_EQ(righe.Elemento(0)->GetANNO(), 0);
    TR_Preventivo nuovo(core::tstrNessuno, db());
    EXPECT_FALSE(nuovo.Carica(2031, 1));
}

TEST_F(Preventivi, FailedDefaultSaveKeepsTheStoredDefaultQuote)
{
    // A row the database refuses, made before this connection uses the table.
    t.Esegui(u"CREATE EXCEPTION RIGA_RIFIUTATA 'riga rifiutata';"
             u"SET TERM ^ ;"
             u"CREATE TRIGGER PREV_PRES_RIFIUTA FOR PREV_PRES BEFORE INSERT AS BEGIN"
             u" IF (NEW.PRESTAZ = 'RIFIUTATA') THEN EXCEPTION RIGA_RIFIUTATA; END^"
             u"SET TERM ; ^"_qs);
    TRL_Prev_Pres prima(db());
    riga(prima, u"SOPRALLUOGO"_qs, 100);
    riga(prima, u"VISITA"_qs, 50);
    QString errore;
    ASSERT_TRUE(ImpostaPreventivoDefault(prima, errore, db())) << errore.toStdString();

    // The last row is refused: the save fails there.
    TRL_Prev_Pres dopo(db());
    // This row is acceptable and comes before the refused one, so the failure strikes with the
    // replacement already under way. The stored list must still be the old one, without
    // AUDIOMETRIA.
    riga(dopo, u"AUDIOMETRIA"_qs, 30);
    riga(dopo, u"RIFIUTATA"_qs, 40);
    EXPECT_FALSE(ImpostaPreventivoDefault(dopo, errore, db()));
    EXPECT_TRUE(errore.startsWith(u"Occorsi errore durante l'aggiornamento dei dettagli del preventivo : \r\n"_qs))
        << errore.toStdString();
    EXPECT_EQ(prestazioni(AnnoPreventivoDefault, NumeroPreventivoDefault),
              (QStringList{u"SOPRALLUOGO"_qs, u"VISITA"_qs}));
    TR_Preventivo predefinito(core::tstrNessuno, db());
    EXPECT_TRUE(predefinito.Carica(AnnoPreventivoDefault, NumeroPreventivoDefault));
}

TEST_F(Preventivi, MarkBookmarksOnlyWhenARowCarriesTheMark)
{
    // The outer spaces must be trimmed from the bookmark, while the quotation marks and the
    // semicolon inside the name must come through unchanged.
    auto p = testata(u" Officina \"Neri\"; srl "_qs);
    p->SetPAR_IVA(u"01234567890"_qs);
    TR_Personalizzazioni pers(core::tstrUpdate);
    pers.SetPREV_DES_1_STAR(u"Esclusi esami strumentali"_qs);
    pers.SetPREV_DES_2_STAR(u"Minimo 10 dipendenti"_qs);
    struct Caso {
        bool uno, due;
        // An empty optional means the bookmark must be missing altogether, which is not the same
        // as present with empty text.
        std::optional<QString> unaStellina, dueStelline;
    };
    const Caso casi[] = {
        {false, false, std::nullopt, std::nullopt},
        {true, false, u"Esclusi esami strumentali"_qs, std::nullopt},
        {false, true, std::nullopt, u"Minimo 10 dipendenti"_qs},
        {true, true, u"Esclusi esami strumentali"_qs, u"Minimo 10 dipendenti"_qs},
    };
    for (const Caso &c : casi) {
        TRL_Prev_Pres righe(db());
        // This row never carries a mark, so one marked row among several is enough to produce the
        // bookmark.
        riga(righe, u"SOPRALLUOGO"_qs, 100);
        riga(righe, u"FORMAZIONE"_qs, 100, c.uno, c.due);
        const core::ListaValori s = SegnalibriPreventivo(*p, righe, &pers);
        EXPECT_EQ(s.Valore(u"nomeAzienda"_qs), u"Officina \"Neri\"; srl"_qs);
        EXPECT_EQ(s.Valore(u"partitaIva"_qs), u"01234567890"_qs);
        EXPECT_EQ(s.Valore(u"dataPreventivo"_qs), u"01/04/2031"_qs);
        EXPECT_TRUE(s.Contiene(u"nomeDottore"_qs));
        // Asks for presence before reading the value, so a missing bookmark cannot pass for an
        // empty one.
        auto valore = [&](const QString &nome) {
            return s.Contiene(nome) ? std::optional<QString>(s.Valore(nome)) : std::nullopt;
        };
        EXPECT_EQ(valore(u"unaStellina"_qs), c.unaStellina);
        EXPECT_EQ(valore(u"dueStelline"_qs), c.dueStelline);
    }
}

} // namespace
