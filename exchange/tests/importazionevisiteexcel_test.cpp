#include "core/files/archiviozip.h"
#include "core/services/codicefiscale.h"
#include "documents/output/office/excel.h"
#include "exchange/esportazionedipendenti.h"
#include "exchange/importazionevisiteexcel.h"
#include "forms/registry/tests/righe.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// Code tables, three companies (BETA twice, "gamma" in lower case, DELTA without its single
// department) and the welder's protocol of ALFA's workshop.
const QString kArchivioVisiteExcel = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, 'SESSO', 1, 'Maschio', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, 'SESSO', 2, 'Femmina', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30003, 'STATO DEL DIPENDENTE', 3, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, 'ESAMI', 501, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (30005, 'ESAMI', 502, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30006, 'ESAMI', 503, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (30007, 'ESAMI', 504, 'TEST DI SCREENING SOSTANZE STUPEFACENTI E PSICOTROPE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30008, 'ESAMI', 505, 'ERGOVISION', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30009, 'ESAMI', 506, 'ELETTROCARDIOGRAMMA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30010, 'ESAMI', 507, 'ESAMI SANGUE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30011, 'SCADENZE', 601, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30012, 'IDONEITA'' DIPENDENTE', 701, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30013, 'VACCINAZIONI', 801, 'Antitetanica Richiamo', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30014, 'MANSIONI', 901, 'SALDATORE', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SPA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'BETA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'BETA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (4, 'gamma');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (5, 'DELTA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (6, 'EPSILON');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (10, 'REPARTO UNICO', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (11, 'OFFICINA', 1, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (12, 'UFFICIO', 5, 0);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (13, 'REPARTO UNICO', 6, 0);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (11, 901, 502, 601, 1, 'P');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (11, 901, 5, 1);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (11, 901, 'T', 'O', 1);
)SQL"_qs;

const QString kSeparatoreVisiteExcel(95, u'=');

QStringList BloccoLog(const QString &testo, bool rigaVuota = true)
{
    QStringList b{kSeparatoreVisiteExcel, testo, kSeparatoreVisiteExcel};
    if (rigaVuota)
        b << QString();
    return b;
}

// A row of the main layout from column A on; the rest empty.
QStringList RigaVisiteExcel(std::initializer_list<std::pair<int, QString>> celle, int colonne = 50)
{
    QStringList riga(colonne);
    for (const auto &[colonna, valore] : celle)
        riga[colonna] = valore;
    return riga;
}

bool ContieneBlocco(const QStringList &log, const QStringList &blocco)
{
    for (qsizetype i = 0; i + blocco.size() <= log.size(); ++i)
        if (log.mid(i, blocco.size()) == blocco)
            return true;
    return false;
}

} // namespace

class ImportazioneVisiteExcel : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        records::RegistraModuliEsami();
        t.Esegui(kArchivioVisiteExcel);
        m_inst.ImpostaRoot(m_cartella.path() + u"/root/"_qs);
        // The settings row the start loads for the run.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    void TearDown() override { test::SvuotaPersonalizzazioni(); }

    // The sheet with a header row as wide as the rows, every value entered as text;
    // `date` are cells written as dates instead.
    QString Foglio(const QList<QStringList> &righe, const QList<std::pair<QString, QString>> &date = {})
    {
        documents::TExcel excel;
        EXPECT_TRUE(excel.CreaNuovo());
        QList<QStringList> celle{QStringList(righe.value(0).size(), u"intestazione"_qs)};
        for (const QStringList &riga : righe) {
            QStringList testi;
            for (const QString &v : riga)
                testi.append(v.isEmpty() ? v : u'\'' + v);
            celle.append(testi);
        }
        EXPECT_TRUE(excel.ScriviRighe(1, 1, celle));
        for (const auto &[cella, data] : date)
            EXPECT_TRUE(excel.ScriviCella(cella, data));
        const QString file = m_cartella.filePath(u"dipendenti.xlsx"_qs);
        QFile::remove(file);
        EXPECT_TRUE(excel.SalvaConNome(file)) << excel.GetErrore().toStdString();
        return file;
    }
    void Opzioni(const QString &opzioni)
    {
        m_inst.ImpostaRoot(m_cartella.path() + u"/root/"_qs, {}, u"<Opzioni>"_qs + opzioni + u"</Opzioni>"_qs);
    }
    QString Righe(const QString &sql) { return test::Righe(t, sql); }

    QTemporaryDir m_cartella;
    test::InstallazioneDiProva m_inst;
    ContatoriImportazione contatori;
    QStringList log;
    QString errore;
    CacheImportazioneDipendenti cache{db()};
};

TEST_F(ImportazioneVisiteExcel, DipendentiConVisiteEsamiEProtocollo)
{
    const QList<QStringList> righe = {
        RigaVisiteExcel({{cdCognome, u" rossi "_qs},
                         {cdNome, u"mario"_qs},
                         {cdSesso, u"M"_qs},
                         {cdDataNascita, u"15/03/1970"_qs},
                         {cdMansione, u"SALDATORE"_qs},
                         {cdAzienda, u"alfa spa"_qs},
                         {cdReparto, u"officina"_qs},
                         {cdPeriodicitaVisita, u"ANNUALE"_qs},
                         {cdIdoneita, u"IDONEO"_qs},
                         {cdDataAntitetanica, u"10/01/2020"_qs},
                         {cdDataAudiometria, u"20/03/2023"_qs},
                         {cdPeriodicitaAudiometria, u"ANNUALE"_qs},
                         {cdEsitoAudiometria, u"NORMOACUSIA"_qs},
                         {cdDataSpirometria, u"21/03/2023"_qs},
                         {cdPeriodicitaSpirometria, u"BIENNALE"_qs},
                         {cdEsitoSpirometria, u"nella norma"_qs},
                         {cdDataDroghe, u"22/03/2023"_qs},
                         {cdEsitoDroghe, u"negativo"_qs},
                         {cdDataErgovision, u"23/03/2023"_qs},
                         {cdDataEcg, u"24/03/2023"_qs},
                         {cdDataSangue, u"31/02/2023"_qs},
                         {cdNoteIdoneita, u"nessuna limitazione"_qs},
                         {cdFumo, u"10 sigarette"_qs},
                         {cdRischi, u"rumore"_qs},
                         {cdAnamnesiRemota, u"asma"_qs}}),
        // Company and department of the row above; a visit date that is not d/m/yyyy.
        RigaVisiteExcel({{cdCognome, u"VERDI"_qs},
                         {cdNome, u"ANNA"_qs},
                         {cdSesso, u"F"_qs},
                         {cdDataVisita, u"15/3/2023"_qs},
                         {cdPeriodicitaVisita, u"MENSILE"_qs},
                         {cdAnamnesiRaccolta, u"nulla da segnalare"_qs}}),
        RigaVisiteExcel({{cdCognome, u"NERI"_qs}, {cdAzienda, u"BETA"_qs}, {cdDataVisita, u"15/03/2023"_qs}}),
        RigaVisiteExcel({{cdCognome, u"GIALLI"_qs}, {cdAzienda, u"GAMMA"_qs}}),
        RigaVisiteExcel({{cdCognome, u"ROSA"_qs}, {cdAzienda, u"DELTA"_qs}}),
        RigaVisiteExcel({{cdCognome, u"BRUNI"_qs},
                         {cdNome, u"ELIA"_qs},
                         {cdAzienda, u"ALFA SPA"_qs},
                         {cdReparto, u"MAGAZZINO"_qs}}),
        // The single department of the company named; a booster without a visit.
        RigaVisiteExcel({{cdCognome, u"BIANCHI"_qs},
                         {cdNome, u"ELENA"_qs},
                         {cdSesso, u"F"_qs},
                         {cdAzienda, u"EPSILON"_qs},
                         {cdDataAntitetanica, u"01/01/2021"_qs}}),
        RigaVisiteExcel({}),
        RigaVisiteExcel({{cdCognome, u"DOPO"_qs}, {cdNome, u"LA RIGA VUOTA"_qs}}),
    };
    ASSERT_TRUE(ImportaDipendentiVisiteExcel(Foglio(righe, {{u"U2"_qs, u"15/03/2023"_qs}}), 6, 13, log, contatori,
                                             errore, cache));
    EXPECT_EQ(contatori.inseriti, 3);
    EXPECT_EQ(contatori.nonInseriti, 4);
    EXPECT_EQ(contatori.aggiornati, 0);

    EXPECT_EQ(Righe(u"SELECT NOM_DIP, COD_AZI, COD_REP, SESSO FROM DIPENDENTI ORDER BY COD_DIP"_qs),
              u"ROSSI MARIO,1,11,1;VERDI ANNA,1,11,2;BIANCHI ELENA,6,13,2"_qs);
    EXPECT_EQ(Righe(u"SELECT D.NOM_DIP, V.COD_ESA, V.DAT_VIS, V.COD_SCA, V.IDONEIT, V.TIP_VIS, V.TIP_PER, V.VAL_RIS, "
                    u"V.NOT_IDO_NEW FROM VISITE V JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP ORDER BY V.COD_VIS"_qs),
              QStringList({u"ROSSI MARIO,501,15/03/2023,601,701,2,1,nella norma,nessuna limitazione"_qs,
                           u"ROSSI MARIO,502,20/03/2023,601,0,0,0,NORMOACUSIA,"_qs,
                           u"ROSSI MARIO,503,21/03/2023,0,0,0,0,nella norma,"_qs,
                           u"ROSSI MARIO,504,22/03/2023,0,0,0,0,negativo,"_qs,
                           u"ROSSI MARIO,505,23/03/2023,0,0,0,0,,"_qs, u"ROSSI MARIO,506,24/03/2023,0,0,0,0,,"_qs,
                           u"ROSSI MARIO,507,,0,0,0,0,,"_qs, u"VERDI ANNA,501,,0,0,2,1,nella norma,"_qs})
                  .join(u';'));
    EXPECT_EQ(t.Scalare(u"SELECT NOTE || '|' || ANA_INT FROM VISITE WHERE COD_ESA = 501 AND COD_DIP = "
                        u"(SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'ROSSI MARIO')"_qs)
                  .toString(),
              u"Fumo : 10 sigarette\r\nRischi : rumore|Anam. Pat. Remota : asma"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT ANA_INT FROM VISITE WHERE COD_ESA = 501 AND COD_DIP = "
                        u"(SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'VERDI ANNA')"_qs)
                  .toString(),
              u"Racc. Anam. : nulla da segnalare"_qs);
    // The booster of the medical visit only; the protocol of the welder's department.
    EXPECT_EQ(Righe(u"SELECT V.COD_ESA, X.COD_VAC, X.DAT_VAC, X.FATTUR FROM VIS_VACCINAZIONI X "
                    u"JOIN VISITE V ON V.COD_VIS = X.COD_VIS"_qs),
              u"501,801,10/01/2020,S"_qs);
    const QString rossi = u" WHERE COD_DIP = (SELECT COD_DIP FROM DIPENDENTI WHERE NOM_DIP = 'ROSSI MARIO')"_qs;
    EXPECT_EQ(Righe(u"SELECT COD_AZI, COD_ESA, COD_SCA, TIP_VIM FROM DIP_PRG_SRV_SAN"_qs + rossi), u"1,502,601,P"_qs);
    EXPECT_EQ(Righe(u"SELECT COD_AZI, COD_RIS FROM DIP_RIS"_qs + rossi), u"1,5"_qs);
    EXPECT_EQ(Righe(u"SELECT COD_AZI, COD_VAC, TIP_OBB FROM DIP_VAC"_qs + rossi), u"1,T,O"_qs);
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIP_PRG_SRV_SAN WHERE COD_DIP <> (SELECT COD_DIP FROM DIPENDENTI "
                    u"WHERE NOM_DIP = 'ROSSI MARIO')"_qs),
              u"0"_qs);

    const QString segnalazioni = u" sono state rilevate le seguenti segnalazioni : "_qs;
    for (const QStringList &b :
         {BloccoLog(u"ATTENZIONE!!! Per la SPIROMETRIA del dipendente ROSSI MARIO"_qs + segnalazioni
                    + u"Periodicità Spirometria non presente in archivio : BIENNALE"_qs),
          BloccoLog(u"ATTENZIONE!!! Per l'esame ESAMI SANGUE del dipendente ROSSI MARIO"_qs + segnalazioni
                    + u"Data ESAMI SANGUE (31/02/2023) non impostata correttamente"_qs),
          BloccoLog(u"ATTENZIONE!!! Per la VISITA MEDICA del dipendente VERDI ANNA"_qs + segnalazioni
                    + u"Data ultima visita medica non impostata correttamente\r\n"
                      u"Periodicità Visita Medica non presente in archivio : MENSILE"_qs),
          BloccoLog(u"ATTENZIONE!!! Per il dipendente NERI NON è stata trovata l'azienda"_qs),
          BloccoLog(u"ATTENZIONE!!! Per il dipendente GIALLI NON è stata trovata l'azienda"_qs),
          BloccoLog(u"ATTENZIONE!!! Per il dipendente ROSA NON è stata trovata l'azienda"_qs),
          BloccoLog(u"ATTENZIONE!!! Per il dipendente BRUNI ELIA NON è stato trovato il reparto MAGAZZINO"_qs)})
        EXPECT_TRUE(ContieneBlocco(log, b)) << b[1].toStdString() << "\n" << log.join(u'\n').toStdString();
    EXPECT_FALSE(log.join(u'\n').contains(u"ANTITETANICA"_qs));
}

