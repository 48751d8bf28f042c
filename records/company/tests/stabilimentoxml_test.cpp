/*
 * Exports sites to XML, with or without their departments, reads them back and merges them into
 * stored records, and checks which departments a portable copy takes as changed. SetUp fills the
 * database and keeps the created codes in codici; scrivi() loads a site through sito() and appends
 * it to the shared doc. Tests alter the tables between two exports and compare the returned nodes,
 * so their statements depend on the order they stand in. Errors gather in a list that the caller
 * passes in.
 */
#include "records/company/esportazionexml.h"
#include "records/company/stabilimento.h"
#include "records/company/tests/aziendacompleta.h"
#include "tests/support/attese.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Gives the names in document order. pugixml returns a null node for a missing child, and
// iterating over that yields nothing, so a site without <reparti> and one with an empty <reparti>
// both give an empty list.
QStringList NomiReparti(const pugi::xml_node &stabilimento)
{
    QStringList nomi;
    for (pugi::xml_node r : stabilimento.child("reparti").children("reparto"))
        nomi << QString::fromUtf8(r.child_value("nome"));
    return nomi;
}

class StabilimentiXml : public test::ProvaAziende
{
protected:
    void SetUp() override { codici = test::CreaAziendaCompleta(t, db()); }

    // Loads by code alone and copies the first match into a record of its own, since the list and
    // its elements end with this call. Gives nullptr when the load fails.
    std::unique_ptr<TR_Azi_Stabilimento> sito(int codice)
    {
        TFiltroAziendaStabilimento filtro;
        filtro.SetCOD_STA(codice);
        TRL_Azi_Stabilimento lista(db());
        if (!lista.Carica(filtro, true))
            return nullptr;
        // Created for update, so that a later SalvaRecord changes the stored row, as the merge
        // test does.
        auto s = std::make_unique<TR_Azi_Stabilimento>(tstrUpdate, db());
        s->CreaCopia(*lista.Elemento(0));
        s->SetCOD_STA(codice);
        return s;
    }
    // The element is appended before the site is looked up: an unknown code gives back an empty
    // <stabilimento>. New errors go after those already in errori.
    pugi::xml_node scrivi(int codice, const OpzioniScritturaXML &opzioni, QStringList &errori)
    {
        pugi::xml_node e = doc.append_child("stabilimento");
        if (std::unique_ptr<TR_Azi_Stabilimento> s = sito(codice))
            s->ScriviXML(e, opzioni, errori);
        return e;
    }

    test::AziendaCompleta codici;
    // Owns the nodes that scrivi() returns; an xml_node is a mere handle and is valid as long as
    // the document holds its element.
    pugi::xml_document doc;
};

