/*
 * Binds the portal-connection XML to typed accessors through pugixml. LoadinfoPortale and
 * NuovoInfoPortale are what give a binding its document and root; before either has run, reads
 * give empty texts, writes do nothing and Salva fails. The accessors go through Testo and
 * ImpostaTesto, which find a child by its name, and LetturaInfoPortaleXml copies a loaded file
 * into the plain struct.
 */
#include "exchange/infoportale.h"

#include "core/base/testoxml.h"
#include "core/files/documentoxml.h"

#include <QFile>

#include <pugixml.hpp>

namespace vorkan::exchange {

QString TXMLInfoPortaleType::Testo(const char *nome) const
{
    return m_radice ? core::TestoNodoXml(pugi::xml_node(m_radice).child(nome)) : QString();
}

void TXMLInfoPortaleType::ImpostaTesto(const char *nome, const QString &valore)
{
    if (!m_radice)
        return;
    pugi::xml_node radice(m_radice);
    pugi::xml_node figlio = radice.child(nome);
    // The child is created on its first write; a later write replaces the text of that same child.
    if (!figlio)
        figlio = radice.append_child(nome);
    figlio.text().set(core::SenzaCaratteriNonXml(valore).toUtf8().constData());
}

shell::InfoPortale TXMLInfoPortaleType::Valori() const
{
    // The values are matched by position and all are QString, so two swapped getters would still
    // compile.
    return {GetPortaleUrl(),         GetPortalePath(),           GetPortaleUsername(),  GetPortalePassword(),
            GetPortaleIdUtente(),    GetPortaleCartellaUtente(), GetPortaleFTPServer(), GetPortaleFTPUtente(),
            GetPortaleFTPPassword(), GetPortaleFTPPercorso()};
}

core::Esito TXMLInfoPortaleType::Salva(const QString &file) const
{
    const QString errore = u"Errore durante il salvataggio del file "_qs + file;
    if (!m_doc)
        return core::Esito::fallito(errore);
    const core::Esito esito = core::SalvaDocumentoXml(*m_doc, file);
    return esito ? esito : core::Esito::fallito(errore, esito.messaggio);
}

core::Esito LoadinfoPortale(const QString &file, TXMLInfoPortaleType &info)
{
    const QString errore = u"Il file "_qs + file + u" non è un file di informazioni del portale valido."_qs;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return core::Esito::fallito(u"Impossibile aprire il file "_qs + file, f.errorString());
    const QByteArray dati = f.readAll();
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result r = doc->load_buffer(dati.constData(), size_t(dati.size()));
    if (!r) {
        const int riga = int(dati.left(qsizetype(r.offset)).count('\n')) + 1;
        return core::Esito::fallito(errore,
                                    QString::fromUtf8(r.description()) + u" (riga "_qs + QString::number(riga) + u')');
    }
    const pugi::xml_node radice = doc->document_element();
    if (std::string_view(radice.name()) != "infoPortale")
        return core::Esito::fallito(errore, u"L'elemento radice non è infoPortale."_qs);
    // The binding changes only after every check has passed, so a failed load leaves it as it was.
    // Both members are set together because the root points into memory the document owns.
    info.m_doc = doc;
    info.m_radice = radice.internal_object();
    return core::Esito::riuscito();
}

TXMLInfoPortaleType NuovoInfoPortale()
{
    TXMLInfoPortaleType info;
    info.m_doc = std::make_shared<pugi::xml_document>();
    // The declaration is appended before the root because XML allows it only at the start.
    pugi::xml_node dichiarazione = info.m_doc->append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    info.m_radice = info.m_doc->append_child("infoPortale").internal_object();
    return info;
}

core::Esito LetturaInfoPortaleXml::Leggi(const QString &file, shell::InfoPortale &valori)
{
    TXMLInfoPortaleType info;
    if (core::Esito e = LoadinfoPortale(file, info); !e)
        return e;
    valori = info.Valori();
    return core::Esito::riuscito();
}

} // namespace vorkan::exchange
