#pragma once

#include "core/base/esito.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <memory>
#include <vector>

namespace vorkan::documents {

// The deflate level of the packages written: zlib's own default; libzip's (the best
// compression) costs several times the time on a large sheet for a file a few per cent
// smaller.
inline constexpr int kLivelloCompressione = 6;

// Children of an element of an XML part kept outside the part's tree: a large sheet's
// rows, its shared strings. They are written as XML text into the part when it is saved
// (or its bytes asked for) and parsed into the tree only when Xml asks for it.
class TContenutoInFlusso
{
public:
    virtual ~TContenutoInFlusso() = default;
    // The children as UTF-8 XML text, written as pugixml writes the same nodes, appended
    // to xml.
    virtual void Scrivi(QByteArray &xml) const = 0;
};

// An office package (DOCX, XLSX, ODT) held in memory: its parts in archive order, the XML
// parts parsed when first asked for and written back when saved.
class TPacchetto
{
public:
    // Reads the archive; the message names the file.
    core::Esito Carica(const QString &file);
    // Writes every part in order over file through a file beside it (the first part
    // stored when primaNonCompressa, as ODF wants its mimetype).
    core::Esito Salva(const QString &file, bool primaNonCompressa = false);
    QString File() const { return m_file; }

    bool Esiste(const QString &parte) const;
    QStringList Parti() const;
    QByteArray Dati(const QString &parte) const;
    // Replaces a part's bytes, or adds the part at the end.
    void ImpostaDati(const QString &parte, const QByteArray &dati);
    void Rimuovi(const QString &parte);
    // The parsed part; nullptr when it is missing or no well-formed XML.
    pugi::xml_document *Xml(const QString &parte);
    // A new XML part (replacing one of that name) holding just the declaration.
    pugi::xml_document &NuovoXml(const QString &parte);

    // Content appended, outside the tree, to the element elemento (a child of the root
    // element by name; empty: the root itself) of an XML part, after every child the
    // tree holds. A part keeps one such content: one there before goes into the tree
    // first. Xml parses it into the tree and forgets it; replacing or removing the part
    // drops it. False when the part is no XML or lacks the element.
    bool AccodaInFlusso(const QString &parte, const QByteArray &elemento,
                        std::shared_ptr<const TContenutoInFlusso> contenuto);
    // Whether that content is still outside the part's tree.
    bool InFlusso(const QString &parte, const TContenutoInFlusso *contenuto) const;
    // The tree of the part without its content outside the tree: for the code that
    // writes that content, which knows what the tree lacks.
    pugi::xml_document *XmlSenzaFlusso(const QString &parte);

    // "[Content_Types].xml": a Default for an extension, an Override for a part.
    void AggiungiTipoPredefinito(const QString &estensione, const QString &tipo);
    void AggiungiTipoParte(const QString &parte, const QString &tipo);
    // A relationship of parte (its "_rels/<name>.rels"), its new id returned; the target
    // is relative to the part's folder.
    QString AggiungiRelazione(const QString &parte, const QString &tipo, const QString &destinazione);
    // The part a relationship of parte points to, as a package path; empty when missing.
    QString ParteRelazione(const QString &parte, const QString &id);
    static QString FileRelazioni(const QString &parte);
    // The first name of the pattern (with %1 for a number from 1) no part has.
    QString NomeLibero(const QString &modello) const;

private:
    struct Parte {
        QString nome;
        QByteArray dati;
        std::unique_ptr<pugi::xml_document> xml;
        QByteArray elementoFlusso;
        std::shared_ptr<const TContenutoInFlusso> flusso;
    };
    static QByteArray serializza(const Parte &p);
    static bool accoglieFlusso(Parte &p);
    Parte *trova(const QString &parte);
    const Parte *trova(const QString &parte) const;

    std::vector<Parte> m_parti;
    QString m_file;
};

// The text of a node as a QString, and an attribute's.
inline QString Testo(const pugi::xml_node &n) { return QString::fromUtf8(n.text().get()); }
inline QString Attributo(const pugi::xml_node &n, const char *nome) { return QString::fromUtf8(n.attribute(nome).value()); }

} // namespace vorkan::documents
