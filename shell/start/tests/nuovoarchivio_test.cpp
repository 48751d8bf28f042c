#include "shell/start/accesso.h"
#include "shell/start/f_login.h"
#include "shell/start/f_nuovoarchivio.h"
#include "shell/start/tests/ambienteavvio.h"
#include "shell/upgrade/nuovoarchivio.h"

#include "core/db/catalogo.h"
#include "core/files/segreti.h"
#include "core/identity/impostazioni_installazione.h"
#include "tests/support/cartelladati.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

void Compila(shell::TF_NuovoArchivio *d, const QString &nome)
{
    d->E_Nome->setText(nome);
    d->E_Titolare->setText(u"Studio D'Amico"_qs);
    d->E_Amministratore->setText(u"capo"_qs);
    d->E_Password->setText(u"prima password"_qs);
    d->E_Conferma->setText(u"prima password"_qs);
}

} // namespace

TEST(NuovoArchivio, TheLoginDialogMakesAnArchiveWhoseAdministratorLogsIn)
{
    AmbienteAvvio a;
    // The installation's root holds the base schema and the reference lists.
    ASSERT_TRUE(QFile::link(QString::fromUtf8(vorkan::test::percorsi::DatiProgramma), a.Root() + u"data"_qs));
    QDir().mkpath(a.Root() + u"schema"_qs);
    ASSERT_TRUE(QFile::link(QString::fromUtf8(vorkan::test::percorsi::SchemaBase), a.Root() + u"schema/base"_qs));
    ASSERT_FALSE(QFileInfo::exists(core::GetPercorsoFileChiave()));

    shell::TF_Login login;
    login.CaricaDatabase();
    ASSERT_EQ(login.CB_Database->count(), 0);
    QTimer::singleShot(0, [] {
        for (int i = 0; i < 200; ++i) {
            if (auto *d = qobject_cast<shell::TF_NuovoArchivio *>(QApplication::activeModalWidget())) {
                Compila(d, u"Studio"_qs);
                QTest::mouseClick(d->BT_Conferma, Qt::LeftButton);
                // A refusal keeps the dialog open: close it so that the test goes on.
                if (QApplication::activeModalWidget() == d)
                    d->reject();
                return;
            }
            QTest::qWait(10);
        }
    });
    login.NuovoArchivio();
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'|').toStdString();
    ASSERT_EQ(login.CB_Database->count(), 1);
    EXPECT_EQ(login.NomeDatabase(), u"Studio"_qs);
    ASSERT_TRUE(QFileInfo::exists(a.CartellaDatabase() + u"Studio.fdb"_qs));

    {
        auto db = a.Apri(u"Studio.fdb"_qs);
        const auto fileuten = db->Seleziona(u"SELECT NOM_UTE, VER_DB FROM FILEUTEN"_qs);
        ASSERT_EQ(fileuten.ContaRighe(), 1);
        EXPECT_EQ(fileuten.valore(0, 0).toString(), u"Studio D'Amico"_qs);
        EXPECT_EQ(fileuten.valore(0, 1).toString().trimmed(), u"1.3.8"_qs);
        const auto utenti = db->Seleziona(u"SELECT NOM_UTE, AMM_UTE, ATTIVO FROM UTENTI"_qs);
        ASSERT_EQ(utenti.ContaRighe(), 1);
        EXPECT_EQ(utenti.valore(0, 0).toString(), u"capo"_qs);
        EXPECT_EQ(utenti.valore(0, 2).toString(), u"S"_qs);
        auto impostazioni = records::CaricaPersonalizzazioni(db.get());
        ASSERT_NE(impostazioni, nullptr);
        records::TR_Personalizzazioni attese(core::tstrNessuno, db.get());
        attese.ImpostaValoriIniziali();
        EXPECT_EQ(impostazioni->GetGG_PROX_VIS(), attese.GetGG_PROX_VIS());
        EXPECT_EQ(impostazioni->GetRIS_DEFAULT_AUSP(), attese.GetRIS_DEFAULT_AUSP());
        EXPECT_EQ(impostazioni->GetPDFCREATOR(), attese.GetPDFCREATOR());
        EXPECT_EQ(impostazioni->GetFILE_USE(), attese.GetFILE_USE());
        EXPECT_EQ(db->Seleziona(u"SELECT COUNT(*) FROM NORMOPATOLOGIE"_qs).valore(0, 0).toInt(), 1);
    }
    // The installation had no owner: the one typed becomes the owner of its settings.
    EXPECT_EQ(core::NomeTitolare(), u"Studio D'Amico"_qs);
    ASSERT_TRUE(QFileInfo::exists(core::GetPercorsoFileChiave()));
    const QFileDevice::Permissions permessi = QFileInfo(core::GetPercorsoFileChiave()).permissions();
    EXPECT_TRUE(permessi.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(permessi
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                    | QFileDevice::WriteOther | QFileDevice::ExeOther));

    login.E_User->setText(u"capo"_qs);
    login.E_Password->setText(u"prima password"_qs);
    login.Accedi();
    EXPECT_EQ(login.result(), QDialog::Accepted);

    // The same name again is refused and the archive stays as it was.
    shell::DatiNuovoArchivio doppio;
    doppio.nome = u"Studio"_qs;
    doppio.cartella = a.CartellaDatabase();
    doppio.titolare = u"Altro"_qs;
    doppio.amministratore = u"x"_qs;
    doppio.password = doppio.conferma = u"p"_qs;
    const core::Esito e = shell::CreaNuovoArchivio(doppio);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.contains(u"Esiste già un archivio con questo nome."_qs));
}
