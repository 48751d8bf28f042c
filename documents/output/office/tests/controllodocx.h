/*
 * Inspects the structure of a DOCX package and offers a ready-made round trip for tests that fill
 * one. Compilato opens a template, lets the caller's function change it, saves it, opens the
 * result in a second object and runs the structural check on that one. The body text and the PDF
 * are then read from the saved result, not from the document that was filled.
 */
#pragma once

#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/office/xmlword.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace vorkan::test {

// What Word checks and LibreOffice forgives: elements in the schema's order, every part
// typed, ids unique, every relationship id used present.
// ogniSegnalibroChiuso: off for a document that LibreOffice wrote from a DOC, whose
// import gives an empty bookmark twice, the first without its end.
inline void ControllaDocx(documents::TDocumentoWord &doc, bool ogniSegnalibroChiuso = true)
{
    using namespace documents;
    TPacchetto &p = doc.Pacchetto();
    pugi::xml_document *tipi = p.Xml(u"[Content_Types].xml"_qs);
    ASSERT_TRUE(tipi);
    // A part has its type either from an Override, by full name, or from a Default, by extension.
    // Extensions are compared in lower case, part names exactly.
    QSet<QString> estensioni;
    QSet<QString> parti;
    for (pugi::xml_node d : tipi->child("Types").children("Default"))
        estensioni.insert(Attributo(d, "Extension").toLower());
    for (pugi::xml_node o : tipi->child("Types").children("Override"))
        parti.insert(Attributo(o, "PartName"));
    for (const QString &parte : p.Parti()) {
        // The list of types does not type itself. The others are looked up with a leading slash:
        // word/document.xml passes as "/word/document.xml" or through the extension "xml".
        if (parte != u"[Content_Types].xml") {
            EXPECT_TRUE(parti.contains(u'/' + parte) || estensioni.contains(QFileInfo(parte).suffix().toLower()))
                << parte.toStdString();
        }
    }

    const std::pair<const char *, const std::vector<const char *> *> sequenze[] = {
        {"w:sectPr", &word::kOrdineSectPr}, {"w:pPr", &word::kOrdinePPr}, {"w:rPr", &word::kOrdineRPr},
        {"w:tcPr", &word::kOrdineTcPr},     {"w:trPr", &word::kOrdineTrPr}};
    // These two sets live outside the loop, so drawing and bookmark ids must be unique across all
    // the text parts together. Relationship ids are collected anew inside it, because they are
    // local to one part.
    QSet<unsigned> disegni;
    QSet<QString> segnalibri;
    for (const QString &parte : doc.PartiTesto()) {
        pugi::xml_document *x = p.Xml(parte);
        for (const auto &[nome, ordine] : sequenze)
            for (pugi::xpath_node n : x->select_nodes((std::string("//") + nome).c_str())) {
                // The highest rank met so far. With ranks 0, 2, 1 the third child fails, and the
                // mark stays at 2 for those that follow. Equal ranks pass, so an element may
                // repeat. A name that is not in the list ranks after the whole list, so a known
                // element behind it fails.
                int ultimo = -1;
                for (pugi::xml_node c : n.node().children()) {
                    int rango = 0;
                    while (size_t(rango) < ordine->size() && std::strcmp((*ordine)[size_t(rango)], c.name()) != 0)
                        ++rango;
                    EXPECT_GE(rango, ultimo) << parte.toStdString() << ": " << c.name() << " out of order in " << nome;
                    ultimo = std::max(ultimo, rango);
                }
            }
        for (pugi::xpath_node n : x->select_nodes("//wp:docPr")) {
            // A missing id reads as 0, so two drawings without one are reported as duplicates.
            const unsigned id = n.node().attribute("id").as_uint();
            EXPECT_FALSE(disegni.contains(id)) << "docPr " << id;
            disegni.insert(id);
        }
        for (pugi::xpath_node n : x->select_nodes("//w:bookmarkStart")) {
            const QString id = Attributo(n.node(), "w:id");
            EXPECT_FALSE(segnalibri.contains(id)) << "bookmark " << id.toStdString();
            segnalibri.insert(id);
            // The end is searched in the same part as the start.
            if (ogniSegnalibroChiuso) {
                EXPECT_TRUE(x->select_node(("//w:bookmarkEnd[@w:id='" + id.toStdString() + "']").c_str()))
                    << "bookmark " << id.toStdString();
            }
        }
        QSet<QString> relazioni;
        // A part may have no relationships file. The set then stays empty, and any r:embed or r:id
        // used in the part fails below.
        if (pugi::xml_document *rels = p.Xml(TPacchetto::FileRelazioni(parte)))
            for (pugi::xml_node r : rels->child("Relationships").children("Relationship")) {
                EXPECT_FALSE(relazioni.contains(Attributo(r, "Id"))) << Attributo(r, "Id").toStdString();
                relazioni.insert(Attributo(r, "Id"));
                // An external target is not a part of the package, so its presence cannot be
                // checked here.
                if (Attributo(r, "TargetMode") != u"External") {
                    EXPECT_TRUE(p.Esiste(p.ParteRelazione(parte, Attributo(r, "Id"))))
                        << Attributo(r, "Target").toStdString();
                }
            }
        for (pugi::xpath_node a : x->select_nodes("//@r:embed | //@r:id"))
            EXPECT_TRUE(relazioni.contains(QString::fromUtf8(a.attribute().value()))) << a.attribute().value();
    }
    // Numbering is optional. The set is new for each XPath, since a w:num and a w:abstractNum may
    // share the same number.
    if (pugi::xml_document *num = p.Xml(u"word/numbering.xml"_qs)) {
        for (const char *xpath : {"//w:num/@w:numId", "//w:abstractNum/@w:abstractNumId"}) {
            QSet<QString> visti;
            for (pugi::xpath_node a : num->select_nodes(xpath)) {
                EXPECT_FALSE(visti.contains(QString::fromUtf8(a.attribute().value()))) << xpath;
                visti.insert(QString::fromUtf8(a.attribute().value()));
            }
        }
    }
}

