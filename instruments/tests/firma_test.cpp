/*
 * Drives the signature window with made-up mouse and pen events and checks what it draws, records
 * and returns. Traccia turns a list of points into press, moves and release on the pad, and the
 * other tests build on it, either on a window they create or, through Con, on the one a capture
 * function opens modally. The capture tests compare the two ways of signing: the pad's, which
 * gives a cropped picture with transparent white, and the certificate's, which gives a picture of
 * fixed size and a log. Both must tell a cancelled signature from one that could not be written.
 */
#include "core/files/cartelle.h"
#include "instruments/firma/acquisiscifirma.h"
#include "instruments/firma/f_signform2.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QTabletEvent>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

// Points of the 800 x 480 pad: the signing area and the three buttons along its bottom.
constexpr QPoint kA{100, 100}, kB{300, 200}, kC{500, 150};
// All three lie at height 440, inside the button strip that covers rows 411 to 479, and each is
// well within its own third of the width.
constexpr QPoint kOk{130, 440}, kPulisci{400, 440}, kAnnulla{650, 440};

using Tratto = QList<QPoint>;

QWidget *Pad(QWidget *finestra)
{
    auto *pad = finestra->findChild<QWidget *>(u"I_Firma"_qs);
    EXPECT_NE(pad, nullptr);
    return pad;
}

