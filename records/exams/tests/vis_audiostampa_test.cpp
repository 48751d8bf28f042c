#include "records/exams/vis_audio.h"
#include "tests/support/cartelladati.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/globali.h"
#include "core/documents/audiogramma.h"
#include "core/files/servizifile.h"
#include "records/exams/tests/righeditest.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/rischiorumore.h"
#include "tests/support/databasetemporaneo.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Visit 120 (a medical visit with a noise risk) of employee 50 of company 7, department 4,
// signed by a woman doctor; a history row valid at the visit date and a later one.
const QString kArchivio = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9020, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'RISCHI DIPENDENTE', 7, 'Rumore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'RISCHI DIPENDENTE', 8, 'Piombo', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COM_LEG) VALUES (7, 'Officine Sarde', 'Cagliari');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (4, 'Saldatura', 7);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI)
  VALUES (50, 'Pinna Sara', 'Pinna', 'Sara', 4, 2, 'Nuoro', 'NU', '05/04/1980', 7);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP, PRO_DIP, CAP_DIP, TELEFON, MANSION)
  VALUES (50, 7, '01/01/2020', 'Via Roma 3', 'Quartu', 'CA', '09045', '070 123', 1);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP, PRO_DIP, CAP_DIP, TELEFON)
  VALUES (50, 7, '01/01/2025', 'Via Nuova 1', 'Sassari', 'SS', '07100', '079 9');
INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna', 'F');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS, FIRMA)
  VALUES (120, 7, 50, 1, '03/15/2024', 'nella norma', 'Rossi Anna');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (120, 7, 8, '3');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (120, 7, 7, '85');
)SQL"_qs;

// Draws a real picture.
class AudiogrammaDiProva : public core::RendererAudiogramma
{
public:
    QByteArray ImmagineBmp() override
    {
        // Empty bytes stand for a picture that could not be drawn; the print has to treat them as
        // a failure.
        if (fallisci)
            return {};
        QImage immagine(40, 30, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QBuffer bmp;
        bmp.open(QIODevice::WriteOnly);
        // The format is named because a buffer has no file name from which it could be derived.
        immagine.save(&bmp, "BMP");
        return bmp.data();
    }
    bool fallisci = false;
};

class AudioStampa : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivio);
        // A fixed day keeps the expected "02/06/2025" valid whenever the tests run.
        ImpostaOrologio(QDateTime(QDate(2025, 6, 2), QTime(9, 0)));
    }
    void TearDown() override
    {
        ImpostaOrologio({});
        SceltaDataStampa = TSceltaDataStampa::DataOdierna;
        // Each successful print leaves a picture file on disk, and Stampa notes its path for
        // removal here.
        for (const QString &f : m_immagini)
            QFile::remove(f);
    }
    // The exam is not saved, since the print uses the record itself and looks up only what
    // surrounds it. All three plug flags are set on purpose, a contradiction that the print has to
    // settle.
    std::unique_ptr<TR_Vis_Audio> Esame(int visita = 120)
    {
        auto r = std::make_unique<TR_Vis_Audio>(tstrUpdate, db());
        r->SetCOD_VIS(visita);
        r->SetCOD_AZI(7);
        r->SetAMBIENTE(0);
        r->SetRAFFREDDORE(true);
        r->SetTappoCerumeDx(true);
        r->SetTappoCerumeSx(true);
        r->SetTappoCerumeNo(true);
        r->SetORE_RIP_ACU(12);
        r->SetSEC_UDI(4);
        r->SetSOT_DOV(3);
        r->SetUSA_CUF(2);
        r->SetNOT_SCA(u"note"_qs);
        return r;
    }
    QStringList Stampa(TR_Vis_Audio &r, bool intestazione)
    {
        QStringList righe;
        QString immagine;
        // A failed print is reported with the record's own error text, but the test goes on;
        // callers then work on whatever lines came back.
        EXPECT_TRUE(r.ValoriStampa(false, righe, immagine, intestazione, m_generatore))
            << r.GetUltimoErrore().toStdString();
        m_immagini << immagine;
        return righe;
    }
    static QString Valore(const QStringList &righe, const QString &chiave) { return test::ValoreRiga(righe, chiave); }
    AudiogrammaDiProva m_generatore;
    QStringList m_immagini;
};

