/*
 * Tests the dated history rows of an employee: which row is valid on a day, saving and deleting,
 * the XML exchange between archives, merging and the split of the address. The XML carries
 * descriptions instead of codes, so an import has to find the codes again in the receiving archive
 * and may have to add entries there. The merge works on two records in memory, returning 1 when
 * nothing differs and 2 when the stored record was changed. The address test needs no archive at
 * all.
 */
#include "records/company/colonnexml.h"
#include "records/company/dipstorico.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Adds a writer and a reader of history rows to the shared fixture, whose code tables supply the
// job roles 1 MAGAZZINIERE, 2 CARRELLISTA and 3 IMPIEGATO used below.
class StoricoDipendente : public test::ProvaAziende
{
protected:
    // Saves one row for the employee, always in company 1. The town contains an apostrophe, so
    // each insert also passes a quote through to the database.
    void riga(int dip, const QDate &data, int mansione = 1)
    {
        TR_Dip_Storico s(tstrInsert, db());
        s.SetCOD_DIP(dip);
        s.SetCOD_AZI(1);
        s.SetDAT_STO(data);
        s.SetMANSION(mansione);
        s.SetCOM_DIP(u"Sant'Agata"_qs);
        VORKAN_ASSERT_OK(SalvaRecord(&s, false, false), s);
    }
    // Returns the days in the order the list gives them, without sorting, so that callers can
    // check that order. A load that answers false yields an empty list.
    QList<QDate> date(const TFiltroDipendente &filtro)
    {
        TRL_Dip_Storico lista(db());
        QList<QDate> d;
        if (lista.Carica(filtro, false)) {
            for (int i = 0; i < lista.Conta(); ++i)
                d << lista.Elemento(i)->GetDAT_STO();
        }
        return d;
    }
};

TEST_F(StoricoDipendente, RowValidAtADay)
{
    riga(1, QDate(2015, 1, 1));
    riga(1, QDate(2018, 6, 1));
    riga(1, QDate(2021, 1, 1));
    riga(2, QDate(2010, 1, 1));
    TFiltroDipendente f;
    f.SetCodice(1);
    // Without a validity day the whole history of the employee comes back, newest first, and the
    // row of employee 2 stays out.
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2021, 1, 1), QDate(2018, 6, 1), QDate(2015, 1, 1)}));
    // The valid row is the latest one dated on or before the day: 15 March 2019 falls back to 1
    // June 2018, a row counts from its own day, and the day before the first row has none.
    const struct {
        QDate validita;
        QList<QDate> attese;
    } casi[] = {
        {QDate(2019, 3, 15), {QDate(2018, 6, 1)}},
        {QDate(2018, 6, 1), {QDate(2018, 6, 1)}},
        {QDate(2014, 12, 31), {}},
    };
    for (const auto &c : casi) {
        f.SetDataValidita(c.validita);
        EXPECT_EQ(date(f), c.attese) << c.validita.toString().toStdString();
    }
    // Both the exact day and the validity day apply.
    f.SetDataValidita(QDate(2019, 3, 15));
    // The row valid on 15 March 2019 is that of 1 June 2018, so asking for the 2015 row as well
    // leaves nothing.
    f.SetDAT_STO(QDate(2015, 1, 1));
    EXPECT_TRUE(date(f).isEmpty());
    // Every employee's valid row at once.
    TFiltroDipendente tutti;
    // Employee 1 already has a row of 2015 and employee 2 one of 2010; the rows of 2018 and 2021
    // begin after the chosen day. The choice is therefore made for each employee separately.
    tutti.SetDataValidita(QDate(2016, 1, 1));
    EXPECT_EQ(date(tutti), (QList<QDate>{QDate(2015, 1, 1), QDate(2010, 1, 1)}));
}