TEST_F(StabilimentiXml, SiteWithItsDepartments)
{
    QStringList errori;
    QStringList log;
    test::GrigliaDiProva griglia;
    OpzioniScritturaXML opzioni;
    opzioni.log = &log;
    opzioni.griglia = &griglia;
    pugi::xml_node solo = scrivi(codici.magazzino, opzioni, errori);
    // Without conReparti there are just the site's own seven fields and no <reparti> at all.
    EXPECT_EQ(test::FigliXML(solo),
              (QStringList{u"codice"_qs, u"desStab"_qs, u"comStab"_qs, u"proStab"_qs, u"capStab"_qs, u"indStab"_qs,
                           u"telStab"_qs}));
    EXPECT_EQ(QString::fromUtf8(solo.child_value("codice")), QString::number(codici.magazzino));
    EXPECT_STREQ(solo.child_value("comStab"), "SANTARCANGELO");
    EXPECT_STREQ(solo.child_value("indStab"), "Via dell'Industria 4");
    EXPECT_EQ(log, QStringList{u"Stabilimento Magazzino esportazione => OK"_qs});
    EXPECT_EQ(griglia.righe, (QStringList{u"esito Stabilimento Magazzino esportazione OK"_qs, u"riga"_qs}));

    // Site codes repeat across companies: a department of another company on a site of
    // this code is not this site's.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (0, 2, 'Altrui', "_qs
             + QString::number(codici.magazzino) + u')');
    opzioni.conReparti = true;
    pugi::xml_node con = scrivi(codici.magazzino, opzioni, errori);
    EXPECT_EQ(test::FigliXML(con).last(), u"reparti"_qs);
    EXPECT_EQ(NomiReparti(con), (QStringList{u"Produzione"_qs, u"Spedizioni"_qs}));
    // Departments are written with their job roles.
    EXPECT_TRUE(con.child("reparti").child("reparto").child("mansione"));
    // The list of codes narrows the export but does not widen it: amministrazione is selected too,
    // yet it is not among this site's departments and stays out.
    opzioni.reparti = {codici.spedizioni, codici.amministrazione};
    EXPECT_EQ(NomiReparti(scrivi(codici.magazzino, opzioni, errori)), QStringList{u"Spedizioni"_qs});
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();

    // A site without departments has an empty list.
    const int vuoto = test::SitoDellAzienda(db(), codici.azienda, u"Deposito"_qs, u"RIMINI"_qs);
    // The element <reparti> is there because conReparti is set, even with nothing to put in it.
    pugi::xml_node senza = scrivi(vuoto, opzioni, errori);
    ASSERT_TRUE(senza.child("reparti"));
    EXPECT_FALSE(senza.child("reparti").first_child());
}

// A later visit of company 2's employee of the same code does not mark company 1's
// department changed.
TEST_F(StabilimentiXml, AnotherCompanysVisitOfTheSameCodeChangesNoDepartment)
{
    // Employee 500 of company 1 was changed on 10 March, before the export of the 11th. The visit
    // of the 12th is later but carries company 2, so matching visits by employee code alone would
    // wrongly answer true.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/11/2024', '18:00:00:000');\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, LAST_MODIFIED) VALUES (500, 1, "_qs
             + QString::number(codici.spedizioni)
             + u", 'ROSSI', '03/10/2024');\n"
               "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, LAST_MODIFIED) VALUES (0, 500, 2, '03/12/2024')"_qs);
    EXPECT_FALSE(RepartoConDipendentiModificati(codici.spedizioni, db()));
}

TEST_F(StabilimentiXml, PortableCopyWritesOnlyWhatChangedSinceTheLastExport)
{
    // With OFFLINE at 'S' the export of departments is limited to changes; the tests above write
    // unstamped ones as well.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    QStringList errori;
    OpzioniScritturaXML opzioni;
    opzioni.conReparti = true;
    // Nothing ever exported, nothing stamped: nothing to write.
    EXPECT_FALSE(RepartoConDipendentiModificati(codici.produzione, db()));
    EXPECT_TRUE(NomiReparti(scrivi(codici.magazzino, opzioni, errori)).isEmpty());

    // A stamped department is written with its stamp.
    t.Esegui(u"UPDATE REPARTI SET LAST_MODIFIED = '03/10/2024', LAST_MODIFIED_HOUR = '09:00:00:000'"
             " WHERE COD_REP = "_qs
             + QString::number(codici.produzione));
    pugi::xml_node e = scrivi(codici.magazzino, opzioni, errori);
    EXPECT_EQ(NomiReparti(e), QStringList{u"Produzione"_qs});
    EXPECT_STREQ(e.child("reparti").child("reparto").child_value("lastModifiedOffLine"), "10/03/2024");

    // After an export only later changes count; an employee stamped on the day of the
    // export, or one of his visits, brings his department.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/11/2024', '18:00:00:000')"_qs);
    // The stamp of 10 March, 09:00 lies before the export of 11 March, 18:00, so Produzione drops
    // out again.
    EXPECT_TRUE(NomiReparti(scrivi(codici.magazzino, opzioni, errori)).isEmpty());
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, LAST_MODIFIED) VALUES (500, 1, "_qs
             + QString::number(codici.spedizioni) + u", 'ROSSI', '03/11/2024')"_qs);
    EXPECT_TRUE(RepartoConDipendentiModificati(codici.spedizioni, db()));
    EXPECT_EQ(NomiReparti(scrivi(codici.magazzino, opzioni, errori)), QStringList{u"Spedizioni"_qs});
    // Moves the employee back before the export, so that the visit added next is the sole reason
    // for a change.
    t.Esegui(u"UPDATE DIPENDENTI SET LAST_MODIFIED = '03/10/2024' WHERE COD_DIP = 500"_qs);
    EXPECT_FALSE(RepartoConDipendentiModificati(codici.spedizioni, db()));
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, LAST_MODIFIED) VALUES (0, 500, 1, '03/12/2024')"_qs);
    EXPECT_TRUE(RepartoConDipendentiModificati(codici.spedizioni, db()));
    // The visit counts for the department of its employee and not for the others of the site.
    EXPECT_FALSE(RepartoConDipendentiModificati(codici.produzione, db()));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();

    // Changes that cannot be read count as changes: the export leaves nothing out.
    Database chiuso;
    // The export time is passed in, so what fails on the database that was never opened is the
    // reading of the changes themselves.
    const QDateTime esportazione(QDate(2024, 3, 11), QTime(18, 0));
    EXPECT_TRUE(RepartoConDipendentiModificati(codici.produzione, esportazione, &chiuso));
    EXPECT_TRUE(VisiteDipendenteModificateDopoEsportazione(500, esportazione, &chiuso));
}

