#include "core/base/date.h"
#include "core/services/tesserasanitaria.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/identitadipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "instruments/accessotesserepcsc.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/cartelladati.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/tesseraditest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include <winscard.h>

using namespace vorkan;

namespace {

constexpr int kAttesaMs = 20000;

// Processes the events until the condition holds or the time is up.
bool Attendi(const std::function<bool()> &condizione, int ms = kAttesaMs)
{
    const QDeadlineTimer scadenza(ms);
    while (!condizione()) {
        if (scadenza.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

bool PortaLiberaOvunque(int porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(porta));
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool ok = ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// vpcd listens on all addresses, one port per slot: two free ports in a row.
int DuePorteLibere()
{
    for (int tentativo = 0; tentativo < 50; ++tentativo) {
        const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        socklen_t n = sizeof a;
        int porta = 0;
        if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0
            && ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &n) == 0)
            porta = ntohs(a.sin_port);
        if (s >= 0)
            ::close(s);
        if (porta > 0 && porta < 65535 && PortaLiberaOvunque(porta) && PortaLiberaOvunque(porta + 1))
            return porta;
    }
    return 0;
}

// The readers pcscd lists on a context of its own; none while it is not serving.
std::optional<QStringList> LettoriDelDemone()
{
    SCARDCONTEXT contesto = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &contesto) != SCARD_S_SUCCESS)
        return std::nullopt;
    char elenco[1024];
    DWORD lunghezza = sizeof elenco;
    const LONG r = SCardListReaders(contesto, nullptr, elenco, &lunghezza);
    SCardReleaseContext(contesto);
    if (r == LONG(SCARD_E_NO_READERS_AVAILABLE))
        return QStringList();
    if (r != SCARD_S_SUCCESS)
        return std::nullopt;
    QStringList nomi;
    for (const char *p = elenco; *p; p += qstrlen(p) + 1)
        nomi << QString::fromLocal8Bit(p);
    return nomi;
}

// The interpreter vicc runs on (its #! line): the one that has the virtualsmartcard module.
QString InterpreteVicc(const QString &vicc)
{
    QFile f(vicc);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray riga = f.readLine().trimmed();
    if (!riga.startsWith("#!"))
        return {};
    const QList<QByteArray> parti = riga.mid(2).trimmed().split(' ');
    // "#!/usr/bin/env python3" names the interpreter second.
    if (parti.size() > 1 && parti.first().endsWith("/env"))
        return QStandardPaths::findExecutable(QString::fromLocal8Bit(parti.at(1)));
    return QString::fromLocal8Bit(parti.first());
}

// A pcscd of the test's own with the vpcd driver on free ports, reached through a socket in
// a temporary folder (PCSCLITE_CSOCK_NAME) and never through the system's daemon. pcscd
// reads that variable only in its clients, so the test makes the socket and hands it over
// as a systemd socket activation would (LISTEN_FDS). The card is vicc with the test's
// file system (data/tesseravirtuale.py); stopping it takes the card out. Avvia reports
// through gtest: a fixture's SetUp calls it and stops on a failure or a skip.
class LettoreVirtualeDiTest
{
public:
    LettoreVirtualeDiTest() = default;
    LettoreVirtualeDiTest(const LettoreVirtualeDiTest &) = delete;
    LettoreVirtualeDiTest &operator=(const LettoreVirtualeDiTest &) = delete;
    ~LettoreVirtualeDiTest()
    {
        Ferma(m_carta);
        Ferma(m_demone);
        if (m_socket >= 0)
            ::close(m_socket);
        ::unsetenv("PCSCLITE_CSOCK_NAME");
    }