inline const QString kLettera = kDatiOffice + u"lettera.docx"_qs;

// A filled copy of the letter, saved, read back and checked as Word would check it.
struct Compilato {
    // Runs the whole round trip. A constructor cannot use the ASSERT macros, which return a value
    // expression, so the steps use EXPECT and the later ones still run after a failure; the first
    // message is the one to read.
    explicit Compilato(const std::function<void(documents::TDocumentoWord &)> &riempi, const QString &modello = kLettera,
                       bool ogniSegnalibroChiuso = true)
    {
        // A loaded test machine may take its time over a conversion.
        installazione.ImpostaRoot(installazione.Cartella(), {}, kTempoLibreOffice);
        const core::Esito aperto = doc.Apri(modello);
        EXPECT_TRUE(aperto) << aperto.messaggio.toStdString();
        riempi(doc);
        file = dir.filePath(u"risultato.docx"_qs);
        const core::Esito salvato = doc.Salva(file);
        EXPECT_TRUE(salvato) << salvato.messaggio.toStdString();
        // Read from disk into a separate object, so that the check sees what was saved and not
        // what is still in memory.
        EXPECT_TRUE(letto.Apri(file));
        ControllaDocx(letto, ogniSegnalibroChiuso);
    }
    QString Corpo() { return documents::word::TestoNodo(letto.Corpo()); }
    // Converts again at each call, to the same path in the temporary folder.
    QString Pdf()
    {
        const QString pdf = dir.filePath(u"risultato.pdf"_qs);
        const core::Esito e = documents::ConvertiDocumento(file, pdf);
        EXPECT_TRUE(e) << e.messaggio.toStdString();
        return pdf;
    }
    // Members are destroyed in reverse order: the two documents go before the temporary folder,
    // and the installation last.
    InstallazioneDiProva installazione;
    QTemporaryDir dir;
    documents::TDocumentoWord doc;
    documents::TDocumentoWord letto;
    QString file;
};

} // namespace vorkan::test
