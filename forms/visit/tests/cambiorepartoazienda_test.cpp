#include "core/files/cartelle.h"
#include "core/documents/percorsidocumenti.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_cambiarepartoazienda.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/aziendaesportata.h"
#include "services/cambiorepartoazienda.h"
#include "services/lock.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/visibilitaditest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::services;

namespace {

// Employee 10 in department 4 of company 1 with a history row, three visits and a risk on
// the latest medical visit; company 2 with its department 6.
const QString kSpostamenti = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9600, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9601, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9602, 'TIPO DI LAVORO', 3, 'Tempo determinato', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra Srl');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 1, 'Verniciatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (6, 2, 'Magazzino');
UPDATE DIPENDENTI SET COD_REP = 4, DAT_ASS = '02/01/2015', DAT_NAS = '05/06/1980' WHERE COD_DIP = 10;
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV) VALUES (10, 1, '01/01/2020', 1, 3);
)SQL"_qs;

class Spostamenti : public test::ProvaVisita
{
protected:
    Spostamenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(core::GetCartellaDocumenti());
        t.Esegui(kSpostamenti);
        vecchia = NuovaVisita(kVisitaMedica);
        ecg = NuovaVisita(101);
        ultima = NuovaVisita(kVisitaMedica);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '01/10/2021' WHERE COD_VIS = %1;\n"
                 "UPDATE VISITE SET DAT_VIS = '06/10/2023' WHERE COD_VIS = %2;\n"
                 "UPDATE VISITE SET DAT_VIS = '03/10/2023' WHERE COD_VIS = %3;\n"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%3, 8, 1);\n"
                 "INSERT INTO VIS_RISCHI (COD_VIS, COD_RIS, COD_AZI) VALUES (%3, 7, 1);\n"_qs.arg(vecchia)
                     .arg(ecg)
                     .arg(ultima));
    }
    CambioRepartoAzienda InAzienda(const QDate &licenziamento = QDate(2024, 6, 30))
    {
        CambioRepartoAzienda c;
        c.nuovaAzienda = 2;
        c.nuovoReparto = 6;
        c.dataAssunzione = QDate(2024, 7, 1);
        c.dataLicenziamento = licenziamento;
        return c;
    }
    QString Riga(const QString &sql) { return t.Scalare(sql).toString(); }
    QString Cartella(int azienda, int dipendente)
    {
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, azienda, dipendente, db());
        EXPECT_TRUE(p.ok) << p.errore.toStdString();
        return p.percorso;
    }
    static void Scrivi(const QString &file, const QByteArray &dati) { test::InstallazioneDiProva::ScriviFile(file, dati); }

    test::InstallazioneDiProva inst;
    test::PersonalizzazioniDiProva impostazioni;
    int vecchia = 0, ecg = 0, ultima = 0;
};

