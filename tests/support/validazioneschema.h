#pragma once

// Schema validation of written XML files with libxml2; a test that includes this links
// LibXml2::LibXml2.

#include <QFile>
#include <QString>

#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <string>

namespace vorkan::test {

// The file validated against the schema the parser reads; empty when it validates, else
// libxml2's messages. Takes the parser.
inline std::string ValidaConParser(xmlSchemaParserCtxtPtr parser, const QString &file, int opzioni)
{
    std::string messaggi;
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        return "schema non valido";
    xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        valida,
        [](void *ctx, xmlErrorPtr e) { *static_cast<std::string *>(ctx) += e && e->message ? e->message : "?"; },
        &messaggi);
    const int esito = xmlSchemaValidateFile(valida, QFile::encodeName(file).constData(), opzioni);
    xmlSchemaFreeValidCtxt(valida);
    xmlSchemaFree(schema);
    if (esito != 0 && messaggi.empty())
        messaggi = "esito " + std::to_string(esito);
    return messaggi;
}

// Empty when the file validates, else libxml2's messages.
inline std::string ValidaSchema(const std::string &xsd, const QString &file)
{
    return ValidaConParser(xmlSchemaNewMemParserCtxt(xsd.data(), int(xsd.size())), file, 0);
}

// The same with the schema read from its file, so that its imports of files beside it
// resolve; nothing is fetched from the network.
inline std::string ValidaSchemaFile(const QString &xsd, const QString &file)
{
    xmlExternalEntityLoader precedente = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    std::string messaggi =
        ValidaConParser(xmlSchemaNewParserCtxt(QFile::encodeName(xsd).constData()), file, XML_PARSE_NONET);
    xmlSetExternalEntityLoader(precedente);
    return messaggi;
}

} // namespace vorkan::test
