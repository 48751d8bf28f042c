/*
 * Tests two ways of repairing visit data through files: anamnesis texts read from one XML file
 * into the medical visits, and checklists written to one XML file per visit and read back into a
 * second database. The fixture loads the same script that the receiving databases are built from,
 * so the codes agree on both sides unless a test changes them. Questions to the user are answered
 * by the message recorder, whose reply has to be set before the import that asks. Results are
 * compared as one text, with commas between columns and semicolons between rows.
 */
#include "exchange/filebonifica.h"
#include "forms/registry/tests/righe.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using test::InstallazioneDiProva;

namespace {

// ROSSI MARIO and BIANCHI LUCA with one medical visit each, VERDI ANNA with two; another
// company's ROSSI MARIO.
const QString kArchivioAnamnesi = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, 'ESAMI', 501, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30005, 'ESAMI', 502, 'AUDIOMETRIA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SPA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'BETA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (11, 1, 'VERDI ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (12, 1, 'BIANCHI LUCA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (13, 2, 'NERI ELIA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, ANA_INT) VALUES (100, 1, 10, 501, 'vecchia');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (101, 1, 10, 502);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (102, 1, 11, 501);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (103, 1, 11, 501);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, ANA_INT) VALUES (104, 1, 12, 501, 'da svuotare');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA) VALUES (105, 2, 13, 501);
)SQL"_qs;

// One record per case. The first name differs from the stored one in letter case and in a doubled
// space, and must still match. The second employee has two medical visits, the third record has
// two empty texts, the fourth has no name, and the fifth belongs to company 2 while the import
// runs for company 1.
const QByteArray kFileAnamnesi = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Anamnesi>
  <DATA_RECORD><AZIENDA>ALFA</AZIENDA><NOMINATIVO>Rossi  Mario</NOMINATIVO><APR>asma</APR><RA>fumatore</RA></DATA_RECORD>
  <DATA_RECORD><AZIENDA>ALFA</AZIENDA><NOMINATIVO>VERDI ANNA</NOMINATIVO><APR></APR><RA>nulla</RA></DATA_RECORD>
  <DATA_RECORD><AZIENDA>ALFA</AZIENDA><NOMINATIVO>BIANCHI LUCA</NOMINATIVO><APR/><RA/></DATA_RECORD>
  <DATA_RECORD><AZIENDA>ALFA</AZIENDA><NOMINATIVO></NOMINATIVO><APR>x</APR><RA>y</RA></DATA_RECORD>
  <DATA_RECORD><AZIENDA>BETA</AZIENDA><NOMINATIVO>NERI ELIA</NOMINATIVO><APR>x</APR><RA></RA></DATA_RECORD>
</Anamnesi>
)XML";

} // namespace

class FileBonifica : public test::ProvaSuArchivio
{
protected:
    void SetUp() override { t.Esegui(kArchivioAnamnesi); }
    QString Righe(const QString &sql) { return test::Righe(t, sql); }

    QTemporaryDir m_cartella;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FileBonifica, TestoDellAnamnesi)
{
    // A heading appears only with its own text, and a blank line separates the two parts when both
    // are there. With both empty the result is empty too, with no heading left over.
    const struct {
        QString apr, ra, atteso;
    } casi[] = {
        {u"asma"_qs, u"fumatore"_qs, u"Ana.Pat.Rem.\r\nasma\r\n\r\nRac.Anam.\r\nfumatore"_qs},
        {{}, u"nulla"_qs, u"Rac.Anam.\r\nnulla"_qs},
        {u"asma"_qs, {}, u"Ana.Pat.Rem.\r\nasma"_qs},
        {{}, {}, {}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TestoAnamnesi({{}, {}, c.apr, c.ra}), c.atteso) << c.atteso.toStdString();
}

TEST_F(FileBonifica, AnamnesiScritteNellaSolaVisitaMedica)
{
    const QString file = m_cartella.filePath(u"anamnesi.xml"_qs);
    InstallazioneDiProva::ScriviFile(file, kFileAnamnesi);
    messaggi.ImpostaRisposta(core::mbSi);
    EXPECT_TRUE(ImportaAnamnesi(file, 1, db()));
    // The question counts the visits that will be written, before any of them is: 100 and 104. The
    // employee with two medical visits adds nothing, because neither visit can be chosen over the
    // other.
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"L'importazione sovrascriverà l'anamnesi intercorrente di 2 visite mediche. Continuare?"_qs,
                           u"Elaborazione terminata"_qs}));
    // COALESCE shows NULL as a dash, so an emptied text can be told from one never written. Visit
    // 104 had a text and ends empty, because its record carries no content. Visit 101 belongs to
    // the same employee as 100 but is another exam, 502, and stays NULL. Visits 102 and 103 are
    // the ambiguous pair, and 105 is in the other company.
    EXPECT_EQ(Righe(u"SELECT COD_VIS, COALESCE(ANA_INT, '-') FROM VISITE ORDER BY COD_VIS"_qs),
              u"100,Ana.Pat.Rem.\r\nasma\r\n\r\nRac.Anam.\r\nfumatore;101,-;102,-;103,-;104,;105,-"_qs);
    // The log lies beside the XML file and names the two records that found no visit or no
    // employee. The record without a name leaves no line. Lines are separated by CR LF, with none
    // after the last.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(m_cartella.filePath(u"anamnesi.log"_qs)),
              QByteArray("Visita medica del Dipendente VERDI ANNA non trovata.\r\n"
                         "Dipendente NERI ELIA non trovato."));
}

