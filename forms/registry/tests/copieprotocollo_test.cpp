#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_cambiamansione.h"
#include "forms/registry/f_manpssrisvaclista.h"
#include "forms/registry/f_mansioniesamiscadenze.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/tests/copieprotocollo_dati.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "services/aggiornamentoprotocolli.h"
#include "tests/support/controlli.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

// The department picker, installed while it lives.
struct SceltaRepartoDiProva final : SceltaReparto {
    SceltaRepartoDiProva() { RegistraSceltaReparto(this); }
    ~SceltaRepartoDiProva() override { RegistraSceltaReparto(nullptr); }
    std::function<bool(int, const QString &, const QString &, int &)> scegli;
    bool Scegli(int azienda, const QString &titolo, const QString &etichetta, int &reparto) override
    {
        return scegli && scegli(azienda, titolo, etichetta, reparto);
    }
};

// Another workstation that rewrote rows (with the same values) and keeps its transaction
// open until a write of the service's connection on the table is seen waiting for them;
// then it commits, and that write fails with an update conflict.
class RigheTenute
{
public:
    RigheTenute(core::Database &altra, const QString &aggiornamento, core::Database &servizio, const QString &tabella)
        : m_parametri(altra.Parametri())
    {
        const qint64 connessione =
            servizio.Seleziona(u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_qs).valore(0, 0).toInt64();
        m_unita.emplace(&altra);
        EXPECT_GT(altra.Esegui(core::ComandoSql(aggiornamento)).righeModificate, 0);
        m_filo = std::thread([this, connessione, tabella] { attendi(connessione, tabella); });
    }
    ~RigheTenute() { Termina(); }
    // True when the service's write was seen waiting before the commit.
    bool Termina()
    {
        if (m_filo.joinable())
            m_filo.join();
        return m_vista;
    }

private:
    void attendi(qint64 connessione, const QString &tabella)
    {
        core::Database osservatore;
        osservatore.SetParametri(m_parametri);
        if (osservatore.Open()) {
            QElapsedTimer tempo;
            tempo.start();
            while (!m_vista && tempo.elapsed() < 20'000) {
                m_vista = osservatore
                              .Seleziona(core::ComandoSql::ConParametri(
                                  u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = ? AND MON$STATE = 1"
                                  " AND MON$SQL_TEXT CONTAINING ? AND NOT (MON$SQL_TEXT STARTING WITH 'SELECT')"_qs,
                                  {core::Valore(connessione), core::Valore(tabella)}))
                              .valore(0, 0)
                              .toInt64()
                    > 0;
                if (!m_vista)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // The statement seen running reaches the lock it waits for.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        (void)m_unita->Commit();
    }

    core::fb::ParametriConnessione m_parametri;
    std::optional<core::UnitOfWork> m_unita;
    std::atomic<bool> m_vista = false;
    std::thread m_filo;
};

class CopieProtocollo : public test::ProvaReparto
{
protected:
    CopieProtocollo() { t.Esegui(test::kDatiCopieProtocollo); }

    QString Programma(int dipendente)
    {
        return Tabella(
            u"SELECT COD_ESA, COD_SCA, TIP_VIM FROM DIP_PRG_SRV_SAN WHERE COD_DIP = %1 ORDER BY COD_ESA"_qs.arg(
                dipendente));
    }
    QString Rischi(int dipendente)
    {
        return Tabella(
            u"SELECT COD_RIS, VAL_RIS, VAL_TEM, NOT_RIS FROM DIP_RIS WHERE COD_DIP = %1 ORDER BY COD_RIS"_qs.arg(
                dipendente));
    }
    QString Vaccini(int dipendente)
    {
        return Tabella(u"SELECT COD_VAC, TIP_OBB FROM DIP_VAC WHERE COD_DIP = %1 ORDER BY COD_VAC"_qs.arg(dipendente));
    }
    // Employees 21, 22 and 24 to job role 3 of department 4 from 01/06/2025.
    static services::RichiestaCambioMansione CambioAMagazziniere()
    {
        services::RichiestaCambioMansione richiesta;
        richiesta.dipendenti = {21, 22, 24};
        richiesta.azienda = 1;
        richiesta.reparto = 4;
        richiesta.mansione = 3;
        richiesta.data = QDate(2025, 6, 1);
        return richiesta;
    }
    QString Visite()
    {
        return Tabella(u"SELECT COD_VIS, COD_SCA, DAT_SCAD FROM VISITE WHERE COD_DIP = 21 ORDER BY COD_VIS"_qs);
    }
    // The protocol rows of a job role in the window's list, in list order.
    static QStringList RigheMansione(TF_Reparto &f, int mansione)
    {
        QStringList righe;
        for (int i = 0; i < f.Programma().Conta(); ++i) {
            const auto *r = f.Programma().Elemento(i);
            if (r->GetCOD_MAN() == mansione)
                righe << u"%1,%2,%3"_qs.arg(r->GetCOD_ESA()).arg(r->GetCOD_SCA()).arg(r->GetTIP_VIM());
        }
        return righe;
    }
};

TEST_F(CopieProtocollo, PushRebuildsTheEmployeesOfTheJobRoleAndTheirLatestVisits)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    Seleziona(*f, u"SALDATORE"_qs);
    f->SB_CopiaProDip->click();

    // ARCA: the department's rows of the job role, the latest visit of each exam in line.
    EXPECT_EQ(Programma(21), u"100,1,P;101,5,R"_qs);
    EXPECT_EQ(Rischi(21), u"5,85,4,rumore"_qs);
    EXPECT_EQ(Vaccini(21), u"T,O"_qs);
    EXPECT_EQ(Visite(), u"501,1,14/03/2025;502,2,09/01/2025;503,5,31/01/2025"_qs);
    // BRUNDU: the merge of 3 and 1; for exam 100 the annual row wins with its visit kind, and
    // the two periodicities without months each keep their own.
    EXPECT_EQ(Programma(22), u"100,1,P;101,5,R;103,6,"_qs);
    EXPECT_EQ(Rischi(22), u"5,85,4,rumore;6,3,2,polveri"_qs);
    EXPECT_EQ(Vaccini(22), u"T,O"_qs);
    // CONTU (dismissed) and FADDA (job role as third, no second) keep theirs.
    EXPECT_EQ(Programma(23), u"102,1,"_qs);
    EXPECT_EQ(Programma(24), u"102,1,"_qs);

    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_TRUE(messaggi.Messaggi()[0].testo.startsWith(u"Prima di procedere all' aggiornamento"_qs));
    const auto &fine = messaggi.Messaggi()[1];
    EXPECT_EQ(fine.testo,
              u"Copia protocollo terminata.\r\nATTENZIONE!!! Sono state aggiornate anche periodicità e "
              "scadenze di esami già precedentemente effettuati."_qs);
    EXPECT_EQ(fine.dettagli,
              u"ARCA ANNA Aggiornata periodicità e data scadenza VISITA MEDICA\r\n"
              "ARCA ANNA Aggiornata periodicità (scadenza non ricalcolata) AUDIOMETRIA\r\n"_qs);

    // Pushed again, nothing differs: no visit changes and no warning.
    messaggi.Pulisci();
    f->SB_CopiaProDip->click();
    EXPECT_EQ(messaggi.Messaggi().back().testo, u"Copia protocollo terminata."_qs);
    EXPECT_EQ(Visite(), u"501,1,14/03/2025;502,2,09/01/2025;503,5,31/01/2025"_qs);
}

TEST_F(CopieProtocollo, PushWithoutJobRoleSavesNothing)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    f->LB_Mansioni->setCurrentItem(nullptr);
    f->MLE_Nome->setText(u"CAMBIATO"_qs);
    f->SB_CopiaProDip->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"E' necessario selezionare una Mansione."_qs});
    EXPECT_EQ(Tabella(u"SELECT DES_REP FROM REPARTI WHERE COD_REP = 4"_qs), u"SALDATURA"_qs);
    EXPECT_EQ(Programma(21), u"102,1,"_qs);
}

