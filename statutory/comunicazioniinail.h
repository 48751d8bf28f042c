#pragma once

#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <stdexcept>

// The INAIL communication file (root comunicazioniUnitaProduttive): typed views over its
// elements. A view is a light handle that keeps the document alive. Reading an attribute
// or child that is missing creates it empty (a read gives the empty text), so that what
// was reached is in the document when it is written.
namespace vorkan::statutory::inail {

// A text read or write on an element holding anything but one text node, or an item
// index outside the list.
class ErroreXml : public std::runtime_error
{
public:
    explicit ErroreXml(const QString &messaggio)
        : std::runtime_error(messaggio.toStdString())
        , m_messaggio(messaggio)
    { }
    const QString &messaggio() const { return m_messaggio; }

private:
    QString m_messaggio;
};

class TXMLNodo
{
public:
    TXMLNodo() = default;
    TXMLNodo(std::shared_ptr<pugi::xml_document> documento, pugi::xml_node nodo)
        : m_documento(std::move(documento))
        , m_nodo(nodo)
    { }

    bool isNull() const { return !m_nodo; }
    pugi::xml_node Nodo() const { return m_nodo; }
    // The element's own text; empty when it has no content. Throws ErroreXml when it holds
    // anything but one text node.
    QString Testo() const;
    // Replaces the element's content by the text.
    void SetTesto(const QString &testo);
    // The element's markup, without declaration or indentation.
    QString Xml() const;

protected:
    QString Attributo(const char *nome) const;
    void SetAttributo(const char *nome, const QString &valore);
    QString TestoFiglio(const char *nome) const { return Vista<TXMLNodo>(nome).Testo(); }
    void SetTestoFiglio(const char *nome, const QString &valore) { Vista<TXMLNodo>(nome).SetTesto(valore); }
    // The first child of that name, appended empty when missing.
    pugi::xml_node Figlio(const char *nome) const;
    template<class T> T Vista(const char *nome) const { return T(m_documento, Figlio(nome)); }

    std::shared_ptr<pugi::xml_document> m_documento;
    pugi::xml_node m_nodo;
};

// maschi and femmine.
class TXMLConteggio : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    QString GetMaschi() const { return TestoFiglio("maschi"); }
    QString GetFemmine() const { return TestoFiglio("femmine"); }
    void SetMaschi(const QString &v) { SetTestoFiglio("maschi", v); }
    void SetFemmine(const QString &v) { SetTestoFiglio("femmine", v); }
};

// descrizione, maschi and femmine.
class TXMLConteggioDescritto : public TXMLConteggio
{
public:
    using TXMLConteggio::TXMLConteggio;
    QString GetDescrizione() const { return Attributo("descrizione"); }
    void SetDescrizione(const QString &v) { SetAttributo("descrizione", v); }
};

using TXMLLavoratoriOccupati31 = TXMLConteggioDescritto;
using TXMLLavoratoriOccupati32 = TXMLConteggioDescritto;
using TXMLDatiSorveglianzaSanitaria = TXMLConteggioDescritto;
using TXMLNumLavoratori = TXMLConteggioDescritto;
using TXMLLavoratoriSoggettiSorvSanitaria = TXMLConteggio;
using TXMLLavoratoriVisitati = TXMLConteggio;
using TXMLLavoratoriIdonei = TXMLConteggio;
using TXMLLavoratoriInidonei = TXMLConteggio;

// descrizione and its own text "SI" or "NO" (Testo, SetTesto).
class TXMLLavoratoriOccupati : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    QString GetDescrizione() const { return Attributo("descrizione"); }
    void SetDescrizione(const QString &v) { SetAttributo("descrizione", v); }
};

class TXMLAzienda : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    TXMLLavoratoriOccupati31 LavoratoriOccupati31() const { return Vista<TXMLLavoratoriOccupati31>("lavoratoriOccupati31"); }
    TXMLLavoratoriOccupati32 LavoratoriOccupati32() const { return Vista<TXMLLavoratoriOccupati32>("lavoratoriOccupati32"); }
    TXMLLavoratoriOccupati LavoratoriOccupati() const { return Vista<TXMLLavoratoriOccupati>("lavoratoriOccupati"); }
};

