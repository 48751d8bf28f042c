#pragma once

// An installation for the start-up tests: settings file, root with its database folder,
// the data module, the message recorder, and database files of the practice made from
// the tables the start-up reads.

#include "core/base/globali.h"
#include "core/db/dm_ostrel.h"
#include "core/files/tests/installazionediprova.h"
#include "core/identity/tests/identitaditest.h"
#include "core/identity/utenti.h"
#include "records/settings/personalizzazioni.h"
#include "records/settings/tests/schemapersonalizzazioni.h"
#include "shell/start/f_login.h"
#include "shell/start/f_main.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vorkan::test {

inline const QString kSchemaAvvio = kSchemaUtenti + kSchemaPratica + kPersonalizzazioniAttuale + uR"SQL(
CREATE TABLE FILEUTEN (NOM_UTE VARCHAR(100) NOT NULL PRIMARY KEY, SPE_UTE VARCHAR(100), VER_DB VARCHAR(15),
  ULT_USC VARCHAR(19));
)SQL"_qs;

struct Utente {
    Utente(QString n, QString p, quint8 t = core::tuAmministratore, bool a = true, int modifica = 0,
           int validita = 365, QString d = {})
        : nome(std::move(n)), password(std::move(p)), tipo(t), attivo(a), giorniDallaModifica(modifica),
          giorniValidita(validita), dottore(std::move(d))
    {
    }
    QString nome;
    QString password;
    quint8 tipo;
    bool attivo;
    int giorniDallaModifica;
    int giorniValidita;
    QString dottore;
};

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
        shell::ImpostaRichiestaLogin({});
        shell::ImpostaEsecuzioneAggiornamenti({});
        shell::ImpostaSceltaMessaggio({});
        m_dm.reset();
        Azzera();
    }

    static void Azzera()
    {
        records::PersonalizzazioniCorrenti.reset();
        shell::ProgrammaAvviato = false;
        shell::DatabaseCorrente.clear();
        shell::DottoreCorrente.clear();
        shell::NomeTitolare.clear();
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

    // A database file of the database folder with the start-up's tables, the owner's
    // row, one settings row (its columns given) and the users.
    void CreaArchivio(const QString &file, const QList<Utente> &utenti, const QString &impostazioni = {},
                      const QString &ultimaUscita = {})
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        p.database = CartellaDatabase() + file;
        p.forcedWrites = false;
        db.SetParametri(p);
        ASSERT_TRUE(db.Create()) << file.toStdString();
        for (const QString &s : DividiScript(kSchemaAvvio))
            db.Esegui(s);
        core::ComandoSql fileuten(u"INSERT INTO FILEUTEN (NOM_UTE, VER_DB, ULT_USC) VALUES ("_qs);
        fileuten.Parametro(u"Studio Medico Rossi"_qs).Testo(u", '1.3.8', "_qs).Parametro(ultimaUscita).Testo(u")"_qs);
        db.Esegui(fileuten);
        db.Esegui(impostazioni.isEmpty() ? u"INSERT INTO PERSONALIZZAZIONI (OFFLINE) VALUES ('N')"_qs : impostazioni);
        for (const Utente &u : utenti) {
            core::TR_Utenti r(core::tstrInsert, &db);
            r.SetNOM_UTE(u.nome);
            ASSERT_TRUE(r.ImpostaPassword(u.password));
            r.SetAMM_UTE(u.tipo);
            r.SetATTIVO(u.attivo);
            r.SetMOD_PSW(QDate::currentDate().addDays(-u.giorniDallaModifica).startOfDay());
            r.SetGG_PSW(u.giorniValidita);
            r.SetNOM_DOT(u.dottore);
            ASSERT_TRUE(core::SalvaRecord(&r, true, false)) << r.GetUltimoErrore().toStdString();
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

} // namespace vorkan::test