TEST_F(CopieProtocollo, CopyFromAnotherDepartmentReplacesHeldJobRoles)
{
    SceltaRepartoDiProva scelta;
    scelta.scegli = [](int azienda, const QString &titolo, const QString &, int &reparto) {
        EXPECT_EQ(azienda, 1);
        EXPECT_EQ(titolo, u"Copia protocollo da reparto"_qs);
        reparto = 5;
        return true;
    };
    auto r = Memorizzato();
    auto f = Apri(*r);
    f->SB_CopiaManPssDaAltroReparto->click();
    QStringList mansioni;
    for (int i = 0; i < f->Mansioni().Conta(); ++i)
        mansioni << QString::number(f->Mansioni().Elemento(i)->GetCOD_MAN());
    mansioni.sort();
    EXPECT_EQ(mansioni, (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(RigheMansione(*f, 1), QStringList{u"102,1,0"_qs});
    EXPECT_EQ(RigheMansione(*f, 2), QStringList{u"103,2,1"_qs});
    EXPECT_EQ(RigheMansione(*f, 3), (QStringList{u"100,2,3"_qs, u"103,6,0"_qs}));
    Seleziona(*f, u"IMPIEGATO"_qs);
    EXPECT_EQ(f->ASG_PrgSrvSan->rowCount(), 1);
    // Nothing is written until the window is confirmed.
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM REP_MANSIONI WHERE COD_REP = 4"_qs), u"2"_qs);
    // Cancelled, nothing changes.
    scelta.scegli = [](int, const QString &, const QString &, int &) { return false; };
    f->SB_CopiaManPssDaAltroReparto->click();
    EXPECT_EQ(f->Mansioni().Conta(), 3);
}

TEST_F(CopieProtocollo, CopyFromAnotherDepartmentIsDisabledWithoutThePicker)
{
    // A new department would be saved first: without a picker nothing is saved or told.
    TR_Reparto r(core::tstrInsert, db());
    r.SetCOD_AZI(1);
    auto f = Apri(r);
    f->MLE_Nome->setText(u"NUOVO"_qs);
    EXPECT_FALSE(f->SB_CopiaManPssDaAltroReparto->isEnabled());
    f->SB_CopiaManPssDaAltroRepartoClick();
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM REPARTI WHERE DES_REP = 'NUOVO'"_qs), u"0"_qs);
    // Installed, the command is offered.
    SceltaRepartoDiProva scelta;
    EXPECT_TRUE(Apri(r)->SB_CopiaManPssDaAltroReparto->isEnabled());
}

TEST_F(CopieProtocollo, CopyToOtherJobRolesAndUpToTheJobRoleTables)
{
    auto r = Memorizzato();
    auto f = Apri(*r);
    Seleziona(*f, u"SALDATORE"_qs);
    QStringList offerte;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            if (auto *d = qobject_cast<core::TF_Seleziona *>(w)) {
                offerte = test::TestiElenco(test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs));
                test::Spunta(test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs), {u"MAGAZZINIERE"_qs});
                test::Conferma(*d);
            }
        });
        f->SB_CopiaProtocolloAltreMansioni->click();
    }
    EXPECT_EQ(offerte, QStringList{u"MAGAZZINIERE"_qs});
    EXPECT_EQ(RigheMansione(*f, 3), RigheMansione(*f, 1));
    int rischi = 0;
    for (int i = 0; i < f->Rischi().Conta(); ++i)
        if (f->Rischi().Elemento(i)->GetCOD_MAN() == 3) {
            ++rischi;
            EXPECT_EQ(f->Rischi().Elemento(i)->GetVAL_RIS(), u"85"_qs);
        }
    EXPECT_EQ(rischi, 1);
    int descrizioni = 0;
    for (int i = 0; i < f->Descrizioni().Conta(); ++i)
        descrizioni += f->Descrizioni().Elemento(i)->GetCOD_MAN() == 3;
    EXPECT_EQ(descrizioni, 0);

    // Job role 1 has rows in the job-role tables: refused.
    messaggi.Pulisci();
    f->SB_CopiaPSSInUtilita->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"La mansione contiene già un protocollo, rischi o vaccinazioni in "
                          "Utilità e non è possibile quindi effettuare la copia."_qs});

    // Job role 3 takes the same copies into empty tables after its own are gone; a repeated
    // exam is listed and the copy leaves nothing, so that it can be made again.
    t.Esegui(
        u"DELETE FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 3; DELETE FROM MANSIONI_RISCHI WHERE COD_MAN = 3;"_qs);
    auto doppia = std::make_unique<TR_Rep_Man_Prg_Srv_San>(core::tstrInsert, db());
    doppia->SetCOD_MAN(3);
    doppia->SetCOD_ESA(100);
    doppia->SetCOD_SCA(1);
    const int indiceDoppia = f->Programma().Aggiungi(std::move(doppia));
    Seleziona(*f, u"MAGAZZINIERE"_qs);
    messaggi.Pulisci();
    f->SB_CopiaPSSInUtilita->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo, u"Copia in Utilità eseguita con ERRORI."_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].dettagli, u"Errore in inserimento esame VISITA MEDICA - ANNUALE"_qs);
    const auto righe = [&] {
        return Tabella(u"SELECT COD_MAN FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 3 UNION ALL"
                       " SELECT COD_MAN FROM MANSIONI_RISCHI WHERE COD_MAN = 3 UNION ALL"
                       " SELECT COD_MAN FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = 3"_qs);
    };
    EXPECT_EQ(righe(), QString());

    // The repeated exam gone, the copy is made.
    f->Programma().Primo();
    for (int i = 0; i < indiceDoppia; ++i)
        f->Programma().Successivo();
    f->Programma().EliminaCorrente();
    messaggi.Pulisci();
    f->SB_CopiaPSSInUtilita->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Copia in Utilità eseguita con SUCCESSO."_qs});
    EXPECT_EQ(Tabella(u"SELECT COD_ESA, COD_SCA, TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = 3 ORDER BY 1"_qs),
              u"100,1,P;101,5,R"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_RIS FROM MANSIONI_RISCHI WHERE COD_MAN = 3"_qs), u"5"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, TIP_OBB FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = 3"_qs), u"T,O"_qs);
}