class TXMLMalattia : public TXMLConteggio
{
public:
    using TXMLConteggio::TXMLConteggio;
    QString GetCodLst() const { return Attributo("codLst"); }
    QString GetCodGruppo() const { return Attributo("codGruppo"); }
    QString GetCodAgente() const { return Attributo("codAgente"); }
    QString GetCodMalattia() const { return Attributo("codMalattia"); }
    QString GetDescAgente() const { return Attributo("descAgente"); }
    QString GetDescMalattia() const { return Attributo("descMalattia"); }
    void SetCodLst(const QString &v) { SetAttributo("codLst", v); }
    void SetCodGruppo(const QString &v) { SetAttributo("codGruppo", v); }
    void SetCodAgente(const QString &v) { SetAttributo("codAgente", v); }
    void SetCodMalattia(const QString &v) { SetAttributo("codMalattia", v); }
    void SetDescAgente(const QString &v) { SetAttributo("descAgente", v); }
    void SetDescMalattia(const QString &v) { SetAttributo("descMalattia", v); }
};

// The children named by the item tag, in document order.
template<class Voce> class TXMLElenco : public TXMLNodo
{
public:
    TXMLElenco() = default;
    TXMLElenco(std::shared_ptr<pugi::xml_document> documento, pugi::xml_node nodo, const char *tag)
        : TXMLNodo(std::move(documento), nodo)
        , m_tag(tag)
    { }
    int Conta() const
    {
        int n = 0;
        for (pugi::xml_node v = m_nodo.child(m_tag); v; v = v.next_sibling(m_tag))
            ++n;
        return n;
    }
    // Throws ErroreXml outside 0 to Conta() - 1.
    Voce Elemento(int indice) const
    {
        int n = 0;
        for (pugi::xml_node v = m_nodo.child(m_tag); v; v = v.next_sibling(m_tag))
            if (n++ == indice)
                return Voce(m_documento, v);
        throw ErroreXml(u"List index out of bounds (%1)"_qs.arg(indice));
    }
    // A new empty item at the end.
    Voce Aggiungi()
    {
        pugi::xml_node n = m_nodo;
        return Voce(m_documento, n.append_child(m_tag));
    }
    // A new empty item at that position among the element's children (the end when past it).
    Voce Inserisci(int posizione)
    {
        pugi::xml_node n = m_nodo;
        pugi::xml_node prima = n.first_child();
        for (int i = 0; i < posizione && prima; ++i)
            prima = prima.next_sibling();
        return Voce(m_documento, prima ? n.insert_child_before(m_tag, prima) : n.append_child(m_tag));
    }

private:
    const char *m_tag = "";
};

class TXMLMalattieProfessionali : public TXMLElenco<TXMLMalattia>
{
public:
    TXMLMalattieProfessionali() = default;
    TXMLMalattieProfessionali(std::shared_ptr<pugi::xml_document> documento, pugi::xml_node nodo)
        : TXMLElenco(std::move(documento), nodo, "malattia")
    { }
};

class TXMLSorveglianzaSanitaria : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    // datiSorveglianzaSanitaria followed by one of kDatiSorveglianza.
    TXMLDatiSorveglianzaSanitaria DatiSorveglianzaSanitaria(int numero) const;
};

// descrizione and the four counts of one risk.
class TXMLEsposizioneRischiLavorativi : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    QString GetDescrizione() const { return Attributo("descrizione"); }
    void SetDescrizione(const QString &v) { SetAttributo("descrizione", v); }
    TXMLLavoratoriSoggettiSorvSanitaria LavoratoriSoggettiSorvSanitaria() const
    {
        return Vista<TXMLConteggio>("lavoratoriSoggettiSorvSanitaria");
    }
    TXMLLavoratoriVisitati LavoratoriVisitati() const { return Vista<TXMLConteggio>("lavoratoriVisitati"); }
    TXMLLavoratoriIdonei LavoratoriIdonei() const { return Vista<TXMLConteggio>("lavoratoriIdonei"); }
    TXMLLavoratoriInidonei LavoratoriInidonei() const { return Vista<TXMLConteggio>("lavoratoriInidonei"); }
};

class TXMLRischiLavorativi : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    // esposizioneRischiLavorativi followed by one of kRischiInail.
    TXMLEsposizioneRischiLavorativi EsposizioneRischiLavorativi(int numero) const;
};

// descrizione and the three counts numLavoratori<42 or 43>a, b and c.
class TXMLAdempimenti : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    QString GetDescrizione() const { return Attributo("descrizione"); }
    void SetDescrizione(const QString &v) { SetAttributo("descrizione", v); }
    // lettera 'a', 'b' or 'c'.
    TXMLNumLavoratori NumLavoratori(char lettera) const;
};

class TXMLAlcoolDroghe : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    TXMLAdempimenti Adempimenti42() const { return Vista<TXMLAdempimenti>("adempimenti42"); }
    TXMLAdempimenti Adempimenti43() const { return Vista<TXMLAdempimenti>("adempimenti43"); }
};

