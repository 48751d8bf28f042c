#include "shell/start/f_main.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/base/interruttori.h"
#include "core/files/cartelle.h"
#include "core/identity/interruttori_installazione.h"
#include "services/modellogriglia.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Two companies, one department of the first with two working employees.
const char *const kDati[] = {
    "DELETE FROM TABELLE WHERE TABELLA = 'STATO DEL DIPENDENTE'",
    "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30021, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S')",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (1, 'ALFA SRL', 'S', 'Dr. Bianchi')",
    "INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Alfa Bis', 'N')",
    "INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (5, 'Officina', 1)",
    "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (1, 'ROSSI MARIO', 5, 1, 1)",
    "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (2, 'VERDI ANNA', 5, 1, 1)",
};

class ListePrincipali : public ::testing::Test
{
protected:
    void Avvia(const Utente &utente, bool dati = true, const QString &dottore = {}, const QString &impostazioni = {})
    {
        a.CreaArchivio(u"Studio.fdb"_qs, {utente}, impostazioni);
        if (dati) {
            auto db = a.Apri(u"Studio.fdb"_qs);
            for (const char *sql : kDati)
                db->Esegui(QString::fromUtf8(sql));
        }
        AccediCome(utente.nome, u"Studio"_qs, dottore);
        SenzaAggiornamenti();
        finestra = std::make_unique<shell::TF_Main>();
        finestra->FormCreate();
        ASSERT_TRUE(shell::ProgrammaAvviato);
        finestra->show();
    }
    void Seleziona(QTableView *vista, int riga)
    {
        vista->selectionModel()->setCurrentIndex(vista->model()->index(riga, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    ~ListePrincipali() override
    {
        if (finestra) {
            a.Messaggi().ImpostaRisposta(core::mbSi);
            finestra->close();
        }
    }

    AmbienteAvvio a;
    std::unique_ptr<shell::TF_Main> finestra;
};

TEST_F(ListePrincipali, FirstShowingLoadsTheCompaniesAndWritesTheStartUpLog)
{
    Avvia(kAmministratore, false);
    const services::TModelloGriglia &m = finestra->Modello(1);
    EXPECT_EQ(m.Titolo(), u"Aziende"_qs);
    EXPECT_EQ(m.columnCount(), 16);
    EXPECT_EQ(m.rowCount(), 1);
    EXPECT_EQ(finestra->L_AziAtt->text(), u"0 aziende attive"_qs);
    EXPECT_FALSE(finestra->TracciaAvvio().has_value());
    const QByteArray log = InstallazioneDiProva::LeggiFile(core::GetCartellaTemp() + u"Avvio.log"_qs);
    EXPECT_TRUE(log.startsWith("Inizio : "));
    EXPECT_TRUE(log.contains("Inizio di FormShow: "));
    EXPECT_TRUE(log.trimmed().split('\n').last().startsWith("Dopo di ASG_Dati.EndUpDate : "));
}

TEST_F(ListePrincipali, TabsLoadTheirListsAndRefuseWithoutASelection)
{
    Avvia(kAmministratore);
    EXPECT_EQ(finestra->L_AziAtt->text(), u"1 aziende attive"_qs);
    ASSERT_EQ(finestra->Modello(1).rowCount(), 2);
    // The keyboard search takes the upper-case name, not the mixed-case one.
    Seleziona(finestra->ASG_Dati, 1);
    EXPECT_EQ(finestra->GetCodiceAziendaSelezionata(), 2);
    finestra->TastoGriglia(1, u'a', 0);
    finestra->TastoGriglia(1, u'l', 10);
    finestra->TastoGriglia(1, u'f', 20);
    EXPECT_EQ(finestra->GetCodiceAziendaSelezionata(), 1);
    EXPECT_EQ(finestra->L_Azienda->text(), u"ALFA SRL"_qs);
    EXPECT_EQ(finestra->L_AziDipAtt->text(), u"   2 dipendenti attivi"_qs);

    // No department chosen: the employees tab refuses from the companies tab.
    finestra->VaiAllaScheda(3);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"E' necessario selezionare prima il Reparto."_qs});
    EXPECT_EQ(finestra->PC_Tabs->currentIndex(), 0);
    a.Messaggi().Pulisci();

    finestra->VaiAllaScheda(2);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(finestra->LivelloCaricato(), 2);
    ASSERT_EQ(finestra->Modello(2).Testo(0, 1), u"Officina"_qs);
    Seleziona(finestra->ASG_DatiReparti, 0);
    finestra->VaiAllaScheda(3);
    EXPECT_EQ(finestra->LivelloCaricato(), 3);
    EXPECT_EQ(finestra->Modello(3).rowCount(), 2);

    // Two employees selected: no visits.
    finestra->ASG_DatiDipendenti->selectAll();
    finestra->VaiAllaScheda(4);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"E' necessario selezionare SOLO 1 DIPENDENTE per poter visualizzare le visite."_qs});
    EXPECT_EQ(finestra->PC_Tabs->currentIndex(), 2);
    a.Messaggi().Pulisci();
    Seleziona(finestra->ASG_DatiDipendenti, 1);
    finestra->VaiAllaScheda(4);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(finestra->LivelloCaricato(), 4);
    EXPECT_EQ(finestra->CodiceDipendenteSelezionato(), 2);
    EXPECT_EQ(finestra->Modello(4).columnCount(), 14);
}

