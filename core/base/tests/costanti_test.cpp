/*
 * Checks the constant tables of costanti.h against literal expectations: row counts, order,
 * wording and selected fields. The text tables are turned into string lists and run through one
 * table of cases, while the record tables are read field by field. Row positions matter
 * throughout, because the tests address rows by index and several tables keep a blank row 0, so a
 * row inserted or moved shows up as a wrong text at a known index. The one function tested here,
 * GetRiferimentoRischioDR, is checked against the row of RischiRsm it draws its parts from.
 */
#include "core/base/costanti.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vorkan::core;

namespace {

// N is deduced from the argument, so tables of different lengths share this one helper. fromUtf16
// gets no length and reads up to the terminating null, so each entry has to be a null-terminated
// string.
template<size_t N> QStringList testi(const std::array<const char16_t *, N> &tabella)
{
    QStringList out;
    for (const char16_t *t : tabella)
        out << QString::fromUtf16(t);
    return out;
}

} // namespace

TEST(Costanti, TextTablesHaveTheirRowsAndWording)
{
    // tabella is just the label shown on failure. conta is the full number of rows, blank row
    // included, and indice counts from 0, so the last row of a table of 33 is 32.
    struct Caso {
        const char *tabella;
        QStringList righe;
        qsizetype conta;
        int indice;
        QString testo;
    } casi[] = {
        {"TipiVisita", testi(TipiVisita), 4, 3, u"Straordinaria"_qs},
        {"TipiVisita", testi(TipiVisita), 4, 0, QString()},
        {"MotiviVisitaPreventiva", testi(MotiviVisitaPreventiva), 2, 1, u"in fase preassuntiva"_qs},
        // The same reason is row 9 of one kind and row 7 of the other.
        {"MotiviVisitaPeriodica", testi(MotiviVisitaPeriodica), 10, 9,
         u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs},
        {"MotiviVisitaStraordinaria", testi(MotiviVisitaStraordinaria), 8, 7,
         u"ripresa lavoro dopo assenza per motivi di salute superiore ai 60 gg."_qs},
        {"MotiviVisitaStraordinaria", testi(MotiviVisitaStraordinaria), 8, 4, u"controllo cessazione inidoneità"_qs},
        {"TestiIdoneita", testi(TestiIdoneita), 12, 5, u"Temporanemente non idoneo (Inidoneo Temporaneamente)"_qs},
        {"TestiIdoneita", testi(TestiIdoneita), 12, 11, u"Sospensione del giudizio di idoneità"_qs},
        {"StatiDipendenteEsclusi", testi(StatiDipendenteEsclusi), 6, 5, u"CESSATO"_qs},
        {"TipiAutenticazioneEmail", testi(TipiAutenticazioneEmail), 3, 2, u"Autenticazione SASL"_qs},
        {"VersioniSsl", testi(VersioniSsl), 5, 4, u"TLS versione 1.2"_qs},
        {"GruppiOrdineStampa", testi(GruppiOrdineStampa), 2, 1, u"Visita Medica"_qs},
        {"TabelleStabilimento", testi(TabelleStabilimento), 2, 0, u"AZ_STABILIMENTI"_qs},
        {"TabelleReparto", testi(TabelleReparto), 6, 5, u"DIPENDENTI"_qs},
        {"TabelleDipendente", testi(TabelleDipendente), 6, 5, u"VISITE"_qs},
        {"TabelleVisita", testi(TabelleVisita), 33, 0, u"VISITE"_qs},
        {"TabelleVisita", testi(TabelleVisita), 33, 32, u"VIS_VM_DROGHE"_qs},
        {"TipiOperazioneSlave", testi(TipiOperazioneSlave), 4, 3, u"D"_qs},
        {"EsitiAllineamento", testi(EsitiAllineamento), 4, 3, u"W"_qs},
        {"TipiOperazioneGiornale", testi(TipiOperazioneGiornale), 29, 0, QString()},
        {"TipiOperazioneGiornale", testi(TipiOperazioneGiornale), 29, 1, u"Inserimento Azienda"_qs},
        {"TipiOperazioneGiornale", testi(TipiOperazioneGiornale), 29, 21,
         u"Esportazione aziende da Fisso a Portatile"_qs},
        {"TipiOperazioneGiornale", testi(TipiOperazioneGiornale), 29, 28, u"Cancellazione cartelle dipendente"_qs},
        {"TipiScadenza", testi(TipiScadenza), 11, 10, u"Controllo - Attività su Scadenze Visite"_qs},
        {"TipiStatistica", testi(TipiStatistica), 13, 0, u"Risultati delle Visite effettuate"_qs},
        {"TipiStatistica", testi(TipiStatistica), 13, 12, u"Visite per dottore"_qs},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 0, QString()},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 5, u"ANAMNESI INTERCOR"_qs},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 24, u"ESAMI"_qs},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 30, u"IDONEITA' DIPENDENTE"_qs},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 58, u"STRUTTURA SCHELETRIC"_qs},
        {"NomiTipiTabella", testi(NomiTipiTabella), 80, 79, u"ESAMI URINE / SANGUE"_qs},
    };
    // The table name goes into the trace and the index into the message, because several cases
    // share a table and neither alone identifies the failing one.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tabella);
        // This has to be an ASSERT: at() needs a valid index, and a table that has become too
        // short must end the test before the next line reads it.
        ASSERT_EQ(c.righe.size(), c.conta);
        EXPECT_EQ(c.righe.at(c.indice), c.testo) << c.indice;
    }
    // Every kind name fits TABELLA and names one kind only.
    const QStringList nomi = testi(NomiTipiTabella).mid(1);
    // Row 0 is blank and was cut off by mid(1), leaving 79 of the 80 rows. The limit of 20 is
    // reached exactly by names such as "STRUTTURA SCHELETRIC" (9 + 1 + 10), so a longer wording
    // cannot simply be put in.
    for (const QString &n : nomi)
        EXPECT_TRUE(!n.isEmpty() && n.size() <= 20) << n.toStdString();
    // The set merges equal names, so a size of 79 proves that no two of the 79 rows are the same.
    EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), 79);
}