    void Avvia()
    {
        m_pcscd = QStandardPaths::findExecutable(u"pcscd"_qs);
        if (m_pcscd.isEmpty())
            m_pcscd = QStandardPaths::findExecutable(u"pcscd"_qs, {u"/usr/sbin"_qs, u"/sbin"_qs});
        const QString vicc = QStandardPaths::findExecutable(u"vicc"_qs);
        m_python = vicc.isEmpty() ? QString() : InterpreteVicc(vicc);
        const bool driver = QFile::exists(QString::fromLatin1(kDriver));
        // pcscd writes its pid file in its system folder whatever its socket; only root
        // makes the folder when it is missing.
        const bool cartella = ::geteuid() == 0 || QFileInfo(u"/run/pcscd"_qs).isDir();
        if (m_pcscd.isEmpty() || m_python.isEmpty() || !driver || !cartella) {
            const QString mancano = (m_pcscd.isEmpty() ? u" pcscd"_qs : QString())
                + (m_python.isEmpty() ? u" vicc"_qs : QString()) + (driver ? QString() : u" vpcd"_qs)
                + (cartella ? QString() : u" /run/pcscd"_qs);
            const std::string motivo = "missing:" + mancano.toStdString()
                + " (scripts/install-deps installs pcscd, vsmartcard-vpcd and vsmartcard-vpicc;"
                  " pcscd's socket unit makes /run/pcscd)";
            if (qgetenv("CI") == "true")
                FAIL() << motivo;
            GTEST_SKIP() << motivo;
        }
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + u"/reader.conf.d"_qs));
        const QByteArray socket = QFile::encodeName(m_dir.path() + u"/pcscd.comm"_qs);
        ::setenv("PCSCLITE_CSOCK_NAME", socket.constData(), 1);
        // Another program may take a port between the probe and pcscd's bind: vpcd then
        // lacks a slot, and pcscd starts again on other ports.
        std::string motivo;
        for (int tentativo = 0; tentativo < 3; ++tentativo) {
            if (AvviaDemone(socket, motivo))
                return;
            Ferma(m_demone);
            ::close(m_socket);
            m_socket = -1;
        }
        FAIL() << motivo;
    }

    // vicc with the personal-data file; true once it has connected to vpcd.
    bool Inserisci(const QByteArray &dati)
    {
        QFile f(m_dir.path() + u"/dati"_qs);
        if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size())
            return false;
        f.close();
        m_carta.setProcessChannelMode(QProcess::MergedChannels);
        m_carta.setStandardOutputFile(m_dir.path() + u"/vicc.log"_qs);
        m_carta.start(m_python,
                      {vorkan::test::CartellaDati() + QStringLiteral("/tesseravirtuale.py"), QString::number(m_porta),
                       f.fileName()});
        const auto pronta = [this] { return ('\n' + Log(u"vicc.log"_qs)).find("\nready\n") != std::string::npos; };
        return m_carta.waitForStarted(10000)
            && Attendi([&] { return pronta() || m_carta.state() != QProcess::Running; }) && pronta();
    }

    // Takes the card out.
    void Togli() { Ferma(m_carta); }

    // pcscd on the socket and two free ports; false, with the reason, when it does not list
    // vpcd's two slots.
    bool AvviaDemone(const QByteArray &socket, std::string &motivo)
    {
        m_porta = DuePorteLibere();
        QFile conf(m_dir.path() + u"/reader.conf.d/vpcd"_qs);
        if (m_porta == 0 || !conf.open(QIODevice::WriteOnly)) {
            motivo = "no two free ports in a row or no reader.conf";
            return false;
        }
        conf.write("FRIENDLYNAME \"Virtual PCD\"\nDEVICENAME /dev/null:" + QByteArray::number(m_porta) + "\nLIBPATH "
                   + kDriver + "\nCHANNELID " + QByteArray::number(m_porta) + '\n');
        conf.close();
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        qstrncpy(a.sun_path, socket.constData(), sizeof a.sun_path);
        ::unlink(socket.constData());
        m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::listen(m_socket, 64) != 0) {
            motivo = "socket " + socket.toStdString() + ": " + std::strerror(errno);
            return false;
        }
        const int fd = m_socket;
        m_demone.setChildProcessModifier([fd] {
            // The activated socket is descriptor 3, kept across exec.
            if (fd == 3)
                ::fcntl(3, F_SETFD, 0);
            else
                ::dup2(fd, 3);
        });
        m_demone.setProcessChannelMode(QProcess::MergedChannels);
        m_demone.setStandardOutputFile(m_dir.path() + u"/pcscd.log"_qs);
        // The shell's own pid is pcscd's after exec.
        m_demone.start(u"/bin/sh"_qs,
                       {u"-c"_qs, u"export LISTEN_FDS=1 LISTEN_PID=$$; exec \"$0\" \"$@\""_qs, m_pcscd,
                        u"--foreground"_qs, u"--config"_qs, m_dir.path() + u"/reader.conf.d"_qs});
        if (!m_demone.waitForStarted(10000)) {
            motivo = "pcscd not started: " + m_demone.errorString().toStdString();
            return false;
        }
        // pcscd adds its readers before it serves: the first answer is the whole list.
        std::optional<QStringList> lettori;
        Attendi([&] { return (lettori = LettoriDelDemone()) || m_demone.state() != QProcess::Running; });
        if (!lettori || lettori->size() != 2) {
            motivo = (m_demone.state() != QProcess::Running ? "pcscd ended: "
                          : lettori                         ? "pcscd lists not vpcd's two slots: "
                                                            : "pcscd does not answer: ")
                + Log(u"pcscd.log"_qs);
            return false;
        }
        return true;
    }

    // What a program of the test wrote, for a failure's message.
    std::string Log(const QString &nome) const
    {
        QFile f(m_dir.path() + u'/' + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    std::string LogCarta() const { return Log(u"vicc.log"_qs); }

private:
    static void Ferma(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }

    static constexpr const char *kDriver = "/usr/lib/pcsc/drivers/serial/libifdvpcd.so";
    // One folder for the program's run: pcsclite's client reads the socket's name once.
    // Under /tmp whatever TMPDIR says: a socket's path must stay short.
    static QTemporaryDir &Cartella()
    {
        static QTemporaryDir cartella(u"/tmp/vorkan-pcsc-XXXXXX"_qs);
        return cartella;
    }
    QTemporaryDir &m_dir = Cartella();
    QString m_pcscd;
    QString m_python;
    int m_porta = 0;
    int m_socket = -1;
    QProcess m_demone;
    QProcess m_carta;
};

class LettoreVirtuale : public ::testing::Test
{
protected:
    void SetUp() override { virtuale.Avvia(); }
    LettoreVirtualeDiTest virtuale;
};

TEST_F(LettoreVirtuale, ReadsTheCardsPersonalDataAndSeesTheCardTakenOut)
{
    instruments::TAccessoTesserePcsc accesso;
    ASSERT_TRUE(accesso.Avvia());
    ASSERT_TRUE(Attendi([&] { return !accesso.Lettori().isEmpty(); })) << "no reader";
    const QString lettore = accesso.Lettori().first();
    EXPECT_TRUE(lettore.startsWith(u"Virtual PCD"_qs)) << lettore.toStdString();
    ASSERT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::NessunaCarta; }))
        << "state " << accesso.StatoCarta(lettore);

    const QByteArray dati = test::FileDatiTessera(test::CampiTessera(u"ROSSI"_qs, u"MARIO"_qs, u"10121985"_qs, u"M"_qs,
                                                                     u"RSSMRA85T10F205Z"_qs, u"F205"_qs, u"A562"_qs));
    ASSERT_TRUE(virtuale.Inserisci(dati)) << "vicc: " << virtuale.LogCarta();
    ASSERT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::CartaDisponibile; }))
        << "state " << accesso.StatoCarta(lettore) << "; vicc: " << virtuale.LogCarta();

    ASSERT_EQ(accesso.Connetti(lettore), 0L);
    EXPECT_TRUE(accesso.IsConnesso(lettore));
    QByteArray risposta;
    for (const char *comando : core::kComandiTessera)
        ASSERT_EQ(accesso.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(comando)), risposta), 0L)
            << comando << "; vicc: " << virtuale.LogCarta();
    if (risposta.isEmpty()) {
        ASSERT_EQ(
            accesso.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(core::kComandoLetturaBreve)), risposta),
            0L);
    }
    EXPECT_EQ(risposta, dati);
    core::DatiTessera t;
    QString errore;
    ASSERT_TRUE(core::DecodificaDatiTessera(risposta, t, errore)) << errore.toStdString();
    EXPECT_EQ(t.cognome, u"ROSSI"_qs);
    EXPECT_EQ(t.nome, u"MARIO"_qs);
    EXPECT_EQ(t.dataNascita, QDate(1985, 12, 10));
    EXPECT_EQ(t.sesso, u"M"_qs);
    EXPECT_EQ(t.codiceFiscale, u"RSSMRA85T10F205Z"_qs);
    EXPECT_EQ(t.codiceNascita, u"F205"_qs);
    EXPECT_EQ(t.codiceResidenza, u"A562"_qs);
    EXPECT_EQ(accesso.Disconnetti(lettore), 0L);
    EXPECT_FALSE(accesso.IsConnesso(lettore));

    // Taken out while connected: the watch reports it and drops the connection.
    ASSERT_EQ(accesso.Connetti(lettore), 0L);
    int avvisi = 0;
    QObject::connect(&accesso, &forms::AccessoTessere::StatoCartaCambiato, &accesso,
                     [&](const QString &l) { avvisi += l == lettore; });
    virtuale.Togli();
    EXPECT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::NessunaCarta; }))
        << "state " << accesso.StatoCarta(lettore);
    EXPECT_GE(avvisi, 1);
    EXPECT_FALSE(accesso.IsConnesso(lettore));
}

