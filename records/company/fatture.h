#pragma once

#include "core/base/money.h"
#include "records/company/persone.h"
#include "records/company/referenti.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// The invoices of a company (AZ_FATT), keyed by company, number and year: the date and
// amount, the billing contact it went to, up to two payments and the payment state.
namespace vorkan::records {

class TR_Azienda;

class TR_Azi_Fattura : public RecordChiaviDallaRiga<TR_Azi_Fattura>
{
public:
    static constexpr auto Tabella = u"AZ_FATT";
    static constexpr auto OrdinePredefinito = u"DAT_FAT";
    static const core::TabellaColonne<TR_Azi_Fattura> &Colonne();

    explicit TR_Azi_Fattura(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azi_Fattura() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    VORKAN_TESTO_LIMITATO(TR_Azi_Fattura, NUM_FAT)
    int GetANN_FAT() const { return m_ANN_FAT; }
    void SetANN_FAT(int v) { m_ANN_FAT = v; }
    QDate GetDAT_FAT() const { return m_DAT_FAT; }
    void SetDAT_FAT(const QDate &v) { m_DAT_FAT = v; }
    core::Money GetIMP_FAT() const { return m_IMP_FAT; }
    void SetIMP_FAT(const core::Money &v) { m_IMP_FAT = v; }
    // The billing contact (REFERENTI.COD_REF); 0, also for a NULL, when none.
    int GetCOD_REF() const { return m_COD_REF; }
    void SetCOD_REF(int v) { m_COD_REF = v; }
    QDate GetDAT_PA1() const { return m_DAT_PA1; }
    void SetDAT_PA1(const QDate &v) { m_DAT_PA1 = v; }
    core::Money GetIMP_PA1() const { return m_IMP_PA1; }
    void SetIMP_PA1(const core::Money &v) { m_IMP_PA1 = v; }
    // Payment methods: 1 transfer, 2 cash, 3 cheque, 4 credit card, 0 none.
    int GetTIP_PA1() const { return m_TIP_PA1; }
    void SetTIP_PA1(int v) { m_TIP_PA1 = v; }
    QDate GetDAT_PA2() const { return m_DAT_PA2; }
    void SetDAT_PA2(const QDate &v) { m_DAT_PA2 = v; }
    core::Money GetIMP_PA2() const { return m_IMP_PA2; }
    void SetIMP_PA2(const core::Money &v) { m_IMP_PA2 = v; }
    int GetTIP_PA2() const { return m_TIP_PA2; }
    void SetTIP_PA2(int v) { m_TIP_PA2 = v; }
    // Payment state: 1 not paid, 2 paid, 3 deposit, 0 none.
    int GetSTATO() const { return m_STATO; }
    void SetSTATO(int v) { m_STATO = v; }
    bool GetDETTAGLI() const { return m_DETTAGLI; }
    void SetDETTAGLI(bool v) { m_DETTAGLI = v; }

    // A copy of the invoiced company, owned by the invoice and replaced on every call;
    // nullptr when no single company has the code.
    TR_Azienda *GetAzienda();
    // A copy of the billing contact, likewise; nullptr when COD_REF is below 1 or no
    // single contact has it.
    TR_Referente *GetReferente();

    // The children of `fattura`: numero, anno, dataFat, importo, referente (by name),
    // the two payments (date, amount, method by description), statoFattura, dettagli.
    void ScriviXML(pugi::xml_node elemento);
    // A new invoice of the company; the contact found by exact name, 0 when none or
    // several carry it.
    static std::unique_ptr<TR_Azi_Fattura> LeggiXML(pugi::xml_node elemento, int codiceAzienda,
                                                    core::Database *db = nullptr);

private:
    std::unique_ptr<TR_Azienda> m_azienda;
    std::unique_ptr<TR_Referente> m_referente;
    int m_COD_AZI = 0;
    QString m_NUM_FAT;
    int m_ANN_FAT = 0;
    QDate m_DAT_FAT;
    core::Money m_IMP_FAT;
    int m_COD_REF = 0;
    QDate m_DAT_PA1;
    core::Money m_IMP_PA1;
    int m_TIP_PA1 = 0;
    QDate m_DAT_PA2;
    core::Money m_IMP_PA2;
    int m_TIP_PA2 = 0;
    int m_STATO = 0;
    bool m_DETTAGLI = false;
};

class TRL_Azi_Fattura : public TRL_TabellaBase<TR_Azi_Fattura>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // SELECT * FROM AZ_FATT with company, number, year, date range and state, by year and
    // then number: numbers of digits first, as integers, the others after them by text.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaFatt &filtro, bool unico);
    // The invoices of the company of the filter's code, by date.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // Deletes the company's invoices one by one: the result of the last delete, false when
    // there was none or the filter names no company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The company window's save: the company's invoices replaced by `nuovi` as a whole.
    [[nodiscard]] bool SostituisciPerAzienda(int codiceAzienda, const std::vector<TR_Azi_Fattura *> &nuovi)
    {
        return SostituisciRigheAzienda(*this, codiceAzienda, nuovi);
    }
    // The first loaded invoice with the filter's company, exact number and year.
    TR_Azi_Fattura *Cerca(const core::TFiltroAziendaFatt &filtro) const;
};

// Deletes the company's invoice of that number and year and frees what it billed: NUM_FAT
// and ANN_FAT cleared on the company's visits, visit vaccinations, services and
// inspections that carry them, all in one unit of work on db (nullptr: the data
// module's). False, with nothing changed and the reason in errore, when a statement fails.
[[nodiscard]] bool EliminaFatturaAzienda(int codiceAzienda, const QString &numero, int anno, QString &errore,
                                         core::Database *db = nullptr);

} // namespace vorkan::records
