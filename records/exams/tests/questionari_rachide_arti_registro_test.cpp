// The musculoskeletal, night-work, spine and upper-limb modules in the exam-module
// registry: a new visit gets their empty rows, its copy copies them, its XML carries the
// spine only, and its delete removes them.
#include "records/exams/registrazione.h"

#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/employee_visit/visita.h"
#include "records/exams/tests/questionariditest.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionicaricate.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Takes one visit through creation, copy, XML export and deletion, and checks at each stage what
// the four questionnaire modules leave behind. The fixture registers the modules, seeds an exam
// that switches all four on and loads the settings that creation needs; the test then reads the
// tables back with SQL, so the row checks see what was stored and not what a record holds in
// memory. The steps depend on each other: the copy and the XML start from the visit created first,
// which is also the one deleted at the end.
const char *const kTabelle[] = {"VIS_RACHIDE", "VIS_ART_SUP", "VIS_QUE_NOT", "VIS_QUE_MUS_SCH"};

class RegistroNuoviQuestionari : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Registration comes first, because the test looks the modules up before it creates the
        // visit.
        RegistraModuliEsami();
        // Exam 41 has 'S' in the four module columns. The two companies have one employee each, so
        // the copy can go to a different company and a different employee.
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, RACHIDE, ARTI_SUPERIORI, QUELAVNOT,"
                 " QUEMUSSCH) VALUES (9200, 'ESAMI', 41, 'QUESTIONARI ARTI', 'S', 'S', 'S', 'S', 'S');"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');"
                 "INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'ROSSI MARIO');"
                 "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 2, 'VERDI ANNA');"_qs);
        // A new visit follows the practice settings loaded for the run.
        test::ImpostaPersonalizzazioni(CaricaPersonalizzazioni(db()));
    }
    // Drops the settings loaded in SetUp, so that a later test in the same run does not start from
    // them.
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    // Trimmed text of one column of the visit's row. NULL and an empty text both come back as an
    // empty string, so a comparison with QString() accepts either.
    QString Valore(const char *tabella, const char *colonna, int visita)
    {
        return t
            .Scalare(u"SELECT "_qs + QString::fromLatin1(colonna) + u" FROM "_qs + QString::fromLatin1(tabella)
                     + u" WHERE COD_VIS = "_qs + QString::number(visita))
            .toString()
            .trimmed();
    }
    int Righe(const char *tabella, int visita) { return test::RigheDellaVisita(t, tabella, visita); }
    std::unique_ptr<TRL_Visita> Carica(int visita) { return test::CaricaVisita(db(), visita); }
};

TEST_F(RegistroNuoviQuestionari, NewVisitCopyXmlAndDeleteReachTheFourModules)
{
    for (const ModuloEsame m :
         {ModuloEsame::Rachide, ModuloEsame::ArtiSuperiori, ModuloEsame::QueLavNot, ModuloEsame::QueMusSch}) {
        const OperazioniModuloEsame *op = OperazioniModulo(m);
        // The pointer is dereferenced on the next line, so a module that is not registered must
        // end the test here.
        ASSERT_TRUE(op);
        EXPECT_TRUE(op->scriviXML && op->leggiXML) << op->tabella.toStdString();
    }

    ParametriNuovaVisita p;
    p.codiceAzienda = 1;
    p.codiceDipendente = 1;
    // The exam's CODICE, not its ID, which is 9200.
    p.codiceEsame = 41;
    p.descrizioneEsame = u"QUESTIONARI ARTI"_qs;
    p.dataVisita = QDate(2024, 5, 2);
    int codice = 0;
    ASSERT_TRUE(CreaNuovaVisita(p, codice, db()));
    for (const char *tabella : kTabelle)
        EXPECT_EQ(Righe(tabella, codice), 1) << tabella;
    // The empty rows carry the new records' defaults.
    EXPECT_EQ(Valore("VIS_RACHIDE", "OBESITA", codice), u"N"_qs);
    EXPECT_EQ(Valore("VIS_RACHIDE", "LOR_LOM", codice), u"N"_qs);
    EXPECT_EQ(Valore("VIS_ART_SUP", "CONCLUSIONI", codice), u"Negativo"_qs);
    EXPECT_EQ(Valore("VIS_ART_SUP", "SPA_DX", codice), u"N"_qs);
    EXPECT_EQ(Valore("VIS_QUE_MUS_SCH", "SPA_FAS", codice), QString());
    EXPECT_EQ(Valore("VIS_QUE_NOT", "CAR_ISC", codice), QString());

    // A marker no default would give. It is stored before the visit is loaded, so the source
    // record carries it, and a copy that only made fresh default rows would fail the SPORT check
    // below.
    t.Esegui(u"UPDATE VIS_RACHIDE SET SPORT = 'nuoto' WHERE COD_VIS = "_qs + QString::number(codice));
    auto sorgente = Carica(codice);
    TR_Visita copia(tstrInsert, db());
    VORKAN_ASSERT_OK(copia.CreaCopia(*sorgente->GetCorrente(), 2, 2, false), copia);
    for (const char *tabella : kTabelle)
        EXPECT_EQ(Righe(tabella, copia.GetCOD_VIS()), 1) << tabella;
    EXPECT_EQ(Valore("VIS_RACHIDE", "SPORT", copia.GetCOD_VIS()), u"nuoto"_qs);

    // The visit XML carries one module: the spine comes before the upper limbs.
    pugi::xml_document doc;
    QStringList errori;
    sorgente->GetCorrente()->ScriviXML(doc.append_child("visite"), errori, false, true);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // The search covers the whole tree, so the check does not depend on where the visit places the
    // module's element.
    const pugi::xml_node rachide = doc.find_node([](const pugi::xml_node &n) { return qstrcmp(n.name(), "visRachide") == 0; });
    EXPECT_TRUE(rachide);
    // One child for each column apart from COD_VIS and COD_AZI: the insert of a spine record has
    // 89 values, and 89 - 2 = 87. A column added to the record's XML changes this count.
    EXPECT_EQ(std::distance(rachide.children().begin(), rachide.children().end()), 87);
    EXPECT_EQ(QString::fromUtf8(rachide.child("SPORT").text().get()), u"nuoto"_qs);
    EXPECT_FALSE(doc.find_node([](const pugi::xml_node &n) { return qstrcmp(n.name(), "visArtiSuperiori") == 0; }));

    // Loaded afresh, so the deletion works from the stored rows and not from the record used for
    // the copy and the XML.
    auto daCancellare = Carica(codice);
    TR_Visita *visita = daCancellare->GetCorrente();
    visita->SetStato(tstrDelete);
    VORKAN_ASSERT_OK(visita->Cancella(), *visita);
    for (const char *tabella : kTabelle)
        EXPECT_EQ(Righe(tabella, codice), 0) << tabella;
}

} // namespace