TEST_F(Spostamenti, DepartmentModeChangesOnlyTheDepartmentAndTheListsLeaveOutTheCurrentOnes)
{
    CambioRepartoAzienda c;
    c.modoReparto = true;
    c.nuovoReparto = 5;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString();
    EXPECT_EQ(Riga(u"SELECT COD_REP || '/' || COD_AZI || '/' || STATO FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"5/1/1"_qs);
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);

    TF_Cambia_Reparto_Azienda reparto(nullptr, db());
    ASSERT_TRUE(reparto.Prepara(true, false, 1, 4));
    EXPECT_EQ(reparto.MLCB_NuovoReparto->findText(u"Saldatura"_qs), -1);
    EXPECT_GE(reparto.MLCB_NuovoReparto->findText(u"Verniciatura"_qs), 0);
    EXPECT_TRUE(reparto.MLCB_NuovaAzienda->isHidden());

    TF_Cambia_Reparto_Azienda azienda(nullptr, db());
    ASSERT_TRUE(azienda.Prepara(false, true, 1, 4));
    EXPECT_EQ(azienda.MLCB_NuovaAzienda->findText(u"Officine Sarde"_qs), -1);
    EXPECT_TRUE(azienda.MLCB_NuovoReparto->isHidden());
    azienda.MLCB_NuovaAzienda->setCurrentIndex(azienda.MLCB_NuovaAzienda->findText(u"Altra Srl"_qs));
    EXPECT_FALSE(azienda.MLCB_NuovoReparto->isHidden());
    EXPECT_GE(azienda.MLCB_NuovoReparto->findText(u"Magazzino"_qs), 0);

    // The picker offers the company's departments and writes nothing.
    const auto scegli = test::QuandoModale([](QWidget *w) {
        auto *combo = w->findChild<QComboBox *>(u"MLCB_NuovoReparto"_qs);
        combo->setCurrentIndex(combo->findText(u"Saldatura"_qs));
        w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
    });
    int scelto = 0;
    ASSERT_TRUE(ScegliReparto(1, u"Cambia Reparto / Azienda del dipendente"_qs, u"Nuovo reparto"_qs, scelto, nullptr,
                              db()));
    EXPECT_EQ(scelto, 4);
    EXPECT_EQ(Riga(u"SELECT COD_REP FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"5"_qs);
}

TEST_F(Spostamenti, ConfirmationListsTheMissingChoices)
{
    struct Caso {
        const char *nome;
        bool licenziamento;
        bool nonLicenziato;
        QString righe;
    };
    const Caso casi[] = {
        {"nothing chosen", false, false,
         u"Azienda non impostata.\r\nLicenziamento non impostato correttamente.\r\nData assunzione non impostata.\r\n"
         "Reparto non impostato.\r\n"_qs},
        {"both a dismissal and not dismissed", true, true,
         u"Azienda non impostata.\r\nLicenziamento non impostato correttamente.\r\nData assunzione non impostata.\r\n"
         "Reparto non impostato.\r\n"_qs},
        {"a dismissal date", true, false,
         u"Azienda non impostata.\r\nData assunzione non impostata.\r\nReparto non impostato.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.Pulisci();
        TF_Cambia_Reparto_Azienda d(nullptr, db());
        ASSERT_TRUE(d.Prepara(false, true, 1, 4));
        if (c.licenziamento)
            d.MLDTE_DatLic->ImpostaData(QDate(2024, 6, 30));
        d.ChB_NonLicenziato->setChecked(c.nonLicenziato);
        d.I_ConfermaClick();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_EQ(messaggi.Testi().front(), c.righe);
    }
    // "Non licenziato" clicked empties and disables the dismissal date.
    TF_Cambia_Reparto_Azienda d(nullptr, db());
    ASSERT_TRUE(d.Prepara(false, true, 1, 4));
    d.MLDTE_DatLic->ImpostaData(QDate(2024, 6, 30));
    d.ChB_NonLicenziato->click();
    EXPECT_FALSE(d.MLDTE_DatLic->LeggiData().isValid());
    EXPECT_FALSE(d.MLDTE_DatLic->isEnabled());
    EXPECT_FALSE(d.Scelte().dataLicenziamento.isValid());
}

TEST_F(Spostamenti, CompanyModeCopiesEmployeeVisitsPreviousJobAndDocumentsAndDismissesTheOld)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S';\n"
             "INSERT INTO DIP_RIS (COD_DIP, COD_RIS, COD_AZI) VALUES (10, 7, 1);\n"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    Scrivi(da + u"giudizio.pdf"_qs, "giudizio vecchio");
    QDir().mkpath(da + u"sottocartella"_qs);

    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    EXPECT_TRUE(e.avvisiDocumenti.isEmpty()) << e.avvisiDocumenti.join(u'|').toStdString();
    const QString nuovo = QString::number(e.nuovoDipendente);
    ASSERT_NE(e.nuovoDipendente, 10);
    EXPECT_EQ(Riga(u"SELECT COD_AZI || '/' || COD_REP || '/' || EXTRACT(YEAR FROM DAT_ASS) FROM DIPENDENTI WHERE "
                   "COD_DIP = "_qs
                   + nuovo),
              u"2/6/2024"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM DIP_RIS WHERE COD_DIP = "_qs + nuovo), u"1"_qs);
    // Every visit, latest first: the new codes rise as the source dates fall.
    EXPECT_EQ(Riga(u"SELECT LIST(COD_ESA || ':' || EXTRACT(YEAR FROM DAT_VIS), ' ') FROM (SELECT COD_ESA, DAT_VIS "
                   "FROM VISITE WHERE COD_AZI = 2 AND COD_DIP = "_qs
                   + nuovo + u" ORDER BY COD_VIS)"_qs),
              u"101:2023 100:2023 100:2021"_qs);
    // One previous-job row, on the copy of the latest medical visit.
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_LAV_PREC"_qs), u"1"_qs);
    EXPECT_EQ(Riga(u"SELECT V.DAT_VIS || '|' || L.COD_AZI || '|' || L.DAT_INI || '|' || L.DAT_FIN || '|' || L.AZIENDA"
                   " || '|' || L.COD_MAN || '|' || L.RISCHI || '|' || L.CONTRATTO || '|' || L.REPARTO FROM VIS_LAV_PREC L"
                   " JOIN VISITE V ON V.COD_VIS = L.COD_VIS"_qs),
              u"10-MAR-2023|2|01-FEB-2015|30-JUN-2024|Officine Sarde|1|Rumore, Radiazioni ionizzanti|"
              "Tempo determinato|Saldatura"_qs);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || DAT_LIC FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"2/30-JUN-2024"_qs);
    // The regular files copied; the source stays.
    const QString a = Cartella(2, e.nuovoDipendente);
    ASSERT_NE(QDir(a).canonicalPath(), QDir(da).canonicalPath());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"referto.pdf"_qs), "vecchio referto");
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"giudizio.pdf"_qs), "giudizio vecchio");
    EXPECT_FALSE(QFileInfo::exists(a + u"sottocartella"_qs));
    EXPECT_TRUE(QFileInfo::exists(da + u"referto.pdf"_qs));
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 6);
}

