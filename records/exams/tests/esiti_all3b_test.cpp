/*
 * Exercises the outcome record of one visit against table VIS_ESITI_A3B: what it writes, what a
 * list loads back, its XML form, its merge and the filter on positives. The fixture's Nuovo builds
 * an unsaved record and Carica reads one back through a list, so the storage test covers both
 * directions. Rows put in with plain SQL supply column values that the record's own writer is not
 * seen to produce, such as NULL. The XML and merge tests work on records in memory and save
 * nothing.
 */
#include "records/exams/vis_esiti_all3b.h"

#include "records/exams/tests/stampaesami.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/salvataggioditest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class EsitiAll3b : public test::ProvaSuArchivio
{
protected:
    // The defaults 80 and 5 reappear as literals in the expected column values and in the LeggiXML
    // calls, so changing them here breaks those tests.
    std::unique_ptr<TR_Vis_Esiti_All3b> Nuovo(int visita = 80, int azienda = 5)
    {
        auto r = std::make_unique<TR_Vis_Esiti_All3b>(tstrInsert, db());
        r->SetCOD_VIS(visita);
        r->SetCOD_AZI(azienda);
        return r;
    }
    // The list belongs to the caller and outlives this call, so the returned record can be read
    // while its list still exists. A failed load gives nullptr, which the caller has to check
    // first.
    TR_Vis_Esiti_All3b *Carica(TRL_Vis_Esiti_All3b &lista, int visita)
    {
        TFiltroVisita f;
        f.SetCodice(visita);
        return lista.CaricaPerVisita(f, true) ? lista.GetCorrente() : nullptr;
    }
};

TEST_F(EsitiAll3b, NoDateIsStoredAsTheZeroDateAndLoadsAsNoDate)
{
    auto r = Nuovo();
    // An unset date goes to the database as 12/30/1899 and an unset answer as empty text, never as
    // NULL.
    EXPECT_EQ(test::ValoriScritti(*r),
              QStringList({u"COD_VIS=80"_qs, u"COD_AZI=5"_qs, u"DRO_DAT_LAB='12/30/1899'"_qs, u"DRO_LABORAT=''"_qs,
                           u"DRO_ESITO=''"_qs, u"ALC_MAN_NID=''"_qs, u"DRO_INV_SERT=''"_qs, u"ALC_INV_CETO=''"_qs,
                           u"DRO_CON_DIP=''"_qs, u"ALC_CON_DIP=''"_qs}));
    ASSERT_TRUE(SalvaRecord(r.get(), false, false)) << r->GetUltimoErrore().toStdString();
    // Row 81 holds a NULL date and the codes 'X' and 's', which the load must turn into the same
    // values as the empty row 80.
    t.Esegui(u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_DAT_LAB, DRO_ESITO, DRO_INV_SERT)"
             " VALUES (81, 5, NULL, 'X', 's');"_qs);
    TRL_Vis_Esiti_All3b lista(db());
    for (int visita : {80, 81}) {
        TR_Vis_Esiti_All3b *letto = Carica(lista, visita);
        ASSERT_NE(letto, nullptr);
        EXPECT_TRUE(IsDataZero(letto->GetDRO_DAT_LAB())) << visita;
        EXPECT_EQ(letto->GetDRO_ESITO(), 0);
        EXPECT_EQ(letto->GetDRO_INV_SERT(), 0);
    }
}

