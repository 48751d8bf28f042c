#pragma once

#include "core/base/money.h"
#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/tabellebase.h"

#include <QString>

#include <memory>

namespace pugi {
class xml_node;
}

// A company's own prices (AZ_PREZZIARIO): one per company and priced item, the item being
// an entry of the exams, the company services or the vaccinations, told apart by TIPO.
namespace vorkan::records {

using core::LetteraTipoPrezziario;
// The kind of a stored TIPO letter (LetteraTipoPrezziario read back); 0 for any other letter.
int TipoPrezziarioDaLettera(const QString &lettera);

class TR_Azi_Prezziario : public core::RecordConColonne<TR_Azi_Prezziario>
{
public:
    static constexpr auto Tabella = u"AZ_PREZZIARIO";
    static const core::TabellaColonne<TR_Azi_Prezziario> &Colonne();

    explicit TR_Azi_Prezziario(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azi_Prezziario() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int v) { m_CODICE = v; }
    // The code-table kind of the item: 24, 49 or 69; 0 for a stored letter of no kind.
    int GetTIPO() const { return m_TIPO; }
    void SetTIPO(int v) { m_TIPO = v; }
    core::Money GetPREZZO() const { return m_PREZZO; }
    void SetPREZZO(const core::Money &v) { m_PREZZO = v; }
    int GetIVA() const { return m_IVA; }
    void SetIVA(int v) { m_IVA = v; }

    // The entry of CODICE among the exams (or the company services), owned by the row and
    // read again on every call; empty when there is no single such entry.
    core::TR_Esame *GetEsame();
    core::TR_ServizioAzienda *GetServizio();

    // The columns, TIPO as its letter. An update leaves TIPO out: it is a key line, and a
    // row stored with a letter of no kind keeps it. A new row of no kind is refused
    // (fb::Error, which the insert reports): TIPO cannot be stored empty.
    void RiempiValori(bool mantieniChiave) override;
    // The columns, with the stored letter of TIPO as its key line.
    void LeggiRiga(const core::Riga &riga);

    // Adds the children of the exchange's `prezziario` element to it, in their order: the
    // item's description in the code table of its kind (empty when the code has no
    // entry), the price with a decimal comma, the kind, the VAT rate. False, with nothing
    // added and the reason as last error, when the code table cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node elemento);
    // A new price (state 1) of the company from its element: the item is the entry of the
    // element's kind with that description, created when there is none (a failure is the
    // new record's last error); a kind of no price list or an empty description leave
    // CODICE 0, a number that does not read is 0.
    static std::unique_ptr<TR_Azi_Prezziario> LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                       core::Database *db = nullptr);

private:
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_ServizioAzienda> m_servizio;
    int m_COD_AZI = 0;
    int m_CODICE = 0;
    int m_TIPO = 0;
    core::Money m_PREZZO;
    int m_IVA = 0;
};

class TRL_Azi_Prezziario : public TRL_TabellaBase<TR_Azi_Prezziario>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // SELECT * FROM AZ_PREZZIARIO with the filter's terms, in no order.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaPrezziario &filtro, bool unico);
    // The prices of the company of the filter's code.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // Deletes the matching rows one by one: false when none matched (no last error) or a
    // delete failed (its reason as last error). A filter with no criterion is refused.
    [[nodiscard]] bool EliminaPerFiltro(const core::TFiltroAziendaPrezziario &filtro);
    // EliminaPerFiltro with the company of the filter's code alone (every kind): what the
    // company's delete uses. Refused without a company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The price editors' save: in one unit of work the company's stored prices of that
    // kind go (EliminaPerFiltro) and the rows of this list of that kind are inserted for
    // the company; the other kinds stay as stored. Any failure leaves the stored rows as
    // they were, and is false with its reason as last error.
    [[nodiscard]] bool SalvaTipo(int codiceAzienda, int tipoTabella);

private:
    // A whole table is never a company's price list.
    using TRL_TabellaBase::CancellaTutti;
    using TRL_TabellaBase::SostituisciTutti;
};

} // namespace vorkan::records
