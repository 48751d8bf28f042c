#pragma once

// AudioConsole's DATA file, which carries both the request (Patient_Data.xml) and the
// result (Data.xml): its reading and writing, without the window.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <memory>

namespace vorkan::instruments {

// A DATA document: the root DATA with its PATIENT and AUDIOGRAM nodes (AUDIOGRAM with its
// INSTRUMENT), each created empty when first asked for; values are element texts.
class TXMLDATAType
{
public:
    pugi::xml_node DATA() const { return m_doc.document_element(); }
    pugi::xml_node PATIENT() const { return Figlio(DATA(), "PATIENT"); }
    pugi::xml_node AUDIOGRAM() const { return Figlio(DATA(), "AUDIOGRAM"); }
    pugi::xml_node INSTRUMENT() const { return Figlio(AUDIOGRAM(), "INSTRUMENT"); }
    // The text of the child element (empty when it is missing); setting creates it.
    static QString Valore(const pugi::xml_node &padre, const char *nome);
    static void Imposta(pugi::xml_node padre, const char *nome, const QString &valore);
    // The DATA markup on one line, without declaration.
    QString Testo() const;

private:
    friend std::unique_ptr<TXMLDATAType> NuoviDatiAudioConsole();
    friend std::unique_ptr<TXMLDATAType> CaricaDatiAudioConsole(const QString &file, QString &errore);
    static pugi::xml_node Figlio(pugi::xml_node padre, const char *nome);
    pugi::xml_document m_doc;
};

// A new document with an empty DATA root.
std::unique_ptr<TXMLDATAType> NuoviDatiAudioConsole();
// The file read whole; nullptr, with a message naming the file, when it cannot be read, is
// not well-formed or has no DATA root.
std::unique_ptr<TXMLDATAType> CaricaDatiAudioConsole(const QString &file, QString &errore);

// What the request carries of the employee.
struct PazienteAudioConsole {
    int codice = 0;
    QString nome, cognome;
    QDate nascita; // invalid: sent as an empty element
    int sesso = 0;
    QString reparto, azienda;
};
// The bytes of Patient_Data.xml: the DATA markup on one line in Windows-1252, then CRLF.
QByteArray RichiestaAudioConsole(const PazienteAudioConsole &paziente);

// The 32 threshold texts of a result, in the order of the page's threshold edits (air right,
// air left, bone right, bone left, each 250 to 8000 Hz). A value that is not a whole number
// gives an empty text, and its element's name goes to nonValidi.
QStringList SoglieAudioConsole(const TXMLDATAType &dati, QStringList &nonValidi);

} // namespace vorkan::instruments
