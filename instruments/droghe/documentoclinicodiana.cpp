/*
 * Loads a clinical document from XML and picks out the patient's name and the rows of the first
 * results table. Elements are matched by local name, so the namespace prefix a file uses does not
 * matter. The root and recordTarget are checked and reported when absent, while a missing deeper
 * step yields a null node and the load goes on. Everything is gathered in a local structure, so a
 * failed load leaves the caller's one as it was.
 */
#include "instruments/droghe/documentoclinicodiana.h"

#include "core/files/documentoxml.h"
#include "instruments/filexml.h"

#include <pugixml.hpp>

#include <string_view>

namespace vorkan::instruments {

namespace {

// An element's name without its namespace prefix.
std::string_view NomeLocale(const pugi::xml_node &n)
{
    // For "hl7:tbody" the colon is at index 3 and four characters go, leaving "tbody". The view
    // points into the parsed document and must not outlive it.
    std::string_view nome = n.name();
    if (const size_t due = nome.find(':'); due != std::string_view::npos)
        nome.remove_prefix(due + 1);
    return nome;
}

// A CDA element by its unprefixed name: the first child of that name.
pugi::xml_node Figlio(const pugi::xml_node &padre, std::string_view nome)
{
    for (pugi::xml_node n = padre.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && NomeLocale(n) == nome)
            return n;
    return {};
}

// Takes the first match at each level. A null node has no children, so a name not found makes the
// remaining steps null too.
pugi::xml_node Percorso(pugi::xml_node n, std::initializer_list<std::string_view> nomi)
{
    for (std::string_view nome : nomi)
        n = Figlio(n, nome);
    return n;
}

QString Testo(const pugi::xml_node &n) { return core::TestoNodoXml(n); }

} // namespace

bool CaricaDocumentoClinico(const QString &file, DocumentoClinicoDiana &documento, QString &errore)
{
    pugi::xml_document doc;
    if (!LeggiFileXml(file, doc, errore))
        return false;
    const pugi::xml_node radice = Figlio(doc, "ClinicalDocument");
    if (!radice) {
        errore = u"Il file \"%1\" non è un documento clinico di Diana: manca l'elemento ClinicalDocument."_qs.arg(file);
        return false;
    }
    const pugi::xml_node destinatario = Figlio(radice, "recordTarget");
    if (!destinatario) {
        errore = u"Il file \"%1\" non è un documento clinico di Diana: manca l'elemento recordTarget."_qs.arg(file);
        return false;
    }
    DocumentoClinicoDiana d;
    const pugi::xml_node nome = Percorso(destinatario, {"patientRole", "patient", "name"});
    d.family = Testo(Figlio(nome, "family"));
    d.given = Testo(Figlio(nome, "given"));
    const pugi::xml_node corpo = Percorso(
        radice, {"component", "structuredBody", "component", "section", "text", "table", "tbody"});
    for (pugi::xml_node tr = corpo.first_child(); tr; tr = tr.next_sibling()) {
        if (tr.type() != pugi::node_element || NomeLocale(tr) != "tr")
            continue;
        QList<pugi::xml_node> celle;
        // Heading rows with a "th" cell and rows with one cell or three are left out by this flag
        // and the count below.
        bool soloTd = true;
        for (pugi::xml_node c = tr.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) {
                soloTd = soloTd && NomeLocale(c) == "td";
                celle.append(c);
            }
        if (soloTd && celle.size() == 2)
            d.righe.append({Testo(celle[0]), Testo(celle[1])});
    }
    documento = std::move(d);
    return true;
}

} // namespace vorkan::instruments
