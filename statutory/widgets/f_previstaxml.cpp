/*
 * Shows an XML file as indented, read-only text. ApriFileXML reads the bytes and TestoIndentato
 * parses and serialises them in memory, so nothing is written to disk. A derived window can
 * rearrange the area returned by Corpo and extend ApriFileXML, which is virtual.
 */
#include "statutory/widgets/f_previstaxml.h"

#include "core/base/notificatore.h"
#include "core/files/documentoxml.h"
#include "statutory/widgets/controlli.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <pugixml.hpp>

namespace vorkan::statutory {

namespace {

using controlli::Nominato;

// The file indented for reading; a file that does not parse is shown as it stands.
QString TestoIndentato(const QByteArray &dati)
{
    // With parse_default pugixml keeps no comments or processing instructions in the tree, so the
    // indented text lacks those of the file.
    pugi::xml_document documento;
    if (!documento.load_buffer(dati.constData(), size_t(dati.size()), pugi::parse_default, pugi::encoding_utf8))
        return QString::fromUtf8(dati);
    return QString::fromUtf8(core::SerializzaXml(documento, "  ", pugi::format_indent));
}

} // namespace

TF_PrevistaXML::TF_PrevistaXML(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_PrevistaXML"_qs);
    setWindowTitle(u"Prevista XML"_qs);
    setStyleSheet(u"QDialog { background: white; }"_qs);
    P_Top = Nominato(new QWidget(this), "P_Top");
    P_Top->setFixedHeight(65);
    PSB_Esci = controlli::Pulsante(u"&Esci"_qs, "PSB_Esci", P_Top);
    PSB_Esci->setFixedSize(64, 63);
    PSB_Esci->setAutoRaise(true);
    PSB_Esci->setCursor(Qt::PointingHandCursor);
    auto *alto = new QHBoxLayout(P_Top);
    alto->setContentsMargins(0, 0, 0, 0);
    alto->addWidget(PSB_Esci);
    alto->addStretch();
    WebBrowser1 = Nominato(new QPlainTextEdit(this), "WebBrowser1");
    WebBrowser1->setReadOnly(true);
    WebBrowser1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Kept as a member for Corpo. It takes the stretch of the outer layout, so the bar stays at
    // its fixed height and the text gets the rest.
    m_corpo = new QVBoxLayout;
    m_corpo->addWidget(WebBrowser1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(P_Top);
    layout->addLayout(m_corpo, 1);
    resize(1000, 700);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

// A folder, or a file that exists but cannot be opened, gets the same message as a missing one. In
// these cases the text shown before stays.
bool TF_PrevistaXML::ApriFileXML(const QString &file)
{
    QFile f(file);
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) {
        core::MostraMessaggio(u"File "_qs + file + u" non trovato."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return false;
    }
    WebBrowser1->setPlainText(TestoIndentato(f.readAll()));
    return true;
}

} // namespace vorkan::statutory