TEST_F(CopieProtocollo, ChangeOfJobRoleTakesTheDepartmentOrTheJobRoleLevel)
{
    services::RichiestaCambioMansione richiesta = CambioAMagazziniere();
    auto esito = services::CambiaMansioneDipendenti(richiesta, db());
    EXPECT_TRUE(esito.giaPresenti.isEmpty());
    EXPECT_TRUE(esito.falliti.isEmpty());
    EXPECT_EQ(Tabella(u"SELECT COD_DIP, MANSION, MANSION1, MANSION2, COM_DIP FROM DIP_STORICO WHERE DAT_STO = "
                      "'06/01/2025' ORDER BY COD_DIP"_qs),
              u"21,3,0,0,CAGLIARI;22,3,1,0,;24,3,0,1,"_qs);
    // The department has rows for job role 3: its exams, and its risks with their values.
    for (int d : {21, 22, 24}) {
        EXPECT_EQ(Programma(d), u"100,2,S;103,6,"_qs) << d;
        EXPECT_EQ(Rischi(d), u"6,3,2,polveri"_qs) << d;
        EXPECT_EQ(Vaccini(d), QString()) << d;
    }

    // A department without rows for it: the job-role tables, risks without values.
    richiesta.reparto = 5;
    richiesta.data = QDate(2025, 7, 1);
    esito = services::CambiaMansioneDipendenti(richiesta, db());
    EXPECT_EQ(Programma(21), u"103,1,S"_qs);
    EXPECT_EQ(Rischi(21), u"6,,0,"_qs);

    // Neither level: the protocol is emptied.
    richiesta.reparto = 4;
    richiesta.mansione = 4;
    richiesta.data = QDate(2025, 8, 1);
    esito = services::CambiaMansioneDipendenti(richiesta, db());
    EXPECT_EQ(Programma(22) + Rischi(22) + Vaccini(22), QString());

    // A history row on that day already: named, and his protocol stays.
    t.Esegui(
        u"INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA, TIP_VIM) VALUES (21, 1, 102, 1, '');"_qs);
    richiesta.dipendenti = {21};
    richiesta.mansione = 1;
    esito = services::CambiaMansioneDipendenti(richiesta, db());
    EXPECT_EQ(esito.giaPresenti, QStringList{u"ARCA ANNA"_qs});
    EXPECT_EQ(Programma(21), u"102,1,"_qs);

    // With the box unticked only the history is written.
    richiesta.cambiaProtocollo = false;
    richiesta.data = QDate(2025, 9, 1);
    esito = services::CambiaMansioneDipendenti(richiesta, db());
    EXPECT_EQ(Tabella(u"SELECT MANSION FROM DIP_STORICO WHERE COD_DIP = 21 AND DAT_STO = '09/01/2025'"_qs), u"1"_qs);
    EXPECT_EQ(Programma(21), u"102,1,"_qs);
}

