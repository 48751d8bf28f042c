#pragma once

// Office files made and read back by the tests of windows that write them at file level;
// a test that includes this links the office layer.

#include "core/documents/ufficio.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/libroexcel.h"
#include "documents/output/office/pacchetto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>

namespace vorkan::test {

// A Word template made from a DOCX (its text left out), one paragraph per bookmark, each
// holding "x"; a ".doc" name is written as Word 97 by LibreOffice.
inline void ScriviModelloConSegnalibri(const QString &base, const QString &file, const QStringList &segnalibri)
{
    documents::TPacchetto p;
    ASSERT_TRUE(p.Carica(base));
    pugi::xml_document *doc = p.Xml(u"word/document.xml"_qs);
    ASSERT_TRUE(doc);
    pugi::xml_node corpo = doc->child("w:document").child("w:body");
    // The letter's own text goes: its paragraphs are the bookmarks'.
    while (corpo.first_child() && std::strcmp(corpo.first_child().name(), "w:sectPr") != 0)
        corpo.remove_child(corpo.first_child());
    int id = 9000;
    for (const QString &nome : segnalibri) {
        pugi::xml_node par = corpo.insert_child_before("w:p", corpo.child("w:sectPr"));
        pugi::xml_node inizio = par.append_child("w:bookmarkStart");
        inizio.append_attribute("w:id") = id;
        inizio.append_attribute("w:name") = nome.toUtf8().constData();
        par.append_child("w:r").append_child("w:t").text().set("x");
        par.append_child("w:bookmarkEnd").append_attribute("w:id") = id++;
    }
    const bool doc97 = file.endsWith(u".doc"_qs, Qt::CaseInsensitive);
    const QString docx = doc97 ? file + u".docx"_qs : file;
    QDir().mkpath(QFileInfo(file).absolutePath());
    const core::Esito salvato = p.Salva(docx);
    ASSERT_TRUE(salvato) << salvato.messaggio.toStdString();
    if (doc97) {
        core::UfficioDocumenti *ufficio = core::GetUfficioDocumenti();
        ASSERT_NE(ufficio, nullptr) << "a .doc needs the office layer installed";
        const core::Esito convertito = ufficio->ConvertiDocumento(docx, file);
        ASSERT_TRUE(convertito) << convertito.messaggio.toStdString() << convertito.dettagli.toStdString();
        QFile::remove(docx);
    }
}

// The text of each paragraph of the document's body, in order: a filled bookmark
// leaves its value in its paragraph.
inline QStringList TestiParagrafi(const QString &file)
{
    documents::TDocumentoWord word;
    EXPECT_TRUE(word.Apri(file)) << file.toStdString();
    QStringList testi;
    for (pugi::xml_node par : word.Corpo().children("w:p")) {
        QString t;
        for (pugi::xpath_node n : par.select_nodes(".//w:t"))
            t += QString::fromUtf8(n.node().child_value());
        testi << t;
    }
    return testi;
}

// The value of the workbook's cell (from 1) as Excel shows it; empty when unreadable.
inline QString LeggiCellaExcel(const QString &file, int riga, int colonna)
{
    documents::TExcel x;
    QString valore;
    if (!x.Create(file) || !x.LeggiCella(riga, colonna, valore))
        return {};
    return valore;
}

// Whether the workbook's cell (from 1) of its first sheet holds a text, not a number or a date.
inline bool CellaTestoExcel(const QString &file, int riga, int colonna)
{
    documents::TPacchetto p;
    if (!p.Carica(file))
        return false;
    documents::excel::TLibroExcel libro(p);
    const pugi::xml_node cella =
        documents::excel::TLibroExcel::Cella(libro.Foglio(libro.ParteFoglio(0)), riga, colonna, false);
    const char *tipo = cella.attribute("t").value();
    return std::strcmp(tipo, "s") == 0 || std::strcmp(tipo, "inlineStr") == 0 || std::strcmp(tipo, "str") == 0;
}

} // namespace vorkan::test
