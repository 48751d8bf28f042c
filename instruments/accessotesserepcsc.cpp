/*
 * Follows card readers through PC/SC and exchanges commands with the cards in them. Avvia opens
 * the shared context, fills the reader map through sincronizza and starts the list watcher; each
 * later change of the list runs sincronizza again. A reader's own ThreadStato reports raw event
 * bits, which are queued to statoRicevuto and become a state, an ATR and a signal. Connetti must
 * succeed before Trasmetti can send, and both use the shared context or a handle opened on it, not
 * the watchers' contexts.
 */
#include "instruments/accessotesserepcsc.h"

#include "instruments/registro.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <vector>

#include <winscard.h>

namespace vorkan::instruments {

namespace {

// Length of one wait and of the pause after a failed one, so it also bounds how soon a watcher
// notices m_fine when no cancel wakes it.
constexpr DWORD kAttesaMs = 250;
// Trasmetti's own answer, given without calling PC/SC, when the reader is unknown, not connected
// or has a protocol other than T0 and T1.
constexpr LONG kProtocolloNonValido = 87;
// The event-state bits the card state is read from.
constexpr DWORD kBitsStato = SCARD_STATE_PRESENT | SCARD_STATE_EXCLUSIVE | SCARD_STATE_INUSE | SCARD_STATE_MUTE
    | SCARD_STATE_EMPTY;

} // namespace

// One status-change loop on a context of its own: the reader list (the PnP pseudo-reader)
// or one reader. Each change goes to the owner on the main thread.
class ThreadStato : public QThread
{
public:
    // avviso gets the event state and the ATR bytes.
    ThreadStato(QString lettore, std::function<void(unsigned long, const QByteArray &)> avviso)
        : m_lettore(std::move(lettore))
        , m_avviso(std::move(avviso))
    { }
    // The join has to happen here, while m_lettore and m_avviso still exist, because run uses
    // both.
    ~ThreadStato() override { Ferma(); }
    void Ferma()
    {
        // Set before the cancel: a cancel that falls between two waits may wake nothing, and the
        // loop then ends on this flag after at most one more wait.
        m_fine = true;
        if (m_contesto)
            SCardCancel(m_contesto);
        wait();
    }

protected:
    void run() override
    {
        SCARDCONTEXT contesto = 0;
        if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &contesto) != SCARD_S_SUCCESS) {
            qCWarning(registroStrumenti) << "PC/SC context not established for" << m_lettore;
            return;
        }
        m_contesto = contesto;
        // stato.szReader points into this array, so it must live as long as the loop.
        const QByteArray nome = m_lettore.toLocal8Bit();
        SCARD_READERSTATE stato{};
        stato.szReader = nome.constData();
        // UNAWARE makes the first wait return at once with the present state, so a card already
        // inserted is reported without being moved.
        stato.dwCurrentState = SCARD_STATE_UNAWARE;
        while (!m_fine) {
            const LONG r = SCardGetStatusChange(contesto, kAttesaMs, &stato, 1);
            if (r == SCARD_E_CANCELLED)
                break;
            // pcsclite does not flag a card taken exclusively by another program as a
            // change, yet reports it in the event state of a wait that timed out.
            const bool condivisione = r == SCARD_E_TIMEOUT
                && ((stato.dwEventState ^ stato.dwCurrentState) & kBitsStato);
            // With PRESENT known and PRESENT plus EXCLUSIVE reported on a time-out, the XOR leaves
            // EXCLUSIVE, which is in kBitsStato, and the change is passed on. A time-out with the
            // same bits goes round again.
            if (r != SCARD_S_SUCCESS && !condivisione) {
                // No reader yet or a time-out: the next turn waits again.
                if (r != SCARD_E_TIMEOUT)
                    QThread::msleep(kAttesaMs);
                continue;
            }
            // The reported state becomes the known one, or the next wait would return at once for
            // the same change.
            stato.dwCurrentState = stato.dwEventState & ~DWORD(SCARD_STATE_CHANGED);
            m_avviso(stato.dwEventState,
                     QByteArray(reinterpret_cast<const char *>(stato.rgbAtr),
                                qsizetype(qMin<DWORD>(stato.cbAtr, MAX_ATR_SIZE))));
        }
        // Cleared before the release, so that a Ferma coming later does not cancel a context
        // already given back.
        m_contesto = 0;
        SCardReleaseContext(contesto);
    }

private:
    QString m_lettore;
    // Called on the watcher's thread; whoever supplies it must move the work to its own thread.
    std::function<void(unsigned long, const QByteArray &)> m_avviso;
    std::atomic<bool> m_fine{false};
    std::atomic<SCARDCONTEXT> m_contesto{0};
};

