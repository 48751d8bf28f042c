/*
 * Writes employees to a spreadsheet with ScriviFoglioDipendenti and reads it back through TExcel,
 * comparing every cell with rows written out by hand. The database holds three employees in two
 * departments, with job history, visits and risks chosen so that a wrong choice of row would show
 * in the result. The cases vary the department, the period of the visits and the file format.
 * Further tests cover a company without employees, a file that already exists and the closing
 * message.
 */
#include "core/base/codici.h"
#include "documents/output/office/excel.h"
#include "exchange/esportazionedipendenti.h"
#include "tests/support/databasetemporaneo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// The kind's name as an SQL literal's text.
QString Tabella(core::TipoTabella tipo) { return core::NomeTipoTabella(tipo).replace(u'\'', u"''"_qs); }

// ROSSI MARIO has a history row valid today and one in the future, two medical visits and
// a newer audiometry in 2024; BIANCHI ANNA has no history and a visit of 2023 only; VERDI
// LUCA works in another department.
const QString kArchivioEsportazione = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2', '%3', '%4', '%5', '%6');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40002, '%1', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40003, '%2', 1, 'OPERAIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40004, '%2', 2, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40005, '%3', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40006, '%4', 1, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40007, '%5', 1, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40008, '%5', 2, 'MOVIMENTAZIONE MANUALE DEI CARICHI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40009, '%5', 3, 'AGENTI CHIMICI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40010, '%6', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (40011, '%6', 2, 'Femmina', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Alfa S.p.A.');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Officina', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Uffici', 1, 0);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_FIS, NAZIONALITA)
  VALUES (1, 1, 5, 'ROSSI MARIO', 'ROSSI', 'MARIO', 1, 'ROMA', 'RM', '1970-03-15', 'RSSMRA70C15H501X', 'ITALIANA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, DAT_ASS)
  VALUES (2, 1, 5, 'BIANCHI ANNA', 'BIANCHI', 'ANNA', 2, '2001-02-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO) VALUES (3, 1, 6, 'VERDI LUCA', 'VERDI', 'LUCA', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP, PRO_DIP, IND_DIP, TELEFON, MED_CUR, MED_COM, MED_PRV, MED_VIA, MED_TEL, MANSION, EMAIL)
  VALUES (1, 1, '2020-01-01', 'MILANO', 'MI', 'Via Roma 1', '0612345', 'Dott. Neri', 'ROMA', 'RM', 'Via Verdi 2', '=0698765', 1, 'mario@example.it');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP, MANSION) VALUES (1, 1, '2099-01-01', 'FUTURO', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, COD_SCA, IDONEIT, NOT_IDO_NEW)
  VALUES (1, 1, 1, 1, '2024-05-10', 1, 1, 1, 'senza turni notturni');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, DAT_SCAD) VALUES (2, 1, 1, 1, '2024-02-01', 2, '2025-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN) VALUES (3, 1, 1, 2, '2024-06-01', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN) VALUES (4, 1, 2, 1, '2023-06-01', 2);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 2);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (1, 1, 3)
)SQL"_qs.arg(Tabella(core::TipoTabella::Esame), Tabella(core::TipoTabella::Mansione),
             Tabella(core::TipoTabella::Scadenza), Tabella(core::TipoTabella::Idoneita),
             Tabella(core::TipoTabella::RischioDipendente), Tabella(core::TipoTabella::Sesso));

// The 20 columns without visits. Address, doctor and job come from the history row of 2020: the
// one dated 2099 would give "FUTURO" and "MAGAZZINIERE". The telephone number "=0698765" must come
// back as text and not be taken for a formula. The empty cell before the job is the hiring date,
// which he doesn't have.
const QStringList kRigaRossi = {u"ROSSI"_qs,
                                u"MARIO"_qs,
                                u"M"_qs,
                                u"ROMA"_qs,
                                u"RM"_qs,
                                u"15/03/1970"_qs,
                                u"RSSMRA70C15H501X"_qs,
                                u"MILANO"_qs,
                                u"MI"_qs,
                                u"Via Roma 1"_qs,
                                u"0612345"_qs,
                                u"Dott. Neri"_qs,
                                u"ROMA"_qs,
                                u"RM"_qs,
                                u"Via Verdi 2"_qs,
                                u"=0698765"_qs,
                                QString(),
                                u"OPERAIO"_qs,
                                u"ITALIANA"_qs,
                                u"mario@example.it"_qs};
// The seven visit columns, from the visit of 10 May 2024. The risks are sorted by description,
// since their codes 1, 2 and 3 would put "RUMORE" first. The empty cell is the due date, which
// this visit doesn't have.
const QStringList kRigaVisitaRossi = {u"OPERAIO"_qs,
                                      u"10/05/2024"_qs,
                                      u"ANNUALE"_qs,
                                      QString(),
                                      u"IDONEO"_qs,
                                      u"senza turni notturni"_qs,
                                      u"AGENTI CHIMICI, MOVIMENTAZIONE MANUALE DEI CARICHI, RUMORE"_qs};

// All 20 cells start empty and only the known ones are filled. Without a history row there is no
// address, doctor or job; cell 16 is the hiring date, turned from 2001-02-01 into 01/02/2001.
QStringList Bianchi()
{
    QStringList riga(20);
    riga[0] = u"BIANCHI"_qs;
    riga[1] = u"ANNA"_qs;
    riga[2] = u"F"_qs;
    riga[16] = u"01/02/2001"_qs;
    return riga;
}