// A doctor user moves the employee with every visit of his record, the other doctor's too,
// and the previous job goes on the latest medical visit whoever signed it.
TEST_F(Spostamenti, ADoctorMovesTheEmployeeWithEveryDoctorsVisits)
{
    t.Esegui(u"UPDATE VISITE SET FIRMA = 'Dr. D''Amico' WHERE COD_DIP = 10;"_qs);
    const test::ComeDottore comeRossi(u"Dr. Rossi"_qs);
    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    EXPECT_EQ(
        Riga(u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = 2 AND COD_DIP = "_qs + QString::number(e.nuovoDipendente)),
        u"3"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VIS_LAV_PREC"_qs), u"1"_qs);
}

TEST_F(Spostamenti, ExistingDocumentsAreNeverOverwritten)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S'"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    Scrivi(da + u"nuovo.pdf"_qs, "nuovo");
    // The new employee's folder, by his name and birth date, already holds a file.
    const QString a = core::GetPercorsoDocumentiDipendente(u"Altra Srl"_qs, u"ROSSI ANNA"_qs, QDate(1980, 5, 6));
    ASSERT_NE(QDir(a).absolutePath(), QDir(da).absolutePath());
    Scrivi(a + u"referto.pdf"_qs, "gia' qui");
    CambioRepartoAzienda c = InAzienda({});
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.dettagli.toStdString();
    ASSERT_EQ(QDir(Cartella(2, e.nuovoDipendente)).canonicalPath(), QDir(a).canonicalPath());
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"referto.pdf"_qs), "gia' qui");
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(a + u"nuovo.pdf"_qs), "nuovo");
}

