#include "main/f_main.h"
#include "main/tests/finestramain.h"
#include "main/tests/doppifinestre.h"
#include "shell/start/tests/ambienteavvio.h"

#include "services/grigliaaziende.h"
#include "services/modellogriglia.h"
#include "services/spostamentidipendenti.h"

#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

const QString kPiuDipendenti = u"E' stato selezionato più di un dipendente. Vuoi procedere con lo spostamento di "
                                 "tutti i dipendenti selezionati?"_qs;

class Spostamenti : public Comandi
{
protected:
    // Down to the employees of company 1, department 5.
    void VaiAiDipendenti(int azienda = 1, int reparto = 5)
    {
        Seleziona(finestra->ASG_Dati, Riga(1, QString::number(azienda), services::kColonnaCodiceAzienda));
        finestra->VaiAllaScheda(2);
        Seleziona(finestra->ASG_DatiReparti, Riga(2, QString::number(reparto)));
        finestra->VaiAllaScheda(3);
        a.Messaggi().Pulisci();
    }
    void SelezionaDipendenti(const QList<int> &codici)
    {
        QItemSelectionModel *s = finestra->ASG_DatiDipendenti->selectionModel();
        s->clearSelection();
        for (int codice : codici)
            s->select(finestra->Modello(3).index(Riga(3, QString::number(codice)), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QStringList Codici()
    {
        QStringList c;
        for (int r = 0; r < finestra->Modello(3).rowCount(); ++r)
            c << finestra->Modello(3).Testo(r, 0);
        return c;
    }
    qint64 Reparto(int dipendente)
    {
        return Conta(u"SELECT COD_REP FROM DIPENDENTI WHERE COD_DIP = %1"_qs.arg(dipendente));
    }
};

TEST_F(Spostamenti, DepartmentMovesTakeTheMovedRowsOutOfTheGrid)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti();
    ASSERT_EQ(Codici(), (QStringList{u"4"_qs, u"3"_qs, u"1"_qs, u"2"_qs}));

    // Nothing selected: nothing happens.
    finestra->ASG_DatiDipendenti->selectionModel()->clearSelection();
    finestra->CambiaRepartoDipendente();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());

    // While the dialog is still to come its commands are disabled, saying so, and move nobody.
    SelezionaDipendenti({2});
    for (QPushButton *p : {finestra->PSB_CambiaRepartoDipendente, finestra->PSB_CambiaAziendaDipendente}) {
        EXPECT_FALSE(p->isEnabled());
        EXPECT_EQ(p->toolTip(), main::MessaggioFunzioneNonDisponibile);
    }
    finestra->CambiaRepartoDipendente();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(Codici().size(), 4);

    QList<int> aperti;
    CambioDiProva cambio;
    finestra->ImpostaComandiLivello();
    cambio.uno = [&](bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda) {
        EXPECT_TRUE(modoReparto);
        EXPECT_FALSE(modoAzienda);
        EXPECT_EQ(reparto, 5);
        EXPECT_EQ(azienda, 1);
        aperti << dipendente;
        reparto = 6;
        return bool(services::SpostaDipendenteReparto(dipendente, reparto));
    };
    a.Messaggi().Pulisci();
    finestra->PSB_CambiaRepartoDipendente->click();
    EXPECT_EQ(aperti, QList<int>{2});
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Cambio reparto ultimato."_qs});
    EXPECT_EQ(Codici(), (QStringList{u"4"_qs, u"3"_qs, u"1"_qs}));
    EXPECT_EQ(Reparto(2), 6);

    // Several: the question, then the picker; No or a cancelled picker moves nobody.
    int sceltoDa = 0;
    std::optional<int> scelta;
    cambio.reparto = [&](int azienda, const QString &titolo, const QString &etichetta, int &reparto) {
        sceltoDa = azienda;
        EXPECT_EQ(titolo, u"Cambia Reparto / Azienda del dipendente"_qs);
        EXPECT_EQ(etichetta, u"Nuovo reparto"_qs);
        if (scelta)
            reparto = *scelta;
        return scelta.has_value();
    };
    for (const int risposta : {core::mbNo, core::mbSi}) {
        SCOPED_TRACE(risposta);
        a.Messaggi().Pulisci();
        a.Messaggi().ImpostaRisposta(risposta);
        SelezionaDipendenti({1, 4});
        finestra->CambiaRepartoDipendente();
        EXPECT_EQ(a.Messaggi().Testi(), QStringList{kPiuDipendenti});
        EXPECT_EQ(sceltoDa, risposta == core::mbSi ? 1 : 0);
        EXPECT_EQ(Codici().size(), 3);
        EXPECT_EQ(Reparto(1), 5);
        EXPECT_EQ(Reparto(4), 5);
    }
    scelta = 6;
    a.Messaggi().Pulisci();
    SelezionaDipendenti({1, 4});
    finestra->CambiaRepartoDipendente();
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kPiuDipendenti, u"Cambio reparto ultimato."_qs}));
    EXPECT_EQ(Codici(), QStringList{u"3"_qs});
    EXPECT_EQ(Reparto(1), 6);
    EXPECT_EQ(Reparto(4), 6);
    EXPECT_EQ(Reparto(3), 5);
}

