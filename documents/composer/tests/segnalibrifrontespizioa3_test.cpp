/*
 * Checks the bookmarks of the A3 cover page: one test compares the complete list for a fully
 * filled employee, the other removes single data and looks at the value that remains. Popola loads
 * the visit anew and always passes "Assunzione" as the reason for setting up the record. Both
 * tests rest on the same rule: the list has thirty keys whatever is missing, and a missing datum
 * gives an empty or shortened value.
 */
#include "documents/composer/segnalibrifrontespizioa3.h"

#include "core/base/listavalori.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class SegnalibriFrontespizioA3 : public test::ArchivioComposizione
{
protected:
    core::ListaValori Popola()
    {
        core::ListaValori lista;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriFrontespizioA3(*v, u"Assunzione"_qs, lista, *contesto);
        return lista;
    }
};

TEST_F(SegnalibriFrontespizioA3, TheThirtyKeysOfTheFixtureVisit)
{
    // Fills the address, the telephone and the family doctor, so that the keys built from several
    // columns appear in their longest form. There is no WHERE, so every history row gets these
    // values.
    t.Esegui(
        u"UPDATE DIP_STORICO SET IND_DIP = 'Via Roma 12/B', CAP_DIP = '08100', COM_DIP = 'Nuoro', PRO_DIP = 'NU',"
        " TELEFON = '0784 1234', MED_CUR = 'Dr. Piras', MED_COM = 'Nuoro', MED_PRV = 'NU', MED_VIA = 'Via Mannu 3',"
        " MED_TEL = '0784 5678'"_qs);
    // The address joins street, postcode, town and the province in brackets. The birthplace has
    // two spaces before its province: one belongs to the town and one to the bracketed part.
    EXPECT_EQ(Popola().Righe(),
              (QStringList{
                  u"nomeDottore=Dr. Studio Medico Deidda"_qs,
                  u"specializzazione=Medicina del lavoro"_qs,
                  u"secondaRiga=Specialista in medicina del lavoro"_qs,
                  u"riferimentoNormativa=D.Lgs. 81/2008 e succ. modifiche"_qs,
                  u"dipendenteCognome=Pinna"_qs,
                  u"dipendenteNome=Sara"_qs,
                  u"dipendenteCognome2=Pinna"_qs,
                  u"dipendenteNome2=Sara"_qs,
                  u"dipendenteSesso=Femmina"_qs,
                  u"dipendenteComuneNascita=Nuoro  (NU)"_qs,
                  u"dipendenteDataNascita=05/04/2008"_qs,
                  u"dipendenteCodiceFiscale=PNNSRA08D45F979X"_qs,
                  u"riferimentoCodiceFiscale=Codice fiscale"_qs,
                  u"dipendenteIndirizzo=Via Roma 12/B 08100 Nuoro (NU)"_qs,
                  u"dipendenteTelefono=0784 1234"_qs,
                  u"medicocuranteNominativo=Dr. Piras"_qs,
                  u"medicocuranteComuneProvincia=Nuoro (NU)"_qs,
                  u"medicocuranteIndirizzo=Via Mannu 3"_qs,
                  u"medicocuranteTelefono=0784 5678"_qs,
                  u"aziendaNominativo=Officine Sarde Srl"_qs,
                  u"aziendaAttivita="_qs,
                  u"aziendaDataAssunzione="_qs,
                  u"aziendaSedeLavoro=Santa Giusta (OR)"_qs,
                  u"aziendaIndirizzoSede=Zona industriale 5"_qs,
                  u"cartellaTipoIstituzione=Assunzione"_qs,
                  u"dataStampa=02/06/2025"_qs,
                  u"dataStampa2=02/06/2025"_qs,
                  u"dataVisita=15/03/2025"_qs,
                  u"dataVisita2=15/03/2025"_qs,
                  u"firma=Dr.ssa Rossi Anna"_qs,
              }));
}

TEST_F(SegnalibriFrontespizioA3, PartsLeftOutWhenNotSet)
{
    struct Caso {
        const char *caso;
        QString aggiorna;
        QString chiave;
        QString valore;
    };
    // Without the birth province the space after the town remains, hence "Nuoro ". With the street
    // alone, the other address parts vanish together with their separators and brackets. A
    // signature that matches no doctor in the table gets the plain title "Dr.".
    const Caso casi[] = {
        {"nascita_senza_provincia", u"UPDATE DIPENDENTI SET PRO_NAS = NULL"_qs, u"dipendenteComuneNascita"_qs,
         u"Nuoro "_qs},
        {"solo_via", u"UPDATE DIP_STORICO SET IND_DIP = 'Via Roma 12'"_qs, u"dipendenteIndirizzo"_qs,
         u"Via Roma 12"_qs},
        {"dottore_non_in_tabella", u"UPDATE VISITE SET FIRMA = 'Sanna Paolo' WHERE COD_VIS = 120"_qs, u"firma"_qs,
         u"Dr. Sanna Paolo"_qs},
        {"sito_zero", u"UPDATE REPARTI SET COD_STA = 0"_qs, u"aziendaSedeLavoro"_qs, QString()},
    };
    for (const Caso &c : casi) {
        // The changes add up from row to row. This works because each row looks at one key that
        // the earlier changes do not touch.
        t.Esegui(c.aggiorna);
        const core::ListaValori l = Popola();
        EXPECT_EQ(l.Conta(), 30) << c.caso;
        EXPECT_EQ(l.Valore(c.chiave), c.valore) << c.caso;
    }
    // Without the employee the list keeps its thirty keys, the employer's values empty.
    t.Esegui(u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI"_qs);
    // The visit is still there and can be composed; the company's name is lost too, because it
    // depends on the employee.
    const core::ListaValori l = Popola();
    EXPECT_EQ(l.Conta(), 30);
    EXPECT_EQ(l.Valore(u"aziendaNominativo"_qs), QString());
    EXPECT_EQ(l.Valore(u"dipendenteComuneNascita"_qs), QString());
}

} // namespace