TEST_F(ImportazioneVisiteExcel, TracciatoAlternativoConScadenzaForzata)
{
    const int n = 18;
    const QList<QStringList> righe = {
        RigaVisiteExcel({{0, u"officina"_qs},
                         {1, u"rossi"_qs},
                         {2, u"mario"_qs},
                         {3, u"IDONEO"_qs},
                         {4, u"31/12/2024 (forzata)"_qs},
                         {5, u"15/03/2023 00:00"_qs},
                         {6, u"ANNUALE"_qs},
                         {7, u"M"_qs},
                         {16, u"SALDATORE"_qs},
                         {17, u"ALFA SPA"_qs}},
                        n),
        RigaVisiteExcel({{1, u"VERDI"_qs}, {2, u"ANNA"_qs}, {5, u"2023-03-15"_qs}, {7, u"F"_qs}}, n),
        RigaVisiteExcel({{0, u"MAGAZZINO"_qs}, {1, u"BRUNI"_qs}}, n),
        RigaVisiteExcel({{0, u"fuori"_qs}}, n),
    };
    ASSERT_TRUE(ImportaDipendentiExcel(Foglio(righe), 6, 13, log, contatori, errore, cache)) << errore.toStdString();
    EXPECT_EQ(contatori.inseriti, 2);
    EXPECT_EQ(contatori.nonInseriti, 1);
    EXPECT_EQ(Righe(u"SELECT D.NOM_DIP, D.COD_REP, V.COD_ESA, V.DAT_VIS, V.COD_SCA, V.IDONEIT, V.DAT_SCA_FORCED "
                    u"FROM VISITE V JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP ORDER BY V.COD_VIS"_qs),
              u"ROSSI MARIO,11,501,15/03/2023,601,701,31/12/2024;VERDI ANNA,11,501,,0,0,"_qs);
    EXPECT_TRUE(ContieneBlocco(log,
                               BloccoLog(u"ATTENZIONE!!! Per la VISITA MEDICA del dipendente VERDI ANNA sono state "
                                         u"rilevate le seguenti segnalazioni : "
                                         u"Data ultima visita medica (2023-03-15) non impostata correttamente"_qs)))
        << log.join(u'\n').toStdString();
    EXPECT_TRUE(ContieneBlocco(
        log, BloccoLog(u"ATTENZIONE!!! Per il dipendente BRUNI NON è stato trovato il reparto MAGAZZINO"_qs)));
}

