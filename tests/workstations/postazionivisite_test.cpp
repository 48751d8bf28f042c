// The network installation with 32 workstations on one server database, record locking
// on: each workstation (postazionevisite.cpp, a process with its own connection and user)
// holds its own visits open, edits and stores them while the workstation before it tries
// to open them. Every store stands with its journal row, every try is refused naming the
// holder, no lock is left and the database validates. A workstation killed while it
// holds a visit leaves its lock until the maintenance clean-up.

#include "core/base/codici.h"
#include "core/base/globali.h"
#include "records/settings/personalizzazioni.h"
#include "services/lock.h"
#include "tests/support/cartelladati.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/workstations/archiviosulserver.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>
#include <set>

using namespace vorkan;
using namespace vorkan::core;
using test::ArchivioSulServer;

namespace {

// 32 workstations with 20 visits each make 640 visits, which is also the number of locks, stores,
// refusals and journal rows expected below.
constexpr int kPostazioniVisite = 32;
constexpr int kVisite = 20;
// Five minutes in milliseconds, for each single wait on a process.
constexpr int kAttesaVisiteMs = 300'000;

// Pads the number to two digits, so workstation 7 is "utente07" and 32 is "utente32".
QString Utente(int postazione) { return u"utente%1"_qs.arg(postazione, 2, 10, QChar(u'0')); }
// Workstation p's visit n is the one visit of its employee of the same code.
int Codice(int postazione, int n) { return postazione * 100 + n; }
// The code is part of the name because the journal describes a visit by its employee: the test
// reads the code back from there.
QString NomeDipendente(int codice) { return u"DIPENDENTE %1"_qs.arg(codice); }

// One workstation's process and the lines it wrote so far.
class Postazione
{
public:
    // Starts the process without waiting for it, so many can start side by side; Attendi does the
    // waiting.
    Postazione(const QString &file, const QString &utente, const std::vector<int> &proprie,
               const std::vector<int> &altrui)
    {
        // Joins the codes with commas, as in "101,102". An empty list becomes an empty argument,
        // which is still passed, so the process receives the number of arguments it insists on.
        const auto lista = [](const std::vector<int> &codici) {
            QStringList testi;
            for (const int c : codici)
                testi << QString::number(c);
            return testi.join(u',');
        };
        m_processo.setProgram(QString::fromUtf8(vorkan::test::percorsi::PostazioneVisite));
        m_processo.setArguments({file, utente, lista(proprie), lista(altrui)});
        m_processo.start();
    }
    ~Postazione()
    {
        // When a fatal check leaves the test early the process may still be waiting for its next
        // line. It is killed and then waited for, so that it does not outlive the test.
        if (m_processo.state() != QProcess::NotRunning) {
            m_processo.kill();
            m_processo.waitForFinished();
        }
    }
    // Reads until the line `fine`; false when the process ended or fell silent first.
    bool Attendi(const QString &fine)
    {
        // Compares only the newest line, and keeps those read on the way for righe(). Buffered
        // lines are used up before the state of the process is looked at, so the last lines of one
        // that has already ended are still found.
        while (m_righe.empty() || m_righe.back() != fine) {
            if (m_processo.canReadLine()) {
                m_righe.push_back(QString::fromUtf8(m_processo.readLine()).trimmed());
                continue;
            }
            if (m_processo.state() == QProcess::NotRunning || !m_processo.waitForReadyRead(kAttesaVisiteMs))
                return false;
        }
        return true;
    }
    // Puts the line in QProcess's buffer. Without an event loop it may stay there until Scritto or
    // another wait moves it to the pipe.
    void Scrivi(const QByteArray &riga) { m_processo.write(riga + '\n'); }
    // The empty buffer is tested first because waitForBytesWritten returns false when there is
    // nothing to write.
    bool Scritto() { return m_processo.bytesToWrite() == 0 || m_processo.waitForBytesWritten(kAttesaVisiteMs); }
    QProcess &processo() { return m_processo; }
    const std::vector<QString> &righe() const { return m_righe; }
    // Reading empties the buffer, so a second call returns just what arrived since.
    std::string Avvisi() { return m_processo.readAllStandardError().toStdString(); }

private:
    QProcess m_processo;
    std::vector<QString> m_righe;
};

// Gives both tests the same data and the same final validation of the database.
class PostazioniVisite : public ::testing::Test
{
protected:
    // The clean-up test loads settings into this process, where the workstations load them in
    // their own. gtest calls this after a fatal failure too, so the next test does not start with
    // them.
    void TearDown() override { test::SvuotaPersonalizzazioni(); }