TEST_F(StoricoDipendente, ZeroDatesKeysAndJobRoleNames)
{
    riga(1, QDate(2020, 1, 1));
    // Dates left unset are stored as 30 December 1899, not as null. Reading must turn that day
    // back into an invalid date, which is checked after the load below.
    EXPECT_EQ(
        t.Scalare(u"SELECT COUNT(*) FROM DIP_STORICO WHERE DOC_DT_RIL = '12/30/1899' AND DOC_DT_SCAD = '12/30/1899'"_qs)
            .toInt(),
        1);
    TRL_Dip_Storico lista(db());
    TFiltroDipendente f;
    f.SetCodice(1);
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Dip_Storico *s = lista.GetCorrente();
    EXPECT_FALSE(s->GetDOC_DT_RIL().isValid());
    EXPECT_EQ(s->GetCOM_DIP(), u"Sant'Agata"_qs);
    EXPECT_EQ(s->GetMANSION(), 1);
    // The second additional role is set while the first is still empty: the empty one is skipped
    // without leaving a stray comma. Once the first is filled it takes its place in the middle, so
    // the order follows the columns and not the calls.
    s->SetMANSION2(3);
    EXPECT_EQ(s->GetDescrizioniMansioni(), u"MAGAZZINIERE, IMPIEGATO"_qs);
    s->SetMANSION1(2);
    EXPECT_EQ(s->GetDescrizioniMansioni(), u"MAGAZZINIERE, CARRELLISTA, IMPIEGATO"_qs);

    // Changing the day of a loaded row moves it.
    s->SetDAT_STO(QDate(2020, 2, 1));
    // The phone number keeps 15 characters. Here the cut is checked in the stored column, after
    // the save.
    s->SetTELEFON(u"333 1234567 e oltre"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(s, false, false), s);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_STO FROM DIP_STORICO"_qs).toDate(), QDate(2020, 2, 1));
    EXPECT_EQ(t.Scalare(u"SELECT TELEFON FROM DIP_STORICO"_qs).toString(), u"333 1234567 e o"_qs);

    TFiltroDipStorico cerca;
    cerca.SetCOD_DIP(1);
    cerca.SetCOD_AZI(1);
    cerca.SetDAT_STO(QDate(2020, 2, 1));
    // The search compares employee, company and day with the loaded records and returns the list's
    // own object, not a copy. It finds the new day because the record was changed in place;
    // another company gives a null pointer.
    EXPECT_EQ(lista.Cerca(cerca), s);
    cerca.SetCOD_AZI(2);
    EXPECT_EQ(lista.Cerca(cerca), nullptr);

    // A filter without criteria is refused, since it would otherwise delete the history of every
    // employee. With the employee set, the same call removes the row.
    EXPECT_FALSE(lista.EliminaPerFiltro(TFiltroDipendente()));
    EXPECT_EQ(t.Conta(u"DIP_STORICO"_qs), 1);
    EXPECT_TRUE(lista.EliminaPerFiltro(f));
    EXPECT_EQ(t.Conta(u"DIP_STORICO"_qs), 0);
}

TEST_F(StoricoDipendente, HistoryXml)
{
    // The record is never saved: the export works from the values in memory and uses the archive
    // to turn codes into descriptions.
    TR_Dip_Storico s(tstrInsert, db());
    s.SetDAT_STO(QDate(2022, 3, 4));
    s.SetCOM_DIP(u"Rimini"_qs);
    s.SetIND_DIP(u"Via Tiberio 5"_qs);
    s.SetSTA_CIV(1);
    s.SetTIP_DOC(99); // not in the code table
    s.SetMANSION(2);
    s.SetEMAIL(u"mario@example.it"_qs);
    s.SetDOC_DT_SCAD(QDate(2030, 12, 31));
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("dipendenteStorico");
    s.EsportaXML(e);

    QStringList nomi;
    for (pugi::xml_node c : e.children())
        nomi << QString::fromUtf8(c.name());
    // Only eight columns were set, yet all 29 elements are written, so unset columns still appear
    // in the XML.
    EXPECT_EQ(nomi.size(), 29);
    EXPECT_EQ(nomi.first(), u"dataStorico"_qs);
    EXPECT_EQ(nomi.last(), u"docDataScadenza"_qs);
    // pugixml returns an empty text for a missing element too, so an empty answer here does not
    // prove that the element exists.
    auto testo = [&](const char *nome) { return QString::fromUtf8(e.child(nome).text().get()); };
    EXPECT_EQ(testo("dataStorico"), u"04/03/2022"_qs);
    EXPECT_EQ(testo("comuneResidenza"), u"Rimini"_qs);
    EXPECT_EQ(testo("indirizzo"), u"Via Tiberio 5"_qs);
    EXPECT_EQ(testo("statoCivile"), u"CELIBE"_qs);
    // A code without an entry is exported as an empty text; the number 99 itself is not passed on.
    EXPECT_EQ(testo("tipoDocumento"), u""_qs);
    EXPECT_EQ(testo("mansione"), u"CARRELLISTA"_qs);
    EXPECT_EQ(testo("emailMedicoCurante"), u"mario@example.it"_qs);
    // An unset date is written out as the stored zero day, and the import has to recognise it as
    // no date.
    EXPECT_EQ(testo("docDataRilascio"), u"30/12/1899"_qs);
    EXPECT_EQ(testo("docDataScadenza"), u"31/12/2030"_qs);
}

