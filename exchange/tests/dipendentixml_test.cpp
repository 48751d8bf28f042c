/*
 * Exports the employees of one department with EsportaDipendentiXml and reads the result back to
 * check file name, order, content and messages. The fixture loads a small company and sends the
 * cache folder to a temporary directory, so the exported files don't mix with those of the user.
 * The single test covers a department with working and dismissed employees, then one with nobody
 * in it.
 */
#include "core/files/cartelle.h"
#include "exchange/dipendentixml.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// A department of three working employees and a dismissed one, a namesake in another
// department, and a department without employees; the code-table entries above the
// template's own IDs.
const QString kReparto = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (10011, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Off/ici:na.', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (7, 'Vuoto', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1, 1, 'ROSSI MARIO', 5, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (2, 1, 'VERDI LUCA', 5, 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (3, 1, 'D''AMICO NICOLÒ', 5, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (4, 1, 'BIANCHI ANNA', 5, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (5, 1, 'ALBERTI ELSA', 6, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (100, 1, 1, 1, '06/15/2023');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (101, 1, 1, 1, '06/15/2024');
)SQL"_qs;

} // namespace

// Keeps the former cache path while the test runs and puts it back afterwards, because the
// variable is shared by all tests in the process.
class DipendentiXml : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cartella.path()));
        t.Esegui(kReparto);
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", m_cache); }

    // Returns the names in document order without sorting them, so that comparing the list also
    // checks the order of the export.
    static QStringList Nominativi(const pugi::xml_document &doc)
    {
        QStringList nomi;
        for (pugi::xml_node d : doc.child("dipendenti").children("dipendente"))
            nomi << QString::fromUtf8(d.child_value("nominativo"));
        return nomi;
    }

    QTemporaryDir m_cartella;
    QByteArray m_cache;
};

TEST_F(DipendentiXml, TheDepartmentsWorkingEmployeesInNameOrder)
{
    const QString file = NomeFileEsportazioneDipendenti(1, 5);
    // Slash, colon and dot are taken out of "Off/ici:na.", which leaves "Officina" before the
    // fixed ending.
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Officina_dipendenti.xml"_qs);
    {
        // An older file stands at the target and is closed at the end of the scope. The checks on
        // the root below would fail if it were still there.
        QFile vecchio(file);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("<vecchio/>");
    }
    test::RegistratoreMessaggi messaggi;
    // The last argument asks for the closing message; the second export passes false and expects
    // none.
    EXPECT_TRUE(EsportaDipendentiXml(1, 5, true));
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Estrazione dati ultimata correttamente."_qs});

    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray testo = letto.readAll();
    EXPECT_TRUE(testo.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << testo.left(60).toStdString();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), size_t(testo.size())));
    // The codes run 4, 3, 1, so the order comes from the names and not from the insertion. VERDI
    // LUCA is missing because his state is the dismissed one, and ALBERTI ELSA because she is in
    // department 6.
    EXPECT_EQ(Nominativi(doc), (QStringList{u"BIANCHI ANNA"_qs, u"D'AMICO NICOLÒ"_qs, u"ROSSI MARIO"_qs}));
    pugi::xml_node rossi = doc.child("dipendenti").last_child();
    // One "esame" node for each of his two visits, 2023 and 2024: the export isn't limited to the
    // latest.
    EXPECT_EQ(std::distance(rossi.children("esame").begin(), rossi.children("esame").end()), 2);
    EXPECT_FALSE(rossi.child("dipendenteAllegati"));

    // A department without working employees: the root alone, and no message when none is asked.
    test::RegistratoreMessaggi nessuno;
    // Having no employees isn't a failure: the call returns true and still writes a file.
    EXPECT_TRUE(EsportaDipendentiXml(1, 7, false));
    EXPECT_TRUE(nessuno.Testi().isEmpty());
    pugi::xml_document vuoto;
    ASSERT_TRUE(vuoto.load_file(QFile::encodeName(NomeFileEsportazioneDipendenti(1, 7)).constData()));
    EXPECT_TRUE(vuoto.child("dipendenti"));
    EXPECT_FALSE(vuoto.child("dipendenti").first_child());
}