TEST_F(EsitiAll3b, XmlDatesRoundTripAndTheZeroDateReadsAsNone)
{
    auto r = Nuovo();
    // Day 15 cannot be a month, so a swap of day and month shows: the column gets 03/15/2016, the
    // XML 15/03/2016.
    r->SetDRO_DAT_LAB(QDate(2016, 3, 15));
    r->SetDRO_ESITO(1);
    r->SetDRO_INV_SERT(1);
    EXPECT_TRUE(test::ValoriScritti(*r).contains(u"DRO_DAT_LAB='03/15/2016'"_qs));
    EXPECT_TRUE(test::ValoriScritti(*r).contains(u"DRO_ESITO='P'"_qs));
    pugi::xml_document doc;
    pugi::xml_node nodo = doc.append_child("esitoAllegato3b");
    r->ScriviXML(nodo);
    // Fields left empty still get their element: DroLab is listed although no laboratory was set.
    EXPECT_EQ(test::NomiFigli(nodo), QStringList({u"DroDatLab"_qs, u"DroLab"_qs, u"DroEsito"_qs, u"AlcManNonIdo"_qs,
                                 u"DroInviatoSert"_qs, u"AlcolInviatoCentroTox"_qs, u"DroConfermataDipendenza"_qs,
                                 u"AlcolConfermataDipendenza"_qs}));
    EXPECT_STREQ(nodo.child_value("DroDatLab"), "15/03/2016");
    EXPECT_STREQ(nodo.child_value("DroEsito"), "P");
    // The node carries neither code, so both are passed in, company before visit, the reverse of
    // Nuovo.
    auto letto = TR_Vis_Esiti_All3b::LeggiXML(nodo, 5, 80, db());
    EXPECT_EQ(letto->GetDRO_DAT_LAB(), QDate(2016, 3, 15));
    EXPECT_EQ(test::ValoriScritti(*letto), test::ValoriScritti(*r));

    r->SetDRO_DAT_LAB(QDate());
    pugi::xml_node zero = doc.append_child("esitoAllegato3b");
    r->ScriviXML(zero);
    EXPECT_STREQ(zero.child_value("DroDatLab"), "30/12/1899");
    // Each text replaces the previous one in the same node. The zero date, an empty element, a day
    // that does not exist and a plain word must all load as no date.
    for (const char *testo : {"30/12/1899", "", "31/02/2016", "ieri"}) {
        zero.child("DroDatLab").text().set(testo);
        EXPECT_TRUE(IsDataZero(TR_Vis_Esiti_All3b::LeggiXML(zero, 5, 80, db())->GetDRO_DAT_LAB())) << testo;
    }
}

TEST_F(EsitiAll3b, MergeLogsTheReferral)
{
    auto memorizzato = Nuovo();
    auto importato = Nuovo();
    importato->SetDRO_INV_SERT(1);
    QStringList log;
    // Both records come from Nuovo and differ in one field, hence a result of 2 for a change and
    // exactly one line.
    EXPECT_EQ(memorizzato->ConfrontaImportazione(*importato, &log), 2);
    EXPECT_EQ(log, QStringList{u"Visita - All. 3b - Droga Inviato Sert modificata"_qs});
    EXPECT_EQ(memorizzato->GetDRO_INV_SERT(), 1);
}

TEST_F(EsitiAll3b, PositivesAreADrugPositiveOrAnAlcoholUnfitness)
{
    // Visit 1 qualifies by its drug result, visit 2 by a non-empty ALC_MAN_NID. Visits 3 and 4
    // show that empty text and NULL both count as no unfitness, and visit 5 is a positive of
    // another company.
    t.Esegui(u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (1, 5, 'P', '');"
             "INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (2, 5, 'N', 'guida mezzi');"
             "INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (3, 5, 'N', '');"
             "INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (4, 5, 'N', NULL);"
             "INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, ALC_MAN_NID) VALUES (5, 6, 'P', NULL);"_qs);
    // Sorting keeps the expectations independent of the order in which rows are loaded.
    const auto visite = [](TRL_Vis_Esiti_All3b &lista) {
        QList<int> codici;
        for (int i = 0; i < lista.Conta(); ++i)
            codici << lista.Elemento(i)->GetCOD_VIS();
        std::sort(codici.begin(), codici.end());
        return codici;
    };
    TRL_Vis_Esiti_All3b lista(db());
    TFiltro_Esiti_All_3B f;
    f.SetCOD_AZI(5);
    f.SetSoloPositivi(true);
    ASSERT_TRUE(lista.CaricaPositivi(f, false)) << lista.GetUltimoErrore().toStdString();
    EXPECT_EQ(visite(lista), QList<int>({1, 2}));
    EXPECT_EQ(lista.Elemento(0)->GetCOD_AZI(), 5);

    // Company 0 lifts the company restriction, so visit 5 joins in. The list is reused, and three
    // codes rather than five show that a load replaces the earlier rows.
    f.SetCOD_AZI(0);
    ASSERT_TRUE(lista.CaricaPositivi(f, false));
    EXPECT_EQ(visite(lista), QList<int>({1, 2, 5}));
    f.SetSoloPositivi(false);
    ASSERT_TRUE(lista.CaricaPositivi(f, false));
    EXPECT_EQ(lista.Conta(), 5);
    // The same filter has just loaded five rows, yet with true as second argument the call reports
    // failure.
    EXPECT_FALSE(lista.CaricaPositivi(f, true));
}

} // namespace