    // The practice set as a network installation, one company with an exam type and the
    // employees and visits of every workstation.
    static void Prepara(Database &db, int postazioni)
    {
        // The data must be committed before the workstations start, since they read it through
        // connections of their own.
        UnitOfWork unita(&db);
        // Each workstation loads this row when it starts, so a later change would not reach it.
        db.Esegui(ComandoSql(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs));
        db.Esegui(ComandoSql(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs));
        db.Esegui(ComandoSql(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31009, '"_qs
                             + NomeTipoTabella(TipoTabella::Esame) + u"', 1, 'VISITA MEDICA', 'S')"_qs));
        for (int p = 1; p <= postazioni; ++p) {
            for (int n = 1; n <= kVisite; ++n) {
                // The same number serves as employee code and visit code.
                const int c = Codice(p, n);
                db.Esegui(ComandoSql(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (%1, 1, '%2', '1980-05-01')"_qs
                                         .arg(c)
                                         .arg(NomeDipendente(c))));
                // arg replaces every %1 at once, so COD_VIS and COD_DIP both receive the code.
                db.Esegui(ComandoSql(
                    u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (%1, 1, %1, 1, '2026-03-02')"_qs
                        .arg(c)));
            }
        }
        // A fatal failure here only leaves this function; the tests call it inside
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(unita.Commit()) << unita.Errore().toStdString();
    }

    // gfix's full validation through the server; its report when it found anything.
    static void Convalida(const test::ServerDiTest &server, const ArchivioSulServer &archivio)
    {
        QProcess gfix;
        // Both output channels are read as one, so a complaint on either makes the report
        // non-empty and fails the check.
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(u"gfix"_qs, {u"-v"_qs, u"-full"_qs, u"-user"_qs, u"SYSDBA"_qs, u"-password"_qs, server.password,
                                server.Parametri(archivio.file()).database});
        ASSERT_TRUE(gfix.waitForFinished(kAttesaVisiteMs)) << gfix.errorString().toStdString();
        const QByteArray rapporto = gfix.readAll().trimmed();
        EXPECT_EQ(gfix.exitCode(), 0) << rapporto.toStdString();
        EXPECT_TRUE(rapporto.isEmpty()) << rapporto.toStdString();
    }
};

// The run goes in steps that all workstations finish before the next begins: open, then store and
// try, then close. The lines exchanged with the processes keep these steps apart, and the lock
// table is counted in between.
TEST_F(PostazioniVisite, ThirtyTwoWorkstationsStoreTheirVisitsAndAreRefusedTheHeldOnes)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    ASSERT_NO_FATAL_FAILURE(Prepara(archivio.db(), kPostazioniVisite));

