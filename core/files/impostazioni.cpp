/*
 * Reads and writes Impostazioni.xml and gives access to the per-user registry of folders.
 * LeggiImpostazioni runs the start-up step, creating or completing the file and setting
 * ModalitaSlave. The later queries call LeggiFileImpostazioni, which parses the file again each
 * time, so they see what was last saved to disk. Changes made through TXMLImpostazioniType stay in
 * memory until Salva.
 */
#include "core/files/impostazioni.h"

#include "core/base/globali.h"
#include "core/base/testoxml.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#include <pugixml.hpp>

namespace vorkan::core {

namespace {

QByteArray Utf8(const QString &s) { return s.toUtf8(); }
QString DaUtf8(const char *s) { return QString::fromUtf8(s); }

// Without a document this gives a null node. pugixml answers lookups on a null node with null
// nodes and empty text, so the readers below need no check of their own.
pugi::xml_node Radice(const std::shared_ptr<pugi::xml_document> &doc)
{
    return doc ? doc->document_element() : pugi::xml_node();
}

// Line and column (from 1) of a byte offset in the parsed text.
std::pair<int, int> RigaColonna(const QByteArray &testo, qsizetype posizione)
{
    posizione = std::clamp<qsizetype>(posizione, 0, testo.size());
    int riga = 1;
    qsizetype inizioRiga = 0;
    for (qsizetype i = 0; i < posizione; ++i) {
        if (testo.at(i) == '\n') {
            ++riga;
            inizioRiga = i + 1;
        }
    }
    return {riga, int(posizione - inizioRiga) + 1};
}

// Empty means the executable's own folder; see GetCartellaProgramma.
QString g_cartellaProgramma;

const QString kPrefissoErrore = u"Errori occorsi nella lettura del file Impostazioni.xml : "_qs;

} // namespace

QString TXMLImpostazioniType::Testo(const QString &nome) const
{
    return DaUtf8(Radice(m_doc).child(Utf8(nome).constData()).text().get());
}

void TXMLImpostazioniType::ImpostaTesto(const QString &nome, const QString &valore)
{
    // On an object that was never loaded or created the value is dropped silently; Salva is what
    // reports the lack of a document.
    pugi::xml_node radice = Radice(m_doc);
    if (!radice)
        return;
    // Held in a local because both the lookup and the append below read its pointer.
    const QByteArray n = Utf8(nome);
    pugi::xml_node figlio = radice.child(n.constData());
    if (!figlio)
        figlio = radice.append_child(n.constData());
    figlio.text().set(Utf8(SenzaCaratteriNonXml(valore)).constData());
}

bool TXMLImpostazioniType::HaFiglio(const QString &nome) const
{
    return bool(Radice(m_doc).child(Utf8(nome).constData()));
}

// Does not look for an existing child, so a second call with the same name adds a second element;
// callers test HaFiglio first when they want only one.
void TXMLImpostazioniType::AggiungiFiglio(const QString &nome)
{
    pugi::xml_node radice = Radice(m_doc);
    if (radice)
        radice.append_child(Utf8(nome).constData());
}

QStringList TXMLImpostazioniType::NomiFigli() const
{
    QStringList nomi;
    for (pugi::xml_node n : Radice(m_doc).children()) {
        // Skips comments and loose text between the elements.
        if (n.type() == pugi::node_element)
            nomi.append(DaUtf8(n.name()));
    }
    return nomi;
}

QString TXMLImpostazioniType::TestoAnnidato(const QString &nome, const QString &figlio) const
{
    return DaUtf8(Radice(m_doc).child(Utf8(nome).constData()).child(Utf8(figlio).constData()).text().get());
}

QList<std::pair<QString, QString>> TXMLImpostazioniType::FigliAnnidati(const QString &nome) const
{
    QList<std::pair<QString, QString>> figli;
    for (pugi::xml_node n : Radice(m_doc).child(Utf8(nome).constData()).children()) {
        if (n.type() == pugi::node_element)
            figli.append({DaUtf8(n.name()), DaUtf8(n.text().get())});
    }
    return figli;
}

// Creates the missing levels on the way down: with an empty root, setting InstallazionePiuDottori
// under Opzioni to "true" first adds Opzioni, then the option inside it, then its text. When
// several elements share a name, the first one is used.
void TXMLImpostazioniType::ImpostaTestoAnnidato(const QString &nome, const QString &figlio, const QString &valore)
{
    pugi::xml_node radice = Radice(m_doc);
    if (!radice)
        return;
    const QByteArray n = Utf8(nome);
    const QByteArray f = Utf8(figlio);
    pugi::xml_node elemento = radice.child(n.constData());
    if (!elemento)
        elemento = radice.append_child(n.constData());
    pugi::xml_node nodo = elemento.child(f.constData());
    if (!nodo)
        nodo = elemento.append_child(f.constData());
    nodo.text().set(Utf8(SenzaCaratteriNonXml(valore)).constData());
}

Esito TXMLImpostazioniType::Salva(const QString &file) const
{
    if (!m_doc)
        return Esito::fallito(u"Documento non inizializzato."_qs);
    return SalvaDocumentoXml(*m_doc, file);
}

Esito CaricaImpostazioniXml(const QString &file, TXMLImpostazioniType &impostazioni)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return Esito::fallito(file + u": "_qs + f.errorString());
    const QByteArray testo = f.readAll();
    // readAll can return part of the data after a read error, so the error state is tested before
    // the text is parsed.
    if (f.error() != QFileDevice::NoError)
        return Esito::fallito(file + u": "_qs + f.errorString());
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r = doc->load_buffer(testo.constData(), size_t(testo.size()));
    if (!r) {
        const auto [riga, colonna] = RigaColonna(testo, qsizetype(r.offset));
        return Esito::fallito(DescrizioneErroreXml(int(r.status)) + u" (riga "_qs + QString::number(riga)
                              + u", colonna "_qs + QString::number(colonna) + u")"_qs);
    }
    // Another file's elements must not switch anything on (a Slave child of another root).
    if (std::strcmp(doc->document_element().name(), "Impostazioni") != 0)
        return Esito::fallito(u"l'elemento radice è \""_qs + DaUtf8(doc->document_element().name())
                              + u"\" invece di \"Impostazioni\""_qs);
    // Assigned only after every check has passed: on failure the caller's object keeps the
    // document it had. Copies made earlier go on sharing the previous document.
    impostazioni.m_doc = std::move(doc);
    return Esito::riuscito();
}

