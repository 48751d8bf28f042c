#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
}

namespace vorkan::core {

// The installation settings file Impostazioni.xml: a root element (named Impostazioni)
// with plain text children looked up by name. Reads never add an element; writes add
// a missing one after the existing children. Copies share the same document.
class TXMLImpostazioniType
{
public:
    QString GetDatabase() const { return Testo(u"Database"_qs); }
    QString GetRoot() const { return Testo(u"Root"_qs); }
    QString GetRemote() const { return Testo(u"Remote"_qs); }
    QString GetDocOnLine() const { return Testo(u"DocOnLine"_qs); }
    QString GetSlave() const { return Testo(u"Slave"_qs); }
    void SetDatabase(const QString &valore) { ImpostaTesto(u"Database"_qs, valore); }
    void SetRoot(const QString &valore) { ImpostaTesto(u"Root"_qs, valore); }
    void SetRemote(const QString &valore) { ImpostaTesto(u"Remote"_qs, valore); }
    void SetDocOnLine(const QString &valore) { ImpostaTesto(u"DocOnLine"_qs, valore); }
    void SetSlave(const QString &valore) { ImpostaTesto(u"Slave"_qs, valore); }

    // The text of the first child of that name; empty when missing.
    QString Testo(const QString &nome) const;
    void ImpostaTesto(const QString &nome, const QString &valore);
    // Looks a child up without creating it.
    bool HaFiglio(const QString &nome) const;
    // Appends an empty child element at the end.
    void AggiungiFiglio(const QString &nome);
    // The names of the root's element children, in document order.
    QStringList NomiFigli() const;
    // The text of child figlio of the element nome; empty when either is missing.
    QString TestoAnnidato(const QString &nome, const QString &figlio) const;
    // The name and text of every element child of the element nome, in document order.
    QList<std::pair<QString, QString>> FigliAnnidati(const QString &nome) const;
    // Sets the text of child figlio of the element nome, adding either when missing.
    void ImpostaTestoAnnidato(const QString &nome, const QString &figlio, const QString &valore);

    // Writes the document to a temporary file beside the target, then renames it over.
    Esito Salva(const QString &file) const;

private:
    friend Esito CaricaImpostazioniXml(const QString &file, TXMLImpostazioniType &impostazioni);
    friend TXMLImpostazioniType NuoveImpostazioniXml();
    std::shared_ptr<pugi::xml_document> m_doc;
};

// Loads the file; a missing, unreadable or malformed file fails with the parser's
// text and line, in Italian, as the message, and so does a file whose root is not
// Impostazioni.
Esito CaricaImpostazioniXml(const QString &file, TXMLImpostazioniType &impostazioni);
// A new document with the XML declaration (version 1.0) and an empty root Impostazioni;
// nothing reaches the disk until it is saved.
TXMLImpostazioniType NuoveImpostazioniXml();

// The program's own folder with its trailing '/': the executable's folder unless a
// test or a companion tool named another one (an empty text restores the default).
QString GetCartellaProgramma();
void ImpostaCartellaProgramma(const QString &cartella);

// The per-user configuration folder of the installation (XDG config) with '/'.
QString GetCartellaConfigurazione();
// Where the settings file is read: beside the program when present there (portable
// layout), otherwise in the configuration folder, where it is also created.
QString GetPercorsoFileImpostazioni();
// The file loaded afresh; nullopt when it is missing or cannot be read.
std::optional<TXMLImpostazioniType> LeggiFileImpostazioni();

// The registry of the original system: QSettings in IniFormat for Orbeca/Vorkan.
std::unique_ptr<QSettings> ApriRegistro();
// Dir_Root and Dir_DB of the registry with a trailing '/'; empty when missing or empty.
QString LeggiCartellaRootRegistro();
QString LeggiCartellaDatabaseRegistro();
// The workstation's own templates folder (registry Prototipi/CartellaLocale) with a
// trailing '/'; empty when unset, as it is by default.
QString GetCartellaPrototipiLocali();

// Start-up read of the settings file. A missing file is created with Database and
// Root; an existing one gains an empty Remote when it lacks it. Sets ModalitaSlave.
// On failure the message is "Errori occorsi nella lettura del file Impostazioni.xml : ",
// a line break and the error text, which is also given as the details.
Esito LeggiImpostazioni();
// True only when Remote holds exactly "True".
bool IsInstallazioneRemota();

// Installation options kept under the element Opzioni of the settings file, one child
// per option holding "true" or "false" (missing means off).
bool LeggiOpzioneInstallazione(const QString &nome);
// Writes the option into the settings file (an administrator's choice); the only
// writer of Opzioni. Fails when the file is missing or cannot be read or saved.
Esito ImpostaOpzioneInstallazione(const QString &nome, bool valore);
// On when every practice database keeps its own sub-folder named by CAR_MUL_AZI.
bool InstallazioneMultiAzienda();
// On when the practice has several doctors.
bool InstallazionePiuDottori();

// The certificate authorities that the mail servers' certificates (SMTP, IMAP) are
// verified against: the PEM file named by the element Posta/CertificatiCA of the settings
// file, with Windows separators mapped; empty, for the system's trusted certificates,
// when the element is missing or empty.
QString GetFileCertificatiPosta();

} // namespace vorkan::core