// ARCA's latest visit of exam 100, which the push updates after it has rewritten his own
// rows, is held by another workstation.
TEST_F(CopieProtocollo, PushRollsBackTheEmployeeWhoseVisitAnotherWorkstationHolds)
{
    const QString prima = Programma(21) + u'|' + Rischi(21) + u'|' + Vaccini(21);
    const QString visite = Visite();
    RigheTenute tenute(t.db(), u"UPDATE VISITE SET COD_SCA = COD_SCA WHERE COD_VIS = 501"_qs, *db(), u"VISITE"_qs);
    const auto esito = services::CopiaProtocolloDipendentiReparto(1, 4, 1, QDate::currentDate(), db());
    ASSERT_TRUE(tenute.Termina());

    ASSERT_EQ(esito.falliti.size(), 1);
    EXPECT_TRUE(esito.falliti[0].startsWith(u"ARCA ANNA: "_qs)) << esito.falliti[0].toStdString();
    EXPECT_EQ(Programma(21) + u'|' + Rischi(21) + u'|' + Vaccini(21), prima);
    EXPECT_EQ(Visite(), visite);
    EXPECT_TRUE(esito.rapporto.isEmpty());
    // BRUNDU, after him, gets the merge of his job roles.
    EXPECT_EQ(Programma(22), u"100,1,P;101,5,R;103,6,"_qs);
    EXPECT_EQ(Rischi(22), u"5,85,4,rumore;6,3,2,polveri"_qs);
}