// The card's ATR as a context of the test's own reads it, in the Part's form.
QString AtrDellaCarta(const QString &lettore)
{
    SCARDCONTEXT contesto = 0;
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &contesto) != SCARD_S_SUCCESS)
        return {};
    const QByteArray nome = lettore.toLocal8Bit();
    SCARD_READERSTATE stato{};
    stato.szReader = nome.constData();
    stato.dwCurrentState = SCARD_STATE_UNAWARE;
    QString testo;
    if (SCardGetStatusChange(contesto, 0, &stato, 1) == SCARD_S_SUCCESS)
        for (DWORD i = 0; i < stato.cbAtr; ++i)
            testo += QString::asprintf("%02X ", stato.rgbAtr[i]);
    SCardReleaseContext(contesto);
    return testo;
}

TEST_F(LettoreVirtuale, StatesAtrAndConnectionsFollowTheCardAndAnotherProgramsHold)
{
    instruments::TAccessoTesserePcsc accesso;
    int elenchi = 0;
    QObject::connect(&accesso, &forms::AccessoTessere::LettoriCambiati, &accesso, [&] { ++elenchi; });
    ASSERT_TRUE(accesso.Avvia());
    ASSERT_TRUE(Attendi([&] { return !accesso.Lettori().isEmpty(); })) << "no reader";
    const QString lettore = accesso.Lettori().first();
    ASSERT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::NessunaCarta; }));
    EXPECT_EQ(elenchi, 1);
    EXPECT_EQ(accesso.AtrText(lettore), QString());

    ASSERT_TRUE(virtuale.Inserisci(test::FileDatiTessera(test::CampiTessera(
        u"ROSSI"_qs, u"MARIO"_qs, u"10121985"_qs, u"M"_qs, u"RSSMRA85T10F205Z"_qs, u"F205"_qs, u"A562"_qs))))
        << "vicc: " << virtuale.LogCarta();
    ASSERT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::CartaDisponibile; }));
    const QString atr = AtrDellaCarta(lettore);
    ASSERT_FALSE(atr.isEmpty());
    EXPECT_EQ(accesso.AtrText(lettore), atr);
    EXPECT_TRUE(atr.startsWith(u"3B "_qs) && atr.endsWith(u' ')) << atr.toStdString();

    // Another program holds the card exclusively, then lets it go: one change each.
    QStringList stati;
    QObject::connect(&accesso, &forms::AccessoTessere::StatoCartaCambiato, &accesso,
                     [&](const QString &l) { stati << u"%1 %2"_qs.arg(l == lettore).arg(accesso.StatoCarta(l)); });
    SCARDCONTEXT altro = 0;
    ASSERT_EQ(SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &altro), SCARD_S_SUCCESS);
    SCARDHANDLE presa = 0;
    DWORD protocollo = 0;
    ASSERT_EQ(SCardConnect(altro, lettore.toLocal8Bit().constData(), SCARD_SHARE_EXCLUSIVE,
                           SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &presa, &protocollo),
              SCARD_S_SUCCESS);
    EXPECT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::CartaEsclusiva; }))
        << "state " << accesso.StatoCarta(lettore);
    EXPECT_NE(accesso.Connetti(lettore), 0L) << "held by the other program";
    SCardDisconnect(presa, SCARD_LEAVE_CARD);
    SCardReleaseContext(altro);
    EXPECT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::CartaDisponibile; }));
    EXPECT_EQ(stati, (QStringList{u"1 1"_qs, u"1 3"_qs}));

    // A second Connetti keeps the first connection; after Disconnetti nothing is sent.
    ASSERT_EQ(accesso.Connetti(lettore), 0L);
    EXPECT_EQ(accesso.Connetti(lettore), 0L);
    EXPECT_TRUE(accesso.IsConnesso(lettore));
    QByteArray risposta;
    EXPECT_EQ(accesso.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(core::kComandiTessera[0])), risposta),
              0L);
    EXPECT_EQ(accesso.Disconnetti(lettore), 0L);
    EXPECT_EQ(accesso.Trasmetti(lettore, core::BytesComando(QString::fromLatin1(core::kComandiTessera[0])), risposta),
              87L);
    EXPECT_TRUE(risposta.isEmpty());
    EXPECT_EQ(elenchi, 1) << "no reader came or went";

    // Taken out, the last card's ATR stays.
    virtuale.Togli();
    ASSERT_TRUE(Attendi([&] { return accesso.StatoCarta(lettore) == forms::NessunaCarta; }));
    EXPECT_EQ(accesso.AtrText(lettore), atr);
}

