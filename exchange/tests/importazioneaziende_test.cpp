/*
 * Tests the import of companies from an Excel sheet against a test archive. Each sheet test builds
 * rows with RigaAzienda, has Foglio write them to a real file in a temporary folder, runs
 * ImportaAziendeExcel on it and then compares counters, log and stored rows with literal texts.
 * One test skips the sheet and calls ControllaRigaAzienda directly to reach a failure halfway
 * through a company's records. The log is compared string by string, so wording, line breaks and
 * block layout are all part of what is fixed here.
 */
#include "documents/output/office/excel.h"
#include "exchange/importazioneaziende.h"
#include "forms/registry/tests/righe.h"
#include "tests/support/databasetemporaneo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// A row of the sheet from column A on; the rest empty.
QStringList RigaAzienda(std::initializer_list<std::pair<int, QString>> celle)
{
    // Starts at full width with empty strings, so a cell can be set by its column constant in any
    // order; indexing past the end of a QStringList is not allowed.
    QStringList riga(NumeroColonneAzienda);
    for (const auto &[colonna, valore] : celle)
        riga[colonna] = valore;
    return riga;
}

// Must match the importer's own separator line character for character, because the log is
// compared whole.
const QString kSeparatoreAziende(95, u'=');

} // namespace

class ImportazioneAziende : public test::ProvaSuArchivio
{
protected:
    // The sheet with its header row; texts that Excel would take for numbers or dates
    // are entered as text.
    QString Foglio(const QList<QStringList> &righe, const QString &nome = u"aziende.xlsx"_qs)
    {
        // Row 1 gets header texts in every column and the data follows from row 2. The importer
        // has to pass over the header: were it read as a company, the counters and the log below
        // would no longer match.
        documents::TExcel excel;
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // cannot be used in a function that returns a QString.
        EXPECT_TRUE(excel.CreaNuovo());
        QList<QStringList> celle{QStringList(NumeroColonneAzienda, u"intestazione"_qs)};
        for (const QStringList &riga : righe) {
            QStringList testi;
            // The leading apostrophe makes Excel keep the cell as text, so 00100 does not become
            // 100. Empty values stay without it, so that the cell is really empty; the end of the
            // list depends on that.
            for (const QString &v : riga)
                testi.append(v.isEmpty() ? v : u'\'' + v);
            celle.append(testi);
        }
        EXPECT_TRUE(excel.ScriviRighe(1, 1, celle));
        const QString file = m_cartella.filePath(nome);
        EXPECT_TRUE(excel.SalvaConNome(file)) << excel.GetErrore().toStdString();
        return file;
    }
    // Gives a query's result as one string, columns parted by commas and rows by semicolons, which
    // is why the queries with several rows fix their order.
    QString Righe(const QString &sql) { return test::Righe(t, sql); }

    // googletest builds a new fixture for each test, so each has its own folder, deleted with its
    // contents when the fixture goes.
    QTemporaryDir m_cartella;
};

