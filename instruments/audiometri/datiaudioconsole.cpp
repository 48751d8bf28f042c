/*
 * Builds AudioConsole's request and reads its result, both as one DATA document. A request starts
 * from an empty root, gets its elements one by one and is serialised and encoded at the end. A
 * result is loaded, its root name checked, and its thresholds fetched by element names composed
 * from a series and a frequency.
 */
#include "instruments/audiometri/datiaudioconsole.h"

#include "core/base/cp1252.h"
#include "core/files/documentoxml.h"
#include "instruments/filexml.h"

#include <QByteArray>
#include <QRegularExpression>

#include <string_view>

namespace vorkan::instruments {

namespace {

// The series of the page's edits, in their order, and the frequencies read.
constexpr const char *kSerieData[] = {"AIR_R", "AIR_L", "BONE_R", "BONE_L"};
// Series and frequency order together fix each threshold's position: series index times 8 plus
// frequency index, so BONE_R at 1000 Hz is 2 * 8 + 2 = 18.
constexpr int kFrequenzeData[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

// A whole number as AudioConsole writes it: optional sign and digits only.
bool IsSogliaIntera(const QString &testo)
{
    // "-10" and "+5" pass; "10.5" and an empty text do not.
    static const QRegularExpression intero(u"^[+-]?[0-9]+$"_qs);
    return intero.match(testo).hasMatch();
}

} // namespace

pugi::xml_node TXMLDATAType::Figlio(pugi::xml_node padre, const char *nome)
{
    // Reusing an existing child keeps repeated calls from adding duplicates. The node is a handle
    // into the document, so even the const accessors can add elements.
    pugi::xml_node n = padre.child(nome);
    return n ? n : padre.append_child(nome);
}

QString TXMLDATAType::Valore(const pugi::xml_node &padre, const char *nome)
{
    return core::TestoNodoXml(padre.child(nome));
}

void TXMLDATAType::Imposta(pugi::xml_node padre, const char *nome, const QString &valore)
{
    pugi::xml_node n = Figlio(padre, nome);
    // Only the content is removed; the element itself stays in the file, empty.
    if (valore.isEmpty())
        n.remove_children();
    else
        n.text().set(valore.toUtf8().constData());
}

QString TXMLDATAType::Testo() const
{
    return QString::fromUtf8(core::SerializzaXml(DATA(), "", pugi::format_raw));
}

std::unique_ptr<TXMLDATAType> NuoviDatiAudioConsole()
{
    auto dati = std::make_unique<TXMLDATAType>();
    dati->m_doc.append_child("DATA");
    return dati;
}

std::unique_ptr<TXMLDATAType> CaricaDatiAudioConsole(const QString &file, QString &errore)
{
    auto dati = std::make_unique<TXMLDATAType>();
    if (!LeggiFileXml(file, dati->m_doc, errore))
        return nullptr;
    // Compared as string_view because comparing the char pointers would compare addresses.
    if (std::string_view(dati->DATA().name()) != "DATA") {
        errore = u"Il file \"%1\" non è un file di AudioConsole: manca l'elemento DATA."_qs.arg(file);
        return nullptr;
    }
    return dati;
}

QByteArray RichiestaAudioConsole(const PazienteAudioConsole &p)
{
    const std::unique_ptr<TXMLDATAType> dati = NuoviDatiAudioConsole();
    TXMLDATAType::Imposta(dati->DATA(), "ACTION", u"CREATE"_qs);
    TXMLDATAType::Imposta(dati->DATA(), "TEST", u"AUDIOGRAM"_qs);
    const pugi::xml_node paziente = dati->PATIENT();
    // Employee 125 is sent as "VRKN125".
    TXMLDATAType::Imposta(paziente, "ID", u"VRKN"_qs + QString::number(p.codice));
    TXMLDATAType::Imposta(paziente, "FIRSTNAME", p.nome);
    TXMLDATAType::Imposta(paziente, "LASTNAME", p.cognome);
    // 5 March 1980 is sent as "19800305".
    TXMLDATAType::Imposta(paziente, "DATE_OF_BIRTH", p.nascita.isValid() ? p.nascita.toString(u"yyyyMMdd"_qs) : QString());
    // Codes other than 1 and 2 give an empty element.
    TXMLDATAType::Imposta(paziente, "SEX", p.sesso == 1 ? u"M"_qs : p.sesso == 2 ? u"F"_qs : QString());
    TXMLDATAType::Imposta(paziente, "DEPARTMENT", p.reparto);
    TXMLDATAType::Imposta(paziente, "FIRM_SCHOOL", p.azienda);
    return core::CodificaCp1252(dati->Testo()) + "\r\n";
}

QStringList SoglieAudioConsole(const TXMLDATAType &dati, QStringList &nonValidi)
{
    nonValidi.clear();
    QStringList soglie;
    const pugi::xml_node audiogramma = dati.DATA().child("AUDIOGRAM");
    for (const char *serie : kSerieData)
        for (const int hz : kFrequenzeData) {
            const QByteArray nome = QByteArray(serie) + QByteArray::number(hz);
            const QString testo = TXMLDATAType::Valore(audiogramma, nome.constData()).trimmed();
            if (IsSogliaIntera(testo)) {
                // Passing through a number normalises the text: "+05" becomes "5".
                soglie.append(QString::number(testo.toInt()));
            } else {
                // The empty entry holds the place, so later thresholds do not shift to the wrong
                // edit. A missing element ends here too, since its text is empty.
                soglie.append(QString());
                nonValidi.append(QString::fromLatin1(nome));
            }
        }
    return soglie;
}

} // namespace vorkan::instruments