TEST_F(ImportazioneVisiteExcel, AggiornaEsistentiENascitaDalCodiceFiscale)
{
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, DAT_NAS, STATO)
  VALUES (900, 1, 10, 'ROSSI MARIO', 'ROSSI', 'MARIO', '1970-03-15', 0);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP) VALUES (900, 1, '2010-05-01', 'TORINO');
)SQL"_qs);
    Opzioni(u"<AggiornaDipendentiEsistenti>true</AggiornaDipendentiEsistenti>"
            u"<DatiNascitaDaCodiceFiscale>true</DatiNascitaDaCodiceFiscale>"_qs);
    const QString primi = u"VRDNNA80A41Z999"_qs;
    const QString valido = primi + core::CarattereControlloCodiceFiscale(primi);
    const QList<QStringList> righe = {
        RigaVisiteExcel({{cdCognome, u"ROSSI"_qs},
                         {cdNome, u"MARIO"_qs},
                         {cdSesso, u"M"_qs},
                         {cdDataNascita, u"15/03/1970"_qs},
                         {cdComuneResidenza, u"MILANO"_qs},
                         {cdNazionalita, u"ITALIANA"_qs},
                         {cdDataAssunzione, u"01/02/2001"_qs},
                         {cdAzienda, u"ALFA SPA"_qs},
                         {cdDataVisita, u"15/03/2023"_qs}}),
        // The birth data come from the code: born 01/01/1980, a woman.
        RigaVisiteExcel({{cdCognome, u"VERDI"_qs},
                         {cdNome, u"ANNA"_qs},
                         {cdSesso, u"M"_qs},
                         {cdDataNascita, u"02/02/1990"_qs},
                         {cdCodiceFiscale, valido}}),
        RigaVisiteExcel({{cdCognome, u"NERI"_qs}, {cdNome, u"LUCA"_qs}, {cdCodiceFiscale, u"NRELCU80XYZ"_qs}}),
    };
    ASSERT_TRUE(ImportaDipendentiVisiteExcel(Foglio(righe), 1, 10, log, contatori, errore, cache));
    EXPECT_EQ(contatori.aggiornati, 1);
    EXPECT_EQ(contatori.inseriti, 1);
    EXPECT_EQ(contatori.nonInseriti, 1);
    EXPECT_EQ(Righe(u"SELECT COD_DIP, NOM_DIP, DAT_NAS, SESSO, DAT_ASS, STATO, NAZIONALITA FROM DIPENDENTI "
                    u"WHERE COD_DIP = 900"_qs),
              u"900,ROSSI MARIO,15/03/1970,1,01/02/2001,3,ITALIANA"_qs);
    EXPECT_EQ(Righe(u"SELECT NOM_DIP, DAT_NAS, SESSO FROM DIPENDENTI WHERE COD_DIP <> 900"_qs),
              u"VERDI ANNA,01/01/1980,2"_qs);
    // The updated employee's one history row is written anew from the row; no visit.
    EXPECT_EQ(Righe(u"SELECT DAT_STO, COM_DIP FROM DIP_STORICO WHERE COD_DIP = 900"_qs), u"01/01/1900,MILANO"_qs);
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM VISITE"_qs), u"0"_qs);
    EXPECT_TRUE(ContieneBlocco(log, BloccoLog(u"Dipendente ROSSI MARIO aggiornato correttamente"_qs, false)));
    EXPECT_TRUE(ContieneBlocco(log,
                               BloccoLog(u"ERRORE!!! Dipendente NERI LUCA non inserito per i seguenti motivi: \r\n"
                                         u"Codice fiscale non valido : NRELCU80XYZ"_qs)))
        << log.join(u'\n').toStdString();
}

