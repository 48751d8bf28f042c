#pragma once

// An installation for the start-up tests: settings file, root with its database folder,
// the data module, the message recorder, and practice databases of the database folder
// copied from the template database.

#include "core/base/globali.h"
#include "core/db/dm_ostrel.h"
#include "core/identity/password.h"
#include "core/identity/utenti.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/accesso.h"
#include "shell/start/f_login.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace vorkan::test {

inline constexpr int kIterazioniDiProva = 1000;

struct Utente {
    Utente(QString n, QString p, quint8 t = core::tuAmministratore, bool a = true, int modifica = 0, int validita = 365,
           QString d = {})
        : nome(std::move(n))
        , password(std::move(p))
        , tipo(t)
        , attivo(a)
        , giorniDallaModifica(modifica)
        , giorniValidita(validita)
        , dottore(std::move(d))
    { }
    QString nome;
    QString password;
    quint8 tipo;
    bool attivo;
    int giorniDallaModifica;
    int giorniValidita;
    QString dottore;
};

// The administrator of the start-up, login and list tests.
inline const Utente kAmministratore{u"admin"_qs, u"segreta1"_qs};

class AmbienteAvvio
{
public:
    AmbienteAvvio()
    {
        QDir().mkpath(Root() + u"database"_qs);
        ScriviImpostazioni();
        m_dm = std::make_unique<core::TDM_Ostrel>();
        Azzera();
    }
    ~AmbienteAvvio()
    {
        m_dm.reset();
        Azzera();
    }

    static void Azzera()
    {
        test::SvuotaPersonalizzazioni();
        shell::ProgrammaAvviato = false;
        shell::DatabaseCorrente.clear();
        shell::DottoreCorrente.clear();
        core::UtenteCorrente.clear();
        core::ModalitaSlave = false;
    }

    QString Root() const { return m_inst.Cartella() + u"root/"_qs; }
    QString CartellaDatabase() const { return Root() + u"database/"_qs; }
    InstallazioneDiProva &Installazione() { return m_inst; }
    RegistratoreMessaggi &Messaggi() { return m_messaggi; }
    core::Database &Db() { return m_dm->IBDB_Ostrel; }

    // The settings file with Database and Root of this installation and the extra XML.
    void ScriviImpostazioni(const QList<std::pair<QString, QString>> &altri = {}, const QString &extra = {})
    {
        QList<std::pair<QString, QString>> figli{{u"Database"_qs, CartellaDatabase()}, {u"Root"_qs, Root()}};
        figli.append(altri);
        m_inst.ScriviImpostazioni(figli, extra);
    }

    // A copy of the template database in the database folder, its settings row changed
    // by the UPDATE given, the last exit stamped when given, and the users.
    void CreaArchivio(const QString &file, const QList<Utente> &utenti, const QString &impostazioni = {},
                      const QString &ultimaUscita = {})
    {
        const QString percorso = CartellaDatabase() + file;
        ASSERT_TRUE(QFile::copy(PercorsoArchivioModello(), percorso)) << percorso.toStdString();
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = percorso;
        db.SetParametri(p);
        ASSERT_TRUE(db.Open()) << file.toStdString();
        if (!ultimaUscita.isEmpty())
            db.Esegui(core::ComandoSql::ConParametri(u"UPDATE FILEUTEN SET ULT_USC = ?"_qs, {ultimaUscita}));
        if (!impostazioni.isEmpty())
            db.Esegui(impostazioni);
        for (const Utente &u : utenti) {
            core::TR_Utenti r(core::tstrInsert, &db);
            r.SetNOM_UTE(u.nome);
            // The hash in the stored form with the least count a login accepts: a login checks the
            // count stored, and the production count costs 0.2 CPU-s a user (password_test checks it).
            r.SetPSW_HASH(core::CalcolaHashPasswordSicuro(u.password, kIterazioniDiProva));
            ASSERT_FALSE(r.GetPSW_HASH().isEmpty());
            r.SetAMM_UTE(u.tipo);
            r.SetATTIVO(u.attivo);
            r.SetMOD_PSW(QDate::currentDate().addDays(-u.giorniDallaModifica).startOfDay());
            r.SetGG_PSW(u.giorniValidita);
            r.SetNOM_DOT(u.dottore);
            VORKAN_ASSERT_OK(core::SalvaRecord(&r, true, false), r);
        }
        db.Close();
    }

    // A second connection to a file of the database folder.
    std::unique_ptr<core::Database> Apri(const QString &file)
    {
        auto db = std::make_unique<core::Database>();
        core::fb::ParametriConnessione p;
        p.database = CartellaDatabase() + file;
        db->SetParametri(p);
        EXPECT_TRUE(db->Open());
        return db;
    }

private:
    InstallazioneDiProva m_inst;
    RegistratoreMessaggi m_messaggi;
    std::unique_ptr<core::TDM_Ostrel> m_dm;
};

// Runs azione on the next modal dialog of class T once it is shown. Each try is an event of
// its own: a try waiting on the stack would keep an earlier dialog's exec from returning.
template<class T> void AlProssimoDialogo(std::function<void(T *)> azione, int tentativi = 200, int attesa = 0)
{
    QTimer::singleShot(attesa, [azione, tentativi] {
        if (auto *d = qobject_cast<T *>(QApplication::activeModalWidget()))
            azione(d);
        else if (tentativi > 1)
            AlProssimoDialogo<T>(azione, tentativi - 1, 10);
    });
}

// The main window's start-up as after a login of `utente` into `database` of the database
// folder: the login's answer given, not asked for. The schema upgrade runs as in the program.
template<class FinestraPrincipale>
void AvviaCome(FinestraPrincipale &finestra, const QString &utente, const QString &database = u"Studio"_qs,
               const QString &dottore = {})
{
    shell::ImpostaDatabaseCorrente(database + u".fdb"_qs);
    finestra.AvviaDopoLogin(shell::RisultatoLogin{utente, database, dottore});
}

// Answers the login dialog as the user would, each time it shows: `database` chosen, name and
// password typed, "Accedi". A dialog that stays open (refused credentials) is closed.
[[nodiscard]] inline std::unique_ptr<QTimer> AccediAlLogin(const Utente &utente, const QString &database = u"Studio"_qs)
{
    return QuandoModale([=](QWidget *w) {
        auto *login = qobject_cast<shell::TF_Login *>(w);
        if (!login)
            return;
        login->CB_Database->setCurrentIndex(login->CB_Database->findText(database));
        login->SelezionaDatabase();
        login->E_User->setText(utente.nome);
        login->E_Password->setText(utente.password);
        login->Accedi();
        if (login->isVisible())
            login->reject();
    });
}

} // namespace vorkan::test