TXMLImpostazioniType NuoveImpostazioniXml()
{
    TXMLImpostazioniType t;
    t.m_doc = std::make_shared<pugi::xml_document>();
    // The declaration is appended first because XML requires it ahead of the root element. Radice
    // still finds the root, as document_element passes over the declaration.
    pugi::xml_node decl = t.m_doc->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    t.m_doc->append_child("Impostazioni");
    return t;
}

QString GetCartellaProgramma()
{
    const QString c = g_cartellaProgramma.isEmpty() ? QCoreApplication::applicationDirPath() : g_cartellaProgramma;
    return AggiungiBackslash(c);
}

void ImpostaCartellaProgramma(const QString &cartella) { g_cartellaProgramma = cartella; }

QString GetCartellaConfigurazione()
{
    return AggiungiBackslash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        + u"Orbeca/Vorkan/"_qs;
}

QString GetPercorsoFileImpostazioni()
{
    // Tested at each call, so a file that appears beside the program takes over from the one in
    // the configuration folder at the next read.
    const QString accanto = GetCartellaProgramma() + u"Impostazioni.xml"_qs;
    if (QFileInfo::exists(accanto))
        return accanto;
    return GetCartellaConfigurazione() + u"Impostazioni.xml"_qs;
}

std::optional<TXMLImpostazioniType> LeggiFileImpostazioni()
{
    const QString file = GetPercorsoFileImpostazioni();
    if (!QFileInfo::exists(file))
        return std::nullopt;
    TXMLImpostazioniType t;
    // The reason for the failure is lost here; LeggiImpostazioni is the call that reports it.
    if (!CaricaImpostazioniXml(file, t))
        return std::nullopt;
    return t;
}

QString GetFileCertificatiPosta()
{
    const std::optional<TXMLImpostazioniType> t = LeggiFileImpostazioni();
    QString file = t ? t->TestoAnnidato(u"Posta"_qs, u"CertificatiCA"_qs).trimmed() : QString();
    return file.replace(u'\\', u'/');
}

