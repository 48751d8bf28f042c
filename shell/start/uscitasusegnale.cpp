/*
 * Turns SIGINT and SIGTERM into an ordinary event of the Qt loop: the handler sends the signal
 * number as one byte through a socket pair, and a notifier on the other end reads it, runs the
 * caller's function and ends the loop.
 */
#include "shell/start/uscitasusegnale.h"

#include "shell/start/registro.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace vorkan::shell {

namespace {

// The pipe from the handler to the event loop (the Qt way for Unix signals).
int g_pipe[2] = {-1, -1};

void SuSegnale(int segnale)
{
    const char c = char(segnale);
    // Only async-signal-safe calls here; a full pipe already carries a request.
    const int salvato = errno;
    (void)!::write(g_pipe[0], &c, 1);
    // The interrupted code may be about to read errno from its own failed call, so the value must
    // not change under it.
    errno = salvato;
}

} // namespace

bool InstallaUscitaSuSegnale(std::function<void()> prima)
{
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        qCWarning(registroAvvio).noquote() << "signal pipe not made:" << std::strerror(errno);
        return false;
    }
    auto *notifica = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifica, &QSocketNotifier::activated, notifica, [notifica, prima = std::move(prima)] {
        char c = 0;
        // The socket does not block, so read fails once it is empty and the loop ends; c keeps the
        // last byte received.
        while (::read(g_pipe[1], &c, 1) > 0) { }
        // A second signal during the exit must not run `prima` again.
        notifica->setEnabled(false);
        qCInfo(registroAvvio) << "signal" << int(c) << "received: the program ends";
        if (prima)
            prima();
        QCoreApplication::exit(0);
    });
    struct sigaction azione {};
    azione.sa_handler = SuSegnale;
    sigemptyset(&azione.sa_mask);
    azione.sa_flags = SA_RESTART;
    if (::sigaction(SIGINT, &azione, nullptr) != 0 || ::sigaction(SIGTERM, &azione, nullptr) != 0) {
        qCWarning(registroAvvio).noquote() << "signal handlers not installed:" << std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace vorkan::shell