void Mouse(QWidget *w, QEvent::Type tipo, QPoint p)
{
    // Follows Qt's convention: a move names no button as its cause but reports the left one as
    // held, while a release names the left button and reports none held.
    const Qt::MouseButton pulsante = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(tipo, p, w->mapToGlobal(p), pulsante, premuti, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Owned by the application, so that it goes before the application does.
const QPointingDevice *Penna()
{
    static const QPointingDevice *penna = new QPointingDevice(
        u"penna di prova"_qs, 77, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3, QString(),
        QPointingDeviceUniqueId(), qApp);
    return penna;
}

void Tavoletta(QWidget *w, QEvent::Type tipo, QPoint p)
{
    // A pen that is lifted has no pressure; while it touches, a constant 0.6 is sent.
    const qreal pressione = tipo == QEvent::TabletRelease ? 0.0 : 0.6;
    const Qt::MouseButtons premuti = tipo == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent e(tipo, Penna(), QPointF(p), QPointF(w->mapToGlobal(p)), pressione, 0, 0, 0, 0, 0, Qt::NoModifier,
                   Qt::LeftButton, premuti);
    QApplication::sendEvent(w, &e);
}

// Pen down on the first point, through the others, up on the last, with the mouse or the pen.
void Traccia(QWidget *finestra, const Tratto &t, bool conPenna)
{
    QWidget *pad = Pad(finestra);
    // The last point gets its own press or move and then a release at the same place. A stroke of
    // one point is therefore a click: press and release on kOk. An empty stroke sends nothing.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const bool ultimo = i == t.size() - 1;
        if (conPenna)
            Tavoletta(pad, i == 0 ? QEvent::TabletPress : QEvent::TabletMove, t[i]);
        else
            Mouse(pad, i == 0 ? QEvent::MouseButtonPress : QEvent::MouseMove, t[i]);
        if (ultimo) {
            if (conPenna)
                Tavoletta(pad, QEvent::TabletRelease, t[i]);
            else
                Mouse(pad, QEvent::MouseButtonRelease, t[i]);
        }
    }
}

// The picture of a window on which nothing was drawn, used as the reference for telling whether a
// stroke left ink.
QImage PadVuoto()
{
    TF_SignForm2 f;
    return f.Immagine();
}

struct CasoTratti {
    const char *nome;
    QList<Tratto> tratti;
    bool conCampioni;
    int esito; // the window's result, -1 when it stays open
    bool disegnato;
};

// The parameter chooses the device: true for the pen, false for the mouse. Both must give the same
// results.
class TrattiFirma : public ::testing::TestWithParam<bool>
{ };

// The first point decides what a stroke is. Begun on a button it never draws, even if it crosses
// the signing area, and the button acts only if the stroke also ends on it. OK without recorded
// points leaves the window open. Pulisci discards both points and drawing, while Annulla discards
// the points, closes the window and leaves the drawing in its picture.
TEST_P(TrattiFirma, StrokesDrawRecordAndPressButtonsByWhereTheyBegin)
{
    const CasoTratti casi[] = {
        {"a stroke in the signing area", {{kA, kB, kC}}, true, -1, true},
        {"a stroke from OK across the area", {{kOk, kA, kB, kC}}, false, -1, false},
        {"OK without a signature", {{kOk}}, false, -1, false},
        {"OK after signing", {{kA, kB}, {kOk}}, true, QDialog::Accepted, true},
        {"pressed on OK, lifted in the area", {{kA, kB}, {kOk, kC}}, true, -1, true},
        {"pressed on OK, lifted on Pulisci", {{kA, kB}, {kOk, kPulisci}}, true, -1, true},
        {"Pulisci after signing", {{kA, kB}, {kPulisci}}, false, -1, false},
        {"Annulla after signing", {{kA, kB}, {kAnnulla}}, false, QDialog::Rejected, true},
    };
    const QImage vuoto = PadVuoto();
    for (const CasoTratti &c : casi) {
        SCOPED_TRACE(c.nome);
        TF_SignForm2 f;
        // -1 cannot be mistaken for a result of the dialog, as Rejected is 0 and Accepted is 1.
        int esito = -1;
        QObject::connect(&f, &QDialog::finished, [&](int r) { esito = r; });
        for (const Tratto &t : c.tratti)
            Traccia(&f, t, GetParam());
        EXPECT_EQ(!f.Campioni().isEmpty(), c.conCampioni);
        EXPECT_EQ(esito, c.esito);
        EXPECT_EQ(f.Immagine() != vuoto, c.disegnato);
        // Whatever the stroke did, its state must be back to 0 after the release, ready for the
        // next one.
        EXPECT_EQ(f.StatoTratto(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(MouseEPenna, TrattiFirma, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) { return p.param ? "Penna" : "Mouse"; });

// Six sevenths of 480 are 411.4, so the buttons start at row 411. The corners given to QRect are
// both included: the widths are 267, 267 and 266 pixels, which add up to 800 with no gap or
// overlap.
TEST(FinestraFirma, ButtonsShareTheBottomSeventhOfThePad)
{
    TF_SignForm2 f;
    EXPECT_EQ(Pad(&f)->size(), kSchermoFirma);
    EXPECT_EQ(f.RettangoloPulsante(TF_SignForm2::Ok), QRect(QPoint(0, 411), QPoint(266, 479)));
    EXPECT_EQ(f.RettangoloPulsante(TF_SignForm2::PulsantePulisci), QRect(QPoint(267, 411), QPoint(533, 479)));
    EXPECT_EQ(f.RettangoloPulsante(TF_SignForm2::Annulla), QRect(QPoint(534, 411), QPoint(799, 479)));
    // The last column and first row of OK still belong to it; one row higher is already the
    // signing area.
    EXPECT_EQ(f.PulsanteSotto({266, 411}), TF_SignForm2::Ok);
    EXPECT_EQ(f.PulsanteSotto({266, 410}), TF_SignForm2::Nessuno);
    // A stroke near the edge is cropped inside the pad.
    Traccia(&f, {{2, 3}, {40, 30}}, false);
    // With 5 pixels added on each side, the stroke from (2,3) to (40,30) would reach from (-3,-2)
    // to (45,35). The negative corner is brought back to (0,0).
    EXPECT_EQ(f.AreaFirma(), QRect(QPoint(0, 0), QPoint(45, 35)));
}

// Runs the capture while azione signs on the window once it is shown.
template<class F> auto Con(const std::function<void(QWidget *)> &azione, F cattura)
{
    // The flag is raised before azione runs, so the signature is made once even if the handler is
    // called again. The handler has to outlive cattura, which returns only when the window is
    // closed.
    bool fatto = false;
    auto t = test::QuandoModale([&](QWidget *w) {
        if (fatto || w->objectName() != u"TF_SignForm2"_qs)
            return;
        fatto = true;
        azione(w);
    });
    return cattura();
}

QStringList FileFirma()
{
    return QDir(core::GetCartellaTempWindows()).entryList({u"firma_temporanea*"_qs}, QDir::Files);
}

TEST(AcquisizioneFirmaPad, ThePadWritesTheCroppedSignatureUnderANewNameWithWhiteTransparent)
{
    // Taken before any capture and compared at the end: once the two signatures are removed,
    // neither way of giving up may have left a file.
    const QStringList prima = FileFirma();
    QString percorso, secondo;
    const auto firma = [](QWidget *w) {
        Traccia(w, {kA, kB}, true);
        Traccia(w, {kOk}, true);
    };
    percorso = Con(firma, [] { return AcquisisciFirmaWacom(); }).percorso;
    secondo = Con(firma, [] { return AcquisisciFirmaWacom(); }).percorso;
    ASSERT_FALSE(percorso.isEmpty());
    ASSERT_FALSE(secondo.isEmpty());
    EXPECT_NE(percorso, secondo);
    EXPECT_EQ(QFileInfo(percorso).absolutePath(), QDir(core::GetCartellaTempWindows()).absolutePath());
    const QImage png(percorso, "PNG");
    // The stroke from (100,100) to (300,200) with 5 pixels on every side.
    EXPECT_EQ(png.size(), QSize(211, 111));
    // The bottom left corner is far from the stroke, so it shows the background, which must be
    // transparent.
    EXPECT_EQ(qAlpha(png.pixel(0, png.height() - 1)), 0);
    // The cropped picture starts at (95,95) of the pad, so its pixel (105,55) is the pad's
    // (200,150), the middle of the stroke: it must be opaque and dark.
    const QRgb tratto = png.pixel(105, 55);
    EXPECT_EQ(qAlpha(tratto), 255);
    EXPECT_LT(qGray(tratto), 128);
    QFile::remove(percorso);
    QFile::remove(secondo);

    // Two ways of giving up after a real stroke: the Annulla button and, for the empty entry,
    // closing the window. Both return no path and yet are not failures.
    for (const Tratto &uscita : {Tratto{kAnnulla}, Tratto{}}) {
        const core::FirmaAcquisita annullata = Con(
            [&](QWidget *w) {
                Traccia(w, {kA, kB}, false);
                if (uscita.isEmpty())
                    static_cast<QDialog *>(w)->close();
                else
                    Traccia(w, uscita, false);
            },
            [] { return AcquisisciFirmaWacom(); });
        EXPECT_TRUE(annullata.percorso.isEmpty());
        EXPECT_FALSE(annullata.Fallita());
    }
    EXPECT_EQ(FileFirma(), prima);
}

class AcquisizioneFirmaControllo : public ::testing::Test
{
protected:
    AcquisizioneFirmaControllo()
    {
        archivio.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');\n"
                        "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, STATO, DAT_NAS) "
                        "VALUES (7, 1, 'ROSSI MARIO', 1, '1980-02-01');"_qs);
    }
    test::ArchivioDiTest archivio;
};

// The heading shows the name and the birth date read from the database, 1980-02-01 written as
// 01021980. Unlike the pad's picture, this one is always 200 x 150 with an opaque white
// background, and it carries a text entry in the PNG. Giving up adds two lines to the log, the
// code and its meaning.
TEST_F(AcquisizioneFirmaControllo, TheSignerSignsForTheCertificateAndTheLogTellsTheOutcome)
{
    QString intestazione;
    QStringList log;
    const QString percorso = Con(
        [&](QWidget *w) {
            intestazione = w->findChild<QLabel *>(u"L_Firmatario"_qs)->text();
            Traccia(w, {kA, kB, kC}, false);
            Traccia(w, {kOk}, false);
        },
        [&] { return AcquisisciFirma(nullptr, log, 7, &archivio.db()).percorso; });
    EXPECT_EQ(intestazione, u"ROSSI MARIO 01021980\nFirma per certificato di idoneità"_qs);
    EXPECT_EQ(log, QStringList({u"start"_qs, u"Signature captured successfully"_qs}));
    const QImage png(percorso, "PNG");
    EXPECT_EQ(png.size(), QSize(200, 150));
    EXPECT_EQ(png.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_FALSE(png.text(u"AdditionalData"_qs).isEmpty());
    QFile::remove(percorso);

    log.clear();
    const core::FirmaAcquisita annullata = Con([&](QWidget *w) { Traccia(w, {kAnnulla}, false); },
                                               [&] { return AcquisisciFirma(nullptr, log, 7, &archivio.db()); });
    EXPECT_TRUE(annullata.percorso.isEmpty());
    EXPECT_FALSE(annullata.Fallita());
    EXPECT_EQ(log, QStringList({u"start"_qs, u"Signature capture error res=1"_qs, u"Signature cancelled"_qs}));
}

TEST_F(AcquisizioneFirmaControllo, ASignatureThatCannotBeWrittenIsAFailureNotACancel)
{
    // The private temporary folder cannot be made: the temporary root is a file.
    QTemporaryDir radice;
    const QString file = radice.filePath(u"non-una-cartella"_qs);
    test::InstallazioneDiProva::ScriviFile(file, "x");
    // Qt takes the temporary folder from TMPDIR on Unix, so pointing it to a plain file makes it
    // impossible to create a folder below it. The guard puts the value back on every way out of
    // the test.
    const QByteArray prima = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(file));
    const auto ripristina = qScopeGuard([&] { qputenv("TMPDIR", prima); });
    // One flag chooses both the capture function and the device that signs. In each case the
    // signature is complete and confirmed with OK, so the only thing that can go wrong is the
    // writing.
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "control");
        QStringList log;
        const core::FirmaAcquisita firma = Con(
            [&](QWidget *w) {
                Traccia(w, {kA, kB, kC}, pad);
                Traccia(w, {kOk}, pad);
            },
            [&] { return pad ? AcquisisciFirmaWacom() : AcquisisciFirma(nullptr, log, 7, &archivio.db()); });
        EXPECT_TRUE(firma.Fallita());
        EXPECT_TRUE(firma.percorso.isEmpty());
    }
}

// The first line always repeats the number, the second explains it: 100 gives "Signature capture
// error res=100" and "Signing device error". A code without a text of its own, such as 7, gets the
// generic line.
TEST(AcquisizioneFirmaControlloEsiti, EachErrorCodeHasItsLine)
{
    const struct {
        int codice;
        const char16_t *riga;
    } casi[] = {{1, u"Signature cancelled"},
                {100, u"Signing device error"},
                {101, u"No capture service available"},
                {7, u"Unexpected error code"}};
    for (const auto &c : casi)
        EXPECT_EQ(
            RigheEsitoFirma(c.codice),
            QStringList({u"Signature capture error res="_qs + QString::number(c.codice), QString::fromUtf16(c.riga)}));
}

} // namespace
