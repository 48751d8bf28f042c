#pragma once

#include "core/base/esito.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QString>

#include <memory>
#include <optional>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

// The e-mail settings file impostazioniEmail.xml: root Email with the
// sender's texts and the elements Smtp and Imap, every value the text of a child element.
// The typed nodes keep no data of their own: each property reads or writes the child of
// its name, and a read creates a missing child empty at the end. Integers are decimal
// texts; booleans "true" or "false", read in any letter case. Copies share one document.
namespace vorkan::shell {

class NodoEmailXml
{
public:
    bool IsNullo() const { return m_nodo == nullptr; }
    // Looks a child up without creating it.
    bool HaFiglio(const char *nome) const;

protected:
    NodoEmailXml() = default;
    NodoEmailXml(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct *nodo);
    QString Testo(const char *nome);
    void ImpostaTesto(const char *nome, const QString &valore);
    // Nothing when the text is not a whole number (empty too).
    std::optional<int> Intero(const char *nome);
    void ImpostaIntero(const char *nome, int valore);
    // Nothing when the text is neither "true" nor "false".
    std::optional<bool> Booleano(const char *nome);
    void ImpostaBooleano(const char *nome, bool valore);
    // The child of that name, created when missing.
    pugi::xml_node_struct *Figlio(const char *nome);

    std::shared_ptr<pugi::xml_document> m_doc;
    pugi::xml_node_struct *m_nodo = nullptr;
};

// The element Smtp (IXMLSmtp).
class TXMLSmtp : public NodoEmailXml
{
public:
    TXMLSmtp() = default;
    QString GetUtente() { return Testo("Utente"); }
    QString GetPassword() { return Testo("Password"); }
    std::optional<int> GetTipoAutenticazione() { return Intero("TipoAutenticazione"); }
    QString GetServer() { return Testo("Server"); }
    std::optional<int> GetPorta() { return Intero("Porta"); }
    std::optional<bool> GetUsaSSL() { return Booleano("UsaSSL"); }
    std::optional<int> GetVersioneSSL() { return Intero("VersioneSSL"); }
    std::optional<bool> GetUsaElho() { return Booleano("UsaElho"); }
    void SetUtente(const QString &v) { ImpostaTesto("Utente", v); }
    void SetPassword(const QString &v) { ImpostaTesto("Password", v); }
    void SetTipoAutenticazione(int v) { ImpostaIntero("TipoAutenticazione", v); }
    void SetServer(const QString &v) { ImpostaTesto("Server", v); }
    void SetPorta(int v) { ImpostaIntero("Porta", v); }
    void SetUsaSSL(bool v) { ImpostaBooleano("UsaSSL", v); }
    void SetVersioneSSL(int v) { ImpostaIntero("VersioneSSL", v); }
    void SetUsaElho(bool v) { ImpostaBooleano("UsaElho", v); }

protected:
    friend class TXMLEmail;
    TXMLSmtp(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct *nodo)
        : NodoEmailXml(std::move(doc), nodo)
    { }
};

// The element Imap (IXMLImap): the properties of Smtp, then the sent-mail folder.
class TXMLImap : public TXMLSmtp
{
public:
    TXMLImap() = default;
    QString GetMailBoxInviate() { return Testo("MailBoxInviate"); }
    void SetMailBoxInviate(const QString &v) { ImpostaTesto("MailBoxInviate", v); }

private:
    friend class TXMLEmail;
    TXMLImap(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct *nodo)
        : TXMLSmtp(std::move(doc), nodo)
    { }
};

// The root Email.
class TXMLEmail : public NodoEmailXml
{
public:
    TXMLEmail() = default;
    QString GetNomeMittente() { return Testo("NomeMittente"); }
    QString GetEmailMittente() { return Testo("EmailMittente"); }
    QString GetEmailCC() { return Testo("EmailCC"); }
    // The typed children, created when missing.
    TXMLSmtp GetSmtp() { return TXMLSmtp(m_doc, Figlio("Smtp")); }
    TXMLImap GetImap() { return TXMLImap(m_doc, Figlio("Imap")); }
    void SetNomeMittente(const QString &v) { ImpostaTesto("NomeMittente", v); }
    void SetEmailMittente(const QString &v) { ImpostaTesto("EmailMittente", v); }
    void SetEmailCC(const QString &v) { ImpostaTesto("EmailCC", v); }

    // Writes the document (UTF-8) to the file, replacing it only once it is written whole.
    core::Esito Salva(const QString &file) const;

private:
    friend core::Esito CaricaImpostazioniEmailXml(const QString &file, TXMLEmail &email);
    friend TXMLEmail NuoveImpostazioniEmailXml();
    TXMLEmail(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct *nodo)
        : NodoEmailXml(std::move(doc), nodo)
    { }
};

// Loads the file and binds its root Email; a file that cannot be read, is not well-formed
// or has another root fails with the file's name and the parser's text.
core::Esito CaricaImpostazioniEmailXml(const QString &file, TXMLEmail &email);
// A new document with the declaration version "1.0" and an empty root Email.
TXMLEmail NuoveImpostazioniEmailXml();

// The name the window exports under, in the user's desktop folder.
inline constexpr auto NomeFileImpostazioniEmail = u"impostazioniEmail.xml";

// "Esporta impostazioni Email": the sender's texts and both accounts of valori, texts
// trimmed, the passwords written empty, in the order of the format.
core::Esito EsportaImpostazioniEmail(const ImpostazioniEmail &valori, const QString &file);
// "Importa impostazioni Email": the account fields of the file into valori (the sender's
// texts, both accounts, the sent-mail folder; texts trimmed), the other members untouched.
// All or nothing: a file that cannot be read, a missing Smtp or Imap, or a missing or
// unreadable integer or boolean fails with the file and the element named, and valori is
// left as it was. A missing text element reads as empty.
core::Esito ImportaImpostazioniEmail(const QString &file, ImpostazioniEmail &valori);

} // namespace vorkan::shell