// The history travels the same in every locale.
using StoricoDipendenteXml = test::InOgniLocale<StoricoDipendente>;
VORKAN_IN_OGNI_LOCALE(StoricoDipendenteXml);

// Exports a row from one archive and reads it into a second one whose codes differ, then imports
// the same XML again to check that no entry is doubled.
TEST_P(StoricoDipendenteXml, ReadIntoAnotherArchive)
{
    TR_Dip_Storico s(tstrInsert, db());
    s.SetDAT_STO(QDate(2022, 3, 4));
    s.SetCOM_DIP(u"Rimini"_qs);
    s.SetMED_CUR(u"Dott. Bianchi"_qs);
    s.SetSTA_CIV(7); // not in the code table
    s.SetTIP_DOC(1);
    s.SetMANSION(2);
    s.SetMANSION2(3);
    s.SetDOC_RIL_DA(u"Comune di Rimini"_qs);
    CacheVoci cache(db());
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("dipendenteStorico");
    s.EsportaXML(e, &cache);
    EXPECT_STREQ(e.child_value("statoCivile"), "");
    EXPECT_STREQ(e.child_value("mansione"), "CARRELLISTA");
    EXPECT_STREQ(e.child_value("docDataRilascio"), "30/12/1899");

    // The other archive knows the document kind under another code and no job roles.
    test::ArchivioDiTest altro;
    // CARTA IDENTITA has code 4 here, while the exported row used code 1 for it, so only a match
    // by description can give the right result.
    altro.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)"
                 " VALUES (201, 'TIPO DOCUMENTI', 4, 'CARTA IDENTITA', 'S')"_qs);
    CacheCodici codici;
    const std::unique_ptr<TR_Dip_Storico> letto = TR_Dip_Storico::ImportaXML(e, 8, &altro.db(), 40, &codici);
    VORKAN_ASSERT_OK(letto->GetUltimoErrore().isEmpty(), letto);
    // The import returns a record ready for insert but does not save it; that is left to the
    // caller. Company 8 and employee 40 come from the arguments, not from the XML.
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    EXPECT_EQ(letto->GetCOD_AZI(), 8);
    EXPECT_EQ(letto->GetCOD_DIP(), 40);
    EXPECT_EQ(letto->GetDAT_STO(), QDate(2022, 3, 4));
    EXPECT_FALSE(letto->GetDOC_DT_RIL().isValid());
    EXPECT_FALSE(letto->GetDOC_DT_SCAD().isValid());
    // The marital status travelled as an empty text, which reads back as code 0, that is no
    // choice.
    EXPECT_EQ(letto->GetSTA_CIV(), 0);
    EXPECT_EQ(letto->GetTIP_DOC(), 4);
    EXPECT_EQ(letto->GetMANSION1(), 0);
    EXPECT_EQ(letto->GetMED_CUR(), u"Dott. Bianchi"_qs);
    EXPECT_EQ(letto->GetDOC_RIL_DA(), u"Comune di Rimini"_qs);
    const int carrellista = letto->GetMANSION();
    // Unlike the history row, the missing job role is written during the import: its entry is
    // already in the table before the record is saved.
    EXPECT_GT(carrellista, 0);
    EXPECT_EQ(altro
                  .Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = "_qs
                           + QString::number(carrellista))
                  .toString(),
              u"CARRELLISTA"_qs);
    // The two roles were both unknown here, and each got a code of its own.
    EXPECT_NE(letto->GetMANSION2(), carrellista);
    VORKAN_ASSERT_OK(SalvaRecord(letto.get(), false, false), letto);
    EXPECT_EQ(
        altro.Scalare(u"SELECT COUNT(*) FROM DIP_STORICO WHERE COD_DIP = 40 AND DOC_DT_RIL = '12/30/1899'"_qs).toInt(),
        1);
    // Read again, the job role is found, not added twice.
    EXPECT_EQ(TR_Dip_Storico::ImportaXML(e, 8, &altro.db(), 41)->GetMANSION(), carrellista);
    // The second import was given no CacheCodici, so the role had to be found in the archive
    // itself for the count to stay at one.
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'CARRELLISTA'"_qs)
                  .toInt(),
              1);

    // Values that do not read give no date, and texts keep their widths.
    pugi::xml_node storto = doc.append_child("dipendenteStorico");
    // A day in ISO form is accepted besides the day/month/year form the export writes. 31 February
    // has the right form but does not exist, so it gives an invalid date.
    storto.append_child("dataStorico").text().set("2022-03-04");
    storto.append_child("docDataScadenza").text().set("31/02/2030");
    storto.append_child("provinciaResidenza").text().set("Rimini");
    const std::unique_ptr<TR_Dip_Storico> strano = TR_Dip_Storico::ImportaXML(storto, 8, &altro.db(), 42);
    EXPECT_EQ(strano->GetDAT_STO(), QDate(2022, 3, 4));
    EXPECT_FALSE(strano->GetDOC_DT_SCAD().isValid());
    EXPECT_EQ(strano->GetPRO_DIP(), u"Ri"_qs);
    EXPECT_EQ(strano->GetMANSION(), 0);
}