TEST_F(FileBonifica, RifiutoEFileNonValidoNonScrivonoNulla)
{
    const QString file = m_cartella.filePath(u"anamnesi.xml"_qs);
    InstallazioneDiProva::ScriviFile(file, kFileAnamnesi);
    // A refusal makes the import return false, the same result as an unreadable file.
    messaggi.ImpostaRisposta(core::mbNo);
    EXPECT_FALSE(ImportaAnamnesi(file, 1, db()));
    const QString guasto = m_cartella.filePath(u"guasto.xml"_qs);
    InstallazioneDiProva::ScriviFile(guasto, "<Anamnesi><DATA_RECORD>");
    EXPECT_FALSE(ImportaAnamnesi(guasto, 1, db()));
    // Only the start of the message is compared, because the text after the colon gives the reason
    // and is not fixed here.
    EXPECT_TRUE(messaggi.Testi().last().startsWith(u"Il file guasto.xml non è un file di anamnesi valido: "_qs));
    // The script itself stores two texts, in visits 100 and 104, so 2 is the count from before
    // both attempts.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM VISITE WHERE ANA_INT IS NOT NULL"_qs), u"2"_qs);
}

TEST_F(FileBonifica, NormopatologieEsportateEImportateSoloSeCombaciano)
{
    // Visit 100 of ROSSI MARIO and 102 of VERDI ANNA carry a checklist.
    t.Esegui(uR"SQL(
UPDATE DIPENDENTI SET COD_FIS = 'RSSMRA70C15H501X' WHERE COD_DIP = 10;
UPDATE VISITE SET DAT_VIS = '2023-03-15' WHERE COD_VIS IN (100, 102, 104);
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, APP_CAR) VALUES (100, 1, 'S', 'soffio');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, APP_CAR) VALUES (102, 1, 'N', 'nulla');
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART, APP_CAR) VALUES (104, 1, 'N', 'nulla');
)SQL"_qs);
    const QString cartella = m_cartella.filePath(u"Bonifica"_qs);
    QStringList errori;
    // Visit 101 has no checklist row and gives no file, so the count is 3: visits 100, 102 and
    // 104. The target folder does not exist yet; the export has to make it.
    EXPECT_EQ(EsportaNormopatologie({{100, 101}, {102, 104}}, cartella, errori, db()), 3);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    const QByteArray xml = InstallazioneDiProva::LeggiFile(cartella + u"/100.xml"_qs);
    EXPECT_TRUE(xml.contains("<IpeArt>S</IpeArt>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<App_Car>soffio</App_Car>"));
    // The fiscal code and the visit date close the document. They are what the import compares
    // with its own visit before it accepts the file, so their names and the day/month/year form
    // must stay the same on both sides.
    EXPECT_TRUE(
        xml.contains("<COD_FIS>RSSMRA70C15H501X</COD_FIS>\n  <DAT_VIS>15/03/2023</DAT_VIS>\n</vis_normopatologie>"));

    // The receiving database: visit 100 matches; 102 has another date; 104 has a checklist;
    // a file of the older program and a broken one.
    test::ArchivioDiTest d;
    d.Esegui(kArchivioAnamnesi);
    d.Esegui(uR"SQL(
UPDATE DIPENDENTI SET COD_FIS = 'RSSMRA70C15H501X' WHERE COD_DIP = 10;
UPDATE VISITE SET DAT_VIS = '2023-03-15' WHERE COD_VIS IN (100, 104);
UPDATE VISITE SET DAT_VIS = '2023-03-16' WHERE COD_VIS = 102;
INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (104, 1, 'S');
)SQL"_qs);
    // This file sits in a subfolder and lacks the two identifying elements. Its line in the log
    // shows that the import also looks below the chosen folder.
    InstallazioneDiProva::ScriviFile(cartella + u"/vecchi/103.xml"_qs,
                                     "<vis_normopatologie><IpeArt>S</IpeArt></vis_normopatologie>");
    InstallazioneDiProva::ScriviFile(cartella + u"/105.xml"_qs, "<vis_normopatologie>");
    // Of the five files only 100.xml passes: 102 is dated the 15th in the file and the 16th here,
    // 104 already has a row, 103 cannot be identified and 105 is not well formed.
    EXPECT_EQ(ImportaNormopatologie(cartella, &d.db()), 1);
    // Visit 104 keeps its own S although its file says N: an existing checklist is not
    // overwritten. Its missing APP_CAR shows as an empty last column.
    EXPECT_EQ(test::Righe(d, u"SELECT COD_VIS, COD_AZI, IPE_ART, APP_CAR FROM VIS_NORMOPATOLOGIE ORDER BY COD_VIS"_qs),
              u"100,1,S,soffio;104,1,S,"_qs);
    const QString log = QString::fromUtf8(
        InstallazioneDiProva::LeggiFile(cartella + u"/Importazione normopatologie.log"_qs));
    // Each line is searched for on its own, so the test does not depend on the order in which the
    // files are read.
    for (const QString &riga :
         {u"File 102.xml: codice fiscale o data diversi da quelli della visita"_qs,
          u"File 104.xml: la visita ha già le normopatologie"_qs,
          u"File 103.xml senza codice fiscale e data della visita: non importato"_qs, u"File 105.xml non valido: "_qs})
        EXPECT_TRUE(log.contains(riga)) << riga.toStdString() << "\n" << log.toStdString();
}

