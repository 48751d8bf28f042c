#include "services/reports_data/conteggiesami.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/base/orologio.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services::reports;

namespace {

using test::Tabella;

class EsamiAnno : public test::ProvaSuArchivio
{ };

// Employees 1 (male) and 3 (female) in service, 2 (female) dismissed in March.
TEST_F(EsamiAnno, CountsByKindAndSex)
{
    t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32001, '%1', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32002, '%1', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32003, '%3', 1, 'MISTO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32011, '%2', 1, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (32012, '%2', 2, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32013, '%2', 3, 'ecg', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32014, '%2', 4, 'ECG DINAMICO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32015, '%2', 5, 'VISITA OCULISTICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (32016, '%2', 6, 'IBE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (1, 1, 'ROSSI MARIO', 1, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO, DAT_LIC) VALUES (2, 1, 'PIRAS ANNA', 2, 2, '2025-03-15');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (3, 1, 'DEIDDA LIA', 2, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (1, 1, 1, 1, '2025-02-01', 'Normale');
INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, ESITO) VALUES (1, 1, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (2, 1, 2, 1, '2025-01-10', 'Normale');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (3, 1, 1, 2, '2025-02-01');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, RSM_RIS) VALUES (3, 1, 'T');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (4, 1, 3, 2, '2025-02-01');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (4, 1, 'trauma acustico bilaterale');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (5, 1, 3, 3, '2025-02-01', 'alterato');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (6, 1, 3, 4, '2025-02-01', 'alterato');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (7, 1, 1, 6, '2025-02-01', 'superiore');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (8, 1, 1, 5, '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (9, 1, 1, 1, '2024-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (10, 1, 3, 2, '2025-03-01');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DIAGN) VALUES (10, 1, 'nella norma')
)SQL"_qs.arg(Tabella(core::TipoTabella::StatoDipendente), Tabella(core::TipoTabella::Esame),
             Tabella(core::TipoTabella::Spirometria)));
    TContatoriEsami contatori{};
    contatori[0] = 5; // the counters are added to, never cleared
    QStringList errori;
    ASSERT_TRUE(ContaEsamiAnno(1, 0, {}, 2025, contatori, errori, db()));
    TContatoriEsami attesi{};
    attesi[0] = 5;
    attesi[3 * 0 + 2] = 1;  // audiometry "nella norma": other
    attesi[3 * 1 + 2] = 1;  // acoustic trauma from the diagnosis
    attesi[3 * 2 + 1] = 1;  // conductive from the class letter
    attesi[3 * 4 + 1] = 1;  // "Normale" wins over the instrument's "MISTO"
    attesi[3 * 8 + 1] = 1;  // eye examination
    attesi[3 * 13 + 1] = 1; // IBE above threshold
    attesi[3 * 17 + 2] = 1; // "ECG DINAMICO" altered; "ecg" is not counted
    EXPECT_EQ(contatori, attesi);
}

TEST(RigaEsame, Columns)
{
    EXPECT_EQ(RigaEsame(u"VISITA MEDICA"_qs, u"ANNUALE"_qs),
              u"      VISITA MEDICA                                                - ANNUALE        "_qs);
    // The exam is cut to 60 columns, the periodicity is not.
    EXPECT_EQ(RigaEsame(QString(70, u'E'), u"OGNI TRENTASEI MESI"_qs),
              QString(6, u' ') + QString(60, u'E') + u" - OGNI TRENTASEI MESI"_qs);
}