TEST_F(ImportazioneAziende, AziendeConSedeRepartoEPersone)
{
    // One character over the 60 that are kept. This name and the same one with an X added, 62
    // characters, are both cut to the same 60, so the second becomes a duplicate only after the
    // cut.
    const QString lungo = QString(61, u'L');
    const QList<QStringList> righe = {
        RigaAzienda({{caNome, u"Alfa S.p.A."_qs},
                     {caPartitaIva, u"01234567890"_qs},
                     {caComuneLegale, u"ROMA"_qs},
                     {caProvinciaLegale, u"RM"_qs},
                     {caIndirizzoLegale, u"Via Roma 1"_qs},
                     {caCapLegale, u"00100"_qs},
                     {caStabilimento, u"Officina"_qs},
                     {caComuneStabilimento, u"TIVOLI"_qs},
                     {caProvinciaStabilimento, u"RM"_qs},
                     {caIndirizzoStabilimento, u"Via Tiburtina 9"_qs},
                     {caCapStabilimento, u"00019"_qs},
                     {caTelefono, u"0612345"_qs},
                     {caDataNascitaRappresentante, u"15/03/1960"_qs},
                     {caRspp, u"Dott. Verdi"_qs},
                     {caRls, u"Anna Neri"_qs},
                     {caNote, u"cliente storico"_qs}}),
        RigaAzienda({{caNome, u"Solo Nome"_qs}}),
        RigaAzienda({{caNome, u"Sede Copiata"_qs},
                     {caComuneLegale, u"MILANO"_qs},
                     {caProvinciaLegale, u"MILANO"_qs},
                     {caIndirizzoLegale, u"Corso Como 2"_qs},
                     {caCapLegale, u"20154"_qs},
                     {caDataNascitaRappresentante, u"1/3/1970"_qs}}),
        RigaAzienda({{caNome, u"Alfa S.p.A."_qs}}),
        RigaAzienda({{caNome, u"ALFA S.P.A."_qs}, {caDataNascitaRappresentante, u"31/02/1970"_qs}}),
        RigaAzienda({{caNome, lungo}}),
        RigaAzienda({{caNome, lungo + u"X"_qs}}),
        RigaAzienda({}),
        RigaAzienda({{caNome, u"Dopo la riga vuota"_qs}}),
    };
    ContatoriImportazione contatori;
    QStringList log;
    QString errore;
    ASSERT_TRUE(ImportaAziendeExcel(Foglio(righe), contatori, log, errore, db())) << errore.toStdString();
    // Of nine rows, five go in and two are refused as duplicates: the repeated first name and the
    // second long name. The empty row ends the reading, so neither it nor the row after it is
    // counted. The name in capitals goes in, since names are compared with regard to case.
    EXPECT_EQ(contatori.inseriti, 5);
    EXPECT_EQ(contatori.nonInseriti, 2);

    const QString cut = lungo.left(60);
    // Shows what is stored after correction: the province MILANO is cut to MI, the date with
    // one-digit day and month is padded to ten characters, and the date that does not exist in the
    // calendar is left empty. None of these keeps the company out.
    EXPECT_EQ(Righe(u"SELECT NOM_AZI, PAR_IVA, COM_LEG, PRO_LEG, CAP_LEG, TEL_AZI, DNA_RAP, AZI_NOT, ATTIVA "
                    u"FROM AZIENDE ORDER BY COD_AZI"_qs),
              QStringList({u"Alfa S.p.A.,01234567890,ROMA,RM,00100,0612345,15/03/1960,cliente storico,S"_qs,
                           u"Solo Nome,,,,,,,,S"_qs, u"Sede Copiata,,MILANO,MI,20154,,01/03/1970,,S"_qs,
                           u"ALFA S.P.A.,,,,,,,,S"_qs, cut + u",,,,,,,,S"_qs})
                  .join(u';'));
    // The inner joins would drop a company lacking a site or a department, so five rows prove that
    // each one got both. Without site columns the site takes a default name and the legal address,
    // with the province already cut.
    EXPECT_EQ(Righe(u"SELECT A.NOM_AZI, S.DES_STA, S.COM_STA, S.PRO_STA, S.IND_STA, S.CAP_STA, R.DES_REP "
                    u"FROM AZIENDE A JOIN AZ_STABILIMENTI S ON S.COD_AZI = A.COD_AZI "
                    u"JOIN REPARTI R ON R.COD_AZI = A.COD_AZI AND R.COD_STA = S.COD_STA ORDER BY A.COD_AZI"_qs),
              QStringList({u"Alfa S.p.A.,Officina,TIVOLI,RM,Via Tiburtina 9,00019,REPARTO UNICO"_qs,
                           u"Solo Nome,Stabilimento principale,,,,,REPARTO UNICO"_qs,
                           u"Sede Copiata,Stabilimento principale,MILANO,MI,Corso Como 2,20154,REPARTO UNICO"_qs,
                           u"ALFA S.P.A.,Stabilimento principale,,,,,REPARTO UNICO"_qs,
                           cut + u",Stabilimento principale,,,,,REPARTO UNICO"_qs})
                  .join(u';'));
    // Kinds 1 and 7 as stored.
    EXPECT_EQ(Righe(u"SELECT A.NOM_AZI, P.TIP_PRS, P.NOME, P.ATTIVO FROM AZ_PERSONE P "
                    u"JOIN AZIENDE A ON A.COD_AZI = P.COD_AZI ORDER BY P.TIP_PRS"_qs),
              u"Alfa S.p.A.,PP,Dott. Verdi,S;Alfa S.p.A.,SL,Anna Neri,S"_qs);

    // Each reported company takes four strings: separator, message, separator, empty line. Several
    // remarks on one company share the single message string, parted by line breaks.
    auto blocco = [](const QString &intestazione) {
        return QStringList{kSeparatoreAziende, intestazione, kSeparatoreAziende, QString()};
    };
    // The blocks follow the order of the rows. The first two companies raise no remark and leave
    // no block. For the last long name the duplicate remark comes before the one about the cut,
    // and the heading carries the name already cut.
    const QStringList atteso =
        blocco(u"ATTENZIONE!!! Per l'azienda Sede Copiata sono state rilevate le seguenti segnalazioni : "
               u"Provincia Sede Legale troncata al 2° carattere\r\n"
               u"Data nascita responsabile azienda non è lunga 10 caratteri"_qs)
        + blocco(u"ATTENZIONE!!! Per l'azienda Alfa S.p.A. sono state rilevate le seguenti segnalazioni : "
                 u"\r\nAZIENDA già presente nell'archivio\r\n"_qs)
        + blocco(u"ATTENZIONE!!! Per l'azienda ALFA S.P.A. sono state rilevate le seguenti segnalazioni : "
                 u"Data nascita responsabile azienda ha un formato non corretto"_qs)
        + blocco(u"ATTENZIONE!!! Per l'azienda "_qs + cut
                 + u" sono state rilevate le seguenti segnalazioni : Ragione Sociale troncata al 60° carattere"_qs)
        + blocco(u"ATTENZIONE!!! Per l'azienda "_qs + cut
                 + u" sono state rilevate le seguenti segnalazioni : \r\nAZIENDA già presente nell'archivio\r\n"
                   u"Ragione Sociale troncata al 60° carattere"_qs);
    EXPECT_EQ(log, atteso);
}