// The employee window on the PC/SC readers, as the program installs them.
class ChipTesseraReale : public test::ProvaDipendente
{
protected:
    void SetUp() override
    {
        virtuale.Avvia();
        if (HasFatalFailure() || IsSkipped())
            return;
        t.Esegui(uR"SQL(DELETE FROM TABELLE WHERE TABELLA = 'SESSO';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'SESSO', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'SESSO', 2, 'FEMMINA', 'S');)SQL"_qs);
        test::ImpostaPersonalizzazioniVuote();
        test::Personalizzazioni()->SetGEST_TESSAN(true);
        forms::RegistraFabbricaAccessoTessere(&fabbrica);
        dipendente = std::make_unique<records::TR_Dipendente>(core::tstrInsert, db());
        dipendente->SetCOD_AZI(1);
        dipendente->SetCOD_REP(4);
        finestra = std::make_unique<forms::TF_Dipendente>(*dipendente);
        ASSERT_TRUE(finestra->Carica());
    }
    void TearDown() override
    {
        // The window's readers go before the daemon does.
        finestra.reset();
        forms::RegistraFabbricaAccessoTessere(nullptr);
        test::SvuotaPersonalizzazioni();
    }
    QPushButton *Chip() const { return finestra->Identita->PSB_TesseraSanitaria; }
    instruments::FabbricaAccessoTesserePcsc fabbrica;
    // Name, surname, first name, fiscal code, birth date, sex, birth town and province,
    // nationality, and the residence of the history frame.
    QString Letti() const
    {
        forms::TF_Dipendente &f = *finestra;
        forms::TFR_Dipendente_Storico &s = *f.FR_Dipendente_Storico1;
        const QDate nascita = f.MLDTE_DatNas->LeggiData();
        return QStringList{f.MLE_Nominativo->text(),
                           f.MLE_Cognome->text(),
                           f.MLE_Nome->text(),
                           f.MLE_CodFis->text(),
                           core::IsDataZero(nascita) ? QString() : nascita.toString(u"dd/MM/yyyy"_qs),
                           QString::number(forms::CodiceCombo(f.MLCB_Sesso)),
                           f.MLE_ComNas->text(),
                           f.MLE_ProvNas->text(),
                           f.MLE_Nazionalita->text(),
                           s.MLE_ComRes->text(),
                           s.MLE_ProvRes->text(),
                           s.MLE_CAPRes->text()}
            .join(u'|');
    }
    LettoreVirtualeDiTest virtuale;
    std::unique_ptr<records::TR_Dipendente> dipendente;
    std::unique_ptr<forms::TF_Dipendente> finestra;
};