// Company 2's employee of ROSSI's code, with another fiscal code, in both databases: visit
// 100's file carries ROSSI's fiscal code and is imported into ROSSI's visit.
TEST_F(FileBonifica, AnotherCompanysEmployeeOfTheSameCodeIsNotTheVisits)
{
    // Employee code 10 now exists in both companies, so it identifies a person only together with
    // COD_AZI. A lookup by COD_DIP alone could put the wrong fiscal code in the file, or compare
    // the file with the wrong one.
    const QString altro = uR"SQL(
UPDATE DIPENDENTI SET COD_FIS = 'RSSMRA70C15H501X' WHERE COD_DIP = 10;
UPDATE VISITE SET DAT_VIS = '2023-03-15' WHERE COD_VIS = 100;
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_FIS) VALUES (10, 2, 'ROSSI ALTRO', 'RSSLTR80A01B354Y');
)SQL"_qs;
    t.Esegui(altro + u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (100, 1, 'S')"_qs);
    const QString cartella = m_cartella.filePath(u"Bonifica"_qs);
    QStringList errori;
    EXPECT_EQ(EsportaNormopatologie({{100, 100}}, cartella, errori, db()), 1);
    EXPECT_TRUE(InstallazioneDiProva::LeggiFile(cartella + u"/100.xml"_qs).contains("<COD_FIS>RSSMRA70C15H501X</COD_FIS>"));
    test::ArchivioDiTest d;
    d.Esegui(kArchivioAnamnesi);
    d.Esegui(altro);
    // The receiver has the same pair of employees, so the match by company and code is tested on
    // the import side as well.
    EXPECT_EQ(ImportaNormopatologie(cartella, &d.db()), 1);
    EXPECT_EQ(test::Righe(d, u"SELECT COD_VIS, COD_AZI, IPE_ART FROM VIS_NORMOPATOLOGIE"_qs), u"100,1,S"_qs);
}

TEST_F(FileBonifica, CartellaBonificaDalleImpostazioniOSulDesktop)
{
    InstallazioneDiProva inst;
    const QString scelta = inst.Cartella() + u"riparazioni"_qs;
    // The chosen folder has not been created by the test; the checks below expect the getter to
    // return it and to make it.
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}, {u"CartellaBonifica"_qs, scelta}});
    EXPECT_EQ(GetCartellaBonifica(), scelta);
    EXPECT_TRUE(QFileInfo(scelta).isDir());
    // An empty setting counts as no choice. Only the end of the fallback path is checked, because
    // the part before it depends on the user's account.
    inst.ScriviImpostazioni({{u"Root"_qs, inst.Cartella()}, {u"CartellaBonifica"_qs, QString()}});
    EXPECT_TRUE(GetCartellaBonifica().endsWith(u"/Bonifica"_qs)) << GetCartellaBonifica().toStdString();
}