// A birth place that cannot be read is said so in the log; the employee is stored
// without it.
TEST_F(ImportazioneVisiteExcel, LuogoDiNascitaNonLettoLoDiceNelLog)
{
    t.Esegui(u"DROP TABLE NAZIONI"_qs);
    Opzioni(u"<DatiNascitaDaCodiceFiscale>true</DatiNascitaDaCodiceFiscale>"_qs);
    const QString primi = u"VRDNNA80A41Z404"_qs;
    const QList<QStringList> righe = {
        RigaVisiteExcel({{cdCognome, u"VERDI"_qs},
                         {cdNome, u"ANNA"_qs},
                         {cdCodiceFiscale, primi + core::CarattereControlloCodiceFiscale(primi)}})};
    ASSERT_TRUE(ImportaDipendentiVisiteExcel(Foglio(righe), 1, 10, log, contatori, errore, cache));
    EXPECT_EQ(contatori.inseriti, 1);
    EXPECT_EQ(Righe(u"SELECT NOM_DIP, DAT_NAS, SESSO, COALESCE(COM_NAS, '') FROM DIPENDENTI"_qs),
              u"VERDI ANNA,01/01/1980,2,"_qs);
    EXPECT_FALSE(
        log.filter(u"ATTENZIONE!!! Dipendente VERDI ANNA : Luogo di nascita non letto dall'archivio : "_qs).isEmpty())
        << log.join(u'\n').toStdString();
}