struct TAccessoTesserePcsc::Lettore {
    // A reader dropped from the list, or the access released, leaves no connection behind.
    ~Lettore()
    {
        thread.reset();
        if (connesso)
            SCardDisconnect(carta, SCARD_UNPOWER_CARD);
    }
    int stato = forms::CartaSconosciuta;
    QString atr;
    // Meaningful only while connesso is true, as is protocollo.
    SCARDHANDLE carta = 0;
    bool connesso = false;
    DWORD protocollo = 0;
    std::unique_ptr<ThreadStato> thread;
};

TAccessoTesserePcsc::TAccessoTesserePcsc() = default;

TAccessoTesserePcsc::~TAccessoTesserePcsc()
{
    m_elenco.reset();
    // The card handles go before the context they were opened on.
    m_lettori.clear();
    if (m_avviato)
        SCardReleaseContext(SCARDCONTEXT(m_contesto));
}

bool TAccessoTesserePcsc::Avvia()
{
    SCARDCONTEXT contesto = 0;
    const LONG r = SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &contesto);
    if (r != SCARD_S_SUCCESS) {
        qCWarning(registroStrumenti) << "PC/SC not available:" << pcsc_stringify_error(r);
        return false;
    }
    m_contesto = long(contesto);
    // Tells the destructor that there is a context to release; it stays false when Avvia fails.
    m_avviato = true;
    // Called directly and after m_contesto is set, so Lettori() is already filled when Avvia
    // returns.
    sincronizza();
    QPointer<TAccessoTesserePcsc> io(this);
    // The callback only queues the work to this object's thread, which lets the reader map be used
    // without a lock.
    m_elenco = std::make_unique<ThreadStato>(u"\\\\?PnP?\\Notification"_qs, [io](unsigned long, const QByteArray &) {
        QMetaObject::invokeMethod(
            io,
            [io] {
                if (io)
                    io->sincronizza();
            },
            Qt::QueuedConnection);
    });
    m_elenco->start();
    return true;
}

void TAccessoTesserePcsc::sincronizza()
{
    QStringList nomi;
    LPSTR elenco = nullptr;
    // The library allocates the list itself and stores its address in elenco, hence the cast below
    // and the SCardFreeMemory.
    DWORD lunghezza = SCARD_AUTOALLOCATE;
    const LONG r = SCardListReaders(SCARDCONTEXT(m_contesto), nullptr, reinterpret_cast<LPSTR>(&elenco), &lunghezza);
    if (r == SCARD_S_SUCCESS && elenco) {
        // The names lie one after another, each ended by a zero, with an empty name closing the
        // list: "A\0B\0\0" gives A and B.
        for (const char *p = elenco; *p; p += qstrlen(p) + 1)
            nomi << QString::fromLocal8Bit(p);
        SCardFreeMemory(SCARDCONTEXT(m_contesto), elenco);
    }
    const QStringList prima = m_ordine;
    // A failed listing leaves nomi empty, so every reader is dropped here, its thread joined and
    // its card disconnected.
    for (const QString &nome : prima)
        if (!nomi.contains(nome))
            m_lettori.remove(nome);
    QPointer<TAccessoTesserePcsc> io(this);
    for (const QString &nome : nomi) {
        if (m_lettori.contains(nome))
            continue;
        auto l = std::make_shared<Lettore>();
        l->thread = std::make_unique<ThreadStato>(nome, [io, nome](unsigned long eventi, const QByteArray &atr) {
            QMetaObject::invokeMethod(
                io,
                [io, nome, eventi, atr] {
                    if (io)
                        io->statoRicevuto(nome, eventi, atr);
                },
                Qt::QueuedConnection);
        });
        // The thread may report before the insert below, but its notice is queued and runs only
        // after this method has returned, when the entry is there.
        l->thread->start();
        m_lettori.insert(nome, l);
    }
    // Stored before the signal, so a slot that calls Lettori() gets the new list.
    m_ordine = nomi;
    if (prima != nomi)
        emit LettoriCambiati();
}

int StatoCartaDaEventi(unsigned long eventi, unsigned long lunghezzaAtr)
{
    // The order ranks the bits: a card both exclusive and in use is CartaEsclusiva, one in use and
    // mute is CartaInUso.
    if (eventi & SCARD_STATE_PRESENT) {
        if (eventi & SCARD_STATE_EXCLUSIVE)
            return forms::CartaEsclusiva;
        if (eventi & SCARD_STATE_INUSE)
            return forms::CartaInUso;
        if (eventi & SCARD_STATE_MUTE)
            return forms::CartaMuta;
        return forms::CartaDisponibile;
    }
    // No bits and no ATR give NessunaCarta; CartaSconosciuta needs an ATR with neither PRESENT nor
    // EMPTY set.
    if ((eventi & SCARD_STATE_EMPTY) || lunghezzaAtr == 0)
        return forms::NessunaCarta;
    return forms::CartaSconosciuta;
}