TEST_F(ChipTesseraReale, TheButtonReadsTheCardInTheReaderAndGoesOffWhenItIsTakenOut)
{
    ASSERT_TRUE(Chip()->isVisibleTo(finestra.get()));
    // The reader is there, without a card.
    EXPECT_FALSE(Chip()->isEnabled());
    ASSERT_TRUE(virtuale.Inserisci(test::FileDatiTessera(test::CampiTessera(
        u"ROSSI"_qs, u"MARIO"_qs, u"10121985"_qs, u"M"_qs, u"RSSMRA85T10F205Z"_qs, u"F205"_qs, u"A562"_qs))))
        << "vicc: " << virtuale.LogCarta();
    ASSERT_TRUE(Attendi([&] { return Chip()->isEnabled(); })) << "vicc: " << virtuale.LogCarta();

    Chip()->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(Letti(),
              u"ROSSI MARIO|ROSSI|MARIO|RSSMRA85T10F205Z|10/12/1985|1|MILANO|MI||SAN GIULIANO TERME|PI|56017"_qs)
        << "vicc: " << virtuale.LogCarta();
    // Disconnected after the reading: the card can be read again.
    EXPECT_TRUE(Chip()->isEnabled());

    virtuale.Togli();
    EXPECT_TRUE(Attendi([&] { return !Chip()->isEnabled(); }));
}

} // namespace
