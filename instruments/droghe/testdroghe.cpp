/*
 * Turns one exported drug test into plain value structs. The file is parsed into a local pugixml
 * tree, the root is checked, and small helpers copy texts and attributes into a local result that
 * reaches the caller only at the end. Numbers stay as text; Intero converts one when it is needed.
 */
#include "instruments/droghe/testdroghe.h"

#include "core/files/documentoxml.h"
#include "instruments/filexml.h"

namespace vorkan::instruments {

namespace {

QString Testo(const pugi::xml_node &padre, const char *nome)
{
    return core::TestoNodoXml(padre.child(nome));
}

QString Attributo(const pugi::xml_node &nodo, const char *nome)
{
    return core::ValoreAttributoXml(nodo.attribute(nome));
}

TXMLImageType Immagine(const pugi::xml_node &nodo)
{
    // The order follows the fields of TXMLImageType: MT, ENC, then the node's text, still encoded.
    return {Attributo(nodo, "MT"), Attributo(nodo, "ENC"), core::TestoNodoXml(nodo)};
}

TXMLOperatorIdType Voce(const pugi::xml_node &nodo)
{
    return {Testo(nodo, "Title"), Testo(nodo, "Content")};
}

} // namespace

std::optional<int> Intero(const QString &testo)
{
    bool ok = false;
    const int n = testo.trimmed().toInt(&ok);
    // " 12 " gives 12, while "" and "12,5" give nothing, so an unreadable number cannot pass for a
    // zero.
    return ok ? std::optional<int>(n) : std::nullopt;
}

bool CaricaExportTestDroghe(const QString &file, TXMLExportType &esportazione, QString &errore)
{
    pugi::xml_document doc;
    if (!LeggiFileXml(file, doc, errore))
        return false;
    const pugi::xml_node radice = doc.document_element();
    // The string_view compares the characters, not the pointers, and the case must match.
    if (std::string_view(radice.name()) != "Export") {
        errore = u"Il file \"%1\" non è un'esportazione di DIA Reader: manca l'elemento Export."_qs.arg(file);
        return false;
    }
    // Filled apart from the caller's struct, which therefore keeps its old content on both
    // failures above.
    TXMLExportType e;
    e.NumberCassettes = Testo(radice, "NumberCassettes");
    e.When = Testo(radice, "When");
    e.AppPath = Testo(radice, "AppPath");
    e.DataPath = Testo(radice, "DataPath");
    // A missing element gives a null pugixml node, whose children are null nodes too, so no check
    // is needed before going deeper.
    const pugi::xml_node modulo = radice.child("ReportForm");
    e.ReportForm = {Voce(modulo.child("OperatorId")), Voce(modulo.child("LocationCompany")),
                    Voce(modulo.child("Location"))};
    // child() takes the first Cassette only, whatever NumberCassettes says.
    const pugi::xml_node c = radice.child("Cassette");
    TXMLCassetteType &k = e.Cassette;
    k.Id = Testo(c, "Id");
    k.Name = Testo(c, "Name");
    k.Error = Testo(c, "Error");
    k.SampleId = Testo(c, "SampleId");
    k.LotNo = Testo(c, "LotNo");
    k.NumberAnalytes = Testo(c, "NumberAnalytes");
    k.Comment1 = Testo(c, "Comment1");
    k.Comment2 = Testo(c, "Comment2");
    k.Image = Immagine(c.child("Image"));
    for (const pugi::xml_node a : c.children("Analyte")) {
        TXMLAnalyteType analita;
        analita.Id = Testo(a, "Id");
        analita.Name = Testo(a, "Name");
        const pugi::xml_node ris = a.child("Result");
        // Eight strings set by position: they must stay in the order of TXMLResultType, since a
        // swapped pair would still compile.
        analita.Result = {Attributo(ris, "Status"), Attributo(ris, "ResultQuant"), Attributo(ris, "ResultQual"),
                          Attributo(ris, "Unit"),   Attributo(ris, "Property"),    Attributo(ris, "Test"),
                          Attributo(ris, "Control"), core::TestoNodoXml(ris)};
        analita.Error = Testo(a, "Error");
        analita.Image = Immagine(a.child("Image"));
        k.Analyte.append(std::move(analita));
    }
    esportazione = std::move(e);
    return true;
}

} // namespace vorkan::instruments