TEST_F(ImportazioneVisiteExcel, UnaRigaCheNonSiScriveTornaIndietroIntera)
{
    // Without the practice settings no visit can be created.
    t.Esegui(u"DELETE FROM PERSONALIZZAZIONI"_qs);
    test::SvuotaPersonalizzazioni();
    const QList<QStringList> righe = {
        RigaVisiteExcel({{cdCognome, u"ROSSI"_qs},
                         {cdNome, u"MARIO"_qs},
                         {cdMansione, u"CARPENTIERE"_qs},
                         {cdDataVisita, u"15/03/2023"_qs}}),
        RigaVisiteExcel({{cdCognome, u"VERDI"_qs}, {cdNome, u"ANNA"_qs}, {cdMansione, u"CARPENTIERE"_qs}}),
    };
    ASSERT_TRUE(ImportaDipendentiVisiteExcel(Foglio(righe), 1, 10, log, contatori, errore, cache));
    EXPECT_EQ(contatori.inseriti, 1);
    EXPECT_EQ(contatori.nonInseriti, 1);
    EXPECT_EQ(Righe(u"SELECT NOM_DIP FROM DIPENDENTI"_qs), u"VERDI ANNA"_qs);
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM VISITE"_qs), u"0"_qs);
    // The job role the first row added went back with it; the second added it again.
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'MANSIONI' AND DESCRIZ = 'CARPENTIERE'"_qs),
              u"1"_qs);
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIP_STORICO S JOIN TABELLE T ON T.TABELLA = 'MANSIONI' "
                    u"AND T.CODICE = S.MANSION AND T.DESCRIZ = 'CARPENTIERE'"_qs),
              u"1"_qs);
    const QString joined = log.join(u'\n');
    EXPECT_TRUE(joined.contains(u"ERRORE!!! Dipendente ROSSI MARIO non inserito per i seguenti motivi: "_qs))
        << joined.toStdString();
    EXPECT_TRUE(joined.contains(u" Sono occorsi errori nell'inserimento della visita medica : "_qs));
}