    // Workstation p tries the visits of p + 1 (the last those of the first).
    const auto seguente = [](int p) { return p % kPostazioniVisite + 1; };
    // Held by pointer because a Postazione contains a QProcess, which can be neither copied nor
    // moved.
    std::vector<std::unique_ptr<Postazione>> postazioni;
    for (int p = 1; p <= kPostazioniVisite; ++p) {
        std::vector<int> proprie, altrui;
        for (int n = 1; n <= kVisite; ++n) {
            proprie.push_back(Codice(p, n));
            altrui.push_back(Codice(seguente(p), n));
        }
        postazioni.push_back(std::make_unique<Postazione>(archivio.file(), Utente(p), proprie, altrui));
    }
    for (int p = 1; p <= kPostazioniVisite; ++p) {
        Postazione &w = *postazioni[size_t(p - 1)];
        ASSERT_TRUE(w.Attendi(u"aperte"_qs)) << "postazione " << p << ": " << w.Avvisi();
    }
    // Every visit is held before any workstation stores or tries.
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK WHERE TABELLA = 'VISITE'"_qs),
              kPostazioniVisite * kVisite);
    // All are told to go before any is waited for, so that the stores and the tries overlap.
    for (auto &w : postazioni)
        w->Scrivi("via");
    for (auto &w : postazioni)
        EXPECT_TRUE(w->Scritto());
    // No workstation closes its visits until every one has finished trying. Otherwise a
    // neighbour's lock could already be gone and the try would succeed.
    for (int p = 1; p <= kPostazioniVisite; ++p) {
        Postazione &w = *postazioni[size_t(p - 1)];
        ASSERT_TRUE(w.Attendi(u"provate"_qs)) << "postazione " << p << ": " << w.Avvisi();
    }
    // The tries took nothing: only the holders' locks are there.
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), kPostazioniVisite * kVisite);
    for (auto &w : postazioni) {
        // The workstation reads a line without looking at its content; closing the channel would
        // release it as well.
        w->Scrivi("chiudi");
        w->processo().closeWriteChannel();
    }
    int salvate = 0, rifiutate = 0, aperteMentreTenute = 0, errori = 0;
    for (int p = 1; p <= kPostazioniVisite; ++p) {
        Postazione &w = *postazioni[size_t(p - 1)];
        ASSERT_TRUE(w.Attendi(u"chiuse"_qs)) << "postazione " << p << ": " << w.Avvisi();
        ASSERT_TRUE(w.processo().waitForFinished(kAttesaVisiteMs));
        EXPECT_EQ(w.processo().exitCode(), 0) << w.Avvisi();
        // The refusal must name the user of the next workstation: for workstation 32 that is
        // utente01.
        const QString attesa = services::MessaggioRecordBloccato(Utente(seguente(p)));
        // The codes still to be accounted for. erase returns 0 for a code that is not this
        // workstation's or was already reported, so both mistakes fail at the line that shows
        // them.
        std::set<int> daSalvare, daProvare;
        for (int n = 1; n <= kVisite; ++n) {
            daSalvare.insert(Codice(p, n));
            daProvare.insert(Codice(seguente(p), n));
        }
        // The lines include the step markers "aperte", "provate" and "chiuse", which match no
        // branch. The marker "aperte" differs from the result "aperta" in its last letter only.
        for (const QString &riga : w.righe()) {
            const QString tipo = riga.section(u' ', 0, 0);
            const int codice = riga.section(u' ', 1, 1).toInt();
            if (tipo == u"salvata"_qs) {
                ++salvate;
                EXPECT_EQ(daSalvare.erase(codice), 1u) << "postazione " << p << ": " << riga.toStdString();
            } else if (tipo == u"rifiutata"_qs) {
                ++rifiutate;
                EXPECT_EQ(daProvare.erase(codice), 1u) << "postazione " << p << ": " << riga.toStdString();
                EXPECT_EQ(riga.section(u' ', 2), attesa) << "postazione " << p;
            } else if (tipo == u"aperta"_qs) {
                ++aperteMentreTenute;
                ADD_FAILURE() << "postazione " << p << " ha aperto la visita " << codice << " tenuta da "
                              << Utente(seguente(p)).toStdString();
            } else if (tipo == u"errore"_qs) {
                ++errori;
                ADD_FAILURE() << "postazione " << p << ": " << riga.toStdString();
            }
        }
        EXPECT_TRUE(daSalvare.empty()) << "postazione " << p << ": " << daSalvare.size() << " visite non salvate";
        // A visit that was opened or ended in an error was not struck off, so it is counted here
        // too.
        EXPECT_TRUE(daProvare.empty()) << "postazione " << p << ": " << daProvare.size() << " visite non provate";
    }
    std::cout << kPostazioniVisite << " postazioni: " << salvate << " visite salvate, " << rifiutate
              << " aperture rifiutate, " << aperteMentreTenute << " aperte mentre tenute da altri, " << errori
              << " errori\n";
    EXPECT_EQ(salvate, kPostazioniVisite * kVisite);
    EXPECT_EQ(rifiutate, kPostazioniVisite * kVisite);

    // Each visit holds its holder's edit, and its store its one journal row by that user.
    const fb::ResultSet visite = archivio.db().Seleziona(u"SELECT COD_VIS, NOTE FROM VISITE"_qs);
    ASSERT_EQ(visite.ContaRighe(), kPostazioniVisite * kVisite);
    for (int i = 0; i < visite.ContaRighe(); ++i) {
        const int codice = visite.valore(i, 0).toInt();
        // Visit 3207 must read "Modificata da utente32"; any other name would mean that someone
        // else's store reached it.
        EXPECT_EQ(visite.valore(i, 1).toString(), u"Modificata da "_qs + Utente(codice / 100)) << "visita " << codice;
    }
    const fb::ResultSet giornale = archivio.db().Seleziona(
        ComandoSql(u"SELECT NOM_UTE, DES_OPE FROM GIORNALE WHERE TIP_OPE = "_qs)
            .Parametro(int(OperazioneGiornale::AggiornamentoVisita)));
    std::map<QString, int> righePerVisita;
    // Captures the number at the end of the employee's name. The word boundary lets further text
    // follow the name in the description.
    const QRegularExpression dipendente(u"^Aggiornamento Visita : VISITA MEDICA - DIPENDENTE (\\d+)\\b"_qs);
    for (int i = 0; i < giornale.ContaRighe(); ++i) {
        const QString descrizione = giornale.valore(i, 1).toString();
        const QRegularExpressionMatch m = dipendente.match(descrizione);
        ASSERT_TRUE(m.hasMatch()) << descrizione.toStdString();
        const int codice = m.captured(1).toInt();
        // Trimmed so that blanks around the stored user name do not count as a difference.
        EXPECT_EQ(giornale.valore(i, 0).toString().trimmed(), Utente(codice / 100)) << descrizione.toStdString();
        ++righePerVisita[m.captured(1)];
    }
    EXPECT_EQ(giornale.ContaRighe(), kPostazioniVisite * kVisite);
    // 640 rows over 640 different visits leave one row for each; the loop below names the visit if
    // one has more.
    EXPECT_EQ(righePerVisita.size(), size_t(kPostazioniVisite * kVisite));
    for (const auto &[visita, righe] : righePerVisita)
        EXPECT_EQ(righe, 1) << "visita " << visita.toStdString();

    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 0);
    // gfix needs the database to itself for a validation, so this connection is closed first. The
    // workstations have ended by now.
    archivio.db().Close();
    Convalida(server, archivio);
}

