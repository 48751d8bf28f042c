#include "records/company/dipstorico.h"
#include "records/company/tests/provaaziende.h"
#include "tests/support/attese.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

class StoricoDipendente : public test::ProvaAziende
{
protected:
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
    EXPECT_EQ(date(f), (QList<QDate>{QDate(2021, 1, 1), QDate(2018, 6, 1), QDate(2015, 1, 1)}));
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
    f.SetDAT_STO(QDate(2015, 1, 1));
    EXPECT_TRUE(date(f).isEmpty());
    // Every employee's valid row at once.
    TFiltroDipendente tutti;
    tutti.SetDataValidita(QDate(2016, 1, 1));
    EXPECT_EQ(date(tutti), (QList<QDate>{QDate(2015, 1, 1), QDate(2010, 1, 1)}));
}

TEST_F(StoricoDipendente, ZeroDatesKeysAndJobRoleNames)
{
    riga(1, QDate(2020, 1, 1));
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
    s->SetMANSION2(3);
    EXPECT_EQ(s->GetDescrizioniMansioni(), u"MAGAZZINIERE, IMPIEGATO"_qs);
    s->SetMANSION1(2);
    EXPECT_EQ(s->GetDescrizioniMansioni(), u"MAGAZZINIERE, CARRELLISTA, IMPIEGATO"_qs);

    // Changing the day of a loaded row moves it.
    s->SetDAT_STO(QDate(2020, 2, 1));
    s->SetTELEFON(u"333 1234567 e oltre"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(s, false, false), s);
    EXPECT_EQ(t.Scalare(u"SELECT DAT_STO FROM DIP_STORICO"_qs).toDate(), QDate(2020, 2, 1));
    EXPECT_EQ(t.Scalare(u"SELECT TELEFON FROM DIP_STORICO"_qs).toString(), u"333 1234567 e o"_qs);

    TFiltroDipStorico cerca;
    cerca.SetCOD_DIP(1);
    cerca.SetCOD_AZI(1);
    cerca.SetDAT_STO(QDate(2020, 2, 1));
    EXPECT_EQ(lista.Cerca(cerca), s);
    cerca.SetCOD_AZI(2);
    EXPECT_EQ(lista.Cerca(cerca), nullptr);

    EXPECT_FALSE(lista.EliminaPerFiltro(TFiltroDipendente()));
    EXPECT_EQ(t.Conta(u"DIP_STORICO"_qs), 1);
    EXPECT_TRUE(lista.EliminaPerFiltro(f));
    EXPECT_EQ(t.Conta(u"DIP_STORICO"_qs), 0);
}

TEST_F(StoricoDipendente, HistoryXml)
{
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
    EXPECT_EQ(nomi.size(), 29);
    EXPECT_EQ(nomi.first(), u"dataStorico"_qs);
    EXPECT_EQ(nomi.last(), u"docDataScadenza"_qs);
    auto testo = [&](const char *nome) { return QString::fromUtf8(e.child(nome).text().get()); };
    EXPECT_EQ(testo("dataStorico"), u"04/03/2022"_qs);
    EXPECT_EQ(testo("comuneResidenza"), u"Rimini"_qs);
    EXPECT_EQ(testo("indirizzo"), u"Via Tiberio 5"_qs);
    EXPECT_EQ(testo("statoCivile"), u"CELIBE"_qs);
    EXPECT_EQ(testo("tipoDocumento"), u""_qs);
    EXPECT_EQ(testo("mansione"), u"CARRELLISTA"_qs);
    EXPECT_EQ(testo("emailMedicoCurante"), u"mario@example.it"_qs);
    EXPECT_EQ(testo("docDataRilascio"), u"30/12/1899"_qs);
    EXPECT_EQ(testo("docDataScadenza"), u"31/12/2030"_qs);
}

} // namespace

namespace {

// The residence address in parts; no digit among the last seven characters leaves it whole.
TEST(StoricoIndirizzo, ResidenceInParts)
{
    struct Caso {
        const char16_t *indirizzo, *via, *civico, *esponente;
    };
    const Caso casi[] = {
        {u"Via Roma, 12/b", u"Via Roma", u"12", u"B"},
        {u"VIA GARIBALDI 7", u"VIA GARIBALDI", u"7", u""},
        {u"LOCALITA' PRATI ALTI SENZA NUMERO", u"LOCALITA' PRATI ALTI SENZA NUMERO", u"", u""},
    };
    for (const Caso &c : casi) {
        TR_Dip_Storico s(tstrInsert);
        s.SetIND_DIP(QString::fromUtf16(c.indirizzo));
        EXPECT_EQ(s.GetViaResidenza(), QString::fromUtf16(c.via)) << s.GetIND_DIP().toStdString();
        EXPECT_EQ(s.GetCivicoResidenza(), QString::fromUtf16(c.civico)) << s.GetIND_DIP().toStdString();
        EXPECT_EQ(s.GetEsponenteResidenza(), QString::fromUtf16(c.esponente)) << s.GetIND_DIP().toStdString();
    }
}

} // namespace