QStringList Chiavi(const QStringList &righe)
{
    // Keeps the key with its equals sign, the form used in the golden file. The cut is at the
    // first one, so a value may contain others; a line without any gives an empty key, because
    // indexOf returns -1 and left(0) is empty.
    QStringList chiavi;
    for (const QString &r : righe)
        chiavi << r.left(r.indexOf(u'=') + 1);
    return chiavi;
}

TEST_F(AudioStampa, LinesInTheTemplatesOrderWithTheirValues)
{
    QFile f(vorkan::test::CartellaDati() + u"/audiometria_stampa.txt"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList attese = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The print looks at the file on disk, so a logo left by something else would add a line.
    QFile::remove(GetFileLogo());

    auto r = Esame();
    const QStringList senza = Stampa(*r, false);
    // The first 72 keys of the file are the lines without the heading; the whole file is the form
    // with heading and logo, checked further down.
    EXPECT_EQ(Chiavi(senza), attese.mid(0, 72));
    EXPECT_EQ(senza.last(), u"noteSchedaAudiologica=note"_qs);
    EXPECT_EQ(Valore(senza, u"firmaDottore"_qs), u"Dr.ssa Rossi Anna"_qs);
    EXPECT_EQ(Valore(senza, u"comuneStampa"_qs), u"Cagliari"_qs);
    EXPECT_EQ(Valore(senza, u"nomeReparto"_qs), u"Saldatura"_qs);
    EXPECT_EQ(Valore(senza, u"mansioneDipendente"_qs), u"SALDATORE"_qs);
    EXPECT_EQ(Valore(senza, u"sessoDipendente"_qs), u"F"_qs);
    EXPECT_EQ(Valore(senza, u"comuneProvinciaNascitaDipendente"_qs), u"Nuoro (NU)"_qs);
    EXPECT_EQ(Valore(senza, u"dataNascitaDipendente"_qs), u"04/05/1980"_qs);
    // The employee has two history rows. The visit of 15 March 2024 falls after the one of 2020
    // and before the one of 2025, so the address is the one in Quartu, not the later one in
    // Sassari, although the clock already stands in June 2025.
    EXPECT_EQ(Valore(senza, u"indirizzoDipendente"_qs), u"Quartu (CA) 09045 Via Roma 3"_qs);
    EXPECT_EQ(Valore(senza, u"telefonoDipendente"_qs), u"070 123"_qs);
    EXPECT_EQ(Valore(senza, u"dataVisita"_qs), u"15/03/2024"_qs);
    // AMBIENTE 0 is the silent booth, a real choice and not an unset value.
    EXPECT_EQ(Valore(senza, u"condottaIn"_qs), u"Cabina silente"_qs);
    // The visit has two risks and the row for 'Piombo', with value 3, was inserted first. The 85
    // shows that the risk is picked by what it is and not by its position.
    EXPECT_EQ(Valore(senza, u"lexdba"_qs), u"85"_qs);
    EXPECT_EQ(Valore(senza, u"raffreddore"_qs), u"Sì"_qs);
    EXPECT_EQ(Valore(senza, u"tappoCerume"_qs), u"No"_qs); // the no-plug flag wins
    // The value starts with a space, which is part of the expected text.
    EXPECT_EQ(Valore(senza, u"riposoAcustico"_qs), u" 12 ore"_qs);
    EXPECT_EQ(Valore(senza, u"risultato"_qs), u"nella norma"_qs);
    // The exam gives no answer about noise exposure, so neither box is marked; an unset answer
    // must not print as a no.
    EXPECT_EQ(Valore(senza, u"esposizioneRumoriSi"_qs), QString());
    EXPECT_EQ(Valore(senza, u"esposizioneRumoriNo"_qs), QString());
    // One coded answer marks several boxes: SOT_DOV 3 marks both ears here, and SEC_UDI 4 does the
    // same further down while the box for normal hearing stays empty.
    EXPECT_EQ(Valore(senza, u"utiteDx"_qs), u"X"_qs);
    EXPECT_EQ(Valore(senza, u"utiteSx"_qs), u"X"_qs);
    EXPECT_EQ(Valore(senza, u"utiteEta"_qs), u"0"_qs);
    EXPECT_EQ(Valore(senza, u"usaCuffieSaltuariamente"_qs), u"X"_qs);
    EXPECT_EQ(Valore(senza, u"secondoLeiUditoRidottoDx"_qs), u"X"_qs);
    EXPECT_EQ(Valore(senza, u"secondoLeiUditoRidottoSx"_qs), u"X"_qs);
    EXPECT_EQ(Valore(senza, u"secondoLeiUditoNormale"_qs), QString());

    QFile logo(GetFileLogo());
    // The folder may not exist yet in a fresh environment, and opening a file for writing does not
    // create it.
    QDir().mkpath(QFileInfo(logo).path());
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    // Two bytes are no complete picture, but they are enough: the line carries the path, and its
    // presence depends on the file being there.
    logo.write("BM");
    logo.close();
    const QStringList con = Stampa(*r, true);
    EXPECT_EQ(Chiavi(con), attese);
    EXPECT_EQ(Valore(con, u"datiDipendente"_qs), u"Pinna Sara nato a Nuoro (NU)  il 04/05/1980"_qs);
    EXPECT_EQ(Valore(con, u"datiDitta"_qs), u"Officine Sarde"_qs);
    EXPECT_EQ(Valore(con, u"immagineFirmaDottore"_qs), GetFileFirmaDottore(u"Rossi Anna"_qs));
    EXPECT_EQ(Valore(con, u"immagineLogo"_qs), GetFileLogo());
    QFile::remove(GetFileLogo());
    // The same record printed again without the file loses the line, so the file is looked up at
    // each print.
    EXPECT_EQ(Chiavi(Stampa(*r, true)).indexOf(u"immagineLogo="_qs), -1);
}

TEST_F(AudioStampa, DateOfIssueFollowsThePrintDateChoice)
{
    auto r = Esame();
    const struct {
        TSceltaDataStampa scelta;
        QString atteso;
    } casi[] = {
        {TSceltaDataStampa::DataOdierna, u"02/06/2025 Cagliari"_qs},
        {TSceltaDataStampa::DataVisitaMedica, u"15/03/2024 Cagliari"_qs},
        {TSceltaDataStampa::DataVuota, u" Cagliari"_qs},
    };
    for (const auto &c : casi) {
        // The choice is global and read while printing, so it must be set before the call. For the
        // same exam it gives the fixed today, the visit's date or no date at all; in the last case
        // the space before the town remains.
        SceltaDataStampa = c.scelta;
        EXPECT_EQ(Valore(Stampa(*r, true), u"dataLuogoVisita"_qs), c.atteso);
    }
}

TEST_F(AudioStampa, EachCallDrawsItsOwnPicture)
{
    auto r = Esame();
    (void)Stampa(*r, false);
    (void)Stampa(*r, false);
    ASSERT_EQ(m_immagini.size(), 2);
    // The same record is printed twice, so the path cannot depend on the visit alone: a second
    // print would overwrite the picture of the first.
    EXPECT_NE(m_immagini[0], m_immagini[1]);
    for (const QString &f : m_immagini) {
        // Decoding the file shows that the renderer's bytes arrived whole; the format check alone
        // would pass on a cut picture.
        QImageReader lettore(f);
        EXPECT_EQ(lettore.format(), "bmp") << f.toStdString();
        EXPECT_FALSE(lettore.read().isNull());
    }
    // A picture that cannot be drawn fails the print and leaves no file behind.
    const QStringList prima = QDir(QFileInfo(m_immagini[0]).path()).entryList({u"audio_*"_qs});
    // The folder was listed just before, with the two good pictures still in it. The same list
    // afterwards proves that the failed print left nothing behind.
    m_generatore.fallisci = true;
    QStringList righe;
    QString immagine;
    EXPECT_FALSE(r->ValoriStampa(false, righe, immagine, false, m_generatore));
    EXPECT_TRUE(righe.isEmpty());
    EXPECT_EQ(QDir(QFileInfo(m_immagini[0]).path()).entryList({u"audio_*"_qs}), prima);
}

// Each part removed in turn, the last read first.
TEST_F(AudioStampa, MissingPartsGiveAnErrorAndNoLines)
{
    const struct {
        QString sql;
        QString errore;
    } casi[] = {
        {u"DELETE FROM AZIENDE;"_qs, u"Azienda non trovata in archivio"_qs},
        {u"DELETE FROM REPARTI;"_qs, u"Reparto non trovato in archivio"_qs},
        {u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI;"_qs, u"Dipendente non trovato in archivio"_qs},
        {u"DELETE FROM VIS_RISCHI; DELETE FROM VISITE;"_qs, u"Visita non trovata in archivio"_qs},
    };
    auto r = Esame();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.errore.toStdString());
        // The deletions add up, as nothing is put back between the cases. After the second one
        // both department and company are gone, and the error names the department because it is
        // read earlier. Another order of the cases would hide the later errors behind the first.
        t.Esegui(c.sql);
        // The line put in beforehand shows that a failed print leaves the caller's list as it was,
        // neither cleared nor partly filled.
        QStringList righe{u"prima=1"_qs};
        QString immagine;
        EXPECT_FALSE(r->ValoriStampa(false, righe, immagine, true, m_generatore));
        EXPECT_EQ(r->GetUltimoErrore(), c.errore);
        EXPECT_EQ(righe, QStringList({u"prima=1"_qs}));
        EXPECT_TRUE(immagine.isEmpty());
    }
}

