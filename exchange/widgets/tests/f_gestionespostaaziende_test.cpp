/*
 * Drives the window that copies companies from one database to another and reads the outcome back
 * with SQL. SANITA, opened by the data module, is the source with three companies; COPIA, made
 * from the same template and read through a second connection, is the usual destination. A test
 * chooses the source and the destination, ticks companies and presses VAI. The checks look for new
 * keys and for sites, departments, employees and visits that still hang together under them.
 */
#include "exchange/widgets/f_gestionespostaaziende.h"

#include "core/db/database.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace vorkan;
using namespace vorkan::exchange;
using vorkan::test::InstallazioneDiProva;

namespace {

// Three companies of SANITA: ALFA with two sites, three departments (two named alike
// on different sites) and employees with visits; BETA with one department; GAMMA left
// alone. Keys well above what the generators give.
const QString kSorgente = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10010, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (10020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (501, 'ALFA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (502, 'BETA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (503, 'GAMMA');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (511, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 501);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (512, 'Magazzino', 'CAGLIARI', 'CA', 'Via Porto 1', 501);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (513, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 502);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI) VALUES (514, 'Sede', 'CAGLIARI', 'CA', 'Via Porto 1', 503);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (601, 'Officina', 501, 511);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (602, 'Uffici', 501, 511);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (603, 'Spedizioni', 501, 512);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (604, 'Officina', 502, 513);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (605, 'Officina', 503, 514);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (701, 501, 'ROSSI MARIO', 601, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (702, 501, 'BIANCHI ANNA', 601, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (703, 501, 'VERDI LUCA', 602, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (704, 501, 'NERI ELSA', 603, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (705, 502, 'GIALLI PIO', 604, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (706, 503, 'BRUNI IDA', 605, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (801, 501, 701, 1, '2023-06-15');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (802, 501, 701, 1, '2024-06-15');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (803, 502, 705, 1, '2024-03-01');
)SQL"_qs;

// Where each employee of a company landed: "name:department:visits", by name.
const QString kDove = uR"SQL(
SELECT LIST(X, ' | ') FROM (SELECT D.NOM_DIP || ':' || R.DES_REP || ':' ||
  (SELECT COUNT(*) FROM VISITE V WHERE V.COD_DIP = D.COD_DIP AND V.COD_AZI = D.COD_AZI) AS X
  FROM DIPENDENTI D JOIN REPARTI R ON R.COD_REP = D.COD_REP AND R.COD_AZI = D.COD_AZI
  WHERE D.COD_AZI = %1 ORDER BY D.NOM_DIP)
)SQL"_qs;

// Both databases lie in the installation's database folder, where the window's two lists are
// expected to find them under their names without extension. The connections of the fixture stay
// open while the window works.
class GestioneSpostaAziende : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_cache = qgetenv("XDG_CACHE_HOME");
        // The exchange files are looked for under this folder after a copy, so it must be private
        // to the test and set before the window is made.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"database"_qs);
        for (const QString &nome : {u"SANITA.FDB"_qs, u"COPIA.FDB"_qs}) {
            const QString file = inst.Cartella() + u"database/"_qs + nome;
            ASSERT_TRUE(QFile::copy(test::PercorsoArchivioModello(), file));
            QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        modulo.emplace(File(u"SANITA"_qs));
        // The script is split because the statements are run one at a time. Their order follows
        // the links: companies, then sites, departments, employees and visits.
        for (const QString &sql : core::DividiScript(kSorgente))
            modulo->db().Esegui(core::ComandoSql(sql));
        // A company of the destination with the key the generator gives first.
        copia.SetParametri(modulo->db().Parametri());
        // Set after the parameters taken from the SANITA connection, so that the name in force at
        // Open is that of COPIA.
        copia.SetDatabaseName(File(u"COPIA"_qs));
        ASSERT_TRUE(copia.Open().ok);
        copia.Esegui(core::ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (900, 'ESISTENTE')"_qs));
    }
    void TearDown() override
    {
        // Both connections are closed here, before the members are destroyed and the installation
        // with its files goes away.
        copia.Close();
        modulo.reset();
        qputenv("XDG_CACHE_HOME", m_cache);
    }

    QString File(const QString &nome) const { return inst.Cartella() + u"database/"_qs + nome + u".FDB"_qs; }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to set off the window's reaction. A name that is missing fails
    // the test, but the ASSERT leaves only this helper and the test goes on.
    static void Scegli(QComboBox *combo, const QString &nome)
    {
        const int i = combo->findText(nome);
        ASSERT_GE(i, 0) << nome.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static QStringList Voci(QListWidget *lista)
    {
        QStringList voci;
        for (int i = 0; i < lista->count(); ++i)
            voci << lista->item(i)->text();
        return voci;
    }
    // Ticks the items with exactly these names and leaves the others as they are; a name not in
    // the list is passed over in silence.
    static void Spunta(QListWidget *lista, const QStringList &nomi)
    {
        for (int i = 0; i < lista->count(); ++i)
            if (nomi.contains(lista->item(i)->text()))
                lista->item(i)->setCheckState(Qt::Checked);
    }
    // Gives the first cell as text, so counts are compared with "2" and not with a number. A key
    // read this way becomes 0 through toInt when the text is empty.
    static QString Testo(core::Database &db, const QString &sql)
    {
        return db.Seleziona(core::ComandoSql(sql)).valore(0, 0).toString();
    }

    QTemporaryDir m_privata;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    std::optional<test::ModuloDatiDiTest> modulo;
    core::Database copia;
};

TEST_F(GestioneSpostaAziende, CopiesTheCheckedCompaniesWithNewKeysAndTheirEmployees)
{
    test::RegistratoreMessaggi messaggi;
    TF_GestioneSpostaAziende f;
    EXPECT_EQ(f.windowTitle(), u"Sposta aziende"_qs);
    Scegli(f.CB_Sorgente, u"SANITA"_qs);
    Scegli(f.CB_Destinazione, u"COPIA"_qs);
    EXPECT_EQ(Voci(f.ChLB_AziendeSorgente), (QStringList{u"ALFA"_qs, u"BETA"_qs, u"GAMMA"_qs}));
    EXPECT_EQ(Voci(f.ChLB_AziendeDestinazione), QStringList{u"ESISTENTE"_qs});
    Spunta(f.ChLB_AziendeSorgente, {u"ALFA"_qs, u"BETA"_qs});
    f.VAI->click();

    EXPECT_EQ(Testo(copia, u"SELECT LIST(NOM_AZI, ',') FROM (SELECT NOM_AZI FROM AZIENDE ORDER BY NOM_AZI)"_qs),
              u"ALFA,BETA,ESISTENTE"_qs);
    // The copy gets its key at run time, so the company is found by name and the later queries use
    // the key read here.
    const int alfa = Testo(copia, u"SELECT COD_AZI FROM AZIENDE WHERE NOM_AZI = 'ALFA'"_qs).toInt();
    const int beta = Testo(copia, u"SELECT COD_AZI FROM AZIENDE WHERE NOM_AZI = 'BETA'"_qs).toInt();
    EXPECT_NE(alfa, 501);
    EXPECT_NE(beta, 502);
    // The join asks for the same site key and the same company key. A department still pointing at
    // the old site 511 would drop out of the list, so the three pairs show that the links were
    // rewritten together.
    EXPECT_EQ(Testo(copia, u"SELECT LIST(X, ',') FROM (SELECT S.DES_STA || '/' || R.DES_REP AS X FROM REPARTI R "
                           "JOIN AZ_STABILIMENTI S ON S.COD_STA = R.COD_STA AND S.COD_AZI = R.COD_AZI "
                           "WHERE R.COD_AZI = %1 ORDER BY 1)"_qs.arg(alfa)),
              u"Magazzino/Spedizioni,Sede/Officina,Sede/Uffici"_qs);
    // ROSSI MARIO has visits 801 and 802 and belongs to department 601, which gives "ROSSI
    // MARIO:Officina:2". The others of ALFA have no visits and end in 0, but must still appear,
    // each in the right department.
    EXPECT_EQ(Testo(copia, kDove.arg(alfa)),
              u"BIANCHI ANNA:Officina:0 | NERI ELSA:Spedizioni:0 | ROSSI MARIO:Officina:2 | VERDI LUCA:Uffici:0"_qs);
    EXPECT_EQ(Testo(copia, kDove.arg(beta)), u"GIALLI PIO:Officina:1"_qs);
    // BRUNI IDA works for GAMMA, which was not ticked, so she must not reach the destination.
    EXPECT_EQ(Testo(copia, u"SELECT COUNT(*) FROM DIPENDENTI WHERE NOM_DIP = 'BRUNI IDA'"_qs), u"0"_qs);
    // The source is only read; the exchange files are gone.
    EXPECT_EQ(Testo(modulo->db(), u"SELECT COUNT(*) FROM DIPENDENTI"_qs), u"6"_qs);
    EXPECT_EQ(Testo(modulo->db(), u"SELECT COUNT(*) FROM AZIENDE"_qs), u"3"_qs);
    // Looks at the top of the private cache folder, without going into subfolders.
    EXPECT_TRUE(QDir(m_privata.path()).entryList({u"*.xml"_qs}, QDir::Files).isEmpty());
    // The destination list stays as it was until its file is chosen again.
    EXPECT_EQ(Voci(f.ChLB_AziendeDestinazione), QStringList{u"ESISTENTE"_qs});
    // Looks for the closing message among those shown, without fixing how many there are or their
    // order.
    EXPECT_TRUE(messaggi.Testi().contains(u"Estrazione dati ultimata correttamente."_qs));
}

TEST_F(GestioneSpostaAziende, TheSameFileOnBothSidesDuplicatesTheCompany)
{
    test::RegistratoreMessaggi messaggi;
    TF_GestioneSpostaAziende f;
    Scegli(f.CB_Sorgente, u"SANITA"_qs);
    // With one file on both sides the old keys are already taken, so the copy can stand beside the
    // original only under new ones.
    Scegli(f.CB_Destinazione, u"SANITA"_qs);
    Spunta(f.ChLB_AziendeSorgente, {u"BETA"_qs});
    f.VAI->click();

    core::Database &db = modulo->db();
    EXPECT_EQ(Testo(db, u"SELECT COUNT(*) FROM AZIENDE WHERE NOM_AZI = 'BETA'"_qs), u"2"_qs);
    // Leaves out 502, the key of the original, so that the query gives the copy alone.
    const int nuova = Testo(db, u"SELECT COD_AZI FROM AZIENDE WHERE NOM_AZI = 'BETA' AND COD_AZI <> 502"_qs).toInt();
    EXPECT_EQ(Testo(db, kDove.arg(nuova)), u"GIALLI PIO:Officina:1"_qs);
    // The original must keep its employee and its one visit. A visit moved to the copy would make
    // this count 0, and one added to the original would make it 2.
    EXPECT_EQ(Testo(db, kDove.arg(502)), u"GIALLI PIO:Officina:1"_qs);
    // The original department is 604. The copied employee must point at the copy of it, not share
    // the one of the other company.
    EXPECT_NE(Testo(db, u"SELECT COD_REP FROM DIPENDENTI WHERE COD_AZI = %1"_qs.arg(nuova)), u"604"_qs);
}

} // namespace