// ARCA's own risk, which the change of job role deletes after writing his history row and
// deleting his protocol, is held by another workstation.
TEST_F(CopieProtocollo, ChangeOfJobRoleRollsBackTheEmployeeWhoseRowsAnotherWorkstationHolds)
{
    const QString prima = Programma(21) + u'|' + Rischi(21) + u'|' + Vaccini(21);
    RigheTenute tenute(t.db(), u"UPDATE DIP_RIS SET NOT_RIS = NOT_RIS WHERE COD_DIP = 21"_qs, *db(), u"DIP_RIS"_qs);
    const auto esito = services::CambiaMansioneDipendenti(CambioAMagazziniere(), db());
    ASSERT_TRUE(tenute.Termina());

    ASSERT_EQ(esito.falliti.size(), 1);
    EXPECT_TRUE(esito.falliti[0].startsWith(u"ARCA ANNA: "_qs)) << esito.falliti[0].toStdString();
    EXPECT_TRUE(esito.giaPresenti.isEmpty());
    EXPECT_EQ(Programma(21) + u'|' + Rischi(21) + u'|' + Vaccini(21), prima);
    EXPECT_EQ(Tabella(u"SELECT COD_DIP FROM DIP_STORICO WHERE DAT_STO = '06/01/2025' ORDER BY COD_DIP"_qs),
              u"22;24"_qs);
    for (int d : {22, 24}) {
        EXPECT_EQ(Programma(d), u"100,2,S;103,6,"_qs) << d;
        EXPECT_EQ(Rischi(d), u"6,3,2,polveri"_qs) << d;
    }
}

TEST_F(CopieProtocollo, ChangeOfJobRoleDialogChecksAndAsks)
{
    TF_Cambia_Mansione f(1, 4);
    ASSERT_TRUE(f.Carica());
    f.I_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Mansione non impostata.\r\nData cambio mansione non impostata correttamente.\r\n"_qs});
    EXPECT_EQ(f.result(), 0);

    f.MLCB_NuovaMansione->setCurrentIndex(f.MLCB_NuovaMansione->findText(u"AUTISTA"_qs));
    f.MLDTE_DataCambio->setText(u"31/02/2025"_qs);
    messaggi.Pulisci();
    f.I_ConfermaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Data cambio mansione non impostata correttamente.\r\n"_qs});

    // No protocol at either level: the question; "No" stays, "Si" closes.
    f.MLDTE_DataCambio->setText(u"01/06/2025"_qs);
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbNo);
    f.I_ConfermaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi()[0].testo,
              u"Il protocollo per la mansione selezionata non è impostato.\r\nVuoi proseguire ugualmente?"_qs);
    EXPECT_EQ(messaggi.Messaggi()[0].pulsanti, (QList<int>{core::mbSi, core::mbNo}));
    EXPECT_EQ(f.result(), 0);
    messaggi.ImpostaRisposta(core::mbSi);
    f.I_ConfermaClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.CambiaMansioneDipendenti({21, 22, 23});
    for (int d : {21, 22, 23})
        EXPECT_EQ(Programma(d) + Rischi(d), QString()) << d;
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM DIP_STORICO WHERE DAT_STO = '06/01/2025' AND MANSION = 4"_qs), u"3"_qs);
}

