#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "shell/maintenance/bonificadipendenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/installazionediprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::shell;

namespace {

// A practice whose employee folders lie in their company folders.
class BonificaDipendenti : public test::ProvaSuArchivio
{
protected:
    BonificaDipendenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(aziende);
        impostazioni.PATH_DIP_IN_AZI = true;
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'BETA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (10, 1, ' ROSSI  MARIO ', 'ROSSI', '', '1980-02-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (11, 2, 'VERDI ANNA', ' VERDI ', 'ANNA', '1990-05-03');
)SQL"_qs);
    }
    static void Tocca(const QString &file) { test::InstallazioneDiProva::ScriviFile(file, "x"); }
    QString Cartella(const QString &azienda, const QString &nome, const QDate &nascita)
    {
        return core::GetPercorsoDocumentiDipendente(azienda, nome, nascita);
    }

    test::PersonalizzazioniDiProva impostazioni;
    test::InstallazioneDiProva inst;
    const QString aziende = inst.Cartella() + u"documenti/aziende/"_qs;
};

TEST_F(BonificaDipendenti, NamesLoseTheirStrayBlanksAndFoldersFollow)
{
    const QDate nascita(1980, 2, 1);
    const QString vecchia = Cartella(u"ALFA"_qs, u" ROSSI  MARIO "_qs, nascita);
    Tocca(vecchia + u"referto.pdf"_qs);
    QStringList righe;
    QString errore;
    QList<int> avanzamento;
    ASSERT_TRUE(BonificaNomiDipendenti(righe, [&](int fatti, int) { avanzamento << fatti; }, errore, db()))
        << errore.toStdString();
    EXPECT_EQ(avanzamento, (QList<int>{1, 2}));
    const QString nuova = Cartella(u"ALFA"_qs, u"ROSSI MARIO"_qs, nascita);
    EXPECT_EQ(righe, (QStringList{
                         u"Aggiornato il nominativo di  ROSSI MARIO  che presentava DOPPI SPAZZI"_qs,
                         u"Aggiornato il nominativo di ROSSI MARIO  che presentava UNO SPAZIO DAVANTI"_qs,
                         u"Aggiornato il nominativo di ROSSI MARIO che presentava UNO SPAZIO ALLA FINE"_qs,
                         u"Bonificate le cartelle : aziende/ALFA/ROSSI  MARIO  01021980/ -> "
                         "aziende/ALFA/ROSSI MARIO 01021980/"_qs,
                         u"Aggiornato il cognome di VERDI ANNA che presentava UNO SPAZIO DAVANTI"_qs,
                         u"Aggiornato il cognome di VERDI ANNA che presentava UNO SPAZIO ALLA FINE"_qs,
                     }));
    EXPECT_EQ(t.Scalare(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_DIP = 10"_qs).toString(), u"ROSSI MARIO"_qs);
    EXPECT_EQ(t.Scalare(u"SELECT COGNOME FROM DIPENDENTI WHERE COD_DIP = 11"_qs).toString(), u"VERDI"_qs);
    EXPECT_FALSE(QFileInfo::exists(vecchia));
    EXPECT_TRUE(QFileInfo::exists(nuova + u"referto.pdf"_qs));

    // A second run finds nothing to do.
    righe.clear();
    ASSERT_TRUE(BonificaNomiDipendenti(righe, {}, errore, db()));
    EXPECT_TRUE(righe.isEmpty());
}

TEST_F(BonificaDipendenti, FolderOfTheNewNameTakesTheOldOnesEntries)
{
    const QDate nascita(1980, 2, 1);
    const QString vecchia = Cartella(u"ALFA"_qs, u" ROSSI  MARIO "_qs, nascita);
    const QString nuova = Cartella(u"ALFA"_qs, u"ROSSI MARIO"_qs, nascita);
    Tocca(vecchia + u"uno.pdf"_qs);
    Tocca(vecchia + u"comune.pdf"_qs);
    Tocca(nuova + u"comune.pdf"_qs);
    QStringList righe;
    QString errore;
    ASSERT_TRUE(BonificaNomiDipendenti(righe, {}, errore, db()));
    EXPECT_TRUE(QFileInfo::exists(nuova + u"uno.pdf"_qs));
    // The name the new folder has already stays behind, with its folder.
    EXPECT_TRUE(QFileInfo::exists(vecchia + u"comune.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(vecchia + u"uno.pdf"_qs));
}

TEST_F(BonificaDipendenti, OrphanFoldersWithTheirEntries)
{
    Tocca(Cartella(u"BETA"_qs, u"VERDI ANNA"_qs, QDate(1990, 5, 3)) + u"a.pdf"_qs);
    Tocca(aziende + u"BETA/BIANCHI LUCA 01011970/a.pdf"_qs);
    Tocca(aziende + u"BETA/BIANCHI LUCA 01011970/b.pdf"_qs);
    QDir().mkpath(aziende + u"ALFA/VUOTA"_qs);
    QDir().mkpath(aziende + u"ALFA/PADRE/FIGLIO"_qs);
    QList<CartellaOrfana> orfane;
    QString errore;
    ASSERT_TRUE(ControlloCartelleOrfane(aziende, orfane, {}, errore, db())) << errore.toStdString();
    ASSERT_EQ(orfane.size(), 4);
    const struct {
        const char16_t *azienda, *dipendente;
        int voci;
    } attese[] = {
        // A folder with a sub-folder is never empty.
        {u"ALFA", u"PADRE", 1},
        {u"ALFA", u"PADREFIGLIO", 0},
        {u"ALFA", u"VUOTA", 0},
        {u"BETA", u"BIANCHI LUCA 01011970", 2},
    };
    for (qsizetype i = 0; i < orfane.size(); ++i) {
        EXPECT_EQ(orfane[i].azienda, QString::fromUtf16(attese[i].azienda));
        EXPECT_EQ(orfane[i].dipendente, QString::fromUtf16(attese[i].dipendente));
        EXPECT_EQ(orfane[i].voci, attese[i].voci);
        EXPECT_TRUE(QFileInfo(orfane[i].percorso).isDir()) << orfane[i].percorso.toStdString();
    }
}

TEST_F(BonificaDipendenti, MergeAndDeleteOfFolders)
{
    const QString azienda = aziende + u"ALFA/"_qs;
    Tocca(azienda + u"ERRATA/a.pdf"_qs);
    Tocca(azienda + u"GIUSTA/b.pdf"_qs);
    QDir().mkpath(azienda + u"VUOTA"_qs);
    QDir().mkpath(aziende + u"BETA/ALTRA"_qs);
    const struct {
        QString destinazione;
        bool valida;
    } casi[] = {
        {azienda + u"GIUSTA/"_qs, true},
        {azienda, false},
        {azienda + u"ERRATA/"_qs, false},
        {azienda + u"MANCA/"_qs, false},
        {aziende + u"BETA/ALTRA/"_qs, false},
        {{}, false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(DestinazioneAccorpamentoValida(azienda, azienda + u"ERRATA/"_qs, c.destinazione), c.valida)
            << c.destinazione.toStdString();

    ASSERT_TRUE(AccorpaCartelleDipendente(azienda + u"ERRATA/"_qs, azienda + u"GIUSTA/"_qs, db()));
    EXPECT_TRUE(QFileInfo::exists(azienda + u"GIUSTA/a.pdf"_qs));
    EXPECT_FALSE(QFileInfo::exists(azienda + u"ERRATA"_qs));
    EXPECT_TRUE(CancellaCartellaDipendente(azienda + u"VUOTA/"_qs, db()));
    EXPECT_FALSE(QFileInfo::exists(azienda + u"VUOTA"_qs));
    const auto giornale = [&](int tipo) {
        return t.Scalare(QStringLiteral("SELECT DETAIL FROM GIORNALE WHERE TIP_OPE = %1").arg(tipo)).toString();
    };
    EXPECT_EQ(giornale(27), u"old : "_qs + azienda + u"ERRATA/ - new "_qs + azienda + u"GIUSTA/"_qs);
    EXPECT_EQ(giornale(28), azienda + u"VUOTA/"_qs);
}

TEST(BonificaDipendentiLog, NameOfTheLog)
{
    const QString file = FileLogBonificaDipendenti(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    EXPECT_EQ(file, core::GetCartellaTemp() + u"bonifica_dipendenti_e_cartelle_20240305_070809.log"_qs);
}

} // namespace
