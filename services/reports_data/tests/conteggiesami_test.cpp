#include "services/reports_data/conteggiesami.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services::reports;

namespace {

// The name as an SQL literal's text (one name holds a quote).
QString Tabella(core::TipoTabella tipo)
{
    return QString::fromUtf16(core::NomiTipiTabella[size_t(tipo)]).replace(u"'"_qs, u"''"_qs);
}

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
    ASSERT_TRUE(ContaEsamiAnno(1, 0, 2025, contatori, errori, db()));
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