TEST_F(ImportazioneAziende, FoglioXls)
{
    ContatoriImportazione contatori;
    QStringList log;
    QString errore;
    // The same content under the .xls extension must come through the import too, leading zeros of
    // the postal code included.
    const QString file = Foglio({RigaAzienda({{caNome, u"Gamma"_qs}, {caCapLegale, u"00100"_qs}})}, u"aziende.xls"_qs);
    ASSERT_TRUE(ImportaAziendeExcel(file, contatori, log, errore, db())) << errore.toStdString();
    EXPECT_EQ(contatori.inseriti, 1);
    EXPECT_EQ(Righe(u"SELECT NOM_AZI, CAP_LEG FROM AZIENDE"_qs), u"Gamma,00100"_qs);
}

TEST_F(ImportazioneAziende, RepartoNonSalvatoRiportaIndietroLAzienda)
{
    // A stray department under the key the company's one will take makes it fail.
    t.Esegui(u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) "
             u"SELECT GEN_ID(GEN_REPARTO, 0) + 1, 'x', 0, 0 FROM RDB$DATABASE"_qs);
    // By the time the department fails, the company and its site have been written, so the two
    // counts of zero below show that both are taken back.
    QStringList log;
    EXPECT_FALSE(ControllaRigaAzienda({u"Beta"_qs, QString(), QString(), u"ROMA"_qs}, log, db()));
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM AZIENDE WHERE NOM_AZI = 'Beta'"_qs), u"0"_qs);
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM AZ_STABILIMENTI WHERE DES_STA = 'Stabilimento principale'"_qs), u"0"_qs);
    // One block of four strings, with the message at index 1. ASSERT stops the test here, because
    // indexing a shorter list would abort the program.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[1].startsWith(u"ERRORE!!! Azienda Beta non inserita per i seguenti motivi: "
                                  u"\r\n Reparto Unico non inserito : "_qs))
        << log[1].toStdString();
}

TEST_F(ImportazioneAziende, FoglioIlleggibileNonScriveNulla)
{
    const QString file = m_cartella.filePath(u"aziende.xlsx"_qs);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un foglio");
    // Closing flushes the buffered bytes, so the importer finds the full content on disk.
    f.close();
    ContatoriImportazione contatori;
    QStringList log;
    QString errore;
    EXPECT_FALSE(ImportaAziendeExcel(file, contatori, log, errore, db()));
    // The message carries the bare file name, not the path. A file that cannot be read is reported
    // through errore alone: the log stays empty.
    EXPECT_TRUE(errore.startsWith(u"Il file aziende.xlsx non è un foglio nel formato atteso: "_qs))
        << errore.toStdString();
    EXPECT_EQ(contatori.inseriti + contatori.nonInseriti, 0);
    EXPECT_TRUE(log.isEmpty());
}
