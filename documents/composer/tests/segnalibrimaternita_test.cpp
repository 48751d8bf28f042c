/*
 * Checks the bookmark lists for maternity and for the family doctor, which are built from the same
 * visit and share several keys but do not format them alike. Whole lists are compared with stored
 * expected files, and single keys are then read after changes to the archive. Those changes add up
 * within a test, so the order of the steps matters.
 */
#include "documents/composer/segnalibrimaternita.h"

#include "core/base/listavalori.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture visit with the family doctor in the employee's history.
class SegnalibriMaternita : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        // The update has no condition, so whichever history row a list reads carries the same
        // doctor.
        t.Esegui(u"UPDATE DIP_STORICO SET MED_CUR = 'Dr. Mele', MED_VIA = 'Via Cagliari 8', MED_COM = 'Oristano',"
                 " MED_PRV = 'OR'"_qs);
    }
};

TEST_F(SegnalibriMaternita, GoldenListsAndTheOwnersTown)
{
    // Each expected file is paired with the function that makes its list; the shared function type
    // lets one loop test both.
    const std::pair<const char *, ListaVisita> casi[] = {
        {"segnalibri_maternita.txt", PopolaSegnalibriMaternita},
        {"segnalibri_medico_curante.txt", PopolaSegnalibriMedicoCurante},
    };
    for (const auto &[file, lista] : casi) {
        ConfrontaAttese(QString::fromLatin1(file), Righe(PopolaVisita(lista)));
        EXPECT_EQ(PopolaVisita(lista, true).Valore(u"comuneStampa"_qs), u"Oristano"_qs) << file;
    }
}

TEST_F(SegnalibriMaternita, BirthProvinceSignatureAndConclusiveEvaluations)
{
    // The maternity list puts a space before the bracketed province and the other list does not.
    // With no province the whole text must be empty, with neither brackets nor space left over.
    t.Esegui(u"UPDATE DIPENDENTI SET PRO_NAS = 'BO', DAT_NAS = NULL"_qs);
    core::ListaValori maternita = PopolaVisita(PopolaSegnalibriMaternita);
    core::ListaValori curante = PopolaVisita(PopolaSegnalibriMedicoCurante);
    EXPECT_EQ(maternita.Valore(u"provinciaNascitaDipendente"_qs), u" (BO)"_qs);
    EXPECT_EQ(curante.Valore(u"provinciaNascitaDipendente"_qs), u"(BO)"_qs);
    EXPECT_EQ(maternita.Valore(u"dataNascitaDipendente"_qs), QString());
    t.Esegui(u"UPDATE DIPENDENTI SET PRO_NAS = NULL"_qs);
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriMaternita).Valore(u"provinciaNascitaDipendente"_qs), QString());
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriMedicoCurante).Valore(u"provinciaNascitaDipendente"_qs), QString());

    // With several doctors the maternity signature follows the doctor's sex too.
    ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}});
    EXPECT_EQ(PopolaVisita(PopolaSegnalibriMaternita).Valore(u"firma"_qs), u"Dr.ssa Rossi Anna"_qs);

    // An audiometry is not the medical visit: no conclusive evaluations.
    t.Esegui(u"UPDATE VISITE SET VAL_CON = 'ok' WHERE COD_VIS = 111"_qs);
    // The text is stored on visit 111 itself, so the key is missing because of the kind of visit
    // and not for want of data.
    EXPECT_FALSE(PopolaVisita(PopolaSegnalibriMedicoCurante, false, 111).Contiene(u"valutazioniConclusive"_qs));
    // Without a history row the family doctor's keys are empty.
    t.Esegui(u"DELETE FROM DIP_STORICO"_qs);
    // The list is made again because the earlier one was filled before the rows were deleted.
    curante = PopolaVisita(PopolaSegnalibriMedicoCurante);
    for (const QString &k : {u"nomeMedicoCurante"_qs, u"indirizzoMedicoCurante"_qs, u"provinciaMedicoCurante"_qs,
                             u"comuneMedicoCurante"_qs})
        EXPECT_EQ(curante.Valore(k), QString()) << k.toStdString();
}

} // namespace
