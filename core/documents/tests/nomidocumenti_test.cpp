/*
 * Compares the names generated for documents with exact expected texts, over document kinds,
 * dates, numbers and two naming settings. GeneraNomeDocumento reads the settings by itself, so
 * they are written through the fixture before it is called. The print date is passed in as an
 * argument, which keeps the results the same on any day. Further tests cover a switch that changes
 * invoice names and the kinds that have no name of their own.
 */
#include "core/base/interruttori.h"
#include "core/documents/nomidocumenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// The document date and the print date differ by one day, so a name that swaps them, 05032024 for
// 06032024, fails.
const QDate kDocumento(2024, 3, 5);
const QDate kOggi(2024, 3, 6);
const QDate kInizio(2024, 1, 1);
const QDate kFine(2024, 3, 31);

class NomiDocumenti : public test::ProvaSuArchivio
{
protected:
    void Imposta(bool data, bool stampa)
    {
        // The first setting moves the date to the front as 2024_03_05. The second keeps the
        // STAMPATO IL part in that mode, where it is otherwise left out.
        impostazioni.NOM_FIL_DAT = data;
        impostazioni.NOM_FIL_STA = stampa;
    }
    // The switches are global; turning them off in the destructor keeps one test from changing the
    // names seen by the next, even after a failed assertion.
    ~NomiDocumenti() override { test::SpegniInterruttori(); }
    test::PersonalizzazioniDiProva impostazioni;
};

struct CasoNome {
    int tipo;
    int tipoVisita;
    const char16_t *numero;
    QDate data;
    const char16_t *nome;
    // This flag and the next are arguments of the call; the two after them are the settings.
    bool numeroPrima;
    bool stampatoIl;
    bool nomeConData;
    bool conStampa;
    const char16_t *atteso;
};

TEST_F(NomiDocumenti, NamesByKindAndSettings)
{
    // The stampatoIl flag does not decide alone: kinds 4, 85 and 9 carry the print date with it
    // false, and kind 14 omits it with it true. With the number first, an invoice joins it to the
    // year of its date, 12-2024; otherwise number and date follow the period. Kind 60 loses the
    // given name in date-first mode.
    const CasoNome casi[] = {
        {8, 0, u"", kDocumento, u"", false, true, false, false,
         u"CERTIFICATO DI IDONEITA' DEL 05032024 STAMPATO IL 06032024"},
        {8, 0, u"", kDocumento, u"", false, false, false, false, u"CERTIFICATO DI IDONEITA' DEL 05032024"},
        {8, 0, u"", kDocumento, u"", false, true, true, false, u"2024_03_05 CERTIFICATO DI IDONEITA'"},
        {8, 0, u"", kDocumento, u"", false, true, true, true,
         u"2024_03_05 CERTIFICATO DI IDONEITA' STAMPATO IL 06032024"},
        // No date: no " DEL " part, and no prefix nor leading blank in date-first mode.
        {8, 0, u"", DataZero(), u"", false, false, false, false, u"CERTIFICATO DI IDONEITA'"},
        {8, 0, u"", QDate(), u"", false, false, true, false, u"CERTIFICATO DI IDONEITA'"},
        {4, 0, u"12", kDocumento, u"", true, false, false, false,
         u"FATTURA NR 12-2024 PERIODO DAL 01012024 AL 31032024 STAMPATO IL 06032024"},
        {4, 0, u"12", kDocumento, u"", false, false, false, false,
         u"FATTURA PERIODO DAL 01012024 AL 31032024 NR 12 DEL 05032024 STAMPATO IL 06032024"},
        {85, 0, u"", DataZero(), u"", true, false, false, false,
         u"FATTURA PERIODO DAL 01012024 AL 31032024 STAMPATO IL 06032024"},
        {4, 0, u"12", kDocumento, u"", true, false, true, false,
         u"2024_03_05 FATTURA NR 12-2024 PERIODO DAL 01012024 AL 31032024"},
        {9, 0, u"", kDocumento, u"", false, false, false, false, u"CARTELLA FRONTESPIZIO STAMPATO IL 06032024"},
        {14, 0, u"", kDocumento, u"", false, true, false, false, u"COPERTINA CARTELLA SANITARIA"},
        // The name follows the title as it stands: the caller gives any blank before it.
        {60, 0, u"", kDocumento, u"capannone 2", false, false, false, false, u"SOPRALLUOGOCAPANNONE 2 DEL 05032024"},
        {60, 0, u"", kDocumento, u"capannone 2", false, true, true, false, u"2024_03_05 SOPRALLUOGO"},
        {10, 1, u"", kDocumento, u"", false, false, false, false, u"VISITA MEDICA PREVENTIVA DEL 05032024"},
    };
    test::RegistratoreMessaggi messaggi;
    for (const CasoNome &c : casi) {
        Imposta(c.nomeConData, c.conStampa);
        EXPECT_EQ(GeneraNomeDocumento(c.tipo, c.tipoVisita, QString::fromUtf16(c.numero), c.data, kInizio, kFine,
                                      QString::fromUtf16(c.nome), c.numeroPrima, c.stampatoIl, kOggi),
                  QString::fromUtf16(c.atteso))
            << "kind " << c.tipo;
    }
    // A row whose kind had no name would show an error message, so the table must leave none.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST_F(NomiDocumenti, InvoiceOfOnePracticeDropsTheDateInDateFirstMode)
{
    // With this switch on, date-first mode leaves the date off the front of invoices, kinds 4 and
    // 85.
    test::AccendiInterruttori([](Interruttore i) { return i == Interruttore::ClienteVelmora; });
    Imposta(true, false);
    EXPECT_EQ(GeneraNomeDocumento(4, 0, u"12"_qs, kDocumento, kInizio, kFine, {}, true, false, kOggi),
              u"FATTURA NR 12-2024 PERIODO DAL 01012024 AL 31032024"_qs);
    // With no number and numeroPrima false, the date is still given, but after the period as DEL
    // 05032024.
    EXPECT_EQ(GeneraNomeDocumento(85, 0, {}, kDocumento, kInizio, kFine, {}, false, false, kOggi),
              u"FATTURA PERIODO DAL 01012024 AL 31032024 DEL 05032024"_qs);
    // Other kinds keep the date.
    EXPECT_EQ(GeneraNomeDocumento(8, 0, {}, kDocumento, {}, {}, {}, false, false, kOggi),
              u"2024_03_05 CERTIFICATO DI IDONEITA'"_qs);
}

TEST_F(NomiDocumenti, KindsWithoutANameShowTheErrorAndGiveTheTitle)
{
    test::RegistratoreMessaggi messaggi;
    Imposta(false, false);
    // The title comes back bare, with neither date nor print date although stampatoIl is true.
    // Kind 119 has no title, so its result is empty and a caller must be ready for that.
    EXPECT_EQ(GeneraNomeDocumento(17, 0, {}, kDocumento, {}, {}, {}, false, true, kOggi), u"ORGANIGRAMMA AZIENDALE"_qs);
    EXPECT_EQ(GeneraNomeDocumento(119, 0, {}, kDocumento, {}, {}, {}, false, true, kOggi), QString());
    EXPECT_EQ(messaggi.Testi(),
              QStringList(2, u"Tipo documento non implementato in funzione Utilita_Oggetti.GeneraNomeDocumento"_qs));
}

} // namespace
