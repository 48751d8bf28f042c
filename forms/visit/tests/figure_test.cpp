/*
 * Holds the SVG drawings built into the program's resources to a strict form. Difetto parses a
 * drawing and gives the first reason to refuse it, or an empty string. The first test runs it over
 * the files found under :/figure, then renders them with QSvgRenderer and counts the pixels drawn.
 * The second feeds Difetto small inline documents, so that a check which stopped refusing would be
 * noticed.
 */
#include "forms/visit/figuravisita.h"
#include "forms/visit/tests/figurediprova.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QXmlStreamReader>

using namespace vorkan::forms;

namespace {

// What a drawing of a sheet may hold: plain shapes and text, nothing that runs or loads.
const QSet<QString> kElementiAmmessi{u"svg"_qs,      u"g"_qs,      u"path"_qs,   u"line"_qs, u"polyline"_qs,
                                     u"rect"_qs,     u"circle"_qs, u"ellipse"_qs, u"text"_qs};

// Why the file is not a plain drawing; empty when it is.
QString Difetto(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    bool vista = false;
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString nome = r.name().toString();
        if (!kElementiAmmessi.contains(nome))
            return u"element "_qs + nome;
        if (nome == u"svg")
            vista = r.attributes().hasAttribute(u"viewBox"_qs);
        // Namespace declarations are not among attributes(), so the "://" in an xmlns does not
        // count against a drawing. Names are compared without their prefix, which makes xlink:href
        // match "href".
        for (const QXmlStreamAttribute &a : r.attributes()) {
            const QString n = a.name().toString().toLower();
            const QString v = a.value().toString().toLower();
            if (n == u"href" || n.startsWith(u"on") || v.contains(u"url(") || v.contains(u"://"))
                return u"attribute "_qs + a.qualifiedName().toString();
        }
    }
    // atEnd() is also true after a parse error, so broken or empty input leaves the loop and is
    // told apart only here.
    if (r.hasError())
        return r.errorString();
    return vista ? QString() : u"no viewBox"_qs;
}

} // namespace

TEST(FigureVisita, EveryDrawingLoadsHasAViewBoxDrawsAndHoldsOnlyPlainShapes)
{
    const QStringList attesi{
        u"arti_superiori_corpo.svg"_qs,        u"arti_superiori_gomiti.svg"_qs,     u"arti_superiori_mani_notturne.svg"_qs,
        u"arti_superiori_mani_polso.svg"_qs,   u"arti_superiori_spalle.svg"_qs,     u"rachide_dorso_curvo.svg"_qs,
        u"rachide_ileopsoas.svg"_qs,           u"rachide_lasegue.svg"_qs,           u"rachide_retrazioni_spinali.svg"_qs,
        u"rachide_ritmo_lombo_pelvico.svg"_qs, u"rachide_wasserman.svg"_qs,         u"visiotest_campo_visivo.svg"_qs,
        u"visiotest_intermedio.svg"_qs,        u"visiotest_lontano.svg"_qs,         u"visiotest_vicino.svg"_qs};
    // Read from the folder rather than from the list above, so a drawing added later is checked
    // too; a missing folder fails on the expected names.
    const QStringList presenti = QDir(u":/figure"_qs).entryList({u"*.svg"_qs}, QDir::Files, QDir::Name);
    for (const QString &nome : attesi)
        EXPECT_TRUE(presenti.contains(nome)) << nome.toStdString();

    for (const QString &nome : presenti) {
        SCOPED_TRACE(nome.toStdString());
        QFile file(PercorsoFigura(nome));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(Difetto(file.readAll()), QString());

        QSvgRenderer disegno(PercorsoFigura(nome));
        ASSERT_TRUE(disegno.isValid());
        ASSERT_FALSE(disegno.viewBoxF().isEmpty());
        // One pixel per viewBox unit. The white fill matters because Tratti counts whatever is not
        // white: a drawing that renders nothing gives 0.
        QImage immagine(disegno.viewBox().size(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        {
            // The inner scope ends the painting before the image is read.
            QPainter p(&immagine);
            disegno.render(&p);
        }
        EXPECT_GT(vorkan::test::Tratti(immagine), 100);
    }
}

TEST(FigureVisita, DifettoRefusesWhatRunsOrLoads)
{
    // The flag tells whether Difetto must accept the text. The second case differs from the
    // accepted one only by its missing viewBox.
    const std::pair<const char *, bool> casi[] = {
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect x="1" y="1" width="2" height="2"/></svg>)s", true},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg"><rect x="1" y="1" width="2" height="2"/></svg>)s", false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><script>alert(1)</script></svg>)s", false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 10 10"><image xlink:href="a.png"/></svg>)s", false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" onload="x()"><g/></svg>)s", false},
        {R"s(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect fill="url(#a)"/></svg>)s", false},
    };
    for (const auto &[xml, buono] : casi)
        EXPECT_EQ(Difetto(xml).isEmpty(), buono) << xml;
}