std::unique_ptr<QSettings> ApriRegistro()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, u"Orbeca"_qs, u"Vorkan"_qs);
}

namespace {

QString CartellaRegistro(const QString &chiave)
{
    const QString v = PercorsoDaImpostazione(ApriRegistro()->value(chiave).toString());
    // An unset key stays empty and does not turn into a path, because LeggiImpostazioni tests for
    // empty to choose its defaults.
    return v.isEmpty() ? QString() : AggiungiBackslash(v);
}

} // namespace

QString LeggiCartellaRootRegistro() { return CartellaRegistro(u"Dir_Root"_qs); }

QString LeggiCartellaDatabaseRegistro() { return CartellaRegistro(u"Dir_DB"_qs); }

QString GetCartellaPrototipiLocali() { return CartellaRegistro(u"Prototipi/CartellaLocale"_qs); }

Esito LeggiImpostazioni()
{
    const auto fallito = [](const QString &errore) {
        return Esito::fallito(kPrefissoErrore + u"\r\n"_qs + errore, errore);
    };
    const QString file = GetPercorsoFileImpostazioni();
    if (QFileInfo::exists(file)) {
        TXMLImpostazioniType t;
        if (Esito e = CaricaImpostazioniXml(file, t); !e)
            return fallito(e.messaggio);
        // Written back only when the element is missing, so later starts leave the file untouched.
        if (!t.HaFiglio(u"Remote"_qs)) {
            t.AggiungiFiglio(u"Remote"_qs);
            if (Esito e = t.Salva(file); !e)
                return fallito(e.messaggio);
        }
        // Slave is compared without regard to case, unlike Remote in IsInstallazioneRemota. Any
        // failure above returns before this line and leaves ModalitaSlave as it was.
        ModalitaSlave = t.HaFiglio(u"Slave"_qs) && t.GetSlave().toUpper() == u"TRUE"_qs;
        return Esito::riuscito();
    }

    TXMLImpostazioniType t = NuoveImpostazioniXml();
    const QString db = LeggiCartellaDatabaseRegistro();
    // The registry folders win over the defaults. With neither key set and the program in
    // /opt/app/, Database becomes /opt/app/database/ and Root /opt/app/. Remote is not written
    // now; the next start finds the file and adds it.
    t.SetDatabase(db.isEmpty() ? GetCartellaProgramma() + u"database/"_qs : db);
    const QString root = LeggiCartellaRootRegistro();
    t.SetRoot(root.isEmpty() ? GetCartellaProgramma() : root);
    QDir().mkpath(QFileInfo(file).absolutePath()); // a failure shows in the save's error
    if (Esito e = t.Salva(file); !e)
        return fallito(e.messaggio);
    ModalitaSlave = false;
    return Esito::riuscito();
}

bool IsInstallazioneRemota()
{
    const auto t = LeggiFileImpostazioni();
    return t && t->HaFiglio(u"Remote"_qs) && t->GetRemote() == u"True"_qs;
}

bool LeggiOpzioneInstallazione(const QString &nome)
{
    const auto t = LeggiFileImpostazioni();
    // Blanks around the value and its case are ignored, so " TRUE " is on; "1" or "yes" is off, as
    // is a missing file.
    return t && t->TestoAnnidato(u"Opzioni"_qs, nome).trimmed().compare(u"true"_qs, Qt::CaseInsensitive) == 0;
}

Esito ImpostaOpzioneInstallazione(const QString &nome, bool valore)
{
    const QString file = GetPercorsoFileImpostazioni();
    TXMLImpostazioniType t;
    // Starts from the file on disk so that saving keeps all its other elements. A missing file
    // fails here and is not created.
    if (Esito e = CaricaImpostazioniXml(file, t); !e)
        return e;
    t.ImpostaTestoAnnidato(u"Opzioni"_qs, nome, valore ? u"true"_qs : u"false"_qs);
    return t.Salva(file);
}

bool InstallazioneMultiAzienda() { return LeggiOpzioneInstallazione(u"InstallazioneMultiAzienda"_qs); }

bool InstallazionePiuDottori() { return LeggiOpzioneInstallazione(u"InstallazionePiuDottori"_qs); }

} // namespace vorkan::core
