/*
 * Checks how form records, a description with a file name, are saved to and read back from
 * MOD_PERS. The helpers build a record or a filter, SalvaRecord writes the record to the fixture's
 * database, and the outcome is read through a list or with plain SQL. The tests rest on one rule:
 * a record is updated and deleted by the description it was loaded or saved with. That description
 * need not be unique, so one save can reach several rows.
 */
#include "records/company/modulistica.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/salvataggioditest.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using ModulisticaPersonale = test::ProvaAziende;

TFiltroBase PerDescrizione(const QString &descrizione)
{
    TFiltroBase f;
    f.SetDescrizione(descrizione);
    return f;
}

// Returns a record in insert state that is not saved yet and belongs to the caller, so a test can
// look at it before and after SalvaRecord.
std::unique_ptr<TR_ModulisticaPersonale> Modulo(Database *db, const QString &descrizione, const QString &file)
{
    auto m = std::make_unique<TR_ModulisticaPersonale>(tstrInsert, db);
    m->SetDES_PER(descrizione);
    m->SetNOM_FIL(file);
    return m;
}

TEST_F(ModulisticaPersonale, FormsAreFoundByDescriptionApostropheToo)
{
    const QString descrizione = u"Nomina dell'RSPP"_qs;
    auto nuovo = Modulo(db(), descrizione, u"nomina.docx"_qs);
    // Before its first save the record has no key values, as there is no stored row to point at.
    EXPECT_TRUE(nuovo->GetChiavi().empty());
    VORKAN_ASSERT_OK(SalvaRecord(nuovo.get(), false, false), nuovo);
    EXPECT_EQ(t.Scalare(u"SELECT DES_PER FROM MOD_PERS"_qs).toString(), descrizione);

    TRL_ModulisticaPersonale lista(db());
    ASSERT_TRUE(lista.Carica(PerDescrizione(descrizione), u"DES_PER"_qs, true));
    EXPECT_EQ(lista.GetCorrente()->GetNOM_FIL(), u"nomina.docx"_qs);
    EXPECT_EQ(lista.GetCorrente()->ValoreChiave(u"DES_PER"_qs).toString(), descrizione);
    // The description is compared whole, so a leading part of it finds nothing. Finding nothing
    // returns false but leaves the error text empty, which sets it apart from a failed load.
    EXPECT_FALSE(lista.Carica(PerDescrizione(u"Nomina dell"_qs), {}, false));
    EXPECT_TRUE(lista.GetUltimoErrore().isEmpty());

    test::ProvaSalvataggio(test::CasoDi<TR_ModulisticaPersonale, TRL_ModulisticaPersonale>(
                               "TR_ModulisticaPersonale", u"MOD_PERS"_qs,
                               [](TR_ModulisticaPersonale &m) {
                                   test::Riempimento v;
                                   m.SetDES_PER(v.Testo(100));
                                   m.SetNOM_FIL(v.Testo(255));
                               },
                               [](TR_ModulisticaPersonale &m) { m.SetNOM_FIL(u"rinominato.odt"_qs); },
                               [](TRL_ModulisticaPersonale &l, const TR_ModulisticaPersonale &m) {
                                   return l.Carica(PerDescrizione(m.GetDES_PER()), {}, true);
                               }),
                           t, db());
}

TEST_F(ModulisticaPersonale, RowsSharingADescriptionAreChangedAndDeletedTogether)
{
    t.Esegui(uR"SQL(
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Consegna DPI', 'dpi.docx');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Consegna DPI', 'dpi_vecchio.docx');
INSERT INTO MOD_PERS (DES_PER, NOM_FIL) VALUES ('Informativa privacy', 'privacy.pdf');
)SQL"_qs);
    TRL_ModulisticaPersonale lista(db());
    ASSERT_TRUE(lista.Carica(PerDescrizione(u"Consegna DPI"_qs), u"NOM_FIL"_qs, false));
    ASSERT_EQ(lista.Conta(), 2);
    TR_ModulisticaPersonale *primo = lista.Elemento(0);
    primo->SetDES_PER(u"Consegna dispositivi"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(primo, false, false), primo);
    // The save matches on the old description and writes both columns, so the row that held
    // dpi_vecchio.docx now holds dpi.docx too and the count is 2.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM MOD_PERS WHERE DES_PER = 'Consegna dispositivi'"
                        u" AND NOM_FIL = 'dpi.docx'"_qs)
                  .toInt(),
              2);

    ASSERT_TRUE(lista.Carica(PerDescrizione(u"Consegna dispositivi"_qs), u"NOM_FIL"_qs, false));
    ASSERT_EQ(lista.Conta(), 2);
    TR_ModulisticaPersonale *secondo = lista.Elemento(1);
    // Deleting goes by the same key: one record marked for deletion removes both rows, and the
    // form with the other description is the one left.
    secondo->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(SalvaRecord(secondo, false, false), secondo);
    EXPECT_EQ(t.Scalare(u"SELECT LIST(DES_PER) FROM MOD_PERS"_qs).toString(), u"Informativa privacy"_qs);
}

TEST_F(ModulisticaPersonale, AFormSavedAgainAfterItsInsertChangesOnlyItsOwnRows)
{
    auto altro = Modulo(db(), u"Idoneità"_qs, u"idoneita.docx"_qs);
    auto nuovo = Modulo(db(), u"Sopralluogo"_qs, u"sopralluogo.docx"_qs);
    ASSERT_TRUE(SalvaRecord(altro.get(), false, false));
    VORKAN_ASSERT_OK(SalvaRecord(nuovo.get(), false, false), nuovo);
    // The insert must leave the record in update state with its own description as key. Otherwise
    // this second save would add a third row or rename the file of the other form.
    nuovo->SetNOM_FIL(u"sopralluogo_2.docx"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(nuovo.get(), false, false), nuovo);
    EXPECT_EQ(t.Scalare(u"SELECT LIST(NOM_FIL) FROM (SELECT NOM_FIL FROM MOD_PERS ORDER BY NOM_FIL)"_qs).toString(),
              u"idoneita.docx,sopralluogo_2.docx"_qs);
}

} // namespace