TEST_F(AudioStampa, NoiseValueAndRiskUnitLookups)
{
    // Two visits that day: a first that is no medical visit, with a noise risk, and the
    // medical one; another day's medical visit.
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (110, 7, 50, 2, '03/15/2024');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (110, 7, 7, '90');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (130, 7, 50, 1, '03/16/2024');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (140, 7, 50, 1, '03/16/2024');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, VAL_RIS) VALUES (140, 7, 7, '70');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9032, 'UNITA MISURA RISCHI', 4, 'dB(A)', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9033, 'UNITA MISURA RISCHI', 5, 'mg/m3', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9034, 'UNITA MISURA RISCHI', 6, 'mg/m3', 'S');
)SQL"_qs);
    // Visit 110 has the lower number and a noise value of 90 but is not a medical visit, so it is
    // passed over and the 85 of visit 120 is returned.
    EXPECT_EQ(GetValoreRischioRumore(7, 50, QDate(2024, 3, 15), db()), u"85"_qs);
    // Visits 130 and 140 are both medical visits of that day. The search does not go on to the 70
    // of visit 140 when the first one has no noise risk.
    EXPECT_EQ(GetValoreRischioRumore(7, 50, QDate(2024, 3, 16), db()), QString()); // the first has no noise
    // A day without visits and an employee code of 0 give an empty text, the same answer as a
    // visit without the risk.
    EXPECT_EQ(GetValoreRischioRumore(7, 50, QDate(2024, 3, 17), db()), QString());
    EXPECT_EQ(GetValoreRischioRumore(7, 0, QDate(2024, 3, 15), db()), QString());
    EXPECT_EQ(CercaUnitaMisuraRischio(u"dB(A)"_qs, db()), 4);
    // Two units share this description, codes 5 and 6, so the match is ambiguous and gives 0, just
    // like a description that is not in the table. Only a single match, such as dB(A), returns its
    // code.
    EXPECT_EQ(CercaUnitaMisuraRischio(u"mg/m3"_qs, db()), 0);
    EXPECT_EQ(CercaUnitaMisuraRischio(u"ppm"_qs, db()), 0);
}

} // namespace