// Company 1: MAGAZZINO (10) with employees 1 and 2, forklift drivers today, and 3,
// dismissed; AMMINISTRAZIONE (11) with employee 4, a clerk today whose visit of the year
// was held as forklift driver. Company 2 has a department of its own. Today is in 2026.
class EsamiReparti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        core::ImpostaOrologio(QDateTime(QDate(2026, 1, 15), QTime(9, 0)));
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33001, '%1', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33002, '%1', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33011, '%2', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33012, '%2', 2, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (33013, '%2', 3, 'ACCERTAMENTI EMATOCHIMICI COMPLETI CON ESAME DELLE URINE E DOSAGGIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33021, '%3', 1, 'CARRELLISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33022, '%3', 2, 'IMPIEGATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33023, '%3', 3, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33031, '%4', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (33032, '%4', 2, 'BIENNALE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (10, 1, 'MAGAZZINO');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (11, 1, 'AMMINISTRAZIONE');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (12, 2, 'ALTRO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (1, 1, 10, 'ROSSI MARIO', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (2, 1, 10, 'ROSSI MARIO', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO, DAT_LIC) VALUES (3, 1, 10, 'PIRAS ANNA', 2, '2025-03-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (4, 1, 11, 'DEIDDA LIA', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, STATO) VALUES (5, 2, 12, 'ALTRO', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2020-01-01', 3);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2025-10-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 1, '2019-01-01', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 1, '2026-06-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (3, 1, '2019-01-01', 3);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (4, 1, '2019-01-01', 2);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (5, 2, '2019-01-01', 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (1, 1, 1, 1, 1, 1, '2025-03-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (2, 1, 1, 1, 1, 1, '2025-09-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (3, 1, 1, 2, 1, 2, '2025-09-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (4, 1, 1, 1, 1, 1, '2024-05-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (5, 1, 2, 1, 1, 1, '2025-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (6, 1, 2, 3, 1, 2, '2025-06-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (7, 1, 3, 1, 3, 1, '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (8, 1, 4, 1, 1, 1, '2025-04-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, COD_SCA, DAT_VIS) VALUES (9, 2, 5, 1, 1, 1, '2025-04-01');
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (1, 1, 2, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (2, 1, 1, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (2, 1, 2, 2);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (5, 1, 1, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (9, 2, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (10, 1, 1, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (10, 1, 2, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (11, 2, 1, 2, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI) VALUES (12, 1, 1, 1, 2)
)SQL"_qs.arg(Tabella(core::TipoTabella::StatoDipendente), Tabella(core::TipoTabella::Esame),
             Tabella(core::TipoTabella::Mansione), Tabella(core::TipoTabella::Scadenza)));
    }
    void TearDown() override { core::ImpostaOrologio({}); }

    // The list as department, "  " + job role and "    " + line " x" count lines.
    static QStringList Testo(const QList<RepartoEsami> &elenco)
    {
        QStringList righe;
        for (const RepartoEsami &r : elenco) {
            righe << r.nome;
            for (const MansioneEsami &m : r.mansioni) {
                righe << u"  ["_qs + m.nome + u']';
                for (const RigaEsameMansione &l : m.righe)
                    righe << u"    "_qs + l.testo.simplified() + u" x"_qs + QString::number(l.conta);
            }
        }
        return righe;
    }

    QList<RepartoEsami> Elenco(int reparto, bool visite, bool programma, bool protocollo)
    {
        QList<RepartoEsami> elenco;
        EXPECT_TRUE(ElencoEsamiRepartiAnno(1, reparto, 0, 2025, visite, programma, protocollo, elenco, errori, db()))
            << errori.join(u'\n').toStdString();
        return elenco;
    }

    QStringList errori;
};

// The forklift drivers' exams of the year by the visit's job role: the dismissed
// employee's job role is not listed, nor is the clerk's visit held as forklift driver.
TEST_F(EsamiReparti, VisitsOfTheYear)
{
    EXPECT_EQ(Testo(Elenco(0, true, false, false)),
              (QStringList{u"AMMINISTRAZIONE"_qs, u"  [   IMPIEGATO]"_qs, u"MAGAZZINO"_qs, u"  [   CARRELLISTA]"_qs,
                           u"    ACCERTAMENTI EMATOCHIMICI COMPLETI CON ESAME DELLE URINE E D - BIENNALE x1"_qs,
                           u"    SPIROMETRIA - BIENNALE x1"_qs, u"    VISITA MEDICA - ANNUALE x3"_qs}));
}

// Only the newest medical visit of the year of each employee gives its programme.
TEST_F(EsamiReparti, ProgrammeOfTheNewestMedicalVisit)
{
    EXPECT_EQ(Testo(Elenco(10, true, true, false)),
              (QStringList{u"MAGAZZINO"_qs, u"  [   CARRELLISTA]"_qs, u"    SPIROMETRIA - BIENNALE x1"_qs,
                           u"    VISITA MEDICA - ANNUALE x2"_qs}));
}

// Protocol job roles carry no blanks, so they stand beside the employees' ones; their
// lines carry no count.
TEST_F(EsamiReparti, ProtocolBesideVisits)
{
    EXPECT_EQ(
        Testo(Elenco(0, false, false, true)),
        (QStringList{u"AMMINISTRAZIONE"_qs, u"  [IMPIEGATO]"_qs, u"    VISITA MEDICA - BIENNALE x0"_qs, u"MAGAZZINO"_qs,
                     u"  [CARRELLISTA]"_qs, u"    SPIROMETRIA - ANNUALE x0"_qs, u"    VISITA MEDICA - ANNUALE x0"_qs}));
    const QList<RepartoEsami> entrambi = Elenco(10, true, false, true);
    ASSERT_EQ(entrambi.size(), 1);
    ASSERT_EQ(entrambi[0].mansioni.size(), 2);
    EXPECT_EQ(entrambi[0].mansioni[0].nome, u"   CARRELLISTA"_qs);
    EXPECT_EQ(entrambi[0].mansioni[1].nome, u"CARRELLISTA"_qs);
    EXPECT_EQ(entrambi[0].mansioni[1].righe[1], (RigaEsameMansione{RigaEsame(u"VISITA MEDICA"_qs, u"ANNUALE"_qs), 0}));
}

TEST_F(EsamiReparti, AppendsAndKeepsTheListOnFailure)
{
    QList<RepartoEsami> elenco{{u"PRIMA"_qs, {}}};
    ASSERT_TRUE(ElencoEsamiRepartiAnno(1, 11, 0, 2025, false, false, false, elenco, errori, db()));
    // Without flags the department has its name only.
    ASSERT_EQ(elenco.size(), 2);
    EXPECT_EQ(elenco[1].nome, u"AMMINISTRAZIONE"_qs);
    EXPECT_TRUE(elenco[1].mansioni.isEmpty());

    t.Esegui(u"DROP TABLE REP_MAN_PRG_SRV_SAN"_qs);
    EXPECT_FALSE(ElencoEsamiRepartiAnno(1, 0, 0, 2025, true, false, true, elenco, errori, db()));
    EXPECT_EQ(elenco.size(), 2);
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Protocolli dei reparti : "_qs));
}

TEST(CampiClassificati, Validators)
{
    struct Caso {
        const char *testo;
        bool classe, da1a7, positivo;
    };
    const Caso casi[] = {
        {"I", true, false, false},   {"III", true, false, false}, {"IV", false, false, false},
        {"07", false, true, true},   {"7", false, true, true},    {"8", false, false, true},
        {"0", false, false, false},  {"-3", false, false, false}, {"", false, false, false},
        {"x1", false, false, false}, {"i", false, false, false},
    };
    for (const Caso &c : casi) {
        const QString testo = QString::fromLatin1(c.testo);
        EXPECT_EQ(IsClasseValida(testo), c.classe) << c.testo;
        EXPECT_EQ(IsInteroDa1a7(testo), c.da1a7) << c.testo;
        EXPECT_EQ(IsInteroPositivo(testo), c.positivo) << c.testo;
    }
}

TEST(CampiClassificati, DiseaseIdentifierSplitAndChecked)
{
    const QString lista = u"Lista non impostata correttamente. I valori validi sono (I, II, III)"_qs;
    const QString gruppo = u"Gruppo non impostato correttamente. I valori validi sono compresi tra 1 e 7.\r\n"_qs;
    const QString agente = u"Agente non impostato correttamente.\r\n"_qs;
    struct Caso {
        QString identificativo;
        QStringList parti; // list, group, agent, code
        QString messaggi;
    };
    const Caso casi[] = {
        {u"I.1.01.02"_qs, {u"I"_qs, u"1"_qs, u"01"_qs, u"02"_qs}, {}},
        {u"III.7.12.4.b"_qs, {u"III"_qs, u"7"_qs, u"12"_qs, u"4.b"_qs}, {}},
        // As the disease list records it: the code keeps its own ".".
        {u"I.1.01.J63.8"_qs, {u"I"_qs, u"1"_qs, u"01"_qs, u"J63.8"_qs}, {}},
        {u"IV.1.01.02"_qs, {u"IV"_qs, u"1"_qs, u"01"_qs, u"02"_qs}, lista + u"\r\n"_qs},
        // The parts not found keep what the caller passed.
        {u"ABC"_qs, {u"l"_qs, u"g"_qs, u"a"_qs, u"ABC"_qs}, lista + u".\r\n"_qs + gruppo + agente},
        {u"I.8.01.02"_qs, {u"I"_qs, u"8"_qs, u"01"_qs, u"02"_qs}, gruppo},
        {u"I.1.0.02"_qs, {u"I"_qs, u"1"_qs, u"0"_qs, u"02"_qs}, agente},
        {u"I.1.01."_qs, {u"I"_qs, u"1"_qs, u"01"_qs, QString()}, u"Codice non impostato correttamente."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.identificativo.toStdString());
        QString l = u"l"_qs, g = u"g"_qs, a = u"a"_qs, codice = u"c"_qs;
        // The lines are appended to what the caller already holds.
        QString messaggi = u"Data mancante.\r\n"_qs;
        const bool valido = ControllaCodiceMalattia(c.identificativo, l, g, a, codice, messaggi);
        EXPECT_EQ((QStringList{l, g, a, codice}), c.parti);
        EXPECT_EQ(messaggi, u"Data mancante.\r\n"_qs + c.messaggi);
        EXPECT_EQ(valido, c.messaggi.isEmpty());
    }
}

class Audit : public test::ProvaSuArchivio
{ };

TEST_F(Audit, Outcomes)
{
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (1, 1, 'DONNA', 2);\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (2, 1, 'UOMO', 1)"_qs);
    struct Caso {
        int punteggio, dipendente;
        bool breve, completa;
        const char *atteso;
    };
    const Caso casi[] = {
        {4, 1, true, false, "\"Positivo\""},  {3, 1, true, false, "\"Negativo\""},
        {4, 2, true, false, "\"Negativo\""},  {5, 2, true, false, "\"Positivo\""},
        {7, 2, false, true, "\"Negativo\""},  {8, 2, false, true, "\"Consumo a rischio\""},
        {15, 2, false, true, "\"Consumo a rischio\""}, {16, 2, false, true, "\"Problemi alcol-correlati\""},
        {16, 2, false, false, "prima"},
    };
    for (const Caso &c : casi) {
        QString esito = u"prima"_qs;
        EsitoAudit(c.punteggio, c.dipendente, c.breve, c.completa, esito, db());
        EXPECT_EQ(esito, QString::fromLatin1(c.atteso)) << c.punteggio << " " << c.dipendente;
    }
    QString clinico;
    EsitoAuditClinico(5, clinico);
    EXPECT_EQ(clinico, u"\"Negativo\""_qs);
    EsitoAuditClinico(6, clinico);
    EXPECT_EQ(clinico, u"\"Positivo\""_qs);
}

} // namespace