TEST(Costanti, PeriodicitiesInStoredOrder)
{
    QStringList nomi;
    for (const TPeriodicita &p : ElencoPeriodicita)
        nomi << QString::fromUtf16(p.Descrizione);
    // One joined comparison fixes count, order and wording together. The order is not by length:
    // QUADRIMESTRALE, 4 months, stands at index 9, after QUINQUENNALE at index 8. Sorting the
    // table would therefore break it.
    EXPECT_EQ(nomi.join(u','),
              u"MENSILE,BIMESTRALE,TRIMESTRALE,SEMESTRALE,ANNUALE,BIENNALE,TRIENNALE,QUADRIENNALE,QUINQUENNALE,"
              "QUADRIMESTRALE,PENTAMESTRALE,EPTAMESTRALE,OTTAMESTRALE,ENNAMESTRALE,DECAMESTRALE,UNDECAMESTRALE,"
              "SESSENNALE,DECENNALE"_qs);
    // In these rows the days are nominal: 30 for a month, 365 for a year. So 4 months are 120
    // days, but 12 months are 365 and not 360, and 72 months are 6 * 365 = 2190. Giorni cannot be
    // had by multiplying Mesi by 30.
    struct Caso {
        size_t indice;
        int giorni, mesi;
        const char16_t *lettere;
    } casi[] = {{0, 30, 1, u"UNO"},      {4, 365, 12, u"DODICI"},        {5, 730, 24, u"VENTIQUATTRO"},
                {9, 120, 4, u"QUATTRO"}, {16, 2190, 72, u"SETTANTADUE"}, {17, 3650, 120, u"CENTOVENTI"}};
    for (const Caso &c : casi) {
        const TPeriodicita &p = ElencoPeriodicita[c.indice];
        EXPECT_EQ(p.Giorni, c.giorni) << c.indice;
        EXPECT_EQ(p.Mesi, c.mesi) << c.indice;
        // The views compare the characters; comparing the raw pointers would compare addresses.
        EXPECT_EQ(QStringView(p.MesiInLettere), QStringView(c.lettere)) << c.indice;
    }
}

TEST(Costanti, RiskListsAreIndexedByCode)
{
    // The code of a row equals its position, which is what lets a code be used directly as an
    // index. A new risk can go only at the end, or the codes after it no longer match.
    for (size_t i = 0; i < RischiAllegato3B.size(); ++i)
        EXPECT_EQ(RischiAllegato3B[i].Codice, int(i));
    for (size_t i = 0; i < RischiRsm.size(); ++i)
        EXPECT_EQ(RischiRsm[i].Codice, int(i));
    // The sizes include the blank row 0, so the codes with a text run from 1 to 26 here and from 1
    // to 86 in RischiRsm.
    EXPECT_EQ(RischiAllegato3B.size(), 27u);
    EXPECT_EQ(RischiRsm.size(), 87u);
    EXPECT_EQ(QStringView(RischiAllegato3B[0].Testo), u"");
    EXPECT_EQ(QStringView(RischiAllegato3B[12].Testo), u"[*ALL. 3B 2009*] RADIAZIONI IONIZZANTI");
    EXPECT_EQ(QStringView(RischiAllegato3B[26].Testo), u"INFRASUONI / ULTRASUONI");
    EXPECT_EQ(QStringView(RischiRsm[0].Testo), u"");
    EXPECT_EQ(QStringView(RischiRsm[1].Testo), u"01.01 - Piombo leghe e composti organici");
    // The tab after the dash belongs to the stored text; a comparison with a plain blank in its
    // place would fail.
    EXPECT_TRUE(QStringView(RischiRsm[47].Testo).startsWith(u"39.00 - \tIdrocarburi"));
    // The typographic apostrophe of the stored texts, not the plain one.
    for (size_t i : {49u, 81u, 86u}) {
        const QString t = QString::fromUtf16(RischiRsm[i].Testo);
        // Both halves are needed: a text with one apostrophe of each kind would pass the first
        // check alone.
        EXPECT_TRUE(t.contains(QChar(0x2019)) && !t.contains(u'\'')) << i;
    }
    EXPECT_EQ(QStringView(RischiRsm[86].Testo),
              u"77.00 - Attività che comportano l\u2019esposizione a Radiazioni Ionizzanti");
}

