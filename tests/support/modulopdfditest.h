/*
 * Writes a small PDF form and reads it back, so a test can compare field values before and after a
 * filler has worked on it. ScriviModuloPdf turns dotted names into a tree of fields, places a
 * widget on the page for each leaf and hangs the tree on the document's AcroForm. LeggiModuloPdf
 * returns the values by full name, and HaXfa checks the XFA entry alone. qpdf reports a file it
 * cannot open or write by throwing.
 */
#pragma once

// A PDF form for the tests of the form filler: one page whose text fields carry the full
// names given, built with qpdf.

#include <QFile>
#include <QString>
#include <QStringList>

#ifndef POINTERHOLDER_TRANSITION
// Must come before the first qpdf header, which reads it; the guard keeps a value already set by
// the build.
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <map>
#include <string>

namespace vorkan::test {

// Each name "a[0].b[0].c[0]" is a field per part, the last one a text widget holding
// iniziale; casella, when given, is a check box (off) at the top level. The form carries an
// XFA entry, as the official forms do.
inline void ScriviModuloPdf(const QString &file, const QStringList &nomi, const QString &casella = {},
                            const QString &iniziale = u"x"_qs)
{
    QPDF q;
    q.emptyPDF();
    QPDFPageDocumentHelper pagine(q);
    pagine.addPage(QPDFPageObjectHelper(q.makeIndirectObject(QPDFObjectHandle::parse(
                       "<< /Type /Page /MediaBox [0 0 612 792] /Resources << >> >>"))),
                   false);
    QPDFObjectHandle pagina = pagine.getAllPages().at(0).getObjectHandle();
    QPDFObjectHandle annotazioni = QPDFObjectHandle::newArray();
    QPDFObjectHandle campi = QPDFObjectHandle::newArray();
    // Fields made so far by dotted prefix, so names with a common start share their ancestors:
    // after "a[0].b[0].c[0]", the name "a[0].b[0].d[0]" finds "a[0].b[0]" here and only adds d[0]
    // under it. A name given twice adds nothing the second time.
    std::map<std::string, QPDFObjectHandle> perPrefisso;
    int riga = 0;
    // Makes the field dictionary serve as its own widget annotation. The field is an indirect
    // object, so the field tree and the page's /Annots refer to the same one.
    const auto widget = [&](QPDFObjectHandle campo) {
        // Rows are 6 points high and go down the page: row 0 has y = 770, row 119 has y = 56, and
        // row 120 starts again at 770, over the first. The wrap keeps any number of fields on the
        // page.
        const int y = 770 - 6 * (riga++ % 120);
        campo.replaceKey("/Type", QPDFObjectHandle::newName("/Annot"));
        campo.replaceKey("/Subtype", QPDFObjectHandle::newName("/Widget"));
        campo.replaceKey("/Rect", QPDFObjectHandle::parse("[20 " + std::to_string(y) + " 580 " +
                                                          std::to_string(y + 6) + "]"));
        campo.replaceKey("/P", pagina);
        annotazioni.appendItem(campo);
    };
    for (const QString &nome : nomi) {
        const QStringList parti = nome.split(u'.');
        QPDFObjectHandle genitore;
        std::string prefisso;
        for (qsizetype i = 0; i < parti.size(); ++i) {
            prefisso += (i ? "." : "") + parti[i].toStdString();
            auto trovato = perPrefisso.find(prefisso);
            if (trovato == perPrefisso.end()) {
                QPDFObjectHandle campo = q.makeIndirectObject(QPDFObjectHandle::newDictionary());
                campo.replaceKey("/T", QPDFObjectHandle::newUnicodeString(parti[i].toStdString()));
                // The first part of a name has no parent yet and goes into the form's /Fields;
                // later parts need both links, /Parent upwards and /Kids downwards, for the full
                // name to be found from either end.
                if (genitore.isInitialized()) {
                    campo.replaceKey("/Parent", genitore);
                    if (!genitore.hasKey("/Kids"))
                        genitore.replaceKey("/Kids", QPDFObjectHandle::newArray());
                    genitore.getKey("/Kids").appendItem(campo);
                } else {
                    campi.appendItem(campo);
                }
                // Only the last part gets a type, a value and a widget; the parts above it just
                // group.
                if (i == parti.size() - 1) {
                    campo.replaceKey("/FT", QPDFObjectHandle::newName("/Tx"));
                    campo.replaceKey("/V", QPDFObjectHandle::newUnicodeString(iniziale.toStdString()));
                    campo.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 5 Tf 0 g"));
                    widget(campo);
                }
                trovato = perPrefisso.emplace(prefisso, campo).first;
            }
            genitore = trovato->second;
        }
    }
    if (!casella.isEmpty()) {
        QPDFObjectHandle box = q.makeIndirectObject(QPDFObjectHandle::parse("<< /FT /Btn /V /Off /AS /Off >>"));
        box.replaceKey("/T", QPDFObjectHandle::newUnicodeString(casella.toStdString()));
        campi.appendItem(box);
        widget(box);
    }
    pagina.replaceKey("/Annots", annotazioni);
    // The /DR resources define the /Helv font that the /DA strings name. The /XFA array is a stub,
    // there for its presence.
    QPDFObjectHandle acroForm = QPDFObjectHandle::parse(
        "<< /DA (/Helv 0 Tf 0 g) /DR << /Font << /Helv << /Type /Font /Subtype /Type1 /BaseFont /Helvetica"
        " /Encoding /WinAnsiEncoding >> >> >> /XFA [(template) (vuoto)] >>");
    acroForm.replaceKey("/Fields", campi);
    q.getRoot().replaceKey("/AcroForm", q.makeIndirectObject(acroForm));
    const QByteArray nome = QFile::encodeName(file);
    QPDFWriter w(q, nome.constData());
    w.write();
}

// The value of each text field of the form by its full name.
inline std::map<QString, QString> LeggiModuloPdf(const QString &file)
{
    QPDF q;
    q.processFile(QFile::encodeName(file).constData());
    std::map<QString, QString> valori;
    // A text field gives its plain string, any other type its value in PDF syntax: a box written
    // by ScriviModuloPdf and left off reads as "/Off", slash included.
    for (QPDFFormFieldObjectHelper campo : QPDFAcroFormDocumentHelper(q).getFormFields())
        valori[QString::fromStdString(campo.getFullyQualifiedName())] =
            campo.getFieldType() == "/Tx" ? QString::fromStdString(campo.getValueAsString())
                                          : QString::fromStdString(campo.getValue().unparse());
    return valori;
}

// Whether the form still has an XFA entry.
inline bool HaXfa(const QString &file)
{
    QPDF q;
    q.processFile(QFile::encodeName(file).constData());
    return q.getRoot().getKey("/AcroForm").hasKey("/XFA");
}

} // namespace vorkan::test
