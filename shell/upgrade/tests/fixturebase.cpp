/*
 * Test databases are built, copied and described here. CreaDatabaseBase makes a file from the base
 * schema, adds the rows and closes it. CopiaDatabase then works on a copy in its own temporary
 * folder, so a test can change data without touching the source. SQL errors in the seed rows and
 * in CopiaDatabase become test failures that quote the statement, while those in DescriviCatalogo
 * reach the caller. ImpostaElenchiDiTest changes paths that later upgrades read, so it has to run
 * before them.
 */
#include "shell/upgrade/tests/fixturebase.h"

#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/schemabase.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"

#include <gtest/gtest.h>

#include <QFile>

namespace vorkan::test {

// The string is built on the first call and the same object is returned afterwards. A plain
// constant at namespace level could still be empty when another file's initialiser reads it, since
// the order between files is not fixed.
const QString &RigheBase()
{
    // Dates are written month first, as '03/15/2010' shows. The text is plain ASCII, so it loads
    // alike into UTF8 and WIN1252 databases. Codes tie the rows together: visits 1000 and 1001
    // belong to employee 100, who is in company 1, while the visits carry company 2. Employee 101
    // has a country, GERMANIA, as birthplace and no province. Changing a code here means changing
    // the rows that refer to it.
    static const QString righe = uR"SQL(
INSERT INTO FILEUTEN (NOM_UTE, SPE_UTE, COM_UTE) VALUES ('Studio Medico Rossi', 'Medicina del lavoro', 'MILANO');
INSERT INTO PERSONALIZZAZIONI (GESTISCI_IMC, DES_VAL_CON, DEFAULT_MEZ_TRA_IDO, IS_RSM) VALUES ('S', 'Nulla da segnalare', 'brevi manu', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'UNITA MISURA RISCHI', 1, 'MG/M3', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'MEZZI TRASM IDONEITA', 1, 'PEC', 'S');
INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG) VALUES (41, 1, '0041001', '47040', 'CASTELDELCI', 'C080', '11');
INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG) VALUES (41, 2, '0041002', '61010', 'NOVAFELTRIA', 'F137', '11');
INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG) VALUES (41, 3, '0041003', '61010', 'MAIOLO', 'E838', '11');
INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL, COD_REG) VALUES (15, 146, '0015146', '20100', 'MILANO', 'F205', '03');
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, SIGLA, EUR_EXT, DES_CIT, COD_BEL, COD_IST) VALUES (5, 'GERMANIA', 'D', 'E', 'TEDESCA', 'Z112', '216');
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, SIGLA, EUR_EXT, DES_CIT, COD_BEL, COD_IST) VALUES (279, 'ALBANIA', 'AL', 'X', 'ALBANESE', 'Z100', '201');
INSERT INTO NAZIONI (COD_NAZ, DESCRIZ, SIGLA, EUR_EXT, DES_CIT, COD_BEL, COD_IST) VALUES (300, 'STATI UNITI D""AMERICA', 'US', 'X', 'STATUNITENSE', 'Z404', '536');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS, COM_LEG, PRO_LEG, CAP_LEG, IND_LEG, MED_LAV, COM_STA, PRO_STA, CAP_STA, IND_STA, TEL_STA)
  VALUES (1, 'Officine Bassi', '02/01/2009', 'NOVAFELTRIA', 'PS', '61015', 'Via Roma 1', 'Dott. Bianchi', 'MILANO', 'MI', '20100', 'Via Po 2', '02123456');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS, COM_STA, PRO_STA) VALUES (2, 'Trasporti Neri', '12/30/1899', 'MAIOLO', 'PS');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, DAT_INS) VALUES (3, 'Studio Senza Visite', '12/30/1899');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, NOT_SOP) VALUES (1, '03/15/2010', 'Reparto verniciatura');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (10, 'Produzione', 1);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COM_NAS, PRO_NAS, COD_AZI) VALUES (100, 'ROSSI MARIO', 'ROSSI', 'MARIO', 10, 'MILANO', 'MI', 1);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COM_NAS, COD_AZI) VALUES (101, 'MULLER HANS', 'MULLER', 'HANS', 10, 'GERMANIA', 1);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COM_NAS, PRO_NAS, COD_AZI) VALUES (102, 'BIANCHI ANNA', 'BIANCHI', 'ANNA', 10, 'MAIOLO', 'PS', 1);
