/*
 * Passes a document through a folder shared with the signing device and brings it back.
 * ScriviUltimoFile writes a small XML descriptor saying which file was left and who owns it, and
 * remembers the same data in memory. CaricaUltimoFile reads the descriptor, finds the owner's
 * folder through the database, copies the document there, logs the upload and then clears the
 * shared folder. Since the descriptor may have changed in between, it is checked again on reading
 * and compared with the remembered one.
 */
#include "core/documents/ultimofile.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/base/notificatore.h"
#include "core/base/testoxml.h"
#include "core/db/giornale.h"
#include "core/db/nomi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/registro.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"

#include <pugixml.hpp>

#include <optional>

namespace vorkan::core {

namespace {

const QString kNomeDescrittore = u"ultimofile.xml"_qs;

// The kind is kept as the descriptor's text and not as the enum, so what was written and what is
// read back compare member by member.
struct UltimoFile {
    QString nomeFile;
    QString tipologia;
    qint64 codice = 0;
    bool operator==(const UltimoFile &) const = default;
};

// What this workstation last left in the shared folder.
std::optional<UltimoFile> g_ultimoScritto;

// A bare name, so that the descriptor cannot reach outside the shared folder.
bool IsNomeSemplice(const QString &nome)
{
    // Both separators are refused whatever the platform: "a.pdf" passes, while "../a.pdf" and
    // "/etc/passwd" fail on the slash.
    return !nome.isEmpty() && nome != u"."_qs && nome != u".."_qs && !nome.contains(u'/') && !nome.contains(u'\\')
        && !nome.contains(QChar(0));
}

std::string Utf8(const QString &s) { return s.toStdString(); }
// pugixml gives an empty string for a missing node, so an absent element reads as empty text and
// needs no check of its own.
QString Testo(const pugi::xml_node &n) { return QString::fromUtf8(n.child_value()); }

// Gives nothing for an unreadable file, broken XML, another root element, a code that is not a
// number or a name that is not bare. The kind is not checked here: an unknown one finds no owner
// later, in CartellaProprietario.
std::optional<UltimoFile> LeggiDescrittore(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray dati = f.readAll();
    pugi::xml_document doc;
    if (!doc.load_buffer(dati.constData(), size_t(dati.size())))
        return std::nullopt;
    const pugi::xml_node radice = doc.child("UltimoFileCreato");
    if (!radice)
        return std::nullopt;
    UltimoFile u{Testo(radice.child("NomeFile")).trimmed(), Testo(radice.child("Tipologia")).trimmed(), 0};
    bool ok = false;
    // An empty text does not convert either, so a missing Codice is refused instead of being read
    // as 0.
    u.codice = Testo(radice.child("Codice")).trimmed().toLongLong(&ok);
    if (!ok || !IsNomeSemplice(u.nomeFile))
        return std::nullopt;
    return u;
}

// The owner's folder; empty when the owner is not found or no folder results.
QString CartellaProprietario(const UltimoFile &u, Database *db)
{
    // Zero means "not found" for both codes; an unknown kind leaves both at zero and ends in an
    // empty path.
    qint64 azienda = 0;
    qint64 dipendente = 0;
    // The positions in TipologieUltimoFile match the enum values that ScriviUltimoFile uses as
    // index: 1 takes the code as a company, 2 as an employee, 3 as a visit.
    if (u.tipologia == QString::fromUtf16(TipologieUltimoFile[1].Valore)) {
        // The name is looked up only to learn whether the company exists.
        azienda = GetNomeAzienda(u.codice, db).isEmpty() ? 0 : u.codice;
    } else if (u.tipologia == QString::fromUtf16(TipologieUltimoFile[2].Valore)) {
        dipendente = u.codice;
        azienda = GetAziendaDipendente(u.codice, db);
    } else if (u.tipologia == QString::fromUtf16(TipologieUltimoFile[3].Valore)) {
        // A visit is resolved in two steps: visit 100 gives employee 10, and employee 10 gives
        // company 1. The company is taken from the employee, not from the visit.
        const AziendaDipendente v = GetAziendaDipendenteVisita(u.codice, db);
        dipendente = v.codiceDipendente;
        azienda = v.codiceDipendente ? GetAziendaDipendente(v.codiceDipendente, db) : 0;
    }
    if (azienda == 0)
        return {};
    // Exactly one of the two flags is true: the company's folder when there is no employee,
    // otherwise the employee's.
    const EsitoPercorso e = GeneraPercorsoDocumenti(dipendente == 0, dipendente != 0, azienda, dipendente, db);
    if (!e.ok)
        qCWarning(registroDocumenti).noquote() << "no folder for the uploaded file:" << e.errore;
    return e.ok ? e.percorso : QString();
}

} // namespace

bool ScriviUltimoFile(const QString &nomeFile, TipologiaUltimoFile tipologia, qint64 codice, const QString &cartella)
{
    const int indice = int(tipologia);
    // Index 0 is refused as well, so a descriptor is written only for a kind that has an entry
    // from 1 on. The name obeys the same rule as on reading, otherwise the load would reject it.
    if (!IsNomeSemplice(nomeFile) || indice < 1 || indice >= int(TipologieUltimoFile.size()))
        return false;
    const UltimoFile u{nomeFile, QString::fromUtf16(TipologieUltimoFile[size_t(indice)].Valore), codice};
    pugi::xml_document doc;
    pugi::xml_node dichiarazione = doc.append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    dichiarazione.append_attribute("encoding") = "UTF-8";
    pugi::xml_node radice = doc.append_child("UltimoFileCreato");
    radice.append_child("NomeFile").text().set(Utf8(SenzaCaratteriNonXml(u.nomeFile)).c_str());
    radice.append_child("Tipologia").text().set(Utf8(u.tipologia).c_str());
    radice.append_child("Codice").text().set(static_cast<long long>(codice));
    const QString file = AggiungiBackslash(cartella) + kNomeDescrittore;
    if (const Esito e = SalvaDocumentoXml(doc, file); !e) {
        qCWarning(registroDocumenti).noquote() << "not written:" << file << e.messaggio;
        return false;
    }
    // Set only after the file was saved, so a failed write leaves the earlier remembered document
    // in force.
    g_ultimoScritto = u;
    return true;
}

// Returns true only when the document was copied. The checks run from the descriptor to the
// document to the owner's folder, and the user is asked only once all three are found, so a load
// that cannot succeed never raises the question.
bool CaricaUltimoFile(Database *db)
{
    try {
        const QString condivisa = AggiungiBackslash(PercorsoDaImpostazione(Personalizzazione(&PersonalizzazioniStudio::GetPATH_WACOM_TER_SER)));
        const QString descrittore = condivisa + kNomeDescrittore;
        if (!QFileInfo(descrittore).isFile()) {
            Errore(u"Il file NON è stato trovato : "_qs + descrittore);
            return false;
        }
        const std::optional<UltimoFile> u = LeggiDescrittore(descrittore);
        if (!u) {
            Errore(u"Il file NON è stato assegnato correttamente all'oggetto ufc xml : "_qs + descrittore);
            return false;
        }
        // Joining the two is possible because LeggiDescrittore lets only bare names through.
        const QString documento = condivisa + u->nomeFile;
        if (!QFileInfo(documento).isFile()) {
            Errore(u"Il file NON è stato trovato : "_qs + u->nomeFile);
            return false;
        }
        const QString cartella = CartellaProprietario(*u, db);
        if (cartella.isEmpty()) {
            Errore(u"Il file NON è stato caricato: NON è stato trovato il percorso dove copiarlo"_qs);
            return false;
        }
        // The shared folder is writable from the client: an owner this workstation did
        // not hand out is taken only when the user confirms it.
        if (g_ultimoScritto != u
            && MostraMessaggio(u"Il file "_qs + u->nomeFile + u" è assegnato a "_qs + u->tipologia + u' '
                                   + QString::number(u->codice)
                                   + u", che non corrisponde all'ultimo documento aperto da questa postazione."
                                     " Caricarlo comunque?"_qs,
                               {mbSi, mbNo}, TipoMessaggio::Domanda)
                != mbSi)
            return false;
        // CopiaFile writes beside the target and renames over it: the target is never
        // deleted first.
        QStringList log;
        if (!CopiaFile(documento, cartella + u->nomeFile, log)) {
            Errore(u"Il file NON è stato caricato: NON è stato possibile copiarlo: "_qs + log.join(u'\n'));
            return false;
        }
        // Logged after the copy succeeded and before the clean-up, so a document that cannot be
        // removed still has its journal row.
        ScriviGiornale(OperazioneGiornale::UploadFile, u"Upload file "_qs + u->nomeFile,
                       u"da "_qs + condivisa + u" a "_qs + cartella, db);
        // The document goes first and the descriptor only after it: if the document stays, its
        // descriptor stays too and still names its owner. This failure is only logged, since the
        // copy is already in place.
        if (QFile::remove(documento))
            QFile::remove(descrittore);
        else
            qCWarning(registroDocumenti).noquote() << "not removed from the shared folder:" << documento;
        // Forgets the document once it is loaded. An empty value differs from any descriptor, so
        // loading one again, or after a restart of the program, asks the user first.
        g_ultimoScritto.reset();
        MostraMessaggio(u"File caricato CORRETTAMENTE: \n\n"_qs + u->nomeFile, {mbOk}, TipoMessaggio::Informazioni);
        return true;
    } catch (const std::exception &e) {
        // Standard exceptions from any step above end as a message and a false result instead of
        // reaching the caller.
        Errore(u"Errore occorso : "_qs + QString::fromUtf8(e.what()));
        return false;
    }
}

} // namespace vorkan::core