TEST_F(StoricoDipendente, MergeGivesOneLinePerChangedColumn)
{
    TR_Dip_Storico memorizzato(tstrUpdate, db());
    memorizzato.SetCOM_DIP(u"Roma"_qs);
    memorizzato.SetDOC_RIL_DA(u"Comune"_qs);
    TR_Dip_Storico uguale(tstrInsert, db());
    // Copying the stored record first means that each comparison below differs only in the columns
    // set after the copy.
    uguale.CreaCopia(memorizzato);
    uguale.SetCOD_DIP(9); // the pairing columns are not compared
    uguale.SetDAT_STO(QDate(2020, 1, 1));
    // A null log is accepted when the caller wants only the result.
    EXPECT_EQ(TR_Dip_Storico::ConfrontaAggiorna(memorizzato, uguale, nullptr), 1);

    TR_Dip_Storico caso(tstrInsert, db());
    caso.CreaCopia(memorizzato);
    // Texts are compared with regard to case, so Roma and ROMA count as a change and the new
    // spelling is taken over.
    caso.SetCOM_DIP(u"ROMA"_qs);
    QStringList log;
    EXPECT_EQ(TR_Dip_Storico::ConfrontaAggiorna(memorizzato, caso, &log), 2);
    EXPECT_EQ(log, QStringList{u"Dipendente - Storico - Comune di residenza modificato"_qs});
    EXPECT_EQ(memorizzato.GetCOM_DIP(), u"ROMA"_qs);

    TR_Dip_Storico ente(tstrInsert, db());
    // This copy is taken after the previous merge, so it already holds ROMA and the issuing body
    // is the only difference left.
    ente.CreaCopia(memorizzato);
    ente.SetDOC_RIL_DA(u"Questura"_qs);
    log.clear();
    EXPECT_EQ(TR_Dip_Storico::ConfrontaAggiorna(memorizzato, ente, &log), 2);
    EXPECT_EQ(log, QStringList{u"Dipendente - Storico - Documento ente di rilascio modificato"_qs});

    // Every compared column at once: the lines in the merge's order.
    TR_Dip_Storico tutto(tstrInsert, db());
    // Fills the columns with generated values, so that every compared column differs from the
    // stored record and each of the 28 lines must appear.
    test::Riempimento valori;
    test::RiempiColonne(tutto, valori, 20);
    log.clear();
    EXPECT_EQ(TR_Dip_Storico::ConfrontaAggiorna(memorizzato, tutto, &log), 2);
    const QStringList attese{
        u"Dipendente - Storico - Comune di residenza modificato"_qs,
        u"Dipendente - Storico - Provincia di residenza modificata"_qs,
        u"Dipendente - Storico - Cap residenza modificato"_qs,
        u"Dipendente - Storico - Indirizzo modificato"_qs,
        u"Dipendente - Storico - Tipo documento modificato"_qs,
        u"Dipendente - Storico - Numero documento modificato"_qs,
        u"Dipendente - Storico - Telefono modificato"_qs,
        u"Dipendente - Storico - Stato civile modificato"_qs,
        u"Dipendente - Storico - Tipo di lavoro modificato"_qs,
        u"Dipendente - Storico - Dettaglio tipo di lavoro modificato"_qs,
        u"Dipendente - Storico - Mansione modificata"_qs,
        u"Dipendente - Storico - Mansione secondaria 1 modificata"_qs,
        u"Dipendente - Storico - Mansione secondaria 2 modificata"_qs,
        u"Dipendente - Storico - Medico curante modificato"_qs,
        u"Dipendente - Storico - Comune medico curante modificato"_qs,
        u"Dipendente - Storico - Provincia medico curante modificato"_qs,
        u"Dipendente - Storico - Indirizzo medico curante modificato"_qs,
        u"Dipendente - Storico - Telefono medico curante modificato"_qs,
        u"Dipendente - Storico - Email modificato"_qs,
        u"Dipendente - Storico - Ulteriore descrizione mansione modificata"_qs,
        u"Dipendente - Storico - Ulteriore descrizione mansione 2 modificata"_qs,
        u"Dipendente - Storico - Comune domicilio modificato"_qs,
        u"Dipendente - Storico - Provincia domicilio modificata"_qs,
        u"Dipendente - Storico - Indirizzo domicilio modificato"_qs,
        u"Dipendente - Storico - Cap domicilio modificato"_qs,
        u"Dipendente - Storico - Documento ente di rilascio modificato"_qs,
        u"Dipendente - Storico - Documento data rilascio modificato"_qs,
        u"Dipendente - Storico - Documento data scadenza modificato"_qs,
    };
    EXPECT_EQ(log, attese);
    // The stored row took every value but the pairing ones.
    EXPECT_EQ(memorizzato.GetDOC_DT_SCAD(), tutto.GetDOC_DT_SCAD());
    EXPECT_EQ(memorizzato.GetMANSION2(), tutto.GetMANSION2());
    // The employee code must still differ after the merge: it serves to pair the rows and is never
    // copied over.
    EXPECT_NE(memorizzato.GetCOD_DIP(), tutto.GetCOD_DIP());
    // Repeating the merge finds nothing more to change, which confirms that each compared value
    // was really taken over.
    EXPECT_EQ(TR_Dip_Storico::ConfrontaAggiorna(memorizzato, tutto, &log), 1);
}

} // namespace