TEST_F(ImportazioneVisiteExcel, FoglioEsportatoRientraUguale)
{
    t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_FIS,
  DAT_ASS, STATO, NAZIONALITA)
  VALUES (900, 5, 12, 'ROSSI MARIO', 'ROSSI', 'MARIO', 1, 'ROMA', 'RM', '1970-03-15', 'RSSMRA70C15H501X',
  '2001-02-01', 3, 'ITALIANA');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, COM_DIP, PRO_DIP, IND_DIP, TELEFON, MANSION, EMAIL)
  VALUES (900, 5, '1900-01-01', 'MILANO', 'MI', 'Via Roma 1', '0612345', 901, 'mario@example.it');
)SQL"_qs);
    const QString file = m_cartella.filePath(u"esportati.xlsx"_qs);
    ASSERT_EQ(ScriviFoglioDipendenti(file, 5, 0, std::nullopt, db()), QString());
    ASSERT_TRUE(ImportaDipendentiVisiteExcel(file, 6, 13, log, contatori, errore, cache)) << errore.toStdString();
    EXPECT_EQ(contatori.inseriti, 1);
    const QString colonne = u"D.NOM_DIP, D.COGNOME, D.NOME, D.SESSO, D.COM_NAS, D.PRO_NAS, D.DAT_NAS, D.COD_FIS, "
                            u"D.DAT_ASS, D.STATO, D.NAZIONALITA, S.COM_DIP, S.PRO_DIP, S.IND_DIP, S.TELEFON, "
                            u"S.MANSION, S.EMAIL FROM DIPENDENTI D JOIN DIP_STORICO S ON S.COD_DIP = D.COD_DIP "
                            u"WHERE D.COD_AZI = "_qs;
    EXPECT_EQ(Righe(u"SELECT "_qs + colonne + u'6'), Righe(u"SELECT "_qs + colonne + u'5'));
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM VISITE"_qs), u"0"_qs);
}