TEST(Costanti, SanMarinoReferenceParts)
{
    // Row 1 is "01.01 - Piombo leghe e composti organici". The first flag asks for the part before
    // the dash, the second for the part after it, and with all three set the whole row comes back.
    EXPECT_EQ(GetRiferimentoRischioDR(1, true, false, false), u"01.01"_qs);
    EXPECT_EQ(GetRiferimentoRischioDR(1, false, true, false), u"Piombo leghe e composti organici"_qs);
    EXPECT_EQ(GetRiferimentoRischioDR(1, true, true, true), u"01.01 - Piombo leghe e composti organici"_qs);
    // 0 is the blank row, 87 is one past the last index 86, and -1 lies below the table. Each must
    // give an empty string rather than a read outside the array.
    for (int classe : {0, 87, -1})
        EXPECT_TRUE(GetRiferimentoRischioDR(classe, true, true, true).isEmpty()) << classe;
    // A valid code with no part requested is empty too, so an empty result does not prove that the
    // code is unknown.
    EXPECT_TRUE(GetRiferimentoRischioDR(1, false, false, false).isEmpty());
}

TEST(Costanti, KeyedAndRecordTables)
{
    // Here the code is not the index, unlike in the risk lists: row 0 holds -1 and row 2 holds 1.
    EXPECT_EQ(AmbientiAudiometria[0].Codice, -1);
    EXPECT_EQ(QStringView(AmbientiAudiometria[1].Descrizione), u"Cabina silente");
    EXPECT_EQ(AmbientiAudiometria[2].Codice, 1);
    EXPECT_EQ(QStringView(StatiPreventivo[4].Chiave), u"N");
    EXPECT_EQ(QStringView(StatiPreventivo[4].Valore), u"Esito Negativo");
    EXPECT_EQ(QStringView(TipologieUltimoFile[2].Valore), u"Dipendente");

    // Rows up to index 6 are read below, so the size is settled first.
    ASSERT_EQ(DocumentiRichiestaEsami.size(), 7u);
    EXPECT_EQ(QStringView(DocumentiRichiestaEsami[4].FileWord), u"05 - ricerca anticorpi covid.doc");
    int profili = 0;
    for (const TTipoDocMorvella &d : DocumentiRichiestaEsami)
        profili += d.ProfiloEsami ? 1 : 0;
    // Five set flags out of seven rows, with rows 3 and 6 checked as unset, leave exactly rows 0,
    // 1, 2, 4 and 5 as set.
    EXPECT_EQ(profili, 5);
    EXPECT_FALSE(DocumentiRichiestaEsami[3].ProfiloEsami);
    EXPECT_FALSE(DocumentiRichiestaEsami[6].ProfiloEsami);

    ASSERT_EQ(StampeVeloci.size(), 25u);
    EXPECT_EQ(QStringView(StampeVeloci[0].Descrizione), u"");
    EXPECT_EQ(StampeVeloci[0].Categorie, 0u);
    // Starts at 1 because row 0 is the blank entry, with no description and no category.
    for (size_t i = 1; i < StampeVeloci.size(); ++i) {
        EXPECT_EQ(StampeVeloci[i].Quantita, 1) << i;
        EXPECT_EQ(QStringView(StampeVeloci[i].Testo2), u"") << i;
    }
    EXPECT_EQ(QStringView(StampeVeloci[6].FileReport), u"informativa GDPR 2016 679 per dipendenti.fr3");
    // Categorie is a bit mask, one bit for each category number, so an entry can belong to
    // several. Row 5 has bits 6 and 13: 64 + 8192 = 8256. Membership has to be tested with &, not
    // with ==.
    EXPECT_EQ(StampeVeloci[3].Categorie, 1u << 1);
    EXPECT_EQ(StampeVeloci[5].Categorie, (1u << 6) | (1u << 13));
    EXPECT_EQ(StampeVeloci[10].Categorie, (1u << 6) | (1u << 27));
    EXPECT_EQ(QStringView(StampeVeloci[24].Descrizione), u"Cartella sanitaria 3");
}