TEST_F(CopieProtocollo, JobRoleProtocolListCopiesClearsAndMerges)
{
    // The job-role editor ticks scelte in its picking mode and is cancelled as an editor;
    // offerte holds the job roles it offered.
    QStringList scelte, offerte;
    const auto editor = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<TF_MansioniEsamiScadenzeRischiVaccinazioni *>(w);
        if (!d)
            return;
        offerte = test::TestiElenco(d->ChLB_Mansioni);
        if (d->P_Protocollo->isVisibleTo(d)) {
            d->reject();
            return;
        }
        test::Spunta(d->ChLB_Mansioni, scelte);
        d->PSB_Conferma->click();
    });
    TF_ManPssRisVacLista f;
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(f.Marcate(true), (QStringList{u"IMPIEGATO"_qs, u"MAGAZZINIERE"_qs, u"SALDATORE"_qs}));
    EXPECT_FALSE(f.LV_Mansioni->findItems(u"SALDATORE"_qs, Qt::MatchExactly).front()->icon().isNull());
    EXPECT_TRUE(f.LV_Mansioni->findItems(u"AUTISTA"_qs, Qt::MatchExactly).front()->icon().isNull());
    auto seleziona = [&](const QString &nome) {
        f.LV_Mansioni->setCurrentItem(f.LV_Mansioni->findItems(nome, Qt::MatchExactly).front());
    };
    auto esami = [&](int mansione) {
        return Tabella(
            u"SELECT COD_ESA, COD_SCA, TIP_VIM FROM MANSIONI_ESAMI_SCADENZE WHERE COD_MAN = %1 ORDER BY 1"_qs.arg(
                mansione));
    };

    // A new protocol is offered for the job roles without one.
    f.PSB_NuovoClick();
    EXPECT_EQ(offerte, QStringList{u"AUTISTA"_qs});

    // The exams only, visit kind kept.
    seleziona(u"MAGAZZINIERE"_qs);
    EXPECT_EQ(f.L_MansionePss->text(), u"ECG (ANNUALE)\n"_qs);
    EXPECT_EQ(f.L_MansioneRis->text(), u"POLVERI\n"_qs);
    EXPECT_TRUE(f.PSB_CopiaSoloPSS->isEnabled());
    EXPECT_FALSE(f.PSB_CopiaDaPiuMansioni->isEnabled());
    scelte = {u"AUTISTA"_qs};
    offerte.clear();
    f.PSB_CopiaSoloPSS->click();
    EXPECT_EQ(offerte, QStringList{u"AUTISTA"_qs});
    EXPECT_EQ(esami(4), u"103,1,S"_qs);
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM MANSIONI_RISCHI WHERE COD_MAN = 4"_qs), u"0"_qs);
    EXPECT_TRUE(f.Marcate(true).contains(u"AUTISTA"_qs));

    // "Cancella" asks first; only "Sì" deletes.
    seleziona(u"AUTISTA"_qs);
    messaggi.ImpostaRisposta(core::mbNo);
    f.PSB_CancellaClick();
    EXPECT_EQ(esami(4), u"103,1,S"_qs);
    messaggi.ImpostaRisposta(core::mbSi);
    f.PSB_CancellaClick();
    EXPECT_EQ(esami(4), QString());
    EXPECT_FALSE(f.Marcate(true).contains(u"AUTISTA"_qs));
    EXPECT_TRUE(f.PSB_CopiaDaPiuMansioni->isEnabled());

    // The union: per exam the shorter periodicity (annual beats biennial/quinquennial, an
    // unranked one keeps the first row's code), no visit kind; the first obligation stays.
    // The picker gives the job roles in list order: IMPIEGATO first.
    scelte = {u"SALDATORE"_qs, u"IMPIEGATO"_qs, u"MAGAZZINIERE"_qs};
    f.PSB_CopiaDaPiuMansioni->click();
    EXPECT_EQ(offerte, (QStringList{u"IMPIEGATO"_qs, u"MAGAZZINIERE"_qs, u"SALDATORE"_qs}));
    EXPECT_EQ(esami(4), u"100,2,;101,6,;103,1,"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_RIS FROM MANSIONI_RISCHI WHERE COD_MAN = 4 ORDER BY 1"_qs), u"5;6;7"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_VAC, TIP_OBB FROM MANSIONI_VACCINAZIONI WHERE COD_MAN = 4"_qs), u"B,O"_qs);
    EXPECT_TRUE(f.Marcate(true).contains(u"AUTISTA"_qs));
}

} // namespace
