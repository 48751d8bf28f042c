// The department's XML with its employees, written by the employee records installed at
// program start.

#include "exchange/dipendentireparto.h"

#include "records/company/esportazionexml.h"
#include "records/company/reparto.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"

#include <pugixml.hpp>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// A department with two employees of its own company and one, 503, who has the same department
// code but belongs to company 2. Employee 502 alone carries a modification stamp, on which the
// checks for the portable copy depend.
class RepartoConDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Without a registered writer the department has nothing to write its employees with.
        // TearDown removes it before the member is destroyed.
        RegistraScritturaDipendentiReparto(&m_scrittura);
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1001, 'Sede', 'RIMINI', 'RN', 1);
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP, COD_STA) VALUES (10, 1, 'Officina', 1001);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (501, 1, 10, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, LAST_MODIFIED, LAST_MODIFIED_HOUR)
  VALUES (502, 1, 10, 'BIANCHI LUCA', '03/10/2024', '09:00:00:000');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (503, 2, 10, 'ALTRA AZIENDA');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP) VALUES (501, 1, '01/01/2020', 'RIMINI');
)SQL"_qs);
    }
    void TearDown() override { RegistraScritturaDipendentiReparto(nullptr); }
    exchange::ScritturaDipendentiRepartoRecord m_scrittura;

    // Loads department 10, writes it to XML with its employees and returns their names in document
    // order. Each call appends another "reparto" node to the same document but reads only the one
    // it has just added. If loading fails the list is empty.
    QStringList nominativi(QStringList &errori)
    {
        TFiltroReparto filtro;
        filtro.SetCodice(10);
        TRL_Reparto lista(db());
        QStringList nomi;
        if (!lista.Carica(filtro, true))
            return nomi;
        OpzioniScritturaXML opzioni;
        opzioni.conDipendenti = true;
        pugi::xml_node e = doc.append_child("reparto");
        // The filter is on the department's code, so the first element is the one wanted.
        lista.Elemento(0)->ScriviXML(e, false, opzioni, errori);
        for (pugi::xml_node d : e.child("dipendenti").children("dipendente"))
            nomi << QString::fromUtf8(d.child_value("nominativo"));
        // A handle into doc and not a copy, so it is valid only while doc lives.
        ultimo = e;
        return nomi;
    }

    pugi::xml_document doc;
    pugi::xml_node ultimo;
};

TEST_F(RepartoConDipendenti, TheDepartmentsEmployeesOfItsCompany)
{
    QStringList errori;
    // Sorted by name and not by code: 502 comes before 501. Employee 503 is left out because of
    // the company.
    EXPECT_EQ(nominativi(errori), (QStringList{u"BIANCHI LUCA"_qs, u"ROSSI MARIO"_qs}));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // The last node is ROSSI because of that name order.
    pugi::xml_node rossi = ultimo.child("dipendenti").last_child();
    EXPECT_STREQ(rossi.child_value("codice"), "501");
    EXPECT_STREQ(rossi.child("dipendenteStorico").child_value("comuneResidenza"), "RIMINI");

    // On the portable copy, nothing exported yet: the stamped employee alone.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    // No export is recorded yet, so any stamp is enough: 502 has one, 501 has none.
    EXPECT_EQ(nominativi(errori), QStringList{u"BIANCHI LUCA"_qs});
    // After an export, a visit of the other employee changed on the day of the export.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/11/2024', '10:00:00:000');\n"
             "INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, DAT_VIS, LAST_MODIFIED) VALUES (0, 501, 1, '03/11/2024',"
             " '03/11/2024')"_qs);
    // The stamp of 502, 03/10/2024, is older than the export of 03/11/2024, so that employee drops
    // out. ROSSI has no stamp of his own, but his visit carries the date of the export, and a
    // change on that same day still counts.
    EXPECT_EQ(nominativi(errori), QStringList{u"ROSSI MARIO"_qs});
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
}

} // namespace