class TXMLComunicazione : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    TXMLAzienda Azienda() const { return Vista<TXMLAzienda>("azienda"); }
    TXMLMalattieProfessionali MalattieProfessionali() const
    {
        return Vista<TXMLMalattieProfessionali>("malattieProfessionali");
    }
    TXMLSorveglianzaSanitaria SorveglianzaSanitaria() const
    {
        return Vista<TXMLSorveglianzaSanitaria>("sorveglianzaSanitaria");
    }
    TXMLRischiLavorativi RischiLavorativi() const { return Vista<TXMLRischiLavorativi>("rischiLavorativi"); }
    TXMLAlcoolDroghe AlcoolDroghe() const { return Vista<TXMLAlcoolDroghe>("alcoolDroghe"); }
};

class TXMLUnitaProduttiva : public TXMLNodo
{
public:
    using TXMLNodo::TXMLNodo;
    QString GetIdAssociazione() const { return Attributo("idAssociazione"); }
    QString GetId() const { return Attributo("id"); }
    QString GetCodiceFiscale() const { return TestoFiglio("codiceFiscale"); }
    QString GetPartitaIVA() const { return TestoFiglio("partitaIVA"); }
    QString GetDescrizioneAzienda() const { return TestoFiglio("descrizioneAzienda"); }
    QString GetDenominazioneUnitaProduttiva() const { return TestoFiglio("denominazioneUnitaProduttiva"); }
    QString GetIndirizzoUnitaProduttiva() const { return TestoFiglio("indirizzoUnitaProduttiva"); }
    QString GetRuoloMedicoAssociato() const { return TestoFiglio("ruoloMedicoAssociato"); }
    TXMLComunicazione Comunicazione() const { return Vista<TXMLComunicazione>("comunicazione"); }
    void SetIdAssociazione(const QString &v) { SetAttributo("idAssociazione", v); }
    void SetId(const QString &v) { SetAttributo("id", v); }
    void SetCodiceFiscale(const QString &v) { SetTestoFiglio("codiceFiscale", v); }
    void SetPartitaIVA(const QString &v) { SetTestoFiglio("partitaIVA", v); }
    void SetDescrizioneAzienda(const QString &v) { SetTestoFiglio("descrizioneAzienda", v); }
    void SetDenominazioneUnitaProduttiva(const QString &v) { SetTestoFiglio("denominazioneUnitaProduttiva", v); }
    void SetIndirizzoUnitaProduttiva(const QString &v) { SetTestoFiglio("indirizzoUnitaProduttiva", v); }
    void SetRuoloMedicoAssociato(const QString &v) { SetTestoFiglio("ruoloMedicoAssociato", v); }
};

class TXMLComunicazioniUnitaProduttive : public TXMLElenco<TXMLUnitaProduttiva>
{
public:
    TXMLComunicazioniUnitaProduttive() = default;
    TXMLComunicazioniUnitaProduttive(std::shared_ptr<pugi::xml_document> documento, pugi::xml_node nodo)
        : TXMLElenco(std::move(documento), nodo, "unitaProduttiva")
    { }
};

// The risk numbers of rischiLavorativi and the surveillance numbers, in document order.
inline constexpr int kRischiInail[] = {1, 2, 36, 3, 37, 38, 5, 49, 7, 8, 9, 10, 11, 39, 12, 13, 14, 40, 21, 22, 23};
inline constexpr int kDatiSorveglianza[] = {44, 45, 46, 41, 47, 48};

// Parses the file; its document element must be comunicazioniUnitaProduttive, in no
// namespace. False, with the parser's message and the file's name in errore, otherwise.
[[nodiscard]] bool CaricaComunicazioniUnitaProduttive(const QString &file, TXMLComunicazioniUnitaProduttive &radice,
                                                      QString &errore);
// A new document (XML 1.0) with an empty root.
TXMLComunicazioniUnitaProduttive NuovoComunicazioniUnitaProduttive();

// Stores the root's markup as the communication file: no declaration, ASCII bytes with
// every other character as a numeric reference, then CR LF. With sostituisciGt (the
// producer's form) every "&amp;gt;" becomes "&gt;". The file is written beside the
// target and renamed over it, so a failure leaves the old one. False with the reason in errore.
[[nodiscard]] bool ScriviComunicazioniUnitaProduttive(const TXMLComunicazioniUnitaProduttive &radice,
                                                      const QString &file, bool sostituisciGt, QString &errore);

} // namespace vorkan::statutory::inail
