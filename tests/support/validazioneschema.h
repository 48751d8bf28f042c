#pragma once

// Schema validation of written XML files with libxml2; a test that includes this links
// LibXml2::LibXml2.

#include <QFile>
#include <QString>

#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <string>

namespace vorkan::test {

// Empty when the file validates, else libxml2's messages.
inline std::string ValidaSchema(const std::string &xsd, const QString &file)
{
    std::string messaggi;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewMemParserCtxt(xsd.data(), int(xsd.size()));
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        return "schema non valido";
    xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        valida,
        [](void *ctx, xmlErrorPtr e) { *static_cast<std::string *>(ctx) += e && e->message ? e->message : "?"; },
        &messaggi);
    const int esito = xmlSchemaValidateFile(valida, QFile::encodeName(file).constData(), 0);
    xmlSchemaFreeValidCtxt(valida);
    xmlSchemaFree(schema);
    if (esito != 0 && messaggi.empty())
        messaggi = "esito " + std::to_string(esito);
    return messaggi;
}

// The same with the schema read from its file, so that its imports of files beside it
// resolve; nothing is fetched from the network.
inline std::string ValidaSchemaFile(const QString &xsd, const QString &file)
{
    std::string messaggi;
    xmlExternalEntityLoader precedente = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(QFile::encodeName(xsd).constData());
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema) {
        xmlSetExternalEntityLoader(precedente);
        return "schema non valido";
    }
    xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(
        valida,
        [](void *ctx, xmlErrorPtr e) { *static_cast<std::string *>(ctx) += e && e->message ? e->message : "?"; },
        &messaggi);
    const int esito = xmlSchemaValidateFile(valida, QFile::encodeName(file).constData(), XML_PARSE_NONET);
    xmlSchemaFreeValidCtxt(valida);
    xmlSchemaFree(schema);
    xmlSetExternalEntityLoader(precedente);
    if (esito != 0 && messaggi.empty())
        messaggi = "esito " + std::to_string(esito);
    return messaggi;
}

} // namespace vorkan::test
