/*
 * Validates invoice text in memory against a schema file with libxml2. The schema is parsed first,
 * then the text, and PrimoMessaggio receives the errors of both schema steps. The entity loader is
 * a libxml2 global, so it is replaced for the length of the call and put back before the single
 * return.
 */
#include "billing/schemafatturapa.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

namespace vorkan::billing {

namespace {

// Keeps the first message only: the one the user can act on.
void PrimoMessaggio(void *contesto, xmlErrorPtr e)
{
    auto *messaggio = static_cast<QString *>(contesto);
    if (messaggio->isEmpty() && e && e->message)
        *messaggio = QString::fromUtf8(e->message).trimmed();
}

} // namespace

bool ValidaFatturaPA(const QString &schema, const QByteArray &testo, QString &errore)
{
    errore.clear();
    const xmlExternalEntityLoader precedente = xmlGetExternalEntityLoader();
    xmlSetExternalEntityLoader(xmlNoNetExternalEntityLoader);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(QFile::encodeName(schema).constData());
    // Schema errors go to a separate string, so that `errore` stays empty when the schema cannot
    // be loaded and the caller can tell that from an invalid invoice.
    QString ignorato;
    if (parser)
        xmlSchemaSetParserStructuredErrors(parser, &PrimoMessaggio, &ignorato);
    xmlSchemaPtr xsd = parser ? xmlSchemaParse(parser) : nullptr;
    if (parser)
        xmlSchemaFreeParserCtxt(parser);
    bool valido = false;
    if (xsd) {
        xmlSchemaValidCtxtPtr valida = xmlSchemaNewValidCtxt(xsd);
        xmlSchemaSetValidStructuredErrors(valida, &PrimoMessaggio, &errore);
        xmlDocPtr doc = xmlReadMemory(testo.constData(), int(testo.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        if (doc) {
            valido = xmlSchemaValidateDoc(valida, doc) == 0;
            xmlFreeDoc(doc);
        } else {
            errore = u"testo XML non leggibile"_qs;
        }
        if (!valido && errore.isEmpty())
            errore = u"esito della validazione negativo"_qs;
        // The validation context refers to the schema, so it is freed first.
        xmlSchemaFreeValidCtxt(valida);
        xmlSchemaFree(xsd);
    }
    xmlSetExternalEntityLoader(precedente);
    return valido;
}

} // namespace vorkan::billing