// A folder that cannot be prepared for the new employee is told; the committed move stays.
TEST_F(Spostamenti, ATargetFolderThatCannotBePreparedIsToldAndTheMoveStays)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S'"_qs);
    Scrivi(Cartella(1, 10) + u"referto.pdf"_qs, "vecchio referto");
    // A file where the new employee's folder must go.
    const QString a = core::GetPercorsoDocumentiDipendente(u"Altra Srl"_qs, u"ROSSI ANNA"_qs, QDate(1980, 5, 6));
    Scrivi(QDir::cleanPath(a), "non una cartella");
    CambioRepartoAzienda c = InAzienda();
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString() << " " << e.esito.dettagli.toStdString();
    ASSERT_EQ(e.avvisiDocumenti.size(), 1) << e.avvisiDocumenti.join(u'|').toStdString();
    EXPECT_TRUE(e.avvisiDocumenti.front().startsWith(
        u"Errori occorsi nel reperimento della cartella documenti del dipendente destinatario: "_qs))
        << e.avvisiDocumenti.front().toStdString();
    EXPECT_EQ(Riga(u"SELECT COD_AZI || '/' || COD_REP FROM DIPENDENTI WHERE COD_DIP = "_qs
                   + QString::number(e.nuovoDipendente)),
              u"2/6"_qs);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || DAT_LIC FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"2/30-JUN-2024"_qs);
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(QDir::cleanPath(a)), "non una cartella");
}

TEST_F(Spostamenti, OnlyTheLatestMedicalVisitAndNotDismissedKeepsTheOldActive)
{
    CambioRepartoAzienda c = InAzienda({});
    c.soloUltimaVisitaMedica = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.dettagli.toStdString();
    EXPECT_EQ(Riga(u"SELECT LIST(COD_ESA || ':' || EXTRACT(YEAR FROM DAT_VIS)) FROM VISITE WHERE COD_DIP = "_qs
                   + QString::number(e.nuovoDipendente)),
              u"100:2023"_qs);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 0);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || COALESCE(DAT_LIC, 'nessuna') FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"1/nessuna"_qs);

    // With a dismissal the one copy gets its previous-job row.
    c.dataLicenziamento = QDate(2024, 6, 30);
    const EsitoCambioRepartoAzienda f = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(f.esito.ok) << f.esito.dettagli.toStdString();
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM VISITE WHERE COD_DIP = "_qs + QString::number(f.nuovoDipendente)), u"1"_qs);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 1);
}

