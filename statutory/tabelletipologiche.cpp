/*
 * Loads the disease table from XML into a plain value and looks entries up in it. The loader puts
 * a failure in errore and a skipped entry in avvisi, and the search hands that errore on as its
 * own message, so a caller can load once, search many times and show the text as it comes. The
 * only shared state is the path override, kept for the whole process; the loader does not consult
 * it, since it takes the file as an argument.
 */
#include "statutory/tabelletipologiche.h"

#include "core/base/conversioni_sicure.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <optional>
#include <string_view>

namespace vorkan::statutory {

namespace {

// Empty means no override. A plain global without a lock: set it before other threads read it.
QString g_percorso;

const QString kNonTrovato =
    u"ATTENZIONE!!! Il file TabelleTipologiche.xml non trovato. E' necessario per identificare le Malattie "
    "Professionali da inviare all'Inail."_qs;
const QString kNonInstanziato = u"ATTENZIONE!!! File TabelleTipologiche.xml non instanziato."_qs;
const QString kMalattiaNonTrovata =
    u"ATTENZIONE!!! La Malattia Professionale non è stata trovata tra quelle previste nell'archivio Inail."_qs;

// A whole number with an optional sign, as the file's integer attributes hold.
std::optional<int> Intero(const pugi::xml_attribute &attributo)
{
    // An empty text, a fraction such as "1.5" and a number beyond int fail toInt and give nullopt;
    // "01" gives 1.
    const QString testo = core::ValoreAttributoXml(attributo).trimmed();
    bool ok = false;
    const int valore = testo.toInt(&ok);
    return ok ? std::optional<int>(valore) : std::nullopt;
}

} // namespace

QString PercorsoTabelleTipologiche()
{
    if (!g_percorso.isEmpty())
        return g_percorso;
    return QDir(core::GetCartellaRoot()).filePath(u"data/TabelleTipologiche.xml"_qs);
}

void ImpostaPercorsoTabelleTipologiche(const QString &file) { g_percorso = file; }

TabelleTipologiche CaricaTabelleTipologiche(const QString &file)
{
    TabelleTipologiche t;
    // A directory of that name fails here too; a file that exists but cannot be opened gets the
    // system's reason below.
    if (!QFileInfo(file).isFile()) {
        // Where the program looks for it, so that the user knows where to put it.
        t.errore = kNonTrovato + u"\r\nCopiare il file TabelleTipologiche.xml fornito dall'INAIL nella cartella "_qs
            + QFileInfo(file).absolutePath() + u'.';
        return t;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        t.errore = kNonTrovato + u" ("_qs + file + u": "_qs + f.errorString() + u')';
        return t;
    }
    const QByteArray contenuto = f.readAll();
    pugi::xml_document documento;
    // No document type: nothing declared in the file is expanded.
    const unsigned opzioni = pugi::parse_default & ~pugi::parse_doctype;
    const pugi::xml_parse_result esito = documento.load_buffer(contenuto.constData(), size_t(contenuto.size()), opzioni,
                                                               pugi::encoding_auto);
    if (!esito) {
        t.errore = file + u": "_qs + QString::fromUtf8(esito.description()) + u" (posizione "_qs
            + QString::number(esito.offset) + u')';
        return t;
    }
    const pugi::xml_node radice = documento.document_element();
    if (std::string_view(radice.name()) != "malattieProfessionali") {
        t.errore = kNonInstanziato;
        return t;
    }
    // Set before the entries are read: a table whose entries are all skipped still counts as
    // loaded, and a search in it ends with the disease not found.
    t.caricata = true;
    int posizione = 0;
    for (const pugi::xml_node m : radice.children("malattia")) {
        // Counted before the check, so that the number in a warning is the element's place among
        // the malattia elements, skipped ones included.
        ++posizione;
        const std::optional<int> agente = Intero(m.attribute("codAgente"));
        const std::optional<int> gruppo = Intero(m.attribute("codGruppo"));
        if (!agente || !gruppo) {
            t.avvisi << file + u": la malattia n. "_qs + QString::number(posizione)
                    + u" ha codAgente o codGruppo non numerico ed è stata ignorata."_qs;
            continue;
        }
        // The values go in by position: agent and group are both int, so swapping them would
        // compile and break the search.
        t.malattie.append({*agente, *gruppo, core::ValoreAttributoXml(m.attribute("codLst")),
                           core::ValoreAttributoXml(m.attribute("codMalattia")),
                           core::ValoreAttributoXml(m.attribute("descAgente")),
                           core::ValoreAttributoXml(m.attribute("descMalattia"))});
    }
    return t;
}

bool CercaMalattiaTabelleTipologiche(const TabelleTipologiche &tabelle, const QString &lista, const QString &gruppo,
                                     const QString &agente, const QString &codice, QString &descrizioneAgente,
                                     QString &descrizioneMalattia, QString &messaggio)
{
    if (!tabelle.caricata) {
        // A default-constructed table has no errore and gets the general message.
        messaggio = tabelle.errore.isEmpty() ? kNonInstanziato : tabelle.errore;
        return false;
    }
    const int numeroAgente = core::ConvertiStringaIntero(agente);
    const int numeroGruppo = core::ConvertiStringaIntero(gruppo);
    for (const MalattiaTabelleTipologiche &m : tabelle.malattie) {
        // List and code must match exactly, case included. The descriptions are set only on a
        // match, messaggio only on a failure.
        if (m.codAgente == numeroAgente && m.codGruppo == numeroGruppo && m.codLst == lista
            && m.codMalattia == codice) {
            descrizioneAgente = m.descAgente;
            descrizioneMalattia = m.descMalattia;
            return true;
        }
    }
    messaggio = kMalattiaNonTrovata;
    return false;
}

} // namespace vorkan::statutory
