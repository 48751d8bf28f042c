/*
 * Builds the request in a pugixml tree through small wrappers that read and write child elements
 * by name. The wrappers hold handles into the document owned by TXMLRichiestaType, so they must
 * not outlive it. Setters append a missing element and reuse it afterwards, which makes the order
 * of first writes the order of the output. GetLavoratore and GetEsami also create their element,
 * even if nothing is then written in it.
 */
#include "forms/registry/richiestaesami.h"

#include "core/base/testoxml.h"
#include "core/files/documentoxml.h"

namespace vorkan::forms {

namespace {

// The child of that name, made at the end on first use.
pugi::xml_node Figlio(pugi::xml_node nodo, const char *nome)
{
    pugi::xml_node f = nodo.child(nome);
    return f ? f : nodo.append_child(nome);
}

QString Testo(const pugi::xml_node &nodo) { return QString::fromUtf8(nodo.child_value()); }

void ImpostaTesto(pugi::xml_node nodo, const QString &valore) { nodo.text().set(core::SenzaCaratteriNonXml(valore).toUtf8().constData()); }

} // namespace

// A missing or non-numeric Id reads as 0.
int TXMLLavoratoreType::GetId() const { return m_nodo.child("Id").text().as_int(); }

void TXMLLavoratoreType::SetId(int valore) { ImpostaTesto(Figlio(m_nodo, "Id"), QString::number(valore)); }

QString TXMLLavoratoreType::testo(const char *nome) const { return Testo(m_nodo.child(nome)); }

void TXMLLavoratoreType::imposta(const char *nome, const QString &valore) { ImpostaTesto(Figlio(m_nodo, nome), valore); }

int TXMLEsamiType::Count() const
{
    int n = 0;
    for (auto it = m_nodo.children("Esame").begin(); it != m_nodo.children("Esame").end(); ++it)
        ++n;
    return n;
}

// An index out of range gives an empty string, the same as an exam with no text.
QString TXMLEsamiType::Get(int indice) const
{
    int i = 0;
    for (const pugi::xml_node e : m_nodo.children("Esame"))
        if (i++ == indice)
            return Testo(e);
    return {};
}

void TXMLEsamiType::Add(const QString &esame) { ImpostaTesto(m_nodo.append_child("Esame"), esame); }

void TXMLEsamiType::Insert(int indice, const QString &esame)
{
    int i = 0;
    for (pugi::xml_node e : m_nodo.children("Esame"))
        if (i++ == indice) {
            // With two exams, Insert(1) lands before the second; Insert(5) or a negative index
            // finds no match and appends.
            ImpostaTesto(m_nodo.insert_child_before("Esame", e), esame);
            return;
        }
    Add(esame);
}

// The root can be taken from the document here because the class declares m_documento before
// m_radice.
TXMLRichiestaType::TXMLRichiestaType()
    : m_radice(m_documento.append_child("Richiesta"))
{ }

pugi::xml_node TXMLRichiestaType::figlio(const char *nome) { return Figlio(m_radice, nome); }

QString TXMLRichiestaType::GetAzienda() const { return Testo(m_radice.child("Azienda")); }

void TXMLRichiestaType::SetAzienda(const QString &azienda) { ImpostaTesto(figlio("Azienda"), azienda); }

TXMLLavoratoreType TXMLRichiestaType::GetLavoratore() { return TXMLLavoratoreType(figlio("Lavoratore")); }

TXMLEsamiType TXMLRichiestaType::GetEsami() { return TXMLEsamiType(figlio("Esami")); }

QString TXMLRichiestaType::GetDataEsami() const { return Testo(m_radice.child("DataEsami")); }

void TXMLRichiestaType::SetDataEsami(const QString &data) { ImpostaTesto(figlio("DataEsami"), data); }

QByteArray TXMLRichiestaType::Xml() const
{
    // pugixml's own declaration is <?xml version="1.0"?>.
    return core::SerializzaXml(m_documento);
}

std::unique_ptr<TXMLRichiestaType> NuovaRichiestaEsami() { return std::make_unique<TXMLRichiestaType>(); }

} // namespace vorkan::forms
