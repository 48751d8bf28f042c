#include "exchange/widgets/f_bonificafile.h"

#include "core/db/database.h"
#include "core/ui/tests/guidaseleziona.h"
#include "shell/start/tests/ambienteavvio.h"
#include "tests/support/controlli.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using test::AlProssimoDialogo;
using test::kAmministratore;

namespace {

// One employee with a visit of 15/03/2023 and, in the source archive, its checklist.
const QStringList kVisita{
    u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SPA')"_qs,
    u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_FIS) VALUES (10, 1, 'ROSSI MARIO', 'RSSMRA70C15H501X')"_qs,
    u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS) VALUES (100, 1, 10, '2023-03-15')"_qs,
};

} // namespace

class BonificaFile : public ::testing::Test
{
protected:
    BonificaFile()
    {
        a.ScriviImpostazioni({{u"CartellaBonifica"_qs, cartella()}});
        a.CreaArchivio(u"Studio.fdb"_qs, {kAmministratore});
        a.CreaArchivio(u"Altro.fdb"_qs, {kAmministratore});
        a.CreaArchivio(u"Terzo.fdb"_qs, {{kAmministratore.nome, u"diversa"_qs}});
        core::fb::ParametriConnessione p;
        p.database = a.CartellaDatabase() + u"Studio.fdb"_qs;
        a.Db().SetParametri(p);
        EXPECT_TRUE(a.Db().Open());
        shell::DatabaseCorrente = u"Studio"_qs;
        core::UtenteCorrente = kAmministratore.nome;
        for (const QString &sql : kVisita)
            a.Db().Esegui(sql);
        a.Db().Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, IPE_ART) VALUES (100, 1, 'S')"_qs);
    }
    QString cartella() const { return a.Root() + u"bonifica"_qs; }
    static int Normopatologie(core::Database &db)
    {
        const core::fb::ResultSet rs = db.Seleziona(u"SELECT COUNT(*) FROM VIS_NORMOPATOLOGIE WHERE COD_VIS = 100"_qs);
        return int(rs.valore(0, 0).toInt64());
    }
    // The import into the archive chosen with the password typed; the messages shown.
    QStringList Importa(const QString &database, const QString &password, bool *chiesta = nullptr)
    {
        a.Messaggi().Pulisci();
        AlProssimoDialogo<TF_DatabaseDestinazione>([=](TF_DatabaseDestinazione *d) {
            test::ScegliTesto(test::Controllo<QComboBox>(*d, u"MLCB_DB"_qs), database);
            if (chiesta)
                *chiesta = test::Controllo<QLineEdit>(*d, u"MLE_Password"_qs)->isEnabled();
            test::Controllo<QLineEdit>(*d, u"MLE_Password"_qs)->setText(password);
            d->accept();
        });
        ApriImportaNormopatologie();
        return a.Messaggi().Testi();
    }

    test::AmbienteAvvio a;
};

TEST(IntervalliVisite, RangesLeaveOutTheEmptyOneAndTurnAReversedOneRound)
{
    struct Caso {
        int da1, a1, da2, a2;
        QList<std::pair<int, int>> attesi;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, {}},
        {100, 104, 0, 0, {{100, 104}}},
        {0, 0, 7, 7, {{7, 7}}},
        {104, 100, 200, 210, {{100, 104}, {200, 210}}},
    };
    for (const Caso &c : casi) {
        TF_IntervalliVisite d;
        d.SE_Da1->setValue(c.da1);
        d.SE_A1->setValue(c.a1);
        d.SE_Da2->setValue(c.da2);
        d.SE_A2->setValue(c.a2);
        EXPECT_EQ(d.Intervalli(), c.attesi) << c.da1 << "-" << c.a1 << " " << c.da2 << "-" << c.a2;
    }
}

TEST_F(BonificaFile, ChecklistsGoOutByRangeAndInOnlyWhereTheUserSignsIn)
{
    AlProssimoDialogo<TF_IntervalliVisite>([](TF_IntervalliVisite *d) {
        d->SE_Da1->setValue(90);
        d->SE_A1->setValue(100);
        d->accept();
    });
    ApriEsportaNormopatologie();
    EXPECT_TRUE(QFileInfo::exists(cartella() + u"/100.xml"_qs)) << a.Messaggi().Testi().join(u'\n').toStdString();
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Esportate 1 normopatologie in "_qs + cartella()});

    const std::unique_ptr<core::Database> altro = a.Apri(u"Altro.fdb"_qs);
    for (const QString &sql : kVisita)
        altro->Esegui(sql);
    const std::unique_ptr<core::Database> terzo = a.Apri(u"Terzo.fdb"_qs);
    for (const QString &sql : kVisita)
        terzo->Esegui(sql);

    // A wrong password, or another password there, writes nothing.
    bool chiesta = false;
    EXPECT_EQ(Importa(u"Altro"_qs, u"sbagliata"_qs, &chiesta), QStringList{shell::MessaggioCredenzialiErrate});
    EXPECT_TRUE(chiesta);
    EXPECT_EQ(Importa(u"Terzo"_qs, kAmministratore.password), QStringList{shell::MessaggioCredenzialiErrate});
    EXPECT_EQ(Normopatologie(*altro), 0);
    EXPECT_EQ(Normopatologie(*terzo), 0);

    EXPECT_EQ(Importa(u"Altro"_qs, kAmministratore.password),
              QStringList{u"Importate 1 normopatologie nel database Altro."_qs});
    EXPECT_EQ(Normopatologie(*altro), 1);
    // The login's own archive asks no password; its visit has its checklist already.
    EXPECT_EQ(Importa(u"Studio"_qs, QString(), &chiesta),
              QStringList{u"Importate 0 normopatologie nel database Studio."_qs});
    EXPECT_FALSE(chiesta);
    EXPECT_EQ(Normopatologie(a.Db()), 1);
}

TEST_F(BonificaFile, AnamnesesGoIntoTheMedicalVisitOfTheChosenCompanysEmployee)
{
    a.Db().Esegui(
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30004, 'ESAMI', 501, 'VISITA MEDICA', 'S')"_qs);
    a.Db().Esegui(u"UPDATE VISITE SET COD_ESA = 501 WHERE COD_VIS = 100"_qs);
    const QString file = cartella() + u"/anamnesi.xml"_qs;
    test::InstallazioneDiProva::ScriviFile(
        file,
        "<Anamnesi><DATA_RECORD><AZIENDA>ALFA</AZIENDA><NOMINATIVO>Rossi  Mario</NOMINATIVO><APR>asma</APR>"
        "<RA></RA></DATA_RECORD></Anamnesi>");
    a.Messaggi().ImpostaRisposta(core::mbSi);
    AlProssimoDialogo<core::TF_Seleziona>([file](core::TF_Seleziona *d) {
        AlProssimoDialogo<QFileDialog>([file](QFileDialog *f) {
            f->selectFile(file);
            static_cast<QDialog *>(f)->accept(); // QFileDialog hides its accept
        });
        test::Spunta(test::Controllo<QListWidget>(*d, u"ChLB_Elenco"_qs), {u"ALFA SPA"_qs});
        test::Conferma(*d);
    });
    ApriImportaAnamnesi();
    const core::fb::ResultSet rs = a.Db().Seleziona(u"SELECT ANA_INT FROM VISITE WHERE COD_VIS = 100"_qs);
    EXPECT_EQ(rs.valore(0, 0).toString(), u"Ana.Pat.Rem.\r\nasma"_qs) << a.Messaggi().Testi().join(u'\n').toStdString();
    EXPECT_EQ(a.Messaggi().Testi().last(), u"Elaborazione terminata"_qs);
}
