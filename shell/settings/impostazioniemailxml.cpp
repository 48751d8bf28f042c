/*
 * Exports mail settings to an XML file with root Email and imports them back. The node wrappers
 * pair a raw pugixml pointer with shared ownership of its document, so edits made through any of
 * them land in the one tree that Salva writes. Reading through Figlio creates what is missing, so
 * the import asks HaFiglio for the two account elements beforehand. The import works on a copy,
 * and the caller's settings change only once the whole file has been accepted.
 */
#include "shell/settings/impostazioniemailxml.h"

#include "core/base/testoxml.h"
#include "core/files/documentoxml.h"

#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

#include <algorithm>

namespace vorkan::shell {

namespace {

// An xml_node is a mere handle on the structure: building one from the pointer allocates nothing
// and owns nothing.
pugi::xml_node Nodo(pugi::xml_node_struct *n) { return pugi::xml_node(n); }

// The pointer returned looks into memoria, so the caller provides the buffer and keeps it
// unchanged while the pointer is in use.
const char *Utf8(const QString &testo, QByteArray &memoria)
{
    memoria = testo.toUtf8();
    return memoria.constData();
}

// The short name goes into the message for the user; the full path is left to the details.
QString NomeFile(const QString &file) { return QFileInfo(file).fileName(); }

} // namespace

// The nodes are freed with their document, so each wrapper holds a share of it. A null nodo is
// allowed: Figlio then returns null, reads give empty text and writes do nothing.
NodoEmailXml::NodoEmailXml(std::shared_ptr<pugi::xml_document> doc, pugi::xml_node_struct *nodo)
    : m_doc(std::move(doc))
    , m_nodo(nodo)
{ }

// Unlike Figlio, looks without creating anything.
bool NodoEmailXml::HaFiglio(const char *nome) const { return m_nodo && Nodo(m_nodo).child(nome); }

// Returns the first child of that name, or appends an empty one at the end. Reading an absent
// element therefore adds it to the document, and a later save writes it.
pugi::xml_node_struct *NodoEmailXml::Figlio(const char *nome)
{
    if (!m_nodo)
        return nullptr;
    pugi::xml_node n = Nodo(m_nodo);
    pugi::xml_node figlio = n.child(nome);
    if (!figlio)
        figlio = n.append_child(nome);
    return figlio.internal_object();
}

// An absent element and an empty one both give an empty text; HaFiglio, called earlier, tells them
// apart.
QString NodoEmailXml::Testo(const char *nome)
{
    pugi::xml_node_struct *f = Figlio(nome);
    return f ? core::TestoNodoXml(Nodo(f)) : QString();
}

void NodoEmailXml::ImpostaTesto(const char *nome, const QString &valore)
{
    pugi::xml_node_struct *f = Figlio(nome);
    if (!f)
        return;
    pugi::xml_node n = Nodo(f);
    if (valore.isEmpty()) {
        // An empty text is an empty element.
        while (n.first_child())
            n.remove_child(n.first_child());
        return;
    }
    QByteArray memoria;
    // Characters that XML cannot carry are dropped first, as they would make the saved file
    // unreadable. pugixml copies the text, so the local buffer may end here.
    n.text().set(Utf8(core::SenzaCaratteriNonXml(valore), memoria));
}

// " 587 " gives 587; an empty text, "5x" or a number too large for int gives nothing, which lets
// the caller refuse the element instead of using 0.
std::optional<int> NodoEmailXml::Intero(const char *nome)
{
    bool ok = false;
    const int v = Testo(nome).trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(v) : std::nullopt;
}

void NodoEmailXml::ImpostaIntero(const char *nome, int valore) { ImpostaTesto(nome, QString::number(valore)); }

// "True" counts as true, while "1", "yes" or an empty text give nothing rather than false.
std::optional<bool> NodoEmailXml::Booleano(const char *nome)
{
    const QString t = Testo(nome).trimmed();
    if (t.compare(u"true"_qs, Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false"_qs, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void NodoEmailXml::ImpostaBooleano(const char *nome, bool valore)
{
    ImpostaTesto(nome, valore ? u"true"_qs : u"false"_qs);
}

// An object that was never loaded or created has no document and fails here. When writing fails,
// the lower level's message moves to the details, behind one that names the file.
core::Esito TXMLEmail::Salva(const QString &file) const
{
    const QString errore = u"Errore durante il salvataggio del file "_qs + file;
    if (!m_doc)
        return core::Esito::fallito(errore);
    const core::Esito esito = core::SalvaDocumentoXml(*m_doc, file);
    return esito ? esito : core::Esito::fallito(errore, esito.messaggio);
}

core::Esito CaricaImpostazioniEmailXml(const QString &file, TXMLEmail &email)
{
    const QString errore = u"Il file "_qs + file + u" non è un file di impostazioni email valido."_qs;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return core::Esito::fallito(u"Impossibile aprire il file "_qs + file, f.errorString());
    const QByteArray dati = f.readAll();
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer makes its own copy of the bytes, so the tree does not depend on dati after this
    // function ends.
    const pugi::xml_parse_result r = doc->load_buffer(dati.constData(), size_t(dati.size()));
    if (!r) {
        // The line of the fault, counted from the bytes read.
        const int riga = int(dati.left(qsizetype(r.offset)).count('\n')) + 1;
        return core::Esito::fallito(errore,
                                    QString::fromUtf8(r.description()) + u" (riga "_qs + QString::number(riga) + u')');
    }
    const pugi::xml_node radice = doc->document_element();
    if (std::string_view(radice.name()) != "Email")
        return core::Esito::fallito(errore, u"L'elemento radice non è Email."_qs);
    // Assigned after the checks, so a refused file leaves the caller's object as it was.
    email = TXMLEmail(doc, radice.internal_object());
    return core::Esito::riuscito();
}

TXMLEmail NuoveImpostazioniEmailXml()
{
    auto doc = std::make_shared<pugi::xml_document>();
    // Nodes are written in the order they were appended, and the declaration has to precede the
    // root.
    pugi::xml_node dichiarazione = doc->append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    pugi::xml_node radice = doc->append_child("Email");
    return TXMLEmail(doc, radice.internal_object());
}

namespace {

// Serves both accounts, the IMAP node being passed as a TXMLSmtp too. The account's log switch is
// not written, which is why the import keeps the present one.
void ScriviAccount(TXMLSmtp &nodo, const AccountEmail &a)
{
    nodo.SetUtente(a.utente.trimmed());
    // The stored password does not go into the file; the element is written empty.
    nodo.SetPassword(QString());
    nodo.SetTipoAutenticazione(a.tipoAutenticazione);
    nodo.SetServer(a.server.trimmed());
    nodo.SetPorta(a.porta);
    nodo.SetUsaSSL(a.usaSsl);
    nodo.SetVersioneSSL(a.versioneSsl);
    nodo.SetUsaElho(a.usaElho);
}

// One account read whole, or the name of the element that stopped it.
std::optional<QString> LeggiAccount(TXMLSmtp &nodo, const QString &nome, AccountEmail &a)
{
    // No result means success. A name such as "Smtp/Porta" means failure, with the account filled
    // only up to that element, so the caller passes a copy.
    a.utente = nodo.GetUtente().trimmed();
    a.password = nodo.GetPassword().trimmed();
    const auto tipo = nodo.GetTipoAutenticazione();
    if (!tipo)
        return nome + u"/TipoAutenticazione"_qs;
    a.tipoAutenticazione = *tipo;
    a.server = nodo.GetServer().trimmed();
    // A line break or another control character in a host name would reach the
    // connection's address.
    if (std::any_of(a.server.cbegin(), a.server.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return nome + u"/Server"_qs;
    const auto porta = nodo.GetPorta();
    // Accepts 1 to 65535: 0 and 65536 are refused. A missing number is tested first, because the
    // comparisons read the value.
    if (!porta || *porta < 1 || *porta > 65535)
        return nome + u"/Porta"_qs;
    a.porta = *porta;
    const auto ssl = nodo.GetUsaSSL();
    // Tests whether a value was read, not what it is: "false" passes.
    if (!ssl)
        return nome + u"/UsaSSL"_qs;
    a.usaSsl = *ssl;
    const auto versione = nodo.GetVersioneSSL();
    if (!versione)
        return nome + u"/VersioneSSL"_qs;
    a.versioneSsl = *versione;
    const auto elho = nodo.GetUsaElho();
    if (!elho)
        return nome + u"/UsaElho"_qs;
    a.usaElho = *elho;
    return std::nullopt;
}

} // namespace

core::Esito EsportaImpostazioniEmail(const ImpostazioniEmail &valori, const QString &file)
{
    TXMLEmail email = NuoveImpostazioniEmailXml();
    email.SetNomeMittente(valori.nomeMittente.trimmed());
    email.SetEmailMittente(valori.emailMittente.trimmed());
    email.SetEmailCC(valori.emailCC.trimmed());
    // A handle on the element inside email's document, so what is written through it is saved by
    // email.Salva at the end.
    TXMLSmtp smtp = email.GetSmtp();
    ScriviAccount(smtp, valori.smtp);
    TXMLImap imap = email.GetImap();
    ScriviAccount(imap, valori.imap);
    imap.SetMailBoxInviate(valori.mailboxInviate.trimmed());
    return email.Salva(file);
}

core::Esito ImportaImpostazioniEmail(const QString &file, ImpostazioniEmail &valori)
{
    TXMLEmail email;
    if (core::Esito e = CaricaImpostazioniEmailXml(file, email); !e)
        return e;
    const auto rifiuto = [&](const QString &elemento, const QString &motivo) {
        return core::Esito::fallito(u"Il file "_qs + NomeFile(file) + u" non è valido: "_qs + motivo,
                                    elemento + u" ("_qs + file + u')');
    };
    // Must come before the two nodes are fetched, while a missing section can still be told from
    // an empty one.
    for (const char *nome : {"Smtp", "Imap"})
        if (!email.HaFiglio(nome))
            return rifiuto(QString::fromLatin1(nome), u"manca l'elemento "_qs + QString::fromLatin1(nome) + u'.');
    // Starts from the present settings, so fields that the file does not carry survive.
    ImpostazioniEmail letti = valori;
    letti.nomeMittente = email.GetNomeMittente().trimmed();
    letti.emailMittente = email.GetEmailMittente().trimmed();
    letti.emailCC = email.GetEmailCC().trimmed();
    TXMLSmtp smtp = email.GetSmtp();
    TXMLImap imap = email.GetImap();
    for (auto [nodo, nome, account] : {std::tuple<TXMLSmtp *, QString, AccountEmail *>{&smtp, u"Smtp"_qs, &letti.smtp},
                                       {&imap, u"Imap"_qs, &letti.imap}}) {
        // The switches that the file does not carry keep their values.
        const bool log = account->log;
        // A value here is the name of the offending element. Returning at this point discards the
        // copy, including an SMTP account already read when the IMAP one fails.
        if (const auto elemento = LeggiAccount(*nodo, nome, *account))
            return rifiuto(*elemento, u"l'elemento "_qs + *elemento + u" non contiene un valore valido."_qs);
        account->log = log;
    }
    letti.mailboxInviate = imap.GetMailBoxInviate().trimmed();
    // The single write to the caller's settings, reached after both accounts have been accepted.
    valori = letti;
    return core::Esito::riuscito();
}

} // namespace vorkan::shell
