#pragma once

#include "core/base/esito.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QString>

#include <memory>

namespace pugi {
class xml_document;
struct xml_node_struct;
} // namespace pugi

// The portal-connection file: root infoPortale with ten text
// children, PortaleUrl, PortalePath, PortaleUsername, PortalePassword, PortaleIdUtente,
// PortaleCartellaUtente, PortaleFTPServer, PortaleFTPUtente, PortaleFTPPassword and
// PortaleFTPPercorso. A missing child reads as empty.
namespace vorkan::exchange {

// TXMLInfoPortaleType: the binding of the root; its copies share the document.
class TXMLInfoPortaleType
{
public:
    TXMLInfoPortaleType() = default;
#define VORKAN_INFO_PORTALE(X)                                                                                         \
    X(PortaleUrl) X(PortalePath) X(PortaleUsername) X(PortalePassword) X(PortaleIdUtente) X(PortaleCartellaUtente)    \
        X(PortaleFTPServer) X(PortaleFTPUtente) X(PortaleFTPPassword) X(PortaleFTPPercorso)
#define VORKAN_ACCESSO(nome)                                                                                           \
    QString Get##nome() const { return Testo(#nome); }                                                                 \
    void Set##nome(const QString &valore) { ImpostaTesto(#nome, valore); }
    VORKAN_INFO_PORTALE(VORKAN_ACCESSO)
#undef VORKAN_ACCESSO

    // The ten texts, as the file holds them.
    shell::InfoPortale Valori() const;
    // Writes the document (UTF-8) to the file, replacing it only once written whole.
    core::Esito Salva(const QString &file) const;

private:
    friend core::Esito LoadinfoPortale(const QString &file, TXMLInfoPortaleType &info);
    friend TXMLInfoPortaleType NuovoInfoPortale();
    QString Testo(const char *nome) const;
    void ImpostaTesto(const char *nome, const QString &valore);

    std::shared_ptr<pugi::xml_document> m_doc;
    pugi::xml_node_struct *m_radice = nullptr;
};

// LoadinfoPortale: the binding of the file's root. A file that cannot be read, is not
// well-formed XML or whose root is not infoPortale fails naming the file and the fault.
core::Esito LoadinfoPortale(const QString &file, TXMLInfoPortaleType &info);
// A new document (version "1.0") with an empty root infoPortale.
TXMLInfoPortaleType NuovoInfoPortale();

// The reader as the settings window's "Carica dati"; the program installs it.
class LetturaInfoPortaleXml final : public shell::LetturaInfoPortale
{
public:
    core::Esito Leggi(const QString &file, shell::InfoPortale &valori) override;
};

} // namespace vorkan::exchange
