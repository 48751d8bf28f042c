#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>

// The request file of the laboratory's program: root "Richiesta" with the company, the
// worker, the exams and their date, elements in the order they are first written.
namespace vorkan::forms {

class TXMLLavoratoreType
{
public:
    explicit TXMLLavoratoreType(pugi::xml_node nodo)
        : m_nodo(nodo)
    { }
    int GetId() const;
    void SetId(int valore);
    QString GetCognome() const { return testo("Cognome"); }
    void SetCognome(const QString &v) { imposta("Cognome", v); }
    QString GetNome() const { return testo("Nome"); }
    void SetNome(const QString &v) { imposta("Nome", v); }
    QString GetDataNascita() const { return testo("DataNascita"); }
    void SetDataNascita(const QString &v) { imposta("DataNascita", v); }
    QString GetLuogoNascita() const { return testo("LuogoNascita"); }
    void SetLuogoNascita(const QString &v) { imposta("LuogoNascita", v); }
    QString GetCodiceFiscale() const { return testo("CodiceFiscale"); }
    void SetCodiceFiscale(const QString &v) { imposta("CodiceFiscale", v); }
    QString GetSesso() const { return testo("Sesso"); }
    void SetSesso(const QString &v) { imposta("Sesso", v); }

private:
    QString testo(const char *nome) const;
    void imposta(const char *nome, const QString &valore);

    pugi::xml_node m_nodo;
};

// The "Esame" items of "Esami".
class TXMLEsamiType
{
public:
    explicit TXMLEsamiType(pugi::xml_node nodo)
        : m_nodo(nodo)
    { }
    int Count() const;
    QString Get(int indice) const;
    void Add(const QString &esame);
    void Insert(int indice, const QString &esame);

private:
    pugi::xml_node m_nodo;
};

class TXMLRichiestaType
{
public:
    TXMLRichiestaType();

    QString GetAzienda() const;
    void SetAzienda(const QString &azienda);
    TXMLLavoratoreType GetLavoratore();
    TXMLEsamiType GetEsami();
    QString GetDataEsami() const;
    void SetDataEsami(const QString &data);

    // The document as UTF-8 text: the declaration carries the version alone.
    QByteArray Xml() const;

private:
    pugi::xml_node figlio(const char *nome);

    pugi::xml_document m_documento;
    pugi::xml_node m_radice;
};

std::unique_ptr<TXMLRichiestaType> NuovaRichiestaEsami();

} // namespace vorkan::forms