TEST_F(Spostamenti, CompanyMovesRewriteTheRows)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti();
    // The dialog moves the employees (a new name shows the row read again) and, for Gialli,
    // a medical visit of today appears in the last-visit columns.
    CambioDiProva cambio;
    finestra->ImpostaComandiLivello();
    cambio.uno = [&](bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda) {
        EXPECT_FALSE(modoReparto);
        EXPECT_TRUE(modoAzienda);
        azienda = 3;
        reparto = 0;
        a.Db().Esegui(u"UPDATE DIPENDENTI SET COD_AZI = 3, COD_REP = 0, NOM_DIP = 'VERDI ANNA IN GAMMA' "
                      "WHERE COD_DIP = %1"_qs.arg(dipendente));
        return true;
    };
    QList<int> elenco;
    cambio.piu = [&](bool, bool modoAzienda, const QList<int> &dipendenti, int &, int &azienda) {
        EXPECT_TRUE(modoAzienda);
        elenco = dipendenti;
        azienda = 3;
        a.Db().Esegui(u"UPDATE DIPENDENTI SET COD_AZI = 3, NOM_DIP = 'NON RISCRITTO' WHERE COD_DIP IN (1, 4)"_qs);
        a.Db().Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (20, 4, 3, 1, '%1')"_qs.arg(
            QDate::currentDate().toString(Qt::ISODate)));
        return true;
    };
    SelezionaDipendenti({2});
    finestra->PSB_CambiaAziendaDipendente->click();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Cambio azienda ultimato."_qs});
    const int verdi = Riga(3, u"2"_qs);
    ASSERT_GE(verdi, 0) << "the moved employee stays in the grid";
    EXPECT_EQ(finestra->Modello(3).Testo(verdi, 1), u"VERDI ANNA IN GAMMA"_qs);

    a.Messaggi().Pulisci();
    a.Messaggi().ImpostaRisposta(core::mbSi);
    SelezionaDipendenti({1, 4});
    finestra->CambiaAziendaDipendente();
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{kPiuDipendenti, u"Cambio azienda ultimato."_qs}));
    EXPECT_EQ(elenco, (QList<int>{4, 1}));
    const int gialli = Riga(3, u"4"_qs);
    ASSERT_GE(gialli, 0);
    EXPECT_EQ(finestra->Modello(3).Testo(gialli, 6), QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
    EXPECT_NE(finestra->Modello(3).Testo(gialli, 1), u"NON RISCRITTO"_qs) << "only the last-visit columns";
}

TEST_F(Spostamenti, ACompanyOnThePortableCopyRefusesMoves)
{
    Crea();
    Avvia(kAdmin);
    VaiAiDipendenti(2, 7);
    CambioDiProva cambio;
    const QString esportata = u"Impossibile accedere al record perchè l'azienda è stata esportata (PORTATILE)."_qs;
    finestra->CambiaAziendaDipendente();
    finestra->CambiaRepartoDipendente();
    EXPECT_EQ(a.Messaggi().Testi(), (QStringList{esportata, esportata}));
}

} // namespace