// Expected only in the export of the whole company, because this employee works in department 6.
QStringList Verdi()
{
    QStringList riga(20);
    riga[0] = u"VERDI"_qs;
    riga[1] = u"LUCA"_qs;
    riga[2] = u"M"_qs;
    return riga;
}

} // namespace

class EsportazioneDipendenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivioEsportazione); }

    // The first sheet read back, every row as wide as the headers.
    QList<QStringList> Rileggi(const QString &file, int colonne)
    {
        documents::TExcel excel;
        // The file has already been written at this point, and Create opens it with its content:
        // the rows read next are the exported ones.
        EXPECT_TRUE(excel.Create(file)) << excel.GetErrore().toStdString();
        QList<QStringList> righe;
        EXPECT_TRUE(excel.LeggiFoglio(righe));
        // Rows are filled up with empty cells to the expected width, so a row read back without
        // its empty last cells still compares equal. Longer rows aren't cut, so a column too many
        // makes the comparison fail.
        for (QStringList &riga : righe)
            while (riga.size() < colonne)
                riga.append(QString());
        return righe;
    }

    QTemporaryDir m_cartella;
};

TEST_F(EsportazioneDipendenti, FoglioRilettoComeScritto)
{
    const QStringList intestazioni = IntestazioniFoglioDipendenti(false);
    ASSERT_EQ(intestazioni.size(), 20);
    EXPECT_EQ(intestazioni.first(), u"COGNOME"_qs);
    EXPECT_EQ(intestazioni.last(), u"EMAIL"_qs);
    const QStringList conVisite = IntestazioniFoglioDipendenti(true);
    // The 20 columns of the plain sheet and the 7 of the visit.
    ASSERT_EQ(conVisite.size(), 27);
    EXPECT_EQ(conVisite.mid(20).first(), u"MANSIONE (VISITA)"_qs);
    EXPECT_EQ(conVisite.last(), u"RISCHI"_qs);

    // One export and the whole sheet expected from it, header row included. Department 0 stands
    // for the whole company, and no period means no visit columns.
    struct Caso {
        const char16_t *file;
        int reparto;
        std::optional<PeriodoVisite> periodo;
        QList<QStringList> righe;
    };
    const PeriodoVisite anno2024{QDate(2024, 1, 1), QDate(2024, 12, 31)};
    const QStringList vuoteVisita(7);
    // Rows are sorted by name. BIANCHI has only a visit of 2023, so she keeps her row with seven
    // empty cells. For ROSSI the audiometry of 1 June 2024 is newer but isn't a medical visit, so
    // 10 May is taken. In the third case the period starts on 1 February, the very day of the
    // older visit, which shows that the first day is included. That visit has its own job,
    // "MAGAZZINIERE", while the employee's column still says "OPERAIO".
    const QList<Caso> casi = {
        {u"reparto.xlsx", 5, std::nullopt, {intestazioni, Bianchi(), kRigaRossi}},
        {u"visite.xlsx", 5, anno2024, {conVisite, Bianchi() + vuoteVisita, kRigaRossi + kRigaVisitaRossi}},
        // The older medical visit when the period ends before the newer one.
        {u"visite2.xlsx",
         5,
         PeriodoVisite{QDate(2024, 2, 1), QDate(2024, 5, 9)},
         {conVisite, Bianchi() + vuoteVisita,
          kRigaRossi
              + QStringList{u"MAGAZZINIERE"_qs, u"01/02/2024"_qs, QString(), u"01/02/2025"_qs, QString(), QString(),
                            QString()}}},
        {u"azienda.xls", 0, std::nullopt, {intestazioni, Bianchi(), kRigaRossi, Verdi()}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        const QString file = m_cartella.filePath(QString::fromUtf16(c.file));
        // The result is the text of the errors, so an empty string means success.
        const QString errori = ScriviFoglioDipendenti(file, 1, c.reparto, c.periodo, db());
        EXPECT_EQ(errori, QString());
        // The width comes from the header row: 20 or 27 cells.
        EXPECT_EQ(Rileggi(file, int(c.righe.first().size())), c.righe);
    }
}

TEST_F(EsportazioneDipendenti, FileEsistenteSostituitoEAziendaSenzaDipendenti)
{
    const QString file = m_cartella.filePath(u"vuota.xlsx"_qs);
    QFile vecchio(file);
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    // Not a readable sheet, so the export can succeed only by replacing the file and not by
    // opening it to add to it.
    vecchio.write("non un foglio");
    // Closed before the export, so that no buffered text is written over the new sheet later.
    vecchio.close();
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Vuota')"_qs);
    EXPECT_EQ(ScriviFoglioDipendenti(file, 2, 0, std::nullopt, db()), QString());
    // Without employees the sheet still has its header row and nothing else.
    EXPECT_EQ(Rileggi(file, 20), QList<QStringList>{IntestazioniFoglioDipendenti(false)});
}

TEST(MessaggioEsportazioneDipendenti, CorrettoOConErrori)
{
    EXPECT_EQ(MessaggioEsportazioneDipendenti({}), u"Estrazione dati ultimata correttamente."_qs);
    // The error text is added exactly as it comes, with its leading line break, so the first error
    // starts on a line of its own.
    EXPECT_EQ(MessaggioEsportazioneDipendenti(u"\r\nguasto"_qs),
              u"Estrazione dati ultimata con ERRORI : \r\nguasto"_qs);
}