QString TestoAtr(const QByteArray &atr)
{
    QString testo;
    // Where char is signed, byte 8F without the uchar step would widen to FFFFFF8F instead of
    // staying two digits.
    for (const char b : atr)
        testo += u"%1 "_qs.arg(uint(uchar(b)), 2, 16, QChar(u'0')).toUpper();
    return testo;
}

void TAccessoTesserePcsc::statoRicevuto(const QString &lettore, unsigned long eventi, const QByteArray &atr)
{
    // The reader may have been dropped while its notice was still queued.
    const auto l = m_lettori.value(lettore);
    if (!l)
        return;
    // Done before the unchanged-state return, so a new ATR is kept even when the state stays the
    // same.
    if (!atr.isEmpty())
        l->atr = TestoAtr(atr);
    const int stato = StatoCartaDaEventi(eventi, ulong(atr.size()));
    if (stato == l->stato)
        return;
    l->stato = stato;
    // A card taken out leaves no connection behind.
    if (stato == forms::NessunaCarta && l->connesso) {
        SCardDisconnect(l->carta, SCARD_LEAVE_CARD);
        l->connesso = false;
        l->protocollo = 0;
    }
    // Sent last, so a slot that asks IsConnesso sees the connection already closed.
    emit StatoCartaCambiato(lettore);
}

int TAccessoTesserePcsc::StatoCarta(const QString &lettore) const
{
    const auto l = m_lettori.value(lettore);
    return l ? l->stato : int(forms::CartaSconosciuta);
}

bool TAccessoTesserePcsc::IsConnesso(const QString &lettore) const
{
    const auto l = m_lettori.value(lettore);
    return l && l->connesso;
}

long TAccessoTesserePcsc::Connetti(const QString &lettore)
{
    const auto l = m_lettori.value(lettore);
    if (!l)
        return long(SCARD_E_UNKNOWN_READER);
    // A second call keeps the open handle instead of replacing it and losing the first.
    if (l->connesso)
        return SCARD_S_SUCCESS;
    SCARDHANDLE carta = 0;
    DWORD protocollo = 0;
    // Both protocols are offered; the one agreed with the card comes back in protocollo and
    // chooses the header Trasmetti sends with.
    const LONG r = SCardConnect(SCARDCONTEXT(m_contesto), lettore.toLocal8Bit().constData(), SCARD_SHARE_SHARED,
                                SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &carta, &protocollo);
    if (r == SCARD_S_SUCCESS) {
        l->carta = carta;
        l->connesso = true;
        l->protocollo = protocollo;
    }
    return long(r);
}

long TAccessoTesserePcsc::Trasmetti(const QString &lettore, const QByteArray &comando, QByteArray &risposta)
{
    // Stays empty on failure and when only the status word comes back; 10 bytes received give 8.
    risposta.clear();
    const auto l = m_lettori.value(lettore);
    if (!l || !l->connesso || (l->protocollo != SCARD_PROTOCOL_T0 && l->protocollo != SCARD_PROTOCOL_T1))
        return kProtocolloNonValido;
    std::vector<BYTE> buffer(261);
    // Capacity going in, number of bytes received coming out.
    DWORD lunghezza = DWORD(buffer.size());
    const LONG r = SCardTransmit(l->carta, l->protocollo == SCARD_PROTOCOL_T0 ? SCARD_PCI_T0 : SCARD_PCI_T1,
                                 reinterpret_cast<const BYTE *>(comando.constData()), DWORD(comando.size()), nullptr,
                                 buffer.data(), &lunghezza);
    // The last two bytes are the status word.
    if (r == SCARD_S_SUCCESS && lunghezza > 2)
        risposta = QByteArray(reinterpret_cast<const char *>(buffer.data()), qsizetype(lunghezza - 2));
    return long(r);
}

long TAccessoTesserePcsc::Disconnetti(const QString &lettore)
{
    const auto l = m_lettori.value(lettore);
    if (!l || !l->connesso)
        return SCARD_S_SUCCESS;
    const LONG r = SCardDisconnect(l->carta, SCARD_UNPOWER_CARD);
    // Forgotten whatever the call returned, so the next Connetti opens a new connection.
    l->connesso = false;
    l->protocollo = 0;
    return long(r);
}

QString TAccessoTesserePcsc::AtrText(const QString &lettore) const
{
    const auto l = m_lettori.value(lettore);
    return l ? l->atr : QString();
}

QString TAccessoTesserePcsc::TestoErrore(long codice) const
{
    return QString::fromLocal8Bit(pcsc_stringify_error(LONG(codice)));
}

std::unique_ptr<forms::AccessoTessere> FabbricaAccessoTesserePcsc::Crea()
{
    return std::make_unique<TAccessoTesserePcsc>();
}

} // namespace vorkan::instruments