TEST_F(ListePrincipali, ASecretaryGetsTheSensitiveDataRefusal)
{
    Avvia(Utente{u"segr"_qs, u"pw"_qs, core::tuSegretaria});
    Seleziona(finestra->ASG_Dati, 0);
    finestra->VaiAllaScheda(2);
    Seleziona(finestra->ASG_DatiReparti, 0);
    finestra->VaiAllaScheda(3);
    Seleziona(finestra->ASG_DatiDipendenti, 0);
    a.Messaggi().Pulisci();
    finestra->VaiAllaScheda(4);
    EXPECT_EQ(a.Messaggi().Testi(),
              QStringList{u"Gestione non consentita ad un utente che non ha diritti amministrativi, perchè sono "
                          "contenuti dati sensibili."_qs});
    EXPECT_EQ(finestra->PC_Tabs->currentIndex(), 2);
}

TEST_F(ListePrincipali, NoCompanyNoDepartments)
{
    Avvia(kAmministratore, false);
    finestra->VaiAllaScheda(2);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"E' necessario selezionare prima l'Azienda."_qs});
    EXPECT_EQ(finestra->PC_Tabs->currentIndex(), 0);
}

TEST_F(ListePrincipali, RefreshButtonsOfANetworkInstallationReloadTheirList)
{
    Avvia(kAmministratore, true, {}, u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
    EXPECT_TRUE(finestra->PSB_AggiornaAzienda->isVisibleTo(finestra.get()));
    ASSERT_EQ(finestra->Modello(1).rowCount(), 2);
    Seleziona(finestra->ASG_Dati, 1);
    // Another workstation adds a company in front of the selected one.
    a.Apri(u"Studio.fdb"_qs)->Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'AAA SPA', 'S')"_qs);
    EXPECT_EQ(finestra->Modello(1).rowCount(), 2);
    finestra->PSB_AggiornaAzienda->click();
    EXPECT_EQ(finestra->Modello(1).rowCount(), 3);
    EXPECT_EQ(finestra->ASG_Dati->currentIndex().row(), 1) << "the same row number";
    EXPECT_EQ(finestra->L_AziAtt->text(), u"2 aziende attive"_qs);
}

TEST_F(ListePrincipali, RefreshButtonsAreHiddenOnASingleWorkstation)
{
    Avvia(kAmministratore, false);
    for (QPushButton *p : {finestra->PSB_AggiornaAzienda, finestra->PSB_AggiornaReparto,
                           finestra->PSB_AggiornaDipendente, finestra->PSB_AggiornaVisita})
        EXPECT_FALSE(p->isVisibleTo(finestra.get())) << p->objectName().toStdString();
}

TEST_F(ListePrincipali, AnOwnerNamedMorvediSeesTheLastVisitDateInsteadOfTheCount)
{
    a.ScriviImpostazioni({}, u"<Titolare><Nome>Studio Morvedi</Nome></Titolare>"
                             "<Confronti><IsClienteMorvedi>Morvedi</IsClienteMorvedi></Confronti>"_qs);
    core::InstallaInterruttoriInstallazione();
    Avvia(kAmministratore);
    EXPECT_EQ(finestra->L_AziAtt->text(), u" data ultima vis."_qs) << "no visits yet";
    auto db = a.Apri(u"Studio.fdb"_qs);
    db->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (1, 1, 1, '2026-03-04')"_qs);
    db->Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (2, 1, 2, '2025-11-20')"_qs);
    finestra->AggiornaContaAziendeAttive();
    EXPECT_EQ(finestra->L_AziAtt->text(), u"04/03/2026 data ultima vis."_qs);
    core::ImpostaFornitoreInterruttori({});
}

TEST_F(ListePrincipali, SavedColumnWidthsComeBackWithTheList)
{
    Avvia(kAmministratore);
    QHeaderView *aziende = finestra->ASG_Dati->horizontalHeader();
    EXPECT_EQ(finestra->ASG_Dati->contextMenuPolicy(), Qt::CustomContextMenu);
    aziende->resizeSection(1, 333);
    finestra->SalvaLarghezzeGriglia();
    EXPECT_TRUE(QFile::exists(core::GetCartellaUtenteApplicazione() + u"GrigliaAziende.ini"_qs));
    // Only the loaded list is saved.
    EXPECT_FALSE(QFile::exists(core::GetCartellaUtenteApplicazione() + u"GrigliaReparti.ini"_qs));
    aziende->resizeSection(1, 50);
    ASSERT_TRUE(finestra->CaricaAziende(false));
    EXPECT_EQ(aziende->sectionSize(1), 333);
}

} // namespace
