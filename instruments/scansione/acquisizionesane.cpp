/*
 * Scans pages from one SANE device and returns them as images. AcquisisciSane starts a
 * SessioneSane, finds and opens the device, sets the resolution, then repeats sane_start and
 * LeggiImmagine until the single page is read or the feeder is empty. LeggiImmagine collects the
 * bytes of each frame and Immagine turns them into a picture. SANE demands this order of calls,
 * and the session's destructor closes everything on whichever path the function returns.
 */
#include "instruments/scansione/acquisizionesane.h"

#include "instruments/registro.h"

#include <QByteArray>

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <cstring>

namespace vorkan::instruments {

namespace {

// sane_init and sane_exit around one scan.
class SessioneSane
{
public:
    // A constructor cannot return the status, so the caller must test Stato() before any other
    // SANE call.
    SessioneSane()
    {
        SANE_Int versione = 0;
        m_stato = sane_init(&versione, nullptr);
    }
    ~SessioneSane()
    {
        // The order matters: cancel ends the scan, which SANE requires even after the last image,
        // close releases the device, and exit comes last. Each step runs only if its counterpart
        // succeeded.
        if (m_handle) {
            sane_cancel(m_handle);
            sane_close(m_handle);
        }
        if (m_stato == SANE_STATUS_GOOD)
            sane_exit();
    }
    Q_DISABLE_COPY(SessioneSane)
    SANE_Status Stato() const { return m_stato; }
    // Given by reference so that sane_open writes the handle into the session, which then closes
    // it.
    SANE_Handle &Handle() { return m_handle; }

private:
    SANE_Status m_stato;
    SANE_Handle m_handle = nullptr;
};

QString Testo(SANE_Status s) { return QString::fromLocal8Bit(sane_strstatus(s)); }

// The index of the active, settable option of that name, or -1.
SANE_Int Opzione(SANE_Handle h, const char *nome)
{
    // Option 0 is SANE's count of options, so the search starts at 1; a null descriptor marks the
    // end of the list.
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(h, i);
        if (!d)
            return -1;
        if (d->name && std::strcmp(d->name, nome) == 0 && SANE_OPTION_IS_ACTIVE(d->cap)
            && SANE_OPTION_IS_SETTABLE(d->cap))
            return i;
    }
}

void ImpostaRisoluzione(SANE_Handle h, SANE_Int opzione, int dpi)
{
    const SANE_Option_Descriptor *d = sane_get_option_descriptor(h, opzione);
    // SANE's fixed type keeps 16 bits for the fraction: 300 dpi is sent as 300 x 65536 = 19660800.
    // Other types take the plain number.
    SANE_Word valore = d->type == SANE_TYPE_FIXED ? SANE_FIX(dpi) : dpi;
    SANE_Int info = 0;
    // A refusal is only logged, and the scan goes on at the resolution the device has.
    if (const SANE_Status s = sane_control_option(h, opzione, SANE_ACTION_SET_VALUE, &valore, &info);
        s != SANE_STATUS_GOOD)
        qCWarning(registroStrumenti).noquote() << "resolution" << d->name << dpi << "refused:" << Testo(s);
}

void ImpostaRisoluzioni(SANE_Handle h, int dpiX, int dpiY)
{
    const SANE_Int x = Opzione(h, SANE_NAME_SCAN_X_RESOLUTION);
    const SANE_Int y = Opzione(h, SANE_NAME_SCAN_Y_RESOLUTION);
    // The separate options are used only if both exist. With the single option, 200 and 100 dpi
    // scan at 200 both ways, because dpiY is then not used.
    if (x > 0 && y > 0) {
        if (dpiX > 0)
            ImpostaRisoluzione(h, x, dpiX);
        if (dpiY > 0)
            ImpostaRisoluzione(h, y, dpiY);
    } else if (const SANE_Int r = Opzione(h, SANE_NAME_SCAN_RESOLUTION); r > 0 && dpiX > 0) {
        ImpostaRisoluzione(h, r, dpiX);
    }
}

// Whether the device's source is a document feeder, which gives one image per sheet.
bool Alimentatore(SANE_Handle h)
{
    const SANE_Int i = Opzione(h, SANE_NAME_SCAN_SOURCE);
    // Any doubt about the source answers false, so the scan stops after one page.
    if (i < 0)
        return false;
    const SANE_Option_Descriptor *d = sane_get_option_descriptor(h, i);
    if (d->type != SANE_TYPE_STRING || d->size <= 0)
        return false;
    // SANE gives the size of a string option with its closing NUL, so the buffer holds the longest
    // value and is read up to that NUL.
    QByteArray valore(d->size, '\0');
    if (sane_control_option(h, i, SANE_ACTION_GET_VALUE, valore.data(), nullptr) != SANE_STATUS_GOOD)
        return false;
    // Lower case makes "ADF Duplex" and "Document Feeder" match alike, while "Flatbed" does not.
    const QString sorgente = QString::fromLocal8Bit(valore.constData()).toLower();
    return sorgente.contains(u"adf"_qs) || sorgente.contains(u"feeder"_qs);
}

// The picture of one frame's bytes; null for a format this reader does not take.
QImage Immagine(const SANE_Parameters &p, const QByteArray &dati, const QByteArray *canali)
{
    const int larghezza = p.pixels_per_line;
    const int riga = p.bytes_per_line;
    // Rows are counted from the bytes received, since SANE may not know the height beforehand. An
    // incomplete last line is dropped: 1050 bytes at 100 per line give 10 rows.
    const int righe = riga > 0 ? int(dati.size() / riga) : 0;
    if (larghezza <= 0 || righe <= 0)
        return {};
    // char may be signed; without the cast a sample of 200 could turn negative.
    const auto byte = [](const QByteArray &d, qsizetype i) { return static_cast<uchar>(d[i]); };
    if (p.format == SANE_FRAME_GRAY) {
        QImage img(larghezza, righe, QImage::Format_Grayscale8);
        for (int y = 0; y < righe; ++y) {
            uchar *out = img.scanLine(y);
            const qsizetype base = qsizetype(y) * riga;
            for (int x = 0; x < larghezza; ++x) {
                // Eight pixels share a byte, the leftmost in the highest bit: x = 10 reads byte 1
                // shifted right by 5.
                if (p.depth == 1)
                    out[x] = (byte(dati, base + x / 8) >> (7 - x % 8)) & 1 ? 0 : 255; // 1 is black
                else if (p.depth == 16)
                    out[x] = byte(dati, base + 2 * x + (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 1 : 0));
                else
                    out[x] = byte(dati, base + x);
            }
        }
        return img;
    }
    // Colour is taken at 8 bits per sample only; the null picture makes LeggiImmagine report
    // SANE_STATUS_UNSUPPORTED.
    if (p.depth != 8)
        return {};
    QImage img(larghezza, righe, QImage::Format_RGB32);
    for (int y = 0; y < righe; ++y) {
        auto *out = reinterpret_cast<QRgb *>(img.scanLine(y));
        const qsizetype base = qsizetype(y) * riga;
        for (int x = 0; x < larghezza; ++x) {
            if (canali) // three frames, one colour each
                out[x] = qRgb(byte(canali[0], base + x), byte(canali[1], base + x), byte(canali[2], base + x));
            else
                out[x] = qRgb(byte(dati, base + 3 * x), byte(dati, base + 3 * x + 1), byte(dati, base + 3 * x + 2));
        }
    }
    return img;
}

// Reads one image, of one frame or of a frame per colour.
SANE_Status LeggiImmagine(SANE_Handle h, QImage &immagine)
{
    // The caller must already have started the first frame with sane_start.
    QByteArray canali[3];
    SANE_Parameters p{};
    for (;;) {
        // Asked again for each frame, because the format and last_frame can differ from one to the
        // next.
        if (const SANE_Status s = sane_get_parameters(h, &p); s != SANE_STATUS_GOOD)
            return s;
        QByteArray dati;
        SANE_Byte blocco[64 * 1024];
        for (;;) {
            SANE_Int letti = 0;
            const SANE_Status s = sane_read(h, blocco, sizeof blocco, &letti);
            // End of file closes one frame and is not an error.
            if (s == SANE_STATUS_EOF)
                break;
            if (s != SANE_STATUS_GOOD)
                return s;
            dati.append(reinterpret_cast<const char *>(blocco), letti);
        }
        // Red, green and blue are consecutive values in SANE, so the difference gives index 0, 1
        // or 2 in whatever order the frames arrive.
        if (p.format == SANE_FRAME_RED || p.format == SANE_FRAME_GREEN || p.format == SANE_FRAME_BLUE)
            canali[p.format - SANE_FRAME_RED] = dati;
        else
            immagine = Immagine(p, dati, nullptr);
        if (p.last_frame)
            break;
        // Each further frame of the same picture needs its own start.
        if (const SANE_Status s = sane_start(h); s != SANE_STATUS_GOOD)
            return s;
    }
    // The colours can be joined only after the last frame; p still describes that frame, and its
    // line width serves all three.
    if (p.format == SANE_FRAME_RED || p.format == SANE_FRAME_GREEN || p.format == SANE_FRAME_BLUE) {
        p.format = SANE_FRAME_RGB;
        immagine = Immagine(p, canali[0], canali);
    }
    return immagine.isNull() ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

} // namespace

EsitoAcquisizione AcquisisciSane(const QString &nome, int dpiX, int dpiY)
{
    EsitoAcquisizione esito;
    SessioneSane sane;
    if (sane.Stato() != SANE_STATUS_GOOD) {
        esito.errore = u"Impossibile avviare SANE per lo scanner \"%1\": %2"_qs.arg(nome, Testo(sane.Stato()));
        return esito;
    }
    const SANE_Device **dispositivi = nullptr;
    QByteArray dispositivo;
    // Names are compared in the converted form ElencoScanner shows, but the device's own bytes are
    // kept, so sane_open gets exactly what SANE listed.
    if (sane_get_devices(&dispositivi, SANE_TRUE) == SANE_STATUS_GOOD)
        for (const SANE_Device **d = dispositivi; d && *d && dispositivo.isEmpty(); ++d)
            if (QString::fromLocal8Bit((*d)->name).compare(nome, Qt::CaseInsensitive) == 0)
                dispositivo = (*d)->name;
    if (dispositivo.isEmpty()) {
        esito.errore = u"Lo scanner \"%1\" non è installato su questo computer."_qs.arg(nome);
        return esito;
    }
    if (const SANE_Status s = sane_open(dispositivo.constData(), &sane.Handle()); s != SANE_STATUS_GOOD) {
        // Keeps the destructor from cancelling and closing a device that was never opened.
        sane.Handle() = nullptr;
        esito.errore = u"Impossibile aprire lo scanner \"%1\": %2"_qs.arg(nome, Testo(s));
        return esito;
    }
    SANE_Handle h = sane.Handle();
    // Must come before sane_start, since options govern the scan that follows.
    ImpostaRisoluzioni(h, dpiX, dpiY);
    const bool alimentatore = Alimentatore(h);
    for (;;) {
        const SANE_Status avvio = sane_start(h);
        // A feeder run out of sheets ends the scan.
        if (avvio == SANE_STATUS_NO_DOCS && !esito.pagine.isEmpty())
            break;
        QImage immagine;
        const SANE_Status s = avvio == SANE_STATUS_GOOD ? LeggiImmagine(h, immagine) : avvio;
        // Pages already read stay in the result: a jam on the fourth sheet returns three pages
        // with ok false. An empty feeder at the first sheet also ends here, as an error.
        if (s != SANE_STATUS_GOOD) {
            esito.errore = u"Errore di scansione sullo scanner \"%1\": %2"_qs.arg(nome, Testo(s));
            break;
        }
        esito.pagine.append(immagine);
        if (!alimentatore)
            break;
    }
    esito.ok = esito.errore.isEmpty();
    return esito;
}

} // namespace vorkan::instruments
