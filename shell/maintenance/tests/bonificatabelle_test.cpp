#include "core/codes/tipitabella.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "shell/maintenance/bonificatabelle.h"
#include "tests/support/databasetemporaneo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

constexpr int kMansione = 33;

class BonificaTabelle : public test::ProvaSuArchivio
{
protected:
    BonificaTabelle()
    {
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20101, 'MANSIONI', 101, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20102, 'MANSIONI', 102, 'SALDATORE ', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20103, 'MANSIONI', 103, 'SALDATORI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (20104, 'MANSIONI', 104, 'LIBERA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (10, 1, 'ROSSI MARIO');
)SQL"_qs);
    }
    QString Conta(const QString &condizione)
    {
        return t.Scalare(u"SELECT COUNT(*) FROM "_qs + condizione).toString();
    }
    const TipoBonificaTabella &mansioni = *GetTipoBonificaTabella(kMansione);
};

TEST_F(BonificaTabelle, TwoJobRolesMergedIntoAThird)
{
    t.Esegui(uR"SQL(
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN, COD_MA1, COD_MA2) VALUES (100, 1, 10, 101, 102, 104);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, MANSION2) VALUES (10, 1, '01/01/2020', 101, 102, 0);
INSERT INTO REP_MANSIONI (COD_AZI, COD_REP, COD_MAN) VALUES (1, 5, 102);
)SQL"_qs);
    const EsitoBonificaTabelle e = BonificaTabelleBase(mansioni, {101, 102}, {103}, {}, db());
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_TRUE(e.selezioneValida);
    EXPECT_EQ(e.rimossi, (QList<int>{102, 101}));
    EXPECT_EQ(Conta(u"VISITE WHERE COD_MAN = 103 AND COD_MA1 = 103 AND COD_MA2 = 104"_qs), u"1"_qs);
    EXPECT_EQ(Conta(u"DIP_STORICO WHERE MANSION = 103 AND MANSION1 = 103"_qs), u"1"_qs);
    EXPECT_EQ(Conta(u"REP_MANSIONI WHERE COD_MAN = 103"_qs), u"1"_qs);
    EXPECT_EQ(Conta(u"TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE IN (101, 102)"_qs), u"0"_qs);
    const auto colonne = core::ColonneAccorpamentoTipo(kMansione);
    ASSERT_EQ(e.righe.size(), colonne.size());
    for (qsizetype i = 0; i < colonne.size(); ++i)
        EXPECT_TRUE(e.righe[i].startsWith(u"Comando : UPDATE "_qs + colonne[i].first + u" R SET R."_qs
                                          + colonne[i].second + u" = 103 WHERE R."_qs + colonne[i].second
                                          + u" IN (101, 102)"_qs))
            << e.righe[i].toStdString();
}

TEST_F(BonificaTabelle, RowsWhoseKeyTheDestinationHasStayAndKeepTheirEntry)
{
    t.Esegui(uR"SQL(
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (101, 5);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (103, 5);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (101, 6);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (102, 6);
)SQL"_qs);
    // The destination is ticked among the entries to merge as well.
    const EsitoBonificaTabelle e = BonificaTabelleBase(mansioni, {101, 102, 103}, {103}, {}, db());
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_TRUE(e.rimossi.isEmpty());
    EXPECT_EQ(Conta(u"MANSIONI_RISCHI WHERE COD_MAN = 103"_qs), u"2"_qs);
    EXPECT_EQ(Conta(u"MANSIONI_RISCHI WHERE COD_MAN = 101 AND COD_RIS = 5"_qs), u"1"_qs);
    EXPECT_EQ(Conta(u"MANSIONI_RISCHI WHERE COD_MAN = 102 AND COD_RIS = 6"_qs), u"1"_qs);
    EXPECT_EQ(Conta(u"TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE IN (101, 102, 103)"_qs), u"3"_qs);
    const QStringList avvisi = e.righe.filter(QRegularExpression(u"^WARNING : "_qs));
    EXPECT_EQ(avvisi.size(), 5) << e.righe.join(u'\n').toStdString();
    EXPECT_TRUE(avvisi.contains(u"WARNING : Mansione SALDATORI ha ancora referenze"_qs));
    EXPECT_TRUE(avvisi.contains(u"WARNING : Mansione SALDATORE  ha ancora referenze"_qs));
}

TEST_F(BonificaTabelle, InvalidSelectionRewritesNothing)
{
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_MAN) VALUES (100, 1, 10, 101);"_qs);
    const struct {
        QList<int> daBonificare, destinazioni;
        QStringList errori;
    } casi[] = {
        {{101, 104}, {}, {u"Non è stata selezionata la mansione di destinazione."_qs}},
        {{101, 104}, {102, 103}, {u"La mansione di destinazione deve essere una sola."_qs}},
        {{}, {103},
         {u"Non è stata selezionata alcuna mansione da bonificare."_qs}},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(ControllaSelezioneBonifica(mansioni, c.daBonificare, c.destinazioni), c.errori);
        const EsitoBonificaTabelle e = BonificaTabelleBase(mansioni, c.daBonificare, c.destinazioni, {}, db());
        EXPECT_FALSE(e.selezioneValida);
        EXPECT_TRUE(e.righe.filter(u"Comando"_qs).isEmpty());
        EXPECT_EQ(Conta(u"VISITE WHERE COD_MAN = 101"_qs), u"1"_qs);
    }
    // The unreferenced ticked entry went with the first run.
    EXPECT_EQ(Conta(u"TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = 104"_qs), u"0"_qs);
    EXPECT_EQ(Conta(u"TABELLE WHERE TABELLA = 'MANSIONI' AND CODICE = 101"_qs), u"1"_qs);
}

TEST_F(BonificaTabelle, EveryKindsColumnsExistAndTheTextsAreSet)
{
    QList<int> tipi = TipiBonificaTabellePannello();
    tipi << 69;
    for (int tipo : tipi) {
        const auto colonne = core::ColonneAccorpamentoTipo(tipo);
        EXPECT_FALSE(colonne.isEmpty()) << tipo;
        for (const auto &[tabella, colonna] : colonne)
            EXPECT_TRUE(core::EsisteColonna(*db(), tabella, colonna)) << tabella.toStdString() << "." << colonna.toStdString();
    }
    EXPECT_EQ(TipiBonificaTabellePannello().size(), 18);
    EXPECT_EQ(GetTipoBonificaTabella(1), nullptr);
    EXPECT_EQ(FileLogBonificaTabelle(QDateTime(QDate(2024, 3, 5), QTime(17, 8, 9))),
              core::GetCartellaTemp() + u"bonifica_tabelle_base20240305_170809.log"_qs);
}

} // namespace
