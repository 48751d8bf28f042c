#pragma once

#include "core/db/colonne.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <variant>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vorkan::records {

// The remembered choices of one print or window: a row of STAMPE_OPZIONI (NOME, and
// OPZIONI as XML, one child of <stampa> per key). Subclasses fix the set name and add
// their keys.
class TR_Stampe_Opzioni : public core::RecordConColonne<TR_Stampe_Opzioni>
{
public:
    static constexpr auto Tabella = u"STAMPE_OPZIONI";
    // Keyed by NOME, also in the SET of an update.
    static const core::TabellaColonne<TR_Stampe_Opzioni> &Colonne();

    // A set not loaded yet; nullptr is the data module's database.
    explicit TR_Stampe_Opzioni(core::Database *db = nullptr);
    ~TR_Stampe_Opzioni() override;

    QString GetNome() const { return m_nome; }
    void SetNome(const QString &nome) { m_nome = nome; }
    QString GetOpzioni() const { return m_opzioni; }
    void SetOpzioni(const QString &opzioni) { m_opzioni = opzioni; }

    bool GetLogo() const { return m_logo; }
    void SetLogo(bool v) { m_logo = v; }
    bool GetFirma() const { return m_firma; }
    void SetFirma(bool v) { m_firma = v; }
    bool GetComuneEmissioneDottore() const { return m_comuneEmissioneDottore; }
    void SetComuneEmissioneDottore(bool v) { m_comuneEmissioneDottore = v; }
    bool GetRisparmioInchiostroNoGrassetto() const { return m_risparmioInchiostro; }
    void SetRisparmioInchiostroNoGrassetto(bool v) { m_risparmioInchiostro = v; }
    bool GetSalvaDocumento() const { return m_salvaDocumento; }
    void SetSalvaDocumento(bool v) { m_salvaDocumento = v; }

    // Loads the row of the set name and its values; true when the row exists. A read
    // that fails, or a stored text that does not parse (which is also told to the user),
    // leaves the values at their defaults and returns false, with the reason as last error.
    [[nodiscard]] bool Carica();
    // Writes the values in memory to the row (UPDATE when it exists, else INSERT); true
    // when the write succeeded, else the reason is the last error.
    [[nodiscard]] bool Salva();

    // The text of the first element of the key holding one text node; empty otherwise.
    QString LeggiValore(const QString &chiave);
    // Sets that element's text, or appends the element at the end.
    void ScriviValore(const QString &chiave, const QString &valore);

protected:
    // A three-state key: "", "S", "N" for 0, 1, 2.
    struct TriStato {
        int *valore;
    };

    // Registers one of the subclass's own keys, in its listed order, bound to the member
    // that holds its value (the member must outlive nothing but this object). The base
    // LeggiOpzioni reads them after the base keys, or appends them empty when there is no
    // stored text; ScriviOpzioni writes them before the base keys. Values: a flag is "S" or
    // "N" and only "S" reads as true; an integer is its digits and anything else reads as
    // 0; a date is written dd/mm/yyyy whatever the locale (no date as 30/12/1899) and read
    // in that form or ISO, anything else reading as no date; a text is stored as it is.
    void Opzione(const char16_t *chiave, bool &valore);
    void Opzione(const char16_t *chiave, int &valore);
    void Opzione(const char16_t *chiave, QDate &valore);
    void Opzione(const char16_t *chiave, QString &valore);
    void Opzione(const char16_t *chiave, TriStato valore);

    // Reads (or, without a stored text, appends empty) the base keys and then the
    // registered ones; overrides that add keys of their own by hand run it first.
    virtual void LeggiOpzioni();
    // Writes the registered keys and then the base keys, and takes the document's text as
    // OPZIONI; overrides write their own keys first and then run it.
    virtual void ScriviOpzioni();
    // Appends an empty element (a set without a stored text).
    void AggiungiVuoto(const QString &chiave);
    // Whether the last Carica could not read the table or the stored text (rather than
    // find no row): nothing may then be stored over the row on the load's behalf.
    bool LetturaFallita() const { return m_letturaFallita; }

private:
    bool DocumentoVuoto() const;
    // False, with the document empty, when the text does not parse.
    bool CaricaDocumento(const QString &testo);
    // The document as the UTF-8 text stored, with a declaration saying so.
    QString TestoDocumento();

    struct OpzioneRegistrata {
        QString chiave;
        std::variant<bool *, int *, QDate *, QString *, TriStato> valore;
    };

    std::unique_ptr<pugi::xml_document> m_documento;
    std::vector<OpzioneRegistrata> m_registrate;
    bool m_letturaFallita = false;
    QString m_nome;
    QString m_opzioni;
    bool m_logo = false;
    bool m_firma = false;
    bool m_comuneEmissioneDottore = false;
    bool m_risparmioInchiostro = false;
    bool m_salvaDocumento = false;
};

// The order of the sections of the visit form for preventive visits ("TABSHEET VISITA
// MEDICA"): each key is the 1-based position of its tab. A load that finds no row
// stores the default positions 1 to 13.
class TR_Tabsheet_Visita_Medica : public TR_Stampe_Opzioni
{
public:
    explicit TR_Tabsheet_Visita_Medica(core::Database *db = nullptr);

    static constexpr int NumeroSezioni = 13;
    static const std::array<const char16_t *, NumeroSezioni> Chiavi;

    int GetPosizione(int sezione) const { return m_posizioni[size_t(sezione)]; }
    void SetPosizione(int sezione, int posizione) { m_posizioni[size_t(sezione)] = posizione; }
    int GetDiagnosiPrincipale() const { return m_posizioni[NumeroSezioni - 1]; }
    void SetDiagnosiPrincipale(int posizione) { m_posizioni[NumeroSezioni - 1] = posizione; }

protected:
    void LeggiOpzioni() override;
    void ScriviOpzioni() override;

private:
    std::array<int, NumeroSezioni> m_posizioni{};
};

// The same for periodic visits ("TABSHEET VISITA MEDICA PERIODICA").
class TR_Tabsheet_Visita_Medica_Periodica : public TR_Tabsheet_Visita_Medica
{
public:
    explicit TR_Tabsheet_Visita_Medica_Periodica(core::Database *db = nullptr);
};

} // namespace vorkan::records