namespace {

// The residence address in parts; no digit among the last seven characters leaves it whole.
TEST(StoricoIndirizzo, ResidenceInParts)
{
    struct Caso {
        const char16_t *indirizzo, *via, *civico, *esponente;
    };
    // In the first case the last seven characters are "a, 12/b", which contain digits, so the
    // address is split: the comma and slash are dropped and the suffix becomes a capital B, while
    // the street keeps its own case.
    const Caso casi[] = {
        {u"Via Roma, 12/b", u"Via Roma", u"12", u"B"},
        {u"VIA GARIBALDI 7", u"VIA GARIBALDI", u"7", u""},
        {u"LOCALITA' PRATI ALTI SENZA NUMERO", u"LOCALITA' PRATI ALTI SENZA NUMERO", u"", u""},
    };
    for (const Caso &c : casi) {
        // No archive is passed, because the three parts are worked out from the address text
        // alone.
        TR_Dip_Storico s(tstrInsert);
        s.SetIND_DIP(QString::fromUtf16(c.indirizzo));
        EXPECT_EQ(s.GetViaResidenza(), QString::fromUtf16(c.via)) << s.GetIND_DIP().toStdString();
        EXPECT_EQ(s.GetCivicoResidenza(), QString::fromUtf16(c.civico)) << s.GetIND_DIP().toStdString();
        EXPECT_EQ(s.GetEsponenteResidenza(), QString::fromUtf16(c.esponente)) << s.GetIND_DIP().toStdString();
    }
}

} // namespace