TEST_F(Spostamenti, AFailureInTheLastStepLeavesNothingBehind)
{
    impostazioni.PATH_DIP_IN_AZI = true;
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET PATH_DIP_IN_AZI = 'S';\n"
             "CREATE EXCEPTION DIPENDENTE_RIFIUTATO 'dipendente rifiutato';\n"
             "SET TERM ^ ;\n"
             "CREATE TRIGGER RIFIUTA_DIPENDENTE FOR DIPENDENTI BEFORE UPDATE AS BEGIN "
             "IF (OLD.COD_DIP = 10) THEN EXCEPTION DIPENDENTE_RIFIUTATO; END^\n"
             "SET TERM ; ^\n"_qs);
    const QString da = Cartella(1, 10);
    Scrivi(da + u"referto.pdf"_qs, "vecchio referto");
    const QString aziende = QDir(da).absoluteFilePath(u"../.."_qs);
    const auto fileSotto = [](const QString &cartella) {
        int n = 0;
        QDirIterator it(cartella, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++n;
        }
        return n;
    };
    const int filePrima = fileSotto(aziende);
    CambioRepartoAzienda c = InAzienda();
    c.copiaVisite = true;
    c.copiaDocumenti = true;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_TRUE(e.esito.dettagli.contains(u"dipendente rifiutato"_qs)) << e.esito.dettagli.toStdString();
    EXPECT_EQ(e.nuovoDipendente, 0);
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);
    EXPECT_EQ(t.Conta(u"VISITE"_qs), 3);
    EXPECT_EQ(t.Conta(u"VIS_LAV_PREC"_qs), 0);
    EXPECT_EQ(Riga(u"SELECT STATO || '/' || COALESCE(DAT_LIC, 'nessuna') FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"1/nessuna"_qs);
    EXPECT_EQ(fileSotto(aziende), filePrima);
}

TEST_F(Spostamenti, ExportedTargetAndLockedEmployeeAreRefused)
{
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'S' WHERE COD_AZI = 2"_qs);
    EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, InAzienda(), db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_EQ(e.esito.messaggio, services::MessaggioAziendaEsportata);
    // On the portable copy itself every company is open.
    records::PersonalizzazioniCorrenti->SetOFFLINE(true);
    e = EseguiCambioRepartoAzienda(10, InAzienda({}), db());
    EXPECT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString();
    records::PersonalizzazioniCorrenti->SetOFFLINE(false);
    records::PersonalizzazioniCorrenti->SetINST_RETE(true);
    t.Esegui(u"UPDATE AZIENDE SET OFFLINE = 'N' WHERE COD_AZI = 2;\n"
             "INSERT INTO TABELLA_LOCK (TABELLA, CODICE, UTENTE, DAT_LOCK, POSTAZIONE) VALUES ('DIPENDENTI', 10, "
             "'bruno', '2026-01-10', 'altro 1');\n"_qs);
    const qint64 dipendenti = t.Conta(u"DIPENDENTI"_qs);
    e = EseguiCambioRepartoAzienda(10, InAzienda(), db());
    EXPECT_FALSE(e.esito.ok);
    EXPECT_EQ(e.esito.messaggio, services::MessaggioRecordBloccato(u"bruno"_qs));
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), dipendenti);
}

TEST_F(Spostamenti, AListOfEmployeesGetsTheSameChoicesEachHisOwnCode)
{
    test::RegistratoreAvanzamento avanzamento;
    const auto conferma = test::QuandoModale([](QWidget *w) {
        auto *azienda = w->findChild<QComboBox *>(u"MLCB_NuovaAzienda"_qs);
        azienda->setCurrentIndex(azienda->findText(u"Altra Srl"_qs));
        auto *reparto = w->findChild<QComboBox *>(u"MLCB_NuovoReparto"_qs);
        reparto->setCurrentIndex(reparto->findText(u"Magazzino"_qs));
        w->findChild<core::TML_DTEdit *>(u"MLDTE_DatAss"_qs)->ImpostaData(QDate(2024, 7, 1));
        w->findChild<core::TML_DTEdit *>(u"MLDTE_DatLic"_qs)->ImpostaData(QDate(2024, 6, 30));
        w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
    });
    int reparto = 4, azienda = 1;
    ASSERT_TRUE(ApriCambiaRepartoAziendaElenco(false, true, {10, 11}, reparto, azienda, nullptr, db()))
        << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(reparto, 6);
    EXPECT_EQ(azienda, 2);
    EXPECT_EQ(Riga(u"SELECT LIST(NOM_DIP || ':' || COD_REP || ':' || EXTRACT(YEAR FROM DAT_ASS), ' ') FROM (SELECT "
                   "NOM_DIP, COD_REP, DAT_ASS FROM DIPENDENTI WHERE COD_AZI = 2 ORDER BY COD_DIP)"_qs),
              u"ROSSI ANNA:6:2024 BIANCHI LUCA:6:2024"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(DISTINCT COD_DIP) FROM DIPENDENTI WHERE COD_AZI = 2"_qs), u"2"_qs);
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = 1 AND STATO = 2"_qs), u"2"_qs);
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().front().testi, QStringList{u"Elaborazione in corso"_qs});
    EXPECT_EQ(avanzamento.Chiamate().front().numero, 2);
}

} // namespace
