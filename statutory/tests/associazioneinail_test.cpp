/*
 * Checks how a production unit of an INAIL communication is matched to a company and one of its
 * sites in the archive. The fixture fills a small archive whose names, tax codes and VAT numbers
 * overlap on purpose, and each test builds a unit in memory, runs AssociaUnitaProduttiva on it and
 * compares the method, company and site it reports.
 */
#include "statutory/associazioneinail.h"

#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;

namespace {

class AssociazioneInail : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Company 2 has no tax code or VAT number and two sites in the same town, written in
        // different case. Company 4 has codes unlike the others' and a site without a street. The
        // cases below depend on these differences.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_FIS, PAR_IVA) VALUES (1, 'Officine Sarde', 'CF0001', 'IVA0001');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Cantieri Nord');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_FIS, PAR_IVA) VALUES (3, 'Metalli', 'CF0003', 'IVA0003');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_FIS, PAR_IVA) VALUES (4, 'Legno', 'X4', 'Y4');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (1, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (2, 'Nord A', 'SASSARI', 'SS', 'Via Roma 5', 2);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (3, 'Nord B', 'Sassari', 'SS', 'Via Milano 7', 2);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (4, 'Officina', 'NUORO', 'NU', 'Via Sola 3', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (5, 'Deposito', 'ORISTANO', 'OR', '', 4)
)SQL"_qs);
    }
};

// Each case makes one attempt succeed, in the order name, CF-CF, CF-VAT, VAT-VAT, VAT-CF; the
// address then picks the site.
TEST_F(AssociazioneInail, FiveAttemptsThenTheSiteByTownAndStreet)
{
    struct Caso {
        const char *nome;
        QString descrizione, codiceFiscale, partitaIva, indirizzo;
        QString metodo;
        int azienda, stabilimento;
    };
    // Some cases carry a second clue that must lose: "name" has the tax code X4 of company 4 yet
    // gives company 1, and "CF-CF" has the VAT number Y4 of company 4 yet gives company 3. In
    // "CF-VAT" the unit's VAT number is compared with the archive's tax code. The last three
    // expect company 0 and site -1: a company found by name still counts as unmatched when no
    // single site fits, though its method stays reported.
    const Caso casi[] = {
        {"name", u"Officine Sarde"_qs, u"X4"_qs, {}, u"VIA PORTO 1 CAGLIARI"_qs, u"Ragione Sociale"_qs, 1, 1},
        {"CF-CF", u"Altro"_qs, u"CF0003"_qs, u"Y4"_qs, u"NUORO"_qs, u"CF Vrk. - CF Inail"_qs, 3, 4},
        {"CF-VAT", {}, {}, u"CF0003"_qs, u"NUORO"_qs, u"CF Vrk. - P.IVA Inail"_qs, 3, 4},
        {"VAT-VAT", {}, u"zzz"_qs, u"IVA0003"_qs, u"NUORO"_qs, u"P.IVA Vrk. - P.IVA Inail"_qs, 3, 4},
        {"VAT-CF", {}, u"Y4"_qs, {}, u"ORISTANO"_qs, u"P.IVA Vrk. - CF Inail"_qs, 4, 5},
        // The address within the town also matches; an empty street never does.
        {"address in town", u"Legno"_qs, {}, {}, u"ISTAN"_qs, u"Ragione Sociale"_qs, 4, 5},
        // Two sites in Sassari (case apart): the street, in capitals, tells them apart.
        {"street B", u"Cantieri Nord"_qs, {}, {}, u"VIA MILANO 7 - Sassari"_qs, u"Ragione Sociale"_qs, 2, 3},
        {"street A", u"Cantieri Nord"_qs, {}, {}, u"VIA ROMA 5 - SASSARI"_qs, u"Ragione Sociale"_qs, 2, 2},
        {"town without street", u"Cantieri Nord"_qs, {}, {}, u"SASSARI"_qs, u"Ragione Sociale"_qs, 0, -1},
        {"company without site", u"Officine Sarde"_qs, {}, {}, u"MILANO"_qs, u"Ragione Sociale"_qs, 0, -1},
        {"no company", u"Nessuna"_qs, {}, {}, u"CAGLIARI"_qs, {}, 0, -1},
    };
    for (const Caso &c : casi) {
        // Names the case in a failure message, as all cases share the same assertions.
        SCOPED_TRACE(c.nome);
        inail::TXMLUnitaProduttiva unita = inail::NuovoComunicazioniUnitaProduttive().Aggiungi();
        unita.SetDescrizioneAzienda(c.descrizione);
        unita.SetCodiceFiscale(c.codiceFiscale);
        unita.SetPartitaIVA(c.partitaIva);
        unita.SetIndirizzoUnitaProduttiva(c.indirizzo);
        // Fresh for each case, so that no result carries over from the one before.
        AssociazioneUnitaInail a;
        QString errore;
        ASSERT_TRUE(AssociaUnitaProduttiva(unita, a, errore, db())) << errore.toStdString();
        EXPECT_EQ(a.metodo, c.metodo);
        EXPECT_EQ(a.azienda, c.azienda);
        EXPECT_EQ(a.stabilimento, c.stabilimento);
        EXPECT_EQ(a.associata(), c.stabilimento != -1);
        // Without a site the description is a row of asterisks, not an empty text.
        if (!a.associata()) {
            EXPECT_EQ(a.descrizioneStabilimento, u"*******"_qs);
        }
    }
}

TEST_F(AssociazioneInail, TheSiteIsDescribedInFull)
{
    inail::TXMLUnitaProduttiva unita = inail::NuovoComunicazioniUnitaProduttive().Aggiungi();
    unita.SetDescrizioneAzienda(u"Cantieri Nord"_qs);
    unita.SetIndirizzoUnitaProduttiva(u"VIA MILANO 7 - Sassari"_qs);
    AssociazioneUnitaInail a;
    QString errore;
    ASSERT_TRUE(AssociaUnitaProduttiva(unita, a, errore, db()));
    // Site name, town, province in brackets and street, spelled as in the archive and not as in
    // the unit's address.
    EXPECT_EQ(a.descrizioneStabilimento, u"Nord B - Sassari (SS) Via Milano 7"_qs);
}

} // namespace