TEST_F(StabilimentiXml, ALastExportThatCannotBeReadStopsTheExportOfChanges)
{
    // Stamped departments would be written if EXPORT were merely empty, as the test above shows.
    // With the table dropped the date is unknown, and the site reports one error instead of
    // guessing.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S';\n"
             u"UPDATE REPARTI SET LAST_MODIFIED = '03/10/2024', LAST_MODIFIED_HOUR = '09:00:00:000';\n"
             u"DROP TABLE EXPORT;\n"_qs);
    QStringList errori;
    OpzioniScritturaXML opzioni;
    opzioni.conReparti = true;
    EXPECT_TRUE(NomiReparti(scrivi(codici.magazzino, opzioni, errori)).isEmpty());
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Stabilimento \"Magazzino\""_qs)) << errori[0].toStdString();
    EXPECT_TRUE(errori[0].contains(u"Impossibile leggere la tabella EXPORT"_qs)) << errori[0].toStdString();
    // Asked alone, a department whose changes cannot be dated counts as changed.
    EXPECT_TRUE(RepartoConDipendentiModificati(codici.produzione, db()));
}

TEST_F(StabilimentiXml, ReadAndMerge)
{
    QStringList errori;
    pugi::xml_node e = scrivi(codici.sede, {}, errori);
    // The company comes from the argument, not from the XML. The last argument decides whether
    // <codice> is taken over: with false the code stays 0, ready for an insert.
    const std::unique_ptr<TR_Azi_Stabilimento> letto = TR_Azi_Stabilimento::LeggiXML(e, 7, db(), false);
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_STA(), 0);
    EXPECT_EQ(letto->GetCOD_AZI(), 7);
    EXPECT_EQ(letto->GetDES_STA(), u"Sede"_qs);
    EXPECT_EQ(letto->GetTEL_STA(), u"0541 777"_qs);
    EXPECT_EQ(TR_Azi_Stabilimento::LeggiXML(e, 7, db(), true)->GetCOD_STA(), codici.sede);
    pugi::xml_node storto = doc.append_child("stabilimento");
    // A digit one and a letter O: the text is no number as a whole, so it gives 0 and not 1.
    storto.append_child("codice").text().set("1O");
    EXPECT_EQ(TR_Azi_Stabilimento::LeggiXML(storto, 7, db(), true)->GetCOD_STA(), 0);
    EXPECT_TRUE(TR_Azi_Stabilimento::LeggiXML(storto, 7, db(), true)->GetCOM_STA().isEmpty());

    std::unique_ptr<TR_Azi_Stabilimento> memorizzato = sito(codici.sede);
    ASSERT_NE(memorizzato, nullptr);
    letto->SetCOD_STA(99); // codes are not compared
    // 1 means that nothing differs, 2 that at least one field did and was copied into the first
    // record. The log may be null.
    EXPECT_EQ(TR_Azi_Stabilimento::ConfrontaImportazione(*memorizzato, *letto, nullptr), 1);
    letto->SetCOM_STA(u"Rimini"_qs);
    QStringList log;
    EXPECT_EQ(TR_Azi_Stabilimento::ConfrontaImportazione(*memorizzato, *letto, &log), 2);
    EXPECT_EQ(log, QStringList{u"Stabilimento - Comune modificato"_qs});
    EXPECT_EQ(memorizzato->GetCOM_STA(), u"Rimini"_qs);
    TR_Azi_Stabilimento tutto(tstrInsert, db());
    // Gives the six compared fields one value that differs from the stored ones, so each must log
    // its own line. The result is still 2: it is no count of changes.
    for (auto set :
         {&TR_Azi_Stabilimento::SetDES_STA, &TR_Azi_Stabilimento::SetCOM_STA, &TR_Azi_Stabilimento::SetPRO_STA,
          &TR_Azi_Stabilimento::SetCAP_STA, &TR_Azi_Stabilimento::SetIND_STA, &TR_Azi_Stabilimento::SetTEL_STA})
        (tutto.*set)(u"FC"_qs);
    log.clear();
    EXPECT_EQ(TR_Azi_Stabilimento::ConfrontaImportazione(*memorizzato, tutto, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Stabilimento - Descrizione modificata"_qs, u"Stabilimento - Comune modificato"_qs,
                           u"Stabilimento - Provincia modificata"_qs, u"Stabilimento - CAP modificato"_qs,
                           u"Stabilimento - Indirizzo modificato"_qs, u"Stabilimento - Telefono modificato"_qs}));
    EXPECT_EQ(memorizzato->GetCOD_STA(), codici.sede);
    // The merge changes the record in memory; the row follows with this save.
    VORKAN_ASSERT_OK(SalvaRecord(memorizzato.get(), false, false), memorizzato);
    EXPECT_EQ(
        t.Scalare(u"SELECT TEL_STA FROM AZ_STABILIMENTI WHERE COD_STA = "_qs + QString::number(codici.sede)).toString(),
        u"FC"_qs);
}

// The computed column casts 'x' to an integer, which fails when a row is fetched. The departments
// thus break off after the site's own fields are written.
TEST_F(StabilimentiXml, AFailureIsReportedAndWhatWasWrittenStays)
{
    // Departments that cannot be read.
    t.Esegui(u"ALTER TABLE REPARTI ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    // An earlier error is put in first to show that the export adds to the list and does not clear
    // it.
    QStringList errori{u"errore di prima"_qs};
    QStringList log;
    OpzioniScritturaXML opzioni;
    opzioni.conReparti = true;
    opzioni.log = &log;
    pugi::xml_node e = scrivi(codici.magazzino, opzioni, errori);
    ASSERT_EQ(errori.size(), 2);
    EXPECT_TRUE(errori.last().startsWith(u"Stabilimento \"Magazzino\" occorso il seguente errore: "_qs))
        << errori.last().toStdString();
    // The seven fields of the site and an empty <reparti>.
    EXPECT_EQ(test::FigliXML(e).size(), 8);
    EXPECT_FALSE(e.child("reparti").first_child());
    // The log speaks for the site's own fields; the failed departments show up in errori alone.
    EXPECT_EQ(log, QStringList{u"Stabilimento Magazzino esportazione => OK"_qs});
}

} // namespace