// A spreadsheet that inflates past the installation's cap is refused as a sheet, with the reason.
TEST_F(ImportazioneVisiteExcel, UnFoglioOltreIlLimiteVieneRifiutato)
{
    m_inst.ImpostaRoot(m_cartella.path() + u"/root/"_qs, {},
                       u"<Archivi><ByteMassimiInMemoria>1048576</ByteMassimiInMemoria></Archivi>"_qs);
    const QString bomba = m_cartella.filePath(u"bomba.xlsx"_qs);
    ASSERT_TRUE(core::ScriviVociZip(bomba, {{u"[Content_Types].xml"_qs, QByteArray(8 << 20, ' ')}}));
    EXPECT_FALSE(ImportaDipendentiVisiteExcel(bomba, 1, 10, log, contatori, errore, cache));
    EXPECT_TRUE(errore.startsWith(u"Il file bomba.xlsx non è un foglio nel formato atteso: "_qs)) << errore.toStdString();
    EXPECT_TRUE(errore.contains(u"contenuto oltre il limite ammesso (1048576 byte)"_qs)) << errore.toStdString();
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), u"0"_qs);
}

TEST_F(ImportazioneVisiteExcel, FoglioNonNelTracciatoNonScriveNulla)
{
    const QString corto = Foglio({RigaVisiteExcel({{0, u"ROSSI"_qs}}, 5)});
    const QString testo = m_cartella.filePath(u"note.xlsx"_qs);
    test::InstallazioneDiProva::ScriviFile(testo, "non un foglio");
    for (const QString &file : {corto, testo}) {
        errore.clear();
        EXPECT_FALSE(ImportaDipendentiVisiteExcel(file, 1, 10, log, contatori, errore, cache));
        EXPECT_TRUE(errore.startsWith(u"Il file "_qs + QFileInfo(file).fileName()
                                      + u" non è un foglio nel formato atteso: "_qs))
            << errore.toStdString();
    }
    EXPECT_EQ(Righe(u"SELECT COUNT(*) FROM DIPENDENTI"_qs), u"0"_qs);
    EXPECT_EQ(contatori.inseriti + contatori.nonInseriti + contatori.aggiornati, 0);
}
