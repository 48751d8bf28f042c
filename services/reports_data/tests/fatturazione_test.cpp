#include "services/reports_data/fatturazione.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/databasetemporaneo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::services::reports;
using core::Money;

namespace {

using test::Tabella;

Money Euro(const char *testo)
{
    Money m;
    EXPECT_TRUE(Money::Parse(QString::fromLatin1(testo), m));
    return m;
}

// Company 1 with a price for exam 1 and for vaccinations, none for exam 2. Employees 1
// and 2 in departments 10 and 20; 3 and 4 are two workers of the same name.
QString Archivio()
{
    return uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, PAR_IVA, IND_LEG, COM_LEG, COD_REF) VALUES (1, 'Officine Sarde', '0123', 'Via Roma 1', 'CAGLIARI', 7);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, ESA_COD, VISIBILE) VALUES (30001, '%1', 1, 'VISITA MEDICA', 'VM', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, '%1', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30003, '%2', 5, 'Saldatore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, '%3', 1, 'ANTITETANICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30005, '%3', 2, 'EPATITE B', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30006, '%4', 3, 'Formazione', 'S');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'E', 50.5, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 0, 'V', 30, 10);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (2, 2, 'E', 99, 22);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, COD_REP, DAT_NAS, COD_FIS)
  VALUES (1, 1, 'PISU ANNA', 'PISU', 'ANNA', 10, '1980-05-04', 'PSINNA80E44B354X');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP) VALUES (2, 1, 'SANNA LUCA', 20);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP) VALUES (3, 1, 'ROSSI MARIO', 10);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP) VALUES (4, 1, 'ROSSI MARIO', 10);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_MAN, DAT_VIS, TIP_VIS, FATTURA, FIRMA)
  VALUES (1, 1, 1, 1, 5, '2025-02-01', 2, 'S', 'Dott. Pisu');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA, NUM_FAT) VALUES (2, 1, 2, 1, '2025-03-01', 'S', '');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (3, 1, 1, 2, '2025-01-15', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (4, 1, 1, 1, '2025-04-01', 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA, NUM_FAT, ANN_FAT)
  VALUES (5, 1, 2, 1, '2025-05-01', 'S', '7', 2025);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (6, 1, 1, 1, '2024-12-31', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (7, 2, 1, 1, '2025-02-01', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (8, 1, 3, 1, '2025-03-10', 'N');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (9, 1, 4, 1, '2025-03-10', 'N');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (8, 1, 1, '2025-03-10', 'S');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (8, 1, 2, '2025-03-10', 'S');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (9, 1, 1, '2025-03-10', 'S');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (9, 1, 2, '2025-03-11', 'N');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, ORE_SER, PRZ_SER, IVA_SER) VALUES (1, 3, '2025-02-02', 2, 1.5, 80.25, 22);
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_SER, PRZ_SER, IVA_SER, NUM_FAT) VALUES (1, 3, '2025-02-09', 1, 10, 22, '3');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, PRZ_SOP, IVA_SOP) VALUES (1, '2025-02-03', 100, 22);
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, PRZ_SOP, IVA_SOP) VALUES (1, '2026-02-03', 100, 22)
)SQL"_qs.arg(Tabella(core::TipoTabella::Esame), Tabella(core::TipoTabella::Mansione),
             Tabella(core::TipoTabella::Vaccinazione), Tabella(core::TipoTabella::ServizioAzienda));
}

const QDate kDa(2025, 1, 1), kA(2025, 12, 31);

class Fatturazione : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(Archivio()); }
};

QList<int> Visite(const QList<TRecInfoVisiteFattura> &righe)
{
    QList<int> codici;
    for (const TRecInfoVisiteFattura &r : righe)
        codici << r.codiceVisita;
    return codici;
}