INSERT INTO DIP_STORICO (COD_DIP, DAT_STO, COM_DIP, PRO_DIP, CAP_DIP, MED_CUR, MED_COM, MED_PRV, COD_AZI) VALUES (100, '01/01/2010', 'NOVAFELTRIA', 'PS', '61015', 'Dott. Verdi', 'MAIOLO', 'PS', 1);
INSERT INTO VISITE (COD_VIS, COD_ESA, DAT_VIS, COD_DIP, VAL_RIS, COD_AZI) VALUES (1000, 1, '05/05/2011', 100, 'Nella norma', 2);
INSERT INTO VISITE (COD_VIS, COD_ESA, DAT_VIS, COD_DIP, VAL_RIS, COD_AZI) VALUES (1001, 1, '03/04/2010', 100, 'Nella norma', 2);
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (1000, 2, 3, '01/01/2011');
INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, DES_INF) VALUES (1000, 2, '06/06/2008', 'Frattura');
INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DES_MAL, DAT_MAL) VALUES (1000, 2, 'IPOACUSIA', '01/01/2009');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (1000, 2, 'S');
)SQL"_qs;
    return righe;
}

void CreaDatabaseBase(const QString &percorso, const QString &righe)
{
    CreaDatabaseBase(percorso, core::fb::Charset::Utf8, righe);
}

// The character set goes into the parameters before Create because text columns that name none
// take the database default when the schema creates them.
void CreaDatabaseBase(const QString &percorso, core::fb::Charset charset, const QString &righe)
{
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = percorso;
    p.charset = charset;
    // Firebird then leaves page writes to the system cache, which is quicker. What a crash could
    // lose does not matter for a test file that can be rebuilt.
    p.forcedWrites = false;
    db.SetParametri(p);
    const core::Esito creato = db.Create();
    VORKAN_ASSERT_OK(creato);
    const core::Esito schema = shell::EseguiSchemaBase(db, QString::fromUtf8(vorkan::test::percorsi::SchemaBase));
    VORKAN_ASSERT_OK(schema);
    // Statements run one by one, and a failing one is reported without ending the loop, so a
    // single run shows all the bad rows and the file is still closed.
    for (const QString &sql : core::DividiScript(righe)) {
        try {
            (void)db.Esegui(sql);
        } catch (const core::fb::Error &e) {
            ADD_FAILURE() << sql.toStdString() << "\n" << e.messaggio().toStdString();
        }
    }
    // The file is later copied as plain bytes, so the connection must have let go of it first.
    db.Close();
}

// The source must be closed by now. EXPECT is used because gtest's ASSERT macros cannot return
// from a constructor; after a failure the object therefore exists with a database that may not be
// open.
CopiaDatabase::CopiaDatabase(const QString &origine)
{
    m_percorso = m_cartella.filePath(u"copia.fdb"_qs);
    EXPECT_TRUE(QFile::copy(origine, m_percorso));
    // QFile::copy carries the permissions over, so a read-only source would give a copy that
    // cannot be upgraded.
    QFile::setPermissions(m_percorso, QFile::ReadOwner | QFile::WriteOwner);
    core::fb::ParametriConnessione p;
    p.database = m_percorso;
    m_db.SetParametri(p);
    const core::Esito aperto = m_db.Open();
    VORKAN_EXPECT_OK(aperto);
}

// The connection is closed before the members go. They are destroyed in reverse order, m_db first
// and m_cartella last, so the folder is deleted when nothing holds the file open.
CopiaDatabase::~CopiaDatabase() { m_db.Close(); }

void CopiaDatabase::Esegui(const QString &sql)
{
    try {
        (void)m_db.Esegui(sql);
    } catch (const core::fb::Error &e) {
        ADD_FAILURE() << sql.toStdString() << "\n" << e.messaggio().toStdString();
    }
}

