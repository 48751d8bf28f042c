#include "core/db/myrecord.h"
#include "forms/registry/f_enti.h"
#include "forms/registry/tests/righe.h"
#include "records/company/enti.h"
#include "services/modellogriglia.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class FinestraEnti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(uR"SQL(
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT, REF_ENT) VALUES (101, 'AS', 'ASL TO3', 'Collegno', 'TO', 'Via Martiri 3', 'Dr. Gallo');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (102, 'AS', 'ASL AL', 'Alessandria', 'AL', 'Via Venezia 6');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT) VALUES (103, 'SE', 'SERT Torino', 'Torino', 'TO', 'Via Nizza 1');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, COD_ASL) VALUES (1, 'Edile Srl', 101);
)SQL"_qs);
        // The company windows' editor: it fills the body as the user would and saves it.
        ImpostaEditorEnte([this](records::TR_Enti &ente, QWidget *) {
            tipiAperti << ente.GetTIP_ENT();
            if (descrizione.isEmpty())
                return false;
            ente.SetDES_ENT(descrizione);
            ente.SetCOM_ENT(u"Asti"_qs);
            ente.SetPRO_ENT(u"AT"_qs);
            ente.SetIND_ENT(descrizione);
            return core::SalvaRecord(&ente, false, false);
        });
    }
    void TearDown() override { ImpostaEditorEnte({}); }
    std::unique_ptr<TF_Enti> Lista(int tipo)
    {
        auto f = std::make_unique<TF_Enti>(tipo, db());
        EXPECT_TRUE(f->Carica());
        return f;
    }
    static QStringList Nomi(const TF_Enti &f)
    {
        QStringList nomi;
        for (int r = 0; r < f.Modello->rowCount(); ++r)
            nomi << f.Modello->Testo(r, 0);
        return nomi;
    }
    static void Seleziona(TF_Enti &f, const QString &nome)
    {
        f.Griglia->setCurrentIndex(f.Modello->index(int(Nomi(f).indexOf(nome)), 0));
    }
    QString descrizione;
    QList<int> tipiAperti;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraEnti, EachKindListsOnlyItsBodies)
{
    auto asl = Lista(1);
    EXPECT_EQ(asl->windowTitle(), u"Gestione Enti: ASL"_qs);
    EXPECT_EQ(Nomi(*asl), (QStringList{u"ASL AL"_qs, u"ASL TO3"_qs}));
    EXPECT_EQ(asl->Modello->Testo(1, 8), u"Dr. Gallo"_qs);
    EXPECT_EQ(asl->Modello->Dato(1, 0, Qt::UserRole).toInt(), 101);
    auto sert = Lista(2);
    EXPECT_EQ(sert->windowTitle(), u"Gestione Enti: SERT"_qs);
    EXPECT_EQ(Nomi(*sert), QStringList{u"SERT Torino"_qs});

    // No body of the kind: the header and one empty row.
    t.Esegui(u"DELETE FROM ENTI WHERE TIP_ENT = 'SE'"_qs);
    EXPECT_EQ(Nomi(*Lista(2)), QStringList{QString()});
}

TEST_F(FinestraEnti, NewAndEditGoThroughTheOneEditor)
{
    auto sert = Lista(2);
    descrizione = u"SERT Asti"_qs;
    sert->PSB_NuovoClick();
    EXPECT_EQ(test::Righe(t, u"SELECT TIP_ENT, DES_ENT FROM ENTI WHERE COD_ENT < 100"_qs), u"SE,SERT Asti"_qs);
    EXPECT_EQ(Nomi(*sert), (QStringList{u"SERT Asti"_qs, u"SERT Torino"_qs}));
    EXPECT_EQ(sert->Griglia->currentIndex().row(), 0);

    Seleziona(*sert, u"SERT Torino"_qs);
    descrizione = u"SERT Torino Nord"_qs;
    sert->PSB_ModificaClick();
    EXPECT_EQ(t.Scalare(u"SELECT DES_ENT FROM ENTI WHERE COD_ENT = 103"_qs).toString(), u"SERT Torino Nord"_qs);
    EXPECT_EQ(sert->Modello->Testo(sert->Griglia->currentIndex().row(), 0), u"SERT Torino Nord"_qs);
    EXPECT_EQ(tipiAperti, (QList<int>{2, 2}));

    // Cancelled: nothing changes; gone since listed: told.
    tipiAperti.clear();
    descrizione.clear();
    sert->PSB_NuovoClick();
    EXPECT_EQ(t.Conta(u"ENTI"_qs), 4);
    t.Esegui(u"DELETE FROM ENTI WHERE COD_ENT = 103"_qs);
    sert->PSB_ModificaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Ente non trovato."_qs});
    EXPECT_EQ(tipiAperti, QList<int>{2});
}

TEST_F(FinestraEnti, DeleteAsksAndRefusesABodyInUse)
{
    auto asl = Lista(1);
    messaggi.ImpostaRisposta(core::mbSi);
    Seleziona(*asl, u"ASL TO3"_qs);
    asl->PSB_CancellaClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Testi()[0], u"Sei sicuro di voler cancellare il record corrente?"_qs);
    EXPECT_EQ(messaggi.Messaggi()[1].dettagli, u"Edile Srl"_qs);
    EXPECT_EQ(t.Conta(u"ENTI"_qs), 3);

    messaggi.Pulisci();
    Seleziona(*asl, u"ASL AL"_qs);
    asl->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi().value(1), u"Cancellazione avvenuta con successo"_qs);
    EXPECT_EQ(Nomi(*asl), QStringList{u"ASL TO3"_qs});

    // A failed delete is told and keeps the row.
    t.Esegui(u"CREATE EXCEPTION NO_ENTE 'ente bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER ENTE_BLOCCO FOR ENTI BEFORE DELETE AS BEGIN EXCEPTION NO_ENTE; END^"_qs);
    t.Esegui(u"DELETE FROM AZIENDE"_qs);
    auto altra = Lista(1);
    messaggi.Pulisci();
    Seleziona(*altra, u"ASL TO3"_qs);
    altra->PSB_CancellaClick();
    EXPECT_EQ(messaggi.Testi().value(1), u"Errore durante la cancellazione del record."_qs);
    EXPECT_EQ(Nomi(*altra), QStringList{u"ASL TO3"_qs});
}

} // namespace