TEST_F(Fatturazione, VisitsByStateAndDepartment)
{
    struct Caso {
        const char *nome;
        int reparto, stato;
        QList<int> visite;
        int visiteMedica;
    };
    const Caso casi[] = {
        {"da_fatturare", 0, 1, {1, 2, 3}, 2},
        {"tutte", 0, 0, {1, 2, 5, 3}, 3},
        {"fatturate", 0, 2, {5}, 1},
        {"reparto", 10, 1, {1, 3}, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        VisiteFattura v;
        QStringList errori;
        ASSERT_TRUE(CaricaVisiteFattura(1, c.reparto, c.stato, kDa, kA, v, errori, db()));
        EXPECT_EQ(Visite(v.perEsame), c.visite);
        EXPECT_EQ(Visite(v.perDipendente), c.visite);
        ASSERT_FALSE(v.gruppi.isEmpty());
        EXPECT_EQ(v.gruppi.first().chiave, u"VISITA MEDICA"_qs);
        EXPECT_EQ(v.gruppi.first().visite, c.visiteMedica);
        EXPECT_EQ(v.gruppi.first().prezzo, Euro("50,5"));
        EXPECT_EQ(v.gruppi.first().iva, 22);
    }
}

TEST_F(Fatturazione, VisitLineAndExamWithoutPrice)
{
    VisiteFattura v;
    QStringList errori;
    ASSERT_TRUE(CaricaVisiteFattura(1, 0, 1, kDa, kA, v, errori, db()));
    ASSERT_EQ(v.gruppi.size(), 2);
    // Another company's price for exam 2 does not apply.
    EXPECT_EQ(v.gruppi[1].chiave, u"AUDIOMETRIA"_qs);
    EXPECT_EQ(v.gruppi[1].prezzo, Money());
    EXPECT_EQ(v.gruppi[1].iva, 0);
    EXPECT_EQ(v.gruppi[1].visite, 1);

    const TRecInfoVisiteFattura &r = v.perEsame.first();
    EXPECT_EQ(r.chiave, u"VISITA MEDICA"_qs);
    EXPECT_EQ(v.perDipendente.first().chiave, u"PISU ANNA 04/05/1980"_qs);
    EXPECT_EQ(r.dipendente, u"PISU ANNA 04/05/1980"_qs);
    EXPECT_EQ(r.tipoVisita, u"Periodica"_qs);
    EXPECT_EQ(r.codiceEsternoEsame, u"VM"_qs);
    EXPECT_EQ(r.mansione, u"Saldatore"_qs);
    EXPECT_EQ(r.nomeAzienda, u"Officine Sarde"_qs);
    EXPECT_EQ(r.partitaIva, u"0123"_qs);
    EXPECT_EQ(r.indirizzoLegale, u"Via Roma 1"_qs);
    EXPECT_EQ(r.comuneLegale, u"CAGLIARI"_qs);
    EXPECT_EQ(r.codiceFiscale, u"PSINNA80E44B354X"_qs);
    EXPECT_EQ(r.firma, u"Dott. Pisu"_qs);
    EXPECT_EQ(r.cognome, u"PISU"_qs);
    EXPECT_EQ(r.prezzo, Euro("50,5"));
    // An employee without a birth date is named alone; no kind text for other exams.
    EXPECT_EQ(v.perEsame[1].dipendente, u"SANNA LUCA"_qs);
    EXPECT_TRUE(v.perEsame[2].tipoVisita.isEmpty());
}

TEST_F(Fatturazione, ServicesInspectionsAndVaccinations)
{
    QStringList errori;
    QList<ServizioFattura> servizi;
    ASSERT_TRUE(CaricaServiziFattura(1, 1, servizi, kDa, kA, errori, db()));
    ASSERT_EQ(servizi.size(), 1);
    EXPECT_EQ(servizi[0].chiave, u"Formazione"_qs);
    EXPECT_EQ(servizi[0].quantita, 2);
    EXPECT_DOUBLE_EQ(servizi[0].ore, 1.5);
    EXPECT_EQ(servizi[0].prezzo, Euro("80,25"));
    EXPECT_EQ(servizi[0].iva, 22);

    QList<SopralluogoFattura> sopralluoghi;
    ASSERT_TRUE(CaricaSopralluoghiFattura(1, 0, sopralluoghi, kDa, kA, errori, db()));
    ASSERT_EQ(sopralluoghi.size(), 1);
    EXPECT_EQ(sopralluoghi[0].chiave, u"Sopralluogo del 03/02/2025"_qs);
    EXPECT_EQ(sopralluoghi[0].prezzo, Euro("100"));

    // Two vaccinations of one worker on one day are one line; the namesake is another.
    QList<TRecInfoVaccinazioniFattura> vaccinazioni;
    Money prezzo;
    int iva = -1;
    ASSERT_TRUE(CaricaVaccinazioniFattura(1, 1, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    EXPECT_EQ(prezzo, Euro("30"));
    EXPECT_EQ(iva, 10);
    ASSERT_EQ(vaccinazioni.size(), 2);
    EXPECT_EQ(vaccinazioni[0].chiave, u"ROSSI MARIO"_qs);
    EXPECT_EQ(vaccinazioni[1].chiave, u"ROSSI MARIO"_qs);
    EXPECT_NE(vaccinazioni[0].codiceDipendente, vaccinazioni[1].codiceDipendente);
    // The worker's second vaccine of the day goes with the line, to be marked with it.
    for (const TRecInfoVaccinazioniFattura &v : vaccinazioni) {
        SCOPED_TRACE(v.codiceDipendente);
        ASSERT_EQ(v.stessoGiorno.size(), v.codiceDipendente == 3 ? 1 : 0);
        for (const VaccinazioneFatturata &altra : v.stessoGiorno) {
            EXPECT_EQ(altra.codiceVisita, 8);
            EXPECT_EQ(altra.codiceVaccinazione, 3 - v.codiceVaccinazione);
            EXPECT_EQ(altra.data, QDate(2025, 3, 10));
        }
    }
    EXPECT_TRUE(errori.isEmpty());

    // Without a price row the vaccination price is 0.
    ASSERT_TRUE(CaricaVaccinazioniFattura(2, 0, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    EXPECT_EQ(prezzo, Money());
    EXPECT_EQ(iva, 0);
}

TEST_F(Fatturazione, FailedQueryIsListed)
{
    t.Esegui(u"DROP TABLE AZ_SOPRALLUOGHI"_qs);
    QList<SopralluogoFattura> sopralluoghi;
    QStringList errori;
    EXPECT_FALSE(CaricaSopralluoghiFattura(1, 0, sopralluoghi, kDa, kA, errori, db()));
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Sopralluoghi da fatturare : "_qs));
}

TEST_F(Fatturazione, InvoiceRowDetailsAndMarksTogether)
{
    QStringList errori;
    {
        core::UnitOfWork registrazione(db());
        ASSERT_TRUE(InserisciFattura(1, 2025, u"1'A"_qs, Euro("161,00"), QDate(2025, 6, 30), errori, db()));
        ASSERT_TRUE(ImpostaDettagliFattura(2025, u"1'A"_qs, errori, db()));
        ASSERT_TRUE(MarcaElementiFatturati(1, 2025, u"1'A"_qs, errori, {QDate(2025, 2, 3)},
                                           {{3, QDate(2025, 2, 2)}}, {{8, 1, QDate(2025, 3, 10)}}, {1, 2}, db()));
        ASSERT_TRUE(registrazione.Commit());
    }
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT DETTAGLI || STATO || COD_REF FROM AZ_FATT WHERE NUM_FAT = '1''A'"_qs).toString(),
              u"SN7"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT IMP_FAT FROM AZ_FATT WHERE NUM_FAT = '1''A'"_qs).toMoney(), Euro("161"));
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VISITE WHERE NUM_FAT = '1''A' AND ANN_FAT = 2025"_qs).toInt64(), 2);
    for (const char *tabella : {"VIS_VACCINAZIONI", "AZ_SERVIZI", "AZ_SOPRALLUOGHI"})
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE NUM_FAT = '1''A'"_qs.arg(QString::fromLatin1(tabella)))
                      .toInt64(),
                  1)
            << tabella;
    // No items: nothing to write, success.
    EXPECT_TRUE(MarcaElementiFatturati(1, 2025, u"9"_qs, errori, {}, {}, {}, {}, db()));
}

// An import can bring a visit code into a second company: the key is code and company, so
// company 2's visit 1 and its vaccination stay unbilled, and company 1's vaccination line
// keeps its own worker.
TEST_F(Fatturazione, TheSameVisitCodeInAnotherCompanyIsNotTouched)
{
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (5, 2, 'DEIDDA PIA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (1, 2, 5, 1, '2025-02-01', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA) VALUES (8, 2, 5, 1, '2025-03-10', 'N');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (8, 2, 1, '2025-03-10', 'S')
)SQL"_qs);
    QStringList errori;
    QList<TRecInfoVaccinazioniFattura> vaccinazioni;
    Money prezzo;
    int iva = -1;
    ASSERT_TRUE(CaricaVaccinazioniFattura(1, 1, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    ASSERT_EQ(vaccinazioni.size(), 2);
    for (const TRecInfoVaccinazioniFattura &v : vaccinazioni)
        EXPECT_EQ(v.dipendente, u"ROSSI MARIO"_qs);

    ASSERT_TRUE(MarcaElementiFatturati(1, 2025, u"8"_qs, errori, {}, {}, {{8, 1, QDate(2025, 3, 10)}}, {1}, db()));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    for (const char *tabella : {"VISITE", "VIS_VACCINAZIONI"}) {
        SCOPED_TRACE(tabella);
        const QString conta = u"SELECT COUNT(*) FROM %1 WHERE NUM_FAT = '8' AND COD_AZI = %2"_qs;
        EXPECT_EQ(t.Scalare(conta.arg(QString::fromLatin1(tabella)).arg(1)).toInt64(), 1);
        EXPECT_EQ(t.Scalare(conta.arg(QString::fromLatin1(tabella)).arg(2)).toInt64(), 0);
    }
}

// Company 2's employees of the codes of company 1's billed workers: company 1's invoice
// lists each of its visits and vaccinations once, under its own worker.
TEST_F(Fatturazione, AnotherCompanysEmployeeOfTheSameCodeIsNotBilled)
{
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 2, 'ALTRO UNO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 2, 'ALTRO TRE')
)SQL"_qs);
    VisiteFattura v;
    QStringList errori;
    ASSERT_TRUE(CaricaVisiteFattura(1, 0, 1, kDa, kA, v, errori, db()));
    EXPECT_EQ(Visite(v.perEsame), (QList<int>{1, 2, 3}));
    EXPECT_EQ(Visite(v.perDipendente), (QList<int>{1, 2, 3}));
    QList<TRecInfoVaccinazioniFattura> vaccinazioni;
    Money prezzo;
    int iva = -1;
    ASSERT_TRUE(CaricaVaccinazioniFattura(1, 1, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    QStringList nomi;
    for (const TRecInfoVaccinazioniFattura &r : vaccinazioni)
        nomi << r.chiave;
    EXPECT_EQ(nomi, (QStringList{u"ROSSI MARIO"_qs, u"ROSSI MARIO"_qs}));
}

TEST_F(Fatturazione, FailedInvoiceRowUndoesTheMarks)
{
    t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (1, '5', 2025, '2025-01-31')"_qs);
    QStringList errori;
    {
        core::UnitOfWork registrazione(db());
        EXPECT_TRUE(MarcaElementiFatturati(1, 2025, u"5"_qs, errori, {}, {}, {}, {1, 2}, db()));
        EXPECT_FALSE(InserisciFattura(1, 2025, u"5"_qs, Euro("10"), QDate(2025, 6, 30), errori, db()));
        EXPECT_FALSE(registrazione.Commit());
    }
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Errore nell' inserimento dati fattura : "_qs)) << errori[0].toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VISITE WHERE NUM_FAT = '5'"_qs).toInt64(), 0);
}

TEST_F(Fatturazione, ABillingContactThatCannotBeReadWritesNothing)
{
    // Dropped while the data module's connection is closed: it holds the table's statements.
    db()->Close();
    t.Esegui(u"ALTER TABLE AZIENDE DROP COD_REF"_qs);
    ASSERT_TRUE(db()->Open().ok);
    QStringList errori;
    {
        core::UnitOfWork registrazione(db());
        EXPECT_TRUE(MarcaElementiFatturati(1, 2025, u"6"_qs, errori, {}, {}, {}, {1, 2}, db()));
        EXPECT_FALSE(InserisciFattura(1, 2025, u"6"_qs, Euro("10"), QDate(2025, 6, 30), errori, db()));
        EXPECT_FALSE(registrazione.Commit());
    }
    ASSERT_EQ(errori.size(), 1);
    EXPECT_TRUE(errori[0].startsWith(u"Errore nell' inserimento dati fattura : Impossibile leggere la tabella AZIENDE"_qs))
        << errori[0].toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE NUM_FAT = '6'"_qs).toInt64(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM VISITE WHERE NUM_FAT = '6'"_qs).toInt64(), 0);
}

// A definitive invoice as a print that wrote its document registers it.
class Registrazione : public Fatturazione
{
protected:
    void SetUp() override
    {
        Fatturazione::SetUp();
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 41"_qs);
        QFile f(documento);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fattura");
    }
    FatturaDaRegistrare Fattura(const QString &numero) const
    {
        FatturaDaRegistrare f;
        f.azienda = 1;
        f.numero = numero;
        f.anno = 2025;
        f.data = QDate(2025, 6, 30);
        f.importo = Euro("161,00");
        f.documento = documento;
        f.sopralluoghi = {QDate(2025, 2, 3)};
        f.servizi = {{3, QDate(2025, 2, 2)}};
        f.vaccinazioni = {{8, 1, QDate(2025, 3, 10)}};
        f.visite = {1, 2};
        return f;
    }
    // What a registration of that number left: invoice rows, marked items, next number.
    QString Traccia(const QString &numero)
    {
        const QString n = u"'"_qs + numero + u"'"_qs;
        QStringList parti;
        parti << t.Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE NUM_FAT = "_qs + n).toString();
        for (const char *tabella : {"VISITE", "VIS_VACCINAZIONI", "AZ_SERVIZI", "AZ_SOPRALLUOGHI"})
            parti << t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE NUM_FAT = %2 AND ANN_FAT = 2025"_qs.arg(
                                   QString::fromLatin1(tabella), n))
                         .toString();
        parti << t.Scalare(u"SELECT COALESCE(MAX(NUM_FAT), 0) FROM PERSONALIZZAZIONI"_qs).toString();
        return parti.join(u' ');
    }
    QTemporaryDir cartella;
    QString documento = cartella.filePath(u"Fattura.docx"_qs);
};

TEST_F(Registrazione, WritesRowMarksDetailsAndNextNumberTogether)
{
    QStringList errori;
    records::TR_Personalizzazioni impostazioni(core::tstrUpdate, db());
    // Typed with leading zeros: stored as the unique key compares it.
    ASSERT_TRUE(RegistraFattura(Fattura(u" 008"_qs), errori, db(), &impostazioni)) << errori.join(u'\n').toStdString();
    EXPECT_TRUE(errori.isEmpty());
    EXPECT_EQ(Traccia(u"8"_qs), u"1 2 1 1 1 42"_qs);
    EXPECT_EQ(impostazioni.GetNUM_FAT(), 42);
    EXPECT_EQ(t.Scalare(u"SELECT DETTAGLI || STATO || COD_REF || ANN_FAT FROM AZ_FATT WHERE NUM_FAT = '8'"_qs).toString(),
              u"SN72025"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT IMP_FAT FROM AZ_FATT WHERE NUM_FAT = '8'"_qs).toMoney(), Euro("161"));
    // The same number in another year is another invoice.
    FatturaDaRegistrare altroAnno = Fattura(u"8"_qs);
    altroAnno.anno = 2026;
    altroAnno.visite = {6};
    altroAnno.sopralluoghi = {};
    altroAnno.servizi = {};
    altroAnno.vaccinazioni = {};
    EXPECT_TRUE(RegistraFattura(altroAnno, errori, db())) << errori.join(u'\n').toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE NUM_FAT = '8'"_qs).toInt64(), 2);
}

// What the collectors read for a period is what its registration marks, every item once.
TEST_F(Registrazione, MarksTheItemsTheCollectorsRead)
{
    QStringList errori;
    VisiteFattura visite;
    QList<ServizioFattura> servizi;
    QList<SopralluogoFattura> sopralluoghi;
    QList<TRecInfoVaccinazioniFattura> vaccinazioni;
    Money prezzo;
    int iva = 0;
    ASSERT_TRUE(CaricaVisiteFattura(1, 0, 1, kDa, kA, visite, errori, db()));
    ASSERT_TRUE(CaricaServiziFattura(1, 1, servizi, kDa, kA, errori, db()));
    ASSERT_TRUE(CaricaSopralluoghiFattura(1, 1, sopralluoghi, kDa, kA, errori, db()));
    ASSERT_TRUE(CaricaVaccinazioniFattura(1, 1, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    FatturaDaRegistrare f = Fattura(u"8"_qs);
    f.visite.clear();
    f.sopralluoghi.clear();
    f.servizi.clear();
    f.vaccinazioni.clear();
    ImpostaElementiFatturati(f, visite.perEsame, sopralluoghi, servizi, vaccinazioni);
    // Two lines of vaccinations: one namesake had two on one day.
    EXPECT_EQ(vaccinazioni.size(), 2);
    ASSERT_TRUE(RegistraFattura(f, errori, db())) << errori.join(u'\n').toStdString();
    // Visits 1 to 3, the three vaccinations of the period, the service and the inspection.
    EXPECT_EQ(Traccia(u"8"_qs), u"1 3 3 1 1 42"_qs);

    // The next invoice of the period finds nothing left to bill.
    VisiteFattura ancoraVisite;
    QList<ServizioFattura> ancoraServizi;
    QList<SopralluogoFattura> ancoraSopralluoghi;
    QList<TRecInfoVaccinazioniFattura> ancoraVaccinazioni;
    ASSERT_TRUE(CaricaVisiteFattura(1, 0, 1, kDa, kA, ancoraVisite, errori, db()));
    ASSERT_TRUE(CaricaServiziFattura(1, 1, ancoraServizi, kDa, kA, errori, db()));
    ASSERT_TRUE(CaricaSopralluoghiFattura(1, 1, ancoraSopralluoghi, kDa, kA, errori, db()));
    ASSERT_TRUE(CaricaVaccinazioniFattura(1, 1, ancoraVaccinazioni, kDa, kA, prezzo, iva, errori, db()));
    EXPECT_TRUE(ancoraVisite.perEsame.isEmpty());
    EXPECT_TRUE(ancoraServizi.isEmpty());
    EXPECT_TRUE(ancoraSopralluoghi.isEmpty());
    EXPECT_TRUE(ancoraVaccinazioni.isEmpty());
}

TEST_F(Registrazione, RefusedRegistrationWritesNothing)
{
    t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (2, '9', 2025, '2025-01-31')"_qs);
    struct Caso {
        const char *nome;
        QString numero;
        QString prima; // statements run before
        bool senzaDocumento;
        QString messaggio; // the start of the only line
    };
    const Caso casi[] = {
        {"number of another company", u"9"_qs, {}, false,
         u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno per l'azienda : Altra"_qs},
        {"same number with leading zeros", u"09"_qs, {}, false,
         u"Attenzione!!! Problemi riscontrati: \r\nEsistono già fatture con questo numero ed anno per l'azienda : Altra"_qs},
        {"empty number", u""_qs, {}, false, u"Numero fattura non valido."_qs},
        {"number that is no integer", u"9A"_qs, {}, false, u"Numero fattura non valido."_qs},
        {"number zero", u"0"_qs, {}, false, u"Numero fattura non valido."_qs},
        {"print that wrote no document", u"10"_qs, {}, true,
         u"Fattura non registrata: documento della fattura non trovato ("_qs},
        {"next number that cannot be raised", u"10"_qs, u"DELETE FROM PERSONALIZZAZIONI"_qs, false,
         u"Errore nell' aggiornamento del numero di fattura in Personalizzazioni : "_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        if (!c.prima.isEmpty())
            t.Esegui(c.prima);
        FatturaDaRegistrare f = Fattura(c.numero);
        if (c.senzaDocumento)
            f.documento = cartella.filePath(u"mancante.docx"_qs);
        QStringList errori{u"riga del chiamante"_qs};
        EXPECT_FALSE(RegistraFattura(f, errori, db()));
        ASSERT_EQ(errori.size(), 2) << errori.join(u'\n').toStdString();
        EXPECT_EQ(errori[0], u"riga del chiamante"_qs);
        EXPECT_TRUE(errori[1].startsWith(c.messaggio)) << errori[1].toStdString();
        const QString numero = c.numero.trimmed().isEmpty() ? u"9"_qs : QString::number(c.numero.toInt());
        // Without the settings row there is no next number to keep.
        const QString prossimo = c.prima.isEmpty() ? u"41"_qs : u"0"_qs;
        EXPECT_EQ(Traccia(numero), (numero == u"9"_qs ? u"1 0 0 0 0 "_qs : u"0 0 0 0 0 "_qs) + prossimo);
    }
}

TEST(NormalizzaNumeroFattura, NumberAndYearAsTheKeyComparesThem)
{
    struct Caso {
        const char16_t *numero, *anno;
        bool ok;
        const char16_t *normalizzato;
        int annoAtteso;
    } casi[] = {
        {u"7", u"2025", true, u"7", 2025},   {u"007", u"2025", true, u"7", 2025},
        {u" 12 ", u" 2025", true, u"12", 2025}, {u"", u"2025", false, u"", 0},
        {u"7", u"", false, u"", 0},          {u"7a", u"2025", false, u"", 0},
        {u"-7", u"2025", false, u"", 0},     {u"0", u"2025", false, u"", 0},
        {u"7", u"0", false, u"", 0},         {u"1.5", u"2025", false, u"", 0},
    };
    for (const Caso &c : casi) {
        QString numero;
        int anno = 0;
        EXPECT_EQ(NormalizzaNumeroFattura(QString::fromUtf16(c.numero), QString::fromUtf16(c.anno), numero, anno), c.ok)
            << QString::fromUtf16(c.numero).toStdString();
        if (c.ok) {
            EXPECT_EQ(numero, QString::fromUtf16(c.normalizzato));
            EXPECT_EQ(anno, c.annoAtteso);
        }
    }
}

TEST(NumeroInLettere, Words)
{
    struct Caso {
        const char *importo;
        bool lettere;
        const char *atteso;
    };
    const Caso casi[] = {
        {"0", false, "zero"},
        {"21", false, "ventuno"},
        {"38", false, "trentotto"},
        {"118", false, "centodiciotto"},
        {"180", false, "centoottanta"},
        {"2001000", false, "duemilionimille"},
        {"1000000000", false, "unmiliardo"},
        {"1001001", false, "unmilionemilleuno"},
        {"12000", false, "dodicimila"},
        {"1250,50", false, "milleduecentocinquanta/50"},
        {"1250,5", false, "milleduecentocinquanta/50"},
        {"1250,5", true, "milleduecentocinquanta/cinquanta"},
        {"0,07", true, "zero/sette"},
        {"abc", false, ""},
        {"", true, ""},
        {"12,3x", false, ""},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(NumeroInLettere(QString::fromLatin1(c.importo), c.lettere), QString::fromLatin1(c.atteso))
            << c.importo;
}

TEST(SommaPerChiave, RunningTotals)
{
    QList<TotalePerChiave> totali;
    SommaPerChiave(totali, 22, Euro("10,5"));
    SommaPerChiave(totali, 10, Euro("3"));
    SommaPerChiave(totali, 22, Euro("0,25"));
    ASSERT_EQ(totali.size(), 2);
    EXPECT_EQ(totali[0].chiave, u"22"_qs);
    EXPECT_EQ(totali[0].importo, Euro("10,75"));
    EXPECT_EQ(totali[1].importo, Euro("3"));
}

} // namespace