// Gives the first column of the first row. A default Valore comes back both when no row matches
// and when the SQL fails, but only the second case also fails the test.
core::Valore CopiaDatabase::Scalare(const QString &sql)
{
    try {
        const auto rs = m_db.Seleziona(sql);
        if (rs.ContaRighe() > 0)
            return rs.valore(0, 0);
    } catch (const core::fb::Error &e) {
        ADD_FAILURE() << sql.toStdString() << "\n" << e.messaggio().toStdString();
    }
    return {};
}

// An empty argument selects the fixture list, so calling this without one undoes an earlier call
// that named another file. The ATECO path is the same either way.
void ImpostaElenchiDiTest(const QString &malattie)
{
    shell::ImpostaPercorsiElenchi(QString::fromUtf8(vorkan::test::percorsi::DatiProgramma) + u"/ateco2007.csv"_qs,
                                  malattie.isEmpty() ? vorkan::test::CartellaDati() + u"/malattie_professionali.csv"_qs
                                                     : malattie);
}

// Each catalogue row becomes one line that starts with its kind. A VARCHAR(30) NOT NULL column
// named IDENT reads "colonna | table | IDENT | 37 | 0 | 30 | 0 | 1": type, subtype, characters,
// scale, not null.
QStringList DescriviCatalogo(core::Database &db)
{
    QStringList righe;
    const auto aggiungi = [&](const QString &prefisso, const QString &sql) {
        const auto rs = db.Seleziona(sql);
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            QStringList campi{prefisso};
            // Firebird pads catalogue names with blanks, which would otherwise end up in the
            // lines.
            for (int c = 0; c < rs.ContaColonne(); ++c)
                campi << rs.valore(r, c).toString().trimmed();
            righe << campi.join(u" | "_qs);
        }
    };
    // Length is taken in characters, not bytes: VARCHAR(30) takes 30 bytes in WIN1252 and 120 in
    // UTF8, and the two must compare equal. The NOT NULL flag of the column comes first, then that
    // of its domain. Domain names are left out because Firebird generates them for columns
    // declared without one.
    aggiungi(u"colonna"_qs,
             u"SELECT RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0),"
             " COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(F.RDB$FIELD_SCALE, 0),"
             " COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) FROM RDB$RELATION_FIELDS RF"
             " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
             " WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"_qs);
    // Segments are sorted by position before LIST joins them, so an index on (A, B) differs from
    // one on (B, A). Names starting with RDB$ are generated for constraints, which the next query
    // covers.
    aggiungi(
        u"indice"_qs,
        u"SELECT I.RDB$RELATION_NAME, I.RDB$INDEX_NAME, COALESCE(I.RDB$UNIQUE_FLAG, 0),"
        " (SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT S2.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S2"
        "   WHERE S2.RDB$INDEX_NAME = I.RDB$INDEX_NAME ORDER BY S2.RDB$FIELD_POSITION) S)"
        " FROM RDB$INDICES I WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND I.RDB$INDEX_NAME NOT STARTING WITH 'RDB$'"_qs);
    // Constraint indexes carry generated names: described by table and columns only.
    aggiungi(u"vincolo"_qs,
             u"SELECT C.RDB$RELATION_NAME, C.RDB$CONSTRAINT_TYPE,"
             " (SELECT LIST(TRIM(S.RDB$FIELD_NAME), ',') FROM (SELECT S2.RDB$FIELD_NAME FROM RDB$INDEX_SEGMENTS S2"
             "   WHERE S2.RDB$INDEX_NAME = C.RDB$INDEX_NAME ORDER BY S2.RDB$FIELD_POSITION) S)"
             " FROM RDB$RELATION_CONSTRAINTS C WHERE C.RDB$INDEX_NAME IS NOT NULL"_qs);
    // Only names are listed, so two databases whose counters stand at different values still
    // match.
    aggiungi(u"generatore"_qs,
             u"SELECT RDB$GENERATOR_NAME FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_qs);
    aggiungi(u"trigger"_qs,
             u"SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, COALESCE(RDB$TRIGGER_INACTIVE, 0)"
             " FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_qs);
    // The queries set no order for their rows, so without the sort equal schemas could give
    // different lists.
    righe.sort();
    return righe;
}

} // namespace vorkan::test