TEST_F(PostazioniVisite, AKilledWorkstationsLockStaysUntilTheCleanUp)
{
    VORKAN_RICHIEDI_SERVER(server);
    ArchivioSulServer archivio(server);
    ASSERT_NO_FATAL_FAILURE(Prepara(archivio.db(), 1));
    const int visita = Codice(1, 1);
    {
        // With no visits of another to try, the process opens its one visit and then waits for a
        // line that never comes, so it is sure to hold the lock when killed.
        Postazione w(archivio.file(), Utente(1), {visita}, {});
        ASSERT_TRUE(w.Attendi(u"aperte"_qs)) << w.Avvisi();
        // A pid of 0 would signal this whole process group.
        ASSERT_GT(w.processo().processId(), 0);
        ::kill(pid_t(w.processo().processId()), SIGKILL);
        // SIGKILL cannot be handled, so no destructor runs in the process and its lock is not
        // released. Qt reports an end by signal as CrashExit.
        ASSERT_TRUE(w.processo().waitForFinished(kAttesaVisiteMs));
        EXPECT_EQ(w.processo().exitStatus(), QProcess::CrashExit);
    }
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 1);

    // Another user on this workstation is refused, the dead holder named.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(&archivio.db()));
    const QString altro = Utente(2);
    {
        // The scope ends this attempt before the clean-up, so the later one starts afresh.
        const services::BloccoRecord apertura(u"VISITE"_qs, visita, altro, &archivio.db());
        EXPECT_EQ(apertura.Risultato().esito, services::EsitoLock::Occupato);
        EXPECT_EQ(services::MessaggioRecordBloccato(apertura.Risultato().utente),
                  services::MessaggioRecordBloccato(Utente(1)));
    }
    // The maintenance command, today's locks included.
    ASSERT_TRUE(services::EliminaTuttiLock(std::nullopt, &archivio.db()));
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 0);
    {
        // The same visit and user as before, now granted. The row counted inside the scope belongs
        // to this opening, and it must be gone once the object is destroyed, before the connection
        // it uses is closed.
        const services::BloccoRecord apertura(u"VISITE"_qs, visita, altro, &archivio.db());
        EXPECT_EQ(apertura.Risultato().esito, services::EsitoLock::Preso);
        EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK WHERE UTENTE = '"_qs + altro + u"'"_qs), 1);
    }
    EXPECT_EQ(archivio.Conta(u"SELECT COUNT(*) FROM TABELLA_LOCK"_qs), 0);
    archivio.db().Close();
    Convalida(server, archivio);
}

} // namespace
